// The equipment-number settings of a drawing's initial settings (ZGB_CKiban): the frame around
// the number (circle, ellipse or hexagon and its sizes), its colour and line width (each or the
// user's own current one), the layer the number goes to and the text style.
//
// The block lies inside the initial settings (ZGB_CShoki), in the reserved block behind the
// refrigerant settings, just before the steel block.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "zgb_steel.h"

struct ZGB_CShoki;

enum : int { ZGB_KIBAN_CIRCLE = 0, ZGB_KIBAN_ELLIPSE = 1, ZGB_KIBAN_HEXAGON = 2 };

class ZGB_CKiban {
 public:
  uint8_t GetFigure() const { return figure; }
  void SetFigure(uint8_t v) { figure = v; }
  double GetCir_r_OfDbl() const { return cirR; }
  void SetCir_r_OfDbl(double v) { cirR = v; }
  double GetEll_lr_OfDbl() const { return ellLr; }
  void SetEll_lr_OfDbl(double v) { ellLr = v; }
  double GetEll_sr_OfDbl() const { return ellSr; }
  void SetEll_sr_OfDbl(double v) { ellSr = v; }
  double GetHex_ld_OfDbl() const { return hexLd; }
  void SetHex_ld_OfDbl(double v) { hexLd = v; }
  double GetHex_sd_OfDbl() const { return hexSd; }
  void SetHex_sd_OfDbl(double v) { hexSd = v; }
  double GetHex_side_OfDbl() const { return hexSide; }
  void SetHex_side_OfDbl(double v) { hexSide = v; }
  uint32_t GetColor(int = 0) const { return color; }
  void SetColor(uint32_t v) { color = v; }
  uint8_t GetColorFlag() const { return colorFlag; }
  void SetColorFlag(uint8_t v) { colorFlag = v; }
  int32_t GetLineWidth(int = 0) const { return lineWidth; }
  void SetLineWidth(int32_t v) { lineWidth = v; }
  uint8_t GetLineWidthFlag() const { return widthFlag; }
  void SetLineWidthFlag(uint8_t v) { widthFlag = v; }
  int8_t GetSzType() const { return szType; }
  void SetSzType(int8_t v) { szType = v; }
  std::string GetFont() const;
  void SetFont(const char* name);
  double GetHeight() const { return height; }
  void SetHeight(double v) { height = v; }
  double GetWidth() const { return width; }
  void SetWidth(double v) { width = v; }
  double GetColuSpc() const { return coluSpc; }
  void SetColuSpc(double v) { coluSpc = v; }
  int8_t GetItalics() const { return italics; }
  void SetItalics(int8_t v) { italics = v; }
  uint8_t GetLayerFlag() const { return layerFlag; }
  void SetLayerFlag(uint8_t v) { layerFlag = v; }
  int32_t GetKibanLayer() const { return layer; }
  void SetKibanLayer(int32_t v) { layer = v; }
  void SetDefaults();

  uint8_t figure;        // 0: frame kind (ZGB_KIBAN_...)
  uint8_t colorFlag;     // 1: 1 the user's current pen colour (" 設定色")
  uint8_t widthFlag;     // 2: 1 the setting's own width (" 設定線幅")
  int8_t szType;         // 3: text pattern: 0 free ("任意"), 1 to 8 an annotation word pattern
  int8_t italics;        // 4: slant (degrees)
  uint8_t layerFlag;     // 5: 1 the drawing layer, 0 the equipment-number layer below
  uint8_t reserved6[2];
  uint32_t color;        // 8
  int32_t lineWidth;     // 12
  int32_t layer;         // 16: the equipment-number layer (a layer number of the drawing)
  uint8_t reserved20[4];
  double cirR;           // 24: circle radius (size Ａ)
  double ellLr, ellSr;   // 32: ellipse long and short radius (Ａ, Ｂ)
  double hexLd, hexSd, hexSide;   // 48: hexagon sizes Ａ, Ｂ, Ｃ
  double height, width, coluSpc;  // 72: character height, width and spacing
  char font[32];         // 96: font name, a leading "@" for vertical writing
};
static_assert(offsetof(ZGB_CKiban, color) == 8 && offsetof(ZGB_CKiban, cirR) == 24 &&
              offsetof(ZGB_CKiban, height) == 72 && offsetof(ZGB_CKiban, font) == 96);
static_assert(sizeof(ZGB_CKiban) == 128);

constexpr size_t ZGB_OFS_KIBAN = ZGB_OFS_STEEL - sizeof(ZGB_CKiban);

ZGB_CKiban* zgbKiban(ZGB_CShoki* shoki);
const ZGB_CKiban* zgbKiban(const ZGB_CShoki* shoki);
