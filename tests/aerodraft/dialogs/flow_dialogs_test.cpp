// The small dialogs of the flow command, answered as a user would: the flow input, the size and
// flow input of the table editor and the tolerance panel, with the build's own message codes.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "ACD_FlowDlg.h"
#include "framekit.h"
#include "hostapp.h"
#include "platform/mfc/session.h"
#include "host_test.h"

namespace {

#if defined(ADFT_SANITARY)
constexpr uint32_t kFlowRange = 0x6004007B, kToleranceRange = 0x600400AF, kTableFlow = 0x6004880D,
                   kTableSize = 0x6004880C;
#else
constexpr uint32_t kFlowRange = 0x5004007B, kToleranceRange = 0x500400AF, kTableFlow = 0x5004880D,
                   kTableSize = 0x5004880C;
#endif

std::vector<uint32_t> keyedCodes() {
  std::vector<uint32_t> out;
  for (const hs::Event& e : eventsOf("keyed")) out.push_back(uint32_t(e.code));
  return out;
}

class FlowDialogs : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&session);
    saved = acmdFlowTolerance;
  }
  void TearDown() override {
    acmdFlowTolerance = saved;
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  FakeSession session;
  double saved = 0;
};

TEST_F(FlowDialogs, TheFlowInputShowsTheFlowRoundedByItsMagnitude) {
  struct Case {
    double flow;
    const char* shown;
  };
  const Case cases[] = {{0.5, "0.50"}, {0.456, "0.46"}, {12.34, "12.3"}, {123.6, "124"}, {0, "0.00"}, {100, "100"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    ACD_FlowInputDlg dlg(nullptr, c.flow);
    std::string shown;
    session.actions.clear();
    // The session reads nothing: it presses OK at once, so the shown text is what OK takes.
    session.ok(ACD_FLOW_INPUT_TEMPLATE);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(std::string(acmdFlowFormatFlow(dlg.m_dFlow)), c.shown);
  }
}

TEST_F(FlowDialogs, TheFlowInputRefusesFlowsOutsideItsRangeAndStaysOpen) {
  struct Case {
    const char* typed;
    int result;
    double flow;
  };
  const Case cases[] = {{"12.34", IDOK, 12.3},         {"999999", IDOK, 999999},  {"0", IDOK, 0},
                        {"1000000", IDCANCEL, 0},      {"-0.5", IDCANCEL, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    hs::clearEvents();
    ACD_FlowInputDlg dlg(nullptr, 0);
    session.set(ACD_FLOW_INPUT_TEMPLATE, IDC_FLOW_VALUE, c.typed);
    session.ok(ACD_FLOW_INPUT_TEMPLATE);
    session.cancel(ACD_FLOW_INPUT_TEMPLATE);   // taken only when the dialog stayed open
    EXPECT_EQ(dlg.DoModal(), c.result);
    session.actions.clear();
    if (c.result == IDOK) {
      EXPECT_DOUBLE_EQ(dlg.m_dFlow, c.flow);
      EXPECT_TRUE(keyedCodes().empty());
    } else {
      EXPECT_EQ(keyedCodes(), (std::vector<uint32_t>{kFlowRange}));
      const std::vector<hs::Event> keyed = eventsOf("keyed");
      ASSERT_FALSE(keyed.empty());
      EXPECT_NE(keyed[0].text.find("999999"), std::string::npos) << keyed[0].text;
    }
  }
}

TEST_F(FlowDialogs, TheSizeAndFlowInputChecksTheFlowFirstThenTheSize) {
  struct Case {
    const char* size;
    const char* flow;
    std::vector<uint32_t> messages;   // before OK was accepted or the dialog cancelled
    int result;
    int outSize;
    double outFlow;
  };
  const Case cases[] = {
      {"25", "26", {}, IDOK, 25, 26},
      {"25", "", {}, IDOK, 25, 0},   // an empty flow is no flow
      {"25", "0.456", {}, IDOK, 25, 0.46},
      {"9999", "123.4", {}, IDOK, 9999, 123},
      {"0", "10", {kTableSize}, IDCANCEL, 0, 0},
      {"10000", "10", {kTableSize}, IDCANCEL, 0, 0},
      {"25", "1000000", {kTableFlow}, IDCANCEL, 0, 0},
      {"0", "-1", {kTableFlow}, IDCANCEL, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.size) + "/" + c.flow);
    hs::clearEvents();
    ACD_FlowYokeiFlowInputDlg dlg(nullptr);
    session.set(ACD_FLOW_YOKEI_TEMPLATE, IDC_FLOW_YOKEI_SIZE, c.size);
    session.set(ACD_FLOW_YOKEI_TEMPLATE, IDC_FLOW_YOKEI_FLOW, c.flow);
    session.ok(ACD_FLOW_YOKEI_TEMPLATE);
    session.cancel(ACD_FLOW_YOKEI_TEMPLATE);
    EXPECT_EQ(dlg.DoModal(), c.result);
    session.actions.clear();
    EXPECT_EQ(keyedCodes(), c.messages);
    if (c.result == IDOK) {
      EXPECT_EQ(dlg.m_nSize, c.outSize);
      EXPECT_DOUBLE_EQ(dlg.m_dFlow, c.outFlow);
    }
  }
}

TEST_F(FlowDialogs, TheTolerancePanelRestoresABadValueAndKeepsAGoodOneForTheNextRun) {
  acmdFlowTolerance = 10.0;
  ACD_FlowCheckDlg panel;
  ASSERT_TRUE(panel.Create(ACD_FLOW_CHECK_TEMPLATE, hs::app::mainFrame()));
  EXPECT_EQ(panel.CtlText(IDC_FLOW_TOLERANCE), "10.0");
  EXPECT_TRUE(keyedCodes().empty());   // showing the value is not an edit

  for (const char* bad : {"abc", "100.5", "-1", "1e2"}) {
    SCOPED_TRACE(bad);
    hs::clearEvents();
    panel.UserSetText(IDC_FLOW_TOLERANCE, bad);
    EXPECT_EQ(keyedCodes(), (std::vector<uint32_t>{kToleranceRange}));
    EXPECT_NE(eventsOf("keyed")[0].text.find("0.0 から 100.0の数値を入力してください。"), std::string::npos);
    EXPECT_EQ(panel.CtlText(IDC_FLOW_TOLERANCE), "10.0");
  }
  hs::clearEvents();
  panel.UserSetText(IDC_FLOW_TOLERANCE, "25");
  EXPECT_TRUE(keyedCodes().empty());
  // Taken over when the edit loses the focus.
  panel.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FLOW_TOLERANCE, EN_KILLFOCUS), 0);
  EXPECT_EQ(acmdFlowTolerance, 25.0);
  panel.DestroyWindow();

  ACD_FlowCheckDlg next;
  ASSERT_TRUE(next.Create(ACD_FLOW_CHECK_TEMPLATE, hs::app::mainFrame()));
  EXPECT_EQ(next.CtlText(IDC_FLOW_TOLERANCE), "25.0");
  next.DestroyWindow();
}

// Backspace in "配管直管の呼径取得" hands the pick back to the host: no sizes are taken, the
// command window has the focus and the host's main window has been sent its back command.
TEST_F(FlowDialogs, BackspaceInTheSizePickHandsThePickBackToTheCommandWindow) {
  hs::app::ensureWindows();
  HWND cmd = hs::app::commandEdit();
  BGB_sCSys.cmdWnd = cmd;
  hs::app::deliverPosted();
  hs::clearEvents();
  for (int control : {int(IDC_FLOW_GETATT_ONE), int(IDC_FLOW_GETATT_ALL)}) {
    SCOPED_TRACE(control);
    ACD_FlowGetAttDlg dlg(hs::app::mainFrame());
    session.actions.clear();
    session.key(ACD_FLOW_GETATT_TEMPLATE, control, "back");
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_EQ(GetFocus(), cmd);
    hs::app::deliverPosted();
    const std::vector<hs::Event> menu = eventsOf("menu");
    ASSERT_EQ(menu.size(), 1u);
    EXPECT_EQ(menu[0].code, 35594);
    hs::clearEvents();
  }
  BGB_sCSys.cmdWnd = nullptr;
}

}  // namespace
