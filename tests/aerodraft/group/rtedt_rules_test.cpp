// The route reconnection's rules with numbers: the point a pick takes on a segment (inside, at
// and beyond its ends, on a vertical segment), the order of candidates, and the split of a bent
// flexible duct at the second pick, each end's joint kept on the piece that holds that end.
#include <gtest/gtest.h>
#include <cmath>
#include <vector>
#include "ACD_RtEdt.h"
#include "drawing_view.h"
#include "part_drawing.h"
#include "zbzi.h"

namespace {

TEST(RtEdtPoint, APickTakesTheCentreLineUnderItOrTheNearerEnd) {
  const tagRPT3 s{0, 0, 100}, e{1000, 0, 300};
  struct Case {
    tagRPT pick;
    tagRPT3 expected;
  };
  const Case cases[] = {
      {{250, 40}, {250, 0, 150}},     // inside: on the line, the height divided alike
      {{0, 40}, {0, 0, 100}},         // at the start
      {{1000, -5}, {1000, 0, 300}},   // at the end
      {{-1, 0}, {0, 0, 100}},         // beyond the start: the start
      {{1001, 0}, {1000, 0, 300}},    // beyond the end: the end
  };
  for (const Case& c : cases) {
    double d = -1;
    const tagRPT3 p = acmdRtEdtPointOnSegment(s, e, c.pick, &d);
    EXPECT_NEAR(p.x, c.expected.x, 1e-9);
    EXPECT_NEAR(p.y, c.expected.y, 1e-9);
    EXPECT_NEAR(p.z, c.expected.z, 1e-9);
    EXPECT_NEAR(d, std::hypot(c.pick.x - p.x, c.pick.y - p.y), 1e-9);
  }
  // A vertical segment: its higher end.
  const tagRPT3 top = acmdRtEdtPointOnSegment({5, 5, 0}, {5, 5, 900}, {0, 0}, nullptr);
  EXPECT_EQ(top.z, 900);
}

class RtEdtSplit : public PartDrawing {
 protected:
  B_FigNode* flex(std::vector<tagRPT3> pts) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    const tagRPT3 last = pts.back();
    pts.push_back({last.x, last.y, last.z + 1});
    const tagRPT3 start = pts.front();
    pts.erase(pts.begin());
    partRecord(&rec, &attr, zum, sheet, "DFLXDFL001", start, pts);
    sizes(&attr, 200, 0, 3, 0);
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  static std::vector<tagRPT3> vertices(B_FigNode* n) {
    Z_CBziComn b(n);
    std::vector<tagRPT3> v(size_t(b.GetVectPoiNum()));
    for (size_t i = 0; i < v.size(); ++i) b.GetVectPoi(int(i), &v[i]);
    return v;
  }
};

TEST_F(RtEdtSplit, ABentDuctIsCutSquareAtTheSecondPickAndKeepsItsJoints) {
  // A flexible duct along (0,0) - (1000,0) - (1000,1000) - (2000,1000), with a straight flexible
  // duct of 200 joined at each end.
  B_FigNode* f = flex({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {2000, 1000, 0}});
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(acmdRtEdtIsMultiVertex(f));
  B_FigNode* left = flex({{-1000, 0, 0}, {0, 0, 0}});
  B_FigNode* right = flex({{2000, 1000, 0}, {3000, 1000, 0}});
  ASSERT_TRUE(left && right);
  for (B_FigNode* n : {f, left, right}) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  ASSERT_EQ(hs::test::port(f, 0).partner, left->id);
  ASSERT_EQ(hs::test::port(f, 1).partner, right->id);
  // Both picks on one stretch: no split.
  B_FigNode* node = f;
  tagRPT3 second{800, 0, 0};
  EXPECT_EQ(acmdRtEdtSplitMember(&node, {200, 0, 0}, &second, nullptr), 0);
  EXPECT_EQ(node, f);
  // The second pick after the first along the path: the duct keeps the start to the cut.
  second = {1000, 400, 0};
  int16_t vertex = -1;
  ASSERT_EQ(acmdRtEdtSplitMember(&node, {300, 0, 0}, &second, &vertex), 1);
  ASSERT_NE(node, f);
  const std::vector<tagRPT3> a = vertices(f), b = vertices(node);
  ASSERT_EQ(a.size(), 3u);
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(a.back().y, 400);
  EXPECT_EQ(b.front().x, 1000);
  EXPECT_EQ(b.front().y, 400);
  EXPECT_EQ(b.back().x, 2000);
  EXPECT_EQ(vertex, 0);
  EXPECT_EQ(second.y, 400);
  EXPECT_EQ(hs::test::port(f, 0).partner, left->id);
  EXPECT_EQ(hs::test::port(node, 1).partner, right->id);
  EXPECT_EQ(hs::test::port(right, 0).partner, node->id);
  // The two pieces are not joined at the cut.
  EXPECT_EQ(hs::test::port(f, 1).partner, 0u);
  EXPECT_EQ(hs::test::port(node, 0).partner, 0u);
}

TEST_F(RtEdtSplit, ASecondPickBeforeTheFirstGivesTheNewPieceTheStart) {
  B_FigNode* f = flex({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {2000, 1000, 0}});
  ASSERT_NE(f, nullptr);
  B_FigNode* node = f;
  tagRPT3 second{500, 0, 0};
  int16_t vertex = -1;
  ASSERT_EQ(acmdRtEdtSplitMember(&node, {1500, 1000, 0}, &second, &vertex), 1);
  const std::vector<tagRPT3> made = vertices(node), kept = vertices(f);
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made.front().x, 0);
  EXPECT_EQ(made.back().x, 500);
  EXPECT_EQ(vertex, 1);
  EXPECT_EQ(second.x, 500);
  EXPECT_EQ(kept.front().x, 500);
  EXPECT_EQ(kept.back().x, 2000);
}

}  // namespace
