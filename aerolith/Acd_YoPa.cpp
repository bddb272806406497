// The pages of the usage-selection dialog.
#include "Acd_YoPa.h"

#include "ACD_ClSt.h"
#include "mfc/afxcmn.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kPageControls[] = {
    {IDC_YOPA_LIST, K::List, "", 3, 3, 134, 120, false, nullptr, false},
    {IDC_YOPA_INVERT, K::Button, "反転", 2, 129, 40, 14, false, nullptr, false},
    {IDC_YOPA_ALL, K::Check, "全て", 65, 130, 40, 10, false, nullptr, false},
};
// The control count is computed from the array, so a control added there needs no second edit.
const ADL_DlgTemplate kPageTemplate = {ACD_YOTOSEL_PAGE_TEMPLATE, nullptr, 137, 145, "ＭＳ Ｐゴシック", 9, kPageControls,
                                       int(sizeof(kPageControls) / sizeof(kPageControls[0]))};

}  // namespace

Acd_Dlg_Parts::Acd_Dlg_Parts(const ADL_DlgTemplate* tmpl, const char* moduleName)
    : ADL_CDialog(moduleName, 1, tmpl, nullptr), m_moduleName(moduleName ? moduleName : "") {}

int Acd_Dlg_Parts::CreatePart(CWnd* parent, int helpId) {
  // Kept for PlaceInTab, which does nothing without a parent.
  m_parentWnd = parent;
  if (!parent) return 0;
  {
    // the page's template comes from its own module
    ACD_CResHandleSwitch resources(m_moduleName.c_str());
    if (!Create(TemplateId(), parent->m_hWnd)) return 0;
  }
  SetHelpId(helpId);
  return 1;
}

// Puts the page at the top left corner of a control of the parent, moved by dx and dy. The show
// argument applies to that control, not to the page: SW_HIDE turns it into a mere placeholder.
int Acd_Dlg_Parts::PlaceInTab(int controlId, bool belowTabs, int show, int dx, int dy) {
  if (!m_parentWnd || (show != SW_SHOW && show != SW_HIDE)) return 0;
  HWND control = ::GetDlgItem(m_parentWnd->m_hWnd, controlId);
  if (!control) return 0;
  RECT r;
  ::GetWindowRect(control, &r);
  int h = 0;
  if (belowTabs && show == SW_SHOW) {
    // Measures the tab strip over all tabs, so several rows count too: rows at 2 to 22 and 22 to
    // 42 give 40. The page then starts below them.
    const int n = int(::SendMessageA(control, TCM_GETITEMCOUNT, 0, 0));
    int top = 0, bottom = 0;
    for (int i = 0; i < n; ++i) {
      RECT t{};
      ::SendMessageA(control, TCM_GETITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(&t));
      if (i == 0 || t.top < top) top = t.top;
      if (i == 0 || t.bottom > bottom) bottom = t.bottom;
    }
    h = bottom - top;
  }
  // GetWindowRect gives screen coordinates, but MoveWindow places a child in its parent's client
  // coordinates.
  POINT at{r.left + dx, r.top + dy + h};
  ::ScreenToClient(m_parentWnd->m_hWnd, &at);
  RECT me;
  ::GetClientRect(m_hWnd, &me);
  ::MoveWindow(m_hWnd, at.x, at.y, me.right - me.left, me.bottom - me.top, TRUE);
  ShowWindow(SW_SHOW);
  ::ShowWindow(control, show);
  return 1;
}

Acd_YotoSel_Dlg_Parts::Acd_YotoSel_Dlg_Parts() : Acd_Dlg_Parts(&kPageTemplate, "aerolith.DLL") {}

BOOL Acd_YotoSel_Dlg_Parts::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  m_list.SubclassDlgItem(IDC_YOPA_LIST, this);
  return TRUE;
}

// The caller's row number travels as item data, so GetItems can report it; names are not returned.
// An empty list counts as all checked, which disables the invert button.
void Acd_YotoSel_Dlg_Parts::SetItems(const std::vector<tagACD_YotoSelItem>& items) {
  m_list.ResetContent();
  bool all = true;
  for (const tagACD_YotoSelItem& it : items) {
    m_list.AddString(it.name, it.checked ? 1 : 0, uintptr_t(it.row));
    all = all && it.checked;
  }
  m_bAll = all ? 1 : 0;
  EnableCtl(IDC_YOPA_INVERT, m_bAll == 0);
  CheckCtl(IDC_YOPA_ALL, m_bAll);
}

void Acd_YotoSel_Dlg_Parts::GetItems(std::vector<tagACD_YotoSelItem>* items) const {
  items->clear();
  for (int i = 0; i < m_list.GetCount(); ++i)
    items->push_back(tagACD_YotoSelItem{std::string(), m_list.GetCheck(i) != 0, int32_t(m_list.GetItemData(i))});
}

// Sets every line and both controls to one state. Inverting is offered just while "全て" is off.
int Acd_YotoSel_Dlg_Parts::SetAll(int flag) {
  m_bAll = flag ? 1 : 0;
  EnableCtl(IDC_YOPA_INVERT, m_bAll == 0);
  for (int i = 0; i < m_list.GetCount(); ++i) m_list.SetCheck(i, m_bAll);
  CheckCtl(IDC_YOPA_ALL, m_bAll);
  return 1;
}

// An empty list also gives true.
bool Acd_YotoSel_Dlg_Parts::IsNoneChecked() const {
  for (int i = 0; i < m_list.GetCount(); ++i)
    if (m_list.GetCheck(i)) return false;
  return true;
}

bool Acd_YotoSel_Dlg_Parts::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_YOPA_ALL && code == BN_CLICKED) {
    // The box has turned itself over: its new state is the choice.
    SetAll(IsCtlChecked(IDC_YOPA_ALL) ? 1 : 0);
    return true;
  }
  if (id == IDC_YOPA_LIST && code == CLBN_CHKCHANGE) {
    // While "全て" is off, a changed line leaves m_bAll alone, so checking the last line by hand
    // does not turn "全て" on.
    if (m_bAll) {
      // With "全て" on, touching one line leaves only that line checked.
      const int cur = m_list.GetCurSel();
      // Clears all lines, including the touched one, which is then checked again.
      SetAll(0);
      if (cur >= 0) m_list.SetCheck(cur, 1);
    }
    return true;
  }
  if (id == IDC_YOPA_INVERT && code == BN_CLICKED) {
    for (int i = 0; i < m_list.GetCount(); ++i) m_list.SetCheck(i, m_list.GetCheck(i) ? 0 : 1);
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}
