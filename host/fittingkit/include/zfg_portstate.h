// The state and the form of an equipment port figure (kind 0x540, the n-th such child of a
// figure stands for its port n): whether the port is free, and the two points a route aims at.
#pragma once
#include <cstddef>
#include <cstdint>

struct B_FigNode;
class B_CFormVctPt;

// 0xC0054E42 to a port figure: the port's state (16 bytes). FIG_MSG_REFUSED for another figure.
constexpr uint32_t ZFG_MSG_PORT_STATE = 0xC0054E42u;
struct ZFG_PortState {
  uint8_t reserved0[8];
  int16_t partnerId;      // 8: the joined figure's id, -1 while the port is free
  uint8_t conn;           // 10: the joint kind of the port's connection, 255 while it is free
  uint8_t reserved11[5];
};
static_assert(sizeof(ZFG_PortState) == 16 && offsetof(ZFG_PortState, conn) == 10);

// How far the first point of a port's form lies back from the connection point, inside the
// equipment.
constexpr double ZFG_PORT_LEAD = 100.0;
// The form of a port figure: a point ZFG_PORT_LEAD back from the connection point inside the
// equipment, then the connection point, so that the form points the way the connection leaves
// the equipment. 1 when the figure is a live port figure (the form then holds the two points),
// else 0 (the form is left as it was).
int zfigPortFigForm(B_FigNode* portFig, B_CFormVctPt* out);
