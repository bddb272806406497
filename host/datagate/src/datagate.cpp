// The main-data guard: a nesting depth that enter and leave keep balanced.
#include "datagate.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"

namespace {
int g_depth = 0;
void resetGate() { g_depth = 0; }
const bool g_registered = (hs::registerReset(resetGate), true);
}  // namespace

int bbthEnterMainData() { return ++g_depth; }

int bbthLeaveMainData() {
  if (g_depth == 0) {
    hs::logEvent({"diag", 0, "main data left without enter", "", "error"});
    return -1;
  }
  return --g_depth;
}

int bbthMainDataDepth() { return g_depth; }
