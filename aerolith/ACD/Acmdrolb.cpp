// Route library: rules on which kinds, sizes and usages may meet, and the pattern choices.
#include "Acmdrolb.h"

#include <cmath>
#include <cstring>
#include <strings.h>

#include "AcmdRouteHost.h"
#include "corekit.h"
#include "codekit.h"
#include "AcmdRootData.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "zfg_elbchange.h"

// Decides whether two route ends may join and which drawing pattern a joint takes, working from
// run kinds, sizes, usage rows and the pattern fields of the route state. The size rules share one
// table of paired nominal sizes, whose index also selects the permission entry on the end record.
// The pattern rules read or change the per-family counters, the availability flags and the
// selector in the route state. Saving the counters clears the flags, so a later restore judges by
// the flags raised in between.
static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb");

namespace {

// The four nominal sizes pairs that count as one bore; index = pair number.
constexpr int16_t kPairs[4][2] = {{13, 15}, {30, 32}, {60, 65}, {75, 80}};

// The order of the two sizes does not matter. The index returned is a key for the callers: it
// offsets into the end's permissions and names the exceptions per pipe family, so the rows of the
// table must keep their order.
int pairIndex(int16_t a, int16_t b) {
  for (int i = 0; i < 4; ++i)
    if ((a == kPairs[i][0] && b == kPairs[i][1]) || (a == kPairs[i][1] && b == kPairs[i][0])) return i;
  return -1;
}

// A null end counts as no duct side, so the callers below may pass one.
bool isDuctSide(const tagACD_RootMember* end) {
  return end && end->runKind == ACD_RUN_RECT && end->endState == ACD_END_SIDE;
}

}  // namespace

// A rectangular run is refused even against another rectangular one. The pipe kinds match each
// other through a range test, which relies on their codes being contiguous.
uint8_t acmdRouteShapeKindsMatch(uint8_t a, uint8_t b) {
  if (a == ACD_RUN_RECT || b == ACD_RUN_RECT) return 0;
  if (a == b) return 1;
  auto isPipe = [](uint8_t k) { return k >= ACD_RUN_PIPE && k <= ACD_RUN_REFR; };
  return isPipe(a) && isPipe(b) ? 1 : 0;
}

// Folds each commit code onto its preview, so both phases of one operation compare equal.
int32_t acmdRouteNormalizeShapeKind(int32_t code) {
  if (code == ACD_BUILD_COMMIT) return ACD_BUILD_PREVIEW;
  if (code == ACD_BUILD_RELAY_COMMIT) return ACD_BUILD_RELAY_PREVIEW;
  return code;
}

double acmdRouteHeightForKind(double value, uint8_t code) { return code == 2 ? 0.0 : value; }

int acmdRouteJointCodesCompatible(int16_t a, int16_t b, const char* pipeFamily) {
  if (a == b) return 1;
  int p = pairIndex(a, b);
  if (p < 0) return 0;
  if (pipeFamily) {
    if (strcasecmp(pipeFamily, "PIPEPFRE") == 0 && p != 2) return 0;   // 13/15, 30/32, 75/80
    if (strcasecmp(pipeFamily, "PIPEPSTP") == 0 && p == 3) return 0;   // 75/80
  }
  return 1;
}

// Rectangular sizes must agree in the same order: 300x200 does not match 200x300. Pipes and drains
// compare the first size and accept a paired one, such as 60 against 65, unless the pipe family
// excludes that pair.
int acmdRouteEndsMatch(const tagACD_RouteSize* a, const tagACD_RouteSize* b, uint8_t runKind,
                       const char* pipeFamily) {
  switch (runKind) {
    case ACD_RUN_RECT: return a->size1 == b->size1 && a->size2 == b->size2 ? 1 : 0;
    case ACD_RUN_ROUND: return a->size1 == b->size1 ? 1 : 0;
    case ACD_RUN_PIPE:
    case ACD_RUN_DRAIN: return acmdRouteJointCodesCompatible(a->size1, b->size1, pipeFamily);
    default: return a->sizeA == b->sizeA && a->sizeB == b->sizeB ? 1 : 0;   // exact on purpose
  }
}

// The permissions are two sets of four, one entry per size pair. Sizes 65 and 60 give pair 2, so
// entry 2 is read with the flag clear and entry 6 with it set. Equal sizes return before the end
// is touched.
int32_t acmdRouteJointPairAllowed(int16_t a, int16_t b, const tagACD_RootMember* end, int setFlag) {
  if (a == b) return 1;
  int p = pairIndex(a, b);
  if (p < 0) return 0;
  return end->permit[(setFlag ? 4 : 0) + p];
}

int acmdRouteCheckHalfSizeOffset(const tagACD_RootMember* end, uint8_t side, const double* offset,
                                 uint8_t mode) {
  if (!isDuctSide(end)) return 1;
  // Integer division drops the odd half: a difference of 25 gives 12.0. With heights 300 and 200
  // the limit is 50, so an offset of 50 still passes and 51 fails.
  auto half = [](int x, int y) { return static_cast<double>(std::abs(x - y) / 2); };
  int h = end->size.size2, w2 = end->runSize.size1, h2 = end->runSize.size2;
  if (mode == 0) {
    if (side == 0 || side == 1) return half(h, h2) < *offset ? 0 : 1;
    return 1;
  }
  if (mode == 1) {
    if (side == 0) return half(h, h2) < *offset ? 0 : 1;
    if (side == 1 || side == 2) return half(h, w2) < *offset ? 0 : 1;
  }
  return 1;
}

// Outside mode 1 the request replaces the code directly. In mode 1 the code can move just one way,
// 10 to 1 to 4 to 3, so a weaker request never undoes a stronger one. A code or request of 0
// changes nothing.
void acmdRouteResolveEndKind(uint8_t which, uint8_t request, uint8_t* endCode,
                             const tagACD_RootMember* end, uint8_t mode) {
  uint8_t c = *endCode;
  if (c == 0 || request == 0) return;
  bool duct = isDuctSide(end);
  bool design = duct && acmdDesignMode() != 0;
  auto set = [&](uint8_t v) { *endCode = v; };
  if (mode != 1) {
    // In design mode a duct side keeps code 10 here, and in mode 1 it keeps whatever code it has.
    if (design && c == 10) return;
    if (request == 1) set(1);
    else if (request == 2) set(4);
    else if (request == 3 && which == 0) set(3);
    else if (request == 3 && duct) set(10);
    else if (request == 4 && which == 0 && duct) set(10);
    return;
  }
  if (design) return;
  if (duct) {
    if (request == 1 && c == 10) set(1);
    else if (request == 2 && (c == 10 || c == 1)) set(4);
    else if (request == 3 && which == 0 && (c == 10 || c == 1 || c == 4)) set(3);
  } else {
    if (request == 2 && c == 1) set(4);
    else if (request == 3 && which == 0 && (c == 1 || c == 4)) set(3);
  }
}

// The usage is range checked before it indexes the pipe rows. The row's own flag settles the match
// first; the name pairs are a fallback.
int acmdYotoJointFamilyMatchIn(const ZGB_CShoki* shoki, uint8_t sysClass, int16_t usage) {
  if (sysClass != ACD_SYS_PIPING || !shoki || usage < 0 || usage >= ZGB_PIPE_YOTO_COUNT) return 0;
  const ZGB_CPipeYoto& row = shoki->pipeYoto[usage];
  if (row.familiesMatch == 1) return 1;
  static const char* const kMatch[6][2] = {{"PCDM", "JCDM"}, {"PCNM", "JCNM"}, {"PCWF", "JCWF"},
                                           {"PCDK", "JCDK"}, {"PCS2", "JCS2"}, {"PCDS", "JCDS"}};
  for (const auto& m : kMatch)   // four letters and the terminating byte
    if (std::memcmp(row.pipeFamily, m[0], 5) == 0 && std::memcmp(row.jointFamily, m[1], 5) == 0)
      return 1;
  return 0;
}

int acmdYotoJointFamilyMatch(uint8_t sysClass, int16_t usage) {
  return acmdYotoJointFamilyMatchIn(acmdShokiOf(nullptr), sysClass, usage);
}

// A slope of 0 counts as rising. Kind 3 accepts both states of the second flag, kind 0 the half
// with it set and kind 2 the half with it clear. For example, kind 0 with both flags set accepts
// -0.01 and refuses 0.01.
uint8_t acmdRouteSlopeAllowedFor(int familiesMatch, uint8_t kind, int firstFlag, double slope,
                                 int secondFlag) {
  if (!familiesMatch) return firstFlag == 0 ? 1 : 0;
  bool rising = slope >= 0;
  bool first = firstFlag != 0, second = secondFlag != 0;
  bool ok = false;
  switch (kind) {
    case 3:
      ok = first ? ((rising && !second) || (!rising && second)) : ((rising && second) || (!rising && !second));
      break;
    case 0: ok = second && (first ? !rising : rising); break;
    case 2: ok = !second && (first ? rising : !rising); break;
    default: ok = false;
  }
  return ok ? 1 : 0;
}

uint8_t acmdRouteSlopeAllowed(uint8_t kind, int firstFlag, double slope, int secondFlag) {
  uint8_t cls = acmdCurSysClass();
  int match = acmdYotoJointFamilyMatch(cls, acmdCurUsage(cls));
  return acmdRouteSlopeAllowedFor(match, kind, firstFlag, slope, secondFlag);
}

namespace {
uint8_t codeFromCounter(uint8_t c) { return c == 0 ? 0 : (c == 1 ? 2 : 3); }
}  // namespace

uint8_t acmdRouteLevelRefCode(const tagACD_RootData* st, uint8_t counterFlag, uint8_t endState) {
  if (counterFlag == 0 && endState == ACD_END_SIDE) return 3;
  return codeFromCounter(st->kindVariant[0]);
}

uint8_t acmdRouteLevelRefCodeOfRun(const tagACD_RootData* st, uint8_t counterFlag,
                                   uint8_t endState) {
  if (counterFlag == 0 && endState == ACD_END_SIDE) return 3;
  return codeFromCounter(st->kindVariant[1]);
}

// Here the family 3 counter matters in two cases: rising with the direction flag set (0 gives 0,
// else 3), and falling with it clear (0 gives 3, else 2).
uint8_t acmdRouteLevelRefCodeForSlope(const tagACD_RootData* st, double slope, int dirFlag,
                                      int, uint8_t counterFlag, uint8_t endState) {
  if (counterFlag == 0 && endState == ACD_END_SIDE) return 3;
  uint8_t c3 = st->kindVariant[2];
  if (slope >= 0) {
    if (dirFlag == 0) return 3;
    return c3 != 0 ? 3 : 0;
  }
  if (dirFlag != 0) return 3;
  return c3 == 0 ? 3 : 2;
}

// With the start flag an unset counter gets its family's default; without it a counter past its
// family's last pattern wraps to 0. The end is read for family 4 alone.
void acmdRouteResolveJointKind(uint8_t* counter, uint8_t family, const tagACD_RootMember* end, uint8_t,
                               uint8_t startFlag) {
  uint8_t& c = *counter;
  if (startFlag) {
    if (family == 3) {
      if (c == ACD_PATTERN_UNSET) c = 1;
      return;
    }
    if (family != 4) {
      if (c == ACD_PATTERN_UNSET) c = 2;
      return;
    }
    if (c == ACD_PATTERN_UNSET) c = 4;
  } else {
    if (family == 1 || family == 2) {
      if (c >= 3) c = 0;
      return;
    }
    if (family == 3) {
      if (c >= 2) c = 0;
      return;
    }
    if (family != 4) return;
    if (c >= 5) c = 0;
  }
  // Family 4: the usage's families and the machine room decide further.
  if (acmdYotoJointFamilyMatch(end->sysKind, end->usageRow)) {
    // Matching families leave patterns 0 and 3 out of 0 to 4. A counter stepped from 0 to 1 lands
    // on 3, and one stepped from 3 to 4 lands on 0.
    if (startFlag) {
      if (c == 1 || c == 2) c = 0;
      else if (c == 4) c = 3;
    } else {
      if (c == 1 || c == 2) c = 3;
      else if (c == 4) c = 0;
    }
  }
  const ZGB_CShoki* shoki = acmdShokiOf(nullptr);
  bool machineRoom = end->sysKind == ACD_SYS_PIPING && acmdMachineRoomOption() && shoki &&
                     shoki->general.machineRoomBranch == 1;
  // The machine room rule returns early, so the elbow test below cannot override its choice.
  if (machineRoom) {
    if (shoki->general.machineRoomTee == 1) {
      if (c == 1 || c == 2) c = startFlag ? 0 : 3;
    } else {
      c = 5;
    }
    return;
  }
  if (zfigGetRootElbChangeable(end->sysKind, end->usageRow) == 0) c = 5;
}

// Moves the selector to the next available alternative. From 2 it tries 3, 4, 1 and then 2 itself;
// from 0 or 4 it begins at 1. If none is available, or the selector is above 4, it becomes 0.
void acmdRouteFixConnectKind(tagACD_RootData* st) {
  // Alternative k (1..4) belongs to family 4, 1, 2, 3 in this order.
  static const int kFamilyOf[5] = {0, 4, 1, 2, 3};
  uint8_t s = st->connectKind;
  if (s > 4) {
    st->connectKind = 0;
    return;
  }
  int start = (s == 0 || s == 4) ? 1 : s + 1;
  for (int i = 0; i < 4; ++i) {   // the current one comes last in the cycle
    int k = (start - 1 + i) % 4 + 1;
    if (st->kindAllowed[kFamilyOf[k] - 1] == 1) {
      st->connectKind = static_cast<uint8_t>(k);
      return;
    }
  }
  st->connectKind = 0;
}

namespace {
// Out order of the save and restore arrays: families 1, 2, 4, 3.
constexpr int kSaveFamily[4] = {0, 1, 3, 2};
}  // namespace

// Entry 2 of the output holds family 4 and entry 3 family 3, so the array must go back through the
// matching restore and not be copied straight into the counters.
void acmdRouteSavePatternCounters(tagACD_RootData* st, uint8_t out[4]) {
  for (int i = 0; i < 4; ++i) out[i] = st->kindVariant[kSaveFamily[i]];
  std::memset(st->kindAllowed, 0, sizeof(st->kindAllowed));
}

void acmdRouteRestorePatternCounters(tagACD_RootData* st, uint8_t out[4],
                                     const uint8_t saved[4], uint8_t keep) {
  for (int i = 0; i < 4; ++i) {
    int f = kSaveFamily[i];
    // With keep set, a family whose flag is nonzero retains its current counter; the others return
    // to the saved value.
    if (keep && st->kindAllowed[f] != 0) {
      out[i] = st->kindAllowed[f];
    } else {
      st->kindVariant[f] = saved[i];
    }
  }
}

int acmdAlwaysTrue(int) { return 1; }
int acmdAlwaysFalse(int) { return 0; }
