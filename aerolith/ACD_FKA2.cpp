// The added air volume and flow dialogs (see ACD_FKA2.h).
#include "ACD_FKA2.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "corekit.h"
#include "framekit.h"
#include "geomkit.h"
#include "lschk.h"

namespace {

using K = ADL_CtlKind;
// Row order. The ids are not consecutive, so row i must be looked up here and not computed from
// the first id.
const int kEdits[4] = {IDC_FKA_EDIT1, IDC_FKA_EDIT2, IDC_FKA_EDIT3, IDC_FKA_EDIT4};

// Gives two table entries, the label 2 units below the edit's top so that their text lines up. The
// labels' ids do run on from IDC_FKA_LABEL1, which OnInitDialog relies on.
#define FKA_ROW(n, label, y)                                                       \
  {IDC_FKA_LABEL1 + (n), K::Static, label, 7, y + 2, 36, 10, false, nullptr, false}, \
  {kEditIds[n], K::Edit, "", 44, y, 70, 12, false, nullptr, false}

constexpr int kEditIds[4] = {IDC_FKA_EDIT1, IDC_FKA_EDIT2, IDC_FKA_EDIT3, IDC_FKA_EDIT4};

// Both unit notations lie on the same spots: 1265 to 1268 as one text, 1269 to 1276 as pairs of a
// text with a gap and a raised "3" that fills it. OnInitDialog must hide one set, or they
// overprint.
const ADL_CtlDef kAirControls[] = {
    FKA_ROW(0, "風量１：", 7), FKA_ROW(1, "風量２：", 23), FKA_ROW(2, "風量３：", 39), FKA_ROW(3, "風量４：", 55),
    {1265, K::Static, "[CMH]", 118, 9, 30, 10, false, nullptr, false},
    {1266, K::Static, "[CMH]", 118, 25, 30, 10, false, nullptr, false},
    {1267, K::Static, "[CMH]", 118, 41, 30, 10, false, nullptr, false},
    {1268, K::Static, "[CMH]", 118, 57, 30, 10, false, nullptr, false},
    {1269, K::Static, "[m /h]", 118, 9, 30, 10, false, nullptr, false},
    {1270, K::Static, "3", 126, 7, 4, 8, false, nullptr, false},
    {1271, K::Static, "[m /h]", 118, 25, 30, 10, false, nullptr, false},
    {1272, K::Static, "3", 126, 23, 4, 8, false, nullptr, false},
    {1273, K::Static, "[m /h]", 118, 41, 30, 10, false, nullptr, false},
    {1274, K::Static, "3", 126, 39, 4, 8, false, nullptr, false},
    {1275, K::Static, "[m /h]", 118, 57, 30, 10, false, nullptr, false},
    {1276, K::Static, "3", 126, 55, 4, 8, false, nullptr, false},
    {IDOK, K::Button, "OK", 156, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 156, 23, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 156, 40, 50, 14, false, nullptr, false},
};
const ADL_CtlDef kFlowControls[] = {
    FKA_ROW(0, "流量１：", 7), FKA_ROW(1, "流量２：", 23), FKA_ROW(2, "流量３：", 39), FKA_ROW(3, "流量４：", 55),
    {1277, K::Static, "[L/min]", 118, 9, 30, 10, false, nullptr, false},
    {1278, K::Static, "[L/min]", 118, 25, 30, 10, false, nullptr, false},
    {1279, K::Static, "[L/min]", 118, 41, 30, 10, false, nullptr, false},
    {1280, K::Static, "[L/min]", 118, 57, 30, 10, false, nullptr, false},
    {IDOK, K::Button, "OK", 156, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 156, 23, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 156, 40, 50, 14, false, nullptr, false},
};
#undef FKA_ROW

const ADL_DlgTemplate kAirTemplate = {ACD_FKA2_TEMPLATE, "風量付加", 212, 74, "ＭＳ Ｐゴシック", 9, kAirControls,
                                      static_cast<int>(sizeof(kAirControls) / sizeof(kAirControls[0]))};
const ADL_DlgTemplate kFlowTemplate = {ACD_FKA3_TEMPLATE, "流量付加", 212, 74, "ＭＳ Ｐゴシック", 9, kFlowControls,
                                       static_cast<int>(sizeof(kFlowControls) / sizeof(kFlowControls[0]))};

// Upper limit of an entry, used for both the test and the text of the range message.
constexpr double kMax = 9999999.99;

void showMessage(const char* text) {
  const char* inserts[] = {text, nullptr};
  if (bmsgSet(ACD_FKA_MSG, 4, inserts, 0)) bmsgDispMsgBox(0);
}

}  // namespace

// The dialog keeps the caller's pointer, so the values must outlive it. They are written only by
// an OnOK that passes its checks.
ACD_CBFukaDlg::ACD_CBFukaDlg(const ADL_DlgTemplate* tmpl, HWND parent, tagACD_FukaValues* values, bool air, int units)
    : ADL_CDialog("aerolith.DLL", 0, tmpl, parent), m_values(values), m_air(air), m_units(units) {}

ACD_CBFukaFuuryo::ACD_CBFukaFuuryo(HWND parent, tagACD_FukaValues* values, int units)
    : ACD_CBFukaDlg(&kAirTemplate, parent, values, true, units) {}

const ADL_DlgTemplate* acdFukaTemplate(bool air) { return air ? &kAirTemplate : &kFlowTemplate; }

BOOL ACD_CBFukaDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  if (m_air) {
    for (int i = 0; i < 4; ++i) {
      // Row i has one id in the first set and two in the second: for i = 1 these are 1266, and
      // 1271 with 1272.
      ShowCtl(1265 + i, m_units == 1);
      ShowCtl(1269 + 2 * i, m_units != 1);
      ShowCtl(1270 + 2 * i, m_units != 1);
    }
  } else {
    for (int i = 0; i < 4; ++i) SetCtlText(1277 + i, m_units == 1 ? "[l/min]" : "[L/min]");
  }
  // Without values the count is 0, which leaves row 1 enabled but empty.
  const int n = m_values ? m_values->count : 0;
  for (int i = 0; i < 4; ++i) {
    // Row 2 of a two-port part shows the second value but follows the first.
    const bool shown = i == 0 || (i == 1 && n >= 2) || (i >= 2 && n > i);
    // With 3 ports rows 1 to 3 are enabled; with 2 only row 1 is, and OnOK fills in the second
    // value.
    const bool enabled = i == 0 || (i == 1 ? n >= 3 : n > i);
    char buf[48] = "";
    if (shown && m_values) std::snprintf(buf, sizeof buf, m_air ? "%.2f" : "%-.2f", m_values->value[i]);
    SetCtlText(kEdits[i], buf);
    EnableCtl(kEdits[i], enabled);
    EnableCtl(IDC_FKA_LABEL1 + i, enabled);
  }
  return TRUE;
}

bool ACD_CBFukaDlg::CheckEdit(int id, double* out) {
  const std::string text = CtlText(id);
  const double v = std::strtod(text.c_str(), nullptr);
  // strtod stops at the first character it cannot read and gives 0 for text without a number, so
  // its result counts only if lschkFdigit accepts the text too. The caller gets the number as
  // typed while the edit is rewritten to two decimals: 12.346 is returned once, and a later read
  // gives 12.35.
  if (lschkFdigit(text.c_str()) == 1 && v >= 0 && v <= kMax) {
    *out = v;
    char buf[48];
    std::snprintf(buf, sizeof buf, m_air ? "%.2f" : "%-.2f", v);
    SetCtlText(id, buf);
    return true;
  }
  char msg[96];
  std::snprintf(msg, sizeof msg, "%.1f から %.2fの数値を入力してください。", 0.0, kMax);
  // The message and the focus going back move the focus: those moves are not checked again.
  m_checking = true;
  showMessage(msg);
  SetFocusCtl(id);
  SetEditSel(id, 0, -1);
  m_checking = false;
  return false;
}

bool acdFukaCheckEdit(ACD_CBFukaDlg* dlg, int code, int id) {
  if (!dlg) return true;
  if (code == EN_KILLFOCUS) {
    if (!dlg->m_checking) dlg->m_leftEdit = id;
    return true;
  }
  // The check waits for another edit to gain the focus, so moving to a button such as Cancel
  // raises no message. On failure m_leftEdit keeps its id, and the edit is checked again next
  // time.
  if (code != EN_SETFOCUS || dlg->m_checking || dlg->m_leftEdit == 0) return true;
  const int left = dlg->m_leftEdit;
  double value = 0;
  if (!dlg->CheckEdit(left, &value)) return false;
  dlg->m_leftEdit = 0;
  return true;
}

bool ACD_CBFukaDlg::OnCtlNotify(int id, int code, intptr_t arg) {
  for (int e : kEdits)
    if (id == e && (code == EN_KILLFOCUS || code == EN_SETFOCUS)) {
      acdFukaCheckEdit(this, code, id);
      return true;
    }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

void ACD_CBFukaDlg::OnOK() {
  if (!m_values) return;
  // The edit being left is checked first, as when the focus moves to OK.
  if (m_leftEdit == 0) SetFocusCtl(IDOK);
  // Still 0 if no edit had the focus to lose.
  if (m_leftEdit != 0) {
    double value = 0;
    if (!CheckEdit(m_leftEdit, &value)) return;
    m_leftEdit = 0;
  }
  // Work on a copy: a failed check below returns with the caller's values unchanged.
  tagACD_FukaValues v = *m_values;
  const int n = v.count;
  double read[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    // Disabled rows are not read; their entries in read stay 0.
    if (!IsCtlEnabled(kEdits[i])) continue;
    if (!CheckEdit(kEdits[i], &read[i])) return;
  }
  v.value[0] = read[0];
  if (n == 2) v.value[1] = read[0];
  if (n >= 3) v.value[1] = read[1], v.value[2] = read[2];
  if (n == 4) v.value[3] = read[3];
  if ((!m_air || v.check) && (n == 3 || n == 4)) {
    double total = 0;
    for (int i = 0; i < n; ++i) total += v.value[i];
    bool adds = false;
    // A value equals the sum of the others when it equals the total less itself: for 300, 200 and
    // 100 the total is 600, and 600 - 300 = 300. All zeros pass too.
    for (int i = 0; i < n && !adds; ++i) adds = lfigCmpr1D(v.value[i], total - v.value[i]) == 0;
    if (!adds) {
      showMessage(m_air ? "風量合計が正しくありません。" : "流量合計が正しくありません。");
      return;
    }
  }
  for (double& x : v.value)
    if (x > 9999999) x = lcalcRoundDouble(x, 0);
  *m_values = v;
  EndDialog(IDOK);
}
