// The page of the usage-selection dialog: a check list of usages with "反転" (every check turned
// over) and "全て" (every usage of the page). Pages are child dialogs placed over a tab control.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "adl_dialog.h"
#include "bbatrif_checklist.h"

constexpr int ACD_YOTOSEL_PAGE_TEMPLATE = 4605;
enum : int { IDC_YOPA_LIST = 3482, IDC_YOPA_INVERT = 3480, IDC_YOPA_ALL = 3481 };

// One line of a page's list: the usage name, its check and its usage number.
struct tagACD_YotoSelItem {
  std::string name;
  bool checked = false;
  int32_t row = 0;
};

// The base of pages created as child dialogs inside another dialog.
class Acd_Dlg_Parts : public ADL_CDialog {
 public:
  Acd_Dlg_Parts(const ADL_DlgTemplate* tmpl, const char* moduleName);
  // Creates the page in the parent, its template loaded from the page's module; 1 when created.
  int CreatePart(CWnd* parent, int helpId);
  // Places the page over a control of the parent (below its tab headers when asked) and shows
  // or hides the control; 1 placed, 0 refused.
  int PlaceInTab(int controlId, bool belowTabs, int show, int dx, int dy);

 protected:
  CWnd* m_parentWnd = nullptr;
  std::string m_moduleName;   // the module the page's template comes from
};

class Acd_YotoSel_Dlg_Parts : public Acd_Dlg_Parts {
 public:
  Acd_YotoSel_Dlg_Parts();
  void SetItems(const std::vector<tagACD_YotoSelItem>& items);
  void GetItems(std::vector<tagACD_YotoSelItem>* items) const;
  int SetAll(int flag);
  bool IsNoneChecked() const;
  int32_t m_bAll = 0;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  BBATRIF_CAttrCheckListBox m_list;
};
