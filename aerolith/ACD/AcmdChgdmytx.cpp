// "chgdmytx": switches the dummy state of a picked text: a text that is not a dummy becomes
// one, a dummy text becomes an ordinary one.
#include "AcmdModeSwitch.h"
#include "ACMDSRCH.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdChgdmytx.cpp");

namespace {
AcmdOneInputStep s_step;
[[maybe_unused]] const bool s_init = acmdBuildStepRecord(s_step, acmdSteps_chgdmytx, {.stepMode = 1,
.optionWord = 175}, {{.guidance = 80, .selMode = 1, .selCond = acmdSelCondDummyText,
.pickFilter = acmdPickTextFilter}});
B_FigNode* s_node = nullptr;   // the text picked at phase 1200, kept between runs

constexpr uint32_t kMsgDummyText = 60;

// The standard attribute of a figure as its form holds it.
B_CStdAttr stdAttrOf(B_FigNode* node) {
  B_CFormVctPt form;
  B_CStdAttr a(node->kind);
  a.kind = node->kind;
  a.flags = node->flags;
  if (bobjGetForm(node, &form)) a.Copy(form);
  return a;
}

int32_t chgdmytxPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START: return ACMD_ANS_START;
    case BCD_PHASE_INPUT:
      s_node = rec->inputItems[rec->curInput].node;
      return ACMD_ANS_TAKEN;
    case BCD_PHASE_EXEC:
      // The remembered text may have gone since it was picked.
      if (s_node && bfigIsAlive(s_node)) {
        B_CStdAttr attr = stdAttrOf(s_node);
        intptr_t dummy = int32_t(attr.kind) >= 0 ? 1 : 0;
        bobjSend(s_node, kMsgDummyText, reinterpret_cast<void*>(dummy));
      }
      return ACMD_ANS_EXEC;
    default: return acmdPhaseAnswer(phase);
  }
}
}  // namespace

int acmdSelCondDummyText(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_TEXT, 1);
  return 0;
}

int acmdPickTextFilter(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  B_FigNode* node = it.node;
  if (!bclbZidExistChk(it.zid)) return BCD_CB_REFUSE;
  if (!node || !bfigIsAlive(node)) return BCD_CB_REFUSE;
  if ((node->flags & FIG_NODE_NODATA) || (node->kind & 0xFFFF) != FIG_KIND_TEXT) return BCD_CB_REFUSE;
  return BCD_CB_ACCEPT;
}

int acmdChgdmytxStep(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_step.rec.host, chgdmytxPhase); }

ACMD_STEP(chgdmytx, 501, acmdChgdmytxStep);
ACMD_STEP_SOURCE(chgdmytx);
