// The item-choice dialog of design-data items (see ACD_SiIt.h).
#include "ACD_SiIt.h"

#include <string>

#include "ACC_SourceInfo.h"
#include "framekit.h"
#include "zsa_mast.h"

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
const ADL_DlgTemplate kTemplate = {ACD_SIYOTREE_TEMPLATE, "仕様属性 項目追加", 283, 215, "ＭＳ Ｐゴシック", 10, kControls,
                                   static_cast<int>(sizeof(kControls) / sizeof(kControls[0]))};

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
    if (r.userFlag == 1 && users.GetItemName(r.itemNo, &user) && !user.IsEmpty()) name = user;
    const DWORD_PTR data = DWORD_PTR(uint32_t(r.kind) << 24 | uint32_t(r.classCode) << 16 | uint32_t(r.itemNo) << 8);
    HTREEITEM item = nullptr;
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
  return got == 0 ? 1 : 0;
}

int ACD_CSiyoItemTree::GetSelection(ZSA_CAttrRec* rec) const {
  HTREEITEM sel = GetSelectedItem();
  if (!sel) return 0;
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
      item = InsertItem((std::string("[") + r.symbol + "] " + r.name).c_str(), 14, 15, root);
    }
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
  rec->unitName = rec->unitNo && open == 0 && close != std::string::npos ? CString(text.substr(1, close - 1).c_str()) : CString("");
  return 1;
}

ACD_CSiyoTreeDlg::ACD_CSiyoTreeDlg(HWND parent) : ADL_CDialog("aerolith.DLL", 0, &kTemplate, parent) {}

BOOL ACD_CSiyoTreeDlg::OnInitDialog() {
  ADL_CDialog::OnInitDialog();
  m_itemTree.SubclassDlgItem(IDC_SIYOTREE_ITEMS, this);
  m_unitTree.SubclassDlgItem(IDC_SIYOTREE_UNITS, this);
  if (!m_itemTree.Fill()) {
    EnableCtl(IDC_SIYOTREE_ITEMS, false);
    message(ACD_SIYOTREE_MSG_NO_MASTER);
  }
  m_unitTree.Fill();
  CheckCtl(IDC_SIYOTREE_UNIT_ON, 0);
  EnableCtl(IDC_SIYOTREE_UNITS, false);
  // The user-item names are not edited here.
  EnableCtl(IDC_SIYOTREE_USER, false);
  return TRUE;
}

bool ACD_CSiyoTreeDlg::OnCtlNotify(int id, int code, intptr_t arg) {
  if (id == IDC_SIYOTREE_UNIT_ON && code == BN_CLICKED) {
    EnableCtl(IDC_SIYOTREE_UNITS, IsCtlChecked(IDC_SIYOTREE_UNIT_ON) != 0);
    return true;
  }
  return ADL_CDialog::OnCtlNotify(id, code, arg);
}

void ACD_CSiyoTreeDlg::OnOK() {
  m_attr = ZSA_CAttrRec();
  m_itemTree.GetSelection(&m_attr);
  if (!m_attr.IsReady()) {
    message(ACD_SIYOTREE_MSG_NO_ITEM);
    SetFocusCtl(IDC_SIYOTREE_ITEMS);
    return;
  }
  if (IsCtlChecked(IDC_SIYOTREE_UNIT_ON)) {
    // A unit, not a group's head.
    if (!m_unitTree.GetSelection(&m_attr) || m_attr.unitNo == 0) {
      message(ACD_SIYOTREE_MSG_BAD_UNIT);
      SetFocusCtl(IDC_SIYOTREE_UNITS);
      return;
    }
  }
  EndDialog(IDOK);
}
