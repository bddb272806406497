// framekit: the input-mode word of the host system object. A step sets it while it asks for
// points and restores the word it found when its input ends; each setting is announced to the
// host with bgbMsgNotify(14, 0, 0) by the step. The host reads one bit of it itself:
// BGB_INPUT_VERTEX catches a click that picks a figure on the vertex of the figure's drawn form
// nearest to the click (within the drawing's pick aperture), so that a step which measures from
// vertices is given the vertex and not the point beside it. The other bits are the steps' own
// and kept as set.
#pragma once
#include <cstdint>

#include "geomtypes.h"

struct B_FigNode;

enum : int16_t { BGB_INPUT_VERTEX = 0x08 };

// The word; 0 until a step sets it (and at the start of each session).
int16_t bgbGetSysInputMode();
void bgbSetSysInputMode(int16_t mode);
// The click `p` on `node` caught on the nearest vertex of the node's drawn form within
// `aperture` of it in plan (its level kept); false, with `out` = p, when the word asks for no
// such catch, the node has no form or no vertex lies that near.
bool bgbInputCatchVertex(B_FigNode* node, const tagRPT3& p, double aperture, tagRPT3* out);
