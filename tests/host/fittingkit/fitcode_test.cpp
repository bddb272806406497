// The standard fitting code request 0xE0052714 of the air-conditioning part class: the elbow of a
// right angle, of 45 degrees and of any other angle for rectangular and round ducts and for a pipe
// usage of the drawing's settings; another request kind, and a usage outside its table, are
// refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "codekit.h"
#include "figstore.h"
#include "part_drawing.h"
#include "zfg_fitcode.h"

namespace {

class FittingCode : public PartDrawing {
 protected:
  std::string ask(uint8_t group, int16_t kind, int16_t usage = 0) {
    ZFG_FittingCodeQuery q;
    q.usageGroup = group;
    q.kind = kind;
    q.usage = usage;
    q.settings = ZGB_sCSys.GetShoki(zum);
    ZFG_FittingCodeRequest r;
    r.query = &q;
    if (bobjSendStatic(FIG_KIND_MEMBER, sheet, ZFG_MSG_FITTING_CODE, &r) != 0) return "refused";
    return q.code;
  }
};

TEST_F(FittingCode, EachElbowClassOfEachGroup) {
  const ZGB_CShoki* s = ZGB_sCSys.GetShoki(zum);
  ASSERT_NE(s, nullptr);
  const std::string family(s->pipeYoto[0].jointFamily, strnlen(s->pipeYoto[0].jointFamily, 4));
  ASSERT_EQ(family.size(), 4u);
  struct Case {
    uint8_t group;
    int16_t kind;
    std::string code;
  } cases[] = {
      {2, ZFG_FITTING_RISE_ELBOW, "DDCTD91L00"}, {2, ZFG_FITTING_HALF_ELBOW, "DDCTD41L00"},
      {2, ZFG_FITTING_ANY_ELBOW, "DDCTDX1L00"},  {3, ZFG_FITTING_RISE_ELBOW, "DSPID91S00"},
      {3, ZFG_FITTING_HALF_ELBOW, "DSPID41S00"}, {3, ZFG_FITTING_ANY_ELBOW, "DSPIDX1S00"},
      {0, ZFG_FITTING_RISE_ELBOW, family + "T91L00"}, {0, ZFG_FITTING_HALF_ELBOW, family + "T41L00"},
      {0, ZFG_FITTING_ANY_ELBOW, family + "TX1S00"},
      {3, 0x3900, "refused"},   // a tee is no elbow of this request
  };
  for (const Case& c : cases) EXPECT_EQ(ask(c.group, c.kind), c.code) << int(c.group) << " " << std::hex << c.kind;
  EXPECT_EQ(ask(0, ZFG_FITTING_HALF_ELBOW, ZGB_PIPE_YOTO_COUNT), "refused");
}

// The straight of a usage: the two duct straights, and for a pipe usage "PIPE" with the usage
// row's pipe family (the code the part tables hold as that usage's pipe).
TEST_F(FittingCode, TheStraightOfEachGroup) {
  const ZGB_CShoki* s = ZGB_sCSys.GetShoki(zum);
  ASSERT_NE(s, nullptr);
  const std::string family(s->pipeYoto[0].pipeFamily, strnlen(s->pipeYoto[0].pipeFamily, 4));
  ASSERT_EQ(family.size(), 4u);
  EXPECT_EQ(ask(2, ZFG_FITTING_STRAIGHT), "DDCTD01STT");
  EXPECT_EQ(ask(3, ZFG_FITTING_STRAIGHT), "DSPID01STT");
  EXPECT_EQ(ask(0, ZFG_FITTING_STRAIGHT), "PIPE" + family);
  EXPECT_EQ(ask(0, ZFG_FITTING_STRAIGHT, -1), "refused");
}

}  // namespace
