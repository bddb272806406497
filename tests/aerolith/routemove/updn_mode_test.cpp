// "rootupdn" run by the wizard engine as the host runs it, and the route drawing step reading
// its request when it resumes.
#include <gtest/gtest.h>

#include "ACD_ROT1.h"
#include "ACMDSRCH.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootPoint.h"
#include "AcmdRootSub.h"
#include "Acd_RotD.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "ventui.h"
#include "wizard.h"
#include "drawing_view.h"
#include "host_test.h"
#include "../../support/route_reset.h"

namespace {

namespace wz = hs::wizard;

class UpDnMode : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    routeResetRecords();
    Acd_RootBaseDlg::SetSwitchCode(0);
    Acd_RootBaseDlg::ClearUpDownMode();
    if (!wz::hasLookup()) wz::addLookup("aerolith", reinterpret_cast<BCD_SearchFunc>(&Aerolith_Search));
    BGB_sCSys.curZid = hs::test::drawing()->zid;
  }
  void TearDown() override {
    wz::end();
    acmdRouteDestroyPanel();
    routeResetRecords();
    Acd_RootBaseDlg::ClearUpDownMode();
    HostTest::TearDown();
  }
  ZGB_CShoki* shoki() const { return ZGB_sCSys.GetShoki(hs::test::drawing()); }
  // Runs "rootupdn <step>" to its end: the one input taken, then the work.
  static void request(int step) {
    ASSERT_TRUE(wz::start("rootupdn " + std::to_string(step)));
    EXPECT_EQ(wz::lastStatus(), 0x2000021);
    ASSERT_TRUE(wz::key(wz::Key::Enter));
    EXPECT_EQ(wz::lastStatus(), 0x2000022);
    wz::end();
  }
};

TEST_F(UpDnMode, EachStepRecordsItsOwnFlag) {
  struct Case {
    int step;
    int16_t up, down;
    int mode;
  };
  const Case cases[] = {{501, 1, 0, 1}, {502, 0, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Acd_RootBaseDlg::ClearUpDownMode();
    request(c.step);
    EXPECT_EQ(Acd_RootBaseDlg::GetUpFlag(), c.up);
    EXPECT_EQ(Acd_RootBaseDlg::GetDownFlag(), c.down);
    EXPECT_EQ(Acd_RootBaseDlg::GetUpDownMode(), c.mode);
  }
}

// The requests made before the route step resumes (the host runs "rootupdn" while the drawing
// step waits) make the resuming step mark one rise or one drop on the run and move its level by
// one level step; the flags are cleared whatever they held.
TEST_F(UpDnMode, TheResumingRouteStepAppliesOneRiseOrDropAndClearsTheFlags) {
  struct Result {
    int mark;
    double level;
  };
  auto resumeAfter = [&](const std::vector<int>& steps) -> Result {
    Acd_RootBaseDlg::ClearUpDownMode();
    for (int s : steps) request(s);
    AGB_sCSys.SetSekkeiMode(1);   // rises and drops are marked on the run in design mode
    shoki()->general.levelStep = 100;
    EXPECT_TRUE(wz::start("route"));
    EXPECT_TRUE(wz::point({0, 0, 0}));
    EXPECT_TRUE(wz::suspend());
    EXPECT_TRUE(wz::resume());
    EXPECT_EQ(Acd_RootBaseDlg::GetUpDownMode(), 0);
    ACD_ROT1* panel = acmdRoutePanel();
    Result r{panel ? panel->GetUpDownMark() : -9, panel ? panel->level : 0};
    wz::end();
    return r;
  };
  const Result plain = resumeAfter({});
  EXPECT_EQ(plain.mark, 0);
  struct Case {
    std::vector<int> steps;
    int levelSteps;   // expected rise (+) or drop (-), in level steps
  };
  const Case cases[] = {{{501}, 1}, {{502}, -1}, {{502, 502}, -1}, {{501, 501}, 1}, {{501, 502}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.steps.size() << " requests, first " << c.steps[0]);
    const Result r = resumeAfter(c.steps);
    EXPECT_EQ(r.mark, c.levelSteps);
    EXPECT_DOUBLE_EQ(r.level, plain.level + 100 * c.levelSteps);
  }
}

}  // namespace
