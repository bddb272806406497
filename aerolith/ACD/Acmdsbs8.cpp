// "subset" step 509: the default colours and line widths of equipment for the current drawing
// and the drawings linked to it, edited in the equipment colour and line-width dialog.
#include "ACD_Com6.h"
#include "ACMDSRCH.h"
#include "AcmdModeSwitch.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"

ACMD_SOURCE_INFO(".\\ACD\\Acmdsbs8");

namespace {
AcmdOneInputStep s_step;
[[maybe_unused]] const bool s_init =
    acmdInitOneInputStep(s_step, acmdSteps_subset, {0, 0, 0, {0, 0, 0, 0}, 1, 66, {1, 0, 0, 1}, {}});

// The drawing and the plan drawings its view record lists, each once.
std::vector<BGB_CZum*> linkedDrawings(BGB_CZum* zum) {
  std::vector<BGB_CZum*> out{zum};
  BGB_CSide* side = zum->GetSide();
  for (tagBGB_Heimen* h = side->GetFirstHeimenInf(); h; h = side->GetNextHeimenInf()) {
    BGB_CZum* other = bgbZidToPtr(h->zid);
    bool seen = false;
    for (BGB_CZum* z : out) seen = seen || z == other;
    if (other && !seen) out.push_back(other);
  }
  return out;
}

int32_t colorDefaultPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START: return 0x2000021;
    case BCD_PHASE_INPUT: return ACMD_ANS_TAKEN;
    case BCD_PHASE_EXEC: {
      const int16_t zid = BGB_sCSys.curZid;
      BGB_CZum* zum = bgbZidToPtr(zid);
      ZGB_CShoki* shoki = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
      if (!shoki) return ACMD_ANS_EXEC;
      ZGB_CCompColorWidth set = shoki->compColorWidth;
      ACD_Com6 dlg(&set, zid, bwndGetMainFrame());
      if (dlg.DoModal() != IDOK) return ACMD_ANS_EXEC;
      for (BGB_CZum* z : linkedDrawings(zum)) {
        if (ZGB_CShoki* s = ZGB_sCSys.GetShoki(z)) {
          s->compColorWidth = set;
          z->changed = true;
        }
      }
      return ACMD_ANS_EXEC;
    }
    default: return acmdPhaseAnswer(phase);
  }
}
}  // namespace

int acmdSbsStepCompColorDefault(tagBCD_IF_Item* item) {
  return acmdWizardStep(item, &s_step.rec.host, colorDefaultPhase);
}

ACMD_STEP(subset, 509, acmdSbsStepCompColorDefault);
