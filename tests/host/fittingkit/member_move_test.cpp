// How the member at a moved route section's end follows (0xC00527D7 query, 0x000527D6 follow): an
// elbow whose other leg runs along the move in plan, level or falling, with the leg's far end free
// or joined on, for each end code of the request.
#include <gtest/gtest.h>

#include <cmath>

#include "member_move.h"
#include "figstore_internal.h"
#include "part_drawing.h"

namespace {

class MemberMove : public PartDrawing {
 protected:
  // An elbow turning from a leg along y (to the corner at (0, 2000, 1000)) onto the section along
  // x; the leg's far end at y = 0 stands `rise` above its near end for each 100 of run (0: level),
  // and with `farJoined` a further straight goes on from it along -y at the far end's height.
  void build(double rise, bool farJoined) {
    hs::fig::newDrawing();
    zum = hs::fig::currentDrawing();
    sheet = zum->firstSheet;
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    const double farZ = 1000 + 20 * rise;
    partRecord(&rec, &attr, zum, sheet, "JNEJT91L00", {0, 2000, 1000}, {{0, 0, farZ}, {1000, 2000, 1000}});
    sizes(&attr, 50, 0, 0, 0);
    elbow = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_NE(elbow, nullptr);
    const tagRPT3 nearEnd = hs::fig::data(elbow)->ports[0].pos;
    far = {0, 0, nearEnd.z + nearEnd.y * rise / 100};
    leg = part("PIPEPSGP", far, nearEnd, 50, 0, 0);
    section = part("PIPEPSGP", hs::fig::data(elbow)->ports[1].pos, {1000, 2000, 1000}, 50, 0, 0);
    ASSERT_TRUE(leg && section);
    if (farJoined) { ASSERT_NE(part("PIPEPSGP", {0, -1000, far.z}, far, 50, 0, 0), nullptr); }
    for (B_FigNode* n : hs::fig::figures(zum)) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
    ASSERT_EQ(hs::fig::data(elbow)->ports[0].partner, leg->id);
    ASSERT_EQ(hs::fig::data(elbow)->ports[1].partner, section->id);
  }
  // A request for the elbow's connection to the section moved by v.
  tagACC_BziMoveParm request(const tagRPT3& v, uint8_t endCode) const {
    tagACC_BziMoveParm r;
    r.from = hs::fig::data(elbow)->ports[1].pos;
    r.to = r.from.Add(v);
    r.pattern = 2;
    r.endCode = endCode;
    r.ctrNo = 1;
    r.moveVec = v;
    return r;
  }
  B_FigNode* elbow = nullptr;
  B_FigNode* leg = nullptr;
  B_FigNode* section = nullptr;
  tagRPT3 far;
};

TEST_F(MemberMove, TheElbowFollowsAlongItsLegAsTheEndCodeSays) {
  const tagRPT3 move{0, 300, 0};
  const struct {
    const char* what;
    double rise;            // of the leg per 100, towards its far end
    bool farJoined;
    uint8_t endCode;
    int answer;
    double farRise;         // how far the leg's far end goes up
  } cases[] = {
      {"a level leg keeping its slope", 0, false, 0, 1, 0},
      {"a level leg, the far end's level kept", 0, false, 2, 1, 0},
      {"a falling leg keeping its slope: its free far end rises", 1, false, 0, 2, 3},
      {"a falling leg keeping its slope, its far end joined on", 1, true, 0, 2, 0},
      {"a falling leg leading the move", 1, false, 1, 2, 0},
      {"a falling leg keeping its far end's level", 1, false, 2, 2, 0},
  };
  for (const auto& c : cases) {
    build(c.rise, c.farJoined);
    const tagRPT3 elbowAt = hs::fig::data(elbow)->ports[1].pos;
    B_CListForm shown;
    tagACC_BziMoveParm q = request(move, c.endCode);
    q.figs = &shown;
    ASSERT_EQ(bobjSend(elbow, ZFG_MSG_MOVE_QUERY, &q), 0) << c.what;
    EXPECT_EQ(q.answer, c.answer) << c.what;
    // Along the leg's slope the end goes 300 along y and down by the leg's fall over 300.
    EXPECT_NEAR(q.answerPt.x, 0, 1e-9) << c.what;
    EXPECT_NEAR(q.answerPt.y, 300, 1e-9) << c.what;
    EXPECT_NEAR(q.answerPt.z, -3 * c.rise, 1e-6) << c.what;
    EXPECT_TRUE(q.to.Sub(q.from).Sub(move).Length() < 1e-9) << c.what << ": the line is accepted";
    ASSERT_EQ(q.answerNodes.GetSize(), 2) << c.what;
    EXPECT_EQ(q.answerNodes[0], elbow);
    EXPECT_EQ(q.answerNodes[1], leg);
    EXPECT_TRUE(hs::fig::data(elbow)->ports[1].pos.Sub(elbowAt).Length() < 1e-9) << c.what << ": nothing changes";
    ASSERT_EQ(shown.GetEntryNum(), 2u) << c.what;
    const std::vector<tagRPT3> legShown = shown.GetFirstNode()->next->form->Points();

    tagACC_BziMoveParm f = request(move, c.endCode);
    ASSERT_EQ(bobjSend(elbow, ZFG_MSG_MOVE_FOLLOW, &f), 0) << c.what;
    EXPECT_TRUE(hs::fig::data(elbow)->ports[1].pos.Sub(elbowAt.Add(move)).Length() < 1e-6) << c.what;
    const auto& lp = hs::fig::data(leg)->ports;
    EXPECT_NEAR(lp[0].pos.y, 0, 1e-9) << c.what << ": the far end keeps its place in plan";
    EXPECT_NEAR(lp[0].pos.z, far.z + c.farRise, 1e-6) << c.what;
    EXPECT_TRUE(lp[1].pos.Sub(hs::fig::data(elbow)->ports[0].pos).Length() < 1e-6) << c.what;
    EXPECT_EQ(lp[1].partner, elbow->id) << c.what;
    EXPECT_EQ(lp[0].partner != 0, c.farJoined) << c.what;
    // The query showed the leg where the follow laid it.
    ASSERT_EQ(legShown.size(), 2u);
    EXPECT_TRUE(legShown[0].Sub(lp[0].pos).Length() < 1e-6) << c.what;
    EXPECT_TRUE(legShown[1].Sub(lp[1].pos).Length() < 1e-6) << c.what;
  }
}

TEST_F(MemberMove, AMoveAcrossTheLegIsNotFollowed) {
  build(0, false);
  const tagRPT3 elbowAt = hs::fig::data(elbow)->ports[1].pos;
  for (uint8_t code : {0, 1, 2}) {
    tagACC_BziMoveParm q = request({300, 0, 0}, code);
    ASSERT_EQ(bobjSend(elbow, ZFG_MSG_MOVE_QUERY, &q), 0);
    EXPECT_EQ(q.answer, 3);
    tagACC_BziMoveParm f = request({300, 0, 0}, code);
    EXPECT_NE(bobjSend(elbow, ZFG_MSG_MOVE_FOLLOW, &f), 0);
    EXPECT_TRUE(hs::fig::data(elbow)->ports[1].pos.Sub(elbowAt).Length() < 1e-9);
  }
}

}  // namespace
