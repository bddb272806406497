// The screwed joint on a pipe tee's free end: the family by the decision byte, the joint laid
// from the line's start along it, created or previewed.
#include "AcmdRootScrew.h"
#include <string>
#include "AcmdRolb2_Frame.h"
#include "AcmdRootSub.h"
#include "forms.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

// Fills one part record through the fit frame, then takes its outline for a preview or creates the
// figure, and hands the ends and size back through line and size. The result is 1 on failure too,
// so it tells the caller nothing; a failure returns before line and size are written, though
// decision may already have changed.
int acmdRouteMakeScrewedJoint(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* line, const tagRPT3*,
                              tagACD_RouteSize* size, B_CListForm* list, int append, int32_t mode, uint8_t runKind,
                              uint8_t override, uint8_t* decision, int8_t partKind, int16_t usage,
                              ZFG_CHGroupAttInf* group) {
  if (!sheet || !line || !size || line->Length() < 0.001) return 1;
  ACD_CRouteFitFrame f;
  if (!f.Init(sheet, runKind, override, mode)) return 1;
  f.Usage(partKind, usage);
  const uint8_t d = decision ? *decision : 0;
  std::string family;
  if (d == 0 || d == 1) {
    family = f.Family();
    if (decision) *decision = 1;
  } else if (d == 3) {
    family = "JDRN";
  } else {
    family = "JNEJ";
    if (decision) *decision = 2;
  }
  std::string code = family + "T01NPL";
  if (!acmdRouteCodeExists(code)) code = "JDRNT01NPL";
  f.SetCode(code);
  for (auto& p : f.attr.pipe) p = static_cast<uint16_t>(size->size1);
  f.attr.flag14 = 0;
  f.attr.flag15 = 1;
  f.attr.flag465 = 1;
  f.attr.flag466 = 1;
  const tagRPT3 u = line->Vector();
  const double l = u.Length();
  f.rec.start = line->s;
  // The first point lies one unit behind the start: a line from (0, 0, 0) to (100, 0, 0) gives
  // start (0, 0, 0), pts[0] (-1, 0, 0) and pts[1] (100, 0, 0). The length test at the top keeps l
  // from being zero here.
  f.rec.pts[0] = line->s.Sub({u.x / l, u.y / l, u.z / l});
  f.rec.pts[1] = line->e;
  f.rec.segCount = 1;
  f.rec.flag552 = 0;

  if (mode == 1 || mode == 4) {
    B_CListForm made;
    if (acmdRouteGetPartFigure(ctx, sheet, &f.rec, &made, 2, ACD_RUN_PIPE) != 1) return 1;
    if (append == 1 && list) *list += made;
    *line = {f.rec.pts[0], f.rec.pts[1]};
    size->size1 = static_cast<int16_t>(f.attr.pipe[0]);
    return 1;
  }
  B_FigNode* node = f.Create(&acmdRouteRunOr(&ctx));
  if (!node) return 1;
  ACD_CRouteFitFrame::GiveGroup(node, group);
  ACD_CRouteFitFrame::Join(node);
  const std::vector<tagRPT3> o = ACD_CRouteFitFrame::Outline(node);
  // With fewer than three outline points the line stays as the caller gave it, while the size is
  // still read from the figure.
  if (o.size() >= 3) *line = {o[1], o[2]};
  acmdRouteFitReadEnd(node, 1, size);
  return 1;
}
