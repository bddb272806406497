// The size bar of the member placement (see ACD_BziSizeDsp.h).
#include "ACD_BziSizeDsp.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <strings.h>

#include "ACD_DPitch.h"
#include "ACD_SZSL.h"
#include "codekit.h"
#include "framekit.h"
#include "partindex.h"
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
    {-1, K::Static, "FL", 4, 20, 10, 10, false, nullptr, false},
    {IDC_BSB_FL_INDEX, K::Edit, "1", 16, 18, 16, 12, false, nullptr, true},
    {IDC_BSB_FL_INDEX_SPIN, K::Spin, "", 32, 18, 8, 12, false, nullptr, false},
    {-1, K::Static, "ｻｲｽﾞ", 44, 20, 20, 10, false, nullptr, false},
    {IDC_BSB_SIZE_INDEX, K::Edit, "1", 66, 18, 12, 12, false, nullptr, true},
    {IDC_BSB_SIZE_INDEX_SPIN, K::Spin, "", 78, 18, 8, 12, false, nullptr, false},
    {IDC_BSB_ALIGN, K::Button, "中心", 92, 18, 28, 12, false, nullptr, false},
    {IDC_BSB_ANGLE1_LABEL, K::Static, "角度1", 126, 20, 22, 10, false, nullptr, false},
    {IDC_BSB_ANGLE1, K::ComboEdit, "", 150, 18, 34, 60, false, "15.0\n30.0\n45.0\n60.0\n90.0", false},
    {IDC_BSB_ANGLE2_LABEL, K::Static, "角度2", 190, 20, 22, 10, false, nullptr, false},
    {IDC_BSB_ANGLE2, K::ComboEdit, "", 214, 18, 34, 60, false, "15.0\n30.0\n45.0\n60.0\n90.0", false},
    {IDC_BSB_YOTO, K::ComboList, "", 252, 18, 60, 80, false, nullptr, false},
    {IDC_BSB_POINT_MODE, K::Button, "指定点", 316, 18, 30, 12, false, nullptr, false},
    {IDC_BSB_R_MODE, K::Button, "Ｒ値固定", 350, 18, 36, 12, false, nullptr, false},
    {IDC_BSB_W_SPIN, K::Spin, "", 126, 4, 4, 12, false, nullptr, false},
    {IDC_BSB_H_SPIN, K::Spin, "", 168, 4, 4, 12, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_BZISIZEDSP_TEMPLATE, nullptr, 406, 32, "ＭＳ Ｐゴシック", 9, kControls,
                                   int(sizeof(kControls) / sizeof(kControls[0]))};

std::string intText(long v) {
  char b[24];
  std::snprintf(b, sizeof b, "%ld", v);
  return b;
}

std::string angleText(double a) {
  char b[24];
  std::snprintf(b, sizeof b, "%.1f", lcalcRoundDouble(a, 1));
  return b;
}

// The alignment's caption.
const char* alignCaption(int a) { return a == 1 ? "上端" : a == 2 ? "下端" : "中心"; }

// The codes placed at level 0 whatever the level table holds (bases, mounts and spaces): their
// level index cannot be chosen.
bool flFixedCode(const char* code) {
  for (const char* c : {"DSNTBASEO0", "DSNTMOUNT0", "DSNTMSPACE"})
    if (code && strcasecmp(code, c) == 0) return true;
  return false;
}

// The member kind of the settings as the bar reads it: negative or above 3 is a rectangular duct.
int memberKind() {
  const int k = int8_t(AGB_sCSys.block.kind);
  return k < 0 || k > 3 ? 2 : k;
}

}  // namespace

int acdBziTwistAngles(const char* code) {
  if (!code || std::strlen(code) < 6 || code[5] != 'X') return 0;
  auto is = [&](const char* c) { return std::strcmp(code, c) == 0; };
  if (is("DDCTDX2L00") || is("DDCTDX2L06")) return 2;
  if (is("DDCTDX2W00") || is("DDCTDX2W06")) return 3;
  return 1;
}

double acdBziTwistAngle(double typed) { return typed <= 10.0 || typed > 90.0 ? 90.0 : typed; }

ACD_BziSizeDsp::ACD_BziSizeDsp() : AIF_CForWardDialog("aerolith.DLL", 1, &kTemplate, nullptr) {}

void ACD_BziSizeDsp::SetShoki(ZGB_CShoki* shoki) {
  m_shoki = shoki;
  m_yoto.SetShoki(shoki);
  for (AIF_CDuctSizeSpinButton& spin : m_sizeSpin) spin.SetShoki(shoki);
}

void ACD_BziSizeDsp::EnableFLControls(int mode) {
  EnableCtl(IDC_BSB_HEIGHT, mode != 1);
  EnableCtl(IDC_BSB_SPIN, mode != 1);
}

void ACD_BziSizeDsp::SetFLText(int value) {
  m_height = value;
  SetCtlText(IDC_BSB_HEIGHT, intText(value));
}

void ACD_BziSizeDsp::SyncYoto() {
  const int k = memberKind();
  m_yoto.SetBziGrp(k <= 1 ? 12 : 11);
  m_yoto.SetSelYoto(AGB_sCSys.block.yoto[k], 255);
  StoreYoto();
}

void ACD_BziSizeDsp::StoreYoto() {
  const int16_t yoto = m_yoto.GetSelYoto();
  if (yoto < 0) return;
  const int k = memberKind();
  AGB_sCSys.block.yoto[k == 0 || k == 1 || k == 3 ? k : 2] = yoto;
}

void ACD_BziSizeDsp::ForWardSize(tagAIF_ForWardParm* parm) {
  if (!parm) return;
  const int k = memberKind();
  AGB_CSettingsBlock& b = AGB_sCSys.block;
  const int i = m_sizeIndex >= 0 && m_sizeIndex <= 3 ? m_sizeIndex : 0;
  if ((k == 0 || k == 1) && parm->kind == 3) {
    b.pipe[i] = parm->size1;
    m_W = parm->size1;
  } else if (k == 2 && parm->kind == 1) {
    b.wh[i][0] = parm->size1;
    b.wh[i][1] = parm->size2;
    m_W = parm->size1;
    m_H = parm->size2;
  } else if (k == 3 && parm->kind == 2) {
    b.diameter[i] = parm->size1;
    m_W = parm->size1;
  } else {
    AIF_ForWardSizeSuply(parm);
    return;
  }
  ShowValues();
}

double ACD_BziSizeDsp::FLStep() const {
  if (m_shoki && m_shoki->general.levelStepOn == 1 && m_shoki->general.levelStep > 0) return m_shoki->general.levelStep;
  return BGB_sCSys.levelStep;
}

BOOL ACD_BziSizeDsp::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  LimitCtlText(IDC_BSB_W, 5);
  LimitCtlText(IDC_BSB_H, 5);
  LimitCtlText(IDC_BSB_HEIGHT, 7);
  m_flexLen.Init(this, IDC_BSB_FLEX_LEN, IDC_BSB_FLEX_SPIN, IDC_BSB_FLEX_LABEL);
  // The usage combo and the spins, with the initial settings of the current drawing.
  if (!m_shoki) SetShoki(ZGB_sCSys.GetShoki(bgbZidToPtr(BGB_sCSys.curZid)));
  m_yoto.Attach(this, IDC_BSB_YOTO);
  m_flSpin.SubclassDlgItem(IDC_BSB_SPIN, this, IDC_BSB_HEIGHT);
  m_sizeSpin[0].SubclassDlgItem(IDC_BSB_W_SPIN, this, IDC_BSB_W);
  m_sizeSpin[1].SubclassDlgItem(IDC_BSB_H_SPIN, this, IDC_BSB_H);
  // Design mode places by what the picks meet, at the centre of its parts; its ducts' fittings
  // are laid by their directions with a free bend radius.
  if (AGB_sCSys.GetSekkeiMode()) {
    AGB_sCSys.atkbMode = 1;
    AGB_sCSys.placeAlign = 0;
    if (memberKind() == 2 || memberKind() == 3) {
      AGB_sCSys.rMode = 1;
      AGB_sCSys.pointMode = 0;
    }
  }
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
  ShowModes();
  CheckCtl(IDC_BSB_POPIN, AGB_sCSys.popIn == 1 ? 1 : 0);
  // The usage of the member kind, and the spins by the kind: a pipe size is not stepped.
  const int kind = memberKind();
  SyncYoto();
  EnableCtl(IDC_BSB_YOTO, !m_bFixedKind && !m_bParametric);
  m_sizeSpin[0].ShowSpin();
  m_sizeSpin[1].ShowSpin();
  if (kind <= 1) {
    m_sizeSpin[0].HideSpinOnly();
    m_sizeSpin[1].SetDuctType(-1);
  } else {
    m_sizeSpin[0].SetDuctType(kind == 3 ? 1 : 0);
    m_sizeSpin[1].SetDuctType(kind == 3 ? -1 : 0);
  }
  EnableCtl(IDC_BSB_W_SPIN, m_sized);
  EnableCtl(IDC_BSB_H_SPIN, m_sized && m_twoSizes);
  // With a parametric member the pop-in switch is off and locked.
  EnableCtl(IDC_BSB_POPIN, !m_bParametric);
  if (m_bParametric) CheckCtl(IDC_BSB_POPIN, 0);
  // The length field is shown for long flexible ducts only.
  if (m_longFlex) m_flexLen.LoadSetting();
  m_flexLen.Show(m_longFlex ? SW_SHOW : SW_HIDE);
  m_flexLen.Enable(m_longFlex ? 1 : 0);
  ShowPlacement();
}

void ACD_BziSizeDsp::ShowPlacement() {
  if (m_flIndex < 0 || m_flIndex > 19) m_flIndex = 0;
  if (m_sizeIndex < 0 || m_sizeIndex > 3) m_sizeIndex = 0;
  const bool design = AGB_sCSys.GetSekkeiMode() != 0;
  SetCtlText(IDC_BSB_FL_INDEX, intText(m_flIndex + 1));
  const bool fixedFL = m_bFixedFL || flFixedCode(static_cast<const char*>(m_code));
  EnableCtl(IDC_BSB_FL_INDEX, !fixedFL && !design);
  EnableCtl(IDC_BSB_FL_INDEX_SPIN, !fixedFL && !design);
  SetCtlText(IDC_BSB_SIZE_INDEX, intText(m_sizeIndex + 1));
  EnableCtl(IDC_BSB_SIZE_INDEX, m_sized);
  EnableCtl(IDC_BSB_SIZE_INDEX_SPIN, m_sized);
  // Only a rectangular part is aligned against its level; pipes and round ducts show their
  // bottom and leave the setting as it is for the next rectangular part.
  const bool rect = m_sized && m_twoSizes;
  SetCtlText(IDC_BSB_ALIGN, rect ? alignCaption(AGB_sCSys.placeAlign) : "下端");
  EnableCtl(IDC_BSB_ALIGN, rect && !design);
  // The angles of a twisted fitting, for rectangular parts; an angle out of its range is 90.
  const int twist = rect ? acdBziTwistAngles(static_cast<const char*>(m_code)) : 0;
  const int ids[2] = {IDC_BSB_ANGLE1, IDC_BSB_ANGLE2};
  const int labels[2] = {IDC_BSB_ANGLE1_LABEL, IDC_BSB_ANGLE2_LABEL};
  for (int k = 0; k < 2; ++k) {
    AGB_sCSys.twistAngle[k] = acdBziTwistAngle(AGB_sCSys.twistAngle[k]);
    ShowCtl(ids[k], rect);
    ShowCtl(labels[k], rect);
    EnableCtl(ids[k], (twist >> k) & 1);
    SetCtlText(ids[k], angleText(AGB_sCSys.twistAngle[k]));
  }
}

void ACD_BziSizeDsp::SetFLIndex(int index, bool showLevel) {
  m_flIndex = int16_t(index < 0 || index > 19 ? 0 : index);
  if (showLevel) {
    const double v = AGB_sCSys.block.fl[m_flIndex];
    m_height = int32_t(v >= 0 ? v + 0.5 : v - 0.5);
    SetCtlText(IDC_BSB_HEIGHT, intText(m_height));
  }
  SetCtlText(IDC_BSB_FL_INDEX, intText(m_flIndex + 1));
}

// An index the user chose on the bar: the level index stops following the points from then on.
void ACD_BziSizeDsp::ChooseIndex(bool level, int index) {
  if (level) {
    SetFLIndex(index);
    m_flChosen = true;
  } else {
    SetSizeIndex(index);
  }
}

void ACD_BziSizeDsp::SetSizeIndex(int index) {
  if (!IsCtlEnabled(IDC_BSB_SIZE_INDEX)) return;
  m_sizeIndex = int16_t(index < 0 || index > 3 ? 0 : index);
  TakeSlotSizes();
  ShowValues();
}

void ACD_BziSizeDsp::TakeSlotSizes() {
  const AGB_CSettingsBlock& b = AGB_sCSys.block;
  const int k = m_sizeIndex < 0 || m_sizeIndex > 3 ? 0 : m_sizeIndex;
  const int32_t w = m_twoSizes ? b.wh[k][0] : (m_pipe ? b.pipe[k] : b.diameter[k]);
  if (w > 0) m_W = w;
  if (m_twoSizes && b.wh[k][1] > 0) m_H = b.wh[k][1];
}

void ACD_BziSizeDsp::Refresh() {
  TakeSlotSizes();
  ShowValues();
  SetFLIndex(m_flIndex);
}

void ACD_BziSizeDsp::StoreFL() {
  if (m_flIndex >= 0 && m_flIndex <= 19) AGB_sCSys.block.fl[m_flIndex] = m_height;
}

void ACD_BziSizeDsp::StoreSize() {
  if (!m_sized || m_sizeIndex < 0 || m_sizeIndex > 3) return;
  AGB_CSettingsBlock& b = AGB_sCSys.block;
  if (m_twoSizes) {
    b.wh[m_sizeIndex][0] = int16_t(m_W);
    b.wh[m_sizeIndex][1] = int16_t(m_H);
  } else if (m_pipe) {
    b.pipe[m_sizeIndex] = int16_t(m_W);
  } else {
    b.diameter[m_sizeIndex] = int16_t(m_W);
  }
}

void ACD_BziSizeDsp::StoreAngles() {
  if (!IsCtlVisible(IDC_BSB_ANGLE1) || !IsCtlVisible(IDC_BSB_ANGLE2)) return;
  const int ids[2] = {IDC_BSB_ANGLE1, IDC_BSB_ANGLE2};
  for (int k = 0; k < 2; ++k) {
    const std::string t = CtlText(ids[k]);
    AGB_sCSys.twistAngle[k] = acdBziTwistAngle(t.empty() ? 0.0 : std::strtod(t.c_str(), nullptr));
  }
  ShowPlacement();
}

int ACD_BziSizeDsp::TypedIndex(int id, int bound) {
  const std::string t = CtlText(id);
  const long v = !t.empty() && lschkDigit(t.c_str()) ? std::strtol(t.c_str(), nullptr, 10) : 0;
  if (v >= 1 && v <= bound) return int(v - 1);
  SetEditSel(id, 0, -1);
  SetFocusCtl(id);
  return -1;
}

int ACD_BziSizeDsp::SteppedIndex(int id, int bound, int delta) const {
  const std::string t = CtlText(id);
  long v = !t.empty() && lschkDigit(t.c_str()) ? std::strtol(t.c_str(), nullptr, 10) : 1;
  // The up arrow gives a negative delta.
  v += delta < 0 ? 1 : -1;
  if (v <= 0) v = bound;
  if (v > bound) v = 1;
  return int(v - 1);
}

void ACD_BziSizeDsp::OnAngle(int id, bool chosen) {
  const int k = id == IDC_BSB_ANGLE1 ? 0 : 1;
  // A chosen item is read from the list: the edit part shows it only after the notification.
  const int sel = chosen ? ComboGetCurSel(id) : -1;
  const std::string t = sel >= 0 ? ComboItemText(id, sel) : CtlText(id);
  AGB_sCSys.twistAngle[k] = acdBziTwistAngle(t.empty() ? 0.0 : std::strtod(t.c_str(), nullptr));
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

void ACD_BziSizeDsp::ShowModes() {
  // The point and bend-radius modes are a duct fitting's: a pipe has neither; the R mode counts
  // with the "指定点" point mode only; design mode keeps both of its ducts as it set them.
  const int kind = memberKind();
  const bool duct = kind >= 2 && m_sized;
  const bool locked = AGB_sCSys.GetSekkeiMode() && (kind == 2 || kind == 3);
  SetCtlText(IDC_BSB_POINT_MODE, AGB_sCSys.pointMode ? "指定点" : "方向点");
  SetCtlText(IDC_BSB_R_MODE, AGB_sCSys.rMode ? "Ｒ値フリー" : "Ｒ値固定");
  EnableCtl(IDC_BSB_POINT_MODE, duct && !locked);
  EnableCtl(IDC_BSB_R_MODE, duct && !locked && AGB_sCSys.pointMode != 0);
}

void ACD_BziSizeDsp::OnSizeButton() {
  ACD_SZSL list(this, m_code);
  if (list.acdSzslLoad(m_code) == 1) {
    if (list.DoModal() == IDOK) {
      // The chosen size is the application's current size now.
      const AGB_CSettingsBlock& b = AGB_sCSys.block;
      m_W = m_twoSizes ? b.wh[0][0] : (m_pipe ? b.pipe[0] : b.diameter[0]);
      m_H = m_twoSizes ? b.wh[0][1] : 0;
      ShowValues();
    }
    return;
  }
  if (m_sized && !m_pipe) OnPitchSizes();
}

void ACD_BziSizeDsp::OnSizeSpin(int id, int delta) {
  const bool first = id == IDC_BSB_W_SPIN;
  if (!IsCtlEnabled(id) || !m_sized || m_sizeIndex < 0 || m_sizeIndex > 3) return;
  AIF_CDuctSizeSpinButton& spin = m_sizeSpin[first ? 0 : 1];
  const int16_t v = spin.Step(delta < 0 ? 1 : 0);
  // As the field left with the size: into the slot of the size index.
  AGB_CSettingsBlock& b = AGB_sCSys.block;
  if (first) {
    m_W = v;
    if (m_twoSizes) b.wh[m_sizeIndex][0] = v;
    else (m_pipe ? b.pipe : b.diameter)[m_sizeIndex] = v;
  } else if (m_twoSizes) {
    m_H = v;
    b.wh[m_sizeIndex][1] = v;
  }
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
    OnSizeButton();
    return true;
  }
  if (code == CBN_SELCHANGE && id == IDC_BSB_YOTO) {
    StoreYoto();
    return true;
  }
  if (code == ADL_UDN_DELTAPOS && (id == IDC_BSB_W_SPIN || id == IDC_BSB_H_SPIN)) {
    OnSizeSpin(id, static_cast<int>(arg));
    return true;
  }
  if (code == BN_CLICKED && id == IDC_BSB_ATKB) {
    AGB_sCSys.atkbMode = AGB_sCSys.atkbMode == 1 ? 0 : 1;
    SetCtlText(IDC_BSB_ATKB, AGB_sCSys.atkbMode == 1 ? "AT" : "KB");
    return true;
  }
  if (code == BN_CLICKED && (id == IDC_BSB_POINT_MODE || id == IDC_BSB_R_MODE)) {
    uint8_t& mode = id == IDC_BSB_POINT_MODE ? AGB_sCSys.pointMode : AGB_sCSys.rMode;
    mode = mode ? 0 : 1;
    ShowModes();
    return true;
  }
  if (code == BN_CLICKED && id == IDC_BSB_POPIN) {
    AGB_sCSys.popIn = IsCtlChecked(IDC_BSB_POPIN) ? 1 : 0;
    return true;
  }
  if (code == BN_CLICKED && id == IDC_BSB_ALIGN) {
    uint8_t& a = AGB_sCSys.placeAlign;
    a = a == 1 ? 2 : a == 2 ? 0 : 1;
    ShowPlacement();
    return true;
  }
  if (code == EN_KILLFOCUS && (id == IDC_BSB_FL_INDEX || id == IDC_BSB_SIZE_INDEX)) {
    const bool fl = id == IDC_BSB_FL_INDEX;
    const int k = TypedIndex(id, fl ? 20 : 4);
    if (k >= 0) ChooseIndex(fl, k);
    return true;
  }
  if (code == EN_KILLFOCUS && (id == IDC_BSB_W || id == IDC_BSB_H)) {
    // A size left in range belongs to the slot of the size index at once; one out of range (and
    // an undecided 0 of design mode, which goes with its partner) is judged when the bar is read.
    const std::string t = CtlText(id);
    const long v = !t.empty() && lschkDigit(t.c_str()) ? std::strtol(t.c_str(), nullptr, 10) : -1;
    if (v >= 1 && v <= 32766 && m_sized && m_sizeIndex >= 0 && m_sizeIndex <= 3) {
      AGB_CSettingsBlock& b = AGB_sCSys.block;
      if (id == IDC_BSB_H) {
        if (m_twoSizes) b.wh[m_sizeIndex][1] = int16_t(v);
      } else if (m_twoSizes) {
        b.wh[m_sizeIndex][0] = int16_t(v);
      } else {
        (m_pipe ? b.pipe : b.diameter)[m_sizeIndex] = int16_t(v);
      }
    }
    return true;
  }
  if (code == ADL_UDN_DELTAPOS && (id == IDC_BSB_FL_INDEX_SPIN || id == IDC_BSB_SIZE_INDEX_SPIN)) {
    const bool fl = id == IDC_BSB_FL_INDEX_SPIN;
    if (!IsCtlEnabled(fl ? IDC_BSB_FL_INDEX : IDC_BSB_SIZE_INDEX)) return true;
    ChooseIndex(fl, SteppedIndex(fl ? IDC_BSB_FL_INDEX : IDC_BSB_SIZE_INDEX, fl ? 20 : 4, static_cast<int>(arg)));
    return true;
  }
  if ((code == CBN_SELCHANGE || code == ADL_CBN_KILLFOCUS) && (id == IDC_BSB_ANGLE1 || id == IDC_BSB_ANGLE2)) {
    OnAngle(id, code == CBN_SELCHANGE);
    if (code == ADL_CBN_KILLFOCUS) ShowPlacement();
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
    // The up arrow (a negative delta) raises the level by the level step.
    if (!IsCtlEnabled(IDC_BSB_HEIGHT)) return true;
    if (m_flSpin.Step(FLStep(), arg < 0 ? 1 : 0)) m_height = int32_t(m_flSpin.GetHeight());
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}
