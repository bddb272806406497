// The run kinds of the route panel.
#pragma once
#include <cstdint>

// Run kinds of the route panel.
enum : uint8_t {
  ACD_RUN_RECT = 0,    // "角ダクト"
  ACD_RUN_ROUND = 1,   // "丸ダクト"
  ACD_RUN_PIPE = 2,    // "配管"
  ACD_RUN_DRAIN = 3,   // "ドレネジ"
  ACD_RUN_REFR = 4,    // "冷媒管"
};

// True for run kinds 1, 2 and 3: a round duct or one of the two pipe kinds.
bool acmdRouteKindIsDuctOrPipe(int kind);
