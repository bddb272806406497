// The part file of a parts library (see zco_comp.h).
#include "zco_comp.h"
#include "bco_compbase.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "cellkit_rows.h"
#include "dao/jet.h"
#include "win32/win32_internal.h"

namespace {

// Codes compared as the part file's lookups compare them: ASCII letters without regard to case.
bool sameCode(const std::string& a, const char* b) {
  const size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

struct BCO_CComp::Impl {
  hs::dao::Database db;
};

BCO_CComp::BCO_CComp() : m_impl(new Impl) {}
BCO_CComp::~BCO_CComp() {
  CloseFile();
  delete m_impl;
}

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

int BCO_CComp::GetBase(const char* code, BCO_CompBase* out) {
  if (!out || !GetBase(code)) return 0;
  std::memset(out, 0, sizeof *out);
  try {
    hs::dao::Recordset r(m_impl->db);
    r.open(dbOpenSnapshot, "[部品]", 0);
    if (!r.isEOF()) r.moveFirst();
    for (; !r.isEOF(); r.moveNext()) {
      if (!sameCode(r.getField("部品コード").asText(), code)) continue;
      std::snprintf(out->code, sizeof out->code, "%s", code);
      if (r.fieldIndex("名称") >= 0) std::snprintf(out->name, sizeof out->name, "%s", r.getField("名称").asText().c_str());
      const int64_t m = r.fieldIndex("登録方法") >= 0 ? r.getField("登録方法").asLong() : 1;
      out->method = m >= 0 && m <= 255 ? uint8_t(m) : 1;
      const char* sizes[3] = {"倍率大", "倍率中", "倍率小"};
      for (int i = 0; i < 3; ++i)
        if (r.fieldIndex(sizes[i]) >= 0) out->sizes[i] = r.getField(sizes[i]).asDouble();
      return 1;
    }
  } catch (const hs::dao::Error&) {
  }
  return 0;
}

int BCO_CComp::DelBase(const char* code) {
  if (!IsOpen() || !code || !*code) return 0;
  try {
    const int n = hs::cellkit::deleteRows(m_impl->db, "部品", "部品コード", code);
    hs::cellkit::deleteRows(m_impl->db, "接続口", "部品コード", code);
    // A unit's body (zco_unitbody.h) goes with its definition.
    hs::cellkit::deleteRows(m_impl->db, "実体", "部品コード", code);
    return n > 0 ? 1 : 0;
  } catch (const hs::dao::Error& e) {
    hs::logEvent({"diag", e.code(), std::string("part file: ") + e.what(), "", ""});
    return 0;
  }
}

namespace {
hs::dao::FieldDef fieldOf(const char* name, int16_t type) {
  hs::dao::FieldDef f;
  f.name = name;
  f.type = type;
  f.size = type == dbText ? 255 : hs::dao::defaultFieldSize(type);
  f.allowZeroLength = true;
  return f;
}
}  // namespace

int BCO_CComp::CreateFile(const char* path, int32_t capacity, int) {
  if (!path || !*path || GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES) return 0;
  try {
    hs::dao::Database db;
    db.create(path);
    std::vector<hs::dao::FieldDef> part{fieldOf("部品コード", dbText)};
    for (const char* n : {"X1", "Y1", "X2", "Y2", "H"}) part.push_back(fieldOf(n, dbDouble));
    part.push_back(fieldOf("名称", dbText));
    part.push_back(fieldOf("登録方法", dbLong));
    for (const char* n : {"倍率大", "倍率中", "倍率小"}) part.push_back(fieldOf(n, dbDouble));
    part.push_back(fieldOf("エリア半径", dbLong));
    part.push_back(fieldOf("ストック分類", dbLong));
    part.push_back(fieldOf("拘束", dbText));
    db.createTable("部品", part);
    std::vector<hs::dao::FieldDef> port{fieldOf("部品コード", dbText), fieldOf("番号", dbLong)};
    for (const char* n : {"X", "Y", "Z", "DX", "DY", "DZ"}) port.push_back(fieldOf(n, dbDouble));
    port.push_back(fieldOf("種別", dbLong));
    port.push_back(fieldOf("系統", dbText));
    port.push_back(fieldOf("S1", dbDouble));
    port.push_back(fieldOf("S2", dbDouble));
    db.createTable("接続口", port);
    db.createTable("図形", {fieldOf("部品コード", dbText), fieldOf("番号", dbLong), fieldOf("種別", dbLong),
                          fieldOf("外形", dbLong), fieldOf("点", dbMemo), fieldOf("文字", dbMemo)});
    db.createTable("容量", {fieldOf("件数", dbLong)});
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
    DeleteFileA(path);
    return 0;
  }
}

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
