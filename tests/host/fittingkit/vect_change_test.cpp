// The edits of a changed member vector: each changes the form as it says and is recorded in
// order; an index outside the form changes and records nothing.
#include <gtest/gtest.h>

#include "zob_records.h"

namespace {

std::vector<double> xs(const B_CFormVctPt& f) {
  std::vector<double> out;
  for (const tagRPT3& p : f.Points()) out.push_back(p.x);
  return out;
}

TEST(VectChange, PointsAreChangedRemovedAndInsertedInOrder) {
  ZOB_CVectChangeInfo c;
  for (double x : {0.0, 10.0, 20.0, 30.0}) c.form.Add({x, 0, 0});
  EXPECT_EQ(c.ChgPt(0, {-5, 0, 0}), 1);
  EXPECT_EQ(c.DelPtShift(2), 1);
  EXPECT_EQ(c.InsPtShift(1, {5, 0, 0}), 1);
  EXPECT_EQ(c.InsPtShift(4, {40, 0, 0}), 1);   // at the end
  EXPECT_EQ(xs(c.form), (std::vector<double>{-5, 5, 10, 30, 40}));
  // Outside the form: nothing.
  EXPECT_EQ(c.ChgPt(5, {1, 1, 1}), 0);
  EXPECT_EQ(c.ChgPt(-1, {1, 1, 1}), 0);
  EXPECT_EQ(c.DelPtShift(5), 0);
  EXPECT_EQ(c.InsPtShift(6, {1, 1, 1}), 0);
  EXPECT_EQ(xs(c.form), (std::vector<double>{-5, 5, 10, 30, 40}));
  ASSERT_EQ(c.bytes.GetSize(), 4);
  const struct {
    uint8_t kind;
    int index;
    double x;
  } want[] = {{1, 0, -5}, {2, 2, 0}, {3, 1, 5}, {3, 4, 40}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(c.bytes.GetAt(i), want[i].kind) << i;
    EXPECT_EQ(c.ints.GetAt(i), want[i].index) << i;
    EXPECT_EQ(c.points.GetAt(i).x, want[i].x) << i;
  }
}

}  // namespace
