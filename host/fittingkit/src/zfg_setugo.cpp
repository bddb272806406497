// The joint reader of a part (see zfg_setugo.h).
#include "zfg_setugo.h"

#include <cstring>

#include "figstore.h"
#include "member_msgs.h"

// Rebuilds the list from the node's BZA_CONNECT records; a dead node or a failed query leaves it
// empty, never stale.
int ZOB_CBziSetugoList::Read(B_FigNode* node) {
  m_entries.clear();
  if (!node || bfigIsAlive(node) != 1) return 0;
  ZFG_BziAttrQuery q;
  q.code = static_cast<int16_t>(BZA_CONNECT);
  if (bobjSend(node, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.data) {
    const auto* b = static_cast<const uint8_t*>(q.data);
    // Stops at the last record lying wholly within dataBytes, even when count claims more; a
    // negative count reads none.
    for (size_t i = 0; i < size_t(q.count > 0 ? q.count : 0) && (i + 1) * sizeof(tagZ_FigAttrBzi_Setugo) <= q.dataBytes; ++i) {
      tagZ_FigAttrBzi_Setugo e;
      std::memcpy(&e, b + i * sizeof e, sizeof e);
      if (e.id > 0) m_entries.push_back(e);
    }
  }
  zfigBziAttrQueryFree(&q);
  return GetRealNum();
}
