// The refrigerant piping command "reibai", steps 502 and 503. Step 502 places a branch kit on an
// existing level refrigerant pipe: the user picks the pipe, the kit follows the pointer along
// it (turned along the pipe; the pattern key turns it the other way and back), and the pick of
// the kit's place puts the kit there and cuts it into the pipe, its ports in the pipe's sizes.
// Step 503 is a selection step: it keeps asking until at least one figure is selected.
#include <memory>

#include "ACC_ReibaiBunki.h"
#include "ACC_ReibaiRunEnd.h"
#include "ACC_SourceInfo.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdReib.h"
#include "AcmdRootPoint.h"
#include "AcmdRouteConnect.h"
#include "AcmdRouteShared.h"
#include "AcmdSelEnd.h"
#include "figstore.h"
#include "framekit.h"
#include "bsel.h"
#include "propkit.h"
#include "stepkit.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdReibKit");

namespace {

constexpr uint32_t kEvMoved = 0x200;
constexpr uint32_t kEvCancelled = 0x20000;
constexpr uint32_t kEvEnd = 0x400;
constexpr uint32_t kEvChoice = 0x50001;
constexpr uint32_t kPreviewColour = 0x7F100012u;

struct tagACD_ReibaiKitRec {
  tagBCD_WIZD_Save host;
};


AcmdStepTables<2> s_tables;

tagACD_ReibaiKitRec s_rec = [] {
  tagACD_ReibaiKitRec r{};
  acmdBuildStepRecord(r.host, acmdSteps_reibai, sizeof(tagACD_ReibaiKitRec), {},
                      {{.guidance = 0x42, .pick = {1, 0, 0, 0}, .inputHead = {}},
                       {.guidance = 0x4453, .pick = {1, 0, 0, 0}, .pickHost1 = 0x00FF0000, .inputMode = 0x101,
                         .drag = &acmdReibaiDragStartBranch}}, s_tables);
  return r;
}();

// The step's own state: the picked pipe, its ends, the window and the place of the kit. The
// kit's orientation is the run's candidate (shared with step 501): 3 first, the pattern key steps
// 3, 0, 1, 2 and back to 3; 0 and 2 turn the kit the other way.
struct KitState {
  B_FigNode* pipe = nullptr;
  tagRPT3 pipeStart{}, pipeEnd{};
  int16_t zid = 0;
  tagRPT3 dragPoint{};
  intptr_t preview = 0;
  int32_t pipeGiven = 0;   // 1 after the pattern key
};
KitState s_kit;
// The take-out of the picked pipe, set up again at each place the kit is tried (one object, so
// that a missing kit is told once).
std::unique_ptr<ACC_CReibaiBunki> s_takeOut;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n); }

void dropPreview() { acmdRouteConnectDraw(s_kit.zid, nullptr, &s_kit.preview, kPreviewColour); }

const tagBCD_PickRec* lastPick(const tagBCD_WIZD_Save* rec) {
  if (!rec->pickList || rec->pickCount <= 0) return nullptr;
  return rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
}

// The take-out of the kit at a point of the picked pipe, turned by the candidate; null when the
// kit cannot stand there.
ACC_CReibaiBunki* kitAt(const tagRPT3& at) {
  if (!alive(s_kit.pipe)) return nullptr;
  if (!s_takeOut) {
    s_takeOut = std::make_unique<ACC_CReibaiBunki>();
    s_takeOut->kitOnly = 1;
  }
  const int32_t candidate = acmdReibaiWork().candidateIndex;
  s_takeOut->reversed = candidate == 0 || candidate == 2 ? 1 : 0;
  return s_takeOut->SetPipe(s_kit.pipe, at, 1) == 0 ? s_takeOut.get() : nullptr;
}

void forgetPipe() {
  s_kit.pipe = nullptr;
  s_takeOut.reset();
}

// The pick of the pipe: a refrigerant pipe whose picked stretch is level.
int32_t pickPipe(tagBCD_WIZD_Save* rec) {
  const tagBCD_PickRec* pick = lastPick(rec);
  if (!pick || !acmdRouteIsReibaiPipe(pick->node)) return ACD_PT_REFUSED;
  forgetPipe();
  s_kit.pipe = pick->node;
  s_kit.zid = pick->zid;
  // Only the stretch matters here: a kit that cannot be looked up still lets the pipe be taken.
  kitAt(pick->point);
  if (!s_takeOut || !s_takeOut->pipe) {
    forgetPipe();
    return ACD_PT_REFUSED;
  }
  s_kit.pipeStart = s_takeOut->pipeSeg.s;
  s_kit.pipeEnd = s_takeOut->pipeSeg.e;
  return ACD_PT_FIRST;
}

// The pick of the kit's place: taken where a kit can stand on the pipe.
int32_t pickPlace(tagBCD_WIZD_Save* rec) {
  const tagBCD_PickRec* pick = lastPick(rec);
  if (!pick || pick->zid != s_kit.zid || !kitAt(pick->point)) return ACD_PT_REFUSED;
  s_kit.dragPoint = pick->point;
  // The wizard moves past the last input to the execution.
  return ACD_PT_FINISHED + 1;
}

// The kit is placed at its place and cut into the pipe, as one undo unit; the kit's ports take
// the sizes of the pipe pieces joined to it.
int32_t placeKit() {
  dropPreview();
  if (acmdReibaiPlaceKit(s_kit.dragPoint.x, s_kit.dragPoint.y, s_kit.dragPoint.z, s_kit.zid, nullptr, nullptr) == 0 &&
      s_takeOut && alive(s_takeOut->created)) {
    acmdReibSyncSizes(s_takeOut->created, s_kit.zid);
    burPartition();
  }
  forgetPipe();
  return ACD_PT_DONE;
}

int32_t phaseInput(tagBCD_WIZD_Save* rec) {
  const uint32_t ev = BGB_sParmData.eventWord;
  if (ev & kEvCancelled) {
    dropPreview();
    forgetPipe();
    return ACMD_ANS_CANCELLED;
  }
  tagACD_ReibaiWork& run = acmdReibaiWork();
  if (rec->inputGiven == 0) {
    if (ev & kEvMoved) return ACD_PT_REFUSED;
    run.candidateSkip = run.candidateIndex = 3;
    return pickPipe(rec);
  }
  if (ev & kEvMoved) return ACD_PT_REFUSED;
  if (ev == kEvChoice) {
    s_kit.pipeGiven = 1;
    run.candidateSkip = run.candidateSkip == 3 ? 0 : run.candidateSkip + 1;
    run.candidateIndex = run.candidateSkip;
    acmdReibaiDragStartBranch(nullptr, rec);
    return ACD_PT_REFUSED;
  }
  if (!(ev & 1)) return ACD_PT_REFUSED;
  return pickPlace(rec);
}

int acmdReibaiStep502(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* w = &s_rec.host;
  const int v = bclbWizdStart(item, w);
  if (v == -1) return bclbWizdEndFalse(item, w, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, w, v, 0, 0);
  int32_t answer = 0;
  switch (item->counter) {
    case BCD_PHASE_START:
      s_kit = KitState{};
      s_kit.zid = BGB_sCSys.curZid;
      acmdReibaiWork().candidateSkip = acmdReibaiWork().candidateIndex = 3;
      answer = ACD_PT_STARTED;
      break;
    case BCD_PHASE_INPUT: answer = phaseInput(w); break;
    case BCD_PHASE_EXEC: answer = placeKit(); break;
    case BCD_PHASE_END:
      dropPreview();
      forgetPipe();
      s_kit = KitState{};
      answer = ACD_PT_ENDED;
      break;
    case BCD_PHASE_SUSPEND:
      dropPreview();
      answer = ACD_PT_SUSPENDED;
      break;
    case BCD_PHASE_RESUME:
      // The kit follows the pointer in the window the step comes back to.
      if (!s_kit.pipe) s_kit.zid = BGB_sCSys.curZid;
      answer = ACD_PT_RESUMED;
      break;
    default: return 0;
  }
  if (answer == 0) return 0;
  return bclbWizdEndTrue(item, w, answer, 0, 0);
}

// ---- step 503 -----------------------------------------------------------------------------------

int acmdReibaiSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save*);

AcmdStepTables<1> s_selTables;

tagACD_ReibaiKitRec s_selRec = [] {
  tagACD_ReibaiKitRec r{};
  // The picks go into the host's selection, which the selection-end check reads.
  acmdBuildStepRecord(r.host, acmdSteps_reibai, sizeof(tagACD_ReibaiKitRec),
                      {.selMode = 1, .selEnd = &acmdSelEndAnySelected},
                      {{.guidance = 1, .pick = {1, 0, 0, 0}, .inputHead = {}, .selMode = 1,
                        .selCond = &acmdReibaiSelCond}}, s_selTables);
  return r;
}();

int acmdReibaiSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.SetPickMode(1);
  return 0;
}

int acmdReibaiStep503(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* w = &s_selRec.host;
  const int v = bclbWizdStart(item, w);
  if (v == -1) return bclbWizdEndFalse(item, w, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, w, v, 0, 0);
  int32_t answer = 0;
  switch (item->counter) {
    case BCD_PHASE_START:
      bselExecSelFreeAll(BGB_sCSys.curZid);
      answer = ACD_PT_STARTED;
      break;
    case BCD_PHASE_INPUT: {
      // Picks gather the selection; its end with nothing selected keeps asking.
      const uint32_t ev = BGB_sParmData.eventWord;
      if (ev & kEvCancelled) answer = ACMD_ANS_CANCELLED;
      else if (ev & kEvEnd) answer = acmdSelEndAnySelected(item, w) == 0 ? ACD_PT_FIRST : ACD_PT_REFUSED;
      else answer = ACD_PT_REFUSED;
      break;
    }
    case BCD_PHASE_EXEC: answer = ACD_PT_DONE; break;
    case BCD_PHASE_END:
      bselExecSelFreeAll(BGB_sCSys.curZid);
      answer = ACD_PT_ENDED;
      break;
    case BCD_PHASE_SUSPEND: answer = ACD_PT_SUSPENDED; break;
    case BCD_PHASE_RESUME: answer = ACD_PT_RESUMED; break;
    default: return 0;
  }
  return bclbWizdEndTrue(item, w, answer, 0, 0);
}

}  // namespace

int acmdReibaiPlaceKit(double x, double y, double z, int16_t zid, B_CListForm* list, BGB_CSheet* sheet) {
  (void)sheet;
  if (zid) s_kit.zid = zid;
  ACC_CReibaiBunki* k = kitAt({x, y, z});
  if (!k) return -1;
  if (list) {
    *list += k->form;
    return 0;
  }
  // What was done before stays out of the kit's undo unit.
  burPartition();
  return k->Rebuild() == 0 && alive(k->created) ? 0 : -1;
}

int acmdReibaiDragStartBranch(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  dropPreview();
  tagRPT at{};
  if (!alive(s_kit.pipe) || !bclbGetMousePos(&at, s_kit.zid)) return 0;
  B_CListForm list;
  if (acmdReibaiPlaceKit(at.x, at.y, 0, s_kit.zid, &list, nullptr) != 0) return -1;
  acmdRouteConnectDraw(s_kit.zid, &list, &s_kit.preview, kPreviewColour);
  return 0;
}

ACMD_STEP(reibai, 502, acmdReibaiStep502);
ACMD_STEP(reibai, 503, acmdReibaiStep503);
