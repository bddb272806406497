// The rise/drop symbol command "updownsy" through the host's session engine: the stored line
// settings and their halves, the two rise/drop attributes and their dumps, and the arrow size
// setting with its dialog.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ACC_Updw.h"
#include "ACMDSRCH.h"
#include "ACMDUPDW.h"
#include "acd_upd6.h"
#include "bcm_debugattr.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "session.h"
#include "ventui.h"
#include "wizard.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace {

namespace wz = hs::wizard;

class Updown : public ::testing::Test {
 protected:
  void SetUp() override {
    hs::resetAll();
    session = std::make_unique<hs::app::Session>();
    if (!wz::hasLookup()) wz::addLookup("aerolith", reinterpret_cast<BCD_SearchFunc>(&Aerolith_Search));
  }
  void TearDown() override {
    wz::end();
    acmdSteps_updownsy.stepNo = 0;
    session.reset();
    hs::resetAll();
  }
  bool run(const std::string& text, std::string* why = nullptr) {
    std::ostringstream err;
    const bool ok = session->runText("updown", text, err);
    if (why) *why = err.str();
    return ok;
  }
  // The keyed messages shown, in order.
  static std::vector<int64_t> keyed() {
    std::vector<int64_t> out;
    for (const hs::Event& e : hs::events())
      if (e.kind == "keyed") out.push_back(e.code);
    return out;
  }
  std::unique_ptr<hs::app::Session> session;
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

class UpdnStore : public ::testing::Test {
 protected:
  void SetUp() override { hs::resetAll(); }
  void TearDown() override { hs::resetAll(); }
};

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
  BGB_CZum* zum = hs::fig::currentDrawing();
  B_CFormVctPt form;
  form.kind = 56;
  form.Add({0, 0, 0});
  form.Add({100, 100, 0});
  B_FigNode* line = bobjCreate(zum->firstSheet, 56, 5, &form, 1);
  ASSERT_NE(line, nullptr);
  UpdnArrowSetting s;
  s.spec = 0x101;   // only the low byte is stored
  s.yLength = 2.5;
  s.apex = 15;
  s.lineAngle = 45;
  ASSERT_EQ(acmdUpdnSetArrowAttrsFromSettings(line, &s, 7), 1);
  BFG_AttrInfo info;
  const auto* a = static_cast<const tagZ_UpdnArrowAttr*>(bfigAttr(line, Z_ATTRKEY_GRP_UPDOWN_ARROW, &info));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(info.length, 32u);
  EXPECT_EQ(a->invalid, 1);
  EXPECT_EQ(a->spec, 1);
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
  EXPECT_EQ(s.spec, 1);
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
  BGB_CZum* zum = hs::fig::currentDrawing();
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
  EXPECT_EQ(got.spec, 1);
  EXPECT_EQ(got.yLength, 3.5);
  EXPECT_EQ(got.apex, 12.0);
  EXPECT_EQ(got.lineAngle, 50.0);
}

}  // namespace
