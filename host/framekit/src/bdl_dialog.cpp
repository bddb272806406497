// framekit's dialog bases.
#include "bdl_dialog.h"
#include "framekit.h"

BDL_CDialog::BDL_CDialog(const char* moduleName, UINT templateId, CWnd* parent)
    : CDialog(templateId, parent), m_module(moduleName ? moduleName : "") {}

BDL_CSimpleResizableDlg::BDL_CSimpleResizableDlg(const char* moduleName, UINT templateId, CWnd* parent)
    : BDL_CDialog(moduleName, templateId, parent) {}

void BDL_CSimpleResizableDlg::AddControl(int id, int anchor) { m_anchors[id] = anchor; }

int BDL_CSimpleResizableDlg::Anchor(int id) const {
  auto it = m_anchors.find(id);
  return it == m_anchors.end() ? -1 : it->second;
}

BOOL BDL_CSimpleResizableDlg::OnInitDialog() {
  BOOL r = BDL_CDialog::OnInitDialog();
  RECT rc{};
  GetWindowRect(&rc);
  m_minSize = SIZE{rc.right - rc.left, rc.bottom - rc.top};
  return r;
}

void BDL_CPaperSizeComboBox::Init() {
  ResetContent();
  for (int code = 0; *bgbStdPaperName(code); ++code) {
    int i = AddString(bgbStdPaperName(code));
    SetItemData(i, DWORD_PTR(code));
  }
}

int BDL_CPaperSizeComboBox::GetPaperSize() const {
  int i = GetCurSel();
  return i < 0 ? -1 : int(GetItemData(i));
}

bool BDL_CPaperSizeComboBox::SetPaperSize(int code) {
  for (int i = 0; i < GetCount(); ++i)
    if (int(GetItemData(i)) == code) {
      SetCurSel(i);
      return true;
    }
  return false;
}
