// framekit: whether a figure, or one element of it, is in the host's selection.
#pragma once

struct B_FigNode;
struct B_FigElem;

// 1 when the live figure is selected (in any drawing's window); with an element given, only when
// that element (its index) was picked on it, or the figure was taken whole. 0 otherwise or for
// a null figure.
int bselIsSelect(B_FigNode* node, const B_FigElem* elem);
