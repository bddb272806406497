// framekit: the property sheet of tabbed pages and the mini frame around it.
#include "bdl_sheet.h"

#include <algorithm>
#include <string>

#include "win32/win32_internal.h"

namespace {
// Height of the tab row above the pages, in pixels.
constexpr int kTabRow = 20;
}  // namespace

BDL_CPropertySheet::BDL_CPropertySheet(const char* caption, CWnd* parent, UINT selectPage, const char* moduleName,
                                       int, int)
    : m_caption(caption ? caption : ""), m_module(moduleName ? moduleName : ""), m_parent(parent),
      m_startPage(selectPage) {}

BDL_CPropertySheet::~BDL_CPropertySheet() = default;

void BDL_CPropertySheet::AddPage(BDL_CSheetPage* page) {
  if (!page) return;
  page->m_owner = this;
  m_pages.push_back(page);
}

void BDL_CPropertySheet::RemovePage(BDL_CSheetPage* page) {
  auto it = std::find(m_pages.begin(), m_pages.end(), page);
  if (it == m_pages.end()) return;
  const int index = static_cast<int>(it - m_pages.begin());
  if (HWND h = page->PageWnd()) ::DestroyWindow(h);
  page->m_owner = nullptr;
  m_pages.erase(it);
  if (index == m_active)
    m_active = -1;
  else if (index < m_active)
    --m_active;
}

BDL_CSheetPage* BDL_CPropertySheet::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

BDL_CSheetPage* BDL_CPropertySheet::GetActivePage() const { return GetPage(m_active); }

BOOL BDL_CPropertySheet::SetActivePage(int index) {
  BDL_CSheetPage* next = GetPage(index);
  if (!next || !m_hWnd) return FALSE;
  if (index == m_active) return TRUE;
  if (BDL_CSheetPage* cur = GetActivePage()) {
    if (!cur->OnKillActive()) return FALSE;
    if (HWND h = cur->PageWnd()) ::ShowWindow(h, SW_HIDE);
  }
  if (!next->PageWnd()) {
    if (!next->CreatePage(m_hWnd) || !next->PageWnd()) return FALSE;
    RECT r{};
    ::GetWindowRect(next->PageWnd(), &r);
    ::MoveWindow(next->PageWnd(), 0, kTabRow, r.right - r.left, r.bottom - r.top, FALSE);
  }
  m_active = index;
  ::ShowWindow(next->PageWnd(), SW_SHOW);
  next->OnSetActive();
  return TRUE;
}

CWnd* BDL_CPropertySheet::GetSheetButton(int id) {
  if (id == IDOK) return m_ok.m_hWnd ? &m_ok : nullptr;
  return id == BDL_SHEET_APPLY_ID && m_apply.m_hWnd ? &m_apply : nullptr;
}

// The Apply button: the active page is asked to be left as for OK (a refusal keeps everything),
// then every page that has a window is applied.
BOOL BDL_CPropertySheet::OnSheetCommand(int id) {
  if (id != BDL_SHEET_APPLY_ID) return FALSE;
  if (BDL_CSheetPage* page = GetActivePage(); page && !page->OnKillActive()) return TRUE;
  ApplyPages();
  return TRUE;
}

void BDL_CPropertySheet::PressButton(int button) {
  if (button == PSBTN_OK || button == PSBTN_CANCEL) m_pressed = button;
}

BOOL BDL_CPropertySheet::Create(CWnd* parent, DWORD style) {
  if (m_hWnd) return FALSE;
  if (parent) m_parent = parent;
  if (!CWnd::Create("", m_caption.c_str(), style | WS_CHILD, RECT{0, 0, 0, 0}, m_parent, 0)) return FALSE;
  if (!m_tab.Create(WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | TCS_MULTILINE, RECT{0, 0, 0, 0}, this, 0x3020)) {
    DestroyWindow();
    return FALSE;
  }
  int start = static_cast<int>(m_startPage) < GetPageCount() ? static_cast<int>(m_startPage) : 0;
  if (GetPageCount() == 0 || !SetActivePage(start)) {
    DestroyWindow();
    return FALSE;
  }
  FillTabs();
  return OnInitDialog();
}

void BDL_CPropertySheet::FillTabs() {
  for (int i = 0; i < GetPageCount(); ++i) {
    std::string caption = m_pages[static_cast<size_t>(i)]->PageCaption();
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption.data();
    ::SendMessageA(m_tab.m_hWnd, TCM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
  }
  ::SendMessageA(m_tab.m_hWnd, TCM_SETCURSEL, static_cast<WPARAM>(m_active), 0);
}

BOOL BDL_CPropertySheet::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* nm = message == WM_NOTIFY ? reinterpret_cast<const NMHDR*>(lParam) : nullptr;
  if (nm && m_tab.m_hWnd && nm->hwndFrom == m_tab.m_hWnd && nm->code == TCN_SELCHANGE) {
    const int index = static_cast<int>(::SendMessageA(m_tab.m_hWnd, TCM_GETCURSEL, 0, 0));
    // The tab of the page still shown is chosen again when its page refuses to be left.
    if (!SetActivePage(index)) ::SendMessageA(m_tab.m_hWnd, TCM_SETCURSEL, static_cast<WPARAM>(m_active), 0);
    if (result) *result = 0;
    return TRUE;
  }
  return CWnd::OnWndMsg(message, wParam, lParam, result);
}

BOOL BDL_CPropertySheet::OnInitDialog() {
  // The tab control and the sheet take the size of the active page and the tab row above it.
  if (BDL_CSheetPage* page = GetActivePage()) {
    RECT r{};
    ::GetWindowRect(page->PageWnd(), &r);
    const int w = r.right - r.left, h = r.bottom - r.top + kTabRow;
    m_tab.MoveWindow(0, 0, w, h, FALSE);
    MoveWindow(0, 0, w, h, FALSE);
  }
  return TRUE;
}

BDL_CMiniFrameWnd::BDL_CMiniFrameWnd(BDL_CPropertySheet* sheet, int)
    : m_sheet(sheet), m_sysCommands{SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE} {}

BOOL BDL_CMiniFrameWnd::Create(LPCTSTR className, LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent,
                               UINT id, void*) {
  if (m_hWnd) return FALSE;
  if (!CWnd::Create(className ? className : "", caption, style, rect, parent, id)) return FALSE;
  if (OnCreate() == -1) {
    DestroyWindow();
    return FALSE;
  }
  return TRUE;
}

int BDL_CMiniFrameWnd::OnCreate() {
  if (!m_sheet || !m_sheet->Create(this)) return -1;
  // The frame encloses the sheet.
  RECT r{}, own{};
  m_sheet->GetWindowRect(&r);
  GetWindowRect(&own);
  MoveWindow(own.left, own.top, r.right - r.left, r.bottom - r.top, FALSE);
  return 0;
}

BOOL BDL_CMiniFrameWnd::DeleteSystemCommand(UINT command) {
  auto it = std::find(m_sysCommands.begin(), m_sysCommands.end(), command);
  if (it == m_sysCommands.end()) return FALSE;
  m_sysCommands.erase(it);
  return TRUE;
}
