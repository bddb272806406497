// stepkit: the position check of a point given at a repeated input (see bclb_chkpos.h).
#include "bclb_chkpos.h"

#include "geomkit.h"
#include "stepkit.h"

int bclbWizdChkPosPtPt(const tagBCD_WIZD_Save* rec, const tagRPT* point) {
  if (!rec || !point || !rec->pickList) return 0;
  const int n = rec->pickList->GetSize();
  for (int i = 0; i + 1 < n; ++i) {
    const tagBCD_PickRec* pr = rec->pickList->GetAt(i);
    if (!pr) continue;
    const tagRPT q{pr->point.x, pr->point.y};
    if (lchkposPtPt(point, &q)) return 1;
  }
  return 0;
}
