// A layer of a drawing as the host's layer object names it: the drawing and the layer's number.
// Its state is the byte the drawing keeps with the layer (a new layer has 3); callers compare it
// with the values they know.
#pragma once
#include <cstdint>

struct BGB_CZum;
struct B_FigNode;

class BGB_CIfLayer {
 public:
  BGB_CIfLayer() = default;
  BGB_CIfLayer(BGB_CZum* zum, int32_t number) : m_zum(zum), m_number(number) {}
  // The state byte of the layer; 0 when the drawing has no such layer.
  uint8_t GetState() const;
  int32_t GetNumber() const { return m_number; }
  BGB_CZum* GetZum() const { return m_zum; }

 private:
  BGB_CZum* m_zum = nullptr;
  int32_t m_number = 0;
};

// The layer object of a figure's layer in the drawing that owns the figure (layer 0 of no drawing
// for a dead figure).
BGB_CIfLayer bfigLayerOf(B_FigNode* node);
