// figstore: changing parts of a figure's standard attribute (figure message 58).
#pragma once
#include <cstdint>

#include "forms.h"

enum : uint32_t {
  FIG_MSG_SET_ATTR = 58,   // data: a BFG_AttrChange; 0 done, FIG_MSG_REFUSED otherwise
};

// Which parts of the attribute the message takes.
enum : uint32_t {
  BFG_ATTR_LINE_WIDTH = 0x1,
  BFG_ATTR_LINE_TYPE = 0x2,
  BFG_ATTR_COLOR = 0x4,
};

// The record of message 58: the parts named by `flags` are taken from `attr` by the figure and
// every figure below it (undone with the command).
struct BFG_AttrChange {
  uint32_t flags = 0;
  B_CStdAttr attr;
};
