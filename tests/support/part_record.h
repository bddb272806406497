// The creation record of a part that the part engine makes along a polyline, for the programs
// and fixtures that build test drawings.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

#include "bzicreate.h"
#include "figstore.h"

// Clears `rec` and `attr` and fills the record for a part of `code` made on `sheet` of `zum`:
// from `start` through `pts`, whose last point is the orientation point (so a straight has two:
// its end and the orientation point). The record points at `attr`, which the caller fills.
inline void partRecord(tagACD_BziCreateParm* rec, tagACD_BziAttrRec* attr, BGB_CZum* zum, BGB_CSheet* sheet,
                       const char* code, tagRPT3 start, const std::vector<tagRPT3>& pts) {
  *rec = tagACD_BziCreateParm{};
  *attr = tagACD_BziAttrRec{};
  rec->unsetMarker = 255;
  std::strncpy(rec->code, code, 12);
  rec->segCount = static_cast<uint8_t>(pts.size() - 1);
  rec->start = start;
  int k = 0;
  for (const tagRPT3& p : pts) rec->pts[k++] = p;
  rec->attr = attr;
  rec->sheet = sheet;
  rec->zum = zum;
}
