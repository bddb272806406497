// Valid drawing files with damaged rows: a saved sample drawing whose tables the input changes
// (a value of any type, including NaN, huge numbers and odd blobs, into any column of any row;
// rows copied or deleted), then open, export and save again.
#include <sqlite3.h>
#include <algorithm>
#include <cstring>
#include <string>
#include "drawing_fixture.h"
#include "bgbwick.h"
#include "figstore.h"
#include "framekit.h"
#include "figstore_internal.h"
#include "hostapp.h"
#include "fuzz_input.h"
#include "fuzz_scratch.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"

namespace {

struct Table {
  const char* name;
  std::vector<const char*> columns;
};
const Table kTables[] = {
    {"format", {"name", "version"}},
    {"drawing", {"scale1", "scale2", "scaleDen", "nextId", "curLayer"}},
    {"sheets", {"ord", "sheetNo", "name", "flagA", "flagB", "own1", "own2", "floorLevel", "grp"}},
    {"layers", {"ord", "number", "name", "appNo", "state", "color"}},
    {"figures", {"ord", "id", "parent", "sheet", "flags", "kind", "code", "layer", "color", "lineType", "lineWidth",
                 "text", "points", "ports", "attrs", "alts"}},
    {"links", {"figure", "key", "same", "zid", "target"}},
    {"view", {"kind", "depth", "baseX", "baseY", "places"}},
};
// Tables files gained later. They are changed only by what input is left after the changes
// above, so that the inputs kept for the first tables go on meaning what they meant.
const Table kLaterTables[] = {
    {"sheetimports", {"sheet", "globalId", "logPath"}},
    {"settings", {"record", "bytes"}},
    {"gridlines", {"lineLayer", "tagLayer", "flags", "tagHeight", "tagDiameter", "tagGap", "font", "lineWidth"}},
    {"section", {"kind", "name", "value", "points"}},
};

// The sample drawing saved once, as bytes.
const std::string& sample() {
  static const std::string bytes = [] {
    hs::resetAll();
    // The store holds the memory of a few thousand deleted figures back before giving it up
    // (a stale pointer then still finds a dead figure). Filled once here, it gives back as much
    // as each run hands it, so that no run ends with more memory taken than given back, which
    // would make the fuzzing engine look for a leak after every run.
    for (int i = 0; i < 5000; ++i) hs::fig::createFigure(hs::fig::currentDrawing()->firstSheet, 8);
    hs::resetAll();
    SampleDrawing s;
    s.build();
    s.zum->firstSheet->ifcGlobalId = "2O2Fr$t4X7Zf8NOew3FLOH";
    s.zum->firstSheet->importLogPath = "C:\\ifc\\log\\1F.txt";
    tagBGB_Danmen cut;
    cut.kind = 3;
    cut.axis = {{0, 0, 0}, {1000, 500, 0}};
    s.zum->side.SetDanmenInf(&cut);
    s.zum->side.SetKindOfPlan(BGB_PLAN_SECTION);
    BGB_ZumWick grid = BGB_ZumWick::Of(s.zum);
    grid.tagHeight = 420;
    BGB_ZumWick::Set(s.zum, grid);
    hs::fig::data(s.duct)->links[7] = FigLink{s.zum->zid, s.elbow->id};
    std::string f = fuzzFile("sample.drw"), why;
    if (!hs::fig::saveDrawing(f, &why)) fuzzFail("the sample drawing does not save");
    hs::resetAll();
    std::ifstream in(f, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }();
  return bytes;
}

template <size_t N>
void change(sqlite3* db, FuzzInput& in, const Table (&tables)[N]) {
  const Table& t = tables[in.below(uint32_t(N))];
  const char* col = t.columns[in.below(uint32_t(t.columns.size()))];
  uint32_t row = in.below(8);
  std::string where = std::string(" WHERE rowid = (SELECT rowid FROM ") + t.name + " LIMIT 1 OFFSET " +
                      std::to_string(row) + ")";
  uint32_t op = in.below(8);
  if (op == 6) {
    sqlite3_exec(db, (std::string("DELETE FROM ") + t.name + where).c_str(), nullptr, nullptr, nullptr);
    return;
  }
  if (op == 7) {
    std::string cols;
    for (const char* c : t.columns)  // the copy takes a new key
      if (std::string(c) != "ord" && std::string(c) != "sheet" && std::string(c) != "record")
        cols += std::string(cols.empty() ? "" : ",") + c;
    sqlite3_exec(db, (std::string("INSERT INTO ") + t.name + "(" + cols + ") SELECT " + cols + " FROM " + t.name +
                      where).c_str(),
                 nullptr, nullptr, nullptr);
    return;
  }
  sqlite3_stmt* st = nullptr;
  std::string sql = std::string("UPDATE ") + t.name + " SET " + col + " = ?" + where;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return;
  switch (op) {
    case 0: sqlite3_bind_int64(st, 1, in.integer()); break;
    case 1: sqlite3_bind_int64(st, 1, int64_t(in.byte()) - 128); break;
    case 2: sqlite3_bind_double(st, 1, in.real()); break;
    case 3: {
      std::string b = in.text(200);
      sqlite3_bind_blob(st, 1, b.data(), int(b.size()), SQLITE_TRANSIENT);
      break;
    }
    case 4: {
      std::string b = in.text(40);
      sqlite3_bind_text(st, 1, b.data(), int(b.size()), SQLITE_TRANSIENT);
      break;
    }
    default: sqlite3_bind_null(st, 1); break;
  }
  sqlite3_step(st);
  sqlite3_finalize(st);
}

// A stretch of one of the drawing-global records overwritten with one byte, the record keeping
// its size (a record of the right size whose numbers are not numbers).
void spoilSettings(sqlite3* db, FuzzInput& in) {
  const int record = int(in.below(2));
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT bytes FROM settings WHERE record = ?", -1, &st, nullptr) != SQLITE_OK) return;
  sqlite3_bind_int(st, 1, record);
  std::string bytes;
  if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) == SQLITE_BLOB)
    bytes.assign(static_cast<const char*>(sqlite3_column_blob(st, 0)), size_t(sqlite3_column_bytes(st, 0)));
  sqlite3_finalize(st);
  if (bytes.empty()) return;
  const size_t at = in.below(uint32_t(bytes.size()));
  const size_t n = std::min<size_t>(in.below(uint32_t(bytes.size()) + 1), bytes.size() - at);
  bytes.replace(at, n, n, char(in.byte()));
  if (sqlite3_prepare_v2(db, "UPDATE settings SET bytes = ? WHERE record = ?", -1, &st, nullptr) != SQLITE_OK) return;
  sqlite3_bind_blob(st, 1, bytes.data(), int(bytes.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(st, 2, record);
  sqlite3_step(st);
  sqlite3_finalize(st);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string file = fuzzFile("rows.drw");
  fuzzWrite(file, sample());
  {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) fuzzFail("the sample does not open in SQLite");
    // The changes as one transaction that is not synced to the disk: the file is scratch.
    sqlite3_exec(db, "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY; BEGIN", nullptr, nullptr, nullptr);
    FuzzInput in(data, size);
    for (int i = 0; i < 16 && !in.empty(); ++i) change(db, in, kTables);
    for (int i = 0; i < 4 && !in.empty(); ++i) change(db, in, kLaterTables);
    for (int i = 0; i < 2 && !in.empty(); ++i) spoilSettings(db, in);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  hs::resetAll();
  std::string why;
  if (hs::fig::openDrawing(file, &why)) {
    hs::fig::drawingJson();
    // a number JSON cannot hold stands where a value starts: after ':', ',' or '[' (or a '-')
    const std::string general = hs::app::drawingGeneralJson(hs::fig::currentDrawing());
    for (size_t at = general.find_first_of("ni"); at != std::string::npos; at = general.find_first_of("ni", at + 1))
      if (at > 0 && std::strchr(":,[-", general[at - 1]) && (general.compare(at, 3, "nan") == 0 || general.compare(at, 3, "inf") == 0))
        fuzzFail("the drawing's settings give a number JSON cannot hold");
    hs::app::drawingSvg();
    hs::fig::queryBox(hs::fig::currentDrawing(), {-1e6, -1e6, 0}, {1e6, 1e6, 0});
    if (!hs::fig::saveDrawing(fuzzFile("rows-again.drw"), &why)) fuzzFail("an opened drawing does not save");
  }
  hs::resetAll();
  return 0;
}
