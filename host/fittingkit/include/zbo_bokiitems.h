// Further item records of annotation texts (kind 0x50070), each asked with the {pointer, int32}
// reply block preset to {null, 0} as the size item is (member_msgs.h): the pointer receives a
// malloc'd record that the caller frees; answer 0, or FIG_MSG_REFUSED for a text without that
// item or whose member is gone:
//   0xC0059C53  air volume or flow of a flow annotation (ZBO_FlowItem): the kind of value the
//               member takes (1 air volume of a duct member in m3/h, 3 flow of a pipe member in
//               L/min) and its first port value, -1 when none is given
//   0xC0059C4C  name of a name annotation (ZBO_NameItem): the text the annotation shows; the
//               host writes names without added parentheses, so the parenthesis byte is 0
//   0xC0059C55  L dimension of an L annotation (ZBO_LDimItem): the member's L dimension
//   0xC0059C63  R value of an R annotation (ZBO_RValueItem): which radius (0 the first), the port
//               whose size the radius is measured by (zfigBziGetKucSize) and the radius itself
// An L annotation (item kind 6) shows its member's L dimension as "L=350"; it follows the member
// when the member's L dimension is set (0x52757). An R annotation (item kind 7) shows a bend's
// radius as "R=400" (its curvature ratio times the size of its wider end); it follows the bend
// when the bend is rebuilt at a new radius or size.
#pragma once
#include <cstddef>
#include <cstdint>

enum : uint32_t {
  ZBO_MSG_FLOW_ITEM = 0xC0059C53u,
  ZBO_MSG_NAME_ITEM = 0xC0059C4Cu,
  ZBO_MSG_LDIM_ITEM = 0xC0059C55u,
  ZBO_MSG_RVALUE_ITEM = 0xC0059C63u,
};
enum : uint8_t { ZBO_ITEM_LDIM = 6, ZBO_ITEM_RVALUE = 7 };
enum : int16_t { ZBO_FLOW_KIND_AIR = 1, ZBO_FLOW_KIND_FLOW = 3 };

#pragma pack(push, 1)
struct ZBO_FlowItem {
  uint8_t reserved0[4];
  int16_t kind;       // 4: ZBO_FLOW_KIND_AIR or ZBO_FLOW_KIND_FLOW
  uint8_t unit;       // 6: 0 (air volumes in m3/h)
  uint8_t reserved7;
  double value;       // 8: the first port value, -1 none
};
struct ZBO_NameItem {
  uint8_t parenthesised;   // 0: 1 when the text stands in added parentheses
  uint8_t reserved1[7];
  char text[256];          // 8: NUL-terminated (CP932)
};
struct ZBO_LDimItem {
  uint8_t reserved0[8];
  double lDim;        // 8
};
struct ZBO_RValueItem {
  uint8_t reserved0[2];
  uint8_t which;      // 2: 0 the first radius, else the second
  int8_t sizePort;    // 3: the port whose size the radius is measured by
  uint8_t reserved4[4];
  double r;           // 8: the radius
};
#pragma pack(pop)
static_assert(sizeof(ZBO_RValueItem) == 16 && offsetof(ZBO_RValueItem, sizePort) == 3 &&
              offsetof(ZBO_RValueItem, r) == 8);
static_assert(sizeof(ZBO_FlowItem) == 16 && offsetof(ZBO_FlowItem, value) == 8);
static_assert(offsetof(ZBO_NameItem, text) == 8);
static_assert(sizeof(ZBO_LDimItem) == 16 && offsetof(ZBO_LDimItem, lDim) == 8);
