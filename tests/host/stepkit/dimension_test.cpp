// The dimension point array and the dimension record's compute message: where the dimension
// line lies for each measuring direction and line placement, which points are refused, and the
// feet and values the compute message gives.
#include <gtest/gtest.h>

#include <cmath>

#include "bclb_dimension.h"
#include "bob_dimension.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

void expectPt(const tagRPT& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
}

TEST(DimPtArray, TriangleForEachDirectionAndPlacement) {
  struct Case {
    const char* name;
    int32_t direction;
    int placement;            // 0 not placed, 1 an offset, 2 through a point
    double offset;
    tagRPT through;
    tagRTRIANG expected;
  } const cases[] = {
      {"horizontal, not placed", BCLB_DIMDIR_HORIZONTAL, 0, 0, {}, {{0, 0}, {3000, 0}, {0, 1}}},
      {"horizontal, offset below", BCLB_DIMDIR_HORIZONTAL, 1, -500, {}, {{0, -500}, {3000, -500}, {0, -501}}},
      {"horizontal, through a point", BCLB_DIMDIR_HORIZONTAL, 2, 0, {1000, 800}, {{0, 800}, {3000, 800}, {0, 801}}},
      {"vertical, through a point", BCLB_DIMDIR_VERTICAL, 2, 0, {-200, 50}, {{-200, 0}, {-200, 4000}, {-201, 0}}},
      {"along the points", BCLB_DIMDIR_ALIGNED, 1, 5, {}, {{-4, 3}, {3000 - 4, 4000 + 3}, {-4.8, 3.6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BCLB_CDimPtArray a(c.direction);
    ASSERT_EQ(a.Add(tagRPT{0, 0}), 1);
    ASSERT_EQ(a.Add(tagRPT{3000, 4000}), 1);
    if (c.placement == 1) {
      ASSERT_EQ(a.StoreVect(c.offset), 1);
    } else if (c.placement == 2) {
      ASSERT_EQ(a.StoreVect(c.through), 1);
    }
    tagRTRIANG t{};
    ASSERT_EQ(a.LoadVect(&t), 1);
    expectPt(t.p1, c.expected.p1.x, c.expected.p1.y);
    expectPt(t.p2, c.expected.p2.x, c.expected.p2.y);
    expectPt(t.p3, c.expected.p3.x, c.expected.p3.y);
  }
}

TEST(DimPtArray, RefusesRepeatsAndCountsBack) {
  BCLB_CDimPtArray a(BCLB_DIMDIR_HORIZONTAL);
  tagRTRIANG t{};
  EXPECT_EQ(a.LoadVect(&t), 0);   // nothing to measure
  EXPECT_EQ(a.StoreVect(0), 0);
  EXPECT_EQ(a.Add(tagRPT{10, 10}), 1);
  EXPECT_EQ(a.Add(tagRPT{10, 10}), 0);
  EXPECT_EQ(a.Add(tagRPT{NAN, 0}), -1);
  EXPECT_EQ(a.Size(), 1);
  EXPECT_EQ(a.LoadVect(&t), 0);   // one point
  // a point straight above measures nothing horizontally
  EXPECT_EQ(a.Add(tagRPT{10, 900}), 1);
  EXPECT_EQ(a.LoadVect(&t), 0);
  // a typed distance goes along the direction from the last point
  EXPECT_EQ(a.Add(250.0), 1);
  expectPt(a[2], 260, 900);
  ASSERT_EQ(a.Vect(-1, &t), 1);
  expectPt(t.p2, 260, 10);
  EXPECT_EQ(a.Vect(-2, &t), 0);   // all but the last: the first two measure nothing
  // the line through a given point, and the distance of a point from the first point's line
  ASSERT_EQ(a.Vect(tagRPT{0, -90}, &t), 1);
  expectPt(t.p1, 10, -90);
  EXPECT_NEAR(a.Length(tagRPT{500, -90}), 100, 1e-9);
  EXPECT_EQ(a.DelLast(), 1);
  EXPECT_EQ(a.Size(), 2);
  a.Clear();
  EXPECT_EQ(a.DelLast(), 0);
}

class DimCompute : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::fig::newDrawing();
  }
};

TEST_F(DimCompute, FeetAndFailures) {
  BGB_CSheet* sheet = hs::fig::currentDrawing()->firstSheet;
  tagBOB_DimcDxCreateParm r;
  B_CListForm lines, shown;
  r.out1 = &lines;
  r.out2 = &shown;
  r.Set(bgbSysDimAttr());
  for (const tagRPT3& p : {tagRPT3{0, 0, 0}, tagRPT3{1000, 300, 0}, tagRPT3{2500, -100, 0}}) r.points.Add(p);
  r.vect = {{0, -500}, {2500, -500}, {0, -501}};
  EXPECT_EQ(bobjSendStatic(BOB_DIM_KIND, sheet, BOB_MSG_DIM_COMPUTE, &r), 0);
  EXPECT_EQ(r.failed, 0);
  // the dimension line and one extension line per point; the second list adds a text box per segment
  EXPECT_EQ(lines.GetEntryNum(), 4u);
  EXPECT_EQ(shown.GetEntryNum(), 6u);
  const B_CFormVctPt* first = lines.GetFirstNode()->form;
  EXPECT_NEAR(first->GetPt(0).y, -500, 1e-9);
  EXPECT_NEAR(first->GetPt(1).x, 2500, 1e-9);

  // two points with one foot make no dimension; nor does a triangle without length
  tagBOB_DimcDxCreateParm same;
  for (const tagRPT3& p : {tagRPT3{0, 0, 0}, tagRPT3{0, 700, 0}}) same.points.Add(p);
  same.vect = {{0, 0}, {100, 0}, {0, 1}};
  EXPECT_EQ(bobjSendStatic(BOB_DIM_KIND, sheet, BOB_MSG_DIM_COMPUTE, &same), 1);
  EXPECT_EQ(same.failed, 1);
  tagBOB_DimcDxCreateParm flat;
  for (const tagRPT3& p : {tagRPT3{0, 0, 0}, tagRPT3{50, 0, 0}}) flat.points.Add(p);
  flat.vect = {{0, 0}, {0, 0}, {0, 1}};
  EXPECT_EQ(bobjSendStatic(BOB_DIM_KIND, sheet, BOB_MSG_DIM_COMPUTE, &flat), 1);
}

TEST_F(DimCompute, OffsetDimensionKeepsValuesFromTheFirstPoint) {
  BGB_CSheet* sheet = hs::fig::currentDrawing()->firstSheet;
  tagBOB_DimcDxCreateParm r;
  r.vect = {{0, 100}, {4000, 100}, {0, 101}};
  tagACD_OffsetDimParm o;
  o.parm = &r;
  for (const tagRPT3& p : {tagRPT3{0, 0, 0}, tagRPT3{1500, -20, 0}, tagRPT3{4000, 30, 0}}) o.dimPoints.Add(p);
  B_FigNode* fig = bobjCreate(sheet, BOB_DIM_OFFSET_KIND, BOB_CREATE_OFFSET_DIM, &o, 1);
  ASSERT_NE(fig, nullptr);
  EXPECT_EQ(bfigHandleID(fig), BOB_DIM_OFFSET_KIND);
  double v[4] = {};
  ASSERT_EQ(bobjGetDimValues(fig, v, 4), 2);
  EXPECT_DOUBLE_EQ(v[0], 1500);
  EXPECT_DOUBLE_EQ(v[1], 4000);
  // a record without a dimension creates nothing
  tagACD_OffsetDimParm none;
  none.parm = &r;
  none.dimPoints.Add(tagRPT3{0, 0, 0});
  EXPECT_EQ(bobjCreate(sheet, BOB_DIM_OFFSET_KIND, BOB_CREATE_OFFSET_DIM, &none, 1), nullptr);
}

}  // namespace
