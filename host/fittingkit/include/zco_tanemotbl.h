// The air-outlet tables of the part engine: the dimension table (ZCO_CTanemoSunpo), whose size
// groups give an outlet's height by its kind and size, and the model-number table
// (ZCO_CTanemoKataban), which turns a list kind's size index into the model number the outlet
// record keeps and back.
//
// Outlet kinds: 0 to 5 list kinds (anemostats, pan types and line diffusers: sized by a size
// index), 6 to 9 and 12 to 19 free-size kinds (grilles, smoke vents, slits, punching: sized by
// L and W in millimetres), 10, 11 and 20 list kinds without a box (punkah louvres, nozzles,
// mushrooms).
//
// Figure messages of an outlet component (kind 0x50120):
//   0xC0054E52  its name into a ZCO_OUTLET_NAME_BYTES buffer (NUL-terminated, cut to fit)
//   0x54E53     its name from such a buffer
//   0x54E6D     its line type, colour and width by a ZCO_LineAttrSel record
#pragma once
#include <cstdint>

// One size group of the dimension table: the outlet's height (mm, the first value callers
// read), its neck length and width.
struct tagZCO_TaneSunElem {
  int32_t height = 0;
  int32_t neckL = 0;
  int32_t neckW = 0;
};

class ZCO_CTanemoSunpo {
 public:
  // The size group of a list kind (0 to 5) by its size index; null for another kind or an
  // index beyond the kind's list.
  const tagZCO_TaneSunElem* GetIndexGrp(int kind, int index) const;
  // The size group of a free-size kind by its L and W: the height is 100 up to a face of
  // ZCO_TANE_FACE_LIMIT mm², 150 above it; null for another kind or a zero size.
  const tagZCO_TaneSunElem* GetSizeGrp(int kind, uint32_t sizeL, uint32_t sizeW) const;
  // The dimension entry of one list kind by its size index: the anemostats C2 (kind 0), E2 (1),
  // the pan types PC (2), PE (3) and the line diffusers BL (4) and CL (5), whose index is the
  // host model index. Null beyond the kind's list.
  const tagZCO_TaneSunElem* GetC2(int index) const { return GetIndexGrp(0, index); }
  const tagZCO_TaneSunElem* GetE2(int index) const { return GetIndexGrp(1, index); }
  const tagZCO_TaneSunElem* GetPC(int index) const { return GetIndexGrp(2, index); }
  const tagZCO_TaneSunElem* GetPE(int index) const { return GetIndexGrp(3, index); }
  const tagZCO_TaneSunElem* GetBL(int index) const { return GetIndexGrp(4, index); }
  const tagZCO_TaneSunElem* GetCL(int index) const { return GetIndexGrp(5, index); }

 private:
  mutable tagZCO_TaneSunElem m_free;
};
constexpr uint64_t ZCO_TANE_FACE_LIMIT = 250000;

class ZCO_CTanemoKataban {
 public:
  // The number of sizes of a list kind (0 to 5, 10, 11, 20); 0 for another kind.
  static int SizeCount(int kind);
  // The model number of a list kind's size index, and the size index of a model number; -1
  // for another kind or a value beyond the kind's list.
  int GetAnemoCodeFromIndex(int kind, int index) const;
  int GetAnemoIndexFromCode(int kind, int code) const;
};

enum : uint32_t {
  ZCO_MSG_OUTLET_NAME_GET = 0xC0054E52u,
  ZCO_MSG_OUTLET_NAME_SET = 0x54E53u,
  ZCO_MSG_LINE_ATTR = 0x54E6Du,
};
constexpr int ZCO_OUTLET_NAME_BYTES = 64;

// Line type, colour and width of a figure, each with its selector: 1 the value given, 2 the
// figure follows its layer (the value is not read), anything else leaves it as it is.
struct ZCO_LineAttrSel {
  uint8_t typeSel = 2;
  int16_t lineType = 0;
  uint8_t colorSel = 2;
  uint32_t color = 0;
  uint8_t widthSel = 2;
  int16_t lineWidth = 0;
};
