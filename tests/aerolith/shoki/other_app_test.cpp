// The equipment-number page opened for the other application: the page shows and edits the other
// application's equipment-number layer; after OK that layer is the other application's, and the
// current application keeps its own.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "ACD_CDrawSheet.h"
#include "ACD_CKibanPage.h"
#include "codekit.h"
#include "figstore.h"
#include "drawing_view.h"
#include "framekit.h"
#include "dialog_player.h"
#include "host_test.h"
#include "win32/win32_internal.h"
#include "zgb_kiban.h"

namespace {

class OtherApp : public HostTest {
 protected:
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
};

TEST_F(OtherApp, TheOtherApplicationsLayerIsEditedAndTheOwnKept) {
  BGB_CZum* zum = hs::test::drawing();
  ASSERT_NE(zum, nullptr);
  ZGB_CShoki* own = ZGB_sCSys.GetShoki(zum);
  ZGB_CShoki* other = acdOtherAppShoki(zum);
  ASSERT_NE(own, nullptr);
  ASSERT_NE(other, nullptr);
  ASSERT_NE(own, other);
  other->SetDefaults();
  zgbKiban(own)->SetLayerFlag(1);
  zgbKiban(other)->SetLayerFlag(1);
  DialogPlayer actions;
  // The page opens on the other application's "作図ﾚｲﾔ"; "指定ﾚｲﾔ" with the first layer.
  actions.set(ACD_KIBANPAGE_TEMPLATE, IDC_KIBAN_LAYER_SET, "1");
  actions.set(ACD_KIBANPAGE_TEMPLATE, IDC_KIBAN_LAYER, "#0");
  actions.ok(ACD_KIBANPAGE_TEMPLATE);
  hs::setUiSession(&actions);
  EXPECT_EQ(acdOpenDrawSheet(ACD_DRAWSHEET_PAGE_KIBAN, 0, 1, 6, nullptr), IDOK);
  EXPECT_TRUE(actions.done());
  EXPECT_EQ(zgbKiban(other)->GetLayerFlag(), 0);
  EXPECT_EQ(zgbKiban(own)->GetLayerFlag(), 1);
  // Opened for the current application, the page edits the own layer.
  actions.set(ACD_KIBANPAGE_TEMPLATE, IDC_KIBAN_LAYER_SET, "1");
  actions.set(ACD_KIBANPAGE_TEMPLATE, IDC_KIBAN_LAYER, "#0");
  actions.ok(ACD_KIBANPAGE_TEMPLATE);
  zgbKiban(other)->SetLayerFlag(1);
  EXPECT_EQ(acdOpenDrawSheet(ACD_DRAWSHEET_PAGE_KIBAN, 0, 1, 5, nullptr), IDOK);
  EXPECT_EQ(zgbKiban(own)->GetLayerFlag(), 0);
  EXPECT_EQ(zgbKiban(other)->GetLayerFlag(), 1);
}

}  // namespace
