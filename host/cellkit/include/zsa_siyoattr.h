// The design-data (仕様) attributes of a part: a list of items, each with its value and its unit.
// An item is known by its name; a list holds each item once.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "mfc/afxstr.h"
#include "win32/win32.h"

class ZSA_CAttrRec {
 public:
  uint8_t kind = 0;        // record kind
  uint8_t itemClass = 0;   // item class code
  uint8_t itemNo = 0;      // item number, 0 = no item from the item master
  uint8_t unitGroup = 0;   // unit group code
  uint8_t unitNo = 0;      // unit number
  CString itemName;        // the item
  CString value;           // its value
  CString unitName;        // its unit, empty for none
  // The texts shown for the record (MakeText): item, value and unit.
  CString itemText, valueText, unitText;

  void MakeText();
  // TRUE when the record names an item.
  BOOL IsReady() const;
  // TRUE when the record's unit can stand with its item: a unit of the unit master (a group's
  // head is no unit) for a record that names an item.
  BOOL ExistCheckUnit() const;
};

class ZSA_CSiyoAttr {
 public:
  int GetSize() const { return static_cast<int>(m_recs.size()); }
  // The record at an index, null past the end.
  const ZSA_CAttrRec* GetRec(int index) const;
  // The index of the record of the same item, -1 when the list has none.
  int ExistCheck(const ZSA_CAttrRec& rec) const;
  // Adds the record, or replaces the record of the same item; its index. -1 for a record
  // without an item.
  int Add(const ZSA_CAttrRec& rec);
  // Replaces the record at an index; FALSE past the end, for a record without an item or for
  // an item that another record of the list already has.
  BOOL SetAt(int index, const ZSA_CAttrRec& rec);
  void RemoveAt(int index);
  void RemoveAll() { m_recs.clear(); }
  bool operator==(const ZSA_CSiyoAttr& o) const;

 private:
  std::vector<ZSA_CAttrRec> m_recs;
};
