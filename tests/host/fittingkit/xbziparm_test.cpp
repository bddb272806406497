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
  // Parts without a table: inline parts, supports, refrigerant pipes.
  for (const char* code : {"DDCTDMP0VD", "DSNTD01SED", "JREIR91S00", "JREIR01STT", "XXXXXXXXXX"}) {
    SCOPED_TRACE(code);
    EXPECT_NE(p.GetXbziParm(code), 0);
  }
  EXPECT_EQ(p.readerCount, 0);
}

// A refrigerant line lists the pairs of the refrigerant size lists, the gas size above the liquid
// size, in tenths of a millimetre for both its ports; its tees have no table.
TEST_F(XBziParm, RefrigerantLinesListTheGasAndLiquidPairs) {
  ZbaXBziParm p;
  ASSERT_EQ(p.GetXbziParm("ZCU1HFK001"), 0);
  EXPECT_EQ(p.head.cols, 4);
  EXPECT_EQ(p.cols[0].type, 'G');
  EXPECT_EQ(p.cols[1].type, 'L');
  EXPECT_EQ(p.cols[3].port, 1);
  // Gas 9.5 12.7 15.9 19.1 22.2 25.4 28.6 over liquid 6.4 9.5 12.7 15.9 19.1: 1+2+3+4+5+5+5 pairs.
  EXPECT_EQ(p.head.rows, 25);
  EXPECT_EQ(std::string(p.rows[0].name), "9.5/6.4");
  bool found = false, equal = false;
  for (int r = 0; r < p.head.rows; ++r) {
    if (std::string(p.rows[r].name) == "15.9/9.5")
      found = p.rows[r].values[0] == 159 && p.rows[r].values[1] == 95 && p.rows[r].values[2] == 159 &&
              p.rows[r].values[3] == 95;
    if (std::string(p.rows[r].name) == "9.5/9.5") equal = true;
  }
  EXPECT_TRUE(found);
  EXPECT_FALSE(equal);
  EXPECT_NE(p.GetXbziParm("ZCU1T92S00"), 0);
}

// The fittings of a run list the sizes of their straights with a column pair (or column) per port,
// every port at the row's size.
TEST_F(XBziParm, FittingsListTheSizesOfTheirStraightsForEveryPort) {
  struct Case {
    const char* code;
    int cols;
    const char* row3;   // the fourth row's name
    int value;          // its first column's value
    char lastType;
    int16_t lastPort;
  };
  const Case cases[] = {
      {"DDCTD91L00", 4, "400x300", 400, 'H', 1},   // rectangular elbow: W1 H1 W2 H2
      {"DDCTD92L00", 6, "400x300", 400, 'H', 2},   // rectangular branch, three ports
      {"DDCTD93L00", 8, "400x300", 400, 'H', 3},   // rectangular tee, four ports
      {"DSPID91S00", 2, "200", 200, 'K', 1},       // round elbow
      {"DSPID92S00", 3, "200", 200, 'K', 2},       // round branch
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ZbaXBziParm p;
    ASSERT_EQ(p.GetXbziParm(c.code), 0);
    EXPECT_EQ(p.head.cols, c.cols);
    ASSERT_GT(p.head.rows, 3);
    EXPECT_EQ(std::string(p.rows[3].name), c.row3);
    for (int k = 0; k < c.cols; k += c.lastType == 'H' ? 2 : 1) EXPECT_EQ(p.rows[3].values[k], c.value);
    EXPECT_EQ(p.cols[c.cols - 1].type, c.lastType);
    EXPECT_EQ(p.cols[c.cols - 1].port, c.lastPort);
    EXPECT_EQ(p.cols[c.cols].type, 0);
  }
}

}  // namespace
