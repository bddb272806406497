// Loading modules by their Windows file names, from the folder of the installed modules.
#include <dlfcn.h>
#include <unistd.h>
#include <set>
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

namespace hs {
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
  if (!module || !name) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  void* p = dlsym(reinterpret_cast<void*>(module), name);
  if (!p) SetLastError(ERROR_PROC_NOT_FOUND);
  return reinterpret_cast<FARPROC>(p);
}

BOOL FreeLibrary(HMODULE module) { return module && dlclose(reinterpret_cast<void*>(module)) == 0 ? TRUE : FALSE; }
