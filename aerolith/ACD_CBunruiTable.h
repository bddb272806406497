// The classification table of a parts-library database: a one-row table "ｽﾄｯｸ分類" whose row
// with "No" = 1 names the classification master (kind 1 or 2) the library's parts use. A
// database without the table has kind 1.
#pragma once

#include "afxdao.h"

class ACD_CBunruiTable : public CDaoRecordset {
 public:
  explicit ACD_CBunruiTable(CDaoDatabase* pDatabase = nullptr);
  ~ACD_CBunruiTable() override;

  void SetDatabasePath(LPCTSTR path) { m_strPath = path ? path : ""; }
  const CString& DatabasePath() const { return m_strPath; }

  CString GetDefaultDBName() override { return m_strPath; }
  CString GetDefaultSQL() override;
  void Open(int nOpenType = AFX_DAO_USE_DEFAULT_TYPE, LPCTSTR lpszSQL = nullptr, int nOptions = 0) override;
  void Close() override;
  void DoFieldExchange(CDaoFieldExchange* pFX) override;

  // Kind 1 needs no table (1); kind 2 creates the table with its one row (1, or 0 on a DAO
  // failure); any other kind is refused (0).
  int CreateTable(int kind);
  // Reads the kind of the library database at `path`; a missing table, an unreadable
  // database or a missing row read as kind 1 (result 1). 0 when the search itself fails.
  int ReadKind(LPCTSTR path, int* kind);

  BYTE No = 0;
  BYTE BunruiMaster = 0;

 private:
  CString m_strPath;
  bool m_ownsDatabase = false;   // m_pDatabase was made by ReadKind
};
