// The component record of a library part written back: its part code replaced, read again by
// the figure's part code; a figure that is no component, a null record or an empty code is
// refused and keeps what it had.
#include <gtest/gtest.h>

#include <cstring>

#include "figcode.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "forms.h"
#include "host_test.h"
#include "zco_compattr.h"
#include "zco_compcode.h"
#include "zco_makecomp.h"

namespace {

class CompCode : public HostTest {
 protected:
  B_FigNode* line() {
    B_CFormVctPt f;
    f.SetDefault(56);
    f.closed = 0;
    f.Add({0, 0, 0});
    f.Add({100, 0, 0});
    return bobjCreate(hs::fig::currentDrawing()->firstSheet, 56, 5, &f, 1);
  }
  static std::string codeOf(B_FigNode* n) {
    char c[64] = {};
    bfigGetPartCode(n, c, sizeof c);
    return c;
  }
};

TEST_F(CompCode, TheCodeWrittenBackAndRefusals) {
  ZCO_MakeCompRec rec;
  rec.figures = {line()};
  B_FigNode* comp = bobjCreate(hs::fig::currentDrawing()->firstSheet, 0x50120, ZCO_CREATE_FROM_FIGURES, &rec, 1);
  ASSERT_TRUE(comp);
  char r[ZCO_COMP_RECORD_BYTES] = {};
  std::strcpy(r, "A4A11%FAN");
  ASSERT_EQ(bobjSend(comp, ZCO_MSG_COMP_RECORD_SET, r), 0);
  EXPECT_EQ(codeOf(comp), "A4A11%FAN");
  // A code filling the 24 bytes without a terminator is taken to its end.
  std::memset(r, 'B', sizeof r);
  ASSERT_EQ(bobjSend(comp, ZCO_MSG_COMP_RECORD_SET, r), 0);
  EXPECT_EQ(codeOf(comp), std::string(ZCO_COMP_CODE_BYTES, 'B'));
  char empty[ZCO_COMP_RECORD_BYTES] = {};
  EXPECT_EQ(bobjSend(comp, ZCO_MSG_COMP_RECORD_SET, empty), FIG_MSG_REFUSED);
  EXPECT_EQ(bobjSend(comp, ZCO_MSG_COMP_RECORD_SET, nullptr), FIG_MSG_REFUSED);
  EXPECT_EQ(codeOf(comp), std::string(ZCO_COMP_CODE_BYTES, 'B'));
  B_FigNode* plain = line();
  std::strcpy(r, "A0A11%FAN");
  EXPECT_EQ(bobjSend(plain, ZCO_MSG_COMP_RECORD_SET, r), FIG_MSG_REFUSED);
  EXPECT_EQ(codeOf(plain), "");
}

// A code against a pattern over its first n characters, the view digit (the second character)
// aside.
TEST(CompCodePattern, ComparedOverTheFirstCharactersExceptTheView) {
  struct Case {
    const char* code;
    int n;
    int expected;
  } const cases[] = {
      {"S0M00%SD_TRAP", 13, 1},  {"S3M00%SD_TRAP", 13, 1},   // any view
      {"S0M00%SD_TRAPX", 13, 1},                               // beyond n not compared
      {"S0M00%SD_TRAQ", 13, 0},  {"T0M00%SD_TRAP", 13, 0},   // the last and the first count
      {"s0M00%SD_TRAP", 13, 0},                                // with their case
      {"S0M00%SD_TRA", 13, 0},                                 // shorter than n
      {"S0M01", 5, 0},           {"S9M00", 5, 1},
      {"S0", 1, 0},                                            // n below 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(zcompIsCodeExceptView(c.code, "S0M00%SD_TRAP", c.n), c.expected);
  }
  EXPECT_EQ(zcompIsCodeExceptView(nullptr, "S0M00%SD_TRAP", 13), 0);
  EXPECT_EQ(zcompIsCodeExceptView("S0M00%SD_TRAP", nullptr, 13), 0);
}

}  // namespace
