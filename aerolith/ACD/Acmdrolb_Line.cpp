// Route library: run line geometry (reversal, plan length, turn class, side vectors, shifts,
// points past an end, turns for slopes and rises, size orientation, transition lengths).
#include <cmath>

#include "ACC_Geom.h"
#include "Acmdrolb.h"
#include "figstore.h"
#include "framekit.h"
#include "corekit.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"

// Supplies the line and vector arithmetic used to lay out runs: reversing, shifting, extending and
// turning lines, and choosing sizes and transition lengths. Most turns go through one helper that
// rotates a point about an axis; the callers often compute two opposite turns and keep the one
// whose height fits. Results are generally built in locals before the output is written, so the
// input lines can serve as outputs in several methods. Apart from the library's matrix stack and
// the host's coordinate settings, no state is shared.
static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_Line");

namespace {

tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
tagRPT3 mul(const tagRPT3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double len(const tagRPT3& a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }

tagRPT3 unitOf(const tagRVCT3& l) {
  tagRPT3 u;
  zlm3dVctToPosVctUnit(&l, &u);
  return u;
}

// A point turned about an axis line by an angle (degrees), on a pushed matrix.
tagRPT3 turned(const tagRVCT3& axis, const tagRPT3& p, double deg) {
  // Push and pop must stay paired, or the turn set here would remain in force for later
  // transforms.
  lmtrans3dPush();
  lmtrans3dSetTurn(&axis, deg);
  tagRPT3 r;
  lmtrans3dPt(&p, &r);
  lmtrans3dPop();
  return r;
}

// Takes degrees here, with the tolerance itself excluded.
bool near(double a, double b) { return std::fabs(a - b) < LFIG_TOL_ANG; }

}  // namespace

void acmdRouteSwapEnds(tagRVCT3* line) {
  tagRPT3 t = line->s;
  line->s = line->e;
  line->e = t;
}

void acmdRouteCopyReversed(tagRVCT3* a, tagRVCT3* b) {
  // Both lines are saved first because each result comes from the other line: a = P to Q and b = R
  // to S become a = S to R and b = Q to P.
  tagRVCT3 oa = *a, ob = *b;
  *a = {ob.e, ob.s};
  *b = {oa.e, oa.s};
}

double acmdRoutePlanLength(tagRVCT3 line) { return std::hypot(line.e.x - line.s.x, line.e.y - line.s.y); }

// The start stays fixed: k = 0 collapses the line onto it and k = -1 points the line the opposite
// way.
void acmdRouteScaleLineEnd(tagRVCT3* line, int k) { line->e = add(line->s, mul(sub(line->e, line->s), k)); }

// Codes pair up as rising and not rising: 1 and 2 at 45 or 135 degrees, 5 and 6 when parallel, 3
// and 4 at other angles; 0 is a right angle in either case.
uint8_t acmdRouteClassifyBendAngle(const tagRVCT3* newLine, const tagRVCT3* runLine) {
  tagRVCT3 c = *newLine;
  // Levelling also makes the rising test below false, so a line flattened here can only get 0 or
  // an even code.
  if (zlmGetKobai2(&c)) c.s.z = c.e.z;   // a sloped line is measured flat
  double ang = lfig3dGetVctVctAng(runLine, &c);
  bool rising = c.e.z > c.s.z;
  if (near(ang, 90)) return 0;
  if (near(ang, 0) || near(ang, 180)) return rising ? 5 : 6;
  if (near(ang, 45) || near(ang, 135)) return rising ? 1 : 2;
  return rising ? 3 : 4;
}

// Solves the plane through a with normal n for the height at p; this form holds for n scaled to a
// z of 1. With a = (0, 0, 10), n = (1, 0, 1) and p = (4, 0) the height is 10 - 4 = 6.
void acmdProjectPointToPlaneZ(const tagRPT3* a, const tagRPT3* n, const tagRPT* p, tagRPT3* out) {
  out->x = p->x;
  out->y = p->y;
  out->z = a->x * n->x + a->y * n->y + a->z * n->z - p->x * n->x - p->y * n->y;
}

int acmdRouteIntersectRunWithFace(tagRPT3 p, tagRMEN3 plane, tagRPT3* out) {
  if (!out) return 0;
  // The second point only gives the vertical direction, so the face may lie above or below p.
  tagRVCT3 v{p, {p.x, p.y, p.z + 1}};
  tagRPT3 hit;
  int r = zlmGeom3dXLineMenInfLineMen(&v, &plane, &hit);
  if (r != 0 && r != 2) return 0;
  *out = hit;
  return 1;
}

int acmdRouteProjectLineToFace(tagRVCT3 line, tagRMEN3 plane, tagRVCT3* out) {
  // Collected locally so that a miss at either end leaves the output line unchanged.
  tagRVCT3 r;
  if (!acmdRouteIntersectRunWithFace(line.s, plane, &r.s)) return 0;
  if (!acmdRouteIntersectRunWithFace(line.e, plane, &r.e)) return 0;
  *out = r;
  return 1;
}

// Gives the unit vector square to the line within the plane of the line's direction and p, taking
// the upward one of the two. Here p acts as a direction from the origin; if it gives no plane with
// the line, the result is the zero vector.
void acmdRouteSideVector(const tagRVCT3* line, const tagRPT3* p, int, int, int, int, tagRPT3* out) {
  tagRPT3 u = unitOf(*line);
  tagRPT3 o{};
  tagRMEN3 men;
  if (lfig3dMakeMen(&o, p, &u, &men) != 0) {
    *out = tagRPT3{};
    return;
  }
  tagRVCT3 axis{o, {men.a, men.b, men.c}};
  tagRPT3 r90 = turned(axis, u, 90), r270 = turned(axis, u, 270);
  *out = r90.z > 0 ? r90 : r270;
}

uint8_t acmdRouteShiftRun(const tagRVCT3* line, const tagRPT3* d, double distance, tagRVCT3* out,
                          uint8_t turnCode) {
  tagRVCT3 l = *line;
  if (turnCode == 1 || turnCode == 2) {
    // The offset point is turned about the line, and the line then moves by the reverse of that
    // offset. Codes other than 1 and 2 copy the line unshifted.
    tagRPT3 p = add(l.s, mul(*d, distance));
    tagRPT3 r = turned(l, p, turnCode == 1 ? 90 : 270);
    tagRPT3 v = sub(l.s, r);
    ltrans3dMoveSeg(&l, &v, 1);
  }
  *out = l;
  return turnCode;
}

int acmdRouteEndShiftLevel(tagACD_RootMember* end, double dz, int mode) {
  // The three lines get the same shift so that the member's legs and figure axis keep their
  // relative positions.
  tagRPT3 v{0, 0, dz};
  ltrans3dMoveSeg(&end->seg, &v, mode);
  ltrans3dMoveSeg(&end->seg2, &v, mode);
  ltrans3dMoveSeg(&end->figAxis, &v, mode);
  return 0;
}

tagRPT3* acmdRoutePointBeyondEnd(const tagRVCT3* line, double a, tagRPT3* out) {
  tagRPT3 d = sub(line->e, line->s);
  // A line without length has no direction, so its end is returned before a unit vector is asked
  // for.
  if (len(d) == 0) {
    *out = line->e;
    return out;
  }
  *out = add(line->e, mul(unitOf(*line), a));
  return out;
}

tagRPT3* acmdRouteMoveLine(const tagRPT3* p, const tagRVCT3* line, double a, tagRPT3* out) {
  // The copy lets out be the same point as p.
  tagRPT3 base = *p;
  if (len(sub(line->e, line->s)) == 0) {
    *out = base;
    return out;
  }
  *out = add(base, mul(unitOf(*line), a));
  return out;
}

// Turns only the line's end, by the angle and by its opposite, 360 - angle. For a rise of 0 or
// more the first turn is kept if it does not lower the end; otherwise the second is taken without
// a height test.
void acmdRouteTurnEndForSlope(tagRVCT3 axis, double rise, tagRVCT3* line, double angle) {
  tagRPT3 e = line->e;
  tagRPT3 r1 = turned(axis, e, angle), r2 = turned(axis, e, 360 - angle);
  if (rise >= 0) line->e = r1.z >= e.z ? r1 : r2;
  else line->e = r1.z < e.z ? r1 : r2;
}

void acmdRouteRiseDropGeometry(const tagRVCT3* line, const tagRPT3* v, tagRVCT3* out, double angle,
                               uint8_t lowerFlag) {
  tagRVCT3 l = *line;
  tagRPT3 third = add(l.s, *v);
  tagRMEN3 men;
  if (lfig3dMakeMen(&l.s, &l.e, &third, &men) != 0) {
    *out = {l.e, l.e};
    return;
  }
  tagRVCT3 axis{l.e, add(l.e, {men.a, men.b, men.c})};
  // Turning the start by 180 degrees about the end would continue straight on, so angle is the
  // deviation from that. A line from (0, 0, 0) to (10, 0, 0) with v upward and angle 90 gives ends
  // (10, 0, 10) and (10, 0, -10); lowerFlag 0 keeps the upper. Equal heights take the second.
  tagRPT3 r1 = turned(axis, l.s, 180 + angle), r2 = turned(axis, l.s, 180 - angle);
  out->s = l.e;
  if (lfigCmpr1D(r1.z, r2.z) == 0) out->e = r2;
  else if (lowerFlag == 0) out->e = r1.z > r2.z ? r1 : r2;
  else out->e = r1.z < r2.z ? r1 : r2;
}

void acmdRouteTurnSideVector(const tagRVCT3* axis, tagRPT3 v, tagRPT3* out) {
  tagRPT3 t = turned(*axis, add(axis->s, v), 90);
  tagRVCT3 d{axis->s, t};
  zlm3dVctToPosVctUnit(&d, out);
}

void acmdRouteOrientSize(uint8_t mode, double angle, const tagACD_RouteSize* in, tagACD_RouteSize* out) {
  if (mode != 0 && mode != 1) return;
  // Both sizes are read before writing, so in and out may be one record. 400 x 200 stays as it is
  // at 0 or 180 degrees and becomes 200 x 400 at any other angle.
  int16_t a = in->size1, b = in->size2;
  if (near(angle, 0) || near(angle, 180)) {
    out->size1 = a;
    out->size2 = b;
  } else {
    out->size1 = b;
    out->size2 = a;
  }
}

double acmdRouteSizeStep(const tagACD_RouteSize* a, const tagACD_RouteSize* b, uint8_t shortFlag) {
  static const double kStd[] = {500, 700, 850, 1100, 1300, 1500, 1700};
  static const double kShort[] = {200, 250, 300};
  constexpr double kPi = 3.14159265358979323846;
  double d = std::max(std::abs(a->size1 - b->size1), std::abs(a->size2 - b->size2));
  // The larger size difference sets the length needed. From 600 x 400 to 400 x 300 it is 200, and
  // 200 * tan 75 is about 746, so the standard list gives 850.
  double h = d * std::tan((shortFlag ? 45.0 : 75.0) * kPi / 180.0);
  const double* list = shortFlag ? kShort : kStd;
  int n = shortFlag ? 3 : 7;
  for (int i = 0; i < n; ++i)
    if (lfigCmpr1D(list[i], h) > 0) return list[i];
  // Lengths beyond the list are capped at its last entry: a difference of 500 needs about 1866 but
  // gets 1700.
  return list[n - 1];
}

// The return value is 0 on every path; null arguments leave angle and length unwritten, and a
// vector at the origin sets both to 0.
int acmdGetAngleToCoordAxis(BGB_CSheet* sheet, const tagRPT* v, double* angle, double* length) {
  if (!sheet || !v || !angle || !length) return 0;
  tagRPT o{0, 0};
  if (lchkposPtPt(v, &o)) {
    *angle = 0;
    *length = 0;
    return 0;
  }
  // The coordinate angle: 0 while the host's coordinate system is off, the sheet's own angle
  // under civil coordinates, the host's angle otherwise.
  double coord = !BGB_sCSys.coordAngleOn ? 0.0 : BGB_sCSys.IsCivilEnable() ? sheet->civilAngle
                                                                           : BGB_sCSys.GetCoordAngle();
  *angle = lfigGetPtAng(v) - coord;
  *length = accScaleByView3(std::hypot(v->x, v->y), sheet);
  return 0;
}
