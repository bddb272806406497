// The cloud figure of a marked area and the interference kind and marks of figures: the arcs
// along the rectangle, the group on the attributes given, and the JSON of the marks.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "bclb_cloud.h"
#include "figinterfere.h"
#include "figstore.h"
#include "forms.h"
#include "host_test.h"
#include "figstore_internal.h"

namespace {

class Cloud : public HostTest {
 protected:
  BGB_CSheet* sheet() { return hs::fig::currentDrawing()->firstSheet; }
};

TEST_F(Cloud, ArcsBulgeOutwardsAroundTheRectangle) {
  B_CStdAttr attr(336);
  attr.color = 1;
  attr.lineWidth = 50;
  const tagRPT lo{0, 0}, hi{1000, 500};
  B_FigNode* cloud = bclbCreateCloudForm(sheet(), &lo, &hi, &attr, 0);
  ASSERT_NE(cloud, nullptr);
  EXPECT_EQ(cloud->kind & 0xFFFF, 336u);
  B_CAEAR<B_FigNode*> arcs(4, 4);
  bfigGetChildren(cloud, &arcs);
  // Bumps of a fifth of the shorter side (100): 10 along each long side, 5 along each short one.
  ASSERT_EQ(arcs.count, 30u);
  double lowest = 1e9, highest = -1e9, left = 1e9, right = -1e9;
  for (uint32_t i = 0; i < arcs.count; ++i) {
    B_CFormVctPt f;
    ASSERT_EQ(bobjGetForm(arcs.data[i], &f), 1);
    EXPECT_EQ(f.kind & 0xFFFF, 72u);
    EXPECT_EQ(f.color, 1u);
    EXPECT_EQ(f.lineWidth, 50);
    const tagRPT3 c = f.GetPt(0), s = f.GetPt(1), e = f.GetPt(2);
    // The chord's ends lie on the rectangle, the centre halfway between them.
    EXPECT_NEAR(c.x, (s.x + e.x) / 2, 1e-9);
    EXPECT_NEAR(c.y, (s.y + e.y) / 2, 1e-9);
    const double r = std::hypot(s.x - c.x, s.y - c.y);
    // The bulge (counter-clockwise from the start, half a turn) lies outside the rectangle.
    const double mid = std::atan2(s.y - c.y, s.x - c.x) + M_PI / 2;
    const double bx = c.x + r * std::cos(mid), by = c.y + r * std::sin(mid);
    EXPECT_TRUE(bx < 0 + 1e-6 || bx > 1000 - 1e-6 || by < 0 + 1e-6 || by > 500 - 1e-6) << "arc " << i;
    lowest = std::min(lowest, by), highest = std::max(highest, by), left = std::min(left, bx), right = std::max(right, bx);
  }
  EXPECT_NEAR(lowest, -50, 1e-6);
  EXPECT_NEAR(highest, 550, 1e-6);
  EXPECT_NEAR(left, -50, 1e-6);
  EXPECT_NEAR(right, 1050, 1e-6);
}

TEST_F(Cloud, NoCloudWithoutArea) {
  B_CStdAttr attr(336);
  const tagRPT a{0, 0}, b{1000, 0};
  EXPECT_EQ(bclbCreateCloudForm(sheet(), &a, &b, &attr, 0), nullptr);
  EXPECT_EQ(bclbCreateCloudForm(nullptr, &a, &b, &attr, 0), nullptr);
  EXPECT_EQ(bfigNodeFirst(hs::fig::currentDrawing()), nullptr);
}

TEST_F(Cloud, InterferenceKindAndMarks) {
  B_CFormVctPt line;
  line.SetDefault(16);
  line.Add({0, 0, 0});
  line.Add({10, 0, 0});
  B_FigNode* f = bobjCreate(sheet(), 16, 5, &line, 1);
  uint8_t kind = 9;
  EXPECT_EQ(bobjSend(f, FIG_MSG_INTERFERE_KIND, &kind), 0);
  EXPECT_EQ(kind, 0);
  const BFG_AttrInfo info{16, FIG_ALT_INTERFERE_PAIR, 0};
  const uint32_t ids[4] = {7, 12, 0, 0};
  ASSERT_EQ(bfigAltAttrAdd(f, &info, ids), 1);
  const nlohmann::json j = nlohmann::json::parse(hs::fig::drawingJson());
  EXPECT_EQ(j["figures"][0]["interference"], nlohmann::json::array({7, 12}));
  bobjDelete(f, 0);
  EXPECT_NE(bobjSend(f, FIG_MSG_INTERFERE_KIND, &kind), 0) << "a dead figure has no kind";
}

}  // namespace
