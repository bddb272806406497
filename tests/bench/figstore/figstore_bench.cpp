// Point queries on drawings of growing size, and save and open of a large drawing.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>
#include <sys/mman.h>
#include <sqlite3.h>
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>
#include <ctime>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <string>
#include "../plain_writer.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "hostapp.h"
#include "win32/win32_internal.h"

namespace {

constexpr double kSpacing = 3000;   // members on a square lattice: the density stays the same

// A drawing of n straight members, each with its axis, two ports and an attribute group.
void buildDrawing(int n) {
  hs::resetAll();
  BGB_CZum* zum = hs::fig::currentDrawing();
  int side = int(std::ceil(std::sqrt(double(n))));
  for (int i = 0; i < n; ++i) {
    double x = (i % side) * kSpacing, y = (i / side) * kSpacing;
    B_FigNode* node = hs::fig::createFigure(zum->firstSheet, FIG_KIND_MEMBER);
    FigData& d = *hs::fig::data(node);
    d.code = "DDCTD01STT";
    d.points = {{x, y, 2800}, {x + 2000, y, 2800}};
    d.ports.resize(2);
    d.ports[0].pos = d.points[0];
    d.ports[1].pos = d.points[1];
    d.attrs[1280] = std::vector<uint8_t>(32, 1);
    hs::fig::touch(node);
  }
}

// Deterministic points over the lattice, half of them on a member.
struct Points {
  uint64_t state = 88172645463325252ull;
  double next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return double(state % 1000000) / 1000000.0;
  }
};

void BM_PointQuery(benchmark::State& state) {
  int n = int(state.range(0));
  buildDrawing(n);
  BGB_CZum* zum = hs::fig::currentDrawing();
  double extent = std::ceil(std::sqrt(double(n))) * kSpacing;
  Points pts;
  size_t hits = 0;
  for (auto _ : state) {
    tagRPT3 p{pts.next() * extent, std::floor(pts.next() * extent / kSpacing) * kSpacing, 2800};
    auto found = hs::fig::queryPoint(zum, p, 50);
    hits += found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["hits/query"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_PointQuery)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kNanosecond);

// What the memory alone costs a point query: one 64-byte line read at a random place of a table
// as large as the index of a drawing of n members (in huge pages, as the index's), each read
// waiting for the one before, as a query waits for its cell's line before it answers. The
// growth of this figure from 1,000 to 1,000,000 members is the machine's caches and memory; a
// query's own work is its time less this one.
void BM_IndexLineRead(benchmark::State& state) {
  buildDrawing(int(state.range(0)));
  const size_t lines = std::max<size_t>(1, hs::fig::spatialIndexBytes(hs::fig::currentDrawing()) / 64);
  hs::resetAll();
  constexpr size_t kPage = size_t(2) << 20;
  const size_t bytes = lines * 64;
  void* mem = ::operator new(bytes, std::align_val_t(kPage));
  if (bytes >= kPage) madvise(mem, bytes, MADV_HUGEPAGE);
  auto* words = static_cast<uint64_t*>(mem);
  for (size_t i = 0; i < bytes / 8; ++i) words[i] = i << 1;   // even: the chain below adds 0
  Points pts;
  uint64_t last = 0;
  for (auto _ : state) {
    double x = pts.next(), y = pts.next();
    uint64_t h;
    std::memcpy(&h, &x, sizeof h);
    uint64_t k;
    std::memcpy(&k, &y, sizeof k);
    h = (h ^ (k * 0x9e3779b97f4a7c15ull)) * 0xff51afd7ed558ccdull;
    h ^= h >> 29;
    const size_t at = size_t((unsigned __int128)(h + (last & 1)) * lines >> 64);
    last = words[at * 8];
    benchmark::DoNotOptimize(last);
  }
  ::operator delete(mem, std::align_val_t(kPage));
}
BENCHMARK(BM_IndexLineRead)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kNanosecond);

// A point query at n members beside its floor, measured in one run: the query on a drawing of
// 1,000 members (whose index lies in the caches) plus one dependent read of a 64-byte line at a
// random place of a table as large as the index at n members (the miss a query at n cannot avoid).
// "ratio" is the query at n over that floor.
double monoNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

double meanQueryNs(int n, int queries) {
  buildDrawing(n);
  BGB_CZum* zum = hs::fig::currentDrawing();
  const double extent = std::ceil(std::sqrt(double(n))) * kSpacing;
  Points pts;
  size_t hits = 0;
  const double t0 = monoNs();
  for (int i = 0; i < queries; ++i) {
    tagRPT3 p{pts.next() * extent, std::floor(pts.next() * extent / kSpacing) * kSpacing, 2800};
    auto found = hs::fig::queryPoint(zum, p, 50);
    hits += found.size();
    benchmark::DoNotOptimize(found.data());
  }
  const double ns = monoNs() - t0;
  benchmark::DoNotOptimize(hits);
  return ns / queries;
}

double meanLineReadNs(int n, int reads) {
  buildDrawing(n);
  const size_t lines = std::max<size_t>(1, hs::fig::spatialIndexBytes(hs::fig::currentDrawing()) / 64);
  hs::resetAll();
  constexpr size_t kPage = size_t(2) << 20;
  const size_t bytes = lines * 64;
  void* mem = ::operator new(bytes, std::align_val_t(kPage));
  if (bytes >= kPage) madvise(mem, bytes, MADV_HUGEPAGE);
  auto* words = static_cast<uint64_t*>(mem);
  for (size_t i = 0; i < bytes / 8; ++i) words[i] = i << 1;
  Points pts;
  uint64_t last = 0;
  const double t0 = monoNs();
  for (int i = 0; i < reads; ++i) {
    double x = pts.next(), y = pts.next();
    uint64_t h, k;
    std::memcpy(&h, &x, sizeof h);
    std::memcpy(&k, &y, sizeof k);
    h = (h ^ (k * 0x9e3779b97f4a7c15ull)) * 0xff51afd7ed558ccdull;
    h ^= h >> 29;
    const size_t at = size_t((unsigned __int128)(h + (last & 1)) * lines >> 64);
    last = words[at * 8];
  }
  const double ns = monoNs() - t0;
  benchmark::DoNotOptimize(last);
  ::operator delete(mem, std::align_val_t(kPage));
  return ns / reads;
}

void BM_PointQueryBesideFloor(benchmark::State& state) {
  const int n = int(state.range(0));
  constexpr int kQueries = 400000;
  double query = 0, floor = 0, small = 0, miss = 0;
  for (auto _ : state) {
    small = meanQueryNs(1000, kQueries);
    miss = meanLineReadNs(n, kQueries);
    query = meanQueryNs(n, kQueries);
    floor = small + miss;
  }
  hs::resetAll();
  state.counters["query_ns"] = query;
  state.counters["query_1k_ns"] = small;
  state.counters["miss_ns"] = miss;
  state.counters["floor_ns"] = floor;
  state.counters["ratio"] = query / floor;
}
BENCHMARK(BM_PointQueryBesideFloor)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

std::string benchFile() {
  return (std::filesystem::temp_directory_path() / ("figstore-bench-" + std::to_string(getpid()) + ".drw")).string();
}

// Heap in use, in bytes (blocks of the process's allocator, large ones included), less the
// memory of freed figures the database keeps for new ones.
double heapBytes() {
  struct mallinfo2 m = mallinfo2();
  return double(m.uordblks) + double(m.hblkhd) - double(hs::fig::figureMemoryHeldFree());
}

void BM_Save(benchmark::State& state) {
  buildDrawing(int(state.range(0)));
  std::string file = benchFile(), err;
  for (auto _ : state)
    if (!hs::fig::saveDrawing(file, &err)) state.SkipWithError(err.c_str());
  std::remove(file.c_str());
  hs::resetAll();
}
BENCHMARK(BM_Save)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Open into a fresh host (the empty drawing of a reset is replaced), and open over a drawing
// of the same size, which is freed on the way.
void openBench(benchmark::State& state, bool replacing) {
  const size_t n = size_t(state.range(0));
  buildDrawing(int(n));
  std::string file = benchFile(), err;
  if (!hs::fig::saveDrawing(file, &err)) state.SkipWithError(err.c_str());
  if (!replacing) hs::resetAll();
  for (auto _ : state) {
    if (!hs::fig::openDrawing(file, &err)) state.SkipWithError(err.c_str());
    if (replacing) continue;
    state.PauseTiming();
    hs::resetAll();
    state.ResumeTiming();
  }
  if (!replacing || hs::fig::figures(hs::fig::currentDrawing()).size() != n) {
    hs::resetAll();
    if (!hs::fig::openDrawing(file, &err) || hs::fig::figures(hs::fig::currentDrawing()).size() != n)
      state.SkipWithError("figures lost");
  }
  std::remove(file.c_str());
  hs::resetAll();
}
void BM_Open(benchmark::State& state) { openBench(state, false); }
void BM_OpenReplacing(benchmark::State& state) { openBench(state, true); }
BENCHMARK(BM_Open)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenReplacing)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor an open is measured against: a bare read of the same file's figure rows by four
// threads, each on its own connection, in ranges of 8,192 row numbers as the open takes them,
// every column of every row fetched (numbers as numbers, texts and blobs as bytes) and nothing
// made of them.
void BM_BareRead(benchmark::State& state) {
  const size_t n = size_t(state.range(0));
  buildDrawing(int(n));
  std::string file = benchFile(), err;
  if (!hs::fig::saveDrawing(file, &err)) state.SkipWithError(err.c_str());
  hs::resetAll();
  int64_t lo = 0, hi = -1;
  {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT min(ord), max(ord) FROM figures", -1, &st, nullptr);
    if (sqlite3_step(st) == SQLITE_ROW) lo = sqlite3_column_int64(st, 0), hi = sqlite3_column_int64(st, 1);
    sqlite3_finalize(st);
    sqlite3_close(db);
  }
  constexpr int64_t kRange = 8192;
  uint64_t rows = 0;
  for (auto _ : state) {
    std::atomic<int64_t> next{lo};
    std::atomic<uint64_t> seen{0}, bytes{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
      workers.emplace_back([&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM figures WHERE ord >= ?1 AND ord <= ?2 ORDER BY ord", -1, &st, nullptr);
        uint64_t mine = 0, sum = 0;
        for (int64_t a; (a = next.fetch_add(kRange)) <= hi;) {
          sqlite3_bind_int64(st, 1, a);
          sqlite3_bind_int64(st, 2, a + kRange - 1);
          while (sqlite3_step(st) == SQLITE_ROW) {
            ++mine;
            for (int c = 0, cols = sqlite3_column_count(st); c < cols; ++c) {
              switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER: sum += uint64_t(sqlite3_column_int64(st, c)); break;
                case SQLITE_FLOAT: sum += uint64_t(sqlite3_column_double(st, c)); break;
                case SQLITE_NULL: break;
                default: {
                  const uint8_t* b = static_cast<const uint8_t*>(sqlite3_column_blob(st, c));
                  const int len = sqlite3_column_bytes(st, c);
                  sum += uint64_t(len) + (len ? b[0] + b[len - 1] : 0);
                }
              }
            }
          }
          sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        seen += mine;
        bytes += sum;
      });
    for (std::thread& t : workers) t.join();
    rows = seen;
    benchmark::DoNotOptimize(bytes.load());
  }
  if (rows != n) state.SkipWithError("rows lost");
  std::remove(file.c_str());
}
BENCHMARK(BM_BareRead)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the open checks beside its reading: SQLite's quick check of the same file's structure
// on one connection, as the open runs it.
void BM_QuickCheck(benchmark::State& state) {
  buildDrawing(int(state.range(0)));
  std::string file = benchFile(), err;
  if (!hs::fig::saveDrawing(file, &err)) state.SkipWithError(err.c_str());
  hs::resetAll();
  for (auto _ : state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
    if (sqlite3_step(st) != SQLITE_ROW ||
        std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") != 0)
      state.SkipWithError("the check failed");
    sqlite3_finalize(st);
    sqlite3_close(db);
  }
  std::remove(file.c_str());
}
BENCHMARK(BM_QuickCheck)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Memory a member takes: the growth of the heap while a drawing of a million members
// is made, and while one is opened from a file into an empty host.
void BM_MemoryPerMember(benchmark::State& state) {
  constexpr int kMembers = 1000000;
  std::string file = benchFile(), err;
  double built = 0, opened = 0, index = 0;
  for (auto _ : state) {
    hs::resetAll();
    double before = heapBytes();
    buildDrawing(kMembers);
    built = (heapBytes() - before) / kMembers;
    index = double(hs::fig::spatialIndexBytes(hs::fig::currentDrawing())) / kMembers;
    if (!hs::fig::saveDrawing(file, &err)) state.SkipWithError(err.c_str());
    hs::resetAll();
    before = heapBytes();
    if (!hs::fig::openDrawing(file, &err)) state.SkipWithError(err.c_str());
    opened = (heapBytes() - before) / kMembers;
  }
  std::remove(file.c_str());
  hs::resetAll();
  state.counters["built_bytes/member"] = built;
  state.counters["opened_bytes/member"] = opened;
  state.counters["index_bytes/member"] = index;   // of the built drawing's, part of built_bytes
}
BENCHMARK(BM_MemoryPerMember)->Unit(benchmark::kMillisecond)->Iterations(1);

// Small commands after a drawing of a million members was made in one undo unit (second
// argument 0) or opened from a file (1): once that unit falls past the undo depth, the command
// that closes the next unit must not pay for it.
// The mean is a small command's; "worst_ms" is the slowest command of the run.
double nowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void BM_CommandsAfterLargeUnit(benchmark::State& state) {
  buildDrawing(int(state.range(0)));
  burPartition();
  if (state.range(1)) {   // the drawing saved and opened again into a fresh host
    std::string file = benchFile(), err;
    if (!hs::fig::saveDrawing(file, &err)) state.SkipWithError(err.c_str());
    hs::resetAll();
    if (!hs::fig::openDrawing(file, &err)) state.SkipWithError(err.c_str());
    std::remove(file.c_str());
  }
  BGB_CSheet* sheet = hs::fig::currentDrawing()->firstSheet;
  double worst = 0, x = -1e6;
  for (auto _ : state) {
    const double t0 = nowMs();
    B_FigNode* node = hs::fig::createFigure(sheet, FIG_KIND_MEMBER);
    FigData& d = *hs::fig::data(node);
    d.points = {{x, -5000, 0}, {x + 100, -5000, 0}};
    hs::fig::touch(node);
    burPartition();
    x -= 1000;
    worst = std::max(worst, nowMs() - t0);
  }
  state.counters["worst_ms"] = worst;
  hs::resetAll();
}
BENCHMARK(BM_CommandsAfterLargeUnit)->Args({1000000, 0})->Args({1000000, 1})->Unit(benchmark::kMicrosecond)->Iterations(300);

void plainBench(benchmark::State& state, const std::string& text, bool svg) {
  bench::runPlainWriter(state, text, svg);
  hs::resetAll();
}

void BM_JsonPlainWriter(benchmark::State& state) {
  buildDrawing(int(state.range(0)));
  plainBench(state, hs::fig::drawingJson(), false);
}
BENCHMARK(BM_JsonPlainWriter)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SvgPlainWriter(benchmark::State& state) {
  buildDrawing(int(state.range(0)));
  plainBench(state, hs::app::drawingSvg(), true);
}
BENCHMARK(BM_SvgPlainWriter)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_JsonExport(benchmark::State& state) {
  buildDrawing(int(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    std::string json = hs::fig::drawingJson();
    bytes = json.size();
    benchmark::DoNotOptimize(json.data());
  }
  state.counters["MB"] = double(bytes) / 1e6;
  hs::resetAll();
}
BENCHMARK(BM_JsonExport)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SvgExport(benchmark::State& state) {
  buildDrawing(int(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    std::string svg = hs::app::drawingSvg();
    bytes = svg.size();
    benchmark::DoNotOptimize(svg.data());
  }
  state.counters["MB"] = double(bytes) / 1e6;
  hs::resetAll();
}
BENCHMARK(BM_SvgExport)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
