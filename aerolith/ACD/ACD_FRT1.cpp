// The route list dialog of "froute" (see ACD_FRT1.h).
#include "ACD_FRT1.h"

#include <cstdio>

#include "ACD_FRT2.h"
#include "Acd_RotD.h"

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {IDC_FRT1_LIST, K::List, nullptr, 6, 6, 180, 100, false, nullptr, false},
    {IDC_FRT1_EDIT, K::Button, "編集(&E)", 192, 6, 50, 14, false, nullptr, false},
    {IDC_FRT1_ADD, K::Button, "追加(&A)", 192, 22, 50, 14, false, nullptr, false},
    {IDC_FRT1_DELETE, K::Button, "削除(&R)", 192, 38, 50, 14, false, nullptr, false},
    {IDC_FRT1_UP, K::Button, "上へ移動(&U)", 192, 54, 50, 14, false, nullptr, false},
    {IDC_FRT1_DOWN, K::Button, "下へ移動(&D)", 192, 70, 50, 14, false, nullptr, false},
    {IDOK, K::Button, "OK", 192, 92, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 192, 108, 50, 14, false, nullptr, false},
    {57670, K::Button, "ヘルプ(&H)", 192, 124, 50, 14, false, nullptr, false},
};
// The control count is taken from the array, so a row added to or removed from kControls needs no
// change here.
const ADL_DlgTemplate kTemplate = {ACD_FRT1_TEMPLATE, "ルート一覧", 248, 144, "ＭＳ Ｐゴシック", 9, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

}  // namespace

// The unsigned cast folds both ends of the range into one test: 0 to 3 are kept, while 4 or a
// negative value becomes -1, which OnInitDialog turns into kind 0 for the starting routes.
void accFRutListDlgSetMode(ACD_FRT1* dlg, int32_t mode, int32_t kind) {
  if (!dlg) return;
  dlg->mode = mode;
  dlg->defaultKind = static_cast<uint32_t>(kind) > 3 ? -1 : kind;
}

ACD_FRT1::ACD_FRT1(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

// Gives -1 until the list control is attached, so callers check the range before they index
// routes.
int ACD_FRT1::Selected() const { return list.m_hWnd ? list.GetCurSel() : -1; }

void ACD_FRT1::Select(int row) {
  if (list.m_hWnd) list.SetCurSel(row);
  SetFocusCtl(IDC_FRT1_LIST);
}

// Rebuilds every row from routes, which keeps the row index equal to the route index and renumbers
// the routes after a move. The rebuild drops the selection, so callers follow it with Select.
void ACD_FRT1::FillList() {
  if (!list.m_hWnd) return;
  list.DeleteAllItems();
  for (size_t i = 0; i < routes.size(); ++i) {
    const tagACD_FRutRoute& r = routes[i];
    char no[16], size[64];
    std::snprintf(no, sizeof no, "%2d", static_cast<int>(i + 1));
    // Only kind 0 shows two sizes: 400 and 200 give "400×200", while another kind with size1 100
    // gives "100".
    if (r.kind == 0) std::snprintf(size, sizeof size, "%.0f×%.0f", r.size1, r.size2);
    else std::snprintf(size, sizeof size, "%.0f", r.size1);
    const char* kind = accFRutKindName(r.kind);
    const int row = list.InsertItem(static_cast<int>(i), no);
    list.SetItemText(row, 1, kind ? kind : "");
    list.SetItemText(row, 2, acdFRutUsageName(zum, r.kind, r.usage).c_str());
    list.SetItemText(row, 3, size);
  }
}

BOOL ACD_FRT1::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  // A drawing set by the caller takes precedence over zid; it has to be settled before the usage
  // checks below.
  if (!zum) zum = acdZumFromId(zid);
  if (list.SubclassDlgItem(IDC_FRT1_LIST, this)) {
    list.InitNewCtrl();
    RECT rc{};
    list.GetClientRect(&rc);
    // The four shares add up to 100 percent, but each is rounded down: a width of 250 gives 45,
    // 50, 92 and 62, one pixel short.
    const int w = rc.right - rc.left;
    list.AddColumn("ﾙｰﾄNO", w * 18 / 100, 0);
    list.AddColumn("種類", w * 20 / 100, 0);
    list.AddColumn("用途", w * 37 / 100, 0);
    list.AddColumn("ｻｲｽﾞ", w * 25 / 100, 0);
  }
  // An empty list starts with two equal routes, the same minimum that the delete button keeps.
  if (routes.empty()) {
    tagACD_FRutRoute r;
    r.kind = defaultKind < 0 ? 0 : defaultKind;
    r.usage = 0;
    routes.push_back(r);
    routes.push_back(r);
  }
  // Unusable usages are replaced before FillList, so the rows already show the corrected ones.
  for (tagACD_FRutRoute& r : routes)
    if (!acdFRutUsageUsable(zum, r.kind, r.usage)) r.usage = static_cast<int16_t>(acdFRutFirstUsage(zum, r.kind));
  if (routes.size() < 3) EnableCtl(IDC_FRT1_DELETE, false);
  // Both modes fix the number and order of the routes; mode 2 still allows editing a route, mode 1
  // does not.
  if (mode == 1 || mode == 2)
    for (int id : {IDC_FRT1_DELETE, IDC_FRT1_ADD, IDC_FRT1_UP, IDC_FRT1_DOWN}) EnableCtl(id, false);
  if (mode == 1) EnableCtl(IDC_FRT1_EDIT, false);
  list.usageActive = acdFRutUsageLocked(zum) ? 0 : 1;
  FillList();
  Select(static_cast<int>(routes.size()) - 1);
  return TRUE;
}

bool ACD_FRT1::OnCtlNotify(int id, int code, intptr_t) {
  if (code != BN_CLICKED) return false;
  switch (id) {
    case IDC_FRT1_EDIT: OnEdit(); return true;
    case IDC_FRT1_ADD: OnAdd(); return true;
    case IDC_FRT1_DELETE: OnDelete(); return true;
    case IDC_FRT1_UP: OnUp(); return true;
    case IDC_FRT1_DOWN: OnDown(); return true;
    default: return false;
  }
}

// The sub-dialog works on a copy, so cancelling it leaves the route as it was; the row is selected
// again either way.
void ACD_FRT1::OnEdit() {
  const int a = Selected();
  if (a < 0 || a >= static_cast<int>(routes.size())) return;
  ACD_FRT2 dlg(m_hWnd);
  dlg.mode = mode;
  dlg.zum = zum;
  dlg.route = routes[static_cast<size_t>(a)];
  char caption[64];
  std::snprintf(caption, sizeof caption, "ルート%d%sの設定", a + 1, a == 0 ? "(基準ルート)" : "");
  dlg.caption = caption;
  if (dlg.DoModal() == IDOK) {
    routes[static_cast<size_t>(a)] = dlg.route;
    FillList();
  }
  Select(a);
}

// The new route starts as a copy of the selected one, or of the last when none is selected, and
// goes in right behind it: with row 1 selected it becomes row 2.
void ACD_FRT1::OnAdd() {
  int a = Selected();
  if (a < 0 || a >= static_cast<int>(routes.size())) a = static_cast<int>(routes.size()) - 1;
  if (a < 0) return;
  ACD_FRT2 dlg(m_hWnd);
  dlg.mode = 0;
  dlg.zum = zum;
  dlg.route = routes[static_cast<size_t>(a)];
  if (dlg.DoModal() == IDOK) {
    routes.insert(routes.begin() + a + 1, dlg.route);
    FillList();
    Select(a + 1);
  } else {
    Select(a);
  }
  if (routes.size() > 2) EnableCtl(IDC_FRT1_DELETE, true);
}

// Selects the route that moved into the gap, or the new last one: deleting row 2 of three selects
// row 1 and disables the button.
void ACD_FRT1::OnDelete() {
  const int a = Selected();
  if (a < 0 || a >= static_cast<int>(routes.size())) return;
  routes.erase(routes.begin() + a);
  FillList();
  if (routes.size() < 3) EnableCtl(IDC_FRT1_DELETE, false);
  Select(a < static_cast<int>(routes.size()) ? a : static_cast<int>(routes.size()) - 1);
}

// Moving up from the top wraps round instead of stopping: A B C becomes B C A, which makes B the
// reference route.
void ACD_FRT1::OnUp() {
  const int a = Selected();
  const int n = static_cast<int>(routes.size());
  if (a < 0 || a >= n) return;
  if (a > 0) {
    std::swap(routes[static_cast<size_t>(a - 1)], routes[static_cast<size_t>(a)]);
    FillList();
    Select(a - 1);
    return;
  }
  // The first route goes to the end.
  routes.push_back(routes.front());
  routes.erase(routes.begin());
  FillList();
  Select(n - 1);
}

// The mirror of OnUp: from the bottom, A B C becomes C A B, so C becomes the reference route.
void ACD_FRT1::OnDown() {
  const int a = Selected();
  const int n = static_cast<int>(routes.size());
  if (a < 0 || a >= n) return;
  if (a < n - 1) {
    std::swap(routes[static_cast<size_t>(a)], routes[static_cast<size_t>(a + 1)]);
    FillList();
    Select(a + 1);
    return;
  }
  // The last route comes to the front.
  routes.insert(routes.begin(), routes.back());
  routes.pop_back();
  FillList();
  Select(0);
}

// When the dialog closes every route's axis lies at its usage's level.
void ACD_FRT1::TakeLevels() {
  for (tagACD_FRutRoute& r : routes) r.axisOffset = acdFRutUsageLevel(zum, r.kind, r.usage);
}

// The levels are written before the base class closes the dialog, and replace whatever axisOffset
// a route held.
void ACD_FRT1::OnOK() {
  TakeLevels();
  ADL_CDialog::OnOK();
}

// The buttons change routes in place and nothing is rolled back here, so after a cancel the list
// still holds the edits, with their levels set.
void ACD_FRT1::OnCancel() {
  TakeLevels();
  ADL_CDialog::OnCancel();
}
