// The rejoin of a re-levelled fitting whose port drew back along its own leg from another
// fitting: a straight of the fitting's family bridges the gap, in the port's size, joined to both;
// the other fitting stays where it is. A straight neighbour takes the fitting's end instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Acmdbkob.h"
#include "Acmdbkob_Records.h"
#include "figstore.h"
#include "member_slope.h"
#include "part_drawing.h"
#include "part_view.h"
#include "zfg_bridgepiece.h"

namespace {

class KobaiBridge : public PartDrawing {
 protected:
  B_FigNode* make(const char* code, tagRPT3 s, tagRPT3 e, uint16_t a) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, code, s, {e, {s.x, s.y, s.z + 1}});
    sizes(&attr, a, 0, 0, 0);
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  // A joint (laid about its centre) that starts at `at` and runs along x.
  B_FigNode* joint(tagRPT3 at, uint16_t a) {
    B_FigNode* probe = make("JNEJT01SCT", at, {at.x + 1000, at.y, at.z}, a);
    if (!probe) return nullptr;
    const double back = at.x - std::min(end(probe, 0).x, end(probe, 1).x);
    bobjDelete(probe, 0);
    return make("JNEJT01SCT", {at.x + back, at.y, at.z}, {at.x + back + 1000, at.y, at.z}, a);
  }
  static tagRPT3 end(B_FigNode* n, int i) { return hs::test::port(n, static_cast<size_t>(i)).pos; }
  static int ahead(B_FigNode* n) { return end(n, 0).x > end(n, 1).x ? 0 : 1; }
  static std::vector<tagRPT3> ends(B_FigNode* n) { return {end(n, 0), end(n, 1)}; }
};

TEST_F(KobaiBridge, AGapAlongTheFittingsLegIsBridgedByAStraight) {
  B_FigNode* pipe = make("PIPEPSGP", {0, 0, 0}, {2000, 0, 0}, 50);
  ASSERT_TRUE(pipe);
  B_FigNode* valve = make("ZVLVGF10OF", end(pipe, 1), {4000, 0, 0}, 50);
  ASSERT_TRUE(valve);
  const tagRPT3 valveOut = end(valve, ahead(valve));
  B_FigNode* joint = this->joint(valveOut, 50);
  ASSERT_TRUE(joint);
  for (B_FigNode* n : {pipe, valve, joint}) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  const int outPort = ahead(valve);
  ASSERT_EQ(hs::test::port(valve, static_cast<size_t>(outPort)).partner, joint->id);
  const std::vector<tagACD_Kb1Joint> joints = acmdKobaiJointsOf(valve);
  ASSERT_EQ(joints.size(), 2u);
  const std::vector<tagRPT3> jointEnds = ends(joint);
  // The valve drawn back 150 along x, away from the joint.
  tagRPT3 back{-150, 0, 0};
  ASSERT_EQ(bobjSend(valve, FIT_MSG_MOVE_PART, &back), 0);
  const tagRPT3 valveIn = end(valve, 1 - outPort), valveOutNow = end(valve, outPort);
  ASSERT_NEAR(valveOutNow.x, valveOut.x - 150, 1e-6);
  const size_t before = hs::test::figures().size();
  ACD_CKb1ErrParmArray warnings;
  EXPECT_EQ(acmdKobaiRejoinMember(valve, joints, &warnings, nullptr), 2);
  EXPECT_EQ(warnings.GetSize(), 0);
  // The joint stays; one new straight lies from the valve's end to it, in 50, joined to both.
  EXPECT_NEAR(end(joint, 0).x, jointEnds[0].x, 1e-6);
  EXPECT_NEAR(end(joint, 1).x, jointEnds[1].x, 1e-6);
  ASSERT_EQ(hs::test::figures().size(), before + 1);
  B_FigNode* piece = hs::test::figures().back();
  const hs::test::PartView v = hs::test::partOf(piece);
  ASSERT_TRUE(v.straight);
  std::vector<double> xs{end(piece, 0).x, end(piece, 1).x};
  std::sort(xs.begin(), xs.end());
  EXPECT_NEAR(xs[0], valveOutNow.x, 1e-6);
  EXPECT_NEAR(xs[1], valveOut.x, 1e-6);
  EXPECT_EQ(v.in.pipe[0], 50);
  EXPECT_EQ(hs::test::port(valve, static_cast<size_t>(outPort)).partner, piece->id);
  bool jointMeetsPiece = false;
  for (size_t i = 0; i < 2; ++i) jointMeetsPiece = jointMeetsPiece || hs::test::port(joint, i).partner == piece->id;
  EXPECT_TRUE(jointMeetsPiece);
  // The straight before the valve took the valve's end as its own (the engine's last pass joins
  // the run's members again).
  EXPECT_NEAR(end(pipe, 1).x, valveIn.x, 1e-6);
}

TEST(KobaiRecordsClear, ThePieceCreationRecordIsCleared) {
  tagZFG_PieceCreateRec rec;
  std::memset(&rec, 0x5A, sizeof(rec));
  acmdWorkRecClear(&rec);
  EXPECT_EQ(rec.family, 0);
  EXPECT_EQ(rec.model, nullptr);
  EXPECT_EQ(rec.form, nullptr);
  for (const tagZFG_PieceCreatePort& p : rec.ports) {
    EXPECT_EQ(p.size1, 0);
    EXPECT_EQ(p.real2, 0.0);
  }
  EXPECT_EQ(rec.tail[1], 0);
}

}  // namespace
