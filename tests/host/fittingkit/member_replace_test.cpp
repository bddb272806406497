// The part exchange in the host: the candidates of a part code, and a member made again with
// another code at its own points (request 1284 of the rebuild message and of its trial).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "member_replace.h"
#include "part_drawing.h"
#include "partcandidates.h"
#include "zfg_reibai.h"
#include "zfg_sizechg.h"

namespace {

std::vector<std::string> candidates(const char* code, int sameGroup) {
  std::vector<tagZ_BziSrchData> found;
  zpiGetChangeCandidates(code, sameGroup, &found);
  std::vector<std::string> out;
  for (const tagZ_BziSrchData& d : found) out.emplace_back(d.code);
  return out;
}

bool holds(const std::vector<std::string>& v, const char* c) { return std::find(v.begin(), v.end(), c) != v.end(); }

TEST(ChangeCandidates, ThePartsThatCanTakeAPartsPlace) {
  struct Case {
    const char* code;
    int sameGroup;
    const char* first;
    const char* held;
    const char* notHeld;
  } cases[] = {
      {"JNEJT91L00", 1, "JNEJT91L00", "JTSPT91L00", "PIPEPSGP"},     // elbows of other joint kinds
      {"jnejt91l00", 1, "JNEJT91L00", "JNEJT41L00", "JNEJT92S00"},   // not a tee: three ends
      {"PIPEPSGP", 1, "PIPEPSGP", "PIPEPVPD", "JNEJT91L00"},         // straight pipes for a straight
      {"DDCTD01STT", 0, "DDCTD01STT", nullptr, "DSPID01STT"},        // the round family is another group
      {"DDCTD91L00", 0, "DDCTD91L00", "DDCTD01SCT", "DDCTD01STT"},   // all kinds: any fitting of two ends
  };
  for (const Case& c : cases) {
    const std::vector<std::string> v = candidates(c.code, c.sameGroup);
    ASSERT_FALSE(v.empty()) << c.code;
    EXPECT_EQ(v.front(), c.first) << c.code;
    EXPECT_EQ(std::count(v.begin(), v.end(), c.first), 1) << c.code;
    if (c.held) {
      EXPECT_TRUE(holds(v, c.held)) << c.code << " " << c.held;
    }
    EXPECT_FALSE(holds(v, c.notHeld)) << c.code << " " << c.notHeld;
  }
  EXPECT_TRUE(candidates("JZZZT91L00", 1).empty());
  EXPECT_EQ(zpiGetChangeCandidates("PIPEPSGP", 1, nullptr), 0);
}

class MemberReplace : public PartDrawing {
 protected:
  int send(B_FigNode* n, uint32_t msg, const char* code) {
    tagACD_SlatConvertParm conv{};
    std::strncpy(conv.code, code, sizeof conv.code - 1);
    if (msg == ZFG_MSG_REGENERATE_CHECK) {
      tagZFG_BziRegenCheck ck{};
      ck.req.kind = ZFG_REGEN_REPLACE;
      ck.req.convert = &conv;
      return bobjSend(n, msg, &ck);
    }
    tagZFG_BziRegenParm rq{};
    rq.kind = ZFG_REGEN_REPLACE;
    rq.convert = &conv;
    return bobjSend(n, msg, &rq);
  }
  static std::string code(B_FigNode* n) {
    char c[13] = {};
    zfigBziGetBziCode(n, c);
    return c;
  }
};

TEST_F(MemberReplace, AMemberIsMadeAgainWithTheCodeAtItsOwnPoints) {
  B_FigNode* a = part("PIPEPSGP", {0, 0, 0}, {2000, 0, 0}, 50, 0, 0);
  B_FigNode* b = part("PIPEPSGP", {2000, 0, 0}, {4000, 0, 0}, 50, 0, 0);
  ASSERT_TRUE(a && b);
  zfigSetBziSetugoInfo(b, 0, 0, nullptr, nullptr);
  const std::vector<tagRPT3> before = hs::fig::data(a)->points;
  struct Case {
    uint32_t msg;
    const char* code;
    int answer;
    const char* after;
  } cases[] = {
      {ZFG_MSG_REGENERATE_CHECK, "PIPESGPW", 0, "PIPEPSGP"},   // the trial changes nothing
      {ZFG_MSG_REBUILD, "JZZZT91L00", FIG_MSG_REFUSED, "PIPEPSGP"},
      {ZFG_MSG_REBUILD, "", FIG_MSG_REFUSED, "PIPEPSGP"},
      {ZFG_MSG_REBUILD, "pipesgpw", 0, "PIPESGPW"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(send(a, c.msg, c.code), c.answer) << c.code;
    EXPECT_EQ(code(a), c.after) << c.code;
    EXPECT_EQ(hs::fig::data(a)->points.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) EXPECT_LT(hs::fig::data(a)->points[i].Sub(before[i]).Length(), 1e-9) << c.code;
    EXPECT_EQ(hs::fig::data(a)->ports[1].partner, b->id) << c.code;
  }
}

}  // namespace
