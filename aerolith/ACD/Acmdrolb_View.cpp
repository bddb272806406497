// Route library: plan and section views: the plan list of a drawing, the plan behind a section,
// points carried between a section and its plan, and the linked figure of a member in a view.
#include "Acmdrolb.h"

#include "ACC_Geom.h"
#include "corekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"

static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_View");

namespace {

bool isSection(BGB_CZum* zum) { return zum && zum->side.GetKindOfPlan() == BGB_PLAN_SECTION; }

BGB_CZum* basePlan(BGB_CZum* zum) {
  tagBGB_Danmen* dm = zum ? zum->side.GetDanmenInf() : nullptr;
  return dm ? dm->plan : nullptr;
}

BGB_CSheet* sheetNamed(BGB_CZum* zum, const BGB_CSheet* like) {
  if (!zum || !like) return nullptr;
  for (BGB_CSheet* s = zum->firstSheet; s; s = s->next)
    if (s->name == like->name) return s;
  return nullptr;
}

// A sheet's scale: its own when both scale words are set, else its drawing's.
double sheetScale(const BGB_CSheet* s) { return s ? accViewScale(s) : 1.0; }

// Base point of a view when it has no sheet of the name: the depth point of the view scaled by
// the drawing's scale over the sheet's about the drawing's base point.
tagRPT3 depthPoint(BGB_CZum* zum, const BGB_CSheet* sheet) {
  lmtrans3dPush();
  double s = sheetScale(sheet);
  tagRPT3 centre{zum->baseX, zum->baseY, 0};
  lmtrans3dSetScale(&centre, s != 0 ? zum->scale1 / s : 1.0);
  tagRPT3 in{0, 0, zum->side.GetDepth()}, out;
  lmtrans3dPt(&in, &out);
  lmtrans3dPop();
  return out;
}

// The section-to-plan matrix of a section drawing on the matrix stack (pushed by the caller);
// false when the drawing is no section with a plan.
bool sectionMatrix(BGB_CZum* section, BGB_CSheet* sheet) {
  BGB_CZum* plan = basePlan(section);
  if (!isSection(section) || !plan) return false;
  const tagBGB_Danmen* dm = section->side.GetDanmenInf();
  BGB_CSheet* s1 = sheetNamed(section, sheet);
  BGB_CSheet* s2 = sheetNamed(plan, sheet);
  tagRPT3 tb = s2 ? s2->place : depthPoint(plan, sheet);
  lmtrans3dSetMove(&tb, 0);
  tagRPT a{dm->axis.s.x, dm->axis.s.y}, b{dm->axis.e.x, dm->axis.e.y};
  double ang = lchkposPtPt(&a, &b) ? 0.0 : lfigGetPtPtAng(&a, &b);
  if (dm->kind == 2) lmtrans3dOpeTurnY(ang);
  else lmtrans3dOpeTurnZ(ang);
  if (s1 && s2) {
    double den = plan->scale1 * sheetScale(s1);
    lmtrans3dOpeScale(den != 0 ? section->scale1 * sheetScale(s2) / den : 1.0);
  }
  tagRPT3 ts = s1 ? s1->place : depthPoint(section, sheet);
  lmtrans3dOpeMove(&ts, 1);
  return true;
}

tagRPT3 carry(BGB_CZum* section, BGB_CSheet* sheet, const tagRPT3* in, bool toPlan) {
  lmtrans3dPush();
  tagRPT3 out = *in;
  if (sectionMatrix(section, sheet)) {
    if (!toPlan) lmtrans3dInverse();
    lmtrans3dPt(in, &out);
  }
  lmtrans3dPop();
  return out;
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

int acmdRouteToSectionCoords(BGB_CZum* zum, BGB_CSheet* sheet, const tagRPT3* plan, tagRPT3* out) {
  *out = carry(zum, sheet, plan, false);
  return 1;
}

int acmdRouteFromSectionCoords(BGB_CZum* zum, BGB_CSheet* sheet, const tagRPT3* section, tagRPT3* out) {
  *out = carry(zum, sheet, section, true);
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
