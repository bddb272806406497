// The route command's driver source: the driver reports with this file's error base, and the
// helpers shared by the route steps, the segment builder and the re-layout.
#include "AcmdRootDrv.h"
#include <cmath>
#include <cstring>
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRootSub.h"
#include "Acmdrolb.h"
#include "ACC_Geom.h"
#include "AcmdRootSvc.h"
#include "geomkit.h"
#include "zbzi.h"
#include "codekit.h"
#include "framekit.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootStraight.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDROOT");
// The driver of "route" is the frame's driver sequence over the command's step table
// (acmdSteps_route, six steps from 501, 503 empty); its reports carry this file's base.
ACMD_STEP_SOURCE(route);

bool acmdRouteIsDrawing() { return acmdRootData.routeMode != 0 && acmdRootData.routeMode != 8; }

void acmdRouteBindContext() {
  acmdRootContext.run = &acmdRootRun;
  acmdRootContext.data = &acmdRootData;
  acmdRootContext.panel = acmdRoutePanel();   // the panel source keeps the one panel here
}

namespace {

// The piece the segment engine rebuilds is the route state's current straight.
B_FigNode* rebuildCurrentStraight(BGB_CSheet* sheet, tagRVCT3* line, tagRPT3* normal, tagACD_RouteSize* size,
                                  int sameDirection, int runKind, int mode, int relayout) {
  return acmdRouteRebuildPiece(acmdRootData, sheet, line, normal, size, sameDirection, runKind, mode, relayout);
}

}  // namespace

// The route command hands its piece rebuild to the segment engine.
ACD_RouteRebuildHook acmdRouteRebuildPieceHook = rebuildCurrentStraight;

tagRVCT3 acmdRouteSegShiftEnd(const tagRVCT3& a, const tagRVCT3& b) {
  tagRVCT3 r = a;
  r.e.x = a.e.x - (b.e.x - b.s.x);
  r.e.y = a.e.y - (b.e.y - b.s.y);
  r.e.z = a.e.z - (b.e.z - b.s.z);
  return r;
}

bool acmdSysSetAssistMode(int value) {
  uint8_t v = static_cast<uint8_t>(value & 0xFF);
  if (v > 6) return false;
  BGB_sCSys.assistMode = v;
  bgbMsgNotify(16, 0, 0);
  return true;
}

void acmdSysSetAssistMode2(int value) {
  BGB_sCSys.assistMode2 = static_cast<uint8_t>(value & 0xFF);
  bgbMsgNotify(58, 0, 0);
}

int acmdRouteTeeCode(char* out, int kind, const ZGB_CShoki* shoki) {
  if (!out || !shoki) return 0;
  static const char* const kinds[] = {"T92S00", "T92S01", "T92S04", "T92S03", "T92S02"};
  uint8_t style = shoki->general.machineRoomTee;
  const char* k = nullptr;
  if ((kind & 0xFF) == 2) {
    if (style == 1) k = "T42S00";   // a 45-degree branch exists in one style only
  } else if (style <= 4) {
    k = kinds[style];
  }
  if (!k) return 0;
  std::memcpy(out, "JTMR", 4);
  std::strcpy(out + 4, k);
  return 1;
}

namespace {
// One cell of the bend-pair choice: what to build for a bend class, level direction and step.
struct BendCell {
  enum What : uint8_t { Keep, None, Build } what;
  double angle;
  uint8_t lower;
  uint8_t code;
};
constexpr BendCell K{BendCell::Keep, 0, 0, 0};
constexpr BendCell N{BendCell::None, 0, 0, 0};
constexpr BendCell B90(uint8_t lower) { return {BendCell::Build, 90, lower, 1}; }
constexpr BendCell B45(uint8_t lower) { return {BendCell::Build, 45, lower, 4}; }

// Rows by class (0, 1, 2, 5, 6) and direction (0 rising, 1 falling); columns by step.
constexpr BendCell kBend[5][2][3] = {
    {{B90(0), B45(0), K}, {B90(1), B45(1), K}},
    {{B45(0), N, B90(0)}, {B90(1), N, K}},
    {{B90(0), N, K}, {B45(1), N, K}},
    {{N, B45(0), K}, {N, N, N}},
    {{N, N, N}, {N, B45(0), K}},
};
}  // namespace

void acmdRouteBendPattern(const tagRVCT3* seg, const tagRPT3* up, double level, tagRVCT3* out, uint8_t* code) {
  tagACD_RootRun& run = acmdRootRun;
  const double a = seg->e.z;
  if (std::fabs(a - level) < 1.0 || run.bendClass == 3 || run.bendClass == 4) {
    run.levelDir = 2;
    run.altStep = 0;
    *code = 0;
    return;
  }
  const uint8_t dir = level > a ? 0 : 1;
  if (dir != run.levelDir) run.altStep = 0;
  run.levelDir = dir;
  int row;
  switch (run.bendClass) {
    case 0: row = 0; break;
    case 1: row = 1; break;
    case 2: row = 2; break;
    case 5: row = 3; break;
    case 6: row = 4; break;
    default: *code = 0; return;
  }
  const BendCell& c = kBend[row][dir][run.altStep > 2 ? 2 : run.altStep];
  if (c.what == BendCell::Keep) return;
  if (c.what == BendCell::None) {
    *code = 0;
    return;
  }
  acmdRouteRiseDropGeometry(seg, up, out, c.angle, c.lower);
  *code = c.code;
}

namespace {
// The support builder with a segment pair and the values the dispatcher passed through.
int supportsAlong(BGB_CSheet* sheet, const tagRVCT3& a, const tagRVCT3& b, const tagACD_SupportPass& p) {
  return acmdRouteMakeSupportsAlong(sheet, 0, a, b, p.kind, p.attr[0], p.attr[1], p.attr[2], p.attr[3], p.attr[4],
                                    p.attr[5], p.offset);
}
// A vertical stub ending at `at`, one unit long towards the height of `toward` (none when level).
tagRVCT3 verticalStub(const tagRPT3& at, const tagRPT3& toward) {
  tagRPT3 u = accPt3Unit({0, 0, toward.z - at.z});
  return {at.Add(u), at};
}
}  // namespace

int acmdRouteFlangeTeeRun(BGB_CSheet* sheet, const tagACD_SupportRunBlock* block, int count, const tagRVCT3* segs,
                          const tagACD_SupportPass& pass) {
  (void)block;   // the builder ignores the value it stands for
  B_FigNode* node = acmdRootRun.rebuiltJoint;
  if (!node || !segs || count <= 0) return 0;
  Z_CBzi part(node, 0);
  const int flanges = part.GetFlngCnt();
  for (int i = 0; i < count; ++i) {
    const tagRVCT3& seg = segs[i];
    for (int f = 0; f < flanges; ++f) {
      tagRPT3 axis, pt;
      const int ctr = part.GetCtrNo(f);
      if (ctr < 0 || !part.GetCtrVct(f, &axis) || !part.GetVectPoi(ctr, &pt)) continue;
      const tagRVCT3 flangeAxis{pt, pt.Add(axis)};
      if (lfigCmpr1D(lfig3dGetVctVctAng(&flangeAxis, &seg), 180.0) != 0) continue;
      tagRPT3 foot;
      const uint32_t code = lpt3dVertToSeg(&pt, &seg, &foot);
      if (code != LFIG_POS_ON && code != LFIG_POS_BEFORE) continue;
      return supportsAlong(sheet, verticalStub(pt, seg.e), verticalStub(seg.e, pt), pass);
    }
  }
  return 0;
}

int acmdRouteMirrorTeeRun(BGB_CSheet* sheet, const tagACD_SupportRunBlock* block, const tagACD_SupportPass& pass) {
  if (!block) return 0;
  tagRPT3 foot;
  const uint32_t code = lpt3dVertToSeg(&block->point, &block->seg, &foot);
  if (code != LFIG_POS_BEYOND && code != LFIG_POS_BEFORE) return 0;
  const tagRVCT3& seg = block->seg;
  const tagRPT3 mirrored{2 * foot.x - seg.e.x, 2 * foot.y - seg.e.y, 2 * foot.z - seg.e.z};
  const double mid = (seg.s.z + seg.e.z) * 0.5;
  // Each support stands at its point and is turned from the mid level of the segment.
  const tagRVCT3 a{{foot.x, foot.y, mid}, foot};
  const tagRVCT3 b{{mirrored.x, mirrored.y, mid}, mirrored};
  return supportsAlong(sheet, a, b, pass);
}
