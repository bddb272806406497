// Measures of the re-layout on its two end records: whether the run's size matches the sizes at
// the two ends, how far each end's centre line lies from the line that aligns the run's edge
// with the member's edge, the order of an end pair, and on which side of a run a second run
// crosses it in plan. None of them changes the drawing.
#include <algorithm>

#include "ACC_Geom.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Relayout.h"
#include "AcmdRouteHost.h"
#include "bform.h"
#include "codekit.h"
#include "geomkit.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "zlm_vectunit.h"

namespace {

// With no sheet, or a sheet whose zum is null, the plan counts as BGB_PLAN_VIEW, so callers need
// no null check of their own.
int planKindOf(const BGB_CSheet* sheet) {
  return sheet && sheet->zum ? sheet->zum->side.GetKindOfPlan() : BGB_PLAN_VIEW;
}

// The two allowance bytes of the settings of a sheet's drawing: g (the branch method of
// rectangular ducts) and o (non-zero turns the 200 allowance of round runs off).
void allowanceBytes(const BGB_CSheet* sheet, uint8_t* g, uint8_t* o) {
  // Without settings both bytes become 0, which is itself a meaningful choice: the 200 allowance
  // then applies to both rectangular and round runs.
  const ZGB_CShoki* shoki = acmdShokiOf(sheet ? sheet->zum : nullptr);
  *g = shoki ? shoki->general.rectTakeOff : 0;
  *o = shoki ? shoki->general.roundTakeOff : 0;
}

// One side of the code, or a fixed value.
struct Side {
  // For a rectangular run in a section this holds size2, otherwise size1.
  int e;           // the run's size across
  // Gives 1 for a difference and 0 for an exact match, so results can be added up directly as bits
  // of the code.
  int cmp(int x) const { return e != x ? 1 : 0; }
};

}  // namespace

// The result is a two-bit code: 1 means the run's size differs at end a, 2 at end b, 3 at both. A
// 0 means no mismatch to report, but also null input or a combination of kinds, states and type
// that no branch handles.
uint8_t acmdRouteSizeAlignCode(tagACD_RootMember* a, const tagRVCT3*, tagACD_RootMember* b, const tagRVCT3*,
                               uint8_t runKind, const tagACD_RouteSize* runSize, uint8_t type, int planKind) {
  if (!a || !b || !runSize) return 0;
  const bool section = planKind == BGB_PLAN_SECTION;
  const bool rectRun = runKind == ACD_RUN_RECT;
  const Side s{section ? (rectRun ? runSize->size2 : runSize->size1) : runSize->size1};
  const int K = section ? runSize->size1 : runSize->size2;
  // Only rectangular ends switch to size2 in a section; other ends keep size1 in every plan kind.
  const int dA = section && a->runKind == ACD_RUN_RECT ? a->size.size2 : a->size.size1;
  const int cB = section && b->runKind == ACD_RUN_RECT ? b->size.size2 : b->size.size1;
  const int nA = section ? a->runSize.size2 : a->runSize.size1;
  const int nB = section ? b->runSize.size2 : b->runSize.size1;
  uint8_t g = 0, o = 0;
  allowanceBytes(a->sheet, &g, &o);

  // Rule for a rectangular run at a state 2 end, where n is the size of the member's run and p the
  // size of the end. Types 3 and 4 always report a difference. With g at 0 and n = 400, only a run
  // of 600 matches; with g at 1, only 400 does.
  auto gRule = [&](int n, int p) {
    if (type == 3 || type == 4) return 1;
    switch (g) {
      case 0: return s.cmp(n + 200);
      case 1: return s.cmp(n);
      case 2: return 1;
      default: return s.cmp(p);
    }
  };
  auto oRule = [&](int n, int p) { return o == 0 ? s.cmp(n + 200) : s.cmp(p); };
  auto code = [](int sideA, int sideB) { return static_cast<uint8_t>(sideA + 2 * sideB); };
  // A single matching end is enough to clear the whole code, unlike code(), which reports each end
  // separately.
  auto both = [](int sideA, int sideB) { return static_cast<uint8_t>(sideA && sideB ? 3 : 0); };
  // Never yields 0: when both ends match, the result is still 1.
  auto tt = [&](int sideA, int sideB) { return !sideA && !sideB ? uint8_t(1) : code(sideA, sideB); };

  const uint8_t ka = a->runKind, kb = b->runKind;
  if ((ka != 0 && ka != 1) || (kb != 0 && kb != 1)) return 0;
  const uint8_t sa = a->endState, sb = b->endState;
  const bool aS = sa == 1 || sa == 3, aD = sa == 2, a4 = sa == 4;
  const bool bS = sb == 1 || sb == 3, bD = sb == 2, b4 = sb == 4;
  const bool known = type == 2 || type == 3 || type == 4;
  const int eqA = s.cmp(dA), eqB = s.cmp(cB);
  // Compares with the smaller of the end's size and the run's other dimension. For an end of 500
  // and a run of 300 across, a K of 300 matches, while a K of 200 does not.
  const int minA = s.cmp(std::min(dA, K)), minB = s.cmp(std::min(cB, K));

  if (rectRun) {
    if (ka == 0 && kb == 0) {
      // Stands before the test of type, so this pair gives 3 whatever the type is.
      if (aD && bD) return 3;
      if (!known) return 0;
      // With a run of 300 and ends of 300 and 400, type 2 gives 0, type 3 gives 2 and type 4 gives
      // 3, since type 4 sets the bit of end a regardless of its size.
      if (aS && bS) return type == 2 ? both(eqA, eqB) : type == 3 ? code(eqA, eqB) : code(1, eqB);
      if (aS && bD) return type == 2 ? code(eqA, gRule(nB, cB)) : type == 3 ? code(eqA, 1) : code(1, 1);
      if (aD && bS) return type == 2 ? code(gRule(nA, dA), eqB) : code(1, eqB);
      return 0;
    }
    if (!known) return 0;
    if (ka == 0 && kb == 1) {
      if (aS && (bS || b4)) return type == 2 ? both(eqA, eqB) : type == 3 ? code(eqA, eqB) : code(1, eqB);
      if (aS && bD) return type == 4 ? code(1, minB) : code(eqA, minB);
      if (aD && (bS || b4)) return type == 2 ? code(gRule(nA, dA), eqB) : code(1, eqB);
      if (aD && bD) return type == 2 ? code(gRule(nA, dA), minB) : code(1, minB);
      return 0;
    }
    if (ka == 1 && kb == 0) {
      if (aS && (bS || b4)) return type == 2 ? both(eqA, eqB) : code(eqA, eqB);
      if (aS && bD) return type == 2 ? code(eqA, gRule(nB, cB)) : code(eqA, 1);
      if (aD && (bS || b4)) return code(minA, eqB);
      if (aD && bD) return type == 2 ? code(minA, gRule(nB, cB)) : code(minA, 1);
      return 0;
    }
    // 1, 1
    if ((aS && (bS || b4)) || (!aS && !aD && b4)) return type == 2 ? both(eqA, eqB) : code(eqA, eqB);
    if (aS && bD) return code(eqA, minB);
    if (aD && (bS || b4)) return code(minA, eqB);
    if (aD && bD) return code(minA, minB);
    return 0;
  }

  // Round ducts, pipes and the other run kinds.
  if (ka == 0 && kb == 0) {
    // Also independent of type, but here the sizes are still compared at both ends.
    if (aD && bD) return code(oRule(nA, dA), oRule(nB, cB));
    if (!known) return 0;
    if (aS && bS) return type == 2 ? both(eqA, eqB) : type == 3 ? code(eqA, eqB) : tt(eqA, eqB);
    if (aS && bD) return code(eqA, oRule(nB, cB));
    if (aD && bS) return code(oRule(nA, dA), eqB);
    return 0;
  }
  if (!known) return 0;
  // In mixed pairs only the end of kind 0 is measured; the bit of the kind 1 end stays 0.
  if (ka == 0 && kb == 1) {
    if (aS && (bS || b4)) return type == 2 ? 0 : code(eqA, 0);
    if (aS && bD) return code(eqA, 0);
    if (aD && (bS || bD || b4)) return code(oRule(nA, dA), 0);
    return 0;
  }
  if (ka == 1 && kb == 0) {
    if ((aS || a4) && bS) return type == 2 ? 0 : code(0, eqB);
    if ((aS || a4) && bD) return code(0, oRule(nB, cB));
    if (aD && bS) return code(0, eqB);
    if (aD && bD) return code(0, oRule(nB, cB));
    return 0;
  }
  return 0;
}

void acmdRouteEndAlignOffsets(tagACD_RootMember* a, tagACD_RootMember* b, uint8_t runKind,
                              const tagACD_RouteSize* runSize, double* offsetA, double* offsetB) {
  // On a null argument, or when b has no node, both outputs are left untouched, so the caller must
  // set them beforehand.
  if (!a || !b || !runSize || !offsetA || !offsetB || !b->node) return;
  // Scale and plan kind are taken from b's sheet for both ends, the allowance bytes from a's.
  const double r = acmdSheetScaleRatio(b->sheet);
  const bool section = planKindOf(b->sheet) == BGB_PLAN_SECTION;
  uint8_t g = 0, o = 0;
  allowanceBytes(a->sheet, &g, &o);
  if (runKind != ACD_RUN_RECT && runKind != ACD_RUN_ROUND) {
    *offsetA = *offsetB = 0;
    return;
  }
  double across = runSize->size1, other = runSize->size2;
  if (section && runKind == ACD_RUN_RECT) {
    across = runSize->size2;
    other = runSize->size1;
  }
  auto offsetOf = [&](const tagACD_RootMember* end) {
    double h = end->size.size1, l = end->runSize.size1;
    if (section && end->runKind == ACD_RUN_RECT) {
      h = end->size.size2;
      l = end->runSize.size2;
    }
    // Half the size difference in drawing scale: an end of 600 and a run of 400 at ratio 0.01 give
    // 1.0. It is negative when the run is wider.
    double off = (h - across) * r * 0.5;
    if (end->endState == ACD_END_SIDE && end->runKind == ACD_RUN_RECT) {
      // A rectangular run is moved by half its own width, whatever the member's size.
      if (runKind == ACD_RUN_RECT) off = -across * r * 0.5;
      else off = o ? 0 : (l - across + 200) * r * 0.5;
    } else if (end->endState == ACD_END_SIDE && end->runKind == ACD_RUN_ROUND) {
      // For h = 300, a run 400 across with other = 200 gives -100 times the ratio; with other =
      // 350 it gives 0.
      if (runKind == ACD_RUN_ROUND) off = 0;
      else off = other > h ? 0 : (other - across) * r * 0.5;
    } else if (runKind == ACD_RUN_ROUND && end->endState != ACD_END_SIDE && end->runKind != ACD_RUN_RECT) {
      off = 0;
    }
    return off;
  };
  *offsetA = offsetOf(a);
  *offsetB = offsetOf(b);
}

// first and second must be records apart from a and b, because the copies are written one after
// the other and an overlap would overwrite a source.
void acmdRouteOrderEndPair(tagACD_RootMember* a, tagACD_RootMember* b, tagACD_RootMember* first,
                           tagACD_RootMember* second, double* height, uint8_t order, double dz) {
  if (!a || !b || !first || !second) return;
  const bool shift = lfigCmpr0D(dz) != 0;
  // Saved because the level shift below works on a and b themselves; the copies take the shifted
  // geometry and the originals are then put back.
  const tagRVCT3 saved[2][3] = {{a->seg, a->seg2, a->figAxis}, {b->seg, b->seg2, b->figAxis}};
  const bool exchanged = order == 1 || order == 3;
  if (shift && exchanged) {
    acmdRouteEndShiftLevel(a, dz, 0);
    acmdRouteEndShiftLevel(b, dz, 0);
  }
  *first = exchanged ? *b : *a;
  *second = exchanged ? *a : *b;
  // Orders 0 and 3 read the height from a, orders 1 and 2 from b. For 1 and 3 it already includes
  // any level shift.
  if (height) *height = order < 2 ? first->seg.e.z : second->seg.e.z;
  if (shift) {
    a->seg = saved[0][0], a->seg2 = saved[0][1], a->figAxis = saved[0][2];
    b->seg = saved[1][0], b->seg2 = saved[1][1], b->figAxis = saved[1][2];
  }
}

int acmdRoutePlanCrossingSide(tagRVCT3 a, tagRVCT3 b, B_CXptArr* out) {
  B_CXptArr local;
  B_CXptArr* xs = out ? out : &local;
  B_CForm form(17, 0);
  form.Seg() = {{a.s.x, a.s.y}, {a.e.x, a.e.y}};
  const tagRSEG other{{b.s.x, b.s.y}, {b.e.x, b.e.y}};
  // A caller's array loses its earlier contents and receives the crossing points found here.
  xs->RemoveAll();
  form.XPt(other, xs, 0, 1);
  // No crossing and several crossings both give 0, as neither names a single side.
  if (xs->GetNum() != 1) return 0;
  const tagRPT x = (*xs)[0];
  const tagRLINE dirB{{b.s.x, b.s.y}, {b.e.x, b.e.y}};
  const tagRLINE toX{{b.s.x, b.s.y}, x};
  tagRPT u1, u2;
  zlmVctToPosVctUnit(&dirB, &u1);
  zlmVctToPosVctUnit(&toX, &u2);
  // Only direction counts, not distance. With b running from (0,0) to (10,0), a crossing at (4,0)
  // lies in b's direction from its start, one at (-4,0) against it.
  return lchkposPtPt(&u1, &u2) ? 1 : 2;
}
