// The kind change of a member (0x21D): the kinds a member may take, and what it keeps.
#include <gtest/gtest.h>

#include "member_kind.h"
#include "figstore_internal.h"
#include "part_drawing.h"

namespace {

class MemberKind : public PartDrawing {};

TEST_F(MemberKind, AMemberMovesBetweenTheMemberKindsKeepingItsPartAndJoints) {
  B_FigNode* a = part("PIPEPSGP", {0, 0, 0}, {1000, 0, 0}, 50, 0, 0);
  B_FigNode* b = part("PIPEPSGP", {1000, 0, 0}, {2000, 0, 0}, 50, 0, 0);
  ASSERT_TRUE(a && b);
  // Port 0 of b and port 1 of a both lie at (1000, 0, 0), so this call joins the two; the
  // assertion below makes sure there is a joint to keep.
  zfigSetBziSetugoInfo(b, 0, 0, nullptr, nullptr);
  ASSERT_EQ(hs::fig::data(a)->ports[1].partner, b->id);
  struct Case {
    uint32_t to;
    int answer;
    uint32_t kind;   // the kind afterwards
  } cases[] = {
      {FIG_KIND_MEMBER_600, 0, FIG_KIND_MEMBER_600}, {FIG_KIND_MEMBER_480, 0, FIG_KIND_MEMBER_480},
      {FIG_KIND_MEMBER, 0, FIG_KIND_MEMBER},         {FIG_KIND_COMPONENT, FIG_MSG_REFUSED, FIG_KIND_MEMBER},
      {0x501, FIG_MSG_REFUSED, FIG_KIND_MEMBER},
  };
  // The rows run in order on the same member: the two refused kinds expect FIG_KIND_MEMBER only
  // because the third row has put it back.
  for (const Case& c : cases) {
    uint32_t to = c.to;
    EXPECT_EQ(bobjSend(a, ZFG_MSG_SET_KIND, &to), c.answer) << std::hex << c.to;
    EXPECT_EQ(bfigHandleID(a), c.kind) << std::hex << c.to;
    char code[13] = {};
    EXPECT_EQ(zfigBziGetBziCode(a, code), 1);
    EXPECT_STREQ(code, "PIPEPSGP");
    EXPECT_EQ(hs::fig::data(a)->ports[1].partner, b->id) << std::hex << c.to;
    // The joint is held by id on both sides, so b still finds its partner only if a keeps its id
    // through the change.
    EXPECT_EQ(hs::fig::data(b)->ports[0].partner, a->id) << std::hex << c.to;
  }
}

TEST_F(MemberKind, OnlyALivePartChangesItsKind) {
  // This figure has the member kind but is made without a part code, so the kind alone does not
  // earn the change.
  B_FigNode* plain = figure(FIG_KIND_MEMBER);
  uint32_t to = FIG_KIND_MEMBER_600;
  EXPECT_EQ(bobjSend(plain, ZFG_MSG_SET_KIND, &to), FIG_MSG_REFUSED);
  EXPECT_EQ(bfigHandleID(plain), uint32_t(FIG_KIND_MEMBER));
  B_FigNode* a = part("PIPEPSGP", {0, 0, 0}, {1000, 0, 0}, 50, 0, 0);
  EXPECT_EQ(bobjSend(a, ZFG_MSG_SET_KIND, nullptr), FIG_MSG_REFUSED);
  // The kind asked for is still a valid one, so the refusal below comes from the deletion.
  ASSERT_EQ(bobjDelete(a, 0), 0);
  EXPECT_EQ(bobjSend(a, ZFG_MSG_SET_KIND, &to), FIG_MSG_REFUSED);
}

}  // namespace
