// The end panel of the rectangular-duct end move (see ACD_DdcAtDlg.h).
#include "ACD_DdcAtDlg.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ACC_Geom.h"
#include "codekit.h"
#include "figstore.h"
#include "geomkit.h"
#include "zbzi.h"

namespace {

using K = ADL_CtlKind;
// Keeps a height field in step with one end of a rectangular duct. ShowEnd and FixHeight scale the
// height of the end's centre for the drawing's sheet and add the offset of the chosen reference;
// GetHeight takes the offset off again and converts back to model units. While the panel itself
// writes the field, m_showing is set, so that OnFlEdited does not mistake the write for typing and
// tick FL.
const ADL_CtlDef kControls[] = {
    {-1, K::Group, "Ｒ値(&R)：", 2, 2, 70, 26, false, nullptr, false},
    {IDC_DDCAT_RADIUS_FIXED, K::Radio, "固定", 8, 13, 28, 10, false, nullptr, false},
    {IDC_DDCAT_RADIUS_FREE, K::Radio, "フリー", 38, 13, 30, 10, false, nullptr, false},
    {-1, K::Group, "FL(&T)：", 76, 2, 130, 26, false, nullptr, false},
    {IDC_DDCAT_FL, K::Check, "", 82, 13, 10, 10, false, nullptr, false},
    {IDC_DDCAT_HEIGHT, K::Edit, "", 94, 12, 44, 12, false, nullptr, false},
    {IDC_DDCAT_SPIN, K::Spin, "", 138, 12, 10, 12, false, nullptr, false},
    {IDC_DDCAT_REF, K::ComboList, "", 152, 12, 48, 60, false, "中心\n上端\n下端", false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 208, 10, 20, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_DDCAT_TEMPLATE, nullptr, 229, 30, "ＭＳ Ｐゴシック", 10, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

}  // namespace

ACD_CDdcAtDlg::ACD_CDdcAtDlg(HWND parent, B_FigNode* node, int16_t end)
    : ADL_CDialog("aerolith.DLL", 1, &kTemplate, parent), m_node(node), m_end(end) {}

BOOL ACD_CDdcAtDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // The spin is bound to its edit first, because ShowEnd writes the height through m_spin.
  m_spin.SubclassDlgItem(this, IDC_DDCAT_SPIN, IDC_DDCAT_HEIGHT);
  CheckRadio(IDC_DDCAT_RADIUS_FIXED, IDC_DDCAT_RADIUS_FREE, IDC_DDCAT_RADIUS_FIXED);
  ComboSetCurSel(IDC_DDCAT_REF, 0);
  ShowEnd(m_end);
  return TRUE;
}

double ACD_CDdcAtDlg::EndZ() const {
  tagRPT3 p{};
  Z_CBzi b(m_node, 1);
  return b.GetCtrPos(m_end, &p) == 1 ? p.z : 0;
}

double ACD_CDdcAtDlg::GetHalfHeight() const {
  Z_CBzi b(m_node, 1);
  tagRPT3 v{};
  // An end whose direction has a vertical part gives 0, so centre, top and bottom then mean the
  // same height.
  if (b.GetCtrVct(m_end, &v) != 1 || lfigCmpr0D(v.z) != 0) return 0;
  return b.GetDdctSizeH(m_end) / 2.0;
}

double ACD_CDdcAtDlg::GetRefOffset() const {
  const int i = ComboGetCurSel(IDC_DDCAT_REF);
  // For a level duct 300 high the top adds 150 and the bottom takes 150 off; the centre, or no
  // selection, adds nothing.
  return i == 1 ? GetHalfHeight() : i == 2 ? -GetHalfHeight() : 0.0;
}

void ACD_CDdcAtDlg::GetChoices(uint8_t* radius, int* index) {
  if (radius) *radius = IsCtlChecked(IDC_DDCAT_RADIUS_FREE) ? 1 : 0;
  if (index) *index = ComboGetCurSel(IDC_DDCAT_REF);
}

void ACD_CDdcAtDlg::SetChoices(uint8_t radius, int index) {
  CheckRadio(IDC_DDCAT_RADIUS_FIXED, IDC_DDCAT_RADIUS_FREE, radius == 1 ? IDC_DDCAT_RADIUS_FREE : IDC_DDCAT_RADIUS_FIXED);
  ComboSetCurSel(IDC_DDCAT_REF, index);
  // OnRefChanged reads m_refIndex as the reference being left, so it has to follow the combo here
  // too.
  m_refIndex = index;
  ShowEnd(m_end);
}

void ACD_CDdcAtDlg::ShowEnd(int16_t end) {
  m_end = end;
  // With the centre at 2700, a height of 300 and the top chosen, 2850 is shown, rounded to a whole
  // number.
  const double shown = std::round(EndZ() * accScaleByView2(1.0, bfigGetNodeSheet(m_node)) + GetRefOffset());
  m_showing = true;
  m_spin.SetHeight(shown, 0);
  m_showing = false;
  // Cleared after the write, so a height that is merely displayed is not applied to the end.
  CheckCtl(IDC_DDCAT_FL, 0);
}

void ACD_CDdcAtDlg::FixHeight(double z) {
  // The full value is kept because "%g" shows six significant digits; GetHeight uses this field
  // instead of the text once m_bFixed is set.
  m_fixedHeight = z * accScaleByView2(1.0, bfigGetNodeSheet(m_node)) + GetRefOffset();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", m_fixedHeight);
  m_showing = true;
  SetCtlText(IDC_DDCAT_HEIGHT, buf);
  m_showing = false;
  CheckCtl(IDC_DDCAT_FL, 1);
  m_bFixed = 1;
  for (int id : {IDC_DDCAT_FL, IDC_DDCAT_SPIN, IDC_DDCAT_HEIGHT, IDC_DDCAT_REF}) EnableCtl(id, false);
}

double ACD_CDdcAtDlg::GetHeight(int* noHeight) {
  if (!IsCtlChecked(IDC_DDCAT_FL)) {
    if (noHeight) *noHeight = 1;
    return 0;
  }
  if (noHeight) *noHeight = 0;
  const double shown = m_bFixed ? m_fixedHeight : std::atof(CtlText(IDC_DDCAT_HEIGHT).c_str());
  // The reverse of ShowEnd: 2850 shown for the top of a duct 300 high gives 2700 for the centre
  // before the conversion.
  return accScaleByView3(shown - GetRefOffset(), bfigGetNodeSheet(m_node));
}

bool ACD_CDdcAtDlg::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_DDCAT_HEIGHT && code == EN_CHANGE) {
    OnFlEdited();
    return false;
  }
  if (id == IDC_DDCAT_REF && code == CBN_SELCHANGE) {
    OnRefChanged();
    return false;
  }
  if (id == IDC_DDCAT_SPIN && code == ADL_UDN_DELTAPOS) {
    OnSpin(static_cast<int>(arg));
    return true;
  }
  return false;
}

void ACD_CDdcAtDlg::OnFlEdited() {
  if (!m_showing) CheckCtl(IDC_DDCAT_FL, 1);
}

void ACD_CDdcAtDlg::OnRefChanged() {
  const int now = ComboGetCurSel(IDC_DDCAT_REF);
  const double half = GetHalfHeight();
  if (half != 0) {
    // The shown height follows the reference, without moving the duct.
    const int fl = IsCtlChecked(IDC_DDCAT_FL);
    m_showing = true;
    // Takes the full height together with the old and the new reference, so m_refIndex may be
    // updated only after this call.
    m_spin.SetHBaseOffset(half * 2, m_refIndex, now);
    m_showing = false;
    // The tick is put back as it was, since a change of reference is not an edit of the height.
    CheckCtl(IDC_DDCAT_FL, fl);
  }
  m_refIndex = now;
}

void ACD_CDdcAtDlg::OnSpin(int delta) {
  // The level pitch of the member's drawing, when it steps levels by a pitch.
  int pitch = 0;
  if (ZGB_CShoki* shoki = Z_CBziComn(m_node).GetShoki())
    if (shoki->general.levelStepOn) pitch = shoki->general.levelStep;
  // A negative delta passes 1 and steps up; pitch stays 0 when the drawing has no settings or does
  // not step levels.
  m_spin.SpinData(delta < 0 ? 1 : 0, 0, 1, pitch);
}
