// "hgroup", step 501: one new placement group of the selected figures. Picks select figures (a
// member of a group brings its whole group along); Enter makes the group, with an empty name,
// and repeats it on the linked plan and section drawings.
#include "ACC_MainDataGuard.h"
#include "ACD_HGroupStep.h"
#include "ACMDSRCMR.h"
#include "bsel.h"
#include "figplace.h"
#include "framekit.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDVRXGROUP1.cpp");

namespace {

constexpr int16_t kGuide1 = 20119, kGuide2 = 20120;

ACD_HGroupStepRec s_create = [] {
  ACD_HGroupStepRec r;
  acmdHGroupBindRecord(&r, 1, &acmdHGroupCheckCreate, false, kGuide1, kGuide2);
  return r;
}();
ACD_HGroupNodeSet* s_otherSheets = nullptr;

void makeGroup() {
  if (s_otherSheets) s_otherSheets->clear();
  acmdHGroupForgetSheet();
  BPG_CPlaceGroup::Instance()->SetMode(1);
  ACD_HGroupSelMap sel;
  acmdHGroupCollectSel(&sel, 1, true);
  bselExecSelFreeAll();
  if (!sel.empty()) {
    ACC_CMainDataGuard guard(0, 1);
    for (const auto& e : sel) bpgPlaceGroupAttrSet(e.first, "");
    acmdHGroupPropagate(sel, true, true);
  }
  if (BPG_CPlaceGroup::IsAlive()) BPG_CPlaceGroup::DeleteInstance();
  bwndRedrawCmd(BGB_sCSys.curZid);
}

}  // namespace

int acmdHGroupCreate(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_create.rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  acmdHGroupWriteGuidance(&s_create, kGuide1, kGuide2);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  if (a == 0x2000012) return end(bcdMove(1));
  if (a != 0 && a != 0x2000011) return end(a);
  switch (item->counter) {
    case BCD_PHASE_START:
      if (!s_otherSheets) s_otherSheets = new ACD_HGroupNodeSet;
      rec->resetFlag = 1;
      acmdHGroupSelectByGroupOn();
      acmdHGroupInstallFilter(&s_create, true);
      if (acmdHGroupPreselect(0, s_otherSheets) != 0) return -1;
      return end(0x42000021);
    case BCD_PHASE_INPUT: {
      if (acmdHGroupCancelled()) {
        bselExecSelFreeAll();
        return end(0x2000001);
      }
      // A pick brings the rest of its group into the selection; Enter makes the group when the
      // selection holds two figures or more than one group.
      if (!acmdHGroupConfirmed()) {
        if (acmdHGroupAfterPick() == -1) return end(BCD_ASK_AGAIN);
        return end(BCD_TAKE_STAY);
      }
      const int v = acmdHGroupAfterPickCreate(s_otherSheets);
      return end(v == 0 ? BCD_TAKE_NEXT : BCD_ASK_AGAIN);
    }
    case BCD_PHASE_EXEC:
      makeGroup();
      return end(0x2000022);
    case BCD_PHASE_END:
      acmdHGroupInstallFilter(&s_create, false);
      bselExecSelFreeAll();
      delete s_otherSheets;
      s_otherSheets = nullptr;
      return end(0x2000023);
    case BCD_PHASE_SUSPEND:
      acmdHGroupInstallFilter(&s_create, false);
      return end(0x2000024);
    case BCD_PHASE_RESUME:
      acmdHGroupSelectByGroupOn();
      acmdHGroupInstallFilter(&s_create, true);
      return end(0x2000025);
    default: return 0;
  }
}

ADFT_STEP(hgroup, 501, acmdHGroupCreate);
ADFT_STEP_SOURCE(hgroup);
