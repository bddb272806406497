// Members hidden under their usage symbols: the stretch of a duct's axis under a usage symbol's
// text widened by the drawing's hide width (one character's space, or the width set in
// millimetres on paper), taken back and made again, given back when the symbol is deleted, and
// the hide settings of the annotation string attributes as they are read and written.
#include <gtest/gtest.h>

#include <cstring>

#include "codekit.h"
#include "framekit.h"
#include "member_msgs.h"
#include "part_drawing.h"
#include "zbo_bokilayout.h"
#include "zgb_bokistr.h"
#include "zgb_bokitext.h"
#include "zhid_autohide.h"
#include "zhid_bokihide.h"

namespace {

class BokiHide : public PartDrawing {
 protected:
  // An annotation text on the member at x on its axis: a usage symbol unless `size`.
  B_FigNode* symbol(B_FigNode* member, double x, const char* text, uint8_t hide, bool size = false) {
    tagACD_TextPlaceParm r;
    r.kind = 2;
    r.x = x;
    r.y = 0;
    r.member = member;
    r.group = hide;
    r.b224 = size ? 0 : 1;
    std::strncpy(r.text, text, sizeof r.text - 1);
    return bobjCreate(sheet, 0x50070, ZBO_CREATE_SIZE, &r, 1);
  }
  static std::vector<tagZOB_HidePart> parts(B_FigNode* m) {
    ZOB_HidePartsParm p;
    EXPECT_EQ(bobjSend(m, ZHID_MSG_HIDDEN_PARTS, &p), 0);
    return p.parts;
  }
  void setHide(uint8_t mode, double width) {
    ZGB_CBoki_String_Attr s(ZGB_sCSys.GetShoki(zum));
    s.SetHideSpcMode(mode);
    s.SetHideSpc(width);
  }
};

// At 1:50 the text is 150 high and a byte half of it wide; the stretch is centred on the symbol.
TEST_F(BokiHide, TheStretchUnderTheTextWidenedByTheHideWidth) {
  struct Case {
    const char* what;
    uint8_t mode;
    double width;
    double x;
    const char* text;
    double from, to;
  };
  const Case cases[] = {
      {"one character's space", 1, 9.0, 1000, "SA", 1000 - 75 - 75, 1000 + 75 + 75},
      {"the width set", 0, 2.5, 1000, "SA", 1000 - 75 - 125, 1000 + 75 + 125},
      {"no width", 0, 0, 1000, "SAS", 1000 - 112.5, 1000 + 112.5},
      {"cut at the member's end", 0, 2.5, 2900, "SA", 2900 - 200, 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    B_FigNode* d = duct({0, 0, 0}, {3000, 0, 0});
    ASSERT_TRUE(d);
    setHide(c.mode, c.width);
    B_FigNode* s = symbol(d, c.x, c.text, 1);
    ASSERT_TRUE(s);
    const std::vector<tagZOB_HidePart> h = parts(d);
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].partner, int32_t(s->id));
    EXPECT_NEAR(h[0].from.x, c.from, 1e-9);
    EXPECT_NEAR(h[0].to.x, c.to, 1e-9);
    EXPECT_NEAR(h[0].from.y, 0, 1e-9);
  }
}

// A usage symbol made from a record that names the drawing's settings takes the text format of
// the record's size type (0: the drawing's annotation text settings, n: word pattern n), and the
// stretch it hides is as wide as its text at that format and a space character (half a character
// wide) on either side.
TEST_F(BokiHide, TheSymbolTakesTheFormatOfItsSizeType) {
  ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(zum);
  ASSERT_TRUE(shoki);
  ZGB_CBoki_String_Attr text(shoki);
  text.SetHeight(5.0);
  text.SetWidth(4.0);
  text.SetColuSpc(1.0);
  text.SetFont("ＭＳ 明朝");
  zgbStoreBokiText(shoki, text);
  tagB_STRING pattern = BGB_sCSys.word.GetStringAttr(3);
  pattern.height = 2.0;
  pattern.width = 2.0;
  pattern.spacing = 0;
  BGB_sCSys.word.SetStringAttr(3, pattern);
  struct Case {
    const char* what;
    int32_t sizeType;
    double height, width;
    uint8_t pattern;
    const char* font;
    double half;   // half the text and one space character, at 1:50
  };
  const Case cases[] = {
      {"the drawing's settings", 0, 5.0, 4.0, 0, "ＭＳ 明朝", (2 * 2.0 + 1.0) * 50 / 2 + 2.0 * 50},
      {"word pattern 3", 0x103, 2.0, 2.0, 3, "ＭＳ ゴシック", 2 * 1.0 * 50 / 2 + 1.0 * 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setHide(1, 1.0);
    B_FigNode* d = duct({0, 0, 0}, {3000, 0, 0});
    ASSERT_TRUE(d);
    tagACD_TextPlaceParm r;
    r.kind = 2;
    r.x = 1000;
    r.member = d;
    r.shoki = shoki;
    r.sizeType = c.sizeType;
    r.group = 1;
    r.b224 = 1;
    std::strncpy(r.text, "SA", sizeof r.text - 1);
    B_FigNode* s = bobjCreate(sheet, 0x50070, ZBO_CREATE_SIZE, &r, 1);
    ASSERT_TRUE(s);
    ZBO_TextFormat f;
    ASSERT_EQ(bobjSend(s, ZBO_MSG_TEXT_FORMAT, &f), 0);
    EXPECT_DOUBLE_EQ(f.height, c.height);
    EXPECT_DOUBLE_EQ(f.width, c.width);
    EXPECT_EQ(f.pattern, c.pattern);
    EXPECT_STREQ(f.font, c.font);
    const std::vector<tagZOB_HidePart> h = parts(d);
    ASSERT_EQ(h.size(), 1u);
    EXPECT_NEAR(h[0].from.x, 1000 - c.half, 1e-9);
    EXPECT_NEAR(h[0].to.x, 1000 + c.half, 1e-9);
  }
}

TEST_F(BokiHide, TakenBackAndMadeAgainForTheSymbolsListed) {
  B_FigNode* d = duct({0, 0, 0}, {3000, 0, 0});
  ASSERT_TRUE(d);
  setHide(1, 1.0);
  B_FigNode* hidden = symbol(d, 1000, "SA", 1);
  B_FigNode* shown = symbol(d, 2000, "SA", 0);
  B_FigNode* size = symbol(d, 2500, "400x300", 1, true);
  ASSERT_TRUE(hidden && shown && size);
  ASSERT_EQ(parts(d).size(), 1u);   // only the symbol with its hide flag hides

  B_CAEAR<B_FigNode*> list(4, 4);
  list.Add(hidden);
  list.Add(shown);
  list.Add(size);
  list.Add(d);   // no annotation: passed over
  EXPECT_EQ(zhidBziAutoBokiHide(&list, nullptr, 1), 1);
  EXPECT_TRUE(parts(d).empty());

  setHide(0, 2.5);
  EXPECT_EQ(zhidBziAutoBokiHide(&list, nullptr, 0), 1);
  const std::vector<tagZOB_HidePart> h = parts(d);
  ASSERT_EQ(h.size(), 1u);
  EXPECT_EQ(h[0].partner, int32_t(hidden->id));
  EXPECT_NEAR(h[0].from.x, 800, 1e-9);
  EXPECT_NEAR(h[0].to.x, 1200, 1e-9);
  // Made again, the stretch replaces the symbol's own and keeps the others.
  EXPECT_EQ(zhidBziAutoBokiHide(&list, nullptr, 0), 1);
  EXPECT_EQ(parts(d).size(), 1u);
  EXPECT_EQ(zhidBziAutoBokiHide(nullptr, nullptr, 0), 0);
  // A deleted symbol gives back what it hid.
  EXPECT_EQ(bobjSend(hidden, ZBO_MSG_DELETE, nullptr), 0);
  EXPECT_TRUE(parts(d).empty());
}

TEST_F(BokiHide, HideSettingsReadAndWritten) {
  ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(zum);
  ASSERT_TRUE(shoki);
  const ZGB_CBoki_String_Attr fresh(static_cast<const ZGB_CShoki*>(shoki));
  EXPECT_EQ(fresh.GetHideSpcMode(), 1);   // a new drawing: one character's space
  EXPECT_DOUBLE_EQ(fresh.GetHideSpc(), 1.0);
  ZGB_CBoki_String_Attr edit(shoki);
  edit.SetHideSpcMode(0);
  edit.SetHideSpc(3.25);
  EXPECT_EQ(fresh.GetHideSpcMode(), 0);
  EXPECT_DOUBLE_EQ(fresh.GetHideSpc(), 3.25);
  // Without settings: the defaults, and nothing written.
  ZGB_CBoki_String_Attr none(static_cast<ZGB_CShoki*>(nullptr));
  none.SetHideSpc(7);
  EXPECT_EQ(none.GetHideSpcMode(), 1);
  EXPECT_DOUBLE_EQ(none.GetHideSpc(), 1.0);
}

}  // namespace
