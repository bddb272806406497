// Tee creators of the 93, 92 and 42 kinds for round ducts and pipes: the part code by run kind,
// the usage's joint family and the form bytes of the settings, the 93 tee's size limits, and the
// tee placed on the lines it joins, created or previewed.
#include <cstring>
#include <string>
#include "ACD_ROT1.h"
#include "AcmdRolb2_Frame.h"
#include "AcmdRootDrv.h"
#include "AcmdRootSub.h"
#include "AcmdRootTee.h"
#include "AcmdRouteHost.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Fit.h"
#include "codekit.h"
#include "forms.h"
#include "ventui.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

namespace {

const char* formSuffix(uint8_t form) { return form == 1 ? "S00" : "L00"; }

// The form byte of tees: the drain-screw pipe's own byte, else the pipe tee's.
uint8_t teeForm(const ACD_CRouteFitFrame& f, uint8_t runKind) {
  return runKind == ACD_RUN_DRAIN ? f.shoki->general.drainBranch : f.shoki->general.pipeTee;
}

bool bothInLimits(const int16_t* upper, const int16_t* lower, int set, const tagACD_RouteSize& a,
                  const tagACD_RouteSize& b) {
  return acmdRouteSizeInLimits(upper, lower, set, a.size1) && acmdRouteSizeInLimits(upper, lower, set, b.size1);
}

// Size word k of the run kind's group (round ducts: diameters; pipes: nominal sizes).
uint16_t& sizeWord(ACD_CRouteFitFrame& f, uint8_t runKind, int k) {
  return runKind == ACD_RUN_ROUND ? f.attr.dia[k] : f.attr.pipe[k];
}

void teeFlags(ACD_CRouteFitFrame& f) {
  f.attr.flag14 = 0;
  f.attr.flag15 = 1;
  f.attr.levelRef = 0;
  f.attr.flag465 = 1;
  f.attr.flag466 = 1;
}

// A size record holding only the size word.
tagACD_RouteSize sizeOnly(uint16_t word) {
  tagACD_RouteSize s;
  s.size1 = static_cast<int16_t>(word);
  return s;
}

// Creates the tee the frame describes; null when the host refuses. The member becomes the
// run record's last created member and is joined to what meets its ends.
B_FigNode* createTee(tagACD_RootRun& run, ACD_CRouteFitFrame& f, ZFG_CHGroupAttInf* group) {
  B_FigNode* node = f.Create(&run);
  if (!node) return nullptr;
  ACD_CRouteFitFrame::GiveGroup(node, group);
  ACD_CRouteFitFrame::Join(node);
  return node;
}

// The outline points of the created member, point 0 the base point, point k end k.
bool memberPoints(B_FigNode* node, size_t need, std::vector<tagRPT3>* out) {
  *out = ACD_CRouteFitFrame::Outline(node);
  return out->size() >= need;
}

}  // namespace

bool acmdRouteSizeInLimits(const int16_t* upper, const int16_t* lower, int set, int16_t size) {
  if (size == 0 && AGB_sCSys.GetSekkeiMode()) return true;
  if (!upper || !lower || set < 1 || set > 9) return false;
  return lower[set - 1] <= size && size <= upper[set - 1];
}

int acmdRouteMakeTee93(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* branch, tagRVCT3* mainHalf,
                       tagACD_RouteSize* a, tagACD_RouteSize* b, B_CListForm* list, int append, int32_t mode,
                       uint8_t runKind, uint8_t override, uint8_t* decision, int8_t partKind, int16_t usage,
                       ZFG_CHGroupAttInf* group) {
  if (runKind == ACD_RUN_RECT) return 0;
  if (!sheet || !branch || !mainHalf || !a || !b || !decision) return 0;
  tagACD_RootData* v = ctx.data;
  ACD_CRouteFitFrame f;
  if (!f.Init(sheet, runKind, override, mode)) return 0;
  f.Usage(partKind, usage);
  const bool round = runKind == ACD_RUN_ROUND;
  // Record A is the branch line's (ends 3 and 4), record B the main's (ends 1 and 2), going in as
  // they come back out.
  for (int k = 0; k < 4; ++k)
    sizeWord(f, round ? ACD_RUN_ROUND : ACD_RUN_PIPE, k) = static_cast<uint16_t>((k < 2 ? b : a)->size1);
  ACD_CRouteJointScope scope(v->jointSize >= 0 ? f.shoki : nullptr, round ? -1 : v->jointSize, f.usage);

  // The code, and whether the tee applies at these sizes.
  auto build = [&](const int16_t* upper, const int16_t* lower, std::string* code) {
    const std::string family = f.Family();
    if (*decision == 0) {
      if (!bothInLimits(upper, lower, 5, *a, *b)) return false;
      *decision = 1;
    } else if (*decision != 1) {
      return false;
    }
    *code = family + "T93" + formSuffix(teeForm(f, runKind));
    return true;
  };
  std::string code;
  if (round) {
    code = "DSPID93S00";
  } else if (!build(v->screwedMaxSize, v->screwedMinSize, &code)) {
    return 2;
  }
  // A code the switched family lacks: its other form, else the usage's own family with its own
  // limits.
  if (scope.switched && !round && !acmdRouteCodeExists(code)) {
    bool applies = true;
    acmdRouteFallbackCode(&code, &scope, v, [&] {
      int16_t upper[9], lower[9];
      acmdRouteRefillTeeLimits(upper, lower, &ctx, 5, 1);
      std::string again;
      applies = build(upper, lower, &again);
      return again;
    });
    if (!applies) return 2;
  }
  f.SetCode(code);
  teeFlags(f);

  const double l = mainHalf->Length();
  tagRVCT3 reversed{mainHalf->e, mainHalf->s};
  f.rec.start = mainHalf->s;
  f.rec.pts[0] = mainHalf->e;
  acmdRouteMoveLine(&mainHalf->s, &reversed, l, &f.rec.pts[1]);
  f.rec.pts[2] = branch->s;
  f.rec.pts[3] = branch->e;
  f.rec.segCount = 3;
  f.rec.length = 0;
  f.rec.flag552 = 0;

  if (mode == 1 || mode == 4) {
    B_CListForm made;
    if (acmdRouteGetPartFigure(ctx, sheet, &f.rec, &made, 0, runKind) != 1) return 0;
    if (append == 1 && list) *list += made;
    *branch = {f.rec.pts[2], f.rec.pts[3]};
    *mainHalf = {f.rec.pts[1], f.rec.pts[0]};
    const uint8_t group4 = round ? ACD_RUN_ROUND : ACD_RUN_PIPE;
    a->size1 = static_cast<int16_t>(sizeWord(f, group4, 3));
    b->size1 = static_cast<int16_t>(sizeWord(f, group4, 0));
    return 1;
  }
  B_FigNode* node = createTee(acmdRouteRunOr(&ctx), f, group);
  if (!node) return 0;
  std::vector<tagRPT3> p;
  if (memberPoints(node, 5, &p)) {
    *branch = {p[3], p[4]};
    *mainHalf = {p[2], p[1]};
  }
  acmdRouteFitReadEnd(node, 4, a);
  acmdRouteFitReadEnd(node, 1, b);
  return 1;
}

int acmdRouteMakeTee92or42(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* mainLine, tagRVCT3* branch,
                           tagACD_RouteSize* a, tagACD_RouteSize* b, B_CListForm* list, int append, int32_t mode,
                           uint8_t runKind, uint8_t override, uint8_t teeType, int8_t partKind, int16_t usage,
                           ZFG_CHGroupAttInf* group) {
  if (runKind == ACD_RUN_RECT) return 0;
  if (!sheet || !mainLine || !branch || !a || !b) return 0;
  // A tee never sits on the very end of its main line.
  if (lchkpos3dPtPt(&branch->s, &mainLine->s)) {
    const tagRVCT3 reversed{mainLine->e, mainLine->s};
    acmdRouteMoveLine(&mainLine->s, &reversed, 100, &mainLine->s);
  } else if (lchkpos3dPtPt(&branch->s, &mainLine->e)) {
    const tagRVCT3 line = *mainLine;
    acmdRouteMoveLine(&mainLine->e, &line, 100, &mainLine->e);
  }
  tagACD_RootData* v = ctx.data;
  ACD_CRouteFitFrame f;
  if (!f.Init(sheet, runKind, override, mode)) return 0;
  f.Usage(partKind, usage);
  const bool round = runKind == ACD_RUN_ROUND;
  const bool pipe = runKind == ACD_RUN_PIPE || runKind == ACD_RUN_DRAIN;
  int16_t switchValue = -1;
  if (round || pipe) {
    for (int k = 0; k < 4; ++k) sizeWord(f, runKind, k) = static_cast<uint16_t>((k < 2 ? a : b)->size1);
    if (pipe) switchValue = a->size1;
  }
  if (v->jointSize >= 0) v->jointSize = switchValue;
  ACD_CRouteJointScope scope(v->jointSize >= 0 ? f.shoki : nullptr, switchValue, f.usage);

  bool machineRoom = false;
  auto build = [&] {
    const std::string family = f.Family();
    const uint8_t form = acmdRouteUseShoeTee(f.usage) && teeType != 2 ? 1 : teeForm(f, runKind);
    if (round) return std::string(teeType == 2 ? "DSPID42S00" : "DSPID92S00");
    char mr[16] = {0};
    if (acmdMachineRoomOption() && f.shoki->general.machineRoomBranch == 1 && acmdRouteTeeCode(mr, teeType, f.shoki)) {
      machineRoom = true;
      return std::string(mr);
    }
    if (teeType == 2) return family + "T42" + formSuffix(form);
    const bool plain = AGB_sCSys.GetSekkeiMode() && (a->size1 == 0 || a->size2 == 0);
    return family + "T92" + (plain ? formSuffix(form) : form == 1 ? "SFR" : "LFR");
  };
  std::string code = build();
  if (scope.switched && !round && !machineRoom && !acmdRouteCodeExists(code))
    acmdRouteFallbackCode(&code, &scope, v, build);
  f.SetCode(code);
  teeFlags(f);

  f.rec.start = branch->s;
  f.rec.pts[0] = mainLine->s;
  f.rec.pts[1] = mainLine->e;
  f.rec.pts[2] = branch->e;
  f.rec.segCount = 3;
  f.rec.length = 0;
  f.rec.flag552 = 0;

  if (mode == 1 || mode == 4) {
    B_CListForm made;
    if (acmdRouteGetPartFigure(ctx, sheet, &f.rec, &made, 0, runKind) != 1) return 0;
    if (append == 1 && list) *list += made;
    *mainLine = {f.rec.pts[0], f.rec.pts[1]};
    *branch = {f.rec.start, f.rec.pts[2]};
    const uint8_t g = round ? ACD_RUN_ROUND : ACD_RUN_PIPE;
    *a = sizeOnly(sizeWord(f, g, 0));
    *b = sizeOnly(sizeWord(f, g, 2));
    return 1;
  }
  B_FigNode* node = createTee(acmdRouteRunOr(&ctx), f, group);
  if (!node) return 0;
  std::vector<tagRPT3> p;
  if (memberPoints(node, 4, &p)) {
    *mainLine = {p[1], p[2]};
    *branch = {p[0], p[3]};
  }
  acmdRouteFitReadEnd(node, 1, a);
  acmdRouteFitReadEnd(node, 3, b);
  return 1;
}
