// framekit: the zoom a drawing's window keeps between changes of the drawing's paper and scale.
#pragma once
#include <cstdint>

// Drops the zoom ratio the window of the drawing keeps, so that it is made again from the
// drawing's paper: the window then shows the whole paper area (widened to the window's
// proportions) about its middle. Called after the paper or the scale of a drawing changed. 1
// done, 0 for a drawing that is not open in a window or whose paper has no area.
int bwndFreeZrat(int16_t zid);
