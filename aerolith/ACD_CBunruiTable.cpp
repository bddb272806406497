/*
 * Keeps one number, the kind of a parts library, in a small DAO table and reads it back. The path
 * comes first: CreateTable works on the stored path, ReadKind stores its own, and Open does
 * nothing while the path is empty. DoFieldExchange carries the row between the table and the two
 * byte members. The database object belongs either to the caller or, when ReadKind had to make it,
 * to the recordset; m_ownsDatabase tells which, and Close frees only the second sort.
 */
#include "ACD_CBunruiTable.h"

namespace {
const char kTable[] = "ｽﾄｯｸ分類";
const char kNo[] = "No";
const char kMaster[] = "分類マスタ";

// A required one-byte column of the general sort with default "0".
CDaoFieldInfo byteField(const char* name, short ordinal) {
  CDaoFieldInfo fi;
  fi.m_strName = name;
  fi.m_nType = dbByte;
  fi.m_lSize = 1;
  fi.m_lAttributes = dbFixedField;
  fi.m_nOrdinalPosition = ordinal;
  fi.m_bRequired = TRUE;
  fi.m_bAllowZeroLength = FALSE;
  fi.m_lCollatingOrder = dbSortGeneral;
  fi.m_strDefaultValue = "0";
  return fi;
}
}  // namespace

ACD_CBunruiTable::ACD_CBunruiTable(CDaoDatabase* pDatabase) : CDaoRecordset(pDatabase) {
  // Must equal the number of DFX calls in DoFieldExchange, here [No] and [分類マスタ].
  m_nFields = 2;
  m_nDefaultType = dbOpenTable;
}

ACD_CBunruiTable::~ACD_CBunruiTable() {
  // A database object made by ReadKind must not outlive the recordset.
  if (m_ownsDatabase) Close();
}

CString ACD_CBunruiTable::GetDefaultSQL() { return CString("[") + kTable + "]"; }

void ACD_CBunruiTable::Open(int nOpenType, LPCTSTR lpszSQL, int nOptions) {
  if (m_strPath.IsEmpty()) return;
  CDaoRecordset::Open(nOpenType, lpszSQL, nOptions);
}

// The recordset is closed before the database it reads from. Clearing the pointer makes the next
// ReadKind create a new database object.
void ACD_CBunruiTable::Close() {
  CDaoRecordset::Close();
  if (m_ownsDatabase && m_pDatabase) {
    if (m_pDatabase->IsOpen()) m_pDatabase->Close();
    delete m_pDatabase;
    m_pDatabase = nullptr;
  }
  m_ownsDatabase = false;
}

void ACD_CBunruiTable::DoFieldExchange(CDaoFieldExchange* pFX) {
  pFX->SetFieldType(CDaoFieldExchange::outputColumn);
  DFX_Byte(pFX, "[No]", No);
  DFX_Byte(pFX, "[分類マスタ]", BunruiMaster);
}

int ACD_CBunruiTable::CreateTable(int kind) {
  if (kind == 1) return 1;
  if (kind != 2) return 0;
  try {
    {
      // The inner scope ends the life of this database and table definition before Open below
      // reaches the same file through the recordset.
      CDaoDatabase db;
      db.Open(m_strPath, FALSE, FALSE, "");
      CDaoTableDef td(&db);
      td.Create(kTable);
      CDaoFieldInfo no = byteField(kNo, 1);
      CDaoFieldInfo master = byteField(kMaster, 2);
      td.CreateField(no);
      td.CreateField(master);
      td.Append();
      td.Close();
      db.Close();
    }
    Open(dbOpenDynaset, nullptr, dbInconsistent);
    AddNew();
    No = 1;
    BunruiMaster = 2;
    Update();
    Close();
    return 1;
  } catch (CDaoException* e) {
    e->Delete();
    Close();
    return 0;
  }
}

int ACD_CBunruiTable::ReadKind(LPCTSTR path, int* kind) {
  *kind = 1;
  SetDatabasePath(path);
  try {
    if (!m_pDatabase) {
      m_pDatabase = new CDaoDatabase;
      m_ownsDatabase = true;
    }
    if (!m_pDatabase->IsOpen()) m_pDatabase->Open(m_strPath, FALSE, TRUE, "");
    // FindFirst does not work on a table-type recordset, so the constructor's default type is
    // overridden with a dynaset.
    Open(dbOpenDynaset, nullptr, dbReadOnly);
  } catch (CDaoException* e) {
    e->Delete();
    // Forget the database object with the exception, so no later call reaches it.
    if (m_ownsDatabase) {
      delete m_pDatabase;
      m_pDatabase = nullptr;
      m_ownsDatabase = false;
    }
    return 1;
  }
  try {
    // Without a matching row *kind keeps the 1 it was given on entry.
    if (FindFirst((std::string("[No]=") + "1").c_str())) *kind = BunruiMaster;
    Close();
    return 1;
  } catch (CDaoException* e) {
    e->Delete();
    Close();
    return 0;
  }
}
