// The drawing settings of equipment foundations, anti-vibration frames, maintenance spaces
// (ZGB_CFoundation) and steel members (ZGB_CSteel) in a drawing's initial settings: per kind of
// figure its line colour and width (each or the user's own current one), its layer and its paint.
// Each setting is a member named by its stem, read and written through Get/Set and the stem (the
// colour and width getters take 0, as the callers pass it).
//
// Both blocks lie inside the initial settings (ZGB_CShoki), in the reserved block behind the
// refrigerant settings, just before the hidden-line block. Every kind takes 32 bytes in the same
// order, so drawings and drawing-rule files written before keep their values.
#pragma once
#include <cstddef>
#include <cstdint>

struct BGB_CZum;

#include "zgb_hideset.h"

struct ZGB_CShoki;  // The kinds of figure of the foundation block, in the order of their settings.
enum class ZGB_FoundationKind : int { Foundation = 0, BousinKadai = 1, MainteSpc = 2 };

class ZGB_CFoundation {
 public:
  // The equipment foundation.
  uint32_t GetFoundationColor(int = 0) const { return FoundationColor; }
  void SetFoundationColor(uint32_t v) { FoundationColor = v; }
  uint8_t GetFoundationColorFlag() const { return FoundationColorFlag; }
  void SetFoundationColorFlag(uint8_t v) { FoundationColorFlag = v; }
  int32_t GetFoundationLineWidth(int = 0) const { return FoundationLineWidth; }
  void SetFoundationLineWidth(int32_t v) { FoundationLineWidth = v; }
  uint8_t GetFoundationLineWidthFlag() const { return FoundationLineWidthFlag; }
  void SetFoundationLineWidthFlag(uint8_t v) { FoundationLineWidthFlag = v; }
  int32_t GetFoundationLayer() const { return FoundationLayer; }
  void SetFoundationLayer(int32_t v) { FoundationLayer = v; }
  uint8_t GetFoundationPaintFlg() const { return FoundationPaintFlg; }
  void SetFoundationPaintFlg(uint8_t v) { FoundationPaintFlg = v; }
  uint32_t GetFoundationPaintRGB() const { return FoundationPaintRGB; }
  void SetFoundationPaintRGB(uint32_t v) { FoundationPaintRGB = v; }
  uint32_t GetFoundationEffect() const { return FoundationEffect; }
  void SetFoundationEffect(uint32_t v) { FoundationEffect = v; }
  // The anti-vibration frame.
  uint32_t GetBousinKadaiColor(int = 0) const { return BousinKadaiColor; }
  void SetBousinKadaiColor(uint32_t v) { BousinKadaiColor = v; }
  uint8_t GetBousinKadaiColorFlag() const { return BousinKadaiColorFlag; }
  void SetBousinKadaiColorFlag(uint8_t v) { BousinKadaiColorFlag = v; }
  int32_t GetBousinKadaiLineWidth(int = 0) const { return BousinKadaiLineWidth; }
  void SetBousinKadaiLineWidth(int32_t v) { BousinKadaiLineWidth = v; }
  uint8_t GetBousinKadaiLineWidthFlag() const { return BousinKadaiLineWidthFlag; }
  void SetBousinKadaiLineWidthFlag(uint8_t v) { BousinKadaiLineWidthFlag = v; }
  int32_t GetBousinKadaiLayer() const { return BousinKadaiLayer; }
  void SetBousinKadaiLayer(int32_t v) { BousinKadaiLayer = v; }
  uint8_t GetBousinKadaiPaintFlg() const { return BousinKadaiPaintFlg; }
  void SetBousinKadaiPaintFlg(uint8_t v) { BousinKadaiPaintFlg = v; }
  uint32_t GetBousinKadaiPaintRGB() const { return BousinKadaiPaintRGB; }
  void SetBousinKadaiPaintRGB(uint32_t v) { BousinKadaiPaintRGB = v; }
  uint32_t GetBousinKadaiEffect() const { return BousinKadaiEffect; }
  void SetBousinKadaiEffect(uint32_t v) { BousinKadaiEffect = v; }
  // The maintenance space.
  uint32_t GetMainteSpcColor(int = 0) const { return MainteSpcColor; }
  void SetMainteSpcColor(uint32_t v) { MainteSpcColor = v; }
  uint8_t GetMainteSpcColorFlag() const { return MainteSpcColorFlag; }
  void SetMainteSpcColorFlag(uint8_t v) { MainteSpcColorFlag = v; }
  int32_t GetMainteSpcLineWidth(int = 0) const { return MainteSpcLineWidth; }
  void SetMainteSpcLineWidth(int32_t v) { MainteSpcLineWidth = v; }
  uint8_t GetMainteSpcLineWidthFlag() const { return MainteSpcLineWidthFlag; }
  void SetMainteSpcLineWidthFlag(uint8_t v) { MainteSpcLineWidthFlag = v; }
  int32_t GetMainteSpcLayer() const { return MainteSpcLayer; }
  void SetMainteSpcLayer(int32_t v) { MainteSpcLayer = v; }
  uint8_t GetMainteSpcPaintFlg() const { return MainteSpcPaintFlg; }
  void SetMainteSpcPaintFlg(uint8_t v) { MainteSpcPaintFlg = v; }
  uint32_t GetMainteSpcPaintRGB() const { return MainteSpcPaintRGB; }
  void SetMainteSpcPaintRGB(uint32_t v) { MainteSpcPaintRGB = v; }
  uint32_t GetMainteSpcEffect() const { return MainteSpcEffect; }
  void SetMainteSpcEffect(uint32_t v) { MainteSpcEffect = v; }

  uint32_t FoundationColor;  // 0: line colour (B_CIfColor)
  uint8_t FoundationColorFlag;  // 4: 1 the user's current pen colour (" 設定色"), 0 the colour
  uint8_t FoundationLineWidthFlag;  // 5: 1 the setting's own width (" 設定線幅"), 0 the width
  uint8_t FoundationPaintFlg;  // 6: 1 painted
  uint8_t reserved7;
  int32_t FoundationLineWidth;  // 8: line width (B_CIfLineWidth)
  int32_t FoundationLayer;  // 12: layer number in the drawing (B_CIfLayer)
  uint32_t FoundationPaintRGB;  // 16: paint colour, 0xRRGGBB
  uint32_t FoundationEffect;  // 20: paint effect
  uint8_t reserved24[8];
  uint32_t BousinKadaiColor;  // 32: line colour (B_CIfColor)
  uint8_t BousinKadaiColorFlag;  // 36: 1 the user's current pen colour (" 設定色"), 0 the colour
  uint8_t BousinKadaiLineWidthFlag;  // 37: 1 the setting's own width (" 設定線幅"), 0 the width
  uint8_t BousinKadaiPaintFlg;  // 38: 1 painted
  uint8_t reserved39;
  int32_t BousinKadaiLineWidth;  // 40: line width (B_CIfLineWidth)
  int32_t BousinKadaiLayer;  // 44: layer number in the drawing (B_CIfLayer)
  uint32_t BousinKadaiPaintRGB;  // 48: paint colour, 0xRRGGBB
  uint32_t BousinKadaiEffect;  // 52: paint effect
  uint8_t reserved56[8];
  uint32_t MainteSpcColor;  // 64: line colour (B_CIfColor)
  uint8_t MainteSpcColorFlag;  // 68: 1 the user's current pen colour (" 設定色"), 0 the colour
  uint8_t MainteSpcLineWidthFlag;  // 69: 1 the setting's own width (" 設定線幅"), 0 the width
  uint8_t MainteSpcPaintFlg;  // 70: 1 painted
  uint8_t reserved71;
  int32_t MainteSpcLineWidth;  // 72: line width (B_CIfLineWidth)
  int32_t MainteSpcLayer;  // 76: layer number in the drawing (B_CIfLayer)
  uint32_t MainteSpcPaintRGB;  // 80: paint colour, 0xRRGGBB
  uint32_t MainteSpcEffect;  // 84: paint effect
  uint8_t reserved88[8];
  uint8_t reserved96[32];
};
static_assert(sizeof(ZGB_CFoundation) == 128);

class ZGB_CSteel {
 public:
  uint32_t GetColor(int = 0) const { return Color; }
  void SetColor(uint32_t v) { Color = v; }
  uint8_t GetColorFlag() const { return ColorFlag; }
  void SetColorFlag(uint8_t v) { ColorFlag = v; }
  int32_t GetLineWidth(int = 0) const { return LineWidth; }
  void SetLineWidth(int32_t v) { LineWidth = v; }
  uint8_t GetLineWidthFlag() const { return LineWidthFlag; }
  void SetLineWidthFlag(uint8_t v) { LineWidthFlag = v; }
  int32_t GetLayer() const { return Layer; }
  void SetLayer(int32_t v) { Layer = v; }
  // The layer steel members are drawn on in the drawing: the steel layer of its initial settings
  // when that names a layer the drawing has, else the layer given (also for a null drawing).
  static int32_t GetLayer(BGB_CZum* zum, int32_t layer);
  uint8_t GetSteelPaintFlg() const { return SteelPaintFlg; }
  void SetSteelPaintFlg(uint8_t v) { SteelPaintFlg = v; }
  uint32_t GetSteelPaintRGB() const { return SteelPaintRGB; }
  void SetSteelPaintRGB(uint32_t v) { SteelPaintRGB = v; }
  uint32_t GetSteelEffect() const { return SteelEffect; }
  void SetSteelEffect(uint32_t v) { SteelEffect = v; }

  uint32_t Color;  // 0: line colour (B_CIfColor)
  uint8_t ColorFlag;  // 4: 1 the user's current pen colour (" 設定色"), 0 the colour
  uint8_t LineWidthFlag;  // 5: 1 the setting's own width (" 設定線幅"), 0 the width
  uint8_t SteelPaintFlg;  // 6: 1 painted
  uint8_t reserved7;
  int32_t LineWidth;  // 8: line width (B_CIfLineWidth)
  int32_t Layer;  // 12: layer number in the drawing (B_CIfLayer)
  uint32_t SteelPaintRGB;  // 16: paint colour, 0xRRGGBB
  uint32_t SteelEffect;  // 20: paint effect
  uint8_t reserved24[8];
  uint8_t reserved32[32];
};
static_assert(sizeof(ZGB_CSteel) == 64);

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
