// fittingkit: the level (FL) of a connection-port figure (kind 0x540). A port kept by equipment
// is at the height of its connection point; a port drawn on its own on a sheet is at the height
// of its end point, and setting its level moves its line up or down with it. A level once set
// is what the port answers from then on. Equipment tells whether it has ports to edit.
#pragma once
#include <cstdint>

enum : uint32_t {
  ZFG_MSG_PORT_LEVEL_GET = 0xC0054E44u,   // data: double, receives the level
  ZFG_MSG_PORT_LEVEL_SET = 0x54E45u,      // data: const double, the new level
  // To equipment: 1 when it offers no connection port to edit (it has no port figure), else 0.
  // Data: none.
  ZFG_MSG_NO_PORT_EDIT = 0xC005520Bu,
};
// The attribute group in which a port figure keeps a level set on it.
constexpr uint32_t ZFG_PORT_LEVEL_GROUP = 0x54E44;
