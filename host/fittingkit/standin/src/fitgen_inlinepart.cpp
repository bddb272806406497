// Inline parts of a run: dampers, VAV and CAV units, valves, strainers and flanges. A part
// lies on the run line from its start (creation record: its start, a point along the run and
// the orientation point) and has two ends that take the run's class and size, so that it joins
// the pieces on either side like a piece of the run. A part of the base-length kind (dampers,
// units) reaches to the given point; any other part has its own length by its size.
//
// A valve has a centre between its ends and a handle standing out from it, which it is turned
// by: its axis is the centre, its first end, its second end and the end of its handle, and its
// ends stand at axis points 1 and 2. It is made again from that axis as well as from the
// creation record's points: the centre lies on the line between the two ends.
//
// A damper given a handle length draws its operating handle: a line standing square out of the
// middle of its side (level with the run) by that length.
//
// An inline part of its own length handed several fixed lengths is made of that many pieces one
// after another: its axis is its start, the joints between the pieces, its end and its
// orientation point, and it is made again from that axis.
//
// A rectangular part may be given the way it faces (the side its handle stands on) as a point
// after its orientation point; it keeps that point as the fourth point of its axis. Without one
// it faces the left of the run's way.
//
// A rectangular part is as wide as its first size across its orientation and as high as its
// second size along it: turned about its run line (its orientation point turned), it shows in
// plan the size that now lies level.
//
// The rectangular parts of drawing patterns 6 and 22 (the dampers whose release box stands on
// one side) keep a six-point axis: the centre, the first end, the centre, the second end, the
// centre and the middle of the side they face; their first size lies along that side, so that
// the sixth point stands half of it out. They are made again from that axis as well.
#include <algorithm>
#include <cmath>
#include <cstring>
#include "fitgen.h"
#include "nominal_sizes.h"
#include "partindex_internal.h"
#include "partpattern.h"

namespace hs::fit::gen {

using namespace geo;

namespace {

// Nominal pipe sizes the valves and flanges are made in.
constexpr const auto& kNominal = kNominalPipeSizes;

// The smallest nominal size not below the asked one inside the part's range; 0 when none.
int nominalSize(int asked, int lo, int hi) {
  for (int s : kNominal)
    if (s >= asked && s >= lo && (hi <= 0 || s <= hi)) return s;
  return 0;
}

// Face-to-face length of a part with its own length.
double ownLength(const std::string& code, double size) {
  if (code.compare(0, 4, "ZFLG") == 0) return std::max(16.0, std::round(size * 0.2));
  return std::max(100.0, std::round(size * 2.5));
}

// Dampers of ducts (not the air-volume units beside them in the tables).
bool isDamper(const PartState& st) {
  return st.subGroup() != BZI_SUB_PIPE && std::strncmp(st.srch->kind, "DMP", 3) == 0 &&
         std::strcmp(st.srch->kind, "DMPVAV") != 0 && std::strcmp(st.srch->kind, "DMPCAV") != 0;
}

bool isValve(const PartState& st) { return st.subGroup() == BZI_SUB_PIPE && (st.srch->subId & 0xFF) == 0x70; }

// Points of a part's axis as a valve keeps it: the centre strictly between the two ends, on
// their line.
bool centreAxis(const std::vector<tagRPT3>& p) {
  if (p.size() < 4) return false;
  const double span = dist(p[1], p[2]);
  if (span < 0.001) return false;
  const double t = dot(sub(p[0], p[1]), sub(p[2], p[1])) / (span * span);
  const tagRPT3 foot = add(p[1], mul(sub(p[2], p[1]), t));
  return t > 1e-9 && t < 1 - 1e-9 && dist(foot, p[0]) < 0.01;
}

// Points of a part's axis as a part of drawing pattern 6 or 22 keeps it: the centre, an end,
// the centre, the other end, the centre and a point off the run line; the centre strictly
// between the ends, on their line.
bool sixPointAxis(const std::vector<tagRPT3>& p) {
  if (p.size() < 6 || dist(p[2], p[0]) > 0.01 || dist(p[4], p[0]) > 0.01) return false;
  const std::vector<tagRPT3> ends{p[0], p[1], p[3], p[5]};
  return centreAxis(ends) && std::sqrt(dot(across(unit(sub(p[3], p[1])), sub(p[5], p[0])),
                                           across(unit(sub(p[3], p[1])), sub(p[5], p[0])))) > 0.001;
}

// Points of a part's axis as an inline part made of several pieces keeps it: its start, the
// joints between its pieces and its end, one after another along one line, then its orientation
// point (and the way it faces). The number of pieces, 0 when the axis is no such list.
int pieceCount(const std::vector<tagRPT3>& p) {
  if (p.size() < 4 || dist(p[1], p[0]) < 0.001) return 0;
  const tagRPT3 d = unit(sub(p[1], p[0]));
  size_t k = 1;
  double last = dist(p[1], p[0]);
  while (k + 1 < p.size()) {
    const tagRPT3 v = sub(p[k + 1], p[0]);
    const double t = dot(v, d);
    if (t <= last + 0.001 || dist(add(p[0], mul(d, t)), p[k + 1]) > 0.01) break;
    last = t;
    ++k;
  }
  // at least two pieces, and the orientation point after them
  return k >= 2 && k + 1 < p.size() ? static_cast<int>(k) : 0;
}

bool sixPointPattern(const PartState& st) {
  const uint8_t pattern = zbiGetPatternData(*st.srch).drawPattern;
  return st.subGroup() == BZI_SUB_RECT && (pattern == 6 || pattern == 22);
}

}  // namespace

bool inlinePart(PartState* st, std::string* why) {
  PartInput& in = st->in;
  if (in.pts.size() < 2) return refuse(why, "an inline part needs its line");
  // From a valve's axis: its first end, the line to its second end and its handle; from a
  // six-point axis: its first end, the line to its second end and the side it faces.
  const bool six = sixPointPattern(*st);
  const bool fromSix = six && sixPointAxis(in.pts);
  const bool fromAxis = !fromSix && centreAxis(in.pts);
  const int pieces = fromSix || fromAxis || (st->srch->flags & BZI_FLAG_BASE_LENGTH) ? 0 : pieceCount(in.pts);
  std::vector<tagRPT3> joints;
  for (int k = 1; k < pieces; ++k) joints.push_back(in.pts[size_t(k)]);
  const tagRPT3 s = fromAxis || fromSix ? in.pts[1] : in.pts[0];
  const tagRPT3 along = fromAxis ? in.pts[2] : fromSix ? in.pts[3] : in.pts[1];
  if (dist(along, s) < 0.001) return refuse(why, "the part's line has no length");
  const tagRPT3 d = unit(sub(along, s));
  const uint16_t group = st->subGroup();
  const char* family = group == BZI_SUB_RECT ? "DDCT" : group == BZI_SUB_ROUND ? "DSPI" : "PIPE";
  double sz[4] = {0, 0, 0, 0};
  double width = 0;
  if (group == BZI_SUB_RECT) {
    if (!in.wh[0][0] || !in.wh[0][1]) return refuse(why, "no size for the part");
    sz[0] = in.wh[0][0];
    sz[1] = in.wh[0][1];
    width = sz[0];
    for (auto& p : in.wh) {
      p[0] = in.wh[0][0];
      p[1] = in.wh[0][1];
    }
  } else if (group == BZI_SUB_ROUND) {
    if (!in.dia[0]) return refuse(why, "no size for the part");
    sz[0] = width = in.dia[0];
    for (auto& v : in.dia) v = in.dia[0];
  } else {
    const int n = nominalSize(static_cast<int16_t>(in.pipe[0]), st->srch->sizeLo, st->srch->sizeHi);
    if (n <= 0) return refuse(why, "the part is not made in the size");
    for (auto& v : in.pipe) v = static_cast<uint16_t>(n);
    sz[0] = n;
    sz[1] = hs::parts::pipeOutsideDiameter(usagePipeCode(*st), n);
    width = sz[1];
  }
  const bool base = (st->srch->flags & BZI_FLAG_BASE_LENGTH) != 0;
  // A part laid along its base length reaches its line's end; one of its own length takes the
  // fixed length the creation record hands in its length block, else its own.
  const double fixed = in.fixedLength;
  const double body = pieces ? dist(in.pts[size_t(pieces)], s)
                     : base ? dist(along, s)
                     : fixed > 0 ? fixed
                                 : ownLength(in.code, group == BZI_SUB_PIPE ? sz[0] : width);
  const tagRPT3 e = add(s, mul(d, body));
  // The orientation: the creation record's third point, or the way a valve's handle stands.
  tagRPT3 orient = add(s, tagRPT3{0, 0, 1});
  if (fromAxis) {
    if (dist(in.pts[3], in.pts[0]) > 0.001) orient = add(s, sub(in.pts[3], in.pts[0]));
  } else if (fromSix) {
    // the side faced is the first size's way; the height stands square to it and the run
    orient = add(s, cross(d, unit(across(d, sub(in.pts[5], in.pts[0])))));
  } else if (pieces) {
    if (dist(in.pts[size_t(pieces) + 1], s) > 0.001) orient = in.pts[size_t(pieces) + 1];
  } else if (in.pts.size() > 2 && dist(in.pts[2], s) > 0.001) {
    orient = in.pts[2];
  }
  PartPort p0, p1;
  for (PartPort* p : {&p0, &p1}) {
    std::memcpy(p->size, sz, sizeof(sz));
    std::memcpy(p->family, family, 4);
  }
  p0.pt = s;
  p0.dir = mul(d, -1);
  p0.ctr = 0;
  p1.pt = e;
  p1.dir = d;
  p1.ctr = 1;
  st->ports = {p0, p1};
  st->length = body;
  const tagRPT3 side = across(d, sub(orient, s));
  // The way a rectangular part faces, when it is given.
  tagRPT3 facing{0, 0, 0};
  if (fromSix) {
    facing = unit(across(d, sub(in.pts[5], in.pts[0])));
  } else if (!fromAxis && group == BZI_SUB_RECT && in.pts.size() > size_t(pieces ? pieces + 2 : 3)) {
    const tagRPT3 f = across(d, sub(in.pts[size_t(pieces ? pieces + 2 : 3)], s));
    if (std::sqrt(dot(f, f)) > 1e-9) facing = unit(f);
  }
  // A part of the six-point axis made from a creation record faces the left of the run's way.
  if (six && std::sqrt(dot(facing, facing)) < 0.5) facing = unit(cross(side, d));
  const bool faced = std::sqrt(dot(facing, facing)) > 0.5;
  if (isValve(*st)) {
    // The handle stands square to the run from the centre, half the valve's length out; a
    // handle turned back to an axis of the drawing stands on it exactly.
    tagRPT3 way = side;
    for (double* c : {&way.x, &way.y, &way.z})
      if (std::fabs(*c) < 1e-9) *c = 0;
    way = unit(way);
    const tagRPT3 centre = add(s, mul(d, body / 2));
    const tagRPT3 handle = add(centre, mul(way, body / 2));
    st->axis = {centre, s, e, handle};
    in.pts = st->axis;
    in.segCount = 2;
    p0.ctr = 1;
    p1.ctr = 2;
    st->ports = {p0, p1};
    // What a creation record and the static part message are answered: its start, its end and
    // its orientation, as of every inline part.
    st->side.setAnswer({s, e, add(s, sub(handle, centre))});
  } else if (six) {
    const tagRPT3 centre = add(s, mul(d, body / 2));
    st->axis = {centre, s, centre, e, centre, add(centre, mul(facing, sz[0] / 2))};
    in.pts = st->axis;
    in.segCount = 4;
    p0.ctr = 1;
    p1.ctr = 3;
    st->ports = {p0, p1};
    st->side.setAnswer({s, e, orient, add(s, facing)});
  } else if (pieces) {
    // The start, the joints, the end and the orientation (and the way it faces); its ends at
    // the first and last of the line. Answered as every inline part: start, end, orientation.
    std::vector<tagRPT3> a{s};
    a.insert(a.end(), joints.begin(), joints.end());
    a.push_back(e);
    a.push_back(orient);
    if (faced) a.push_back(add(s, facing));
    st->axis = a;
    in.pts = st->axis;
    in.segCount = pieces;
    p1.ctr = pieces;
    st->ports = {p0, p1};
    st->side.setAnswer({s, e, orient});
  } else if (faced) {
    st->axis = {s, e, orient, add(s, facing)};
    in.pts = st->axis;
    in.segCount = 2;
  } else {
    st->axis = {s, e, orient};
    in.pts = st->axis;
  }
  // The body is as wide as the run level across its way, as the run's straights are drawn: the
  // band, the blade and a valve's body lie where the plan shows them and a click finds them.
  const tagRPT3 wide = levelSide(d, sub(orient, s));
  if (group == BZI_SUB_RECT) {
    // the extent level across the run: the first size across the orientation, the second along it
    const tagRPT3 up = unit(side), across1 = unit(cross(side, d));
    width = std::fabs(dot(across1, wide)) * sz[0] + std::fabs(dot(up, wide)) * sz[1];
  }
  st->outline.clear();
  if (!singleLine(*st)) st->outline.push_back(band(s, e, wide, width));
  st->outline.push_back(line({s, e}));
  if (group == BZI_SUB_PIPE) {
    // A valve's body: the two triangles between its ends, and its handle.
    const tagRPT3 h = mul(wide, width / 2);
    st->outline.push_back(line({add(s, h), sub(e, h), add(e, h), sub(s, h), add(s, h)}));
    if (isValve(*st)) st->outline.push_back(line({st->axis[0], st->axis[3]}));
  } else {
    const tagRPT3 mid = add(s, mul(d, body / 2));
    // A part of several pieces shows each joint between them across its body, else its middle.
    if (joints.empty()) st->outline.push_back(line({add(mid, mul(wide, width / 2)), sub(mid, mul(wide, width / 2))}));
    for (const tagRPT3& j : joints) st->outline.push_back(line({add(j, mul(wide, width / 2)), sub(j, mul(wide, width / 2))}));
    // A damper's operating handle stands out square from the middle of its side, level with the
    // run (to the left of the run's way), or on the side the part faces.
    st->side.setHandle({});
    if (isDamper(*st) && in.handle > 0 && std::isfinite(in.handle)) {
      const tagRPT3 left = unit(cross(side, d));
      const tagRPT3 out = faced ? facing : left;
      // out of the side it faces: half the width across the run's way, half the height up
      const double reach = std::fabs(dot(out, left)) * width / 2 + std::fabs(dot(out, unit(side))) * sz[1] / 2;
      const tagRPT3 root = add(mid, mul(out, reach));
      st->side.setHandle({root, add(root, mul(out, in.handle))});
      st->outline.push_back(line({st->side.handle()[0], st->side.handle()[1]}));
    }
  }
  return true;
}

bool inlineHeldTurned(const PartState& st) {
  if (st.srch->generator != static_cast<uint8_t>(hs::parts::Gen::InlinePart) || st.subGroup() != BZI_SUB_RECT) return false;
  const std::vector<tagRPT3>& a = st.axis.get();
  tagRPT3 d{0, 0, 0}, across1{0, 0, 0};
  if (sixPointPattern(st) && sixPointAxis(a)) {
    d = unit(sub(a[3], a[1]));
    across1 = unit(across(d, sub(a[5], a[0])));
  } else if (a.size() >= 3 && !centreAxis(a) && dist(a[1], a[0]) > 0.001) {
    d = unit(sub(a[1], a[0]));
    const tagRPT3 up = across(d, sub(a[2], a[0]));
    if (std::sqrt(dot(up, up)) < 1e-9) return false;
    across1 = unit(cross(up, d));
  } else {
    return false;
  }
  if (std::fabs(d.z) >= 0.999) return false;   // a riser has no level across its way
  return std::fabs(dot(across1, levelSide(d, tagRPT3{0, 0, 1}))) < 0.5;
}

}  // namespace hs::fit::gen
