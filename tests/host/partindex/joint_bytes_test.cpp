// The joint bytes of the part tables: flanged valves and pair flanges are flanged (a welded-neck
// pair flange with its own style), screwed valves, straights and fittings plain; the bytes sit
// beside the pattern bytes without touching them.
#include <gtest/gtest.h>

#include "partindex.h"
#include "partjoint.h"
#include "partpattern.h"

namespace {

TEST(JointBytes, FlangedPartsAndTheirFaces) {
  struct Case {
    const char* code;
    uint8_t cls, style;
  } cases[] = {
      {"ZVCAS2H01F", BZI_JOINT_FLANGED, BZI_JOINT_STYLE_SLIPON},   // flanged two-way valve
      {"ZVLVGF10OF", BZI_JOINT_FLANGED, BZI_JOINT_STYLE_SLIPON},   // flanged gate valve
      {"ZFLGPLT10S", BZI_JOINT_FLANGED, BZI_JOINT_STYLE_SLIPON},   // slip-on pair flange
      {"ZFLGPLT10W", BZI_JOINT_FLANGED, BZI_JOINT_STYLE_WELDNECK}, // welded-neck pair flange
      {"ZVLVGB10IS", BZI_JOINT_PLAIN, 0},                          // screwed gate valve
      {"PIPEPSGP", BZI_JOINT_PLAIN, 0},                            // straight pipe
      {"DDCTD01STT", BZI_JOINT_PLAIN, 0},                          // rectangular duct
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Z_CBziSrch s;
    ASSERT_EQ(s.GetBziSrchData(c.code), 1);
    const tagZ_BziJointData j = zbiGetJointData(s.Data());
    EXPECT_EQ(j.jointClass, c.cls);
    EXPECT_EQ(j.jointStyle, c.style);
    EXPECT_EQ(zbiJointIsPlain(j.jointClass), c.cls == BZI_JOINT_PLAIN);
  }
  EXPECT_TRUE(zbiJointIsPlain('c'));
}

TEST(JointBytes, KeptBesideThePatternBytes) {
  tagZ_BziSrchData rec{};
  tagZ_BziPatternData p;
  p.drawPattern = 1;
  p.connectPattern = 2;
  p.pointCount = 3;
  p.tapCount = 4;
  zbiSetPatternData(&rec, p);
  tagZ_BziJointData j;
  j.jointStyle = BZI_JOINT_STYLE_WELDNECK;
  j.jointClass = BZI_JOINT_FLANGED;
  zbiSetJointData(&rec, j);
  const tagZ_BziPatternData back = zbiGetPatternData(rec);
  EXPECT_EQ(back.tapCount, 4);
  EXPECT_EQ(zbiGetJointData(rec).jointStyle, BZI_JOINT_STYLE_WELDNECK);
  EXPECT_EQ(zbiGetJointData(rec).jointClass, BZI_JOINT_FLANGED);
  EXPECT_EQ(rec.shapeId, 0);
}

}  // namespace
