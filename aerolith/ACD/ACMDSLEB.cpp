// "sleb": the sleeve command's records and its engines: the sleeve choices and their part data,
// the building elements of the drawing, where a run member passes a wall, and the creation of
// the sleeve part there.
#include "ACMDSLEB.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "AcdPartRecord.h"
#include "ACC_MainDataGuard.h"
#include "ACC_RecInit.h"
#include "ACC_SourceInfo.h"
#include "ACMDSBST.h"
#include "ACMDSRCH.h"
#include "AcdFormMove.h"
#include "AcdFormSegment.h"
#include "AcmdDriver.h"
#include "ACMDBATD.h"
#include "AcmdRootSvc.h"
#include "archkit.h"
#include "bpg_placegroup.h"
#include "bzicreate.h"
#include "codekit.h"
#include "figattrchange.h"
#include "figcode.h"
#include "figwalkarea.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "lxpt.h"
#include "partengine.h"
#include "partindex.h"
#include "ventlib.h"
#include "zbo_updn.h"
#include "member_msgs.h"
#include "zbzi.h"
#include "zfg_reibai.h"
#include "zfg_sizechg.h"
#include "zfg_sleeve.h"
#include "zfg_slebsize.h"

tagACD_SlebSpec acmdSlebSheetSpecs[4] = {
    {0, 0, 50, 1, 400, 300, 50, 1, "SLEBDCTB00", 1, 0, 1, 0x4000},
    {1, 0, 50, 1, 300, 0, 50, 1, "SLEBSPIS00", 0, 1, 1, 0x4000},
    {1, 0, 50, 1, 300, 0, 50, 1, "SLEBSPIS00", 0, 1, 1, 0x4000},
    {1, 0, 50, 1, 300, 0, 50, 1, "SLEBSPIS00", 0, 1, 1, 0x4000},
};
uint8_t acmdSlebKindPresent[4] = {0, 0, 0, 0};

ACMD_SOURCE_INFO(".\\ACD\\ACMDSLEB");

namespace {

struct ClassRow {
  const char* name;   // CP932
  const char* code;
};
constexpr ClassRow kRect[] = {{"箱（木）", "SLEBDCTB00"},
                              {"箱（鉄）", "SLEBDCT000"},
                              {"実管スリーブ(内フランジ)", "SLEBDCT160"},
                              {"1.6ｔ短管", "DDCTD01T16"}};
constexpr ClassRow kRound[] = {{"スリーブ（紙）", "SLEBSPIS00"},
                               {"スリーブ（鉄）", "SLEBSPI000"},
                               {"実管スリーブ（ダクト用）", "SLEBSPIJ00"},
                               {"実管スリーブ（配管用ツバなし）", "SLEBS01R0C"},
                               {"実管スリーブ（配管用ツバあり）", "SLEBS01R1C"},
                               {"梁貫通スリーブ", "SLEBSPIH00"},
                               {"1.6t短管", "DSPID01T16"}};

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
tagRPT plan(const tagRPT3& p) { return {p.x, p.y}; }

// The kind code of a part flag word (the rule of Z_CBziComn::GetKindCode).
int16_t kindOfFlag(uint32_t f) {
  if (!(f & 0x1)) return static_cast<int16_t>(0xFFFF);
  if ((f & 0x2) && !(f & 0x9000)) return 0x0000;
  if ((f & 0x4) && !(f & 0x9000)) return 0x1000;
  if ((f & 0x8) && !(f & 0x29000)) return 0x2000;
  if (f & 0x1000) return 0x3000;
  if (f & 0x20000) return 0x7000;
  if (f & 0x2000) return 0x4000;
  if (f & 0x4000) return 0x5000;
  if (f & 0x8000) return static_cast<int16_t>(0x8000);
  return static_cast<int16_t>(0xFFFF);
}

}  // namespace

int acmdSlebKindIndex(int16_t runKind) {
  switch (runKind) {
    case ACD_SLEB_RECT: return 0;
    case ACD_SLEB_ROUND: return 1;
    case ACD_SLEB_PIPE: return 2;
    case ACD_SLEB_REFR: return 3;
    default: return -1;
  }
}

int acmdSlebClassCount(int shape) { return shape == 0 ? 4 : shape == 1 ? 7 : 0; }
const char* acmdSlebClassCode(int shape, int cls) {
  if (cls < 0 || cls >= acmdSlebClassCount(shape)) return "";
  return shape == 0 ? kRect[cls].code : kRound[cls].code;
}
const char* acmdSlebClassName(int shape, int cls) {
  if (cls < 0 || cls >= acmdSlebClassCount(shape)) return "";
  return shape == 0 ? kRect[cls].name : kRound[cls].name;
}

void acmdSlebDeriveSpec(tagACD_SlebSpec* choice) {
  const uint32_t f = zfigBziPartFlagOfCode(choice->partCode);
  choice->kindCode = kindOfFlag(f);
  choice->flag13 = (f & 0x2000) ? 1 : 0;
  choice->flag14 = (f & 0x4000) ? 1 : 0;
  // The category byte is a sleeve type for the sleeve and box parts only: the 1.6 mm short ducts
  // are duct straights, which stand in the run in place of a length of it.
  Z_CBziSrch s;
  const bool sleevePart = choice->kindCode == 0x4000 || choice->kindCode == 0x5000;
  const uint8_t cat = sleevePart && s.GetBziSrchData(choice->partCode) ? s.Data().category : 0;
  choice->category = (cat == 1 || (cat >= 3 && cat <= 7)) ? 1 : 0;
}

std::vector<B_FigNode*> acmdSlebCollectSleeves(B_FigNode* any, const tagRAREA* near) {
  std::vector<B_FigNode*> out;
  BGB_CSheet* sheet = any ? bfigGetNodeSheet(any) : nullptr;
  if (!sheet || !sheet->zum) return out;
  auto take = [&](B_FigNode* f) {
    const uint32_t k = f->kind & 0xFFFF;
    if (k != FIG_KIND_MEMBER && k != FIG_KIND_MEMBER_600) return;
    // The kind follows from the part code alone: only a sleeve's or a box's code is worth the
    // part engine's look at the member (the first look at each member of an opened drawing
    // builds its state, and a large drawing has few sleeves among many members).
    char code[16];
    if (bfigGetPartCode(f, code, sizeof code) != 1) return;
    const int16_t byCode = kindOfFlag(zfigBziPartFlagOfCode(code));
    if (byCode != 0x4000 && byCode != 0x5000) return;
    const uint32_t kc = Z_CBziComn(f).GetKindCode(1) & 0xFFFF;
    if (kc == 0x4000 || kc == 0x5000) out.push_back(f);
  };
  if (near) {
    BFG_CWalkArea walk(sheet->zum, *near, BFG_MEMBER_OUTLINE_REACH);
    for (B_FigNode* f = walk.Current(); f; f = walk.Next()) take(f);
  } else {
    BFG_CWalkTop walk(sheet->zum);
    for (B_FigNode* f = walk.Current(); f; f = walk.Next()) take(f);
  }
  return out;
}

namespace {

// The two side faces of a wall or a beam in plan and its bottom and top heights. A wall's axis
// runs from its start at the bottom to its end, a beam's from the upper middle of its section to
// the far end; the faces lie half the thickness (the beam's width) to either side.
bool wallFaces(B_FigNode* wall, tagRLINE* a, tagRLINE* b, double* bottom, double* top) {
  HOB_CElementKept e;
  if (!hobGetElement(wall, e) || e.points.size() < 3) return false;
  if (e.kind != HOB_KIND_WALL && e.kind != HOB_KIND_BEAM) return false;
  const std::vector<tagRPT3>& p = e.points;   // reference points 1 .. count
  *top = p[0].z;
  *bottom = p[1].z;
  if (*bottom > *top) std::swap(*bottom, *top);
  if (e.kind == HOB_KIND_BEAM) {
    const tagRPT s = plan(p[0]), en = plan(p[2]);
    const double dx = en.x - s.x, dy = en.y - s.y, len = std::hypot(dx, dy), h = e.size[0] / 2;
    if (len < 1e-9 || h <= 0) return false;
    const tagRPT v{-dy / len * h, dx / len * h};
    *a = {{s.x + v.x, s.y + v.y}, {en.x + v.x, en.y + v.y}};
    *b = {{s.x - v.x, s.y - v.y}, {en.x - v.x, en.y - v.y}};
    return true;
  }
  if (p.size() >= 7) {
    // The trapezium's corners: the longer pair of opposite edges are the faces.
    const tagRPT c[4] = {plan(p[3]), plan(p[4]), plan(p[5]), plan(p[6])};
    auto l = [&](int i, int j) { return std::hypot(c[j].x - c[i].x, c[j].y - c[i].y); };
    if (l(0, 1) + l(2, 3) >= l(1, 2) + l(3, 0)) {
      *a = {c[0], c[1]};
      *b = {c[3], c[2]};
    } else {
      *a = {c[1], c[2]};
      *b = {c[0], c[3]};
    }
    return true;
  }
  const tagRPT s = plan(p[1]), en = plan(p[2]);
  const double dx = en.x - s.x, dy = en.y - s.y, len = std::hypot(dx, dy), h = e.size[0] / 2;
  if (len < 1e-9 || h <= 0) return false;
  const tagRPT v{-dy / len * h, dx / len * h};
  *a = {{s.x + v.x, s.y + v.y}, {en.x + v.x, en.y + v.y}};
  *b = {{s.x - v.x, s.y - v.y}, {en.x - v.x, en.y - v.y}};
  return true;
}

// The height of the member's axis at a plan point on it.
double levelAt(const tagRPT3& p0, const tagRPT3& p1, const tagRPT& x) {
  const double l = std::hypot(p1.x - p0.x, p1.y - p0.y);
  if (l < 1e-9) return p0.z;
  const double t = std::hypot(x.x - p0.x, x.y - p0.y) / l;
  return p0.z + (p1.z - p0.z) * t;
}

// The greater of the two diameters at a refrigerant member's first end (group 1302), rounded
// up; 0 for an end without a size.
double refrigerantSize(B_FigNode* member) {
  ZFG_BziAttrQuery q;
  q.code = BZA_REIB_ENDS;
  double size = 0;
  if (bobjSend(member, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.count > 0 && q.data && q.dataBytes >= sizeof(ZBA_ReibEnd)) {
    ZBA_ReibEnd e{};
    std::memcpy(&e, q.data, sizeof e);
    if (e.noSize != 1) size = std::ceil(std::max(e.sizeA, e.sizeB));
  }
  zfigBziAttrQueryFree(&q);
  return size;
}

// The run's section 0 into the crossing.
void runSection(Z_CBziComn& b, tagACD_SlebCross* c) {
  if (c->runKind == ACD_SLEB_RECT) {
    c->secW = b.GetDdctSizeW(0);
    c->secH = b.GetDdctSizeH(0);
  } else if (c->runKind == ACD_SLEB_ROUND) {
    c->secW = c->secH = b.GetDspiSize(0);
  } else if (c->runKind == ACD_SLEB_TWIN || c->runKind == ACD_SLEB_REFR) {
    c->secW = c->secH = refrigerantSize(b.GetNode());
  } else {
    c->secW = c->secH = b.GetPipeSize(0);
  }
}

}  // namespace

int acmdSlebElementFaces(B_FigNode* element, tagRLINE* a, tagRLINE* b) {
  double bottom = 0, top = 0;
  return element && wallFaces(element, a, b, &bottom, &top) ? 1 : 0;
}

int acmdSlebCrossFill(tagACD_SlebCross* c) {
  if (!alive(c->run)) return 0;
  Z_CBziComn b(c->run);
  if (!b.GetVectPoi(0, &c->p0) || !b.GetVectPoi(1, &c->p1)) return 0;
  c->polyPts[0] = c->p0;
  c->polyPts[1] = c->p1;
  c->sheet = b.GetSheet();
  runSection(b, c);
  return c->sheet ? 1 : 0;
}

int acmdSlebWallEdgeCheck(const tagRPT3& a, const tagRPT3& b) {
  const int apart = acmdSlebPlanApart(a, b);
  return apart < 0 ? -1 : 1 - apart;
}

int acmdSlebPlyEdgeCheck(const tagRPT3& p0, const tagRPT3& p2, const tagRPT3& p3) {
  const int same = acmdSlebSameVerticalPlane(p0, p2, p3);
  return same < 0 ? -1 : 1 - same;
}

namespace {

// A slab or ceiling picked on an edge of its outline within `*best` of the pick: the edge through
// its form point 0 gives the direction from point 0 to point 1 into the slab, the edge through
// point 1 the direction back; the band reaches into the slab by its thickness.
void pickSlabEdge(B_FigNode* f, const tagRPT& pick, double* best, tagACD_SlebElemPick* out) {
  B_CFormVctPt form;
  HOB_CElementKept e;
  if (bobjGetForm(f, &form) != 1 || form.GetNum() < 4 || !hobGetElement(f, e)) return;
  if (acmdSlebPlyEdgeCheck(form.GetPt(0), form.GetPt(2), form.GetPt(3)) < 1) return;
  const tagRPT f0 = plan(form.GetPt(0)), f1 = plan(form.GetPt(1));
  for (uint32_t i = 0; i + 1 < form.GetNum(); ++i) {
    const tagRLINE edge{plan(form.GetPt(i)), plan(form.GetPt(i + 1))};
    if (lchkposPtPt(&edge.s, &edge.e)) continue;
    tagRPT near{};
    if (lptNearToSeg(&pick, &edge, &near) == 0x80000000u) continue;
    const double d = std::hypot(near.x - pick.x, near.y - pick.y);
    if (lfigCmpr1D(d, *best) > 0) continue;
    const bool at0 = lchkposPtPt(&edge.s, &f0) || lchkposPtPt(&edge.e, &f0);
    const bool at1 = lchkposPtPt(&edge.s, &f1) || lchkposPtPt(&edge.e, &f1);
    // The edge from point 0 to point 1 itself gives no direction across it.
    if ((at0 && at1) || (!at0 && !at1)) continue;
    const tagRPT from = at0 ? f0 : f1, to = at0 ? f1 : f0;
    const double l = std::hypot(to.x - from.x, to.y - from.y);
    if (l < 1e-9) continue;
    *best = d;
    out->cls = 3;
    out->element = f;
    out->faceLine = edge;
    out->inward = {(to.x - from.x) / l, (to.y - from.y) / l};
    out->side = at0 ? 0 : 1;
    out->angle = lfigGetPtPtAng(&edge.s, &edge.e);
    out->thickness = e.size[0];
  }
}

}  // namespace

int acmdSlebPickElements(BGB_CZum* zum, const tagRPT& pick, double aperture, tagACD_SlebElemPick* out) {
  *out = tagACD_SlebElemPick{};
  if (!zum) return 0;
  double best = aperture;
  BFG_CWalkTop walk(zum);
  for (B_FigNode* f = bfigNodeFirst(zum); f; f = walk.Next()) {
    const uint32_t kind = f->kind & 0xFFFF;
    if ((kind == HOB_KIND_SLAB || kind == HOB_KIND_CEILING) && alive(f)) {
      pickSlabEdge(f, pick, &best, out);
      continue;
    }
    if ((kind != HOB_KIND_WALL && kind != HOB_KIND_BEAM) || !alive(f)) continue;
    // A wall stands upright: its start at the bottom lies under its start at the top.
    if (kind == HOB_KIND_WALL) {
      HOB_CElementKept e;
      if (!hobGetElement(f, e) || e.points.size() < 2 || acmdSlebWallEdgeCheck(e.points[0], e.points[1]) != 1) continue;
    }
    tagRLINE fa{}, fb{};
    double bottom = 0, top = 0;
    if (!wallFaces(f, &fa, &fb, &bottom, &top)) continue;
    for (int k = 0; k < 2; ++k) {
      const tagRLINE& face = k == 0 ? fa : fb;
      const tagRLINE& other = k == 0 ? fb : fa;
      tagRPT near{};
      if (lptNearToSeg(&pick, &face, &near) == 0x80000000u) continue;
      const double d = std::hypot(near.x - pick.x, near.y - pick.y);
      if (lfigCmpr1D(d, best) > 0) continue;
      tagRPT foot{};
      lptNearToLine(&face.s, &other, &foot);
      const double t = std::hypot(foot.x - face.s.x, foot.y - face.s.y);
      if (t < 1e-9) continue;
      best = d;
      out->cls = 2;
      out->element = f;
      out->faceLine = face;
      out->inward = {(foot.x - face.s.x) / t, (foot.y - face.s.y) / t};
      out->angle = lfigGetPtPtAng(&face.s, &face.e);
      out->thickness = t;
    }
  }
  if (out->cls) return 1;
  // No wall there: a plain line under the pick (a wall drawn as lines) gives the area its
  // direction.
  const tagRAREA box{pick.x - aperture, pick.y - aperture, pick.x + aperture, pick.y + aperture};
  BFG_CWalkArea near(zum, box, 0);
  for (B_FigNode* f = near.Current(); f; f = near.Next()) {
    const uint32_t kind = f->kind & 0xFFFF;
    if (!alive(f) || (kind != 16 && kind != 17 && kind != 24 && kind != 32 && kind != 40 && kind != 48 && kind != 56))
      continue;
    B_CFormVctPt form;
    if (bobjGetForm(f, &form) != 1) continue;
    // A segment, a level or an upright line by its two ends; a polyline by its pieces.
    std::vector<tagRLINE> pieces;
    if (kind == 56) {
      for (uint32_t i = 0; i + 1 < form.GetNum(); ++i) pieces.push_back({plan(form.GetPt(i)), plan(form.GetPt(i + 1))});
    } else {
      B_CFormVctPt seg;
      acdFormToSegment(&seg, &form);
      if (seg.GetNum() >= 2) pieces.push_back({plan(seg.GetPt(0)), plan(seg.GetPt(1))});
    }
    for (const tagRLINE& line : pieces) {
      if (lchkposPtPt(&line.s, &line.e)) continue;
      tagRPT at{};
      if (lptNearToSeg(&pick, &line, &at) == 0x80000000u) continue;
      const double d = std::hypot(at.x - pick.x, at.y - pick.y);
      if (lfigCmpr1D(d, best) > 0) continue;
      best = d;
      out->cls = 1;
      out->element = f;
      out->faceLine = line;
      out->inward = {0, 0};
      out->angle = lfigGetPtPtAng(&line.s, &line.e);
      out->thickness = 0;
    }
  }
  return out->cls ? 1 : 0;
}

int acmdSlebPickedCorners(const tagRAREA& rect, double angle, const tagRPT& first, tagRLINE edges[4]) {
  const tagRPT c0{rect.x1, rect.y1};
  const tagRPT local[4] = {c0, {rect.x1, rect.y2}, {rect.x2, rect.y2}, {rect.x2, rect.y1}};
  tagRPT c[4];
  for (int k = 0; k < 4; ++k) ltransTurnPt(&local[k], &c0, angle, &c[k]);
  int i = -1;
  for (int k = 0; k < 4 && i < 0; ++k)
    if (lchkposPtPt(&c[k], &first)) i = k;
  if (i < 0) return 0;
  for (int k = 0; k < 4; ++k) edges[k] = {c[(i + k) % 4], c[(i + k + 1) % 4]};
  return 1;
}

double acmdSlebAreaAngle(double coordAngle, double elementAngle) {
  double a = lfigNormlzAng(coordAngle + elementAngle);
  if (a > 90 && a <= 270) a -= 180;
  else if (a > 270) a -= 360;
  const double area = a >= 0 ? std::fabs(a) : 90 - std::fabs(a);
  for (double q : {90.0, 180.0, 270.0})
    if (lfigCmpr1D(area, q) == 0) return 0;
  return area;
}

int acmdSlebRegionEdges(const tagACD_SlebElemPick& pick, const tagRPT& first, const tagRPT& second, tagRLINE edges[4]) {
  tagRPT c[4];
  if (pick.cls == 2 || pick.cls == 3) {
    tagRPT p{}, q{};
    lptNearToLine(&first, &pick.faceLine, &p);
    lptNearToLine(&second, &pick.faceLine, &q);
    if (lchkposPtPt(&p, &q)) return 0;
    const double t = pick.thickness;
    c[0] = p;
    c[1] = q;
    c[2] = {q.x + pick.inward.x * t, q.y + pick.inward.y * t};
    c[3] = {p.x + pick.inward.x * t, p.y + pick.inward.y * t};
  } else if (pick.cls == 1) {
    // Along a picked line: the rectangle from the first point to the second in the frame turned
    // by the area's angle.
    const double a = acmdSlebAreaAngle(BGB_sCSys.GetCoordAngle(), pick.angle);
    tagRPT local{};
    ltransTurnPt(&second, &first, -a, &local);
    if (lfigCmpr1D(first.x, local.x) == 0 || lfigCmpr1D(first.y, local.y) == 0) return 0;
    return acmdSlebPickedCorners({first.x, first.y, local.x, local.y}, a, first, edges);
  } else {
    if (lfigCmpr1D(first.x, second.x) == 0 || lfigCmpr1D(first.y, second.y) == 0) return 0;
    c[0] = first;
    c[1] = {second.x, first.y};
    c[2] = second;
    c[3] = {first.x, second.y};
  }
  for (int i = 0; i < 4; ++i) edges[i] = {c[i], c[(i + 1) % 4]};
  return 1;
}

int acmdSlebPanelRunFilter(int16_t k, const tagACD_SlebSpec& choice) {
  const uint16_t c = static_cast<uint16_t>(choice.kindCode);
  switch (k) {
    case ACD_SLEB_RECT: return c == 0x4000 || c == 0x0000;
    case ACD_SLEB_ROUND: return c == 0x5000 || c == 0x1000 || (c == 0x4000 && choice.category != 0);
    case ACD_SLEB_PIPE:
    case ACD_SLEB_TWIN:
    case ACD_SLEB_REFR: return c == 0x5000 || (c == 0x4000 && choice.category != 0);
    default: return 0;
  }
}

namespace {

// One way through the area: in by an edge, out by the opposite one.
struct AreaHit {
  int in = 0, out = 0;
  tagRPT entry{}, exit{};
  double dist = 1.7976931348623157e308;
  bool ok = false;
};

// The way a plan segment passes the area (option A: in by L4, out by L2; option B: in by L1, out by
// L3), the nearer to the first pick; false when it passes neither way.
bool passArea(const tagRLINE& seg, const tagRLINE edges[4], const tagRPT& first, AreaHit* best) {
  AreaHit opts[2];
  opts[0].in = 3, opts[0].out = 1, opts[1].in = 0, opts[1].out = 2;
  for (AreaHit& o : opts) {
    if (lxptSegSeg(&edges[o.in], &seg, &o.entry) != 1 || lxptLineLine(&edges[o.out], &seg, &o.exit) != 1) continue;
    tagRPT onEdge{};
    if (lxptSegSeg(&edges[o.out], &seg, &onEdge) != 1) continue;
    o.ok = true;
    o.dist = std::hypot(o.entry.x - first.x, o.entry.y - first.y);
  }
  if (opts[0].ok && opts[1].ok) *best = lfigCmpr1D(opts[1].dist, opts[0].dist) < 0 ? opts[1] : opts[0];
  else if (opts[0].ok) *best = opts[0];
  else if (opts[1].ok) *best = opts[1];
  else return false;
  return true;
}

// A refrigerant pair along a polyline: the crossing of its segment nearest to the first pick.
int bentCrossing(B_FigNode* f, Z_CBziComn& b, const tagRLINE edges[4], const tagRPT& first,
                 std::vector<tagACD_SlebCross>* out) {
  const int n = b.GetVectPoiNum();
  bool found = false;
  AreaHit best;
  tagRPT3 s0{}, s1{};
  for (int k = 0; k + 1 < n; ++k) {
    tagRPT3 a{}, c{};
    if (!b.GetVectPoi(k, &a) || !b.GetVectPoi(k + 1, &c)) continue;
    if (std::hypot(c.x - a.x, c.y - a.y) < 1e-9) continue;
    AreaHit h;
    if (!passArea({plan(a), plan(c)}, edges, first, &h)) continue;
    if (!found || lfigCmpr1D(h.dist, best.dist) < 0) {
      best = h;
      s0 = a;
      s1 = c;
      found = true;
    }
  }
  if (!found) return 0;
  tagACD_SlebCross c;
  c.run = f;
  c.sheet = b.GetSheet();
  c.runKind = ACD_SLEB_TWIN;
  c.p0 = c.polyPts[0] = s0;
  c.p1 = c.polyPts[1] = s1;
  c.faceLine = edges[best.in];
  c.entry = {best.entry.x, best.entry.y, levelAt(s0, s1, best.entry)};
  c.exit = {best.exit.x, best.exit.y, levelAt(s0, s1, best.exit)};
  runSection(b, &c);
  out->push_back(c);
  return 1;
}

}  // namespace

int acmdSlebPickCrossings(const tagRLINE edges[4], const tagRPT& first, std::vector<tagACD_SlebCross>* out) {
  out->clear();
  int n = 0;
  const std::vector<tagACD_SlebRun>& runs = acmdSlebRunList();
  if (runs.empty()) return 0;
  // Slabs and ceilings alone.
  const int slabs = acmdSlebCollectElements(runs.front().members.front().node, 0, 0, 0, 0, 0, 1, 1);
  std::map<B_FigNode*, int> set;
  const tagACD_SlebRunMember* at[ACD_SLEB_EDGES_AT] = {nullptr, nullptr};
  for (const tagACD_SlebRun& run : runs) {
    if (run.members.empty()) continue;
    B_FigNode* f = run.members.front().node;
    if (run.kind == ACD_SLEB_TWIN) {
      Z_CBziComn b(f);
      n += bentCrossing(f, b, edges, first, out);
      continue;
    }
    if (run.vertical) {
      if (slabs > 0 && acmdSlebElemsCrossing(run.start, run.end, &set, 7, 1) > 0) {
        n += acmdSlebCrossRunSlab(run, set, out);
        continue;
      }
      // No slab: one place at the riser's upper end, on the one member that holds it.
      const tagRPT3 top = lfigCmpr1D(run.start.z, run.end.z) > 0 ? run.start : run.end;
      if (acmdSlebMembersAtPoint3(run, top, at) != 1) continue;
      tagACD_SlebCross c;
      acmdSlebCrossInit(&c);
      c.run = at[0]->node;
      c.runKind = static_cast<int16_t>(run.kind);
      if (!acmdSlebCrossFill(&c)) continue;
      c.entry = c.exit = top;
      c.levelsGiven = 1;
      c.fixedExit = 1;
      out->push_back(c);
      ++n;
      continue;
    }
    const tagRLINE seg{plan(run.start), plan(run.end)};
    AreaHit best;
    if (!passArea(seg, edges, first, &best)) continue;
    // The member that holds the entry; of two, the one leaving it towards the exit.
    const int held = acmdSlebMembersAtPoint(run, best.entry, at);
    const tagRPT way = [&] {
      const double dx = best.exit.x - best.entry.x, dy = best.exit.y - best.entry.y, l = std::hypot(dx, dy);
      return l > 0 ? tagRPT{dx / l, dy / l} : tagRPT{0, 0};
    }();
    const tagACD_SlebRunMember* member = held == 1 ? at[0] : nullptr;
    if (held == 2) {
      for (const tagACD_SlebRunMember* m : at) {
        const tagRPT a = plan(m->end0), b = plan(m->end1);
        const bool fromA = lchkposPtPt(&a, &best.entry) != 0;
        const tagRPT from = fromA ? a : b, to = fromA ? b : a;
        const double l = std::hypot(to.x - from.x, to.y - from.y);
        if (l > 0 && lfigCmpr1D((to.x - from.x) / l, way.x) == 0 && lfigCmpr1D((to.y - from.y) / l, way.y) == 0) {
          member = m;
          break;
        }
      }
    }
    if (!member) continue;
    tagACD_SlebCross c;
    acmdSlebCrossInit(&c);
    c.run = member->node;
    c.runKind = static_cast<int16_t>(run.kind);
    if (!acmdSlebCrossFill(&c)) continue;
    c.faceLine = edges[best.in];
    c.entry = {best.entry.x, best.entry.y, 0};
    c.exit = {best.exit.x, best.exit.y, 0};
    // Both faces at the run's centre line: the section rule squares the sleeve to the face at
    // the mean of the two levels.
    acmdSlebEntryLevel(&c);
    acmdSlebExitLevel(&c);
    out->push_back(c);
    ++n;
  }
  return n;
}

namespace {

// The line type the run member is drawn in: that of its first outline child (kind 1281 or 104),
// -1 when it has none.
int32_t runLineType(B_FigNode* run) {
  for (int i = 0;; ++i) {
    B_FigNode* k = bfigNodeChild(run, i);
    if (!k) return -1;
    const uint32_t kind = bfigHandleID(k) & 0xFFFF;
    if (kind != 1281 && kind != 104) continue;
    B_CFormVctPt f;
    return bobjGetForm(k, &f) == 1 ? f.lineType : -1;
  }
}

// The sleeve is drawn as the run member it stands on: the run's own colour, line widths (its
// width group when it has one, else the width of its standard attribute for the outline) and
// line type, in place of the defaults of the run's usage. Members carry no fill of their own.
void takeRunLook(B_FigNode* run, B_FigNode* sleeve) {
  tagACD_SlebStdAttr r = acmdSlebReadStdAttr(sleeve);
  bool change = false;
  uint32_t colour = 0;
  if (bobjSend(run, ZFG_MSG_MEMBER_COLOR, &colour) == 0 && colour != 0 && colour != r.color) {
    r.color = colour;
    change = true;
  }
  ZFG_BziAttrQuery w;
  w.code = BZA_LINE_WIDTH;
  B_CFormVctPt form;
  if (bobjSend(run, ZFG_MSG_ATTR_QUERY, &w) == 0 && w.count > 0) {
    change = change || r.outlineWidth != w.lineWidth[0] || r.hatchWidth != w.lineWidth[1];
    r.outlineWidth = w.lineWidth[0];
    r.hatchWidth = w.lineWidth[1];
  } else if (bobjGetForm(run, &form) == 1 && form.lineWidth > 0 && form.lineWidth != r.outlineWidth) {
    r.outlineWidth = static_cast<int16_t>(form.lineWidth);
    change = true;
  }
  zfigBziAttrQueryFree(&w);
  if (change) acmdSlebApplyStdAttr(sleeve, r);
  const int32_t type = runLineType(run);
  if (type > 0) {
    BFG_AttrChange t;
    t.flags = BFG_ATTR_LINE_TYPE;
    t.attr.lineType = type;
    bobjSend(sleeve, FIG_MSG_SET_ATTR, &t);
  }
}

bool onSegment(const tagRPT3& p, const tagRPT3& a, const tagRPT3& b) {
  const double l = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
  const double la = std::sqrt((p.x - a.x) * (p.x - a.x) + (p.y - a.y) * (p.y - a.y) + (p.z - a.z) * (p.z - a.z));
  const double lb = std::sqrt((p.x - b.x) * (p.x - b.x) + (p.y - b.y) * (p.y - b.y) + (p.z - b.z) * (p.z - b.z));
  return lfigCmpr1D(la + lb, l) == 0;
}

// The sleeve's axis as it is made: its direction at the crossing, at the crossing's length.
std::vector<tagRPT3> sleeveAxis(const tagACD_SlebCross& c, const tagACD_SlebSpec& choice) {
  tagRPT3 axis[2];
  acmdSlebAxis(c, choice, axis);
  B_CFormVctPt outline;
  outline.Add(axis[0]);
  outline.Add(axis[1]);
  acmdSlebOutlineLength(c, &outline, c.length);
  return outline.Points();
}

// The sleeve's outline laid at the crossing (the cases of the placement by run kind and the
// part's box and round flags): built by the part engine, moved onto the entry, turned onto the
// sleeve's axis and, for a box, rolled onto the run's width direction. Its points in order.
std::vector<tagRPT3> laidOutline(const tagACD_SlebCross& c, const tagACD_SlebSpec& choice) {
  // The section as it lies across the run: a level run held height first has its pair exchanged.
  const bool exchanged = c.runKind == ACD_SLEB_RECT && c.secOrient == 2 && std::hypot(c.p1.x - c.p0.x, c.p1.y - c.p0.y) > 1e-9;
  const uint16_t w = static_cast<uint16_t>(std::lround(exchanged ? c.secH : c.secW)),
                 h = static_cast<uint16_t>(std::lround(exchanged ? c.secW : c.secH));
  tagRPT3 P[20] = {};
  tagRPT3 r0{}, r1{}, r2{};
  acmdSlebFormPoint(&r0, c, 0);
  acmdSlebFormPoint(&r1, c, 1);
  acmdSlebFormPoint(&r2, c, 2);
  B_CFormVctPt outline;
  const bool boxPath = c.runKind == ACD_SLEB_RECT || (choice.category == 1 && choice.flag13 == 1);
  const bool round = c.runKind == ACD_SLEB_ROUND;
  bool built = false;
  if (boxPath || round) {
    const uint16_t sizes[4] = {w, h, w, h};
    const uint8_t orient = c.runKind == ACD_SLEB_RECT ? c.secOrient : 1;
    built = acmdSlebDuctOutline(c.run, choice.partCode, 1, sizes, c.runAttr, orient, &outline, c.length) == 1;
  } else {
    const uint16_t sizes[8] = {w, w, w, w, w, w, w, w};
    built = acmdSlebPipeOutline(c.run, choice.partCode, 1, sizes, c.runAttr, &outline, c.length) == 1;
  }
  // A part the engine gives no outline for is laid by its axis alone: from its origin along x at
  // the sleeve's length, as the engine's base outline runs.
  if (!built || outline.GetNum() < 2) {
    outline.SetNum(0);
    outline.Add({0, 0, 0});
    outline.Add({lfigCmpr0D(c.length) == 0 ? 1.0 : c.length, 0, 0});
  }
  if (boxPath) {
    const bool box = choice.flag13 == 1;
    if (!box) P[0] = c.entry, P[1] = r0;
    acmdSlebAxis(c, choice, P);
    acdFormMovePointTo(c.entry, box ? 0 : 1, &outline);
    P[2] = outline.GetPt(box ? 1 : 0);
    acmdSlebTurnOutline(P[0], P[1], P[2], nullptr, &outline);
    // The reference of the roll: the run's width direction (its third point), or the vertical
    // for a casing round a run that is no rectangular duct or at a run's end.
    const bool width = c.runKind == ACD_SLEB_RECT && (choice.category != 1 || c.endCrossing != 0);
    const tagRPT3 refB = width ? r2 : tagRPT3{r0.x, r0.y, r0.z + 100};
    const uint32_t q = box ? 2 : 4;
    if (outline.GetNum() > q) acmdSlebRollOutline(r0, refB, P[0], P[1], outline.GetPt(q), &outline);
  } else {
    const bool sleeve = choice.flag14 == 1;
    if (sleeve) {
      acmdSlebOutlineLength(c, &outline, c.length);
      acmdSlebAxis(c, choice, P);
      acdFormMovePointTo(c.entry, 0, &outline);
      P[2] = outline.GetPt(1);
      acmdSlebTurnOutline(P[0], P[1], P[2], nullptr, &outline);
    } else {
      P[0] = c.entry, P[1] = r0, P[2] = r1;
      if (round) acmdSlebAxis(c, choice, P);
      acdFormMovePointTo(c.entry, round ? 1 : 0, &outline);
      if (round) {
        P[2] = outline.GetPt(0);
        acmdSlebTurnOutline(P[0], P[1], P[2], nullptr, &outline);
      } else {
        P[4] = outline.GetPt(1);
        acmdSlebTurnOutline(P[0], P[1], P[4], nullptr, &outline);
      }
    }
  }
  return outline.Points();
}

double dist3(const tagRPT3& a, const tagRPT3& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

// The member joined to a straight at its axis end `end` (0 or 1), null when open.
B_FigNode* joinedAtEnd(B_FigNode* m, int end) {
  tagRPT3 at{};
  Z_CBziComn b(m);
  if (!b.GetVectPoi(end, &at)) return nullptr;
  Z_CBzi bzi(m, 1);
  ZFG_BziTapList taps;
  if (bobjSend(m, ZFG_MSG_TAPS, &taps) != 0) return nullptr;
  for (int i = 0; i < bzi.GetConnectNum(); ++i) {
    const int16_t own = bzi.GetConnectOwnNo(i);
    if (own >= 0 && size_t(own) < taps.taps.size() && lchkpos3dPtPt(&taps.taps[size_t(own)].seg[1], &at))
      return bzi.GetConnectNode(i);
  }
  return nullptr;
}

// The piece of a straight that holds `inside` after the straight is cut at `at` (not cut where
// `at` is one of its ends); null when the cut fails.
B_FigNode* cutOff(B_FigNode* m, const tagRPT3& at, const tagRPT3& inside) {
  tagRPT3 a0{}, a1{};
  Z_CBziComn b(m);
  if (!b.GetVectPoi(0, &a0) || !b.GetVectPoi(1, &a1)) return nullptr;
  if (lchkpos3dPtPt(&at, &a0) || lchkpos3dPtPt(&at, &a1)) return m;
  B_FigNode* first = nullptr;
  B_FigNode* second = nullptr;
  if (zfigBziCutStraight(m, &at, &first, &second) != 1) return nullptr;
  tagRPT3 f0{};
  Z_CBziComn fb(first);
  fb.GetVectPoi(0, &f0);
  return onSegment(inside, f0, at) ? first : second;
}

}  // namespace

void acmdSlebSeatSleeve(tagACD_SlebCross* c, const tagACD_SlebSpec& choice) {
  c->runPieces.assign(1, c->run);
  const int16_t kind = static_cast<int16_t>(Z_CBziComn(c->run).GetKindCode(1) & 0xFFFF);
  bool blocked[2] = {false, false};
  tagRPT3 shift[2]{};
  for (int side = 0; side < 2; ++side) {
    const tagRPT3& end = side == 0 ? c->p0 : c->p1;
    const tagRPT3& other = side == 0 ? c->p1 : c->p0;
    // The sleeve end beyond this end of the member (none: the sleeve ends on the member).
    const tagRPT3* beyond = nullptr;
    for (const tagRPT3* x : {&c->entry, &c->exit})
      if (!onSegment(*x, c->p0, c->p1) && dist3(*x, other) > dist3(end, other)) beyond = x;
    if (!beyond) continue;
    B_FigNode* j = joinedAtEnd(c->run, side);
    tagRPT3 j0{}, j1{};
    const bool straight = alive(j) && bobjSend(j, ZFG_MSG_IS_STRAIGHT, nullptr) == 1 &&
                          static_cast<int16_t>(Z_CBziComn(j).GetKindCode(1) & 0xFFFF) == kind &&
                          Z_CBziComn(j).GetVectPoi(0, &j0) && Z_CBziComn(j).GetVectPoi(1, &j1);
    if (straight && onSegment(*beyond, j0, j1)) {
      c->runPieces.push_back(j);
      continue;
    }
    blocked[side] = true;
    shift[side] = {end.x - beyond->x, end.y - beyond->y, end.z - beyond->z};
  }
  if (blocked[0] && blocked[1]) return;
  for (int side = 0; side < 2; ++side) {
    if (!blocked[side] || c->moved) continue;
    const tagRPT3 d = shift[side];
    for (tagRPT3* x : {&c->entry, &c->exit}) *x = {x->x + d.x, x->y + d.y, x->z + d.z};
    c->moved = 1;
    acmdSlebSeatSleeve(c, choice);
    return;
  }
}

namespace {

// The inline sleeve: the run is cut at the sleeve's two ends (on the run member, or on it and the
// straight of the run joined to it where a sleeve end lies beyond it), the pieces between go, and
// the sleeve stands there at the run's own size, joined to the pieces on either side.
int placeInline(tagACD_SlebCross* c, const tagACD_SlebSpec& choice) {
  // A rectangular part (the inner-flange sleeve, the 1.6 mm short duct of rectangular ducts)
  // serves a rectangular duct, a round one (the short duct of round ducts) a round duct.
  const bool box = choice.kindCode == 0x4000 || choice.kindCode == 0x0000;
  if ((box && c->runKind != ACD_SLEB_RECT) || (!box && c->runKind != ACD_SLEB_ROUND)) return 0;
  acmdSlebSeatSleeve(c, choice);
  c->moved = 0;
  // Both ends on the member, or one on it and the other on the straight joined to it.
  B_FigNode* next = c->runPieces.size() > 1 ? c->runPieces[1] : nullptr;
  const bool entryOn = onSegment(c->entry, c->p0, c->p1), exitOn = onSegment(c->exit, c->p0, c->p1);
  if (!entryOn && !exitOn) return 0;
  if ((!entryOn || !exitOn) && !next) return 0;
  // The axis along the run member as it stands, before the member is cut.
  const std::vector<tagRPT3> outline = sleeveAxis(*c, choice);
  const double de = std::hypot(c->entry.x - c->p0.x, c->entry.y - c->p0.y) + std::fabs(c->entry.z - c->p0.z);
  const double dx = std::hypot(c->exit.x - c->p0.x, c->exit.y - c->p0.y) + std::fabs(c->exit.z - c->p0.z);
  const tagRPT3 nearEnd = de <= dx ? c->entry : c->exit, farEnd = de <= dx ? c->exit : c->entry;
  BGB_CZum* cur = bgbZidToPtr(BGB_sCSys.curZid);
  if (!cur) cur = c->sheet->zum;
  ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(cur);
  if (!shoki) return 0;
  ACC_CMainDataGuard guard(0, 1);
  // A short duct is a straight of the run's kind: it takes the run's turn (its third point
  // stands off its start as the run's stands off the run's).
  const bool straight = choice.kindCode == 0x0000 || choice.kindCode == 0x1000;
  tagRPT3 turn{0, 0, 1};
  {
    tagRPT3 r0{}, r2{};
    Z_CBziComn rb(c->run);
    if (rb.GetVectPoi(0, &r0) && rb.GetVectPoi(2, &r2)) turn = {r2.x - r0.x, r2.y - r0.y, r2.z - r0.z};
  }
  // The pieces the sleeve covers: the run from the near end to the far end of the sleeve.
  const uint16_t w = static_cast<uint16_t>(std::lround(c->secW)), h = static_cast<uint16_t>(std::lround(c->secH));
  if (entryOn && exitOn) {
    const tagRPT3 mid{(nearEnd.x + farEnd.x) / 2, (nearEnd.y + farEnd.y) / 2, (nearEnd.z + farEnd.z) / 2};
    B_FigNode* covered = cutOff(c->run, nearEnd, mid);
    if (covered) covered = cutOff(covered, farEnd, mid);
    if (!covered) return 0;
    bobjDelete(covered, 0);
  } else {
    // Across the joint of the two straights: each is cut at the sleeve's end on it and loses
    // its piece toward the joint.
    const tagRPT3& onRun = entryOn ? c->entry : c->exit;
    const tagRPT3& onNext = entryOn ? c->exit : c->entry;
    const tagRPT3 joint = dist3(onNext, c->p0) < dist3(onNext, c->p1) ? c->p0 : c->p1;
    auto midOf = [](const tagRPT3& a, const tagRPT3& b) { return tagRPT3{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}; };
    const bool cutHere = !lchkpos3dPtPt(&onRun, &joint), cutThere = !lchkpos3dPtPt(&onNext, &joint);
    B_FigNode* here = cutHere ? cutOff(c->run, onRun, midOf(onRun, joint)) : nullptr;
    if (cutHere && !here) return 0;
    B_FigNode* there = cutThere ? cutOff(next, onNext, midOf(onNext, joint)) : nullptr;
    if (cutThere && !there) return 0;
    if (here) bobjDelete(here, 0);
    if (there) bobjDelete(there, 0);
  }
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  acdPartRecordInit(&rec, &attr, choice.partCode);
  rec.zum = c->sheet->zum;
  rec.shoki = shoki;
  rec.attr = &attr;
  rec.sheet = c->sheet;
  rec.segCount = 1;
  rec.start = outline[0];
  rec.pts[0] = outline[1];
  if (straight) rec.pts[1] = {c->entry.x + turn.x, c->entry.y + turn.y, c->entry.z + turn.z};
  rec.drawStyle = 0;
  attr.flag465 = 1;
  attr.flag466 = 1;
  std::memset(attr.wh, 0, sizeof attr.wh);
  std::memset(attr.dia, 0, sizeof attr.dia);
  std::memset(attr.pipe, 0, sizeof attr.pipe);
  if (box) {
    for (auto& p : attr.wh) p[0] = w, p[1] = h;
  } else {
    for (auto& p : attr.pipe) p = w;
    for (auto& d : attr.dia) d = w;
  }
  B_FigNode* made = bobjCreate(c->sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  c->sleeve = made;
  if (!made) return 0;
  if (alive(c->run)) bpgPlaceGroupAttrAdd(c->run, made);
  return acmdSlebRejoinRun(c, choice);
}

}  // namespace

void acmdSlebKeepJoints(B_FigNode* run, const char* partCode, std::vector<tagACD_SleebBaseCnctInfo>* list) {
  if (!run || !list || ZGB_sCSys.statusWord == 2) return;
  acmdSaveModeFlagGuard restore{ZGB_sCSys.statusWord};
  ZGB_sCSys.statusWord = 0;
  Z_CBziSrch srch;
  const int16_t type = partCode && srch.GetBziSrchData(partCode) ? srch.Data().kindNo : 0;
  int32_t one = 1;
  if ((type != 1218 && type != 1524 && type != 22001) || !alive(run) || bobjSend(run, ZFG_MSG_IS_STRAIGHT, &one) == 0)
    return;
  Z_CBziComn b(run);
  for (int i = 0, n = b.GetConnectNum(); i < n; ++i) {
    B_FigNode* his = b.GetConnectNode(i);
    const uint32_t kind = his ? (his->kind & 0xFFFF) : 0;
    tagACD_SleebBaseCnctInfo info;
    info.node = his;
    // A member joins by its own port; equipment by the tap of its port figure.
    info.tap = (kind == FIG_KIND_MEMBER || kind == FIG_KIND_MEMBER_600 || kind == 0x480) ? b.GetConnectCtrNo(i)
                                                                                          : b.GetConnectTap(i);
    list->push_back(info);
  }
}

void acmdSlebAxis(const tagACD_SlebCross& c, const tagACD_SlebSpec& choice, tagRPT3 points[2]) {
  points[0] = c.entry;
  tagRPT3 a0{}, a1{};
  acmdSlebFormPoint(&a0, c, 0);
  acmdSlebFormPoint(&a1, c, 1);
  auto beyond = [](const tagRPT3& p, const tagRPT3& from) {   // p + (p - from)
    return tagRPT3{2 * p.x - from.x, 2 * p.y - from.y, 2 * p.z - from.z};
  };
  const bool casing = choice.category == 1 && !c.endCrossing;
  if (c.runKind == ACD_SLEB_TWIN || c.runKind == ACD_SLEB_REFR) {
    if (casing) points[1] = c.exit;
    else if (!c.reversed) points[1] = lchkpos3dPtPt(&c.entry, &a1) ? beyond(a1, a0) : a1;
    else points[1] = lchkpos3dPtPt(&c.entry, &a1) ? a0 : beyond(a0, a1);
    return;
  }
  if (!c.endCrossing) {
    points[1] = choice.category == 1 ? c.exit : (c.reversed ? a0 : a1);
    return;
  }
  // An end crossing: by the heights of the member's own ends.
  tagRPT3 f0{}, f1{};
  Z_CBziComn b(c.run);
  b.GetVectPoi(0, &f0);
  b.GetVectPoi(1, &f1);
  const bool highIs0 = lfigCmpr1D(f0.z, f1.z) > 0;
  const tagRPT3& high = highIs0 ? a0 : a1;
  const tagRPT3& low = highIs0 ? a1 : a0;
  const bool lowIs0 = !highIs0;
  points[1] = ((!c.reversed && highIs0) || (c.reversed && lowIs0)) ? low : beyond(high, low);
}

void acmdSlebOutlineLength(const tagACD_SlebCross&, B_CFormVctPt* outline, double length) {
  if (!outline || outline->GetNum() < 2) return;
  const double l = lfigCmpr0D(length) == 0 ? 1.0 : length;
  const double ratio = 1.0;   // plan sheets show the drawing at its own scale (as the section rule)
  const tagRPT3 p0 = outline->GetPt(0), p1 = outline->GetPt(1);
  const double dx = p1.x - p0.x, dy = p1.y - p0.y, dz = p1.z - p0.z, d = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (lfigCmpr0D(d) == 0 || lfigCmpr1D(d, l / ratio) == 0) return;
  const double k = l / ratio / d;
  outline->SetPt(1, {p0.x + dx * k, p0.y + dy * k, p0.z + dz * k});
}

int acmdSlebKeepClearance(B_FigNode* sleeve, int32_t clearance) {
  if (!alive(sleeve) || clearance < 0 || clearance > 0x7FFF) return 0;
  ZBA_SleeveAttr rec;
  rec.clearance = static_cast<uint16_t>(clearance);
  int32_t flag = 1;
  ZFG_BziAttrQuery q;
  q.code = static_cast<int16_t>(BZA_SLEEVE);
  q.count = 1;
  q.flags = &flag;
  q.data = &rec;
  return bobjSend(sleeve, ZFG_MSG_ATTR_WRITE, &q) == 0 ? 1 : 0;
}

uint8_t acmdSlebWidthFirst(const tagACD_SlebCross& c, const tagACD_SlebSpec& choice, const std::vector<tagRPT3>& points) {
  const bool boxPath = c.runKind == ACD_SLEB_RECT || (choice.category == 1 && choice.flag13 == 1);
  // The orientation of the section: 2 for a rectangular run held height first, else 1.
  if (!boxPath || c.runKind != ACD_SLEB_RECT || c.secOrient != 2 || points.empty()) return 1;
  auto at = [&](size_t i) { return i < points.size() ? points[i] : points.back(); };
  const tagRPT3 P0 = at(0), P1 = at(1), P2 = at(2), P4 = at(4);
  if (choice.flag13 == 1 && lfigCmpr1D(P1.z, P0.z) != 0 && lfigCmpr1D(P2.z, P0.z) == 0) return 1;
  Z_CBziSrch srch;
  const int16_t type = srch.GetBziSrchData(choice.partCode) ? srch.Data().kindNo : 0;
  if (type == 1218 && lfigCmpr1D(P1.z, P0.z) != 0 && lfigCmpr1D(P4.z, P1.z) == 0) return 1;
  return 0;
}

int acmdSlebPlaceSleeve(tagACD_SlebCross* c, const tagACD_SlebSpec& choice) {
  if ((acmdSlebKindIndex(c->runKind) < 0 && c->runKind != ACD_SLEB_TWIN) || !alive(c->run) || !c->sheet) return 0;
  // A real sleeve (category 0) takes the place of a length of a duct of its own shape.
  if (choice.category != 1) return placeInline(c, choice);
  BGB_CZum* cur = bgbZidToPtr(BGB_sCSys.curZid);
  if (!cur) cur = c->sheet->zum;
  ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(cur);
  if (!shoki) return 0;
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  acdPartRecordInit(&rec, &attr, choice.partCode);
  rec.zum = c->sheet->zum;
  rec.shoki = shoki;
  rec.attr = &attr;
  rec.sheet = c->sheet;
  rec.segCount = 1;
  // The outline's points are the part's points: its base point and those after it.
  const std::vector<tagRPT3> outline = laidOutline(*c, choice);
  rec.start = outline[0];
  for (size_t k = 1; k < outline.size() && k <= 19; ++k) rec.pts[k - 1] = outline[k];
  rec.length = c->length;
  rec.flag552 = 0;
  // The sleeve is drawn as its run is (the run's representation; 0 the drawing's own).
  rec.drawStyle = c->runAttr;
  rec.unsetMarker = 0;
  attr.flag14 = 0;
  attr.flag465 = 1;
  attr.flag466 = 1;
  std::memset(attr.wh, 0, sizeof attr.wh);
  std::memset(attr.dia, 0, sizeof attr.dia);
  std::memset(attr.pipe, 0, sizeof attr.pipe);
  // A real pipe sleeve is a pipe of a larger size: the choice's clearance counts its size-up
  // steps, and the clearance on each side is half what the part engine's real size adds to the
  // run's section.
  int32_t clearance = choice.clearance;
  {
    Z_CBziSrch srch;
    const uint8_t type = srch.GetBziSrchData(choice.partCode) ? srch.Data().category : 0;
    if (type == 5 || type == 6) {
      tagZFG_SlebSizeParm q;
      q.w = static_cast<int16_t>(std::lround(c->secW));
      q.h = static_cast<int16_t>(std::lround(c->secH));
      q.mode = 1;
      q.sizeUp = static_cast<int16_t>(choice.followRun ? choice.clearance : 0);
      lstrCopyField(q.partCode, choice.partCode, sizeof(q.partCode) - 1);
      clearance = zfigGetSlebRealSize(&q) == 1 ? (q.result1 - q.w) / 2 : 0;
    }
  }
  // The follow rule: a casing that follows the run takes the computed size and the clearance on
  // both sides; a fixed sleeve the section as the choice set it.
  auto follow = [&](double computed, double own) {
    const double v = choice.followRun ? (c->endCrossing ? own : computed) + 2.0 * clearance : own;
    return static_cast<uint16_t>(static_cast<int16_t>(std::lround(v)));
  };
  const uint16_t first = follow(c->sizeA, c->secW), second = follow(c->sizeB, c->secH);
  if (choice.kindCode == 0x4000) {
    const uint8_t wFirst = acmdSlebWidthFirst(*c, choice, outline);
    for (auto& p : attr.wh) {
      p[0] = wFirst ? first : second;
      p[1] = wFirst ? second : first;
    }
  } else {
    for (auto& p : attr.pipe) p = first;
  }
  B_FigNode* made = nullptr;
  {
    ACC_CMainDataGuard guard(0, 1);
    made = bobjCreate(c->sheet, c->run->kind & 0xFFFF, 6, &rec, 1);
    if (made) bpgPlaceGroupAttrAdd(c->run, made);
  }
  c->sleeve = made;
  if (!made) return 0;
  // The sleeve keeps the margin it was made with round the run, so that a later change of the
  // section it lets through (slattr) gives it the same margin again.
  if (!acmdSlebKeepClearance(made, choice.followRun ? clearance : 0)) ldbgSetErr(acmdSourceInfo.base() | __LINE__);
  takeRunLook(c->run, made);
  return acmdSlebRejoinRun(c, choice);
}

int acmdSlebRejoinRun(tagACD_SlebCross* c, const tagACD_SlebSpec& choice) {
  if (!c->sleeve) return 1;
  acmdSlebAnnotate(c->sleeve, choice);
  // A casing stands round the run, which stays as it is; a sleeve in the run stands where the
  // run was cut to make room for it and joins the pieces on either side.
  if (choice.category != 1) zfigSetBziSetugoInfo(c->sleeve, 0, 0, nullptr, nullptr);
  return 1;
}

void acmdSlebAnnotate(B_FigNode* sleeve, const tagACD_SlebSpec& choice) {
  if (!choice.annotate || !alive(sleeve)) return;
  Z_CBzi b(sleeve, 1);
  const uint32_t kc = b.GetKindCode(1) & 0xFFFF;
  if (kc != 0x4000 && kc != 0x5000) return;
  tagRPT3 p0{}, p1{};
  if (!b.GetVectPoi(0, &p0) || !b.GetVectPoi(1, &p1)) return;
  BGB_CSheet* sheet = b.GetSheet();
  if (!sheet || !sheet->zum) return;
  // Half the size across (a box's width, a sleeve's diameter), and the gap on paper.
  const double across = kc == 0x4000 ? b.GetDdctSizeW(0) : b.GetPipeSize(0);
  const double h = across / 2;
  char code[13] = {};
  Z_CBziSrch s;
  const uint8_t type = b.GetBuzaiCode(code) == 1 && s.GetBziSrchData(code) ? s.Data().category : 0;
  const double f = (type == 5 || type == 6) ? 3.25 : 2.6;
  const double ratio = sheet->zum->scaleDen > 0 ? sheet->zum->scaleDen : 1.0;   // paper to drawing
  const double offset = h + f * ratio;
  // The real sleeves (part types 1218 and 1524) are annotated from their first end, the others
  // from their middle.
  const int16_t partType = s.Found() ? s.Data().kindNo : 0;
  const tagRPT base = partType == 1218 || partType == 1524 ? tagRPT{p0.x, p0.y}
                                                           : tagRPT{(p0.x + p1.x) / 2, (p0.y + p1.y) / 2};
  const tagRPT a0{p0.x, p0.y}, a1{p1.x, p1.y};
  const double a = lchkposPtPt(&a0, &a1) ? 0 : lfigGetPtPtAng(&a0, &a1);
  const double turn = (a <= 90 || a >= 270) ? a + 90 : a - 90;
  const double r = turn * M_PI / 180;
  tagZBO_BuzaiBokiDraw rec;
  acmdBatdDrawRecInit(rec, sleeve, false);
  rec.x = base.x + offset * std::cos(r);
  rec.y = base.y + offset * std::sin(r);
  rec.placement = 2;
  rec.narabiValid = 1;
  rec.mode = 1;
  if (!aclBuzaiBokiDraw(&rec, 1)) ldbgSetErr(acmdSourceInfo.base() | __LINE__);
}

ACMD_STEP_SOURCE(sleb);
