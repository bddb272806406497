// The small geometry and record helpers shared by the insert sources and other commands.
#include <gtest/gtest.h>

#include <cstring>

#include "Acd_Insert3.h"
#include "../../platform/mfc/throws.h"

namespace {

// acdLineUnit keeps the start and moves the end to distance one. For (30, 40) the length is 50, so
// the end lies 0.6 and 0.8 from the start. A line of no length needs its own case, as dividing by
// zero would give no usable end.
TEST(InsertHelpers, LinesAndSegments) {
  struct Case {
    tagRLINE line;
    tagRPT end;
  } cases[] = {
      {{{2, 3}, {2 + 30, 3 + 40}}, {2 + 0.6, 3 + 0.8}},   // a 3-4-5 line: one unit along it
      {{{0, 0}, {-7, 0}}, {-1, 0}},
      {{{5, 5}, {5, 5}}, {5, 5}},                          // no length: both ends at the start
  };
  for (const Case& c : cases) {
    tagRLINE out{};
    EXPECT_EQ(acdLineUnit(c.line, &out), &out);
    EXPECT_DOUBLE_EQ(out.s.x, c.line.s.x);
    EXPECT_DOUBLE_EQ(out.s.y, c.line.s.y);
    EXPECT_NEAR(out.e.x, c.end.x, 1e-12);
    EXPECT_NEAR(out.e.y, c.end.y, 1e-12);
  }
  // The end is ten above the start, so one unit along gives y = 1 + 1 = 2.
  tagRLINE inPlace{{1, 1}, {1, 11}};
  acdLineUnit(inPlace, &inPlace);   // the line and the result may be one record
  EXPECT_DOUBLE_EQ(inPlace.e.y, 2);

  tagRVCT3 out{};
  // The start stays and the end moves to start + 2 * (end - start): x = 1 + 2 * 3 = 7, y = 2 + 2 *
  // 4 = 10, z = 3 + 2 * 5 = 13.
  acdSeg3Double(tagRVCT3{{1, 2, 3}, {4, 6, 8}}, &out);
  EXPECT_DOUBLE_EQ(out.e.x, 7);
  EXPECT_DOUBLE_EQ(out.e.y, 10);
  EXPECT_DOUBLE_EQ(out.e.z, 13);
  acdSeg3Double(tagRVCT3{{9, -2, 4}, {9, -2, 4}}, &out);   // a zero-length segment: the point twice
  EXPECT_DOUBLE_EQ(out.s.x, 9);
  EXPECT_DOUBLE_EQ(out.e.x, 9);
  EXPECT_DOUBLE_EQ(out.e.y, -2);
  EXPECT_DOUBLE_EQ(out.e.z, 4);
}

TEST(InsertHelpers, PolygonSidesCloseBackToTheFirstPoint) {
  B_CForm poly;
  EXPECT_EQ(acdPolyFormInit(&poly), &poly);
  EXPECT_EQ(poly.Kind(), 57u);
  EXPECT_TRUE(poly.Poly3().empty());
  poly.Poly3() = {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}};
  const tagRLINE want[] = {{{0, 0}, {100, 0}}, {{100, 0}, {100, 50}}, {{100, 50}, {0, 0}}};
  // Side i runs from point i to point i + 1. Side 2 has no point 3 to run to, so it wraps to point
  // 0.
  for (int i = 0; i < 3; ++i) {
    tagRLINE side{};
    acdPolySegment(poly, &side, i);
    EXPECT_DOUBLE_EQ(side.s.x, want[i].s.x) << i;
    EXPECT_DOUBLE_EQ(side.s.y, want[i].s.y) << i;
    EXPECT_DOUBLE_EQ(side.e.x, want[i].e.x) << i;
    EXPECT_DOUBLE_EQ(side.e.y, want[i].e.y) << i;
  }
}

TEST(InsertHelpers, RegionCornersAndTheRegionList) {
  B_CEntRegion empty, poly, box, chain;
  empty.SetType(BENT_REGION_NONE);
  const tagRPT five[] = {{0, 0}, {4, 0}, {5, 2}, {2, 4}, {0, 3}};
  poly.Set(5, five);
  box.Set(4, five);
  box.SetType(BENT_REGION_BOX);
  // Three points go in, yet the count below is 4, so the answer for a chain comes from its type
  // and not from the points stored.
  chain.Set(3, five);
  chain.SetType(BENT_REGION_CHAIN);
  EXPECT_EQ(acdEntRegionPtNum(empty), 0);
  EXPECT_EQ(acdEntRegionPtNum(poly), 5);
  EXPECT_EQ(acdEntRegionPtNum(box), 4);
  EXPECT_EQ(acdEntRegionPtNum(chain), 4);   // any kind but a polygon counts four corners

  ZFG_CRegionList list;
  // A region is added first so that the init call has something to empty.
  list.regions.Add(box);
  EXPECT_EQ(acdRegionListInit(&list), &list);
  EXPECT_EQ(list.regions.GetNum(), 0);
  EXPECT_EQ(list.items.GetSize(), 0u);
  list.regions.Add(poly);
  list.regions.Add(chain);
  list.items.Add(ZFG_REGION_BODY);
  list.items.Add(ZFG_REGION_BODY);
  EXPECT_EQ(acdRegionListAt(&list, 1).GetType(), BENT_REGION_CHAIN);
  // Two regions make 0 and 1 the valid indexes; -1 and 2 are the nearest values outside on each
  // side.
  for (int bad : {-1, 2})
    EXPECT_TRUE(throwsByPointer<CInvalidArgException>([&] { acdRegionListAt(&list, bad); })) << bad;
  acdRegionListFree(&list);
  EXPECT_EQ(list.regions.GetNum(), 0);
  EXPECT_EQ(list.items.GetSize(), 0u);
  // Freeing empties the list but leaves it usable, so even index 0 is now refused by the same
  // range check.
  EXPECT_TRUE(throwsByPointer<CInvalidArgException>([&] { acdRegionListAt(&list, 0); }));
}

TEST(InsertHelpers, PartCodeKindDigit) {
  // Kinds 0 to 5 replace the second character, so kind 5 turns D0S00 into D5S00. Kinds 6 and -1
  // lie outside that range and copy the code unchanged, as do codes too short to have a second
  // character.
  struct Case {
    int kind;
    const char* code;
    const char* want;
  } cases[] = {{0, "D9S00", "D0S00"}, {5, "D0S00", "D5S00"}, {6, "D0S00", "D0S00"},
               {-1, "D0S00", "D0S00"}, {3, "D", "D"}, {2, "", ""}};
  for (const Case& c : cases) {
    char out[32];
    // With the buffer full of x, the closing zero has to come from the function, even for the
    // empty code.
    std::memset(out, 'x', sizeof out);
    acdBziCodeSetKindDigit(c.kind, c.code, out);
    EXPECT_STREQ(out, c.want) << c.kind << " " << c.code;
  }
}

TEST(InsertHelpers, RecordsAndAccessors) {
  int32_t number = 12;
  BFG_LayerChoice choice{};
  // Cleared beforehand so that the 0x7FFF below must have been written by the init call.
  choice.unset = 0;
  EXPECT_EQ(acdLayerSpecInit(&choice, B_CIfLayer(&number)), &choice);
  EXPECT_EQ(choice.number, 12);
  EXPECT_EQ(choice.unset, 0x7FFF);
  char record[32];
  EXPECT_EQ(acdPtrPlus16(record), record + 16);
  EXPECT_TRUE(acdReturnTrue());
  EXPECT_EQ(acdFigNodeChild(nullptr, 0), nullptr);
}

}  // namespace
