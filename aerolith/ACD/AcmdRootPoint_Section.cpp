// A point of the route given in a section window cut from a plan. The route's members live in the
// plan: the host carries what a command made there into its sections when the command ends. A
// pick in the section is therefore carried out of the section's frame into the plan before the
// point step sees it, and the step goes on as for a pick in the plan at the place the section
// shows: the plan drawing and point, the plan member behind a picked section figure, and the
// level field holding the height the pick shows in the section.
#include <cmath>

#include "ACC_Bsubset1.h"
#include "ACC_SourceInfo.h"
#include "ACD_ROT1.h"
#include "AcmdRootPoint.h"
#include "AcmdRootSub.h"
#include "Acmdrolb.h"
#include "bgb_danmen.h"
#include "bgb_sheetcontrol.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "ventui.h"
#include "zbzi.h"
#include "AcmdRootContext.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRunKind.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdRootPoint_Section.cpp");

namespace {

// The depth in the section's frame at which a section figure passes the pick: on its axis at the
// pick's foot (the nearer end for a figure shown end-on). False for a figure without an axis.
bool depthOnFigure(B_FigNode* fig, const tagRPT& pick, double* depth) {
  Z_CBziComn part(fig);
  tagRPT3 a, b;
  if (!part.GetVectPoi(0, &a) || !part.GetVectPoi(1, &b)) return false;
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  if (len2 < 1e-9) {
    *depth = std::hypot(pick.x - a.x, pick.y - a.y) <= std::hypot(pick.x - b.x, pick.y - b.y) ? a.z : b.z;
    return true;
  }
  double t = ((pick.x - a.x) * dx + (pick.y - a.y) * dy) / len2;
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  *depth = a.z + t * (b.z - a.z);
  return true;
}

// The level field at the height the section shows the run's axis at (`z`, in the plan): the
// field holds a rectangular duct's top or bottom by the level reference, as the route shows the
// level of a run's end.
void showAxisHeight(ACD_ROT1* p, double z, BGB_CSheet* sheet) {
  const double ratio = sheet ? acmdSheetScaleRatio(sheet) : 1.0;
  double level = ratio != 0 ? z / ratio : z;
  if (p->runKind == ACD_RUN_RECT) {
    const double half = p->height / 2.0;
    if (AGB_sCSys.levelRef == 1) level += half;
    if (AGB_sCSys.levelRef == 2) level -= half;
  }
  p->level = level;
  p->SetFieldValue(IDC_ROT1_FL, level, 0, nullptr);
}

}  // namespace

ACD_RouteSectionPick::ACD_RouteSectionPick(tagBCD_IF_Item* item, tagBCD_WIZD_Save* w) {
  BGB_CZum* section = item ? bgbZidToPtr(item->word1) : nullptr;
  const tagBGB_Danmen* dm = item ? acsbPlanSection(item->word1) : nullptr;
  ACD_ROT1* p = acmdRoutePanel();
  if (!dm || !p || !w) return;
  // A level trial under way takes no figure picked in another window: the step refuses it as given.
  if (BGB_sParmData.eventWord == ACD_EV_PICK && acmdRootData.routeMode == 8 && item->word1 != acmdRootRun.runZid) return;
  BGB_CZum* plan = dm->plan;
  tagBCD_PickRec* last = w->pickList && w->pickList->GetSize() ? w->pickList->GetAt(w->pickList->GetSize() - 1) : nullptr;
  const tagRPT pick = BGB_sParmData.point;
  // The depth of the point in the section's frame: that of the section figure picked where it
  // stands for a plan member; else, for a point of a run under way, the depth the level field
  // shows in the section (the run's, carried there as the pointer came in, or the one typed);
  // for a free first point, the section's cut line.
  B_FigNode* planNode = nullptr;
  double depth = 0;
  bool known = false;
  B_FigNode* fig = last && last->node && bfigIsAlive(last->node) ? bfigNodeFounder(last->node) : nullptr;
  if (!fig) {
    tagZFG_BziGetSizeParm q{};
    q.pt = pick;
    q.zid = section->zid;
    if (zfigBziGetSize(nullptr, 1, 1, &q, nullptr) != 0 && q.node && bfigIsAlive(q.node)) fig = q.node;
  }
  if (fig) {
    planNode = acmdRouteFindConnectedNode(fig, plan->zid);
    if (planNode) known = depthOnFigure(fig, pick, &depth);
  }
  tagACD_RootRun& run = acmdRootRun;
  if (!known && w->inputGiven >= 1) {
    if (run.runZid == section->zid) {
      depth = p->level;
    } else {
      tagRPT3 s;
      bgbDanmenToSection(dm, &run.curPoint, &s);
      depth = s.z;
    }
    known = true;
  }
  if (!known) {
    const tagRPT3 onCut{dm->p1.x, dm->p1.y, 0};
    tagRPT3 s;
    bgbDanmenToSection(dm, &onCut, &s);
    depth = s.z;
  }
  const tagRPT3 shown{pick.x, pick.y, depth};
  tagRPT3 P;
  if (!bgbDanmenToPlan(dm, &shown, &P)) return;

  // A run under way that followed the pointer into a section goes back to the plan with it (its
  // point is the plan's, as the last pick was carried there); a run that cannot go back takes the
  // pick as the section gives it.
  if (w->inputGiven >= 1 && run.runZid != plan->zid) {
    const int16_t given = w->pickZid;
    w->pickZid = plan->zid;
    const bool back = acmdRouteFollowRunInto(w, plan->zid);
    w->pickZid = given;
    if (!back) return;
  }

  // The pick as the plan has it.
  m_item = item;
  m_curZid = BGB_sCSys.curZid;
  item->word1 = plan->zid;
  BGB_sParmData.point = {P.x, P.y};
  w->pickZid = plan->zid;
  w->inputValue.pt = {P.x, P.y};
  if (last) {
    last->zid = plan->zid;
    last->point = {P.x, P.y, last->point.z};
    last->node = planNode;
  }
  BGB_sCSys.curZid = plan->zid;
  // What the run starts at a free point goes onto the plan's sheet of the name of the section's
  // current sheet, the plan's current sheet while the step works.
  BGB_CSheet* drawOn = section->firstSheet ? BGB_CZumSheet(plan).GetSameNameSheet(section->firstSheet->GetSheetName()) : nullptr;
  if (drawOn && drawOn != plan->firstSheet) {
    m_planSheet = plan->firstSheet;
    m_plan = plan;
    m_planZid = plan->zid;
    BGB_CZumSheet(plan).SetCurSheet(drawOn);
  }
  // The pick's height as the level of the point in the plan.
  showAxisHeight(p, P.z, run.member[0].sheet ? run.member[0].sheet : plan->firstSheet);
  // The next segment tried in the plan as the pointer at the pick would show it there.
  if (w->inputGiven >= 1) acmdRouteTrackPointAt(item, w, tagRPT{P.x, P.y});
}

ACD_RouteSectionPick::~ACD_RouteSectionPick() {
  if (!m_item) return;
  BGB_sCSys.curZid = m_curZid;
  if (m_planSheet && bgbZidToPtr(m_planZid) == m_plan && m_plan->firstSheet != m_planSheet)
    BGB_CZumSheet(m_plan).SetCurSheet(m_planSheet);
}

void acmdRouteListToSection(const tagBGB_Danmen* section, B_CListForm* list) { acsbProjectToSection(section, list); }

bool acmdRouteSectionPreview(tagBCD_IF_Item* item, tagBCD_WIZD_Save* w, int16_t zid) {
  const tagBGB_Danmen* dm = acsbPlanSection(zid);
  tagACD_RootRun& run = acmdRootRun;
  ACD_ROT1* p = acmdRoutePanel();
  if (!dm || !p || !item || !w || dm->plan->zid != run.runZid) return false;
  tagRPT cursor;
  if (!bclbGetMousePos(&cursor, zid)) return true;
  tagRPT3 at;
  bgbDanmenToSection(dm, &run.curPoint, &at);
  const tagRPT3 shown{cursor.x, cursor.y, at.z};
  tagRPT3 P;
  if (!bgbDanmenToPlan(dm, &shown, &P)) return true;
  showAxisHeight(p, P.z, run.member[0].sheet ? run.member[0].sheet : dm->plan->firstSheet);
  tagBCD_IF_Item inPlan = *item;
  inPlan.word1 = dm->plan->zid;
  acmdRouteTrackPointAt(&inPlan, w, tagRPT{P.x, P.y}, dm, zid);
  // In the section the level field shows the run's depth there, as it does for a run that
  // followed the pointer in.
  p->level = at.z;
  p->SetFieldValue(IDC_ROT1_FL, at.z, 0, nullptr);
  return true;
}
