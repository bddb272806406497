// The size-change fitting at a run end: the equivalent nominal sizes that need none, the
// rectangular transition whose length comes from the transition settings, and the socket (or
// the cap joint) placed half the clearance beyond the run end, tried in preview first so that it
// starts at the run end (round ducts too: their sockets sit about their joint point), then
// created or previewed.
#include "AcmdRootSize.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <strings.h>
#include <utility>
#include "ACC_SourceInfo.h"
#include "AcmdRolb2.h"
#include "AcmdRolb2_Frame.h"
#include "Acmdrolb.h"
#include "AcmdRouteDispatch.h"
#include "AcmdRouteHost.h"
#include "AcmdSteel.h"
#include "codekit.h"
#include "corekit.h"
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "ventui.h"
#include "AcmdRootData.h"
#include "AcmdRootContext.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdRootSize.cpp");

namespace {

tagRPT3 unitOf(const tagRVCT3& l) {
  const tagRPT3 v = l.Vector();
  const double n = v.Length();
  return n > 0 ? tagRPT3{v.x / n, v.y / n, v.z / n} : v;
}

tagRPT3 along(const tagRPT3& p, const tagRPT3& u, double t) { return p.Add({u.x * t, u.y * t, u.z * t}); }

void translate(tagRVCT3* l, const tagRPT3& d) {
  l->s = l->s.Add(d);
  l->e = l->e.Add(d);
}

// True when the usage's joint family treats only 75/80 as a real change of size.
bool onlyPair7580(const ACD_CRouteFitFrame& f) {
  const std::string fam = f.Family();
  for (const char* x : {"JSAS", "JTNY", "JMRJ"})
    if (strcasecmp(fam.c_str(), x) == 0) return true;
  return false;
}

// The sheet's own first scale value when it carries a pair of its own, else the drawing's.
double sheetScale(const BGB_CSheet* sheet) {
  if (sheet->flagA && sheet->flagB && sheet->own1 != 0) return sheet->own1;
  return sheet->zum ? sheet->zum->scale1 : 1.0;
}

// Length of a rectangular transition between two sizes: by the taper angle (one-sided when the
// larger change lies on an aligned side), or by the length setting; never below 100.
double rectTransitionLength(BGB_CSheet* sheet, const tagACD_RouteSize& a, const tagACD_RouteSize& b, uint8_t side) {
  const ZGB_CShoki* sk = acmdShokiOf(sheet->zum);
  const int t = sk ? sk->GetShowScaleFract(acmdSheetScaleDen(sheet)) : 7;
  const double base = sk && t >= 0 && t < 7 ? 2 * sk->scaleRows[t].flangeWidth * sheetScale(sheet) : 0;
  double len = 0, m = 0;
  const bool byLength = sk && sk->marume.transByLength != 0;
  if (!byLength) {
    const double dw = std::fabs(double(a.size1) - b.size1), dh = std::fabs(double(a.size2) - b.size2);
    const bool oneSided = dh > dw ? AGB_sCSys.levelRef != 0 : side != 0;
    m = std::max(dw, dh);
    const double angle = AGB_sCSys.transAngle;
    if (m > 0) len = oneSided ? m / lcalcTan(angle) + base : m / (2 * lcalcTan(angle / 2)) + base;
  }
  if (byLength || m == 0) len = AGB_sCSys.transLength >= base ? AGB_sCSys.transLength : base + 50;
  return std::max(len, 100.0);
}

}  // namespace

void acmdRouteMakeSizeChange(tagACD_RootContext& ctxIn, BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* dir,
                             tagACD_RouteSize* fromSize, tagACD_RouteSize* toSize, double clearance, uint8_t kind,
                             int drawRequest, uint8_t jointStyle, uint8_t side, B_CListForm* form, int8_t systemKind,
                             int16_t usageIndex, int32_t mode, int forceFitting, double* levelShift, int capValue) {
  if (!sheet || !seg || !fromSize || !toSize) return;
  if (kind > ACD_RUN_REFR) {
    ACMD_MARK(1);
    return;
  }
  ACD_CRouteFitFrame f;
  if (!f.Init(sheet, kind, 0, mode)) return;
  f.Usage(systemKind, usageIndex);
  const tagRVCT3 kept = *seg;
  const bool pipe = kind == ACD_RUN_PIPE || kind == ACD_RUN_DRAIN;
  if (pipe && !forceFitting && jointStyle != 2 && fromSize->size1 != toSize->size1 &&
      acmdRouteJointCodesCompatible(fromSize->size1, toSize->size1, nullptr)) {
    const bool is7580 = std::min(fromSize->size1, toSize->size1) == 75 && std::max(fromSize->size1, toSize->size1) == 80;
    if (!onlyPair7580(f) || !is7580) {
      fromSize->size1 = toSize->size1;
      return;
    }
  }
  const tagRPT3 u = unitOf(*seg), e = seg->e;
  tagRPT3 p = along(e, u, clearance / 2);
  tagRVCT3 a{e, p};
  const tagRVCT3& upAxis = ctxIn.data->upAxis;
  const tagRVCT3 up = upAxis.Length() > 0 ? upAxis : tagRVCT3{{0, 0, 0}, {0, 0, 1}};
  const bool horizontal = std::fabs(lfig3dGetVctVctAng(&up, &a) - 90) < LFIG_TOL_ANG;
  const bool section = sheet->zum && sheet->zum->side.GetKindOfPlan() == BGB_PLAN_SECTION;
  const tagRPT3 side0 = dir ? *dir : tagRPT3{0, 0, 1};
  if (kind != ACD_RUN_RECT) {
    *seg = {p, along(p, u, 5000)};
  } else {
    // The transition's near half ends at P; its far half is the run moved to where the sizes'
    // alignment puts it.
    const double ratio = acmdSheetScaleRatio(sheet);
    const double half = rectTransitionLength(sheet, *fromSize, *toSize, side) * ratio / 2;
    p = along(e, u, half);
    a = {e, p};
    const double hoff = (double(fromSize->size2) - toSize->size2) * ratio / 2;
    if (section) {
      *seg = {p, along(p, u, half)};
      acmdRouteShiftRun(seg, &side0, hoff, seg, side);
    } else {
      const double woff = (double(fromSize->size1) - toSize->size1) * ratio / 2;
      tagRPT3 s = p;
      const uint8_t ref = AGB_sCSys.levelRef;
      if (!horizontal && ref != 0) s = along(p, side0, ref == 1 ? hoff : -hoff);
      *seg = {s, along(s, u, half)};
      acmdRouteShiftRun(seg, &side0, woff, seg, side);
    }
  }
  tagACD_RouteSize c1 = *fromSize, c2 = *toSize;
  uint8_t exchanged = 0;
  if (pipe && c1.size1 < c2.size1) {
    std::swap(c1, c2);
    exchanged = 1;
  }
  const bool refr = kind == ACD_RUN_REFR;
  const bool cap = pipe && jointStyle == 2;
  tagACD_RootContext* ctx = &ctxIn;
  auto creator = [&](tagRVCT3* l1, tagRVCT3* l2, tagACD_RouteSize* s1, tagACD_RouteSize* s2, B_CListForm* list,
                     int add, int32_t m) {
    if (cap)
      return acmdRouteMakeCapJoint(sheet, l1, l2, dir, s1, s2, list, add, m, kind, drawRequest, ctx, exchanged,
                                   systemKind, usageIndex, m == 0 ? capValue : 0);
    return acmdRouteMakeSocket(*ctx, sheet, l1, l2, dir, s1, s2, list, add, m, kind, drawRequest, refr ? 1 : 0,
                               refr ? 0 : side, refr ? 0 : exchanged, systemKind, usageIndex);
  };
  tagRVCT3 keptSeg = *seg;
  bool swapSeg = false;
  if (kind != ACD_RUN_RECT) {
    // A trial places the fitting; it is then moved to start at the run end.
    tagACD_RouteSize t1 = c1, t2 = c2;
    creator(&a, seg, &t1, &t2, nullptr, 0, 1);
    const tagRPT3 d = e.Sub(a.s);
    translate(&a, d);
    translate(seg, d);
    if (pipe && exchanged) {
      // The larger size goes first, so the fitting is laid from the run's far side back to the
      // run end; the run itself goes on from the translated line, the way it came.
      keptSeg = *seg;
      const tagRVCT3 oa = a, os = *seg;
      a = {os.e, os.s};
      *seg = {oa.e, oa.s};
      swapSeg = true;
    } else if (refr && (toSize->sizeA < fromSize->sizeA || toSize->sizeB < fromSize->sizeB)) {
      keptSeg = *seg;
      std::swap(c1, c2);
      const tagRVCT3 oa = a, os = *seg;
      a = {os.e, os.s};
      *seg = {oa.e, oa.s};
      swapSeg = true;
    }
  }
  // A horizontal rectangular run in plan takes the extra level with the centre as reference.
  const bool shiftLevel = kind == ACD_RUN_RECT && !section && levelShift && horizontal;
  const uint8_t savedRef = AGB_sCSys.levelRef;
  if (shiftLevel) {
    AGB_sCSys.levelRef = 0;
    seg->s.z += *levelShift;
    seg->e.z += *levelShift;
  }
  const int32_t m = mode == 1 || mode == 4 ? 1 : 0;
  int ok = 0;
  if (kind == ACD_RUN_RECT) {
    // The rectangular piece spans from the end of the run arriving at it to the start of the run
    // leaving it: from the run end to where the run goes on.
    tagRVCT3 arriving{along(e, u, -1.0), e}, leaving = *seg;
    ok = creator(&arriving, &leaving, &c1, &c2, form, 1, m);
  } else {
    ok = creator(&a, seg, &c1, &c2, form, 1, m);
  }
  if (shiftLevel) AGB_sCSys.levelRef = savedRef;
  *toSize = exchanged ? c1 : c2;
  if (swapSeg) *seg = keptSeg;
  if (!ok) *seg = kept;
}
