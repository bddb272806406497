// "bcenter" on the riser of a routed pipe run (id 7) while the selection also holds the level
// straight before it (id 1, no riser): the end of the selection leaves the riser alone in it, so
// only the riser takes the overhang.
#include <gtest/gtest.h>

#include <string>

#include "bsel.h"
#include "drawing_view.h"
#include "figstore.h"
#include "session_runner.h"

namespace {

TEST(CenterSelection, WhatIsNoRiserLeavesTheSelectionAtItsEnd) {
  hs::test::SessionRunner session;
  ASSERT_TRUE(session.run("run", "load aerolith\nnew\nset divideStraight 0\nrun route\npanel 1039 \"#2\"\n"
                                 "point 0 0\nmove 3000 0\npoint 3000 0\npanel 1014 4000\nmove 3000 3000\n"
                                 "point 3000 3000\nkey escape\nkey escape\nrun bcenter\n"));
  B_FigNode* level = hs::test::figureById(1);
  B_FigNode* riser = hs::test::figureById(7);
  ASSERT_TRUE(level && riser);
  // Selected by hand as a window selection would take it, beside the command's own picks.
  ASSERT_EQ(bselExecSelect(0, level, 1), 1);
  ASSERT_EQ(bselGetSelCount(0), 1);
  ASSERT_TRUE(session.run("pick", "pick 7\n"));
  EXPECT_EQ(bselGetSelCount(0), 1);
  void* h = nullptr;
  ASSERT_EQ(bselGetSelFigInit(&h, 0, 1, nullptr), 0);
  B_FigNode* only = nullptr;
  EXPECT_EQ(bselGetSelFigInf(h, 1, &only, nullptr), 0);
  bselGetSelFigEnd(h);
  EXPECT_EQ(only, riser);
  ASSERT_TRUE(session.run("finish", "dialog 4283 set 3294 30.0\ndialog 4283 ok\nkey enter\n"
                                    "expect status 0x2000022\nkey escape\n"));
}

}  // namespace
