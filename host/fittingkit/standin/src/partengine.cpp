// The pure part builder: code + placement + sizes -> axis, ports, outline and length. Each
// geometry generator of the catalogue has one builder here.
#include "partengine.h"
#include "fitgen.h"
#include "bziattr.h"
#include "partengine_internal.h"
#include "partindex_internal.h"
#include "partpattern.h"
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace hs::fit {
namespace {

using namespace gen::geo;
using gen::band;
using gen::refuse;

PartForm segment(const tagRPT3& a, const tagRPT3& b) { return gen::line({a, b}); }

// Size of the part's ends by its class; false when a needed size is missing.
bool endSize(const PartState& st, double out[4], double* across) {
  const PartInput& in = st.in;
  switch (portClass(st.srch->family)) {
    case 1:
      if ((!in.wh[0][0] || !in.wh[0][1]) && !in.undecided) return false;
      out[0] = in.wh[0][0];
      out[1] = in.wh[0][1];
      *across = out[0];
      return true;
    case 2:
      if (!in.dia[0] && !in.undecided) return false;
      out[0] = in.dia[0];
      *across = out[0];
      return true;
    case 3: {
      if (!in.pipe[0] && !in.undecided) return false;
      out[0] = in.pipe[0];
      std::string pc = in.code.compare(0, 4, "PIPE") == 0 ? in.code.substr(4) : std::string();
      out[1] = hs::parts::pipeOutsideDiameter(pc, in.pipe[0]);
      *across = out[1];
      return true;
    }
    case 4:
      if ((in.refr1[0] <= 0 || in.refr2[0] <= 0) && !in.undecided) return false;
      out[0] = in.refr1[0];
      out[1] = in.refr2[0];
      *across = std::max(out[0], out[1]);
      return true;
  }
  return false;
}

void spreadSizes(PartState* st) {
  // Both ends of a straight or cap carry the size of end 1.
  PartInput& in = st->in;
  for (int k = 1; k < 2; ++k) {
    in.wh[k][0] = in.wh[0][0];
    in.wh[k][1] = in.wh[0][1];
    in.dia[k] = in.dia[0];
    in.pipe[k] = in.pipe[0];
    in.refr1[k] = in.refr1[0];
    in.refr2[k] = in.refr2[0];
  }
}

PartPort makePort(const PartState& st, const tagRPT3& pt, const tagRPT3& dir, const double size[4], int ctr) {
  PartPort p;
  p.pt = pt;
  p.dir = dir;
  std::memcpy(p.size, size, sizeof(p.size));
  std::memcpy(p.family, st.srch->family, 4);
  p.joint = 0;
  p.ctr = ctr;
  return p;
}

// A straight of no size (not decided yet) has no width: its axis is drawn, and so is the one of a
// straight drawn as a single line or of a refrigerant pair.
bool singleLine(const PartState& st, double* across) {
  double size[4] = {0, 0, 0, 0};
  *across = 0;
  endSize(st, size, across);
  return st.in.drawStyle == 1 || portClass(st.srch->family) == 4 || *across <= 0;
}

// The forms of a straight's outline: its band and its centre line, or the centre line alone.
size_t straightForms(const PartState& st) {
  double across = 0;
  return singleLine(st, &across) ? 1 : 2;
}

// Form i of a straight's outline, from its input points, its axis (start, end as made,
// orientation point) and its size: the band across the orientation point first, then the centre
// line. The builder makes a straight's outline with it, and a kept straight's outline is worked
// out with it again on each read, so the two agree.
PartForm straightForm(const PartState& st, size_t i) {
  // A member whose figure lost its points since (written directly, not through the engine)
  // answers forms without points.
  if (st.axis.size() < 3 || st.in.pts.size() < 2) return PartForm{};
  const tagRPT3 s = st.axis[0], e2 = st.axis[1];
  double across = 0;
  if (singleLine(st, &across) || i > 0) return segment(s, e2);
  const tagRPT3 e = st.in.pts[1];
  const double L = len(sub(e, s));
  const tagRPT3 d = mul(sub(e, s), 1.0 / L);
  const tagRPT3 side = sideOf(d, sub(st.axis[2], s));
  return band(s, e2, side, across);
}

bool buildStraight(PartState* st, std::string* why) {
  const PartInput& in = st->in;
  if (in.pts.size() < 2) return refuse(why, "a straight needs two axis points");
  tagRPT3 s = in.pts[0], e = in.pts[1];
  double L = len(sub(e, s));
  if (L < 0.001) return refuse(why, "zero-length axis");
  tagRPT3 d = mul(sub(e, s), 1.0 / L);
  double size[4] = {0, 0, 0, 0}, across = 0;
  if (!endSize(*st, size, &across)) return refuse(why, "no size for the part");
  const double maxLength = st->maxLength();
  double l = (maxLength > 0 && !in.whole) ? std::min(L, maxLength) : L;
  tagRPT3 e2 = l < L ? add(s, mul(d, l)) : e;
  tagRPT3 orient = in.pts.size() > 2 ? in.pts[2] : add(s, tagRPT3{0, 0, 1});
  st->axis = {s, e2, orient};
  st->length = l;
  st->ports = {makePort(*st, s, mul(d, -1), size, 0), makePort(*st, e2, d, size, 1)};
  st->outline.clear();
  for (size_t i = 0, n = straightForms(*st); i < n; ++i) st->outline.push_back(straightForm(*st, i));
  spreadSizes(st);
  return true;
}

// Caps and plugs close an open pipe end: the axis runs from the pipe's end outward.
bool buildCap(PartState* st, bool plug, std::string* why) {
  const PartInput& in = st->in;
  if (in.pts.size() < 2) return refuse(why, "a cap needs its axis");
  tagRPT3 s = in.pts[0];
  tagRPT3 v = sub(in.pts[1], s);
  if (len(v) < 0.001) return refuse(why, "zero-length axis");
  tagRPT3 d = unit(v);
  double size[4] = {0, 0, 0, 0}, across = 0;
  if (!endSize(*st, size, &across)) return refuse(why, "no size for the part");
  double l = std::max(10.0, std::round(across * (plug ? 0.4 : 0.5)));
  tagRPT3 tip = add(s, mul(d, l));
  tagRPT3 orient = (!plug && in.pts.size() > 2) ? in.pts[2] : add(s, tagRPT3{0, 0, 1});
  st->axis = {s, tip, orient};
  st->length = l;
  st->ports = {makePort(*st, s, mul(d, -1), size, 0)};
  tagRPT3 side = sideOf(d, sub(orient, s));
  st->outline = {band(s, tip, side, across)};
  if (plug) st->outline.push_back(segment(add(s, mul(side, across / 2)), sub(tip, mul(side, across / 2))));
  spreadSizes(st);
  return true;
}

}  // namespace

std::string upperCode(std::string_view code) {
  std::string up(code);
  for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return up;
}

double longestPiece(const PartInput& in) {
  tagZ_BziSrchData srch{};
  if (!hs::parts::lookup(in.code.str(), &srch) || !(srch.flags & BZI_FLAG_STRAIGHT) || srch.maxLength <= 0) return 0;
  const double f = in.viewFactor;
  return srch.maxLength * (std::isfinite(f) && f > 0 ? f : 1.0);
}

FormList::Derive outlineRule(const PartState& st) {
  if (st.srch && static_cast<hs::parts::Gen>(st.srch->generator) == hs::parts::Gen::Straight && st.axis.size() >= 3 &&
      st.in.pts.size() >= 2)
    return straightForm;
  return nullptr;
}

int portClass(const char* family) {
  if (!family) return 0;
  if (std::strncmp(family, "DDCT", 4) == 0) return 1;
  if (std::strncmp(family, "DSPI", 4) == 0 || std::strncmp(family, "DFLX", 4) == 0) return 2;
  if (std::strncmp(family, "JREI", 4) == 0 || std::strncmp(family, "ZCU1", 4) == 0 ||
      std::strncmp(family, "ZFLX", 4) == 0)
    return 4;
  if (std::strncmp(family, "PIPE", 4) == 0 || std::strncmp(family, "PFLX", 4) == 0 || family[0] == 'J') return 3;
  return 0;
}

namespace {

// One stored copy of each distinct search record, kept for the life of the process: the states
// of a drawing's parts point at it instead of each holding a copy. Keyed by the record's bytes,
// so that a record the tables answer differently later is stored beside the earlier one.
const tagZ_BziSrchData* sharedRecord(const tagZ_BziSrchData& rec) {
  static std::mutex guard;
  static std::unordered_map<std::string, std::unique_ptr<const tagZ_BziSrchData>> stored;
  std::string key(reinterpret_cast<const char*>(&rec), sizeof rec);
  std::lock_guard<std::mutex> lock(guard);
  auto& slot = stored[key];
  if (!slot) slot = std::make_unique<const tagZ_BziSrchData>(rec);
  return slot.get();
}

}  // namespace

bool build(const PartInput& inRaw, PartState* out, std::string* why) {
  PartState st;
  st.in = inRaw;
  st.in.code = upperCode(st.in.code.str());
  tagZ_BziSrchData found{};
  if (!hs::parts::lookup(st.in.code.str(), &found)) return refuse(why, "the part tables do not hold the code");
  st.srch = sharedRecord(found);
  // Turned ports of a rectangular part: the section is built width first, the port keeps the
  // pair as it was given (height first).
  if (portClass(st.srch->family) != 1) st.in.turned = 0;
  const uint8_t turned = st.in.turned;
  auto exchangeTurned = [&](PartState* s) {
    for (int k = 0; k < 4; ++k)
      if (turned & (1u << k)) std::swap(s->in.wh[k][0], s->in.wh[k][1]);
  };
  exchangeTurned(&st);
  bool ok = false;
  switch (static_cast<hs::parts::Gen>(st.srch->generator)) {
    case hs::parts::Gen::Straight: ok = buildStraight(&st, why); break;
    case hs::parts::Gen::Cap: ok = buildCap(&st, false, why); break;
    case hs::parts::Gen::Plug: ok = buildCap(&st, true, why); break;
    // fittings (fitgen.h)
    case hs::parts::Gen::Elbow: ok = gen::elbow(&st, why); break;
    case hs::parts::Gen::Socket: ok = gen::socket(&st, why); break;
    case hs::parts::Gen::EccSocket: ok = gen::eccSocket(&st, why); break;
    case hs::parts::Gen::Transition: ok = gen::transition(&st, why); break;
    case hs::parts::Gen::Tee: ok = gen::tee(&st, why); break;
    case hs::parts::Gen::DuctBranch: ok = gen::ductBranch(&st, why); break;
    case hs::parts::Gen::Support: ok = gen::support(&st, why); break;
    case hs::parts::Gen::Damper: ok = gen::damper(&st, why); break;
    case hs::parts::Gen::InlinePart: ok = gen::inlinePart(&st, why); break;
    case hs::parts::Gen::Flex: ok = gen::flex(&st, why); break;
    case hs::parts::Gen::ReibaiLine: ok = gen::reibaiLine(&st, why); break;
    case hs::parts::Gen::Area: ok = gen::area(&st, why); break;
    case hs::parts::Gen::Steel: ok = gen::steel(&st, why); break;
    case hs::parts::Gen::Sleeve: ok = gen::sleeve(&st, why); break;
    case hs::parts::Gen::TwinBend: ok = gen::twinBend(&st, why); break;
    case hs::parts::Gen::BeamWrap: ok = gen::beamWrap(&st, why); break;
    case hs::parts::Gen::ThreePoint: ok = gen::threePoint(&st, why); break;
    default: return refuse(why, "no geometry for this kind of part");
  }
  if (!ok) return false;
  if (turned) {
    exchangeTurned(&st);
    for (size_t k = 0; k < st.ports.size() && k < 4; ++k)
      if (turned & (1u << k)) std::swap(st.ports[k].size[0], st.ports[k].size[1]);
  }
  *out = std::move(st);
  return true;
}

bool inputFromRecord(const tagACD_BziCreateParm& rec, PartInput* out) {
  char code[sizeof(rec.code) + 1] = {0};
  std::memcpy(code, rec.code, sizeof(rec.code));
  if (!code[0]) return false;
  PartInput in;
  in.code = upperCode(code);
  in.segCount = rec.segCount ? rec.segCount : 1;
  if (in.segCount > 18) in.segCount = 18;
  in.pts.push_back(rec.start);
  for (int i = 0; i <= in.segCount; ++i) in.pts.push_back(rec.pts[i]);
  in.drawStyle = rec.drawStyle;
  in.capByte = rec.byte34;
  if (const tagACD_BziAttrRec* a = rec.attr) {
    std::memcpy(in.wh, a->wh, sizeof(in.wh));
    std::memcpy(in.dia, a->dia, sizeof(in.dia));
    std::memcpy(in.pipe, a->pipe, sizeof(in.pipe));
    in.refr1.assign(a->refr1);
    in.refr2.assign(a->refr2);
    in.sysKind = a->sysKind;
    in.usage = a->sysKind < 6 ? a->usage[a->sysKind] : 0;
    in.levelRef = a->levelRef;
  }
  // The values the record lays at the inner vertices (all but the ends and the orientation
  // point): the entry at the vertex's point, else the default.
  if (rec.vertexValues && rec.vertexCount > 0 && in.pts.size() >= 4) {
    std::vector<double> radii(in.pts.size() - 3, rec.defaultValue > 0 ? rec.defaultValue : 0.0);
    for (size_t k = 0; k < radii.size(); ++k) {
      const tagRPT3& v = in.pts[k + 1];
      for (int i = 0; i < rec.vertexCount; ++i) {
        const ZBA_Vertex& e = rec.vertexValues[i];
        if (std::fabs(e.x - v.x) < 0.001 && std::fabs(e.y - v.y) < 0.001 && std::fabs(e.z - v.z) < 0.001) {
          radii[k] = e.radius > 0 ? e.radius : radii[k];
          break;
        }
      }
    }
    if (std::any_of(radii.begin(), radii.end(), [](double r) { return r > 0; })) in.bendRadii = std::move(radii);
  }
  fixedLengthsFromRecord(rec, &in);
  *out = std::move(in);
  return true;
}

void fixedLengthsFromRecord(const tagACD_BziCreateParm& rec, PartInput* in) {
  if (!in) return;
  in->fixedLength = 0;
  if (!rec.valueSlot) return;
  int32_t first = 0;
  std::memcpy(&first, rec.valueSlot, sizeof first);
  const bool given = rec.length == 0 || first != static_cast<int32_t>(rec.length);
  if (!given || first <= 0) return;
  in->fixedLength = static_cast<uint16_t>(std::min<int32_t>(first, 65535));
  // An inline part of its own length whose part record gives it more than two points (its start,
  // the joints between its pieces and its end) is laid by a block of several lengths as that many
  // pieces one after another along its line (the lengths up to the first that is not above 0, at
  // most one fewer than its points): the joints become points of its axis, which keeps them when
  // the part is made again. Any other part takes the first length alone.
  if (in->segCount != 1 || in->pts.size() != 3) return;
  tagZ_BziSrchData srch{};
  if (!hs::parts::lookup(in->code.str(), &srch) || srch.generator != static_cast<uint8_t>(hs::parts::Gen::InlinePart) ||
      (srch.flags & BZI_FLAG_BASE_LENGTH))
    return;
  const int most = std::min<int>(zbiGetPatternData(srch).pointCount - 1, 8);
  int32_t lengths[8] = {};
  std::memcpy(lengths, rec.valueSlot, sizeof lengths);
  int n = 0;
  while (n < most && lengths[n] > 0) ++n;
  if (n < 2) return;
  const tagRPT3 s = in->pts[0], along = in->pts[1], orient = in->pts[2];
  const double span = std::sqrt((along.x - s.x) * (along.x - s.x) + (along.y - s.y) * (along.y - s.y) +
                                (along.z - s.z) * (along.z - s.z));
  if (span < 0.001) return;
  const tagRPT3 d{(along.x - s.x) / span, (along.y - s.y) / span, (along.z - s.z) / span};
  std::vector<tagRPT3> pts{s};
  double at = 0;
  for (int k = 0; k < n; ++k) {
    at += lengths[k];
    pts.push_back({s.x + d.x * at, s.y + d.y * at, s.z + d.z * at});
  }
  pts.push_back(orient);
  in->pts = pts;
  in->segCount = n;
}

void writeBack(const PartState& st, tagACD_BziCreateParm* rec) {
  if (!rec) return;
  rec->length = st.length;
  const std::vector<tagRPT3>& pts = st.side.answer().empty() ? st.axis.get() : st.side.answer().get();
  if (pts.size() >= 2) {
    rec->start = pts[0];
    rec->pts[0] = pts[1];
  }
  // fittings: every point goes back into its point slot
  for (size_t k = 2; k < pts.size() && k <= 19; ++k) rec->pts[k - 1] = pts[k];
  writeSizes(st, rec->attr);
}

void writeSizes(const PartState& st, tagACD_BziAttrRec* a) {
  if (a) {
    std::memcpy(a->wh, st.in.wh, sizeof(a->wh));
    std::memcpy(a->dia, st.in.dia, sizeof(a->dia));
    std::memcpy(a->pipe, st.in.pipe, sizeof(a->pipe));
    st.in.refr1.copyTo(a->refr1);
    st.in.refr2.copyTo(a->refr2);
  }
}

PartInputRec inputRecord(const PartInput& in) {
  PartInputRec r{};
  std::memcpy(r.wh, in.wh, sizeof(r.wh));
  std::memcpy(r.dia, in.dia, sizeof(r.dia));
  std::memcpy(r.pipe, in.pipe, sizeof(r.pipe));
  in.refr1.copyTo(r.refr1);
  in.refr2.copyTo(r.refr2);
  r.usage = in.usage;
  r.sysKind = in.sysKind;
  r.drawStyle = in.drawStyle;
  r.capByte = in.capByte;
  r.whole = in.whole ? 1 : 0;
  r.levelRef = in.levelRef;
  r.undecided = in.undecided ? 1 : 0;
  return r;
}

void applyInputRecord(const PartInputRec& r, PartInput* in) {
  std::memcpy(in->wh, r.wh, sizeof(in->wh));
  std::memcpy(in->dia, r.dia, sizeof(in->dia));
  std::memcpy(in->pipe, r.pipe, sizeof(in->pipe));
  // The pair sizes come from a file: anything but a finite size counts as none.
  double gas[4], liquid[4];
  for (int k = 0; k < 4; ++k) {
    gas[k] = std::isfinite(r.refr1[k]) ? r.refr1[k] : 0;
    liquid[k] = std::isfinite(r.refr2[k]) ? r.refr2[k] : 0;
  }
  in->refr1.assign(gas);
  in->refr2.assign(liquid);
  in->usage = r.usage;
  in->sysKind = r.sysKind;
  in->drawStyle = r.drawStyle;
  in->capByte = r.capByte;
  in->whole = r.whole != 0;
  in->levelRef = r.levelRef;
  in->undecided = r.undecided != 0;
}

std::vector<double> pieceLengths(const PartInput& in, double stretch) {
  tagZ_BziSrchData srch{};
  if (!hs::parts::lookup(in.code.str(), &srch) || !(srch.flags & BZI_FLAG_STRAIGHT) || stretch < 0.001) return {};
  double m = longestPiece(in);
  if (m <= 0 || stretch <= m) return {stretch};
  std::vector<double> r;
  double rest = stretch;
  while (rest > m + 0.0002) {
    r.push_back(m);
    rest -= m;
  }
  if (rest > 0.0002) r.push_back(rest);
  return r;
}

}  // namespace hs::fit
