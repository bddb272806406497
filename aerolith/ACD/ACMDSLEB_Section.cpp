// The sleeve's section at a crossing: the crossing made square to the element's face, the round
// sleeve sized from the run's size and the angle at which the run meets the face, the box from
// the run's two side lines in plan and its slope in elevation, the limit of a size, and the test
// that refuses a crossing where a sleeve already stands.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "ACMDSLEB.h"
#include "primkit.h"
#include "bziattr.h"
#include "figstore.h"
#include "figwalkarea.h"
#include "geomkit.h"
#include "lseg3d_pos.h"
#include "lxpt.h"
#include "member_msgs.h"
#include "partindex.h"
#include "zbzi.h"
#include "zfg_flngno.h"

namespace {

tagRPT plan(const tagRPT3& p) { return {p.x, p.y}; }
double planDist(const tagRPT3& a, const tagRPT3& b) { return std::hypot(b.x - a.x, b.y - a.y); }
double dist3(const tagRPT3& a, const tagRPT3& b) { return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z)); }

// The foot of a plan point on the line a-b (a when the line has no length).
tagRPT foot(const tagRPT& p, const tagRPT& a, const tagRPT& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  if (l2 < 1e-18) return a;
  const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2;
  return {a.x + dx * t, a.y + dy * t};
}

// The point of the 3-D axis a-b above or below the plan point x; false for a vertical axis.
bool onAxisAbove(const tagRPT3& a, const tagRPT3& b, const tagRPT& x, tagRPT3* out) {
  const double l = planDist(a, b);
  if (l < 1e-9) return false;
  const double t = ((x.x - a.x) * (b.x - a.x) + (x.y - a.y) * (b.y - a.y)) / (l * l);
  *out = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  return true;
}

// The angle in degrees between two 3-D directions (0 to 180).
double angleBetween(const tagRPT3& u, const tagRPT3& v) {
  const double lu = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z), lv = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (lu < 1e-12 || lv < 1e-12) return 0;
  double c = (u.x * v.x + u.y * v.y + u.z * v.z) / (lu * lv);
  c = std::clamp(c, -1.0, 1.0);
  return std::acos(c) * 180.0 / M_PI;
}

tagRPT3 diff(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// The plan crossing of the saved axis with the face line.
bool axisOnFace(const tagACD_SlebCross& c, tagRPT* x) {
  const tagRLINE axis{plan(c.entrySaved), plan(c.exitSaved)};
  return lxptLineLine(&axis, &c.faceLine, x) == 1;
}

// half / sin(angle), or half when the sine is 0.
double overSine(double half, double deg) {
  const double s = std::sin(deg * M_PI / 180.0);
  return lfigCmpr0D(s) == 0 ? half : half / s;
}

}  // namespace

void acmdSlebSquareToFace(tagACD_SlebCross* c, double ratio) {
  c->entrySaved = c->entry;
  c->exitSaved = c->exit;
  const tagRPT m{(c->entry.x + c->exit.x) / 2, (c->entry.y + c->exit.y) / 2};
  const tagRPT f = foot(m, c->faceLine.s, c->faceLine.e);
  const tagRPT e = foot(plan(c->exit), f, m);
  const double z = (c->entry.z + c->exit.z) / 2;
  c->entry = {f.x, f.y, z};
  c->exit = {e.x, e.y, z};
  c->length = planDist(c->entry, c->exit) * ratio;
  if (lfigCmpr0D(c->length) == 0) c->length = 1.0;
}

int acmdSlebRoundSize(const tagACD_SlebCross& c, double d, double ratio, double* size) {
  tagRPT x{};
  if (!axisOnFace(c, &x)) return 0;
  tagRPT3 q{};
  if (!onAxisAbove(c.entrySaved, c.exitSaved, x, &q)) return 0;
  const double dd = lchkpos3dPtPt(&c.entry, &q) ? 0 : dist3(c.entry, q);
  const double alpha = dd == 0 ? 90 : angleBetween(diff(c.exitSaved, c.entrySaved), diff(q, c.entry));
  const double half = overSine(d / 2, alpha);
  *size = 2 * (half + dd) * ratio;
  return 1;
}

int acmdSlebBoxSize(const tagACD_SlebCross& c, double w, double h, double ratio, double* width, double* height) {
  tagRPT x{};
  if (!axisOnFace(c, &x)) return 0;
  // The run's two side lines in plan, W/2 to either side of its axis.
  const double ax = c.exitSaved.x - c.entrySaved.x, ay = c.exitSaved.y - c.entrySaved.y, l = std::hypot(ax, ay);
  if (l < 1e-9) return 0;
  // The plan normal of the axis (to its left).
  const tagRPT n = B_CSeg(plan(c.entrySaved), plan(c.exitSaved)).CrossVct();
  double dmax = 0;
  for (double s : {1.0, -1.0}) {
    const tagRLINE side{{c.entrySaved.x + n.x * s * w / 2, c.entrySaved.y + n.y * s * w / 2},
                        {c.exitSaved.x + n.x * s * w / 2, c.exitSaved.y + n.y * s * w / 2}};
    tagRPT p{};
    if (lxptLineLine(&side, &c.faceLine, &p) != 1) return 0;
    const tagRPT e = plan(c.entry);
    const double dsd = lchkposPtPt(&e, &p) ? 0 : std::hypot(p.x - e.x, p.y - e.y);
    dmax = std::max(dmax, dsd);
  }
  *width = 2 * dmax * ratio;
  tagRPT3 q{};
  if (!onAxisAbove(c.entrySaved, c.exitSaved, x, &q)) return 0;
  const double dz = std::fabs(c.entry.z - q.z);
  const double beta = angleBetween(diff(c.exitSaved, c.entrySaved), {0, 0, 1});
  *height = 2 * (overSine(h / 2, beta) + dz) * ratio;
  return 1;
}

void acmdSlebClampSize(double* size, const tagACD_SlebSpec& choice) {
  const bool casing = choice.followRun == 1 && (choice.kindCode == 0x4000 || choice.kindCode == 0x5000);
  const double t = casing ? *size + 2.0 * choice.clearance : *size;
  if (lfigCmpr1D(t, 32767) > 0) {
    *size = casing ? 32767 - 2.0 * choice.clearance : 32767;
    return;
  }
  *size = static_cast<double>(static_cast<uint32_t>(*size * 1000)) / 1000;
}

namespace {

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
bool bent(const tagACD_SlebCross& c) { return c.runKind == ACD_SLEB_TWIN || c.runKind == ACD_SLEB_REFR; }

// Whether the member's axis (its first two points) holds the point; the axis into p0 and p1.
bool holds(B_FigNode* m, const tagRPT3& p, tagRPT3* p0, tagRPT3* p1) {
  if (!alive(m)) return false;
  Z_CBziComn b(m);
  if (!b.GetVectPoi(0, p0) || !b.GetVectPoi(1, p1)) return false;
  const tagRVCT3 axis{*p0, *p1};
  return zlmchkpos3dPtSeg(&axis, &p, 0) == 0;
}

// The first word of a member's basic block (its family and kind), false when it answers none. A
// straight answers its bare family (0x0000, 0x1000, 0x2000): the part tables keep the shape of a
// duct straight in the low bits, and a sleeve passes into any straight of its family.
bool memberWord(B_FigNode* m, uint16_t* word) {
  ZFG_BziAttrQuery q;
  q.code = BZA_BASIC;
  const bool ok = bobjSend(m, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.count > 0 && q.data && q.dataBytes >= sizeof(uint16_t);
  if (ok) std::memcpy(word, q.data, sizeof *word);
  zfigBziAttrQueryFree(&q);
  if (ok && (Z_CBziComn(m).GetFlag() & BZI_FLAG_STRAIGHT)) *word &= 0xF000;
  return ok;
}

// The run member's joints from its connection group; a joint to another sheet is kept marked so
// that nothing follows it.
int readJoints(tagACD_SlebCross* c) {
  c->joints.clear();
  ZFG_BziAttrQuery q;
  q.code = BZA_CONNECT;
  if (bobjSend(c->run, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.data) {
    const size_t n = q.dataBytes / sizeof(ZBA_ConnEntry);
    for (size_t i = 0; i < n; ++i) {
      ZBA_ConnEntry e{};
      std::memcpy(&e, static_cast<const char*>(q.data) + i * sizeof e, sizeof e);
      tagACD_SlebJoint j;
      j.id = e.id;
      j.hisPoint = e.hisEnd;
      j.ownPoint = e.ownEnd;
      j.tap = e.ownEnd;
      j.skip = e.sheetFlag == 1 ? 1 : 0;
      c->joints.push_back(j);
    }
  }
  zfigBziAttrQueryFree(&q);
  return static_cast<int>(c->joints.size());
}

// Whether the sleeve must stop at the joint of the run member's port `tap` rather than pass into
// the member joined there.
bool heldAtJoint(const tagACD_SlebCross& c, const tagACD_SlebSpec& choice, int tap) {
  const tagACD_SlebJoint* joint = nullptr;
  for (const tagACD_SlebJoint& j : c.joints)
    if (j.tap == tap) {
      joint = &j;
      break;
    }
  if (!joint || !c.sheet || !c.sheet->zum) return false;
  B_FigNode* his = bfigNode(c.sheet->zum, static_cast<uint32_t>(joint->id));
  if (!alive(his)) return false;
  uint16_t w = 0;
  if (joint->skip == 1 || !memberWord(his, &w)) return true;
  switch (static_cast<uint16_t>(choice.kindCode)) {
    case 0x0000: return !bent(c) && w != 0x0000;
    case 0x4000: return choice.category == 1 ? (w != 0x0000 && w != 0x1000 && w != 0x2000) : w != 0x0000;
    case 0x5000: return w != 0x1000 && w != 0x2000;
    default: return false;
  }
}

// The vertices of the run member's axis.
std::vector<tagRPT3> vertices(B_FigNode* m) {
  std::vector<tagRPT3> v;
  Z_CBziComn b(m);
  for (int i = 0, n = b.GetVectPoiNum(); i < n; ++i) {
    tagRPT3 p{};
    if (b.GetVectPoi(i, &p)) v.push_back(p);
  }
  return v;
}

}  // namespace

tagRPT3* acmdSlebFormPoint(tagRPT3* out, const tagACD_SlebCross& c, int k) {
  *out = {};
  if (bent(c)) {
    if (k == 0 || k == 1) *out = c.polyPts[k];
  } else if (alive(c.run)) {
    Z_CBziComn(c.run).GetVectPoi(k, out);
  }
  return out;
}

int acmdSlebNearestVertex(const std::vector<tagRPT3>& pts, const tagRPT& p, int* out) {
  *out = -1;
  const int n = static_cast<int>(pts.size());
  for (int j = 0; j + 1 < n; ++j) {
    const tagRPT a = plan(pts[j]), b = plan(pts[j + 1]);
    if (lchkposPtPt(&p, &a) && lchkposPtPt(&a, &b)) {
      *out = j;
      return 1;
    }
  }
  double best = 0;
  for (int i = 0; i + 1 < n; ++i) {
    const tagRLINE seg{plan(pts[i]), plan(pts[i + 1])};
    if (lfigCmpr0D(std::hypot(seg.e.x - seg.s.x, seg.e.y - seg.s.y)) == 0) continue;
    tagRPT f{};
    double t = 0;
    if (lptNearToSeg(&p, &seg, &f, &t) == 0x80000000u) return 0;
    const double d = std::hypot(f.x - p.x, f.y - p.y);
    if (*out < 0 || d < best) {
      best = d;
      *out = i + static_cast<int>(t);
    }
  }
  return 1;
}

void acmdSlebExitPoint(const tagACD_SlebCross& c, const tagACD_SlebSpec& choice, double x, double y, tagRPT3* out) {
  tagRPT3 p0{}, p1{};
  acmdSlebFormPoint(&p0, c, 0);
  acmdSlebFormPoint(&p1, c, 1);
  const tagRLINE axis{plan(p0), plan(p1)};
  const tagRPT q{x, y};
  tagRPT e{};
  if (lptNearToLine(&q, &axis, &e) == 0x80000000u) e = axis.s;
  const double len = planDist(p0, p1), m = std::hypot(e.x - c.entry.x, e.y - c.entry.y);
  const double along = (axis.e.x - axis.s.x) * (e.x - c.entry.x) + (axis.e.y - axis.s.y) * (e.y - c.entry.y);
  const double s = lfigCmpr0D(along) < 0 ? -1.0 : 1.0;
  tagRPT3 t{};
  if (lfigCmpr0D(len) != 0) {
    const double f = s * m / len;
    t = {p0.x + f * (p1.x - p0.x), p0.y + f * (p1.y - p0.y), p0.z + f * (p1.z - p0.z)};
  } else {
    const double l3 = dist3(p0, p1);
    const double f = l3 > 0 ? s / l3 : 0;
    t = {p0.x + f * (p1.x - p0.x), p0.y + f * (p1.y - p0.y), p0.z + f * (p1.z - p0.z)};
  }
  *out = {t.x - p0.x + c.entry.x, t.y - p0.y + c.entry.y, t.z - p0.z + c.entry.z};
  const tagRVCT3 seg{p0, p1};
  const int where = zlmchkpos3dPtSeg(&seg, out, 0);
  if (where == 0 || where == -1) return;
  const int end = dist3(*out, p0) < dist3(*out, p1) ? 0 : 1;
  bool held = false;
  if (bent(c) && alive(c.run)) {
    // A bent member: the sleeve stops at the vertex that ends the crossing's segment unless that
    // is the member's own outer end, where the joint decides.
    const std::vector<tagRPT3> v = vertices(c.run);
    const int n = static_cast<int>(v.size());
    const tagRPT3& pe = end == 0 ? p0 : p1;
    int i = -1;
    if (!acmdSlebNearestVertex(v, plan(pe), &i)) i = -1;
    auto same = [&](int a, int b) {
      const tagRPT pa = plan(v[a]), pb = plan(v[b]);
      return a >= 0 && b >= 0 && a < n && b < n && lchkposPtPt(&pa, &pb);
    };
    if ((end == 0 && i > 0 && i < n - 1 && same(i - 1, i)) || (i == 0 && same(0, 1)) ||
        (end == 1 && i >= 0 && i < n - 2 && same(i + 1, i + 2)) || (end == 1 && i >= 0 && i != n - 1) ||
        (end == 0 && i > 0)) {
      held = true;
    } else {
      held = heldAtJoint(c, choice, zfigBziGetFlngNo(c.run, end == 0 ? 0 : n - 1));
    }
  } else {
    held = heldAtJoint(c, choice, zfigBziGetFlngNo(c.run, end));
  }
  if (held) acmdSlebFormPoint(out, c, end);
}

int acmdSlebSpan(tagACD_SlebCross* c, const tagACD_SlebSpec& choice) {
  tagRPT3 p0{}, p1{};
  acmdSlebFormPoint(&p0, *c, 0);
  acmdSlebFormPoint(&p1, *c, 1);
  if (!c->fixedExit) {
    // An exit the search already put on the axis stays as it was built (to the last digit).
    tagRPT3 out{};
    acmdSlebExitPoint(*c, choice, c->exit.x, c->exit.y, &out);
    if (!lchkpos3dPtPt(&out, &c->exit)) c->exit = out;
  }
  double len = 0;
  if (lchkpos3dPtPt(&c->entry, &c->exit)) {
    if (!(bent(*c) && c->endCrossing)) return 0;
    len = 1;
  } else {
    len = dist3(c->entry, c->exit);
  }
  const double ratio = 1.0;   // plan sheets show the drawing at its own scale
  c->length = lfigCmpr0D(len) == 0 ? 1.0 : len * ratio;
  const tagRPT3 u = diff(p1, p0), v = diff(c->exit, c->entry);
  c->reversed = (u.x * v.x + u.y * v.y + u.z * v.z) < 0 ? 1 : 0;
  return 1;
}

int acmdSlebFindMember(const tagRPT3& entry, tagACD_SlebCross* c) {
  BGB_CSheet* sheet = c->sheet;
  if (!sheet || !sheet->zum) return 0;
  // The members near the entry from the drawing's index: the member that now holds it is one of
  // the pieces an earlier sleeve left of the run.
  const tagRAREA near{entry.x, entry.y, entry.x, entry.y};
  BFG_CWalkArea walk(sheet->zum, near, BFG_MEMBER_OUTLINE_REACH);
  for (B_FigNode* f = walk.Current(); f; f = walk.Next()) {
    int16_t kind = 0;
    tagRPT3 p0{}, p1{};
    if (!acmdSlebRunFilter(f, nullptr, &kind) || kind != c->runKind || !holds(f, entry, &p0, &p1)) continue;
    c->run = f;
    c->p0 = c->polyPts[0] = p0;
    c->p1 = c->polyPts[1] = p1;
    return 1;
  }
  return 0;
}

namespace {

// The run's end records of its family: the items of the section table before the choice.
bool sectionItems(tagACD_SlebCross* c, std::vector<tagACD_SlebSection>* out) {
  const bool duct = c->runKind == ACD_SLEB_RECT || c->runKind == ACD_SLEB_ROUND;
  ZFG_BziAttrQuery q;
  q.code = static_cast<int16_t>(duct ? BZA_DUCT_ENDS : c->runKind == ACD_SLEB_PIPE ? BZA_PIPE_ENDS : BZA_REIB_ENDS);
  const bool answered = bobjSend(c->run, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.data && q.count > 0;
  const char* data = static_cast<const char*>(q.data);
  for (int32_t i = 0; answered && i < q.count; ++i) {
    tagACD_SlebSection item;
    if (duct && q.dataBytes >= size_t(i + 1) * sizeof(ZBA_DuctEnd)) {
      ZBA_DuctEnd e{};
      std::memcpy(&e, data + size_t(i) * sizeof e, sizeof e);
      item.w = e.size1;
      // A round duct's item holds its diameter alone: both dimensions are the diameter.
      item.h = c->runKind == ACD_SLEB_ROUND ? e.size1 : e.size2;
      item.orient = c->runKind == ACD_SLEB_RECT ? e.orient : 0;
      item.noSize = e.noSize;
    } else if (!duct && c->runKind == ACD_SLEB_PIPE && q.dataBytes >= size_t(i + 1) * sizeof(ZBA_PipeEnd)) {
      ZBA_PipeEnd e{};
      std::memcpy(&e, data + size_t(i) * sizeof e, sizeof e);
      item.w = item.h = e.noSize == 1 ? 0 : e.size;
      item.noSize = e.noSize;
    } else if (!duct && q.dataBytes >= size_t(i + 1) * sizeof(ZBA_ReibEnd)) {
      // A refrigerant end's two diameters: the greater, rounded up, is the item's size.
      ZBA_ReibEnd e{};
      std::memcpy(&e, data + size_t(i) * sizeof e, sizeof e);
      const double d = e.noSize == 1 ? 0 : std::ceil(std::max(e.sizeA, e.sizeB));
      item.w = item.h = static_cast<int16_t>(std::min(d, 32767.0));
      item.noSize = e.noSize;
    } else {
      break;
    }
    out->push_back(item);
  }
  zfigBziAttrQueryFree(&q);
  return !out->empty();
}

// The run's drawing representation from its route block (group 1284): what the sleeve is made in.
uint8_t runRepresentation(B_FigNode* run) {
  ZFG_BziAttrQuery q;
  q.code = BZA_ROUTE;
  uint8_t form = 0;
  if (bobjSend(run, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.data && q.dataBytes >= sizeof(ZBA_Route)) {
    ZBA_Route r{};
    std::memcpy(&r, q.data, sizeof r);
    form = r.lineForm == 1 || r.lineForm == 2 ? r.lineForm : 0;
  }
  zfigBziAttrQueryFree(&q);
  return form;
}

}  // namespace

int acmdSlebReadSections(tagACD_SlebCross* c, const tagACD_SlebSpec& choice) {
  c->sections.clear();
  c->sectionCount = 0;
  if (!alive(c->run) || !sectionItems(c, &c->sections)) {
    c->sections.clear();
    c->run = nullptr;
    return 0;
  }
  c->sectionCount = static_cast<int32_t>(c->sections.size());
  // The choice's own sizes over the run's: a fixed sleeve (one that does not follow the run) of
  // the run's kind or a box writes them into every item.
  const bool f = choice.followRun == 1;
  const int16_t k = choice.kindCode;
  const int16_t W = static_cast<int16_t>(choice.width), H = static_cast<int16_t>(choice.height);
  Z_CBziSrch srch;
  const int16_t type = srch.GetBziSrchData(choice.partCode) ? srch.Data().kindNo : 0;
  const uint8_t held = c->sections[0].orient;
  auto write = [](tagACD_SlebSection& s, int16_t w, int16_t h) {
    s.w = w;
    s.h = h;
    s.noSize = w == 0 && h == 0 ? 1 : 0;
  };
  for (tagACD_SlebSection& s : c->sections) {
    switch (c->runKind) {
      case ACD_SLEB_RECT:
        // Written as the member holds its sizes: height first when its first item is so held.
        if (!f && (k == 0x0000 || k == 0x4000 || type == 1218)) write(s, held == 2 ? H : W, held == 2 ? W : H);
        break;
      case ACD_SLEB_ROUND:
        if (!f && (k == 0x1000 || k == 0x5000)) write(s, W, W);
        else if (!f && k == 0x4000) write(s, W, H);
        else if (!f && type == 1524) write(s, W, W);
        break;
      case ACD_SLEB_PIPE:
        if (k == 0x4000) {
          if (!f) write(s, W, H);
        } else if (!f && (k == 0x2000 || k == 0x5000)) {
          write(s, W, W);
        }
        break;
      default:   // refrigerant and bent members
        if (k == 0x4000) {
          if (!f) write(s, W, H);
        } else if (!f && k == 0x5000) {
          write(s, W, W);
        }
        break;
    }
  }
  const tagACD_SlebSection& s0 = c->sections[0];
  c->secW = s0.noSize == 1 ? 0 : s0.w;
  c->secH = s0.noSize == 1 ? 0 : s0.h;
  // A riser holds its pair as it stands: its turned mark only says how the level run beyond its
  // upper elbow reads the pair.
  c->secOrient = planDist(c->p0, c->p1) < 1e-9 ? 0 : s0.orient;
  c->runAttr = runRepresentation(c->run);
  return 1;
}

int acmdSlebSection(tagACD_SlebCross* c, const tagACD_SlebSpec& choice, const std::vector<B_FigNode*>& sleeves) {
  // The member that holds the entry now (an earlier sleeve may have cut the run).
  tagRPT3 q0{}, q1{};
  if (c->runKind == ACD_SLEB_TWIN) {
    // A polyline member keeps the segment of the crossing.
    if (!c->run || bfigIsAlive(c->run) != 1) return 0;
  } else if (holds(c->run, c->entry, &q0, &q1)) {
    c->p0 = c->polyPts[0] = q0;
    c->p1 = c->polyPts[1] = q1;
  } else if (!acmdSlebFindMember(c->entry, c)) {
    return 0;
  }
  const double ratio = 1.0;   // plan sheets show the drawing at its own scale
  // The section table as the choice overrides it: fixed sizes unless the sleeve follows the run.
  if (!acmdSlebReadSections(c, choice)) return 0;
  readJoints(c);
  if (!acmdSlebSpan(c, choice)) return 0;
  const bool riser = planDist(c->p0, c->p1) < 1e-9;
  if (choice.category == 1 && !c->endCrossing && riser) {
    // Through a slab: the sleeve stands on the riser's axis, as big as the run's section.
    double a = c->secW * ratio;
    double b = choice.kindCode != 0x4000 ? a : c->secH * ratio;
    acmdSlebClampSize(&a, choice);
    acmdSlebClampSize(&b, choice);
    c->sizeA = static_cast<int16_t>(std::ceil(a));
    c->sizeB = static_cast<int16_t>(std::ceil(b));
  } else if (choice.category == 1 && !c->endCrossing) {
    acmdSlebSquareToFace(c, ratio);
    double a = 0, b = 0;
    if (choice.kindCode != 0x4000) {
      if (!acmdSlebRoundSize(*c, c->secW / ratio, ratio, &a)) return 0;
      b = a;
    } else {
      double w = c->secW, h = c->secH;
      if (c->secOrient == 2) std::swap(w, h);
      if (!acmdSlebBoxSize(*c, w / ratio, h / ratio, ratio, &a, &b)) return 0;
    }
    acmdSlebClampSize(&a, choice);
    acmdSlebClampSize(&b, choice);
    c->sizeA = static_cast<int16_t>(std::ceil(a));
    c->sizeB = static_cast<int16_t>(std::ceil(b));
    if (choice.kindCode == 0x4000 && c->secOrient == 2) std::swap(c->sizeA, c->sizeB);
  }
  // No second sleeve between the same two points.
  for (B_FigNode* s : sleeves) {
    if (!s || bfigIsAlive(s) != 1) continue;
    Z_CBziComn b(s);
    tagRPT3 s0{}, s1{};
    if (!b.GetVectPoi(0, &s0) || !b.GetVectPoi(1, &s1)) continue;
    if ((lchkpos3dPtPt(&c->entry, &s0) && lchkpos3dPtPt(&c->exit, &s1)) ||
        (lchkpos3dPtPt(&c->entry, &s1) && lchkpos3dPtPt(&c->exit, &s0)))
      return 0;
  }
  return 1;
}
