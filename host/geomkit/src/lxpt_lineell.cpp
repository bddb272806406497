// geomkit: line and ellipse crossings (lxpt_lineell.h).
#include "lxpt_lineell.h"

#include <cmath>

#include "geomkit.h"

// Finds the crossings of the unbounded line; codes, which may be null, tells where each falls
// against the segment.
int lxptLineEll(const tagRLINE* line, const tagLXPT_Ellipse* ell, tagRPT out[2], int codes[2]) {
  if (!line || !ell || !out || ell->major <= 0 || ell->minor <= 0) return 0;
  const double dx = line->e.x - line->s.x, dy = line->e.y - line->s.y;
  if (dx * dx + dy * dy <= 0) return 0;
  // The line in the ellipse's own frame, where the ellipse is x^2/a^2 + y^2/b^2 = 1.
  const double r = ell->turn * 3.14159265358979323846 / 180.0;
  const double c = std::cos(r), s = std::sin(r);
  const double px = line->s.x - ell->centre.x, py = line->s.y - ell->centre.y;
  // Turning the start and direction by minus the ellipse's turn leaves the parameter k unchanged,
  // so roots found in this frame apply directly to the original line.
  const double sx = px * c + py * s, sy = -px * s + py * c;
  const double ux = dx * c + dy * s, uy = -dx * s + dy * c;
  const double a2 = ell->major * ell->major, b2 = ell->minor * ell->minor;
  const double A = ux * ux / a2 + uy * uy / b2;
  const double B = 2 * (sx * ux / a2 + sy * uy / b2);
  const double C = sx * sx / a2 + sy * sy / b2 - 1;
  double disc = B * B - 4 * A * C;
  // -disc / (4A) is the least value of the ellipse's equation along the line, so the tolerance
  // here applies to a unitless number, not a distance.
  if (disc < 0 && lfigCmpr0D(disc / (4 * A)) == 0) disc = 0;
  if (disc < 0) return 0;
  const double root = std::sqrt(disc);
  const double ks[2] = {(-B - root) / (2 * A), (-B + root) / (2 * A)};
  const double len = std::sqrt(dx * dx + dy * dy);
  // A touching line has one root and fills only the first place of out and codes.
  const int n = root > 0 ? 2 : 1;
  for (int i = 0; i < n; ++i) {
    out[i] = {line->s.x + dx * ks[i], line->s.y + dy * ks[i]};
    if (!codes) continue;
    // The segment's ends are taken within the length tolerance.
    const double along = ks[i] * len;
    // The parameter is compared as a length: on a segment of length 10, k = 1.2 gives 12, beyond
    // the end.
    codes[i] = lfigCmpr1D(along, 0) < 0 ? LXPT_BEFORE_START
               : lfigCmpr1D(along, len) > 0 ? LXPT_BEYOND_END
                                             : LXPT_ON_SEGMENT;
  }
  return n;
}
