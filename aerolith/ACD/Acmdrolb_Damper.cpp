// Fire damper insertion: the damper part "ZFDRTCOA00" placed at the start of a stretch of a run,
// created in the drawing or only outlined into a figure list.
#include "Acmdrolb_Fit.h"
#include "AcmdRolb2_Frame.h"
#include "AcmdRootSub.h"
#include "forms.h"
#include "partindex.h"
#include "AcmdRouteSizeRec.h"

// Fills one fitting record from the line and size, then takes one of two paths: modes 1 and 4
// build the figure into a list, other modes create a node and join it. Both paths overwrite the
// line and size with values read back from the result, so the caller goes on from there. If the
// part cannot be made, both stay as they were.
void acmdRouteInsertFireDamper(const tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* line, tagRPT3 orient,
                               tagACD_RouteSize* size,
                               B_CListForm* list, uint8_t append, uint8_t mode, uint8_t override, uint8_t kind,
                               int16_t usage) {
  if (!sheet || !line || !size) return;
  ACD_CRouteFitFrame f;
  const bool listMode = mode == 1 || mode == 4;
  if (!f.Init(sheet, 3, override, mode)) return;
  f.Usage(static_cast<int8_t>(kind), usage);
  f.SetCode("ZFDRTCOA00");
  f.attr.flag14 = 0;
  f.attr.flag15 = 0;
  f.attr.levelRef = 0;
  f.attr.flag465 = 1;
  f.attr.flag466 = 2;
  for (int k = 0; k < 4; ++k) f.attr.pipe[k] = static_cast<uint16_t>(size->size1);
  f.rec.start = line->s;
  f.rec.pts[0] = line->e;
  f.rec.pts[1] = line->s.Add(orient);
  f.rec.segCount = 2;
  f.rec.length = 0;
  f.rec.flag552 = 0;
  sZBZ_Headtbl.ClearAll();

  if (listMode) {
    B_CListForm made;
    if (acmdRouteGetPartFigure(ctx, sheet, &f.rec, &made, 0, 1) != 1) return;
    if (append == 1 && list) *list += made;
    *line = {f.rec.start, f.rec.pts[0]};
    size->size1 = static_cast<int16_t>(f.attr.pipe[0]);
    return;
  }
  B_FigNode* node = f.Create(nullptr);
  if (!node) return;
  ACD_CRouteFitFrame::Join(node);
  const std::vector<tagRPT3> axis = ACD_CRouteFitFrame::Outline(node);
  // An outline of fewer than two points leaves the caller's line unchanged, while the size is
  // still read from the node.
  if (axis.size() >= 2) *line = {axis[0], axis[1]};
  acmdRouteFitReadEnd(node, 1, size);
}
