// The omission settings dialog (see ACD_OMIT.h).
#include "ACD_OMIT.h"

#include <iterator>

#include "bli_themeutil.h"
#include "ventui.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {IDC_OMIT_TAB, K::Tab, "", 4, 4, 258, 176, false, nullptr, false},
    {IDOK, K::Button, "OK", 104, 186, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 158, 186, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 212, 186, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate{ACD_OMIT_TEMPLATE, "省略端作図設定", 266, 204, "ＭＳ Ｐゴシック", 9, kControls,
                                static_cast<int>(std::size(kControls))};

// The tabs in order: text, help topic (tab 1 is ACD_Omt2's; the others are ACD_Omt1's kind of
// the same number).
struct Tab {
  const char* text;
  int help;
};
// The position of an entry is the tab index, the kind handed to ACD_Omt1 and, up to 5, the block
// number as well; reordering the entries would make a tab edit another kind's block.
constexpr Tab kTabs[] = {{"角ダクト(単線)", 4559}, {"角ダクト(複線)", 4560}, {"丸ダクト(単線)", 4561},
                         {"丸ダクト(複線)", 4562}, {"配管(単線)", 4563},     {"配管(複線)", 4564},
                         {"一括省略", 4565}};
constexpr int kTabCount = static_cast<int>(std::size(kTabs));

}  // namespace

BEGIN_MESSAGE_MAP(ACD_OMIT, ADL_CDialog)
  ON_NOTIFY(TCN_SELCHANGING, IDC_OMIT_TAB, OnTabChanging)
  ON_NOTIFY(TCN_SELCHANGE, IDC_OMIT_TAB, OnTabChanged)
END_MESSAGE_MAP()

ACD_OMIT::ACD_OMIT(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

// An index outside the table falls back to the first tab's topic, so -1 or 7 gives 4559.
int ACD_OMIT::HelpOfTab(int tab) { return tab >= 0 && tab < kTabCount ? kTabs[tab].help : 4559; }

void ACD_OMIT::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_OMIT_TAB, m_tab); }

// The base call and UpdateData come first, since the exchange binds m_tab to its control and the
// calls below use it. Returning FALSE tells the system to leave the focus where showPage put it.
BOOL ACD_OMIT::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  UpdateData(FALSE);
  data = AGB_sCSys.GetOmitData();
  m_tab.DeleteAllItems();
  for (int i = 0; i < kTabCount; ++i) m_tab.InsertItem(i, kTabs[i].text);
  // The caller sets this index before opening, so a stale one such as 9 opens the first tab.
  if (currentPage < 0 || currentPage >= kTabCount) currentPage = 0;
  // Copies and kind are set before Create because ACD_Omt1 picks its block from them while its
  // window initialises. Opening on tab 1 leaves its kind at the default 0, which has a block.
  m_omt1.data = data;
  m_omt2.data = data;
  if (currentPage != 1) m_omt1.kind = currentPage;
  m_omt1.Create(ACD_OMT1_TEMPLATE, m_hWnd);
  m_omt2.Create(ACD_OMT2_TEMPLATE, m_hWnd);
  // The pages lie inside the tab control below its row of tabs, each in its own size.
  RECT tab = CtlRect(IDC_OMIT_TAB), item{};
  m_tab.GetItemRect(0, &item);
  for (ADL_CDialog* page : {static_cast<ADL_CDialog*>(&m_omt1), static_cast<ADL_CDialog*>(&m_omt2)}) {
    if (!page->HasWindow()) continue;
    BLI_CThemeUtility::EnableThemeDialogTexture(page->m_hWnd, BLI_ETDT_ENABLETAB);
    RECT own = page->WindowRect();
    POINT at{tab.left + 2, tab.top + item.bottom + 2};
    ::ClientToScreen(m_hWnd, &at);
    // The tab's origin and the item height add up in dialog coordinates; they are turned into
    // screen coordinates before the move.
    page->MoveDialog(RECT{at.x, at.y, at.x + (own.right - own.left), at.y + (own.bottom - own.top)});
    page->ShowWindow(SW_SHOW);
  }
  m_tab.SetCurSel(currentPage);
  showPage(currentPage);
  return FALSE;
}

void ACD_OMIT::showPage(int tab) {
  if (tab == 1) {
    m_omt1.ShowWindow(SW_HIDE);
    m_omt2.ShowWindow(SW_SHOW);
    m_omt2.SetFocusCtl(IDC_OMIT_PROTRUSION);
  } else {
    m_omt2.ShowWindow(SW_HIDE);
    m_omt1.ShowWindow(SW_SHOW);
    m_omt1.kind = tab;
    m_omt1.LoadKind();
  }
  SetHelpId(HelpOfTab(tab));
}

// Each page owns its blocks: block 1 comes only from ACD_Omt2, the others only from ACD_Omt1.
bool ACD_OMIT::collect(int tab) {
  // Nothing is copied until the page validates, so a refused page leaves the dialog's copy as it
  // was.
  if (tab == 1) {
    if (!m_omt2.Validate()) return false;
    data.blocks[1] = m_omt2.data.blocks[1];
    return true;
  }
  if (!m_omt1.Validate()) return false;
  for (int b : {0, 2, 3, 4, 5, 6, 7}) data.blocks[b] = m_omt1.data.blocks[b];
  data.bulk = m_omt1.data.bulk;
  return true;
}

// A result of 1 makes the tab control stay on its tab; currentPage still names the page being
// left.
void ACD_OMIT::OnTabChanging(NMHDR*, LRESULT* result) { *result = collect(currentPage) ? 0 : 1; }

void ACD_OMIT::OnTabChanged(NMHDR*, LRESULT* result) {
  currentPage = m_tab.GetCurSel();
  showPage(currentPage);
  *result = 0;
}

// Only the page in front needs collecting here, as the others were collected when their tabs were
// left. A refused value keeps the dialog open.
void ACD_OMIT::OnOK() {
  currentPage = m_tab.GetCurSel();
  if (!collect(currentPage)) return;
  AGB_sCSys.SetOmitData(data);
  EndDialog(IDOK);
}
