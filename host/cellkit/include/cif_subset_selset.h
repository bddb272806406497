// cellkit: the display settings of the library browsers ("表示の設定"): where the names are
// shown, the display order and the size of the buttons, each one of three radio buttons. The
// browser hands its three values in (-1 none) and takes them back after OK.
#pragma once

#include "win32/win32.h"

class CIF_Subset_Sel_Set {
 public:
  virtual ~CIF_Subset_Sel_Set() = default;
  int m_nNamePlace = -1, m_nOrder = -1, m_nSize = -1;

 protected:
  // Checks the radio button of `value` (0 to 2) in the group of three from `first`; a value
  // outside leaves the group as it is.
  static void ShowValue(HWND dialog, int first, int value);
  // The value of the checked radio button of the group of three from `first`; `keep` when none is.
  static int ChosenValue(HWND dialog, int first, int keep);
};
