// The sanitary product's user-interface base: the user's one design mode, its own notices, and
// the scaling of window sizes at the headless host's 96 dots per inch.
#include <gtest/gtest.h>

#include "adl_dpi.h"
#include "plumbui.h"
#include "ventui.h"
#include "win32/win32_internal.h"

namespace {

TEST(Plumbui, DesignModeIsTheUsersAndNoticesAreItsOwn) {
  hs::resetAll();
  EXPECT_EQ(SGB_sCSys.GetSekkeiMode(), 0);
  AGB_sCSys.SetSekkeiMode(1);
  EXPECT_EQ(SGB_sCSys.GetSekkeiMode(), 1);
  hs::clearEvents();
  EXPECT_EQ(sgbMsgNotify(0x603E9, 3, 0), 1);
  ASSERT_EQ(hs::events().size(), 1u);
  EXPECT_EQ(hs::events()[0].kind, "notify");
  EXPECT_EQ(hs::events()[0].code, 0x603E9);
  EXPECT_EQ(hs::events()[0].text, "sgb");
  EXPECT_EQ(hs::events()[0].detail, "3,0");
  EXPECT_EQ(SDL_ConvHelpID(4403), 4403);
  hs::resetAll();
}

TEST(Plumbui, SizesAtNinetySixDotsPerInchStayAsWritten) {
  EXPECT_EQ(ADL_CDPI::DpiX(), 96);
  for (int v : {0, 7, 42, 115, -4}) {
    EXPECT_EQ(ADL_CDPI::ScaleX(v), v);
    EXPECT_EQ(ADL_CDPI::ScaleY(v), v);
  }
}

}  // namespace
