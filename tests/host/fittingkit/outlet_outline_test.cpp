// The air-outlet parts of the part tables: their outline data (Z_CBziComn::GetGbxData), their kind
// numbers, and the air volume a duct carries at a port (Z_CBziComn::GetDuctFuryo).
#include <gtest/gtest.h>

#include <cstring>

#include "part_drawing.h"
#include "partindex.h"
#include "zbzi.h"
#include "zfg_portvalue.h"

namespace {

class OutletOutline : public PartDrawing {
 protected:
  // An outlet part set at c, facing along x (its three points: centre, behind, ahead).
  B_FigNode* outlet(const char* code, tagRPT3 c = {1000, 500, 2600}) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, code, c, {{c.x - 100, c.y, c.z}, {c.x + 100, c.y, c.z}});
    sizes(&attr, 0, 0, 2, 0);
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
};

TEST_F(OutletOutline, EachOutletKindKeepsItsBoxData) {
  const struct {
    const char* code;
    int16_t kind;
    int32_t g[6];
  } cases[] = {
      {"DFKOANC250", 1400, {300, 250, 0, 0, 0, 0}}, {"DFKOANC125", 1400, {200, 125, 0, 0, 0, 0}},
      {"DFKOBL1500", 1404, {1500, 83, 0, 0, 0, 0}}, {"DFKOCL1500", 1408, {1500, 47, 0, 0, 0, 0}},
      {"DFKOHS0600", 1430, {600, 150, 0, 0, 0, 0}}, {"DFKOBOX450", 1406, {450, 450, 300, 0, 0, 0}},
      {"DFKOSCH600", 1438, {600, 400, 350, 0, 0, 0}}, {"DFKODIF349", 1409, {0, 0, 0, 75, 150, 31}},
      {"DFKONZL050", 1422, {0, 50, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    Z_CBziSrch srch(c.code);
    ASSERT_TRUE(srch.Found()) << c.code;
    EXPECT_EQ(srch.Data().kindNo, c.kind) << c.code;
    B_FigNode* n = outlet(c.code);
    ASSERT_NE(n, nullptr) << c.code;
    Z_CBzi bzi(n, 1);
    EXPECT_EQ(bzi.GetBziKind(), c.kind) << c.code;
    tagZOB_BziGbxData g;
    ASSERT_EQ(bzi.GetGbxData(&g), 1) << c.code;
    const int32_t got[6] = {g.g0, g.g1, g.g2, g.g3, g.g4, g.g5};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(got[i], c.g[i]) << c.code << " g" << i;
    // Set at a point without ends, laid on its three points.
    EXPECT_EQ(bzi.GetFlngCnt(), 0) << c.code;
    tagRPT3 p{};
    ASSERT_EQ(bzi.GetVectPoi(0, &p), 1);
    EXPECT_DOUBLE_EQ(p.x, 1000);
    EXPECT_DOUBLE_EQ(p.y, 500);
  }
}

TEST_F(OutletOutline, OtherPartsKeepNone) {
  B_FigNode* d = duct({0, 0, 2600}, {3000, 0, 2600});
  Z_CBzi bzi(d, 1);
  tagZOB_BziGbxData g;
  g.g0 = 7;
  EXPECT_EQ(bzi.GetGbxData(&g), 0);
  EXPECT_EQ(g.g0, 0);
  EXPECT_EQ(bzi.GetGbxData(nullptr), 0);
  EXPECT_EQ(Z_CBzi().GetGbxData(&g), 0);
  EXPECT_EQ(Z_CBzi().GetBziKind(), 0);
}

TEST_F(OutletOutline, DuctAirVolumeAtAPort) {
  B_FigNode* d = duct({0, 0, 2600}, {3000, 0, 2600});
  Z_CBzi bzi(d, 1);
  EXPECT_EQ(bzi.GetDuctFuryo(0), 0);   // none written
  ZFG_PortValueRec rec;
  rec.kind = ZFG_PORT_VALUE_AIR;
  rec.values.Add(600);
  rec.values.Add(450);
  ASSERT_EQ(bobjSend(d, ZFG_MSG_PORT_VALUE_WRITE, &rec), 0);
  EXPECT_DOUBLE_EQ(bzi.GetDuctFuryo(0), 600);
  EXPECT_DOUBLE_EQ(bzi.GetDuctFuryo(1), 450);
  EXPECT_EQ(bzi.GetDuctFuryo(2), 0);
  EXPECT_EQ(bzi.GetDuctFuryo(-1), 0);
}

}  // namespace
