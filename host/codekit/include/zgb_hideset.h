// The hidden-line settings of a drawing's initial settings: which hidden-line processing runs in
// real time and which figures are hidden (one set, and with the machine-room option a set for
// each hidden-line mode), the cut widths around single-line and double-line members, the line
// type, colour and width of hidden lines, the rules of design drawings (usage priorities) and
// how a member's connection port that drops away is drawn. The hidden-line mode itself is the
// settings' insenMode (ZGB_CShoki::GetInsenMode).
//
// The block lies inside the initial settings (ZGB_CShoki), in the reserved block behind the
// refrigerant settings, just before the annotation blocks.
#pragma once
#include <cstddef>
#include <cstdint>

#include "zgb_bokiset.h"

struct ZGB_CShoki;

// The three processing switches and the three targets, by index.
enum : int { ZGB_HIDE_REALTIME = 0, ZGB_HIDE_RECOVERY = 1, ZGB_HIDE_LINKED = 2 };
enum : int { ZGB_HIDE_CENTRE_LINES = 0, ZGB_HIDE_EQUIPMENT = 1, ZGB_HIDE_STEEL = 2 };
// Drop representation at connection ports: 0 dotted for 90° drops only, 1 dotted, 2 erased.
enum : int { ZGB_HIDE_DROP_RECT = 0, ZGB_HIDE_DROP_ROUND = 1, ZGB_HIDE_DROP_PIPE = 2 };

struct ZGB_CHideSet {
  uint8_t process[3];          // 0: the single set (without the machine-room option)
  uint8_t processOn[3];        // 3: ON mode
  uint8_t processOff[3];       // 6: OFF mode
  uint8_t target[3];           // 9: the single set
  uint8_t targetOn[3];         // 12
  uint8_t targetOff[3];        // 15
  uint8_t ownWidth;            // 18: hidden lines keep the width of their figure
  uint8_t ownColor;            // 19: hidden lines keep the colour of their figure
  uint8_t lineType;            // 20: 0 dotted, 1 erased
  uint8_t eraseUnderSingle;    // 21: erased where the single-line member lies on top
  uint8_t designByUsage;       // 22: design drawings hide by usage priority
  uint8_t designByRoute;       // 23: design drawings hide by vertical/horizontal route priority
  uint8_t designHorizontal;    // 24: the preferred route: 0 vertical, 1 horizontal
  uint8_t reserved25[3];
  int32_t lineWidth;           // 28: width of hidden lines (B_CIfLineWidth)
  uint32_t color;              // 32: colour of hidden lines (B_CIfColor)
  uint32_t color2;             // 36
  double cutSingle;            // 40: cut width around single-line members (mm)
  double cutDouble;            // 48: around double-line members
  int8_t pipePriority[60];     // 56
  int8_t ductPriority[20];     // 116
  uint32_t ductMask;           // 136: duct usages hidden with equipment
  uint32_t pipeMask[2];        // 140: pipe usages 0-31 and 32-59 hidden with equipment
  uint8_t drop[8];             // 148: drop representation by kind (ZGB_HIDE_DROP_...)
  uint8_t reserved156[100];

  // The single set becomes the values of both modes, or the values of the current mode the
  // single set (the machine-room option decides which the sheet keeps).
  void SetInsenDataOrgToOn();
  void SetInsenDataOnToOrg(int mode);
  void SetDefaults();
};
static_assert(offsetof(ZGB_CHideSet, lineWidth) == 28 && offsetof(ZGB_CHideSet, cutSingle) == 40 &&
              offsetof(ZGB_CHideSet, pipePriority) == 56 && offsetof(ZGB_CHideSet, ductMask) == 136 &&
              offsetof(ZGB_CHideSet, drop) == 148);
static_assert(sizeof(ZGB_CHideSet) == 256);

constexpr size_t ZGB_OFS_HIDE_SET = ZGB_OFS_BOKI_STR_SET - sizeof(ZGB_CHideSet);

ZGB_CHideSet* zgbHideSet(ZGB_CShoki* shoki);
const ZGB_CHideSet* zgbHideSet(const ZGB_CShoki* shoki);
