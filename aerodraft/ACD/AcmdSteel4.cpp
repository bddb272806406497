// Member geometry of the steel command: direction classes, edge lines, the orientation of a
// placed member, the move of a picked line onto the section's base-point line, the continuation
// tables, the placed-member record and the making of a member from two points.
#include <cmath>
#include <cstring>

#include "ACC_DraftProfile.h"
#include "ACC_MainDataGuard.h"
#include "ACD_SteelKind.h"
#include "AcmdSteel.h"
#include "bzicreate.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "ventui.h"
#include "zba_steel.h"

namespace {

// The slack is absolute and serves both for lengths and for the unitless positions along an axis
// in acmdSteelOrientationOfMember; it does not scale with the member.
constexpr double kTol = 1e-6;

tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
tagRPT3 mul(const tagRPT3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
tagRPT3 cross(const tagRPT3& a, const tagRPT3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double len(const tagRPT3& a) { return std::sqrt(dot(a, a)); }
// A zero vector comes back unchanged instead of being divided by zero, so an offset built from it
// collapses to nothing rather than turning into NaN.
tagRPT3 unit(const tagRPT3& a) {
  const double l = len(a);
  return l > 0 ? mul(a, 1.0 / l) : a;
}
// Heights are ignored, so a vertical member and two coincident points both pass. Callers use it to
// split off the vertical case before they rely on a plan direction.
bool samePlan(const tagRPT3& a, const tagRPT3& b) { return std::fabs(a.x - b.x) < kTol && std::fabs(a.y - b.y) < kTol; }
bool near(double a, double b) { return std::fabs(a - b) < 1e-6; }
double rad(double deg) { return deg * M_PI / 180.0; }

// The plan unit vector at an angle of the coordinate system.
tagRPT3 planDir(double x, double y, double coordAngle) {
  const double c = std::cos(rad(coordAngle)), s = std::sin(rad(coordAngle));
  return {x * c - y * s, x * s + y * c, 0};
}

}  // namespace

void acmdSteelInitPlacedRecord(tagACD_SteelPlaceRec* rec) {
  *rec = tagACD_SteelPlaceRec{};
  // Base points count from 1 to 9; the 0 left by the reset would be a number that
  // acmdSteelBaseLineOffset ignores.
  rec->basePoint = 1;
}

void acmdSteelClear3Points(tagRPT3 pts[3]) {
  for (int i = 0; i < 3; ++i) pts[i] = tagRPT3{0, 0, 0};
}

// Keeps p1 and multiplies the vector to p2 by f in place: -1 reverses the segment about its start,
// 0 collapses it. Null is handed straight back.
tagRSEG3* acdSegScaleAboutStart(tagRSEG3* seg, int f) {
  if (!seg) return seg;
  seg->p2 = add(seg->p1, mul(sub(seg->p2, seg->p1), static_cast<double>(f)));
  return seg;
}

// A segment without length has no direction, so *out then keeps what the caller had in it. For
// (0,0,0) to (10,0,0) and d = 5 the result is (15,0,0).
void acmdSteelPointBeyondEnd(const tagRSEG3& seg, double d, tagRPT3* out) {
  const tagRPT3 v = sub(seg.p2, seg.p1);
  if (len(v) <= 0) return;
  *out = add(seg.p2, mul(unit(v), d));
}

// Shifts seg in parallel so that it starts at v and extends that copy; for a zero length *out
// stays untouched here too.
void acmdSteelPointBeyondMovedEnd(const tagRPT3& v, const tagRSEG3& seg, double d, tagRPT3* out) {
  const tagRSEG3 moved{v, add(v, sub(seg.p2, seg.p1))};
  acmdSteelPointBeyondEnd(moved, d, out);
}

// Sorts the plan direction into 1 to 4 for the coordinate system's +x, +y, -x and -y, or 0 when it
// matches none of them within 1e-6 degrees. Heights play no part.
int acmdSteelDirClass(const tagRPT3& from, const tagRPT3& to, double coordAngle) {
  double a = std::atan2(to.y - from.y, to.x - from.x) * 180.0 / M_PI;
  if (a < 0) a += 360.0;
  // The difference is not brought back into 0 to 360, hence two values are tested per class. With
  // a coordinate angle of 120, a direction at 30 degrees gives -90 and so class 4, the same as
  // 270.
  a -= coordAngle;
  if (near(a, 0) || near(a, 360)) return 1;
  if (near(a, 90) || near(a, -270)) return 2;
  if (near(a, 180) || near(a, -180)) return 3;
  if (near(a, 270) || near(a, -90)) return 4;
  return 0;
}

// The result -1 means P and Q do not lie above one another; it is distinct from 0, which means the
// run is off the coordinate axes.
int acmdSteelRunClass(const tagRPT3& P, const tagRPT3& Q, const tagRSEG3& run, double coordAngle) {
  if (!samePlan(P, Q)) return -1;
  return acmdSteelDirClass(run.p1, run.p2, coordAngle);
}

int acmdSteelPrevRunClass(const tagRPT3& A, const tagRPT3& B, const tagRPT3& G, const tagRPT3& H, int prevSide,
                          double coordAngle) {
  if (!samePlan(G, H)) return -1;
  // A nonzero prevSide reads the run from B to A, which turns class 1 into 3 and class 2 into 4.
  return prevSide ? acmdSteelDirClass(B, A, coordAngle) : acmdSteelDirClass(A, B, coordAngle);
}

void acmdSteelEdgeLines(double d, const tagRPT3& A, const tagRPT3& B, const tagRPT3& K, int type, int order,
                        tagRSEG3* line1, tagRSEG3* line2) {
  if (type == 2) {
    // Sideways in plan by +d (to the left of A->B) and -d, at the heights of A and B.
    const tagRPT3 dir = unit(tagRPT3{B.x - A.x, B.y - A.y, 0});
    const tagRPT3 left{-dir.y, dir.x, 0};
    *line1 = {add(A, mul(left, d)), add(B, mul(left, d))};
    *line2 = {add(A, mul(left, -d)), add(B, mul(left, -d))};
    if (order) {
      std::swap(line1->p1, line1->p2);
      std::swap(line2->p1, line2->p2);
    }
    return;
  }
  const tagRPT3 n = type == 0 ? sub(K, A) : cross(sub(K, A), sub(B, A));
  const tagRPT3 u = unit(n);
  if (order == 0) {
    *line1 = {add(A, mul(u, d)), add(B, mul(u, d))};
    *line2 = {A, B};
  } else if (order == 1) {
    *line1 = {add(B, mul(u, d)), add(A, mul(u, d))};
    *line2 = {B, A};
  } else {
    *line1 = tagRSEG3{};
  }
}

// Works back from the orientation point K to a rotation: 0 when K is below the axis, 1 to its
// left, 2 above, 3 to its right, looking from s to e. These are the swap 0 directions of
// acmdSteelOrientationPoint. Past the two early returns *rotation is written only where a case
// matches, so the caller must set it before the call.
void acmdSteelOrientationOfMember(int kind, const tagRPT3& s, const tagRPT3& e, const tagRPT3& k, int endIndex,
                                  int* side, int* basePoint, int* rotation) {
  if (kind == ACD_STEEL_PIPE) {
    *basePoint = 5, *side = 0, *rotation = 0;
    return;
  }
  // This return also keeps planLen2 from being zero in the divisions below.
  if (samePlan(s, e)) {
    *basePoint = 0, *side = 0, *rotation = 0;
    return;
  }
  *basePoint = 2;
  *side = 0;
  const tagRPT3 d = sub(e, s);
  const double planLen2 = d.x * d.x + d.y * d.y;
  // Where K's plan position falls on the axis in plan (t along it) and K's side of it.
  const double t = ((k.x - s.x) * d.x + (k.y - s.y) * d.y) / planLen2;
  // Positive when K lies left of the run from s to e. For s (0,0,0), e (10,0,0) and K (0,1,0) it
  // is 10, offAxis is 1, the axis is met at K's height with ty = 0, and the rotation becomes 1.
  const double crossZ = d.x * (k.y - s.y) - d.y * (k.x - s.x);
  const double offAxis = std::fabs(crossZ) / std::sqrt(planLen2);
  if (offAxis < kTol && t >= -kTol && t <= 1 + kTol) {
    // The vertical line through K meets the axis.
    const double z = s.z + d.z * t;
    if (z > k.z + kTol) *rotation = 0;
    else if (z < k.z - kTol) *rotation = 2;
  } else {
    // The lines through K parallel to y, then to x, meet the axis at K's height.
    bool met = false;
    if (std::fabs(d.x) > kTol) {
      const double ty = (k.x - s.x) / d.x;
      met = ty >= -kTol && ty <= 1 + kTol && std::fabs(s.z + d.z * ty - k.z) < kTol;
    }
    // Covers members parallel to y, for which the test above is skipped because d.x is near zero.
    if (!met && std::fabs(d.y) > kTol) {
      const double tx = (k.y - s.y) / d.y;
      met = tx >= -kTol && tx <= 1 + kTol && std::fabs(s.z + d.z * tx - k.z) < kTol;
    }
    if (met) {
      if (crossZ > kTol) *rotation = 1;
      else if (crossZ < -kTol) *rotation = 3;
    }
  }
  if (endIndex == 0 && kind != ACD_STEEL_TUBE) {
    *side = 1;
    // With swap set the same direction has another number: down is 0 without swap and 1 with it,
    // left is 1 and then 0. The table exchanges these pairs, and the range test keeps a value
    // passed in by the caller from indexing outside it.
    static const int kMirror[4] = {1, 0, 3, 2};
    if (*rotation >= 0 && *rotation <= 3) *rotation = kMirror[*rotation];
  }
  if (kind == ACD_STEEL_TUBE) {
    *basePoint = 5;
    if (*rotation >= 0 && *rotation <= 3) *rotation = (*rotation + 2) % 4;
  }
}

// Moves both points by one common vector, so the member keeps its length and direction. The base
// point is a cell of a 3 by 3 grid numbered row by row, with e1 spanning the columns and e2 the
// rows; a number outside 1 to 9 moves nothing.
void acmdSteelBaseLineOffset(int kind, double e1, double e2, int basePoint, int rotation, double coordAngle,
                             tagRPT3* P1, tagRPT3* P2) {
  const int col = (basePoint - 1) % 3, row = (basePoint - 1) / 3;
  if (basePoint < 1 || basePoint > 9) return;
  double p = 0, w = 0;
  if (kind >= 0 && kind <= 2) {
    // The rotation decides on which side of the axis the section lies, and with it the signs of p
    // and w. With e1 = 100, e2 = 60, rotation 0 and base point 5, col and row are both 1, so p =
    // -50 and w = 30.
    if (rotation == 1 || rotation == 2) {
      p = col == 0 ? e1 : col == 1 ? e1 / 2 : 0;
      w = rotation == 2 ? (row == 0 ? -e2 : row == 1 ? -e2 / 2 : 0) : (row == 0 ? 0 : row == 1 ? e2 / 2 : e2);
    } else {
      p = col == 0 ? 0 : col == 1 ? -e1 / 2 : -e1;
      w = rotation == 3 ? (row == 0 ? -e2 : row == 1 ? -e2 / 2 : 0) : (row == 0 ? 0 : row == 1 ? e2 / 2 : e2);
    }
  } else if (kind == 3 || kind == 4) {
    // Offsets are measured from the section's centre here, so base point 5 gives no move.
    p = col == 0 ? -e1 / 2 : col == 1 ? 0 : e1 / 2;
    w = row == 0 ? -e2 / 2 : row == 1 ? 0 : e2 / 2;
  } else if (kind == 5) {
    p = 0;
    w = row == 0 ? -e2 : row == 1 ? -e2 / 2 : 0;
  }
  if (samePlan(*P1, *P2)) {
    // A vertical member: along the coordinate system's x and y axes.
    if (kind == ACD_STEEL_PLATE || near(P1->z, P2->z)) return;
    // Whether the member runs up or down changes the sign of the x part only, and kinds 3 and 4
    // take the opposite sign from the others.
    const bool plus = (kind == 3 || kind == 4) ? P1->z < P2->z : P1->z > P2->z;
    const tagRPT3 first = mul(planDir(1, 0, coordAngle), plus ? 1.0 : -1.0);
    const tagRPT3 second = planDir(0, 1, coordAngle);
    const tagRPT3 move = add(mul(first, p), mul(second, w));
    *P1 = add(*P1, move);
    *P2 = add(*P2, move);
    return;
  }
  const tagRPT3 u = unit(sub(*P2, *P1));
  // The product cannot vanish, since vertical members have already returned. The up vector is
  // square to the member and so leans with it on a slope.
  const tagRPT3 right = unit(cross(u, tagRPT3{0, 0, 1}));
  const tagRPT3 up = unit(cross(right, u));
  // The member's horizontal perpendicular (to its left in plan); angles, channels and H sections
  // measure across from the other side, so theirs is reversed about its start.
  tagRSEG3 across{tagRPT3{0, 0, 0}, mul(right, -1.0)};
  if (kind >= 0 && kind <= 2) acdSegScaleAboutStart(&across, -1);
  const tagRPT3 side = sub(across.p2, across.p1);
  // For a member along +x with p = -50 and w = 30 from the example above, side is (0,-1,0) after
  // the reversal and the move is (0,50,30).
  const tagRPT3 move = add(mul(up, w), mul(side, p));
  *P1 = add(*P1, move);
  *P2 = add(*P2, move);
}

// Returns 0 and leaves the three results untouched unless P1 and P2 lie above one another and k,
// bp and r are all within the table ranges.
int acmdSteelContinueTable(int flag, const tagRPT3& P1, const tagRPT3& P2, int k, int bp, int r, int sf,
                           int* newBase, int* newRotation, int* newSide) {
  if (!samePlan(P1, P2)) return 0;
  if (k < 1 || k > 4 || bp < 1 || bp > 9 || r < 0 || r > 3) return 0;
  bool below;
  if (flag == 1) below = P1.z < P2.z;
  else below = sf ? P2.z < P1.z : P1.z < P2.z;
  static const int kBase[9][4][4] = {
      {{1, 3, 9, 7}, {3, 1, 7, 9}, {1, 3, 3, 1}, {1, 1, 3, 3}}, {{4, 2, 6, 8}, {6, 2, 4, 8}, {1, 2, 3, 2}, {1, 2, 3, 2}},
      {{7, 1, 3, 9}, {9, 3, 1, 7}, {1, 1, 3, 3}, {1, 3, 3, 1}}, {{1, 3, 9, 7}, {3, 1, 7, 9}, {2, 3, 2, 1}, {2, 1, 2, 3}},
      {{4, 2, 6, 8}, {6, 2, 4, 8}, {2, 2, 2, 2}, {2, 2, 2, 2}}, {{7, 1, 3, 9}, {9, 3, 1, 7}, {2, 1, 2, 3}, {2, 3, 2, 1}},
      {{1, 3, 9, 7}, {3, 1, 7, 9}, {3, 3, 1, 1}, {3, 1, 1, 3}}, {{4, 2, 6, 8}, {6, 2, 4, 8}, {3, 2, 1, 2}, {3, 2, 1, 2}},
      {{7, 1, 3, 9}, {9, 3, 1, 7}, {3, 1, 1, 3}, {3, 3, 1, 1}}};
  static const int kRot[4][4][4] = {{{1, 2, 3, 4}, {2, 1, 4, 3}, {1, 2, 2, 1}, {1, 1, 2, 2}},
                                    {{4, 1, 2, 3}, {3, 2, 1, 4}, {1, 1, 2, 2}, {1, 2, 2, 1}},
                                    {{4, 1, 2, 3}, {3, 2, 1, 4}, {2, 1, 1, 2}, {2, 2, 1, 1}},
                                    {{1, 2, 3, 4}, {2, 1, 4, 3}, {2, 2, 1, 1}, {2, 1, 1, 2}}};
  static const int kSide[4][2][4] = {{{1, 1, 0, 0}, {1, 0, 0, 1}},
                                     {{0, 1, 1, 0}, {0, 0, 1, 1}},
                                     {{0, 0, 1, 1}, {0, 1, 1, 0}},
                                     {{1, 0, 0, 1}, {1, 1, 0, 0}}};
  // Columns 0 and 1 serve flag 1, columns 2 and 3 the rest; the second of each pair applies when
  // below is false. kRot holds 1 to 4, hence the -1. For flag 1, P1 below P2, k = 2, bp = 1, r = 0
  // and sf = 0 the results are base 3, rotation 1 and side 1.
  const int col = (flag == 1 ? 0 : 2) + (below ? 0 : 1);
  *newBase = kBase[bp - 1][col][k - 1];
  *newRotation = kRot[r][col][k - 1] - 1;
  if (flag == 1) {
    const bool flip = (r == 0 || r == 1) ? below : !below;
    *newSide = flip ? (sf ? 0 : 1) : sf;
  } else {
    *newSide = kSide[r][below ? 0 : 1][k - 1] ? (sf ? 0 : 1) : sf;
  }
  return 1;
}

// Gives a point one unit from first, square to the member; a rotation outside 0 to 3 counts as 0.
// acmdSteelReadMember recovers swap and rotation by comparing stored points with this result, so
// changing a direction here also changes how placed members are read.
tagRPT3 acmdSteelOrientationPoint(const tagRPT3& first, const tagRPT3& second, int swap, int rotation,
                                  double coordAngle) {
  const int r = rotation >= 0 && rotation <= 3 ? rotation : 0;
  if (samePlan(first, second)) {
    // A vertical member: the orientation lies in plan, turned by the coordinate angle. Here the
    // first point is already the start pick (the end pick with the swap flag set).
    const bool down = swap ? second.z >= first.z : first.z >= second.z;
    static const double kVert[2][2][4][2] = {
        {{{0, -1}, {-1, 0}, {0, 1}, {1, 0}}, {{0, -1}, {1, 0}, {0, 1}, {-1, 0}}},
        {{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}, {{-1, 0}, {0, -1}, {1, 0}, {0, 1}}}};
    // With swap 0, first at height 0, second at 3000, rotation 1 and coordinate angle 0, down is
    // false, v is (1,0) and the point lies one unit from first along +x.
    const double* v = kVert[swap ? 1 : 0][down ? 0 : 1][r];
    return add(first, planDir(v[0], v[1], coordAngle));
  }
  // In the member's frame (x along the member): swap 0 rotations 0-3 down, left, up, right;
  // swap 1 left, down, right, up.
  static const double kFrame[2][4][3] = {{{0, 0, -1}, {0, 1, 0}, {0, 0, 1}, {0, -1, 0}},
                                         {{0, 1, 0}, {0, 0, -1}, {0, -1, 0}, {0, 0, 1}}};
  const double* f = kFrame[swap ? 1 : 0][r];
  const tagRPT3 X = unit(sub(second, first));
  tagRPT3 Y = unit(cross(tagRPT3{0, 0, 1}, X));
  if (len(Y) < kTol) Y = {0, 1, 0};
  const tagRPT3 Z = cross(X, Y);
  return add(first, add(mul(Y, f[1]), mul(Z, f[2])));
}

// Expects a record already initialised: without steel information it is left as it was, and vect
// entries beyond pointCount are not written. Rotation, swap and level are left for the caller to
// fill in.
void acmdSteelFillPlacedRecord(B_FigNode* fig, tagACD_SteelPlaceRec* rec, int side, int basePoint, int rotation,
                               int kind, const int32_t* values, double s) {
  tagZBA_SteelInfo info;
  if (!zfigBziGetSteelInfo(fig, &info)) return;
  rec->node = fig;
  std::memcpy(rec->code, info.code, sizeof rec->code);
  rec->basePoint = basePoint;
  std::memcpy(rec->values, values, sizeof rec->values);
  for (int i = 0; i < 3 && i < info.pointCount; ++i) rec->vect[i] = info.pts[i];
  // vect keeps the member's own axis order, while start and end are exchanged when side is set.
  rec->start = side ? rec->vect[1] : rec->vect[0];
  rec->end = side ? rec->vect[0] : rec->vect[1];
  double d = 0;
  int type = 0;
  // A distance of zero makes both edges of a plate fall on its axis.
  if (kind == ACD_STEEL_PLATE) d = 0, type = 0;
  else acmdSteelEdgeParams(kind, values[0], values[1], side, rotation, s, &d, &type);
  acmdSteelEdgeLines(d, rec->vect[0], rec->vect[1], rec->vect[2], type, side ? 1 : 0, &rec->edge1, &rec->edge2);
}

// Mode 1 creates and records the member, mode 0 collects its preview forms, and another mode
// builds them without a list. Previews return null as well, so null alone does not mean failure.
B_FigNode* acmdSteelMakeMember(BGB_CSheet* sheet, const tagRPT3& start, const tagRPT3& end, const char* code,
                               const int32_t* values, int swap, int basePoint, int rotation, int mode,
                               B_CListForm* forms, tagRPT3 out[3]) {
  if (!sheet || !code) return nullptr;
  tagACD_SteelState& st = acmdSteelState();
  const double rho = bgbSheetScaleRatio(sheet);
  const double lmin = 10 * rho;
  const double coordAngle = BGB_sCSys.GetCoordAngle();
  tagRPT3 first = swap ? end : start, second = swap ? start : end;
  // A member that is too short is stretched from first to ten times the scale ratio: at ratio 1 a
  // length of 4 becomes 10. With swap set it is the start pick that moves.
  if (!samePlan(first, second) && len(sub(second, first)) < lmin)
    second = add(first, mul(unit(sub(second, first)), lmin));
  // A vertical member keeps its pick order whatever swap says. This has to happen before the
  // orientation point is worked out, which depends on the final order.
  if (samePlan(first, second)) first = start, second = end;
  const tagRPT3 orient = acmdSteelOrientationPoint(first, second, swap, rotation, coordAngle);

  tagACD_BziCreateParm rec{};
  rec.unsetMarker = 255;
  tagACD_BziAttrRec attr{};
  std::snprintf(rec.code, sizeof rec.code, "%s", code);
  for (char& c : rec.code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  zbaSteelDimsToAttr(values, &attr);
  rec.segCount = 1;
  rec.start = first;
  rec.pts[0] = second;
  rec.pts[1] = orient;
  rec.flag553 = 1;
  rec.zum = sheet->zum;
  rec.shoki = ZGB_sCSys.GetShoki(sheet->zum);
  // rec points at a local here, so it must not be kept beyond this call.
  rec.attr = &attr;
  rec.sheet = sheet;
  if (out) out[0] = first, out[1] = second, out[2] = orient;
  const int kind = zbaSteelKindOfCode(rec.code);
  if (mode == 1) {
    B_FigNode* fig = nullptr;
    {
      // The guard covers the creation alone and is released before the record is filled.
      ACC_CMainDataGuard guard(0, 1);
      fig = bobjCreate(sheet, ADFT_MEMBER_KIND, 6, &rec, 1);
    }
    if (!fig) return nullptr;
    tagACD_SteelPlaceRec placed;
    acmdSteelInitPlacedRecord(&placed);
    acmdSteelFillPlacedRecord(fig, &placed, swap, basePoint, rotation, kind, values, rho);
    placed.swap = swap;
    placed.basePoint = basePoint;
    placed.rotation = rotation;
    placed.level = st.startLevel;
    st.placed.push_back(placed);
    return fig;
  }
  // A preview: the part engine's forms of the member without making it.
  acmdSteelBuildForms(sheet, &rec, mode == 0 ? forms : nullptr, nullptr);
  return nullptr;
}

// Returns 0 when the engine refuses the member or hands back an empty form; the queried points are
// freed on each path after the query. On success the engine's points may replace those in rec, so
// a caller that still needs its input should take it from out.
int acmdSteelBuildForms(BGB_CSheet* sheet, tagACD_BziCreateParm* rec, B_CListForm* forms, tagRPT3 out[3]) {
  if (!sheet || !rec) return 0;
  for (char& c : rec->code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  ZFG_PreBziQuery q;
  q.parm = rec;
  B_CListForm table;
  q.figTable = &table;
  const int refused = bobjSendStatic(ADFT_MEMBER_KIND, sheet, ZFG_MSG_PRE_BZI, &q);
  if (refused != 0) {
    zfigPrePointsFree(&q.points);
    return 0;
  }
  // The axis points as they went in: start, end and orientation point.
  if (out) out[0] = rec->start, out[1] = rec->pts[0], out[2] = rec->pts[1];
  if (forms) {
    for (const B_CListForm::Node* n = table.GetFirstNode(); n; n = table.GetNextNode(n)) {
      // Forms entered before an empty one remain in the caller's list although the result is 0.
      if (!n->form) {
        zfigPrePointsFree(&q.points);
        return 0;
      }
      forms->Entry(*n->form);
    }
  }
  // The record takes the points the engine worked out for the member (its axis start and end,
  // then its orientation point); its length is then the distance between the axis ends.
  const int32_t count = zfigPrePointCount(&q.points);
  if (count > 0) {
    rec->start = *zfigPrePoint(&q.points, 0);
    // Point k goes to pts[k - 1], up to pts[18], because point 0 has its own field. With three
    // points, pts[0] is the end and pts[1] the orientation point.
    for (int32_t k = 1; k < count && k <= 19; ++k) rec->pts[k - 1] = *zfigPrePoint(&q.points, k);
    if (count > 1) rec->length = len(sub(rec->pts[0], rec->start));
  }
  zfigPrePointsFree(&q.points);
  return 1;
}
