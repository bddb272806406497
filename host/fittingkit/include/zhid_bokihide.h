// Members hidden under their usage symbols. A usage symbol (an annotation text of item kind 2)
// placed with its hide flag hides the stretch of its member's axis that the text covers, widened
// before and after by the drawing's hide width (its annotation string attributes): one character's
// space in hide mode 1 (half the text height), else the width set, in millimetres on paper. The
// member keeps the stretch as a hidden part whose partner is the symbol's figure number (JSON
// `hiddenParts`), as it keeps the stretches under members crossing in front of it.
#pragma once

#include "bliCAEAR.h"

struct B_FigNode;

// The hiding of the usage symbols among the figures (other figures are passed over). Mode 1
// takes back the stretches the symbols hide; mode 0 hides them again under every symbol whose
// hide flag is set, by the hide settings of the symbol's drawing as they are now. 1 done, 0 for
// no list.
int zhidBziAutoBokiHide(const B_CAEAR<B_FigNode*>* figures, void* reserved, int mode);
// The same for one symbol (the host does it when it places a usage symbol with its hide flag).
int zhidBokiHideOne(B_FigNode* symbol, int mode);
