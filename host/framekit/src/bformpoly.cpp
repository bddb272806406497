// The polygon form and its plan area.
#include "bformpoly.h"

#include <cmath>
#include "geomkit.h"

double B_CFormPolyBase::Space(int) const {
  const size_t n = m_pts.size();
  if (n < 3) return 0;
  // The shoelace sum about the first corner keeps the terms small far from the origin.
  const tagRPT3& o = m_pts[0];
  double twice = 0;
  for (size_t i = 1; i + 1 < n; ++i) {
    const double ax = m_pts[i].x - o.x, ay = m_pts[i].y - o.y;
    const double bx = m_pts[i + 1].x - o.x, by = m_pts[i + 1].y - o.y;
    twice += ax * by - bx * ay;
  }
  const double area = std::fabs(twice) / 2;
  return area < LFIG_TOL_LEN * LFIG_TOL_LEN ? 0 : area;
}
