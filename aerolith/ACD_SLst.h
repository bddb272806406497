// The step dialogs of the outlet table of "ctable": the room name ("部屋名称"), the confirmation of
// the collected outlets ("確認") and the table form ("表形式選択"); and the collector that turns
// the picked outlets into rows of the table.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Acl_List.h"
#include "adl_dialog.h"
#include "agb_list.h"
#include "mfc/afxcmn.h"

struct B_FigNode;

constexpr int ACD_SEILIST_HEYA_TEMPLATE = 4596;
constexpr int ACD_SEILIST_TEMPLATE = 4598;
constexpr int ACD_SEILIST_SHU_TEMPLATE = 4599;
constexpr int ACD_SEILIST_SETTEI_TEMPLATE = 4600;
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

// The rows of an outlet in a room: a part carrying the outlet record (named by its outlet kind;
// one with a box counted through its box, and a row of the box itself) or a part of an outlet
// part code (named by its group and code); false, and no rows, for any other figure.
// In the individual form (`individual`) an outlet with a box is one row carrying the box's size.
bool acdSeikikoRowsOf(B_FigNode* figure, const std::string& room, std::vector<tagACD_SeikikoList>* rows,
                      bool individual = false);
// Whether a box part is the box of one of the outlets (one carrying the outlet record with a box
// at the box's place): that outlet's rows count it already.
bool acdSeikikoIsOwnBox(B_FigNode* box, const std::vector<B_FigNode*>& outlets);

// The room page: mode 0 modal (the room name typed or taken), mode 1 the panel shown while the
// outlets are picked (the name read-only; its buttons end the picking through the host: "次へ >"
// with a pending selection as Enter does, otherwise, like "< 戻る" and "ｷｬﾝｾﾙ", with its mark set).
class ACD_SeiListHeyaDlg : public ADL_CDialog {
 public:
  explicit ACD_SeiListHeyaDlg(CWnd* parent = nullptr, int mode = 0);
  std::string m_room;
  int m_backAllowed = 0;
  int m_collected = 0;   // outlets collected before this picking (mode 1)
  int m_pickValid = 0;   // an outlet was taken in this picking (mode 1)
  // "次へ >" enabled while an outlet is taken or outlets were collected before (mode 1).
  void UpdateNextButton();
  // the marks of mode 1
  int m_backRequested = 0, m_cancelled = 0, m_endedWithoutPick = 0;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  // Ends the picking through the host's main window (13 as Enter, 8 with a mark set).
  void EndPick(int code);
  int m_mode;
};

class ACD_SeiListDlg : public ADL_CDialog {
 public:
  // The table whose rows are shown and the collected outlets (both the command's).
  ACD_SeiListDlg(ACL_CSeikikoListCellArr* table, std::vector<B_FigNode*>* collected, const std::string& room);
  int m_showMode = 0;   // 0 the current room only, 1 all rooms

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void FillGrid();
  void OnDeleteOutlet();
  ACL_CSeikikoListCellArr* m_table;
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

// The table sizes of the outlet table ("表サイズ設定"): the widths in full-width characters of the
// columns of each form (横, 縦, 個別表示 on its tabs), 1 to 99, stored on OK.
class ACD_SeikikoListSetteiDlg : public ADL_CDialog {
 public:
  explicit ACD_SeikikoListSetteiDlg(int tab = 0);
  tagAGB_List m_list;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnOK() override;

 private:
  void ShowTab();
  // The seven edits into the current tab's positions; false (nothing stored) for a value out
  // of range.
  bool SaveTab();
  CTabCtrl m_tab;
  int m_current;
};
