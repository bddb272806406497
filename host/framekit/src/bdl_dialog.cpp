// framekit's dialog bases.
#include "bdl_dialog.h"
#include "framekit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

BDL_CDialog::BDL_CDialog(const char* moduleName, UINT templateId, CWnd* parent)
    : CDialog(templateId, parent), m_module(moduleName ? moduleName : "") {}

// Puts the dialog at the top left of its parent's client area, or of the main window's when it has
// no parent window, and keeps its size. With neither it goes to the screen's origin.
void BDL_CDialog::LeftWindow() {
  if (!GetSafeHwnd()) return;
  RECT own{};
  GetWindowRect(&own);
  POINT corner{0, 0};
  CWnd* frame = GetParent();
  if (!frame || !frame->GetSafeHwnd()) frame = AfxGetMainWnd();
  if (frame && frame->GetSafeHwnd() && frame != this) {
    RECT client{};
    frame->GetClientRect(&client);
    frame->ClientToScreen(&client);
    corner = POINT{client.left, client.top};
  }
  MoveWindow(corner.x, corner.y, own.right - own.left, own.bottom - own.top, TRUE);
}

BDL_CSimpleResizableDlg::BDL_CSimpleResizableDlg(const char* moduleName, UINT templateId, CWnd* parent)
    : BDL_CDialog(moduleName, templateId, parent) {}

void BDL_CSimpleResizableDlg::AddControl(int id, int anchor) { m_anchors[id] = anchor; }

// -1 stands for a control that was never given an anchor.
int BDL_CSimpleResizableDlg::Anchor(int id) const {
  auto it = m_anchors.find(id);
  return it == m_anchors.end() ? -1 : it->second;
}

BOOL BDL_CSimpleResizableDlg::OnInitDialog() {
  BOOL r = BDL_CDialog::OnInitDialog();
  RECT rc{};
  GetWindowRect(&rc);
  // The size the dialog has on opening is recorded as its smallest.
  m_minSize = SIZE{rc.right - rc.left, rc.bottom - rc.top};
  return r;
}

// Reads all entries out, sorts them and fills the box again with their data. A compare function
// overrides `kind`; kind 1 sorts by number, so "9" comes before "10", while the text order puts
// "10" first.
int BDL_CComboBox::SortList(int kind, int (*compare)(const char*, const char*)) {
  if (!GetSafeHwnd()) return 0;
  struct Item {
    std::string text;
    DWORD_PTR data;
  };
  std::vector<Item> items;
  const int n = GetCount();
  for (int i = 0; i < n; ++i) {
    CString t;
    GetLBText(i, t);
    items.push_back({std::string(t.GetString()), GetItemData(i)});
  }
  const int cur = GetCurSel();
  // Points into `items`, which must therefore stay unchanged from here on. Sorting indices instead
  // of the entries keeps this address valid and tells the selected entry from others with the same
  // text.
  const Item* selected = cur >= 0 && cur < n ? &items[size_t(cur)] : nullptr;
  std::vector<size_t> order(items.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const char* x = items[a].text.c_str();
    const char* y = items[b].text.c_str();
    if (compare) return compare(x, y) < 0;
    if (kind == 1) return std::strtod(x, nullptr) < std::strtod(y, nullptr);
    return std::strcmp(x, y) < 0;
  });
  ResetContent();
  int select = -1;
  for (size_t k = 0; k < order.size(); ++k) {
    const Item& it = items[order[k]];
    const int at = AddString(it.text.c_str());
    SetItemData(at, it.data);
    if (selected == &it) select = at;
  }
  // ResetContent dropped the selection; a box that had none keeps none.
  if (select >= 0) SetCurSel(select);
  return 1;
}

void BDL_CPaperSizeComboBox::Init() {
  ResetContent();
  // The first empty name ends the list, so paper codes have to run from 0 without gaps. The code
  // is kept as item data, and the other methods go by that and not by the position.
  for (int code = 0; *bgbStdPaperName(code); ++code) {
    int i = AddString(bgbStdPaperName(code));
    SetItemData(i, DWORD_PTR(code));
  }
}

int BDL_CPaperSizeComboBox::GetPaperSize() const {
  int i = GetCurSel();
  return i < 0 ? -1 : int(GetItemData(i));
}

// An unknown code returns false and leaves the selection as it was.
bool BDL_CPaperSizeComboBox::SetPaperSize(int code) {
  for (int i = 0; i < GetCount(); ++i)
    if (int(GetItemData(i)) == code) {
      SetCurSel(i);
      return true;
    }
  return false;
}
