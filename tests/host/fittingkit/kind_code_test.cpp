// The part flag word, kind code and turning axis of the host part object over members the part
// engine made.
#include <gtest/gtest.h>

#include <cmath>

#include "part_drawing.h"
#include "zbzi.h"
#include "bziattr.h"
#include "member_msgs.h"
#include "zfg_sizechg.h"
#include "figstore_internal.h"
#include <cstring>
#include <vector>

namespace {

class KindCode : public PartDrawing {};

TEST_F(KindCode, TheKindCodeOfEachFamily) {
  struct Case {
    const char* code;
    uint8_t sysKind;
    uint32_t flag;
    uint32_t kind1, kind0;
  } cases[] = {
      {"DDCTD01STT", 2, 0x3, 0x0000, 0x0000},
      {"DDCTD91L00", 2, 0x3, 0x0000, 0x0000},
      {"DSPID01STT", 3, 0x5, 0x1000, 0x1000},
      {"PIPEPSGP", 0, 0x9, 0x2000, 0x2000},
  };
  for (const Case& c : cases) {
    B_FigNode* n = part(c.code, {0, 0, 0}, {2000, 0, 0}, 100, 100, c.sysKind);
    ASSERT_TRUE(n) << c.code;
    Z_CBziComn b(n);
    EXPECT_EQ(b.GetPartFlag(), c.flag) << c.code;
    EXPECT_EQ(b.GetKindCode(1), c.kind1) << c.code;
    EXPECT_EQ(b.GetKindCode(0), c.kind0) << c.code;
  }
  // By code alone: a support (no ends) is a part without ports; an unknown code is no part.
  EXPECT_EQ(zfigBziPartFlagOfCode("DSNTD01SED"), 0x1001u);
  EXPECT_EQ(zfigBziPartFlagOfCode("PIPEPVPD"), 0x9u);
  EXPECT_EQ(zfigBziPartFlagOfCode("JZZZT91L00"), 0u);
  Z_CBziComn none(nullptr);
  EXPECT_EQ(none.GetPartFlag(), 0u);
  EXPECT_EQ(none.GetKindCode(1), 0xFFFFu);
}

TEST_F(KindCode, TheTurningAxisStandsAtTheCentreAlongTheFirstPort) {
  B_FigNode* s = part("PIPEPSGP", {1000, 0, 0}, {3000, 0, 0}, 50, 0, 0);
  ASSERT_TRUE(s);
  Z_CBzi b(s, 1);
  tagRVCT3 axis{};
  ASSERT_EQ(b.GetRotAxis(&axis, 1), 1);
  EXPECT_NEAR(axis.s.x, 2000, 1e-9);
  EXPECT_NEAR(axis.s.y, 0, 1e-9);
  tagRPT3 d0;
  ASSERT_EQ(b.GetCtrVct(0, &d0), 1);
  EXPECT_NEAR(axis.e.x - axis.s.x, d0.x, 1e-9);
  EXPECT_NEAR(std::fabs(axis.Length()), 1, 1e-9);
  Z_CBzi none(nullptr, 1);
  EXPECT_EQ(none.GetRotAxis(&axis, 1), 0);
}

}  // namespace

namespace {

// A sheath pipe ("ＣＤ管") given two sizes keeps both at its ends and in its refrigerant-style end
// records, is a sheath pipe to the kind queries, and is made again at the two sizes of a size
// list; one given a nominal size only stays a flexible pipe of that size.
TEST_F(KindCode, ASheathPipeOfTwoSizesIsResizedByBoth) {
  auto sheath = [&](double first, double second, uint16_t nominal) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "PFLXCDP001", {0, 0, 0}, {{1000, 0, 0}, {1000, 0, 1}});
    attr.sysKind = 0;
    for (double& v : attr.refr1) v = first;
    for (double& v : attr.refr2) v = second;
    for (auto& p : attr.pipe) p = nominal;
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  };
  B_FigNode* n = sheath(28, 22, 0);
  ASSERT_TRUE(n);
  EXPECT_EQ(zfigBziKindCode(n), 0x8000);
  EXPECT_EQ(bobjSend(n, ZFG_MSG_IS_SHEATH_PIPE, nullptr), 1);
  EXPECT_EQ(bobjSend(n, ZFG_MSG_IS_PIPE, nullptr), 0);
  auto ends = [&](B_FigNode* m) {
    std::vector<std::pair<float, float>> out;
    ZFG_BziAttrQuery q;
    q.code = static_cast<int16_t>(BZA_REIB_ENDS);
    if (bobjSend(m, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.data)
      for (int i = 0; i < q.count; ++i) {
        ZBA_ReibEnd e;
        std::memcpy(&e, static_cast<const uint8_t*>(q.data) + i * sizeof e, sizeof e);
        out.push_back({e.sizeA, e.sizeB});
      }
    zfigBziAttrQueryFree(&q);
    return out;
  };
  EXPECT_EQ(ends(n), (std::vector<std::pair<float, float>>{{28, 22}, {28, 22}}));
  tagZFG_BziSizeList sizes{};
  for (int k = 0; k < 4; ++k) sizes.first[k] = 36, sizes.second[k] = 28;
  tagZFG_BziRegenCheck check;
  check.req.kind = ZFG_REGEN_SIZES;
  check.req.sizes = &sizes;
  ASSERT_EQ(bobjSend(n, ZFG_MSG_REGENERATE_CHECK, &check), 0);
  EXPECT_EQ(check.first[0], 36);
  EXPECT_EQ(check.second[1], 28);
  tagZFG_BziRegenParm rq;
  rq.kind = ZFG_REGEN_SIZES;
  rq.sizes = &sizes;
  ASSERT_EQ(bobjSend(n, ZFG_MSG_REBUILD, &rq), 0);
  EXPECT_EQ(ends(n), (std::vector<std::pair<float, float>>{{36, 28}, {36, 28}}));
  for (const FigPort& p : hs::fig::data(n)->ports) EXPECT_EQ(p.size[0], 36);
  B_FigNode* plain = sheath(0, 0, 50);
  ASSERT_TRUE(plain);
  EXPECT_EQ(hs::fig::data(plain)->ports[0].size[0], 50);
  EXPECT_GT(hs::fig::data(plain)->ports[0].size[1], 50);   // its outside diameter
}

}  // namespace

namespace {

class BoxData : public PartDrawing {
 protected:
  // A hanger support: its bar from `bar` 600 along x, its leg 800 up from the bar's end (the
  // orientation point last).
  B_FigNode* hanger(const char* code, tagRPT3 bar, uint16_t w = 0, uint16_t h = 0) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, code, bar, {{bar.x + 600, bar.y, bar.z}, {bar.x, bar.y, bar.z + 800}, {bar.x, bar.y + 1, bar.z}});
    sizes(&attr, w, h, 2, 0);
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
};

// The channel hangers keep their steel's section (height, width) as box data, flagged 0x20 in
// the part flag word; the angle hangers and every other part keep none.
TEST_F(BoxData, ChannelHangersKeepTheirSection) {
  const struct {
    const char* code;
    uint16_t w, h;
    int filled;
    int32_t v0, v1;
  } cases[] = {
      {"DSNTSIJIC0", 75, 150, 1, 150, 75},
      {"DSNTUKEKC0", 0, 0, 1, 100, 50},   // made without sizes: a channel 100 high, 50 wide
      {"DSNTSIJIL0", 75, 150, 0, 0, 0},
      {"DSNTUKEKL0", 75, 150, 0, 0, 0},
      {"DSNTBRKTL0", 75, 150, 0, 0, 0},
  };
  for (const auto& c : cases) {
    B_FigNode* n = hanger(c.code, {1000, 0, 2800}, c.w, c.h);
    ASSERT_TRUE(n) << c.code;
    Z_CBziComn b(n);
    EXPECT_EQ(b.GetPartFlag() & 0x1021u, c.filled ? 0x1021u : 0x1001u) << c.code;
    int32_t v[16];
    std::memset(v, 0x5A, sizeof v);
    EXPECT_EQ(b.GetGbxDataEx(v), c.filled) << c.code;
    EXPECT_EQ(v[0], c.v0) << c.code;
    EXPECT_EQ(v[1], c.v1) << c.code;
    for (int i = 2; i < 16; ++i) EXPECT_EQ(v[i], 0) << c.code << " " << i;
    EXPECT_EQ(b.GetGbxDataEx(0), c.v0) << c.code;
    EXPECT_EQ(b.GetGbxDataEx(1), c.v1) << c.code;
    EXPECT_EQ(b.GetGbxDataEx(16), 0);
    EXPECT_EQ(b.GetGbxDataEx(-1), 0);
    // The support is its bar and its leg.
    tagRPT3 p{};
    ASSERT_EQ(b.GetVectPoi(2, &p), 1) << c.code;
    EXPECT_DOUBLE_EQ(p.z, 3600) << c.code;
  }
  EXPECT_EQ(zfigBziPartFlagOfCode("DSNTSIJIC0"), 0x1021u);
  EXPECT_EQ(Z_CBziComn(duct({0, 0, 0}, {1000, 0, 0})).GetGbxDataEx(0), 0);
  EXPECT_EQ(Z_CBziComn(nullptr).GetGbxDataEx(1), 0);
  EXPECT_EQ(Z_CBziComn(nullptr).GetGbxDataEx(static_cast<int32_t*>(nullptr)), 0);
}

}  // namespace
