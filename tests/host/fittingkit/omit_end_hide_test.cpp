// Omission ends and hidden parts kept by the part engine: the half width of an omission end's
// symbol by kind of member and representation (at the drawing's scale of 1:50), the records it
// refuses, and which of two crossing members is hidden and how hidden parts are cleared.
#include <gtest/gtest.h>

#include "agb_omit.h"
#include "member_routemove.h"
#include "part_drawing.h"
#include "ventui.h"
#include "zhid_autohide.h"
#include "zom_omitend.h"

namespace {

class OmitEnds : public PartDrawing {
 protected:
  static tagZOB_BziCreOmitParm record(double x, double sideX) {
    tagZOB_BziCreOmitParm r;
    r.omitPt = {x, 0};
    r.sidePt = {sideX, 0};
    return r;
  }
  static void remake(B_FigNode* n, int single) {
    tagZOB_BziRemakePrm p;
    p.repr = single ? 1 : 0;
    ASSERT_EQ(bobjSend(n, ZFG_MSG_REMAKE, &p), 0);
  }
};

TEST_F(OmitEnds, HalfWidthByKindAndRepresentation) {
  B_FigNode* rect = duct({0, 0, 0}, {3000, 0, 0}, 400, 300);
  B_FigNode* round = part("DSPID01STT", {0, 1000, 0}, {3000, 1000, 0}, 300);
  B_FigNode* pipe = part("PIPEPSGP", {0, 2000, 0}, {3000, 2000, 0}, 50, 0, 0);
  ASSERT_TRUE(rect && round && pipe);
  tagZGB_Omit s = AGB_sCSys.GetOmitData();
  s.blocks[3].symbolKind = 1;   // round ducts drawn double-line: the ear
  AGB_sCSys.SetOmitData(s);
  struct Case {
    B_FigNode* member;
    int single;
    int block;
    double half;
  };
  const Case cases[] = {
      {rect, 0, 1, 4.0 * 50 + 200},   // protrusion at 1:50 and half the width
      {rect, 1, 0, 4.0 * 50},
      {round, 0, 3, 0.75 * 300},       // the ear: three quarters of the width
      {round, 1, 2, 4.0 * 50},
      {pipe, 1, 4, 4.0 * 50},
  };
  for (const Case& c : cases) {
    remake(c.member, c.single);
    const int block = zomOmitBlockIndex(c.member, 0);
    EXPECT_EQ(block, c.block) << c.member->id << " single " << c.single;
    EXPECT_DOUBLE_EQ(zomOmitHalfWidth(c.member, block, AGB_sCSys.GetOmitData()), c.half) << c.member->id;
  }
  // A flexible pick takes the flexible blocks.
  EXPECT_EQ(zomOmitBlockIndex(round, 1), 6);
}

TEST_F(OmitEnds, MadeOnTheSegmentRefusedAtItsEndsOrOnTheCutLine) {
  B_FigNode* pipe = part("PIPEPSGP", {0, 0, 0}, {3000, 0, 0}, 50, 0, 0);
  ASSERT_TRUE(pipe);
  struct Case {
    double x, side;
    int answer;
  };
  const Case cases[] = {{0, 1000, FIG_MSG_REFUSED},     {3000, 1000, FIG_MSG_REFUSED},
                        {-10, 1000, FIG_MSG_REFUSED},   {1000, 1000, FIG_MSG_REFUSED},
                        {1000, 1001, 0},                {2000, 0, 0}};
  for (const Case& c : cases) {
    tagZOB_BziCreOmitParm r = record(c.x, c.side);
    ASSERT_EQ(zomSetOmitParm(pipe, &r, 0), 1);
    EXPECT_EQ(bobjSend(pipe, ZOM_MSG_CREATE_OMIT_END, &r), c.answer) << c.x << " towards " << c.side;
  }
  B_CAEAR<B_FigNode*> kids(4, 4);
  bfigGetChildren(pipe, &kids);
  std::vector<tagZOM_OmitEndRec> ends;
  for (uint32_t i = 0; i < kids.GetSize(); ++i) {
    tagZOM_OmitEndRec r;
    if (zomOmitEndRec(kids[i], &r)) ends.push_back(r);
  }
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_DOUBLE_EQ(ends[0].point.x, 1000);
  EXPECT_DOUBLE_EQ(ends[1].side.x, 0);
  EXPECT_EQ(zfigGetOmitNext(kids[1]), nullptr);
}

TEST_F(OmitEnds, TheLowerOfTwoCrossingMembersIsHidden) {
  B_FigNode* low = part("PIPEPSGP", {0, 0, 2000}, {4000, 0, 2000}, 50, 0, 0);
  B_FigNode* high = part("DSPID01STT", {1000, -2000, 3000}, {1000, 2000, 3000}, 300);
  B_FigNode* far = part("DSPID01STT", {3000, -2000, 1000}, {3000, 2000, 1000}, 300);
  ASSERT_TRUE(low && high && far);
  EXPECT_EQ(zhidMembersCross(low, high), 1);
  EXPECT_EQ(zhidMembersCross(low, low), 0);
  const std::vector<B_FigNode*> all = {high, low, far};
  ASSERT_EQ(zhidAutoHideArea(&all, nullptr), 1);
  ZOB_HidePartsParm low1, high1, far1;
  ASSERT_EQ(bobjSend(low, ZHID_MSG_HIDDEN_PARTS, &low1), 0);
  ASSERT_EQ(bobjSend(high, ZHID_MSG_HIDDEN_PARTS, &high1), 0);
  ASSERT_EQ(bobjSend(far, ZHID_MSG_HIDDEN_PARTS, &far1), 0);
  // The pipe passes under the duct above it; the duct below it passes under the pipe.
  ASSERT_EQ(low1.parts.size(), 1u);
  EXPECT_EQ(low1.parts[0].partner, int32_t(high->id));
  EXPECT_DOUBLE_EQ(low1.parts[0].from.x, 850);
  EXPECT_DOUBLE_EQ(low1.parts[0].to.x, 1150);
  EXPECT_TRUE(high1.parts.empty());
  ASSERT_EQ(far1.parts.size(), 1u);
  EXPECT_EQ(far1.parts[0].partner, int32_t(low->id));
  // Hiding again measures again rather than adding a second part.
  ASSERT_EQ(zhidAutoHideArea(&all, nullptr), 1);
  ASSERT_EQ(bobjSend(low, ZHID_MSG_HIDDEN_PARTS, &low1), 0);
  EXPECT_EQ(low1.parts.size(), 1u);
  // Cleared inside a region that holds its middle, and not in one beside it.
  tagACD_HideClearReq beside, over;
  const tagRPT b[4] = {{1500, -100}, {2500, -100}, {2500, 100}, {1500, 100}};
  const tagRPT o[4] = {{800, -100}, {1200, -100}, {1200, 100}, {800, 100}};
  B_CEntRegion rb, ro;
  rb.Set(4, b);
  ro.Set(4, o);
  beside.regions.Add(rb);
  over.regions.Add(ro);
  ASSERT_EQ(bobjSend(low, ZHID_MSG_CLEAR_HIDDEN, &beside), 0);
  ASSERT_EQ(bobjSend(low, ZHID_MSG_HIDDEN_PARTS, &low1), 0);
  EXPECT_EQ(low1.parts.size(), 1u);
  ASSERT_EQ(bobjSend(low, ZHID_MSG_CLEAR_HIDDEN, &over), 0);
  ASSERT_EQ(bobjSend(low, ZHID_MSG_HIDDEN_PARTS, &low1), 0);
  EXPECT_TRUE(low1.parts.empty());
  // The whole member.
  tagACD_HideClearReq whole;
  whole.wholeMember = 1;
  ASSERT_EQ(bobjSend(far, ZHID_MSG_CLEAR_HIDDEN, &whole), 0);
  ASSERT_EQ(bobjSend(far, ZHID_MSG_HIDDEN_PARTS, &far1), 0);
  EXPECT_TRUE(far1.parts.empty());
}

}  // namespace
