// ventlib's take-off helpers of air outlets: a figure's own sizes, the default sound-lining area
// of an outlet box, and the outlet that stands in a box.
#pragma once
#include <cstdint>

struct B_FigNode;

// The figure's own width, height and length (mm, rounded) into sizes[0..2]: a component's plan
// box across, its height and its plan box along; nonzero on success (0 for another figure).
int acmdhGetSizeInfo(B_FigNode* figure, uint32_t sizes[3]);
// The default sound-lining area (m²) of an air outlet in a sound-lined box: the inner faces of
// its box, 2 (LW + LH + WH); 0 for any other figure. Nonzero when the figure is an outlet.
int acmdHGetDefSyoonMenseki(B_FigNode* figure, double* area);
// True when the figure is the box of an air outlet (its outlet record has a box and the outlet
// stands inside it).
bool acmdHAnemoWithBox(B_FigNode* figure);
// The outlet inside an outlet box, null for any other figure.
B_FigNode* acmdHGetAnemoNode(B_FigNode* figure);
