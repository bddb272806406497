// "kiban 503" through the host's session engine with word patterns of the host's text settings
// given their own names, fonts and values: two labels placed by "kiban" beside a run drawn by
// "route", changed in the dialog "機番変更", and read back from the drawing's JSON.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bform.h"
#include "bkiban_attr.h"
#include "figstore.h"
#include "drawing_view.h"
#include "framekit.h"
#include "session_runner.h"

using nlohmann::json;

namespace {

// A UTF-8 text as sessions and the drawing's JSON hold it (the plain literals here are CP932, as
// the host keeps its texts).
std::string utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

const char kPlace[] =
    "run route\npoint 0 0\npoint 4000 0\nkey escape\nkey escape\n"
    "run kiban\npanel 1134 AHU\npanel 1135 1\npanel 1136 1\npoint 1000 500\npanel 1135 2\npoint 3000 500\n"
    "key escape\n";
// The attribute step on both labels with the dialog actions given.
std::string change(const std::string& actions) {
  return "run kiban 503\npick 1000 500\npick 3000 500\n" + actions + "dialog 4613 ok\nkey enter\nkey escape\n";
}

class KibanStyle : public hs::test::SessionTest {
 protected:
  KibanStyle() : SessionTest("kiban_style") {}
  void SetUp() override {
    SessionTest::SetUp();
    ASSERT_TRUE(run("load aerolith\nnew\n"));
    // Pattern 3 "見出し": IPA Pゴシック 5 high, 4 wide, spacing 1, slant 15.
    tagB_STRING s;
    s.height = 5;
    s.width = 4;
    s.spacing = 1;
    BGB_sCSys.word.SetStringAttr(3, s);
    BGB_sCSys.word.SetPattern(3, "見出し", "IPA Pゴシック", 15);
    ASSERT_TRUE(run(kPlace));
  }
  // The text style of the labels, in the order they were placed.
  std::vector<json> styles() {
    std::vector<json> out;
    const json drawing = json::parse(hs::test::drawingJson());
    for (const json& f : drawing["figures"])
      if (f.contains("kibanStyle")) out.push_back(f["kibanStyle"]);
    return out;
  }
  // Writes a word pattern on a label (the JSON lists the figures in the drawing's order) through
  // the host's attribute message.
  static void setPattern(size_t label, uint8_t pattern) {
    const json drawing = json::parse(hs::test::drawingJson());
    const std::vector<B_FigNode*> all = hs::test::figures(hs::test::drawing());
    std::vector<B_FigNode*> labels;
    for (size_t i = 0; i < drawing["figures"].size() && i < all.size(); ++i)
      if (drawing["figures"][i].contains("kibanStyle")) labels.push_back(all[i]);
    ASSERT_LT(label, labels.size());
    tagACD_KibanFigAttr a;
    a.pattern = pattern;
    a.flags[BKB_F_PATTERN] = 1;
    ASSERT_EQ(bobjSend(labels[label], BKB_MSG_SET_ATTR, &a), 0);
  }
};

// A pattern chosen gives the labels its number, font and values; a font typed next is settled on
// the first listed font it begins and is no pattern's: the labels go back to "任意".
TEST_F(KibanStyle, PatternGivesItsValuesAndAFontFromTheListEndsIt) {
  ASSERT_EQ(styles().size(), 2u);
  EXPECT_EQ(styles()[0]["font"], utf8(u8"ＭＳ ゴシック"));   // the host's equipment-number defaults
  ASSERT_TRUE(run(change(utf8(u8"dialog 4613 set 1104 見出し\n"))));
  for (const json& s : styles()) {
    EXPECT_EQ(s["pattern"], 3);
    EXPECT_EQ(s["font"], utf8(u8"IPA Pゴシック"));
    EXPECT_DOUBLE_EQ(double(s["height"]), 5.0);
    EXPECT_DOUBLE_EQ(double(s["width"]), 4.0);
    EXPECT_DOUBLE_EQ(double(s["spacing"]), 1.0);
    EXPECT_EQ(s["slant"], 15);
  }
  ASSERT_TRUE(run(change(utf8(u8"dialog 4613 set 1109 IPAゴ\n"))));
  for (const json& s : styles()) {
    EXPECT_EQ(s["pattern"], 0);
    EXPECT_EQ(s["font"], utf8(u8"IPAゴシック"));
    EXPECT_DOUBLE_EQ(double(s["height"]), 5.0);   // not marked: kept
    EXPECT_EQ(s["slant"], 15);
  }
}

// What the pattern list opens with decides whether choosing "任意" is a change: labels of
// patterns 9 to 12 open at "任意", labels that differ open with nothing chosen.
TEST_F(KibanStyle, FreePatternChosenOnLabelsOfEachOpeningPattern) {
  struct Case {
    uint8_t first, second;   // the labels' patterns before
    int want;                // both after "任意" is chosen
  } cases[] = {{10, 10, 10}, {12, 12, 12}, {2, 2, 0}, {2, 3, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + "/" + std::to_string(c.second));
    setPattern(0, c.first);
    setPattern(1, c.second);
    ASSERT_EQ(styles()[1]["pattern"], c.second);
    ASSERT_TRUE(run(change(utf8(u8"dialog 4613 set 1104 任意\n"))));
    for (const json& s : styles()) EXPECT_EQ(s["pattern"], c.want);
  }
}

// Labels that differ in height show none; a height typed that no list entry holds is written on
// both, and one given back with its mark is not.
TEST_F(KibanStyle, TypedHeightOnLabelsThatDiffer) {
  ASSERT_TRUE(run("run kiban 503\npick 1000 500\ndialog 4613 set 1110 4.5\ndialog 4613 ok\nkey enter\nkey escape\n"));
  ASSERT_DOUBLE_EQ(double(styles()[1]["height"]), 3.0);
  ASSERT_TRUE(run(change("dialog 4613 set 1110 2.5\ndialog 4613 press 1062\n")));
  EXPECT_DOUBLE_EQ(double(styles()[0]["height"]), 4.5);
  EXPECT_DOUBLE_EQ(double(styles()[1]["height"]), 3.0);
  ASSERT_TRUE(run(change("dialog 4613 set 1110 6.25\n")));
  for (const json& s : styles()) EXPECT_DOUBLE_EQ(double(s["height"]), 6.25);
}

}  // namespace
