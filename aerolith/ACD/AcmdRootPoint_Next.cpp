// A following point of a run: the window check, the three keys (offset pattern, choice and
// annotation), the size sync with the panel, the end classification and the junction with a met
// member, which the re-layout lays as a preview until the end of input creates it.
#include <cmath>
#include <cstring>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACC_RecInit.h"
#include "ACD_ROT1.h"
#include "ACD_ROT1_Host.h"
#include "AcmdRootDrv.h"
#include "AcmdRootPoint.h"
#include "AcmdRootSub.h"
#include "AcmdRouteDispatch.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Fit.h"
#include "Acmdrolb_Relayout.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "syskit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "ventui.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "AcmdRootLib.h"

// Decides what each event after the run's first point does. acmdRoutePointNext takes the pending
// cancel flags, keeps the hold base, turns away points in a drawing the run may not use, and then
// goes by the event word to a key handler or to acmdRoutePointPick. The pick classifies the end: a
// free point goes to acmdRoutePointFree, a met member is laid as a junction by
// acmdRouteRelayoutFromPanel. All of them share acmdRootData and acmdRootRun, where member[0] is
// the run's end, member[1] the met member and routeMode the state carried from one point to the
// next.
void acmdRouteMachineRoomFlags(const tagACD_RootMember& m);

namespace {

// The keys and the pick test this first: with a junction preview on the screen they re-lay or keep
// it, without one they change stored choices or take a point.
bool junctionPending() { return acmdRouteIsDrawing(); }

// Next value of a cycle 0 to count-1; count must not be 0. A value left over from a longer cycle
// falls back into range: step(3, 3) gives 1.
uint8_t step(uint8_t v, uint8_t count) { return static_cast<uint8_t>((v + 1) % count); }

// The turn from the run's end towards the pick against the run's direction, in (-180, 180].
double turnToPick(const tagACD_RootMember& m, const tagRPT& pick) {
  const tagRPT e{m.seg.e.x, m.seg.e.y}, s{m.seg.s.x, m.seg.s.y};
  // Both directions are in degrees, so their difference can leave the half-turn range and one
  // correction brings it back. A pick at 10 degrees from a run heading 350 gives -340, which
  // becomes a turn of 20.
  double d = lfigGetPtPtAng(&e, &pick) - lfigGetPtPtAng(&s, &e);
  if (d <= -180) d += 360;
  if (d > 180) d -= 360;
  return d;
}

// With a preview, flips which end gives the level and re-lays it; without one, steps the pattern
// counter or, in route mode 8, the bend alternative. A key press adds no point, hence
// ACD_PT_REFUSED even when the key has worked; ACD_PT_NO_POINT is returned when the re-layout
// gives a non-zero result.
int32_t patternKey(BGB_CZum* drawing, ACD_ROT1* p) {
  tagACD_RootData& st = acmdRootData;
  tagACD_RootRun& run = acmdRootRun;
  const tagACD_RootMember& first = run.member[0];
  if (junctionPending()) {
    st.levelFromSecond = step(st.levelFromSecond, 2);
    return acmdRouteRelayoutFromPanel(drawing, 2, 0, 0) == 0 ? ACD_PT_REFUSED : ACD_PT_NO_POINT;
  }
  if (st.routeMode == 0) {
    st.patternKeyFlag = 1;
    const double d = turnToPick(first, BGB_sParmData.point);
    const bool rectSide = first.runKind == ACD_RUN_RECT && first.endState == 2;
    // Open bounds, with the direction tolerance of the route engine: a turn of 44 degrees is not narrow.
    constexpr double kTol = 0.0002;
    const bool narrow = first.endState != 2 && d > -44 + kTol && d < 44 - kTol;
    uint8_t& c = st.patternCounter;
    switch (p->runKind) {
      // A rectangular end in state 2 has four patterns (0, 1, 2, 3), other ends three.
      case ACD_RUN_RECT: c = step(c, rectSide ? 4 : 3); break;
      case ACD_RUN_ROUND:
        c = step(c, 3);
        // Pattern 1 is not offered on a narrow turn, so the key then alternates between 0 and 2.
        if (!rectSide && narrow && c == 1) c = 2;
        break;
      case ACD_RUN_PIPE:
        c = step(c, 3);
        if (narrow && c == 1) c = 2;
        break;
      case ACD_RUN_DRAIN:
        c = step(c, 3);
        // Pattern 1 is also passed over for an end in state 2 while kindVariant[3] is 3 or 4,
        // whatever the turn.
        if ((narrow || (first.endState == 2 && (st.kindVariant[3] == 3 || st.kindVariant[3] == 4))) && c == 1)
          c = 2;
        break;
      default: c = step(c, 2); break;
    }
  } else if (st.routeMode == 8) {
    const uint8_t dir = p->level < first.seg.e.z ? 1 : 0;
    // The alternatives differ between going up and going down, so a change of direction restarts
    // the cycle. Where the bend class has alternatives, the first press after the change therefore
    // gives 1.
    if (dir != run.levelDir) run.altStep = 0;
    run.levelDir = dir;
    const uint8_t cls = run.bendClass;
    // The number of alternatives depends on bend class and direction, with dir 1 for down and 0
    // for up or level. Class 1 has three with dir 0 and two with dir 1, class 2 the reverse, and
    // class 0 two both ways. Classes 5 and 6 have two in one direction only; in other cases
    // altStep is not stepped.
    const bool three = (cls == 1 && dir == 0) || (cls == 2 && dir == 1);
    const bool two = cls == 0 || (cls == 2 && dir == 0) || (cls == 1 && dir == 1) || (cls == 5 && dir == 0) ||
                     (cls == 6 && dir == 1);
    if (three) run.altStep = step(run.altStep, 3);
    else if (two) run.altStep = step(run.altStep, 2);
  }
  // In design mode a rectangular run does not rest on pattern 0: from 2 the three-step cycle wraps
  // to 0 and is moved on to 1 here.
  if (acmdRouteDesign() && p->runKind == ACD_RUN_RECT && st.patternCounter == 0) st.patternCounter = 1;
  return ACD_PT_REFUSED;
}

// With a preview, steps the variant of the connection in use and re-lays it. Without one, it only
// sets the flags and toggles that describe how the next segment leaves the run's end.
int32_t choiceKey(BGB_CZum* drawing, ACD_ROT1* p, const tagBCD_WIZD_Save* w) {
  tagACD_RootData& st = acmdRootData;
  tagACD_RootRun& run = acmdRootRun;
  tagACD_RootMember& first = run.member[0];
  run.choiceKey = 1;
  // variantLow and variantHigh count like two digits of base three: (high 0, low 2) is followed by
  // (1, 0), and (2, 2) by (0, 0). This happens before the preview test, so a re-layout already
  // sees the new pair.
  if (++st.variantLow > 2) {
    st.variantLow = 0;
    st.variantHigh = step(st.variantHigh, 3);
  }
  const bool pipeEnd = first.runKind == ACD_RUN_PIPE || first.runKind == ACD_RUN_DRAIN;
  if (junctionPending()) {
    // Index into kindVariant by connectKind: 1 uses entry 3, and 2, 3, 4 use entries 0, 1, 2. The
    // -1 is not reached because of the range test below.
    static const int kChoiceOf[5] = {-1, 3, 0, 1, 2};
    const uint8_t sel = st.connectKind;
    if (sel >= 1 && sel <= 4) {
      uint8_t& choice = st.kindVariant[kChoiceOf[sel]];
      ++choice;
      if (sel >= 2 && acmdRouteIsEquipRoomMode(accGetShoki(BGB_sCSys.curZid)) && pipeEnd && first.endState == 1) {
        // acmdRouteResolveJointKind works on the counter through its pointer. The stepped value is
        // put aside and restored after the level reference is known, so that the resolved kind
        // does not replace the user's place in the cycle.
        const uint8_t aside = choice;
        acmdRouteResolveJointKind(&choice, static_cast<uint8_t>(sel - 1), &first, first.continuation, 0);
        uint8_t ref;
        if (sel == 2) ref = acmdRouteLevelRefCode(&st, first.continuation, first.endState);
        else if (sel == 3) ref = acmdRouteLevelRefCodeOfRun(&st, first.continuation, first.endState);
        else ref = acmdRouteLevelRefCodeForSlope(&st, 1.0, first.continuation, 0, first.continuation, first.endState);
        // Reference code 3 makes the key swap the side as well. altSideMirror holds the toggle,
        // and altSide and the member's pipeSingleLink are set from it so that the three agree.
        if (ref == 3) {
          st.altSideMirror = st.altSideMirror ? 0 : 1;
          st.altSide = st.altSideMirror;
          first.pipeSingleLink = st.altSideMirror;
        }
        choice = aside;
      }
    }
    return acmdRouteRelayoutFromPanel(drawing, 1, 0, 0) == 0 ? ACD_PT_REFUSED : ACD_PT_NO_POINT;
  }
  // On the first pick, with an end that is not anchored, the key acts on the continuation alone
  // and returns. It toggles when the joint family matches the usage; otherwise it can only switch
  // it on, and for a drain it leaves it as it was.
  if (acmdRouteEndIsAnchored(&first) == 0 && w->pickCount == 1) {
    if (acmdYotoJointFamilyMatch(AGB_sCSys.block.kind, AGB_sCSys.GetYoto(AGB_sCSys.block.kind)))
      first.continuation = first.continuation ? 0 : 1;
    else if (p->runKind != ACD_RUN_DRAIN)
      first.continuation = 1;
    return ACD_PT_REFUSED;
  }
  if (p->runKind != ACD_RUN_DRAIN) first.continuation = 1;
  bool drain = false;
  if (p->runKind == ACD_RUN_DRAIN || (first.runKind == ACD_RUN_DRAIN && first.endState == 4)) {
    // The buffer is zeroed so that an end without a node reads as no match, leaving drain false.
    char code[16] = {0};
    if (first.node) zfigBziGetBziCode(first.node, code);
    drain = code[5] == '4';
  }
  if ((acmdRouteKindIsRoundOrPipe(p->runKind) || (acmdRouteKindIsRoundOrPipe(first.runKind) && first.endState == 2)) &&
      !drain)
    st.memberTracking[0] = 1;
  if (first.endState == 4 || first.endState == 5) {
    if (first.runKind == ACD_RUN_RECT) st.pipeEndToggle[0] = st.pipeEndToggle[0] ? 0 : 1;
    else if (!drain) st.pipeEndToggle[1] = st.pipeEndToggle[1] ? 0 : 1;
  }
  if (pipeEnd && w->pickCount == 1) {
    if (acmdRouteIsEquipRoomMode(accGetShoki(BGB_sCSys.curZid))) {
      // Armed for the next pick only: acmdRoutePointPick clears altArmed as it starts.
      if (first.endState == 1) st.altArmed = 1;
      if (first.endState == 3 && acmdRouteCapKind(first.node, 1)) {
        st.memberTracking[0] = 0;
        st.kindVariant[0] = 2;
        st.kindVariant[1] = 2;
        st.kindVariant[2] = 1;
      }
    }
  } else {
    st.altRequest = 0;
  }
  return ACD_PT_REFUSED;
}

// Flips the 45-degree offset. Without a preview that is all; with one, the displays and lists are
// dropped and the junction is laid again directly through acmdRouteRelayoutRun.
int32_t annotationKey(BGB_CZum* drawing, ACD_ROT1* p, int planKind) {
  tagACD_RootData& st = acmdRootData;
  tagACD_RootRun& run = acmdRootRun;
  st.offsetAt45 = step(st.offsetAt45, 2);
  if (!junctionPending()) return ACD_PT_REFUSED;
  acmdRouteDropDisplays();
  acmdRouteNewLists();
  tagACD_RootMember& second = run.member[1];
  const int kind = p->runKind;
  if (planKind == 1 && !acmdRouteDesign() && (kind == ACD_RUN_PIPE || kind == ACD_RUN_DRAIN) && second.node &&
      accFigNodeKindEx(second.node) == 0x50120 && second.endState == 3) {
    tagZFG_BziGetSizeParm q{};
    q.zid = BGB_sCSys.curZid;
    q.pt = tagRPT{second.seg.e.x, second.seg.e.y};
    // The segment is replaced only when the member could be read at its end point; otherwise the
    // one found at the pick stays.
    if (acmdReadMemberSize(second.node, 1, 1, &q, nullptr) != 0) second.seg = tagRVCT3{q.p[0], q.p[1]};
  }
  tagACD_RouteSize size;
  acmdRoutePrepareBranchSize(static_cast<uint8_t>(kind), &second, &size, acmdRootContext);
  st.runStart = 0;
  st.pendingB = 0;
  st.pendingC = st.pendingD = 0;
  // st holds one piece array at a time: the previous one is freed before the new layout gets its
  // own. Deleting a null pointer does nothing, so the first use needs no test.
  delete st.pieceArray;
  st.pieceArray = new B_CAEAR<tagRPT3>(10, 10);
  const uint8_t levelRef = static_cast<uint8_t>(p->levelRef);
  if (run.member[0].runKind == ACD_RUN_DRAIN || second.runKind == ACD_RUN_DRAIN) {
    // With a drain on either side, a first layout runs on copies of both members and on local
    // lists. It starts from cleared connection data, and the pattern selector is stepped after it.
    // Working on run.member and run.list1 here would mix the trial's changes into the layout that
    // follows.
    tagACD_RootMember a = run.member[0], b = second;
    B_CListForm la, lb;
    st.connectKind = 0;
    std::memset(st.kindAllowed, 0, sizeof st.kindAllowed);
    acmdRouteRelayoutRun(acmdRootContext, drawing, &a, &b, static_cast<uint8_t>(kind), 0, &size, &la, levelRef, 3, 1,
                         &lb);
    acmdRouteNextPatternSelector(&st);
    acmdRouteRelayoutRun(acmdRootContext, drawing, &run.member[0], &second, static_cast<uint8_t>(kind), 0, &size,
                         run.list1, levelRef, 4, 1, run.list2);
  }
  const uint8_t r = acmdRouteRelayoutRun(acmdRootContext, drawing, &run.member[0], &second, static_cast<uint8_t>(kind),
                                         0, &size, run.list1, levelRef, 3, 1, run.list2);
  // A result of 0 leaves the new preview standing and the run waiting. With another result the
  // lists are dropped and the run ends; codes 1 to 4 also have a message.
  if (r == 0) {
    delete st.pieceArray;
    st.pieceArray = nullptr;
    return ACD_PT_REFUSED;
  }
  static const uint32_t kMsg[5] = {0, 0x50040045, 0x50040043, 0x50040025, 0x50040044};
  if (r >= 1 && r <= 4) acmdRouteMessage(kMsg[r]);
  acmdRouteDropLists(true);
  st.routeMode = 0;
  run.active = 0;
  return ACD_PT_NO_POINT;
}

}  // namespace

int32_t acmdRoutePointNext(tagBCD_IF_Item* item, tagACD_RoutePointRec* rec) {
  tagACD_RootData& st = acmdRootData;
  tagACD_RootRun& run = acmdRootRun;
  tagBCD_WIZD_Save* w = &rec->host;
  ACD_ROT1* p = acmdRoutePanel();
  if (!p) return ACD_PT_REFUSED;
  const int c1 = run.cancelFlags[0], c2 = run.cancelFlags[1];
  // Taken and cleared together, so that a cancel request acts on one event only, even if that
  // event is refused below.
  run.cancelFlags[0] = run.cancelFlags[1] = 0;
  const int16_t zid = item->word1;
  // The hold base is saved for an ordinary event only. After a cancel, acmdRoutePointFree puts the
  // saved base back, and saving here would overwrite it first.
  if (!c1) {
    const tagRPT3 hb = BGB_sCSys.coordSet.GetHoldBase(zid);
    run.holdBase[0] = hb.x;
    run.holdBase[1] = hb.y;
  }
  const uint32_t event = BGB_sParmData.eventWord;
  // Events with this flag skip the drawing test. For others, design mode wants the drawing of the
  // last pick in the list, and an empty list refuses. Outside design mode the run is tied to its
  // own drawing only when its end is rectangular, or when a rectangular size is laid on from an
  // end of kind 1.
  if (!(event & ACD_EV_FLAG_400)) {
    if (acmdRouteDesign()) {
      const tagBCD_PickRec* last =
          w->pickList && w->pickList->GetSize() ? w->pickList->GetAt(w->pickList->GetSize() - 1) : nullptr;
      if (!last || last->zid != zid) return ACD_PT_REFUSED;
    } else if ((run.member[0].runKind == ACD_RUN_RECT || (p->runKind == ACD_RUN_RECT && run.member[0].runKind == 1)) &&
               zid != run.runZid) {
      return ACD_PT_REFUSED;
    }
  }
  st.flexMode = p->connKind == 2 ? 1 : 0;
  run.levelKeep = 0;
  run.active = 1;
  BGB_CZum* drawing = bgbZidToPtr(zid);
  const int planKind = acmdRoutePlanKindOf(zid);

  if (event & ACD_EV_FLAG_400) {
    if (st.routeMode != 8) {
      if (p->runKind == ACD_RUN_PIPE || p->runKind == ACD_RUN_DRAIN) p->LockSlope(st.usedSlope.slopeCount, 0);
      return ACD_PT_FINISHED;
    }
    // During a level trial the finishing event does not end the run yet: it goes on to the switch
    // with the level kept, so that the trial's last segment can still be laid at that level.
    run.levelKeep = 1;
  }
  switch (event) {
    case ACD_EV_PATTERN: return patternKey(drawing, p);
    case ACD_EV_CHOICE: return choiceKey(drawing, p, w);
    case ACD_EV_ANNOTATION: return annotationKey(drawing, p, planKind);
    default: return acmdRoutePointPick(item, rec, c1, c2);
  }
}

// ---- size sync, end classification and the junction --------------------------------------------

namespace {

// A rectangular run from a free start that meets a member at its second pick: the first stretch
// is drawn along the duct's edge, so the start lies half the width off the centre line that the
// re-layout joins to the member. When the pick lies on one of the met end's edges (the pick moved
// half the width across lands on the member's end), the start moves across with it; a run picked
// on the centre line already meets the end and is left as it is.
void startOnCentreLine(tagACD_RootMember& first, const tagACD_RootMember& second, const tagRPT& pick, int kind) {
  if (kind != ACD_RUN_RECT || acmdRootRun.noSide || first.node || first.state != 3 || !first.sheet) return;
  const bool section = first.sheet->zum && first.sheet->zum->side.GetKindOfPlan() == BGB_PLAN_SECTION;
  // Half the extent seen in the drawing: the height in a section, otherwise the width. A width of
  // 400 at a ratio of 1 gives 200.
  const double half = (section ? first.size.size2 : first.size.size1) * acmdSheetScaleRatio(first.sheet) * 0.5;
  if (lfigCmpr0D(half) == 0) return;
  const tagRPT3& start = first.seg.e;
  const tagRPT3 towards{pick.x - start.x, pick.y - start.y, 0};
  if (lfigCmpr0D(towards.Length()) == 0) return;
  // The run has no segment yet, so one is made up that ends at the start and heads for the pick.
  // From start (1000, 0) to pick (3000, 0) it runs from (-1000, 0) to (1000, 0).
  const tagRVCT3 lead{start.Sub(towards), start};
  const tagRPT3 across = acmdRouteEdgeToAxis(lead, half, acmdRouteEdgeSide(pick, start));
  const auto landsOnEnd = [&](const tagRPT3& m) {
    // Compared in plan only, within one unit. With the pick at (3000, 200) and the member's end at
    // (3000, 0), a shift of (0, -200) lands on the end.
    return std::hypot(pick.x + m.x - second.seg.e.x, pick.y + m.y - second.seg.e.y) < 1.0;
  };
  // The met duct's edge may be the one on the far side from the run's own: the run then moves
  // the other way across.
  tagRPT3 v = across;
  if (!landsOnEnd(v)) v = tagRPT3{-across.x, -across.y, -across.z};
  if (!landsOnEnd(v)) return;
  ltrans3dMoveSeg(&first.seg, &v, 0);
  ltrans3dMoveSeg(&first.seg2, &v, 0);
}

// The transition of a junction; nothing when neither end is a rectangular duct.
// A run from a free first point that meets the open end of a round duct or pipe of its kind from
// the end's open side (in line with it, or beside its line so that one corner turns the run onto
// it), before any piece is laid, has no height of its own yet (a new start takes the usage's
// default level, which need not be the member's): it comes in at the end's level, so that it is
// laid and joined rather than refused for a change of height it never asked for.
void levelOfOpenEnd(tagACD_RootMember& first, const tagACD_RootMember& second, int kind) {
  if (first.node || acmdRootData.startMarker != 0 || second.endState != ACD_END_OPEN) return;
  const bool round = kind == ACD_RUN_ROUND && second.runKind == ACD_RUN_ROUND;
  const bool pipe = (kind == ACD_RUN_PIPE || kind == ACD_RUN_DRAIN) &&
                    (second.runKind == ACD_RUN_PIPE || second.runKind == ACD_RUN_DRAIN);
  if (!round && !pipe) return;
  const double z = second.seg.e.z;
  // Nothing to do when the heights already agree within one unit; a member that itself rises or
  // falls is left out, as it has no single level to take.
  if (std::fabs(z - first.seg.e.z) < 1.0 || std::fabs(second.seg.s.z - z) >= 1.0) return;
  const double mx = second.seg.e.x - second.seg.s.x, my = second.seg.e.y - second.seg.s.y;
  const double rx = second.seg.e.x - first.seg.e.x, ry = second.seg.e.y - first.seg.e.y;
  const double lm = std::hypot(mx, my), lr = std::hypot(rx, ry);
  if (lm < 1.0 || lr < 1.0) return;
  // The free point lies beyond the open end, not behind it along the member.
  if (mx * rx + my * ry >= 0) return;
  // Both segments and the run's current point take the height together, so that the later steps
  // start from one level. The panel gets it with the sheet's scale divided out.
  first.seg.s.z = first.seg.e.z = first.seg2.s.z = first.seg2.e.z = z;
  acmdRootRun.curPoint.z = z;
  const double ratio = acmdSheetScaleRatio(first.sheet);
  acmdRouteShowLevel(ratio != 0 ? z / ratio : z, static_cast<uint8_t>(kind), 0, nullptr);
}

// Chooses length and angle from the kinds and end states of both members, then stores them for the
// layout and shows them. When no case applies, the field is hidden and the stored values stay as
// they were.
void junctionTransition(ACD_ROT1* p, const ZGB_CShoki* shoki) {
  tagACD_RootRun& run = acmdRootRun;
  const tagACD_RootMember& a = run.member[0];
  const tagACD_RootMember& b = run.member[1];
  if (a.runKind != ACD_RUN_RECT && b.runKind != ACD_RUN_RECT) return;
  if (!shoki) return;
  const int16_t W = AGB_sCSys.block.wh[0][0], H = AGB_sCSys.block.wh[0][1];
  const uint8_t sideRect = shoki->general.rectTakeOff, sideRound = shoki->general.roundTakeOff;
  const int16_t angleS = shoki->marume.transAngle;
  const int16_t eighth = shoki->marume.transLengthRound;
  bool row = false;
  double length = 0, angle = angleS, fw = 0, fh = 0;
  int32_t mode = 0;
  tagACD_RouteSize single;
  const bool bEnd = b.endState == 1 || b.endState == 3;
  if (a.runKind == ACD_RUN_RECT && b.runKind == ACD_RUN_RECT) {
    if (b.endState == 2 && sideRect == 0) {
      row = true, length = 250, angle = 45, mode = 1;
      // The piece is 200 wider than the run at the same height: 600 by 300 gives 800 by 300.
      single.size1 = static_cast<int16_t>(W + 200), single.size2 = H;
    } else if (bEnd) {
      const bool equal = W == b.size.size1 && H == b.size.size2;
      if (equal && a.endState == 2 && sideRect == 0) {
        row = true, length = 250, angle = 45, mode = 1;
        single.size1 = static_cast<int16_t>(b.size.size1 + 200), single.size2 = b.size.size2;
      } else if (!equal) {
        row = true;
        // The larger of the two differences decides: 600 by 300 meeting 500 by 250 differs by 100
        // and 50, so 100 is looked up.
        length = acmdRouteTransitionForDiff(shoki, std::max(std::abs(W - b.size.size1), std::abs(H - b.size.size2)));
        fw = W, fh = H;
        single.size1 = W, single.size2 = H;
      }
    }
  } else if (a.runKind == 1 && b.runKind == ACD_RUN_RECT) {
    if (bEnd) {
      row = true, length = eighth, single = b.size;
    } else if (b.endState == 2 && sideRound == 0) {
      row = true, length = eighth, angle = 45, mode = 1;
      single.size1 = static_cast<int16_t>(a.size.size1 + 200), single.size2 = a.size.size1;
    }
  } else if (a.runKind == ACD_RUN_RECT && b.runKind == 1) {
    row = true, length = eighth;
    if (a.endState == 2 && sideRound == 0) {
      angle = 45, mode = 1;
      single.size1 = static_cast<int16_t>(b.size.size1 + 200), single.size2 = b.size.size1;
    } else {
      single = a.size;
    }
  }
  if (!row) {
    p->ShowTransitionField(false, 0, 0, 0);
    return;
  }
  AGB_sCSys.transLength = length;
  AGB_sCSys.transAngle = angle;
  // single serves only to ask whether this size is drawn as a single line, in which case the field
  // is not shown.
  p->ShowTransitionField(!acmdRouteTransitionSingleLine(shoki, single), mode, fw, fh);
  p->SetFieldValue(IDC_ROT1_TRANS, shoki->marume.transByLength ? length : angle, 0, nullptr);
}

}  // namespace

int32_t acmdRoutePointPick(tagBCD_IF_Item* item, tagACD_RoutePointRec* rec, int c1, int c2) {
  tagACD_RootData& st = acmdRootData;
  tagACD_RootRun& run = acmdRootRun;
  tagBCD_WIZD_Save* w = &rec->host;
  ACD_ROT1* p = acmdRoutePanel();
  const int16_t zid = item->word1;
  const ZGB_CShoki* shoki = accGetShoki(zid);
  BGB_CZum* drawing = bgbZidToPtr(zid);
  const int kind = p->runKind;
  tagACD_RootMember& first = run.member[0];

  st.altArmed = 0;
  st.altDone = 0;
  if (BGB_sParmData.eventWord == ACD_EV_PICK && st.routeMode == 8 && zid != run.runZid) return ACD_PT_REFUSED;
  if (!run.levelKeep && !p->changed) {
    acmdRoutePairToHost(kind, st.curSize);
  } else {
    acmdRouteHostToPair(kind, st.curSize);
    // The transition is worked out anew only on this branch, because the size may now differ from
    // the run's end: 500 by 300 against 400 by 250 gives a difference of 100.
    if (kind == ACD_RUN_RECT && first.runKind == ACD_RUN_RECT && shoki) {
      const int diff = std::max(std::abs(AGB_sCSys.block.wh[0][0] - first.size.size1),
                                std::abs(AGB_sCSys.block.wh[0][1] - first.size.size2));
      AGB_sCSys.transLength = acmdRouteTransitionForDiff(shoki, diff);
      AGB_sCSys.transAngle = shoki->marume.transAngle;
    } else if (shoki && ((kind == ACD_RUN_RECT && first.runKind == 1) || (kind == 1 && first.runKind == 0))) {
      AGB_sCSys.transLength = shoki->marume.transLengthRound;
      AGB_sCSys.transAngle = shoki->marume.transAngle;
    }
  }
  first.runSize.size1 = st.curSize[0];
  first.runSize.size2 = st.curSize[1];
  p->changed = 0;
  // While a preview is pending a pick makes no new point. From a drain end it steps to the next
  // pattern and re-lays; for other kinds the preview stays as it is.
  if (junctionPending()) {
    if (first.runKind == ACD_RUN_DRAIN) {
      acmdRouteNextPatternSelector(&st);
      acmdRouteRelayoutFromPanel(drawing, 4, 0, 0);
    }
    return ACD_PT_REFUSED;
  }

  // A size that can make no piece (a width of 0) is refused before the point moves the run;
  // design mode draws runs of no size yet.
  if (!acmdRouteDesign() && !acmdRouteSizeUsable(p)) {
    acmdRouteMessage(ACD_MSG_INVALID);
    return ACD_PT_REFUSED;
  }
  int source = c1 ? 3 : 0;
  // Goes round again only when the junction could not be laid and the question was answered with
  // 6; the same pick is then classified with source 3. Every other path returns.
  for (;;) {
    st.sameLevel = 0;
    const uint8_t oldMode = st.routeMode;
    bool note12 = false;
    tagRPT3 endPoint;
    if (!run.levelKeep) {
      int code = acmdRouteClassifyEnd(item, w, &endPoint, source, run.savedPick, c2);
      // Code 12 is handled as a free point, but remembered: after a cancel, note12 makes
      // acmdRoutePointFree take the saved pick instead of the current one.
      if (code == 12) {
        code = 0;
        note12 = true;
      }
      st.routeMode = static_cast<uint8_t>(code);
    } else {
      st.routeMode = 0;
    }
    std::memcpy(run.member[1].permit, first.permit, sizeof first.permit);
    run.bendClass = acmdRouteClassifyIncline(&first.seg, &st);
    const uint8_t mode = st.routeMode;
    if (mode == 8 && (!first.node || !bfigIsAlive(first.node))) {
      st.routeMode = 0;
      return ACD_PT_REFUSED;
    }
    if (mode == 9) {
      st.routeMode = 0;
      return ACD_PT_REFUSED;
    }
    // The point that starts a level trial lays nothing; it only leaves routeMode at 8 for the next
    // event.
    if (mode == 8 && oldMode != 8) return ACD_PT_TAKEN;
    // A plain point during a trial belongs to the trial. Mode 8 is put back because
    // acmdRoutePointFree goes on with the trial only when both the old and the new mode are 8;
    // this also covers the kept level, which set 0 above.
    if (mode == 0 && oldMode == 8) st.routeMode = 8;
    // Cleared on each pass, since acmdRoutePointFree reads these flags to choose the level and
    // must not see those of an earlier point.
    run.machineRoomLevel = run.machineRoomSupport = 0;
    if (mode == 11) {
      if (CGB_CSys::GetKikaishitsuOption() && ZGB_sCSys.IsSheetConnect(first.sheet, run.member[3].sheet))
        acmdRouteMachineRoomFlags(run.member[3]);
      st.routeMode = 0;
    }
    if (st.routeMode == 0 || st.routeMode == 8) return acmdRoutePointFree(item, rec, c1, note12, oldMode, endPoint);

    // The junction with a met member.
    tagACD_RootMember& second = run.member[1];
    int reason = 0;
    if (!ZGB_sCSys.IsSheetConnect(first.sheet, second.sheet, &reason)) {
      static const char* const kFeeds[] = {"\n\n", nullptr};
      if (reason & 2) acmdRouteMessage(ACD_MSG_NOT_LINKED2);
      else acmdRouteMessage(ACD_MSG_NOT_LINKED, kFeeds);
      st.routeMode = 0;
      run.active = 0;
      return ACD_PT_REFUSED;
    }
    // A usage row of -1 is not compared. When the rows differ the user is asked, and an answer
    // other than 6 ends the run before anything is laid.
    if (second.usageRow != -1 && second.usageRow != AGB_sCSys.GetYoto(second.sysKind) &&
        acmdRouteMessage(ACD_MSG_USAGE_DIFFERS) != 6) {
      st.routeMode = 0;
      run.active = 0;
      return ACD_PT_REFUSED;
    }
    if (std::fabs(first.seg.e.z - second.seg.e.z) < 1.0) st.sameLevel = 1;
    w->inputValue.pt = tagRPT{first.seg.e.x, first.seg.e.y};
    st.levelFromSecond = acmdRouteDesign() ? 1 : 0;
    st.variantHigh = 0;
    // One slope must hold for the whole junction. For this member kind in end state 3 the used
    // slope is copied to the panel's; otherwise the panel's slope becomes the used one and its
    // denominator is shown without its sign.
    if (second.node && accFigNodeKindEx(second.node) == 0x50120 && second.endState == 3) {
      st.panelSlope = st.usedSlope;
      p->LockSlope(st.usedSlope.slopeCount, 1);
    } else {
      st.usedSlope = st.panelSlope;
      p->LockSlope(st.panelSlope.slopeCount, 1);
      if (st.panelSlope.den != 0) p->SetFieldValue(IDC_ROT1_SLOPE, std::abs(st.panelSlope.den), 0, nullptr);
    }
    // These three come before the re-layout because they change what it starts from: the run's
    // height, its start across the duct, and the stored transition.
    levelOfOpenEnd(first, second, kind);
    startOnCentreLine(first, second, BGB_sParmData.point, kind);
    junctionTransition(p, shoki);
    const int r = acmdRouteRelayoutFromPanel(drawing, 0, 1, 0);
    if (st.transitionRefresh) p->ShowTransitionField(false, 0, 0, 0);
    // Zero means the junction is laid as a preview. routeMode is left as classified, and the
    // following events act on the preview.
    if (r == 0) return ACD_PT_TAKEN;
    bdspVivid(second.node, 0x10001, 0);
    static const uint32_t kAsk[5] = {0, 0x500400FD, 0x500400FB, 0x500400FE, 0x500400FC};
    int answer = 0;
    if (r >= 1 && r <= 4) answer = acmdRouteMessage(kAsk[r]);
    // The failed pieces are dropped whatever the answer, so that a second pass starts with nothing
    // left of them.
    acmdRouteDropLists(false);
    st.routeMode = 0;
    bdspVivid(second.node, 0x10000, 0);
    if (answer != 6) {
      run.active = 0;
      return ACD_PT_REFUSED;
    }
    source = 3;
  }
}
