// Small shared helpers (see AcmdSelCheck.h).
#include "AcmdSelCheck.h"

#include "geomkit.h"

int acdSeg3Differs(const tagRPT3 a[2], const tagRPT3 b[2]) {
  // A null segment counts as different, even when both are null, so 0 means two given segments
  // that match.
  if (!a || !b) return 1;
  return lchkpos3dPtPt(&a[0], &b[0]) && lchkpos3dPtPt(&a[1], &b[1]) ? 0 : 1;
}

B_CEntRegion* acdAreaMsgInit(B_CEntRegion* region, const tagRAREA& area) {
  if (!region) return nullptr;
  // The area is taken as it stands, unsorted: (0, 0)-(4, 2) gives (0, 0), (4, 0), (4, 2), (0, 2),
  // while x1 > x2 alone would turn the corners the other way round.
  const tagRPT c[4] = {{area.x1, area.y1}, {area.x2, area.y1}, {area.x2, area.y2}, {area.x1, area.y2}};
  region->Set(4, c);
  region->SetType(BENT_REGION_BOX);
  return region;
}

tagRPOLY acdEntRegionData(const B_CEntRegion& region) {
  tagRPOLY poly;
  poly.num = region.GetNum();
  // Corner 0 is addressed only if it exists; otherwise pts keeps its null default.
  if (poly.num > 0) poly.pts = &region[0];
  return poly;
}

tagRAREA* acdEntRegionArea(const B_CEntRegion& region, tagRAREA* out) {
  if (!out) return nullptr;
  if (!region.GetArea(out)) *out = tagRAREA{0, 0, 0, 0};
  return out;
}

void acdEntRegionArrayInit(CArray<B_CEntRegion>* regions) {
  if (regions) regions->SetSize(0, 20);
}

int acdEntRegionArrayAdd(CArray<B_CEntRegion>* regions, const B_CEntRegion& region) {
  if (!regions) return -1;
  return static_cast<int>(regions->Add(region));
}

void acdEntRegionArrayFree(CArray<B_CEntRegion>* regions) {
  if (regions) regions->RemoveAll();
}
