// How a refrigerant run's end grows: a point on the end stretch moves the end (the marks and the
// former end follow), any other point is added, with a straight or a 45-degree leg when it lies
// at another level; the straight stretches' middle points are dropped again.
#include <gtest/gtest.h>

#include <vector>

#include "AcmdReib.h"
#include "host_test.h"
#include "member_msgs.h"
#include "ventui.h"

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

// The approach onto a connection: its axis from p[0] (inside) to p[2] (the connection point).
tagZFG_BziGetSizeParm connection(const tagRPT3& inside, const tagRPT3& at) {
  tagZFG_BziGetSizeParm hit;
  hit.p[0] = inside;
  hit.p[2] = at;
  return hit;
}

TEST_F(RunPoints, AnApproachArrivesAlongTheAxisOverTheLeadInAndEndsOnTheTargetOnce) {
  const double w = acmdReibTakeOutLength(nullptr);
  ASSERT_GT(w, 0);
  tagACD_ReibaiWork state;
  // A tap at (5000, 0) facing -x (its axis point inside at x = 5100), the run coming along y = 0.
  set({{0, 0, 0}, {1000, 0, 0}});
  const tagRPT3 target{5000, 0, 0};
  const tagZFG_BziGetSizeParm hit = connection({5100, 0, 0}, target);
  tagRPT3 connect{};
  ASSERT_EQ(acmdReibApproach(&state, &form, &flags, 0, &connect, nullptr, ACD_REIB_END_PLAIN, 0, &target, &hit), 1);
  expectPts(pts(), {{0, 0, 0}, {5000 - w, 0, 0}, {5000, 0, 0}});
  EXPECT_EQ(bytes(flags), (std::vector<uint8_t>{1, 1, 0}));
  EXPECT_NEAR(connect.x, 5000, 1e-9);
  EXPECT_EQ(state.approachOnSegment, 0);
  // Again: the run already ends on the target and gets no second copy of it.
  ASSERT_EQ(acmdReibApproach(&state, &form, &flags, 0, &connect, nullptr, ACD_REIB_END_PLAIN, 0, &target, &hit), 1);
  EXPECT_EQ(pts().size(), 3u);
}

TEST_F(RunPoints, AnApproachChangesLevelInFrontOfTheConnection) {
  const double w = acmdReibTakeOutLength(nullptr);
  tagACD_ReibaiWork state;
  // The run at 0 reaches the lead-in point at its own level; the tap stands 500 higher.
  set({{0, 0, 0}, {5000 - w, 0, 0}});
  const tagRPT3 target{5000, 0, 500};
  const tagZFG_BziGetSizeParm hit = connection({5100, 0, 500}, target);
  tagRPT3 connect{};
  ASSERT_EQ(acmdReibApproach(&state, &form, &flags, 0, &connect, nullptr, ACD_REIB_END_PLAIN, 0, &target, &hit), 1);
  expectPts(pts(), {{0, 0, 0}, {5000 - w, 0, 0}, {5000 - w, 0, 500}, {5000, 0, 500}});
  EXPECT_EQ(bytes(flags), (std::vector<uint8_t>{1, 1, 0, 0}));
}

TEST_F(RunPoints, AVerticalConnectionIsApproachedFromAboveIt) {
  const double w = acmdReibTakeOutLength(nullptr);
  tagACD_ReibaiWork state;
  // A tap facing up at (3000, 0, 0): the run comes over it and down onto it.
  set({{0, 0, 1000}, {1000, 0, 1000}});
  const tagRPT3 target{3000, 0, 0};
  const tagZFG_BziGetSizeParm hit = connection({3000, 0, -100}, target);
  tagRPT3 connect{};
  ASSERT_EQ(acmdReibApproach(&state, &form, &flags, 0, &connect, nullptr, ACD_REIB_END_PLAIN, 0, &target, &hit), 1);
  EXPECT_EQ(state.approachOnSegment, 1);
  const std::vector<tagRPT3> p = pts();
  ASSERT_GE(p.size(), 3u);
  EXPECT_NEAR(p.back().x, 3000, 1e-9);
  EXPECT_NEAR(p.back().z, 0, 1e-9);
  // The point before the target is the lead-in point straight above the tap.
  EXPECT_NEAR(p[p.size() - 2].x, 3000, 1e-9);
  EXPECT_NEAR(p[p.size() - 2].z, w, 1e-9);
  // A connection whose axis has no length is refused.
  const tagZFG_BziGetSizeParm none = connection(target, target);
  EXPECT_EQ(acmdReibApproach(&state, &form, &flags, 0, &connect, nullptr, ACD_REIB_END_PLAIN, 0, &target, &none), 0);
}

TEST_F(RunPoints, DroppedGeneratedPointsLeaveTheFixedEndKeptOrRestored) {
  tagACD_ReibaiWork state;
  const tagRPT3 target{5000, 0, 0};
  const tagZFG_BziGetSizeParm hit = connection({5100, 0, 0}, target);
  tagRPT3 connect{}, kept{};
  // Two generated points after the user's two: they go, and the fixed end is copied out.
  set({{0, 0, 0}, {1000, 0, 0}, {1000, 800, 0}, {1200, 800, 0}});
  flags[2] = 0;
  flags[3] = 0;
  ASSERT_EQ(acmdReibApproach(&state, &form, &flags, 0, &connect, &kept, ACD_REIB_END_KEEP, 1, &target, &hit), 1);
  EXPECT_NEAR(kept.x, 1000, 1e-9);
  EXPECT_NEAR(kept.y, 0, 1e-9);
  EXPECT_NEAR(pts()[1].y, 0, 1e-9);
  // Restore writes the kept end over the fixed end left.
  set({{0, 0, 0}, {1000, 0, 0}, {1000, 800, 0}});
  flags[2] = 0;
  kept = {900, 300, 0};
  ASSERT_EQ(acmdReibApproach(&state, &form, &flags, 0, &connect, &kept, ACD_REIB_END_RESTORE, 1, &target, &hit), 1);
  const double w = acmdReibTakeOutLength(nullptr);
  expectPts(pts(), {{0, 0, 0}, {900, 300, 0}, {5000 - w, 0, 0}, {5000, 0, 0}});
}

TEST_F(RunPoints, SizesTakenFromAStartGoByTheRunType) {
  ACD_BziSizeReibai bar(nullptr, 1);
  bar.heightIndex = 3;
  const struct {
    uint8_t type;
    double gasOnly, liquidOnly, gas0, liquid3;
  } cases[] = {
      {16, 19.05, -1, -1, -1},   // the single gas size only
      {17, -1, 9.52, -1, -1},    // the single liquid size only
      {18, -1, -1, 19.05, 9.52}, // all four of each
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.type));
    AGB_sCSys.block.gasOnly = AGB_sCSys.block.liquidOnly = -1;
    for (int k = 0; k < 4; ++k) AGB_sCSys.block.gas[k] = AGB_sCSys.block.liquid[k] = -1;
    EXPECT_EQ(acmdReibApplySizes(&bar, 2, c.type, nullptr, 2800, 19.05, 9.52), 0);
    EXPECT_DOUBLE_EQ(AGB_sCSys.block.gasOnly, c.gasOnly);
    EXPECT_DOUBLE_EQ(AGB_sCSys.block.liquidOnly, c.liquidOnly);
    EXPECT_DOUBLE_EQ(AGB_sCSys.block.gas[0], c.gas0);
    EXPECT_DOUBLE_EQ(AGB_sCSys.block.liquid[3], c.liquid3);
    EXPECT_EQ(bar.lineComposition, c.type);
    EXPECT_EQ(AGB_sCSys.GetYoto(0), 2);
    EXPECT_DOUBLE_EQ(AGB_sCSys.block.fl[3], 2800);   // the bar's FL slot takes the level
  }
}

}  // namespace
