// The interference kind of a figure: the kind of building element it is for the interference
// check (figure message 0xC000020C). Every live figure with data answers; the part members,
// drawing elements and equipment of the stand-in are of no kind (0). A figure without data or
// a dead one refuses the message.
#pragma once
#include <cstdint>

enum : uint32_t {
  FIG_MSG_INTERFERE_KIND = 0xC000020C,   // data: uint8_t, receives the kind (0 none)
};

// The alternate attribute of an interference mark (a cloud): 16 bytes, the ids of the two
// figures that interfere (both 0 when the second is not known), then 8 bytes kept 0. The JSON
// shows it as "interference": [first, second].
constexpr uint32_t FIG_ALT_INTERFERE_PAIR = 386;
