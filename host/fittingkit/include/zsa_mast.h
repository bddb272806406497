// The masters of design-data (仕様) items: the item master (the items by class, class heads with
// item number 0), the unit master (unit groups and their units) and the user-item names.
//
// The masters are text files of the equipment masters folder of the common data ("Bzi_kmt\"):
// "SIYOITEM.KMT" one item a line as "class,item,user,name" (user 1 for a user item) and
// "SIYOUNIT.KMT" one unit a line as "group,unit,symbol,name" (unit 0 for the group's head). The
// user-item names are kept in the working file "?sAtUsr.kmt" of the common-data folder (the first
// character "A" for equipment kind 5, "S" for 6), one "item,name" a line.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "mfc/afxstr.h"

struct tagZSA_ItemMastRec {
  uint8_t kind;        // 1 an item record
  uint8_t classCode;
  uint8_t itemNo;      // 0 the class head
  uint8_t rest3[8];
  uint8_t userFlag;    // 1 a user item
  char name[92];
};
static_assert(sizeof(tagZSA_ItemMastRec) == 104 && offsetof(tagZSA_ItemMastRec, userFlag) == 11);

struct tagZSA_UnitMastRec {
  uint8_t group;
  uint8_t unit;
  uint8_t rest2[2];
  int32_t isUnit;      // 0 the group's head
  char name[44];
  char symbol[44];
};
static_assert(sizeof(tagZSA_UnitMastRec) == 96);

// GetFirstRecord / GetNextRecord: 1 with the next record, 0 at the end, -1 when the master cannot
// be read.
class ZSA_CItemMast {
 public:
  int GetFirstRecord(tagZSA_ItemMastRec* rec);
  int GetNextRecord(tagZSA_ItemMastRec* rec);

 private:
  std::vector<tagZSA_ItemMastRec> m_recs;
  size_t m_pos = 0;
  bool m_ok = false;
};

class ZSA_CUnitMast {
 public:
  int GetFirstRecord(tagZSA_UnitMastRec* rec);
  int GetNextRecord(tagZSA_UnitMastRec* rec);

 private:
  std::vector<tagZSA_UnitMastRec> m_recs;
  size_t m_pos = 0;
  bool m_ok = false;
};

class ZSA_CItemUsrMast {
 public:
  // 1 read (a missing file reads as empty) or 0 write; 0 when it cannot be opened.
  int OpenFile(int read);
  // The user's name of an item; empty when it has none.
  int GetItemName(int itemNo, CString* name) const;
  int WriteItemName(int itemNo, const char* name);
  // Writes the names when opened for writing; 1.
  int CloseFile();
  // The path of the working file.
  static std::string FilePath();

 private:
  std::vector<std::pair<int, std::string>> m_names;
  int m_mode = -1;
};
