// The part file of a parts library (see zco_comp.h).
#include "zco_comp.h"
#include "bco_compbase.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "bco_compbase.h"
#include "bfg_nodeseq.h"
#include "cellkit_rows.h"
#include "dao/jet.h"
#include "win32/win32_internal.h"

using hs::dao::columnOf;

namespace {

// Codes compared as the part file's lookups compare them: ASCII letters without regard to case.
bool sameCode(const std::string& a, const char* b) {
  const size_t n = std::strlen(b);
  if (a.size() != n) return false;
  // The casts matter: bytes above 127 may be negative as plain char, and tolower is undefined for
  // such values.
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

// Holds the open database and one part waiting to be stored. BFG_CNodeSeq::StoreEnd fills the
// waiting part and AddBase writes it to the file.
struct BCO_CComp::Impl {
  hs::dao::Database db;
  // What the last node sequence collected, stored by AddBase.
  bool collected = false;
  std::vector<BFG_SeqPort> ports;
  std::vector<BFG_SeqFigure> figures;
  std::vector<BFG_SeqPiece> pieces;
  int32_t stockKind = 0;
};

BCO_CComp::BCO_CComp() : m_impl(new Impl) {}
BCO_CComp::~BCO_CComp() {
  CloseFile();
  delete m_impl;
}

// The file open before is closed first, even if the new path is then refused. Returns 1 only for a
// database that has the part table 部品.
int BCO_CComp::OpenFile(const char* path) {
  CloseFile();
  if (!path || !*path) return 0;
  if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return 0;
  }
  try {
    m_impl->db.open(path, false);
    if (m_impl->db.hasTable("部品")) return 1;
  } catch (const hs::dao::Error& e) {
    hs::logEvent({"diag", e.code(), std::string("part file: ") + e.what(), "", ""});
  }
  CloseFile();
  return 0;
}

void BCO_CComp::CloseFile() {
  if (m_impl->db.isOpen()) m_impl->db.close();
}

bool BCO_CComp::IsOpen() const { return m_impl->db.isOpen(); }

int BCO_CComp::GetBase(const char* code) {
  if (!IsOpen() || !code || !*code) return 0;
  try {
    return hs::cellkit::countRows(m_impl->db, "部品", "部品コード", code) > 0 ? 1 : 0;
  } catch (const hs::dao::Error&) {
    return 0;
  }
}

// Fills `out` from the row of the code. An unknown code leaves `out` untouched; for a known one it
// is zeroed first, so columns the file lacks read as 0 or empty text.
int BCO_CComp::GetBase(const char* code, BCO_CompBase* out) {
  if (!out || !GetBase(code)) return 0;
  std::memset(out, 0, sizeof *out);
  try {
    hs::dao::Recordset r(m_impl->db);
    r.open(dbOpenSnapshot, "[部品]", 0);
    if (!r.isEOF()) r.moveFirst();
    for (; !r.isEOF(); r.moveNext()) {
      if (!sameCode(r.getField("部品コード").asText(), code)) continue;
      // The code is returned as the caller spelled it, which can differ in letter case from the
      // stored one.
      std::snprintf(out->code, sizeof out->code, "%s", code);
      if (r.fieldIndex("名称") >= 0) std::snprintf(out->name, sizeof out->name, "%s", r.getField("名称").asText().c_str());
      const int64_t m = r.fieldIndex("登録方法") >= 0 ? r.getField("登録方法").asLong() : 1;
      // The method has to fit one byte: 300 or a negative value becomes 1, the same as for a file
      // without the column.
      out->method = m >= 0 && m <= 255 ? uint8_t(m) : 1;
      const char* sizes[3] = {"倍率大", "倍率中", "倍率小"};
      for (int i = 0; i < 3; ++i)
        if (r.fieldIndex(sizes[i]) >= 0) out->sizes[i] = r.getField(sizes[i]).asDouble();
      if (r.fieldIndex("H") >= 0) out->height = r.getField("H").asDouble();
      // The registration date and scale, for a part file that keeps them.
      if (r.fieldIndex("登録日付") >= 0) {
        const std::string d = r.getField("登録日付").asText();
        // regDate is copied without a terminator, so only a text of exactly its size is taken; any
        // other leaves it zeroed.
        if (d.size() == sizeof out->regDate) std::memcpy(out->regDate, d.data(), sizeof out->regDate);
      }
      if (r.fieldIndex("縮尺分子") >= 0) out->zumWord1 = int32_t(r.getField("縮尺分子").asLong());
      if (r.fieldIndex("縮尺分母") >= 0) out->zumWord2 = int32_t(r.getField("縮尺分母").asLong());
      return 1;
    }
  } catch (const hs::dao::Error&) {
  }
  return 0;
}

// The result tells whether a row of 部品 was deleted; the rows removed from the other tables do not
// count.
int BCO_CComp::DelBase(const char* code) {
  if (!IsOpen() || !code || !*code) return 0;
  try {
    const int n = hs::cellkit::deleteRows(m_impl->db, "部品", "部品コード", code);
    hs::cellkit::deleteRows(m_impl->db, "接続口", "部品コード", code);
    // CreateFile does not make the 部材 table, AddBase adds it with the first part that has pieces,
    // so it may be absent.
    if (m_impl->db.hasTable("部材")) hs::cellkit::deleteRows(m_impl->db, "部材", "部品コード", code);
    // A unit's body (zco_unitbody.h) goes with its definition.
    hs::cellkit::deleteRows(m_impl->db, "実体", "部品コード", code);
    return n > 0 ? 1 : 0;
  } catch (const hs::dao::Error& e) {
    hs::logEvent({"diag", e.code(), std::string("part file: ") + e.what(), "", ""});
    return 0;
  }
}

// Makes a new part file with its empty tables and the capacity. An existing file is never
// overwritten: the call returns 0.
int BCO_CComp::CreateFile(const char* path, int32_t capacity, int) {
  if (!path || !*path || GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES) return 0;
  try {
    hs::dao::Database db;
    db.create(path);
    std::vector<hs::dao::FieldDef> part{columnOf("部品コード", dbText)};
    for (const char* n : {"X1", "Y1", "X2", "Y2", "H"}) part.push_back(columnOf(n, dbDouble));
    part.push_back(columnOf("名称", dbText));
    part.push_back(columnOf("登録方法", dbLong));
    for (const char* n : {"倍率大", "倍率中", "倍率小"}) part.push_back(columnOf(n, dbDouble));
    part.push_back(columnOf("エリア半径", dbLong));
    part.push_back(columnOf("ストック分類", dbLong));
    part.push_back(columnOf("拘束", dbText));
    db.createTable("部品", part);
    std::vector<hs::dao::FieldDef> port{columnOf("部品コード", dbText), columnOf("番号", dbLong)};
    for (const char* n : {"X", "Y", "Z", "DX", "DY", "DZ"}) port.push_back(columnOf(n, dbDouble));
    port.push_back(columnOf("種別", dbLong));
    port.push_back(columnOf("系統", dbText));
    port.push_back(columnOf("S1", dbDouble));
    port.push_back(columnOf("S2", dbDouble));
    db.createTable("接続口", port);
    db.createTable("図形", {columnOf("部品コード", dbText), columnOf("番号", dbLong), columnOf("種別", dbLong),
                          columnOf("外形", dbLong), columnOf("点", dbMemo), columnOf("画層", dbText),
                          columnOf("色", dbLong), columnOf("文字", dbMemo)});
    // A table of one row, which GetCapacity reads back.
    db.createTable("容量", {columnOf("件数", dbLong)});
    hs::dao::Recordset r(db);
    r.open(dbOpenDynaset, "[容量]", 0);
    r.addNew();
    r.setField("件数", hs::dao::Value(int64_t(capacity)));
    r.update();
    r.close();
    db.close();
    return 1;
  } catch (const hs::dao::Error& e) {
    hs::logEvent({"diag", e.code(), std::string("part file: ") + e.what(), "", ""});
    // A half-made file is removed; if it stayed, the existence check above would refuse the next
    // try.
    DeleteFileA(path);
    return 0;
  }
}

// -1 stands for no answer: no open file, no 容量 table, no row in it, or a database error. A result
// of 0 is therefore a stored capacity.
int BCO_CComp::GetCapacity() const {
  if (!IsOpen()) return -1;
  try {
    if (!m_impl->db.hasTable("容量")) return -1;
    hs::dao::Recordset r(m_impl->db);
    r.open(dbOpenSnapshot, "[容量]", 0);
    if (r.isEOF()) return -1;
    r.moveFirst();
    return int(r.getField("件数").asLong());
  } catch (const hs::dao::Error&) {
    return -1;
  }
}

int BCO_CComp::GetUsedCount() const {
  if (!IsOpen()) return -1;
  try {
    hs::dao::Recordset r(m_impl->db);
    r.open(dbOpenSnapshot, "[部品]", 0);
    return int(r.recordCount());
  } catch (const hs::dao::Error&) {
    return -1;
  }
}

// After a database error the codes read so far are returned, so a short list does not prove that
// the file holds no more.
std::vector<std::string> BCO_CComp::GetCodes() const {
  std::vector<std::string> out;
  if (!IsOpen()) return out;
  try {
    hs::dao::Recordset r(m_impl->db);
    r.open(dbOpenSnapshot, "[部品]", 0);
    if (!r.isEOF()) r.moveFirst();
    for (; !r.isEOF(); r.moveNext()) out.push_back(r.getField("部品コード").asText());
  } catch (const hs::dao::Error&) {
  }
  return out;
}

// ---- parts stored from a drawing ----------------------------------------------------------------

namespace {

// Six significant digits: 1234.5678 becomes 1234.57.
std::string numText(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.6g", v);
  return b;
}

// For columns that not every part file has; a missing one is passed over instead of failing the
// whole store.
void setIf(hs::dao::Recordset& r, const char* column, const hs::dao::Value& v) {
  if (r.fieldIndex(column) >= 0) r.setField(column, v);
}

}  // namespace

// Returns the object itself as the yes and null as the no. `n` receives the number of figure rows
// of the part, and 0 when the part or the 図形 table is missing.
const BCO_CComp* BCO_CComp::ExistCheck(const char* code, int* n) const {
  if (n) *n = 0;
  if (!IsOpen() || !code || !*code) return nullptr;
  try {
    if (hs::cellkit::countRows(m_impl->db, "部品", "部品コード", code) == 0) return nullptr;
    if (n && m_impl->db.hasTable("図形")) *n = hs::cellkit::countRows(m_impl->db, "図形", "部品コード", code);
    return this;
  } catch (const hs::dao::Error&) {
    return nullptr;
  }
}

// The number of figure rows over all parts in the file, or 0 when it cannot be read.
int32_t BCO_CComp::SeqPos() const {
  if (!IsOpen()) return 0;
  try {
    if (!m_impl->db.hasTable("図形")) return 0;
    hs::dao::Recordset r(m_impl->db);
    r.open(dbOpenSnapshot, "[図形]", 0);
    return int32_t(r.recordCount());
  } catch (const hs::dao::Error&) {
    return 0;
  }
}

// Writes the part collected by the last StoreEnd under the code in `base`. That collection must
// have at least one port or figure; member pieces alone are not enough.
int BCO_CComp::AddBase(const BCO_CompBase& base) {
  // The code and name are fixed arrays that may be filled to the last byte, so their length is
  // bounded by the array and not by a terminator.
  const std::string code(base.code, strnlen(base.code, sizeof base.code));
  if (!IsOpen() || code.empty() || !m_impl->collected) return 0;
  if (m_impl->ports.empty() && m_impl->figures.empty()) return 0;
  // The box starts inside out, so the first point sets both corners. If there was no point at all,
  // low stays above high and the check below returns 0.
  double lo[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, hi[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  auto grow = [&](const tagRPT3& p) {
    lo[0] = std::min(lo[0], p.x), lo[1] = std::min(lo[1], p.y), lo[2] = std::min(lo[2], p.z);
    hi[0] = std::max(hi[0], p.x), hi[1] = std::max(hi[1], p.y), hi[2] = std::max(hi[2], p.z);
  };
  for (const BFG_SeqFigure& f : m_impl->figures)
    for (const tagRPT3& p : f.points) grow(p);
  for (const BFG_SeqPort& p : m_impl->ports) grow(p.pos);
  if (!(lo[0] <= hi[0])) return 0;
  try {
    hs::dao::Database& db = m_impl->db;
    // Old rows of the same code go first, so storing a part again replaces it instead of leaving
    // two sets of rows.
    for (const char* table : {"部品", "接続口", "図形", "部材"})
      if (db.hasTable(table)) hs::cellkit::deleteRows(db, table, "部品コード", code.c_str());
    hs::dao::Recordset r(db);
    r.open(dbOpenDynaset, "[部品]", 0);
    r.addNew();
    r.setField("部品コード", hs::dao::Value(code));
    r.setField("X1", hs::dao::Value(lo[0]));
    r.setField("Y1", hs::dao::Value(lo[1]));
    r.setField("X2", hs::dao::Value(hi[0]));
    r.setField("Y2", hs::dao::Value(hi[1]));
    // The height is the extent in z: points from z 20 to z 70 give 50. The plan corners are stored
    // as they are, the lowest and highest x and y.
    r.setField("H", hs::dao::Value(hi[2] - lo[2]));
    setIf(r, "名称", hs::dao::Value(std::string(base.name, strnlen(base.name, sizeof base.name))));
    setIf(r, "登録方法", hs::dao::Value(int64_t(base.method)));
    if (m_impl->stockKind) setIf(r, "ストック分類", hs::dao::Value(int64_t(m_impl->stockKind)));
    r.update();
    if (db.hasTable("接続口")) {
      hs::dao::Recordset c(db);
      c.open(dbOpenDynaset, "[接続口]", 0);
      int n = 0;
      for (const BFG_SeqPort& p : m_impl->ports) {
        c.addNew();
        c.setField("部品コード", hs::dao::Value(code));
        // Ports and figures are numbered from 1, the member pieces further down from 0.
        c.setField("番号", hs::dao::Value(int64_t(++n)));
        c.setField("X", hs::dao::Value(p.pos.x));
        c.setField("Y", hs::dao::Value(p.pos.y));
        c.setField("Z", hs::dao::Value(p.pos.z));
        c.setField("DX", hs::dao::Value(p.dir.x));
        c.setField("DY", hs::dao::Value(p.dir.y));
        c.setField("DZ", hs::dao::Value(p.dir.z));
        c.setField("種別", hs::dao::Value(int64_t(p.kind)));
        c.setField("系統", hs::dao::Value(p.family));
        c.setField("S1", hs::dao::Value(p.size1));
        c.setField("S2", hs::dao::Value(p.size2));
        c.update();
      }
    }
    if (db.hasTable("図形")) {
      hs::dao::Recordset g(db);
      g.open(dbOpenDynaset, "[図形]", 0);
      int n = 0;
      for (const BFG_SeqFigure& f : m_impl->figures) {
        std::string pts;
        // Points are joined by semicolons and their coordinates by blanks: (0,0,0) and (300,0,0)
        // become "0 0 0;300 0 0".
        for (const tagRPT3& p : f.points) pts += (pts.empty() ? "" : ";") + numText(p.x) + " " + numText(p.y) + " " + numText(p.z);
        g.addNew();
        g.setField("部品コード", hs::dao::Value(code));
        g.setField("番号", hs::dao::Value(int64_t(++n)));
        g.setField("種別", hs::dao::Value(int64_t(f.kind)));
        g.setField("外形", hs::dao::Value(int64_t(0)));
        g.setField("点", hs::dao::Value(pts));
        setIf(g, "画層", hs::dao::Value(f.layer));
        setIf(g, "色", hs::dao::Value(int64_t(f.color)));
        setIf(g, "文字", hs::dao::Value(f.text));
        g.update();
      }
    }
    if (!m_impl->pieces.empty()) {
      // The component's member pieces (zco_comppiece.h), in their order.
      if (!db.hasTable("部材"))
        db.createTable("部材", {columnOf("部品コード", dbText), columnOf("番号", dbLong),
                              columnOf("部材コード", dbText), columnOf("始点", dbText),
                              columnOf("終点", dbText), columnOf("サイズ", dbDouble)});
      auto pointText = [](const tagRPT3& p) { return numText(p.x) + " " + numText(p.y) + " " + numText(p.z); };
      hs::dao::Recordset k(db);
      k.open(dbOpenDynaset, "[部材]", 0);
      int n = 0;
      for (const BFG_SeqPiece& p : m_impl->pieces) {
        k.addNew();
        k.setField("部品コード", hs::dao::Value(code));
        k.setField("番号", hs::dao::Value(int64_t(n++)));
        k.setField("部材コード", hs::dao::Value(p.code));
        k.setField("始点", hs::dao::Value(pointText(p.start)));
        k.setField("終点", hs::dao::Value(pointText(p.end)));
        k.setField("サイズ", hs::dao::Value(p.size));
        k.update();
      }
    }
  } catch (const hs::dao::Error& e) {
    hs::logEvent({"diag", e.code(), std::string("part file: ") + e.what(), "", ""});
    // The collected part is kept after an error, so AddBase can be called again without a new node
    // sequence.
    return 0;
  }
  // A collection is stored once; the next AddBase returns 0 until StoreEnd has run again.
  m_impl->collected = false;
  m_impl->ports.clear();
  m_impl->figures.clear();
  m_impl->pieces.clear();
  return 1;
}

// Empties the lists even when it returns 0, which means that there is no open part file to store
// into.
int BFG_CNodeSeq::StoreStart() {
  ports.clear();
  figures.clear();
  pieces.clear();
  return m_file && m_file->IsOpen() ? 1 : 0;
}

// Copies the lists to the part file object but writes nothing to the database; that is left to
// AddBase. A second StoreEnd before it replaces the first collection.
int BFG_CNodeSeq::StoreEnd() {
  if (!m_file || !m_file->IsOpen()) return 0;
  m_file->m_impl->ports = ports;
  m_file->m_impl->figures = figures;
  m_file->m_impl->pieces = pieces;
  m_file->m_impl->stockKind = stockKind;
  m_file->m_impl->collected = true;
  return 1;
}
