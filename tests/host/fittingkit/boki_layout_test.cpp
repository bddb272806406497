// The layout records and text formats of annotation texts: what a text placed by the host
// starts with, each mask bit of a layout or format change writing its own field alone, the
// group numbers of a member's annotations, and the refusals for figures that are no
// annotation text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "bform.h"
#include "codekit.h"
#include "member_msgs.h"
#include "part_drawing.h"
#include "part_record.h"
#include "figstore_internal.h"
#include "zbo_bokilayout.h"
#include "zgb_bokistr.h"

namespace {

class BokiLayout : public PartDrawing {
 protected:
  B_FigNode* text(B_FigNode* member, const char* t) {
    tagACD_TextPlaceParm r;
    r.kind = ZBO_ITEM_NAME;
    r.member = member;
    std::strncpy(r.text, t, sizeof r.text - 1);
    return bobjCreate(sheet, 0x50070, ZBO_CREATE_TEXT, &r, 1);
  }
  static ZBO_BokiLayout layout(B_FigNode* t) {
    void* reply[2] = {nullptr, nullptr};
    ZBO_BokiLayout l{};
    EXPECT_EQ(bobjSend(t, ZBO_MSG_LAYOUT, reply), 0);
    if (reply[0]) std::memcpy(&l, reply[0], sizeof l);
    return l;
  }
  static ZBO_TextFormat format(B_FigNode* t) {
    ZBO_TextFormat f;
    EXPECT_EQ(bobjSend(t, ZBO_MSG_TEXT_FORMAT, &f), 0);
    return f;
  }
};

TEST_F(BokiLayout, APlacedTextHasTheDefaults) {
  B_FigNode* d = duct({0, 0, 0}, {3000, 0, 0});
  B_FigNode* t = text(d, "SA-1");
  ASSERT_TRUE(t);
  const ZBO_BokiLayout l = layout(t);
  EXPECT_EQ(l.group, 0);
  EXPECT_EQ(l.row, 0);
  EXPECT_EQ(l.outside, 1);
  EXPECT_EQ(l.singleByte, 1);
  EXPECT_DOUBLE_EQ(l.rowSpc, ZBO_DEFAULT_ROW_SPACING);
  // Asking kept nothing on the text.
  EXPECT_EQ(bfigAttr(t, ZBO_LAYOUT_GROUP, nullptr), nullptr);
  const ZBO_TextFormat f = format(t);
  EXPECT_DOUBLE_EQ(f.height, ZBO_DEFAULT_TEXT_HEIGHT);
  EXPECT_DOUBLE_EQ(f.width, ZBO_DEFAULT_TEXT_HEIGHT);
  EXPECT_STREQ(f.font, ZBO_DEFAULT_FONT);
}

// Each bit writes its field and leaves the others as they were.
TEST_F(BokiLayout, EachLayoutMaskBitWritesItsFieldAlone) {
  struct Case {
    int32_t mask;
    uint8_t group, row, outside, single, follows;
    double item, rowSpc, member;
  };
  const double r0 = ZBO_DEFAULT_ROW_SPACING;
  const Case cases[] = {
      {ZBO_LAYOUT_GROUP_ROW, 7, 2, 1, 1, 0, 0, r0, 0},
      {ZBO_LAYOUT_COLOR_FOLLOWS, 0, 0, 1, 1, 1, 0, r0, 0},
      {ZBO_LAYOUT_OUTSIDE, 0, 0, 0, 1, 0, 0, r0, 0},
      {ZBO_LAYOUT_SINGLE_BYTE, 0, 0, 1, 0, 0, 0, r0, 0},
      {ZBO_LAYOUT_ITEM_SPC, 0, 0, 1, 1, 0, 1.25, r0, 0},
      {ZBO_LAYOUT_ROW_SPC, 0, 0, 1, 1, 0, 0, 2.5, 0},
      {ZBO_LAYOUT_MEMBER_SPC, 0, 0, 1, 1, 0, 0, r0, -4},
      {0x74, 0, 0, 0, 1, 0, 1.25, 2.5, -4},
  };
  B_FigNode* d = duct({0, 0, 0}, {3000, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    B_FigNode* t = text(d, "SA-1");
    ASSERT_TRUE(t);
    ZBO_BokiLayout in;
    in.group = 7, in.row = 2, in.outside = 0, in.singleByte = 0, in.colorFollows = 1, in.itemSpc = 1.25,
    in.rowSpc = 2.5, in.memberSpc = -4;
    int32_t mask = c.mask;
    void* set[2] = {&in, &mask};
    ASSERT_EQ(bobjSend(t, ZBO_MSG_SET_LAYOUT, set), 0);
    const ZBO_BokiLayout l = layout(t);
    EXPECT_EQ(l.group, c.group);
    EXPECT_EQ(l.row, c.row);
    EXPECT_EQ(l.outside, c.outside);
    EXPECT_EQ(l.singleByte, c.single);
    EXPECT_EQ(l.colorFollows, c.follows);
    EXPECT_DOUBLE_EQ(l.itemSpc, c.item);
    EXPECT_DOUBLE_EQ(l.rowSpc, c.rowSpc);
    EXPECT_DOUBLE_EQ(l.memberSpc, c.member);
  }
}

// A word-pattern number alone changes nothing (it goes with the values it names); every other
// bit writes its value.
TEST_F(BokiLayout, EachFormatMaskBitWritesItsValueAndAPatternAloneNothing) {
  struct Case {
    int32_t mask;
    double height, width, spacing;
    int8_t slant;
    uint8_t pattern;
    const char* font;
    uint32_t color;
  };
  const Case cases[] = {
      {ZBO_FORMAT_PATTERN, 3, 3, 0, 0, 0, ZBO_DEFAULT_FONT, 0},
      {ZBO_FORMAT_PATTERN | ZBO_FORMAT_HEIGHT, 4.5, 3, 0, 0, 2, ZBO_DEFAULT_FONT, 0},
      {ZBO_FORMAT_WIDTH, 3, 2.5, 0, 0, 0, ZBO_DEFAULT_FONT, 0},
      {ZBO_FORMAT_SPACING, 3, 3, 0.5, 0, 0, ZBO_DEFAULT_FONT, 0},
      {ZBO_FORMAT_SLANT, 3, 3, 0, 15, 0, ZBO_DEFAULT_FONT, 0},
      {ZBO_FORMAT_FONT, 3, 3, 0, 0, 0, "ＭＳ 明朝", 0},
      {ZBO_FORMAT_COLOR, 3, 3, 0, 0, 0, ZBO_DEFAULT_FONT, 5},
  };
  B_FigNode* d = duct({0, 0, 0}, {3000, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    B_FigNode* t = text(d, "SA-1");
    ASSERT_TRUE(t);
    ZBO_TextFormatChange ch;
    ch.format.height = 4.5, ch.format.width = 2.5, ch.format.spacing = 0.5, ch.format.slant = 15, ch.format.pattern = 2;
    std::snprintf(ch.format.font, sizeof ch.format.font, "%s", "ＭＳ 明朝");
    ch.mask = c.mask;
    ch.color = 5;
    ASSERT_EQ(bobjSend(t, ZBO_MSG_SET_TEXT_FORMAT, &ch), 0);
    const ZBO_TextFormat f = format(t);
    EXPECT_DOUBLE_EQ(f.height, c.height);
    EXPECT_DOUBLE_EQ(f.width, c.width);
    EXPECT_DOUBLE_EQ(f.spacing, c.spacing);
    EXPECT_EQ(f.slant, c.slant);
    EXPECT_EQ(f.pattern, c.pattern);
    EXPECT_STREQ(f.font, c.font);
    B_CFormString s;
    ASSERT_TRUE(bobjGetFormString(t, &s));
    EXPECT_EQ(s.attr.color, c.color);
  }
}

TEST_F(BokiLayout, SingleByteFlagAndRefusalsForOtherFigures) {
  B_FigNode* d = duct({0, 0, 0}, {3000, 0, 0});
  B_FigNode* t = text(d, "SA-1");
  int32_t off = 0;
  ASSERT_EQ(bobjSend(t, ZBO_MSG_SET_SINGLE_BYTE, &off), 0);
  EXPECT_EQ(layout(t).singleByte, 0);
  void* reply[2] = {nullptr, nullptr};
  ZBO_TextFormat f;
  EXPECT_EQ(bobjSend(d, ZBO_MSG_LAYOUT, reply), FIG_MSG_REFUSED);
  EXPECT_EQ(reply[0], nullptr);
  EXPECT_EQ(bobjSend(d, ZBO_MSG_TEXT_FORMAT, &f), FIG_MSG_REFUSED);
  EXPECT_EQ(bobjSend(t, ZBO_MSG_SET_SINGLE_BYTE, nullptr), FIG_MSG_REFUSED);
}

// The first group number that no text of the member uses, from 1; texts of other members and
// texts without a group do not count.
TEST_F(BokiLayout, FreeGroupNumberOfAMember) {
  B_FigNode* d = duct({0, 0, 0}, {3000, 0, 0});
  B_FigNode* other = duct({0, 1000, 0}, {3000, 1000, 0});
  EXPECT_EQ(zboFreeBokiGroup(d), 1);
  auto grouped = [&](B_FigNode* m, uint8_t g) {
    B_FigNode* t = text(m, "X");
    ZBO_BokiLayout in;
    in.group = g;
    int32_t mask = ZBO_LAYOUT_GROUP_ROW;
    void* set[2] = {&in, &mask};
    bobjSend(t, ZBO_MSG_SET_LAYOUT, set);
  };
  text(d, "no group");
  grouped(other, 1);
  EXPECT_EQ(zboFreeBokiGroup(d), 1);
  grouped(d, 1);
  grouped(d, 3);
  EXPECT_EQ(zboFreeBokiGroup(d), 2);
  grouped(d, 2);
  EXPECT_EQ(zboFreeBokiGroup(d), 4);
  EXPECT_EQ(zboFreeBokiGroup(nullptr), 0);
}

// The box of an annotation text: from its insertion point, a byte half a character wide, the
// character spacing between characters, sizes on paper times the drawing's scale.
TEST_F(BokiLayout, TextBoxFollowsItsTextFormatAndTheDrawingsScale) {
  zum->scaleDen = 50;
  B_FigNode* d = duct({0, 0, 0}, {3000, 0, 0});
  struct Case {
    const char* text;
    double width, spacing, height;
    double w, h;   // expected, drawing units
  };
  const Case cases[] = {
      {"SA-1", 3, 0, 3, 4 * 1.5 * 50, 150},            // four bytes of the default 3 mm
      {"SA-1", 4, 1, 2.5, (4 * 2 + 3 * 1) * 50, 125},   // three gaps of 1 mm
      {"ダクト", 3, 0.5, 3, (6 * 1.5 + 2 * 0.5) * 50, 150},   // three double-byte characters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    B_FigNode* t = text(d, c.text);
    ZBO_TextFormatChange ch;
    ch.format.width = c.width;
    ch.format.spacing = c.spacing;
    ch.format.height = c.height;
    ch.mask = ZBO_FORMAT_WIDTH | ZBO_FORMAT_SPACING | ZBO_FORMAT_HEIGHT;
    ASSERT_EQ(bobjSend(t, ZBO_MSG_SET_TEXT_FORMAT, &ch), 0);
    ZBO_TextBox b;
    ASSERT_EQ(bobjSend(t, ZBO_MSG_TEXT_BOX, &b), 0);
    EXPECT_DOUBLE_EQ(b.x1, 0);
    EXPECT_DOUBLE_EQ(b.y1, 0);
    EXPECT_NEAR(b.x2 - b.x1, c.w, 1e-9);
    EXPECT_NEAR(b.y2 - b.y1, c.h, 1e-9);
    EXPECT_EQ(b.justify, 1);
  }
  ZBO_TextBox b;
  EXPECT_EQ(bobjSend(d, ZBO_MSG_TEXT_BOX, &b), FIG_MSG_REFUSED);
}

// The attachment segment of a group runs under its first row's line (the rows of the first
// row's parity) from the left end of its leftmost text to the right end of its rightmost; a
// leader is aimed at it with its bend at the end nearer its old bend and keeps its start.
TEST_F(BokiLayout, GroupSegmentAndLeaderAim) {
  zum->scaleDen = 1;
  B_FigNode* d = duct({0, 0, 0}, {3000, 0, 0});
  auto row = [&](const char* t, uint8_t group, uint8_t r, double x, double y) {
    tagACD_TextPlaceParm p;
    p.kind = ZBO_ITEM_NAME;
    p.member = d;
    p.x = x, p.y = y;
    std::strncpy(p.text, t, sizeof p.text - 1);
    B_FigNode* n = bobjCreate(sheet, 0x50070, ZBO_CREATE_TEXT, &p, 1);
    ZBO_BokiLayout in;
    in.group = group, in.row = r;
    int32_t mask = ZBO_LAYOUT_GROUP_ROW;
    void* set[2] = {&in, &mask};
    bobjSend(n, ZBO_MSG_SET_LAYOUT, set);
    return n;
  };
  row("AB", 2, 3, 1100, 500);     // 3 wide at 3 mm, 1:1
  row("ABCD", 2, 1, 1000, 500);   // 6 wide
  row("ABCDEFGH", 2, 2, 900, 400);   // the lower line is not under the upper one
  row("X", 5, 1, 0, 0);
  ZBO_GroupSegmentReq req;
  req.group = 2;
  ASSERT_EQ(bobjSend(d, ZBO_MSG_GROUP_SEGMENT, &req), 0);
  EXPECT_DOUBLE_EQ(req.seg[0], 1000);
  EXPECT_DOUBLE_EQ(req.seg[1], 500);
  EXPECT_DOUBLE_EQ(req.seg[2], 1103);
  EXPECT_DOUBLE_EQ(req.seg[3], 500);
  req.group = 3;
  EXPECT_EQ(bobjSend(d, ZBO_MSG_GROUP_SEGMENT, &req), FIG_MSG_REFUSED);

  // A leader to group 2 (known by its bend at the first row) aimed at a segment.
  B_FigNode* lead = hs::fig::createFigure(sheet, 0x60150);
  hs::fig::data(lead)->points = {{500, 200, 0}, {1000, 500, 0}, {1006, 500, 0}};
  bfigSetConnect(d, ZBO_LEAD_FIRST, lead);
  bfigSetConnect(lead, ZBO_LEAD_FIRST, d);
  void* reply[4] = {nullptr, nullptr, nullptr, nullptr};
  ASSERT_EQ(bobjSend(lead, ZBO_MSG_LEADER_REC, reply), 0);
  ASSERT_TRUE(reply[2]);
  EXPECT_EQ(static_cast<const ZBO_LeaderRec*>(reply[2])->group, 2);
  const tagRPT seg[2] = {{1400, 800}, {900, 800}};
  ASSERT_EQ(bobjSend(lead, ZBO_MSG_LEADER_AIM, const_cast<tagRPT*>(seg)), 0);
  const auto& pts = hs::fig::data(lead)->points;
  EXPECT_DOUBLE_EQ(pts[0].x, 500);
  EXPECT_DOUBLE_EQ(pts[0].y, 200);
  EXPECT_DOUBLE_EQ(pts[1].x, 900);   // nearer the old bend at (1000, 500)
  EXPECT_DOUBLE_EQ(pts[1].y, 800);
  EXPECT_DOUBLE_EQ(pts[2].x, 1400);
  // Its bend no longer meets a text, and it still leads to group 2.
  reply[2] = nullptr;
  ASSERT_EQ(bobjSend(lead, ZBO_MSG_LEADER_REC, reply), 0);
  EXPECT_EQ(static_cast<const ZBO_LeaderRec*>(reply[2])->group, 2);
  // Figures that are no leader, a leader whose bend meets no text.
  EXPECT_EQ(bobjSend(d, ZBO_MSG_LEADER_REC, reply), FIG_MSG_REFUSED);
  B_FigNode* stray = hs::fig::createFigure(sheet, 0x60150);
  hs::fig::data(stray)->points = {{0, 0, 0}, {50, 50, 0}, {60, 50, 0}};
  bfigSetConnect(stray, ZBO_LEAD_FIRST, d);
  EXPECT_EQ(bobjSend(stray, ZBO_MSG_LEADER_REC, reply), FIG_MSG_REFUSED);
}

// A member drawn single-line answers the single-line query with 1, one drawn double-line with
// 0; figures the part engine did not make refuse it.
TEST_F(BokiLayout, SingleLineQueryOfMembers) {
  for (uint8_t style : {uint8_t(1), uint8_t(2)}) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "DDCTD01STT", {0, 0, 0}, {{3000, 0, 0}, {0, 0, 1}});
    sizes(&attr, 400, 300, 2, 0);
    rec.drawStyle = style;
    B_FigNode* m = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_TRUE(m);
    EXPECT_EQ(bobjSend(m, ZFG_MSG_IS_SINGLE_LINE, nullptr), style == 1 ? 1 : 0);
  }
  EXPECT_EQ(bobjSend(figure(), ZFG_MSG_IS_SINGLE_LINE, nullptr), FIG_MSG_REFUSED);
}

// The settings object's per-kind values: indices 0 to 3, others read 0 and set nothing.
TEST(BokiStringAttr, KindValuesOfTheFourIndicesOnly) {
  ZGB_CBoki_String_Attr s;
  for (int i : {-1, 0, 3, 4}) {
    s.SetCenterFlg(i, 1);
    s.SetBziSpc(i, 2.5);
  }
  EXPECT_EQ(s.GetCenterFlg(0), 1);
  EXPECT_EQ(s.GetCenterFlg(3), 1);
  EXPECT_EQ(s.GetCenterFlg(1), 0);
  EXPECT_EQ(s.GetCenterFlg(-1), 0);
  EXPECT_EQ(s.GetCenterFlg(4), 0);
  EXPECT_DOUBLE_EQ(s.GetBziSpc(3), 2.5);
  EXPECT_DOUBLE_EQ(s.GetBziSpc(4), 0);
  s.SetFont("ＭＳ 明朝");
  EXPECT_STREQ(s.GetFont(), "ＭＳ 明朝");
}

}  // namespace
