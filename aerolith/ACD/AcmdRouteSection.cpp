// The frame of a section sheet for the route's corner checks.
#include "AcmdRouteSection.h"

#include "bgbside.h"

// Builds the frame from identity by turning about the section's line and then moving to `at`. Both
// outputs may be null and are written only after the inverse succeeds, so false leaves them
// untouched.
bool acmdRouteSectionFrame(BGB_CSheet* sheet, const tagRPT3& at, ZLM_Trans3d* toDrawing, ZLM_Trans3d* toFrame) {
  BGB_CZum* zum = sheet ? sheet->zum : nullptr;
  if (!zum || !zum->side.IsDanmenInf()) return false;
  const tagBGB_Danmen* dm = zum->side.GetDanmenInf();
  if (!dm) return false;
  ZLM_Trans3d t;
  t.SetIdentity();
  if (dm->kind == 2) t.OpeTurnY(&dm->axis);
  else t.OpeTurnZ(&dm->axis);
  t.OpeMove(&at, 1);
  ZLM_Trans3d inv = t;
  if (inv.Inverse() != 0) return false;
  if (toDrawing) *toDrawing = t;
  if (toFrame) *toFrame = inv;
  return true;
}
