// The shared frame of the end-connection handlers of round ducts and pipes (the preamble that
// measures the segment and joins it to the member, the tail that continues the run towards the
// picked point and hands the outgoing segment back) and the right-angle handler at the level.
#include "AcmdRouteEndConn.h"

#include <algorithm>
#include <cmath>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACD_ROT1.h"
#include "AcmdRolb2.h"
#include "AcmdRootSide.h"
#include "AcmdRootStraight.h"
#include "AcmdRootSub.h"
#include "AcmdRootTee.h"
#include "AcmdRouteHost.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Fit.h"
#include "codekit.h"
#include "corekit.h"
#include "figstore.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "ventui.h"
#include "zbzi.h"
#include "AcmdRootData.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

// Joins a pipe or round duct run to the end of an existing member and turns it at the working
// level. One frame object carries the state: the preamble copies the caller's segment into it and
// lets the run builder join that copy to the member, a handler lays the fittings and sets the
// outgoing line, and the tail continues the run, updates size and level bookkeeping and hands the
// result back. The order is binding, because the handler reads the segment, join flag and size
// mismatch the preamble leaves, and the tail reads the outgoing line the handler sets. Elbows are
// tried once to measure their ports and then built, so that the neighbouring lines can be shifted
// in between.
static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_EndConnTurn");

using namespace acdEndConn;

namespace {

bool commits(int32_t mode) { return mode == ACD_BUILD_COMMIT || mode == ACD_BUILD_RELAY_COMMIT; }
// Not the complement of commits(): the tail tests both, and a mode in neither group changes no
// panel state and no created size.
bool previews(int32_t mode) { return mode == ACD_BUILD_PREVIEW || mode == ACD_BUILD_RELAY_PREVIEW; }
bool pipeKind(uint8_t k) { return k == ACD_RUN_PIPE || k == ACD_RUN_DRAIN; }

// Carries over the first size and the A/B pair only, so f.A and f.B do not hold the source
// record's size2.
tagACD_RouteSize firstAndPair(const tagACD_RouteSize& s) {
  tagACD_RouteSize r;
  r.size1 = s.size1;
  r.sizeA = s.sizeA;
  r.sizeB = s.sizeB;
  return r;
}

// The machine-room alternation of the joint check at the end.
void machineRoom(tagACD_EndTurnFrame& f) {
  tagACD_RootData& st = *f.ctx.data;
  if (pipeKind(f.runKind) && acmdRouteIsEquipRoomMode(f.shoki)) {
    // A flip needs both the request and the arming flag. The XOR swaps sides, 0 to 1 and back to
    // 0, and altDone makes later calls write the chosen side to the member again without flipping
    // it.
    if (st.altRequest != 0 && st.altArmed != 0) {
      st.altSide ^= 1;
      st.altDone = 1;
      st.altRequest = 0;
      st.altSideMirror = st.altSide;
      f.end->pipeSingleLink = st.altSide;
    } else if (st.altDone != 0) {
      f.end->pipeSingleLink = st.altSide;
    }
  } else {
    st.altRequest = 0;
  }
  // Arming lasts for one call. The side is read back from the member's link value, so it follows
  // that value even when nothing was flipped.
  st.altArmed = 0;
  st.altSide = static_cast<uint8_t>(f.end->pipeSingleLink & 0xFF);
}

}  // namespace

// Variant 0 also computes the reference angle and the level follow-up, and judges the size
// mismatch before the run builder; other variants judge it afterwards. The caller's segment is not
// written here, since the work is done on the copy f.W.
void acmdRouteEndFramePreamble(tagACD_EndTurnFrame* fp, uint8_t legMode, int variant) {
  tagACD_EndTurnFrame& f = *fp;
  tagACD_RootData& st = *f.ctx.data;
  f.W = *f.segment;
  // 1. - 2.
  f.shoki = acmdShokiOfMutable(f.sheet ? f.sheet->zum : nullptr);
  f.ratio = acmdSheetScaleRatio(f.sheet);
  f.slope = 0;
  // The value 9999 puts this case on the steep side of each later comparison with 0.1.
  if (zlmGetKobai(&f.W, &f.slope, 1) == 1) f.slope = 9999.0;
  // 3. - 6.
  f.P = {f.picked ? f.picked->x : f.W.e.x, f.picked ? f.picked->y : f.W.e.y, 0};
  f.N = f.normal ? *f.normal : tagRPT3{0, 0, 1};
  if (variant == 0) {
    // A pick that coincides in plan with the segment's end gives no direction, so it is moved one
    // unit along x before unit vectors are taken from it.
    if (lfigCmpr0D(std::hypot(f.P.x - f.W.e.x, f.P.y - f.W.e.y)) == 0) f.P.x += 1.0;
    if (f.segClass == 11) {
      const tagRPT3 u = unitOf(tagRVCT3{{f.W.e.x, f.W.e.y, 0}, f.P});
      f.N = {-u.x, -u.y, -u.z};
    }
    tagRVCT3 copy = f.W;
    // A gently sloping pipe is measured as if level, on a copy, so f.W keeps its fall. With a
    // vertical upAxis a slope of 0.02 would otherwise read about 1.15 degrees away from 90 and
    // miss the 0.0002 degree test that selects the two-elbow offset.
    if (pipeKind(f.runKind) && st.relayoutHold == 0 && f.slope != 0 && std::fabs(f.slope) <= 0.1 && f.level != 0) {
      copy.s.z = f.W.e.z;
      f.N = {0, 0, 1};
    }
    f.refAngle = lfig3dGetVctVctAng(&st.upAxis, &copy);
  }
  // 7. Size records.
  f.A = firstAndPair(f.end->size);
  f.B = firstAndPair(*f.runSize);
  // 8. - 9.
  auto mismatch = [&] {
    // The mismatch is raised only for pipes and drains whose kind flag is on and whose member has
    // no single link, when either the joint codes clash or the size pair is not allowed.
    f.mismatch = f.end->pipeSingleLink == 0 && acmdGetShokiKindFlag(f.runKind) && pipeKind(f.runKind) &&
                         (!acmdRouteJointCodesCompatible(f.A.size1, f.B.size1, nullptr) ||
                          !acmdRouteJointPairAllowed(f.A.size1, f.B.size1, f.end, 1))
                     ? 1
                     : 0;
  };
  // Must come before the mismatch test, which reads the pipeSingleLink value that may be rewritten
  // here.
  machineRoom(f);
  if (variant == 0) mismatch();
  // 10. The run builder joins the segment to the member.
  const double oldZ = f.W.e.z;
  const tagRPT pick{f.P.x, f.P.y};
  acmdRouteBuildRunSub(f.ctx, f.sheet, &f.W, &f.N, &pick, &f.A, f.runKind, f.runFlag, f.form, legMode, f.level,
                       f.segClass, f.createMode, &f.continues, &f.joined, f.relayout, f.end, f.runSize, f.side,
                       f.altForm, 0);
  if (variant != 0) mismatch();
  // 11. Level follow-up.
  if (variant == 0 && std::fabs(f.slope) <= 0.1 && f.level != 0 && lfigCmpr1D(f.W.e.z, oldZ) != 0)
    f.level -= f.W.e.z - oldZ;
}

// Puts the run back to its remembered size after the fitting took on the member's size. Example:
// member 100, run 75; the trial elbow turns the run size into 100, so same is true and kept is
// false, and a joint from 100 to 75 goes on the line. If the run was 100 before the trial, kept is
// true and no joint is laid.
void acmdRouteEndFrameJoint(tagACD_EndTurnFrame* fp, tagRVCT3* line, bool same, bool kept) {
  tagACD_EndTurnFrame& f = *fp;
  if (!(f.mismatch && same && !kept)) return;
  tagACD_RouteSize b3 = f.B;
  // Set to 1 when the size pair itself is not allowed, and to 0 when only the joint codes clash.
  const int forced = acmdRouteJointPairAllowed(f.A.size1, b3.size1, f.end, 1) == 0 ? 1 : 0;
  acmdRouteJointGeometry(f.ctx, f.sheet, line, f.normal ? f.normal : &f.N, &f.A, &b3, 10.0, f.runKind, f.runFlag, 0,
                         f.side,
                         f.form, -1, -1, f.createMode, forced, nullptr, 0);
  *f.runSize = b3;
}

B_FigNode* acmdRouteEndFrameTrimForElbow(tagACD_EndTurnFrame* fp, const tagRVCT3& W, const tagRPT3& port) {
  tagACD_EndTurnFrame& f = *fp;
  // The joint rebuild takes the segment from the member's open end and moves that end back to
  // the leg's end where it lies inside the member.
  const tagRVCT3 fromOpenEnd{W.e, W.s};
  // A local line, so whatever the rebuild does to it stays here; the caller gets only the node.
  tagRVCT3 leg{W.e, port};
  return acmdRouteRebuildJoint(f.ctx, f.sheet ? f.sheet->zum : nullptr, f.end, &fromOpenEnd, &leg, f.createMode);
}

// Deletes the member at the end only on a commit, and only if it is alive, of a member kind, and
// has exactly one flange and no connection. A member with a connection is therefore left in place.
void acmdRouteEndFrameDropCap(tagACD_EndTurnFrame* fp) {
  tagACD_EndTurnFrame& f = *fp;
  if (!commits(f.createMode)) return;
  B_FigNode* m = f.end->node;
  if (!m || !bfigIsAlive(m)) return;
  const uint32_t kind = accFigNodeKindEx(m) & 0xFFFF;
  if (kind != FIG_KIND_MEMBER && kind != FIG_KIND_MEMBER_600) return;
  Z_CBzi bzi(m, 1);
  if (bzi.GetFlngCnt() != 1 || bzi.GetConnectNum() != 0) return;
  ACC_CMainDataGuard guard(1, 1);
  bobjDelete(m, 0);
  // The end record must not keep pointing at the deleted figure.
  f.end->node = nullptr;
}

// Expects f.out to be set by the handler. A non-zero relayout skips the continuation and all size
// and level bookkeeping, but the cap check still runs. A null handNormal means f.N is handed back.
void acmdRouteEndFrameTail(tagACD_EndTurnFrame* fp, bool continueRun, const tagRPT3* handNormal) {
  tagACD_EndTurnFrame& f = *fp;
  tagACD_RootData& st = *f.ctx.data;
  // T2. The run goes on towards the picked point.
  if (f.relayout == 0) {
    if (continueRun) {
      tagRPT pick{f.P.x, f.P.y};
      acmdRouteSegmentGeometry(f.ctx, f.sheet, &f.out, &f.N, &pick, f.runSize, f.form,
                               f.createMode, f.runKind, f.runFlag, 0, 0, nullptr);
    }
    // T3. Size bookkeeping.
    const int16_t s1 = f.runSize->size1;
    if (previews(f.createMode)) {
      tagACD_RouteSize shown = f.B;
      acmdRouteSetPanelValue(&shown, *f.runSize, f.runKind);
      // A size that differs from the current one only raises the flag; the system block is updated
      // when the two agree.
      if (s1 != st.curSize[0]) {
        st.sizeChanged = 1;
      } else {
        st.sizeChanged = 0;
        if (f.runKind == ACD_RUN_ROUND) {
          AGB_sCSys.block.diameter[0] = s1;
          AGB_sCSys.block.diameter[1] = s1;
        } else if (pipeKind(f.runKind)) {
          AGB_sCSys.block.pipe[0] = s1;
          AGB_sCSys.block.pipe[1] = s1;
        }
      }
      st.rememberedSize[0] = s1;
      st.rememberedSize[1] = 0;
      f.runSize->size1 = s1;
      f.runSize->size2 = 0;
      // T4. The level shown on the panel.
      st.levelChanged = 0;
      const int planKind = f.sheet && f.sheet->zum ? f.sheet->zum->side.GetKindOfPlan() : BGB_PLAN_VIEW;
      // The level is shown only outside section sheets, with no slope in use, and for a segment
      // that is exactly flat or steeper than 0.1. A segment falling at 0.02 leaves the shown level
      // alone.
      if (planKind != BGB_PLAN_SECTION && st.usedSlope.slopeValue == 0 &&
          (f.slope == 0 || std::fabs(f.slope) > 0.1)) {
        // Drawing height is divided by the sheet's scale ratio, with 0 taken as 1: a z of 5400 at
        // ratio 2 shows as 2700.
        st.trialLevel = f.out.e.z / (f.ratio != 0 ? f.ratio : 1);
        acmdRouteShowLevel(st.trialLevel, f.runKind, 0, nullptr);
        ACD_ROT1* panel = acmdRoutePanel();
        // The panel is read back after the update; if it holds another level, that one is passed
        // on as the new level.
        if (panel && lfigCmpr1D(panel->level, st.trialLevel) != 0) {
          st.levelChanged = 1;
          st.newLevel = panel->level;
        }
      }
    } else if (commits(f.createMode)) {
      st.createdSize[0] = s1;
      st.createdSize[1] = 0;
    }
  }
  // T5. A cap left without connections at the end is deleted.
  acmdRouteEndFrameDropCap(fp);
  // T6. Hand-back.
  if (commits(f.createMode) || f.relayout == 1 || f.relayout == 2) {
    *f.segment = f.out;
    // The normal is handed back at unit length. In a plain preview neither it nor the caller's
    // segment is touched.
    if (f.normal) {
      const tagRVCT3 n = accSeg3UnitLen(tagRVCT3{{0, 0, 0}, handNormal ? *handNormal : f.N});
      *f.normal = n.e;
    }
  }
}

// The angle of the bend to the level (class 17), from a trial of the corner at the member and
// the side length of a 90-degree elbow of the run's size.
double acmdRouteEndFrameBendAngle(tagACD_EndTurnFrame* fp, tagACD_RouteSize* a1, tagACD_RouteSize* b1, bool memberSize) {
  // Returns radians between 0 and a quarter turn. The two lengths behind it are t, from the trial
  // at the member, and s, the elbow's side length.
  tagACD_EndTurnFrame& f = *fp;
  tagACD_RootData& st = *f.ctx.data;
  tagACD_RootMember* end = f.end;
  double t = 0;
  if (acmdRouteKindIsDuctOrPipe(end->runKind)) {
    t = acmdRouteTryBendGeometry(f.ctx, f.sheet, a1, b1, st.kindVariant[3], end->usageCode, end->usageRow, st.routeDir,
                                 end->runKind);
  } else {
    // Other kinds are measured by a trial fitting between two perpendicular lines in a scratch
    // form; the length l2 has afterwards is taken as t.
    tagRVCT3 l1{{0, 100, 0}, {0, -100, 0}}, l2{{0, 0, 0}, {100, 0, 0}};
    tagACD_RouteSize es = end->size;
    B_CListForm scratch;
    acmdRouteMakeFitting92(f.ctx, f.sheet, &l1, &l2, &es, b1, &scratch, 0, acmdRouteNormalizeShapeKind(f.createMode),
                           end->runKind, f.runFlag, end->joint1, static_cast<int8_t>(end->usageCode),
                           end->usageRow, nullptr);
    t = l2.Length();
  }
  tagACD_RouteSize r = memberSize ? f.A : *f.runSize;
  // At a side end the trial's size replaces f.A as well, so the frame keeps it after this call.
  if (end->endState == ACD_END_SIDE) {
    r = *b1;
    f.A = *b1;
  }
  const double s = acmdRouteSideLength(f.ctx, f.sheet, &r, f.runKind, 0, 0, f.relayout, end->endState,
                                       static_cast<uint8_t>(f.createMode), 2, 255, 0);
  const double h = std::fabs(f.level);
  double theta;
  // In mode 2 the rise is 2s(1 - cos theta): s = 100 and h = 100 give acos(0.5), or 60 degrees.
  // Otherwise it is (s + t) sin theta: s = 60, t = 40 and h = 50 give 30 degrees. The range tests
  // keep acos and asin within their domains and avoid a division by zero.
  if (acmdRouteScaleDrawParm(f.sheet, f.runKind, memberSize ? &f.A : f.runSize, f.createMode) == 2)
    theta = 2 * s - h > 0 ? std::acos((2 * s - h) / (2 * s)) : M_PI / 2;
  else
    theta = s + t > 0 && h < s + t ? std::asin(h / (s + t)) : M_PI / 2;   // out of reach: straight up
  return std::min(theta, 1.5707963267948966);
}

void acmdRouteEndTurnAtLevel(tagACD_RootContext& root, BGB_CSheet* sheet, tagRVCT3* segment, tagRPT3* normal,
                             const tagRPT* picked, double level, uint8_t segClass, B_CListForm* form, uint8_t runKind,
                             int runFlag, int32_t createMode, tagACD_RootMember* end, tagACD_RouteSize* runSize,
                             uint8_t relayout, uint8_t side, B_CListForm* altForm, int) {
  // normal, picked and altForm may be null; these four may not.
  if (!sheet || !segment || !end || !runSize) return;
  tagACD_EndTurnFrame f(root, sheet, segment, normal, picked, level, segClass, form, runKind, runFlag, createMode, end,
                        runSize, relayout, side, altForm);
  acmdRouteEndFramePreamble(&f, 4, 0);
  tagACD_RootData& st = *root.data;
  tagACD_RootContext* ctx = &root;

  // 12. Rise/drop mode: the segment as the run builder left it.
  if (st.routeMode == 8) {
    // This exit skips the tail, so no size is recorded and no cap is removed; the hand-back
    // condition has to match the one in the tail.
    f.out = f.W;
    if (previews(createMode)) st.levelChanged = 0;
    if (commits(createMode) || relayout == 1 || relayout == 2) {
      *segment = f.out;
      if (normal) *normal = accSeg3UnitLen(tagRVCT3{{0, 0, 0}, f.N}).e;
    }
    return;
  }
  // 13. Reference point of the straight below the elbow.
  tagRPT3 R = (st.outlineFlag == 1 && end->size.size1 == runSize->size1 &&
                     (runKind != ACD_RUN_ROUND || end->runKind != ACD_RUN_RECT))
                        ? end->bendPt
                        : f.W.e;
  const tagRPT pickPlan{f.P.x, f.P.y};
  if (std::fabs(f.refAngle - 90) < 0.0002) {
    // 14. A corner at right angles to the reference segment: the two-elbow offset.
    tagRPT3 q;
    acmdProjectPointToPlaneZ(&f.W.e, &st.refNormal, &pickPlan, &q);
    // In this relayout case the line starts at the segment's end less relayoutPt, not at the end
    // itself.
    const tagRPT3 s = relayout == 1 && st.relayoutKind == 3 ? f.W.e.Sub(st.relayoutPt) : f.W.e;
    tagRVCT3 L{s, q};
    acmdRouteConnectHandler(f.ctx, sheet, &f.W, &L, &f.N, &f.A, f.level, form, &f.continues, &f.joined, createMode,
                            runKind, runFlag, end, runSize, relayout, altForm, side);
    f.out = f.W;
  } else {
    // 15. The run turns at the level with one 90-degree elbow.
    if (st.routeMode == 0 && st.patternAdvancePending == 1) {
      // The variant advances only while no side change is requested, but the pending mark is
      // cleared either way, so one request is used up by one pass.
      if (runKind == ACD_RUN_DRAIN && st.altRequest == 0) {
        ++st.kindVariant[2];
        acmdRouteResolveJointKind(&st.kindVariant[2], 3, end, st.routeDir, 0);
      }
      st.patternAdvancePending = 0;
    }
    const tagRPT3 wu = unitOf(f.W);
    auto levelCode = [&] {
      return acmdRouteLevelRefCodeForSlope(&st, wu.z, 0, st.routeDir, relayout, end->endState);
    };
    // Looks ahead to the next pattern step: the drain variant is raised, its level code read, and
    // the old variant restored. Code 3 requests a side change, which machineRoom() can carry out
    // in a later preamble once it is armed. Pipes request it each time.
    if (acmdRouteIsEquipRoomMode(f.shoki) && st.routeMode == 0) {
      if (runKind == ACD_RUN_DRAIN) {
        const uint8_t c = st.kindVariant[2];
        st.kindVariant[2] = static_cast<uint8_t>(c + 1);
        acmdRouteResolveJointKind(&st.kindVariant[2], 3, end, st.routeDir, 0);
        const uint8_t code = levelCode();
        st.kindVariant[2] = c;
        st.altRequest = code == 3 ? 1 : 0;
      } else {
        st.altRequest = 1;
      }
    }
    // Repeated from the preamble because the run builder may have moved the segment's end since.
    if (lfigCmpr0D(std::hypot(f.P.x - f.W.e.x, f.P.y - f.W.e.y)) == 0) f.P.x += 1.0;
    // Distance to the level, counted positive in the direction of travel: falling from 3000 to a
    // level of 2700 gives 300, and so does rising from 2700 to 3000.
    const double d = wu.z >= 0 ? f.level - f.W.e.z : f.W.e.z - f.level;
    tagRPT3 T;
    acmdRouteMoveLine(&f.W.e, &f.W, d, &T);
    // The stub is the last 100 units before the corner, taken back along the segment, and gives
    // the elbow its incoming leg.
    tagRVCT3 back{f.W.e, f.W.s};
    tagRPT3 stubStart;
    acmdRouteMoveLine(&T, &back, 100.0, &stubStart);
    tagRVCT3 stub{stubStart, T};
    tagRVCT3 O{T, T.Add({f.P.x - f.W.e.x, f.P.y - f.W.e.y, 0})};
    // Over a plan length of 1000, a slope of 0.01 lifts the far end by 10.
    if (st.usedSlope.slopeValue != 0) O.e.z += planLen(O) * st.usedSlope.slopeValue;
    // Trial elbow: the creators pull the lines back to the fitting's ports.
    const int16_t before = runSize->size1;
    uint8_t decision = 0;
    if (runKind == ACD_RUN_DRAIN) {
      tagACD_RouteSize b2 = f.A;
      acmdRoutePipeTeeWithJoint90(f.ctx, sheet, &stub, &O, &f.A, &b2, form, 0, 0,
                                  acmdRouteNormalizeShapeKind(createMode), 3, 0, levelCode(), &decision);
      // Only a decision of 2 is carried from the trial into the final tee; other values start
      // again from 0.
      if (decision != 2) decision = 0;
    } else {
      acmdRouteMakeElbow90(*ctx, sheet, &stub, &O, &f.A, form, 0, 0, acmdRouteNormalizeShapeKind(createMode), runKind,
                           runFlag, 0, runSize, 0, 0, -1, -1);
    }
    bool same = false, kept = false;
    if (f.mismatch && f.A.size1 == runSize->size1) {
      same = true;
      kept = runSize->size1 == before;
    }
    // A member joined directly whose end the elbow covers is laid back to the elbow's port.
    B_FigNode* laidBack = nullptr;
    if (f.joined == 1) laidBack = st.curStraight = acmdRouteEndFrameTrimForElbow(&f, f.W, stub.s);
    // The line of the last joint member, when it is a straight.
    tagRVCT3 J = f.W;
    // J falls back to f.W unless the last member is a live straight touching the segment's end.
    // Its points are ordered so that J runs towards that end.
    if (st.curStraight && bfigIsAlive(st.curStraight) && bobjSend(st.curStraight, ZFG_MSG_IS_STRAIGHT, nullptr) != 0) {
      const std::vector<tagRPT3> pts = accFigPoints(st.curStraight);
      if (pts.size() >= 2) {
        if (lchkpos3dPtPt(&pts[0], &f.W.e))
          J = {pts[1], pts[0]};
        else if (lchkpos3dPtPt(&pts[1], &f.W.e))
          J = {pts[0], pts[1]};
      }
    }
    const tagRPT3 ju = unitOf(J);
    // If the elbow's port lies behind or beside the member's end, there is no room for a straight
    // between them. Stub and outgoing line then move together, which keeps the corner's shape: a
    // port 20 short of the end shifts both by 20.
    if (f.joined == 0) {
      const tagRVCT3 gap{J.e, stub.s};
      if (gap.Length() > 0 && !sameDir(ju, unitOf(gap))) {
        const tagRPT3 v = J.e.Sub(stub.s);
        moveSeg(&stub, v);
        moveSeg(&O, v);
      }
    }
    // A member joined directly can be shortened, so here the room is measured from its far end.
    if (f.joined == 1) {
      const tagRVCT3 gap{J.s, stub.s};
      if (gap.Length() > 0 && !sameDir(ju, unitOf(gap))) {
        const tagRPT3 v = J.s.Sub(stub.s);
        moveSeg(&stub, v);
        moveSeg(&O, v);
      }
    }
    // Final elbow.
    if (runKind == ACD_RUN_DRAIN) {
      // The trial pulled the line back to a port; the final tee starts again from the corner
      // point.
      O.s = T;
      tagACD_RouteSize b2 = f.A;
      if (st.routeMode != 0) st.kindAllowed[2] = 1;
      B_CListForm* F = st.routeMode != 0 && st.connectKind == 4 && altForm ? altForm : form;
      acmdRoutePipeTeeWithJoint90(f.ctx, sheet, &stub, &O, &f.A, &b2, F, 0, 1, createMode, 3, 0, levelCode(),
                                  &decision);
    } else {
      acmdRouteMakeElbow90(*ctx, sheet, &stub, &O, &f.A, form, 0, 1, createMode, runKind, runFlag, 0, runSize, 0, 0, -1,
                           -1);
    }
    // Comes after the final elbow, so that the joint is given the line as that elbow leaves it.
    acmdRouteEndFrameJoint(&f, &O, same, kept);
    // A fire damper on a falling riser from a connection point of piping.
    tagRVCT3 V{R, stub.s};
    // The exact comparison with -1.0 admits only a truly vertical fall.
    if (end->endState == ACD_END_POINT && !end->node && wu.z == -1.0 && acmdCurSysClass() == ACD_SYS_PIPING) {
      const int16_t u = acmdCurUsage(ACD_SYS_PIPING);
      // The usage index is range-checked before the table is read; 0xFF fails the test for codes 0
      // and 1 below.
      const uint8_t k = f.shoki && u >= 0 && u < ZGB_PIPE_YOTO_COUNT ? f.shoki->pipeYoto[u].code : 0xFF;
      const bool match = acmdYotoJointFamilyMatch(0, u) != 0;
      if ((match && st.routeDir == 0) || (!match && (k == 0 || k == 1))) {
        const tagRPT3 plan = unitOf(tagRVCT3{{f.W.e.x, f.W.e.y, 0}, {f.P.x, f.P.y, 0}});
        acmdRouteInsertFireDamper(*ctx, sheet, &V, plan, &f.A, form, 1, static_cast<uint8_t>(createMode), 0,
                                  end->usageCode, end->usageRow);
        // The damper takes up the start of the riser, so the straight now begins where V ends.
        R = V.e;
        V = {R, stub.s};
      }
    }
    // The straight below the elbow.
    // A straight laid back to the elbow's port above already runs up to it: nothing is left
    // below the elbow to lay.
    bool reachesStub = false;
    if (laidBack && bfigIsAlive(laidBack) && bobjSend(laidBack, ZFG_MSG_IS_STRAIGHT, nullptr) == 1)
      for (const tagRPT3& q : accFigPoints(laidBack))
        if (q.Sub(stub.s).Length() <= 0.001) reachesStub = true;
    if (commits(createMode)) {
      if (V.Length() > 0.001 && !reachesStub) {
        // The hook is optional and may return no piece. A plain commit lays the straight
        // regardless, while a relay commit lays it only for a returned piece, on that piece's own
        // sheet.
        const int sameDirection = sameDir(unitOf(V), wu) ? 1 : 0;
        B_FigNode* piece = acmdRouteRebuildPieceHook ? acmdRouteRebuildPieceHook(sheet, &V, &f.N, &f.A, sameDirection,
                                                                                 runKind, createMode, relayout)
                                                     : nullptr;
        if (createMode != ACD_BUILD_RELAY_COMMIT || piece)
          acmdRouteMakeStraightRun(root, piece ? accNodeSheet(piece) : sheet, piece, &V, &f.N, &f.A, form, 0, runKind,
                                   runFlag, 0, 1, -1, -1, FIG_KIND_MEMBER, 1, nullptr, 1);
      }
      // Relay commits also note the points passed: the riser's start, or the stub's start if the
      // riser would run against the segment, and then the corner.
      if (createMode == ACD_BUILD_RELAY_COMMIT) {
        notePoint(st, sameDir(unitOf(V), wu) ? R : stub.s);
        notePoint(st, T);
      }
    }
    f.out = O;
  }
  // Tail.
  f.N = {0, 0, 1};
  // The run continues from the turn about the vertical set just above, and a commit returns that
  // vertical as the caller's normal.
  acmdRouteEndFrameTail(&f, true, nullptr);
}
