// A re-layout in a section view toward equipment whose pipe runs sloped: the level run line at
// the equipment takes the pipe's slope for the attempts; the caller's end record keeps its line.
#include "relayout_fixture.h"
#include "framekit.h"
#include "AcmdRootData.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "../../support/route_reset.h"
#include "drawing_view.h"
#include "figure_maker.h"

namespace {

// The far end's line as the attempts hand it to the leg builder.
std::vector<tagRVCT3> farLines;
tagRPT3 farPoint;
int recordFar(BGB_CSheet*, uint8_t, tagACD_RouteSize*, const tagRVCT3*, double, const tagACD_RootMember* end,
              int32_t, tagRVCT3*) {
  if (end && (end->seg.e.Sub(farPoint)).Length() < 1e-9) farLines.push_back(end->seg);
  return 0;
}

class Section : public RelayoutTest {
 protected:
  void SetUp() override {
    RelayoutTest::SetUp();
    AGB_sCSys.block.kind = 0;
    AGB_sCSys.block.pipe[0] = 50;
    AGB_sCSys.levelRef = 0;
    acmdRootData.upAxis = {{0, 0, 0}, {0, 0, 1}};
    farLines.clear();
    acmdRelayoutLegHook = recordFar;
  }
  void TearDown() override {
    acmdRelayoutLegHook = acmdRouteRelayoutMeasureLeg;
    RelayoutTest::TearDown();
  }
  tagACD_RootMember pipeEnd(B_FigNode* n, tagRVCT3 seg, tagRVCT3 seg2, uint8_t meeting) {
    tagACD_RootMember e;
    acmdRouteEndInit(&e);
    e.node = n;
    e.sheet = sheet;
    e.seg = seg;
    e.seg2 = seg2;
    e.figAxis = seg;
    e.axisVectors.axisUp = {0, 0, 1};
    e.runKind = ACD_RUN_PIPE;
    e.endState = meeting;
    e.size = size(50, 50);
    e.runSize = e.size;
    e.bendPt = seg.e;
    return e;
  }
};

TEST_F(Section, ALevelRunLineAtEquipmentTakesItsSlopedPipesSlope) {
  // The equipment's port at (2000,0,1000); the run line reaches it level from +x, 100 long; its
  // pipe rises 1 in 2 toward +x. Taken along the pipe, the run line starts 50 higher.
  const tagRPT3 port{2000, 0, 1000};
  const tagRVCT3 level{{2100, 0, 1000}, port};
  const tagRVCT3 sloped{port, {3000, 0, 1500}};
  const tagRVCT3 tilted{{2100, 0, 1050}, port};
  struct Case {
    const char* name;
    bool section;
    int32_t kind;          // the section's kind
    bool equipment;
    tagRVCT3 member;       // the member line at the far end
    tagRVCT3 expect;       // the far end's line in the attempts
  };
  const Case cases[] = {
      {"section along y", true, 1, true, sloped, tilted},
      {"side section", true, 2, true, sloped, tilted},
      {"plan view", false, 1, true, sloped, level},
      {"level pipe", true, 1, true, {port, {3000, 0, 1000}}, level},
      {"pipe across", true, 1, true, {port, {2000, 1000, 1500}}, level},
      {"no equipment", true, 1, false, sloped, level},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    routeResetState();
    acmdRootData.upAxis = {{0, 0, 0}, {0, 0, 1}};
    farLines.clear();
    farPoint = port;
    if (c.section) {
      zum->side.SetKindOfPlan(BGB_PLAN_SECTION);
      tagBGB_Danmen d;
      d.kind = c.kind;
      // Kind 2 turns about Y: along x that is no turn at all, so the height stays the height.
      d.axis = c.kind == 2 ? tagRVCT3{{0, 0, 0}, {1000, 0, 0}} : tagRVCT3{{0, 0, 0}, {0, 1000, 0}};
      zum->side.SetDanmenInf(&d);
    }
    B_FigNode* pipe = straightOf("PIPEPSGP", {-1000, 0, 1000}, {0, 0, 1000}, 50, 0, false);
    B_FigNode* unit = c.equipment ? hs::test::makeFigure(sheet, 0x50120)
                                  : straightOf("PIPEPSGP", c.member.e, port, 50, 0, false);
    ASSERT_TRUE(pipe && unit);
    tagACD_RootMember s = pipeEnd(pipe, {{-1000, 0, 1000}, {0, 0, 1000}}, {{0, 0, 1000}, {-1000, 0, 1000}},
                                  ACD_END_OPEN);
    tagACD_RootMember e = pipeEnd(unit, level, c.member, c.equipment ? ACD_END_POINT : ACD_END_OPEN);
    tagACD_RouteSize sz = size(50, 50);
    B_CListForm listA, listB;
    acmdRootData.lastPassOk = 1;
    acmdRouteRelayoutRun(acmdRootContext, zum, &s, &e, ACD_RUN_PIPE, 0, &sz, &listA, 0, ACD_RELAY_NEW,
                         ACD_BUILD_PREVIEW, &listB);
    ASSERT_FALSE(farLines.empty());
    for (const tagRVCT3& l : farLines) {
      EXPECT_LT(dist(l.s, c.expect.s), 1e-6) << l.s.x << " " << l.s.y << " " << l.s.z;
      EXPECT_LT(dist(l.e, c.expect.e), 1e-6);
    }
    EXPECT_LT(dist(e.seg.s, level.s), 1e-9);   // the caller's record keeps its line
    EXPECT_LT(dist(e.seg.e, level.e), 1e-9);
  }
}

}  // namespace
