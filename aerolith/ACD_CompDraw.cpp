// The size bar of a component being edited or registered (see ACD_CompDraw.h).
#include "ACD_CompDraw.h"

#include <cmath>

#include "geomkit.h"

namespace {

using K = ADL_CtlKind;
// Shows a component's extents and level as whole numbers while keeping the exact doubles beside
// them. SetValues stores both forms, and GetValues rounds the exact value again and compares it
// with the shown number to tell whether it was changed. Both must therefore use the same rounding
// helpers.
const ADL_CtlDef kControls[] = {
    {IDC_SBS_BASE_LABEL, K::Static, "切替", 4, 6, 20, 10, true, nullptr, false},
    {IDC_SBS_BASE, K::ComboList, nullptr, 26, 4, 44, 60, true, nullptr, false},
    {IDC_SBS_L, K::Edit, "", 76, 4, 24, 12, false, nullptr, false},
    {IDC_SBS_W, K::Edit, "", 104, 4, 24, 12, false, nullptr, false},
    {IDC_SBS_H, K::Edit, "", 132, 4, 24, 12, false, nullptr, false},
    {IDC_SBS_FL, K::Edit, "", 160, 4, 30, 12, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_COMPDRAW_TEMPLATE, nullptr, 196, 20, "ＭＳ Ｐゴシック", 10, kControls,
                                   int(sizeof(kControls) / sizeof(kControls[0]))};

int32_t whole(double v) { return int32_t(v + 0.5); }
int32_t wholeLevel(double v) { return int32_t(lfigCmpr0D(v) >= 0 ? v + 0.5 : v - 0.5); }

}  // namespace

ACD_CCompDraw::ACD_CCompDraw() : ACD_CSubsetSizePanel(&kTemplate) {}

BOOL ACD_CCompDraw::OnInitDialog() {
  // The component bar keeps its FL in design mode too: only FL mode 2 hides it.
  ADL_CDialog::OnInitDialog();
  LimitCtlText(IDC_SBS_L, 5);
  LimitCtlText(IDC_SBS_W, 5);
  LimitCtlText(IDC_SBS_H, 5);
  LimitCtlText(IDC_SBS_FL, 6);
  ComboReset(IDC_SBS_BASE);
  for (const char* item : {"基準点", "接続口", "外周点"}) ComboAdd(IDC_SBS_BASE, item);
  ComboSetCurSel(IDC_SBS_BASE, 0);
  ShowValues();
  if (m_flMode == 2) ShowCtl(IDC_SBS_FL, false);
  return TRUE;
}

int ACD_CCompDraw::SetValues(double l, double w, double h, double fl) {
  m_extent[0] = l;
  m_extent[1] = w;
  m_extent[2] = h;
  m_partLevel = fl;
  m_L = whole(l);
  m_W = whole(w);
  m_H = whole(h);
  m_FL = wholeLevel(fl);
  ShowValues();
  return 1;
}

int ACD_CCompDraw::GetValues(double* l, double* w, double* h, double* fl) const {
  const int32_t shown[3] = {m_L, m_W, m_H};
  double* out[3] = {l, w, h};
  // With an exact 1200.4 shown as 1200, an untouched field returns 1200.4, while 1250 entered over
  // it returns 1250. Null outputs are skipped.
  for (int i = 0; i < 3; ++i)
    if (out[i]) *out[i] = shown[i] == whole(m_extent[i]) ? m_extent[i] : double(shown[i]);
  if (fl && m_flMode != 2) *fl = m_FL == wholeLevel(m_partLevel) ? m_partLevel : double(m_FL);
  return 1;
}

int ACD_CCompDraw::ApplyToComponent(B_FigNode* comp, ZCO_CCompDisp* display) {
  ApplyPartSize(comp, display, m_flMode != 2);
  return 1;
}
