// Sleeves and boxes (the "SLEB" family, catalogue_sleeves.cpp): a casing along its axis from the
// face where the run enters a building element to the face where it leaves. A box takes the width
// and height of the attribute record's first size pair (the width across the axis, level, the
// height square to both); a round sleeve takes the first pipe size as its diameter, else the
// first round-duct diameter. The two ends carry the sleeve's size; a casing's ends have the
// family "SLEB" and join no run member, a real sleeve's ends (types 2 and 8) are of the run's
// family and join the pieces of the run on either side.
#include <cstring>
#include <string>
#include "fitgen.h"
#include "partindex_internal.h"

namespace hs::fit::gen {

using namespace geo;

bool sleeve(PartState* st, std::string* why) {
  PartInput& in = st->in;
  if (in.pts.size() < 2) return refuse(why, "a sleeve needs its two axis points");
  const tagRPT3 s = in.pts[0], e = in.pts[1];
  if (dist(s, e) < 0.001) return refuse(why, "the sleeve has no length");
  const tagRPT3 u = unit(sub(e, s));
  const bool box = (st->srch->subId & 0xF000) == BZI_SUB_RECT;
  // Sleeve types 2 (with an inner flange) and 8 (the real sleeve for ducts) are real sleeves.
  const bool inlineKind = st->srch->category == 2 || st->srch->category == 8;
  double w = 0, h = 0;
  if (box) {
    w = static_cast<int16_t>(in.wh[0][0]);
    h = static_cast<int16_t>(in.wh[0][1]);
  } else {
    w = h = in.pipe[0] ? static_cast<int16_t>(in.pipe[0]) : static_cast<int16_t>(in.dia[0]);
  }
  if (w <= 0 || h <= 0) return refuse(why, "no size for the sleeve");
  // Width across the axis (level where the axis is not vertical), height square to both.
  tagRPT3 side = cross(tagRPT3{0, 0, 1}, u);
  side = len(side) < 1e-9 ? tagRPT3{1, 0, 0} : unit(side);
  const tagRPT3 up = unit(cross(u, side));
  st->axis = PointList{s, e};
  st->length = dist(s, e);
  st->ports.clear();
  for (int k = 0; k < 2; ++k) {
    PartPort p;
    p.pt = k == 0 ? s : e;
    p.dir = k == 0 ? mul(u, -1) : u;
    p.size[0] = w;
    p.size[1] = box ? h : 0;
    // A real sleeve stands in the run in place of a length of it: its ends are those of the
    // run's family, so the run's pieces join it; a casing's ends join nothing.
    std::memcpy(p.family, inlineKind ? (box ? "DDCT" : "DSPI") : st->srch->family, 4);
    p.ctr = k;
    st->ports.push_back(p);
  }
  st->outline.clear();
  auto at = [&](const tagRPT3& p, double a, double b) { return add(p, add(mul(side, a), mul(up, b))); };
  const double a0 = -w / 2, a1 = w / 2, b0 = -h / 2, b1 = h / 2;
  const double as[2] = {a0, a1}, bs[2] = {b0, b1};
  for (double a : as)
    for (double b : bs) st->outline.push_back(line({at(s, a, b), at(e, a, b)}));
  for (const tagRPT3& p : {s, e})
    st->outline.push_back(line({at(p, a0, b0), at(p, a1, b0), at(p, a1, b1), at(p, a0, b1), at(p, a0, b0)}));
  return true;
}

}  // namespace hs::fit::gen
