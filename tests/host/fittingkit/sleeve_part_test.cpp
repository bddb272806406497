// The sleeves and boxes of the part tables ("SLEB"): each code's kind code and sleeve type, and
// the member the part engine makes of it: its axis between the two faces, its two ends carrying
// the box's width and height or the sleeve's diameter, joined to nothing.
#include <gtest/gtest.h>

#include "part_drawing.h"
#include "partindex.h"
#include "zbzi.h"

namespace {

class SleevePart : public PartDrawing {};

TEST_F(SleevePart, EveryCodeOfTheClassLists) {
  struct Case {
    const char* code;
    uint32_t kind;      // kind code: 0x4000 box, 0x5000 round sleeve
    uint8_t category;   // sleeve type
    int16_t partType;
  } cases[] = {
      {"SLEBDCTB00", 0x4000, 1, 1200}, {"SLEBDCT000", 0x4000, 1, 1201}, {"SLEBDCT160", 0x4000, 2, 1218},
      {"SLEBSPIS00", 0x5000, 3, 1500}, {"SLEBSPI000", 0x5000, 4, 1501}, {"SLEBSPIJ00", 0x5000, 8, 1524},
      {"SLEBS01R0C", 0x5000, 5, 1510}, {"SLEBS01R1C", 0x5000, 6, 1511}, {"SLEBSPIH00", 0x5000, 7, 1520},
  };
  for (const Case& c : cases) {
    Z_CBziSrch s;
    ASSERT_TRUE(s.GetBziSrchData(c.code)) << c.code;
    EXPECT_EQ(s.Data().category, c.category) << c.code;
    EXPECT_EQ(s.Data().kindNo, c.partType) << c.code;
    B_FigNode* n = part(c.code, {2900, 0, 1500}, {3100, 0, 1500}, 500, 400);
    ASSERT_TRUE(n) << c.code;
    Z_CBzi b(n, 1);
    EXPECT_EQ(b.GetKindCode(1), c.kind) << c.code;
    EXPECT_EQ(b.GetFlngCnt(), 2) << c.code;
    EXPECT_EQ(b.GetConnectNum(), 0) << c.code;
  }
  EXPECT_FALSE(Z_CBziSrch().GetBziSrchData("SLEBXXX000"));
}

TEST_F(SleevePart, BoxAndRoundSleeveSizesAtTheirEnds) {
  // A box around a 400 x 300 duct with 50 clearance: 500 x 400 at both ends.
  B_FigNode* d = duct({0, 0, 1500}, {2900, 0, 1500});
  ASSERT_TRUE(d);
  B_FigNode* box = part("SLEBDCTB00", {2900, 0, 1500}, {3100, 0, 1500}, 500, 400);
  ASSERT_TRUE(box);
  Z_CBzi b(box, 1);
  tagRPT3 p0{}, p1{};
  ASSERT_EQ(b.GetVectPoi(0, &p0), 1);
  ASSERT_EQ(b.GetVectPoi(1, &p1), 1);
  EXPECT_DOUBLE_EQ(p0.x, 2900);
  EXPECT_DOUBLE_EQ(p1.x, 3100);
  EXPECT_EQ(b.GetDdctSizeW(0), 500);
  EXPECT_EQ(b.GetDdctSizeH(1), 400);
  // The box's end on the duct's end joins nothing: a sleeve is no run member.
  EXPECT_EQ(b.GetConnectNum(), 0);
  // A round sleeve takes the pipe size as its diameter.
  B_FigNode* sl = part("SLEBSPIS00", {2900, 2000, 1500}, {3100, 2000, 1500}, 200);
  ASSERT_TRUE(sl);
  Z_CBzi r(sl, 1);
  EXPECT_EQ(r.GetPipeSize(0), 200);
  // No length or no size: no sleeve.
  EXPECT_FALSE(part("SLEBSPIS00", {2900, 0, 0}, {2900, 0, 0}, 200));
  EXPECT_FALSE(part("SLEBDCTB00", {2900, 0, 0}, {3100, 0, 0}, 0, 0));
}

}  // namespace
