// The list of design-data items with its editor in place.
#include "ACD_SiyoList.h"

#include "win32/listbox_sel.h"

namespace {
// Lets the user edit the value column of a list box through one child edit control that is shown
// and hidden as needed. WindowProc turns keys and clicks into StartEdit and EndEdit, while the
// editor catches Enter and Esc itself and reports them to its owner. The editor's m_row links the
// two, naming the row that EndEdit writes to.
constexpr UINT kF2 = 0x71;
}  // namespace

BOOL ACD_CMoveEdit::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && (msg->wParam == VK_ESCAPE || msg->wParam == VK_RETURN)) {
    if (m_owner) m_owner->EndEdit(msg->wParam == VK_RETURN);
    // TRUE consumes the key; otherwise the dialog could take Enter as OK or Esc as Cancel.
    return TRUE;
  }
  return CEdit::PreTranslateMessage(msg);
}

ACD_CSiyoListCtrl::ACD_CSiyoListCtrl(int editId, int, int) : m_editId(editId) { m_edit.m_owner = this; }

ACD_CSiyoListCtrl::~ACD_CSiyoListCtrl() {
  if (m_edit.m_hWnd) m_edit.DestroyWindow();
}

BOOL ACD_CSiyoListCtrl::Attach(UINT id, CWnd* parent) {
  if (!SubclassDlgItem(id, parent)) return FALSE;
  InitNewCtrl();
  SetWindowLongA(m_hWnd, GWL_STYLE, GetWindowLongA(m_hWnd, GWL_STYLE) | LBS_MULTIPLESEL);
  RECT r{};
  GetClientRect(&r);
  return m_edit.Create(WS_CHILD | ES_AUTOHSCROLL, r, this, static_cast<UINT>(m_editId));
}

std::vector<int> ACD_CSiyoListCtrl::SelectedRows() const {
  std::vector<int> rows;
  if (!m_hWnd) return rows;
  const LRESULT n = ::SendMessageA(m_hWnd, LB_GETSELCOUNT, 0, 0);
  // Covers both an empty selection and LB_ERR, which is negative.
  if (n <= 0) return rows;
  rows.resize(size_t(n));
  const LRESULT got = ::SendMessageA(m_hWnd, LB_GETSELITEMS, WPARAM(n), reinterpret_cast<LPARAM>(rows.data()));
  rows.resize(got > 0 ? size_t(got) : 0);
  return rows;
}

int ACD_CSiyoListCtrl::GetSelectedRow() const {
  const std::vector<int> rows = SelectedRows();
  return rows.size() == 1 ? rows[0] : -1;
}

BOOL ACD_CSiyoListCtrl::StartEdit(int row) {
  if (!m_edit.m_hWnd || row < 0 || row >= GetItemCount()) return FALSE;
  m_edit.SetWindowText(GetItemText(row, 1));
  m_edit.ShowWindow(SW_SHOW);
  m_edit.m_row = row;
  m_edit.SetFocus();
  m_edit.SetSel(0, -1);
  return TRUE;
}

void ACD_CSiyoListCtrl::EndEdit(bool write) {
  // Does nothing while the editor is hidden, so the click handler can call it without knowing
  // whether an edit is open.
  if (!m_edit.m_hWnd || !m_edit.IsWindowVisible()) return;
  m_edit.ShowWindow(SW_HIDE);
  if (!write || m_edit.m_row < 0) return;
  CString text;
  m_edit.GetWindowText(text);
  SetItemText(m_edit.m_row, 1, text);
  m_edit.m_row = -1;
  if (CWnd* parent = GetParent()) parent->SendMessage(ACD_SIYO_EDITED, 0, 0);
}

LRESULT ACD_CSiyoListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // F2 edits the one selected row (not while several are selected).
  if (message == WM_KEYDOWN && wParam == kF2 && GetSelectedRow() >= 0) StartEdit(GetSelectedRow());
  // A click on the list ends an edit in place, keeping what was typed.
  if (message == WM_LBUTTONDOWN) EndEdit(true);
  // A double click (without Ctrl) on the one selected row edits it in place.
  if (message == WM_LBUTTONDBLCLK && !(wParam & MK_CONTROL)) {
    const int row = GetSelectedRow();
    const LRESULT hit = row >= 0 ? ::SendMessageA(m_hWnd, LB_ITEMFROMPOINT, 0, lParam) : MAKELONG(0, 1);
    if (row >= 0 && HIWORD(hit) == 0 && int(LOWORD(hit)) == row) StartEdit(row);
  }
  // The base class gets the message in every case, so selection by click goes on as usual.
  return BIF_CListCtrl::WindowProc(message, wParam, lParam);
}
