// How two 3-D segments lie to each other (zlmchk3dVect) and angles compared as directions.
#include <gtest/gtest.h>

#include "zlm_vect.h"

namespace {

TEST(Vect, RelationBitsOfTwoSegments) {
  struct Case {
    const char* name;
    tagRVCT3 a, b;
    uint32_t bits;
  } const cases[] = {
      // The two ends of an in-line fitting: each from a point inside towards its face.
      {"in line, pointing apart", {{1100, 0, 0}, {1000, 0, 0}}, {{1500, 0, 0}, {1600, 0, 0}},
       ZLM_VCT_PARALLEL | ZLM_VCT_ONLINE | ZLM_VCT_OPPOSITE | ZLM_VCT_APART},
      // A reducer's end lines overlap, and still point away from each other.
      {"overlapping, pointing apart", {{2100, 0, 50}, {2000, 0, 50}}, {{2059, 0, 50}, {2091, 0, 50}},
       ZLM_VCT_PARALLEL | ZLM_VCT_ONLINE | ZLM_VCT_OPPOSITE | ZLM_VCT_APART},
      {"in line, pointing at each other", {{0, 0, 0}, {100, 0, 0}}, {{500, 0, 0}, {400, 0, 0}},
       ZLM_VCT_PARALLEL | ZLM_VCT_ONLINE | ZLM_VCT_OPPOSITE},
      {"same direction on one line", {{0, 0, 0}, {100, 0, 0}}, {{300, 0, 0}, {700, 0, 0}},
       ZLM_VCT_PARALLEL | ZLM_VCT_ONLINE | ZLM_VCT_SAME},
      {"parallel beside each other", {{0, 0, 0}, {100, 0, 0}}, {{0, 50, 0}, {100, 50, 0}},
       ZLM_VCT_PARALLEL | ZLM_VCT_SAME},
      {"end to end at an angle", {{0, 0, 0}, {100, 0, 0}}, {{100, 0, 0}, {100, 100, 0}}, ZLM_VCT_SHARED},
      {"no length", {{5, 5, 5}, {5, 5, 5}}, {{0, 0, 0}, {1, 0, 0}}, ZLM_VCT_NOLENGTH},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(zlmchk3dVect(&c.a, &c.b), c.bits);
  }
}

TEST(Vect, AnglesComparedAsDirections) {
  EXPECT_EQ(zlmCmprAng(0, 360), 0);
  EXPECT_EQ(zlmCmprAng(-180, 180), 0);
  EXPECT_EQ(zlmCmprAng(180.0000000001, 180), 0);
  EXPECT_EQ(zlmCmprAng(90, 180), -1);
  EXPECT_EQ(zlmCmprAng(-90, 180), 1);   // -90 is 270
  EXPECT_EQ(zlmCmprAng(450, 45), 1);    // 450 is 90
}

}  // namespace
