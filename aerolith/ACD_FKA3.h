// The dialog "流量付加": the added flow at up to four ports of a pipe part, on the base of the
// added air volume dialog (ACD_FKA2.h); the total always has to add up.
#pragma once
#include "ACD_FKA2.h"

class ACD_CBFukaRyuryo : public ACD_CBFukaDlg {
 public:
  ACD_CBFukaRyuryo(HWND parent, tagACD_FukaValues* values, int units);
};
