// The member-group combo of the riser panel: the host's usage groups in the host's numbering, 0
// rectangular duct, 1 round duct, 2 and 3 the two pipe groups, 4 refrigerant pipe, one item
// each carrying its group number; a group is chosen and read back by its number.
#pragma once

#include "adl_dialog.h"

class AIF_CYotoGrpComboBox : public ADL_CComboBox {
 public:
  // Lists the five groups ("角ダクト" ... "冷媒配管") when the combo holds none; the number of
  // items.
  int Fill();
  // Chooses group `group`; 1 when it is listed, else 0 and nothing chosen.
  int SetYotoGrp(int group);
  // The chosen group, -1 when none is chosen.
  int GetYotoGrp() const;
};
