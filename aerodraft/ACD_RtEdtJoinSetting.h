// The reconnection settings panel of the route reconnection (template 4406): one check box, whether
// open ends may be reconnected. The choice is kept for the library's life.
#pragma once
#include "adl_dialog.h"

constexpr int ACD_RTEDT_SETTING_TEMPLATE = 4406;
enum : int { IDC_RTEDT_GROUP = 1147, IDC_RTEDT_OPEN_END = 1148 };

// The open-end option: 0 at load, set by every click on the box.
extern int acmdRtEdtOpenEnd;

class ACD_RtEdtJoinSetting : public ADL_CDialog {
 public:
  ACD_RtEdtJoinSetting();
  // The box's check state now.
  int Checked() const;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
};
