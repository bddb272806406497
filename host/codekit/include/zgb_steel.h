// The drawing settings of equipment foundations, anti-vibration frames, maintenance spaces
// (ZGB_CFoundation) and steel members (ZGB_CSteel) in a drawing's initial settings: per kind of
// figure its line colour and width (each or the user's own current one), its layer and its paint.
//
// Both blocks lie inside the initial settings (ZGB_CShoki), in the reserved block behind the
// refrigerant settings, just before the hidden-line block.
#pragma once
#include <cstddef>
#include <cstdint>

#include "zgb_hideset.h"

struct ZGB_CShoki;

// The settings of one kind of figure.
struct ZGB_CFigStyle {
  uint32_t color;       // 0: line colour (B_CIfColor)
  uint8_t colorFlag;    // 4: 1 the user's current pen colour (" 設定色"), 0 the colour
  uint8_t widthFlag;    // 5: 1 the setting's own width (" 設定線幅"), 0 the width
  uint8_t paintFlg;     // 6: 1 painted
  uint8_t reserved7;
  int32_t lineWidth;    // 8: line width (B_CIfLineWidth)
  int32_t layer;        // 12: layer number in the drawing (B_CIfLayer)
  uint32_t paintRGB;    // 16: paint colour, 0xRRGGBB
  uint32_t effect;      // 20: paint effect
  uint8_t reserved24[8];
};
static_assert(sizeof(ZGB_CFigStyle) == 32);

// The accessors of one stem: GetXxxColor / SetXxxColor and the rest, on a kind's style.
#define ZGB_FIG_STYLE_ACCESSORS(Stem, Paint, style)                                    \
  uint32_t Get##Stem##Color(int = 0) const { return style.color; }                       \
  void Set##Stem##Color(uint32_t v) { style.color = v; }                                 \
  uint8_t Get##Stem##ColorFlag() const { return style.colorFlag; }                       \
  void Set##Stem##ColorFlag(uint8_t v) { style.colorFlag = v; }                          \
  int32_t Get##Stem##LineWidth(int = 0) const { return style.lineWidth; }                \
  void Set##Stem##LineWidth(int32_t v) { style.lineWidth = v; }                          \
  uint8_t Get##Stem##LineWidthFlag() const { return style.widthFlag; }                   \
  void Set##Stem##LineWidthFlag(uint8_t v) { style.widthFlag = v; }                      \
  int32_t Get##Stem##Layer() const { return style.layer; }                               \
  void Set##Stem##Layer(int32_t v) { style.layer = v; }                                  \
  uint8_t Get##Paint##PaintFlg() const { return style.paintFlg; }                        \
  void Set##Paint##PaintFlg(uint8_t v) { style.paintFlg = v; }                           \
  uint32_t Get##Paint##PaintRGB() const { return style.paintRGB; }                       \
  void Set##Paint##PaintRGB(uint32_t v) { style.paintRGB = v; }                          \
  uint32_t Get##Paint##Effect() const { return style.effect; }                           \
  void Set##Paint##Effect(uint32_t v) { style.effect = v; }

enum : int { ZGB_FOUNDATION = 0, ZGB_BOUSIN_KADAI = 1, ZGB_MAINTE_SPC = 2 };

class ZGB_CFoundation {
 public:
  ZGB_FIG_STYLE_ACCESSORS(Foundation, Foundation, kinds[ZGB_FOUNDATION])
  ZGB_FIG_STYLE_ACCESSORS(BousinKadai, BousinKadai, kinds[ZGB_BOUSIN_KADAI])
  ZGB_FIG_STYLE_ACCESSORS(MainteSpc, MainteSpc, kinds[ZGB_MAINTE_SPC])
  ZGB_CFigStyle kinds[3];
  uint8_t reserved96[32];
};
static_assert(sizeof(ZGB_CFoundation) == 128);

class ZGB_CSteel {
 public:
  ZGB_FIG_STYLE_ACCESSORS(, Steel, style)
  ZGB_CFigStyle style;
  uint8_t reserved32[32];
};
static_assert(sizeof(ZGB_CSteel) == 64);
#undef ZGB_FIG_STYLE_ACCESSORS

constexpr size_t ZGB_OFS_FOUNDATION = ZGB_OFS_HIDE_SET - sizeof(ZGB_CFoundation);
constexpr size_t ZGB_OFS_STEEL = ZGB_OFS_FOUNDATION - sizeof(ZGB_CSteel);

ZGB_CFoundation* zgbFoundation(ZGB_CShoki* shoki);
ZGB_CSteel* zgbSteel(ZGB_CShoki* shoki);
const ZGB_CFoundation* zgbFoundation(const ZGB_CShoki* shoki);
const ZGB_CSteel* zgbSteel(const ZGB_CShoki* shoki);
// A new drawing's values: the user's pen colour and the own width, unpainted, the paint colours
// of the settings pages (foundations 0xB54A4A, frames 0xAAAAAA, maintenance spaces 0x6895C1,
// steel 0xB54A4A), no layer yet.
void zgbSteelSetDefaults(ZGB_CShoki* shoki);
