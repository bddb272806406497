// codekit's code tables of the current equipment: the usage codes, the straight-pipe codes and
// the joint codes, kept together in one master file of the master folder ("ACODETBL.KMT";
// "ECODETBL.KMT" for equipment 4 and "SCODETBL.KMT" for equipment 6). After the 64-byte master
// header (type 24334) each table is a 32-byte section record, whose first two bytes are the
// number of rows, followed by its rows; the tables stand in the order usage, straight pipe,
// joint, and a table that the file lacks is empty.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The section record in front of a table's rows (32 bytes).
struct tagZFL_CodeMS_Section {
  int16_t count;
  uint8_t reserved2[30];
};
static_assert(sizeof(tagZFL_CodeMS_Section) == 32);

// A usage (32 bytes).
struct tagZFL_CodeMS_Yoto {
  int16_t number;       // 0
  char code[5];         // 2
  char name[21];        // 7
  char fig;             // 28: the usage's mark character, 0 = none
  uint8_t reserved29[3];
};
static_assert(sizeof(tagZFL_CodeMS_Yoto) == 32);
static_assert(offsetof(tagZFL_CodeMS_Yoto, code) == 2 && offsetof(tagZFL_CodeMS_Yoto, name) == 7 &&
              offsetof(tagZFL_CodeMS_Yoto, fig) == 28);

// A straight-pipe code (64 bytes).
struct tagZFL_CodeMS_Pipe {
  char code[5];         // 0
  char name[35];        // 5
  char code2[7];        // 40
  char code3[5];        // 47
  uint8_t reserved52[8];
  float value;          // 60
};
static_assert(sizeof(tagZFL_CodeMS_Pipe) == 64);
static_assert(offsetof(tagZFL_CodeMS_Pipe, code2) == 40 && offsetof(tagZFL_CodeMS_Pipe, code3) == 47 &&
              offsetof(tagZFL_CodeMS_Pipe, value) == 60);

// A joint code (32 bytes).
struct tagZFL_CodeMS_Tugite {
  char code[5];         // 0
  char name[21];        // 5
  uint8_t reserved26[6];
};
static_assert(sizeof(tagZFL_CodeMS_Tugite) == 32);

// The code file of the current equipment (a Windows path in its master folder).
std::string zflCodeTablePath();

// One table read from the code file when built (the argument is the host's selector; -1 and
// 0xFFFF both mean the current equipment's file). A missing or malformed file gives an empty
// table; no count is trusted beyond the rows the file holds.
template <class Row, int Index>
class ZFL_CCodeTable {
 public:
  explicit ZFL_CCodeTable(int16_t which = -1);
  int GetNum() const { return static_cast<int>(m_rows.size()); }
  const Row* GetData(int i) const { return i >= 0 && i < GetNum() ? &m_rows[static_cast<size_t>(i)] : nullptr; }
  // The display name of a code, null when the table has none.
  const char* GetName(const char* code) const;
  // The code of a display name, null when the table has none.
  const char* GetCode(const char* name) const;

 protected:
  std::vector<Row> m_rows;
};

class ZFL_CYotoCode : public ZFL_CCodeTable<tagZFL_CodeMS_Yoto, 0> {
 public:
  using ZFL_CCodeTable::ZFL_CCodeTable;
  // The mark character of a usage code, 0 when none or unknown.
  char GetFig(const char* code) const;
};
using ZFL_CPipeCode = ZFL_CCodeTable<tagZFL_CodeMS_Pipe, 1>;
using ZFL_CTugiteCode = ZFL_CCodeTable<tagZFL_CodeMS_Tugite, 2>;

extern template class ZFL_CCodeTable<tagZFL_CodeMS_Yoto, 0>;
extern template class ZFL_CCodeTable<tagZFL_CodeMS_Pipe, 1>;
extern template class ZFL_CCodeTable<tagZFL_CodeMS_Tugite, 2>;
