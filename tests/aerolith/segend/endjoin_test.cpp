// The end handler of class 10 on a drawing: a rectangular run that leaves a member's open end
// upwards, with or without a transition, up to the elbow that turns it along the member's line.
#include <cmath>
#include <set>
#include "../fittings/fit_fixture.h"
#include "AcmdRootDrv.h"
#include "AcmdRouteSegEnd.h"
#include "Acmdrolb.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "../../support/route_reset.h"
#include "drawing_view.h"

namespace {

class EndJoin : public Fittings {
 protected:
  void SetUp() override {
    Fittings::SetUp();
    fresh();
  }
  void TearDown() override {
    routeResetRecords();
    routeContextAtLoad();
    hs::resetAll();
  }
  void fresh() {
    open();
    routeResetRecords();
    acmdRouteBindContext();
    shoki->general.divideStraight = 0;
    shoki->marume.transByLength = 0;
    for (auto& r : shoki->scaleRows) r.flangeWidth = 0;
    AGB_sCSys.transAngle = 30;
    AGB_sCSys.levelRef = 0;
    member = rectDuct({-1000, 0, 0}, {0, 0, 0}, 400, 300, 0, false);
    acmdRouteEndInit(&end);
    end.node = member;
    end.sheet = sheet;
    end.runKind = ACD_RUN_RECT;
    end.endState = ACD_END_OPEN;
    end.seg = {{-1000, 0, 0}, {0, 0, 0}};
    end.figAxis = end.seg;
    end.size = size(400, 300);
    end.runSize = size(400, 300);
    before.clear();
    for (B_FigNode* f : hs::test::figures(zum)) before.insert(f->id);
  }
  void join(uint8_t style, tagACD_RouteSize run, double value, int32_t mode = ACD_BUILD_COMMIT) {
    shoki->general.rectTakeOff = style;
    seg = {{0, 0, 0}, {0, 0, value}};
    up = {0, 0, 1};
    pick = {3000, 0};
    this->run = run;
    acmdRouteEndJoinRect(acmdRootContext, sheet, &seg, &up, &pick, value, &forms, mode, &end, &this->run, 0, 0, 0);
  }
  std::vector<B_FigNode*> made(const char* code) {
    std::vector<B_FigNode*> r;
    for (B_FigNode* f : hs::test::figures(zum))
      if (!before.count(f->id) && hs::test::codeOf(f) == code) r.push_back(f);
    return r;
  }
  // The lowest and highest port of a member.
  static std::pair<hs::test::PortView, hs::test::PortView> lowHigh(B_FigNode* n) {
    const auto& p = hs::test::portsOf(n);
    hs::test::PortView lo = p[0], hi = p[0];
    for (const hs::test::PortView& q : p) {
      if (q.pos.z < lo.pos.z) lo = q;
      if (q.pos.z > hi.pos.z) hi = q;
    }
    return {lo, hi};
  }
  B_FigNode* member = nullptr;
  tagACD_RootMember end;
  tagRVCT3 seg;
  tagRPT3 up;
  tagRPT pick;
  tagACD_RouteSize run;
  B_CListForm forms;
  std::set<uint32_t> before;
};

TEST_F(EndJoin, EqualSizesRiseHalfAFlangeFromTheMemberWithoutTransition) {
  const double ratio = acmdSheetScaleRatio(sheet);
  for (uint8_t joint1 : {0, 1}) {
    SCOPED_TRACE(int(joint1));
    fresh();
    end.joint1 = joint1;
    join(1, size(400, 300), 1000);
    EXPECT_TRUE(made("DDCTD01SCT").empty());
    const std::vector<B_FigNode*> elbows = made("DDCTD91L00");
    ASSERT_FALSE(elbows.empty());
    // The rising straight starts half a flange above the member's end and reaches the elbow.
    const double flange = joint1 == 1 ? 0 : 300 * ratio;
    bool rising = false;
    for (B_FigNode* p : made("DDCTD01STT")) {
      const auto [lo, hi] = lowHigh(p);
      if (std::fabs(hi.pos.z - lo.pos.z) < 1) continue;
      rising = true;
      EXPECT_NEAR(lo.pos.z, flange, 1e-6);
      EXPECT_NEAR(lo.pos.x, 0, 1e-6);
      EXPECT_NEAR(hi.pos.z, lowHigh(elbows[0]).first.pos.z, 1e-6);
    }
    EXPECT_TRUE(rising);
    // The elbow's corner is the value above the member's end.
    EXPECT_NEAR(lowHigh(elbows[0]).second.pos.z, 1000, 1e-6);
  }
}

TEST_F(EndJoin, TransitionLengthAndWidenedMemberSize) {
  const double ratio = acmdSheetScaleRatio(sheet);
  struct Row {
    uint8_t style;
    int16_t runWidth;
    double value;
    int16_t wide;      // the transition's member-side width
    double length;     // its length before the scale ratio
    double corner;     // the height of the elbow's corner
  } rows[] = {
      {1, 420, 1000, 420, 100, 1000},                               // a taper of 37 is made 100 long
      {0, 400, 1000, 600, 200 / (2 * std::tan(M_PI / 12)), 1000},   // style 0 widens the member by 200
      {1, 420, 50, 420, 100, 100 + 100},                            // no run left: laid 100 long
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << int(r.style) << " " << r.runWidth << " " << r.value);
    fresh();
    end.joint1 = 1;
    end.runSize = size(r.style == 0 ? 400 : 420, 300);
    join(r.style, size(r.style == 0 ? 400 : r.runWidth - 20, 300), r.value);
    const std::vector<B_FigNode*> tapers = made("DDCTD01SCT");
    ASSERT_EQ(tapers.size(), 1u);
    const auto [lo, hi] = lowHigh(tapers[0]);
    EXPECT_NEAR(lo.pos.z, 0, 1e-6);
    EXPECT_EQ(lo.size[0], r.wide);
    EXPECT_NEAR(hi.pos.z - lo.pos.z, r.length * ratio, 1e-6);
    const std::vector<B_FigNode*> elbows = made("DDCTD91L00");
    ASSERT_FALSE(elbows.empty());
    EXPECT_NEAR(lowHigh(elbows[0]).second.pos.z, r.corner * ratio + (r.value > 100 ? (1 - ratio) * r.value : 0),
                1e-6);
  }
}

TEST_F(EndJoin, PreviewMakesNothing) {
  join(1, size(400, 300), 1000, ACD_BUILD_PREVIEW);
  for (B_FigNode* f : hs::test::figures(zum)) EXPECT_TRUE(before.count(f->id));
  EXPECT_FALSE(points(forms).empty());
  expectSameLine(seg, {{0, 0, 0}, {0, 0, 1000}});
}

}  // namespace
