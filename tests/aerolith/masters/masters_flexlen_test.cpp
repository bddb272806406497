// The length-edit record of the flexible-duct dialogs as it is built.
#include <gtest/gtest.h>

#include <cstring>

#include "ACD_FxLn.h"

namespace {

TEST(FlexLenEdit, AFreshRecordIsUnboundAndUnset) {
  ACD_CFlexLenEdit r;
  uint64_t bits = 0;
  std::memcpy(&bits, &r.length, sizeof bits);
  EXPECT_EQ(bits, 0x0010000000000000ull);
  EXPECT_TRUE(r.IsUnset());
  EXPECT_EQ(r.dialog, nullptr);
  EXPECT_EQ(r.editId, 0);
  EXPECT_EQ(r.companionId1, 0);
  EXPECT_EQ(r.companionId2, 0);
  EXPECT_EQ(r.allowEmpty, 0);
  r.length = 0.0;   // a length of 0 is a length
  EXPECT_FALSE(r.IsUnset());
}

}  // namespace
