// The name, flow and L/R text-change dialogs (see ACD_BATC.h).
#include "ACD_BATC.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "figstore.h"
#include "framekit.h"
#include "lschk.h"
#include "member_msgs.h"
#include "zfg_sizechg.h"

namespace {

using K = ADL_CtlKind;
// Runs the dialogs that change an annotation's name, its flow value, or its L dimension or R
// value. Run takes the old value from the caller's data, shows the dialog and writes the new value
// beside the old one. It does this after a cancel as well, so the caller has to go by the returned
// result. The flow and L/R dialogs check the typed text in OnOK and stay open when it is refused.
const ADL_CtlDef kNameControls[] = {
    {IDC_BATC_NAME_LABEL, K::Static, "部材名称：", 14, 15, 39, 9, false, nullptr, false},
    {IDC_BATC_NAME_EDIT, K::Edit, nullptr, 60, 12, 80, 13, false, nullptr, false},
    {IDOK, K::Button, "OK", 25, 39, 30, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 62, 39, 30, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 99, 39, 30, 14, false, nullptr, false},
};
const ADL_DlgTemplate kNameTemplate = {ACD_BATC_NAME_TEMPLATE, "部材名称文字変更", 155, 60, "ＭＳ Ｐゴシック", 9,
                                       kNameControls, static_cast<int>(sizeof(kNameControls) / sizeof(kNameControls[0]))};

// The two captions share one place and the unit texts overlap, so OnInitDialog has to show one set
// and hide the others.
const ADL_CtlDef kRyouControls[] = {
    {IDC_BATC_RYOU_AIR, K::Static, "風量：", 21, 15, 20, 8, false, nullptr, false},
    {IDC_BATC_RYOU_EDIT, K::Edit, nullptr, 48, 12, 43, 14, false, nullptr, false},
    {IDOK, K::Button, "OK", 17, 36, 30, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 50, 36, 30, 14, false, nullptr, false},
    {IDC_BATC_RYOU_CMH, K::Static, "[CMH]", 93, 18, 25, 10, false, nullptr, false},
    {IDC_BATC_RYOU_FLOW, K::Static, "流量：", 21, 15, 20, 8, false, nullptr, false},
    {IDC_BATC_RYOU_LMIN, K::Static, "[L/min]", 93, 18, 25, 10, false, nullptr, false},
    {IDC_BATC_RYOU_M, K::Static, "[ｍ", 93, 18, 12, 10, false, nullptr, false},
    {IDC_BATC_RYOU_3, K::Static, "3", 100, 13, 8, 8, false, nullptr, false},
    {IDC_BATC_RYOU_H, K::Static, "／ｈ]", 104, 18, 20, 8, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 83, 36, 30, 14, false, nullptr, false},
};
// Has no title here because OnInitDialog sets it by kind.
const ADL_DlgTemplate kRyouTemplate = {ACD_BATC_RYOU_TEMPLATE, nullptr, 131, 57, "ＭＳ Ｐゴシック", 9, kRyouControls,
                                       static_cast<int>(sizeof(kRyouControls) / sizeof(kRyouControls[0]))};

const ADL_CtlDef kLsunControls[] = {
    {IDC_BATC_LSUN_LABEL, K::Static, "Ｌ寸法：", 14, 14, 26, 10, false, nullptr, false},
    {IDC_BATC_LSUN_EDIT, K::Edit, nullptr, 47, 11, 30, 13, false, nullptr, false},
    {IDC_BATC_LSUN_UNIT, K::Static, "[Ｌ]", 81, 16, 13, 8, false, nullptr, false},
    {IDOK, K::Button, "OK", 7, 39, 30, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 40, 39, 30, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 73, 39, 30, 14, false, nullptr, false},
    {IDC_BATC_LSUN_R, K::Static, "Ｒ値：", 17, 14, 26, 10, false, nullptr, false},
};
const ADL_DlgTemplate kLsunTemplate = {ACD_BATC_LSUN_TEMPLATE, "Ｌ寸法文字変更", 110, 60, "ＭＳ Ｐゴシック", 9,
                                       kLsunControls, static_cast<int>(sizeof(kLsunControls) / sizeof(kLsunControls[0]))};

// Text beyond 63 characters is cut off by snprintf.
std::string fmt(const char* f, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, f, v);
  return buf;
}

// The insert list ends with a null entry; without an insert no list is passed at all.
void message(uint32_t code, const char* insert) {
  const char* inserts[2] = {insert, nullptr};
  bmsgSet(code, 4, insert ? inserts : nullptr, 0);
  bmsgDispMsgBox(0);
}

// Switches the input method of the window on or off. Each context obtained with ImmGetContext must
// be released again.
void inputMethod(HWND wnd, BOOL open) {
  HIMC imc = ImmGetContext(wnd);
  ImmSetOpenStatus(imc, open);
  ImmReleaseContext(wnd, imc);
}

}  // namespace

// ---- name ------------------------------------------------------------------------------------

ACD_BATC_NAME::ACD_BATC_NAME(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kNameTemplate, parent) {}

INT_PTR ACD_BATC_NAME::Run(unsigned, HWND, CString pair[2]) {
  name = pair[0];
  const INT_PTR r = DoModal();
  pair[1] = name;
  return r;
}

// Runs in both directions, filling the edit field and reading it. The length check has to follow
// directly on the transfer of the field it belongs to; the limit is 100 for a part and 20 for a
// member.
void ACD_BATC_NAME::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_BATC_NAME_EDIT, name);
  DDV_MaxChars(pDX, name, partMode ? 100 : 20);
}

BOOL ACD_BATC_NAME::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  UpdateData(FALSE);
  // Opens the input method so that Japanese text can be typed straight away.
  inputMethod(m_hWnd, TRUE);
  if (partMode) {
    SetWindowText("部品名称文字変更");
    SetCtlText(IDC_BATC_NAME_LABEL, "部品名称：");
  }
  return TRUE;
}

// ---- flow --------------------------------------------------------------------------------------

ACD_BATC_RYOU::ACD_BATC_RYOU(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kRyouTemplate, parent) {}

INT_PTR ACD_BATC_RYOU::Run(unsigned, HWND, tagACD_BatcRyouParm* rec) {
  if (!rec) return IDCANCEL;
  kind = rec->kind;
  unit = rec->unit;
  // -1 stands for no value and is shown as 0.0; others get two decimals, so 350 appears as 350.00.
  valueText = rec->value == -1.0 ? fmt("%.1f", 0.0).c_str() : fmt("%.2f", rec->value).c_str();
  const INT_PTR r = DoModal();
  // valueText changes only when OnOK accepts an entry. After a cancel this is the starting text
  // read back, so -1 returns as 0 and 1.234 as 1.23.
  rec->newValue = std::atof(valueText);
  return r;
}

BOOL ACD_BATC_RYOU::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  SetCtlText(IDC_BATC_RYOU_EDIT, static_cast<const char*>(valueText));
  // Kinds 1 and 2 are air volumes, kinds 3 and 5 flows; each branch sets title, caption, unit and
  // help page.
  if (kind == 1 || kind == 2) {
    SetWindowText("風量文字変更");
    ShowCtl(IDC_BATC_RYOU_AIR, true);
    ShowCtl(IDC_BATC_RYOU_FLOW, false);
    ShowCtl(IDC_BATC_RYOU_LMIN, false);
    const bool cmh = unit == 1;
    ShowCtl(IDC_BATC_RYOU_CMH, cmh);
    // For any unit but 1, three separate texts together form the cubic metre unit, with the 3 set
    // higher.
    for (int id : {IDC_BATC_RYOU_M, IDC_BATC_RYOU_3, IDC_BATC_RYOU_H}) ShowCtl(id, !cmh);
    SetHelpId(4207);
  } else if (kind == 3 || kind == 5) {
    SetWindowText("流量文字変更");
    ShowCtl(IDC_BATC_RYOU_AIR, false);
    ShowCtl(IDC_BATC_RYOU_FLOW, true);
    ShowCtl(IDC_BATC_RYOU_LMIN, true);
    for (int id : {IDC_BATC_RYOU_CMH, IDC_BATC_RYOU_M, IDC_BATC_RYOU_3, IDC_BATC_RYOU_H}) ShowCtl(id, false);
    SetHelpId(4128);
  }
  return TRUE;
}

void ACD_BATC_RYOU::OnOK() {
  const std::string text = CtlText(IDC_BATC_RYOU_EDIT);
  // Returning before the base call keeps the dialog open for another try.
  if (!lschkFdigit(text.c_str())) return message(0x5004000C, nullptr);
  const double v = std::atof(text.c_str());
  // Both bounds are allowed, so 0 is a valid flow.
  if (v >= 0.0 && v <= 9999999.99) {
    valueText = text.c_str();
    ADL_CDialog::OnOK();
    return;
  }
  char range[128];
  std::snprintf(range, sizeof range, "%.1f から %.2fの数値を入力してください。", 0.0, 9999999.99);
  message(0x500400AF, range);
  // Selects the whole entry so that the next typing replaces it.
  SetEditSel(IDC_BATC_RYOU_EDIT, 0, -1);
  SetFocusCtl(IDC_BATC_RYOU_EDIT);
}

// ---- L dimension and R value ---------------------------------------------------------------------

ACD_BATC_LSUN::ACD_BATC_LSUN(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kLsunTemplate, parent) {}

// After OK the member itself is asked about the value, and a nonzero answer turns the result into
// 2, the same as a cancel. newValue is filled in either case.
INT_PTR ACD_BATC_LSUN::Run(unsigned, HWND, tagACD_BatcLsunParm* rec) {
  if (!rec) return IDCANCEL;
  member = rec->member;
  mode = rec->mode;
  if (rec->value != -1.0) {
    // Going through text with no decimals rounds to the nearest whole number, where a plain cast
    // would cut: 1250.6 becomes 1251.
    value = static_cast<unsigned int>(std::atoi(fmt("%.0f", rec->value).c_str()));
    if (mode == 1) checkSize = rec->checkSize;
  } else {
    value = 0;
  }
  INT_PTR r = DoModal();
  if (r == 1) {
    ZFG_LRValueCheck check;
    check.value = value;
    if (bobjSend(member, ZFG_MSG_LR_CHECK, &check) != 0) r = 2;
  }
  rec->newValue = value;
  return r;
}

void ACD_BATC_LSUN::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_BATC_LSUN_EDIT, value);
  DDV_MinMaxUInt(pDX, value, 1, 1000000);
}

BOOL ACD_BATC_LSUN::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  SetCtlText(IDC_BATC_LSUN_EDIT, std::to_string(value));
  // The L and R captions overlap, so one of them is hidden. The title and unit in the template
  // belong to the L dimension, and only R mode has to replace or hide them.
  if (mode == 1) {
    SetWindowText("Ｒ値文字変更");
    ShowCtl(IDC_BATC_LSUN_LABEL, false);
    ShowCtl(IDC_BATC_LSUN_UNIT, false);
    SetHelpId(4271);
  } else {
    ShowCtl(IDC_BATC_LSUN_R, false);
    SetHelpId(4126);
  }
  return TRUE;
}

void ACD_BATC_LSUN::OnOK() {
  const std::string text = CtlText(IDC_BATC_LSUN_EDIT);
  if (!lschkDigit(text.c_str())) return message(0x5004000C, nullptr);
  // The size test applies to R values of round ducts only, and a checkSize of 0 skips it, which
  // also keeps the division below from a zero divisor.
  if (mode == 1 && checkSize != 0 && bobjSend(member, ZFG_MSG_IS_ROUND_DUCT, nullptr) == 1) {
    const int v = std::atoi(text.c_str());
    // The value must be more than half of checkSize. With 200, an entry of 100 gives 0.5 and is
    // refused, while 101 passes.
    if (static_cast<double>(v) / checkSize <= 0.5) {
      char least[16];
      // The smallest whole number that passes: 101 for a checkSize of 200, and 63 for 125, where
      // 63.5 is cut.
      std::snprintf(least, sizeof least, "%d", static_cast<int>(checkSize * 0.5 + 1));
      return message(0x5004007A, least);
    }
  }
  ADL_CDialog::OnOK();
}
