// Polygon and outline helpers of the IFC import: normals, orientation, convexity, planes,
// segment-plane meetings, merging of collinear sides, parallel sides, the fitting of a right
// triangle, trapezoid or rectangle to an outline, fillet arcs and the clipping of a box face.
#include <algorithm>
#include <cmath>
#include <map>
#include "BIFC_CGeometry.h"
#include "BIFC_CLogManager.h"
#include "bform.h"
#include "geomkit.h"

namespace {
const char kGeom[] = "BIFC_CGeometry";

// The edge from a to b; its z difference is 0 unless both ends are spatial.
BIFC_CVect edge(const BIFC_CVect& a, const BIFC_CVect& b) {
  const bool spatial = a.Dim() == 3 && b.Dim() == 3;
  // The dimension is 3 even for planar ends, so cross and dot products of edges need no special
  // case.
  return BIFC_CVect(b.x - a.x, b.y - a.y, spatial ? b.z - a.z : 0, 3);
}

// Sum over the corners of a closed polygon of (p[i] - p[i-1]) x (p[i+1] - p[i]).
BIFC_CVect cornerSum(const std::vector<BIFC_CVect>& p) {
  BIFC_CVect n(0, 0, 0, 3);
  if (p.size() < 2) return n;
  // The polygon must repeat its first point at the end; k is the number of distinct corners, and
  // the corner before the first is p[k - 1].
  const size_t k = p.size() - 1;
  for (size_t i = 0; i < k; ++i) {
    const BIFC_CVect& prev = i == 0 ? p[k - 1] : p[i - 1];
    // Each corner weighs by the lengths of its two edges, and a reflex corner subtracts. A
    // counter-clockwise unit square sums to z 4; an L-shape with corners (0,0), (2,0), (2,1),
    // (1,1), (1,2), (0,2) gives 10 - 1 = 9.
    n = n + edge(prev, p[i]).Cross(edge(p[i], p[i + 1]));
  }
  return n;
}

double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Outline sides may run either way, so 0 and 180 degrees count alike.
bool parallelOrAnti(const tagRVCT3& a, const tagRVCT3& b) {
  const double ang = lfig3dGetVctVctAng(&a, &b);
  return lfigCmprAng(ang, 0) == 0 || lfigCmprAng(ang, 180) == 0;
}

bool samePt(const tagRPT3& a, const tagRPT3& b) { return lchkpos3dPtPt(&a, &b) != 0; }
}  // namespace

// ---- planes and polygons ----------------------------------------------------------------------

bool BIFC_CGeometry::GetXptSegPlane(double a, double b, double c, double d, const BIFC_CVect& p1,
                                    const BIFC_CVect& p2, BIFC_CVect& x) {
  const BIFC_CVect dir = (p2 - p1).Unit();
  // The last argument is how fast the plane's value changes per unit along the segment. Coinciding
  // ends give a zero direction and so 0, which the other overload rejects.
  return GetXptSegPlane(a, b, c, d, p1, p2, x, dir, a * dir.x + b * dir.y + c * dir.z);
}

bool BIFC_CGeometry::GetXptSegPlane(double a, double b, double c, double d, const BIFC_CVect& p1,
                                    const BIFC_CVect& p2, BIFC_CVect& x, const BIFC_CVect& direction, double e) {
  // The segment runs parallel to the plane or lies in it, so there is no single meeting point; x
  // stays unwritten.
  if (lfigCmpr0D(e) == 0) return false;
  const double t = -(a * p1.x + b * p1.y + c * p1.z + d) / e;
  // x is set even if the result is false; it then lies on the line beyond the segment. For the
  // plane z = 5 and a segment from z 0 to 10, t is 5 and x is at z 5.
  x = p1 + direction * t;
  // The vectors from both ends to x point in opposite directions between the ends, making the
  // product negative; it is 0 at an end, which counts as a hit. With the segment ending at z 3,
  // the product is 2 * 5 = 10 and the answer false.
  return lfigCmpr0D((x - p2).Dot(x - p1)) < 1;
}

void BIFC_CGeometry::GetFaceNormal(const std::vector<BIFC_CVect>& points, BIFC_CVect& normal) {
  // Points on one line, or too few of them, give a zero normal that still has dimension 3, so
  // IsSet() does not reveal it.
  normal = cornerSum(points).Unit();
  normal.SetDim(3);
}

// Positive when the corner sum points along the direction, negative when against it, 0 when
// undecided. A closed triangle already has four points, so fewer than that is no polygon.
int BIFC_CGeometry::GetSurfaceDirect(const std::vector<BIFC_CVect>& points, const BIFC_CVect& direction) {
  if (points.size() < 4) return 0;
  BIFC_CVect dir = direction.Unit();
  if (dir.Dim() == 2) dir.z = 0;
  return lfigCmpr0D(dir.Dot(cornerSum(points)));
}

bool BIFC_CGeometry::CheckFaceConvex(const std::vector<BIFC_CVect>& p, BIFC_CVect& normal) {
  if (p.size() < 2) return true;
  const size_t k = p.size() - 1;
  // The corner at p[0] supplies the reference normal, and that is also what the caller receives,
  // whether or not the polygon proves convex.
  BIFC_CVect n = edge(p[k - 1], p[0]).Cross(edge(p[0], p[1])).Unit();
  normal = n;
  if (p.size() == 2) return true;
  for (size_t i = 1; i < k; ++i) {
    const BIFC_CVect c = edge(p[i - 1], p[i]).Cross(edge(p[i], p[i + 1]));
    const bool zero = lfigCmpr0D(n.Length()) == 0;
    // A corner turning against the reference makes the polygon concave; a straight corner gives 0
    // and passes.
    if (!zero && lfigCmpr0D(c.Dot(n)) < 0) return false;
    // A straight corner cannot serve as reference, so the next corner takes over. Its length does
    // not matter, since only the sign of the product is used.
    if (zero) n = c;
  }
  return true;
}

bool BIFC_CGeometry::GetPlaneConstants(const std::vector<BIFC_CVect>& points, BIFC_CAxis2Placement& pos, double& a,
                                       double& b, double& c, double& d) {
  // Accepts a closed polygon only, at least three corners with the first repeated; on refusal the
  // outputs are untouched.
  if (points.size() < 4 || points.back() != points.front()) return false;
  // Only Location and Axis are filled. RefDirection and YDirection keep what they had, so the
  // placement may still not be set.
  pos.Location = points.front();
  GetFaceNormal(points, pos.Axis);
  a = pos.Axis.x;
  b = pos.Axis.y;
  c = pos.Axis.z;
  // Makes a*x + b*y + c*z + d zero on the plane: a face at z 5 with normal (0,0,1) has d = -5.
  d = -pos.Location.Dot(pos.Axis);
  return true;
}

// ---- sides ------------------------------------------------------------------------------------

tagRVCT3 BIFC_CGeometry::GetMaxVect(const std::vector<tagRVCT3>& segs) {
  if (segs.empty()) return tagRVCT3{};
  if (segs.size() == 1) return segs.front();
  const tagRVCT3& f = segs.front();
  // The first segment must vary along the chosen axis, or its ends could not be ordered; x is
  // preferred, then y, then z.
  int axis = 2;
  if (lfigCmpr1D(f.s.x, f.e.x) != 0) axis = 0;
  else if (lfigCmpr1D(f.s.y, f.e.y) != 0) axis = 1;
  auto coord = [axis](const tagRPT3& p) { return axis == 0 ? p.x : (axis == 1 ? p.y : p.z); };
  tagRPT3 lo = f.s, hi = f.s;
  for (const tagRVCT3& s : segs)
    for (const tagRPT3& p : {s.s, s.e}) {
      if (coord(p) < coord(lo)) lo = p;
      if (coord(p) > coord(hi)) hi = p;
    }
  return tagRVCT3{lo, hi};
}

// Takes the first side out of the list together with those on the same line, so calling it until
// the list is empty yields one side per line. Sides need not touch: two collinear pieces either
// side of a notch become one that spans the gap.
tagRVCT3 BIFC_CGeometry::Get1Seg(std::vector<tagRVCT3>& segs) {
  if (segs.empty()) return tagRVCT3{};
  const tagRVCT3 f = segs.front();
  segs.erase(segs.begin());
  if (segs.empty()) return f;
  std::vector<tagRVCT3> group{f};
  for (auto it = segs.begin(); it != segs.end();) {
    const tagRVCT3 link{f.s, it->s};
    // Parallel directions alone would also merge the opposite sides of a rectangle; the link
    // between the two starts must run along the line as well.
    if (parallelOrAnti(f, *it) && parallelOrAnti(f, link)) {
      group.push_back(*it);
      it = segs.erase(it);
    } else {
      ++it;
    }
  }
  if (group.size() == 1) return f;
  CString text;
  text.Format("Modified %d Segs To 1", static_cast<int>(group.size()));
  BIFC_CLogManager::Report(kGeom, "Get1Seg", text);
  return GetMaxVect(group);
}

// Each call uses up one direction of the list, so repeated calls return one pair per direction
// until false. A side without a parallel partner is dropped on the way.
bool BIFC_CGeometry::GetParallelPair(std::vector<tagRVCT3>& segs, CSegPair& pair) {
  while (segs.size() >= 2) {
    const tagRVCT3 f = segs.front();
    segs.erase(segs.begin());
    std::vector<tagRVCT3> group{f};
    for (auto it = segs.begin(); it != segs.end();) {
      if (parallelOrAnti(f, *it)) {
        group.push_back(*it);
        it = segs.erase(it);
      } else {
        ++it;
      }
    }
    if (group.size() == 1) continue;
    if (group.size() == 2) {
      pair = CSegPair{f, group[1], lfig3dLengPtLine(&group[1].s, &f)};
      return true;
    }
    // Keys compare with the host's tolerance: a pair as far apart as one kept is ignored.
    auto less = [](double a, double b) { return lfigCmpr1D(a, b) < 0; };
    // With three or more parallel sides, the pair farthest apart is wanted. Sides at 0, 3 and 10
    // give the distances 3, 10 and 7, so 0 and 10 are kept and one side is reported as dropped.
    std::map<double, CSegPair, decltype(less)> byDistance(less);
    for (size_t i = 0; i < group.size(); ++i)
      for (size_t j = i + 1; j < group.size(); ++j) {
        const double dist = lfig3dLengPtLine(&group[j].s, &group[i]);
        byDistance.emplace(dist, CSegPair{group[i], group[j], dist});
      }
    if (byDistance.empty()) {
      BIFC_CLogManager::Error(kGeom, "GetParallelPair", "Fatal Fault(Perhaps Bug)", 257);
      continue;
    }
    CString text;
    text.Format("Dropped %d Seg(s)", static_cast<int>(group.size() - 2));
    BIFC_CLogManager::Report(kGeom, "GetParallelPair", text);
    pair = byDistance.rbegin()->second;
    return true;
  }
  return false;
}

// Returns 4 with the corners of a trapezoid, 3 with a right triangle, the right angle in the
// middle, or 0 on failure. Only the trapezoid sets a thickness other than 0.
int BIFC_CGeometry::GetTrapezoid(std::vector<tagRPT3>& in, std::vector<tagRPT3>& out, double& thickness) {
  const char* m = "GetTrapezoid";
  thickness = 0;
  if (in.size() < 3) {
    BIFC_CLogManager::Error(kGeom, m, "nOrgPoints < 3", 514);
    return 0;
  }
  // The caller's outline itself is closed here, so it may come back one point longer.
  if (!samePt(in.back(), in.front())) in.push_back(in.front());
  std::vector<tagRVCT3> sides;
  for (size_t i = 0; i + 1 < in.size(); ++i) sides.push_back(tagRVCT3{in[i], in[i + 1]});
  const size_t before = sides.size();
  std::vector<tagRVCT3> merged;
  while (!sides.empty()) merged.push_back(Get1Seg(sides));
  // Fewer sides than before means that collinear ones were joined; with under three left, the
  // outline encloses nothing.
  if (merged.size() < before) {
    if (merged.size() < 3) {
      BIFC_CLogManager::Error(kGeom, m, "nSegs < 3", 514);
      return 0;
    }
    CString text;
    text.Format("Modified %d Segs To %d Segs", static_cast<int>(before), static_cast<int>(merged.size()));
    BIFC_CLogManager::Report(kGeom, m, text);
  }
  if (merged.size() == 3) {
    static const int kCorners[3][2] = {{0, 1}, {1, 2}, {2, 0}};
    for (const auto& k : kCorners) {
      const tagRVCT3& a = merged[static_cast<size_t>(k[0])];
      const tagRVCT3& b = merged[static_cast<size_t>(k[1])];
      if (lfigCmprAng(lfig3dGetVctVctAng(&a, &b), 90) != 0) continue;
      // The corner is the end the two sides share; the other ends stand either side of it.
      tagRPT3 corner = a.e, aFar = a.s, bFar = b.e;
      // Merging may have reversed a side, so the shared corner is found by comparing ends instead
      // of relying on the walking order.
      if (samePt(a.s, b.s) || samePt(a.s, b.e)) {
        corner = a.s;
        aFar = a.e;
      }
      bFar = samePt(b.s, corner) ? b.e : b.s;
      out = {aFar, corner, bFar};
      return 3;
    }
    BIFC_CLogManager::Failed(kGeom, m, "Triangle Not A Right-Angled", 514);
    return 0;
  }
  std::vector<CSegPair> pairs;
  CSegPair pair;
  while (GetParallelPair(merged, pair)) pairs.push_back(pair);
  if (pairs.empty()) {
    BIFC_CLogManager::Failed(kGeom, m, "Parallel Pair Not Exist", 514);
    return 0;
  }
  auto longer = [](const CSegPair& p) { return std::max(p.first.Length(), p.second.Length()); };
  const CSegPair* best = &pairs.front();
  // The pair that owns the longest single side gives the shape, and its distance the thickness: a
  // 10 by 2 rectangle picks the sides of length 10 and thickness 2. On a tie the earlier pair
  // stays.
  for (const CSegPair& p : pairs)
    if (longer(p) > longer(*best)) best = &p;
  thickness = best->distance;
  const bool firstLonger = best->first.Length() >= best->second.Length();
  const tagRVCT3& L = firstLonger ? best->first : best->second;
  const tagRVCT3& S = firstLonger ? best->second : best->first;
  // The corners must go round the shape without crossing. L from (0,0) to (10,0) and S from (8,2)
  // to (2,2) run opposite ways, so S follows as it is; if both ran the same way, S would be taken
  // from its end.
  const bool sameWay = dot(L.Vector(), S.Vector()) > 0;
  out = {L.s, L.e, sameWay ? S.e : S.s, sameWay ? S.s : S.e};
  if (in.size() >= 6) {
    CString text;
    text.Format("Modified %d Points To Trapezoid", static_cast<int>(before));
    BIFC_CLogManager::Report(kGeom, m, text);
  }
  return 4;
}

bool BIFC_CGeometry::GetRectPoints(std::vector<tagRPT3>& in, std::vector<tagRPT3>& out, double& thickness) {
  const char* m = "GetRectPoints";
  std::vector<tagRPT3> q;
  const int r = GetTrapezoid(in, q, thickness);
  if (r == 0) {
    BIFC_CLogManager::Failed(kGeom, m, "GetTrapezoid()", 1);
    return false;
  }
  if (r == 3) {
    // The fourth corner completes the parallelogram opposite the right angle: (0,3), (0,0), (4,0)
    // gain (4,3).
    out = {q[0], q[1], q[2], {q[0].x + q[2].x - q[1].x, q[0].y + q[2].y - q[1].y, q[0].z + q[2].z - q[1].z}};
    BIFC_CLogManager::Report(kGeom, m, "Modified Triangle To Rectangle");
    return true;
  }
  const tagRVCT3 A{q[0], q[1]}, B{q[2], q[3]};
  tagRPT3 a0, a1, b0, b1;
  // Each end is dropped at right angles onto the other side's line. If a foot cannot be found, out
  // is left unwritten.
  if (lpt3dVertToLine(&A.s, &B, &a0) == LFIG_POS_FAILED || lpt3dVertToLine(&A.e, &B, &a1) == LFIG_POS_FAILED ||
      lpt3dVertToLine(&B.s, &A, &b0) == LFIG_POS_FAILED || lpt3dVertToLine(&B.e, &A, &b1) == LFIG_POS_FAILED) {
    BIFC_CLogManager::Error(kGeom, m, "lpt3dVertToLine()", 1);
    return false;
  }
  // Each side is stretched to cover the feet of the other, so the rectangle encloses the
  // trapezoid. For (0,0), (10,0), (8,2), (2,2) the upper side grows from 2-8 to 0-10.
  const tagRVCT3 E = GetMaxVect({B, tagRVCT3{a0, a1}});
  const tagRVCT3 F = GetMaxVect({A, tagRVCT3{b0, b1}});
  // GetMaxVect may have turned the sides; F is entered from the end that follows E.e, so that the
  // outline does not cross itself.
  const bool apart = lfigCmprAng(lfig3dGetVctVctAng(&E, &F), 0) != 0;
  out = {E.s, E.e, apart ? F.s : F.e, apart ? F.e : F.s};
  return true;
}

// ---- fillets ----------------------------------------------------------------------------------

bool BIFC_CGeometry::GetFilletPoints(const tagRPT3& p1, const tagRPT3& p2, const tagRPT3& p3, double r,
                                     std::vector<BIFC_CVect>& out) {
  const tagRPT P1{p1.x, p1.y}, P2{p2.x, p2.y}, P3{p3.x, p3.y};
  const tagRLINE side1{P1, P2}, side2{P2, P3};
  tagRPT f3, f1;
  // The feet exist whenever the sides have a length; where they fall does not matter here.
  if (lptNearToLine(&P3, &side1, &f3) == LFIG_POS_FAILED || lptNearToLine(&P1, &side2, &f1) == LFIG_POS_FAILED)
    return false;
  auto unit = [](const tagRPT& from, const tagRPT& to, tagRPT& u) {
    const double l = std::hypot(to.x - from.x, to.y - from.y);
    if (lfigCmpr0D(l) == 0) return false;
    u = {(to.x - from.x) / l, (to.y - from.y) / l};
    return true;
  };
  tagRPT u1, u2;
  // The unit vectors stand at right angles to each side and point inward, towards the opposite end
  // point. If the three points lie on one line, the foot is the point itself and there is no
  // corner to round.
  if (!unit(f3, P3, u1) || !unit(f1, P1, u2)) return false;
  B_CForm o1(BFORM_SEG, 0), o2(BFORM_SEG, 0);
  // Both sides are shifted inward by r; where the shifted sides meet is the arc's centre. For
  // (10,0), (0,0), (0,10) and r 2 they run along y = 2 and x = 2 and meet at (2,2).
  o1.Seg() = tagRSEG{{P1.x + r * u1.x, P1.y + r * u1.y}, {P2.x + r * u1.x, P2.y + r * u1.y}};
  o2.Seg() = tagRSEG{{P2.x + r * u2.x, P2.y + r * u2.y}, {P3.x + r * u2.x, P3.y + r * u2.y}};
  B_CXptArr xpt;
  if (o1.XPt(o2, &xpt, 0, 0) != 1 || xpt.GetNum() < 1) return false;
  const tagRPT M = xpt[0];
  tagRPT t1, t2;
  const uint32_t c1 = lptNearToSeg(&M, &side1, &t1), c2 = lptNearToSeg(&M, &side2, &t2);
  // The arc must touch each side within its length, or at the end away from p2; otherwise the
  // radius is too large for the side.
  if ((c1 != LFIG_POS_ON && c1 != LFIG_POS_AT_S) || (c2 != LFIG_POS_ON && c2 != LFIG_POS_AT_E)) return false;
  const tagRPT d1{t1.x - M.x, t1.y - M.y}, d2{t2.x - M.x, t2.y - M.y};
  const double a1 = lfigGetPtAng(&d1), a2 = lfigGetPtAng(&d2);
  // The sign of the cross product picks the turn under 180 degrees. In the example the arc goes
  // from 270 down to 180, clockwise.
  const bool sense = d1.x * d2.y - d1.y * d2.x >= 0;
  BIFC_CCalcCirEll(r, r, BIFC_CCalcCirEll::kAutoStep).GetPoints(a1, a2, sense, out);
  // GetPoints appends and this loop moves the whole vector, so out must be empty on entry.
  for (BIFC_CVect& v : out) v = BIFC_CVect(v.x + M.x, v.y + M.y, p1.z, 3);
  return !out.empty();
}

// ---- box faces --------------------------------------------------------------------------------

void BIFC_CGeometry::ClipBoudingBox(const B_CForm& box, double depth, B_CForm& bottom, B_CForm& top, double& height) {
  const char* m = "ClipBoudingBox";
  height = 0;
  const std::vector<tagRPT3>& b = box.Poly3();
  std::vector<tagRPT3>& t = top.Poly3();
  if (b.size() < 4 || t.size() < 4) return;
  const tagRPT b0{b[0].x, b[0].y}, b1{b[1].x, b[1].y}, t0{t[0].x, t[0].y}, t1{t[1].x, t[1].y};
  const double d = lfigNormlzAng(lfigGetPtPtAng(&t0, &t1) - lfigGetPtPtAng(&b0, &b1));
  // Renumbers the top so that its first edge runs like the box's first edge, because the side
  // table below relies on it. At 90 degrees, t[3] becomes corner 0; the initial order serves 270
  // degrees and whatever matches none of the tests.
  int order[4] = {1, 2, 3, 0};
  if (lfigCmprAng(d, 0) == 0) order[0] = 0, order[1] = 1, order[2] = 2, order[3] = 3;
  else if (lfigCmprAng(d, 90) == 0) order[0] = 3, order[1] = 0, order[2] = 1, order[3] = 2;
  else if (lfigCmprAng(d, 180) == 0) order[0] = 2, order[1] = 3, order[2] = 0, order[3] = 1;
  tagRPT3 c[4];
  for (int i = 0; i < 4; ++i) c[i] = t[static_cast<size_t>(order[i])];

  const double boxZ = b[0].z;
  // The box outline lies at its upper level, and the first corner stands for the height of the
  // whole top.
  if (lfigCmpr1D(c[0].z, boxZ) > 0) {
    BIFC_CLogManager::Report(kGeom, m, "Adjusted Ceil");
    for (tagRPT3& p : c) p.z = boxZ;
  }
  const double bottomZ = bottom.Poly3().empty() ? boxZ - depth : bottom.Poly3().front().z;
  double level = bottomZ;
  // The floor may not lie below the box. With the box at 3000, depth 2800, bottom at 0 and top at
  // 3100, the top drops to 3000, the level rises to 200 and height is 2800.
  if (lfigCmpr1D(boxZ - depth, bottomZ) > 0) {
    level = boxZ - depth;
    BIFC_CLogManager::Report(kGeom, m, "Adjusted Bottom");
  }
  height = c[0].z - level;

  // The box's frame: u along its first edge, v into the box along its last edge reversed.
  const size_t last = b.size() >= 5 && samePt(b.back(), b.front()) ? b.size() - 2 : b.size() - 1;
  tagRPT u{b[1].x - b[0].x, b[1].y - b[0].y}, v{b[last].x - b[0].x, b[last].y - b[0].y};
  const double width = std::hypot(u.x, u.y), deep = std::hypot(v.x, v.y);
  // Without an extent in both directions there is no frame to clip in; height is already set, and
  // both outlines stay as they were.
  if (lfigCmpr0D(width) == 0 || lfigCmpr0D(deep) == 0) return;
  u = {u.x / width, u.y / width};
  v = {v.x / deep, v.y / deep};
  auto along = [&](const tagRPT3& p, const tagRPT& dir) { return (p.x - b[0].x) * dir.x + (p.y - b[0].y) * dir.y; };
  auto move = [](tagRPT3& p, const tagRPT& dir, double amount) {
    p.x += dir.x * amount;
    p.y += dir.y * amount;
  };
  // One side of the box: the two top corners belonging to it, the direction to measure along, the
  // limit, and whether the limit is a lower one.
  struct Side {
    int a, b;
    const tagRPT* dir;
    double limit;
    bool low;
    const char* text;
  } sides[] = {{0, 1, &v, 0, true, "Adjusted Front"},
               {2, 3, &v, deep, false, "Adjusted Back"},
               {0, 3, &u, 0, true, "Adjusted Left"},
               {1, 2, &u, width, false, "Adjusted Right"}};
  for (const Side& s : sides) {
    bool moved = false;
    for (int i : {s.a, s.b}) {
      const double w = along(c[i], *s.dir);
      // How far the corner sticks out, positive when outside. With width 4000, a right corner at
      // 4100 gives 100 and is moved back by that much; each corner moves on its own and along this
      // direction only.
      const double out = s.low ? s.limit - w : w - s.limit;
      if (lfigCmpr0D(out) > 0) {
        move(c[i], *s.dir, s.low ? out : -out);
        moved = true;
      }
    }
    if (moved) BIFC_CLogManager::Report(kGeom, m, s.text);
  }
  t.assign({c[0], c[1], c[2], c[3], c[0]});
  std::vector<tagRPT3>& bp = bottom.Poly3();
  bp.clear();
  // The clipped top lowered by height puts the bottom at the level found above; the former bottom
  // points served for their z alone.
  for (const tagRPT3& p : t) bp.push_back({p.x, p.y, p.z - height});
}
