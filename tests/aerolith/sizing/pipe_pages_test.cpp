// The water, steam and condensate pages of the calculator through the session engine.
#include <gtest/gtest.h>

#include "ACD_DM40.h"
#include "ACD_DM50.h"
#include "calculator_fixture.h"

namespace {

// The water page's default pick (200 L/min, 40 mmAq/m, the default velocity rows), worked by
// hand: 50 A (52.9 mm) runs at 1.52 m/s within its 2.0 but loses 72.8 mmAq/m; 65 A (67.9 mm)
// runs at 0.92 m/s and loses 19.8.
TEST_F(Calculator, WaterPagePicksAndTransfers) {
  dmeas();
  ASSERT_TRUE(activate(2));
  auto* p = page<ACD_CDMasMizuPipe>(2);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->CtlText(IDC_DMAS_SIZE), "Ａ        ： 65");
  EXPECT_EQ(p->CtlText(IDC_DMAS_VLIMIT_LABEL), "2.0");
  EXPECT_NEAR(std::atof(p->CtlText(IDC_DMAS_R).c_str()), 19.8, 0.4);
  EXPECT_NEAR(std::atof(p->CtlText(IDC_DMAS_PIPE_V).c_str()), 0.92, 0.01);
  EXPECT_FALSE(p->IsCtlVisible(IDC_DMAS_WAY_DARCY));
  EXPECT_EQ(p->m_first, p->IndexOf(65) - 3);
  p->UserClick(IDC_DMAS_FORWARD);
  EXPECT_EQ(forwarded(), (std::vector<std::string>{"3:65,65"}));
  // Without the loss limit the velocity rows decide: 50 A.
  p->UserClick(IDC_DMAS_LOSS_CHECK);
  EXPECT_EQ(p->CtlText(IDC_DMAS_SIZE), "Ａ        ： 50");
  // Neither: the first size of the table.
  p->UserClick(IDC_DMAS_VLIMIT_CHECK);
  EXPECT_EQ(p->CtlText(IDC_DMAS_SIZE), "Ａ        ： 6");
  EXPECT_EQ(p->CtlText(IDC_DMAS_VLIMIT_LABEL), "");
}

TEST_F(Calculator, WaterLossUnitsAndChecks) {
  dmeas();
  ASSERT_TRUE(activate(2));
  auto* p = page<ACD_CDMasMizuPipe>(2);
  sheet()->ApplyDrawSetting(0);
  EXPECT_EQ(p->ComboItemText(IDC_DMAS_LOSS, 0), "400");
  EXPECT_EQ(p->CtlText(IDC_DMAS_LOSS_UNIT), "[Pa/m]");
  EXPECT_EQ(p->CtlText(IDC_DMAS_FLOW_UNIT), "[L/min]");
  typeEnter(p, IDC_DMAS_LOSS, "5000");
  EXPECT_EQ(p->m_loss, 500);
  typeEnter(p, IDC_DMAS_LOSS, "100000");
  EXPECT_EQ(keyed().back()->code, 0x5004007B);
  EXPECT_EQ(keyed().back()->text, "10\t99990");
  EXPECT_EQ(p->CtlText(IDC_DMAS_LOSS), "5000");
  p->UserSetText(IDC_DMAS_LOSS, "45");
  sheet()->ApplyDrawSetting(1);
  EXPECT_EQ(p->ComboItemText(IDC_DMAS_LOSS, 0), "500");
  EXPECT_EQ(p->CtlText(IDC_DMAS_LOSS_UNIT), "[㎜Aq/m]");
}

TEST_F(Calculator, WaterDialogsSortAndRefuse) {
  dmeas();
  ASSERT_TRUE(activate(2));
  auto* p = page<ACD_CDMasMizuPipe>(2);
  run("dialog 4155 set 1537 50\ndialog 4155 set 1528 2.0\ndialog 4155 set 1539 20\ndialog 4155 set 1530 1.0\n"
      "dialog 4155 set 1541 0\ndialog 4155 set 1531 0\ndialog 4155 set 1533 125\ndialog 4155 set 1535 3.5\n"
      "dialog 4155 ok\n");
  p->UserClick(IDC_DMAS_VLIMIT);
  const int sizes[4] = {20, 50, 125, 0};
  const double vels[4] = {1.0, 2.0, 3.5, 0.0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p->m_limits[i].size, sizes[i]);
    EXPECT_DOUBLE_EQ(p->m_limits[i].velocity, vels[i]);
  }
  struct Case {
    const char* actions;
    uint32_t code;
  } refused[] = {
      {"dialog 4155 set 1537 50\ndialog 4155 ok\ndialog 4155 cancel\n", 0x50040017},
      {"dialog 4155 set 1537 0\ndialog 4155 set 1539 0\ndialog 4155 set 1541 0\ndialog 4155 set 1533 0\n"
       "dialog 4155 ok\ndialog 4155 cancel\n",
       0x14001A},
      {"dialog 4155 set 1537 10000\ndialog 4155 ok\ndialog 4155 cancel\n", 0x14004A},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.actions);
    run(c.actions);
    p->UserClick(IDC_DMAS_VLIMIT);
    ASSERT_FALSE(keyed().empty());
    EXPECT_EQ(keyed().back()->code, c.code);
    EXPECT_EQ(p->m_limits[0].size, 20);
  }
  // The detail dialog: defaults by "初期化"; a density out of range is refused.
  run("dialog 4159 set 1526 0.05\ndialog 4159 ok\ndialog 4159 press 2044\ndialog 4159 ok\n");
  p->m_rho = 1000;
  p->UserClick(IDC_DMAS_DETAIL);
  EXPECT_EQ(keyed().back()->text, "0.1\t9999.9");
  EXPECT_DOUBLE_EQ(p->m_rho, 998.2);
  EXPECT_DOUBLE_EQ(p->m_nu, 1e-6);
}

// Steam 50 kg/h at 1.0 kgf/cm2 gauge, by hand: 25 A loses 0.217 kgf/cm2/100m, 32 A (35.7 mm)
// 0.060 at 11.8 m/s; 40 A (41.6 mm) runs at 8.68 m/s, within the reverse-slope 8.7.
TEST_F(Calculator, SteamPagePicksByTheSlopeMode) {
  dmeas();
  ASSERT_TRUE(activate(3));
  auto* p = page<ACD_CDMasJyokiPipe>(3);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->SendDlgItemMessage(IDC_DMAS_MODE_FORWARD, BM_GETSTATE) & BST_PUSHED, BST_PUSHED);
  EXPECT_EQ(p->CtlText(IDC_DMAS_SIZE), "Ａ        ： 32");
  EXPECT_EQ(p->CtlText(IDC_DMAS_VLIMIT_LABEL), "40.0");
  p->UserClick(IDC_DMAS_MODE_REVERSE);
  EXPECT_EQ(p->m_mode, 1);
  EXPECT_EQ(p->SendDlgItemMessage(IDC_DMAS_MODE_FORWARD, BM_GETSTATE) & BST_PUSHED, 0);
  EXPECT_EQ(p->CtlText(IDC_DMAS_SIZE), "Ａ        ： 40");
  EXPECT_EQ(p->CtlText(IDC_DMAS_VLIMIT_LABEL), "8.7");
  p->UserClick(IDC_DMAS_FORWARD);
  EXPECT_EQ(forwarded(), (std::vector<std::string>{"3:40,40"}));
  // Units change only the labels.
  sheet()->ApplyDrawSetting(0);
  EXPECT_EQ(p->ComboItemText(IDC_DMAS_LOSS, 0), "0.10");
  EXPECT_TRUE(p->IsCtlVisible(1242));
  EXPECT_FALSE(p->IsCtlVisible(1241));
  // A loss of 0 is taken; a pressure of 0 is refused.
  typeEnter(p, IDC_DMAS_LOSS, "0");
  EXPECT_EQ(p->m_loss, 0);
  typeEnter(p, IDC_DMAS_PRESSURE, "0");
  EXPECT_EQ(keyed().back()->text, "0.01\t99.99");
  EXPECT_EQ(p->CtlText(IDC_DMAS_PRESSURE), "1.00");
}

TEST_F(Calculator, SteamLimitDialogResetAndSort) {
  dmeas();
  ASSERT_TRUE(activate(3));
  auto* p = page<ACD_CDMasJyokiPipe>(3);
  p->UserClick(IDC_DMAS_MODE_RISER);
  // Riser mode: a reset, confirmed, restores all three ways.
  for (auto& l : p->m_limits) l.velocity[0] = l.velocity[1] = 1.0;
  run("dialog 4154 press 2044\ndialog 4154 ok\n");
  p->UserClick(IDC_DMAS_VLIMIT);
  EXPECT_EQ(keyed().back()->code, 0x500400AE);
  EXPECT_EQ(keyed().back()->text, "順勾配・逆勾配の内容も初期化されますが、よろしいですか？");
  const double riser[8] = {9.1, 10.3, 12.2, 13.5, 16.0, 18.3, 19.2, 21.9};
  const double reverse[8] = {6.6, 7.5, 8.7, 8.7, 8.7, 0.0, 0.0, 0.0};
  for (int i = 0; i < 8; ++i) {
    EXPECT_DOUBLE_EQ(p->m_limits[i].velocity[2], riser[i]);
    EXPECT_DOUBLE_EQ(p->m_limits[i].velocity[1], reverse[i]);
    EXPECT_DOUBLE_EQ(p->m_limits[i].velocity[0], 40.0);
  }
  EXPECT_DOUBLE_EQ(p->m_inner[7], 105.3);
  // Sizes 50, 20, 0, 32 in the first rows: sorted, zero rows after them.
  std::string clear;
  for (int id : {1533, 1549, 1556, 1562, 1565}) clear += "dialog 4154 set " + std::to_string(id) + " 0\n";
  run("dialog 4154 set 1537 50\ndialog 4154 set 1539 20\ndialog 4154 set 1541 0\n" + clear +
      "dialog 4154 set 1533 32\ndialog 4154 ok\n");
  p->UserClick(IDC_DMAS_VLIMIT);
  EXPECT_EQ(p->m_limits[0].size, 20);
  EXPECT_EQ(p->m_limits[1].size, 32);
  EXPECT_EQ(p->m_limits[2].size, 50);
  EXPECT_EQ(p->m_limits[3].size, 0);
  // A size of 1000 is refused with the bounds 0 and 999.
  run("dialog 4154 set 1537 1000\ndialog 4154 ok\ndialog 4154 cancel\n");
  p->UserClick(IDC_DMAS_VLIMIT);
  EXPECT_EQ(keyed().back()->text, "0\t999");
  // Declining the reset leaves the edits as they were.
  run("answer no\ndialog 4154 press 2044\ndialog 4154 ok\n");
  p->UserClick(IDC_DMAS_VLIMIT);
  EXPECT_EQ(p->m_limits[0].size, 20);
  EXPECT_EQ(p->m_limits[1].size, 32);
}

TEST_F(Calculator, CondensateTables) {
  dmeas();
  ASSERT_TRUE(activate(4));
  auto* p = page<ACD_CDMasKansuiHyou>(4);
  ASSERT_NE(p, nullptr);
  C_CSpreadSheet& g = p->Grid();
  EXPECT_EQ(p->Shown(), IDC_DMAS_LOW_HORIZONTAL);
  EXPECT_EQ(p->SendDlgItemMessage(IDC_DMAS_LOW_HORIZONTAL, BM_GETSTATE) & BST_PUSHED, BST_PUSHED);
  struct Case {
    int button, rows, cols, frozenCols;
    double width1, width3;
    int r, c;
    const char* text;
  } cases[] = {
      {IDC_DMAS_LOW_HORIZONTAL, 16, 13, 2, 800, 600, 2, 10, " 1,250"},
      {IDC_DMAS_LOW_VERTICAL, 11, 12, 2, 800, 600, 11, 12, "19,900"},
      {IDC_DMAS_HIGH1, 10, 11, 1, 1500, 700, 10, 11, "100,000"},
      {IDC_DMAS_HIGH2, 10, 11, 1, 1500, 700, 9, 10, ""},
      {IDC_DMAS_HIGH3, 11, 11, 1, 1500, 700, 11, 2, "  1,000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    p->UserClick(c.button);
    EXPECT_EQ(p->Shown(), c.button);
    EXPECT_EQ(g.GetMaxRows(), c.rows);
    EXPECT_EQ(g.GetMaxCols(), c.cols);
    EXPECT_EQ(g.GetRowsFrozen(), 1);
    EXPECT_EQ(g.GetColsFrozen(), c.frozenCols);
    EXPECT_EQ(g.GetColWidth(1), c.width1);
    EXPECT_EQ(g.GetColWidth(3), c.width3);
    EXPECT_EQ(g.GetText(c.c, c.r), c.text);
    // The header row and the first two columns are grey static cells, also where the second
    // column holds numbers.
    for (int col = 1; col <= c.cols; ++col) EXPECT_EQ(g.GetBackColor(col, 1), 0xC0C0C0u);
    for (int row = 1; row <= c.rows; ++row) {
      EXPECT_TRUE(g.GetLock(2, row));   // static
      EXPECT_EQ(g.GetBackColor(2, row), 0xC0C0C0u);
    }
    EXPECT_EQ(g.GetBackColor(3, 2), 0xFFFFFFu);
    EXPECT_FALSE(g.GetLock(3, 2));
  }
  EXPECT_EQ(g.GetText(1, 2), "    0.01");
  p->UserClick(IDC_DMAS_LOW_HORIZONTAL);
  EXPECT_EQ(g.GetText(1, 2), "   0.007");
  EXPECT_EQ(g.GetText(3, 1), "    20");
  EXPECT_EQ(g.GetText(1, 1), "圧力降下");
  sheet()->ApplyDrawSetting(0);
  EXPECT_EQ(p->CtlText(IDC_DMAS_HIGH1), "高圧(200kPa)");
  EXPECT_EQ(p->CtlText(IDC_DMAS_HIGH3), "高圧(1000kPa)");
  EXPECT_EQ(g.GetText(3, 1), "    20");
}

}  // namespace
