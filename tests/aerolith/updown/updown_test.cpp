// The rise/drop symbol command "updownsy" through the host's session engine: the stored line
// settings and their halves, the two rise/drop attributes and their dumps, and the arrow size
// setting with its dialog.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ACC_Updw.h"
#include "ACMDSRCH.h"
#include "ACMDUPDW.h"
#include "acd_upd6.h"
#include "ACD_Upd3.h"
#include "agb_updn.h"
#include "bobj_explode.h"
#include "bcm_debugattr.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "session_runner.h"
#include "ventui.h"
#include "wizard.h"
#include "zbzi.h"
#include "codekit.h"
#include "bziattr.h"
#include "member_msgs.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "drawing_maker.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

namespace wz = hs::wizard;

class Updown : public hs::test::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    if (!wz::hasLookup()) wz::addLookup("aerolith", reinterpret_cast<BCD_SearchFunc>(&Aerolith_Search));
  }
  void TearDown() override {
    wz::end();
    acmdSteps_updownsy.stepNo = 0;
    SessionTest::TearDown();
  }
  bool run(const std::string& text, std::string* why = nullptr) { return !runner->fails("updown", text, why); }
  // The keyed messages shown, in order.
  static std::vector<int64_t> keyed() {
    std::vector<int64_t> out;
    for (const hs::Event& e : hs::events())
      if (e.kind == "keyed") out.push_back(e.code);
    return out;
  }
};

// ---- line data ----------------------------------------------------------------------------

TEST(UpdnLineData, DirectionCodesSplitIntoTheirFlagsAndJoinBack) {
  struct Case {
    int32_t code, even, bit1, bit2, joined;
  };
  const Case cases[] = {{0, 1, 0, 0, 0}, {1, 0, 0, 0, 1}, {2, 1, 1, 0, 2}, {3, 0, 1, 0, 3}, {4, 1, 0, 1, 4},
                        {5, 0, 0, 1, 5}, {6, 1, 1, 1, 6}, {7, 0, 1, 1, 7},
                        // outside 0..7 every flag is clear, which joins to 1
                        {8, 0, 0, 0, 1}, {-1, 0, 0, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    int32_t e = -5, b1 = -5, b2 = -5;
    accUpdnSplitDirection(c.code, &e, &b1, &b2);
    EXPECT_EQ(e, c.even);
    EXPECT_EQ(b1, c.bit1);
    EXPECT_EQ(b2, c.bit2);
    EXPECT_EQ(accUpdnJoinDirection(e, b1, b2), c.joined);
  }
}

TEST(UpdnLineData, TheHalvesTakeTheirColumnsOfTheCombinedRecord) {
  tagACC_UpdnLineData line;
  line.shown = 1;
  line.length = 35.5;
  line.order = 0;
  line.horizontal = 0;
  line.bodyColour = 4;
  line.bodyWidth = 50;
  line.tipColourSame = 0;
  line.tipWidthSame = 0;
  line.tipColour = 6;
  line.tipWidth = 20;
  line.spacing = 7.5;
  line.leadColour = 3;
  line.leadWidth = 25;
  line.direction = 7;
  tagACD_CUp_DownSetting m;
  EXPECT_EQ(accUpdnLineToMarker(&line, &m), 0);
  EXPECT_EQ(m.direction, 7u);
  EXPECT_EQ(m.evenFlag, 0u);
  EXPECT_EQ(m.arrowOff, 1u);
  EXPECT_EQ(m.length, 35.5);
  EXPECT_EQ(m.bodyColor, 4u);
  EXPECT_EQ(m.bodyWidth, 50);
  EXPECT_EQ(m.leadColor, 3u);
  EXPECT_EQ(m.leadWidth, 25);
  EXPECT_EQ(m.tipColorSame, 0u);
  EXPECT_EQ(m.tipWidthSame, 0u);
  EXPECT_EQ(m.tipColor, 6u);
  EXPECT_EQ(m.tipWidth, 20);
  tagACD_UpDownArrowSetting a;
  accUpdnLineToArrow(&line, &a);
  EXPECT_EQ(a.angle, 6u);   // bit 0 cleared
  EXPECT_EQ(a.throughKind, 1u);
  EXPECT_EQ(a.length, 35.5);
  EXPECT_EQ(a.spacing, 7.5);
  EXPECT_EQ(a.leftToRight, 0u);
  EXPECT_EQ(a.horizontalLine, 0u);
  EXPECT_EQ(a.tipColor, 6u);
  EXPECT_EQ(a.leadWidth, 25);
}

class UpdnStore : public HostTest {};

TEST_F(UpdnStore, AnArrowHalfKeepsBitZeroOfTheCombinedDirectionAndBothHalvesAreStored) {
  tagACC_UpdnLineData line;
  line.direction = 3;
  line.bodyColour = 9;
  tagACD_UpDownArrowSetting arrow;
  arrow.angle = 4;
  arrow.length = 12.0;
  arrow.throughKind = 0;   // not read
  accUpdnStoreArrowSetting(&line, &arrow);
  EXPECT_EQ(line.direction, 5u);
  EXPECT_EQ(line.length, 12.0);
  tagZGB_UpDownPrm stored;
  stored.valid = 0;
  ASSERT_EQ(AGB_sCSys.GetUpdnLineData(&stored), 1);
  EXPECT_EQ(stored.valid, 1u);
  EXPECT_EQ(stored.arrow.angle, 4u);
  EXPECT_EQ(stored.arrow.throughKind, 0u);   // the half given is stored unchanged
  EXPECT_EQ(stored.marker.direction, 5u);
  EXPECT_EQ(stored.marker.evenFlag, 0u);
  EXPECT_EQ(stored.marker.bodyColor, 9u);
  EXPECT_EQ(stored.marker.length, 12.0);
}

TEST_F(UpdnStore, AMarkerHalfGivesItsDirectionWholeAndTheArrowHalfFollows) {
  tagACC_UpdnLineData line;
  line.spacing = 9.0;
  tagACD_CUp_DownSetting marker;
  marker.direction = 6;
  marker.evenFlag = 0;   // not read
  marker.arrowOff = 1;
  marker.leadWidth = 40;
  accUpdnStoreMarkerSetting(&line, &marker);
  EXPECT_EQ(line.direction, 6u);
  EXPECT_EQ(line.shown, 1u);
  tagZGB_UpDownPrm stored;
  AGB_sCSys.GetUpdnLineData(&stored);
  EXPECT_EQ(stored.marker.evenFlag, 0u);
  EXPECT_EQ(stored.arrow.angle, 6u);
  EXPECT_EQ(stored.arrow.throughKind, 1u);
  EXPECT_EQ(stored.arrow.spacing, 9.0);
  EXPECT_EQ(stored.arrow.leadWidth, 40);
}

// ---- attributes and their dumps --------------------------------------------------------------

TEST_F(UpdnStore, BothAttributesAreWrittenFromTheArrowSettingAndDumpedByTheirHandlers) {
  BGB_CZum* zum = hs::test::drawing();
  B_CFormVctPt form;
  form.kind = 56;
  form.Add({0, 0, 0});
  form.Add({100, 100, 0});
  B_FigNode* line = bobjCreate(zum->firstSheet, 56, 5, &form, 1);
  ASSERT_NE(line, nullptr);
  UpdnArrowSetting s;
  s.arrowStyle = 0x101;   // only the low byte is stored
  s.yLength = 2.5;
  s.apex = 15;
  s.lineAngle = 45;
  ASSERT_EQ(acmdUpdnSetArrowAttrsFromSettings(line, &s, 7), 1);
  BFG_AttrInfo info;
  const auto* a = static_cast<const tagZ_UpdnArrowAttr*>(bfigAttr(line, Z_ATTRKEY_GRP_UPDOWN_ARROW, &info));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(info.length, 32u);
  EXPECT_EQ(a->invalid, 1);
  EXPECT_EQ(a->arrowStyle, 1);
  EXPECT_EQ(a->upLength, 2.5);
  EXPECT_EQ(a->downLength, 2.5);
  EXPECT_EQ(a->apex, 15.0);
  const auto* b = static_cast<const tagZ_UpdnArrowAttr2*>(bfigAttr(line, Z_ATTRKEY_GRP_UPDOWN_ARROW2, &info));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->angle, 45.0);

  CStringArray lines;
  EXPECT_EQ(bcmDumpFigAttrs(line, &lines), 1 + 5 + 1 + 1);
  ASSERT_EQ(lines.GetSize(), 8);
  EXPECT_STREQ(lines[1].GetString(), "属性値無効フラグ　　　　：1（無効）");
  EXPECT_STREQ(lines[2].GetString(), "矢印向き　　　　　　　　：1（SHASE仕様）");
  EXPECT_STREQ(lines[3].GetString(), "上向き矢印のＹ方向長さ　：2.500000");
  EXPECT_STREQ(lines[7].GetString(), "矢印方向の角度　　：45.000000");
}

TEST_F(UpdnStore, DumpsCountWholeRecordsAndRefuseMembersComponentsAndTexts) {
  BCM_CDebugFigAttr_Implement24168 dump;
  uint8_t data[64] = {};
  struct Case {
    uint32_t length;
    uint16_t kind;
    uint32_t key;
    int lines;
  };
  const Case cases[] = {{31, 56, 0x502, 1},  {32, 56, 0x502, 6},  {40, 56, 0x502, 6}, {64, 56, 0x502, 11},
                        {32, 56, 0x504, 0},  {32, 0x500, 0x502, 0}, {32, 0x600, 0x502, 0},
                        {32, 0x120, 0x502, 0}, {32, 0x70, 0x502, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " " << c.kind << " " << c.key);
    BFG_AttrInfo info;
    info.length = c.length;
    info.kind = c.key;
    CStringArray lines;
    EXPECT_EQ(dump.DumpAttr(data, &info, c.kind, 0, &lines), c.lines);
    EXPECT_EQ(lines.GetSize(), c.lines);
  }
  BCM_CDebugFigAttr_Implement24213 dump2;
  BFG_AttrInfo info;
  info.length = 64;
  info.kind = 0x504;
  CStringArray lines;
  EXPECT_EQ(dump2.DumpAttr(data, &info, 56, 0, &lines), 3);
  EXPECT_EQ(dump2.DumpAttr(data, &info, 0x600, 0, &lines), 0);
}

// ---- step 507: the arrow size setting ----------------------------------------------------------

TEST_F(Updown, TheSettingModeDialogWritesRoundedSizesIntoTheHostSetting) {
  ASSERT_TRUE(run("new\n"
                  "dialog 4647 press 3754\n"
                  "dialog 4647 set 3755 50.004\n"
                  "dialog 4647 set 3756 20\n"
                  "dialog 4647 set 3778 60\n"
                  "dialog 4647 ok\n"
                  "run updownsy 507\n"
                  "key enter\n"
                  "expect status 0x2000022\n"));
  UpdnArrowSetting s;
  AGB_sCSys.GetUpdnArrowSetting(&s);
  EXPECT_EQ(s.arrowStyle, 1);
  EXPECT_EQ(s.yLength, 50.0);
  EXPECT_EQ(s.apex, 20.0);
  EXPECT_EQ(s.lineAngle, 60.0);
  EXPECT_TRUE(keyed().empty());
}

TEST_F(Updown, OutOfRangeSizesKeepTheDialogOpenWithTheirMessages) {
  struct Case {
    const char *l, *a, *n;
    int64_t message;
  };
  const Case cases[] = {{"0.4", "20", "60", 0x5004007B},   {"51", "20", "60", 0x5004007B},
                        {"5", "0.5", "60", 0x5004007B},    {"5", "46", "60", 0x5004007B},
                        {"5", "20", "1", 0x0004043B},      {"5", "20", "90", 0x0004043B},
                        {"5", "30", "30", 0x50040134},     {"", "20", "60", 0x5004007B},
                        {"abc", "20", "60", 0x5004007B}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.l << " " << c.a << " " << c.n);
    hs::clearEvents();
    std::ostringstream s;
    s << "new\ndialog 4647 set 3755 \"" << c.l << "\"\ndialog 4647 set 3756 \"" << c.a << "\"\ndialog 4647 set 3778 \""
      << c.n << "\"\ndialog 4647 ok\ndialog 4647 cancel\nrun updownsy 507\nkey enter\nexpect status 0x8300000\n";
    ASSERT_TRUE(run(s.str()));
    EXPECT_EQ(keyed(), std::vector<int64_t>{c.message});
    UpdnArrowSetting now, fresh;
    AGB_sCSys.GetUpdnArrowSetting(&now);
    EXPECT_EQ(now.yLength, fresh.yLength);   // a cancelled run leaves the setting as it was
    wz::end();
  }
}

TEST_F(Updown, TakingTheSizesOfAPickedArrowRefillsTheDialog) {
  BGB_CZum* zum = hs::test::drawing();
  auto makeLine = [&](double x) {
    B_CFormVctPt form;
    form.Add({x, 0, 0});
    form.Add({x + 100, 100, 0});
    return bobjCreate(zum->firstSheet, 56, 5, &form, 1);
  };
  B_FigNode* arrow = makeLine(0);
  B_FigNode* headless = makeLine(1000);
  B_FigNode* plain = makeLine(2000);
  acmdUpdnSetArrowAttrs(arrow, 1, 3.5, 3.5, 12, 50, 0);
  acmdUpdnSetArrowAttrs(headless, 0, 4, 4, 10, 40, 1);
  (void)plain;
  BGB_sCSys.curZid = zum->zid;
  std::ostringstream s;
  // 属性取得, two refused picks (no tip, no attribute), the arrow; then the dialog shows its
  // sizes and OK takes them.
  s << "dialog 4647 press 3752\n"
    << "run updownsy 507\nkey enter\n"
    << "pick " << headless->id << "\npick " << plain->id << "\npick " << arrow->id << "\n"
    << "dialog 4647 ok\nkey enter\nexpect status 0x2000022\n";
  ASSERT_TRUE(run(s.str()));
  UpdnArrowSetting got;
  AGB_sCSys.GetUpdnArrowSetting(&got);
  EXPECT_EQ(got.arrowStyle, 1);
  EXPECT_EQ(got.yLength, 3.5);
  EXPECT_EQ(got.apex, 12.0);
  EXPECT_EQ(got.lineAngle, 50.0);
}

// ---- step 501: markers at risers ---------------------------------------------------------------

// A run drawn by "route" that rises at its corner (3000, 0) and goes on to (3000, 3000) at
// 4800; kind "#0" rectangular 400 x 300, "#1" round 250, "#2" pipe.
std::string riserRun(const char* kind) {
  std::ostringstream s;
  s << "new\nset divideStraight 0\nrun route\npanel 1039 \"" << kind << "\"\n";
  if (std::string(kind) == "#0") s << "panel 1031 400\npanel 1032 300\n";
  s << "point 0 0\nmove 3000 0\npoint 3000 0\npanel 1014 4800\nmove 3000 3000\npoint 3000 3000\n"
       "key escape\nkey escape\nexpect idle\n";
  return s.str();
}

struct Marker {
  B_FigNode* group = nullptr;
  std::vector<tagRPT3> lead, head, shaft, piece;
  std::vector<std::vector<tagRPT3>> circles;
  std::string text;
};

class UpdownMarker : public Updown {
 protected:
  void TearDown() override {
    wz::end();
    acmdUpdnPointMarkOn() = 0;
    Updown::TearDown();
  }
  // The riser of the drawing: the member whose two ports stand on one plan point at two heights.
  B_FigNode* riser() {
    for (B_FigNode* n : hs::test::figures(hs::test::drawing())) {
      const std::vector<hs::test::PortView> d = hs::test::portsOf(n);
      if (d.size() != 2 || (n->kind & 0xFFFF) != 0x500) continue;
      const tagRPT3 a = d[0].pos, b = d[1].pos;
      if (std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6 && std::fabs(a.z - b.z) > 1) return n;
    }
    return nullptr;
  }
  static tagRPT plan(B_FigNode* n) {
    const tagRPT3 p = hs::test::port(n, 0).pos;
    return {p.x, p.y};
  }
  // The symbol of the member's usage in the drawing's settings.
  static std::string usageSymbol(B_FigNode* member) {
    BFG_AttrInfo info;
    const auto* route = static_cast<const ZBA_Route*>(bfigAttr(member, BZA_ROUTE, &info));
    if (!route) return "";
    ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(hs::test::drawing());
    const bool pipe = route->sysClass == 0 || route->sysClass == 1;
    const char* sym = pipe ? shoki->pipeYoto[route->usage].symbol : shoki->ductYoto[route->usage].symbol;
    return std::string(sym, strnlen(sym, 7));
  }
  std::vector<Marker> markers() {
    std::vector<Marker> out;
    for (B_FigNode* n : hs::test::figures(hs::test::drawing())) {
      if (!bfigAttr(n, Z_ATTRKEY_GRP_UPDOWN_ARROW, nullptr)) continue;
      Marker m;
      m.group = n;
      bool first = true;
      for (B_FigNode* k : hs::test::childrenOf(n)) {
        const hs::test::FigureView d = hs::test::view(k);
        const uint32_t kind = k->kind & 0xFFFF;
        if (kind == 56 && first) m.lead = d.points;
        else if (kind == 56 && d.points.size() == 4) m.head = d.points;
        else if (kind == 56) m.shaft = d.points;
        else if (kind == 16) m.piece = d.points;
        else if (kind == 64) m.circles.push_back(d.points);
        else if (kind == 0x70) m.text = d.text;
        first = false;
      }
      out.push_back(m);
    }
    return out;
  }
  // Lead picks after the riser: (riser + 300, + 400), then (riser + 800, + 1000).
  std::string leadPicks(const tagRPT& r, const char* before = "") {
    std::ostringstream s;
    s << "run updownsy\npoint " << r.x << " " << r.y << "\n" << before << "move " << r.x + 300 << " " << r.y + 400
      << "\npoint " << r.x + 300 << " " << r.y + 400 << "\nmove " << r.x + 800 << " " << r.y + 1000 << "\npoint "
      << r.x + 800 << " " << r.y + 1000 << "\nkey enter\n";
    return s.str();
  }
};

double angleOf(const tagRPT3& from, const tagRPT3& to) {
  double a = std::atan2(to.y - from.y, to.x - from.x) * 180 / M_PI;
  return a < 0 ? a + 360 : a;
}
double dist(const tagRPT3& a, const tagRPT3& b) { return std::hypot(a.x - b.x, a.y - b.y); }
bool samePt(const tagRPT3& a, const tagRPT3& b) { return dist(a, b) < 1e-6; }

TEST_F(UpdownMarker, AMarkerStandsAtTheRiserOfEachRunKindWithItsUsageAndItsTipWhereItRisesOrDrops) {
  struct Case {
    const char* kind;
    bool rise;   // the usage leaves the panel's rise, or (a water pipe) turns it into a drop
  };
  const Case cases[] = {{"#0", true}, {"#1", true}, {"#2", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    std::string why;
    ASSERT_TRUE(run(riserRun(c.kind), &why)) << why;
    B_FigNode* up = riser();
    ASSERT_NE(up, nullptr);
    const tagRPT r = plan(up);
    ASSERT_TRUE(run(leadPicks(r) + "expect status 0x2000022\n", &why)) << why;
    const std::vector<Marker> ms = markers();
    ASSERT_EQ(ms.size(), 1u);
    const Marker& m = ms[0];
    // The lead line runs from the riser's plan point through the picks.
    ASSERT_EQ(m.lead.size(), 3u);
    EXPECT_TRUE(samePt(m.lead[0], {r.x, r.y, 0}));
    EXPECT_TRUE(samePt(m.lead[2], {r.x + 800, r.y + 1000, 0}));
    // The shaft leaves the lead's end up to the right at the setting's 60 degrees, 20 paper
    // millimetres long at the drawing's 1:50, cut around the usage text.
    const tagRPT3 anchor{r.x + 800, r.y + 1000, 0};
    const tagRPT3 far{anchor.x + 1000 * std::cos(M_PI / 3), anchor.y + 1000 * std::sin(M_PI / 3), 0};
    const std::string sym = usageSymbol(up);
    ASSERT_FALSE(sym.empty());
    EXPECT_EQ(m.text, " " + sym + " ");
    ASSERT_EQ(m.shaft.size(), 2u);
    ASSERT_EQ(m.piece.size(), 2u);
    const tagRPT3 tip = c.rise ? far : anchor;
    const tagRPT3 tail = c.rise ? anchor : far;
    EXPECT_TRUE(samePt(m.shaft[1], tip));
    EXPECT_TRUE(samePt(m.piece[0], tail));
    EXPECT_NEAR(dist(m.shaft[0], m.piece[1]), (sym.size() + 2) * 75.0, 1e-6);   // the text's width
    // The head: a closed triangle from the tip with a horizontal base 2.4 x cos 30 paper
    // millimetres from the tip, towards the tail.
    ASSERT_EQ(m.head.size(), 4u);
    EXPECT_TRUE(samePt(m.head[0], tip));
    EXPECT_TRUE(samePt(m.head[3], tip));
    EXPECT_NEAR(m.head[1].y, m.head[2].y, 1e-9);
    EXPECT_NEAR(std::fabs(m.head[1].y - tip.y), 2.4 * std::cos(M_PI / 6) * 50, 1e-6);
    EXPECT_EQ(m.head[1].y < tip.y, c.rise);
    // The base's end on the shaft.
    EXPECT_NEAR(angleOf(anchor, m.head[2]), 60.0, 1e-6);
    BFG_AttrInfo info;
    const auto* a = static_cast<const tagZ_UpdnArrowAttr*>(bfigAttr(m.group, Z_ATTRKEY_GRP_UPDOWN_ARROW, &info));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->invalid, 0);
    EXPECT_EQ(a->upLength, a->downLength);
    EXPECT_TRUE(keyed().empty());
    wz::end();
  }
}

TEST_F(UpdownMarker, TheArrowStyleTurnsTheBarbOfARiseButLeavesADrop) {
  // The barb's direction from the tip: 180 + 60 -+ 20 for Arrow_01 (RILL, SHASE), 360 - (60 -+ 20)
  // for Arrow_03, 60 + 20 for the drop Arrow_02 whatever the arrow style.
  struct Case {
    int arrowStyle;
    int button;
    double barb;
  };
  const Case cases[] = {{0, 1067, 220}, {1, 1067, 260}, {0, 1069, 320}, {1, 1069, 280}, {0, 1068, 80}, {1, 1068, 80}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.arrowStyle << " " << c.button);
    std::string why;
    ASSERT_TRUE(run(riserRun("#0"), &why)) << why;
    UpdnArrowSetting set;
    set.arrowStyle = c.arrowStyle;
    AGB_sCSys.SetUpdnArrowSetting(&set);
    const tagRPT r = plan(riser());
    const std::string press = "panel " + std::to_string(c.button) + " 1\n";
    ASSERT_TRUE(run(leadPicks(r, press.c_str()), &why)) << why;
    const std::vector<Marker> ms = markers();
    ASSERT_EQ(ms.size(), 1u);
    const Marker& m = ms[0];
    ASSERT_EQ(m.head.size(), 4u);
    EXPECT_NEAR(angleOf(m.head[0], m.head[1]), c.barb, 1e-6);
    const auto* a = static_cast<const tagZ_UpdnArrowAttr*>(bfigAttr(m.group, Z_ATTRKEY_GRP_UPDOWN_ARROW, nullptr));
    EXPECT_EQ(a->arrowStyle, c.arrowStyle);
    wz::end();
  }
}

TEST_F(UpdownMarker, WithoutArrowheadTheMarkerHasNoHeadAndIsMarkedInvalid) {
  std::string why;
  ASSERT_TRUE(run(riserRun("#1"), &why)) << why;
  ASSERT_TRUE(run(leadPicks(plan(riser()), "panel 1054 1\n"), &why)) << why;
  const std::vector<Marker> ms = markers();
  ASSERT_EQ(ms.size(), 1u);
  EXPECT_TRUE(ms[0].head.empty());
  EXPECT_EQ(static_cast<const tagZ_UpdnArrowAttr*>(bfigAttr(ms[0].group, Z_ATTRKEY_GRP_UPDOWN_ARROW, nullptr))->invalid,
            1);
}

TEST_F(UpdownMarker, PointMarksAreTwoCirclesAtTheRiserSizedByTheMemberClass) {
  struct Case {
    const char* kind;
    double big, small;   // in paper millimetres
  };
  const Case cases[] = {{"#0", 0.5, 0.25}, {"#2", 0.25, 0.1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    std::string why;
    ASSERT_TRUE(run(riserRun(c.kind), &why)) << why;
    const tagRPT r = plan(riser());
    acmdUpdnPointMarkOn() = 0;
    ASSERT_TRUE(run(leadPicks(r, "key choice\n"), &why)) << why;
    const std::vector<Marker> ms = markers();
    ASSERT_EQ(ms.size(), 1u);
    ASSERT_EQ(ms[0].circles.size(), 2u);
    for (const auto& circle : ms[0].circles) EXPECT_TRUE(samePt(circle[0], {r.x, r.y, 0}));
    EXPECT_NEAR(dist(ms[0].circles[0][0], ms[0].circles[0][1]), c.big * 50, 1e-9);
    EXPECT_NEAR(dist(ms[0].circles[1][0], ms[0].circles[1][1]), c.small * 50, 1e-9);
    wz::end();
  }
}

TEST_F(UpdownMarker, RefusalsKeepTheDrawingAsItWas) {
  std::string why;
  ASSERT_TRUE(run(riserRun("#0"), &why)) << why;
  const size_t before = hs::test::figures(hs::test::drawing()).size();
  const tagRPT r = plan(riser());
  // Nothing at the first pick: the pick is refused and asked for again.
  ASSERT_TRUE(run("run updownsy\npoint 9000 9000\nexpect status 0x8300000\n", &why)) << why;
  // A horizontal straight alone is no candidate: its level part has no vertical part.
  ASSERT_TRUE(run("point 1500 200\nexpect status 0x8300000\n", &why)) << why;
  // A length out of range refuses the lead picks with its message.
  std::ostringstream s;
  s << "point " << r.x << " " << r.y << "\npanel 1063 5\npoint " << r.x + 300 << " " << r.y + 400
    << "\nexpect status 0x8300000\nexpect message 0x50040078\n";
  ASSERT_TRUE(run(s.str(), &why)) << why;
  // A usage text wider than the shaft: the marker is deleted with its message.
  std::ostringstream t;
  t << "panel 1063 10\npanel 1066 ABCDEFGH\npoint " << r.x + 300 << " " << r.y + 400 << "\nkey enter\n"
    << "expect status 0x2000022\nexpect message 0x500400CE\n";
  ASSERT_TRUE(run(t.str(), &why)) << why;
  EXPECT_TRUE(markers().empty());
  EXPECT_EQ(hs::test::figures(hs::test::drawing()).size(), before);
}

TEST_F(UpdownMarker, AThroughMarkerHasTwoHalvesOnEitherSideOfTheCentre) {
  std::string why;
  ASSERT_TRUE(run(riserRun("#0"), &why)) << why;
  const tagRPT r = plan(riser());
  std::ostringstream s;
  // Arrow_05 switches to a through marker: the input restarts; then the upper end, the lower end.
  s << "run updownsy\npoint " << r.x << " " << r.y << "\npanel 3504 1\n"
    << "move " << r.x << " " << r.y + 600 << "\npoint " << r.x << " " << r.y + 600 << "\n"
    << "move " << r.x << " " << r.y - 900 << "\npoint " << r.x << " " << r.y - 900 << "\n"
    << "expect status 0x2000022\n";
  ASSERT_TRUE(run(s.str(), &why)) << why;
  const std::vector<Marker> ms = markers();
  ASSERT_EQ(ms.size(), 2u);
  // Each half's lead runs from the centre along the 60 degree slant to the end's height.
  const double heights[2] = {r.y + 600, r.y - 900};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(ms[i].lead.size(), 2u);
    EXPECT_TRUE(samePt(ms[i].lead[0], {r.x, r.y, 0}));
    EXPECT_NEAR(ms[i].lead[1].y, heights[i], 1e-6);
    EXPECT_NEAR(std::fmod(angleOf(ms[i].lead[0], ms[i].lead[1]), 180.0), 60.0, 1e-6);
  }
  // The first half's shaft runs up from its end to its tip; the second half's shaft runs down
  // from its end, where its tip stands.
  ASSERT_EQ(ms[0].head.size(), 4u);
  ASSERT_EQ(ms[1].head.size(), 4u);
  EXPECT_NEAR(ms[0].head[0].y, heights[0] + 1000 * std::sin(M_PI / 3), 1e-6);
  EXPECT_NEAR(ms[1].head[0].y, heights[1], 1e-6);
  EXPECT_NEAR(std::min(ms[1].shaft[0].y, ms[1].piece[0].y), heights[1] - 1000 * std::sin(M_PI / 3), 1e-6);
}

// ---- step 503: automatic arrows over several risers ----------------------------------------------

// Two runs that rise at their corners: a pipe rising at (3000, 0) and a run of `second` rising
// at its corner (3500, 500).
std::string twoRisers(const char* second) {
  std::ostringstream s;
  s << "new\nset divideStraight 0\nrun route\npanel 1039 \"#2\"\npoint 0 0\nmove 3000 0\npoint 3000 0\n"
       "panel 1014 4000\nmove 3000 3000\npoint 3000 3000\nkey escape\nkey escape\n"
       "run route\npanel 1039 \"" << second << "\"\n";
  if (std::string(second) == "#0") s << "panel 1031 400\npanel 1032 300\n";
  s << "panel 1014 2650\npoint 0 500\nmove 3500 500\npoint 3500 500\npanel 1014 4000\nmove 3500 3000\n"
       "point 3500 3000\nkey escape\nkey escape\nexpect idle\n";
  return s.str();
}

class UpdownAuto : public UpdownMarker {
 protected:
  std::vector<B_FigNode*> risers() {
    std::vector<B_FigNode*> out;
    for (B_FigNode* n : hs::test::figures(hs::test::drawing())) {
      const std::vector<hs::test::PortView> d = hs::test::portsOf(n);
      if (d.size() != 2 || (n->kind & 0xFFFF) != 0x500) continue;
      const tagRPT3 a = d[0].pos, b = d[1].pos;
      if (std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6 && std::fabs(a.z - b.z) > 1) out.push_back(n);
    }
    return out;
  }
  // The picks of the two risers (the usage dialog confirmed for each), the base point at the
  // first riser and one lead point above it; `panel` is run once the panel is open.
  std::string layout(const tagRPT& a, const tagRPT& b, const char* dialogA, const char* dialogB,
                     const char* panel = "") {
    std::ostringstream s;
    s << "run updownsy 503\n" << dialogA << "point " << a.x << " " << a.y << "\n" << dialogB << "point " << b.x << " "
      << b.y << "\nkey enter\npoint " << a.x << " " << a.y << "\n" << panel << "move " << a.x << " " << a.y + 1500
      << "\npoint " << a.x << " " << a.y + 1500 << "\nanswer no\nkey enter\nexpect status 0x2000022\n";
    return s.str();
  }
  struct Arrow {
    B_FigNode* node;
    std::vector<tagRPT3> tip, body;
    std::string text;
    uint32_t linked;
  };
  // The middle of an arrow's body, where a pick finds the arrow.
  static tagRPT3 bodyMiddle(const Arrow& a) {
    return {(a.body[0].x + a.body[1].x) / 2, (a.body[0].y + a.body[1].y) / 2, 0};
  }
  // The set of the drawing: its lead, horizontal line and arrows.
  bool readSet(std::vector<tagRPT3>* lead, std::vector<tagRPT3>* hline, std::vector<Arrow>* arrows) {
    B_FigNode* set = nullptr;
    for (B_FigNode* n : hs::test::figures(hs::test::drawing()))
      if (bfigAttr(n, Z_ATTRKEY_GRP_UPDOWN_ARROW, nullptr)) set = n;
    if (!set) return false;
    for (B_FigNode* k : hs::test::childrenOf(set)) {
      const uint32_t kind = k->kind & 0xFFFF;
      if (kind == 56) *lead = hs::test::axisOf(k);
      if (kind == 16) *hline = hs::test::axisOf(k);
      if (kind != 336) continue;
      Arrow a{k, {}, {}, "", 0};
      for (B_FigNode* p : hs::test::childrenOf(k)) {
        const hs::test::FigureView d = hs::test::view(p);
        if ((p->kind & 0xFFFF) == 56) (d.points.size() == 4 ? a.tip : a.body) = d.points;
        if ((p->kind & 0xFFFF) == 0x70) a.text = d.text;
      }
      BFG_AttrInfo info;
      const auto* link = static_cast<const uint8_t*>(bfigAttr(k, Z_ATTRKEY_GRP_UPDOWN_LINK, &info));
      if (link && info.length == 8) std::memcpy(&a.linked, link, 4);
      arrows->push_back(a);
    }
    return true;
  }
};

TEST_F(UpdownAuto, OneArrowPerPickedRiserStandsOnTheLeadsLineLinkedToItsMember) {
  struct Case {
    const char* order;   // item of the order list
    double step;         // the next base's x offset: the 5 mm spacing at 1:50, either way
  };
  const Case cases[] = {{"#0", 250}, {"#1", -250}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    std::string why;
    ASSERT_TRUE(run(twoRisers("#0"), &why)) << why;
    const std::vector<B_FigNode*> up = risers();
    ASSERT_EQ(up.size(), 2u);
    const tagRPT a = plan(up[0]), b = plan(up[1]);
    // The pipe keeps its usage's symbol; the duct's is chosen as a duct usage in the dialog.
    const std::string panel = std::string("panel 3152 \"") + c.order + "\"\n";
    ASSERT_TRUE(run(layout(a, b, "dialog 4530 ok\n", "dialog 4530 press 3146\ndialog 4530 ok\n", panel.c_str()), &why))
        << why;
    std::vector<tagRPT3> lead, hline;
    std::vector<Arrow> arrows;
    ASSERT_TRUE(readSet(&lead, &hline, &arrows));
    ASSERT_EQ(lead.size(), 2u);
    EXPECT_TRUE(samePt(lead[0], {a.x, a.y, 0}));
    EXPECT_TRUE(samePt(lead[1], {a.x, a.y + 1500, 0}));
    ASSERT_EQ(hline.size(), 2u);
    EXPECT_TRUE(samePt(hline[1], {a.x + c.step, a.y + 1500, 0}));
    ASSERT_EQ(arrows.size(), 2u);
    const std::string symbols[2] = {usageSymbol(up[0]), usageSymbol(up[1])};
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      const Arrow& ar = arrows[static_cast<size_t>(i)];
      const tagRPT3 base{a.x + i * c.step, a.y + 1500, 0};
      const tagRPT3 far{base.x + 1000 * std::cos(M_PI / 3), base.y + 1000 * std::sin(M_PI / 3), 0};
      // Linked to a member of that riser: the riser or an elbow with an end on its plan point.
      B_FigNode* member = bfigGetConnect(ar.node, 7);
      ASSERT_NE(member, nullptr);
      EXPECT_EQ(ar.linked, member->id);
      const tagRPT r = plan(up[static_cast<size_t>(i)]);
      bool touches = false;
      for (const hs::test::PortView& port : hs::test::portsOf(member))
        touches = touches || (std::fabs(port.pos.x - r.x) < 1e-6 && std::fabs(port.pos.y - r.y) < 1e-6);
      EXPECT_TRUE(touches);
      EXPECT_EQ(ar.text, " " + symbols[i] + " ");
      ASSERT_EQ(ar.tip.size(), 4u);
      // The water pipe drops: its tip stands on the line; the duct rises: its tip is the far end.
      EXPECT_TRUE(samePt(ar.tip[0], i == 0 ? base : far));
      ASSERT_EQ(ar.body.size(), 2u);
      EXPECT_TRUE(samePt(ar.body[1], i == 0 ? base : far));
    }
    wz::end();
  }
}

TEST_F(UpdownAuto, WithoutMembersOrWithTheUsageDialogCancelledNothingIsLaidOut) {
  std::string why;
  ASSERT_TRUE(run(twoRisers("#2"), &why)) << why;
  const tagRPT a = plan(risers()[0]);
  std::ostringstream s;
  s << "run updownsy 503\npoint 9000 9000\nexpect status 0x8300000\n"
    << "dialog 4530 cancel\npoint " << a.x << " " << a.y << "\nexpect status 0x8300000\n"
    << "key enter\nexpect status 0x8300003\n";
  ASSERT_TRUE(run(s.str(), &why)) << why;
  ASSERT_NE(acmdUpdnMemberRows(), nullptr);
  EXPECT_EQ(acmdUpdnMemberRows()->GetSize(), 0u);
  std::vector<tagRPT3> lead, hline;
  std::vector<Arrow> arrows;
  EXPECT_FALSE(readSet(&lead, &hline, &arrows));
}

// ---- step 505: changing a picked arrow ----------------------------------------------------------

TEST_F(UpdownAuto, AChangedArrowIsRebuiltInItsPlaceWithTheDialogsChoices) {
  // With the settings' arrow angle as the arrows were drawn, and with another angle set since:
  // the picked arrow's direction is the quadrant of its own line, and a tip left on is rebuilt
  // as it stood.
  struct Case {
    double angle;
    bool tipOff;
  };
  for (const Case& c : {Case{60.0, true}, Case{45.0, false}}) {
    SCOPED_TRACE(c.angle);
    std::string why;
    ASSERT_TRUE(run(twoRisers("#2"), &why)) << why;
    const std::vector<B_FigNode*> up = risers();
    const tagRPT a = plan(up[0]), b = plan(up[1]);
    ASSERT_TRUE(run(layout(a, b, "dialog 4530 ok\n", "dialog 4530 ok\n"), &why)) << why;
    wz::end();
    UpdnArrowSetting setting;
    AGB_sCSys.GetUpdnArrowSetting(&setting);
    setting.lineAngle = c.angle;
    AGB_sCSys.SetUpdnArrowSetting(&setting);
    std::vector<tagRPT3> lead, hline;
    std::vector<Arrow> before;
    ASSERT_TRUE(readSet(&lead, &hline, &before));
    ASSERT_EQ(before.size(), 2u);
    B_FigNode* member = bfigGetConnect(before[1].node, 7);
    ASSERT_NE(member, nullptr);
    // The second arrow's body, halfway up: cancelled once, then the symbol "HW" (and no tip).
    const tagRPT3 mid = bodyMiddle(before[1]);
    std::ostringstream s;
    s << "run updownsy 505\ndialog 4531 cancel\npick " << mid.x << " " << mid.y << "\nexpect status 0x8300000\n"
      << (c.tipOff ? "dialog 4531 set 1054 1\n" : "") << "dialog 4531 set 3150 HW\ndialog 4531 ok\npick " << mid.x
      << " " << mid.y << "\nexpect status 0x2000022\n";
    ASSERT_TRUE(run(s.str(), &why)) << why;
    std::vector<Arrow> after;
    ASSERT_TRUE(readSet(&lead, &hline, &after));
    ASSERT_EQ(after.size(), 2u);
    // The first arrow is untouched; the second stands on the same lead, drops to the same base,
    // has its tip or none and carries the new symbol, still linked to its riser.
    EXPECT_EQ(after[0].node, before[0].node);
    const Arrow& changed = after[1];
    EXPECT_NE(changed.node, before[1].node);
    if (c.tipOff) {
      EXPECT_TRUE(changed.tip.empty());
    } else {
      ASSERT_EQ(changed.tip.size(), before[1].tip.size());
      for (size_t i = 0; i < changed.tip.size(); ++i) EXPECT_TRUE(samePt(changed.tip[i], before[1].tip[i])) << i;
    }
    EXPECT_EQ(changed.text, " HW ");
    ASSERT_EQ(changed.body.size(), 2u);
    EXPECT_TRUE(samePt(changed.body[1], before[1].body[1]));
    EXPECT_EQ(changed.linked, before[1].linked);
    EXPECT_EQ(bfigGetConnect(changed.node, 7), member);
    wz::end();
  }
}

TEST_F(UpdownAuto, APickOnSomethingThatIsNoArrowIsRefused) {
  std::string why;
  ASSERT_TRUE(run(twoRisers("#2"), &why)) << why;
  ASSERT_TRUE(run("run updownsy 505\npick 1500 0\n", &why)) << why;
  EXPECT_EQ(wz::currentInput(), 0);
  EXPECT_NE(wz::lastStatus(), 0x2000022);
}

TEST_F(UpdownAuto, AfterALayoutTheFourthInputChangesAPickedArrowOfTheSet) {
  std::string why;
  ASSERT_TRUE(run(twoRisers("#2"), &why)) << why;
  const std::vector<B_FigNode*> up = risers();
  const tagRPT a = plan(up[0]), b = plan(up[1]);
  std::ostringstream s;
  // The layout asks whether to change an arrow: yes. The first arrow's body is picked and its
  // symbol changed; asked whether to change another: no, and the step has done its work.
  s << "run updownsy 503\ndialog 4530 ok\npoint " << a.x << " " << a.y << "\ndialog 4530 ok\npoint " << b.x << " "
    << b.y << "\nkey enter\npoint " << a.x << " " << a.y << "\nmove " << a.x << " " << a.y + 1500 << "\npoint "
    << a.x << " " << a.y + 1500 << "\nanswer yes\nkey enter\nexpect status 0x8300001\n";
  ASSERT_TRUE(run(s.str(), &why)) << why;
  std::vector<tagRPT3> lead, hline;
  std::vector<Arrow> before;
  ASSERT_TRUE(readSet(&lead, &hline, &before));
  ASSERT_EQ(before.size(), 2u);
  const tagRPT3 mid = bodyMiddle(before[0]);
  std::ostringstream t;
  t << "dialog 4531 set 3150 CDS\ndialog 4531 ok\nanswer no\npick " << mid.x << " " << mid.y
    << "\nexpect message 0x500400C2 no\nexpect status 0x2000022\n";
  ASSERT_TRUE(run(t.str(), &why)) << why;
  std::vector<Arrow> after;
  ASSERT_TRUE(readSet(&lead, &hline, &after));
  ASSERT_EQ(after.size(), 2u);
  // The rebuilt arrow joins the set after the one left as it was.
  EXPECT_EQ(after[0].node, before[1].node);
  const Arrow& changed = after[1];
  EXPECT_EQ(changed.linked, before[0].linked);
  EXPECT_EQ(changed.text, " CDS ");
  ASSERT_EQ(changed.tip.size(), 4u);
  EXPECT_TRUE(samePt(changed.tip[0], before[0].tip[0]));
}

// ---- step 503's fourth input: reading a picked arrow piece by piece ------------------------------

class UpdownEditPick : public UpdownAuto {
 protected:
  // The laid-out set of the two risers (pipe dropping first, duct rising second) and its arrows.
  B_FigNode* layOut(std::vector<Arrow>* arrows) {
    std::string why;
    EXPECT_TRUE(run(twoRisers("#2"), &why)) << why;
    const std::vector<B_FigNode*> up = risers();
    EXPECT_EQ(up.size(), 2u);
    if (up.size() != 2) return nullptr;
    EXPECT_TRUE(run(layout(plan(up[0]), plan(up[1]), "dialog 4530 ok\n", "dialog 4530 ok\n"), &why)) << why;
    wz::end();
    std::vector<tagRPT3> lead, hline;
    EXPECT_TRUE(readSet(&lead, &hline, arrows));
    for (B_FigNode* n : hs::test::figures(hs::test::drawing()))
      if (bfigAttr(n, Z_ATTRKEY_GRP_UPDOWN_ARROW, nullptr)) return n;
    return nullptr;
  }
  static std::vector<B_FigNode*> pieces(const Arrow& a) { return hs::test::childrenOf(a.node); }
  static tagRPT at(const tagRPT3& p) { return {p.x, p.y}; }
  static bool same(const tagRPT& a, const tagRPT3& b) { return std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6; }
};

TEST_F(UpdownEditPick, EachPieceOfAnArrowReadsTheSameArrowWithItsDirectionFromTheTip) {
  std::vector<Arrow> arrows;
  B_FigNode* set = layOut(&arrows);
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(arrows.size(), 2u);
  const int16_t zid = BGB_sCSys.curZid;
  // The arrows as drawn: tip, body, frame line and text; both pipes drop, their tips on the set's
  // line, so the tip's slant from its barb to its end is the line angle plus 180.
  struct Expect {
    int direction, rise;
  };
  const Expect expect[2] = {{1, 0}, {1, 0}};
  for (size_t i = 0; i < 2; ++i) {
    const std::vector<B_FigNode*> p = pieces(arrows[i]);
    ASSERT_EQ(p.size(), 4u);
    const std::vector<tagRPT3> tip = hs::test::axisOf(p[0]), frame = hs::test::axisOf(p[2]);
    for (size_t k = 0; k < 4; ++k) {
      SCOPED_TRACE(testing::Message() << "arrow " << i << " piece " << k);
      ASSERT_EQ(acmdUpdnLoadEditArrowOf(set, p[k], zid), 0);
      const tagACMD_UpdnArrowContext& c = acmdUpdnArrowContext();
      EXPECT_EQ(c.OldArrow, set);
      EXPECT_EQ(c.PickedFigure, arrows[i].node);
      EXPECT_EQ(c.LinkedMember, bfigGetConnect(arrows[i].node, 7));
      EXPECT_EQ(c.LineTypeSource, p[0]);
      EXPECT_EQ(c.CurRow.arrowShown, 1);
      EXPECT_EQ(c.ArrowDirection, expect[i].direction);
      EXPECT_EQ(c.CurRow.rise, expect[i].rise);
      // The lead runs from the frame line's start (on the set's line or the far end) to the tip.
      EXPECT_TRUE(same(c.LeadStart, frame[0]));
      EXPECT_TRUE(same(c.LeadEnd, tip[0]));
      EXPECT_EQ(std::string(c.CurRow.symbol), arrows[i].text.substr(1, arrows[i].text.size() - 2));
      EXPECT_EQ(c.OldParts[0], p[3]);
      EXPECT_EQ(c.OwnTextColor, 0);   // the text has the lines' colour
      // The member the rebuild keeps as the body: the body itself, or the picked line.
      EXPECT_EQ(c.CurRow.member, k == 2 ? p[2] : p[1]);
    }
  }
}

TEST_F(UpdownEditPick, ASymbolOfItsOwnColourAndBlanksIsReadWithoutThemAndNonArrowsAreRefused) {
  std::vector<Arrow> arrows;
  B_FigNode* set = layOut(&arrows);
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(arrows.size(), 2u);
  const int16_t zid = BGB_sCSys.curZid;
  std::vector<B_FigNode*> p = pieces(arrows[1]);
  ASSERT_EQ(p.size(), 4u);
  hs::test::setText(p[3], "  XY   ");
  hs::test::setColour(p[3], 3);
  ASSERT_EQ(acmdUpdnLoadEditArrowOf(set, p[3], zid), 0);
  EXPECT_EQ(std::string(acmdUpdnArrowContext().CurRow.symbol), "XY");
  EXPECT_EQ(acmdUpdnArrowContext().OwnTextColor, 1);
  EXPECT_EQ(acmdUpdnArrowContext().TextColor, 3u);
  // The set's own lead polyline is linked to nothing; a window that is gone refuses too.
  B_FigNode* lead = hs::test::childrenOf(set)[0];
  ASSERT_EQ(lead->kind & 0xFFFF, 56u);
  EXPECT_EQ(acmdUpdnLoadEditArrowOf(set, lead, zid), BCD_CB_REFUSE);
  EXPECT_EQ(acmdUpdnLoadEditArrowOf(set, p[1], static_cast<int16_t>(zid + 77)), BCD_CB_REFUSE);
  // The symbol's previous member is the arrow's first member: no lead line to read.
  bobjDelete(p[1], 0);
  bobjDelete(p[2], 0);
  EXPECT_EQ(acmdUpdnLoadEditArrowOf(set, p[3], zid), BCD_CB_REFUSE);
  // The previous member of the tip is none; of the text, the tip.
  EXPECT_EQ(acmdUpdnPrevSibling(p[0]), nullptr);
  EXPECT_EQ(acmdUpdnPrevSibling(p[3]), p[0]);
  EXPECT_EQ(acmdUpdnPrevSibling(set), nullptr);
}

TEST_F(UpdownAuto, ACentreMarkLayoutLaysOneSetOnEachSideOfTheCentre) {
  // The first point above the centre, or level with it: the pointer level with the centre puts
  // the first half on the upper side, so that a point below it still lays the lower half.
  struct Case {
    double dx, dy;   // the first point from the centre (the second is 900 below the centre)
  };
  for (const Case& c : {Case{0, 600}, Case{400, 0}}) {
    SCOPED_TRACE(c.dy);
    std::string why;
    ASSERT_TRUE(run(twoRisers("#2"), &why)) << why;
    const std::vector<B_FigNode*> up = risers();
    const tagRPT a = plan(up[0]), b = plan(up[1]);
    std::ostringstream s;
    // Arrow_05 switches to the centre-mark angle once the panel is open: the lead input
    // restarts; then the first point and one below the centre.
    s << "run updownsy 503\ndialog 4530 ok\npoint " << a.x << " " << a.y << "\ndialog 4530 ok\npoint " << b.x << " "
      << b.y << "\nkey enter\npoint " << a.x << " " << a.y << "\npanel 3504 1\nmove " << a.x + c.dx << " "
      << a.y + c.dy << "\npoint " << a.x + c.dx << " " << a.y + c.dy << "\nmove " << a.x << " " << a.y - 900
      << "\nanswer no\npoint " << a.x << " " << a.y - 900 << "\nexpect status 0x2000022\n";
    ASSERT_TRUE(run(s.str(), &why)) << why;
    std::vector<B_FigNode*> sets;
    for (B_FigNode* n : hs::test::figures(hs::test::drawing()))
      if (bfigAttr(n, Z_ATTRKEY_GRP_UPDOWN_ARROW, nullptr)) sets.push_back(n);
    ASSERT_EQ(sets.size(), 2u);
    // Each half's lead runs from the centre along the 60-degree slant to its point's height; its
    // arrows stand from the lead's end at the 250 spacing, so their tips lie 250 apart.
    const double heights[2] = {a.y + c.dy, a.y - 900};
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      std::vector<tagRPT3> lead;
      std::vector<tagRPT3> tips;   // the tips of the arrows, one per row
      for (B_FigNode* k : hs::test::childrenOf(sets[static_cast<size_t>(i)])) {
        if ((k->kind & 0xFFFF) == 56) lead = hs::test::axisOf(k);
        if ((k->kind & 0xFFFF) != 336) continue;
        for (B_FigNode* p : hs::test::childrenOf(k))
          if ((p->kind & 0xFFFF) == 56 && hs::test::axisOf(p).size() == 4) tips.push_back(hs::test::axisOf(p)[0]);
      }
      ASSERT_EQ(tips.size(), 2u);
      EXPECT_NEAR(tips[1].x - tips[0].x, 250, 1e-6);
      // a half level with the centre has a lead without length, which is not drawn
      if (heights[i] == a.y) continue;
      ASSERT_EQ(lead.size(), 2u);
      EXPECT_TRUE(samePt(lead[0], {a.x, a.y, 0}));
      const tagRPT3 end{a.x + (heights[i] - a.y) / std::tan(M_PI / 3), heights[i], 0};
      EXPECT_TRUE(samePt(lead[1], end));
    }
    wz::end();
  }
}

// ---- the usage-symbol lists ------------------------------------------------------------------------

TEST_F(UpdownMarker, TheUsersOwnSymbolsAreSavedInTheHostAndComeFirstWhenTheListsAreFilledAgain) {
  std::string why;
  ASSERT_TRUE(run("new\n", &why)) << why;
  acmdUpdnDuctSymbols().RemoveAll();
  acmdUpdnPipeSymbols().RemoveAll();
  acmdUpdnLoadUsageDefaults(hs::test::drawing());
  const uint32_t defaults = acmdUpdnDuctSymbols().GetSize();
  ASSERT_GT(defaults, 1u);
  const std::string second = acmdUpdnDuctSymbols()[1].text;
  // A new symbol goes to the front and is saved; a known one only moves to the front and, being
  // a symbol of the settings, is not saved.
  acmdUpdnRememberUsage("XA", 1);
  acmdUpdnRememberUsage(second.c_str(), 1);
  EXPECT_EQ(std::string(acmdUpdnDuctSymbols()[0].text), second);
  EXPECT_EQ(std::string(acmdUpdnDuctSymbols()[1].text), "XA");
  EXPECT_EQ(acmdUpdnDuctSymbols().GetSize(), defaults + 1);
  tagAGB_UpdnYoto saved;
  AGB_sCSys.GetUpdnYoto(&saved);
  EXPECT_STREQ(saved.duct[0], "XA");
  EXPECT_STREQ(saved.duct[1], "");
  // Filled again: the settings' symbols, then the saved ones in front of them.
  acmdUpdnDuctSymbols().RemoveAll();
  acmdUpdnPipeSymbols().RemoveAll();
  acmdUpdnLoadUsageDefaults(hs::test::drawing());
  acmdUpdnLoadSavedUsages();
  EXPECT_EQ(std::string(acmdUpdnDuctSymbols()[0].text), "XA");
  EXPECT_EQ(acmdUpdnDuctSymbols().GetSize(), defaults + 1);
  // With 18 duct names listed only the first two saved names find room.
  tagAGB_UpdnYoto many;
  for (int i = 0; i < 5; ++i) {
    const std::string name = "U" + std::to_string(i);
    std::memcpy(many.duct[i], name.data(), name.size());
  }
  AGB_sCSys.SetUpdnYoto(&many);
  acmdUpdnDuctSymbols().RemoveAll();
  for (int i = 0; i < 18; ++i) {
    tagACD_UpdnSymbol e{};
    const std::string name = "D" + std::to_string(i);
    std::memcpy(e.text, name.data(), name.size());
    acmdUpdnDuctSymbols().Add(e);
  }
  acmdUpdnLoadSavedUsages();
  ASSERT_EQ(acmdUpdnDuctSymbols().GetSize(), 20u);
  EXPECT_EQ(std::string(acmdUpdnDuctSymbols()[0].text), "U0");
  EXPECT_EQ(std::string(acmdUpdnDuctSymbols()[1].text), "U1");
  EXPECT_EQ(std::string(acmdUpdnDuctSymbols()[2].text), "D0");
  acmdUpdnDuctSymbols().RemoveAll();
  acmdUpdnPipeSymbols().RemoveAll();
}

// ---- step 506: the size change -----------------------------------------------------------------

// Two sets over the same risers, the second laid out after the setting's apex angle became 10.
// Both selected: the apex field is blank (the sets differ) and L is given, so each set takes the
// new tip length and keeps its own apex and slant; its tips are then L x 50 high at 1:50.
TEST_F(UpdownAuto, ABlankSizeKeepsEachArrowsOwnWhileTheGivenOneIsTakenByAll) {
  std::string why;
  ASSERT_TRUE(run(twoRisers("#2"), &why)) << why;
  const std::vector<B_FigNode*> up = risers();
  ASSERT_EQ(up.size(), 2u);
  const tagRPT a = plan(up[0]), b = plan(up[1]);
  ASSERT_TRUE(run(layout(a, b, "dialog 4530 ok\n", "dialog 4530 ok\n"), &why)) << why;
  ASSERT_TRUE(run("run updownsy 507\ndialog 4647 set 3756 \"10\"\ndialog 4647 ok\nkey enter\n"
                  "expect status 0x2000022\n", &why)) << why;
  ASSERT_TRUE(run(layout(a, b, "dialog 4530 ok\n", "dialog 4530 ok\n"), &why)) << why;
  std::vector<B_FigNode*> sets;
  for (B_FigNode* n : hs::test::figures(hs::test::drawing()))
    if (bfigAttr(n, Z_ATTRKEY_GRP_UPDOWN_ARROW, nullptr)) sets.push_back(n);
  ASSERT_EQ(sets.size(), 2u);
  std::ostringstream s;
  s << "run updownsy 506\npick " << sets[0]->id << "\npick " << sets[1]->id
    << "\ndialog 4647 set 3755 \"4\"\ndialog 4647 ok\nkey enter\nexpect status 0x2000022\n";
  ASSERT_TRUE(run(s.str(), &why)) << why;
  const double apex[2] = {20, 10};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    BFG_AttrInfo info;
    const auto* r = static_cast<const tagZ_UpdnArrowAttr*>(bfigAttr(sets[size_t(i)], Z_ATTRKEY_GRP_UPDOWN_ARROW, &info));
    ASSERT_NE(r, nullptr);
    EXPECT_DOUBLE_EQ(r->upLength, 4.0);
    EXPECT_DOUBLE_EQ(r->downLength, 4.0);
    EXPECT_DOUBLE_EQ(r->apex, apex[i]);
    EXPECT_EQ(r->invalid, 0);
    const auto* r2 = static_cast<const tagZ_UpdnArrowAttr2*>(bfigAttr(sets[size_t(i)], Z_ATTRKEY_GRP_UPDOWN_ARROW2, &info));
    ASSERT_NE(r2, nullptr);
    EXPECT_DOUBLE_EQ(r2->angle, 60.0);
    int tips = 0;
    for (B_FigNode* k : hs::test::childrenOf(sets[size_t(i)])) {
      if ((k->kind & 0xFFFF) != 336) continue;
      for (B_FigNode* p : hs::test::childrenOf(k)) {
        const std::vector<tagRPT3>& pts = hs::test::axisOf(p);
        if ((p->kind & 0xFFFF) != 56 || pts.size() != 4) continue;
        ++tips;
        EXPECT_NEAR(std::fabs(pts[1].y - pts[0].y), 200.0, 1e-6);
        // The barb leaves the tip at the arrow's own apex from the slanted line.
        const double barb = std::atan2(std::fabs(pts[1].y - pts[0].y), std::fabs(pts[1].x - pts[0].x)) * 180 / M_PI;
        EXPECT_NEAR(std::fabs(60.0 - barb), apex[i], 1e-6);
      }
    }
    EXPECT_EQ(tips, 2);
  }
  wz::end();
}

// An arrow standing on nothing of its own (a tipless arrow taken out of its set) turns about the
// end whose height is nearer to the point the user gives: here the upper end stays and the lead
// keeps its length at the new slant of 45 degrees.
TEST_F(UpdownAuto, AnArrowOnNothingTurnsAboutTheEndNearerToTheGivenPoint) {
  std::string why;
  ASSERT_TRUE(run(twoRisers("#2"), &why)) << why;
  const std::vector<B_FigNode*> up = risers();
  const tagRPT a = plan(up[0]), b = plan(up[1]);
  ASSERT_TRUE(run(layout(a, b, "dialog 4530 ok\n", "dialog 4530 ok\n"), &why)) << why;
  std::vector<tagRPT3> lead, hline;
  std::vector<Arrow> arrows;
  ASSERT_TRUE(readSet(&lead, &hline, &arrows));
  ASSERT_EQ(arrows.size(), 2u);
  const tagRPT3 mid = bodyMiddle(arrows[1]);
  std::ostringstream t;
  t << "run updownsy 505\ndialog 4531 set 1054 1\ndialog 4531 ok\npick " << mid.x << " " << mid.y
    << "\nexpect status 0x2000022\nkey escape\n";
  ASSERT_TRUE(run(t.str(), &why)) << why;
  B_FigNode* set = nullptr;
  for (B_FigNode* n : hs::test::figures(hs::test::drawing()))
    if (bfigAttr(n, Z_ATTRKEY_GRP_UPDOWN_ARROW, nullptr)) set = n;
  ASSERT_NE(set, nullptr);
  ASSERT_GT(bobjExplode(set, 0), 0);
  bobjDelete(set, 0);
  // The tipless arrow: a group of its body, its line and its symbol.
  auto tipless = [] {
    for (B_FigNode* n : hs::test::figures(hs::test::drawing()))
      if ((n->kind & 0xFFFF) == 336 && hs::test::childrenOf(n).size() == 3) return n;
    return static_cast<B_FigNode*>(nullptr);
  };
  B_FigNode* arrow = tipless();
  ASSERT_NE(arrow, nullptr);
  ACC_CUpdnLineInfo before;
  ASSERT_TRUE(accUpdnLineAnalyze(&before, hs::test::childrenOf(arrow)[0], 0));
  const tagRPT upper = before.base.y > before.tip.y ? before.base : before.tip;
  const tagRPT lower = before.base.y > before.tip.y ? before.tip : before.base;
  const double length = std::hypot(upper.x - lower.x, upper.y - lower.y);
  std::ostringstream s;
  s << "run updownsy 506\npick " << arrow->id << "\ndialog 4647 set 3778 \"45\"\ndialog 4647 ok\nkey enter\n"
    << "move " << upper.x << " " << upper.y + 100 << "\npoint " << upper.x << " " << upper.y + 100
    << "\nexpect status 0x2000022\nkey escape\n";
  ASSERT_TRUE(run(s.str(), &why)) << why;
  B_FigNode* rebuilt = tipless();
  ASSERT_NE(rebuilt, nullptr);
  ACC_CUpdnLineInfo after;
  ASSERT_TRUE(accUpdnLineAnalyze(&after, hs::test::childrenOf(rebuilt)[0], 0));
  const tagRPT hi = after.base.y > after.tip.y ? after.base : after.tip;
  const tagRPT lo = after.base.y > after.tip.y ? after.tip : after.base;
  EXPECT_NEAR(hi.x, upper.x, 1e-6);
  EXPECT_NEAR(hi.y, upper.y, 1e-6);
  EXPECT_NEAR(std::hypot(hi.x - lo.x, hi.y - lo.y), length, 1e-6);
  EXPECT_NEAR(std::fabs(hi.y - lo.y), std::fabs(hi.x - lo.x), 1e-6);
  wz::end();
}

// ---- the figure helpers of the size change and the line analysis ------------------------------

B_CFormVctPt formOf(uint32_t kind, std::initializer_list<tagRPT3> pts) {
  B_CFormVctPt f;
  f.SetDefault(kind);
  f.kind = kind;
  f.color = 3;
  f.layer = 7;
  for (const tagRPT3& p : pts) f.Add(p);
  return f;
}

TEST(UpdnFigureHelpers, SegmentsOfEachKindBecomeTwoPointLinesWithTheirAttributes) {
  struct Case {
    uint32_t kind;
    B_CFormVctPt in;
    std::vector<tagRPT3> want;
  } cases[] = {
      {16, formOf(16, {{1, 2, 0}, {5, 9, 0}}), {{1, 2, 0}, {5, 9, 0}}},
      {24, formOf(24, {{10, 40, 0}, {30, 40, 0}}), {{10, 40, 0}, {30, 40, 0}}},
      {32, formOf(32, {{7, -5, 0}, {7, 15, 0}}), {{7, -5, 0}, {7, 15, 0}}},
      {56, formOf(56, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}), {}},   // no segment: attributes only
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.kind);
    B_CFormVctPt out = formOf(56, {{99, 99, 0}});
    accUpdnMakeSegment(&out, &c.in);
    EXPECT_EQ(out.kind, 16u);
    EXPECT_EQ(out.color, 3u);
    EXPECT_EQ(out.layer, 7);
    ASSERT_EQ(out.GetNum(), c.want.size());
    for (size_t i = 0; i < c.want.size(); ++i) {
      EXPECT_DOUBLE_EQ(out.GetPt(uint32_t(i)).x, c.want[i].x);
      EXPECT_DOUBLE_EQ(out.GetPt(uint32_t(i)).y, c.want[i].y);
    }
  }
  // The copy of a polyline keeps its points but not its attributes.
  const B_CFormVctPt tri = formOf(56, {{0, 0, 0}, {4, 0, 0}, {2, 3, 0}, {0, 0, 0}});
  B_CFormVctPt copy;
  accUpdnCopyPolyline(&copy, &tri);
  EXPECT_EQ(copy.kind, 56u);
  EXPECT_EQ(copy.color, B_CStdAttr(56).color);
  ASSERT_EQ(copy.GetNum(), 4u);
  EXPECT_DOUBLE_EQ(copy.GetPt(2).y, 3);
}

TEST(UpdnFigureHelpers, ACircleGivesAnArcStartingAndEndingOnItsRightAndAnArcIsCopied) {
  const B_CFormVctPt circle = formOf(64, {{100, 50, 0}, {125, 50, 0}});
  B_CFormVctPt arc;
  EXPECT_EQ(acmdUpdnCopyArcForm(&arc, &circle), &arc);
  EXPECT_EQ(arc.kind, 72u);
  EXPECT_EQ(arc.color, 3u);
  ASSERT_EQ(arc.GetNum(), 3u);
  EXPECT_DOUBLE_EQ(arc.GetPt(0).x, 100);
  for (uint32_t i : {1u, 2u}) {
    EXPECT_DOUBLE_EQ(arc.GetPt(i).x, 125);
    EXPECT_DOUBLE_EQ(arc.GetPt(i).y, 50);
  }
  const B_CFormVctPt half = formOf(72, {{0, 0, 0}, {-10, 0, 0}, {10, 0, 0}});
  acmdUpdnCopyArcForm(&arc, &half);
  EXPECT_DOUBLE_EQ(arc.GetPt(1).x, -10);
  EXPECT_DOUBLE_EQ(arc.GetPt(2).x, 10);
  // Another kind leaves the arc as it was.
  const B_CFormVctPt line = formOf(16, {{1, 1, 0}, {2, 2, 0}});
  acmdUpdnCopyArcForm(&arc, &line);
  EXPECT_EQ(arc.kind, 72u);
  EXPECT_DOUBLE_EQ(arc.GetPt(1).x, -10);
}

// ---- step 502: the order of the sizes and the placeholders ----------------------------------------

tagACD_UpdnSizeItem sizeItem(int16_t kind, B_FigNode* member, tagRPT lead, tagRPT memberPoint = {}) {
  tagACD_UpdnSizeItem it;
  it.kind = kind;
  it.member = member;
  it.leadPoint = lead;
  it.memberPoint = memberPoint;
  return it;
}

TEST(UpdnSizeOrder, ComparatorsAnswerByLeadPointThenMemberPoint) {
  B_FigNode* lo = reinterpret_cast<B_FigNode*>(0x1000);
  B_FigNode* hi = reinterpret_cast<B_FigNode*>(0x2000);
  struct Case {
    const char* what;
    tagACD_UpdnSizeItem a, b;
    int x, xy;
  };
  const Case cases[] = {
      {"same place, kind and member", sizeItem(0x2000, lo, {0, 0}), sizeItem(0x2000, lo, {0, 0}), 0, 0},
      {"same place, smaller kind first", sizeItem(0, lo, {0, 0}), sizeItem(0x2000, lo, {0, 0}), 1, 1},
      {"same place, same kind, smaller member", sizeItem(1, lo, {0, 0}), sizeItem(1, hi, {0, 0}), 1, 1},
      {"same place, larger kind", sizeItem(0x3001, lo, {0, 0}), sizeItem(1, lo, {0, 0}), -1, -1},
      {"left of the other", sizeItem(0, lo, {0, 0}), sizeItem(0, hi, {10, 0}), -1, -1},
      {"right of the other", sizeItem(0, lo, {10, 0}), sizeItem(0, hi, {0, 0}), 1, 1},
      // equal x: the member point's x decides the x order, the lead's height the xy order
      {"equal x, member left", sizeItem(0, lo, {5, 0}, {1, 0}), sizeItem(0, hi, {5, 9}, {2, 0}), -1, -1},
      {"equal x, member right", sizeItem(0, lo, {5, 9}, {3, 0}), sizeItem(0, hi, {5, 0}, {2, 0}), 1, 1},
      {"equal x and member x", sizeItem(0, lo, {5, 9}, {2, 4}), sizeItem(0, hi, {5, 0}, {2, 7}), 1, 1},
      {"equal lead x, below", sizeItem(0, lo, {5, 0}, {2, 4}), sizeItem(0, hi, {5, 9}, {2, 7}), 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(acmdUpdnCompareX(&c.a, &c.b), c.x);
    EXPECT_EQ(acmdUpdnCompareXY(&c.a, &c.b), c.xy);
    EXPECT_EQ(acmdUpdnCompareXDesc(&c.a, &c.b), -c.x);
    EXPECT_EQ(acmdUpdnCompareXYDesc(&c.a, &c.b), -c.xy);
  }
}

TEST(UpdnSizeOrder, PlaceholdersCarryTheirUnitOnlyWithTheFlag) {
  struct Case {
    int kind;
    const char* withUnit;
    const char* without;
  };
  const Case cases[] = {{1, "---×---", "---×---"},
                        {0x1001, "---φ", "---"},
                        {0x2001, "---A", "---"},
                        {0x3001, "---φ×---φ", "---×---"}};
  for (const Case& c : cases) {
    EXPECT_STREQ(acmdUpdnPlaceholderText(c.kind, 1), c.withUnit) << c.kind;
    EXPECT_STREQ(acmdUpdnPlaceholderText(c.kind, 0), c.without) << c.kind;
  }
}

TEST_F(Updown, SizesJoinInPlaceOrderOrPickOrderAndUndoNarrowsTheRun) {
  tagACMD_UpdnSizeRec& r = acmdUpdnSizeRecord();
  ACD_UpdnSizeItems items(10, 10);
  CString joined;
  B_CAEAR<tagRPT> points(10, 10);
  r.items = &items;
  r.joined = &joined;
  r.points = &points;
  r.runMode = 1;
  const char* texts[] = {"32A", "50A", "25A"};
  const double ys[] = {1000, 0, 500};
  for (int i = 0; i < 3; ++i) {
    tagACD_UpdnSizeItem it = sizeItem(0x2000, nullptr, {1500, ys[i]});
    std::strcpy(it.text, texts[i]);
    items.Add(it);
    points.Add(tagRPT{1500, ys[i]});
  }
  acmdUpdnJoinSizeTexts(&joined, 0);
  EXPECT_EQ(joined.str(), "50A,25A,32A");
  acmdUpdnJoinSizeTexts(&joined, 1);
  EXPECT_EQ(joined.str(), "32A,25A,50A");
  const std::vector<tagACD_UpdnSizeItem> picked = acmdUpdnSortedItems(&acmdUpdnCompareXY, 1);
  ASSERT_EQ(picked.size(), 3u);
  EXPECT_STREQ(picked[0].text, "32A");
  EXPECT_STREQ(picked[2].text, "25A");
  // Taking back the last size: the run from the first point to the farthest remaining one.
  acmdUpdnUndoLastSize();
  EXPECT_EQ(items.GetSize(), 2u);
  EXPECT_EQ(joined.str(), "50A,32A");
  EXPECT_DOUBLE_EQ(r.runStart.y, 1000);
  EXPECT_DOUBLE_EQ(r.runEnd.y, 0);
  acmdUpdnUndoLastSize();
  EXPECT_DOUBLE_EQ(r.runStart.y, 1000);
  EXPECT_DOUBLE_EQ(r.runEnd.y, 1000);
  r.items = nullptr;
  r.joined = nullptr;
  r.points = nullptr;
  items.Free();
  points.Free();
}

// ---- the manual panel's rows ----------------------------------------------------------------------

TEST_F(Updown, ManualRowsEnableTheirButtonsByCountAndSelectionAndMoveWithoutTheirLayers) {
  ACD_UpDownArrowRows rows(10, 10);
  ACD_UpdnSymbolList duct(10, 10), pipe(10, 10);
  ACD_UpDownManual panel(nullptr);
  panel.SetLists(&rows, &duct, &pipe);
  tagACD_UpDownArrowSetting v;
  panel.Open(bwndGetMainFrame(nullptr), &v);
  ASSERT_TRUE(panel.HasWindow());
  // An empty list shows one default row; with one row only adding is open.
  ASSERT_EQ(rows.GetSize(), 1u);
  EXPECT_STREQ(rows[0].symbol, "SA");
  EXPECT_EQ(rows[0].rise, 1);
  EXPECT_TRUE(panel.IsCtlEnabled(IDC_UPD3_ADD));
  for (int id : {IDC_UPD3_EDIT, IDC_UPD3_DELETE, IDC_UPD3_UP, IDC_UPD3_DOWN, IDC_UPD3_ORDER, IDC_UPD3_HLINE_ON,
                 IDC_UPD3_SPACING})
    EXPECT_FALSE(panel.IsCtlEnabled(id)) << id;
  const char* symbols[] = {"SA", "RA", "OA"};
  for (int i = 1; i < 3; ++i) {
    tagACD_UpDownArrowRow r = acdUpdnNewManualRow();
    std::strcpy(r.symbol, symbols[i]);
    rows.Add(r);
  }
  for (uint32_t i = 0; i < 3; ++i) rows[i].layer = static_cast<int32_t>(10 + i);
  panel.FillRows();
  HWND list = panel.CtlHwnd(IDC_UPD3_LIST);
  struct Case {
    int select;
    bool edit, del, up, down;
  };
  const Case cases[] = {{0, true, true, false, true}, {1, true, true, true, true}, {2, true, true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.select);
    ASSERT_TRUE(hs::setControlValue(list, "#" + std::to_string(c.select)));
    EXPECT_EQ(panel.IsCtlEnabled(IDC_UPD3_EDIT), c.edit);
    EXPECT_EQ(panel.IsCtlEnabled(IDC_UPD3_DELETE), c.del);
    EXPECT_EQ(panel.IsCtlEnabled(IDC_UPD3_UP), c.up);
    EXPECT_EQ(panel.IsCtlEnabled(IDC_UPD3_DOWN), c.down);
    EXPECT_TRUE(panel.IsCtlEnabled(IDC_UPD3_ORDER));
  }
  // The last row moved up: the two rows exchange their contents, each keeps its layer.
  ASSERT_TRUE(hs::pressControl(panel.CtlHwnd(IDC_UPD3_UP)));
  EXPECT_STREQ(rows[1].symbol, "OA");
  EXPECT_STREQ(rows[2].symbol, "RA");
  EXPECT_EQ(rows[1].layer, 11);
  EXPECT_EQ(rows[2].layer, 12);
  EXPECT_EQ(::SendMessageA(list, LB_GETCURSEL, 0, 0), 1);
  // The colour cells draw samples of the colours their management numbers name; a number
  // outside the colour table draws the default ink.
  rows[0].lineColor = 4;
  rows[0].tipColor = 300;
  rows[0].arrowShown = 1;
  panel.FillRows();
  char line[256] = {};
  ASSERT_GT(::SendMessageA(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(line)), 0);
  const std::string drawn = line;
  EXPECT_NE(drawn.find("\tcolor 4\t"), std::string::npos) << drawn;
  EXPECT_NE(drawn.find("\tcolor 0\t"), std::string::npos) << drawn;
  panel.DestroyWindow();
  rows.Free();
}

// ---- a rise/drop line drawn by hand ------------------------------------------------------------

// A rise/drop line grouped by hand (no link to its member, no rise/drop attribute) is found
// through the riser at its lead-in's end; the group's chain decides whether it is a line at all:
// a pair of circles may stand before the text, a single circle may not; a line whose ends meet
// no member and no other figure is no line.
TEST_F(UpdownMarker, AHandDrawnLineIsFoundThroughTheRiserAtTheEndOfItsLeadIn) {
  struct Case {
    const char* name;
    int circles;     // circles between the second line and the text
    double offset;   // how far the whole line stands off the riser (x)
    bool found;
  };
  const Case cases[] = {
      {"plain", 0, 0, true}, {"two circles", 2, 0, true}, {"one circle", 1, 0, false}, {"off the riser", 0, 20000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    ASSERT_TRUE(run(riserRun("#0"), &why)) << why;
    B_FigNode* up = riser();
    ASSERT_NE(up, nullptr);
    const tagRPT r0 = plan(up);
    const tagRPT r{r0.x + c.offset, r0.y};
    BGB_CSheet* sheet = hs::test::drawing()->firstSheet;
    auto make = [&](uint32_t kind, std::initializer_list<tagRPT3> pts) {
      B_CFormVctPt f = formOf(kind, pts);
      return bobjCreate(sheet, kind, 5, &f, 1);
    };
    const tagRPT3 base{r.x, r.y + 1500, 0};
    const tagRPT3 far{base.x + 1000 * std::cos(M_PI / 3), base.y + 1000 * std::sin(M_PI / 3), 0};
    std::vector<B_FigNode*> kids;
    kids.push_back(make(16, {{r.x, r.y, 0}, base}));                  // lead-in from the riser
    kids.push_back(make(16, {base, far}));                            // the slanted line
    kids.push_back(make(16, {base, {base.x + 600, base.y, 0}}));      // the horizontal line
    for (int i = 0; i < c.circles; ++i) kids.push_back(make(64, {{base.x + 700, base.y, 0}, {base.x + 750, base.y, 0}}));
    B_CFormString text;
    text.attr.SetDefault(FIG_KIND_TEXT);
    text.attr.color = 5;
    text.str.x = base.x + 800;
    text.str.y = base.y;
    text.text = " SA ";
    kids.push_back(bobjCreate(sheet, FIG_KIND_TEXT, 5, &text, 1));
    for (B_FigNode* k : kids) ASSERT_NE(k, nullptr);
    B_FigNode* top = bobjGroup(FIG_KIND_GROUP, static_cast<int>(kids.size()), kids.data());
    ASSERT_NE(top, nullptr);
    ACC_CUpdnLineInfo info;
    EXPECT_EQ(accUpdnLineAnalyze(&info, kids[1], 1), c.found ? 1 : 0);
    if (!c.found) continue;
    EXPECT_EQ(info.group, top);
    ASSERT_NE(info.member, nullptr);
    // the member is the riser, or a fitting with an end on its plan point
    bool touches = false;
    for (const hs::test::PortView& port : hs::test::portsOf(info.member))
      touches = touches || (std::fabs(port.pos.x - r.x) < 1e-6 && std::fabs(port.pos.y - r.y) < 1e-6);
    EXPECT_TRUE(touches);
    EXPECT_EQ(info.line1, kids[1]);
    EXPECT_EQ(info.line2, kids[2]);
    EXPECT_EQ(info.textFig, kids.back());
    EXPECT_EQ(info.arrow, nullptr);
    EXPECT_EQ(info.text, "SA");
    EXPECT_EQ(info.textColourOwn, 1);
    EXPECT_EQ(info.textColour, 5u);
    EXPECT_EQ(info.memberSort, 1);   // a duct riser
    // from the horizontal line's start up the slanted line: 60 degrees, the first quadrant
    EXPECT_TRUE(samePt({info.base.x, info.base.y, 0}, base));
    EXPECT_TRUE(samePt({info.tip.x, info.tip.y, 0}, far));
    EXPECT_EQ(info.quadrant, 0);
    EXPECT_EQ(info.upward, 1);
  }
}

// The lead-in of a group drawn by hand: a segment followed by a single line must meet it; a
// closed triangle is an arrowhead, never a lead-in.
class UpdnTopGroup : public HostTest {};

TEST_F(UpdnTopGroup, ALeadInSegmentMustMeetASingleLineAndATriangleIsNoLeadIn) {
  BGB_CZum* zum = hs::test::newDrawing();
  ASSERT_NE(zum, nullptr);
  BGB_CSheet* sheet = zum->firstSheet;
  auto make = [&](uint32_t kind, std::initializer_list<tagRPT3> pts) {
    B_CFormVctPt f = formOf(kind, pts);
    return bobjCreate(sheet, kind, 5, &f, 1);
  };
  struct Case {
    const char* name;
    std::vector<B_FigNode*> chain;
    int matches;
  };
  const Case cases[] = {
      {"lead meets the line", {make(16, {{0, 0, 0}, {0, 100, 0}}), make(16, {{0, 100, 0}, {50, 187, 0}})}, 1},
      {"lead apart from the line", {make(16, {{0, 0, 0}, {0, 100, 0}}), make(16, {{10, 100, 0}, {60, 187, 0}})}, 0},
      {"point lead-in", {make(8, {{0, 0, 0}}), make(16, {{0, 100, 0}, {50, 187, 0}})}, 1},
      {"triangle first",
       {make(56, {{0, 0, 0}, {10, 0, 0}, {5, 8, 0}, {0, 0, 0}}), make(16, {{0, 100, 0}, {50, 187, 0}})}, 0},
      {"lead-in alone", {make(24, {{0, 0, 0}, {100, 0, 0}})}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    B_FigNode* top = bobjGroup(FIG_KIND_GROUP, static_cast<int>(c.chain.size()), c.chain.data());
    ASSERT_NE(top, nullptr);
    ACC_CUpdnLineInfo info;
    EXPECT_EQ(accUpdnMatchTopGroup(&info, bfigNodeChild(top, 0)), c.matches);
    if (c.matches) {
      EXPECT_EQ(info.line1, c.chain[1]);
    }
  }
}

}  // namespace
