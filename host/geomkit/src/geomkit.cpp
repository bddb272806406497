// geomkit: comparisons, angles, planes, the matrix stack and moves.
#include "geomkit.h"
#include "lmtrans_inverse.h"
#include <utility>
#include "lmtrans3d_form.h"
#include "lmtrans_scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "corekit.h"
#include "corekit_internal.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"

namespace {

// Provides tolerant comparisons, angles in degrees, foot points and intersections, and keeps two
// current transforms: a 4x4 matrix in g_stack for 3D and a planar tagRMATX in g_plan. Set calls
// replace the current matrix, Ope calls multiply from the left so that the new step acts after
// those already there, and the point functions then apply the result. Push and pop save and
// restore the current matrix and must be paired. Return codes differ between functions: some give
// 0 on success, others 1.
constexpr double kPi = 3.14159265358979323846;
double rad(double deg) { return deg * kPi / 180.0; }
double deg(double r) { return r * 180.0 / kPi; }

using Mat = std::array<double, 16>;   // row-major 4x4, points as columns

Mat identity() {
  Mat m{};
  m[0] = m[5] = m[10] = m[15] = 1.0;
  return m;
}

Mat mul(const Mat& a, const Mat& b) {   // a * b
  Mat r{};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double s = 0;
      for (int k = 0; k < 4; ++k) s += a[i * 4 + k] * b[k * 4 + j];
      r[i * 4 + j] = s;
    }
  return r;
}

Mat translation(double x, double y, double z) {
  Mat m = identity();
  m[3] = x;
  m[7] = y;
  m[11] = z;
  return m;
}

// Rotation by `a` radians about the unit axis (ux, uy, uz) through the origin.
Mat rotation(double ux, double uy, double uz, double a) {
  double c = std::cos(a), s = std::sin(a), t = 1 - c;
  Mat m = identity();
  m[0] = t * ux * ux + c;      m[1] = t * ux * uy - s * uz; m[2] = t * ux * uz + s * uy;
  m[4] = t * ux * uy + s * uz; m[5] = t * uy * uy + c;      m[6] = t * uy * uz - s * ux;
  m[8] = t * ux * uz - s * uy; m[9] = t * uy * uz + s * ux; m[10] = t * uz * uz + c;
  return m;
}

// The matrix in use is held apart from the saved ones, so an empty vector still leaves a valid
// current matrix.
struct MatStack {
  Mat cur = identity();
  std::vector<Mat> saved;
};
MatStack g_stack;

struct PlanStack {
  tagRMATX cur;
  std::vector<tagRMATX> saved;
};
PlanStack g_plan;

// Constructing the global registers one reset callback, which puts both current matrices back to
// their defaults and drops whatever was pushed. A pop that comes after such a reset finds its
// stack empty.
struct ResetHook {
  ResetHook() {
    hs::registerReset([] {
      g_stack = MatStack{};
      g_plan = PlanStack{};
    });
  }
} g_resetHook;

}  // namespace

// The tolerance is strict: a difference of exactly LFIG_TOL_LEN already counts as unequal.
// Equality here is not transitive, so this is no fit ordering for a sort.
int lfigCmpr1D(double a, double b) {
  double d = a - b;
  if (std::fabs(d) < LFIG_TOL_LEN) return 0;
  return d < 0 ? -1 : 1;
}

int lfigCmpr0D(double a) { return lfigCmpr1D(a, 0.0); }

int lfigExistSeg(const tagRSEG* seg, tagRAREA* area) {
  if (!seg || !area) return 0;
  area->x1 = std::min(seg->s.x, seg->e.x);
  area->x2 = std::max(seg->s.x, seg->e.x);
  area->y1 = std::min(seg->s.y, seg->e.y);
  area->y2 = std::max(seg->s.y, seg->e.y);
  return 1;
}

// Compares round the circle: the difference is brought into 0..360 and the shorter way decides the
// sign. For a = 10 and b = 350, fmod gives -340, which becomes 20, so 10 counts as ahead and the
// result is 1.
int lfigCmprAng(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d < 0) d += 360.0;
  // A difference just under 360 is as close as one just over 0, so both ends of the range are
  // tested.
  if (d < LFIG_TOL_ANG || 360.0 - d < LFIG_TOL_ANG) return 0;
  return d < 180.0 ? 1 : -1;
}

int lchkposPtPt(const tagRPT* a, const tagRPT* b) {
  return lfigCmpr0D(lfigLengPtPt(a, b)) == 0 ? 1 : 0;
}

int lchkpos3dPtPt(const tagRPT3* a, const tagRPT3* b) {
  return lfigCmpr0D(lfig3dLengPtPt(a, b)) == 0 ? 1 : 0;
}

double lfigLengPtPt(const tagRPT* a, const tagRPT* b) { return std::hypot(b->x - a->x, b->y - a->y); }

double lfig3dLengPtPt(const tagRPT3* a, const tagRPT3* b) {
  double dx = b->x - a->x, dy = b->y - a->y, dz = b->z - a->z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double lfigGetPtAng(const tagRPT* v) {
  if (v->x == 0 && v->y == 0) return 0;
  double a = deg(std::atan2(v->y, v->x));
  if (a < 0) a += 360.0;
  // Adding 360 to a tiny negative angle can round to exactly 360, which must become 0 to keep the
  // result below 360.
  if (a >= 360.0) a -= 360.0;
  return a;
}

double lfigGetPtPtAng(const tagRPT* a, const tagRPT* b) {
  tagRPT v{b->x - a->x, b->y - a->y};
  return lfigGetPtAng(&v);
}

// Counterclockwise angle at c from the direction of a to that of b. Both terms lie in 0 up to 360,
// so one correction is enough: directions of 350 and 10 give -340, then 20.
double lfigGetPtPtPtAng(const tagRPT* c, const tagRPT* a, const tagRPT* b) {
  double r = lfigGetPtPtAng(c, b) - lfigGetPtPtAng(c, a);
  if (r < 0) r += 360.0;
  return r;
}

// Unlike the plan version this has no sense of rotation; it goes through the arc cosine and stays
// within 0..180.
double lfig3dGetPtPtPtAng(const tagRPT3* c, const tagRPT3* a, const tagRPT3* b) {
  tagRVCT3 ca{*c, *a}, cb{*c, *b};
  return lfig3dGetVctVctAng(&ca, &cb);
}

double lfigNormlzAng(double d) { return hs::core::normalisedDegrees(d); }

tagRAREA* lfigAreaAdjust(tagRAREA* area) {
  if (!area) return area;
  if (area->x1 > area->x2) std::swap(area->x1, area->x2);
  if (area->y1 > area->y2) std::swap(area->y1, area->y2);
  return area;
}

double lfigCos(double d) { return lcalcCos(d); }

double lfigSin(double d) { return lcalcSin(d); }

double lfigTan(double d) { return lfigSin(d) / lfigCos(d); }

// The cross product's length is the area spanned by the line direction and w, so dividing by the
// base l leaves the height. With no direction to divide by, the distance to the start point is
// returned.
double lfig3dLengPtLine(const tagRPT3* p, const tagRVCT3* line) {
  tagRPT3 v = line->Vector(), w = p->Sub(line->s);
  double l = v.Length();
  if (l == 0) return w.Length();
  tagRPT3 c{v.y * w.z - v.z * w.y, v.z * w.x - v.x * w.z, v.x * w.y - v.y * w.x};
  return c.Length() / l;
}

// Rounding can push a computed sine or cosine slightly past 1, where asin and acos would return
// NaN; the clamp prevents that.
double lcalcAsinClamped(double x) { return std::asin(x < -1 ? -1 : (x > 1 ? 1 : x)); }
double lcalcAcosClamped(double x) { return std::acos(x < -1 ? -1 : (x > 1 ? 1 : x)); }

// Either output pointer may be null. A vertical vector has no plan direction and reports 0 for it,
// while its climb still comes out as 90 or -90 from the sign of dz.
void lfig3dGetVctAng(const tagRVCT3* seg, double* plan, double* climb) {
  const double dx = seg->e.x - seg->s.x, dy = seg->e.y - seg->s.y, dz = seg->e.z - seg->s.z;
  const double h = std::hypot(dx, dy);
  const bool flat = lfigCmpr0D(h) == 0;
  if (plan) *plan = flat ? 0 : lfigNormlzAng(deg(std::atan2(dy, dx)));
  if (climb) *climb = flat && lfigCmpr0D(dz) == 0 ? 0 : deg(std::atan2(dz, h));
}

double lfig3dGetVctVctAng(const tagRVCT3* a, const tagRVCT3* b) {
  double ax = a->e.x - a->s.x, ay = a->e.y - a->s.y, az = a->e.z - a->s.z;
  double bx = b->e.x - b->s.x, by = b->e.y - b->s.y, bz = b->e.z - b->s.z;
  double la = std::sqrt(ax * ax + ay * ay + az * az), lb = std::sqrt(bx * bx + by * by + bz * bz);
  if (la == 0 || lb == 0) return 0;
  return deg(lcalcAcosClamped((ax * bx + ay * by + az * bz) / (la * lb)));
}

// Returns 0 with a unit normal in a, b, c, or 1 with out untouched when the points are collinear.
// The normal follows the right-hand rule: (0,0,5), (1,0,5), (0,1,5) give normal (0,0,1) and d =
// -5.
int lfig3dMakeMen(const tagRPT3* p1, const tagRPT3* p2, const tagRPT3* p3, tagRMEN3* out) {
  double ux = p2->x - p1->x, uy = p2->y - p1->y, uz = p2->z - p1->z;
  double vx = p3->x - p1->x, vy = p3->y - p1->y, vz = p3->z - p1->z;
  double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
  double l = std::sqrt(nx * nx + ny * ny + nz * nz);
  double lu = std::sqrt(ux * ux + uy * uy + uz * uz), lv = std::sqrt(vx * vx + vy * vy + vz * vz);
  // The limit grows with the edge lengths, so it tests the sine of the angle between them, not the
  // size of the triangle. The separate zero test catches coincident points, for which the product
  // is 0 as well.
  if (l == 0 || l < 1e-12 * lu * lv) return 1;
  out->a = nx / l;
  out->b = ny / l;
  out->c = nz / l;
  out->d = -(out->a * p1->x + out->b * p1->y + out->c * p1->z);
  return 0;
}

uint32_t lpt3dVertToMen(const tagRPT3* p, const tagRMEN3* men, tagRPT3* foot) {
  double n2 = men->a * men->a + men->b * men->b + men->c * men->c;
  if (n2 == 0) return 0x80000000u;
  // Dividing by the squared normal length lets the plane equation be unnormalised; k then scales
  // the raw normal directly.
  double k = (men->a * p->x + men->b * p->y + men->c * p->z + men->d) / n2;
  *foot = {p->x - k * men->a, p->y - k * men->b, p->z - k * men->c};
  return 0;
}

// The foot is on the unbounded line through a and b, so it may lie outside them. When they
// coincide, the foot is set to a and 1 is returned.
int lptVertToLine(const tagRPT* p, const tagRPT* a, const tagRPT* b, tagRPT* foot) {
  double dx = b->x - a->x, dy = b->y - a->y;
  double l2 = dx * dx + dy * dy;
  if (l2 == 0) {
    *foot = *a;
    return 1;
  }
  double t = ((p->x - a->x) * dx + (p->y - a->y) * dy) / l2;
  foot->x = a->x + t * dx;
  foot->y = a->y + t * dy;
  return 0;
}

int lmtrans3dPush() {
  g_stack.saved.push_back(g_stack.cur);
  return 1;
}

// An unmatched pop is not fatal: it resets the current matrix to identity and reports 0.
int lmtrans3dPop() {
  if (g_stack.saved.empty()) {
    g_stack.cur = identity();
    return 0;
  }
  g_stack.cur = g_stack.saved.back();
  g_stack.saved.pop_back();
  return 1;
}

// The rightmost matrix acts first: the axis start is moved to the origin, the turn is made there,
// and the last step moves it back. An axis without length yields identity.
static Mat turnAbout(const tagRVCT3* axis, double d) {
  double ux = axis->e.x - axis->s.x, uy = axis->e.y - axis->s.y, uz = axis->e.z - axis->s.z;
  double l = std::sqrt(ux * ux + uy * uy + uz * uz);
  if (l == 0) return identity();
  Mat r = rotation(ux / l, uy / l, uz / l, rad(d));
  return mul(translation(axis->s.x, axis->s.y, axis->s.z),
             mul(r, translation(-axis->s.x, -axis->s.y, -axis->s.z)));
}

void lmtrans3dSetTurn(const tagRVCT3* axis, double d) { g_stack.cur = turnAbout(axis, d); }
namespace {
// Orthonormal frame (rows X, Y, Z) from an X and a Z direction; false when degenerate.
bool frameOf(const tagRVCT3* x, const tagRVCT3* z, double f[3][3]) {
  tagRPT3 zv = z->Vector(), xv = x->Vector();
  double lz = zv.Length();
  if (lz == 0) return false;
  double Z[3] = {zv.x / lz, zv.y / lz, zv.z / lz};
  // Z keeps its direction and X gives way: the part of X along Z is removed. With Z = (0,0,1) and
  // xv = (3,0,4), d is 4 and X becomes (3,0,0), then (1,0,0). An X parallel to Z leaves nothing
  // and fails below.
  double d = xv.x * Z[0] + xv.y * Z[1] + xv.z * Z[2];
  double X[3] = {xv.x - d * Z[0], xv.y - d * Z[1], xv.z - d * Z[2]};
  double lx = std::sqrt(X[0] * X[0] + X[1] * X[1] + X[2] * X[2]);
  if (lx < 1e-12) return false;
  for (double& c : X) c /= lx;
  // Y is Z cross X, which keeps the frame right-handed, so a map between two such frames is a pure
  // turn without mirroring.
  double Y[3] = {Z[1] * X[2] - Z[2] * X[1], Z[2] * X[0] - Z[0] * X[2], Z[0] * X[1] - Z[1] * X[0]};
  for (int i = 0; i < 3; ++i) {
    f[0][i] = X[i];
    f[1][i] = Y[i];
    f[2][i] = Z[i];
  }
  return true;
}
}  // namespace

// Carries the source frame onto the target frame, with the start points of srcX and dstX as
// origins; the start points of the Z vectors do not enter. If either frame is degenerate it
// returns 0 and keeps the current matrix.
int lmtrans3dSetTurn(const tagRVCT3* srcX, const tagRVCT3* srcZ, const tagRVCT3* dstX, const tagRVCT3* dstZ) {
  double s[3][3], t[3][3];
  if (!frameOf(srcX, srcZ, s) || !frameOf(dstX, dstZ, t)) return 0;
  // p' = T^T S (p - o_s) + o_t, with the frames' axes as rows of S and T.
  Mat r = identity();
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double v = 0;
      for (int k = 0; k < 3; ++k) v += t[k][i] * s[k][j];
      r[i * 4 + j] = v;
    }
  const tagRPT3& os = srcX->s;
  const tagRPT3& ot = dstX->s;
  g_stack.cur = mul(translation(ot.x, ot.y, ot.z), mul(r, translation(-os.x, -os.y, -os.z)));
  return 1;
}

void lmtrans3dSetIdentity() { g_stack.cur = identity(); }

void lmtrans3dSetMove(const tagRPT3* v, int) { g_stack.cur = translation(v->x, v->y, v->z); }

// The centre stays fixed because it is moved to the origin before scaling and back afterwards.
void lmtrans3dSetScale(const tagRPT3* c, double k) {
  Mat s = identity();
  s[0] = s[5] = s[10] = k;
  g_stack.cur = mul(translation(c->x, c->y, c->z), mul(s, translation(-c->x, -c->y, -c->z)));
}

// These turns, like the scale below, are about the origin and not about a point already moved, so
// a move applied earlier is turned along with the geometry.
void lmtrans3dOpeTurnX(double d) { g_stack.cur = mul(rotation(1, 0, 0, rad(d)), g_stack.cur); }
void lmtrans3dOpeTurnY(double d) { g_stack.cur = mul(rotation(0, 1, 0, rad(d)), g_stack.cur); }
void lmtrans3dOpeTurnZ(double d) { g_stack.cur = mul(rotation(0, 0, 1, rad(d)), g_stack.cur); }

void lmtrans3dOpeScale(double k) {
  Mat s = identity();
  s[0] = s[5] = s[10] = k;
  g_stack.cur = mul(s, g_stack.cur);
}

void lmtrans3dOpeMove(const tagRPT3* v, int) { g_stack.cur = mul(translation(v->x, v->y, v->z), g_stack.cur); }

// Returns 0 on success and 1 for a singular matrix. The work is done on copies, so a failure
// leaves the current matrix as it was.
int lmtrans3dInverse() {
  // Gauss-Jordan on the 4x4 matrix.
  Mat a = g_stack.cur, inv = identity();
  for (int col = 0; col < 4; ++col) {
    // Taking the largest entry in the column as pivot avoids dividing by zero or a tiny value; a
    // quarter turn about z, for example, has almost 0 in its first diagonal place.
    int piv = col;
    for (int r = col + 1; r < 4; ++r)
      if (std::fabs(a[r * 4 + col]) > std::fabs(a[piv * 4 + col])) piv = r;
    if (std::fabs(a[piv * 4 + col]) < 1e-15) return 1;
    if (piv != col)
      for (int j = 0; j < 4; ++j) {
        std::swap(a[col * 4 + j], a[piv * 4 + j]);
        std::swap(inv[col * 4 + j], inv[piv * 4 + j]);
      }
    // The pivot has to be read before the loop, which overwrites that very element with 1 on the
    // way.
    double p = a[col * 4 + col];
    for (int j = 0; j < 4; ++j) {
      a[col * 4 + j] /= p;
      inv[col * 4 + j] /= p;
    }
    for (int r = 0; r < 4; ++r) {
      if (r == col) continue;
      double f = a[r * 4 + col];
      for (int j = 0; j < 4; ++j) {
        a[r * 4 + j] -= f * a[col * 4 + j];
        inv[r * 4 + j] -= f * inv[col * 4 + j];
      }
    }
  }
  g_stack.cur = inv;
  return 0;
}

// The input is copied first, so in and out may be the same point. The bottom row is not used and
// there is no perspective division, so the matrix is taken to be affine.
void lmtrans3dPt(const tagRPT3* in, tagRPT3* out) {
  const Mat& m = g_stack.cur;
  tagRPT3 p = *in;
  out->x = m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3];
  out->y = m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7];
  out->z = m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11];
}

void lmtrans3dSeg(const tagRVCT3* in, tagRVCT3* out) {
  tagRVCT3 s = *in;
  lmtrans3dPt(&s.s, &out->s);
  lmtrans3dPt(&s.e, &out->e);
}

void ltrans3dMovePt(tagRPT3* p, const tagRPT3* v) {
  p->x += v->x;
  p->y += v->y;
  p->z += v->z;
}

void ltrans3dMoveSeg(tagRVCT3* seg, const tagRPT3* v, int) {
  // v may point at one end of the segment itself; without the copy, moving the start would change
  // the shift used for the end.
  tagRPT3 d = *v;
  ltrans3dMovePt(&seg->s, &d);
  ltrans3dMovePt(&seg->e, &d);
}

void ltrans3dMoveLine(tagRVCT3* line, const tagRPT3* v, int mode) { ltrans3dMoveSeg(line, v, mode); }

int zlm3dVctToPosVctUnit(const tagRVCT3* seg, tagRPT3* out) {
  double x = seg->e.x - seg->s.x, y = seg->e.y - seg->s.y, z = seg->e.z - seg->s.z;
  double l = std::sqrt(x * x + y * y + z * z);
  if (l == 0) {
    *out = tagRPT3{};
    return 1;
  }
  *out = tagRPT3{x / l, y / l, z / l};
  return 0;
}

int zlmGetKobai2(const tagRVCT3* seg) {
  double plan = std::hypot(seg->e.x - seg->s.x, seg->e.y - seg->s.y);
  if (lfigCmpr0D(plan) == 0) return 0;                  // vertical (or no length)
  if (lfigCmpr1D(seg->s.z, seg->e.z) == 0) return 0;     // level
  return 1;
}

int zlmchkpos3dKobaiHzVct(const tagRPT3* v) {
  const double plan = std::hypot(v->x, v->y);
  if (lfigCmpr0D(plan) == 0) return 0;
  // The test is on the slope ratio, not on the height, so a long vector with a small rise can
  // still count as level.
  return lfigCmpr0D(v->z / plan) == 0 ? 1 : 0;
}

// The slope is signed rise over plan length: going 4 across and 2 down gives -0.5. A vertical
// segment returns 1 and leaves slope unset.
int zlmGetKobai(const tagRVCT3* seg, double* slope, int) {
  const double plan = std::hypot(seg->e.x - seg->s.x, seg->e.y - seg->s.y);
  if (lfigCmpr0D(plan) == 0) return 1;
  if (slope) *slope = (seg->e.z - seg->s.z) / plan;
  return 0;
}

// Returns 0 when the crossing is within the segment, 2 when it is on the extension only, and 1
// when the line is parallel or has no length. For 2 the point is still written: from (0,0,0) to
// (0,0,10) against the plane z = 15, t is 1.5 and out is (0,0,15).
int zlmGeom3dXLineMenInfLineMen(const tagRVCT3* line, const tagRMEN3* men, tagRPT3* out) {
  double dx = line->e.x - line->s.x, dy = line->e.y - line->s.y, dz = line->e.z - line->s.z;
  double den = men->a * dx + men->b * dy + men->c * dz;
  double len = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (len == 0 || std::fabs(den) < 1e-12 * len) return 1;
  double t = -(men->a * line->s.x + men->b * line->s.y + men->c * line->s.z + men->d) / den;
  *out = tagRPT3{line->s.x + t * dx, line->s.y + t * dy, line->s.z + t * dz};
  // t has no unit, so the length tolerance is divided by the segment length before it is compared.
  double tol = LFIG_TOL_LEN / len;
  return (t >= -tol && t <= 1 + tol) ? 0 : 2;
}

// ---- foot points ----------------------------------------------------------------------------

namespace {

// Position code of parameter t along a segment of length len (tolerance at the ends).
uint32_t positionCode(double t, double len) {
  double tol = LFIG_TOL_LEN / len;
  // The ends are tested before the outside cases, so a point slightly before the start still
  // counts as at the start. Callers must rule out a zero len first.
  if (std::fabs(t) < tol) return LFIG_POS_AT_S;
  if (std::fabs(t - 1) < tol) return LFIG_POS_AT_E;
  if (t < 0) return LFIG_POS_BEFORE;
  if (t > 1) return LFIG_POS_BEYOND;
  return LFIG_POS_ON;
}

uint32_t foot3d(const tagRPT3* p, const tagRVCT3* seg, tagRPT3* foot) {
  tagRPT3 v = seg->Vector();
  double l2 = v.x * v.x + v.y * v.y + v.z * v.z;
  double len = std::sqrt(l2);
  if (lfigCmpr0D(len) == 0) return LFIG_POS_FAILED;
  tagRPT3 w = p->Sub(seg->s);
  double t = (w.x * v.x + w.y * v.y + w.z * v.z) / l2;
  // The foot is not held to the segment; the returned code is what tells a caller that it falls
  // outside.
  if (foot) *foot = tagRPT3{seg->s.x + t * v.x, seg->s.y + t * v.y, seg->s.z + t * v.z};
  return positionCode(t, len);
}

// Plan foot; with `clamp` the point is kept on the segment.
uint32_t foot2d(const tagRPT* p, const tagRPT& s, const tagRPT& e, bool clamp, tagRPT* near, double* tOut) {
  double dx = e.x - s.x, dy = e.y - s.y;
  double l2 = dx * dx + dy * dy;
  double len = std::sqrt(l2);
  if (lfigCmpr0D(len) == 0) return LFIG_POS_FAILED;
  double t = ((p->x - s.x) * dx + (p->y - s.y) * dy) / l2;
  // The code is taken before clamping, so a caller can still see that the true foot was beyond an
  // end, even though near and t are then those of the end point.
  uint32_t code = positionCode(t, len);
  if (clamp) t = t < 0 ? 0 : (t > 1 ? 1 : t);
  if (near) *near = tagRPT{s.x + t * dx, s.y + t * dy};
  if (tOut) *tOut = t;
  return code;
}

}  // namespace

uint32_t lpt3dVertToSeg(const tagRPT3* p, const tagRVCT3* seg, tagRPT3* foot) { return foot3d(p, seg, foot); }
uint32_t lpt3dVertToLine(const tagRPT3* p, const tagRVCT3* line, tagRPT3* foot) { return foot3d(p, line, foot); }

uint32_t lptNearToLine(const tagRPT* p, const tagRLINE* line, tagRPT* near, double* t) {
  return foot2d(p, line->s, line->e, false, near, t);
}
uint32_t lptNearToSeg(const tagRPT* p, const tagRLINE* seg, tagRPT* near, double* t) {
  return foot2d(p, seg->s, seg->e, true, near, t);
}
uint32_t lptNearToSeg(const tagRPT* p, const tagRSEG* seg, tagRPT* near, double* t) {
  return foot2d(p, seg->s, seg->e, true, near, t);
}

// ---- plan turns and planar matrices ----------------------------------------------------------

namespace {

tagRMATX planMul(const tagRMATX& m, const tagRMATX& n) {   // m after n
  tagRMATX r;
  r.a = m.a * n.a + m.b * n.c;
  r.b = m.a * n.b + m.b * n.d;
  r.c = m.c * n.a + m.d * n.c;
  r.d = m.c * n.b + m.d * n.d;
  // The offset of n passes through the linear part of m before the offset of m is added, which is
  // why the order of the arguments matters.
  r.e = m.a * n.e + m.b * n.f + m.e;
  r.f = m.c * n.e + m.d * n.f + m.f;
  return r;
}

tagRMATX planTurn(double d, const tagRPT* centre) {
  double c = std::cos(rad(d)), s = std::sin(rad(d));
  tagRMATX m{c, -s, s, c, 0, 0};
  if (centre) {
    // The offset is chosen so that the centre maps to itself. A turn of 90 about (1,0) gives e = 1
    // and f = -1, which takes (2,0) to (1,1). A null centre means the origin.
    m.e = centre->x - (c * centre->x - s * centre->y);
    m.f = centre->y - (s * centre->x + c * centre->y);
  }
  return m;
}

}  // namespace

tagRMATX lfigMatxSet(double a, double b, double c, double d, double e, double f) { return tagRMATX{a, b, c, d, e, f}; }

// Fixes the layout of tagRMATX: a and b form the x row, c and d the y row, and e and f the shift.
void lfigMatxPt(const tagRMATX* m, const tagRPT* in, tagRPT* out) {
  tagRPT p = *in;
  out->x = m->a * p.x + m->b * p.y + m->e;
  out->y = m->c * p.x + m->d * p.y + m->f;
}

void ltransTurnPt(const tagRPT* in, const tagRPT* centre, double d, tagRPT* out) {
  tagRMATX m = planTurn(d, centre);
  lfigMatxPt(&m, in, out);
}

void ltransTurnSeg(const tagRSEG* in, const tagRPT* centre, double d, tagRSEG* out) {
  tagRMATX m = planTurn(d, centre);
  // Building the result in a local and assigning it last allows in and out to be the same segment.
  tagRSEG r;
  lfigMatxPt(&m, &in->s, &r.s);
  lfigMatxPt(&m, &in->e, &r.e);
  *out = r;
}

void ltransTurnLine(const tagRLINE* in, const tagRPT* centre, double d, tagRLINE* out) {
  tagRMATX m = planTurn(d, centre);
  tagRLINE r;
  lfigMatxPt(&m, &in->s, &r.s);
  lfigMatxPt(&m, &in->e, &r.e);
  *out = r;
}

int lmtransPush() {
  g_plan.saved.push_back(g_plan.cur);
  return 1;
}

int lmtransPop() {
  if (g_plan.saved.empty()) {
    g_plan.cur = tagRMATX{};
    return 0;
  }
  g_plan.cur = g_plan.saved.back();
  g_plan.saved.pop_back();
  return 1;
}

// Relies on a default tagRMATX being the map that changes nothing; the empty-stack pop and the
// degenerate mirror axis depend on the same defaults.
void lmtransSetIdentity() { g_plan.cur = tagRMATX{}; }

int lmtransInverse() {
  const tagRMATX& m = g_plan.cur;
  const double det = m.a * m.d - m.b * m.c;
  if (std::fabs(det) < 1e-15) return 1;
  // m refers to the current matrix itself, so the inverse is completed in r and stored only at the
  // end. The new shift is the old one sent through the inverted linear part and negated.
  tagRMATX r{m.d / det, -m.b / det, -m.c / det, m.a / det, 0, 0};
  r.e = -(r.a * m.e + r.b * m.f);
  r.f = -(r.c * m.e + r.d * m.f);
  g_plan.cur = r;
  return 0;
}
void lmtransSetTurn(double d, const tagRPT* centre) { g_plan.cur = planTurn(d, centre); }
void lmtransOpeTurn(double d, const tagRPT* centre) { g_plan.cur = planMul(planTurn(d, centre), g_plan.cur); }
void lmtransSetMove(const tagRPT* v, int) { g_plan.cur = tagRMATX{1, 0, 0, 1, v->x, v->y}; }
void lmtransOpeMove(const tagRPT* v, int) { g_plan.cur = planMul(tagRMATX{1, 0, 0, 1, v->x, v->y}, g_plan.cur); }
void lmtransOpeXYScale(double fx, double fy, const tagRPT* centre) {
  const double cx = centre ? centre->x : 0, cy = centre ? centre->y : 0;
  // The shift keeps the centre fixed: with fx = 2 and cx = 5 it is -5, and 5 maps to 10 - 5 = 5.
  g_plan.cur = planMul(tagRMATX{fx, 0, 0, fy, cx - fx * cx, cy - fy * cy}, g_plan.cur);
}
void lmtransOpeScale(double f, const tagRPT* centre) { lmtransOpeXYScale(f, f, centre); }
// Sets a mirror about the axis line. For the direction (1,1), l2 is 2, a is 0 and b is 1, so a
// mirror through the origin swaps x and y. An axis without length sets identity instead.
void lmtransSetRev(const tagRLINE* axis) {
  const double dx = axis->e.x - axis->s.x, dy = axis->e.y - axis->s.y, l2 = dx * dx + dy * dy;
  if (!(l2 > 0)) {
    g_plan.cur = tagRMATX{};
    return;
  }
  // p' = s + R (p - s) with R the reflection matrix of the direction (dx, dy).
  const double a = (dx * dx - dy * dy) / l2, b = 2 * dx * dy / l2;
  tagRMATX m{a, b, b, -a, 0, 0};
  m.e = axis->s.x - (a * axis->s.x + b * axis->s.y);
  m.f = axis->s.y - (b * axis->s.x - a * axis->s.y);
  g_plan.cur = m;
}
void lmtransPt(const tagRPT* in, tagRPT* out) { lfigMatxPt(&g_plan.cur, in, out); }
void lmtransLine(const tagRLINE* in, tagRLINE* out) {
  tagRLINE r;
  lfigMatxPt(&g_plan.cur, &in->s, &r.s);
  lfigMatxPt(&g_plan.cur, &in->e, &r.e);
  *out = r;
}
tagRMATX lmtransGet() { return g_plan.cur; }

// Gives a scope its own planar matrix: construction saves the current one and starts from
// identity, and destruction restores it. Pushes made inside the scope must be popped before it
// ends, or the wrong matrix comes back.
LFG_CMtrans::LFG_CMtrans(int, int) {
  lmtransPush();
  lmtransSetIdentity();
}
LFG_CMtrans::~LFG_CMtrans() { lmtransPop(); }

int zrevsAutoPt(tagRPT*, int16_t, int) { return 0; }

// Gives the four turned corners in order round the rectangle from (x1, y1), not a new bounding
// box.
void ltransTurnArea(const tagRAREA* in, const tagRPT* centre, double deg, tagRPT out[4]) {
  const tagRPT c[4] = {{in->x1, in->y1}, {in->x2, in->y1}, {in->x2, in->y2}, {in->x1, in->y2}};
  for (int i = 0; i < 4; ++i) ltransTurnPt(&c[i], centre, deg, &out[i]);
}

// Points on the border count as inside, with the length tolerance on each side. The area must have
// x1 <= x2 and y1 <= y2, which lfigAreaAdjust provides.
int lchkposPtArea(const tagRPT* p, const tagRAREA* a) {
  if (!p || !a) return 0;
  return lfigCmpr1D(p->x, a->x1) >= 0 && lfigCmpr1D(p->x, a->x2) <= 0 && lfigCmpr1D(p->y, a->y1) >= 0 &&
                 lfigCmpr1D(p->y, a->y2) <= 0
             ? 1
             : 0;
}

// Either side being zero within tolerance is enough, and null counts as empty. Since differences
// are tested for zero and not for sign, swapped corners do not make an area empty.
int lfigAreaIsEmpty(const tagRAREA* a) {
  if (!a) return 1;
  return lfigCmpr0D(a->x2 - a->x1) == 0 || lfigCmpr0D(a->y2 - a->y1) == 0 ? 1 : 0;
}

// Finds the closest points p and q of the two unbounded lines and accepts p as the crossing if
// they coincide within tolerance. Here 1 means found, and s and t are not limited to the segments.
int zlmGeom3dXptLineLine(const tagRVCT3* a, const tagRVCT3* b, tagRPT3* out) {
  if (!a || !b) return 0;
  const tagRPT3 u{a->e.x - a->s.x, a->e.y - a->s.y, a->e.z - a->s.z}, v{b->e.x - b->s.x, b->e.y - b->s.y, b->e.z - b->s.z};
  const tagRPT3 w{a->s.x - b->s.x, a->s.y - b->s.y, a->s.z - b->s.z};
  auto dot = [](const tagRPT3& p, const tagRPT3& q) { return p.x * q.x + p.y * q.y + p.z * q.z; };
  const double uu = dot(u, u), vv = dot(v, v), uv = dot(u, v), uw = dot(u, w), vw = dot(v, w);
  if (uu < 1e-24 || vv < 1e-24) return 0;
  const double den = uu * vv - uv * uv;
  // den equals uu * vv times the squared sine of the angle, so this limit stands for a sine of
  // about 1e-6 whatever the lengths.
  if (den <= 1e-12 * uu * vv) return 0;   // parallel
  const double s = (uv * vw - vv * uw) / den, t = (uu * vw - uv * uw) / den;
  const tagRPT3 p{a->s.x + u.x * s, a->s.y + u.y * s, a->s.z + u.z * s};
  const tagRPT3 q{b->s.x + v.x * t, b->s.y + v.y * t, b->s.z + v.z * t};
  if (!lchkpos3dPtPt(&p, &q)) return 0;   // skew
  if (out) *out = p;
  return 1;
}

// ---- axis scaling, matrices by value, polylines, affine maps (lmtrans_affine.h) -------------

#include "lmtrans_affine.h"

namespace {
// The twelve values fill the upper three rows; the last row stays 0 0 0 1 from identity.
Mat fromMatx3(const tagRMATX3& m) {
  Mat r = identity();
  for (int i = 0; i < 12; ++i) r[i] = m.m[i];
  return r;
}
}  // namespace

void lmtrans3dSetXYZScale(const tagRPT3* c, double sx, double sy, double sz) {
  Mat s = identity();
  s[0] = sx, s[5] = sy, s[10] = sz;
  const tagRPT3 o = c ? *c : tagRPT3{0, 0, 0};
  g_stack.cur = mul(translation(o.x, o.y, o.z), mul(s, translation(-o.x, -o.y, -o.z)));
}

// A null matrix resets to identity here, whereas lmtrans3dOpeMatx leaves the current matrix alone.
void lmtrans3dSetMatx(const tagRMATX3* m) { g_stack.cur = m ? fromMatx3(*m) : identity(); }
void lmtrans3dOpeMatx(const tagRMATX3* m) {
  if (m) g_stack.cur = mul(fromMatx3(*m), g_stack.cur);
}
tagRMATX3 lmtrans3dGetMatx() {
  tagRMATX3 r;
  for (int i = 0; i < 12; ++i) r.m[i] = g_stack.cur[i];
  return r;
}

void lmtrans3dPoly(const tagRPT3* in, tagRPT3* out, int n) {
  if (!in || !out) return;
  // Each point is copied inside lmtrans3dPt, so the same array may serve as input and output.
  for (int i = 0; i < n; ++i) lmtrans3dPt(&in[i], &out[i]);
}

void lmtransSetXYScale(double fx, double fy, const tagRPT* centre) {
  const double cx = centre ? centre->x : 0, cy = centre ? centre->y : 0;
  g_plan.cur = tagRMATX{fx, 0, 0, fy, cx - fx * cx, cy - fy * cy};
}

// For src (0,0), (1,0), (0,1) and dst (5,5), (7,5), (5,8), det is 1 and the result is a = 2, d =
// 3, b = c = 0, e = f = 5. Collinear source points return 0; the target points are not checked.
int lmtransCalcMatx(const tagRPT src[3], const tagRPT dst[3], tagRMATX* out) {
  if (!src || !dst || !out) return 0;
  // The map is the one of the source frame (its first point and two edge vectors) onto the
  // target frame: M = D S^-1 on the edge vectors, then the translation of the first point.
  const double ux = src[1].x - src[0].x, uy = src[1].y - src[0].y;
  const double vx = src[2].x - src[0].x, vy = src[2].y - src[0].y;
  const double det = ux * vy - vx * uy;
  const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
  if (lu == 0 || lv == 0 || std::fabs(det) <= 1e-12 * lu * lv) return 0;
  const double px = dst[1].x - dst[0].x, py = dst[1].y - dst[0].y;
  const double qx = dst[2].x - dst[0].x, qy = dst[2].y - dst[0].y;
  // S^-1 = 1/det [vy -vx; -uy ux]
  tagRMATX m;
  m.a = (px * vy - qx * uy) / det;
  m.b = (-px * vx + qx * ux) / det;
  m.c = (py * vy - qy * uy) / det;
  m.d = (-py * vx + qy * ux) / det;
  m.e = dst[0].x - (m.a * src[0].x + m.b * src[0].y);
  m.f = dst[0].y - (m.c * src[0].x + m.d * src[0].y);
  *out = m;
  return 1;
}

// ---- small line helpers (lline_helpers.h) -------------------------------------------------------

#include "lline_helpers.h"

double lfigGetVctAng(const tagRLINE* v) {
  if (!v) return 0;
  const tagRPT d{v->e.x - v->s.x, v->e.y - v->s.y};
  if (lfigCmpr0D(std::hypot(d.x, d.y)) == 0) return 0;
  return lfigGetPtAng(&d);
}

void ltransMovePt(tagRPT* p, const tagRPT* v) {
  if (!p || !v) return;
  p->x += v->x;
  p->y += v->y;
}

// The absolute value makes opposite directions count as parallel too. A line without length is
// parallel to nothing.
int lchkposIsParallel(const tagRLINE* a, const tagRLINE* b) {
  if (!a || !b) return 0;
  const double ax = a->e.x - a->s.x, ay = a->e.y - a->s.y, bx = b->e.x - b->s.x, by = b->e.y - b->s.y;
  const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
  if (lfigCmpr0D(la) == 0 || lfigCmpr0D(lb) == 0) return 0;
  // the sine of the angle between them, against the angle tolerance
  const double s = std::fabs(ax * by - ay * bx) / (la * lb);
  return deg(std::asin(std::min(1.0, s))) < LFIG_TOL_ANG ? 1 : 0;
}

int lfig3dOptLine(const tagRPT3* p, const tagRPT3* d, tagRVCT3* out) {
  if (!p || !d || !out) return 1;
  if (lfigCmpr0D(std::sqrt(d->x * d->x + d->y * d->y + d->z * d->z)) == 0) return 1;
  out->s = *p;
  out->e = tagRPT3{p->x + d->x, p->y + d->y, p->z + d->z};
  return 0;
}

// The result is unsigned, and 0 is also returned for null arguments or a plane without a normal.
double lfig3dLengPtMen(const tagRPT3* p, const tagRMEN3* men) {
  if (!p || !men) return 0;
  const double n = std::sqrt(men->a * men->a + men->b * men->b + men->c * men->c);
  if (n == 0) return 0;
  return std::fabs(men->a * p->x + men->b * p->y + men->c * p->z + men->d) / n;
}

// lmtrans_turn.h
#include "lmtrans_turn.h"

void lmtrans3dOpeTurn(const tagRVCT3* axis, double d) {
  // The axis is rejected by the length tolerance before turnAbout divides by its length, so a very
  // short axis leaves the matrix unchanged.
  if (!axis || lfigCmpr0D(lfig3dLengPtPt(&axis->s, &axis->e)) == 0) return;
  g_stack.cur = mul(turnAbout(axis, d), g_stack.cur);
}

// Equality is judged round the circle, but the order comes from the normalised values, so unlike
// lfigCmprAng the sign does not follow the shorter way.
int lfigCmpr2D(double a, double b) {
  if (lfigCmprAng(a, b) == 0) return 0;
  const double na = lfigNormlzAng(a), nb = lfigNormlzAng(b);
  return na < nb ? -1 : 1;
}

// ---- the whole matrix, a turn between directions, forms (lmtrans3d_form.h) ----------------

int lmtrans3dGetCurMatx(double m[16]) {
  for (int i = 0; i < 16; ++i) m[i] = g_stack.cur[static_cast<size_t>(i)];
  return 1;
}

void lmtrans3dSetMatx(const double m[16]) {
  for (int i = 0; i < 16; ++i) g_stack.cur[static_cast<size_t>(i)] = m[i];
}

// Appends the turn about the origin that takes one direction to the other; lengths do not matter.
// From x to y, c is 0 and the axis is (0,0,1), a quarter turn. Equal directions leave r as
// identity, and a zero vector returns 0 with the matrix unchanged.
int lmtrans3dOpeTurn(const tagRVCT3* from, const tagRVCT3* to) {
  const tagRPT3 a = from->Vector(), b = to->Vector();
  const double la = a.Length(), lb = b.Length();
  if (la == 0 || lb == 0) return 0;
  const double ax = a.x / la, ay = a.y / la, az = a.z / la;
  const double bx = b.x / lb, by = b.y / lb, bz = b.z / lb;
  const double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
  const double s = std::sqrt(cx * cx + cy * cy + cz * cz), c = ax * bx + ay * by + az * bz;
  Mat r = identity();
  if (s > 1e-12) {
    // Rodrigues' turn from the cosine and sine themselves (no angle in between to round).
    const double kx = cx / s, ky = cy / s, kz = cz / s, t = 1 - c;
    r[0] = c + kx * kx * t;      r[1] = kx * ky * t - kz * s; r[2] = kx * kz * t + ky * s;
    r[4] = ky * kx * t + kz * s; r[5] = c + ky * ky * t;      r[6] = ky * kz * t - kx * s;
    r[8] = kz * kx * t - ky * s; r[9] = kz * ky * t + kx * s; r[10] = c + kz * kz * t;
  } else if (c < 0) {
    // A half turn about the vertical (about x for a vertical direction): 2 k k^T - I.
    const double k[3] = {std::fabs(az) < 0.9 ? 0.0 : 1.0, 0.0, std::fabs(az) < 0.9 ? 1.0 : 0.0};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) r[static_cast<size_t>(i * 4 + j)] = 2 * k[i] * k[j] - (i == j ? 1.0 : 0.0);
  }
  g_stack.cur = mul(r, g_stack.cur);
  return 1;
}

void lmtrans3dLine(const tagRVCT3* in, tagRVCT3* out) {
  if (!in || !out) return;
  const tagRVCT3 line = *in;
  lmtrans3dPt(&line.s, &out->s);
  lmtrans3dPt(&line.e, &out->e);
}

int lmtrans3dPoly(const B_CFormVctPt* in, B_CFormVctPt* out) {
  if (!in || !out) return 0;
  // The points are taken into a separate vector before out is resized, so in and out may be the
  // same form.
  const std::vector<tagRPT3> pts = in->Points();
  out->SetNum(static_cast<uint32_t>(pts.size()));
  for (size_t i = 0; i < pts.size(); ++i) {
    tagRPT3 p;
    lmtrans3dPt(&pts[i], &p);
    out->SetPt(static_cast<uint32_t>(i), p);
  }
  return 1;
}
