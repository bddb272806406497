// The sleeve settings sheet (see ACD_SlbASheet.h).
#include "ACD_SlbASheet.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "ACC_SizeSpin.h"
#include "ACD_CDrawSheet.h"
#include "codekit.h"
#include "framekit.h"
#include "ventui.h"
#include "zgb_drawslb.h"

namespace {

using K = ADL_CtlKind;
// The four pages share this one table, so the same control ids occur on each page and a change
// here moves all four. IDC_SLBA_UNIT and IDC_SLBA_SIZEUP lie on the same spot; Refresh shows one
// and hides the other.
const ADL_CtlDef kControls[] = {
    {-1, K::Static, "形状", 6, 8, 30, 10, false, nullptr, false},
    {IDC_SLBA_SHAPE, K::ComboList, "", 40, 6, 60, 60, false, nullptr, false},
    {-1, K::Static, "分類", 6, 24, 30, 10, false, nullptr, false},
    {IDC_SLBA_CLASS, K::ComboList, "", 40, 22, 130, 80, false, nullptr, false},
    {IDC_SLBA_FOLLOW, K::Check, "直管サイズに依存", 6, 40, 90, 10, false, nullptr, false},
    {-1, K::Static, "W：", 6, 56, 14, 10, false, nullptr, false},
    {IDC_SLBA_W, K::Edit, "", 22, 54, 40, 12, false, nullptr, true},
    {IDC_SLBA_W_SPIN, K::Spin, "", 62, 54, 8, 12, false, nullptr, false},
    {-1, K::Static, "H：", 70, 56, 14, 10, false, nullptr, false},
    {IDC_SLBA_H, K::Edit, "", 86, 54, 40, 12, false, nullptr, true},
    {IDC_SLBA_H_SPIN, K::Spin, "", 126, 54, 8, 12, false, nullptr, false},
    {-1, K::Static, "Ａ：", 6, 72, 14, 10, false, nullptr, false},
    {IDC_SLBA_A, K::Edit, "", 22, 70, 40, 12, false, nullptr, true},
    {IDC_SLBA_A_SPIN, K::Spin, "", 62, 70, 8, 12, false, nullptr, false},
    {IDC_SLBA_PICTURE, K::Static, "", 140, 40, 54, 54, false, nullptr, false},
    {-1, K::Static, "ふかし", 6, 88, 30, 10, false, nullptr, false},
    {IDC_SLBA_CLEARANCE, K::Edit, "", 40, 86, 30, 12, false, nullptr, true},
    {IDC_SLBA_UNIT, K::Static, "[mm]", 74, 88, 40, 10, false, nullptr, false},
    {IDC_SLBA_SIZEUP, K::Static, "ｻｲｽﾞｱｯﾌﾟ", 74, 88, 40, 10, true, nullptr, false},
    {IDC_SLBA_ANNOTATE, K::Check, "傍記付加", 6, 104, 60, 10, false, nullptr, false},
};
constexpr int kCount = static_cast<int>(sizeof(kControls) / sizeof(kControls[0]));
// The index is the run kind. It must stay in step with the page constructors and with the present
// and specs arrays, which are indexed the same way.
const ADL_DlgTemplate kTemplates[4] = {
    {ACD_SLBA_KAKU_TEMPLATE, "角ダクト", 200, 120, "ＭＳ Ｐゴシック", 9, kControls, kCount},
    {ACD_SLBA_MARU_TEMPLATE, "丸ダクト", 200, 120, "ＭＳ Ｐゴシック", 9, kControls, kCount},
    {ACD_SLBA_PIPE_TEMPLATE, "配管", 200, 120, "ＭＳ Ｐゴシック", 9, kControls, kCount},
    {ACD_SLBA_REIB_TEMPLATE, "冷媒管", 200, 120, "ＭＳ Ｐゴシック", 9, kControls, kCount},
};
const char* const kShapes[2] = {"角", "丸"};

}  // namespace

// Rows 0 and 1 the boxes, 2 the inner-flange real sleeve, 3 the short duct (no clearance); rows 4
// and 5 the paper and steel sleeves, 6 the real sleeve for ducts, 7 and 8 the real pipe sleeves
// (size-up steps), 9 the beam-through sleeve, 10 the short duct.
void ACD_CSlbChoice::LoadTable() {
  // Without a drawing settings record the table keeps what it held, at first the defaults of its
  // declaration.
  const ZGB_CDrawSlb* d = zgbDrawSlbOf(bgbZidToPtr(BGB_sCSys.curZid));
  if (!d) return;
  auto v = [](unsigned u) { return static_cast<int32_t>(u); };
  // The order is fixed by TableClearance: four rows for shape 0, then seven for shape 1. The two
  // zero rows are the classes that ClearanceFixed names.
  const int32_t rows[11] = {v(d->GetHukashi(ZGB_SLEB_BOX)),        v(d->GetHukashi(ZGB_SLEB_BOX)),
                            v(d->GetHukashi(ZGB_SLEB_RECT_INNER)), 0,
                            v(d->GetHukashi(ZGB_SLEB_ROUND)),      v(d->GetHukashi(ZGB_SLEB_ROUND)),
                            v(d->GetHukashi(ZGB_SLEB_REAL_DUCT)),  v(d->GetSizeUp(ZGB_SLEB_REAL_PIPE)),
                            v(d->GetSizeUp(ZGB_SLEB_REAL_PIPE_COLLAR)), v(d->GetHukashi(ZGB_SLEB_BEAM)),
                            0};
  std::copy(std::begin(rows), std::end(rows), table);
}

// Shape 1 starts at row 4, so shape 1 with class 3 reads table[7], a size-up row. A class outside
// its shape's rows gives 0 instead of reading past the table.
int32_t ACD_CSlbChoice::TableClearance() const {
  if (shape == 0) return cls >= 0 && cls < 4 ? table[cls] : 0;
  return cls >= 0 && cls < 7 ? table[4 + cls] : 0;
}

bool ACD_CSlbChoice::ClearanceFixed() const { return (shape == 0 && cls == 3) || (shape == 1 && cls == 6); }

// A choice with one shape forces shape 0 whatever the spec says. The class is taken unchecked
// here; Refresh brings it into range once the controls exist.
void ACD_CSlbChoice::Load(const tagACD_SlebSpec& s) {
  shape = shapes == 1 ? 0 : s.shape;
  cls = s.cls;
  clearance = s.clearance;
  followRun = s.followRun;
  sizeW = s.width;
  sizeH = s.height;
  annotate = s.annotate;
}

// Writes the choice back into a spec. A round sleeve has one size, kept in width, so its height is
// stored as 0. acmdSlebDeriveSpec comes last because it works on the spec with the fields above
// already set.
void ACD_CSlbChoice::Store(tagACD_SlebSpec* s) const {
  s->shape = shape;
  s->cls = cls;
  s->followRun = followRun;
  s->width = sizeW;
  s->height = shape == 0 ? sizeH : 0;
  s->clearance = s->clearance2 = clearance;
  s->annotate = annotate;
  lstrCopyField(s->partCode, acmdSlebClassCode(shape, cls), sizeof(s->partCode) - 1);
  acmdSlebDeriveSpec(s);
}

// Expects Load to have run, since it shows the values held. LoadTable must come before Refresh,
// which takes the clearance from the table.
void ACD_CSlbChoice::Init(ADL_CDialog& d) {
  d.LimitCtlText(IDC_SLBA_W, 5);
  d.LimitCtlText(IDC_SLBA_H, 5);
  d.LimitCtlText(IDC_SLBA_A, 5);
  d.LimitCtlText(IDC_SLBA_CLEARANCE, 4);
  LoadTable();
  // Both shapes start from the same pair, so the first change of shape shows the loaded sizes
  // again and not zeros.
  otherW = sizeW;
  otherH = sizeH;
  d.CheckCtl(IDC_SLBA_FOLLOW, followRun ? 1 : 0);
  d.CheckCtl(IDC_SLBA_ANNOTATE, annotate ? 1 : 0);
  Refresh(d);
}

// The size edits and the clearance edit exclude each other: following the run opens the clearance,
// fixed sizes open W and H or A. A class with a fixed clearance keeps that edit closed in both
// cases.
void ACD_CSlbChoice::enableSizes(ADL_CDialog& d) const {
  const bool fixed = !followRun;
  for (int id : {IDC_SLBA_W, IDC_SLBA_W_SPIN, IDC_SLBA_H, IDC_SLBA_H_SPIN}) d.EnableCtl(id, fixed && shape == 0);
  for (int id : {IDC_SLBA_A, IDC_SLBA_A_SPIN}) d.EnableCtl(id, fixed && shape == 1);
  d.EnableCtl(IDC_SLBA_CLEARANCE, followRun != 0 && !ClearanceFixed());
}

// Rebuilds every control from the members, so text typed in the edits is replaced. The order
// matters: the class is brought into range first, because the picture, the labels and the
// clearance all depend on it.
void ACD_CSlbChoice::Refresh(ADL_CDialog& d) {
  d.ComboReset(IDC_SLBA_SHAPE);
  for (int s = 0; s < shapes; ++s) d.ComboAdd(IDC_SLBA_SHAPE, kShapes[s]);
  d.ComboSetCurSel(IDC_SLBA_SHAPE, shape);
  d.ComboReset(IDC_SLBA_CLASS);
  // The number of classes differs by page and shape. Class 3 on a page offering two rectangular
  // classes falls back to 0, and so does -1 from a combo without a selection.
  if (cls < 0 || cls >= ClassCount(shape)) cls = 0;
  for (int c = 0; c < ClassCount(shape); ++c) d.ComboAdd(IDC_SLBA_CLASS, acmdSlebClassName(shape, c));
  d.ComboSetCurSel(IDC_SLBA_CLASS, cls);
  // The part chosen, seen from above.
  if (!picture.m_hWnd) picture.SubclassDlgItem(IDC_SLBA_PICTURE, &d);
  picture.SetDrawFigData(acmdSlebClassCode(shape, cls), 0);
  picture.SetDrawBziViewPt(1);
  // A picture that cannot be drawn brings up a message, but the rest of the refresh still runs and
  // the class stays chosen.
  if (picture.DrawFigToCtrl() != 1) {
    bmsgSet(ACD_SLBA_MSG_NO_PICTURE, 4, nullptr, 0);
    bmsgDispMsgBox(0);
  }
  d.SetCtlText(IDC_SLBA_W, std::to_string(sizeW));
  d.SetCtlText(IDC_SLBA_H, std::to_string(sizeH));
  // A and W are two views of sizeW; the shape decides which edit is read back.
  d.SetCtlText(IDC_SLBA_A, std::to_string(sizeW));
  const bool two = shapes == 2;
  // With one shape W and H stay visible; with two, the shape swaps them for A.
  for (int id : {IDC_SLBA_W, IDC_SLBA_W_SPIN, IDC_SLBA_H, IDC_SLBA_H_SPIN}) d.ShowCtl(id, !two || shape == 0);
  for (int id : {IDC_SLBA_A, IDC_SLBA_A_SPIN}) d.ShowCtl(id, two && shape == 1);
  d.ShowCtl(IDC_SLBA_UNIT, !SizeUpClass());
  d.ShowCtl(IDC_SLBA_SIZEUP, SizeUpClass());
  // The drawing's setting for the class replaces the clearance shown.
  clearance = TableClearance();
  d.SetCtlText(IDC_SLBA_CLEARANCE, std::to_string(clearance));
  // Comes last because it depends on the shape and on the class as corrected above.
  enableSizes(d);
}

// Handles the notifications common to the pages and the panel. False hands the notification on to
// the caller's base class.
bool ACD_CSlbChoice::Notify(ADL_CDialog& d, int id, int code, intptr_t arg) {
  if (code == ADL_UDN_DELTAPOS && (id == IDC_SLBA_W_SPIN || id == IDC_SLBA_H_SPIN || id == IDC_SLBA_A_SPIN)) {
    // The size steps through the sizes of the drawing's rounding settings (W and H those of
    // rectangular ducts, A those of round ones).
    const int edit = id == IDC_SLBA_W_SPIN ? IDC_SLBA_W : id == IDC_SLBA_H_SPIN ? IDC_SLBA_H : IDC_SLBA_A;
    // The step starts from the text in the edit, so a typed size counts at once; an empty edit
    // reads as 0.
    const int now = std::atoi(d.CtlText(edit).c_str());
    const int next = accDuctSizeSpin(ZGB_sCSys.GetShoki(bgbZidToPtr(BGB_sCSys.curZid)), now, id == IDC_SLBA_A_SPIN,
                                     static_cast<int>(arg));
    d.SetCtlText(edit, std::to_string(next));
    return true;
  }
  if (id == IDC_SLBA_CLASS && code == CBN_SELCHANGE) {
    cls = d.ComboGetCurSel(IDC_SLBA_CLASS);
    Refresh(d);
    return true;
  }
  if (id == IDC_SLBA_SHAPE && code == CBN_SELCHANGE && shapes == 2) {
    const int now = d.ComboGetCurSel(IDC_SLBA_SHAPE);
    // Choosing the same shape again, or none, must not swap the size pairs.
    if (now == shape || now < 0) return true;
    // The sizes of the shape left are kept for it; the new shape takes the pair kept for it.
    const int32_t w = std::atoi(d.CtlText(shape == 0 ? IDC_SLBA_W : IDC_SLBA_A).c_str());
    const int32_t h = std::atoi(d.CtlText(IDC_SLBA_H).c_str());
    // The kept pair is copied out before otherW and otherH are overwritten. For example, W 300 and
    // H 200 are put aside on going to round; if A is then 150, going back keeps 150 for round and
    // shows 300 and 200 again.
    const int32_t keptW = otherW, keptH = otherH;
    otherW = w;
    // Round has no H of its own, so leaving it lets the kept H stand. This line still needs the
    // old shape, which is why shape is set further down.
    otherH = shape == 0 ? h : otherH;
    sizeW = keptW;
    sizeH = keptH;
    shape = now;
    // Class numbers mean different parts under each shape, so the old one cannot be carried over.
    cls = 0;
    Refresh(d);
    return true;
  }
  if (id == IDC_SLBA_FOLLOW && code == BN_CLICKED) {
    followRun = d.IsCtlChecked(IDC_SLBA_FOLLOW) ? 1 : 0;
    // Only the enabling changes; a full Refresh would write the edits again from the members.
    enableSizes(d);
    return true;
  }
  if (id == IDC_SLBA_ANNOTATE && code == BN_CLICKED) {
    annotate = d.IsCtlChecked(IDC_SLBA_ANNOTATE) ? 1 : 0;
    return true;
  }
  return false;
}

// Reads into the x members, not into the sizes in use, which change when TakeSizes is called. Only
// the edits of the current shape are exchanged, so the other shape's text cannot fail the check.
// Each range check directly follows the exchange of its own edit.
void ACD_CSlbChoice::Exchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_SLBA_CLEARANCE, xClearance);
  // Size-up classes count steps and stop at 100; the others are millimetres up to 400.
  DDV_MinMaxInt(pDX, xClearance, 0, shapes == 2 && SizeUpClass() ? 100 : 400);
  if (shape == 1) {
    DDX_Text(pDX, IDC_SLBA_A, xA);
    DDV_MinMaxInt(pDX, xA, 0, 32767);
  } else {
    DDX_Text(pDX, IDC_SLBA_H, xH);
    DDV_MinMaxInt(pDX, xH, 0, 32767);
    DDX_Text(pDX, IDC_SLBA_W, xW);
    DDV_MinMaxInt(pDX, xW, 0, 32767);
  }
}

// Looks at xW and xH, so an exchange must have run first. With fixed sizes in design mode 300 and
// 0 are refused, while 0 and 0 or 300 and 200 pass.
bool ACD_CSlbChoice::SizesUsable() const {
  if (AGB_sCSys.GetSekkeiMode() && !followRun && shape == 0 && ((xW == 0) != (xH == 0))) {
    bmsgSet(ACD_SLBA_MSG_ONE_SIZE, 4, nullptr, 0);
    bmsgDispMsgBox(0);
    return false;
  }
  return true;
}

// Takes over the exchanged values. For a round sleeve sizeH keeps its old value, and Store writes
// 0 for it.
void ACD_CSlbChoice::TakeSizes() {
  clearance = xClearance;
  if (shape == 0) {
    sizeW = xW;
    sizeH = xH;
  } else {
    sizeW = xA;
  }
}

// Kind 0 offers one shape with four classes. The others offer both shapes with two rectangular
// classes, and round gets seven classes for kind 1 and six for kinds 2 and 3.
ACD_SLBA_Page::ACD_SLBA_Page(int k)
    : ADL_CPropertyPage("aerolith.DLL", &kTemplates[k], 0), kind(k), choice(k == 0 ? 1 : 2, k == 0 ? 4 : 2, k == 1 ? 7 : 6) {}

std::string ACD_SLBA_Page::PageCaption() const { return kTemplates[kind].caption; }

BOOL ACD_SLBA_Page::OnInitDialog() {
  ADL_CPropertyPage::OnInitDialog();
  choice.Init(*this);
  return TRUE;
}

bool ACD_SLBA_Page::OnCtlNotify(int id, int code, intptr_t arg) {
  return choice.Notify(*this, id, code, arg) || ADL_CPropertyPage::OnCtlNotify(id, code, arg);
}

void ACD_SLBA_Page::DoDataExchange(CDataExchange* pDX) { choice.Exchange(pDX); }

// The page cannot be left while an edit is out of range or exactly one of W and H is 0 where that
// is refused.
BOOL ACD_SLBA_Page::OnKillActive() {
  if (!UpdateData(TRUE) || !choice.SizesUsable()) return FALSE;
  return BDL_CSheetPage::OnKillActive();
}

BOOL ACD_SLBA_Page::OnApply() {
  if (!UpdateData(TRUE)) return FALSE;
  choice.TakeSizes();
  return TRUE;
}

// All four pages are created, but only those present are added. With kinds 0 and 2 present their
// positions are 0 and 1, and the absent pages keep -1. The sheet owns the pages and deletes them
// in its destructor.
ACD_SlbASheet::ACD_SlbASheet(const uint8_t p[4], const char* caption, CWnd* parent, UINT selectPage)
    : BDL_CPropertySheet(caption, parent, selectPage, "aerolith.DLL", 0, 0) {
  pages[0] = new ACD_SLBA_Kaku();
  pages[1] = new ACD_SLBA_Maru();
  pages[2] = new ACD_SLBA_Pipe();
  pages[3] = new ACD_SLBA_Reib();
  for (int k = 0; k < 4; ++k) present[k] = p[k];
  int pos = 0;
  for (int k = 0; k < 4; ++k)
    if (present[k]) {
      pages[k]->position = pos++;
      AddPage(pages[k]);
    }
}

ACD_SlbASheet::~ACD_SlbASheet() {
  for (ACD_SLBA_Page*& p : pages) {
    delete p;
    p = nullptr;
  }
}

BOOL ACD_SlbASheet::OnInitDialog() {
  BDL_CPropertySheet::OnInitDialog();
  m_settings.Create(WC_BUTTONA, "設定...", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, RECT{0, 0, 75, 23}, this,
                    IDC_SLBA_SETTINGS);
  return TRUE;
}

BOOL ACD_SlbASheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_SLBA_SETTINGS && HIWORD(wParam) == BN_CLICKED) {
    // The drawing settings at their sleeve page; then every page that is built shows the
    // clearance its class now has.
    acdOpenDrawSheet(5, 0, 0, 0, this);
    for (ACD_SLBA_Page* p : pages)
      if (p && p->PageWnd()) {
        // The table is read again before Refresh uses it. A page without a window needs nothing
        // here, because its Init loads the table when it is built.
        p->choice.LoadTable();
        p->choice.Refresh(*p);
      }
    return TRUE;
  }
  return BDL_CPropertySheet::OnCommand(wParam, lParam);
}

// Returns 1 after OK. It returns 0 when no kind is present or the sheet is cancelled, and the
// specs are then unchanged.
int acmdSlebEditSpecs(tagACD_SlebSpec specs[4]) {
  bool any = false;
  for (uint8_t f : acmdSlebKindPresent) any = any || f;
  if (!any) return 0;
  ACD_SlbASheet sheet(acmdSlebKindPresent, "配置スリーブ選択", nullptr, 0);
  // The choices are filled before DoModal, because the pages build their controls from them.
  for (int k = 0; k < 4; ++k)
    if (acmdSlebKindPresent[k]) sheet.pages[k]->choice.Load(specs[k]);
  if (sheet.DoModal() != IDOK) return 0;
  // Specs of absent kinds are left alone. A page that was not opened still holds what Load gave
  // it.
  for (int k = 0; k < 4; ++k)
    if (acmdSlebKindPresent[k]) sheet.pages[k]->choice.Store(&specs[k]);
  return 1;
}
