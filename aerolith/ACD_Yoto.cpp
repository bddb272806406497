// The usage dialog of the rise/drop command.
#include "ACD_Yoto.h"

#include <cstring>
#include <string>

namespace {

using K = ADL_CtlKind;
// The duct and pipe combos share one rectangle at 60, 34, so showKind has to keep exactly one of
// them visible.
const ADL_CtlDef kControls[] = {
    {3147, K::Group, "用途", 6, 4, 150, 24, false, nullptr, false},
    {IDC_YOTO_PIPE, K::Radio, "配管", 12, 14, 40, 10, false, nullptr, false},
    {IDC_YOTO_DUCT, K::Radio, "ダクト", 60, 14, 40, 10, false, nullptr, false},
    {3142, K::Static, "用途記号(&S)：", 6, 36, 50, 10, false, nullptr, false},
    {IDC_YOTO_DUCT_LIST, K::ComboEdit, "", 60, 34, 80, 80, false, nullptr, false},
    {IDC_YOTO_PIPE_LIST, K::ComboEdit, "", 60, 34, 80, 80, false, nullptr, false},
    {IDOK, K::Button, "OK", 162, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 162, 24, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 162, 42, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_YOTO_TEMPLATE, "用途設定", 218, 62, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

}  // namespace

ACD_YotoSet::ACD_YotoSet(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

ACD_YotoSet::~ACD_YotoSet() {
  m_DuctSymbols.Free();
  m_PipeSymbols.Free();
}

void ACD_YotoSet::FillLists() {
  // At most 8 bytes of a symbol are read, which also holds for a text without a closing zero. "なし"
  // is added after the symbols, so an empty symbol list still has an entry 0 to select.
  auto fill = [&](int id, const ACD_UpdnSymbolList& list) {
    ComboReset(id);
    for (uint32_t i = 0; i < list.GetSize(); ++i) ComboAdd(id, std::string(list[i].text, strnlen(list[i].text, 8)));
    ComboAdd(id, "なし");
    ComboSetCurSel(id, 0);
  };
  fill(IDC_YOTO_PIPE_LIST, m_PipeSymbols);
  fill(IDC_YOTO_DUCT_LIST, m_DuctSymbols);
}

// Any kind other than 1 counts as pipe, here and in OnOK.
void ACD_YotoSet::showKind() {
  ShowCtl(IDC_YOTO_DUCT_LIST, m_nKind == 1);
  ShowCtl(IDC_YOTO_PIPE_LIST, m_nKind != 1);
  CheckRadio(IDC_YOTO_PIPE, IDC_YOTO_DUCT, m_nKind == 1 ? IDC_YOTO_DUCT : IDC_YOTO_PIPE);
}

BOOL ACD_YotoSet::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  LimitCtlText(IDC_YOTO_DUCT_LIST, 8);
  LimitCtlText(IDC_YOTO_PIPE_LIST, 8);
  // The combos are filled from m_PipeSymbols and m_DuctSymbols only here, so a caller has to fill
  // both lists before opening the dialog.
  FillLists();
  showKind();
  return TRUE;
}

bool ACD_YotoSet::OnCtlNotify(int id, int code, intptr_t) {
  if (code != BN_CLICKED || (id != IDC_YOTO_PIPE && id != IDC_YOTO_DUCT)) return false;
  m_nKind = id == IDC_YOTO_DUCT ? 1 : 0;
  showKind();
  return true;
}

void ACD_YotoSet::OnOK() {
  const std::string text = CtlText(m_nKind == 1 ? IDC_YOTO_DUCT_LIST : IDC_YOTO_PIPE_LIST);
  // Clearing all nine bytes first keeps a closing zero behind the copied text, which is cut at 8
  // bytes: a text of 3 bytes leaves six zeros. The entry "なし" is stored as that text.
  std::memset(m_szSymbol, 0, sizeof m_szSymbol);
  std::memcpy(m_szSymbol, text.data(), text.size() < 8 ? text.size() : 8);
  EndDialog(IDOK);
}
