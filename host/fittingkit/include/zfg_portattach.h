// fittingkit: a connection port attached to equipment. Figure message 0x54E35 to a placed
// equipment part (extended kind 0x50120 or 0x60120) with a port figure (kind 0x540, drawn on
// its own on the part's drawing, two points and its port record): the port figure becomes the
// part's child and the part gains a connection port at the figure's end point, facing from its
// start to its end, with the record's sizes and the joint family of its kind (rectangular duct
// "DDCT", round duct "DSPI", refrigerant "JREI", else "PIPE"). Answer 0 when attached,
// FIG_MSG_REFUSED (nothing changes) for another figure, a port without record, or a port line
// without length. With another component of the same drawing as its data (an air outlet put
// into its box) that component becomes the part's member instead.
#pragma once
#include <cstdint>

enum : uint32_t {
  ZFG_MSG_PORT_ATTACH = 0x54E35u,   // data: the port figure (B_FigNode*)
};
