// The part tables: which codes they hold and what their search records say.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "partindex.h"
#include "partindex_internal.h"

namespace {

struct CodeCase {
  const char* code;
  bool found;
  uint16_t subGroup;
  uint32_t flags;   // bits that must be set
  double maxLength;
};

TEST(PartTables, SearchRecordsOfTheSeedCodes) {
  const CodeCase cases[] = {
      {"DDCTD01STT", true, BZI_SUB_RECT, BZI_FLAG_STRAIGHT | BZI_FLAG_RECT, 6000},
      {"ddctd01stt", true, BZI_SUB_RECT, BZI_FLAG_STRAIGHT | BZI_FLAG_RECT, 6000},
      {"DSPID01STT", true, BZI_SUB_ROUND, BZI_FLAG_STRAIGHT | BZI_FLAG_ROUND, 6000},
      {"JREIR01STT", true, BZI_SUB_REFR, BZI_FLAG_STRAIGHT | BZI_FLAG_REFR, 20000},
      {"PIPESGPW", true, BZI_SUB_PIPE, BZI_FLAG_STRAIGHT | BZI_FLAG_PIPE, 5500},
      {"PIPEVPPP", true, BZI_SUB_PIPE, BZI_FLAG_STRAIGHT | BZI_FLAG_PIPE, 4000},
      {"PIPEAB C", true, BZI_SUB_PIPE, BZI_FLAG_STRAIGHT, 4000},
      {"JNEJT01PLG", true, BZI_SUB_PIPE, BZI_FLAG_FITTING | BZI_FLAG_ONE_END | BZI_FLAG_BASE_LENGTH, 0},
      {"JTMRT01CO1", true, BZI_SUB_PIPE, BZI_FLAG_FITTING | BZI_FLAG_ONE_END, 0},
      {"JTSPT01CO0", true, BZI_SUB_PIPE, BZI_FLAG_FITTING, 0},
      {"JTMRT42S00", true, BZI_SUB_PIPE, BZI_FLAG_FITTING, 0},
      // The usage families differ in the caps they hold.
      {"JTMRT01PLG", false, 0, 0, 0},
      {"JTSPT01CO1", false, 0, 0, 0},
      {"JCWFT01CO0", false, 0, 0, 0},
      {"PIPESG", false, 0, 0, 0},
      {"PIPESG\x01W", false, 0, 0, 0},
      {"XXXXD01STT", false, 0, 0, 0},
      {"DDCTD01STTX", false, 0, 0, 0},
      // A code of seven characters, kept padded with blanks: found as written and padded, not
      // by its head alone nor with another character after it.
      {"ZFUNLFM", true, BZI_SUB_ROUND, BZI_FLAG_FITTING | BZI_FLAG_ROUND, 0},
      {"zfunlfm", true, BZI_SUB_ROUND, BZI_FLAG_FITTING | BZI_FLAG_ROUND, 0},
      {"ZFUNLFM   ", true, BZI_SUB_ROUND, BZI_FLAG_FITTING | BZI_FLAG_ROUND, 0},
      {"ZFUNLF", false, 0, 0, 0},
      {"ZFUNLFM1", false, 0, 0, 0},
      {"ZFUN LFM", false, 0, 0, 0},
      {"", false, 0, 0, 0},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.code);
    Z_CBziSrch s;
    EXPECT_EQ(s.GetBziSrchData(c.code), c.found ? 1 : 0);
    if (!c.found) continue;
    const tagZ_BziSrchData& d = s.Data();
    EXPECT_EQ(d.subId & 0xF000, c.subGroup);
    EXPECT_EQ(d.flags & c.flags, c.flags);
    EXPECT_DOUBLE_EQ(d.maxLength, c.maxLength);
    EXPECT_NE(d.kindNo, 0);
    EXPECT_EQ(d.shapeId & 0xF000, c.subGroup);
  }
}

// The flexible parts are laid along a polyline and carry the shape ids by which the bend radius
// command tells their radius groups apart.
// The record of a short code keeps the code as it is written, without the blanks the tables pad
// it with; it is listed by that code, and is laid between four points (three pieces).
TEST(PartTables, AShortCodeKeepsItsCodeWithoutThePadding) {
  for (const char* asked : {"ZFUNLFM", "ZFUNLFM   "}) {
    SCOPED_TRACE(asked);
    Z_CBziSrch s;
    ASSERT_EQ(s.GetBziSrchData(asked), 1);
    EXPECT_STREQ(s.Data().code, "ZFUNLFM");
    EXPECT_STREQ(s.Data().family, "ZFUN");
    EXPECT_STREQ(s.Data().kind, "LFM");
    EXPECT_EQ(s.Data().flags & BZI_FLAG_BASE_LENGTH, 0u);
  }
  const std::vector<std::string> all = hs::parts::codes();
  EXPECT_NE(std::find(all.begin(), all.end(), "ZFUNLFM"), all.end());
}

TEST(PartTables, FlexiblePartsCarryTheShapeIdsOfTheirRadiusGroups) {
  const struct {
    const char* code;
    int16_t shape;
    uint32_t flag;
  } cases[] = {
      {"DFLXDFL001", 4176, BZI_FLAG_ROUND}, {"DFLXDFL003", 4432, BZI_FLAG_ROUND},
      {"PFLXPFL001", 8272, BZI_FLAG_PIPE},  {"PFLXCDP001", 28768, BZI_FLAG_PIPE},
      {"ZFLXRFL001", 28752, BZI_FLAG_REFR},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Z_CBziSrch s;
    ASSERT_EQ(s.GetBziSrchData(c.code), 1);
    EXPECT_EQ(s.Data().shapeId, c.shape);
    EXPECT_EQ(s.Data().generator, static_cast<uint8_t>(hs::parts::Gen::Flex));
    EXPECT_EQ(s.Data().ends, 2);
    EXPECT_EQ(s.Data().flags & c.flag, c.flag);
    // Not the two kind numbers that the radius command refuses among flexible pipes.
    EXPECT_NE(s.Data().kindNo, 21900);
    EXPECT_NE(s.Data().kindNo, 21901);
  }
}

// Every joint family that lays pipe runs holds the size-change joint a run needs where two sizes
// meet (75 meeting 80 among them), its elbow and its tee.
TEST(PartTables, JointFamiliesHoldTheFittingsOfARun) {
  for (const char* family : {"JNEJ", "JTSP", "JCWF", "JSAS", "JMRJ", "JCDS", "JCDK"}) {
    for (const char* kind : {"T01SCT", "T91S00", "T92S00"}) {
      const std::string code = std::string(family) + kind;
      SCOPED_TRACE(code);
      Z_CBziSrch s;
      ASSERT_EQ(s.GetBziSrchData(code.c_str()), 1);
      EXPECT_EQ(s.Data().subId & 0xF000, BZI_SUB_PIPE);
      EXPECT_LE(s.Data().sizeLo, 75);
      EXPECT_GE(s.Data().sizeHi, 80);
    }
  }
}

TEST(PartTables, EveryListedCodeIsFound) {
  for (const std::string& code : hs::parts::codes()) {
    EXPECT_TRUE(hs::parts::lookup(code, nullptr)) << code;
  }
}

TEST(PartTables, PipeOutsideDiameters) {
  EXPECT_DOUBLE_EQ(hs::parts::pipeOutsideDiameter("SGPW", 100), 114.3);
  EXPECT_DOUBLE_EQ(hs::parts::pipeOutsideDiameter("SGPW", 90), 90);   // no such steel size
  EXPECT_DOUBLE_EQ(hs::parts::pipeOutsideDiameter("CUPP", 100), 100);
}

}  // namespace

#include <string>

#include "partsplit.h"

namespace {

// The split fittings: the two of one angle and the split of any angle, whose kind number is its
// own (1155: three legs split) while its ends are the cross's; the twisted twin bend that shares
// the letters "DX2W" is no split.
TEST(PartTables, SplitFittingsAndTheSplitOfAnyAngle) {
  struct Case {
    const char* code;
    int split, anyAngle;
  } cases[] = {{"DDCTD92W00", 1, 0}, {"DDCTD93W00", 1, 0}, {"DDCTDX3W01", 1, 1},
               {"DDCTDX2W01", 1, 1},  {"DDCTDX2W07", 1, 1}, {"DDCTDX3W07", 1, 1}, {"DDCTDX2W00", 0, 0}, {"DDCTD93L00", 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(zbiIsSplitFitting(c.code), c.split) << c.code;
    EXPECT_EQ(zbiIsAnyAngleSplit(c.code), c.anyAngle) << c.code;
  }
  tagZ_BziSrchData x{}, cross{};
  ASSERT_TRUE(hs::parts::lookup("DDCTDX3W01", &x));
  ASSERT_TRUE(hs::parts::lookup("DDCTD93L00", &cross));
  EXPECT_EQ(x.kindNo, 1155);
  EXPECT_EQ(x.ends, cross.ends);
  EXPECT_EQ(x.generator, cross.generator);
  EXPECT_EQ(std::string(x.kind, 6), "DX3W01");
  tagZ_BziSrchData two{}, branch{};
  ASSERT_TRUE(hs::parts::lookup("DDCTDX2W01", &two));
  ASSERT_TRUE(hs::parts::lookup("DDCTD92L00", &branch));
  EXPECT_EQ(two.kindNo, 1154);
  // The second forms keep the kind numbers of their own.
  tagZ_BziSrchData twoB{}, threeB{};
  ASSERT_TRUE(hs::parts::lookup("DDCTDX2W07", &twoB));
  ASSERT_TRUE(hs::parts::lookup("DDCTDX3W07", &threeB));
  EXPECT_EQ(twoB.kindNo, 1247);
  EXPECT_EQ(threeB.kindNo, 1248);
  EXPECT_EQ(threeB.ends, cross.ends);
  EXPECT_EQ(two.ends, branch.ends);
  EXPECT_EQ(two.generator, branch.generator);
}

// Every split of any angle is a rectangular branch fitting (shape 128) as the parts that carry a
// bend radius know it, the three-outlet ones too, though their ends are the tee's (shape 130).
TEST(PartTables, SplitsOfAnyAngleAreBranchFittings) {
  struct Case {
    const char* code;
    int16_t kindNo;
    int shape;
  } cases[] = {{"DDCTDX3W01", 1155, 128}, {"DDCTDX3W07", 1248, 128}, {"DDCTDX2W01", 1154, 128},
               {"DDCTDX2W07", 1247, 128}, {"DDCTD93L00", 4900, 130}, {"DDCTD92L00", 3900, 128}};
  for (const Case& c : cases) {
    tagZ_BziSrchData d{};
    ASSERT_TRUE(hs::parts::lookup(c.code, &d)) << c.code;
    EXPECT_EQ(d.kindNo, c.kindNo) << c.code;
    EXPECT_EQ(d.shapeId, c.shape) << c.code;
    EXPECT_EQ(d.subId, c.shape) << c.code;
  }
}

}  // namespace
