// "bsdbl": switches the selected ducts and pipes between single-line and double-line drawing
// without a dialog. Step 501 draws double-line members single-line, step 502 single-line members
// double-line. The user selects the members (only members drawn the other way are offered) and
// confirms with Enter; each member is made again in the new representation, fittings before
// straights, and the joints of all of them are made again.
#include <vector>

#include "ACMDBTR1.h"
#include "ACD_BsdLib.h"
#include "ACMDSBST.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRmnt.h"
#include "AcmdRouteShared.h"
#include "bsel.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "asl_reprcheck.h"
#include "zbzi.h"
#include "zfg_sizechg.h"

ACMD_SOURCE_INFO(".\\ACD\\acmdbsd");

namespace {

constexpr int32_t kStart = 0x42000021;
constexpr uint32_t kConfirmed = 0x400;
constexpr uint32_t kDrawingGone = 0x2103000F;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// A member the part engine draws either way: twin tubes and refrigerant pipes keep their own.
bool switchable(B_FigNode* n) {
  return bobjSend(n, ZFG_MSG_IS_TWIN_TUBE, nullptr) != 1 && bobjSend(n, ZFG_MSG_IS_REIB_PIPE, nullptr) != 1;
}

// Figures the engine leaves alone even when they were selected: twin tubes, refrigerant pipes
// and sleeves.
bool excluded(B_FigNode* n) {
  return bobjSend(n, ZFG_MSG_IS_TWIN_TUBE, nullptr) == 1 || bobjSend(n, ZFG_MSG_IS_REIB_PIPE, nullptr) == 1 ||
         bobjSend(n, ZFG_MSG_IS_RECT_SLEEVE, nullptr) == 1 || bobjSend(n, ZFG_MSG_IS_ROUND_SLEEVE, nullptr) == 1;
}

int selCond(tagBCD_WIZD_Save* rec, BGB_SelCheckFunc filter) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.AddSelFigCnd(0x500, 1);
    BGB_sCSel.AddSelFigCnd(0x600, 1);
  }
  BGB_sCSel.SetSelCheckFunc(0, filter, 1);
  return 0;
}

}  // namespace

int acmdBsdblDoubleFilter(B_FigNode* member, void* picked) {
  if (!alive(member)) return 0;
  if (!pSSL_DblBzi(member, picked) && !pASL_DblBziExceptSleb(member, picked)) return 0;
  return switchable(member) ? 1 : 0;
}

int acmdBsdblSingleFilter(B_FigNode* member, void* picked) {
  if (!alive(member)) return 0;
  return pSSL_SingBzi(member, picked) || pASL_SingBziExceptReib(member, picked) ? 1 : 0;
}

int acmdBsdblToSinglePickCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) { return selCond(rec, &acmdBsdblDoubleFilter); }
int acmdBsdblToDoublePickCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) { return selCond(rec, &acmdBsdblSingleFilter); }

// The selection made again in the representation: 1 when it was read (also when it held no
// member to switch), 0 when the selection could not be read.
int acdBsdblApply(int representation) {
  void* h = nullptr;
  if (bselGetSelFigInit(&h, bclbGetZid(), 1, nullptr) != 0) {
    ACMD_ERR(0x33C);
    bselExecSelFreeAll();
    return 0;
  }
  std::vector<B_FigNode*> members;
  B_FigNode* f = nullptr;
  int r = 0;
  while ((r = bselGetSelFigInf(h, 1, &f, nullptr)) == 0) {
    const uint32_t k = f ? (f->kind & 0xFFFF) : 0;
    if ((k == 288 || k == 0x500 || k == 0x600) && alive(f) && !excluded(f)) members.push_back(f);
  }
  if (r == -1) {
    ACMD_ERR(0x34E);
    bselExecSelFreeAll();
    if (bselGetSelFigEnd(h) != 0) ACMD_ERR(0x351);
    return 0;
  }
  if (members.empty()) {
    if (bselGetSelFigEnd(h) != 0) ACMD_ERR(0x367);
    bselExecSelFreeAll();
    return 1;
  }
  // The ports of every member as they stand, so that only members whose ports moved have their
  // joints made again.
  ZFG_CChkFlngPos_map flanges;
  for (B_FigNode* m : members) flanges.Ins(m);
  ZGB_CZZumGblPair* gbl = acdZumGblOf(&ZGB_sCSys, static_cast<uint16_t>(BGB_sCSys.curZid));
  std::vector<B_FigNode*> jointed, created;
  acdCollectJointedMembers(members, &jointed);
  acdRemakeInRepresentation(members, representation, &created);
  // The whole selection takes part in the joint check, the rejoining and the re-seating, not
  // only the members that were rebuilt.
  acdSendJointCheck(jointed);
  acdRejoinDividedRuns(gbl, members);
  acdReseatRebuiltMembers(&members, &created, &flanges);
  bwndRedrawCmd(bclbGetZid());
  if (bselGetSelFigEnd(h) != 0) ACMD_ERR(0x40E);
  bselExecSelFreeAll();
  return 1;
}

namespace {

int32_t phase(int16_t ph, int representation) {
  switch (ph) {
    case BCD_PHASE_START: return kStart;
    case BCD_PHASE_INPUT:
      if (!(BGB_sParmData.eventWord & kConfirmed)) return BCD_TAKE_STAY;
      if (bselGetSelCount(0) == 0) return BCD_ASK_AGAIN;
      [[fallthrough]];
    case BCD_PHASE_EXEC: {
      const int ok = acdBsdblApply(representation);
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      return ok ? ACMD_ANS_EXEC : -2;
    }
    case BCD_PHASE_END:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      bselExecSelFreeAll();
      return ACMD_ANS_END;
    case BCD_PHASE_SUSPEND:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      BGB_sCSel.OverLapDefSelCnd();
      return ACMD_ANS_SUSPEND;
    default: return acmdPhaseAnswer(ph);
  }
}

struct StepArrays {
  AcmdStepTables<1> tables;
};
tagBCD_WIZD_Save selectionRecord(StepArrays& a, BCD_WizdFunc selStart) {
  tagBCD_WIZD_Save r{};
  acmdBuildStepRecord(r, acmdSteps_bsdbl, 0x1C0, {.selMode = 5, .selStart = selStart, .selEnd = &acmdSelEndAtLeastOne},
                      {{.kind = 4, .guidance = 66, .selMode = 1}}, a.tables);
  return r;
}

StepArrays s_single, s_double;
tagBCD_WIZD_Save s_singleRec = selectionRecord(s_single, &acmdBsdblToSinglePickCond);
tagBCD_WIZD_Save s_doubleRec = selectionRecord(s_double, &acmdBsdblToDoublePickCond);

int step(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, int representation) {
  acmdSaveModeFlagGuard mode(ZGB_sCSys.statusWord);
  ZGB_sCSys.statusWord = 1;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a == 0x2000012) return bclbWizdEndTrue(item, rec, bcdMove(1), 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  if (item->counter == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED)) {
    bselExecSelFreeAll();
    return bclbWizdEndTrue(item, rec, ACMD_ANS_CANCELLED, 0, 0);
  }
  if (item->counter < BCD_PHASE_START || item->counter > BCD_PHASE_RESUME || item->counter % 100) return 0;
  const int32_t w = phase(item->counter, representation);
  if (w == -2) return bclbWizdEndTrue(item, rec, ACMD_ANS_EXEC, kDrawingGone, 0);
  return bclbWizdEndTrue(item, rec, w, 0, 0);
}

}  // namespace

int acmdBsdblToSingleStep(tagBCD_IF_Item* item) { return step(item, &s_singleRec, 1); }
int acmdBsdblToDoubleStep(tagBCD_IF_Item* item) { return step(item, &s_doubleRec, 2); }

ACMD_STEP(bsdbl, 501, acmdBsdblToSingleStep);
ACMD_STEP(bsdbl, 502, acmdBsdblToDoubleStep);
ACMD_STEP_SOURCE(bsdbl);
