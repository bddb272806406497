// ventui: the take-off entry tables of the air-conditioning system. The quantity take-off reads
// its words from thirteen tables that map a key text to a value text: 0 the outlet sizes, 2 the
// insert sizes, 3 the insert kinds, 4 to 11 the component lists in four pairs (4 with 8, 5 with
// 9, 6 with 10, 7 with 11: the first of a pair the stock parts, the second the others), 12 the
// components left out of the take-off (1 is kept for the callers).
//
// The tables come from the take-off data of the current product's common data folder,
// "HiroiTbl.txt": one entry a line, "table,key,value" (CP932; a line starting with ';' or without
// two commas is passed over, as is a table number outside 0 to 12). They are read when first
// asked for and again whenever the folder has changed; SetValue changes the tables in memory only.
#pragma once
#include <map>
#include <string>

#include "mfc/afxstr.h"

class AGB_HiroiEntryTable {
 public:
  // The value of `key` into `out`: non-zero when the table holds the key; otherwise `out` takes
  // `def` (empty for none) and the answer is 0.
  int GetValue(const char* key, CString& out, const char* def = nullptr) const;
  void SetValue(const char* key, const char* value);
  void RemoveAll() { m_entries.clear(); }
  int GetCount() const { return static_cast<int>(m_entries.size()); }

 private:
  std::map<std::string, std::string> m_entries;
};

constexpr int AGB_HIROI_TABLE_COUNT = 13;
constexpr const char* AGB_HIROI_FILE = "HiroiTbl.txt";

// Table `n` (0 to 12) of the system's take-off entry tables, null for another number.
AGB_HiroiEntryTable* agbHiroiEntryTable(int n);
