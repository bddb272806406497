// The colour of the layer the user draws on now, for pickers that show a by-layer colour.
#pragma once
#include <cstdint>

// The colour of the current drawing's current layer; 0 when there is no current drawing or it
// has no such layer.
uint32_t bclbGetCurrentLayerColor();
