// Route library: the rectangular-to-round transition at a run end. Its length comes from the
// taper (the size difference and the transition angle) or from the length setting, with the
// allowance of the sheet's display scale; its far half is moved sideways and up or down so that
// the round end sits where the alignments put it, and the run continues from its far end.
#include <algorithm>
#include <cmath>

#include "AcmdRolb2.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "AcmdRouteHost.h"
#include "AcmdSteel.h"
#include "Acmdrolb.h"
#include "codekit.h"
#include "corekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "ventui.h"

static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_Transition");

namespace {

tagRPT3 unitOf(const tagRVCT3& l) {
  tagRPT3 u{};
  zlm3dVctToPosVctUnit(&l, &u);
  return u;
}

tagRPT3 along(const tagRPT3& p, const tagRPT3& u, double k) { return {p.x + u.x * k, p.y + u.y * k, p.z + u.z * k}; }

// The sheet's own first scale value when it carries a pair of its own, else the drawing's.
double sheetScale(const BGB_CSheet* sheet) {
  if (sheet->flagA && sheet->flagB && sheet->own1 != 0) return sheet->own1;
  return sheet->zum ? sheet->zum->scale1 : 1.0;
}

bool within(double a, double b) { return std::fabs(a - b) < LFIG_TOL_ANG; }

}  // namespace

double acmdRouteTaperLengthFor(BGB_CSheet* sheet, double dW, double dH, uint8_t vAlign, uint8_t hAlign,
                               double allowanceFactor, double fixedLength, double angle) {
  // The allowance of the sheet's display scale band is added to every transition.
  const ZGB_CShoki* sk = sheet ? acmdShokiOf(sheet->zum) : nullptr;
  if (!sk) return 100;
  const double s = sheetScale(sheet);
  const int t = sk->GetShowScaleFract(acmdSheetScaleDen(sheet));
  const double allowance = t >= 0 && t < 7 ? sk->scaleRows[t].flangeWidth * s * allowanceFactor : 0;
  double d = 0;
  bool oneSided = false;
  if (sk->marume.transByLength == 0) {
    oneSided = (dH > dW && vAlign != 0) || (dH <= dW && hAlign != 0);
    d = std::max(dW, dH);
  }
  double len;
  if (d > 0) {
    len = oneSided ? d / lcalcTan(angle) + allowance : d / (2 * lcalcTan(angle / 2)) + allowance;
  } else {
    len = fixedLength;
    if (len < allowance) len = allowance + 50;
  }
  return len < 100 ? 100 : len;
}

double acmdRouteTaperLength(BGB_CSheet* sheet, double dW, double dH, uint8_t vAlign, uint8_t hAlign,
                            double allowanceFactor) {
  // The route's own values: the transition field of its panel, which a size change of the run
  // fills from the settings.
  return acmdRouteTaperLengthFor(sheet, dW, dH, vAlign, hAlign, allowanceFactor, AGB_sCSys.transLength,
                                 AGB_sCSys.transAngle);
}

double acmdRouteTransitionLengthFor(BGB_CSheet* sheet, const tagACD_RouteSize* sizeA, const tagACD_RouteSize* sizeB,
                                    uint8_t roundFlag, uint8_t hAlign, double fixedLength, double angle) {
  // Per display scale band: the rectangular duct's single-line display (2: fixed size) and its
  // single-line size, which sets the transition length of a fixed single-line display.
  const ZGB_CShoki* sk = acmdShokiOf(sheet->zum);
  if (!sk) return 100;
  const tagACD_RouteSize& round = roundFlag ? *sizeA : *sizeB;
  const tagACD_RouteSize& rect = roundFlag ? *sizeB : *sizeA;
  const double dia = round.size1;
  double len = acmdRouteTaperLengthFor(sheet, std::fabs(rect.size1 - dia), std::fabs(rect.size2 - dia),
                                       AGB_sCSys.levelRef, hAlign, 1.0, fixedLength, angle);
  const int t = sk->GetShowScaleFract(acmdSheetScaleDen(sheet));
  if (roundFlag && t >= 0 && t < 7 && acmdRouteDrawnSingleLine(sheet, ACD_RUN_RECT, sizeB) == 1 &&
      sk->scaleRows[t].rectSymbol == 2)
    len = 2 * sk->scaleRows[t].rectSymbolA * sheetScale(sheet);
  return len;
}

double acmdRouteTransitionLength(BGB_CSheet* sheet, const tagACD_RouteSize* sizeA, const tagACD_RouteSize* sizeB,
                                 uint8_t roundFlag, uint8_t hAlign) {
  return acmdRouteTransitionLengthFor(sheet, sizeA, sizeB, roundFlag, hAlign, AGB_sCSys.transLength,
                                      AGB_sCSys.transAngle);
}

void acmdRouteMakeTransition(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagACD_RootMember* end, tagRVCT3* run,
                             const tagRPT3* side, tagACD_RouteSize* sizeA, tagACD_RouteSize* sizeB, uint8_t roundFlag,
                             uint8_t hAlign, B_CListForm* list, int32_t mode) {
  if (!sheet || !end || !run || !side || !sizeA || !sizeB) return;
  const tagACD_RootData* state = ctx.data;
  const double ratio = acmdSheetScaleRatio(sheet);
  const uint8_t vAlign = AGB_sCSys.levelRef;
  const bool section = sheet->zum && sheet->zum->side.GetKindOfPlan() == BGB_PLAN_SECTION;

  // The run meets a straight member on its side, along the previous segment.
  const tagRPT3 axisDir = unitOf(end->figAxis), refDir = unitOf(state->upAxis);
  const tagRPT3 refBack{-refDir.x, -refDir.y, -refDir.z};
  const bool parallel = (lchkpos3dPtPt(&axisDir, &refDir) || lchkpos3dPtPt(&axisDir, &refBack)) &&
                        end->endState == ACD_END_SIDE;

  const double h = acmdRouteTransitionLength(sheet, sizeA, sizeB, roundFlag, hAlign) * ratio * 0.5;
  const tagRPT3 e = run->e, u = unitOf(*run);
  const tagRPT3 mid = along(e, u, h), far = along(mid, u, h);
  tagRVCT3 half1{e, mid};
  *run = {mid, far};

  tagRPT3 perp{};
  if (!roundFlag) {
    const double w = ((section ? sizeA->size2 : sizeA->size1) - sizeB->size1) * ratio * 0.5;
    if (section || !parallel) acmdRouteShiftRun(run, side, w, run, hAlign);
    if (!parallel && vAlign != 0) {
      acmdRouteTurnSideVector(run, *side, &perp);
      acmdRouteShiftRun(run, &perp, (sizeA->size2 - sizeB->size1) * ratio * 0.5, run, vAlign);
    }
  } else {
    const double w = (sizeA->size1 - (section ? sizeB->size2 : sizeB->size1)) * ratio * 0.5;
    acmdRouteShiftRun(run, side, w, run, hAlign);
    if (vAlign != 0) {
      acmdRouteTurnSideVector(run, *side, &perp);
      acmdRouteShiftRun(run, &perp, (sizeA->size1 - sizeB->size2) * ratio * 0.5, run, vAlign);
    }
  }

  // A run that leaves at right angles (or straight on) keeps the rectangular size as it is;
  // at any other angle its two sides change places.
  const double ang = lfig3dGetVctVctAng(&state->upAxis, run);
  const bool square = within(ang, 0) || within(ang, 90) || within(ang, 180);
  tagACD_RouteSize& rectSide = roundFlag ? *sizeB : *sizeA;
  tagACD_RouteSize& roundSide = roundFlag ? *sizeA : *sizeB;
  tagACD_RouteSize rect = rectSide;
  if (!square) std::swap(rect.size1, rect.size2);
  tagACD_RootRun* work = &acmdRouteRunOr(&ctx);
  // The creator takes the runs that meet the piece: the one arriving at its rectangular end and
  // the one leaving its other end; the piece spans the centre line between them.
  if (!roundFlag) {
    const tagRPT3 runDir = unitOf(*run);
    tagRVCT3 in{along(half1.s, u, -2 * h), half1.s}, out{run->e, along(run->e, runDir, 2 * h)};
    acmdRouteMakeDuctTransition(sheet, &in, &out, side, &rect, &roundSide, list, 1, mode, 0, work, -1, -1);
  } else {
    // The round end is the member's: the piece is laid from the run's far point (moved there by
    // the alignments, so that the duct's side, top or bottom is flush with the round duct's)
    // back to it, and the run goes on from that far point.
    const tagRVCT3 kept = *run;
    tagRVCT3 in{along(run->e, u, 2 * h), run->e}, out{e, along(e, u, -2 * h)};
    acmdRouteMakeDuctTransition(sheet, &in, &out, side, &rect, &roundSide, list, 1, mode, 0, work, -1, -1);
    if (square) rectSide = rect;
    *run = kept;
  }
}
