// The parametric move of a flexible duct: the vertices inside the regions go by the current
// planar transform at their own heights and the rest stay, the preview leaves the duct as it is
// and hands the moved centre line over, and what the engine refuses; with the part object's
// nearest vertex and the duct's limit length and widths.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "figstore.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "zbzi.h"
#include "zfg_parametric.h"
#include "figstore_internal.h"
#include "part_drawing.h"

namespace {

class ParametricMove : public PartDrawing {
 protected:
  B_FigNode* make(const char* code, tagRPT3 start, std::vector<tagRPT3> pts) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, code, start, pts);
    sizes(&attr, 200, 0, 2, 0);
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  // A round straight along x up to (0, 0) and a flexible duct from there along x at 0 to
  // (1000, 0), rising there to 1500 and going on to (2000, 0).
  void SetUp() override {
    PartDrawing::SetUp();
    straight = make("DSPID01STT", {-1000, 0, 0}, {{0, 0, 0}, {-1000, 0, 1}});
    flex = make("DFLXDFL001", {0, 0, 0}, {{1000, 0, 0}, {1000, 0, 1500}, {2000, 0, 1500}, {2000, 0, 1501}});
    ASSERT_TRUE(straight && flex);
    zfigSetBziSetugoInfo(flex, 0, 0, nullptr, nullptr);
    ASSERT_EQ(port(flex, 0).partner, straight->id);
  }
  static const FigPort& port(B_FigNode* n, size_t i) { return hs::fig::data(n)->ports.at(i); }
  static std::vector<tagRPT3> vertices(B_FigNode* n) {
    Z_CBzi b(n, 0);
    std::vector<tagRPT3> out(static_cast<size_t>(b.GetVectPoiNum()));
    for (size_t i = 0; i < out.size(); ++i) b.GetVectPoi(static_cast<int>(i), &out[i]);
    return out;
  }
  static B_CEntRegion square(double x, double y, double half) {
    const tagRPT c[4] = {{x - half, y - half}, {x + half, y - half}, {x + half, y + half}, {x - half, y + half}};
    B_CEntRegion r;
    r.Set(4, c);
    return r;
  }
  static bool same(const tagRPT3& a, const tagRPT3& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) < 1e-6; }
  B_FigNode *straight = nullptr, *flex = nullptr;
};

TEST_F(ParametricMove, VerticesInTheRegionsGoByTheTransform) {
  struct Case {
    const char* what;
    std::vector<B_CEntRegion> regions;
    tagRPT by;
    bool preview;
    int answer;
    std::vector<tagRPT3> after;   // the duct's vertices afterwards (or as the preview shows them)
    bool joined;                  // the duct's start still joined to the straight
  };
  const std::vector<tagRPT3> before{{0, 0, 0}, {1000, 0, 0}, {1000, 0, 1500}, {2000, 0, 1500}};
  const std::vector<tagRPT3> risen{{0, 0, 0}, {1300, 0, 0}, {1300, 0, 1500}, {2000, 0, 1500}};
  const Case cases[] = {
      {"the rise's two vertices", {square(1000, 0, 1)}, {300, 0}, false, 0, risen, true},
      {"the preview of the same", {square(1000, 0, 1)}, {300, 0}, true, 0, risen, true},
      {"the start vertex, which takes the port off the straight", {square(0, 0, 1)}, {0, 200}, false, 0,
       {{0, 200, 0}, {1000, 0, 0}, {1000, 0, 1500}, {2000, 0, 1500}}, false},
      {"a region beside the duct", {square(500, 500, 1)}, {300, 0}, false, FIG_MSG_REFUSED, before, true},
      {"a preview of a region beside the duct", {square(500, 500, 1)}, {300, 0}, true, FIG_MSG_REFUSED, before, true},
      {"no region", {}, {300, 0}, false, FIG_MSG_REFUSED, before, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    CArray<B_CEntRegion> regions;
    for (const B_CEntRegion& r : c.regions) regions.Add(r);
    B_CListForm outline;
    BOB_CParametrParm parm(&regions, &outline);
    int answer = -1;
    {
      LFG_CMtrans scope;
      lmtransSetMove(&c.by, 1);
      answer = bobjSend(flex, c.preview ? BOB_MSG_PARAMETRIC_PREVIEW : BOB_MSG_PARAMETRIC_MOVE, &parm);
    }
    EXPECT_EQ(answer, c.answer);
    const std::vector<tagRPT3> now = vertices(flex);
    const std::vector<tagRPT3>& want = c.preview ? before : c.after;
    ASSERT_EQ(now.size(), want.size());
    for (size_t i = 0; i < now.size(); ++i) EXPECT_TRUE(same(now[i], want[i])) << i;
    if (c.preview && c.answer == 0) {
      ASSERT_EQ(outline.GetEntryNum(), 1u);
      const std::vector<tagRPT3> shown = outline.GetFirstNode()->form->Points();
      ASSERT_EQ(shown.size(), c.after.size());
      for (size_t i = 0; i < shown.size(); ++i) EXPECT_TRUE(same(shown[i], c.after[i])) << i;
    } else {
      EXPECT_EQ(outline.GetEntryNum(), 0u);
    }
    EXPECT_TRUE(same(port(flex, 0).pos, now.front()));
    EXPECT_TRUE(same(port(flex, 1).pos, now.back()));
    EXPECT_EQ(port(flex, 0).partner == straight->id, c.joined);
  }
}

TEST_F(ParametricMove, AStraightRefusesIt) {
  CArray<B_CEntRegion> regions;
  regions.Add(square(0, 0, 1));
  BOB_CParametrParm parm(&regions, nullptr);
  const tagRPT by{300, 0};
  LFG_CMtrans scope;
  lmtransSetMove(&by, 1);
  EXPECT_EQ(bobjSend(straight, BOB_MSG_PARAMETRIC_MOVE, &parm), FIG_MSG_REFUSED);
  EXPECT_TRUE(same(port(straight, 1).pos, {0, 0, 0}));
}

TEST_F(ParametricMove, ThePartObjectGivesTheNearestVertexTheLimitAndTheWidths) {
  Z_CBzi duct(flex, 0);
  struct Near {
    tagRPT at;
    int vertex;
  } nears[] = {{{10, 10}, 0}, {{990, 0}, 1}, {{1600, 0}, 3}, {{1400, 0}, 1}};
  // At one plan position the first of the rise's two vertices is the nearer one.
  for (const Near& n : nears) EXPECT_EQ(duct.GetNearBziVct(&n.at), n.vertex) << n.at.x;
  // No bend radius given: the diameter.
  EXPECT_DOUBLE_EQ(duct.GetFlexLimitLeng(-1), 200);
  EXPECT_DOUBLE_EQ(duct.GetDspiGaikei(0), 200);
  EXPECT_DOUBLE_EQ(duct.GetBziFlnDSiz_OfDbl(0), 200);
  // A straight has no limit length.
  EXPECT_DOUBLE_EQ(Z_CBzi(straight, 0).GetFlexLimitLeng(-1), 0);
}

// The stretch nearest a plan point: the rise has no plan length and is passed over, so at its
// plan position the first of the two level stretches beside it is the nearer one.
TEST_F(ParametricMove, ThePartObjectGivesTheStretchNearestAPoint) {
  Z_CBzi duct(flex, 0);
  struct Near {
    tagRPT at;
    tagRVCT3 stretch;
  } const nears[] = {{{500, 50}, {{0, 0, 0}, {1000, 0, 0}}},
                     {{1500, -30}, {{1000, 0, 1500}, {2000, 0, 1500}}},
                     {{1000, 10}, {{0, 0, 0}, {1000, 0, 0}}},
                     {{2600, 0}, {{1000, 0, 1500}, {2000, 0, 1500}}}};
  for (const Near& n : nears) {
    SCOPED_TRACE(n.at.x);
    tagRVCT3 got{};
    ASSERT_EQ(duct.GetFlexNearVct3(&n.at, &got, 0), 0);
    EXPECT_TRUE(same(got.s, n.stretch.s));
    EXPECT_TRUE(same(got.e, n.stretch.e));
  }
  // A straight's one stretch is its axis; no point or no part gives none.
  tagRVCT3 axis{};
  const tagRPT at{-500, 100};
  ASSERT_EQ(Z_CBzi(straight, 0).GetFlexNearVct3(&at, &axis, 0), 0);
  EXPECT_NEAR(std::fabs(axis.s.x - axis.e.x), 1000, 1e-6);
  EXPECT_EQ(duct.GetFlexNearVct3(nullptr, &axis, 0), -1);
  EXPECT_EQ(Z_CBzi().GetFlexNearVct3(&at, &axis, 0), -1);
}

}  // namespace
