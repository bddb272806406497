// Member queries of the part engine: the figure messages that a member answers from what the
// drawing database keeps of it (FigData: code, attribute groups of bziattr.h, ports, points).
//
//   0xC0052711  attribute query: the request word names the group; the reply is a copy of the
//               group's block (count = number of entries of a list group, 1 for a block)
//   0xC005277C  straight member test (data 0 or 1): 1 for a straight piece
//   0xC00527A5  second straight kind (flexible member) test: 1 for a flexible duct
//   0xC00527B6  member-kind test of a rebuilt piece: 1 for a straight piece that is a pipe
//   0xC005274A  link information of a straight: the straights joined to it in line, in both
//               directions, and the far points of the run they make
//
// The static part-figure request 0xE0052711 (a piece worked out without creating it) belongs to
// the part engine; its request block is declared here because the route library relies on it.
#pragma once
#include <cstdint>
#include <cstdlib>
#include "bziattr.h"
#include "geomtypes.h"

struct B_FigNode;

enum : uint32_t {
  ZFG_MSG_ATTR_QUERY = 0xC0052711u,
  ZFG_MSG_IS_STRAIGHT = 0xC005277Cu,
  ZFG_MSG_IS_STRAIGHT2 = 0xC00527A5u,
  ZFG_MSG_IS_REBUILT_PIPE = 0xC00527B6u,
  ZFG_MSG_LINK_INFO = 0xC005274Au,
  ZFG_MSG_PRE_BZI = 0xE0052711u,   // static: piece of a code without creating it
};

// The host's view of the attribute-query record (the plug-ins' 736-byte request record starts
// with these fields in this order; fields after the first address are named, not positioned).
struct ZFG_BziAttrQuery {
  int16_t code = 0;          // request: the group number
  int16_t reserved2 = 0;
  int32_t count = 0;         // reply: entries (0 = the member has no such data)
  void* flags = nullptr;     // pointer to flag words or to a count (writes)
  void* data = nullptr;      // reply: copy of the block, allocated with malloc; the reader frees it
  int16_t lineWidth[5] = {0, 0, 0, 0, 0};   // small reply of group 1304
  uint32_t color[5] = {0, 0, 0, 0, 0};      // small reply of group 1316
  uint32_t dataBytes = 0;    // reply: size of the data block in bytes
  uint8_t reserved[684] = {};
};
static_assert(sizeof(ZFG_BziAttrQuery) >= 736);

// Frees the reply data of a query and clears count and pointer.
inline void zfigBziAttrQueryFree(ZFG_BziAttrQuery* q) {
  std::free(q->data);
  q->data = nullptr;
  q->count = 0;
  q->dataBytes = 0;
}

// The answer of the static request 0xE0052711: a vector-point list whose block holds the number
// of points as a 32-bit word at byte 16 and the points (three doubles each) from byte 24.
// Point 0 is the part's origin and point k its end k. The block is allocated with malloc by the
// part engine and freed by the caller (zfigPrePointsFree).
struct ZFG_PrePoints {
  int32_t w0 = 0, w1 = 1, w2 = 10;   // the form's three words (0, 1, 10)
  uint8_t* block = nullptr;
};

inline int32_t zfigPrePointCount(const ZFG_PrePoints* p) {
  if (!p->block) return 0;
  return *reinterpret_cast<const int32_t*>(p->block + 16);
}
// Point k, or null when the list has no such point.
inline const tagRPT3* zfigPrePoint(const ZFG_PrePoints* p, int32_t k) {
  if (k < 0 || k >= zfigPrePointCount(p)) return nullptr;
  return reinterpret_cast<const tagRPT3*>(p->block + 24) + k;
}
inline void zfigPrePointsFree(ZFG_PrePoints* p) {
  std::free(p->block);
  p->block = nullptr;
}

// Request block of 0xE0052711 (bobjSendStatic(kind, sheet, 0xE0052711, &request)): the part
// engine works out the part that the creation parameter describes (its code, points and
// attribute record; byte 555 = 1 asks for one piece of standard length along the span) and
// fills the figure table (when given) and the point list. Answer 0 when worked out.
struct ZFG_PreBziQuery {
  const void* parm = nullptr;   // the 584-byte part-creation parameter (read only)
  void* figTable = nullptr;     // the part's figure table, or null
  ZFG_PrePoints points;         // answer
};

// Reply of 0xC005274A. The member's own run is followed through its ends 0 and 1 across joined
// straights of its family that lie on its line. Answer 0 for a straight, FIG_MSG_REFUSED else.
struct ZFG_BziLinkInfo {
  uint8_t request = 0;               // request byte (kept as given)
  int32_t runIndex[2] = {0, 0};      // the caller's two run indexes (kept as given)
  tagRPT3 pt[2];                     // far points of the linked run: beyond end 0, beyond end 1
  B_FigNode* tapLinked[2] = {nullptr, nullptr};   // the straight linked at end 0 and at end 1
  int32_t linkedCount = 0;           // linked straights, the member itself not counted
  B_FigNode** linked = nullptr;      // from end 0's far side to end 1's (malloc; freed below)
};

inline void zfigBziLinkInfoFree(ZFG_BziLinkInfo* r) {
  std::free(r->linked);
  r->linked = nullptr;
  r->linkedCount = 0;
}

namespace hs::fig {
// Registers the member-query handlers (done at load; callable again after a table reset).
void registerMemberMsgs();
}  // namespace hs::fig
