// Where the end of an inserted member lands on the picked member's axis: the foot of the point at
// its plan distance from the start, on the axis's slope; behind the start it is reversed; past a
// free end it runs on.
#include <gtest/gtest.h>

#include "ACD/AcmdBEdit01.h"
#include "part_drawing.h"

namespace {

class AxisProject : public PartDrawing {
 protected:
  void TearDown() override {
    acmdBziSounyuWork = tagACD_BziSounyuWork();
    PartDrawing::TearDown();
  }
};

TEST_F(AxisProject, EndsFollowTheAxisAndItsDirection) {
  struct Case {
    const char* what;
    tagRPT3 s, e;      // the member's axis
    tagRPT3 start;     // the insertion start
    tagRPT p;          // the point given
    tagRPT3 want;
    int reversed;
  } cases[] = {
      {"ahead of the start", {0, 0, 0}, {4000, 0, 0}, {1000, 0, 0}, {2500, 300}, {2500, 0, 0}, 0},
      {"behind the start", {0, 0, 0}, {4000, 0, 0}, {1000, 0, 0}, {500, -200}, {500, 0, 0}, 1},
      {"on a sloped axis", {0, 0, 0}, {4000, 0, 400}, {1000, 0, 100}, {2000, 300}, {2000, 0, 200}, 0},
      {"on an axis laid backwards", {4000, 0, 0}, {0, 0, 0}, {3000, 0, 0}, {1000, 0}, {1000, 0, 0}, 0},
      {"past the member's free end", {0, 0, 0}, {4000, 0, 0}, {1000, 0, 0}, {5000, 0}, {5000, 0, 0}, 0},
      {"upright: one unit along the axis", {0, 0, 0}, {0, 0, 3000}, {0, 0, 1000}, {800, 0}, {0, 0, 1001}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tagACD_BziSounyuWork& w = acmdBziSounyuWork;
    w = tagACD_BziSounyuWork();
    w.pickNode = duct(c.s, c.e);
    ASSERT_NE(w.pickNode, nullptr);
    w.axisS = c.s;
    w.axisE = c.e;
    w.insStart = c.start;
    tagRPT3 out{};
    acmdBziSounyuAxisProject(c.p, &out);
    EXPECT_NEAR(out.x, c.want.x, 1e-6);
    EXPECT_NEAR(out.y, c.want.y, 1e-6);
    EXPECT_NEAR(out.z, c.want.z, 1e-6);
    EXPECT_EQ(acmdBziSounyuDirCheck(c.p), c.reversed);
    EXPECT_EQ(w.reversed, c.reversed);
  }
}

}  // namespace
