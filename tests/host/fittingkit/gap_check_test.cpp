// The gap test of a member's connection (figure message 0xC0052794) and the list of a member's
// joints to members of other sheets (ZOB_CBziShCnList).
#include <gtest/gtest.h>

#include "framekit.h"
#include "member_msgs.h"
#include "zob_records.h"
#include "figstore_internal.h"
#include "part_drawing.h"

namespace {

class GapCheck : public PartDrawing {
 protected:
  // Two ducts joined end to end on the first sheet, a third on a second sheet joined to the
  // second duct's far end at (2000, 0, 0).
  void SetUp() override {
    PartDrawing::SetUp();
    a = duct({0, 0, 0}, {1000, 0, 0});
    b = duct({1000, 0, 0}, {2000, 0, 0});
    BGB_CSheet* other = binitSheetCreate(zum, false, "2");
    ASSERT_TRUE(a && b && other);
    BGB_CSheet* own = sheet;
    sheet = other;
    c = duct({2000, 0, 0}, {3000, 0, 0});
    sheet = own;
    ASSERT_TRUE(c);
    zfigSetBziSetugoInfo(b, 0, 0, nullptr, nullptr);
    zfigSetBziSetugoInfo(c, 0, 0, nullptr, nullptr);
    ASSERT_EQ(hs::fig::data(b)->ports[0].partner, a->id);
    ASSERT_EQ(hs::fig::data(b)->ports[1].partner, c->id);
  }
  static int ask(B_FigNode* n, int16_t own, B_FigNode* other, int16_t his, uint8_t* gap) {
    ZFG_BziGapCheck r;
    r.ownNo = own;
    r.other = other;
    r.hisNo = his;
    r.gap = 7;
    const int answer = bobjSend(n, ZFG_MSG_GAP_CHECK, &r);
    *gap = r.gap;
    return answer;
  }
  B_FigNode *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(GapCheck, PortsThatMeetHaveNoGapAndPortsApartHaveOne) {
  uint8_t gap = 0;
  EXPECT_EQ(ask(b, 1, c, 0, &gap), 0);
  EXPECT_EQ(gap, 0);
  // The joint stays recorded while the far duct's end moves away: just under the join
  // tolerance (0.01 mm) it still meets, at it and beyond it stands apart.
  const struct {
    double shift;
    uint8_t gap;
  } cases[] = {{0.009, 0}, {0.01, 1}, {0.5, 1}, {250, 1}};
  for (const auto& k : cases) {
    hs::fig::data(c)->ports[0].pos = {2000, k.shift, 0};
    EXPECT_EQ(ask(b, 1, c, 0, &gap), 0) << k.shift;
    EXPECT_EQ(gap, k.gap) << k.shift;
    EXPECT_EQ(ask(c, 0, b, 1, &gap), 0) << k.shift;
    EXPECT_EQ(gap, k.gap) << k.shift;
  }
}

TEST_F(GapCheck, AMissingPortOrPartnerIsRefusedWithNoGap) {
  uint8_t gap = 0;
  EXPECT_EQ(ask(b, 5, c, 0, &gap), FIG_MSG_REFUSED);
  EXPECT_EQ(gap, 0);
  EXPECT_EQ(ask(b, 1, c, -1, &gap), FIG_MSG_REFUSED);
  EXPECT_EQ(ask(b, 1, nullptr, 0, &gap), FIG_MSG_REFUSED);
  EXPECT_EQ(ask(figure(FIG_KIND_TEXT), 0, c, 0, &gap), FIG_MSG_REFUSED);
  bobjDelete(c, 0);
  EXPECT_EQ(ask(b, 1, c, 0, &gap), FIG_MSG_REFUSED);
  EXPECT_EQ(gap, 0);
}

TEST_F(GapCheck, TheSheetJointListNamesOnlyJointsToAnotherSheet) {
  ZOB_CBziShCnList list;
  EXPECT_EQ(list.Read(a), 0);
  ASSERT_EQ(list.Read(b), 1);
  const int32_t* e = list.GetShCnData(0);
  ASSERT_TRUE(e);
  EXPECT_EQ(e[0], int32_t(c->id));
  EXPECT_EQ(e[1], 0);
  EXPECT_EQ(e[2] & 0xFFFF, 1);
  EXPECT_EQ((e[2] >> 16) & 0xFF, 0);
  EXPECT_FALSE(list.GetShCnData(1));
  ASSERT_EQ(list.Read(c), 1);
  EXPECT_EQ(list.GetShCnData(0)[0], int32_t(b->id));
  EXPECT_EQ(list.GetShCnData(0)[2] & 0xFFFF, 0);
  bobjDelete(c, 0);
  EXPECT_EQ(list.Read(b), 0);
  EXPECT_EQ(list.Read(c), 0);
}

TEST_F(GapCheck, TheConnectionGroupCountsTheJointsAndThoseToAnotherSheet) {
  // a: one joint (to b); b: two (a, and c on the other sheet); c: one, to the other sheet.
  struct Case {
    B_FigNode* member;
    int joined, otherSheet;
  };
  const Case cases[] = {{a, 1, 0}, {b, 2, 1}, {c, 1, 1}};
  for (const Case& k : cases) {
    ZOB_CBziAttrSetugo joints;
    EXPECT_EQ(joints.Read(k.member), k.joined);
    EXPECT_TRUE(joints.IsConnect());
    EXPECT_EQ(joints.words[0], k.joined);
    EXPECT_EQ(joints.words[1], k.otherSheet);
  }
  // A member joined to nothing, a dead one, and a record never read are not connected.
  bobjDelete(b, 0);
  ZOB_CBziAttrSetugo joints;
  EXPECT_FALSE(joints.IsConnect());
  EXPECT_EQ(joints.Read(a), 0);
  EXPECT_EQ(joints.flag, 1);
  EXPECT_FALSE(joints.IsConnect());
  EXPECT_EQ(joints.Read(b), 0);
  EXPECT_EQ(joints.flag, 0);
  EXPECT_FALSE(joints.IsConnect());
}

}  // namespace
