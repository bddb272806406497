#include "AIF_Subset_Custom.h"
#include "AIF_SubSym.h"

BOOL AIF_Subset_Custom::OnInitDialog() {
  // Its own data: nothing beyond the product letter and library text set by the caller; the
  // user libraries are converted to the current symbols first, then the host's dialog
  // initialises its controls.
  aifConvertOldSymbols();
  CIF_Subset_Custom::OnInitDialog();
  return TRUE;
}
