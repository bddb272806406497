// The size-change tab panel of "slattr" step 502 (see ACD_SzChSel.h).
#include "ACD_SzChSel.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "ACD_PortLabels.h"
#include "framekit.h"
#include "geomkit.h"
#include "ventui.h"
#include "zbzi.h"

namespace {

using K = ADL_CtlKind;

const ADL_CtlDef kControls[] = {
    {IDC_SZCH_TAB, K::Tab, "Tab1", 4, 4, 195, 80, false, nullptr, false},
    {IDC_SZCH_LABEL1, K::Static, "W", 40, 22, 30, 10, false, nullptr, false},
    {IDC_SZCH_LABEL2, K::Static, "H", 90, 22, 30, 10, false, nullptr, false},
    {IDC_SZCH_ROW + 0, K::Static, "①", 10, 34, 14, 10, true, nullptr, false},
    {IDC_SZCH_ROW + 1, K::Static, "②", 10, 48, 14, 10, true, nullptr, false},
    {IDC_SZCH_ROW + 2, K::Static, "③", 10, 62, 14, 10, true, nullptr, false},
    {IDC_SZCH_ROW + 3, K::Static, "④", 10, 76, 14, 10, true, nullptr, false},
    {IDC_SZCH_FIRST + 0, K::Edit, nullptr, 30, 33, 44, 11, true, nullptr, false},
    {IDC_SZCH_FIRST + 1, K::Edit, nullptr, 30, 47, 44, 11, true, nullptr, false},
    {IDC_SZCH_FIRST + 2, K::Edit, nullptr, 30, 61, 44, 11, true, nullptr, false},
    {IDC_SZCH_FIRST + 3, K::Edit, nullptr, 30, 75, 44, 11, true, nullptr, false},
    {IDC_SZCH_SECOND + 0, K::Edit, nullptr, 80, 33, 44, 11, true, nullptr, false},
    {IDC_SZCH_SECOND + 1, K::Edit, nullptr, 80, 47, 44, 11, true, nullptr, false},
    {IDC_SZCH_SECOND + 2, K::Edit, nullptr, 80, 61, 44, 11, true, nullptr, false},
    {IDC_SZCH_SECOND + 3, K::Edit, nullptr, 80, 75, 44, 11, true, nullptr, false},
    {1073, K::Static, "ＦＬ：", 130, 33, 20, 10, true, nullptr, false},
    {IDC_SZCH_HBASE, K::ComboList, nullptr, 150, 32, 46, 60, true, "中心\n上端\n下端", false},
    {IDC_SZCH_CONVERT, K::Check, "丸ダクトに変換する(&M)", 30, 92, 120, 10, true, nullptr, false},
    {1, K::Button, "OK", 4, 164, 36, 13, false, nullptr, false},
    {IDC_SZCH_CANCEL, K::Button, "ｷｬﾝｾﾙ", 44, 164, 36, 13, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ", 84, 164, 36, 13, false, nullptr, false},
    {IDC_SZCH_BS, K::Button, "BS", 124, 164, 30, 13, false, nullptr, false},
    {IDC_SZCH_SIZE_GET, K::Button, "ｻｲｽﾞ取得", 156, 164, 44, 13, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate = {ACD_SZCHSEL_TEMPLATE, nullptr, 203, 182, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

const char* const kTabText[ACD_SZCH_PAGES] = {"角ダクト", "丸ダクト", "配管", "冷媒管(ガスのみ)", "冷媒管(液のみ)",
                                              "冷媒管(ガス・液)", "角スリーブ", "丸スリーブ", "フレキ管", "ﾍﾟｱﾁｭｰﾌﾞ",
                                              "単管", "被覆銅管"};
const int kHelp[ACD_SZCH_PAGES] = {4572, 4573, 4574, 4583, 4584, 4575, 4576, 4577, 4579, 4580, 4581, 4582};

bool isRectTarget(int page, const ACD_SzChPage& p) {
  const bool rect = page == ACD_SZCH_RECT || page == ACD_SZCH_RECT_SLEEVE;
  const bool round = page == ACD_SZCH_ROUND || page == ACD_SZCH_ROUND_SLEEVE;
  return (rect && !p.convert) || (round && p.convert);
}
bool isTube(int page) { return (page >= ACD_SZCH_REIB_GAS && page <= ACD_SZCH_REIB_BOTH) || page >= ACD_SZCH_PAIR; }
// Whether the page's second column is shown.
bool hasSecond(int page, const ACD_SzChPage& p) {
  if (isTube(page)) return page != ACD_SZCH_REIB_GAS && page != ACD_SZCH_COPPER;
  return isRectTarget(page, p);
}

std::string text(double v, bool tube) {
  if (v < 0) return "";
  char buf[32];
  std::snprintf(buf, sizeof buf, tube ? "%.2f" : "%.0f", v);
  return buf;
}

void keyed(uint32_t key) {
  bmsgSet(key, 4, nullptr, 0);
  bmsgDispMsgBox(0);
}

bool number(const std::string& t, double* out) {
  if (t.empty()) return false;
  char* end = nullptr;
  *out = std::strtod(t.c_str(), &end);
  return end && *end == '\0';
}

}  // namespace

void ACD_SzChPage::Reset() { *this = ACD_SzChPage{}; }

BEGIN_MESSAGE_MAP(ACD_SzChSel, AIF_CForWardDialog)
  ON_NOTIFY(TCN_SELCHANGING, IDC_SZCH_TAB, OnTabChanging)
  ON_NOTIFY(TCN_SELCHANGE, IDC_SZCH_TAB, OnTabChanged)
END_MESSAGE_MAP()

ACD_SzChSel::ACD_SzChSel() : AIF_CForWardDialog("aerolith.DLL", 1, &kTemplate, nullptr) {}

void ACD_SzChSel::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_SZCH_TAB, m_tab); }

bool ACD_SzChSel::Open(HWND parent) {
  if (HasWindow()) return true;
  if (!Create(ACD_SZCHSEL_TEMPLATE, parent)) return false;
  ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
  return true;
}

BOOL ACD_SzChSel::OnInitDialog() {
  AIF_CForWardDialog::OnInitDialog();
  m_tabs = 0;
  m_shown = -1;
  UpdateData(FALSE);
  m_tab.DeleteAllItems();
  for (int p = 0; p < ACD_SZCH_PAGES; ++p)
    if (present[p]) {
      const LONG t = m_tab.InsertItem(p, kTabText[p]);
      if (t < 0 || t >= ACD_SZCH_PAGES) continue;
      m_tabPage[t] = p;
      ++m_tabs;
    }
  int first = -1;
  for (int t = 0; t < m_tabs; ++t)
    if (first < 0 && (rememberedTab < 0 || m_tabPage[t] == rememberedTab)) first = t;
  if (first < 0 && m_tabs > 0) first = 0;
  if (first >= 0) {
    m_tab.SetCurSel(first);
    ShowPage(m_tabPage[first]);
  }
  result = ACD_SZCH_OK;
  ShowEndNumbers();
  return TRUE;
}

namespace {
void removeEndNumbers(BDP_HTEMP* h) {
  if (*h > 1) bdspTempDel(h);
  *h = 0;
}
}  // namespace

// Each end of the member a page was filled from is numbered as the page's rows are ("1" for row
// ①), one text height out beyond the end along the way it faces.
void ACD_SzChSel::ShowEndNumbers() {
  removeEndNumbers(&m_endNumbers);
  std::vector<B_CFormString> labels;
  for (int p = 0; p < ACD_SZCH_PAGES; ++p) {
    B_FigNode* m = pages[p].single;
    if (!present[p] || !m || bfigIsAlive(m) != 1) continue;
    Z_CBzi b(m, 1);
    std::vector<int> ends;
    for (int i = 0; i < b.GetFlngCnt(); ++i) ends.push_back(i);
    for (B_CFormString& l : acdPortNumberLabels(m, ends)) labels.push_back(std::move(l));
  }
  m_endNumbers = acdShowNumberLabels(BGB_sCSys.curZid, labels, 0x7F100011);
}

BOOL ACD_SzChSel::DestroyWindow() {
  removeEndNumbers(&m_endNumbers);
  return AIF_CForWardDialog::DestroyWindow();
}

void ACD_SzChSel::ShowPage(int page) {
  m_shown = page;
  const ACD_SzChPage& p = pages[page];
  const bool tube = isTube(page);
  const bool second = hasSecond(page, p);
  const int rows = p.sizedRows > 0 ? std::min(4, p.sizedRows) : 1;
  for (int r = 0; r < 4; ++r) {
    const bool on = r < rows;
    ShowCtl(IDC_SZCH_ROW + r, on);
    ShowCtl(IDC_SZCH_FIRST + r, on);
    ShowCtl(IDC_SZCH_SECOND + r, on && second);
    SetCtlText(IDC_SZCH_FIRST + r, text(p.first[r], tube));
    SetCtlText(IDC_SZCH_SECOND + r, text(p.second[r], tube));
  }
  const bool duct = page == ACD_SZCH_RECT || page == ACD_SZCH_ROUND;
  const bool rect = isRectTarget(page, p);
  SetCtlText(IDC_SZCH_LABEL1, tube ? (page == ACD_SZCH_REIB_LIQ ? "L" : page == ACD_SZCH_COPPER ? "A" : "G")
                                   : page == ACD_SZCH_PIPE || page == ACD_SZCH_FLEX ? "A" : rect ? "W" : "D");
  SetCtlText(IDC_SZCH_LABEL2, tube ? "L" : "H");
  ShowCtl(IDC_SZCH_LABEL2, second);
  ShowCtl(1073, rect);
  ShowCtl(IDC_SZCH_HBASE, rect);
  if (rect) ComboSetCurSel(IDC_SZCH_HBASE, p.heightBase);
  ShowCtl(IDC_SZCH_CONVERT, duct);
  if (duct) {
    SetCtlText(IDC_SZCH_CONVERT, page == ACD_SZCH_RECT ? "丸ダクトに変換する(&M)" : "角ダクトに変換する(&K)");
    CheckCtl(IDC_SZCH_CONVERT, p.convert ? BST_CHECKED : BST_UNCHECKED);
    EnableCtl(IDC_SZCH_CONVERT, !p.convertDisabled);
  }
  SetHelpId(kHelp[page]);
}

bool ACD_SzChSel::CheckPage(int page) {
  if (page < 0 || !HasWindow()) return true;
  ACD_SzChPage& p = pages[page];
  const bool tube = isTube(page);
  const bool design = AGB_sCSys.GetSekkeiMode() != 0;
  const bool second = hasSecond(page, p);
  for (int r = 0; r < 4; ++r) {
    double a = -1, b = -1;
    const std::string ta = IsCtlVisible(IDC_SZCH_FIRST + r) ? CtlText(IDC_SZCH_FIRST + r) : "";
    const std::string tb = second && IsCtlVisible(IDC_SZCH_SECOND + r) ? CtlText(IDC_SZCH_SECOND + r) : "";
    if ((!ta.empty() && !number(ta, &a)) || (!tb.empty() && !number(tb, &b))) {
      keyed(0x50040008);
      return false;
    }
    const double lo = tube && !design ? 0.1 : 0;
    const uint32_t rangeKey = tube && !design ? 0x5004001E : 0x5004001D;
    for (int k = 0; k < 2; ++k) {
      const double v = k == 0 ? a : b;
      const bool given = !(k == 0 ? ta : tb).empty();
      if (given && (v < lo || v > 32767)) {
        keyed(rangeKey);
        SetFocusCtl((k == 0 ? IDC_SZCH_FIRST : IDC_SZCH_SECOND) + r);
        return false;
      }
    }
    if (!ta.empty() && !tb.empty()) {
      const bool oneZero = (a == 0) != (b == 0);
      if (isRectTarget(page, p) && design && oneZero) {
        keyed(0x500400D3);
        return false;
      }
      if (page == ACD_SZCH_REIB_BOTH) {
        if (oneZero) {
          keyed(0x500400DB);
          return false;
        }
        if (lfigCmpr1D(b, a) > 0) {
          keyed(0x5004000A);
          SetFocusCtl(IDC_SZCH_FIRST + r);
          return false;
        }
      }
      if (page == ACD_SZCH_PAIR || page == ACD_SZCH_SINGLE) {
        if (oneZero) {
          keyed(0x500400DC);
          return false;
        }
        if (lfigCmpr1D(b, a) < 0) {
          keyed(0x5004000B);
          SetFocusCtl(IDC_SZCH_FIRST + r);
          return false;
        }
      }
    }
    p.first[r] = ta.empty() ? -1 : a;
    p.second[r] = tb.empty() ? -1 : b;
  }
  if (isRectTarget(page, p) && IsCtlVisible(IDC_SZCH_HBASE)) {
    const int hb = ComboGetCurSel(IDC_SZCH_HBASE);
    if (hb >= 0 && hb <= 2) p.heightBase = static_cast<uint8_t>(hb);
  }
  return true;
}

bool ACD_SzChSel::GetValues() { return CheckPage(m_shown); }

bool ACD_SzChSel::SelectPage(int page) {
  for (int t = 0; t < m_tabs; ++t)
    if (m_tabPage[t] == page) {
      if (!CheckPage(m_shown)) return false;
      m_tab.SetCurSel(t);
      ShowPage(page);
      return true;
    }
  return false;
}

int ACD_SzChSel::GetSizeGetKind() {
  rememberedTab = m_shown;
  switch (m_shown) {
    case ACD_SZCH_RECT: return pages[ACD_SZCH_RECT].convert ? 1 : 0;
    case ACD_SZCH_ROUND: return pages[ACD_SZCH_ROUND].convert ? 0 : 1;
    default: return m_shown >= 2 ? m_shown : 1;
  }
}

void ACD_SzChSel::ResetAll() {
  sizeGetKind = -1;
  rememberedTab = -1;
  result = ACD_SZCH_OK;
  for (int p = 0; p < ACD_SZCH_PAGES; ++p) {
    const uint8_t keepPresent = present[p];
    B_FigNode* single = pages[p].single;
    const int rows = pages[p].rows, sized = pages[p].sizedRows;
    pages[p].Reset();
    pages[p].single = single;
    pages[p].rows = rows;
    pages[p].sizedRows = sized;
    present[p] = keepPresent;
  }
}

void ACD_SzChSel::Close(int32_t r) {
  result = r;
  DestroyWindow();
  ::PostMessageA(accMainWnd(), 1500, 13, 0);
  accFocusMainWnd();
}

// A tab is left only when its page's values are good (the page has shown its message when not).
void ACD_SzChSel::OnTabChanging(NMHDR*, LRESULT* result) { *result = CheckPage(m_shown) ? 0 : 1; }

void ACD_SzChSel::OnTabChanged(NMHDR*, LRESULT* result) {
  *result = 0;
  const int t = m_tab.GetCurSel();
  if (t >= 0 && t < m_tabs) ShowPage(m_tabPage[t]);
}

bool ACD_SzChSel::OnCtlNotify(int id, int code, intptr_t) {
  if (code != BN_CLICKED) return false;
  switch (id) {
    case 1:
      if (!GetValues()) return true;
      Close(ACD_SZCH_OK);
      return true;
    case IDC_SZCH_SIZE_GET:
      if (!GetValues()) return true;
      sizeGetKind = GetSizeGetKind();
      Close(ACD_SZCH_SIZE_GET);
      return true;
    case IDC_SZCH_BS:
      ResetAll();
      Close(ACD_SZCH_BACK);
      return true;
    case IDC_SZCH_CANCEL:
      ResetAll();
      Close(ACD_SZCH_CANCELLED);
      return true;
    case IDC_SZCH_CONVERT:
      if (m_shown == ACD_SZCH_RECT || m_shown == ACD_SZCH_ROUND) {
        CheckPage(m_shown);
        pages[m_shown].convert = IsCtlChecked(IDC_SZCH_CONVERT) == BST_CHECKED ? 1 : 0;
        // A diameter becomes a square W x H.
        if (isRectTarget(m_shown, pages[m_shown]))
          for (int r = 0; r < 4; ++r)
            if (pages[m_shown].second[r] < 0) pages[m_shown].second[r] = pages[m_shown].first[r];
        ShowPage(m_shown);
      }
      return true;
    default: return false;
  }
}

void ACD_SzChSel::ForWardSize(tagAIF_ForWardParm* parm) {
  if (!parm || m_shown < 0) return;
  AIF_ForWardSizeSuply(parm);
  ACD_SzChPage& p = pages[m_shown];
  const bool rect = isRectTarget(m_shown, p);
  if ((m_shown == ACD_SZCH_RECT || m_shown == ACD_SZCH_ROUND) && parm->kind == (rect ? 1 : 2)) {
    for (int r = 0; r < std::max(1, p.rows) && r < 4; ++r) {
      p.first[r] = parm->size1;
      if (rect) p.second[r] = parm->size2;
    }
  } else if (m_shown == ACD_SZCH_PIPE && parm->kind == 3) {
    for (int r = 0; r < std::max(1, p.rows) && r < 4; ++r) p.first[r] = parm->size1;
  } else {
    return;
  }
  if (HasWindow()) ShowPage(m_shown);
}
