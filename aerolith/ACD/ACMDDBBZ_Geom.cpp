// Geometry steps of the developer table: a member turned about a sloped axis given by two points
// and an angle (511), and a 3-D polyline through the form points of picked members nearest the
// picks (518).
#include <cmath>
#include <vector>
#include "ACMDDBBZ.h"
#include "bgbside.h"
#include "corekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "lxpt_lineell.h"
#include "zbzi.h"
#include "zlm_vectrot.h"

namespace {

constexpr uint32_t kNoInput = 0x400;   // the input ended without a point, value or figure

tagRPT plan(const tagRPT3& p) { return {p.x, p.y}; }
tagRPT3 sub3(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tagRPT3 add3(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

const tagBCD_PickRec* lastPick(const tagBCD_WIZD_Save* rec, int back = 0) {
  if (!rec || !rec->pickList) return nullptr;
  const int n = rec->pickList->GetSize();
  return n - 1 - back >= 0 ? rec->pickList->GetAt(n - 1 - back) : nullptr;
}

// The rubber segment from the last pick's point to the cursor, in the pick's window.
int rubberFromLastPick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_PickRec* pr = lastPick(rec);
  if (!pr) return 0;
  tagRPT mouse{};
  if (bclbGetMousePos(&mouse, pr->zid) != 1) return 0;
  const tagRPT from = plan(pr->point);
  bclbSetRubSeg(pr->zid, &from, &mouse, 0);
  return 0;
}

}  // namespace

// ---- step 511 ----

tagACD_DebugRotate acmdDebugRotate;

void acmdDebugRotateTarget(const tagRPT& cursor, tagRPT3* q, double* height) {
  const tagACD_DebugRotate& r = acmdDebugRotate;
  tagRPT3 out{};
  bool onEllipse = false;
  if (lfigCmpr0D(r.ellipse.minor) != 0) {
    const tagRLINE toCursor{r.ellipse.centre, cursor};
    tagRPT cut[2];
    int codes[2] = {0, 0};
    if (lxptLineEll(&toCursor, &r.ellipse, cut, codes) == 2) {
      const tagRPT& c = codes[0] == LXPT_ON_SEGMENT ? cut[0] : cut[1];
      out = {c.x, c.y, 0};
      onEllipse = true;
    }
  }
  // The plan line through P1 along P1->P2, reaching as far back, turned a quarter about P1.
  const tagRPT p1 = plan(r.p1);
  const tagRPT d{r.p2.x - r.p1.x, r.p2.y - r.p1.y};
  tagRSEG across{};
  across.s = {p1.x - d.x, p1.y - d.y};
  across.e = {p1.x + d.x, p1.y + d.y};
  ltransTurnSeg(&across, &p1, 90.0, &across);
  if (!onEllipse) {
    tagRPT near{};
    lptNearToSeg(&cursor, &across, &near);
    out = {near.x, near.y, 0};
  }
  if (height) {
    const double dz = r.p2.z - r.p1.z;
    if (lfigCmpr0D(dz) != 0) {
      *height = r.p1.z + ((r.p1.y - out.y) * (r.p2.y - r.p1.y) + (r.p1.x - out.x) * (r.p2.x - r.p1.x)) / dz;
    } else {
      // A level axis: above or below P1 by the axis's length, by the side of the line square
      // to the axis that the cursor is on.
      tagRLINE side{across.s, across.e};
      ltransTurnLine(&side, &p1, 90.0, &side);
      *height = lchkposPtLine(&side, &cursor) >= 0 ? r.p1.z + r.length3d : r.p1.z - r.length3d;
    }
    out.z = *height;
  }
  if (q) *q = out;
}

int acmdDebugRotateRubber(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickList->GetSize() <= 3) return 0;
  const tagBCD_PickRec* third = lastPick(rec, 2);
  tagRPT mouse{};
  if (!third || bclbGetMousePos(&mouse, third->zid) != 1) return 0;
  const tagACD_DebugRotate& r = acmdDebugRotate;
  B_CListForm list;
  // The guide ellipse as a closed line of chords.
  B_CFormVctPt ell;
  ell.SetDefault(80);
  ell.closed = 1;
  const double t = r.ellipse.turn * 3.14159265358979323846 / 180.0;
  constexpr int kChords = 72;
  for (int k = 0; k < kChords; ++k) {
    const double a = 2 * 3.14159265358979323846 * k / kChords;
    const double u = r.ellipse.major * std::cos(a), v = r.ellipse.minor * std::sin(a);
    ell.Add({r.ellipse.centre.x + u * std::cos(t) - v * std::sin(t), r.ellipse.centre.y + u * std::sin(t) + v * std::cos(t),
             r.p1.z});
  }
  list.Entry(ell);
  auto segment = [&](const tagRPT3& a, const tagRPT3& b) {
    B_CFormVctPt s;
    s.SetDefault(16);
    s.closed = 0;
    s.Add(a);
    s.Add(b);
    list.Entry(s);
  };
  segment(r.p1, r.p2);
  tagRPT3 q{};
  acmdDebugRotateTarget(mouse, &q, nullptr);
  segment(r.p1, {q.x, q.y, r.p1.z});
  brubberDraw(third->zid, &list, 0, 1);
  return 0;
}

namespace {

tagRPT3 pickPoint(const tagBCD_WIZD_Save* rec) {
  const tagBCD_PickRec* pr = lastPick(rec);
  return pr ? tagRPT3{pr->point.x, pr->point.y, 0} : tagRPT3{BGB_sParmData.point.x, BGB_sParmData.point.y, 0};
}

// The angle input: the axis rises from P1 to P2 by the angle; an upright axis only from one point.
int32_t takeAngle() {
  tagACD_DebugRotate& r = acmdDebugRotate;
  r.angle = (BGB_sParmData.eventWord & kNoInput) ? 0.0 : std::fmod(BGB_sParmData.value, 360.0);
  const double absA = std::fabs(r.angle);
  if (lfigCmpr1D(absA, 90.0) != 0 && lfigCmpr1D(absA, 270.0) != 0) {
    r.p2.z = lcalcTan(r.angle) * r.planLength + r.p1.z;
  } else {
    if (lfigCmpr0D(r.planLength) != 0) return BCD_ASK_AGAIN;
    r.planLength = 1000.0;
    r.p2.z = lfigCmpr1D(absA, 90.0) == 0 ? r.p1.z + r.planLength : r.p1.z - r.planLength;
  }
  r.length3d = lfig3dLengPtPt(&r.p1, &r.p2);
  r.axis = {r.p1, r.p2};
  lfig3dGetVctAng(&r.axis, &r.planAngle, &r.angle);
  r.ellipse = {{r.p1.x, r.p1.y}, r.length3d, std::fabs(lcalcSin(r.angle)) * r.length3d, r.planAngle + 90.0};
  return BCD_TAKE_NEXT;
}

// The member turned so that its first end's axis runs along P1->P2 from P1.
void rotateMember(B_FigNode* member) {
  tagACD_DebugRotate& r = acmdDebugRotate;
  Z_CBzi bzi(member, 0);
  tagRVCT3 axis{};
  if (bzi.GetRotAxis(&axis, 0) != 1) return;
  const int k = bzi.GetCtrNo(0);
  const int m = bzi.GetSCtrNo(k);
  tagRPT3 pk{}, pm{};
  if (k < 0 || m < 0 || bzi.GetVectPoi(k, &pk) != 1 || bzi.GetVectPoi(m, &pm) != 1) return;
  // The copy of the member's form: its alternate vertices as they start, the orientation point
  // with them, so that a rectangular section turns with its axis.
  if (bzi.SetAltInit() != 1) return;
  tagZLM_VectRotParm parm;
  for (tagRPT3 p{}; bzi.GetAltVct(static_cast<int>(parm.src.GetNum()), &p) == 1;) parm.src.Add(p);
  parm.word = k;
  parm.from.vect = {pm, pk};
  parm.from.spare = sub3(pk, sub3(axis.e, axis.s));
  parm.to.vect = {r.p1, r.p2};
  parm.to.spare = add3(r.p2, sub3(r.target, r.p1));
  if (zlmGeom3dVectRot(&parm) != 0) return;
  for (uint32_t i = 0; i < parm.result.GetNum(); ++i) {
    const tagRPT3 p = parm.result.GetPt(i);
    bzi.SetAltVct(static_cast<int>(i), &p);
  }
  bzi.BziAlt();
}

int32_t rotateWork(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  tagACD_DebugRotate& r = acmdDebugRotate;
  if (phase == BCD_PHASE_INPUT) {
    switch (rec->inputGiven) {
      case 0: return BCD_TAKE_NEXT;
      case 1:
        r.p1 = pickPoint(rec);
        return BCD_TAKE_NEXT;
      case 2: {
        r.p2 = pickPoint(rec);
        const tagRPT a = plan(r.p1), b = plan(r.p2);
        r.planLength = std::hypot(b.x - a.x, b.y - a.y);
        return BCD_TAKE_NEXT;
      }
      case 3: return takeAngle();
      case 4: {
        const tagRPT3 p = pickPoint(rec);
        double h = 0;
        acmdDebugRotateTarget(plan(p), &r.target, &h);
        r.toTarget = {r.p1, r.target};
        return BCD_TAKE_NEXT;
      }
      default: break;
    }
    phase = BCD_PHASE_EXEC;
  }
  if (phase == BCD_PHASE_EXEC) {
    // The member of the input item the host makes current at the work phase: the first.
    B_FigNode* member = rec->inputItems ? rec->inputItems[0].node : nullptr;
    if (member && bfigIsAlive(member) == 1) rotateMember(member);
    return ACMD_ANS_EXEC;
  }
  return acmdPhaseAnswer(phase);
}

AcmdStepRecord<5> s_rec511;
[[maybe_unused]] const bool s_built511 = acmdBuildStepRecord(
    s_rec511, acmdDebugStepTable, {.optionWord = 177},
    {acmdDebugInputRow(0x1, 0, 0x42, 0x1000001, 0, 0x100, 1, &acmdDebugSelCondMember, &acmdDebugPickAirMember),
     acmdDebugInputRow(0x1, 1, 0x43, 0x1000001, 0xff0500, 0x100),
     acmdDebugWithCallback(acmdDebugInputRow(0x1000201, 1, 0x44, 0x1010001, 0xff0700, 0x100), 0x101,
                           &rubberFromLastPick),
     acmdDebugInputRow(0x404, 0, 0x45, 0x1000001, 0xff0700, 0x100),
     acmdDebugWithCallback(acmdDebugInputRow(0x1000205, 1, 0x46, 0x1000001, 0xff0700, 0x100), 0x101,
                           &acmdDebugRotateRubber)});

// ---- step 518 ----

B_CFormVctPt makePolyline() {
  B_CFormVctPt f;
  f.SetDefault(104);
  f.closed = 0;
  return f;
}

// The form point of the picked member nearest the pick; false when the member has none.
bool nearestVector(const tagBCD_PickRec* pr, tagRPT3* out) {
  if (!pr || !pr->node) return false;
  Z_CBzi bzi(pr->node, 0);
  const tagRPT at = plan(pr->point);
  const int i = bzi.GetNearBziVct(&at);
  return i >= 0 && bzi.GetVectPoi(i, out) == 1;
}

bool samePoint(const tagRPT3& a, const tagRPT3& b) { return lfig3dLengPtPt(&a, &b) < 0.001; }

// The next polyline point from the pick of this input: taken (appended), or refused as the
// point the line already ends at.
int32_t appendNearest(tagBCD_WIZD_Save* rec, int32_t taken) {
  B_CFormVctPt& line = acmdDebugVectorLine;
  tagRPT3 p{};
  if (!nearestVector(lastPick(rec), &p)) return BCD_ASK_AGAIN;
  if (line.GetNum() > 0 && samePoint(p, line.GetPt(line.GetNum() - 1))) return BCD_ASK_AGAIN;
  line.Add(p);
  return taken;
}

// The created polyline shown in the drawing's other views: a section hands it to the plan it
// was cut from first, then each listed plan view of that drawing is told of it.
void showInViews(B_FigNode* fig, BGB_CZum* zum) {
  struct {
    int16_t zid;
    int32_t flag;
    B_FigNode* node;
  } toReference{0, 1, nullptr};
  struct {
    int16_t zid;
    int32_t flag;
  } toView{0, 1};
  if (zum->side.GetKindOfPlan() == BGB_PLAN_SECTION) {
    const tagBGB_Danmen* d = zum->side.GetDanmenInf();
    if (!d || !d->plan) return;
    toReference.zid = d->plan->zid;
    if (bobjSend(fig, 0x20B, &toReference) == 0x10000) return;
    if (!toReference.node) return;
    fig = toReference.node;
    zum = d->plan;
  }
  const int16_t cur = BGB_sCSys.curZid;
  for (tagBGB_Heimen* h = zum->side.GetFirstHeimenInf(); h; h = zum->side.GetNextHeimenInf()) {
    if (h->zid == cur) continue;
    toView.zid = h->zid;
    if (bobjSend(fig, 0x1F8, &toView) == 0x10000) return;
  }
}

void createPolyline() {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  if (!zum || !zum->firstSheet) return;
  B_CFormVctPt& line = acmdDebugVectorLine;
  line.SetCurrent(zum, 1);
  // The form's first word loses its temporary-figure bit before the figure is made.
  line.kind &= ~0x40000000u;
  if (B_FigNode* fig = bobjCreate(zum->firstSheet, 400, 5, &line, 1)) showInViews(fig, zum);
}

int32_t vectorLineWork(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START:
      acmdDebugVectorLine.SetNum(0);
      return ACMD_ANS_START;
    case BCD_PHASE_INPUT:
      switch (rec->inputGiven) {
        case 0:
        case 1: return appendNearest(rec, BCD_TAKE_NEXT);
        case 2:
          if (BGB_sParmData.eventWord & kNoInput) return bcdMove(1);
          return appendNearest(rec, BCD_TAKE_STAY);
        default: break;
      }
      [[fallthrough]];
    case BCD_PHASE_EXEC:
      createPolyline();
      return ACMD_ANS_EXEC;
    default:
      return acmdPhaseAnswer(phase);
  }
}

AcmdStepRecord<3> s_rec518;

void vectorLineCancelled() {
  B_CFormVctPt& line = acmdDebugVectorLine;
  if (s_rec518.host.inputGiven >= 1 && line.GetNum() > 0) line.SetNum(line.GetNum() - 1);
}

[[maybe_unused]] const bool s_built518 = acmdBuildStepRecord(
    s_rec518, acmdDebugStepTable, {.optionWord = 178},
    {acmdDebugInputRow(0x1, 0, 0x4138, 0x1000001, 0, 0x100, 1, &acmdDebugSelCond, &acmdDebugPickAnyMember),
     acmdDebugWithCallback(acmdDebugInputRow(0x1000201, 0, 0x4138, 0x1000001, 0xff0500, 0x100, 1, &acmdDebugSelCond,
                                             &acmdDebugPickAnyMember),
                           0x101, &acmdDebugVectorRubber),
     acmdDebugWithCallback(acmdDebugInputRow(0x1000601, 0, 0x4139, 0x100ffff, 0xff0700, 0x100, 1, &acmdDebugSelCond,
                                             &acmdDebugPickAnyMemberAt),
                           0x101, &acmdDebugVectorRubber)});

}  // namespace

B_CFormVctPt acmdDebugVectorLine = makePolyline();

int acmdDebugVectorRubber(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const B_CFormVctPt& line = acmdDebugVectorLine;
  const tagBCD_PickRec* pr = lastPick(rec);
  if (!pr || line.GetNum() == 0) return 0;
  tagRPT mouse{};
  if (bclbGetMousePos(&mouse, pr->zid) != 1) return 0;
  const tagRPT from = plan(line.GetPt(line.GetNum() - 1));
  bclbSetRubSeg(pr->zid, &from, &mouse, 0);
  return 0;
}

int acmdDebugStepRotate(tagBCD_IF_Item* item) { return acmdDebugWizardStep(item, &s_rec511.host, rotateWork, nullptr); }
int acmdDebugStepVectorLine(tagBCD_IF_Item* item) {
  return acmdDebugWizardStep(item, &s_rec518.host, vectorLineWork, vectorLineCancelled);
}

[[maybe_unused]] static const bool s_filled511 = acmdSetStep(acmdDebugStepTable, 511, &acmdDebugStepRotate);
[[maybe_unused]] static const bool s_filled518 = acmdSetStep(acmdDebugStepTable, 518, &acmdDebugStepVectorLine);
