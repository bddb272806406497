// Shared pieces of the fitting generators: sizes of the end slots, the size ranges of the
// fitting codes, bend radii, ports and outline pieces, and the figure messages of new fittings.
#include <algorithm>
#include <cstring>
#include "codekit.h"
#include "figstore.h"
#include "fitgen.h"
#include "figstore_internal.h"
#include "partindex_internal.h"

namespace hs::fit::gen {

using namespace geo;

tagRPT3 geo::across(const tagRPT3& d, const tagRPT3& hint) {
  tagRPT3 u = sub(hint, mul(d, dot(hint, d)));
  if (len(u) < 1e-9) {
    tagRPT3 z{0, 0, 1};
    u = cross(d, z);
    if (len(u) < 1e-9) u = cross(d, tagRPT3{1, 0, 0});
  }
  return unit(u);
}

tagRPT3 geo::sideOf(const tagRPT3& d, const tagRPT3& orientVec) {
  tagRPT3 u = sub(orientVec, mul(d, dot(orientVec, d)));
  if (len(u) < 1e-9) u = std::fabs(d.z) < 0.9 ? tagRPT3{0, 0, 1} : tagRPT3{1, 0, 0};
  tagRPT3 s = cross(d, unit(u));
  if (std::fabs(s.z) > 0.999) s = cross(d, tagRPT3{0, 1, 0});
  return unit(s);
}

tagRPT3 geo::levelSide(const tagRPT3& d, const tagRPT3& orientVec) {
  return sideOf(d, std::fabs(d.z) < 0.999 ? tagRPT3{0, 0, 1} : orientVec);
}

bool refuse(std::string* why, const char* text) {
  if (why) *why = text;
  return false;
}

namespace {

// Size ranges of the fitting codes the part tables leave open: family, kind prefix, smallest and
// largest size. The first row that matches holds. Round duct fittings are made from 75 to 1500;
// the joint families declare their own sizes in the part tables.
struct RangeRow {
  const char* family;
  const char* kindPrefix;
  int lo, hi;
};
constexpr RangeRow kRanges[] = {
    {"DSPI", "", 75, 1500},
};

}  // namespace

bool sizeRange(const std::string& code, int* lo, int* hi) {
  if (code.size() < 10 || code.compare(0, 4, "JREI") == 0 || code.compare(0, 4, "DDCT") == 0) return false;
  tagZ_BziSrchData srch{};
  if (hs::parts::lookup(code, &srch) && srch.sizeHi > 0) {
    *lo = srch.sizeLo;
    *hi = srch.sizeHi;
    return true;
  }
  for (const RangeRow& r : kRanges) {
    if (code.compare(0, std::strlen(r.family), r.family) != 0) continue;
    if (code.compare(4, std::strlen(r.kindPrefix), r.kindPrefix) != 0) continue;
    *lo = r.lo;
    *hi = r.hi;
    return true;
  }
  return false;
}

double bendRadius(const std::string& code, double acrossSize) {
  // Byte 7 is the radius letter: long radius 1.5 times the size, short radius 1.0 times.
  char letter = code.size() > 7 ? code[7] : 'L';
  return (letter == 'S' ? 1.0 : 1.5) * acrossSize;
}

std::string usagePipeCode(const PartState& st) {
  if (st.in.sysKind != 0 || st.in.usage < 0 || st.in.usage >= ZGB_PIPE_YOTO_COUNT) return {};
  const ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(hs::fig::currentDrawing());
  if (!shoki) return {};
  const char* pc = shoki->pipeYoto[st.in.usage].pipeFamily;
  return std::string(pc, strnlen(pc, 4));
}

bool slotSize(const PartState& st, int slot, double out[4], double* width) {
  const PartInput& in = st.in;
  if (slot < 0 || slot > 3) return false;
  out[0] = out[1] = out[2] = out[3] = 0;
  switch (portClass(st.srch->family)) {
    case 1:
      if ((!in.wh[slot][0] || !in.wh[slot][1]) && !in.undecided) return false;
      out[0] = in.wh[slot][0];
      out[1] = in.wh[slot][1];
      *width = out[0];
      return true;
    case 2:
      if (!in.dia[slot] && !in.undecided) return false;
      out[0] = in.dia[slot];
      *width = out[0];
      return true;
    case 3:
      if (st.sheathSized()) {
        // A sheath pipe of two sizes: its two diameters, drawn by the larger.
        if (in.refr1[slot] <= 0 && in.refr2[slot] <= 0 && !in.undecided) return false;
        out[0] = in.refr1[slot];
        out[1] = in.refr2[slot];
        *width = std::max(out[0], out[1]);
        return true;
      }
      if (!in.pipe[slot] && !in.undecided) return false;
      out[0] = in.pipe[slot];
      out[1] = hs::parts::pipeOutsideDiameter(usagePipeCode(st), in.pipe[slot]);
      *width = out[1];
      return true;
    case 4:
      if (in.refr1[slot] <= 0 && in.refr2[slot] <= 0 && !in.undecided) return false;
      out[0] = in.refr1[slot];
      out[1] = in.refr2[slot];
      *width = std::max(out[0], out[1]);
      return true;
  }
  return false;
}

void clampSizes(PartState* st) {
  int lo = 0, hi = 0;
  if (!sizeRange(st->in.code, &lo, &hi)) return;
  auto clamp = [&](uint16_t* v) {
    if (!*v) return;
    int s = static_cast<int16_t>(*v);   // sizes are signed words in the attribute record
    *v = static_cast<uint16_t>(std::clamp(s, lo, hi));
  };
  for (uint16_t& p : st->in.pipe) clamp(&p);
  for (uint16_t& d : st->in.dia) clamp(&d);
}

PartPort port(const PartState& st, const tagRPT3& pt, const tagRPT3& dir, int slot, int ctr) {
  PartPort p;
  p.pt = pt;
  p.dir = unit(dir);
  double w = 0;
  slotSize(st, slot, p.size, &w);
  std::memcpy(p.family, st.srch->family, 4);
  p.joint = 0;
  p.ctr = ctr;
  return p;
}

PartForm band(const tagRPT3& a, const tagRPT3& b, const tagRPT3& side, double width) {
  tagRPT3 h = mul(side, width / 2);
  PartForm f;
  f.kind = 56;
  f.pts = {add(a, h), add(b, h), sub(b, h), sub(a, h), add(a, h)};
  return f;
}

PartForm line(const std::vector<tagRPT3>& pts) {
  PartForm f;
  f.kind = pts.size() == 2 ? 16 : 56;
  f.pts = pts;
  return f;
}

PolyLegs polylineLegs(const std::vector<tagRPT3>& pts) {
  PolyLegs legs;
  for (size_t k = 0; k + 1 < pts.size(); ++k) {
    const double l = dist(pts[k], pts[k + 1]);
    legs.length += l;
    if (l >= 0.001) {
      if (legs.first < 0) legs.first = static_cast<int>(k);
      legs.last = static_cast<int>(k);
    }
  }
  return legs;
}

void polylineBody(PartState* st, const std::vector<tagRPT3>& pts, const PolyLegs& legs) {
  const size_t n = pts.size();
  st->axis = pts;
  st->axis.push_back(add(pts[n - 1], tagRPT3{0, 0, 1}));
  st->length = legs.length;
  const tagRPT3 d1 = unit(sub(pts[legs.first + 1], pts[legs.first]));
  const tagRPT3 d2 = unit(sub(pts[legs.last + 1], pts[legs.last]));
  st->ports = {port(*st, pts[0], mul(d1, -1), 0, 0), port(*st, pts[n - 1], d2, 1, static_cast<int>(n - 1))};
  st->outline.clear();
  std::vector<tagRPT3> centre = pts;
  if (centre.size() == 2) centre.insert(centre.begin() + 1, mul(add(pts[0], pts[1]), 0.5));
  st->outline.push_back(PartForm{56, centre});
}

bool singleLine(const PartState& st) {
  if (st.in.drawStyle == 1 || portClass(st.srch->family) == 4) return true;
  // A part of no size (not decided yet) has no width: its centre line is drawn.
  double sz[4], w = 0;
  return st.in.undecided && (!slotSize(st, 0, sz, &w) || w <= 0);
}

namespace {

// 337745: the new part moves by a displacement (its defining points and everything built from them).
int movePart(B_FigNode* node, uint32_t, void* data) {
  const PartState* st = partOf(node);
  if (!st || !data) return FIG_MSG_REFUSED;
  const tagRPT3 d = *static_cast<const tagRPT3*>(data);
  std::vector<tagRPT3> pts = st->in.pts;
  for (tagRPT3& p : pts) p = add(p, d);
  return reshape(node, pts) ? 0 : FIG_MSG_REFUSED;
}

// 0xC00527B5: the rise/drop text of a rectangular socket sits beside the socket (answer 0).
int upDownTextPlace(B_FigNode* node, uint32_t, void*) {
  const PartState* st = partOf(node);
  if (!st || st->in.code.size() < 10 || st->in.code.compare(4, 6, "D01SCV") != 0) return FIG_MSG_REFUSED;
  return 0;
}

// Members answer them; other kinds keep their own meaning of the codes.
const bool kRegistered = [] {
  for (uint32_t k : {uint32_t(FIG_KIND_MEMBER), uint32_t(FIG_KIND_MEMBER_600), uint32_t(FIG_KIND_MEMBER_480)}) {
    hs::fig::registerKindMsg(k, FIT_MSG_MOVE_PART, movePart);
    hs::fig::registerKindMsg(k, FIT_MSG_UPDOWN_TEXT, upDownTextPlace);
  }
  return true;
}();

}  // namespace

}  // namespace hs::fit::gen
