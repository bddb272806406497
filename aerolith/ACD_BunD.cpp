// The branch panel of route step 506.
#include "ACD_BunD.h"
#include "bform.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ACC_Geom.h"
#include "ACD_Bun2.h"
#include "figstore.h"
#include "geomkit.h"
#include "ventui.h"
#include "framekit.h"
#include "codekit.h"
#include "partengine.h"
#include "partindex.h"
#include "zmfmaster.h"

namespace {

using K = ADL_CtlKind;
// The code reaches the picture buttons, the length edits and the rise ticks by adding 0 to 2 to
// the first id or by testing an id range, so each of these three sets must keep consecutive ids in
// order.
const ADL_CtlDef kBunkiControls[] = {
    {IDC_BUNKI_TAB, K::Tab, "Tab1", 2, 2, 180, 110, false, nullptr, false},
    {IDC_BUNKI_PIC1, K::Check, "1", 4, 4, 50, 50, false, nullptr, false},
    {IDC_BUNKI_PIC2, K::Check, "2", 58, 4, 50, 50, false, nullptr, false},
    {IDC_BUNKI_PIC3, K::Check, "3", 112, 4, 50, 50, false, nullptr, false},
    {3179, K::Static, "A(&A):", 4, 60, 24, 10, false, nullptr, false},
    {IDC_BUNKI_LEN_A, K::Edit, nullptr, 30, 58, 30, 12, false, nullptr, true},
    {IDC_BUNKI_SPIN_A, K::Spin, nullptr, 60, 58, 8, 12, false, nullptr, false},
    {3180, K::Static, "B(&B):", 64, 60, 24, 10, false, nullptr, false},
    {IDC_BUNKI_LEN_B, K::Edit, nullptr, 90, 58, 30, 12, false, nullptr, true},
    {IDC_BUNKI_SPIN_B, K::Spin, nullptr, 120, 58, 8, 12, false, nullptr, false},
    {IDC_BUNKI_LABEL_C, K::Static, "C(&C):", 124, 60, 24, 10, false, nullptr, false},
    {IDC_BUNKI_LEN_C, K::Edit, nullptr, 150, 58, 28, 12, false, nullptr, true},
    {IDC_BUNKI_SPIN_C, K::Spin, nullptr, 178, 58, 8, 12, false, nullptr, false},
    {-1, K::Group, "UP/DOWN(&U)", 4, 74, 176, 36, false, nullptr, false},
    {IDC_BUNKI_RISE1, K::Check, "１に作図する(&1)", 8, 84, 56, 10, false, nullptr, false},
    {IDC_BUNKI_RISE2, K::Check, "２に作図する(&2)", 66, 84, 56, 10, false, nullptr, false},
    {IDC_BUNKI_RISE3, K::Check, "３に作図する(&3)", 124, 84, 56, 10, false, nullptr, false},
    {IDC_BUNKI_UP, K::Radio, "UP", 8, 96, 30, 10, false, nullptr, false},
    {IDC_BUNKI_DOWN, K::Radio, "DOWN", 40, 96, 36, 10, false, nullptr, false},
    {IDC_BUNKI_INCLINE, K::Check, "区間Ｂを傾けて作図する(&S)", 80, 96, 98, 10, false, nullptr, false},
    {-1, K::Group, "ｻｲｽﾞ(&W)", 184, 2, 90, 76, false, nullptr, false},
    {3086, K::Static, "W:", 190, 14, 14, 10, false, nullptr, false},
    {IDC_BUNKI_W, K::Edit, nullptr, 206, 12, 40, 12, false, nullptr, true},
    {3087, K::Static, "H:", 190, 28, 14, 10, false, nullptr, false},
    {IDC_BUNKI_H, K::Edit, nullptr, 206, 26, 40, 12, false, nullptr, true},
    {3293, K::Static, "D:", 190, 42, 14, 10, false, nullptr, false},
    {IDC_BUNKI_D, K::Edit, nullptr, 206, 40, 40, 12, false, nullptr, true},
    {3295, K::Static, "A:", 190, 56, 14, 10, false, nullptr, false},
    {IDC_BUNKI_PIPE, K::ComboEdit, nullptr, 206, 54, 40, 80, false, nullptr, false},
    {IDC_BUNKI_EQUIP_PRIORITY, K::Check, "機器優先", 190, 66, 60, 10, false, nullptr, false},
    {-1, K::Group, "分岐元直管", 278, 2, 90, 76, false, nullptr, false},
    {IDC_BUNKI_SRC_KIND, K::Static, "", 284, 14, 80, 10, false, nullptr, false},
    {IDC_BUNKI_SRC_USAGE, K::Static, "", 284, 28, 80, 10, false, nullptr, false},
    {IDC_BUNKI_SRC_SIZE1, K::Static, "", 284, 42, 80, 10, false, nullptr, false},
    {IDC_BUNKI_SRC_SIZE2, K::Static, "", 284, 56, 80, 10, false, nullptr, false},
    {IDC_BUNKI_MODE, K::Button, "実寸(&S)", 4, 112, 40, 13, false, nullptr, false},
    {IDC_BUNKI_MEASURE, K::Button, "取得(&G)", 48, 112, 40, 13, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 92, 112, 40, 13, false, nullptr, false},
    {IDC_BUNKI_DUCT_TICK, K::Check, "分岐ﾀﾞｸﾄ選択", 136, 112, 60, 12, false, nullptr, false},
    {IDC_BUNKI_DUCT_LIST, K::ComboList, nullptr, 198, 112, 80, 80, false, nullptr, false},
    {IDC_BUNKI_FLEX_LABEL, K::Static, "長さ:", 282, 114, 20, 10, false, nullptr, false},
    {IDC_BUNKI_FLEX_LENGTH, K::Edit, nullptr, 304, 112, 40, 12, false, nullptr, true},
    {IDC_BUNKI_FLEX_SPIN, K::Spin, "Length", 344, 112, 10, 12, false, nullptr, false},
};
// The row count is worked out from the array, so a control can be added to the table without
// touching the template.
const ADL_DlgTemplate kBunkiTemplate = {
    ACD_BUNKI_TEMPLATE, nullptr, 371, 130, "ＭＳ Ｐゴシック", 10, kBunkiControls,
    static_cast<int>(sizeof(kBunkiControls) / sizeof(kBunkiControls[0]))};

// The panel memory: the last lengths (real size) and picture, kept for the next run.
int32_t s_lengths[3] = {0, 0, 0};
// Number of the picture button, 1 to 3, or 0 when neither tab offers a picture. The member
// `picture` holds 4, not 3, for the third button, so the two must not be mixed.
int s_picture = 2;
// The length mode: 0 the edits show real sizes ("実寸(&S)"), 1 output sizes ("出力時(&S)").
int s_outputMode = 0;
// The pattern tab, the ticked rise section (1 to 3, 0 none), the inclined-section tick and the
// rise direction (1 UP, 2 DOWN).
int s_tab = 0;
int s_riseTick = 0;
int s_incline = 0;
int s_upDown = 1;
const int kRiseBoxes[3] = {IDC_BUNKI_RISE1, IDC_BUNKI_RISE2, IDC_BUNKI_RISE3};
// The branch-duct tick and the code of the branch-duct kind last chosen.
int s_ductTick = 0;
std::string s_ductCode;

std::string num(long v) { return std::to_string(v); }

}  // namespace

// Only the tab change arrives through this map; the clicks, spins and edits the panel answers come
// through OnCtlNotify.
BEGIN_MESSAGE_MAP(ACD_CBunkiDlg, ADL_CDialog)
  ON_NOTIFY(TCN_SELCHANGE, IDC_BUNKI_TAB, OnTabChanged)
END_MESSAGE_MAP()

ACD_CBunkiDlg::ACD_CBunkiDlg() : ADL_CDialog("aerolith.DLL", 1, &kBunkiTemplate, nullptr) {}

ACD_CBunkiDlg::~ACD_CBunkiDlg() { ClearPreview(); }

bool ACD_CBunkiDlg::Create(int templateId, HWND parent) {
  Reset();
  return ADL_CDialog::Create(templateId, parent);
}

void ACD_CBunkiDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_BUNKI_TAB, m_tab); }

void ACD_CBunkiDlg::OnTabChanged(NMHDR*, LRESULT* result) {
  SelectTab(m_tab.GetCurSel());
  *result = 0;
}

BOOL ACD_CBunkiDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // This runs DoDataExchange, which ties m_tab to the tab control; the m_tab calls that follow
  // need that window.
  UpdateData(FALSE);
  m_tab.DeleteAllItems();
  m_tab.InsertItem(0, "水平方向");
  m_tab.InsertItem(1, "立上り下り方向");
  for (int k = 0; k < 3; ++k) CheckCtl(kRiseBoxes[k], s_riseTick == k + 1 ? 1 : 0);
  CheckCtl(IDC_BUNKI_INCLINE, s_incline);
  CheckRadio(IDC_BUNKI_UP, IDC_BUNKI_DOWN, s_upDown == 2 ? IDC_BUNKI_DOWN : IDC_BUNKI_UP);
  const int32_t defaults[3] = {700, 1000, 700};
  for (int k = 0; k < 3; ++k) {
    // Only a length that is zero or negative takes its default, so the first run shows 700, 1000
    // and 700 while lengths kept from an earlier run stay.
    if (s_lengths[k] <= 0) s_lengths[k] = defaults[k];
    LimitCtlText(IDC_BUNKI_LEN_A + k, 4);
    // The up-downs count upward over 0 to 9999 (the up arrow adds).
    if (HWND spin = CtlHwnd(k == 0 ? IDC_BUNKI_SPIN_A : k == 1 ? IDC_BUNKI_SPIN_B : IDC_BUNKI_SPIN_C))
      ::SendMessageA(spin, UDM_SETRANGE32, 0, 9999);
    // The stored size is written as it is, whatever the length mode; SetSource writes the edits
    // again through ShowLength once the run's sheet can give a scale.
    SetCtlText(IDC_BUNKI_LEN_A + k, num(s_lengths[k]));
  }
  for (int id : {IDC_BUNKI_W, IDC_BUNKI_H, IDC_BUNKI_D, IDC_BUNKI_PIPE}) EnableCtl(id, false);
  SetCtlText(IDC_BUNKI_MODE, s_outputMode ? "出力時(&S)" : "実寸(&S)");
  RefreshSpinStep();
  m_flexLen.Init(this, IDC_BUNKI_FLEX_LENGTH, IDC_BUNKI_FLEX_SPIN, IDC_BUNKI_FLEX_LABEL);
  // The branch-duct row belongs to the air-conditioning product.
  if (BGB_sCSys.curEquip != 5) {
    ShowTopRow(0);
  } else {
    m_flexLen.LoadSetting();
    CheckCtl(IDC_BUNKI_DUCT_TICK, s_ductTick == 1 ? 1 : 0);
  }
  // Comes last because it goes on to SelectPicture, which reads the ticks set above to work out
  // the rise section and direction.
  SelectTab(s_tab);
  return true;
}

// m_topRow is more than the shown state: SetSource skips the branch-duct set-up, and UseBranchDuct
// answers false, while it is 0.
void ACD_CBunkiDlg::ShowTopRow(int show) {
  show = show ? 1 : 0;
  if (m_topRow == show) return;
  m_topRow = show;
  ShowCtl(IDC_BUNKI_DUCT_TICK, show != 0);
  ShowCtl(IDC_BUNKI_DUCT_LIST, show != 0);
  m_flexLen.Show(show ? SW_SHOW : SW_HIDE);
}

// Builds m_ductRows and the combo list in the same order, since the selected index is later used
// directly as an index into m_ductRows. The choice remembered in s_ductCode is kept when this run
// still offers it.
void ACD_CBunkiDlg::FillBranchDuctList() {
  ComboReset(IDC_BUNKI_DUCT_LIST);
  m_ductRows.clear();
  // Sub ids 4096 to 8191 are round ducts, which get no rectangular row. Without a run the value
  // 0xFFFF lies outside that range, so both plain rows are offered.
  const uint16_t sub = m_run && m_run->node ? zfigBziGetSubID(m_run->node) : 0xFFFF;
  if (sub < 4096 || sub > 8191) m_ductRows.push_back({"角ダクト", "DDCTD01STT"});
  m_ductRows.push_back({"丸ダクト", "DSPID01STT"});
  // Index of the first flexible row, if there is one: 2 after both plain rows, 1 for a round run.
  // It becomes the default choice when the remembered code is not in the list.
  const size_t next = m_ductRows.size();
  // The flexible members of round duct runs that the part tables offer, up to six rows in all.
  ZbaSupportBzi support;
  support.SetCondGrp(1);
  support.SetCondType(1);
  for (int pos = support.AgrreFirst(); pos >= 0 && m_ductRows.size() < 6; pos = support.AgrreNext())
    if (const char* code = support.GetBziCode(pos)) m_ductRows.push_back({support.GetBziName(pos), code});
  for (const DuctRow& r : m_ductRows) ComboAdd(IDC_BUNKI_DUCT_LIST, r.name);
  for (size_t i = 0; i < m_ductRows.size(); ++i)
    if (m_ductRows[i].code == s_ductCode) {
      ComboSetCurSel(IDC_BUNKI_DUCT_LIST, static_cast<int>(i));
      return;
    }
  // With no flexible row the default falls back to row 0, which exists for every run because the
  // round duct row is added without a condition.
  const size_t sel = next < m_ductRows.size() ? next : 0;
  ComboSetCurSel(IDC_BUNKI_DUCT_LIST, static_cast<int>(sel));
  s_ductCode = m_ductRows[sel].code;
}

void ACD_CBunkiDlg::EnableBranchDuctTick() {
  const uint16_t sub = m_run && m_run->node ? zfigBziGetSubID(m_run->node) : 0xFFFF;
  // Sub ids from 8192 up are pipes, which take no branch duct; the 0xFFFF of a missing run
  // disables the tick as well.
  EnableCtl(IDC_BUNKI_DUCT_TICK, sub < 8192);
}

// A tick that is hidden or disabled counts as off even if its box is still checked.
bool ACD_CBunkiDlg::UseBranchDuct() const {
  return m_topRow && IsCtlEnabled(IDC_BUNKI_DUCT_TICK) && IsCtlChecked(IDC_BUNKI_DUCT_TICK);
}

void ACD_CBunkiDlg::UpdateBranchDuctChoice() {
  if (UseBranchDuct()) {
    // The list must be enabled before StoreBranchDuct runs, because that method allows the
    // flexible length only while the list is enabled.
    EnableCtl(IDC_BUNKI_DUCT_LIST, true);
    StoreBranchDuct();
    s_ductTick = 1;
  } else {
    EnableCtl(IDC_BUNKI_DUCT_LIST, false);
    m_flexLen.Enable(0);
    s_ductTick = 0;
  }
}

void ACD_CBunkiDlg::StoreBranchDuct() {
  const int sel = ComboGetCurSel(IDC_BUNKI_DUCT_LIST);
  // With nothing selected the last code stays, so the remembered kind is not lost.
  if (sel >= 0 && static_cast<size_t>(sel) < m_ductRows.size()) s_ductCode = m_ductRows[static_cast<size_t>(sel)].code;
  m_flexLen.Enable(IsFlexBranchDuct() && IsCtlEnabled(IDC_BUNKI_DUCT_LIST) ? 1 : 0);
}

bool ACD_CBunkiDlg::IsFlexBranchDuct() const {
  Z_CBziSrch srch;
  // The remembered code is looked up in the part master, and its kind number decides. An empty or
  // unknown code counts as not flexible.
  return !s_ductCode.empty() && srch.GetBziSrchData(s_ductCode.c_str()) && zfigIsFlexLBuzai(srch.Data().kindNo);
}

// Reads the list's selection rather than s_ductCode, and gives an empty string when nothing is
// selected. The text is cut to fit `size`, terminator included; a size of 0 leaves `out`
// untouched.
void ACD_CBunkiDlg::GetBranchDuctCode(char* out, size_t size) const {
  if (!size) return;
  const int sel = ComboGetCurSel(IDC_BUNKI_DUCT_LIST);
  const std::string code =
      sel >= 0 && static_cast<size_t>(sel) < m_ductRows.size() ? m_ductRows[static_cast<size_t>(sel)].code : "";
  std::snprintf(out, size, "%s", code.c_str());
}

// Answers 4176 for a flexible duct, 0 for a rectangular one and 4096 for a round one. An empty or
// unknown code also gives 4096, so the caller then offers the diameter.
int ACD_CBunkiDlg::GetBranchDuctSizeKind() const {
  Z_CBziSrch srch;
  if (s_ductCode.empty() || !srch.GetBziSrchData(s_ductCode.c_str())) return 4096;
  // A flexible duct (of the plain or the L form), a round part, or a rectangular duct.
  if (srch.Data().shapeId == 4176 || srch.Data().shapeId == 4432) return 4176;
  return (srch.Data().flags & BZI_FLAG_RECT) ? 0 : 4096;
}

// Bit 1 stands for the diameter, bit 2 for width and height, and 3 opens both. The method only
// enables: a group opened earlier stays open until ShowSourceInfo disables all the size fields.
// Runs other than rectangular are left alone, since ShowSourceInfo opens their one size itself.
void ACD_CBunkiDlg::EnableSizeGroups(uint8_t flags, int remember) {
  // Stored before the run is tested, so the flags are kept even when they cannot be applied yet.
  if (remember) m_sizeFlags = flags;
  if (!m_run || acdBunkiRunClass(m_run) != ACD_BUNKI_RECT) return;
  if ((flags & 1) && !IsCtlEnabled(IDC_BUNKI_D)) {
    EnableCtl(3293, true);
    EnableCtl(IDC_BUNKI_D, true);
  }
  if ((flags & 2) && !IsCtlEnabled(IDC_BUNKI_W)) {
    for (int id : {3086, static_cast<int>(IDC_BUNKI_W), 3087, static_cast<int>(IDC_BUNKI_H)}) EnableCtl(id, true);
  }
}

void ACD_CBunkiDlg::EnableSizeGroupsByChoice() {
  uint8_t flags = m_sizeFlags;
  // A chosen branch duct overrides the remembered flags: a rectangular one needs width and height,
  // any other the diameter. Passing 0 for `remember` below leaves m_sizeFlags intact for when the
  // tick is cleared.
  if (UseBranchDuct()) flags = GetBranchDuctSizeKind() == 0 ? 2 : 1;
  EnableSizeGroups(flags, 0);
}

void ACD_CBunkiDlg::RefreshSpinStep() {
  // With real sizes shown, one click moves by the scale, which is one unit at output size: at a
  // scale of 50 the edit changes by 50. With output sizes shown the step is 1.
  m_spinStep = s_outputMode ? 1 : static_cast<int>(BGB_sCSys.curScale);
  if (m_spinStep < 1) m_spinStep = 1;
}

void ACD_CBunkiDlg::OnLengthSpin(int edit, int delta) {
  const int v = std::atoi(CtlText(edit).c_str()) + (delta > 0 ? m_spinStep : -m_spinStep);
  // A step that would leave 0 to 9999 is dropped, not clamped: from 30 with a step of 50, the down
  // arrow leaves 30.
  if (v >= 0 && v <= 9999) SetCtlText(edit, num(v));
}

// Brings the panel to a tab, 0 horizontal or 1 rise and drop; any other number counts as 0.
// `direction` and s_tab are set before the pictures are handled, because EnablePictures and the
// rise group read them.
void ACD_CBunkiDlg::SelectTab(int tab) {
  tab = tab == 1 ? 1 : 0;
  if (HasWindow() && m_tab.GetCurSel() != tab) m_tab.SetCurSel(tab);
  direction = static_cast<uint8_t>(tab == 0 ? 1 : 2);
  SetCtlText(IDC_BUNKI_LABEL_C, tab == 0 ? "C(&C):" : "D(&D):");
  for (int id : {3179, static_cast<int>(IDC_BUNKI_LEN_A), 3180, static_cast<int>(IDC_BUNKI_LEN_B)}) ShowCtl(id, tab == 0);
  s_tab = tab;
  for (int k = 0; k < 3; ++k) CheckCtl(IDC_BUNKI_PIC1 + k, 0);
  // All lengths start disabled, and SelectPicture opens those its picture uses. If the remembered
  // picture is not offered on this tab, they stay disabled and no picture is ticked.
  for (int id : {IDC_BUNKI_LEN_A, IDC_BUNKI_LEN_B, IDC_BUNKI_LEN_C, IDC_BUNKI_MEASURE}) EnableCtl(id, false);
  EnablePictures();
  SelectPicture(s_picture);
}

void ACD_CBunkiDlg::EnablePictures() {
  // The high 16 bits of the flags belong to the horizontal tab, the low 16 to the rise and drop
  // tab, with bits 1, 2 and 4 for the three pictures. 0x00030001 offers pictures 1 and 2 on the
  // first tab and only picture 1 on the second.
  const uint32_t half = s_tab == 0 ? (m_pictureFlags >> 16) & 0xFFFF : m_pictureFlags & 0xFFFF;
  for (int k = 0; k < 3; ++k) EnableCtl(IDC_BUNKI_PIC1 + k, (half & (1u << k)) != 0);
}

bool ACD_CBunkiDlg::GetSlope(double* slope) const {
  if (slope) *slope = 0;
  return false;
}

void ACD_CBunkiDlg::HideSlopeRow(int) {
  m_slopeRowShown = 0;
  for (int id : {1050, 1051, 2014}) ShowCtl(id, false);
}

// Rounds to the nearest whole number, halves away from zero: 12.5 becomes 13.
long ACD_CBunkiDlg::ScaleEditValue(double v) { return std::lround(v); }

// Decides which rise controls can be used from the level difference, the tab and the picture,
// without changing any tick. Ticks on disabled controls are ignored by ReadRiseGroup, so that
// method has to run after this one.
void ACD_CBunkiDlg::EnableRiseGroup() {
  if (!m_levelDiff) {
    for (int id : {IDC_BUNKI_RISE1, IDC_BUNKI_RISE2, IDC_BUNKI_RISE3, IDC_BUNKI_INCLINE, IDC_BUNKI_UP, IDC_BUNKI_DOWN})
      EnableCtl(id, false);
    return;
  }
  const bool inclineOn = direction == 1 && picture == 1 && !AGB_sCSys.GetSekkeiMode();
  EnableCtl(IDC_BUNKI_INCLINE, inclineOn);
  // An inclined section takes up the height change itself, so the rise sections and the direction
  // are closed while it is in force.
  if (inclineOn && IsCtlChecked(IDC_BUNKI_INCLINE)) {
    for (int id : {IDC_BUNKI_RISE1, IDC_BUNKI_RISE2, IDC_BUNKI_RISE3, IDC_BUNKI_UP, IDC_BUNKI_DOWN}) EnableCtl(id, false);
    return;
  }
  EnableCtl(IDC_BUNKI_RISE1, true);
  if (direction == 1) {
    EnableCtl(IDC_BUNKI_RISE2, true);
    // The first horizontal picture has a third leg and so a third section to rise in; the other
    // horizontal pictures stop at two.
    EnableCtl(IDC_BUNKI_RISE3, picture == 1);
  } else {
    EnableCtl(IDC_BUNKI_RISE2, picture == 2);
    EnableCtl(IDC_BUNKI_RISE3, false);
  }
  EnableUpDown();
}

void ACD_CBunkiDlg::EnableUpDown() {
  bool ticked = false;
  for (int id : kRiseBoxes) ticked = ticked || (IsCtlEnabled(id) && IsCtlChecked(id));
  // The direction can be chosen only when GetSekkeiMode is on and a section that is both enabled
  // and ticked gives it something to act on.
  const bool on = AGB_sCSys.GetSekkeiMode() && ticked;
  EnableCtl(IDC_BUNKI_UP, on);
  EnableCtl(IDC_BUNKI_DOWN, on);
}

// Turns the ticks into riseSection: 1 to 3 for the first usable ticked section, 4 for the inclined
// section, 0 for none. riseDir is 1 for UP, 2 for DOWN, and 0 while the two buttons are disabled.
void ACD_CBunkiDlg::ReadRiseGroup() {
  riseSection = 0;
  for (int k = 0; k < 3; ++k)
    if (IsCtlEnabled(kRiseBoxes[k]) && IsCtlChecked(kRiseBoxes[k])) {
      riseSection = static_cast<uint8_t>(k + 1);
      break;
    }
  if (riseSection == 0 && IsCtlEnabled(IDC_BUNKI_INCLINE) && IsCtlChecked(IDC_BUNKI_INCLINE)) riseSection = 4;
  riseDir = 0;
  if (IsCtlEnabled(IDC_BUNKI_UP) && IsCtlEnabled(IDC_BUNKI_DOWN))
    riseDir = static_cast<uint8_t>(IsCtlChecked(IDC_BUNKI_UP) ? 1 : IsCtlChecked(IDC_BUNKI_DOWN) ? 2 : 0);
}

int ACD_CBunkiDlg::IsOutputMode() const { return s_outputMode; }

double ACD_CBunkiDlg::SheetScale() const {
  BGB_CSheet* sheet = m_run && m_run->node ? bfigGetNodeSheet(m_run->node) : nullptr;
  const double s = sheet ? accViewScale2(sheet) : 1.0;
  // The result is used as a divisor, so a missing sheet or a scale that is not positive gives 1.
  return s > 0 ? s : 1.0;
}

void ACD_CBunkiDlg::ShowLength(int k) {
  // At a scale of 50, a stored 700 is shown as 14 in output mode and as 700 in real mode.
  const double v = s_outputMode ? s_lengths[k] / SheetScale() : s_lengths[k];
  SetCtlText(IDC_BUNKI_LEN_A + k, num(ScaleEditValue(v)));
}

void ACD_CBunkiDlg::OnModeToggle() {
  const double scale = SheetScale();
  for (int k = 0; k < 3; ++k) {
    const double v = std::atof(CtlText(IDC_BUNKI_LEN_A + k).c_str());
    // s_outputMode still holds the old mode here, so output sizes are multiplied (14 becomes 700
    // at a scale of 50) and real sizes divided. The flag must be flipped only after all three
    // edits are converted.
    SetCtlText(IDC_BUNKI_LEN_A + k, num(ScaleEditValue(s_outputMode ? v * scale : v / scale)));
  }
  s_outputMode = s_outputMode ? 0 : 1;
  SetCtlText(IDC_BUNKI_MODE, s_outputMode ? "出力時(&S)" : "実寸(&S)");
  RefreshSpinStep();
}

void ACD_CBunkiDlg::SetSource(ACD_CBunkiSrcRun* run) {
  // Set before anything else, because the source information, the scale behind ShowLength and the
  // duct list are all taken from m_run.
  m_run = run;
  ShowSourceInfo();
  for (int k = 0; k < 3; ++k) ShowLength(k);
  if (m_topRow) {
    // Drops the size groups asked for with the previous run, so they are not opened again for this
    // one.
    m_sizeFlags = 0;
    FillBranchDuctList();
    StoreBranchDuct();
    // The tick's enabled state must be settled before UpdateBranchDuctChoice, which treats a
    // disabled tick as no choice.
    EnableBranchDuctTick();
    UpdateBranchDuctChoice();
  }
  HideSlopeRow(0);
  ShowPatternStage(0);
}

namespace {
ZGB_CShoki* runShoki(ACD_CBunkiSrcRun* run) {
  BGB_CZum* zum = run && run->node ? bfigGetNodeZum(run->node) : nullptr;
  return zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
}
}  // namespace

void ACD_CBunkiDlg::OnEquipPriority() {
  // A ticked box is stored as 0 and a cleared one as 1. The value goes into the settings of the
  // run's drawing, not into the panel's own memory.
  if (ZGB_CShoki* shoki = runShoki(m_run)) shoki->general.sizePriority = IsCtlChecked(IDC_BUNKI_EQUIP_PRIORITY) ? 0 : 1;
  RefreshPreview();
}

void ACD_CBunkiDlg::ShowSourceInfo() {
  if (!m_run) return;
  if (const ZGB_CShoki* shoki = runShoki(m_run))
    CheckCtl(IDC_BUNKI_EQUIP_PRIORITY, shoki->general.sizePriority == 0 ? 1 : 0);
  int16_t w, h, d, pipe;
  acdBunkiRunSizes(m_run, &w, &h, &d, &pipe);
  // Everything is disabled first, so fields opened for an earlier run of another class do not stay
  // open.
  for (int id : {3086, static_cast<int>(IDC_BUNKI_W), 3087, static_cast<int>(IDC_BUNKI_H), 3293,
                 static_cast<int>(IDC_BUNKI_D), 3295, static_cast<int>(IDC_BUNKI_PIPE)})
    EnableCtl(id, false);
  char line[32];
  SetCtlText(IDC_BUNKI_SRC_USAGE, acdBunkiRunUsageName(m_run));
  switch (acdBunkiRunClass(m_run)) {
    case ACD_BUNKI_PIPE:
      EnableCtl(3295, true);
      EnableCtl(IDC_BUNKI_PIPE, true);
      SetCtlText(IDC_BUNKI_PIPE, num(pipe));
      SetCtlText(IDC_BUNKI_SRC_KIND, "配管");
      std::snprintf(line, sizeof line, "Ａ：%d", pipe);
      SetCtlText(IDC_BUNKI_SRC_SIZE1, line);
      SetCtlText(IDC_BUNKI_SRC_SIZE2, "");
      break;
    case ACD_BUNKI_RECT:
      // The step enables the groups the targets need.
      SetCtlText(IDC_BUNKI_W, num(w));
      SetCtlText(IDC_BUNKI_H, num(h));
      // A rectangular run has no diameter to offer, so its width is proposed: a 400 by 300 run
      // puts 400 in the D field.
      SetCtlText(IDC_BUNKI_D, num(w));
      SetCtlText(IDC_BUNKI_SRC_KIND, "角ダクト");
      std::snprintf(line, sizeof line, "Ｗ：%d", w);
      SetCtlText(IDC_BUNKI_SRC_SIZE1, line);
      std::snprintf(line, sizeof line, "Ｈ：%d", h);
      SetCtlText(IDC_BUNKI_SRC_SIZE2, line);
      break;
    case ACD_BUNKI_ROUND:
      EnableCtl(3293, true);
      EnableCtl(IDC_BUNKI_D, true);
      SetCtlText(IDC_BUNKI_D, num(d));
      SetCtlText(IDC_BUNKI_SRC_KIND, "丸ダクト");
      std::snprintf(line, sizeof line, "Ｄ：%d", d);
      SetCtlText(IDC_BUNKI_SRC_SIZE1, line);
      SetCtlText(IDC_BUNKI_SRC_SIZE2, "");
      break;
    default: break;
  }
}

// Reads all four fields whether or not they are enabled, and an empty field gives 0. The caller
// has to pick the sizes that fit the branch's kind; the return value is always 1.
int ACD_CBunkiDlg::GetBranchSize(int16_t* w, int16_t* h, int16_t* d, int16_t* pipe) const {
  auto value = [&](int id) { return static_cast<int16_t>(std::atoi(CtlText(id).c_str())); };
  *w = value(IDC_BUNKI_W);
  *h = value(IDC_BUNKI_H);
  *d = value(IDC_BUNKI_D);
  *pipe = value(IDC_BUNKI_PIPE);
  return 1;
}

// Stage 1 lets a chosen branch duct decide which size fields open; stage 0 uses the remembered
// flags alone.
void ACD_CBunkiDlg::ShowPatternStage(int flag) {
  m_patternStage = flag ? 1 : 0;
  if (flag) EnableSizeGroupsByChoice();
  else EnableSizeGroups(m_sizeFlags, 0);
}

double ACD_CBunkiDlg::LengthOf(int id, int k) const {
  if (!HasWindow()) {
    const int32_t defaults[3] = {700, 1000, 700};
    return s_lengths[k] > 0 ? s_lengths[k] : defaults[k];
  }
  return ToDrawingUnits(id);
}

double ACD_CBunkiDlg::ReadRealLength(int id) const {
  const double v = std::atof(CtlText(id).c_str());
  // In output mode the typed value is scaled back up and rounded to a whole number; in real mode
  // it passes unchanged.
  return s_outputMode ? static_cast<double>(ScaleEditValue(v * SheetScale())) : v;
}

double ACD_CBunkiDlg::ToDrawingUnits(int id) const {
  return accScaleByView2(ReadRealLength(id), m_run && m_run->node ? bfigGetNodeSheet(m_run->node) : nullptr);
}

// Fills the form with the selected picture's outline in a local frame, replacing its old points.
// `x` is an offset already covered, taken off length A or C of the horizontal pictures. The
// closing leg is just one unit along an axis or a one by one diagonal, so it gives a direction
// rather than a length.
int ACD_CBunkiDlg::BuildPatternShape(int mirror, B_CFormVctPt* form, int noVariant, double x) const {
  form->SetNum(0);
  form->growStep = 10;
  const double A = GetLengthA(), B = GetLengthB(), C = GetLengthC();
  std::vector<tagRPT3> p;
  if (direction == 1 && picture == 1) {
    double q = A - x, m = 0;
    // When x has reached A there is no positive length left, so the first leg is held at 1 and the
    // whole shape is shifted by m. With A 700 and x 900, q is 1 and m 201; outside variants 3 and
    // 4 the shape moves by -201, which puts the cross leg at -200, the same as A - x.
    if (!(lfigCmpr0D(x) < 0 || lfigCmpr1D(x, A) < 0)) {
      q = 1;
      m = x - A + 1;
    }
    const uint8_t ev = GetEffectiveVariant();
    if (ev == 3 || ev == 4) q = -q;
    else m = -m;
    p = {{0, 0, 0}, {0, q, 0}, {-B, q, 0}, {-B, q - 1, 0}};
    for (tagRPT3& v : p) v.y += m;
  } else if (direction == 1 && picture == 2) {
    double c = C - x, m = 0;
    // The same treatment for C: with C 700 and x 900 the leg is 1 long and the shape moves by 201,
    // so its corner lies at 200, still x - C.
    if (!(lfigCmpr0D(x) < 0 || lfigCmpr1D(x, C) < 0)) {
      c = 1;
      m = x - C + 1;
    }
    p = {{0, 0, 0}, {-c, 0, 0}, {-c, -1, 0}};
    for (tagRPT3& v : p) v.x += m;
  } else if (direction == 1 || (direction == 2 && picture == 1)) {
    p = {{0, 0, 0}, {0, -1, 0}};
  } else if (picture == 2) {
    // A length of 0 becomes 1, so the upright leg before the diagonal never collapses to a point.
    const double c = lfigCmpr0D(C) > 0 ? C : 1;
    p = {{0, 0, 0}, {0, -c, 0}, {-1, -c - 1, 0}};
  } else {
    p = {{0, 0, 0}, {-1, -1, 0}};
  }
  // Reflection about the local v axis for the even variants, and once more for a mirrored
  // horizontal second picture.
  B_CForm shape(BFORM_POLYLINE, 0);
  shape.Poly3() = p;
  const tagRSEG vAxis{{0, 0}, {0, 100}};
  // The flip changes the sign of the first coordinate. An even variant that is also mirrored is
  // flipped twice and ends as first laid out; `noVariant` suppresses only this first flip.
  if (noVariant == 0 && IsEvenVariant()) shape.Rev(vAxis);
  if (mirror && direction == 1 && picture == 2) shape.Rev(vAxis);
  for (const tagRPT3& v : shape.Poly3()) form->Add(v);
  return 1;
}

// Takes the pictures now offered and keeps the user's tab and picture where possible. If the
// current tab offers none it moves to the other, and a picture no longer offered gives way to the
// lowest one that is. With flags 3 on the horizontal tab and picture 3 remembered, the panel ends
// on the second tab with picture 1.
void ACD_CBunkiDlg::SetPictureFlags(uint32_t flags) {
  m_pictureFlags = flags;
  int tab = s_tab;
  uint32_t cur = tab == 0 ? (flags >> 16) & 0xFFFF : flags & 0xFFFF;
  const uint32_t other = tab == 0 ? flags & 0xFFFF : (flags >> 16) & 0xFFFF;
  if (cur == 0 && other == 0) {
    s_picture = 0;
    SelectTab(tab);
    return;
  }
  if (cur == 0) {
    tab = 1 - tab;
    cur = other;
  }
  // Picture 3 has flag bit 4, while for pictures 1 and 2 the number and the bit are the same.
  const int bit = s_picture == 3 ? 4 : s_picture;
  if (s_picture < 1 || !(cur & static_cast<uint32_t>(bit))) s_picture = (cur & 1) ? 1 : (cur & 2) ? 2 : (cur & 4) ? 3 : 0;
  SelectTab(tab);
}

void ACD_CBunkiDlg::SelectPicture(int n) {
  if (n < 1 || n > 3) return;
  // A picture that is not offered leaves `picture` and the remembered choice as they were. The
  // rise group and the preview are still renewed, because SelectTab may have changed the direction
  // just before.
  if (HasWindow() && !IsCtlEnabled(IDC_BUNKI_PIC1 + n - 1)) {
    EnableRiseGroup();
    ReadRiseGroup();
    RefreshPreview();
    return;
  }
  for (int k = 1; k <= 3; ++k) CheckCtl(IDC_BUNKI_PIC1 + k - 1, k == n ? 1 : 0);
  // Must be set before EnableRiseGroup, which reads it to choose the sections, and before the
  // preview is redrawn.
  picture = static_cast<uint8_t>(n == 3 ? 4 : n);
  EnableCtl(IDC_BUNKI_LEN_A, n == 1);
  EnableCtl(IDC_BUNKI_LEN_B, n == 1);
  EnableCtl(IDC_BUNKI_LEN_C, n == 2);
  EnableCtl(IDC_BUNKI_MEASURE, n == 2 || (n == 1 && direction == 1));
  EnableRiseGroup();
  ReadRiseGroup();
  s_picture = n;
  RefreshPreview();
}

void ACD_CBunkiDlg::SetMeasuredLengths(double d1, double d2) {
  // A first distance that is not positive leaves every length as it was.
  if (lfigCmpr0D(d1) <= 0) return;
  const double div = s_outputMode ? SheetScale() : 1.0;
  const long a = std::lround(d1 / div), b = std::lround(d2 / div);
  if (direction == 1 && picture == 1) {
    SetCtlText(IDC_BUNKI_LEN_A, num(a));
    // The second distance is optional: B keeps its value unless d2 is positive.
    if (lfigCmpr0D(d2) > 0) SetCtlText(IDC_BUNKI_LEN_B, num(b));
  } else if (picture == 2) {
    SetCtlText(IDC_BUNKI_LEN_C, num(a));
  }
  RefreshPreview();
}

void ACD_CBunkiDlg::OnMeasure() {
  if (HasWindow()) ::ShowWindow(GetSafeHwnd(), SW_HIDE);
  HWND main = bwndGetMainFrame();
  if (!main) return;
  // Set before the message is posted. Posting, unlike sending, lets this click handler return
  // before the main window acts on the request.
  measureRequest = 1;
  ::PostMessageA(main, 1500, 13, 0);
  ::SetFocus(BGB_sCSys.viewWnd ? BGB_sCSys.viewWnd : main);
}

void ACD_CBunkiDlg::SaveInputs() {
  for (int k = 0; k < 3; ++k) s_lengths[k] = static_cast<int32_t>(LengthOf(IDC_BUNKI_LEN_A + k, k));
}

void ACD_CBunkiDlg::ClearPreview() {
  for (BDP_HTEMP& h : preview) {
    // 0 and 1 are not handles to delete. Each entry is then cleared, so calling this again, as the
    // destructor does, deletes nothing twice.
    if (h != 0 && h != 1) bdspTempDel(&h);
    h = 0;
  }
}

void ACD_CBunkiDlg::RefreshPreview() {
  // The old outlines go first, even when there is no run to draw, so nothing stale stays on the
  // screen and the handles about to be overwritten are not lost.
  ClearPreview();
  if (!m_run || !m_run->node) return;
  BGB_CSheet* sheet = bfigGetNodeSheet(m_run->node);
  BGB_CZum* zum = sheet ? sheet->zum : nullptr;
  acmdRouteBranchPreview(zum ? zum->zid : 0, &preview[0], &preview[1]);
}

// Returns true for the notifications it handles. Most branches update the control states, then
// re-read the derived members and only then redraw, since each step reads what the one before has
// set.
bool ACD_CBunkiDlg::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == ADL_UDN_DELTAPOS && (id == IDC_BUNKI_SPIN_A || id == IDC_BUNKI_SPIN_B || id == IDC_BUNKI_SPIN_C)) {
    OnLengthSpin(id == IDC_BUNKI_SPIN_A ? IDC_BUNKI_LEN_A : id == IDC_BUNKI_SPIN_B ? IDC_BUNKI_LEN_B : IDC_BUNKI_LEN_C,
                 static_cast<int>(arg));
    return true;
  }
  if (code == BN_CLICKED && id == IDC_BUNKI_EQUIP_PRIORITY) {
    OnEquipPriority();
    return true;
  }
  if (code == BN_CLICKED && id == IDC_BUNKI_MEASURE) {
    OnMeasure();
    return true;
  }
  if (code == BN_CLICKED && id == IDC_BUNKI_MODE) {
    OnModeToggle();
    return true;
  }
  if (code == BN_CLICKED && id >= IDC_BUNKI_RISE1 && id <= IDC_BUNKI_RISE3) {
    const int k = id - IDC_BUNKI_RISE1;
    if (IsCtlChecked(id)) {
      // The three ticks exclude each other, but unlike radio buttons all may be off, which leaves
      // the branch without a chosen rise section.
      for (int j = 0; j < 3; ++j)
        if (j != k) CheckCtl(kRiseBoxes[j], 0);
      s_riseTick = k + 1;
    } else {
      s_riseTick = 0;
    }
    // ReadRiseGroup takes the direction only from enabled buttons, so they must be brought up to
    // date first.
    EnableUpDown();
    ReadRiseGroup();
    RefreshPreview();
    return true;
  }
  if (code == BN_CLICKED && id == IDC_BUNKI_INCLINE) {
    s_incline = IsCtlChecked(id);
    // The whole group is renewed here, not just the direction buttons, because this tick also
    // closes or reopens the three rise sections.
    EnableRiseGroup();
    ReadRiseGroup();
    RefreshPreview();
    return true;
  }
  if (code == BN_CLICKED && (id == IDC_BUNKI_UP || id == IDC_BUNKI_DOWN)) {
    s_upDown = id == IDC_BUNKI_UP ? 1 : 2;
    ReadRiseGroup();
    RefreshPreview();
    return true;
  }
  // The flexible length is read when the field loses the focus, so a half-typed number is not
  // taken.
  if (id == IDC_BUNKI_FLEX_LENGTH && code == EN_KILLFOCUS) {
    m_flexLen.ReadEdit();
    return true;
  }
  if (id == IDC_BUNKI_FLEX_SPIN && code == ADL_UDN_DELTAPOS) {
    m_flexLen.OnSpin(static_cast<int>(arg));
    return true;
  }
  if (code == BN_CLICKED && id == IDC_BUNKI_DUCT_TICK) {
    UpdateBranchDuctChoice();
    EnableSizeGroupsByChoice();
    RefreshPreview();
    return true;
  }
  if (code == CBN_SELCHANGE && id == IDC_BUNKI_DUCT_LIST) {
    // The code must be stored before the size groups are chosen, because GetBranchDuctSizeKind
    // looks up the stored code.
    StoreBranchDuct();
    EnableSizeGroupsByChoice();
    RefreshPreview();
    return true;
  }
  if (code == BN_CLICKED && id >= IDC_BUNKI_PIC1 && id <= IDC_BUNKI_PIC3) {
    // The pictures are check boxes, so a click on the ticked one would clear it; SelectPicture
    // sets all three ticks again and keeps exactly one on.
    SelectPicture(id - IDC_BUNKI_PIC1 + 1);
    return true;
  }
  // The preview follows every change of text, so the sizes and lengths may be read while a field
  // is empty or only partly typed.
  if (code == EN_CHANGE || code == CBN_EDITCHANGE) {
    switch (id) {
      case IDC_BUNKI_LEN_A:
      case IDC_BUNKI_LEN_B:
      case IDC_BUNKI_LEN_C:
      case IDC_BUNKI_W:
      case IDC_BUNKI_H:
      case IDC_BUNKI_D:
      case IDC_BUNKI_PIPE: RefreshPreview(); return true;
      default: break;
    }
  }
  return false;
}
