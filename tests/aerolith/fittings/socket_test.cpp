// The socket creator called as the route library calls it, results read from the drawing.
#include "fit_fixture.h"
#include "drawing_view.h"
#include "part_view.h"
#include "win32/win32_internal.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

namespace {

class Sockets : public Fittings {
 protected:
  int socket(uint8_t runKind, int32_t mode, uint8_t orientation = 0, int16_t a = 50, int16_t a2 = 0) {
    l1 = {{0, 0, 0}, {1000, 0, 0}};
    l2 = {{1000, 0, 0}, {2000, 0, 0}};
    s1 = size(a, runKind == ACD_RUN_RECT ? 300 : 0, 12.7, 6.35);
    s2 = s1;
    if (a2) s2.size1 = a2;
    tagRPT3 up{0, 0, 1};
    return acmdRouteMakeSocket(ctx, sheet, &l1, &l2, &up, &s1, &s2, &forms, 1, mode, runKind, 0, 0, 0, orientation,
                               0, 0);
  }
  tagRVCT3 l1, l2;
  tagACD_RouteSize s1, s2;
  B_CListForm forms;
};

TEST_F(Sockets, FlangedPairTakesTheSocketByRunOrderAndOrientation) {
  setPipeCode(0, "PCWF");
  setFamily(0, "JCWF");
  struct Case {
    uint8_t runForward, orientation;
    const char* code;
  };
  // The part tables hold both forms, so a table search would always give "T01SCT".
  const Case cases[] = {{1, 0, "JCWFT01SCT"}, {0, 1, "JCWFT01SCT"}, {1, 1, "JCWFT01SC1"}, {0, 0, "JCWFT01SC1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "runForward " << int(c.runForward) << " orientation " << int(c.orientation));
    vars().runForward = c.runForward;
    ASSERT_EQ(socket(ACD_RUN_PIPE, 0, c.orientation), 1);
    EXPECT_EQ(lastCode(), c.code);
  }
}

TEST_F(Sockets, WithoutAFlangedPairTheFirstSocketTheTablesHold) {
  setPipeCode(0, "PSGP");
  struct Case {
    const char* family;
    const char* code;
    int made;
  };
  const Case cases[] = {
      {"JCWF", "JCWFT01SCT", 1},   // the flanged family with another pipe code: no pair
      {"JDRN", "JDRNT01SC1", 1},   // only the second form exists
      {"JTNY", "JTNYT01SC2", 1},   // only the third form exists
      {"JVRX", "", 0},             // none: "T01SCT", which the host cannot make
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family);
    work.lastCreated = nullptr;
    setFamily(0, c.family);
    EXPECT_EQ(socket(ACD_RUN_PIPE, 0, 1), c.made);
    EXPECT_EQ(lastCode(), c.code);
  }
}

TEST_F(Sockets, SecondPipeKindWithOneSizeOutsideTheSocketRangeIsScrewed) {
  setFamily(0, "JCWF");
  vars().screwedMinSize[5] = 15;
  vars().screwedMaxSize[5] = 100;
  ASSERT_EQ(socket(ACD_RUN_DRAIN, 0, 0, 80, 125), 1);
  EXPECT_EQ(lastCode(), "JNEJT01SCT");
  ASSERT_EQ(socket(ACD_RUN_DRAIN, 0, 0, 80, 100), 1);
  EXPECT_EQ(lastCode(), "JCWFT01SCT");
}

TEST_F(Sockets, PassModeThreeCreatesAndDuctSocketsEndJointSwitching) {
  vars().jointSize = 40;
  ASSERT_EQ(socket(ACD_RUN_ROUND, 3, 0, 300), 1);
  EXPECT_EQ(lastCode(), "DSPID01SCT");
  EXPECT_EQ(hs::test::figures(zum).size(), 1u);
  EXPECT_EQ(vars().jointSize, -1);
  ASSERT_EQ(socket(ACD_RUN_ROUND, 4, 0, 300), 1);
  EXPECT_EQ(hs::test::figures(zum).size(), 1u);
}

// The creator lifts a horizontal run by half the height and leaves a sloped one; the host takes a
// lifted record back onto the run line. Either way the socket's ports lie on the user's line: a
// shift where none belongs, or none where one does, would leave them 150 off it.
TEST_F(Sockets, RectangularSocketShiftsByTheLevelReferenceOnlyOnAHorizontalRun) {
  AGB_sCSys.levelRef = 1;
  ASSERT_EQ(socket(ACD_RUN_RECT, 0, 0, 400), 1);
  EXPECT_NEAR(hs::test::port(work.lastCreated, 0).pos.z, 0, 1e-9);
  tagRPT3 up{0, 0, 1};
  l1 = {{0, 0, 0}, {1000, 0, 100}};
  l2 = {{1000, 0, 100}, {2000, 0, 200}};
  s1 = s2 = size(400, 300);
  ASSERT_EQ(acmdRouteMakeSocket(ctx, sheet, &l1, &l2, &up, &s1, &s2, nullptr, 0, 0, ACD_RUN_RECT, 0, 0, 0, 0, 0, 0), 1);
  EXPECT_NEAR(hs::test::port(work.lastCreated, 0).pos.z, 100, 1e-9);
}

TEST_F(Sockets, PortsMeetTheStraightsAndTheTrialEqualsTheCreation) {
  for (uint8_t rk : {ACD_RUN_RECT, ACD_RUN_ROUND, ACD_RUN_PIPE, ACD_RUN_REFR}) {
    SCOPED_TRACE(testing::Message() << "run kind " << int(rk));
    hs::resetAll();
    SetUp();
    shoki->general.divideStraight = 0;
    const int16_t a = rk == ACD_RUN_RECT ? 400 : rk == ACD_RUN_ROUND ? 300 : 50;
    ASSERT_EQ(socket(rk, 1, 0, a), 1);
    const tagRVCT3 t1 = l1, t2 = l2;
    const auto trial = points(forms);
    const bool rect = rk == ACD_RUN_RECT;
    // Rectangular lines come back cut to the socket's ends; the others as its halves.
    ASSERT_NE(straight(rect ? t1 : tagRVCT3{{0, 0, 0}, t1.s}, rk, s1), nullptr);
    ASSERT_NE(straight(rect ? t2 : tagRVCT3{t2.e, {2000, 0, 0}}, rk, s1), nullptr);
    forms.DelAll();
    ASSERT_EQ(socket(rk, 0, 0, a), 1);
    expectPortsMeet(work.lastCreated, 2);
    expectSameLine(l1, t1);
    expectSameLine(l2, t2);
    if (rk == ACD_RUN_REFR) EXPECT_NEAR(s1.sizeA, 12.7, 1e-3);
    else EXPECT_EQ(s1.size1, a);
    std::vector<tagRPT3> made;
    for (const auto& f : hs::test::partOf(work.lastCreated).outline) made.insert(made.end(), f.pts.begin(), f.pts.end());
    ASSERT_EQ(made.size(), trial.size());
    for (size_t i = 0; i < made.size(); ++i) EXPECT_LT(dist(made[i], trial[i]), 1e-6) << i;
  }
}

// A socket preview whose second size the host cannot make steps the first end down the route
// panel's pipe-size list once, when the orientation flag allows the retry.
TEST_F(Sockets, SecondSizeTheHostCannotMakeStepsTheFirstDownThePanelsList) {
  ACD_ROT1 panel;
  panel.pipeKeys = {50, 65, 80, 100, 125};
  ctx.panel = &panel;
  setFamily(0, "JNEJ");   // screwed sockets are made up to 150
  struct Case {
    uint8_t orientation;
    int16_t first, second;
    int16_t firstAfter, secondAfter;
  };
  const Case cases[] = {
      {1, 100, 200, 80, 150},    // one entry below 100
      {1, 50, 200, 50, 150},     // no entry below: the first size stays
      {0, 100, 200, 100, 150},   // no retry without the orientation flag
      {1, 100, 80, 100, 80},     // made as asked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.orientation) << " " << c.first << " to " << c.second);
    ASSERT_EQ(socket(ACD_RUN_PIPE, 1, c.orientation, c.first, c.second), 1);
    EXPECT_EQ(s1.size1, c.firstAfter);
    EXPECT_EQ(s2.size1, c.secondAfter);
  }
  ctx.panel = nullptr;
}

}  // namespace
