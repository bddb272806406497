// The part-access object of the host's part engine, as far as the commands read it, and the two
// readings the commands share: the current value and the member colour.
#pragma once
#include <cstdint>

#ifndef HS_ZBA_BZI_ACCESS_DEFINED
#define HS_ZBA_BZI_ACCESS_DEFINED
struct ZbaBziAccess {
  int16_t curValue = 0;        // value of the current entry
  int32_t curIndex = 0;        // current entry, counted from 1
  int32_t count = 0;           // entries
  int32_t overrideWord = 0;    // set: the member takes the override colour 1, 1, 1, 1
  uint8_t colorFlag = 0;       // set: the member takes the stored colour
  uint8_t color[4] = {0, 0, 0, 0};
};
#endif

// The current value when the current index lies between 1 and the count, else 0xFFFD.
uint16_t accBziAccessCurNo(const ZbaBziAccess* access);
// The member colour: 0 while member colours are off in the air-conditioning settings; else 1 with
// 1, 1, 1, 1 for the override, 1 with the stored colour, or 0 when the object holds none.
int accBziAccessColor(const ZbaBziAccess* access, uint8_t color[4]);

// The settings byte that switches member colours on (kept in the air-conditioning system
// record's head, where no other value lives).
uint8_t& accAgbMemberColorFlag();
