// Duct fitting and end cap creators: the rectangular transition, the rectangular socket at a
// rise or drop, the pipe end cap, the spiral-duct collar, the rectangular branch piece (one-line
// and three-line forms) and the rectangular tee. No joint-family scope, no run-order exchange.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include "ACC_Geom.h"
#include "AcmdRolb2.h"
#include "AcmdRolb2_Frame.h"
#include "AcmdRouteDispatch.h"
#include "AcmdRootSvc.h"
#include "Acmdrolb.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "partengine.h"
#include "ventui.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

// The rise/drop text of a member (text position, member, second member or none, the member's
// plan point and the angle); 1 when placed.
int acmdRouteMakeUpDownText(double, double, B_FigNode*, B_FigNode*, double, double, double);

namespace {

bool preview(int32_t mode) { return mode == 1 || mode == 4; }

void setFlags(ACD_CRouteFitFrame& f, uint8_t f14, uint8_t f15, uint8_t f466, uint8_t f465, uint8_t levelRef) {
  f.attr.flag14 = f14;
  f.attr.flag15 = f15;
  f.attr.flag466 = f466;
  f.attr.flag465 = f465;
  f.attr.levelRef = levelRef;
  f.attr.refrSingle = 0;
}

uint8_t rectLevelRef(const ACD_CRouteFitFrame& f) { return f.viewKind != 2 ? AGB_sCSys.levelRef : 0; }

// How a duct creator opens its frame: run kind, part code, attribute flags (14, 15, 466, 465;
// the level reference of the settings for rectangular parts that take it), the point count and
// byte 552 of the creation record (-1 leaves it as the record starts).
struct DuctStart {
  uint8_t runKind;
  const char* code;
  uint8_t f14, f15, f466, f465;
  bool settingsLevel;
  uint8_t segCount;
  int flag552;
};

bool openDuct(ACD_CRouteFitFrame& f, BGB_CSheet* sheet, uint8_t representation, int32_t passMode, int8_t sysKind,
              int16_t usage, const DuctStart& d) {
  if (!f.Init(sheet, d.runKind, representation, passMode)) return false;
  f.Usage(sysKind, usage);
  f.SetCode(d.code);
  setFlags(f, d.f14, d.f15, d.f466, d.f465, d.settingsLevel ? rectLevelRef(f) : 0);
  f.rec.segCount = d.segCount;
  if (d.flag552 >= 0) f.rec.flag552 = static_cast<uint8_t>(d.flag552);
  return true;
}

// Creation of a duct fitting: part, run record, hidden group when given, joint information; the
// outline points back.
B_FigNode* createDuct(ACD_CRouteFitFrame& f, tagACD_RootRun* run, std::vector<tagRPT3>* outline,
                      const ZFG_CHGroupAttInf* group = nullptr) {
  B_FigNode* node = f.Create(run);
  if (!node) return nullptr;
  ACD_CRouteFitFrame::GiveGroup(node, group);
  ACD_CRouteFitFrame::Join(node);
  *outline = ACD_CRouteFitFrame::Outline(node);
  return node;
}

// The preview (pass modes 1 and 4) or the creation of a duct fitting. On failure the creator's
// own changes to the caller's data are undone; a creation answers the part and its outline.
bool makeDuct(ACD_CRouteFitFrame& f, int32_t passMode, B_CListForm* list, int addFlag, uint8_t runKind,
              tagACD_RootRun* run, std::vector<tagRPT3>* outline, B_FigNode** node = nullptr,
              const std::function<void()>& undo = nullptr, const ZFG_CHGroupAttInf* group = nullptr) {
  B_FigNode* made = nullptr;
  // The duct fittings take no context of their own: their outlines are not aligned by the route
  // direction (placement 0 of a duct code), so the route state the static context is bound to
  // serves.
  const bool ok = preview(passMode) ? f.Preview(acmdRouteOtherCommandContext(run), list, addFlag, 0, runKind) == 1
                                    : (made = createDuct(f, run, outline, group)) != nullptr;
  if (!ok && undo) undo();
  if (node) *node = made;
  return ok;
}

// Level shift of a rectangular branch line by its own height; a zero size takes the default
// height of the run.
double branchShift(const ACD_CRouteFitFrame& f, const tagACD_RouteSize& s) {
  int16_t h = s.size2 ? s.size2 : static_cast<int16_t>(AGB_sCSys.block.wh[0][1]);
  return f.LevelShift(h);
}

}  // namespace

int acmdRouteMakeDuctTransition(BGB_CSheet* sheet, tagRVCT3* line1, tagRVCT3* line2, const tagRPT3* up,
                                tagACD_RouteSize* size1, tagACD_RouteSize* size2, B_CListForm* list, int addFlag,
                                int32_t passMode, uint8_t representation, tagACD_RootRun* run, int8_t sysKind,
                                int16_t usage) {
  if (!sheet || !line1 || !line2 || !size1 || !size2) return 0;
  ACD_CRouteFitFrame f;
  if (!openDuct(f, sheet, representation, passMode, sysKind, usage,
                {ACD_RUN_RECT, "DDCTD01DTS", 1, 1, 2, 0, false, 3, 2}))
    return 0;
  f.SetPair(0, *size1);
  // A round far end (no second size) keeps its diameter first in any view: a section turns
  // only rectangular sizes.
  for (int k = 1; k < 4; ++k) {
    if (size2->size2 == 0) {
      f.attr.wh[k][0] = static_cast<uint16_t>(size2->size1);
      f.attr.wh[k][1] = 0;
    } else {
      f.SetPair(k, *size2);
    }
  }
  const tagRPT3 u = up ? *up : tagRPT3{0, 0, 1};
  f.rec.start = line1->e;
  f.rec.pts[0] = line1->s;
  f.rec.pts[1] = line2->s;
  f.rec.pts[2] = line2->e;
  f.rec.pts[3] = {line1->s.x + 500 * u.x, line1->s.y + 500 * u.y, line1->s.z + 500 * u.z};
  std::vector<tagRPT3> o;
  if (!makeDuct(f, passMode, list, addFlag, ACD_RUN_RECT, run, &o)) return 0;
  if (preview(passMode)) {
    *line1 = {f.rec.pts[0], f.rec.start};
    *line2 = {f.rec.pts[1], f.rec.pts[2]};
  } else if (o.size() >= 4) {
    *line1 = {o[1], o[0]};
    *line2 = {o[2], o[3]};
  }
  return 1;
}

int acmdRouteMakeDuctSocket(BGB_CSheet* sheet, tagRVCT3* line1, tagRVCT3* line2, const tagRPT3* point,
                            tagACD_RouteSize* size1, B_CListForm* list, int addFlag, int32_t passMode,
                            uint8_t representation, tagACD_RootRun* run, tagACD_RouteSize* size2, int8_t sysKind,
                            int16_t usage, int textFlag) {
  if (!sheet || !line1 || !line2 || !size1) return 0;
  const tagACD_RouteSize& s2 = size2 ? *size2 : *size1;
  ACD_CRouteFitFrame f;
  if (!openDuct(f, sheet, representation, passMode, sysKind, usage,
                {ACD_RUN_RECT, "DDCTD01SCV", 1, 1, 1, 1, true, 3, 0}))
    return 0;
  f.SetPair(0, *size1);
  for (int k = 1; k < 4; ++k) f.SetPair(k, s2);
  f.rec.start = line1->e;
  f.rec.pts[0] = line1->s;
  f.rec.pts[1] = line2->s;
  f.rec.pts[2] = line2->e;
  if (point) f.rec.pts[3] = *point;
  std::vector<tagRPT3> o;
  B_FigNode* node = nullptr;
  if (!makeDuct(f, passMode, list, addFlag, ACD_RUN_RECT, run, &o, &node)) return 0;
  if (!node) return 1;
  if (o.size() >= 4) {
    *line1 = {o[1], o[0]};
    *line2 = {o[2], o[3]};
  }
  if (textFlag && f.shoki->general.riseDropSymbol != 0 && o.size() >= 4) {
    // The text line: across the socket in plan, from end 1's side to end 2's side.
    const double w1 = f.attr.wh[0][0], w2 = f.attr.wh[1][0];
    tagRPT a{line1->s.x, line1->s.y}, b{line2->e.x, line2->e.y};
    if (w1 != w2) {
      tagRPT p1{line1->e.x, line1->e.y}, q1{line2->s.x, line2->s.y}, q2{line2->e.x, line2->e.y};
      tagRPT foot{};
      lptVertToLine(&p1, &q1, &q2, &foot);
      a = p1;
      b = foot;
    }
    double ang = lfigGetPtPtAng(&a, &b);
    if (ang > 90 && ang <= 270) ang -= 180;
    else if (ang > 270) ang -= 360;
    double offset = 0;
    if (bobjSend(node, 0xC00527B5, nullptr) == 0) offset = accScaleByView3(std::max(w1, w2) / 2, sheet);
    const double rad = ang * 3.14159265358979323846 / 180;
    tagRPT3 mid{(a.x + b.x) / 2, (a.y + b.y) / 2, line1->e.z};
    // Along the line by the offset, then turned 90 degrees about the middle.
    tagRPT3 at{mid.x - std::sin(rad) * offset, mid.y + std::cos(rad) * offset, mid.z};
    acmdRouteMakeUpDownText(at.x, at.y, node, nullptr, mid.x, mid.y, ang);
  }
  return 1;
}

int acmdRouteMakeEndCap(tagACD_RootContext& context, BGB_CSheet* sheet, tagRVCT3* line1, tagRVCT3* line2, int,
                        tagACD_RouteSize* size1, tagACD_RouteSize* size2, B_CListForm* list, int addFlag,
                        int32_t passMode, int, uint8_t representation, int retry, int8_t sysKind, int16_t usage,
                        ZFG_CHGroupAttInf* groupAttr) {
  tagACD_RootContext* const ctx = &context;
  if (!sheet || !line1 || !line2 || !size1) return 0;
  const tagACD_RouteSize& s2 = size2 ? *size2 : *size1;
  ACD_CRouteFitFrame f;
  if (!openDuct(f, sheet, representation, passMode, sysKind, usage,
                {ACD_RUN_PIPE, "JTMRT01CAP", 0, 0, 1, 1, false, 2, 0}))
    return 0;
  f.attr.pipe[0] = static_cast<uint16_t>(size1->size1);
  for (int k = 1; k < 4; ++k) f.attr.pipe[k] = static_cast<uint16_t>(s2.size1);
  f.rec.start = line1->e;
  f.rec.pts[0] = line1->s;
  f.rec.pts[1] = line2->e;
  if (preview(passMode)) {
    B_CListForm accepted;
    int index = retry ? acmdRoutePanelSizeIndex(ctx->panel, size1->size1) : -1;
    bool retried = false;
    for (;;) {
      accepted.DelAll();
      if (!f.Preview(context, &accepted, 1, 0, ACD_RUN_PIPE)) return 0;
      if (!retry || index < 0 || retried) break;
      const int16_t got = static_cast<int16_t>(f.attr.pipe[1]), want = s2.size1;
      const tagACD_RootMember* start = ctx->run ? &ctx->run->member[0] : nullptr;
      if (acmdRouteJointCodesCompatible(got, want, nullptr) && (!start || acmdRouteJointPairAllowed(got, want, start, 0)))
        break;
      retried = true;
      --index;
      f.attr.pipe[0] = static_cast<uint16_t>(index >= 0 ? acmdRoutePanelSizeAt(ctx->panel, index)
                                                       : size1->size1);
      for (int k = 1; k < 8; ++k) f.attr.pipe[k] = static_cast<uint16_t>(want);
    }
    if (addFlag && list) *list += accepted;
    *line1 = {f.rec.pts[0], f.rec.start};
    *line2 = {f.rec.start, f.rec.pts[1]};
    return 1;
  }
  std::vector<tagRPT3> o;
  B_FigNode* node = createDuct(f, ctx->run, &o, groupAttr);
  if (!node) return 0;
  if (o.size() >= 3) {
    *line1 = {o[1], o[0]};
    *line2 = {o[0], o[2]};
  }
  acmdRouteFitReadEnd(node, 1, size1);
  if (size2) acmdRouteFitReadEnd(node, 2, size2);
  return 1;
}

// The cap joint of a pipe run's size change is the pipe end cap: the exchanged flag of the
// size change asks for the cap's size retry. The run kind, the reserved value and the cap value
// do not change the part (a cap is always a pipe part, drawn as the scale asks).
int acmdRouteMakeCapJoint(BGB_CSheet* sheet, tagRVCT3* axis, tagRVCT3* seg, tagRPT3*, tagACD_RouteSize* s1,
                          tagACD_RouteSize* s2, B_CListForm* form, int addFlag, int32_t mode, uint8_t, int,
                          tagACD_RootContext* ctx, uint8_t exchanged, int8_t sysKind, int16_t usage, int) {
  return acmdRouteMakeEndCap(*ctx, sheet, axis, seg, 0, s1, s2, form, addFlag, mode, 0, 0, exchanged, sysKind, usage,
                             nullptr);
}

int acmdRouteMakeSpiralCollar(BGB_CSheet* sheet, tagRVCT3* line, tagACD_RouteSize* size, B_CListForm* list,
                              int addFlag, int32_t passMode, uint8_t representation, tagACD_RootRun* run,
                              int8_t sysKind, int16_t usage) {
  if (!sheet || !line || !size) return 0;
  ACD_CRouteFitFrame f;
  if (!openDuct(f, sheet, representation, passMode, sysKind, usage,
                {ACD_RUN_ROUND, "DSPID01CAL", 0, 0, 2, 1, false, 2, -1}))
    return 0;
  for (auto& d : f.attr.dia) d = static_cast<uint16_t>(size->size1);
  f.rec.start = line->s;
  acmdRouteMoveLine(&line->s, line, 5.0, &f.rec.pts[0]);
  f.rec.pts[1] = line->e;
  std::vector<tagRPT3> o;
  B_FigNode* node = nullptr;
  if (!makeDuct(f, passMode, list, addFlag, ACD_RUN_ROUND, run, &o, &node)) return 0;
  if (!node) {
    size->size1 = static_cast<int16_t>(f.attr.dia[0]);
    return 1;
  }
  if (o.size() >= 3) *line = {o[1], o[2]};
  acmdRouteFitReadEnd(node, 1, size);
  return 1;
}

namespace {

// The common part of the rectangular branch piece's two forms: flags, preview or creation and
// the write back (main line, branch line).
int finishDuct92(ACD_CRouteFitFrame& f, tagRVCT3* mainLine, tagRVCT3* branchLine, B_CListForm* list, int addFlag,
                 int32_t passMode, tagACD_RootRun* run, const std::function<void()>& undo,
                 const ZFG_CHGroupAttInf* group) {
  std::vector<tagRPT3> o;
  if (!makeDuct(f, passMode, list, addFlag, ACD_RUN_RECT, run, &o, nullptr, undo, group)) return 0;
  if (preview(passMode)) {
    *mainLine = {f.rec.pts[0], f.rec.pts[2]};
    *branchLine = {f.rec.pts[3], f.rec.pts[4]};
  } else if (o.size() >= 6) {
    *mainLine = {o[1], o[2]};
    *branchLine = {o[4], o[5]};
  }
  return 1;
}

}  // namespace

int acmdRouteMakeDuct92(BGB_CSheet* sheet, tagRVCT3* mainLine, tagRVCT3* branchLine, int,
                        tagACD_RouteSize* mainSize, tagACD_RouteSize* branchSize, B_CListForm* list, int addFlag,
                        int32_t passMode, uint8_t representation, tagACD_RootRun* run, int8_t sysKind, int16_t usage,
                        ZFG_CHGroupAttInf* groupAttr) {
  if (!sheet || !mainLine || !branchLine || !mainSize || !branchSize) return 0;
  ACD_CRouteFitFrame f;
  if (!openDuct(f, sheet, representation, passMode, sysKind, usage,
                {ACD_RUN_RECT, "DDCTD92L00", 0, 0, 1, 0, true, 4, 2}))
    return 0;
  for (int k = 0; k < 2; ++k) f.SetPair(k, *mainSize);
  for (int k = 2; k < 4; ++k) f.SetPair(k, *branchSize);
  // Level shift: a horizontal main line moves both lines, a vertical one only the branch.
  double dzMain = 0, dzBranch = 0;
  if (f.viewKind != 2) {
    if (acmdRouteFitIsHorizontal(*mainLine)) {
      dzMain = branchShift(f, *mainSize);
      dzBranch = branchShift(f, *branchSize);
    } else {
      dzBranch = branchShift(f, *branchSize);
    }
  }
  acmdRouteFitShiftZ(mainLine, dzMain);
  acmdRouteFitShiftZ(branchLine, dzBranch);
  auto undo = [&]() {
    acmdRouteFitShiftZ(mainLine, -dzMain);
    acmdRouteFitShiftZ(branchLine, -dzBranch);
  };
  // The foot of the branch line's end on the main line.
  tagRPT3 d = mainLine->Vector();
  const double l = d.Length();
  tagRPT3 foot = mainLine->s;
  if (l > 0) {
    const tagRPT3 w = branchLine->e.Sub(mainLine->s);
    const double t = (w.x * d.x + w.y * d.y + w.z * d.z) / (l * l);
    foot = mainLine->s.Add({d.x * t, d.y * t, d.z * t});
  }
  f.rec.start = foot;
  f.rec.pts[0] = mainLine->s;
  f.rec.pts[1] = foot;
  f.rec.pts[2] = mainLine->e;
  f.rec.pts[3] = branchLine->s;
  f.rec.pts[4] = branchLine->e;
  return finishDuct92(f, mainLine, branchLine, list, addFlag, passMode, run, undo, groupAttr);
}

int acmdRouteMakeDuct92Pair(BGB_CSheet* sheet, tagRVCT3* line1, tagRVCT3* line2, tagRVCT3* line3, int,
                            tagACD_RouteSize* size1, tagACD_RouteSize* size3, tagACD_RouteSize* size2,
                            B_CListForm* list, int addFlag, int32_t passMode, uint8_t representation,
                            tagACD_RootRun* run, int8_t sysKind, int16_t usage, ZFG_CHGroupAttInf* groupAttr) {
  if (!sheet || !line1 || !line2 || !line3 || !size1 || !size2 || !size3) return 0;
  ACD_CRouteFitFrame f;
  if (!openDuct(f, sheet, representation, passMode, sysKind, usage,
                {ACD_RUN_RECT, "DDCTD92L00", 0, 0, 1, 0, true, 4, 2}))
    return 0;
  f.SetPair(0, *size1);
  f.SetPair(1, *size3);
  f.SetPair(2, *size2);
  f.SetPair(3, *size2);
  tagRVCT3* lines[3] = {line1, line2, line3};
  const tagACD_RouteSize* sizes[3] = {size1, size2, size3};
  double dz[3] = {0, 0, 0};
  for (int k = 0; k < 3 && f.viewKind != 2; ++k) {
    if (acmdRouteFitIsHorizontal(*lines[k])) dz[k] = branchShift(f, *sizes[k]);
    acmdRouteFitShiftZ(lines[k], dz[k]);
  }
  auto undo = [&]() {
    for (int k = 0; k < 3; ++k) acmdRouteFitShiftZ(lines[k], -dz[k]);
  };
  f.rec.start = line1->s;
  f.rec.pts[0] = line1->e;
  f.rec.pts[1] = line3->s;
  f.rec.pts[2] = line3->e;
  f.rec.pts[3] = line2->s;
  f.rec.pts[4] = line2->e;
  // The main run comes back on the first line, the branch on the second.
  return finishDuct92(f, line1, line2, list, addFlag, passMode, run, undo, groupAttr);
}

int acmdRouteMakeDuct93(BGB_CSheet* sheet, tagRVCT3* lines, int, tagACD_RouteSize* sizes, B_CListForm* list,
                        int addFlag, int32_t passMode, uint8_t representation, tagACD_RootRun* run, int8_t sysKind,
                        int16_t usage, ZFG_CHGroupAttInf* groupAttr) {
  if (!sheet || !lines || !sizes) return 0;
  ACD_CRouteFitFrame f;
  if (!openDuct(f, sheet, representation, passMode, sysKind, usage,
                {ACD_RUN_RECT, "DDCTD93L00", 0, 0, 1, 0, true, 6, 2}))
    return 0;
  for (int k = 0; k < 4; ++k) f.SetPair(k, sizes[k]);
  double dz = 0;
  if (f.viewKind != 2 && acmdRouteFitIsHorizontal(lines[0])) dz = branchShift(f, sizes[0]);
  for (int k = 0; k < 4; ++k) acmdRouteFitShiftZ(&lines[k], dz);
  auto undo = [&]() {
    for (int k = 0; k < 4; ++k) acmdRouteFitShiftZ(&lines[k], -dz);
  };
  f.rec.start = lines[0].s;
  f.rec.pts[0] = lines[0].e;
  for (int k = 1; k < 4; ++k) {
    f.rec.pts[2 * k - 1] = lines[k].s;
    f.rec.pts[2 * k] = lines[k].e;
  }
  std::vector<tagRPT3> o;
  if (!makeDuct(f, passMode, list, addFlag, ACD_RUN_RECT, run, &o, nullptr, undo, groupAttr)) return 0;
  // Each leg's run from the fitting's end to the leg's far end.
  // (the first leg arrives at the fitting, the others leave it).
  for (size_t k = 0; k + 1 < o.size() && k / 2 < 4; k += 2)
    lines[k / 2] = k == 0 ? tagRVCT3{o[1], o[0]} : tagRVCT3{o[k], o[k + 1]};
  return 1;
}
