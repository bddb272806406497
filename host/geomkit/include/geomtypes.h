// The host's point and vector records: planar point and line, 3-D point (or vector) and 3-D
// segment (start, end), with the small inline arithmetic that every caller shares.
#pragma once
#include <cmath>

struct tagRPT {
  double x = 0, y = 0;

  double Length() const { return std::hypot(x, y); }
  double Distance(const tagRPT& o) const { return std::hypot(x - o.x, y - o.y); }
};

// Planar line from a start to an end point.
struct tagRLINE {
  tagRPT s;
  tagRPT e;

  tagRLINE& Set(const tagRPT& start, const tagRPT& end) {
    s = start;
    e = end;
    return *this;
  }
  double Length() const { return std::hypot(e.x - s.x, e.y - s.y); }
};

struct tagRPT3 {
  double x = 0, y = 0, z = 0;

  double Length() const { return std::sqrt(x * x + y * y + z * z); }
  // This point moved by a vector.
  tagRPT3 Add(const tagRPT3& v) const { return {x + v.x, y + v.y, z + v.z}; }
  // The vector from the other point to this one.
  tagRPT3 Sub(const tagRPT3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  tagRPT3& SubAssign(const tagRPT3& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
};

// 3-D segment from a start to an end point.
struct tagRVCT3 {
  tagRPT3 s;   // start
  tagRPT3 e;   // end

  tagRVCT3& Set(const tagRPT3& start, const tagRPT3& end) {
    s = start;
    e = end;
    return *this;
  }
  tagRPT3 Vector() const { return e.Sub(s); }
  double Length() const { return Vector().Length(); }
  // Every coordinate multiplied by the factor.
  tagRVCT3 Scaled(double f) const { return {{s.x * f, s.y * f, s.z * f}, {e.x * f, e.y * f, e.z * f}}; }
};

// Planar segment of the geometry library (start, end).
struct tagRSEG;
void ltransTurnSeg(const tagRSEG* in, const tagRPT* centre, double deg, tagRSEG* out);
struct tagRSEG {
  tagRPT s;
  tagRPT e;

  // Turned in place about the centre by an angle in degrees (counter-clockwise).
  tagRSEG& Turn(const tagRPT& centre, double deg) {
    ltransTurnSeg(this, &centre, deg, this);
    return *this;
  }
};

// Planar affine matrix: x' = a·x + b·y + e, y' = c·x + d·y + f.
struct tagRMATX {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

// Planar area (a rectangle with sides along the axes): lower-left and upper-right corner.
struct tagRAREA {
  double x1 = 0, y1 = 0;   // lower left
  double x2 = 0, y2 = 0;   // upper right

  double Width() const { return x2 - x1; }
  double Height() const { return y2 - y1; }
  // Widens the area to enclose `other` (each side moved out where the other's lies beyond it).
  void Union(const tagRAREA& other) {
    if (other.x1 < x1) x1 = other.x1;
    if (other.y1 < y1) y1 = other.y1;
    if (other.x2 > x2) x2 = other.x2;
    if (other.y2 > y2) y2 = other.y2;
  }
  // Grows the area by `d` on every side: the lower corner moves by -d, the upper by +d
  // (a negative d shrinks it).
  void Inflate(double d) {
    x1 -= d;
    y1 -= d;
    x2 += d;
    y2 += d;
  }
};

static_assert(sizeof(tagRPT) == 16 && sizeof(tagRLINE) == 32 && sizeof(tagRPT3) == 24 && sizeof(tagRVCT3) == 48);
static_assert(sizeof(tagRSEG) == 32 && sizeof(tagRMATX) == 48);

// A triangle of plan points; the dimension triangle of a dimension's points (bclb_dimension.h):
// p1 and p2 on the dimension line, p3 one unit from p1 along the extension lines.
struct tagRTRIANG {
  tagRPT p1, p2, p3;
};
static_assert(sizeof(tagRTRIANG) == 48);
