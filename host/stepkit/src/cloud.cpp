// The cloud figure: arcs along the sides of a rectangle, grouped.
#include "bclb_cloud.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include "figstore.h"
#include "geomkit.h"

// Walks the rectangle's sides counter-clockwise, sets half circles end to end along them and
// groups these into one figure. The two corners may come in either order, but a rectangle without
// width or height gives null. The arcs carry the attributes one by one, and the finished group is
// then sent the layer as well. A failure on the way deletes the arcs made so far, so no loose ones
// stay in the sheet.
B_FigNode* bclbCreateCloudForm(BGB_CSheet* sheet, const tagRPT* lowerLeft, const tagRPT* upperRight,
                               const B_CStdAttr* attr, int) {
  if (!sheet || !lowerLeft || !upperRight || !attr) return nullptr;
  const double x1 = std::min(lowerLeft->x, upperRight->x), x2 = std::max(lowerLeft->x, upperRight->x);
  const double y1 = std::min(lowerLeft->y, upperRight->y), y2 = std::max(lowerLeft->y, upperRight->y);
  if (lfigCmpr1D(x1, x2) == 0 || lfigCmpr1D(y1, y2) == 0) return nullptr;
  const double bump = std::min(x2 - x1, y2 - y1) / 5;
  // The corners counter-clockwise: the outside of each side is on its right.
  const tagRPT3 c[4] = {{x1, y1, 0}, {x2, y1, 0}, {x2, y2, 0}, {x1, y2, 0}};
  std::vector<B_FigNode*> arcs;
  auto dropAll = [&] {
    for (B_FigNode* a : arcs) bobjDelete(a, 0);
    return nullptr;
  };
  for (int k = 0; k < 4; ++k) {
    const tagRPT3& a = c[k];
    const tagRPT3& b = c[(k + 1) % 4];
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    // Rounding to a whole count makes the chords fill the side exactly: at 104 x 50 the bump is
    // 10, so the long side gets 10 chords of 10.4.
    const int n = std::max(1, static_cast<int>(std::lround(len / bump)));
    for (int i = 0; i < n; ++i) {
      const tagRPT3 s{a.x + (b.x - a.x) * i / n, a.y + (b.y - a.y) * i / n, 0};
      const tagRPT3 e{a.x + (b.x - a.x) * (i + 1) / n, a.y + (b.y - a.y) * (i + 1) / n, 0};
      // A half circle on the chord, counter-clockwise from its start: it bulges to the right.
      B_CFormVctPt arc;
      arc.SetDefault(72);
      arc.layer = attr->layer;
      arc.color = attr->color;
      arc.lineType = attr->lineType;
      arc.lineWidth = attr->lineWidth;
      arc.closed = 0;
      // Point order matters: centre, start, end.
      arc.Add({(s.x + e.x) / 2, (s.y + e.y) / 2, 0});
      arc.Add(s);
      arc.Add(e);
      B_FigNode* f = bobjCreate(sheet, 72, 5, &arc, 1);
      if (!f) return dropAll();
      arcs.push_back(f);
    }
  }
  B_FigNode* cloud = bobjGroup(336, static_cast<int>(arcs.size()), arcs.data());
  if (!cloud) return dropAll();
  BFG_LayerChoice layer;
  layer.number = attr->layer;
  bobjSend(cloud, FIG_MSG_SET_LAYER, &layer);
  return cloud;
}
