// A layer of one drawing resolved for another: the layer of the same application number and name
// in the other drawing (layers are numbered per drawing, so a number of one drawing names another
// layer, or none, in the next).
#pragma once
#include "bgb_iflayer.h"

// The layer for the drawing `zum`: the layer itself when it is of that drawing; else the layer of
// the same application number and name there, made (with the default attributes) when `make` is 1
// and the drawing has none. The drawing's layer 0 when the layer names nothing (no such layer in
// its own drawing, or none found and none made).
BGB_CIfLayer bgblGetIfLayer(const BGB_CIfLayer& layer, BGB_CZum* zum, int make);
