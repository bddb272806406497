// A member's annotation groups and leader groups (see zbo_bokigroup.h).
#include "zbo_bokigroup.h"

#include <cmath>

#include "figstore.h"
#include "member_msgs.h"
#include "figstore_internal.h"

namespace {

// Sorts a member's live annotation texts by the group number in their records, matches leaders to
// those groups, and renumbers groups that clash between members. The three public functions start
// from annotationsOf and then read each text's ZBO_BokiRec; only zboBziRenumGrpNo writes records
// back.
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
    // keys[i] is the number of group (*out)[i], so groups come out in the order first met: texts
    // of groups 5, 2, 5 give group 5 with two texts, then group 2.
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
      // A leader belongs to the group of the first text whose insertion point meets the leader's
      // second point.
      if (std::fabs(ld->points[1].x - td->points[0].x) < 1e-6 && std::fabs(ld->points[1].y - td->points[0].y) < 1e-6) {
        out->SetAt(r.group, lead);
        break;
      }
    }
  }
  return static_cast<int>(out->GetCount());
}

int zboBziRenumGrpNo(const std::vector<B_FigNode*>& members) {
  // Filled from all members before any number changes, so a number picked as free cannot belong to
  // a later member.
  bool used[256] = {};
  std::vector<std::vector<B_FigNode*>> texts;
  for (B_FigNode* m : members) {
    texts.emplace_back();
    if (!m || bfigIsAlive(m) != 1) continue;
    texts.back() = annotationsOf(m);
    for (B_FigNode* t : texts.back()) {
      ZBO_BokiRec r{};
      if (zboBokiRecord(t, &r)) used[r.group] = true;
    }
  }
  bool taken[256] = {};
  int renumbered = 0;
  for (const std::vector<B_FigNode*>& own : texts) {
    // This member's groups: kept where no earlier member took the number, else moved to a free one.
    uint8_t to[256];
    bool mapped[256] = {};
    for (B_FigNode* t : own) {
      ZBO_BokiRec r{};
      if (!zboBokiRecord(t, &r) || mapped[r.group]) continue;
      mapped[r.group] = true;
      to[r.group] = r.group;
      if (!taken[r.group]) continue;
      // With members holding groups {1, 2} and {1, 3}, the second member's group 1 clashes and
      // moves to 4, as 1 to 3 are in use.
      int k = 1;
      while (k < 256 && (used[k] || taken[k])) ++k;
      if (k == 256) continue;   // no number left: the group keeps its own
      used[k] = true;
      to[r.group] = static_cast<uint8_t>(k);
    }
    for (B_FigNode* t : own) {
      ZBO_BokiRec r{};
      if (!zboBokiRecord(t, &r)) continue;
      const uint8_t from = r.group;
      if (to[from] != from) {
        r.group = to[from];
        hs::fig::noteChange(t);
        hs::fig::data(t)->attrs.set(ZBO_BOKI_GROUP, &r, sizeof r);
        ++renumbered;
      }
    }
    // The records are read again here so that the new numbers are the ones marked for later
    // members.
    for (B_FigNode* t : own) {
      ZBO_BokiRec r{};
      if (zboBokiRecord(t, &r)) taken[r.group] = true;
    }
  }
  return renumbered;
}
