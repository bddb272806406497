// The size bar of a component being edited or registered (template 4192): its length, width,
// height and floor level as whole numbers, applied to the component as magnifications of its
// extent and as its level. A value left as shown is applied with the exact value read, so
// showing a size never rounds it. A component without a floor level (FL mode 2) shows no FL.
#pragma once
#include <cstdint>

#include "ACD_SBDR.h"

constexpr int ACD_COMPDRAW_TEMPLATE = 4192;

class ACD_CCompDraw : public ACD_CSubsetSizePanel {
 public:
  ACD_CCompDraw();

  // The exact values and the whole numbers shown for them; 1.
  int SetValues(double l, double w, double h, double fl);
  // Each value exact while its shown number still is the exact one rounded, else the number
  // shown; FL is left alone in FL mode 2. 1.
  int GetValues(double* l, double* w, double* h, double* fl) const;
  // The component's sizes applied, its FL unless FL mode 2; 1.
  int ApplyToComponent(B_FigNode* comp, ZCO_CCompDisp* display);

  int32_t m_flMode = 0;   // 2: the component has no floor level

 protected:
  BOOL OnInitDialog() override;
};
