// Step 501 of "subset" ("部品登録"): the base point of the new part, the outline figures, then the
// stock and classification ("分類選択") and the code, name and method ("部品登録"). The choices
// are kept for the next registration.
#include "Acmdsbs1.h"

#include <memory>

#include "ACD_CompBunrui.h"
#include "ACD_CompEty.h"
#include "ACMDSRCH.h"
#include "AcmdRouteShared.h"
#include "corekit.h"
#include "framekit.h"

ACMD_SOURCE_INFO(".\\ACD\\Acmdsbs1");

namespace {

constexpr int kInputs = 6;
tagBCD_PromptDef s_prompts[kInputs];
tagBCD_PickDef s_picks[kInputs];
tagBCD_InputDef s_inputs[kInputs];
tagBCD_InputWork s_work[kInputs];
tagBCD_SelDef s_sel[kInputs];
tagBCD_InputItem s_items[kInputs];

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBindStepRecord(w, acmdSteps_subset, 456, s_prompts, s_picks, s_inputs, s_work, s_sel, s_items);
  const int16_t guidance[kInputs] = {45, 0x422C, 68, 69, 70, 0x4228};
  for (int i = 0; i < kInputs; ++i) s_prompts[i] = {1, 0, 0, 0, 0, guidance[i], 0};
  return w;
}();

std::unique_ptr<ACD_CCompBase> s_base;
std::unique_ptr<ACD_CCompEty> s_ety;
const bool s_reset = [] {
  lsysRegisterExitProc([] {
    s_base.reset();
    s_ety.reset();
  });
  return true;
}();

int32_t answer(tagBCD_IF_Item* item, int32_t status) { return bclbWizdEndTrue(item, &s_rec, status, 0, 0); }

CString orZero(const CString& s) { return s.IsEmpty() ? CString("0") : s; }

}  // namespace

ACD_CCompBase& acmdSubsetRegistRecord() {
  if (!s_base) s_base = std::make_unique<ACD_CCompBase>();
  return *s_base;
}

int acmdSubsetChooseClass(ACD_CCompBase* rec) {
  ACD_CCompBunrui dlg(bwndGetMainFrame(), BGB_sCSys.curEquip);
  dlg.m_strLargeCode = rec->largeCode;
  dlg.m_strMiddleCode = rec->middleCode;
  dlg.m_strSmallCode = rec->smallCode;
  if (dlg.DoModal() != IDOK) return 0;
  rec->stockDb = dlg.m_strStockFile;
  const std::string db = dlg.m_strStockFile.str();
  rec->compFile = (db.size() >= 3 ? db.substr(0, db.size() - 3) + "ncp" : db).c_str();
  rec->stockKind = static_cast<uint8_t>(dlg.m_stockKind);
  rec->stockName = dlg.m_strStockName;
  rec->stockCode = dlg.m_strStockCode;
  rec->newStock = dlg.m_newStock;
  rec->direction = dlg.m_strDirection;
  rec->largeCode = dlg.m_strLargeCode;
  rec->middleCode = dlg.m_strMiddleCode;
  rec->smallCode = dlg.m_strSmallCode;
  rec->largeName = dlg.m_strLargeName;
  rec->middleName = dlg.m_strMiddleName;
  rec->smallName = dlg.m_strSmallName;
  rec->stockCapacity = dlg.m_permitted;
  return 1;
}

int acmdSubsetRegistDialog(ACD_CCompBase* rec) {
  const CString prefix = CString("A") + rec->direction + rec->largeCode + orZero(rec->middleCode) + orZero(rec->smallCode);
  if (!s_ety) s_ety = std::make_unique<ACD_CCompEty>(bwndGetMainFrame());
  ACD_CCompEty& dlg = *s_ety;
  dlg.m_strStock = rec->stockName;
  dlg.m_strPrefix = prefix;
  dlg.m_strClass = rec->largeName + " － " + rec->middleName + " － " + rec->smallName;
  dlg.m_areaRadius = rec->areaRadius;
  for (int i = 0; i < 3; ++i) dlg.m_areaWord[i] = rec->areaWord[i];
  dlg.m_systemType = BGB_sCSys.systemType;
  rec->codeSuffix = "";
  if (dlg.DoModal() != IDOK) return 0;
  if (dlg.m_designDataAsked == 1) return 3;
  rec->codeSuffix = dlg.m_strCode;   // upper-cased by the dialog
  rec->partCode = prefix + rec->codeSuffix;
  rec->partName = dlg.m_strName;
  rec->method = dlg.m_method == 1 ? 4 : 1;
  rec->sizeLarge = dlg.m_large;
  rec->sizeMiddle = dlg.m_middle;
  rec->sizeSmall = dlg.m_small;
  rec->callCode = dlg.m_strCall;
  rec->areaRadius = dlg.m_areaRadius;
  for (int i = 0; i < 3; ++i) rec->areaWord[i] = dlg.m_areaWord[i];
  return 1;
}

int acmdSubsetRegistStep(tagBCD_IF_Item* item) {
  ACD_CCompBase& rec = acmdSubsetRegistRecord();
  const int a = bclbWizdStart(item, &s_rec);
  if (a == -1) return bclbWizdEndFalse(item, &s_rec, 0, 0);
  if (a != 0) return answer(item, a);
  if (item->counter == BCD_PHASE_INPUT && (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) && s_rec.curInput != 5)
    return answer(item, 0x2000001);
  switch (item->counter) {
    case BCD_PHASE_START: return answer(item, 0x2000021);
    case BCD_PHASE_INPUT:
      switch (s_rec.curInput) {
        case 0: return answer(item, 0x0C300001);
        case 1:
          // Outline figures are picked until the selection is confirmed.
          return answer(item, (BGB_sParmData.eventWord & 0x400) ? 0x4C300001 : 0x0C300000);
        case 2: return answer(item, acmdSubsetChooseClass(&rec) ? 0x4C300001 : 0x42000001);
        case 3:
          switch (acmdSubsetRegistDialog(&rec)) {
            case 0: return answer(item, 0x42000001);
            // The design-data sheet is not offered yet: the registration dialog is asked again.
            case 3: return answer(item, 0x48300000);
            default: return answer(item, 0x0C300003);
          }
        default: break;
      }
      [[fallthrough]];
    case BCD_PHASE_EXEC: return answer(item, 0x2000022);
    case BCD_PHASE_END: return answer(item, 0x2000023);
    case BCD_PHASE_SUSPEND: return answer(item, 0x2000024);
    case BCD_PHASE_RESUME: return answer(item, 0x2000025);
    default: return 0;
  }
}

ACMD_STEP(subset, 501, acmdSubsetRegistStep);
