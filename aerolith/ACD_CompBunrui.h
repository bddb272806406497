// The classification choices of part registration ("分類選択"; template 4101 for the subset
// registration, 4245 for the registration dialog): the user stock that receives the part
// (an existing one, or "新規" for a new one named in the new-stock dialog), its placement
// direction (4101 only), the stock classification (which classification master the stock uses)
// and the part's large, middle and small class in a tree.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "adl_dialog.h"
#include "aif_cmpclastree.h"
#include "mfc/afxstr.h"

constexpr int ACD_COMP_BUNRUI_TEMPLATE = 4101;
constexpr int ACD_SEL_BUNRUI_TEMPLATE = 4245;
enum : int {
  IDC_BUNRUI_STOCK = 1017,
  IDC_BUNRUI_DIRECTION = 1041,
  IDC_BUNRUI_TREE = 2007,
  IDC_BUNRUI_KIND = 3041,
};

// One stock of the stock list: its code and its stock classification (1 or 2).
struct tagACD_StkCmbData {
  CString code;
  uint8_t kind = 0;
};

class ACD_CCompBunrui : public ADL_CDialog {
 public:
  // `application`: 5 air-conditioning, 6 sanitary.
  ACD_CCompBunrui(HWND parent, int32_t application);

  int32_t m_application;
  char m_product;                 // 'A', 'S' or '?'
  CString m_strStockName;         // text of the stock list
  CString m_strNewStockName;      // from the new-stock dialog
  CString m_strNewStockFolder;    // from the new-stock dialog, ending in '\'
  CString m_strStockFile;         // out: the stock's library file (.mdb)
  CString m_strStockCode;         // out
  uint8_t m_newStock = 0;         // out: 1 when the stock is to be created
  // in: the previous choice (preselects the tree); out: the classification chosen.
  CString m_strLargeCode, m_strLargeName, m_strMiddleCode, m_strMiddleName, m_strSmallCode, m_strSmallName;
  CString m_strDirection;         // out: "0" to "4"
  int32_t m_systemType = 0;       // taken from the host when the dialog opens
  int32_t m_stockKind = 1;        // out: 1 or 2
  int32_t m_permitted = 0;        // out: the new stock's permitted number of registrations
  std::vector<tagACD_StkCmbData> m_stocks;
  CString m_strSelectStock;       // in: the stock selected on opening, when it is listed

 protected:
  ACD_CCompBunrui(HWND parent, int32_t application, const ADL_DlgTemplate* tmpl);
  // Whether OK ends the dialog when a new stock finds no free file number (the file then stays
  // empty); here it stays open.
  virtual bool EndsWithoutFile() const { return false; }
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  // What the choice came to, for the host's log.
  std::string GetLogDetail() const override;

 private:
  int ListKind() const { return m_systemType ? 15 : 10; }
  // The new-stock dialog; true when it gave a new stock.
  bool AskNewStock();
  void StockChanged();
  void SelectKind();
  // Fills the tree from the master of the chosen stock classification; false when it cannot.
  bool LoadTree();
  AIF_CCmpClasTree m_tree;
};

// The classification and stock choice of the registration dialog (template 4245 "分類選択"): the
// choice above without a placement direction (its list stays hidden at its first item), the
// stock of the registration preselected by name. A new stock that finds no free file number
// still ends the dialog, with an empty library file, so that making the library fails there.
class ACD_CSelBunrui : public ACD_CCompBunrui {
 public:
  ACD_CSelBunrui(HWND parent, int32_t application);

 protected:
  bool EndsWithoutFile() const override { return true; }
  BOOL OnInitDialog() override;
};
