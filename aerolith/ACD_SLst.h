// The step dialogs of the outlet table of "ctable": the room name ("部屋名称"), the confirmation of
// the collected outlets ("確認") and the table form ("表形式選択"); and the collector that turns
// the picked outlets into rows of the table.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ACD_ClSt.h"
#include "ACD_Tane.h"
#include "Acl_List.h"
#include "adl_dialog.h"
#include "cspreadsheet.h"
#include "agb_list.h"
#include "mfc/afxcmn.h"

struct B_FigNode;
struct BGB_CZum;
struct ZGB_CShoki;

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

// The slot letter of a line outlet of a width: "S", "D", "T" by (width + 10) / 40 = 1, 2, 3, else
// "K"; and the slot count of a CL outlet's model number, its place in the 13 counts 1 to 20.
const char* acdBLSlotLetter(int width);
std::string acdCLSlotCount(int kataban);
// Whether a picked figure is an outlet the table lists: a component carrying the outlet record,
// or one of an outlet part code.
bool acdSeikikoIsOutlet(B_FigNode* figure);
// The part kinds of the outlet parts the table names (anemostats 1400 to 1403, line outlets, grilles,
// boxes and chambers, the diffuser, the louvre, the nozzle and the punkah louvre); and of those the
// boxes (1406, 1438, 1439).
bool acdSeikikoIsOutletPartKind(int kind);
bool acdSeikikoIsBoxPartKind(int kind);
// The model of a diffuser from its model key and face sizes a and b (outline data g5, g4, g3).
const char* acdDiffuserModel(int key, int a, int b);

// Turns picked outlets into rows of the outlet table: each outlet named (name, type, size), its
// usage and air volume found, and filed under the room name into the output list, where rows of
// one key count their figures together. Mode 0 files the grouped rows (an outlet with a box is
// counted through its box, and the box has a row of its own); mode 2 files one row per outlet
// with its box on it. The figure list and the output list belong to the caller.
class ACD_CSeikikoListCollector {
 public:
  ACD_CSeikikoListCollector();
  // Files every figure of the figure list, then empties it; 0.
  int Collect();
  // Rebuilds the output list, room by room, in the individual form from its grouped rows; 0.
  int Regroup();
  // Files one made row with the figure in its outlet list (or its box list for 1); 0.
  int Insert(tagACD_SeikikoList& row, B_FigNode* figure, int boxList);

  std::vector<B_FigNode*> m_spareBoxes;              // box parts waiting for their outlet
  std::vector<B_FigNode*>* m_figures = nullptr;      // the figures to file
  std::vector<tagACD_SeikikoList>* m_out = nullptr;  // the rows filed into
  std::string m_room;
  BGB_CZum* m_zum = nullptr;                         // the drawing (null: each figure's own)
  int m_mode = 0;                                    // 0 grouped, 2 individual
  int m_boxRows = 0;                                 // rows made with a box text
  ACD_CBoxSizeMaster m_master;

 private:
  // An outlet carrying the outlet record (named by its outlet kind).
  void AddTanemoOutlet(B_FigNode* figure, const tagZ_FigAttrComp_Tanemo& rec);
  // A component without it (named by its part code's group and kind, its name and its extent).
  void AddCodedOutlet(B_FigNode* figure);
  // An outlet part of the part tables (named by its part kind and its outline data); a kind the
  // naming table does not hold makes no row.
  void AddPartOutlet(B_FigNode* figure);
  void GetUsageAndAir(B_FigNode* figure, tagACD_SeikikoList* row);
  // The usage and air volume of the first duct joined at a port; 1 when one gave them.
  int GetDuctUsageAndAir(B_FigNode* outlet, tagACD_SeikikoList* row);
  // The first duct usage in use whose code is the code's low byte; nothing when none is.
  void UsageFromCode(B_FigNode* figure, int code, tagACD_SeikikoList* row) const;
  // The air volume the figure keeps itself ("0.0" when none).
  static void GetOwnAirVolume(B_FigNode* figure, tagACD_SeikikoList* row);
  // Whether a box part stands at the place of an outlet placed with a box.
  static bool OwnsBox(B_FigNode* outlet, B_FigNode* box);
  // The outlet's own box taken off the spare boxes.
  void TakeOwnBox(B_FigNode* outlet);
  const ZGB_CShoki* Shoki(B_FigNode* figure) const;
};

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
  ACD_CColorStatic m_guide;   // the guidance line, in red
};

class ACD_SeiListDlg : public ADL_CDialog {
 public:
  // The table whose rows are shown and the collected outlets (both the command's).
  ACD_SeiListDlg(ACL_CSeikikoListCellArr* table, std::vector<B_FigNode*>* collected, const std::string& room);
  int m_showMode = 0;   // 0 the current room only, 1 all rooms
  // Files the command's picked outlets into the table's grouped rows as the page opens.
  ACD_CSeikikoListCollector m_collector;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void FillGrid();
  void OnDeleteOutlet();
  ACL_CSeikikoListCellArr* m_table;
  std::vector<B_FigNode*>* m_collected;
  std::string m_room;
  C_CSpreadSheet m_grid;   // the list: a row per shown table row, its index as item data
  ACD_CColorStatic m_guide;
};

class ACD_SeiListShuDlg : public ADL_CDialog {
 public:
  ACD_SeiListShuDlg();
  int m_kind = -1;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  void OnOK() override;

 private:
  ACD_CColorStatic m_guide;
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
