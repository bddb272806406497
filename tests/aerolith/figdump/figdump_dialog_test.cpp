// The developer's figure dumps on a drawing made by other commands: a duct run drawn by "route"
// (a straight, an elbow, a straight) shows its blocks as the drawing holds them, its connections
// page by page with the joined member highlighted; a unit placed by "subset" and joined by a
// branch shows its placement and its joints in the tree.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ACD_DbBz.h"
#include "ACD_DbCp.h"
#include "bdsp_point.h"
#include "dialog_player.h"
#include "drawing_view.h"
#include "figstore.h"
#include "host_test.h"
#include "session_runner.h"
#include "zco_areacheck.h"
#include "zco_complayer.h"
#include "zco_tanemo.h"

namespace {

// A rectangular run of 400 x 300 at 2650: #1 from (0, 0) to the elbow at (6000, 0), the elbow,
// then a straight on to (6000, 3000).
const char* kRun = R"(load aerolith
new
set divideStraight 0
run route
panel 1039 "#0"
panel 1031 400
panel 1032 300
point 0 0
move 6000 0
point 6000 0
move 6000 3000
point 6000 3000
key escape
key escape
)";

// The lines of a detail dialog after it opened and after each press of "次へ".
class DetailProbe : public ACD_DbB2 {
 public:
  using ACD_DbB2::ACD_DbB2;
  std::vector<std::vector<std::string>> pages;
  std::vector<std::string> counters;
  std::vector<int> prevOn, nextOn;
  std::string title;

 protected:
  void Snap() {
    std::vector<std::string> lines;
    for (int i = 0; i < LineCount(); ++i) lines.push_back(Line(i));
    pages.push_back(lines);
    counters.push_back(CtlText(IDC_DBB2_COUNTER));
    prevOn.push_back(IsCtlEnabled(IDC_DBB2_PREV));
    nextOn.push_back(IsCtlEnabled(IDC_DBB2_NEXT));
    title = CtlText(IDC_DBB2_TITLE);
  }
  BOOL OnInitDialog() override {
    const BOOL r = ACD_DbB2::OnInitDialog();
    Snap();
    return r;
  }
  bool OnCtlNotify(int id, int code, intptr_t arg) override {
    const bool r = ACD_DbB2::OnCtlNotify(id, code, arg);
    if (id == IDC_DBB2_NEXT || id == IDC_DBB2_PREV) Snap();
    return r;
  }
};

class MemberProbe : public ACD_DbBz {
 public:
  using ACD_DbBz::ACD_DbBz;
  std::vector<std::string> attrs, forms;
  std::string code, equip, number;
  size_t marksAtInit = 0;

 protected:
  BOOL OnInitDialog() override {
    const BOOL r = ACD_DbBz::OnInitDialog();
    auto read = [&](int id, std::vector<std::string>* out) {
      HWND h = CtlHwnd(id);
      const int n = static_cast<int>(::SendMessageA(h, LB_GETCOUNT, 0, 0));
      for (int i = 0; i < n; ++i) {
        char buf[512] = {};
        ::SendMessageA(h, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buf));
        out->push_back(buf);
      }
    };
    read(IDC_DBBZ_ATTRS, &attrs);
    read(IDC_DBBZ_FORMS, &forms);
    code = CtlText(IDC_DBBZ_CODE);
    equip = CtlText(IDC_DBBZ_EQUIP);
    number = CtlText(IDC_DBBZ_NUMBER);
    marksAtInit = bdspPointMarks(acdDbFigWindow(m_fig)).size();
    return r;
  }
};

const char* kUnit = R"(load aerolith
new
set divideStraight 0
run route
panel 1039 "#0"
panel 1031 500
panel 1032 300
panel 1014 900
point 0 0
move 9000 0
point 9000 0
key escape
key escape
expect idle
dialog 4105 set 601 AHU-01
dialog 4105 ok
run subset 502
key enter
move 3000 3000
point 3000 3000
key enter
key escape
expect idle
run route
panel 1039 "#0"
panel 1031 500
panel 1032 300
point 4500 3600
move 7000 3600
point 7000 3600
key escape
key escape
expect idle
)";

class TreeProbe : public ACD_DbCp {
 public:
  using ACD_DbCp::ACD_DbCp;
  std::vector<std::string> lines;
  std::string selected, kind, code;
  bool selectedOpen = false;
  B_FigNode* chosenVivid = nullptr;

 protected:
  void Walk(HTREEITEM item, int depth) {
    for (HTREEITEM c = Tree().GetChildItem(item); c; c = Tree().GetNextSiblingItem(c)) {
      lines.push_back(std::string(static_cast<size_t>(depth) * 2, ' ') + static_cast<const char*>(Tree().GetItemText(c)));
      Walk(c, depth + 1);
    }
  }
  BOOL OnInitDialog() override {
    const BOOL r = ACD_DbCp::OnInitDialog();
    Walk(TVI_ROOT, 0);
    if (HTREEITEM s = Tree().GetSelectedItem()) {
      selected = static_cast<const char*>(Tree().GetItemText(s));
      selectedOpen = Tree().IsExpanded(s);
    }
    kind = CtlText(IDC_DBCP_KIND);
    code = CtlText(IDC_DBCP_CODE);
    // The user chooses the first connection item.
    std::vector<HTREEITEM> todo{TVI_ROOT};
    while (!todo.empty()) {
      HTREEITEM at = todo.back();
      todo.pop_back();
      for (HTREEITEM c = Tree().GetChildItem(at); c; c = Tree().GetNextSiblingItem(c)) {
        const std::string t = static_cast<const char*>(Tree().GetItemText(c));
        if (t.rfind("接続先ｸﾞﾙｰﾌﾟNO=", 0) == 0 && !chosenVivid) {
          Tree().SelectItem(c);
          chosenVivid = m_vivid;
        }
        todo.push_back(c);
      }
    }
    return r;
  }
};

// The figure whose port lies at a point (x, y) other than `not`, or null.
B_FigNode* figureWithPortAt(double x, double y, B_FigNode* notThis) {
  for (B_FigNode* n : hs::test::figures())
    for (const hs::test::PortView& p : hs::test::portsOf(n))
      if (n != notThis && std::fabs(p.pos.x - x) < 1e-6 && std::fabs(p.pos.y - y) < 1e-6) return n;
  return nullptr;
}

std::string text(const char* f, double v) {
  char buf[128];
  std::snprintf(buf, sizeof buf, f, v);
  return buf;
}

// A copy of the example data for a test that places library equipment.
std::string dataCopy() {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("figdump_data_" + std::to_string(::getpid()));
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::copy(FIGDUMP_DATA, dir, fs::copy_options::recursive, ec);
  return dir.string();
}

class FigDump : public HostTest {
 protected:
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
    std::error_code ec;
    if (!m_data.empty()) std::filesystem::remove_all(m_data, ec);
  }
  std::string Data() { return m_data = dataCopy(); }
  // The unit the unit session places (with the branch laid from its port), or null.
  B_FigNode* placedUnit(hs::test::SessionRunner& session) {
    session.session().setDataDir(Data());
    if (!session.run("unit", kUnit)) return nullptr;
    B_FigNode* unit = nullptr;
    for (B_FigNode* n : hs::test::figures())
      if ((n->kind & 0xFFFF) == FIG_KIND_COMPONENT) unit = n;
    return unit;
  }
  DialogPlayer player;
  std::string m_data;
};

TEST_F(FigDump, TheMemberDialogListsTheStraightsBlocksAndVertices) {
  hs::test::SessionRunner session;
  ASSERT_TRUE(session.run("run", kRun));
  const std::vector<B_FigNode*> figs = hs::test::figures();
  ASSERT_GE(figs.size(), 3u);
  B_FigNode* straight = figs[0];
  B_FigNode* elbow = figs[1];
  hs::setUiSession(&player);
  player.queued[ACD_DBBZ_TEMPLATE] = {playOk()};
  MemberProbe m(nullptr);
  m.m_fig = straight;
  ASSERT_EQ(m.DoModal(), IDOK);
  EXPECT_EQ(m.code, "DDCTD01STT");
  EXPECT_EQ(m.equip, "空調部材");
  EXPECT_EQ(m.number, std::to_string(straight->id));
  ASSERT_EQ(m.attrs.size(), 35u);
  // A duct straight has the management, connection, body, route, duct and duct-end blocks and
  // no pipe block; row 11 carries no mark.
  EXPECT_EQ(m.attrs[0], " 0:属性管理情報         ○");
  EXPECT_EQ(m.attrs[1], " 1:接続情報             ○");
  EXPECT_EQ(m.attrs[5], " 5:ダクト情報           ○");
  EXPECT_EQ(m.attrs[6], " 6:配管情報             ×");
  EXPECT_EQ(m.attrs[7], " 7:ﾌﾗﾝｼﾞ ﾀﾞｸﾄ情報       ○");
  EXPECT_EQ(m.attrs[11], "11:部材色情報");
  // The vertices of its form: its start at x = 0 and its end where the elbow starts, at the
  // run's level 2650.
  const std::vector<hs::test::PortView> ep = hs::test::portsOf(elbow);
  ASSERT_FALSE(ep.empty());
  ASSERT_GE(m.forms.size(), 3u);
  EXPECT_EQ(m.forms[1], text("[V1] X=%f  Y=200.000000  Z=2650.000000", ep[0].pos.x));
  EXPECT_EQ(m.forms[2], "ベクトルオフセット情報...");
  EXPECT_EQ(m.marksAtInit, 1u);    // vertex 0 marked while the dialog is open
  EXPECT_TRUE(bdspPointMarks(acdDbFigWindow(straight)).empty());   // and erased on closing
}

TEST_F(FigDump, TheDetailPagesTheElbowsJointsAndHighlightsEachMember) {
  hs::test::SessionRunner session;
  ASSERT_TRUE(session.run("run", kRun));
  const std::vector<B_FigNode*> figs = hs::test::figures();
  B_FigNode* straight = figs[0];
  B_FigNode* elbow = figs[1];
  B_FigNode* beyond = figs[2];
  hs::setUiSession(&player);
  player.queued[ACD_DBB2_TEMPLATE] = {playPress(IDC_DBB2_NEXT), playOk()};
  DetailProbe d(nullptr);
  d.m_fig = elbow;
  d.m_kind = 1281;
  ASSERT_EQ(d.DoModal(), IDOK);
  EXPECT_EQ(d.title, "接続情報");
  ASSERT_EQ(d.pages.size(), 2u);
  EXPECT_EQ(d.counters[0], "  1/  2");
  EXPECT_EQ(d.prevOn[0], 0);
  EXPECT_EQ(d.nextOn[0], 1);
  EXPECT_EQ(d.counters[1], "  2/  2");
  EXPECT_EQ(d.prevOn[1], 1);
  EXPECT_EQ(d.nextOn[1], 0);
  ASSERT_GE(d.pages[0].size(), 2u);
  ASSERT_GE(d.pages[1].size(), 2u);
  EXPECT_EQ(d.pages[0][1], "  接続先ｸﾞﾙｰﾌﾟNO=" + std::to_string(straight->id));
  EXPECT_EQ(d.pages[1][1], "  接続先ｸﾞﾙｰﾌﾟNO=" + std::to_string(beyond->id));
  EXPECT_EQ(d.m_vividNo, -1);   // the highlight taken off when the dialog closed
}

TEST_F(FigDump, SingleBlocksShowTheirFieldsAndUnknownKindsSayUnsupported) {
  hs::test::SessionRunner session;
  ASSERT_TRUE(session.run("run", kRun));
  B_FigNode* straight = hs::test::figures()[0];
  hs::setUiSession(&player);
  struct Case {
    uint16_t kind;
    const char* title;
    std::vector<std::string> lines;   // lines expected among the block's
    const char* counter;
  };
  const std::vector<hs::test::PortView> sp = hs::test::portsOf(straight);
  ASSERT_GE(sp.size(), 2u);
  const double length = std::fabs(sp[1].pos.x - sp[0].pos.x);
  const Case cases[] = {
      {1283, "本体共通情報", {" 0:部材コード=DDCTD01STT"}, "  0/  0"},
      {1284, "ＰＤ共通", {"16:用途番号=0(給気)"}, "  0/  0"},
      {1290, "ﾌﾗﾝｼﾞ ﾀﾞｸﾄ情報", {"  サイズ[0]=400", "  サイズ[1]=300"}, "  1/  2"},
      {1280, "属性管理情報", {" 1:線種変更フラグ=0(1:ユーザが変更した)"}, "  0/  0"},
      {ACD_DBB2_VECTORS, "ベクトルオフセット情報", {text("[V1-V0] ： x=%f y=0.000000 y=0.000000", -length) + text(" (L=%f)", length)}, "  0/  0"},
      {1282, "", {"未対応の属性情報"}, "  0/  0"},
      {1292, "フランジ共通情報", {"？？？ フォーマット未定 ？？？", "          「未対応」"}, "  0/  0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    player.queued[ACD_DBB2_TEMPLATE] = {playOk()};
    DetailProbe d(nullptr);
    d.m_fig = straight;
    d.m_kind = c.kind;
    ASSERT_EQ(d.DoModal(), IDOK);
    ASSERT_FALSE(d.pages.empty());
    EXPECT_EQ(d.title, c.title);
    EXPECT_EQ(d.counters[0], c.counter);
    for (const std::string& l : c.lines)
      EXPECT_NE(std::find(d.pages[0].begin(), d.pages[0].end(), l), d.pages[0].end()) << l;
  }
}

TEST_F(FigDump, TheComponentTreeShowsThePlacementTheJointsAndTheRememberedGroup) {
  hs::test::SessionRunner session;
  B_FigNode* unit = placedUnit(session);
  ASSERT_NE(unit, nullptr);
  // The branch laid from the unit's port at (4500, 3600).
  B_FigNode* branch = figureWithPortAt(4500, 3600, unit);
  ASSERT_NE(branch, nullptr);
  hs::setUiSession(&player);
  player.queued[ACD_DBCP_TEMPLATE] = {playOk()};
  TreeProbe t(nullptr);
  t.m_fig = unit;
  t.m_text = "ストック分類属性";
  ASSERT_EQ(t.DoModal(), IDOK);
  EXPECT_EQ(t.kind, "空調部品");
  EXPECT_EQ(t.code, "AHU-01");
  EXPECT_EQ(t.selected, "ストック分類属性");
  EXPECT_TRUE(t.selectedOpen) << "the match opens expanded";
  auto has = [&](const std::string& l) { return std::find(t.lines.begin(), t.lines.end(), l) != t.lines.end(); };
  EXPECT_TRUE(has("  配置角度        0.000000°"));
  EXPECT_TRUE(has("    [0]3000.000000,3000.000000"));
  EXPECT_TRUE(has("接合口:2個"));
  EXPECT_TRUE(has("      [1]4500.000000,3600.000000,900.000000"));
  EXPECT_TRUE(has("      口径            [0]500,[1]300"));
  EXPECT_TRUE(has("      接合情報なし"));   // the port at y = 3200 stays open
  EXPECT_TRUE(has("  エリアチェック図形なし"));   // registered without an area check
  const std::string target = "      接続先ｸﾞﾙｰﾌﾟNO=" + std::to_string(branch->id);
  EXPECT_TRUE(has(target));
  // Choosing the connection item highlights the branch and remembers the item.
  EXPECT_EQ(t.chosenVivid, branch);
  EXPECT_EQ(t.m_text, target.substr(6));
}

// The box-outlet group reads the model number three ways, the colour group shows a layer's
// standard colour number with the red, green and blue of that colour (red: 255, 0, 0), and the
// area-check group the radius of the circle the unit's area-check figure holds.
TEST_F(FigDump, TheComponentTreeShowsTheModelNumberAndTheLayerColours) {
  hs::test::SessionRunner session;
  B_FigNode* unit = placedUnit(session);
  ASSERT_NE(unit, nullptr);
  tagZ_FigAttrComp_Tanemo box{};
  box.box = 1;
  box.SetKataban(7);
  BFG_AttrInfo info;
  info.kind = 1283;
  info.length = sizeof box;
  ASSERT_EQ(bfigAltAttrAdd(unit, &info, &box), 1);
  ACD_CCompLayerAttr layers;
  ASSERT_EQ(bobjSend(unit, ZCO_MSG_LAYER_ATTR_GET, &layers), 0);
  layers.slot[1].color = 1;
  layers.slot[1].colorGiven = 1;
  ASSERT_EQ(bobjSend(unit, ZCO_MSG_LAYER_ATTR_SET, &layers), 0);
  ASSERT_NE(ZCO_CFigAreaCheck::Create(unit, 2500), nullptr);
  hs::setUiSession(&player);
  player.queued[ACD_DBCP_TEMPLATE] = {playOk()};
  TreeProbe t(nullptr);
  t.m_fig = unit;
  ASSERT_EQ(t.DoModal(), IDOK);
  auto has = [&](const std::string& l) { return std::find(t.lines.begin(), t.lines.end(), l) != t.lines.end(); };
  EXPECT_TRUE(has("  機器型番　　： 7"));
  EXPECT_TRUE(has("  　(型番Di)　： 7"));
  EXPECT_TRUE(has("  　(型番V1)　： 7"));
  EXPECT_TRUE(has("  機器簡略図形        ：色設定(1),線幅設定(0),色( 1),拡張色(RGB:255, 0, 0),線幅( 0)"));
  EXPECT_FALSE(has("  色・線幅属性なし"));
  // The area-check figure's circle and the radii record.
  EXPECT_TRUE(has("  半径：2500.000000"));
  EXPECT_FALSE(has("  エリアチェック図形なし"));
  EXPECT_TRUE(has("  最大エリアの半径[mm]：2500"));
  EXPECT_TRUE(has("  最小エリアの半径[mm]：0"));
}

}  // namespace

namespace {

// A remembered text that only a value item had (a connection line) and one that no item has:
// nothing is selected and no group is opened.
TEST_F(FigDump, ARememberedTextOfNoGroupSelectsNothing) {
  hs::test::SessionRunner session;
  B_FigNode* unit = placedUnit(session);
  ASSERT_NE(unit, nullptr);
  hs::setUiSession(&player);
  for (const char* remembered : {"接合情報なし", "配置角度", "ありません"}) {
    SCOPED_TRACE(remembered);
    player.queued[ACD_DBCP_TEMPLATE] = {playOk()};
    TreeProbe t(nullptr);
    t.m_fig = unit;
    t.m_text = remembered;
    ASSERT_EQ(t.DoModal(), IDOK);
    EXPECT_EQ(t.selected, "");
    EXPECT_FALSE(t.selectedOpen);
  }
}

}  // namespace
