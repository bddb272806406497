// The fixture table after the table step comes back: a fixture that was deleted, or that left the
// selection of its drawing meanwhile, is no longer counted; a row left without fixtures goes.
#include <gtest/gtest.h>

#include "Acl_List.h"
#include "bsel.h"
#include "part_drawing.h"

namespace {

class FixtureRefresh : public PartDrawing {};

TEST_F(FixtureRefresh, KeepsTheFixturesStillSelectedInTheirDrawing) {
  B_FigNode* a = figure(0x120);
  B_FigNode* b = figure(0x120);
  B_FigNode* c = figure(0x120);
  B_FigNode* d = figure(0x120);
  for (B_FigNode* f : {a, b, c, d}) ASSERT_EQ(bselExecSelect(zum->zid, f, 1), 1);
  ACL_CKiguListCellArr t;
  tagACL_KiguListItem two, one, gone;
  two.name = "洗面器";
  two.nodes = {a, b};
  two.count = 2;
  one.name = "便器";
  one.nodes = {c};
  gone.name = "手洗器";
  gone.nodes = {d};
  t.rows = {two, one, gone};
  for (B_FigNode* f : {a, b, c, d}) EXPECT_EQ(ACL_CKiguListCellArr::IsFigureInSheet(f), 1);
  // b leaves the selection, d is deleted: the first row counts a alone, the last row goes.
  ASSERT_EQ(bselExecSelect(zum->zid, b, 0), 1);
  ASSERT_EQ(bobjDelete(d, 0), 0);
  EXPECT_EQ(ACL_CKiguListCellArr::IsFigureInSheet(b), 0);
  EXPECT_EQ(ACL_CKiguListCellArr::IsFigureInSheet(nullptr), 0);
  ASSERT_TRUE(t.Refresh());
  ASSERT_EQ(t.rows.size(), 2u);
  EXPECT_EQ(t.rows[0].count, 1);
  ASSERT_EQ(t.rows[0].nodes.size(), 1u);
  EXPECT_EQ(t.rows[0].nodes[0], a);
  EXPECT_EQ(t.rows[1].name, "便器");
  // With the selection freed nothing remains.
  bselExecSelFreeAll();
  EXPECT_FALSE(t.Refresh());
  EXPECT_TRUE(t.rows.empty());
}

}  // namespace
