// The route command's driver source: the driver reports with this file's error base, and the
// helpers shared by the route steps, the segment builder and the re-layout.
#include "AcmdRootDrv.h"
#include <cmath>
#include <cstring>
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRootSub.h"
#include "Acmdrolb.h"
#include "codekit.h"
#include "framekit.h"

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
