// The packing of the annotation page's field slots (even slots the upper row, odd the lower).
#include <gtest/gtest.h>

#include <array>

#include "ACD_CDrawBatPage.h"

namespace {

using Slots = std::array<uint8_t, ZGB_BOKI_SLOT_COUNT>;

TEST(BokiSlots, RowsCloseUpAndALoneLowerRowMovesUp) {
  const struct {
    Slots in, out;
  } cases[] = {
      {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},   // full
      {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},   // empty
      {{0, 0, 1, 0, 0, 0}, {1, 0, 0, 0, 0, 0}},   // upper middle to the front
      {{0, 0, 0, 0, 1, 0}, {1, 0, 0, 0, 0, 0}},   // upper last to the front
      {{1, 0, 0, 0, 2, 0}, {1, 0, 2, 0, 0, 0}},   // gap in the upper row
      {{0, 2, 0, 0, 0, 6}, {2, 6, 0, 0, 0, 0}},   // Field2 and Field6 only: Field1 and Field2
      {{0, 0, 0, 0, 0, 3}, {3, 0, 0, 0, 0, 0}},   // a lone lower item goes up
      {{1, 0, 0, 2, 0, 3}, {1, 2, 0, 3, 0, 0}},   // lower row to the front
      {{0, 4, 3, 0, 1, 2}, {3, 4, 1, 2, 0, 0}},   // both rows
  };
  for (const auto& c : cases) {
    Slots s = c.in;
    acdPackBokiSlots(s.data());
    EXPECT_EQ(s, c.out);
  }
}

}  // namespace
