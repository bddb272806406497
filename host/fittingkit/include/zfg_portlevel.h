// fittingkit: the level (FL) of a connection-port figure (kind 0x540). A port kept by equipment
// is at the height of its connection point; a port drawn on its own on a sheet is at the height
// of its end point, and setting its level moves its line up or down with it. A level once set
// is what the port answers from then on.
#pragma once
#include <cstdint>

enum : uint32_t {
  ZFG_MSG_PORT_LEVEL_GET = 0xC0054E44u,   // data: double, receives the level
  ZFG_MSG_PORT_LEVEL_SET = 0x54E45u,      // data: const double, the new level
};
// The attribute group in which a port figure keeps a level set on it.
constexpr uint32_t ZFG_PORT_LEVEL_GROUP = 0x54E44;
