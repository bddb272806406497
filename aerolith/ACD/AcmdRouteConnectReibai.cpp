// The refrigerant mode of the member connection step: the refrigerant start, the end pick that
// solves the route, the option keys that switch between its alternatives, the going back and
// the start read again after a changed branch division.
#include <cmath>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACC_RecInit.h"
#include "ACC_ReibaiBunki.h"
#include "ACD_ROT1.h"
#include "AcmdReib.h"
#include "AcmdRouteWork.h"
#include "AcmdRootPick.h"
#include "AcmdRootPoint.h"
#include "AcmdRootSub.h"
#include "AcmdRouteConnect.h"
#include "AcmdRouteShared.h"
#include "Acmdrolb_Relayout.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "member_msgs.h"

namespace {

// Handle ID that the end pick is compared with: a match is handled by its free ports, and another
// node must pass acmdRouteIsReibaiPipe.
constexpr uint32_t kEquip = 0x50120;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n); }

// Null for a missing list or a count of zero or less. The count is tested before the cast, since
// zero minus one would otherwise become a huge unsigned index.
const tagBCD_PickRec* lastPick(const tagBCD_WIZD_Save* rec) {
  if (!rec->pickList || rec->pickCount <= 0) return nullptr;
  return rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
}

// Has no effect outside design mode or without a route panel. Accepting a refrigerant start or end
// passes 0, and going back past the end passes 1.
void upDown(int on) {
  if (acmdRouteDesign())
    if (ACD_ROT1* p = acmdRoutePanel()) p->EnableUpDown(on);
}

// The route form takes the start's saved variant back (with its flag array).
void restoreStartVariant(tagACD_ReibaiWork& w) {
  // The equipment flag wins over the variant count. A startVariants of 0 or 1 falls through to the
  // plain form; the branch copy needs 2 or more.
  if (w.startOnEquip)
    acmdReibaiCopyVariant(w.varEquip, w.flagsEquip, w.routePts, w.ptFlags);
  else if (w.startVariants >= 2)
    acmdReibaiCopyVariant(w.varBranch, w.flagsBranch, w.routePts, w.ptFlags);
  else
    acmdReibaiCopyVariant(w.varPlain, w.flagsPlain, w.routePts, w.ptFlags);
}

// Undoes the drawing's last undo unit that the solver left, inside a main-data guard.
void undoPending(tagACD_ReibaiWork& w) {
  // The flag makes the undo happen once per solver unit. It is cleared even when the drawing is
  // gone or the undo fails, so that a later call cannot take back an unrelated unit.
  if (!w.undoPending) return;
  if (BGB_CZum* z = bgbZidToPtr(w.zid)) {
    // Declared before the pilot, so it is destroyed after it and the undo runs entirely inside the
    // guard.
    ACC_CMainDataGuard guard(1, 1);
    BLI_CNotePilot pilot(z);
    if (!pilot.Undo()) MessageBeep(0);
    BGB_sCSys.redraw = 1;
  }
  w.undoPending = 0;
}

// Passes a to e straight through to the solver and keeps its result in keepHit. The size and level
// followers later read a positive keepHit as "a route stands" and solve again only then.
int32_t solve(tagACD_ReibaiWork& w, int a, int b, int c, int d, int e, double x, double y) {
  w.keepHit = acmdReibaiSolveRoute(&w, acmdRouteConnectBar(), w.routePts, w.ptFlags, x, y, w.zid, w.pickWord, w.atHead,
                                        w.work1, w.work2, a, b, c, d, e);
  return w.keepHit;
}

// The answer of a solve for an option key.
int32_t optionAnswer(tagACD_ReibaiWork& w) {
  // State 2 is used up here: it is reset to 0 so that one refusal does not also refuse the next
  // key.
  if (w.solverState == 2) {
    w.solverState = 0;
    return ACD_PT_REFUSED;
  }
  return ACD_PT_TAKEN;
}

}  // namespace

// Both counts are zeroed first, so a null or dead node, or a port request that fails, reports no
// free ports.
void acmdRouteReibaiFreePorts(B_FigNode* equip, int* refr, int* other) {
  *refr = *other = 0;
  ZFG_PortListReply r;
  if (!alive(equip) || bobjSend(equip, ZFG_MSG_PORT_LIST, &r) != 0) return;
  for (uint32_t i = 0; i < r.ports.GetSize(); ++i) {
    const ZFG_PortEntry& e = r.ports[i];
    // Only ports whose conn is 0xFF count as free. With a free 0x3000 port, a connected 0x2000
    // port and a free port of another family, the result is refr 1 and other 1.
    if (e.conn != 0xFF) continue;
    if (e.family == 0x3000 || e.family == 0x2000) ++*refr;
    else ++*other;
  }
}

int32_t acmdRouteReibaiStartPick(tagBCD_IF_Item*, tagBCD_WIZD_Save*, const tagBCD_PickRec& pick) {
  tagACD_ReibaiWork& w = acmdRouteConnectWork();
  tagACD_RouteConnectState& cs = acmdRouteConnectState;
  cs.refrigerant = 1;
  // The start reader takes a writable record, so it works on a copy and startPickRec below
  // receives the pick exactly as it came in.
  tagBCD_PickRec copy = pick;
  int16_t size = cs.startSize;
  if (!acmdReibStartFromMember(&copy, &size, &w, acmdRouteConnectBar())) return ACD_PT_REFUSED;
  // A size of 0 leaves the earlier start size and the stored pick alone. The stored pick is what
  // the choice key and the reread start from later.
  if (size != 0) {
    cs.startSize = size;
    w.startSizeWord = size;
    if (w.startPickRec) *w.startPickRec = pick;
  }
  // The prompt that offers a choice is shown just where the choice key has something to step: a
  // start on equipment or one with variants.
  acmdRouteConnectSetEndPrompt(w.startOnEquip || w.startVariants ? ACD_CONN_PROMPT_END_CHOICE : ACD_CONN_PROMPT_END);
  acmdRouteConnectShowBar(true);
  // In design mode the bar's UP and DOWN raise or lower the route by one level step.
  if (ACD_BziSizeReibai* bar = acmdRouteConnectBar(); bar && acmdRouteDesign()) {
    bar->ResetSteps();
    bar->PushStep();
  }
  upDown(0);
  return ACD_PT_FIRST;
}

// Sorts an equipment start by its free ports. With refr 2 and other 0 it goes straight into the
// refrigerant start; with refr 2 and other 1 it sets both port flags and returns 0, which leaves
// the mode open until the end pick decides it.
int32_t acmdRouteReibaiEquipStart(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, const tagBCD_PickRec& pick) {
  tagACD_RouteConnectState& cs = acmdRouteConnectState;
  int refr = 0, other = 0;
  acmdRouteReibaiFreePorts(pick.node, &refr, &other);
  if (refr == 0) return 0;   // no refrigerant port: an ordinary start
  cs.startRefrPorts = 1;
  if (other) cs.startOtherPorts = 1;
  if (other) return 0;
  return acmdRouteReibaiStartPick(item, rec, pick);
}

// Returning 0 hands the event to the ordinary connection, while ACD_PT_REFUSED keeps it here
// without accepting an end. The event tests come before the pick tests, so a key is not mistaken
// for an end pick.
int32_t acmdRouteReibaiSecond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  tagACD_ReibaiWork& w = acmdRouteConnectWork();
  tagACD_RouteConnectState& cs = acmdRouteConnectState;
  const uint32_t ev = BGB_sParmData.eventWord;
  if (ev & ACD_EV_CANCELLED) return 0;   // the ordinary mode's going back
  if (ev & 0x200) {
    if (cs.refrigerant && w.startOnEquip && w.startPickRec) {
      // Points and flags run in parallel, one flag per point, so a list and its flag array are
      // emptied together.
      if (w.routePts) w.routePts->SetNum(0);
      if (w.varEquip) w.varEquip->SetNum(0);
      if (w.ptFlags) w.ptFlags->RemoveAll();
      if (w.flagsEquip) w.flagsEquip->RemoveAll();
      int16_t size = w.startSizeWord;
      if (!acmdReibStartFromMember(w.startPickRec, &size, &w, acmdRouteConnectBar())) return ACD_PT_REFUSED;
      w.lastPick[0] = BGB_sCSys.curPoint.x;
      w.lastPick[1] = BGB_sCSys.curPoint.y;
      tagBCD_IF_Item item{};
      acmdRouteConnectShowStart(&item, rec);
    }
    return ACD_PT_REFUSED;
  }
  if (ev == ACD_EV_CHOICE) {
    if (!cs.refrigerant) return 0;
    // A unit start steps to its other refrigerant port, a start on a pipe's body to its next
    // variant; the start preview is drawn again.
    if (!w.startOnEquip && w.startVariants) {
      acmdReibaiStepStartVariant(&w);
      w.lastPick[0] = w.refPoint[0] = w.startPick.x;
      w.lastPick[1] = w.refPoint[1] = w.startPick.y;
    } else if (w.startOnEquip && w.startPickRec) {
      // Flips between 0 and 1, and the start is then read again from the stored pick with the new
      // choice. The size goes in as a local copy, so startSizeWord keeps its value.
      w.startTapChoice = w.startTapChoice ? 0 : 1;
      int16_t size = w.startSizeWord;
      acmdReibStartFromMember(w.startPickRec, &size, &w, acmdRouteConnectBar());
      w.lastPick[0] = w.startPick.x;
      w.lastPick[1] = w.startPick.y;
      w.refPoint[0] = w.lastPick[0];
      w.refPoint[1] = w.lastPick[1];
    }
    tagBCD_IF_Item item{};
    acmdRouteConnectShowStart(&item, rec);
    return ACD_PT_REFUSED;
  }
  // The first pick is the start. With fewer than two picks the last one would be the start itself,
  // so it is not taken as an end.
  const tagBCD_PickRec* pick = rec->pickCount >= 2 ? lastPick(rec) : nullptr;
  if (!pick) return cs.refrigerant ? ACD_PT_REFUSED : 0;
  B_FigNode* node = pick->node;
  const bool equip = alive(node) && bfigHandleID(node) == kEquip;
  if (equip) {
    int refr = 0, other = 0;
    acmdRouteReibaiFreePorts(node, &refr, &other);
    // Equipment without a free refrigerant port is refused once the mode is settled; before that,
    // 0 lets the ordinary mode try it.
    if (refr == 0) return cs.refrigerant ? ACD_PT_REFUSED : 0;
  } else if (!acmdRouteIsReibaiPipe(node)) {
    if (!cs.refrigerant) return 0;
    // A pick that hit no node is refused silently; the message is for a member of the wrong kind.
    if (node) acmdRouteMessage(ACD_MSG_CONN_REFUSED);
    return ACD_PT_REFUSED;
  }
  // The end pick.
  int reason = 0;
  if (!acmdRouteIsSheetLinked(&ZGB_sCSys, w.sheet, pick, &reason)) {
    if (reason & 2) {
      acmdRouteMessage(ACD_MSG_NOT_LINKED2);
    } else {
      static const char* const kGap[] = {"\n\n", nullptr};
      acmdRouteMessage(ACD_MSG_NOT_LINKED, kGap);
    }
    return ACD_PT_REFUSED;
  }
  // The end may not be the member the start was taken from, whether that is a joined pipe, a
  // branched pipe or a unit.
  if (node == w.joinedNode || node == w.branchStart || node == w.startEquipment) {
    acmdRouteMessage(ACD_MSG_CONN_REFUSED);
    return ACD_PT_REFUSED;
  }
  w.lastPick[0] = pick->point.x;
  w.lastPick[1] = pick->point.y;
  rec->inputValue.pt = tagRPT{pick->point.x, pick->point.y};
  w.endSide = 1;
  w.endPick = pick->point;
  if (w.endPickRec) *w.endPickRec = *pick;
  w.endSizeWord = 1;
  // The old branch must be gone before the solve, because the test after it reads a non-null
  // endTakeOut as "this end needed a branch".
  delete w.endTakeOut;
  w.endTakeOut = nullptr;
  if (equip) {
    w.equipNode = node;
    w.tapIndex = acmdReibaiUnitTap(node, pick->point, w.endTapChoice, nullptr);
    w.endOnEquip = 1;
  } else {
    w.memberNode = node;
    w.endOnEquip = 0;
    // Provisional: it is set back to 0 after the solve when no branch was made, which switches the
    // choice key off for this end.
    w.endVariants = 2;
  }
  w.optionToggle = 1;
  const int32_t result = solve(w, 1, 0, 0, 0, 1, w.lastPick[0], w.lastPick[1]);
  // An end on a pipe's body has the variants of its branch; a pipe's end has none.
  if (!equip && !w.endTakeOut) w.endVariants = 0;
  if (w.solverState == 2) {
    w.solverState = 0;
    return ACD_PT_REFUSED;
  }
  if (result <= 0) {
    // A failed solve forgets the end nodes, so that the third input does not take them for a known
    // end.
    w.memberNode = w.equipNode = nullptr;
    w.endOnEquip = 0;
    return ACD_PT_REFUSED;
  }
  w.refPoint[0] = w.lastPick[0];
  w.refPoint[1] = w.lastPick[1];
  acmdRouteWork.refPoint[0] = w.refPoint[0];
  acmdRouteWork.refPoint[1] = w.refPoint[1];
  // Remembered because the pattern key uses it to decide where its option counter wraps.
  if (ACD_BziSizeReibai* bar = acmdRouteConnectBar()) w.returnBend = static_cast<uint8_t>(bar->returnBend);
  if (!acmdRouteWork.list1) acmdRouteWork.list1 = new B_CListForm;
  // For a start with both kinds of port, this accepted end is what settles the refrigerant mode.
  cs.refrigerant = 1;
  upDown(0);
  acmdRouteConnectInputs = 2;
  // The third input follows: the options, then the end of the inputs.
  return ACD_PT_FIRST;
}

void acmdRouteReibaiSizes(double* gas, double* liquid) {
  ACD_BziSizeReibai* bar = acmdRouteConnectBar();
  acmdReibaiCompositionSizes(bar ? bar->lineComposition : 18, gas, liquid);
}

// Returns true when at least one branch was rebuilt. Start and end are handled in separate
// statements, so a change at the start does not keep the end from being updated.
bool acmdRouteReibaiTakeSizes() {
  tagACD_ReibaiWork& w = acmdRouteConnectWork();
  double gas = 0, liquid = 0;
  acmdRouteReibaiSizes(&gas, &liquid);
  // A branch in other sizes is built again with its outlet kept; the outlet's new end.
  auto rebuild = [gas, liquid](ACC_CReibaiBunki* t, tagRVCT3* outlet) {
    // Exact comparison is enough: after a rebuild the branch holds the very values compared here,
    // so asking again with the same sizes does nothing.
    if (!t || (t->branchGas == gas && t->branchLiquid == liquid)) return false;
    t->branchGas = gas;
    t->branchLiquid = liquid;
    const int locked = t->outletLocked;
    // The lock is forced for this one Track call, and the branch's own setting is put back
    // afterwards.
    t->outletLocked = 1;
    t->Track(t->pickPt, outlet, 1);
    t->outletLocked = locked;
    return true;
  };
  tagRVCT3 o{};
  const bool start = acmdReibaiStartBranchUsed(&w) && rebuild(w.startTakeOut, &o);
  if (start && w.varBranch && w.flagsBranch) {
    // The route leaves the outlet as it now stands.
    w.varBranch->SetNum(0);
    w.flagsBranch->RemoveAll();
    w.varBranch->Add(o.e);
    w.flagsBranch->Add(1);
    w.startPick = o.e;
  }
  const bool end = acmdReibaiEndBranchUsed(&w) && rebuild(w.endTakeOut, &o);
  if (!start && !end) return false;
  // A standing route is solved again from the restored start with its current side and options.
  // Without one, only a start off equipment has its form refreshed. No option key is waiting for
  // an answer, so solverState is cleared.
  if (w.keepHit > 0) {
    restoreStartVariant(w);
    solve(w, w.endSide, w.optionToggle, w.optionToggle, 0, 1, w.lastPick[0], w.lastPick[1]);
    w.solverState = 0;
  } else if (start && !w.startOnEquip) {
    restoreStartVariant(w);
  }
  return true;
}

void acmdRouteReibaiFollowSteps() {
  tagACD_ReibaiWork& w = acmdRouteConnectWork();
  ACD_BziSizeReibai* bar = acmdRouteConnectBar();
  // Solves only when the bar's offset really moved. Against a levelOffset of 200, a step offset of
  // 200.0005 differs by less than 0.001 and is ignored, while 250 triggers a solve.
  if (w.keepHit <= 0 || !bar || !acmdRouteDesign() || std::fabs(bar->StepOffset() - w.levelOffset) < 0.001)
    return;
  solve(w, w.endSide, w.optionToggle, w.optionToggle, 0, 1, w.lastPick[0], w.lastPick[1]);
  w.solverState = 0;
}

// Drops everything that belongs to the end but keeps the start, so a new end can be picked at
// once. The pending undo runs before the end's nodes and branch are forgotten.
int32_t acmdRouteConnectBackToRefrigerantStart(tagBCD_WIZD_Save* rec) {
  tagACD_ReibaiWork& w = acmdRouteConnectWork();
  tagACD_RouteConnectState& cs = acmdRouteConnectState;
  const int32_t answer = acmdRouteConnectBackToSecond(rec);
  restoreStartVariant(w);
  undoPending(w);
  w.keepHit = 0;
  w.endOnEquip = 0;
  w.endVariants = 0;
  delete w.endTakeOut;
  w.endTakeOut = nullptr;
  w.memberNode = w.equipNode = nullptr;
  w.endNodes[0] = w.endNodes[1] = nullptr;
  w.tapIndex = -1;
  w.endSizeWord = 0;
  if (w.startOnEquip || w.startVariants >= 2) {
    tagBCD_IF_Item item{};
    acmdRouteConnectShowStart(&item, rec);
  }
  if (cs.startRefrPorts) {
    // Equipment with both kinds of free port returns to the undecided state: the bar is hidden and
    // the next end pick chooses the mode again.
    if (cs.startOtherPorts) {
      cs.refrigerant = 0;
      acmdRouteConnectShowBar(false);
    }
    upDown(1);
  }
  w.solverState = 0;
  return answer;
}

int32_t acmdRouteReibaiThird(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  tagACD_ReibaiWork& w = acmdRouteConnectWork();
  // The input point is pinned to the accepted end on each call, so cursor movement does not shift
  // it while options are switched.
  rec->inputValue.pt = tagRPT{w.refPoint[0], w.refPoint[1]};
  const uint32_t ev = BGB_sParmData.eventWord;
  // A failed preview is treated like a cancel, and this is tested before the finishing flag, so
  // such a route cannot be finished.
  if ((ev & ACD_EV_CANCELLED) || acmdRouteConnectState.previewFailed) return acmdRouteConnectBackToRefrigerantStart(rec);
  if (ev & ACD_EV_FLAG_400) return ACD_PT_FINISHED;
  const bool endKnown = alive(w.memberNode) || alive(w.equipNode) || w.endNodes[0] || w.endNodes[1];
  // Compares the whole event word, so a key combined with other bits falls to the default case.
  switch (ev) {
    case ACD_EV_PATTERN: {
      if (w.endNodes[0] && w.endNodes[1]) return ACD_PT_REFUSED;
      const uint8_t limit = w.returnBend == 2 ? 3 : 2;
      // With returnBend 2 the counter runs 0, 1, 2, 0; otherwise 0, 1, 0. It advances before the
      // checks below, so it moves even when the key is then refused.
      w.optionCounter = static_cast<uint8_t>((w.optionCounter + 1) % limit);
      if (!endKnown || !w.routePts || w.routePts->GetNum() < 3) return ACD_PT_REFUSED;
      w.optionToggle = w.optionToggle == 1 ? 2 : 1;
      solve(w, w.endSide, w.optionToggle, w.optionToggle, 0, 1, w.work1[0], w.work1[1]);
      return optionAnswer(w);
    }
    case ACD_EV_CHOICE: {
      if (w.endOnEquip) {
        w.endTapChoice = w.endTapChoice ? 0 : 1;
        if (w.endBranch) w.endBranch->variant = w.endTapChoice;
        w.tapIndex = acmdReibaiUnitTap(w.equipNode, w.endPick, w.endTapChoice, nullptr);
      } else if (w.endVariants != 0 && w.endTakeOut) {
        // An end on a pipe's body: its branch turned the other way along the pipe, no branch (the
        // route meets the pipe at its end nearer the pick, when that end is free), the branch.
        int n = w.endVariants % 3 + 1;
        // From the initial 2 the presses give 3, 1, 2 and so on. Value 1 is the form without a
        // branch and is skipped when the pipe has no free end near the pick, leaving 2 and 3 to
        // alternate.
        if (n == 1 && !acmdReibaiFreeEndNear(w.memberNode, w.endPick)) n = 2;
        w.endVariants = n;
        // Value 2 gives reversed 0 and value 3 gives reversed 1; value 1 leaves the branch's
        // direction as it was.
        if (n >= 2) w.endTakeOut->reversed = n - 2;
      } else {
        return ACD_PT_TAKEN;
      }
      w.offLine = 0;
      // The choice key solves from the saved start form again, unlike the pattern and annotation
      // keys, which go on from the current points.
      restoreStartVariant(w);
      solve(w, w.endSide, w.optionToggle, w.optionToggle, 1, 1, w.work2[0], w.work2[1]);
      return optionAnswer(w);
    }
    case ACD_EV_ANNOTATION: {
      // Works for an end on a pipe only. The flipped side is kept in endSide, so later size and
      // level solves stay on it.
      if (!alive(w.memberNode) || alive(w.equipNode)) return ACD_PT_REFUSED;
      w.endSide = w.endSide ? 0 : 1;
      solve(w, w.endSide, w.optionToggle, w.optionToggle, 0, 1, w.lastPick[0], w.lastPick[1]);
      return optionAnswer(w);
    }
    default:
      acmdRouteConnectFreeLists();
      return ACD_PT_REFUSED;
  }
}

// Returns 0 when the start, and the route if an end was given, are rebuilt. Each early
// ACD_PT_RESUMED means that the stored pick is missing, the start could not be read or the solve
// found no route.
int32_t acmdRouteReibaiRereadStart(tagBCD_WIZD_Save* rec) {
  tagACD_ReibaiWork& w = acmdRouteConnectWork();
  acmdReibaiWorkClearStart(&w);
  if (!w.startPickRec) return ACD_PT_RESUMED;
  const int32_t word[4] = {0, 0, 0, 0};
  acmdSysSetLastPick(word, w.lastPick[0], w.lastPick[1], w.startPickRec->zid, w.startPickRec->zid2);
  int16_t size = w.startSizeWord;
  if (!acmdReibStartFromMember(w.startPickRec, &size, &w, acmdRouteConnectBar())) return ACD_PT_RESUMED;
  restoreStartVariant(w);
  acmdRouteConnectSetEndPrompt(!w.startOnEquip && !w.startVariants ? ACD_CONN_PROMPT_END : ACD_CONN_PROMPT_END_CHOICE);
  tagACD_RouteWork& rw = acmdRouteWork;
  acmdDropTempDisplay(&rw.tempDisp1);
  if (rec->curInput == 2) {
    // The end flag is lowered only while the start preview is drawn, then put back before the
    // solve, which needs to know what the end sits on.
    const int32_t keep = w.endOnEquip;
    w.endOnEquip = 0;
    tagBCD_IF_Item item{};
    acmdRouteConnectShowStart(&item, rec);
    w.endOnEquip = keep;
    w.endVariants = 0;
    w.offLine = 0;
    if (solve(w, 1, 0, 0, 0, 1, w.lastPick[0], w.lastPick[1]) <= 0) return ACD_PT_RESUMED;
    w.refPoint[0] = w.lastPick[0];
    w.refPoint[1] = w.lastPick[1];
    if (ACD_BziSizeReibai* bar = acmdRouteConnectBar()) w.returnBend = static_cast<uint8_t>(bar->returnBend);
    tagBCD_IF_Item track{};
    track.counter = BCD_PHASE_RESUME;
    acmdRouteConnectTrackRoute(&track, rec);
  }
  return 0;
}
