// Shared geometry helpers: 3-D points and segments, and the scale rules of a sheet.
#include "ACC_Geom.h"
#include "ACC_SourceInfo.h"
#include "geomkit.h"
#include <cstring>

// Does arithmetic on 3-D points and segments and works out the scales of a sheet. The functions
// that scale or redirect a segment keep its start and compute a new end from its vector, leaving
// the input as it was. The scale functions choose between the sheet's own values and the
// drawing's, with 1.0 standing in when the sheet has no drawing.
ACMD_SOURCE_INFO(".\\ACC_Geom.cpp");

double accLineLength(const tagRLINE& line) { return lfigLengPtPt(&line.s, &line.e); }

void accPt3AddTo(tagRPT3& p, const tagRPT3& v) { p = p.Add(v); }

void accPt3ScaleBy(tagRPT3& p, double f) {
  p.x *= f;
  p.y *= f;
  p.z *= f;
}

tagRPT3 accPt3Unit(const tagRPT3& v) {
  double len = v.Length();
  if (lfigCmpr0D(len) == 0) return v;   // zero within the host's length tolerance
  return {v.x / len, v.y / len, v.z / len};
}

tagRVCT3 accSeg3FromPts(const tagRPT3& start, const tagRPT3& end) { return {start, end}; }

void accSeg3Clear(tagRVCT3& seg) { seg = tagRVCT3{}; }

tagRVCT3 accSeg3Scale(const tagRVCT3& seg, double f) {
  tagRPT3 d = seg.Vector();
  accPt3ScaleBy(d, f);
  // A segment from (1,0,0) to (5,0,0) with f = 0.5 ends at (3,0,0); a negative f turns it round
  // its start.
  return {seg.s, seg.s.Add(d)};
}

tagRVCT3 accSeg3Half(const tagRVCT3& seg) { return accSeg3Scale(seg, 0.5); }
tagRVCT3 accSeg3Scaled(const tagRVCT3& seg, double f) { return accSeg3Scale(seg, f); }
tagRVCT3 accSeg3ScaleByInt(const tagRVCT3& seg, int f) { return accSeg3Scale(seg, double(f)); }

tagRVCT3 accSeg3UnitLen(const tagRVCT3& seg) { return {seg.s, seg.s.Add(accPt3Unit(seg.Vector()))}; }

tagRVCT3 accSeg3CrossPerp(const tagRVCT3& seg, const tagRVCT3& other) {
  const tagRPT3 a = seg.Vector(), b = other.Vector();
  // Vectors (1,0,0) and (0,1,0) give (0,0,1). The result is not normalised, and parallel vectors
  // give a segment of zero length.
  const tagRPT3 c{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  return {seg.s, seg.s.Add(c)};
}

namespace {
bool ownScale(const BGB_CSheet* sheet) { return sheet->flagA && sheet->flagB; }
double drawingScale1(const BGB_CSheet* sheet) { return sheet->zum ? sheet->zum->scale1 : 1.0; }
double drawingScale2(const BGB_CSheet* sheet) { return sheet->zum ? sheet->zum->scale2 : 1.0; }
}  // namespace

double accViewScale(const BGB_CSheet* sheet) {
  if (!sheet) return 1.0;
  return ownScale(sheet) ? sheet->own1 : drawingScale1(sheet);
}

double accViewScale2(const BGB_CSheet* sheet) {
  if (!sheet) return 1.0;
  return ownScale(sheet) ? sheet->own2 : drawingScale2(sheet);
}

double accScaleByView(const double* value, const BGB_CSheet* sheet) {
  if (!sheet || !sheet->flagA) return *value;
  // For a value of 10 with scale2 = 2 and scale1 = 50 the result is 1000; with flagB set and own1
  // = 20 it is 400.
  return *value * drawingScale2(sheet) * (sheet->flagB ? sheet->own1 : drawingScale1(sheet));
}

double accScaleByView2(double value, const BGB_CSheet* sheet) {
  if (!sheet || !sheet->flagA) return value;
  // The two scales swap roles here: scale1 is the fixed factor and flagB replaces scale2.
  return value * drawingScale1(sheet) * (sheet->flagB ? sheet->own2 : drawingScale2(sheet));
}

double accScaleByView3(double value, const BGB_CSheet* sheet) { return accScaleByView(&value, sheet); }

void accTurnOpe(double deg, const tagRPT& centre) { lmtransOpeTurn(deg, &centre); }

tagACC_PlaceTrans* accPlaceTransInit(tagACC_PlaceTrans* rec) {
  rec->m1 = lfigMatxSet(1, 0, 0, 1, 0, 0);
  rec->m2 = lfigMatxSet(1, 0, 0, 1, 0, 0);
  std::memset(rec->block, 0, sizeof rec->block);
  rec->offset = tagRPT3{};
  for (double& f : rec->scale) f = 1.0;
  return rec;
}
