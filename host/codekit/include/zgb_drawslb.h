// The sleeve drawing settings of a drawing's initial settings: for each of eight kinds of
// sleeves and boxes, the clearance around the member (in millimetres, or for the real pipe
// sleeves as a number of size steps), whether a sleeve of the kind moves with its route, its
// colour, and per display-scale band its outline and hatch line widths and its hatch width.
//
// The block lies inside the initial settings (ZGB_CShoki) at ZGB_OFS_DRAW_SLB, in the reserved
// block behind the refrigerant settings, just before the insert block; its layout is fixed by
// byte offsets, checked below. The switch that moves sleeves with a route move is one byte of
// the general settings block (zgb_general.h).
#pragma once
#include <cstddef>
#include <cstdint>

#include "zgb_general.h"

struct BGB_CZum;
struct ZGB_CShoki;

// The kinds of sleeves and boxes, in the order of the settings page's tree.
enum ZGB_SlebKind : int {
  ZGB_SLEB_BOX = 0,             // "角" / "箱"
  ZGB_SLEB_RECT_INNER = 1,      // "角" / "実管スリーブ(内フランジ)"
  ZGB_SLEB_ROUND = 2,           // "丸" / "スリーブ" (paper and steel)
  ZGB_SLEB_REAL_DUCT = 3,       // "丸" / "実管スリーブ" / "ダクト用"
  ZGB_SLEB_REAL_PIPE = 4,       // "丸" / "実管スリーブ" / "配管用" / "ツバなし"
  ZGB_SLEB_REAL_PIPE_COLLAR = 5,// "丸" / "実管スリーブ" / "配管用" / "ツバあり"
  ZGB_SLEB_BEAM = 6,            // "丸" / "梁貫通スリーブ"
  ZGB_SLEB_OTHER = 7,           // "その他" / "その他"
};
constexpr int ZGB_SLEB_KIND_COUNT = 8;
// The name of the drawing layer that sleeves and boxes are drawn on.
inline constexpr const char* ZGB_SLEB_LAYER_NAME = "スリーブ";
constexpr int ZGB_SLEB_BAND_COUNT = 7;   // the display-scale bands of the settings
// The bounds the settings take.
constexpr int ZGB_SLEB_HUKASHI_MAX = 400;
constexpr int ZGB_SLEB_SIZEUP_MAX = 100;
constexpr double ZGB_SLEB_HATCH_MIN = 0.1;
constexpr double ZGB_SLEB_HATCH_MAX = 99.9;

// The settings of one kind.
struct ZGB_CDrawSlbEntry {
  uint8_t hukasiMode;                     // 0: the clearance in millimetres; else in size steps
  uint8_t rendouKbn;                      // 1: a sleeve of the kind is linked to its route
  uint16_t hukashi;                       // 2: clearance on each side (mm)
  uint16_t sizeUp;                        // 4: size-up steps
  uint8_t reserved6[2];
  uint32_t color;                         // 8: colour (standard colour number)
  uint8_t reserved12[4];
  int32_t lineW[ZGB_SLEB_BAND_COUNT];     // 16: outline line width per band
  int32_t lineM[ZGB_SLEB_BAND_COUNT];     // 44: hatch line width per band
  uint8_t reserved72[8];
  double hatchWid[ZGB_SLEB_BAND_COUNT];   // 80: hatch width per band (mm)
  uint8_t reserved136[8];
};
static_assert(offsetof(ZGB_CDrawSlbEntry, hukashi) == 2);
static_assert(offsetof(ZGB_CDrawSlbEntry, sizeUp) == 4);
static_assert(offsetof(ZGB_CDrawSlbEntry, color) == 8);
static_assert(offsetof(ZGB_CDrawSlbEntry, lineW) == 16);
static_assert(offsetof(ZGB_CDrawSlbEntry, lineM) == 44);
static_assert(offsetof(ZGB_CDrawSlbEntry, hatchWid) == 80);
static_assert(sizeof(ZGB_CDrawSlbEntry) == 144);

class ZGB_CDrawSlb {
 public:
  // The kind of a sleeve part's sleeve type (its category byte: 1 box, 2 real sleeve with an
  // inner flange, 3 paper and 4 steel sleeve, 5 and 6 real pipe sleeves without and with a
  // collar, 7 beam-through sleeve, 8 real sleeve for ducts); any other type is "その他".
  static int GetIndex(int sleeveType);
  // The layer the sleeves of a kind (0..7) are drawn on in the drawing: the settings give a kind
  // no layer of its own, so every kind lies on the drawing's layer named ZGB_SLEB_LAYER_NAME
  // when the drawing has one, else on the layer given. The layer given for a null drawing or a
  // kind out of range.
  static int32_t GetSlebLayer(BGB_CZum* zum, int32_t layer, int kind);

  // Out-of-range kinds and bands read as 0 and are not written.
  int GetHukasiMode(int kind) const;
  unsigned GetHukashi(int kind) const;
  void SetHukashi(int kind, unsigned value);
  unsigned GetSizeUp(int kind) const;
  void SetSizeUp(int kind, unsigned value);
  int GetRendouKbn(int kind) const;
  void SetRendouKbn(int kind, int value);
  uint32_t GetColor(int kind) const;
  void SetColor(int kind, uint32_t color);
  int32_t GetLineW(int kind, int band) const;
  void SetLineW(int kind, int band, int32_t width);
  int32_t GetLineM(int kind, int band) const;
  void SetLineM(int kind, int band, int32_t width);
  double GetHatchWid(int kind, int band) const;
  void SetHatchWid(int kind, int band, double width);

  // The defaults of a new drawing.
  void SetDefaults();

  ZGB_CDrawSlbEntry entries[ZGB_SLEB_KIND_COUNT];

 private:
  const ZGB_CDrawSlbEntry* entry(int kind) const;
  ZGB_CDrawSlbEntry* entry(int kind);
};
static_assert(sizeof(ZGB_CDrawSlb) == 1152);

// Byte offset of the sleeve block in ZGB_CShoki (it ends where the insert block starts).
constexpr size_t ZGB_OFS_DRAW_SLB = 30896 - sizeof(ZGB_CDrawSlb);

// The sleeve block of a drawing's initial settings; null for null settings.
ZGB_CDrawSlb* zgbDrawSlb(ZGB_CShoki* shoki);
const ZGB_CDrawSlb* zgbDrawSlb(const ZGB_CShoki* shoki);
// The sleeve block of a drawing's initial settings (a new drawing's defaults when it has none
// yet); null for a null drawing.
ZGB_CDrawSlb* zgbDrawSlbOf(BGB_CZum* zum);
