/*
 * Keeps a log table in a Jet database: reads its rows into records, appends and deletes rows, and
 * converts Jet dates to and from calendar parts. Reading goes through Open, which holds a snapshot
 * in m_impl until Close; GetSubsetLogDataAll copies that snapshot out. The writing methods and
 * IsExist leave m_impl alone and open a connection of their own for the one call, so an earlier
 * snapshot does not show their changes until Open is called again. Errors caught here come back as
 * FALSE or 0.
 */
#include "zsdb_subsetlog.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "dao/jet.h"

namespace {

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls last. For 1899-12-30 the era is 4, yoe 299, doy 304 and doe 109511, giving 584388 +
  // 109511 - 719468 = -25569.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}
void civilFromDays(long long z, long long& y, unsigned& m, unsigned& d) {
  z += 719468;
  // Division truncates toward zero, so a negative z is moved down first to get the floor; doe then
  // stays within 0 to 146096.
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<long long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  // mp counts from March as 0, so 9 is December and 10 is January, which belongs to the next
  // calendar year.
  m = mp < 10 ? mp + 3 : mp - 9;
  y += m <= 2;
}
// 1899-12-30, the Jet date 0, in days since 1970-01-01.
constexpr long long kJetEpoch = -25569;

const char* const kTextFields[8] = {"部品コード", "部品コード(表示用)", "部品名称", "大分類",
                                    "中分類",     "小分類",             "元ライブラリコード", "内容"};
constexpr const char* kDateField = "取込み日時";

CString* textMember(ZSDB_SubsetLogRec& r, int i) {
  // The order must match kTextFields, because reading and writing use one index for both. The
  // returned pointer leads into r and is valid only as long as r is.
  CString* m[8] = {&r.m_strPartCode, &r.m_strDispCode, &r.m_strName, &r.m_strDai,
                   &r.m_strChu,      &r.m_strSho,      &r.m_strSrcLib, &r.m_strContent};
  return m[i];
}

}  // namespace

CString COleDateTime::Format(const char* format) const {
  // Whole seconds, rounded; a Jet date below 0 counts its fraction forward from the day too.
  const long long total = std::llround(m_dt * 86400.0);
  long long days = total / 86400, secs = total % 86400;
  if (secs < 0) {
    secs += 86400;
    --days;
  }
  long long y;
  unsigned mo, d;
  civilFromDays(days + kJetEpoch, y, mo, d);
  // Same order as the letters in keys below: a letter's position there picks its value here.
  const long long parts[6] = {y, mo, d, secs / 3600, secs / 60 % 60, secs % 60};
  std::string out;
  for (const char* p = format ? format : ""; *p; ++p) {
    // A lone % at the end of the format is copied as it stands.
    if (*p != '%' || !p[1]) {
      out += *p;
      continue;
    }
    char buf[32];
    const char c = *++p;
    const char* keys = "YmdHMS";
    const char* k = c ? std::strchr(keys, c) : nullptr;
    if (k) {
      std::snprintf(buf, sizeof buf, c == 'Y' ? "%04lld" : "%02lld", parts[k - keys]);
      out += buf;
    } else if (c == '%') {
      out += '%';
    } else {
      out += '%';
      out += c;
    }
  }
  return CString(out.c_str());
}

COleDateTime COleDateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
  COleDateTime t;
  const long long days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kJetEpoch;
  // 1970-01-01 12:00:00 gives 25569 + 43200 / 86400 = 25569.5.
  t.m_dt = static_cast<double>(days) + (hour * 3600 + minute * 60 + second) / 86400.0;
  return t;
}

struct ZSDB_CSubsetLogTable::Impl {
  // Must stay declared before rs, which is built on it and has to be destroyed first.
  hs::dao::Database db;
  hs::dao::Recordset rs{db};
};

ZSDB_CSubsetLogTable::ZSDB_CSubsetLogTable(void*) {}
ZSDB_CSubsetLogTable::~ZSDB_CSubsetLogTable() { Close(); }

BOOL ZSDB_CSubsetLogTable::Open() {
  Close();
  if (m_path.empty()) return FALSE;
  auto* impl = new Impl;
  try {
    impl->db.open(m_path, true);
    // Thrown so that a missing table takes the same clean-up path as a failed open.
    if (!impl->db.hasTable(TableName())) throw hs::dao::Error(JET_ERR_NO_TABLE, "no log");
    impl->rs.open(dbOpenSnapshot, std::string("[") + TableName() + "]", dbReadOnly);
  } catch (const hs::dao::Error&) {
    delete impl;
    return FALSE;
  }
  // Set only once everything has opened, so a non-null m_impl means a usable recordset.
  m_impl = impl;
  return TRUE;
}

void ZSDB_CSubsetLogTable::Close() {
  delete m_impl;
  m_impl = nullptr;
}

BOOL ZSDB_CSubsetLogTable::IsOpen() const { return m_impl != nullptr; }

BOOL ZSDB_CSubsetLogTable::IsEmpty() const { return !m_impl || m_impl->rs.recordCount() == 0; }

// An open table without rows gives TRUE and an empty list; a failure midway drops the rows already
// read.
BOOL ZSDB_CSubsetLogTable::GetSubsetLogDataAll(ZSDB_CSubsetLog& out) {
  out.RemoveAll();
  if (!m_impl) return FALSE;
  try {
    hs::dao::Recordset& rs = m_impl->rs;
    if (rs.recordCount() == 0) return TRUE;
    for (rs.moveFirst(); !rs.isEOF(); rs.moveNext()) {
      ZSDB_SubsetLogRec rec;
      for (int i = 0; i < 8; ++i)
        if (rs.fieldIndex(kTextFields[i]) >= 0) *textMember(rec, i) = rs.getField(kTextFields[i]).asText().c_str();
      // A column the table lacks is skipped, and the member keeps its initial value.
      if (rs.fieldIndex(kDateField) >= 0) rec.m_dtImport.m_dt = rs.getField(kDateField).asDouble();
      out.Add(rec);
    }
  } catch (const hs::dao::Error&) {
    out.RemoveAll();
    return FALSE;
  }
  return TRUE;
}

namespace {

void createLogTable(hs::dao::Database& db) {
  std::vector<hs::dao::FieldDef> f;
  for (const char* n : kTextFields) {
    hs::dao::FieldDef d;
    d.name = n;
    d.type = dbText;
    d.size = 255;
    // addLogRow writes every text column, empty ones too, and Jet refuses an empty string without
    // this.
    d.allowZeroLength = true;
    f.push_back(d);
  }
  hs::dao::FieldDef d;
  d.name = kDateField;
  d.type = dbDate;
  d.size = hs::dao::defaultFieldSize(dbDate);
  f.push_back(d);
  db.createTable(ZSDB_CSubsetLogTable::TableName(), f);
}

void addLogRow(hs::dao::Database& db, const ZSDB_SubsetLogRec& rec) {
  hs::dao::Recordset rs(db);
  rs.open(dbOpenDynaset, std::string("[") + ZSDB_CSubsetLogTable::TableName() + "]", 0);
  rs.addNew();
  // textMember needs a non-const record, hence the copy.
  ZSDB_SubsetLogRec copy = rec;
  for (int i = 0; i < 8; ++i) rs.setField(kTextFields[i], textMember(copy, i)->str());
  rs.setField(kDateField, rec.m_dtImport.m_dt);
  rs.update();
}

}  // namespace

BOOL ZSDB_CSubsetLogTable::IsExist() const {
  if (m_path.empty()) return FALSE;
  try {
    hs::dao::Database db;
    db.open(m_path, true);
    return db.hasTable(TableName()) ? TRUE : FALSE;
  } catch (const hs::dao::Error&) {
    return FALSE;
  }
}

BOOL ZSDB_CSubsetLogTable::CreateFile() {
  if (m_path.empty()) return FALSE;
  try {
    hs::dao::Database db;
    db.open(m_path, false);
    if (!db.hasTable(TableName())) createLogTable(db);
    db.close();
  } catch (const hs::dao::Error&) {
    return FALSE;
  }
  return TRUE;
}

// Removes every row whose part code equals partCode exactly; null counts as an empty code. Returns
// 1 even when no row matches or the table is absent.
int ZSDB_CSubsetLogTable::Delete(const char* partCode) {
  if (m_path.empty()) return 0;
  const std::string code = partCode ? partCode : "";
  try {
    hs::dao::Database db;
    db.open(m_path, false);
    if (!db.hasTable(TableName())) return 1;
    hs::dao::Recordset rs(db);
    rs.open(dbOpenDynaset, std::string("[") + TableName() + "]", 0);
    if (rs.recordCount() > 0)
      for (rs.moveFirst(); !rs.isEOF(); rs.moveNext())
        if (rs.getField(kTextFields[0]).asText() == code) rs.deleteCurrent();
    rs.close();
    db.close();
  } catch (const hs::dao::Error&) {
    return 0;
  }
  return 1;
}

// Does not create the table, unlike AppendRec, so it must already exist.
int ZSDB_CSubsetLogTable::RecordAdd(const ZSDB_SubsetLogRec& rec) {
  if (m_path.empty()) return 0;
  try {
    hs::dao::Database db;
    db.open(m_path, false);
    addLogRow(db, rec);
    db.close();
  } catch (const hs::dao::Error&) {
    return 0;
  }
  return 1;
}

// Works on the library given, not on m_path, and creates the log table there on first use.
BOOL ZSDB_CSubsetLogTable::AppendRec(const char* libraryPath, const ZSDB_SubsetLogRec& rec) {
  if (!libraryPath || !*libraryPath) return FALSE;
  try {
    hs::dao::Database db;
    db.open(libraryPath, false);
    if (!db.hasTable(TableName())) createLogTable(db);
    addLogRow(db, rec);
    db.close();
  } catch (const hs::dao::Error&) {
    return FALSE;
  }
  return TRUE;
}
