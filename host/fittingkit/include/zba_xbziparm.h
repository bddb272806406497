// The part search parameter of the part engine: a part looked up by its code and classified
// (ZbaComn), and the part's extended parameter table (ZbaXBziParm): a table of named rows with
// typed columns, such as the sizes a part is made in. Type letters of the columns: 'K' a size
// of the part's kind (diameter or nominal size), 'W' a rectangular width, 'H' a rectangular
// height, 'G' and 'L' a refrigerant gas and liquid size (tenths of a millimetre); each column
// belongs to one port.
#pragma once
#include <cstddef>
#include <cstdint>

struct tagZBA_XBziHead {
  char code[13];
  char name[41];     // the part's name, shown as a title
  int16_t rows;
  int16_t cols;
  int16_t history;   // 58: records of the input history (0..5)
  uint8_t rest[4];
};
static_assert(sizeof(tagZBA_XBziHead) == 64 && offsetof(tagZBA_XBziHead, history) == 58);

struct tagZBA_XBziColumn {
  char name[53];
  char type;         // 53: 'K', 'W', 'H' ...
  int16_t port;      // 54: the port the column belongs to
  uint8_t rest[8];
};
static_assert(sizeof(tagZBA_XBziColumn) == 64 && offsetof(tagZBA_XBziColumn, type) == 53 &&
              offsetof(tagZBA_XBziColumn, port) == 54);

struct tagZBA_XBziRow {
  char name[52];
  int32_t values[52];   // one per column; the low 16 bits are used
};
static_assert(sizeof(tagZBA_XBziRow) == 260);

// A part code classified by the part tables of the current application (air conditioning,
// sanitary or application kind 4): found, rectangular, round, pipe, a part with extended
// parameters of its own kind, a part of standard shape, a line member (drawn along a path), a
// sub-class part. Every flag is 0 for a code the tables do not hold.
class ZbaComn {
 public:
  ZbaComn() = default;
  ZbaComn(const char* code, int flag);
  virtual ~ZbaComn() = default;
  void SetBziCode(const char* code);

  char m_code[13] = {0};
  int16_t m_zid = 0;
  int32_t bFound = 0, bKaku = 0, bMaru = 0, bPipe = 0, bXBzi = 0, bStdShape = 0, bSetugo2 = 0, bSubClass = 0;
  // The part's level is fixed by what it is joined to (partlevel.h), not taken from the bar.
  int32_t bFixedFL = 0;
};

class ZbaXBziParm : public ZbaComn {
 public:
  explicit ZbaXBziParm(int flag = 1);
  ~ZbaXBziParm() override = default;
  // Fills the header, the columns and the rows for the code: 0 done, non-zero when the part has
  // no extended parameters.
  virtual int GetXbziParm(const char* code);
  // The write-back of a table: the seed tables of the stand-in are fixed, so nothing is written
  // (1).
  virtual int UpdateXbziParm(const char* code);
  // One of the part's parameter sets (the input histories of the steel H section are sets 5
  // and 6): the sizes as GetXbziParm gives them with the set's history records; a later
  // UpdateXbziParm keeps the history of that set (zba_steel.cpp).
  int GetXbziParm(uint16_t set, const char* code);

  tagZBA_XBziHead head{};
  tagZBA_XBziColumn cols[50]{};
  uint8_t block[1300]{};   // the input history: 5 records of 260 bytes (tagZBA_XBziRow)
  tagZBA_XBziRow rows[512]{};
  int32_t readerWord[2] = {0, 0};
  const void* reader = nullptr;   // the header
  int16_t readerCount = 0, readerCount2 = 0;
  uint16_t paramSet = 0;   // the parameter set last read (0: the sizes)
};
