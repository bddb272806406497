// fittingkit: a placed component changed for another one in its place. Figure message 0x54E5D to
// a placed component (kind 0x50120 or 0x60120) with a ZCO_CompSwapRec: the figure keeps its
// handle, layer, keyed links, links to other views and user attributes (its component members'
// user attributes too, in their order)
// and takes the other component's part, points, ports, attributes and members (the other is left as it was; it is usually a component of a
// display, already carried to the place). Its ports leave their partners and join again what
// they meet. `portsKept` is cleared when a port that was joined no longer meets its partner (a
// port level changed). Answer 0, or FIG_MSG_REFUSED (nothing changes) for another figure or
// data.
#pragma once
#include <cstdint>

struct B_FigNode;

enum : uint32_t { ZCO_MSG_COMP_SWAP = 0x54E5Du };

struct ZCO_CompSwapRec {
  B_FigNode* figure = nullptr;   // the component taken over
  uint8_t portsKept = 1;         // out: 0 when a joined port lost its partner
  uint8_t reserved = 0;
};
