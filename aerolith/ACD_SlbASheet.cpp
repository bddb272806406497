// The sleeve settings sheet (see ACD_SlbASheet.h).
#include "ACD_SlbASheet.h"

#include <cstdio>
#include <cstdlib>

#include "framekit.h"
#include "ventui.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {-1, K::Static, "形状", 6, 8, 30, 10, false, nullptr, false},
    {IDC_SLBA_SHAPE, K::ComboList, "", 40, 6, 60, 60, false, nullptr, false},
    {-1, K::Static, "分類", 6, 24, 30, 10, false, nullptr, false},
    {IDC_SLBA_CLASS, K::ComboList, "", 40, 22, 130, 80, false, nullptr, false},
    {IDC_SLBA_FOLLOW, K::Check, "直管サイズに依存", 6, 40, 90, 10, false, nullptr, false},
    {-1, K::Static, "W：", 6, 56, 14, 10, false, nullptr, false},
    {IDC_SLBA_W, K::Edit, "", 22, 54, 40, 12, false, nullptr, true},
    {-1, K::Static, "H：", 70, 56, 14, 10, false, nullptr, false},
    {IDC_SLBA_H, K::Edit, "", 86, 54, 40, 12, false, nullptr, true},
    {-1, K::Static, "Ａ：", 6, 72, 14, 10, false, nullptr, false},
    {IDC_SLBA_A, K::Edit, "", 22, 70, 40, 12, false, nullptr, true},
    {-1, K::Static, "ふかし", 6, 88, 30, 10, false, nullptr, false},
    {IDC_SLBA_CLEARANCE, K::Edit, "", 40, 86, 30, 12, false, nullptr, true},
    {IDC_SLBA_UNIT, K::Static, "[mm]", 74, 88, 40, 10, false, nullptr, false},
    {IDC_SLBA_SIZEUP, K::Static, "ｻｲｽﾞｱｯﾌﾟ", 74, 88, 40, 10, true, nullptr, false},
    {IDC_SLBA_ANNOTATE, K::Check, "傍記付加", 6, 104, 60, 10, false, nullptr, false},
};
constexpr int kCount = static_cast<int>(sizeof(kControls) / sizeof(kControls[0]));
const ADL_DlgTemplate kTemplates[4] = {
    {ACD_SLBA_KAKU_TEMPLATE, "角ダクト", 200, 120, "ＭＳ Ｐゴシック", 9, kControls, kCount},
    {ACD_SLBA_MARU_TEMPLATE, "丸ダクト", 200, 120, "ＭＳ Ｐゴシック", 9, kControls, kCount},
    {ACD_SLBA_PIPE_TEMPLATE, "配管", 200, 120, "ＭＳ Ｐゴシック", 9, kControls, kCount},
    {ACD_SLBA_REIB_TEMPLATE, "冷媒管", 200, 120, "ＭＳ Ｐゴシック", 9, kControls, kCount},
};
const char* const kShapes[2] = {"角", "丸"};

// The clearances of a new drawing's sleeve settings: boxes 50, the inner-flange real sleeve 25,
// paper and steel sleeves 50, the real sleeve for ducts 50, the real pipe sleeves 2 size-up steps,
// the beam-through sleeve 50, the short pipes 0.
constexpr int32_t kRectTable[4] = {50, 50, 25, 0};
constexpr int32_t kRoundTable[7] = {50, 50, 50, 2, 2, 50, 0};

bool sizeUpClass(int shape, int cls) { return shape == 1 && (cls == 3 || cls == 4); }

}  // namespace

ACD_SLBA_Page::ACD_SLBA_Page(int k) : ADL_CPropertyPage("aerolith.DLL", &kTemplates[k], 0), kind(k) {}

std::string ACD_SLBA_Page::PageCaption() const { return kTemplates[kind].caption; }

int ACD_SLBA_Page::ClassCount(int s) const {
  if (s == 0) return kind == 0 ? 4 : 2;
  if (s == 1 && kind != 0) return kind == 1 ? 7 : 6;
  return 0;
}

int32_t ACD_SLBA_Page::TableClearance() const {
  if (shape == 0) return cls >= 0 && cls < 4 ? kRectTable[cls] : 0;
  return cls >= 0 && cls < 7 ? kRoundTable[cls] : 0;
}

void ACD_SLBA_Page::Load(const tagACD_SlebSpec& s) {
  shape = kind == 0 ? 0 : s.shape;
  cls = s.cls;
  clearance = s.clearance;
  followRun = s.followRun;
  sizeW = s.width;
  sizeH = s.height;
  annotate = s.annotate;
}

void ACD_SLBA_Page::Store(tagACD_SlebSpec* s) const {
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

BOOL ACD_SLBA_Page::OnInitDialog() {
  ADL_CPropertyPage::OnInitDialog();
  LimitCtlText(IDC_SLBA_W, 5);
  LimitCtlText(IDC_SLBA_H, 5);
  LimitCtlText(IDC_SLBA_A, 5);
  LimitCtlText(IDC_SLBA_CLEARANCE, 4);
  otherW = sizeW;
  otherH = sizeH;
  CheckCtl(IDC_SLBA_FOLLOW, followRun ? 1 : 0);
  CheckCtl(IDC_SLBA_ANNOTATE, annotate ? 1 : 0);
  refresh();
  return TRUE;
}

void ACD_SLBA_Page::enableSizes() {
  const bool fixed = !followRun;
  EnableCtl(IDC_SLBA_W, fixed && shape == 0);
  EnableCtl(IDC_SLBA_H, fixed && shape == 0);
  EnableCtl(IDC_SLBA_A, fixed && shape == 1);
  bool clearanceOn = followRun != 0;
  if (kind == 0 && cls == 3) clearanceOn = false;
  if (kind == 1 && shape == 1 && cls == 6) clearanceOn = false;
  EnableCtl(IDC_SLBA_CLEARANCE, clearanceOn);
}

void ACD_SLBA_Page::refresh() {
  ComboReset(IDC_SLBA_SHAPE);
  for (int s = 0; s < ShapeCount(); ++s) ComboAdd(IDC_SLBA_SHAPE, kShapes[s]);
  ComboSetCurSel(IDC_SLBA_SHAPE, shape);
  ComboReset(IDC_SLBA_CLASS);
  if (cls < 0 || cls >= ClassCount(shape)) cls = 0;
  for (int c = 0; c < ClassCount(shape); ++c) ComboAdd(IDC_SLBA_CLASS, acmdSlebClassName(shape, c));
  ComboSetCurSel(IDC_SLBA_CLASS, cls);
  SetCtlText(IDC_SLBA_W, std::to_string(sizeW));
  SetCtlText(IDC_SLBA_H, std::to_string(sizeH));
  SetCtlText(IDC_SLBA_A, std::to_string(sizeW));
  const bool two = ShapeCount() == 2;
  ShowCtl(IDC_SLBA_W, !two || shape == 0);
  ShowCtl(IDC_SLBA_H, !two || shape == 0);
  ShowCtl(IDC_SLBA_A, two && shape == 1);
  ShowCtl(IDC_SLBA_UNIT, !sizeUpClass(shape, cls));
  ShowCtl(IDC_SLBA_SIZEUP, sizeUpClass(shape, cls));
  // The drawing's setting for the class replaces the clearance shown.
  clearance = TableClearance();
  SetCtlText(IDC_SLBA_CLEARANCE, std::to_string(clearance));
  enableSizes();
}

bool ACD_SLBA_Page::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_SLBA_CLASS && code == CBN_SELCHANGE) {
    cls = ComboGetCurSel(IDC_SLBA_CLASS);
    refresh();
    return true;
  }
  if (id == IDC_SLBA_SHAPE && code == CBN_SELCHANGE && ShapeCount() == 2) {
    const int now = ComboGetCurSel(IDC_SLBA_SHAPE);
    if (now == shape || now < 0) return true;
    // The sizes of the shape left are kept for it; the new shape takes the pair kept for it.
    const int32_t w = std::atoi(CtlText(shape == 0 ? IDC_SLBA_W : IDC_SLBA_A).c_str());
    const int32_t h = std::atoi(CtlText(IDC_SLBA_H).c_str());
    const int32_t keptW = otherW, keptH = otherH;
    otherW = w;
    otherH = shape == 0 ? h : otherH;
    sizeW = keptW;
    sizeH = keptH;
    shape = now;
    cls = 0;
    refresh();
    return true;
  }
  if (id == IDC_SLBA_FOLLOW && code == BN_CLICKED) {
    followRun = IsCtlChecked(IDC_SLBA_FOLLOW) ? 1 : 0;
    enableSizes();
    return true;
  }
  return ADL_CPropertyPage::OnCtlNotify(id, code, arg);
}

void ACD_SLBA_Page::DoDataExchange(CDataExchange* pDX) {
  annotate = IsCtlChecked(IDC_SLBA_ANNOTATE) ? 1 : 0;
  DDX_Text(pDX, IDC_SLBA_CLEARANCE, m_xClearance);
  DDV_MinMaxInt(pDX, m_xClearance, 0, kind != 0 && sizeUpClass(shape, cls) ? 100 : 400);
  if (shape == 1) {
    DDX_Text(pDX, IDC_SLBA_A, m_xA);
    DDV_MinMaxInt(pDX, m_xA, 0, 32767);
  }
  if (shape == 0) {
    DDX_Text(pDX, IDC_SLBA_H, m_xH);
    DDV_MinMaxInt(pDX, m_xH, 0, 32767);
    DDX_Text(pDX, IDC_SLBA_W, m_xW);
    DDV_MinMaxInt(pDX, m_xW, 0, 32767);
  }
}

BOOL ACD_SLBA_Page::OnKillActive() {
  if (!UpdateData(TRUE)) return FALSE;
  if (AGB_sCSys.GetSekkeiMode() && !followRun && shape == 0 && ((m_xW == 0) != (m_xH == 0))) {
    bmsgSet(ACD_SLBA_MSG_ONE_SIZE, 4, nullptr, 0);
    bmsgDispMsgBox(0);
    return FALSE;
  }
  return BDL_CSheetPage::OnKillActive();
}

BOOL ACD_SLBA_Page::OnApply() {
  if (!UpdateData(TRUE)) return FALSE;
  clearance = m_xClearance;
  if (shape == 0) {
    sizeW = m_xW;
    sizeH = m_xH;
  } else {
    sizeW = m_xA;
  }
  return TRUE;
}

ACD_SlbASheet::ACD_SlbASheet(const uint8_t p[4], const char* caption, CWnd* parent, UINT selectPage)
    : BDL_CPropertySheet(caption, parent, selectPage, "aerolith.DLL", 0, 0) {
  for (int k = 0; k < 4; ++k) {
    pages[k] = new ACD_SLBA_Page(k);
    present[k] = p[k];
  }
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

int acmdSlebEditSpecs(tagACD_SlebSpec specs[4]) {
  bool any = false;
  for (uint8_t f : acmdSlebKindPresent) any = any || f;
  if (!any) return 0;
  ACD_SlbASheet sheet(acmdSlebKindPresent, "配置スリーブ選択", nullptr, 0);
  for (int k = 0; k < 4; ++k)
    if (acmdSlebKindPresent[k]) sheet.pages[k]->Load(specs[k]);
  if (sheet.DoModal() != IDOK) return 0;
  for (int k = 0; k < 4; ++k)
    if (acmdSlebKindPresent[k]) sheet.pages[k]->Store(&specs[k]);
  return 1;
}
