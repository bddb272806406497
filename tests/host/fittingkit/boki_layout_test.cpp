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
