// Ends of a member at a pick: the connection number of an end, the single-ended member test and
// the change query that tells where a run may attach at a joint.
#include "member_msgs.h"

#include <algorithm>
#include "figstore.h"
#include "partengine.h"
#include "zob_records.h"
#include "figstore_internal.h"
#include "partengine_internal.h"

namespace {

FigData* liveData(B_FigNode* node) { return node && bfigIsAlive(node) ? node->data : nullptr; }

bool isPart(B_FigNode* node) {
  uint32_t k = bfigHandleID(node);
  return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600 || k == FIG_KIND_MEMBER_480;
}

// The port of an end number (the index of the end's point): the part's port with that axis
// point, else, for figures the engine did not make, the port of that index.
int portOfEnd(B_FigNode* node, const FigData& d, int32_t end) {
  if (const hs::fit::PartState* st = hs::fit::partOf(node)) {
    for (size_t i = 0; i < st->ports.size(); ++i)
      if (st->ports[i].ctr == end) return int(i);
    return -1;
  }
  return end >= 0 && size_t(end) < d.ports.size() ? int(end) : -1;
}

bool joined(B_FigNode* self, const FigPort& p) {
  if (!p.partner) return false;
  B_FigNode* o = bfigNode(bfigGetNodeZum(self), p.partner);
  FigData* od = liveData(o);
  return od && p.partnerPort >= 0 && size_t(p.partnerPort) < od->ports.size() &&
         od->ports[size_t(p.partnerPort)].partner == self->id;
}

int onIsSingleEnd(B_FigNode* node, uint32_t, void*) {
  FigData* d = liveData(node);
  return d && isPart(node) && d->ports.size() == 1 ? 1 : 0;
}

// Mode 0x88000010: the member's port joined to the named member is the attach point; the line
// comes to it from inside the joined member, so it points out of that member through the joint.
int onChangeQuery(B_FigNode* node, uint32_t, void* data) {
  auto* q = static_cast<ZOB_CBziChgParm*>(data);
  FigData* d = liveData(node);
  if (!q) return FIG_MSG_REFUSED;
  q->result = 0;
  if (!d || !isPart(node) || q->mode != ZOB_CHG_ATTACH_AT_JOINT) return 0;
  for (const FigPort& p : d->ports) {
    if (p.partner != uint32_t(q->joinedId) || !joined(node, p)) continue;
    double w = std::max(1.0, std::max(p.size[0], p.size[1]));
    if (!q->answer) q->answer = new ZOB_BziChgAnswer;
    q->answer->at = p.pos;
    q->answer->from = {p.pos.x + p.dir.x * w, p.pos.y + p.dir.y * w, p.pos.z + p.dir.z * w};
    q->result = 1;
    break;
  }
  return 0;
}

int onReplaced(B_FigNode* node, uint32_t, void* data) {
  const auto* r = static_cast<const ZFG_ReplacedReq*>(data);
  if (!r || r->mode != 2 || r->code != 0x50001u || !liveData(node) || !isPart(node)) return FIG_MSG_REFUSED;
  return bobjDelete(node, 0) == 0 ? 0 : FIG_MSG_REFUSED;
}

}  // namespace

int32_t zfigBziGetSetuNo(B_FigNode* node, int32_t end) {
  FigData* d = liveData(node);
  if (!d) return -1;
  int port = portOfEnd(node, *d, end);
  if (port < 0 || !joined(node, d->ports[size_t(port)])) return -1;
  int32_t n = 0;   // entries of the connection group come in port order, one per joined port
  for (int i = 0; i < port; ++i)
    if (joined(node, d->ports[size_t(i)])) ++n;
  return n;
}

namespace hs::fig {
void registerPickMsgs() {
  registerMsg(ZFG_MSG_IS_SINGLE_END, onIsSingleEnd);
  registerMsg(ZFG_MSG_CHANGE_QUERY, onChangeQuery);
  registerMsg(FIT_MSG_REPLACED, onReplaced);
}
}  // namespace hs::fig
