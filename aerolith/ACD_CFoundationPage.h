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
#include "aif_paintcombo.h"
#include "zgb_steel.h"

constexpr int ACD_FOUNDATIONPAGE_TEMPLATE = 4663;
constexpr int ACD_STEELPAGE_TEMPLATE = 4662;
// The lists of row k: colour 1020 + k, width 1048 + k, paint 3907 + k, layer 3729 + k.
constexpr int IDC_FIGSTYLE_COLOR = 1020, IDC_FIGSTYLE_WIDTH = 1048, IDC_FIGSTYLE_PAINT = 3907,
              IDC_FIGSTYLE_LAYER = 3729, IDC_FIGSTYLE_LAYER_BUTTON = 1286;

// The settings of one kind of figure as a page shows and stores them; the page's blocks are read
// and written through their accessors.
struct ACD_FigStyle {
  uint32_t color = 0;
  uint8_t colorFlag = 1;   // 1 the custom entry " 設定色"
  int32_t lineWidth = 0;
  uint8_t widthFlag = 1;   // 1 the custom entry " 設定線幅"
  int32_t layer = 0;
  uint8_t paintFlg = 0;
  uint32_t paintRGB = 0;
  uint32_t effect = 0;
};

// The rows shared by both pages.
class ACD_CFigStylePage : public ACD_CDrawPropertyPage {
 public:
  ACD_CFigStylePage(const ADL_DlgTemplate* tmpl, int rows);

  int StoreSettings() override;
  void LoadSettings(ZGB_CShoki* record) override;

 protected:
  BOOL OnInitDialog() override;
  bool OnCtlNotify(int id, int code, intptr_t arg) override;
  // Row k's settings in the page's block, and stored into it.
  virtual ACD_FigStyle KindValues(int k) const = 0;
  virtual void StoreKind(int k, const ACD_FigStyle& values) = 0;
  // The page's block := the block of `record` (skipped when it is the same one); false without a
  // block.
  virtual bool TakeBlock(ZGB_CShoki* record) = 0;
  // The layer is checked first (the steel page), or after each row's colour and width.
  virtual bool layerFirst() const = 0;
  // The initial colour of row k's paint list.
  virtual uint32_t initialPaint(int k) const = 0;

 private:
  void showRow(int k, const ACD_FigStyle& s);
  // Gives row k's colour and width lists their sample colours for the colour and layer chosen.
  void showSamples(int k);
  int m_rows;
  // The page's layer of each row (kept in step with the layer list).
  int32_t m_layer[3] = {};
  // The paint lists of the rows (each keeps the colour and effect of the paint it shows).
  AIF_CPaintColorComboBox m_paint[3];
};

class ACD_CFoundationPage : public ACD_CFigStylePage {
 public:
  ACD_CFoundationPage();
  // The sheet hands the page the foundation block of its working record.
  void SetWorking(ZGB_CFoundation* block) { m_block = block; }

 protected:
  ACD_FigStyle KindValues(int k) const override;
  void StoreKind(int k, const ACD_FigStyle& values) override;
  bool TakeBlock(ZGB_CShoki* record) override;
  bool layerFirst() const override { return false; }
  uint32_t initialPaint(int k) const override;

 private:
  ZGB_CFoundation* m_block = nullptr;
};
