// The reconnection target panel of the group move and turn (template 4429): which kinds of
// routes cut at the block's boundary are joined again after it moved. In the air-conditioning and
// the sanitary application the panel shows two boxes, "配管" (pipes) and "ダクト" (ducts).
#pragma once
#include "ACD_HGroup.h"
#include "adl_dialog.h"

constexpr int ACD_HGROUP_TARGET_TEMPLATE = 4429;
enum : int {
  IDC_HGROUP_TARGET_GROUP = 1121,
  IDC_HGROUP_TARGET_PIPE = 1122,
  IDC_HGROUP_TARGET_DUCT = 1123,
  IDC_HGROUP_TARGET_1124 = 1124,
  IDC_HGROUP_TARGET_1125 = 1125,
};

// The remembered check states: box 1122 and box 1123 per application (5 and 6), 1124, 1125.
struct tagACD_HGroupTargetStates {
  int pipe[2] = {1, 1};
  int duct[2] = {0, 0};
  int box1124 = 1;
  int box1125 = 1;
};
extern tagACD_HGroupTargetStates acmdHGroupTargetStates;

class ACD_HGroupSelBuzai : public ADL_CDialog {
 public:
  ACD_HGroupSelBuzai();

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
};

// Creates (with `create`), refreshes and shows the panel for the current selection: shown when
// the selection holds a member or component, its boxes enabled for the kinds of route the
// selection would cut. The panel (the one given, a new one, or none).
ACD_HGroupSelBuzai* acmdHGroupShowTargets(ACD_HGroupSelBuzai* panel, bool create);
// The target flags read from the panel (pipes, ducts); both 1 without a panel.
void acmdHGroupReadTargets(ACD_HGroupSelBuzai* panel, int flags[2]);
