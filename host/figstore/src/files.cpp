// Save and open of a drawing: one SQLite file. A save writes everything in one transaction
// into a temporary file beside the target and renames it over the old file only when it is
// complete, so a failed save leaves the old file as it was. An open checks the file (SQLite
// header and size, integrity, format table, every row's fields and blob lengths) and builds
// the drawing aside; only a drawing read completely replaces the current one.
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <array>
#include <atomic>
#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <fstream>
#include <memory>
#include <string_view>
#include <thread>
#include <type_traits>
#include <unordered_set>
#include "store.h"
#include "figstore_internal.h"
#include "bgb_sheetlimits.h"
#include "bgbwick.h"
#include "bgbzumview.h"

namespace hs::fig {
namespace {
using namespace detail;

constexpr const char* kFormatName = "figstore drawing";
constexpr int kFormatVersion = 1;
constexpr size_t kPointBytes = 24;
constexpr size_t kPortBytes = 24 + 24 + 32 + 8 + 1 + 4 + 2 + 2;
int s_saveFault = -1;
bool s_saveFaultAbandons = false;
constexpr const char* kTempMark = ".saving-";

// ---- little-endian byte blocks ----
struct Reader {
  const uint8_t* p;
  size_t left;
  bool ok = true;
  bool take(size_t n) {
    if (!ok || n > left) return ok = false;
    return true;
  }
  uint32_t u32() {
    if (!take(4)) return 0;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(p[i]) << (8 * i);
    p += 4, left -= 4;
    return v;
  }
};

// Reads a block whose length the caller checked beforehand (a whole number of fixed-size
// records), field after field without checking each: the counterpart of Writer.
struct Loader {
  const uint8_t* p;
  template <class T>
  T le() {
    T v;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&v, p, sizeof v);
    } else {
      std::make_unsigned_t<T> u = 0;
      for (size_t i = 0; i < sizeof v; ++i) u |= std::make_unsigned_t<T>(p[i]) << (8 * i);
      std::memcpy(&v, &u, sizeof v);
    }
    p += sizeof v;
    return v;
  }
  double f64() { return std::bit_cast<double>(le<uint64_t>()); }
  tagRPT3 pt() {
    tagRPT3 r;
    r.x = f64();
    r.y = f64();
    r.z = f64();
    return r;
  }
  const uint8_t* bytes(size_t n) {
    const uint8_t* at = p;
    p += n;
    return at;
  }
};

// The encoders fill a buffer the caller keeps, so that a save of many rows does not allocate
// for each. Each writes into room taken at once.
struct Writer {
  uint8_t* p;
  template <class T>
  void le(T v) {
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(p, &v, sizeof v);
    } else {
      std::make_unsigned_t<T> u;
      std::memcpy(&u, &v, sizeof v);
      for (size_t i = 0; i < sizeof v; ++i) p[i] = uint8_t(u >> (8 * i));
    }
    p += sizeof v;
  }
  void f64(double d) {
    uint64_t v;
    std::memcpy(&v, &d, 8);
    le(v);
  }
  void pt(const tagRPT3& q) {
    f64(q.x);
    f64(q.y);
    f64(q.z);
  }
  void bytes(const void* src, size_t n) {
    if (n) std::memcpy(p, src, n);
    p += n;
  }
};

// Each encoder appends its block to `out` and answers where it starts.
size_t appendPoints(std::span<const tagRPT3> pts, std::vector<uint8_t>& out) {
  const size_t at = out.size();
  out.resize(at + pts.size() * kPointBytes);
  Writer w{out.data() + at};
  for (auto& p : pts) w.pt(p);
  return at;
}

size_t appendPorts(const std::vector<FigPort>& ports, std::vector<uint8_t>& out) {
  const size_t at = out.size();
  out.resize(at + ports.size() * kPortBytes);
  Writer w{out.data() + at};
  for (auto& p : ports) {
    w.pt(p.pos);
    w.pt(p.dir);
    for (double s : p.size) w.f64(s);
    char family[kSavedFamilyBytes];
    savedFamily(p, family);
    w.bytes(family, sizeof family);
    w.le(p.joint);
    w.le(p.partner);
    w.le(uint16_t(p.partnerPort));
    w.le(uint16_t(p.tap));
  }
  return at;
}

size_t appendBlocks(const hs::fig::AttrMap& m, std::vector<uint8_t>& out) {
  size_t n = 0;
  for (auto& entry : m) n += 8 + entry.second.size();
  const size_t at = out.size();
  out.resize(at + n);
  Writer w{out.data() + at};
  for (auto& [kind, bytes] : m) {
    w.le(kind);
    w.le(uint32_t(bytes.size()));
    w.bytes(bytes.data(), bytes.size());
  }
  return at;
}

size_t appendBytes(const std::string& s, std::vector<uint8_t>& out) {
  const size_t at = out.size();
  out.insert(out.end(), s.begin(), s.end());
  return at;
}

bool decodePoints(const uint8_t* p, size_t n, std::vector<tagRPT3>& out) {
  if (n % kPointBytes) return false;
  out.resize(n / kPointBytes);
  // A point is kept as the three little-endian doubles it is saved as.
  if constexpr (std::endian::native == std::endian::little && sizeof(tagRPT3) == kPointBytes &&
                std::is_trivially_copyable_v<tagRPT3>) {
    if (n) std::memcpy(static_cast<void*>(out.data()), p, n);
  } else {
    Loader r{p};
    for (auto& pt : out) pt = r.pt();
  }
  return true;
}

// Walks a block of saved ports, each read where the vector made of them keeps it (not
// made first and written over).
struct PortReader {
  using iterator_category = std::forward_iterator_tag;
  using value_type = FigPort;
  using difference_type = std::ptrdiff_t;
  using pointer = const FigPort*;
  using reference = FigPort;
  const uint8_t* p;
  FigPort operator*() const {
    Loader r{p};
    FigPort port;
    port.pos = r.pt();
    port.dir = r.pt();
    for (double& s : port.size) s = r.f64();
    takeSavedFamily(port, r.bytes(kSavedFamilyBytes));
    port.joint = r.le<uint8_t>();
    port.partner = r.le<uint32_t>();
    port.partnerPort = r.le<int16_t>();
    port.tap = r.le<int16_t>();
    return port;
  }
  PortReader& operator++() {
    p += kPortBytes;
    return *this;
  }
  PortReader operator++(int) {
    PortReader was = *this;
    p += kPortBytes;
    return was;
  }
  bool operator==(const PortReader&) const = default;
};

bool decodePorts(const uint8_t* p, size_t n, std::vector<FigPort>& out) {
  if (n % kPortBytes) return false;
  out.assign(PortReader{p}, PortReader{p + n});
  return true;
}

// The groups of the kinds kept once (sharedAttrKind) are taken through `shared` when given.
bool decodeBlocks(const uint8_t* p, size_t n, hs::fig::AttrMap& out, hs::fig::detail::LastShared* shared = nullptr) {
  using Piece = hs::fig::AttrMap::Piece;
  if (!n) {   // most figures have no alternate attributes
    out.assign(nullptr, 0);
    return true;
  }
  // The blocks are gathered first, so that the map takes one allocation: on the stack for the
  // few a figure mostly has.
  constexpr size_t kFew = 16;
  union Few {   // left unset: a piece is made in it as it is read
    Few() {}
    Piece at[kFew];
  } few;
  std::vector<Piece> many;
  size_t count = 0;
  Reader r{p, n};
  bool sorted = true;
  uint32_t lastKind = 0;
  while (r.ok && r.left) {
    uint32_t kind = r.u32();
    uint32_t len = r.u32();
    if (!r.take(len)) return false;
    if (count && lastKind >= kind) sorted = false;
    lastKind = kind;
    if (count < kFew) {
      new (&few.at[count]) Piece{kind, r.p, len};
    } else {
      if (count == kFew) many.assign(few.at, few.at + kFew);
      many.push_back({kind, r.p, len});
    }
    ++count;
    r.p += len, r.left -= len;
  }
  Piece* pieces = count <= kFew ? few.at : many.data();
  if (!r.ok) return false;
  if (!sorted) {
    std::stable_sort(pieces, pieces + count, [](const auto& a, const auto& b) { return a.key < b.key; });
    for (size_t i = 1; i < count; ++i)
      if (pieces[i].key == pieces[i - 1].key) return false;
  }
  if (shared)
    for (size_t i = 0; i < count; ++i) {
      Piece& piece = pieces[i];
      if (piece.len > hs::fig::AttrMap::kShareAbove && hs::fig::detail::sharedAttrKind(piece.key))
        if ((piece.kept = shared->blockFor(piece.key, piece.p, piece.len))) piece.held = true;
    }
  out.assign(pieces, count);
  return true;
}

// ---- SQLite helpers ----
struct Db {
  sqlite3* h = nullptr;
  ~Db() {
    if (h) sqlite3_close(h);
  }
};
struct Stmt {
  sqlite3_stmt* s = nullptr;
  ~Stmt() {
    if (s) sqlite3_finalize(s);
  }
};

bool exec(sqlite3* db, const char* sql, std::string* why) {
  char* msg = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
  *why = msg ? msg : sqlite3_errmsg(db);
  sqlite3_free(msg);
  return false;
}

// ---- the tables of the file ----
// Each table of the file is one list of its columns with their SQL types, in file order. The
// schema, the INSERT the writer binds and the SELECT the reader checks are all made from it,
// and both sides name a column by its name (looked up when compiling), never by a position
// of their own.
struct Column {
  std::string_view name, type;
};
template <size_t N>
struct Table {
  std::string_view name;
  std::array<Column, N> cols;
  std::string_view order = {};   // the column the rows are read in, when it matters
  bool optional = false;         // added later: older files may not have it
  consteval int at(std::string_view col) const {
    for (size_t i = 0; i < N; ++i)
      if (cols[i].name == col) return int(i);
    throw "no such column";
  }
  consteval bool complete() const {
    for (const Column& c : cols)
      if (c.name.empty() || c.type.empty()) return false;
    return true;
  }
  std::string names() const {
    std::string o;
    for (const Column& c : cols) (o += o.empty() ? "" : ", ") += c.name;
    return o;
  }
  std::string create() const {
    std::string o = "CREATE TABLE " + std::string(name) + "(";
    for (size_t i = 0; i < N; ++i) ((o += i ? ", " : "") += cols[i].name) += " ", o += cols[i].type;
    return o + ");";
  }
  std::string insert(int rows = 1) const {
    std::string o = "INSERT INTO " + std::string(name) + "(" + names() + ") VALUES";
    for (int r = 0; r < rows; ++r) {
      o += r ? ",(" : "(";
      for (size_t i = 0; i < N; ++i) o += i ? ",?" : "?";
      o += ')';
    }
    return o;
  }
  std::string select() const {
    std::string o = "SELECT " + names() + " FROM " + std::string(name);
    if (!order.empty()) o += " ORDER BY " + std::string(order);
    return o;
  }
};

constexpr Table<2> kFormatTable{"format", {{{"name", "TEXT NOT NULL"}, {"version", "INTEGER NOT NULL"}}}};
constexpr Table<5> kDrawingTable{"drawing",
                                 {{{"scale1", "REAL"},
                                   {"scale2", "REAL"},
                                   {"scaleDen", "REAL"},
                                   {"nextId", "INTEGER"},
                                   {"curLayer", "INTEGER"}}}};
constexpr Table<9> kSheetTable{"sheets",
                               {{{"ord", "INTEGER PRIMARY KEY"},
                                 {"sheetNo", "INTEGER"},
                                 {"name", "BLOB"},
                                 {"flagA", "INTEGER"},
                                 {"flagB", "INTEGER"},
                                 {"own1", "REAL"},
                                 {"own2", "REAL"},
                                 {"floorLevel", "REAL"},
                                 {"grp", "BLOB"}}},
                               "ord"};
constexpr Table<6> kLayerTable{"layers",
                               {{{"ord", "INTEGER PRIMARY KEY"},
                                 {"number", "INTEGER"},
                                 {"name", "BLOB"},
                                 {"appNo", "INTEGER"},
                                 {"state", "INTEGER"},
                                 {"color", "INTEGER"}}},
                               "ord"};
constexpr Table<16> kFigureTable{"figures",
                                 {{{"ord", "INTEGER PRIMARY KEY"},
                                   {"id", "INTEGER"},
                                   {"parent", "INTEGER"},
                                   {"sheet", "INTEGER"},
                                   {"flags", "INTEGER"},
                                   {"kind", "INTEGER"},
                                   {"code", "BLOB"},
                                   {"layer", "INTEGER"},
                                   {"color", "INTEGER"},
                                   {"lineType", "INTEGER"},
                                   {"lineWidth", "INTEGER"},
                                   {"text", "BLOB"},
                                   {"points", "BLOB"},
                                   {"ports", "BLOB"},
                                   {"attrs", "BLOB"},
                                   {"alts", "BLOB"}}},
                                 "ord"};
// Added later: files without these tables open with no links and a plain plan view.
constexpr Table<5> kLinkTable{"links",
                              {{{"figure", "INTEGER"},
                                {"key", "INTEGER"},
                                {"same", "INTEGER"},
                                {"zid", "INTEGER"},
                                {"target", "INTEGER"}}},
                              {},
                              true};
constexpr Table<5> kViewTable{"view",
                              {{{"kind", "INTEGER"},
                                {"depth", "REAL"},
                                {"baseX", "REAL"},
                                {"baseY", "REAL"},
                                {"places", "BLOB"}}},
                              {},
                              true};
// Added later: what an IFC import keeps in a sheet (the GlobalId of what it shows and the path
// of its item log), one row for each sheet that has either; files without it open with none.
constexpr Table<3> kSheetImportTable{"sheetimports",
                                     {{{"sheet", "INTEGER PRIMARY KEY"},
                                       {"globalId", "BLOB"},
                                       {"logPath", "BLOB"}}},
                                     "sheet",
                                     true};
// Added later: the drawing's two drawing-global records (its initial settings among them),
// byte for byte, record 0 the first; files without it open with the settings of a new drawing.
constexpr Table<2> kSettingsTable{"settings",
                                  {{{"record", "INTEGER PRIMARY KEY"},
                                    {"bytes", "BLOB"}}},
                                  "record",
                                  true};
// Added later: the grid-line settings of the drawing (layers of the lines and their tags, where
// the tags stand, their numbers, font and the line width), one row when they were set; files
// without it, or drawings whose settings were never set, open with the starting values.
constexpr Table<8> kGridTable{"gridlines",
                              {{{"lineLayer", "BLOB"},
                                {"tagLayer", "BLOB"},
                                {"flags", "INTEGER"},
                                {"tagHeight", "REAL"},
                                {"tagDiameter", "REAL"},
                                {"tagGap", "REAL"},
                                {"font", "BLOB"},
                                {"lineWidth", "INTEGER"}}},
                              {},
                              true};
// Added later: the section information of a section drawing (its kind, the name of the plan it
// was cut from, its value, and its points: the cut line's two points, the point it looks toward
// and the section line in space), one row for a drawing that has it; files without it open with
// none. The plan drawing itself is not kept: a reopened section stands alone.
constexpr Table<4> kSectionTable{"section",
                                 {{{"kind", "INTEGER"}, {"name", "BLOB"}, {"value", "REAL"}, {"points", "BLOB"}}},
                                 {},
                                 true};
// Added later: the drawing's paper kind (1 to 4), one row for a drawing whose kind was set;
// files without it open with none set.
constexpr Table<1> kPaperTable{"paper", {{{"kind", "INTEGER"}}}, {}, true};
// Added later: the drawing's paper size (its code, 0 A0 ... 4 A4 and what a caller set beyond)
// and the paper's area in drawing units, one row; files without it open with the paper of a
// new drawing.
constexpr Table<5> kPaperSizeTable{"papersize",
                                   {{{"code", "INTEGER"}, {"x1", "REAL"}, {"y1", "REAL"}, {"x2", "REAL"}, {"y2", "REAL"}}},
                                   {},
                                   true};
static_assert(kFormatTable.complete() && kDrawingTable.complete() && kSheetTable.complete() &&
              kLayerTable.complete() && kFigureTable.complete() && kLinkTable.complete() && kViewTable.complete() &&
              kSheetImportTable.complete() && kSettingsTable.complete() && kGridTable.complete() &&
              kSectionTable.complete() && kPaperTable.complete() && kPaperSizeTable.complete());

std::string schema() {
  return kFormatTable.create() + kDrawingTable.create() + kSheetTable.create() + kLayerTable.create() +
         kFigureTable.create() + kLinkTable.create() + kViewTable.create() + kSheetImportTable.create() +
         kSettingsTable.create() + kGridTable.create() + kSectionTable.create() +
         kPaperTable.create() + kPaperSizeTable.create();
}

// The drawing-global settings records, as their library registered them (registerDrawingSettings).
DrawingSettings& drawingSettings() {
  static DrawingSettings settings;
  return settings;
}

// The drawing-global records of a drawing, in the order of their rows (none while no library
// registered them).
std::array<void*, 2> settingsRecords(BGB_CZum* zum) {
  const DrawingSettings& s = drawingSettings();
  return s.records ? s.records(zum) : std::array<void*, 2>{nullptr, nullptr};
}

// The records read from a file, handed to the drawing once it has replaced the current one.
struct SettingsRead {
  std::array<std::vector<uint8_t>, 2> bytes;
  bool hasGrid = false;
  BGB_ZumWick grid;
};

// One prepared INSERT of a table, of one row or of several; columns are bound by their index
// in the table (and the row of a several-row INSERT, see at()).
class Insert {
 public:
  template <size_t N>
  Insert(sqlite3* db, const Table<N>& t, std::string* why, int rows = 1)
      : m_db(db), m_why(why), m_width(int(N)), m_ints(size_t(rows) * N) {
    if (sqlite3_prepare_v2(db, t.insert(rows).c_str(), -1, &m_st.s, nullptr) != SQLITE_OK) *why = sqlite3_errmsg(db);
  }
  bool ok() const { return m_st.s != nullptr; }
  // The index of a column of the given row.
  int at(int row, int col) const { return row * m_width + col; }
  // A value stays bound through the statement's reset: a number the column already holds is
  // not bound again (most figures share their layer, colour, kind ... with the one before).
  void i64(int col, int64_t v) {
    Bound& b = m_ints[size_t(col)];
    if (b.set && b.v == v) return;
    sqlite3_bind_int64(m_st.s, col + 1, v);
    b = {v, true};
  }
  void f64(int col, double v) {
    m_ints[size_t(col)].set = false;
    sqlite3_bind_double(m_st.s, col + 1, v);
  }
  void text(int col, const char* v) {
    m_ints[size_t(col)].set = false;
    sqlite3_bind_text(m_st.s, col + 1, v, -1, SQLITE_STATIC);
  }
  // The bytes must stay as they are until the row is written.
  void blob(int col, const void* p, size_t n) {
    static const uint8_t none = 0;
    m_ints[size_t(col)].set = false;
    sqlite3_bind_blob(m_st.s, col + 1, n ? p : &none, int(n), SQLITE_STATIC);
  }
  void blob(int col, const std::vector<uint8_t>& v) { blob(col, v.data(), v.size()); }
  void blob(int col, const std::string& v) { blob(col, v.data(), v.size()); }
  bool row() {
    if (sqlite3_step(m_st.s) != SQLITE_DONE) return *m_why = sqlite3_errmsg(m_db), false;
    sqlite3_reset(m_st.s);
    return true;
  }

 private:
  struct Bound {
    int64_t v = 0;
    bool set = false;
  };
  sqlite3* m_db;
  std::string* m_why;
  int m_width;
  std::vector<Bound> m_ints;
  Stmt m_st;
};

// ---- writing the figure rows ----
// The rows of the figures are made ready in batches on a thread of their own (their numbers
// looked up, their blocks encoded into the batch's bytes) while the calling thread hands the
// batches before to SQLite, which takes most of a save's time.
struct RowData {
  int64_t id, parent, sheet, flags, kind, layer, color, lineType, lineWidth;
  size_t at[6];   // code, text, points, ports, attrs, alts: where each starts in the bytes
  size_t end;     // where the alternate attributes end
};

struct Batch {
  static constexpr size_t kRows = 1024;
  std::vector<RowData> rows;
  std::vector<uint8_t> bytes;
  size_t first = 0;                    // the number of its first row
  std::atomic<int64_t> holds{-1};      // the batch it holds, -1 while free
};

// The live figures of a drawing in the order of their rows: parents before children,
// top-level figures in creation order (the order forEachTop and forEachLive visit them in).
class RowWalk {
 public:
  explicit RowWalk(const Drawing* d) : m_d(d) {}
  NodeBox* next() {
    while (m_todo.empty()) {
      while (m_top < m_d->tops.size() && !m_d->tops[m_top].node) ++m_top;
      if (m_top == m_d->tops.size()) return nullptr;
      m_todo.push_back(m_d->tops[m_top++].node);
    }
    NodeBox* n = m_todo.back();
    m_todo.pop_back();
    const KidList& kids = n->kids();
    for (size_t i = kids.size(); i-- > 0;)
      if (kids[i]->alive) m_todo.push_back(kids[i]);
    return n;
  }

 private:
  const Drawing* m_d;
  size_t m_top = 0;
  std::vector<NodeBox*> m_todo;
};

// Fills a batch with the next rows of the walk; the figures with links are noted in `linked`.
void fillBatch(Batch& b, RowWalk& walk, size_t first, const std::unordered_map<const BGB_CSheet*, int>& sheetOrd,
               std::vector<NodeBox*>& linked) {
  b.rows.clear();
  b.bytes.clear();
  b.first = first;
  for (size_t i = 0; i < Batch::kRows; ++i) {
    NodeBox* n = walk.next();
    if (!n) break;
    if (!n->fig.links.empty()) linked.push_back(n);
    NodeBox* parent = (n->link & 1) ? nullptr : static_cast<NodeBox*>(reinterpret_cast<B_FigNode*>(n->link));
    BGB_CSheet* sheet = sheetOf(n);
    auto so = sheet ? sheetOrd.find(sheet) : sheetOrd.end();
    const FigData& f = n->fig;
    RowData r{n->id, parent ? parent->id : 0, so != sheetOrd.end() ? so->second : 0, n->flags, n->kind,
              f.layer, f.color, f.lineType, f.lineWidth, {}, 0};
    r.at[0] = appendBytes(f.code, b.bytes);
    r.at[1] = appendBytes(f.text, b.bytes);
    r.at[2] = appendPoints(shownPoints(n), b.bytes);
    r.at[3] = appendPorts(f.ports, b.bytes);
    r.at[4] = appendBlocks(f.attrs, b.bytes);
    r.at[5] = appendBlocks(f.altAttrs, b.bytes);
    r.end = b.bytes.size();
    b.rows.push_back(r);
  }
}

bool writeFigures(sqlite3* db, const Drawing* d, const std::unordered_map<const BGB_CSheet*, int>& sheetOrd,
                  std::vector<NodeBox*>& linked, std::string* why) {
  // Rows go in groups of kGroup through one INSERT (fewer statements to run); a group that
  // the save-fault hook falls into, and the last rows, go one by one.
  constexpr auto& T = kFigureTable;
  constexpr int kGroup = 32;
  static_assert(Batch::kRows % kGroup == 0);
  Insert one(db, T, why), group(db, T, why, kGroup);
  if (!one.ok() || !group.ok()) return false;
  auto bind = [&](Insert& in, int row, const Batch& b, size_t i) {
    const RowData& r = b.rows[i - b.first];
    const uint8_t* bytes = b.bytes.data();
    auto blob = [&](int col, int k) {
      const size_t to = k < 5 ? r.at[k + 1] : r.end;
      in.blob(in.at(row, col), bytes + r.at[k], to - r.at[k]);
    };
    in.i64(in.at(row, T.at("ord")), int64_t(i));
    in.i64(in.at(row, T.at("id")), r.id);
    in.i64(in.at(row, T.at("parent")), r.parent);
    in.i64(in.at(row, T.at("sheet")), r.sheet);
    in.i64(in.at(row, T.at("flags")), r.flags);
    in.i64(in.at(row, T.at("kind")), r.kind);
    blob(T.at("code"), 0);
    in.i64(in.at(row, T.at("layer")), r.layer);
    in.i64(in.at(row, T.at("color")), r.color);
    in.i64(in.at(row, T.at("lineType")), r.lineType);
    in.i64(in.at(row, T.at("lineWidth")), r.lineWidth);
    blob(T.at("text"), 1);
    blob(T.at("points"), 2);
    blob(T.at("ports"), 3);
    blob(T.at("attrs"), 4);
    blob(T.at("alts"), 5);
  };
  // A ring of batches: the maker fills batch k into slot k % kRing once that slot is free; the
  // batch with fewer than Batch::kRows rows is the last. A small drawing is made ready in place.
  constexpr size_t kRing = 4;
  std::array<Batch, kRing> ring;
  std::atomic<bool> stop{false};
  RowWalk walk(d);
  auto make = [&] {
    for (size_t k = 0;; ++k) {
      Batch& b = ring[k % kRing];
      for (int64_t v; (v = b.holds.load(std::memory_order_acquire)) != -1;) {
        if (stop.load()) return;
        b.holds.wait(v);
      }
      if (stop.load()) return;
      fillBatch(b, walk, k * Batch::kRows, sheetOrd, linked);
      b.holds.store(int64_t(k), std::memory_order_release);
      b.holds.notify_all();
      if (b.rows.size() < Batch::kRows) return;
    }
  };
  const bool inPlace = d->owned.size() < Batch::kRows;   // every row fits one batch
  std::thread maker;
  if (!inPlace) maker = std::thread(make);
  auto finish = [&] {
    stop = true;
    for (Batch& b : ring) {
      b.holds.store(-1);
      b.holds.notify_all();
    }
    if (maker.joinable()) maker.join();
  };
  for (size_t k = 0;; ++k) {
    Batch& b = ring[k % kRing];
    if (inPlace) {
      fillBatch(b, walk, 0, sheetOrd, linked);
    } else {
      for (int64_t v; (v = b.holds.load(std::memory_order_acquire)) != int64_t(k);) b.holds.wait(v);
    }
    const size_t last = b.first + b.rows.size();
    for (size_t start = b.first; start < last; start += kGroup) {
      const size_t end = std::min(last, start + kGroup);
      const bool faultHere = s_saveFault >= 0 && size_t(s_saveFault) < end;
      if (end - start == size_t(kGroup) && !faultHere) {
        for (size_t i = start; i < end; ++i) bind(group, int(i - start), b, i);
        if (!group.row()) return finish(), false;
        continue;
      }
      for (size_t i = start; i < end; ++i) {
        if (s_saveFault >= 0 && i >= size_t(s_saveFault)) {
          if (s_saveFaultAbandons) ::_exit(70);
          finish();
          return *why = "interrupted", false;
        }
        bind(one, 0, b, i);
        if (!one.row()) return finish(), false;
      }
    }
    if (b.rows.size() < Batch::kRows) break;
    b.holds.store(-1, std::memory_order_release);
    b.holds.notify_all();
  }
  finish();
  return true;
}

bool writeAll(sqlite3* db, Drawing* d, std::string* why) {
  // No rollback journal: the file is a fresh temporary one that is thrown away on failure.
  // Large drawings are written in large pages: fewer pages to write and to read again. A small
  // page cache lets SQLite write its pages all along, not all at the end, and the flusher send
  // them on to the disk meanwhile.
  const char* pages = d->owned.size() > 20000 ? "PRAGMA page_size=65536;" : "";
  if (!exec(db, pages, why) ||
      !exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA cache_size=-16384; BEGIN;", why))
    return false;
  if (!exec(db, schema().c_str(), why)) return false;
  {
    constexpr auto& T = kFormatTable;
    Insert in(db, T, why);
    if (!in.ok()) return false;
    in.text(T.at("name"), kFormatName);
    in.i64(T.at("version"), kFormatVersion);
    if (!in.row()) return false;
  }
  {
    constexpr auto& T = kDrawingTable;
    Insert in(db, T, why);
    if (!in.ok()) return false;
    in.f64(T.at("scale1"), d->scale1);
    in.f64(T.at("scale2"), d->scale2);
    in.f64(T.at("scaleDen"), d->scaleDen);
    in.i64(T.at("nextId"), d->nextId);
    in.i64(T.at("curLayer"), d->curLayer);
    if (!in.row()) return false;
  }
  std::unordered_map<const BGB_CSheet*, int> sheetOrd;
  {
    constexpr auto& T = kSheetTable;
    Insert in(db, T, why);
    if (!in.ok()) return false;
    int ord = 0;
    for (BGB_CSheet* s = d->firstSheet; s; s = s->next, ++ord) {
      sheetOrd[s] = ord;
      std::vector<uint8_t> grp(sizeof s->grpId.w);
      Writer gw{grp.data()};
      for (uint32_t w : s->grpId.w) gw.le(w);
      in.i64(T.at("ord"), ord);
      in.i64(T.at("sheetNo"), s->sheetNo);
      in.blob(T.at("name"), s->name);
      in.i64(T.at("flagA"), s->flagA);
      in.i64(T.at("flagB"), s->flagB);
      in.f64(T.at("own1"), s->own1);
      in.f64(T.at("own2"), s->own2);
      in.f64(T.at("floorLevel"), s->floorLevel);
      in.blob(T.at("grp"), grp);
      if (!in.row()) return false;
    }
  }
  {
    constexpr auto& T = kSheetImportTable;
    Insert in(db, T, why);
    if (!in.ok()) return false;
    int ord = 0;
    for (BGB_CSheet* s = d->firstSheet; s; s = s->next, ++ord) {
      if (s->ifcGlobalId.empty() && s->importLogPath.empty()) continue;
      in.i64(T.at("sheet"), ord);
      in.blob(T.at("globalId"), s->ifcGlobalId);
      in.blob(T.at("logPath"), s->importLogPath);
      if (!in.row()) return false;
    }
  }
  {
    constexpr auto& T = kLayerTable;
    Insert in(db, T, why);
    if (!in.ok()) return false;
    int ord = 0;
    for (auto& l : d->layerTable) {
      in.i64(T.at("ord"), ord++);
      in.i64(T.at("number"), l.number);
      in.blob(T.at("name"), l.name);
      in.i64(T.at("appNo"), l.appNo);
      in.i64(T.at("state"), l.state);
      in.i64(T.at("color"), l.color);
      if (!in.row()) return false;
    }
  }
  std::vector<NodeBox*> linked;   // the figures with links, in the order of their rows
  if (!writeFigures(db, d, sheetOrd, linked, why)) return false;
  {
    constexpr auto& T = kLinkTable;
    Insert in(db, T, why);
    if (!in.ok()) return false;
    for (NodeBox* n : linked)
      for (auto& [key, link] : n->fig.links) {
        in.i64(T.at("figure"), n->id);
        in.i64(T.at("key"), key);
        in.i64(T.at("same"), link.zid == d->zid ? 1 : 0);
        in.i64(T.at("zid"), link.zid);
        in.i64(T.at("target"), link.id);
        if (!in.row()) return false;
      }
  }
  {
    constexpr auto& T = kSettingsTable;
    Insert in(db, T, why);
    if (!in.ok()) return false;
    std::array<void*, 2> records = settingsRecords(d);
    for (size_t i = 0; i < records.size() && records[i]; ++i) {
      in.i64(T.at("record"), int64_t(i));
      in.blob(T.at("bytes"), records[i], drawingSettings().size);
      if (!in.row()) return false;
    }
  }
  if (BGB_ZumWick::IsSet(d)) {
    constexpr auto& T = kGridTable;
    Insert in(db, T, why);
    if (!in.ok()) return false;
    const BGB_ZumWick w = BGB_ZumWick::Of(d);
    // The bound bytes must live until the row is written.
    const std::string line = w.lineLayer.GetString(), tag = w.tagLayer.GetString(), font = w.font.GetString();
    in.blob(T.at("lineLayer"), line);
    in.blob(T.at("tagLayer"), tag);
    in.i64(T.at("flags"), w.flags);
    in.f64(T.at("tagHeight"), w.tagHeight);
    in.f64(T.at("tagDiameter"), w.tagDiameter);
    in.f64(T.at("tagGap"), w.tagGap);
    in.blob(T.at("font"), font);
    in.i64(T.at("lineWidth"), w.lineWidth);
    if (!in.row()) return false;
  }
  if (const tagBGB_Danmen* dm = d->side.IsDanmenInf() ? d->side.GetDanmenInf() : nullptr) {
    constexpr auto& T = kSectionTable;
    Insert in(db, T, why);
    if (!in.ok()) return false;
    const std::string name(dm->name, strnlen(dm->name, sizeof dm->name));
    std::vector<uint8_t> bytes;
    appendPoints(std::vector<tagRPT3>{{dm->p1.x, dm->p1.y, 0}, {dm->p2.x, dm->p2.y, 0}, {dm->p3.x, dm->p3.y, 0}, dm->axis.s, dm->axis.e},
                 bytes);
    in.i64(T.at("kind"), dm->kind);
    in.blob(T.at("name"), name);
    in.f64(T.at("value"), dm->value);
    in.blob(T.at("points"), bytes);
    if (!in.row()) return false;
  }
  if (const uint8_t kind = bgbPaperKind(d)) {
    constexpr auto& T = kPaperTable;
    Insert in(db, T, why);
    if (!in.ok()) return false;
    in.i64(T.at("kind"), kind);
    if (!in.row()) return false;
  }
  {
    constexpr auto& T = kPaperSizeTable;
    Insert in(db, T, why);
    if (!in.ok()) return false;
    in.i64(T.at("code"), d->paperCode);
    in.f64(T.at("x1"), d->paperArea.x1);
    in.f64(T.at("y1"), d->paperArea.y1);
    in.f64(T.at("x2"), d->paperArea.x2);
    in.f64(T.at("y2"), d->paperArea.y2);
    if (!in.row()) return false;
  }
  {
    constexpr auto& T = kViewTable;
    Insert in(db, T, why);
    if (!in.ok()) return false;
    std::vector<tagRPT3> places;
    for (BGB_CSheet* sh = d->firstSheet; sh; sh = sh->next) places.push_back(sh->place);
    std::vector<uint8_t> bytes;
    appendPoints(places, bytes);
    in.i64(T.at("kind"), d->side.GetKindOfPlan());
    in.f64(T.at("depth"), d->side.GetDepth());
    in.f64(T.at("baseX"), d->baseX);
    in.f64(T.at("baseY"), d->baseY);
    in.blob(T.at("places"), bytes);
    if (!in.row()) return false;
  }
  return exec(db, "COMMIT;", why);
}

// Sends the written pages of a file to the disk every few milliseconds, without waiting for
// them, while the file grows (a thread of its own, from construction to destruction).
class Flusher {
 public:
  explicit Flusher(int fd) : m_wake(::eventfd(0, EFD_CLOEXEC)) {
    if (m_wake >= 0) m_thread = std::thread([this, fd] { run(fd); });
  }
  ~Flusher() {
    if (m_wake < 0) return;
    const uint64_t one = 1;
    if (::write(m_wake, &one, sizeof one) != ssize_t(sizeof one)) {}
    m_thread.join();
    ::close(m_wake);
  }
  Flusher(const Flusher&) = delete;
  Flusher& operator=(const Flusher&) = delete;

 private:
  void run(int fd) const {
    constexpr off_t kStep = off_t(8) << 20;
    off_t sent = 0;
    pollfd p{m_wake, POLLIN, 0};
    while (::poll(&p, 1, 20) == 0) {
      struct stat now;
      if (::fstat(fd, &now) != 0) return;
      if (now.st_size - sent < kStep) continue;
      ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
      sent = now.st_size;
    }
  }
  int m_wake;
  std::thread m_thread;
};

bool syncFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

std::string folderOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

// ---- reading ----
uint32_t be32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; }

bool checkHeader(const std::string& path, std::string* why) {
  struct stat info;
  if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return *why = "is a folder, not a drawing file", false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return *why = "cannot be read", false;
  in.seekg(0, std::ios::end);
  auto size = uint64_t(in.tellg());
  in.seekg(0);
  uint8_t h[100] = {0};
  if (size < sizeof h || !in.read(reinterpret_cast<char*>(h), sizeof h))
    return *why = "not a drawing file (too short for a database)", false;
  if (std::memcmp(h, "SQLite format 3", 16) != 0) return *why = "not a drawing file (no database header)", false;
  uint32_t pageSize = (uint32_t(h[16]) << 8) | h[17];
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || (pageSize & (pageSize - 1))) return *why = "damaged (bad page size)", false;
  // The page count in the header is valid when its version word matches the change counter.
  if (be32(h + 92) == be32(h + 24)) {
    uint64_t pages = be32(h + 28);
    if (pages * pageSize > size) return *why = "truncated", false;
  }
  if (size % pageSize) return *why = "truncated", false;
  return true;
}

// A row's fields are read through their values: one call into the statement for each field.
// The values are the connection's own, read on the thread that steps it.
bool blobOf(sqlite3_stmt* s, int col, const uint8_t*& p, size_t& n) {
  sqlite3_value* v = sqlite3_column_value(s, col);
  int t = sqlite3_value_type(v);
  if (t != SQLITE_BLOB && t != SQLITE_NULL) return false;
  p = static_cast<const uint8_t*>(sqlite3_value_blob(v));
  int len = sqlite3_value_bytes(v);
  if (len < 0 || (len > 0 && !p)) return false;
  n = size_t(len);
  return true;
}
bool stringOf(sqlite3_stmt* s, int col, std::string& out) {
  const uint8_t* p;
  size_t n;
  if (!blobOf(s, col, p, n)) return false;
  out.assign(reinterpret_cast<const char*>(p), n);
  return true;
}
bool stringOf(sqlite3_stmt* s, int col, hs::fig::FigText& out) {
  const uint8_t* p;
  size_t n;
  if (!blobOf(s, col, p, n)) return false;
  if (n) out = std::string(reinterpret_cast<const char*>(p), n);
  else out.clear();
  return true;
}
bool intOf(sqlite3_stmt* s, int col, int64_t lo, int64_t hi, int64_t& out) {
  sqlite3_value* v = sqlite3_column_value(s, col);
  if (sqlite3_value_type(v) != SQLITE_INTEGER) return false;
  out = sqlite3_value_int64(v);
  return out >= lo && out <= hi;
}
bool realOf(sqlite3_stmt* s, int col, double& out) {
  sqlite3_value* v = sqlite3_column_value(s, col);
  int t = sqlite3_value_type(v);
  if (t != SQLITE_FLOAT && t != SQLITE_INTEGER) return false;
  out = sqlite3_value_double(v);
  return true;
}

bool finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

bool prepare(sqlite3* db, const char* sql, Stmt& st, std::string* why) {
  if (sqlite3_prepare_v2(db, sql, -1, &st.s, nullptr) == SQLITE_OK) return true;
  *why = std::string("damaged (") + sqlite3_errmsg(db) + ")";
  return false;
}

// Steps a row; false at the end, and `why` set on a read error.
bool nextRow(sqlite3* db, Stmt& st, std::string* why) {
  int rc = sqlite3_step(st.s);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) *why = std::string("damaged (") + sqlite3_errmsg(db) + ")";
  return false;
}

bool hasTable(sqlite3* db, const char* name) {
  Stmt st;
  if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?", -1, &st.s, nullptr) !=
      SQLITE_OK)
    return false;
  sqlite3_bind_text(st.s, 1, name, -1, SQLITE_STATIC);
  return sqlite3_step(st.s) == SQLITE_ROW;
}

// Every table the reader reads must be a plain table of the file: a view (or a virtual table)
// of that name would run whatever query the file holds each time it is read.
bool onlyPlainTables(sqlite3* db, std::string* why) {
  Stmt st;
  if (!prepare(db, "SELECT name FROM sqlite_schema WHERE name COLLATE NOCASE IN"
                   " ('format', 'drawing', 'sheets', 'layers', 'figures', 'links', 'view', 'sheetimports',"
                   " 'settings', 'gridlines', 'section')"
                   " AND NOT (type = 'table' AND sql LIKE 'CREATE TABLE%')",
               st, why))
    return false;
  if (nextRow(db, st, why)) {
    const unsigned char* name = sqlite3_column_text(st.s, 0);
    *why = std::string("damaged (") + (name ? reinterpret_cast<const char*>(name) : "?") + " is not a table)";
    return false;
  }
  return why->empty();
}

// A budget of SQLite's virtual-machine steps for the reading of one file, shared by all its
// connections: ample for any file of its size, so that a file made to keep a query running
// (a recursive query hidden where a table is read) is refused instead of hanging the reader.
class StepBudget {
 public:
  static constexpr int kStepsPerTick = 1000;
  explicit StepBudget(uint64_t fileBytes)
      : m_ticks(int64_t(std::min<uint64_t>(fileBytes, uint64_t(1) << 50) / 16) + 10000) {}
  void watch(sqlite3* db) { sqlite3_progress_handler(db, kStepsPerTick, &StepBudget::tick, this); }
  bool spent() const { return m_spent.load(std::memory_order_relaxed); }

 private:
  static int tick(void* self) {
    auto* b = static_cast<StepBudget*>(self);
    if (b->m_ticks.fetch_sub(1, std::memory_order_relaxed) > 0) return 0;
    b->m_spent.store(true, std::memory_order_relaxed);
    return 1;
  }
  std::atomic<int64_t> m_ticks;
  std::atomic<bool> m_spent{false};
};

// The view record, sheet placements and figure links, when the file has them.
bool readViewAndLinks(sqlite3* db, Drawing* d, const std::vector<BGB_CSheet*>& sheetList, std::string* why) {
  constexpr int64_t I32_MIN = INT32_MIN, I32_MAX = INT32_MAX, U32_MAX = UINT32_MAX;
  if (hasTable(db, "view")) {
    constexpr auto& T = kViewTable;
    Stmt st;
    if (!prepare(db, T.select().c_str(), st, why)) return false;
    if (nextRow(db, st, why)) {
      int64_t kind;
      double depth;
      const uint8_t* p;
      size_t n;
      std::vector<tagRPT3> places;
      if (!intOf(st.s, T.at("kind"), I32_MIN, I32_MAX, kind) || !realOf(st.s, T.at("depth"), depth) ||
          !realOf(st.s, T.at("baseX"), d->baseX) || !realOf(st.s, T.at("baseY"), d->baseY) ||
          !blobOf(st.s, T.at("places"), p, n) || !decodePoints(p, n, places) ||
          places.size() > sheetList.size() || !pointsOk(places) || !coordinateOk(d->baseX) ||
          !coordinateOk(d->baseY) || !finite({depth}))
        return *why = "damaged (view row)", false;
      d->side.SetKindOfPlan(int32_t(kind));
      d->side.SetDepth(depth);
      for (size_t i = 0; i < places.size(); ++i) sheetList[i]->place = places[i];
    }
    if (!why->empty()) return false;
  }
  if (hasTable(db, "section")) {
    constexpr auto& T = kSectionTable;
    Stmt st;
    if (!prepare(db, T.select().c_str(), st, why)) return false;
    bool seen = false;
    while (nextRow(db, st, why)) {
      int64_t kind;
      std::string name;
      tagBGB_Danmen dm;
      const uint8_t* p;
      size_t n;
      std::vector<tagRPT3> pts;
      if (seen || !intOf(st.s, T.at("kind"), 1, 3, kind) || !stringOf(st.s, T.at("name"), name) ||
          name.size() >= sizeof dm.name || name.find('\0') != std::string::npos ||
          !realOf(st.s, T.at("value"), dm.value) || !finite({dm.value}) || !blobOf(st.s, T.at("points"), p, n) ||
          !decodePoints(p, n, pts) || pts.size() != 5 || !pointsOk(pts))
        return *why = "damaged (section row)", false;
      dm.kind = int32_t(kind);
      std::memcpy(dm.name, name.data(), name.size());
      dm.p1 = {pts[0].x, pts[0].y};
      dm.p2 = {pts[1].x, pts[1].y};
      dm.p3 = {pts[2].x, pts[2].y};
      dm.axis = {pts[3], pts[4]};
      d->side.SetDanmenInf(&dm);
      seen = true;
    }
    if (!why->empty()) return false;
  }
  if (hasTable(db, "paper")) {
    constexpr auto& T = kPaperTable;
    Stmt st;
    if (!prepare(db, T.select().c_str(), st, why)) return false;
    bool seen = false;
    while (nextRow(db, st, why)) {
      int64_t kind;
      if (seen || !intOf(st.s, T.at("kind"), 1, 4, kind)) return *why = "damaged (paper row)", false;
      d->paperKind = uint8_t(kind);
      seen = true;
    }
    if (!why->empty()) return false;
  }
  if (hasTable(db, "papersize")) {
    constexpr auto& T = kPaperSizeTable;
    Stmt st;
    if (!prepare(db, T.select().c_str(), st, why)) return false;
    bool seen = false;
    while (nextRow(db, st, why)) {
      int64_t code;
      tagRAREA a;
      if (seen || !intOf(st.s, T.at("code"), 0, INT8_MAX, code) || !realOf(st.s, T.at("x1"), a.x1) ||
          !realOf(st.s, T.at("y1"), a.y1) || !realOf(st.s, T.at("x2"), a.x2) || !realOf(st.s, T.at("y2"), a.y2) ||
          !coordinateOk(a.x1) || !coordinateOk(a.y1) || !coordinateOk(a.x2) || !coordinateOk(a.y2) ||
          a.x1 > a.x2 || a.y1 > a.y2)   // a paper's corners in order: lower left, upper right
        return *why = "damaged (paper size row)", false;
      d->paperCode = int8_t(code);
      d->paperArea = a;
      seen = true;
    }
    if (!why->empty()) return false;
  }
  if (hasTable(db, "links")) {
    constexpr auto& T = kLinkTable;
    Stmt st;
    if (!prepare(db, T.select().c_str(), st, why)) return false;
    while (nextRow(db, st, why)) {
      int64_t fig, key, same, zid, target;
      if (!intOf(st.s, T.at("figure"), 1, 0x7FFFFFF, fig) || !d->byId.get(uint32_t(fig)) ||
          !intOf(st.s, T.at("key"), 0, U32_MAX, key) || !intOf(st.s, T.at("same"), 0, 1, same) ||
          !intOf(st.s, T.at("zid"), INT16_MIN, INT16_MAX, zid) || !intOf(st.s, T.at("target"), 0, 0x7FFFFFF, target))
        return *why = "damaged (link row)", false;
      // A link to another drawing keeps that drawing's id; one that would now name the drawing
      // itself (opened under the id of the drawing it was linked to) names none.
      const int16_t to = same ? d->zid : int16_t(zid) == d->zid ? int16_t(0) : int16_t(zid);
      FigLink l{to, uint32_t(target)};
      d->byId.get(uint32_t(fig))->fig.links[uint32_t(key)] = l;
    }
    if (!why->empty()) return false;
  }
  if (hasTable(db, "sheetimports")) {
    constexpr auto& T = kSheetImportTable;
    Stmt st;
    if (!prepare(db, T.select().c_str(), st, why)) return false;
    while (nextRow(db, st, why)) {
      int64_t sheet;
      std::string id, log;
      if (!intOf(st.s, T.at("sheet"), 0, int64_t(sheetList.size()) - 1, sheet) ||
          !stringOf(st.s, T.at("globalId"), id) || !stringOf(st.s, T.at("logPath"), log) ||
          id.size() > BGB_SHEET_GLOBALID_MAX || log.size() > BGB_SHEET_LOG_PATH_MAX ||
          id.find('\0') != std::string::npos || log.find('\0') != std::string::npos)
        return *why = "damaged (sheet import row)", false;
      sheetList[size_t(sheet)]->ifcGlobalId = id;
      sheetList[size_t(sheet)]->importLogPath = log;
    }
    if (!why->empty()) return false;
  }
  return true;
}

// Whether the real numbers of a drawing-global record's settings are sound, as the drawing would
// take them (blocks a file left unset filled first).
bool settingsNumbersOk(const uint8_t* bytes) {
  const DrawingSettings& s = drawingSettings();
  return s.numbersOk && s.numbersOk(bytes);
}

// The drawing-global records, when the file has them: each row one whole record.
bool readSettings(sqlite3* db, SettingsRead& out, std::string* why) {
  if (!hasTable(db, "settings")) return true;
  constexpr auto& T = kSettingsTable;
  Stmt st;
  if (!prepare(db, T.select().c_str(), st, why)) return false;
  while (nextRow(db, st, why)) {
    int64_t record;
    const uint8_t* p;
    size_t n;
    if (!intOf(st.s, T.at("record"), 0, int64_t(out.bytes.size()) - 1, record) ||
        !out.bytes[size_t(record)].empty() || !blobOf(st.s, T.at("bytes"), p, n) || n != drawingSettings().size ||
        !settingsNumbersOk(p))
      return *why = "damaged (settings row)", false;
    out.bytes[size_t(record)].assign(p, p + n);
  }
  if (!why->empty()) return false;
  if (!hasTable(db, "gridlines")) return true;
  constexpr auto& G = kGridTable;
  Stmt gs;
  if (!prepare(db, G.select().c_str(), gs, why)) return false;
  while (nextRow(db, gs, why)) {
    int64_t flags, width;
    std::string line, tag, font;
    BGB_ZumWick& w = out.grid;
    auto text = [](const std::string& t) { return t.find('\0') == std::string::npos && t.size() <= 255; };
    if (out.hasGrid || !stringOf(gs.s, G.at("lineLayer"), line) || !stringOf(gs.s, G.at("tagLayer"), tag) ||
        !stringOf(gs.s, G.at("font"), font) || !text(line) || !text(tag) || !text(font) ||
        !intOf(gs.s, G.at("flags"), 0, UINT32_MAX, flags) || !intOf(gs.s, G.at("lineWidth"), INT16_MIN, INT16_MAX, width) ||
        !realOf(gs.s, G.at("tagHeight"), w.tagHeight) || !realOf(gs.s, G.at("tagDiameter"), w.tagDiameter) ||
        !realOf(gs.s, G.at("tagGap"), w.tagGap) || !(w.tagHeight > 0) || !(w.tagDiameter >= 0) ||
        !(w.tagGap >= 0) || !finite({w.tagHeight, w.tagDiameter, w.tagGap}))
      return *why = "damaged (grid-line settings row)", false;
    w.lineLayer = line.c_str();
    w.tagLayer = tag.c_str();
    w.font = font.c_str();
    w.flags = uint32_t(flags);
    w.lineWidth = int16_t(width);
    out.hasGrid = true;
  }
  return why->empty();
}

// ---- reading the figure rows ----
// A large drawing's figure rows are read by several threads, each on a connection of its own
// over a range of row numbers, into boxes that have not joined the drawing yet. The calling
// thread then takes the ranges in order and joins their boxes to the drawing row by row,
// checking what one row cannot tell alone (numbers taken twice, parents, nesting), so that a
// damaged file is refused with the same first fault as when read in one go.
constexpr size_t kRowsPerRange = 8192;
size_t s_rowsPerRange = kRowsPerRange;

// One figure row as read.
struct RowRead {
  NodeBox* node;   // null for the row that failed
  uint32_t id, parent, sheet;
};
// Where a row that failed its own checks failed: at its number, at its parent's number, or
// after both were read (see joinRows).
enum class Failed : uint8_t { None, Id, Parent, Later };

struct Range {
  int64_t lo = 0, hi = 0;       // row numbers, both included
  std::vector<RowRead> rows;    // in row order; the failed row, if any, last
  Failed failed = Failed::None;
  const char* what = nullptr;   // the failed row's fault
  std::string readError;        // the reading stopped on this
  size_t joined = 0;            // rows whose box the drawing owns
  std::atomic<bool> done{false};
  ~Range() {
    for (size_t i = joined; i < rows.size(); ++i)
      if (rows[i].node) dropBox(rows[i].node);
  }
};

// Reads the rows of one range and checks each by itself. `st` is the connection's query of a
// range, made here the first time and used again for the connection's next ranges.
void readRange(sqlite3* db, Stmt& st, Range& r, size_t sheets, int64_t nextId, bool rebuild,
               const std::atomic<bool>& stop) {
  constexpr int64_t I32_MIN = INT32_MIN, I32_MAX = INT32_MAX, U32_MAX = UINT32_MAX;
  constexpr auto& T = kFigureTable;
  hs::fig::detail::LastShared shared;
  hs::fig::PartCode lastCode;
  if (st.s) {
    sqlite3_reset(st.s);
  } else {
    std::string q = "SELECT " + T.names() + " FROM " + std::string(T.name) + " WHERE ord >= ?1 AND ord <= ?2 ORDER BY ord";
    if (!prepare(db, q.c_str(), st, &r.readError)) return;
  }
  sqlite3_bind_int64(st.s, 1, r.lo);
  sqlite3_bind_int64(st.s, 2, r.hi);
  r.rows.reserve(size_t(std::min<uint64_t>(uint64_t(r.hi) - uint64_t(r.lo) + 1, 4 * kRowsPerRange)));
  while (!stop.load(std::memory_order_relaxed) && nextRow(db, st, &r.readError)) {
    int64_t id, parent, sheet, flags, kind, layer, color, lineType, lineWidth;
    auto fail = [&](Failed f, const char* what) {
      r.rows.push_back({nullptr, uint32_t(id), uint32_t(parent), 0});
      r.failed = f;
      r.what = what;
    };
    id = parent = 0;
    if (!intOf(st.s, T.at("id"), 1, 0x7FFFFFF, id)) return fail(Failed::Id, "id");
    if (!intOf(st.s, T.at("parent"), 0, 0x7FFFFFF, parent)) return fail(Failed::Parent, "parent");
    if (!intOf(st.s, T.at("sheet"), 0, int64_t(sheets) - 1, sheet)) return fail(Failed::Later, "sheet");
    if (!intOf(st.s, T.at("flags"), 0, U32_MAX, flags) || !intOf(st.s, T.at("kind"), 0, U32_MAX, kind))
      return fail(Failed::Later, "kind");
    NodeBox* node = newBox(makesLeaf(uint32_t(kind), parent != 0));
    r.rows.push_back({node, uint32_t(id), uint32_t(parent), uint32_t(sheet)});
    auto bad = [&](const char* what) {
      dropBox(node);
      r.rows.back().node = nullptr;
      r.failed = Failed::Later;
      r.what = what;
    };
    FigData& f = node->fig;
    const uint8_t* p;
    size_t n;
    if (!blobOf(st.s, T.at("code"), p, n)) return bad("text");
    // Rows one after another mostly share their part code: the one before answers without a look-up.
    const std::string& before = lastCode.str();
    if (n == before.size() && (!n || std::memcmp(p, before.data(), n) == 0)) {
      f.code = lastCode;
    } else {
      f.code.assign(std::string_view(reinterpret_cast<const char*>(p), n));
      lastCode = f.code;
    }
    if (!stringOf(st.s, T.at("text"), f.text)) return bad("text");
    if (!intOf(st.s, T.at("layer"), I32_MIN, I32_MAX, layer) || !intOf(st.s, T.at("color"), 0, U32_MAX, color) ||
        !intOf(st.s, T.at("lineType"), I32_MIN, I32_MAX, lineType) ||
        !intOf(st.s, T.at("lineWidth"), I32_MIN, I32_MAX, lineWidth))
      return bad("attribute");
    if (!blobOf(st.s, T.at("points"), p, n) || !decodePoints(p, n, f.points)) return bad("points");
    if (!pointsOk(f.points)) return bad("coordinates out of range");
    if (!blobOf(st.s, T.at("ports"), p, n) || !decodePorts(p, n, f.ports)) return bad("ports");
    for (const FigPort& port : f.ports)
      if (!pointOk(port.pos) || !finite({port.dir.x, port.dir.y, port.dir.z}) ||
          !finite({port.size[0], port.size[1], port.size[2], port.size[3]}))
        return bad("port out of range");
    if (!blobOf(st.s, T.at("attrs"), p, n) || !decodeBlocks(p, n, f.attrs, &shared)) return bad("attribute groups");
    if (!blobOf(st.s, T.at("alts"), p, n) || !decodeBlocks(p, n, f.altAttrs)) return bad("alternate attributes");
    if (id >= nextId) return bad("id beyond the next number");
    f.layer = int32_t(layer);
    f.color = uint32_t(color);
    f.lineType = int32_t(lineType);
    f.lineWidth = int32_t(lineWidth);
    node->flags = uint32_t(flags);
    node->kind = uint32_t(kind);
    node->rebuildPending = rebuild;
  }
}

// Places the opened top-level figures in the spatial index on a thread of its own, range by
// range in the order they were joined, while the next ranges are joined. Only this thread
// writes the index until `drain` has returned.
class Indexer {
 public:
  explicit Indexer(Grid& grid) : m_grid(grid), m_thread([this] { run(); }) {}
  ~Indexer() { finish(); }
  void submit(std::vector<NodeBox*> batch) {
    {
      std::lock_guard<std::mutex> l(m_mutex);
      m_queue.push_back(std::move(batch));
    }
    m_wake.notify_one();
  }
  // Waits until every figure submitted is placed.
  void drain() {
    std::unique_lock<std::mutex> l(m_mutex);
    m_idle.wait(l, [&] { return m_queue.empty() && !m_busy; });
  }
  // Places what is left and ends the thread.
  void finish() {
    {
      std::lock_guard<std::mutex> l(m_mutex);
      m_done = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable()) m_thread.join();
  }

 private:
  void run() {
    std::unique_lock<std::mutex> l(m_mutex);
    for (;;) {
      m_wake.wait(l, [&] { return m_done || !m_queue.empty(); });
      if (m_queue.empty()) return;   // done, and nothing left
      std::vector<NodeBox*> batch = std::move(m_queue.front());
      m_queue.pop_front();
      m_busy = true;
      l.unlock();
      m_grid.placeAll(batch.data(), batch.size());
      l.lock();
      m_busy = false;
      if (m_queue.empty()) m_idle.notify_all();
    }
  }
  Grid& m_grid;
  std::mutex m_mutex;
  std::condition_variable m_wake, m_idle;
  std::deque<std::vector<NodeBox*>> m_queue;
  bool m_busy = false, m_done = false;
  std::thread m_thread;
};

// A part member's path child opened with the member's first two points as its own shows them
// from the member instead, as it did when the member was laid (one copy of the points).
void followOwnerIfSame(NodeBox* n, const NodeBox* owner) {
  const uint32_t k = owner->kind & 0xFFFF;
  if ((n->kind & 0xFFFF) != FIG_KIND_PATH || owner->fig.code.empty() ||
      (k != FIG_KIND_MEMBER_480 && k != FIG_KIND_MEMBER && k != FIG_KIND_MEMBER_600))
    return;
  const std::vector<tagRPT3>& p = n->fig.points;
  const std::vector<tagRPT3>& a = owner->fig.points;
  if (p.size() != 2 || a.size() < 2 || std::memcmp(p.data(), a.data(), 2 * sizeof(tagRPT3)) != 0) return;
  std::vector<tagRPT3>().swap(n->fig.points);
  n->followsOwner = true;
}

// Joins the rows of a range to the drawing, in order; false (with `why`) at the first row
// that is at fault. `row` counts the rows of the file so far.
// `tops` and `late` are lists the caller keeps for the joining of all ranges: room for the
// range's top-level figures, and the figures that gained a member after they were indexed.
// With an indexer the range's top-level figures are handed to it; without, they are placed here.
bool joinRows(Drawing* d, const std::vector<BGB_CSheet*>& sheetList, Range& r, size_t& row,
              std::vector<NodeBox*>& tops, std::vector<NodeBox*>& late, Indexer* indexer, std::string* why) {
  const uint64_t rangeSeq = d->nextSeq;   // the figures of earlier ranges came before it
  for (; r.joined < r.rows.size(); ++r.joined, ++row) {
    RowRead& x = r.rows[r.joined];
    auto bad = [&](const char* what) {
      *why = "damaged (figure row " + std::to_string(row) + ": " + what + ")";
      return false;
    };
    if (r.failed == Failed::Id && !x.node) return bad(r.what);
    if (d->byId.get(x.id)) return bad("id");
    if (r.failed == Failed::Parent && !x.node) return bad(r.what);
    NodeBox* par = x.parent ? d->byId.get(x.parent) : nullptr;
    if (x.parent && !par) return bad("parent");
    if (par && par->depth >= kMaxFigureDepth) return bad("figures nested too deep");
    if (!x.node) return bad(r.what);
    // A member of a figure of an earlier range: that figure may be being placed in the index
    // (which reads its members), so the index is let finish before the member joins it.
    NodeBox* f = par ? founder(par) : nullptr;
    if (f && indexer && f->seq < rangeSeq) indexer->drain();
    attachNode(d, x.node, sheetList[x.sheet], par, x.id);
    if (holdsPlaceGroup(x.node)) d->groupHolders.push_back(x.id);
    if (!par) {
      // Its extent as it stands (the index works it out again once members join it): here, and
      // not by the readers, which set the pace of an open.
      Extent e;
      extentOf(x.node, e);
      x.node->setExt(e);
      tops.push_back(x.node);
      continue;
    }
    followOwnerIfSame(x.node, par);
    // A member of a figure indexed with an earlier range: the figure is indexed again at the end.
    if (f->indexed) {
      d->grid.remove(f);
      late.push_back(f);
    }
  }
  if (!r.readError.empty()) return *why = r.readError, false;
  // The range's top-level figures are indexed while the next ranges are read.
  if (indexer) {
    indexer->submit(std::move(tops));
    tops = {};
    tops.reserve(s_rowsPerRange);
  } else {
    d->grid.placeAll(tops.data(), tops.size());
  }
  tops.clear();
  return true;
}

bool readFigures(sqlite3* db, const std::string& path, Drawing* d, const std::vector<BGB_CSheet*>& sheetList,
                 int64_t nextId, uint64_t fileBytes, StepBudget& budget, std::string* why) {
  // The first and last row numbers (each looked up at an end of the table: asked for
  // together, as two sums of one query, they would take a walk over it); room for the figures at once: a damaged file cannot make
  // it more than its size could hold (a row takes 24 bytes at least).
  int64_t first = 0, last = -1;
  {
    Stmt span;
    if (!prepare(db, "SELECT (SELECT min(ord) FROM figures), (SELECT max(ord) FROM figures)", span, why)) return false;
    if (nextRow(db, span, why) && sqlite3_column_type(span.s, 0) != SQLITE_NULL) {
      // Row numbers are whole numbers; a file whose numbers are anything else cannot be read in order.
      if (sqlite3_column_type(span.s, 0) != SQLITE_INTEGER || sqlite3_column_type(span.s, 1) != SQLITE_INTEGER)
        return *why = "damaged (figure row numbers)", false;
      first = sqlite3_column_int64(span.s, 0);
      last = sqlite3_column_int64(span.s, 1);
    }
    if (!why->empty()) return false;
  }
  if (last < first) return true;
  // The count of row numbers from the first to the last, which the whole 64-bit range exceeds.
  const uint64_t span = uint64_t(last) - uint64_t(first) + 1;
  if (span == 0) return *why = "damaged (figure row numbers)", false;
  // Room for the figures is made while the readers read the first ranges (they do not touch
  // the drawing).
  const size_t room = size_t(std::min<uint64_t>(span, fileBytes / 24));
  const bool rebuild = rebuildsAfterOpen();
  std::atomic<bool> stop{false};

  // Ranges of about s_rowsPerRange row numbers, at most a few hundred of them, and no more than
  // the rows the file can hold would fill (numbers far apart leave most of a range empty); one
  // range with an SQLite built for one thread only.
  const uint64_t rowsHeld = std::max<uint64_t>(fileBytes / 24, 1);
  const uint64_t parts = std::min<uint64_t>(256, rowsHeld / s_rowsPerRange + (rowsHeld % s_rowsPerRange != 0));
  const uint64_t width =
      sqlite3_threadsafe() ? std::max<uint64_t>(s_rowsPerRange, span / parts + (span % parts != 0)) : span;
  const size_t count = size_t(span / width + (span % width != 0));
  std::vector<Range> ranges(count);
  // Each bound lies between the first and the last number: reckoned in unsigned arithmetic,
  // whose wrap-around gives it exactly, however far apart the two ends lie.
  for (size_t i = 0; i < count; ++i) {
    const uint64_t lo = uint64_t(first) + i * width;
    ranges[i].lo = int64_t(lo);
    ranges[i].hi = i + 1 == count ? last : int64_t(lo + width - 1);
  }
  size_t row = 0;
  std::vector<NodeBox*> tops, late;
  auto indexLate = [&] {
    std::sort(late.begin(), late.end());
    late.erase(std::unique(late.begin(), late.end()), late.end());
    d->grid.placeAll(late.data(), late.size());
  };
  if (count == 1) {
    reserveNodes(d, room);
    Stmt st;
    readRange(db, st, ranges[0], sheetList.size(), nextId, rebuild, stop);
    if (!joinRows(d, sheetList, ranges[0], row, tops, late, nullptr, why)) return false;
    indexLate();
    return true;
  }
  std::atomic<size_t> next{0};
  const unsigned workers = std::min<unsigned>(unsigned(count), std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  std::vector<std::jthread> threads;
  for (unsigned w = 0; w < workers; ++w)
    threads.emplace_back([&] {
      Db own;
      bool opened = sqlite3_open_v2(path.c_str(), &own.h, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK;
      if (opened) budget.watch(own.h);
      Stmt st;   // goes before the connection
      for (size_t i; !stop.load(std::memory_order_relaxed) && (i = next.fetch_add(1)) < count;) {
        Range& r = ranges[i];
        if (!opened) r.readError = "cannot be read";
        else readRange(own.h, st, r, sheetList.size(), nextId, rebuild, stop);
        r.done.store(true, std::memory_order_release);
        r.done.notify_all();
      }
    });
  reserveNodes(d, room);
  bool ok = true;
  Indexer indexer(d->grid);
  for (Range& r : ranges) {
    r.done.wait(false, std::memory_order_acquire);
    if (!joinRows(d, sheetList, r, row, tops, late, &indexer, why)) {
      ok = false;
      break;
    }
  }
  indexer.finish();
  stop = true;
  threads.clear();   // joins them before the ranges go
  if (ok) indexLate();
  return ok;
}

// SQLite's check of the file's structure, on a connection of its own.
bool checkIntegrity(const std::string& path, StepBudget& budget, std::string* why) {
  Db db;
  if (sqlite3_open_v2(path.c_str(), &db.h, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
    return *why = db.h ? sqlite3_errmsg(db.h) : "cannot be read", false;
  budget.watch(db.h);
  Stmt st;
  if (!prepare(db.h, "PRAGMA quick_check", st, why)) return false;
  if (!nextRow(db.h, st, why)) return *why = why->empty() ? "damaged" : *why, false;
  const unsigned char* r = sqlite3_column_text(st.s, 0);
  if (!r || std::strcmp(reinterpret_cast<const char*>(r), "ok") != 0)
    return *why = std::string("damaged (") + (r ? reinterpret_cast<const char*>(r) : "?") + ")", false;
  return true;
}

std::unique_ptr<Drawing> readAll(sqlite3* db, const std::string& path, int16_t zid, uint64_t fileBytes,
                                  StepBudget& budget, SettingsRead& settings, std::string* why) {
  constexpr int64_t I32_MIN = INT32_MIN, I32_MAX = INT32_MAX, U32_MAX = UINT32_MAX;
  if (!onlyPlainTables(db, why)) return nullptr;
  {
    constexpr auto& T = kFormatTable;
    Stmt st;
    if (sqlite3_prepare_v2(db, T.select().c_str(), -1, &st.s, nullptr) != SQLITE_OK)
      return *why = "not a drawing file (no format table)", nullptr;
    if (!nextRow(db, st, why)) return *why = why->empty() ? "not a drawing file (empty format table)" : *why, nullptr;
    const unsigned char* name = sqlite3_column_text(st.s, T.at("name"));
    if (!name || std::strcmp(reinterpret_cast<const char*>(name), kFormatName) != 0)
      return *why = "not a drawing file", nullptr;
    if (sqlite3_column_type(st.s, T.at("version")) != SQLITE_INTEGER ||
        sqlite3_column_int(st.s, T.at("version")) != kFormatVersion)
      return *why = "unsupported drawing file version", nullptr;
  }
  auto d = makeDrawing(zid, false);
  int64_t nextId = 1;
  {
    constexpr auto& T = kDrawingTable;
    Stmt st;
    if (!prepare(db, T.select().c_str(), st, why)) return nullptr;
    if (!nextRow(db, st, why)) return *why = why->empty() ? "damaged (no drawing row)" : *why, nullptr;
    int64_t cur = 0;
    if (!realOf(st.s, T.at("scale1"), d->scale1) || !realOf(st.s, T.at("scale2"), d->scale2) ||
        !realOf(st.s, T.at("scaleDen"), d->scaleDen) || !intOf(st.s, T.at("nextId"), 1, 0x8000000, nextId) ||
        !intOf(st.s, T.at("curLayer"), I32_MIN, I32_MAX, cur) ||
        !finite({d->scale1, d->scale2, d->scaleDen}))
      return *why = "damaged (drawing row)", nullptr;
    d->curLayer = int32_t(cur);
  }
  std::vector<BGB_CSheet*> sheetList;
  {
    constexpr auto& T = kSheetTable;
    Stmt st;
    if (!prepare(db, T.select().c_str(), st, why)) return nullptr;
    while (nextRow(db, st, why)) {
      int64_t ord, no, a, b;
      std::string name;
      const uint8_t* grp;
      size_t grpLen;
      BGB_CSheet probe;
      if (!intOf(st.s, T.at("ord"), int64_t(sheetList.size()), int64_t(sheetList.size()), ord) ||
          !intOf(st.s, T.at("sheetNo"), INT16_MIN, INT16_MAX, no) || !stringOf(st.s, T.at("name"), name) ||
          !intOf(st.s, T.at("flagA"), 0, 1, a) || !intOf(st.s, T.at("flagB"), 0, 1, b) ||
          !realOf(st.s, T.at("own1"), probe.own1) || !realOf(st.s, T.at("own2"), probe.own2) ||
          !realOf(st.s, T.at("floorLevel"), probe.floorLevel) || !blobOf(st.s, T.at("grp"), grp, grpLen) ||
          grpLen != 16 ||
          !finite({probe.own1, probe.own2}) || !coordinateOk(probe.floorLevel))
        return *why = "damaged (sheet row " + std::to_string(sheetList.size()) + ")", nullptr;
      BGB_CSheet* s = addSheetTo(d.get(), name);
      s->sheetNo = int16_t(no);
      s->flagA = a != 0;
      s->flagB = b != 0;
      s->own1 = probe.own1;
      s->own2 = probe.own2;
      s->floorLevel = probe.floorLevel;
      Reader r{grp, grpLen};
      for (uint32_t& w : s->grpId.w) w = r.u32();
      sheetList.push_back(s);
    }
    if (!why->empty()) return nullptr;
    if (sheetList.empty()) return *why = "damaged (no sheet)", nullptr;
  }
  {
    constexpr auto& T = kLayerTable;
    Stmt st;
    if (!prepare(db, T.select().c_str(), st, why)) return nullptr;
    while (nextRow(db, st, why)) {
      Layer l;
      int64_t num, app, state, color;
      if (!intOf(st.s, T.at("number"), I32_MIN, I32_MAX, num) || !stringOf(st.s, T.at("name"), l.name) ||
          !intOf(st.s, T.at("appNo"), I32_MIN, I32_MAX, app) || !intOf(st.s, T.at("state"), I32_MIN, I32_MAX, state) ||
          !intOf(st.s, T.at("color"), 0, U32_MAX, color))
        return *why = "damaged (layer row)", nullptr;
      l.number = int32_t(num);
      l.appNo = int32_t(app);
      l.state = int32_t(state);
      l.color = uint32_t(color);
      if (d->layerTable.size() == 1 && d->layerTable[0].name == "0" && d->layerTable[0].number == 0 &&
          d->layerTable[0].state == 3 && !d->layerTable[0].appNo && !d->layerTable[0].color && l.number == 0)
        d->layerTable.clear();   // the file's own layer 0 replaces the default one
      d->layerTable.push_back(l);
    }
    if (!why->empty()) return nullptr;
  }
  if (!readFigures(db, path, d.get(), sheetList, nextId, fileBytes, budget, why)) return nullptr;
  d->nextId = uint32_t(nextId);
  if (!readViewAndLinks(db, d.get(), sheetList, why)) return nullptr;
  if (!readSettings(db, settings, why)) return nullptr;
  return d;
}

// The file a save writes: a symbolic link is followed (also one that points to no file yet),
// so that the save replaces the drawing it points to and keeps the link.
std::string saveTarget(const std::string& path, std::string* why) {
  namespace fs = std::filesystem;
  fs::path p(path);
  std::error_code ec;
  for (int hops = 0; fs::is_symlink(fs::symlink_status(p, ec)); ++hops) {
    if (hops == 40) {
      *why = "too many levels of symbolic links";
      return "";
    }
    fs::path to = fs::read_symlink(p, ec);
    if (ec) {
      *why = ec.message();
      return "";
    }
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  return p.string();
}

// Removes the temporary files of `target` that an interrupted save left: "<file>.saving-"
// and six letters or digits. One that another save holds locked is still being written.
void removeStaleTemps(const std::string& target) {
  namespace fs = std::filesystem;
  fs::path t(target);
  const std::string prefix = t.filename().string() + kTempMark;
  std::error_code ec;
  fs::path folder = t.has_parent_path() ? t.parent_path() : fs::path(".");
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    bool tail = true;
    for (size_t i = prefix.size(); i < name.size(); ++i)
      tail = tail && std::isalnum(static_cast<unsigned char>(name[i]));
    std::error_code sec;
    if (!tail || !fs::is_regular_file(fs::symlink_status(it->path(), sec))) continue;
    int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(it->path().c_str());
    ::close(fd);
  }
}

}  // namespace

void registerDrawingSettings(const DrawingSettings& settings) { drawingSettings() = settings; }

void setOpenRangeRows(size_t rows) { s_rowsPerRange = rows ? rows : kRowsPerRange; }

void setSaveFaultAfter(int rows, bool abandon) {
  s_saveFault = rows;
  s_saveFaultAbandons = abandon;
}

bool saveDrawing(const std::string& path, std::string* error) {
  std::string why;
  auto fail = [&](const std::string& w) {
    if (error) *error = path + ": cannot save the drawing: " + w;
    return false;
  };
  if (path.empty()) return fail("no file name");
  Drawing* d = static_cast<Drawing*>(currentDrawing());
  const std::string target = saveTarget(path, &why);
  if (target.empty()) return fail(why);
  removeStaleTemps(target);
  std::string tmpl = target + kTempMark + "XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  // Held locked while it is written, so that another save does not take it for a stale one.
  ::flock(fd, LOCK_EX);
  // The new file takes the old file's permissions, or the usual ones for a new file.
  struct stat old;
  mode_t mode;
  if (::stat(target.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd, mode);
  std::string tmp(name.data());
  bool ok;
  {
    // While SQLite writes, what it has written so far is sent on its way to the disk, so that
    // the sync at the end finds little left to write.
    Flusher flusher(fd);
    Db db;
    ok = sqlite3_open_v2(tmp.c_str(), &db.h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK;
    if (!ok) why = db.h ? sqlite3_errmsg(db.h) : "cannot open the temporary file";
    else ok = writeAll(db.h, d, &why);
    if (db.h && sqlite3_close(db.h) != SQLITE_OK && ok) ok = false, why = "cannot close the file";
    db.h = nullptr;
  }
  if (ok && !syncFile(tmp)) ok = false, why = "cannot write the file to disk";
  if (ok && std::rename(tmp.c_str(), target.c_str()) != 0) ok = false, why = std::strerror(errno);
  if (!ok) ::unlink(tmp.c_str());
  ::close(fd);
  if (!ok) return fail(why);
  syncFile(folderOf(target));
  return true;
}

bool openDrawing(const std::string& path, std::string* error) {
  std::string why;
  auto fail = [&]() {
    if (error) *error = path + ": cannot open the drawing: " + why;
    return false;
  };
  if (!checkHeader(path, &why)) return fail();
  Db db;
  if (sqlite3_open_v2(path.c_str(), &db.h, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    why = db.h ? sqlite3_errmsg(db.h) : "cannot be read";
    return fail();
  }
  int16_t zid = currentDrawing()->zid;
  std::error_code ec;
  const uint64_t bytes = std::filesystem::file_size(path, ec);
  std::unique_ptr<Drawing> d;
  SettingsRead settings;
  {
    // The integrity check runs beside the reading, which builds the drawing aside and checks
    // every row itself: a file that fails the check is refused whatever the reading found.
    std::string checkWhy;
    bool sound = false;
    StepBudget budget(ec ? 0 : bytes);
    budget.watch(db.h);
    std::jthread check([&] { sound = checkIntegrity(path, budget, &checkWhy); });
    d = readAll(db.h, path, zid, ec ? 0 : bytes, budget, settings, &why);
    check.join();
    if (budget.spent()) {
      why = "damaged (a query of the file does not end)";
      return fail();
    }
    if (!sound) {
      why = checkWhy;
      return fail();
    }
  }
  if (!d) return fail();
  Drawing* opened = d.get();
  // The opened drawing starts from the settings of a new drawing; the file's records replace
  // them before anyone is told of the new drawing.
  installCurrent(std::move(d), [&] {
    std::array<void*, 2> records = settingsRecords(opened);
    for (size_t i = 0; i < records.size(); ++i)
      if (records[i] && !settings.bytes[i].empty()) {
        std::memcpy(records[i], settings.bytes[i].data(), drawingSettings().size);
        // A drawing saved before some blocks of the settings were kept.
        drawingSettings().fillUnset(records[i]);
      }
    if (settings.hasGrid) BGB_ZumWick::Set(opened, settings.grid);
  });
  return true;
}

}  // namespace hs::fig
