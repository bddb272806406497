// The display settings of the library browsers (see cif_subset_selset.h).
#include "cif_subset_selset.h"

void CIF_Subset_Sel_Set::ShowValue(HWND dialog, int first, int value) {
  if (!dialog || value < 0 || value > 2) return;
  ::CheckRadioButton(dialog, first, first + 2, first + value);
}

int CIF_Subset_Sel_Set::ChosenValue(HWND dialog, int first, int keep) {
  for (int i = 0; dialog && i < 3; ++i)
    if (::IsDlgButtonChecked(dialog, first + i) == BST_CHECKED) return i;
  return keep;
}
