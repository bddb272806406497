// The pages of the component layer sheet: "設定レイヤ" (template 4593) with the colour and line
// width of the twelve equipment layers of the chosen components, merged (a layer whose components
// differ opens blank), and "その他のﾚｲﾔ" (template 4594) with twelve further layers each. A page
// writes its choices into the sheet's result record when it is left.
#pragma once
#include <cstdint>
#include <string>

#include "adl_page.h"
#include "bliCAEAR.h"
#include "zco_complayer.h"

struct B_FigNode;

constexpr int ACD_COM7_TEMPLATE = 4593;
constexpr int ACD_COM7B_TEMPLATE = 4594;
enum : int {
  IDC_COM7_COLOR0 = 3363,      // colour of row n: 3363 + n
  IDC_COM7_WIDTH0 = 3375,      // width of row n: 3375 + n
  IDC_COM7_COLOR_PH0 = 1017,   // disabled colour placeholder of row n: 1017 + n
  IDC_COM7_WIDTH_PH0 = 3411,   // disabled width placeholder of row n: 3411 + n
  IDC_COM7B_LABEL0 = 3465,     // label of further-layer row n: 3465 + n
  IDC_COM7_SAME_COLOR = 1949,
  IDC_COM7_SAME_WIDTH = 3496,
};

// The equipment layers.
class ACD_Com7 : public ADL_CPropertyPage {
 public:
  ACD_Com7();

  B_CAEAR<int32_t> indices{10, 10};               // components (in *nodes) that have an equipment layer
  B_CAEAR<B_FigNode*>* nodes = nullptr;           // the sheet's components
  ACD_CCompLayerAttr* result = nullptr;           // the sheet's result
  B_FigNode** source = nullptr;                   // the sheet's single source component, or null
  uint8_t present[ZCO_LAYER_ROWS] = {};           // a listed component has the layer

  BOOL OnKillActive() override;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;

 private:
  void ShowSame(bool colour);
};

// Twelve further layers: page k shows the result's further layers 12k to 12k + 11.
class ACD_Com7B : public ADL_CPropertyPage {
 public:
  ACD_Com7B();

  ACD_CCompLayerAttr* result = nullptr;
  int32_t pageIndex = -1;
  std::string title;   // the tab's text; empty: the template's caption

  std::string PageCaption() const override;
  BOOL OnKillActive() override;

 protected:
  BOOL OnInitDialog() override;
};
