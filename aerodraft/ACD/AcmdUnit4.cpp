// "unit", step 504 ("ユニットライブラリ整備"): the unit library maintenance dialog, with working
// copies of the user unit libraries kept while it is open.
#include <string>

#include "ACD_UnitLib.h"
#include "ACD_UnitMaint.h"
#include "ACMDSRCMR.h"
#include "AIF_UnitUselCustom.h"
#include "AcmdRouteShared.h"
#include "cif_subset_sel.h"
#include "framekit.h"
#include "stepkit.h"
#include "ACC_DraftUi.h"

// Runs the maintenance dialog modally from a wizard step, between creating and removing working
// copies. The step function answers each phase through the shared record and opens the dialog from
// the input or execute phase. The dialog's result is not examined, so closing it in any way
// completes the step.
ACMD_SOURCE_INFO(".\\ACD\\AcmdUnit4");

namespace {

AcmdStepTables<1> s_tables;

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, adftSteps_unit, sizeof(tagBCD_WIZD_Save), {},
                      {{.promptWord = 1, .pick = {}, .inputHead = {}}}, s_tables);
  return w;
}();

int32_t answer(tagBCD_IF_Item* item, int32_t status) { return bclbWizdEndTrue(item, &s_rec, status, 0, 0); }

}  // namespace

int acmdUnitMaintain() {
  acmdUnitPrepareLibrary();
  // The copies are made after the library is prepared and before the dialog is constructed, and
  // are removed only once DoModal has returned.
  acmdUnitMakeMaintCopies();
  AIF_Unit_Custom dlg(bwndGetMainFrame(), adftConvHelpID(4403), adftConvHelpID(4404));
  dlg.DoModal();
  acmdUnitRemoveMaintCopies();
  return 1;
}

int acmdUnitMaint504(tagBCD_IF_Item* item) {
  const int a = bclbWizdStart(item, &s_rec);
  if (a == -1) return bclbWizdEndFalse(item, &s_rec, 0, 0);
  if (a != 0) return answer(item, a);
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START: return answer(item, 0x40000000);
    case BCD_PHASE_INPUT:
      // The cancel bit is tested first, so a cancelled input ends here without opening the dialog.
      if (ev & 0x20000) return answer(item, 0x2000001);
      if (s_rec.inputGiven == 0) return answer(item, BCD_TAKE_NEXT);
      [[fallthrough]];
    case BCD_PHASE_EXEC:
      acmdUnitMaintain();
      return answer(item, 0x2000022);
    case BCD_PHASE_END: return answer(item, 0x2000023);
    case BCD_PHASE_SUSPEND: return answer(item, 0x2000024);
    case BCD_PHASE_RESUME: return answer(item, 0x2000025);
    default: return 0;
  }
}

ADFT_STEP(unit, 504, acmdUnitMaint504);
