// The component attribute sheet and its three pages.
#include "ACD_CompAttr.h"
#include "ACD_SiIt.h"
#include "ACD_Siyo.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ACC_MainDataGuard.h"
#include "ACC_SizeSpin.h"
#include "ACD/ACD_ROT1_Kmt.h"
#include "AIF_Sub1.h"
#include "ACMDSBST.h"
#include "codekit.h"
#include "framekit.h"
#include "ventui.h"

namespace {

using K = ADL_CtlKind;
// Runs the component attribute sheet: basic data, a list of design attributes and the connection
// ports. ACD_CCompAttrSheet owns the pages as members, and its DoModal hands them their display
// flags before they open. Each page loads its controls from its own fields in OnInitDialog and
// writes them back in OnKillActive, where FALSE refuses to leave the page. The sheet's apply
// button is turned into "属性取得", which sets m_takeAttributes and closes the sheet as OK would. The
// connection page keeps the sizes being edited in the file-wide g_sizes.
constexpr const char* kModule = "aerolith.DLL";

// A keyed message of severity 4 shown as a box; its answer, 0 when it could not be set.
int showMessage(uint32_t code, std::initializer_list<const char*> inserts = {}) {
  // At most three inserts are taken, so the fourth entry stays null and ends the list; further
  // ones are dropped.
  const char* args[4] = {nullptr, nullptr, nullptr, nullptr};
  int n = 0;
  for (const char* a : inserts)
    if (n < 3) args[n++] = a;
  if (!bmsgSet(code, 4, n ? args : nullptr, 0)) return 0;
  return bmsgDispMsgBox(0);
}

// ---- base page -------------------------------------------------------------------------------

const ADL_CtlDef kBaseControls[] = {
    {-1, K::Static, "大分類：", 6, 6, 50, 10, false, nullptr, false},
    {IDC_CA_LARGE, K::Static, "", 60, 6, 150, 10, false, nullptr, false},
    {-1, K::Static, "中分類：", 6, 20, 50, 10, false, nullptr, false},
    {IDC_CA_MIDDLE, K::Static, "", 60, 20, 150, 10, false, nullptr, false},
    {-1, K::Static, "小分類：", 6, 34, 50, 10, false, nullptr, false},
    {IDC_CA_SMALL, K::Static, "", 60, 34, 150, 10, false, nullptr, false},
    {IDC_CA_NAME_CHECK, K::Check, "部品名称(&N)：", 6, 50, 60, 10, false, nullptr, false},
    {IDC_CA_NAME, K::Edit, "", 70, 48, 150, 12, false, nullptr, false},
    {-1, K::Static, "ストック分類：", 6, 66, 60, 10, false, nullptr, false},
    {IDC_CA_STOCK_CLASS, K::Static, "", 70, 66, 150, 10, false, nullptr, false},
    {-1, K::Static, "部品コード：", 6, 80, 60, 10, false, nullptr, false},
    {IDC_CA_CODE, K::Static, "", 70, 80, 150, 10, false, nullptr, false},
    {-1, K::Static, "登録方法：", 6, 94, 60, 10, false, nullptr, false},
    {IDC_CA_METHOD, K::Static, "", 70, 94, 150, 10, false, nullptr, false},
    {-1, K::Static, "配置方向：", 6, 108, 60, 10, false, nullptr, false},
    {IDC_CA_DIRECTION, K::Static, "", 70, 108, 150, 10, false, nullptr, false},
    {IDC_CA_FL_CHECK, K::Check, "FL高さ(&F)：", 6, 124, 60, 10, false, nullptr, false},
    {IDC_CA_FL, K::Edit, "", 70, 122, 60, 12, false, nullptr, false},
};
const ADL_DlgTemplate kBaseTemplate = {ACD_COMP_ATTR_BASE_TEMPLATE, "基本属性", 230, 150, "ＭＳ Ｐゴシック", 9,
                                       kBaseControls, int(sizeof(kBaseControls) / sizeof(kBaseControls[0]))};

// The codes are compared whole, not bit by bit, so a mixture such as 3 shows dashes.
const char* methodText(uint8_t m) {
  switch (m) {
    case 1: return "実寸";
    case 2: return "倍率";
    case 4: return "３サイズ";
    case 8: return "複合";
    default: return "------";
  }
}

// The direction is a digit character: '3' picks index 3, "右側面". Anything outside '0' to '5' shows
// dashes.
const char* directionText(char d) {
  static const char* const texts[] = {"平面", "正面", "背面", "右側面", "左側面", "下面"};
  return d >= '0' && d <= '5' ? texts[d - '0'] : "------";
}

// Digits with an optional leading minus sign.
bool signedDigits(const std::string& t) {
  // An empty text and a lone "-" both fail because no digit is left after the sign; a leading "+"
  // is refused too.
  size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
  if (i >= t.size()) return false;
  for (; i < t.size(); ++i)
    if (t[i] < '0' || t[i] > '9') return false;
  return true;
}

// ---- design-data page -----------------------------------------------------------------------

const ADL_CtlDef kSiyoControls[] = {
    {IDC_CA_LIST, K::List, "", 6, 6, 218, 110, false, nullptr, false},
    {IDC_CA_EDIT, K::Button, "編集(&E)", 6, 120, 50, 14, false, nullptr, false},
    {IDC_CA_DELETE, K::Button, "削除(&D)", 60, 120, 50, 14, false, nullptr, false},
    {IDC_CA_ADD, K::Button, "追加(&A)", 114, 120, 50, 14, false, nullptr, false},
    {IDC_CA_CATALOGUE, K::Button, "ｶﾀﾛｸﾞ参照(&C)", 168, 120, 56, 14, false, nullptr, false},
    {IDC_CA_CHANGE, K::Check, "仕様属性を変更する", 6, 140, 100, 10, false, nullptr, false},
    {3008, K::Button, "", 110, 138, 10, 10, true, nullptr, false},
    {3009, K::Button, "", 122, 138, 10, 10, true, nullptr, false},
    {1093, K::Radio, "", 134, 138, 10, 10, true, nullptr, false},
    {1094, K::Radio, "", 146, 138, 10, 10, true, nullptr, false},
};
const ADL_DlgTemplate kSiyoTemplate = {ACD_COMP_ATTR_SIYO_TEMPLATE, "仕様属性", 230, 156, "ＭＳ Ｐゴシック", 9,
                                       kSiyoControls, int(sizeof(kSiyoControls) / sizeof(kSiyoControls[0]))};

}  // namespace

ACD_CCompAttrBasePage::ACD_CCompAttrBasePage() : ADL_CPropertyPage(kModule, &kBaseTemplate, 0) {}

BOOL ACD_CCompAttrBasePage::OnInitDialog() {
  ADL_CPropertyPage::OnInitDialog();
  // Setting the texts below may report changes like typing does; while this flag is on,
  // OnCtlNotify does not tick the boxes for them.
  m_loading = true;
  if (m_showValues == 1 || m_fromComponent == 1) {
    SetCtlText(IDC_CA_LARGE, m_large.str());
    SetCtlText(IDC_CA_MIDDLE, m_middle.str());
    SetCtlText(IDC_CA_SMALL, m_small.str());
    SetCtlText(IDC_CA_NAME, m_name.str());
    SetCtlText(IDC_CA_STOCK_CLASS, m_stockClass.str());
    SetCtlText(IDC_CA_CODE, m_code.str());
    SetCtlText(IDC_CA_METHOD, methodText(m_method));
    SetCtlText(IDC_CA_DIRECTION, directionText(m_direction));
  }
  // Without an FL height both the field and its box are disabled, so OnKillActive finds the box
  // clear and leaves m_fl alone.
  if (m_noFl) {
    SetCtlText(IDC_CA_FL, "------");
    EnableCtl(IDC_CA_FL, false);
    EnableCtl(IDC_CA_FL_CHECK, false);
  } else {
    SetCtlText(IDC_CA_FL, std::to_string(m_fl));
  }
  // The boxes start ticked only when the values come from a component; otherwise a ticked box
  // means that the user typed in the field or set it by hand.
  const bool from = m_fromComponent == 1;
  CheckCtl(IDC_CA_NAME_CHECK, from ? 1 : 0);
  CheckCtl(IDC_CA_FL_CHECK, from && !m_noFl ? 1 : 0);
  m_loading = false;
  return TRUE;
}

bool ACD_CCompAttrBasePage::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == EN_CHANGE && !m_loading) {
    // Typing in a field ticks its box.
    if (id == IDC_CA_NAME && !IsCtlChecked(IDC_CA_NAME_CHECK)) CheckCtl(IDC_CA_NAME_CHECK, 1);
    // The enabled test keeps the box clear on a sheet without an FL height.
    if (id == IDC_CA_FL && !IsCtlChecked(IDC_CA_FL_CHECK) && IsCtlEnabled(IDC_CA_FL_CHECK)) CheckCtl(IDC_CA_FL_CHECK, 1);
    return true;
  }
  return ADL_CPropertyPage::OnCtlNotify(id, code, arg);
}

// Only ticked fields are taken. A refused value shows its message, gets the focus and keeps the
// page open.
BOOL ACD_CCompAttrBasePage::OnKillActive() {
  if (IsCtlChecked(IDC_CA_NAME_CHECK)) {
    m_nameChanged = 1;
    const std::string name = CtlText(IDC_CA_NAME);
    m_name = name.c_str();
    // The limit counts bytes, so a character stored in two or more bytes uses up that many of the
    // 100.
    if (name.size() > 100) {
      m_name = "";
      showMessage(ACD_CA_MSG_NAME_LONG, {"100"});
      SetFocusCtl(IDC_CA_NAME);
      return FALSE;
    }
  }
  if (IsCtlChecked(IDC_CA_FL_CHECK)) {
    m_flChanged = 1;
    const std::string t = CtlText(IDC_CA_FL);
    // Bad text is turned into 100000, which the range test below refuses: "12a" and an empty field
    // end there. "-99999" has six characters and passes, and the length limit keeps strtol from
    // overflowing.
    const long v = signedDigits(t) && t.size() <= 7 ? std::strtol(t.c_str(), nullptr, 10) : 100000;
    if (v < -99999 || v > 99999) {
      m_fl = 0;
      showMessage(ACD_CA_MSG_RANGE, {"-99999", "99999"});
      SetFocusCtl(IDC_CA_FL);
      return FALSE;
    }
    m_fl = int32_t(v);
  }
  return ADL_CPropertyPage::OnKillActive();
}

ACD_CCompAttrSiyoPage::ACD_CCompAttrSiyoPage() : ADL_CPropertyPage(kModule, &kSiyoTemplate, 0) {}

BOOL ACD_CCompAttrSiyoPage::OnInitDialog() {
  ADL_CPropertyPage::OnInitDialog();
  if (!m_list.Attach(IDC_CA_LIST, this)) return FALSE;
  RECT r{};
  m_list.GetClientRect(&r);
  // The three columns share the list's width as 40, 40 and 20 percent.
  const int w = r.right - r.left;
  m_list.AddColumn("項目", w * 40 / 100, 0);
  m_list.AddColumn("値", w * 40 / 100, 0);
  m_list.AddColumn("単位", w * 20 / 100, 0);
  Fill();
  if (m_displayFlags & 0x01) EnableCtl(IDC_CA_CATALOGUE, false);
  if (m_displayFlags & 0x02) ShowCtl(IDC_CA_CATALOGUE, false);
  const bool forced = (m_displayFlags & 0x16) || (m_displayFlags & 0x32);
  CheckCtl(IDC_CA_CHANGE, m_fromComponent == 1 || forced ? 1 : 0);
  if (m_displayFlags & 0x16) EnableCtl(IDC_CA_CHANGE, false);
  if (m_displayFlags & 0x32) ShowCtl(IDC_CA_CHANGE, false);
  UpdateButtons();
  return TRUE;
}

// Rebuilds the list from m_items so that row i shows item i. Edit, Delete and OnKillActive use a
// row number directly as an item index and depend on this. The texts are made on a copy of the
// record, so the stored items do not change.
void ACD_CCompAttrSiyoPage::Fill() {
  m_list.DeleteAllItems();
  for (int i = 0; i < m_items.GetSize(); ++i) {
    ZSA_CAttrRec rec = *m_items.GetRec(i);
    rec.MakeText();
    m_list.InsertItem(i, rec.itemText);
    m_list.SetItemText(i, 1, rec.valueText);
    m_list.SetItemText(i, 2, rec.unitText);
  }
}

void ACD_CCompAttrSiyoPage::UpdateButtons() {
  // Edit takes exactly one selected row, delete one or more.
  const size_t selected = m_list.SelectedRows().size();
  EnableCtl(IDC_CA_EDIT, selected == 1);
  EnableCtl(IDC_CA_DELETE, selected >= 1);
  EnableCtl(IDC_CA_ADD, true);
}

bool ACD_CCompAttrSiyoPage::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_CA_LIST && code == LBN_SELCHANGE) {
    UpdateButtons();
    return true;
  }
  if (code == BN_CLICKED) {
    switch (id) {
      case IDC_CA_DELETE: Delete(); return true;
      case IDC_CA_EDIT: Edit(); return true;
      case IDC_CA_ADD: AddItem(); return true;
      case IDC_CA_CATALOGUE: Catalogue(); return true;
      default: break;
    }
  }
  return ADL_CPropertyPage::OnCtlNotify(id, code, arg);
}

// This message ticks the change box, without which OnKillActive would not read the list back.
LRESULT ACD_CCompAttrSiyoPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == ACD_SIYO_EDITED) {
    CheckCtl(IDC_CA_CHANGE, 1);
    return 0;
  }
  return ADL_CPropertyPage::WindowProc(message, wParam, lParam);
}

void ACD_CCompAttrSiyoPage::AddItem() {
  // Closes an edit in place before the dialogs open and Fill rebuilds the rows.
  m_list.EndEdit(true);
  // The item and then its value; a cancelled value or a refused overwrite chooses again, until
  // the item choice itself is cancelled.
  for (;;) {
    // Both dialogs are made anew in each round, so nothing of a cancelled try is carried over.
    ACD_CSiyoTreeDlg tree(GetSafeHwnd());
    if (tree.DoModal() != IDOK) break;
    ACD_CSiyoEditDlg edit(GetSafeHwnd());
    edit.m_attr = tree.m_attr;
    if (edit.DoModal() != IDOK) continue;
    // The question is asked only when the item is already in the list; answering no goes back to
    // the item choice.
    if (m_items.ExistCheck(edit.m_attr) >= 0 &&
        ::MessageBoxA(m_hWnd, "この項目は既に存在します。上書きしますか？", "", MB_YESNO | MB_ICONQUESTION) == IDNO)
      continue;
    // Texts are made before the record is stored, then Fill builds all rows anew because the row
    // count or order may have changed.
    edit.m_attr.MakeText();
    m_items.Add(edit.m_attr);
    Fill();
    CheckCtl(IDC_CA_CHANGE, 1);
    break;
  }
  UpdateButtons();
}

void ACD_CCompAttrSiyoPage::Edit() {
  const int row = m_list.GetSelectedRow();
  const ZSA_CAttrRec* rec = m_items.GetRec(row);
  // With no usable row selected there is no record, and nothing happens.
  if (!rec) return;
  // Ends an edit in place first, so that the cell read below holds what was typed.
  m_list.EndEdit(true);
  ACD_CSiyoEditDlg dlg(GetSafeHwnd());
  dlg.m_attr = *rec;
  // The value as the list shows it (an edit in place may have changed it).
  dlg.m_attr.value = m_list.GetItemText(row, 1);
  if (dlg.DoModal() != IDOK) return;
  dlg.m_attr.MakeText();
  // The record and the visible cell are changed together; OnKillActive later reads the value back
  // from the cell and would undo a change made in the record alone.
  m_items.SetAt(row, dlg.m_attr);
  m_list.SetItemText(row, 1, dlg.m_attr.valueText);
  CheckCtl(IDC_CA_CHANGE, 1);
}

void ACD_CCompAttrSiyoPage::Delete() {
  // A message that cannot be set asks nothing and deletes nothing.
  if (!bmsgSet(ACD_CA_MSG_DELETE, 4, nullptr, 0)) return;
  if (bmsgDispMsgBox(0) == IDNO) return;
  // Noted before the rows go, since afterwards the list may be empty although something was
  // deleted.
  const bool had = m_list.GetItemCount() > 0;
  // The selected rows go from the last to the first.
  const std::vector<int> rows = m_list.SelectedRows();
  // Going backwards keeps the remaining numbers right: with rows 1 and 3 selected, removing 1
  // first would make the old row 3 row 2. Item and row are removed as a pair to keep them in step.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    m_items.RemoveAt(*it);
    m_list.DeleteItem(*it);
  }
  if (had) CheckCtl(IDC_CA_CHANGE, 1);
  UpdateButtons();
}

void ACD_CCompAttrSiyoPage::Catalogue() {
  // The guard lasts until the method returns, so it covers the selection dialog and the reading of
  // the attributes.
  ACC_CMainDataGuard guard(1, 1);
  AIF_Subset_Sel dlg(this, 0);
  // The registered data is loaded before the dialog runs and saved only after OK, so a cancelled
  // choice leaves the saved data alone.
  acmdSubsetRegDataLoad(&dlg.m_RegData);
  if (dlg.DoModal() == IDOK) {
    acmdSubsetRegDataSave(dlg.m_RegData);
    // The attributes are kept under the part's plan-direction code.
    std::string code = dlg.GetPartCode().str();
    // The second character is replaced by '0', the digit directionText shows as "平面": a code
    // starting "A3" is looked up as "A0". Codes shorter than two characters stay as they are.
    if (code.size() >= 2) code[1] = '0';
    ZSA_CSiyoAttr read;
    acmdSbsReadSiyoAttr(code.c_str(), dlg.GetCompFile(), &read);
    // The attributes read replace the whole list; they are not added to it.
    m_items = read;
    Fill();
    CheckCtl(IDC_CA_CHANGE, 1);
  }
  UpdateButtons();
}

// With the box ticked, the values in the list are copied into the records, since a cell may have
// been edited in place.
BOOL ACD_CCompAttrSiyoPage::OnKillActive() {
  if (IsCtlChecked(IDC_CA_CHANGE)) {
    m_changed = 1;
    // With unequal counts, row i would no longer belong to item i, so no value is copied; the page
    // is still left normally.
    if (m_items.GetSize() != m_list.GetItemCount()) return ADL_CPropertyPage::OnKillActive();
    // An edit still open is finished first, or its text would be missing from the cells read
    // below.
    m_list.EndEdit(true);
    for (int i = 0; i < m_items.GetSize(); ++i) {
      ZSA_CAttrRec rec = *m_items.GetRec(i);
      rec.value = m_list.GetItemText(i, 1);
      rec.MakeText();
      m_items.SetAt(i, rec);
    }
  }
  return ADL_CPropertyPage::OnKillActive();
}

// ---- the sheet --------------------------------------------------------------------------------

ACD_CCompAttrSheet::ACD_CCompAttrSheet(const char* caption, CWnd* parent, UINT startPage)
    : BDL_CPropertySheet(caption, parent, startPage, kModule, 1, 0) {
  // The order of these calls gives the page numbers that m_lastPage holds: 0 basic data, 1 design
  // attributes, 2 connection ports.
  AddPage(&m_base);
  AddPage(&m_siyo);
  AddPage(&m_connect);
}

// The flags are copied before the base call because the pages read them in OnInitDialog. A take
// request left from an earlier run goes to the pages as m_fromComponent, which makes them open
// with their boxes ticked.
INT_PTR ACD_CCompAttrSheet::DoModal() {
  m_base.m_showValues = m_siyo.m_showValues = m_connect.m_showPorts = m_showValues;
  m_base.m_fromComponent = m_siyo.m_fromComponent = m_takeAttributes;
  const INT_PTR r = BDL_CPropertySheet::DoModal();
  // A negative index means no page to remember, so the earlier m_lastPage is kept.
  if (GetLastActiveIndex() >= 0) m_lastPage = GetLastActiveIndex();
  return r;
}

BOOL ACD_CCompAttrSheet::OnInitDialog() {
  BDL_CPropertySheet::OnInitDialog();
  // Cleared for the new run, so that after DoModal a 1 can only come from the button. The pages
  // received their copy in DoModal and are not affected.
  m_takeAttributes = 0;
  if (CWnd* b = GetSheetButton(BDL_SHEET_APPLY_ID)) {
    b->SetWindowText("属性取得");
    b->EnableWindow(TRUE);
    // The two bits act separately: 0x1 greys the button, 0x2 hides it.
    if (m_buttonFlags & 0x1) b->EnableWindow(FALSE);
    if (m_buttonFlags & 0x2) b->ShowWindow(SW_HIDE);
  }
  return TRUE;
}

// The reused apply button is handled here and other commands go to the base class. The active page
// is asked first, so its values are stored before the sheet closes.
BOOL ACD_CCompAttrSheet::OnSheetCommand(int id) {
  if (id != BDL_SHEET_APPLY_ID) return BDL_CPropertySheet::OnSheetCommand(id);
  // A page that refuses to be left keeps the sheet open; the press is not remembered, so that
  // a later OK is an OK.
  if (BDL_CSheetPage* page = GetActivePage(); page && !page->OnKillActive()) return TRUE;
  m_takeAttributes = 1;
  m_lastPage = GetActiveIndex();
  // Closes the sheet by way of its OK button; m_takeAttributes is what tells this ending from a
  // plain OK.
  PressButton(PSBTN_OK);
  return TRUE;
}

// ---- connection page --------------------------------------------------------------------------

namespace {

enum : int {
  IDC_CP_PORT = 1067,
  IDC_CP_RECT = 1093,
  IDC_CP_ROUND = 1094,
  IDC_CP_PIPE = 1975,
  IDC_CP_DRAIN = 1976,
  IDC_CP_REFR = 3082,
  IDC_CP_LABEL1 = 3086,
  IDC_CP_LABEL2 = 3087,
  IDC_CP_SIZE1 = 3088,
  IDC_CP_SIZE2 = 3089,
  IDC_CP_COMBO1 = 3080,
  IDC_CP_COMBO2 = 3081,
  IDC_CP_USE = 3091,
  IDC_CP_FL = 1077,
  IDC_CP_FLOW = 1988,
  IDC_CP_FLOW_LABEL = 1994,
  IDC_CP_FLOW_UNIT = 3097,
  IDC_CP_SPIN1 = 3083,
  IDC_CP_SPIN2 = 3079,
  IDC_CP_FL_SPIN = 3078,
};
constexpr uint32_t kMsgSizeLarge = 0x50040009, kMsgRefrRange = 0x50040014, kMsgRefrOrder = 0x5004000A;

// The number edits and the size combos lie on the same places, 28 and 106 across. PrepareSizes
// shows the set that fits the port kind, so one of each pair must stay hidden.
const ADL_CtlDef kConnectControls[] = {
    {-1, K::Static, "接続口番号：", 6, 6, 50, 10, false, nullptr, false},
    {IDC_CP_PORT, K::ComboList, "", 60, 4, 40, 80, false, nullptr, false},
    {-1, K::Group, "種別", 6, 20, 218, 26, false, nullptr, false},
    {IDC_CP_RECT, K::Radio, "", 12, 32, 40, 10, false, nullptr, false},
    {IDC_CP_ROUND, K::Radio, "", 54, 32, 40, 10, false, nullptr, false},
    {IDC_CP_PIPE, K::Radio, "", 96, 32, 40, 10, false, nullptr, false},
    {IDC_CP_DRAIN, K::Radio, "", 138, 32, 40, 10, false, nullptr, false},
    {IDC_CP_REFR, K::Radio, "", 180, 32, 40, 10, false, nullptr, false},
    {-1, K::Static, "用途：", 6, 54, 40, 10, false, nullptr, false},
    {IDC_CP_USE, K::ComboList, "", 50, 52, 100, 120, false, nullptr, false},
    {IDC_CP_LABEL1, K::Static, "", 6, 70, 20, 10, false, nullptr, false},
    {IDC_CP_SIZE1, K::Edit, "", 28, 68, 50, 12, false, nullptr, false},
    {IDC_CP_SPIN1, K::Spin, nullptr, 78, 68, 10, 12, false, nullptr, false},
    {IDC_CP_COMBO1, K::ComboEdit, "", 28, 68, 50, 80, true, nullptr, false},
    {IDC_CP_LABEL2, K::Static, "", 84, 70, 20, 10, false, nullptr, false},
    {IDC_CP_SIZE2, K::Edit, "", 106, 68, 50, 12, false, nullptr, false},
    {IDC_CP_SPIN2, K::Spin, nullptr, 156, 68, 10, 12, false, nullptr, false},
    {IDC_CP_COMBO2, K::ComboEdit, "", 106, 68, 50, 80, true, nullptr, false},
    {-1, K::Static, "FL：", 6, 86, 20, 10, false, nullptr, false},
    {IDC_CP_FL, K::Edit, "", 28, 84, 50, 12, false, nullptr, false},
    {IDC_CP_FL_SPIN, K::Spin, nullptr, 78, 84, 10, 12, false, nullptr, false},
    {IDC_CP_FLOW_LABEL, K::Static, "風量(&R)：", 6, 102, 40, 10, false, nullptr, false},
    {IDC_CP_FLOW, K::Edit, "", 50, 100, 50, 12, false, nullptr, false},
    {IDC_CP_FLOW_UNIT, K::Static, "[m3/h]", 104, 102, 30, 10, false, nullptr, false},
};
const ADL_DlgTemplate kConnectTemplate = {ACD_COMP_ATTR_CONNECT_TEMPLATE, "接続口属性", 230, 120,
                                          "ＭＳ Ｐゴシック", 9, kConnectControls,
                                          int(sizeof(kConnectControls) / sizeof(kConnectControls[0]))};

struct Use {
  // The code has a meaning only together with the port kind: 2 is "通気" for a pipe but "外気" for a
  // duct.
  int16_t code;
  const char* text;
  uint8_t subtype;
};
// LoadPort uses the table index as the combo index, so FillUses has to add the entries in this
// order. The loops over the table use its length, 21, as a plain number and must change with it.
const Use kPipeUses[21] = {{254, "用途なし", 0}, {2, "通気", 0}, {3, "給水（上水）", 0}, {5, "給水（中水）", 0},
                           {6, "給湯（送り）", 0}, {7, "給湯（返り）", 0}, {8, "膨張", 0}, {13, "蒸気", 0},
                           {14, "還水", 0}, {15, "温水（送り）", 0}, {16, "温水（返り）", 0}, {17, "冷水（送り）", 0},
                           {18, "冷水（返り）", 0}, {19, "冷却水（送り）", 0}, {20, "冷却水（返り）", 0},
                           {22, "冷温水（送り）", 0}, {23, "冷温水（返り）", 0}, {25, "油", 0}, {26, "空気抜き", 0},
                           {27, "高温水", 0}, {29, "その他", 0}};
const Use kDuctUses[8] = {{254, "用途なし", 0}, {0, "給気", 0}, {1, "還気", 0}, {2, "外気", 0},
                          {3, "換気", 0},     {5, "排気", 0}, {6, "排煙", 0}, {255, "その他", 0}};
const Use kRefrUse = {21, "冷媒", 0};
const Use kDrainUse = {24, "ドレン", 0};

// Port kinds of the radios: 0 rectangular duct, 1 round duct, 2 pipe, 3 drain pipe, 4 refrigerant.
const int kKindRadios[5] = {IDC_CP_RECT, IDC_CP_ROUND, IDC_CP_PIPE, IDC_CP_DRAIN, IDC_CP_REFR};
// Turns a radio index into the kind stored in a port. Pipe and drain both become 0, so only usage
// 24 lets LoadPort tell a drain when it reads the record again.
uint8_t recordKindOf(int portKind) {
  switch (portKind) {
    case 0: return 2;
    case 2:
    case 3: return 0;
    case 4: return 4;
    case -1: return 5;
    default: return 3;
  }
}

// The current size values, shared by every connection page: kept across a change of kind.
struct CurrentSizes {
  int16_t width = 0, height = 0;
  int32_t pipe = 0;
  double refr1 = 0, refr2 = 0;
};
// LoadPort resets and fills these, the size fields update them as the user types, and PrepareSizes
// writes them into the controls. Switching from a 300 by 200 duct to a pipe and back therefore
// shows 300 and 200 again.
CurrentSizes g_sizes;

// The refrigerant sizes of the lists, one decimal.
std::string refrText(double v) {
  // A list size of 9.52 appears as "9.5", and choosing it takes 9.5, since the handler reads the
  // entry's text.
  char b[32];
  std::snprintf(b, sizeof b, "%.1f", v);
  return b;
}

// The pipe family whose nominal sizes the size list of a pipe port offers.
constexpr const char* kPortPipeFamily = "PSGP";

std::string num(double v) {
  // Drops trailing zeros: 0 gives "0" and 12.7 gives "12.7".
  char b[32];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

// Nine digits at most, so the value fits a 32-bit long. Signs, blanks and an empty text fail, and
// *out is left alone then.
bool wholeNumber(const std::string& t, long* out) {
  if (t.empty() || t.size() > 9) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  *out = std::strtol(t.c_str(), nullptr, 10);
  return true;
}

bool decimal(const std::string& t, double* out) {
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  // The whole text has to be used up, so "12.7mm" fails; strtod also accepts "inf" and "nan",
  // which the finite test refuses.
  if (t.empty() || !end || *end || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

}  // namespace

ACD_CCompAttrConnectPage::ACD_CCompAttrConnectPage() : ADL_CPropertyPage(kModule, &kConnectTemplate, 0) {}

int ACD_CCompAttrConnectPage::CheckedKind() const {
  for (int k = 0; k < 5; ++k)
    if (IsCtlChecked(kKindRadios[k])) return k;
  // With no radio set the port counts as a round duct.
  return 1;
}

BOOL ACD_CCompAttrConnectPage::OnInitDialog() {
  ADL_CPropertyPage::OnInitDialog();
  // Nothing is loaded yet, so a focus on the port list has no port to save.
  m_current = -1;
  // The FL height is display only: SavePort does not read it, and its spin does nothing.
  EnableCtl(IDC_CP_FL, false);
  EnableCtl(IDC_CP_FL_SPIN, false);
  if (m_showPorts == 1) {
    const char* captions[5] = {"角ダクト", "丸ダクト", "配管", "ドレネジ", "冷媒管"};
    for (int k = 0; k < 5; ++k) SetCtlText(kKindRadios[k], captions[k]);
  }
  if (m_showPorts != 0 && !m_ports.empty()) {
    for (size_t i = 0; i < m_ports.size(); ++i) ComboAdd(IDC_CP_PORT, std::to_string(i + 1));
    ComboSetCurSel(IDC_CP_PORT, 0);
    LoadPort(0);
  } else {
    // Without ports all controls are disabled except the fixed texts, whose id is -1.
    for (const ADL_CtlDef& d : kConnectControls)
      if (d.id > 0) EnableCtl(d.id, false);
  }
  return TRUE;
}

// Refills the list for a kind and selects its first entry, which is "用途なし" for ducts and pipes.
// LoadPort selects the stored use afterwards.
void ACD_CCompAttrConnectPage::FillUses(int kind) {
  ComboReset(IDC_CP_USE);
  if (kind == 0 || kind == 1)
    for (const Use& u : kDuctUses) ComboAdd(IDC_CP_USE, u.text);
  else if (kind == 2)
    for (const Use& u : kPipeUses) ComboAdd(IDC_CP_USE, u.text);
  else if (kind == 3)
    ComboAdd(IDC_CP_USE, kDrainUse.text);
  else
    ComboAdd(IDC_CP_USE, kRefrUse.text);
  ComboSetCurSel(IDC_CP_USE, 0);
}

// Switches the size and flow fields to a port kind and fills them from g_sizes, so the caller has
// to set g_sizes first.
void ACD_CCompAttrConnectPage::PrepareSizes(int kind) {
  const bool refr = kind == 4, pipe = kind == 2 || kind == 3, rect = kind == 0;
  SetCtlText(IDC_CP_LABEL1, rect ? "Ｗ:" : kind == 1 ? "Ｄ:" : refr ? "Ｇ:" : "Ａ:");
  SetCtlText(IDC_CP_LABEL2, rect ? "Ｈ:" : refr ? "Ｌ:" : "");
  ShowCtl(IDC_CP_LABEL2, rect || refr);
  ShowCtl(IDC_CP_SIZE1, !refr && !pipe);
  ShowCtl(IDC_CP_SPIN1, !refr && !pipe);
  ShowCtl(IDC_CP_SIZE2, rect);
  ShowCtl(IDC_CP_SPIN2, rect);
  ShowCtl(IDC_CP_COMBO1, refr || pipe);
  ShowCtl(IDC_CP_COMBO2, refr);
  // Both combos serve several kinds, so entries of the kind shown before have to go.
  ComboReset(IDC_CP_COMBO1);
  ComboReset(IDC_CP_COMBO2);
  if (rect || kind == 1) {
    SetCtlText(IDC_CP_SIZE1, std::to_string(g_sizes.width));
    if (rect) SetCtlText(IDC_CP_SIZE2, std::to_string(g_sizes.height));
  } else if (refr) {
    // The gas and the liquid sizes of the refrigerant size lists of the settings.
    for (uint32_t k = 0; k < AGB_sCSys.gasList.count && AGB_sCSys.gasList.data; ++k)
      ComboAdd(IDC_CP_COMBO1, refrText(AGB_sCSys.gasList.data[k]));
    for (uint32_t k = 0; k < AGB_sCSys.liquidList.count && AGB_sCSys.liquidList.data; ++k)
      ComboAdd(IDC_CP_COMBO2, refrText(AGB_sCSys.liquidList.data[k]));
    // Set after the lists are filled; the current size goes into the edit part and need not be one
    // of the entries.
    SetCtlText(IDC_CP_COMBO1, num(g_sizes.refr1));
    SetCtlText(IDC_CP_COMBO2, num(g_sizes.refr2));
  } else {
    // The nominal sizes of the steel pipe family in the standard-length master.
    std::vector<int16_t> sizes;
    const std::string path =
        std::string(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip()) + ACD_KMT_FOLDER + ACD_KMT_TEIJAK_NAME;
    // If the family is not found, the list stays empty and a size can still be typed.
    if (acdReadStdLengthSizes(path, kPortPipeFamily, sizes) == AcdStdLenRead::Found)
      for (int16_t v : sizes) ComboAdd(IDC_CP_COMBO1, std::to_string(v));
    SetCtlText(IDC_CP_COMBO1, std::to_string(g_sizes.pipe));
  }
  // A refrigerant port has no flow: the field is disabled here, and SavePort stores 0 for it.
  EnableCtl(IDC_CP_FLOW, !refr);
  EnableCtl(IDC_CP_FLOW_LABEL, !refr);
  EnableCtl(IDC_CP_FLOW_UNIT, !refr);
  SetCtlText(IDC_CP_FLOW_LABEL, rect || kind == 1 ? "風量(&R)：" : "流量(&R)：");
  SetCtlText(IDC_CP_FLOW_UNIT, rect || kind == 1 ? "[m3/h]" : "[L/min]");
}

void ACD_CCompAttrConnectPage::LoadPort(int i) {
  if (i < 0 || size_t(i) >= m_ports.size()) return;
  // Sizes of the port shown before must not turn up in this one when its kind is changed.
  g_sizes = CurrentSizes{};
  // A reference, so the default case below changes the stored port itself and not just what is
  // shown.
  ZOB_CConnectAttrParm& p = m_ports[size_t(i)];
  int kind = 2;
  switch (p.kind) {
    case 0: kind = p.usage == 24 ? 3 : 2; break;
    case 2: kind = 0; break;
    case 3: kind = 1; break;
    case 4: kind = 4; break;
    default:
      // Another kind opens as a pipe of no use.
      p.kind = 0;
      p.usage = 254;
      break;
  }
  CheckRadio(IDC_CP_RECT, IDC_CP_REFR, kKindRadios[kind]);
  FillUses(kind);
  if (kind <= 2) {
    const Use* table = kind == 2 ? kPipeUses : kDuctUses;
    const int n = kind == 2 ? 21 : 8;
    // If no code matches, the first entry chosen by FillUses stays selected.
    for (int u = 0; u < n; ++u)
      if (table[u].code == p.usage) ComboSetCurSel(IDC_CP_USE, u);
  } else if (kind == 3) {
    if (p.usage == 24) ComboSetCurSel(IDC_CP_USE, 0);
  } else if (p.usage == kRefrUse.code && p.refrSubtype == kRefrUse.subtype) {
    ComboSetCurSel(IDC_CP_USE, 0);
  }
  if (kind == 0 || kind == 1) {
    g_sizes.width = p.size1;
    g_sizes.height = kind == 0 ? p.size2 : 0;
  } else if (kind == 4) {
    g_sizes.refr1 = p.GetReibSize1();
    g_sizes.refr2 = p.GetReibSize2();
  } else {
    g_sizes.pipe = p.size1;
  }
  // Comes after the use list and g_sizes are set, as it shows those sizes.
  PrepareSizes(kind);
  char fl[32];
  // A port without an entry in m_portFl shows 0.
  std::snprintf(fl, sizeof fl, "%.0f", i < int(m_portFl.size()) ? m_portFl[size_t(i)] : 0.0);
  SetCtlText(IDC_CP_FL, fl);
  // The flow is shown without decimals, because SavePort accepts digits only: 120.7 appears as
  // "120".
  SetCtlText(IDC_CP_FLOW, std::to_string(static_cast<long long>(std::trunc(p.flow))));
  m_current = i;
}

// Checks the controls and stores them as port i. The work is done on a copy that replaces the
// record only at the end, so a refused value leaves the port as it was. On a refusal the field
// gets the focus, a message is shown and the result is false.
bool ACD_CCompAttrConnectPage::SavePort(int i) {
  if (i < 0 || size_t(i) >= m_ports.size()) return false;
  // The stored record is the start, so that the bytes the page does not show are kept.
  ZOB_CConnectAttrParm r = m_ports[size_t(i)];
  const int kind = CheckedKind();
  r.kind = recordKindOf(kind);
  r.refrSubtype = 0;
  const std::string use = ComboItemText(IDC_CP_USE, ComboGetCurSel(IDC_CP_USE));
  // Stays 254, no use, if the selected text is in none of the tables.
  r.usage = 254;
  if (kind <= 2) {
    const Use* table = kind == 2 ? kPipeUses : kDuctUses;
    const int n = kind == 2 ? 21 : 8;
    for (int u = 0; u < n; ++u)
      if (use == table[u].text) r.usage = table[u].code;
  } else if (kind == 3) {
    if (use == kDrainUse.text) r.usage = kDrainUse.code;
  } else if (use == kRefrUse.text) {
    r.usage = kRefrUse.code;
    r.refrSubtype = kRefrUse.subtype;
  }
  // Reads a whole size from 0 to 9999, which fits int16_t; an empty or unreadable field is refused
  // like one that is too large.
  auto size = [&](int id, int16_t* out) {
    long v = 0;
    if (!wholeNumber(CtlText(id), &v) || v > 9999) {
      SetFocusCtl(id);
      showMessage(kMsgSizeLarge);
      return false;
    }
    *out = int16_t(v);
    return true;
  };
  if (kind == 0) {
    // The second size is read only when the first was accepted, so one mistake brings one message.
    if (!size(IDC_CP_SIZE1, &r.size1) || !size(IDC_CP_SIZE2, &r.size2)) return false;
  } else if (kind == 1) {
    if (!size(IDC_CP_SIZE1, &r.size1)) return false;
    r.size2 = 0;
  } else if (kind == 2 || kind == 3) {
    if (!size(IDC_CP_COMBO1, &r.size1)) return false;
    r.size2 = 0;
  } else {
    double s1 = 0, s2 = 0;
    if (!decimal(CtlText(IDC_CP_COMBO1), &s1) || s1 < 0 || s1 > 999.9) {
      SetFocusCtl(IDC_CP_COMBO1);
      showMessage(kMsgRefrRange);
      return false;
    }
    r.SetReibSize1(s1);
    if (!decimal(CtlText(IDC_CP_COMBO2), &s2) || s2 < 0 || s2 > 999.9) {
      SetFocusCtl(IDC_CP_COMBO2);
      showMessage(kMsgRefrRange);
      return false;
    }
    r.SetReibSize2(s2);
    // The gas size may not be smaller than the liquid size: 15.9 with 9.5 passes, 6.4 with 9.5 is
    // refused. A 0 on either side switches the comparison off.
    if (s1 != 0 && s2 != 0 && s1 < s2) {
      SetFocusCtl(IDC_CP_COMBO1);
      showMessage(kMsgRefrOrder);
      return false;
    }
  }
  if (r.kind == 4) {
    r.flow = 0;
  } else {
    // Pipes and drains, both stored as kind 0, allow up to 9999; ducts allow up to 999999.
    const long upper = r.kind == 0 || r.kind == 5 ? 9999 : 999999;
    long v = 0;
    if (!wholeNumber(CtlText(IDC_CP_FLOW), &v) || v > upper) {
      SetFocusCtl(IDC_CP_FLOW);
      const std::string hi = std::to_string(upper);
      showMessage(ACD_CA_MSG_RANGE, {"0", hi.c_str()});
      return false;
    }
    r.flow = double(v);
  }
  m_ports[size_t(i)] = r;
  return true;
}

bool ACD_CCompAttrConnectPage::OnCtlNotify(int id, int code, intptr_t arg) {
  if (code == ADL_UDN_DELTAPOS && (id == IDC_CP_SPIN1 || id == IDC_CP_SPIN2)) {
    // A duct size steps to the next standard size of the drawing's rounding settings (a
    // diameter by the round steps).
    const int edit = id == IDC_CP_SPIN1 ? IDC_CP_SIZE1 : IDC_CP_SIZE2;
    long now = 0;
    // An empty or unreadable size steps from 0.
    if (!wholeNumber(CtlText(edit), &now)) now = 0;
    const bool round = id == IDC_CP_SPIN1 && CheckedKind() == 1;
    const int next = accDuctSizeSpin(ZGB_sCSys.GetShoki(bgbZidToPtr(BGB_sCSys.curZid)), int(now), round, int(arg));
    SetCtlText(edit, std::to_string(next));
    // A larger step result is shown but not kept as the current size; SavePort would refuse it as
    // well.
    if (next <= 9999) (edit == IDC_CP_SIZE1 ? g_sizes.width : g_sizes.height) = int16_t(next);
    return true;
  }
  if (code == ADL_UDN_DELTAPOS && id == IDC_CP_FL_SPIN) return true;
  if (code == CBN_SELCHANGE && (id == IDC_CP_COMBO1 || id == IDC_CP_COMBO2)) {
    // A size chosen from the list: the current size follows it.
    const int sel = ComboGetCurSel(id);
    // Taken from the chosen entry, because on CBN_SELCHANGE the edit part of a combo still holds
    // the old text.
    const std::string t = sel >= 0 ? ComboItemText(id, sel) : std::string();
    long v = 0;
    double d = 0;
    if (CheckedKind() == 4) {
      if (decimal(t, &d) && d >= 0 && d <= 999.9) (id == IDC_CP_COMBO1 ? g_sizes.refr1 : g_sizes.refr2) = d;
    } else if (id == IDC_CP_COMBO1 && wholeNumber(t, &v) && v <= 9999) {
      g_sizes.pipe = int32_t(v);
    }
    return true;
  }
  if (id == IDC_CP_PORT && code == ADL_CBN_SETFOCUS) {
    // The focus reaches the list before another port can be chosen, while the controls still show
    // m_current. Saving on the selection change would be too late, as the list then already names
    // the new port.
    if (m_current >= 0) SavePort(m_current);
    return true;
  }
  if (id == IDC_CP_PORT && code == CBN_SELCHANGE) {
    LoadPort(ComboGetCurSel(IDC_CP_PORT));
    return true;
  }
  if (code == BN_CLICKED)
    for (int k = 0; k < 5; ++k)
      if (id == kKindRadios[k]) {
        // A new kind starts with the first use of its list but keeps the sizes held in g_sizes.
        FillUses(k);
        PrepareSizes(k);
        return true;
      }
  // Typing updates the current size only while the text is valid, so a half-typed or wrong entry
  // leaves the last good value. The notification then goes on to the base class.
  if (code == EN_CHANGE || code == CBN_EDITCHANGE) {
    long v = 0;
    double d = 0;
    if (id == IDC_CP_SIZE1 || id == IDC_CP_SIZE2) {
      if (wholeNumber(CtlText(IDC_CP_SIZE1), &v) && v <= 9999) g_sizes.width = int16_t(v);
      if (wholeNumber(CtlText(IDC_CP_SIZE2), &v) && v <= 9999) g_sizes.height = int16_t(v);
    } else if (id == IDC_CP_COMBO1) {
      // The first combo holds a gas size with decimals for refrigerant and a whole nominal size
      // for pipes, so the kind decides how it is read.
      if (CheckedKind() == 4) {
        if (decimal(CtlText(id), &d) && d >= 0 && d <= 999.9) g_sizes.refr1 = d;
      } else if (wholeNumber(CtlText(id), &v) && v <= 9999) {
        g_sizes.pipe = int32_t(v);
      }
    } else if (id == IDC_CP_COMBO2 && decimal(CtlText(id), &d) && d >= 0 && d <= 999.9) {
      g_sizes.refr2 = d;
    }
  }
  return ADL_CPropertyPage::OnCtlNotify(id, code, arg);
}

// Saves the port on screen, the only one not yet saved by a focus on the port list; a value
// SavePort refuses keeps the page open. For other values of m_showPorts nothing is checked or
// saved here.
BOOL ACD_CCompAttrConnectPage::OnKillActive() {
  if (m_showPorts == 1 && !m_ports.empty()) {
    m_portsChecked = 1;
    const int sel = ComboGetCurSel(IDC_CP_PORT);
    if (sel < 0 || !SavePort(sel)) return FALSE;
  }
  return ADL_CPropertyPage::OnKillActive();
}
