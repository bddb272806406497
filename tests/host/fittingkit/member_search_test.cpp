// The member search of the part tables by condition group and type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zmfmaster.h"

namespace {

// Walks the hits in search order; with no types given, only the group is set.
std::vector<std::string> offered(int group, std::vector<int> types) {
  ZbaSupportBzi s;
  s.SetCondGrp(group);
  for (int t : types) s.SetCondType(t);
  std::vector<std::string> codes;
  int listPos = 0;
  // listPos counts hits while pos is the table position, so each hit can also be looked up by its
  // place in the list.
  for (int pos = s.AgrreFirst(); pos >= 0; pos = s.AgrreNext(), ++listPos) {
    EXPECT_EQ(s.GetAgrreCondIndx(listPos, 0), pos);
    EXPECT_NE(s.GetBziName(pos), nullptr);
    codes.emplace_back(s.GetBziCode(pos));
  }
  // One past the last hit: 4 for group 1, and 0 when nothing was found.
  EXPECT_EQ(s.GetAgrreCondIndx(listPos, 0), -1);
  return codes;
}

TEST(MemberSearch, GroupsOfferTheFlexibleMembersOfTheirRuns) {
  const struct {
    int group;
    std::vector<int> types;
    std::vector<std::string> codes;
  } cases[] = {
      {1, {1, 83}, {"DFLXDFL001", "DFLXDFL002", "DFLXDFL003", "DFLXDFL004"}},
      {1, {}, {"DFLXDFL001", "DFLXDFL002", "DFLXDFL003", "DFLXDFL004"}},
      {2, {1, 83}, {"PFLXPFL001"}},   // the sheath pipe is laid along no run
      {0, {}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(offered(c.group, c.types), c.codes) << c.group;
}

TEST(MemberSearch, ANewGroupStartsTheConditionsAfresh) {
  ZbaSupportBzi s;
  s.SetCondGrp(2);
  s.SetCondType(1);
  // Type 1 was set under group 2 and is not set again; the first hit must now be group 1's, not
  // PFLXPFL001.
  s.SetCondGrp(1);
  ASSERT_GE(s.AgrreFirst(), 0);
  EXPECT_STREQ(s.GetBziCode(s.GetAgrreCondIndx(0, 0)), "DFLXDFL001");
  EXPECT_EQ(s.GetBziCode(-1), nullptr);
}

}  // namespace
