// Inline fittings: sockets (straight joints of every family), the round duct collar and the
// rectangular transition. They sit on one run direction between the first run and the second.
//   rectangular: first run's end, first run's start, second run's start, second run's end
//   round socket: first run's start, first run's end (the joint), second run's end
//   collar: the run's start, a point along it, the run's end
//   pipe and refrigerant sockets: first run's end (the joint), first run's start, second run's end
//   screwed joint: its start, a point behind it, a point ahead (it reaches from its start along the run)
#include <cstring>
#include <algorithm>
#include <cmath>
#include "fitgen.h"

namespace hs::fit::gen {

using namespace geo;

namespace {

bool isKind(const PartState& st, const char* kind) { return st.in.code.compare(4, 6, kind) == 0; }

// The second end takes the first end's size when it has none.
void secondSizeDefaults(PartInput* in) {
  for (int k = 1; k < 4; ++k) {
    if (!in->wh[k][0]) {
      in->wh[k][0] = in->wh[0][0];
      in->wh[k][1] = in->wh[0][1];
    }
    if (!in->dia[k]) in->dia[k] = in->dia[0];
    if (in->refr1[k] <= 0 && in->refr2[k] <= 0) {
      in->refr1[k] = in->refr1[0];
      in->refr2[k] = in->refr2[0];
    }
  }
  for (int k = 1; k < 8; ++k)
    if (!in->pipe[k]) in->pipe[k] = in->pipe[0];
}

// Outline of a straight piece from a (width wa) to b (width wb): a band (a tapered one between
// two widths) and its centre line, or the centre line alone.
void straightOutline(PartState* st, const tagRPT3& a, const tagRPT3& b, const tagRPT3& side, double wa, double wb) {
  st->outline.clear();
  if (!singleLine(*st)) {
    PartForm f;
    f.kind = 56;
    f.pts = {add(a, mul(side, wa / 2)), add(b, mul(side, wb / 2)), sub(b, mul(side, wb / 2)),
             sub(a, mul(side, wa / 2)), add(a, mul(side, wa / 2))};
    st->outline.push_back(f);
  }
  st->outline.push_back(line({a, b}));
}

// Rectangular inline pieces: from the first run's end to the second run's start, or `length`
// along the run when the two meet.
bool rectInline(PartState* st, double length, std::string* why) {
  PartInput& in = st->in;
  if (in.pts.size() < 4) return refuse(why, "the piece needs both runs");
  const tagRPT3 p1 = in.pts[0], a = in.pts[1], p2 = in.pts[2], b = in.pts[3];
  if (dist(p1, a) < 0.001) return refuse(why, "the first run has no length");
  const tagRPT3 d = unit(sub(p1, a));
  tagRPT3 e2 = dist(p1, p2) > 1.0 ? p2 : add(p1, mul(d, length));
  if (dot(sub(e2, p1), d) < 0.5) return refuse(why, "the second run starts behind the first");
  double sz[4], w1 = 0, w2 = 0;
  if (!slotSize(*st, 0, sz, &w1) || !slotSize(*st, 1, sz, &w2)) return refuse(why, "no size for the part");
  st->axis = {p1, a, e2, b};
  st->ports = {port(*st, p1, mul(d, -1), 0, 0), port(*st, e2, d, 1, 2)};
  st->length = dist(p1, e2);
  tagRPT3 up = in.pts.size() > 4 ? sub(in.pts[4], a) : tagRPT3{0, 0, 1};
  straightOutline(st, p1, e2, cross(d, across(d, up)), w1, w2);
  return true;
}

}  // namespace

bool socket(PartState* st, std::string* why) {
  PartInput& in = st->in;
  clampSizes(st);
  secondSizeDefaults(&in);
  const int cls = portClass(st->srch->family);
  if (cls == 1) return rectInline(st, 100, why);
  if (in.pts.size() < 3) return refuse(why, "a socket needs its joint and both runs");
  tagRPT3 j, d;
  double from = 0, to = 0;
  double sz[4], w = 0;
  if (!slotSize(*st, 0, sz, &w)) return refuse(why, "no size for the part");
  if (cls == 3 && isKind(*st, "T01NPL")) {
    // The screwed joint starts at its joint point and reaches along the run.
    j = in.pts[0];
    if (dist(j, in.pts[1]) < 0.001) return refuse(why, "the run has no direction");
    d = unit(sub(j, in.pts[1]));
    to = std::max(20.0, std::round(w * 0.8));
  } else if (cls == 2 && isKind(*st, "D01CAL")) {
    // The collar starts at the run's start and reaches along it.
    j = in.pts[0];
    if (dist(in.pts[2], j) < 0.001) return refuse(why, "the run has no length");
    d = unit(sub(in.pts[2], j));
    to = std::min(100.0, dist(in.pts[2], j));
  } else {
    j = cls == 2 ? in.pts[1] : in.pts[0];
    const tagRPT3 a = cls == 2 ? in.pts[0] : in.pts[1];
    if (dist(j, a) < 0.001) return refuse(why, "the first run has no length");
    d = unit(sub(j, a));
    double l = cls == 2 ? 100.0 : cls == 4 ? 30.0 : std::max(20.0, std::round(w * 0.8));
    from = -l / 2;
    to = l / 2;
  }
  in.pts.resize(3);
  const tagRPT3 e1 = add(j, mul(d, from)), e2 = add(j, mul(d, to));
  double w2 = 0;
  if (!slotSize(*st, 1, sz, &w2)) w2 = w;
  st->axis = {j, e1, e2};
  st->ports = {port(*st, e1, mul(d, -1), 0, 1), port(*st, e2, d, 1, 2)};
  st->length = to - from;
  straightOutline(st, e1, e2, levelSide(d, {0, 0, 1}), w, w2);
  return true;
}

bool transition(PartState* st, std::string* why) {
  if (portClass(st->srch->family) != 1) return refuse(why, "transitions are rectangular");
  // A second end with a width and no height is round (its diameter the width): the piece
  // joins a rectangular duct to a round one, and its round port is a round duct's.
  PartInput& pin = st->in;
  if (pin.wh[0][0] && pin.wh[0][1] && pin.wh[1][0] && !pin.wh[1][1]) {
    const uint16_t dia = pin.wh[1][0];
    pin.wh[1][1] = dia;
    if (!rectInline(st, 200, why)) return false;
    PartPort& r = st->ports.at(1);
    r.size[0] = dia;
    r.size[1] = 0;
    std::memcpy(r.family, "DSPI", 4);
    pin.wh[1][1] = 0;
    return true;
  }
  secondSizeDefaults(&st->in);
  // Meeting runs get a transition as long as the larger change of width or height, at least 200.
  const PartInput& in = st->in;
  double change = std::max(std::abs(in.wh[0][0] - in.wh[1][0]), std::abs(in.wh[0][1] - in.wh[1][1]));
  return rectInline(st, std::max(200.0, change), why);
}

}  // namespace hs::fit::gen
