// The library customisation dialog of the air-conditioning product: the host's customisation
// dialog of the parts library (cellkit), told its product letter and library text by the caller
// before it is shown.
#pragma once
#include "cif_subset.h"

class AIF_Subset_Custom : public CIF_Subset_Custom {
 public:
  // The parent window and the two ids of the dialog (already converted by the caller).
  AIF_Subset_Custom(HWND parent, int helpId, int helpId2)
      : CIF_Subset_Custom(parent, UINT(helpId), UINT(helpId2)) {}

 protected:
  BOOL OnInitDialog() override;
};
