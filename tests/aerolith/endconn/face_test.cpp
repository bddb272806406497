// The take-off of a round run through a rectangular duct's top or bottom face, read back from
// the drawing for each take-off setting: what stands on the face, the vertical leg, the elbow
// and the run, and how they are joined.
#include <optional>

#include "endconn_fixture.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "drawing_view.h"

namespace {

class Face : public EndConnDrawing {
 protected:
  // The port of the figure nearest the point (none when it has no ports).
  std::optional<hs::test::PortView> portNear(B_FigNode* n, const tagRPT3& p) {
    std::optional<hs::test::PortView> best;
    for (const hs::test::PortView& q : hs::test::portsOf(n))
      if (!best || dist(q.pos, p) < dist(best->pos, p)) best = q;
    return best;
  }
  // A duct 600 x 400 along x with its axis at z 0, met on its side by a round run of 200.
  B_FigNode* ductAtEnd() {
    B_FigNode* duct = rectDuct({0, 0, 0}, {2000, 0, 0}, 600, 400);
    endAt(duct, ACD_RUN_RECT, ACD_END_SIDE, size(600, 400));
    end.runSize = size(200);
    return duct;
  }
  // The take-off at x 1000 towards the pick (1000, 2000) by the height, in the mode; the segment
  // it hands back.
  tagRVCT3 takeOff(double height, int32_t mode) {
    tagRVCT3 seg{{1000, 0, 0}, {1000, 1000, 0}};
    tagRPT3 up{0, 0, 1};
    tagACD_RouteSize run = size(200);
    const tagRPT pick{1000, 2000};
    B_CListForm f1;
    acmdRouteFaceTakeOff(acmdRootContext, sheet, &seg, &up, &pick, height, &f1, mode, &end, &run, 0, 0, 0);
    return seg;
  }
};

// A duct 400 high with its axis at z 0: the take-off leaves its top face (z 200) for a rise of
// 1000, or its bottom face for a drop. By the take-off setting a transition, nothing or a round
// collar stands on the face; the leg climbs to the elbow, which turns the run to the pick.
TEST_F(Face, TakeOffBySetting) {
  const double ratio = acmdSheetScaleRatio(sheet);
  struct Case {
    uint8_t takeOff;
    double height;
    const char* onFace;     // kind of the piece on the face, none when empty
    double faceTop;         // where that piece (or the face) leaves the leg off
    double corner;          // height of the elbow's corner
  } cases[] = {
      {0, 1000, "D01DTS", 500, 1000},
      {1, 1000, "", 200, 1000},
      {2, 1000, "D01CAL", 200 + 100 * ratio, 1000 + 50 * ratio},
      {1, -1000, "", -200, -1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "take-off " << int(c.takeOff) << " height " << c.height);
    fresh();
    shoki->general.roundTakeOff = c.takeOff;
    B_FigNode* duct = ductAtEnd();
    mark();
    const tagRVCT3 seg = takeOff(c.height, 0);
    const std::vector<B_FigNode*> made = added();
    ASSERT_EQ(made.size(), *c.onFace ? 4u : 3u);
    B_FigNode *face = nullptr, *elbow = nullptr, *leg = nullptr, *on = nullptr;
    for (B_FigNode* n : made) {
      const std::string kind = codeOf(n).substr(4);
      const std::vector<tagRPT3> pts = accFigPoints(n);
      if (kind == "D91S00")
        elbow = n;
      else if (*c.onFace && kind == c.onFace)
        face = n;
      else if (std::fabs(pts[0].z - pts[1].z) > 1)
        leg = n;
      else
        on = n;
    }
    ASSERT_TRUE(elbow && leg && on);
    const double sgn = c.height > 0 ? 1 : -1;
    const tagRPT3 facePt{1000, 0, 200 * sgn};
    if (*c.onFace) {
      ASSERT_NE(face, nullptr);
      // The piece on the face starts on it, the opening's size across.
      EXPECT_LT(dist(portNear(face, facePt)->pos, facePt), 1e-6);
      EXPECT_EQ(portNear(face, facePt)->size[1 - (c.takeOff == 2)], 200);
      // Joined to the leg and to the duct's face.
      EXPECT_EQ(joinedPorts(face), 2u);
    }
    // The leg runs straight up (or down) from the face piece to the elbow, whose corner lies at
    // the height asked; the run goes on at that height to the picked point.
    const std::vector<tagRPT3> lp = accFigPoints(leg);
    EXPECT_NEAR(lp[0].x, 1000, 1e-6);
    EXPECT_NEAR(lp[0].y, 0, 1e-6);
    EXPECT_NEAR(lp[0].z, c.faceTop, 1e-6);
    EXPECT_NEAR(lp[1].x, 1000, 1e-6);
    EXPECT_LT(dist(accFigPoints(elbow)[0], {1000, 0, c.corner}), 1e-6);
    EXPECT_LT(dist(accFigPoints(on)[1], {1000, 2000, c.corner}), 1e-6);
    for (B_FigNode* n : made) {
      // Round duct pieces, but for the rectangular-to-round transition.
      EXPECT_EQ(codeOf(n).substr(0, 4), n == face && c.takeOff == 0 ? "DDCT" : "DSPI");
      expectJoinedPortsMeet(n);
    }
    // Through a plain opening the leg itself stands on the face and is joined to the duct there.
    EXPECT_EQ(joinedPorts(leg), 2u);
    // The duct holds one face port for the opening, joined to the piece that stands on it.
    EXPECT_EQ(joinedPorts(duct), 1u);
    for (const hs::test::PortView& q : hs::test::portsOf(duct)) {
      if (q.partner) {
        EXPECT_LT(dist(q.pos, facePt), 1e-6);
      }
    }
    EXPECT_EQ(joinedPorts(elbow), 2u);
    for (const hs::test::PortView& q : hs::test::portsOf(on)) EXPECT_EQ(q.size[0], 200);
    // The segment handed back is the run at the height.
    EXPECT_NEAR(seg.e.z, c.corner, 1e-6);
  }
}

// A preview of the take-off reports the level the run goes on at (the elbow's corner, in the
// panel's units) as the computed level, and whether the panel shows another; a commit leaves the
// level bookkeeping alone.
TEST_F(Face, APreviewReportsTheLevelOfTheRun) {
  const double ratio = acmdSheetScaleRatio(sheet);
  shoki->general.roundTakeOff = 1;
  for (int32_t mode : {ACD_BUILD_PREVIEW, ACD_BUILD_COMMIT}) {
    SCOPED_TRACE(mode);
    fresh();
    shoki->general.roundTakeOff = 1;
    ductAtEnd();
    tagACD_RootData& st = *acmdRootContext.data;
    st.trialLevel = -7;
    st.levelChanged = 1;
    takeOff(1500, mode);
    if (mode == ACD_BUILD_PREVIEW) {
      EXPECT_NEAR(st.trialLevel, 1500 / ratio, 1e-9);
      EXPECT_EQ(st.levelChanged, 0);   // no panel shows another level
    } else {
      EXPECT_EQ(st.trialLevel, -7);
      EXPECT_EQ(st.levelChanged, 1);
    }
  }
}

// A rise through a plain opening too short for the elbow's own leg: the elbow stands right on the
// face (its port on the face, joined to the duct) and never reaches back into the duct; the run
// goes on at the elbow's corner, its leg above the face.
TEST_F(Face, AShortRiseKeepsTheElbowOnTheFace) {
  shoki->general.roundTakeOff = 1;
  B_FigNode* duct = ductAtEnd();
  mark();
  const tagRVCT3 seg = takeOff(250, 0);
  B_FigNode* elbow = nullptr;
  for (B_FigNode* n : added())
    if (codeOf(n).substr(4) == "D91S00") elbow = n;
  ASSERT_NE(elbow, nullptr);
  const tagRPT3 facePt{1000, 0, 200};
  EXPECT_LT(dist(portNear(elbow, facePt)->pos, facePt), 1e-6);
  for (const hs::test::PortView& q : hs::test::portsOf(elbow)) EXPECT_GE(q.pos.z, 200 - 1e-6);
  EXPECT_EQ(joinedPorts(elbow), 2u);   // to the duct and to the run beyond it
  EXPECT_EQ(joinedPorts(duct), 1u);
  EXPECT_GT(seg.s.z, 200);
}

}  // namespace
