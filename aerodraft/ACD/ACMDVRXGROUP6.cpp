// "hgroup", steps 504 to 506: the selected groups get a name typed in the name dialog (504) or
// are dissolved (505), and the host's select-by-group switch is turned over (506).
#include "ACC_MainDataGuard.h"
#include "ACD_CSetName.h"
#include "ACD_HGroupStep.h"
#include "ACMDSRCMR.h"
#include "bsel.h"
#include "framekit.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDVRXGROUP6.cpp");

namespace {

constexpr int16_t kGuide1 = 20121, kGuide2 = 20122;

ACD_HGroupStepRec makeRec(BGB_SelCheckFunc filter) {
  ACD_HGroupStepRec r;
  acmdHGroupBindRecord(&r, 1, filter, false, kGuide1, kGuide2);
  return r;
}
ACD_HGroupStepRec s_rename = makeRec(&acmdHGroupCheckHasGroup);
ACD_HGroupStepRec s_dissolve = makeRec(&acmdHGroupCheckHasGroup);
ACD_HGroupStepRec s_toggle = makeRec(nullptr);
// The name typed in the dialog, applied to the selected groups when the step works.
CString s_name;

// The parts both steps share: the start, the picks and the end phases.
int32_t commonPhase(ACD_HGroupStepRec* r, int16_t phase, bool switchOnResume, int32_t (*confirm)(),
                    void (*work)()) {
  switch (phase) {
    case BCD_PHASE_START:
      r->rec.resetFlag = 1;
      acmdHGroupSelectByGroupOn();
      acmdHGroupInstallFilter(r, true);
      if (acmdHGroupPreselect(1, nullptr) != 0) return -1;
      return 0x42000021;
    case BCD_PHASE_INPUT:
      if (acmdHGroupCancelled()) {
        bselExecSelFreeAll();
        return 0x2000001;
      }
      if (acmdHGroupAfterPick() != 0) return BCD_ASK_AGAIN;
      if (!acmdHGroupConfirmed()) return BCD_TAKE_STAY;
      return confirm();
    case BCD_PHASE_EXEC:
      work();
      return 0x2000022;
    case BCD_PHASE_END:
      acmdHGroupInstallFilter(r, false);
      bselExecSelFreeAll();
      return 0x2000023;
    case BCD_PHASE_SUSPEND:
      acmdHGroupInstallFilter(r, false);
      return 0x2000024;
    case BCD_PHASE_RESUME:
      if (switchOnResume) acmdHGroupSelectByGroupOn();
      acmdHGroupInstallFilter(r, true);
      return 0x2000025;
    default: return 0;
  }
}

int runStep(tagBCD_IF_Item* item, ACD_HGroupStepRec* r, bool switchOnResume, int32_t (*confirm)(), void (*work)()) {
  tagBCD_WIZD_Save* rec = &r->rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  acmdHGroupWriteGuidance(r, kGuide1, kGuide2);
  if (a == 0x2000012) return bclbWizdEndTrue(item, rec, bcdMove(1), 0, 0);
  if (a != 0 && a != 0x2000011) return bclbWizdEndTrue(item, rec, a, 0, 0);
  const int32_t w = commonPhase(r, item->counter, switchOnResume, confirm, work);
  if (w == -1) return -1;
  return w ? bclbWizdEndTrue(item, rec, w, 0, 0) : 0;
}

// Naming: the dialog proposes the name the selected groups share; OK names them.
int32_t askName() {
  ACD_CSetName dlg(bwndGetMainFrame());
  dlg.m_strName = acmdHGroupCommonName();
  bguiChg(adftPrompt(20123));
  if (dlg.DoModal() != IDOK) {
    bselExecSelFreeAll();
    return 0x2000001;
  }
  s_name = dlg.m_strName;
  return BCD_TAKE_NEXT;
}

void applyName() {
  ACD_HGroupSelMap sel;
  acmdHGroupCollectSel(&sel, 1, true);
  {
    ACC_CMainDataGuard guard(0, 1);
    for (const auto& e : sel) bpgPlaceGroupAttrChg(e.first, s_name);
  }
  bselExecSelFreeAll();
  bwndRedrawCmd(BGB_sCSys.curZid);
}

int32_t takeSelection() { return BCD_TAKE_NEXT; }

void dissolve() {
  ACD_HGroupSelMap sel;
  acmdHGroupCollectSel(&sel, 1, true);
  bselExecSelFreeAll();
  if (!sel.empty()) {
    ACC_CMainDataGuard guard(0, 1);
    for (const auto& e : sel) bpgPlaceGroupAttrDel(e.first);
    acmdHGroupPropagate(sel, false, true);
  }
  bwndRedrawCmd(BGB_sCSys.curZid);
}

}  // namespace

int acmdHGroupRename(tagBCD_IF_Item* item) { return runStep(item, &s_rename, true, &askName, &applyName); }

int acmdHGroupDissolve(tagBCD_IF_Item* item) { return runStep(item, &s_dissolve, false, &takeSelection, &dissolve); }

// The switch turns over only while nothing is selected.
int acmdHGroupToggleSel(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_toggle.rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  switch (item->counter) {
    case BCD_PHASE_START: return end(bcdMove(1));
    case BCD_PHASE_INPUT:
      if (acmdHGroupCancelled()) return end(0x2000001);
      return end(BCD_TAKE_NEXT);
    case BCD_PHASE_EXEC: {
      void* h = nullptr;
      const int init = bselGetSelFigInit(&h, 0, 1, nullptr);
      const int count = init == 0 ? bselGetSelCount(0) : -1;
      if (init != 0 || bselGetSelFigEnd(h) != 0) return bclbWizdEndFalse(item, rec, 0x2103FFFF, 0);
      BGB_CSys_ExecStatus& st = BGB_sCSys.execStatus;
      if (count <= 0 && !BGB_sCSel.checkOn) st.SetSelPlaceGroup(st.IsSelPlaceGroup() == 1 ? 0 : 1, 0);
      return end(0x2000022);
    }
    case BCD_PHASE_END: return end(0x2000023);
    case BCD_PHASE_SUSPEND: return end(0x2000024);
    case BCD_PHASE_RESUME: return end(0x2000025);
    default: return 0;
  }
}

ADFT_STEP(hgroup, 504, acmdHGroupRename);
ADFT_STEP(hgroup, 505, acmdHGroupDissolve);
ADFT_STEP(hgroup, 506, acmdHGroupToggleSel);
