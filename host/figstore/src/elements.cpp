// Elements of a figure (see bfigelem.h): the forms an engine gives for its figures, else the
// figure itself as one element.
#include "bfigelem.h"

#include <algorithm>
#include <cmath>

#include "figstore.h"
#include "figstore_internal.h"
#include "figpath.h"
#include "figelem_engine.h"

namespace {

// Breaks a figure into element forms, arcs or polylines, and finds the one nearest a point.
// formsOf asks the registered sources in order and takes the first that answers; if none does, it
// builds one form from the shown points. bfigGetElemAt hands out an index into that list, and
// bobjGetForm builds the list again to look it up, so an index holds only while the figure yields
// the same forms in the same order.
std::vector<hs::fig::ElementSource>& sources() {
  static std::vector<hs::fig::ElementSource> s;
  return s;
}

double planDistSeg(const tagRPT3& p, const tagRPT3& a, const tagRPT3& b) {
  return hs::fig::planDistToSeg({p.x, p.y}, {a.x, a.y}, {b.x, b.y});
}

// The element forms of a figure and their kind.
bool formsOf(B_FigNode* node, std::vector<B_CForm>& forms, uint16_t* kind) {
  if (!node || bfigIsAlive(node) != 1) return false;
  for (hs::fig::ElementSource src : sources())
    if (src(node, forms, kind)) return true;
  const std::span<const tagRPT3> pts = hs::fig::shownPoints(node);
  if (pts.empty()) return false;
  B_CForm f;
  *kind = static_cast<uint16_t>(node->kind & 0xFFFF);
  if (*kind == BFORM_ARC && pts.size() >= 3) {
    // A plain arc figure: centre, start, end.
    B_CArc a;
    a.centre = pts[0];
    a.start = pts[1];
    a.end = pts[2];
    // The radius comes from the start point alone; the end only fixes where the sweep stops.
    a.radius = std::hypot(a.start.x - a.centre.x, a.start.y - a.centre.y);
    f.Set(BFORM_ARC);
    f.SetArc(a);
    f.Poly3() = {a.start, a.end};
  } else {
    f.Set(BFORM_POLYLINE);
    f.Poly3().assign(pts.begin(), pts.end());
  }
  forms.push_back(std::move(f));
  return true;
}

}  // namespace

namespace hs::fig {

double planDistToForm(const tagRPT3& p, const B_CForm& f) {
  if (f.Kind() == BFORM_ARC) {
    // On the arc's sweep: the distance from its circle; else from the nearer end.
    const B_CArc a = f.Arc();
    const double ang = std::atan2(p.y - a.centre.y, p.x - a.centre.x);
    const double a0 = std::atan2(a.start.y - a.centre.y, a.start.x - a.centre.x);
    // Angles run counter-clockwise from the start. For an arc from 0 to 90 degrees, a point at -90
    // becomes 270, past the sweep, so the nearer end counts. Equal start and end angles give a
    // full circle.
    double sweep = std::atan2(a.end.y - a.centre.y, a.end.x - a.centre.x) - a0, at = ang - a0;
    while (sweep <= 0) sweep += 2 * M_PI;
    while (at < 0) at += 2 * M_PI;
    if (at <= sweep) return std::fabs(std::hypot(p.x - a.centre.x, p.y - a.centre.y) - a.radius);
    return std::min(std::hypot(p.x - a.start.x, p.y - a.start.y), std::hypot(p.x - a.end.x, p.y - a.end.y));
  }
  // The last point is measured as a segment to itself, so a form of one point works. An empty form
  // stays at 1e300.
  double best = 1e300;
  for (size_t i = 0; i < f.Poly3().size(); ++i)
    best = std::min(best, planDistSeg(p, f.Poly3()[i], i + 1 < f.Poly3().size() ? f.Poly3()[i + 1] : f.Poly3()[i]));
  return best;
}

// Leaves out the fallback of formsOf, so false means that no source knows the figure.
bool engineElementForms(B_FigNode* node, std::vector<B_CForm>& forms, uint16_t* kind) {
  if (!node || !kind || bfigIsAlive(node) != 1) return false;
  for (ElementSource src : sources())
    if (src(node, forms, kind)) return true;
  return false;
}

// Null and repeated sources are ignored; earlier registration means earlier asking.
void registerElementSource(ElementSource fn) {
  if (fn && std::find(sources().begin(), sources().end(), fn) == sources().end()) sources().push_back(fn);
}

}  // namespace hs::fig

int bfigGetElemAt(B_FigNode* node, const tagRPT3* pt, double aperture, B_FigElem* out) {
  std::vector<B_CForm> forms;
  uint16_t kind = 0;
  if (!pt || !out || !formsOf(node, forms, &kind)) return 0;
  int best = -1;
  double bestDist = 0;
  bool bestArc = false;
  for (size_t i = 0; i < forms.size(); ++i) {
    const double dd = hs::fig::planDistToForm(*pt, forms[i]);
    const bool arc = forms[i].Kind() == BFORM_ARC;
    // As near within the length tolerance: an arc is the element meant.
    const bool nearer = best < 0 || dd < bestDist - 0.001 || (dd <= bestDist + 0.001 && arc && !bestArc);
    if (nearer) best = static_cast<int>(i), bestDist = dd, bestArc = arc;
  }
  // Written as a negated test so that a NaN distance is refused too. A negative aperture counts as
  // 0.
  if (best < 0 || !(bestDist <= std::max(aperture, 0.0))) return 0;
  out->figure = node;
  out->index = best;
  out->kind = kind;
  return 1;
}

int bobjGetForm(const B_FigElem* elem, B_CForm* form) {
  std::vector<B_CForm> forms;
  uint16_t kind = 0;
  if (!elem || !form || elem->index < 0 || !formsOf(elem->figure, forms, &kind)) return 0;
  if (static_cast<size_t>(elem->index) >= forms.size()) return 0;
  *form = forms[static_cast<size_t>(elem->index)];
  return 1;
}
