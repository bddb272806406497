// Socket creator: joins two collinear run pieces with a straight joint piece, for every run
// kind, with the socket-kind choice of pipe runs and the size retry of the preview.
#include <cstring>
#include <string>
#include "AcmdRolb2.h"
#include "AcmdRolb2_Frame.h"
#include "Acmdrolb_Fit.h"
#include "AcmdRootSvc.h"
#include "Acmdrolb.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "partindex.h"
#include "ventui.h"
#include "corekit.h"
#include "AcmdRootData.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

namespace {

// The socket code of a pipe family: the flanged pairs by run order and orientation, else the
// first socket the part tables hold (run kind 3: "T01SCT").
std::string pipeSocket(BGB_CSheet* sheet, const ACD_CRouteFitFrame& f, const std::string& family, uint8_t runKind,
                       uint8_t runForward, uint8_t orientation) {
  // A missing row, or a family pair the table does not accept, falls through to the drain code and
  // the table search below.
  const ZGB_CPipeYoto* row = f.Row();
  if (row && acmdRoutePipeJointPair(row->pipeFamily, family.c_str())) {
    // Run order and orientation must differ in value: runForward 1 with orientation 0 gives
    // T01SCT, while 1 with 1 gives T01SC1.
    bool straight = (runForward == 1 && orientation == 0) || (runForward == 0 && orientation == 1);
    return family + (straight ? "T01SCT" : "T01SC1");
  }
  if (runKind == ACD_RUN_DRAIN) return family + "T01SCT";
  // The buffer carries the family in and the found code out, so it has to hold a whole part code,
  // not just the four characters copied first.
  char buf[16] = {0};
  lstrCopyField(buf, family.c_str(), 4);
  acmdRouteFindSocketCode(sheet, buf, 0);
  return buf;
}

// Drain runs have no case of their own and reach the default branch, where the size limits decide
// whether the family prefix is kept.
std::string socketCode(BGB_CSheet* sheet, const ACD_CRouteFitFrame& f, uint8_t runKind, const tagACD_RouteSize& s1,
                       const tagACD_RouteSize& s2, const tagACD_RootData* v, uint8_t orientation) {
  switch (runKind) {
    case ACD_RUN_RECT: return "DDCTD01SCT";
    case ACD_RUN_ROUND: return "DSPID01SCT";
    case ACD_RUN_REFR: return "JREIR01SCT";
    case ACD_RUN_PIPE: return pipeSocket(sheet, f, f.Family(), runKind, v->runForward, orientation);
    default: {
      const int16_t lo = v->screwedMinSize[5], hi = v->screwedMaxSize[5];
      // Both ends must lie within the limits, bounds included. With limits 20 to 50, sizes 25 and
      // 50 keep the family code, but 25 and 65 put JNEJ in place of its first four characters.
      bool inside = s1.size1 >= lo && s1.size1 <= hi && s2.size1 >= lo && s2.size1 <= hi;
      std::string code = pipeSocket(sheet, f, f.Family(), runKind, v->runForward, orientation);
      return inside ? code : "JNEJ" + code.substr(4);
    }
  }
}

}  // namespace

// On success the lines and sizes are overwritten with those of the resulting part, so callers
// needing the input values must copy them first. Pass modes 1 and 4 only preview; other modes
// create a node.
int acmdRouteMakeSocket(tagACD_RootContext& context, BGB_CSheet* sheet, tagRVCT3* line1, tagRVCT3* line2,
                        const tagRPT3* up, tagACD_RouteSize* size1, tagACD_RouteSize* size2, B_CListForm* list,
                        int addFlag, int32_t passMode, uint8_t runKind, int, uint8_t representation, int,
                        uint8_t orientation, int8_t sysKind, int16_t usage) {
  tagACD_RootContext* const ctx = &context;
  if (!sheet || !line1 || !line2 || !size1) return 0;
  // Without a second size both ends take the first one, and nothing is reported back for the
  // second end.
  tagACD_RouteSize* s2 = size2 ? size2 : size1;
  tagACD_RootData* v = &acmdRouteFitState(context);
  ACD_CRouteFitFrame f;
  if (!f.Init(sheet, runKind, representation, passMode)) return 0;
  f.Usage(sysKind, usage);
  const bool pipe = runKind == ACD_RUN_PIPE || runKind == ACD_RUN_DRAIN;
  const int16_t jointSize = pipe ? size1->size1 : -1;
  // A negative jointSize means the joint scope is off and is left alone. Otherwise it takes the
  // current pipe size, or -1 for other run kinds, which also turns the scope off on the next line.
  if (v->jointSize >= 0) v->jointSize = jointSize;
  ACD_CRouteJointScope scope(v->jointSize >= 0 ? f.shoki : nullptr, jointSize, f.usage);

  std::string code = socketCode(sheet, f, runKind, *size1, *s2, v, orientation);
  const bool rect = runKind == ACD_RUN_RECT;
  f.attr.refrSingle = 0;
  if (rect) {
    f.attr.flag14 = 1;
    f.attr.flag15 = 1;
    f.attr.flag466 = 2;
    f.attr.flag465 = 0;
    f.attr.levelRef = f.viewKind != 2 ? AGB_sCSys.levelRef : 0;
    f.rec.segCount = 3;
    f.rec.flag552 = 2;
  } else {
    f.attr.flag14 = 0;
    f.attr.flag15 = 0;
    f.attr.levelRef = 0;
    f.attr.flag466 = runKind == ACD_RUN_ROUND ? 2 : 1;
    f.attr.flag465 = 1;
    f.rec.segCount = 2;
    f.rec.flag552 = 0;
  }
  f.SetSlot(runKind, 0, *size1);
  for (int k = 1; k < 4; ++k) f.SetSlot(runKind, k, *s2);

  double dz = 0;
  if (rect) {
    if (f.viewKind != 2 && acmdRouteFitIsHorizontal(*line1)) dz = f.LevelShift(size1->size2);
    tagRPT3 u = up ? *up : tagRPT3{0, 0, 1};
    f.rec.start = line1->e;
    f.rec.pts[0] = line1->s;
    f.rec.pts[1] = line2->s;
    f.rec.pts[2] = line2->e;
    // This extra point only gives the up direction. The vector is not normalised here, so 500 is
    // the true distance only for a unit vector.
    f.rec.pts[3] = {line1->s.x + 500 * u.x, line1->s.y + 500 * u.y, line1->s.z + 500 * u.z};
    f.rec.start.z += dz;
    for (int k = 0; k < 3; ++k) f.rec.pts[k].z += dz;
  } else if (runKind == ACD_RUN_ROUND) {
    f.rec.start = line1->s;
    f.rec.pts[0] = line1->e;
    f.rec.pts[1] = line2->e;
  } else {
    // The start is the meeting point, taken from line1; line2->s is not read for these kinds.
    f.rec.start = line1->e;
    f.rec.pts[0] = line1->s;
    f.rec.pts[1] = line2->e;
  }

  // Missing-part fallback when the scope switched the family.
  if (pipe && scope.switched && !acmdRouteCodeExists(code)) {
    acmdRouteFallbackCode(&code, &scope, v, [&] {
      // The drain limits are refilled before the code is chosen again, because socketCode compares
      // the sizes with them.
      if (runKind == ACD_RUN_DRAIN) acmdRouteRefillElbowLimits(v->screwedMaxSize, v->screwedMinSize, ctx, 6, 0);
      return socketCode(sheet, f, runKind, *size1, *s2, v, orientation);
    });
  }
  f.SetCode(code);

  int panelIndex = pipe ? acmdRoutePanelSizeIndex(ctx->panel, size1->size1) : -1;
  if (passMode == 1 || passMode == 4) {
    B_CListForm accepted;
    bool retried = false;
    for (;;) {
      // Figures of a rejected trial are dropped, so the caller's list receives only the last
      // preview.
      accepted.DelAll();
      if (!f.Preview(context, &accepted, 1, 0, runKind)) return 0;
      // The retried flag limits the loop to two previews; the second is accepted whatever size it
      // yields.
      if (!pipe || panelIndex < 0 || !orientation || retried) break;
      const int16_t got = static_cast<int16_t>(f.attr.pipe[1]), want = s2->size1;
      const tagACD_RootMember* start = ctx->run ? &ctx->run->member[0] : nullptr;
      if (acmdRouteJointCodesCompatible(got, want, nullptr) && (!start || acmdRouteJointPairAllowed(got, want, start, 0)))
        break;
      retried = true;
      // The retry uses the panel size one place lower: index 3 moves to 2, while index 0 becomes
      // -1 and falls back to size1.
      --panelIndex;
      f.attr.pipe[0] = static_cast<uint16_t>(panelIndex >= 0 ? acmdRoutePanelSizeAt(ctx->panel, panelIndex)
                                                            : size1->size1);
      for (int k = 1; k < 8; ++k) f.attr.pipe[k] = static_cast<uint16_t>(want);
      // An active scope must follow the retry size, or the next preview would run with the joint
      // size of the first.
      if (v->jointSize >= 0) {
        scope.Reapply(static_cast<int16_t>(f.attr.pipe[0]));
        v->jointSize = static_cast<int16_t>(f.attr.pipe[0]);
      }
    }
    if (addFlag && list) *list += accepted;
    *line1 = {f.rec.pts[0], f.rec.start};
    *line2 = rect ? tagRVCT3{f.rec.pts[1], f.rec.pts[2]} : tagRVCT3{f.rec.start, f.rec.pts[1]};
    *size1 = f.Slot(runKind, 0);
    if (size2) *size2 = f.Slot(runKind, 1);
    return 1;
  }
  B_FigNode* node = f.Create(ctx->run);
  if (!node) return 0;
  ACD_CRouteFitFrame::Join(node);
  const std::vector<tagRPT3> o = ACD_CRouteFitFrame::Outline(node);
  // With fewer than three outline points the lines stay as passed in, yet the sizes are still read
  // and the call succeeds.
  if (o.size() >= 3) {
    *line1 = {o[1], o[0]};
    *line2 = rect && o.size() >= 4 ? tagRVCT3{o[2], o[3]} : tagRVCT3{o[0], o[2]};
  }
  // The part's two ends (rectangular sockets number them by their outline points 0 and 2).
  acmdRouteFitReadEnd(node, rect ? 0 : 1, size1);
  if (size2) acmdRouteFitReadEnd(node, 2, size2);
  return 1;
}
