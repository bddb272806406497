// The annotation detail settings and designation dialogs (see ACD_BAT2.h).
#include "ACD_BAT2.h"

#include <cstring>
#include <string>

#include "ACD_CDrawPropertyPage.h"
#include "bclb_layercolor.h"
#include "bform.h"
#include "cdl_dpi.h"
#include "zgb_boki.h"
#include "zgb_bokiset.h"

namespace {

using K = ADL_CtlKind;
// Runs three modal dialogs from control tables: the annotation detail settings, the designation
// words opened from them, and the leader settings. Each loads its controls in OnInitDialog and
// reads them back in OnOK before the base class closes the window, so a cancel leaves the data as
// it was. The detail and designation dialogs keep their data in public fields, while the leader
// dialog writes straight into the caller's record. The detail dialog hands copies of its
// designation rows to the second dialog and takes them back unless that one was cancelled.
const ADL_CtlDef kBat2Controls[] = {
    {-1, K::Group, "( )を付ける項目", 7, 7, 71, 97, false, nullptr, false},
    {IDC_BAT2_YOTO, K::Check, "用途記号(&Y)", 13, 17, 60, 10, false, nullptr, false},
    {IDC_BAT2_SIZE, K::Check, "サイズ(&S)", 13, 32, 60, 10, false, nullptr, false},
    {IDC_BAT2_LEVEL, K::Check, "レベル(&F)", 13, 46, 60, 10, false, nullptr, false},
    {IDC_BAT2_FLOW, K::Check, "風量･流量(&R)", 13, 60, 60, 10, false, nullptr, false},
    {IDC_BAT2_LDIM, K::Check, "Ｌ寸･Ｒ値(&L)", 13, 75, 60, 10, false, nullptr, false},
    {IDC_BAT2_NAME, K::Check, "名称(&N)", 13, 89, 60, 10, false, nullptr, false},
    {-1, K::Group, "その他設定", 81, 7, 179, 148, false, nullptr, false},
    {-1, K::Static, "レベル基準の表示(&B)：", 88, 22, 80, 10, false, nullptr, false},
    {IDC_BAT2_LEVEL_REF, K::ComboEdit, nullptr, 174, 20, 60, 40, false, nullptr, false},
    {-1, K::Group, "上端・下端の表示", 85, 36, 170, 66, false, nullptr, false},
    {1837, K::Static, "角ダクト(&A)：", 95, 49, 60, 10, false, nullptr, false},
    {1838, K::Static, "丸ダクト(&D)：", 95, 67, 60, 10, false, nullptr, false},
    {1839, K::Static, "配管(&P)：", 95, 86, 60, 10, false, nullptr, false},
    {IDC_BAT2_RECT_END, K::ComboList, nullptr, 174, 46, 60, 40, false, nullptr, false},
    {IDC_BAT2_ROUND_END, K::ComboList, nullptr, 174, 65, 60, 40, false, nullptr, false},
    {IDC_BAT2_PIPE_END, K::ComboList, nullptr, 174, 83, 60, 40, false, nullptr, false},
    {IDC_BAT2_KOSYO, K::Check, "丸ﾀﾞｸﾄ･配管等のｻｲｽﾞに呼称を付ける(&K)", 88, 106, 138, 12, false, nullptr, false},
    {IDC_BAT2_KOSYO_SET, K::Button, "設定...", 227, 104, 28, 14, false, nullptr, false},
    {IDC_BAT2_UNIT, K::Check, "風量･流量に単位を付ける(&U)", 88, 122, 138, 12, false, nullptr, false},
    {IDC_BAT2_LDIM_KOSYO, K::Check, "L寸･Ｒ値に呼称を付ける(&T)", 88, 138, 138, 12, false, nullptr, false},
    {IDOK, K::Button, "OK", 138, 158, 38, 15, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 180, 158, 38, 15, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 222, 158, 38, 15, false, nullptr, false},
    {IDC_BAT2_NEXT, K::Button, "次へ", 7, 158, 38, 15, true, nullptr, false},
    {-1, K::Group, "自動配置対象設定", 7, 110, 71, 45, true, nullptr, false},
    {IDC_BAT2_AUTO_STRAIGHT, K::Check, "直管", 13, 120, 60, 10, true, nullptr, false},
    {IDC_BAT2_AUTO_FITTING, K::Check, "継手類", 13, 132, 60, 10, true, nullptr, false},
    {IDC_BAT2_AUTO_PART, K::Check, "部品･機器類", 13, 144, 60, 10, true, nullptr, false},
    {IDC_BAT2_BACK, K::Button, "戻る", 50, 158, 38, 15, true, nullptr, false},
};
// The control count is worked out from the array, so a row added to the table needs no second edit
// here.
const ADL_DlgTemplate kBat2Template = {ACD_BAT2_TEMPLATE, "傍記設定（詳細）", 267, 180, "ＭＳ Ｐゴシック", 9, kBat2Controls,
                                       static_cast<int>(sizeof(kBat2Controls) / sizeof(kBat2Controls[0]))};

// The check ids 3653 to 3657 must run in row order, because the code reaches them as
// IDC_KOSYO_PIPE_FRONT + row; row 4, the flexible pipe, is 3657.
const ADL_CtlDef kKosyoControls[] = {
    {-1, K::Static, "配管(&P)：", 7, 9, 50, 10, false, nullptr, false},
    {IDC_KOSYO_PIPE, K::ComboEdit, nullptr, 60, 7, 60, 60, false, nullptr, false},
    {3653, K::Check, "サイズの前に付加(&1)", 124, 9, 60, 10, false, nullptr, false},
    {-1, K::Static, "丸ダクト(&D)：", 7, 29, 50, 10, false, nullptr, false},
    {IDC_KOSYO_ROUND, K::ComboEdit, nullptr, 60, 27, 60, 60, false, nullptr, false},
    {3654, K::Check, "サイズの前に付加(&2)", 124, 29, 60, 10, false, nullptr, false},
    {-1, K::Static, "丸スリーブ(&S)：", 7, 49, 50, 10, false, nullptr, false},
    {IDC_KOSYO_SLEEVE, K::ComboEdit, nullptr, 60, 47, 60, 60, false, nullptr, false},
    {3655, K::Check, "サイズの前に付加(&3)", 124, 49, 60, 10, false, nullptr, false},
    {-1, K::Static, "冷媒管(&R)：", 7, 69, 50, 10, false, nullptr, false},
    {IDC_KOSYO_REIB, K::ComboEdit, nullptr, 60, 67, 60, 60, false, nullptr, false},
    {3656, K::Check, "サイズの前に付加(&4)", 124, 69, 60, 10, false, nullptr, false},
    {-1, K::Static, "フレキ管(&F)：", 7, 89, 50, 10, false, nullptr, false},
    {IDC_KOSYO_FLEX, K::ComboEdit, nullptr, 60, 87, 60, 60, false, nullptr, false},
    {3657, K::Check, "サイズの前に付加(&5)", 124, 89, 60, 10, false, nullptr, false},
    {IDOK, K::Button, "OK", 20, 111, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 74, 111, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 128, 111, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kKosyoTemplate = {ACD_BAT_KOSYO_TEMPLATE, "傍記呼称設定", 185, 130, "ＭＳ Ｐゴシック", 9, kKosyoControls,
                                        static_cast<int>(sizeof(kKosyoControls) / sizeof(kKosyoControls[0]))};

// Stands in the combos for an empty designation. OnInitDialog turns an empty text into this word
// and OnOK turns it back, so the word itself is not stored.
constexpr const char* kNone = "なし";
// Indexed by row, in the same order as texts, front and the check ids; a change of order here has
// to be made in all of them.
const int kRowCombo[ACD_KOSYO_ROWS] = {IDC_KOSYO_PIPE, IDC_KOSYO_ROUND, IDC_KOSYO_SLEEVE, IDC_KOSYO_REIB, IDC_KOSYO_FLEX};
// Index of IDC_KOSYO_REIB in kRowCombo, the one row whose word list is filtered.
constexpr int kReibRow = 3;

// Works on a copy and changes only a to z, whatever the locale.
std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}
// The first item equal to the text, not case-sensitive; -1 when none.
int findNoCase(ADL_CDialog* d, int id, const std::string& text) {
  for (int i = 0; i < d->ComboCount(id); ++i)
    if (upper(d->ComboItemText(id, i)) == upper(text)) return i;
  return -1;
}
// The first item that begins with the text, not case-sensitive; -1 when none.
int findPrefix(ADL_CDialog* d, int id, const std::string& text) {
  // rfind from position 0 can match only at the start of the item, which makes this a begins-with
  // test: "ab" finds "ABC" but not "CAB".
  for (int i = 0; i < d->ComboCount(id); ++i)
    if (upper(d->ComboItemText(id, i)).rfind(upper(text), 0) == 0) return i;
  return -1;
}

// The end combos: their texts with the item values of each numbering.
void fillEnds(ADL_CDialog* d, int id, const int values[4], int32_t current) {
  // The texts have a fixed order and the caller's array gives the number stored with each one, so
  // the same four texts serve both numberings.
  const char* texts[4] = {"下端", "上端", "中心", "なし"};
  // Stays -1 when the current number matches none of the four, and no item is then chosen.
  int sel = -1;
  for (int i = 0; i < 4; ++i) {
    d->ComboAdd(id, texts[i], static_cast<uintptr_t>(values[i]));
    if (sel < 0 && values[i] == current) sel = i;
  }
  d->ComboSetCurSel(id, sel);
}
// Returns the number fillEnds stored with the item, not its position: the fourth item of the round
// duct combo gives 0, that of the rectangular one 3. Without a selection the result is -1.
int32_t endValue(ADL_CDialog* d, int id) {
  const int sel = d->ComboGetCurSel(id);
  return sel < 0 ? -1 : static_cast<int32_t>(d->ComboItemData(id, sel));
}

}  // namespace

// ---- designations ------------------------------------------------------------------------------

ACD_CBatKosyoSet::ACD_CBatKosyoSet(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kKosyoTemplate, parent) {}

// Builds the lists in three passes, first the word for none, then the known words, then the texts
// in use now, and selects only after that, since a text must be in its combo before it can be
// found there.
BOOL ACD_CBatKosyoSet::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  CStringArray words;
  ZGB_CBokiKosyo::GetKosyoList(words);
  for (int row = 0; row < ACD_KOSYO_ROWS; ++row) ComboAdd(kRowCombo[row], kNone);
  // Four combos take every word; the refrigerant combo takes only those for which NeedConvert
  // answers 0.
  for (INT_PTR i = 0; i < words.GetSize(); ++i)
    for (int row = 0; row < ACD_KOSYO_ROWS; ++row)
      if (row != kReibRow || ZGB_CBokiKosyo::NeedConvert(words[i]) == 0) ComboAdd(kRowCombo[row], static_cast<const char*>(words[i]));
  // The texts as the combos show them, with the word for none in place of an empty one, so that
  // the searches below never look for an empty string.
  std::string shown[ACD_KOSYO_ROWS];
  for (int row = 0; row < ACD_KOSYO_ROWS; ++row) shown[row] = texts[row].IsEmpty() ? kNone : static_cast<const char*>(texts[row]);
  // Every row's text is offered in every combo (the refrigerant combo takes another row's text
  // only when it needs no conversion).
  for (int t = 0; t < ACD_KOSYO_ROWS; ++t)
    for (int row = 0; row < ACD_KOSYO_ROWS; ++row) {
      // Prevents double entries, both for words from the known list and for a text that several
      // rows share.
      if (findNoCase(this, kRowCombo[row], shown[t]) >= 0) continue;
      // The refrigerant row's own text is exempt from this test, so its present setting is offered
      // even if it would need conversion.
      if (row == kReibRow && t != kReibRow && ZGB_CBokiKosyo::NeedConvert(CString(shown[t].c_str())) != 0) continue;
      ComboAdd(kRowCombo[row], shown[t]);
    }
  for (int row = 0; row < ACD_KOSYO_ROWS; ++row) {
    // Each row's own text was added above if it was missing, so there is an item for the search to
    // find.
    ComboSetCurSel(kRowCombo[row], findPrefix(this, kRowCombo[row], shown[row]));
    // The check ids follow the rows: row 3 is 3653 + 3 = 3656.
    CheckCtl(IDC_KOSYO_PIPE_FRONT + row, front[row] ? 1 : 0);
  }
  return TRUE;
}

void ACD_CBatKosyoSet::OnOK() {
  for (int row = 0; row < ACD_KOSYO_ROWS; ++row) {
    front[row] = IsCtlChecked(IDC_KOSYO_PIPE_FRONT + row) ? 1 : 0;
    const int sel = ComboGetCurSel(kRowCombo[row]);
    // These combos accept typed text. With no item selected, the designation is whatever stands in
    // the edit field.
    const std::string t = sel >= 0 ? ComboItemText(kRowCombo[row], sel) : CtlText(kRowCombo[row]);
    texts[row] = t == kNone ? "" : t.c_str();
  }
  ADL_CDialog::OnOK();
}

// ---- detail settings ------------------------------------------------------------------------------

ACD_BAT2::ACD_BAT2(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kBat2Template, parent) {}
// The controls' texts and the designation texts go with the dialog.
ACD_BAT2::~ACD_BAT2() {}

// ---- leader settings ------------------------------------------------------------------------------

namespace {
// The three combos get no items from this table; OnInitDialog attaches a picker member to each one
// through its window handle.
const ADL_CtlDef kLeadControls[] = {
    {3785, K::Static, "色種(&C)：", 7, 14, 55, 8, false, nullptr, false},
    {IDC_BOKILEAD_COLOR, K::ComboList, nullptr, 68, 12, 82, 100, false, nullptr, false},
    {3786, K::Static, "線種(&T)：", 7, 34, 55, 8, false, nullptr, false},
    {IDC_BOKILEAD_TYPE, K::ComboList, nullptr, 68, 32, 82, 100, false, nullptr, false},
    {3787, K::Static, "線幅(&W)：", 7, 55, 55, 8, false, nullptr, false},
    {IDC_BOKILEAD_WIDTH, K::ComboList, nullptr, 68, 53, 82, 100, false, nullptr, false},
    {IDOK, K::Button, "OK", 7, 76, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 61, 76, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 114, 76, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kLeadTemplate = {ACD_BOKILEAD_TEMPLATE, "引出線設定", 171, 97, "ＭＳ Ｐゴシック", 9, kLeadControls,
                                       static_cast<int>(sizeof kLeadControls / sizeof kLeadControls[0])};
}  // namespace

// Keeps the pointer, not a copy, so the record must outlive the dialog. With a null record the
// dialog still runs, showing the values of an empty record and writing nothing on OK.
ACD_CBokiLeadSet::ACD_CBokiLeadSet(tagZGB_Boki_String_Attr_Flx_v2* record, HWND parent)
    : ADL_CDialog("aerolith.DLL", 0, &kLeadTemplate, parent), m_record(record) {}
// The three pickers go with the dialog (they are its members).
ACD_CBokiLeadSet::~ACD_CBokiLeadSet() {}

// The colour object works on the local c through its address, so the by-layer conversion changes
// the returned value only. The picker keeps the by-layer choice, and OnOK stores that choice, not
// the colour of the layer.
uint32_t ACD_CBokiLeadSet::effectiveColour() const {
  uint32_t c = m_color.GetCurItem();
  B_CIfColor colour(&c);
  if (colour.IsByLayer()) colour.ByLayerToNormal(bclbGetCurrentLayerColor());
  return c;
}

BOOL ACD_CBokiLeadSet::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  const tagZGB_Boki_String_Attr_Flx_v2 r = m_record ? *m_record : tagZGB_Boki_String_Attr_Flx_v2{};
  // the selection fields' height, scaled to the screen
  const int height = CDL_CDPI().ScaleY(15);
  m_color.Attach(CtlHwnd(IDC_BOKILEAD_COLOR));
  m_color.SetControlHeight(height);
  // A negative answer means the list lacks the colour: it is inserted and selected again, so a
  // value outside the standard items can still be shown. Line type and width below follow the same
  // pattern.
  if (m_color.SetCurItem(r.color) < 0 && m_color.InsertItem(r.color) >= 0) m_color.SetCurItem(r.color);
  m_lineType.Attach(CtlHwnd(IDC_BOKILEAD_TYPE));
  m_lineType.SetControlHeight(height);
  if (m_lineType.SetCurItem(r.lineType) < 0 && m_lineType.InsertItem(r.lineType) >= 0) m_lineType.SetCurItem(r.lineType);
  // Has to come after the colour picker is attached and set, because effectiveColour reads the
  // selection from it.
  m_lineType.SetDrawColor(effectiveColour());
  m_width.Attach(CtlHwnd(IDC_BOKILEAD_WIDTH));
  m_width.SetControlHeight(height);
  if (m_width.SetCurItem(r.lineWidth) < 0 && m_width.InsertItem(r.lineWidth) >= 0) m_width.SetCurItem(r.lineWidth);
  m_width.SetDrawColor(effectiveColour());
  return TRUE;
}

// A new colour choice redraws the samples of the other two pickers at once; everything else goes
// to the base class.
bool ACD_CBokiLeadSet::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_BOKILEAD_COLOR && code == CBN_SELCHANGE) {
    const uint32_t c = effectiveColour();
    m_lineType.SetDrawColor(c);
    m_width.SetDrawColor(c);
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

void ACD_CBokiLeadSet::OnOK() {
  if (m_record) {
    m_record->color = m_color.GetCurItem();
    const int32_t t = m_lineType.GetCurItem();
    // A picker without a usable selection answers with its NONE value. The record then keeps the
    // line type it had; the width below is treated alike, whereas the colour is written without
    // such a test.
    if (t != BBATRIF_LINE_TYPE_NONE) m_record->lineType = static_cast<int16_t>(t);
    const int32_t w = m_width.GetCurItem();
    if (w != BBATRIF_WIDTH_NONE) m_record->lineWidth = static_cast<int16_t>(w);
  }
  ADL_CDialog::OnOK();
}

// Loads the public fields into the controls. The combos are filled before their selection is set,
// and the checks are set before the button that depends on one of them.
BOOL ACD_BAT2::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // Matches levelRef, which has room for 4 bytes and a terminator.
  LimitCtlText(IDC_BAT2_LEVEL_REF, 4);
  for (const char* t : {"FL", "GL", "CL", "SL"}) ComboAdd(IDC_BAT2_LEVEL_REF, t);
  // Replaces the template's caption, which also names the R value, with one for the L dimension
  // alone.
  SetCtlText(IDC_BAT2_LDIM_KOSYO, "L寸に呼称を付ける(&T)");
  // Rectangular ducts number the ends 0 to 3 in the order of the texts; round ducts and pipes
  // start at 1 and use 0 for none. The top end is therefore 1 in rectEnd but 2 in roundEnd and
  // pipeEnd.
  const int rectValues[4] = {0, 1, 2, 3}, otherValues[4] = {1, 2, 3, 0};
  fillEnds(this, IDC_BAT2_RECT_END, rectValues, rectEnd);
  fillEnds(this, IDC_BAT2_ROUND_END, otherValues, roundEnd);
  fillEnds(this, IDC_BAT2_PIPE_END, otherValues, pipeEnd);
  // strnlen stops after 4 bytes, so a levelRef filled without a terminator is not read past its
  // end.
  SetCtlText(IDC_BAT2_LEVEL_REF, std::string(levelRef, strnlen(levelRef, 4)));
  const std::pair<int, uint8_t> checks[] = {
      {IDC_BAT2_NAME, parenName},         {IDC_BAT2_YOTO, parenYoto},           {IDC_BAT2_SIZE, parenSize},
      {IDC_BAT2_LEVEL, parenLevel},       {IDC_BAT2_FLOW, parenFlow},           {IDC_BAT2_LDIM, parenLDim},
      {IDC_BAT2_AUTO_STRAIGHT, autoStraight}, {IDC_BAT2_AUTO_FITTING, autoFitting}, {IDC_BAT2_AUTO_PART, autoPart},
      {IDC_BAT2_KOSYO, kosyoOn}};
  // Only 0 and 1 are applied; for another value the check stays as the template made it.
  for (const auto& [id, v] : checks)
    if (v == 0 || v == 1) CheckCtl(id, v);
  // Reads the control and not kosyoOn, so it must follow the loop that sets the check.
  EnableCtl(IDC_BAT2_KOSYO_SET, IsCtlChecked(IDC_BAT2_KOSYO) != 0);
  if (unitOn == 0 || unitOn == 1) CheckCtl(IDC_BAT2_UNIT, unitOn);
  if (lDimKosyo == 0 || lDimKosyo == 1) CheckCtl(IDC_BAT2_LDIM_KOSYO, lDimKosyo);
  // Disabling does not clear a check: the three automatic placement values of 0 or 1 set above are
  // read back by save() and pass through the dialog unchanged.
  for (int id : {IDC_BAT2_NEXT, IDC_BAT2_BACK, IDC_BAT2_AUTO_STRAIGHT, IDC_BAT2_AUTO_FITTING, IDC_BAT2_AUTO_PART})
    EnableCtl(id, false);
  return TRUE;
}

// Copies all controls into the public fields, for both OK and the next button. Checks come back as
// 0 or 1, and an end combo without a selection stores -1.
void ACD_BAT2::save() {
  auto on = [&](int id) { return static_cast<uint8_t>(IsCtlChecked(id) ? 1 : 0); };
  parenName = on(IDC_BAT2_NAME);
  parenYoto = on(IDC_BAT2_YOTO);
  parenSize = on(IDC_BAT2_SIZE);
  parenLevel = on(IDC_BAT2_LEVEL);
  parenFlow = on(IDC_BAT2_FLOW);
  parenLDim = on(IDC_BAT2_LDIM);
  autoStraight = on(IDC_BAT2_AUTO_STRAIGHT);
  autoFitting = on(IDC_BAT2_AUTO_FITTING);
  autoPart = on(IDC_BAT2_AUTO_PART);
  kosyoOn = on(IDC_BAT2_KOSYO);
  unitOn = on(IDC_BAT2_UNIT);
  lDimKosyo = on(IDC_BAT2_LDIM_KOSYO);
  const std::string level = CtlText(IDC_BAT2_LEVEL_REF).substr(0, 4);
  // Clearing all 5 bytes first leaves a terminator after at most 4 copied ones and removes the
  // rest of a longer old text: "FL" is stored as F, L and three zeros.
  std::memset(levelRef, 0, sizeof levelRef);
  std::memcpy(levelRef, level.data(), level.size());
  rectEnd = endValue(this, IDC_BAT2_RECT_END);
  roundEnd = endValue(this, IDC_BAT2_ROUND_END);
  pipeEnd = endValue(this, IDC_BAT2_PIPE_END);
}

void ACD_BAT2::OnOK() {
  save();
  ADL_CDialog::OnOK();
}

// Handles clicks on four controls and reports them as done; other controls and other notifications
// reach the base class.
bool ACD_BAT2::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == BN_CLICKED) {
    switch (id) {
      case IDC_BAT2_KOSYO:
        // The designation settings can be opened only while designations are switched on.
        EnableCtl(IDC_BAT2_KOSYO_SET, IsCtlChecked(IDC_BAT2_KOSYO) != 0);
        return true;
      case IDC_BAT2_KOSYO_SET: {
        // The second dialog edits copies. Accepted rows land in this dialog's fields at once, but
        // the caller ignores them if this dialog is cancelled later.
        ACD_CBatKosyoSet dlg(m_hWnd);
        for (int i = 0; i < ACD_KOSYO_ROWS; ++i) {
          dlg.texts[i] = kosyo[i];
          dlg.front[i] = kosyoFront[i];
        }
        if (dlg.DoModal() != IDCANCEL)
          for (int i = 0; i < ACD_KOSYO_ROWS; ++i) {
            kosyo[i] = dlg.texts[i];
            kosyoFront[i] = dlg.front[i];
          }
        return true;
      }
      case IDC_BAT2_NEXT:
        // Saves as OK does but ends with its own result, so the caller can tell the two apart. The
        // back button ends as a cancel and saves nothing.
        save();
        EndDialog(ACD_BAT2_NEXT);
        return true;
      case IDC_BAT2_BACK:
        EndDialog(IDCANCEL);
        return true;
      default: break;
    }
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}
