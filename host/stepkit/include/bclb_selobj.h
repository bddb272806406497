// stepkit: the figures of a drawing's selection deleted at once, as a step that has drawn and
// selected figures of its own clears them again.
#pragma once
#include <cstdint>

// Deletes every live figure selected in the window of drawing zid (figstore bobjDelete, each
// with its children) and frees the selection of that window. The flag word is kept for the
// callers. The number of figures deleted; -1 for a drawing that does not exist.
int bclbSelObjDelete(int16_t zid, int flag);
