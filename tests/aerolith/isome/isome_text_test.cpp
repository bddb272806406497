// Texts in the isometric drawing: a Japanese annotation text is drawn as the outlines of its
// characters only when its font is a TrueType font with Japanese characters.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ACMDSRCH.h"
#include "AcmdAiso.h"
#include "figstore.h"
#include "session_runner.h"
#include "wizard.h"
#include "zbo_bokilayout.h"
#include "drawing_view.h"
#include "figure_maker.h"

namespace {

namespace wz = hs::wizard;

class IsomeText : public hs::test::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    if (!wz::hasLookup()) wz::addLookup("aerolith", reinterpret_cast<BCD_SearchFunc>(&Aerolith_Search));
  }
  void TearDown() override {
    wz::end();
    SessionTest::TearDown();
  }
};

// The usage symbol of a round duct drawn by "route" (an annotation text of its own text format)
// given a Japanese text: in the default text font and in the machine's IPA Gothic it is drawn, in
// a font the machine lacks it is left out; a text of single-byte characters is drawn in any font.
TEST_F(IsomeText, AJapaneseTextWhoseFontHasNoJapaneseOutlinesIsLeftOut) {
  ASSERT_TRUE(run("new\nset divideStraight 0\nrun route\npanel 1039 \"#1\"\npanel 1040 250\npoint 0 0\n"
                  "move 3000 0\npoint 3000 0\nkey escape\nkey escape\nexpect idle\n"
                  "run batdisp 506\npick 1500 0\nkey escape\nexpect idle\n"));
  B_FigNode* text = nullptr;
  for (B_FigNode* n : hs::test::figures(hs::test::drawing()))
    if (bfigHandleID(n) == 0x50070) text = n;
  ASSERT_NE(text, nullptr);
  // the text's outlines fill its box, which the host gives the annotation text at its format
  ZBO_TextBox box;
  ASSERT_EQ(bobjSend(text, ZBO_MSG_TEXT_BOX, &box), 0);
  hs::test::setPoints(text, {{box.x1, box.y1, 0}, {box.x1, box.y1, 0}, {box.x2, box.y2, 0}});
  struct Case {
    const char* font;   // "" the default text font
    const char* text;
    bool drawn;
  } cases[] = {
      {"", "送風", true}, {"IPAゴシック", "送風", true}, {"ＭＳ 明朝", "送風", false}, {"ＭＳ 明朝", "SA", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawn ? "drawn" : "left out");
    hs::test::setText(text, c.text);
    ZBO_TextFormatChange change;
    std::snprintf(change.format.font, sizeof change.format.font, "%s", c.font);
    change.mask = ZBO_FORMAT_FONT;
    ASSERT_EQ(bobjSend(text, ZBO_MSG_SET_TEXT_FORMAT, &change), 0);
    std::vector<B_FigNode*> made;
    AcdAisomeWalk walk;
    walk.sheet = hs::test::drawing()->firstSheet;
    walk.made = &made;
    EXPECT_TRUE(acdAisomeConvertString(text, walk));
    EXPECT_EQ(!made.empty(), c.drawn);
    for (B_FigNode* f : made) bobjDelete(f, 0);
  }
}

}  // namespace
