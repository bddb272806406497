// The change notices of an insertion on a run drawn by "route": a damper inside one straight
// tells the straight before anything changes, each of the two side pieces after it is rebuilt,
// and the damper at the end, in that order.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../../support/route_session.h"
#include "hostapp.h"

namespace {

class InsertNotice : public RouteSessionTest {};

TEST_F(InsertNotice, BeforeTheCutAfterEachPieceAndAtTheEnd) {
  std::ostringstream err;
  ASSERT_TRUE(session->runText("draw",
                               "new\nset divideStraight 0\nrun route\npanel 1039 \"#0\"\npanel 1031 400\n"
                               "panel 1032 300\npoint 0 0\nmove 6000 0\npoint 6000 0\nkey escape\nkey escape\n"
                               "expect idle\n",
                               err))
      << err.str();
  const size_t before = hs::events().size();
  ASSERT_TRUE(session->runText("insert",
                               "dialog 4121 ok\nrun bedit\nkey enter\npick 2000 200\nmove 2600 200\n"
                               "point 2600 200\nkey enter\nkey escape\nkey escape\nexpect idle\n",
                               err))
      << err.str();
  std::vector<std::string> seen;
  const auto& all = hs::events();
  for (size_t i = before; i < all.size(); ++i)
    if (all[i].kind == "display-control") seen.push_back(std::to_string(all[i].code) + " " + all[i].detail);
  // The straight is figure 1; the second piece, made for the part's far side, and the damper
  // come after it.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0], "1 figure 1");
  EXPECT_EQ(seen[1], std::to_string(0x1002) + " figure 1");
  EXPECT_EQ(seen[2].rfind(std::to_string(0x1002) + " figure ", 0), 0u);
  EXPECT_EQ(seen[3].rfind(std::to_string(0x2000) + " figure ", 0), 0u);
  EXPECT_NE(seen[2], seen[1]);
}

}  // namespace
