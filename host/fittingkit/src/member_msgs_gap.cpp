// The gap test of a member's connection (0xC0052794) and the list of its joints to other
// sheets (ZOB_CBziShCnList), both read from the ports as the drawing database keeps them.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "bziattr.h"
#include "zob_records.h"
#include "figstore.h"
#include "fittingkit_internal.h"
#include "member_msgs.h"
#include "partengine_internal.h"

namespace {

// A port number is the index into the figure's port list. Null covers a missing or dead figure, a
// negative number and one past the end, so onGapCheck can refuse either side with one test.
const FigPort* portOf(B_FigNode* node, int16_t no) {
  if (!node || bfigIsAlive(node) != 1 || !node->data || no < 0) return nullptr;
  const auto& ports = node->data->ports;
  return static_cast<size_t>(no) < ports.size() ? &ports[static_cast<size_t>(no)] : nullptr;
}

int onGapCheck(B_FigNode* node, uint32_t, void* data) {
  auto* r = static_cast<ZFG_BziGapCheck*>(data);
  if (!r) return FIG_MSG_REFUSED;
  // Cleared before the refusals below, so a request refused for its member or ports carries no gap
  // left from an earlier use.
  r->gap = 0;
  if (!hs::fit::partOf(node)) return FIG_MSG_REFUSED;
  const FigPort* own = portOf(node, r->ownNo);
  const FigPort* his = portOf(r->other, r->hisNo);
  if (!own || !his) return FIG_MSG_REFUSED;
  const double dx = own->pos.x - his->pos.x, dy = own->pos.y - his->pos.y, dz = own->pos.z - his->pos.z;
  // Ports offset by 3, 4 and 0 are 5 apart. A distance exactly equal to the tolerance already
  // counts as a gap.
  r->gap = std::sqrt(dx * dx + dy * dy + dz * dz) >= hs::fit::kJoinTolerance ? 1 : 0;
  return 0;
}

struct Registrar {
  Registrar() { hs::fig::registerMsg(ZFG_MSG_GAP_CHECK, onGapCheck); }
} g_registrar;

}  // namespace

// Counts into words[0] the entries with a positive id and into words[1] those of them with
// sheetFlag 1: ids 5, 0, 7 with flags 1, 1, 0 give 2 and 1, and 2 is returned. A return of 0 is
// ambiguous by itself; flag is 1 only if the query was answered.
int ZOB_CBziAttrSetugo::Read(B_FigNode* member) {
  *this = ZOB_CBziAttrSetugo();
  if (!member || bfigIsAlive(member) != 1) return 0;
  ZFG_BziAttrQuery q;
  q.code = static_cast<int16_t>(BZA_CONNECT);
  if (bobjSend(member, ZFG_MSG_ATTR_QUERY, &q) != 0) return 0;
  flag = 1;
  const auto* b = static_cast<const uint8_t*>(q.data);
  for (int32_t i = 0; b && i < q.count && static_cast<size_t>(i + 1) * sizeof(ZBA_ConnEntry) <= q.dataBytes; ++i) {
    ZBA_ConnEntry e;
    std::memcpy(&e, b + static_cast<size_t>(i) * sizeof e, sizeof e);
    if (e.id <= 0) continue;
    ++words[0];
    if (e.sheetFlag == 1) ++words[1];
  }
  zfigBziAttrQueryFree(&q);
  return words[0];
}

int ZOB_CBziShCnList::Read(B_FigNode* member) {
  m_entries.clear();
  if (!member || bfigIsAlive(member) != 1) return 0;
  ZFG_BziAttrQuery q;
  q.code = static_cast<int16_t>(BZA_CONNECT);
  if (bobjSend(member, ZFG_MSG_ATTR_QUERY, &q) != 0) return 0;
  const auto* b = static_cast<const uint8_t*>(q.data);
  // Stops at the count or at the last whole entry the block holds, whichever comes first: a count
  // of 3 over two and a half entries reads two.
  for (int32_t i = 0; b && i < q.count && static_cast<size_t>(i + 1) * sizeof(ZBA_ConnEntry) <= q.dataBytes; ++i) {
    ZBA_ConnEntry e;
    std::memcpy(&e, b + static_cast<size_t>(i) * sizeof e, sizeof e);
    if (e.sheetFlag != 1) continue;
    // Each joint takes four consecutive values in the flat list. The cast through uint16_t keeps
    // the own end from going negative: -1 is stored as 65535.
    m_entries.insert(m_entries.end(), {e.id, e.hisEnd, static_cast<int32_t>(static_cast<uint16_t>(e.ownEnd)), e.tap});
  }
  zfigBziAttrQueryFree(&q);
  return GetShCnNum();
}
