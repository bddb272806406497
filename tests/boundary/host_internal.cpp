// Compiled with a deliverable's include folders: the drawing database's internals are not there,
// so this must not compile.
#include "figstore_internal.h"

FigData* boundaryReachesIn(B_FigNode* node) { return hs::fig::data(node); }
