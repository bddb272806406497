// The slope record of a member (0x52798): the points it takes, the record it keeps, saved with
// the drawing and opened again.
#include <gtest/gtest.h>

#include <string>

#include "member_slope.h"
#include "figstore_internal.h"
#include "part_drawing.h"
#include "temp_folder.h"

namespace {

class MemberSlope : public PartDrawing {};

TEST_F(MemberSlope, AMemberTakesTheFallAndKeepsItsSlope) {
  B_FigNode* a = part("PIPEPSGP", {0, 0, 1000}, {2000, 0, 1000}, 50, 0, 0);
  ASSERT_NE(a, nullptr);
  B_CFormVctPt sloped;
  for (const tagRPT3& p : std::vector<tagRPT3>{{0, 0, 1000}, {2000, 0, 980}, {0, 0, 1001}}) sloped.Add(p);
  B_CFormVctPt one;
  one.Add({0, 0, 0});
  struct Case {
    int32_t flags;
    int16_t n;
    B_CFormVctPt* form;
    int answer;
    double endZ;   // the far end afterwards
  } cases[] = {
      {0, 100, &sloped, 0, 980},                // the fall and its record
      {ZFG_SLOPE_LEVEL, 0, nullptr, 0, 980},    // a record alone leaves the points
      {0, 50, &one, 0, 980},                    // a polyline of one point is no polyline
  };
  for (const Case& c : cases) {
    ZFG_SlopeRec rec;
    rec.flags = c.flags;
    rec.n = c.n;
    rec.form = rec.form2 = c.form;
    EXPECT_EQ(bobjSend(a, ZFG_MSG_SLOPE, &rec), c.answer) << c.n;
    EXPECT_NEAR(hs::fig::data(a)->ports[1].pos.z, c.endZ, 1e-9) << c.n;
    int32_t flags = -1;
    int16_t n = -1;
    ASSERT_TRUE(zfigBziGetSlope(a, &flags, &n)) << c.n;
    EXPECT_EQ(flags, c.flags);
    EXPECT_EQ(n, c.n);
  }
  // A figure that is no part takes no slope.
  B_FigNode* plain = figure(FIG_KIND_MEMBER);
  ZFG_SlopeRec rec;
  rec.n = 100;
  EXPECT_EQ(bobjSend(plain, ZFG_MSG_SLOPE, &rec), FIG_MSG_REFUSED);
  EXPECT_FALSE(zfigBziGetSlope(plain, nullptr, nullptr));
  EXPECT_EQ(bobjSend(a, ZFG_MSG_SLOPE, nullptr), FIG_MSG_REFUSED);
}

// A straight of its standard length in plan is longer than that along its fall: it takes the
// fall over the whole span, its far end where the polyline puts it.
TEST_F(MemberSlope, AStraightOfItsStandardLengthTakesTheWholeFall) {
  B_FigNode* a = part("PIPEPSGP", {0, 0, 2400}, {5500, 0, 2400}, 50, 0, 0);
  ASSERT_NE(a, nullptr);
  ASSERT_NEAR(hs::fig::data(a)->ports[1].pos.x, 5500, 1e-9);
  B_CFormVctPt sloped;
  for (const tagRPT3& p : std::vector<tagRPT3>{{0, 0, 2400}, {5500, 0, 2345}, {0, 0, 2401}}) sloped.Add(p);
  ZFG_SlopeRec rec;
  rec.n = 100;
  rec.form = rec.form2 = &sloped;
  ASSERT_EQ(bobjSend(a, ZFG_MSG_SLOPE, &rec), 0);
  const tagRPT3 end = hs::fig::data(a)->ports[1].pos;
  EXPECT_NEAR(end.x, 5500, 1e-9);
  EXPECT_NEAR(end.z, 2345, 1e-9);
}

TEST_F(MemberSlope, TheSlopeIsSavedWithTheDrawing) {
  B_FigNode* a = part("PIPEPSGP", {0, 0, 1000}, {2000, 0, 1000}, 50, 0, 0);
  ASSERT_NE(a, nullptr);
  const uint32_t id = a->id;
  ZFG_SlopeRec rec;
  rec.n = 250;
  ASSERT_EQ(bobjSend(a, ZFG_MSG_SLOPE, &rec), 0);
  TempFolder dir;
  ASSERT_FALSE(dir.path.empty());
  const std::string file = dir.path + "/slope.db";
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  hs::fig::newDrawing();
  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  B_FigNode* b = bfigNode(hs::fig::currentDrawing(), id);
  int16_t n = 0;
  int32_t flags = -1;
  ASSERT_TRUE(zfigBziGetSlope(b, &flags, &n));
  EXPECT_EQ(n, 250);
  EXPECT_EQ(flags, 0);
}

}  // namespace
