// The host's shared system settings and the 3-D view request record: what a session sets stays
// until the host is reset, and a reset gives the fresh host back.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "syskit.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"

namespace {

TEST(Syskit, SettingsAndTheThreeDRequestLastUntilTheHostIsReset) {
  hs::resetAll();
  EXPECT_EQ(CGB_CSys::GetKikaishitsuOption(), 0);
  EXPECT_STREQ(CGB_sCSys.GetInterfereKind(), "");
  CGB_CSys::SetKikaishitsuOption(7);   // any non-zero value turns the option on
  CGB_CSys::SetInterfereKind("1101");
  CCD_sCThreeDGbl.mode = 1;
  CCD_sCThreeDGbl.result = 2;
  CCD_sCThreeDGbl.point = {1, 2, 3};
  CCD_sCThreeDGbl.distance = 250;
  CCD_sCThreeDGbl.message = "moved";
  EXPECT_EQ(CGB_sCSys.GetKikaishitsuOption(), 1);
  EXPECT_STREQ(CGB_CSys::GetInterfereKind(), "1101");
  // The point is the six 32-bit words the move helpers are handed.
  tagRPT3 fromWords;
  static_assert(sizeof(CCD_sCThreeDGbl.words) == sizeof(tagRPT3));
  std::memcpy(&fromWords, CCD_sCThreeDGbl.words, sizeof fromWords);
  EXPECT_EQ(fromWords.z, 3);
  CGB_CSys::SetInterfereKind(nullptr);
  EXPECT_STREQ(CGB_CSys::GetInterfereKind(), "");
  hs::resetAll();
  EXPECT_EQ(CGB_CSys::GetKikaishitsuOption(), 0);
  EXPECT_EQ(CCD_sCThreeDGbl.mode, 0);
  EXPECT_EQ(CCD_sCThreeDGbl.result, 0);
  EXPECT_EQ(CCD_sCThreeDGbl.distance, 0);
  EXPECT_EQ(CCD_sCThreeDGbl.point.x, 0);
  EXPECT_TRUE(CCD_sCThreeDGbl.message.empty());
}

}  // namespace
