// The item-choice dialog of design-data (仕様) items, "仕様属性 項目追加" (template 4298): the
// item tree of the item master (classes and their items) and, when "単位を設定する" is ticked, the
// unit tree of the unit master (groups and their units).
#pragma once
#include "adl_dialog.h"
#include "bdl_dialog.h"
#include "mfc/afxcmn.h"
#include "zsa_siyoattr.h"

constexpr int ACD_SIYOTREE_TEMPLATE = 4298;
enum : int { IDC_SIYOTREE_UNIT_ON = 2009, IDC_SIYOTREE_UNITS = 2010, IDC_SIYOTREE_ITEMS = 3008, IDC_SIYOTREE_USER = 3012 };
enum : uint32_t {
  ACD_SIYOTREE_MSG_NO_MASTER = 0x1A0003,
  ACD_SIYOTREE_MSG_NO_ITEM = 0x5004008D,
  ACD_SIYOTREE_MSG_BAD_UNIT = 0x50040092,
};

// The item tree: item data = record kind << 24 | class << 16 | item << 8.
class ACD_CSiyoItemTree : public CTreeCtrl {
 public:
  // Fills the tree from the item master (user items under the user's name); 0 when the master
  // cannot be read or an item comes before any class.
  int Fill();
  // The selected item into bytes 0 to 2 of the record (kind, class, item) with its name; 0
  // without a selection.
  int GetSelection(ZSA_CAttrRec* rec) const;
};

// The unit tree: item data = group << 24 | unit << 16; a unit shows "[symbol] name".
class ACD_CSiyoUnitTree : public CTreeCtrl {
 public:
  int Fill();
  int GetSelection(ZSA_CAttrRec* rec) const;
};

// The user-item naming dialog "仕様属性　ﾕｰｻﾞ項目名称設定" (template 4518): each user item of the
// item master (at most 50) under the name the user gives it, kept in the user-item names.
constexpr int ACD_SIYOUSR_TEMPLATE = 4518;
enum : int { IDC_SIYOUSR_NO = 3093, IDC_SIYOUSR_NAME = 3094, IDC_SIYOUSR_LOAD = 3095, IDC_SIYOUSR_SAVE = 3096 };
constexpr int ACD_SIYOUSR_SLOTS = 50;

class ACD_CSiyoUsrDlg : public ADL_CDialog {
 public:
  explicit ACD_CSiyoUsrDlg(HWND parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  // The list of user items: a new choice shows its name; when the list takes the focus, the
  // name typed so far is kept in the slot it belongs to.
  void OnSelChangeNo();
  void OnSetFocusNo();

 private:
  struct Slot {
    int itemNo = 0;
    CString name;
  };
  BDL_CEdit m_editName;     // 3094: the user's name of the chosen item
  ADL_CComboBox m_cmbNo;    // 3093: the user items of the item master
  Slot m_items[ACD_SIYOUSR_SLOTS];
  int m_shown = -1;   // the slot whose name the edit shows
  void ShowItemName(int index);
  void KeepName();
  // The names read from a user-item file ("*.sau") into the working file (the dialog then
  // closes), or the working file saved as one.
  void OnLoad();
  void OnSave();
};

class ACD_CSiyoTreeDlg : public ADL_CDialog {
 public:
  explicit ACD_CSiyoTreeDlg(HWND parent = nullptr);
  ZSA_CAttrRec m_attr;   // after OK: the chosen item and unit

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  // "単位を設定する": the unit tree can be used exactly while it is ticked.
  void OnUnitCheck();
  // "ﾕｰｻﾞ項目": the user-item names edited; after OK the item tree shows the new names.
  void OnUserItems();

 private:
  CButton m_chkUnit;   // 2009
  ACD_CSiyoItemTree m_itemTree;
  ACD_CSiyoUnitTree m_unitTree;
};
