// The host part object over a member (see zbzi.h).
#include "zbzi.h"
#include <cmath>
#include <cstring>
#include "codekit.h"
#include "figstore.h"
#include "partengine.h"
#include "figstore_internal.h"
#include "partengine_internal.h"
#include "part_unbuilt.h"
#include "partindex_internal.h"
#include "zfg_portvalue.h"

namespace {
// Answers questions about one member: its code, flags, axis, ports, joints and sizes. SetNode
// chooses the member, and the getters look its state up again on each call, so they follow changes
// and fall back to a neutral value once the node is no longer alive. Flags and usage are first
// sought in the record of a member still to be built, and only then in its state. The joint
// getters share joinedPorts, which numbers the joints.
const hs::fit::PartState* stateOf(B_FigNode* n) { return n && bfigIsAlive(n) ? hs::fit::partOf(n) : nullptr; }

// A member of an opened drawing whose state is still to be built: its code and search record, read
// without building it (what it is is answered from them; its geometry builds it).
const hs::fit::UnbuiltPart* unbuilt(B_FigNode* n) { return n && bfigIsAlive(n) ? hs::fit::unbuiltPart(n) : nullptr; }

// Joined ports of a member, in port order, whose partner still points back.
std::vector<int> joinedPorts(B_FigNode* n) {
  // Holds port indices, so a joint number is a position in this list: with ports 0 and 2 joined,
  // joint 1 is port 2. The GetConnect methods rebuild the list on each call, so joint numbers can
  // shift when a joint is made or broken.
  std::vector<int> out;
  if (!stateOf(n)) return out;
  BGB_CZum* zum = bfigGetNodeZum(n);
  const auto& ports = n->data->ports;
  for (size_t i = 0; i < ports.size(); ++i) {
    const FigPort& p = ports[i];
    if (!p.partner) continue;
    B_FigNode* o = bfigNode(zum, p.partner);
    // The partner's port number is checked against its port count here, because the next line
    // indexes with it.
    if (!o || !bfigIsAlive(o) || p.partnerPort < 0 || size_t(p.partnerPort) >= o->data->ports.size()) continue;
    if (o->data->ports[p.partnerPort].partner != n->id) continue;
    out.push_back(int(i));
  }
  return out;
}
}  // namespace

int Z_CBziComn::SetNode(B_FigNode* node) {
  // unbuilt is asked first, so a member still to be built is accepted without calling for its
  // state. A node that fails both tests also drops the one held before.
  m_node = unbuilt(node) || stateOf(node) ? node : nullptr;
  // What was kept for the previous node must not outlive the change of node.
  m_trial.reset();
  m_hoon = nullptr;
  return m_node ? 1 : 0;
}

void Z_CBziComn::Clear() {
  m_node = nullptr;
  m_trial.reset();
  m_hoon = nullptr;
}

uint32_t Z_CBziComn::GetFlag() const {
  if (const hs::fit::UnbuiltPart* part = unbuilt(m_node)) return part->srch.flags;
  const auto* st = stateOf(m_node);
  return st ? st->srch->flags : 0;
}

int Z_CBziComn::GetVectPoiNum() const {
  const auto* st = stateOf(m_node);
  // A path of n segments has n + 1 points, so 2 segments give 3.
  return st ? st->in.segCount + 1 : 0;
}

int Z_CBziComn::GetVectPoi(int i, tagRPT3* out) const {
  const auto* st = stateOf(m_node);
  // The index is checked against the axis as well as the segment count, as the two are held
  // separately.
  if (!st || i < 0 || i >= GetVectPoiNum() || size_t(i) >= st->axis.size()) return 0;
  *out = st->axis[size_t(i)];
  return 1;
}

int Z_CBziComn::GetConnectNum() const { return int(joinedPorts(m_node).size()); }

B_FigNode* Z_CBziComn::GetConnectNode(int i) const {
  auto j = joinedPorts(m_node);
  // This test also covers a null or dead node, whose joint list is empty, so m_node is not
  // dereferenced below.
  if (i < 0 || size_t(i) >= j.size()) return nullptr;
  return bfigNode(bfigGetNodeZum(m_node), m_node->data->ports[size_t(j[size_t(i)])].partner);
}

int16_t Z_CBziComn::GetConnectCtrNo(int i) const {
  auto j = joinedPorts(m_node);
  if (i < 0 || size_t(i) >= j.size()) return -1;
  // This is the port number on the partner's side; GetConnectOwnNo gives the one on this member.
  return m_node->data->ports[size_t(j[size_t(i)])].partnerPort;
}

int16_t Z_CBziComn::GetConnectTap(int i) const {
  auto j = joinedPorts(m_node);
  if (i < 0 || size_t(i) >= j.size()) return -1;
  return m_node->data->ports[size_t(j[size_t(i)])].tap;
}

int16_t Z_CBziComn::GetConnectOwnNo(int i) const {
  auto j = joinedPorts(m_node);
  if (i < 0 || size_t(i) >= j.size()) return -1;
  return int16_t(j[size_t(i)]);
}

int Z_CBziComn::GetBuzaiCode(char* out) const { return zfigBziGetBziCode(m_node, out); }

int16_t Z_CBziComn::GetBziKind() const {
  const auto* st = stateOf(m_node);
  return st ? st->srch->kindNo : 0;
}

int Z_CBziComn::GetGbxData(tagZOB_BziGbxData* out) const {
  if (!out) return 0;
  *out = tagZOB_BziGbxData{};
  const auto* st = stateOf(m_node);
  int32_t g[6] = {0, 0, 0, 0, 0, 0};
  // out has already been reset by now, so a member without an outline leaves default values and
  // not those of an earlier call.
  if (!st || !hs::parts::outletOutline(st->srch->code, g)) return 0;
  out->g0 = g[0], out->g1 = g[1], out->g2 = g[2], out->g3 = g[3], out->g4 = g[4], out->g5 = g[5];
  return 1;
}

double Z_CBziComn::GetDuctFuryo(int ctr) const {
  if (!stateOf(m_node) || ctr < 0) return 0;
  ZFG_PortValueRec values;
  values.kind = ZFG_PORT_VALUE_AIR;
  // A failed read, a port beyond the list and a value not given all return 0, so the caller cannot
  // tell them from a true zero.
  if (bobjSend(m_node, ZFG_MSG_PORT_VALUE_READ, &values) != 0 || ctr >= values.values.GetSize()) return 0;
  return values.values[ctr] > 0 ? values.values[ctr] : 0;   // a value not given is negative
}

int16_t Z_CBziComn::GetBziYoto() const {
  int16_t usage = 0;
  uint8_t kind = 0;
  // unbuiltUsage is called directly here and not through unbuilt, so the null and alive checks are
  // made on the spot.
  if (m_node && bfigIsAlive(m_node) && hs::fit::unbuiltUsage(m_node, &usage, &kind)) return usage;
  const auto* st = stateOf(m_node);
  // -1 means no state; GetBziYotoGrp uses 255 for this because its result is unsigned.
  return st ? st->in.usage : -1;
}

uint8_t Z_CBziComn::GetBziYotoGrp() const {
  int16_t usage = 0;
  uint8_t kind = 0;
  if (m_node && bfigIsAlive(m_node) && hs::fit::unbuiltUsage(m_node, &usage, &kind)) return kind;
  const auto* st = stateOf(m_node);
  return st ? st->in.sysKind : 255;
}

ZGB_CShoki* Z_CBziComn::GetShoki() const {
  if (!stateOf(m_node)) return nullptr;
  // Only the low 16 bits of the kind are passed: 0x50070 would give 0x70.
  return ZGB_sCSys.GetShokiFigEqup(m_node->kind & 0xFFFF, bfigGetNodeZum(m_node));
}

BGB_CSheet* Z_CBziComn::GetSheet() const { return stateOf(m_node) ? bfigGetNodeSheet(m_node) : nullptr; }

uint8_t Z_CBziComn::GetTanFuku() const {
  const auto* st = stateOf(m_node);
  if (!st) return 0;
  // Any draw style other than 1 gives 2; 0 is kept for a member without state.
  return st->in.drawStyle == 1 ? 1 : 2;
}

int16_t Z_CBziComn::GetDdctSizeW(int end) const {
  const auto* st = stateOf(m_node);
  return st && end >= 0 && end < 4 ? int16_t(st->in.wh[end][0]) : 0;
}
int16_t Z_CBziComn::GetDdctSizeH(int end) const {
  const auto* st = stateOf(m_node);
  return st && end >= 0 && end < 4 ? int16_t(st->in.wh[end][1]) : 0;
}
int16_t Z_CBziComn::GetDspiSize(int end) const {
  const auto* st = stateOf(m_node);
  return st && end >= 0 && end < 4 ? int16_t(st->in.dia[end]) : 0;
}
int16_t Z_CBziComn::GetPipeSize(int end) const {
  const auto* st = stateOf(m_node);
  // Pipe sizes have eight ends, against four for the other sizes; an end out of range gives 0.
  return st && end >= 0 && end < 8 ? int16_t(st->in.pipe[end]) : 0;
}

int Z_CBzi::GetFlngCnt() const {
  const auto* st = stateOf(m_node);
  return st ? int(st->ports.size()) : 0;
}

// The flags belong to the whole member, so either all its ports are counted or none.
int Z_CBzi::GetFlngDuctCnt() const { return GetFlag() & (BZI_FLAG_RECT | BZI_FLAG_ROUND) ? GetFlngCnt() : 0; }

int Z_CBzi::GetFlngPipeCnt() const { return GetFlag() & (BZI_FLAG_PIPE | BZI_FLAG_REFR) ? GetFlngCnt() : 0; }

int Z_CBzi::GetCtrNo(int port) const {
  const auto* st = stateOf(m_node);
  if (!st || port < 0 || size_t(port) >= st->ports.size()) return -1;
  return st->ports[size_t(port)].ctr;
}

int Z_CBzi::GetSCtrNo(int port) const {
  const auto* st = stateOf(m_node);
  return st ? st->innerPoint(GetCtrNo(port)) : -1;
}

int Z_CBzi::GetCtrVct(int port, tagRPT3* out) const {
  const auto* st = stateOf(m_node);
  if (!st || port < 0 || size_t(port) >= st->ports.size() || !out) return 0;
  *out = st->ports[size_t(port)].dir;
  return 1;
}

int Z_CBzi::GetPairCtrNo(int port) const {
  int n = GetFlngCnt();
  // Only a member with exactly two ports has a pair: port 0 gives 1 and port 1 gives 0.
  if (port < 0 || port >= n || n != 2) return -1;
  return 1 - port;
}

int Z_CBzi::ChkTate() const {
  const auto* st = stateOf(m_node);
  if (!st || st->axis.size() < 2) return 0;
  const tagRPT3 &a = st->axis[0], &b = st->axis[1];
  double h = std::hypot(b.x - a.x, b.y - a.y);
  // Only the first leg of the axis is judged, upward or downward alike. From (0, 0, 0) to (0, 0,
  // 3000) gives 1; two coinciding points give 0.
  return h < 1e-6 && std::fabs(b.z - a.z) > 1e-6 ? 1 : 0;
}
