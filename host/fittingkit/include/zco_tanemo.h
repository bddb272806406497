// The air-outlet record of a component placed as an air outlet (ceiling diffuser, line diffuser,
// grille ...): 48 bytes kept on the component as alternate attribute 0x503, and the message that
// reads it back.
//
// 0xC0054E62 to a figure, data ZCO_TanemoQuery: the outlet record and the box bottom height (the
// level of an outlet with a box, 0 without one);
// 0 when the figure is a live component that carries the record, else FIG_MSG_REFUSED.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr uint32_t ZCO_ALT_TANEMO = 0x503u;
constexpr uint32_t ZCO_MSG_TANEMO_GET = 0xC0054E62u;

struct tagZ_FigAttrComp_Tanemo {
  uint8_t box;            // 0: 0 without box, 1 with box (255 in a change: left as it is)
  uint8_t kind;           // 1: outlet kind 0 to 20
  uint8_t mirrored;       // 2: 1 when mirrored about its axis
  uint8_t lineBL;         // 3: 1 for the line diffuser BL (kind 4)
  uint8_t kataban;        // 4: model number
  uint8_t reserved5[7];
  uint32_t boxL;          // 12: box length, width and height (mm)
  uint32_t boxW;          // 16
  uint32_t boxH;          // 20
  uint32_t sizeL;         // 24: outlet size L and W (mm)
  uint32_t sizeW;         // 28
  uint8_t soundLined;     // 32: 1 sound-lined box
  uint8_t reserved33[15];

  uint8_t GetKataban() const { return kataban; }
  // The model number byte read as the record stores it, and as a record of the first layout
  // stores it (the same byte 4: this host writes the one layout, so the three readings agree;
  // the developer's tree shows all three).
  uint8_t _GetKataban_Direct() const { return kataban; }
  uint8_t _GetKataban_v1_Direct() const { return reinterpret_cast<const uint8_t*>(this)[4]; }
  void SetKataban(uint8_t v) { kataban = v; }
  uint32_t GetSizeL() const { return sizeL; }
  uint32_t GetSizeW() const { return sizeW; }
  void SetSizeL(uint32_t v) { sizeL = v; }
  void SetSizeW(uint32_t v) { sizeW = v; }
};
static_assert(sizeof(tagZ_FigAttrComp_Tanemo) == 48);
static_assert(offsetof(tagZ_FigAttrComp_Tanemo, boxL) == 12 && offsetof(tagZ_FigAttrComp_Tanemo, boxH) == 20);
static_assert(offsetof(tagZ_FigAttrComp_Tanemo, soundLined) == 32);

// 0xC0054E6F to a figure, data ZCO_TanemoHeightRec (cleared by the caller): the heights an outlet
// stands at, read from where it and the outlet in its box stand. Word 0 is 1 for an outlet; word
// 1 is 1 when its box stands at a bottom of its own (the outlet inside hangs lower or higher);
// the double at byte 64 is nonzero when the outlet hangs under a ceiling, the one at byte 88 is
// that ceiling: the outlet's level less its own height (the dimension table's). Heights are in
// the units of the outlet's sheet. 0, or FIG_MSG_REFUSED for a figure that is no outlet.
constexpr uint32_t ZCO_MSG_TANEMO_HEIGHT = 0xC0054E6Fu;
#pragma pack(push, 4)
struct ZCO_TanemoHeightRec {
  int32_t hasHeight = 0;        // 0
  int32_t bottomGiven = 0;      // 4
  uint8_t reserved8[56] = {};
  double ceilingMark = 0;       // 64
  uint8_t reserved72[16] = {};
  double ceiling = 0;           // 88
  uint8_t reserved96[60] = {};
};
#pragma pack(pop)
static_assert(sizeof(ZCO_TanemoHeightRec) == 156);
static_assert(offsetof(ZCO_TanemoHeightRec, ceilingMark) == 64 && offsetof(ZCO_TanemoHeightRec, ceiling) == 88);

struct ZCO_TanemoQuery {
  tagZ_FigAttrComp_Tanemo rec{};
  double boxBottom = 0;   // box bottom height above floor level (mm); 0 when not given
};
