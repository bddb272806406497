// Two dialogs of the developer tools and the circle and arc count file: "コマンド選択" chooses
// between the two member list outputs; "部品イメージ配置" sets up the placement of part images
// (which views, in a frame or at real size, a registration-date range) and the file that counts
// the circles and arcs in each part.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "adl_dialog.h"

struct B_FigNode;

constexpr int ACD_CHOICE_CMD_TEMPLATE = 4659;
constexpr int ACD_CMP_DEBUG_TEMPLATE = 4641;
enum : int {
  IDC_CHOICE_CHECK_LIST = 3776,   // "部材正誤一覧表"
  IDC_CHOICE_HAVE_LIST = 3777,    // "部材有無一覧表"
  IDC_CMPDBG_PLAN = 3677,
  IDC_CMPDBG_FRONT = 3678,
  IDC_CMPDBG_BACK = 3679,
  IDC_CMPDBG_RIGHT = 3680,
  IDC_CMPDBG_LEFT = 3681,
  IDC_CMPDBG_IN_FRAME = 1093,
  IDC_CMPDBG_REAL_SIZE = 1094,
  IDC_CMPDBG_COUNT_FILE = 1095,
  IDC_CMPDBG_DATE_RANGE = 1096,
  IDC_CMPDBG_DATE_FROM = 3897,
  IDC_CMPDBG_DATE_TILDE = 3900,
  IDC_CMPDBG_DATE_TO = 3899,
  IDC_CMPDBG_THREE_SIZE = 3898,
};

class ACD_ChoiceCmd : public ADL_CDialog {
 public:
  explicit ACD_ChoiceCmd(HWND parent);
  // After OK: 0 "部材正誤一覧表", 1 "部材有無一覧表", -1 when no radio is checked.
  int GetChoice() const { return m_choice; }

 protected:
  void OnOK() override;

 private:
  int m_choice = -1;
};

class Acd_CmpDebug : public ADL_CDialog {
 public:
  explicit Acd_CmpDebug(HWND parent);
  // The dates without their slashes.
  std::string GetDateFrom() const;
  std::string GetDateTo() const;
  bool IsDateRange() const { return m_dateRange != 0; }
  bool IsThreeSize() const { return m_threeSize != 0; }
  // The circle and arc count file was asked for ("円・円弧データ出力").
  bool IsCountFile() const { return m_countFile != 0; }
  // The views to place ('0' plan ... '4' left side; all five with the count file asked for) and
  // whether the images go into a frame.
  void GetViewList(std::vector<char>* views, int* inFrame) const;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  int m_views[5] = {0, 0, 0, 0, 0};
  int m_placement = 0;   // 0 in a frame, 1 real size
  int m_countFile = 0;
  std::string m_from, m_to;
  uint8_t m_dateRange = 0, m_threeSize = 0;
};

// The circle and arc count rows: "%s,%d,%d" of a part code and its counts.
void acdAddCircleArcRow(std::vector<std::string>* rows, const char* code, int circles, int arcs);
// Counts the circles (kind 64) and arcs (kind 72) below a part figure, figures without data
// left out; a row is added when either count is not 0.
void acdCountCirclesArcs(std::vector<std::string>* rows, const char* code, B_FigNode* part);
// Writes the rows under the header "部品コード,円の個数,円弧の個数", each ended by "\n". No rows:
// nothing is written. False when writing fails; a file that cannot be opened writes nothing.
bool acdWriteCircleArcCsv(const std::vector<std::string>& rows, const char* path);
// The circle and arc counts of every part picture of a library: for each part record of the
// database and each view digit given, the component whose name has that digit as its second
// character is loaded from the component file and counted; the rows go to the component file's
// path less its extension followed by "円_円弧データ.csv" (no file when no picture holds one). The
// walk runs under the wait cursor and stops at the user's cancel ("処理を中断します"). 1 when the
// file was written or there was nothing to write, 0 on a failure (after its message).
int acmdDebugCountCircleArc(const char* compFile, const char* dbPath, const std::vector<char>& views);
