// The bend and branch tests of members and the end-joint query: a pipe tee with a straight on
// its second main-run end and one on its branch (its first main-run end open), a cap on the
// first straight's far end, and an elbow apart. What each end answers is checked against the
// joints made.
#include <gtest/gtest.h>

#include "member_msgs.h"
#include "figstore_internal.h"
#include "part_drawing.h"
#include "zfg_sizechg.h"
#include "zob_records.h"

namespace {

// Builds one small pipe layout and checks what its members answer to messages about their shape
// and their ends. The fixture makes the parts, runs the joining pass over the drawing and asserts
// the partner ids, so a failing layout stops a test before any query is sent. The tests then
// compare each answer with the ports and nodes the fixture kept.
class EndJoint : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "JNEJT92S00", {1000, 0, 0}, {{0, 0, 0}, {2000, 0, 0}, {1000, 1000, 0}});
    sizes(&attr, 50, 0, 2, 0);
    tee = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_NE(tee, nullptr);
    ASSERT_EQ(hs::fig::data(tee)->ports.size(), 3u);
    // The ends are read back from the finished tee, so both straights start exactly where its
    // ports lie rather than at the points given in the record.
    const tagRPT3 runEnd = hs::fig::data(tee)->ports[1].pos, branchEnd = hs::fig::data(tee)->ports[2].pos;
    straight = part("PIPEPSGP", runEnd, {3000, 0, 0}, 50);
    branch = part("PIPEPSGP", branchEnd, {branchEnd.x, 1500, 0}, 50);
    partRecord(&rec, &attr, zum, sheet, "JNEJT91L00", {5000, 2000, 0}, {{5000, 0, 0}, {6000, 2000, 0}});
    sizes(&attr, 50, 0, 2, 0);
    elbow = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    partRecord(&rec, &attr, zum, sheet, "JNEJT01CO1", {3000, 0, 0}, {{3100, 0, 0}});
    sizes(&attr, 50, 0, 2, 0);
    cap = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_TRUE(straight && branch && elbow && cap);
    // This pass runs after the last part is made, so every possible partner already exists when an
    // end is visited.
    for (B_FigNode* n : hs::fig::figures(zum)) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
    ASSERT_EQ(hs::fig::data(tee)->ports[1].partner, straight->id);
    ASSERT_EQ(hs::fig::data(tee)->ports[2].partner, branch->id);
    // Partner id 0 means an open end; the first end query below relies on it.
    ASSERT_EQ(hs::fig::data(tee)->ports[0].partner, 0u);
    ASSERT_EQ(hs::fig::data(cap)->ports[0].partner, straight->id);
  }
  B_FigNode *tee = nullptr, *straight = nullptr, *branch = nullptr, *elbow = nullptr, *cap = nullptr;
};

TEST_F(EndJoint, BendAndBranchTestsNameTheirParts) {
  struct Case {
    const char* name;
    B_FigNode* node;
    int bend, branch;
  } cases[] = {{"tee", tee, 0, 1}, {"elbow", elbow, 1, 0}, {"straight", straight, 0, 0}, {"cap", cap, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The answer is the return value itself, 1 or 0, and the message needs no parameter.
    EXPECT_EQ(bobjSend(c.node, ZFG_MSG_HAS_R_EXPRESSION, nullptr), c.bend);
    EXPECT_EQ(bobjSend(c.node, ZFG_MSG_IS_BRANCH, nullptr), c.branch);
  }
  B_FigNode* plain = figure();
  EXPECT_EQ(bobjSend(plain, ZFG_MSG_HAS_R_EXPRESSION, nullptr), 0);
  EXPECT_EQ(bobjSend(plain, ZFG_MSG_IS_BRANCH, nullptr), 0);
}

TEST_F(EndJoint, TheEndQueryNamesWhatIsJoinedAtTheEndAsked) {
  struct Case {
    const char* name;
    B_FigNode* node;
    int connection;
    bool end;             // an end record
    B_FigNode* partner;   // the joint record's partner (null: none)
    size_t partnerTaps;
  } cases[] = {{"open main-run end", tee, 1, true, nullptr, 0},
               {"main-run end on the straight", tee, 2, true, straight, 2},
               {"branch on its straight", tee, 3, true, branch, 2},
               {"no fourth end", tee, 4, false, nullptr, 0},
               {"no end 0", tee, 0, false, nullptr, 0},
               {"straight's far end on the cap", straight, 2, true, cap, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOB_CBziChgParm q;
    q.endMask = ZOB_CHG_END_JOINT;
    // Ends are numbered from 1 here but ports from 0: connection 2 asks about ports[1].
    q.endBlock[6] = static_cast<uint8_t>(c.connection);
    ASSERT_EQ(bobjSend(c.node, ZFG_MSG_CHANGE_QUERY, &q), 0);
    // An open end and an end that does not exist both give 0; only the end record tells them
    // apart.
    EXPECT_EQ(q.result, c.partner ? 1 : 0);
    ASSERT_EQ(q.endRec != nullptr, c.end);
    ASSERT_EQ(q.joint != nullptr, c.partner != nullptr);
    // The guard also keeps the index valid: connection 0 or 4 would fall outside the tee's three
    // ports.
    if (c.end) {
      const tagRPT3 at = hs::fig::data(c.node)->ports[size_t(c.connection - 1)].pos;
      EXPECT_EQ(q.endRec->jointKind, c.partner ? 1 : 0);
      EXPECT_NEAR(q.endRec->end.x, at.x, 1e-9);
      EXPECT_NEAR(q.endRec->end.y, at.y, 1e-9);
    }
    if (!c.partner) continue;
    EXPECT_EQ(q.joint->partner, c.partner);
    EXPECT_EQ(q.joint->direct, 1);
    // The partner is a live node that can be queried in turn: the straight lists two taps, the cap
    // one.
    ZFG_BziTapList taps;
    ASSERT_EQ(bobjSend(q.joint->partner, ZFG_MSG_TAPS, &taps), 0);
    EXPECT_EQ(taps.taps.size(), c.partnerTaps);
  }
  // a request without the end mask asks nothing of the ends
  ZOB_CBziChgParm none;
  // End 2 is joined, so the empty answer comes from the absent mask alone.
  none.endBlock[6] = 2;
  ASSERT_EQ(bobjSend(tee, ZFG_MSG_CHANGE_QUERY, &none), 0);
  EXPECT_EQ(none.result, 0);
  EXPECT_EQ(none.endRec, nullptr);
  EXPECT_EQ(bobjSend(tee, ZFG_MSG_CHANGE_QUERY, nullptr), FIG_MSG_REFUSED);
}

}  // namespace
