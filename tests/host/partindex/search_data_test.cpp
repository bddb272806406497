// The part-exchange fields of the search records: the search kind and shape code of every kind of
// part the exchange tells apart.
#include <gtest/gtest.h>

#include "partindex.h"

namespace {

TEST(SearchData, EachKindOfPartHasItsSearchKindAndShape) {
  struct Case {
    const char* code;
    int16_t searchKind;
    // Tells apart parts of one search kind: DDCTD01STT, DSPID01STT and PIPEPSGP are all inline,
    // with shapes 0, 2 and 1.
    uint8_t shape;
  } cases[] = {
      {"DDCTD01STT", BZI_SRCH_INLINE, 0},    {"DSPID01STT", BZI_SRCH_INLINE, 2},
      {"PIPEPSGP", BZI_SRCH_INLINE, 1},      {"DDCTD91L00", BZI_SRCH_ELBOW90, 0},
      {"DDCTD41L00", BZI_SRCH_ELBOW45, 0},   {"DDCTDX1L00", BZI_SRCH_ELBOWANY, 0},
      {"DSPID01SCT", BZI_SRCH_REDUCER, 3},   {"DDCTD01DTS", BZI_SRCH_REDUCER, 0},
      {"DSPID92S00", BZI_SRCH_TEE90, 0},     {"DSPID42S00", BZI_SRCH_TEE45, 0},
      {"DSPID93S00", BZI_SRCH_CROSS, 0},     {"DDCTD93L00", BZI_SRCH_CROSS, 0},
      {"JNEJT91L00", BZI_SRCH_ELBOW90, 0},   {"ZVCAS2H00F", BZI_SRCH_INLINE, 4},
      {"DSNTD01SED", BZI_SRCH_NOPORT, 0},    {"ZCU1HFK001", BZI_SRCH_NONE, 0},
  };
  for (const Case& c : cases) {
    Z_CBziSrch s;
    // A failed lookup ends the whole test here, so the checks below read only a record that was
    // found.
    ASSERT_TRUE(s.GetBziSrchData(c.code)) << c.code;
    EXPECT_EQ(s.Data().searchKind, c.searchKind) << c.code;
    EXPECT_EQ(s.Data().shapeCode, c.shape) << c.code;
    // Compared with the record's own end count, so the two fields must agree whatever the number
    // is.
    EXPECT_EQ(s.Data().portCountByte, s.Data().ends) << c.code;
  }
  // A fresh object, so the zero kind read after the failed lookup cannot be left over from an
  // earlier code.
  Z_CBziSrch none;
  EXPECT_FALSE(none.GetBziSrchData("JZZZT91L00"));
  EXPECT_EQ(none.Data().searchKind, 0);
}

}  // namespace
