// The attribute dialog of equipment-number labels (see ACD_CKbnAttrDlg.h).
#include "ACD_CKbnAttrDlg.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ACD_WordStyle.h"
#include "bform.h"
#include "bif_layercombo.h"
#include "geomkit.h"
#include "win32/win32.h"

namespace {

using A = tagACD_KibanAttr;
using K = ADL_CtlKind;

// The captions 3565, 3566 and 3567 must stay consecutive and in the order of the three size
// fields, because EnableSizeEdits reaches them as 3565 + i.
const ADL_CtlDef kControls[] = {
    {IDC_KBA_SHAPE_MARK, K::Check, "絵柄(&D)", 7, 7, 50, 10, false, nullptr, false},
    {IDC_KBA_CIRCLE, K::Radio, "円", 14, 20, 30, 10, false, nullptr, false},
    {IDC_KBA_ELLIPSE, K::Radio, "楕円", 48, 20, 30, 10, false, nullptr, false},
    {IDC_KBA_HEXAGON, K::Radio, "六角形", 82, 20, 40, 10, false, nullptr, false},
    {3565, K::Static, "Ａ：", 14, 35, 14, 10, false, nullptr, false},
    {IDC_KBA_SIZE_A, K::Edit, "", 30, 33, 40, 12, false, nullptr, false},
    {3566, K::Static, "Ｂ：", 14, 50, 14, 10, false, nullptr, false},
    {IDC_KBA_SIZE_B, K::Edit, "", 30, 48, 40, 12, false, nullptr, false},
    {3567, K::Static, "Ｃ：", 14, 65, 14, 10, false, nullptr, false},
    {IDC_KBA_SIZE_C, K::Edit, "", 30, 63, 40, 12, false, nullptr, false},
    {IDC_KBA_COLOR_MARK, K::Check, "色種(&C)：", 7, 85, 50, 10, false, nullptr, false},
    {IDC_KBA_COLOR, K::ComboEdit, "", 60, 83, 60, 100, false, nullptr, false},
    {IDC_KBA_WIDTH_MARK, K::Check, "線幅(&W)：", 7, 100, 50, 10, false, nullptr, false},
    {IDC_KBA_WIDTH, K::ComboEdit, "", 60, 98, 60, 100, false, nullptr, false},
    {IDC_KBA_LAYER_MARK, K::Check, "ﾚｲﾔ(&L)：", 7, 115, 50, 10, false, nullptr, false},
    {IDC_KBA_LAYER, K::ComboList, "", 60, 113, 60, 100, false, nullptr, false},
    {IDC_KBA_LAYER_CHOICE, K::Button, "...", 122, 113, 15, 13, false, nullptr, false},
    {IDC_KBA_FONT_MARK, K::Check, "ﾌｫﾝﾄ(&F)：", 130, 7, 50, 10, false, nullptr, false},
    {IDC_KBA_FONT, K::ComboEdit, "", 185, 5, 90, 100, false, nullptr, false},
    {IDC_KBA_HEIGHT_MARK, K::Check, "高さ(&Y)：", 130, 22, 50, 10, false, nullptr, false},
    {IDC_KBA_HEIGHT, K::ComboEdit, "", 185, 20, 50, 100, false, nullptr, false},
    {IDC_KBA_TWIDTH_MARK, K::Check, "幅(&X)：", 130, 37, 50, 10, false, nullptr, false},
    {IDC_KBA_TWIDTH, K::ComboEdit, "", 185, 35, 50, 100, false, nullptr, false},
    {IDC_KBA_SPACING_MARK, K::Check, "間隔(&S)：", 130, 52, 50, 10, false, nullptr, false},
    {IDC_KBA_SPACING, K::ComboEdit, "", 185, 50, 50, 100, false, nullptr, false},
    {IDC_KBA_SLANT_MARK, K::Check, "傾斜(&I)：", 130, 67, 50, 10, false, nullptr, false},
    {IDC_KBA_SLANT, K::ComboEdit, "", 185, 65, 50, 100, false, nullptr, false},
    {IDC_KBA_PATTERN_MARK, K::Check, "文字ﾊﾟﾀｰﾝ(&P)：", 130, 85, 55, 10, false, nullptr, false},
    {IDC_KBA_PATTERN, K::ComboList, "", 185, 83, 90, 100, false, nullptr, false},
    {IDOK, K::Button, "OK", 130, 113, 45, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 180, 113, 45, 14, false, nullptr, false},
    {IDC_KBA_TAKE, K::Button, "属性取得", 230, 113, 45, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_KBNATTR_TEMPLATE, "機番変更", 285, 135, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

// The attributes shown as a text in a list of their own: the mark, the list, the flag.
struct Row {
  int box, ctl, flag;
};
// The layer row shares the mark handling with the other two, but its list is read and set through
// BIF_CLayerComboBox, so the loops over this table treat it apart.
const Row kRows[] = {
    {IDC_KBA_LAYER_MARK, IDC_KBA_LAYER, A::F_LAYER},
    {IDC_KBA_COLOR_MARK, IDC_KBA_COLOR, A::F_COLOR},
    {IDC_KBA_WIDTH_MARK, IDC_KBA_WIDTH, A::F_WIDTH},
};
// The number lists of the text: height, width, spacing, slant.
const Row kSizes[4] = {
    {IDC_KBA_HEIGHT_MARK, IDC_KBA_HEIGHT, A::F_HEIGHT},
    {IDC_KBA_TWIDTH_MARK, IDC_KBA_TWIDTH, A::F_WIDTH_TEXT},
    {IDC_KBA_SPACING_MARK, IDC_KBA_SPACING, A::F_SPACING},
    {IDC_KBA_SLANT_MARK, IDC_KBA_SLANT, A::F_SLANT},
};
// The change mark of each attribute, in the flags' order.
const int kMarks[A::F_COUNT] = {IDC_KBA_LAYER_MARK,  IDC_KBA_COLOR_MARK,   IDC_KBA_WIDTH_MARK,  IDC_KBA_SHAPE_MARK,
                                IDC_KBA_HEIGHT_MARK, IDC_KBA_TWIDTH_MARK,  IDC_KBA_SPACING_MARK, IDC_KBA_SLANT_MARK,
                                IDC_KBA_PATTERN_MARK, IDC_KBA_FONT_MARK};

// A label's word pattern as the pattern list shows it: patterns 9 to 12 are "任意", no pattern
// (the labels differ) selects nothing.
int patternIndex(uint8_t pattern) {
  // For example 5 stays 5, 10 becomes 0 and the reset value 255 becomes -1.
  if (pattern <= 8) return pattern;
  return pattern <= 12 ? 0 : -1;
}
// The position in this array is the shape number: 0 circle, 1 ellipse, 2 hexagon. Shape n uses the
// first n + 1 of the size fields below.
const int kRadios[3] = {IDC_KBA_CIRCLE, IDC_KBA_ELLIPSE, IDC_KBA_HEXAGON};
const int kEdits[3] = {IDC_KBA_SIZE_A, IDC_KBA_SIZE_B, IDC_KBA_SIZE_C};

// A size of 0 counts as not set and shows as an empty field; 12.5 shows as "12.50".
std::string size2(double v) {
  if (v == 0) return "";
  char b[48];
  std::snprintf(b, sizeof b, "%.2f", v);
  return b;
}

// The text of an attribute in its list; empty for an unset value.
std::string textOf(const A& a, int flag) {
  // The marks are decided by comparing these texts, so the labels' value and the working value
  // must both pass through here. The unset values of height, width, spacing and slant are those
  // that acdKibanAttrReset writes.
  switch (flag) {
    case A::F_LAYER: return a.layer == B_CIfLayer::Undefined() ? "" : std::to_string(a.layer);
    case A::F_COLOR: {
      // Copied because B_CIfColor is given a pointer and the record is const.
      uint32_t c = a.color;
      return B_CIfColor(&c).IsPeculiar() ? "" : std::to_string(a.color);
    }
    case A::F_WIDTH: return a.lineWidth < 0 ? "" : std::to_string(a.lineWidth);
    case A::F_HEIGHT: return a.height == 0 ? "" : acdWordLengthText(a.height);
    case A::F_WIDTH_TEXT: return a.width == 0 ? "" : acdWordLengthText(a.width);
    case A::F_SPACING: return a.spacing == -2.0 ? "" : acdWordLengthText(a.spacing);
    case A::F_SLANT: return a.slant == -90 ? "" : std::to_string(int(a.slant));
    case A::F_FONT: return a.font;
    default: return "";
  }
}

// Takes the text only if all of it is a finite number, so "12a" fails. On failure the target keeps
// its value, and StoreShownSizes relies on that.
bool parseDouble(const std::string& s, double* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (!end || *end || !std::isfinite(v)) return false;
  *out = v;
  return true;
}
// The same whole-text rule for decimal integers; the caller checks the range.
bool parseLong(const std::string& s, long* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (!end || *end) return false;
  *out = v;
  return true;
}

// Rounds by way of the text, so the stored number is exactly what the two-decimal display reads
// back as: 12.346 gives 12.35.
double round2(double v) {
  char b[48];
  std::snprintf(b, sizeof b, "%.2f", v);
  return std::strtod(b, nullptr);
}
// Four decimals, halves away from zero: 2.34567 becomes 2.3457.
double round4(double v) { return std::round(v * 10000.0) / 10000.0; }

}  // namespace

// Sets the unset values that the rest of the dialog tests for. A shape of 255 fails the "at most
// 2" tests, and a slant of -90 lies just outside the -89 to 89 that can be entered. Layer, colour
// and line width are left as they are.
void acdKibanAttrReset(tagACD_KibanAttr* r) {
  r->sizeA = r->sizeB = r->sizeC = 0;
  r->height = r->width = 0;
  r->shape = 255;
  r->spacing = -2.0;
  r->slant = -90;
  r->pattern = 255;
  r->font.clear();
  std::memset(r->flags, 0, sizeof r->flags);
}

void acmdKibanAttrToFig(const tagACD_KibanAttr& d, tagACD_KibanFigAttr* f) {
  f->layer = d.layer;
  f->color = d.color;
  f->lineWidth = d.lineWidth;
  f->frame = d.shape;
  f->sizeA = d.sizeA;
  f->sizeB = d.sizeB;
  f->sizeC = d.sizeC;
  f->height = d.height;
  f->width = d.width;
  f->spacing = d.spacing;
  // The figure keeps the slant as an unsigned byte, so -15 is stored as 241; acmdKibanAttrFromFig
  // casts it back to -15.
  f->slant = uint8_t(d.slant);
  f->pattern = d.pattern;
  f->font = d.font.c_str();
  // the dialog's order puts the frame fourth; the figure's puts it after the slant
  f->flags[BKB_F_LAYER] = d.flags[A::F_LAYER];
  f->flags[BKB_F_COLOR] = d.flags[A::F_COLOR];
  f->flags[BKB_F_WIDTH] = d.flags[A::F_WIDTH];
  f->flags[BKB_F_HEIGHT] = d.flags[A::F_HEIGHT];
  f->flags[BKB_F_TEXT_WIDTH] = d.flags[A::F_WIDTH_TEXT];
  f->flags[BKB_F_SPACING] = d.flags[A::F_SPACING];
  f->flags[BKB_F_SLANT] = d.flags[A::F_SLANT];
  f->flags[BKB_F_FRAME] = d.flags[A::F_SHAPE];
  f->flags[BKB_F_PATTERN] = d.flags[A::F_PATTERN];
  f->flags[BKB_F_FONT] = d.flags[A::F_FONT];
}

// The way back from the figure's record. The change flags are not carried over.
tagACD_KibanAttr acmdKibanAttrFromFig(const tagACD_KibanFigAttr& f) {
  tagACD_KibanAttr d;
  d.layer = f.layer;
  d.color = f.color;
  d.lineWidth = f.lineWidth;
  d.shape = f.frame;
  // Only the sizes the frame uses are taken and the others become 0, so a leftover B on a circle
  // does not look like a value.
  const int used = bkbFrameSizeCount(f.frame);
  d.sizeA = used >= 1 ? f.sizeA : 0;
  d.sizeB = used >= 2 ? f.sizeB : 0;
  d.sizeC = used >= 3 ? f.sizeC : 0;
  d.height = f.height;
  d.width = f.width;
  d.spacing = f.spacing;
  d.slant = int8_t(f.slant);
  d.pattern = f.pattern;
  d.font = f.font.GetString();
  return d;
}

// The patterns are loaded once here; OnInitDialog and ApplyPattern use them by index, starting
// from 1.
ACD_CKbnAttrDlg::ACD_CKbnAttrDlg(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {
  acdLoadWordPatterns(m_patterns);
}

// Sets both sides of the dialog: the selection (m_sel and its sizes, pattern), against which
// changes are judged, and the working values the controls start from. It has to run before the
// dialog opens, and before TakeAttr, whose working values it would overwrite.
void ACD_CKbnAttrDlg::LoadAttr(BGB_CZum* zum, const tagACD_KibanAttr& merged) {
  m_zum = zum;
  m_sel = merged;
  m_selPattern = m_workPattern = patternIndex(merged.pattern);
  for (Sizes& s : m_selSizes) s = Sizes{};
  // With a shape above 2 the labels have no common shape and no sizes are kept.
  if (merged.shape <= 2) m_selSizes[merged.shape] = {merged.sizeA, merged.sizeB, merged.sizeC};
  for (int i = 0; i < 3; ++i) m_workSizes[i] = m_selSizes[i];
  m_work = merged;
}

// Replaces the working side only. The selection stays the yardstick, so OnInitDialog then marks
// each attribute in which the picked label differs. Sizes held for other shapes are kept.
void ACD_CKbnAttrDlg::TakeAttr(const tagACD_KibanAttr& picked) {
  m_work = picked;
  m_workPattern = patternIndex(picked.pattern);
  if (picked.shape <= 2) m_workSizes[picked.shape] = {picked.sizeA, picked.sizeB, picked.sizeC};
}

// m_marks is what the code reads; the check box only mirrors it. Setting both here keeps them from
// drifting apart.
void ACD_CKbnAttrDlg::Mark(int flag, bool on) {
  m_marks[flag] = on;
  CheckCtl(kMarks[flag], on ? BST_CHECKED : BST_UNCHECKED);
}

// A value changed by hand no longer belongs to a named pattern, so the list goes to its first
// entry. The pattern is marked only if the basis was something else, which includes -1 for labels
// that differ.
void ACD_CKbnAttrDlg::ToAnyPattern(int basis) {
  ComboSetCurSel(IDC_KBA_PATTERN, 0);
  if (basis != 0) Mark(A::F_PATTERN, true);
}

bool ACD_CKbnAttrDlg::SizeDiffers(int row, bool typed) const {
  const int id = kSizes[row].ctl;
  // A choice from the list is compared by position alone.
  if (!typed) return ComboGetCurSel(id) != m_selIndex[row];
  // A value typed that no entry holds is new, whatever the labels had.
  const std::string text = CtlText(id);
  // If the labels have no common height, m_selIndex is -1. Typing "4.2" with no such entry also
  // gives -1, so the second test is what reports the change.
  const int at = ComboFindExact(id, text);
  return at != m_selIndex[row] || (at < 0 && !text.empty());
}

// Puts the font and the four numbers of a pattern into their lists and marks those that differ. It
// sets marks but clears none. Index 0 stands for no particular pattern and changes nothing.
void ACD_CKbnAttrDlg::ApplyPattern(int index) {
  if (index < 1 || size_t(index) >= m_patterns.size()) return;
  const BCD_WordPattern& p = m_patterns[size_t(index)];
  // The old state is saved because some callers already hold m_filling set; clearing it outright
  // would end their protection early.
  const bool was = m_filling;
  m_filling = true;
  if (acdSelectFont(this, IDC_KBA_FONT, p.font, false) != m_work.font) Mark(A::F_FONT, true);
  const std::string texts[4] = {acdWordLengthText(p.height), acdWordLengthText(p.width), acdWordLengthText(p.spacing),
                                std::to_string(int(p.slant))};
  const bool differs[4] = {lfigCmpr1D(p.height, m_sel.height) != 0, lfigCmpr1D(p.width, m_sel.width) != 0,
                           lfigCmpr1D(p.spacing, m_sel.spacing) != 0, p.slant != m_sel.slant};
  for (int i = 0; i < 4; ++i) {
    // bclbCheckWordCombo adds the text if it is missing and returns its index, so the value can be
    // selected even when no entry held it.
    ComboSetCurSel(kSizes[i].ctl, bclbCheckWordCombo(CtlHwnd(kSizes[i].ctl), texts[i].c_str()));
    if (differs[i]) Mark(kSizes[i].flag, true);
  }
  m_filling = was;
}

std::string ACD_CKbnAttrDlg::SelText(int flag) const { return textOf(m_sel, flag); }

void ACD_CKbnAttrDlg::EnableSizeEdits(int shape) {
  // Shape 0 enables A, shape 1 A and B, shape 2 all three, and -1 none.
  const int used = shape >= 0 && shape <= 2 ? shape + 1 : 0;
  for (int i = 0; i < 3; ++i) {
    EnableCtl(kEdits[i], i < used);
    EnableCtl(3565 + i, i < used);
  }
}

// Shows a shape with its sizes. Writing the size fields raises change notifications, which would
// mark the shape as changed, so m_filling is set meanwhile.
void ACD_CKbnAttrDlg::ShowShape(int shape, const Sizes& s) {
  const bool was = m_filling;
  m_filling = true;
  if (shape >= 0 && shape <= 2) CheckRadio(IDC_KBA_CIRCLE, IDC_KBA_HEXAGON, kRadios[shape]);
  else
    for (int id : kRadios) CheckCtl(id, BST_UNCHECKED);
  const int used = shape >= 0 && shape <= 2 ? shape + 1 : 0;
  const double v[3] = {s.a, s.b, s.c};
  for (int i = 0; i < 3; ++i) SetCtlText(kEdits[i], i < used ? size2(v[i]) : "");
  EnableSizeEdits(shape);
  m_filling = was;
}

int32_t ACD_CKbnAttrDlg::ShownLayer() const {
  BIF_CLayerComboBox box;
  box.Attach(CtlHwnd(IDC_KBA_LAYER));
  return box.GetCurLayer();
}

void ACD_CKbnAttrDlg::ShowLayer(int32_t layer) {
  BIF_CLayerComboBox box;
  box.Attach(CtlHwnd(IDC_KBA_LAYER));
  box.SetCurLayer(layer);
}

// Keeps the typed sizes with the shape they belong to, so that returning to that shape shows them
// again. A field that holds no number leaves the stored size as it was.
void ACD_CKbnAttrDlg::StoreShownSizes() {
  if (m_workShape < 0 || m_workShape > 2) return;
  double* v[3] = {&m_workSizes[m_workShape].a, &m_workSizes[m_workShape].b, &m_workSizes[m_workShape].c};
  for (int i = 0; i < m_workShape + 1; ++i) {
    double x = 0;
    if (parseDouble(CtlText(kEdits[i]), &x)) *v[i] = x;
  }
}

BOOL ACD_CKbnAttrDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // Set until the end of the function, so that filling the controls does not count as a change by
  // the user.
  m_filling = true;
  for (const Row& r : kRows) {
    if (r.flag == A::F_LAYER) {
      // The drawing's layers; the working layer current when it is one.
      BIF_CLayerComboBox box;
      box.Attach(CtlHwnd(IDC_KBA_LAYER));
      box.Init(0, m_zum, m_work.layer > 0 ? m_work.layer : -1, 0);
      // Marked only for a real layer that differs from the labels' layer; a working layer of 0 or
      // below marks nothing.
      Mark(r.flag, m_work.layer > 0 && m_work.layer != m_sel.layer);
      continue;
    }
    LimitCtlText(r.ctl, 12);
    const std::string w = textOf(m_work, r.flag);
    SetCtlText(r.ctl, w);
    Mark(r.flag, w != SelText(r.flag));
  }
  // The fonts; the patterns, whose values the number lists offer with the labels' own and the
  // slant 15, each list sorted by value.
  acdFillFontList(this, IDC_KBA_FONT, m_patterns);
  ComboReset(IDC_KBA_PATTERN);
  // This entry takes index 0 and the loop below starts at 1, so a position in the list is also the
  // index into m_patterns. ApplyPattern and OnOK depend on that.
  ComboAdd(IDC_KBA_PATTERN, "任意");
  for (const Row& r : kSizes) ComboReset(r.ctl);
  for (size_t i = 1; i < m_patterns.size(); ++i) {
    const BCD_WordPattern& p = m_patterns[i];
    ComboAdd(IDC_KBA_PATTERN, p.name);
    bclbCheckWordCombo(CtlHwnd(IDC_KBA_HEIGHT), acdWordLengthText(p.height).c_str());
    bclbCheckWordCombo(CtlHwnd(IDC_KBA_TWIDTH), acdWordLengthText(p.width).c_str());
    bclbCheckWordCombo(CtlHwnd(IDC_KBA_SPACING), acdWordLengthText(p.spacing).c_str());
    bclbCheckWordCombo(CtlHwnd(IDC_KBA_SLANT), std::to_string(int(p.slant)).c_str());
  }
  bclbCheckWordCombo(CtlHwnd(IDC_KBA_SLANT), "15");
  LimitCtlText(IDC_KBA_FONT, 32);
  for (const Row& r : kSizes) {
    // Three characters are enough for the longest slant, "-89".
    LimitCtlText(r.ctl, r.flag == A::F_SLANT ? 3 : 12);
    // The labels' own values and the working ones must be entries too, or the searches below would
    // not find them.
    for (const A* a : {&m_sel, &m_work})
      if (const std::string t = textOf(*a, r.flag); !t.empty()) bclbCheckWordCombo(CtlHwnd(r.ctl), t.c_str());
    // Sorting moves entries, so it has to come before the loop that records their positions.
    acdSortWordCombo(this, r.ctl);
  }
  for (int i = 0; i < 4; ++i) {
    const Row& r = kSizes[i];
    const std::string sel = SelText(r.flag), work = textOf(m_work, r.flag);
    // The position of the labels' value, or -1 when it is unset. SizeDiffers and the mark boxes
    // later measure against it.
    m_selIndex[i] = sel.empty() ? -1 : ComboFindExact(r.ctl, sel);
    const int w = work.empty() ? -1 : ComboFindExact(r.ctl, work);
    ComboSetCurSel(r.ctl, w);
    Mark(r.flag, w != m_selIndex[i]);
  }
  // The working font (a leading "@" is vertical writing) and pattern.
  std::string font = m_work.font;
  const bool vertical = !font.empty() && font[0] == '@';
  if (vertical) font.erase(0, 1);
  if (font.empty()) ComboSetCurSel(IDC_KBA_FONT, -1);
  else acdSelectFont(this, IDC_KBA_FONT, font, vertical);
  // Compared with the "@" still in place, so a change between horizontal and vertical writing
  // counts as well.
  Mark(A::F_FONT, m_sel.font != m_work.font);
  ComboSetCurSel(IDC_KBA_PATTERN, m_workPattern);
  Mark(A::F_PATTERN, m_selPattern != m_workPattern);
  for (int id : kEdits) LimitCtlText(id, 12);
  m_workShape = m_work.shape <= 2 ? m_work.shape : -1;
  const Sizes shown = m_workShape >= 0 ? m_workSizes[m_workShape] : Sizes{};
  ShowShape(m_workShape, shown);
  // The shape mark starts from the shapes alone, then looks at the sizes in use. A working circle
  // of 12 against labels with 10 is marked; differences up to 1e-6 are not.
  bool mark = m_work.shape != m_sel.shape;
  if (m_workShape >= 0) {
    const double w[3] = {shown.a, shown.b, shown.c};
    const double s[3] = {m_sel.sizeA, m_sel.sizeB, m_sel.sizeC};
    for (int i = 0; i < m_workShape + 1; ++i) {
      if (w[i] == 0) mark = false;
      else if (std::fabs(w[i] - s[i]) > 1e-6) mark = true;
    }
  }
  Mark(A::F_SHAPE, mark);
  m_filling = false;
  return TRUE;
}

// Turns control events into marks. In general, changing a value sets its mark, while clicking a
// mark box brings back the labels' value and clears it; a click on a box does not itself mark an
// attribute.
bool ACD_CKbnAttrDlg::OnCtlNotify(int id, int code, intptr_t arg) {
  // Changes the dialog makes itself pass by without touching the marks.
  if (m_filling) return ADL_CDialog::OnCtlNotify(id, code, arg);
  if (id == IDC_KBA_TAKE && code == BN_CLICKED) {
    // Closes with IDCANCEL like a cancel; m_bTakeAttr is what tells the two apart.
    m_bTakeAttr = 1;
    EndDialog(IDCANCEL);
    return true;
  }
  for (const Row& r : kRows) {
    if (id == r.box && code == BN_CLICKED) {
      // a clear mark stays clear; a set one brings the selection value back
      if (m_marks[r.flag]) {
        // Restoring the value must not be taken for a new change, and the mark is cleared only
        // after it.
        m_filling = true;
        if (r.flag == A::F_LAYER) ShowLayer(m_sel.layer);
        else SetCtlText(r.ctl, SelText(r.flag));
        m_filling = false;
        Mark(r.flag, false);
      } else {
        // Written although the mark is already clear, because the click itself may have ticked the
        // box.
        Mark(r.flag, false);
      }
      return true;
    }
    if (id == r.ctl && (code == EN_CHANGE || code == CBN_EDITCHANGE || code == CBN_SELCHANGE)) {
      if (r.flag == A::F_LAYER) {
        // Only a value different from the labels' sets the mark. Going back to theirs by hand does
        // not clear it; the mark box does that.
        if (ShownLayer() != m_sel.layer) Mark(r.flag, true);
      } else if (CtlText(r.ctl) != SelText(r.flag)) {
        Mark(r.flag, true);
      }
      return true;
    }
  }
  // Word pattern, font and the number lists of the text.
  if (id == IDC_KBA_PATTERN_MARK && code == BN_CLICKED) {
    if (m_marks[A::F_PATTERN]) {
      m_filling = true;
      ComboSetCurSel(IDC_KBA_PATTERN, m_selPattern);
      // A named pattern brings its font and sizes back with it. ApplyPattern can set marks of its
      // own for those; only the pattern's mark is cleared below.
      if (m_selPattern > 0) ApplyPattern(m_selPattern);
      m_filling = false;
    }
    Mark(A::F_PATTERN, false);
    return true;
  }
  if (id == IDC_KBA_PATTERN && code == CBN_SELCHANGE) {
    const int at = ComboGetCurSel(IDC_KBA_PATTERN);
    if (at != m_selPattern) Mark(A::F_PATTERN, true);
    // Choosing the first entry leaves font and sizes as they stand.
    if (at > 0) ApplyPattern(at);
    return true;
  }
  if (id == IDC_KBA_FONT_MARK && code == BN_CLICKED) {
    if (m_marks[A::F_FONT]) {
      m_filling = true;
      // The labels' font comes back, and the pattern goes to the first entry because the font no
      // longer follows from one.
      ComboSetCurSel(IDC_KBA_FONT, ComboFindExact(IDC_KBA_FONT, m_sel.font));
      ComboSetCurSel(IDC_KBA_PATTERN, 0);
      m_filling = false;
      if (m_selPattern != 0) Mark(A::F_PATTERN, true);
    }
    Mark(A::F_FONT, false);
    return true;
  }
  if (id == IDC_KBA_FONT && (code == CBN_SELCHANGE || code == CBN_EDITCHANGE)) {
    const int at = ComboGetCurSel(IDC_KBA_FONT);
    // At CBN_SELCHANGE the edit field still holds the old text, so the chosen font must be read
    // from the list by index; after typing, the edit field is right.
    const std::string font = code == CBN_SELCHANGE && at >= 0 ? ComboItemText(IDC_KBA_FONT, at) : CtlText(IDC_KBA_FONT);
    if (font != m_sel.font) {
      Mark(A::F_FONT, true);
      ToAnyPattern(m_workPattern);
    }
    return true;
  }
  if (id == IDC_KBA_FONT && code == ADL_CBN_KILLFOCUS) {
    // Settling the name may rewrite the field when the focus leaves it, which must not count as
    // typing.
    m_filling = true;
    acdSettleFontText(this, IDC_KBA_FONT);
    m_filling = false;
    return true;
  }
  for (int i = 0; i < 4; ++i) {
    const Row& r = kSizes[i];
    if (id == r.box && code == BN_CLICKED) {
      if (m_marks[r.flag]) {
        m_filling = true;
        // Restoring one number also takes the pattern to the first entry, marked if the labels had
        // another.
        ToAnyPattern(m_selPattern);
        ComboSetCurSel(r.ctl, m_selIndex[i]);
        m_filling = false;
      }
      Mark(r.flag, false);
      return true;
    }
    if (id == r.ctl && (code == CBN_SELCHANGE || code == CBN_EDITCHANGE)) {
      if (SizeDiffers(i, code == CBN_EDITCHANGE)) {
        Mark(r.flag, true);
        ToAnyPattern(m_workPattern);
      }
      return true;
    }
  }
  for (int i = 0; i < 3; ++i) {
    if (id == kRadios[i] && code == BN_CLICKED) {
      // The old sizes must be stored before m_workShape changes, since it says where they belong.
      // After a circle with 12, a visit to the ellipse and back shows 12.00 again.
      if (i != m_workShape) StoreShownSizes();
      m_workShape = i;
      ShowShape(i, m_workSizes[i]);
      Mark(A::F_SHAPE, true);
      return true;
    }
    if (id == kEdits[i] && code == EN_CHANGE) {
      // Only typing arrives here, as ShowShape fills the fields under m_filling.
      Mark(A::F_SHAPE, true);
      return true;
    }
  }
  // "...": the layer box's own chooser; a layer chosen there is a change of the list.
  if (id == IDC_KBA_LAYER_CHOICE && code == BN_CLICKED) {
    BIF_CLayerComboBox box;
    box.Attach(CtlHwnd(IDC_KBA_LAYER));
    // The mark is set only if a layer was chosen and it differs from the labels' layer.
    if (box.SelectLayer() && box.GetCurLayer() != m_sel.layer) Mark(A::F_LAYER, true);
    return true;
  }
  if (id == IDC_KBA_SHAPE_MARK && code == BN_CLICKED) {
    if (m_marks[A::F_SHAPE]) ShowSelectionShape();
    Mark(A::F_SHAPE, false);
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

// Returns to the labels' shape and sizes, or to no shape at all if they differ.
void ACD_CKbnAttrDlg::ShowSelectionShape() {
  m_workShape = m_sel.shape <= 2 ? m_sel.shape : -1;
  ShowShape(m_workShape, m_workShape >= 0 ? m_selSizes[m_workShape] : Sizes{});
}

// Reads and checks the marked fields only, so an empty field of an unmarked attribute does not
// block OK. A failed check ends the exchange with MFC's message, and UpdateData returns FALSE.
void ACD_CKbnAttrDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // Nothing is written to the controls here; OnInitDialog fills them.
  if (!pDX->m_bSaveAndValidate) return;
  if (m_marks[A::F_SHAPE] && m_workShape >= 0) {
    double* v[3] = {&m_read.a, &m_read.b, &m_read.c};
    for (int i = 0; i < m_workShape + 1; ++i) {
      DDX_Text(pDX, kEdits[i], *v[i]);
      DDV_MinMaxDouble(pDX, *v[i], 0.01, 10000);
    }
  }
  // the marked text sizes: numbers, a height and a width above 0, a slant within -89..89
  if (m_marks[A::F_HEIGHT]) {
    DDX_Text(pDX, IDC_KBA_HEIGHT, m_text[0]);
    DDV_MinMaxDouble(pDX, m_text[0], 0.01, 10000);
  }
  if (m_marks[A::F_WIDTH_TEXT]) {
    DDX_Text(pDX, IDC_KBA_TWIDTH, m_text[1]);
    DDV_MinMaxDouble(pDX, m_text[1], 0.01, 10000);
  }
  if (m_marks[A::F_SPACING]) {
    DDX_Text(pDX, IDC_KBA_SPACING, m_text[2]);
    DDV_MinMaxDouble(pDX, m_text[2], -10000, 10000);
  }
  if (m_marks[A::F_SLANT]) {
    DDX_Text(pDX, IDC_KBA_SLANT, m_slant);
    DDV_MinMaxInt(pDX, m_slant, -89, 89);
  }
}

void ACD_CKbnAttrDlg::OnOK() {
  if (m_marks[A::F_SHAPE] && m_workShape < 0) return;   // a marked shape needs one chosen
  // Runs DoDataExchange, so m_read, m_text and m_slant hold tested values from here on.
  if (!UpdateData(TRUE)) return;
  // The result is built in a copy, so the early return for a missing layer further down leaves
  // m_Result untouched.
  A r = m_Result;
  // Each attribute has to earn its flag again below; a value without a flag is not a change.
  for (uint8_t& f : r.flags) f = 0;
  long n = 0;
  if (m_marks[A::F_LAYER]) {
    const int32_t layer = ShownLayer();
    if (layer <= 0) return;   // no layer: the dialog stays
    r.layer = layer;
    r.flags[A::F_LAYER] = 1;
  }
  // Text that is no number from 0 up leaves the colour's flag at 0 and the old colour in the
  // record.
  if (m_marks[A::F_COLOR] && parseLong(CtlText(IDC_KBA_COLOR), &n) && n >= 0) {
    r.color = uint32_t(n);
    r.flags[A::F_COLOR] = 1;
  }
  // 0x7FFF is 32767, the largest value the 16-bit line width can hold.
  if (m_marks[A::F_WIDTH] && parseLong(CtlText(IDC_KBA_WIDTH), &n) && n >= 0 && n <= 0x7FFF) {
    r.lineWidth = int16_t(n);
    r.flags[A::F_WIDTH] = 1;
  }
  if (m_marks[A::F_SHAPE]) {
    r.flags[A::F_SHAPE] = 1;
    r.shape = uint8_t(m_workShape);
    // Sizes the shape does not use are set to 0, in line with acmdKibanAttrFromFig.
    r.sizeA = round2(m_read.a);
    r.sizeB = m_workShape >= 1 ? round2(m_read.b) : 0;
    r.sizeC = m_workShape >= 2 ? round2(m_read.c) : 0;
  }
  if (m_marks[A::F_PATTERN] && ComboGetCurSel(IDC_KBA_PATTERN) >= 0) {
    r.pattern = uint8_t(ComboGetCurSel(IDC_KBA_PATTERN));
    r.flags[A::F_PATTERN] = 1;
  }
  // the font the host settles the list's text on
  if (m_marks[A::F_FONT] && !CtlText(IDC_KBA_FONT).empty()) {
    r.font = BGB_CWord::OptimFontName(CtlText(IDC_KBA_FONT), 0, nullptr);
    r.flags[A::F_FONT] = 1;
  }
  if (m_marks[A::F_HEIGHT]) r.height = round4(m_text[0]), r.flags[A::F_HEIGHT] = 1;
  if (m_marks[A::F_WIDTH_TEXT]) r.width = round4(m_text[1]), r.flags[A::F_WIDTH_TEXT] = 1;
  if (m_marks[A::F_SPACING]) r.spacing = round4(m_text[2]), r.flags[A::F_SPACING] = 1;
  // The check to -89..89 guarantees that the value fits the signed byte.
  if (m_marks[A::F_SLANT]) r.slant = int8_t(m_slant), r.flags[A::F_SLANT] = 1;
  m_Result = r;
  EndDialog(IDOK);
}
