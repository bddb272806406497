// A layer of a drawing as the host's layer object names it: the drawing and the layer's number.
// Its state is the byte the drawing keeps with the layer (a new layer has 3); callers compare it
// with the values they know. Bit 1 shows the layer's figures (drawn, found by clicks), bit 2 lets
// them be picked: 3 is a layer in use, 1 a locked one (seen, not picked), 0 a hidden one.
#pragma once
#include <cstdint>

enum : uint8_t { BGB_LAYER_STATE_SHOWN = 1, BGB_LAYER_STATE_PICKABLE = 2, BGB_LAYER_STATE_USED = 3 };

struct BGB_CZum;
struct B_FigNode;

class BGB_CIfLayer {
 public:
  BGB_CIfLayer() = default;
  BGB_CIfLayer(BGB_CZum* zum, int32_t number) : m_zum(zum), m_number(number) {}
  // The state byte of the layer; 0 when the drawing has no such layer.
  uint8_t GetState() const;
  // Writes the state byte (kept with the drawing and saved in its file); 1 done, 0 when the
  // drawing has no such layer.
  int SetState(uint8_t state);
  // The layer's figures are drawn / can be picked. A layer the drawing does not have is in use.
  bool IsShown() const;
  bool IsPickable() const;
  // 1 when the layer is locked: its figures are shown but cannot be picked; 0 otherwise (also for
  // a layer the drawing does not have).
  int IsLock() const;
  // Takes the layer out of the drawing's layer table: 1 done; 0 when the drawing has no such
  // layer, or for its layer 0 or its current layer (those stay). Figures still on the layer are
  // the caller's to look after first.
  int DeleteEntity();
  // Makes the layer of the application number and name in the drawing held, with the state and
  // colour given, and holds it: 1 done; a layer of that name there already is held as it is.
  // 0, nothing made, for no drawing or an empty name.
  int CreateEntity(int32_t appNo, const char* name, uint8_t state = BGB_LAYER_STATE_USED, uint32_t colour = 0);
  // Names the layer of that number in the drawing; 1 when the drawing defines it, 0 otherwise
  // (the layer is named all the same, and IsUndefined tells).
  int SetEntity(BGB_CZum* zum, int32_t number);
  // True when the drawing does not define the layer: no drawing, no such layer, or one without a
  // name.
  bool IsUndefined() const;
  // Names the first layer of the drawing's layer table that the drawing defines: 1 done; 0 when
  // it defines none (or for no drawing), the layer held then being layer 0.
  int SetFirstLayer();
  int32_t GetNumber() const { return m_number; }
  BGB_CZum* GetZum() const { return m_zum; }

 private:
  BGB_CZum* m_zum = nullptr;
  int32_t m_number = 0;
};

// The layer object of a figure's layer in the drawing that owns the figure (layer 0 of no drawing
// for a dead figure).
BGB_CIfLayer bfigLayerOf(B_FigNode* node);
