// The omission settings page of double-line rectangular ducts (see ACD_Omt2.h).
#include "ACD_Omt2.h"

#include <cstdlib>
#include <iterator>

#include "win32/ctlimage.h"
#include "win32/updown.h"

// The picture of the size rule: the duct's size ③ and the symbol's size ④.
HS_BITMAP_RESOURCE("aerolith.DLL", ACD_OMT2_PICTURE_BITMAP, 96, 64);

namespace {

using K = ADL_CtlKind;
// A spin follows its edit in the table: it takes the edit as its buddy.
const ADL_CtlDef kControls[] = {
    {IDC_OMT2_PICTURE, K::Button, "", 8, 4, 64, 42, false, nullptr, false},
    {3274, K::Static, "直管からのはみ出し長①：", 8, 50, 90, 10, false, nullptr, false},
    {IDC_OMIT_PROTRUSION, K::Edit, "", 100, 48, 30, 12, false, nullptr, false},
    {IDC_OMIT_PROTRUSION_SPIN, K::Spin, "", 130, 48, 10, 12, false, nullptr, false},
    {3246, K::Static, "角度②：", 8, 66, 90, 10, false, nullptr, false},
    {IDC_OMIT_ANGLE, K::Edit, "", 100, 64, 30, 12, false, nullptr, false},
    {IDC_OMIT_ANGLE_SPIN, K::Spin, "", 130, 64, 10, 12, false, nullptr, false},
    {IDC_OMIT_SHOW_SYMBOL, K::Check, "シンボルを表示する(&C)", 8, 80, 100, 10, false, nullptr, false},
    {IDC_OMIT_SIZE_GROUP, K::Group, "シンボルサイズ", 4, 92, 160, 56, false, nullptr, false},
    {3260, K::Static, "ダクトサイズ", 8, 104, 50, 10, false, nullptr, false},
    {IDC_OMIT_SIZE_LIMIT, K::Edit, "", 60, 102, 30, 12, false, nullptr, false},
    {IDC_OMIT_SIZE_LIMIT_SPIN, K::Spin, "", 90, 102, 10, 12, false, nullptr, false},
    {3261, K::Static, "未満：", 102, 104, 30, 10, false, nullptr, false},
    {3262, K::Static, "③：④ = 1 ：", 8, 118, 50, 10, false, nullptr, false},
    {IDC_OMIT_SIZE_RATIO, K::Edit, "", 60, 116, 30, 12, false, nullptr, false},
    {IDC_OMIT_SIZE_RATIO_SPIN, K::Spin, "", 90, 116, 10, 12, false, nullptr, false},
    {3264, K::Static, "(比率)", 102, 118, 30, 10, false, nullptr, false},
    {3263, K::Static, "以上：", 8, 132, 50, 10, false, nullptr, false},
    {IDC_OMIT_SIZE_ABOVE, K::Edit, "", 60, 130, 30, 12, false, nullptr, false},
    {IDC_OMIT_SIZE_ABOVE_SPIN, K::Spin, "", 90, 130, 10, 12, false, nullptr, false},
    {3265, K::Static, "④", 102, 132, 20, 10, false, nullptr, false},
    {3273, K::Static, "[mm]", 124, 132, 20, 10, false, nullptr, false},
    {3268, K::Group, "省略端記号", 166, 4, 80, 100, false, nullptr, false},
    {3236, K::Static, "色", 170, 16, 30, 10, false, nullptr, false},
    {IDC_OMIT_COLOR_SAME, K::ComboList, "", 170, 28, 70, 80, false, nullptr, false},
    {IDC_OMIT_COLOR, K::ComboList, "", 170, 28, 70, 80, true, nullptr, false},
    {IDC_OMT2_SAME_COLOR, K::Check, "直管と同じ", 170, 42, 60, 10, false, nullptr, false},
    {3238, K::Static, "線幅", 170, 56, 30, 10, false, nullptr, false},
    {IDC_OMIT_WIDTH_SAME, K::ComboList, "", 170, 68, 70, 80, false, nullptr, false},
    {IDC_OMIT_WIDTH, K::ComboList, "", 170, 68, 70, 80, true, nullptr, false},
    {IDC_OMT2_SAME_WIDTH, K::Check, "直管と同じ", 170, 82, 60, 10, false, nullptr, false},
};
// The control count comes from the table itself, so a new row needs no second edit here. The row
// order still matters, because each spin has to stay right after its edit.
const ADL_DlgTemplate kTemplate{ACD_OMT2_TEMPLATE, nullptr, 250, 152, "ＭＳ Ｐゴシック", 9, kControls,
                                static_cast<int>(std::size(kControls))};

// These ids are switched together by enableSizeGroup. A new control of the size rule has to be
// added here as well, or it stays usable while the symbol is off.
constexpr int kSizeGroup[] = {IDC_OMIT_SIZE_RATIO,      IDC_OMIT_SIZE_LIMIT,      IDC_OMIT_SIZE_ABOVE,
                              IDC_OMIT_SIZE_RATIO_SPIN, IDC_OMIT_SIZE_ABOVE_SPIN, IDC_OMIT_SIZE_LIMIT_SPIN,
                              IDC_OMIT_SIZE_GROUP,      3260, 3261, 3262, 3263, 3264, 3265};

}  // namespace

ACD_Omt2::ACD_Omt2() : ADL_CDialog("aerolith.DLL", 1, &kTemplate, nullptr) {}

// Only the limit and the ratio pass through the data exchange; Validate parses the other numbers
// itself. Each range check directly follows its own field's exchange, because a failed check
// returns the focus to the field exchanged last.
void ACD_Omt2::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_OMIT_SIZE_LIMIT, m_sizeLimit);
  DDV_MinMaxInt(pDX, m_sizeLimit, 0, 9999);
  DDX_Text(pDX, IDC_OMIT_SIZE_RATIO, m_sizeRatio);
  DDV_MinMaxDouble(pDX, m_sizeRatio, 0.01, 0.75);
}

// Fills the controls from a working copy of block 1, so data has to be set before the dialog
// opens. Edits stay in work or in the controls until Validate stores them.
BOOL ACD_Omt2::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  work = data.blocks[1];
  SetHelpId(4560);
  // Each disabled combo box shares its rectangle with the picker of the same property. It stands
  // in the picker's place while the value follows the straight duct, so it is never open to input.
  EnableCtl(IDC_OMIT_COLOR_SAME, false);
  EnableCtl(IDC_OMIT_WIDTH_SAME, false);
  m_color.Attach(CtlHwnd(IDC_OMIT_COLOR));
  m_width.Attach(CtlHwnd(IDC_OMIT_WIDTH));
  m_color.SetControlHeight(10);
  m_width.SetControlHeight(10);
  acdOmitFillPickers(m_color, m_width, work.color, work.lineWidth);
  // The text limits fit the longest value allowed: four characters hold 1000, 9999 or 0.75, and
  // three hold 179.
  LimitCtlText(IDC_OMIT_PROTRUSION, 4);
  LimitCtlText(IDC_OMIT_ANGLE, 3);
  LimitCtlText(IDC_OMIT_SIZE_LIMIT, 4);
  LimitCtlText(IDC_OMIT_SIZE_RATIO, 4);
  LimitCtlText(IDC_OMIT_SIZE_ABOVE, 4);
  SetCtlText(IDC_OMIT_PROTRUSION, acdOmitText("%d", work.protrusion));
  SetCtlText(IDC_OMIT_ANGLE, acdOmitText("%d", work.angle));
  SetCtlText(IDC_OMIT_SIZE_ABOVE, acdOmitText("%d", work.sizeAbove));
  SetCtlText(IDC_OMIT_SIZE_LIMIT, acdOmitText("%d", work.sizeLimit));
  // Two decimals match the 0.01 step of the spin and fit the four-character limit: 0.5 is shown as
  // 0.50.
  SetCtlText(IDC_OMIT_SIZE_RATIO, acdOmitText("%.2f", work.sizeRatio));
  // The ranges given to the spins appear again in onSpin, in Validate and, for the limit, in
  // DoDataExchange. A changed range has to be changed in all of them.
  acdOmitSetupSpin(this, IDC_OMIT_ANGLE_SPIN, 1, 179, 5, true, static_cast<int>(work.angle));
  acdOmitSetupSpin(this, IDC_OMIT_SIZE_LIMIT_SPIN, 0, 9999, 5, true, work.sizeLimit);
  acdOmitSetupSpin(this, IDC_OMIT_PROTRUSION_SPIN, 0, 1000, 1, true, static_cast<int>(work.protrusion));
  // An up-down control counts in whole numbers, so its position can't hold the ratio. onSpin works
  // out the ratio and writes the text instead.
  acdOmitSetupSpin(this, IDC_OMIT_SIZE_RATIO_SPIN, 0, 1, 1, false, 0);
  acdOmitSetupSpin(this, IDC_OMIT_SIZE_ABOVE_SPIN, 0, 1000, 1, true, work.sizeAbove);
  // The tick has to be set before enableSizeGroup runs, since that method reads the check box and
  // not work.
  CheckCtl(IDC_OMIT_SHOW_SYMBOL, work.showSymbol ? 1 : 0);
  enableSizeGroup();
  m_sameColour = work.colorFromMember ? 1 : 0;
  m_sameWidth = work.widthFromMember ? 1 : 0;
  CheckCtl(IDC_OMT2_SAME_COLOR, m_sameColour);
  CheckCtl(IDC_OMT2_SAME_WIDTH, m_sameWidth);
  // With the colour taken from the straight duct, the width samples are drawn in colour 0 and not
  // in the stored colour. The click on the check box follows the same rule.
  if (m_sameColour) m_width.SetDrawColor(0);
  showPickers();
  m_picture.Attach(IDC_OMT2_PICTURE, this, ACD_OMT2_PICTURE_BITMAP, ACD_OMIT_PICTURE_BACK);
  return TRUE;
}

// Follows the check box as it stands now. work.showSymbol can differ from it, as it changes only
// in Validate.
void ACD_Omt2::enableSizeGroup() {
  const bool on = IsCtlChecked(IDC_OMIT_SHOW_SYMBOL) == 1;
  for (int id : kSizeGroup) EnableCtl(id, on);
  EnableCtl(3273, on);   // the size's "[mm]"
}

void ACD_Omt2::showPickers() { acdOmitShowPickers(this, m_sameColour == 1, m_sameWidth == 1); }

void ACD_Omt2::onSpin(int spin, int delta) {
  if (spin == IDC_OMIT_SIZE_RATIO_SPIN) {
    const std::string text = CtlText(IDC_OMIT_SIZE_RATIO);
    // The ratio moves by 0.01 per step: "0.50" with delta 1 becomes 0.51. An empty field starts at
    // 0.01 going down and at 0.75 going up, and the clamps below turn 0.76 back into 0.75.
    double r = text.empty() ? (delta < 0 ? 0.01 : 0.75) : std::atof(text.c_str()) + 0.01 * delta;
    if (r < 0.01) r = 0.01;
    if (r > 0.75) r = 0.75;
    SetCtlText(IDC_OMIT_SIZE_RATIO, acdOmitText("%.2f", r));
    return;
  }
  // The other spins show their own number: an empty edit starts from an end of the range.
  struct Range {
    int spin, edit, lo, hi;
  };
  constexpr Range kRanges[] = {{IDC_OMIT_ANGLE_SPIN, IDC_OMIT_ANGLE, 1, 179},
                               {IDC_OMIT_PROTRUSION_SPIN, IDC_OMIT_PROTRUSION, 0, 1000},
                               {IDC_OMIT_SIZE_LIMIT_SPIN, IDC_OMIT_SIZE_LIMIT, 0, 9999},
                               {IDC_OMIT_SIZE_ABOVE_SPIN, IDC_OMIT_SIZE_ABOVE, 0, 1000}};
  // Only an empty edit has its spin position set beforehand; with a number in the edit nothing is
  // done here. For the angle that means 1 on a step down and 179 on a step up.
  for (const Range& r : kRanges)
    if (r.spin == spin && CtlText(r.edit).empty())
      if (HWND h = CtlHwnd(spin)) ::SendMessageA(h, UDM_SETPOS32, 0, delta < 0 ? r.lo : r.hi);
}

// Picker choices go into work at once, while number fields and check boxes are read again in
// Validate.
bool ACD_Omt2::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == ADL_UDN_DELTAPOS) {
    onSpin(id, static_cast<int>(arg));
    return true;   // the spin goes on: the dialog never refuses the change
  }
  if (code == CBN_SELCHANGE) {
    if (id == IDC_OMIT_COLOR) {
      work.color = m_color.GetCurItem();
      m_width.SetDrawColor(work.color);
      return true;
    }
    if (id == IDC_OMIT_WIDTH) {
      const int32_t w = m_width.GetCurItem();
      // A picker without a usable width leaves the last chosen width in work.
      if (w != BBATRIF_WIDTH_NONE) work.lineWidth = static_cast<int16_t>(w);
      return true;
    }
    return false;
  }
  if (code != BN_CLICKED) return false;
  switch (id) {
    case IDC_OMIT_SHOW_SYMBOL: enableSizeGroup(); return true;
    case IDC_OMT2_SAME_COLOR:
      m_sameColour = IsCtlChecked(id) == 1 ? 1 : 0;
      // work.color is left alone while the box is ticked, so clearing the tick brings the chosen
      // colour back.
      m_width.SetDrawColor(m_sameColour ? 0 : work.color);
      showPickers();
      return true;
    case IDC_OMT2_SAME_WIDTH:
      m_sameWidth = IsCtlChecked(id) == 1 ? 1 : 0;
      showPickers();
      return true;
    default: return false;
  }
}

// Stops at the first field refused. The fields are written to work, and work to data, only after
// every check has passed, so a refusal leaves data unchanged.
bool ACD_Omt2::Validate() {
  // 1. the data exchange: the limit a whole number 0 to 9999, the ratio 0.01 to 0.75
  if (!UpdateData(TRUE)) return false;
  // 2. the protrusion and the angle
  double protrusion = 0, angle = 0, above = 0;
  if (!acdOmitNumber(CtlText(IDC_OMIT_PROTRUSION), &protrusion) || protrusion < 0 || protrusion > 1000)
    return acdOmitRefuse(this, ACD_MSG_OMIT_RANGE, "0", "1000", IDC_OMIT_PROTRUSION);
  if (!acdOmitNumber(CtlText(IDC_OMIT_ANGLE), &angle) || angle <= 0 || angle > 179)
    return acdOmitRefuse(this, ACD_MSG_OMIT_RANGE, "1", "179", IDC_OMIT_ANGLE);
  // 3. the size at and above the limit, while the symbol is shown
  const bool show = IsCtlChecked(IDC_OMIT_SHOW_SYMBOL) == 1;
  // With the symbol off this field is disabled, so its text is neither parsed nor able to block
  // the page.
  if (show && (!acdOmitNumber(CtlText(IDC_OMIT_SIZE_ABOVE), &above) || above < 0 || above > 1000))
    return acdOmitRefuse(this, ACD_MSG_OMIT_RANGE, "0", "1000", IDC_OMIT_SIZE_ABOVE);
  // 4. the values into the working block, and the block into the copy
  work.protrusion = protrusion;
  work.angle = angle;
  // The limit was checked to be at most 9999, so it fits 16 bits. The fixed size loses any
  // fraction: 250.7 is stored as 250.
  if (show) {
    work.showSymbol = 1;
    work.ratio = 0;
    work.sizeLimit = static_cast<int16_t>(m_sizeLimit);
    work.sizeRatio = m_sizeRatio;
    work.sizeAbove = static_cast<int32_t>(above);
  } else {
    // Only the flag is cleared. The limit, ratio and fixed size keep their earlier values for the
    // next time the symbol is shown.
    work.showSymbol = 0;
  }
  work.colorFromMember = IsCtlChecked(IDC_OMT2_SAME_COLOR) == 1;
  work.widthFromMember = IsCtlChecked(IDC_OMT2_SAME_WIDTH) == 1;
  // Only block 1 of the copy is replaced; the other blocks stay as they were.
  data.blocks[1] = work;
  return true;
}
