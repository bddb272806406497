// "bomit 501" on one straight of a pipe run that "route" cut at the standard length (pieces 0 to
// 4000, 4000 to 8000, 8000 to 12000): the straights of the run that the stretch from the
// omission point to the side point reaches are told their display changed (0x527CD with 1), the
// others are not; a straight linked to none is told it stands alone (0x527CD with 0).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing_view.h"
#include "session_runner.h"

namespace {

std::string runOf(double to, int divide) {
  return "load aerolith\nnew\nset divideStraight " + std::to_string(divide) +
         "\nrun route\npanel 1039 \"#2\"\npanel 1669 50\npoint 0 0\npoint " + std::to_string(to) +
         " 0\nkey escape\nkey escape\n";
}

// The straight that starts at x `from`.
std::string pieceAt(double from) {
  for (B_FigNode* m : hs::test::figures()) {
    const std::vector<tagRPT3>& axis = hs::test::axisOf(m);
    if (axis.size() >= 2 && std::abs(std::min(axis.front().x, axis.back().x) - from) < 1e-6)
      return "fig#" + std::to_string(m->id);
  }
  return "none";
}

// The members told their display changed with `value`, in the order told.
std::vector<std::string> told(int value) {
  std::vector<std::string> out;
  for (const hs::Event& e : hs::events())
    if (e.kind == "omission" && e.text == "display" && e.code == value) out.push_back(e.detail);
  return out;
}

TEST(BomitLinkedRun, TheStraightsTheOmittedStretchReachesAreTold) {
  const struct {
    const char* what;
    double pick, side;
    std::vector<double> reached;   // the straights told, by their start
  } cases[] = {
      {"inside the straight cut", 5000, 5500, {4000}},
      {"on beyond its far end", 6000, 9000, {4000, 8000}},
      {"back beyond its start", 6000, 1000, {0, 4000}},
      {"the first straight, toward the run", 3000, 4500, {0, 4000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    hs::test::SessionRunner session;
    ASSERT_TRUE(session.run("run", runOf(12000, 1)));
    ASSERT_EQ(hs::test::figures().size(), 3u);
    hs::clearEvents();
    const std::string pick = std::to_string(c.pick), side = std::to_string(c.side);
    ASSERT_TRUE(session.run("omit", "run bomit\npick " + pick + " 0\npoint " + pick + " 500\npoint " + side +
                                        " 500\nexpect status 0x2000022\nkey escape\n"));
    std::vector<std::string> wanted;
    for (double from : c.reached) wanted.push_back(pieceAt(from));
    EXPECT_EQ(told(1), wanted);
    EXPECT_TRUE(told(0).empty());
  }
}

TEST(BomitLinkedRun, AStraightLinkedToNoneIsToldItStandsAlone) {
  hs::test::SessionRunner session;
  ASSERT_TRUE(session.run("run", runOf(3000, 0)));
  hs::clearEvents();
  ASSERT_TRUE(session.run("omit", "run bomit\npick 1000 0\npoint 1000 500\npoint 2000 500\n"
                                  "expect status 0x2000022\nkey escape\n"));
  EXPECT_TRUE(told(1).empty());
  EXPECT_EQ(told(0), std::vector<std::string>{pieceAt(0)});
}

}  // namespace
