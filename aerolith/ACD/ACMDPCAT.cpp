// "pcattrib" step 506: the use of the selected pipe members, and with it, when asked, their pipe
// kind and joint kind. The user selects pipes and presses Enter; the dialog "用途変更" offers the
// pipe uses of the drawing's initial settings (the first pipe's use chosen) and the kinds.
#include <cstdint>
#include <cstring>
#include <vector>

#include "ACC_MainDataGuard.h"
#include "ACD_PCA6.h"
#include "ACMDSRCH.h"
#include "AcmdAttrSel.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "aclb_changebzi.h"
#include "aclb_chgbzisel.h"
#include "bsel.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "zfg_chgyoto.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDPCAT");

namespace {

constexpr uint32_t kConfirm = 0x400;
constexpr int32_t kChangeFailed = 0x2103000F;
constexpr uint32_t kTwinTube = 0xC005278E;
constexpr uint32_t kRefrigerant = 0xC00527E6;

struct PcState {
  int16_t zid = 0;
  int32_t count = 0;
  int16_t seen = 0;          // handed to the member test: the first member was seen
  int32_t kindLock = 1;      // cleared by the member test when the kinds may change
  int16_t firstYoto = 0;
  int16_t yoto = 0;
  int32_t proceed = 1;
  char pipe[13] = {};
  char joint[13] = {};
} s_pc;
int32_t s_kindChange = 0;    // the kind-change choice, kept from one run to the next

void resetState() {
  s_pc.count = 0;
  s_pc.seen = 0;
  s_pc.kindLock = 1;
  s_pc.firstYoto = 0;
  s_pc.yoto = 0;
}

}  // namespace

int acmdPcYotoQualifies(B_FigNode* node) {
  return aclbChgBziSelUsrCondPipe(node, &s_pc.seen, &s_pc.kindLock, &s_pc.firstYoto);
}

int acmdPcPipeCheck(B_FigNode* node, void* elem) {
  if (pASL_PipBzi(node, elem)) return 1;
  if (!node || bfigIsAlive(node) != 1) return 0;
  return (bobjSend(node, kTwinTube, nullptr) || bobjSend(node, kRefrigerant, nullptr)) ? 1 : 0;
}

int acmdPcYotoCount() {
  s_pc.zid = BGB_sCSys.curZid;
  std::vector<B_FigNode*> all;
  if (acmdAttrSelWalk(&all) != 0) {
    ldbgSetErr(acmdSourceInfo.base() | 0x21);
    return -1;
  }
  for (B_FigNode* f : all)
    if (acmdPcYotoQualifies(f)) ++s_pc.count;
  return 0;
}

int acmdPcYotoDialog() {
  BGB_CZum* zum = bgbZidToPtr(s_pc.zid);
  ACD_PCA6 dlg(bwndGetMainFrame(), zum ? ZGB_sCSys.GetShoki(zum) : nullptr, s_pc.firstYoto, s_pc.kindLock,
               s_kindChange);
  if (dlg.DoModal() != IDOK) return 0;
  s_pc.yoto = dlg.m_nYoto;
  std::memcpy(s_pc.pipe, dlg.m_szPipe, sizeof s_pc.pipe);
  std::memcpy(s_pc.joint, dlg.m_szJoint, sizeof s_pc.joint);
  s_kindChange = dlg.m_nKindChange;
  return 1;
}

int acmdPcYotoSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  }
  BGB_sCSel.SetSelCheckFunc(0, &acmdPcPipeCheck, 1);
  return 0;
}

namespace {

AcmdStepTables<1> s_tables;

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_pcattrib, sizeof(tagBCD_WIZD_Save), {.selMode = 1, .selEnd = &acmdSelCountCheck},
                      {{.kind = 4, .guidance = 16696, .pick = {1, 1, 0, 1}, .inputMode = 0x100, .selMode = 1,
                        .selCond = &acmdPcYotoSelCond}}, s_tables);
  return w;
}();

// Every qualifying pipe of the selection takes the chosen use (and the kinds when asked); the
// detail word of the answer.
int32_t changeYoto() {
  if (!bgbZidToPtr(s_pc.zid)) return kChangeFailed;
  std::vector<B_FigNode*> all;
  if (acmdAttrSelWalk(&all) != 0) return kChangeFailed;
  ACC_CMainDataGuard guard(0, 1);
  std::vector<B_FigNode*> changed;
  for (B_FigNode* f : all) {
    if (!acmdPcYotoQualifies(f)) continue;
    if (zfgBziChgYoto(f, s_pc.yoto, nullptr, &changed, 0) == 0) {
      ldbgSetErr(acmdSourceInfo.base() | 0x3A);
      bselExecSelFreeAll();
      return kChangeFailed;
    }
  }
  if (s_kindChange) {
    ACLB_CChangeBzi kinds;
    kinds.Add(changed, 2, s_pc.pipe, s_pc.joint);
    kinds.Change(0);
  }
  bselExecSelFreeAll();
  return 0;
}

}  // namespace

int acmdPcYotoStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a == 0x2000012 ? 0x42000012 : a, 0, 0);
  auto end = [&](int32_t w, int32_t detail = 0) { return bclbWizdEndTrue(item, rec, w, detail, 0); };
  if (item->counter == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED))
    return end(ACMD_ANS_CANCELLED);
  switch (item->counter) {
    case BCD_PHASE_START:
      resetState();
      s_pc.proceed = 1;
      return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (!(BGB_sParmData.eventWord & kConfirm)) return end(BCD_TAKE_STAY);
      resetState();
      s_pc.proceed = 1;
      if (acmdPcYotoCount() != 0 || s_pc.count < 1) {
        resetState();
        bselExecSelFreeAll();
        return end(BCD_CB_REFUSE);
      }
      if (!acmdPcYotoDialog()) {
        resetState();
        bselExecSelFreeAll();
        s_pc.proceed = 0;
      }
      return end(ACMD_ANS_TAKEN);
    case BCD_PHASE_EXEC: {
      if (!s_pc.proceed) return end(ACMD_ANS_EXEC);
      const int32_t detail = changeYoto();
      bwndRedrawCmd(BGB_sCSys.curZid);
      return end(ACMD_ANS_EXEC, detail);
    }
    case BCD_PHASE_END:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      bselExecSelFreeAll();
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      BGB_sCSel.OverLapDefSelCnd();
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

// The command's driver: step 506 changes the pipe usage; 501 to 505 are never asked for.
int acmdPcAttrib(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdSteps_pcattrib); }

ACMD_STEP(pcattrib, 506, acmdPcYotoStep);
ACMD_STEP_SOURCE(pcattrib);
