#include "AIF_Subset_Custom.h"

BOOL AIF_Subset_Custom::OnInitDialog() {
  // Its own data: nothing beyond the product letter and library text set by the caller; the
  // host's dialog then initialises its controls.
  CIF_Subset_Custom::OnInitDialog();
  return TRUE;
}
