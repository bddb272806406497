// The sleeves that go with a member (see zfg_rendosleb.h).
#include "zfg_rendosleb.h"

#include <cmath>
#include <set>

#include "bpg_placegroup.h"
#include "figplace.h"
#include "figstore.h"
#include "framekit.h"
#include "zfg_sizechg.h"
#include "figstore_internal.h"
#include "partengine_internal.h"

namespace {

// Finds the free-standing sleeves that lie on a member's line and works out the offset each one
// takes. Candidates come from the member's placement group and from the linked figures on other
// sheets; zfigGetRendoSleb filters them, and placeOn and along turn a sleeve's axis into a
// fraction of the line. That fraction blends the offsets given for the line's two ends.
bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1 && n->data; }

bool isSleeve(B_FigNode* n) {
  return hs::fit::memberPartOf(n) &&
         (bobjSend(n, ZFG_MSG_IS_RECT_SLEEVE, nullptr) == 1 || bobjSend(n, ZFG_MSG_IS_ROUND_SLEEVE, nullptr) == 1);
}

bool standsFree(B_FigNode* n) {
  for (const FigPort& p : n->data->ports)
    if (p.partner) return false;
  return true;
}

// Where p lies along the line (0 at its start, 1 at its end), when it lies on it between its
// ends; -1 otherwise.
double along(const tagRVCT3& line, const tagRPT3& p) {
  const tagRPT3 v = line.Vector(), w = p.Sub(line.s);
  const double l2 = v.x * v.x + v.y * v.y + v.z * v.z;
  // A line shorter than a millionth has no usable direction, and dividing by its squared length
  // would give a meaningless fraction.
  if (l2 < 1e-12) return -1;
  const double t = (v.x * w.x + v.y * w.y + v.z * w.z) / l2;
  const tagRPT3 foot{line.s.x + v.x * t, line.s.y + v.y * t, line.s.z + v.z * t};
  const double off = std::sqrt((p.x - foot.x) * (p.x - foot.x) + (p.y - foot.y) * (p.y - foot.y) +
                               (p.z - foot.z) * (p.z - foot.z));
  const double tol = 0.5 / std::sqrt(l2);   // half a millimetre
  if (off > 0.5 || t < -tol || t > 1 + tol) return -1;
  return t;
}

// The place of the sleeve along the line (its middle), or -1 when its axis is not on it.
double placeOn(const tagRVCT3& line, B_FigNode* sleeve) {
  // The part is used unchecked, so callers must have passed the figure through isSleeve first.
  const std::vector<tagRPT3>& pts = hs::fit::memberPartOf(sleeve)->in.pts;
  if (pts.size() < 2) return -1;
  const double a = along(line, pts[0]), b = along(line, pts[1]);
  return a < 0 || b < 0 ? -1 : (a + b) / 2;
}

}  // namespace

int zfigGetRendoSleb(tagZFG_RendoSlebParm* r) {
  if (!r) return 0;
  r->sleeves.clear();
  if (!alive(r->node)) return 0;
  BGB_CZum* zum = bfigGetNodeZum(r->node);
  BGB_CSheet* own = bfigGetNodeSheet(r->node);
  std::vector<B_FigNode*> candidates;
  B_PlaceGroupElem group;
  if (zum && bpgPlaceGroupAttrGet(r->node, &group) && BPG_CPlaceGroup::Instance()) {
    std::set<B_FigNode*> members;
    BPG_CPlaceGroup::Instance()->GetNode(zum->zid, group.id, &members);
    candidates.assign(members.begin(), members.end());
  }
  if (r->linkedNodes)
    for (INT_PTR i = 0; i < r->linkedNodes->GetSize(); ++i) {
      B_FigNode* n = r->linkedNodes->GetAt(i);
      if (alive(n) && bfigGetNodeSheet(n) != own) candidates.push_back(n);
    }
  for (B_FigNode* n : candidates) {
    // The order matters: alive must come before standsFree, which reads n->data without a check.
    if (n == r->node || !alive(n) || !isSleeve(n) || !standsFree(n)) continue;
    // A figure can be both in the group and among the linked nodes, or be linked twice; it is
    // reported once.
    bool dup = false;
    for (const tagZFG_RendoSleb& s : r->sleeves) dup = dup || s.node == n;
    if (dup) continue;
    const double t = placeOn(r->line, n);
    if (t < 0) continue;
    // With offsets (0,0,0) at the start and (100,0,0) at the end, a sleeve at t = 0.25 gets
    // (25,0,0).
    const tagRPT3 d = r->endOff.Sub(r->startOff);
    r->sleeves.push_back({n, {r->startOff.x + d.x * t, r->startOff.y + d.y * t, r->startOff.z + d.z * t}});
  }
  return static_cast<int>(r->sleeves.size());
}
