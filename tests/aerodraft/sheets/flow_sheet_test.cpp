// The flow command's result sheets in a drawing of the host: found by exact name, made at the
// end of the drawing, and made anew with the figures of the old one gone.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "ACD_FlowSizeMas.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "drawing_maker.h"
#include "host_test.h"

namespace {

class FlowSheets : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::test::newDrawing();
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (BGB_CSheet* s = zum->firstSheet; s; s = s->next) out.push_back(s->GetSheetName());
    return out;
  }
  BGB_CSheet* named(const char* name) {
    BGB_CSheet* s = hs::test::addSheet(zum, name);
    return s;
  }
  BGB_CZum* zum = nullptr;
};

TEST_F(FlowSheets, ASheetIsFoundByItsExactName) {
  BGB_CSheet* error = named("流量エラー");
  named("流量エラー");
  EXPECT_EQ(acmdFlowGetSheet(zum, "流量エラー"), error);   // the first of two
  EXPECT_EQ(acmdFlowGetSheet(zum, "流量"), nullptr);
  EXPECT_EQ(acmdFlowGetSheet(zum, "流量エラー "), nullptr);
  EXPECT_EQ(acmdFlowGetSheet(zum, nullptr), nullptr);
  EXPECT_EQ(acmdFlowGetSheet(nullptr, "流量エラー"), nullptr);
  EXPECT_EQ(acmdFlowCreateSheet(zum, nullptr, 1), nullptr);
}

TEST_F(FlowSheets, AMissingSheetIsMadeAtTheEndAndAnExistingOneIsKeptAndShown) {
  const std::vector<std::string> before = names();
  BGB_CSheet* made = acmdFlowCreateSheet(zum, "管サイズ変更", 0);
  ASSERT_NE(made, nullptr);
  std::vector<std::string> expected = before;
  expected.push_back("管サイズ変更");
  EXPECT_EQ(names(), expected);
  EXPECT_TRUE(made->dispEnabled);

  made->DispEnable(0);
  B_FigNode* fig = hs::test::makeFigure(made, FIG_KIND_TEXT);
  EXPECT_EQ(acmdFlowCreateSheet(zum, "管サイズ変更", 0), made);
  EXPECT_TRUE(made->dispEnabled);
  EXPECT_TRUE(bfigIsAlive(fig));
  EXPECT_EQ(names(), expected);
}

TEST_F(FlowSheets, RecreatingDeletesTheFirstSheetOfTheNameWithItsFigures) {
  BGB_CSheet* first = named("流量エラー");
  BGB_CSheet* second = named("流量エラー");
  BGB_CSheet* other = named("平面");
  B_FigNode* onFirst = hs::test::makeFigure(first, FIG_KIND_TEXT);
  B_FigNode* onSecond = hs::test::makeFigure(second, FIG_KIND_TEXT);
  B_FigNode* onOther = hs::test::makeFigure(other, FIG_KIND_TEXT);
  const size_t sheetsBefore = names().size();

  BGB_CSheet* fresh = acmdFlowCreateSheet(zum, "流量エラー", 1);
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, first);
  EXPECT_NE(fresh, second);
  EXPECT_EQ(names().size(), sheetsBefore);   // one gone, one made
  EXPECT_EQ(names().back(), "流量エラー");
  EXPECT_EQ(acmdFlowGetSheet(zum, "流量エラー"), second);
  EXPECT_FALSE(bfigIsAlive(onFirst));
  EXPECT_TRUE(bfigIsAlive(onSecond));
  EXPECT_TRUE(bfigIsAlive(onOther));
  for (B_FigNode* f : hs::test::figures(zum)) EXPECT_NE(bfigGetNodeSheet(f), first);

  // Sheets made after a deletion still join the drawing.
  BGB_CSheet* later = acmdFlowCreateSheet(zum, "管サイズ変更", 0);
  EXPECT_EQ(names().back(), "管サイズ変更");
  EXPECT_EQ(acmdFlowGetSheet(zum, "管サイズ変更"), later);
}

TEST_F(FlowSheets, TheDrawingsOnlySheetIsNeverDeleted) {
  BGB_CSheet* only = zum->firstSheet;
  ASSERT_NE(only, nullptr);
  ASSERT_EQ(only->next, nullptr);
  only->SetSheetName("流量エラー", 1, 0);
  EXPECT_EQ(acmdFlowCreateSheet(zum, "流量エラー", 1), only);
  EXPECT_EQ(zum->firstSheet, only);
}

}  // namespace
