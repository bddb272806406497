// Size-tool step of the developer table (512): the part size tools of the air-conditioning library
// opened by a tool number: the size setter for a typed part code (left open beside the drawing
// until the step ends), the size choice, the modal size setter and the general input.
#include <cstdio>
#include <memory>
#include <string>
#include "ACMDDBBZ.h"
#include "aif_bzisizetools.h"
#include "framekit.h"


namespace {

constexpr uint32_t kNoValue = 0x400;   // the input ended without a value

std::unique_ptr<AIF_CBziPutSizeSet> s_sizeSet;

void closeSizeSet() {
  if (s_sizeSet && s_sizeSet->HasWindow()) s_sizeSet->DestroyWindow();
}

std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Tool 0: a part code asked until the size setter takes it (then shown beside the drawing) or
// the user cancels. A code that is not taken gives way to the last one taken.
int32_t askPartCode() {
  AIF_CGrlInput dlg(bwndGetMainFrame());
  dlg.text = acmdDebugSizeToolCode;
  for (;;) {
    if (dlg.DoModal() != IDOK) return ACMD_ANS_POSTED;
    const std::string code = upper(dlg.text);
    // The kept code holds 35 characters: a longer text is no part code and is not taken.
    if (code.size() < sizeof acmdDebugSizeToolCode && s_sizeSet && s_sizeSet->SetBziCode(code.c_str()) == 1) {
      std::snprintf(acmdDebugSizeToolCode, sizeof acmdDebugSizeToolCode, "%s", code.c_str());
      s_sizeSet->OpenDialog(bwndGetMainFrame());
      return BCD_TAKE_NEXT;
    }
    dlg.text = acmdDebugSizeToolCode;
  }
}

int32_t openTool(int32_t tool) {
  switch (tool) {
    case 0: return askPartCode();
    case 1: {
      AIF_CBziSizeSelect dlg(bwndGetMainFrame());
      dlg.DoModal();
      return bcdTake(2);
    }
    case 2: {
      AIF_CBziPutSizeSet dlg(0, bwndGetMainFrame());
      dlg.DoModal();
      return bcdTake(2);
    }
    case 3: {
      AIF_CGrlInput dlg(bwndGetMainFrame());
      dlg.DoModal();
      return bcdTake(2);
    }
    default: return BCD_ASK_AGAIN;
  }
}

int32_t sizeToolsWork(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START:
      if (!s_sizeSet) s_sizeSet = std::make_unique<AIF_CBziPutSizeSet>(1, nullptr);
      return ACMD_ANS_START;
    case BCD_PHASE_INPUT:
      if (rec->inputGiven == 0) {
        // The number typed: the host leaves it in the point field of its parameter record.
        acmdDebugSizeTool =
            (BGB_sParmData.eventWord & kNoValue) ? 0 : static_cast<int32_t>(BGB_sParmData.point.x);
        return openTool(acmdDebugSizeTool);
      }
      if (rec->inputGiven == 1) return BCD_TAKE_NEXT;
      [[fallthrough]];
    case BCD_PHASE_EXEC:
      if (acmdDebugSizeTool == 0) closeSizeSet();
      return ACMD_ANS_EXEC;
    case BCD_PHASE_END:
      if (acmdDebugSizeTool == 0) closeSizeSet();
      s_sizeSet.reset();
      return ACMD_ANS_END;
    default:
      return acmdPhaseAnswer(phase);
  }
}

AcmdStepRecord<2> s_rec512;
[[maybe_unused]] const bool s_built512 =
    acmdBuildStepRecord(s_rec512, acmdDebugStepTable, {.optionWord = 178},
                        {acmdDebugInputRow(0x402, 1, 0x42, 0x1000001, 0, 0x100),
                         acmdDebugInputRow(0x401, 1, 0x43, 0x1010001, 0xff0500, 0x100)});

}  // namespace

int32_t acmdDebugSizeTool = 0;
char acmdDebugSizeToolCode[36] = {};

AIF_CBziPutSizeSet* acmdDebugSizeSetTool() { return s_sizeSet.get(); }

int acmdDebugStepSizeTools(tagBCD_IF_Item* item) {
  return acmdDebugWizardStep(item, &s_rec512.host, sizeToolsWork, nullptr);
}

[[maybe_unused]] static const bool s_filled512 = acmdSetStep(acmdDebugStepTable, 512, &acmdDebugStepSizeTools);
