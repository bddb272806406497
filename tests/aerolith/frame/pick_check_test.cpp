// The host's per-figure pick check is one object for every command: a command that sets one for
// its picks takes it away when it ends, so that the next command's picks (which reset the kinds
// only) are not judged by it.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "framekit.h"
#include "session.h"
#include "wizard.h"

namespace {

struct Case {
  const char* module;
  const char* command;
};

class PickCheck : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    hs::resetAll();
    session = std::make_unique<hs::app::Session>();
  }
  void TearDown() override {
    session.reset();
    hs::resetAll();
  }
  bool run(const std::string& text) {
    std::ostringstream err;
    const bool ok = session->runText("pickcheck", text, err);
    EXPECT_TRUE(ok) << err.str();
    return ok;
  }
  std::unique_ptr<hs::app::Session> session;
};

// Started, waiting at its first pick with its check set, then given up with escape.
TEST_P(PickCheck, TheCheckGoesWhenTheCommandEnds) {
  const Case& c = GetParam();
  ASSERT_TRUE(run(std::string("load ") + c.module + "\nnew\nrun " + c.command + "\n"));
  ASSERT_NE(BGB_sCSel.checkFunc, nullptr) << "the command set no check at its first pick";
  ASSERT_TRUE(run("key escape\nexpect idle\n"));
  EXPECT_EQ(BGB_sCSel.checkFunc, nullptr);
  EXPECT_EQ(BGB_sCSel.checkOn, 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, PickCheck,
                         ::testing::Values(Case{"aerolith", "rmnt 501"}, Case{"aerolith", "rmnt 502"},
                                           Case{"aerolith", "bteijak 501"}, Case{"aerolith", "bcenter 501"},
                                           Case{"aerolith", "bcnv 501"}, Case{"aerolith", "bcnv 502"},
                                           Case{"aerolith", "connect 501"}, Case{"aerolith", "connect 502"},
                                           Case{"aerolith", "connect 504"}, Case{"aerodraft", "steel 505"},
                                           Case{"aerodraft", "steel 507"}, Case{"aerolith", "batdisp 510"},
                                           Case{"aerolith", "batdisp 511"}, Case{"aerodraft", "flow 502"},
                                           Case{"aerolith", "insert 504"}),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           std::string n = i.param.command;
                           for (char& ch : n)
                             if (ch == ' ') ch = '_';
                           return n;
                         });

}  // namespace
