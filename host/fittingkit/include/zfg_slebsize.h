// The part engine's real size of a sleeve part: the size a sleeve is made in around a run of a
// given size.
//
// zfigGetSlebRealSize (record): reads the sizes W and H, the mode, the margin and the size-up
// steps, and writes the two results:
//   mode 1, a real pipe sleeve (a length of pipe of a larger size): each result is the nominal
//       pipe size that many steps above the smallest nominal size not below the size (W for the
//       first result, H for the second); steps that run past the largest nominal size stop there,
//       and a size above every nominal size stays as it is;
//   mode 0, any other sleeve: each result is the size with the margin on both sides.
// Answers 1, or 0 (nothing written) for no record, a size, margin or step count below 0, or
// another mode.
#pragma once
#include <cstddef>
#include <cstdint>

struct tagZFG_SlebSizeParm {
  int16_t w = 0;              // 0
  int16_t h = 0;              // 2
  uint8_t reserved0[4] = {};
  double value = 0.0;         // 8
  uint8_t mode = 0;           // 16: 0 margin, 1 size-up steps
  uint8_t reserved1 = 0;
  int16_t margin = 0;         // 18: "ふかし" on each side
  int16_t sizeUp = 0;         // 20: size-up steps
  char partCode[13] = {};     // 22
  uint8_t reserved2 = 0;
  int16_t result1 = 0;        // 36: the real size across W
  uint8_t reserved3[2] = {};
  int16_t result2 = 0;        // 40: the real size across H
  uint8_t reserved4[2] = {};
};
static_assert(offsetof(tagZFG_SlebSizeParm, value) == 8);
static_assert(offsetof(tagZFG_SlebSizeParm, mode) == 16);
static_assert(offsetof(tagZFG_SlebSizeParm, margin) == 18);
static_assert(offsetof(tagZFG_SlebSizeParm, sizeUp) == 20);
static_assert(offsetof(tagZFG_SlebSizeParm, partCode) == 22);
static_assert(offsetof(tagZFG_SlebSizeParm, result1) == 36);
static_assert(offsetof(tagZFG_SlebSizeParm, result2) == 40);

int zfigGetSlebRealSize(tagZFG_SlebSizeParm* parm);
