// The size-change fitting at a run end: the equivalent nominal sizes that need none, and the
// socket placed half the clearance beyond the run end, tried in preview first so that it starts
// at the run end (round ducts too: their sockets sit about their joint point), then created or
// previewed.
#include "AcmdRootSize.h"
#include <cmath>
#include <cstring>
#include <strings.h>
#include <utility>
#include "ACC_SourceInfo.h"
#include "AcmdRolb2.h"
#include "AcmdRolb2_Frame.h"
#include "Acmdrolb.h"
#include "forms.h"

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

}  // namespace

void acmdRouteMakeSizeChange(BGB_CSheet* sheet, tagRVCT3* seg, tagRPT3* dir, tagACD_RouteSize* fromSize,
                             tagACD_RouteSize* toSize, double clearance, uint8_t kind, int drawRequest,
                             uint8_t jointStyle, uint8_t side, B_CListForm* form, int8_t systemKind,
                             int16_t usageIndex, int32_t mode, int forceFitting, double*, int) {
  if (!sheet || !seg || !fromSize || !toSize) return;
  if (kind == ACD_RUN_RECT || kind > ACD_RUN_REFR) {
    ACMD_MARK(1);   // rectangular transitions are not made here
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
  const tagRPT3 p = along(e, u, clearance / 2);
  tagRVCT3 a{e, p};
  *seg = {p, along(p, u, 5000)};
  tagACD_RouteSize c1 = *fromSize, c2 = *toSize;
  uint8_t exchanged = 0;
  if (pipe && c1.size1 < c2.size1) {
    std::swap(c1, c2);
    exchanged = 1;
  }
  const bool refr = kind == ACD_RUN_REFR;
  tagACD_RootContext* ctx = &acmdRootContext;
  auto socket = [&](tagRVCT3* l1, tagRVCT3* l2, tagACD_RouteSize* s1, tagACD_RouteSize* s2, B_CListForm* list,
                    int add, int32_t m) {
    return acmdRouteMakeSocket(sheet, l1, l2, dir, s1, s2, list, add, m, kind, drawRequest, refr ? 1 : 0, ctx,
                               refr ? 0 : side, refr ? 0 : exchanged, systemKind, usageIndex);
  };
  tagRVCT3 keptSeg = *seg;
  bool swapSeg = false;
  {
    // A trial places the socket; it is then moved to start at the run end.
    tagACD_RouteSize t1 = c1, t2 = c2;
    socket(&a, seg, &t1, &t2, nullptr, 0, 1);
    const tagRPT3 d = e.Sub(a.s);
    translate(&a, d);
    translate(seg, d);
    if (pipe && exchanged) {
      const double la = a.Length(), ls = seg->Length();
      const tagRPT3 su = unitOf(*seg);
      a.e = along(seg->e, su, -la);
      seg->s = a.e;
      seg->e = along(seg->s, su, -ls);
      keptSeg = *seg;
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
  const int32_t m = mode == 1 || mode == 4 ? 1 : 0;
  const int ok = socket(&a, seg, &c1, &c2, form, 1, m);
  *toSize = exchanged ? c1 : c2;
  if (swapSeg) *seg = keptSeg;
  if (!ok) *seg = kept;
}
