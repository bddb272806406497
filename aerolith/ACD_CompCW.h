// The component layer sheet "機器・器具-色・線幅変更": the colour and line width per layer of the
// chosen components. It reads each component's layer attributes, shows the page of the equipment
// layers when any component has one and a page for each twelve further layers, and gives back one
// record of the choices, which the caller sends to every component. "属性取得" closes it asking
// for one component whose layer values the sheet shows when it opens again.
#pragma once
#include <cstdint>

#include "ACD_Com7.h"
#include "bdl_sheet.h"
#include "bliCAEAR.h"
#include "zco_complayer.h"

struct B_FigNode;

class ACD_CCompAttrCW : public BDL_CPropertySheet {
 public:
  ACD_CCompAttrCW(const char* caption, CWnd* parent, UINT selectPage);
  ~ACD_CCompAttrCW() override;
  ACD_CCompAttrCW(const ACD_CCompAttrCW&) = delete;
  ACD_CCompAttrCW& operator=(const ACD_CCompAttrCW&) = delete;

  // The result record is filled from the components, the pages are made, the sheet is shown:
  // IDOK with the choices in `result`, IDCANCEL; -1 when there is no page to show.
  INT_PTR DoModal() override;
  // The Apply button reads "属性取得"; pressed, the sheet closes as by OK with takeAttributes 1.
  BOOL OnInitDialog() override;
  BOOL OnSheetCommand(int id) override;

  ACD_Com7* standard;                         // the equipment layers' page
  B_CAEAR<ACD_Com7B*> further{8, 8};          // a page per twelve further layers
  B_CAEAR<B_FigNode*> components{10, 10};     // in: the chosen components
  ACD_CCompLayerAttr result;                  // out: the choices
  B_FigNode* source = nullptr;                // in: one component shown instead of the merge
  int32_t takeAttributes = 0;                 // out: a component was asked to be picked
};
