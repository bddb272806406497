// framekit: the property sheet run modally. The sheet, its tab control (one tab per page, with
// the page's caption) and its start page are built as for a tool window; then the session's
// actions queued for the template of the active page are played: a value on the tab control
// chooses a page (the page being left may refuse, and the sheet stays on it), other values,
// presses and keys go to the active page's controls (or to a control the program placed on the
// sheet itself), OK asks the active page to be left and
// ends the sheet with IDOK when it agrees (nothing happens while the program keeps OK disabled),
// Cancel ends it with IDCANCEL. The sheet's own Apply
// button (12321) is pressed by a session through the active page's template (unless a program
// handles it, it applies the pages as OK does, without closing); a program that handles it may
// press OK or Cancel of the sheet, which then ends as if the user had pressed them. OK applies
// every page that has a window, Cancel resets them. With nothing queued the sheet is cancelled and the fact is logged.
#include "bdl_sheet.h"

#include <cstdlib>
#include <string>

#include "mfc/afxwin.h"
#include "win32/win32_internal.h"

namespace {

constexpr int kTabId = BDL_SHEET_TAB_ID;

int templateOf(BDL_CSheetPage* page) {
  auto* dlg = dynamic_cast<CDialog*>(page);
  return dlg ? static_cast<int>(dlg->GetTemplateId()) : 0;
}

void noteRefused(int templateId, int control, bool missing, const std::string& what) {
  hs::logEvent({"note", control, missing ? "dialog action has no control" : "dialog action refused", "",
                "dialog " + std::to_string(templateId) + ": " +
                    (missing ? "the sheet's page has no control " + std::to_string(control)
                             : "control " + std::to_string(control) + " does not take the action (" + what + ")")});
}

}  // namespace

INT_PTR BDL_CPropertySheet::DoModal() {
  if (m_hWnd || GetPageCount() == 0) return -1;
  CWnd* owner = m_parent ? m_parent : AfxGetMainWnd();
  // The sheet's window: a child of its owner (a popup without one), its tab row, its start page.
  if (!CWnd::Create("", m_caption.c_str(), (owner ? WS_CHILD : WS_POPUP) | WS_VISIBLE, RECT{0, 0, 0, 0}, owner, 0))
    return -1;
  const int start = static_cast<int>(m_startPage) < GetPageCount() ? static_cast<int>(m_startPage) : 0;
  if (!m_tab.Create(WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | TCS_MULTILINE, RECT{0, 0, 0, 0}, this, kTabId) ||
      !SetActivePage(start)) {
    DestroyWindow();
    return -1;
  }
  // The Apply button starts disabled, as a sheet's does until a page is changed.
  if (!m_apply.Create(WC_BUTTONA, "適用(&A)", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, RECT{0, 0, 0, 0}, this,
                      BDL_SHEET_APPLY_ID)) {
    DestroyWindow();
    return -1;
  }
  m_apply.EnableWindow(FALSE);
  if (!m_ok.Create(WC_BUTTONA, "OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, RECT{0, 0, 0, 0}, this, IDOK)) {
    DestroyWindow();
    return -1;
  }
  m_pressed = 0;
  OnInitDialog();
  FillTabs();
  const int firstTemplate = templateOf(GetActivePage());
  // The tab a session names: "#n" (counted from 0) or the page's caption.
  auto tabIndex = [this](const std::string& v) {
    if (v.size() > 1 && v[0] == '#') {
      char* end = nullptr;
      const long n = std::strtol(v.c_str() + 1, &end, 10);
      return end && *end == 0 && n >= 0 && n < GetPageCount() ? static_cast<int>(n) : -1;
    }
    for (int i = 0; i < GetPageCount(); ++i)
      if (m_pages[static_cast<size_t>(i)]->PageCaption() == v) return i;
    return -1;
  };
  int result = IDCANCEL;
  bool byDefault = false;
  for (int n = 0;; ++n) {
    BDL_CSheetPage* page = GetActivePage();
    const int tmpl = templateOf(page);
    // A press of OK or Cancel that the program made while handling the last action.
    const int pressed = m_pressed;
    m_pressed = 0;
    if (pressed == PSBTN_CANCEL) break;
    if (pressed == PSBTN_OK && page && page->OnKillActive()) {
      ApplyPages();
      result = IDOK;
      break;
    }
    hs::DialogAction a;
    hs::UiSession* s = hs::uiSession();
    if (n > 100000 || !page || !s || !s->nextDialogAction(tmpl, a)) {
      byDefault = true;
      break;
    }
    if (a.kind == hs::DialogAction::Ok) {
      if (!m_ok.IsWindowEnabled()) {
        noteRefused(tmpl, IDOK, false, "ok");
        continue;
      }
      if (page->OnKillActive()) {
        ApplyPages();
        result = IDOK;
        break;
      }
      continue;
    }
    if (a.kind == hs::DialogAction::Cancel) break;
    if (a.kind == hs::DialogAction::Set && a.control == kTabId) {
      const int index = tabIndex(a.value);
      if (index < 0 || !SetActivePage(index)) {
        noteRefused(tmpl, a.control, false, "set " + a.value);
        continue;
      }
      ::SendMessageA(m_tab.m_hWnd, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
      continue;
    }
    HWND c = page->PageWnd() ? hs::findControl(page->PageWnd(), a.control) : nullptr;
    if (!c && a.control == BDL_SHEET_APPLY_ID && a.kind == hs::DialogAction::Press) {
      // The sheet's own button: it takes a press while it is shown and enabled.
      if (m_apply.IsWindowVisible() && m_apply.IsWindowEnabled())
        OnSheetCommand(a.control);
      else
        noteRefused(tmpl, a.control, false, "press");
      continue;
    }
    // A control the program placed on the sheet itself, beside the pages (never one of a page
    // that is not shown).
    if (!c) {
      c = ::GetDlgItem(m_hWnd, a.control);
      for (BDL_CSheetPage* p : m_pages)
        if (c && c == p->PageWnd()) c = nullptr;
    }
    bool done = false;
    switch (a.kind) {
      case hs::DialogAction::Set: done = c && hs::setControlValue(c, a.value); break;
      case hs::DialogAction::Press: done = c && hs::pressControl(c); break;
      case hs::DialogAction::Key: done = c && hs::keyIntoControl(c, a.modifiers, a.vk); break;
      case hs::DialogAction::Move: done = hs::moveMouseOver(a.control ? c : page->PageWnd()); break;
      case hs::DialogAction::DoubleClick: done = c && hs::doubleClickListRow(c, a.row); break;
      default: break;
    }
    if (!done)
      noteRefused(tmpl, a.control, c == nullptr,
                  a.kind == hs::DialogAction::Set           ? "set " + a.value
                  : a.kind == hs::DialogAction::Press       ? "press"
                  : a.kind == hs::DialogAction::DoubleClick ? "dblclick " + std::to_string(a.row)
                                                            : "key " + a.value);
  }
  // OK applied the pages that have a window; a cancelled sheet resets them.
  if (result != IDOK) ResetPages();
  hs::Event e;
  e.kind = "dialog";
  e.code = firstTemplate;
  e.text = m_caption;
  const char* name = hs::buttonName(result);
  e.answer = *name ? name : std::to_string(result);
  e.byDefault = byDefault;
  if (BDL_CSheetPage* page = GetActivePage()) e.detail = "page " + page->PageCaption();
  hs::logEvent(std::move(e));
  m_lastActive = m_active;
  for (BDL_CSheetPage* page : m_pages)
    if (HWND h = page->PageWnd()) ::DestroyWindow(h);
  m_active = -1;
  m_pressed = 0;
  DestroyWindow();
  return result;
}
