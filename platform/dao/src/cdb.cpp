// The dbDAO classes on the Jet engine.
#include "dao/cdb.h"
#include "win32/win32_internal.h"

namespace {
// Runs an engine call and rethrows its Error as a CdbException by value. A CdbException thrown
// inside by db() or rs() is no Error and passes unchanged.
template <class F>
auto cdbCall(F&& f) -> decltype(f()) {
  try {
    return f();
  } catch (const hs::dao::Error& e) {
    throw CdbException(e);
  }
}
// Lets null strings reach the engine as empty ones.
const char* text(LPCTSTR s) { return s ? s : ""; }
}  // namespace

// The result is built after the open has succeeded. Exclusive and connect are ignored.
CdbDatabase CdbDBEngine::OpenDatabase(LPCTSTR name, BOOL, BOOL readOnly, LPCTSTR) {
  CdbDatabase d;
  auto db = std::make_shared<hs::dao::Database>();
  cdbCall([&] { db->open(text(name), readOnly != FALSE); });
  d.m_db = db;
  return d;
}

CdbDatabase CdbDBEngine::CreateDatabase(LPCTSTR name, LPCTSTR, LONG) {
  CdbDatabase d;
  auto db = std::make_shared<hs::dao::Database>();
  cdbCall([&] { db->create(text(name)); });
  d.m_db = db;
  return d;
}

// Tests the shared object too, since a copy of this handle may have closed it.
hs::dao::Database& CdbDatabase::db() const {
  if (!m_db || !m_db->isOpen()) throw CdbException(hs::dao::Error(JET_ERR_NOT_OPEN, "database is not open"));
  return *m_db;
}

CdbRecordset CdbDatabase::OpenRecordset(LPCTSTR source, LONG type, LONG options) {
  CdbRecordset r;
  auto rs = std::make_shared<hs::dao::Recordset>(db());
  cdbCall([&] { rs->open(int(type), text(source), int(options)); });
  // The engine recordset holds a plain pointer to its database; this share keeps the target alive
  // after the CdbDatabase is gone.
  r.m_db = m_db;
  r.m_rs = rs;
  return r;
}

void CdbDatabase::Execute(LPCTSTR sql, LONG) {
  // A failed query leaves the previous count in m_affected.
  m_affected = cdbCall([&] { return LONG(db().execute(text(sql))); });
}

// Closes the connection for the copies and recordsets sharing it. Rows already loaded stay
// readable, but finds and updates then fail with 3420.
void CdbDatabase::Close() {
  if (m_db) m_db->close();
}

// Guards the members below, so an unopened or closed recordset gives 3420.
hs::dao::Recordset& CdbRecordset::rs() const {
  if (!m_rs || !m_rs->isOpen()) throw CdbException(hs::dao::Error(JET_ERR_NOT_OPEN, "recordset is not open"));
  return *m_rs;
}

BOOL CdbRecordset::GetEOF() const { return rs().isEOF(); }
BOOL CdbRecordset::GetBOF() const { return rs().isBOF(); }
LONG CdbRecordset::GetRecordCount() const { return LONG(rs().recordCount()); }
void CdbRecordset::MoveFirst() { cdbCall([&] { rs().moveFirst(); }); }
void CdbRecordset::MoveLast() { cdbCall([&] { rs().moveLast(); }); }
void CdbRecordset::MoveNext() { cdbCall([&] { rs().moveNext(); }); }
void CdbRecordset::MovePrevious() { cdbCall([&] { rs().movePrev(); }); }
BOOL CdbRecordset::FindFirst(LPCTSTR c) { return cdbCall([&] { return BOOL(rs().findFirst(text(c))); }); }
BOOL CdbRecordset::FindNext(LPCTSTR c) { return cdbCall([&] { return BOOL(rs().findNext(text(c))); }); }
void CdbRecordset::AddNew() { cdbCall([&] { rs().addNew(); }); }
void CdbRecordset::Edit() { cdbCall([&] { rs().edit(); }); }
void CdbRecordset::Update() { cdbCall([&] { rs().update(); }); }
void CdbRecordset::Delete() { cdbCall([&] { rs().deleteCurrent(); }); }
void CdbRecordset::CancelUpdate() { cdbCall([&] { rs().cancelUpdate(); }); }
hs::dao::Value CdbRecordset::GetField(LPCTSTR name) const {
  return cdbCall([&] { return rs().getField(std::string(text(name))); });
}
hs::dao::Value CdbRecordset::GetField(int index) const { return cdbCall([&] { return rs().getField(index); }); }
// Changes the edit buffer; the table sees the value after Update.
void CdbRecordset::SetField(LPCTSTR name, const hs::dao::Value& v) {
  cdbCall([&] { rs().setField(std::string(text(name)), v); });
}
// Closes the shared recordset, so its copies are closed as well; a repeated call is harmless.
void CdbRecordset::Close() {
  if (m_rs) m_rs->close();
}
