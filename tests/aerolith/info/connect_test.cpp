// The line of a free connection port and the port-kind mapping of the port dialog.
#include <gtest/gtest.h>

#include "ACD_CConnectAttrDlg.h"
#include "AcmdConnect.h"
#include "bgb_danmen.h"

namespace {

TEST(ConnectPort, LineEndsAtTheFirstPoint) {
  const struct {
    const char* what;
    tagRPT3 first, second;
    int upDown;
    tagRPT3 start;
  } cases[] = {
      {"facing +x, 3000 away", {1000, 500, 0}, {4000, 500, 0}, 0, {900, 500, 2800}},
      {"facing -y, 5 away", {0, 0, 0}, {0, -5, 0}, 0, {0, 100, 2800}},
      {"facing along 3-4-5", {0, 0, 0}, {30, 40, 0}, 0, {-60, -80, 2800}},
      {"up, the second point ignored", {10, 20, 0}, {10, 20, 0}, 1, {10, 20, 2700}},
      {"down", {10, 20, 0}, {500, 20, 0}, -1, {10, 20, 2900}},
  };
  for (const auto& c : cases) {
    tagRPT3 s{}, e{};
    ASSERT_TRUE(acmdConnFreePortLine(c.first, c.second, c.upDown, 2800, &s, &e)) << c.what;
    EXPECT_DOUBLE_EQ(e.x, c.first.x) << c.what;
    EXPECT_DOUBLE_EQ(e.y, c.first.y) << c.what;
    EXPECT_DOUBLE_EQ(e.z, 2800) << c.what;
    EXPECT_NEAR(s.x, c.start.x, 1e-9) << c.what;
    EXPECT_NEAR(s.y, c.start.y, 1e-9) << c.what;
    EXPECT_NEAR(s.z, c.start.z, 1e-9) << c.what;
  }
  tagRPT3 s{}, e{};
  EXPECT_FALSE(acmdConnFreePortLine({5, 5, 0}, {5, 5, 0}, 0, 0, &s, &e)) << "no direction";
}

TEST(ConnectPort, KindToRecordKind) {
  const int cases[][2] = {{0, 2}, {1, 3}, {2, 0}, {3, 0}, {4, 4}, {-1, 5}, {7, 3}};
  for (const auto& c : cases) EXPECT_EQ(acdPortKindToAttrKind(c[0]), c[1]) << c[0];
}

TEST(ConnectPort, UseTables) {
  tagACD_PortUseRow pipe[ACD_PORT_PIPE_USES], duct[ACD_PORT_DUCT_USES], reib, drain;
  acdInitPortUseTables(pipe, duct, &reib, &drain);
  EXPECT_EQ(pipe[0].code, 254);
  EXPECT_EQ(pipe[11].code, 17);
  EXPECT_EQ(pipe[20].code, 29);
  EXPECT_EQ(duct[5].code, 5);
  EXPECT_EQ(duct[7].code, 255);
  EXPECT_EQ(reib.code, 21);
  EXPECT_EQ(drain.code, 24);
}

}  // namespace

namespace {

TEST(ConnectPort, LineOnAPartFacesTheSecondPoint) {
  const struct {
    const char* what;
    int upDown;
    tagRPT3 p2, start;
  } cases[] = {
      {"toward +y", 0, {0, 5000, 0}, {0, -100, 2000}},
      {"up", 1, {0, 0, 0}, {0, 0, 1900}},
      {"down", -1, {0, 0, 0}, {0, 0, 2100}},
  };
  for (const auto& c : cases) {
    tagRPT3 s{}, e{};
    ASSERT_TRUE(acmdConnPartPortLine(c.upDown, {0, 0, 0}, c.p2, 2000, nullptr, &s, &e)) << c.what;
    EXPECT_NEAR(e.z, 2000, 1e-9) << c.what;
    EXPECT_NEAR(s.x, c.start.x, 1e-9) << c.what;
    EXPECT_NEAR(s.y, c.start.y, 1e-9) << c.what;
    EXPECT_NEAR(s.z, c.start.z, 1e-9) << c.what;
  }
  tagRPT3 s{}, e{};
  EXPECT_FALSE(acmdConnPartPortLine(0, {5, 5, 0}, {5, 5, 0}, 0, nullptr, &s, &e));
  EXPECT_FALSE(acmdConnPartPortLine(2, {5, 5, 0}, {9, 5, 0}, 0, nullptr, &s, &e)) << "no such state";
}

}  // namespace

namespace {

TEST(ConnectPort, LevelFromASection) {
  EXPECT_DOUBLE_EQ(acmdConnLevelFromPick(1, {3500, 2950, 0}, nullptr), 2950) << "front: the height";
  EXPECT_DOUBLE_EQ(acmdConnLevelFromPick(5, {10, -40, 0}, nullptr), -40) << "oblique: the height";
  EXPECT_DOUBLE_EQ(acmdConnLevelFromPick(4, {-2700, 10, 0}, nullptr), 2700) << "right side: across, negated";
}

// The depth of a point picked in a section's plan is its depth in the section's frame: the
// plan's -y in a front section, its x in a right-side one, its way toward the viewer in one along
// a line (here from the origin up the plan's y, looking toward +x).
TEST(ConnectPort, DepthFromThePlan) {
  struct Case {
    int kind;
    tagRPT p2, p3;
    tagRPT3 at;
    double depth;
    const char* what;
  } cases[] = {
      {1, {0, 0}, {0, 0}, {3500, 350, 0}, -350, "front"},
      {2, {0, 0}, {0, 0}, {700, 3500, 0}, 700, "right side"},
      {3, {0, 100}, {100, 50}, {-250, 800, 0}, -250, "along a line"},
  };
  for (const Case& c : cases) {
    tagBGB_Danmen d;
    d.kind = c.kind;
    d.p2 = c.p2;
    d.p3 = c.p3;
    bgbDanmenSetAxis(&d);
    EXPECT_NEAR(acmdConnDepthFromPick(&d, c.at, nullptr), c.depth, 1e-9) << c.what;
  }
  EXPECT_DOUBLE_EQ(acmdConnDepthFromPick(nullptr, {1, 2, 0}, nullptr), 0) << "no section";
}

}  // namespace
