// Annotation re-attachment after a member change. The stand-in host keeps no annotation groups
// or cones yet, so the passes run over a host whose annotation library a fixture plays: it
// answers the annotation messages from the records it holds and notes what was asked of it.
#include <gtest/gtest.h>
#include <cstring>
#include <map>
#include <string>
#include <vector>
#include "ACC_BokiReattach.h"
#include "codekit.h"
#include "part_drawing.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "win32/win32_internal.h"

namespace {

// One request the host was asked to carry out, logged in order. What arg holds depends on the
// request: for "delete" whether a connection scope was open, for "lead" the code sent, for
// "repoint" the new member's address. The other requests leave it 0.
struct Call {
  std::string what;
  B_FigNode* node;
  intptr_t arg = 0;
};

// Plays the annotation library: a test fills the maps with what the host should answer, and the
// overrides log what the pass asks for. Nothing is carried out, so a "delete" leaves the figure
// alive and its record in place, and tests judge the pass by calls and refreshed alone.
class AnnotationHost : public ACC_CBokiHost {
 public:
  struct Ann {
    uint8_t kind = 1, conn = 0, group = 0;
    bool groupChecks = true;   // answers 0xC0059C71
  };
  std::vector<Neighbour> neighbours;
  std::map<B_FigNode*, bool> flex;
  std::map<B_FigNode*, Ann> anns;
  // Groups, cones and lead-group counts are read with operator[], so a member the test never
  // listed answers with an empty list or 0.
  std::map<B_FigNode*, std::vector<std::vector<B_FigNode*>>> groups;
  std::map<B_FigNode*, std::vector<B_FigNode*>> cones;
  std::map<B_FigNode*, int> onSide;
  std::map<B_FigNode*, int> leadGroups;
  bool coneFlag = false;
  std::vector<Call> calls;
  struct Refreshed {
    B_FigNode* node;
    std::vector<uint8_t> flags;
    int index;
    B_FigNode* cone;
    int mode;
    bool guarded;
  };
  std::vector<Refreshed> refreshed;

  std::vector<Neighbour> Neighbours(B_FigNode*, tagRPT* base) override {
    *base = {0, 0};
    return neighbours;
  }
  // The flexible-member question is answered before the annotation lookup because flexible
  // neighbours have no entry in anns. Other messages to a node without an entry return 0 and are
  // not logged.
  int Send(B_FigNode* node, uint32_t code, void* data) override {
    if (code == ACC_MSG_IS_FLEX) return flex.count(node) && flex[node] ? 1 : 0;
    auto it = anns.find(node);
    if (it == anns.end()) return 0;
    Ann& a = it->second;
    switch (code) {
      case ACC_MSG_BOKI_DELETE:
        // The scope state has to be read here, at the moment of deletion; once the pass has
        // returned the scope is closed again and could not be checked.
        calls.push_back({"delete", node, bfigIsConnectBegin()});
        return 1;
      case ACC_MSG_BOKI_LEAD_DATA:
        calls.push_back({"lead", node, static_cast<tagACC_BokiLeadData*>(data)->code});
        return 1;
      case ACC_MSG_BOKI_REPOINT: {
        auto* to = static_cast<tagACC_BokiRepoint*>(data);
        // These checks run inside the pass, so a wrong repoint record fails whichever test is
        // running. The record must carry the annotation's own kind.
        EXPECT_EQ(to->word, a.kind);
        EXPECT_EQ(to->flag, 1);
        EXPECT_EQ(to->index, -1);
        calls.push_back({"repoint", node, reinterpret_cast<intptr_t>(to->member)});
        return 1;
      }
      case ACC_MSG_BOKI_GROUP_CHECK: return a.groupChecks ? 1 : 0;
      default: return 0;
    }
  }
  // Fills in just the kind (byte 0) and the connection (byte 4); the other bytes stay as the
  // caller had them. False means the node is no annotation.
  bool Record(B_FigNode* node, tagACC_BokiRecord* rec) override {
    auto it = anns.find(node);
    if (it == anns.end()) return false;
    rec->bytes[0] = it->second.kind;
    rec->bytes[4] = it->second.conn;
    return true;
  }
  uint8_t GroupByte(B_FigNode* node) override { return anns.count(node) ? anns[node].group : 0; }
  std::vector<std::vector<B_FigNode*>> Groups(B_FigNode* m) override { return groups[m]; }
  std::vector<B_FigNode*> Cones(B_FigNode* m) override { return cones[m]; }
  int LeadGroupCount(B_FigNode* m) override { return leadGroups[m]; }
  void EntryDel(B_FigNode* a) override { calls.push_back({"entryDel", a}); }
  void DelConnect(B_FigNode* m) override { calls.push_back({"delConnect", m}); }
  void EntrySet(B_FigNode* a) override { calls.push_back({"entrySet", a}); }
  void SetConnect(B_FigNode* m) override { calls.push_back({"setConnect", m}); }
  // A text without an entry in onSide answers 0, which counts as off its side, so a test must set
  // 1 for a text that is to stay.
  int TextOnSide(B_FigNode* text, B_FigNode*, const tagRPT*, int) override { return onSide[text]; }
  int Refresh(B_FigNode* member, int16_t, const uint8_t flags[6], int* index, B_FigNode* cone, int mode) override {
    // The flags are copied because the array belongs to the caller. A null index is noted as -99,
    // which cannot be mistaken for segment 0 or for -1.
    refreshed.push_back({member, std::vector<uint8_t>(flags, flags + 6), index ? *index : -99, cone, mode,
                         bfigIsConnectBegin() != 0});
    return 1;
  }
  bool ConeFlag(const ZGB_CShoki*) override { return coneFlag; }
};

// Gives each test a live duct from x = 0 to x = 1000 as the changed member, along with the
// drawing's settings and an empty playing host.
class Reattach : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    shoki = ZGB_sCSys.GetShoki(zum);
    ASSERT_NE(shoki, nullptr);
    member = duct({0, 0, 0}, {1000, 0, 0});
  }
  // Adds a flexible neighbour joined at ctrNo. Neighbours are handed out in the order they were
  // added, which is the order the redraw checks rely on.
  B_FigNode* flexNeighbour(int16_t ctrNo) {
    B_FigNode* n = figure();
    host.neighbours.push_back({n, ctrNo});
    host.flex[n] = true;
    return n;
  }
  B_FigNode* text(uint8_t kind, uint8_t conn, uint8_t group = 0, bool checks = true) {
    B_FigNode* t = figure(0x50070);
    // The values follow the field order of Ann, so reordering that struct would silently mix up
    // connection and group.
    host.anns[t] = {kind, conn, group, checks};
    return t;
  }
  // Keeps the order of the requests made on one node. The order between different nodes is not
  // visible in the result.
  std::vector<std::string> callsOn(B_FigNode* n) {
    std::vector<std::string> out;
    for (const Call& c : host.calls)
      if (c.node == n) out.push_back(c.what);
    return out;
  }
  ZGB_CShoki* shoki = nullptr;
  B_FigNode* member = nullptr;
  AnnotationHost host;
};

TEST_F(Reattach, AnnotationsOffTheirSideAreTakenAndHandedToTheNeighbourJoinedAtZero) {
  B_FigNode* a = flexNeighbour(2);   // annotations of connection byte 1 belong to this joint
  B_FigNode* b = flexNeighbour(0);
  B_FigNode* t1 = text(1, 1);
  B_FigNode* t2 = text(2, 1);
  B_FigNode* t3 = text(3, 0);        // another connection: stays
  B_FigNode* t4 = text(1, 1);
  B_FigNode* early = text(1, 1);
  // t3 leads the first group but has another connection, so the pass must look past it to t1 and
  // t2. t2 has no onSide entry and therefore also counts as off its side.
  host.groups[a] = {{t3, t1, t2}, {t4}, {early}};
  host.onSide[t1] = 0;
  host.onSide[t4] = 1;               // still on its side: its group is left alone
  host.onSide[early] = 0;
  // Removed after it was put in the groups, so the host still lists it and the pass itself has to
  // notice that it is dead.
  hs::test::removeFigure(early);      // a dead annotation is passed over

  accBokiReattach(sheet, member, host);

  EXPECT_EQ(callsOn(t1), (std::vector<std::string>{"delete", "entryDel", "lead", "repoint", "entrySet"}));
  EXPECT_EQ(callsOn(t2), (std::vector<std::string>{"delete", "entryDel", "lead", "repoint", "entrySet"}));
  EXPECT_TRUE(callsOn(t3).empty());
  EXPECT_TRUE(callsOn(t4).empty());
  EXPECT_TRUE(callsOn(early).empty());
  // Two annotations moved, yet the old joint is disconnected once and the new one connected once.
  EXPECT_EQ(callsOn(a), (std::vector<std::string>{"delConnect"}));
  EXPECT_EQ(callsOn(b), (std::vector<std::string>{"setConnect"}));
  for (const Call& c : host.calls) {
    if (c.what == "delete") {
      EXPECT_EQ(c.arg, 1) << "deleted inside a connection scope";
    } else if (c.what == "lead") {
      EXPECT_EQ(c.arg, 4);
    } else if (c.what == "repoint") {
      EXPECT_EQ(c.arg, reinterpret_cast<intptr_t>(b));
    }
  }
  EXPECT_FALSE(bfigIsConnectBegin());
}

TEST_F(Reattach, EveryFlexibleNeighbourIsDrawnAgainAtItsSegment) {
  B_FigNode* a = flexNeighbour(3);
  B_FigNode* b = flexNeighbour(0);
  B_FigNode* plain = figure();                // not a flexible member: passed over
  host.neighbours.push_back({plain, 1});
  B_FigNode* loose = flexNeighbour(-1);       // not joined: no redraw
  (void)loose;
  struct Case {
    uint8_t mode;
    uint8_t flag;
  } cases[] = {{0, 1}, {1, 1}, {2, 0}};       // without cone annotations the flags follow the mode
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    shoki->general.bokiMode = c.mode;
    host.refreshed.clear();
    accBokiReattach(sheet, member, host);
    ASSERT_EQ(host.refreshed.size(), 2u);
    EXPECT_EQ(host.refreshed[0].node, a);
    // The segment index is one less than the join number, so 3 gives 2, while 0 stays 0.
    EXPECT_EQ(host.refreshed[0].index, 2);
    EXPECT_EQ(host.refreshed[1].node, b);
    EXPECT_EQ(host.refreshed[1].index, 0);
    for (const auto& r : host.refreshed) {
      EXPECT_EQ(r.flags, std::vector<uint8_t>(6, c.flag));
      EXPECT_EQ(r.mode, 0);   // nothing asks for new annotations
      // The redraw must happen while a connection scope is open.
      EXPECT_TRUE(r.guarded);
      EXPECT_EQ(r.cone, nullptr);
    }
  }
}

// A cone that lost its group clears the flag at its kind less one: kind 2 clears flags[1], kind 5
// clears flags[4]. The wanted mode is 0 in the plain mode 1 row; holding positions, a second group
// byte, mode 0, leader groups or an unconfigured kind each turn it to 1.
TEST_F(Reattach, GroupedConeAnnotationsThatLostTheirGroupChooseReCreation) {
  B_FigNode* a = flexNeighbour(0);
  shoki->bokiKinds[0] = 2;
  shoki->bokiKinds[1] = 3;
  struct Case {
    const char* what;
    uint8_t mode;
    uint8_t secondGroup;    // group byte of a second cone of kind 3 (0: none)
    uint8_t lostKind;       // kind of the cone that lost its group
    int leadGroups;
    int wantMode;
    std::vector<uint8_t> flags;
    uint8_t held = 0;       // the drawing holds annotation positions fixed
  } cases[] = {
      {"one group, mode 1", 1, 0, 2, 0, 0, {1, 0, 1, 1, 1, 1}},
      {"positions held", 1, 0, 2, 0, 1, {1, 0, 1, 1, 1, 1}, 1},
      {"two group bytes", 1, 7, 2, 0, 1, {1, 0, 1, 1, 1, 1}},
      {"annotation mode 0", 0, 0, 2, 0, 1, {1, 0, 1, 1, 1, 1}},
      {"leader groups", 1, 0, 2, 1, 1, {1, 0, 1, 1, 1, 1}},
      {"kind not configured", 1, 0, 5, 0, 1, {1, 1, 1, 1, 0, 1}},
      {"mode 2 clears absent kinds", 2, 0, 2, 0, 0, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shoki->general.bokiMode = c.mode;
    shoki->bokiIchiHoji = c.held;
    // Group byte 5 with a failing group check is what makes the cone one that lost its group.
    // Assigning the list also drops the cones of the previous case.
    host.cones[a] = {text(c.lostKind, 0, 5, false)};
    // The second cone's group check succeeds, so its flags[2] stays 1; what it changes is that two
    // different group bytes, 5 and 7, are now present.
    if (c.secondGroup) host.cones[a].push_back(text(3, 0, c.secondGroup, true));
    host.leadGroups[a] = c.leadGroups;
    host.refreshed.clear();
    accBokiReattach(sheet, member, host);
    ASSERT_EQ(host.refreshed.size(), 1u);
    EXPECT_EQ(host.refreshed[0].mode, c.wantMode);
    EXPECT_EQ(host.refreshed[0].flags, c.flags);
  }
}

TEST_F(Reattach, AnUngroupedFirstKindConeIsReplacedOnlyWhenTheSettingsSaySo) {
  B_FigNode* a = flexNeighbour(1);
  B_FigNode* cone = text(1, 0, 0);
  // The neighbour is joined at 1, which pairs with connection byte 0. The cone with byte 3 comes
  // first in the list, so taking the first cone unchecked would fail here.
  host.cones[a] = {text(1, 3, 0), cone};   // the first matches another connection
  host.coneFlag = true;
  accBokiReattach(sheet, member, host);
  ASSERT_EQ(host.refreshed.size(), 1u);
  EXPECT_EQ(host.refreshed[0].cone, cone);

  host.coneFlag = false;                   // the cone blocks the neighbour
  host.refreshed.clear();
  accBokiReattach(sheet, member, host);
  EXPECT_TRUE(host.refreshed.empty());
}

TEST_F(Reattach, OnTheStandInHostMembersWithoutAnnotationsChangeNothing) {
  B_FigNode* next = duct({1000, 0, 0}, {2000, 0, 0});
  ASSERT_NE(next, nullptr);
  // Counted after both ducts exist, so their creation does not enter the comparison.
  const size_t events = hs::events().size();
  const size_t figures = hs::test::figures(zum).size();
  accBokiReattach(sheet, member);
  accBokiReattach(sheet, nullptr);
  hs::test::removeFigure(next);
  accBokiReattach(sheet, next);            // a dead member
  EXPECT_EQ(hs::events().size(), events);  // no message went unanswered
  // The one figure fewer is the duct removed above; the passes themselves neither add nor delete
  // any.
  EXPECT_EQ(hs::test::figures(zum).size(), figures - 1);
  EXPECT_EQ(acmdRefreshMemberBoki(member, zum->zid, nullptr, nullptr, nullptr, 0, 0), 0);   // not flexible
}

TEST_F(Reattach, TheHostsAnnotationsOfAMemberAreReadAsRecordsAndGroups) {
  auto place = [&](int16_t kind, uint8_t group) {
    tagACD_TextPlaceParm p;
    p.kind = kind;
    p.group = group;
    p.member = member;
    p.x = 100 * kind;
    std::strcpy(p.text, "SA-1");
    return bobjCreate(sheet, 0x50070, ZBO_CREATE_TEXT, &p, 1);
  };
  B_FigNode* a = place(2, 0);
  B_FigNode* b = place(3, 5);
  B_FigNode* c = place(4, 0);
  ASSERT_TRUE(a && b && c);
  // The base host without overrides, so the answers come from the annotations just placed in the
  // drawing.
  ACC_CBokiHost plain;
  EXPECT_EQ(plain.Cones(member), (std::vector<B_FigNode*>{a, b, c}));
  tagACC_BokiRecord rec;
  ASSERT_TRUE(plain.Record(b, &rec));
  EXPECT_EQ(rec.kind(), 3);
  EXPECT_EQ(plain.GroupByte(b), 5);
  EXPECT_FALSE(plain.Record(member, &rec));   // a member is no annotation
  // Annotations with the same group byte form one group, and byte 0 counts as a value like the
  // others: a and c share 0, b stands alone with 5.
  EXPECT_EQ(plain.Groups(member), (std::vector<std::vector<B_FigNode*>>{{a, c}, {b}}));

  plain.Send(a, ACC_MSG_BOKI_DELETE, nullptr);
  EXPECT_FALSE(bfigIsAlive(a));
  EXPECT_EQ(plain.Cones(member), (std::vector<B_FigNode*>{b, c}));
}

TEST_F(Reattach, NeighboursOfAMemberAndOfAComponentAreTheFiguresJoinedToThem) {
  B_FigNode* next = duct({1000, 0, 0}, {2000, 0, 0});
  ASSERT_TRUE(hs::test::joinPorts(member, 1, next, 0));
  ACC_CBokiHost plain;
  // Starts at -1 so that the 0 expected below proves the base point was written.
  tagRPT base{-1, -1};
  auto got = plain.Neighbours(member, &base);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].node, next);
  // ctrNo is the neighbour's own port, not the member's: member port 1 meets port 0 of next, and 0
  // is reported. Below, unit port 2 meets port 1 of next and gives 1.
  EXPECT_EQ(got[0].ctrNo, 0);
  EXPECT_DOUBLE_EQ(base.x, 0);

  B_FigNode* unit = figure(0x50120);
  hs::test::setPoints(unit, {{3000, 500, 0}});
  hs::test::setPortCount(unit, 3);
  ASSERT_TRUE(hs::test::joinPorts(unit, 2, next, 1));
  got = plain.Neighbours(unit, &base);
  ASSERT_EQ(got.size(), 1u);   // the open taps are no neighbours
  EXPECT_EQ(got[0].node, next);
  EXPECT_EQ(got[0].ctrNo, 1);
  // For a component the base is its placed point, here (3000, 500).
  EXPECT_DOUBLE_EQ(base.x, 3000);
  EXPECT_DOUBLE_EQ(base.y, 500);
}

}  // namespace
