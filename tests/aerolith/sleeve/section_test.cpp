// The sleeve's section at a crossing: a run meeting a wall's face at an angle, squared to the
// face, gets a round sleeve of D / sin θ + t / tan θ and a box W / sin θ + t / tan θ wide; a
// sloped duct's box is H / cos φ + h high; and the limit of a size at its thresholds.
#include <gtest/gtest.h>

#include <cmath>

#include "ACD/ACMDSLEB.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
double rad(double deg) { return deg * kPi / 180.0; }

// A wall of thickness t along the y axis (faces x = 0 and x = t) crossed by a level run through
// the origin that meets the face at θ degrees (θ = 90: square across).
tagACD_SlebCross crossing(double theta, double t, double rise = 0) {
  tagACD_SlebCross c;
  const double dx = std::sin(rad(theta)), dy = std::cos(rad(theta));
  const double s = t / dx;   // the run's plan length inside the wall
  c.faceLine = {{0, -5000}, {0, 5000}};
  c.entry = {0, 0, 1000};
  c.exit = {t, dy * s, 1000 + rise};
  c.p0 = {-1000 * dx, -1000 * dy, 1000 - rise * 1000 / t};
  c.p1 = {5000 * dx, 5000 * dy, 1000 + rise * 5000 / t};
  return c;
}

TEST(SlebSection, RoundSleeveOfARunAtAnAngle) {
  const double d = 100, t = 200;
  for (double theta : {90.0, 60.0, 45.0, 30.0}) {
    tagACD_SlebCross c = crossing(theta, t);
    acmdSlebSquareToFace(&c, 1.0);
    // Square to the face: the sleeve stands across the wall and is as long as the wall is thick.
    EXPECT_NEAR(c.entry.x, 0, 1e-9) << theta;
    EXPECT_NEAR(c.exit.x, t, 1e-9) << theta;
    EXPECT_NEAR(c.length, t, 1e-9) << theta;
    EXPECT_NEAR(c.entry.y, c.exit.y, 1e-9) << theta;
    double size = 0;
    ASSERT_EQ(acmdSlebRoundSize(c, d, 1.0, &size), 1) << theta;
    EXPECT_NEAR(size, d / std::sin(rad(theta)) + t / std::tan(rad(theta)), 1e-6) << theta;
  }
}

TEST(SlebSection, BoxOfADuct) {
  const double w = 400, h = 300, t = 200;
  for (double theta : {90.0, 60.0, 45.0}) {
    tagACD_SlebCross c = crossing(theta, t);
    acmdSlebSquareToFace(&c, 1.0);
    double bw = 0, bh = 0;
    ASSERT_EQ(acmdSlebBoxSize(c, w, h, 1.0, &bw, &bh), 1) << theta;
    EXPECT_NEAR(bw, w / std::sin(rad(theta)) + t / std::tan(rad(theta)), 1e-6) << theta;
    EXPECT_NEAR(bh, h, 1e-9) << theta;   // level: exactly H
  }
  // Square across, rising by `rise` inside the wall: H / cos φ + rise.
  const double rise = 50;
  tagACD_SlebCross c = crossing(90, t, rise);
  acmdSlebSquareToFace(&c, 1.0);
  double bw = 0, bh = 0;
  ASSERT_EQ(acmdSlebBoxSize(c, w, h, 1.0, &bw, &bh), 1);
  EXPECT_NEAR(bw, w, 1e-9);
  EXPECT_NEAR(bh, h / std::cos(std::atan(rise / t)) + rise, 1e-6);
}

TEST(SlebSection, RunAlongTheFaceHasNoSleeve) {
  tagACD_SlebCross c;
  c.faceLine = {{0, -5000}, {0, 5000}};
  c.entrySaved = {0, 0, 0};
  c.exitSaved = {0, 100, 0};   // parallel to the face
  c.entry = c.entrySaved;
  double size = 0, bw = 0, bh = 0;
  EXPECT_EQ(acmdSlebRoundSize(c, 100, 1.0, &size), 0);
  EXPECT_EQ(acmdSlebBoxSize(c, 100, 100, 1.0, &bw, &bh), 0);
}

TEST(SlebSection, SizeLimitAtItsThresholds) {
  tagACD_SlebSpec casing{};
  casing.followRun = 1;
  casing.kindCode = 0x4000;
  casing.clearance = 50;
  tagACD_SlebSpec fixed = casing;
  fixed.followRun = 0;
  struct Case {
    const tagACD_SlebSpec* choice;
    double in, want;
  } cases[] = {
      {&casing, 32667.0, 32667.0},          // with the clearance exactly 32767: kept
      {&casing, 32667.5, 32667.0},          // beyond it: 32767 less twice the clearance
      {&casing, 32717.0, 32667.0},
      {&fixed, 32767.0, 32767.0},           // a fixed size is kept up to 32767
      {&fixed, 32768.0, 32767.0},
      {&fixed, 123.4567, 123.456},          // thousandths are kept, the rest cut
      {&casing, 0.0005, 0.0},
  };
  for (const Case& c : cases) {
    double v = c.in;
    acmdSlebClampSize(&v, *c.choice);
    EXPECT_DOUBLE_EQ(v, c.want) << c.in << " follow " << int(c.choice->followRun);
  }
  tagACD_SlebSpec round = casing;
  round.kindCode = 0x5000;
  double v = 32700;
  acmdSlebClampSize(&v, round);
  EXPECT_DOUBLE_EQ(v, 32667.0);
}

}  // namespace
