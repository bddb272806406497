// Placement groups: membership set, joined, renamed and left, the group walk, the placement
// mode that makes one group of a placement, and the membership kept in the file.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "bpg_placegroup.h"
#include "figcopy.h"
#include "figplace.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "host_test.h"
#include "temp_folder.h"

namespace {

class PlaceGroups : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::fig::currentDrawing();
    for (B_FigNode*& f : figs) f = hs::fig::createFigure(zum->firstSheet, FIG_KIND_MEMBER);
  }
  static uint32_t groupOf(B_FigNode* n) {
    B_PlaceGroupElem e;
    return bpgPlaceGroupAttrGet(n, &e) ? e.id : 0;
  }
  static std::string nameOf(B_FigNode* n) {
    B_PlaceGroupElem e;
    return bpgPlaceGroupAttrGet(n, &e) ? std::string(e.name) : "-";
  }
  std::set<B_FigNode*> members(uint32_t id) {
    std::set<B_FigNode*> s;
    EXPECT_EQ(BPG_CPlaceGroup::Instance()->GetNode(zum->zid, id, &s), 1);
    return s;
  }
  BGB_CZum* zum = nullptr;
  B_FigNode* figs[5] = {};
};

TEST_F(PlaceGroups, TheCallsChangeTheMembership) {
  B_FigNode *a = figs[0], *b = figs[1], *c = figs[2], *d = figs[3];
  // Each step's call and answer, then every figure's group afterwards.
  const struct {
    const char* what;
    std::function<int()> call;
    int answer;
    uint32_t after[4];
  } steps[] = {
      {"a in a new group", [&] { return bpgPlaceGroupAttrSet(a, "ダクト"); }, 1, {1, 0, 0, 0}},
      {"b joins a", [&] { return bpgPlaceGroupAttrAdd(a, b); }, 1, {1, 1, 0, 0}},
      {"c's anchor without a group", [&] { return bpgPlaceGroupAttrAdd(d, c); }, 1, {1, 1, 2, 2}},
      {"c moves over to a", [&] { return bpgPlaceGroupAttrAdd(b, c); }, 1, {1, 1, 1, 2}},
      {"b leaves", [&] { return bpgPlaceGroupAttrDel(b); }, 1, {1, 0, 1, 2}},
      {"b had none", [&] { return bpgPlaceGroupAttrDel(b); }, 0, {1, 0, 1, 2}},
      {"a group without a figure", [&] { return bpgPlaceGroupAttrChg(b, "x"); }, 0, {1, 0, 1, 2}},
      {"no figure", [&] { return bpgPlaceGroupAttrAdd(a, nullptr); }, 0, {1, 0, 1, 2}},
      {"b on its own", [&] { return bpgPlaceGroupAttrSet(b, ""); }, 1, {1, 3, 1, 2}},
  };
  for (const auto& s : steps) {
    EXPECT_EQ(s.call(), s.answer) << s.what;
    B_FigNode* all[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(groupOf(all[i]), s.after[i]) << s.what << ", figure " << i;
  }
  EXPECT_EQ(members(1), (std::set<B_FigNode*>{a, c}));
  EXPECT_EQ(members(2), (std::set<B_FigNode*>{d}));
  EXPECT_TRUE(members(9).empty());
  // A new name goes to the whole group.
  EXPECT_EQ(bpgPlaceGroupAttrChg(c, "給気"), 1);
  EXPECT_EQ(nameOf(a), "給気");
  EXPECT_EQ(nameOf(c), "給気");
  EXPECT_EQ(nameOf(d), "");
  // Any name goes into the JSON as it stands.
  EXPECT_EQ(bpgPlaceGroupAttrChg(d, "a\"b\\\tc"), 1);
  const nlohmann::json j = nlohmann::json::parse(hs::fig::drawingJson());
  EXPECT_EQ(j["figures"][3]["placeGroup"]["name"], "a\"b\\\tc");
}

TEST_F(PlaceGroups, ModeOneMakesOneGroupOfAPlacement) {
  BPG_CPlaceGroup::Instance()->SetMode(1);
  EXPECT_EQ(BPG_CPlaceGroup::IsAlive(), 1);
  for (int i = 0; i < 3; ++i) ASSERT_EQ(bpgPlaceGroupAttrSet(figs[i], ""), 1);
  BPG_CPlaceGroup::DeleteInstance();
  EXPECT_EQ(BPG_CPlaceGroup::IsAlive(), 0);
  BPG_CPlaceGroup::Instance()->SetMode(1);
  ASSERT_EQ(bpgPlaceGroupAttrSet(figs[3], ""), 1);
  BPG_CPlaceGroup::Instance()->SetMode(0);
  ASSERT_EQ(bpgPlaceGroupAttrSet(figs[4], ""), 1);
  const uint32_t want[5] = {1, 1, 1, 2, 3};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(groupOf(figs[i]), want[i]) << i;
  // Setting mode 1 again, or ending the placement, starts the next group.
  B_FigNode* more[4];
  for (B_FigNode*& f : more) f = hs::fig::createFigure(zum->firstSheet, FIG_KIND_MEMBER);
  BPG_CPlaceGroup::Instance()->SetMode(1);
  ASSERT_EQ(bpgPlaceGroupAttrSet(more[0], ""), 1);
  BPG_CPlaceGroup::Instance()->SetMode(1);
  ASSERT_EQ(bpgPlaceGroupAttrSet(more[1], ""), 1);
  ASSERT_EQ(bpgPlaceGroupAttrSet(more[2], ""), 1);
  BPG_CPlaceGroup::Instance()->Replace();
  ASSERT_EQ(bpgPlaceGroupAttrSet(more[3], ""), 1);
  const uint32_t next[4] = {4, 5, 5, 6};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(groupOf(more[i]), next[i]) << i;
}

TEST_F(PlaceGroups, TheMembershipGoesWithUndoIntoTheFileAndTheJson) {
  burPartition();
  ASSERT_EQ(bpgPlaceGroupAttrSet(figs[0], "排気"), 1);
  ASSERT_EQ(bpgPlaceGroupAttrAdd(figs[0], figs[1]), 1);
  burPartition();
  ASSERT_EQ(bpgPlaceGroupAttrDel(figs[1]), 1);
  burPartition();
  BLI_CNotePilot pilot(zum);
  ASSERT_EQ(pilot.Undo(), 1);
  EXPECT_EQ(groupOf(figs[1]), 1u);
  const nlohmann::json j = nlohmann::json::parse(hs::fig::drawingJson());
  EXPECT_EQ(j["figures"][1]["placeGroup"]["id"], 1);
  EXPECT_EQ(j["figures"][1]["placeGroup"]["name"], u8"排気");
  EXPECT_FALSE(j["figures"][2].contains("placeGroup"));
  const uint32_t ids[2] = {figs[0]->id, figs[1]->id};
  TempFolder dir("place_groups");
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(dir.file("g.db"), &err)) << err;
  hs::fig::newDrawing();
  ASSERT_TRUE(hs::fig::openDrawing(dir.file("g.db"), &err)) << err;
  BGB_CZum* again = hs::fig::currentDrawing();
  for (uint32_t id : ids) {
    EXPECT_EQ(groupOf(bfigNode(again, id)), 1u);
    EXPECT_EQ(nameOf(bfigNode(again, id)), "排気");
  }
  // A new group after the reopen takes the next number.
  ASSERT_EQ(bpgPlaceGroupAttrSet(hs::fig::createFigure(again->firstSheet, FIG_KIND_MEMBER), ""), 1);
  EXPECT_EQ(groupOf(hs::fig::figures(again).back()), 2u);
}

// Bytes that do not hold a whole attribute are no group.
TEST_F(PlaceGroups, ADamagedAttributeIsNoGroup) {
  const uint8_t lying[] = {0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0};
  BFG_AttrInfo info;
  info.kind = BPG_ALT_PLACE_GROUP;
  info.length = sizeof lying;
  ASSERT_EQ(bfigAltAttrAdd(figs[0], &info, lying), 1);
  EXPECT_EQ(groupOf(figs[0]), 0u);
  B_FigAttrPlaceGroup g;
  EXPECT_FALSE(g.Load(lying, sizeof lying));
  EXPECT_FALSE(g.Load(nullptr, 0));
}

}  // namespace

// What the drawing answers of its groups (each group's members, the number a new group takes)
// stays what a walk of its figures finds, whatever changed since the last question: a figure
// leaving the highest group, a grouped figure deleted or copied, an undo.
TEST_F(PlaceGroups, TheAnswersFollowEveryChange) {
  auto walk = [&](uint32_t id) {
    std::set<B_FigNode*> s;
    for (B_FigNode* f : hs::fig::figures(zum))
      if (groupOf(f) == id) s.insert(f);
    return s;
  };
  auto highest = [&] {
    uint32_t top = 0;
    for (B_FigNode* f : hs::fig::figures(zum)) top = std::max(top, groupOf(f));
    return top;
  };
  auto check = [&](const char* what) {
    for (uint32_t id = 1; id <= 6; ++id) EXPECT_EQ(members(id), walk(id)) << what << ", group " << id;
  };
  B_FigNode *a = figs[0], *b = figs[1], *c = figs[2], *d = figs[3];
  burPartition();
  ASSERT_EQ(bpgPlaceGroupAttrSet(a, ""), 1);   // 1
  ASSERT_EQ(bpgPlaceGroupAttrSet(b, ""), 1);   // 2
  ASSERT_EQ(bpgPlaceGroupAttrAdd(b, c), 1);
  check("two groups");
  burPartition();
  // b and c leave group 2, the highest: the next new group is 2 again.
  ASSERT_EQ(bpgPlaceGroupAttrDel(b), 1);
  ASSERT_EQ(bpgPlaceGroupAttrAdd(a, c), 1);
  check("group 2 emptied");
  ASSERT_EQ(bpgPlaceGroupAttrSet(d, ""), 1);
  EXPECT_EQ(groupOf(d), 2u);
  check("a new group 2");
  // d, the only figure of group 2, leaves it and joins it again as a new group: number 2.
  ASSERT_EQ(bpgPlaceGroupAttrDel(d), 1);
  ASSERT_EQ(bpgPlaceGroupAttrSet(d, ""), 1);
  EXPECT_EQ(groupOf(d), 2u);
  check("group 2 again");
  // The only figure of the highest group deleted.
  ASSERT_EQ(bobjDelete(d, 0), 0);
  ASSERT_EQ(bpgPlaceGroupAttrSet(b, ""), 1);
  EXPECT_EQ(groupOf(b), highest());
  EXPECT_EQ(groupOf(b), 2u);
  check("d deleted");
  // A copy of a grouped figure is a member of its group.
  BOB_CCopyParm parm;
  parm.figures = &a;
  parm.count = 1;
  B_FigNode* copy = bobjCopy(zum->firstSheet, 0, &parm, 0);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(groupOf(copy), 1u);
  check("a copied");
  burPartition();
  // Undo of the last unit: the copy, b's new group and d's deletion are taken back.
  BLI_CNotePilot pilot(zum);
  ASSERT_EQ(pilot.Undo(), 1);
  check("undone");
  EXPECT_EQ(groupOf(b), 2u);
  EXPECT_EQ(groupOf(c), 2u);
  B_FigNode* e = figs[4];
  ASSERT_EQ(bpgPlaceGroupAttrSet(e, ""), 1);
  EXPECT_EQ(groupOf(e), 3u);
  check("a group after the undo");
}

// The drawing finds its groups from the figures that held one, not from a walk of every figure:
// a group taken away, forgotten by the next question and given back by undo is found again, and
// so is the group of a figure that was a member of another figure when the groups were asked.
TEST_F(PlaceGroups, AGroupGivenBackIsFoundAgain) {
  B_FigNode *a = figs[0], *b = figs[1];
  burPartition();
  ASSERT_EQ(bpgPlaceGroupAttrSet(a, ""), 1);   // 1
  ASSERT_EQ(bpgPlaceGroupAttrSet(b, ""), 1);   // 2
  burPartition();
  ASSERT_EQ(bpgPlaceGroupAttrDel(b), 1);
  EXPECT_EQ(members(2), std::set<B_FigNode*>{});
  // A new group takes number 2 while b has none; undo takes both back.
  burPartition();
  BLI_CNotePilot pilot(zum);
  ASSERT_EQ(pilot.Undo(), 1);
  EXPECT_EQ(groupOf(b), 2u);
  EXPECT_EQ(members(2), std::set<B_FigNode*>{b});
  ASSERT_EQ(bpgPlaceGroupAttrSet(figs[2], ""), 1);
  EXPECT_EQ(groupOf(figs[2]), 3u);
  // Many writes of one figure's group leave the answers as they are.
  for (int i = 0; i < 5000; ++i) ASSERT_EQ(bpgPlaceGroupAttrChg(a, i % 2 ? "x" : "y"), 1);
  EXPECT_EQ(members(1), std::set<B_FigNode*>{a});
  EXPECT_EQ(members(3), std::set<B_FigNode*>{figs[2]});
}

namespace {

// The area a placement changed: the live figures of the groups written while the instance lived
// (the whole group, also its figures written before), redrawn once, after the instance is gone.
TEST_F(PlaceGroups, TheAreaOfAPlacementIsRedrawnOnce) {
  BPG_CPlaceGroup::DeleteInstance();
  B_FigNode *a = figs[0], *b = figs[1], *c = figs[2], *d = figs[3], *e = figs[4];
  ASSERT_EQ(bpgPlaceGroupAttrSet(a, "before"), 1);   // no placement under way
  ASSERT_EQ(bpgPlaceGroupAttrSet(b, "run"), 1);
  EXPECT_EQ(bpgPlaceGroupAreaRedraw(), 0);
  BPG_CPlaceGroup::Instance()->SetMode(0);
  ASSERT_EQ(bpgPlaceGroupAttrAdd(b, c), 1);   // c joins b's group: b and c
  ASSERT_EQ(bpgPlaceGroupAttrAdd(d, e), 1);   // a new group: d and e
  ASSERT_EQ(bobjDelete(e, 0), 0);
  BPG_CPlaceGroup::DeleteInstance();
  EXPECT_EQ(bpgPlaceGroupAreaRedraw(), 3) << "b, c and d; a's group was not touched, e is gone";
  EXPECT_EQ(bpgPlaceGroupAreaRedraw(), 0) << "once";
}

}  // namespace
