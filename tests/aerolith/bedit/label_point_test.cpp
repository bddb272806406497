// The label point of an inserted part's annotation. The forms are drawn by hand: a run along +x
// from the origin, the label 100 out; a rectangular duct's form has its side point (the sixth)
// above or below the run, a round duct's its fourth. The outline is a box about the run.
#include <gtest/gtest.h>

#include <vector>

#include "ACD/AcmdBziSounyuBoki.h"
#include "bform.h"

namespace {

struct Case {
  const char* name;
  int32_t kind;                  // member family
  std::vector<tagRPT3> form;
  double boxHalf;                // 0: no outline
  double x, y;                   // the label point expected
  int posKind;
};

// Reference segments: rectangular points 1 and 3, round and pipe points 1 and 2 (4 points and
// more), else 0 and 1; all along +x here, so the label goes to +y unless turned over.
const std::vector<tagRPT3> kRect6Up = {{0, 0, 0}, {500, 0, 0}, {0, 0, 0}, {500, 0, 0}, {0, 0, 0}, {250, 80, 0}};
const std::vector<tagRPT3> kRect6Down = {{0, 0, 0}, {500, 0, 0}, {0, 0, 0}, {500, 0, 0}, {0, 0, 0}, {250, -80, 0}};
const std::vector<tagRPT3> kRect6OnLine = {{0, 0, 0}, {500, 0, 0}, {0, 0, 0}, {500, 0, 0}, {0, 0, 0}, {900, 0, 0}};
const std::vector<tagRPT3> kRect4Down = {{0, 0, 0}, {500, 0, 0}, {0, -80, 0}, {500, 0, 0}};
const std::vector<tagRPT3> kRound4Down = {{0, 0, 0}, {500, 0, 0}, {600, 0, 0}, {250, -80, 0}};
const std::vector<tagRPT3> kPipe4Down = {{0, 0, 0}, {500, 0, 0}, {600, 0, 0}, {250, -80, 0}};
const std::vector<tagRPT3> kReversed = {{500, 0, 0}, {0, 0, 0}, {500, 0, 1}};

const Case kCases[] = {
    {"rectangular, side point on the label's side", 0, kRect6Up, 0, 0, 100, 2},
    {"rectangular, side point across the run: turned over", 0, kRect6Down, 0, 0, -100, 6},
    {"rectangular, side point on the run's line: no check", 0, kRect6OnLine, 0, 0, 100, 2},
    {"rectangular form of four points: no side check", 0, kRect4Down, 0, 0, 100, 2},
    {"round, fourth point across the run: turned over", 0x1000, kRound4Down, 0, 0, -100, 6},
    {"pipe: no side check", 0x2000, kPipe4Down, 0, 0, 100, 2},
    {"a run read from its far end still labels up", 0x2000, kReversed, 0, 500, 100, 2},
    {"inside the outline: pushed out to it", 0x2000, kPipe4Down, 150, 0, 150, 2},
    {"outside the outline: stays", 0x2000, kPipe4Down, 60, 0, 100, 2},
    {"turned over, then pushed out below", 0x1000, kRound4Down, 130, 0, -130, 6},
};

TEST(BEditLabelPoint, TurnedToTheSidePointAndPushedOutOfTheOutline) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    B_CEntRegion box;
    if (c.boxHalf > 0) {
      const tagRPT corners[4] = {{-50, -c.boxHalf}, {550, -c.boxHalf}, {550, c.boxHalf}, {-50, c.boxHalf}};
      box.Set(4, corners);
    }
    tagRPT at{0, 0};
    EXPECT_EQ(acmdBziSounyuLabelPoint(c.form, c.kind, 100, c.boxHalf > 0 ? &box : nullptr, &at), c.posKind);
    EXPECT_NEAR(at.x, c.x, 1e-9);
    EXPECT_NEAR(at.y, c.y, 1e-9);
  }
}

TEST(BEditLabelPoint, AFormWithoutASegmentGivesNoLabel) {
  tagRPT at{7, 7};
  EXPECT_EQ(acmdBziSounyuLabelPoint({{0, 0, 0}}, 0, 100, nullptr, &at), 0);
  EXPECT_EQ(acmdBziSounyuLabelPoint({{0, 0, 0}, {1, 0, 0}}, 0, 100, nullptr, nullptr), 0);
}

}  // namespace
