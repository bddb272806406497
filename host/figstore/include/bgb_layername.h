// The layer table of a drawing looked up and changed by name: a layer is named by its application
// number (layer group) and its name together. Its state byte tells the display what to do with
// the figures on it (0 hidden, 3 shown and editable: a new layer has 3).
#pragma once
#include <cstdint>
#include <vector>

struct BGB_CZum;

// The number of the layer of that application number and name (compared exactly), -1 when the
// drawing has none (or for a null drawing or name).
int32_t bgbLayerFind(BGB_CZum* zum, int32_t appNo, const char* name);
// Adds a layer of that application number and name with the default attributes (state 3, colour
// 0) and gives its number; an existing one is not added twice. -1 for a null drawing or an empty
// name.
int32_t bgbLayerAdd(BGB_CZum* zum, int32_t appNo, const char* name);
// Sets the state byte of the drawing's layer of that number: 1 done, 0 when there is no such layer.
int bgbLayerSetState(BGB_CZum* zum, int32_t number, uint8_t state);
// The name of the drawing's layer of that number (CP932; valid until the layer table changes),
// null when the drawing has no such layer.
const char* bgbLayerName(BGB_CZum* zum, int32_t number);

// Makes the drawing's layer of that number its current layer (the layer new figures go to):
// 1 done, 0 when the drawing has no such layer (or for a null drawing).
int bgbLayerSetActive(BGB_CZum* zum, int32_t number);
// The number of the drawing's current layer; -1 for a null drawing.
int32_t bgbLayerGetActive(BGB_CZum* zum);
// The numbers of the drawing's layers in the order of its layer table; empty for a null drawing.
std::vector<int32_t> bgbLayerNumbers(BGB_CZum* zum);
