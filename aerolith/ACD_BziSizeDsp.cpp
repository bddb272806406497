// The size bar of the member placement (see ACD_BziSizeDsp.h).
#include "ACD_BziSizeDsp.h"

#include <cstdio>
#include <cstdlib>

#include "ACD_DPitch.h"
#include "ACD_SZSL.h"
#include "framekit.h"
#include "ventui.h"
#include "lschk.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {IDC_BSB_NAME, K::Static, "", 4, 6, 80, 10, false, nullptr, false},
    {-1, K::Static, "W", 88, 6, 8, 10, false, nullptr, false},
    {IDC_BSB_W, K::Edit, "", 98, 4, 28, 12, false, nullptr, false},
    {-1, K::Static, "H", 130, 6, 8, 10, false, nullptr, false},
    {IDC_BSB_H, K::Edit, "", 140, 4, 28, 12, false, nullptr, false},
    {-1, K::Static, "高さ", 172, 6, 16, 10, false, nullptr, false},
    {IDC_BSB_HEIGHT, K::Edit, "", 190, 4, 34, 12, false, nullptr, false},
    {IDC_BSB_SPIN, K::Spin, "", 224, 4, 8, 12, false, nullptr, false},
    {IDC_BSB_SIZE_LIST, K::Button, "ｻｲｽﾞ一覧", 236, 4, 40, 12, false, nullptr, false},
    {IDC_BSB_ATKB, K::Button, "KB", 280, 4, 16, 12, false, nullptr, false},
    {IDC_BSB_POPIN, K::Check, "ﾎﾟｯﾌﾟｲﾝ", 300, 5, 40, 10, false, nullptr, false},
    {IDC_BSB_FLEX_LABEL, K::Static, "長さ:", 344, 6, 20, 10, false, nullptr, false},
    {IDC_BSB_FLEX_LEN, K::Edit, "", 364, 4, 30, 12, false, nullptr, false},
    {IDC_BSB_FLEX_SPIN, K::Spin, "Length", 394, 4, 8, 12, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_BZISIZEDSP_TEMPLATE, nullptr, 406, 20, "ＭＳ Ｐゴシック", 9, kControls,
                                   int(sizeof(kControls) / sizeof(kControls[0]))};

std::string intText(long v) {
  char b[24];
  std::snprintf(b, sizeof b, "%ld", v);
  return b;
}

}  // namespace

ACD_BziSizeDsp::ACD_BziSizeDsp() : ADL_CDialog("aerolith.DLL", 1, &kTemplate, nullptr) {}

BOOL ACD_BziSizeDsp::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  LimitCtlText(IDC_BSB_W, 5);
  LimitCtlText(IDC_BSB_H, 5);
  LimitCtlText(IDC_BSB_HEIGHT, 7);
  m_flexLen.Init(this, IDC_BSB_FLEX_LEN, IDC_BSB_FLEX_SPIN, IDC_BSB_FLEX_LABEL);
  // Design mode places by what the picks meet.
  if (AGB_sCSys.GetSekkeiMode()) AGB_sCSys.atkbMode = 1;
  ShowValues();
  return TRUE;
}

void ACD_BziSizeDsp::ShowValues() {
  SetCtlText(IDC_BSB_NAME, static_cast<const char*>(m_name));
  SetCtlText(IDC_BSB_W, m_sized ? intText(m_W) : "");
  SetCtlText(IDC_BSB_H, m_sized && m_twoSizes ? intText(m_H) : "");
  EnableCtl(IDC_BSB_W, m_sized);
  EnableCtl(IDC_BSB_H, m_sized && m_twoSizes);
  EnableCtl(IDC_BSB_SIZE_LIST, m_sized);
  SetCtlText(IDC_BSB_HEIGHT, intText(m_height));
  SetCtlText(IDC_BSB_ATKB, AGB_sCSys.atkbMode == 1 ? "AT" : "KB");
  EnableCtl(IDC_BSB_ATKB, !AGB_sCSys.GetSekkeiMode());
  CheckCtl(IDC_BSB_POPIN, AGB_sCSys.popIn == 1 ? 1 : 0);
  // The length field is shown for long flexible ducts only.
  if (m_longFlex) m_flexLen.LoadSetting();
  m_flexLen.Show(m_longFlex ? SW_SHOW : SW_HIDE);
  m_flexLen.Enable(m_longFlex ? 1 : 0);
}

int ACD_BziSizeDsp::ReadValues() {
  struct Check {
    int id;
    bool on;
    long lo, hi;
    int32_t* out;
  };
  // In design mode a size of 0 stands for one not decided yet.
  const long least = AGB_sCSys.GetSekkeiMode() ? 0 : 1;
  const Check checks[] = {
      {IDC_BSB_W, m_sized, least, 32766, &m_W},
      {IDC_BSB_H, m_sized && m_twoSizes, least, 32766, &m_H},
      {IDC_BSB_HEIGHT, IsCtlEnabled(IDC_BSB_HEIGHT), -99999, 999999, &m_height},
  };
  long values[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const Check& c = checks[i];
    if (!c.on) continue;
    const std::string t = CtlText(c.id);
    const bool form = !t.empty() && lschkDigit(t.c_str()) != 0;
    values[i] = form ? std::strtol(t.c_str(), nullptr, 10) : 0;
    if (form && values[i] >= c.lo && values[i] <= c.hi) continue;
    const std::string lo = intText(c.lo), hi = intText(c.hi);
    const char* inserts[] = {lo.c_str(), hi.c_str(), nullptr};
    if (bmsgSet(0x404b2, 4, inserts, 0)) bmsgDispMsgBox(0);
    SetFocusCtl(c.id);
    SetEditSel(c.id, 0, -1);
    return 0;
  }
  if (least == 0 && m_sized && m_twoSizes && (values[0] == 0) != (values[1] == 0)) {
    // Width and height are decided together: the sizes go back to those last taken.
    if (bmsgSet(0x500400d3, 4, nullptr, 0)) bmsgDispMsgBox(0);
    SetCtlText(IDC_BSB_W, intText(m_W));
    SetCtlText(IDC_BSB_H, intText(m_H));
    SetFocusCtl(values[0] == 0 ? IDC_BSB_W : IDC_BSB_H);
    return 0;
  }
  for (int i = 0; i < 3; ++i)
    if (checks[i].on) *checks[i].out = int32_t(values[i]);
  // The long flexible-duct length, clamped to its range, into the settings.
  if (m_longFlex) m_flexLen.ReadEdit();
  return 1;
}

void ACD_BziSizeDsp::OnPitchSizes() {
  // The four size pairs of the member settings (the bar's values as the first), by the part's
  // shape: width and height of a rectangular duct, the diameter of a round one.
  AGB_CSettingsBlock& b = AGB_sCSys.block;
  ACD_DPitch dlg(GetSafeHwnd());
  dlg.m_allSame = m_allSame;
  for (int k = 0; k < 4; ++k) {
    dlg.m_size[2 * k] = m_twoSizes ? b.wh[k][0] : b.diameter[k];
    dlg.m_size[2 * k + 1] = m_twoSizes ? b.wh[k][1] : 0;
  }
  // The sizes typed on the bar, where they are whole numbers in range.
  auto typed = [&](int ctl, int32_t* out) {
    const std::string t = CtlText(ctl);
    const long v = lschkDigit(t.c_str()) ? std::strtol(t.c_str(), nullptr, 10) : 0;
    if (v >= 1 && v <= 32766) *out = int32_t(v);
  };
  typed(IDC_BSB_W, &dlg.m_size[0]);
  if (m_twoSizes) typed(IDC_BSB_H, &dlg.m_size[1]);
  if (dlg.DoModal(m_twoSizes ? 1 : 0) != IDOK) return;
  m_allSame = dlg.m_allSame;
  for (int k = 0; k < 4; ++k) {
    if (m_twoSizes) {
      b.wh[k][0] = int16_t(dlg.m_size[2 * k]);
      b.wh[k][1] = int16_t(dlg.m_size[2 * k + 1]);
    } else {
      b.diameter[k] = int16_t(dlg.m_size[2 * k]);
    }
  }
  m_W = dlg.m_size[0];
  m_H = m_twoSizes ? dlg.m_size[1] : 0;
  ShowValues();
}

bool ACD_BziSizeDsp::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == BN_CLICKED && id == IDC_BSB_SIZE_LIST) {
    ACD_SZSL list(this, m_code);
    if (list.acdSzslLoad(m_code) == 1) {
      if (list.DoModal() == IDOK) {
        // The chosen size is the application's current size now.
        const AGB_CSettingsBlock& b = AGB_sCSys.block;
        m_W = m_twoSizes ? b.wh[0][0] : (m_pipe ? b.pipe[0] : b.diameter[0]);
        m_H = m_twoSizes ? b.wh[0][1] : 0;
        ShowValues();
      }
      return true;
    }
    if (m_sized && !m_pipe) OnPitchSizes();
    return true;
  }
  if (code == BN_CLICKED && id == IDC_BSB_ATKB) {
    AGB_sCSys.atkbMode = AGB_sCSys.atkbMode == 1 ? 0 : 1;
    SetCtlText(IDC_BSB_ATKB, AGB_sCSys.atkbMode == 1 ? "AT" : "KB");
    return true;
  }
  if (code == BN_CLICKED && id == IDC_BSB_POPIN) {
    AGB_sCSys.popIn = IsCtlChecked(IDC_BSB_POPIN) ? 1 : 0;
    return true;
  }
  if (code == EN_KILLFOCUS && id == IDC_BSB_FLEX_LEN) {
    m_flexLen.ReadEdit();
    return true;
  }
  if (code == ADL_UDN_DELTAPOS && id == IDC_BSB_FLEX_SPIN) {
    m_flexLen.OnSpin(static_cast<int>(arg));
    return true;
  }
  if (code == ADL_UDN_DELTAPOS && id == IDC_BSB_SPIN) {
    if (!IsCtlEnabled(IDC_BSB_HEIGHT)) return true;
    const std::string t = CtlText(IDC_BSB_HEIGHT);
    long v = lschkDigit(t.c_str()) ? std::strtol(t.c_str(), nullptr, 10) : m_height;
    v += static_cast<long>(arg);
    if (v < -99999) v = -99999;
    if (v > 999999) v = 999999;
    SetCtlText(IDC_BSB_HEIGHT, intText(v));
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}
