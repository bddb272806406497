// End connections of a drawn segment with an existing member that lies ahead of it but offset
// across the run (a pair of bends takes up the offset), and with a member beside the line of the
// segment (a crank steps the run sideways): the approach laid by the end-connection run builder,
// the bends, the tee at a member met at its side, the size change where the sizes differ, the
// continuation of the member's straight and the last straight run; then the size and level
// bookkeeping of the panel.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACC_SourceInfo.h"
#include "ACD_ROT1.h"
#include "AcmdRolb2.h"
#include "AcmdRootSize.h"
#include "AcmdRootStraight.h"
#include "AcmdRootSub.h"
#include "AcmdRootTake.h"
#include "AcmdRouteDispatch.h"
#include "AcmdRouteDispatch_Geom.h"
#include "AcmdRouteEndConn.h"
#include "AcmdSteel.h"
#include "Acmdrolb.h"
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "ventui.h"
#include "AcmdRootData.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdRootPoint_End.cpp");

namespace {

using acdDispatch::unitOf;
tagRPT3 scaled(const tagRPT3& v, double k) { return {v.x * k, v.y * k, v.z * k}; }
bool isPreview(int32_t mode) { return mode == ACD_BUILD_PREVIEW || mode == ACD_BUILD_RELAY_PREVIEW; }
bool isCommit(int32_t mode) { return mode == ACD_BUILD_COMMIT || mode == ACD_BUILD_RELAY_COMMIT; }
void notePoints(const tagRVCT3& s, int32_t mode) {
  if (mode != ACD_BUILD_RELAY_COMMIT || !acmdRootData.pieceArray) return;
  acmdRootData.pieceArray->Add(s.s);
  acmdRootData.pieceArray->Add(s.e);
}

// One elbow at the corner where line a ends and line b starts: 90 degrees, 45 degrees or the
// angle between the lines. The lines come back trimmed to the elbow's ports, by the legs the
// trial elbow measures (an elbow of another angle takes the right-angle leg times tan(angle/2)).
enum class Bend { k90, k45, kAny };
}  // namespace

void acmdRouteElbowAtCorner(BGB_CSheet* sheet, uint8_t bendKind, tagRVCT3* a, tagRVCT3* b, tagACD_RouteSize* size,
                            B_CListForm* form, int32_t mode, uint8_t kind, uint8_t joint) {
  if (!sheet || !a || !b || !size) return;
  const Bend bend = bendKind == 0 ? Bend::k90 : bendKind == 1 ? Bend::k45 : Bend::kAny;
  const tagRPT3 corner = a->e, ua = unitOf(*a), ub = unitOf(*b);
  double lin = 0, lout = 0;
  if (bend == Bend::kAny) {
    const double l90 = acmdRouteElbowLegLength(sheet, size, kind, 0, 0, 0, 0, mode, 0, 0xFF, 1);
    const tagRVCT3 ra{{0, 0, 0}, ua}, rb{{0, 0, 0}, ub};
    const double ang = lfig3dGetVctVctAng(&ra, &rb);
    lin = lout = l90 < LFIG_NO_VALUE ? l90 * std::tan(ang * M_PI / 360) : 0;
  } else {
    const uint8_t f45 = bend == Bend::k45 ? 1 : 0;
    lin = acmdRouteElbowLegLength(sheet, size, kind, f45, 0, 0, 0, mode, 0, 0xFF, 1);
    lout = acmdRouteElbowLegLength(sheet, size, kind, f45, 0, 0, 0, mode, 0, 0xFF, 0);
    if (lin >= LFIG_NO_VALUE) lin = 0;
    if (lout >= LFIG_NO_VALUE) lout = 0;
  }
  tagRVCT3 la = *a, lb = *b;
  switch (bend) {
    case Bend::k90:
      acmdRouteMakeElbow90(acmdRootContext, sheet, &la, &lb, size, form, joint, 1, mode, kind, 0, 0, nullptr, 0, 0, -1,
                           -1);
      break;
    case Bend::k45:
      acmdRouteMakeElbow45(acmdRootContext, sheet, &la, &lb, size, form, joint, 1, mode, kind, 0, 0, nullptr, 0, 0, -1,
                           -1);
      break;
    default:
      acmdRouteMakeElbowAny(acmdRootContext, sheet, &la, &lb, size, form, joint, 1, mode, kind, 0, 0, nullptr, 0, -1,
                            -1);
      break;
  }
  a->e = corner.Sub(scaled(ua, lin));
  b->s = corner.Add(scaled(ub, lout));
}

namespace {

void elbow(BGB_CSheet* sheet, Bend bend, tagRVCT3* a, tagRVCT3* b, tagACD_RouteSize* size, B_CListForm* form,
           int32_t mode, uint8_t kind, uint8_t joint) {
  acmdRouteElbowAtCorner(sheet, bend == Bend::k90 ? 0 : bend == Bend::k45 ? 1 : 2, a, b, size, form, mode, kind, joint);
}

// A straight piece between two fittings when there is room for one.
void piece(BGB_CSheet* sheet, const tagRVCT3& s, const tagRPT3& up, tagACD_RouteSize* size, B_CListForm* form,
           int32_t mode, uint8_t kind) {
  if (lfig3dLengPtPt(&s.s, &s.e) <= LFIG_TOL_LEN) return;
  tagRVCT3 l = s;
  tagRPT3 o = up;
  tagACD_RouteSize z = *size;
  acmdRouteMakeStraightPiece(acmdRootContext, sheet, &l, &o, &z, form, isCommit(mode) ? 0 : 1, kind, 0, 0, -1, -1,
                             FIG_KIND_MEMBER);
  notePoints(s, mode);
}

// The shared frame of the two handlers.
struct EndFrame {
  BGB_CSheet* sheet;
  tagRVCT3* seg;
  tagRPT3* dir;
  tagRPT* pick;
  double offset;
  uint8_t code;
  B_CListForm* form;
  uint8_t kind;
  int style;
  int32_t mode;
  tagACD_RootMember* member;
  tagACD_RouteSize* runSize;
  uint8_t levelFlag;
  int side;
  void* extra;

  tagACD_RootData& st = acmdRootData;
  double ratio = 1;
  bool section = false;
  tagACD_RouteSize memberRound{}, runRound{};
  uint8_t joint = 0, rebuilt = 0;
  B_FigNode* doomed = nullptr;
  bool endMoved = false;
  tagRVCT3 given{};      // the segment as it was handed in, before the run builder laid the approach
  tagRVCT3 approach{};   // as the run builder laid it, trimmed to the first fitting

  void prepare(uint8_t way) {
    ratio = acmdSheetScaleRatio(sheet);
    section = sheet->zum && sheet->zum->side.GetKindOfPlan() == BGB_PLAN_SECTION;
    memberRound = member->size;
    memberRound.size2 = 0;
    runRound = *runSize;
    runRound.size2 = 0;
    bool prep = st.routeMode != 8 && !st.prepSuppress && code != 12 && code != 13;
    if (code == 4 || code == 19) prep = false;
    // Machine-room alternation of pipe joints.
    if ((kind == ACD_RUN_PIPE || kind == ACD_RUN_DRAIN) && acmdRouteIsEquipRoomMode(nullptr)) {
      if (st.altRequest && st.altArmed) {
        st.altSide = st.altSide ? 0 : 1;
        st.altSideMirror = st.altSide;
        st.altDone = 1;
        st.altRequest = 0;
        member->pipeSingleLink = st.altSide;
      } else if (st.altDone) {
        member->pipeSingleLink = st.altSide;
      }
    } else {
      st.altRequest = 0;
    }
    st.altArmed = 0;
    st.altSide = static_cast<uint8_t>(member->pipeSingleLink);
    given = *seg;
    acmdRouteBuildRunSub(acmdRootContext, sheet, seg, dir, pick, &memberRound, kind, style, form, way, offset, code,
                         mode, &joint, &rebuilt, levelFlag, member, runSize, static_cast<uint8_t>(side),
                         static_cast<B_CListForm*>(extra), prep ? 1 : 0);
    if (prep) endMoved = !lchkpos3dPtPt(&given.e, &seg->e);
    approach = *seg;
  }

  // A rebuilt approach whose start the run builder moved is put back at the start it was handed
  // in with; the approach that still starts there stays as it is.
  bool approachStartMoved() const { return rebuilt && !lchkpos3dPtPt(&approach.s, &given.s); }

  bool metAtSide() const { return member->endState == ACD_END_SIDE; }
  bool kindsMatch() const { return acmdRouteShapeKindsMatch(kind, member->runKind) != 0; }

  // The tee at a member met at its side.
  void tee() {
    if (!metAtSide() || !kindsMatch() || !member->node) return;
    tagRVCT3 mainLine = member->figAxis, branch = *seg;
    tagACD_RouteSize ms = member->size, bs = runRound;
    acmdRouteMakeFitting92(acmdRootContext, sheet, &mainLine, &branch, &ms, &bs, form, 1, mode, kind, 0, 0,
                           static_cast<int8_t>(member->sysKind), member->usageRow, member->groupAttr);
    notePoints(*seg, mode);
  }

  // Size change, straight continuation and the last straight run.
  void finishRun(bool relay) {
    if (member->pipeSingleLink == 0 && acmdGetShokiKindFlag(kind) && memberRound.size1 != runRound.size1) {
      int force = 0;
      bool go = true;
      if (kind == ACD_RUN_PIPE || kind == ACD_RUN_DRAIN) {
        const bool compatible = acmdRouteJointCodesCompatible(memberRound.size1, runRound.size1, nullptr) != 0;
        const bool allowed = acmdRouteJointPairAllowed(memberRound.size1, runRound.size1, member, 1) != 0;
        go = !compatible || !allowed;
        force = allowed ? 0 : 1;
      }
      if (go)
        acmdRouteMakeSizeChange(acmdRootContext, sheet, seg, dir, &memberRound, runSize, 10.0, kind, style, 0,
                                static_cast<uint8_t>(side), form, -1, -1, mode, force, nullptr, 0);
    }
    const bool match = acmdRouteEndsMatch(&member->size, runSize, kind, nullptr) && !endMoved &&
                       acmdRouteJointPairAllowed(member->size.size1, runSize->size1, member, 1);
    if ((match || (member->pipeSingleLink == 0 && acmdGetShokiKindFlag(kind))) && code != 12 && code != 13)
      acmdRouteExtendStraight(acmdRootContext, sheet, member, runSize, approach, kind, style, mode);
    if (relay && !levelFlag) {
      const int joined = member->endState == ACD_END_OPEN &&
                         (member->runKind == kind || (member->runKind <= 1 && kind <= 1));
      acmdRouteSegmentGeometry(acmdRootContext, sheet, seg, dir, pick, runSize, form, mode, kind, joined,
                               joined, 0, member->groupAttr);
      notePoints(*seg, mode);
    }
  }

  // Sizes and level after the joint, the deletion of a single-flange member, the hand-back.
  void tail(bool levelStep) {
    if (!levelFlag) {
      if (isPreview(mode)) {
        tagACD_RouteSize shown = *runSize;
        acmdRouteSetPanelValue(&shown, *runSize, kind);
        if (st.curSize[0] != runSize->size1) {
          st.sizeChanged = 1;
        } else {
          st.sizeChanged = 0;
          acmdRouteSetCurrentSize(kind, runSize);
        }
        st.rememberedSize[0] = runSize->size1;
        st.rememberedSize[1] = 0;
      } else {
        st.createdSize[0] = runSize->size1;
        st.createdSize[1] = 0;
      }
      if (!section && isPreview(mode) && levelStep && st.usedSlope.slopeValue == 0) {
        acmdRouteShowLevel(seg->e.z / ratio, kind, 0, nullptr);
        ACD_ROT1* panel = acmdRootContext.panel;
        st.trialLevel = seg->e.z / ratio;
        const double shown = panel ? panel->level : st.trialLevel;
        st.levelChanged = lfigCmpr1D(shown, st.trialLevel) != 0 ? 1 : 0;
        if (st.levelChanged) st.newLevel = shown;
      } else {
        st.levelChanged = 0;
      }
    }
    if (doomed && isCommit(mode) && bfigIsAlive(doomed)) {
      ACC_CMainDataGuard guard(0, 1);
      bobjDelete(doomed, 0);
    }
  }
};

}  // namespace

void acmdRouteOffsetEndHandler(BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* dir, tagRPT* pick, double offset,
                               uint8_t code, B_CListForm* form, uint8_t kind, int style, int32_t mode,
                               tagACD_RootMember* member, tagACD_RouteSize* runSize, uint8_t levelFlag, int side,
                               void* extra, int) {
  if (!sheet || !seg || !dir || !pick || !member || !runSize) return;
  EndFrame f{sheet, seg, dir, pick, offset, code, form, kind, style, mode, member, runSize, levelFlag, side, extra};
  f.prepare(4);
  if (code == 19 && f.kindsMatch() && f.metAtSide()) {
    const tagRPT a{seg->s.x, seg->s.y}, b{seg->e.x, seg->e.y};
    tagRPT foot{};
    if (lptVertToLine(pick, &a, &b, &foot) == 0) *pick = foot;
  }
  if (f.st.routeMode == 8) {
    f.tail(true);
    return;
  }
  const tagRPT3 offDir = offset >= 0 ? *dir : scaled(*dir, -1);
  const double off = std::fabs(offset);
  bool relay = true;
  if (code == 1) {
    uint8_t continues = 0, joined = 0;
    tagRVCT3 corner = *seg;
    acmdRouteConnectHandler(acmdRootContext, sheet, seg, &corner, dir, &f.memberRound, offset, form, &continues,
                            &joined, mode, kind, style, member, runSize, levelFlag, static_cast<B_CListForm*>(extra),
                            static_cast<uint8_t>(side));
  } else if ((code == 17 || code == 4 || code == 19) && off > LFIG_TOL_LEN) {
    // The pair of bends that crosses the offset: from the approach's end E up the diagonal and
    // back to the approach's direction.
    const tagRPT3 u = unitOf(*seg);
    double angle = 45;
    if (code == 17) {
      tagACD_RouteSize legSize = f.metAtSide() ? *runSize : member->size;
      const double l = acmdRouteElbowLegLength(sheet, &legSize, kind, 0, 0, levelFlag, member->endState, mode, 2, 0xFF, 1);
      if (l < LFIG_NO_VALUE && l > 0) {
        angle = off >= 2 * l ? 90 : std::acos(1 - off / (2 * l)) * 180 / M_PI;
      } else {
        angle = 90;
      }
      if (angle > 90) angle = 90;
    }
    f.tee();
    double diagLen = off / std::sin(angle * M_PI / 180);
    if (code != 17) {
      const double s = f.st.usedSlope.slopeValue;
      double allow = 0;
      if (levelFlag == 1 && std::fabs(s) < 1) allow = offset < 0 ? offset * s / (1 + s) : offset * s / (1 - s);
      diagLen = std::sqrt(2.0) * (off + allow);
    }
    const double a = angle * M_PI / 180;
    const tagRPT3 d = accPt3Unit(scaled(u, std::cos(a)).Add(scaled(offDir, std::sin(a))));
    const tagRPT3 e = seg->e;
    tagRVCT3 diag{e, e.Add(scaled(d, diagLen))};
    tagRVCT3 out{diag.e, diag.e.Add(scaled(u, 1000))};
    const Bend bend = code == 17 ? Bend::kAny : Bend::k45;
    tagACD_RouteSize s1 = *runSize, s2 = *runSize;
    elbow(sheet, bend, &f.approach, &diag, &s1, form, mode, kind, f.joint);
    elbow(sheet, bend, &diag, &out, &s2, form, mode, kind, f.joint);
    piece(sheet, diag, *dir, runSize, form, mode, kind);
    if (f.approachStartMoved())
      f.st.curStraight = acmdRoutePrepareRunStart(acmdRootRun, sheet->zum, member, &f.given, &f.approach, mode);
    else if (!f.st.curStraight)
      f.st.curStraight = member->node;
    // The last straight runs on from the second bend's port.
    *seg = {out.s.Sub(u), out.s};
  } else if (code != 12 && code != 13) {
    f.tee();
  }
  f.finishRun(relay);
  f.tail(true);
  if (isCommit(mode) || levelFlag == 1 || levelFlag == 2) {
    f.st.lastSeg = *seg;
    *dir = accPt3Unit(offDir);
  }
}

void acmdRouteEndHandlerB(BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* dir, tagRPT* pick, double offset, uint8_t code,
                          B_CListForm* form, uint8_t kind, int style, int way, int32_t mode,
                          tagACD_RootMember* member, tagACD_RouteSize* runSize, uint8_t levelFlag, int side,
                          void* extra, int) {
  if (!sheet || !seg || !dir || !pick || !member || !runSize) return;
  EndFrame f{sheet, seg, dir, pick, offset, code, form, kind, style, mode, member, runSize, levelFlag, side, extra};
  double slope = 9999.0;
  {
    const double h = std::hypot(seg->e.x - seg->s.x, seg->e.y - seg->s.y);
    if (lfigCmpr0D(h) != 0) slope = (seg->e.z - seg->s.z) / h;
  }
  f.prepare(static_cast<uint8_t>(way));
  if (f.st.routeMode == 8) {
    f.tail(true);
    return;
  }
  const tagRPT3 offDir = offset >= 0 ? *dir : scaled(*dir, -1);
  // The sideways direction: the segment's axis turned about its end (the offset direction as the
  // turn axis), 90 degrees for way 2 and 270 for every other way.
  const tagRPT3 u = unitOf(*seg);
  tagRPT3 sidewise{};
  {
    const tagRVCT3 axis{{0, 0, 0}, *dir};
    const tagRPT3 back = scaled(u, -1);
    lmtrans3dPush();
    lmtrans3dSetTurn(&axis, way == 2 ? 90 : 270);
    lmtrans3dPt(&back, &sidewise);
    lmtrans3dPop();
  }
  // A pipe run drawn with a slope falls (or rises) along the leg that leaves the corner as
  // along the one that comes in: the sideways direction takes the route's slope.
  if ((kind == ACD_RUN_PIPE || kind == ACD_RUN_DRAIN) && !f.section && AGB_sCSys.GetSekkeiMode() == 0 &&
      f.st.usedSlope.slopeValue != 0 && code != 12 && code != 13) {
    const double h = std::hypot(sidewise.x, sidewise.y);
    if (h > 0) sidewise = accPt3Unit({sidewise.x, sidewise.y, h * f.st.usedSlope.slopeValue});
  }
  bool relay = true;
  if (code == 1) {
    uint8_t continues = 0, joined = 0;
    tagRVCT3 corner = *seg;
    acmdRouteConnectHandler(acmdRootContext, sheet, seg, &corner, dir, &f.memberRound, offset, form, &continues,
                            &joined, mode, kind, style, member, runSize, levelFlag, static_cast<B_CListForm*>(extra),
                            static_cast<uint8_t>(side));
  } else if (code != 12 && code != 13) {
    f.tee();
    const uint8_t choice = code == 19 ? 3 : 1;
    acmdRouteResolveJointKind(&f.st.kindVariant[choice - 1], choice, member, f.st.routeDir, 0);
    // The crank: a right-angle elbow into the sideways direction (its leg first laid 100 beyond
    // the approach's end); with an offset the run climbs or drops by it and turns back sideways.
    const tagRPT3 e = seg->e;
    tagACD_RouteSize s1 = *runSize;
    const double off = std::fabs(offset);
    tagRVCT3 out{};
    if (off > LFIG_TOL_LEN) {
      const tagRPT3 top = e.Add(scaled(offDir, off));
      tagRVCT3 riser{e, top};
      out = {top, top.Add(scaled(sidewise, 100))};
      elbow(sheet, Bend::k90, &f.approach, &riser, &s1, form, mode, kind, f.joint);
      tagACD_RouteSize s2 = *runSize;
      elbow(sheet, Bend::k90, &riser, &out, &s2, form, mode, kind, f.joint);
      piece(sheet, riser, sidewise, runSize, form, mode, kind);
    } else {
      out = {e, e.Add(scaled(sidewise, 100))};
      elbow(sheet, Bend::k90, &f.approach, &out, &s1, form, mode, kind, f.joint);
    }
    *seg = {out.s.Sub(sidewise), out.s};
    if (f.approachStartMoved()) {
      if (B_FigNode* n = acmdRoutePrepareRunStart(acmdRootRun, sheet->zum, member, &f.given, &f.approach, mode))
        f.st.curStraight = n;
    }
  }
  f.finishRun(relay);
  f.tail(slope == 0 || std::fabs(slope) > 0.1);
  if (isCommit(mode) || levelFlag == 1 || levelFlag == 2) {
    f.st.lastSeg = *seg;
    *dir = accPt3Unit(offDir);
  }
}
