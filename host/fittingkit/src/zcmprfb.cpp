// fittingkit: the user-data update of the pipe-quantity program. The stand-in keeps no older
// version of that data, so an update has nothing to take over; it is recorded in the event log.
#include "zcmprfb.h"
#include "zcmprfb_internal.h"
#include "win32/win32_internal.h"

namespace {
DWORD g_fail = 0;
const bool g_registered = (hs::registerReset([] { g_fail = 0; }), true);
}  // namespace

void hs::fitting::failUserDataMerge(DWORD error) { g_fail = error; }

int zcmPrfbMergeUserDataFromOldVer() {
  hs::logEvent({"note", int64_t(g_fail), "pipe-quantity user data", "", g_fail ? "update failed" : "up to date"});
  if (g_fail) {
    SetLastError(g_fail);
    return 0;
  }
  return 1;
}
