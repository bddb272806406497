// Elbow creators: right-angle, 45-degree and any-angle elbows at a corner of a run, with the
// part code by run kind, joint family and radius, the reducing pipe elbow, the fallbacks for
// codes the part tables lack and the placement move after creation.
#include <cstring>
#include <optional>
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
#include "AcmdRootData.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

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
  tagACD_RootContext& ctx;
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

// One elbow at the corner of two lines. Build() runs the steps in order; each leaves the
// part frame ready for the next. A failed creation puts the caller's lines, their heights and
// the run direction back as they came; a made one leaves the lines on the elbow's ends.
class ElbowBuilder {
 public:
  ElbowBuilder(const ElbowCall& call, Bend bend) : c(call), bend(bend) {}

  int Build() {
    if (!c.sheet || !c.line1 || !c.line2 || !c.size1) return 0;
    v = &acmdRouteFitState(c.ctx);
    if (!f.Init(c.sheet, c.runKind, c.representation, c.mode)) return 0;
    TakeUsage();
    OrderReducingSizes();
    EnterJointScope();
    FillSizes();
    code = elbowCode(c, f, bend, v);
    FillFlags();
    ShiftToLevel();
    FillPoints();
    if (!FixScrewedRadius()) FallBackOnMissingCode();
    f.SetCode(code);
    if (!(isPreview(c.mode) ? Preview() : Create())) return Undo();
    if (backward) acmdRouteCopyReversed(c.line1, c.line2);
    if (reducing) v->runForward = forwardBefore;
    return 1;
  }

 private:
  void TakeUsage() {
    if (acmdTrialPipeUsage(f.zum, c.mode, c.runKind == ACD_RUN_PIPE, &c.usage)) c.sysKind = 0;
    f.Usage(c.sysKind, c.usage);
  }

  // Reducing pipe elbows: with the settings' flag a run that grows swaps its sizes and runs
  // backwards, so the part is made from its larger end.
  void OrderReducingSizes() {
    s1 = c.size1;
    s2 = c.size2 ? c.size2 : c.size1;
    forwardBefore = v->runForward;
    jointSize = pipe ? s1->size1 : -1;
    if (bend == Bend::Any || !pipe) return;
    panelIndex = acmdRoutePanelSizeIndex(c.ctx.panel, s2->size1);
    reducing = s1->size1 != s2->size1;
    if (!reducing || c.runKind != ACD_RUN_PIPE || !acmdGetShokiKindFlag(2)) return;
    if (s1->size1 < s2->size1) {
      std::swap(s1, s2);
      exchanged = true;
      v->runForward = 0;
      jointSize = v->jointSize;
    } else if (v->runForward == 0) {
      v->runForward = 1;
    }
  }

  void EnterJointScope() {
    if (bend == Bend::Any) jointSize = pipe ? s1->size1 : -1;
    if (v->jointSize >= 0) v->jointSize = jointSize;
    scope.emplace(v->jointSize >= 0 ? f.shoki : nullptr, jointSize, f.usage);
  }

  void FillSizes() {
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
  }

  void FillFlags() {
    f.attr.flag14 = 0;
    f.attr.flag15 = 1;
    f.attr.flag466 = 1;
    f.attr.flag465 = rect ? 0 : 1;
    f.attr.levelRef = rect && f.viewKind != 2 ? AGB_sCSys.levelRef : 0;
    f.attr.refrSingle = 0;
    f.rec.segCount = rect ? 3 : 2;
    f.rec.flag552 = rect ? (c.separate ? 2 : 1) : 0;
  }

  // Rectangular ducts: each line moves by half its own end's height; when exactly one line is
  // not level both take the level one's height. A backward run hands the lines over reversed.
  void ShiftToLevel() {
    if (rect && f.viewKind != 2) {
      int16_t h1 = s1->size2, h2 = s2->size2;
      const bool l1 = acmdRouteFitIsLevel(*c.line1), l2 = acmdRouteFitIsLevel(*c.line2);
      if (l1 != l2) h1 = h2 = l1 ? s1->size2 : s2->size2;
      dz1 = f.LevelShift(h1);
      dz2 = f.LevelShift(h2);
      acmdRouteFitShiftZ(c.line1, dz1);
      acmdRouteFitShiftZ(c.line2, dz2);
    }
    backward = v->runForward == 0;
    if (backward) acmdRouteCopyReversed(c.line1, c.line2);
  }

  // The creation points. The any-angle elbow of a run that folds back takes a second end one
  // first-line length beyond the corner; a separate elbow's second line meets the first.
  void FillPoints() {
    tagRVCT3& a = *c.line1;
    tagRVCT3& b = *c.line2;
    if (bend == Bend::Any) {
      const tagRPT3 da = a.Vector(), db = b.Vector();
      const double la = da.Length(), lb = db.Length();
      if (la > 0 && lb > 0 && std::fabs(da.x / la + db.x / lb) < 1e-9 && std::fabs(da.y / la + db.y / lb) < 1e-9 &&
          std::fabs(da.z / la + db.z / lb) < 1e-9)
        acmdRouteMoveLine(&a.e, &a, la, &b.e);
    }
    f.rec.start = a.e;
    f.rec.pts[0] = a.s;
    f.rec.pts[1] = b.e;
    if (c.separate) {
      if (bend == Bend::Right) {
        const tagRPT3 shift = a.e.Sub(b.s);
        b.s = b.s.Add(shift);
        b.e = b.e.Add(shift);
      }
      f.rec.pts[1] = b.s;
      f.rec.pts[2] = b.e;
    }
    reference = backward ? f.rec.pts[1] : f.rec.pts[0];
    cornerBefore = a.e;
  }

  // A screwed right-angle pipe elbow whose joint size lies outside the long-radius limits but
  // inside the short-radius ones takes the short-radius code. True when it did.
  bool FixScrewedRadius() {
    if (bend != Bend::Right || !pipe || v->jointSize < 0 || f.Family() != "JTSP" || c.method != 0) return false;
    uint8_t* radiusByte = c.runKind == ACD_RUN_PIPE ? &f.shoki->general.pipeElbow : &f.shoki->general.drainElbow;
    if (*radiusByte != 0) return false;
    bool fixed = false;
    const uint8_t kept[2] = {f.shoki->general.pipeElbow, f.shoki->general.drainElbow};
    const int16_t js = v->jointSize;
    v->jointSize = -1;
    int16_t hi[9] = {}, lo[9] = {};
    acmdRouteRefillElbowLimits(hi, lo, &c.ctx, 1, 0);
    if (js < lo[0] || js > hi[0]) {
      *radiusByte = 1;
      acmdRouteRefillElbowLimits(hi, lo, &c.ctx, 1, 0);
      if (js >= lo[0] && js <= hi[0]) {
        if (acmdRouteCodeExists("JTSPT91S00")) {
          code = "JTSPT91S00";
          fixed = true;
        }
      } else {
        *radiusByte = 0;
      }
    }
    v->jointSize = js;
    f.shoki->general.pipeElbow = kept[0];
    f.shoki->general.drainElbow = kept[1];
    return fixed;
  }

  // When the joint scope switched the family and the part tables lack the code, the code of
  // the family before the switch.
  void FallBackOnMissingCode() {
    if (bend == Bend::Any || !scope->switched || !pipe || acmdRouteCodeExists(code)) return;
    acmdRouteFallbackCode(&code, &*scope, v, [&] {
      if (c.runKind == ACD_RUN_PIPE) return f.Family() + code.substr(4);
      acmdRouteRefillElbowLimits(v->screwedMaxSize, v->screwedMinSize, &c.ctx, bend == Bend::Half ? 2 : 1, 0);
      return elbowCode(c, f, bend, v);
    });
  }

  // Trial: the host's outline of the elbow, tried again with other sizes while a reducing pipe
  // elbow comes back with sizes the run's joints do not take; then the lines and sizes the host
  // left are handed back.
  bool Preview() {
    B_CListForm accepted;
    bool retried = false;
    for (;;) {
      accepted.DelAll();
      if (!f.Preview(c.ctx, &accepted, 1, c.placement, c.runKind)) return false;
      if (bend == Bend::Any || !reducing || retried || c.runKind == ACD_RUN_REFR || !pipe) break;
      if (bend == Bend::Half) {
        // The host made no reducing elbow: a plain one of the first size.
        retried = true;
        if (f.attr.pipe[0] != f.attr.pipe[1]) break;
        for (auto& p : f.attr.pipe) p = static_cast<uint16_t>(s1->size1);
        continue;
      }
      if (c.runKind != ACD_RUN_PIPE || ReducingSizesJoin()) break;
      retried = true;
      TrySmallerPanelSize();
    }
    if (c.addFlag && c.list) *c.list += accepted;
    WriteBackPreview();
    return true;
  }

  bool ReducingSizesJoin() const {
    const int16_t got = static_cast<int16_t>(exchanged ? f.attr.pipe[1] : f.attr.pipe[0]);
    const int16_t want = exchanged ? s2->size1 : s1->size1;
    const tagACD_RootMember* start = c.ctx.run ? &c.ctx.run->member[0] : nullptr;
    return acmdRouteJointCodesCompatible(got, want, nullptr) && (!start || acmdRouteJointPairAllowed(got, want, start, 1));
  }

  // The next smaller size of the panel's list at the first end, or the first size throughout.
  void TrySmallerPanelSize() {
    const int16_t want = exchanged ? s2->size1 : s1->size1;
    --panelIndex;
    if (panelIndex >= 0) {
      f.attr.pipe[0] = static_cast<uint16_t>(acmdRoutePanelSizeAt(c.ctx.panel, panelIndex));
      for (int k = 1; k < 8; ++k) f.attr.pipe[k] = static_cast<uint16_t>(want);
    } else {
      for (auto& p : f.attr.pipe) p = static_cast<uint16_t>(c.size1->size1);
    }
    if (v->jointSize >= 0) {
      scope->Reapply(static_cast<int16_t>(f.attr.pipe[0]));
      v->jointSize = static_cast<int16_t>(f.attr.pipe[0]);
    }
  }

  void WriteBackPreview() {
    *c.line1 = {f.rec.pts[0], f.rec.start};
    *c.line2 = rect ? tagRVCT3{f.rec.pts[1], f.rec.pts[2]} : tagRVCT3{f.rec.start, f.rec.pts[1]};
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
  }

  // Commit: the elbow is made, moved back onto the start of the chain (always for the
  // 45-degree elbow), joined, and the lines and sizes are read from its ends.
  bool Create() {
    B_FigNode* node = f.Create(c.ctx.run);
    if (!node) return false;
    MoveOntoChain(node);
    ACD_CRouteFitFrame::Join(node);
    const std::vector<tagRPT3> o = ACD_CRouteFitFrame::Outline(node);
    if (o.size() >= 3) {
      *c.line1 = {o[1], o[0]};
      *c.line2 = rect && o.size() >= 4 ? tagRVCT3{o[2], o[3]} : tagRVCT3{o[0], o[2]};
    }
    if (c.runKind == ACD_RUN_ROUND || c.runKind == ACD_RUN_REFR) {
      acmdRouteFitReadEnd(node, 1, c.size1);
    } else if (pipe) {
      acmdRouteFitReadEnd(node, exchanged ? 2 : 1, c.size1);
      if (c.size2) acmdRouteFitReadEnd(node, exchanged ? 1 : 2, c.size2);
    }
    return true;
  }

  void MoveOntoChain(B_FigNode* node) {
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
  }

  int Undo() {
    if (backward) acmdRouteCopyReversed(c.line1, c.line2);
    acmdRouteFitShiftZ(c.line1, -dz1);
    acmdRouteFitShiftZ(c.line2, -dz2);
    if (reducing) v->runForward = forwardBefore;
    return 0;
  }

  ElbowCall c;
  const Bend bend;
  const bool pipe = c.runKind == ACD_RUN_PIPE || c.runKind == ACD_RUN_DRAIN;
  const bool rect = c.runKind == ACD_RUN_RECT;
  tagACD_RootData* v = nullptr;
  ACD_CRouteFitFrame f;
  std::optional<ACD_CRouteJointScope> scope;
  std::string code;
  tagACD_RouteSize* s1 = nullptr;  // the sizes in the order the part is made
  tagACD_RouteSize* s2 = nullptr;
  uint8_t forwardBefore = 1;
  bool reducing = false, exchanged = false, backward = false;
  int panelIndex = -1;
  int16_t jointSize = -1;
  double dz1 = 0, dz2 = 0;
  tagRPT3 reference{}, cornerBefore{};
};

int makeElbow(const ElbowCall& c, Bend bend) { return ElbowBuilder(c, bend).Build(); }

}  // namespace

// The right-angle and 45-degree creators share their parameters and differ only in the bend.
#define ACMD_ROUTE_ELBOW_CREATOR(name, bend)                                                                       \
  int name(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* line1, tagRVCT3* line2, tagACD_RouteSize* size1, \
           B_CListForm* list, uint8_t placement, int addFlag, int32_t passMode, uint8_t runKind, int,              \
           uint8_t representation, tagACD_RouteSize* size2, int separate, uint8_t jointMethod, int8_t sysKind,    \
           int16_t usage) {                                                                                       \
    return makeElbow({sheet, line1, line2, size1, list, placement, addFlag, passMode, runKind, representation,   \
                      ctx, size2, separate, jointMethod, sysKind, usage},                                         \
                     bend);                                                                                       \
  }

ACMD_ROUTE_ELBOW_CREATOR(acmdRouteMakeElbow90, Bend::Right)
ACMD_ROUTE_ELBOW_CREATOR(acmdRouteMakeElbow45, Bend::Half)

int acmdRouteMakeElbowAny(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* line1, tagRVCT3* line2,
                          tagACD_RouteSize* size1, B_CListForm* list, uint8_t placement, int addFlag,
                          int32_t passMode, uint8_t runKind, int, uint8_t representation, tagACD_RouteSize* size2,
                          int separate, int8_t sysKind, int16_t usage) {
  return makeElbow({sheet, line1, line2, size1, list, placement, addFlag, passMode, runKind, representation, ctx, size2,
                    separate, 0, sysKind, usage},
                   Bend::Any);
}
