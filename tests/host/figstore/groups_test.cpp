// Groups and attachment of figures, text figures from a string record, plan areas and the
// clean-up of hanging groups.
#include <gtest/gtest.h>
#include <ctime>
#include <vector>
#include "bform.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "forms.h"
#include "framekit.h"
#include "win32/win32_internal.h"

namespace {

// Monotonic seconds (<chrono> cannot be compiled to the code page of the tests).
// The processor time of this thread: what the work itself takes, however busy the machine is.
double seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

class GroupsTest : public ::testing::Test {
 protected:
  void SetUp() override { zum = hs::fig::newDrawing(); }
  void TearDown() override { hs::resetAll(); }
  B_FigNode* face(double x, double y) {
    B_CFormVctPt f;
    f.Add({x, y, 0});
    f.Add({x + 10, y, 0});
    f.Add({x + 10, y + 10, 0});
    f.Add({x, y, 0});
    return bobjCreate(zum->firstSheet, FIG_KIND_FACE, 5, &f, 1);
  }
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
