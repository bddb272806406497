// Host services of the selection and equipment commands: the part code of a figure, the outlet
// record of a component, the support-hardware test, the scan flags of a chain cut by stop
// members, and freeing the figure selected last.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "bsel.h"
#include "figcode.h"
#include "figstore_internal.h"
#include "part_drawing.h"
#include "zchain.h"
#include "zco_tanemo.h"
#include "zfg_support.h"

namespace {

class EquipServices : public PartDrawing {};

TEST_F(EquipServices, PartCodeOfMembersAndComponents) {
  B_FigNode* d = duct({0, 0, 0}, {2000, 0, 0});
  B_FigNode* c = figure(0x50120);
  hs::fig::data(c)->code = "A0W11%DSNTANEM01_001";
  B_FigNode* bare = figure(0x50120);
  char buf[64];
  EXPECT_EQ(bfigGetPartCode(d, buf, sizeof buf), 1);
  EXPECT_STREQ(buf, "DDCTD01STT");
  EXPECT_EQ(bfigGetPartCode(c, buf, sizeof buf), 1);
  EXPECT_STREQ(buf, "A0W11%DSNTANEM01_001");
  char small[7];
  EXPECT_EQ(bfigGetPartCode(c, small, sizeof small), 1);
  EXPECT_STREQ(small, "A0W11%");   // cut to the buffer
  EXPECT_EQ(bfigGetPartCode(bare, buf, sizeof buf), 0);
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(bfigGetPartCode(nullptr, buf, sizeof buf), 0);
}

TEST_F(EquipServices, OutletRecordOnlyOnComponentsThatCarryIt) {
  B_FigNode* outlet = figure(0x50120);
  tagZ_FigAttrComp_Tanemo rec{};
  rec.box = 1;
  rec.kind = 2;
  rec.boxL = 600;
  rec.soundLined = 1;
  rec.SetKataban(3);
  BFG_AttrInfo info;
  info.length = sizeof rec;
  info.kind = ZCO_ALT_TANEMO;
  ASSERT_EQ(bfigAltAttrAdd(outlet, &info, &rec), 1);
  ZCO_TanemoQuery q;
  ASSERT_EQ(bobjSend(outlet, ZCO_MSG_TANEMO_GET, &q), 0);
  EXPECT_EQ(q.rec.box, 1);
  EXPECT_EQ(q.rec.kind, 2);
  EXPECT_EQ(q.rec.boxL, 600u);
  EXPECT_EQ(q.rec.soundLined, 1);
  EXPECT_EQ(q.rec.GetKataban(), 3);
  EXPECT_EQ(bobjSend(figure(0x50120), ZCO_MSG_TANEMO_GET, &q), FIG_MSG_REFUSED);
  EXPECT_EQ(bobjSend(duct({0, 0, 0}, {1000, 0, 0}), ZCO_MSG_TANEMO_GET, &q), FIG_MSG_REFUSED);
}

TEST_F(EquipServices, SupportTestAnswersNoForRunMembers) {
  EXPECT_EQ(bobjSend(duct({0, 0, 0}, {1000, 0, 0}), ZFG_MSG_IS_SUPPORT, nullptr), 0);
  EXPECT_EQ(bobjSend(figure(0x50120), ZFG_MSG_IS_SUPPORT, nullptr), 0);
}

TEST_F(EquipServices, ScanFlagsMarkWhatLiesBeyondTheStops) {
  // Four ducts end to end: a (0-1000), b (1000-2000), c (2000-3000), e (3000-4000).
  B_FigNode* a = duct({0, 0, 0}, {1000, 0, 0});
  B_FigNode* b = duct({1000, 0, 0}, {2000, 0, 0});
  B_FigNode* c = duct({2000, 0, 0}, {3000, 0, 0});
  B_FigNode* e = duct({3000, 0, 0}, {4000, 0, 0});
  for (B_FigNode* n : {a, b, c, e}) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  Z_CChainInfo chain;
  chain.SetKeyScan(1000);
  ASSERT_EQ(chain.GetChainInfoData(b, nullptr, 0), 0);
  ASSERT_EQ(chain.GetCount(), 4);
  chain.FlagInitAll();
  auto flag = [&](B_FigNode* n) { return chain.GetScanFlag(chain.GetChainTblNo(n)); };
  // No stops: nothing is beyond.
  for (B_FigNode* n : {a, b, c, e}) EXPECT_EQ(flag(n), 0);
  // The stop c: e lies beyond it; a, b and c itself do not.
  EXPECT_EQ(chain.ScanSetFigNo(c, 0), 0);
  EXPECT_EQ(flag(a), 0);
  EXPECT_EQ(flag(b), 0);
  EXPECT_EQ(flag(c), 0);
  EXPECT_EQ(flag(e), 1);
  // A second stop a leaves nothing beyond on its side (a is the end of the run).
  chain.ScanSetFigNo(a, 0);
  EXPECT_EQ(flag(a), 0);
  EXPECT_EQ(flag(e), 1);
  // FlagInitAll forgets the stops.
  chain.FlagInitAll();
  EXPECT_EQ(flag(e), 0);
}

TEST_F(EquipServices, FreeLastTakesBackTheLatestSelection) {
  B_FigNode* a = duct({0, 0, 0}, {1000, 0, 0});
  B_FigNode* b = duct({0, 1000, 0}, {1000, 1000, 0});
  const int16_t zid = zum->zid;
  EXPECT_EQ(bselExecSelFreeLast(zid), 0);
  bselExecSelect(zid, a, 1);
  bselExecSelect(zid, b, 1);
  EXPECT_EQ(bselExecSelFreeLast(zid), 1);
  EXPECT_EQ(bselGetSelCount(zid), 1);
  void* h = nullptr;
  ASSERT_EQ(bselGetSelFigInit(&h, zid, 1, nullptr), 0);
  B_FigNode* f = nullptr;
  EXPECT_EQ(bselGetSelFigInf(h, 1, &f, nullptr), 0);
  EXPECT_EQ(f, a);
  bselGetSelFigEnd(h);
  EXPECT_EQ(bselExecSelFreeLast(zid), 1);
  EXPECT_EQ(bselExecSelFreeLast(zid), 0);
}

}  // namespace
