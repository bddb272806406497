// The joined member and the duct-end record of a member's end (member_endattr.h).
#include "member_endattr.h"

#include <cstring>

#include "figstore.h"
#include "member_msgs.h"
#include "zbzi.h"

// The first connection at the end decides. The id is cut to its low 27 bits and so is never
// negative, which keeps -1 free for no partner.
int32_t zfigBziGetSetuAtr(B_FigNode* member, int end) {
  if (!member || bfigIsAlive(member) != 1) return -1;
  Z_CBziComn b(member);
  for (int i = 0; i < b.GetConnectNum(); ++i)
    if (b.GetConnectOwnNo(i) == end) {
      B_FigNode* n = b.GetConnectNode(i);
      return n ? static_cast<int32_t>(n->id & 0x7FFFFFF) : -1;
    }
  return -1;
}

namespace {

// The entry of end `end` of an end group whose entries are T.
template <typename T>
int endEntry(B_FigNode* member, int16_t group, int end, T* out) {
  if (!member || !out || bfigIsAlive(member) != 1) return 0;
  ZFG_BziAttrQuery q;
  q.code = group;
  if (bobjSend(member, ZFG_MSG_ATTR_QUERY, &q) != 0) return 0;
  int found = 0;
  const auto* b = static_cast<const uint8_t*>(q.data);
  // An entry must lie wholly inside the data, whatever the count says: with 16-byte entries, 40
  // bytes and a count of 3, only two are read.
  for (int32_t i = 0; b && i < q.count && static_cast<size_t>(i + 1) * sizeof(T) <= q.dataBytes; ++i) {
    T e;
    std::memcpy(&e, b + static_cast<size_t>(i) * sizeof e, sizeof e);
    // The first match wins, and *out is left alone when none is found.
    if (e.end == end && !found) *out = e, found = 1;
  }
  // Freed only after the loop; *out holds a copy and outlives the query.
  zfigBziAttrQueryFree(&q);
  return found;
}

}  // namespace

int zfigBziGetFlngAtr(B_FigNode* member, int end, ZBA_DuctEnd* out) {
  return endEntry(member, static_cast<int16_t>(BZA_DUCT_ENDS), end, out);
}

int zfigBziGetFlngAtr(B_FigNode* member, int end, ZBA_PipeEnd* out) {
  return endEntry(member, static_cast<int16_t>(BZA_PIPE_ENDS), end, out);
}
