// The usage table of the unit library (see ACD_UnitYoto.h).
#include "ACD_UnitYoto.h"

#include <string>

// Keeps the usages of each unit in a DAO table of the library database, one row for each usage key
// under the unit's code. Saving opens the table, making it if needed, removes the code's old rows
// and adds those of the map; loading reads the rows of one code back into a map. The database path
// is set before the table is opened. DAO exceptions are caught, freed with Delete and answered as
// 0.
const char ACD_UNIT_YOTO_TABLE[] = "ユニット－用途";

namespace {

const char kCode[] = "部品コード";
const char kEquip[] = "設備番号";
const char kDuct[] = "配管ダクト";
const char kUsage[] = "用途番号";
const char kName[] = "用途名称";
const char kCategory[] = "用途分類";
const char kPipeKind[] = "直管種類";
const char kJointKind[] = "継手種類";
const char kSpare1[] = "予備１";
const char kSpare2[] = "予備２";

CDaoFieldInfo field(const char* name, short type, long size, short ordinal, const char* def) {
  CDaoFieldInfo fi;
  fi.m_strName = name;
  fi.m_nType = type;
  fi.m_lSize = size;
  fi.m_lAttributes = type == dbText ? dbVariableField : dbFixedField;
  fi.m_nOrdinalPosition = ordinal;
  fi.m_bRequired = FALSE;
  // DAO refuses an empty string in a text field without this, and names, kinds and spares can be
  // empty.
  fi.m_bAllowZeroLength = type == dbText ? TRUE : FALSE;
  fi.m_lCollatingOrder = dbSortGeneral;
  fi.m_strDefaultValue = def;
  return fi;
}

std::string bracket(const char* name) { return std::string("[") + name + "]"; }

}  // namespace

ACD_CUnitYotoTbl::ACD_CUnitYotoTbl() : CDaoRecordset(nullptr) {
  // Has to equal the number of DFX calls in DoFieldExchange; a column added there needs this count
  // raised too.
  m_nFields = 10;
  m_nDefaultType = dbOpenDynaset;
}

ACD_CUnitYotoTbl::~ACD_CUnitYotoTbl() { Close(); }

// MFC asks for this when Open gets a null SQL text, as it does from the callers here. The brackets
// let the engine accept the full-width dash in the name.
CString ACD_CUnitYotoTbl::GetDefaultSQL() { return CString(bracket(ACD_UNIT_YOTO_TABLE).c_str()); }

void ACD_CUnitYotoTbl::DoFieldExchange(CDaoFieldExchange* pFX) {
  // MFC needs the field type set before the first DFX call.
  pFX->SetFieldType(CDaoFieldExchange::outputColumn);
  DFX_Text(pFX, bracket(kCode).c_str(), m_Code);
  DFX_Byte(pFX, bracket(kEquip).c_str(), m_Equip);
  DFX_Byte(pFX, bracket(kDuct).c_str(), m_Duct);
  DFX_Short(pFX, bracket(kUsage).c_str(), m_Usage);
  DFX_Text(pFX, bracket(kName).c_str(), m_Name);
  // A text column exchanged as a number: the engine keeps its decimal text.
  DFX_Short(pFX, bracket(kCategory).c_str(), m_Category);
  DFX_Text(pFX, bracket(kPipeKind).c_str(), m_PipeKind);
  DFX_Text(pFX, bracket(kJointKind).c_str(), m_JointKind);
  DFX_Text(pFX, bracket(kSpare1).c_str(), m_Spare1);
  DFX_Text(pFX, bracket(kSpare2).c_str(), m_Spare2);
}

int ACD_CUnitYotoTbl::OpenRetry(int openType, LPCTSTR sql, int options) {
  // A failed open is tried once more at once; only the second failure answers 0.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      Open(openType, sql, options);
      return 1;
    } catch (CDaoException* e) {
      e->Delete();
    }
  }
  return 0;
}

int ACD_CUnitYotoTbl::CreateTable() {
  try {
    CDaoDatabase db;
    db.Open(m_strDBPath, FALSE, FALSE, "");
    CDaoTableDef td(&db);
    td.Create(ACD_UNIT_YOTO_TABLE);
    // The code column is 23 wide: "M0" and the 21 characters that the name dialog allows.
    CDaoFieldInfo fields[] = {
        field(kCode, dbText, 23, 1, ""),        field(kEquip, dbByte, 1, 2, "0"),
        field(kDuct, dbByte, 1, 3, "0"),        field(kUsage, dbInteger, 2, 4, "0"),
        field(kName, dbText, 64, 5, ""),        field(kCategory, dbText, 64, 6, ""),
        field(kPipeKind, dbText, 64, 7, ""),    field(kJointKind, dbText, 64, 8, ""),
        field(kSpare1, dbText, 64, 9, ""),      field(kSpare2, dbText, 64, 10, ""),
    };
    for (CDaoFieldInfo& f : fields) td.CreateField(f);
    // The table enters the database only here; until then the fields belong to an unsaved
    // definition.
    td.Append();
    td.Close();
    db.Close();
    return 1;
  } catch (CDaoException* e) {
    e->Delete();
    Close();
    return 0;
  }
}

int ACD_CUnitYotoTbl::DeleteCode(const char* code) {
  if (!IsOpen() || !code || !*code || !CanUpdate()) return 0;
  try {
    // The code is compared as a value with each row's own, never put into a criterion's text.
    if (!IsBOF()) MoveFirst();
    while (!IsEOF()) {
      // A deleted record stays current until the recordset moves, so MoveNext follows in both
      // cases.
      if (m_Code == code) Delete();
      MoveNext();
    }
    // Finding no row of the code is success too, which lets the first save of a unit go on.
    return 1;
  } catch (CDaoException* e) {
    e->Delete();
    return 0;
  }
}

int ACD_CUnitYotoTbl::AddRows(const char* code, const ACD_UnitYotoMap& map) {
  if (!IsOpen() || !code || !*code || !CanUpdate()) return 0;
  for (const auto& [key, info] : map) {
    try {
      // The fields set after AddNew reach the table only with Update, one new row for each key.
      AddNew();
      m_Code = code;
      m_Equip = BYTE(acdUnitYotoKeyEquip(key));
      m_Duct = BYTE(acdUnitYotoKeyDuct(key));
      m_Usage = short(acdUnitYotoKeyUsage(key));
      m_Name = info.name;
      m_Category = info.category;
      m_PipeKind = info.pipeKind;
      m_JointKind = info.jointKind;
      m_Spare1 = info.spare1;
      m_Spare2 = info.spare2;
      Update();
    } catch (CDaoException* e) {
      e->Delete();
      return 0;
    }
  }
  return 1;
}

int ACD_CUnitYotoTbl::ReadRows(const char* code, ACD_UnitYotoMap& map) {
  // Needs a closed recordset, unlike DeleteCode and AddRows, because it opens and closes the table
  // itself.
  if (IsOpen() || !code || !*code) return 0;
  if (!OpenRetry(dbOpenDynaset, nullptr, 0)) return 0;
  try {
    if (!IsBOF()) MoveFirst();
    for (; !IsEOF(); MoveNext()) {
      if (m_Code != code) continue;
      const uint32_t key = acdUnitYotoKey(m_Equip, m_Duct, uint16_t(m_Usage));
      // When two rows give the same key, the first one read is kept.
      if (map.count(key)) continue;
      ACD_UnitYotoInfo info;
      info.name = m_Name;
      info.category = m_Category;
      info.pipeKind = m_PipeKind;
      info.jointKind = m_JointKind;
      info.spare1 = m_Spare1;
      info.spare2 = m_Spare2;
      // No row of a drawing is chosen yet; acdUnitDefaultTarget then searches by name and
      // category.
      info.targetRow = -1;
      map.emplace(key, info);
    }
    Close();
    return 1;
  } catch (CDaoException* e) {
    e->Delete();
    Close();
    return 0;
  }
}

int acdUnitYotoSave(const char* dbPath, const char* code, const ACD_UnitYotoMap& map) {
  ACD_CUnitYotoTbl table;
  table.SetDBPath(dbPath);
  // A table that does not open is taken as missing: it is made and opened again.
  if (!table.OpenRetry(dbOpenDynaset, nullptr, dbInconsistent)) {
    if (!table.CreateTable() || !table.OpenRetry(dbOpenDynaset, nullptr, dbInconsistent)) return 0;
  }
  // The old rows go first, so a unit saved with three usages and now with two ends with two rows.
  // If the deletion fails, nothing is added. An empty map just removes the rows and succeeds.
  const int ok = table.DeleteCode(code) && table.AddRows(code, map);
  table.Close();
  return ok ? 1 : 0;
}

int acdUnitYotoLoad(const char* dbPath, const char* code, ACD_UnitYotoMap& map) {
  // Cleared first, so a failed open does not leave the usages of another unit in the map.
  map.clear();
  ACD_CUnitYotoTbl table;
  table.SetDBPath(dbPath);
  return table.ReadRows(code, map);
}
