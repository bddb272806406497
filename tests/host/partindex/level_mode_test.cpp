// The level modes of the catalogue's parts: the flexible ducts have a fixed level (taken from
// what they are joined to), every other part takes its level from the bar; the part search
// parameter of the part engine reads the mode as its fixed-level flag.
#include <gtest/gtest.h>

#include "framekit.h"
#include "partindex.h"
#include "partlevel.h"
#include "zba_xbziparm.h"

namespace {

TEST(LevelMode, FlexibleDuctsAloneHaveAFixedLevel) {
  struct Case {
    const char* code;
    int fixed;
  } cases[] = {
      {"DFLXDFL001", 1}, {"dflxdfl002", 1}, {"DFLXDFL003", 1}, {"DFLXDFL004", 1},
      {"DDCTD01STT", 0}, {"DSPID01STT", 0}, {"PIPEPSGP", 0},   {"DDCTDMP0VD", 0},
      {"DSNTBASEO0", 0}, {"DDCTD01CVS", 0}, {"SLEBDCT000", 0},
  };
  BGB_sCSys.curEquip = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Z_CBziSrch srch;
    ASSERT_EQ(srch.GetBziSrchData(c.code), 1);
    EXPECT_EQ(zbiIsFixedLevel(srch.Data()), c.fixed);
    EXPECT_EQ(zbiGetLevelMode(srch.Data()), c.fixed ? ZBI_LEVEL_FIXED : ZBI_LEVEL_FROM_BAR);
    const ZbaComn cls(c.code, 1);
    EXPECT_EQ(cls.bFixedFL, c.fixed);
  }
  // A code the tables do not hold has no flags at all.
  const ZbaComn none("DFLXDFL009", 1);
  EXPECT_EQ(none.bFound, 0);
  EXPECT_EQ(none.bFixedFL, 0);
}

}  // namespace
