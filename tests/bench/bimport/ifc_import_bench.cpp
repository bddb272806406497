// Speed of a whole IFC import as the host runs it: bimport and bimequip loaded as their
// libraries, the import dialog answered (every storey chosen), and the file imported into a
// fresh drawing (sheets, building elements and faces). BM_Read is the toolkit's reading of the
// same file alone, so the two give the reader's share.
//
// Run the release build: build/default/bin/ifc_import_bench [benchmark options] FILE.ifc...
// (HS_LIB_DIR names the library folder when it is not ../lib beside the program); without files
// it measures the largest shared IFC file when it is at hand.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>
#include "bgbifc.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "framekit.h"
#include "ifcsvr.h"
#include "win32/win32_internal.h"

namespace {

// The file measured when none is named.
const std::string kSharedFile = std::string(HS_IFC_DATA_DIR) + "/AC90R1-niedriha-V2-2x3.ifc";

// Chooses every row of the import dialog (as many as it offers) and confirms it.
class AllStoreys : public hs::UiSession {
 public:
  int answerMessageBox(const std::string&, const std::string&, UINT) override { return 0; }
  bool nextDialogAction(int templateId, hs::DialogAction& out) override {
    if (templateId != 357) return false;
    if (m_next < m_rows) {
      out = {hs::DialogAction::Set, 6004, "#" + std::to_string(m_next++)};
      return true;
    }
    out = {hs::DialogAction::Ok, 0, {}};
    m_next = 0;
    return true;
  }

 private:
  int m_next = 0;

 public:
  int m_rows = 0;
};

struct Bimport {
  void* (*open)(const char*, BGB_CIFCImportSet*) = nullptr;
  int (*import)(void*, BGB_CZum*, BGB_CFileAccessGrow*) = nullptr;
  void (*close)(void*) = nullptr;
  bool load() {
    const char* dir = std::getenv("HS_LIB_DIR");
    const std::string lib = std::string(dir && *dir ? dir : "../lib") + "/libbimport.so";
    void* h = dlopen(lib.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) return false;
    open = reinterpret_cast<decltype(open)>(dlsym(h, "BIFC_Open"));
    import = reinterpret_cast<decltype(import)>(dlsym(h, "BIFC_Import"));
    close = reinterpret_cast<decltype(close)>(dlsym(h, "BIFC_Close"));
    return open && import && close;
  }
};

void BM_Import(benchmark::State& state, const std::string& file) {
  Bimport b;
  if (!b.load()) {
    state.SkipWithError("libbimport.so not found (set HS_LIB_DIR)");
    return;
  }
  AllStoreys session;
  {
    // the storeys the dialog will list: the file's survey, without a dialog
    auto server = ifcsvr::createServer(ifcsvr::kProgId);
    if (auto m = server->load(file))
      if (auto storeys = m->instances("IfcBuildingStorey")) session.m_rows = int(storeys->items().size());
  }
  hs::setUiSession(&session);
  size_t figures = 0;
  for (auto _ : state) {
    BGB_CZum* zum = hs::fig::newDrawing();
    BGB_CIFCImportSet settings;
    void* h = b.open(file.c_str(), &settings);
    BGB_CFileAccessGrow progress(10000);
    if (b.import(h, zum, &progress) != 0) state.SkipWithError("the import failed");
    b.close(h);
    figures = hs::fig::figures(zum).size();
    hs::clearEvents();
  }
  hs::setUiSession(nullptr);
  state.counters["figures"] = double(figures);
}
void BM_Read(benchmark::State& state, const std::string& file) {
  auto server = ifcsvr::createServer(ifcsvr::kProgId);
  for (auto _ : state) {
    auto m = server->load(file);
    if (!m) state.SkipWithError(server->lastError().c_str());
    benchmark::DoNotOptimize(m);
  }
}
}  // namespace

// The arguments that remain after the benchmark's own options are the files; for each, the
// import and the reading alone, named "BM_Name/file name".
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::vector<std::string> files(argv + 1, argv + argc);
  if (files.empty() && std::filesystem::exists(kSharedFile)) files.push_back(kSharedFile);
  if (files.empty()) {
    std::fprintf(stderr, "usage: ifc_import_bench [benchmark options] FILE.ifc...\n");
    return 2;
  }
  for (const std::string& f : files) {
    const std::string name = std::filesystem::path(f).filename().string();
    benchmark::RegisterBenchmark(("BM_Import/" + name).c_str(), BM_Import, f)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_Read/" + name).c_str(), BM_Read, f)->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
