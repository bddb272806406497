// "shconn": connections of members and equipment across the sheets of a drawing. Step 501
// connects or disconnects the members the user selects (the choice is remembered); step 502
// edits the drawing-wide inter-sheet connection setting and warns when connection is switched
// off.
#include <cstdint>

#include "ACC_MainDataGuard.h"
#include "ACD_CShConnDlg.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "AcmdSelCount.h"
#include "bsel.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "ventui.h"
#include "zfg_sheetjoin.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdShCn");

namespace {

constexpr uint32_t kEvConfirm = 0x400;

int32_t s_choice = IDC_SHCONN_DISCONNECT;   // the choice of step 501, kept for the library's life
int s_count = 0;                            // the selection's count at its last check

}  // namespace

// A member with connection ends, or placed equipment with a connection port element.
int acmdShConnPick(B_FigNode* f, void*) {
  if (!f || !bfigIsAlive(f)) return 0;
  const uint32_t k = f->kind & 0xFFFF;
  if (k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600) return zfigBziGetFlngCount(f) > 0 ? 1 : 0;
  if (f->flags & FIG_NODE_NODATA) return 0;
  const uint32_t ext = bfigHandleID(f);
  if (ext != 0x50120 && ext != 0x60120) return 0;
  B_CAEAR<B_FigNode*> kids(4, 4);
  bfigGetChildren(f, &kids);
  for (uint32_t i = 0; i < kids.count; ++i)
    if (kids.data[i] && (kids.data[i]->kind & 0xFFFF) == FIG_KIND_PORT) return 1;
  return 0;
}

int acmdShConnSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
    BGB_sCSel.AddSelFigCnd(FIG_KIND_COMPONENT, 1);
  }
  BGB_sCSel.SetSelCheckFunc(0, &acmdShConnPick, 1);
  return 0;
}

int acmdShConnCount(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  int n = 0;
  if (!acmdSelectionCount(0, &n)) return -1;
  s_count = n;
  return n < 2 ? BCD_CB_REFUSE : 0;
}

// The selected figures re-joined with the setting 0 (disconnect) or 1 (connect) for the time of
// the call; the drawing-wide setting is as before afterwards. The part engine's answer, 0 when
// nothing was selected.
int acmdShConnApply(int32_t choice) {
  void* h = nullptr;
  if (bselGetSelFigInit(&h, bclbGetZid(), 1, nullptr) != 0) {
    ldbgSetErr(acmdSourceInfo.base() | 0x202);
    return 0;
  }
  Z_CNodeArray nodes;
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 0, &f, nullptr) == 0;) nodes.Add(f);
  if (bselGetSelFigEnd(h) != 0) ldbgSetErr(acmdSourceInfo.base() | 0x21F);
  if (nodes.GetSize() == 0) return 0;
  const int32_t kept = ZGB_sCSys.sheetConnectMode;
  ZGB_sCSys.sheetConnectMode = choice == IDC_SHCONN_DISCONNECT ? 0 : 1;
  int r = 0;
  {
    ACC_CMainDataGuard guard(0, 0);
    r = zfigSetBziSetugoInfoArray(&nodes, 0, 0);
  }
  ZGB_sCSys.sheetConnectMode = kept;
  return r;
}

namespace {

struct OneStep {
  AcmdStepTables<1> tables;
  tagBCD_WIZD_Save rec{};
};

OneStep s_members, s_setting;

[[maybe_unused]] const bool s_bound =
    acmdBuildStepRecord(s_members.rec, acmdSteps_shconn, sizeof(tagBCD_WIZD_Save), {.selMode = 1},
                        {{.guidance = 66, .inputMode = 0x100, .selMode = 1, .selCond = &acmdShConnSelCond}},
                        s_members.tables) &&
    acmdBuildStepRecord(s_setting.rec, acmdSteps_shconn, sizeof(tagBCD_WIZD_Save), {},
                        {{.guidance = 66, .inputMode = 0x100}}, s_setting.tables);

void removeCheck() { BGB_sCSel.ClearSelCheckFunc(); }

}  // namespace

int acmdShConnMembersStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_members.rec;
  int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a == 0x2000012) a = 0x42000012;
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START: return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT: {
      if (ev & ACMD_EVENT_CANCELLED) return end(ACMD_ANS_CANCELLED);
      // Picks gather members into the selection; Enter takes them, two at least.
      if (!(ev & kEvConfirm)) return end(BCD_TAKE_STAY);
      if (const int n = acmdShConnCount(item, rec); n != 0) return end(n < 0 ? ACMD_ANS_CANCELLED : n);
      ACD_CShConnChgDlg dlg(bwndGetMainFrame());
      dlg.m_choice = s_choice;
      if (dlg.DoModal() != IDOK) return end(ACMD_ANS_CANCELLED);
      s_choice = dlg.m_choice;
      acmdShConnApply(s_choice);
      bselExecSelFreeAll();
      removeCheck();
      return end(ACMD_ANS_EXEC);
    }
    case BCD_PHASE_EXEC:
      acmdShConnApply(s_choice);
      bselExecSelFreeAll();
      removeCheck();
      return end(ACMD_ANS_EXEC);
    case BCD_PHASE_END:
      removeCheck();
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      removeCheck();
      BGB_sCSel.OverLapDefSelCnd();
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

int acmdShConnSettingStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_setting.rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  switch (item->counter) {
    case BCD_PHASE_START: return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) return end(ACMD_ANS_CANCELLED);
      return end(ACMD_ANS_TAKEN);
    case BCD_PHASE_EXEC: {
      const int32_t before = ZGB_sCSys.sheetConnectMode;
      ACD_CShConnSetDlg dlg(bwndGetMainFrame());
      dlg.m_setting = before;
      if (dlg.DoModal() == IDOK && dlg.m_setting != before) {
        ZGB_sCSys.sheetConnectMode = dlg.m_setting;
        agbMsgNotify(0x50002, 0, 0);
        if (dlg.m_setting == 0) MessageBoxA(nullptr, acdShConnOffWarning, nullptr, MB_OK);
        bgbMsgNotify(63, 0, 0);
      }
      return end(ACMD_ANS_EXEC);
    }
    default: return end(acmdPhaseAnswer(item->counter));
  }
}

// The command's driver: step 501 connects or disconnects the selection, step 502 edits the
// setting.
int acmdShConn(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdSteps_shconn); }

ACMD_STEP(shconn, 501, acmdShConnMembersStep);
ACMD_STEP(shconn, 502, acmdShConnSettingStep);
ACMD_STEP_SOURCE(shconn);
