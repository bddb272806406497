// The size text-change dialog (see ACD_BATC_SIZE.h).
#include "ACD_BATC_SIZE.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ACD_ROT1_Kmt.h"
#include "codekit.h"
#include "framekit.h"
#include "lschk.h"
#include "ventui.h"
#include "partindex.h"
#include "zbo_boki.h"
#include "zbzi.h"

namespace {

using K = ADL_CtlKind;
// The kind captions share one spot at the left, and the W/A/D/G, H/L and edit or combo fields
// overlap in the same way, so OnInitDialog has to hide them all before it shows the ones a member
// kind uses. The two thin lines at y 52 and y 79 serve as the possible lower edges of the dialog.
const ADL_CtlDef kSizeControls[] = {
    {IDC_BSZ_RECT, K::Static, "角ダクト：", 10, 15, 32, 10, false, nullptr, false},
    {IDC_BSZ_ROUND, K::Static, "丸ダクト：", 10, 15, 33, 10, false, nullptr, false},
    {IDC_BSZ_PIPE, K::Static, "配管：", 10, 15, 32, 10, false, nullptr, false},
    {IDC_BSZ_FLEX, K::Static, "フレキ管：", 10, 15, 32, 10, false, nullptr, false},
    {IDC_BSZ_REIB, K::Static, "冷媒管：", 10, 15, 33, 10, false, nullptr, false},
    {IDC_BSZ_PAIR, K::Static, "ﾍﾟｱﾁｭｰﾌﾞ：", 10, 15, 33, 10, false, nullptr, false},
    {IDC_BSZ_SINGLE, K::Static, "単管：", 10, 15, 33, 10, false, nullptr, false},
    {IDC_BSZ_COATED, K::Static, "被覆銅管：", 10, 15, 36, 10, false, nullptr, false},
    {IDC_BSZ_SHEATH, K::Static, "さや管：", 10, 15, 33, 10, false, nullptr, false},
    {IDC_BSZ_RSLEEVE_R, K::Static, "角ｽﾘｰﾌﾞ：", 10, 15, 32, 10, false, nullptr, false},
    {IDC_BSZ_RSLEEVE_O, K::Static, "丸ｽﾘｰﾌﾞ：", 10, 15, 32, 10, false, nullptr, false},
    {IDC_BSZ_W, K::Static, "Ｗ：", 49, 15, 11, 8, false, nullptr, false},
    {IDC_BSZ_A, K::Static, "Ａ：", 49, 15, 12, 8, false, nullptr, false},
    {IDC_BSZ_D, K::Static, "Ｄ：", 49, 15, 12, 8, false, nullptr, false},
    {IDC_BSZ_G, K::Static, "Ｇ：", 49, 15, 12, 8, false, nullptr, false},
    {IDC_BSZ_IN, K::Static, "内：", 49, 15, 12, 8, false, nullptr, false},
    {IDC_BSZ_H, K::Static, "Ｈ：", 119, 15, 9, 8, false, nullptr, false},
    {IDC_BSZ_L, K::Static, "Ｌ：", 119, 15, 10, 8, false, nullptr, false},
    {IDC_BSZ_OUT, K::Static, "外：", 118, 15, 10, 8, false, nullptr, false},
    {IDC_BSZ_SAYA, K::Static, "さや：", 112, 15, 18, 8, false, nullptr, false},
    {IDC_BSZ_EDIT1, K::Edit, nullptr, 63, 13, 30, 13, false, nullptr, true},
    {IDC_BSZ_SPIN1, K::Spin, nullptr, 94, 13, 10, 13, false, nullptr, false},
    {IDC_BSZ_EDIT2, K::Edit, nullptr, 132, 13, 30, 13, false, nullptr, true},
    {IDC_BSZ_SPIN2, K::Spin, nullptr, 162, 13, 10, 13, false, nullptr, false},
    {IDC_BSZ_PIPE_COMBO, K::ComboEdit, nullptr, 63, 13, 44, 13, false, nullptr, false},
    {IDC_BSZ_COMBO1, K::ComboEdit, nullptr, 63, 13, 44, 13, false, nullptr, false},
    {IDC_BSZ_COMBO2, K::ComboEdit, nullptr, 132, 13, 44, 13, false, nullptr, false},
    {IDC_BSZ_FLEX_COMBO, K::ComboList, nullptr, 63, 13, 44, 13, true, nullptr, false},
    {IDC_BSZ_RGROUP, K::Group, "Ｒ表現：", 6, 31, 100, 41, false, nullptr, false},
    {IDC_BSZ_KEEP_FLANGE, K::Check, "フランジ位置を保持する", 14, 44, 89, 10, false, nullptr, false},
    {IDC_BSZ_KEEP_CURVE, K::Check, "曲率を保持する", 14, 57, 65, 10, false, nullptr, false},
    {IDC_BSZ_LINE_SHORT, K::Static, nullptr, 0, 52, 197, 1, true, nullptr, false},
    {IDC_BSZ_LINE_TALL, K::Static, nullptr, 0, 79, 197, 1, true, nullptr, false},
    {IDOK, K::Button, "OK", 108, 33, 27, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 136, 33, 27, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 164, 33, 27, 14, false, nullptr, false},
};
// The row count comes from the array itself, so a control added above needs no second edit here.
const ADL_DlgTemplate kSizeTemplate = {ACD_BATC_SIZE_TEMPLATE, "サイズ文字変更", 197, 79, "ＭＳ Ｐゴシック", 9, kSizeControls,
                                       static_cast<int>(sizeof(kSizeControls) / sizeof(kSizeControls[0]))};

// The format must take exactly one double. Text longer than the buffer is cut by snprintf, not
// written past its end.
std::string fmt(const char* f, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, f, v);
  return buf;
}
std::string fmtInt(const char* f, int v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, f, v);
  return buf;
}

// The settings of the drawing that is current now. The users below test the pointer for null
// before they read it.
const ZGB_CShoki* currentShoki() { return ZGB_sCSys.GetShoki(bgbZidToPtr(BGB_sCSys.curZid)); }

// Fills a combo from a remembered list, each text once, and selects the text of `current`.
template <class T>
void fillCombo(ADL_CDialog* d, int id, B_CAEAR<T>* list, const char* f, double current) {
  // Without a list no item is added, and the lookup at the end decides the selection from what the
  // combo already holds.
  if (list)
    for (uint32_t i = 0; i < list->GetSize(); ++i) {
      // The second character of the format picks the number type: "%d" formats as an integer,
      // "%.1f" (where it is '.') as a double. Duplicates are judged by the text, so 12.70 and
      // 12.71 under "%.1f" give a single entry "12.7".
      const std::string t = f[1] == 'd' ? fmtInt(f, int(*list->GetAt(i))) : fmt(f, double(*list->GetAt(i)));
      if (d->ComboFindExact(id, t) < 0) d->ComboAdd(id, t);
    }
  // The current value goes through the same format as the entries, otherwise the exact search
  // could miss it. A value that is not listed gives -1, which selects nothing.
  const std::string cur = f[1] == 'd' ? fmtInt(f, int(current)) : fmt(f, current);
  d->ComboSetCurSel(id, d->ComboFindExact(id, cur));
}

// Puts a value into a remembered list at its sorted place; a null list is skipped. The cast hides
// the element type from InsertSorted, so the comparer has to match T.
template <class T>
void remember(B_CAEAR<T>* list, T v, int (*cmp)(const T*, const T*)) {
  if (list) list->InsertSorted(&v, reinterpret_cast<LAEAR_CMPFUNC>(cmp));
}

// The text of a combo: its selected item, else its edit field.
std::string comboText(ADL_CDialog* d, int id) {
  // A selected item wins over the edit field; the typed text is read only when the index is below
  // 0.
  const int sel = d->ComboGetCurSel(id);
  return sel >= 0 ? d->ComboItemText(id, sel) : d->CtlText(id);
}

}  // namespace

// Compares instead of subtracting: 12.7 - 12.9 converted to int would be 0 and make two different
// sizes look equal.
int acdCmpDouble(const double* a, const double* b) { return *a < *b ? -1 : (*a > *b ? 1 : 0); }
int acdCmpShort(const int16_t* a, const int16_t* b) { return *a < *b ? -1 : (*a > *b ? 1 : 0); }

// The layout comes from kSizeTemplate in this file, so the resource number passed is 0.
ACD_BATC_SIZE::ACD_BATC_SIZE(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kSizeTemplate, parent) {}

// Copies the record into the members, runs the modal loop and copies the results back. OnOK
// changes the size members only after its checks, so for kinds other than 5 a cancelled dialog
// hands back the sizes it was given.
INT_PTR ACD_BATC_SIZE::Run(unsigned, HWND, tagACD_BatcSizeParm* rec, int rExpr) {
  // Without a record no dialog appears and the call counts as a cancel.
  if (!rec) return IDCANCEL;
  memberKind = rec->memberKind;
  form = rec->form;
  member = rec->member;
  size1 = rec->size1;
  size2 = rec->size2;
  // The duct and sleeve fields work on whole numbers, so the fraction is cut here: 350.7 becomes
  // 350. Pipes and refrigerant sizes keep using the doubles size1 and size2, though the pipe combo
  // takes its current text from w.
  w = static_cast<int16_t>(rec->size1);
  h = static_cast<int16_t>(rec->size2);
  list1 = rec->list1;
  list2 = rec->list2;
  shortList1 = rec->shortList1;
  shortList2 = rec->shortList2;
  keepFlange = rec->keepFlange;
  keepCurvature = rec->keepCurvature;
  rExpression = rExpr;
  const INT_PTR r = DoModal();
  // The kind decides which pair of members holds the answer: the doubles for pipes and
  // refrigerant, inner and sheath for kind 5, and the whole numbers w and h for ducts and sleeves.
  // A new kind needs its place here as well as in OnInitDialog and OnOK.
  switch (memberKind) {
    case 3:
    case 4:
    case 6:
      rec->newSize1 = size1;
      rec->newSize2 = size2;
      break;
    case 5:
      rec->newInner = inner;
      rec->newSheath = sheath;
      break;
    default:
      rec->newSize1 = w;
      rec->newSize2 = h;
      break;
  }
  // The check box handlers write both flags at each click, so they carry the last state clicked,
  // after a cancel too.
  rec->keepFlange = keepFlange;
  rec->keepCurvature = keepCurvature;
  return r;
}

// Reads the part code from the member and looks that code up in the part tables. A null member or
// a failed lookup gives false, which makes the dialog treat the pipe as an ordinary one.
bool acdBatcIsFlexiblePipe(B_FigNode* member) {
  char code[16] = {};
  if (!member || !Z_CBziComn(member).GetBuzaiCode(code)) return false;
  Z_CBziSrch srch;
  if (!srch.GetBziSrchData(code)) return false;
  return srch.Data().shapeId == kFlexiblePipeShape && srch.Data().kindNo != kNotFlexibleKind;
}

void ACD_BATC_SIZE::show(std::initializer_list<int> ids, bool on) {
  for (int id : ids) ShowCtl(id, on);
}

BOOL ACD_BATC_SIZE::OnInitDialog() {
  // The base call comes first because the code below works on the controls.
  ADL_CDialog::OnInitDialog();
  flexCombo.SetShoki(currentShoki());
  flexCombo.SubclassDlgItem(IDC_BSZ_FLEX_COMBO, this);
  flexCombo.SetSizeType(AIF_SIZE_NONE);   // shown for a flexible pipe only
  // Everything that depends on the kind is hidden first; each case then shows only its own set.
  // The flexible pipe combo is not in this list because its size type governs it.
  show({IDC_BSZ_RECT, IDC_BSZ_ROUND, IDC_BSZ_PIPE, IDC_BSZ_FLEX, IDC_BSZ_REIB, IDC_BSZ_PAIR, IDC_BSZ_SINGLE,
        IDC_BSZ_COATED, IDC_BSZ_W, IDC_BSZ_H, IDC_BSZ_D, IDC_BSZ_A, IDC_BSZ_G, IDC_BSZ_L, IDC_BSZ_IN, IDC_BSZ_OUT,
        IDC_BSZ_SHEATH, IDC_BSZ_SAYA, IDC_BSZ_RSLEEVE_R, IDC_BSZ_RSLEEVE_O, IDC_BSZ_EDIT1, IDC_BSZ_EDIT2,
        IDC_BSZ_PIPE_COMBO, IDC_BSZ_COMBO1, IDC_BSZ_COMBO2, IDC_BSZ_SPIN1, IDC_BSZ_SPIN2},
       false);
  switch (memberKind) {
    case 1:
      show({IDC_BSZ_RECT, IDC_BSZ_W, IDC_BSZ_H, IDC_BSZ_EDIT1, IDC_BSZ_EDIT2, IDC_BSZ_SPIN1, IDC_BSZ_SPIN2});
      SetHelpId(4129);
      break;
    case 2:
      show({IDC_BSZ_ROUND, IDC_BSZ_D, IDC_BSZ_EDIT1, IDC_BSZ_SPIN1});
      SetHelpId(4195);
      break;
    case 3:
      // Decided once here; OnOK reads the same flag to know which combo holds the size.
      flexible = acdBatcIsFlexiblePipe(member);
      if (flexible) {
        char code[16] = {};
        Z_CBziComn(member).GetBuzaiCode(code);
        show({IDC_BSZ_FLEX, IDC_BSZ_A});
        flexCombo.SetSizeType(AIF_SIZE_FLEX, 0);
        flexCombo.SetPipeFlexSizeList(code);
        flexCombo.SetPipeFlexSize(static_cast<int16_t>(size1));
      } else {
        show({IDC_BSZ_PIPE, IDC_BSZ_A, IDC_BSZ_PIPE_COMBO});
        LoadTeijakLengths();
      }
      SetHelpId(4196);
      break;
    case 4:
    case 6:
      // Both combos are shown first, and the forms with a single value then hide the one they
      // don't use: forms 4 and 6 the second, form 7 the first. OnOK sorts the forms the same way,
      // so the two places must change together.
      show({IDC_BSZ_COMBO1, IDC_BSZ_COMBO2});
      switch (form) {
        case 1:
        case 8: show({IDC_BSZ_REIB, IDC_BSZ_G, IDC_BSZ_L}); break;
        case 2: show({IDC_BSZ_PAIR, IDC_BSZ_IN, IDC_BSZ_OUT}); break;
        case 3: show({IDC_BSZ_SINGLE, IDC_BSZ_IN, IDC_BSZ_OUT}); break;
        case 4: show({IDC_BSZ_COATED, IDC_BSZ_A}); ShowCtl(IDC_BSZ_COMBO2, false); break;
        case 6: show({IDC_BSZ_REIB, IDC_BSZ_G}); ShowCtl(IDC_BSZ_COMBO2, false); break;
        case 7: show({IDC_BSZ_REIB, IDC_BSZ_L}); ShowCtl(IDC_BSZ_COMBO1, false); break;
        default: break;
      }
      // The current values are remembered before the combos are filled, so that they are among the
      // entries and can be selected. With 9.5 and 15.9 in the list and a size of 12.7, the combo
      // offers all three and stands on "12.7".
      remember(list1, size1, acdCmpDouble);
      remember(list2, size2, acdCmpDouble);
      fillCombo(this, IDC_BSZ_COMBO1, list1, "%.1f", size1);
      if (form != 4) fillCombo(this, IDC_BSZ_COMBO2, list2, "%.1f", size2);
      SetHelpId(4235);
      break;
    case 5:
      show({IDC_BSZ_COMBO1, IDC_BSZ_COMBO2, IDC_BSZ_SHEATH, IDC_BSZ_IN, IDC_BSZ_SAYA});
      remember(shortList1, inner, acdCmpShort);
      remember(shortList2, sheath, acdCmpShort);
      fillCombo(this, IDC_BSZ_COMBO1, shortList1, "%d", inner);
      if (form != 4) fillCombo(this, IDC_BSZ_COMBO2, shortList2, "%d", sheath);
      SetHelpId(4235);
      break;
    case 7:
      show({IDC_BSZ_RSLEEVE_R, IDC_BSZ_W, IDC_BSZ_H, IDC_BSZ_EDIT1, IDC_BSZ_EDIT2, IDC_BSZ_SPIN1, IDC_BSZ_SPIN2});
      SetHelpId(4587);
      break;
    case 8:
      show({IDC_BSZ_RSLEEVE_O, IDC_BSZ_A, IDC_BSZ_EDIT1, IDC_BSZ_SPIN1});
      SetHelpId(4588);
      break;
    default: break;
  }
  // These kinds use the plain edit fields. For the round ones (2 and 8) the second field is hidden
  // but still receives h.
  if (memberKind == 1 || memberKind == 2 || memberKind == 7 || memberKind == 8) {
    SetCtlText(IDC_BSZ_EDIT1, fmtInt("%d", w));
    SetCtlText(IDC_BSZ_EDIT2, fmtInt("%d", h));
  }
  // The R-expression group only for a rectangular duct with an R expression; the dialog ends at
  // the line below the group, or at the line above it.
  const bool group = rExpression != 0 && memberKind == 1;
  // This must come before setKeepChecks, which may hide the curvature box again.
  show({IDC_BSZ_RGROUP, IDC_BSZ_KEEP_FLANGE, IDC_BSZ_KEEP_CURVE}, group);
  RECT r = WindowRect();
  RECT line = CtlScreenRect(group ? IDC_BSZ_LINE_TALL : IDC_BSZ_LINE_SHORT);
  // Both rectangles are screen rectangles, so the line's lower edge can be taken over directly. By
  // the layout the dialog ends at 52 without the group and at 79 with it.
  r.bottom = line.bottom;
  MoveDialog(r);
  if (group) setKeepChecks();
  return TRUE;
}

// Brings the two boxes in line with the flags. The curvature can be chosen only while the flange
// position is kept; its flag survives while the box is hidden and shows again when the flange box
// is ticked.
void ACD_BATC_SIZE::setKeepChecks() {
  if (keepFlange == 0) {
    CheckCtl(IDC_BSZ_KEEP_FLANGE, 0);
    ShowCtl(IDC_BSZ_KEEP_CURVE, false);
  } else if (keepFlange == 1) {
    CheckCtl(IDC_BSZ_KEEP_FLANGE, 1);
    ShowCtl(IDC_BSZ_KEEP_CURVE, true);
    if (keepCurvature == 0 || keepCurvature == 1) CheckCtl(IDC_BSZ_KEEP_CURVE, keepCurvature);
  }
}

// Finds the pipe family code of the member, reads the sizes listed for it in the standard-length
// file of the current equipment folder, and offers them in the pipe combo.
void ACD_BATC_SIZE::LoadTeijakLengths() {
  // The pipe-kind code: entry k of the usage table at the head of the drawing's settings.
  tagZ_FigAttrBzi_PDKyotu common;
  std::memset(&common, 0, sizeof common);
  zfigGetPDKyotu(member, &common);
  const ZGB_CShoki* shoki = currentShoki();
  // Four bytes of code and a closing zero, since the copy below brings no terminator of its own.
  char code[5] = {0, 0, 0, 0, 0};
  // The index is checked against the 60 table entries before use.
  if (shoki && common.pipeKind >= 0 && common.pipeKind < 60) std::memcpy(code, shoki->pipeYoto[common.pipeKind].pipeFamily, 4);
  std::string path = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
  path += ACD_KMT_FOLDER;
  path += ACD_KMT_TEIJAK_NAME;
  std::vector<int16_t> sizes;
  // An unusable file ends the work before ComboReset, so the combo is left as it was.
  if (acdReadStdLengthSizes(path, code, sizes) == AcdStdLenRead::Unusable) return;
  ComboReset(IDC_BSZ_PIPE_COMBO);
  // "%.0f" of a whole number gives the same text as "%d", for example "100", so the exact search
  // for the current size below can match.
  for (int16_t s : sizes) ComboAdd(IDC_BSZ_PIPE_COMBO, fmt("%.0f", s));
  // A width of 0 means no size and is shown as an empty field.
  const std::string cur = w == 0 ? std::string() : fmtInt("%d", w);
  const int item = cur.empty() ? -1 : ComboFindExact(IDC_BSZ_PIPE_COMBO, cur);
  if (item >= 0) {
    ComboSetCurSel(IDC_BSZ_PIPE_COMBO, item);
  } else {
    // The selection is cleared before the text is set, because clearing it also empties the edit
    // field. A size missing from the list thus still appears as typed text.
    ComboSetCurSel(IDC_BSZ_PIPE_COMBO, -1);
    SetCtlText(IDC_BSZ_PIPE_COMBO, cur);
  }
}

// Steps an edit field by the rounding steps of the drawing. The value before the step picks the
// step: with a rectangular threshold of 300, a step of 10 below it and 50 from it, 290 goes up to
// 300, and 300 goes up to 350 or down to 250.
void ACD_BATC_SIZE::onSpin(int edit, bool second, int delta) {
  // Text that is not a number counts as 0.
  const int v = std::atoi(CtlText(edit).c_str());
  const ZGB_CShoki* s = currentShoki();
  if (!s) return;
  const ZGB_CMarume& m = s->marume;
  int step;
  // Rectangular ducts and sleeves use the two-range steps, and so does the second field; the other
  // kinds use three ranges.
  if (second || memberKind == 1 || memberKind == 7)
    step = v < m.rectThreshold ? m.rectStepBelow : m.rectStepFrom;
  else
    step = v < m.roundThreshold1 ? m.roundStep1 : (v < m.roundThreshold2 ? m.roundStep2 : m.roundStep3);
  // A negative delta enlarges the size.
  int next = delta < 0 ? v + step : v - step;
  // A step that would leave 0 to 32767 is dropped whole, not clamped: 5 down by 10 stays 5.
  if (next > 32767 || next < 0) next = v;
  SetCtlText(edit, fmtInt("%d", next));
}

void ACD_BATC_SIZE::OnSpinFirst(int delta) { onSpin(IDC_BSZ_EDIT1, false, delta); }
void ACD_BATC_SIZE::OnSpinSecond(int delta) { onSpin(IDC_BSZ_EDIT2, true, delta); }

void ACD_BATC_SIZE::OnKeepFlange() {
  keepFlange = IsCtlChecked(IDC_BSZ_KEEP_FLANGE) ? 1 : 0;
  setKeepChecks();
}

void ACD_BATC_SIZE::OnKeepCurvature() {
  keepCurvature = IsCtlChecked(IDC_BSZ_KEEP_CURVE) ? 1 : 0;
  setKeepChecks();
}

// For a spin notification arg carries the delta. What is not handled here goes on to the base
// class.
bool ACD_BATC_SIZE::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == ADL_UDN_DELTAPOS && (id == IDC_BSZ_SPIN1 || id == IDC_BSZ_SPIN2)) {
    if (id == IDC_BSZ_SPIN1) OnSpinFirst(static_cast<int>(arg));
    else OnSpinSecond(static_cast<int>(arg));
    return true;
  }
  if (code == BN_CLICKED && (id == IDC_BSZ_KEEP_FLANGE || id == IDC_BSZ_KEEP_CURVE)) {
    if (id == IDC_BSZ_KEEP_FLANGE) OnKeepFlange();
    else OnKeepCurvature();
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

// Shows the message for the code. OnOK returns straight after it, so the base OnOK is not reached
// and the dialog stays open for a correction.
bool ACD_BATC_SIZE::refuse(uint32_t code) {
  bmsgSet(code, 4, nullptr, 0);
  bmsgDispMsgBox(0);
  return false;
}

// Each case reads its texts, tests them, and only then stores them in the members. Leaving the
// switch means accepted, and the base OnOK closes the dialog.
void ACD_BATC_SIZE::OnOK() {
  auto number = [&](const std::string& t) { return lschkGdigit(t.c_str()) != 0; };
  switch (memberKind) {
    case 5: {
      const std::string t1 = comboText(this, IDC_BSZ_COMBO1), t2 = comboText(this, IDC_BSZ_COMBO2);
      if (!number(t1) || !number(t2)) return (void)refuse(0x50040008);
      const double s1 = std::atof(t1.c_str()), s2 = std::atof(t2.c_str());
      // Both sizes must be above 0 and at most 9999; 0 is refused here, unlike for pipes and
      // ducts.
      if (!(s1 > 0 && s1 <= 9999 && s2 > 0 && s2 <= 9999)) return (void)refuse(0x50040009);
      // The inner pipe may not be larger than its sheath; equal sizes pass.
      if (s1 > s2) return (void)refuse(0x5004000B);
      inner = static_cast<int16_t>(s1);
      sheath = static_cast<int16_t>(s2);
      // Only accepted values reach the lists. The lists come from the record, so the values
      // outlive this dialog.
      remember(shortList1, inner, acdCmpShort);
      remember(shortList2, sheath, acdCmpShort);
      break;
    }
    case 3: {
      if (flexible) {
        // The size comes from the combo's own list, so no text check is made.
        size1 = flexCombo.GetPipeFlexSize();
        break;
      }
      const std::string t = comboText(this, IDC_BSZ_PIPE_COMBO);
      if (!number(t)) return (void)refuse(0x50040008);
      const int v = std::atoi(t.c_str());
      if (v < 0 || v > 9999) return (void)refuse(0x5004001D);
      size1 = v;
      break;
    }
    case 4:
    case 6: {
      const std::string t1 = comboText(this, IDC_BSZ_COMBO1), t2 = comboText(this, IDC_BSZ_COMBO2);
      // For a form with one value the text of the hidden combo is not required to be a number.
      const bool firstOnly = form == 4 || form == 6, secondOnly = form == 7;
      if (!secondOnly && !number(t1)) return (void)refuse(0x50040008);
      if (!firstOnly && !number(t2)) return (void)refuse(0x50040008);
      const double s1 = std::atof(t1.c_str()), s2 = std::atof(t2.c_str());
      // In this mode 0 is allowed, but for the two-value forms 1, 8, 2 and 3 both values must be 0
      // or neither: 0 with 12.7 is refused.
      if (AGB_sCSys.GetSekkeiMode()) {
        if (s1 < 0 || s1 > 9999 || s2 < 0 || s2 > 9999) return (void)refuse(0x5004001D);
        if ((s1 == 0) != (s2 == 0)) {
          if (form == 1 || form == 8) return (void)refuse(0x500400DB);
          if (form == 2 || form == 3) return (void)refuse(0x500400DC);
        }
      } else {
        // Outside that mode each value the form uses must be above 0 and at most 9999.
        auto in = [](double v) { return v > 0 && v <= 9999; };
        const bool ok = firstOnly ? in(s1) : (secondOnly ? in(s2) : in(s1) && in(s2));
        if (!ok) return (void)refuse(0x5004001E);
      }
      // The order depends on the notation. Forms 1 and 8 need the first value at least as large as
      // the second, so 15.9 and 9.5 pass while 9.5 and 15.9 do not; forms 2 and 3, inner and
      // outer, need the opposite.
      if ((form == 1 || form == 8) && s1 < s2) return (void)refuse(0x5004000A);
      if ((form == 2 || form == 3) && s1 > s2) return (void)refuse(0x5004000B);
      size1 = s1;
      remember(list1, s1, acdCmpDouble);
      // For forms 4 and 6 size2 keeps the value it came with, and nothing is added to the second
      // list.
      if (!firstOnly) {
        size2 = s2;
        remember(list2, s2, acdCmpDouble);
      }
      break;
    }
    default: {
      const std::string t1 = CtlText(IDC_BSZ_EDIT1), t2 = CtlText(IDC_BSZ_EDIT2);
      // Round ducts and round sleeves have one visible field, so the second is neither tested nor
      // stored.
      const bool firstOnly = memberKind == 2 || memberKind == 8;
      if (!number(t1) || (!firstOnly && !number(t2))) return (void)refuse(0x50040008);
      const long v1 = std::atol(t1.c_str()), v2 = std::atol(t2.c_str());
      if (v1 < 0 || v1 > 9999 || (!firstOnly && (v2 < 0 || v2 > 9999))) return (void)refuse(0x5004001D);
      // A rectangular size in this mode is either fully given or fully 0: 0 by 300 is refused, 0
      // by 0 passes.
      if ((memberKind == 1 || memberKind == 7) && AGB_sCSys.GetSekkeiMode() && (v1 == 0) != (v2 == 0))
        return (void)refuse(0x500400D3);
      w = static_cast<int16_t>(v1);
      h = static_cast<int16_t>(firstOnly ? h : v2);
      break;
    }
  }
  ADL_CDialog::OnOK();
}
