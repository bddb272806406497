// The command-bar panel of "slchang" step 502: how the new level of the selected members is
// given (floor level, move amount or reference point), the value, the base, the rise/drop
// fitting and whether annotations are shown. Its buttons record an action and signal the host;
// the step reads the panel at its next phase.
#pragma once
#include <cstdint>

#include "adl_dialog.h"

struct B_FigNode;

constexpr int ACD_SLCHG2_TEMPLATE = 4616;

enum : int {
  IDC_SLCH2_VALUE = 3622,
  IDC_SLCH2_SPIN = 3623,
  IDC_SLCH2_FITTING = 3624,
  IDC_SLCH2_BOKI = 3625,
  IDC_SLCH2_BASE = 3626,
  IDC_SLCH2_LEVEL_GET = 3627,
  IDC_SLCH2_FL = 3628,
  IDC_SLCH2_MOVE = 3629,
  IDC_SLCH2_REF = 3630,
  IDC_SLCH2_LABEL = 3631,
  IDC_SLCH2_MOVE_GET = 3736,
  IDC_SLCH2_UP = 2045,
  IDC_SLCH2_DOWN = 2046,
  IDC_SLCH2_OK = 902,
  IDC_SLCH2_CANCEL = 903,
  IDC_SLCH2_BS = 4,
};

// Modes, actions and fittings of the panel.
enum : int32_t { ACD_SLCH2_MODE_FL = 0, ACD_SLCH2_MODE_MOVE = 1, ACD_SLCH2_MODE_REF = 2 };
enum : int32_t {
  ACD_SLCH2_OK = 0, ACD_SLCH2_CANCEL = 1, ACD_SLCH2_BACK = 2, ACD_SLCH2_LEVEL_GET = 3, ACD_SLCH2_REF_POINT = 4,
  ACD_SLCH2_MOVE_GET = 5,
};

// The state of the panel as the step keeps it between runs of the command.
struct tagACD_Slch2PanelData {
  int32_t mode = ACD_SLCH2_MODE_MOVE;
  int32_t action = ACD_SLCH2_OK;
  int32_t fitting = 0;          // 0 "９０返し", 1 "４５返し", 2 "Ｓカーブ"
  int32_t base = 1;             // 0 top, 1 centre, 2 bottom
  int32_t showBoki = 0;
  int32_t upDown = 0;           // 0 "UP", 1 "DOWN"
  double value = 0;
  B_FigNode* member = nullptr;
  int32_t baseEnabled = 1;
  double floorLevel = 0;
  double moveAmount = 0;
};

class ACD_SLCHG2 : public ADL_CDialog {
 public:
  ACD_SLCHG2();
  // Opens the panel from the state (nothing without a member); `initialise` sets the mode, the
  // base and the floor level from the member.
  bool Open(int templateId, HWND parent, const tagACD_Slch2PanelData* data, int initialise);
  // The panel's values into the state (the member and the base-enabled field stay).
  void GetData(tagACD_Slch2PanelData* out);
  void DeleteMark() ;
  void SetMark(intptr_t handle);

  tagACD_Slch2PanelData d;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void NotifyStep();
  bool Exchange();             // edit into the fields; false for a value out of range
  void ShowMode();
  void OnFlMode();     // "ＦＬ指定"
  void OnMoveMode();   // "移動量指定"
  void OnRefPoint();   // "基準点指定": asks the step for the reference point
  void OnBaseChange();
  intptr_t m_mark = 0;
  double m_typed = 0;
};
