// Shared geometry helpers of aerolith: arithmetic on the host's 3-D points and segments, and
// the scale rules of a sheet.
#pragma once
#include "figstore.h"
#include "geomtypes.h"
#include <cstddef>

double accLineLength(const tagRLINE& line);

void accPt3AddTo(tagRPT3& p, const tagRPT3& v);         // p += v
void accPt3ScaleBy(tagRPT3& p, double f);               // p *= f
tagRPT3 accPt3Unit(const tagRPT3& v);                   // v / |v|; a zero vector stays as it is

tagRVCT3 accSeg3FromPts(const tagRPT3& start, const tagRPT3& end);
void accSeg3Clear(tagRVCT3& seg);
tagRVCT3 accSeg3Half(const tagRVCT3& seg);               // end at the midpoint
tagRVCT3 accSeg3Scale(const tagRVCT3& seg, double f);    // end = start + (end - start) * f
tagRVCT3 accSeg3Scaled(const tagRVCT3& seg, double f);
tagRVCT3 accSeg3ScaleByInt(const tagRVCT3& seg, int f);
tagRVCT3 accSeg3UnitLen(const tagRVCT3& seg);            // end one unit from start; zero length stays
// From seg's start to start + (seg's vector x other's vector): a line at right angles to both.
tagRVCT3 accSeg3CrossPerp(const tagRVCT3& seg, const tagRVCT3& other);

// Scale rules of a sheet: flag A (the sheet scales by view), flag B (it has scale values of its
// own, o1 and o2), and the drawing's values s1 and s2. A null sheet scales nothing.
double accViewScale(const BGB_CSheet* sheet);             // o1 with A and B, else s1
double accViewScale2(const BGB_CSheet* sheet);            // o2 with A and B, else s2
double accScaleByView(const double* value, const BGB_CSheet* sheet);   // v * s2 * (B ? o1 : s1)
double accScaleByView2(double value, const BGB_CSheet* sheet);         // v * s1 * (B ? o2 : s2)
double accScaleByView3(double value, const BGB_CSheet* sheet);         // as accScaleByView

// Applies a further turn by an angle (degrees) about a point to the host's planar transform.
void accTurnOpe(double deg, const tagRPT& centre);

// Placement transform of a copied or placed figure: two planar matrices, a block of the host's,
// the offsets and three scale factors.
struct tagACC_PlaceTrans {
  tagRMATX m1;
  tagRMATX m2;
  uint8_t block[16];
  tagRPT3 offset;
  double scale[3];
};
static_assert(sizeof(tagACC_PlaceTrans) == 160 && offsetof(tagACC_PlaceTrans, block) == 96 &&
              offsetof(tagACC_PlaceTrans, offset) == 112 && offsetof(tagACC_PlaceTrans, scale) == 136);
// Both matrices the identity, block and offsets 0, scale factors 1.
tagACC_PlaceTrans* accPlaceTransInit(tagACC_PlaceTrans* rec);
