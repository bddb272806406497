// The warning mark of a joint that a change has left open: a circle round the port of the member
// on the drawing's layer "警告表示", in standard colour 5.
#pragma once
#include <cstdint>

struct B_FigNode;

// The host's application kind of a figure kind: 0x500 gives 5, 0x600 6, 0x480 4, others 0.
int16_t acdFigKindToAppKind(uint16_t kind);
// Draws the mark at port `port` of a live member of kind 0x500, 0x600 or 0x480 that has a
// sheet; its radius is the port's size / 0.75, 150 for a port of no size. 1 when drawn.
int acmdWarnMarkPort(B_FigNode* member, int port);
