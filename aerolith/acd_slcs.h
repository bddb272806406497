// The level-setting dialog of "slchang" step 501: the new floor level or move amount of the
// picked stretch, the height base, the rise/drop fitting and the options. It ends with a code
// that tells the step what to do next.
#pragma once
#include <cstdint>

#include "adl_dialog.h"
#include "geomtypes.h"

struct B_FigNode;

constexpr int ACD_SLCHG_SET_TEMPLATE = 4184;

enum : int {
  IDC_SLCS_KIND = 1684,
  IDC_SLCS_FL = 3192,       // shown in floor-level entry; switches to the move amount
  IDC_SLCS_MOVE = 3193,     // shown in move entry; switches to the floor level
  IDC_SLCS_VALUE = 1072,
  IDC_SLCS_FITTING = 3190,
  IDC_SLCS_BASE = 1085,
  IDC_SLCS_BOKI = 3191,
  IDC_SLCS_PRIORITY = 1238,
  IDC_SLCS_RISE_POS = 3886,
  IDC_SLCS_BS = 1087,
  IDC_SLCS_LEVEL_GET = 1092,
  IDC_SLCS_REF_POINT = 1093,
  IDC_SLCS_MOVE_GET = 3735,
  IDC_SLCS_STEP_LABEL = 3491,   // "ＦＬ：" of the level-step mode
  IDC_SLCS_UP = 2045,
  IDC_SLCS_DOWN = 2046,
};

// Height base codes of the level change (centre, top, bottom).
enum : int16_t { ACD_SLCS_BASE_CENTRE = 0, ACD_SLCS_BASE_TOP = 1, ACD_SLCS_BASE_BOTTOM = 2 };

class ACD_SLCHG_SET : public ADL_CDialog {
 public:
  explicit ACD_SLCHG_SET(HWND parent);

  // Filled by the step before DoModal and read back after it.
  double value = 0;            // the floor level (display units) or the move amount
  double floorLevel = 0;       // the kept floor level
  double moveAmount = 0;       // the kept move amount
  int16_t baseCode = ACD_SLCS_BASE_CENTRE;
  int16_t kindCode = 0;        // member kind code (0x0000 rectangular duct, 0x1000 round duct, ...)
  int16_t sizeH = 0;           // section height of the member
  int16_t fitting = 0;         // 0 "９０返し", 1 "４５返し", 2 "Ｓカーブ", 3 "梁巻き"
  int16_t mode = 0;            // 0 floor level, 1 move amount
  int32_t pickPriority = 1;    // "指示位置優先"
  int32_t risePosPick = 0;     // "立上り・立下り位置指定"
  int32_t risePosEnabled = 0;
  int32_t showBoki = 0;
  int32_t valueEditable = 1;
  int32_t roundBase = 0;       // a round-duct run offers the base
  uint8_t upDown = 0;          // level-step mode: 0 "UP", 1 "DOWN"
  B_FigNode* member = nullptr;
  // A stretch that is not level: "基準点指定" is offered in floor-level entry and the reference
  // point is marked in the window of the drawing `markZid`.
  int32_t refPointWord = 0;
  tagRPT3 refPoint{0, 0, 0};
  int16_t markZid = 0;
  void DeleteMark();

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

 private:
  bool HasBase() const;
  void ShowEntry();
  bool Exchange();
  void OnBaseChange();
  void OnMoveMode();      // "ＦＬ：" pressed: the move amount is entered
  void OnFlMode();        // "移動量：" pressed: the floor level is entered
  void OnChangeValue();   // the value typed, kept for the entry shown
  void ShowMark();
  double m_typed = 0;
  intptr_t m_mark = 0;
};
