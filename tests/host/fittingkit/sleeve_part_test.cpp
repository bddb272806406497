// The sleeves and boxes of the part tables ("SLEB"): each code's kind code and sleeve type, and
// the member the part engine makes of it: its axis between the two faces, its two ends carrying
// the box's width and height or the sleeve's diameter, joined to nothing.
#include <gtest/gtest.h>

#include <cstring>

#include "figstore_internal.h"
#include "part_drawing.h"
#include "partindex.h"
#include "member_msgs.h"
#include "zbzi.h"
#include "zfg_reibai.h"
#include "zfg_sizechg.h"
#include "zfg_sleeve.h"

namespace {

class SleevePart : public PartDrawing {};

TEST_F(SleevePart, EveryCodeOfTheClassLists) {
  struct Case {
    const char* code;
    uint32_t kind;      // kind code: 0x4000 box, 0x5000 round sleeve
    uint8_t category;   // sleeve type
    int16_t partType;
  } cases[] = {
      {"SLEBDCTB00", 0x4000, 1, 1200}, {"SLEBDCT000", 0x4000, 1, 1201}, {"SLEBDCT160", 0x4000, 2, 1218},
      {"SLEBSPIS00", 0x5000, 3, 1500}, {"SLEBSPI000", 0x5000, 4, 1501}, {"SLEBSPIJ00", 0x5000, 8, 1524},
      {"SLEBS01R0C", 0x5000, 5, 1510}, {"SLEBS01R1C", 0x5000, 6, 1511}, {"SLEBSPIH00", 0x5000, 7, 1520},
  };
  for (const Case& c : cases) {
    Z_CBziSrch s;
    ASSERT_TRUE(s.GetBziSrchData(c.code)) << c.code;
    EXPECT_EQ(s.Data().category, c.category) << c.code;
    EXPECT_EQ(s.Data().kindNo, c.partType) << c.code;
    B_FigNode* n = part(c.code, {2900, 0, 1500}, {3100, 0, 1500}, 500, 400);
    ASSERT_TRUE(n) << c.code;
    Z_CBzi b(n, 1);
    EXPECT_EQ(b.GetKindCode(1), c.kind) << c.code;
    EXPECT_EQ(b.GetFlngCnt(), 2) << c.code;
    EXPECT_EQ(b.GetConnectNum(), 0) << c.code;
  }
  EXPECT_FALSE(Z_CBziSrch().GetBziSrchData("SLEBXXX000"));
}

TEST_F(SleevePart, BoxAndRoundSleeveSizesAtTheirEnds) {
  // A box around a 400 x 300 duct with 50 clearance: 500 x 400 at both ends.
  B_FigNode* d = duct({0, 0, 1500}, {2900, 0, 1500});
  ASSERT_TRUE(d);
  B_FigNode* box = part("SLEBDCTB00", {2900, 0, 1500}, {3100, 0, 1500}, 500, 400);
  ASSERT_TRUE(box);
  Z_CBzi b(box, 1);
  tagRPT3 p0{}, p1{};
  ASSERT_EQ(b.GetVectPoi(0, &p0), 1);
  ASSERT_EQ(b.GetVectPoi(1, &p1), 1);
  EXPECT_DOUBLE_EQ(p0.x, 2900);
  EXPECT_DOUBLE_EQ(p1.x, 3100);
  EXPECT_EQ(b.GetDdctSizeW(0), 500);
  EXPECT_EQ(b.GetDdctSizeH(1), 400);
  // The box's end on the duct's end joins nothing: a sleeve is no run member.
  EXPECT_EQ(b.GetConnectNum(), 0);
  // A round sleeve takes the pipe size as its diameter.
  B_FigNode* sl = part("SLEBSPIS00", {2900, 2000, 1500}, {3100, 2000, 1500}, 200);
  ASSERT_TRUE(sl);
  Z_CBzi r(sl, 1);
  EXPECT_EQ(r.GetPipeSize(0), 200);
  // No length or no size: no sleeve.
  EXPECT_FALSE(part("SLEBSPIS00", {2900, 0, 0}, {2900, 0, 0}, 200));
  EXPECT_FALSE(part("SLEBDCTB00", {2900, 0, 0}, {3100, 0, 0}, 0, 0));
}

TEST_F(SleevePart, KindTestsAndTheStandardAttributes) {
  B_FigNode* d = duct({0, 0, 1500}, {2000, 0, 1500});
  B_FigNode* box = part("SLEBDCTB00", {2900, 0, 1500}, {3100, 0, 1500}, 500, 400);
  B_FigNode* sl = part("SLEBSPIS00", {2900, 2000, 1500}, {3100, 2000, 1500}, 200);
  ASSERT_TRUE(d && box && sl);
  struct Case {
    B_FigNode* n;
    int rect, round;
  } cases[] = {{d, 0, 0}, {box, 1, 0}, {sl, 0, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(bobjSend(c.n, ZFG_MSG_IS_RECT_SLEEVE, nullptr), c.rect);
    EXPECT_EQ(bobjSend(c.n, ZFG_MSG_IS_ROUND_SLEEVE, nullptr), c.round);
  }
  // Request kind 1296 writes colour, widths and pitch; the colour and the widths read back.
  struct Write {
    B_FigNode* n;
    tagACD_SlebStdAttr rec;
    int answer;
  } writes[] = {
      {box, {5, 3, 1, 2.5}, 0},
      {sl, {7, 2, 2, 0}, 0},               // pitch 0: no hatch
      {box, {5, 3, 1, -1}, FIG_MSG_REFUSED},
      {box, {5, -1, 1, 1}, FIG_MSG_REFUSED},
      {d, {5, 3, 1, 2.5}, FIG_MSG_REFUSED},   // no sleeve
  };
  for (const Write& w : writes) {
    tagZFG_BziRegenParm rq;
    rq.kind = ZFG_REGEN_SLEEVE_ATTR;
    rq.sleeveAttr = &w.rec;
    EXPECT_EQ(bobjSend(w.n, ZFG_MSG_REBUILD, &rq), w.answer);
  }
  uint32_t colour = 0;
  ASSERT_EQ(bobjSend(box, ZFG_MSG_MEMBER_COLOR, &colour), 0);
  EXPECT_EQ(colour, 5u);
  ZFG_BziAttrQuery q;
  q.code = BZA_LINE_WIDTH;
  ASSERT_EQ(bobjSend(box, ZFG_MSG_ATTR_QUERY, &q), 0);
  EXPECT_EQ(q.lineWidth[0], 3);
  EXPECT_EQ(q.lineWidth[1], 1);
  zfigBziAttrQueryFree(&q);
  ZFG_BziAttrQuery p;
  p.code = BZA_SLEEVE_HATCH;
  ASSERT_EQ(bobjSend(box, ZFG_MSG_ATTR_QUERY, &p), 0);
  ASSERT_EQ(p.count, 1);
  double pitch = 0;
  std::memcpy(&pitch, p.data, sizeof pitch);
  EXPECT_DOUBLE_EQ(pitch, 2.5);
  zfigBziAttrQueryFree(&p);
  ASSERT_EQ(bobjSend(sl, ZFG_MSG_MEMBER_COLOR, &colour), 0);
  EXPECT_EQ(colour, 7u);
}

}  // namespace

// Group 1303 of each sleeve type: the section it lets through (a box's width and height, a round
// sleeve's diameter), no clearance, no link, the collar only on the real pipe sleeve with a collar
// and the inner flange only on the real box sleeve with one. A duct has no such group.
TEST_F(SleevePart, AttributeGroupOfEverySleeveType) {
  struct Case {
    const char* code;
    int16_t s0, s1;
    uint8_t collar, inner;
  } cases[] = {
      {"SLEBDCTB00", 500, 400, 0, 0}, {"SLEBDCT000", 500, 400, 0, 0}, {"SLEBDCT160", 500, 400, 0, 1},
      {"SLEBSPIS00", 200, 0, 0, 0},   {"SLEBSPI000", 200, 0, 0, 0},   {"SLEBSPIJ00", 200, 0, 0, 0},
      {"SLEBS01R0C", 200, 0, 0, 0},   {"SLEBS01R1C", 200, 0, 1, 0},   {"SLEBSPIH00", 200, 0, 0, 0},
  };
  double y = 0;
  for (const Case& c : cases) {
    y += 1000;
    const bool box = c.s1 != 0;
    B_FigNode* n = box ? part(c.code, {2900, y, 1500}, {3100, y, 1500}, 500, 400)
                       : part(c.code, {2900, y, 1500}, {3100, y, 1500}, 200);
    ASSERT_TRUE(n) << c.code;
    ZFG_BziAttrQuery q;
    q.code = static_cast<int16_t>(BZA_SLEEVE);
    ASSERT_EQ(bobjSend(n, ZFG_MSG_ATTR_QUERY, &q), 0) << c.code;
    ASSERT_EQ(q.count, 1) << c.code;
    ASSERT_GE(q.dataBytes, sizeof(ZBA_SleeveAttr)) << c.code;
    const auto* b = static_cast<const uint8_t*>(q.data);
    int16_t s0 = 0, s1 = 0;
    uint16_t clearance = 1;
    std::memcpy(&s0, b, 2);
    std::memcpy(&s1, b + 2, 2);
    std::memcpy(&clearance, b + 4, 2);
    EXPECT_EQ(s0, c.s0) << c.code;
    EXPECT_EQ(s1, c.s1) << c.code;
    EXPECT_EQ(clearance, 0) << c.code;
    EXPECT_EQ(b[6], 0) << c.code;
    EXPECT_EQ(b[7], c.collar) << c.code;
    EXPECT_EQ(b[8], c.inner) << c.code;
    zfigBziAttrQueryFree(&q);
  }
  B_FigNode* d = duct({0, 0, 1500}, {2000, 0, 1500});
  ASSERT_TRUE(d);
  ZFG_BziAttrQuery q;
  q.code = static_cast<int16_t>(BZA_SLEEVE);
  EXPECT_EQ(bobjSend(d, ZFG_MSG_ATTR_QUERY, &q), 0);
  EXPECT_EQ(q.count, 0);
  EXPECT_EQ(q.data, nullptr);
}

namespace {

// The size change of a sleeve: its member kind code and kind query, and its regeneration by a
// size list (a box by its (W, H) pairs, a round sleeve by its slots), asked first as a dry run.
TEST_F(SleevePart, ASleeveIsRemadeAtTheSizesOfASizeList) {
  struct Case {
    const char* code;
    uint16_t kind;
    uint32_t query;
    int16_t w, h;     // asked
    double s0, s1;    // the ends' sizes afterwards
  } cases[] = {
      {"SLEBDCTB00", 0x4000, ZFG_MSG_IS_RECT_SLEEVE, 600, 450, 600, 450},
      {"SLEBDCT160", 0x4000, ZFG_MSG_IS_RECT_SLEEVE, 500, 350, 500, 350},
      {"SLEBSPIS00", 0x5000, ZFG_MSG_IS_ROUND_SLEEVE, 250, 0, 250, 0},
  };
  for (const Case& c : cases) {
    B_FigNode* n = part(c.code, {2900, 0, 1500}, {3100, 0, 1500}, 500, 400);
    ASSERT_TRUE(n) << c.code;
    EXPECT_EQ(zfigBziKindCode(n), c.kind) << c.code;
    EXPECT_EQ(bobjSend(n, c.query, nullptr), 1) << c.code;
    tagZFG_BziSizeList sizes{};
    const bool box = c.kind == 0x4000;
    for (int k = 0; k < 4; ++k) {
      if (box) sizes.slot[2 * k] = c.w, sizes.slot[2 * k + 1] = c.h;
      else sizes.slot[k] = sizes.slot[k + 4] = c.w;
    }
    tagZFG_BziRegenCheck check;
    check.req.kind = ZFG_REGEN_SIZES;
    check.req.sizes = &sizes;
    ASSERT_EQ(bobjSend(n, ZFG_MSG_REGENERATE_CHECK, &check), 0) << c.code;
    EXPECT_EQ(check.sizes[0], c.w) << c.code;
    EXPECT_EQ(check.sizes[1], box ? c.h : c.w) << c.code;
    EXPECT_EQ(hs::fig::data(n)->ports[0].size[0], 500) << c.code;   // the dry run changes nothing
    tagZFG_BziRegenParm rq;
    rq.kind = ZFG_REGEN_SIZES;
    rq.sizes = &sizes;
    ASSERT_EQ(bobjSend(n, ZFG_MSG_REBUILD, &rq), 0) << c.code;
    for (const FigPort& p : hs::fig::data(n)->ports) {
      EXPECT_EQ(p.size[0], c.s0) << c.code;
      EXPECT_EQ(p.size[1], c.s1) << c.code;
    }
    ZFG_BziAttrQuery q;
    q.code = static_cast<int16_t>(BZA_SLEEVE);
    ASSERT_EQ(bobjSend(n, ZFG_MSG_ATTR_QUERY, &q), 0);
    ASSERT_TRUE(q.data);
    ZBA_SleeveAttr rec;
    std::memcpy(&rec, q.data, sizeof rec);
    zfigBziAttrQueryFree(&q);
    EXPECT_EQ(rec.size[0], c.s0) << c.code;
    EXPECT_EQ(rec.size[1], c.s1) << c.code;
  }
}

// The route block of a sleeve answers the sleeve's length (face to face) as its first real, a
// box's and a round sleeve's alike, while the member keeps no length of its own; a duct answers
// none.
TEST_F(SleevePart, RouteBlockAnswersTheSleeveLength) {
  auto firstReal = [](B_FigNode* n) {
    ZFG_BziAttrQuery q;
    q.code = static_cast<int16_t>(BZA_ROUTE);
    double v = -1;
    if (bobjSend(n, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.data && q.dataBytes >= sizeof v) std::memcpy(&v, q.data, sizeof v);
    zfigBziAttrQueryFree(&q);
    return v;
  };
  B_FigNode* box = part("SLEBDCTB00", {2900, 0, 1500}, {3150, 0, 1500}, 500, 400);
  B_FigNode* round = part("SLEBSPIS00", {0, 2000, 1500}, {0, 2180, 1500}, 200);
  B_FigNode* d = duct({0, 4000, 1500}, {2000, 4000, 1500});
  ASSERT_TRUE(box && round && d);
  EXPECT_DOUBLE_EQ(firstReal(box), 250);
  EXPECT_DOUBLE_EQ(firstReal(round), 180);
  EXPECT_DOUBLE_EQ(firstReal(d), 0);
  EXPECT_DOUBLE_EQ(Z_CBziComn(box).GetLength_OfDbl(0), 0);   // nothing written to the member
}

}  // namespace
