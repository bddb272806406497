// The step dialogs of the outlet table of "ctable": the room name ("部屋名称"), the confirmation of
// the collected outlets ("確認") and the table form ("表形式選択"); and the collector that turns
// the picked outlets into rows of the table.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Acl_List.h"
#include "adl_dialog.h"

struct B_FigNode;

constexpr int ACD_SEILIST_HEYA_TEMPLATE = 4596;
constexpr int ACD_SEILIST_TEMPLATE = 4598;
constexpr int ACD_SEILIST_SHU_TEMPLATE = 4599;
enum : int {
  IDC_SLS_GUIDE = 1042,
  IDC_SLS_ROOM = 3477,
  IDC_SLS_TAKE = 1009,
  IDC_SLS_BACK = 1002,
  IDC_SLS_LIST = 1030,
  IDC_SLS_CURRENT_ROOM = 3486,
  IDC_SLS_ALL_ROOMS = 3487,
  IDC_SLS_ADD = 1032,
  IDC_SLS_DELETE = 1007,
  IDC_SLS_OTHER_ROOM = 1008,
  IDC_SLS_HORIZONTAL = 1033,
  IDC_SLS_VERTICAL = 1034,
  IDC_SLS_INDIVIDUAL = 1035,
  IDC_SLS_SETTINGS = 1006,
};
// End codes of the step dialogs besides IDOK and IDCANCEL.
enum : int { ACD_SLS_TAKE = 16, ACD_SLS_ADD = 17, ACD_SLS_BACK = 18, ACD_SLS_OTHER_ROOM = 19, ACD_SLS_EMPTIED = 20 };

// The row of an outlet (a part carrying the outlet record or an outlet part code, or an outlet
// member) in a room; false for any other figure.
bool acdSeikikoRowOf(B_FigNode* figure, const std::string& room, tagACD_SeikikoList* row);

class ACD_SeiListHeyaDlg : public ADL_CDialog {
 public:
  explicit ACD_SeiListHeyaDlg(CWnd* parent = nullptr);
  std::string m_room;
  int m_backAllowed = 0;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  void OnOK() override;
};

class ACD_SeiListDlg : public ADL_CDialog {
 public:
  // The table whose rows are shown and the collected outlets (both the command's).
  ACD_SeiListDlg(ACL_CSeikikoTable* table, std::vector<B_FigNode*>* collected, const std::string& room);
  int m_showMode = 0;   // 0 the current room only, 1 all rooms

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void FillList();
  void DeleteOutlet();
  ACL_CSeikikoTable* m_table;
  std::vector<B_FigNode*>* m_collected;
  std::string m_room;
  std::vector<int> m_shown;   // list line -> row of the table
};

class ACD_SeiListShuDlg : public ADL_CDialog {
 public:
  ACD_SeiListShuDlg();
  int m_kind = -1;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  void OnOK() override;
};
