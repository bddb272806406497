// Numbered and named user attributes of figures (see buser.h), kept in one alternate attribute
// of the figure: a list of entries {key length, key, value length, value}.
#include "buser.h"

#include <map>
#include <string>
#include <vector>

#include "figstore.h"
#include "figstore_internal.h"

namespace {

// Keeps byte values on a figure under a number or a name, packed into one alternate attribute. The
// public calls turn a number into a key such as "#12" and refuse names that begin with '#', so
// numbers and names share one map without meeting. Searching, adding and deleting unpack the block
// into a sorted map with read; the last two then pack the changed map again with write, while get
// walks the packed bytes directly. The block also goes into the figure's JSON through a writer
// registered during static initialisation.
constexpr uint32_t kUserAlt = 0xB5E0u;
constexpr int32_t kMaxValue = 65536;

using Entries = std::map<std::string, std::vector<uint8_t>>;

std::string keyOf(int32_t key) { return "#" + std::to_string(key); }

// The handle is looked up before its data is read; data is null for a live figure flagged
// FIG_NODE_NODATA.
bool usable(B_FigNode* node) { return node && bfigIsAlive(node) == 1 && node->data; }

// The entries of a figure; a block that ends inside an entry gives the entries before it.
Entries read(B_FigNode* node) {
  Entries out;
  auto it = node->data->altAttrs.find(kUserAlt);
  if (it == node->data->altAttrs.end()) return out;
  const hs::fig::AttrBytes b = it->second;
  size_t p = 0;
  auto u32 = [&](uint32_t* v) {
    // p never passes b.size(), so the subtraction cannot wrap, which p + 4 or p + kl compared with
    // the size would not rule out as plainly.
    if (b.size() - p < 4) return false;
    std::memcpy(v, b.data() + p, 4);
    p += 4;
    return true;
  };
  while (p < b.size()) {
    uint32_t kl = 0, vl = 0;
    if (!u32(&kl) || kl > b.size() - p) break;
    std::string key(reinterpret_cast<const char*>(b.data() + p), kl);
    p += kl;
    if (!u32(&vl) || vl > b.size() - p) break;
    out[key].assign(b.begin() + long(p), b.begin() + long(p + vl));
    p += vl;
  }
  return out;
}

void write(B_FigNode* node, const Entries& e) {
  // Must come before the block changes: the undo journal takes its copy of the figure's data here.
  hs::fig::noteChange(node);
  if (e.empty()) {
    node->data->altAttrs.erase(kUserAlt);
  } else {
    std::vector<uint8_t> b;
    auto put = [&](uint32_t v) {
      const auto* q = reinterpret_cast<const uint8_t*>(&v);
      b.insert(b.end(), q, q + 4);
    };
    for (const auto& [k, v] : e) {
      // Lengths are in the machine's byte order. Key "#7" with a 3-byte value takes 4 + 2 + 4 + 3
      // = 13 bytes.
      put(uint32_t(k.size()));
      b.insert(b.end(), k.begin(), k.end());
      put(uint32_t(v.size()));
      b.insert(b.end(), v.begin(), v.end());
    }
    node->data->altAttrs[kUserAlt] = b;
  }
  hs::fig::touch(node);
}

int search(B_FigNode* node, const std::string& key) {
  if (!usable(node)) return 0;
  const Entries e = read(node);
  return e.count(key) ? 1 : 0;
}

int remove(B_FigNode* node, const std::string& key) {
  if (!usable(node)) return 0;
  Entries e = read(node);
  // A missing key returns before write, so it leaves no undo entry.
  if (!e.erase(key)) return 0;
  write(node, e);
  return 1;
}

const void* get(B_FigNode* node, const std::string& key, int32_t* size) {
  if (size) *size = 0;
  if (!usable(node)) return nullptr;
  // The value's bytes inside the stored block, found again by walking it.
  auto it = node->data->altAttrs.find(kUserAlt);
  if (it == node->data->altAttrs.end()) return nullptr;
  const hs::fig::AttrBytes b = it->second;
  size_t p = 0;
  while (b.size() - p >= 4) {
    uint32_t kl = 0, vl = 0;
    std::memcpy(&kl, b.data() + p, 4);
    p += 4;
    if (kl > b.size() - p) return nullptr;
    // Comparing lengths first keeps "#1" from matching "#12" and keeps memcmp inside both buffers.
    const bool match = key.size() == kl && std::memcmp(b.data() + p, key.data(), kl) == 0;
    p += kl;
    if (b.size() - p < 4) return nullptr;
    std::memcpy(&vl, b.data() + p, 4);
    p += 4;
    if (vl > b.size() - p) return nullptr;
    if (match) {
      if (size) *size = int32_t(vl);
      return b.data() + p;
    }
    p += vl;
  }
  return nullptr;
}

int add(B_FigNode* node, const std::string& key, const void* data, int32_t size) {
  // Sizes 1 to 65536 are accepted. An existing key has its value replaced, not extended.
  if (!usable(node) || !data || size < 1 || size > kMaxValue) return 0;
  Entries e = read(node);
  const auto* p = static_cast<const uint8_t*>(data);
  e[key].assign(p, p + size);
  write(node, e);
  return 1;
}

void writeJson(B_FigNode* node, std::string& o) {
  const Entries e = read(node);
  if (e.empty()) return;
  o += ",\"userAttrs\":{";
  bool first = true;
  for (const auto& [k, v] : e) {
    // A name is CP932: the JSON is UTF-8.
    const std::string name = k[0] == '#' ? k.substr(1) : hs::fig::textUtf8(k);
    std::string quoted;
    for (char c : name) {
      if (c == '"' || c == '\\') quoted += '\\';
      // Control characters are dropped, not escaped; the value follows as decimal bytes, such as
      // [1,255].
      if (static_cast<unsigned char>(c) >= 0x20) quoted += c;
    }
    o += (first ? "\"" : ",\"") + quoted + "\":[";
    for (size_t i = 0; i < v.size(); ++i) o += (i ? "," : "") + std::to_string(v[i]);
    o += "]";
    first = false;
  }
  o += "}";
}

const bool g_json = (hs::fig::registerJsonAlternate(kUserAlt, writeJson), true);

}  // namespace

int buserSearchAttr(B_FigNode* node, int32_t key) { return search(node, keyOf(key)); }
int buserSearchAttr(B_FigNode* node, const char* name) { return name && *name && name[0] != '#' ? search(node, name) : 0; }
int buserDeleteAttr(B_FigNode* node, int32_t key) { return remove(node, keyOf(key)); }
int buserDeleteAttr(B_FigNode* node, const char* name) { return name && *name && name[0] != '#' ? remove(node, name) : 0; }
const void* buserGetAttr(B_FigNode* node, int32_t key, int32_t* size) { return get(node, keyOf(key), size); }
const void* buserGetAttr(B_FigNode* node, const char* name, int32_t* size) {
  // Cleared here too, since a refused name never reaches get.
  if (size) *size = 0;
  return name && *name && name[0] != '#' ? get(node, name, size) : nullptr;
}
int buserAddAttr(B_FigNode* node, int32_t key, const void* data, int32_t size) {
  return add(node, keyOf(key), data, size);
}
int buserAddAttr(B_FigNode* node, const char* name, const void* data, int32_t size) {
  return name && *name && name[0] != '#' ? add(node, name, data, size) : 0;
}
