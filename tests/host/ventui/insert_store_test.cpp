// The insert settings and listed parts the host keeps per product.
#include <gtest/gtest.h>
#include "agb_insert.h"
#include "win32/win32_internal.h"

namespace {

// Stores insert settings, a listed part and a text under one product and reads them back under
// others. Products 5 and 0 share a set, so fl 2700 stored under 5 appears under 0, while 6 keeps
// its own. The state outlives a test, hence the reset at both ends.
TEST(InsertStore, OneSetForSanitaryAnotherForEveryOtherProductNoneAfterARestart) {
  hs::resetAll();
  const tagAGB_Insert fresh = agbGetInsertData(5);
  EXPECT_EQ(fresh.layer, 0);
  EXPECT_EQ(fresh.fl, 0.0);
  EXPECT_TRUE(fresh.partKey.IsEmpty());
  tagAGB_Insert air;
  air.fl = 2700;
  air.partKey = "A0S91%INSERT_02";
  agbSetInsertData(5, air);
  // Both calls give access to the kept data itself, so these writes persist.
  agbInsertListedParts(6).push_back("a\tb\tc\td\t");
  agbInsertRegText(6) = "REG";
  const struct {
    int product;
    double fl;
    size_t listed;
  } cases[] = {{5, 2700, 0}, {0, 2700, 0}, {6, 0, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(agbGetInsertData(c.product).fl, c.fl) << c.product;
    EXPECT_EQ(agbInsertListedParts(c.product).size(), c.listed) << c.product;
  }
  EXPECT_EQ(CString(agbGetInsertData(0).partKey), CString("A0S91%INSERT_02"));
  EXPECT_EQ(agbInsertRegText(6), CString("REG"));
  EXPECT_TRUE(agbInsertRegText(5).IsEmpty());
  hs::resetAll();
  EXPECT_TRUE(agbInsertListedParts(6).empty());
  EXPECT_EQ(agbGetInsertData(5).fl, 0.0);
}

}  // namespace
