// Per-port values of members: the flow at each connection port (flange) of a pipe member or
// fitting, in L/min, kept with the member in the drawing (and its file) as alternate attribute
// ZFG_ALT_PORT_FLOW. A negative value means that no flow is given; a member that was never given
// one answers -1 at every port.
//
//   0xC005000C  read the port values: data `ZFG_PortValueRec*` whose kind is ZFG_PORT_VALUE_FLOW;
//               `values` is filled with one value per port of the member, in port order. 0 when
//               read; FIG_MSG_REFUSED for a figure that is not a live member, for a member
//               without ports or for another kind.
//   0x0005000D  write the port values: the same record with one value per port of the member;
//               a record of another length, another kind or a value that is no number is
//               refused (FIG_MSG_REFUSED) and nothing changes. Recorded for undo; values that are
//               all negative remove the attribute.
//
// Per-vertex values (one value at each inner vertex of a member, attribute group 1312) are
// written with the attribute write 0x52712 (member_msgs.h: group 1312, `count` entries of
// ZBA_Vertex in `data`; count 0 removes them) and read with the attribute query 0xC0052711 of
// group 1312.
#pragma once
#include <cstdint>
#include <string>

#include "mfc/afxcoll.h"

//
// Added air volumes at the ports of duct members (m3/h) are kept the same way, as alternate
// attribute ZFG_ALT_PORT_AIR, read and written by the same messages with the kind
// ZFG_PORT_VALUE_AIR; the JSON shows them as "airVolumes".
//
//   0xC005000B  which values a figure takes: data `int32_t*`, bit 0 set for an added air volume
//               (a live duct member), bit 1 for an added flow (a live pipe member, not
//               refrigerant); 0 always (the word 0 for any other figure).
enum : uint32_t {
  ZFG_MSG_PORT_VALUE_KINDS = 0xC005000Bu,
  ZFG_MSG_PORT_VALUE_READ = 0xC005000Cu,
  ZFG_MSG_PORT_VALUE_WRITE = 0x0005000Du,
  ZFG_ALT_PORT_FLOW = 1353,       // the member's port flows, one double per port
  ZFG_ALT_PORT_AIR = 1356,        // the member's added air volumes, one double per port
};
enum : uint8_t { ZFG_PORT_VALUE_AIR = 1, ZFG_PORT_VALUE_FLOW = 2 };

// The text of a flow annotation (item kind ZBO_ITEM_FLOW) for a flow in L/min: below 1 with two
// decimals, below 100 with one, else whole, then "L/min"; a flow not given (negative) shows 0.
// The flow annotations hung on a member are rewritten whenever its port flows are written.
std::string zfgFlowText(double flow);

struct ZFG_PortValueRec {
  CArray<double> values;          // one per port, in port order
  uint8_t kind = ZFG_PORT_VALUE_FLOW;
  uint8_t reserved = 0;
};
