// The part flag word, kind code and turning axis of the host part object over members the part
// engine made.
#include <gtest/gtest.h>

#include <cmath>

#include "part_drawing.h"
#include "zbzi.h"

namespace {

class KindCode : public PartDrawing {};

TEST_F(KindCode, TheKindCodeOfEachFamily) {
  struct Case {
    const char* code;
    uint8_t sysKind;
    uint32_t flag;
    uint32_t kind1, kind0;
  } cases[] = {
      {"DDCTD01STT", 2, 0x3, 0x0000, 0x0000},
      {"DDCTD91L00", 2, 0x3, 0x0000, 0x0000},
      {"DSPID01STT", 3, 0x5, 0x1000, 0x1000},
      {"PIPEPSGP", 0, 0x9, 0x2000, 0x2000},
  };
  for (const Case& c : cases) {
    B_FigNode* n = part(c.code, {0, 0, 0}, {2000, 0, 0}, 100, 100, c.sysKind);
    ASSERT_TRUE(n) << c.code;
    Z_CBziComn b(n);
    EXPECT_EQ(b.GetPartFlag(), c.flag) << c.code;
    EXPECT_EQ(b.GetKindCode(1), c.kind1) << c.code;
    EXPECT_EQ(b.GetKindCode(0), c.kind0) << c.code;
  }
  // By code alone: a support (no ends) is a part without ports; an unknown code is no part.
  EXPECT_EQ(zfigBziPartFlagOfCode("DSNTD01SED"), 0x1001u);
  EXPECT_EQ(zfigBziPartFlagOfCode("PIPEPVPD"), 0x9u);
  EXPECT_EQ(zfigBziPartFlagOfCode("JZZZT91L00"), 0u);
  Z_CBziComn none(nullptr);
  EXPECT_EQ(none.GetPartFlag(), 0u);
  EXPECT_EQ(none.GetKindCode(1), 0xFFFFu);
}

TEST_F(KindCode, TheTurningAxisStandsAtTheCentreAlongTheFirstPort) {
  B_FigNode* s = part("PIPEPSGP", {1000, 0, 0}, {3000, 0, 0}, 50, 0, 0);
  ASSERT_TRUE(s);
  Z_CBzi b(s, 1);
  tagRVCT3 axis{};
  ASSERT_EQ(b.GetRotAxis(&axis, 1), 1);
  EXPECT_NEAR(axis.s.x, 2000, 1e-9);
  EXPECT_NEAR(axis.s.y, 0, 1e-9);
  tagRPT3 d0;
  ASSERT_EQ(b.GetCtrVct(0, &d0), 1);
  EXPECT_NEAR(axis.e.x - axis.s.x, d0.x, 1e-9);
  EXPECT_NEAR(std::fabs(axis.Length()), 1, 1e-9);
  Z_CBzi none(nullptr, 1);
  EXPECT_EQ(none.GetRotAxis(&axis, 1), 0);
}

}  // namespace
