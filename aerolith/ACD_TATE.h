// The riser panel of "bztate" (captionless, in the command bar): member group, usage, sizes and
// the floor-level range of the risers the command places.
#pragma once
#include <cstdint>

#include "adl_dialog.h"
#include "aif_forward.h"
#include "aif_yotogrp.h"

// The riser command's parameter record, shared with the panel (which reads and writes it).
struct tagACD_TateParm {
  int32_t kind = 0;            // 0 rectangular duct, 1 spiral duct, 2 and 3 pipe groups, 4 refrigerant
  int32_t usage[5] = {};       // usage row per kind
  int32_t width = 0, height = 0;   // rectangular duct W, H (mm)
  int32_t diameter = 0;        // spiral duct D (mm)
  int32_t pipe2 = 0, pipe3 = 0;    // pipe nominal size A of kinds 2 and 3
  int32_t gasIndex = -1, liquidIndex = -1;   // list indices (-1 typed in, -2 after a list error)
  double gas = 0, liquid = 0;  // a gas-and-liquid pair
  double gasOnly = 0, liquidOnly = 0;
  double level[5][2] = {};     // per kind: lower and upper level (mm above floor level)
};
typedef tagACD_TateParm ACD_TateParm;

// Refrigerant types of the panel.
constexpr uint8_t ACD_TATE_GAS_LIQUID = 18, ACD_TATE_GAS_ONLY = 16, ACD_TATE_LIQUID_ONLY = 17;

constexpr int ACD_TATE_TEMPLATE = 4188;
enum : int {
  IDC_TATE_GROUP = 1094,
  IDC_TATE_USAGE = 1700,
  IDC_TATE_XLABEL = 1815,
  IDC_TATE_X = 1537,
  IDC_TATE_X_SPIN = 1819,
  IDC_TATE_PIPE = 1817,
  IDC_TATE_YLABEL = 1816,
  IDC_TATE_Y = 1539,
  IDC_TATE_Y_SPIN = 1820,
  IDC_TATE_FROM = 1098,
  IDC_TATE_FROM_SPIN = 1813,
  IDC_TATE_TO = 1097,
  IDC_TATE_TO_SPIN = 1814,
  IDC_TATE_REFR_KIND = 3487,
  IDC_TATE_GAS = 1823,
  IDC_TATE_LIQUID = 1826,
};

class ACD_TATE : public AIF_CForWardDialog {
 public:
  ACD_TATE();
  ~ACD_TATE() override;
  // A size handed over by the host (the sizing calculator's hand-over): a rectangular one gives
  // W and H, a round one D, a pipe size the size of both pipe groups; the panel then shows them.
  void ForWardSize(tagAIF_ForWardParm* parm) override;
  // Copies the record into the panel and creates its window under the host's main frame.
  bool CreatePanel(const ACD_TateParm& parm);
  // The shown values into the record (the other kinds' usages stay as they were).
  void GetParm(ACD_TateParm* parm);
  // Show sizes the step corrected, each taken from the record: W and H of the rectangular duct,
  // D of the spiral duct, the size of pipe group 2 or 3, and the refrigerant sizes (gas and
  // liquid, gas only or liquid only, with their list indices).
  void SetRectSizes(const ACD_TateParm& parm);
  void SetRoundSize(const ACD_TateParm& parm);
  void SetPipeSize2(const ACD_TateParm& parm);
  void SetPipeSize3(const ACD_TateParm& parm);
  void SetRefrigSizes(const ACD_TateParm& parm);
  // Shown again after the step was away: the usages and sizes of the drawing now current read
  // afresh, the panel shown without taking the focus.
  void ShowAgain();
  uint8_t refrType = ACD_TATE_GAS_LIQUID;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void Refresh();
  void SaveShown();
  // The size lists: the nominal sizes of the pipe group's usage, the refrigerant sizes.
  void FillPipeSizes(int usage);
  void FillRefrigSizes();
  void ShowInList(int id, const std::string& text);
  ACD_TateParm m_parm;
  AIF_CYotoGrpComboBox m_group;   // the member group
};
