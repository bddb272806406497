// Step 504 of the route command: the member connection step. Its wizard record, the phases that
// start, end, suspend and resume it, and the hand-off of each input to the ordinary or the
// refrigerant mode. The host's current sizes are saved at the start and given back at the end.
#include "AcmdRouteConnect.h"

#include <cstring>

#include "ACC_FigNode.h"
#include "ACC_RecInit.h"
#include "ACD_ROT1.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdReib.h"
#include "AcmdRootDrv.h"
#include "AcmdRootPoint.h"
#include "AcmdRootSub.h"
#include "AcmdRouteShared.h"
#include "Acmdrolb_Relayout.h"
#include "codekit.h"
#include "framekit.h"
#include "ventui.h"
#include "AcmdRootData.h"
#include "AcmdRouteWork.h"
#include "AcmdRootMember.h"

// Host events enter at acmdRouteConnectStep, where the wizard layer acts first and the item's
// counter then picks a phase function; a non-zero answer closes the event through bclbWizdEndTrue.
// The size bar, the refrigerant work block and the prompt tables are held at file level, while the
// picked ends, the saved host values and the panel flag sit in acmdRouteWork. Two size stores keep
// the host's sizes and the step's apart: suspend and resume exchange them, so these phases must
// run in pairs between a start and an end.
ACMD_SOURCE_INFO(".\\ACD\\AcmdRouteConnect");

tagACD_RouteConnectState acmdRouteConnectState;

namespace {

AcmdStepTables<3> s_tables;

tagACD_ReibaiWork s_reibai;
ACD_BziSizeReibai* s_bar = nullptr;

// The part system's status word is 1 while the step runs.
struct StatusKeep {
  // The initializer reads the old word before the constructor body writes 1, and the destructor
  // puts it back on every return path of the step, the early wizard answers included.
  int32_t kept = ZGB_sCSys.statusWord;
  StatusKeep() { ZGB_sCSys.statusWord = 1; }
  ~StatusKeep() { ZGB_sCSys.statusWord = kept; }
};

// The host usage slot of a system kind: 0 for kind 0, 3 for kind 3, 2 for any other.
constexpr int16_t kStepNo = 504;

int slotOf(uint8_t kind) { return kind == 0 ? 0 : (kind == 3 ? 3 : 2); }

// The usage is read from the slot of the kind just saved, so the two values form a pair. Passing
// them together to putHostKind writes the usage back to the slot it came from.
void saveHostKind(uint8_t* kind, int16_t* usage) {
  *kind = AGB_sCSys.block.kind;
  *usage = AGB_sCSys.block.yoto[slotOf(*kind)];
}

void putHostKind(uint8_t kind, int16_t usage) {
  AGB_sCSys.block.kind = kind;
  AGB_sCSys.block.yoto[slotOf(kind)] = usage;
}

// A drawing without settings gives 0, the same as a division of 0, so a suspend and resume without
// settings count as unchanged.
uint8_t branchDivision(int16_t zid) {
  const ZGB_CShoki* shoki = accGetShoki(zid);
  return shoki ? shoki->reibai.GetBunkiKbn() : 0;
}

// A value out of range falls back to the first choice, not to the nearest: with limit 3, a 2 stays
// and a 3 becomes 0.
void clampChoice(uint8_t& c, uint8_t limit) {
  if (c >= limit) c = 0;
}

int32_t phaseStart(tagBCD_IF_Item* item) {
  tagACD_RootData& st = acmdRootData;
  tagACD_RouteWork& w = acmdRouteWork;
  uint8_t choices[4];
  // The pattern choices are copied out before the reset and back after it, so the choices of an
  // earlier run carry over, brought into range below.
  std::memcpy(choices, st.kindVariant, sizeof choices);
  acmdRouteSaveSizes();
  acmdRootDataInit(&st);
  st.upAxis = tagRVCT3{{0, 0, 0}, {0, 0, 1}};
  std::memcpy(st.kindVariant, choices, sizeof choices);
  clampChoice(st.kindVariant[0], 3);
  clampChoice(st.kindVariant[1], 3);
  clampChoice(st.kindVariant[2], 2);
  clampChoice(st.kindVariant[3], 5);

  if (w.startByte == 0) w.startByte = 1;
  st.memberTracking[0] = st.memberTracking[1] = 0;
  st.connectKind = 0;
  std::memset(st.kindAllowed, 0, sizeof st.kindAllowed);
  st.panelSlope.slopeCount = -1;
  w.sizeChanged = 0;
  // The host's kind and usage are saved unless the start word carries bit 8 or 9; the host gives
  // a plain start the step number itself (504 has bit 8 set), which is no such flag.
  if (item->reqStep == kStepNo || !(item->reqStep & 0x300)) saveHostKind(&w.hostKind, &w.hostUsage);

  uint8_t switching = 0;
  if (w.panelOpened == 0) acmdRouteCreatePanel();
  acmdRouteBindContext();
  if (w.panelOpened == 0) {
    int index = -1;
    // The answer goes to the bar's constructor alone, so it counts when this start also creates
    // the bar. With the panel already open it stays 0.
    if (ACD_ROT1* p = acmdRoutePanel()) switching = p->IsSwitchingToRefrigerant(&index) ? 1 : 0;
    if (!acmdRoutePanelOpen(1, nullptr)) return ACD_PT_DONE;
    w.panelOpened = 1;
  }
  w.member1 = tagACD_RootMember{};
  w.member2 = tagACD_RootMember{};
  acmdRouteEndInit(&w.member1);
  acmdRouteEndInit(&w.member2);

  acmdReibaiWorkReset(&s_reibai, true);

  if (!s_bar) s_bar = new ACD_BziSizeReibai(accMainWnd(), switching);
  // Compositions 16, 17 and 18 are kept and anything else becomes 18: a tube kind of 17 stays 17,
  // a 5 gives 18.
  s_bar->lineComposition = AGB_sCSys.block.tubeKind >= 16 && AGB_sCSys.block.tubeKind <= 18
                               ? AGB_sCSys.block.tubeKind
                               : static_cast<uint8_t>(18);
  s_bar->connectChoice = 1;
  s_bar->SetSwitchEnabled(0);
  if (s_bar->HasWindow()) {
    s_bar->ShowAnnotationMode(0);
  } else {
    // A new window is hidden at once; acmdRouteConnectShowBar brings it up later, when the
    // connection turns out to be a refrigerant one.
    s_bar->Create(ACD_BZISIZEREIBAI_TEMPLATE, bwndGetMainFrame());
    if (s_bar->HasWindow()) ShowWindow(s_bar->GetSafeHwnd(), SW_HIDE);
  }
  accFocusMainWnd();
  s_bar->UpdateSystemLock();
  if (acmdRouteDesign()) acmdReibaiApplySystemLevel(s_bar);

  acmdReibaiWorkCreate(&s_reibai);
  if (acmdRouteDesign())
    if (ACD_ROT1* p = acmdRoutePanel()) p->EnableUpDown(1);
  acmdRouteConnectState.previewFailed = 0;
  return ACD_PT_STARTED;
}

int32_t phaseEnd() {
  tagACD_RouteWork& w = acmdRouteWork;
  acmdRouteConnectDropPreview();
  acmdRouteConnectFreeLists();
  if (s_bar) {
    if (s_bar->HasWindow()) s_bar->DestroyWindow();
    delete s_bar;
    s_bar = nullptr;
  }
  // If the start skipped saving the kind and usage, this writes back the pair already held in the
  // work record.
  putHostKind(w.hostKind, w.hostUsage);
  acmdRouteRestoreSizes();
  delete acmdRootData.pieceArray;
  acmdRootData.pieceArray = nullptr;
  if (w.panelOpened) {
    if (ACD_ROT1* p = acmdRoutePanel()) {
      // The run kind is read while the panel object still exists; acmdRouteDestroyPanel follows
      // below.
      w.panelRunKind = p->runKind;
      if (p->HasWindow()) p->DestroyWindow();
    }
    w.panelOpened = 0;
  }
  acmdRouteDestroyPanel();
  acmdRouteBindContext();
  acmdReibaiWorkReset(&s_reibai, false);
  acmdRouteConnectInputs = 0;
  return ACD_PT_ENDED;
}

int32_t phaseSuspend() {
  tagACD_RouteWork& w = acmdRouteWork;
  ACD_ROT1* p = acmdRoutePanel();
  if (p && p->HasWindow()) {
    w.panelRunKind = p->runKind;
    ShowWindow(p->GetSafeHwnd(), SW_HIDE);
    p->hidden = 1;
  }
  acmdRouteConnectShowBar(false);
  if (s_reibai.zid > 0) acmdRouteConnectState.branchAtSuspend = branchDivision(s_reibai.zid);
  saveHostKind(&w.stepKind, &w.stepUsage);
  // The step's sizes must reach the second store before the host's come back from the first, or
  // they would be overwritten and phaseResume could not bring them back.
  acmdRouteSaveSizes2();
  acmdRouteRestoreSizes();
  return ACD_PT_SUSPENDED;
}

// A null node means an input not given yet, which is not a deleted member.
bool memberGone(B_FigNode* n) { return n && !bfigIsAlive(n); }

int32_t phaseResume(tagBCD_WIZD_Save* rec) {
  tagACD_RouteWork& w = acmdRouteWork;
  tagACD_RouteConnectState& cs = acmdRouteConnectState;
  // The host's sizes may have changed during the suspension, so they are saved afresh for phaseEnd
  // before the step's own are loaded.
  acmdRouteSaveSizes();
  acmdRouteRestoreSizes2();
  if (BGB_sCSys.curZid == 0) return ACD_PT_RESUMED;
  ACD_ROT1* p = acmdRoutePanel();
  // While the step is suspended the host's current input is the number of inputs given.
  const int32_t given = rec->curInput;
  if (given == 0) {
    if (p && p->HasWindow()) {
      p->InitFromSystem(0);
      if (acmdRouteDesign()) {
        ShowWindow(p->GetSafeHwnd(), SW_SHOWNOACTIVATE);
        p->hidden = 0;
      }
    }
    if (s_bar && s_bar->HasWindow()) s_bar->ShowAnnotationMode(0);
  } else {
    // One deleted member is enough to drop both ends, since the run cannot be laid without either;
    // the step then starts over.
    if (memberGone(w.member1.node) || memberGone(w.member2.node)) {
      acmdRouteConnectDropPreview();
      w.member1.node = w.member2.node = nullptr;
      return ACD_CONN_RESTART;
    }
    if (p && p->HasWindow()) {
      const tagBCD_PickRec* first = rec->pickList && rec->pickCount > 0 ? rec->pickList->GetAt(0) : nullptr;
      const int16_t zid = first ? first->zid : BGB_sCSys.curZid;
      p->InitFromSystem(zid);
      // Run kinds 0 to 4 are put back on the panel; another value leaves the choice as
      // InitFromSystem set it.
      if (w.panelRunKind >= 0 && w.panelRunKind <= 4) {
        p->SelectChoice(IDC_ROT1_KIND, static_cast<unsigned>(w.panelRunKind));
        p->ApplyRunKind(zid);
      }
      if (acmdRouteDesign()) {
        ShowWindow(p->GetSafeHwnd(), SW_SHOWNOACTIVATE);
        p->hidden = 0;
      }
    }
    if (s_bar && s_bar->HasWindow()) s_bar->ShowAnnotationMode(s_reibai.zid);
  }
  putHostKind(w.stepKind, w.stepUsage);
  if (cs.refrigerant && given >= 1) acmdRouteConnectShowBar(true);
  if (cs.refrigerant && (given == 1 || given == 2)) {
    cs.branchAtResume = branchDivision(s_reibai.zid);
    // A division of 1 at suspend and 2 at resume makes the start be read again, and a non-zero
    // answer from that replaces the normal resume status.
    if (cs.branchAtResume != cs.branchAtSuspend) {
      const int32_t r = acmdRouteReibaiRereadStart(rec);
      if (r != 0) return r;
    }
  }
  cs.branchAtSuspend = cs.branchAtResume = 0;
  return ACD_PT_RESUMED;
}

int32_t phaseInput(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  const bool refr = acmdRouteConnectState.refrigerant != 0;
  switch (rec->inputGiven) {
    case 0: return acmdRouteConnectFirst(item, rec);
    case 1: {
      // Equipment with free refrigerant ports leaves the mode open until the second pick: the
      // refrigerant handler looks first, and its 0 passes the pick on to the ordinary one.
      if (refr || acmdRouteConnectState.startRefrPorts) {
        const int32_t r = acmdRouteReibaiSecond(item, rec);
        if (r != 0) return r;
      }
      return acmdRouteConnectSecond(item, rec);
    }
    case 2: return refr ? acmdRouteReibaiThird(item, rec) : acmdRouteConnectThird(item, rec);
    default: return refr ? acmdRouteReibaiCreate(item, rec) : acmdRouteConnectCreate(item, rec);
  }
}

}  // namespace

// The three entries follow the order of the inputs: start, end, route. s_tables is defined higher
// up so that it is ready when this initializer runs.
tagACD_RouteConnectRec acmdRouteConnectRec = [] {
  tagACD_RouteConnectRec r{};
  acmdBuildStepRecord(r.host, acmdSteps_route, sizeof(tagACD_RouteConnectRec), {},
                      {{.guidance = 0x4212, .inputMode = 0x101, .drag = &acmdRouteConnectShowStart},
                       {.guidance = ACD_CONN_PROMPT_END, .pickHost1 = 0x00FF0500, .inputMode = 0x101,
                         .drag = &acmdRouteConnectTrackEnd},
                       {.guidance = 0x4214, .pick = {1, 1, 0xFF, 0xFF}, .pickHost1 = 0x00FF0700, .inputMode = 0x101,
                         .drag = &acmdRouteConnectTrackRoute}},
                      s_tables);
  return r;
}();

ACD_BziSizeReibai* acmdRouteConnectBar() { return s_bar; }
tagACD_ReibaiWork& acmdRouteConnectWork() { return s_reibai; }

// Entry 1 is the second input. The change lasts until the next call, so acmdRouteConnectFirst sets
// the usual prompt again.
void acmdRouteConnectSetEndPrompt(int16_t prompt) { s_tables.prompt[1].guidance = prompt; }

void acmdRouteConnectShowBar(bool on) {
  if (s_bar && s_bar->HasWindow()) ShowWindow(s_bar->GetSafeHwnd(), on ? SW_SHOWNOACTIVATE : SW_HIDE);
}

int acmdRouteConnectStep(tagBCD_IF_Item* item) {
  StatusKeep keep;
  tagBCD_WIZD_Save* w = &acmdRouteConnectRec.host;
  const int v = bclbWizdStart(item, w);
  // A -1 ends the event as failed and another non-zero value is answered as it stands; the phases
  // below run on 0 alone.
  if (v == -1) return bclbWizdEndFalse(item, w, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, w, v, 0, 0);
  int32_t answer = 0;
  switch (item->counter) {
    case BCD_PHASE_START: answer = phaseStart(item); break;
    case BCD_PHASE_INPUT: answer = phaseInput(item, w); break;
    case BCD_PHASE_EXEC:
      answer = acmdRouteConnectState.refrigerant ? acmdRouteReibaiCreate(item, w) : acmdRouteConnectCreate(item, w);
      break;
    case BCD_PHASE_END: answer = phaseEnd(); break;
    case BCD_PHASE_SUSPEND: answer = phaseSuspend(); break;
    case BCD_PHASE_RESUME: answer = phaseResume(w); break;
    default: return 0;
  }
  if (answer == 0) return 0;
  return bclbWizdEndTrue(item, w, answer, 0, 0);
}

ACMD_STEP(route, kStepNo, acmdRouteConnectStep);
