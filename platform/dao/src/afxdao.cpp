// MFC's DAO classes on the Jet engine.
#include "afxdao.h"
#include "win32/win32_internal.h"

namespace {
// DAO reports Jet errors as control-facility SCODEs.
SCODE daoScode(int32_t code) { return SCODE(0x800A0000u | (uint32_t(code) & 0xFFFF)); }

// Builds the 3420 error for the guards below, which throw it themselves before the engine is
// reached.
hs::dao::Error notOpen(const char* what) { return hs::dao::Error(JET_ERR_NOT_OPEN, what); }
}  // namespace

// ---- CDaoException ---------------------------------------------------------------------------

CDaoException::CDaoException(const hs::dao::Error& e)
    : m_scode(daoScode(e.code())), m_pErrorInfo(new CDaoErrorInfo) {
  // Keeps the plain Jet number, while m_scode holds it in control-facility form: 3021 is 0xBCD, so
  // m_scode becomes 0x800A0BCD.
  m_pErrorInfo->m_lErrorCode = e.code();
  m_pErrorInfo->m_strSource = "DAO.Database";
  m_pErrorInfo->m_strDescription = e.what();
}

// The exception owns its error info, so a pointer taken from m_pErrorInfo dies with the exception.
CDaoException::~CDaoException() { delete m_pErrorInfo; }

// Does nothing because the constructor has already filled m_pErrorInfo; callers can read it with
// or without this call.
void CDaoException::GetErrorInfo(int) {}

// ---- CDaoDatabase ----------------------------------------------------------------------------

CDaoDatabase::~CDaoDatabase() { Close(); }

// Opens into a local object and takes it over after success, so a failed open leaves the previous
// m_core in place. A null name becomes an empty one, which the engine answers with 3024. The
// exclusive flag and the connect string are ignored.
void CDaoDatabase::Open(LPCTSTR lpszName, BOOL, BOOL bReadOnly, LPCTSTR) {
  auto db = std::make_unique<hs::dao::Database>();
  daoCall([&] { db->open(lpszName ? lpszName : "", bReadOnly != FALSE); });
  m_core = std::move(db);
}

// Works like Open, with the new file replacing the current database after it has been created.
// Locale and options are ignored.
void CDaoDatabase::Create(LPCTSTR lpszName, LPCTSTR, int) {
  auto db = std::make_unique<hs::dao::Database>();
  daoCall([&] { db->create(lpszName ? lpszName : ""); });
  m_core = std::move(db);
}

// Destroys the engine database. Engine recordsets hold a plain pointer to it, so recordsets opened
// on this database have to be closed first.
void CDaoDatabase::Close() { m_core.reset(); }

// The gate to the engine for the methods here and for table definitions and recordsets. It throws
// by pointer, as MFC does, so the catcher has to delete the exception.
hs::dao::Database& CDaoDatabase::core() {
  if (!IsOpen()) throw new CDaoException(notOpen("database is not open"));
  return *m_core;
}

void CDaoDatabase::Execute(LPCTSTR lpszSQL, int) {
  hs::dao::Database& db = core();
  // m_affected is assigned after the query has succeeded; a failing query leaves the earlier
  // count.
  m_affected = daoCall([&] { return LONG(db.execute(lpszSQL ? lpszSQL : "")); });
}

short CDaoDatabase::GetTableDefCount() {
  hs::dao::Database& db = core();
  // Counts user tables: tableNames leaves out SQLite's own tables and the side table of field
  // definitions.
  return daoCall([&] { return short(db.tableNames().size()); });
}

void CDaoDatabase::DeleteTableDef(LPCTSTR lpszName) {
  hs::dao::Database& db = core();
  daoCall([&] { db.dropTable(lpszName ? lpszName : ""); });
}

// ---- CDaoTableDef ----------------------------------------------------------------------------

CDaoTableDef::~CDaoTableDef() { Close(); }

// Starts a definition in memory; nothing reaches the database until Append. Fields left from an
// earlier use are dropped.
void CDaoTableDef::Create(LPCTSTR lpszName, LONG, LPCTSTR, LPCTSTR) {
  if (!m_pDatabase) throw new CDaoException(notOpen("table definition without a database"));
  // Called for its check alone: it throws when the database is closed, before this object changes.
  m_pDatabase->core();
  m_name = lpszName ? lpszName : "";
  m_fields.clear();
  m_new = true;
  m_open = true;
}

void CDaoTableDef::Open(LPCTSTR lpszName) {
  if (!m_pDatabase) throw new CDaoException(notOpen("table definition without a database"));
  hs::dao::Database& db = m_pDatabase->core();
  std::string name = lpszName ? lpszName : "";
  // The fields are replaced once the lookup has succeeded. Testing hasTable first reports a
  // missing table as 3265, where fields() would report 3078.
  m_fields = daoCall([&] {
    if (!db.hasTable(name)) throw hs::dao::Error(JET_ERR_NOT_IN_COLLECTION, "item not found in this collection");
    return db.fields(name);
  });
  m_name = hs::dao::unbracket(name).c_str();
  // A definition read from an existing table is not new, so CreateField and Append refuse it.
  m_new = false;
  m_open = true;
}

// Packs the arguments into a CDaoFieldInfo and hands it to the other overload; members not set
// here keep what the CDaoFieldInfo constructor gave them.
void CDaoTableDef::CreateField(LPCTSTR lpszName, short nType, LONG lSize, LONG lAttributes) {
  CDaoFieldInfo fi;
  fi.m_strName = lpszName ? lpszName : "";
  fi.m_nType = nType;
  fi.m_lSize = lSize;
  fi.m_lAttributes = lAttributes;
  fi.m_bAllowZeroLength = FALSE;
  fi.m_lCollatingOrder = dbSortGeneral;
  CreateField(fi);
}

void CDaoTableDef::CreateField(CDaoFieldInfo& fi) {
  // Fields can be added between Create and Append, while m_new is set; outside that span the call
  // fails with 3027.
  if (!m_open || !m_new) throw new CDaoException(hs::dao::Error(JET_ERR_READ_ONLY, "table definition cannot change"));
  for (const hs::dao::FieldDef& f : m_fields)
    if (fi.m_strName == f.name.c_str()) throw new CDaoException(hs::dao::Error(JET_ERR_TABLE_EXISTS, "field already exists"));
  hs::dao::FieldDef f;
  f.name = fi.m_strName.str();
  f.type = fi.m_nType;
  // Size 0 means the type's default, so a dbText field created with size 0 holds 50 characters.
  f.size = fi.m_lSize ? fi.m_lSize : hs::dao::defaultFieldSize(fi.m_nType);
  f.attributes = fi.m_lAttributes;
  // Without a given position the field goes last: with two fields present, the new one gets
  // ordinal 3.
  f.ordinal = fi.m_nOrdinalPosition ? fi.m_nOrdinalPosition : short(m_fields.size() + 1);
  f.required = fi.m_bRequired != FALSE;
  f.allowZeroLength = fi.m_bAllowZeroLength != FALSE;
  f.collatingOrder = fi.m_lCollatingOrder;
  f.defaultValue = fi.m_strDefaultValue.str();
  m_fields.push_back(f);
}

// Writes the collected definition as a table. m_new is cleared after createTable returns, so a
// failed Append can be tried again, while a second one after success fails with 3010.
void CDaoTableDef::Append() {
  if (!m_open || !m_new) throw new CDaoException(hs::dao::Error(JET_ERR_TABLE_EXISTS, "table definition is appended already"));
  hs::dao::Database& db = m_pDatabase->core();
  daoCall([&] { db.createTable(m_name.str(), m_fields); });
  m_new = false;
}

void CDaoTableDef::Close() {
  m_open = false;
  m_new = false;
}

void CDaoTableDef::GetFieldInfo(int nIndex, CDaoFieldInfo& fi, DWORD) {
  if (nIndex < 0 || nIndex >= int(m_fields.size()))
    throw new CDaoException(hs::dao::Error(JET_ERR_NOT_IN_COLLECTION, "item not found in this collection"));
  const hs::dao::FieldDef& f = m_fields[size_t(nIndex)];
  // Starts from a fresh object so that nothing from an earlier use of the caller's fi remains.
  fi = CDaoFieldInfo();
  fi.m_strName = f.name.c_str();
  fi.m_nType = f.type;
  fi.m_lSize = f.size;
  fi.m_lAttributes = f.attributes;
  fi.m_nOrdinalPosition = f.ordinal;
  fi.m_bRequired = f.required;
  fi.m_bAllowZeroLength = f.allowZeroLength;
  fi.m_lCollatingOrder = f.collatingOrder;
  fi.m_strDefaultValue = f.defaultValue.c_str();
}

// Turns the name into a position and leaves the filling to the index overload; an unknown name
// ends in 3265.
void CDaoTableDef::GetFieldInfo(LPCTSTR lpszName, CDaoFieldInfo& fi, DWORD opts) {
  std::string name = hs::dao::unbracket(lpszName ? lpszName : "");
  for (size_t i = 0; i < m_fields.size(); ++i)
    if (m_fields[i].name == name) return GetFieldInfo(int(i), fi, opts);
  throw new CDaoException(hs::dao::Error(JET_ERR_NOT_IN_COLLECTION, "item not found in this collection"));
}

// ---- field exchange --------------------------------------------------------------------------

void CDaoFieldExchange::Exchange(LPCTSTR lpszName, hs::dao::Value& value) {
  std::string name = lpszName ? lpszName : "";
  hs::dao::Recordset& rs = m_prs->core();
  // One DoFieldExchange routine serves three passes: binding checks the columns, loading copies
  // the row to the members, and storing copies the members to the edit buffer.
  switch (m_nOperation) {
    case BindField:
      // Checking while binding makes a misspelled column fail in Open instead of at the first
      // load, which an empty recordset would not reach.
      if (rs.fieldIndex(name) < 0)
        throw new CDaoException(hs::dao::Error(JET_ERR_NOT_IN_COLLECTION, "item not found in this collection"));
      m_names.push_back(CString(name));
      break;
    case LoadField:
      value = daoCall([&] { return rs.getField(name); });
      break;
    case StoreField:
      daoCall([&] { rs.setField(name, value); });
      break;
    default: break;
  }
}

namespace {
// The shared body of the whole-number DFX functions. The member goes in as the value to store, and
// comes back changed when loading.
template <class T>
void exchangeNumber(CDaoFieldExchange* pFX, LPCTSTR name, T& member) {
  hs::dao::Value v{int64_t(member)};
  pFX->Exchange(name, v);
  // Writes the member back in the load pass alone; binding and storing leave it as it was. A Null
  // column loads as 0.
  if (pFX->m_nOperation == CDaoFieldExchange::LoadField) member = T(v.asLong());
}
}  // namespace

void DFX_Byte(CDaoFieldExchange* pFX, LPCTSTR name, BYTE& value) { exchangeNumber(pFX, name, value); }
void DFX_Short(CDaoFieldExchange* pFX, LPCTSTR name, short& value) { exchangeNumber(pFX, name, value); }
void DFX_Long(CDaoFieldExchange* pFX, LPCTSTR name, LONG& value) { exchangeNumber(pFX, name, value); }
void DFX_Bool(CDaoFieldExchange* pFX, LPCTSTR name, BOOL& value) {
  // True is stored as -1, Jet's form, and a nonzero column loads as 1. A member of 1 therefore
  // goes out as -1 and returns as 1.
  hs::dao::Value v{int64_t(value ? -1 : 0)};
  pFX->Exchange(name, v);
  if (pFX->m_nOperation == CDaoFieldExchange::LoadField) value = v.asLong() != 0;
}
void DFX_Double(CDaoFieldExchange* pFX, LPCTSTR name, double& value) {
  hs::dao::Value v{value};
  pFX->Exchange(name, v);
  if (pFX->m_nOperation == CDaoFieldExchange::LoadField) value = v.asDouble();
}
// Maximum length and column type are ignored here; the engine checks the length when the value is
// stored. A Null column loads as an empty string.
void DFX_Text(CDaoFieldExchange* pFX, LPCTSTR name, CString& value, int, DWORD) {
  hs::dao::Value v{value.str()};
  pFX->Exchange(name, v);
  if (pFX->m_nOperation == CDaoFieldExchange::LoadField) value = v.asText().c_str();
}

// ---- CDaoRecordset ---------------------------------------------------------------------------

CDaoRecordset::CDaoRecordset(CDaoDatabase* pDatabase) : m_pDatabase(pDatabase) {}

// The qualified name fixes which Close runs, since overrides in derived classes are out of reach
// during destruction. It also frees a database that this recordset opened for itself.
CDaoRecordset::~CDaoRecordset() { CDaoRecordset::Close(); }

hs::dao::Recordset& CDaoRecordset::core() {
  if (!IsOpen()) throw new CDaoException(notOpen("recordset is not open"));
  return *m_core;
}

void CDaoRecordset::Open(int nOpenType, LPCTSTR lpszSQL, int nOptions) {
  // Reopening starts from a closed state, which also discards a database opened implicitly last
  // time.
  if (m_core) CDaoRecordset::Close();
  if (nOpenType == AFX_DAO_USE_DEFAULT_TYPE) nOpenType = m_nDefaultType;
  std::string source = lpszSQL ? std::string(lpszSQL) : GetDefaultSQL().str();
  // With no database given, the recordset opens the default one and owns it; m_implicitDb tells
  // Close to delete it. The unique_ptr frees the object if its Open throws.
  if (!m_pDatabase) {
    auto db = std::make_unique<CDaoDatabase>();
    db->Open(GetDefaultDBName(), FALSE, (nOptions & dbReadOnly) ? TRUE : FALSE);
    m_pDatabase = db.release();
    m_implicitDb = true;
  } else if (!m_pDatabase->IsOpen()) {
    m_pDatabase->Open(GetDefaultDBName());
  }
  auto rs = std::make_unique<hs::dao::Recordset>(m_pDatabase->core());
  try {
    daoCall([&] { rs->open(nOpenType, source, nOptions, m_strFilter.str(), m_strSort.str()); });
    // m_core has to be set before the bind pass, because Exchange reaches the columns through
    // core().
    m_core = std::move(rs);
    CDaoFieldExchange bind(CDaoFieldExchange::BindField, this);
    DoFieldExchange(&bind);
    loadFields();
  } catch (CDaoException*) {
    // A failure in opening, binding or the first load leaves the recordset closed and its implicit
    // database freed; the same exception pointer then goes on to the caller.
    CDaoRecordset::Close();
    throw;
  }
}

void CDaoRecordset::Close() {
  // The engine recordset goes first, since it points into the database that may be deleted next. A
  // database supplied by the caller is left alone.
  m_core.reset();
  if (m_implicitDb) {
    delete m_pDatabase;
    m_pDatabase = nullptr;
    m_implicitDb = false;
  }
}

// Copies the current row into the bound members. At EOF, BOF or in an empty recordset it returns
// early, so after MoveNext passes the last row the members still show that row.
void CDaoRecordset::loadFields() {
  if (!IsOpen() || m_core->isEOF() || m_core->isBOF()) return;
  CDaoFieldExchange load(CDaoFieldExchange::LoadField, this);
  DoFieldExchange(&load);
}

// In the moves the engine changes position first and the members follow; a move that throws leaves
// the members untouched.
void CDaoRecordset::MoveFirst() { daoCall([&] { core().moveFirst(); }); loadFields(); }
void CDaoRecordset::MoveLast() { daoCall([&] { core().moveLast(); }); loadFields(); }
void CDaoRecordset::MoveNext() { daoCall([&] { core().moveNext(); }); loadFields(); }
void CDaoRecordset::MovePrev() { daoCall([&] { core().movePrev(); }); loadFields(); }
void CDaoRecordset::Move(LONG n) { daoCall([&] { core().move(n); }); loadFields(); }

// Reloads the members on a hit alone: after a miss the engine keeps its current row, so members
// and row still agree. The other three finds work the same way.
BOOL CDaoRecordset::FindFirst(LPCTSTR f) {
  BOOL found = daoCall([&] { return BOOL(core().findFirst(f ? f : "")); });
  if (found) loadFields();
  return found;
}
BOOL CDaoRecordset::FindNext(LPCTSTR f) {
  BOOL found = daoCall([&] { return BOOL(core().findNext(f ? f : "")); });
  if (found) loadFields();
  return found;
}
BOOL CDaoRecordset::FindPrev(LPCTSTR f) {
  BOOL found = daoCall([&] { return BOOL(core().findPrev(f ? f : "")); });
  if (found) loadFields();
  return found;
}
BOOL CDaoRecordset::FindLast(LPCTSTR f) {
  BOOL found = daoCall([&] { return BOOL(core().findLast(f ? f : "")); });
  if (found) loadFields();
  return found;
}

// AddNew and Edit prepare the engine's buffer and leave the bound members as they are; Update
// copies them in later.
void CDaoRecordset::AddNew() { daoCall([&] { core().addNew(); }); }
void CDaoRecordset::Edit() { daoCall([&] { core().edit(); }); }
void CDaoRecordset::CancelUpdate() { daoCall([&] { core().cancelUpdate(); }); }
void CDaoRecordset::Delete() { daoCall([&] { core().deleteCurrent(); }); }

void CDaoRecordset::Update() {
  hs::dao::Recordset& rs = core();
  // Without a pending AddNew or Edit the store pass is skipped, and the engine's update reports
  // 3020.
  if (rs.editing()) {
    // The bound members are the new values of their columns.
    CDaoFieldExchange store(CDaoFieldExchange::StoreField, this);
    // Stores the bound members over the buffer, so a value given to a bound column through
    // SetFieldValue is replaced by its member here.
    DoFieldExchange(&store);
  }
  daoCall([&] { rs.update(); });
}

// Reads past the bound members, straight from the engine: the edit buffer during AddNew or Edit,
// otherwise the current row.
hs::dao::Value CDaoRecordset::GetFieldValue(LPCTSTR name) {
  return daoCall([&] { return core().getField(std::string(name ? name : "")); });
}
hs::dao::Value CDaoRecordset::GetFieldValue(int i) { return daoCall([&] { return core().getField(i); }); }
// Needs a pending AddNew or Edit, otherwise 3020; the value reaches the table with Update.
void CDaoRecordset::SetFieldValue(LPCTSTR name, const hs::dao::Value& v) {
  daoCall([&] { core().setField(std::string(name ? name : ""), v); });
}
void CDaoRecordset::SetFieldValue(int i, const hs::dao::Value& v) { daoCall([&] { core().setField(i, v); }); }
