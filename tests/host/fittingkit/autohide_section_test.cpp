// The automatic hide section: the hidden parts of the members a scope makes, changes or removes
// follow them at its end; the members it does not touch keep theirs.
#include <gtest/gtest.h>

#include <vector>

#include "figcopy.h"
#include "figpack.h"
#include "part_drawing.h"
#include "zhi_autohide.h"
#include "zhid_autohide.h"

namespace {

class AutoHideSection : public PartDrawing {
 protected:
  static std::vector<tagZOB_HidePart> hidden(B_FigNode* m) {
    ZOB_HidePartsParm p;
    EXPECT_EQ(bobjSend(m, ZHID_MSG_HIDDEN_PARTS, &p), 0);
    return p.parts;
  }
  // The plan middle of the stretch hidden under `front`; false when there is none.
  static bool middleUnder(B_FigNode* m, B_FigNode* front, tagRPT* mid) {
    for (const tagZOB_HidePart& h : hidden(m))
      if (h.partner == int32_t(front->id)) {
        *mid = {(h.from.x + h.to.x) / 2, (h.from.y + h.to.y) / 2};
        return true;
      }
    return false;
  }
  // A low duct along x and a high one across it at x = 2000, the low one hidden under it.
  void SetUp() override {
    PartDrawing::SetUp();
    low = duct({0, 0, 2000}, {4000, 0, 2000});
    high = duct({2000, -2000, 3000}, {2000, 2000, 3000});
    ASSERT_TRUE(low && high);
    const std::vector<B_FigNode*> both{low, high};
    ASSERT_EQ(zhidAutoHideArea(&both, nullptr), 1);
    tagRPT mid{};
    ASSERT_TRUE(middleUnder(low, high, &mid));
    ASSERT_NEAR(mid.x, 2000, 1e-6);
  }
  B_FigNode* low = nullptr;
  B_FigNode* high = nullptr;
};

TEST_F(AutoHideSection, AHiddenPartFollowsTheMemberInFrontWhenItMoves) {
  {
    ZHI_CAutoHideSectionEntry entry;
    ASSERT_EQ(newForm(high, {{3000, -2000, 3000}, {3000, 2000, 3000}, {3000, -2000, 3001}}), 0);
  }
  tagRPT mid{};
  ASSERT_TRUE(middleUnder(low, high, &mid));
  EXPECT_NEAR(mid.x, 3000, 1e-6);
  EXPECT_NEAR(mid.y, 0, 1e-6);
  EXPECT_EQ(hidden(low).size(), 1u);
  EXPECT_TRUE(hidden(high).empty());
}

TEST_F(AutoHideSection, APairThatNoLongerCrossesLosesItsHiddenPart) {
  ZHI_CAutoHideSectionEntry entry;
  ASSERT_EQ(newForm(high, {{6000, -2000, 3000}, {6000, 2000, 3000}, {6000, -2000, 3001}}), 0);
  EXPECT_EQ(hidden(low).size(), 1u);   // nothing happens before the scope ends
  EXPECT_EQ(entry.End(), 0);
  EXPECT_TRUE(hidden(low).empty());
  EXPECT_EQ(entry.End(), 0);   // ended once
}

// A member cut in two inside the scope: the half under the member in front takes the hidden part.
TEST_F(AutoHideSection, AMemberLaidAgainInPiecesTakesOverTheHiddenPart) {
  B_FigNode* first = nullptr;
  B_FigNode* second = nullptr;
  {
    ZHI_CAutoHideSectionEntry entry;
    bobjDelete(low, 0);
    first = duct({0, 0, 2000}, {1000, 0, 2000});
    second = duct({1000, 0, 2000}, {4000, 0, 2000});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(entry.End(), 1);
  }
  tagRPT mid{};
  EXPECT_FALSE(middleUnder(first, high, &mid));
  ASSERT_TRUE(middleUnder(second, high, &mid));
  EXPECT_NEAR(mid.x, 2000, 1e-6);
}

// A member cut short inside the scope with the rest laid as a new piece: the piece under the
// member in front takes the hidden part, the shortened member keeps none.
TEST_F(AutoHideSection, AMemberCutShortHandsItsHiddenPartToTheNewPiece) {
  B_FigNode* rest = nullptr;
  {
    ZHI_CAutoHideSectionEntry entry;
    ASSERT_EQ(newForm(low, {{0, 0, 2000}, {1000, 0, 2000}, {0, 0, 2001}}), 0);
    rest = duct({1000, 0, 2000}, {4000, 0, 2000});
    ASSERT_TRUE(rest);
  }
  EXPECT_TRUE(hidden(low).empty());
  tagRPT mid{};
  ASSERT_TRUE(middleUnder(rest, high, &mid));
  EXPECT_NEAR(mid.x, 2000, 1e-6);
}

// The part engine's list of members hidden under others follows the hidden parts written: the
// low duct is on it, a member without hidden parts or with only a hand-set stretch is not, and
// clearing the low duct's parts takes it off.
TEST_F(AutoHideSection, TheMembersHiddenUnderOthersAreListed) {
  tagACD_HideLineReq line;
  line.wholeMember = 1;
  ASSERT_EQ(bobjSend(high, ZHID_MSG_HIDDEN_LINE, &line), 1);
  EXPECT_EQ(zhidMembersHiddenUnder(zum), std::vector<B_FigNode*>{low});
  B_FigNode* other = duct({0, 9000, 2000}, {4000, 9000, 2000});
  B_FigNode* over = duct({1000, 7000, 3000}, {1000, 11000, 3000});
  const std::vector<B_FigNode*> pair{other, over};
  ASSERT_EQ(zhidAutoHideArea(&pair, nullptr), 1);
  EXPECT_EQ(zhidMembersHiddenUnder(zum), (std::vector<B_FigNode*>{low, other}));
  tagACD_HideClearReq clear;
  clear.wholeMember = 1;
  ASSERT_EQ(bobjSend(low, ZHID_MSG_CLEAR_HIDDEN, &clear), 0);
  EXPECT_EQ(zhidMembersHiddenUnder(zum), std::vector<B_FigNode*>{other});
  EXPECT_TRUE(zhidMembersHiddenUnder(nullptr).empty());
}

// Members copied with their hidden parts, by a copy in place or a pack placed elsewhere, are on
// the list at once (the list was made before the copies), and the copy of the low duct hides
// under the copy of the high one: a later move of that copy takes the hidden part along.
TEST_F(AutoHideSection, CopiesOfAHiddenMemberAreListedAndFollowTheirCopiedPartner) {
  ASSERT_EQ(zhidMembersHiddenUnder(zum), std::vector<B_FigNode*>{low});
  B_FigNode* pair[] = {low, high};
  BOB_CCopyParm parm;
  parm.figures = pair;
  parm.count = 2;
  B_FigNode* lowCopy = bobjCopy(zum->firstSheet, 0, &parm, 0);
  ASSERT_NE(lowCopy, nullptr);
  std::vector<B_FigNode*> placed;
  ASSERT_EQ(bfigUnpackFigures(zum->firstSheet, bfigPackFigures({low, high}, {0, 0, 0}), {0, 10000, 0}, 0, &placed), 1);
  ASSERT_EQ(placed.size(), 2u);
  const std::vector<B_FigNode*> listed = zhidMembersHiddenUnder(zum);
  EXPECT_EQ(listed, (std::vector<B_FigNode*>{low, lowCopy, placed[0]}));
  // The placed copy of the low duct hides under the placed copy of the high one, at y 10000.
  tagRPT mid{};
  ASSERT_TRUE(middleUnder(placed[0], placed[1], &mid));
  EXPECT_NEAR(mid.x, 2000, 1e-6);
  EXPECT_NEAR(mid.y, 10000, 1e-6);
  EXPECT_FALSE(middleUnder(placed[0], high, &mid));
  {
    ZHI_CAutoHideSectionEntry entry;
    ASSERT_EQ(newForm(placed[1], {{3000, 8000, 3000}, {3000, 12000, 3000}, {3000, 8000, 3001}}), 0);
  }
  ASSERT_TRUE(middleUnder(placed[0], placed[1], &mid));
  EXPECT_NEAR(mid.x, 3000, 1e-6);
  EXPECT_NEAR(mid.y, 10000, 1e-6);
  ASSERT_TRUE(middleUnder(low, high, &mid));
  EXPECT_NEAR(mid.x, 2000, 1e-6);
}

// A member the scope did not touch, a hand-set hidden-line stretch and a scope that changed
// nothing keep what they had; inner scopes leave the work to the outermost.
TEST_F(AutoHideSection, UntouchedMembersAndHandSetStretchesStay) {
  B_FigNode* far = duct({0, 5000, 2000}, {4000, 5000, 2000});
  B_FigNode* over = duct({1000, 3000, 3000}, {1000, 7000, 3000});
  const std::vector<B_FigNode*> pair{far, over};
  ASSERT_EQ(zhidAutoHideArea(&pair, nullptr), 1);
  tagACD_HideLineReq line;
  line.wholeMember = 1;
  ASSERT_EQ(bobjSend(high, ZHID_MSG_HIDDEN_LINE, &line), 1);
  {
    ZHI_CAutoHideSectionEntry outer;
    {
      ZHI_CAutoHideSectionEntry inner;
      ASSERT_EQ(newForm(high, {{2500, -2000, 3000}, {2500, 2000, 3000}, {2500, -2000, 3001}}), 0);
      EXPECT_EQ(inner.End(), 0);
    }
    tagRPT mid{};
    ASSERT_TRUE(middleUnder(low, high, &mid));
    EXPECT_NEAR(mid.x, 2000, 1e-6);   // not yet: the outer scope is alive
  }
  tagRPT mid{};
  ASSERT_TRUE(middleUnder(low, high, &mid));
  EXPECT_NEAR(mid.x, 2500, 1e-6);
  ASSERT_TRUE(middleUnder(far, over, &mid));
  EXPECT_NEAR(mid.x, 1000, 1e-6);
  ASSERT_EQ(hidden(high).size(), 1u);
  EXPECT_EQ(hidden(high)[0].partner, 0);
  EXPECT_EQ(hidden(high)[0].flags & ZHID_PART_STYLE, ZHID_PART_STYLE);

  const std::vector<tagZOB_HidePart> before = hidden(low);
  ZHI_CAutoHideSectionEntry idle;
  EXPECT_EQ(idle.End(), 0);
  ASSERT_EQ(hidden(low).size(), before.size());
  EXPECT_EQ(hidden(low)[0].from.x, before[0].from.x);
}

}  // namespace
