// The walk of a dimension's link records that finds the points moving with the ends of a picked
// segment: plain links chain nothing, a single link one point beyond an end (or marks the
// segment as one with a multiplier), a chain link every point of its chain; a segment inside a
// chain cannot be changed, and a chain that leads back ends.
#include <gtest/gtest.h>

#include <vector>

#include "ACD/ACMDCBDM.h"

namespace {

ZDM_CUnionDimAttr single(uint8_t link) {
  ZDM_CUnionDimAttr r;
  r.kind = 1;
  r.linked = 1;
  r.count = 1;
  r.link = link;
  return r;
}
ZDM_CUnionDimAttr chain(uint8_t count, uint8_t first, uint8_t second, uint8_t next) {
  ZDM_CUnionDimAttr r;
  r.kind = 2;
  r.chainLinked = 1;
  r.chainCount = count;
  r.first = first;
  r.second = second;
  r.next = next;
  return r;
}
ZDM_CUnionDimAttrList list(const std::vector<ZDM_CUnionDimAttr>& recs) {
  ZDM_CUnionDimAttrList l;
  for (const ZDM_CUnionDimAttr& r : recs) l.Add(r);
  return l;
}

TEST(ChbdimenLinks, WhatMovesWithEachEnd) {
  const ZDM_CUnionDimAttr none;
  constexpr uint8_t kNone = 0xFF;
  struct Case {
    const char* name;
    std::vector<ZDM_CUnionDimAttr> recs;
    int segment;
    bool changeable;
    std::vector<int> first, second;
    bool multiplier;
  };
  const Case cases[] = {
      {"plain links", {single(0), single(1), single(2), single(3)}, 2, true, {}, {}, false},
      {"the segment's own multiplier (first end)", {none, single(2), single(2), none}, 2, true, {}, {}, true},
      {"the segment's own multiplier (second end)", {none, none, single(1), none}, 2, true, {}, {}, true},
      {"one point beyond the second end", {none, none, single(3), none}, 2, true, {}, {3}, false},
      {"one point before the first end", {none, none, single(1), none, none}, 3, true, {1}, {}, false},
      {"a chain beyond the second end",
       {none, chain(1, 2, kNone, 1), chain(3, 3, kNone, 2), chain(3, 4, kNone, 3), none}, 1, true, {}, {2, 3, 4}, false},
      {"a chain before the first end", {none, none, chain(1, 1, kNone, 2), none}, 3, true, {1}, {}, false},
      {"inside a chain of two", {none, chain(2, 0, 2, 1), none}, 1, false, {}, {}, false},
      {"the segment is one the chain unites", {none, chain(1, 2, kNone, 1), none}, 2, false, {}, {}, false},
      // records 2 and 4 lead back to the first step of the chain: the walk ends there
      {"a chain that leads back",
       {none, chain(1, 2, kNone, 1), chain(3, 4, kNone, 3), chain(1, 4, kNone, 3), chain(3, 2, kNone, 1)}, 1, true,
       {}, {2}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    tagACD_ChbdimenChain out;
    EXPECT_EQ(acdChbdimenWalkLinks(list(k.recs), k.segment, &out), k.changeable);
    if (!k.changeable) continue;
    EXPECT_EQ(out.first, k.first);
    EXPECT_EQ(out.second, k.second);
    EXPECT_EQ(out.multiplier, k.multiplier);
  }
}

}  // namespace
