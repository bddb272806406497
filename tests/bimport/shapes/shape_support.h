// Support of the representation and clipping tests: access to the representation's walk in its
// own coordinates, the volume and closedness of polyhedra computed independently of the
// kernel, and a common header of placements for the small models.
#pragma once
#include <cmath>
#include <map>
#include "../geometry/ifc_fixture.h"
#include "BIFC_CRepresentation.h"

// The protected forms of the representation, for the tests.
struct BIFC_RepTestAccess {
  // The conversion of a project placed at the world origin: the length factor only.
  static BIFC_CRepresentation::PointConv identity() {
    return [](const BIFC_CVect& in, BIFC_CVect& out) {
      const double f = BIFC_CGeometry::GetLengthToMM();
      out = BIFC_CVect(in.x * f, in.y * f, (in.Dim() == 2 ? 0 : in.z) * f, 3);
      return true;
    };
  }
  static int getFig(BIFC_CRepresentation& r, unsigned step, BIFC_SweptFigList& f, BIFC_PolyhedronList& p) {
    return r.GetFigConv(identity(), step, f, p);
  }
  static bool sweptFig(const BIFC_CRepresentation& r, bool any, BIFC_CSweptFigP& out) {
    return r.GetSweptFig(any, out);
  }
  static bool sweptCir(const BIFC_CRepresentation& r, BIFC_CSweptFigC& out) { return r.GetSweptCir(out); }
  static bool toWorld(BIFC_CSweptFig& fig) { return BIFC_CRepresentation::ToWorldCoord(identity(), fig); }
  static bool isVertical(const BIFC_CRepresentation& r) { return r.IsVertical(identity()); }
  static bool zVect(const BIFC_CRepresentation& r, BIFC_CVect& v) { return r.GetZVect(v); }
};

namespace shapetest {

// Placements: #1 origin, #2 +Z, #3 +X, #4 the standard 3-D placement, #5 the origin in plan,
// #6 the standard 2-D placement.
inline const char kHead[] =
    "#1=IFCCARTESIANPOINT((0.,0.,0.));\n#2=IFCDIRECTION((0.,0.,1.));\n#3=IFCDIRECTION((1.,0.,0.));\n"
    "#4=IFCAXIS2PLACEMENT3D(#1,#2,#3);\n#5=IFCCARTESIANPOINT((0.,0.));\n#6=IFCAXIS2PLACEMENT2D(#5,$);\n";

// Volume enclosed by a polyhedron whose faces run counter-clockwise seen from outside
// (positive then), by the divergence theorem over triangle fans.
inline double volume(const BIFC_Polyhedron& ph) {
  double v = 0;
  for (const BIFC_Face& f : ph)
    for (size_t i = 1; i + 2 < f.size(); ++i) {
      const BIFC_CVect& a = f[0];
      const BIFC_CVect& b = f[i];
      const BIFC_CVect& c = f[i + 1];
      v += a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
    }
  return v / 6;
}

// Every directed edge meets its reverse exactly once (edges split by collinear points are
// compared piece by piece after splitting at every vertex of the polyhedron on them).
inline bool closed(const BIFC_Polyhedron& ph) {
  std::vector<BIFC_CVect> verts;
  for (const BIFC_Face& f : ph) verts.insert(verts.end(), f.begin(), f.end());
  auto key = [](const BIFC_CVect& p) {
    return std::make_tuple(std::lround(p.x * 100), std::lround(p.y * 100), std::lround(p.z * 100));
  };
  std::map<std::pair<decltype(key(verts[0])), decltype(key(verts[0]))>, int> edges;
  for (const BIFC_Face& f : ph)
    for (size_t i = 0; i + 1 < f.size(); ++i) {
      const BIFC_CVect a = f[i], b = f[i + 1];
      if (a == b) continue;
      std::vector<std::pair<double, BIFC_CVect>> cuts{{0, a}, {1, b}};
      const BIFC_CVect d = b - a;
      for (const BIFC_CVect& v : verts) {
        const double t = (v - a).Dot(d) / d.Dot(d);
        if (t > 1e-9 && t < 1 - 1e-9 && (a + d * t - v).Length() < 1e-6) cuts.push_back({t, v});
      }
      std::sort(cuts.begin(), cuts.end(), [](auto& l, auto& r) { return l.first < r.first; });
      for (size_t k = 0; k + 1 < cuts.size(); ++k) {
        if (key(cuts[k].second) == key(cuts[k + 1].second)) continue;
        ++edges[{key(cuts[k].second), key(cuts[k + 1].second)}];
      }
    }
  for (const auto& [e, n] : edges) {
    auto it = edges.find({e.second, e.first});
    if (it == edges.end() || it->second != n) return false;
  }
  return true;
}

inline void bounds(const BIFC_Polyhedron& ph, BIFC_CVect& lo, BIFC_CVect& hi) {
  lo = BIFC_CVect(1e300, 1e300, 1e300, 3);
  hi = BIFC_CVect(-1e300, -1e300, -1e300, 3);
  for (const BIFC_Face& f : ph)
    for (const BIFC_CVect& p : f) {
      lo = BIFC_CVect(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z), 3);
      hi = BIFC_CVect(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z), 3);
    }
}

}  // namespace shapetest
