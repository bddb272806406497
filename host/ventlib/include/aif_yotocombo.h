// The usage combo of the size bars: the usages of one group of the drawing's initial settings
// (group 11 the duct usages, group 12 the pipe usages), those in use, in row order, each item
// carrying its row number; a usage is chosen and read back by its row number.
#pragma once
#include <cstdint>

#include "adl_dialog.h"

class ZGB_CShoki;

class AIF_CYotoNameComboBox : public ADL_CComboBox {
 public:
  // The initial settings the usages are read from.
  void SetShoki(const ZGB_CShoki* shoki) { m_shoki = shoki; }
  // Fills the combo with the usages of a group (11 ducts, 12 pipes; any other group leaves it
  // empty); the number of items.
  int SetBziGrp(int group);
  int GetBziGrp() const { return m_group; }
  // Chooses the usage of row `yoto`; a row not listed chooses nothing. `flag` is kept for the
  // callers (255 the bars' value). 1 when it was chosen.
  int SetSelYoto(int16_t yoto, int flag);
  // The row of the chosen usage, -1 when none is chosen.
  int16_t GetSelYoto() const;

 private:
  const ZGB_CShoki* m_shoki = nullptr;
  int m_group = 0;
};
