// The layers a drawing's figures lie on.
#pragma once
#include <cstdint>
#include <set>

struct BGB_CZum;

// Adds to the set the number of every layer a live figure of the drawing lies on, the figures
// below others included (only the top-level figures when `topOnly`). The number of layers added;
// 0 for a null drawing or set.
int bclbResearchUsedLayer(BGB_CZum* zum, std::set<int32_t>* used, bool topOnly);
