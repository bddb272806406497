// Corner tees where a run meets a member's side, and the trial fittings that tell how long a
// fitting will be before it is built: each is built as a preview on standard lines and measured
// where the creator left its lines.
#include <algorithm>
#include <cmath>
#include "ACC_Geom.h"
#include "AcmdRolb2.h"
#include "AcmdRootTee.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Fit.h"
#include "forms.h"
#include "geomkit.h"
#include "lfig_equ.h"
#include "AcmdRootData.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

namespace {

tagRPT3 unitOf(const tagRPT3& v) { return accPt3Unit(v); }

bool sameDirection(const tagRPT3& u, const tagRPT3& w) {
  const tagRPT3 a = unitOf(u), b = unitOf(w);
  return lchkpos3dPtPt(&a, &b) != 0;
}

// The meeting point of two 3-D lines (as whole lines); false when they are parallel or pass
// each other.
bool meet(const tagRVCT3& a, const tagRVCT3& b, tagRPT3* x) {
  const tagRPT3 da = a.Vector(), db = b.Vector(), w = a.s.Sub(b.s);
  const double aa = da.x * da.x + da.y * da.y + da.z * da.z, bb = db.x * db.x + db.y * db.y + db.z * db.z;
  const double ab = da.x * db.x + da.y * db.y + da.z * db.z;
  const double den = aa * bb - ab * ab;
  if (aa <= 0 || bb <= 0 || den <= 1e-12 * aa * bb) return false;
  const double wa = w.x * da.x + w.y * da.y + w.z * da.z, wb = w.x * db.x + w.y * db.y + w.z * db.z;
  const double s = (ab * wb - bb * wa) / den, t = (aa * wb - ab * wa) / den;
  const tagRPT3 pa = a.s.Add({da.x * s, da.y * s, da.z * s}), pb = b.s.Add({db.x * t, db.y * t, db.z * t});
  if (pa.Sub(pb).Length() >= 0.001) return false;
  *x = pa;
  return true;
}

// The meeting point of two lines in one projection (coordinates i and j of the points); false
// when either has no extent there or they are parallel.
bool meetIn(const tagRVCT3& a, const tagRVCT3& b, int i, int j, double* u, double* v) {
  auto c = [](const tagRPT3& p, int k) { return k == 0 ? p.x : k == 1 ? p.y : p.z; };
  const double ax = c(a.s, i), ay = c(a.s, j), bx = c(b.s, i), by = c(b.s, j);
  const double dax = c(a.e, i) - ax, day = c(a.e, j) - ay, dbx = c(b.e, i) - bx, dby = c(b.e, j) - by;
  if ((std::fabs(dax) < 0.001 && std::fabs(day) < 0.001) || (std::fabs(dbx) < 0.001 && std::fabs(dby) < 0.001))
    return false;
  const double den = dax * dby - day * dbx;
  if (std::fabs(den) < 1e-12) return false;
  const double s = ((bx - ax) * dby - (by - ay) * dbx) / den;
  *u = ax + dax * s;
  *v = ay + day * s;
  return true;
}

// After a 93 tee: the run line's start is put on the member axis in the projections where the
// two lines cross.
void alignStart(const tagRVCT3& a, tagRVCT3* b) {
  double u = 0, v = 0, xu = 0, xv = 0, yu = 0, yv = 0;
  const bool plan = meetIn(a, *b, 0, 1, &u, &v);
  const bool xz = meetIn(a, *b, 0, 2, &xu, &xv);
  const bool yz = !xz && meetIn(a, *b, 1, 2, &yu, &yv);
  if (plan) {
    b->s.x = u;
    b->s.y = v;
    if (xz) b->s.z = xv;
    else if (yz) b->s.z = yv;
  } else if (xz) {
    b->s.x = xu;
    b->s.z = xv;
  } else if (yz) {
    b->s.y = yu;
    b->s.z = yv;
  }
}

}  // namespace

void acmdRouteBuildCorner(tagACD_RootContext& ctx, BGB_CSheet* sheet, uint8_t* counter, tagRVCT3* a, tagRVCT3* b,
                          tagACD_RouteSize* sizeA, tagACD_RouteSize* sizeB, uint8_t sysClass, int16_t usage,
                          B_CListForm* list, uint8_t append, int32_t mode, uint8_t lineForm, uint8_t runKind,
                          ZFG_CHGroupAttInf* group) {
  if (!counter || !a || !b || !sizeA || !sizeB) return;
  tagRPT3 x;
  if (!meet(*a, *b, &x)) return;
  const tagRPT3 dir = a->Vector();
  if (!sameDirection(x.Sub(a->s), dir)) a->s = x;
  if (sameDirection(x.Sub(a->e), a->Vector())) a->e = x;
  const int8_t partKind = static_cast<int8_t>(sysClass);
  auto tee = [&](uint8_t type, bool reversed) {
    if (reversed) acmdRouteSwapEnds(a);
    acmdRouteMakeTee92or42(ctx, sheet, a, b, sizeA, sizeB, list, append, mode, runKind, lineForm, type, partKind, usage,
                           group);
    if (reversed) acmdRouteSwapEnds(a);
  };
  switch (*counter) {
    case 0: tee(0, false); break;
    case 1: tee(0, true); break;
    case 2: {
      const tagRVCT3 ka = *a, kb = *b;
      const tagACD_RouteSize sa = *sizeA, sb = *sizeB;
      // A committing call asks first whether the 93 tee applies, so that the 92 tee the branch
      // fitting falls back on is not made as well as the 45-degree tee made in its place.
      int r = 2;
      if (mode == 1 || mode == 4) {
        r = acmdRouteMakeBranchFitting(ctx, sheet, a, b, sizeA, sizeB, partKind, usage, list, append, mode, runKind,
                                       lineForm, group);
      } else {
        tagRVCT3 ta = *a, tb = *b;
        tagACD_RouteSize tsa = *sizeA, tsb = *sizeB;
        B_CListForm scratch;
        r = acmdRouteMakeBranchFitting(ctx, sheet, &ta, &tb, &tsa, &tsb, partKind, usage, &scratch, 0,
                                       acmdRouteNormalizeShapeKind(mode), runKind, lineForm, nullptr);
        if (r == 1)
          r = acmdRouteMakeBranchFitting(ctx, sheet, a, b, sizeA, sizeB, partKind, usage, list, append, mode, runKind,
                                         lineForm, group);
      }
      if (r == 2) {
        *counter = 3;
        *a = ka;
        *b = kb;
        *sizeA = sa;
        *sizeB = sb;
        if (list) list->DelAll();
        tee(2, false);
      } else {
        alignStart(*a, b);
      }
      break;
    }
    case 3: tee(2, false); break;
    case 4: tee(2, true); break;
    default: tee(1, false); break;
  }
}

double acmdRouteTryBendGeometry(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagACD_RouteSize* a, tagACD_RouteSize* b,
                                uint8_t v, uint8_t sysClass, int16_t usage, uint8_t lengthFlag, uint8_t runKind) {
  B_CListForm list;
  tagRVCT3 m{{-1, 0, 0}, {1, 0, 0}}, n{{0, 0, 0}, {0, 1, 0}};
  const int8_t partKind = static_cast<int8_t>(sysClass);
  if (v <= 1) {
    acmdRouteMakeTee92or42(ctx, sheet, &m, &n, a, b, &list, 0, 1, runKind, 0, 0, partKind, usage, nullptr);
    return lengthFlag == 1 ? n.Length() : m.s.Sub(n.s).Length();
  }
  if (v == 2) {
    const int r =
        acmdRouteMakeBranchFitting(ctx, sheet, &m, &n, a, b, partKind, usage, &list, 0, 1, runKind, 0, nullptr);
    return r == 1 ? n.e.Length() : n.Length();
  }
  acmdRouteMakeTee92or42(ctx, sheet, &m, &n, a, b, &list, 0, 1, runKind, 0, v <= 4 ? 2 : 1, partKind, usage, nullptr);
  return n.Length();
}

double acmdRouteBendAngleForOffset(BGB_CSheet* sheet, uint8_t runKind, int, tagACD_RouteSize* size, double b,
                                   double c, double d, int passed) {
  const double ab = std::fabs(b);
  if (acmdRouteScaleDrawParm(sheet, runKind, size, passed) == 2) {
    // |b| = c (1 - cos t) + d sin t, as a quadratic in x = sin t; the larger root is the bend.
    const double qa = c * c + d * d, qb = 2 * c * d - 2 * d * ab, qc = ab * ab - 2 * c * ab;
    if (qa <= 0) return 0;
    tagLFG_EquSolu roots;
    if (lfigEqu2D(qa, qb, qc, &roots) != 2) return 0;
    const double x = roots.x2;
    return std::fabs(x) >= 1 ? 0 : std::asin(x);
  }
  if (c + d <= 0 || ab / (c + d) > 1) return 0;   // no bend reaches the offset
  return std::asin(ab / (c + d));
}

void acmdRouteJoinEndsWithSocket(BGB_CSheet* sheet, tagACD_RouteSize* a, tagACD_RouteSize* b, uint8_t runKind,
                                 int startFlag, double* length, tagACD_RootContext* ctx) {
  if (length) *length = 0;
  if (!a || !b) return;
  uint8_t exchanged = 0;
  if ((runKind == ACD_RUN_PIPE || runKind == ACD_RUN_DRAIN) && a->size1 < b->size1) {
    std::swap(*a, *b);
    exchanged = 1;
  }
  tagRVCT3 l1{{-1, 0, 0}, {0, 0, 0}}, l2{{0, 0, 0}, {1000, 0, 0}};
  const tagRPT3 up{0, 0, 1};
  B_CListForm list;
  const bool refr = runKind == ACD_RUN_REFR;
  acmdRouteMakeSocket(*ctx, sheet, &l1, &l2, &up, a, b, &list, 0, 1, refr ? 4 : runKind, 0,
                      static_cast<uint8_t>(refr ? 1 : startFlag), 0, exchanged, -1, -1);
  if (length) *length = l1.s.Sub(l2.e).Length();
}

double acmdRouteDuct92BranchLength(BGB_CSheet* sheet, tagACD_RouteSize* mainSize, tagACD_RouteSize* branchSize,
                                   uint8_t startFlag, tagACD_RootContext* ctx) {
  tagRVCT3 m{{-100, 0, 0}, {100, 0, 0}}, n{{0, 0, 0}, {0, -100, 0}};
  B_CListForm list;
  acmdRouteMakeDuct92(sheet, &m, &n, 0, mainSize, branchSize, &list, 0, 1, startFlag, ctx ? ctx->run : nullptr, -1,
                      -1, nullptr);
  return n.Length();
}

void acmdRouteRunSizeAtEnd(uint8_t runKind, tagACD_RootMember* end, tagACD_RouteSize* out, tagACD_RootContext& ctx) {
  if (!end || !out) return;
  const bool crossed = (runKind == ACD_RUN_RECT && end->runKind == ACD_RUN_ROUND) ||
                       (runKind == ACD_RUN_ROUND && end->runKind == ACD_RUN_RECT);
  // A rectangular run that meets a rectangular duct's end keeps its own size: a transition joins
  // the two sizes, as at the end a run starts from.
  const bool rectEnd = runKind == ACD_RUN_RECT && end->runKind == ACD_RUN_RECT;
  if (end->endState != ACD_END_SIDE && !crossed && !rectEnd && acmdGetShokiKindFlag(runKind)) {
    *out = end->size;
    return;
  }
  acmdRouteGetCurrentSize(runKind, out);
  if (runKind == ACD_RUN_RECT || acmdRouteDrawnSingleLine(end->sheet, end->runKind, &end->size) ||
      end->size.size1 >= out->size1)
    return;
  B_CListForm list;
  tagRVCT3 m{{-100, 0, 0}, {100, 0, 0}}, n{{0, 0, 0}, {0, 100, 0}};
  tagACD_RouteSize a = end->size;
  tagACD_RootData* st = ctx.data;
  if (runKind == ACD_RUN_ROUND || runKind == ACD_RUN_PIPE || runKind == ACD_RUN_DRAIN) {
    if (st->startMarker != 0) st->kindAllowed[3] = 1;
    acmdRouteBuildCorner(ctx, end->sheet, &st->kindVariant[3], &m, &n, &a, out, end->sysKind, end->usageRow, &list, 0,
                         1, end->joint1, end->runKind, nullptr);
  } else {
    acmdRouteMakeFitting92(ctx, end->sheet, &m, &n, &a, out, &list, 0, 1, end->runKind, 0, end->joint1,
                           static_cast<int8_t>(end->sysKind), end->usageRow, nullptr);
  }
}

double acmdRouteBranch45Offset(tagRPT3 p, tagRVCT3 l, tagRPT3 q, tagRVCT3* out, int reverse) {
  l.s.z = l.e.z = p.z;
  tagRPT3 f;
  lpt3dVertToLine(&p, &l, &f);
  const double t = f.Sub(p).Length();
  tagRVCT3 m{f, q};
  m.s.z = m.e.z = p.z;
  if (reverse && sameDirection(m.Vector(), l.Vector())) m.e = f.Sub(q.Sub(f));
  const tagRPT3 u = unitOf(m.Vector());
  const tagRPT3 r = f.Add({u.x * t, u.y * t, u.z * t});
  if (out) *out = {r, p};
  return std::hypot(q.x - r.x, q.y - r.y);
}
