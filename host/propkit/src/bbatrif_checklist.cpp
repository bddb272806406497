// The check list box over a list box window of the platform.
#include "bbatrif_checklist.h"

// Keeps the rows in the window's list box and their check marks in m_checks, a vector matched to
// the rows by index. AddString and SetCheck grow the vector with zeros when a row lies past its
// end, and GetCheck reads such a row as unchecked. WindowProc makes the space key a toggle through
// GetCheck and SetCheck, then tells the parent window.
BBATRIF_CAttrCheckListBox::~BBATRIF_CAttrCheckListBox() = default;

int BBATRIF_CAttrCheckListBox::AddString(const std::string& text, int check, uintptr_t data) {
  if (!m_hWnd) return LB_ERR;
  const int at = int(::SendMessageA(m_hWnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
  // LB_ERR and LB_ERRSPACE are both negative, so a failed add hands back the code and leaves
  // m_checks as it was.
  if (at < 0) return at;
  ::SendMessageA(m_hWnd, LB_SETITEMDATA, WPARAM(at), LPARAM(data));
  if (size_t(at) >= m_checks.size()) m_checks.resize(size_t(at) + 1, 0);
  m_checks[size_t(at)] = check ? 1 : 0;
  return at;
}

void BBATRIF_CAttrCheckListBox::ResetContent() {
  if (m_hWnd) ::SendMessageA(m_hWnd, LB_RESETCONTENT, 0, 0);
  m_checks.clear();
}

int BBATRIF_CAttrCheckListBox::GetCount() const {
  return m_hWnd ? int(::SendMessageA(m_hWnd, LB_GETCOUNT, 0, 0)) : 0;
}

int BBATRIF_CAttrCheckListBox::GetCheck(int index) const {
  // Both bounds count: m_checks can be shorter than the list, and GetCount gives 0 once there is
  // no window.
  return index >= 0 && size_t(index) < m_checks.size() && index < GetCount() ? m_checks[size_t(index)] : 0;
}

void BBATRIF_CAttrCheckListBox::SetCheck(int index, int check) {
  if (index < 0 || index >= GetCount()) return;
  // With two marks stored and index 4 the vector grows to five, and rows 2 and 3 read as
  // unchecked.
  if (size_t(index) >= m_checks.size()) m_checks.resize(size_t(index) + 1, 0);
  m_checks[size_t(index)] = check ? 1 : 0;
}

uintptr_t BBATRIF_CAttrCheckListBox::GetItemData(int index) const {
  return m_hWnd ? uintptr_t(::SendMessageA(m_hWnd, LB_GETITEMDATA, WPARAM(index), 0)) : 0;
}

std::string BBATRIF_CAttrCheckListBox::GetText(int index) const {
  if (!m_hWnd || index < 0 || index >= GetCount()) return {};
  const int n = int(::SendMessageA(m_hWnd, LB_GETTEXTLEN, WPARAM(index), 0));
  if (n <= 0) return {};
  // LB_GETTEXT also writes a closing null that LB_GETTEXTLEN leaves out: "abc" needs 4 bytes and
  // is cut back to 3 below.
  std::string s(size_t(n) + 1, '\0');
  ::SendMessageA(m_hWnd, LB_GETTEXT, WPARAM(index), reinterpret_cast<LPARAM>(s.data()));
  s.resize(size_t(n));
  return s;
}

int BBATRIF_CAttrCheckListBox::GetCurSel() const {
  return m_hWnd ? int(::SendMessageA(m_hWnd, LB_GETCURSEL, 0, 0)) : LB_ERR;
}

int BBATRIF_CAttrCheckListBox::SetCurSel(int index) {
  return m_hWnd ? int(::SendMessageA(m_hWnd, LB_SETCURSEL, WPARAM(index), 0)) : LB_ERR;
}

LRESULT BBATRIF_CAttrCheckListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KEYDOWN && wParam == VK_SPACE) {
    const int cur = GetCurSel();
    if (cur >= 0 && cur < GetCount() && IsWindowEnabled()) {
      // The mark changes before the message goes out, as SendMessage runs the parent's handler
      // before it returns and a GetCheck there must see the new state.
      SetCheck(cur, GetCheck(cur) ? 0 : 1);
      if (HWND parent = ::GetParent(m_hWnd))
        ::SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CLBN_CHKCHANGE), reinterpret_cast<LPARAM>(m_hWnd));
    }
    return 0;
  }
  // The same key press also arrives as a character; it is dropped here so that the list box does
  // not act on it as typed text.
  if (message == WM_CHAR && wParam == ' ') return 0;
  if (message == WM_DESTROY) m_checks.clear();
  return CWnd::WindowProc(message, wParam, lParam);
}
