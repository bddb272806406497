// The split change dialog (see ACD_ChgWariDlg.h).
#include "ACD_ChgWariDlg.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ventui.h"
#include "codekit.h"
#include "framekit.h"
#include "lschk.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {-1, K::Static, "①：", 10, 12, 14, 10, false, nullptr, false},
    {IDC_WARI_EDIT1, K::Edit, "", 26, 10, 40, 12, false, nullptr, false},
    {IDC_WARI_SPIN1, K::Spin, "", 66, 10, 10, 12, false, nullptr, false},
    {-1, K::Static, "②：", 10, 30, 14, 10, false, nullptr, false},
    {IDC_WARI_EDIT2, K::Edit, "", 26, 28, 40, 12, false, nullptr, false},
    {IDC_WARI_SPIN2, K::Spin, "", 66, 28, 10, 12, false, nullptr, false},
    {IDC_WARI_LABEL3, K::Static, "③：", 10, 48, 14, 10, false, nullptr, false},
    {IDC_WARI_EDIT3, K::Edit, "", 26, 46, 40, 12, false, nullptr, false},
    {IDC_WARI_SPIN3, K::Spin, "", 66, 46, 10, 12, false, nullptr, false},
    {IDC_WARI_NOTE, K::Static, "Static", 10, 66, 115, 10, false, nullptr, false},
    {IDOK, K::Button, "OK", 80, 8, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 80, 25, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 80, 42, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_WARI_TEMPLATE, "割込変更", 135, 113, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

constexpr int kEdits[3] = {IDC_WARI_EDIT1, IDC_WARI_EDIT2, IDC_WARI_EDIT3};

std::string whole(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

}  // namespace

ACD_CChgWariDlg::ACD_CChgWariDlg(HWND parent, const tagZFG_WariInfo& split, const ZGB_CShoki* shoki)
    : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent), m_split(split), m_shoki(shoki) {}

// The fields to the widths (a text that is no whole number counts as 0) or the widths to them.
void ACD_CChgWariDlg::Exchange(bool fromFields) {
  for (int k = 0; k < 3; ++k) {
    if (fromFields) {
      const std::string t = CtlText(kEdits[k]);
      m_nWidth[k] = !t.empty() && lschkDigit(t.c_str()) == 1 ? std::atoi(t.c_str()) : 0;
    } else {
      SetCtlText(kEdits[k], std::to_string(m_nWidth[k]));
    }
  }
}

BOOL ACD_CChgWariDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  const int t = m_split.total, a = m_split.a, b = m_split.b;
  if (m_split.outlets == 3) {
    m_nWidth[0] = t - a - b;
    m_nWidth[1] = a;
    m_nWidth[2] = b;
    EnableCtl(IDC_WARI_EDIT3, false);
    ShowCtl(IDC_WARI_SPIN3, false);
    EnableCtl(IDC_WARI_SPIN3, false);
  } else {
    m_nWidth[0] = m_split.letter == 'W' ? a : t - a;
    m_nWidth[1] = m_split.letter == 'W' ? t - a : a;
    EnableCtl(IDC_WARI_EDIT2, false);
    ShowCtl(IDC_WARI_SPIN2, false);
    EnableCtl(IDC_WARI_SPIN2, false);
    ShowCtl(IDC_WARI_EDIT3, false);
    EnableCtl(IDC_WARI_EDIT3, false);
    ShowCtl(IDC_WARI_SPIN3, false);
    EnableCtl(IDC_WARI_SPIN3, false);
    ShowCtl(IDC_WARI_LABEL3, false);
  }
  SetCtlText(IDC_WARI_NOTE, "");
  Exchange(false);
  return TRUE;
}

// The last width follows the others (0 when they leave nothing for it).
void ACD_CChgWariDlg::Recalc() {
  Exchange(true);
  const int t = m_split.total;
  int& last = m_nWidth[m_split.outlets == 3 ? 2 : 1];
  last = m_split.outlets == 3 ? t - m_nWidth[0] - m_nWidth[1] : t - m_nWidth[0];
  if (last <= 0) last = 0;
  Exchange(false);
}

// The size step of the settings: the one below the threshold while the duct width of the
// settings is under it, else the one from it on.
int ACD_CChgWariDlg::Step() const {
  if (!m_shoki) return 50;
  const ZGB_CMarume& m = m_shoki->marume;
  const int s = m.rectThreshold > AGB_sCSys.block.wh[0][0] ? m.rectStepBelow : m.rectStepFrom;
  return s > 0 ? s : 50;
}

// A spin arrow: the down arrow (negative delta) adds a step, kept only while the width stays
// within the inlet's; the up arrow takes one off, kept only while it stays at 0 or more.
void ACD_CChgWariDlg::StepValue(int editId, int delta) {
  const std::string text = CtlText(editId);
  double v = text.empty() ? 0 : std::strtod(text.c_str(), nullptr);
  const int s = Step();
  if (delta < 0) {
    v += s;
    if (v > m_split.total) v -= s;
  } else if (delta > 0) {
    v -= s;
    if (v < 0) v += s;
  }
  SetCtlText(editId, whole(v));
}

bool ACD_CChgWariDlg::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == ADL_UDN_DELTAPOS) {
    if (id == IDC_WARI_SPIN1) return OnSpin1(static_cast<int>(arg)), true;
    if (id == IDC_WARI_SPIN2) return OnSpin2(static_cast<int>(arg)), true;
    if (id == IDC_WARI_SPIN3) return OnSpin3(static_cast<int>(arg)), true;
  }
  if ((id == IDC_WARI_EDIT1 || id == IDC_WARI_EDIT2) && code == EN_KILLFOCUS) {
    OnValueKillFocus();
    return true;
  }
  return false;
}

void ACD_CChgWariDlg::OnSpin1(int delta) {
  StepValue(IDC_WARI_EDIT1, delta);
  Recalc();
}

void ACD_CChgWariDlg::OnSpin2(int delta) {
  StepValue(IDC_WARI_EDIT2, delta);
  Recalc();
}

// The last outlet's own arrows step it alone (the others are not worked out again).
void ACD_CChgWariDlg::OnSpin3(int delta) { StepValue(IDC_WARI_EDIT3, delta); }

void ACD_CChgWariDlg::OnValueKillFocus() { Recalc(); }

void ACD_CChgWariDlg::OnOK() {
  Recalc();
  Exchange(true);
  const int t = m_split.total, n = m_split.outlets == 3 ? 3 : 2;
  int sum = 0;
  for (int k = 0; k < n; ++k) sum += m_nWidth[k];
  if (sum != t) {
    char text[64];
    std::snprintf(text, sizeof text, n == 3 ? "① ＋ ② ＋ ③ ＝ %d\n" : "① ＋ ② ＝ %d\n", t);
    const char* inserts[] = {text, nullptr};
    if (bmsgSet(ACD_WARI_MSG_SUM, 4, inserts, 0)) bmsgDispMsgBox(0);
    return;
  }
  for (int k = 0; k < n; ++k) {
    if (m_nWidth[k] != 0) continue;
    const std::string hi = std::to_string(t - 1);
    const char* inserts[] = {"1", hi.c_str(), nullptr};
    if (bmsgSet(ACD_WARI_MSG_RANGE, 4, inserts, 0)) bmsgDispMsgBox(0);
    SetFocusCtl(kEdits[k]);
    return;
  }
  if (n == 2) {
    const int w = m_split.letter == 'W' ? m_nWidth[0] : m_nWidth[1];
    if (w != m_split.a) {
      m_nNewA = static_cast<int16_t>(w);
      m_nNewB = 0;
      m_bChanged = true;
    }
  } else if (m_nWidth[1] != m_split.a || m_nWidth[2] != m_split.b) {
    m_nNewA = static_cast<int16_t>(m_nWidth[1]);
    m_nNewB = static_cast<int16_t>(m_nWidth[2]);
    m_bChanged = true;
  }
  EndDialog(IDOK);
}
