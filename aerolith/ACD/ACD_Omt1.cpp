// The omission settings page of six tabs (see ACD_Omt1.h), and the helpers both pages share.
#include "ACD_Omt1.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "framekit.h"
#include "win32/ctlimage.h"
#include "win32/updown.h"

// The symbol pictures of the pages' buttons (line and ear, single-line, double-line and bulk).
HS_NAMED_BITMAP_RESOURCE("aerolith.DLL", "OMIT_LINE_01U", 48, 36);
HS_NAMED_BITMAP_RESOURCE("aerolith.DLL", "OMIT_EAR_01U", 48, 36);
HS_NAMED_BITMAP_RESOURCE("aerolith.DLL", "OMIT_LINE_02U", 48, 36);
HS_NAMED_BITMAP_RESOURCE("aerolith.DLL", "OMIT_EAR_02U", 48, 36);
HS_NAMED_BITMAP_RESOURCE("aerolith.DLL", "OMIT_LINE_ALLU", 48, 36);
HS_NAMED_BITMAP_RESOURCE("aerolith.DLL", "OMIT_EAR_ALLU", 48, 36);

namespace {

using K = ADL_CtlKind;
// A spin follows its edit in the table: it takes the edit as its buddy.
const ADL_CtlDef kControls[] = {
    {IDC_OMIT_LINE_1, K::Button, "", 8, 4, 50, 38, false, nullptr, false},
    {IDC_OMIT_EAR_1, K::Button, "", 62, 4, 50, 38, false, nullptr, false},
    {IDC_OMIT_LINE_2, K::Button, "", 8, 4, 50, 38, true, nullptr, false},
    {IDC_OMIT_EAR_2, K::Button, "", 62, 4, 50, 38, true, nullptr, false},
    {IDC_OMIT_LINE_ALL, K::Button, "", 8, 4, 50, 38, true, nullptr, false},
    {IDC_OMIT_EAR_ALL, K::Button, "", 62, 4, 50, 38, true, nullptr, false},
    {3274, K::Static, "直管からのはみ出し長①：", 8, 48, 90, 10, false, nullptr, false},
    {IDC_OMIT_PROTRUSION, K::Edit, "", 100, 46, 30, 12, false, nullptr, false},
    {IDC_OMIT_PROTRUSION_SPIN, K::Spin, "", 130, 46, 10, 12, false, nullptr, false},
    {3273, K::Static, "[mm]", 142, 48, 20, 10, false, nullptr, false},
    {3246, K::Static, "角度②：", 8, 64, 90, 10, false, nullptr, false},
    {IDC_OMIT_ANGLE, K::Edit, "", 100, 62, 30, 12, false, nullptr, false},
    {IDC_OMIT_ANGLE_SPIN, K::Spin, "", 130, 62, 10, 12, false, nullptr, false},
    {IDC_OMIT_RATIO_CAPTION, K::Static, "楕円弧の比率(&T)： 長軸 ① ： 短軸 ③", 8, 80, 120, 10, false, nullptr, false},
    {3250, K::Static, "1 ：", 8, 94, 20, 10, false, nullptr, false},
    {IDC_OMIT_RATIO, K::Edit, "", 30, 92, 30, 12, false, nullptr, false},
    {IDC_OMIT_RATIO_SPIN, K::Spin, "", 60, 92, 10, 12, false, nullptr, false},
    // The member kinds' colour and width.
    {3268, K::Group, "省略端記号", 166, 4, 80, 100, false, nullptr, false},
    {3236, K::Static, "色", 170, 16, 30, 10, false, nullptr, false},
    {IDC_OMIT_COLOR_SAME, K::ComboList, "", 170, 28, 70, 80, false, nullptr, false},
    {IDC_OMIT_COLOR, K::ComboList, "", 170, 28, 70, 80, true, nullptr, false},
    {IDC_OMIT_SAME_COLOR, K::Check, "直管と同じ", 170, 42, 60, 10, false, nullptr, false},
    {3238, K::Static, "線幅", 170, 56, 30, 10, false, nullptr, false},
    {IDC_OMIT_WIDTH_SAME, K::ComboList, "", 170, 68, 70, 80, false, nullptr, false},
    {IDC_OMIT_WIDTH, K::ComboList, "", 170, 68, 70, 80, true, nullptr, false},
    {IDC_OMIT_SAME_WIDTH, K::Check, "直管と同じ", 170, 82, 60, 10, false, nullptr, false},
    // Bulk omission's own colour and width.
    {3269, K::Group, "省略端記号", 166, 4, 80, 100, true, nullptr, false},
    {3240, K::Static, "色", 170, 16, 30, 10, true, nullptr, false},
    {IDC_OMIT_BULK_COLOR, K::ComboList, "", 170, 28, 70, 80, true, nullptr, false},
    {3242, K::Static, "線幅", 170, 56, 30, 10, true, nullptr, false},
    {IDC_OMIT_BULK_WIDTH, K::ComboList, "", 170, 68, 70, 80, true, nullptr, false},
};
// The page has no caption because it is created as a child inside the tab dialog. The three pairs
// of symbol buttons share one place in the table, as do pickers and placeholders, so LoadKind has
// to hide what the kind does not use.
const ADL_DlgTemplate kTemplate{ACD_OMT1_TEMPLATE, nullptr, 250, 112, "ＭＳ Ｐゴシック", 9, kControls,
                                static_cast<int>(std::size(kControls))};

// The six symbol buttons in pairs line / ear, and the bitmap each shows.
struct SymbolButton {
  int id;
  const char* bitmap;
};
// Line and ear must stay neighbours with the line at the even index, because twinOf finds the
// partner by flipping the lowest bit of the index: EAR_2 at 3 gives LINE_2 at 2.
constexpr SymbolButton kSymbolButtons[6] = {
    {IDC_OMIT_LINE_1, "OMIT_LINE_01U"},   {IDC_OMIT_EAR_1, "OMIT_EAR_01U"},   {IDC_OMIT_LINE_2, "OMIT_LINE_02U"},
    {IDC_OMIT_EAR_2, "OMIT_EAR_02U"},     {IDC_OMIT_LINE_ALL, "OMIT_LINE_ALLU"}, {IDC_OMIT_EAR_ALL, "OMIT_EAR_ALLU"}};

// The placeholders IDC_OMIT_COLOR_SAME and IDC_OMIT_WIDTH_SAME are not in this row; LoadKind shows
// and hides them by separate calls.
constexpr int kMemberRow[] = {3268, 3236, IDC_OMIT_COLOR, IDC_OMIT_SAME_COLOR, 3238, IDC_OMIT_WIDTH, IDC_OMIT_SAME_WIDTH};
constexpr int kBulkRow[] = {3269, 3240, IDC_OMIT_BULK_COLOR, 3242, IDC_OMIT_BULK_WIDTH};
constexpr int kRatioRow[] = {IDC_OMIT_RATIO_CAPTION, 3250, IDC_OMIT_RATIO, IDC_OMIT_RATIO_SPIN};
constexpr int kAngleRow[] = {3246, IDC_OMIT_ANGLE, IDC_OMIT_ANGLE_SPIN};
// This row is switched by enabling, not by hiding, so its text stays readable and Validate can
// still check it while it is disabled.
constexpr int kProtrusionRow[] = {3274, 3273, IDC_OMIT_PROTRUSION, IDC_OMIT_PROTRUSION_SPIN};

bool isEar(int id) { return id == IDC_OMIT_EAR_1 || id == IDC_OMIT_EAR_2 || id == IDC_OMIT_EAR_ALL; }
// The twin of a symbol button (line <-> ear).
int twinOf(int id) {
  for (int i = 0; i < 6; ++i)
    if (kSymbolButtons[i].id == id) return kSymbolButtons[i ^ 1].id;
  return 0;
}

}  // namespace

// The second character of the format decides the argument type: "%d" needs an int, so the value is
// cut towards zero first (12.7 gives "12"), while "%.2f" takes the double as it is. Other integer
// formats such as "%3d" would be handed a double and must not be used.
std::string acdOmitText(const char* format, double v) {
  char buf[48];
  if (format[1] == 'd') std::snprintf(buf, sizeof buf, format, static_cast<int>(v));
  else std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

// The whole text must be a number: "12a" stops at the "a" and fails, and an empty text fails too.
// The value is written even on failure (12 for "12a"), so callers must test the result before
// using it.
bool acdOmitNumber(const std::string& text, double* v) {
  char* end = nullptr;
  *v = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == 0;
}

// It returns false in every case, so that a validator can show the message, move the focus and
// fail in one return statement. The focus moves even when bmsgSet yields no message to show. The
// text list ends with a null.
bool acdOmitRefuse(ADL_CDialog* page, uint32_t code, const char* lo, const char* hi, int focus) {
  const char* texts[] = {lo, hi, nullptr};
  if (bmsgSet(code, 4, texts, 0)) bmsgDispMsgBox(0);
  page->SetFocusCtl(focus);
  return false;
}

void acdOmitFillPickers(BBATRIF_CColorComboBoxEx& colour, BBATRIF_CLineWidthComboBoxEx& width, uint32_t c, int16_t w) {
  // A negative result means the list lacks the value, so a stored colour outside the list is
  // inserted and then selected. The width picker below is treated the same way, after it has been
  // given the colour to draw with.
  if (colour.SetCurItem(c) < 0 && colour.InsertItem(c) >= 0) colour.SetCurItem(c);
  width.SetDrawColor(c);
  if (width.SetCurItem(w) < 0 && width.InsertItem(w) >= 0) width.SetCurItem(w);
}

// Placeholder and picker lie on the same spot, so exactly one of each pair is shown. The picker is
// also disabled while hidden.
void acdOmitShowPickers(ADL_CDialog* page, bool sameColour, bool sameWidth) {
  page->ShowCtl(IDC_OMIT_COLOR_SAME, sameColour);
  page->ShowCtl(IDC_OMIT_COLOR, !sameColour);
  page->EnableCtl(IDC_OMIT_COLOR, !sameColour);
  page->ShowCtl(IDC_OMIT_WIDTH_SAME, sameWidth);
  page->ShowCtl(IDC_OMIT_WIDTH, !sameWidth);
  page->EnableCtl(IDC_OMIT_WIDTH, !sameWidth);
}

void acdOmitSetupSpin(ADL_CDialog* page, int spin, int lo, int hi, unsigned increment, bool showsNumber, int pos) {
  HWND h = page->CtlHwnd(spin);
  if (!h) return;
  // With this style the spin itself writes its position into the edit, which works for whole
  // numbers only. The other spins leave the edit alone, and onSpin computes their text. The style
  // is set before the position is sent so that the position reaches the edit.
  if (showsNumber) ::SetWindowLongA(h, GWL_STYLE, ::GetWindowLongA(h, GWL_STYLE) | UDS_SETBUDDYINT);
  ::SendMessageA(h, UDM_SETRANGE32, static_cast<WPARAM>(lo), static_cast<LPARAM>(hi));
  ::SendMessageA(h, UDM_SETBASE, 10, 0);
  // A single acceleration entry gives the step: 5 for the angle, 1 for the protrusion and the
  // ratio, where onSpin scales it to tenths.
  UDACCEL accel{1, increment};
  ::SendMessageA(h, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
  if (showsNumber) ::SendMessageA(h, UDM_SETPOS32, 0, pos);
}

// The parent is null here because it is only known when the tab dialog calls Create.
ACD_Omt1::ACD_Omt1() : ADL_CDialog("aerolith.DLL", 1, &kTemplate, nullptr) {}

// Kind and block number part from 6 on: kind 6 is the bulk block, and kinds 7 and 8 are blocks[6]
// and blocks[7]. Kind 1 gives null, as that block belongs to ACD_Omt2. The pointer leads into the
// given settings, so writing through it changes them.
tagZGB_OmitBlock* ACD_Omt1::BlockOfKind(tagZGB_Omit* s, int k) {
  switch (k) {
    case 0: case 2: case 3: case 4: case 5: return &s->blocks[k];
    case 6: return &s->bulk;
    case 7: return &s->blocks[6];
    case 8: return &s->blocks[7];
    default: return nullptr;
  }
}

void ACD_Omt1::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_OMIT_PROTRUSION, m_protrusion);
  DDX_Text(pDX, IDC_OMIT_ANGLE, m_angle);
  DDX_Text(pDX, IDC_OMIT_RATIO, m_ratio);
  // The range check has to follow the exchange of the ratio directly, because MFC ties it to the
  // control exchanged last. It runs whichever symbol is chosen, so the ratio text must be valid
  // for a line too.
  DDV_MinMaxDouble(pDX, m_ratio, 0.01, 1.0);
}

BOOL ACD_Omt1::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  EnableCtl(IDC_OMIT_COLOR_SAME, false);
  EnableCtl(IDC_OMIT_WIDTH_SAME, false);
  // The pickers wrap controls of the template, so they can be attached only now that the window
  // exists.
  m_color.Attach(CtlHwnd(IDC_OMIT_COLOR));
  m_width.Attach(CtlHwnd(IDC_OMIT_WIDTH));
  m_bulkColor.Attach(CtlHwnd(IDC_OMIT_BULK_COLOR));
  m_bulkWidth.Attach(CtlHwnd(IDC_OMIT_BULK_WIDTH));
  for (BBATRIF_CAttrControlHeight* p : {static_cast<BBATRIF_CAttrControlHeight*>(&m_color),
                                        static_cast<BBATRIF_CAttrControlHeight*>(&m_width),
                                        static_cast<BBATRIF_CAttrControlHeight*>(&m_bulkColor),
                                        static_cast<BBATRIF_CAttrControlHeight*>(&m_bulkWidth)})
    p->SetControlHeight(10);
  for (int i = 0; i < 6; ++i) {
    m_buttons[i].Attach(kSymbolButtons[i].id, this, kSymbolButtons[i].bitmap, ACD_OMIT_PICTURE_BACK);
    m_buttons[i].DrawFlatFocus(true, true);
  }
  // The limits fit the longest valid texts: "1000", "179" and "0.01".
  LimitCtlText(IDC_OMIT_PROTRUSION, 4);
  LimitCtlText(IDC_OMIT_ANGLE, 3);
  LimitCtlText(IDC_OMIT_RATIO, 4);
  // A kind without a block falls back to block 0, so the pointer is never null here. LoadKind sets
  // the block again for the tab that is shown.
  work = *BlockOfKind(&data, BlockOfKind(&data, kind) ? kind : 0);
  acdOmitSetupSpin(this, IDC_OMIT_PROTRUSION_SPIN, 0, 1000, 1, false, 0);
  acdOmitSetupSpin(this, IDC_OMIT_ANGLE_SPIN, 1, 179, 5, true, static_cast<int>(work.angle));
  acdOmitSetupSpin(this, IDC_OMIT_RATIO_SPIN, 0, 1, 1, false, 0);
  m_sameColour = work.colorFromMember ? 1 : 0;
  m_sameWidth = work.widthFromMember ? 1 : 0;
  CheckCtl(IDC_OMIT_SAME_COLOR, m_sameColour);
  CheckCtl(IDC_OMIT_SAME_WIDTH, m_sameWidth);
  showPickers();
  return TRUE;
}

// One page serves several tabs, so every state an earlier kind may have left behind is reset
// before this kind's own controls are set. The page must have been created, and `kind` set, before
// the call. The values come from the page's copy, where Validate stored them, so edits survive a
// change of tab.
bool ACD_Omt1::LoadKind() {
  tagZGB_OmitBlock* b = BlockOfKind(&data, kind);
  if (!b) return false;
  // 1. the working block and the two "same" boxes
  work = *b;
  m_sameColour = work.colorFromMember ? 1 : 0;
  m_sameWidth = work.widthFromMember ? 1 : 0;
  CheckCtl(IDC_OMIT_SAME_COLOR, m_sameColour);
  CheckCtl(IDC_OMIT_SAME_WIDTH, m_sameWidth);
  // 2. every symbol button off and hidden; the member row shown, the bulk row hidden
  for (const SymbolButton& s : kSymbolButtons) {
    CheckCtl(s.id, 0);
    ShowCtl(s.id, false);
  }
  for (int id : kBulkRow) ShowCtl(id, false);
  for (int id : kMemberRow) ShowCtl(id, true);
  // A double-line ear shown before may have left this row disabled.
  for (int id : kProtrusionRow) EnableCtl(id, true);
  ShowCtl(IDC_OMIT_COLOR_SAME, true);
  ShowCtl(IDC_OMIT_WIDTH_SAME, true);
  // 3. the texts
  SetCtlText(IDC_OMIT_PROTRUSION, acdOmitText("%d", work.protrusion));
  SetCtlText(IDC_OMIT_ANGLE, acdOmitText("%d", work.angle));
  SetCtlText(IDC_OMIT_RATIO, acdOmitText("%.2f", work.ratio));
  // 4. the symbol buttons of the kind
  const bool ear = work.symbolKind == 1;
  // The kinds differ in their button pair and in the axis number of the ratio caption, ① for
  // single-line and ④ for the others.
  if (IsSingleLineKind(kind)) {
    ShowCtl(IDC_OMIT_LINE_1, true);
    ShowCtl(IDC_OMIT_EAR_1, true);
    CheckCtl(ear ? IDC_OMIT_EAR_1 : IDC_OMIT_LINE_1, 1);
    SetCtlText(IDC_OMIT_RATIO_CAPTION, "楕円弧の比率(&T)： 長軸 ① ： 短軸 ③");
  } else if (IsDoubleLineKind(kind)) {
    ShowCtl(IDC_OMIT_LINE_2, true);
    ShowCtl(IDC_OMIT_EAR_2, true);
    CheckCtl(ear ? IDC_OMIT_EAR_2 : IDC_OMIT_LINE_2, 1);
    // A double-line member's ear reaches by the member's width, not by a protrusion.
    if (ear)
      for (int id : kProtrusionRow) EnableCtl(id, false);
    SetCtlText(IDC_OMIT_RATIO_CAPTION, "楕円弧の比率(&T)： 長軸 ④ ： 短軸 ③");
  } else if (kind == 6) {
    for (int id : {IDC_OMIT_LINE_ALL, IDC_OMIT_EAR_ALL}) {
      ShowCtl(id, true);
      EnableCtl(id, true);
    }
    CheckCtl(ear ? IDC_OMIT_EAR_ALL : IDC_OMIT_LINE_ALL, 1);
    // Step 2 showed the member row and both placeholders, so bulk has to hide them again before
    // its own row takes their place.
    for (int id : kMemberRow) ShowCtl(id, false);
    ShowCtl(IDC_OMIT_COLOR_SAME, false);
    ShowCtl(IDC_OMIT_WIDTH_SAME, false);
    for (int id : kBulkRow) ShowCtl(id, true);
    SetCtlText(IDC_OMIT_RATIO_CAPTION, "楕円弧の比率(&T)： 長軸 ④ ： 短軸 ③");
  } else {
    return false;
  }
  // 5. the ear has a ratio and no angle; the line an angle and no ratio
  enableSymbolRows();
  // 6. placeholders or pickers, and the pickers' values
  if (kind != 6) showPickers();
  acdOmitFillPickers(m_color, m_width, work.color, work.lineWidth);
  // acdOmitFillPickers has just set the block's own colour for the width picker; while the colour
  // comes from the straight, the widths are drawn with 0 instead, as when the box is ticked by
  // hand.
  if (m_sameColour) m_width.SetDrawColor(0);
  acdOmitFillPickers(m_bulkColor, m_bulkWidth, data.bulk.color, data.bulk.lineWidth);
  if (HWND spin = CtlHwnd(IDC_OMIT_ANGLE_SPIN)) ::SendMessageA(spin, UDM_SETPOS32, 0, static_cast<int>(work.angle));
  // 7. the values into the data exchange; the focus where the first value is typed
  UpdateData(TRUE);
  // The double-line ear has its protrusion disabled, so the focus goes to the ratio there.
  SetFocusCtl(ear && (kind == 3 || kind == 5) ? IDC_OMIT_RATIO : IDC_OMIT_PROTRUSION);
  return true;
}

// It reads the symbol from the working block, so symbolKind must be set before the call.
void ACD_Omt1::enableSymbolRows() {
  const bool ear = work.symbolKind == 1;
  for (int id : kRatioRow) EnableCtl(id, ear);
  for (int id : kAngleRow) EnableCtl(id, !ear);
}

// Bulk omission has its own pickers and no placeholders.
void ACD_Omt1::showPickers() {
  if (kind != 6) acdOmitShowPickers(this, m_sameColour == 1, m_sameWidth == 1);
}

// The two buttons act as a radio pair: the clicked one is forced on, even if it was on already,
// and its twin off. Only the working block changes; the page's copy follows in Validate.
void ACD_Omt1::chooseSymbol(int id) {
  const bool ear = isEar(id);
  CheckCtl(id, 1);
  CheckCtl(twinOf(id), 0);
  work.symbolKind = ear ? 1 : 0;
  enableSymbolRows();
  // The double-line buttons also switch the protrusion row.
  if (id == IDC_OMIT_LINE_2 || id == IDC_OMIT_EAR_2)
    for (int row : kProtrusionRow) EnableCtl(row, id == IDC_OMIT_LINE_2);
  SetFocusCtl(id == IDC_OMIT_EAR_2 ? IDC_OMIT_RATIO : IDC_OMIT_PROTRUSION);
}

// The step starts from the text in the edit, not from the spin's own position, so a number typed
// by hand is taken into account. The sign of delta gives the direction.
void ACD_Omt1::onSpin(int spin, int delta) {
  const std::string text = CtlText(spin == IDC_OMIT_PROTRUSION_SPIN ? IDC_OMIT_PROTRUSION
                                   : spin == IDC_OMIT_RATIO_SPIN     ? IDC_OMIT_RATIO
                                                                     : IDC_OMIT_ANGLE);
  double v = 0;
  const bool empty = !acdOmitNumber(text, &v) && text.empty();
  if (spin == IDC_OMIT_PROTRUSION_SPIN) {
    const int lo = IsSingleLineKind(kind) ? 1 : 0;
    // An empty edit jumps to an end of the range, down to the lower bound and up to 1000.
    // Otherwise a single-line "1" stepped down reaches 0 and returns to 1, and "1000" stepped up
    // stays at 1000.
    int n = empty ? (delta < 0 ? lo : 1000) : std::atoi(text.c_str()) + delta;
    if (!empty && n <= 0) n = lo;
    if (n > 1000) n = 1000;
    SetCtlText(IDC_OMIT_PROTRUSION, acdOmitText("%d", n));
  } else if (spin == IDC_OMIT_RATIO_SPIN) {
    if (empty) {
      SetCtlText(IDC_OMIT_RATIO, delta < 0 ? "0.01" : acdOmitText("%.1f", 1.0));
      return;
    }
    const double base = std::atof(text.c_str());
    // Steps are tenths until one would reach zero, then hundredths: "0.35" up gives "0.45", "0.10"
    // down gives "0.09", and "0.01" down stays at "0.01". Above 1 the text becomes "1.0", as for
    // "0.95" up.
    double r = base + 0.1 * delta;
    if (r <= 0) {
      r = base + 0.01 * delta;
      if (r <= 0) r = 0.01;
      SetCtlText(IDC_OMIT_RATIO, acdOmitText("%.2f", r));
    } else if (r > 1) {
      SetCtlText(IDC_OMIT_RATIO, acdOmitText("%.1f", 1.0));
    } else {
      SetCtlText(IDC_OMIT_RATIO, acdOmitText("%.2f", r));
    }
  } else if (spin == IDC_OMIT_ANGLE_SPIN && empty) {
    // The angle's spin shows its own number: an empty edit starts from an end of the range.
    if (HWND h = CtlHwnd(spin)) ::SendMessageA(h, UDM_SETPOS32, 0, delta < 0 ? 1 : 179);
  }
}

// True means the event was handled here. Changes go into the working block or the two flags, and
// nothing reaches the page's copy before Validate.
bool ACD_Omt1::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == ADL_UDN_DELTAPOS &&
      (id == IDC_OMIT_ANGLE_SPIN || id == IDC_OMIT_PROTRUSION_SPIN || id == IDC_OMIT_RATIO_SPIN)) {
    onSpin(id, static_cast<int>(arg));
    return true;   // the spin goes on: the dialog never refuses the change
  }
  if (code == CBN_SELCHANGE) {
    switch (id) {
      case IDC_OMIT_COLOR:
      case IDC_OMIT_BULK_COLOR: {
        BBATRIF_CColorComboBoxEx& c = id == IDC_OMIT_COLOR ? m_color : m_bulkColor;
        // Both colour pickers write the same working block, which is the bulk block while the kind
        // is 6. The width picker beside the one used is then redrawn in the new colour.
        work.color = c.GetCurItem();
        (id == IDC_OMIT_COLOR ? m_width : m_bulkWidth).SetDrawColor(work.color);
        return true;
      }
      case IDC_OMIT_WIDTH:
      case IDC_OMIT_BULK_WIDTH: {
        const int32_t w = (id == IDC_OMIT_WIDTH ? m_width : m_bulkWidth).GetCurItem();
        // The result is compared as 32 bits before it is narrowed; without a selected width the
        // block keeps its old one.
        if (w != BBATRIF_WIDTH_NONE) work.lineWidth = static_cast<int16_t>(w);
        return true;
      }
      default: return false;
    }
  }
  if (code != BN_CLICKED) return false;
  for (const SymbolButton& s : kSymbolButtons)
    if (s.id == id) {
      chooseSymbol(id);
      return true;
    }
  if (id == IDC_OMIT_SAME_COLOR) {
    // Ticking the box leaves work.color untouched, so the chosen colour is back when the tick is
    // removed.
    m_sameColour = IsCtlChecked(id) == 1 ? 1 : 0;
    m_width.SetDrawColor(m_sameColour ? 0 : work.color);
    showPickers();
    return true;
  }
  if (id == IDC_OMIT_SAME_WIDTH) {
    m_sameWidth = IsCtlChecked(id) == 1 ? 1 : 0;
    showPickers();
    return true;
  }
  return false;
}

// The checks run from the general to the particular and stop at the first failure, with the
// working block's numbers and the page's copy still unchanged. ACD_OMIT calls this before it
// leaves the tab or closes with OK.
bool ACD_Omt1::Validate() {
  // 1. the data exchange (MFC's own messages for the whole numbers and the ratio's range)
  if (!UpdateData(TRUE)) return false;
  // 2. the protrusion: single-line symbols must stick out
  double protrusion = 0;
  const bool single = IsSingleLineKind(kind);
  // Single-line kinds refuse 0 and the others accept it; the upper bound 1000 is included for
  // both.
  if (!acdOmitNumber(CtlText(IDC_OMIT_PROTRUSION), &protrusion) || (single ? protrusion <= 0 : protrusion < 0) ||
      protrusion > 1000)
    return acdOmitRefuse(this, ACD_MSG_OMIT_RANGE, single ? "1" : "0", "1000", IDC_OMIT_PROTRUSION);
  // 3. the ear's ratio or the line's angle
  double ratio = 0, angle = 0;
  const bool ear = work.symbolKind == 1;
  if (ear) {
    if (!acdOmitNumber(CtlText(IDC_OMIT_RATIO), &ratio) || ratio < 0.01 || ratio > 1)
      return acdOmitRefuse(this, ACD_MSG_OMIT_RATIO, "0.01", "1.00", IDC_OMIT_RATIO);
  } else if (!acdOmitNumber(CtlText(IDC_OMIT_ANGLE), &angle) || angle <= 0 || angle > 179) {
    return acdOmitRefuse(this, ACD_MSG_OMIT_RANGE, "1", "179", IDC_OMIT_ANGLE);
  }
  // 5. the values into the working block, and the block into the copy
  work.protrusion = protrusion;
  // Only the chosen symbol's value is stored, so the other one keeps what the block held: an ear
  // leaves the old angle in place.
  if (ear) work.ratio = ratio;
  else work.angle = angle;
  work.colorFromMember = IsCtlChecked(IDC_OMIT_SAME_COLOR) == 1;
  work.widthFromMember = IsCtlChecked(IDC_OMIT_SAME_WIDTH) == 1;
  // The pickers and symbol buttons have already written their part into `work`, so the whole block
  // can be copied at once. A kind without a block stores nothing.
  if (tagZGB_OmitBlock* b = BlockOfKind(&data, kind)) *b = work;
  return true;
}
