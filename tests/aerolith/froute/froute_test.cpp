// The parallel-route command: its corner classes and list operations, and corners drawn through
// the host's session engine at the angles where the elbow changes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "ACMDSRCH.h"
#include "AcmdFRut.h"
#include "figstore.h"
#include "member_msgs.h"
#include "partengine.h"
#include "session_runner.h"
#include "wizard.h"
#include "drawing_view.h"

namespace {

namespace wz = hs::wizard;

TEST(FRutCornerClass, AnglesChooseTheFittingAtEachThreshold) {
  using C = ACD_FRutCorner;
  const struct {
    double angle;
    C cls;
  } cases[] = {
      {44.9, C::Refused}, {45, C::Right},     {90, C::Right},  {91, C::Right},   {91.5, C::Any},
      {134, C::Any},      {134.5, C::Half},   {136, C::Half},  {136.5, C::Any},  {179, C::Any},
      {179.5, C::Straight}, {181, C::Any},    {224, C::Half},  {225.5, C::Half}, {226, C::Any},
      {268.5, C::Any},    {269, C::Right},    {315, C::Right}, {315.5, C::Refused}, {0.5, C::Reversal},
      {1.5, C::Refused},  {359.5, C::Reversal}, {-90, C::Right}, {-135, C::Half}, {-100, C::Any},
  };
  for (const auto& c : cases) EXPECT_EQ(accFRutClassifyAngle(c.angle), c.cls) << c.angle;
}

TEST(FRutList, ReversingKeepsEachGapBetweenTheSameRoutes) {
  ACD_FRutList l(3);
  l[0].spacing = 100;
  l[1].spacing = 200;
  l[2].spacing = 0;
  for (int i = 0; i < 3; ++i) l[static_cast<size_t>(i)].size1 = 100 + i;
  int32_t side = 0, order = 0;
  accFRutReverseRoutes(l, &side, &order);
  EXPECT_EQ(side, 1);
  EXPECT_EQ(order, 1);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].size1, 102);
  EXPECT_EQ(l[0].spacing, 200);   // between the former third and second
  EXPECT_EQ(l[1].spacing, 100);   // between the former second and first
  EXPECT_EQ(l[2].size1, 100);
  EXPECT_EQ(l[2].spacing, 100);   // the former first keeps its own
}

TEST(FRutList, RoutesFromMemberEndsAreSortedBySideAndTheReferenceComesFirst) {
  // The reference runs along x; the others lie 100 and 200 to its right, picked in the order
  // 200 then 100, at a drawing scale value of 2 (model 200 is 100 on paper).
  auto route = [](double y, int32_t order) {
    tagACD_FRutRoute r;
    r.legs.push_back({0, y, 0});
    r.ends.push_back({1000, y, 0});
    r.order = order;
    return r;
  };
  ACD_FRutList l{route(0, 0), route(-400, 1), route(-200, 2)};
  int32_t side = 0, order = 0;
  accFRutSortByDistance(l, 2.0, &side, &order);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].order, 0);
  EXPECT_EQ(l[1].order, 2);
  EXPECT_EQ(l[2].order, 1);
  EXPECT_DOUBLE_EQ(l[0].spacing, 100);
  EXPECT_DOUBLE_EQ(l[1].spacing, 100);
  EXPECT_EQ(side, 1);   // the others lie on the reference's right
  EXPECT_EQ(order, 1);
  // Routes on the left need no reversal.
  ACD_FRutList left{route(0, 0), route(600, 1), route(300, 2)};
  side = order = 0;
  accFRutSortByDistance(left, 1.0, &side, &order);
  EXPECT_EQ(left[1].order, 2);
  EXPECT_DOUBLE_EQ(left[0].spacing, 300);
  EXPECT_DOUBLE_EQ(left[1].spacing, 300);
  EXPECT_EQ(side, 0);
}

TEST(FRutList, RestoringTheOrderStopsAtTheFirstMissingNumber) {
  ACD_FRutList l(4);
  const int32_t orders[] = {2, 0, 1, 5};
  for (size_t i = 0; i < 4; ++i) {
    l[i].order = orders[i];
    l[i].size1 = static_cast<double>(orders[i]);
  }
  accFRutRestoreOrder(l);
  ASSERT_EQ(l.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(l[i].order, static_cast<int32_t>(i));
}

TEST(FRutList, SpacingsAreKeptInOrderAtTwoDecimals) {
  std::vector<double> v{5.0};
  EXPECT_EQ(accFRutSpacingIndex(v, 150.0), 1);
  EXPECT_EQ(accFRutSpacingIndex(v, 150.004), 1);   // written as 150.00: the same entry
  EXPECT_EQ(accFRutSpacingIndex(v, 100), 1);       // before 150
  EXPECT_EQ(accFRutSpacingIndex(v, 2.5), 0);
  EXPECT_EQ(v, (std::vector<double>{2.5, 5.0, 100.0, 150.0}));
}

class FRutCorner : public hs::test::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    if (!wz::hasLookup()) wz::addLookup("aerolith", reinterpret_cast<BCD_SearchFunc>(&Aerolith_Search));
  }
  void TearDown() override {
    wz::end();
    SessionTest::TearDown();
  }
  // Two round ducts of 200 at spacing 300 from (0, 0) along x to (5000, 0), then a point 4000
  // from the corner in the direction that makes `angle` at the corner; `checks` are session
  // checks after the run has ended.
  bool draw(double angle, const std::string& checks, std::string* err) {
    const double t = (angle + 180.0) * M_PI / 180.0;
    std::ostringstream s;
    s.precision(17);
    s << "load aerolith\nnew\nset divideStraight 0\nrun froute\n"
         "dialog 4539 set 3208 \"#0\"\ndialog 4539 press 3194\ndialog 4540 set 3203 200\ndialog 4540 ok\n"
         "dialog 4539 set 3208 \"#1\"\ndialog 4539 press 3194\ndialog 4540 set 3203 200\ndialog 4540 ok\n"
         "dialog 4539 ok\nkey enter\npoint 0 0\npanel 3202 300\npoint 5000 0\n"
      << "point " << 5000 + 4000 * std::cos(t) << " " << 4000 * std::sin(t) << "\n"
      << "key enter\nkey escape\nexpect idle\n" << checks;
    const bool ok = !runner->fails("corner", s.str(), err);
    zum = hs::test::drawing();
    return ok;
  }
  std::vector<B_FigNode*> straights() const {
    std::vector<B_FigNode*> out;
    for (B_FigNode* n : hs::test::figures(zum))
      if (bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) == 1) out.push_back(n);
    return out;
  }
  BGB_CZum* zum = nullptr;
};

// The plan distance of point p from the line through a and b.
double offLine(const tagRPT3& p, const tagRPT3& a, const tagRPT3& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / std::hypot(dx, dy);
}

TEST_F(FRutCorner, EachRouteGetsTheElbowOfItsAngleAndKeepsItsSpacing) {
  const struct {
    double angle;
    const char* code;   // the elbow each route gets
  } cases[] = {
      {45, "DSPID91S00"}, {90, "DSPID91S00"}, {91, "DSPID91S00"}, {92, "DSPIDX1S00"}, {134, "DSPIDX1S00"},
      {135, "DSPID41S00"}, {136, "DSPID41S00"}, {137, "DSPIDX1S00"}, {270, "DSPID91S00"}, {315, "DSPID91S00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    std::string err;
    ASSERT_TRUE(draw(c.angle, std::string("expect figures 6\nexpect figures code ") + c.code + " 2\n", &err)) << err;
    const std::vector<B_FigNode*> s = straights();
    ASSERT_EQ(s.size(), 4u);
    // Creation order: the two first straights, then per route its elbow and its second straight.
    const std::vector<tagRPT3> a = accFigPoints(s[2]), b = accFigPoints(s[3]);
    ASSERT_GE(a.size(), 2u);
    ASSERT_GE(b.size(), 2u);
    // A 45-degree elbow at a corner of 134 to 136 degrees leaves its outlet a degree off the
    // segment; its straight then runs from the outlet to the point, a little out of parallel.
    const double tol = std::string(c.code) == "DSPID41S00" ? 0.1 : 1e-6;
    EXPECT_NEAR(offLine(b[0], a[0], a[1]), 300.0, tol);
    EXPECT_NEAR(offLine(b[1], a[0], a[1]), 300.0, tol);
    // The right-angle class snaps the new point square to the incoming leg.
    if (std::string(c.code) == "DSPID91S00") {
      EXPECT_NEAR(a[0].x, a[1].x, 1e-6);
    }
    // Every elbow is joined at both ends.
    for (B_FigNode* n : hs::test::figures(zum)) {
      if (bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) == 1) continue;
      for (const ZFG_PortEntry& p : accPortList(n)) EXPECT_NE(p.joinedId, 0) << "elbow " << n->id;
    }
  }
}

TEST_F(FRutCorner, AnglesOutsideTheClassesAreRefusedAndBuildNothing) {
  for (double angle : {44.0, 316.0, 20.0}) {
    SCOPED_TRACE(angle);
    std::string err;
    ASSERT_TRUE(draw(angle, "expect figures 2\nexpect message 0x500400D5\n", &err)) << err;
  }
}

TEST_F(FRutCorner, StraightOnLengthensTheRunsWithoutAFitting) {
  std::string err;
  ASSERT_TRUE(draw(180, "", &err)) << err;
  // Only straight pieces (a long run may be laid as more than one), joined to each other, and
  // each route reaching the new point on its own line.
  double reach[2] = {0, 0};
  for (B_FigNode* n : hs::test::figures(zum)) {
    ASSERT_EQ(bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr), 1) << n->id;
    const std::vector<tagRPT3> p = accFigPoints(n);
    ASSERT_GE(p.size(), 2u);
    ASSERT_NEAR(p[0].y, p[1].y, 1e-6);
    const int route = std::fabs(p[0].y) < 1e-6 ? 0 : 1;
    if (route == 1) {
      EXPECT_NEAR(p[0].y, 300, 1e-6);
    }
    reach[route] = std::max(reach[route], std::max(p[0].x, p[1].x));
  }
  EXPECT_NEAR(reach[0], 9000.0, 1e-6);
  EXPECT_NEAR(reach[1], 9000.0, 1e-6);
}

}  // namespace
