// "adisp": the equipment layer display. Step 501 switches the hidden-line mode of the current
// drawing on or off; step 502 hides the layers of the figures the user selects (Enter ends the
// selection); step 503 deletes the hidden layers ("[非表示]_" names) no figure lies on; step 504
// sets the states of the layer groups in one dialog; step 506 moves the selected equipment
// figures to the layer of the equipment's detail figures or of its base lines.
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "ACC_DraftProfile.h"
#include "ACC_DraftFigNode.h"
#include "AcmdRouteShared.h"
#include "bgb_iflayer.h"
#include "ACC_MainDataGuard.h"
#include "ACMDSRCMR.h"
#include "ACD_CLayerStsDlg.h"
#include "ACD_FlowSizeTable.h"
#include "ACD_SelKikiLayerDlg.h"
#include "bclb_usedlayer.h"
#include "AcmdModeSwitch.h"
#include "bgb_layername.h"
#include "bsel.h"
#include "codekit.h"
#include "framekit.h"
#include "ACC_DraftUi.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDDISP.cpp");

namespace {

constexpr uint32_t kBackFlag = 0x20000;
constexpr uint32_t kConfirm = 0x400;
// Notification that makes the product's user interface show the drawing's display settings anew.
constexpr int kDisplayNotice = int(ADFT_ADISP_HELP_ID);

// ---- 501: hidden-line mode ------------------------------------------------------------------

constexpr tagACMD_StepInput kConfirmInput[] = {{.promptWord = 1, .guidance = 66}};
AcmdOneInputStep s_insen;
[[maybe_unused]] const bool s_init = acmdBuildStepRecord(s_insen, adftSteps_adisp, {}, kConfirmInput);

void toggleInsenMode() {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  if (!zum) return;
  ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(zum);
  if (!shoki) return;
  shoki->SetInsenMode(shoki->GetInsenMode() == 1 ? 0 : 1);
  // The drawings the view record lists (the section views of a plan, its other plan windows)
  // show the same settings: each takes a copy of them and is drawn again.
  BGB_CSide* side = zum->GetSide();
  for (tagBGB_Heimen* h = side->GetFirstHeimenInf(); h; h = side->GetNextHeimenInf()) {
    BGB_CZum* other = bgbZidToPtr(h->zid);
    if (!other || other == zum) continue;
    ZGB_sCSys.SetShoki(*shoki, other);
    bwndRedrawCmd(other->zid);
  }
  adftMsgNotify(kDisplayNotice, zum->zid, 0);
  bwndRedrawCmd(zum->zid);
}

int32_t insenPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase) {
  if (phase == BCD_PHASE_START) return bcdMove(1);
  if (phase != BCD_PHASE_EXEC) return acmdPhaseAnswer(phase);
  toggleInsenMode();
  return ACMD_ANS_EXEC;
}

// ---- 503: delete unused hidden layers --------------------------------------------------------

constexpr char kHiddenPrefix[] = "[非表示]_";
constexpr uint32_t kMsgNothingToDelete = 0x50048808;

AcmdOneInputStep s_purge;
[[maybe_unused]] const bool s_purgeInit = acmdBuildStepRecord(s_purge, adftSteps_adisp, {}, kConfirmInput);

bool hiddenName(const char* name) {
  const size_t n = sizeof kHiddenPrefix - 1;
  return name && std::strlen(name) > n && std::strncmp(name, kHiddenPrefix, n) == 0;
}

// The layers of the drawing named as hidden ones are deleted when they are not the current
// layer, not locked and no figure lies on them. Without any such layer the user is told.
void purgeHiddenLayers() {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  if (!zum) return;
  std::vector<int32_t> hidden;
  for (int32_t n : bgbLayerNumbers(zum))
    if (hiddenName(bgbLayerName(zum, n))) hidden.push_back(n);
  if (hidden.empty()) {
    acmdFlowShowMessage(adftMsg(kMsgNothingToDelete));
    return;
  }
  std::set<int32_t> used;
  bclbResearchUsedLayer(zum, &used, false);
  bool deleted = false;
  for (int32_t n : hidden) {
    BGB_CIfLayer layer = acdZumLayer(zum, B_CIfLayer(&n));
    if (n == bgbLayerGetActive(zum) || layer.IsLock() >= 1 || used.count(n)) continue;
    if (layer.DeleteEntity()) deleted = true;
  }
  if (deleted) bwndRedrawCmd(zum->zid);
}

int32_t purgePhase(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase) {
  if (phase != BCD_PHASE_EXEC) return acmdPhaseAnswer(phase);
  purgeHiddenLayers();
  return ACMD_ANS_EXEC;
}

// ---- 504: the layer state dialog -------------------------------------------------------------

AcmdOneInputStep s_states;
[[maybe_unused]] const bool s_statesInit = acmdBuildStepRecord(s_states, adftSteps_adisp, {}, kConfirmInput);

int32_t statesPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase) {
  if (phase != BCD_PHASE_EXEC) return acmdPhaseAnswer(phase);
  ACD_CLayerStsDlg dlg(CWnd::FromHandle(bwndGetMainFrame()), bgbZidToPtr(BGB_sCSys.curZid));
  dlg.DoModal();
  return ACMD_ANS_EXEC;
}

// ---- 502: hide the layers of selected figures -------------------------------------------------

int hideSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);

AcmdStepTables<1> s_tables;

tagBCD_WIZD_Save s_hideRec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, adftSteps_adisp, sizeof(tagBCD_WIZD_Save), {.selMode = 1},
                      {{.kind = 4, .guidance = 66, .inputMode = 0x100, .selMode = 1, .selCond = &hideSelCond}}, s_tables);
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
  for (const auto& [number, zum] : layers) {
    int32_t n = number;
    if (zum && acdZumLayer(zum, B_CIfLayer(&n)).GetState() != 0 && bgbLayerSetState(zum, number, 0)) changed.insert(zum);
  }
  for (BGB_CZum* zum : changed) bwndRedrawCmd(zum->zid);
}

// ---- 506: move equipment figures to an equipment layer ---------------------------------------

// Equipment figures: not components (288), no figure of an extended kind but dimensions and
// their texts (289, 273), nothing of the member families (0x02xx, 0x04xx to 0x06xx).
int equipmentFilter(B_FigNode* f, void*) {
  if (!f || bfigIsAlive(f) != 1) return 0;
  const uint32_t kind = f->kind & 0xFFFF;
  if (kind == 288) return 0;
  if ((f->kind & 0x3C0000) && kind != 289 && kind != 273) return 0;
  const uint32_t family = kind >> 8;
  return family == 0x02 || family == 0x04 || family == 0x05 || family == 0x06 ? 0 : 1;
}

int moveSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) BGB_sCSel.InitSelCnd();
  BGB_sCSel.SetSelCheckFunc(0, &equipmentFilter, 1);
  return 0;
}

AcmdStepTables<1> s_moveTables;

tagBCD_WIZD_Save s_moveRec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, adftSteps_adisp, sizeof(tagBCD_WIZD_Save), {.selMode = 1},
                      {{.kind = 4, .guidance = 66, .inputMode = 0x100, .selMode = 1, .selCond = &moveSelCond}}, s_moveTables);
  return w;
}();

// The layer chosen last (kept until the next choice).
std::string s_moveLayer;

// Every selected figure (and every figure below it) goes to the chosen layer of the current
// application, made in its drawing when the drawing has none. A figure of a section goes there
// with the plan figure it was cut from: the plan figure takes the layer in the plan, and the
// section, which follows its plan, takes it for its copy (moved alone, the copy would fall back
// to the plan's layer at the plan's next change).
void moveToLayer(const std::vector<B_FigNode*>& figures) {
  if (s_moveLayer.empty()) return;
  std::map<BGB_CZum*, int32_t> layers;
  auto layerIn = [&](BGB_CZum* zum) {
    auto it = layers.find(zum);
    if (it != layers.end()) return it->second;
    int32_t number = -1;
    if (!acdZumCreateLayer(zum, &number, BGB_CLayerAttr(), ADFT_FLOW_LAYER_APL, s_moveLayer.c_str())) number = -1;
    return layers[zum] = number;
  };
  std::set<BGB_CZum*> changed;
  for (B_FigNode* f : figures) {
    if (!f || bfigIsAlive(f) != 1) continue;
    B_FigNode* plan = acdFigNodeLink(f);
    for (B_FigNode* g : {f, plan}) {
      if (!g || bfigIsAlive(g) != 1) continue;
      BGB_CZum* zum = acdFigNodeZum(g);
      BFG_LayerChoice choice;
      choice.number = zum ? layerIn(zum) : -1;
      if (choice.number < 0) continue;
      bobjSend(g, FIG_MSG_SET_LAYER, &choice);
      changed.insert(zum);
    }
  }
  for (BGB_CZum* zum : changed) bwndRedrawCmd(zum->zid);
}

}  // namespace

int acmdAdispMoveLayerStep(tagBCD_IF_Item* item) {
  ACC_CMainDataGuard guard(0, 1);
  tagBCD_WIZD_Save* rec = &s_moveRec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  switch (item->counter) {
    case BCD_PHASE_START: return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT: {
      if (BGB_sParmData.eventWord & kBackFlag) return end(ACMD_ANS_CANCELLED);
      // A pick adds a figure to the selection; Enter asks where the figures go.
      if (!(BGB_sParmData.eventWord & kConfirm)) return end(BCD_TAKE_STAY);
      if (selection().empty()) return end(BCD_CB_REFUSE);
      ACD_SelKikiLayerDlg dlg(bwndGetMainFrame());
      if (dlg.DoModal() != IDOK || dlg.m_layer.empty()) {
        bselExecSelFreeAll();
        return end(ACMD_ANS_CANCELLED);
      }
      s_moveLayer = dlg.m_layer;
      return end(ACMD_ANS_TAKEN);
    }
    case BCD_PHASE_EXEC:
      moveToLayer(selection());
      bselExecSelFreeAll();
      return end(ACMD_ANS_EXEC);
    case BCD_PHASE_END:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      bselExecSelFreeAll();
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND: return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

int acmdAdispInsenStep(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_insen.rec.host, insenPhase); }
int acmdAdispPurgeLayerStep(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_purge.rec.host, purgePhase); }
int acmdAdispLayerStateStep(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_states.rec.host, statesPhase); }

int acmdAdispHideLayerStep(tagBCD_IF_Item* item) {
  ACC_CMainDataGuard guard(0, 1);
  tagBCD_WIZD_Save* rec = &s_hideRec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a == 0x2000012 ? bcdMove(1) : a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  switch (item->counter) {
    case BCD_PHASE_START: return end(0x42000021);
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & kBackFlag) return end(ACMD_ANS_CANCELLED);
      if (rec->inputGiven) break;
      // A pick adds a figure to the selection; Enter hides the layers of those selected.
      if (!(BGB_sParmData.eventWord & kConfirm)) return end(BCD_TAKE_STAY);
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
ADFT_STEP(adisp, 503, acmdAdispPurgeLayerStep);
ADFT_STEP(adisp, 504, acmdAdispLayerStateStep);
ADFT_STEP(adisp, 506, acmdAdispMoveLayerStep);
// Step 505 has no handler.
[[maybe_unused]] static const bool s_emptySteps = (adftSteps_adisp.emptyMask |= 0x10u, true);
ADFT_STEP_SOURCE(adisp);
