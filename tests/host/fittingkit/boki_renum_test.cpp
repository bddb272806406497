// The annotation groups of members brought together: the groups of a later member that collide
// with an earlier member's are moved to numbers no member uses, the others keep theirs.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "member_msgs.h"
#include "part_drawing.h"
#include "zbo_bokigroup.h"

namespace {

class BokiRenum : public PartDrawing {
 protected:
  B_FigNode* text(B_FigNode* member, uint8_t group, double x) {
    tagACD_TextPlaceParm place;
    place.kind = 3;
    place.group = group;
    place.x = x;
    place.y = 500;
    place.member = member;
    std::snprintf(place.text, sizeof place.text, "G%d", group);
    return bobjCreate(sheet, 0x50070, ZBO_CREATE_TEXT, &place, 1);
  }
  static int group(B_FigNode* t) {
    ZBO_BokiRec r{};
    return zboBokiRecord(t, &r) ? r.group : -1;
  }
};

TEST_F(BokiRenum, CollidingGroupsOfLaterMembersMoveToFreeNumbers) {
  B_FigNode* a = duct({0, 0, 0}, {4000, 0, 0});
  B_FigNode* b = duct({4000, 0, 0}, {8000, 0, 0});
  B_FigNode* c = duct({8000, 0, 0}, {12000, 0, 0});
  ASSERT_TRUE(a && b && c);
  // a: groups 1 and 2; b: groups 1 (two texts), 3; c: group 1.
  B_FigNode* a1 = text(a, 1, 500);
  B_FigNode* a2 = text(a, 2, 1500);
  B_FigNode* b1 = text(b, 1, 4500);
  B_FigNode* b1b = text(b, 1, 5500);
  B_FigNode* b3 = text(b, 3, 6500);
  B_FigNode* c1 = text(c, 1, 8500);
  ASSERT_TRUE(a1 && a2 && b1 && b1b && b3 && c1);
  EXPECT_EQ(zboBziRenumGrpNo({a, nullptr, b, c}), 3);
  EXPECT_EQ(group(a1), 1);
  EXPECT_EQ(group(a2), 2);
  // b's group 1 collides: it takes 4, the lowest number none uses; both its texts go together.
  EXPECT_EQ(group(b1), 4);
  EXPECT_EQ(group(b1b), 4);
  EXPECT_EQ(group(b3), 3);
  EXPECT_EQ(group(c1), 5);
  // Apart already: nothing changes.
  EXPECT_EQ(zboBziRenumGrpNo({a, b, c}), 0);
}

}  // namespace
