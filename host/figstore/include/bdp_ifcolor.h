// The colour handed to a temporary display: the word of a colour data type (framekit's
// B_CIfColor::DataType) whose colour the host's settings give. A display description
// (BDP_CTempInf::SetLockColor) takes it as its lock colour.
#pragma once
#include <cstdint>

struct BDP_CIfColor {
  explicit BDP_CIfColor(uint32_t dataType) : color(dataType) {}
  operator uint32_t() const { return color; }
  uint32_t color;
};
