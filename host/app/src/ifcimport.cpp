// How the host starts an IFC import: it loads bimport, hands it the file and its import
// settings (kept from one import to the next), and imports into the current drawing with a
// progress bar. The import dialog is answered by the session like every modal dialog.
#include <dlfcn.h>
#include <algorithm>
#include "win32/win32.h"
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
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
  IfcImportReport report;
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
  s.report = IfcImportReport();
}
const bool g_registered = (hs::registerReset(resetImport), true);

using OpenFn = void* (*)(const char*, BGB_CIFCImportSet*);
using ImportFn = int (*)(void*, BGB_CZum*, BGB_CFileAccessGrow*);
using CloseFn = void (*)(void*);

// The import log bimport keeps for a file in the work folder: the file's title (its name without
// folder and extension) followed by "_ifc_import_log.tmp".
std::string importLogPath(const std::string& ifcPath) {
  size_t from = ifcPath.find_last_of("/\\");
  std::string title = ifcPath.substr(from == std::string::npos ? 0 : from + 1);
  if (size_t dot = title.rfind('.'); dot != std::string::npos && dot > 0) title.erase(dot);
  return hs::mapPath(std::string(BGB_sCSys.pathData.GetDir_Work()) + title + "_ifc_import_log.tmp");
}

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The failures the import logged (`before`: the log as it was before the import; bimport
// continues a log written a short while ago and starts an older one anew): the text of each
// line of the levels failed, illegal and unexpected error, without its indentation, level and
// "Class::Method() : " prefix. Every import writes lines, so a log no longer than before was
// started anew, even when its lines are the same as the last import's.
std::vector<std::string> loggedFailures(const std::string& log, const std::string& before) {
  const bool continued = log.size() > before.size() && log.compare(0, before.size(), before) == 0;
  const size_t from = continued ? before.size() : 0;
  std::vector<std::string> out;
  std::istringstream in(log.substr(from));
  std::string line;
  const char* tags[] = {"[FAILED]", "[ILLEGAL]", "[UNEXPECTED ERROR]"};
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t text = std::string::npos;
    for (const char* tag : tags) {
      size_t at = line.find(tag);
      if (at != std::string::npos && line.find_first_not_of('\t') == at) text = line.find(": ", at);
    }
    if (text == std::string::npos) continue;
    std::string what = line.substr(text + 2);
    if (size_t call = what.find("() : "); call != std::string::npos && what.find(' ') > call) what.erase(0, call + 5);
    while (!what.empty() && what.back() == ' ') what.pop_back();
    out.push_back(what);
  }
  // A line that only names the call that failed ("SetupProject()") says nothing a reader can
  // act on when a line with the reason stands beside it.
  auto isCall = [](const std::string& t) { return t.size() > 2 && t.compare(t.size() - 2, 2, "()") == 0 && t.find(' ') == std::string::npos; };
  if (std::any_of(out.begin(), out.end(), [&](const std::string& t) { return !isCall(t); }))
    out.erase(std::remove_if(out.begin(), out.end(), isCall), out.end());
  return out;
}

}  // namespace

bool runIfcImport(const std::string& path, std::string& error) {
  ImportState& s = state();
  s.report = IfcImportReport();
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
  const std::string logPath = importLogPath(path);
  const std::string logBefore = fileText(logPath);
  BGB_CZum* drawing = hs::fig::currentDrawing();
  const size_t sheetsBefore = hs::fig::sheets(drawing).size();
  void* handle = open(path.c_str(), &s.settings);
  if (!handle) {
    error = "import: the import could not start";
    return false;
  }
  BGB_CFileAccessGrow progress(10000);
  progress.Start(nullptr, "IFCファイルを読み込んでいます。", 0, nullptr, 0, 0, 0);
  s.lastResult = import(handle, drawing, &progress);
  close(handle);
  // The import is one step of the host's undo, whatever it answered: a run stopped in the
  // progress bar (or one that failed part-way) keeps the sheets and figures it made so far, and
  // an undo takes them back as it takes back a whole import.
  if (hs::fig::currentDrawing() == drawing) burPartition();
  s.any = true;
  hs::logEvent({"import", s.lastResult, path, "", "IFC import ended"});

  // bimport tells a failure only through its answer and its import log: the host shows why.
  // A file that could not be read gives the open-failure message; a file that was read but
  // had nothing to import (no site, building or storey) answers 0 with no sheet made.
  const bool failed = s.lastResult == -1;
  const bool empty = s.lastResult == 0 && hs::fig::sheets(drawing).size() == sheetsBefore;
  if (!failed && !empty) return true;
  s.report.failed = failed;
  s.report.reasons = loggedFailures(fileText(logPath), logBefore);
  if (s.report.reasons.empty()) s.report.reasons.push_back(failed ? "the import failed" : "nothing to import");
  for (const std::string& why : s.report.reasons)
    hs::logEvent({"diag", 0, why, "", failed ? "IFC import failed: " + path : "IFC import made no sheet: " + path});
  if (failed) {
    std::string text = "ファイルを開けませんでした。\n" + path + "\n" + s.report.reasons.front();
    MessageBoxA(nullptr, text.c_str(), "IFCインポート", MB_OK | MB_ICONEXCLAMATION);
  }
  return true;
}

const IfcImportReport& lastIfcImportReport() { return state().report; }

bool lastIfcImport(int& result) {
  result = state().lastResult;
  return state().any;
}

}  // namespace hs::app
