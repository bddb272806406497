// The developer step table: no command name leads to it, and a driver of the usual shape (21
// steps, step base 500) runs its steps on runs drawn by "route", under the host's wizard.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "ACD_Rot5.h"
#include "ACD_SetFormItem.h"
#include "Acd_RotD.h"
#include "AcmdRootSub.h"
#include "ACMDDBBZ.h"
#include "ACMDSRCH.h"
#include "aif_bzisizetools.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "figstore.h"
#include "route_session.h"
#include "part_record.h"
#include "parts_library.h"
#include "temp_folder.h"
#include <filesystem>
#include "framekit.h"
#include "member_msgs.h"
#include "bob_altattr.h"
#include "bsel.h"
#include "session.h"
#include "wizard.h"
#include "drawing_view.h"
#include "figregion.h"
#include "geomkit.h"
#include "forms.h"
#include "win32/win32_internal.h"

namespace {

namespace wz = hs::wizard;

int devtoolsDriver(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdDebugStepTable); }
const tagACMD_CmdEntry kTable[] = {{"devtools", devtoolsDriver}};
int16_t g_state = 0;
int devtoolsSearch(BCD_CmdSearchItem* r) {
  return acmdSearchTable(reinterpret_cast<tagACMD_SearchItem*>(r), kTable, 1, &g_state);
}

std::string addr(const void* p) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%08" PRIxPTR, reinterpret_cast<uintptr_t>(p));
  return buf;
}

class DevTools : public RouteSessionTest {
 protected:
  void SetUp() override {
    RouteSessionTest::SetUp();
    wz::addLookup("devtools", devtoolsSearch);
  }
  void TearDown() override {
    RouteSessionTest::TearDown();
    acmdDebugStepTable.stepNo = 0;
    acmdDebugStepTable.status = 1;
  }
  bool run(const std::string& text) {
    std::ostringstream err;
    const bool ok = session->runText("devtools", text, err);
    last = err.str();
    return ok;
  }
  // A 400 x 300 rectangular duct through the plan points, drawn by "route".
  void draw(const std::vector<tagRPT>& pts) {
    std::ostringstream s;
    s << "new\nset divideStraight 0\nrun route\npanel 1031 400\npanel 1032 300\n";
    for (size_t i = 0; i < pts.size(); ++i) {
      if (i) s << "move " << pts[i].x << " " << pts[i].y << "\n";
      s << "point " << pts[i].x << " " << pts[i].y << "\n";
    }
    s << "key escape\nkey escape\nexpect idle\n";
    ASSERT_TRUE(run(s.str())) << last;
    zum = hs::test::drawing();
  }
  std::vector<B_FigNode*> members(bool straight) const {
    std::vector<B_FigNode*> out;
    for (B_FigNode* n : hs::test::figures(zum))
      if ((n->kind & 0xFFFFu) == 0x500 && (bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) == 1) == straight)
        out.push_back(n);
    return out;
  }
  static int refusals() {
    int n = 0;
    for (const hs::Event& e : hs::events()) n += e.kind == "wizard" && e.text == "pick refused by the pick filter";
    return n;
  }
  // The display calls of the run so far: mode and figure id, in order.
  static std::vector<std::pair<uint32_t, uint32_t>> displays() {
    std::vector<std::pair<uint32_t, uint32_t>> out;
    for (const hs::Event& e : hs::events())
      if (e.kind == "display" && e.detail.rfind("fig#", 0) == 0)
        out.emplace_back(uint32_t(e.code), uint32_t(std::stoul(e.detail.substr(4))));
    return out;
  }
  static std::vector<std::string> boxes() {
    std::vector<std::string> out;
    for (const hs::Event& e : hs::events())
      if (e.kind == "msgbox") out.push_back(e.text);
    return out;
  }
  BGB_CZum* zum = nullptr;
  std::string last;
};

// An L of two straights and an elbow.
const std::vector<tagRPT> kL{{0, 0}, {3000, 0}, {3000, 2000}};

TEST_F(DevTools, NoCommandNameLeadsToTheTable) {
  for (const char* name : {"ACMDDBBZ", "acmddbbz", "dbbz", "debug", "devtools"}) {
    SCOPED_TRACE(name);
    tagACMD_SearchItem req{};
    std::snprintf(req.name, sizeof req.name, "%s", name);
    EXPECT_EQ(Aerolith_Search(&req), 0);
  }
  // A command run through the host leaves the table where it was at load.
  ASSERT_TRUE(run("new\nrun route\nkey escape\nexpect idle\n")) << last;
  EXPECT_EQ(acmdDebugStepTable.stepNo, 0);
  EXPECT_EQ(acmdDebugStepTable.status, 1);
}

TEST_F(DevTools, TheTableHasTwentyOneSlotsAndTheFirstIsEmpty) {
  EXPECT_EQ(acmdDebugStepTable.count, 21);
  EXPECT_EQ(acmdDebugStepTable.funcs[0], nullptr);
  draw(kL);
  // A driver that reaches slot 501 treats it as an empty step: the command does not start, and
  // the host is not told of a step still to be built, as it is for the steps a build lacks.
  const struct {
    const char* text;
    bool notBuilt;
  } cases[] = {{"devtools 501", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_FALSE(wz::start(c.text));
    std::vector<std::string> errors = wz::takeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].find("is not built yet") != std::string::npos, c.notBuilt) << errors[0];
    EXPECT_FALSE(wz::active());
  }
}

TEST_F(DevTools, NodeChainListsThePickedMemberTopNodeOfAStraightAndOfAnElbow) {
  draw(kL);
  std::vector<B_FigNode*> straights = members(true), elbows = members(false);
  ASSERT_EQ(straights.size(), 2u);
  ASSERT_EQ(elbows.size(), 1u);
  for (B_FigNode* picked : {straights[1], elbows[0]}) {
    SCOPED_TRACE(picked->id);
    hs::clearEvents();
    ASSERT_TRUE(run("run devtools 503\npick " + std::to_string(picked->id) + "\nkey escape\nexpect idle\n")) << last;
    // The member's top node lies on its sheet (tagged link): one line, its kind and address.
    EXPECT_EQ(boxes(), std::vector<std::string>{"機械設備部材トップノード[500h Adr0x" + addr(picked) + "]\n"});
  }
}

TEST_F(DevTools, RebuildTakesOnlyAStraightAndLeavesTheRunWhole) {
  draw(kL);
  std::vector<B_FigNode*> straights = members(true), elbows = members(false);
  ASSERT_EQ(straights.size(), 2u);
  ASSERT_EQ(elbows.size(), 1u);
  std::vector<std::vector<tagRPT3>> before;
  for (B_FigNode* s : straights) before.push_back(accFigPoints(s));
  // The elbow is refused at the pick; the step waits for a straight.
  hs::clearEvents();
  ASSERT_TRUE(run("run devtools 510\npick " + std::to_string(elbows[0]->id) + "\n")) << last;
  EXPECT_EQ(refusals(), 1);
  ASSERT_TRUE(run("pick " + std::to_string(straights[0]->id) + "\nkey escape\nexpect idle\n")) << last;
  EXPECT_EQ(refusals(), 1);
  // A rebuild request with no partner changes nothing: both straights and the elbow stay.
  ASSERT_EQ(members(true).size(), 2u);
  ASSERT_EQ(members(false).size(), 1u);
  for (size_t i = 0; i < straights.size(); ++i) {
    std::vector<tagRPT3> after = accFigPoints(straights[i]);
    ASSERT_EQ(after.size(), before[i].size());
    for (size_t k = 0; k < after.size(); ++k) {
      EXPECT_DOUBLE_EQ(after[k].x, before[i][k].x);
      EXPECT_DOUBLE_EQ(after[k].y, before[i][k].y);
    }
  }
}

// The walk starts on the first straight and goes on through the joint nearest each point: the
// elbow at the corner, then the second straight; a point at the free end changes nothing and
// ending the input switches the highlight off.
TEST_F(DevTools, WalkGoesFromMemberToMemberThroughTheJointNearestEachPoint) {
  draw(kL);
  std::vector<B_FigNode*> straights = members(true), elbows = members(false);
  ASSERT_EQ(straights.size(), 2u);
  ASSERT_EQ(elbows.size(), 1u);
  B_FigNode* first = straights[0];
  B_FigNode* second = straights[1];
  std::vector<tagRPT3> p = accFigPoints(first);
  if (std::fabs(p[0].y - p[1].y) > 1e-6) std::swap(first, second);   // the one along x comes first
  const uint32_t a = first->id, e = elbows[0]->id, b = second->id;
  // The joint points, as the drawing has them: a meets the elbow, the elbow meets b; b's far end.
  auto at = [](B_FigNode* n, uint32_t partner) {
    for (const ZFG_PortEntry& pe : accPortList(n))
      if ((partner == 0 && pe.joinedId < 0) || pe.joinedId == int32_t(partner))
        return std::to_string(pe.point.x) + " " + std::to_string(pe.point.y);
    return std::string("none");
  };
  const std::string aToE = at(first, e), eToB = at(elbows[0], b), bFree = at(second, 0);
  ASSERT_NE(aToE, "none");
  ASSERT_NE(eToB, "none");
  ASSERT_NE(bFree, "none");
  hs::clearEvents();
  ASSERT_TRUE(run("run devtools 507\npick " + std::to_string(a) + "\n")) << last;
  EXPECT_TRUE(displays().empty()) << "the first member is not highlighted";
  ASSERT_TRUE(run("point " + aToE + "\npoint " + eToB + "\npoint " + bFree + "\n")) << last;
  using D = std::vector<std::pair<uint32_t, uint32_t>>;
  EXPECT_EQ(displays(), (D{{0x10000, a}, {0x10001, e}, {0x10000, e}, {0x10001, b}}));
  EXPECT_TRUE(wz::active());
  ASSERT_TRUE(run("key enter\n")) << last;
  EXPECT_EQ(displays().back(), (std::pair<uint32_t, uint32_t>{0x10000, b}));
  while (wz::active()) ASSERT_TRUE(run("key escape\n")) << last;
}

// The chain of a picked member is every member joined to it: shown at the pick, hidden while the
// step is suspended and again when the step ends, by a point or by cancelling.
TEST_F(DevTools, ChainShowColoursTheWholeRunUntilTheStepEnds) {
  draw(kL);
  std::vector<uint32_t> run3;
  for (B_FigNode* n : hs::test::figures(zum))
    if ((n->kind & 0xFFFFu) == 0x500) run3.push_back(n->id);
  ASSERT_EQ(run3.size(), 3u);
  auto modesOf = [&](const std::vector<std::pair<uint32_t, uint32_t>>& d, size_t from) {
    std::map<uint32_t, uint32_t> last;
    for (size_t i = from; i < d.size(); ++i) last[d[i].second] = d[i].first;
    return last;
  };
  auto all = [&](uint32_t mode) {
    std::map<uint32_t, uint32_t> m;
    for (uint32_t id : run3) m[id] = mode;
    return m;
  };
  for (const char* ending : {"point 5000 5000\n", "key escape\n"}) {
    SCOPED_TRACE(ending);
    hs::clearEvents();
    ASSERT_TRUE(run("run devtools 521\npick " + std::to_string(run3[1]) + "\n")) << last;
    EXPECT_EQ(modesOf(displays(), 0), all(0x20002));
    size_t mark = displays().size();
    ASSERT_TRUE(run("suspend\n")) << last;
    EXPECT_EQ(modesOf(displays(), mark), all(0x20000));
    mark = displays().size();
    ASSERT_TRUE(run("resume\n")) << last;
    EXPECT_EQ(modesOf(displays(), mark), all(0x20002));
    mark = displays().size();
    ASSERT_TRUE(run(ending)) << last;
    EXPECT_EQ(modesOf(displays(), mark), all(0x20000));
    while (wz::active()) ASSERT_TRUE(run("key escape\n")) << last;
  }
}

// The shared pick filters on the members of a drawn run: what each takes of a straight and an
// elbow, and that a pick in a drawing that is gone is refused by all of them.
TEST_F(DevTools, PickFiltersTakeTheirKindsOnlyInALiveDrawing) {
  draw(kL);
  B_FigNode* straight = members(true)[0];
  B_FigNode* elbow = members(false)[0];
  const int16_t zid = zum->zid;
  const struct {
    const char* name;
    BCD_WizdFunc filter;
    bool straight, elbow;
  } cases[] = {
      {"part or member", acmdDebugPickPartOrMember, true, true},
      {"air member", acmdDebugPickAirMember, true, true},
      {"rebuildable", acmdDebugPickRebuildable, true, false},
      {"part or air member", acmdDebugPickPartOrAirMember, true, true},
      {"product part", acmdDebugPickProductPart, false, false},
      {"any member", acmdDebugPickAnyMember, true, true},
  };
  tagBCD_InputItem items[1] = {};
  tagBCD_WIZD_Save rec{};
  rec.inputCount = 1;
  rec.inputItems = items;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [node, takes] : {std::pair{straight, c.straight}, std::pair{elbow, c.elbow}}) {
      items[0].node = node;
      items[0].zid = zid;
      EXPECT_EQ(c.filter(nullptr, &rec), takes ? BCD_CB_ACCEPT : BCD_CB_REFUSE) << node->id;
      items[0].zid = int16_t(zid + 40);
      EXPECT_EQ(c.filter(nullptr, &rec), BCD_CB_REFUSE) << node->id;
    }
  }
}

// ---- the attribute and placement-vector dialog steps ----

// The member dialog opens for a straight and for an elbow of a run "route" drew; the
// placement-vector dialog takes only a placed product part, and refuses a member.
TEST_F(DevTools, AttributeDialogForMembersAndVectorDialogForPartsOnly) {
  draw(kL);
  auto shown = [](int tmpl) {
    int n = 0;
    for (const hs::Event& e : hs::events()) n += e.kind == "dialog" && e.code == tmpl;
    return n;
  };
  for (B_FigNode* m : {members(true)[0], members(false)[0]}) {
    SCOPED_TRACE(m->id);
    hs::clearEvents();
    ASSERT_TRUE(run("run devtools 502\ndialog 4121 cancel\npick " + std::to_string(m->id) + "\nkey escape\nexpect idle\n"))
        << last;
    EXPECT_EQ(shown(4121), 1) << "the member dialog";
    EXPECT_EQ(shown(4134), 0) << "not the component dialog";
  }
  hs::clearEvents();
  ASSERT_TRUE(run("run devtools 516\npick " + std::to_string(members(true)[0]->id) + "\nexpect prompt 66\n")) << last;
  EXPECT_TRUE(wz::active()) << "the step still waits for a part";
  EXPECT_EQ(shown(4240), 0);
  while (wz::active()) ASSERT_TRUE(run("key escape\n")) << last;

  // A part placed from a parts library beside the run: its dialog opens.
  TempFolder dir{"devtools_parts"};
  std::filesystem::create_directories(dir.path + "/SUBSET");
  parts_library::writeLibrary(dir.file("SUBSET/ASS0000001.MDB"), {{{"L", "1", "1"}, "BOX-A", "機器Ａ", "A"}});
  parts_library::writeComponents(dir.file("SUBSET/ASS0000001.NCP"), {{"BOX-A", -300, -200, 300, 200, 300}}, {});
  BGB_sCSys.pathData.SetDirs((dir.path + "/").c_str(), (dir.path + "/").c_str());
  ASSERT_TRUE(run("dialog 4105 set 601 BOX-A\ndialog 4105 ok\nrun subset 502\nkey enter\nmove 8000 8000\n"
                  "point 8000 8000\nkey enter\nkey escape\nexpect idle\n"))
      << last;
  B_FigNode* part = nullptr;
  for (B_FigNode* n : hs::test::figures(zum))
    if ((n->kind & 0xFFFFu) == 0x120) part = n;
  ASSERT_NE(part, nullptr);
  hs::clearEvents();
  ASSERT_TRUE(run("run devtools 516\ndialog 4240 cancel\npick " + std::to_string(part->id) + "\nkey escape\nexpect idle\n"))
      << last;
  EXPECT_EQ(shown(4240), 1);
}

// ---- the join step ----

// Two straights laid end to end beside a run drawn by "route", not joined: the step joins them at
// the ports nearest the picks, and the ends that do not meet stay open.
TEST_F(DevTools, JoinTiesTwoMembersAtThePortsNearestThePicks) {
  draw(kL);
  auto straight = [&](tagRPT3 s, tagRPT3 e) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, zum->firstSheet, "DDCTD01STT", s, {e, {s.x, s.y, s.z + 1}});
    attr.sysKind = 2;
    for (auto& p : attr.wh) p[0] = 400, p[1] = 300;
    return bobjCreate(zum->firstSheet, 0x500, 6, &rec, 1);
  };
  B_FigNode* a = straight({6000, 5000, 0}, {8000, 5000, 0});
  B_FigNode* b = straight({8000, 5000, 0}, {10000, 5000, 0});
  ASSERT_TRUE(a && b);
  const std::string A = std::to_string(a->id), B = std::to_string(b->id);
  // Picks at the far ends name ports that do not meet: nothing is joined.
  ASSERT_TRUE(run("run devtools 504\npick " + A + " 6100 5000\npick " + B + " 9900 5000\n" +
                  "expect open " + A + " 0\nexpect open " + A + " 1\nexpect open " + B + " 0\nexpect open " + B +
                  " 1\n"))
      << last;
  // Picks beside the meeting ends join them (the step starts over after its work).
  ASSERT_TRUE(run("pick " + A + " 7900 5000\npick " + B + " 8100 5000\nexpect joined " + A + " " + B +
                  "\nkey escape\nexpect idle\n"))
      << last;
}

// ---- the route search step ----

// From the straight along x the search takes the upright plane along it: the straight alone lies
// in it; the request value ended without one is 6.5.
TEST_F(DevTools, RouteSearchShowsThePlaneAlongTheMemberAndTheMembersInIt) {
  draw(kL);
  B_FigNode* along = nullptr;
  B_FigNode* up = nullptr;
  for (B_FigNode* n : members(true)) {
    std::vector<tagRPT3> p = accFigPoints(n);
    (std::fabs(p[0].y - p[1].y) < 1e-6 ? along : up) = n;
  }
  ASSERT_TRUE(along && up);
  const double y = accFigPoints(along)[0].y;
  hs::clearEvents();
  ASSERT_TRUE(run("run devtools 509\npick " + std::to_string(along->id) + "\nkey enter\nanswer ok\nanswer ok\n")) << last;
  char head[256];
  std::snprintf(head, sizeof head,
                "要求:40d00000\n方向点:90.000000°(00000001)\n基準面:2\n       A=0.000000\n       B=1.000000\n"
                "       C=0.000000\n       D=%f\n",
                -y);
  const std::string next = "Next?\nｸﾞﾙｰﾌﾟ番号:" + std::to_string(along->id) + "\n状態:0x00000001";
  EXPECT_EQ(boxes(), (std::vector<std::string>{head, next}));
  using D = std::vector<std::pair<uint32_t, uint32_t>>;
  EXPECT_EQ(displays(), (D{{0x20002, along->id}, {0x20000, along->id}}));
  while (wz::active()) ASSERT_TRUE(run("key escape\n")) << last;

  // From the upright straight: its first leg has no x, so the direction is (d.y, 100); a typed
  // value is the request, and Cancel stops the walk through what was found.
  hs::clearEvents();
  ASSERT_TRUE(run("run devtools 509\npick " + std::to_string(up->id) + "\nvalue 1000\nanswer ok\nanswer cancel\n"))
      << last;
  const tagRPT3 u0 = accFigPoints(up)[0], u1 = accFigPoints(up)[1];
  EXPECT_DOUBLE_EQ(acmdDebugRouteDirection.x, u1.y - u0.y);
  EXPECT_DOUBLE_EQ(acmdDebugRouteDirection.y, 100.0);
  EXPECT_FLOAT_EQ(acmdDebugRouteValue, 1000.0f);
  const std::vector<std::string> b = boxes();
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0].rfind("要求:447a0000\n", 0), 0u) << b[0];
  EXPECT_EQ(b[1].rfind("Next?\n", 0), 0u) << b[1];
  while (wz::active()) ASSERT_TRUE(run("key escape\n")) << last;
}

// ---- the chain query step ----

// A run of three straights and two elbows: (0, 0) -> (3000, 0) -> (3000, 3000) -> (6000, 3000).
class ChainInfo : public DevTools {
 protected:
  void SetUp() override {
    DevTools::SetUp();
    draw({{0, 0}, {3000, 0}, {3000, 3000}, {6000, 3000}});
    // The members in run order, walked through their joints from the free straight at the start.
    std::vector<B_FigNode*> all;
    for (B_FigNode* n : hs::test::figures(zum))
      if ((n->kind & 0xFFFFu) == 0x500) all.push_back(n);
    ASSERT_EQ(all.size(), 5u);
    for (B_FigNode* n : all) {
      int joined = 0;
      for (const ZFG_PortEntry& e : accPortList(n)) joined += e.joinedId >= 0;
      std::vector<tagRPT3> p = accFigPoints(n);
      if (joined == 1 && p[0].x < 1000) order.push_back(n);
    }
    ASSERT_EQ(order.size(), 1u);
    while (order.size() < all.size()) {
      B_FigNode* last = order.back();
      for (const ZFG_PortEntry& e : accPortList(last)) {
        if (e.joinedId < 0) continue;
        B_FigNode* o = bfigNode(zum, uint32_t(e.joinedId));
        if (std::find(order.begin(), order.end(), o) == order.end()) {
          order.push_back(o);
          break;
        }
      }
      ASSERT_NE(order.back(), last) << "the run is one chain";
    }
  }
  // The ids the step highlighted (0x10001), sorted, and whether it switched them off again.
  std::set<uint32_t> highlighted() const {
    std::set<uint32_t> out;
    for (const auto& [mode, id] : displays())
      if (mode == 0x10001) out.insert(id);
    return out;
  }
  std::set<uint32_t> ids(std::initializer_list<int> at) const {
    std::set<uint32_t> out;
    for (int i : at) out.insert(order[size_t(i)]->id);
    return out;
  }
  std::string pick(int i) const { return "pick " + std::to_string(order[size_t(i)]->id) + "\n"; }
  std::vector<B_FigNode*> order;   // straight, elbow, straight, elbow, straight
};

// With a second figure: joined to the first, the run beyond their joint; else the way between.
TEST_F(ChainInfo, ASecondFigureGivesTheWayToItOrWhatLiesBeyondTheJoint) {
  const struct {
    int first, second;
    int32_t mode;
    std::set<int> want;
  } cases[] = {
      {2, 1, 4, {2, 1, 0}},        // joined: the middle straight and what lies beyond its joint
      {0, 4, 3, {0, 1, 2, 3, 4}},  // the way from one end to the other
      {0, 2, 3, {0, 1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " " << c.second);
    hs::clearEvents();
    ASSERT_TRUE(run("run devtools 513\n" + pick(c.first) + "answer yes\n" + pick(c.second) +
                    "key escape\nexpect idle\n"))
        << last;
    EXPECT_EQ(acmdDebugChainRequest, c.mode);
    std::set<uint32_t> want;
    for (int i : c.want) want.insert(order[size_t(i)]->id);
    EXPECT_EQ(highlighted(), want);
    // "Yes" switches every highlight off again.
    size_t off = 0;
    for (const auto& [mode, id] : displays()) off += mode == 0x10000;
    EXPECT_EQ(off, want.size());
  }
}

// Without a second figure the typed number chooses: 0 to 9 the members within so many joints,
// 10 to 19 the run behind port number - 10, anything else (or nothing) the whole run.
TEST_F(ChainInfo, ATypedNumberChoosesTheMode) {
  const struct {
    const char* text;
    int32_t mode, target;
    std::set<int> want;
  } cases[] = {
      {"1", 2, 1, {1, 2, 3}},      {"0", 2, 0, {2}},          {"9", 2, 9, {0, 1, 2, 3, 4}},
      {"15", 1, 5, {}},            {"25", 0, 25, {0, 1, 2, 3, 4}}, {"", 0, -1, {0, 1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    hs::clearEvents();
    std::string set = *c.text ? std::string("dialog 4791 set 1001 ") + c.text + "\n" : "";
    ASSERT_TRUE(run("run devtools 513\n" + pick(2) + set + "dialog 4791 ok\nanswer no\nkey enter\n"
                    "key escape\nexpect idle\n"))
        << last;
    EXPECT_EQ(acmdDebugChainRequest, c.mode);
    if (c.mode != 0) {
      EXPECT_EQ(acmdDebugChainTarget, c.target);
    }
    std::set<uint32_t> want;
    for (int i : c.want) want.insert(order[size_t(i)]->id);
    EXPECT_EQ(highlighted(), want);
  }
  // The run behind each port of the middle straight: one end's side each.
  const std::set<uint32_t> side0 = [&] {
    hs::clearEvents();
    EXPECT_TRUE(run("run devtools 513\n" + pick(2) + "dialog 4791 set 1001 10\ndialog 4791 ok\nanswer no\nkey enter\n"
                    "key escape\nexpect idle\n"));
    return highlighted();
  }();
  hs::clearEvents();
  ASSERT_TRUE(run("run devtools 513\n" + pick(2) + "dialog 4791 set 1001 11\ndialog 4791 ok\nanswer no\nkey enter\n"
                  "key escape\nexpect idle\n"))
      << last;
  const std::set<uint32_t> side1 = highlighted();
  EXPECT_TRUE((side0 == ids({0, 1, 2}) && side1 == ids({2, 3, 4})) || (side0 == ids({2, 3, 4}) && side1 == ids({0, 1, 2})));
}

// ---- the chain cut step ----

// Picks on the length of both straights of an L cut each there; the pieces facing each other
// across the elbow are the two cut tables (highlighted), the rest of the chain takes the
// selection colour, and the pieces of each straight stay joined.
TEST_F(DevTools, ChainCutCutsBothStraightsAtThePicksAndMarksThePiecesBetween) {
  draw(kL);
  B_FigNode* along = nullptr;
  B_FigNode* up = nullptr;
  for (B_FigNode* n : members(true)) {
    std::vector<tagRPT3> p = accFigPoints(n);
    (std::fabs(p[0].y - p[1].y) < 1e-6 ? along : up) = n;
  }
  ASSERT_TRUE(along && up);
  const tagRPT3 a0 = accFigPoints(along)[0], a1 = accFigPoints(along)[1];
  const tagRPT3 u0 = accFigPoints(up)[0], u1 = accFigPoints(up)[1];
  const double ax = (a0.x + a1.x) / 2, uy = (u0.y + u1.y) / 2;
  hs::clearEvents();
  ASSERT_TRUE(run("run devtools 514\npick " + std::to_string(along->id) + " " + std::to_string(ax) + " " +
                  std::to_string(a0.y) + "\nmove 100 100\npick " + std::to_string(up->id) + " " + std::to_string(u0.x) +
                  " " + std::to_string(uy) + "\nanswer ok\nanswer yes\n"))
      << last;
  EXPECT_EQ(boxes(), (std::vector<std::string>{"コマンド実行要求", "色をもどしますか？"}));
  // Each straight is now two pieces; the pieces meet at the picks and stay joined.
  std::vector<B_FigNode*> pieces = members(true);
  ASSERT_EQ(pieces.size(), 4u);
  auto touching = [&](double x, double y) {
    std::vector<B_FigNode*> out;
    for (B_FigNode* n : pieces)
      for (const tagRPT3& p : accFigPoints(n))
        if (std::fabs(p.x - x) < 1e-6 && std::fabs(p.y - y) < 1e-6) {
          out.push_back(n);
          break;
        }
    return out;
  };
  const std::vector<B_FigNode*> atA = touching(ax, a0.y), atU = touching(u0.x, uy);
  ASSERT_EQ(atA.size(), 2u);
  ASSERT_EQ(atU.size(), 2u);
  ASSERT_TRUE(run("expect joined " + std::to_string(atA[0]->id) + " " + std::to_string(atA[1]->id) +
                  "\nexpect joined " + std::to_string(atU[0]->id) + " " + std::to_string(atU[1]->id) + "\n"))
      << last;
  // The highlighted pieces are the ones joined to the elbow.
  B_FigNode* elbow = members(false)[0];
  std::set<uint32_t> nearElbow, marked, coloured;
  for (B_FigNode* n : pieces)
    for (const ZFG_PortEntry& e : accPortList(n))
      if (e.joinedId == int32_t(elbow->id)) nearElbow.insert(n->id);
  for (const auto& [mode, id] : displays()) {
    if (mode == 0x10001) marked.insert(id);
    if (mode == 0x20002) coloured.insert(id);
  }
  EXPECT_EQ(marked, nearElbow);
  std::set<uint32_t> rest;
  for (B_FigNode* n : hs::test::figures(zum))
    if ((n->kind & 0xFFFFu) == 0x500 && !nearElbow.count(n->id)) rest.insert(n->id);
  EXPECT_EQ(coloured, rest);
  size_t off = 0;
  for (const auto& [mode, id] : displays()) off += mode == 0x10000 || mode == 0x20000;
  EXPECT_EQ(off, 5u) << "Yes switches all five off";
  while (wz::active()) ASSERT_TRUE(run("key escape\n")) << last;
}

// The second pick must lie on the first pick's chain: a straight of another run is refused.
TEST_F(DevTools, ChainCutRefusesASecondMemberOffTheChain) {
  draw(kL);
  ASSERT_TRUE(run("run route\npanel 1031 400\npanel 1032 300\npoint 0 8000\nmove 3000 8000\npoint 3000 8000\n"
                  "key escape\nkey escape\nexpect idle\n"))
      << last;
  B_FigNode* other = nullptr;
  B_FigNode* along = nullptr;
  for (B_FigNode* n : members(true)) {
    const std::vector<tagRPT3> p = accFigPoints(n);
    if (p[0].y > 5000) other = n;
    else if (std::fabs(p[0].y - p[1].y) < 1e-6) along = n;
  }
  ASSERT_TRUE(other && along);
  hs::clearEvents();
  ASSERT_TRUE(run("run devtools 514\npick " + std::to_string(along->id) + "\npick " + std::to_string(other->id) + "\n"))
      << last;
  EXPECT_EQ(refusals(), 1);
  EXPECT_TRUE(boxes().empty());
  while (wz::active()) ASSERT_TRUE(run("key escape\n")) << last;
}

// ---- the drawn-figure step ----

// The figure settings as the module has them at load.
const tagACD_FormItemSetting kLoadedSetting = acmdDebugFormSettings[0];

class DrawForm : public DevTools {
 protected:
  void SetUp() override {
    DevTools::SetUp();
    acmdDebugFormSettings[0] = kLoadedSetting;
    acmdDebugFormDialogShown = 0;
    draw(kL);
  }
  // The figures the step added: every figure of the drawing that is not a member.
  std::vector<B_FigNode*> added() const {
    std::vector<B_FigNode*> out;
    for (B_FigNode* n : hs::test::figures(zum)) {
      const uint32_t k = n->kind & 0xFFFFu;
      if (k == 56 || k == 64 || k == 112 || k == 336) out.push_back(n);
    }
    return out;
  }
  static void expectPoints(B_FigNode* f, const std::vector<tagRPT>& want) {
    std::vector<tagRPT3> got = accFigPoints(f);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_NEAR(got[i].x, want[i].x, 1e-6) << i;
      EXPECT_NEAR(got[i].y, want[i].y, 1e-6) << i;
    }
  }
};

TEST_F(DrawForm, PointCountsFollowTheKindAndItsDiagonalAndDirectionBoxes) {
  struct Case {
    uint16_t kind;
    int diagonal, direction, points;
  } cases[] = {
      {0, 1, 0, 1},  {1, 1, 0, 2},  {2, 1, 1, 3},  {2, 1, 0, 2},  {2, 0, 1, 2},  {2, 0, 0, 1},  {3, 1, 0, -1},
      {4, 0, 0, -1}, {5, 1, 0, 2},  {5, 0, 0, 1},  {6, 0, 0, 3},  {7, 0, 1, 2},  {8, 1, 1, 5},  {8, 1, 0, 4},
      {8, 0, 1, 4},  {8, 0, 0, 3},  {9, 1, 1, 4},  {9, 1, 0, 3},  {9, 0, 1, 2},  {9, 0, 0, 1},  {10, 0, 0, -1},
      {11, 0, 0, 1}, {12, 0, 0, 1}, {13, 0, 0, -1}, {14, 0, 0, -1}, {15, 0, 0, 1}, {16, 0, 0, -1}, {17, 0, 0, 2},
      {18, 0, 0, 2}, {19, 0, 0, 2}, {20, 0, 0, -1}, {21, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " diagonal " << c.diagonal << " direction " << c.direction);
    acmdDebugFormSettings[0].kind = c.kind;
    acmdDebugFormSettings[0].diagonal = c.diagonal;
    acmdDebugFormSettings[0].direction = c.direction;
    EXPECT_EQ(acmdDebugFormPointCount(0), c.points);
  }
}

// The rectangle without diagonal and direction takes one point and stands 1000 x 500 on it.
TEST_F(DrawForm, RectangleOfTheSetSizeStandsOnItsOnePoint) {
  ASSERT_TRUE(run("run devtools 505\ndialog 4178 set 1107 \"#2\"\ndialog 4178 press 1007\ndialog 4178 ok\n"
                  "key enter\npoint 5000 1000\nkey escape\nexpect idle\n")) << last;
  std::vector<B_FigNode*> figs = added();
  ASSERT_EQ(figs.size(), 1u);
  expectPoints(figs[0], {{5000, 1000}, {6000, 1000}, {6000, 1500}, {5000, 1500}});
  EXPECT_EQ(acmdDebugFormSettings[0].kind, 2);
  EXPECT_EQ(acmdDebugFormSettings[0].diagonal, 0);
}

// A circle by its diagonal: the radius is the distance of the two points and stays in the first
// size, where the dialog shows it the next time.
TEST_F(DrawForm, CircleByTwoPointsKeepsItsRadiusInTheSetting) {
  ASSERT_TRUE(run("run devtools 505\ndialog 4178 set 1107 \"#5\"\ndialog 4178 ok\n"
                  "key enter\npoint 5000 5000\nmove 5300 5400\npoint 5300 5400\nkey escape\nexpect idle\n")) << last;
  std::vector<B_FigNode*> figs = added();
  ASSERT_EQ(figs.size(), 1u);
  EXPECT_EQ(figs[0]->kind & 0xFFFFu, 64u);
  EXPECT_DOUBLE_EQ(acmdDebugFormSettings[0].values[0].v.d, 500.0);
}

// Ending the input is refused while a segment still lacks its second point, and a point on the
// previous one is refused; a polyline takes points until the input is ended.
TEST_F(DrawForm, FixedCountsRefuseTheEndAndRepeatedPointsAreRefused) {
  ASSERT_TRUE(run("run devtools 505\ndialog 4178 set 1107 \"#1\"\ndialog 4178 ok\n"
                  "key enter\npoint 4000 4000\nkey enter\npoint 4000 4000\n")) << last;
  EXPECT_TRUE(wz::active()) << "the segment still waits for its second point";
  ASSERT_TRUE(run("point 7000 4000\nkey escape\nexpect idle\n")) << last;
  std::vector<B_FigNode*> figs = added();
  ASSERT_EQ(figs.size(), 1u);
  expectPoints(figs[0], {{4000, 4000}, {7000, 4000}});

  // The dialog opens once: the next run keeps the setting and changes the kind only through it.
  acmdDebugFormSettings[0].kind = 3;
  ASSERT_TRUE(run("run devtools 505\nkey enter\npoint 0 6000\npoint 1000 6000\npoint 1000 6000\n"
                  "point 1000 7000\nkey enter\nkey escape\nexpect idle\n")) << last;
  figs = added();
  ASSERT_EQ(figs.size(), 2u);
  expectPoints(figs[1], {{0, 6000}, {1000, 6000}, {1000, 7000}});
}

// A band cannot be confirmed with a first size of 0: the dialog stays open until it has one.
TEST_F(DrawForm, BandNeedsAFirstSizeBeforeTheDialogCloses) {
  ASSERT_TRUE(run("run devtools 505\ndialog 4178 set 1107 \"#17\"\ndialog 4178 set 1011 0\ndialog 4178 ok\n"
                  "dialog 4178 set 1011 800\ndialog 4178 set 1012 200\ndialog 4178 ok\n"
                  "key enter\npoint 0 8000\npoint 3000 8000\nkey escape\nexpect idle\n")) << last;
  EXPECT_DOUBLE_EQ(acmdDebugFormSettings[0].values[0].v.d, 800.0);
  std::vector<B_FigNode*> figs = added();
  ASSERT_EQ(figs.size(), 1u);
  expectPoints(figs[0], {{2600, 7900}, {3400, 7900}, {3400, 8100}, {2600, 8100}});
}

// Cancelling the dialog ends the step with nothing drawn; cancelling at the first point ends it
// too and opens the dialog again on the next run.
TEST_F(DrawForm, CancellingTheDialogOrTheFirstPointEndsTheStep) {
  ASSERT_TRUE(run("run devtools 505\ndialog 4178 cancel\nkey enter\nexpect idle\n")) << last;
  EXPECT_TRUE(added().empty());
  acmdDebugFormDialogShown = 0;
  ASSERT_TRUE(run("run devtools 505\ndialog 4178 set 1107 \"#12\"\ndialog 4178 ok\nkey enter\nkey escape\n")) << last;
  while (wz::active()) ASSERT_TRUE(run("key escape\n")) << last;
  EXPECT_EQ(acmdDebugFormDialogShown, 0);
  EXPECT_TRUE(added().empty());
  ASSERT_TRUE(run("run devtools 505\ndialog 4178 ok\nkey enter\npoint 100 9000\nkey escape\nexpect idle\n")) << last;
  std::vector<B_FigNode*> figs = added();
  ASSERT_EQ(figs.size(), 1u);
  expectPoints(figs[0], {{100, 9000}});
}

// ---- the rotated-copies step ----

// A sheet whose first figure is one line: 23 copies at 15 .. 345 degrees, the first standing 200
// beyond the line's upper right, each further one 200 beyond the one before.
TEST_F(DevTools, RotatedCopiesLayTwentyThreeTurnedCopiesOneBeyondTheOther) {
  ASSERT_TRUE(run("new\n")) << last;
  zum = hs::test::drawing();
  B_CFormVctPt line;
  line.SetDefault(56);
  line.Add({0, 0, 0});
  line.Add({1000, 0, 0});
  line.closed = 0;
  B_FigNode* f = bobjCreate(zum->firstSheet, 56, 5, &line, 1);
  ASSERT_NE(f, nullptr);
  // "No": the current drawing only.
  ASSERT_TRUE(run("run devtools 519\nanswer no\nkey enter\nkey escape\nexpect idle\n")) << last;
  std::vector<B_FigNode*> copies;
  for (B_FigNode* n : hs::test::figures(zum))
    if (n != f && (n->kind & 0xFFFFu) == 56) copies.push_back(n);
  ASSERT_EQ(copies.size(), 23u);
  double cornerX = 1200, cornerY = 200;   // the line's area is (0, 0) - (1000, 0)
  for (size_t i = 0; i < copies.size(); ++i) {
    SCOPED_TRACE(i);
    std::vector<tagRPT3> p = accFigPoints(copies[i]);
    ASSERT_EQ(p.size(), 2u);
    const double angle = 15.0 * double(i + 1) * 3.14159265358979323846 / 180.0;
    // The copy is the line turned by its angle: its direction and its length stay.
    const double dx = p[1].x - p[0].x, dy = p[1].y - p[0].y;
    EXPECT_NEAR(dx, 1000 * std::cos(angle), 1e-6);
    EXPECT_NEAR(dy, 1000 * std::sin(angle), 1e-6);
    tagRAREA a{};
    bfigDietArea(copies[i], &a);
    lfigAreaAdjust(&a);
    EXPECT_NEAR(a.x1, cornerX, 1e-6);
    EXPECT_NEAR(a.y1, cornerY, 1e-6);
    cornerX = a.x2 + 200;
    cornerY = a.y2 + 200;
  }
  // Cancelling the question draws nothing more.
  ASSERT_TRUE(run("run devtools 519\nanswer cancel\nkey enter\nkey escape\nexpect idle\n")) << last;
  size_t lines = 0;
  for (B_FigNode* n : hs::test::figures(zum)) lines += (n->kind & 0xFFFFu) == 56;
  EXPECT_EQ(lines, 24u);
}

// ---- the vector polyline step ----

class VectorLine : public DevTools {
 protected:
  void SetUp() override {
    DevTools::SetUp();
    draw(kL);
    for (B_FigNode* n : members(true)) {
      std::vector<tagRPT3> p = accFigPoints(n);
      (std::fabs(p[0].y - p[1].y) < 1e-6 ? along : up) = n;
    }
    ASSERT_NE(along, nullptr);
    ASSERT_NE(up, nullptr);
    elbow = members(false)[0];
  }
  std::vector<B_FigNode*> polylines() const {
    std::vector<B_FigNode*> out;
    for (B_FigNode* n : hs::test::figures(zum))
      if ((n->kind & 0xFFFFu) == 400) out.push_back(n);
    return out;
  }
  static void expectPoints(B_FigNode* f, const std::vector<tagRPT3>& want) {
    std::vector<tagRPT3> got = accFigPoints(f);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_NEAR(got[i].x, want[i].x, 1e-6) << i;
      EXPECT_NEAR(got[i].y, want[i].y, 1e-6) << i;
      EXPECT_NEAR(got[i].z, want[i].z, 1e-6) << i;
    }
  }
  // Axis end i of a straight as "route" laid it.
  static tagRPT3 end(B_FigNode* n, size_t i) { return accFigPoints(n).at(i); }
  std::string pickAt(B_FigNode* n, double x, double y) const {
    return "pick " + std::to_string(n->id) + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
  }
  B_FigNode* along = nullptr;
  B_FigNode* up = nullptr;
  B_FigNode* elbow = nullptr;
};

// The line runs through the members' form points nearest the picks (the axis ends "route" laid);
// a point the line already ends at is refused, and ending the third input at once leaves two
// points.
TEST_F(VectorLine, RunsThroughTheNearestFormPointsOfThePickedMembers) {
  const tagRPT3 a0 = end(along, 0), u1 = end(up, 1);
  hs::clearEvents();
  ASSERT_TRUE(run("run devtools 518\n" + pickAt(along, a0.x + 200, a0.y) + pickAt(along, a0.x + 300, a0.y))) << last;
  EXPECT_TRUE(wz::active());
  EXPECT_EQ(acmdDebugVectorLine.GetNum(), 1u) << "the same end again is refused";
  ASSERT_TRUE(run(pickAt(up, u1.x, u1.y - 200) + "key enter\nkey escape\nexpect idle\n")) << last;
  std::vector<B_FigNode*> lines = polylines();
  ASSERT_EQ(lines.size(), 1u);
  expectPoints(lines[0], {a0, u1});
}

// The third input repeats: each member picked adds its nearest point until the input is ended,
// the line's own last point refused; a cancel at the second input takes back the first point.
TEST_F(VectorLine, TheThirdInputRepeatsAndACancelTakesBackThePointBefore) {
  const tagRPT3 a0 = end(along, 0), a1 = end(along, 1), u0 = end(up, 0), u1 = end(up, 1);
  ASSERT_TRUE(run("run devtools 518\n" + pickAt(along, a0.x + 100, a0.y) + "key escape\n")) << last;
  EXPECT_EQ(acmdDebugVectorLine.GetNum(), 0u);
  ASSERT_TRUE(run(pickAt(up, u1.x, u1.y - 100) + pickAt(along, a1.x - 100, a1.y) + pickAt(along, a0.x + 100, a0.y) +
                  pickAt(along, a0.x + 150, a0.y) + pickAt(up, u0.x, u0.y + 100) + "key enter\nkey escape\nexpect idle\n"))
      << last;
  std::vector<B_FigNode*> lines = polylines();
  ASSERT_EQ(lines.size(), 1u);
  expectPoints(lines[0], {u1, a1, a0, u0});
}

// The rubber segment runs from the line's last point to the cursor.
TEST_F(VectorLine, RubberRunsFromTheLastPointToTheCursor) {
  hs::clearEvents();
  const tagRPT3 a0 = end(along, 0);
  ASSERT_TRUE(run("run devtools 518\n" + pickAt(along, a0.x + 100, a0.y) + "move 1500 900\n")) << last;
  bool seen = false;
  for (const hs::Event& e : hs::events())
    if (e.kind == "display" && e.text == "rubber segment") seen = true;
  EXPECT_TRUE(seen) << "a rubber segment is shown";
  while (wz::active()) ASSERT_TRUE(run("key escape\n")) << last;
  EXPECT_TRUE(polylines().empty());
}

// ---- the rotation step ----

class Rotate : public DevTools {
 protected:
  void SetUp() override {
    DevTools::SetUp();
    draw({{0, 0}, {3000, 0}});
    ASSERT_EQ(members(true).size(), 1u);
    straight = members(true)[0];
  }
  std::string start() const { return "run devtools 511\npick " + std::to_string(straight->id) + "\n"; }
  // The straight's two axis ends, in either order, against the ends wanted.
  void expectEnds(const tagRPT3& a, const tagRPT3& b) const {
    std::vector<tagRPT3> p = accFigPoints(straight);
    ASSERT_GE(p.size(), 2u);
    auto near = [](const tagRPT3& u, const tagRPT3& v) {
      return std::fabs(u.x - v.x) < 1e-6 && std::fabs(u.y - v.y) < 1e-6 && std::fabs(u.z - v.z) < 1e-6;
    };
    EXPECT_TRUE((near(p[0], a) && near(p[1], b)) || (near(p[0], b) && near(p[1], a)))
        << p[0].x << " " << p[0].y << " " << p[0].z << " / " << p[1].x << " " << p[1].y << " " << p[1].z;
  }
  B_FigNode* straight = nullptr;
};

// The straight's end goes onto P1 and the straight runs up the axis P1 -> P2 at the angle given.
TEST_F(Rotate, TheStraightRunsUpTheSlopedAxisFromItsFirstPoint) {
  ASSERT_TRUE(run(start() + "point 5000 0\npoint 5000 1000\nvalue 30\npoint 4000 0\nkey escape\nexpect idle\n"))
      << last;
  const double t = std::tan(30 * 3.14159265358979323846 / 180), l = std::sqrt(1 + t * t);
  expectEnds({5000, 0, 0}, {5000, 3000 / l, 3000 * t / l});
  EXPECT_NEAR(acmdDebugRotate.angle, 30.0, 1e-9);
  EXPECT_NEAR(acmdDebugRotate.planAngle, 90.0, 1e-9);
}

// An upright axis is refused with a plan length (the angle is asked again: 390 is 30 after the
// turn); from two equal points it is 1000 long, down for 270.
TEST_F(Rotate, AnUprightAxisNeedsTwoEqualPoints) {
  hs::clearEvents();
  ASSERT_TRUE(run(start() + "point 5000 0\npoint 6000 0\nvalue 90\n")) << last;
  EXPECT_TRUE(wz::active());
  ASSERT_TRUE(run("value 390\npoint 5000 700\nkey escape\nexpect idle\n")) << last;
  const double t = std::tan(30 * 3.14159265358979323846 / 180), l = std::sqrt(1 + t * t);
  expectEnds({5000, 0, 0}, {5000 + 3000 / l, 0, 3000 * t / l});
  draw({{0, 0}, {3000, 0}});
  straight = members(true)[0];
  ASSERT_TRUE(run(start() + "point 2000 2000\npoint 2000 2000\nvalue 270\npoint 2500 2000\nkey escape\nexpect idle\n"))
      << last;
  EXPECT_NEAR(acmdDebugRotate.planLength, 1000.0, 1e-9);
  expectEnds({2000, 2000, 0}, {2000, 2000, -3000});
}

// The target point: on the plane through P1 square to a sloped axis, on the guide ellipse where
// the line to the cursor cuts it; for a level axis on the plan line square to it, the axis's
// length above or below P1 by the cursor's side.
TEST(DevToolRotateTarget, TargetLiesSquareToTheAxis) {
  tagACD_DebugRotate& r = acmdDebugRotate;
  const tagACD_DebugRotate kept = r;
  // Sloped: P1 (0, 0, 0) to P2 (1000, 0, 1000).
  r = {};
  r.p1 = {0, 0, 0};
  r.p2 = {1000, 0, 1000};
  r.length3d = std::sqrt(2.0) * 1000;
  r.ellipse = {{0, 0}, r.length3d, r.length3d * std::sqrt(0.5), 90};
  for (const tagRPT c : {tagRPT{300, 200}, tagRPT{-100, -900}, tagRPT{10, 3000}}) {
    SCOPED_TRACE(c.x);
    tagRPT3 q{};
    double h = 0;
    acmdDebugRotateTarget(c, &q, &h);
    EXPECT_NEAR((q.x - r.p1.x) * 1000 + (q.z - r.p1.z) * 1000, 0, 1e-6) << "square to the axis";
    EXPECT_DOUBLE_EQ(q.z, h);
    // On the ellipse, on the cursor's side of its centre.
    const double u = q.y, v = -q.x;   // the ellipse's own frame (turned 90)
    EXPECT_NEAR(u * u / (r.ellipse.major * r.ellipse.major) + v * v / (r.ellipse.minor * r.ellipse.minor), 1, 1e-9);
    EXPECT_GT(q.x * c.x + q.y * c.y, 0);
  }
  // Level: P1 (0, 0, 100) to P2 (1000, 0, 100), no minor radius.
  r = {};
  r.p1 = {0, 0, 100};
  r.p2 = {1000, 0, 100};
  r.length3d = 1000;
  r.ellipse = {{0, 0}, 1000, 0, 90};
  tagRPT3 qa{}, qb{};
  double ha = 0, hb = 0;
  acmdDebugRotateTarget({300, 500}, &qa, &ha);
  acmdDebugRotateTarget({300, -500}, &qb, &hb);
  EXPECT_NEAR(qa.x, 0, 1e-9);
  EXPECT_NEAR(qa.y, 500, 1e-9);
  EXPECT_NEAR(std::fabs(ha - 100), 1000, 1e-9);
  EXPECT_NEAR(ha + hb, 200, 1e-9) << "the two sides of the square line lie above and below P1";
  r = kept;
}

// ---- the size-tool step ----

class SizeTools : public DevTools {
 protected:
  void SetUp() override {
    DevTools::SetUp();
    acmdDebugSizeToolCode[0] = 0;
    draw({{0, 0}, {3000, 0}});
  }
  // The modal dialogs shown so far: template and answer.
  static std::vector<std::pair<int, std::string>> dialogs() {
    std::vector<std::pair<int, std::string>> out;
    for (const hs::Event& e : hs::events())
      if (e.kind == "dialog" && e.code >= 4791 && e.code <= 4793) out.emplace_back(int(e.code), e.answer);
    return out;
  }
};

// Tool 0: a typed code the size setter takes opens it beside the drawing (upper case) until the
// work phase; a code it does not take brings the input back with the last code taken.
TEST_F(SizeTools, TheSizeSetterForATypedCodeStaysOpenUntilTheWork) {
  using D = std::vector<std::pair<int, std::string>>;
  hs::clearEvents();
  ASSERT_TRUE(run("run devtools 512\ndialog 4791 set 1001 ddctd01stt\ndialog 4791 ok\nvalue 0\n"
                  "expect control 4793 1001 DDCTD01STT\n"))
      << last;
  EXPECT_STREQ(acmdDebugSizeToolCode, "DDCTD01STT");
  ASSERT_NE(acmdDebugSizeSetTool(), nullptr);
  EXPECT_TRUE(acmdDebugSizeSetTool()->HasWindow());
  ASSERT_TRUE(run("point 100 100\n")) << last;
  EXPECT_FALSE(acmdDebugSizeSetTool()->HasWindow()) << "closed at the work";
  // Again in the same run: an unknown code is not taken and the dialog comes back with the last
  // code taken, which OK takes.
  hs::clearEvents();
  ASSERT_TRUE(run("dialog 4791 set 1001 NOSUCHCODE\ndialog 4791 ok\ndialog 4791 ok\nvalue 0\n"
                  "expect control 4793 1001 DDCTD01STT\n"))
      << last;
  EXPECT_EQ(dialogs(), (D{{4791, "ok"}, {4791, "ok"}}));
  ASSERT_TRUE(run("key escape\nkey escape\nexpect idle\n")) << last;
  EXPECT_EQ(acmdDebugSizeSetTool(), nullptr) << "the tool goes with the step";
  // Cancelling the code input leaves no size setter open.
  ASSERT_TRUE(run("run devtools 512\ndialog 4791 cancel\nkey enter\n")) << last;
  EXPECT_FALSE(acmdDebugSizeSetTool() && acmdDebugSizeSetTool()->HasWindow());
  while (wz::active()) ASSERT_TRUE(run("key escape\n")) << last;
}

// Tools 1 to 3 open their modal dialog and go on to the work; a number above 3 is refused.
TEST_F(SizeTools, EachToolNumberOpensItsDialog) {
  const struct {
    int tool, dialog;
  } cases[] = {{1, 4792}, {2, 4793}, {3, 4791}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    hs::clearEvents();
    ASSERT_TRUE(run("run devtools 512\nvalue " + std::to_string(c.tool) + "\n")) << last;
    using D = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(dialogs(), (D{{c.dialog, "cancel"}}));
    EXPECT_EQ(acmdDebugSizeTool, c.tool);
    EXPECT_TRUE(wz::active()) << "the step starts over at the tool number";
    ASSERT_TRUE(run("key escape\nexpect idle\n")) << last;
  }
  hs::clearEvents();
  ASSERT_TRUE(run("run devtools 512\nvalue 4\nexpect prompt 66\n")) << last;
  EXPECT_TRUE(dialogs().empty());
  while (wz::active()) ASSERT_TRUE(run("key escape\n")) << last;
}

// Step 506: the list maker's table dragged under the cursor and put down where the user lets go.
class ListForm : public DevTools {
 protected:
  void SetUp() override {
    DevTools::SetUp();
    // Three rows of two cells: the widest first cell is "記号" (two double-byte characters), the
    // widest second "還気ダクト" (five).
    std::ofstream(data.file("MakeList.txt"), std::ios::binary) << "記号\t名称\r\nSA\t給気\r\nRA\t還気ダクト\r\n";
    session->setDataDir(data.path);
  }
  // The polylines and texts made since the drawing was new.
  static std::vector<B_FigNode*> made(uint32_t kind) { return hs::test::figuresOfKind(kind); }
  TempFolder data{"listform"};
};

// On paper: texts 2.5 high, a cell its longest text (2.5 a double-byte character, 1.25 a byte)
// and 2.5 either side, a row 5; at 1:50 the table is (10 + 17.5) x 15 on paper, 1375 x 750.
TEST_F(ListForm, TheTableIsPutDownWithItsCornerAtThePoint) {
  ASSERT_TRUE(run("new\nrun devtools 506\npoint 0 0\nmove 2000 3000\n")) << last;
  ASSERT_FALSE(hs::test::previewForms().empty()) << "the table follows the cursor";
  ASSERT_TRUE(run("point 1000 2000\n")) << last;
  const double scale = hs::test::drawing()->scaleDen;
  ASSERT_EQ(scale, 50.0);
  std::vector<std::vector<tagRPT3>> lines;
  for (B_FigNode* n : made(56)) lines.push_back(hs::test::axisOf(n));
  ASSERT_EQ(lines.size(), 7u);   // four rules across, three down
  const double w = (10 + 17.5) * scale, h = 15 * scale;
  EXPECT_DOUBLE_EQ(lines[0][0].x, 1000);
  EXPECT_DOUBLE_EQ(lines[0][0].y, 2000);
  EXPECT_DOUBLE_EQ(lines[0][1].x, 1000 + w);
  EXPECT_DOUBLE_EQ(lines[3][0].y, 2000 - h);
  EXPECT_DOUBLE_EQ(lines[5][0].x, 1000 + 10 * scale);   // the rule between the columns
  std::vector<std::string> texts;
  for (B_FigNode* n : made(112)) texts.push_back(hs::test::textOf(n));
  EXPECT_EQ(texts, (std::vector<std::string>{"記号", "名称", "SA", "給気", "RA", "還気ダクト"}));
  while (wz::active()) ASSERT_TRUE(run("key escape\n")) << last;
}

// Without its data file the list maker ends the step with the host told (notice 63).
TEST_F(ListForm, WithoutDataTheStepEndsWithTheHostTold) {
  std::filesystem::remove(data.file("MakeList.txt"));
  hs::clearEvents();
  ASSERT_TRUE(run("new\nrun devtools 506\npoint 0 0\n")) << last;
  int notices = 0;
  for (const hs::Event& e : hs::events()) notices += e.kind == "notify" && e.code == 63;
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(made(56).empty());
  while (wz::active()) ASSERT_TRUE(run("key escape\n")) << last;
}

// Step 520: the member-name lists of the part tables from CSV files chosen in file dialogs.
class NameLists : public DevTools {
 protected:
  void SetUp() override {
    DevTools::SetUp();
    write("members.csv", "部品コード(機能),名称\nDDCTD01STT,角ダクト直管\nDDCTD91L00,角ダクト曲がり\nNOSUCH0000,何か\n");
    write("takeoff.csv", "部材名称（１）,部材名称（２）,分類\n角ダクト直管,,ダクト\n角ダクト,曲がり,ダクト\n無い部材,,その他\n");
    write("blank.csv", "部品コード(機能),名称 \nDDCTD01STT,角ダクト直管\n");
  }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir.file(name), std::ios::binary) << text;
  }
  std::vector<std::string> lines(const std::string& name) const {
    std::ifstream in(dir.file(name), std::ios::binary);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l.empty() || l.back() != '\r' ? l : l.substr(0, l.size() - 1));
    return out;
  }
  std::string chooseFile(const std::string& name) const {
    return "dialog 1536 set 1152 " + dir.file(name) + "\ndialog 1536 ok\n";
  }
  TempFolder dir{"namelists"};
};

// The right/wrong list: each code's name against the part tables' name (the same, another,
// a code the tables do not know), in the order of the member list.
TEST_F(NameLists, TheRightWrongListJudgesEveryCodesName) {
  ASSERT_TRUE(run("new\ndialog 4659 set 3776 1\ndialog 4659 ok\n" + chooseFile("members.csv") + chooseFile("list.csv") +
                  "run devtools 520\npoint 0 0\n"))
      << last;
  EXPECT_EQ(lines("list.csv"), (std::vector<std::string>{"部品コード(機能),名称,部品表の名称,判定",
                                                         "DDCTD01STT,角ダクト直管,角ダクト直管,○",
                                                         "DDCTD91L00,角ダクト曲がり,角ダクトエルボ,×",
                                                         "NOSUCH0000,何か,,未登録"}));
  while (wz::active()) ASSERT_TRUE(run("key escape\n")) << last;
}

// The presence list: each take-off name looked for among the member list's names (alone, or
// with its second name after a blank).
TEST_F(NameLists, ThePresenceListFindsTakeOffNamesAmongTheLibrarysCodes) {
  write("members.csv", "部品コード(機能),名称\nDDCTD01STT,角ダクト直管\nDDCTD91L00,角ダクト 曲がり\n");
  hs::clearEvents();
  ASSERT_TRUE(run("new\ndialog 4659 set 3777 1\ndialog 4659 ok\n" + chooseFile("takeoff.csv") + chooseFile("members.csv") +
                  chooseFile("have.csv") + "run devtools 520\npoint 0 0\n"))
      << last;
  EXPECT_EQ(lines("have.csv"), (std::vector<std::string>{"部材名称（１）,部材名称（２）,分類,有無,部品コード(機能)",
                                                         "角ダクト直管,,ダクト,有,DDCTD01STT",
                                                         "角ダクト,曲がり,ダクト,有,DDCTD91L00", "無い部材,,その他,無,"}));
  EXPECT_EQ(boxes().size(), 3u) << "the three guidance messages";
  while (wz::active()) ASSERT_TRUE(run("key escape\n")) << last;
}

// A first line that differs from the header only by a trailing blank is refused and the file is
// chosen again; a missing file cannot be opened; a cancelled output asks for the input again.
TEST_F(NameLists, BadFilesAreChosenAgainAndACancelAsksAgain) {
  hs::clearEvents();
  ASSERT_TRUE(run("new\ndialog 4659 set 3776 1\ndialog 4659 ok\n" + chooseFile("blank.csv") + chooseFile("members.csv") +
                  "dialog 1536 cancel\nrun devtools 520\npoint 0 0\n"))
      << last;
  const std::vector<std::string> shown = boxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "不正なファイルです。\n\n適切なファイルに選び直してください。");
  EXPECT_TRUE(wz::active()) << "the step asks for its input again";
  EXPECT_FALSE(std::filesystem::exists(dir.file("部材名正誤一覧表.csv")));
  while (wz::active()) ASSERT_TRUE(run("key escape\n")) << last;
  // The choice dialog cancelled: nothing is asked.
  hs::clearEvents();
  ASSERT_TRUE(run("dialog 4659 cancel\nrun devtools 520\npoint 0 0\n")) << last;
  EXPECT_TRUE(boxes().empty());
  while (wz::active()) ASSERT_TRUE(run("key escape\n")) << last;
}

TEST(DevToolSelection, EachConditionAllowsItsKindsAndSetsTheOptionWord) {
  struct Case {
    const char* name;
    BCD_WizdFunc cond;
    std::vector<uint32_t> kinds;
    int option;   // the first condition's option word (reset to 0 with the conditions)
  };
  const Case cases[] = {
      {"all", acmdDebugSelCondAll, {0x500, 0x600, 0x480, 0x120}, 0},
      {"member deep", acmdDebugSelCondMemberDeep, {0x500}, 2},
      {"member only", acmdDebugSelCondMemberOnly, {0x500}, 0},
      {"member", acmdDebugSelCondMember, {0x500}, 0},
      {"chain", acmdDebugSelCondChain, {0x500, 0x600, 0x120}, 0},
      {"overlap", acmdDebugSelCondOverlap, {}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hs::resetAll();
    BGB_sCSel.cnd[0].elementPick = 7;
    EXPECT_EQ(c.cond(nullptr, nullptr), 0);
    EXPECT_EQ(BGB_sCSel.kinds, c.kinds);
    EXPECT_EQ(BGB_sCSel.cnd[0].elementPick, c.option);
  }
  hs::resetAll();
}

}  // namespace

// ---- the tube model step ----

class TubeModel : public DevTools {
 protected:
  // A run drawn by "route": kind "#0" rectangular 400 x 300, "#1" round of the diameter, at the
  // level, through the plan points.
  void drawRun(const char* kind, int size, double level, const std::vector<tagRPT>& pts, bool fresh = true) {
    std::ostringstream s;
    if (fresh) s << "new\nset divideStraight 0\n";
    s << "run route\npanel 1039 \"" << kind << "\"\n";
    if (std::string(kind) == "#1") s << "panel 1040 " << size << "\n";
    else s << "panel 1031 400\npanel 1032 300\n";
    s << "panel 1014 " << level << "\n";
    for (size_t i = 0; i < pts.size(); ++i) {
      if (i) s << "move " << pts[i].x << " " << pts[i].y << "\n";
      s << "point " << pts[i].x << " " << pts[i].y << "\n";
    }
    s << "key escape\nkey escape\nexpect idle\n";
    ASSERT_TRUE(run(s.str())) << last;
    zum = hs::test::drawing();
  }
  // Step 515 over the members: all but the last already selected in the drawing's window, the
  // last picked to end the selection; the paint question answered.
  void model(const std::vector<B_FigNode*>& ms, const char* paint, const char* groupAll = nullptr) {
    ASSERT_FALSE(ms.empty());
    for (size_t i = 0; i + 1 < ms.size(); ++i) ASSERT_EQ(bselExecSelect(zum->zid, ms[i], 1), 1);
    const std::vector<tagRPT3> p = accFigPoints(ms.back());
    std::ostringstream s;
    s << "run devtools 515\nanswer " << paint << "\n";
    if (groupAll) s << "answer " << groupAll << "\n";
    s << "pick " << ms.back()->id << " " << (p[0].x + p[1].x) / 2 << " " << (p[0].y + p[1].y) / 2
      << "\nkey escape\nexpect idle\n";
    ASSERT_TRUE(run(s.str())) << last;
  }
  std::vector<B_FigNode*> made(uint32_t kind) const {
    std::vector<B_FigNode*> out;
    for (B_FigNode* top : hs::test::figures(zum))
      if ((top->kind & 0xFFFFu) == 0x150)
        for (B_FigNode* k : hs::test::childrenOf(top))
          if ((k->kind & 0xFFFFu) == kind) out.push_back(k);
    return out;
  }
  static uint32_t paintOf(B_FigNode* f) {
    BOB_CAltAttrParm p;
    if (bobjSend(f, BOB_MSG_ALT_ATTR_GET, &p) != 0 || !p.HasPaint()) return 0xDEADBEEF;
    return p.Paint().penColor;
  }
};

// The closed rings (a ring's last point repeats its first) among the lines made.
std::vector<std::vector<tagRPT3>> ringsOf(const std::vector<B_FigNode*>& lines, size_t corners) {
  std::vector<std::vector<tagRPT3>> out;
  for (B_FigNode* f : lines) {
    std::vector<tagRPT3> p = accFigPoints(f);
    if (p.size() == corners + 1) out.push_back(p);
  }
  return out;
}

// A round duct of diameter 200 along x at level 3000, a straight (its one end's ring carried over
// its whole length): the ring lies 100 about the drawn axis at its start, its points 22.5 degrees
// apart, the far ring at the other end; wire mode draws the end's axis, both rings and the 16
// lines, grouped.
TEST_F(TubeModel, WireTubeOfARoundStraightRunsItsRingAlongItsLength) {
  drawRun("#1", 200, 3000, {{0, 0}, {4000, 0}});
  B_FigNode* duct = members(true).at(0);
  const double z = accFigPoints(duct)[0].z;
  model({duct}, "no");
  const std::vector<B_FigNode*> lines = made(400);
  ASSERT_EQ(lines.size(), 1u + 2u + 16u) << last;
  const auto rings = ringsOf(lines, 16);
  ASSERT_EQ(rings.size(), 2u);
  std::set<long> xs;
  for (const auto& p : rings) {
    xs.insert(std::lround(p[0].x));
    for (size_t k = 0; k < 16; ++k) {
      EXPECT_NEAR(p[k].x, p[0].x, 1e-6);   // square to the axis
      EXPECT_NEAR(std::hypot(p[k].y, p[k].z - z), 100, 1e-6) << k;
      const double a0 = std::atan2(p[k].z - z, p[k].y), a1 = std::atan2(p[k + 1].z - z, p[k + 1].y);
      double d = std::fabs(a1 - a0) * 180 / M_PI;
      if (d > 180) d = 360 - d;
      EXPECT_NEAR(d, 22.5, 1e-6) << k;   // the closing point repeats the first
    }
  }
  EXPECT_EQ(xs, (std::set<long>{0, 4000}));
}

// A rectangular 400 x 300 duct: its faces run between its four corners only, so its rings hold
// four points, 200 across and 150 up or down from the drawn axis (the corner-to-corner size 500).
TEST_F(TubeModel, RectangularDuctUsesItsCornersOnly) {
  drawRun("#0", 0, 3000, {{0, 0}, {4000, 0}});
  B_FigNode* duct = members(true).at(0);
  const double y = accFigPoints(duct)[0].y, z = accFigPoints(duct)[0].z;
  model({duct}, "no");
  const auto rings = ringsOf(made(400), 4);
  ASSERT_EQ(rings.size(), 2u) << last;
  for (const auto& p : rings) {
    for (size_t k = 0; k < 4; ++k) {
      EXPECT_NEAR(std::fabs(p[k].y - y), 200, 1e-6) << k;
      EXPECT_NEAR(std::fabs(p[k].z - z), 150, 1e-6) << k;
    }
    EXPECT_NEAR(std::hypot(p[0].y - p[2].y, p[0].z - p[2].z), 500, 1e-6);
  }
}

// The elbow of an L drawn by "route" (0,0) - (3000,0) - (3000,2000): the lines of its two ends
// meet in pairs on the mitre plane through the corner (x + y = 3000), each pair at one point.
TEST_F(TubeModel, ElbowEndsMeetOnTheMitre) {
  drawRun("#1", 200, 3000, kL);
  model({members(false).at(0)}, "no");
  std::vector<tagRPT3> farPoints;
  for (B_FigNode* f : made(400)) {
    const std::vector<tagRPT3> p = accFigPoints(f);
    if (p.size() != 2) continue;
    const tagRPT3& a = p[0];
    const tagRPT3& b = p[1];
    // The 32 ring-to-far lines run along x or along y; the two axes are not among them.
    if (std::hypot(b.x - a.x, b.y - a.y) < 1e-6) continue;
    farPoints.push_back(b);
  }
  ASSERT_GE(farPoints.size(), 32u) << last;
  size_t onMitre = 0;
  for (const tagRPT3& q : farPoints) onMitre += std::fabs(q.x + q.y - 3000) < 1e-6;
  EXPECT_EQ(onMitre, farPoints.size());
}

// Paint mode on two round straights at 3000 and 1000: the lower member's faces are made first; in
// a plan a face looking up keeps most of the member's colour (the default black drawn white), one
// looking down turns near black; each member's faces are grouped.
TEST_F(TubeModel, PaintFacesLowestMemberFirstShadedByTheirLook) {
  drawRun("#1", 200, 3000, {{0, 0}, {4000, 0}});
  drawRun("#1", 200, 1000, {{0, 2000}, {4000, 2000}}, false);
  model(members(true), "yes", "no");
  std::vector<B_FigNode*> faces = made(0x38);
  ASSERT_EQ(faces.size(), 2u * 16u) << last;
  std::sort(faces.begin(), faces.end(), [](B_FigNode* a, B_FigNode* b) { return a->id < b->id; });
  for (size_t i = 0; i < faces.size(); ++i) EXPECT_NEAR(accFigPoints(faces[i])[0].y, i < 16 ? 2000 : 0, 150) << i;
  // The two faces nearest the top look 11.25 degrees off straight up: 168.75 degrees from the
  // view down, so each colour component is 255 x 168.75 / 180 = 239; the two nearest the bottom
  // 11.25 degrees: 15.
  bool sawTop = false, sawBottom = false;
  for (B_FigNode* f : faces) {
    const std::vector<tagRPT3> p = accFigPoints(f);
    const double zc = (p[0].z + p[1].z + p[2].z + p[3].z) / 4;
    const double base = p[0].y > 1000 ? accFigPoints(members(true)[1])[0].z : accFigPoints(members(true)[0])[0].z;
    if (zc - base > 90) {
      sawTop = true;
      EXPECT_EQ(paintOf(f), 0xEFEFEFu) << zc;
    }
    if (base - zc > 90) {
      sawBottom = true;
      EXPECT_EQ(paintOf(f), 0x0F0F0Fu) << zc;
    }
  }
  EXPECT_TRUE(sawTop);
  EXPECT_TRUE(sawBottom);
}

// ---- the member shape step ----

// A 400 x 300 duct along x from 0 to 6000 drawn by "route", with an omission end put on it by
// "bomit" at x 2000: step 508 draws the duct's body region (its outline in plan), the box that
// holds the regions in the duct's own axes (line type 0x1000001) and a copy of the omission
// end's symbol (0x1000002), and groups what it made; the engine keeps no internal figures.
TEST_F(TubeModel, ShapesShowTheBodyRegionItsBoxAndTheOmissionEnd) {
  ASSERT_TRUE(run("new\nset divideStraight 0\nrun route\npanel 1039 \"#0\"\npanel 1031 400\npanel 1032 300\n"
                  "point 0 0\npoint 6000 0\nkey escape\nkey escape\nrun bomit\npick 2000 200\npoint 1000 200\n"
                  "expect status 0x2000022\nkey escape\nexpect idle\n"))
      << last;
  zum = hs::test::drawing();
  std::vector<B_FigNode*> ducts = hs::test::figuresOfKind(0x500, zum);
  ASSERT_EQ(ducts.size(), 1u);
  B_FigNode* omit = nullptr;
  for (B_FigNode* k : hs::test::childrenOf(ducts[0]))
    if ((k->kind & 0xFFFFu) == 0x506) omit = k;
  ASSERT_NE(omit, nullptr) << "bomit made no omission end";
  const std::vector<tagRPT3> symbol = accFigPoints(omit);
  const size_t before = hs::test::figures(zum).size();
  ASSERT_TRUE(run("run devtools 508\npick " + std::to_string(ducts[0]->id) + " 4000 0\nkey escape\nexpect idle\n")) << last;
  const std::vector<B_FigNode*> tops = hs::test::figures(zum);
  ASSERT_EQ(tops.size(), before + 2) << last;   // the body region and one group of the rest
  B_FigNode* group = tops.back();
  ASSERT_EQ(group->kind & 0xFFFFu, 0x150u);
  std::vector<B_FigNode*> made = hs::test::childrenOf(group);
  ASSERT_EQ(made.size(), 2u);   // the box and the omission copy (a single region is not grouped)
  // The box is the duct's plan outline: 0..6000 along x, 200 either side of its axis.
  const double axisY = accFigPoints(ducts[0])[0].y;
  const std::vector<tagRPT3> box = accFigPoints(made[0]);
  ASSERT_EQ(box.size(), 4u);
  double x1 = 1e9, x2 = -1e9, y1 = 1e9, y2 = -1e9;
  for (const tagRPT3& p : box) {
    x1 = std::min(x1, p.x), x2 = std::max(x2, p.x), y1 = std::min(y1, p.y), y2 = std::max(y2, p.y);
  }
  EXPECT_NEAR(x1, 0, 1e-6);
  EXPECT_NEAR(x2, 6000, 1e-6);
  EXPECT_NEAR(y1, axisY - 200, 1e-6);
  EXPECT_NEAR(y2, axisY + 200, 1e-6);
  // The omission copy has the symbol's points.
  const std::vector<tagRPT3> copy = accFigPoints(made[1]);
  ASSERT_EQ(copy.size(), symbol.size());
  for (size_t i = 0; i < copy.size(); ++i) EXPECT_NEAR(copy[i].x, symbol[i].x, 1e-9) << i;
  // The single body region stands on its own beside the group.
  size_t polylines = 0;
  for (B_FigNode* f : tops) polylines += (f->kind & 0xFFFFu) == 0x38;
  EXPECT_EQ(polylines, 1u);
}
