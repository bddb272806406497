// The part-access object of the part engine: the entries of a member's part data with a current
// entry, and the member colour it carries.
#pragma once
#include <cstdint>

struct ZbaBziAccess {
  int16_t curValue = 0;        // value of the current entry
  int32_t curIndex = 0;        // current entry, counted from 1
  int32_t count = 0;           // entries
  int32_t overrideWord = 0;    // set: the member takes the override colour 1, 1, 1, 1
  uint8_t colorFlag = 0;       // set: the member takes the stored colour
  uint8_t color[4] = {0, 0, 0, 0};
};
