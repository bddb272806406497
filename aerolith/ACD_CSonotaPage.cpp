// The Other page of the drawing-settings sheet (see ACD_CSonotaPage.h).
#include "ACD_CSonotaPage.h"

#include <iterator>

#include "ACD_CDrawSheet.h"
#include "codekit.h"

namespace {
using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {1092, K::Group, "単位", 7, 7, 120, 40, false, nullptr, false},
    {IDC_SONOTA_SI, K::Radio, "SI単位", 14, 19, 100, 10, false, nullptr, false},
    {IDC_SONOTA_CONVENTIONAL, K::Radio, "従来単位", 14, 31, 100, 10, false, nullptr, false},
    {IDC_SONOTA_W_ONLY, K::Check, "角ダクトの寸法はWのみ表示する", 7, 55, 160, 10, false, nullptr, false},
    {3729, K::Group, "レイヤ", 7, 71, 160, 40, false, nullptr, false},
    {IDC_SONOTA_LAYER_USAGE, K::Radio, "用途名称のレイヤに作図する", 14, 83, 150, 10, false, nullptr, false},
    {IDC_SONOTA_LAYER_GIVEN, K::Radio, "指定レイヤに作図する", 14, 95, 150, 10, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate{ACD_SONOTAPAGE_TEMPLATE, "その他", 260, 210, "ＭＳ Ｐゴシック", 9, kControls,
                                static_cast<int>(std::size(kControls))};
}  // namespace

ACD_CSonotaPage::ACD_CSonotaPage() : ACD_CDrawPropertyPage(&kTemplate) {}

// Loads from the sheet's working record. Where the page's blocks are those of that same record,
// nothing is copied and only the controls are filled.
BOOL ACD_CSonotaPage::OnInitDialog() {
  ACD_CDrawPropertyPage::OnInitDialog();
  if (sheet) LoadSettings(&sheet->working);
  return TRUE;
}

// Works in two stages: the record's two blocks are copied into the page's, then the controls are
// set if there is a window. Without a window the copy still takes place.
void ACD_CSonotaPage::LoadSettings(ZGB_CShoki* record) {
  if (!record || !m_general || !m_disp) return;
  // The address test skips the copy when the record's block is the very one the page edits.
  if (&record->general != m_general) *m_general = record->general;
  if (&record->bziDisp != m_disp) *m_disp = record->bziDisp;
  if (!HasWindow()) return;
  // Any unit style other than 0 shows as conventional, so a 2 would be stored back as 1.
  CheckRadio(IDC_SONOTA_SI, IDC_SONOTA_CONVENTIONAL,
             m_general->flowUnitStyle == 0 ? IDC_SONOTA_SI : IDC_SONOTA_CONVENTIONAL);
  CheckCtl(IDC_SONOTA_W_ONLY, m_general->rectWOnly == 1 ? 1 : 0);
  m_layerChoice = m_general->layerByUsage == 1 ? 1 : 0;
  CheckRadio(IDC_SONOTA_LAYER_USAGE, IDC_SONOTA_LAYER_GIVEN,
             m_layerChoice ? IDC_SONOTA_LAYER_USAGE : IDC_SONOTA_LAYER_GIVEN);
  UpdateData(FALSE);
}

// Returns 0 only when the data exchange fails, before anything is written. With no block or no
// window there is nothing to take over, and the result is 1.
int ACD_CSonotaPage::StoreSettings() {
  if (!m_general) return 1;
  if (HasWindow() && !UpdateData(TRUE)) return 0;
  if (!HasWindow()) return 1;
  m_general->flowUnitStyle = IsCtlChecked(IDC_SONOTA_SI) == 1 ? 0 : 1;
  m_general->rectWOnly = IsCtlChecked(IDC_SONOTA_W_ONLY) == 1 ? 1 : 0;
  // Read from the radio itself; m_layerChoice is not consulted when storing.
  m_general->layerByUsage = IsCtlChecked(IDC_SONOTA_LAYER_USAGE) == 1 ? 1 : 0;
  return 1;
}

// Changes the page's choice without marking the page modified or writing to the general block.
void ACD_CSonotaPage::SetLayerChoice(int choice, bool radios) {
  m_layerChoice = choice;
  if (radios && HasWindow())
    CheckRadio(IDC_SONOTA_LAYER_USAGE, IDC_SONOTA_LAYER_GIVEN,
               choice == 1 ? IDC_SONOTA_LAYER_USAGE : IDC_SONOTA_LAYER_GIVEN);
}

// A click only marks the page modified and, for the layer radios, updates m_layerChoice; the
// general block is written in StoreSettings.
bool ACD_CSonotaPage::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == BN_CLICKED) {
    switch (id) {
      case IDC_SONOTA_SI:
      case IDC_SONOTA_CONVENTIONAL:
      case IDC_SONOTA_W_ONLY: SetModified(TRUE); return true;
      case IDC_SONOTA_LAYER_USAGE:
      case IDC_SONOTA_LAYER_GIVEN:
        SetModified(TRUE);
        m_layerChoice = id == IDC_SONOTA_LAYER_USAGE ? 1 : 0;
        return true;
      default: break;
    }
  }
  return ACD_CDrawPropertyPage::OnCtlNotify(id, code, arg);
}
