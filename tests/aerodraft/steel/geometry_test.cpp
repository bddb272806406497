// The member geometry of the steel command: section extents and level offsets of each kind, the
// move of a picked line onto the section's base-point line, the orientation of a placed member,
// the direction classes and the continuation tables.
#include <gtest/gtest.h>
#include <cmath>
#include "ACD_SteelKind.h"
#include "AcmdSteel.h"
#include "host_test.h"
#include "bzicreate.h"
#include "codekit.h"
#include "drawing_view.h"
#include "forms.h"
#include "zba_steel.h"

namespace {

class SteelGeometry : public HostTest {};

TEST_F(SteelGeometry, ExtentsFollowKindSwapAndRotation) {
  struct Case {
    int kind, A, B, swap, rotation;
    double e1, e2;
  };
  const Case cases[] = {
      {0, 65, 50, 0, 0, 50, 65}, {0, 65, 50, 0, 1, 65, 50}, {0, 65, 50, 1, 2, 65, 50}, {1, 100, 50, 1, 3, 50, 100},
      {4, 100, 50, 0, 0, 100, 50}, {4, 100, 50, 0, 3, 50, 100}, {4, 100, 50, 1, 2, 50, 100}, {4, 100, 50, 1, 1, 100, 50},
      {3, 1143, 35, 0, 1, 114.3, 114.3}, {5, 45, 0, 0, 0, 0, 4.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " swap " << c.swap << " rotation " << c.rotation);
    double e1 = -1, e2 = -1;
    acmdSteelExtents(c.kind, c.A, c.B, c.swap, c.rotation, 1.0, &e1, &e2);
    EXPECT_NEAR(e1, c.e1, 1e-9);
    EXPECT_NEAR(e2, c.e2, 1e-9);
  }
  double e1 = 7, e2 = 8;
  acmdSteelExtents(6, 10, 10, 0, 0, 1.0, &e1, &e2);
  EXPECT_EQ(e1, 7);
  EXPECT_EQ(e2, 8);
}

TEST_F(SteelGeometry, TheLevelOffsetIsTakenFromTheBasePointRow) {
  struct Case {
    int kind, A, B, swap, rotation, basePoint;
    double offset;
  };
  const Case cases[] = {
      // angle 65 x 50 hanging down (rotation 0): top, middle, bottom row
      {0, 65, 50, 0, 0, 3, 0}, {0, 65, 50, 0, 0, 4, -32.5}, {0, 65, 50, 0, 0, 7, -65},
      // standing up (rotation 2): the axis at the bottom
      {0, 65, 50, 0, 2, 1, 65}, {0, 65, 50, 0, 2, 6, 32.5}, {0, 65, 50, 0, 2, 9, 0},
      // on its side the other dimension counts
      {0, 65, 50, 0, 1, 7, -50}, {0, 65, 50, 1, 1, 7, -65},
      // the pipe by its radius, the tube by B unless turned
      {3, 1143, 35, 0, 0, 1, 57.15}, {3, 1143, 35, 0, 0, 5, 0}, {3, 1143, 35, 0, 0, 9, -57.15},
      {4, 100, 50, 0, 0, 1, 25}, {4, 100, 50, 0, 1, 7, -50},
      {5, 45, 0, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " rotation " << c.rotation << " base " << c.basePoint);
    EXPECT_NEAR(acmdSteelLevelOffset(c.kind, c.A, c.B, c.swap, c.rotation, c.basePoint, 1.0), c.offset, 1e-9);
  }
}

TEST_F(SteelGeometry, APickedLineMovesOntoTheBasePointLine) {
  struct Case {
    const char* what;
    int kind;
    double e1, e2;
    int basePoint, rotation;
    tagRPT3 p1, p2;
    tagRPT3 q1;   // where the first point goes (the second moves alike)
  };
  const Case cases[] = {
      // an angle 50 x 50 along x: base point 5 is its centre, half way across and down
      {"angle, centre", 0, 50, 50, 5, 0, {0, 0, 0}, {1000, 0, 0}, {0, 25, 25}},
      {"angle, top left", 0, 50, 50, 1, 0, {0, 0, 0}, {1000, 0, 0}, {0, 0, 0}},
      {"angle, bottom right", 0, 50, 50, 9, 0, {0, 0, 0}, {1000, 0, 0}, {0, 50, 50}},
      {"angle standing, top left", 0, 50, 60, 1, 2, {0, 0, 0}, {1000, 0, 0}, {0, -50, -60}},
      {"pipe, base point 1", 3, 100, 100, 1, 0, {0, 0, 0}, {1000, 0, 0}, {0, -50, -50}},
      {"pipe, centre", 3, 100, 100, 5, 0, {0, 0, 0}, {1000, 0, 0}, {0, 0, 0}},
      {"vertical pipe, base point 1", 3, 100, 100, 1, 0, {0, 0, 0}, {0, 0, 1000}, {-50, -50, 0}},
      {"vertical angle, base point 9", 0, 50, 60, 9, 0, {0, 0, 1000}, {0, 0, 0}, {-50, 60, 1000}},
      {"vertical plate", 5, 0, 4.5, 1, 0, {0, 0, 0}, {0, 0, 1000}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tagRPT3 a = c.p1, b = c.p2;
    acmdSteelBaseLineOffset(c.kind, c.e1, c.e2, c.basePoint, c.rotation, 0, &a, &b);
    EXPECT_NEAR(a.x, c.q1.x, 1e-9);
    EXPECT_NEAR(a.y, c.q1.y, 1e-9);
    EXPECT_NEAR(a.z, c.q1.z, 1e-9);
    EXPECT_NEAR(b.x - a.x, c.p2.x - c.p1.x, 1e-9);
    EXPECT_NEAR(b.z - a.z, c.p2.z - c.p1.z, 1e-9);
  }
}

TEST_F(SteelGeometry, APlacedMemberShowsItsOrientationFromEitherEnd) {
  struct Case {
    const char* what;
    int kind;
    tagRPT3 k;
    int end;
    int side, basePoint, rotation;
  };
  const tagRPT3 s{0, 0, 0}, e{1000, 0, 0};
  const Case cases[] = {
      {"channel seen from its second end, orientation above", 1, {0, 0, 1}, 1, 0, 2, 2},
      {"the same seen from its first end", 1, {0, 0, 1}, 0, 1, 2, 3},
      {"angle hanging down", 0, {0, 0, -1}, 1, 0, 2, 0},
      {"angle on its left side", 0, {0, 1, 0}, 1, 0, 2, 1},
      {"angle on its right side", 0, {0, -1, 0}, 1, 0, 2, 3},
      {"pipe", 3, {0, 0, 1}, 0, 0, 5, 0},
      {"tube hanging down", 4, {0, 0, -1}, 0, 0, 5, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int side = -1, bp = -1, rot = -1;
    acmdSteelOrientationOfMember(c.kind, s, e, c.k, c.end, &side, &bp, &rot);
    EXPECT_EQ(side, c.side);
    EXPECT_EQ(bp, c.basePoint);
    EXPECT_EQ(rot, c.rotation);
  }
  int side = -1, bp = -1, rot = -1;
  acmdSteelOrientationOfMember(0, {0, 0, 0}, {0, 0, 1000}, {1, 0, 0}, 1, &side, &bp, &rot);
  EXPECT_EQ(bp, 0);
}

TEST_F(SteelGeometry, RunsAreClassedByTheirDirection) {
  struct Case {
    tagRPT3 to;
    double coordAngle;
    int cls;
  };
  const Case cases[] = {{{1, 0, 0}, 0, 1}, {{0, 1, 0}, 0, 2}, {{-1, 0, 0}, 0, 3}, {{0, -1, 0}, 0, 4},
                        {{1, 1, 0}, 0, 0}, {{1, 1, 0}, 45, 1}, {{0, 1, 0}, 45, 0}, {{-1, 1, 0}, 45, 2}};
  for (const Case& c : cases) EXPECT_EQ(acmdSteelDirClass({0, 0, 0}, c.to, c.coordAngle), c.cls);
  const tagRSEG3 run{{0, 0, 0}, {0, 500, 0}};
  EXPECT_EQ(acmdSteelRunClass({5, 5, 0}, {5, 5, 900}, run, 0), 2);
  EXPECT_EQ(acmdSteelRunClass({5, 5, 0}, {6, 5, 900}, run, 0), -1);
  EXPECT_EQ(acmdSteelPrevRunClass({0, 0, 0}, {1, 0, 0}, {3, 3, 0}, {3, 3, 1}, 1, 0), 3);
}

TEST_F(SteelGeometry, AContinuationTakesItsSettingsFromTheTables) {
  int b = 0, r = 0, s = 0;
  // From a member with base point 5 in the vertical-new-member mode, class 1.
  ASSERT_EQ(acmdSteelContinueTable(1, {0, 0, 0}, {0, 0, 1000}, 1, 5, 0, 0, &b, &r, &s), 1);
  EXPECT_EQ(b, 4);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(s, 1);
  ASSERT_EQ(acmdSteelContinueTable(1, {0, 0, 1000}, {0, 0, 0}, 1, 5, 0, 0, &b, &r, &s), 1);
  EXPECT_EQ(b, 6);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(s, 0);
  // Flag 0 with a previous member's side set compares the other way round.
  ASSERT_EQ(acmdSteelContinueTable(0, {0, 0, 1000}, {0, 0, 0}, 2, 1, 1, 1, &b, &r, &s), 1);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(acmdSteelContinueTable(0, {0, 0, 0}, {1, 0, 0}, 1, 1, 0, 0, &b, &r, &s), 0);
}

TEST_F(SteelGeometry, BasePointAndRotationStepInTheirRows) {
  const int next[] = {5, 2, 3, 1, 5, 6, 4, 8, 9, 7, 5};
  for (int b = 0; b <= 10; ++b) EXPECT_EQ(acmdSteelNextBasePoint(b), next[b]) << b;
  EXPECT_EQ(acmdSteelNextRotation(3), 0);
  EXPECT_EQ(acmdSteelNextRotation(1), 2);
  EXPECT_EQ(acmdSteelNextRotation(7), 0);
}

TEST_F(SteelGeometry, TheOrientationPointFollowsSwapAndRotation) {
  struct Case {
    int swap, rotation;
    tagRPT3 first, second, offset;
  };
  const Case cases[] = {
      {0, 0, {0, 0, 0}, {1000, 0, 0}, {0, 0, -1}}, {0, 1, {0, 0, 0}, {1000, 0, 0}, {0, 1, 0}},
      {0, 2, {0, 0, 0}, {1000, 0, 0}, {0, 0, 1}},  {1, 0, {0, 0, 0}, {1000, 0, 0}, {0, 1, 0}},
      {0, 0, {0, 0, 0}, {0, 1000, 0}, {0, 0, -1}}, {0, 1, {0, 0, 0}, {0, 1000, 0}, {-1, 0, 0}},
      // vertical: down with swap 0, rotation 1 points to -x
      {0, 1, {0, 0, 1000}, {0, 0, 0}, {-1, 0, 0}}, {0, 1, {0, 0, 0}, {0, 0, 1000}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "swap " << c.swap << " rotation " << c.rotation);
    const tagRPT3 o = acmdSteelOrientationPoint(c.first, c.second, c.swap, c.rotation, 0);
    EXPECT_NEAR(o.x - c.first.x, c.offset.x, 1e-9);
    EXPECT_NEAR(o.y - c.first.y, c.offset.y, 1e-9);
    EXPECT_NEAR(o.z - c.first.z, c.offset.z, 1e-9);
  }
}

// The part engine's forms of a channel 125 x 65 from (0, 0, 1000) to (3000, 0, 1000): the code
// is taken in any case, the outline figures are handed over, the points as given come back and
// the record then holds the member's axis ends, 3000 apart. An unknown code builds nothing.
TEST_F(SteelGeometry, FormsOfAMemberComeFromThePartEngine) {
  BGB_CZum* zum = hs::test::drawing();
  BGB_CSheet* sheet = zum->firstSheet;
  const int32_t values[ACD_STEEL_VALUES] = {125, 65, 60, 80};
  auto record = [&](const char* code, tagACD_BziCreateParm* rec, tagACD_BziAttrRec* attr) {
    *rec = tagACD_BziCreateParm{};
    *attr = tagACD_BziAttrRec{};
    rec->unsetMarker = 255;
    std::snprintf(rec->code, sizeof rec->code, "%s", code);
    zbaSteelDimsToAttr(values, attr);
    rec->segCount = 1;
    rec->start = {0, 0, 1000};
    rec->pts[0] = {3000, 0, 1000};
    rec->pts[1] = {0, 0, 999};
    rec->flag553 = 1;
    rec->zum = zum;
    rec->shoki = ZGB_sCSys.GetShoki(zum);
    rec->attr = attr;
    rec->sheet = sheet;
  };
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  record("dsntkozic0", &rec, &attr);
  B_CListForm forms;
  tagRPT3 out[3]{};
  ASSERT_EQ(acmdSteelBuildForms(sheet, &rec, &forms, out), 1);
  EXPECT_STREQ(rec.code, "DSNTKOZIC0");
  EXPECT_GT(forms.GetEntryNum(), 0u);
  EXPECT_DOUBLE_EQ(out[1].x, 3000);
  EXPECT_DOUBLE_EQ(out[2].z, 999);
  EXPECT_NEAR(rec.length, 3000, 1e-6);

  record("XXXXXXXXXX", &rec, &attr);
  B_CListForm none;
  tagRPT3 untouched[3]{};
  EXPECT_EQ(acmdSteelBuildForms(sheet, &rec, &none, untouched), 0);
  EXPECT_EQ(none.GetEntryNum(), 0u);
  EXPECT_DOUBLE_EQ(untouched[1].x, 0);
}

// A run is clipped only at a vertical member with an outline: a level previous member, or none,
// leaves the run as it is.
TEST_F(SteelGeometry, ARunIsClippedOnlyAtAVerticalMember) {
  const tagRSEG3 run{{0, 0, 1000}, {3000, 0, 1000}};
  tagRSEG3 out{};
  EXPECT_EQ(acmdSteelClipAtPrevious(nullptr, {0, 0, 0}, {1000, 0, 0}, run, &out), -1);
  EXPECT_DOUBLE_EQ(out.p1.x, 0);
  EXPECT_DOUBLE_EQ(out.p2.x, 3000);
  EXPECT_EQ(acmdSteelClipAtPrevious(nullptr, {0, 0, 0}, {0, 0, 2000}, run, &out), -1);
}

}  // namespace
