// The part-access object of the part engine: the entries of a member's part data with a current
// entry, and the member colour it carries. It also holds the member data of one part code
// (SetAllData): the part's search record and its classification (the ZbaComn base), whether the
// part tables hold the code and whether the member is drawn in several views.
#pragma once
#include <cstdint>

#include "partindex.h"
#include "zba_xbziparm.h"

struct ZbaBziAccess : public ZbaComn {
  int16_t curValue = 0;        // value of the current entry
  int32_t curIndex = 0;        // current entry, counted from 1
  int32_t count = 0;           // entries
  int32_t overrideWord = 0;    // set: the member takes the override colour 1, 1, 1, 1
  uint8_t colorFlag = 0;       // set: the member takes the stored colour
  uint8_t color[4] = {0, 0, 0, 0};

  // Loads the member data of a part code (compared upper-case): the search record and the
  // classification; the entries start over (current entry 0, the count left to the owner).
  // Non-zero when the part tables hold the code; a null or empty code clears the data.
  int SetAllData(const char* code);
  // Non-zero when the member data of the code last loaded was found.
  int StsBziDll() const { return m_dataFound; }
  // Non-zero when the member is drawn in several views (its view drawings, shown by the member
  // view panel); 0 without member data.
  int StsDenpyo() const;
  // The search record of the member data (all zero without one).
  const tagZ_BziSrchData& BziData() const { return m_data; }

 private:
  int32_t m_dataFound = 0;
  tagZ_BziSrchData m_data{};
};
