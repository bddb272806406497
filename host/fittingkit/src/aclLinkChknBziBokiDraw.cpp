// Link and annotation check of a changed member (see aclLinkChknBziBokiDraw.h).
#include "aclLinkChknBziBokiDraw.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "figstore.h"
#include "member_msgs.h"
#include "zbzi.h"
#include "figstore_internal.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"

namespace {

constexpr double kOnLine = 1.0;   // how far a member's end may lie off the chain's axis

bool straight(B_FigNode* n) {
  return n && bfigIsAlive(n) == 1 && bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) == 1;
}

// The axis of a straight member, live or deleted: its first two points.
bool axisOf(B_FigNode* n, tagRPT3* a, tagRPT3* b) {
  const FigData* d = n ? hs::fig::data(n) : nullptr;
  if (!d || d->points.size() < 2) return false;
  *a = d->points[0];
  *b = d->points[1];
  return true;
}

// The chain of a member: the member and the straights joined to it, straight to straight.
std::vector<B_FigNode*> chainOf(B_FigNode* member) {
  std::vector<B_FigNode*> chain{member}, todo{member};
  while (!todo.empty()) {
    B_FigNode* n = todo.back();
    todo.pop_back();
    if (!straight(n)) continue;
    Z_CBziComn bzi(n);
    for (int c = 0; c < bzi.GetConnectNum(); ++c) {
      B_FigNode* o = bzi.GetConnectNode(c);
      if (straight(o) && std::find(chain.begin(), chain.end(), o) == chain.end()) {
        chain.push_back(o);
        todo.push_back(o);
      }
    }
  }
  return chain;
}

double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// Where a point falls along a straight's axis: its distance from the axis line and the share of
// the axis (0 at the first point, 1 at the second) its foot lies at.
bool footOn(B_FigNode* piece, const tagRPT3& p, double* off, double* at) {
  tagRPT3 a, b;
  if (!axisOf(piece, &a, &b)) return false;
  const tagRPT3 u = sub(b, a), v = sub(p, a);
  const double l2 = dot(u, u);
  if (l2 <= 0) return false;
  const double k = dot(v, u) / l2;
  const tagRPT3 f{a.x + u.x * k, a.y + u.y * k, a.z + u.z * k};
  *off = std::sqrt(dot(sub(p, f), sub(p, f)));
  *at = k;
  return true;
}

// Whether a deleted member lay on the chain: both its ends on the axis line of one of the chain's
// straights, over a stretch that shares some length with it.
bool layOnChain(B_FigNode* gone, const std::vector<B_FigNode*>& chain) {
  tagRPT3 a, b;
  if (!axisOf(gone, &a, &b)) return false;
  for (B_FigNode* piece : chain) {
    double oa, ka, ob, kb;
    if (!straight(piece) || !footOn(piece, a, &oa, &ka) || !footOn(piece, b, &ob, &kb)) continue;
    if (oa <= kOnLine && ob <= kOnLine && std::max(ka, kb) > 0 && std::min(ka, kb) < 1) return true;
  }
  return false;
}

// The straight of the chain an annotation stands by: the one whose axis span holds the foot of
// its insertion point in plan, else the one whose span comes nearest to it.
B_FigNode* pieceUnder(const tagRPT3& at, const std::vector<B_FigNode*>& chain) {
  B_FigNode* best = nullptr;
  double bestGap = 0;
  for (B_FigNode* piece : chain) {
    tagRPT3 a, b;
    if (!straight(piece) || !axisOf(piece, &a, &b)) continue;
    const double ux = b.x - a.x, uy = b.y - a.y, l2 = ux * ux + uy * uy;
    if (l2 <= 0) continue;
    const double k = ((at.x - a.x) * ux + (at.y - a.y) * uy) / l2;
    const double gap = (k < 0 ? -k : k > 1 ? k - 1 : 0) * std::sqrt(l2);
    if (!best || gap < bestGap) {
      best = piece;
      bestGap = gap;
    }
  }
  return best;
}

}  // namespace

int aclLinkChknBziBokiDraw(B_FigNode* member, int show, void* data, int mode) {
  if (!member || !bfigIsAlive(member)) return 0;
  hs::Event e;
  e.kind = "note";
  e.code = member->id;
  e.text = "aclLinkChknBziBokiDraw";
  e.detail = "show " + std::to_string(show) + " mode " + std::to_string(mode) + (data ? " data" : "");
  hs::logEvent(std::move(e));
  // The annotations of members that were part of the chain and that the change under way
  // deleted (a run laid anew as other pieces) go onto the piece they stand by.
  const std::vector<B_FigNode*> chain = chainOf(member);
  BGB_CZum* zum = bfigGetNodeZum(member);
  // Only the deleted members that lay on the chain can have annotations to move: with none, no
  // annotation of the drawing needs a look.
  std::vector<B_FigNode*> gone;
  for (B_FigNode* n : hs::fig::openUnitFigures(zum).deleted)
    if (layOnChain(n, chain)) gone.push_back(n);
  int result = 1;
  if (gone.empty()) return result;
  // Their annotations: a member and its annotation are linked both ways, the member's keys from
  // ZBO_LINK_FIRST naming its annotations (a deleted member keeps its links).
  std::vector<B_FigNode*> texts;
  for (B_FigNode* owner : gone)
    for (const auto& [key, link] : hs::fig::data(owner)->links) {
      if (key < ZBO_LINK_FIRST || key > ZBO_LINK_LAST || hs::fig::drawingById(link.zid) != zum) continue;
      B_FigNode* t = bfigNode(zum, link.id);
      if (t && bfigIsAlive(t) == 1 && bfigNodeFounder(t) == t && std::find(texts.begin(), texts.end(), t) == texts.end())
        texts.push_back(t);
    }
  std::sort(texts.begin(), texts.end(), [](B_FigNode* a, B_FigNode* b) { return a->id < b->id; });
  for (B_FigNode* text : texts) {
    if (bfigHandleID(text) != 0x50070 || !hs::fig::data(text)->attrs.count(ZBO_BOKI_GROUP)) continue;
    // The member the annotation names, when the change under way deleted it.
    const FigData* td = hs::fig::data(text);
    const auto link = td->links.find(ZBO_LINK_FIRST);
    if (link == td->links.end() || hs::fig::drawingById(link->second.zid) != zum) continue;
    B_FigNode* owner = nullptr;
    for (B_FigNode* n : gone)
      if (n->id == link->second.id) owner = n;
    if (!owner) continue;
    B_FigNode* piece = td->points.empty() ? nullptr : pieceUnder(td->points[0], chain);
    if (!piece || bobjSend(text, ZBO_MSG_LEAD_TARGET, &piece) != 0) result = 0;
  }
  return result;
}

int aclBokiGetNum(B_FigNode* member, int counts[ACL_BOKI_COUNTS]) {
  for (int k = 0; k < ACL_BOKI_COUNTS; ++k) counts[k] = 0;
  if (!member || bfigIsAlive(member) != 1) return 0;
  const Z_CBokiBziCone cones(member);
  int total = 0;
  for (int i = 0; i < cones.GetCnt(); ++i) {
    B_FigNode* t = cones.GetCone(i);
    ZBO_BokiRec r{};
    if (!t || bfigIsAlive(t) != 1 || !zboBokiRecord(t, &r)) continue;
    ++counts[std::min<int>(r.kind, ACL_BOKI_COUNTS - 1)];
    ++total;
  }
  return total;
}
