// The route command's static records and the small operations on them.
#include "AcmdRootData.h"
#include <cmath>
#include <cstring>
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "stepkit.h"
#include "ventui.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRouteWork.h"
#include "AcmdRootMember.h"
#include "AcmdRunKind.h"
#include "AcmdRootLib.h"
#include "AcmdRootPick.h"

tagACD_RootData acmdRootData;
tagACD_RootRun acmdRootRun;
tagACD_RootContext acmdRootContext{nullptr, &acmdRootData, nullptr};
tagACD_RouteWork acmdRouteWork;

tagACD_RootContext acmdRouteOtherCommandContext(tagACD_RootRun* run) {
  return {run, acmdRootContext.data, nullptr};
}

tagACD_RootRun& acmdRouteRunOr(const tagACD_RootContext* ctxOrNull) {
  return ctxOrNull && ctxOrNull->run ? *ctxOrNull->run : acmdRootRun;
}

tagACD_RootContext acmdRouteWithRun(const tagACD_RootContext& ctx) {
  return {&acmdRouteRunOr(&ctx), ctx.data, ctx.panel};
}

void acmdRouteEndInit(tagACD_RootMember* m) {
  *m = tagACD_RootMember{};
  m->axisVectors.axisUp = {0, 0, 1};
  for (int32_t& p : m->permit) p = 1;
}

void acmdRootDataInit(tagACD_RootData* d) {
  *d = tagACD_RootData{};
  d->kindVariant[0] = 2;
  d->kindVariant[1] = 2;
  d->usedSlope.slopeCount = -1;
  d->panelSlope.slopeCount = -1;
  d->sectionSlope.slopeCount = -1;
  d->pendingTee = -1;
  d->refNormal = {0, 0, 1};
  d->runForward = 1;
  d->jointSize = -1;
  for (int16_t& v : d->screwedMaxSize) v = 32767;
  d->relayoutWidth = -1;
}

void acmdKikiWizWorkInit(tagACD_RootRun* r) {
  *r = tagACD_RootRun{};
  r->runKindKept = -1;
  r->levelRefKept = -1;
  for (uint8_t& b : r->supportBytes) b = 1;
  for (tagACD_RootMember& m : r->member) acmdRouteEndInit(&m);
}

void acmdRouteWorkInit(tagACD_RouteWork* w) {
  *w = tagACD_RouteWork{};
  acmdRouteEndInit(&w->member1);
  acmdRouteEndInit(&w->member2);
  w->panelRunKind = -1;
}

namespace {
// A new or opened drawing replaced the one the route worked in: the records start afresh, as at
// load, so that nothing of the old drawing (its members, its runs, the modes and choices of the
// runs drawn there) steers the runs of the new one. Kept are what is not the drawing's: whether
// the panel is open and what it showed last, the sizes the member connection put aside, and the
// objects the records own (their lists and displays, freed where they always are).
void forgetDrawing(int16_t) {
  tagACD_RootData& st = acmdRootData;
  B_CAEAR<tagRPT3>* pieces = st.pieceArray;
  acmdRootDataInit(&st);
  st.pieceArray = pieces;

  tagACD_RootRun& run = acmdRootRun;
  const tagACD_RootRun was = run;
  acmdKikiWizWorkInit(&run);
  run.panelOpen = was.panelOpen;
  run.runKindKept = was.runKindKept;
  run.levelRefKept = was.levelRefKept;
  run.tempDisp1 = was.tempDisp1;
  run.tempDisp2 = was.tempDisp2;
  run.list1 = was.list1;
  run.list2 = was.list2;
  run.groups[0] = was.groups[0];
  run.groups[1] = was.groups[1];
  run.omitLink = was.omitLink;
  run.bokiGroups = was.bokiGroups;

  tagACD_RouteWork& w = acmdRouteWork;
  const tagACD_RouteWork wwas = w;
  acmdRouteWorkInit(&w);
  w.tempDisp1 = wwas.tempDisp1;
  w.tempDisp2 = wwas.tempDisp2;
  w.list1 = wwas.list1;
  w.list2 = wwas.list2;
  w.panelOpened = wwas.panelOpened;
  w.panelRunKind = wwas.panelRunKind;
  w.slot1 = wwas.slot1;
  w.slot2 = wwas.slot2;
}

// The records are built at load, in the route sources' order.
struct LoadInit {
  LoadInit() {
    acmdRouteWorkInit(&acmdRouteWork);
    acmdKikiWizWorkInit(&acmdRootRun);
    acmdRootDataInit(&acmdRootData);
    bgbRegisterZumReplaceProc(&forgetDrawing);
  }
} loadInit;

double planDistance(const tagRPT3& a, const tagRPT3& b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

void acmdRouteSwapNearEnds(tagACD_RootMember* a, tagACD_RootMember* b) {
  const tagRPT3* ae[2] = {&a->seg.e, &a->seg2.e};
  const tagRPT3* be[2] = {&b->seg.e, &b->seg2.e};
  int bi = 0, bj = 0;
  double best = planDistance(*ae[0], *be[0]);
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      double d = planDistance(*ae[i], *be[j]);
      if (d < best) {
        best = d;
        bi = i;
        bj = j;
      }
    }
  }
  if (bi == 1) std::swap(a->seg, a->seg2);
  if (bj == 1) std::swap(b->seg, b->seg2);
}

bool acmdRouteKindIsRoundOrPipe(int kind) {
  uint8_t k = static_cast<uint8_t>(kind & 0xFF);
  return k == 1 || k == 2 || k == 3;
}

// The route library asks the same question under its own name.
bool acmdRouteKindIsDuctOrPipe(int kind) { return acmdRouteKindIsRoundOrPipe(kind); }

namespace {
void saveSizes(tagACD_RouteWork::SizeSlot* slot) {
  const AGB_CSettingsBlock& b = AGB_sCSys.block;
  slot->sizes[0] = b.wh[0][0];
  slot->sizes[1] = b.wh[0][1];
  slot->sizes[2] = b.diameter[0];
  slot->sizes[3] = b.diameter[1];
  slot->sizes[4] = b.pipe[0];
  slot->sizes[5] = b.pipe[1];
  slot->refr[0] = b.gas[0];
  slot->refr[1] = b.liquid[0];
  slot->refr[2] = b.gasOnly;
  slot->refr[3] = b.liquidOnly;
}
void restoreSizes(const tagACD_RouteWork::SizeSlot* slot) {
  AGB_CSettingsBlock& b = AGB_sCSys.block;
  b.wh[0][0] = slot->sizes[0];
  b.wh[0][1] = slot->sizes[1];
  b.diameter[0] = slot->sizes[2];
  b.diameter[1] = slot->sizes[3];
  b.pipe[0] = slot->sizes[4];
  b.pipe[1] = slot->sizes[5];
  b.gas[0] = slot->refr[0];
  b.liquid[0] = slot->refr[1];
  b.gasOnly = slot->refr[2];
  b.liquidOnly = slot->refr[3];
}
}  // namespace

void acmdRouteSaveSizes() { saveSizes(&acmdRouteWork.slot1); }
void acmdRouteSaveSizes2() { saveSizes(&acmdRouteWork.slot2); }
void acmdRouteRestoreSizes() { restoreSizes(&acmdRouteWork.slot1); }
void acmdRouteRestoreSizes2() { restoreSizes(&acmdRouteWork.slot2); }

int acmdRouteIsSheetLinked(ZGB_CSys* sys, BGB_CSheet* sheet, const tagBCD_PickRec* pick, int* reason) {
  B_FigNode* node = pick ? pick->node : nullptr;
  if (!node || !sys) return 0;
  uintptr_t link = node->link;
  if (!(link & 1)) {
    B_FigNode* founder = bfigNodeFounder(node);
    link = founder ? founder->link : 0;
  }
  BGB_CSheet* own = reinterpret_cast<BGB_CSheet*>(link & ~static_cast<uintptr_t>(3));
  return sys->IsSheetConnect(sheet, own, reason);
}

void acmdSysSetLastPick(const int32_t word[4], double x, double y, int16_t zid, int16_t zid2) {
  BGB_sCSys.SetLastPick(word, x, y, zid, zid2);
}
