// The point layouts of the member parts of certain drawing patterns and codes, laid after the
// general rules have set the first position points: each layout sets only the points of inputs
// not yet given (a point of index i is set at input n only while n is at most i), so that the
// points already picked keep their places.
#include "ACC_Bsubset1.h"

#include <cmath>
#include <cstring>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct V2 {
  double x, y;
};

// The tolerance is absolute and taken per axis, so points that differ only in height count as the
// same here; same3d adds the height.
bool samePlan(const tagRPT3& a, const tagRPT3& b) { return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9; }
bool same3d(const tagRPT3& a, const tagRPT3& b) { return samePlan(a, b) && std::fabs(a.z - b.z) < 1e-9; }

// Compares the whole string, so a longer code that merely starts with a listed name does not
// match. A null code matches nothing.
bool codeIs(const char* code, std::initializer_list<const char*> names) {
  if (!code) return false;
  for (const char* n : names)
    if (std::strcmp(code, n) == 0) return true;
  return false;
}

// Coincident plan points give a zero vector instead of a division by zero, so callers that need a
// direction separate the points first (see Work::ab).
V2 unit(const tagRPT3& a, const tagRPT3& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, d = std::hypot(dx, dy);
  return d > 0 ? V2{dx / d, dy / d} : V2{0, 0};
}
// A quarter turn counter-clockwise with y upward: (1, 0) becomes (0, 1), while right() gives (0,
// -1).
V2 left(V2 v) { return {-v.y, v.x}; }
V2 right(V2 v) { return {v.y, -v.x}; }
V2 scale(V2 v, double k) { return {v.x * k, v.y * k}; }
tagRPT3 plus(const tagRPT3& p, V2 v, double z) { return {p.x + v.x, p.y + v.y, z}; }

// The working state of the layouts.
struct Work {
  // P, counter and highest point at the caller's data, while L is a private copy: a layout that
  // changes it affects the layouts run after it and the length handed back at the end.
  const tagACC_PatternStageIn& in;
  tagRPT3* P;
  int* counter;
  double L;
  int* highest;
  bool end() const { return !in.centre; }
  int n() const { return in.input; }
  // The index is not checked and must be 0 to 3. The counter counts writes, not distinct points,
  // so a point set by two layouts counts twice.
  void set(int i, const tagRPT3& p) {
    P[i] = p;
    ++*counter;
    if (highest && i > *highest) *highest = i;
  }
  // A and B of the end or centre base point; coincident in plan, B moved first (its y lowered
  // by `dy`, or its x raised by `dx`).
  void ab(tagRPT3* a, tagRPT3* b, double dy, double dx = 0) const {
    *a = end() ? P[1] : P[0];
    *b = end() ? P[0] : P[1];
    // Only the copies are separated; the stored points stay coincident. Without this the vector
    // from A to B would be zero and the points derived from it would collapse onto A.
    if (samePlan(*a, *b)) {
      b->y -= dy;
      b->x += dx;
    }
  }
  // v: the plan vector from A to B of length L.
  V2 v(const tagRPT3& a, const tagRPT3& b) const { return scale(unit(a, b), L); }
};

// Drawing patterns 10, 13, 14 and 15.
void stage1(Work& w) {
  const int d = w.in.direction;
  const tagRPT3 p0 = w.P[0];
  if (d == 3 || d == 4) {
    const double s = d == 3 ? 1 : -1;
    if (w.n() <= 1) w.set(1, p0);
    if (w.n() <= 2) w.set(2, {p0.x - s * w.L, p0.y, p0.z});
    return;
  }
  if (w.n() <= 1) w.set(1, {p0.x + (w.end() ? w.L : -w.L), p0.y, p0.z});
  if (w.n() <= 2) {
    tagRPT3 a = w.end() ? w.P[1] : w.P[0], b = w.end() ? w.P[0] : w.P[1];
    // Compared in space because the reflection below carries height too: a purely vertical A to B
    // is a valid line and continues vertically.
    if (same3d(a, b)) b.x -= w.L;
    w.set(2, {a.x - (b.x - a.x), a.y - (b.y - a.y), a.z - (b.z - a.z)});
  }
}

// The foot of p on the 3-D line a-b; false for a line of no length.
bool foot3d(const tagRPT3& p, const tagRPT3& a, const tagRPT3& b, tagRPT3* out) {
  const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z, dd = dx * dx + dy * dy + dz * dz;
  if (dd <= 0) return false;
  // The parameter is not limited to 0 to 1, so the foot may lie beyond either end of the segment.
  const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy + (p.z - a.z) * dz) / dd;
  *out = {a.x + dx * t, a.y + dy * t, a.z + dz * t};
  return true;
}

// Drawing pattern 37.
void stage2(Work& w) {
  const int d = w.in.direction;
  const tagRPT3 p0 = w.P[0];
  if (d == 1 || d == 3 || d == 4) {
    if (w.n() <= 1) w.set(1, {p0.x, p0.y + (w.end() ? w.L : -w.L), p0.z});
    tagRPT3 a, b;
    w.ab(&a, &b, w.L);
    const V2 u = unit(a, b);
    if (d == 1) {
      // A point 2 already given is drawn onto the line A-B before point 3 is derived from it. It
      // is written directly, not through set(), so neither the counter nor the highest index
      // changes.
      if (w.n() > 2) {
        tagRPT3 f;
        if (foot3d(w.P[2], a, b, &f)) w.P[2] = f;
      }
      if (w.n() <= 2) w.set(2, {a.x - (b.x - a.x), a.y - (b.y - a.y), a.z});
      if (w.n() <= 3) w.set(3, plus(w.P[2], scale(left(u), 1.5 * w.L), w.P[2].z));
      return;
    }
    const double s = d == 3 ? 1 : -1;
    const V2 dv{b.x - a.x, b.y - a.y};
    if (w.n() <= 2) w.set(2, {a.x - dv.x + s * dv.y, a.y - dv.y + s * dv.x, a.z});
    if (w.n() <= 3) w.set(3, plus(w.P[2], scale(left(u), 2 * s * w.L), w.P[2].z));
    return;
  }
  if (d == 2 || d == 5) {
    // The sign is applied twice, to point 1 and to the sideways step, so both directions put point
    // 3 on the same side: with L = 100 and point 0 at the origin, point 1 is (0, 100) or (0, -100)
    // and point 3 is (100, 0) either way.
    const double s = d == 2 ? 1 : -1;
    if (w.n() <= 1) w.set(1, {p0.x, p0.y + s * w.L, p0.z});
    if (w.n() <= 2) w.set(2, p0);
    if (w.n() <= 3) {
      tagRPT3 p1 = w.P[1];
      if (samePlan(p0, p1)) p1.y -= w.L;
      w.set(3, plus(p0, scale(right(unit(p0, p1)), s * w.L), p0.z));
    }
  }
}

// The codes "DDCTD92LUP" and "DDCTD92LU6".
void stage3(Work& w) {
  const int d = w.in.direction;
  const tagRPT3 p0 = w.P[0];
  tagRPT3 a, b;
  if (d == 2 || d == 5) {
    const double s = d == 2 ? 1 : -1;
    if (w.end()) {
      if (w.n() <= 1) w.set(1, {p0.x, p0.y - s * w.L, p0.z});
      w.ab(&a, &b, s * w.L);
      if (w.n() <= 2) w.set(2, a);
    } else {
      if (w.n() <= 1) w.set(1, p0);
      // At the first input point 1 has just been set onto point 0, so this shift supplies the
      // direction: B goes to +x, and with L = 100 point 2 falls at (-50, 0) and point 3 at (0,
      // 100) for direction 2.
      w.ab(&a, &b, 0, w.L);
      if (w.n() <= 2) w.set(2, plus(a, scale(w.v(a, b), -0.5), a.z));
    }
    if (w.n() <= 3) w.set(3, plus(a, scale(left(w.v(a, b)), s), a.z));
    return;
  }
  if (w.n() <= 1) w.set(1, {p0.x, p0.y + (w.end() ? w.L : -w.L), p0.z});
  w.ab(&a, &b, w.L);
  const V2 v = w.v(a, b);
  // Centre base, L = 100, point 0 at the origin: point 1 is (0, -100), point 2 (-25, 100) and
  // point 3 (25, 0), a quarter length to either side of the line.
  if (d == 1) {
    if (w.n() <= 2) w.set(2, plus(a, V2{-v.x + right(v).x / 4, -v.y + right(v).y / 4}, a.z));
    if (w.n() <= 3) w.set(3, plus(a, scale(left(v), 0.25), a.z));
  } else {
    if (w.n() <= 2) w.set(2, plus(a, scale(v, -1), a.z));
    if (w.n() <= 3) w.set(3, plus(a, d == 4 ? left(v) : right(v), a.z));
  }
}

// Drawing pattern 24.
void stage4(Work& w) {
  const int d = w.in.direction;
  const tagRPT3 p0 = w.P[0];
  tagRPT3 a, b;
  if (d == 2 || d == 5) {
    if (w.n() <= 1) w.set(1, w.end() ? tagRPT3{p0.x - w.L, p0.y, p0.z} : p0);
    // For the centre base, point 1 starts on point 0, so B is lowered and the vector points to -y;
    // points 2 and 3 then lie at +x and -x of A.
    w.ab(&a, &b, w.L);
    const V2 v = w.v(a, b);
    if (w.n() <= 2) w.set(2, w.end() ? a : plus(a, left(v), a.z));
    if (w.n() <= 3) w.set(3, w.end() ? plus(a, scale(v, -1), a.z) : plus(a, right(v), a.z));
    return;
  }
  if (w.n() <= 1) w.set(1, {p0.x, p0.y + (w.end() ? w.L : -w.L), p0.z});
  w.ab(&a, &b, w.L);
  const V2 v = w.v(a, b);
  if (w.n() <= 2) w.set(2, d == 1 ? plus(a, left(v), a.z) : a);
  if (w.n() <= 3) w.set(3, d == 1 ? plus(a, right(v), a.z) : a);
}

// Drawing pattern 40 placed by its end point, directions 2 and 5.
void stage5(Work& w, int* halfShift) {
  const double s = w.in.direction == 2 ? 1 : -1;
  const double W = w.in.width;
  const tagRPT3 p0 = w.P[0];
  auto angleDeg = [](const tagRPT3& from, const tagRPT3& to) { return std::atan2(to.y - from.y, to.x - from.x) * 180.0 / kPi; };
  if (w.n() == 1) {
    const tagRPT3 p1{p0.x - W / 2, p0.y - s * w.L, p0.z};
    w.set(1, p1);
    w.set(2, p1);
    w.set(3, {p1.x - W, p1.y, p1.z});
  } else if (w.n() == 2) {
    // Here the given point 1 itself is moved, half a width square to the line to point 0, and
    // halfShift reports it. With W = 40, point 0 at the origin, point 1 at (0, -100) and direction
    // 2, point 1 becomes (-20, -100) and point 3 (-60, -100).
    const double a = (angleDeg(w.P[1], p0) - s * 90.0) * kPi / 180.0;
    const V2 o{W / 2 * std::cos(a), W / 2 * std::sin(a)};
    const tagRPT3 p1{w.P[1].x - o.x, w.P[1].y - o.y, p0.z};
    w.set(1, p1);
    w.set(2, p1);
    w.set(3, {p1.x - 2 * o.x, p1.y - 2 * o.y, p1.z});
    if (halfShift) *halfShift = 1;
  } else if (w.n() == 3) {
    const double D = std::hypot(p0.x - w.P[1].x, p0.y - w.P[1].y);
    const double h = W / 2;
    // The angle whose cosine is h / D, which undoes the half-width offset of point 1: from (-20,
    // -100) with W = 40 it is about 78.7 degrees, equal to the angle toward point 0, so point 3 is
    // again (-60, -100). The max keeps the root real when D is below h.
    const double turn = h > 0 ? std::atan(std::sqrt(std::max(0.0, D * D - h * h)) / h) * 180.0 / kPi : 90.0;
    const double b = (angleDeg(w.P[1], p0) - s * turn) * kPi / 180.0;
    w.set(3, {w.P[1].x - W * std::cos(b), w.P[1].y - W * std::sin(b), w.P[3].z});
  }
}

// The codes "DDCTD01OFF" and "DDCTD01OF6".
void stage6(Work& w) {
  const int d = w.in.direction;
  const tagRPT3 p0 = w.P[0];
  if (d == 1) {
    if (w.n() <= 1) w.set(1, {p0.x + (w.end() ? w.L : -w.L), p0.y, p0.z});
    tagRPT3 a, b;
    w.ab(&a, &b, w.L);
    const V2 v = w.v(a, b);
    // One length past A and one to the left of A to B, so the point lies on a diagonal.
    if (w.n() <= 2) w.set(2, plus(a, V2{-v.x + left(v).x, -v.y + left(v).y}, a.z));
  } else if (d == 3 || d == 4) {
    const double s = d == 3 ? 1 : -1;
    if (w.n() <= 1) w.set(1, p0);
    if (w.n() <= 2) w.set(2, {p0.x - s * w.L, p0.y, p0.z});
  }
}

// The codes "DDCTD01SCV", "DDCTD01ZCV", "DDCTD01SV6" and "DDCTD01ZC6".
void stage7(Work& w) {
  const int d = w.in.direction;
  const tagRPT3 p0 = w.P[0];
  if (d == 3 || d == 4) {
    const double s = d == 3 ? 1 : -1;
    if (w.n() <= 1) {
      // Doubled at the first input only, and the doubled value also places point 2 and is returned
      // to the caller. At input 2 point 2 uses the length as passed in.
      w.L *= 2;
      w.set(1, {p0.x + s * w.L, p0.y - w.L, p0.z});
    }
    if (w.n() <= 2) w.set(2, {p0.x - w.L, p0.y, p0.z});
  } else if (d == 1 || d == 2 || d == 5) {
    const double s = d == 5 ? -1 : 1;
    if (w.n() <= 1) w.set(1, {p0.x + (w.end() ? w.L : -w.L), p0.y, p0.z});
    tagRPT3 a, b;
    w.ab(&a, &b, w.L);
    const V2 v = w.v(a, b);
    if (w.n() <= 2) w.set(2, plus(a, V2{-v.x + s * left(v).x, -v.y + s * left(v).y}, a.z));
  }
}

}  // namespace

// The match is exact, and 0 means the code is none of these, a null code included.
int acmdBsubsetTwistKind(const char* code) {
  if (codeIs(code, {"DDCTDX2L00", "DDCTDX2L06"})) return ACC_SBS_TWIST_ELBOW;
  if (codeIs(code, {"DDCTDX2W00", "DDCTDX2W06"})) return ACC_SBS_TWIST_TWIN;
  if (codeIs(code, {"DDCTDX1L00", "DDCTDX1L06", "DDCTDX1SIR", "DDCTDX1SI6"})) return ACC_SBS_TWIST_ANY;
  return 0;
}

bool acmdBsubsetModePoint(int mode, const tagRPT3& A, const tagRPT3& Bgiven, double L, double angle1, double angle2,
                          bool mirrored, tagRPT3* out) {
  if (!out) return false;
  tagRPT3 B = Bgiven;
  if (samePlan(A, B)) B.y -= L;
  // This vector has length L, whatever the distance from A to B.
  const V2 u = scale(unit(A, B), L);
  // B turned about A counter-clockwise by `deg` degrees.
  auto turned = [&](double deg) {
    const double t = deg * kPi / 180.0, c = std::cos(t), sn = std::sin(t);
    const double bx = B.x - A.x, by = B.y - A.y;
    return V2{A.x + bx * c - by * sn, A.y + bx * sn + by * c};
  };
  V2 p;
  switch (mode) {
    case 1: p = {A.x, A.y}; break;
    case 2: p = {A.x + left(u).x, A.y + left(u).y}; break;
    case 3: p = {A.x + right(u).x, A.y + right(u).y}; break;
    case 4: p = {A.x - u.x, A.y - u.y}; break;
    case 5: p = {A.x + u.x, A.y + u.y}; break;
    case 6: p = {A.x + u.x + left(u).x, A.y + u.y + left(u).y}; break;
    case 16: p = turned(135.0); break;
    // The angle is measured from the straight continuation: with A at the origin, B at (100, 0)
    // and angle1 = 30, B is turned by 150 degrees to about (-86.6, 50).
    case 17: p = turned(180.0 - angle1); break;
    case 18: p = turned(180.0 - angle2); break;
    case 101: p = {A.x + (A.x - B.x), A.y + (A.y - B.y)}; break;
    case 201: p = {A.x - L, A.y}; break;
    // Back from B and to the left or the right of the segment (the layouts of drawing patterns 8
    // and 11 and of figure kind 1152 seen from the side).
    case 206: p = {A.x - u.x + left(u).x, A.y - u.y + left(u).y}; break;
    case 207: p = {A.x - u.x + right(u).x, A.y - u.y + right(u).y}; break;
    default: return false;
  }
  // Points on the line, as in modes 1, 4, 5 and 101, stay where they are; a point to the left goes
  // the same distance to the right.
  if (mirrored) {
    // Reflected at the segment's line: the part across it taken the other way.
    const V2 e = unit(A, B);
    const double along = (p.x - A.x) * e.x + (p.y - A.y) * e.y;
    const V2 foot{A.x + e.x * along, A.y + e.y * along};
    p = {2 * foot.x - p.x, 2 * foot.y - p.y};
  }
  *out = {p.x, p.y, A.z};
  return true;
}

// The layouts are not exclusive: one chosen by pattern and one chosen by code can both run, and
// the later overwrites points of the earlier. The result is 1 even when none applies; 0 means only
// that P or counter is null.
int acmdBsubsetPatternStages(const tagACC_PatternStageIn& in, tagRPT3 P[4], int* counter, double* length,
                             int* halfShift, int* highest) {
  if (!P || !counter) return 0;
  Work w{in, P, counter, in.length, highest};
  const int d = in.direction;
  const bool d15 = d >= 1 && d <= 5;
  const int pat = in.drawPattern;
  if ((pat == 10 || pat == 13 || pat == 14 || pat == 15) && in.figureKind != 1218 && d15) stage1(w);
  // No direction test is needed here or for the last two layouts, which ignore directions they do
  // not handle.
  if (pat == 37) stage2(w);
  if (codeIs(in.code, {"DDCTD92LUP", "DDCTD92LU6"}) && d15) stage3(w);
  if (pat == 24 && !(d == 1 && codeIs(in.code, {"DDCTDX2W00", "DDCTDX2W06"})) && d15) stage4(w);
  if (pat == 40 && !in.centre && (d == 2 || d == 5)) stage5(w, halfShift);
  if (codeIs(in.code, {"DDCTD01OFF", "DDCTD01OF6"})) stage6(w);
  if (codeIs(in.code, {"DDCTD01SCV", "DDCTD01ZCV", "DDCTD01SV6", "DDCTD01ZC6"})) stage7(w);
  if (length) *length = w.L;
  return 1;
}
