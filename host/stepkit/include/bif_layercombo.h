// stepkit: the layer choice box of the settings pages and dialogs, over a drop-down list of the
// dialog, and its layer chooser (the "..." button beside the box).
//
// The box lists the named layers of a drawing by name, in the order of the drawing's layer
// table; an entry's data is the layer's number. Mode 1 lists the layers of one layer group
// (application number) together with the layers of group 0, which every application shares;
// mode 0 lists every layer of the drawing. A hidden or locked layer is listed as any other (a
// setting may name it).
//
// The chooser is the host's modal dialog BIF_LAYER_CHOOSER_DIALOG listing the same layers. The
// headless host takes the user's choice from the session: the next action queued for that
// dialog that sets any control to a listed layer's name (or "#n", the n-th entry from 0) chooses
// that layer and closes the chooser (any other value is passed over); "ok" keeps the layer
// current in the box; "cancel" or nothing queued chooses nothing.
#pragma once
#include <cstdint>

#include "win32/win32.h"

struct BGB_CZum;

enum : int { BIF_LAYER_CHOOSER_DIALOG = 4951 };

class BIF_CLayerComboBox {
 public:
  // `full` is kept for the callers that build the box with it (the list is the same).
  explicit BIF_CLayerComboBox(bool full = false) : m_full(full) {}
  bool IsFull() const { return m_full; }
  // Takes the dialog's drop-down list as it stands (Init fills it); FALSE without one.
  BOOL Attach(HWND combo);
  HWND GetHwnd() const { return m_combo; }
  // Fills the list with the layers of the drawing (see above) and makes `layer` current; the
  // number of entries, -1 without a list. No drawing leaves the list empty. A layer that is not
  // listed leaves no entry current.
  int Init(int mode, BGB_CZum* zum, int32_t layer, int32_t group);
  // Makes the entry of the layer current: its index, -1 (no entry current) when it is not listed.
  int SetCurLayer(int32_t layer);
  // The layer of the current entry, -1 when none is current.
  int32_t GetCurLayer() const;
  // The layer chooser: true when the user chose a layer, which is then current in the box.
  bool SelectLayer();

 private:
  HWND m_combo = nullptr;
  bool m_full = false;
};
