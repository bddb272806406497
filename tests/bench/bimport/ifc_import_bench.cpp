// Speed of a whole IFC import of the largest shared file as the host runs it: bimport and
// bimequip loaded as their libraries, the import dialog answered (every storey chosen), and the
// file imported into a fresh drawing (sheets, building elements and faces). BM_Read is the
// toolkit's reading of the same file alone, so the two give the reader's share.
//
// Run the release build: build/default/bin/ifc_import_bench (HS_LIB_DIR names the library folder
// when it is not ../lib beside the program).
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <cstdlib>
#include <deque>
#include <string>
#include "bgbifc.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "framekit.h"
#include "ifcsvr.h"
#include "win32/win32_internal.h"

namespace {

const std::string kFile = std::string(HS_IFC_DATA_DIR) + "/AC90R1-niedriha-V2-2x3.ifc";

// Chooses every row of the import dialog and confirms it.
class AllStoreys : public hs::UiSession {
 public:
  int answerMessageBox(const std::string&, const std::string&, UINT) override { return 0; }
  bool nextDialogAction(int templateId, hs::DialogAction& out) override {
    if (templateId != 357) return false;
    if (m_next < 4) {
      out = {hs::DialogAction::Set, 6004, "#" + std::to_string(m_next++)};
      return true;
    }
    out = {hs::DialogAction::Ok, 0, {}};
    m_next = 0;
    return true;
  }

 private:
  int m_next = 0;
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

void BM_Import(benchmark::State& state) {
  Bimport b;
  if (!b.load()) {
    state.SkipWithError("libbimport.so not found (set HS_LIB_DIR)");
    return;
  }
  AllStoreys session;
  hs::setUiSession(&session);
  size_t figures = 0;
  for (auto _ : state) {
    BGB_CZum* zum = hs::fig::newDrawing();
    BGB_CIFCImportSet settings;
    void* h = b.open(kFile.c_str(), &settings);
    BGB_CFileAccessGrow progress(10000);
    if (b.import(h, zum, &progress) != 0) state.SkipWithError("the import failed");
    b.close(h);
    figures = hs::fig::figures(zum).size();
    hs::clearEvents();
  }
  hs::setUiSession(nullptr);
  state.counters["figures"] = double(figures);
}
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond);

void BM_Read(benchmark::State& state) {
  auto server = ifcsvr::createServer(ifcsvr::kProgId);
  for (auto _ : state) {
    auto m = server->load(kFile);
    if (!m) state.SkipWithError(server->lastError().c_str());
    benchmark::DoNotOptimize(m);
  }
}
BENCHMARK(BM_Read)->Unit(benchmark::kMillisecond);

}  // namespace
