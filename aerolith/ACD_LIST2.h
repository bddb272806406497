// The fixture table's panel of "ctable 502" (captionless, in the command bar): the widths of the
// four columns in full-width characters (分類, 名称, 個数, 備考), checked before they are used.
#pragma once
#include <cstdint>

#include "ACD_LstUpDn.h"
#include "Acl_List.h"
#include "adl_dialog.h"
#include "agb_list.h"

constexpr int ACD_LIST2_TEMPLATE = 4595;
enum : int {
  IDC_LIST2_NAME = 3477,
  IDC_LIST2_COUNT = 3478,
  IDC_LIST2_REMARKS = 3479,
  IDC_LIST2_CLASS = 3480,
  IDC_LIST2_UP = 1253,
  IDC_LIST2_DOWN = 1254,
  IDC_LIST2_BAR_PLACE = 3903,   // the label whose place the toolbar takes
};

class ACD_LIST2 : public ADL_CDialog {
 public:
  ACD_LIST2();
  // The counts shown: -1 when one is out of its range (分類 and 名称 4 to 99, 個数 and 備考 2 to
  // 99; the message names the range, the value goes back and the field takes the focus), else 1
  // when any changed since the last call and 0 when none did.
  int Validate();
  // Whether the four counts shown are within their ranges (nothing shown, nothing changed).
  bool CountsValid() const;
  // The list settings with the panel's four counts put in; false when a count is refused.
  bool GetListData(tagAGB_List* out);
  // The counts in table order: classification, name, count, remarks.
  void Counts(int out[4]) const;

  // The picked block of the shown table (null: none); "入替え" is enabled by its move flags.
  void SetSelection(const tagACL_ListSel* sel);

  int32_t m_name = 16, m_count = 3, m_remarks = 10, m_class = 16;
  ACD_CListUpDnToolbar m_toolbar;
  ACL_CKiguListCellArr* m_table = nullptr;
  tagACL_ListSel m_sel;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void Show();
};

// Redraws the fixture table shown by "ctable 502" (reset 1: after a move or a width change).
int acmdCtableFixtureRedraw(int reset);
