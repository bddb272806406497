// The sleeve value of a sleeve or box (see ACD_BChgSleeveValue.h).
#include "ACD_BChgSleeveValue.h"

#include <cmath>

#include "bziattr.h"
#include "figstore.h"
#include "member_msgs.h"

float acdBChgSleeveValue(B_FigNode* sleeve) {
  ZFG_BziAttrQuery q;
  q.code = BZA_DUCT_ENDS;
  float v = 0;
  if (sleeve && bfigIsAlive(sleeve) == 1 && bobjSend(sleeve, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.count > 0 && q.data)
    v = static_cast<const ZBA_DuctEnd*>(q.data)[0].offset;
  // Runs on every path, also when the query was never sent or was refused.
  zfigBziAttrQueryFree(&q);
  return std::isfinite(v) ? v : 0;
}

void acdBChgSetSleeveValue(B_FigNode* sleeve, float value) {
  if (!sleeve || bfigIsAlive(sleeve) != 1) return;
  ZFG_BziAttrQuery q;
  q.code = BZA_DUCT_ENDS;
  // Exactly one end record is written; apart from the offset, its fields go out value-initialised.
  q.count = 1;
  int32_t flag = 1;
  ZBA_DuctEnd end{};
  end.offset = value;
  q.flags = &flag;
  q.data = &end;
  bobjSend(sleeve, ZFG_MSG_ATTR_WRITE, &q);
  // `end` is a local destroyed before `q`, so its address is taken out first.
  q.data = nullptr;
}
