// Small geometry and record helpers of the insert sources.
#include "Acd_Insert3.h"
#include <cmath>
#include <cstdio>
#include "mfc/afx.h"

tagRLINE* acdLineUnit(const tagRLINE& line, tagRLINE* out) {
  const double dx = line.e.x - line.s.x, dy = line.e.y - line.s.y, len = std::hypot(dx, dy);
  // The start is copied, and dx and dy are taken, before out is written, so out may be the same
  // object as line.
  const tagRPT start = line.s;
  out->s = start;
  // From (0,0) to (3,4) the length is 5 and the end becomes (0.6,0.8); the len test keeps a zero
  // length out of the division.
  out->e = len > 0 ? tagRPT{start.x + dx / len, start.y + dy / len} : start;
  return out;
}

tagRVCT3* acdSeg3Double(const tagRVCT3& seg, tagRVCT3* out) {
  const tagRPT3 s = seg.s, e = seg.e;
  out->s = s;
  // The end is mirrored about itself: s.x = 2 and e.x = 5 give 8.
  out->e = tagRPT3{2 * e.x - s.x, 2 * e.y - s.y, 2 * e.z - s.z};
  return out;
}

tagRLINE* acdPolySegment(const B_CForm& polygon, tagRLINE* out, int i) {
  const std::vector<tagRPT3>& p = polygon.Poly3();
  // With 4 points, side 3 runs from point 3 to point 0; at() throws for an index outside the
  // points.
  const size_t a = size_t(i), b = a + 1 < p.size() ? a + 1 : 0;
  out->s = tagRPT{p.at(a).x, p.at(a).y};
  out->e = tagRPT{p.at(b).x, p.at(b).y};
  return out;
}

B_CForm* acdPolyFormInit(B_CForm* form) {
  form->Set(57);
  return form;
}

int acdEntRegionPtNum(const B_CEntRegion& region) {
  if (region.GetType() == BENT_REGION_POLYGON) return region.GetNum();
  return region.GetType() == BENT_REGION_NONE ? 0 : 4;
}

B_FigNode* acdFigNodeChild(B_FigNode* node, int i) { return node ? bfigNodeChild(node, i) : nullptr; }

ZFG_CRegionList* acdRegionListInit(ZFG_CRegionList* list) {
  list->regions.RemoveAll();
  list->items = B_CAEAR<int32_t>(10, 10);
  return list;
}

void acdRegionListFree(ZFG_CRegionList* list) {
  list->items = B_CAEAR<int32_t>();
  list->regions.RemoveAll();
}

B_CEntRegion& acdRegionListAt(ZFG_CRegionList* list, int i) {
  if (i < 0 || i >= list->regions.GetNum()) AfxThrowInvalidArgException();
  return list->regions[i];
}

BFG_LayerChoice* acdLayerSpecInit(BFG_LayerChoice* out, const B_CIfLayer& layer) {
  out->number = layer.Number();
  out->unset = 0x7FFF;
  return out;
}

BGB_CIfLayer acdIfLayerOf(B_FigNode* object, const B_CIfLayer& layer) {
  // The null test must come first, and the layer number is passed on even without a drawing.
  return BGB_CIfLayer(object && bfigIsAlive(object) == 1 ? bfigGetNodeZum(object) : nullptr, layer.Number());
}

void acdBziCodeSetKindDigit(int kind, const char* code, char* out) {
  // out needs room for 32 bytes; a longer code is cut to 31 characters.
  std::snprintf(out, 32, "%s", code ? code : "");
  // Both characters must exist, so a one-character code keeps its terminator; "A1B" with kind 3
  // gives "A3B".
  if (kind >= 0 && kind <= 5 && out[0] && out[1]) out[1] = char('0' + kind);
}

void* acdPtrPlus16(void* object) { return static_cast<char*>(object) + 16; }

bool acdReturnTrue() { return true; }
