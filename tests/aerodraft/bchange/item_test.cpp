// The member replacement's work record: which members qualify, what a reading records, and the
// comparison of old and new ports that decides whether the user orients the new member.
#include <gtest/gtest.h>

#include <cstring>

#include "ACD_BChgCodes.h"
#include "acd_bchg_item.h"
#include "part_drawing.h"

namespace {

// Builds the plain starting record for the comparison tests: n old ports of 400 by 300, all with
// joint kind 0, and equal angles, shapes and search kinds on both sides. Each test then changes
// only the fields its case is about. The value-initialised item leaves everything else zero,
// including the marks and the new port index.
tagACD_BChgItem record(const char* oldCode, const char* newCode, int n, int m) {
  tagACD_BChgItem it{};
  std::strcpy(it.oldCode, oldCode);
  std::strcpy(it.newCode, newCode);
  it.oldPortCount = n;
  it.newPortCount = m;
  for (int i = 0; i < n; ++i) {
    it.oldPorts[i].width = 400;
    it.oldPorts[i].height = 300;
    it.oldPorts[i].jointKind = 0;
  }
  it.oldAngle = it.stepAngle = 90;
  it.oldShape = it.newShape = 0;
  it.oldSearchKind = it.newSearchKind = 23;
  return it;
}

// Each row gives the old and new member and the three results of the comparison: whether the ports
// match, a mark for each old port, and the new port to start from. Equal port counts are not
// enough: the tee rows have three ports on both sides and equal angles, yet do not match.
TEST(BChgComparePorts, WhetherTheNewPortsLineUpByThemselves) {
  struct Case {
    const char* why;
    const char* oldCode;
    const char* newCode;
    int n, m;
    int oldShape, newShape;
    int oldKind, newKind;
    double oldAngle, step;
    int openPorts;           // bit i: old port i unconnected
    int match;
    int marks[4];
    int newIndex;
  } cases[] = {
      {"same layout", "DDCTD91L00", "DDCTDX1L00", 2, 2, 0, 0, 0, 0, 90, 90, 0, 1, {1, 1}, 0},
      {"Y tee by a straight tee", "DDCTD92TY1", "DDCTD92T00", 3, 3, 0, 0, 0, 0, 90, 90, 0, 0, {0, 0, 0}, 0},
      {"straight tee by a Y tee", "DDCTD92T06", "DDCTD92TY6", 3, 3, 0, 0, 0, 0, 90, 90, 0, 0, {0, 0, 0}, 0},
      {"in-line by in-line", "PIPEPSGP", "ZVCAS2H00F", 2, 2, 1, 4, 0, 0, 180, 180, 0, 1, {0, 0}, 0},
      {"other shape by in-line", "DDCTD91L00", "ZVCAS2H00F", 2, 2, 0, 4, 0, 0, 90, 180, 0, 0, {0, 0}, 0},
      {"kind pair", "A", "B", 3, 3, 5, 6, 1146, 1233, 90, 45, 0, 1, {1, 1, 1}, 0},
      {"kind pair either way", "A", "B", 3, 3, 5, 6, 1233, 1146, 90, 45, 0, 1, {1, 1, 1}, 0},
      {"angles differ", "A", "B", 2, 2, 0, 0, 0, 0, 90, 45, 0, 0, {0, 0}, 0},
      {"shape 34", "A", "B", 2, 2, 34, 0, 0, 0, 90, 90, 0, 0, {0, 0}, 0},
      {"1130 to 1123 starts at port 2", "A", "B", 3, 3, 0, 0, 1130, 1123, 90, 90, 0, 0, {1, 1, 1}, 2},
      {"fewer old ports: the joined ones", "A", "B", 2, 3, 0, 0, 0, 0, 90, 90, 2, 0, {1, 2}, 0},
      {"one new port, one joined old port", "A", "B", 2, 1, 0, 0, 0, 0, 90, 90, 1, 1, {0, 1}, 0},
      {"one new port, two joined", "A", "B", 2, 1, 0, 0, 0, 0, 90, 90, 0, 0, {0, 0}, 0},
      {"three by two, all joined", "A", "B", 3, 2, 0, 0, 0, 0, 90, 90, 0, 0, {2, 2, 1}, 0},
      {"three by two, port 2 open", "A", "B", 3, 2, 0, 0, 0, 0, 90, 90, 4, 0, {2, 2, 2}, 0},
  };
  for (const Case& c : cases) {
    tagACD_BChgItem it = record(c.oldCode, c.newCode, c.n, c.m);
    it.oldShape = uint8_t(c.oldShape);
    it.newShape = uint8_t(c.newShape);
    it.oldKindNo = int16_t(c.oldKind);
    it.newKindNo = int16_t(c.newKind);
    it.oldAngle = c.oldAngle;
    it.stepAngle = c.step;
    // The record starts with search kind 23 on both sides, so rows with different shapes would
    // otherwise pass as the same layout. With 20 on the new side, a match in such a row has to
    // come from the shapes or the kind pair.
    if (c.oldShape != c.newShape) it.newSearchKind = 20;
    // Joint kind 255 marks an unconnected port. An openPorts of 2 has only bit 1 set, so port 1 is
    // open and port 0 stays joined; in the row with two old and three new ports this gives the
    // marks 1 and 2.
    for (int i = 0; i < c.n; ++i)
      if (c.openPorts & (1 << i)) it.oldPorts[i].jointKind = 255;
    // The return value is 1 in every row, match or not; the decision itself is read from
    // portsMatch.
    EXPECT_EQ(acmdBChgComparePorts(&it), 1) << c.why;
    EXPECT_EQ(it.portsMatch, c.match) << c.why;
    for (int i = 0; i < c.n; ++i) EXPECT_EQ(it.portMarks[i], c.marks[i]) << c.why << " port " << i;
    EXPECT_EQ(it.newPortIndex, c.newIndex) << c.why;
  }
}

TEST(BChgComparePorts, OldPortsOfDifferentSizesDecideNothingUnlessTheLayoutIsTheSame) {
  tagACD_BChgItem it = record("A", "B", 2, 2);
  it.oldPorts[1].width = 300;
  // Search kind 22 against the old 23 makes the layouts differ, so the unequal widths, 400 and
  // 300, leave the ports unmatched.
  it.newSearchKind = 22;
  acmdBChgComparePorts(&it);
  EXPECT_EQ(it.portsMatch, 0);
  // A fresh record puts both search kinds back to 23 and clears the earlier results; the same
  // unequal widths now match.
  it = record("A", "B", 2, 2);
  it.oldPorts[1].width = 300;
  acmdBChgComparePorts(&it);
  EXPECT_EQ(it.portsMatch, 1);
}

// The answer depends on the pair of codes and on the port counts: DDCTDX1L00 replaced by itself is
// still refused when the counts are 2 and 3.
TEST(BChgDxPair, TheAnyAngleDuctRule) {
  struct Case {
    const char* oldCode;
    const char* newCode;
    int n, m, answer;
  } cases[] = {
      {"DDCTDX1L00", "DDCTDX1S00", 2, 2, 1}, {"DDCTDX1L00", "DDCTDX2L00", 2, 2, 0},
      {"DDCTDX1L00", "DDCTDX1L00", 2, 3, 0}, {"DDCTD91L00", "DDCTDX1L00", 2, 2, 0},
      {"DDCTD92L00", "DDCTDX2L00", 3, 3, 1}, {"DDCTD91L00", "DDCTD41L00", 2, 2, 0},
  };
  for (const Case& c : cases) {
    tagACD_BChgItem it = record(c.oldCode, c.newCode, c.n, c.m);
    EXPECT_EQ(acmdBChgIsDxPair(&it), c.answer) << c.oldCode << " " << c.newCode;
  }
}

TEST(BChgPortOrder, TheThreeOrders) {
  // The nines show up in the folded numbers below if an entry is not written.
  int32_t o[4] = {9, 9, 9, 9};
  acmdBChgPortOrder(0, o);
  // The entries are folded into one decimal number: the order 0, 1, 2, 3 reads as 123. Mode 1
  // gives 1, 2, 0 and mode 2 gives 2, 0, 1.
  EXPECT_EQ(o[0] * 1000 + o[1] * 100 + o[2] * 10 + o[3], 123);
  acmdBChgPortOrder(1, o);
  EXPECT_EQ(o[0] * 100 + o[1] * 10 + o[2], 120);
  acmdBChgPortOrder(2, o);
  EXPECT_EQ(o[0] * 100 + o[1] * 10 + o[2], 201);
  acmdBChgPortOrder(7, o);
  EXPECT_EQ(o[0], 2);
}

class BChgRead : public PartDrawing {};

TEST_F(BChgRead, WhichMembersQualifyAndWhatIsRead) {
  B_FigNode* duct = part("DDCTD01STT", {0, 0, 0}, {2000, 0, 0}, 400, 300, 2);
  B_FigNode* pipe = part("PIPEPSGP", {2000, 0, 0}, {4000, 0, 0}, 50, 0, 0);
  B_FigNode* flex = part("PFLXPFL001", {0, 1000, 0}, {2000, 1000, 0}, 50, 0, 0);
  B_FigNode* valve = part("ZVCAS2H02F", {0, 2000, 0}, {500, 2000, 0}, 200, 0, 0);
  // The flexible pipe is left out here because its creation may give null; its checks below run
  // only when it exists.
  ASSERT_TRUE(duct && pipe && valve);
  EXPECT_EQ(acmdBChgIsTarget(duct), 1);
  EXPECT_EQ(acmdBChgIsTarget(pipe), 1);
  if (flex) {
    EXPECT_EQ(acmdBChgIsTarget(flex), 0);   // a flexible pipe (kind 0x2050) is not offered
  }
  EXPECT_EQ(acmdBChgIsTarget(nullptr), 0);

  tagACD_BChgItem it{};
  ASSERT_EQ(acmdBChgReadItem(duct, &it), 1);
  EXPECT_STREQ(it.oldCode, "DDCTD01STT");
  EXPECT_EQ(it.oldPortCount, 2);
  EXPECT_EQ(it.oldPorts[0].width, 400);
  EXPECT_EQ(it.oldPorts[0].height, 300);
  // The axis starts at the middle of the duct, halfway between x = 0 and x = 2000.
  EXPECT_NEAR(it.axis.s.x, 1000, 1e-9);
  EXPECT_EQ(it.oldPorts[0].jointKind, 255);
  EXPECT_EQ(it.oldSearchKind, BZI_SRCH_INLINE);
  EXPECT_NEAR(it.direction.x, 1, 1e-9);   // the duct runs from its first port to its second

  tagACD_BChgItem v{};
  ASSERT_EQ(acmdBChgReadItem(valve, &v), 1);
  EXPECT_STREQ(v.oldCode, "ZVCAS2H00F");   // the valve rows read as the first row
  EXPECT_EQ(v.oldPorts[0].width, 200);

  tagACD_BChgItem untouched{};
  // The 7 is a marker: a refused member must leave the record as it was.
  untouched.oldPortCount = 7;
  if (flex) {
    EXPECT_EQ(acmdBChgReadItem(flex, &untouched), 0);
    EXPECT_EQ(untouched.oldPortCount, 7);
  }
}

TEST_F(BChgRead, AJoinedPortRecordsItsNeighbour) {
  B_FigNode* a = part("PIPEPSGP", {0, 0, 0}, {2000, 0, 0}, 50, 0, 0);
  B_FigNode* b = part("PIPEPSGP", {2000, 0, 0}, {4000, 0, 0}, 50, 0, 0);
  ASSERT_TRUE(a && b);
  // Joins the pipes where they meet at x = 2000, which is port 1 of a and port 0 of b. The reading
  // of a below depends on this link.
  zfigSetBziSetugoInfo(b, 0, 0, nullptr, nullptr);
  tagACD_BChgItem it{};
  ASSERT_EQ(acmdBChgReadItem(a, &it), 1);
  EXPECT_EQ(it.connectCount, 1);
  EXPECT_EQ(it.oldPorts[0].jointKind, 255);
  EXPECT_EQ(it.oldPorts[1].connNode, b);
  EXPECT_EQ(it.oldPorts[1].connPortNo, 0);
  EXPECT_EQ(it.axisMode, 1);
  // A pipe along its run: each port's vector runs to the other port.
  EXPECT_NEAR(it.oldPorts[0].vector.e.x, 2000, 1e-9);
}

TEST_F(BChgRead, AFlangeIsReadWithoutAPipeAxis) {
  B_FigNode* flange = part("ZFLGPLT10S", {0, 0, 0}, {20, 0, 0}, 100, 0, 0);
  ASSERT_TRUE(flange);
  tagACD_BChgItem it{};
  ASSERT_EQ(acmdBChgReadItem(flange, &it), 1);   // pipe kind 0x2060
  // The straight pipe in the test above reads as axis mode 1.
  EXPECT_EQ(it.axisMode, 0);
}

// The upper limit of a row belongs to that row: 80 stays in the first and 81 goes to the next, and
// likewise 150 and 151.
TEST(BChgValveRows, TheRowOfAMembersSize) {
  struct Case {
    int size;
    const char* row;
  } cases[] = {{80, "ZVCAS2H00F"}, {81, "ZVCAS2H01F"}, {150, "ZVCAS2H01F"}, {151, "ZVCAS2H02F"}};
  for (const Case& c : cases) EXPECT_EQ(acdBChgCodeBySize("ZVCAS2H00F", c.size), c.row) << c.size;
  // The size selects a row only when starting from the first row's code; a later row's code comes
  // back unchanged, even for size 20. Reading goes the other way and turns a later row into the
  // first.
  EXPECT_EQ(acdBChgCodeBySize("ZVCAS2H01F", 20), "ZVCAS2H01F");
  EXPECT_EQ(acdBChgCodeRead("ZVCAS2H02F"), "ZVCAS2H00F");
}

// A flanged pipe code answers 1 and fills in the letter. Another code beginning with ZVLV, a duct
// code and an unknown code all answer 0.
TEST(BChgFlangePipe, FlangedPipeCodes) {
  char letter = 0;
  EXPECT_EQ(acmdBChgIsFlangePipeCode("ZVLVCF10SF", &letter), 1);
  EXPECT_EQ(letter, 'a');
  EXPECT_EQ(acmdBChgIsFlangePipeCode("ZVLVGB10IS", &letter), 0);
  EXPECT_EQ(acmdBChgIsFlangePipeCode("DDCTD01STT", &letter), 0);
  EXPECT_EQ(acmdBChgIsFlangePipeCode("NOSUCHCODE", &letter), 0);
}

}  // namespace
