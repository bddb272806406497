// The mode-switch commands through the host's session engine, with the built module loaded as
// the host loads it.
#include <gtest/gtest.h>

#include <sstream>

#include "session.h"
#include "ventui.h"

namespace {

std::string sessionFile(const char* name) { return std::string(MODESWITCH_SESSION_DIR) + "/" + name; }

size_t countEvents(const char* kind, int64_t code = -1) {
  size_t n = 0;
  for (const hs::Event& e : hs::events()) n += e.kind == kind && (code < 0 || e.code == code);
  return n;
}

class ModeSwitchSession : public ::testing::Test {
 protected:
  void SetUp() override { hs::resetAll(); }
  bool run(const char* name) {
    std::ostringstream err;
    bool ok = session.runFile(sessionFile(name), err);
    EXPECT_TRUE(ok) << err.str();
    return ok;
  }
  hs::app::Session session;
};

TEST_F(ModeSwitchSession, ShsetWarnsOnlyWhenConnectionsAreSwitchedOff) {
  ASSERT_TRUE(run("shset.session"));
  EXPECT_EQ(countEvents("msgbox"), 1u);        // the run with 2 showed nothing
  EXPECT_EQ(countEvents("notify", 0x50002), 2u);
  EXPECT_EQ(countEvents("notify", 63), 2u);
}

TEST_F(ModeSwitchSession, SekkeiUnderTheSettingsLockOnlyTellsTheUser) {
  AGB_sCSys.SetSekkeiMode(0);
  ASSERT_TRUE(run("sekkei.session"));
  EXPECT_EQ(AGB_sCSys.GetSekkeiMode(), 0);
  EXPECT_EQ(countEvents("keyed", 0x500400DA), 1u);
}

}  // namespace
