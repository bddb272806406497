// The inverse of the current planar matrix: a command that takes points into a frame of its own
// with the planar stack takes its results back to the drawing with it.
#pragma once

// The current planar matrix becomes its inverse: 0 done, 1 (and the matrix unchanged) when it
// has none.
int lmtransInverse();
