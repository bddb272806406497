// "interfer 502" deletes the check figures of the current window: clouds (groups marked with the
// interference pair) on any layer, and polylines of colour 3 on the check layer; other
// polylines on the check layer, and polylines of colour 3 elsewhere, stay.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "bform.h"
#include "figinterfere.h"
#include "figstore.h"
#include "forms.h"
#include "session.h"
#include "drawing_maker.h"
#include "drawing_view.h"

namespace {

B_FigNode* polyline(int32_t layer, uint32_t colour, BGB_CSheet* sheet = nullptr) {
  B_CFormVctPt f;
  f.SetDefault(56);
  f.layer = layer;
  f.color = colour;
  f.Add({0, 0, 0});
  f.Add({100, 0, 0});
  f.Add({100, 100, 0});
  return bobjCreate(sheet ? sheet : hs::test::drawing()->firstSheet, 56, 5, &f, 1);
}

TEST(InterferClear, OnlyCheckFiguresGo) {
  auto session = std::make_unique<hs::app::Session>();
  std::ostringstream err;
  ASSERT_TRUE(session->runText("load", "load aerolith\nnew\n", err)) << err.str();
  int32_t check = 0;
  ASSERT_EQ(B_CIfLayer(&check).SetEntity(1, "干渉チェック図形"), 1);
  ASSERT_NE(check, 0);
  B_FigNode* checkLine = polyline(check, 3);
  B_FigNode* otherColour = polyline(check, 5);
  B_FigNode* otherLayer = polyline(0, 3);
  // A marked cloud on layer 0, and a group without the mark.
  B_FigNode* a = polyline(0, 1);
  B_FigNode* cloud = bobjGroup(FIG_KIND_GROUP, 1, &a);
  const BFG_AttrInfo info{16, FIG_ALT_INTERFERE_PAIR, 0};
  const uint32_t ids[4] = {1, 2, 0, 0};
  ASSERT_EQ(bfigAltAttrAdd(cloud, &info, ids), 1);
  B_FigNode* b = polyline(0, 1);
  B_FigNode* plainGroup = bobjGroup(FIG_KIND_GROUP, 1, &b);
  // The same on a second sheet of the drawing: the check's figures there go too.
  BGB_CSheet* upper = hs::test::addSheet(hs::test::drawing(), "2F");
  ASSERT_TRUE(upper);
  B_FigNode* upperCheck = polyline(check, 3, upper);
  B_FigNode* upperOther = polyline(check, 5, upper);
  B_FigNode* c = polyline(0, 1, upper);
  B_FigNode* upperCloud = bobjGroup(FIG_KIND_GROUP, 1, &c);
  ASSERT_TRUE(upperCloud && bfigAltAttrAdd(upperCloud, &info, ids) == 1);
  ASSERT_TRUE(checkLine && otherColour && otherLayer && cloud && plainGroup && upperCheck && upperOther);
  ASSERT_TRUE(session->runText("clear", "run interfer 502\nkey enter\nexpect status 0x2000022\nkey escape\n", err))
      << err.str();
  EXPECT_FALSE(bfigIsAlive(checkLine));
  EXPECT_FALSE(bfigIsAlive(cloud));
  EXPECT_TRUE(bfigIsAlive(otherColour));
  EXPECT_TRUE(bfigIsAlive(otherLayer));
  EXPECT_TRUE(bfigIsAlive(plainGroup));
  EXPECT_FALSE(bfigIsAlive(upperCheck));
  EXPECT_FALSE(bfigIsAlive(upperCloud));
  EXPECT_TRUE(bfigIsAlive(upperOther));
  ASSERT_TRUE(session->finish("clear", err)) << err.str();
}

}  // namespace
