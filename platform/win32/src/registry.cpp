// The registry of the headless machine: one tree per root key, key names without case, values in
// the order they were first written, texts stored as UTF-16 bytes as the W calls write them.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include "win32/win32_internal.h"
#include "win32/winsys.h"
#include "win32/winsys_internal.h"

namespace {

struct Value {
  std::u16string name;
  DWORD type = REG_NONE;
  std::string data;
};
struct Key {
  std::u16string name;
  Key* parent = nullptr;
  std::vector<std::unique_ptr<Key>> children;
  std::vector<Value> values;
  bool deleted = false;
};
struct Registry {
  std::map<uintptr_t, std::unique_ptr<Key>> roots;
  std::multiset<Key*> open;   // handles given out (a key is a handle)
  std::vector<std::unique_ptr<Key>> graveyard;   // deleted keys that a handle may still name
};
Registry& reg() {
  static Registry r;
  return r;
}
void resetRegistry() {
  reg().roots.clear();
  reg().open.clear();
  reg().graveyard.clear();
}
const bool g_registered = (hs::registerReset(resetRegistry), true);

char16_t fold(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }
bool sameName(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (fold(a[i]) != fold(b[i])) return false;
  return true;
}

bool isRoot(HKEY k) {
  uintptr_t v = reinterpret_cast<uintptr_t>(k);
  return v >= 0x80000000u && v <= 0x80000006u;
}
Key* resolve(HKEY k) {
  if (!k) return nullptr;
  if (isRoot(k)) {
    auto& slot = reg().roots[reinterpret_cast<uintptr_t>(k)];
    if (!slot) slot = std::make_unique<Key>();
    return slot.get();
  }
  Key* key = reinterpret_cast<Key*>(k);
  if (!reg().open.count(key) || key->deleted) return nullptr;
  return key;
}

std::vector<std::u16string> splitKey(std::u16string_view path) {
  std::vector<std::u16string> parts;
  std::u16string cur;
  for (char16_t c : path) {
    if (c == u'\\') {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

Key* child(Key* k, std::u16string_view name) {
  for (auto& c : k->children)
    if (sameName(c->name, name)) return c.get();
  return nullptr;
}

Key* walk(Key* base, std::u16string_view path, bool create, bool* created = nullptr) {
  Key* k = base;
  for (const std::u16string& part : splitKey(path)) {
    Key* next = child(k, part);
    if (!next) {
      if (!create) return nullptr;
      auto made = std::make_unique<Key>();
      made->name = part;
      made->parent = k;
      next = made.get();
      k->children.push_back(std::move(made));
      if (created) *created = true;
    }
    k = next;
  }
  return k;
}

HKEY handleOf(Key* k) {
  reg().open.insert(k);
  return reinterpret_cast<HKEY>(k);
}

Value* findValue(Key* k, std::u16string_view name) {
  for (Value& v : k->values)
    if (sameName(v.name, name)) return &v;
  return nullptr;
}

std::u16string wide(LPCSTR s) { return s ? hs::cp932ToUtf16(s) : std::u16string(); }
std::u16string wide(LPCWSTR s) { return s ? std::u16string(s) : std::u16string(); }

}  // namespace

namespace hs {
bool registryKeyExists(HKEY root, const std::string& subKey) {
  Key* base = resolve(root);
  return base && walk(base, cp932ToUtf16(subKey), false);
}
}  // namespace hs

LONG RegOpenKeyExW(HKEY root, LPCWSTR subKey, DWORD, REGSAM, HKEY* out) {
  if (!out) return ERROR_INVALID_PARAMETER;
  *out = nullptr;
  Key* base = resolve(root);
  if (!base) return ERROR_INVALID_HANDLE;
  Key* k = walk(base, wide(subKey), false);
  if (!k) return ERROR_FILE_NOT_FOUND;
  *out = handleOf(k);
  return ERROR_SUCCESS;
}

LONG RegOpenKeyExA(HKEY root, LPCSTR subKey, DWORD options, REGSAM access, HKEY* out) {
  std::u16string w = wide(subKey);
  return RegOpenKeyExW(root, w.c_str(), options, access, out);
}

LONG RegCreateKeyExW(HKEY root, LPCWSTR subKey, DWORD, LPWSTR, DWORD, REGSAM, void*, HKEY* out,
                     DWORD* disposition) {
  if (!out) return ERROR_INVALID_PARAMETER;
  *out = nullptr;
  Key* base = resolve(root);
  if (!base) return ERROR_INVALID_HANDLE;
  bool created = false;
  Key* k = walk(base, wide(subKey), true, &created);
  if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  *out = handleOf(k);
  return ERROR_SUCCESS;
}

namespace {
LONG queryValue(HKEY key, const std::u16string& name, DWORD* type, BYTE* data, DWORD* bytes) {
  Key* k = resolve(key);
  if (!k) return ERROR_INVALID_HANDLE;
  Value* v = findValue(k, name);
  if (!v) return ERROR_FILE_NOT_FOUND;
  if (type) *type = v->type;
  if (!bytes) return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
  DWORD need = DWORD(v->data.size());
  if (!data) {
    *bytes = need;
    return ERROR_SUCCESS;
  }
  if (*bytes < need) {
    *bytes = need;
    return ERROR_MORE_DATA;
  }
  std::memcpy(data, v->data.data(), need);
  *bytes = need;
  return ERROR_SUCCESS;
}
}  // namespace

LONG RegQueryValueExW(HKEY key, LPCWSTR name, DWORD*, DWORD* type, BYTE* data, DWORD* bytes) {
  return queryValue(key, wide(name), type, data, bytes);
}

// The A form answers texts in code page 932 (sizes in bytes of that text).
LONG RegQueryValueExA(HKEY key, LPCSTR name, DWORD*, DWORD* type, BYTE* data, DWORD* bytes) {
  DWORD t = 0, size = 0;
  std::u16string n = wide(name);
  LONG r = queryValue(key, n, &t, nullptr, &size);
  if (r != ERROR_SUCCESS) return r;
  std::string raw(size, '\0');
  queryValue(key, n, &t, reinterpret_cast<BYTE*>(raw.data()), &size);
  if (t == REG_SZ || t == REG_EXPAND_SZ) {
    std::u16string w(raw.size() / 2, u'\0');
    std::memcpy(w.data(), raw.data(), w.size() * 2);
    while (!w.empty() && w.back() == u'\0') w.pop_back();
    raw = hs::utf16ToCp932(w);
    raw.push_back('\0');
  }
  if (type) *type = t;
  if (!bytes) return ERROR_SUCCESS;
  if (!data) {
    *bytes = DWORD(raw.size());
    return ERROR_SUCCESS;
  }
  if (*bytes < raw.size()) {
    *bytes = DWORD(raw.size());
    return ERROR_MORE_DATA;
  }
  std::memcpy(data, raw.data(), raw.size());
  *bytes = DWORD(raw.size());
  return ERROR_SUCCESS;
}

LONG RegSetValueExW(HKEY key, LPCWSTR name, DWORD, DWORD type, const BYTE* data, DWORD bytes) {
  Key* k = resolve(key);
  if (!k) return ERROR_INVALID_HANDLE;
  if (!data && bytes) return ERROR_INVALID_PARAMETER;
  std::u16string n = wide(name);
  Value* v = findValue(k, n);
  if (!v) {
    k->values.push_back({n, type, {}});
    v = &k->values.back();
  }
  v->type = type;
  v->data.assign(reinterpret_cast<const char*>(data), bytes);
  return ERROR_SUCCESS;
}

LONG RegDeleteValueW(HKEY key, LPCWSTR name) {
  Key* k = resolve(key);
  if (!k) return ERROR_INVALID_HANDLE;
  std::u16string n = wide(name);
  auto it = std::find_if(k->values.begin(), k->values.end(), [&](const Value& v) { return sameName(v.name, n); });
  if (it == k->values.end()) return ERROR_FILE_NOT_FOUND;
  k->values.erase(it);
  return ERROR_SUCCESS;
}

LONG RegDeleteKeyW(HKEY root, LPCWSTR subKey) {
  Key* base = resolve(root);
  if (!base) return ERROR_INVALID_HANDLE;
  std::u16string path = wide(subKey);
  if (splitKey(path).empty()) return ERROR_ACCESS_DENIED;
  Key* k = walk(base, path, false);
  if (!k) return ERROR_FILE_NOT_FOUND;
  if (!k->children.empty()) return ERROR_ACCESS_DENIED;
  Key* parent = k->parent;
  auto it = std::find_if(parent->children.begin(), parent->children.end(),
                         [&](const std::unique_ptr<Key>& c) { return c.get() == k; });
  k->deleted = true;
  reg().graveyard.push_back(std::move(*it));
  parent->children.erase(it);
  return ERROR_SUCCESS;
}

LONG RegEnumValueW(HKEY key, DWORD index, LPWSTR name, DWORD* nameChars, DWORD*, DWORD* type,
                   BYTE* data, DWORD* bytes) {
  Key* k = resolve(key);
  if (!k) return ERROR_INVALID_HANDLE;
  if (index >= k->values.size()) return ERROR_NO_MORE_ITEMS;
  const Value& v = k->values[index];
  if (!name || !nameChars) return ERROR_INVALID_PARAMETER;
  if (*nameChars <= v.name.size() || (data && bytes && *bytes < v.data.size())) {
    if (bytes) *bytes = DWORD(v.data.size());
    return ERROR_MORE_DATA;
  }
  std::memcpy(name, v.name.c_str(), (v.name.size() + 1) * sizeof(char16_t));
  *nameChars = DWORD(v.name.size());
  if (type) *type = v.type;
  if (bytes) {
    if (data) std::memcpy(data, v.data.data(), v.data.size());
    *bytes = DWORD(v.data.size());
  }
  return ERROR_SUCCESS;
}

LONG RegFlushKey(HKEY key) { return resolve(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE; }

LONG RegCloseKey(HKEY key) {
  if (isRoot(key)) return ERROR_SUCCESS;
  Key* k = reinterpret_cast<Key*>(key);
  auto it = reg().open.find(k);
  if (it == reg().open.end()) return ERROR_INVALID_HANDLE;
  reg().open.erase(it);
  return ERROR_SUCCESS;
}
