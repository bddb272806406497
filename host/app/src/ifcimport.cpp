// How the host starts an IFC import: it loads bimport, hands it the file and its import
// settings (kept from one import to the next), and imports into the current drawing with a
// progress bar. The import dialog is answered by the session like every modal dialog.
#include <dlfcn.h>
#include <string>
#include "bgbifc.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "framekit.h"
#include "hostapp.h"
#include "win32/win32_internal.h"

namespace hs::app {
namespace {

struct ImportState {
  BGB_CIFCImportSet settings;
  void* module = nullptr;
  int lastResult = 0;
  bool any = false;
};
ImportState& state() {
  static ImportState s;
  return s;
}
void resetImport() {
  ImportState& s = state();
  s.settings = BGB_CIFCImportSet();
  s.lastResult = 0;
  s.any = false;
}
const bool g_registered = (hs::registerReset(resetImport), true);

using OpenFn = void* (*)(const char*, BGB_CIFCImportSet*);
using ImportFn = int (*)(void*, BGB_CZum*, BGB_CFileAccessGrow*);
using CloseFn = void (*)(void*);

}  // namespace

bool runIfcImport(const std::string& path, std::string& error) {
  ImportState& s = state();
  if (!s.module) {
    const std::string lib = pluginDir() + "/libbimport.so";
    s.module = dlopen(lib.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!s.module) {
      const char* why = dlerror();
      error = "import: cannot load " + lib + ": " + (why ? why : "unknown reason");
      return false;
    }
  }
  auto open = reinterpret_cast<OpenFn>(dlsym(s.module, "BIFC_Open"));
  auto import = reinterpret_cast<ImportFn>(dlsym(s.module, "BIFC_Import"));
  auto close = reinterpret_cast<CloseFn>(dlsym(s.module, "BIFC_Close"));
  if (!open || !import || !close) {
    error = "import: libbimport.so lacks its exports";
    return false;
  }
  void* handle = open(path.c_str(), &s.settings);
  if (!handle) {
    error = "import: the import could not start";
    return false;
  }
  BGB_CFileAccessGrow progress(10000);
  progress.Start(nullptr, "IFCファイルを読み込んでいます。", 0, nullptr, 0, 0, 0);
  s.lastResult = import(handle, hs::fig::currentDrawing(), &progress);
  close(handle);
  s.any = true;
  hs::logEvent({"import", s.lastResult, path, "", "IFC import ended"});
  return true;
}

bool lastIfcImport(int& result) {
  result = state().lastResult;
  return state().any;
}

}  // namespace hs::app
