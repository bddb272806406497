// The state byte of the host system object: kept as written, announced with notification 53 at
// each write, and back at 1 for a new session.
#include <gtest/gtest.h>

#include "bgb_sysstate.h"
#include "host_test.h"
#include "win32/win32_internal.h"

namespace {

class SysState : public HostTest {};

size_t notices53() {
  size_t n = 0;
  for (const auto& e : hs::events())
    if (e.kind == "notify" && e.code == 53) ++n;
  return n;
}

TEST_F(SysState, KeepsTheValueAndAnnouncesEachWrite) {
  EXPECT_EQ(bgbGetSysState(), 1);
  const size_t before = notices53();
  bgbSetSysStateNotify(0);
  EXPECT_EQ(bgbGetSysState(), 0);
  bgbSetSysStateNotify(1);
  EXPECT_EQ(bgbGetSysState(), 1);
  EXPECT_EQ(notices53(), before + 2);
}

}  // namespace
