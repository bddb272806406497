// The steel page "鋼材" of the drawing-settings sheet: the line colour, width, paint and layer of
// steel members (see ACD_CFoundationPage.h for the rows).
#pragma once
#include "ACD_CFoundationPage.h"

class ACD_CSteelPage : public ACD_CFigStylePage {
 public:
  ACD_CSteelPage();

 protected:
  ZGB_CFigStyle* styleOf(ZGB_CShoki* record, int k) const override;
  bool layerFirst() const override { return true; }
};
