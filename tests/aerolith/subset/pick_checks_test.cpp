// The selection conditions and pick checks of the library steps: what the pattern delete lets be
// picked (a library component, not a routed member, nothing dead), what the registration's
// attribute source may be (a live figure in a live window) and the conditions that the shared
// callbacks set.
#include <gtest/gtest.h>

#include <string>

#include "ACMDSBST.h"
#include "Acmdsbs1.h"
#include "drawing_maker.h"
#include "figstore.h"
#include "framekit.h"
#include "library_fixture.h"
#include "part_drawing.h"
#include "stepkit.h"
#include "temp_folder.h"
#include "zco_compdisp.h"

namespace {

class PickChecks : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    ASSERT_FALSE(dir.path.empty());
    subset_fixture::writeComponents(dir.file("T.NCP"), {{"B0X-01", -500, -250, 500, 250, 300}}, {});
    rec.pickList = &picks;
  }
  void TearDown() override {
    rec.pickList = nullptr;
    PartDrawing::TearDown();
  }
  B_FigNode* component(tagRPT at) {
    if (disp.SeqFileToNodeLink("B0X-01", dir.file("T.NCP").c_str()) != 1) return nullptr;
    return disp.DrawProc(sheet, at, 0);
  }
  // The figure picked last in window `zid`.
  void pick(B_FigNode* n, int16_t zid) {
    tagBCD_PickRec p{};
    p.zid = zid;
    p.node = n;
    picks.Add(p);
  }
  TempFolder dir{"hs_pick_checks"};
  ZCO_CCompDisp disp;
  B_CAEAR<tagBCD_PickRec> picks{10, 10};
  tagBCD_WIZD_Save rec{};
};

TEST_F(PickChecks, PatternDeleteTakesLibraryComponentsOnly) {
  B_FigNode* comp = component({1000, 1000});
  ASSERT_NE(comp, nullptr);
  B_FigNode* run = duct({0, 0, 0}, {3000, 0, 0});
  ASSERT_NE(run, nullptr);
  B_FigNode* line = figure(0x10);
  B_FigNode* gone = component({4000, 1000});
  ASSERT_NE(gone, nullptr);
  ASSERT_EQ(bobjDelete(gone, 0), 0);
  struct Case {
    const char* what;
    B_FigNode* node;
    int answer;
  } cases[] = {{"a placed library component", comp, BCD_CB_ACCEPT},
               {"a routed straight duct", run, BCD_CB_REFUSE},
               {"a plain line", line, BCD_CB_REFUSE},
               {"a deleted component", gone, BCD_CB_REFUSE},
               {"nothing", nullptr, BCD_CB_REFUSE}};
  for (const Case& c : cases) EXPECT_EQ(acmdSbsPickCheckPattern(c.node, nullptr), c.answer) << c.what;

  // The step's filter applies the check to the last pick, and refuses a pick whose window is gone.
  pick(run, zum->zid);
  pick(comp, zum->zid);
  EXPECT_EQ(acmdSbsPickFilterPattern(nullptr, &rec), BCD_CB_ACCEPT);
  pick(comp, int16_t(zum->zid + 77));
  EXPECT_EQ(acmdSbsPickFilterPattern(nullptr, &rec), BCD_CB_REFUSE);
  picks.RemoveAll();
  EXPECT_EQ(acmdSbsPickFilterPattern(nullptr, &rec), BCD_CB_REFUSE);
}

TEST_F(PickChecks, PatternDeleteConditionsAllowPartsAndMembers) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x70, 1);
  rec.resetFlag = 0;
  acmdSbsSelCondPattern(nullptr, &rec);
  EXPECT_TRUE(BGB_sCSel.AllowsKind(0x70)) << "the conditions stay without a reset";
  rec.resetFlag = 1;
  acmdSbsSelCondPattern(nullptr, &rec);
  EXPECT_TRUE(BGB_sCSel.AllowsKind(FIG_KIND_COMPONENT));
  EXPECT_TRUE(BGB_sCSel.AllowsKind(FIG_KIND_MEMBER));
  EXPECT_FALSE(BGB_sCSel.AllowsKind(0x70));
}

TEST_F(PickChecks, RegistrationSourceMustLiveInALiveWindow) {
  B_FigNode* comp = component({1000, 1000});
  ASSERT_NE(comp, nullptr);
  pick(comp, zum->zid);
  EXPECT_EQ(acmdSubsetRegistPickCheck(nullptr, &rec), BCD_CB_ACCEPT);
  pick(comp, int16_t(zum->zid + 77));
  EXPECT_EQ(acmdSubsetRegistPickCheck(nullptr, &rec), BCD_CB_REFUSE) << "the window is gone";
  pick(comp, zum->zid);
  ASSERT_EQ(bobjDelete(comp, 0), 0);
  EXPECT_EQ(acmdSubsetRegistPickCheck(nullptr, &rec), BCD_CB_REFUSE) << "the figure is gone";
  EXPECT_EQ(acmdSubsetRegistPickCheck(nullptr, nullptr), BCD_CB_REFUSE);
}

TEST_F(PickChecks, SharedConditionsOfTheRegistration) {
  // Components alone for the attribute source, whatever was allowed before.
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  acmdSelCondText(nullptr, &rec);
  EXPECT_TRUE(BGB_sCSel.AllowsKind(FIG_KIND_COMPONENT));
  EXPECT_FALSE(BGB_sCSel.AllowsKind(FIG_KIND_MEMBER));

  // The default overlap conditions on a reset, and the current input's pick words 1, 1, 3.
  tagBCD_InputItem items[2]{};
  rec.inputItems = items;
  rec.inputCount = 2;
  rec.curInput = 1;
  rec.resetFlag = 1;
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x70, 1);
  EXPECT_EQ(acmdSelCondOverlapDefault(nullptr, &rec), 0);
  EXPECT_EQ(items[1].words[0], 1);
  EXPECT_EQ(items[1].words[1], 1);
  EXPECT_EQ(items[1].words[2], 3);
  EXPECT_EQ(items[0].words[0], 0) << "other inputs stay";
  EXPECT_TRUE(BGB_sCSel.AllowsKind(FIG_KIND_MEMBER)) << "the default conditions allow members";
  rec.inputItems = nullptr;
}

}  // namespace
