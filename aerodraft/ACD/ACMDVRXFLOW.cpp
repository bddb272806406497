// "flow", step 501 (the simple flow): pick a straight pipe, give its run a flow and test the
// branch fittings where the run ends. The tolerance panel stays open while the step runs; the
// whole drawing is checked once when the step starts.
#include <vector>
#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACD_FlowCheck.h"
#include "ACD_FlowDlg.h"
#include "ACMDSRCMR.h"
#include "AcmdModeSwitch.h"
#include "framekit.h"
#include "ACC_DraftProfile.h"
#include "bgb_layername.h"
#include "codekit.h"
#include "zgb_bokistr.h"

// Picking fills s_run, s_ends and s_flow; execution writes that flow into the drawing and empties
// both lists, so these three carry the state from the input phase to the execution phase. The host
// enters through acmdFlowCheckStep, which hands flowPhase to the shared wizard routine to be
// called with the current phase. flowPickCheck filters picks by figure kind, and pick then makes
// the narrower run-member test. The panel and the started flag outlast single picks and are reset
// in the end phase.
ACMD_SOURCE_INFO(".\\ACD\\ACMDVRXFLOW.cpp");

namespace {

int flowSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);
int flowPickCheck(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);

AcmdOneInputStep s_step;
[[maybe_unused]] const bool s_init = acmdBuildStepRecord(s_step, adftSteps_flow, {.stepMode = 1, .optionWord = 175},
{{.guidance = int16_t(adftPrompt(0x4E82)), .selMode = 1, .selCond = flowSelCond, .pickFilter = flowPickCheck}});

// Emphasis words of bdspVivid: on and off, for the run and for its end fittings.
constexpr uint32_t kVividRun = 0x20002, kVividRunOff = 0x20000, kVividEnd = 0x10001, kVividEndOff = 0x10000;

// Owned here: start creates it, closePanel deletes it, and null means there is no panel.
ACD_FlowCheckDlg* s_panel = nullptr;
bool s_started = false;
double s_flow = 0;
std::vector<B_FigNode*> s_run;
std::vector<tagACD_FlowRunEnd> s_ends;

// Without a panel the tolerance comes from acmdFlowTolerance, so the checks can run either way.
double panelTolerance() { return s_panel ? s_panel->m_dTolerance : acmdFlowTolerance; }

// Works from s_run and s_ends, so switching off must come before those lists are cleared, or the
// figures would stay emphasised. Figures deleted in the meantime are skipped.
void emphasise(bool on) {
  for (B_FigNode* n : s_run)
    if (bfigIsAlive(n)) bdspVivid(n, on ? kVividRun : kVividRunOff, 0);
  for (const tagACD_FlowRunEnd& e : s_ends)
    if (bfigIsAlive(e.fitting)) bdspVivid(e.fitting, on ? kVividEnd : kVividEndOff, 0);
}

void closePanel() {
  if (!s_panel) return;
  s_panel->DestroyWindow();
  delete s_panel;
  s_panel = nullptr;
}

int32_t start(tagBCD_WIZD_Save* rec) {
  if (s_started) return ACMD_ANS_START;
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  // With no current drawing s_started stays false, so a later start phase still does the whole
  // opening.
  if (!zum) return ACMD_ANS_POSTED;
  rec->inputItems[0].zid = zum->zid;
  if (!s_panel) {
    s_panel = new ACD_FlowCheckDlg();
    if (s_panel->Create(ACD_FLOW_CHECK_TEMPLATE, bwndGetMainFrame()))
      s_panel->ShowWindow(SW_SHOWNORMAL);
  }
  s_started = true;
  // Runs after the panel is created because panelTolerance reads the value held by the panel.
  acmdFlowCreateBokiFigAndCheckFlow(zum, 1, panelTolerance());
  accFocusMainWnd();
  bwndRedrawCmd(zum->zid);
  return ACMD_ANS_START;
}

int32_t pick(tagBCD_WIZD_Save* rec) {
  s_run.clear();
  s_ends.clear();
  B_FigNode* picked = rec->inputItems[rec->curInput].node;
  if (!acmdFlowIsRunMember(picked)) return BCD_CB_REFUSE;
  bguiChg(adftPrompt(0x4E83));
  // The flow annotations are shown again (or made, with the check, when the layer is gone).
  if (BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid)) {
    const int32_t layer = bgbLayerFind(zum, ADFT_FLOW_LAYER_APL, FLOW_LAYER_NAME);
    if (layer >= 0) {
      bgbLayerSetState(zum, layer, 3);
    } else {
      acmdFlowCreateBokiFigAndCheckFlow(zum, 1, panelTolerance());
      bwndRedrawCmd(zum->zid);
    }
  }
  acmdFlowCollectRun(picked, &s_run, &s_ends);
  emphasise(true);
  std::vector<double> values;
  // The dialog opens with the first stored value if it is positive: 12.5 for {12.5, 12.5}, but 0
  // for {0, 8}, since later values are not looked at.
  double flow = acmdFlowReadValues(picked, &values) && !values.empty() && values[0] > 0 ? values[0] : 0.0;
  ACD_FlowInputDlg dlg(bwndGetMainFrame(), flow);
  const bool ok = dlg.DoModal() == IDOK;
  // Switched off on both OK and cancel, while the lists still name the figures.
  emphasise(false);
  if (!ok) {
    s_run.clear();
    s_ends.clear();
    bwndRedrawCmd(BGB_sCSys.curZid);
    return BCD_CB_REFUSE;
  }
  s_flow = dlg.m_dFlow;
  return ACMD_ANS_TAKEN;
}

int32_t execute() {
  std::vector<double> values;
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  uint32_t colour = s_flow > 0 ? ZGB_CBoki_String_Attr(ZGB_sCSys.GetShoki(zum)).GetColor() : 0;
  B_CIfColor annotationColour(&colour);
  // A flow of zero or less takes standard colour 1 in place of the colour read from the drawing's
  // settings.
  if (!(s_flow > 0)) annotationColour.StandardColorNo(1);
  for (B_FigNode* n : s_run) {
    if (!acmdFlowReadValues(n, &values)) continue;
    // A run member carries one flow throughout, so all its values are overwritten.
    for (double& v : values) v = s_flow;
    acmdFlowWriteValues(n, values);
    for (B_FigNode* a : acmdFlowMemberAnnotations(n, zum)) acmdVRXFlowSetBokiMojiColor(a, annotationColour);
  }
  std::vector<B_FigNode*> fittings;
  for (const tagACD_FlowRunEnd& e : s_ends) {
    if (!acmdFlowReadValues(e.fitting, &values)) continue;
    // Only the port joined to the run changes: with flow 20 at port 1, {30, 5, 35} becomes {30,
    // 20, 35}. A port outside the stored values changes nothing, yet the fitting is still checked.
    if (e.port >= 0 && size_t(e.port) < values.size()) values[size_t(e.port)] = s_flow;
    acmdFlowWriteValues(e.fitting, values);
    fittings.push_back(e.fitting);
  }
  // Comes after all the writes, so that the fittings are tested with the new flow at their ports.
  acmdFlowDisplayFlowCheckResult(fittings, panelTolerance());
  bwndRedrawCmd(BGB_sCSys.curZid);
  s_run.clear();
  s_ends.clear();
  return ACMD_ANS_EXEC;
}

// The flow annotations are hidden on every drawing when the step ends.
void hideFlowLayers() {
  // Every open drawing: the host numbers its drawings with small ids.
  for (int zid = 0; zid < 4096; ++zid) {
    BGB_CZum* zum = bgbZidToPtr(int16_t(zid));
    if (!zum) continue;
    const int32_t layer = bgbLayerFind(zum, ADFT_FLOW_LAYER_APL, FLOW_LAYER_NAME);
    if (layer < 0) continue;
    // State 0 hides the layer; pick sets state 3 to show it again.
    bgbLayerSetState(zum, layer, 0);
    bwndRedrawCmd(zum->zid);
  }
}

int32_t flowPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START: return start(rec);
    case BCD_PHASE_INPUT: return pick(rec);
    case BCD_PHASE_EXEC: return execute();
    case BCD_PHASE_END:
      emphasise(false);
      s_run.clear();
      s_ends.clear();
      closePanel();
      hideFlowLayers();
      s_started = false;
      return ACMD_ANS_END;
    case BCD_PHASE_SUSPEND:
      // The panel is only hidden, so its tolerance and s_started survive until the step resumes.
      if (s_panel) s_panel->ShowWindow(SW_HIDE);
      return ACMD_ANS_SUSPEND;
    case BCD_PHASE_RESUME:
      if (s_panel) s_panel->ShowWindow(SW_SHOWNOACTIVATE);
      return ACMD_ANS_RESUME;
    default: return acmdPhaseAnswer(phase);
  }
}

int flowSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.SetActSelCndLock(1);
  BGB_sCSel.AddSelFigCnd(uint32_t(ADFT_MEMBER_KIND), 1);
  if (rec && rec->inputItems) rec->inputGiven = 0;
  return 0;
}

int flowPickCheck(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  // The order matters: the drawing and the node must be known to exist before the node's kind is
  // read below.
  if (!bclbZidExistChk(it.zid) || !it.node || !bfigIsAlive(it.node)) return BCD_CB_REFUSE;
  // Only the low 16 bits of the kind word are compared; the higher bits do not affect the choice.
  if ((it.node->kind & 0xFFFF) != uint32_t(ADFT_MEMBER_KIND)) return BCD_CB_REFUSE;
  return BCD_CB_ACCEPT;
}

}  // namespace

int acmdFlowCheckStep(tagBCD_IF_Item* item) {
  // The simple flow changes the members in the drawing: one guarded edit of the main data.
  ACC_CMainDataGuard guard(0, 1);
  return acmdWizardStep(item, &s_step.rec.host, flowPhase);
}

ADFT_STEP(flow, 501, acmdFlowCheckStep);
ADFT_STEP_SOURCE(flow);
