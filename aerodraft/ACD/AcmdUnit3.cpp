// "unit", step 503 ("ユニット削除"): units chosen one after the other in the unit browser are
// deleted from their library, with their usage rows and their body, after the user confirms.
#include <cctype>
#include <string>
#include <vector>

#include "ACD_UnitLib.h"
#include "ACD_UnitMaint.h"
#include "ACD_UnitStd.h"
#include "ACMDSRCMR.h"
#include "AIF_UnitUsel.h"
#include "AcmdRouteShared.h"
#include "cif_subset_sel.h"
#include "framekit.h"
#include "stepkit.h"

// Runs a modal delete loop from a wizard step. The step function passes each phase through the
// shared record and enters the loop from the input or execute phase. Each round of the loop takes
// one choice from the browser dialog, asks for confirmation and hands the unit to the delete
// routine. The loop ends when the chooser returns 0.
ACMD_SOURCE_INFO(".\\ACD\\AcmdUnit3");

namespace {

AcmdStepTables<1> s_tables;

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, adftSteps_unit, sizeof(tagBCD_WIZD_Save), {},
                      {{.promptWord = 1, .pick = {}, .inputHead = {}}}, s_tables);
  return w;
}();

int32_t answer(tagBCD_IF_Item* item, int32_t status) { return bclbWizdEndTrue(item, &s_rec, status, 0, 0); }

// One unit chosen for deletion.
struct DeleteChoice {
  CString library, compFile, code, libraryCode;
};

}  // namespace

// Clears the result first, so a cancelled dialog leaves empty fields. A choice without a library
// also returns 0, which ends the caller's loop just as a cancel does.
int acmdUnitChooseForDelete(DeleteChoice* out) {
  *out = DeleteChoice{};
  AIF_Unit_Sel dlg(bwndGetMainFrame(), 0);
  dlg.m_strCaption = "ユニット削除";
  if (dlg.DoModal() != IDOK) return 0;
  out->code = dlg.m_strCode;
  out->compFile = dlg.m_strPath;
  out->libraryCode = dlg.m_strKeyCode;
  out->library = dlg.m_strLibrary;
  return out->library.IsEmpty() ? 0 : 1;
}

namespace {

void deleteLoop() {
  CIF_SUBMANAccess list(acdUnitControlMaster(), 0, ACD_UNIT_KEY);
  // Only the status of this first read matters: non-zero shows a message and no browser opens.
  if (list.GetFirst(18, 0, 1) != 0) {
    acdUnitMessage(0x50048810);
    return;
  }
  DeleteChoice c;
  while (acmdUnitChooseForDelete(&c)) {
    // Answer 7 declines this unit only; continue reopens the browser for another.
    if (acdUnitMessage(0x50048811, c.code) == 7) continue;
    std::vector<CString> names;
    const int shared = acmdUnitCountSharing(c.code, c.libraryCode, &names);
    bool remove = true;
    // A second question comes up only for the all-units library code, matched without regard to
    // case, or when the sharing count is non-zero.
    if (c.libraryCode.CompareNoCase(ACD_UNIT_ALL_CODE) == 0 || shared) remove = acdUnitMessage(0x5004881C, c.code) != 7;
    if (remove && acmdUnitDeleteOne(c.code, c.compFile, c.library)) acdUnitMessage(0x50048812, c.code);
  }
}

}  // namespace

int acmdUnitDelete503(tagBCD_IF_Item* item) {
  const int a = bclbWizdStart(item, &s_rec);
  if (a == -1) return bclbWizdEndFalse(item, &s_rec, 0, 0);
  if (a != 0) return answer(item, a);
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START: return answer(item, 0x40000000);
    case BCD_PHASE_INPUT:
      if (ev & 0x20000) return answer(item, 0x2000001);
      // With inputGiven set, control falls through and the deletion runs within the input phase.
      if (s_rec.inputGiven == 0) return answer(item, BCD_TAKE_NEXT);
      [[fallthrough]];
    case BCD_PHASE_EXEC:
      deleteLoop();
      bgbMsgNotify(63, 0, 0);
      return answer(item, 0x2000022);
    case BCD_PHASE_END: return answer(item, 0x2000023);
    case BCD_PHASE_SUSPEND: return answer(item, 0x2000024);
    case BCD_PHASE_RESUME: return answer(item, 0x2000025);
    default: return 0;
  }
}

ADFT_STEP(unit, 503, acmdUnitDelete503);
