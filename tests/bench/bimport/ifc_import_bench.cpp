// Speed of a whole IFC import as the host runs it: bimport and bimequip loaded as their
// libraries, the import dialog answered (every storey chosen), and the file imported into a
// fresh drawing (sheets, building elements and faces). BM_Read is the toolkit's reading of the
// same file alone, so the two give the reader's share.
//
// Run the release build: build/default/bin/ifc_import_bench [benchmark options] FILE.ifc...
// (HS_LIB_DIR names the library folder when it is not ../lib beside the program); without files
// it measures the largest shared IFC file when it is at hand.
//
// Beside the files it always imports three models it makes itself, of long lists: 20,000
// columns contained in one storey, 20,000 storeys of one building, one column listed 200,000
// times. Each of their imports must take under a second of processor time: one that takes longer is reported as
// an error, and the program then ends with status 1.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>
#include <algorithm>
#include <ctime>
#include <fstream>
#include <unistd.h>
#include "../../bimport/import/large_models.h"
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

// The processor time of the process in seconds, its threads and the system's work for it taken
// together: on a shared machine the time that passes says more about the others than about the
// import. (<chrono> does not build with the CP932 execution character set.)
double seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The most processor time an import of a generated model may take, and whether one took more.
constexpr double kGeneratedLimit = 1.0;   // seconds
bool gTooSlow = false;

void BM_Import(benchmark::State& state, const std::string& file, bool generated) {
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
  size_t figures = 0, sheets = 0;
  double slowest = 0;
  for (auto _ : state) {
    const double start = seconds();
    BGB_CZum* zum = hs::fig::newDrawing();
    BGB_CIFCImportSet settings;
    void* h = b.open(file.c_str(), &settings);
    BGB_CFileAccessGrow progress(10000);
    if (b.import(h, zum, &progress) != 0) state.SkipWithError("the import failed");
    b.close(h);
    slowest = std::max(slowest, seconds() - start);
    figures = hs::fig::figures(zum).size();
    sheets = hs::fig::sheets(zum).size();
    hs::clearEvents();
  }
  hs::setUiSession(nullptr);
  state.counters["figures"] = double(figures);
  state.counters["sheets"] = double(sheets);
  state.counters["cpu_s_max"] = slowest;
  if (generated && slowest >= kGeneratedLimit) {
    gTooSlow = true;
    state.SkipWithError(("an import took " + std::to_string(slowest) + " s of processor time, the limit is 1 s").c_str());
  }
}
void BM_Read(benchmark::State& state, const std::string& file) {
  auto server = ifcsvr::createServer(ifcsvr::kProgId);
  for (auto _ : state) {
    auto m = server->load(file);
    if (!m) state.SkipWithError(server->lastError().c_str());
    benchmark::DoNotOptimize(m);
  }
}

// The generated models, written to a folder of the run's own (removed at the end).
struct Generated {
  std::filesystem::path dir;
  std::vector<std::string> files;
  Generated() {
    char tmpl[] = "/tmp/ifc_import_bench_XXXXXX";
    if (!mkdtemp(tmpl)) return;
    dir = tmpl;
    const std::pair<const char*, std::string> models[] = {
        {"columns-20000-in-one-storey.ifc", bifclarge::columns(20000)},
        {"storeys-20000-in-one-building.ifc", bifclarge::storeys(20000)},
        {"one-column-listed-200000-times.ifc", bifclarge::repeated(200000)},
    };
    for (const auto& [name, data] : models) {
      const std::string path = (dir / name).string();
      std::ofstream(path, std::ios::binary) << bifcproj::exchangeFile(data);
      files.push_back(path);
    }
  }
  ~Generated() {
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
};
}  // namespace

// The arguments that remain after the benchmark's own options are the files; for each, the
// import and the reading alone, named "BM_Name/file name". The generated models come first.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::vector<std::string> files(argv + 1, argv + argc);
  if (files.empty() && std::filesystem::exists(kSharedFile)) files.push_back(kSharedFile);
  const Generated generated;
  auto add = [](const std::string& f, bool made) {
    const std::string name = std::filesystem::path(f).filename().string();
    benchmark::RegisterBenchmark(("BM_Import/" + name).c_str(), BM_Import, f, made)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_Read/" + name).c_str(), BM_Read, f)->Unit(benchmark::kMillisecond);
  };
  // the item logs of the imports go to the run's own folder, as to a user's work folder
  if (!generated.dir.empty()) BGB_sCSys.pathData.SetDir_Work(generated.dir.string() + "/");
  for (const std::string& f : generated.files) add(f, true);
  for (const std::string& f : files) add(f, false);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return gTooSlow ? 1 : 0;
}
