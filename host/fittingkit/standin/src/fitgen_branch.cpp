// Branch fittings. Round, pipe and refrigerant branches (kinds 92 and 42) and tees (93, and 43
// with its legs at 45 degrees) take the branch's start, the main run's start and end, (for the
// tees the opposite leg's end,) and the branch's end; the branch must start inside the main run.
// Rectangular branch pieces (92) take the foot of the branch on the main run, the main run and
// the branch run, or three runs (in, out, branch); rectangular tees (93) one run per leg.
#include <algorithm>
#include <cmath>
#include "fitgen.h"
#include "partsplit.h"

namespace hs::fit::gen {

using namespace geo;

namespace {

bool kindIs(const std::string& code, const char* two) { return code.size() >= 7 && code.compare(5, 2, two) == 0; }

void branchSizeDefaults(PartInput* in) {
  auto fill = [&](int k, int from) {
    if (!in->wh[k][0]) {
      in->wh[k][0] = in->wh[from][0];
      in->wh[k][1] = in->wh[from][1];
    }
    if (!in->dia[k]) in->dia[k] = in->dia[from];
    if (!in->pipe[k]) in->pipe[k] = in->pipe[from];
    if (in->refr1[k] <= 0 && in->refr2[k] <= 0) {
      in->refr1[k] = in->refr1[from];
      in->refr2[k] = in->refr2[from];
    }
  };
  fill(1, 0);
  fill(2, 0);
  fill(3, 2);
  for (int k = 4; k < 8; ++k)
    if (!in->pipe[k]) in->pipe[k] = in->pipe[2];
}

void legOutline(PartState* st, const tagRPT3& from, const tagRPT3& to, double w) {
  const tagRPT3 d = unit(sub(to, from));
  if (!singleLine(*st)) st->outline.push_back(band(from, to, cross(d, across(d, {0, 0, 1})), w));
  st->outline.push_back(line({from, to}));
}

// Where the first leg's line meets the line of the first leg across it, in plan at the first
// port's height; false when every leg runs in line with the first.
bool legsMeet(const PartState& st, tagRPT3* out) {
  const PartPort& a = st.ports[0];
  for (size_t k = 1; k < st.ports.size(); ++k) {
    const PartPort& b = st.ports[k];
    const double det = a.dir.x * b.dir.y - a.dir.y * b.dir.x;
    if (std::fabs(det) < 1e-9) continue;
    const double t = ((b.pt.x - a.pt.x) * b.dir.y - (b.pt.y - a.pt.y) * b.dir.x) / det;
    *out = tagRPT3{a.pt.x + a.dir.x * t, a.pt.y + a.dir.y * t, a.pt.z};
    return true;
  }
  return false;
}

// The legs of a split of any angle: each from its port in to a point of its own, kept after the
// legs' pairs (a split made from a tee starts with every leg running in to the tee's middle),
// each leg drawn at its port's width.
bool anyAngleSplitLegs(PartState* st, std::string* why) {
  PartInput& in = st->in;
  const size_t legs = st->ports.size(), pairs = 2 * legs;
  if (in.pts.size() < pairs) return refuse(why, "a split needs its legs");
  std::vector<tagRPT3> inner;
  if (in.pts.size() >= pairs + legs) {
    inner.assign(in.pts.begin() + long(pairs), in.pts.begin() + long(pairs + legs));
  } else {
    tagRPT3 middle;
    if (!legsMeet(*st, &middle)) return refuse(why, "the legs of a split do not meet");
    inner.assign(legs, middle);
  }
  in.pts.resize(pairs);
  for (const tagRPT3& p : inner) {
    in.pts.push_back(p);
    st->axis.push_back(p);
  }
  st->length = dist(st->ports[0].pt, inner[0]);
  for (size_t k = 0; k < legs; ++k) legOutline(st, st->ports[k].pt, inner[k], st->ports[k].size[0]);
  return true;
}

// A split of any angle with two outlets given as a branch piece is (its foot, the main run's
// start, the foot, the main run's end, the foot, a point on the branch's side): its legs are laid
// as the branch piece lays its ends (the main run's ends a branch width and 50 apart from the
// foot each way, the branch end across the run at least half the run's width and 100 out), each
// leg from its port in to the foot.
void anyAngleSplitOfFoot(PartInput* in, double wm, double wb) {
  const std::vector<tagRPT3> p = in->pts.get();
  if (p.size() != 6 || dist(p[0], p[2]) >= 0.001 || dist(p[0], p[4]) >= 0.001 || dist(p[1], p[3]) < 0.001) return;
  const tagRPT3 f = p[0], dm = unit(sub(p[3], p[1]));
  if (dist(p[5], f) < 0.001) return;
  const double hm = wb / 2 + 50;
  const tagRPT3 db = across(dm, sub(p[5], f));
  const double reach = std::max(wm / 2 + 100, dot(sub(p[4], f), db));
  const tagRPT3 e1 = sub(f, mul(dm, hm)), e2 = add(f, mul(dm, hm)), e3 = add(f, mul(db, reach));
  in->pts = {sub(e1, dm), e1, e2, add(e2, dm), e3, add(e3, db), f, f, f};
}

}  // namespace

void splitKeepPorts(PartState* st, double branchWidth);

bool tee(PartState* st, std::string* why) {
  PartInput& in = st->in;
  const bool fourLegs = kindIs(in.code, "93") || kindIs(in.code, "43");
  const bool at45 = kindIs(in.code, "42") || kindIs(in.code, "43");
  if (in.pts.size() < (fourLegs ? 5u : 4u)) return refuse(why, "a branch needs the main run and the branch");
  const tagRPT3 s = in.pts[0], m0 = in.pts[1], m1 = in.pts[2];
  const tagRPT3 bEnd = fourLegs ? in.pts[4] : in.pts[3];
  const double mainLen = dist(m0, m1);
  if (mainLen < 0.001) return refuse(why, "the main run has no length");
  const tagRPT3 dm = unit(sub(m1, m0));
  const double t = dot(sub(s, m0), dm);
  if (t <= 0.5 || t >= mainLen - 0.5) return refuse(why, "the branch does not start inside the main run");
  in.pts.resize(fourLegs ? 5 : 4);
  const tagRPT3 f = add(m0, mul(dm, t));
  const tagRPT3 vb = sub(bEnd, s);
  if (len(vb) < 0.001) return refuse(why, "the branch has no length");
  const tagRPT3 u = across(dm, vb);
  const double sgn = dot(vb, dm) >= 0 ? 1 : -1;
  const tagRPT3 db = at45 ? unit(add(u, mul(dm, sgn))) : u;
  tagRPT3 dq = at45 ? unit(add(mul(u, -1), mul(dm, sgn))) : mul(u, -1);
  if (fourLegs && dist(in.pts[3], s) > 0.001) dq = unit(sub(in.pts[3], s));
  clampSizes(st);
  branchSizeDefaults(&in);
  double sz[4], wm = 0, wb = 0;
  if (!slotSize(*st, 0, sz, &wm) || !slotSize(*st, 2, sz, &wb)) return refuse(why, "no size for the part");
  const double big = std::max(wm, wb);
  const double hm = 0.6 * big + 20;
  const double hb = (0.5 * wm + 0.3 * wb + 20) * (at45 ? 1.5 : 1.0);
  const tagRPT3 e1 = sub(f, mul(dm, hm)), e2 = add(f, mul(dm, hm)), e3 = add(f, mul(db, hb));
  st->axis = {f, e1, e2, e3};
  st->ports = {port(*st, e1, mul(dm, -1), 0, 1), port(*st, e2, dm, 1, 2), port(*st, e3, db, 2, 3)};
  if (fourLegs) {
    const tagRPT3 e4 = add(f, mul(dq, hb));
    st->axis.push_back(e4);
    st->ports.push_back(port(*st, e4, dq, 3, 4));
  }
  st->length = 2 * hm;
  st->outline.clear();
  legOutline(st, e1, e2, wm);
  for (size_t k = 3; k < st->axis.size(); ++k) legOutline(st, f, st->axis[k], wb);
  return true;
}

bool ductBranch(PartState* st, std::string* why) {
  PartInput& in = st->in;
  if (portClass(st->srch->family) != 1) return refuse(why, "rectangular branches only");
  branchSizeDefaults(&in);
  double sz[4], wm = 0, wb = 0;
  if (!slotSize(*st, 0, sz, &wm) || !slotSize(*st, 2, sz, &wb)) return refuse(why, "no size for the part");
  st->outline.clear();
  const bool anyAngle = zbiIsAnyAngleSplit(in.code.c_str()) == 1;
  if (!kindIs(in.code, "93") && !anyAngle) splitKeepPorts(st, wb);
  if (anyAngle && st->srch->ends == 3) anyAngleSplitOfFoot(&in, wm, wb);
  if (kindIs(in.code, "93") || anyAngle) {
    // One run per leg: the first leg arrives at the tee (its end is the port), the others leave it
    // (their starts are the ports).
    if (in.pts.size() < 6) return refuse(why, "a tee needs three legs");
    st->axis.clear();
    st->ports.clear();
    for (int k = 0; k < 4 && 2 * k + 1 < static_cast<int>(in.pts.size()); ++k) {
      const tagRPT3 a = in.pts[2 * k], b = in.pts[2 * k + 1];
      if (dist(a, b) < 0.001) continue;
      const tagRPT3 nearEnd = k == 0 ? b : a, farEnd = k == 0 ? a : b;
      int ctr = static_cast<int>(st->axis.size());
      st->axis.push_back(nearEnd);
      st->axis.push_back(farEnd);
      st->ports.push_back(port(*st, nearEnd, sub(farEnd, nearEnd), k, ctr));
    }
    if (st->ports.size() < 3) return refuse(why, "a tee needs three legs");
    if (anyAngle) return anyAngleSplitLegs(st, why);
    st->length = dist(st->axis[0], st->axis[2]);
    tagRPT3 c = st->axis[0];
    for (size_t k = 0; k < st->ports.size(); ++k) legOutline(st, c, st->ports[k].pt, k < 2 ? wm : wb);
    return true;
  }
  if (in.pts.size() < 6) return refuse(why, "a branch piece needs the main run and the branch");
  const bool threeRuns = dist(in.pts[0], in.pts[2]) >= 0.001;
  const tagRPT3 bs = in.pts[4], bEnd = in.pts[5];
  tagRPT3 dm, f, e1, e2;
  const double hm = wb / 2 + 50;
  if (threeRuns) {
    // First run in, third run out, second run the branch.
    if (dist(in.pts[0], in.pts[1]) < 0.001) return refuse(why, "the main run has no length");
    dm = unit(sub(in.pts[1], in.pts[0]));
    e1 = in.pts[1];
    f = add(e1, mul(dm, dot(sub(bs, e1), dm)));
    e2 = dist(in.pts[2], e1) > 1.0 ? in.pts[2] : add(f, mul(dm, hm));
  } else {
    if (dist(in.pts[1], in.pts[3]) < 0.001) return refuse(why, "the main run has no length");
    dm = unit(sub(in.pts[3], in.pts[1]));
    f = in.pts[0];
    e1 = sub(f, mul(dm, hm));
    e2 = add(f, mul(dm, hm));
  }
  if (dist(bEnd, f) < 0.001) return refuse(why, "the branch has no length");
  const tagRPT3 db = across(dm, sub(bEnd, f));
  const double reach = std::max(wm / 2 + 100, dot(sub(bs, f), db));
  const tagRPT3 e3 = add(f, mul(db, reach));
  st->axis = {f, e1, e2, e2, e3, bEnd};
  st->ports = {port(*st, e1, mul(dm, -1), 0, 1), port(*st, e2, dm, 1, 2), port(*st, e3, db, 2, 4)};
  st->length = dist(e1, e2);
  legOutline(st, e1, e2, wm);
  legOutline(st, f, e3, wb);
  return true;
}

}  // namespace hs::fit::gen
