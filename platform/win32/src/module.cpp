// Loading modules by their Windows file names, from the folder of the installed modules.
#include "win32/bitmap_internal.h"
#include <dlfcn.h>
#include <algorithm>
#include <unistd.h>
#include <set>
#include <vector>
#include <string>
#include "win32/win32.h"
#include "win32/win32_internal.h"
#include "win32/winsys_internal.h"

namespace {
std::set<std::string>& hidden() {
  static std::set<std::string> h;
  return h;
}
void resetModules() { hidden().clear(); }
const bool g_registered = (hs::registerReset(resetModules), true);

std::string lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string ownFolder() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&resetModules), &info) || !info.dli_fname) return {};
  std::string p = info.dli_fname;
  size_t slash = p.rfind('/');
  return slash == std::string::npos ? std::string(".") : p.substr(0, slash);
}
}  // namespace

namespace {
// The modules whose resources the stand-in knows, by their file names, and their bitmaps.
struct ResourceModule {
  std::string name;   // lower case
  std::vector<std::pair<int, SIZE>> bitmaps;
  std::vector<int> cursors;
  std::vector<std::pair<std::string, SIZE>> namedBitmaps;   // names in upper case
};
std::vector<ResourceModule>& resourceModules() {
  static std::vector<ResourceModule> m;
  return m;
}
constexpr uintptr_t kResourceModuleBase = 0x7E000000;
HMODULE moduleHandle(size_t index) { return reinterpret_cast<HMODULE>(kResourceModuleBase + (index + 1) * 0x10000); }
const ResourceModule* moduleOf(HMODULE h) {
  const uintptr_t v = reinterpret_cast<uintptr_t>(h);
  if (v <= kResourceModuleBase || (v - kResourceModuleBase) % 0x10000) return nullptr;
  const size_t i = (v - kResourceModuleBase) / 0x10000 - 1;
  return i < resourceModules().size() ? &resourceModules()[i] : nullptr;
}
}  // namespace

namespace hs {
namespace {
size_t resourceModuleIndex(const std::string& moduleFile) {
  auto& all = resourceModules();
  const std::string name = lower(moduleFile);
  size_t i = 0;
  while (i < all.size() && all[i].name != name) ++i;
  if (i == all.size()) all.push_back({name, {}, {}, {}});
  return i;
}
}  // namespace

HMODULE registerCursorResource(const char* moduleFile, int id) {
  if (!moduleFile || !*moduleFile) return nullptr;
  const size_t i = resourceModuleIndex(moduleFile);
  auto& list = resourceModules()[i].cursors;
  if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
  return moduleHandle(i);
}

bool findCursorResource(HMODULE module, int id) {
  const ResourceModule* m = moduleOf(module);
  return m && std::find(m->cursors.begin(), m->cursors.end(), id) != m->cursors.end();
}

HMODULE registerBitmapResource(const std::string& moduleFile, int id, int cx, int cy) {
  auto& all = resourceModules();
  const size_t i = resourceModuleIndex(moduleFile);
  auto& list = all[i].bitmaps;
  std::erase_if(list, [&](const auto& b) { return b.first == id; });
  list.push_back({id, SIZE{cx, cy}});
  return moduleHandle(i);
}
// Resource names are compared without regard to case, as the resource loader compares them.
std::string upperName(const char* name) {
  std::string u = name ? name : "";
  for (char& c : u) c = char(std::toupper(static_cast<unsigned char>(c)));
  return u;
}
HMODULE registerNamedBitmapResource(const std::string& moduleFile, const char* name, int cx, int cy) {
  if (!name || !*name) return nullptr;
  const std::string key = upperName(name);
  const size_t i = resourceModuleIndex(moduleFile);
  auto& list = resourceModules()[i].namedBitmaps;
  std::erase_if(list, [&](const auto& b) { return b.first == key; });
  list.push_back({key, SIZE{cx, cy}});
  return moduleHandle(i);
}
bool findNamedBitmapResource(HMODULE module, const char* name, SIZE* size) {
  const ResourceModule* m = moduleOf(module);
  if (!m || !name) return false;
  const std::string key = upperName(name);
  for (const auto& [n, sz] : m->namedBitmaps)
    if (n == key) {
      if (size) *size = sz;
      return true;
    }
  return false;
}
HMODULE findNamedBitmapModule(const char* name) {
  for (size_t i = 0; i < resourceModules().size(); ++i)
    if (findNamedBitmapResource(moduleHandle(i), name, nullptr)) return moduleHandle(i);
  return nullptr;
}
HMODULE resourceModuleHandle(const std::string& fileName) {
  const std::string name = lower(fileName);
  for (size_t i = 0; i < resourceModules().size(); ++i)
    if (resourceModules()[i].name == name) return moduleHandle(i);
  return nullptr;
}
std::string resourceModuleName(HMODULE module) {
  const ResourceModule* m = moduleOf(module);
  return m ? m->name : std::string();
}
HMODULE findBitmapModule(int id) {
  for (size_t i = 0; i < resourceModules().size(); ++i)
    for (const auto& b : resourceModules()[i].bitmaps)
      if (b.first == id) return moduleHandle(i);
  return nullptr;
}
bool findBitmapResource(HMODULE module, int id, SIZE* size) {
  const ResourceModule* m = moduleOf(module);
  if (!m) return false;
  for (const auto& [bid, sz] : m->bitmaps)
    if (bid == id) {
      if (size) *size = sz;
      return true;
    }
  return false;
}

void hideModule(const std::string& fileName, bool hide) {
  if (hide) hidden().insert(lower(fileName));
  else hidden().erase(lower(fileName));
}
}  // namespace hs

HMODULE LoadLibraryA(LPCSTR fileName) {
  std::string name = fileName ? fileName : "";
  if (name.empty() || name.find_first_of("/\\:") != std::string::npos || hidden().count(lower(name))) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  // The machine's own network-management module.
  if (lower(name) == "netapi32.dll" || lower(name) == "netapi32") return hs::netapi32Handle();
  std::string stem = name;
  if (lower(stem).size() > 4 && lower(stem).substr(stem.size() - 4) == ".dll") stem.resize(stem.size() - 4);
  const std::string so = "lib" + stem + ".so";
  // Only the installed modules are loaded: those of the folder this library lies in, never a
  // library of the same name found on the system's search path.
  void* h = nullptr;
  const std::string local = ownFolder() + "/" + so;
  if (access(local.c_str(), R_OK) == 0) h = dlopen(local.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!h) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    hs::logEvent({"note", ERROR_MOD_NOT_FOUND, "LoadLibrary", name, "module not found"});
    return nullptr;
  }
  return reinterpret_cast<HMODULE>(h);
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
  if (hs::isKernel32(module)) {
    FARPROC p = hs::kernel32Proc(module, name);
    if (!p) SetLastError(ERROR_PROC_NOT_FOUND);
    return p;
  }
  if (module == hs::netapi32Handle()) {
    FARPROC p = hs::netapi32Proc(name);
    if (!p) SetLastError(ERROR_PROC_NOT_FOUND);
    return p;
  }
  if (!module || !name) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  void* p = dlsym(reinterpret_cast<void*>(module), name);
  if (!p) SetLastError(ERROR_PROC_NOT_FOUND);
  return reinterpret_cast<FARPROC>(p);
}

BOOL FreeLibrary(HMODULE module) {
  if (module == hs::netapi32Handle()) return TRUE;
  return module && dlclose(reinterpret_cast<void*>(module)) == 0 ? TRUE : FALSE;
}
