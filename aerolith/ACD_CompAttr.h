// The component attribute sheet: the attributes of one placed library part (component), or of
// a part being registered, in three pages: "基本属性" (names, code, method, direction, FL),
// "仕様属性" (the design-data items) and "接続口属性" (the connection ports). The sheet only edits
// what its caller put into its members; the caller reads them back after OK. Its Apply button
// reads "属性取得": pressing it closes the sheet as OK does and tells the caller that the user
// wants to pick a component whose attributes are shown next.
#pragma once
#include <cstdint>
#include <vector>

#include "ACD_SiyoList.h"
#include "adl_page.h"
#include "bdl_sheet.h"
#include "mfc/afxstr.h"
#include "zfg_reibai.h"
#include "zsa_siyoattr.h"

constexpr int ACD_COMP_ATTR_BASE_TEMPLATE = 4502;
constexpr int ACD_COMP_ATTR_SIYO_TEMPLATE = 4191;
constexpr int ACD_COMP_ATTR_CONNECT_TEMPLATE = 4501;
enum : int {
  IDC_CA_LARGE = 3034,
  IDC_CA_MIDDLE = 3035,
  IDC_CA_SMALL = 3036,
  IDC_CA_NAME_CHECK = 2011,
  IDC_CA_NAME = 3037,
  IDC_CA_STOCK_CLASS = 3041,
  IDC_CA_CODE = 3038,
  IDC_CA_METHOD = 3039,
  IDC_CA_DIRECTION = 3040,
  IDC_CA_FL_CHECK = 2012,
  IDC_CA_FL = 1077,
  IDC_CA_LIST = 3001,
  IDC_CA_ADD = 3002,
  IDC_CA_DELETE = 3003,
  IDC_CA_EDIT = 3004,
  IDC_CA_CATALOGUE = 3007,
  IDC_CA_CHANGE = 2013,
  IDC_CA_SIYO_EDITOR = 1,   // the list's editor in place
};
enum : uint32_t {
  ACD_CA_MSG_NAME_LONG = 0x50040100,   // a part name longer than 100 bytes
  ACD_CA_MSG_RANGE = 0x404B2,          // a value outside its bounds
  ACD_CA_MSG_DELETE = 0x5004008E,      // delete the selected items?
};

class ACD_CCompAttrBasePage : public ADL_CPropertyPage {
 public:
  ACD_CCompAttrBasePage();
  BOOL OnKillActive() override;

  int32_t m_showValues = 0;
  int32_t m_fromComponent = 0;
  int32_t m_nameChanged = 0;   // out
  int32_t m_flChanged = 0;     // out
  int32_t m_noFl = 0;
  CString m_large, m_middle, m_small;
  CString m_name;
  CString m_stockClass;        // "分類①" or "分類②"
  CString m_code;
  uint8_t m_method = 1;        // 1 実寸, 2 倍率, 4 ３サイズ, 8 複合
  char m_direction = '0';      // '0' 平面 ... '5' 下面
  int32_t m_fl = 0;            // millimetres

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  bool m_loading = false;
};

class ACD_CCompAttrSiyoPage : public ADL_CPropertyPage {
 public:
  ACD_CCompAttrSiyoPage();
  BOOL OnKillActive() override;

  int32_t m_showValues = 0;
  int32_t m_fromComponent = 0;
  uint16_t m_displayFlags = 0;   // 0x1 catalogue disabled, 0x2 hidden; 0x16 change box checked and
                                 // disabled, 0x32 checked and hidden
  int32_t m_changed = 0;         // out
  ZSA_CSiyoAttr m_items;         // in and out

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Fill();
  void UpdateButtons();
  // The value of the selected item in the value dialog "仕様属性 項目編集".
  void Edit();
  // A new item chosen in "仕様属性 項目追加" and given its value.
  void AddItem();
  void Delete();
  void Catalogue();
  ACD_CSiyoListCtrl m_list{IDC_CA_SIYO_EDITOR, 1, 1};
};

class ACD_CCompAttrConnectPage : public ADL_CPropertyPage {
 public:
  ACD_CCompAttrConnectPage();
  BOOL OnKillActive() override;

  int32_t m_showPorts = 0;
  int32_t m_portsChecked = 0;                  // out
  std::vector<ZOB_CConnectAttrParm> m_ports;   // in and out, in port-number order
  std::vector<double> m_portFl;                // in, shown only

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  int CheckedKind() const;
  void FillUses(int kind);
  void PrepareSizes(int kind);
  void LoadPort(int i);
  bool SavePort(int i);
  int m_current = -1;
};

class ACD_CCompAttrSheet : public BDL_CPropertySheet {
 public:
  ACD_CCompAttrSheet(const char* caption, CWnd* parent, UINT startPage);
  // The flags go to the pages, then the sheet runs: IDOK or IDCANCEL.
  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;
  BOOL OnSheetCommand(int id) override;

  ACD_CCompAttrBasePage m_base;
  ACD_CCompAttrSiyoPage m_siyo;
  ACD_CCompAttrConnectPage m_connect;
  int32_t m_takeAttributes = 0;   // in: the values come from a picked component; out: "属性取得"
  int32_t m_showValues = 0;
  int32_t m_lastPage = 0;         // out: the page active when the sheet closed
  uint16_t m_buttonFlags = 0;     // 0x1 "属性取得" disabled, 0x2 hidden
};
