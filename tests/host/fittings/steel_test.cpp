// Structural steel of the part engine: the steel kinds in the part tables, their size tables and
// display texts, the size line-up file, the input history of a parameter set, and the steel
// member made of its axis and orientation point.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include "bzicreate.h"
#include "figstore.h"
#include "member_msgs.h"
#include "framekit.h"
#include "partindex.h"
#include "zba_steel.h"
#include "zbzi.h"
#include "figstore_internal.h"
#include "host_test.h"
#include "temp_folder.h"

namespace {

class Steel : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    BGB_sCSys.curEquip = 5;
    BGB_sCSys.pathData.SetDirs(folder.path + "/", folder.path + "/");
    zum = hs::fig::currentDrawing();
    sheet = zum->firstSheet;
  }
  B_FigNode* make(const char* code, const tagRPT3& s, const tagRPT3& e, const tagRPT3& o, std::vector<int32_t> dims) {
    tagACD_BziCreateParm rec{};
    tagACD_BziAttrRec attr{};
    rec.unsetMarker = 255;
    std::strncpy(rec.code, code, 12);
    rec.segCount = 1;
    rec.start = s;
    rec.pts[0] = e;
    rec.pts[1] = o;
    dims.resize(ZBA_STEEL_DIMS);
    zbaSteelDimsToAttr(dims.data(), &attr);
    rec.attr = &attr;
    rec.sheet = sheet;
    rec.zum = zum;
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  TempFolder folder{"steel"};
  BGB_CZum* zum = nullptr;
  BGB_CSheet* sheet = nullptr;
};

TEST_F(Steel, EachKindIsAPartWithItsKindNumberAndSizes) {
  struct Case {
    const char* code;
    int kindNo, kind, perRecord;
    std::vector<int32_t> first;
    const char* text;
  };
  const Case cases[] = {
      {"DSNTKOZIL0", 1445, 0, 4, {40, 40, 300, 450}, "40x40x3x4.5"},
      {"DSNTKOZIC0", 1446, 1, 4, {75, 40, 500, 700}, "75x40x5x7"},
      {"DSNTKOZIH0", 1447, 2, 4, {100, 100, 600, 800}, "100x100x6x8"},
      {"DSNTKOZIO0", 1459, 3, 2, {486, 23}, "48.6x2.3"},
      {"DSNTKOZIB0", 1461, 4, 3, {50, 50, 23}, "□50x50x2.3"},
      {"DSNTKOZIP0", 1460, 5, 1, {45}, "PL-4.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Z_CBziSrch srch;
    ASSERT_TRUE(srch.GetBziSrchData(c.code));
    EXPECT_EQ(srch.Data().kindNo, c.kindNo);
    EXPECT_EQ(zbaSteelKindOfCode(c.code), c.kind);
    EXPECT_EQ(zbaSteelKindOfNo(c.kindNo), c.kind);
    auto p = std::make_unique<ZbaXBziParm>();
    ASSERT_EQ(p->GetXbziParm(c.code), 0);
    EXPECT_EQ(p->head.cols, c.perRecord);
    ASSERT_GT(p->head.rows, 0);
    for (int i = 0; i < c.perRecord; ++i) EXPECT_EQ(p->rows[0].values[i], c.first[static_cast<size_t>(i)]);
    EXPECT_STREQ(p->rows[0].name, c.text);
  }
  EXPECT_EQ(zbaSteelKindOfNo(1448), -1);
  // A history entry reads differently from a line-up entry of the same size.
  const int32_t v[4] = {200, 100, 550, 800};
  EXPECT_STREQ(ZbaXBziParmKoz::GetSteelDispStrEtc(v, 0).GetString(), "(200x100x5.5x8)");
  EXPECT_STREQ(ZbaXBziParmKoz::GetSteelDispStrEtc(v, 1).GetString(), "200x100x5.5x8");
}

TEST_F(Steel, TheLineUpKeepsTheChosenSizesOfEachKind) {
  EXPECT_EQ(ZbaXBziParmKoz::KozFileExists(), 0);
  auto koz = std::make_unique<ZbaXBziParmKoz>();
  // Without a line-up file a kind offers no sizes; unchecked it offers all.
  EXPECT_NE(koz->GetXbziParm("DSNTKOZIL0"), 0);
  EXPECT_EQ(koz->head.rows, 0);
  koz->SetChkKozFile(0);
  EXPECT_EQ(koz->GetXbziParm("DSNTKOZIL0"), 0);
  EXPECT_EQ(koz->head.rows, 10);
  // The angle's sizes 4 and 8 (in that order) in the line-up; the channel not at all.
  auto full = std::make_unique<ZbaXBziParm>();
  full->GetXbziParm("DSNTKOZIL0");
  auto blocks = std::make_unique<tagBXPRM[]>(1);
  zbaXBziToBlock(*full, &blocks[0]);
  blocks[0].rows[0] = full->rows[3];
  blocks[0].rows[1] = full->rows[7];
  blocks[0].head.rows = 2;
  ASSERT_EQ(ZbaXBziParmKoz::SaveKmtKoz(blocks.get(), 1), 0);
  EXPECT_EQ(ZbaXBziParmKoz::KozFileExists(), 1);
  auto lineup = std::make_unique<ZbaXBziParmKoz>();
  ASSERT_EQ(lineup->GetXbziParm("DSNTKOZIL0"), 0);
  ASSERT_EQ(lineup->head.rows, 2);
  EXPECT_STREQ(lineup->rows[0].name, "65x65x6x8.5");
  EXPECT_STREQ(lineup->rows[1].name, "90x75x9x8.5");
  EXPECT_NE(lineup->GetXbziParm("DSNTKOZIC0"), 0);
  EXPECT_EQ(lineup->head.rows, 0);
  ASSERT_EQ(lineup->GetXbziParmKoz("DSNTKOZIL0"), 0);
  EXPECT_EQ(lineup->head.rows, 2);
  EXPECT_EQ(lineup->rows[1].values[0], 90);
  EXPECT_EQ(lineup->rows[1].values[1], 75);
  // A file that is not a line-up is no line-up.
  folder.write("Bzi_Koz.Kmt", "C,DSNTKOZIL0,4\r\n65,65,600,850\r\n");
  EXPECT_NE(lineup->GetXbziParmKoz("DSNTKOZIL0"), 0);
  folder.write("Bzi_Koz.Kmt", "KOVO_KOZ\r\nC,DSNTKOZIL0,4\r\n65,65\r\n");
  EXPECT_NE(lineup->GetXbziParmKoz("DSNTKOZIL0"), 0);
}

TEST_F(Steel, AParameterSetKeepsItsInputHistory) {
  auto p = std::make_unique<ZbaXBziParm>();
  ASSERT_EQ(p->GetXbziParm(uint16_t(5), "DSNTKOZIH0"), 0);
  EXPECT_EQ(p->head.history, 0);
  p->head.history = 1;
  zbaXBziHistory(*p)[0].values[0] = 300;
  EXPECT_EQ(p->UpdateXbziParm("DSNTKOZIH0"), 0);
  auto again = std::make_unique<ZbaXBziParm>();
  again->GetXbziParm(uint16_t(5), "DSNTKOZIH0");
  EXPECT_EQ(again->head.history, 1);
  EXPECT_EQ(zbaXBziHistory(*again)[0].values[0], 300);
  auto other = std::make_unique<ZbaXBziParm>();
  other->GetXbziParm(uint16_t(6), "DSNTKOZIH0");
  EXPECT_EQ(other->head.history, 0);
  // The plain sizes are fixed.
  EXPECT_NE(other->UpdateXbziParm("DDCTD01STT"), 0);
}

TEST_F(Steel, AMemberHangsItsSectionFromItsAxisTowardsTheOrientation) {
  // An angle 65 x 50 along x, its orientation pointing down: A along the orientation, B across
  // (to the right of the axis seen along it).
  B_FigNode* angle = make("DSNTKOZIL0", {0, 0, 1000}, {3000, 0, 1000}, {0, 0, 999}, {65, 50, 600, 850});
  ASSERT_NE(angle, nullptr);
  tagZBA_SteelInfo info;
  ASSERT_EQ(zfigBziGetSteelInfo(angle, &info), 1);
  EXPECT_EQ(info.kindNo, 1445);
  EXPECT_EQ(info.dims[0], 65);
  EXPECT_EQ(info.dims[2], 600);
  ASSERT_EQ(info.pointCount, 3);
  EXPECT_DOUBLE_EQ(info.pts[1].x, 3000);
  EXPECT_DOUBLE_EQ(info.pts[2].z, 999);
  ASSERT_EQ(info.cornerCount, 8);
  for (int k = 0; k < 8; ++k) {
    EXPECT_DOUBLE_EQ(info.corners[k].x, k < 4 ? 0 : 3000);
    EXPECT_TRUE(info.corners[k].y == 0 || info.corners[k].y == -50) << k;
    EXPECT_TRUE(info.corners[k].z == 1000 || info.corners[k].z == 935) << k;
  }
  auto extent = [](B_FigNode* n, double lo[3], double hi[3]) {
    ZFG_BziCorners c{};
    ASSERT_EQ(bobjSend(n, ZFG_MSG_CORNERS, &c), 0);
    for (int k = 0; k < 3; ++k) lo[k] = 1e9, hi[k] = -1e9;
    for (const tagRPT3& p : c.pt) {
      const double v[3] = {p.x, p.y, p.z};
      for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], v[k]), hi[k] = std::max(hi[k], v[k]);
    }
  };
  double lo[3], hi[3];
  extent(angle, lo, hi);
  EXPECT_NEAR(lo[1], -50, 1e-6);
  EXPECT_NEAR(hi[1], 0, 1e-6);
  EXPECT_NEAR(lo[2], 935, 1e-6);
  EXPECT_NEAR(hi[2], 1000, 1e-6);
  // A pipe is centred on its axis; a member without length or size is not made.
  B_FigNode* pipe = make("DSNTKOZIO0", {0, 0, 0}, {0, 2000, 0}, {0, 0, 1}, {1143, 35});
  ASSERT_NE(pipe, nullptr);
  extent(pipe, lo, hi);
  EXPECT_NEAR(lo[0], -57.15, 1e-6);
  EXPECT_NEAR(hi[0], 57.15, 1e-6);
  EXPECT_NEAR(hi[2], 57.15, 1e-6);
  EXPECT_EQ(make("DSNTKOZIH0", {0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {100, 100, 600, 800}), nullptr);
  EXPECT_EQ(make("DSNTKOZIH0", {0, 0, 0}, {100, 0, 0}, {0, 0, 1}, {}), nullptr);
  // A stretch moves the points inside the region only; one outside it changes nothing.
  const tagRPT3 shift{500, 0, 0};
  EXPECT_EQ(zfigBziSteelStretch(angle, tagRAREA{2900, -100, 3100, 100}, shift), 1);
  ASSERT_EQ(zfigBziGetSteelInfo(angle, &info), 1);
  EXPECT_DOUBLE_EQ(info.pts[0].x, 0);
  EXPECT_DOUBLE_EQ(info.pts[1].x, 3500);
  EXPECT_EQ(zfigBziSteelStretch(angle, tagRAREA{5000, 5000, 6000, 6000}, shift), 0);
  EXPECT_EQ(zfigBziSteelStretch(angle, tagRAREA{-100, -100, 100, 100}, tagRPT3{3500, 0, 0}), -1);
  ASSERT_EQ(zfigBziGetSteelInfo(angle, &info), 1);
  EXPECT_DOUBLE_EQ(info.pts[0].x, 0);
  // A plate takes another thickness and level; a member is no plate.
  tagACD_BziCreateParm rec{};
  tagACD_BziAttrRec attr{};
  rec.unsetMarker = 255;
  std::strncpy(rec.code, "DSNTKOZIP0", 12);
  rec.segCount = 1;
  rec.start = {0, 0, 100};
  rec.pts[0] = {1000, 0, 100};
  rec.pts[1] = {1000, 1000, 100};
  const int32_t t45[ZBA_STEEL_DIMS] = {45}, t90[ZBA_STEEL_DIMS] = {90};
  zbaSteelDimsToAttr(t45, &attr);
  rec.attr = &attr;
  rec.sheet = sheet;
  rec.zum = zum;
  B_FigNode* plate = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(zfigBziSteelPlateRebuild(plate, t90, -4.5), 1);
  ASSERT_EQ(zfigBziGetSteelInfo(plate, &info), 1);
  EXPECT_EQ(info.dims[0], 90);
  EXPECT_EQ(info.pointCount, 3);
  EXPECT_DOUBLE_EQ(info.pts[2].z, 95.5);
  EXPECT_EQ(zfigBziSteelPlateRebuild(angle, t90, 0), 0);
  tagZBA_SteelInfo none;
  B_FigNode* duct = nullptr;
  EXPECT_EQ(zfigBziGetSteelInfo(duct, &none), 0);
}

}  // namespace

namespace {

// A steel member's dimension data is its extended box data, flagged 0x20 in its part flag word.
TEST_F(Steel, TheDimensionDataIsTheExtendedBoxData) {
  B_FigNode* channel = make("DSNTKOZIC0", {0, 0, 2000}, {3000, 0, 2000}, {0, 0, 2001}, {75, 40, 500, 700});
  ASSERT_TRUE(channel);
  Z_CBziComn part(channel);
  EXPECT_EQ(part.GetPartFlag() & 0x20u, 0x20u);
  EXPECT_EQ(zfigBziPartFlagOfCode("DSNTKOZIL0") & 0x20u, 0x20u);
  int32_t v[16];
  ASSERT_EQ(part.GetGbxDataEx(v), 1);
  const int32_t want[4] = {75, 40, 500, 700};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(v[i], want[i]) << i;
  for (int i = 4; i < 16; ++i) EXPECT_EQ(v[i], 0) << i;
  EXPECT_EQ(part.GetGbxDataEx(2), 500);
}

}  // namespace
