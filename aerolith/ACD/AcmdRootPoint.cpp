// Step 501 of the route command: the step handler with its wizard record and the phases that
// open, execute, end, suspend and resume the point input, and the rules shared by the pieces of
// phase 1200 and by the tracking callback.
#include "AcmdRootPoint.h"
#include "AcmdRootLib.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <strings.h>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_RecInit.h"
#include "ACD_KadaiRoute_GetHoon.h"
#include "ACD_ROT1.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdReib.h"
#include "AcmdRootDrv.h"
#include "AcmdRootSub.h"
#include "AcmdRouteShared.h"
#include "Acmdrolb.h"
#include "Acmdrolb_PortSize.h"
#include "Acmdrolb_Fit.h"
#include "Acmdrolb_Relayout.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "zfg_hgroup.h"
#include "framekit.h"
#include "ventui.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "AcmdRouteTempObj.h"

// Runs the point input of a route run as a set of phases. acmdRoutePointStep takes the host's
// event, settles a vanished drawing or a cancelled input itself, and leaves the rest to
// dispatchPhase, which chooses a handler by the item's counter; a non-zero answer goes back
// through bclbWizdEndTrue. The phases share acmdRootData, acmdRootRun and the panel, so what one
// leaves there steers the next: a pending routeMode makes phaseExecute lay a run, and the kind
// kept at suspend is selected again at resume. The start phase has to come first, since it resets
// the route state and opens the panel.
ACMD_SOURCE_INFO(".\\ACD\\AcmdRootPoint");

// Method and thickness outlive a run, so the insulation dialog opens with the last answer; -1
// means none was given yet. The asked flag is cleared whenever a run is executed or the step ends.
int32_t acmdRouteInsulMethod = -1, acmdRouteInsulThickness = -1, acmdRouteInsulAsked = 0;

namespace {

// The recent slopes the panel objects hand over from one panel to the next.
std::vector<int16_t> s_recentSlopes;

// Has to stay above acmdRoutePointRec: that record's initialiser fills these tables, and objects
// of one source file are constructed in the order they are defined.
AcmdStepTables<2> s_tables;

ACD_ROT1* panel() { return acmdRoutePanel(); }

// The step's answer through the host, with the part system's status word given back.
struct StatusKeep {
  int32_t kept = ZGB_sCSys.statusWord;
  // The member initialiser has saved the old word before this body overwrites it with 1. As a
  // guard object it restores the word on every return path of the step.
  StatusKeep() { ZGB_sCSys.statusWord = 1; }
  ~StatusKeep() { ZGB_sCSys.statusWord = kept; }
};

// The result can be null, and the callers test for it before they read a setting.
ZGB_CShoki* currentShoki() { return accGetShoki(BGB_sCSys.curZid); }

// A pattern choice put back in range.
void clampChoice(uint8_t& c, uint8_t limit, uint8_t value) {
  // An out-of-range choice takes the given value, not the nearest limit: with limit 5 and value 0,
  // a choice of 7 becomes 0, while 4 stays.
  if (c >= limit) c = value;
}

// Clears what an earlier run left in the route state, then makes sure the panel is open and takes
// the transition defaults from the drawing's settings. The pattern choices are kept between runs
// and only put back in range.
int32_t phaseStart(tagACD_RoutePointRec* rec) {
  tagACD_RootData& st = acmdRootData;
  tagACD_RootRun& run = acmdRootRun;
  const ZGB_CShoki* shoki = currentShoki();
  st.routeMode = 0;
  st.memberTracking[0] = st.memberTracking[1] = 0;
  st.pipeEndToggle[0] = st.pipeEndToggle[1] = 0;
  st.altArmed = 0;
  st.altSide = 0;
  st.altDone = st.altRequest = 0;
  st.inclinedPlane = st.inclinedPlane2 = 0;
  st.connectKind = 0;
  std::memset(st.kindAllowed, 0, sizeof st.kindAllowed);
  st.reverseLayout = 0;
  st.prepSuppress = 0;
  clampChoice(st.kindVariant[0], 3, 2);
  clampChoice(st.kindVariant[1], 3, 2);
  clampChoice(st.kindVariant[2], 2, 0);
  clampChoice(st.kindVariant[3], 5, 0);
  run.syncZid = BGB_sCSys.curZid;

  const int16_t len = shoki ? shoki->marume.transLength[0] : 0;
  const int16_t ang = shoki ? shoki->marume.transAngle : 0;
  // Values outside the range fall to the lower bound, not to the nearer one: a length of 5000
  // gives 100, and so does a drawing without settings. The angle works the same way with 10 to 90
  // and the fallback 10.
  AGB_sCSys.transLength = len >= 100 && len <= 3000 ? len : 100;
  AGB_sCSys.transAngle = ang >= 10 && ang <= 90 ? ang : 10;

  // The flag lets a repeated start reuse the open panel; phaseEnd clears it. If no panel can be
  // made, the step is answered as done and the rest of the start is skipped.
  if (run.panelOpen == 0) {
    if (!acmdRoutePanelOpen(0, &rec->switchPending)) return ACD_PT_DONE;
    run.panelOpen = 1;
  }
  ACD_ROT1* p = panel();
  if (p) p->angleMode = shoki && shoki->marume.transByLength == 0 ? 1 : 0;
  // Runs after the panel has been created, and phaseEnd repeats it after destroying the panel. The
  // trial straight below works on this context, so it has to follow.
  acmdRouteBindContext();
  if (p && p->runKind != ACD_RUN_DRAIN) st.buildFromStart = 1;
  if (run.choiceKey == 0) run.member[0].continuation = 1;

  run.dryRun = acmdRouteTrialStraightSize(acmdRootContext);
  run.cancelFlags[0] = run.cancelFlags[1] = 0;
  run.savedPick[0] = run.savedPick[1] = 0;
  run.holdBase[0] = run.holdBase[1] = 0;
  run.startCodeKept = 0;
  st.slopeOverride = 0;
  if (p) {
    p->offerFlag = 0;
    p->SetSwitchEnabled(1);
  }
  return rec->switchPending ? ACD_PT_STARTED_SWITCH : ACD_PT_STARTED;
}

// Lays the run that is still pending, then does the closing work of the input. It is reached from
// the execute phase and also from an input event once two points are given.
int32_t phaseExecute() {
  tagACD_RootData& st = acmdRootData;
  tagACD_RootRun& run = acmdRootRun;
  ACD_ROT1* p = panel();
  // The pick's window comes first; the run's own window stands in when the pick record holds 0.
  BGB_CZum* drawing = bgbZidToPtr(acmdRoutePointRec.host.pickZid ? acmdRoutePointRec.host.pickZid : run.runZid);
  if (acmdRouteDesign() && p) p->ResetUpDownPoints();
  Acd_RootBaseDlg::ClearUpDownMode();
  // Modes 0 and 8 have nothing to lay out again, so only the usage level and the insulation flag
  // are handled for them.
  if (st.routeMode != 0 && st.routeMode != 8) {
    acmdRouteDropDisplays();
    acmdRouteNewLists();
    delete st.pieceArray;
    // acmdRouteNewLists leaves the piece array alone, so the old one is freed and replaced here.
    st.pieceArray = new B_CAEAR<tagRPT3>(10, 10);
    const uint8_t kind = static_cast<uint8_t>(p ? p->runKind : 0);
    tagACD_RouteSize size;
    acmdRoutePrepareBranchSize(kind, &run.member[1], &size, acmdRootContext);
    BFGUR_CMark mark;
    mark.Now(0);
    // The group records must outlast the layout call, because the members' groupAttr pointers lead
    // into them. acmdRouteEndGroups below withdraws the pointers and frees the records.
    acmdRouteMakeGroups();
    // The flexible-duct choice of a round run has no dialog in this library: the run is laid as
    // an ordinary run.
    const uint8_t levelRef = static_cast<uint8_t>(p ? p->levelRef : AGB_sCSys.levelRef);
    const uint8_t result = acmdRouteRelayoutRun(acmdRootContext, drawing, &run.member[0], &run.member[1], kind, 0,
                                                &size, run.list1, levelRef, 0, 0, run.list2);
    // Only a laid run keeps the size given to its port. After any other result the change stays
    // open to acmdRoutePortSizeRevert, which phaseEnd calls.
    if (result == 0) acmdRoutePortSizeKept();   // the run is laid to the port it ends on
    if (result == 3) acmdRouteMessage(ACD_MSG_RELAY_ANGLE);
    run.hiddenSection = 0;
    acmdRouteDropLists(true);
    acmdRouteEndGroups();
    st.inclinedPlane = st.inclinedPlane2 = 0;
    // With the mode cleared, a second execute event does not lay the same run again.
    st.routeMode = 0;
  }
  if (acmdRouteDesign()) acmdRouteApplyUsageLevel();
  acmdRouteInsulAsked = 0;
  return ACD_PT_DONE;
}

int32_t phaseEnd() {
  tagACD_RootData& st = acmdRootData;
  tagACD_RootRun& run = acmdRootRun;
  acmdRoutePortSizeRevert();
  Acd_RootBaseDlg::ClearUpDownMode();
  if (run.panelOpen == 1) {
    ACD_ROT1* p = panel();
    if (p) {
      // Kind and recent slopes must be read before acmdRouteDestroyPanel. The next panel gets them
      // from runKindKept and s_recentSlopes.
      run.runKindKept = p->runKind;
      if (p->HasWindow()) p->DestroyWindow();
    }
    acmdRouteDropDisplays();
    run.panelOpen = 0;
    if (p) p->GetRecentSlopes(&s_recentSlopes);
    acmdRouteDestroyPanel();
    acmdRouteBindContext();
  }
  st.routeMode = 0;
  delete st.pieceArray;
  st.pieceArray = nullptr;
  acmdRouteInsulAsked = 0;
  return ACD_PT_ENDED;
}

int32_t phaseSuspend(tagACD_RoutePointRec* rec) {
  tagACD_RootRun& run = acmdRootRun;
  ACD_ROT1* p = panel();
  // A panel handed over to the refrigerant command never got a window, so there is nothing to hide
  // or keep for it.
  if (p && p->HasWindow()) {
    run.runKindKept = p->runKind;
    run.levelRefKept = p->levelRef;
    ShowWindow(p->GetSafeHwnd(), SW_HIDE);
    p->SaveRefrigerantSizes();
    p->hidden = 1;
  }
  // With one point given, the panel belongs to the drawing current now. phaseResume refills it
  // from this id even if another drawing has become current meanwhile.
  if (rec->host.inputGiven == 1) run.syncZid = BGB_sCSys.curZid;
  return ACD_PT_SUSPENDED;
}

// Refills the panel for a drawing and selects the kept run kind (and level reference).
void refillPanel(ACD_ROT1* p, int16_t zid, bool withLevelRef) {
  tagACD_RootRun& run = acmdRootRun;
  p->InitFromSystem(zid);
  // A kept kind of -1 means none was chosen yet, and the panel then stays as InitFromSystem filled
  // it. The level reference is restored last, only for kind 0 and only when the caller asks for
  // it.
  if (run.runKindKept >= 0 && run.runKindKept <= 4) {
    p->SelectChoice(IDC_ROT1_KIND, static_cast<unsigned>(run.runKindKept));
    p->ApplyRunKind(zid);
    if (withLevelRef && run.runKindKept == 0 && run.levelRefKept >= 0)
      p->SelectChoice(IDC_ROT1_LEVELREF, static_cast<unsigned>(run.levelRefKept));
  }
}

int32_t phaseResume(tagACD_RoutePointRec* rec) {
  tagACD_RootRun& run = acmdRootRun;
  if (BGB_sCSys.curZid == 0) return ACD_PT_RESUMED;
  ACD_ROT1* p = panel();
  const ZGB_CShoki* shoki = currentShoki();
  if (p) {
    const int32_t angle = shoki && shoki->marume.transByLength == 0 ? 1 : 0;
    // A change between length and angle makes the transition value on show one of the other
    // measure, so its shown mark is dropped.
    if (angle != p->angleMode) p->transShown = 0;
    p->angleMode = angle;
    const int mode = Acd_RootBaseDlg::GetUpDownMode();
    if (mode == 1) p->StepLevelUp();
    if (mode == 2) p->StepLevelDown();
    // The request is used up here; left standing, it would step the level again at the next
    // resume.
    Acd_RootBaseDlg::ClearUpDownMode();
    // The level is rebuilt from the panel's base level and its count of steps: base 2500, mark -1
    // and a step of 100 put 2400 into the field. This is left out while a run is being drawn.
    if (acmdRouteDesign() && p->GetUpDownMark() != 0 && !acmdRouteIsDrawing() && shoki)
      p->SetFieldValue(IDC_ROT1_FL, p->GetUpDownLevel() + p->GetUpDownMark() * shoki->general.levelStep, 0,
                       nullptr);
  }
  if (rec->host.inputGiven == 0 && p && p->HasWindow()) {
    run.syncZid = BGB_sCSys.curZid;
    refillPanel(p, run.syncZid, true);
    ShowWindow(p->GetSafeHwnd(), SW_SHOWNOACTIVATE);
    p->hidden = 0;
  } else if (rec->host.inputGiven == 1) {
    acmdRootData.lastPassOk = 1;
    if (p && p->HasWindow()) refillPanel(p, run.syncZid, false);
  }
  return ACD_PT_RESUMED;
}

// A pick (not a key) of the first or a following point.
bool isPick(uint32_t event) {
  // The three key events are matched as whole words, the 0x400 flag as a bit: 0x10001 is a pick,
  // 0x50001 is not, and 0x10401 is not because it carries the flag.
  return event != ACD_EV_PATTERN && event != ACD_EV_CHOICE && event != ACD_EV_ANNOTATION && !(event & ACD_EV_FLAG_400);
}

int32_t dispatchPhase(tagBCD_IF_Item* item, tagACD_RoutePointRec* rec) {
  switch (item->counter) {
    case BCD_PHASE_START: return phaseStart(rec);
    case BCD_PHASE_INPUT:
      // Key events skip the area test because they are not picks. A section pick has already been
      // carried into the plan by the guard in acmdRoutePointStep, so plan coordinates are tested
      // here.
      if (rec->host.inputGiven <= 1 && isPick(BGB_sParmData.eventWord) && !acmdRoutePointInArea(BGB_sParmData.point)) {
        acmdRouteMessage(ACD_MSG_INVALID);
        return ACD_PT_REFUSED;
      }
      if (rec->host.inputGiven == 0) return acmdRoutePointFirst(item, rec);
      if (rec->host.inputGiven == 1) return acmdRoutePointNext(item, rec);
      return phaseExecute();
    case BCD_PHASE_EXEC: return phaseExecute();
    case BCD_PHASE_END: return phaseEnd();
    case BCD_PHASE_SUSPEND: return phaseSuspend(rec);
    case BCD_PHASE_RESUME: return phaseResume(rec);
    default: return 0;
  }
}

}  // namespace

// Builds the record before the program's main code runs. The first input gets acmdRouteBackFirst
// as its pick callback; the second has its own pick callback and acmdRouteTrackPoint for the
// preview.
tagACD_RoutePointRec acmdRoutePointRec = [] {
  tagACD_RoutePointRec r{};
  tagBCD_WIZD_Save& w = r.host;
  acmdBuildStepRecord(w, acmdSteps_route, sizeof(tagACD_RoutePointRec), {.optionWord = 178},
                      {{.promptWord = 1, .guidance = 1, .pick = {1, 0, 1, 3}, .pickCallback = &acmdRouteBackFirst},
                       {.kind = 6, .promptHost2 = 9, .promptWord = 1, .guidance = 16909, .pick = {255, 255, 1, 3},
                         .pickCallback = &acmdRouteBackCallback, .pickHost1 = 0x00FF0400,
                          .inputFunc2 = &acmdRouteTrackPoint}}, s_tables);
  r.run = &acmdRootRun;
  r.flexMemory = 0;
  return r;
}();

int acmdRoutePointStep(tagBCD_IF_Item* item) {
  // Declared first and so destroyed last: the status word comes back only after the port size
  // scope and the section guard have ended.
  StatusKeep keep;
  ACD_RoutePortSizeScope portSizing;
  tagACD_RoutePointRec* rec = &acmdRoutePointRec;
  tagBCD_WIZD_Save* w = &rec->host;
  rec->resumeByte = 0;
  const int v = bclbWizdStart(item, w);
  if (v == -1) return bclbWizdEndFalse(item, w, 0, 0);
  // Tested before the answer of bclbWizdStart is passed on, so a vanished drawing takes
  // precedence. The number of inputs is subtracted from the move code: one point given answers
  // ACD_PT_GONE - 1, two points ACD_PT_GONE - 2.
  if (item->counter == BCD_PHASE_INPUT && w->inputGiven > 0 && !bclbZidExistChk(acmdRootRun.runZid))
    return bclbWizdEndTrue(item, w, ACD_PT_GONE - w->inputGiven, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, w, v, 0, 0);

  if (item->counter == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & ACD_EV_CANCELLED)) {
    tagACD_RootRun& run = acmdRootRun;
    if (BGB_sParmData.eventWord & ACD_EV_SAME_WINDOW) {
      // Exactly one flag is set: the first when the host's last pick lies in the window pair of
      // this item, the second when either id differs. Without the same-window event both flags
      // keep their values.
      const bool other = BGB_sCSys.lastPick.zid != item->word1 || BGB_sCSys.lastPick.zid2 != item->word2;
      run.cancelFlags[0] = other ? 0 : 1;
      run.cancelFlags[1] = other ? 1 : 0;
    }
    if (w->inputGiven == 1 && w->pickCount == 1 && panel()) panel()->SetSwitchEnabled(1);
    acmdRoutePortSizeRevert();   // a port picked for a run not laid keeps its own size
    rec->resumeByte = 1;
    return bclbWizdEndTrue(item, w, ACD_PT_NO_POINT, 0, 0);
  }
  std::optional<ACD_RouteSectionPick> sectionPick;
  // The guard is made only for picks, and it lives until the function returns. The handler and the
  // closing wizard call therefore both still see the plan as the current drawing.
  if (item->counter == BCD_PHASE_INPUT && isPick(BGB_sParmData.eventWord)) sectionPick.emplace(item, w);
  const int32_t answer = dispatchPhase(item, rec);
  // Zero means that the phase is not handled here, so the wizard is not told of an end.
  if (answer == 0) return 0;
  return bclbWizdEndTrue(item, w, answer, 0, 0);
}

ACMD_STEP(route, 501, acmdRoutePointStep);

// ---- shared rules -----------------------------------------------------------------------------

bool acmdRoutePointInArea(const tagRPT& p) {
  // The limits belong to the area: 10,000,000 is accepted and 10,000,001 is refused.
  return std::fabs(p.x) <= ACD_ROUTE_AREA && std::fabs(p.y) <= ACD_ROUTE_AREA;   // false for NaN
}

bool acmdRouteDesign() { return AGB_sCSys.GetSekkeiMode() != 0; }

int acmdRoutePlanKindOf(int16_t zid) {
  BGB_CZum* z = bgbZidToPtr(zid);
  return z ? z->GetSide()->GetKindOfPlan() : 0;
}

int acmdRouteMessage(uint32_t code, const char* const* inserts) {
  bmsgSet(code, 4, inserts, 0);
  return bmsgDispMsgBox(0);
}

void acmdRouteFittingsNotDrawn() {
  // The text says that an error occurred and that some fittings could not be drawn. The null
  // pointer ends the list of inserts.
  static const char* const kInserts[] = {"以下のエラーが発生しました。\n・作図できなかった継手があります\n", nullptr};
  if (bmsgSet(0x500400AF, 4, kInserts, 0)) bmsgDispMsgBox(0);
}

int16_t acmdRouteTransitionForDiff(const ZGB_CShoki* shoki, int diff) {
  if (!shoki) return 0;
  static const int kLimits[6] = {150, 200, 250, 300, 350, 400};
  int i = 0;
  while (i < 6 && std::abs(diff) > kLimits[i]) ++i;
  // Each limit still belongs to its own step, and the sign of the difference does not matter: 150
  // takes entry 0, 151 takes entry 1, -260 takes entry 3. Anything above 400 takes entry 6, so the
  // settings must hold seven lengths.
  return shoki->marume.transLength[i];
}

void acmdRouteSetPermissions(const ZGB_CShoki* shoki) {
  tagACD_RootMember* both[2] = {&acmdRootRun.member[0], &acmdRootRun.member[1]};
  // Both members get their permissions from the first member's usage row; the second member's own
  // row is not consulted.
  acmdRouteFamilyPermits(shoki, acmdRootRun.member[0].usageRow, both, 2);
}

bool acmdRoutePanelValid(const ACD_ROT1* p, int planKind, bool withTransition) {
  if (!p) return false;
  // All six flags must hold whatever the run kind is. Plan kind 2 demands exactly 1, while other
  // plans accept any non-zero value but also want a valid level.
  const int32_t flags[] = {p->widthValid, p->heightValid, p->diameterValid, p->pipeValid, p->gasValid,
                           p->liquidValid};
  for (int32_t f : flags)
    if (planKind == 2 ? f != 1 : f == 0) return false;
  if (planKind != 2 && !p->levelValid) return false;
  if (withTransition && !p->transValid) return false;
  return true;
}

bool acmdRouteSizeUsable(const ACD_ROT1* p) {
  if (!p) return false;
  switch (p->runKind) {
    case ACD_RUN_RECT: return p->width >= 1 && p->height >= 1;
    case ACD_RUN_ROUND: return p->diameter >= 1;
    case ACD_RUN_PIPE:
    case ACD_RUN_DRAIN: return p->pipeSize >= 1;
    // Other kinds, such as refrigerant pipes, have no size tested here and count as usable.
    default: return true;
  }
}

void acmdRoutePanelToHost(const ACD_ROT1* p, int runKind) {
  if (!p) return;
  // The host block has separate slots for each family, so writing one kind leaves the sizes of the
  // others alone. Round and pipe sizes go into both of their entries, and an unknown kind writes
  // nothing.
  switch (runKind) {
    case ACD_RUN_RECT:
      AGB_sCSys.block.wh[0][0] = static_cast<int16_t>(p->width);
      AGB_sCSys.block.wh[0][1] = static_cast<int16_t>(p->height);
      break;
    case ACD_RUN_ROUND:
      AGB_sCSys.block.diameter[0] = AGB_sCSys.block.diameter[1] = static_cast<int16_t>(p->diameter);
      break;
    case ACD_RUN_PIPE:
    case ACD_RUN_DRAIN:
      AGB_sCSys.block.pipe[0] = AGB_sCSys.block.pipe[1] = static_cast<int16_t>(p->pipeSize);
      break;
    default: break;
  }
}

void acmdRoutePairToHost(int runKind, const int16_t pair[2]) {
  // Only rectangular ducts use pair[1]; for round ducts and pipes the first value fills both host
  // entries.
  switch (runKind) {
    case ACD_RUN_RECT:
      AGB_sCSys.block.wh[0][0] = pair[0];
      AGB_sCSys.block.wh[0][1] = pair[1];
      break;
    case ACD_RUN_ROUND: AGB_sCSys.block.diameter[0] = AGB_sCSys.block.diameter[1] = pair[0]; break;
    case ACD_RUN_PIPE:
    case ACD_RUN_DRAIN: AGB_sCSys.block.pipe[0] = AGB_sCSys.block.pipe[1] = pair[0]; break;
    default: break;
  }
}

void acmdRouteHostToPair(int runKind, int16_t pair[2]) {
  // The reverse of acmdRoutePairToHost, with 0 as the second value of round ducts and pipes. An
  // unknown kind leaves the pair untouched, so the caller should fill it beforehand.
  switch (runKind) {
    case ACD_RUN_RECT:
      pair[0] = AGB_sCSys.block.wh[0][0];
      pair[1] = AGB_sCSys.block.wh[0][1];
      break;
    case ACD_RUN_ROUND:
      pair[0] = AGB_sCSys.block.diameter[0];
      pair[1] = 0;
      break;
    case ACD_RUN_PIPE:
    case ACD_RUN_DRAIN:
      pair[0] = AGB_sCSys.block.pipe[0];
      pair[1] = 0;
      break;
    default: break;
  }
}

void acmdRouteHostRefrigerant(double* gas, double* liquid) {
  acmdReibaiCompositionSizes(AGB_sCSys.block.tubeKind, gas, liquid);
}

int32_t acmdRouteAskInsulation(const ZGB_CShoki* shoki, int runKind) {
  ACD_KadaiRoute_GetHoon dlg(accMainWnd());
  dlg.method = acmdRouteInsulMethod;
  dlg.thickness = acmdRouteInsulThickness;
  // Cancelling keeps the earlier method and thickness, and the answer below is still worked out
  // from them. If there was no earlier answer, the method is -1 and the result 0.
  if (dlg.DoModal() == IDOK) {
    acmdRouteInsulMethod = dlg.method;
    acmdRouteInsulThickness = dlg.thickness;
  }
  switch (acmdRouteInsulMethod) {
    case 0: {
      if (!shoki) return 0;
      const bool pipe = runKind == ACD_RUN_PIPE || runKind == ACD_RUN_DRAIN;
      const uint8_t sys = pipe ? AGB_KIND_PIPE : (runKind == ACD_RUN_ROUND ? AGB_KIND_ROUND_DUCT : AGB_KIND_RECT_DUCT);
      const int16_t usage = AGB_sCSys.GetYoto(sys);
      if (!pipe) {
        if (usage < 0 || usage >= 20) return 0;
        int16_t t = 0;
        // The thickness is copied out of the row as bytes, which avoids reading a 16-bit value
        // through a pointer of another type.
        std::memcpy(&t, reinterpret_cast<const uint8_t*>(&shoki->ductYoto[usage]) + 34, sizeof t);
        return t;
      }
      if (usage < 0 || usage >= 60) return 0;
      const uint8_t* row = shoki->pipeYotoEx[usage];
      // The row starts with four size limits in bytes 0 to 7; five thicknesses start at byte 10.
      int16_t limits[4], thick[5];
      std::memcpy(limits, row, sizeof limits);
      std::memcpy(thick, row + 10, sizeof thick);
      const int16_t size = acmdRootData.curSize[0];
      // The first limit that is not below the run's size decides. With limits 25, 50, 100 and 150,
      // size 65 takes thick[2] and size 200 falls through to thick[4]. This relies on the limits
      // rising along the row.
      for (int i = 0; i < 4; ++i)
        if (limits[i] >= size) return thick[i];
      return thick[4];
    }
    case 1: return acmdRouteInsulThickness;
    default: return 0;
  }
}

bool acmdRouteTransitionSingleLine(const ZGB_CShoki* shoki, const tagACD_RouteSize& size) {
  BGB_CSheet* sheet = acmdRootRun.member[0].sheet;
  if (!shoki || !sheet) return false;
  // The scale row must permit the symbol and the size itself must be drawn as a single line. A
  // scale index outside 0 to 6 has no row and answers false.
  const int index = acmdSheetScaleIndex(sheet, shoki);
  if (index < 0 || index > 6 || !shoki->scaleRows[index].rectSymbol) return false;
  return acmdRouteDrawnSingleLine(sheet, 0, &size) == 1;
}

void acmdRouteDropLists(bool pieces) {
  tagACD_RootRun& run = acmdRootRun;
  // Going through the addresses of the two pointers lets the loop clear them in the run record
  // itself, so a second call finds nothing to delete.
  for (B_CListForm** l : {&run.list1, &run.list2}) {
    if (*l) {
      (*l)->DelAll();
      delete *l;
      *l = nullptr;
    }
  }
  if (pieces) {
    delete acmdRootData.pieceArray;
    acmdRootData.pieceArray = nullptr;
  }
}

void acmdRouteNewLists() {
  acmdRouteDropLists(false);
  acmdRootRun.list1 = new B_CListForm;
  acmdRootRun.list2 = new B_CListForm;
}

void acmdRouteDropDisplays() {
  tagACD_RootRun& run = acmdRootRun;
  for (intptr_t* d : {&run.tempDisp1, &run.tempDisp2}) acmdDropTempDisplay(d);
}

namespace {
// A run record's group object: the hidden-group record of one member.
struct GroupObject : ACD_CRouteTempObj {
  // Held by value, so a member's groupAttr is valid only as long as this object exists.
  ZFG_CHGroupAttInf info;
};
}  // namespace

void acmdRouteMakeGroups() {
  tagACD_RootRun& run = acmdRootRun;
  // Ends any groups still open, so that a repeated call does not lose the objects stored before.
  acmdRouteEndGroups();
  for (int i = 0; i < 2; ++i) {
    auto* g = new GroupObject;
    // When the node yields no group information, the member's pointer is not set, but the object
    // is still stored so that acmdRouteEndGroups can free it.
    if (g->info.setPickNode(run.member[i].node)) run.member[i].groupAttr = &g->info;
    run.groups[i] = g;
  }
}

void acmdRouteEndGroups() {
  tagACD_RootRun& run = acmdRootRun;
  for (int i = 0; i < 2; ++i) {
    if (run.groups[i]) {
      // Must come before the delete. The pointer is cleared only when it leads into this very
      // object; one set to some other record stays as it is.
      if (run.member[i].groupAttr == &static_cast<GroupObject*>(run.groups[i])->info) run.member[i].groupAttr = nullptr;
      delete run.groups[i];
      run.groups[i] = nullptr;
    }
  }
}

// ---- the panel opening and the first input's pick callback ----------------------------------------

int acmdRoutePanelOpen(uint8_t refrigerantStep, uint8_t* out) {
  tagACD_RootRun& run = acmdRootRun;
  acmdRouteCreatePanel();
  ACD_ROT1* p = panel();
  if (!p) return 0;
  p->SetRecentSlopes(&s_recentSlopes);
  int index = -1;
  if (refrigerantStep == 0) {
    const bool sw = p->IsSwitchingToRefrigerant(&index);
    if (out) *out = sw ? 1 : 0;
    // On a switch to the refrigerant command the kind is recorded and the function leaves before
    // Create, yet still answers 1 because the panel object exists.
    if (sw) {
      run.runKindKept = index;
      p->runKind = index;
      return 1;
    }
  }
  p->connectStepMode = refrigerantStep;
  if (!p->HasWindow()) p->Create(ACD_ROT1_TEMPLATE, bwndGetMainFrame());
  // Only a refrigerant step outside design mode leaves the window unshown.
  if (!(refrigerantStep && !acmdRouteDesign())) ShowWindow(p->GetSafeHwnd(), SW_SHOWNOACTIVATE);
  HWND view = BGB_sCSys.viewWnd ? BGB_sCSys.viewWnd : accMainWnd();
  // The focus goes to the drawing view, since creating and showing the panel may have taken it.
  if (view) SetFocus(view);
  // The default replaces only the unset value -1; an index reported by the panel then overrides
  // whatever was kept.
  if (run.runKindKept == -1) run.runKindKept = 0;
  if (index >= 0 && index <= 4) run.runKindKept = index;
  if (run.runKindKept >= 0 && run.runKindKept <= 3) {
    p->SelectChoice(IDC_ROT1_KIND, static_cast<unsigned>(run.runKindKept));
    p->ApplyRunKind(BGB_sCSys.curZid);
  }
  // The remembered slope direction applies only to the usage it was chosen with, so the usage text
  // is compared first. This comes after ApplyRunKind, when the panel stands on its final kind.
  if (refrigerantStep == 0 && (p->runKind == 2 || p->runKind == 3) && acdRot1RememberedSlopeDir >= 0 &&
      p->CtlText(IDC_ROT1_YOTO) == acdRot1RememberedUsage)
    p->SelectChoice(IDC_ROT1_SLOPE_DIR, static_cast<unsigned>(acdRot1RememberedSlopeDir));
  return 1;
}

// Prepares the panel for a new first point: the slope is unlocked, the level fields are enabled
// and the transition field is hidden. It may also take back the last drawing step.
int acmdRouteBackFirst(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  tagACD_RootData& st = acmdRootData;
  tagACD_RootRun& run = acmdRootRun;
  // A port given the run's size by a pick of a run that was not laid gets its own size back.
  acmdRoutePortSizeRevert();
  if (st.routeMode == 8) st.routeMode = 0;
  st.slopeOverride = 0;
  if (ACD_ROT1* p = panel()) {
    p->LockSlope(-1, 0);
    p->EnableCtl(IDC_ROT1_SLOPE, st.usedSlope.slopeCount > 0);
    p->EnableCtl(IDC_ROT1_FL, true);
    p->EnableCtl(IDC_ROT1_FL_SPIN, true);
    p->ShowTransitionField(false, 0, 0, 0);
    if (acmdRouteDesign()) p->ResetUpDownPoints();
  }
  const int16_t c = item ? item->counter : 0;
  B_FigNode* node = run.member[0].node;
  BGB_CZum* drawing = rec ? bgbZidToPtr(rec->pickZid) : nullptr;
  // The undo is confined to a start member that is still alive and of this one figure type, and it
  // is left out in the execute, end and resume phases. The alive test stands before bfigHandleID
  // so that a deleted figure is not asked for its type.
  if (c != BCD_PHASE_EXEC && c != BCD_PHASE_END && c != BCD_PHASE_RESUME && node && bfigIsAlive(node) &&
      bfigHandleID(node) == 0x50120 && drawing) {
    BLI_CNotePilot pilot(drawing);
    // A failed undo is only signalled by a beep; the redraw is requested either way.
    if (!pilot.Undo()) MessageBeep(0);
    BGB_sCSys.redraw = 1;
  }
  return 0;
}
