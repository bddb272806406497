// The item-choice dialog of design-data items (see ACD_SiIt.h).
#include "ACD_SiIt.h"

#include <string>

#include "ACC_SourceInfo.h"
#include "bfile_copy.h"
#include "bfiledlg.h"
#include "framekit.h"
#include "win32/win32.h"
#include "win32/winsys.h"
#include "zsa_mast.h"

// Fills two trees from master records, packs each node's codes into its item data, and unpacks the
// selected nodes into an attribute record on OK. A second dialog lets the user name items: it
// edits the names in an array of slots and writes them to the user-item file on OK, or copies that
// file from or to a path the user picks. When it ends with IDOK the item tree is filled again,
// because the names shown come from that file. In both dialogs UpdateData(FALSE) binds the control
// members and has to run before they are used.
ACMD_SOURCE_INFO(".\\ACD_SiIt");

namespace {

using K = ADL_CtlKind;
const ADL_CtlDef kControls[] = {
    {-1, K::Group, "項目(&I)：", 6, 4, 130, 186, false, nullptr, false},
    {IDC_SIYOTREE_ITEMS, K::Tree, "", 12, 16, 118, 168, false, nullptr, false},
    {-1, K::Group, "単位(&U)：", 142, 4, 134, 186, false, nullptr, false},
    {IDC_SIYOTREE_UNIT_ON, K::Check, "単位を設定する", 148, 16, 120, 10, false, nullptr, false},
    {IDC_SIYOTREE_UNITS, K::Tree, "", 148, 30, 122, 154, false, nullptr, false},
    {IDC_SIYOTREE_USER, K::Button, "ﾕｰｻﾞ項目(&U)", 6, 196, 60, 14, false, nullptr, false},
    {IDOK, K::Button, "OK", 116, 196, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 170, 196, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 224, 196, 50, 14, false, nullptr, false},
};
// The control count is derived from the array, so a row added to kControls is counted without a
// change here.
const ADL_DlgTemplate kTemplate = {ACD_SIYOTREE_TEMPLATE, "仕様属性 項目追加", 283, 215, "ＭＳ Ｐゴシック", 10, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

const ADL_CtlDef kUsrControls[] = {
    {-1, K::Static, "ﾕｰｻﾞ項目Ｎｏ(&I)：", 6, 8, 70, 10, false, nullptr, false},
    {IDC_SIYOUSR_NO, K::ComboList, "", 80, 6, 150, 80, false, nullptr, false},
    {-1, K::Static, "ﾕｰｻﾞ項目名称(&N)：", 6, 28, 70, 10, false, nullptr, false},
    {IDC_SIYOUSR_NAME, K::Edit, "", 80, 26, 150, 12, false, nullptr, false},
    {IDC_SIYOUSR_LOAD, K::Button, "読込(&L)", 6, 48, 50, 14, false, nullptr, false},
    {IDC_SIYOUSR_SAVE, K::Button, "保存(&S)", 60, 48, 50, 14, false, nullptr, false},
    {IDOK, K::Button, "OK", 72, 68, 50, 14, false, nullptr, false},
    {IDCANCEL, K::Button, "ｷｬﾝｾﾙ", 126, 68, 50, 14, false, nullptr, false},
    {57670, K::Button, "ﾍﾙﾌﾟ(&H)", 180, 68, 50, 14, false, nullptr, false},
};
const ADL_DlgTemplate kUsrTemplate = {ACD_SIYOUSR_TEMPLATE, "仕様属性　ﾕｰｻﾞ項目名称設定", 239, 87, "ＭＳ Ｐゴシック", 10,
                                      kUsrControls, static_cast<int>(sizeof(kUsrControls) / sizeof(kUsrControls[0]))};

void message(uint32_t key) {
  if (bmsgSet(key, 4, nullptr, 0)) bmsgDispMsgBox(0);
}

}  // namespace

int ACD_CSiyoItemTree::Fill() {
  DeleteAllItems();
  ZSA_CItemMast mast;
  ZSA_CItemUsrMast users;
  if (!users.OpenFile(1)) return 0;
  tagZSA_ItemMastRec r{};
  HTREEITEM root = nullptr;
  int got = mast.GetFirstRecord(&r);
  for (; got == 1; got = mast.GetNextRecord(&r)) {
    if (r.kind != 1) continue;
    CString name = r.name;
    CString user;
    // The user's name replaces the master's only when the record is flagged and the name is not
    // empty; otherwise the item keeps the master's name.
    if (r.userFlag == 1 && users.GetItemName(r.itemNo, &user) && !user.IsEmpty()) name = user;
    // One byte per code, which GetSelection relies on: kind 1, class 2, item 3 gives 0x01020300.
    const DWORD_PTR data = DWORD_PTR(uint32_t(r.kind) << 24 | uint32_t(r.classCode) << 16 | uint32_t(r.itemNo) << 8);
    HTREEITEM item = nullptr;
    // Item number 0 is a class head. The items after it hang under the latest head, so the tree
    // depends on the record order of the master.
    if (r.itemNo == 0) {
      item = root = InsertItem(name, 14, 15);
    } else {
      if (!root) {
        users.CloseFile();
        return 0;
      }
      item = InsertItem(name, 14, 15, root);
    }
    SetItemData(item, data);
  }
  users.CloseFile();
  // The loop runs while got is 1; 0 counts as the normal end, and another value makes the fill
  // fail although the nodes read so far stay in the tree.
  return got == 0 ? 1 : 0;
}

int ACD_CSiyoItemTree::GetSelection(ZSA_CAttrRec* rec) const {
  HTREEITEM sel = GetSelectedItem();
  if (!sel) return 0;
  // Undoes the packing of Fill: 0x01020300 gives kind 1, class 2, item 3. Without a selection the
  // record has been left untouched.
  const uint32_t d = uint32_t(GetItemData(sel));
  rec->kind = uint8_t(d >> 24);
  rec->itemClass = uint8_t(d >> 16);
  rec->itemNo = uint8_t(d >> 8);
  // A class head names no item.
  rec->itemName = rec->itemNo ? GetItemText(sel) : CString("");
  return 1;
}

int ACD_CSiyoUnitTree::Fill() {
  DeleteAllItems();
  ZSA_CUnitMast mast;
  tagZSA_UnitMastRec r{};
  HTREEITEM root = nullptr;
  int got = mast.GetFirstRecord(&r);
  for (; got == 1; got = mast.GetNextRecord(&r)) {
    HTREEITEM item = nullptr;
    if (!r.isUnit) {
      item = root = InsertItem(r.name, 14, 15);
    } else {
      if (!root) return 0;
      // GetSelection cuts the symbol back out of this text, so the bracket format must change in
      // both places together.
      item = InsertItem((std::string("[") + r.symbol + "] " + r.name).c_str(), 14, 15, root);
    }
    // Group 2, unit 5 is stored as 0x02050000; a group head is packed the same way.
    SetItemData(item, DWORD_PTR(uint32_t(r.group) << 24 | uint32_t(r.unit) << 16));
  }
  return got == 0 ? 1 : 0;
}

int ACD_CSiyoUnitTree::GetSelection(ZSA_CAttrRec* rec) const {
  HTREEITEM sel = GetSelectedItem();
  if (!sel) return 0;
  const uint32_t d = uint32_t(GetItemData(sel));
  rec->unitGroup = uint8_t(d >> 24);
  rec->unitNo = uint8_t(d >> 16);
  // The unit's symbol is what the item shows of it.
  std::string text = GetItemText(sel).str();
  const size_t open = text.find('['), close = text.find(']');
  // For "[mm] millimetre" close is 3, so substr(1, 2) gives "mm". Unit number 0, or a text that
  // does not start with a bracket, gives an empty name.
  rec->unitName = rec->unitNo && open == 0 && close != std::string::npos ? CString(text.substr(1, close - 1).c_str()) : CString("");
  return 1;
}

ACD_CSiyoUsrDlg::ACD_CSiyoUsrDlg(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kUsrTemplate, parent) {}

void ACD_CSiyoUsrDlg::DoDataExchange(CDataExchange* pDX) {
  ADL_CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SIYOUSR_NAME, m_editName);
  m_cmbNo.Attach(this, IDC_SIYOUSR_NO);
}

BOOL ACD_CSiyoUsrDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  UpdateData(FALSE);
  m_editName.LimitText(40);
  ComboReset(IDC_SIYOUSR_NO);
  ZSA_CItemMast mast;
  ZSA_CItemUsrMast users;
  users.OpenFile(1);
  tagZSA_ItemMastRec r{};
  int got = mast.GetFirstRecord(&r);
  if (got < 0) return FALSE;
  int n = 0;
  // Stops at the slot limit, since n indexes m_items; further user items are not listed.
  for (; got == 1 && n < ACD_SIYOUSR_SLOTS; got = mast.GetNextRecord(&r)) {
    if (r.kind != 1 || r.userFlag != 1) continue;
    // The combo row later serves as the slot index, so the rows must stay in the order in which
    // they are added.
    ComboAdd(IDC_SIYOUSR_NO, r.name, uintptr_t(n));
    m_items[n].itemNo = r.itemNo;
    users.GetItemName(r.itemNo, &m_items[n].name);
    ++n;
  }
  users.CloseFile();
  if (n > 0) {
    m_cmbNo.SetCurSel(0);
    ShowItemName(0);
  }
  return TRUE;
}

void ACD_CSiyoUsrDlg::ShowItemName(int index) {
  // Also turns away the -1 that the combo gives when nothing is chosen.
  if (index < 0 || index >= ACD_SIYOUSR_SLOTS) return;
  // Must follow the edit's text: KeepName stores whatever the edit holds into slot m_shown.
  m_shown = index;
  SetCtlText(IDC_SIYOUSR_NAME, m_items[index].name.str());
  m_editName.SetSel(0, -1);
}

void ACD_CSiyoUsrDlg::KeepName() {
  // While m_shown is still -1 no slot has been shown, and the edit's text is not stored.
  if (m_shown >= 0 && m_shown < ACD_SIYOUSR_SLOTS) m_items[m_shown].name = CtlText(IDC_SIYOUSR_NAME).c_str();
}

namespace {

constexpr uint32_t kMsgLoadAsk = 0x505400BD, kMsgSaved = 0x140461;
constexpr DWORD kFileFlags = 0x21006;
const char kFilter[] = "ﾕｰｻﾞ項目ﾌｧｲﾙ(*.sau)|*.sau||";

}  // namespace

void ACD_CSiyoUsrDlg::OnLoad() {
  const std::string work = BGB_sCSys.pathData.GetDir_Work();
  // An empty path, a "no" to the question or a failed copy opens the file dialog again; cancelling
  // it leaves without a change.
  for (;;) {
    B_CFileDialog dlg(TRUE, "sau", (work + "*.sau").c_str(), kFileFlags, kFilter, this, 0);
    dlg.SetInitialDir(work.c_str());
    if (dlg.DoModal() != IDOK) return;
    const CString path = dlg.GetPathName();
    if (path.IsEmpty()) {
      message(ACD_SIYOTREE_MSG_NO_MASTER);
      continue;
    }
    // The file's names replace the user's names: asked first.
    if (bmsgSet(kMsgLoadAsk, 4, nullptr, 0) && bmsgDispMsgBox(0) == IDNO) continue;
    const std::string target = ZSA_CItemUsrMast::FilePath();
    DeleteFileA(target.c_str());
    if (bfileCopy(path, target.c_str())) {
      // A read-only user-item file still gives a working file the dialog can write.
      const DWORD attrs = GetFileAttributesA(target.c_str());
      if (attrs != INVALID_FILE_ATTRIBUTES) SetFileAttributesA(target.c_str(), attrs & ~DWORD(FILE_ATTRIBUTE_READONLY));
      // Ends the dialog without going through OnOK, so the old names in the slots are not written
      // over the file just loaded. IDOK makes the tree dialog fill its item tree again.
      EndDialog(IDOK);
      return;
    }
    message(ACD_SIYOTREE_MSG_NO_MASTER);
  }
}

void ACD_CSiyoUsrDlg::OnSave() {
  const std::string work = BGB_sCSys.pathData.GetDir_Work();
  for (;;) {
    B_CFileDialog dlg(FALSE, "sau", (work + "ﾕｰｻﾞ項目" + ".sau").c_str(), kFileFlags, kFilter, this, 0);
    dlg.SetInitialDir(work.c_str());
    if (dlg.DoModal() != IDOK) return;
    const CString path = dlg.GetPathName();
    if (path.IsEmpty()) {
      message(ACD_SIYOTREE_MSG_NO_MASTER);
      continue;
    }
    DeleteFileA(path);
    if (bfileCopy(ZSA_CItemUsrMast::FilePath().c_str(), path)) {
      message(kMsgSaved);
      // Only the file dialog loop ends here; unlike after a load, the naming dialog stays open.
      return;
    }
    message(ACD_SIYOTREE_MSG_NO_MASTER);
  }
}

bool ACD_CSiyoUsrDlg::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_SIYOUSR_LOAD && code == BN_CLICKED) {
    OnLoad();
    return true;
  }
  if (id == IDC_SIYOUSR_SAVE && code == BN_CLICKED) {
    OnSave();
    return true;
  }
  if (id == IDC_SIYOUSR_NO && code == CBN_SELCHANGE) {
    OnSelChangeNo();
    return true;
  }
  if (id == IDC_SIYOUSR_NO && code == ADL_CBN_SETFOCUS) {
    OnSetFocusNo();
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

void ACD_CSiyoUsrDlg::OnSelChangeNo() {
  // The name typed for the slot shown so far is kept before the list moves to another one.
  KeepName();
  // Has to come after KeepName, because it moves m_shown and overwrites the edit's text.
  ShowItemName(m_cmbNo.GetCurSel());
}

void ACD_CSiyoUsrDlg::OnSetFocusNo() { KeepName(); }

void ACD_CSiyoUsrDlg::OnOK() {
  // The name being typed may not have reached its slot yet, as slots are otherwise updated only
  // through the number list.
  KeepName();
  ZSA_CItemUsrMast users;
  if (!users.OpenFile(0)) {
    message(ACD_SIYOTREE_MSG_NO_MASTER);
    // The dialog stays open with the names still in their slots, so OK can be tried again.
    return;
  }
  // Every slot is written, the ones no user item filled with number 0 and no name.
  for (const Slot& slot : m_items) users.WriteItemName(slot.itemNo, slot.name);
  users.CloseFile();
  EndDialog(IDOK);
}

ACD_CSiyoTreeDlg::ACD_CSiyoTreeDlg(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

void ACD_CSiyoTreeDlg::DoDataExchange(CDataExchange* pDX) {
  ADL_CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SIYOTREE_UNIT_ON, m_chkUnit);
  DDX_Control(pDX, IDC_SIYOTREE_UNITS, m_unitTree);
  DDX_Control(pDX, IDC_SIYOTREE_ITEMS, m_itemTree);
}

BOOL ACD_CSiyoTreeDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  UpdateData(FALSE);
  if (!m_itemTree.Fill()) {
    // A failed fill may leave some nodes behind; disabling the tree keeps the user from choosing
    // among them.
    EnableCtl(IDC_SIYOTREE_ITEMS, false);
    message(ACD_SIYOTREE_MSG_NO_MASTER);
  }
  m_unitTree.Fill();
  m_chkUnit.SetCheck(BST_UNCHECKED);
  // Matches the unticked box set above; from here on OnUnitCheck keeps the two in step.
  EnableCtl(IDC_SIYOTREE_UNITS, false);
  return TRUE;
}

bool ACD_CSiyoTreeDlg::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_SIYOTREE_USER && code == BN_CLICKED) {
    OnUserItems();
    return true;
  }
  if (id == IDC_SIYOTREE_UNIT_ON && code == BN_CLICKED) {
    OnUnitCheck();
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

void ACD_CSiyoTreeDlg::OnUnitCheck() { EnableCtl(IDC_SIYOTREE_UNITS, m_chkUnit.GetCheck() == BST_CHECKED); }

void ACD_CSiyoTreeDlg::OnUserItems() {
  ACD_CSiyoUsrDlg users(GetSafeHwnd());
  // IDOK comes from a loaded file as well as from names written by OK; both change what the tree
  // has to show.
  if (users.DoModal() == IDOK) m_itemTree.Fill();
}

void ACD_CSiyoTreeDlg::OnOK() {
  // Starts from a fresh record, so nothing stays from an earlier OK that was refused. Without a
  // selection it reaches IsReady as it is.
  m_attr = ZSA_CAttrRec();
  m_itemTree.GetSelection(&m_attr);
  if (!m_attr.IsReady()) {
    message(ACD_SIYOTREE_MSG_NO_ITEM);
    SetFocusCtl(IDC_SIYOTREE_ITEMS);
    return;
  }
  // While the box is unticked, a unit selected earlier in the disabled tree is ignored and the
  // record's unit fields keep their initial values.
  if (m_chkUnit.GetCheck() == BST_CHECKED) {
    // The order matters: GetSelection writes the unit into m_attr, and only then can
    // ExistCheckUnit judge it.
    if (!m_unitTree.GetSelection(&m_attr) || !m_attr.ExistCheckUnit()) {
      message(ACD_SIYOTREE_MSG_BAD_UNIT);
      SetFocusCtl(IDC_SIYOTREE_UNITS);
      return;
    }
  }
  EndDialog(IDOK);
}
