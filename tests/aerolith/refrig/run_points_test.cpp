// How a refrigerant run's end grows: a point on the end stretch moves the end (the marks and the
// former end follow), any other point is added, with a straight or a 45-degree leg when it lies
// at another level; the straight stretches' middle points are dropped again.
#include <gtest/gtest.h>

#include <vector>

#include "AcmdReib.h"
#include "host_test.h"

namespace {

class RunPoints : public HostTest {
 protected:
  void set(const std::vector<tagRPT3>& pts) {
    form.SetNum(0);
    flags.RemoveAll();
    for (const tagRPT3& p : pts) {
      form.Add(p);
      flags.Add(uint8_t{1});
    }
  }
  std::vector<tagRPT3> pts() const { return form.Points(); }
  std::vector<uint8_t> bytes(const B_CAEAR<uint8_t>& a) const {
    std::vector<uint8_t> out;
    for (uint32_t i = 0; i < a.GetSize(); ++i) out.push_back(a[i]);
    return out;
  }
  static void expectPts(const std::vector<tagRPT3>& got, const std::vector<tagRPT3>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << i;
      EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << i;
      EXPECT_NEAR(got[i].z, want[i].z, 1e-9) << i;
    }
  }
  B_CFormVctPt form;
  B_CAEAR<uint8_t> flags{20, 10};
};

TEST_F(RunPoints, ThePointOnTheEndStretchMovesTheEnd) {
  const struct {
    tagRPT3 to;
    int result;
    std::vector<tagRPT3> after;
  } cases[] = {
      {{1500, 0, 0}, 1, {{0, 0, 0}, {1500, 0, 0}}},                  // on beyond the end
      {{-500, 0, 0}, 0, {{0, 0, 0}, {1000, 0, 0}, {-500, 0, 0}}},    // behind the stretch
      {{1000, 500, 0}, 0, {{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}}},
      {{0, 0, 0}, 1, {{0, 0, 0}, {1000, 0, 0}}},                     // the stretch's second point
      {{500, 0, 0}, 1, {{0, 0, 0}, {500, 0, 0}}},                    // back along the stretch
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to.x + c.to.y);
    set({{0, 0, 0}, {1000, 0, 0}});
    tagRPT oldEnd{-1, -1};
    EXPECT_EQ(acmdReibExtendEnd(&form, &flags, c.to, 0, nullptr, 0, 1, &oldEnd), c.result);
    expectPts(pts(), c.after);
    EXPECT_EQ(flags.GetSize(), form.GetNum());
    if (c.result == 0) {
      EXPECT_EQ(flags[flags.GetSize() - 1], 0);   // the caller flags the new end
    }
    if (c.result == 1 && c.after[1].x != 1000) {
      EXPECT_DOUBLE_EQ(oldEnd.x, 1000);
      EXPECT_DOUBLE_EQ(oldEnd.y, 0);
    }
  }
}

TEST_F(RunPoints, AMoveTellsTheMarks) {
  B_CAEAR<uint8_t> marks(20, 10);
  marks.Add(uint8_t{0});
  marks.Add(uint8_t{2});
  set({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}});
  EXPECT_EQ(acmdReibExtendEnd(&form, &flags, {-500, 0, 0}, 1, &marks, 0, 1, nullptr), 1);
  EXPECT_EQ(bytes(marks), (std::vector<uint8_t>{1, 3, 0}));
  EXPECT_DOUBLE_EQ(form.GetPt(0).x, -500);
  B_CAEAR<uint8_t> tail(20, 10);
  set({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {2000, 1000, 0}});
  EXPECT_EQ(acmdReibExtendEnd(&form, &flags, {2500, 1000, 0}, 0, &tail, 0, 1, nullptr), 1);
  EXPECT_EQ(bytes(tail), (std::vector<uint8_t>{2}));
}

TEST_F(RunPoints, ALevelChangeGetsItsLeg) {
  const struct {
    int mode;
    tagRPT3 to;
    std::vector<tagRPT3> added;
    tagRPT out;
  } cases[] = {
      {0, {2000, 1000, 3000}, {{2000, 0, 3000}, {2000, 1000, 3000}}, {2000, 0}},    // straight up
      {1, {2000, 1000, 2700}, {{2000, 300, 2700}, {2000, 1000, 2700}}, {2000, 300}},  // 45 degrees
      {1, {2000, 200, 2700}, {{2000, 300, 2700}}, {2000, 300}},   // nearer than the height: on the leg
      {0, {2000, 0, 2000}, {{2000, 0, 2000}}, {2000, 0}},         // straight above the end: one point
      {1, {3000, 0, 2400}, {{3000, 0, 2400}}, {3000, 0}},         // same level: no leg
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode * 10000 + c.to.y);
    set({{0, 0, 2400}, {2000, 0, 2400}});
    tagRPT out{-1, -1};
    acmdReibAddRunPoint(&form, &flags, c.to, 0, nullptr, c.mode, 1, &out);
    std::vector<tagRPT3> want = {{0, 0, 2400}, {2000, 0, 2400}};
    want.insert(want.end(), c.added.begin(), c.added.end());
    expectPts(pts(), want);
    EXPECT_EQ(flags.GetSize(), form.GetNum());
    for (uint32_t i = 2; i < flags.GetSize(); ++i) EXPECT_EQ(flags[i], 0);
    EXPECT_DOUBLE_EQ(out.x, c.out.x);
    EXPECT_DOUBLE_EQ(out.y, c.out.y);
  }
}

TEST_F(RunPoints, StraightThroughPointsAreDroppedAndTurnsKept) {
  B_CAEAR<uint8_t> marks(20, 10);
  for (uint8_t m : {1, 2, 4}) marks.Add(m);
  set({{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}, {1000, 800, 0}, {1000, 400, 0}});
  acmdRoutePtsDropInline(&form, &marks);
  // (500, 0) lies on the straight; where the run turns back at (1000, 800) the point is kept.
  expectPts(pts(), {{0, 0, 0}, {1000, 0, 0}, {1000, 800, 0}, {1000, 400, 0}});
  EXPECT_EQ(bytes(marks), (std::vector<uint8_t>{1, 3}));
}

}  // namespace
