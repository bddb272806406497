// framekit: the attributes a layer takes when a command adds it to a drawing's layer table (its
// state and colour), so that a command that needs a layer of its own adds it with the defaults
// every new layer has, or with the ones it gives.
#pragma once
#include <cstdint>

struct BGB_CZum;

class BGB_CLayerAttr {
 public:
  // The defaults of a new layer: shown and editable (state 3), colour 0 (the figures' own).
  BGB_CLayerAttr() = default;
  BGB_CLayerAttr(uint8_t state, uint32_t colour) : m_state(state), m_colour(colour) {}
  uint8_t GetState() const { return m_state; }
  uint32_t GetColor() const { return m_colour; }
  void SetState(uint8_t state) { m_state = state; }
  void SetColor(uint32_t colour) { m_colour = colour; }

  // Adds a layer of that application number and name with these attributes and gives its
  // number; a layer that exists already keeps its own attributes and gives its number. -1 for a
  // null drawing or an empty name.
  int32_t AddLayer(BGB_CZum* zum, int32_t appNo, const char* name) const;

 private:
  uint8_t m_state = 3;
  uint32_t m_colour = 0;
};
