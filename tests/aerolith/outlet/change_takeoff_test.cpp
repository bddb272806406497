// "tanemo 502" on outlets whose take-off records, layers and joined members a session cannot set
// up: an anemostat in a box carries the box size and sound-lining area on its box and the size
// text and kind on the anemostat inside; a change keeps those that still hold and drops those it
// makes stale (in section views too), keeps or moves the outlet's layers, and deletes an elbow
// its neck leaves.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "bgb_iflayer.h"
#include "bgb_layername.h"
#include "buser.h"
#include "figcode.h"
#include "figstore.h"
#include "drawing_view.h"
#include "part_record.h"
#include "session_runner.h"
#include "zco_compdisp.h"

namespace {

class ChangeTakeOff : public hs::test::SessionTest {
 protected:
  ChangeTakeOff() : SessionTest("change") {}
  void SetUp() override {
    SessionTest::SetUp();
    runner->session().setDataDir(HS_EXAMPLE_DATA);
    // An anemostat "#25" in a box at (1000, 1000), the figure #1 with the anemostat #2 inside.
    ASSERT_TRUE(run("load aerolith\nnew\n"
                    "dialog 4186 set 1994 \"#0\"\ndialog 4186 set 1975 \"#0\"\ndialog 4186 set 1992 \"#3\"\n"
                    "dialog 4186 set 1978 \"#1\"\ndialog 4186 set 1996 \"#0\"\ndialog 4186 ok\n"
                    "run tanemo\nkey enter\npoint 1000 1000\npoint 2000 1000\nkey escape\n"));
    box = figure(1);
    ASSERT_NE(box, nullptr);
    const uint32_t whl[3] = {500, 300, 500};
    const double area = 1.5;
    char text[21] = "C2-25";
    ASSERT_EQ(buserAddAttr(box, 5828, whl, 12), 1);
    ASSERT_EQ(buserAddAttr(box, 5836, &area, 8), 1);
    ASSERT_EQ(buserAddAttr(inner(), 5829, text, 21), 1);
    ASSERT_EQ(buserAddAttr(inner(), 5814, text, 21), 1);
  }
  B_FigNode* figure(uint32_t id) { return bfigNode(hs::test::drawing(), id); }
  double levelOf(B_FigNode* f) {
    double v = 0;
    bobjSend(f, ZCO_MSG_LEVEL_GET, &v);
    return v;
  }
  B_FigNode* inner() {
    for (B_FigNode* k : hs::test::childrenOf(box))
      if (bfigHandleID(k) == 0x50120) return k;
    return nullptr;
  }
  // The change of the box #1 through the dialog lines given.
  void change(const std::string& dialog) {
    ASSERT_TRUE(run(dialog + "dialog 4186 ok\nrun tanemo 502\npick 1\nkey enter\nkey escape\n"));
    ASSERT_TRUE(bfigIsAlive(box));
    ASSERT_NE(inner(), nullptr);
  }
  B_FigNode* box = nullptr;
};

TEST_F(ChangeTakeOff, HeightsAloneKeepEveryRecord) {
  change("dialog 4186 set 1996 2700\n");
  EXPECT_EQ(buserSearchAttr(box, 5828), 1);
  EXPECT_EQ(buserSearchAttr(box, 5836), 1);
  EXPECT_EQ(buserSearchAttr(inner(), 5829), 1);
  EXPECT_EQ(buserSearchAttr(inner(), 5814), 1);
}

// Another size: the size text goes, and so do the box records (its box takes other sizes).
TEST_F(ChangeTakeOff, SizeDropsTheSizeTextAndTheBoxRecords) {
  change("dialog 4186 set 1992 \"#5\"\n");
  EXPECT_EQ(buserSearchAttr(box, 5828), 0);
  EXPECT_EQ(buserSearchAttr(box, 5836), 0);
  EXPECT_EQ(buserSearchAttr(inner(), 5829), 0);
  EXPECT_EQ(buserSearchAttr(inner(), 5814), 1);
}

TEST_F(ChangeTakeOff, KindDropsTheKindToo) {
  change("dialog 4186 set 1975 \"#3\"\ndialog 4186 set 1992 \"#3\"\n");
  EXPECT_EQ(buserSearchAttr(inner(), 5829), 0);
  EXPECT_EQ(buserSearchAttr(inner(), 5814), 0);
  char code[64] = {};
  ASSERT_EQ(bfigGetPartCode(inner(), code, sizeof code), 1);
  EXPECT_STREQ(code, "A0W12%DSNTANEMB2_004");
}

// An outlet on exactly the equipment layers "機器簡略図形" (its box) and "機器基準線" (the outlet
// inside) keeps them; one whose own layer is hidden moves to the first of its layers in use.
TEST_F(ChangeTakeOff, LayersKeptOrMovedToOneInUse) {
  BGB_CZum* zum = hs::test::drawing();
  const int32_t simple = bgbLayerAdd(zum, 4, "機器簡略図形"), base = bgbLayerAdd(zum, 4, "機器基準線");
  ASSERT_GE(simple, 0);
  ASSERT_GE(base, 0);
  auto put = [](B_FigNode* f, int32_t layer) {
    BFG_LayerChoice c;
    c.number = layer;
    ASSERT_EQ(bobjSend(f, FIG_MSG_SET_LAYER, &c), 0);
  };
  put(box, simple);
  put(inner(), base);
  change("dialog 4186 set 1996 2700\n");
  EXPECT_EQ(bfigLayerOf(box).GetNumber(), simple);
  EXPECT_EQ(bfigLayerOf(inner()).GetNumber(), base);

  // The box picked, then its layer hidden before the change runs.
  const int32_t hidden = bgbLayerAdd(zum, 5, "A"), used = bgbLayerAdd(zum, 5, "B");
  put(box, hidden);
  put(inner(), used);
  ASSERT_TRUE(run("dialog 4186 set 1996 2600\ndialog 4186 ok\nrun tanemo 502\npick 1\n"));
  ASSERT_EQ(bgbLayerSetState(zum, hidden, 0), 1);
  ASSERT_TRUE(run("key enter\nkey escape\n"));
  EXPECT_EQ(levelOf(box), 2830);
  EXPECT_EQ(bfigLayerOf(box).GetNumber(), used);
  EXPECT_EQ(bfigLayerOf(inner()).GetNumber(), used);
}

// An elbow joined on an outlet's neck is deleted when the change moves the neck off it.
TEST_F(ChangeTakeOff, ElbowCutOffByALowerNeckIsDeleted) {
  BGB_CZum* zum = hs::test::drawing();
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  partRecord(&rec, &attr, zum, zum->firstSheet, "DSPID91S00", {5000, 5000, 4000}, {{7000, 5000, 4000}, {5000, 5000, 0}});
  attr.sysKind = 3;
  for (auto& d : attr.dia) d = 250;
  for (auto& p : attr.wh) p[0] = 250, p[1] = 250;
  B_FigNode* elbow = bobjCreate(zum->firstSheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_NE(elbow, nullptr);
  ASSERT_EQ(hs::test::portCount(elbow), 2u);
  tagRPT3 down = hs::test::port(elbow, 1).pos;
  if (hs::test::port(elbow, 0).dir.z < -0.9) down = hs::test::port(elbow, 0).pos;
  ASSERT_DOUBLE_EQ(down.z, std::round(down.z));
  // An anemostat "#25" (230 high) whose neck comes to the elbow's lower end: its ceiling is that
  // height less twice 230.
  const std::string ceiling = std::to_string(int(std::lround(down.z)) - 460);
  ASSERT_TRUE(run("dialog 4186 set 1978 \"#0\"\ndialog 4186 set 1996 " + ceiling + "\ndialog 4186 ok\nrun tanemo\n"
                  "key enter\npoint 5000 5000\npoint 6000 5000\nkey escape\n"));
  B_FigNode* outlet = nullptr;
  for (B_FigNode* f : hs::test::figures(zum))
    if (f != box && bfigHandleID(f) == 0x50120) outlet = f;
  ASSERT_NE(outlet, nullptr);
  ASSERT_EQ(hs::test::portCount(outlet), 1u);
  ASSERT_EQ(hs::test::port(outlet, 0).partner, elbow->id);
  ASSERT_TRUE(run("dialog 4186 set 1996 2700\ndialog 4186 ok\nanswer ok\nrun tanemo 502\npick " +
                  std::to_string(outlet->id) + "\nkey enter\nkey escape\n"));
  EXPECT_FALSE(bfigIsAlive(elbow));
  EXPECT_EQ(hs::test::port(outlet, 0).partner, 0u);
  EXPECT_DOUBLE_EQ(levelOf(outlet), 2930);
}

// The outlet's counterpart in a section view loses the stale records too.
TEST_F(ChangeTakeOff, SectionCounterpartLosesThemToo) {
  const int16_t plan = hs::test::drawing()->zid;
  ASSERT_TRUE(run("section 1 0 1000\n"));
  BGB_CZum* section = hs::test::drawing();
  ASSERT_NE(section->zid, plan);
  ASSERT_EQ(hs::test::figures(section).size(), 1u);   // the box carried into the section
  B_FigNode* copy = hs::test::figures(section)[0];
  const uint32_t whl[3] = {500, 300, 500};
  ASSERT_EQ(buserAddAttr(copy, 5828, whl, 12), 1);
  ASSERT_TRUE(run("view " + std::to_string(plan) + " activate\n"));
  change("dialog 4186 set 1992 \"#5\"\n");
  EXPECT_EQ(buserSearchAttr(box, 5828), 0);
  EXPECT_EQ(buserSearchAttr(copy, 5828), 0);
}

}  // namespace
