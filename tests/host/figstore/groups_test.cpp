// Groups and attachment of figures, text figures from a string record, plan areas and the
// clean-up of hanging groups.
#include <gtest/gtest.h>
#include <ctime>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>
#include "bform.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "forms.h"
#include "framekit.h"
#include "win32/win32_internal.h"
#include "temp_folder.h"
#include "host_test.h"

namespace {

// Monotonic seconds (<chrono> cannot be compiled to the code page of the tests).
// The processor time of this thread: what the work itself takes, however busy the machine is.
double seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

class GroupsTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::fig::newDrawing();
  }
  B_FigNode* face(double x, double y) {
    B_CFormVctPt f;
    f.Add({x, y, 0});
    f.Add({x + 10, y, 0});
    f.Add({x + 10, y + 10, 0});
    f.Add({x, y, 0});
    return bobjCreate(zum->firstSheet, FIG_KIND_FACE, 5, &f, 1);
  }

  // Figures by the names a case gives them.
  using Ids = std::map<std::string, uint32_t>;
  B_FigNode* fig(const Ids& ids, const char* name) { return bfigNode(zum, ids.at(name)); }
  void make(Ids& ids, const char* name, double x, double y) { ids[name] = face(x, y)->id; }
  // A path child below an owner, with a line of its own there.
  void path(Ids& ids, const char* name, const char* owner, double x, double y) {
    B_FigNode* p = hs::fig::createFigure(nullptr, FIG_KIND_PATH, fig(ids, owner));
    ASSERT_NE(p, nullptr) << name;
    hs::fig::data(p)->points = {{x, y, 0}, {x + 10, y, 0}};
    hs::fig::touch(p);
    ids[name] = p->id;
  }
  void group(Ids& ids, const char* name, std::vector<B_FigNode*> members) {
    B_FigNode* g = bobjGroup(FIG_KIND_GROUP, int(members.size()), members.data());
    ASSERT_NE(g, nullptr) << name;
    ids[name] = g->id;
  }
  // After an undo: the figures the command made are gone; those there before live, and the
  // index finds each (as its founder) where it lies.
  void expectOnlyTheOlderFoundWhereTheyLie(const Ids& ids, const Ids& before) {
    for (const auto& [name, id] : ids) {
      B_FigNode* n = bfigNode(zum, id);
      if (!before.count(name)) {
        EXPECT_EQ(n, nullptr) << name;
        continue;
      }
      ASSERT_NE(n, nullptr) << name;
      tagRAREA area{1e50, 1e50, -1e50, -1e50};
      ASSERT_EQ(bfigGetNodeArea(n, &area), 1) << name;
      const tagRPT3 mid{(area.x1 + area.x2) / 2, (area.y1 + area.y2) / 2, 0};
      EXPECT_EQ(hs::fig::queryPoint(zum, mid, 0), std::vector<B_FigNode*>{bfigNodeFounder(n)}) << name;
    }
  }
  void saveAndReopen(const std::string& path) {
    std::string err;
    ASSERT_TRUE(hs::fig::saveDrawing(path, &err)) << err;
    ASSERT_TRUE(hs::fig::openDrawing(path, &err)) << err;
    zum = hs::fig::currentDrawing();
  }
  // A command and the drawing it runs on, made by other units before it.
  struct UndoCase {
    const char* name;
    std::function<void(Ids&)> before;    // the drawing before the command (its units)
    std::function<void(Ids&)> command;   // the command: one unit
  };
  // Each case's command is one undo step, and its undo gives back the drawing as it was: to the
  // byte of its JSON, each older figure under the owner it had with its members in their order,
  // found where it lies; three rounds, the drawing saved and opened again between them.
  void expectEachUndoneAsItWas(const char* folder, const std::vector<UndoCase>& cases) {
    TempFolder dir(folder);
    for (const UndoCase& c : cases) {
      SCOPED_TRACE(c.name);
      hs::resetAll();
      zum = hs::fig::newDrawing();
      Ids before;
      c.before(before);
      burPartition();
      make(before, "last", 900, 900);   // a unit of its own: an undo that reached it would take it
      burPartition();
      const nlohmann::json want = figuresJson();
      auto ownersNow = [&] {   // each older figure's owner (0: none) and members
        std::map<std::string, std::pair<uint32_t, std::vector<uint32_t>>> out;
        for (const auto& [name, id] : before) {
          B_FigNode* n = bfigNode(zum, id);
          if (!n) continue;
          B_FigNode* up = (n->link & 1) ? nullptr : reinterpret_cast<B_FigNode*>(n->link);
          std::vector<uint32_t> kids;
          for (B_FigNode* k : hs::fig::children(n)) kids.push_back(k->id);
          out[name] = {up ? up->id : 0, kids};
        }
        return out;
      };
      const auto owners = ownersNow();
      for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Ids ids = before;
        const size_t units = hs::fig::undoUnits();
        c.command(ids);
        burPartition();
        ASSERT_EQ(hs::fig::undoUnits(), units + 1);
        ASSERT_NE(figuresJson(), want);
        ASSERT_TRUE(hs::fig::undoLast());
        EXPECT_EQ(figuresJson(), want);
        EXPECT_EQ(ownersNow(), owners);
        expectOnlyTheOlderFoundWhereTheyLie(ids, before);
        if (round == 1) {
          saveAndReopen(dir.file(std::string(c.name) + ".drw"));
          EXPECT_EQ(figuresJson(), want);
          EXPECT_EQ(ownersNow(), owners);
        }
      }
    }
  }
  static nlohmann::json figuresJson() { return nlohmann::json::parse(hs::fig::drawingJson()).at("figures"); }
  BGB_CZum* zum = nullptr;
};

TEST_F(GroupsTest, GroupTakesItsMembersOutOfTheTopLevelAndAttachMovesFigures) {
  B_FigNode* a = face(0, 0);
  B_FigNode* b = face(100, 0);
  B_FigNode* c = face(500, 500);
  B_FigNode* members[] = {a, b};
  B_FigNode* g = bobjGroup(FIG_KIND_GROUP, 2, members);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(hs::fig::children(g), (std::vector<B_FigNode*>{a, b}));
  EXPECT_EQ(hs::fig::figures(zum), (std::vector<B_FigNode*>{c, g}));
  // The group is found where its members lie, the members no longer on their own.
  EXPECT_EQ(hs::fig::queryPoint(zum, {105, 5, 0}, 1), std::vector<B_FigNode*>{g});

  // A figure attached to a member follows the member; detaching makes it top-level again.
  ASSERT_EQ(baltAttach(a, c, 2), 1);
  EXPECT_EQ(bfigNodeFounder(c), g);
  EXPECT_EQ(hs::fig::figures(zum), std::vector<B_FigNode*>{g});
  EXPECT_EQ(baltAttach(c, g, 2), 0);   // an owner cannot go below its own member
  ASSERT_EQ(baltDetach(c), 1);
  EXPECT_EQ(bfigNodeFounder(c), c);
  EXPECT_EQ(hs::fig::figures(zum), (std::vector<B_FigNode*>{c, g}));   // back in its place
  EXPECT_EQ(bfigNodeFirst(zum), c);
  EXPECT_EQ(baltDetach(c), 0);

  // Refusals: no figures, a figure twice, a member with its owner.
  EXPECT_EQ(bobjGroup(FIG_KIND_GROUP, 0, members), nullptr);
  B_FigNode* twice[] = {c, c};
  EXPECT_EQ(bobjGroup(FIG_KIND_GROUP, 2, twice), nullptr);
  B_FigNode* nested[] = {g, a};
  EXPECT_EQ(bobjGroup(FIG_KIND_GROUP, 2, nested), nullptr);
}

// A figure grown across cells by a member attached to it, then changed and let go, is found
// where it lies at each step and nowhere else: it leaves no entry behind in a cell it left.
TEST_F(GroupsTest, AGrownFigureLeavesTheCellsItNoLongerMeets) {
  B_FigNode* a = face(1995, 1995);   // the corner of four cells
  B_FigNode* far = face(7990, 3990);
  auto at = [&](double x, double y) { return hs::fig::queryPoint(zum, {x, y, 0}, 1); };
  const std::vector<B_FigNode*> none, onlyA{a}, onlyFar{far};
  EXPECT_EQ(at(2000, 2000), onlyA);
  EXPECT_EQ(at(8000, 4000), onlyFar);
  ASSERT_EQ(baltAttach(a, far, 2), 1);   // a now reaches over the cells between
  EXPECT_EQ(at(8000, 4000), onlyA);
  EXPECT_EQ(at(1996, 1996), onlyA);
  hs::fig::data(far)->points = {{-10000, 1996, 0}, {-9990, 1996, 0}, {-9990, 2004, 0}};
  hs::fig::touch(far);   // a reaches the other way now
  EXPECT_EQ(at(8000, 4000), none);
  EXPECT_EQ(at(6000, 3000), none);
  EXPECT_EQ(at(-9995, 2000), onlyA);
  ASSERT_EQ(baltDetach(far), 1);
  EXPECT_EQ(at(-9995, 2000), onlyFar);
  EXPECT_EQ(at(-5000, 2000), none);
  EXPECT_EQ(at(2000, 2000), onlyA);
  EXPECT_EQ(at(8000, 4000), none);
  hs::fig::data(a)->points = {{-4005, -4005, 0}, {-3995, -3995, 0}};
  hs::fig::touch(a);
  for (double x : {1995.0, 2000.0, 2005.0}) EXPECT_EQ(at(x, x), none) << x;
  EXPECT_EQ(at(-4000, -4000), onlyA);
}

// A group of many members (an imported solid of many faces) is made in time proportional to
// its members: its extent grows member by member instead of being walked again for each one,
// and the index finds it over the whole extent, from the first member to the last.
TEST_F(GroupsTest, LargeGroupIsMadeInTimeOfItsMembersAndIndexedOverAllOfThem) {
  constexpr int kMembers = 40000;
  std::vector<B_FigNode*> faces;
  for (int i = 0; i < kMembers; ++i) faces.push_back(face(20.0 * (i % 200), 20.0 * (i / 200)));
  const double start = seconds();
  B_FigNode* g = bobjGroup(FIG_KIND_GROUP, kMembers, faces.data());
  const double took = seconds() - start;
  ASSERT_NE(g, nullptr);
  EXPECT_LT(took, 2.0);   // walking the group again per member takes minutes here
  EXPECT_EQ(hs::fig::children(g).size(), size_t(kMembers));
  EXPECT_EQ(hs::fig::queryPoint(zum, {5, 5, 0}, 1), std::vector<B_FigNode*>{g});
  EXPECT_EQ(hs::fig::queryPoint(zum, {20.0 * 199 + 5, 20.0 * 199 + 5, 0}, 1), std::vector<B_FigNode*>{g});
  EXPECT_TRUE(hs::fig::queryPoint(zum, {20.0 * 200 + 50, 5, 0}, 1).empty());
  tagRAREA area{1e50, 1e50, -1e50, -1e50};
  ASSERT_EQ(bfigGetNodeArea(g, &area), 1);
  EXPECT_EQ(area.x2, 20.0 * 199 + 10);
  EXPECT_EQ(area.y2, 20.0 * 199 + 10);
  // a member named twice, or a member below another member, makes no group
  B_FigNode* a = face(9000, 0);
  B_FigNode* twice[] = {a, a};
  EXPECT_EQ(bobjGroup(FIG_KIND_GROUP, 2, twice), nullptr);
  B_FigNode* withOwner[] = {g, faces[7]};
  EXPECT_EQ(bobjGroup(FIG_KIND_GROUP, 2, withOwner), nullptr);
}

// A member that cannot join (the group would nest too deep with it) stays a top-level figure
// and the index still finds it where it lies; the members that joined are found as the group,
// which the index knows over their whole extent and nowhere beyond it.
TEST_F(GroupsTest, MemberThatCannotJoinStaysWhereItWasFound) {
  B_FigNode* deep = face(9000, 9000);
  for (int level = 0; level < hs::fig::kMaxFigureDepth; ++level) {
    B_FigNode* wrapped = bobjGroup(FIG_KIND_GROUP, 1, &deep);
    ASSERT_NE(wrapped, nullptr) << level;
    deep = wrapped;
  }
  B_FigNode* a = face(0, 0);
  B_FigNode* b = face(4000, 3000);
  B_FigNode* members[] = {a, deep, b};
  hs::clearEvents();
  B_FigNode* g = bobjGroup(FIG_KIND_GROUP, 3, members);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(hs::fig::children(g), (std::vector<B_FigNode*>{a, b}));
  EXPECT_EQ(hs::fig::figures(zum), (std::vector<B_FigNode*>{deep, g}));
  EXPECT_EQ(hs::fig::queryPoint(zum, {9005, 9005, 0}, 1), std::vector<B_FigNode*>{deep});
  EXPECT_EQ(hs::fig::queryPoint(zum, {5, 5, 0}, 1), std::vector<B_FigNode*>{g});
  EXPECT_EQ(hs::fig::queryPoint(zum, {4010, 3010, 0}, 0), std::vector<B_FigNode*>{g});
  EXPECT_EQ(hs::fig::queryPoint(zum, {2000, 1500, 0}, 0), std::vector<B_FigNode*>{g});   // within the extent
  EXPECT_TRUE(hs::fig::queryPoint(zum, {4011, 3011, 0}, 0.5).empty());
}

// Undo of a command that made a group gives back the drawing as it was before the command, to
// the byte of its JSON: the group goes; members the command made go by their own creation;
// figures that were there before (free ones, or an older group with its members) are free
// again, in their places in the order of the drawing and found where they lie.
TEST_F(GroupsTest, UndoOfAGroupingGivesBackTheDrawingAsItWas) {
  const std::vector<UndoCase> cases = {
      {"new figures",
       [&](Ids& ids) { make(ids, "x", 500, 500); },
       [&](Ids& ids) {
         make(ids, "a", 0, 0);
         make(ids, "b", 100, 0);
         group(ids, "g", {fig(ids, "a"), fig(ids, "b")});
       }},
      {"older figures",
       [&](Ids& ids) {
         make(ids, "a", 0, 0);
         make(ids, "x", 500, 500);
         make(ids, "b", 100, 0);
       },
       [&](Ids& ids) {
         group(ids, "g", {fig(ids, "a"), fig(ids, "b")});
         uint8_t type[64] = {5};   // as the up-down marks type their groups
         EXPECT_EQ(bobjSend(fig(ids, "g"), FIG_MSG_GROUP_TYPE, type), 0);
       }},
      {"mixed",
       [&](Ids& ids) { make(ids, "a", 0, 0); },
       [&](Ids& ids) {
         make(ids, "b", 100, 0);
         group(ids, "g", {fig(ids, "b"), fig(ids, "a")});
       }},
      {"nested",
       [&](Ids& ids) {
         make(ids, "a", 0, 0);
         make(ids, "b", 100, 0);
       },
       [&](Ids& ids) {
         make(ids, "c", 200, 0);
         group(ids, "inner", {fig(ids, "a"), fig(ids, "c")});
         group(ids, "outer", {fig(ids, "inner"), fig(ids, "b")});
       }},
      {"older group in a new one",
       [&](Ids& ids) {
         make(ids, "a", 0, 0);
         make(ids, "b", 100, 0);
         group(ids, "old", {fig(ids, "a"), fig(ids, "b")});
         burPartition();
         make(ids, "d", 300, 300);
       },
       [&](Ids& ids) {
         make(ids, "e", 200, 0);
         group(ids, "g", {fig(ids, "old"), fig(ids, "e"), fig(ids, "d")});
       }},
  };
  expectEachUndoneAsItWas("group_undo", cases);
}

// Undo of a command that attached figures to others or took them out gives every figure back
// under the owner it had, in its place among the owner's members (or free, in its place in the
// order of the drawing), found where it lies, to the byte of the drawing's JSON. A command
// whose only change is such a move is an undo step of its own.
TEST_F(GroupsTest, UndoOfAnAttachOrDetachPutsEachFigureBackUnderItsOwner) {
  // Three members a, b, c (in this order) of an older group g, and a free figure x.
  auto older = [&](Ids& ids) {
    make(ids, "a", 0, 0);
    make(ids, "b", 100, 0);
    make(ids, "c", 200, 0);
    make(ids, "x", 500, 500);
    group(ids, "g", {fig(ids, "a"), fig(ids, "b"), fig(ids, "c")});
  };
  const std::vector<UndoCase> cases = {
      {"older free figure attached to another",
       [&](Ids& ids) {
         make(ids, "a", 0, 0);
         make(ids, "x", 500, 500);
         make(ids, "b", 100, 0);
       },
       [&](Ids& ids) { ASSERT_EQ(baltAttach(fig(ids, "x"), fig(ids, "a"), 2), 1); }},
      {"older member attached to a free figure",
       older,
       [&](Ids& ids) { ASSERT_EQ(baltAttach(fig(ids, "x"), fig(ids, "b"), 2), 1); }},
      {"middle member detached",
       older,
       [&](Ids& ids) { ASSERT_EQ(baltDetach(fig(ids, "b")), 1); }},
      {"first member detached, then attached to another member",
       older,
       [&](Ids& ids) {
         ASSERT_EQ(baltDetach(fig(ids, "a")), 1);
         ASSERT_EQ(baltAttach(fig(ids, "c"), fig(ids, "a"), 2), 1);
       }},
      {"member moved from its owner into a new group",
       older,
       [&](Ids& ids) { group(ids, "n", {fig(ids, "x"), fig(ids, "b")}); }},
      {"new figure attached to an older member, an older figure to the new one",
       older,
       [&](Ids& ids) {
         make(ids, "d", 300, 300);
         ASSERT_EQ(baltAttach(fig(ids, "c"), fig(ids, "d"), 2), 1);
         ASSERT_EQ(baltAttach(fig(ids, "d"), fig(ids, "x"), 2), 1);
       }},
  };
  expectEachUndoneAsItWas("attach_undo", cases);
}

// A path child holds no members and is no top-level figure as made; it may become either, and
// its undo gives it back as it was.
TEST_F(GroupsTest, APathChildTakesMembersAndLeavesItsOwnerAsAnyFigure) {
  auto older = [&](Ids& ids) {
    make(ids, "a", 0, 0);
    path(ids, "p", "a", 300, 0);
    make(ids, "x", 500, 500);
  };
  {
    Ids ids;
    older(ids);
    burPartition();
    auto found = [&](double x, double y) { return hs::fig::queryPoint(zum, {x, y, 0}, 0); };
    const std::vector<B_FigNode*> a{fig(ids, "a")}, p{fig(ids, "p")}, none;
    EXPECT_EQ(found(305, 0), a);
    ASSERT_EQ(baltAttach(fig(ids, "p"), fig(ids, "x"), 2), 1);
    EXPECT_EQ(hs::fig::children(fig(ids, "p")), std::vector<B_FigNode*>{fig(ids, "x")});
    EXPECT_EQ(found(505, 505), a);   // the member's member, found as its founder
    ASSERT_EQ(baltDetach(fig(ids, "p")), 1);
    EXPECT_EQ(found(305, 0), p);     // free now, found by itself over its own line and member
    EXPECT_EQ(found(505, 505), p);
    EXPECT_EQ(found(5, 5), a);
    B_FigNode* q = hs::fig::createFigure(nullptr, 1, fig(ids, "p"));
    ASSERT_NE(q, nullptr);
    hs::fig::data(q)->points = {{-800, -800, 0}};
    hs::fig::touch(q);
    EXPECT_EQ(found(-800, -800), p);
    burPartition();
    ASSERT_TRUE(hs::fig::deleteFigure(fig(ids, "p")));
    EXPECT_EQ(found(305, 0), none);
    EXPECT_EQ(found(-800, -800), none);
    EXPECT_EQ(found(505, 505), none);
    burPartition();
    ASSERT_TRUE(hs::fig::undoLast());
    EXPECT_EQ(found(-800, -800), p);
    EXPECT_EQ(hs::fig::children(fig(ids, "p")).size(), 2u);
  }
  const std::vector<UndoCase> cases = {
      {"path child detached", older, [&](Ids& ids) { ASSERT_EQ(baltDetach(fig(ids, "p")), 1); }},
      {"figure attached to a path child",
       older,
       [&](Ids& ids) { ASSERT_EQ(baltAttach(fig(ids, "p"), fig(ids, "x"), 2), 1); }},
      {"path child detached, then given a member",
       older,
       [&](Ids& ids) {
         ASSERT_EQ(baltDetach(fig(ids, "p")), 1);
         ASSERT_EQ(baltAttach(fig(ids, "p"), fig(ids, "x"), 2), 1);
       }},
      {"path child of a member grouped",
       older,
       [&](Ids& ids) { group(ids, "n", {fig(ids, "x"), fig(ids, "p")}); }},
  };
  expectEachUndoneAsItWas("path_child_undo", cases);
}

TEST_F(GroupsTest, HangingGroupsAreDeletedOnceTheirMembersAreGone) {
  B_FigNode* a = face(0, 0);
  B_FigNode* inner = bobjGroup(FIG_KIND_GROUP, 1, &a);
  B_FigNode* outer = bobjGroup(FIG_KIND_GROUP, 1, &inner);
  B_FigNode* keep = face(50, 50);
  B_FigNode* kept = bobjGroup(FIG_KIND_GROUP, 1, &keep);
  EXPECT_EQ(bobjDeleteHangingNodes(zum), 0);
  ASSERT_EQ(bobjDelete(a, 0), 0);
  EXPECT_EQ(bobjDeleteHangingNodes(zum), 2);   // the inner group, then the outer one
  EXPECT_FALSE(bfigIsAlive(outer));
  EXPECT_TRUE(bfigIsAlive(kept));
}

TEST_F(GroupsTest, TextFigureTakesItsBoxFromTheStringRecord) {
  zum->scaleDen = 100;
  B_CFormString s("\nab\nabcd");
  s.str.x = 1000;
  s.str.y = 2000;
  s.str.height = 2;
  s.str.width = 2;
  s.str.flags = BSTR_ALIGN_RIGHT | BSTR_ALIGN_TOP | BSTR_MULTILINE;
  B_FigNode* t = bobjCreate(zum->firstSheet, FIG_KIND_TEXT, 5, &s, 1);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(hs::fig::data(t)->text, "\nab\nabcd");
  tagRAREA box;
  ASSERT_EQ(bfigGetNodeArea(t, &box), 1);
  // Three lines of 1.5 x 2 mm, four bytes of 1 mm, at 1:100, hanging left and down from the point.
  EXPECT_DOUBLE_EQ(box.x2, 1000);
  EXPECT_DOUBLE_EQ(box.x1, 1000 - 4 * 100);
  EXPECT_DOUBLE_EQ(box.y2, 2000);
  EXPECT_DOUBLE_EQ(box.y1, 2000 - 3 * 3 * 100);

  tagRAREA all{1e50, 1e50, -1e50, -1e50};
  face(-50, -60);
  ASSERT_EQ(bfigGetDrawArea(zum, &all, 0), 1);
  EXPECT_DOUBLE_EQ(all.x1, -50);
  EXPECT_DOUBLE_EQ(all.y1, -60);
  EXPECT_DOUBLE_EQ(all.x2, 1000);
  EXPECT_DOUBLE_EQ(all.y2, 2000);
  tagRAREA none{1e50, 1e50, -1e50, -1e50};
  EXPECT_EQ(bfigGetDrawArea(hs::fig::addDrawing(), &none, 0), 0);
}

// A text fitted to a line is squeezed to it when it would run longer, and keeps its own length
// when it is shorter.
TEST_F(GroupsTest, TextFittedToALineIsNoLongerThanTheLine) {
  zum->scaleDen = 100;
  struct Case {
    const char* text;
    double line, expectWidth;
  } cases[] = {{"abcdefgh", 3, 300}, {"ab", 3, 200}, {"abcd", 0, 400}};
  for (const Case& c : cases) {
    B_CFormString s(c.text);
    s.str.width = 2;
    s.SetLineSize(c.line);
    B_FigNode* t = bobjCreate(zum->firstSheet, FIG_KIND_TEXT, 5, &s, 1);
    ASSERT_NE(t, nullptr);
    tagRAREA box;
    ASSERT_EQ(bfigGetNodeArea(t, &box), 1);
    EXPECT_DOUBLE_EQ(box.x2 - box.x1, c.expectWidth) << c.text;
  }
  B_CFormString s("x");
  s.SetLineSize(-4);
  EXPECT_DOUBLE_EQ(s.lineSize, 0);
  EXPECT_EQ(s.GetFontName(), "");
  s.SetFontName("@ＭＳ 明朝");
  EXPECT_EQ(s.GetFontName(), "@ＭＳ 明朝");
}

// What an undo unit touched, as other drawings follow it: a member taken out of its group is
// listed with the group it left, both changed; a figure taken into a group lists the group.
TEST_F(GroupsTest, AUnitListsTheOwnerADetachedFigureLeft) {
  B_FigNode* a = face(0, 0);
  B_FigNode* b = face(100, 0);
  B_FigNode* c = face(200, 0);
  B_FigNode* members[] = {a, b};
  B_FigNode* g = bobjGroup(FIG_KIND_GROUP, 2, members);
  ASSERT_NE(g, nullptr);
  burPartition();
  ASSERT_EQ(baltDetach(a), 1);
  hs::fig::UnitFigures unit = hs::fig::openUnitFigures(zum);
  EXPECT_EQ(unit.changed, (std::vector<B_FigNode*>{a, g}));
  EXPECT_TRUE(unit.created.empty());
  EXPECT_TRUE(unit.deleted.empty());
  burPartition();
  ASSERT_EQ(baltAttach(b, c, 2), 1);
  unit = hs::fig::openUnitFigures(zum);
  EXPECT_EQ(unit.changed, std::vector<B_FigNode*>{g});
  burPartition();
  // The group left goes with its last member taken out: listed once, as deleted.
  ASSERT_EQ(baltDetach(c), 1);
  hs::fig::deleteFigure(g);
  unit = hs::fig::openUnitFigures(zum);
  EXPECT_EQ(unit.changed, std::vector<B_FigNode*>{c});
  EXPECT_EQ(unit.deleted, std::vector<B_FigNode*>{g});
}

TEST_F(GroupsTest, PeriodMarksBeginAndEndOnce) {
  hs::clearEvents();
  {
    BDA_CPeriodBase period(false);
    EXPECT_EQ(period.end(), 0);
    EXPECT_EQ(period.begin(), 1);
  }
  int marks = 0;
  for (const hs::Event& e : hs::events()) marks += e.text == "period";
  EXPECT_EQ(marks, 2);
}

}  // namespace
