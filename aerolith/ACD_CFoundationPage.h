// The foundation page "基礎・防振架台" and the steel page "鋼材" of the drawing-settings sheet:
// for equipment foundations, anti-vibration frames and maintenance spaces (and for steel
// members) the line colour, the line width, the paint and the layer their figures are drawn
// with. A row of lists per kind of figure; a layer the drawing does not define is not stored.
// The colour and width lists end with the by-layer entry "随層", the row's layer their reference:
// the width list draws its samples in the chosen colour, the layer's colour for a by-layer
// choice, or the user's pen colour for " 設定色".
#pragma once
#include <cstdint>

#include "ACD_CDrawPropertyPage.h"
#include "zgb_steel.h"

constexpr int ACD_FOUNDATIONPAGE_TEMPLATE = 4663;
constexpr int ACD_STEELPAGE_TEMPLATE = 4662;
// The lists of row k: colour 1020 + k, width 1048 + k, paint 3907 + k, layer 3729 + k.
constexpr int IDC_FIGSTYLE_COLOR = 1020, IDC_FIGSTYLE_WIDTH = 1048, IDC_FIGSTYLE_PAINT = 3907,
              IDC_FIGSTYLE_LAYER = 3729, IDC_FIGSTYLE_LAYER_BUTTON = 1286;

// The rows shared by both pages.
class ACD_CFigStylePage : public ACD_CDrawPropertyPage {
 public:
  ACD_CFigStylePage(const ADL_DlgTemplate* tmpl, int rows);
  void SetWorking(ZGB_CShoki* whole) { m_whole = whole; }

  int StoreSettings() override;
  void LoadSettings(ZGB_CShoki* record) override;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  // The style record of row k of the working record, and of another record.
  virtual ZGB_CFigStyle* styleOf(ZGB_CShoki* record, int k) const = 0;
  // The layer is checked first (the steel page), or after each row's colour and width.
  virtual bool layerFirst() const = 0;
  ZGB_CShoki* m_whole = nullptr;

 private:
  void showRow(int k, const ZGB_CFigStyle& s);
  // Gives row k's colour and width lists their sample colours for the colour and layer chosen.
  void showSamples(int k, int32_t storedLayer);
  // Row k's layer in the working record.
  int32_t rowLayer(int k) const;
  int m_rows;
};

class ACD_CFoundationPage : public ACD_CFigStylePage {
 public:
  ACD_CFoundationPage();

 protected:
  ZGB_CFigStyle* styleOf(ZGB_CShoki* record, int k) const override;
  bool layerFirst() const override { return false; }
};
