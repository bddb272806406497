// "adisp": the equipment layer display. Step 501 switches the hidden-line mode of the current
// drawing on or off; step 502 hides the layers of the figures the user selects (Enter ends the
// selection).
#include <set>
#include <utility>
#include <vector>
#include "ACC_DraftProfile.h"
#include "ACC_DraftFigNode.h"
#include "AcmdRouteShared.h"
#include "bgb_iflayer.h"
#include "ACC_MainDataGuard.h"
#include "ACMDSRCMR.h"
#include "AcmdModeSwitch.h"
#include "bgb_layername.h"
#include "bsel.h"
#include "codekit.h"
#include "framekit.h"
#include "ventui.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDDISP.cpp");

namespace {

constexpr uint32_t kBackFlag = 0x20000;
constexpr uint32_t kConfirm = 0x400;
// Notification that makes the product's user interface show the drawing's display settings anew.
constexpr int kDisplayNotice = int(ADFT_ADISP_HELP_ID);

// ---- 501: hidden-line mode ------------------------------------------------------------------

constexpr AcmdOneInputDesc kConfirmInput{0, 0, 0, {1, 0, 0, 0}, 1, 66, {1, 0, 0, 1}, {}};
AcmdOneInputStep s_insen;
[[maybe_unused]] const bool s_init = acmdInitOneInputStep(s_insen, adftSteps_adisp, kConfirmInput);

void toggleInsenMode() {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  if (!zum) return;
  ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(zum);
  if (!shoki) return;
  shoki->SetInsenMode(shoki->GetInsenMode() == 1 ? 0 : 1);
  agbMsgNotify(kDisplayNotice, zum->zid, 0);
  bwndRedrawCmd(zum->zid);
}

int32_t insenPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase) {
  if (phase == BCD_PHASE_START) return 0x8300001;
  if (phase != BCD_PHASE_EXEC) return acmdPhaseAnswer(phase);
  toggleInsenMode();
  return ACMD_ANS_EXEC;
}

// ---- 502: hide the layers of selected figures -------------------------------------------------

int hideSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);

tagBCD_PromptDef s_prompts[1];
tagBCD_PickDef s_picks[1];
tagBCD_InputDef s_inputs[1];
tagBCD_InputWork s_work[1];
tagBCD_SelDef s_sel[1];
tagBCD_InputItem s_items[1];

tagBCD_WIZD_Save s_hideRec = [] {
  tagBCD_WIZD_Save w{};
  acmdBindStepRecord(w, adftSteps_adisp, sizeof(tagBCD_WIZD_Save), s_prompts, s_picks, s_inputs, s_work, s_sel, s_items);
  s_prompts[0] = {1, 4, 0, 0, 0, 66, 0};
  s_picks[0] = {1, 0, 0, 1, nullptr, 0, 0};
  s_inputs[0].head[1] = 1;
  s_inputs[0].mode = 0x100;
  s_sel[0] = {1, &hideSelCond, nullptr, nullptr, nullptr, 0};
  w.selMode = 1;
  return w;
}();

int hideSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) BGB_sCSel.InitSelCnd();
  return 0;
}

std::vector<B_FigNode*> selection() {
  std::vector<B_FigNode*> out;
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0) return out;
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;) out.push_back(f);
  bselGetSelFigEnd(h);
  return out;
}

// Hides every layer the figures lie on (once per layer and drawing) and redraws each drawing
// whose layers changed.
void hideLayers(const std::vector<B_FigNode*>& figures) {
  std::set<std::pair<int32_t, BGB_CZum*>> layers;
  for (B_FigNode* f : figures) {
    if (!f || bfigIsAlive(f) != 1) continue;
    int32_t number = -1;
    bobjSend(f, FIG_MSG_GET_LAYER, &number);
    if (number >= 0) layers.insert({number, acdFigNodeZum(f)});
  }
  std::set<BGB_CZum*> changed;
  for (const auto& [number, zum] : layers)
    if (zum && BGB_CIfLayer(zum, number).GetState() != 0 && bgbLayerSetState(zum, number, 0)) changed.insert(zum);
  for (BGB_CZum* zum : changed) bwndRedrawCmd(zum->zid);
}

}  // namespace

int acmdAdispInsenStep(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_insen.rec.host, insenPhase); }

int acmdAdispHideLayerStep(tagBCD_IF_Item* item) {
  ACC_CMainDataGuard guard(0, 1);
  tagBCD_WIZD_Save* rec = &s_hideRec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a == 0x2000012 ? 0x8300001 : a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  switch (item->counter) {
    case BCD_PHASE_START: return end(0x42000021);
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & kBackFlag) return end(ACMD_ANS_CANCELLED);
      if (rec->inputGiven) break;
      // A pick adds a figure to the selection; Enter hides the layers of those selected.
      if (!(BGB_sParmData.eventWord & kConfirm)) return end(0xC300000);
      if (selection().empty()) return end(BCD_CB_REFUSE);
      return end(ACMD_ANS_TAKEN);
    case BCD_PHASE_EXEC: break;
    case BCD_PHASE_END:
      bselExecSelFreeAll();
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND: return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
  hideLayers(selection());
  bselExecSelFreeAll();
  return end(ACMD_ANS_EXEC);
}

ADFT_STEP(adisp, 501, acmdAdispInsenStep);
ADFT_STEP(adisp, 502, acmdAdispHideLayerStep);
ADFT_STEP_SOURCE(adisp);
