// The height-base combo of the size panels ("ＦＬ："): how a rectangular member keeps its level
// while its height changes, by the combo's codes 0 centre, 1 top, 2 bottom. In duct mode the combo
// offers the three bases; out of it (round members, pipes) it offers none and stays disabled.
#pragma once
#include <cstdint>

#include "adl_dialog.h"

class AIF_CHBaseComboBox : public ADL_CComboBox {
 public:
  // Duct mode 1: the three bases, enabled; 0: disabled (the base shown stays as set).
  void SetDdct(int duct);
  int GetDdct() const { return m_duct; }
  // Selects a base by its code (a code outside 0..2 selects the bottom); 1 when the combo exists.
  int SetHBase(int code);
  // The selected base's code, or the last one set when nothing is selected.
  uint8_t GetHBase() const;

 private:
  int m_duct = 0;
  uint8_t m_code = 2;
};
