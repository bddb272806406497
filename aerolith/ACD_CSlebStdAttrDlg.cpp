// The sleeve standard attribute dialog (see ACD_CSlebStdAttrDlg.h).
#include "ACD_CSlebStdAttrDlg.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "framekit.h"
#include "geomkit.h"
#include "lschk.h"

namespace {

using K = ADL_CtlKind;
// The colour and width boxes are the host's (their standard entries and the by-layer ones).
const ADL_CtlDef kControls[] = {
    {-1, K::Static, "色種(&C)：", 6, 8, 50, 10, false, nullptr, false},
    {IDC_SLEB_COLOR, K::ComboList, "", 60, 6, 60, 120, false, nullptr, false},
    {-1, K::Group, "線幅", 4, 24, 120, 40, false, nullptr, false},
    {-1, K::Static, "外形線(&W)：", 10, 36, 50, 10, false, nullptr, false},
    {IDC_SLEB_OUTLINE_WIDTH, K::ComboList, "", 60, 34, 60, 100, false, nullptr, false},
    {-1, K::Static, "ハッチ(&H)：", 10, 50, 50, 10, false, nullptr, false},
    {IDC_SLEB_HATCH_WIDTH, K::ComboList, "", 60, 48, 60, 100, false, nullptr, false},
    {-1, K::Static, "ハッチ幅(&B)：", 6, 72, 54, 10, false, nullptr, false},
    {IDC_SLEB_PITCH, K::Edit, "", 60, 70, 40, 12, false, nullptr, false},
    {IDC_SLEB_PITCH_SPIN, K::Spin, "", 100, 70, 10, 12, false, nullptr, false},
    {IDC_SLEB_PICTURE, K::Button, "", 130, 6, 60, 60, false, nullptr, false},
    {IDOK, K::Button, "OK", 196, 6, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 196, 24, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 196, 42, 50, 14, false, nullptr, false},
};
// The size entry is worked out from the array, so a control added to kControls needs no count
// changed here.
const ADL_DlgTemplate kTemplate = {ACD_SLEB_STDATTR_TEMPLATE, "スリーブ属性変更", 252, 90, "ＭＳ Ｐゴシック", 9,
                                   kControls, static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};
// Both bounds are legal values themselves. The spin holds the pitch to them, and OnOK refuses a
// typed pitch outside them.
constexpr double kPitchLo = 0.1, kPitchHi = 99.9;

// One decimal, the same precision the pitch is rounded to: 2 gives "2.0".
std::string pitchText(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

}  // namespace

ACD_CSlebStdAttrDlg::ACD_CSlebStdAttrDlg(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

// The caller fills the value members and their Before twins ahead of this call, since the boxes
// are set up from them here. The base call comes first because the attached boxes need the windows
// of the controls.
BOOL ACD_CSlebStdAttrDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  m_colour.Attach(CtlHwnd(IDC_SLEB_COLOR));
  m_colour.SetControlHeight(10);
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  m_colour.SetByLayer(zum, layer);
  // A sleeve's own colour heads the box and is chosen.
  if (colour > 0) {
    // Neither ACD_SLEB_PECULIAR nor 0 gets this far, so for sleeves of differing colours no colour
    // is chosen here.
    m_colour.InsertItem(static_cast<uint32_t>(colour));
    m_colour.SetCurItem(static_cast<uint32_t>(colour));
    ShowColourInWidths(static_cast<uint32_t>(colour));
  }
  // Each width box likewise heads with the sleeve's own width and chooses it.
  const struct {
    BBATRIF_CLineWidthComboBoxEx* box;
    int id;
    int32_t width;
  } widths[] = {{&m_outline, IDC_SLEB_OUTLINE_WIDTH, outlineWidth}, {&m_hatch, IDC_SLEB_HATCH_WIDTH, hatchWidth}};
  for (const auto& w : widths) {
    w.box->Attach(CtlHwnd(w.id));
    w.box->SetControlHeight(10);
    w.box->SetByLayer(zum, layer);
    // Only ACD_SLEB_PECULIAR is left out; unlike the colour test above, a width of 0 is still
    // inserted and chosen.
    if (w.width != ACD_SLEB_PECULIAR) {
      w.box->InsertItem(w.width);
      w.box->SetCurItem(w.width);
    }
  }
  // A pitch of 0 leaves the field empty, which OnOK accepts as "unchanged" when several sleeves
  // are being changed. Only hatchPitch is rounded; hatchPitchBefore keeps its full value.
  hatchPitch = lcalcRoundDouble(hatchPitch, 1);
  if (lfigCmpr0D(hatchPitch) != 0) SetCtlText(IDC_SLEB_PITCH, pitchText(hatchPitch));
  return TRUE;
}

void ACD_CSlebStdAttrDlg::ShowColourInWidths(uint32_t colour) {
  m_outline.SetDrawColor(colour);
  m_hatch.SetDrawColor(colour);
}

// Handles a new colour choice and the pitch spin; other notifications go to the base class.
bool ACD_CSlebStdAttrDlg::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_SLEB_COLOR && code == CBN_SELCHANGE) {
    // With no current colour (0) the width samples keep the colour they had.
    if (const uint32_t c = m_colour.GetCurItem(); c != 0) ShowColourInWidths(c);
    return true;
  }
  if (id == IDC_SLEB_PITCH_SPIN && code == ADL_UDN_DELTAPOS) {
    // The spin steps the pitch by a tenth, held between the bounds.
    double v = std::atof(CtlText(IDC_SLEB_PITCH).c_str()) - static_cast<double>(static_cast<int>(arg)) / 10.0;
    if (lfigCmpr1D(v, kPitchLo) < 0) v = kPitchLo;
    if (lfigCmpr1D(v, kPitchHi) > 0) v = kPitchHi;
    SetCtlText(IDC_SLEB_PITCH, pitchText(v));
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

// Takes the box values, then closes only if the pitch is acceptable. After a refused pitch the
// dialog stays open, and the next OK reads the boxes again.
void ACD_CSlebStdAttrDlg::OnOK() {
  const uint32_t chosen = m_colour.GetCurItem();
  colour = chosen != 0 ? static_cast<int32_t>(chosen) : ACD_SLEB_PECULIAR;
  outlineWidth = m_outline.GetCurItem();
  hatchWidth = m_hatch.GetCurItem();
  const std::string text = CtlText(IDC_SLEB_PITCH);
  // This must precede the range check, which refuses an empty text. For a single sleeve an empty
  // field falls through to the message.
  if (text.empty() && mixed) {
    hatchPitch = hatchPitchBefore;   // left empty for several sleeves: unchanged
    EndDialog(IDOK);
    return;
  }
  const double v = std::atof(text.c_str());
  // The text is checked as well as the number because atof stops at the first character it cannot
  // use: "1.5x" would pass as 1.5.
  if (!text.empty() && lschkFdigit(text.c_str()) == 1 && lfigCmpr1D(v, kPitchLo) >= 0 && lfigCmpr1D(v, kPitchHi) <= 0) {
    hatchPitch = lcalcRoundDouble(v, 1);
    EndDialog(IDOK);
    return;
  }
  // The two strings are named variables because bounds holds pointers into them, which must stay
  // valid until the message has been set.
  const std::string lo = pitchText(kPitchLo), hi = pitchText(kPitchHi);
  const char* bounds[] = {lo.c_str(), hi.c_str(), nullptr};
  if (bmsgSet(ACD_SLEB_MSG_PITCH_RANGE, 4, bounds, 0)) bmsgDispMsgBox(0);
  SetFocusCtl(IDC_SLEB_PITCH);
}

int ACD_CSlebStdAttrDlg::ChangeSet(tagACD_SlebStdAttr* rec) const {
  int written = 0;
  // The comma keeps both assignments under the one if. A value still peculiar is not written, so
  // sleeves that differ keep their own.
  if (colour != colourBefore && colour != ACD_SLEB_PECULIAR) rec->color = static_cast<uint32_t>(colour), written = 1;
  if (outlineWidth != outlineBefore && outlineWidth != ACD_SLEB_PECULIAR)
    rec->outlineWidth = static_cast<int16_t>(outlineWidth), written = 1;
  if (hatchWidth != hatchBefore && hatchWidth != ACD_SLEB_PECULIAR)
    rec->hatchWidth = static_cast<int16_t>(hatchWidth), written = 1;
  // The pitch is shown and taken in tenths: one that rounds to the pitch at opening is unchanged.
  if (lfigCmpr1D(lcalcRoundDouble(hatchPitch, 1), lcalcRoundDouble(hatchPitchBefore, 1)) != 0)
    rec->hatchPitch = hatchPitch, written = 1;
  return written;
}
