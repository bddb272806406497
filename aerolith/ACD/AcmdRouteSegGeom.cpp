// Segment geometry: the straight piece that carries a run from the end of the segment just built
// to the point level with the user's pick, so that the next segment starts where the user pointed.
#include <cmath>

#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRootStraight.h"
#include "AcmdRouteHost.h"
#include "Acmdrolb.h"
#include "corekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "codekit.h"

// Carries a run on along its own line until it is level with the pick, then replaces the caller's
// segment with the piece laid. acmdRouteSegmentGeometry finds the target point, decides from the
// piece's direction and `rebuild` whether anything is laid, and passes the piece to the straight
// creators. Outside the two preview modes the straight made is kept as curStraight in the
// context's point state. The optional rebuild hook serves both the laying and the hit test.
static LDE_CSourceInfo s_srcInfo(".\\ACD\\AcmdRouteSegGeom");

namespace {

// The size record of the route library and the route command's are one layout.
tagACD_RouteSize* asRouteSize(tagACD_RouteSize* s) { return reinterpret_cast<tagACD_RouteSize*>(s); }
static_assert(sizeof(tagACD_RouteSize) == sizeof(tagACD_RouteSize));

// Both vectors are first brought to the origin at unit length, so only their angle counts, not
// position or length.
bool sameDirection(const tagRVCT3& a, const tagRVCT3& b) {
  tagRPT3 ua, ub;
  zlm3dVctToPosVctUnit(&a, &ua);
  zlm3dVctToPosVctUnit(&b, &ub);
  tagRPT3 o{};
  tagRVCT3 va{o, ua}, vb{o, ub};
  return lfigCmprAng(lfig3dGetVctVctAng(&va, &vb), 0.0) == 0;
}

// X: where the segment's line meets the vertical plane through the pick's foot on that line,
// at right angles to the line in plan.
bool targetPoint(const tagRVCT3& seg, const tagRPT* picked, tagRPT3* x) {
  tagRPT a{seg.s.x, seg.s.y}, b{seg.e.x, seg.e.y}, foot;
  if (lptVertToLine(picked, &a, &b, &foot) != 0) return false;
  double dx = b.x - a.x, dy = b.y - a.y;
  // f2 is the foot moved by the plan direction turned a quarter: for a run along X with dx = 100,
  // dy = 0 it is (foot.x, foot.y + 100), which makes the plane x = foot.x.
  tagRPT3 f0{foot.x, foot.y, 0}, f1{foot.x, foot.y, 1.0}, f2{foot.x - dy, foot.y + dx, 0};
  tagRMEN3 men;
  if (lfig3dMakeMen(&f0, &f1, &f2, &men) != 0) return false;
  int r = zlmGeom3dXLineMenInfLineMen(&seg, &men, x);
  return r == 0 || r == 2;
}

}  // namespace

int acmdRouteSegmentGeometry(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* segment, tagRPT3* up,
                             tagRPT* picked, tagACD_RouteSize* size, B_CListForm* form, int32_t mode, int32_t pass,
                             int32_t jointWord, int32_t rebuild, int32_t hitTest, ZFG_CHGroupAttInf* group) {
  tagACD_RootRun& run = acmdRouteRunOr(&ctx);
  tagACD_RootPointState& point = *ctx.data;
  const ZGB_CShoki* shoki = acmdShokiOf(nullptr);
  tagRVCT3 seg = *segment;
  if (lfig3dLengPtPt(&seg.s, &seg.e) < 0.0002) return 0;
  tagRPT3 x;
  if (!targetPoint(seg, picked, &x)) return 0;

  double d = lfig3dLengPtPt(&seg.e, &x);
  // A piece of no length has no direction to compare, so the point is shifted; d was measured
  // before this and still leads to the branch that lays nothing.
  if (lchkpos3dPtPt(&x, &seg.e)) x.x += 1.0;
  tagRVCT3 piece{seg.e, x};
  bool outside1 = mode != ACD_BUILD_PREVIEW;
  bool ahead = sameDirection(seg, piece);
  if (ahead) {
    if (outside1) run.secondCreator = 1;
  } else if (rebuild != 1) {
    d = 0;   // behind the end without a rebuild: nothing is laid
  } else if (outside1) {
    run.secondCreator = 1;
    point.curStraight = nullptr;
  }

  // With the end at x = 100 and the pick level with x = 60, d drops from 40 to 0 without a rebuild
  // and ends here; with `rebuild` 1 it stays 40 and the piece runs back.
  if (lfigCmpr0D(d) == 0) {
    tagRPT3 p;
    acmdRouteMoveLine(&seg.e, &piece, 1.0, &p);
    *segment = {seg.e, p};
    if (outside1) {
      run.secondCreator = 0;
      point.curStraight = nullptr;
    }
    return 1;
  }

  B_FigNode* rebuilt = nullptr;
  if (outside1 && rebuild == 1 && acmdRouteRebuildPieceHook)
    rebuilt = acmdRouteRebuildPieceHook(sheet, &piece, up, size, ahead ? 1 : 0, pass, mode, 0);
  // The creators get this copy by pointer; the caller receives it only when divideStraight is 1,
  // otherwise the full piece.
  tagRVCT3 laid = piece;
  if (mode == ACD_BUILD_PREVIEW || mode == ACD_BUILD_RELAY_PREVIEW) {
    int kind = hitTest == 1 ? acmdRouteHitMemberKind(sheet, piece, up, size, 1, pass, mode) : 0;
    acmdRouteMakeStraightPieceEx(ctx, sheet, &laid, up, asRouteSize(size), form, 1, pass, jointWord, kind, -1, -1);
  } else {
    B_FigNode* made;
    // A figure found by the hook is laid anew on its own sheet, which need not be `sheet`.
    if (rebuild == 1 && rebuilt)
      made = acmdRouteMakeStraightRun(ctx, bfigGetNodeSheet(rebuilt), rebuilt, &laid, up, asRouteSize(size), form, 0,
                                      pass, jointWord, 0, 1, -1, -1, 1280, 1, group, 1);
    else
      made = acmdRouteMakeStraightPieceEx(ctx, sheet, &laid, up, asRouteSize(size), form, 0, pass, jointWord, 0, -1,
                                          -1);
    point.curStraight = made;
  }
  *segment = shoki && shoki->general.divideStraight == 1 ? laid : piece;
  return 1;
}

// Gives 0 without a hook or a figure, 2 when the figure answers the message with non-zero, else 1.
int acmdRouteHitMemberKind(BGB_CSheet* sheet, tagRVCT3 line, tagRPT3* up, tagACD_RouteSize* size, int,
                           int a, int b) {
  if (!acmdRouteRebuildPieceHook) return 0;
  tagRVCT3 copy = line;
  B_FigNode* fig = acmdRouteRebuildPieceHook(sheet, &copy, up, size, 1, a, b, 0);
  if (!fig) return 0;
  return bobjSend(fig, 0xC00527B6u, nullptr) != 0 ? 2 : 1;
}

// Tries a 100-long straight of size 1 x 1 on a scratch list and returns size2 as the creator
// leaves it; an untouched size gives 1.
uint16_t acmdRouteCanCreateStraight(tagACD_RootContext& ctx) {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  BGB_CSheet* sheet = zum ? zum->firstSheet : nullptr;
  tagRVCT3 line{{0, 0, 0}, {100, 0, 0}};
  tagRPT3 up{0, 0, 1};
  tagACD_RouteSize size{};
  size.size1 = 1;
  size.size2 = 1;
  B_CListForm* list = new B_CListForm();
  acmdRouteMakeStraightPieceEx(ctx, sheet, &line, &up, asRouteSize(&size), list, 1, 0, 0, 0, 2, 0);
  delete list;
  return static_cast<uint16_t>(size.size2);
}
