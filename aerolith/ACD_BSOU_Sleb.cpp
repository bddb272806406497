// The sleeve and box page "スリーブ・箱" of the insertion sheet "挿入部材".
#include <cstring>
#include <string>
#include <vector>

#include "ACD/ACMDSLEB.h"
#include "ACD_BSOU.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "ventui.h"
#include "zgb_drawslb.h"

// Runs the page on which a sleeve or box is picked by shape and class and given its size and
// clearance. Its steps share this table, one clearance per class of both shapes, which is loaded
// from the current drawing when the page opens. A choice of shape or class redraws the page
// through Refresh, which takes the clearance from the table again. TakeValues ends the path: it
// has DoDataExchange check the edits and stores sizes and clearance only when they pass. The
// values given here stand until a drawing's settings have been read.
int32_t acdSounyuSlebClear[11] = {50, 50, 25, 0, 50, 50, 50, 2, 2, 50, 0};

// Without settings for the current drawing the table keeps what it held. The rows must follow the
// order in which ClearIndex counts, since Refresh reads the table by that index.
void acdSounyuLoadSlebClear() {
  const ZGB_CDrawSlb* d = zgbDrawSlbOf(bgbZidToPtr(BGB_sCSys.curZid));
  if (!d) return;
  // Both boxes share the box kind, the paper and steel sleeves the round sleeve kind; the real
  // pipe sleeves count size steps; the short pieces have no clearance.
  const int32_t rows[11] = {
      static_cast<int32_t>(d->GetHukashi(ZGB_SLEB_BOX)),       static_cast<int32_t>(d->GetHukashi(ZGB_SLEB_BOX)),
      static_cast<int32_t>(d->GetHukashi(ZGB_SLEB_RECT_INNER)), 0,
      static_cast<int32_t>(d->GetHukashi(ZGB_SLEB_ROUND)),     static_cast<int32_t>(d->GetHukashi(ZGB_SLEB_ROUND)),
      static_cast<int32_t>(d->GetHukashi(ZGB_SLEB_REAL_DUCT)), static_cast<int32_t>(d->GetSizeUp(ZGB_SLEB_REAL_PIPE)),
      static_cast<int32_t>(d->GetSizeUp(ZGB_SLEB_REAL_PIPE_COLLAR)), static_cast<int32_t>(d->GetHukashi(ZGB_SLEB_BEAM)),
      0};
  for (int i = 0; i < 11; ++i) acdSounyuSlebClear[i] = rows[i];
}

namespace {

using K = ADL_CtlKind;

// The W and H controls and the A controls take turns: Refresh shows one group and hides the other
// according to the shape.
const ADL_CtlDef kSlebControls[] = {
    {1000, K::Static, "挿入部材：", 6, 8, 40, 10, false, nullptr, false},
    {IDC_BSOU_SLEB_ITEM, K::ComboList, nullptr, 50, 6, 90, 80, false, nullptr, false},
    {1001, K::Static, "分類１：", 6, 24, 40, 10, false, nullptr, false},
    {IDC_BSOU_SLEB_CLASS1, K::ComboList, nullptr, 50, 22, 90, 80, false, nullptr, false},
    {1002, K::Static, "分類２：", 6, 40, 40, 10, false, nullptr, false},
    {IDC_BSOU_SLEB_CLASS2, K::ComboList, nullptr, 50, 38, 90, 80, false, nullptr, false},
    {1003, K::Static, "ふかし：", 6, 56, 40, 10, false, nullptr, false},
    {IDC_BSOU_SLEB_CLEAR, K::Edit, nullptr, 50, 54, 40, 12, false, nullptr, true},
    {IDC_BSOU_SLEB_SIZEUP, K::Static, "ｻｲｽﾞｱｯﾌﾟ", 94, 56, 40, 10, false, nullptr, false},
    {IDC_BSOU_LLABEL, K::Static, "Ｌ：", 6, 72, 20, 10, false, nullptr, false},
    {IDC_BSOU_SLEB_L, K::Edit, nullptr, 30, 70, 40, 12, false, nullptr, true},
    {IDC_BSOU_SLEB_DEPEND, K::Check, "直管サイズに依存", 6, 88, 90, 10, false, nullptr, false},
    {IDC_BSOU_SLEB_WLABEL, K::Static, "Ｗ：", 6, 104, 14, 10, false, nullptr, false},
    {IDC_BSOU_KAKU_W, K::Edit, nullptr, 20, 102, 40, 12, false, nullptr, true},
    {IDC_BSOU_KAKU_WSPIN, K::Spin, nullptr, 60, 102, 10, 12, false, nullptr, false},
    {IDC_BSOU_SLEB_HLABEL, K::Static, "Ｈ：", 74, 104, 14, 10, false, nullptr, false},
    {IDC_BSOU_KAKU_H, K::Edit, nullptr, 88, 102, 40, 12, false, nullptr, true},
    {IDC_BSOU_KAKU_HSPIN, K::Spin, nullptr, 128, 102, 10, 12, false, nullptr, false},
    {IDC_BSOU_SLEB_ALABEL, K::Static, "Ａ：", 6, 120, 14, 10, false, nullptr, false},
    {IDC_BSOU_SLEB_A, K::Edit, nullptr, 20, 118, 40, 12, false, nullptr, true},
    {IDC_BSOU_SLEB_ASPIN, K::Spin, nullptr, 60, 118, 10, 12, false, nullptr, false},
    {IDC_BSOU_PREVIEW, K::Static, nullptr, 150, 6, 96, 96, false, nullptr, false},
    {IDC_BSOU_SLEB_FLGWIDTH, K::Check, "フランジ表示幅＋ふかし", 150, 104, 96, 10, false, nullptr, false},
    {IDC_BSOU_BOKI, K::Check, "傍記付加", 6, 136, 60, 10, false, nullptr, false},
    {IDC_BSOU_SLEB_HORIZ, K::Check, "高さ水平配置", 70, 136, 70, 10, false, nullptr, false},
};
const ADL_DlgTemplate kSlebTemplate = {ACD_BSOU_SLEB_TEMPLATE, "スリーブ・箱", 250, 180, "ＭＳ Ｐゴシック", 9, kSlebControls,
                                       static_cast<int>(sizeof kSlebControls / sizeof kSlebControls[0])};

// The position in this list is the value of family: Refresh selects the entry by it and OnChoice
// reads it back.
constexpr const char* kShapes[2] = {"角", "丸"};

// The counts 4 and 7 add up to the 11 rows of the clearance table. Another family has no classes,
// so Refresh leaves its class list empty and sets cls to 0.
int classCount(int family) { return family == 0 ? 4 : family == 1 ? 7 : 0; }

// The whole text must be a decimal integer: "120" gives 120, while "120a", "12.5" and an empty
// text give 0. A caller can't tell such an entry from a typed 0.
int readInt(const std::string& t) {
  char* end = nullptr;
  const long v = std::strtol(t.c_str(), &end, 10);
  return end && *end == '\0' && !t.empty() ? static_cast<int>(v) : 0;
}

}  // namespace

ACD_BziSounyu_Sleb::ACD_BziSounyu_Sleb() : ACD_BziSounyuPage(&kSlebTemplate, 3) { memberSize = 1; }

int ACD_BziSounyu_Sleb::GetSounyuCode(tagACD_SounyuBziCode* rec) {
  // Cleared first, so a family without classes yields an empty code and no flags, though the
  // return value is the same.
  std::memset(rec, 0, sizeof *rec);
  if (family != 0 && family != 1) return ACD_SOUNYU_CODE;
  lstrCopyField(rec->szBziCode, acmdSlebClassCode(family, cls), sizeof rec->szBziCode - 1);
  rec->bLsun = 1;
  if (ShortPiece()) rec->bJointKind = 1;
  return ACD_SOUNYU_CODE;
}

BOOL ACD_BziSounyu_Sleb::OnInitDialog() {
  ADL_CPropertyPage::OnInitDialog();
  // Must come before Refresh, which fills the clearance edit from this table.
  acdSounyuLoadSlebClear();
  CheckCtl(IDC_BSOU_SLEB_DEPEND, memberSize ? 1 : 0);
  EnableCtl(IDC_BSOU_SLEB_DEPEND, true);
  ShowCtl(IDC_BSOU_SLEB_FLGWIDTH, false);
  // Both shapes start from the same sizes; they part once the user changes the shape.
  otherW = w;
  otherH = h;
  CheckCtl(IDC_BSOU_BOKI, boki ? 1 : 0);
  CheckCtl(IDC_BSOU_SLEB_HORIZ, horiz ? 1 : 0);
  Refresh();
  return TRUE;
}

// Either the sizes are typed (memberSize 0) or the clearance is, not both. A short piece has no
// clearance to type, so with memberSize set it leaves all of these edits disabled.
void ACD_BziSounyu_Sleb::EnableSizes() {
  const bool fixed = memberSize == 0;
  for (int id : {IDC_BSOU_KAKU_W, IDC_BSOU_KAKU_WSPIN, IDC_BSOU_KAKU_H, IDC_BSOU_KAKU_HSPIN, IDC_BSOU_SLEB_A,
                 IDC_BSOU_SLEB_ASPIN})
    EnableCtl(id, fixed);
  EnableCtl(IDC_BSOU_SLEB_CLEAR, !fixed && !ShortPiece());
}

void ACD_BziSounyu_Sleb::Refresh() {
  ComboReset(IDC_BSOU_SLEB_ITEM);
  ComboReset(IDC_BSOU_SLEB_CLASS1);
  ComboReset(IDC_BSOU_SLEB_CLASS2);
  for (const char* s : kShapes) ComboAdd(IDC_BSOU_SLEB_ITEM, s);
  ComboSetCurSel(IDC_BSOU_SLEB_ITEM, family);
  tagACD_SounyuBziCode rec;
  GetSounyuCode(&rec);
  ShowPicture(rec.szBziCode, ACD_SOUNYU_CODE);
  SetCtlText(IDC_BSOU_KAKU_W, std::to_string(w));
  SetCtlText(IDC_BSOU_KAKU_H, std::to_string(h));
  SetCtlText(IDC_BSOU_SLEB_A, std::to_string(w));
  ShowCtl(IDC_BSOU_SLEB_SIZEUP, false);
  // A class left over from the other shape may lie outside this one's range, for example round
  // class 6 against the 4 box classes.
  if (cls < 0 || cls >= classCount(family)) cls = 0;
  for (int c = 0; c < classCount(family); ++c) ComboAdd(IDC_BSOU_SLEB_CLASS1, acmdSlebClassName(family, c));
  ComboSetCurSel(IDC_BSOU_SLEB_CLASS1, cls);
  const bool round = family == 1;
  // Of all classes only round class 4 opens the second class list.
  EnableCtl(IDC_BSOU_SLEB_CLASS2, round && cls == 4);
  ShowCtl(IDC_BSOU_SLEB_SIZEUP, SizeUpClass());
  for (int id : {IDC_BSOU_SLEB_ALABEL, IDC_BSOU_SLEB_A, IDC_BSOU_SLEB_ASPIN}) ShowCtl(id, round);
  for (int id : {IDC_BSOU_SLEB_WLABEL, IDC_BSOU_KAKU_W, IDC_BSOU_KAKU_WSPIN, IDC_BSOU_SLEB_HLABEL, IDC_BSOU_KAKU_H,
                 IDC_BSOU_KAKU_HSPIN})
    ShowCtl(id, !round);
  ShowCtl(IDC_BSOU_LLABEL, false);
  ShowCtl(IDC_BSOU_SLEB_L, false);
  // A clearance typed before is replaced here by the table's value for the class now chosen.
  clearance = acdSounyuSlebClear[ClearIndex()];
  SetCtlText(IDC_BSOU_SLEB_CLEAR, std::to_string(clearance));
  EnableSizes();
  EnableCtl(IDC_BSOU_SLEB_HORIZ, AllowsHoriz());
}

void ACD_BziSounyu_Sleb::OnChoice(int id) {
  if (id == IDC_BSOU_SLEB_ITEM) {
    const int f = ComboGetCurSel(id);
    if (f < 0) return;
    // The sizes of the shape left are kept for it; the shape chosen takes those kept for it.
    const int32_t nowW = readInt(CtlText(family == 0 ? IDC_BSOU_KAKU_W : IDC_BSOU_SLEB_A));
    // The round shape has no H edit, so the box's kept H is carried through. With a box of 300 by
    // 200 and 150 kept for the round shape, changing to round and back gives 300 and 200 again.
    const int32_t nowH = family == 0 ? readInt(CtlText(IDC_BSOU_KAKU_H)) : otherH;
    if (f != family) {
      w = otherW;
      h = otherH;
      otherW = nowW;
      otherH = nowH;
    }
    family = f;
    // The class numbers of one shape mean nothing in the other, so both start again at the first.
    cls = 0;
    cls2 = 0;
    Refresh();
  } else if (id == IDC_BSOU_SLEB_CLASS1) {
    const int c = ComboGetCurSel(id);
    if (c < 0) return;
    cls = c;
    cls2 = 0;
    Refresh();
  } else if (id == IDC_BSOU_SLEB_CLASS2) {
    cls2 = ComboGetCurSel(id);
    Refresh();
  } else if (id == IDC_BSOU_SLEB_DEPEND) {
    memberSize = IsCtlChecked(id) ? 1 : 0;
    EnableSizes();
  } else if (id == IDC_BSOU_BOKI) {
    boki = IsCtlChecked(id) ? 1 : 0;
  } else if (id == IDC_BSOU_SLEB_HORIZ) {
    horiz = IsCtlChecked(id) ? 1 : 0;
  }
}

// The clearance counts size-up steps (at most 100) for the real pipe sleeves, else millimetres
// up to 400.
void ACD_BziSounyu_Sleb::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_BSOU_SLEB_CLEAR, xClear);
  DDV_MinMaxInt(pDX, xClear, 0, SizeUpClass() ? 100 : 400);
  DDX_Check(pDX, IDC_BSOU_BOKI, boki);
}

bool ACD_BziSounyu_Sleb::TakeValues() {
  // A page that was never opened has no edits to read, so its members count as they stand.
  if (!HasWindow()) return true;
  if (!UpdateData(TRUE)) return false;
  memberSize = IsCtlChecked(IDC_BSOU_SLEB_DEPEND) ? 1 : 0;
  int32_t ww = readInt(CtlText(family == 0 ? IDC_BSOU_KAKU_W : IDC_BSOU_SLEB_A));
  const int32_t hh = family == 0 ? readInt(CtlText(IDC_BSOU_KAKU_H)) : h;
  // In this mode a box with typed sizes needs both or neither: 300 by 0 is refused, 0 by 0 passes.
  // The page then keeps its old sizes and clearance.
  if (AGB_sCSys.GetSekkeiMode() && family == 0 && memberSize == 0 && ((ww == 0) != (hh == 0))) {
    bmsgSet(0x500400D3, 4, nullptr, 0);
    bmsgDispMsgBox(0);
    return false;
  }
  clearance = xClear;
  w = ww;
  h = hh;
  // A tick left on a class that does not allow the horizontal placing is not taken over.
  horiz = AllowsHoriz() && IsCtlChecked(IDC_BSOU_SLEB_HORIZ) ? 1 : 0;
  return true;
}
