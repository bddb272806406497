// The pitch sizes dialog (see ACD_DPitch.h).
#include "ACD_DPitch.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "lschk.h"
#include "win32/win32.h"

namespace {

using K = ADL_CtlKind;
// One size a row: its edit and spin, W and H.
constexpr int kW[4] = {IDC_PITCH_W1, IDC_PITCH_W2, IDC_PITCH_W3, IDC_PITCH_W4};
constexpr int kH[4] = {IDC_PITCH_H1, IDC_PITCH_H2, IDC_PITCH_H3, IDC_PITCH_H4};
// The ids do not run evenly by row (1959, then 1963 to 1965, and the W edits go 1954, 1953, 1014,
// 1015), so a row's controls are looked up in these arrays and cannot be computed from the first
// row's id.
constexpr int kWSpin[4] = {IDC_PITCH_WSPIN1, IDC_PITCH_WSPIN2, IDC_PITCH_WSPIN3, IDC_PITCH_WSPIN4};
constexpr int kHSpin[4] = {IDC_PITCH_HSPIN1, IDC_PITCH_HSPIN2, IDC_PITCH_HSPIN3, IDC_PITCH_HSPIN4};
// A spin arrow steps a size by this much.
constexpr int kStep = 50;

const ADL_CtlDef kControls[] = {
    {IDC_PITCH_SAME, K::Check, "すべて同サイズ", 6, 4, 70, 10, false, nullptr, false},
    {IDC_PITCH_WLABEL, K::Static, "Ｗ", 40, 18, 20, 10, false, nullptr, false},
    {IDC_PITCH_HLABEL, K::Static, "Ｈ", 90, 18, 20, 10, false, nullptr, false},
    {-1, K::Static, "①", 6, 32, 12, 10, false, nullptr, false},
    {IDC_PITCH_W1, K::Edit, "", 30, 30, 36, 12, false, nullptr, false},
    {IDC_PITCH_WSPIN1, K::Spin, nullptr, 66, 30, 10, 12, false, nullptr, false},
    {IDC_PITCH_H1, K::Edit, "", 80, 30, 36, 12, false, nullptr, false},
    {IDC_PITCH_HSPIN1, K::Spin, nullptr, 116, 30, 10, 12, false, nullptr, false},
    {-1, K::Static, "②", 6, 46, 12, 10, false, nullptr, false},
    {IDC_PITCH_W2, K::Edit, "", 30, 44, 36, 12, false, nullptr, false},
    {IDC_PITCH_WSPIN2, K::Spin, nullptr, 66, 44, 10, 12, false, nullptr, false},
    {IDC_PITCH_H2, K::Edit, "", 80, 44, 36, 12, false, nullptr, false},
    {IDC_PITCH_HSPIN2, K::Spin, nullptr, 116, 44, 10, 12, false, nullptr, false},
    {-1, K::Static, "③", 6, 60, 12, 10, false, nullptr, false},
    {IDC_PITCH_W3, K::Edit, "", 30, 58, 36, 12, false, nullptr, false},
    {IDC_PITCH_WSPIN3, K::Spin, nullptr, 66, 58, 10, 12, false, nullptr, false},
    {IDC_PITCH_H3, K::Edit, "", 80, 58, 36, 12, false, nullptr, false},
    {IDC_PITCH_HSPIN3, K::Spin, nullptr, 116, 58, 10, 12, false, nullptr, false},
    {-1, K::Static, "④", 6, 74, 12, 10, false, nullptr, false},
    {IDC_PITCH_W4, K::Edit, "", 30, 72, 36, 12, false, nullptr, false},
    {IDC_PITCH_WSPIN4, K::Spin, nullptr, 66, 72, 10, 12, false, nullptr, false},
    {IDC_PITCH_H4, K::Edit, "", 80, 72, 36, 12, false, nullptr, false},
    {IDC_PITCH_HSPIN4, K::Spin, nullptr, 116, 72, 10, 12, false, nullptr, false},
    {IDOK, K::Button, "OK", 6, 90, 40, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 50, 90, 40, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 94, 90, 40, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_DPITCH_TEMPLATE, "ピッチサイズ", 140, 110, "ＭＳ Ｐゴシック", 9, kControls,
                                   int(sizeof(kControls) / sizeof(kControls[0]))};

std::string intText(long v) {
  char b[24];
  std::snprintf(b, sizeof b, "%ld", v);
  return b;
}

}  // namespace

ACD_DPitch::ACD_DPitch(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

INT_PTR ACD_DPitch::DoModal(int rectangular) {
  // Any nonzero argument becomes 1, because the other methods test m_rect == 1. It must be set
  // before the base call, since OnInitDialog lays out the dialog by it.
  m_rect = rectangular ? 1 : 0;
  return ADL_CDialog::DoModal();
}

// Compares the widths, and the heights too when rect is set. ② must equal ① exactly, while ③ and ④
// may also be 0 or less: 300x200, 300x200, 0x0, 300x200 counts as one size, but 0x0 in ② does not.
bool ACD_DPitch::AllSame(const int32_t s[8], bool rect) {
  auto follows = [&](int k, int row) { return s[2 * row + k] <= 0 || s[2 * row + k] == s[k]; };
  const int kinds = rect ? 2 : 1;
  for (int k = 0; k < kinds; ++k)
    if (s[2 + k] != s[k] || !follows(k, 2) || !follows(k, 3)) return false;
  return true;
}

BOOL ACD_DPitch::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  const bool rect = m_rect == 1;
  SetCtlText(IDC_PITCH_WLABEL, rect ? "Ｗ" : "Ｄ");
  ShowCtl(IDC_PITCH_HLABEL, rect);
  for (int r = 0; r < 4; ++r) {
    LimitCtlText(kW[r], 5);
    LimitCtlText(kH[r], 5);
    SetCtlText(kW[r], intText(m_size[2 * r]));
    SetCtlText(kH[r], rect ? intText(m_size[2 * r + 1]) : "");
    ShowCtl(kH[r], rect);
    ShowCtl(kHSpin[r], rect);
  }
  SetHelpId(rect ? 4176 : 4193);
  // The box starts from the sizes themselves, so a value the caller left in m_allSame is replaced.
  // TakeSame reads the box, so the box has to be set before it is called.
  m_allSame = AllSame(m_size, rect) ? 1 : 0;
  CheckCtl(IDC_PITCH_SAME, m_allSame);
  TakeSame();
  return TRUE;
}

// Copies the texts of ① as they are typed, without checking that they are numbers. Clearing the
// box only unlocks ② to ④; the copied texts stay in them. The loop starts at 1 because ① remains
// editable either way.
void ACD_DPitch::TakeSame() {
  const bool rect = m_rect == 1;
  m_allSame = IsCtlChecked(IDC_PITCH_SAME) ? 1 : 0;
  for (int r = 1; r < 4; ++r) {
    EnableCtl(kW[r], !m_allSame);
    EnableCtl(kWSpin[r], !m_allSame);
    if (rect) {
      EnableCtl(kH[r], !m_allSame);
      EnableCtl(kHSpin[r], !m_allSame);
    }
    if (!m_allSame) continue;
    SetCtlText(kW[r], CtlText(kW[0]));
    if (rect) SetCtlText(kH[r], CtlText(kH[0]));
  }
}

bool ACD_DPitch::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_PITCH_SAME && code == BN_CLICKED) {
    TakeSame();
    return true;
  }
  // While the box is checked, ② to ④ catch up when the focus leaves ①, not at each keystroke.
  if ((id == IDC_PITCH_W1 || id == IDC_PITCH_H1) && code == EN_KILLFOCUS) {
    TakeSame();
    return true;
  }
  if (code == ADL_UDN_DELTAPOS) {
    for (int r = 0; r < 4; ++r)
      for (const auto& [spin, edit] : {std::pair{kWSpin[r], kW[r]}, std::pair{kHSpin[r], kH[r]}}) {
        if (id != spin) continue;
        const std::string t = CtlText(edit);
        long v = lschkDigit(t.c_str()) ? std::strtol(t.c_str(), nullptr, 10) : 0;
        // arg is a signed number of steps: from 120, one step up gives 170, and three steps down
        // give -30, which is held at 0. The ceiling 32767 still fits the five characters the edits
        // accept.
        v += long(arg) * kStep;
        if (v < 0) v = 0;
        if (v > 32767) v = 32767;
        SetCtlText(edit, intText(v));
        // Setting the text from code moves no focus, so EN_KILLFOCUS does not carry a spun value
        // of ① to the other rows.
        if (r == 0) TakeSame();
        return true;
      }
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

void ACD_DPitch::OnOK() {
  // Enter can press OK while the focus is still in ①, without an EN_KILLFOCUS, so the rows are
  // brought into line once more before they are read.
  TakeSame();
  const bool rect = m_rect == 1;
  for (int r = 0; r < 4; ++r) {
    const std::string w = CtlText(kW[r]), h = CtlText(kH[r]);
    m_size[2 * r] = lschkDigit(w.c_str()) ? int32_t(std::strtol(w.c_str(), nullptr, 10)) : 0;
    // For a round duct the odd entries of m_size are not written and keep what the caller put
    // there.
    if (rect) m_size[2 * r + 1] = lschkDigit(h.c_str()) ? int32_t(std::strtol(h.c_str(), nullptr, 10)) : 0;
  }
  ADL_CDialog::OnOK();
}
