// The bend radius sheet and its pages (see ACD_RmPg.h).
#include "ACD_RmPg.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "AcmdRmnt.h"
#include "framekit.h"
#include "lschk.h"

namespace {

// Builds a property sheet for bend radii, with one page object per part group, and converts,
// checks and returns the numbers typed there. The caller marks pages in the sheet's used array and
// fills their values before DoModal, which adds the marked pages. On a page, values go from r1 and
// r2 through FormatValues into the texts and from there into the edits. They come back through
// takeValues and Validate, which runs when the page is about to be left and blocks that while an
// entry is refused.
constexpr const char* kModule = "aerolith.DLL";

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {ACD_RMNT_CURVATURE, K::Check, "曲率で入力", 7, 7, 55, 12, false, nullptr, false},
    {ACD_RMNT_LABEL1, K::Static, "R値(&1)：", 7, 25, 43, 8, false, nullptr, false},
    {ACD_RMNT_EDIT1, K::Edit, "", 52, 23, 49, 12, false, nullptr, false},
    {ACD_RMNT_LABEL2, K::Static, "R値(&2)：", 7, 41, 43, 8, false, nullptr, false},
    {ACD_RMNT_EDIT2, K::Edit, "", 52, 39, 49, 12, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate{ACD_RMNT_TEMPLATE, "ﾀﾞｲｱﾛｸﾞ", 111, 58, "ＭＳ Ｐゴシック", 10, kControls,
                                static_cast<int>(std::size(kControls))};

// Per page kind: caption, help id.
struct PageDef {
  const char* caption;
  int help;
};
// Indexed by pageKind, so the order must match the page numbers 0 to 4 that CreatePages hands out.
constexpr PageDef kPages[ACD_RMNT_PAGES] = {
    {"角ﾀﾞｸﾄ", 4523}, {"丸ﾀﾞｸﾄ", 4524}, {"CD管/フレキ管", 4525}, {"冷媒管", 4558}, {"フレキダクト", 4668}};

std::string format(const char* fmt, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, v);
  return buf;
}

}  // namespace

ACD_CRmntPage::ACD_CRmntPage() : ADL_CPropertyPage(kModule, &kTemplate, 0) {}

std::string ACD_CRmntPage::PageCaption() const {
  return pageKind >= 0 && pageKind < ACD_RMNT_PAGES ? kPages[pageKind].caption : ADL_CPropertyPage::PageCaption();
}

void ACD_CRmntPage::takeValues() {
  curvature = IsCtlChecked(ACD_RMNT_CURVATURE) == 1 ? 1 : 0;
  text1 = CtlText(ACD_RMNT_EDIT1);
  text2 = CtlText(ACD_RMNT_EDIT2);
}

void ACD_CRmntPage::putValues() {
  CheckCtl(ACD_RMNT_CURVATURE, curvature);
  SetCtlText(ACD_RMNT_EDIT1, text1);
  SetCtlText(ACD_RMNT_EDIT2, text2);
}

// A value of 0 means no value and gives an empty text. Kind 3 has one radius with one decimal and
// leaves text2 alone. Elsewhere a ratio of 1.5 becomes "1.500000", while a length of 150.4 is
// rounded to "150".
void ACD_CRmntPage::FormatValues() {
  if (pageKind == 3) {
    text1 = r1 == 0 ? std::string() : format("%.1f", r1);
    return;
  }
  const char* fmt = curvature == 1 ? "%5f" : "%.0f";
  text1 = r1 == 0 ? std::string() : format(fmt, r1);
  text2 = r2 == 0 ? std::string() : format(fmt, r2);
}

void ACD_CRmntPage::UpdateLabels() {
  if (pageKind == 0 || pageKind == 1) {
    SetCtlText(ACD_RMNT_LABEL1, curvature == 1 ? "曲率(&1)：" : "R値(&1)：");
    SetCtlText(ACD_RMNT_LABEL2, curvature == 1 ? "曲率(&2)：" : "R値(&2)：");
  } else if (pageKind == 3) {
    SetCtlText(ACD_RMNT_LABEL1, "R値(&1)：");
  } else {
    SetCtlText(ACD_RMNT_LABEL1, "最大R値(&1)：");
  }
}

BOOL ACD_CRmntPage::OnInitDialog() {
  ADL_CPropertyPage::OnInitDialog();
  FormatValues();
  putValues();
  LimitCtlText(ACD_RMNT_EDIT1, 8);
  LimitCtlText(ACD_RMNT_EDIT2, 8);
  if (pageKind == 0) {
    if (twoR == 0) {
      EnableCtl(ACD_RMNT_LABEL2, false);
      EnableCtl(ACD_RMNT_EDIT2, false);
    }
  } else {
    EnableCtl(ACD_RMNT_LABEL2, false);
    EnableCtl(ACD_RMNT_EDIT2, false);
    ShowCtl(ACD_RMNT_LABEL2, false);
    ShowCtl(ACD_RMNT_EDIT2, false);
    if (pageKind >= 2) {
      // The pages without a curvature box: the first row moves up into the box's place.
      ShowCtl(ACD_RMNT_CURVATURE, false);
      // Both controls move by the height of the edit, not by their own heights, so the label stays
      // level with its edit.
      const RECT e = CtlRect(ACD_RMNT_EDIT1);
      const int up = e.bottom - e.top;
      for (int id : {ACD_RMNT_EDIT1, ACD_RMNT_LABEL1}) {
        RECT r = CtlRect(id);
        r.top -= up;
        r.bottom -= up;
        MoveCtl(id, r);
      }
    }
  }
  if (pageKind >= 0 && pageKind < ACD_RMNT_PAGES) SetHelpId(kPages[pageKind].help);
  UpdateLabels();
  return FALSE;
}

bool ACD_CRmntPage::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == ACD_RMNT_CURVATURE && code == BN_CLICKED) {
    OnCheckCurvature();
    return true;
  }
  return ADL_CPropertyPage::OnCtlNotify(id, code, arg);
}

// takeValues reads the box after the click, so curvature already names the form to convert into,
// while the texts still hold the old form. If the conversion fails, the edits are emptied but r1
// and r2 keep their former values.
void ACD_CRmntPage::OnCheckCurvature() {
  takeValues();
  double a = std::atof(text1.c_str()), b = std::atof(text2.c_str());
  if (acmdRmntConvertR(sample, curvature, &a, &b)) {
    r1 = a;
    r2 = b;
    FormatValues();
  } else {
    text1.clear();
    text2.clear();
  }
  UpdateLabels();
  putValues();
}

// Returns 0 in each case so that Validate can return the call directly. The two bounds are given
// together or both left null, for a message without inserts.
int ACD_CRmntPage::refuse(uint32_t code, const char* low, const char* high, int focus) {
  const char* inserts[] = {low, high, nullptr};
  bmsgSet(code, 4, low ? inserts : nullptr, 0);
  bmsgDispMsgBox(0);
  SetFocusCtl(focus);
  return 0;
}

// Refuses at the first bad entry. r1 is stored before the second row is checked, so it may already
// be new when the second row is refused. An empty first entry converts to 0 and falls below each
// lower bound.
int ACD_CRmntPage::Validate() {
  takeValues();
  if (pageKind == 3) {
    const double x = std::atof(text1.c_str());
    const std::string lo = format("%.1f", 0.1), hi = format("%.1f", 25.0);
    if (x < 0.1 || x > 25.0) return refuse(ACD_MSG_RMNT_RANGE, lo.c_str(), hi.c_str(), ACD_RMNT_EDIT1);
    r1 = x;
    return 1;
  }
  if (curvature == 1) {
    const double x1 = std::atof(text1.c_str()), x2 = std::atof(text2.c_str());
    const std::string lo = format("%.1f", 0.1), hi = format("%.1f", 10.0);
    if (x1 < 0.1 || x1 > 10.0) return refuse(ACD_MSG_RMNT_RANGE, lo.c_str(), hi.c_str(), ACD_RMNT_EDIT1);
    r1 = x1;
    if (twoR != 1) return 1;
    if (x2 < 0.1 || x2 > 10.0) return refuse(ACD_MSG_RMNT_RANGE, lo.c_str(), hi.c_str(), ACD_RMNT_EDIT2);
    r2 = x2;
    return 1;
  }
  if (!text1.empty() && lschkDigit(text1.c_str()) == 0) return refuse(ACD_MSG_RMNT_DIGITS, nullptr, nullptr, ACD_RMNT_EDIT1);
  if (!text2.empty() && lschkDigit(text2.c_str()) == 0) return refuse(ACD_MSG_RMNT_DIGITS, nullptr, nullptr, ACD_RMNT_EDIT2);
  const int a = std::atoi(text1.c_str()), b = std::atoi(text2.c_str());
  const unsigned u = pageKind == 2 ? 3000u : 1000000u;
  const std::string lo = std::to_string(1), hi = std::to_string(u);
  // The cast turns a negative number into a very large one: -1 becomes 4294967295 and fails the
  // upper bound, so one pair of comparisons covers both sides.
  if (static_cast<unsigned>(a) < 1u || static_cast<unsigned>(a) > u)
    return refuse(ACD_MSG_RMNT_RANGE, lo.c_str(), hi.c_str(), ACD_RMNT_EDIT1);
  r1 = a;
  if (twoR == 1) {
    if (static_cast<unsigned>(b) < 1u || static_cast<unsigned>(b) > u)
      return refuse(ACD_MSG_RMNT_RANGE, lo.c_str(), hi.c_str(), ACD_RMNT_EDIT2);
    r2 = b;
  }
  return 1;
}

BOOL ACD_CRmntPage::OnKillActive() { return Validate() ? BDL_CSheetPage::OnKillActive() : FALSE; }

ACD_CRmntSheet::ACD_CRmntSheet(const char* caption, CWnd* parent, UINT selectPage)
    : BDL_CPropertySheet(caption, parent, selectPage, kModule, 0, 0) {
  CreatePages();
}

// The sheet owns its pages, which must therefore stay valid until the sheet itself goes; callers
// must not delete them.
ACD_CRmntSheet::~ACD_CRmntSheet() {
  for (ACD_CRmntPage*& p : pages) {
    delete p;
    p = nullptr;
  }
}

// May be called again: existing page objects are kept, while the kinds, the used marks and the
// two-radius flag are reset. Marks set by the caller before such a call are lost.
void ACD_CRmntSheet::CreatePages() {
  for (int i = 0; i < ACD_RMNT_PAGES; ++i) {
    if (!pages[i]) pages[i] = new ACD_CRmntPage();
    pages[i]->pageKind = i;
    used[i] = 0;
  }
  twoR = 0;
}

INT_PTR ACD_CRmntSheet::DoModal() {
  for (int i = 0; i < ACD_RMNT_PAGES; ++i) {
    // The mark must be exactly 1; another non-zero value leaves the page out.
    if (used[i] != 1) continue;
    if (i == 0) pages[0]->twoR = twoR;
    AddPage(pages[i]);
  }
  return BDL_CPropertySheet::DoModal() == IDOK ? 1 : 0;
}
