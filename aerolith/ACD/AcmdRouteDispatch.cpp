// The segment dispatcher: the drawing context, the level and the segment of one pick, how its start
// meets the member at the current end, the turn from the previous segment and the class of the
// end connection; then the hand-off to exactly one handler (trial first where the level the
// handler ends at is needed) and the commit of the segment into the end record.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACC_SourceInfo.h"
#include "ACD_ROT1.h"
#include "ACMDROOT_Level.h"
#include "AcmdRouteDispatch.h"
#include "AcmdRouteDispatch_Geom.h"
#include "AcmdRouteEndConn.h"
#include "AcmdRouteHost.h"
#include "AcmdRouteOmit.h"
#include "AcmdRouteSegEnd.h"
#include "AcmdSteel.h"
#include "Acmdrolb.h"
#include "bziattr.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "ventui.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "AcmdRouteTempObj.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdRouteDispatch.cpp");

namespace {

using acdDispatch::unitOf;
tagRPT3 along(const tagRPT3& p, const tagRPT3& u, double k) { return {p.x + u.x * k, p.y + u.y * k, p.z + u.z * k}; }
double planLen(const tagRVCT3& s) { return std::hypot(s.e.x - s.s.x, s.e.y - s.s.y); }
bool eq(double a, double b) { return lfigCmpr1D(a, b) == 0; }
bool near(double a, double b, double t) { return std::fabs(a - b) < t; }
tagRVCT3 reversed(const tagRVCT3& s) { return {s.e, s.s}; }

// p turned about the vertical through c.
tagRPT3 turnVertical(const tagRPT3& p, const tagRPT3& c, double deg) {
  return acdDispatch::turnAbout(p, {c, {c.x, c.y, c.z + 1}}, deg);
}

// Rise per unit of plan length; false for a vertical segment.
bool slopeOf(const tagRVCT3& s, double* k) {
  const double h = planLen(s);
  if (lfigCmpr0D(h) == 0) return false;
  *k = (s.e.z - s.s.z) / h;
  return true;
}

double planDir(const tagRVCT3& s) {
  double a = 0;
  lfig3dGetVctAng(&s, &a, nullptr);
  return a;
}

bool alive(B_FigNode* n) { return n && bfigIsAlive(n); }

// The context's panel, when it has a window.
ACD_ROT1* panelWithWindow(const tagACD_RootContext& ctx) {
  ACD_ROT1* p = ctx.panel;
  return p && p->GetSafeHwnd() ? p : nullptr;
}

}  // namespace

uint8_t acmdRouteEdgeSide(const tagRPT& picked, const tagRPT3& start) { return picked.x - start.x > 0 ? 1 : 2; }

tagRPT3 acmdRouteEdgeToAxis(const tagRVCT3& lead, double half, uint8_t side) {
  tagRPT3 back{};
  const tagRVCT3 rev = reversed(lead);
  acmdRouteMoveLine(&lead.e, &rev, half, &back);
  return lead.e.Sub(turnVertical(back, lead.e, side == 1 ? 90 : 270));
}

namespace {

struct Dispatch {
  // Arguments.
  tagACD_RootContext& ctx;
  BGB_CSheet* sheet;
  uint8_t kind;
  int32_t pass;
  tagACD_RouteSize* size;
  double level;
  tagRPT picked;
  tagACD_RootMember* end;
  B_CListForm* form;
  int32_t relayout;
  int32_t mode;
  uint8_t side;
  B_CListForm* form2;

  // Context.
  tagACD_RootData& st = *ctx.data;
  tagACD_RootRun& run = acmdRouteRunOr(&ctx);
  const ZGB_CShoki* shoki = nullptr;
  uint8_t style = 0;
  bool section = false;
  double ratio = 1;
  bool slopeMode = false;
  bool design = false;
  uint8_t align = 0;
  double argLevel = 0;
  // How far the run's axis lies from the axis of the member at its end when their tops or
  // bottoms are flush (a rectangular run on a round duct's end).
  double alignOffset = 0;

  // What reaches the handlers.
  tagRVCT3 seg{};
  tagRPT3 up{0, 0, 1};
  double value = 0, D = 0;
  uint8_t segClass = 0;
  tagRPT used{};

  // Bookkeeping of the run under way.
  bool endSaved = false;
  tagRVCT3 savedEnd{}, savedEnd2{};
  bool sideEntry = false;
  int16_t roundPort = 0;      // a rectangular rise from a round equipment port: its diameter
  tagRPT3 savedUp{0, 0, 1};
  uint8_t savedState = 0;
  double refLevel = 0, levelA = 0, levelB = 0, secondOffset = 0;
  int32_t bendRoom = 1;
  double askedChange = 0;   // the height change asked, before the classifier bounds it
  tagACD_RouteOmitLists omit{};   // what the commit hides

  bool commit() const { return mode == ACD_BUILD_COMMIT || mode == ACD_BUILD_RELAY_COMMIT; }
  bool preview() const { return mode == ACD_BUILD_PREVIEW || mode == ACD_BUILD_RELAY_PREVIEW; }
  double W() const { return size->size1; }
  double H() const { return size->size2; }
  double memberW() const { return end->size.size1; }
  double memberH() const { return end->size.size2; }

  // ---- common start ----------------------------------------------------------------------
  void commonStart() {
    if (ACD_ROT1* p = ctx.panel) {
      p->levelOverride = 0;
      p->overrideHeight = 0;
      p->overrideLevel = 0.0;
    }
    st.routeDir = end->continuation;
    for (uint8_t k = kind == ACD_RUN_DRAIN ? 1 : 4; k <= 4; ++k)
      acmdRouteResolveJointKind(&st.kindVariant[k - 1], k, end, st.routeDir, 0);

    shoki = acmdShokiOf(sheet->zum);
    style = acmdRouteDrawStyleAtScale(sheet, shoki, 0, kind, mode);
    section = sheet->zum && sheet->zum->side.GetKindOfPlan() == BGB_PLAN_SECTION;
    ratio = acmdSheetScaleRatio(sheet);
    if (!(section && relayout != 1)) level *= ratio;
    argLevel = level;
    design = acmdDesignMode() != 0;
    slopeMode = !section && !design && (kind == ACD_RUN_PIPE || kind == ACD_RUN_DRAIN);
    align = acmdCurAlignment();

    if (ACD_ROT1* p = panelWithWindow(ctx)) {
      const bool off = section || (kind == ACD_RUN_RECT && end->runKind == ACD_RUN_ROUND) ||
                       (kind == ACD_RUN_ROUND && end->runKind == ACD_RUN_RECT && end->endState != ACD_END_SIDE);
      p->EnableCtl(IDC_ROT1_FL, !off);
      p->EnableCtl(IDC_ROT1_FL_SPIN, !off);
    }

    const int t = shoki ? shoki->GetShowScaleFract(acmdSheetScaleDen(sheet)) : 7;
    const ZGB_CScaleRow* row = shoki && t >= 0 && t < 7 ? &shoki->scaleRows[t] : nullptr;
    switch (kind) {
      case ACD_RUN_RECT: {
        if (style == 0) style = row && (row->rectBoundary < W() || row->rectBoundary < H()) ? 2 : 1;
        if (W() == 0 && H() == 0) style = 1;
        ACD_ROT1* p = ctx.panel;
        if ((p && p->startFlag) || (design && W() == 0 && H() == 0)) {
          if (ACD_ROT1* pw = panelWithWindow(ctx)) pw->SelectChoice(IDC_ROT1_LEVELREF, 0);
          if (p) p->levelRef = 0;
          AGB_sCSys.levelRef = align = 0;
          level += H() * ratio * 0.5;
        }
        if (end->runKind == ACD_RUN_ROUND) {
          // The duct's top (bottom) is flush with the round duct's: its axis lies the alignment
          // offset from the round duct's.
          const double z = end->seg.e.z;
          const double offset = static_cast<int16_t>(0.5 * ratio * (memberW() - H()));
          if (section) {
            level = z;
          } else if (align == 1) {
            alignOffset = offset;
            level = z + 0.5 * ratio * memberW();
          } else if (align == 2) {
            alignOffset = -offset;
            level = z - 0.5 * ratio * memberW();
          } else {
            level = z;
          }
        }
        break;
      }
      case ACD_RUN_ROUND:
        if (style == 0) style = row && row->roundBoundary < W() ? 2 : 1;
        if (end->runKind != ACD_RUN_RECT || end->endState == ACD_END_SIDE) {
          if (ACD_ROT1* pw = panelWithWindow(ctx)) {
            pw->SelectChoice(IDC_ROT1_LEVELREF, 0);
            pw->EnableCtl(IDC_ROT1_LEVELREF, false);
          }
          AGB_sCSys.levelRef = align = 0;
        } else {
          if (ACD_ROT1* pw = panelWithWindow(ctx)) pw->EnableCtl(IDC_ROT1_LEVELREF, !section);
          const double z = end->seg.e.z;
          if (align == 1) level = z + 0.5 * ratio * memberH();
          else if (align == 2) level = z - 0.5 * ratio * memberH();
          else level = z;
        }
        break;
      case ACD_RUN_PIPE:
      case ACD_RUN_DRAIN:
        if (kind == ACD_RUN_PIPE && mode != 3 && mode != 4) {
          if (style == 0) style = row && row->pipeBoundary < W() ? 2 : 1;
        } else if (!(kind == ACD_RUN_PIPE && mode == 4) && style == 0) {
          if (row && row->pipeBoundary < W()) {
            style = 2;
          } else {
            style = 1;
            side = 0;
          }
        }
        break;
      default:
        break;
    }
    if (style == 1) side = 0;
    used = {end->seg.e.x, end->seg.e.y};
    acmdRouteCollectOmitLinks(end->node, &omit);
  }

  // A side marker: a closed outline from the base along the direction, 70 long, with its head.
  void sideMarker(const tagRPT3& base, const tagRPT3& dir) {
    if (!form) return;
    const tagRPT3 tip = along(base, dir, 70 * ratio);
    const tagRPT3 a = along(tip, dir, -35 * ratio);
    B_CFormVctPt f;
    f.SetDefault(56);
    f.color = 1;
    f.lineType = 10;
    f.Add(base);
    f.Add(tip);
    f.Add(turnVertical(a, tip, 90));
    f.Add(base);
    form->Entry(f);
  }

  // ---- first segment of a run ------------------------------------------------------------
  void firstSegment() {
    if (section) {
      level = run.sectionLevelFlag ? argLevel : 0;
      if (!run.sectionLevelFlag) run.sectionLevel = 0;
    } else {
      level = argLevel;
      if (align == 1) level -= H() * ratio * 0.5;
      else if (align == 2) level += H() * ratio * 0.5;
    }
    if (kind == ACD_RUN_RECT && !eq(level, end->seg.e.z) && H() != memberH()) {
      if (end->runKind == ACD_RUN_RECT) end->size = *size;
      end->seg.s.z = end->seg.e.z = end->seg2.s.z = end->seg2.e.z = level;
    }
    bool levelChange = false;
    if (end->endState == ACD_END_POINT) levelChange = !eq(end->seg.e.z, level);

    tagRVCT3 line{{picked.x, picked.y, level}, {end->seg.e.x, end->seg.e.y, level}};
    if (lchkpos3dPtPt(&line.s, &line.e)) line.s.x += 1.0;
    acmdRoutePointBeyondEnd(&line, 10.0, &seg.s);
    seg.e = line.e;
    if ((kind == ACD_RUN_PIPE || kind == ACD_RUN_DRAIN) && st.usedSlope.slopeValue != 0)
      seg.s.z -= planLen(seg) * st.usedSlope.slopeValue;
    up = {0, 0, 1};

    if (relayout == 0 && kind == ACD_RUN_RECT && !run.noSide && style != 1) {
      side = acmdRouteEdgeSide(picked, seg.e);
      st.variantLow = side;
    }
    if (side == 1 || side == 2) {
      const double half = (section ? memberH() : memberW()) * ratio * 0.5;
      const tagRPT3 v = acmdRouteEdgeToAxis(seg, half, side);
      const tagRPT3 sidePt = seg.e.Sub(v);
      ltrans3dMoveSeg(&seg, &v, 0);
      if (relayout == 0) sideMarker(sidePt, unitOf(seg));
      if (end->endState != ACD_END_POINT) end->seg.e.z = seg.e.z;
    } else if (kind == ACD_RUN_RECT && relayout == 0 && style == 2) {
      sideMarker(end->seg.e, unitOf(seg));
    }

    value = 0;
    D = 0;
    segClass = 0;
    if (levelChange) {
      const tagRPT3 base = end->seg.e;
      const double z1 = end->seg.s.z;
      seg = {{base.x, base.y, level > z1 ? z1 - 10.0 : z1 + 10.0}, {base.x, base.y, z1}};
      if (kind == ACD_RUN_RECT && (side == 1 || side == 2)) {
        const double half = memberW() * ratio * 0.5;
        tagRVCT3 toPick{base, {picked.x, picked.y, base.z}};
        tagRPT3 b{};
        tagRVCT3 rev = reversed(toPick);
        acmdRouteMoveLine(&base, &rev, half, &b);
        const tagRPT3 v = base.Sub(turnVertical(b, base, side == 1 ? 90 : 270));
        ltrans3dMoveSeg(&seg, &v, 0);
        picked.x += v.x;
        picked.y += v.y;
      }
      value = level;
      tagRVCT3 plan{{seg.s.x, seg.s.y, 0}, {picked.x, picked.y, 0}};
      end->axisVectors.axisUp = unitOf(plan);
      segClass = kind == ACD_RUN_RECT ? 11 : 1;
      if (end->runKind == kind) end->size = *size;
    }
    if (relayout == 1 && st.moveVec.Length() > 0 && run.member[1].endState != ACD_END_OPEN) {
      ltrans3dMoveLine(&seg, &st.moveVec, 0);
      if (segClass != 0) {
        picked.x += st.moveVec.x;
        picked.y += st.moveVec.y;
      }
    }
    if (design && sheet->zum) BGB_sCSys.coordSet.SetHoldBase(sheet->zum->zid, {used.x, used.y, 0});
  }

  // ---- a run under way ---------------------------------------------------------------------
  void runUnderWay();
  void reread();
  void equipmentRectUp(double turn);
  void rereadTouchingEnd(ACD_ROT1* panel, double* turn);
  void sideEntryLine();
  void nearerEndFacesPick(double* turn);
  void levelOffsets(ACD_ROT1* panel, double turn, double c);
  double rectEndLevel(ACD_ROT1* panel, double sgn, double u);
  bool askLevelChange();
  void valueAfterChange(double before, double c);
  void rectTakeOffLevel(double turn);
  void edgeOutline(tagRVCT3* trialCopy);
  void snappedTurn(double dir0, const tagRVCT3& trialCopy);
  void sideEntryAndRiseValues();
  void unturnedRiseForms(double dir0, const tagRVCT3& trialCopy);

  // ---- hand-off and commit -----------------------------------------------------------------
  void handOff();
  void finish();
  void refuse();
  void slopeUpdate(bool withRules);
  double adjusted(double v) const {
    if (preview() && st.levelChanged) return (st.trialLevel - st.newLevel) * ratio + v;
    return v;
  }
  void handlerRect();
  void handlerRound();
  void callRound(tagACD_RouteHandlerPick pick);
  void straightRound(bool trial);
};

// Turns the plan direction of the end segment at the start into the point of the picked line.
void Dispatch::reread() {
  tagZFG_BziGetSizeParm q{};
  q.pt = {end->seg.s.x, end->seg.s.y};
  if (sheet->zum) {
    q.zid = sheet->zum->zid;
    q.sheetWord = sheet->zum->zid;
  }
  int16_t code = static_cast<int16_t>(zfigBziGetSize(nullptr, 0, 0, &q, nullptr));
  B_FigNode* m = acmdRoutePickMember(sheet, q.pt);
  code = static_cast<int16_t>(zfigBziGetSize(m, 1, 1, &q, nullptr));
  const uint8_t panelKind = ctx.panel ? static_cast<uint8_t>(ctx.panel->runKind) : kind;
  acmdRouteEndFromPick(&q, section ? 2 : 0, &code, end, st.upAxis, panelKind, &ctx);
  if (q.node && code == 0) {
    code = static_cast<int16_t>(zfigBziGetSize(q.node, 0, 0, &q, nullptr));
    acmdRouteEndFromPick(&q, section ? 2 : 0, &code, end, st.upAxis, panelKind, &ctx);
  }
  // The level must lie within the member's height range (outside design mode).
  double lv = argLevel;
  if (end->runKind == ACD_RUN_RECT) {
    if (align == 1) lv -= H() * ratio * 0.5;
    else if (align == 2) lv += H() * ratio * 0.5;
  }
  const double z0 = std::min(end->figAxis.s.z, end->figAxis.e.z), z1 = std::max(end->figAxis.s.z, end->figAxis.e.z);
  if (!(lv > z0 && lv < z1) && !design) {
    end->endState = ACD_END_OPEN;
    return;
  }
  const tagRVCT3 dir{{end->seg.s.x, end->seg.s.y, lv}, {picked.x, picked.y, lv}};
  end->seg = end->seg2 = accSeg3UnitLen(dir);
  if (end->runKind != ACD_RUN_RECT) end->axisVectors.axisUp = {0, 0, 1};
  ACD_ROT1* p = ctx.panel;
  switch (end->runKind) {
    case ACD_RUN_RECT:
      end->runSize.size1 = size->size1;
      end->runSize.size2 = size->size2;
      if (kind == ACD_RUN_ROUND && shoki && (shoki->general.roundTakeOff == 1 || shoki->general.roundTakeOff == 2))
        end->runSize.size1 = end->runSize.size2 = size->size1;
      break;
    case ACD_RUN_ROUND:
      end->runSize.size1 = end->runSize.size2 = size->size1;
      break;
    case ACD_RUN_PIPE:
    case ACD_RUN_DRAIN:
      end->runSize.size1 = end->runSize.size2 = size->size1;
      end->continuation = 1;
      break;
    default:
      if (p) {
        end->runSize.sizeA = p->gasSize;
        end->runSize.sizeB = acmdRouteHeightForKind(p->liquidSize, static_cast<uint8_t>(acmdAlwaysFalse(0)));
      }
      break;
  }
  end->endState = ACD_END_SIDE;
}

void Dispatch::runUnderWay() {
  // Turn from the previous segment.
  tagRVCT3 flat = end->seg;
  if (slopeMode && !st.relayoutHold && zlmGetKobai2(&flat)) flat.s.z = flat.e.z;
  double turn = lfig3dGetVctVctAng(&st.upAxis, &flat);
  equipmentRectUp(turn);
  ACD_ROT1* panel = ctx.panel;
  rereadTouchingEnd(panel, &turn);
  if (end->endState == ACD_END_SIDE) sideEntryLine();

  levelA = level;
  if (section) run.sectionLevel = levelA;
  nearerEndFacesPick(&turn);

  double dir0 = 0, climb = 0;
  lfig3dGetVctAng(&end->seg, &dir0, &climb);
  if (slopeMode && !st.relayoutHold && zlmGetKobai2(&end->seg)) climb = 0;
  savedState = end->endState;
  if (end->endState == ACD_END_SIDE && acmdRouteKindIsDuctOrPipe(end->runKind)) {
    endSaved = true;
    savedEnd = end->seg;
    savedEnd2 = end->seg2;
    turn = 90;
  }
  const double c = lcalcCos(climb);
  levelOffsets(panel, turn, c);
  const double before = secondOffset;
  if (!askLevelChange()) return;
  valueAfterChange(before, c);

  lfig3dGetVctAng(&end->seg, &dir0, &climb);
  if (st.routeMode == 8) {
    if (segClass != 11) segClass = 0;
    seg = end->seg;
    up = end->axisVectors.axisUp;
    D = 0;
    return;
  }
  st.sizeCopy = *size;
  if (!(segClass == 1 && kind == ACD_RUN_RECT))
    acmdRouteEndRefPoint(sheet, sheet, &picked, &used, segClass, value, end, size, kind, side, mode, relayout);
  seg = end->seg;
  rectTakeOffLevel(turn);
  up = sideEntry ? savedUp : end->axisVectors.axisUp;
  tagRVCT3 trialCopy = seg;
  edgeOutline(&trialCopy);
  snappedTurn(dir0, trialCopy);
  sideEntryAndRiseValues();
  unturnedRiseForms(dir0, trialCopy);
}

// A rectangular run from equipment met along its line: the section's up direction from the way
// the pick lies.
void Dispatch::equipmentRectUp(double turn) {
  const bool equipment = alive(end->node) && bfigHandleID(end->node) == 0x50120;
  if (equipment && end->runKind == ACD_RUN_RECT && (eq(turn, 0) || eq(turn, 180))) {
    tagRVCT3 l{end->seg.s, {picked.x, picked.y, end->seg.s.z}};
    tagRPT3 m{};
    acmdRouteMoveLine(&l.e, &l, 10.0, &m);
    tagRVCT3 plan{{l.s.x, l.s.y, 0}, {m.x, m.y, 0}};
    end->axisVectors.axisUp = up = unitOf(plan);
  }
}

// An end touched along the up axis (a member's side) or level (an open end) is read again when the
// panel asks for it; the turn follows the end read.
void Dispatch::rereadTouchingEnd(ACD_ROT1* panel, double* turn) {
  const tagRPT3 axisDir = unitOf(end->figAxis);
  const tagRPT3 refDir = unitOf(st.upAxis);
  const tagRPT3 refBack{-refDir.x, -refDir.y, -refDir.z};
  const bool sideTouch = end->endState == ACD_END_SIDE && (lchkpos3dPtPt(&axisDir, &refDir) || lchkpos3dPtPt(&axisDir, &refBack));
  const bool levelTouch = end->endState == ACD_END_OPEN && (eq(*turn, 0) || eq(*turn, 180));
  if ((!sideTouch && !levelTouch) || st.routeMode == 8) {
    if (panel) panel->rereadFlag = 0;
  } else if (panel && panel->rereadFlag) {
    panel->rereadFlag = 0;
    reread();
    *turn = lfig3dGetVctVctAng(&st.upAxis, &end->seg);
  }
}

// A run leaving a member's side: the line toward the pick (a round duct or pipe), or the face of
// the rectangular duct nearest the pick.
void Dispatch::sideEntryLine() {
  sideEntry = true;
  if (end->runKind != ACD_RUN_RECT) {
    tagRVCT3 l{end->seg.s, {picked.x, picked.y, end->seg.s.z}};
    if (lchkpos3dPtPt(&l.s, &l.e)) l.e.x += 1.0;
    acmdRouteMoveLine(&l.e, &l, 10.0, &end->seg.e);
    savedUp = end->axisVectors.axisUp;
    return;
  }
  // The face of the rectangular duct nearest the pick.
  const tagRPT3 pk{picked.x, picked.y, end->seg.s.z};
  // Measured from where the pick meets the duct's axis (the end segment's start), so that
  // the run leaves the duct there and not at the end of the piece.
  const tagRPT3 ax = end->seg.s;
  const tagRPT3 top = along(ax, end->axisVectors.axisUp, 1.0);
  int best = 0;
  double bestD = 0;
  tagRPT3 cand[4];
  for (int k = 0; k < 4; ++k) {
    lmtrans3dPush();
    lmtrans3dSetTurn(&end->figAxis, 90.0 * k);
    lmtrans3dPt(&top, &cand[k]);
    lmtrans3dPop();
    const double d = lfig3dLengPtPt(&cand[k], &pk);
    if (k == 0 || d < bestD - LFIG_TOL_LEN) {
      best = k;
      bestD = d;
    }
  }
  if (!design || memberW() != 0 || memberH() != 0) {
    // A section lays the duct with its height across the sheet and its width along the
    // up vector: there the side faces lie half the height from the axis.
    const bool sideFace = (best % 2) != 0;
    const double half = (sideFace != section ? memberW() : memberH()) * ratio * 0.5;
    end->seg = {ax, along(ax, cand[best].Sub(ax), half)};
  } else {
    end->seg = {ax, cand[best]};
  }
  savedUp = {0, 0, 1};
  end->seg2 = end->seg;
}

// The nearer end of the member faces the pick.
void Dispatch::nearerEndFacesPick(double* turn) {
  const tagRPT pk2{picked.x, picked.y};
  const tagRPT e1{end->seg.e.x, end->seg.e.y}, e2{end->seg2.e.x, end->seg2.e.y};
  const double d1 = lfigLengPtPt(&e1, &pk2);
  const bool familyMismatch = (end->endState == ACD_END_BEND92 || end->endState == ACD_END_BEND42) &&
                              acmdYotoJointFamilyMatch(end->sysKind, end->usageRow) == 0;
  if (!((end->endState == ACD_END_SIDE || familyMismatch) && d1 > lfigLengPtPt(&e2, &pk2))) return;
  std::swap(end->seg, end->seg2);
  side = side == 1 ? 2 : side == 2 ? 1 : side;
  const double before = *turn;
  *turn = lfig3dGetVctVctAng(&st.upAxis, &end->seg);
  if (end->endState != ACD_END_SIDE && (!near(before, 90, LFIG_TOL_ANG) || !near(*turn, 90, LFIG_TOL_ANG))) {
    levelA = st.newLevel = level;
    if (kind != ACD_RUN_RECT || !(eq(*turn, 0) || eq(*turn, 180))) {
      const tagRPT3 z{0, 0, 1};
      acmdRouteSideVector(&end->seg, &z, 0, 0, 0, 0, &up);
    } else {
      const tagRPT3 a = end->seg.Vector(), b = end->seg2.Vector();
      up = accPt3Unit({a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x});
    }
  }
}

// Level offset against the member: the levels A (the run's axis) and B (its flush face), the
// reference level at the end and the height changes asked of the end (`c`: the cosine of the
// end's climb).
void Dispatch::levelOffsets(ACD_ROT1* panel, double turn, double c) {
  levelB = levelA;
  if (near(turn, 90, LFIG_TOL_ANG) && st.routeMode != 8) {
    const double sgn = align == 1 ? -1 : align == 2 ? 1 : 0;
    if (!section && kind == ACD_RUN_RECT) {
      if (end->endState == ACD_END_SIDE || end->endState == ACD_END_BEND93 || end->endState == ACD_END_BEND92 ||
          end->runKind != ACD_RUN_RECT) {
        levelA += sgn * H() * ratio * 0.5;
      } else {
        levelA += sgn * memberH() * ratio * 0.5;
        levelB += sgn * H() * ratio * 0.5;
      }
    }
    double u = end->seg.e.z;
    if (kind == ACD_RUN_RECT && end->runKind == ACD_RUN_RECT) u = rectEndLevel(panel, sgn, u);
    refLevel = u + alignOffset;
    // A rectangular run on a round duct's end is laid at the level its alignment gives: its
    // axis level (level A) is the whole height change, since the half height that level B
    // still carries is the flush transition's, not a crank's.
    if (kind == ACD_RUN_RECT && end->runKind == ACD_RUN_ROUND && !section) levelB = levelA;
    value = !eq(levelA, refLevel) && c != 0 ? (levelA - refLevel) / c : 0;
    secondOffset = !eq(levelB, refLevel) && c != 0 ? (levelB - refLevel) / c : 0;
  } else {
    if (!section && kind == ACD_RUN_RECT && st.routeMode != 8)
      levelA += (align == 1 ? -1 : align == 2 ? 1 : 0) * H() * ratio * 0.5;
    value = secondOffset = levelA;
  }

  run.zeroOffset = 0;
  if (kind == ACD_RUN_RECT && end->runKind == ACD_RUN_RECT && end->endState != ACD_END_SIDE) {
    if (std::fabs(levelB - refLevel) <= std::fabs((memberH() - H()) * ratio * 0.5)) {
      secondOffset = 0;
      if (value != 0) run.zeroOffset = 1;
    } else if (acmdGetShokiKindFlag(0) == 0) {
      secondOffset = value;
    }
  }
}

// A rectangular run at a rectangular duct's end: the end's level `u` moved by the half sizes'
// difference where the duct's take-off or a bend lays the run flush, and the panel told the
// member's height and level.
double Dispatch::rectEndLevel(ACD_ROT1* panel, double sgn, double u) {
  const double shift = -sgn * 0.5 * ratio * (memberH() - H());
  if (shoki && shoki->general.rectTakeOff == 2 && savedState == ACD_END_SIDE && !sideEntry) {
    if (panel) {
      panel->levelOverride = 1;
      panel->overrideHeight = static_cast<uint32_t>(memberH());
      panel->overrideLevel = end->seg.s.z / ratio;
    }
    if (!section) {
      u += shift;
      end->seg.s.z = end->seg.e.z = u;
    }
  }
  if ((end->endState == ACD_END_BEND93 || end->endState == ACD_END_BEND92) && !section) {
    u += shift;
    end->seg.s.z = end->seg.e.z = u;
  }
  if (end->endState == ACD_END_OPEN && panel) {
    panel->levelOverride = 1;
    panel->overrideHeight = static_cast<uint32_t>(memberH());
    panel->overrideLevel = end->seg.s.z / ratio;
  }
  return u;
}

// The height change at the end through the end's level step (a stepped drain with its joint kind
// turned on for the call); false when the member refused the corner.
bool Dispatch::askLevelChange() {
  uint8_t savedChoice3 = st.kindVariant[2];
  const bool stepped = st.routeMode == 0 && st.altArmed == 1 && kind == ACD_RUN_DRAIN && st.altDone == 0;
  if (stepped) {
    ++st.kindVariant[2];
    acmdRouteResolveJointKind(&st.kindVariant[2], 3, end, st.routeDir, 0);
  }
  askedChange = secondOffset;
  uint8_t cls = segClass;
  acmdRouteEndLevelChange(ctx, sheet, &end->seg, &end->axisVectors.axisUp, &secondOffset, form, mode, kind, pass, &cls, &bendRoom,
                          end, size, relayout, form2, side);
  segClass = cls;
  if (stepped) st.kindVariant[2] = savedChoice3;
  return !st.cornerRefused;
}

// The height the run climbs after the end's level step (`before`: the change asked of it).
void Dispatch::valueAfterChange(double before, double c) {
  if (kind != ACD_RUN_RECT || end->runKind != ACD_RUN_RECT) {
    value = secondOffset;
  } else if (run.zeroOffset) {
    value = levelB;
  } else if (secondOffset != before) {
    value = secondOffset;
  } else if (segClass == 1 && acmdGetShokiKindFlag(0) != 0) {
    // The rise at the corner climbs by level B's height above the end (the handler measures
    // the riser from the corner, so an absolute level would lift the run by the end's own
    // height).
    value = !eq(levelB, refLevel) && c != 0 ? (levelB - refLevel) / c : 0;
  }

  if (slopeMode && relayout == 0 && (end->endState == ACD_END_OPEN || end->endState == ACD_END_POINT) && segClass == 13 &&
      !eq(end->seg.s.z, end->seg.e.z) && zlmGetKobai2(&end->seg))
    run.lastSegment = end->seg;

  if (end->endState == ACD_END_SIDE && acmdRouteKindIsDuctOrPipe(end->runKind) && segClass != 17 &&
      (st.kindVariant[3] == 3 || st.kindVariant[3] == 4) && !(relayout == 1 && segClass == 1))
    value = levelA;
}

// A rectangular duct's side by a 92 take-off, or its bend met square: the segment at the
// reference level (a socket there lays nothing more).
void Dispatch::rectTakeOffLevel(double turn) {
  if (kind != ACD_RUN_RECT || end->runKind != ACD_RUN_RECT) return;
  const bool square = near(turn, 90, LFIG_TOL_ANG);
  if ((end->endState == ACD_END_SIDE && shoki && shoki->general.rectTakeOff == 2) ||
      ((end->endState == ACD_END_BEND93 || end->endState == ACD_END_BEND92) && square)) {
    seg.s.z = seg.e.z = refLevel;
    if (segClass == 3) {
      seg.s.z = seg.e.z = levelA;
      segClass = 0;
      value = 0;
    }
  }
}

// The drawn line of a rectangular run on one of its edges: the trial copy toward the pick and the
// strip between the edge and the axis; else the side marker of the drawing style.
void Dispatch::edgeOutline(tagRVCT3* trialCopy) {
  if ((side == 1 || side == 2) && kind == ACD_RUN_RECT && !sideEntry) {
    // The drawn line is the duct's edge: the trial copy runs towards the pick, and the strip
    // between the edge and the axis shows which way the duct lies.
    const double across = end->endState == ACD_END_SIDE ? (section ? end->runSize.size2 : end->runSize.size1)
                                                       : (section ? H() : W());
    tagRPT3 outline[4];
    const int planKind = sheet->zum ? sheet->zum->side.GetKindOfPlan() : 0;
    if (acmdRouteSideOutline(sheet, &seg, &up, &picked, &used, trialCopy, across * ratio * 0.5, outline, segClass,
                             planKind, end, size, 0, side) &&
        relayout == 0 && form) {
      B_CFormVctPt f;
      f.SetDefault(56);
      f.color = 1;
      f.lineType = 10;
      for (int k : {0, 2, 3, 0}) f.Add(outline[k]);
      form->Entry(f);
    }
  } else if (kind == ACD_RUN_RECT && relayout == 0 && style == 2 && !sideEntry) {
    sideMarker(end->joint1 == 1 ? end->seg.s : end->seg.e, unitOf(seg));
  }
}

// The snapped turn: the drawn plan direction against the end segment's.
void Dispatch::snappedTurn(double dir0, const tagRVCT3& trialCopy) {
  tagRPT3 p1{}, p2{};
  acmdProjectPointToPlaneZ(&end->seg.e, &end->axisVectors.axisUp, &used, &p1);
  const tagRPT pp{picked.x, picked.y};
  acmdProjectPointToPlaneZ(&end->seg.e, &end->axisVectors.axisUp, &pp, &p2);
  p1 = {end->seg.e.x, end->seg.e.y, p1.z};
  double drawn = dir0;
  if (side == 0 || kind != ACD_RUN_RECT || segClass == 1) {
    const tagRVCT3 l{p1, p2};
    if (!lchkpos3dPtPt(&p1, &p2)) drawn = planDir(l);
  } else {
    drawn = planDir(trialCopy);
  }
  D = drawn - dir0;
  if (relayout == 0 && (segClass == 4 || segClass == 19)) {
    if (end->endState == ACD_END_SIDE) D = 0;
    else if (D >= 44 && D <= 135) D = 90;
    else if (D >= 225 && D <= 316) D = 270;
    else if (D >= -135 && D <= -44) D = -90;
    else if (D >= -316 && D <= -225) D = -270;
  }
}

// A run leaving a member's side goes on without a turn; a run leaving a vertical stretch turns
// level at the panel's level.
void Dispatch::sideEntryAndRiseValues() {
  if (sideEntry && segClass == 10 && kind == ACD_RUN_ROUND && end->runKind == ACD_RUN_RECT) {
    // A round run that leaves a rectangular duct above or below it goes out through the duct's
    // top or bottom face and climbs (or drops) the whole way to the level asked.
    D = 0;
    value = askedChange;
  } else if (sideEntry) {
    D = 0;
    value = 0;
    if (acmdRouteKindIsDuctOrPipe(end->runKind) && (st.kindVariant[3] == 3 || st.kindVariant[3] == 4)) {
      segClass = 12;
      value = seg.s.z;
    } else {
      segClass = 0;
    }
  }
  if (segClass == 11) {
    // The run leaves a vertical stretch and turns level at the panel's level: a rectangular
    // duct's axis lies half its height below the tops (above the bottoms) the panel gives. A
    // rise from a point end (an equipment port) is laid in the run's own size; a rectangular
    // rise from a round port starts with the rectangular-to-round transition on the port, so the
    // end is taken as the round duct end the port is.
    D = 0;
    value = level;
    if (!section && kind == ACD_RUN_RECT) value += (align == 1 ? -1 : align == 2 ? 1 : 0) * H() * ratio * 0.5;
    roundPort =
        end->endState == ACD_END_POINT && kind == ACD_RUN_RECT ? acmdEquipRoundPortAt(end->node, end->seg.e) : 0;
    if (end->endState == ACD_END_POINT && end->runKind == kind) end->size = *size;
  }
}

// The class-1 threshold allows for an upper elbow of the size turned on edge, as a right-angle
// turn builds it; a run that goes on straight or back keeps its size through the upper elbow,
// whose leg is then longer. A rise straight on or back that is too short for those two elbows
// takes the 45-degree incline instead of two elbows that would overlap (back, that builds
// nothing: the incline cannot turn). Likewise the class-4 threshold allows for 45-degree elbows
// of the size turned on edge: a rise straight on too short for the incline between two of the
// run's own takes the rise socket instead of two elbows that would overlap.
void Dispatch::unturnedRiseForms(double dir0, const tagRVCT3& trialCopy) {
  if (!((segClass == 1 || segClass == 4) && kind == ACD_RUN_RECT && end->runKind == ACD_RUN_RECT && relayout == 0 &&
        st.forcedForm == 0 && st.formLock != 1))
    return;
  const uint8_t code = acmdRouteRiseTurnCode(D);
  if (segClass == 1 && (code == 4 || code == 5) &&
      std::fabs(value) < acmdRouteRiseCornerUnturnedRoom(ctx, sheet, size, relayout, end->endState, mode)) {
    segClass = 4;
    st.lockedForm = 1;
    // The turn as the incline measures it: along the duct's edge when the drawn line is one.
    if ((side == 1 || side == 2) && !sideEntry) D = planDir(trialCopy) - dir0;
  }
  if (segClass == 4 && code == 4 &&
      std::fabs(value) < acmdRouteRiseInclineUnturnedRoom(ctx, sheet, size, relayout, end->endState, mode)) {
    segClass = 3;
    st.lockedForm = 0;
  }
}


// ---- hand-off ----------------------------------------------------------------------------------

// Rectangular runs: by segment class, else by the snapped turn.
void Dispatch::handlerRect() {
  auto trialCopies = [&](auto&& call) {
    tagRVCT3 s = seg;
    tagRPT3 u = up;
    tagRPT p = picked;
    tagACD_RootMember e = *end;
    B_CListForm f;
    call(&s, &u, &p, &e, &f, acmdRouteNormalizeShapeKind(mode));
  };
  if (segClass == 11 && roundPort > 0) {
    // The handler lays the transition at a round end; the end is that only for this segment
    // (the preview and the commit classify the same end alike).
    const uint8_t keptKind = end->runKind;
    const tagACD_RouteSize keptSize = end->size;
    end->runKind = ACD_RUN_ROUND;
    end->size = tagACD_RouteSize{};
    end->size.size1 = roundPort;
    acmdRouteSegFromVertical(ctx, sheet, &seg, &up, &picked, value, form, mode, end, size, relayout, side, 0);
    end->runKind = keptKind;
    end->size = keptSize;
  } else if (segClass == 11) {
    acmdRouteSegFromVertical(ctx, sheet, &seg, &up, &picked, value, form, mode, end, size, relayout, side, 0);
  } else if (segClass == 10) {
    acmdRouteEndJoinRect(ctx, sheet, &seg, &up, &picked, value, form, mode, end, size, relayout, side, 0);
  } else if (segClass == 1) {
    double v = value;
    if (preview() && relayout != 1) {
      trialCopies([&](tagRVCT3* s, tagRPT3* u, tagRPT* p, tagACD_RootMember* e, B_CListForm* f, int32_t m) {
        tagACD_RouteSize z = *size;
        acmdRouteSegRiseCorner(ctx, sheet, s, u, p, D, value, segClass, f, 6, m, e, &z, relayout, side, 1);
      });
      // The level the trial ends at, with the halves of the new and the current height. Only a
      // trial that found the panel's level differing moves the value: the panel level is the
      // one the trial left (the state keeps no panel level otherwise).
      const double newHalf = st.rememberedSize[1] / 2, curHalf = st.curSize[1] / 2;
      if (!st.levelChanged) v = value;
      else if (align == 1) v = ((st.trialLevel - newHalf) - (st.newLevel - curHalf)) * ratio + value;
      else if (align == 2) v = ((st.trialLevel + newHalf) - (st.newLevel + curHalf)) * ratio + value;
    }
    acmdRouteSegRiseCorner(ctx, sheet, &seg, &up, &picked, D, v, segClass, form, 6, mode, end, size, relayout, side, 0);
  } else {
    const tagACD_RouteHandlerPick pick = acmdRouteDispatchPickHandler(kind, D);
    ACD_RouteHandler h = pick.handler;
    if (h == ACD_HANDLER_UTURN)
      h = std::fabs(value) < 1 && size->size1 == end->size.size1 && size->size2 == end->size.size2 &&
                  end->endState == ACD_END_OPEN
              ? ACD_HANDLER_STRAIGHT
              : ACD_HANDLER_NONE;
    switch (h) {
      case ACD_HANDLER_STRAIGHT: {
        if (relayout != 1) run.straightCont = 1;
        double v = value;
        if (st.routeMode == 8 && preview()) {
          trialCopies([&](tagRVCT3* s, tagRPT3* u, tagRPT* p, tagACD_RootMember* e, B_CListForm* f, int32_t m) {
            tagACD_RouteSize z = *size;
            acmdRouteSegStraight(ctx, sheet, s, u, p, value, segClass, f, m, e, &z, relayout, side, 1);
          });
          v = adjusted(value);
        }
        acmdRouteSegStraight(ctx, sheet, &seg, &up, &picked, v, segClass, form, mode, end, size, relayout, side, 0);
        // The re-layout only measures: the straight handler builds nothing and hands back the
        // member's line up to its port, so the leg is the line from that port on toward the pick.
        if (relayout == 1 && segClass == 0) {
          const tagRPT3 to{picked.x, picked.y, seg.e.z};
          if (!lchkpos3dPtPt(&seg.e, &to)) seg = {seg.e, to};
        }
        break;
      }
      case ACD_HANDLER_TURN90:
        acmdRouteSegTurn90(ctx, sheet, &seg, &up, &picked, value, segClass, form, pick.type, mode, end, size, relayout,
                           side, 0);
        break;
      case ACD_HANDLER_TURN45:
        acmdRouteSegTurn45(ctx, sheet, &seg, &up, &picked, value, segClass, form, pick.type, mode, end, size, relayout,
                           side, 0);
        break;
      case ACD_HANDLER_TURNANY:
        acmdRouteSegTurnAny(ctx, sheet, &seg, &up, &picked, value, segClass, form, pick.type, mode, end, size, relayout,
                            side, 0);
        break;
      default:
        st.builtFlag = 0;
        break;
    }
  }
  if (relayout != 1) {
    // The panel's size follows what the builders left.
    std::memcpy(st.curSize, st.rememberedSize, sizeof st.curSize);
    int16_t w = st.rememberedSize[0], hh = st.rememberedSize[1];
    if (st.swapFlag) std::swap(w, hh);
    tagACD_RouteSize cur{};
    cur.size1 = w;
    cur.size2 = hh;
    if (w || hh) acmdRouteSetCurrentSize(ACD_RUN_RECT, &cur);
  }
}

// The slope display of a run under way on a plan sheet (slope mode).
void Dispatch::slopeUpdate(bool withRules) {
  if (relayout != 0 && relayout != 2) return;
  if (!(st.startMarker != 0 && slopeMode)) return;
  const uint8_t m = end->endState;
  if (withRules && !(m == ACD_END_OPEN || m == ACD_END_POINT || m == ACD_END_BEND93 || m == ACD_END_BEND92 ||
                     m == ACD_END_BEND42))
    return;
  ACD_ROT1* panel = ctx.panel;
  ACD_ROT1* pw = panelWithWindow(ctx);
  if (withRules && (segClass == 4 || segClass == 19)) {
    if (relayout == 0) {
      if (pw) {
        pw->LockSlope(-1, 0);
        pw->EnableCtl(IDC_ROT1_SLOPE, st.usedSlope.slopeCount >= 1);
      }
      st.slopeLocked = 0;
    }
    return;
  }
  bool shown = false;
  if (eq(end->seg.s.z, end->seg.e.z)) {
    const bool equipment = alive(end->node) && bfigHandleID(end->node) == 0x50120 && m == ACD_END_POINT;
    if (withRules && equipment) return;
    st.usedSlope.slopeCount = 0;
    st.usedSlope.den = 0;
    st.usedSlope.slopeValue = 0;
    shown = true;
  } else {
    double s = 0;
    if (slopeOf(end->seg, &s) && std::fabs(s) > 0.0001 && std::fabs(s) <= 0.1) {
      shown = true;
      const int n = static_cast<int>(1 / s);
      const int r = n % 10;
      const int adj = r >= 5 ? 5 : r < -4 ? -5 : 0;
      st.usedSlope.den = static_cast<int16_t>(adj + 10 * (n / 10));
      st.usedSlope.slopeCount = s >= 0 ? 1 : 2;
      st.usedSlope.slopeValue = s;
    }
  }
  if (relayout == 0) {
    if (shown) {
      if (pw) pw->LockSlope(st.usedSlope.slopeCount, 1);
      st.slopeLocked = 1;
      if (st.usedSlope.slopeValue != 0 && panel) {
        panel->slopeDen = static_cast<int16_t>(std::abs(st.usedSlope.den));
        if (pw) {
          char text[16];
          std::snprintf(text, sizeof text, "1/%d", std::abs(st.usedSlope.den));
          pw->SetDlgItemText(IDC_ROT1_SLOPE, text);
        }
      }
    } else {
      if (pw) {
        pw->LockSlope(-1, 0);
        pw->EnableCtl(IDC_ROT1_SLOPE, st.usedSlope.slopeCount >= 1);
      }
      st.slopeLocked = 0;
    }
  }
  if (withRules && segClass == 13 && st.usedSlope.slopeValue != 0) segClass = 0;
}

// The straight handler of round ducts and pipes: trial first, then for real.
void Dispatch::straightRound(bool trial) {
  if (trial && relayout != 1) {
    tagRVCT3 s = seg;
    tagRPT3 u = up;
    tagRPT p = picked;
    tagACD_RootMember e = *end;
    tagACD_RouteSize z = *size;
    B_CListForm f, f2;
    acmdRouteEndStraight(ctx, sheet, &s, &u, &p, value, segClass, &f, kind, pass, acmdRouteNormalizeShapeKind(mode), &e,
                         &z, static_cast<uint8_t>(relayout), side, &f2, 1);
  }
  acmdRouteEndStraight(ctx, sheet, &seg, &up, &picked, adjusted(value), segClass, form, kind, pass, mode, end, size,
                       static_cast<uint8_t>(relayout), side, form2, 0);
}

// One end-connection handler of round ducts and pipes by its turn, trial first.
void Dispatch::callRound(tagACD_RouteHandlerPick pick) {
  auto call = [&](tagRVCT3* s, tagRPT3* u, tagRPT* p, double v, B_CListForm* f, int32_t m, tagACD_RootMember* e,
                  tagACD_RouteSize* z, B_CListForm* f2, int last) {
    switch (pick.handler) {
      case ACD_HANDLER_TURN90:
        acmdRouteEndHandlerB(sheet, s, u, p, v, segClass, f, kind, pass, pick.type, m, e, z,
                             static_cast<uint8_t>(relayout), side, f2, last);
        break;
      case ACD_HANDLER_TURN45:
        acmdRouteEndTurn45(ctx, sheet, s, u, p, v, segClass, f, kind, pass, pick.type, m, e, z,
                           static_cast<uint8_t>(relayout), side, f2, last);
        break;
      default:
        acmdRouteEndTurnAny(ctx, sheet, s, u, p, v, segClass, f, kind, pass, pick.type, m, e, z,
                            static_cast<uint8_t>(relayout), side, f2, last);
        break;
    }
  };
  if (relayout != 1) {
    tagRVCT3 s = seg;
    tagRPT3 u = up;
    tagRPT p = picked;
    tagACD_RootMember e = *end;
    tagACD_RouteSize z = *size;
    B_CListForm f, f2;
    call(&s, &u, &p, value, &f, acmdRouteNormalizeShapeKind(mode), &e, &z, &f2, 1);
  }
  call(&seg, &up, &picked, adjusted(value), form, mode, end, size, form2, 0);
}

// Round ducts and pipes.
void Dispatch::handlerRound() {
  const bool plan = !section;
  auto pipeSize = [&] { st.jointSize = kind == ACD_RUN_PIPE || kind == ACD_RUN_DRAIN ? size->size1 : -1; };
  ACD_ROT1* pw = panelWithWindow(ctx);
  if (segClass == 10) {
    pipeSize();
    if (relayout != 1) {
      tagRVCT3 s = seg;
      tagRPT3 u = up;
      tagRPT p = picked;
      tagACD_RootMember e = *end;
      tagACD_RouteSize z = *size;
      B_CListForm f;
      acmdRouteFaceTakeOff(ctx, sheet, &s, &u, &p, value, &f, acmdRouteNormalizeShapeKind(mode), &e, &z, relayout, side,
                           1);
    }
    acmdRouteFaceTakeOff(ctx, sheet, &seg, &up, &picked, value, form, mode, end, size, relayout, side, 0);
  } else if (segClass == 1 || segClass == 11) {
    if (relayout != 1) run.straightCont = 1;
    if (relayout != 1 && plan && st.slopeLocked) {
      if (pw) {
        pw->LockSlope(-1, 0);
        pw->EnableCtl(IDC_ROT1_SLOPE, st.usedSlope.slopeCount > 0);
      }
      st.slopeLocked = 0;
    }
    pipeSize();
    if (relayout != 1) {
      tagRVCT3 s = seg;
      tagRPT3 u = up;
      tagRPT p = picked;
      tagACD_RootMember e = *end;
      tagACD_RouteSize z = *size;
      B_CListForm f, f2;
      acmdRouteEndTurnAtLevel(ctx, sheet, &s, &u, &p, value, segClass, &f, kind, pass,
                              acmdRouteNormalizeShapeKind(mode), &e, &z, static_cast<uint8_t>(relayout), side, &f2, 1);
    }
    acmdRouteEndTurnAtLevel(ctx, sheet, &seg, &up, &picked, adjusted(value), segClass, form, kind, pass, mode, end,
                            size, static_cast<uint8_t>(relayout), side, form2, 0);
  } else if (acmdAlwaysTrue(kind)) {
    const tagACD_RouteHandlerPick pick = acmdRouteDispatchPickHandler(kind, D);
    const bool sloped = relayout != 1 && plan && st.slopeLocked;
    auto slopeLockRelease = [&] {
      if (!sloped) return;
      if (pw) {
        pw->LockSlope(st.usedSlope.slopeCount, 0);
        if (st.usedSlope.den != 0) {
          char text[16];
          std::snprintf(text, sizeof text, "1/%d", std::abs(st.usedSlope.den));
          pw->SetDlgItemText(IDC_ROT1_SLOPE, text);
        }
      }
      st.slopeLocked = 0;
    };
    auto nothing = [&] {
      st.builtFlag = 0;
      if (segClass != 0 && end->endState == ACD_END_SIDE && acmdRouteKindIsDuctOrPipe(end->runKind) &&
          (st.kindVariant[3] == 3 || st.kindVariant[3] == 4)) {
        if (commit()) {
          end->endState = ACD_END_POINT;
          st.curStraight = nullptr;
        }
        st.builtFlag = 1;
      }
    };
    switch (pick.handler) {
      case ACD_HANDLER_STRAIGHT:
        if (relayout != 1) run.straightCont = 1;
        // The lock is released before the handler as before every other, and the slope update
        // then locks it again while it shows the slope: the lock holds move after move.
        slopeLockRelease();
        slopeUpdate(true);
        pipeSize();
        straightRound(true);
        break;
      case ACD_HANDLER_NONE:
        nothing();
        break;
      case ACD_HANDLER_UTURN: {
        if (relayout != 1) run.straightCont = 1;
        if (relayout != 1 && plan) slopeUpdate(false);
        int ok = acmdRouteEndsMatch(&end->size, size, kind, nullptr);
        if (ok && size->size1 != end->size.size1) ok = acmdRouteJointPairAllowed(end->size.size1, size->size1, end, 1);
        if (std::fabs(value) < 1 && ok && end->endState == ACD_END_OPEN) {
          pipeSize();
          straightRound(true);
        } else {
          st.builtFlag = 0;
          if (end->endState == ACD_END_SIDE && acmdRouteKindIsDuctOrPipe(end->runKind) &&
              (st.kindVariant[3] == 3 || st.kindVariant[3] == 4) && commit()) {
            end->endState = ACD_END_POINT;
            st.curStraight = nullptr;
          }
        }
        break;
      }
      default:
        slopeLockRelease();
        pipeSize();
        if (pick.handler == ACD_HANDLER_TURN90 && relayout != 1 && segClass == 4 && bendRoom == 0) segClass = 0;
        callRound(pick);
        break;
    }
  }
  st.jointSize = -1;
}

void Dispatch::handOff() {
  run.straightCont = 0;
  st.builtFlag = 1;
  if (kind == ACD_RUN_RECT) handlerRect();
  else if (kind <= ACD_RUN_REFR) handlerRound();
}

// A segment whose corner at the member cannot be made builds nothing: the member's end record
// is as it was and the point step does not take the point.
void Dispatch::refuse() {
  st.builtFlag = 0;
  st.lastPassOk = 0;
  if (endSaved) {
    end->seg = savedEnd;
    end->seg2 = savedEnd2;
  }
}

// ---- commit --------------------------------------------------------------------------------
void Dispatch::finish() {
  run.zeroOffset = 0;
  // The point step takes a fixed point only after a segment was accepted.
  st.lastPassOk = st.builtFlag;
  if (st.builtFlag == 1 && ctx.panel) ctx.panel->startFlag = 0;
  if (st.startMarker != 0 && endSaved) {
    end->seg = savedEnd;
    end->seg2 = savedEnd2;
  }
  if (commit()) {
    end->seg = end->seg2 = seg;
    end->axisVectors.axisUp = up;
    acmdRouteHideOmitMarks(end->node, savedState == ACD_END_SIDE || end->endState == ACD_END_SIDE, run.hidden,
                           run.omitLink, &omit);
  }
  for (ACD_CRouteTempObj*& o : run.groups) {
    delete o;
    o = nullptr;
  }
}

}  // namespace

void acmdRouteDispatchSegment(tagACD_RootContext& ctx, BGB_CSheet* sheet, uint8_t kind, int32_t pass,
                              tagACD_RouteSize* size, double level, tagRPT picked, tagACD_RootMember* end,
                              B_CListForm* form, int32_t relayout, int32_t mode, tagRVCT3* segOut, tagRPT* pointOut,
                              uint8_t side, B_CListForm* secondForm) {
  if (!sheet || !size || !end) {
    ACMD_MARK(1);
    return;
  }
  Dispatch d{ctx, sheet, kind, pass, size, level, picked, end, form, relayout, mode, side, secondForm};
  // The pieces of a straight split by this segment are noted afresh by its handler.
  d.run.hidden[0] = d.run.hidden[1] = nullptr;
  d.st.cornerRefused = 0;
  d.commonStart();
  if (d.st.startMarker == 0) d.firstSegment();
  else d.runUnderWay();
  if (d.st.cornerRefused) {
    d.refuse();
    if (segOut) *segOut = end->seg;
    if (pointOut) *pointOut = picked;
    return;
  }
  // A rising or falling pipe run from equipment starts at the slope.
  if (d.st.startMarker != 0 && d.slopeMode && alive(end->node) && bfigHandleID(end->node) == 0x50120 &&
      end->endState == ACD_END_POINT && eq(end->seg.s.z, end->seg.e.z) && d.st.usedSlope.slopeCount >= 1 &&
      d.st.usedSlope.slopeValue != 0)
    d.seg.s.z = d.seg.e.z - planLen(d.seg) * d.st.usedSlope.slopeValue;
  d.handOff();
  d.finish();
  if (segOut) *segOut = d.seg;
  if (pointOut) *pointOut = d.used;
}
