// The pipe classification dialog of the insert page (see ACD_CInsPipeDlg.h).
#include "ACD_CInsPipeDlg.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "zmfmaster.h"

namespace {
using K = ADL_CtlKind;

// The order of the combo items fixes the class numbers: chosenClass() turns position 0, 1 or 2
// into class 1, 2 or 3, and WriteBack() stores that number. Reordering the strings would change
// the meaning of class bytes already stored.
const ADL_CtlDef kControls[] = {
    {1292, K::Static, "配管分類(&C)：", 7, 9, 50, 8, false, nullptr, false},
    {IDC_INSPIPE_CLASS, K::ComboList, nullptr, 60, 7, 80, 60, false, "鋼管、その他\n銅管\nビニル管", false},
    {IDC_INSPIPE_CLASSED, K::List, nullptr, 7, 25, 100, 120, false, nullptr, false},
    {IDC_INSPIPE_ADD, K::Button, "←追加", 112, 60, 40, 14, false, nullptr, false},
    {IDC_INSPIPE_REMOVE, K::Button, "削除→", 112, 80, 40, 14, false, nullptr, false},
    {1293, K::Static, "未分類", 157, 15, 60, 8, false, nullptr, false},
    {IDC_INSPIPE_FREE, K::List, nullptr, 157, 25, 100, 120, false, nullptr, false},
    {IDOK, K::Button, "OK", 150, 150, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 205, 150, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kTemplate{ACD_INSPIPEDLG_TEMPLATE, "配管分類設定", 265, 170, "ＭＳ Ｐゴシック", 9, kControls,
                                static_cast<int>(std::size(kControls))};
}  // namespace

ACD_CInsPipeDlg::ACD_CInsPipeDlg() : ADL_CDialog("aerolith.DLL", 0, &kTemplate, nullptr) {
  ZMF_Kan_And_Tugi_Master master;
  // When the master can't be set, names stays empty. Fill() then puts no row in a list, so OK is
  // enabled and WriteBack() changes nothing.
  if (!master.Set(2)) return;
  ZMF_CTyokukanMasterArr& rows = master.Tyokukan();
  for (uint32_t i = 0; i < rows.count; ++i) {
    const tagZMF_TyokukanMaster* row = rows.GetAt(i);
    // strnlen keeps the read inside the name field when the text fills it without a terminator.
    names.emplace_back(row->name, strnlen(row->name, sizeof row->name));
  }
}

// Rows are visited in ascending order, which leaves each list sorted as move() requires. A byte
// above 3 puts its row in no list: it is not shown, does not hold OK back, and WriteBack() leaves
// it as it was.
void ACD_CInsPipeDlg::Fill(const ZGB_CInsertBlock& block) {
  for (auto& c : classes) c.clear();
  const int rows = std::min<int>(ACD_INSPIPE_ROWS, static_cast<int>(names.size()));
  for (int i = 0; i < rows; ++i)
    if (block.pipeClass[i] <= 3) classes[block.pipeClass[i]].push_back(i);
}

void ACD_CInsPipeDlg::WriteBack(ZGB_CInsertBlock* block) const {
  if (!block) return;
  for (int k = 0; k < 4; ++k)
    for (int i : classes[k])
      if (i >= 0 && i < ACD_INSPIPE_ROWS) block->pipeClass[i] = static_cast<uint8_t>(k);
}

// Without a selection the result is class 1. It is never 0, because then move() would get the
// unclassified list as both source and target.
int ACD_CInsPipeDlg::chosenClass() const {
  const int sel = ComboGetCurSel(IDC_INSPIPE_CLASS);
  return sel >= 0 && sel <= 2 ? sel + 1 : 1;
}

// List box positions must equal positions in rows, since move() uses the selected position as an
// index into the vector. A sorting list style would break that match.
void ACD_CInsPipeDlg::fillList(int id, const std::vector<int>& rows) {
  const HWND h = CtlHwnd(id);
  ::SendMessageA(h, LB_RESETCONTENT, 0, 0);
  for (int i : rows) {
    const std::string& name = i < static_cast<int>(names.size()) ? names[static_cast<size_t>(i)] : std::string();
    const LRESULT at = ::SendMessageA(h, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    ::SendMessageA(h, LB_SETITEMDATA, static_cast<WPARAM>(at), i);
  }
  if (!rows.empty()) ::SendMessageA(h, LB_SETCURSEL, 0, 0);
}

// The lists are read here, so Fill() has to run before the dialog is opened.
BOOL ACD_CInsPipeDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  ComboSetCurSel(IDC_INSPIPE_CLASS, 0);
  fillList(IDC_INSPIPE_FREE, classes[0]);
  fillList(IDC_INSPIPE_CLASSED, classes[1]);
  EnableCtl(IDOK, classes[0].empty());
  return TRUE;
}

// The selected kind of one list goes into the other, both kept in row order.
void ACD_CInsPipeDlg::move(int fromList, std::vector<int>& from, int toList, std::vector<int>& to) {
  const HWND hf = CtlHwnd(fromList), ht = CtlHwnd(toList);
  const LRESULT pos = ::SendMessageA(hf, LB_GETCURSEL, 0, 0);
  // LB_GETCURSEL gives -1 when nothing is selected, and the click then does nothing.
  if (pos < 0 || static_cast<size_t>(pos) >= from.size()) return;
  const int row = from[static_cast<size_t>(pos)];
  from.erase(from.begin() + pos);
  ::SendMessageA(hf, LB_DELETESTRING, static_cast<WPARAM>(pos), 0);
  // The same index serves the vector and the list box, which keeps the two in step. With to = {2,
  // 5, 9} and row 7, upper_bound points at 9, index is 2, and the result is {2, 5, 7, 9}.
  const auto at = std::upper_bound(to.begin(), to.end(), row);
  const int index = static_cast<int>(at - to.begin());
  to.insert(at, row);
  const std::string& name = row < static_cast<int>(names.size()) ? names[static_cast<size_t>(row)] : std::string();
  ::SendMessageA(ht, LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(name.c_str()));
  ::SendMessageA(ht, LB_SETITEMDATA, static_cast<WPARAM>(index), row);
  ::SendMessageA(ht, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  // The selection stays at the same position, so repeated clicks work down the list. After taking
  // position 3 of four entries, three are left and position 2 is selected.
  if (!from.empty())
    ::SendMessageA(hf, LB_SETCURSEL, static_cast<WPARAM>(static_cast<size_t>(pos) < from.size() ? pos : from.size() - 1), 0);
  EnableCtl(IDOK, classes[0].empty());
}

bool ACD_CInsPipeDlg::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_INSPIPE_CLASS && code == CBN_SELCHANGE) {
    fillList(IDC_INSPIPE_CLASSED, classes[chosenClass()]);
    return true;
  }
  if (id == IDC_INSPIPE_ADD && code == BN_CLICKED) {
    move(IDC_INSPIPE_FREE, classes[0], IDC_INSPIPE_CLASSED, classes[chosenClass()]);
    return true;
  }
  if (id == IDC_INSPIPE_REMOVE && code == BN_CLICKED) {
    move(IDC_INSPIPE_CLASSED, classes[chosenClass()], IDC_INSPIPE_FREE, classes[0]);
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}
