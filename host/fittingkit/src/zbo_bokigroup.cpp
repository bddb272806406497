// A member's annotation groups and leader groups (see zbo_bokigroup.h).
#include "zbo_bokigroup.h"

#include <cmath>

#include "figstore.h"
#include "member_msgs.h"
#include "figstore_internal.h"

namespace {

std::vector<B_FigNode*> annotationsOf(B_FigNode* member) {
  std::vector<B_FigNode*> out;
  Z_CBokiBziCone cone(member);
  for (int i = 0; i < cone.GetCnt(); ++i)
    if (B_FigNode* t = cone.GetCone(i); t && bfigIsAlive(t) == 1) out.push_back(t);
  return out;
}

}  // namespace

int zboBokiGetGroup(B_FigNode* member, ZBO_CBokiGroupArray* out) {
  if (!out) return 0;
  out->clear();
  if (!member || bfigIsAlive(member) != 1) return 0;
  std::vector<uint8_t> keys;
  for (B_FigNode* t : annotationsOf(member)) {
    ZBO_BokiRec r{};
    if (!zboBokiRecord(t, &r)) continue;
    size_t i = 0;
    while (i < keys.size() && keys[i] != r.group) ++i;
    if (i == keys.size()) {
      keys.push_back(r.group);
      out->emplace_back();
    }
    (*out)[i].texts.push_back(t);
    (*out)[i].bytes.push_back(r.kind);
  }
  return static_cast<int>(out->size());
}

int zboBokiLeadGetGroup(B_FigNode* member, ZBO_CBokiLeadMap* out) {
  if (!out) return 0;
  out->RemoveAll();
  if (!member || bfigIsAlive(member) != 1) return 0;
  const std::vector<B_FigNode*> texts = annotationsOf(member);
  for (uint32_t k = ZBO_LEAD_FIRST; k <= ZBO_LEAD_LAST; ++k) {
    B_FigNode* lead = bfigGetConnect(member, k);
    const FigData* ld = lead && bfigIsAlive(lead) == 1 ? hs::fig::data(lead) : nullptr;
    if (!ld || ld->points.size() < 2) continue;
    for (B_FigNode* t : texts) {
      const FigData* td = hs::fig::data(t);
      ZBO_BokiRec r{};
      if (td->points.empty() || !zboBokiRecord(t, &r)) continue;
      if (std::fabs(ld->points[1].x - td->points[0].x) < 1e-6 && std::fabs(ld->points[1].y - td->points[0].y) < 1e-6) {
        out->SetAt(r.group, lead);
        break;
      }
    }
  }
  return static_cast<int>(out->GetCount());
}
