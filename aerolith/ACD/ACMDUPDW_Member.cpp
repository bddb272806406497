// Member helpers of the rise/drop command: where a member turns vertical in plan, the point of
// a symbol's slanted line at a height, the initial settings of a drawing for a figure and the
// drawing colours of the usage records.
#include <cmath>
#include <cstring>

#include "ACC_PipeKind.h"
#include "ACC_FigNode.h"
#include "ACMDUPDW.h"
#include "bform.h"
#include "codekit.h"
#include "zgb_scalerow.h"
#include "geomkit.h"
#include "ventui.h"
#include "zbzi.h"
#include "bziattr.h"
#include "member_msgs.h"
#include "partengine.h"
#include <algorithm>

namespace {

// Compares x and y only and ignores z, so the two ends of a vertical part count as the same plan
// point.
bool samePlan(const tagRPT3& a, const tagRPT3& b) {
  const tagRPT pa{a.x, a.y}, pb{b.x, b.y};
  return lchkposPtPt(&pa, &pb) == 1;
}

double planDistance(const tagRPT* p, const tagRPT3& q) { return std::hypot(q.x - p->x, q.y - p->y); }

}  // namespace

// The pair r, q is a vertical part only when both lie on one plan point at different heights; any
// other pair leaves found and best untouched. The caller starts with *found false, so the first
// vertical part is taken however far it is from p.
void acmdUpdnKeepNearerRiser(const tagRPT* p, const tagRPT3& r, const tagRPT3& q, bool* found, tagRPT3* best) {
  if (!samePlan(r, q) || lfigCmpr1D(r.z, q.z) == 0) return;
  if (!*found) {
    *found = true;
    *best = q;
    return;
  }
  // Candidates on one plan point are equally far from p, so height decides between them: with z 0
  // and z 3000 the upper one wins in whichever order they arrive.
  const bool higherHere = samePlan(q, *best) && q.z > best->z;
  if (higherHere || lfigCmpr1D(planDistance(p, q), planDistance(p, *best)) < 0) *best = q;
}

// Returns 1 and writes *code only when the query yields at least two bytes. The value is copied
// before the query is freed, and the free runs on success and failure alike.
int acmdUpdnMemberCode(B_FigNode* member, uint16_t* code) {
  if (!member || !code || !bfigIsAlive(member)) return 0;
  ZFG_BziAttrQuery q;
  q.code = BZA_BASIC;
  const bool ok = bobjSend(member, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.count > 0 && q.data && q.dataBytes >= 2;
  if (ok) std::memcpy(code, q.data, sizeof *code);
  zfigBziAttrQueryFree(&q);
  return ok ? 1 : 0;
}

// Folds the 0x6000 codes into the other classes by their second digit: 0x6123 gives c 0x6000 and g
// 0x6100, hence class 0x1000. Codes such as 0x4000 or 0x6300 return 0 and leave *cls unset.
int acmdUpdnClassOfCode(uint16_t code, uint16_t* cls) {
  const uint16_t c = code & 0xF000, g = code & 0xFF00;
  if (c == 0 || g == 0x6000) *cls = 0;
  else if (c == 0x1000 || g == 0x6100) *cls = 0x1000;
  else if (c == 0x2000 || g == 0x6200) *cls = 0x2000;
  else if (c == 0x3000 || c == 0x7000) *cls = c;
  else return 0;
  return 1;
}

namespace {

// The vector point of the member nearest to p, when it lies within the pick's reach of the
// member's outline and has a neighbour on the same plan point at another height.
bool riserPointByVect(const Z_CBzi& bzi, B_FigNode* member, const tagRPT* p, tagRPT3* out) {
  const int n = bzi.GetVectPoiNum();
  int best = -1;
  double bestD = 0;
  for (int i = 0; i < n; ++i) {
    tagRPT3 v;
    if (bzi.GetVectPoi(i, &v) != 1) continue;
    const double d = planDistance(p, v);
    // The strict comparison keeps the lower index when two points are equally near, as the two
    // ends of a vertical part are. That is why the neighbours on both sides are tested below.
    if (best < 0 || d < bestD) best = i, bestD = d;
  }
  if (best < 0) return false;
  BGB_CZum* zum = bfigGetNodeZum(member);
  // Dividing by cos 45 stretches the aperture to the half diagonal of a square pick box: 10
  // becomes about 14.14.
  const double reach = (zum ? zum->pickAperture : 10) / std::cos(M_PI / 4);
  // The 0 in the list keeps the half width from going negative when none of the sizes is positive.
  const double half = 0.5 * std::max<int>({bzi.GetPipeSize(0), bzi.GetDspiSize(0), bzi.GetDdctSizeW(0), 0});
  if (bestD - reach > half) return false;
  tagRPT3 v;
  bzi.GetVectPoi(best, &v);
  // Only the nearest point is tested against its neighbours; a vertical part elsewhere on the
  // member is not searched for.
  for (int j : {best - 1, best + 1}) {
    tagRPT3 w;
    if (j < 0 || j >= n || bzi.GetVectPoi(j, &w) != 1) continue;
    if (samePlan(v, w) && lfigCmpr1D(v.z, w.z) != 0) {
      *out = v;
      return true;
    }
  }
  return false;
}

}  // namespace

// Success is 0 and failure -1, unlike the helpers it calls, which return 1 and 0. *out is written
// only on success.
int acmdUpdnRiserPoint(B_FigNode* figure, const tagRPT* p, tagRPT* out) {
  if (!figure || !p || !out || !bfigIsAlive(figure)) return -1;
  uint16_t code = 0, cls = 0;
  if (!acmdUpdnMemberCode(figure, &code) || !acmdUpdnClassOfCode(code, &cls)) return -1;
  Z_CBzi bzi(figure, 1);
  if (!bzi.GetNode() || bzi.GetVectPoiNum() < 2) return -1;
  bool found = false;
  tagRPT3 best{};
  // This branch sets no limit on the distance from p, while the vector point search in the other
  // branch rejects a p too far from the outline. Class 0x2000 takes either way, depending on the
  // sub id.
  if (cls == 0 || cls == 0x1000 || (cls == 0x2000 && zfigBziGetSubID(figure) != ID_PIPE_FLEX)) {
    // Each end of the member with the axis point its end line comes from: a vertical part is
    // an end line that keeps its plan position while it changes height.
    for (int port = 0; port < bzi.GetFlngCnt(); ++port) {
      tagRPT3 r, q;
      if (bzi.GetVectPoi(bzi.GetSCtrNo(port), &r) == 1 && bzi.GetVectPoi(bzi.GetCtrNo(port), &q) == 1)
        acmdUpdnKeepNearerRiser(p, r, q, &found, &best);
    }
  } else {
    found = acmdUpdnRiserPointByVect(figure, p, &best) == 1;
  }
  if (!found) return -1;
  *out = {best.x, best.y};
  return 0;
}

int acmdUpdnRiserPointByVect(B_FigNode* member, const tagRPT* p, tagRPT3* out) {
  if (!member || !p || !out || !bfigIsAlive(member)) return 0;
  Z_CBzi bzi(member, 1);
  if (!bzi.GetNode() || bzi.GetVectPoiNum() < 2) return 0;
  return riserPointByVect(bzi, member, p, out) ? 1 : 0;
}

// Puts the line y = m * x + b through r and solves it for x at the height of h; the x of h is not
// used. With a line angle of 45 and r at the origin, a height of 100 gives x = 100 for directions
// 4 and 5 and x = -100 for the others.
int acmdUpdnPtOnSlant(int direction, const tagRPT* r, const tagRPT* h, tagRPT* out) {
  if (!r || !h || !out) return 0;
  UpdnArrowSetting s;
  AGB_sCSys.GetUpdnArrowSetting(&s);
  const double angle = direction == 4 || direction == 5 ? s.lineAngle : 180.0 - s.lineAngle;
  const double c = lcalcCos(angle);
  if (lfigCmpr0D(c) == 0) return 0;   // a vertical line: no slope to work with
  const double m = lcalcSin(angle) / c;
  // A horizontal line never reaches another height, and the division by m below would be by zero.
  if (lfigCmpr0D(m) == 0) return 0;
  const double b = r->y - m * r->x;
  *out = {(h->y - b) / m, h->y};
  return 1;
}

ZGB_CShoki* acmdUpdnShokiOfKind(BGB_CZum* zum, uint16_t kind) {
  if (!zum) return nullptr;
  if (kind == 0x500 || kind == 0x600) return ZGB_sCSys.GetShokiFigEqup(kind, zum);
  return ZGB_sCSys.GetShoki(zum);
}

ZGB_CShoki* acmdUpdnShokiOfFig(BGB_CZum* zum, B_FigNode* figure) {
  // Without a figure the kind is 0, which selects the general settings of the drawing.
  return acmdUpdnShokiOfKind(zum, figure ? static_cast<uint16_t>(figure->kind & 0xFFFF) : 0);
}

// The drawing attribute of a duct usage row starts at its byte 148, that of a pipe usage row at
// byte 212; the colour is the attribute's first word (a pipe row also keeps it at byte 208).
uint32_t acmdUpdnDuctUsageColor(const ZGB_CShoki* shoki, int usage) {
  if (!shoki || usage < 0 || usage >= ZGB_DUCT_YOTO_COUNT) return AGB_COLOR_DEFAULT;
  uint32_t c;
  std::memcpy(&c, reinterpret_cast<const uint8_t*>(&shoki->ductYoto[usage]) + 148, sizeof c);
  return c;
}

uint32_t acmdUpdnPipeUsageColor(const ZGB_CShoki* shoki, int usage) {
  if (!shoki || usage < 0 || usage >= ZGB_PIPE_YOTO_COUNT) return AGB_COLOR_DEFAULT;
  uint32_t c;
  std::memcpy(&c, reinterpret_cast<const uint8_t*>(&shoki->pipeYoto[usage]) + 208, sizeof c);
  return c;
}

// ---- the geometry of one rise/drop symbol -------------------------------------------------------

namespace {
tagRPT polar(const tagRPT& from, double length, double deg) {
  return {from.x + length * lcalcCos(deg), from.y + length * lcalcSin(deg)};
}
}  // namespace

bool acmdUpdnFirstGroup(int b) { return b == 0 || b == 1 || b == 4 || b == 5; }

tagRPT acmdUpdnMid(const tagRPT& a, const tagRPT& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// The shaft starts at a and runs up for side 1, down otherwise. With a line angle of 60 it leaves
// at 60 or 120 degrees going up and at 240 or 300 going down, the first of each pair for the first
// group.
tagACMD_UpdnShaft acmdUpdnShaftOf(const tagRPT& a, int side, int b, double length, const UpdnArrowSetting& set,
                                  double k) {
  tagACMD_UpdnShaft s;
  s.a = a;
  const double L = set.lineAngle;
  const bool first = acmdUpdnFirstGroup(b);
  const double theta = side == 1 ? (first ? L : 180 - L) : (first ? L + 180 : 360 - L);
  s.b = polar(a, length, theta);
  // Whatever the side, an even b puts the tip at the upper end and an odd b at the lower one.
  const bool tipAtB = (side == 1) == (b % 2 == 0);
  s.tip = tipAtB ? s.b : s.a;
  s.tail = tipAtB ? s.a : s.b;
  const double hA = set.apex;
  double dir;
  switch (b) {
    // With L 60 and apex 20 the shaft runs back from the tip at 240 degrees and the barb at 220,
    // or at 260 for a nonzero style. The style matters only for even b.
    case 0: case 4: dir = set.arrowStyle != 0 ? 180 + L + hA : 180 + L - hA; break;
    case 1: case 5: dir = L + hA; break;
    case 2: case 6: dir = set.arrowStyle != 0 ? 360 - (L + hA) : 360 - (L - hA); break;
    default: dir = 180 - (L + hA); break;
  }
  // The barb lies the arrow's Y length below or above the tip, on the tail's side.
  const double sn = lcalcSin(dir);
  if (lfigCmpr0D(sn) == 0) return s;
  // Dividing by the sine makes the height of the barb, not its length, equal to yLength * k: 300
  // at 220 degrees needs a length of about 467.
  s.k = polar(s.tip, std::fabs(set.yLength * k / sn), dir);
  // The level through the barb's end must cut the shaft; on a shaft too short for that, the
  // function returns before barb is set.
  if (!acmdUpdnProbeCross(s.k, s.a, s.b, &s.j)) return s;
  s.barb = true;
  return s;
}

int acmdUpdnProbeCross(const tagRPT& p, const tagRPT& a, const tagRPT& b, tagRPT* out) {
  B_CForm probe;
  // The probe reaches 2000 to each side of p, so a crossing farther away is not found.
  probe.SetHzSeg(tagRHZSEG{p.y, p.x - 2000, p.x + 2000});
  B_CXptArr x;
  if (probe.XPt(tagRSEG{a, b}, &x, 112) != 1 || x.GetNum() < 1) return 0;
  if (out) *out = tagRPT{x[0].x, p.y};
  return 1;
}

double acmdUpdnSewageRadius(BGB_CZum* zum) {
  if (!zum) return 0;
  const double scale = zum->scaleDen > 0 ? zum->scaleDen : 1.0;
  const ZGB_CShoki* shoki = ZGB_sCSys.GetShokiFigEqup(0x600, zum);
  if (!shoki) return 0;
  // The band is held within rows 0 to 6, so a scale outside the table uses an end row.
  const int band = std::min(shoki->GetShowScaleFract(scale), 6);
  const ZGB_CScaleRow& row = shoki->scaleRows[band < 0 ? 0 : band];
  const double mark = zgbScaleRowSewageMark(row);
  // A zero mark is replaced by twice the pipe symbol's half size. With a mark of 2 at scale 100, h
  // is 3 and the radius 187.5.
  const double h = lfigCmpr0D(mark) != 0 ? 1.5 * mark : 1.5 * 2 * row.pipeSymbolHalfA;
  return h * scale * 1.25 * 0.5;
}

tagACMD_UpdnSewage acmdUpdnSewageMark(BGB_CZum* zum, const tagRPT& q0, const tagRPT& q1, bool centreAhead,
                                      bool firstGroup, double lineAngle) {
  tagACMD_UpdnSewage m;
  const double r = acmdUpdnSewageRadius(zum);
  const double len = lfigLengPtPt(&q0, &q1);
  // Coinciding ends give a zero direction, which avoids a division by zero and leaves the line's
  // end and the centre on the midpoint.
  const tagRPT u = len > 0 ? tagRPT{(q1.x - q0.x) / len, (q1.y - q0.y) / len} : tagRPT{0, 0};
  const tagRPT mid = acmdUpdnMid(q0, q1);
  // The line stops half a radius short of the midpoint. With centreAhead the circle only touches
  // that stop, otherwise it is centred on it.
  const tagRPT n{mid.x - u.x * r / 2, mid.y - u.y * r / 2};
  m.radius = r;
  m.lineFrom = q0;
  m.lineTo = n;
  m.centre = centreAhead ? tagRPT{n.x + u.x * r, n.y + u.y * r} : n;
  // Start and end are opposite ends of the diameter square to the line. The slant comes from
  // lineAngle and not from q0 and q1, so the caller must pass values that agree.
  const double phi = 90 - lineAngle, c = lcalcCos(phi), s = lcalcSin(phi);
  if (firstGroup) {
    m.start = {m.centre.x - r * c, m.centre.y + r * s};
    m.end = {m.centre.x + r * c, m.centre.y - r * s};
  } else {
    m.start = {m.centre.x - r * c, m.centre.y - r * s};
    m.end = {m.centre.x + r * c, m.centre.y + r * s};
  }
  m.bodyStart = {n.x + u.x * r, n.y + u.y * r};
  return m;
}

B_CFormVctPt acmdUpdnSewageArcForm(const tagACMD_UpdnSewage& m, BGB_CZum* zum, int32_t layer, uint32_t color,
                                   int16_t width) {
  return acmdUpdnForm(72, zum, layer, color, width, {m.centre, m.start, m.end});
}

B_CFormVctPt acmdUpdnForm(uint32_t kind, BGB_CZum* zum, int32_t layer, uint32_t color, int16_t width,
                          std::initializer_list<tagRPT> pts) {
  B_CFormVctPt f;
  // The current settings are loaded first so that the values passed in have the last word.
  f.SetCurrent(zum, 1);
  f.kind = kind;
  f.layer = layer;
  f.color = color;
  f.lineWidth = width;
  f.lineType = 0;
  f.flags &= 0x0FFFFFFFu;
  for (const tagRPT& p : pts) f.Add({p.x, p.y, 0});
  return f;
}

B_FigNode* acmdUpdnCreateForm(BGB_CSheet* sheet, B_CFormVctPt& form) { return bobjCreate(sheet, form.kind, 5, &form, 1); }

// Parts on another sheet than the first one are left out of the group. A single remaining part is
// returned as it is, so the result need not be a group; null means an empty list or a failed
// grouping.
B_FigNode* acmdUpdnGroup(const std::vector<B_FigNode*>& parts) {
  if (parts.empty()) return nullptr;
  std::vector<B_FigNode*> same;
  for (B_FigNode* f : parts)
    if (bfigGetNodeSheet(f) == bfigGetNodeSheet(parts.front())) same.push_back(f);
  if (same.size() == 1) return same.front();
  B_FigNode* group = bobjGroup(0x60150, static_cast<int>(same.size()), same.data());
  if (!group) return nullptr;
  uint8_t typeRec[64] = {};
  const int16_t type = 5;
  std::memcpy(typeRec, &type, sizeof type);
  bobjSend(group, FIG_MSG_GROUP_TYPE, typeRec);
  return group;
}
