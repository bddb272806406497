// Elbow creators: right-angle, 45-degree and any-angle elbows at a corner of a run, with the
// part code by run kind, joint family and radius, the reducing pipe elbow, the fallbacks for
// codes the part tables lack and the placement move after creation.
#include <cstring>
#include <string>
#include "ACC_MainDataGuard.h"
#include "AcmdRolb2.h"
#include "AcmdRolb2_Frame.h"
#include "AcmdRootSvc.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Fit.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "member_msgs.h"
#include "partengine.h"
#include "partindex.h"
#include "ventui.h"

namespace {

enum class Bend { Right, Half, Any };

struct ElbowCall {
  BGB_CSheet* sheet;
  tagRVCT3* line1;
  tagRVCT3* line2;
  tagACD_RouteSize* size1;
  B_CListForm* list;
  uint8_t placement;
  int addFlag;
  int32_t mode;
  uint8_t runKind;
  uint8_t representation;
  tagACD_RootContext* ctx;
  tagACD_RouteSize* size2;
  int separate;
  uint8_t method;
  int8_t sysKind;
  int16_t usage;
};

bool isPreview(int32_t mode) { return mode == 1 || mode == 3 || mode == 4; }

// The radius suffix R of pipe elbows: "T91" or "T41" and "L00" or "S00".
std::string radiusSuffix(const ElbowCall& c, const ZGB_CShoki* shoki, Bend bend) {
  const char* head = bend == Bend::Half ? "T41" : "T91";
  if (c.runKind == ACD_RUN_PIPE && (c.mode == 3 || c.mode == 4)) return std::string(head) + "L00";
  uint8_t byte = c.runKind == ACD_RUN_PIPE ? shoki->general.pipeElbow : shoki->general.drainElbow;
  bool shortR = byte == 1 ? c.method != 4 : c.method == 3;
  return std::string(head) + (shortR ? "S00" : "L00");
}

// The pipe code by the joint method (run kind 2, or run kind 3 inside the screwed range).
std::string pipeCode(const ElbowCall& c, const std::string& family, const std::string& r) {
  if (c.method == 1) return "JNEJ" + r;
  if (c.method == 0 || c.method == 3 || c.method == 4) return family + r;
  return family + "TX1S00";
}

std::string elbowCode(const ElbowCall& c, const ACD_CRouteFitFrame& f, Bend bend, const tagACD_RootData* v) {
  const std::string family = f.Family();
  switch (c.runKind) {
    case ACD_RUN_RECT: {
      if (bend == Bend::Half) return "DDCTD41L00";
      if (bend == Bend::Any) return "DDCTDX1L00";
      uint8_t sel = f.shoki->general.rectElbow;
      std::string kind;
      if (sel < 5) kind.assign(f.shoki->general.elbowKinds + 9 * sel, strnlen(f.shoki->general.elbowKinds + 9 * sel, 9));
      return "DDCT" + (kind.empty() ? std::string("D91L00") : kind);
    }
    case ACD_RUN_ROUND: return bend == Bend::Half ? "DSPID41S00" : bend == Bend::Any ? "DSPIDX1S00" : "DSPID91S00";
    case ACD_RUN_REFR: return bend == Bend::Half ? "JREIR41S00" : bend == Bend::Any ? "JREIRX1S00" : "JREIR91S00";
    default: break;
  }
  if (bend == Bend::Any) return family + "TX1S00";
  const std::string r = radiusSuffix(c, f.shoki, bend);
  if (c.runKind == ACD_RUN_DRAIN) {
    const int k = bend == Bend::Half ? 1 : 0;
    if (c.size1->size1 < v->screwedMinSize[k] || c.size1->size1 > v->screwedMaxSize[k]) return "JNEJ" + r;
  }
  return pipeCode(c, family, r);
}

int makeElbow(ElbowCall c, Bend bend) {
  if (!c.sheet || !c.line1 || !c.line2 || !c.size1) return 0;
  tagACD_RootData* v = acmdRouteFitState(c.ctx);
  ACD_CRouteFitFrame f;
  if (!f.Init(c.sheet, c.runKind, c.representation, c.mode)) return 0;
  const bool pipe = c.runKind == ACD_RUN_PIPE || c.runKind == ACD_RUN_DRAIN;
  if ((c.mode == 3 || c.mode == 4) && c.runKind == ACD_RUN_PIPE) {
    c.sysKind = 0;
    c.usage = static_cast<int16_t>(acmdFindYotoIndex(f.zum, 0, 25));
  }
  f.Usage(c.sysKind, c.usage);

  // Reducing pipe elbows.
  tagACD_RouteSize* s1 = c.size1;
  tagACD_RouteSize* s2 = c.size2 ? c.size2 : c.size1;
  const uint8_t forwardBefore = v->runForward;
  bool reducing = false, exchanged = false;
  int panelIndex = -1;
  int16_t jointSize = pipe ? s1->size1 : -1;
  if (bend != Bend::Any && pipe) {
    panelIndex = acmdRoutePanelSizeIndex(c.ctx ? c.ctx->panel : nullptr, s2->size1);
    if (s1->size1 != s2->size1) reducing = true;
    if (reducing && c.runKind == ACD_RUN_PIPE && acmdGetShokiKindFlag(2)) {
      if (s1->size1 < s2->size1) {
        std::swap(s1, s2);
        exchanged = true;
        v->runForward = 0;
        jointSize = v->jointSize;
      } else if (v->runForward == 0) {
        v->runForward = 1;
      }
    }
  }
  if (bend == Bend::Any) jointSize = pipe ? s1->size1 : -1;
  if (v->jointSize >= 0) v->jointSize = jointSize;
  ACD_CRouteJointScope scope(v->jointSize >= 0 ? f.shoki : nullptr, jointSize, f.usage);

  // Sizes.
  switch (c.runKind) {
    case ACD_RUN_RECT:
      f.SetPair(0, *s1);
      for (int k = 1; k < 4; ++k) f.SetPair(k, *s2);
      break;
    case ACD_RUN_ROUND:
      f.attr.dia[0] = static_cast<uint16_t>(s1->size1);
      for (int k = 1; k < 4; ++k) f.attr.dia[k] = static_cast<uint16_t>(bend == Bend::Right ? s2->size1 : s1->size1);
      break;
    case ACD_RUN_PIPE:
      f.attr.pipe[0] = static_cast<uint16_t>(s1->size1);
      for (int k = 1; k < 8; ++k) f.attr.pipe[k] = static_cast<uint16_t>(bend == Bend::Any ? s1->size1 : s2->size1);
      break;
    case ACD_RUN_DRAIN:
      for (auto& p : f.attr.pipe) p = static_cast<uint16_t>(s1->size1);
      break;
    default:
      for (int k = 0; k < 4; ++k) {
        f.attr.refr1[k] = s1->sizeA;
        f.attr.refr2[k] = s1->sizeB;
      }
  }

  // Code and flags.
  std::string code = elbowCode(c, f, bend, v);
  const bool rect = c.runKind == ACD_RUN_RECT;
  f.attr.flag14 = 0;
  f.attr.flag15 = 1;
  f.attr.flag466 = 1;
  f.attr.flag465 = rect ? 0 : 1;
  f.attr.levelRef = rect && f.viewKind != 2 ? AGB_sCSys.levelRef : 0;
  f.attr.refrSingle = 0;
  f.rec.segCount = rect ? 3 : 2;
  f.rec.flag552 = rect ? (c.separate ? 2 : 1) : 0;

  // Level shift of rectangular ducts: each line by half its own end's height; when exactly one
  // line is not level both take the level one's height.
  double dz1 = 0, dz2 = 0;
  if (rect && f.viewKind != 2) {
    int16_t h1 = s1->size2, h2 = s2->size2;
    bool l1 = acmdRouteFitIsLevel(*c.line1), l2 = acmdRouteFitIsLevel(*c.line2);
    if (l1 != l2) h1 = h2 = l1 ? s1->size2 : s2->size2;
    dz1 = f.LevelShift(h1);
    dz2 = f.LevelShift(h2);
    acmdRouteFitShiftZ(c.line1, dz1);
    acmdRouteFitShiftZ(c.line2, dz2);
  }
  const bool backward = v->runForward == 0;
  if (backward) acmdRouteCopyReversed(c.line1, c.line2);
  auto undo = [&]() {
    if (backward) acmdRouteCopyReversed(c.line1, c.line2);
    acmdRouteFitShiftZ(c.line1, -dz1);
    acmdRouteFitShiftZ(c.line2, -dz2);
    if (reducing) v->runForward = forwardBefore;
    return 0;
  };

  // Points. The any-angle elbow of a run that folds back takes a second end one first-line
  // length beyond the corner.
  tagRVCT3& a = *c.line1;
  tagRVCT3& b = *c.line2;
  if (bend == Bend::Any) {
    tagRPT3 da = a.Vector(), db = b.Vector();
    double la = da.Length(), lb = db.Length();
    if (la > 0 && lb > 0 && std::fabs(da.x / la + db.x / lb) < 1e-9 && std::fabs(da.y / la + db.y / lb) < 1e-9 &&
        std::fabs(da.z / la + db.z / lb) < 1e-9)
      acmdRouteMoveLine(&a.e, &a, la, &b.e);
  }
  f.rec.start = a.e;
  f.rec.pts[0] = a.s;
  f.rec.pts[1] = b.e;
  if (c.separate) {
    if (bend == Bend::Right) {
      tagRPT3 shift = a.e.Sub(b.s);
      b.s = b.s.Add(shift);
      b.e = b.e.Add(shift);
    }
    f.rec.pts[1] = b.s;
    f.rec.pts[2] = b.e;
  }
  const tagRPT3 reference = backward ? f.rec.pts[1] : f.rec.pts[0];
  const tagRPT3 cornerBefore = a.e;

  // Screwed-family radius fallback of the right-angle elbow.
  bool codeFixed = false;
  if (bend == Bend::Right && pipe && v->jointSize >= 0 && f.Family() == "JTSP" && c.method == 0) {
    uint8_t* radiusByte = c.runKind == ACD_RUN_PIPE ? &f.shoki->general.pipeElbow : &f.shoki->general.drainElbow;
    if (*radiusByte == 0) {
      const uint8_t kept[2] = {f.shoki->general.pipeElbow, f.shoki->general.drainElbow};
      const int16_t js = v->jointSize;
      v->jointSize = -1;
      int16_t hi[9] = {}, lo[9] = {};
      acmdRouteRefillElbowLimits(hi, lo, c.ctx, 1, 0);
      if (js < lo[0] || js > hi[0]) {
        *radiusByte = 1;
        acmdRouteRefillElbowLimits(hi, lo, c.ctx, 1, 0);
        if (js >= lo[0] && js <= hi[0]) {
          if (acmdRouteCodeExists("JTSPT91S00")) {
            code = "JTSPT91S00";
            codeFixed = true;
          }
        } else {
          *radiusByte = 0;
        }
      }
      v->jointSize = js;
      f.shoki->general.pipeElbow = kept[0];
      f.shoki->general.drainElbow = kept[1];
    }
  }
  // Missing-part fallback when the scope switched the family.
  if (!codeFixed && bend != Bend::Any && scope.switched && pipe && !acmdRouteCodeExists(code)) {
    acmdRouteFallbackCode(&code, &scope, v, [&] {
      if (c.runKind == ACD_RUN_PIPE) return f.Family() + code.substr(4);
      acmdRouteRefillElbowLimits(v->screwedMaxSize, v->screwedMinSize, c.ctx, bend == Bend::Half ? 2 : 1, 0);
      return elbowCode(c, f, bend, v);
    });
  }
  f.SetCode(code);

  if (isPreview(c.mode)) {
    B_CListForm accepted;
    bool retried = false;
    for (;;) {
      accepted.DelAll();
      if (!f.Preview(&accepted, 1, c.placement, c.runKind)) return undo();
      if (bend == Bend::Any || !reducing || retried || c.runKind == ACD_RUN_REFR || !pipe) break;
      if (bend == Bend::Half) {
        // The host made no reducing elbow: a plain one of the first size.
        retried = true;
        if (f.attr.pipe[0] != f.attr.pipe[1]) break;
        for (auto& p : f.attr.pipe) p = static_cast<uint16_t>(s1->size1);
        continue;
      }
      if (c.runKind != ACD_RUN_PIPE) break;
      const int16_t got = static_cast<int16_t>(exchanged ? f.attr.pipe[1] : f.attr.pipe[0]);
      const int16_t want = exchanged ? s2->size1 : s1->size1;
      const tagACD_RootMember* start = c.ctx && c.ctx->run ? &c.ctx->run->member[0] : nullptr;
      if (acmdRouteJointCodesCompatible(got, want, nullptr) && (!start || acmdRouteJointPairAllowed(got, want, start, 1)))
        break;
      retried = true;
      --panelIndex;
      if (panelIndex >= 0) {
        f.attr.pipe[0] = static_cast<uint16_t>(acmdRoutePanelSizeAt(c.ctx ? c.ctx->panel : nullptr, panelIndex));
        for (int k = 1; k < 8; ++k) f.attr.pipe[k] = static_cast<uint16_t>(want);
      } else {
        for (auto& p : f.attr.pipe) p = static_cast<uint16_t>(c.size1->size1);
      }
      if (v->jointSize >= 0) {
        scope.Reapply(static_cast<int16_t>(f.attr.pipe[0]));
        v->jointSize = static_cast<int16_t>(f.attr.pipe[0]);
      }
    }
    if (c.addFlag && c.list) *c.list += accepted;
    // Write back from the points and sizes the host left.
    a = {f.rec.pts[0], f.rec.start};
    b = rect ? tagRVCT3{f.rec.pts[1], f.rec.pts[2]} : tagRVCT3{f.rec.start, f.rec.pts[1]};
    switch (c.runKind) {
      case ACD_RUN_RECT:
        *c.size1 = f.Pair(0);
        if (c.size2) *c.size2 = f.Pair(1);
        break;
      case ACD_RUN_ROUND:
        c.size1->size1 = static_cast<int16_t>(f.attr.dia[0]);
        if (c.size2) c.size2->size1 = static_cast<int16_t>(f.attr.dia[1]);
        break;
      case ACD_RUN_REFR:
        if (f.attr.refrSingle == 16) c.size1->sizeA = f.attr.refr1[0];
        else if (f.attr.refrSingle == 17) c.size1->sizeB = f.attr.refr2[0];
        else {
          c.size1->sizeA = f.attr.refr1[0];
          c.size1->sizeB = f.attr.refr2[0];
        }
        break;
      default:
        s1->size1 = static_cast<int16_t>(exchanged ? f.attr.pipe[1] : f.attr.pipe[0]);
        if (s2 != s1) s2->size1 = static_cast<int16_t>(exchanged ? f.attr.pipe[0] : f.attr.pipe[1]);
    }
  } else {
    B_FigNode* node = f.Create(c.ctx ? c.ctx->run : nullptr);
    if (!node) return undo();
    // Placement: back onto the start of the chain (always for the 45-degree elbow).
    tagRPT3 move{0, 0, 0};
    bool doMove = false;
    if (c.placement == 1) {
      const tagRPT3 now = backward ? (rect ? f.rec.pts[2] : f.rec.pts[1]) : f.rec.pts[0];
      move = reference.Sub(now);
      doMove = true;
    } else if (bend == Bend::Half) {
      move = cornerBefore.Sub(f.rec.start);
      doMove = true;
    }
    if (rect) move.z = 0;
    if (doMove && move.Length() > 1e-9) {
      ACC_CMainDataGuard guard(0, 1);
      bobjSend(node, 337745, &move);
    }
    ACD_CRouteFitFrame::Join(node);
    const std::vector<tagRPT3> o = ACD_CRouteFitFrame::Outline(node);
    if (o.size() >= 3) {
      a = {o[1], o[0]};
      b = rect && o.size() >= 4 ? tagRVCT3{o[2], o[3]} : tagRVCT3{o[0], o[2]};
    }
    if (c.runKind == ACD_RUN_ROUND || c.runKind == ACD_RUN_REFR) {
      acmdRouteFitReadEnd(node, 1, c.size1);
    } else if (pipe) {
      acmdRouteFitReadEnd(node, exchanged ? 2 : 1, c.size1);
      if (c.size2) acmdRouteFitReadEnd(node, exchanged ? 1 : 2, c.size2);
    }
  }
  if (backward) acmdRouteCopyReversed(c.line1, c.line2);
  if (reducing) v->runForward = forwardBefore;
  return 1;
}

}  // namespace

// The right-angle and 45-degree creators share their parameters and differ only in the bend.
#define ACMD_ROUTE_ELBOW_CREATOR(name, bend)                                                                       \
  int name(BGB_CSheet* sheet, tagRVCT3* line1, tagRVCT3* line2, tagACD_RouteSize* size1, B_CListForm* list,      \
           uint8_t placement, int addFlag, int32_t passMode, uint8_t runKind, int, uint8_t representation,         \
           tagACD_RootContext* ctx, tagACD_RouteSize* size2, int separate, uint8_t jointMethod, int8_t sysKind,  \
           int16_t usage) {                                                                                       \
    return makeElbow({sheet, line1, line2, size1, list, placement, addFlag, passMode, runKind, representation,   \
                      ctx, size2, separate, jointMethod, sysKind, usage},                                         \
                     bend);                                                                                       \
  }

ACMD_ROUTE_ELBOW_CREATOR(acmdRouteMakeElbow90, Bend::Right)
ACMD_ROUTE_ELBOW_CREATOR(acmdRouteMakeElbow45, Bend::Half)

int acmdRouteMakeElbowAny(BGB_CSheet* sheet, tagRVCT3* line1, tagRVCT3* line2, tagACD_RouteSize* size1,
                          B_CListForm* list, uint8_t placement, int addFlag, int32_t passMode, uint8_t runKind, int,
                          uint8_t representation, tagACD_RootContext* ctx, tagACD_RouteSize* size2, int separate,
                          int8_t sysKind, int16_t usage) {
  return makeElbow({sheet, line1, line2, size1, list, placement, addFlag, passMode, runKind, representation, ctx, size2,
                    separate, 0, sysKind, usage},
                   Bend::Any);
}
