// "dmeas" through the session engine: the calculator window, its layouts and settings, and the
// duct pages' proposals and transfers.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ACD_DM20.h"
#include "ACD_DM50.h"
#include "calculator_fixture.h"
#include "codekit.h"
#include "framekit.h"
#include "win32/hittest.h"
#include "xformkit.h"

namespace {

double num(const std::string& s) { return std::atof(s.c_str()); }

TEST_F(Calculator, OpensOnceWithFiveTabsAndKeepsOnlyMoveAndClose) {
  dmeas();
  ASSERT_NE(sheet(), nullptr);
  ASSERT_NE(frame(), nullptr);
  EXPECT_EQ(AGB_sCSys.dmeasOpen, 1);
  EXPECT_TRUE(frame()->IsWindowVisible());
  const char* tabs[5] = {"角ダクト", "丸ダクト", "水配管", "蒸気配管", "還水管表"};
  ASSERT_EQ(sheet()->GetPageCount(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(sheet()->GetPage(i)->PageCaption(), tabs[i]);
  EXPECT_EQ(sheet()->m_layout, 1);   // no file: the wide pages
  auto* mini = static_cast<BDL_CMiniFrameWnd*>(frame());
  EXPECT_EQ(mini->SystemCommands(), (std::vector<UINT>{SC_MOVE, SC_CLOSE}));
  CWnd* first = frame();
  dmeas();
  EXPECT_EQ(frame(), first);
  EXPECT_EQ(hs::ownedWindows(bwndGetMainFrame()).size(), 1u);
}

TEST_F(Calculator, F1OpensTheHelpOfThePageShown) {
  dmeas();
  ASSERT_NE(sheet(), nullptr);
  CWnd* tab = sheet()->GetTabControl();
  ASSERT_NE(tab, nullptr);
  auto topics = [] {
    std::vector<int64_t> out;
    for (const hs::Event& e : hs::events())
      if (e.kind == "help") out.push_back(e.code);
    return out;
  };
  auto templateOf = [](int index) {
    return static_cast<int64_t>(dynamic_cast<ADL_CDialog*>(sheet()->GetPage(index))->TemplateId());
  };
  struct Case {
    const char* what;
    int page;                 // the tab shown
    bool onTab;               // F1 on the tab control, else on the page
    std::vector<UINT> held;
    bool opens;
  } cases[] = {
      {"on the tabs, first page", 0, true, {}, true},
      {"on the tabs, water page", 2, true, {}, true},
      {"on the page itself", 1, false, {}, true},
      {"Shift held", 2, true, {VK_SHIFT}, false},
      {"Ctrl held", 2, true, {VK_CONTROL}, false},
      {"Alt held", 1, false, {VK_MENU}, false},
  };
  for (const Case& c : cases) {
    hs::clearEvents();
    ASSERT_TRUE(activate(c.page)) << c.what;
    HWND target = c.onTab ? tab->m_hWnd : sheet()->GetPage(c.page)->PageWnd();
    hs::pressKeyChord(target, c.held, VK_F1);
    EXPECT_EQ(topics(), c.opens ? std::vector<int64_t>{templateOf(c.page)} : std::vector<int64_t>{}) << c.what;
  }
  // F1 on the frame outside the sheet is not the page's help
  hs::clearEvents();
  hs::pressKey(frame()->m_hWnd, VK_F1);
  EXPECT_TRUE(topics().empty());
}

// The frame's caption moves the calculator; the sheet inside it answers a hit on its own caption
// (were it given one) as a hit in its client area, so that it is not dragged inside the frame.
TEST_F(Calculator, OnlyTheFramesCaptionIsACaption) {
  dmeas();
  ASSERT_NE(sheet(), nullptr);
  RECT f{}, s{};
  frame()->GetWindowRect(&f);
  sheet()->GetWindowRect(&s);
  auto hit = [](CWnd* w, int x, int y) { return ::SendMessageA(w->m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(x, y)); };
  EXPECT_EQ(hit(frame(), f.left + 5, f.top + 2), HTCAPTION);
  EXPECT_EQ(hit(frame(), f.left + 5, f.top + CAPTION_HEIGHT + 2), HTCLIENT);
  EXPECT_EQ(hit(sheet(), s.left + 5, s.top + 2), HTCLIENT);
  sheet()->ModifyStyle(0, WS_CAPTION);
  EXPECT_EQ(hit(sheet(), s.left + 5, s.top + 2), HTCLIENT);
  EXPECT_EQ(hit(sheet(), s.right + 5, s.top + 2), HTNOWHERE);
}

TEST_F(Calculator, RectangularProposalMeetsTheLimitsAndIsTransferred) {
  dmeas();
  auto* p = page<ACD_CDMasKakuDuct>(0);
  ASSERT_NE(p, nullptr);
  // The series 150, 200, ... 9950 in both directions.
  ASSERT_EQ(p->m_wList.GetSize(), 197u);
  EXPECT_EQ(*p->m_wList.GetAt(196), 9950);
  typeEnter(p, IDC_DMAS_AIR, "6000");
  const std::string label = p->CtlText(IDC_DMAS_SIZE);
  int w = 0, h = 0;
  ASSERT_EQ(std::sscanf(label.c_str(), "Ｗ×Ｈ： %d×%d", &w, &h), 2) << label;
  p->UserClick(IDC_DMAS_FORWARD);
  ASSERT_EQ(forwarded(), (std::vector<std::string>{"1:" + std::to_string(w) + "," + std::to_string(h)}));
  // The proposal keeps 0.1 mmAq/m and 10 m/s (the host's routine as the judge); the next
  // narrower duct of the series does not, and the duct is the most nearly square of the fits.
  double r = 0, v = 0;
  ASSERT_EQ(zgeoKakuductav(6000, 0.18, 15.18e-6, 9.80665, 1.2, w, h, &r, &v), 0);
  EXPECT_LE(r, 0.1);
  EXPECT_LE(v, 10.0);
  EXPECT_EQ((w - 150) % 50, 0);
  EXPECT_EQ((h - 150) % 50, 0);
  ASSERT_EQ(zgeoKakuductav(6000, 0.18, 15.18e-6, 9.80665, 1.2, w - 50, h, &r, &v), 0);
  EXPECT_TRUE(r > 0.1 || v > 10.0);
  EXPECT_LE(std::abs(w - h), 50);
  EXPECT_NEAR(num(p->CtlText(IDC_DMAS_ASPECT)), double(w) / h, 0.005);
  // Both limits off: the smallest duct of the series.
  p->UserClick(IDC_DMAS_LOSS_CHECK);
  p->UserClick(IDC_DMAS_VEL_CHECK);
  EXPECT_EQ(p->CtlText(IDC_DMAS_SIZE), "Ｗ×Ｈ： 150×150");
}

TEST_F(Calculator, RoundProposalListsTheNextDiameterAndShowsTheRequiredOne) {
  dmeas();
  ASSERT_TRUE(activate(1));
  auto* p = page<ACD_CDMasMaruDuct>(1);
  ASSERT_NE(p, nullptr);
  // 100-325 by 25, 350-1050 by 50, 1100-9900 by 100.
  ASSERT_EQ(p->m_list.GetSize(), 114u);
  EXPECT_EQ(*p->m_list.GetAt(9), 325);
  EXPECT_EQ(*p->m_list.GetAt(10), 350);
  EXPECT_EQ(*p->m_list.GetAt(113), 9900);
  // 1000 m3/h within 0.1 mmAq/m: 275 mm loses 0.105, so the listed 300 is proposed.
  EXPECT_EQ(p->CtlText(IDC_DMAS_SIZE), "Ｄ        ： 300");
  EXPECT_GT(p->m_required, 275);
  EXPECT_LT(p->m_required, 300);
  double r = 0, v = 0;
  zgeoMaruductav(1000, 0.18, 15.18e-6, 9.80665, 1.2, p->m_required, &r, &v);
  EXPECT_NEAR(num(p->CtlText(IDC_DMAS_R)), r, 0.005);   // the required diameter's values
  p->UserClick(IDC_DMAS_FORWARD);
  EXPECT_EQ(forwarded(), (std::vector<std::string>{"2:300,300"}));
  // An air volume no diameter of the list can carry at 1 m/s: the first one, the no-fit state.
  typeEnter(p, IDC_DMAS_VEL, "1");
  typeEnter(p, IDC_DMAS_AIR, "999999");
  EXPECT_EQ(p->m_noFit, 1);
  EXPECT_EQ(p->CtlText(IDC_DMAS_SIZE), "Ｄ        ： 100");
  EXPECT_FALSE(p->IsCtlVisible(IDC_DMAS_ANCHOR));
}

TEST_F(Calculator, AirVolumeEntriesAreCheckedAndSharedBetweenTheDuctPages) {
  dmeas();
  auto* kaku = page<ACD_CDMasKakuDuct>(0);
  typeEnter(kaku, IDC_DMAS_AIR, "1500");
  EXPECT_EQ(kaku->ComboItemText(IDC_DMAS_AIR, 0), "1500");
  EXPECT_EQ(kaku->ComboGetCurSel(IDC_DMAS_AIR), 0);
  typeEnter(kaku, IDC_DMAS_AIR, "1500");
  EXPECT_EQ(kaku->ComboCount(IDC_DMAS_AIR), 2);   // 1500 once, and 1000
  typeEnter(kaku, IDC_DMAS_AIR, "0");
  ASSERT_FALSE(keyed().empty());
  EXPECT_EQ(keyed().back()->code, 0x5004007B);
  EXPECT_EQ(keyed().back()->text, "1\t999999");
  EXPECT_EQ(kaku->CtlText(IDC_DMAS_AIR), "1500");
  EXPECT_EQ(kaku->m_q, 1500);
  // Leaving the page hands the list and the value to the round page.
  ASSERT_TRUE(activate(1));
  auto* maru = page<ACD_CDMasMaruDuct>(1);
  EXPECT_EQ(maru->m_q, 1500);
  EXPECT_EQ(maru->ComboCount(IDC_DMAS_AIR), 2);
  // A refused entry keeps the page active.
  maru->UserSetText(IDC_DMAS_VEL, "0");
  EXPECT_FALSE(activate(0));
  EXPECT_EQ(sheet()->GetActiveIndex(), 1);
}

TEST_F(Calculator, FrictionLossInPascalsIsStoredInMillimetresOfWater) {
  dmeas();
  auto* p = page<ACD_CDMasKakuDuct>(0);
  const double r1 = num(p->CtlText(IDC_DMAS_R));
  sheet()->ApplyDrawSetting(0);
  EXPECT_EQ(p->ComboItemText(IDC_DMAS_LOSS, 0), "1.00");
  EXPECT_NEAR(num(p->CtlText(IDC_DMAS_R)), r1 * 10, 0.011);
  EXPECT_EQ(p->CtlText(IDC_DMAS_LOSS_UNIT), "[Pa/m]");
  EXPECT_TRUE(p->IsCtlVisible(IDC_DMAS_M3H));
  EXPECT_FALSE(p->IsCtlVisible(IDC_DMAS_CMH));
  typeEnter(p, IDC_DMAS_LOSS, "1.5");
  EXPECT_DOUBLE_EQ(p->m_rLimit, 0.15);
  EXPECT_EQ(p->CtlText(IDC_DMAS_LOSS), "1.50");
  typeEnter(p, IDC_DMAS_LOSS, "120");
  EXPECT_EQ(keyed().back()->text, "0.10\t99.90");
  EXPECT_DOUBLE_EQ(p->m_rLimit, 0.15);
  EXPECT_EQ(p->CtlText(IDC_DMAS_LOSS), "1.50");
  sheet()->ApplyDrawSetting(1);
  EXPECT_EQ(p->CtlText(IDC_DMAS_LOSS_UNIT), "[㎜Aq/m]");
  typeEnter(p, IDC_DMAS_LOSS, "0.126");
  EXPECT_DOUBLE_EQ(p->m_rLimit, 0.126);
  EXPECT_EQ(p->CtlText(IDC_DMAS_LOSS), "0.13");
}

TEST_F(Calculator, TheDrawingsUnitIsAppliedWhenTheCalculatorOpens) {
  run("new\n");
  ZGB_CSys sys;
  sys.GetShoki(bgbZidToPtr(BGB_sCSys.curZid))->general.flowUnitStyle = 0;
  dmeas();
  EXPECT_EQ(sheet()->m_unit, 0);
  EXPECT_EQ(page<ACD_CDMasKakuDuct>(0)->ComboItemText(IDC_DMAS_LOSS, 0), "1.00");
  // A page built later takes the unit when its window is made.
  ASSERT_TRUE(activate(4));
  EXPECT_EQ(page<ACD_CDMasKansuiHyou>(4)->CtlText(IDC_DMAS_HIGH1), "高圧(200kPa)");
}

TEST_F(Calculator, CompactRectangularPageLinksOneSideToTheOther) {
  put("DuctMater", "WindowSize", "0");
  dmeas();
  auto* p = page<ACD_CDMasKakuDuctS>(0);
  ASSERT_NE(p, nullptr);
  typeEnter(p, IDC_DMAS_EDIT_W, "600");
  const int h = std::atoi(p->CtlText(IDC_DMAS_EDIT_H).c_str());
  EXPECT_EQ((h - 150) % 50, 0);   // on the H series
  double r = 0, v = 0;
  zgeoKakuductav(1000, 0.18, 15.18e-6, 9.80665, 1.2, 600, h, &r, &v);
  EXPECT_LE(r, 0.1);
  if (h > 150) {
    zgeoKakuductav(1000, 0.18, 15.18e-6, 9.80665, 1.2, 600, h - 50, &r, &v);
    EXPECT_GT(r, 0.1);
  }
  // Unlinked: both sides as typed.
  p->UserClick(IDC_DMAS_UNLINKED);
  p->UserSetText(IDC_DMAS_EDIT_H, "333");
  typeEnter(p, IDC_DMAS_EDIT_W, "700");
  EXPECT_EQ(p->CtlText(IDC_DMAS_EDIT_H), "333");
  p->UserClick(IDC_DMAS_FORWARD);
  EXPECT_EQ(forwarded().back(), "1:700,333");
  // Out of range: the range message, the last W back.
  typeEnter(p, IDC_DMAS_EDIT_W, "0");
  EXPECT_EQ(keyed().back()->text, "1\t9999");
  EXPECT_EQ(p->CtlText(IDC_DMAS_EDIT_W), "700");
}

TEST_F(Calculator, CompactRoundPageKeepsTheLastDiameterAfterARefusal) {
  put("DuctMater", "WindowSize", "0");
  dmeas();
  ASSERT_TRUE(activate(1));
  auto* p = page<ACD_CDMasMaruDuctS>(1);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->CtlText(IDC_DMAS_EDIT_D), "300");
  // The compact list runs to 10000.
  EXPECT_EQ(*p->m_list.GetAt(p->m_list.GetSize() - 1), 10000);
  typeEnter(p, IDC_DMAS_EDIT_D, "0");
  EXPECT_EQ(keyed().back()->text, "1\t9999");
  EXPECT_EQ(p->CtlText(IDC_DMAS_EDIT_D), "300");
  p->UserClick(IDC_DMAS_FORWARD);
  EXPECT_EQ(forwarded().back(), "2:300,300");
}

TEST_F(Calculator, SwitchingTheLayoutKeepsThePlaceAndTheAirVolumes) {
  dmeas();
  typeEnter(page<ACD_CDMasKakuDuct>(0), IDC_DMAS_AIR, "2500");
  ASSERT_TRUE(activate(1));
  RECT before{};
  frame()->GetWindowRect(&before);
  dmeas(502);
  EXPECT_EQ(get("DuctMater", "WindowSize"), "0");
  ASSERT_NE(sheet(), nullptr);
  EXPECT_EQ(sheet()->m_layout, 0);
  auto* p = page<ACD_CDMasKakuDuctS>(0);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->CtlText(IDC_DMAS_AIR), "2500");
  EXPECT_EQ(p->m_q, 2500);
  RECT after{};
  frame()->GetWindowRect(&after);
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  dmeas(502);
  EXPECT_EQ(get("DuctMater", "WindowSize"), "1");
  EXPECT_NE(page<ACD_CDMasKakuDuct>(0), nullptr);
}

TEST_F(Calculator, SwitchingDoesNothingWhileClosed) {
  dmeas(502);
  EXPECT_EQ(sheet(), nullptr);
  EXPECT_EQ(get("DuctMater", "WindowSize"), "");
}

TEST_F(Calculator, PlacementFromTheSettings) {
  RECT main{};
  ::GetWindowRect(bwndGetMainFrame(), &main);
  struct Case {
    const char* pos;
    bool centred;   // else at the given place, or (none) where it was made
    bool placed;
  } cases[] = {{"3000,3000", true, true}, {"120,80", false, true}, {"-5,-5", false, false}, {"-20,50", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pos);
    acdDMeasClose();
    put("DuctMater", "WindowPos", c.pos);
    dmeas();
    ASSERT_NE(frame(), nullptr);
    RECT r{};
    frame()->GetWindowRect(&r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (c.centred) {
      EXPECT_EQ(r.left, main.left + ((main.right - main.left) - w) / 2);
      EXPECT_EQ(r.top, main.top + ((main.bottom - main.top) - h) / 2);
    } else if (c.placed) {
      EXPECT_EQ(r.left, 120);
      EXPECT_EQ(r.top, 80);
    } else {
      EXPECT_EQ(r.left, 0);   // where the frame was made
      EXPECT_EQ(r.top, 0);
    }
  }
  // Closing writes the place; opening again puts the frame there.
  frame()->MoveWindow(140, 90, 400, 200);
  acdDMeasClose();
  EXPECT_EQ(get("DuctMater", "WindowPos"), "140,90");
  EXPECT_EQ(get("DuctMater", "WindowSize"), "1");
  dmeas();
  RECT r{};
  frame()->GetWindowRect(&r);
  EXPECT_EQ(r.left, 140);
  EXPECT_EQ(r.top, 90);
}

TEST_F(Calculator, ClosingWritesEveryMeasuringPageAndReadsItBack) {
  dmeas();
  auto* p = page<ACD_CDMasKakuDuct>(0);
  p->m_rough = 0.2;
  acdDMeasClose();
  EXPECT_EQ(sheet(), nullptr);
  EXPECT_EQ(AGB_sCSys.dmeasOpen, 0);
  EXPECT_EQ(get("KakuDuct", "Mensodo"), "0.20");
  EXPECT_EQ(get("KakuDuct", "Donendo"), "15.18");
  EXPECT_EQ(get("KakuDuct", "Size1"), "150.0,50.0");
  EXPECT_EQ(get("MaruDuct", "Size3"), "1100.0,100.0");
  EXPECT_EQ(get("MizuPipe", "Mitsudo"), "998.2");
  EXPECT_EQ(get("MizuPipe", "SizeCount"), "41");
  EXPECT_EQ(get("MizuPipe", "RyusokuCount"), "4");
  EXPECT_EQ(get("MizuPipe", "Calc_Way"), "0");
  EXPECT_EQ(get("JyokiPipe", "Mensodo"), "0.045");
  EXPECT_EQ(get("JyokiPipe", "Ryusoku8"), "100,105.3,40.0,0.0,21.9");
  dmeas();
  EXPECT_DOUBLE_EQ(page<ACD_CDMasKakuDuct>(0)->m_rough, 0.2);
  // Values out of their ranges are replaced when read.
  acdDMeasClose();
  put("KakuDuct", "Mensodo", "12");
  put("MaruDuct", "Size2", "350,0");
  dmeas();
  EXPECT_DOUBLE_EQ(page<ACD_CDMasKakuDuct>(0)->m_rough, 0.18);
  const MaruDuctSize& r2 = page<ACD_CDMasMaruDuct>(1)->m_ranges[1];
  EXPECT_EQ(r2.start, 350);
  EXPECT_EQ(r2.end, 1099);
  EXPECT_EQ(r2.step, 50);
}

TEST_F(Calculator, AnUnusableStoredSizeTableKeepsTheCalculatorClosed) {
  put("MizuPipe", "SizeCount", "2");
  put("MizuPipe", "Size1", "15,16.1");
  put("MizuPipe", "Size2", "0,20");
  dmeas();
  EXPECT_EQ(sheet(), nullptr);
  EXPECT_EQ(frame(), nullptr);
  EXPECT_EQ(AGB_sCSys.dmeasOpen, 0);
}

TEST_F(Calculator, DuctDetailDialogs) {
  dmeas();
  auto* kaku = page<ACD_CDMasKakuDuct>(0);
  // A pitch of 0 is refused and the dialog stays; "初期化" then OK gives the defaults.
  run("dialog 4157 set 1532 0\ndialog 4157 ok\ndialog 4157 press 2044\ndialog 4157 ok\n");
  kaku->m_rough = 0.5;
  kaku->UserClick(IDC_DMAS_DETAIL);
  ASSERT_FALSE(keyed().empty());
  EXPECT_EQ(keyed()[0]->code, 0x14004A);
  EXPECT_EQ(keyed()[0]->text, "1\t9999");
  EXPECT_DOUBLE_EQ(kaku->m_rough, 0.18);
  EXPECT_EQ(kaku->m_wPitch, 50);
  run("dialog 4157 set 1529 200\ndialog 4157 set 1532 100\ndialog 4157 ok\n");
  kaku->UserClick(IDC_DMAS_DETAIL);
  EXPECT_EQ(*kaku->m_wList.GetAt(0), 200);
  EXPECT_EQ(*kaku->m_wList.GetAt(1), 300);
  EXPECT_EQ(kaku->m_hStart, 200);

  ASSERT_TRUE(activate(1));
  auto* maru = page<ACD_CDMasMaruDuct>(1);
  // Starts 100, 350, 350: refused with the host's message; 350, 100, 1100: sorted.
  run("dialog 4158 set 1534 350\ndialog 4158 set 1538 350\ndialog 4158 ok\ndialog 4158 cancel\n");
  const size_t before = keyed().size();
  maru->UserClick(IDC_DMAS_DETAIL);
  ASSERT_EQ(keyed().size(), before + 1);
  EXPECT_EQ(keyed().back()->code, 0x50040017);
  run("dialog 4158 set 1529 350\ndialog 4158 set 1532 50\ndialog 4158 set 1534 100\ndialog 4158 set 1536 25\n"
      "dialog 4158 ok\n");
  maru->UserClick(IDC_DMAS_DETAIL);
  EXPECT_EQ(maru->m_ranges[0].start, 100);
  EXPECT_EQ(maru->m_ranges[0].step, 25);
  EXPECT_EQ(maru->m_ranges[0].end, 349);
  EXPECT_EQ(maru->m_ranges[1].start, 350);
  EXPECT_EQ(maru->m_ranges[2].end, 9999);
}

TEST_F(Calculator, RectangularScaleColumnsScrollAndChoose) {
  dmeas();
  auto* p = page<ACD_CDMasKakuDuct>(0);
  ASSERT_GE(p->m_columnCount, 7);
  // Every column's W covers the width its H needs, and the columns run in rising H.
  for (int i = 1; i < p->m_columnCount; ++i) EXPECT_GE(p->m_columns[i].hIndex, p->m_columns[i - 1].hIndex);
  const int first = p->m_first;
  p->UserClick(IDC_DMAS_RIGHT);
  EXPECT_EQ(p->m_first, first + 7 < p->m_columnCount ? first + 1 : first);
  p->UserClick(IDC_DMAS_LEFT);
  EXPECT_EQ(p->m_first, first);
  // A click in the upper half of the first column takes its W.
  const RECT scale = p->CtlScreenRect(IDC_DMAS_SCALE);
  POINT at{scale.left + 28 + 2, scale.top + 16 + 2};
  p->UserLButtonDown(IDC_DMAS_SCALE, at, false);
  const ACD_DMasKakuColumn& col = p->m_columns[static_cast<size_t>(p->m_first)];
  EXPECT_EQ(p->m_selW, col.wIndex);
  p->UserClick(IDC_DMAS_FORWARD);
  EXPECT_EQ(forwarded().back(), "1:" + std::to_string(int(*p->m_wList.GetAt(col.wIndex))) + "," +
                                    std::to_string(int(*p->m_hList.GetAt(p->m_selH))));
}

}  // namespace
