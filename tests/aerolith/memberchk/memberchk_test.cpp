// The member check steps: no command name leads to their table, and a driver of the usual shape
// (two steps from 500) runs them on runs drawn by "route", under the host's wizard. Step 501 shows
// what the drawing knows of the member under a point; step 502 draws the selected members' hide
// regions as polygons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ACMDBCHK.h"
#include "ACMDSRCH.h"
#include "bgbsys.h"
#include "drawing_view.h"
#include "figstore.h"
#include "member_msgs.h"
#include "partengine.h"
#include "route_session.h"
#include "session.h"
#include "wizard.h"
#include "zgb_zumhistory.h"

namespace {

namespace wz = hs::wizard;
namespace ht = hs::test;

int memberCheckDriver(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdBChkStepTable); }
const tagACMD_CmdEntry kTable[] = {{"memberchk", memberCheckDriver}};
int16_t g_state = 0;
int memberCheckSearch(BCD_CmdSearchItem* r) {
  return acmdSearchTable(reinterpret_cast<tagACMD_SearchItem*>(r), kTable, 1, &g_state);
}

class MemberCheck : public RouteSessionTest {
 protected:
  void SetUp() override {
    RouteSessionTest::SetUp();
    wz::addLookup("memberchk", memberCheckSearch);
  }
  void TearDown() override {
    BGB_sCSys.curEquip = 5;
    RouteSessionTest::TearDown();
    acmdBChkStepTable.stepNo = 0;
    acmdBChkStepTable.status = 1;
  }
  bool run(const std::string& text) {
    std::ostringstream err;
    const bool ok = session->runText("memberchk", text, err);
    last = err.str();
    return ok;
  }
  // An L of 400 x 300 rectangular duct at level 2500: (0,0) -> (3000,0) -> (3000,2000).
  void drawL() {
    ASSERT_TRUE(run("new\nset divideStraight 0\nrun route\npanel 1031 400\npanel 1032 300\npanel 1014 2500\n"
                    "point 0 0\nmove 3000 0\npoint 3000 0\nmove 3000 2000\npoint 3000 2000\n"
                    "key escape\nkey escape\nexpect idle\n"))
        << last;
    for (B_FigNode* n : ht::figuresOfKind(0x500)) (isStraight(n) ? straights : elbows).push_back(n);
    ASSERT_EQ(straights.size(), 2u);
    ASSERT_EQ(elbows.size(), 1u);
  }
  static bool isStraight(B_FigNode* n) { return bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) == 1; }
  // The straight of the first leg (along x) and the point in its middle.
  B_FigNode* firstLeg() const {
    for (B_FigNode* s : straights) {
      const std::vector<ht::PortView> p = ht::portsOf(s);
      if (std::fabs(p[0].pos.y - p[1].pos.y) < 1e-6) return s;
    }
    return nullptr;
  }
  std::string middleOf(B_FigNode* s) const {
    const std::vector<ht::PortView> p = ht::portsOf(s);
    return std::to_string((p[0].pos.x + p[1].pos.x) / 2) + " " + std::to_string((p[0].pos.y + p[1].pos.y) / 2);
  }
  static std::vector<std::string> boxes() {
    std::vector<std::string> out;
    for (const hs::Event& e : hs::events())
      if (e.kind == "msgbox") out.push_back(e.text);
    return out;
  }
  static std::string handle(const void* p) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%#010" PRIxPTR, reinterpret_cast<uintptr_t>(p));
    return buf;
  }
  std::vector<B_FigNode*> straights, elbows;
  std::string last;
};

TEST_F(MemberCheck, NoCommandNameLeadsToTheSteps) {
  for (const char* name : {"ACMDBCHK", "acmdbchk", "bchk"}) {
    SCOPED_TRACE(name);
    tagACMD_SearchItem req{};
    std::snprintf(req.name, sizeof req.name, "%s", name);
    EXPECT_EQ(Aerolith_Search(&req), 0);
  }
  EXPECT_EQ(acmdBChkStepTable.count, 2);
}

// The first straight, pointed at in its middle: its number, its axis height (the panel's level
// 2500 is the duct's bottom, the axis half its 300 height above), its form
// id, its handle, the elbow it is joined to, and the drawing's history for air conditioning.
TEST_F(MemberCheck, ThePointedMemberIsDescribedFromTheDrawing) {
  drawL();
  B_FigNode* first = firstLeg();
  ASSERT_NE(first, nullptr);
  ZGB_CZumHistory* h = zgbZumHistory(ht::drawing(), 5);
  ASSERT_NE(h, nullptr);
  h->entry[0].number[0] = 3, h->entry[0].number[1] = 1, h->entry[0].number[2] = 0, h->entry[0].number[3] = 2;
  hs::clearEvents();
  ASSERT_TRUE(run("run memberchk 501\npoint " + middleOf(firstLeg()) + "\nkey escape\nexpect idle\n")) << last;
  const std::vector<std::string> shown = boxes();
  ASSERT_EQ(shown.size(), 1u);
  const uint16_t form = zfigBziGetSubID(first);
  char formText[32];
  if (form) std::snprintf(formText, sizeof formText, "%u (%#06x)", unsigned(form), unsigned(form));
  else std::snprintf(formText, sizeof formText, "0 (0x0000)");
  const std::string expected = "図形番号＝" + std::to_string(first->id) + "、高さ＝2650\n形ID＝" + formText +
                               "\nﾎﾟｲﾝﾀ＝" + handle(first) + "\n\n接続１＝" + std::to_string(elbows[0]->id) +
                               "\n\n図面履歴\n [0] ： 3.1.0.2\n [1] ： 0.0.0.0\n [2] ： 0.0.0.0\n [3] ： 0.0.0.0"
                               "\n [4] ： 0.0.0.0\n [5] ： 0.0.0.0";
  EXPECT_EQ(shown[0], expected);
}

// The history lines follow the host's equipment kind: sanitary reads the second record, and an
// electrical drawing has no record, so the heading stands alone. A point on nothing shows nothing
// and ends the step all the same.
TEST_F(MemberCheck, TheHistoryFollowsTheEquipmentKindAndAPointOnNothingShowsNothing) {
  drawL();
  zgbZumHistory(ht::drawing(), 6)->entry[5].number[0] = 7;
  const struct {
    int32_t equip;
    const char* tail;
  } cases[] = {{6, "\n\n図面履歴\n [0] ： 0.0.0.0\n [1] ： 0.0.0.0\n [2] ： 0.0.0.0\n [3] ： 0.0.0.0\n [4] ： 0.0.0.0"
                   "\n [5] ： 7.0.0.0"},
               {4, "\n\n図面履歴"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.equip);
    BGB_sCSys.curEquip = c.equip;
    hs::clearEvents();
    ASSERT_TRUE(run("run memberchk 501\npoint " + middleOf(firstLeg()) + "\nkey escape\nexpect idle\n")) << last;
    const std::vector<std::string> shown = boxes();
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_GE(shown[0].size(), std::string(c.tail).size());
    EXPECT_EQ(shown[0].substr(shown[0].size() - std::string(c.tail).size()), c.tail);
  }
  hs::clearEvents();
  ASSERT_TRUE(run("run memberchk 501\npoint 1500 5000\nkey escape\nexpect idle\n")) << last;
  EXPECT_TRUE(boxes().empty());
}

// Both straights selected: one polygon each on their sheet, the duct's outline in plan (half the
// 400 width to either side of the axis, from port to port), standard colour 5; the elbow, not
// selected, gets none. The run itself is left as it was.
TEST_F(MemberCheck, TheSelectedMembersHideRegionsAreDrawnAsPolygons) {
  drawL();
  const size_t before = ht::figures().size();
  std::ostringstream s;
  s << "run memberchk 502\n";
  for (B_FigNode* m : straights) s << "pick " << m->id << "\n";
  s << "key enter\nkey escape\nexpect idle\n";
  ASSERT_TRUE(run(s.str())) << last;
  std::vector<B_FigNode*> polygons;
  for (B_FigNode* f : ht::figuresOfKind(56)) polygons.push_back(f);
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_EQ(ht::figures().size(), before + 2);
  std::set<std::vector<std::pair<long, long>>> got, want;
  for (B_FigNode* p : polygons) {
    EXPECT_EQ(ht::colourOf(p), 5u);
    EXPECT_EQ(bfigGetNodeSheet(p), bfigGetNodeSheet(straights[0]));
    std::vector<std::pair<long, long>> corners;
    for (const tagRPT3& q : ht::axisOf(p)) corners.emplace_back(std::lround(q.x), std::lround(q.y));
    std::sort(corners.begin(), corners.end());
    got.insert(corners);
  }
  for (B_FigNode* m : straights) {
    const std::vector<ht::PortView> p = ht::portsOf(m);
    const double ux = p[1].pos.x - p[0].pos.x, uy = p[1].pos.y - p[0].pos.y, len = std::hypot(ux, uy);
    const double nx = -uy / len * 200, ny = ux / len * 200;
    std::vector<std::pair<long, long>> c;
    for (const ht::PortView& e : p)
      for (int side : {-1, 1}) c.emplace_back(std::lround(e.pos.x + side * nx), std::lround(e.pos.y + side * ny));
    std::sort(c.begin(), c.end());
    want.insert(c);
  }
  EXPECT_EQ(got, want);
  EXPECT_EQ(ht::figuresOfKind(0x500).size(), 3u);
}

// Enter with nothing selected is refused and the step waits; a cancelled input ends it.
TEST_F(MemberCheck, AnEmptySelectionIsRefused) {
  drawL();
  ASSERT_TRUE(run("run memberchk 502\nkey enter\n")) << last;
  EXPECT_TRUE(wz::active());
  EXPECT_TRUE(ht::figuresOfKind(56).empty());
  ASSERT_TRUE(run("key escape\nexpect idle\n")) << last;
  EXPECT_TRUE(ht::figuresOfKind(56).empty());
}

}  // namespace
