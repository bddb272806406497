// The row-move panel of the outlet table ("入替え", captionless, in the command bar): its two
// buttons move the picked block of the shown table one place up or down.
#pragma once
#include "Acl_List.h"
#include "adl_dialog.h"

constexpr int ACD_LISTUPDN_TEMPLATE = 4637;
enum : int { IDC_LISTUPDN_UP = 1253, IDC_LISTUPDN_DOWN = 1254 };

class ACD_CListUpDnDlg : public ADL_CDialog {
 public:
  ACD_CListUpDnDlg();
  // The picked block (null: none); the buttons are enabled by its move flags.
  void SetSelection(const tagACL_ListSel* sel);
  ACL_CSeikikoListCellArr* m_table = nullptr;
  tagACL_ListSel m_sel;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
};

// Redraws the outlet table shown by "ctable" after a move (reset 1: the highlight goes and the
// moved block is picked again).
int acmdCtableOutletRedraw(int reset);
