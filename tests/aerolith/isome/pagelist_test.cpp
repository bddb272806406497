// The isometric command's paged figure list: entries across pages, the move of the page table to
// the heap past ten pages, and clearing (the sanitizer's leak check sees every page given back);
// the comparators of 3-D points with the host's tolerance.
#include <gtest/gtest.h>

#include <cstdint>

#include "AcmdAiso.h"

namespace {

B_FigNode* fake(int32_t i) { return reinterpret_cast<B_FigNode*>(static_cast<uintptr_t>(i + 1) * 8); }

TEST(FigPageList, EntriesStayInTheirPagesPastTheInlineTable) {
  // 256 to a page: 10 pages inline hold 2560 entries; the next ones need the heap table
  for (const int32_t n : {1, 256, 257, 2560, 2561, 3000}) {
    SCOPED_TRACE(n);
    tagACD_FigPageList list;
    for (int32_t i = 0; i < n; ++i) ASSERT_EQ(acdFigPageListAdd(&list, fake(i)), 1);
    EXPECT_EQ(list.count, n);
    EXPECT_EQ(list.table != nullptr, n > 2560);
    for (int32_t i : {0, n / 2, n - 1}) {
      B_FigNode** at = acdFigPageListAt(&list, i);
      ASSERT_NE(at, nullptr);
      EXPECT_EQ(*at, fake(i));
    }
    EXPECT_EQ(acdFigPageListAt(&list, n), nullptr);
    EXPECT_EQ(acdFigPageListAt(&list, -1), nullptr);
    acdFigPageListClear(&list);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.table, nullptr);
    // usable again after clearing
    ASSERT_EQ(acdFigPageListAdd(&list, fake(7)), 1);
    EXPECT_EQ(*acdFigPageListAt(&list, 0), fake(7));
  }
}

TEST(IsoDimCompare, PointsCompareWithTheLengthTolerance) {
  const tagRPT3 a{0, 0, 0}, b{0.0005, 2, -3};
  EXPECT_EQ(acdIsoDimLessX(&a, &b), 0);   // within the tolerance: equal
  EXPECT_EQ(acdIsoDimGreaterX(&a, &b), 0);
  EXPECT_EQ(acdIsoDimLessY(&a, &b), 1);
  EXPECT_EQ(acdIsoDimGreaterY(&a, &b), 0);
  EXPECT_EQ(acdIsoDimLessZ(&a, &b), 0);
  EXPECT_EQ(acdIsoDimGreaterZ(&a, &b), 1);
}

}  // namespace
