// The single-line symbol of duct and pipe members: the dimensions A, B and C of the symbol a
// member shows in single-line representation, whether they follow the member's actual size or
// are fixed ("実寸" / "固定"), the single-line bend radius of ducts, the radius of refrigerant
// pipes and whether reducers are drawn single-line.
//
//   0x52713     the rebuild (ZFG_MSG_REBUILD, zfg_reibai.h) with request kind 1295
//               (ZFG_REGEN_SYMBOL): `symbolRow` points to the row of the member's display-scale
//               band; the member takes the values of its class that the row applies to it (0
//               when taken; FIG_MSG_REFUSED for a figure that is no duct or pipe member, or a
//               row that applies nothing to it).
//   0xC0052711  group 1308 (BZA_SYMBOL) answers the member's symbol block; a member that was
//               never given symbol values answers a zero block. Group 1284 (the route block)
//               carries the drawing mode at byte 138 and the reals at 40 (bend or refrigerant
//               radius), 48 and 56 (pipe A and B; cast-iron A; refrigerant A).
//
// Member classes (the class nibble of the member's kind code, zfigBziGetSubID & 0xF000):
// 0x0000 rectangular duct (0), 0x1000 round duct (1), 0x2000 pipe (2; cast-iron 3 when the
// symbol block's flag says so, refrigerant or flexible 4 when the member answers the refrigerant
// pipe test), 0x3000 and 0x7000 refrigerant or flexible pipe (4).
//
// The drawing's JSON shows a member's symbol values as "symbol" once it has been given them.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int16_t ZFG_REGEN_SYMBOL = 1295;
constexpr uint16_t BZA_SYMBOL = 1308;

// Places of the symbol values inside the route block (group 1284, ZBA_Route of bziattr.h).
constexpr size_t ZBA_ROUTE_SYMBOL_RADIUS = 40;   // the route block's value40
constexpr size_t ZBA_ROUTE_SYMBOL_A = 48;
constexpr size_t ZBA_ROUTE_SYMBOL_B = 56;
constexpr size_t ZBA_ROUTE_SYMBOL_MODE = 138;

// Drawing modes of a class.
enum : uint8_t { ZFG_SYMBOL_ACTUAL = 0, ZFG_SYMBOL_FIXED = 2 };

// One display-scale band of single-line symbol settings (120 bytes), as the representation
// command edits it and hands it to the rebuild.
struct tagACD_BrmkTansenRow {
  uint8_t applyPipe;         // 0: class 2
  uint8_t applyRect;         // 1: class 0
  uint8_t applyRound;        // 2: class 1
  uint8_t applyCast;         // 3: class 3
  uint8_t applyReib;         // 4: class 4
  uint8_t reibRadiusGiven;   // 5: "冷媒管Ｒ指定："
  uint8_t reducerGiven;      // 6
  uint8_t modePipe;          // 7: mode of classes 2, 0, 1, 3, 4
  uint8_t modeRect;          // 8
  uint8_t modeRound;         // 9
  uint8_t modeCast;          // 10
  uint8_t modeReib;          // 11
  uint8_t reserved12[4];
  double pipeA, pipeB;       // 16, 24
  double rectA, rectB, rectC;  // 32, 40, 48
  double roundA, roundB;     // 56, 64
  double castA;              // 72: cast-iron pipe A divided by 1.5
  double reibA;              // 80
  double rectRadius;         // 88: "ダクト単線Ｒ指定："
  double roundRadius;        // 96
  double reibRadius;         // 104
  uint8_t reducerMode;       // 112: 0 reducers (and hoppers) drawn single-line, 1 not
  uint8_t reserved113[7];
};
static_assert(sizeof(tagACD_BrmkTansenRow) == 120);
static_assert(offsetof(tagACD_BrmkTansenRow, modePipe) == 7 && offsetof(tagACD_BrmkTansenRow, pipeA) == 16 &&
              offsetof(tagACD_BrmkTansenRow, rectA) == 32 && offsetof(tagACD_BrmkTansenRow, roundA) == 56 &&
              offsetof(tagACD_BrmkTansenRow, castA) == 72 && offsetof(tagACD_BrmkTansenRow, reibA) == 80 &&
              offsetof(tagACD_BrmkTansenRow, rectRadius) == 88 && offsetof(tagACD_BrmkTansenRow, roundRadius) == 96 &&
              offsetof(tagACD_BrmkTansenRow, reibRadius) == 104 && offsetof(tagACD_BrmkTansenRow, reducerMode) == 112);

// Group 1308: the symbol block (64 bytes).
struct ZBA_Symbol {
  float a, b, c;             // 0, 4, 8: dimensions of a duct's symbol
  uint8_t castIron;          // 12: 1 for a cast-iron pipe
  uint8_t reducerMode;       // 13: the row's reducer mode, when given
  uint8_t reducerGiven;      // 14
  uint8_t reserved15[49];
};
static_assert(sizeof(ZBA_Symbol) == 64 && offsetof(ZBA_Symbol, castIron) == 12);
