// "dcattrib" step 501: the use of the selected duct members. The user selects ducts and presses
// Enter; the dialog "用途変更" offers the duct uses of the drawing's initial settings with the use
// of the first selected duct chosen, and every selected duct takes the use chosen.
#include <cstdint>
#include <vector>

#include "ACC_MainDataGuard.h"
#include "ACD_DCA1.h"
#include "ACMDSRCH.h"
#include "AcmdAttrSel.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "aclb_chgbzisel.h"
#include "bsel.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "zfg_chgyoto.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDDCAT");

namespace {

constexpr uint32_t kConfirm = 0x400;
constexpr int32_t kChangeFailed = 0x2103000F;

// The state of one run, reset at its start.
struct YotoState {
  int16_t zid = 0;        // the drawing whose selection was counted
  int16_t count = 0;      // qualifying members
  int16_t yoto = 0;       // the first member's use, then the use chosen
  int32_t word = 0;       // handed to the member test
  int32_t proceed = 1;    // cleared when the dialog is cancelled
} s_yoto;

}  // namespace

int acmdDcYotoQualifies(B_FigNode* node) {
  return aclbChgBziSelUsrCondDuct(node, &s_yoto.count, &s_yoto.yoto, &s_yoto.word);
}

int acmdDcYotoCount() {
  s_yoto.zid = BGB_sCSys.curZid;
  std::vector<B_FigNode*> all;
  if (acmdAttrSelWalk(&all) != 0) {
    ldbgSetErr(acmdSourceInfo.base() | 0x21);
    return -1;
  }
  for (B_FigNode* f : all)
    if (acmdDcYotoQualifies(f)) ++s_yoto.count;
  return 0;
}

int acmdDcYotoDialog() {
  BGB_CZum* zum = bgbZidToPtr(s_yoto.zid);
  ACD_DCA1 dlg(bwndGetMainFrame(), zum ? ZGB_sCSys.GetShoki(zum) : nullptr, s_yoto.yoto);
  if (dlg.DoModal() != IDOK) return 0;
  s_yoto.yoto = dlg.m_nYoto;
  return 1;
}

int acmdDcYotoSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  }
  BGB_sCSel.SetSelCheckFunc(0, &pASL_DctBzi, 1);
  return 0;
}

namespace {

AcmdStepTables<1> s_tables;

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_dcattrib, sizeof(tagBCD_WIZD_Save), {.selMode = 1, .selEnd = &acmdSelCountCheck},
                      {{.kind = 4, .guidance = 16696, .inputMode = 0x100, .selMode = 1, .selCond = &acmdDcYotoSelCond}}, s_tables);
  return w;
}();

// Every qualifying member of the counted drawing's selection takes the chosen use; the detail
// word of the answer (0, or the change that failed).
int32_t changeYoto() {
  if (!bgbZidToPtr(s_yoto.zid)) return kChangeFailed;
  std::vector<B_FigNode*> all;
  if (acmdAttrSelWalk(&all) != 0) return kChangeFailed;
  ACC_CMainDataGuard guard(0, 1);
  s_yoto.count = 1;   // the first member's use is known: the test only judges from here on
  for (B_FigNode* f : all) {
    if (!acmdDcYotoQualifies(f)) continue;
    if (zfgBziChgYoto(f, s_yoto.yoto, nullptr, nullptr, 0) == 0) {
      ldbgSetErr(acmdSourceInfo.base() | 0x3A);
      bselExecSelFreeAll();
      return kChangeFailed;
    }
  }
  bselExecSelFreeAll();
  return 0;
}

}  // namespace

int acmdDcYotoStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a == 0x2000012 ? 0x42000012 : a, 0, 0);
  auto end = [&](int32_t w, int32_t detail = 0) { return bclbWizdEndTrue(item, rec, w, detail, 0); };
  auto work = [&] {
    if (!s_yoto.proceed) return end(ACMD_ANS_EXEC);
    const int32_t detail = changeYoto();
    bwndRedrawCmd(BGB_sCSys.curZid);
    return end(ACMD_ANS_EXEC, detail);
  };
  switch (item->counter) {
    case BCD_PHASE_START:
      s_yoto = YotoState{};
      return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) return end(ACMD_ANS_CANCELLED);
      // A pick adds a duct to the selection; Enter takes the selection.
      if (!(BGB_sParmData.eventWord & kConfirm)) return end(BCD_TAKE_STAY);
      s_yoto.count = 0;
      s_yoto.proceed = 1;
      if (acmdDcYotoCount() != 0) return end(ACMD_ANS_CANCELLED);
      if (s_yoto.count == 0) return end(BCD_CB_REFUSE);
      if (!acmdDcYotoDialog()) {
        bselExecSelFreeAll();
        s_yoto.count = 0;
        s_yoto.proceed = 0;
      }
      return end(ACMD_ANS_TAKEN);
    case BCD_PHASE_EXEC: return work();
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

// The command's driver: step 501 changes the duct usage, step 502 the damper handle size.
int acmdDcAttrib(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdSteps_dcattrib); }

ACMD_STEP(dcattrib, 501, acmdDcYotoStep);
ACMD_STEP_SOURCE(dcattrib);
