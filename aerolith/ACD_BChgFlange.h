// The pair flanges of a part that took another part's place: a flanged part where a part without
// flanges stood gets a pair flange at every end whose neighbour has none (a straight there is cut
// back by the flange, taken away when it is not longer); a part without flanges where a flanged
// one stood lets its pair flanges go and the straights beyond them reach it again. None of them
// in design mode. `oldCode` is the code of the part that stood there.
#pragma once
#include <string>

struct B_FigNode;

// Each answers 1 when it changed something, 0 when there was nothing to do, -1 when a straight
// could not be cut back or stretched to the part.
int acdBChgAddPairFlanges(B_FigNode* part, const std::string& oldCode);
int acdBChgDropPairFlanges(B_FigNode* part, const std::string& oldCode);
