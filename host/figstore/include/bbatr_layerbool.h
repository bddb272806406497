// The layer attribute of figures as an attribute change reads it: the layers of the figures read
// so far, stacked in the order they were read. A command that gathers what several figures share
// reads each one's layer onto the stack and takes the first.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct B_FigNode;

class BBATR_CLayerBool {
 public:
  // `keepAll`: every layer read is stacked; otherwise a read replaces what the stack held.
  explicit BBATR_CLayerBool(bool keepAll) : m_keepAll(keepAll) {}
  // Reads the layer of a live figure (figure message 0xC0000209) onto the stack: 1 read, 0 for a
  // null or dead figure (the stack unchanged).
  int Get(B_FigNode* fig);
  // The number of layers stacked, and stacked layer i (its number; 0 outside the stack).
  int GetStackNum() const { return static_cast<int>(m_layers.size()); }
  int32_t GetStack(int i) const {
    return i >= 0 && i < GetStackNum() ? m_layers[static_cast<size_t>(i)] : 0;
  }

 private:
  bool m_keepAll;
  std::vector<int32_t> m_layers;
};
