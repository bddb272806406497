// A refrigerant pipe for the tests of this folder: a straight "ZCU1HFK001" from s to e in the
// gas and liquid sizes 15.88 and 9.52, made in the test's drawing.
#pragma once
#include "figstore.h"
#include "part_record.h"

inline B_FigNode* refrigPipe(BGB_CZum* zum, BGB_CSheet* sheet, tagRPT3 s, tagRPT3 e) {
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  partRecord(&rec, &attr, zum, sheet, "ZCU1HFK001", s, {e, {e.x, e.y, e.z + 1}});
  for (int k = 0; k < 4; ++k) {
    attr.refr1[k] = 15.88;
    attr.refr2[k] = 9.52;
  }
  attr.sysKind = 0;
  return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
}
