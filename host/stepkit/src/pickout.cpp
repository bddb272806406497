// The pick-out: the figures under a picked point, filtered by the active selection conditions.
#include <algorithm>
#include <cmath>
#include "figstore.h"
#include "framekit.h"
#include "partengine.h"
#include "stepkit.h"
#include "figelem_engine.h"
#include "figstore_internal.h"
#include "partengine_internal.h"

namespace {

double planDist(const tagRPT& p, const tagRPT3& a) { return std::hypot(p.x - a.x, p.y - a.y); }

// Plan distance from p to the segment a-b.
double planDistSeg(const tagRPT& p, const tagRPT3& a, const tagRPT3& b) {
  double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  if (l2 <= 0) return planDist(p, a);
  double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Plan distance from p to what a figure shows of itself: the lines its engine draws it with (a
// member's outline and centre line) or else its point polyline, and its ports. A bend's points
// are no line of it: past its ends they run out along both legs, over the straights that follow.
double figDist(const tagRPT& p, B_FigNode* f) {
  const FigData* d = static_cast<const FigData*>(bfigGetNodeData(f));
  double best = 1e300;
  if (!d) return best;
  std::vector<B_CForm> forms;
  uint16_t kind = 0;
  if (hs::fig::engineElementForms(f, forms, &kind)) {
    for (const B_CForm& form : forms) best = std::min(best, hs::fig::planDistToForm({p.x, p.y, 0}, form));
  } else {
    for (size_t i = 0; i < d->points.size(); ++i)
      best = std::min(best, i + 1 < d->points.size() ? planDistSeg(p, d->points[i], d->points[i + 1])
                                                     : planDist(p, d->points[i]));
  }
  for (const FigPort& q : d->ports) best = std::min(best, planDist(p, q.pos));
  return best;
}

// Number of the end nearest the point, as a member's end items number it (the index of the
// end's point in the part's axis; for figures the part engine did not make, the port number);
// -1 without ports.
int32_t nearestEnd(const tagRPT& p, B_FigNode* f) {
  const FigData* d = static_cast<const FigData*>(bfigGetNodeData(f));
  int32_t best = -1;
  double bestDist = 0;
  if (!d) return best;
  for (size_t i = 0; i < d->ports.size(); ++i) {
    double dd = planDist(p, d->ports[i].pos);
    if (best < 0 || dd < bestDist) best = int32_t(i), bestDist = dd;
  }
  const hs::fit::PartState* st = best >= 0 ? hs::fit::partOf(f) : nullptr;
  if (st && size_t(best) < st->ports.size()) return st->ports[size_t(best)].ctr;
  return best;
}

}  // namespace

int BCLB_CPickOut2::Set(int32_t window, int32_t aperture, tagRPT pt) {
  m_hits.clear();
  m_pos = 0;
  BGB_CZum* zum = bgbZidToPtr(static_cast<int16_t>(window));
  if (!zum) return 0;
  double tol = aperture > 0 ? aperture : 0;
  struct Found {
    tagBCLB_PickFig hit;
    double dist;
  };
  std::vector<Found> found;
  for (B_FigNode* f : hs::fig::queryPoint(zum, {pt.x, pt.y, 0}, tol)) {
    if (!bfigIsAlive(f)) continue;
    if (const BGB_CSheet* s = bfigGetNodeSheet(f); s && !s->IsNowEditOn()) continue;   // a sheet not open to editing
    double d = figDist(pt, f);
    if (d > tol) continue;
    tagBCLB_PickFig h;
    h.fig = f;
    if (BGB_sCSel.cnd[0].elementPick == 1) {
      B_CAEAR<B_FigNode*> kids;
      bfigGetChildren(f, &kids);
      if (kids.GetSize() > 0) {
        double kb = 1e300;
        for (uint32_t i = 0; i < kids.GetSize(); ++i) {
          double kd = figDist(pt, kids[i]);
          if (kd < kb) kb = kd, h.element = kids[i], h.index = int32_t(i);
        }
      } else {
        h.element = f;
        h.index = nearestEnd(pt, f);
      }
    }
    if (!BGB_sCSel.Accepts(f, &h)) continue;
    found.push_back({h, d});
  }
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    if (a.dist != b.dist) return a.dist < b.dist;
    return a.hit.fig->id < b.hit.fig->id;
  });
  for (const Found& f : found) m_hits.push_back(f.hit);
  return 1;
}

int BCLB_CPickOut2::Get(tagBCLB_PickFig* hit, int) {
  if (m_hits.empty() || !hit) return 0;
  *hit = m_hits[m_pos];
  m_pos = (m_pos + 1) % m_hits.size();
  return 1;
}
