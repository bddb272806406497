// Ends of a member at a pick: the connection number of an end, the single-ended member test, the
// bend and branch tests and the change query that tells where a run may attach at a joint and
// what is joined at an end.
#include "member_msgs.h"

#include <algorithm>
#include "figstore.h"
#include "partengine.h"
#include "zob_records.h"
#include "figstore_internal.h"
#include "partengine_internal.h"
#include "partindex_internal.h"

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

// The generator the part tables give a part the engine made; None for any other figure.
hs::parts::Gen generatorOf(B_FigNode* node) {
  const hs::fit::PartState* st = liveData(node) && isPart(node) ? hs::fit::partOf(node) : nullptr;
  return st ? static_cast<hs::parts::Gen>(st->srch->generator) : hs::parts::Gen::None;
}

int onIsBend(B_FigNode* node, uint32_t, void*) { return generatorOf(node) == hs::parts::Gen::Elbow ? 1 : 0; }

int onIsBranch(B_FigNode* node, uint32_t, void*) {
  const hs::parts::Gen g = generatorOf(node);
  return g == hs::parts::Gen::Tee || g == hs::parts::Gen::DuctBranch ? 1 : 0;
}

// The end of connection number byte 22 (port number + 1): its point and joint kind, and where it
// is joined the partner, with a point one port width out along the end's direction.
void endJoint(B_FigNode* node, const FigData& d, ZOB_CBziChgParm* q) {
  const int port = int(q->endBlock[6]) - 1;
  if (port < 0 || size_t(port) >= d.ports.size()) return;
  const FigPort& p = d.ports[size_t(port)];
  const bool isJoined = joined(node, p);
  if (!q->endRec) q->endRec = new ZOB_BziChgEnd;
  q->endRec->jointKind = isJoined ? 1 : 0;
  q->endRec->noPoint = 0;
  q->endRec->end = p.pos;
  if (!isJoined) return;
  const double w = std::max(1.0, std::max(p.size[0], p.size[1]));
  if (!q->joint) q->joint = new ZOB_BziChgJoint;
  q->joint->direct = 1;
  q->joint->p1 = p.pos;
  q->joint->p2 = {p.pos.x + p.dir.x * w, p.pos.y + p.dir.y * w, p.pos.z + p.dir.z * w};
  q->joint->partner = bfigNode(bfigGetNodeZum(node), p.partner);
  q->result = 1;
}

// Mode 0x88000008: the joint of two straights of one run where one was cut from the other. The
// straight asked (the outer piece) and the named one (the piece inside) face each other at one
// point along one line, joined or with both ends open: the answer is that point, the joint record
// names the piece inside with its end's point and the outer piece's.
void cutJoint(B_FigNode* node, const FigData& d, ZOB_CBziChgParm* q) {
  B_FigNode* inner = q->joinedId > 0 ? bfigNode(bfigGetNodeZum(node), uint32_t(q->joinedId)) : nullptr;
  FigData* id = liveData(inner);
  if (!id || inner == node || !isPart(inner) || bobjSend(node, ZFG_MSG_IS_STRAIGHT, nullptr) != 1 ||
      bobjSend(inner, ZFG_MSG_IS_STRAIGHT, nullptr) != 1)
    return;
  for (const FigPort& p : d.ports) {
    for (const FigPort& o : id->ports) {
      const bool together = p.partner == inner->id && joined(node, p);
      const bool open = !joined(node, p) && !joined(inner, o);
      const double gap = std::hypot(std::hypot(p.pos.x - o.pos.x, p.pos.y - o.pos.y), p.pos.z - o.pos.z);
      const double facing = p.dir.x * o.dir.x + p.dir.y * o.dir.y + p.dir.z * o.dir.z;
      if (!(together || open) || gap > 0.01 || facing > -0.9999) continue;
      double w = std::max(1.0, std::max(p.size[0], p.size[1]));
      if (!q->answer) q->answer = new ZOB_BziChgAnswer;
      q->answer->at = p.pos;
      q->answer->from = {p.pos.x - p.dir.x * w, p.pos.y - p.dir.y * w, p.pos.z - p.dir.z * w};
      if (!q->joint) q->joint = new ZOB_BziChgJoint;
      q->joint->direct = 1;
      q->joint->p1 = o.pos;
      q->joint->p2 = p.pos;
      q->joint->partner = inner;
      q->result = 1;
      return;
    }
  }
}

// Mode 0x88000010: the member's port joined to the named member is the attach point; the line
// comes to it from inside the joined member, so it points out of that member through the joint.
// End mask 0x80000080: what is joined at one end (endJoint).
int onChangeQuery(B_FigNode* node, uint32_t, void* data) {
  auto* q = static_cast<ZOB_CBziChgParm*>(data);
  FigData* d = liveData(node);
  if (!q) return FIG_MSG_REFUSED;
  q->result = 0;
  if (!d || !isPart(node)) return 0;
  if (q->mode == 0 && q->endMask == ZOB_CHG_END_JOINT) {
    endJoint(node, *d, q);
    return 0;
  }
  if (q->mode == ZOB_CHG_CUT_JOINT) {
    cutJoint(node, *d, q);
    return 0;
  }
  if (q->mode != ZOB_CHG_ATTACH_AT_JOINT) return 0;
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
  registerMsg(ZFG_MSG_HAS_R_EXPRESSION, onIsBend);
  registerMsg(ZFG_MSG_IS_BRANCH, onIsBranch);
  registerMsg(FIT_MSG_REPLACED, onReplaced);
}
}  // namespace hs::fig
