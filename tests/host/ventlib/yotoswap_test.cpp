// The usage re-orderings: swaps registered in their order give each row its new row, a pair of
// one row is no swap, and a drawing without swaps needs no sorting. The drawing-level sorting is
// shown by the session usage_swap (members drawn by the route follow their row).
#include <gtest/gtest.h>

#include "aif_yotoswap.h"
#include "figstore_internal.h"
#include "host_test.h"

namespace {

TEST(YotoSwap, RowsFollowTheSwapsInTheirOrder) {
  AIF_CShokiYotoSwap swap;
  EXPECT_FALSE(swap.IsRegist());
  swap.Regist(1, 2, 2);   // no swap
  swap.Regist(1, -1, 3);  // no row
  EXPECT_FALSE(swap.IsRegist());
  swap.Regist(1, 0, 2);   // ducts: rows 0 and 2 change places
  swap.Regist(1, 2, 5);   // then 2 and 5: what was row 0 ends on 5
  swap.Regist(0, 0, 1);   // pipes: 0 and 1
  EXPECT_TRUE(swap.IsRegist());
  const struct {
    int duct, row, to;
  } cases[] = {{1, 0, 5}, {1, 2, 0}, {1, 5, 2}, {1, 7, 7}, {0, 0, 1}, {0, 1, 0}, {0, 2, 2}};
  for (const auto& c : cases) EXPECT_EQ(swap.NewRow(c.duct, c.row), c.to) << c.duct << " " << c.row;
  swap.Init();
  EXPECT_FALSE(swap.IsRegist());
  EXPECT_EQ(swap.NewRow(1, 0), 0);
}

class YotoSorting : public HostTest {};

TEST_F(YotoSorting, NothingToSortOrNoDrawing) {
  AIF_CShokiYotoSwap swap;
  BGB_CZum* zum = hs::fig::currentDrawing();
  EXPECT_EQ(aclbAifYotoSorting(zum, nullptr), 1);
  EXPECT_EQ(aclbAifYotoSorting(zum, &swap), 1);
  swap.Regist(1, 0, 2);
  EXPECT_EQ(aclbAifYotoSorting(zum, &swap), 1);   // an empty drawing: no member to move
  EXPECT_EQ(aclbAifYotoSorting(nullptr, &swap), 0);
}

}  // namespace
