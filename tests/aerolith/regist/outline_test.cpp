// The outline polylines of step 508: chains joined where their ends meet and closed where a
// chain comes back to its start, sections cut out of open and closed polylines, the region
// around a click among a view's outlines and the hatch the display gives a region.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ACD/AcmdEntyOutline.h"
#include "bcm_region.h"
#include "forms.h"

namespace {

tagACD_OutlinePoly open(std::vector<tagRPT> pts) { return {pts, false}; }

std::string text(const ACD_OutlineList& l) {
  std::string o;
  for (const tagACD_OutlinePoly& p : l) {
    o += p.closed ? "C" : "O";
    for (const tagRPT& q : p.pts) o += " " + std::to_string(int(q.x)) + "," + std::to_string(int(q.y));
    o += ";";
  }
  return o;
}

TEST(OutlineChain, PiecesMeetingAtTheirEndsBecomeOneChain) {
  struct Case {
    const char* what;
    ACD_OutlineList in;
    int closed;
    const char* want;
  } cases[] = {
      {"empty", {}, 1, ""},
      {"one open", {open({{0, 0}, {10, 0}})}, 0, "O 0,0 10,0;"},
      {"one whose ends meet", {open({{0, 0}, {10, 0}, {10, 10}, {0, 0}})}, 1, "O 0,0 10,0 10,10 0,0;"},
      // Start at the chain's end, end at the chain's end (reversed), then closed.
      {"three to a triangle", {open({{0, 0}, {10, 0}}), open({{10, 0}, {10, 10}}), open({{0, 0}, {10, 10}})}, 1,
       "C 0,0 10,0 10,10;"},
      // Pieces put in front of the chain.
      {"in front", {open({{10, 0}, {20, 0}}), open({{0, 0}, {10, 0}}), open({{30, 0}, {0, 0}})}, 0,
       "O 30,0 0,0 10,0 20,0;"},
      {"two shapes", {open({{0, 0}, {10, 0}, {10, 10}, {0, 0}}), open({{50, 50}, {60, 50}})}, 0,
       "C 0,0 10,0 10,10;O 50,50 60,50;"},
  };
  for (Case& c : cases) {
    ACD_OutlineList copy{open({{1, 1}, {2, 2}})};
    const std::string before = text(copy);
    EXPECT_EQ(acmdOutlineChain(&c.in, &copy), c.closed) << c.what;
    EXPECT_EQ(text(c.in), c.want) << c.what;
    // The copy target takes the chains only when all are closed.
    EXPECT_EQ(text(copy), c.closed ? std::string(c.want) : before) << c.what;
  }
}

// Segment i runs from vertex i to vertex i + 1; the last vertex's segment runs back to vertex 0.
TEST(OutlineSegment, TheLastVertexRunsBackToTheFirst) {
  const tagACD_OutlinePoly tri{{{0, 0}, {100, 0}, {100, 50}}, true};
  const struct {
    int i;
    tagRPT s, e;
  } cases[] = {{0, {0, 0}, {100, 0}}, {1, {100, 0}, {100, 50}}, {2, {100, 50}, {0, 0}}};
  for (const auto& c : cases) {
    tagRSEG seg{};
    EXPECT_EQ(acdPolySegmentAt(tri, &seg, c.i), &seg);
    EXPECT_EQ(seg.s.x, c.s.x) << c.i;
    EXPECT_EQ(seg.s.y, c.s.y) << c.i;
    EXPECT_EQ(seg.e.x, c.e.x) << c.i;
    EXPECT_EQ(seg.e.y, c.e.y) << c.i;
  }
}

TEST(OutlineCut, TheSectionBetweenTwoPointsIsTakenOut) {
  const tagACD_OutlinePoly line = open({{0, 0}, {100, 0}, {100, 100}});
  const tagACD_OutlinePoly square{{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true};
  struct Case {
    const char* what;
    tagACD_OutlinePoly poly;
    tagRPT p1, p2;
    bool ok;
    const char* stay;
    const char* gone;
  } cases[] = {
      // The polyline was the list's last: head and tail are appended, head first.
      {"open, one segment", line, {60, 0}, {20, 0}, true, "O 0,0 20,0;O 60,0 100,0 100,100;", "O 20,0 60,0;"},
      {"open, two segments", line, {50, 0}, {100, 50}, true, "O 0,0 50,0;O 100,50 100,100;", "O 50,0 100,0 100,50;"},
      // On a closed polyline the shorter arc goes: here the one through the corner (100, 0).
      {"closed, short arc", square, {50, 0}, {100, 50}, true, "O 0,0 50,0;O 100,50 100,100 0,100 0,0;",
       "O 50,0 100,0 100,50;"},
      // The closing segment (0, 100) to (0, 0) counts as a segment.
      {"closed, closing segment", square, {0, 50}, {50, 0}, true, "O 50,0 100,0 100,100 0,100 0,50;",
       "O 0,0 50,0;O 0,50 0,0;"},
      {"off the polyline", line, {50, 5}, {20, 0}, false, "O 0,0 100,0 100,100;", ""},
  };
  for (const Case& c : cases) {
    ACD_OutlineList list{c.poly}, removed;
    EXPECT_EQ(acmdOutlineCut(&list, c.p1, c.p2, 0, &removed), c.ok) << c.what;
    EXPECT_EQ(text(list), c.stay) << c.what;
    EXPECT_EQ(text(removed), c.gone) << c.what;
  }
}

TEST(OutlineCut, PiecesInsideTheListTakeThePolylinesPlaceTailFirst) {
  ACD_OutlineList list{open({{0, 0}, {100, 0}}), open({{500, 500}, {600, 500}})};
  ASSERT_TRUE(acmdOutlineCut(&list, {30, 0}, {70, 0}, 0, nullptr));
  EXPECT_EQ(text(list), "O 70,0 100,0;O 0,0 30,0;O 500,500 600,500;");
  // A piece of fewer than two vertices vanishes: cut at the very start.
  ASSERT_TRUE(acmdOutlineCut(&list, {0, 0}, {10, 0}, 1, nullptr));
  EXPECT_EQ(text(list), "O 70,0 100,0;O 10,0 30,0;O 500,500 600,500;");
}


// The outlines of a view: a square 0..1000, a small square 100..300 inside it, an L whose notch
// is the corner 500..1000 x 500..1000 of a square 0..1000 x 2000..3000, and a stray two-point
// piece.
const std::vector<std::vector<tagRPT>> kOutlines = {
    {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}},
    {{100, 100}, {300, 100}, {300, 300}, {100, 300}},
    {{0, 2000}, {1000, 2000}, {1000, 2500}, {500, 2500}, {500, 3000}, {0, 3000}},
    {{0, 0}, {5000, 5000}},
};

TEST(OutlineRegion, TheSmallestOutlineAroundTheClick) {
  struct Case {
    tagRPT at;
    double tolerance;
    int want;   // index into kOutlines, -1 none
  } cases[] = {
      {{200, 200}, 5, 1},      // inside both squares: the smaller
      {{600, 600}, 5, 0},
      {{300, 200}, 0, 1},      // on the small square's side
      {{1004, 500}, 5, 0},     // within the slack outside the big one
      {{1006, 500}, 5, -1},    // beyond it
      {{1004, 500}, 0, -1},
      {{250, 2250}, 5, 2},
      {{750, 2750}, 5, -1},    // in the L's notch
  };
  for (const Case& c : cases) {
    BCM_CRegion r;
    EXPECT_EQ(r.Set(kOutlines, c.at, 0, c.tolerance, 0), c.want >= 0 ? 1 : 0) << c.at.x << "," << c.at.y;
    if (c.want >= 0) {
      const std::vector<tagRPT>& want = kOutlines[size_t(c.want)];
      ASSERT_EQ(r.Border().size(), want.size());
      for (size_t i = 0; i < want.size(); ++i) EXPECT_TRUE(r.Border()[i].x == want[i].x && r.Border()[i].y == want[i].y);
    } else {
      EXPECT_TRUE(r.IsEmpty());
    }
  }
}

TEST(OutlineRegion, ABorderAndItsForm) {
  BCM_CRegion r;
  // A polyline that comes back to its start bounds a region; an open one, or one without an
  // area, does not.
  EXPECT_EQ(r.SetByBorder({{0, 0}, {100, 0}, {100, 100}, {0, 0}}, false), 1);
  EXPECT_EQ(r.Border().size(), 3u);
  EXPECT_EQ(r.SetByBorder({{0, 0}, {100, 0}, {100, 100}}, false), 0);
  EXPECT_TRUE(r.IsEmpty());
  EXPECT_EQ(r.SetByBorder({{0, 0}, {100, 0}, {200, 0}}, true), 0);
  EXPECT_EQ(r.SetByBorder({{0, 0}, {100, 0}, {100, 100}}, true), 1);
  B_CListForm list;
  ASSERT_EQ(r.Get(&list), 1);
  ASSERT_EQ(list.GetEntryNum(), 1u);
  const B_CFormVctPt* f = list.GetFirstNode()->form;
  ASSERT_EQ(f->GetNum(), 4u);
  EXPECT_EQ(f->GetPt(3).x, 0);
  EXPECT_EQ(f->GetPt(3).y, 0);
  EXPECT_EQ(BCM_CRegion().Get(&list), 0);
}

TEST(OutlineRegion, ALineClippedToAConcaveRegion) {
  BCM_CRegion r;
  ASSERT_EQ(r.SetByBorder(kOutlines[2], true), 1);
  // Across the top of the L: in the upright, out over the notch.
  std::vector<std::vector<tagRPT>> pieces;
  EXPECT_EQ(r.Clip({-100, 2750}, {1200, 2750}, &pieces), 1);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_NEAR(pieces[0].front().x, 0, 1e-9);
  EXPECT_NEAR(pieces[0].back().x, 500, 1e-9);
  // A diagonal from the foot through the notch leaves and comes back: two pieces.
  pieces.clear();
  r.SetByBorder({{0, 0}, {1000, 0}, {1000, 1000}, {600, 1000}, {600, 400}, {400, 400}, {400, 1000}, {0, 1000}}, true);
  EXPECT_EQ(r.Clip({-100, 700}, {1100, 700}, &pieces), 2);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_NEAR(pieces[0].back().x, 400, 1e-9);
  EXPECT_NEAR(pieces[1].front().x, 600, 1e-9);
  EXPECT_EQ(r.Clip({2000, 0}, {3000, 0}, nullptr), 0);
}

TEST(OutlineRegion, TheHatchOfASquare) {
  // A square 0..100: lines x + y = c for c = 0, 15, ... 90 along the bottom, then on up the side
  // c = 105 ... 195; the line through the corner alone (c = 0) has no piece inside.
  BCM_CRegion r;
  ASSERT_EQ(r.SetByBorder({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true), 1);
  std::vector<tagRSEG> hatch;
  ASSERT_EQ(acmdOutlineHatch(r, &hatch), 13);
  ASSERT_EQ(hatch.size(), 13u);
  for (size_t i = 0; i < hatch.size(); ++i) {
    const double c = 15.0 * double(i + 1);
    const tagRSEG& s = hatch[i];
    EXPECT_NEAR(s.s.x + s.s.y, c, 1e-9) << i;
    EXPECT_NEAR(s.e.x + s.e.y, c, 1e-9) << i;
    // Each piece runs from side to side of the square, down to the right.
    EXPECT_NEAR(std::hypot(s.e.x - s.s.x, s.e.y - s.s.y), std::sqrt(2.0) * (c <= 100 ? c : 200 - c), 1e-9) << i;
    EXPECT_GT(s.e.x, s.s.x);
  }
  EXPECT_EQ(acmdOutlineHatch(BCM_CRegion(), &hatch), 0);
}

}  // namespace
