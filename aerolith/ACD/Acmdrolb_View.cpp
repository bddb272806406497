// Route library: plan and section views: the plan list of a drawing, the plan behind a section,
// points carried between a section and its plan, and the linked figure of a member in a view.
#include "Acmdrolb.h"

#include "ACC_Geom.h"
#include "corekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "bgb_danmen.h"

static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_View");

namespace {

bool isSection(BGB_CZum* zum) { return zum && zum->side.GetKindOfPlan() == BGB_PLAN_SECTION; }

BGB_CZum* basePlan(BGB_CZum* zum) {
  tagBGB_Danmen* dm = zum ? zum->side.GetDanmenInf() : nullptr;
  return dm ? dm->plan : nullptr;
}

}  // namespace

int acmdIsSameOrPlanSheet(int16_t a, int16_t b) {
  BGB_CZum* za = bgbZidToPtr(a);
  BGB_CZum* zb = bgbZidToPtr(b);
  if (!za || !zb) return 0;
  if (za == zb) return 1;
  for (tagBGB_Heimen* h = za->side.GetFirstHeimenInf(); h; h = za->side.GetNextHeimenInf())
    if (h->zid == b) return 1;
  return 0;
}

int acmdSheetHasLinkedView(BGB_CZum* zum) {
  if (!zum) return 0;
  BGB_CSide& side = zum->side;
  if (side.GetKindOfPlan() == BGB_PLAN_VIEW) {
    for (int i = 1; i <= side.GetHeimenInfNum(); ++i)
      if (side.IsHeimenInf(i) && bgbZidToPtr(side.GetHeimenInf(i)->zid)) return 1;
    return 0;
  }
  return basePlan(zum) ? 1 : 0;
}

void acmdGetPlanSheetId(int16_t zid, int16_t* out) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  if (!zum || !out) return;
  int32_t kind = zum->side.GetKindOfPlan();
  if (kind == BGB_PLAN_PLAIN || kind == BGB_PLAN_VIEW) *out = zum->zid;
  else if (kind == BGB_PLAN_SECTION) *out = basePlan(zum) ? basePlan(zum)->zid : zid;
}

// A section's figures stand in the host's section frame (bgb_danmen.h), into which the host
// carries the plan's figures: the section's points are carried by that frame, so that a point of
// the plan and its place in the section agree with the figures the host carried. Any other
// drawing, and a section without a plan, copies the point.
int acmdRouteToSectionCoords(BGB_CZum* zum, BGB_CSheet* sheet, const tagRPT3* point, tagRPT3* out) {
  (void)sheet;
  *out = *point;
  if (isSection(zum) && basePlan(zum)) bgbDanmenToPlan(zum->side.GetDanmenInf(), point, out);
  return 1;
}

int acmdRouteFromSectionCoords(BGB_CZum* zum, BGB_CSheet* sheet, const tagRPT3* point, tagRPT3* out) {
  (void)sheet;
  *out = *point;
  if (isSection(zum) && basePlan(zum)) bgbDanmenToSection(zum->side.GetDanmenInf(), point, out);
  return 1;
}

B_FigNode* acmdRouteFindConnectedNode(B_FigNode* member, int16_t zid) {
  if (!member || !bfigIsAlive(member)) return nullptr;
  BGB_CZum* target = bgbZidToPtr(zid);
  BGB_CZum* own = bfigGetNodeZum(bfigNodeFounder(member));
  if (isSection(own)) {
    BGB_CZum* view = isSection(target) ? basePlan(target) : target;
    B_FigNode* planMember = nullptr;
    if (view)
      for (BFG_CEnumConnect e(member, view->zid); e.GetKey(); e.Next())
        if (e.GetKey() == BFG_LINK_PLAN) {
          planMember = e.GetNode();
          break;
        }
    if (!planMember) return nullptr;
    member = planMember;
  }
  if (!isSection(target)) return member;
  for (BFG_CEnumConnect e(member, zid); e.GetKey(); e.Next())
    if (e.GetKey() > BFG_LINK_PLAN && e.GetKey() < BFG_LINK_SECTION_LAST + 1) return e.GetNode();
  return nullptr;
}
