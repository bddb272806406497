// The port layout of a new part and the stepping through its orientations: the step angle, the
// port directions by search kind, the order in which the angles and the lined-up ports are
// visited, and placements over an old member's ports.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "acd_bchg_engine.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(BChgLayout, StepAndPortsBySearchKind) {
  struct Case {
    int kind;
    const char* code;
    double step;
    int ports;
    double angles[4];   // plan angle of each port direction
  } cases[] = {
      {10, "DDCTD01MKR", 180, 2, {0, 180}},
      {10, "DDCTD01CAP", 180, 1, {0}},
      {20, "PIPEPSGP", 180, 2, {0, 180}},
      {21, "JNEJT01SC1", 180, 2, {0, 180}},
      {22, "JNEJT41L00", 45, 2, {0, 135}},
      {23, "JNEJT91L00", 90, 2, {0, 90}},
      {25, "X", 90, 2, {0, 90}},
      {24, "DDCTD1L000", 11.25, 2, {0, 168.75}},
      {24, "DDCTD2L000", 22.5, 2, {0, 157.5}},
      {24, "DDCTD5L000", 5.625, 2, {0, 174.375}},
      {24, "DDCTDX1L00", 90, 2, {0, 90}},
      {27, "X", 90, 3, {0, 180, 90}},
      {31, "X", 90, 3, {0, 180, 90}},
      {30, "X", 45, 3, {0, 180, 135}},
      {40, "X", 45, 4, {0, 180, 135, 225}},
      {41, "X", 90, 4, {0, 180, 90, 270}},
      {45, "X", 90, 4, {0, 180, 90, 270}},
  };
  for (const Case& c : cases) {
    double step = -1;
    int ports = -1;
    tagRPT3 dirs[4] = {};
    ASSERT_EQ(acmdBChgLayout(c.kind, c.code, &step, &ports, dirs), 1) << c.kind << " " << c.code;
    EXPECT_DOUBLE_EQ(step, c.step) << c.kind << " " << c.code;
    ASSERT_EQ(ports, c.ports) << c.kind;
    for (int i = 0; i < ports; ++i) {
      double a = std::atan2(dirs[i].y, dirs[i].x) * 180 / kPi;
      if (a < -1e-9) a += 360;
      EXPECT_NEAR(a, c.angles[i], 1e-9) << c.kind << " " << c.code << " port " << i;
      EXPECT_NEAR(dirs[i].Length(), 1, 1e-12);
    }
  }
  double step = 7;
  int ports = 3;
  tagRPT3 dirs[4] = {};
  EXPECT_EQ(acmdBChgLayout(26, "X", &step, &ports, dirs), 0);
  EXPECT_EQ(step, 7);
  EXPECT_EQ(ports, 3);
}

TEST(BChgOldAngle, TheOldPartsAngleFromItsPorts) {
  tagACD_BChgItem it{};
  it.oldPortCount = 3;
  it.oldPorts[0].vector.Set({0, 0, 0}, {-1, 0, 0});
  it.oldPorts[1].vector.Set({0, 0, 0}, {0, 1, 0});
  it.oldPorts[2].vector.Set({0, 0, 0}, {1, 1, 0});
  struct Case {
    int kind;
    double angle;
  } cases[] = {{0, 180}, {10, 180}, {20, 180}, {21, 180}, {22, 90}, {23, 90}, {24, 90}, {25, 90},
               {27, 45}, {30, 45}, {41, 45}, {45, 45}, {99, 12}};
  for (const Case& c : cases) {
    it.oldSearchKind = int16_t(c.kind);
    it.oldAngle = 12;
    EXPECT_NEAR(acmdBChgOldAngle(&it), c.angle, 1e-9) << c.kind;
  }
}

// The angles, flips and anchors visited from a fresh placement by repeated advances.
std::string walk(double step, int oldPorts, int newPorts, int mode, int count) {
  tagACD_BChgItem it{};
  it.stepAngle = step;
  it.workPortCount = oldPorts;
  it.newWork = newPorts;
  int32_t order[4] = {0, 1, 2, 3};
  acmdBChgPortOrder(mode, order);
  if (mode == 2) it.newPortIndex = order[0];
  std::string out;
  for (int i = 0; i < count; ++i) {
    acmdBChgAdvance(&it, mode, order);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%g%s/%d/%d ", it.curAngle, it.reversed ? "r" : "", it.candidate, it.newPortIndex);
    out += buf;
  }
  return out;
}

TEST(BChgAdvance, TheOrderOfTheOrientations) {
  struct Case {
    const char* why;
    double step;
    int oldPorts, newPorts, mode, count;
    const char* visits;   // angle (r: flipped) / anchor old port / lined-up new port
  } cases[] = {
      {"step 180 toggles, then the next anchor", 180, 2, 2, 0, 4, "180r/0/0 0/1/0 180r/1/0 0/0/1 "},
      {"step 90 visits 0, 270, 180, 90", 90, 2, 2, 0, 4, "270r/0/0 180r/0/0 90r/0/0 0/1/0 "},
      {"the anchors wrap to the next new port", 180, 1, 3, 0, 6, "180r/0/0 0/0/1 180r/0/1 0/0/2 180r/0/2 0/0/0 "},
      {"mode 2 switches between the first two ports of its order", 180, 3, 3, 2, 4, "180r/0/2 0/1/2 180r/1/2 0/0/0 "},
  };
  for (const Case& c : cases) EXPECT_EQ(walk(c.step, c.oldPorts, c.newPorts, c.mode, c.count), c.visits) << c.why;
}

// An old two-ended member along x from (0, 0, 0) to (1000, 0, 0), its ports pointing outward.
tagACD_BChgItem straightOld(int shape) {
  tagACD_BChgItem it{};
  it.oldPortCount = it.workPortCount = 2;
  it.oldShape = it.newShape = uint8_t(shape);
  it.axis.Set({500, 0, 0}, {499, 0, 0});
  if (acdBChgInlineShape(shape)) {
    it.oldPorts[0].vector.Set({0, 0, 0}, {1000, 0, 0});
    it.oldPorts[1].vector.Set({1000, 0, 0}, {0, 0, 0});
  } else {
    it.oldPorts[0].vector.Set({0, 0, 0}, {-500, 0, 0});
    it.oldPorts[1].vector.Set({1000, 0, 0}, {1500, 0, 0});
  }
  for (int i = 0; i < 2; ++i) {
    it.oldPorts[i].portNo = int16_t(i);
    it.oldPorts[i].width = int16_t(100 + 50 * i);
    it.oldPorts[i].jointKind = 0;
  }
  it.newPortCount = it.newWork = 2;
  it.newPortDirs[0] = {1, 0, 0};
  it.newPortDirs[1] = {-1, 0, 0};
  it.stepAngle = 180;
  return it;
}

TEST(BChgPlace, PortsThatMatchByThemselvesAreTheOldPorts) {
  tagACD_BChgItem it = straightOld(1);
  it.portsMatch = 1;
  it.portMarks[0] = it.portMarks[1] = 1;
  ASSERT_EQ(acmdBChgPlace(&it, 0), 1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(it.newPorts[i].mappedOld, i);
    EXPECT_EQ(it.newPorts[i].width, it.oldPorts[i].width);
    EXPECT_NEAR(it.newPorts[i].vector.s.x, it.oldPorts[i].vector.s.x, 1e-9);
    EXPECT_NEAR(it.newPorts[i].vector.e.x, it.oldPorts[i].vector.e.x, 1e-9);
  }
  EXPECT_FALSE(acmdBChgIsTurned(&it));
}

TEST(BChgPlace, AnInlinePartIsLaidEitherWayRoundBetweenTheSameEnds) {
  tagACD_BChgItem it = straightOld(4);
  it.portMarks[0] = it.portMarks[1] = 1;
  ASSERT_EQ(acmdBChgPlace(&it, 0), 1);
  // Lined up with old port 0: new port 0 takes the middle of old port 0's span towards port 1.
  EXPECT_EQ(it.newPorts[0].mappedOld, 0);
  EXPECT_EQ(it.newPorts[1].mappedOld, 1);
  EXPECT_NEAR(it.newPorts[0].vector.s.x, 500, 1e-9);
  EXPECT_NEAR(it.newPorts[0].vector.e.x, 1000, 1e-9);
  EXPECT_NEAR(it.newPorts[1].vector.e.x, 0, 1e-9);
  EXPECT_FALSE(acmdBChgIsTurned(&it));
  // The next orientation turns it end for end: new port 0 where old port 1 was.
  ASSERT_EQ(acmdBChgPlace(&it, 1), 1);
  EXPECT_EQ(it.newPorts[0].mappedOld, 1);
  EXPECT_EQ(it.newPorts[1].mappedOld, 0);
  EXPECT_EQ(it.newPorts[0].width, 150);
  EXPECT_TRUE(acmdBChgIsTurned(&it));
  // And the one after it back again: the orientations of a two-ended part are two.
  ASSERT_EQ(acmdBChgPlace(&it, 1), 1);
  EXPECT_EQ(it.newPorts[0].mappedOld, 0);
}

TEST(BChgPlace, AnOrientationThatMeetsNoOldPortIsNeverOffered) {
  tagACD_BChgItem it = straightOld(0);
  // A new port that can never lie along an old one: the member is refused after every try.
  it.newPortCount = it.newWork = 1;
  it.newPortDirs[0] = {0, 0, 1};
  it.portMarks[0] = 1;
  it.oldPorts[0].vector.Set({0, 0, 0}, {0, 500, 0});
  it.oldPorts[1].vector.Set({1000, 0, 0}, {1000, -500, 0});
  it.axis.Set({500, 0, 0}, {500, 0, 1});   // turned about the vertical only
  EXPECT_EQ(acmdBChgPlace(&it, 0), 1);      // lined up with old port 0 at once
  EXPECT_EQ(it.newPorts[0].mappedOld, 0);
  it.portMarks[1] = 1;                      // both old ports must now be taken: never possible
  EXPECT_EQ(acmdBChgPlace(&it, 1), 0);
}

}  // namespace
