// The host's test whether the user asked to stop the work under way.
#include "bcmncancel.h"

#include "framekit_internal.h"
#include "win32/win32_internal.h"

namespace {
int g_tests = 0;       // tests answered since the session set the one that stops
int g_stopAt = -1;     // the test that answers 1 (counted from 1), -1 none
void reset() {
  g_tests = 0;
  g_stopAt = -1;
}
[[maybe_unused]] const bool s_reset = (hs::registerReset(reset), true);
}  // namespace

namespace hs::frame {
void setCancelTest(int n) {
  g_tests = 0;
  g_stopAt = n;
}
}  // namespace hs::frame

int bcmnCancel(int) {
  if (g_stopAt < 0) return 0;
  if (++g_tests < g_stopAt) return 0;
  g_stopAt = -1;
  hs::logEvent({"note", g_tests, "cancel", "", "the user stopped the work"});
  return 1;
}
