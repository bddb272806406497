// Route library: the pattern rules over the route state's pattern fields.
#include <cstring>

#include "AcmdRootData.h"
#include "Acmdrolb.h"
#include "corekit.h"

static LDE_CSourceInfo s_srcInfo(".\\ACD\\Acmdrolb_State");

namespace {
tagACD_RoutePatternState viewOf(const tagACD_RootData* d) {
  tagACD_RoutePatternState st;
  std::memcpy(st.counter, d->patternChoice, 4);
  std::memcpy(st.avail, d->patternFlags, 4);
  st.selector = d->patternSelector;
  return st;
}
void writeBack(const tagACD_RoutePatternState& st, tagACD_RootData* d) {
  std::memcpy(d->patternChoice, st.counter, 4);
  std::memcpy(d->patternFlags, st.avail, 4);
  d->patternSelector = st.selector;
}
}  // namespace

uint8_t acmdRouteLevelRefCode(tagACD_RootData* d, uint8_t counterFlag, uint8_t endState) {
  tagACD_RoutePatternState st = viewOf(d);
  return acmdRouteLevelRefCode(&st, counterFlag, endState);
}

uint8_t acmdRouteLevelRefCodeOfRun(tagACD_RootData* d, uint8_t counterFlag, uint8_t endState) {
  tagACD_RoutePatternState st = viewOf(d);
  return acmdRouteLevelRefCodeOfRun(&st, counterFlag, endState);
}

uint8_t acmdRouteLevelRefCodeForSlope(tagACD_RootData* d, double slope, int dirFlag, int ignored,
                                      uint8_t counterFlag, uint8_t endState) {
  tagACD_RoutePatternState st = viewOf(d);
  return acmdRouteLevelRefCodeForSlope(&st, slope, dirFlag, ignored, counterFlag, endState);
}

void acmdRouteFixConnectKind(tagACD_RootData* d) {
  tagACD_RoutePatternState st = viewOf(d);
  acmdRouteFixConnectKind(&st);
  writeBack(st, d);
}

void acmdRouteSavePatternCounters(tagACD_RootData* d, uint8_t out[4]) {
  tagACD_RoutePatternState st = viewOf(d);
  acmdRouteSavePatternCounters(&st, out);
  writeBack(st, d);
}

void acmdRouteRestorePatternCounters(tagACD_RootData* d, uint8_t out[4], const uint8_t saved[4], uint8_t keep) {
  tagACD_RoutePatternState st = viewOf(d);
  acmdRouteRestorePatternCounters(&st, out, saved, keep);
  writeBack(st, d);
}

int acmdRouteEndIs45Branch(tagACD_RootMember end, tagACD_RootData* d) {
  return acmdRouteEndIs45BranchFor(&end, d->patternChoice[3]);
}
