// "batdisp" step 511: how wide the member line is hidden before and after the usage symbols of
// single-line members. The user selects usage symbols (Enter ends the selection), chooses the
// width in the dialog, and the width goes into the drawing's annotation string settings; the
// members are then hidden again around the selected symbols.
#include <cstdlib>
#include <cstring>

#include "ACD_BatdHideSpc.h"
#include "ACMDBATD.h"
#include "ACMDSRCH.h"
#include "bsel.h"
#include "codekit.h"
#include "framekit.h"
#include "member_msgs.h"
#include "mfc/afxwin.h"
#include "stepkit.h"
#include "zgb_bokistr.h"
#include "zgb_general.h"
#include "zhid_bokihide.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDBATD_Hide");
ACMD_STEP(batdisp, 511, acmdBatdHideSpcStep);

namespace {

// The choice of the last OK: 1 one character's space, 0 the width set (zero at load).
uint8_t s_hideMode = 0;
double s_hideWidth = 0;

// The settings byte the step sets on the drawing it changes (one byte of the general block).
constexpr size_t kOfsHideChanged = 33881;

AcmdBatdStepRec<1> s_rec;
[[maybe_unused]] const bool s_init = [] {
  acmdBatdInitRec(s_rec, {AcmdBatdInput{0, acmdBatdHideSelCond, nullptr, nullptr}});
  s_rec.prompt[0].enable = 0;
  s_rec.sel[0].mode = 0x300;   // area or single picks join the selection until Enter
  return true;
}();

int32_t work(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, int16_t phase, int stage) {
  switch (phase) {
    case BCD_PHASE_START:
      return ACMD_ANS_START;
    case BCD_PHASE_INPUT:
      if (acmdBatdFlags(ACMD_EVENT_CANCELLED)) return ACMD_ANS_CANCELLED;
      if (stage == 0) {
        const int32_t picked = acmdBatdHideSelEnd(item, rec);
        if (picked != 0) return picked == -1 ? ACMD_ANS_CANCELLED : picked;
        ACD_CBatdHidespcChgDlg dlg(bwndGetMainFrame(nullptr));
        if (dlg.DoModal() != IDOK) {
          bgbMsgNotify(63, 0, 0);
          return BCD_ASK_AGAIN;
        }
        s_hideMode = dlg.hideMode;
        s_hideWidth = dlg.width;
        return ACMD_ANS_TAKEN;
      }
      [[fallthrough]];
    case BCD_PHASE_EXEC:
      acmdBatdHideApply();
      bselExecSelFreeAll();
      return ACMD_ANS_EXEC;
    case BCD_PHASE_END:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      bselExecSelFreeAll();
      return ACMD_ANS_END;
    default: return acmdPhaseAnswer(phase);
  }
}

}  // namespace

int acmdBatdHideFilter(B_FigNode* fig, void*) {
  if (!fig || bfigIsAlive(fig) != 1 || acmdBatdFullKind(fig) != 0x50070) return 0;
  void* reply[2] = {nullptr, nullptr};
  if (bobjSend(fig, ZBO_MSG_LEAD_DATA, reply) != 0 || !reply[0]) return 0;
  const uint8_t kind = static_cast<const ZBO_BokiRec*>(reply[0])->kind;
  std::free(reply[0]);
  return kind == ZBO_ITEM_USAGE ? 1 : 0;
}

int acmdBatdHideSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x70, 1);
  BGB_sCSel.SetSelCheckFunc(0, acmdBatdHideFilter, 1);
  return 0;
}

int acmdBatdHideSelEnd(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0) {
    bselExecSelFreeAll();
    return -1;
  }
  int n = 0;
  B_FigNode* fig = nullptr;
  while (bselGetSelFigInf(h, 1, &fig, nullptr) == 0) ++n;
  if (bselGetSelFigEnd(h) != 0) {
    bselExecSelFreeAll();
    return -1;
  }
  return n == 0 ? BCD_ASK_AGAIN : 0;
}

int acmdBatdHideApply() {
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 0, nullptr) != 0) {
    ACMD_ERR(0x2C0);
    bselExecSelFreeAll();
    return 0;
  }
  B_CAEAR<B_FigNode*> figures(1024, 1024);
  B_FigNode* fig = nullptr;
  while (bselGetSelFigInf(h, 1, &fig, nullptr) == 0) figures.Add(fig);
  if (bselGetSelFigEnd(h) != 0) {
    ACMD_ERR(0x2D0);
    bselExecSelFreeAll();
    return 0;
  }
  if (figures.GetSize() == 0) return 0;
  BGB_CZum* zum = bfigGetNodeZum(figures[0]);
  ZGB_CShoki* shoki = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
  zgbSetGeneralByte(shoki, kOfsHideChanged, 1);
  ZGB_CBoki_String_Attr strings(shoki);
  strings.SetHideSpcMode(s_hideMode);
  strings.SetHideSpc(s_hideWidth);
  {
    CWaitCursor wait;
    zhidBziAutoBokiHide(&figures, nullptr, 1);
    zhidBziAutoBokiHide(&figures, nullptr, 0);
  }
  bwndRedrawCmd(zum ? zum->zid : BGB_sCSys.curZid);
  return 1;
}

int acmdBatdHideSpcStep(tagBCD_IF_Item* item) { return acmdBatdWizard(item, &s_rec.host, work); }
