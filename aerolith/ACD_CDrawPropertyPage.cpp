// The drawing-settings page base and the spin helpers of its edit boxes (see
// ACD_CDrawPropertyPage.h).
#include "ACD_CDrawPropertyPage.h"
#include "bgbl_aplnum.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ACD_CDrawSheet.h"
#include "bbatrif_linewidth.h"
#include "bbatrif_sample.h"
#include "bgb_colorlayer.h"
#include "bgb_layertable.h"
#include "bif_layercombo.h"
#include "acd_errmsg.h"
#include "framekit.h"
#include "mfc/afxfile.h"
#include "zfl_hyojun.h"
#include "lschk.h"

namespace {
// Gives the pages of the drawing-settings sheet their apply and reset flow, and the helpers for
// spin controls, checked number entry, rule files, path display and lists. OnApply runs through
// OnOK into the virtual StoreSettings, and OnReset into the virtual LoadSettings with the sheet's
// working record. The spin helpers take the edit's text, not the control's position, as the
// current value and then bring the two together. Colour and width lists carry their values as item
// data, so reading and selecting never depend on the captions.
constexpr const char* kModule = "aerolith.DLL";

void showNumber(CWnd* edit, const char* fmt, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, v);
  edit->SetWindowText(buf);
}
void showInt(CWnd* edit, int v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d", v);
  edit->SetWindowText(buf);
}
std::string textOf(CWnd* edit) {
  CString t;
  edit->GetWindowText(t);
  return t.str();
}

// The whole-number stepping shared by the 16-bit and 32-bit forms; `setPos` moves the control.
template <class SetPos>
void spinInt(const NMUPDOWN* note, int lo, int hi, CWnd* edit, SetPos setPos) {
  // Text that doesn't start with a number counts as 0.
  int v = std::atoi(textOf(edit).c_str());
  // A value under the range goes to the lower bound without the step: with a range of 1 to 10, an
  // empty edit shows 1 even when the step is +1.
  if (v < lo) {
    showInt(edit, lo);
    setPos(lo);
    return;
  }
  if (v <= hi) {
    if (v == note->iPos) {
      v = note->iPos + note->iDelta;
      if (v >= lo && v <= hi) {
        showInt(edit, v);   // the control steps itself
        return;
      }
    } else {
      // The text was typed since the last step, so the control's position is out of date and has
      // to be set. With position 3, text 7 and a step of +1, both become 8.
      v += note->iDelta;
      if (v >= lo && v <= hi) {
        showInt(edit, v);
        setPos(v);
        return;
      }
    }
  }
  // Reached with a value above the range or a step that leaves it. In 0 to 10, a text of 25 gives
  // 10, and so does 10 stepped by +1.
  const int bound = v < lo ? lo : hi;
  showInt(edit, bound);
  setPos(bound);
}
}  // namespace

ACD_CDrawPropertyPage::ACD_CDrawPropertyPage(const ADL_DlgTemplate* tmpl) : ADL_CPropertyPage(kModule, tmpl, 0) {}

// StoreSettings' answer is not looked at: the page is marked applied and TRUE returned in any
// case. A page that can refuse its values must check them in its own override first, as
// ACD_CDrawBatPage does.
BOOL ACD_CDrawPropertyPage::OnApply() {
  applied = 1;
  OnOK();
  return TRUE;
}

// A page is no dialog of its own: OK stores the page and ends nothing.
void ACD_CDrawPropertyPage::OnOK() { StoreSettings(); }

void ACD_CDrawPropertyPage::OnReset() {
  // A page without a sheet has no working record to reload and stays as it is.
  if (sheet) LoadSettings(&sheet->working);
}

BOOL ACD_CDrawPropertyPage::OnKillActive() {
  if (!UpdateData(TRUE)) return FALSE;
  return ADL_CPropertyPage::OnKillActive();
}

// The text is multiplied by ten to compare it with the control, which counts tenths: "1.5" belongs
// to position 15, and a step of +1 gives 16, shown as 1.6.
void acdSpinDecimalEdit(const NMUPDOWN* note, CSpinButtonCtrl* spin, CWnd* edit) {
  if (!note || !spin || !edit) return;
  const double v = std::atof(textOf(edit).c_str());
  int lo = 0, hi = 0;
  spin->GetRange(lo, hi);
  double n = v * 10.0;
  if (n >= lo && n <= hi) {
    // The second test refuses texts between two tenths: 1.25 gives 12.5, which the cast would cut
    // to 12 and wrongly match with position 12.
    if (note->iPos == static_cast<int>(n) && static_cast<double>(note->iPos) == n) {
      n = note->iPos + note->iDelta;
      if (n >= lo && n <= hi) {
        showNumber(edit, "%.1f", n / 10.0);
        return;
      }
    } else {
      const double w = v + note->iDelta / 10.0;
      n = w * 10.0;
      if (n >= lo && n <= hi) {
        showNumber(edit, "%.1f", w);
        // The half is added because the cast cuts towards zero; a product just under 21 would
        // otherwise set position 20.
        spin->SetPos(static_cast<int>(n + (n < 0 ? -0.5 : 0.5)));
        return;
      }
    }
  }
  // `n` holds the stepped value if the step left the range, else the typed one, so it tells which
  // bound was passed: in 0 to 100, 10.0 stepped by +1 gives 101 and ends at 10.0.
  const int bound = n < lo ? lo : hi;
  showNumber(edit, "%.1f", bound / 10.0);
  spin->SetPos(bound);
}

void acdSpinIntEdit(const NMUPDOWN* note, CSpinButtonCtrl* spin, CWnd* edit) {
  if (!note || !spin || !edit) return;
  int lo = 0, hi = 0;
  spin->GetRange(lo, hi);
  spinInt(note, lo, hi, edit, [spin](int p) { spin->SetPos(p); });
}

// Talks to the control in the 32-bit messages, so ranges and positions beyond 16 bits come through
// whole.
void acdSpinIntEdit32(const NMUPDOWN* note, CSpinButtonCtrl* spin, CWnd* edit) {
  if (!note || !spin || !edit) return;
  const HWND h = spin->GetSafeHwnd();
  int lo = 0, hi = 0;
  ::SendMessageA(h, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lo), reinterpret_cast<LPARAM>(&hi));
  spinInt(note, lo, hi, edit, [h](int p) { ::SendMessageA(h, UDM_SETPOS32, 0, p); });
}

int acdGetEditShortInRange(CWnd* dialog, CWnd* edit, int16_t* dest, int16_t minValue, int16_t maxValue) {
  // Missing arguments give 0 without an error box.
  if (!edit || !dest) return 0;
  const std::string text = textOf(edit);
  if (!lschkDigit(text.c_str())) {
    acdErrMessageBox3();
  } else {
    // A number of more digits than a long holds lies outside every 16-bit range.
    const long v = std::strtol(text.c_str(), nullptr, 10);
    if (v >= minValue && v <= maxValue) {
      *dest = static_cast<int16_t>(v);
      return 1;
    }
    acdErrMessageBox1(minValue, maxValue);
  }
  // Both kinds of error end here, after their box is closed. The TRUE says that the first
  // parameter is a window handle; going through the dialog, not a plain focus call, also keeps its
  // default button right.
  if (dialog && dialog->GetSafeHwnd())
    ::SendMessageA(dialog->GetSafeHwnd(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(edit->GetSafeHwnd()), TRUE);
  return 0;
}

int acdGetEditShortInRangeB(CWnd* dialog, CWnd* edit, int16_t* dest, int16_t minValue, int16_t maxValue) {
  return acdGetEditShortInRange(dialog, edit, dest, minValue, maxValue);
}

int acdSaveDrawRuleFile(const char* path, ZGB_CShoki* record, int flag) {
  if (zflWriteHyojyun(5, bgbZidToPtr(BGB_sCSys.curZid), path, record, flag)) return 1;
  CFileStatus status;
  // Only picks the message: one for a file that is there but could not be written, another for one
  // that does not exist.
  const bool exists = path && CFile::GetStatus(path, status);
  // A null path goes in as an empty text, so the first entry is never the nullptr that closes the
  // array.
  const char* inserts[] = {path ? path : "", nullptr};
  if (bmsgSet(exists ? 0x50040081 : 0x50040080, 4, inserts, 0)) bmsgDispMsgBox(0);
  return 0;
}

void acdSetPathTextEllipsis(const char* path, CWnd* control) {
  if (!control) return;
  const std::string p = path ? path : "";
  if (p.empty()) {
    control->SetWindowText("");
    return;
  }
  // The host draws the page's text at a fixed width per byte.
  constexpr int kByteWidth = 6;
  RECT r{};
  control->GetWindowRect(&r);
  // An estimate from the byte count, not a measurement: a control 120 pixels wide takes 20 bytes,
  // and a two-byte character counts as 12 pixels.
  if (static_cast<long>(p.size()) * kByteWidth <= r.right - r.left) {
    control->SetWindowText(p.c_str());
    return;
  }
  // "C:\data\rules\a.dat" becomes "C:\...\a.dat". A name without a backslash has no head and is
  // kept whole behind the dots.
  const size_t first = p.find('\\');
  const size_t last = p.find_last_of('\\');
  const std::string head = first == std::string::npos ? "" : p.substr(0, first + 1);
  const std::string tail = last == std::string::npos ? p : p.substr(last + 1);
  control->SetWindowText((head + "...\\" + tail).c_str());
}

namespace {
constexpr int kColourCount = 16;
// Widths are hundredths: 25 gives "0.25", while 0 is the normal width and gets a word instead of a
// number.
std::string widthText(int32_t w) {
  if (w == 0) return "標準";
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", w / 100.0);
  return b;
}
}  // namespace

namespace {
constexpr const char kByLayerText[] = "随層";

// Empties the list first, so it can be called again on a filled one. `at` follows the item to
// select and stays -1 while the colour has not been met.
void fillColours(ADL_CDialog* page, int id, uint32_t color, bool byLayer) {
  if (!page) return;
  page->ComboReset(id);
  int at = -1;
  for (int c = 1; c <= kColourCount; ++c) {
    const int i = page->ComboAdd(id, std::to_string(c), static_cast<uintptr_t>(c));
    if (static_cast<uint32_t>(c) == color) at = i;
  }
  if (byLayer) {
    const int i = page->ComboAdd(id, kByLayerText, BGB_COLOR_BY_LAYER);
    if (bgbColorIsByLayer(color)) at = i;
  }
  // An unlisted colour is added so that the selection can still show it: 20 becomes a first entry
  // "20" with 20 as its data.
  if (at < 0) at = page->ComboInsert(id, 0, std::to_string(color), color);
  page->ComboSetCurSel(id, at);
}

// Built like fillColours, with the standard widths in place of the numbers 1 to 16.
void fillWidths(ADL_CDialog* page, int id, int32_t width, bool byLayer) {
  if (!page) return;
  page->ComboReset(id);
  int at = -1;
  for (int v : BBATRIF_STANDARD_WIDTHS) {
    const int i = page->ComboAdd(id, widthText(v), static_cast<uintptr_t>(v));
    if (v == width) at = i;
  }
  if (byLayer) {
    const int i = page->ComboAdd(id, kByLayerText, static_cast<uintptr_t>(BBATRIF_WIDTH_BY_LAYER));
    if (width == BBATRIF_WIDTH_BY_LAYER) at = i;
  }
  if (at < 0) at = page->ComboInsert(id, 0, widthText(width), static_cast<uintptr_t>(static_cast<uint32_t>(width)));
  page->ComboSetCurSel(id, at);
}
}  // namespace

void acdFillColorList(ADL_CDialog* page, int id, uint32_t color) { fillColours(page, id, color, false); }
void acdFillWidthList(ADL_CDialog* page, int id, int32_t width) { fillWidths(page, id, width, false); }
void acdFillColorListByLayer(ADL_CDialog* page, int id, uint32_t color) { fillColours(page, id, color, true); }
void acdFillWidthListByLayer(ADL_CDialog* page, int id, int32_t width) { fillWidths(page, id, width, true); }

void acdShowListSamples(ADL_CDialog* page, int colourId, int widthId, BGB_CZum* zum, int32_t layer, uint32_t custom) {
  if (!page) return;
  const uint32_t layerColour = bgbColorOnLayer(zum, BGB_COLOR_BY_LAYER, layer);
  // The layer's colour stays as the sample if nothing is selected. The selection is read at the
  // time of the call, so the samples need another call after the layer or the colour changes.
  uint32_t sample = layerColour, v = 0;
  if (acdListValue(page, colourId, &v)) sample = v == custom ? BGB_CSys_UserSet::GetCurPenColor() : bgbColorOnLayer(zum, v, layer);
  bbatrifSetSampleColor(page->CtlHwnd(colourId), layerColour);
  bbatrifSetSampleColor(page->CtlHwnd(widthId), sample);
}

bool acdListValue(const ADL_CDialog* page, int id, uint32_t* out) {
  if (!page || !out) return false;
  const int sel = page->ComboGetCurSel(id);
  if (sel < 0) return false;
  *out = static_cast<uint32_t>(page->ComboItemData(id, sel));
  return true;
}

// Takes the first match; if there is none, the present selection stays.
bool acdSelectListData(ADL_CDialog* page, int id, uintptr_t data) {
  if (!page) return false;
  for (int i = 0; i < page->ComboCount(id); ++i)
    if (page->ComboItemData(id, i) == data) {
      page->ComboSetCurSel(id, i);
      return true;
    }
  return false;
}

bool acdFillLayerList(ADL_CDialog* page, int id, BGB_CZum* zum, int32_t number) {
  if (!page) return false;
  BIF_CLayerComboBox box;
  if (!box.Attach(page->CtlHwnd(id))) return false;
  box.Init(1, zum, number, int32_t(bgblsysAplNumToLayNum(BGB_sCSys.curEquip)) - 1);
  // The test for a negative number comes first, so that it can't pass as selected by equalling a
  // negative answer for "no layer".
  return number >= 0 && box.GetCurLayer() == number;
}

bool acdChooseLayer(ADL_CDialog* page, int id) {
  BIF_CLayerComboBox box;
  return page && box.Attach(page->CtlHwnd(id)) && box.SelectLayer();
}
