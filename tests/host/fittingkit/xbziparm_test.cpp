// The part search parameter: codes classified by the part tables, and the extended parameter
// tables of the parts that have them (the sizes they are made in).
#include <gtest/gtest.h>
#include <string>
#include "framekit.h"
#include "zba_xbziparm.h"
#include "host_test.h"

namespace {

class XBziParm : public HostTest {};

TEST_F(XBziParm, CodesAreClassifiedByTheirKind) {
  struct Case {
    const char* code;
    int found, kaku, maru, pipe, xbzi, std, setugo2;
  };
  const Case cases[] = {
      {"DDCTD01STT", 1, 1, 0, 0, 0, 1, 0}, {"DSPID91S00", 1, 0, 1, 0, 0, 1, 0}, {"PIPEPSGP", 1, 0, 0, 1, 0, 1, 0},
      {"DDCTDMP0VD", 1, 1, 0, 0, 1, 0, 0}, {"DFLXDFL001", 1, 0, 1, 0, 0, 1, 1}, {"DSNTKOZIP0", 1, 0, 0, 0, 0, 0, 0},
      {"XXXXXXXXXX", 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ZbaXBziParm p;
    p.SetBziCode(c.code);
    EXPECT_EQ(std::string(p.m_code), c.code);
    EXPECT_EQ(p.bFound, c.found);
    EXPECT_EQ(p.bKaku, c.kaku);
    EXPECT_EQ(p.bMaru, c.maru);
    EXPECT_EQ(p.bPipe, c.pipe);
    EXPECT_EQ(p.bXBzi, c.xbzi);
    EXPECT_EQ(p.bStdShape, c.std);
    EXPECT_EQ(p.bSetugo2, c.setugo2);
  }
  // A null code clears the flags and keeps the code; another application kind finds nothing.
  ZbaXBziParm p;
  p.SetBziCode("DDCTD01STT");
  p.SetBziCode(nullptr);
  EXPECT_EQ(p.bFound, 0);
  EXPECT_EQ(std::string(p.m_code), "DDCTD01STT");
  BGB_sCSys.curEquip = 1;
  p.SetBziCode("DDCTD01STT");
  EXPECT_EQ(p.bFound, 0);
}

TEST_F(XBziParm, StraightDuctsPipesAndFlexibleDuctsListTheSizesTheyAreMadeIn) {
  ZbaXBziParm p;
  EXPECT_EQ(p.head.rows, 0);
  EXPECT_EQ(p.reader, &p.head);
  ASSERT_EQ(p.GetXbziParm("DDCTD01STT"), 0);
  ASSERT_GT(p.head.rows, 0);
  EXPECT_EQ(p.head.cols, 4);
  EXPECT_EQ(p.cols[1].type, 'H');
  EXPECT_EQ(p.cols[2].port, 1);
  EXPECT_EQ(p.readerCount, p.head.rows);
  bool found = false;
  for (int r = 0; r < p.head.rows; ++r)
    if (std::string(p.rows[r].name) == "600x400") found = p.rows[r].values[0] == 600 && p.rows[r].values[3] == 400;
  EXPECT_TRUE(found);
  ASSERT_EQ(p.GetXbziParm("DFLXDFL001"), 0);
  EXPECT_EQ(p.cols[0].type, 'K');
  EXPECT_EQ(std::string(p.rows[0].name), "100");
  ASSERT_EQ(p.GetXbziParm("PIPEPSGP"), 0);
  EXPECT_EQ(std::string(p.rows[5].name), "50A");
  EXPECT_EQ(p.rows[5].values[1], 50);
  // Parts without a table.
  EXPECT_NE(p.GetXbziParm("DDCTD91L00"), 0);
  EXPECT_NE(p.GetXbziParm("XXXXXXXXXX"), 0);
  EXPECT_EQ(p.readerCount, 0);
}

}  // namespace
