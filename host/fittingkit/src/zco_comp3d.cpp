// fittingkit: the 3-D extent of a placed component (see zco_comp3d.h).
#include "zco_comp3d.h"

#include <cmath>

#include "figstore.h"
#include "forms.h"
#include "zco_compdisp.h"

namespace {

double span(const tagRPT3& a, const tagRPT3& b) {
  return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
}

}  // namespace

ZCO_CComp3dArea::ZCO_CComp3dArea(B_FigNode* part) {
  if (!part || bfigIsAlive(part) != 1 || (part->kind & 0xFFFFu) != FIG_KIND_COMPONENT) return;
  tagRPT3 box[4] = {};
  if (bobjSend(part, ZCO_MSG_BOX, box) != 0) return;
  corner = box[0];
  x = span(box[0], box[1]);
  y = span(box[0], box[2]);
  z = span(box[0], box[3]);
  m_valid = true;
}

// ---- sizes, placement and view keys --------------------------------------------------------

int Calc3dSize(B_FigNode* part, tagRPT3* size) {
  const ZCO_CComp3dArea area(part);
  if (size) *size = tagRPT3{area.x, area.y, area.z};
  return area.IsValid() ? 1 : 0;
}

int zcompGet3DDisposInfo(B_FigNode* part, ZCO_3DDisposInfo* out) {
  if (!out) return 0;
  const ZCO_CComp3dArea area(part);
  const ZCO_CCompArea own(part, nullptr);
  B_CFormVctPt form;
  if (!area.IsValid() || !own.IsValid() || !bobjGetForm(part, &form) || form.GetNum() < 2) return 0;
  const tagRPT3 o = form.GetPt(0), ax = form.GetPt(1);
  out->base = o;
  out->angle = std::atan2(ax.y - o.y, ax.x - o.x) * 180.0 / M_PI;
  if (std::fabs(out->angle) < 1e-9) out->angle = 0;
  out->size = tagRPT3{area.x, area.y, area.z};
  const tagRPT3 a{own.x1, own.y1, 0};
  out->outline[0] = a;
  // An edge of no size (a flat part, a part of lines along one axis) is one unit long, so that
  // the outline keeps the part's three directions.
  const auto edge = [](double size) { return size > 0 ? size : 1.0; };
  out->outline[1] = tagRPT3{a.x + edge(area.x), a.y, 0};
  out->outline[2] = tagRPT3{a.x, a.y + edge(area.y), 0};
  out->outline[3] = tagRPT3{a.x, a.y, edge(area.z)};
  return 1;
}

int zcompGetViewCodeKey(const B_CFormVctPt* outline, const tagRPT3* view, char* key, double* angle) {
  if (!outline || outline->GetNum() < 4 || !view) return 0;
  const double vl = std::sqrt(view->x * view->x + view->y * view->y + view->z * view->z);
  if (!(vl > 0)) return 0;
  const tagRPT3 u{view->x / vl, view->y / vl, view->z / vl};
  const tagRPT3 a = outline->GetPt(0);
  tagRPT3 e[3];
  int missing = -1;
  for (int i = 0; i < 3; ++i) {
    const tagRPT3 p = outline->GetPt(uint32_t(i + 1));
    const double l = span(a, p);
    e[i] = l > 0 ? tagRPT3{(p.x - a.x) / l, (p.y - a.y) / l, (p.z - a.z) / l} : tagRPT3{0, 0, 0};
    if (l > 0) continue;
    // A flat part (no height, say) has one edge of no length: its direction completes the other
    // two to a right-handed frame. Two such edges leave the part without a face.
    if (missing >= 0) return 0;
    missing = i;
  }
  if (missing >= 0) {
    const tagRPT3& p = e[(missing + 1) % 3];
    const tagRPT3& q = e[(missing + 2) % 3];
    e[missing] = tagRPT3{p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x};
    if (span(tagRPT3{0, 0, 0}, e[missing]) < 1e-9) return 0;
  }
  // The faces by their outward directions: +z top, -y front, +y back, +x right, -x left, -z
  // underside; each with the edge along its stored x direction (0 x, 1 y, 2 height).
  struct Face {
    int axis;
    double sign;
    char key;
    int edge;
  } const faces[6] = {{2, 1, '0', 0}, {1, -1, '1', 0}, {1, 1, '2', 0}, {0, 1, '3', 1}, {0, -1, '4', 2}, {2, -1, '5', 0}};
  const Face* best = nullptr;
  double bestDot = -2;
  for (const Face& f : faces) {
    const tagRPT3& d = e[f.axis];
    const double dot = f.sign * (d.x * u.x + d.y * u.y + d.z * u.z);
    if (dot > bestDot + 1e-9) bestDot = dot, best = &f;
  }
  const tagRPT3& along = e[best->edge];
  double deg = std::fabs(along.x) < 1e-12 && std::fabs(along.y) < 1e-12 ? 0 : std::atan2(along.y, along.x) * 180.0 / M_PI;
  if (std::fabs(deg) < 1e-9) deg = 0;
  if (key) *key = best->key;
  if (angle) *angle = deg;
  return 1;
}
