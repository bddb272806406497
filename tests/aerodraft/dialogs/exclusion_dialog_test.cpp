// The size-change exclusion settings, answered as a user would: the ticks taken into the rows'
// flags on OK only, the rows of the linked code ticked together, the initialisation from the
// default exclusion list and a member or class written once for the rows that share it.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "ACD_FlowSizeChangeJogaiDlg.h"
#include "hostapp.h"
#include "platform/mfc/session.h"
#include "host_test.h"

namespace {

// Keeps what the grid shows when OK is pressed.
class ProbeDlg : public ACD_FlowSizeChangeJogaiDlg {
 public:
  using ACD_FlowSizeChangeJogaiDlg::ACD_FlowSizeChangeJogaiDlg;
  std::vector<std::string> shown;   // columns 1 to 3 of each row, joined with '|'
 protected:
  void OnOK() override {
    for (int r = 2; r < m_grid.GetMaxRows() + 1; ++r)
      shown.push_back(m_grid.GetText(1, r) + "|" + m_grid.GetText(2, r) + "|" + m_grid.GetText(3, r));
    ACD_FlowSizeChangeJogaiDlg::OnOK();
  }
};

class ExclusionDialog : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&session);
    const struct {
      const char *member, *c1, *c2, *code;
      int flag;
    } rows[] = {
        {"継手", "A", "B", "JNEJT92LFR", 1},
        {"継手", "A", "C", "ZVCAPRW00F", 0},
        {"継手", "D", "C", "ZVCAPRW00F", 0},
        {"弁", "D", "C", "ZVCAARVT00", 0},
    };
    for (const auto& r : rows) {
      tagFLOW_SizeHenkoJyogaiMaster m;
      m.insertMember = r.member;
      m.class1 = r.c1;
      m.class2 = r.c2;
      m.code = r.code;
      m.exclude = r.flag;
      master.Add(m);
    }
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  std::vector<int> flags() const {
    std::vector<int> out;
    for (int i = 0; i < int(master.GetSize()); ++i) out.push_back(master[i].exclude);
    return out;
  }
  FakeSession session;
  FLOW_SizeHenkoJyogaiMasterArray master;
};

TEST_F(ExclusionDialog, TicksAreTakenOnOkAndLinkedRowsGoTogether) {
  const struct {
    std::vector<std::string> cells;   // "ROW COL TEXT" edits of the grid
    bool init;
    bool ok;
    std::vector<int> after;
  } cases[] = {
      {{"3 5 1"}, false, true, {1, 1, 1, 0}},        // the linked code's second row follows
      {{"4 5 1", "4 5 0"}, false, true, {1, 0, 0, 0}},
      {{"2 5 0", "5 5 1"}, false, true, {0, 0, 0, 1}},
      {{}, true, true, {0, 1, 1, 1}},                // exactly the codes of the default list
      {{"2 5 0", "3 5 1"}, false, false, {1, 0, 0, 0}},   // cancelled: nothing taken
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.after));
    for (int i = 0; i < int(master.GetSize()); ++i) master[i].exclude = i == 0 ? 1 : 0;
    session.actions.clear();
    for (const std::string& cell : c.cells) session.set(ACD_FLOW_JYOGAI_TEMPLATE, IDC_JYOGAI_GRID, cell);
    if (c.init) session.press(ACD_FLOW_JYOGAI_TEMPLATE, IDC_JYOGAI_INIT);
    if (c.ok) session.ok(ACD_FLOW_JYOGAI_TEMPLATE);
    else session.cancel(ACD_FLOW_JYOGAI_TEMPLATE);
    ACD_FlowSizeChangeJogaiDlg dlg(nullptr, &master);
    EXPECT_EQ(dlg.DoModal(), c.ok ? IDOK : IDCANCEL);
    EXPECT_EQ(flags(), c.after);
  }
}

TEST_F(ExclusionDialog, AMemberOrClassSharedByRowsIsWrittenOnce) {
  session.ok(ACD_FLOW_JYOGAI_TEMPLATE);
  ProbeDlg dlg(nullptr, &master);
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.shown, (std::vector<std::string>{"継手|A|B", "||C", "|D|C", "弁|D|C"}));
}

TEST(ExclusionLists, DefaultAndLinkedCodes) {
  const auto& codes = acmdFlowDefaultExclusionCodes();
  ASSERT_EQ(codes.size(), 56u);
  EXPECT_EQ(codes.front(), "ZVCAARVT00");
  EXPECT_EQ(codes.back(), "ZFJMT01OT0");
  for (const std::string& c : codes) EXPECT_EQ(c.size(), 10u) << c;
  EXPECT_EQ(acmdFlowLinkedExclusionCodes(), (std::vector<std::string>{"ZVCAPRW00F"}));
}

}  // namespace
