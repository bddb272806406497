// The row-move panel of the outlet table ("入替え", captionless, in the command bar): the two
// buttons of its toolbar move the picked block of the shown table one place up or down. The
// toolbar is the one the fixture table's panel carries too.
#pragma once
#include "Acl_List.h"
#include "adl_dialog.h"
#include "mfc/afxtoolbar.h"

constexpr int ACD_LISTUPDN_TEMPLATE = 4637;
enum : int { IDC_LISTUPDN_UP = 1253, IDC_LISTUPDN_DOWN = 1254 };
// The toolbar's own id and the library's strip of toolbar images (13 images of 16 x 15).
constexpr UINT ACD_LISTUPDN_BAR_ID = 0xE800;
constexpr UINT ACD_LISTUPDN_BITMAP = 501;

// The two-button toolbar of the reorder panels: "１つ上に移動" (1253, image 10) and "１つ下に移動"
// (1254, image 11), each with its tooltip. The buttons' commands reach the dialog that holds it.
class ACD_CListUpDnToolbar : public CToolBarCtrl {
 public:
  ACD_CListUpDnToolbar() = default;
  ~ACD_CListUpDnToolbar() override;
  ACD_CListUpDnToolbar(const ACD_CListUpDnToolbar&) = delete;
  ACD_CListUpDnToolbar& operator=(const ACD_CListUpDnToolbar&) = delete;
  // Creates the toolbar in the dialog at (0, 0), flat when the common-control library is 4.71 or
  // later, with its buttons and tooltips; the dialog then moves it to its place. The result of
  // the toolbar's creation.
  BOOL CreateBar(CWnd* parent);
  int Width() const { return m_cx; }
  int Height() const { return m_cy; }
  CToolTipCtrl* ToolTip() const { return m_tip; }

 private:
  void DropTip();
  CToolTipCtrl* m_tip = nullptr;
  int m_cx = 0;
  int m_cy = 0;
};

class ACD_CListUpDnDlg : public ADL_CDialog {
 public:
  ACD_CListUpDnDlg();
  // The picked block (null: none); the buttons are enabled by its move flags.
  void SetSelection(const tagACL_ListSel* sel);
  ACD_CListUpDnToolbar m_toolbar;
  ACL_CSeikikoListCellArr* m_table = nullptr;
  tagACL_ListSel m_sel;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
};

// Redraws the outlet table shown by "ctable" after a move (reset 1: the highlight goes and the
// moved block is picked again).
int acmdCtableOutletRedraw(int reset);
