// The insulation dialog (see ACD_CHoonDlg.h).
#include "ACD_CHoonDlg.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "framekit.h"

namespace {

using K = ADL_CtlKind;
// The check box and the static of each heading share one rectangle, at 7, 6 and at 7, 70, so only
// one of each pair may be visible. OnInitDialog picks it by the mode.
const ADL_CtlDef kControls[] = {
    {IDC_HOON_THICK_MARK, K::Check, "厚さ設定", 7, 6, 60, 10, false, nullptr, false},
    {IDC_HOON_THICK_HEAD, K::Static, "　厚さ設定", 7, 6, 60, 10, false, nullptr, false},
    {IDC_HOON_USE, K::Check, "用途・配管材設定値を参照する(&D)", 14, 20, 140, 10, false, nullptr, false},
    {-1, K::Static, "厚さ(&A)：", 14, 36, 36, 10, false, nullptr, false},
    {IDC_HOON_THICK, K::Edit, "", 52, 34, 40, 12, false, nullptr, false},
    {-1, K::Static, "[mm]", 96, 36, 20, 10, false, nullptr, false},
    {-1, K::Static, "材質(&Z)：", 14, 52, 36, 10, false, nullptr, false},
    {IDC_HOON_MATERIAL, K::ComboList, "", 52, 50, 80, 60, true, nullptr, false},
    {IDC_HOON_PRINT_MARK, K::Check, "印刷対象図形(&P)：", 7, 70, 80, 10, false, nullptr, false},
    {IDC_HOON_PRINT_LABEL, K::Static, "印刷対象図形(&P)：", 7, 70, 80, 10, false, nullptr, false},
    {IDC_HOON_PRINT_ON, K::Radio, "する", 90, 70, 30, 10, false, nullptr, false},
    {IDC_HOON_PRINT_OFF, K::Radio, "しない", 124, 70, 36, 10, false, nullptr, false},
    {IDOK, K::Button, "OK", 170, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 170, 23, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 170, 40, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_CHOON_TEMPLATE, "保温厚", 226, 88, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

}  // namespace

ACD_CHoonDlg::ACD_CHoonDlg(HWND parent, const char* caption)
    : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent), m_caption(caption ? caption : "") {}

// Shows the thickness in force, picked by m_bUseSettings from two separate members, so changing
// the source overwrites neither. Zero and -1 give an empty box: 25 shows as "25", -1 as nothing.
// The box takes typing only while the settings are not used.
void ACD_CHoonDlg::ShowThickness() {
  const int16_t v = m_bUseSettings ? m_nUseThick : m_nThick;
  char buf[16] = "";
  if (v > 0) std::snprintf(buf, sizeof buf, "%d", int(v));
  // Setting the text can raise EN_CHANGE, which OnCtlNotify would otherwise take for typing and
  // mark as a change of the thickness.
  m_filling = true;
  SetCtlText(IDC_HOON_THICK, buf);
  m_filling = false;
  EnableCtl(IDC_HOON_THICK, !m_bUseSettings);
}

BOOL ACD_CHoonDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  if (!m_caption.empty()) ::SetWindowTextA(m_hWnd, m_caption.c_str());
  SetCtlText(IDC_HOON_USE, "用途設定値を参照する(&D)");
  EnableCtl(IDC_HOON_MATERIAL, false);
  CheckCtl(IDC_HOON_USE, m_bUseSettings ? 1 : 0);
  const bool set = m_nMode == 1;
  ShowCtl(IDC_HOON_THICK_HEAD, set);
  ShowCtl(IDC_HOON_PRINT_LABEL, set);
  ShowCtl(IDC_HOON_THICK_MARK, !set);
  ShowCtl(IDC_HOON_PRINT_MARK, !set);
  // In the set mode both changes count from the start, so OnOK tests the thickness even if nothing
  // was touched. In the change mode they start at 0 and follow the user's actions.
  m_bThickChanged = m_bPrintChanged = set ? 1 : 0;
  // Clearing a mark goes back to these values, so they are taken here, before the user can edit.
  if (!set) {
    m_savedUse = m_bUseSettings;
    m_savedThick = m_nThick;
    m_savedUseThick = m_nUseThick;
    m_savedPrint = m_bPrint;
  }
  ShowThickness();
  CheckRadio(IDC_HOON_PRINT_ON, IDC_HOON_PRINT_OFF, m_bPrint ? IDC_HOON_PRINT_ON : IDC_HOON_PRINT_OFF);
  return TRUE;
}

bool ACD_CHoonDlg::OnCtlNotify(int id, int code, intptr_t) {
  if (id == IDC_HOON_USE && code == BN_CLICKED) {
    m_bUseSettings = IsCtlChecked(IDC_HOON_USE) ? 1 : 0;
    ShowThickness();
    CheckCtl(IDC_HOON_THICK_MARK, 1);
    m_bThickChanged = 1;
    return true;
  }
  if (id == IDC_HOON_THICK && code == EN_CHANGE) {
    if (m_filling) return false;
    m_bThickChanged = 1;
    CheckCtl(IDC_HOON_THICK_MARK, 1);
    return false;
  }
  if (id == IDC_HOON_THICK_MARK && code == BN_CLICKED) {
    // The mark can only be taken off: the thickness is put back as it was.
    if (m_bThickChanged && m_nMode == 0) {
      // The source goes back before ShowThickness runs, since that picks the number shown and
      // enables the box by it.
      m_bUseSettings = m_savedUse;
      m_nThick = m_savedThick;
      m_nUseThick = m_savedUseThick;
      CheckCtl(IDC_HOON_USE, m_bUseSettings ? 1 : 0);
      ShowThickness();
      m_bThickChanged = 0;
    }
    CheckCtl(IDC_HOON_THICK_MARK, 0);
    return true;
  }
  if ((id == IDC_HOON_PRINT_ON || id == IDC_HOON_PRINT_OFF) && code == BN_CLICKED) {
    m_bPrint = id == IDC_HOON_PRINT_ON ? 1 : 0;
    m_bPrintChanged = 1;
    CheckCtl(IDC_HOON_PRINT_MARK, 1);
    return false;
  }
  if (id == IDC_HOON_PRINT_MARK && code == BN_CLICKED) {
    if (m_bPrintChanged && m_nMode == 0) {
      m_bPrint = m_savedPrint;
      CheckRadio(IDC_HOON_PRINT_ON, IDC_HOON_PRINT_OFF, m_bPrint ? IDC_HOON_PRINT_ON : IDC_HOON_PRINT_OFF);
      m_bPrintChanged = 0;
    }
    // A click on the empty box would tick it, so it is cleared even when there is nothing to put
    // back.
    CheckCtl(IDC_HOON_PRINT_MARK, 0);
    return true;
  }
  return false;
}

// The typed text is read only if the thickness counts as changed and does not come from the
// settings; otherwise m_nThick keeps its value. A refused text leaves the dialog open with the
// focus in the box.
void ACD_CHoonDlg::OnOK() {
  if (m_bThickChanged == 1 && !IsCtlChecked(IDC_HOON_USE)) {
    const std::string text = CtlText(IDC_HOON_THICK);
    bool ok = !text.empty();
    for (char c : text) ok = ok && (std::isdigit(static_cast<unsigned char>(c)) || c == '-');
    const long v = ok ? std::strtol(text.c_str(), nullptr, 10) : 0;
    // The upper bound also keeps the cast to int16_t below in range.
    if (!ok || v < 1 || v > 9999) {
      if (bmsgSet(ACD_CHOON_MSG_THICK, 4, nullptr, 0)) bmsgDispMsgBox(0);
      SetFocusCtl(IDC_HOON_THICK);
      return;
    }
    m_nThick = static_cast<int16_t>(v);
  }
  m_bUseSettings = IsCtlChecked(IDC_HOON_USE) ? 1 : 0;
  EndDialog(IDOK);
}
