// The two points that lay an inserted part's axis on the picked member, and the stretch of an
// outline's first segment to a set length.
#include <gtest/gtest.h>

#include "ACD/AcmdBEdit01.h"
#include "forms.h"

namespace {

// A member from (0, 0, 0) to (1000, 0, 0), the insertion started at x = 400 unless a case says.
struct Case {
  const char* name;
  // Goes into memberKind; the same flags give different second points under different values, so
  // each row sets it explicitly.
  int16_t family;
  int piece;
  uint8_t sleevePage, reversed, sleeveSide, bentPick;
  double startX;
  // The expected second point, always on the axis's line: 0 and 1000 are the axis's own ends,
  // -1000 and 2000 lie one axis length beyond them, and 700 is the insertion end.
  tagRPT3 second;
};

TEST(BeditAxisPair, TheSecondPointFollowsThePieceThePageAndTheDirection) {
  const Case cases[] = {
      {"a sleeve on a straight", 0, 1, 1, 0, 0, 0, 400, {1000, 0, 0}},
      {"a sleeve on a straight, drawn backward", 0, 1, 1, 1, 0, 0, 400, {-1000, 0, 0}},
      {"a plate on a straight: beyond the axis start", 0, 1, 0, 0, 0, 0, 400, {-1000, 0, 0}},
      {"a pick through a sleeve", 0, 0, 1, 0, 0, 0, 400, {1000, 0, 0}},
      {"a pick through a sleeve, drawn backward", 0, 0, 1, 1, 0, 0, 400, {0, 0, 0}},
      {"a second piece with a sleeve: beyond the axis end", 0x1000, 2, 1, 0, 0, 0, 400, {2000, 0, 0}},
      {"a second piece with a sleeve, drawn backward", 0x1000, 2, 1, 1, 0, 0, 400, {0, 0, 0}},
      {"a sleeve beside its end: the end point", 0x2000, 1, 1, 0, 1, 0, 400, {700, 0, 0}},
      {"a sleeve beside its end on a riser: by the piece", 0x2000, 1, 1, 0, 1, 1, 400, {1000, 0, 0}},
      {"a bent member, sleeve", 0x7000, 1, 1, 0, 0, 0, 400, {1000, 0, 0}},
      {"a bent member, sleeve at the stretch's end", 0x7000, 1, 1, 0, 0, 0, 1000, {2000, 0, 0}},
      {"a bent member, no sleeve", 0x7000, 1, 0, 0, 0, 0, 400, {-1000, 0, 0}},
      {"a bent member, no sleeve at the stretch's end", 0x7000, 1, 0, 0, 0, 0, 1000, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tagACD_BziSounyuWork& w = acmdBziSounyuWork;
    // The work area is a global the function reads its input from, so it is cleared for each row
    // and no flag carries over from the row before.
    w = tagACD_BziSounyuWork{};
    w.axisS = {0, 0, 0};
    w.axisE = {1000, 0, 0};
    w.memberKind = c.family;
    w.memberPieceNo = static_cast<uint8_t>(c.piece);
    w.sleevePage = c.sleevePage;
    w.reversed = c.reversed;
    w.sleeveSide = c.sleeveSide;
    w.bentPick = c.bentPick;
    w.insStart = {c.startX, 0, 0};
    // 700 is neither an axis end nor a point beyond one, so a row expecting it passes only if the
    // insertion end itself was taken.
    w.insEnd = {700, 0, 0};
    tagRPT3 pair[2];
    acmdBziSounyuAxisPair(pair);
    EXPECT_DOUBLE_EQ(pair[0].x, c.startX);
    EXPECT_DOUBLE_EQ(pair[1].x, c.second.x);
    EXPECT_DOUBLE_EQ(pair[1].y, c.second.y);
    EXPECT_DOUBLE_EQ(pair[1].z, c.second.z);
  }
  acmdBziSounyuWork = tagACD_BziSounyuWork{};
}

TEST(BeditAxisPair, TheFirstSegmentIsStretchedToTheLength) {
  acmdBziSounyuWork = tagACD_BziSounyuWork{};
  const struct {
    // x and y are offsets from the first point. Length 0 does not collapse the segment: it is left
    // one unit long, (0.6, 0.8), which keeps its direction.
    double length, x, y;
  } cases[] = {{300, 300 * 0.6, 300 * 0.8}, {2500, 2500 * 0.6, 2500 * 0.8}, {0, 0.6, 0.8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    B_CFormVctPt f;
    f.Add({100, 100, 50});
    // The segment (60, 80) is 100 long with direction (0.6, 0.8), so a length of 300 puts its end
    // at (100 + 180, 100 + 240).
    f.Add({100 + 60, 100 + 80, 50});
    f.Add({0, 0, 0});
    acmdFormStretchFirstSeg(&f, c.length);
    ASSERT_EQ(f.GetNum(), 3u);
    EXPECT_DOUBLE_EQ(f.GetPt(0).x, 100);
    EXPECT_NEAR(f.GetPt(1).x, 100 + c.x, 1e-9);
    EXPECT_NEAR(f.GetPt(1).y, 100 + c.y, 1e-9);
    EXPECT_DOUBLE_EQ(f.GetPt(1).z, 50);
    // (the other points stay)
    EXPECT_DOUBLE_EQ(f.GetPt(2).x, 0);
  }
}

}  // namespace
