// The connection points of the equipment wizard: directions and vectors, the editor panel's grid
// as it is filled and edited (member changes, size checks, the refrigerant size lists, OK's check,
// deleting a point) and the list's archive form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ACD_KWizConePt.h"
#include "hostapp.h"
#include "host_test.h"
#include "platform/mfc/session.h"
#include "temp_folder.h"
#include "ventui.h"

namespace {

// A button of the panel pressed as the user presses it.
void click(ACD_CKWizKucRemake& panel, int id) { ASSERT_TRUE(hs::pressControl(::GetDlgItem(panel.GetSafeHwnd(), id))); }

// Gives a point from its two ends, with the direction running from tail to port. Sizes are passed
// as the point stores them: whole numbers for pipes and ducts, tenths for kind 4, so 159 there is
// shown as 15.9. The figure pointer is not set here.
tagACD_KWizConePtData point(tagRPT3 tail, tagRPT3 port, uint8_t kind, int16_t use, int16_t s1, int16_t s2, double flow) {
  tagACD_KWizConePtData p;
  p.tail = tail, p.port = port;
  p.attr.kind = kind, p.attr.usage = use, p.attr.size1 = s1, p.attr.size2 = s2, p.attr.flow = flow;
  return p;
}

TEST(KWizConePt, DirectionsAndTheirVectors) {
  struct Case {
    tagRPT3 v;
    int direction;
  };
  // With the tail at the origin the port is the vector itself. A vector along one axis gives 0 to
  // 5, whatever its length; the zero vector and one with two components, such as (3, 0, 1), both
  // give 6.
  const Case cases[] = {{{0, 0, 0}, 6}, {{0, 0, 5}, 0}, {{0, 0, -5}, 1}, {{0, 3, 0}, 2}, {{4, 0, 0}, 3},
                        {{0, -3, 0}, 4}, {{-4, 0, 0}, 5}, {{3, 0, 1}, 6}};
  for (const Case& c : cases) {
    tagACD_KWizConePtData p = point({0, 0, 0}, c.v, 0, 254, 0, 0, 0);
    EXPECT_EQ(ACD_CKWizKucRemake::VectorToDirection(p), c.direction) << c.v.x << "," << c.v.y << "," << c.v.z;
  }
  // The port stays fixed and the tail is put 100 behind it: direction 3 is +x, so the tail's x is
  // 1000 - 100 = 900.
  tagACD_KWizConePtData p = point({0, 0, 0}, {1000, 2000, 300}, 0, 254, 0, 0, 0);
  ACD_CKWizKucRemake::DirectionToVector(&p, 3);
  EXPECT_DOUBLE_EQ(p.tail.x, 900);
  EXPECT_DOUBLE_EQ(p.tail.y, 2000);
  EXPECT_DOUBLE_EQ(p.tail.z, 300);
  // An oblique direction keeps its way and becomes 100 long.
  p.tail = {1000 - 30, 2000, 300 - 40};
  // Direction 6 has no axis of its own, so the tail must hold the old direction before the call.
  // Here (30, 0, 40) has length 50 and is doubled to (60, 0, 80), which is taken off the port.
  ACD_CKWizKucRemake::DirectionToVector(&p, 6);
  EXPECT_DOUBLE_EQ(p.tail.x, 1000 - 60);
  EXPECT_DOUBLE_EQ(p.tail.z, 300 - 80);
  // Members 2 and 3 share kind 0, so the way back needs the usage as well: 24 gives member 3,
  // another usage such as 3 gives member 2. A kind that no member has, such as 5, falls back to
  // member 0.
  for (const auto& [member, kind] : {std::pair{0, 2}, std::pair{1, 3}, std::pair{2, 0}, std::pair{3, 0}, std::pair{4, 4}})
    EXPECT_EQ(ACD_CKWizKucRemake::MemberToPortKind(member), kind);
  EXPECT_EQ(ACD_CKWizKucRemake::PortKindToMember(0, 24), 3);
  EXPECT_EQ(ACD_CKWizKucRemake::PortKindToMember(0, 3), 2);
  EXPECT_EQ(ACD_CKWizKucRemake::PortKindToMember(5, 0), 0);
}

class KWizPanel : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&session);
    // The size lists are global and outlast a test, so they are emptied before being filled. They
    // hold the sizes as shown (12.7), while a point holds tenths (127).
    AGB_sCSys.gasList.Create(10, 10);
    AGB_sCSys.gasList.RemoveAll();
    for (double v : {9.5, 12.7, 15.9}) AGB_sCSys.gasList.Add(v);
    AGB_sCSys.liquidList.Create(10, 10);
    AGB_sCSys.liquidList.RemoveAll();
    for (double v : {6.4, 9.5}) AGB_sCSys.liquidList.Add(v);
  }
  void TearDown() override {
    // The session is a member of this fixture, so the host must let go of its address before the
    // fixture is destroyed.
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  // The panel made from the state, shown.
  void open(ACD_CKWizKucRemake& panel) {
    // The rows are made from the state as it is now, so a test adds its points before calling
    // this.
    panel.CreatePanel(ACD_KWIZ_PANEL_TEMPLATE, CWnd::FromHandle(hs::app::mainFrame()), &state, 1);
    ASSERT_NE(panel.GetSafeHwnd(), nullptr);
  }
  // Codes of the "keyed" events in the order they came; the tests below use them to see which
  // input was refused.
  std::vector<uint32_t> keyed() const {
    std::vector<uint32_t> out;
    for (const hs::Event& e : eventsOf("keyed")) out.push_back(uint32_t(e.code));
    return out;
  }
  FakeSession session;
  tagACD_KWizConePtState state;
};

TEST_F(KWizPanel, TheGridShowsEachPointByItsMember) {
  state.points.Add(point({1000, 0, 300}, {1000, 0, 400}, 0, 254, 20, 0, 12000));   // a pipe going up
  state.points.Add(point({0, 0, 0}, {100, 0, 0}, 4, 21, 159, 95, 5));               // a refrigerant pipe to the right
  state.points.Add(point({0, 100, 0}, {0, 0, 0}, 2, 0, 400, 300, 1500));             // a rectangular duct pointing down
  ACD_CKWizKucRemake panel(nullptr);
  open(panel);
  const ADL_CSpreadSheet& g = panel.m_grid;
  // Row 1 is the heading, so the point with index i is in row i + 2.
  EXPECT_EQ(g.GetMaxRows(), 4);
  EXPECT_EQ(g.GetText(ACD_KWIZ_COL_NO, 2), "  1");
  EXPECT_EQ(g.GetText(ACD_KWIZ_COL_DIRECTION, 2), "立上り");
  EXPECT_EQ(g.GetText(ACD_KWIZ_COL_MEMBER, 2), "配管");
  EXPECT_EQ(g.GetText(ACD_KWIZ_COL_USE, 2), "用途なし");
  EXPECT_EQ(g.GetText(ACD_KWIZ_COL_SIZE1, 2), "20");
  // The height shown is that of the port (400), not that of the tail (300).
  EXPECT_EQ(g.GetText(ACD_KWIZ_COL_FL, 2), "400");
  EXPECT_EQ(g.GetText(ACD_KWIZ_COL_FLOW, 2), "0");   // a pipe's flow above 9999 is shown and kept as 0
  EXPECT_EQ(g.GetText(ACD_KWIZ_COL_DIRECTION, 3), "右向き(→)");
  EXPECT_EQ(g.GetText(ACD_KWIZ_COL_MEMBER, 3), "冷媒管");
  EXPECT_EQ(g.GetText(ACD_KWIZ_COL_SIZE1, 3), "15.9");
  EXPECT_EQ(g.GetText(ACD_KWIZ_COL_SIZE2, 3), "9.5");
  EXPECT_EQ(g.GetText(ACD_KWIZ_COL_FLOW, 3), "");    // a refrigerant point has no flow
  EXPECT_EQ(g.GetText(ACD_KWIZ_COL_DIRECTION, 4), "下向き(↓)");
  EXPECT_EQ(g.GetText(ACD_KWIZ_COL_USE, 4), "給気");
  EXPECT_EQ(g.GetText(ACD_KWIZ_COL_SIZE2, 4), "300");
  EXPECT_EQ(g.GetText(ACD_KWIZ_COL_FLOW, 4), "1500");
  tagACD_KWizConePtState back;
  panel.GetPanelState(&back);
  EXPECT_EQ(back.result, ACD_KWIZ_OPEN);
  EXPECT_EQ(back.points[0].attr.flow, 0);
  // The refrigerant point came in with a flow of 5; its blank cell goes with a stored flow of 0.
  EXPECT_EQ(back.points[1].attr.flow, 0);
  panel.DestroyWindow();
}

TEST_F(KWizPanel, EditsChangeThePointsAndBadSizesAreRefused) {
  state.points.Add(point({0, 0, 300}, {0, 0, 400}, 0, 254, 20, 0, 30));
  ACD_CKWizKucRemake panel(nullptr);
  open(panel);
  ADL_CSpreadSheet& g = panel.m_grid;
  // UserEdit returns true for a refused text too, so a refusal shows only in the cell and in the
  // keyed events.
  EXPECT_TRUE(g.UserEdit(ACD_KWIZ_COL_SIZE1, 2, "12000"));   // above 9999: refused, the stored size shown
  EXPECT_EQ(g.GetText(ACD_KWIZ_COL_SIZE1, 2), "20");
  EXPECT_TRUE(g.UserEdit(ACD_KWIZ_COL_SIZE1, 2, "70000"));   // taken as 16 bits: 4464
  EXPECT_EQ(g.GetText(ACD_KWIZ_COL_SIZE1, 2), "4464");
  EXPECT_TRUE(g.UserEdit(ACD_KWIZ_COL_DIRECTION, 2, "右向き(→)"));
  EXPECT_TRUE(g.UserEdit(ACD_KWIZ_COL_FL, 2, "1000"));
  tagACD_KWizConePtState back;
  panel.GetPanelState(&back);
  EXPECT_EQ(back.points[0].attr.size1, 4464);
  // A new height moves the port, and the tail goes with it to keep the direction: pointing right
  // from x = 0, it lies at x = -100 and at the same z of 1000.
  EXPECT_DOUBLE_EQ(back.points[0].port.z, 1000);
  EXPECT_DOUBLE_EQ(back.points[0].tail.x, -100);
  EXPECT_DOUBLE_EQ(back.points[0].tail.z, 1000);
  // Another member: sizes, flow and use start again, the cells follow.
  EXPECT_TRUE(g.UserEdit(ACD_KWIZ_COL_MEMBER, 2, "ドレネジ"));
  panel.GetPanelState(&back);
  EXPECT_EQ(back.points[0].attr.kind, 0);
  EXPECT_EQ(back.points[0].attr.usage, 24);
  EXPECT_EQ(back.points[0].attr.size1, 0);
  EXPECT_EQ(back.points[0].attr.flow, 0);
  EXPECT_EQ(g.GetText(ACD_KWIZ_COL_USE, 2), "ドレン");
  EXPECT_TRUE(g.UserEdit(ACD_KWIZ_COL_MEMBER, 2, "冷媒管"));
  panel.GetPanelState(&back);
  EXPECT_EQ(back.points[0].attr.kind, 4);
  EXPECT_EQ(back.points[0].attr.usage, 21);
  // "0.0" is in the list only because the point's own size is 0; the gas list starts at 9.5.
  EXPECT_EQ(g.GetText(ACD_KWIZ_COL_SIZE1, 2), "0.0");   // size 0 comes first and is current
  EXPECT_EQ(g.GetComboIndex(ACD_KWIZ_COL_SIZE1, 2), 0);
  EXPECT_TRUE(g.UserEdit(ACD_KWIZ_COL_SIZE1, 2, "1000"));   // above 999.9
  EXPECT_TRUE(g.UserEdit(ACD_KWIZ_COL_SIZE1, 2, "12.7"));
  panel.GetPanelState(&back);
  EXPECT_EQ(back.points[0].attr.size1, 127);
  // One code for each refused size, 12000 as a pipe and then 1000 as a refrigerant pipe; the
  // accepted edits add none.
  EXPECT_EQ(keyed(), (std::vector<uint32_t>{0x50040009, 0x50040014}));
  // "任意方向" hands the pick of the direction to the wizard.
  EXPECT_TRUE(g.UserEdit(ACD_KWIZ_COL_DIRECTION, 2, "任意方向"));
  panel.GetPanelState(&back);
  EXPECT_EQ(back.result, ACD_KWIZ_DIRECTION);
  panel.DestroyWindow();
}

TEST_F(KWizPanel, ARefrigerantSizeMissingFromTheListIsPutInItsPlace) {
  struct Case {
    int16_t size1;
    std::vector<std::string> items;
    int current;
  };
  // 10.0 is missing and goes between 9.5 and 12.7, at index 1. 12.7 is already there and is not
  // doubled. 20.0 lies past the last size, so the list stays as it is and no item is current.
  const Case cases[] = {
      {100, {"9.5", "10.0", "12.7", "15.9"}, 1},
      {127, {"9.5", "12.7", "15.9"}, 1},
      {200, {"9.5", "12.7", "15.9"}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size1);
    state.points.RemoveAll();
    state.points.Add(point({0, 0, 0}, {100, 0, 0}, 4, 21, c.size1, 64, 0));
    ACD_CKWizKucRemake panel(nullptr);
    open(panel);
    EXPECT_EQ(panel.m_grid.GetComboItems(ACD_KWIZ_COL_SIZE1, 2), c.items);
    EXPECT_EQ(panel.m_grid.GetComboIndex(ACD_KWIZ_COL_SIZE1, 2), c.current);
    panel.DestroyWindow();
  }
}

TEST_F(KWizPanel, OkRefusesARefrigerantPointWithItsGasSizeBelowItsLiquidSize) {
  struct Case {
    int16_t s1, s2;
    uint8_t result;
  };
  // 9.5 against 15.9 is refused and the panel stays open. A gas size of 0 is let through, although
  // it is below the liquid size.
  for (const Case& c : {Case{95, 159, ACD_KWIZ_OPEN}, Case{159, 95, ACD_KWIZ_OK}, Case{0, 95, ACD_KWIZ_OK}}) {
    SCOPED_TRACE(c.s1);
    // The cases share one event log; without this the message of the refused first case would be
    // counted in the next ones.
    hs::clearEvents();
    state.points.RemoveAll();
    state.points.Add(point({0, 0, 0}, {100, 0, 0}, 4, 21, c.s1, c.s2, 0));
    ACD_CKWizKucRemake panel(nullptr);
    open(panel);
    click(panel, IDC_KWIZ_OK);
    tagACD_KWizConePtState back;
    panel.GetPanelState(&back);
    EXPECT_EQ(back.result, c.result);
    EXPECT_EQ(keyed().size(), c.result == ACD_KWIZ_OPEN ? 1u : 0u);
    bool posted = false;
    for (const hs::Event& e : eventsOf("posted")) posted = posted || e.code == 1500;
    EXPECT_EQ(posted, c.result == ACD_KWIZ_OK);
    panel.DestroyWindow();
  }
}

TEST_F(KWizPanel, DeletingTheOnlyPointLeavesTheHeadingRowCurrent) {
  // The address is made up, so the panel may only carry this pointer, not follow it.
  B_FigNode* drawn = reinterpret_cast<B_FigNode*>(0x1000);   // a figure the wizard drew for it
  tagACD_KWizConePtData p = point({0, 0, 0}, {0, 0, 100}, 0, 254, 20, 0, 0);
  p.node = drawn;
  state.points.Add(p);
  ACD_CKWizKucRemake panel(nullptr);
  open(panel);
  // The answer must be queued before the click, because the question is asked while the click is
  // handled.
  session.answers.push_back(IDNO);
  click(panel, IDC_KWIZ_DELETE);   // answered no: nothing changes
  tagACD_KWizConePtState back;
  panel.GetPanelState(&back);
  EXPECT_EQ(back.points.GetSize(), 1);
  session.answers.push_back(IDYES);
  click(panel, IDC_KWIZ_DELETE);
  panel.GetPanelState(&back);
  EXPECT_EQ(back.points.GetSize(), 0);
  EXPECT_EQ(back.row, 1);
  // The panel does not delete the figure itself but hands it back in this list.
  EXPECT_EQ(back.toDelete, (std::vector<B_FigNode*>{drawn}));
  ASSERT_NE(panel.GetDlgItem(IDC_KWIZ_DELETE), nullptr);
  EXPECT_FALSE(panel.GetDlgItem(IDC_KWIZ_DELETE)->IsWindowEnabled());
  panel.DestroyWindow();
}

TEST(KWizConePt, TheListIsArchivedAsACountAnd104BytesAPoint) {
  TempFolder tmp("kwiz_points");
  ASSERT_FALSE(tmp.path.empty());
  const std::string path = tmp.file("points.bin");
  ACD_KWizConePtArray list;
  for (int i = 0; i < 3; ++i) list.Add(point({double(i), 1, 2}, {double(i), 1, 3}, 4, 21, int16_t(95 + i), 64, 0));
  {
    // The inner block closes the file before it is opened again for reading, and the archive is
    // closed before the length is taken because it buffers what it writes. The length is 2 bytes
    // for the count and 3 * 104 for the points, 314 in all.
    CFile f(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&f, CArchive::store);
    list.Serialize(ar);
    ar.Close();
    EXPECT_EQ(f.GetLength(), 2u + 3 * ACD_KWIZ_CONEPT_ARCHIVE_BYTES);
  }
  ACD_KWizConePtArray back;
  CFile f(path.c_str(), CFile::modeRead);
  CArchive ar(&f, CArchive::load);
  back.Serialize(ar);
  ASSERT_EQ(back.GetSize(), 3);
  EXPECT_DOUBLE_EQ(back[2].tail.x, 2);
  EXPECT_DOUBLE_EQ(back[2].port.z, 3);
  EXPECT_EQ(back[2].attr.size1, 97);
  EXPECT_EQ(back[2].attr.kind, 4);
  EXPECT_EQ(back[2].node, nullptr);
}

}  // namespace
