// The insert spacing and placement distances of a member, from its drawing's insert settings:
// the size-table lookup at each limit, and members drawn by the route command (a rectangular
// duct by width, a round duct by diameter, a pipe by nominal size) against the new drawing's
// settings; the built-in insert parts' keys and files by product.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ACD/AcmdRootData.h"
#include "ACD/AcmdRootRun.h"
#include "ACD/AcmdRootSub.h"
#include "ACD/Acd_RotD.h"
#include "ACMDSRCH.h"
#include "Acd_Insert.h"
#include "Acd_InsertCmpAccess.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "session.h"
#include "wizard.h"
#include "zbzi.h"
#include "zgb_insert.h"
#include "drawing_view.h"
#include "../../support/route_session.h"

namespace {

namespace wz = hs::wizard;

ZGB_CInsertSizeTable table(int count, int16_t l0, int16_t l1, int16_t l2, int16_t p0, int16_t p1, int16_t p2, int16_t p3) {
  ZGB_CInsertSizeTable t{};
  t.limit[0] = l0;
  t.limit[1] = l1;
  t.limit[2] = l2;
  t.pitch[0] = p0;
  t.pitch[1] = p1;
  t.pitch[2] = p2;
  t.pitch[3] = p3;
  t.count = count;
  return t;
}

TEST(InsertPitchTable, SizeAtALimitTakesItsPitchAndOneAboveTakesTheNext) {
  const ZGB_CInsertSizeTable t3 = table(3, 300, 600, 900, 1000, 2000, 3000, 4000);
  const ZGB_CInsertSizeTable t0 = table(0, 300, 600, 900, 1000, 2000, 3000, 4000);
  ZGB_CInsertDist dist{};
  dist.jointGap = 150;
  dist.bendGap = 250;
  dist.endGap = 350;
  dist.minPitch = 450;
  struct Case {
    const ZGB_CInsertSizeTable* t;
    int16_t size;
    double pitch;
  } cases[] = {
      {&t3, 1, 1000},   {&t3, 300, 1000}, {&t3, 301, 2000}, {&t3, 600, 2000}, {&t3, 601, 3000},
      {&t3, 900, 3000}, {&t3, 901, 4000}, {&t0, 1, 1000},   {&t0, 5000, 1000},
  };
  for (const Case& c : cases) {
    Acd_InsertPitch p;
    p.FromTable(dist, *c.t, c.size, nullptr);
    EXPECT_DOUBLE_EQ(p.pitch, c.pitch) << "size " << c.size << " count " << c.t->count;
    EXPECT_DOUBLE_EQ(p.jointGap, 150);
    EXPECT_DOUBLE_EQ(p.bendGap, 250);
    EXPECT_DOUBLE_EQ(p.endGap, 350);
    EXPECT_DOUBLE_EQ(p.minPitch, 450);
  }
}

TEST(InsertPitchTable, RefrigerantTableByGasDiameter) {
  ZGB_CInsertReibaiTable t{};
  t.limit[0] = 19.05;
  t.limit[1] = 44.45;
  t.pitch[0] = 1500;
  t.pitch[1] = 2000;
  t.pitch[2] = 2500;
  t.count = 2;
  ZGB_CInsertDist dist{};
  for (auto [size, pitch] : std::vector<std::pair<double, double>>{{9.52, 1500}, {19.05, 1500}, {19.06, 2000}, {44.45, 2000}, {50.8, 2500}}) {
    Acd_InsertPitch p;
    p.FromReibaiTable(dist, t, size, nullptr);
    EXPECT_DOUBLE_EQ(p.pitch, pitch) << size;
  }
}

TEST(InsertParts, KeysAndFilesByProduct) {
  EXPECT_EQ(acdInsertPartKey(5, 0), "A0S91%INSERT_01");
  EXPECT_EQ(acdInsertPartKey(5, 1), "A0S91%INSERT_02");
  EXPECT_EQ(acdInsertPartKey(6, 2), "S0S91%INSERT_21");
  EXPECT_EQ(acdInsertPartKey(6, 11), "S0S91%INSERT_24");
  EXPECT_EQ(acdInsertPartKey(5, 12), "A0S91%INSERT_01");
  EXPECT_EQ(acdInsertPartKey(5, -1), "A0S91%INSERT_01");
  const int saved = BGB_sCSys.curEquip;
  BGB_sCSys.curEquip = 6;
  EXPECT_EQ(acdInsertPartKey(0, 3), "S0S91%INSERT_03");
  EXPECT_EQ(acdInsertPartKey(5, 3), "A0S91%INSERT_03");
  BGB_sCSys.curEquip = saved;
  EXPECT_EQ(acdInsertProductOf(0x500), 5);
  EXPECT_EQ(acdInsertProductOf(0x50120), 5);
  EXPECT_EQ(acdInsertProductOf(0x60120), 6);
  EXPECT_EQ(acdInsertProductOf(0x600), 6);
  EXPECT_EQ(acdInsertProductOf(0x120), 0);
  const std::string ncp = acdInsertBuiltinFile(6, false), mdb = acdInsertBuiltinFile(5, true);
  EXPECT_EQ(ncp.substr(ncp.size() - 13), "\\SSS00002.NCP");
  EXPECT_EQ(mdb.substr(mdb.size() - 13), "\\ASS00002.MDB");
}

// Members drawn by "route" in a new drawing, read against the new drawing's settings.
class InsertPitchOnMembers : public RouteSessionTest {
 protected:
  // The straight of a run of one segment drawn along x: "#0" rectangular (w x 300), "#1" round,
  // "#2" pipe.
  B_FigNode* draw(const std::string& kind, int w) {
    std::ostringstream s;
    s << "new\nset divideStraight 0\nrun route\npanel 1039 \"" << kind << "\"\n";
    if (kind == "#0") s << "panel 1031 " << w << "\npanel 1032 300\n";
    if (kind == "#1") s << "panel 1040 " << w << "\n";
    if (kind == "#2") s << "panel 1669 " << w << "\n";
    s << "point 0 0\nmove 6000 0\npoint 6000 0\nkey escape\nkey escape\nexpect idle\n";
    std::ostringstream err;
    EXPECT_TRUE(session->runText("test", s.str(), err)) << err.str();
    BGB_CZum* zum = hs::test::drawing();
    for (B_FigNode* n : hs::test::figures(zum))
      if ((n->kind & 0xFFFF) == FIG_KIND_MEMBER) return n;
    return nullptr;
  }
};

TEST_F(InsertPitchOnMembers, PitchBySizeOfTheDrawnMember) {
  // The new drawing's tables: rectangular by width 3000 up to 750, 2500 up to 1500; round by
  // diameter 3000 up to 500; steel pipe 2000 up to 40A, 3000 above; 300 from fittings, bends and
  // ends and 500 at least, in millimetres on a sheet without its own scale.
  struct Case {
    const char* kind;
    int size;
    double pitch;
  } cases[] = {{"#0", 750, 3000}, {"#0", 800, 2500}, {"#1", 500, 3000}, {"#1", 550, 2500},
               {"#2", 40, 2000},  {"#2", 50, 3000}};
  for (const Case& c : cases) {
    B_FigNode* m = draw(c.kind, c.size);
    ASSERT_NE(m, nullptr) << c.kind << " " << c.size;
    Acd_InsertPitch p;
    p.Set(m);
    EXPECT_DOUBLE_EQ(p.pitch, c.pitch) << c.kind << " " << c.size;
    EXPECT_DOUBLE_EQ(p.jointGap, 300) << c.kind;
    EXPECT_DOUBLE_EQ(p.endGap, 300) << c.kind;
    EXPECT_DOUBLE_EQ(p.minPitch, 500) << c.kind;
  }
  Acd_InsertPitch none;
  none.Set(nullptr);
  EXPECT_DOUBLE_EQ(none.pitch, -1.0);
  EXPECT_DOUBLE_EQ(none.minPitch, -1.0);
}

TEST(InsertSettings, NewDrawingDefaultsSitInTheReservedBlock) {
  ZGB_CShoki* shoki = new ZGB_CShoki;
  shoki->SetDefaults();
  const ZGB_CInsertBlock* b = zgbInsertBlock(shoki);
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(b) - reinterpret_cast<const uint8_t*>(shoki), 30896);
  EXPECT_EQ(b->rectDist.ductHanare, 50);
  EXPECT_EQ(b->sizes[ZGB_INSERT_RECT].count, 2);
  EXPECT_EQ(b->pipeClass[0], 1);
  // The refrigerant settings before the reserved block are untouched by the insert defaults.
  EXPECT_STREQ(shoki->reibai.kitCode, ZGB_REIBAI_SYS_KIT);
  delete shoki;
}

}  // namespace

namespace {

// The distances along a run: pitch 3000, 300 from an open end, 200 from a joined one, 500 at
// least between the last two.
TEST(InsertRunDistances, MarchAndTheLastInsertAtTheSmallestSpacing) {
  Acd_InsertPitch p;
  p.pitch = 3000;
  p.jointGap = 200;
  p.bendGap = 300;
  p.endGap = 300;
  p.minPitch = 500;
  struct Case {
    double length;
    bool startOpen, endOpen;
    std::vector<double> want;
  } cases[] = {
      {4100, true, true, {300, 3300}},              // the end insert exactly 500 ahead: dropped
      {4101, true, true, {300, 3300, 3801}},        // 501 ahead: added
      {3600, true, true, {300, 3300}},              // the march lands on the end insert itself
      {3400, true, true, {300, 3100}},              // the end insert behind the last: it takes its place
      {3300, true, true, {300, 3000}},              // the march lands on the run's end: moved back
      {6300, false, false, {200, 3200, 6100}},      // joined at both ends: 200 from each
      {700, true, true, {300}},                     // too short for a second insert
      {200, true, true, {}},                        // the first insert beyond the run
  };
  for (const Case& c : cases) {
    const std::vector<double> got = acdInsertRunDistances(c.length, p, c.startOpen, c.endOpen);
    ASSERT_EQ(got.size(), c.want.size()) << "length " << c.length;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.want[i], 1e-9) << "length " << c.length << " #" << i;
  }
}

}  // namespace

namespace {

// A damper set into a duct by "bedit" (400 wide, from x 2000 to 2300 on the axis y 200), hung by
// the drawing's damper settings: two points across its middle, or four, a pair "②吊り位置" in
// from each end; "③離れ" outside its sides; a hanging position beyond its length finds nothing.
TEST_F(InsertPitchOnMembers, DamperHangingPatterns) {
  std::ostringstream err;
  ASSERT_TRUE(session->runText("test",
                               "new\nset divideStraight 0\nrun route\npanel 1039 \"#0\"\npanel 1031 400\npanel 1032 300\n"
                               "point 0 0\nmove 6000 0\npoint 6000 0\nkey escape\nkey escape\ndialog 4121 ok\n"
                               "run bedit\nkey enter\npick 2000 200\nmove 2600 200\npoint 2600 200\nkey enter\n"
                               "key escape\nkey escape\nexpect idle\n",
                               err))
      << err.str();
  B_FigNode* damper = nullptr;
  for (B_FigNode* n : hs::test::figures(hs::test::drawing()))
    if (acdInsertBziKind(n) == 2) damper = n;
  ASSERT_NE(damper, nullptr);
  Z_CBziComn bzi(damper);
  ZGB_CInsertHang& hang = zgbInsertBlock(bzi.GetShoki())->hanging[ZGB_HANG_DAMPER];
  struct Case {
    int count;
    int16_t pos, hanare;
    std::vector<std::pair<double, double>> want;
  } cases[] = {
      {2, 100, 50, {{2150, 450}, {2150, -50}}},
      {4, 100, 50, {{2100, 450}, {2100, -50}, {2200, 450}, {2200, -50}}},
      {4, 60, -20, {{2060, 380}, {2060, 20}, {2240, 380}, {2240, 20}}},
      {4, 301, 50, {}},
  };
  for (const Case& c : cases) {
    hang.count = int16_t(c.count);
    hang.tsuriPos = c.pos;
    hang.hanare = c.hanare;
    Acd_InsertPosList got;
    std::unique_ptr<Acd_InsertCmpAccess> access(acdInsertAccessCreate(damper, nullptr));
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->GetInsertPos(tagRPT{9000, 9000}, got), !c.want.empty()) << c.count << " " << c.pos;
    if (c.want.empty()) continue;
    ASSERT_EQ(got.size(), c.want.size()) << c.count << " " << c.pos;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x, c.want[i].first, 1e-6) << c.count << " #" << i;
      EXPECT_NEAR(got[i].y, c.want[i].second, 1e-6) << c.count << " #" << i;
      EXPECT_NEAR(got[i].angle, 0.0, 1e-9);
    }
  }
}

}  // namespace

namespace {

// Symbols never read upside down: angles above 90 up to 270 are turned by half a turn.
TEST(InsertReadAngle, TurnedAtNinetyAndTwoSeventy) {
  const std::pair<double, double> cases[] = {{0, 0}, {90, 90}, {91, 271}, {180, 0}, {269, 89},
                                             {270, 90}, {271, 271}, {-30, 330}, {450, 90}};
  for (auto [in, want] : cases) EXPECT_NEAR(acdInsertReadAngle(in), want, 1e-9) << in;
}

}  // namespace
