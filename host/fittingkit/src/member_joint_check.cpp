// Figure message 0x52724 (member_joint_check.h): each joined port of a member against its
// partner's port.
#include "member_joint_check.h"

#include <cmath>

#include "figstore_internal.h"
#include "fittingkit_internal.h"

namespace {

// Each axis is compared alone, so the 1e-3 bound is a box and not a distance: a gap of 0.0009 on
// all three axes still passes.
bool samePoint(const tagRPT3& a, const tagRPT3& b) {
  return std::fabs(a.x - b.x) < 1e-3 && std::fabs(a.y - b.y) < 1e-3 && std::fabs(a.z - b.z) < 1e-3;
}

// Two port directions face each other when they point opposite ways.
bool facing(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z < -1.0 + 1e-6; }

// Answers 1 when at least one joined port fails and 0 otherwise, a member with no joined ports
// included. Errors are appended to the record's list, which is not emptied first.
int onJointCheck(B_FigNode* node, uint32_t, void* data) {
  if (!node || bfigIsAlive(node) != 1 || !data) return FIG_MSG_REFUSED;
  const uint32_t kind = node->kind & 0xFFFF;
  if (kind != FIG_KIND_MEMBER && kind != 0x600) return FIG_MSG_REFUSED;
  auto* rec = static_cast<ZFG_JointCheckRec*>(data);
  const auto* fig = hs::fig::data(node);
  if (!fig) return FIG_MSG_REFUSED;
  BGB_CZum* zum = bfigGetNodeZum(node);
  int bad = 0;
  for (size_t i = 0; i < fig->ports.size(); ++i) {
    const FigPort& p = fig->ports[i];
    if (!p.partner) continue;
    B_FigNode* other = bfigNode(zum, p.partner);
    // A partner that is gone or dead leaves od null, so the port is reported rather than passed
    // over.
    const auto* od = other && bfigIsAlive(other) == 1 ? hs::fig::data(other) : nullptr;
    bool holds = false;
    if (od && p.partnerPort >= 0 && size_t(p.partnerPort) < od->ports.size()) {
      const FigPort& q = od->ports[size_t(p.partnerPort)];
      // The link must be mutual: if the partner's port names another node, the joint fails even
      // where position and direction agree.
      holds = q.partner == node->id && samePoint(p.pos, q.pos) && facing(p.dir, q.dir);
    }
    if (holds) continue;
    rec->errors.push_back({node, static_cast<int32_t>(i)});
    ++bad;
  }
  return bad ? 1 : 0;
}

}  // namespace

namespace hs::fig {
void registerJointCheckMsgs() { registerMsg(ZFG_MSG_JOINT_CHECK, onJointCheck); }
}  // namespace hs::fig
