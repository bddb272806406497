// The unit library maintenance dialog (`AIF_Unit_Custom`): the host's library customisation
// dialog over the unit folder with the key letter 'M'.
#pragma once
#include "cif_subset.h"

class AIF_Unit_Custom : public CIF_Subset_Custom {
 public:
  // The parent window and the two help contexts (already converted by the caller).
  AIF_Unit_Custom(HWND parent, int help1, int help2);
};
