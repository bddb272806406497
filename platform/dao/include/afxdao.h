// MFC's DAO classes over the platform's Jet engine (dao/jet.h): database, table definition,
// field information, recordset with field exchange, and the exception thrown by pointer
// (catch (CDaoException* e) { e->Delete(); }).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dao/jet.h"
#include "mfc/afxstr.h"
#include "win32/win32.h"

typedef LONG SCODE;

#define AFX_DAO_USE_DEFAULT_TYPE (-1)
#define AFX_DAO_PRIMARY_INFO 0x00000001
#define AFX_DAO_SECONDARY_INFO 0x00000002
#define AFX_DAO_ALL_INFO 0x00000004
#define dbLangGeneral ";LANGID=0x0409;CP=1252;COUNTRY=0"

struct CDaoErrorInfo {
  LONG m_lErrorCode = 0;
  CString m_strSource;
  CString m_strDescription;
  CString m_strHelpFile;
  LONG m_lHelpContext = 0;
};

class HS_MFC_API CDaoException : public CException {
 public:
  explicit CDaoException(const hs::dao::Error& e);
  ~CDaoException() override;
  short GetErrorCount() const { return 1; }
  void GetErrorInfo(int index);
  SCODE m_scode;
  int m_nAfxDaoError = 0;
  CDaoErrorInfo* m_pErrorInfo;
};

// Runs a Jet call and turns its failure into a thrown CDaoException*.
template <class F>
auto daoCall(F&& f) -> decltype(f()) {
  try {
    return f();
  } catch (const hs::dao::Error& e) {
    throw new CDaoException(e);
  }
}

class HS_MFC_API CDaoDatabase : public CObject {
 public:
  CDaoDatabase() = default;
  virtual ~CDaoDatabase();
  virtual void Open(LPCTSTR lpszName, BOOL bExclusive = FALSE, BOOL bReadOnly = FALSE, LPCTSTR lpszConnect = "");
  virtual void Create(LPCTSTR lpszName, LPCTSTR lpszLocale = dbLangGeneral, int dwOptions = 0);
  virtual void Close();
  BOOL IsOpen() const { return m_core && m_core->isOpen(); }
  BOOL CanUpdate() const { return IsOpen() && !m_core->readOnly(); }
  CString GetName() const { return m_core ? CString(m_core->name()) : CString(); }
  void Execute(LPCTSTR lpszSQL, int nOptions = dbFailOnError);
  LONG GetRecordsAffected() const { return m_affected; }
  short GetTableDefCount();
  void DeleteTableDef(LPCTSTR lpszName);
  hs::dao::Database& core();   // throws CDaoException* when not open
 private:
  std::unique_ptr<hs::dao::Database> m_core;
  LONG m_affected = 0;
};

struct CDaoFieldInfo {
  CString m_strName;
  short m_nType = 0;
  LONG m_lSize = 0;
  LONG m_lAttributes = 0;
  short m_nOrdinalPosition = 0;
  BOOL m_bRequired = FALSE;
  BOOL m_bAllowZeroLength = FALSE;
  LONG m_lCollatingOrder = 0;
  CString m_strForeignName;
  CString m_strSourceField;
  CString m_strSourceTable;
  CString m_strValidationRule;
  CString m_strValidationText;
  CString m_strDefaultValue;
};

// The workspace of the DAO engine: the compaction of a database into a new file.
class HS_MFC_API CDaoWorkspace : public CObject {
 public:
  // Writes the source database into a new destination file without its free space. Throws
  // CDaoException*: 3024 when the source is not there, 3204 when the destination exists (the
  // source itself among them), 3343 when the source is no database. The locale and options are
  // kept for the callers.
  static void CompactDatabase(LPCTSTR lpszSrcName, LPCTSTR lpszDestName, LPCTSTR lpszLocale = dbLangGeneral,
                              int nOptions = 0);
};

class HS_MFC_API CDaoTableDef : public CObject {
 public:
  explicit CDaoTableDef(CDaoDatabase* pDatabase) : m_pDatabase(pDatabase) {}
  virtual ~CDaoTableDef();
  // Starts a new definition; nothing is written until Append.
  virtual void Create(LPCTSTR lpszName, LONG lAttributes = 0, LPCTSTR lpszSrcTable = nullptr,
                      LPCTSTR lpszConnect = nullptr);
  virtual void Open(LPCTSTR lpszName);
  virtual void Append();
  virtual void Close();
  BOOL IsOpen() const { return m_open; }
  void CreateField(LPCTSTR lpszName, short nType, LONG lSize, LONG lAttributes = 0);
  void CreateField(CDaoFieldInfo& fieldinfo);
  short GetFieldCount() const { return short(m_fields.size()); }
  void GetFieldInfo(int nIndex, CDaoFieldInfo& fieldinfo, DWORD dwInfoOptions = AFX_DAO_PRIMARY_INFO);
  void GetFieldInfo(LPCTSTR lpszName, CDaoFieldInfo& fieldinfo, DWORD dwInfoOptions = AFX_DAO_PRIMARY_INFO);
  CString GetName() const { return m_name; }
  CDaoDatabase* m_pDatabase;
 private:
  bool m_open = false;
  bool m_new = false;
  CString m_name;
  std::vector<hs::dao::FieldDef> m_fields;
};

class CDaoRecordset;

// Field exchange: a recordset's DoFieldExchange names its columns and the members bound to
// them; the exchange loads the members from the current row or stores them into the edit
// buffer.
class HS_MFC_API CDaoFieldExchange {
 public:
  enum DFX_Operation { BindField, Fixup, SetFieldNull, StoreField, LoadField };
  enum FieldType { none, outputColumn, param };
  CDaoFieldExchange(DFX_Operation op, CDaoRecordset* rs) : m_nOperation(op), m_prs(rs) {}
  void SetFieldType(UINT nFieldType) { m_nFieldType = nFieldType; }
  // Called by the DFX_ functions.
  void Exchange(LPCTSTR lpszName, hs::dao::Value& value);
  UINT m_nOperation;
  UINT m_nFieldType = none;
  CDaoRecordset* m_prs;
  std::vector<CString> m_names;   // BindField collects the bound column names
};

HS_MFC_API void DFX_Byte(CDaoFieldExchange* pFX, LPCTSTR lpszName, BYTE& value);
HS_MFC_API void DFX_Short(CDaoFieldExchange* pFX, LPCTSTR lpszName, short& value);
HS_MFC_API void DFX_Long(CDaoFieldExchange* pFX, LPCTSTR lpszName, LONG& value);
HS_MFC_API void DFX_Bool(CDaoFieldExchange* pFX, LPCTSTR lpszName, BOOL& value);
HS_MFC_API void DFX_Double(CDaoFieldExchange* pFX, LPCTSTR lpszName, double& value);
HS_MFC_API void DFX_Text(CDaoFieldExchange* pFX, LPCTSTR lpszName, CString& value, int nPreAllocSize = 255,
              DWORD dwBindOptions = 0);

class HS_MFC_API CDaoRecordset : public CObject {
 public:
  explicit CDaoRecordset(CDaoDatabase* pDatabase = nullptr);
  virtual ~CDaoRecordset();

  // With no database given, the recordset opens (and later closes and deletes) its own at
  // GetDefaultDBName(). A null SQL uses GetDefaultSQL(): a bracketed table name or a query.
  virtual void Open(int nOpenType = AFX_DAO_USE_DEFAULT_TYPE, LPCTSTR lpszSQL = nullptr, int nOptions = 0);
  virtual void Close();
  BOOL IsOpen() const { return m_core && m_core->isOpen(); }
  BOOL CanUpdate() const { return IsOpen() && m_core->canUpdate(); }
  virtual CString GetDefaultDBName() { return ""; }
  virtual CString GetDefaultSQL() { return ""; }
  virtual void DoFieldExchange(CDaoFieldExchange*) {}

  BOOL IsEOF() const { return !IsOpen() || m_core->isEOF(); }
  BOOL IsBOF() const { return !IsOpen() || m_core->isBOF(); }
  void MoveFirst();
  void MoveLast();
  void MoveNext();
  void MovePrev();
  void Move(LONG lRows);
  LONG GetRecordCount() const { return IsOpen() ? LONG(m_core->recordCount()) : 0; }

  BOOL FindFirst(LPCTSTR lpszFilter);
  BOOL FindNext(LPCTSTR lpszFilter);
  BOOL FindPrev(LPCTSTR lpszFilter);
  BOOL FindLast(LPCTSTR lpszFilter);

  virtual void AddNew();
  virtual void Edit();
  virtual void Update();
  virtual void Delete();
  virtual void CancelUpdate();

  short GetFieldCount() const { return IsOpen() ? short(m_core->fieldCount()) : 0; }
  hs::dao::Value GetFieldValue(LPCTSTR lpszName);
  hs::dao::Value GetFieldValue(int nIndex);
  void SetFieldValue(LPCTSTR lpszName, const hs::dao::Value& value);
  void SetFieldValue(int nIndex, const hs::dao::Value& value);
  void SetFieldValueNull(LPCTSTR lpszName) { SetFieldValue(lpszName, hs::dao::Value()); }

  hs::dao::Recordset& core();   // throws CDaoException* when not open

  CDaoDatabase* m_pDatabase;
  UINT m_nFields = 0;
  UINT m_nParams = 0;
  int m_nDefaultType = dbOpenDynaset;
  CString m_strFilter;
  CString m_strSort;

 private:
  friend class CDaoFieldExchange;
  void loadFields();
  bool m_implicitDb = false;
  bool m_storing = false;
  std::unique_ptr<hs::dao::Recordset> m_core;
};
