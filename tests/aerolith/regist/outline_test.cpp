// The outline polylines of step 508: chains joined where their ends meet and closed where a
// chain comes back to its start, and sections cut out of open and closed polylines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ACD/AcmdEntyOutline.h"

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

}  // namespace
