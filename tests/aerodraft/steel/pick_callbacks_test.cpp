// The steps' shared pick callbacks: the member selection condition replaces whatever a step set
// before, the pass-all filter lets every pick through, and picked points are addressed by index
// with the list's bounds kept.
#include <gtest/gtest.h>
#include "AcdPickCallbacks.h"
#include "framekit.h"
#include "host_test.h"

namespace {

class PickCallbacks : public HostTest {};

TEST_F(PickCallbacks, MemberConditionAdmitsBothMemberKindsOnly) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x10, 1);   // a line condition left by an earlier input
  EXPECT_EQ(acdSelCondPartFigures(nullptr, nullptr), 0);
  EXPECT_TRUE(BGB_sCSel.AllowsKind(0x500));
  EXPECT_TRUE(BGB_sCSel.AllowsKind(0x600));
  EXPECT_FALSE(BGB_sCSel.AllowsKind(0x10));
  EXPECT_FALSE(BGB_sCSel.AllowsKind(0x700));
}

TEST_F(PickCallbacks, PassAllFilterGoesOn) {
  tagBCD_IF_Item item{};
  tagBCD_WIZD_Save rec{};
  EXPECT_EQ(acdPickFilterNone(nullptr, nullptr), 0);
  EXPECT_EQ(acdPickFilterNone(&item, &rec), 0);
}

TEST_F(PickCallbacks, PickedPointItemsByIndex) {
  B_CAEAR<tagBCD_PickRec> list(4, 4);
  for (int i = 0; i < 3; ++i) {
    tagBCD_PickRec r{};
    r.zid = int16_t(7 + i);
    r.point = {100.0 * i, -50.0 * i, 0};
    list.Add(r);
  }
  const tagBCD_PickRec* first = acdPickPointItem(&list, 0);
  ASSERT_NE(first, nullptr);
  for (int i = 0; i < 3; ++i) {
    const tagBCD_PickRec* r = acdPickPointItem(&list, i);
    ASSERT_NE(r, nullptr) << i;
    // Items lie 200 bytes apart, the drawing identifier first.
    EXPECT_EQ(reinterpret_cast<const char*>(r) - reinterpret_cast<const char*>(first), 200 * i);
    EXPECT_EQ(r->zid, 7 + i);
    EXPECT_DOUBLE_EQ(r->point.x, 100.0 * i);
    EXPECT_DOUBLE_EQ(r->point.y, -50.0 * i);
  }
  EXPECT_EQ(acdPickPointItem(&list, -1), nullptr);
  EXPECT_EQ(acdPickPointItem(&list, 3), nullptr);
  EXPECT_EQ(acdPickPointItem(nullptr, 0), nullptr);
}

}  // namespace
