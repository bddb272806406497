// The dialog in which the route point step asks how the insulation thickness of the members is
// taken into account: from the usage settings, as a fixed thickness, or not at all.
#pragma once
#include <cstdint>

#include "adl_dialog.h"

enum : int {
  IDC_HOON_USAGE = 3845,   // method 0: the usage settings' thickness
  IDC_HOON_FIXED = 3846,   // method 1: the fixed thickness of 3848
  IDC_HOON_NONE = 3847,    // method 2: no insulation
  IDC_HOON_THICKNESS = 3848,
};
constexpr int ACD_HOON_TEMPLATE = 4665;

class ACD_KadaiRoute_GetHoon : public ADL_CDialog {
 public:
  explicit ACD_KadaiRoute_GetHoon(HWND parent = nullptr);
  ~ACD_KadaiRoute_GetHoon() override;
  void DoDataExchange(ADL_CDataExchange* dx) override;

  int32_t thickness = -1;   // millimetres
  int32_t method = -1;      // 0 usage settings, 1 fixed thickness, 2 ignore insulation

 protected:
  bool OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
};
