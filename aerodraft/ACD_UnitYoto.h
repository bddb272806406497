// The usages of a unit's members: the map from a member's usage key (equipment number, duct or
// pipe, usage number) to what the usage was in the drawing the unit was registered from, and the
// table "ユニット－用途" of the all-units database that keeps them per unit code.
#pragma once
#include <cstdint>
#include <map>

#include "afxdao.h"
#include "mfc/afxstr.h"

// A usage key: bits 31-24 the equipment number (5 air conditioning, 6 sanitary), bits 23-16
// 0 pipe or 1 duct, bits 15-0 the usage number.
constexpr uint32_t acdUnitYotoKey(int equip, int duct, int usage) {
  return (uint32_t(equip & 0xFF) << 24) | (uint32_t(duct & 0xFF) << 16) | (uint32_t(usage) & 0xFFFFu);
}
constexpr int acdUnitYotoKeyEquip(uint32_t key) { return int(key >> 24); }
constexpr int acdUnitYotoKeyDuct(uint32_t key) { return int((key >> 16) & 0xFF); }
constexpr int acdUnitYotoKeyUsage(uint32_t key) { return int(key & 0xFFFF); }
// The tab prefix of a key: its equipment number and its duct or pipe part.
constexpr uint32_t acdUnitYotoKeyPrefix(uint32_t key) { return key & 0xFFFF0000u; }

struct ACD_UnitYotoInfo {
  CString name;        // 用途名称
  int16_t category = 0;   // 用途分類
  CString pipeKind;    // 直管種類
  CString jointKind;   // 継手種類
  CString spare1, spare2;
  int16_t targetRow = -1;   // the usage row of the target drawing (never stored)
};

using ACD_UnitYotoMap = std::map<uint32_t, ACD_UnitYotoInfo>;

// The table's name and the recordset over it in the database at a path.
extern const char ACD_UNIT_YOTO_TABLE[];

class ACD_CUnitYotoTbl : public CDaoRecordset {
 public:
  ACD_CUnitYotoTbl();
  ~ACD_CUnitYotoTbl() override;

  void SetDBPath(LPCTSTR path) { m_strDBPath = path ? path : ""; }
  CString GetDefaultDBName() override { return m_strDBPath; }
  CString GetDefaultSQL() override;
  void DoFieldExchange(CDaoFieldExchange* pFX) override;

  // Opens the recordset, once more after a database failure; 1 when either attempt opened it.
  int OpenRetry(int openType, LPCTSTR sql, int options);
  // Creates the table in the database file; 1 done, 0 on a database failure.
  int CreateTable();
  // Every row of the code removed (the code compared as a value); 1 done, 0 when the recordset is
  // not open for change, the code is empty or the database fails.
  int DeleteCode(const char* code);
  // One row per map entry, in key order; 1 when every row is stored.
  int AddRows(const char* code, const ACD_UnitYotoMap& map);
  // The rows of the code into the map (the first row of a key wins), on a recordset that is not
  // open; 1 done (also with no row), 0 on failure.
  int ReadRows(const char* code, ACD_UnitYotoMap& map);

  CString m_Code;
  BYTE m_Equip = 0;
  BYTE m_Duct = 0;
  short m_Usage = 0;
  CString m_Name;
  short m_Category = 0;
  CString m_PipeKind, m_JointKind, m_Spare1, m_Spare2;

 private:
  CString m_strDBPath;
};

// The code's rows replaced by the map's entries (the table made when missing); 1 done.
int acdUnitYotoSave(const char* dbPath, const char* code, const ACD_UnitYotoMap& map);
// The map emptied and filled with the code's rows; 1 done (an empty map when the code has none).
int acdUnitYotoLoad(const char* dbPath, const char* code, ACD_UnitYotoMap& map);
