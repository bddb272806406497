// The approach of a refrigerant run onto a connection: the run comes in along the connection's
// axis over the lead-in length of the drawing's settings, changes level in front of it when it
// must, and ends exactly on the connection point.
#include <cmath>

#include "AcmdReib.h"
#include "figstore.h"
#include "geomkit.h"
#include "member_msgs.h"

namespace {

constexpr double kTol = 0.001;

bool samePt(const tagRPT3& a, const tagRPT3& b) { return lchkpos3dPtPt(&a, &b) != 0; }

tagRPT3 endOf(const B_CFormVctPt* f, int atHead) { return f->GetPt(atHead ? 0 : f->GetNum() - 1); }

// The point added by an extension carries flag 0 (a generated point).
void extend(B_CFormVctPt* pts, B_CAEAR<uint8_t>* flags, const tagRPT3& p, int atHead, int bendMode) {
  acmdReibExtendEnd(pts, flags, p, atHead, nullptr, bendMode, 1, nullptr);
}

// The foot of p on the line through a and b (3-D); false when a and b coincide.
bool footOnLine(const tagRPT3& p, const tagRPT3& a, const tagRPT3& b, tagRPT3* foot, double* t) {
  const tagRPT3 d{b.x - a.x, b.y - a.y, b.z - a.z};
  const double l2 = d.x * d.x + d.y * d.y + d.z * d.z;
  if (l2 < kTol * kTol) return false;
  *t = ((p.x - a.x) * d.x + (p.y - a.y) * d.y + (p.z - a.z) * d.z) / l2;
  *foot = {a.x + d.x * *t, a.y + d.y * *t, a.z + d.z * *t};
  return true;
}

}  // namespace

int acmdReibApproach(tagACD_ReibaiWork* state, B_CFormVctPt* routePts, B_CAEAR<uint8_t>* ptFlags, int atHead,
                     tagRPT3* connectPt, tagRPT3* keptEnd, uint8_t endMode, uint8_t dropGenerated,
                     const tagRPT3* target, const tagZFG_BziGetSizeParm* hit) {
  if (!routePts || !target || !hit) return 0;
  BGB_CSheet* sheet = hit->node ? bfigGetNodeSheet(hit->node) : (state ? state->sheet : nullptr);
  if (connectPt) *connectPt = *target;
  // The generated points at the active end go; the fixed point reached is kept or restored.
  if (dropGenerated && ptFlags) {
    while (routePts->GetNum() > 1 && ptFlags->GetSize() == routePts->GetNum()) {
      const uint32_t i = atHead ? 0 : routePts->GetNum() - 1;
      if ((*ptFlags)[i] != 0) break;
      std::vector<tagRPT3> pts = routePts->Points();
      pts.erase(pts.begin() + i);
      routePts->SetNum(0);
      for (const tagRPT3& p : pts) routePts->Add(p);
      ptFlags->RemoveAt(i);
    }
    const uint32_t i = atHead ? 0 : routePts->GetNum() - 1;
    if (routePts->GetNum() > 0 && keptEnd) {
      if (endMode == ACD_REIB_END_KEEP) *keptEnd = routePts->GetPt(i);
      if (endMode == ACD_REIB_END_RESTORE) routePts->SetPt(i, *keptEnd);
    }
  }
  if (routePts->GetNum() == 0) return 0;
  const int bendMode = state && state->returnBend == 1 ? 1 : 0;
  const double w = acmdReibTakeOutLength(sheet);
  const tagRPT3 pa = hit->p[0], pc = hit->p[2];
  // The lead-in point out from the connection, away from its axis point, at the target's level.
  auto leadIn = [&](const tagRPT3& a, const tagRPT3& c) {
    const tagRPT3 d{c.x - a.x, c.y - a.y, c.z - a.z};
    const double l = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (l < kTol) return c;
    return tagRPT3{c.x + d.x / l * w, c.y + d.y / l * w, c.z + d.z / l * w};
  };
  tagRPT3 r = leadIn({pa.x, pa.y, target->z}, {pc.x, pc.y, target->z});
  tagRPT3 e = endOf(routePts, atHead);
  tagRPT3 foot{};
  double t = 0;
  if (!footOnLine(e, pa, pc, &foot, &t)) return 0;
  if (t >= -1e-9 && t <= 1 + 1e-9) {
    // The end stands beside the connection's axis: the run's end stretch is brought to where the
    // lead-in point's foot falls on it.
    r = leadIn(pa, pc);
    const uint32_t n = routePts->GetNum();
    if (n > 2 || (n == 2 && !(state && state->startEquipment))) {
      const tagRPT3 second = routePts->GetPt(atHead ? 1 : n - 2);
      tagRPT3 f{};
      double s = 0;
      if (footOnLine(r, second, e, &f, &s)) extend(routePts, ptFlags, f, atHead, bendMode);
      e = endOf(routePts, atHead);
    }
  }
  const bool vertical = std::hypot(pa.x - pc.x, pa.y - pc.y) < kTol && std::fabs(pa.z - pc.z) >= kTol;
  if (state) state->approachOnSegment = vertical ? 1 : 0;
  if (!vertical) {
    if (std::fabs(e.z - r.z) >= kTol) {
      // A level leg: out to the lead-in point's plan position at the run's own level first when
      // the run is still far off, else at the run's end.
      const double far = std::hypot(r.x - target->x, r.y - target->y);
      if (std::hypot(e.x - target->x, e.y - target->y) > far + kTol && far > w - kTol) {
        const tagRPT3 over = endMode == ACD_REIB_END_KEEP ? tagRPT3{r.x, r.y, r.z} : tagRPT3{r.x, r.y, e.z};
        extend(routePts, ptFlags, over, atHead, bendMode);
      } else {
        extend(routePts, ptFlags, {e.x, e.y, r.z}, atHead, bendMode);
      }
    }
  } else {
    // A vertical connection: the lead-in point on the vertical through the connection point; the
    // run's end is brought over it.
    r = leadIn(pa, pc);
    const uint32_t n = routePts->GetNum();
    if (n >= 2) {
      const tagRPT3 second = routePts->GetPt(atHead ? 1 : n - 2);
      const tagRVCT3 stretch{second, e};
      tagRPT3 f{};
      if (lpt3dVertToSeg(&r, &stretch, &f) & 0x3) extend(routePts, ptFlags, f, atHead, bendMode);
    }
    e = endOf(routePts, atHead);
    if (std::hypot(e.x - r.x, e.y - r.y) >= kTol) extend(routePts, ptFlags, {r.x, r.y, e.z}, atHead, bendMode);
  }
  extend(routePts, ptFlags, r, atHead, bendMode);
  if (samePt(*target, endOf(routePts, atHead))) return 1;
  if (atHead) {
    std::vector<tagRPT3> pts = routePts->Points();
    pts.insert(pts.begin(), *target);
    routePts->SetNum(0);
    for (const tagRPT3& p : pts) routePts->Add(p);
    const uint8_t zero = 0;
    if (ptFlags) ptFlags->Insert(&zero, 0);
  } else {
    routePts->Add(*target);
    if (ptFlags) ptFlags->Add(uint8_t{0});
  }
  return 1;
}

void acmdReibDropGenerated(B_CFormVctPt* routePts, B_CAEAR<uint8_t>* ptFlags, int atHead) {
  if (!routePts || !ptFlags) return;
  const uint32_t n = routePts->GetNum(), nf = ptFlags->GetSize();
  uint32_t k = 0;
  while (k < n && k < nf && (*ptFlags)[atHead ? k : nf - 1 - k] == 0) ++k;
  if (!k) return;
  std::vector<tagRPT3> pts = routePts->Points();
  if (atHead)
    pts.erase(pts.begin(), pts.begin() + k);
  else
    pts.resize(n - k);
  routePts->SetNum(0);
  for (const tagRPT3& p : pts) routePts->Add(p);
  for (uint32_t i = 0; i < k; ++i) ptFlags->RemoveAt(atHead ? 0 : ptFlags->GetSize() - 1);
}
