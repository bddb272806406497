// The question a refrigerant run asks before it changes a member's sizes: none when the member
// is of the run's composition, usage and sizes, or the run said yes before; No refuses (and is
// asked again), Yes goes on; a drawing of branch kits asks its own question; told instead of
// asked with the flag, and nothing at all for a run that starts at equipment.
#include <gtest/gtest.h>

#include <string>

#include "AcmdReib.h"
#include "codekit.h"
#include "part_drawing.h"
#include "refrig_pipe.h"
#include "ventui.h"
#include "zbzi.h"

namespace {

class Answer : public hs::UiSession {
 public:
  int answerMessageBox(const std::string&, const std::string&, UINT) override { return reply; }
  bool nextDialogAction(int, hs::DialogAction&) override { return false; }
  int reply = IDYES;
};

class SizeCheck : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    hs::setUiSession(&box);
    pipe = refrigPipe(zum, sheet, {0, 0, 2650}, {4000, 0, 2650});
    ASSERT_NE(pipe, nullptr);
    member.SetNode(pipe);
    w.zid = zum->zid;
    // The run in the pipe's composition, usage and sizes.
    AGB_sCSys.SetYoto(0, member.GetBziYoto());
    for (int k = 0; k < 4; ++k) AGB_sCSys.block.gas[k] = 15.88, AGB_sCSys.block.liquid[k] = 9.52;
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    PartDrawing::TearDown();
  }
  static int keyed(uint32_t code) {
    int n = 0;
    for (const auto& ev : hs::events())
      if (ev.kind == "keyed" && ev.code == int64_t(code)) ++n;
    return n;
  }
  int check(int flag) { return acmdReibConfirmSizeChange(&member, &w, nullptr, flag); }
  Answer box;
  B_FigNode* pipe = nullptr;
  Z_CBziComn member{nullptr};
  tagACD_ReibaiWork w;
};

TEST_F(SizeCheck, AMemberOfTheRunsSizesAsksNothing) {
  EXPECT_EQ(check(0), 1);
  EXPECT_EQ(check(1), 1);
  EXPECT_EQ(keyed(0x500400EC) + keyed(0x50040105), 0);
  EXPECT_EQ(w.sizeAnswer, 0);
}

TEST_F(SizeCheck, NoRefusesAndIsAskedAgainYesGoesOnAndIsNotAskedAgain) {
  for (auto& g : AGB_sCSys.block.gas) g = 19.1;
  box.reply = IDNO;
  EXPECT_EQ(check(0), 0);
  EXPECT_EQ(w.sizeAnswer, 2);
  EXPECT_EQ(keyed(0x500400EC), 1);
  box.reply = IDYES;
  EXPECT_EQ(check(0), 2);
  EXPECT_EQ(w.sizeAnswer, 1);
  EXPECT_EQ(keyed(0x500400EC), 2);
  EXPECT_EQ(check(0), 1);
  EXPECT_EQ(keyed(0x500400EC), 2);
}

TEST_F(SizeCheck, AnotherUsageOrCompositionAsksToo) {
  AGB_sCSys.SetYoto(0, int16_t(member.GetBziYoto() + 1));
  EXPECT_EQ(check(0), 2);
  EXPECT_EQ(keyed(0x500400EC), 1);
  AGB_sCSys.SetYoto(0, member.GetBziYoto());
  // A gas-only run of the pipe's gas size against the pair.
  w.sizeAnswer = 0;
  AGB_sCSys.block.gasOnly = 15.88;
  ACD_BziSizeReibai bar{nullptr, 1};
  bar.lineComposition = 16;
  EXPECT_EQ(acmdReibConfirmSizeChange(&member, &w, &bar, 0), 2);
  EXPECT_EQ(keyed(0x500400EC), 2);
  bar.lineComposition = 18;
  w.sizeAnswer = 0;
  EXPECT_EQ(acmdReibConfirmSizeChange(&member, &w, &bar, 0), 1);
}

TEST_F(SizeCheck, BranchKitDrawingsAskTheirOwnQuestionAndTheFlagTellsInstead) {
  for (auto& g : AGB_sCSys.block.gas) g = 19.1;
  ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(zum);
  ASSERT_NE(shoki, nullptr);
  shoki->reibai.SetBunkiKbn(2);
  EXPECT_EQ(check(0), 2);
  EXPECT_EQ(keyed(0x50040125), 1);
  w.sizeAnswer = 0;
  EXPECT_EQ(check(1), 1);
  EXPECT_EQ(keyed(0x50040104), 1);
  shoki->reibai.SetBunkiKbn(0);
  w.sizeAnswer = 0;
  EXPECT_EQ(check(1), 1);
  EXPECT_EQ(keyed(0x50040105), 1);
  // A run that starts at equipment takes the sizes without a word.
  w.sizeAnswer = 0;
  w.startEquipment = pipe;
  EXPECT_EQ(check(1), 2);
  EXPECT_EQ(keyed(0x50040104) + keyed(0x50040105), 2);
}

}  // namespace
