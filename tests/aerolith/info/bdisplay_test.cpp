// The size and flow texts of the member information dialog, and the member kinds it shows.
#include <gtest/gtest.h>

#include <cstring>

#include "ACD_DISD.h"

namespace {

// A size of 0 means not given: a rectangular duct lacking its height shows "指定なし" in place of both
// sizes, while a refrigerant pair drops just the missing half. Refrigerant sizes are shown to one
// decimal, so 15.88 gives 15.9; 6.35 is held in binary as slightly less than 6.35 and so gives
// 6.3, not 6.4.
TEST(BdisplayTexts, SizesByMemberKind) {
  const struct {
    const char* what;
    int32_t kind;
    double s1, s2;
    tagACD_SizeTexts want;
  } cases[] = {
      {"rectangular duct", 0, 400, 250, {"サイズ：", "W", "H", "400", "250", "", ""}},
      {"rectangular duct without height", 0, 400, 0, {"サイズ：", "", "", "指定なし", "", "", ""}},
      {"round duct", 0x1000, 200, 0, {"サイズ：", "D", "", "200", "", "[φ]", ""}},
      {"pipe", 0x2000, 50, 0, {"口径：", "A", "", "50", "", "[A]", ""}},
      {"sheath pipe", 0x8000, 16, 28, {"口径：", "内", "さや", "16", "28", "", ""}},
      {"duct sleeve without size", 0x4000, 0, 0, {"サイズ", "", "", "指定なし", "", "", ""}},
      {"pipe sleeve", 0x5000, 100, 0, {"口径", "", "", "100", "", "", ""}},
      {"refrigerant gas and liquid", 0x3000, 15.88, 9.52, {"口径：", "G", "L", "15.9", "9.5", "", ""}},
      {"refrigerant liquid only", 0x3000, 0, 6.35, {"口径：", "", "L", "", "6.3", "", ""}},
  };
  for (const auto& c : cases) {
    const tagACD_SizeTexts t = acdBdispSizeTexts(c.kind, c.s1, c.s2);
    EXPECT_EQ(t.label, c.want.label) << c.what;
    EXPECT_EQ(t.letter1, c.want.letter1) << c.what;
    EXPECT_EQ(t.letter2, c.want.letter2) << c.what;
    EXPECT_EQ(t.value1, c.want.value1) << c.what;
    EXPECT_EQ(t.value2, c.want.value2) << c.what;
    EXPECT_EQ(t.unit1, c.want.unit1) << c.what;
  }
}

TEST(BdisplayTexts, FlowAndKinds) {
  // Negative means not set, while 0 is a real flow and is shown. Fractions are cut off, not
  // rounded: 120.9 gives 120.
  EXPECT_EQ(acdBdispFlowText(-1), "未設定");
  EXPECT_EQ(acdBdispFlowText(0), "0");
  EXPECT_EQ(acdBdispFlowText(120.9), "120");
  // The top hex digit picks the kind and the lower digits are ignored, as 0x0FFF and 0x2050 show.
  // Group 6 is the exception: its next digit decides, so 0x6100 is a round duct and 0x6200 a pipe.
  // Group 7 is counted with the refrigerant kind 0x3000.
  const uint32_t kinds[][2] = {{0x0000, 0},      {0x0FFF, 0},      {0x1000, 0x1000}, {0x2050, 0x2000},
                               {0x3000, 0x3000}, {0x7060, 0x3000}, {0x4010, 0x4000}, {0x5000, 0x5000},
                               {0x6100, 0x1000}, {0x6200, 0x2000}, {0x8000, 0x8000}};
  for (const auto& k : kinds) EXPECT_EQ(acdBdispMemberKind(k[0]), static_cast<int32_t>(k[1])) << std::hex << k[0];
  // Codes above the 0x8000 group belong to no kind and give -1.
  EXPECT_EQ(acdBdispMemberKind(0x9000), -1);
  EXPECT_EQ(acdBdispMemberKind(0xFFFF), -1);
}

}  // namespace

namespace {

ZOB_CConnectAttrParm portRec(uint8_t kind, int16_t use, uint8_t tube = 0) {
  ZOB_CConnectAttrParm r;
  // Clears the whole record first, so that cases differ in nothing but the three values given.
  std::memset(static_cast<void*>(&r), 0, sizeof r);
  r.kind = kind;
  r.usage = use;
  r.refrSubtype = tube;
  return r;
}

// The same record can mean different things by class: use 28 is a drain in class 6 but an ordinary
// pipe in class 5, whose drain is use 24. For a refrigerant record the tube subtype adds the
// "被覆銅管" prefix to the use name.
TEST(KDispPorts, KindsAndUseNames) {
  const struct {
    const char* what;
    ZOB_CConnectAttrParm rec;
    int cls, kind;
    const char* use;
  } cases[] = {
      {"sanitary drain by use 28", portRec(0, 28), 6, 3, "雨水"},
      {"sanitary pipe", portRec(0, 3), 6, 2, "給水(上水)"},
      {"air-conditioning drain", portRec(0, 24), 5, 3, "ドレン"},
      {"air-conditioning pipe of use 28", portRec(0, 28), 5, 2, "用途なし"},
      {"rectangular duct", portRec(2, 5), 5, 0, "排気"},
      {"sanitary record kind 2 is a pipe without use", portRec(2, 5), 6, 2, "用途なし"},
      {"circular duct", portRec(3, 0), 6, 1, "給気"},
      {"refrigerant", portRec(4, 21), 5, 4, "冷媒"},
      {"coated copper hot water", portRec(4, 6, 2), 6, 4, "被覆銅管 給湯"},
  };
  // Taken by value because acdKDispPortKind gets a pointer it may write through. The call order
  // matters too: the use name is read from the record as the kind call leaves it.
  for (auto c : cases) {
    EXPECT_EQ(acdKDispPortKind(&c.rec, c.cls), c.kind) << c.what;
    EXPECT_EQ(acdKDispUseName(c.kind, c.rec), c.use) << c.what;
  }
  ZOB_CConnectAttrParm odd = portRec(1, 17);
  EXPECT_EQ(acdKDispPortKind(&odd, 5), 2) << "an unknown record kind is a pipe";
  // The record itself is rewritten to a pipe without use, 17 becoming 254, so later readers see
  // the corrected values.
  EXPECT_EQ(odd.kind, 0);
  EXPECT_EQ(odd.usage, 254) << "and keeps no use from then on";
}

}  // namespace

namespace {

// The number is cut toward zero and padded to the given width, with the sign in front as a
// separate character: -2700.9 at width 5 gives "－" and " 2700". The sign follows the cut value, so
// 0.4 shows "±" and not "＋".
TEST(BdisplayTexts, LevelsBySign) {
  EXPECT_EQ(acdBdispLevelText("FL", -300, 7), "FL－    300");
  EXPECT_EQ(acdBdispLevelText("FL", 2700, 7), "FL＋   2700");
  EXPECT_EQ(acdBdispLevelText("FL", 0.4, 5), "FL±    0");
  EXPECT_EQ(acdBdispLevelText("GL", -2700.9, 5), "GL－ 2700");
}

// Line widths in hundredths of a millimetre; a radius shows only when positive.
// The slope text at each threshold of the run over rise, and the run of two ends.
TEST(BdisplayTexts, SlopesByRunOverRise) {
  // The band is chosen from the unrounded value: 0.9999 is still vertical although its computed
  // part prints as 1.000. From 10 up the fraction is dropped before going to the nearest multiple
  // of 5, so 12.9 counts as 12 and gives 10, while 13 gives 15. Below 10 it is plain rounding, 7.6
  // to 8.
  const struct {
    double r;
    const char* want;
  } cases[] = {
      {0, "垂直"},
      {0.0004999, "垂直"},
      {0.0005, "垂直（計算値：1/0.001）"},
      {0.5, "垂直（計算値：1/0.500）"},
      {0.9999, "垂直（計算値：1/1.000）"},
      {1, "1/1(計算値：1/1.000)"},
      {7.6, "1/8(計算値：1/7.600)"},
      {9.999, "1/10(計算値：1/9.999)"},
      {10, "1/10(計算値：1/10.000)"},
      {12.3, "1/10(計算値：1/12.300)"},
      {12.9, "1/10(計算値：1/12.900)"},
      {13, "1/15(計算値：1/13.000)"},
      {100, "1/100(計算値：1/100.000)"},
      {999.9, "1/1000(計算値：1/999.900)"},
      {1000, "水平"},
  };
  for (const auto& c : cases) EXPECT_EQ(acdBdispSlopeText(c.r), c.want) << c.r;
  // The run is measured in plan: 3000 and 4000 give 5000, and 5000 over a drop of 50 is 100.
  EXPECT_DOUBLE_EQ(acdBdispSlopeRun({0, 0, 2800}, {3000, 4000, 2750}), 100);
  // Level ends have no rise to divide by; the result is 1000, the value from which the slope text
  // says horizontal.
  EXPECT_DOUBLE_EQ(acdBdispSlopeRun({0, 0, 2800}, {3000, 0, 2800}), 1000);
}

TEST(BdisplayTexts, LineWidthsAndRadii) {
  const struct {
    int16_t width;
    const char* text;
  } widths[] = {{0, ": 通常"}, {1, " 0.01"}, {30, " 0.30"}, {255, " 2.55"}};
  for (const auto& w : widths) EXPECT_EQ(acdFormatLineWidth(w.width), w.text) << w.width;
  EXPECT_EQ(acdBdispRadiusText(600, 1.5), "600（曲率：1.50）");
  EXPECT_EQ(acdBdispRadiusText(0, 1.5), "情報なし");
  EXPECT_EQ(acdBdispRadiusText(-1, 0), "情報なし");
}

}  // namespace

namespace {

// The sleeve rows by sleeve type, at the edges of the two groups, and the flags of group 1303:
// collar and flange only for a real sleeve.
TEST(BdisplayTexts, SleeveRowsBySleeveType) {
  // The link text depends on its flag alone and shows even for types 0 and 9, which have no other
  // text. The through sleeves are given collar and inner flags as well, to prove that these are
  // ignored there.
  struct Case {
    int type;
    uint8_t link, collar, inner;
    const char *kind, *caption, *collarText, *flangeText, *linkText;
  } cases[] = {
      {0, 1, 1, 1, "", "", "", "", "あり"},
      {1, 0, 1, 1, "貫通スリーブ", "スリーブ開口情報", "", "", "なし"},
      {2, 0, 0, 1, "実管スリーブ", "実管スリーブ口情報", "なし", "内フランジ", "なし"},
      {3, 1, 0, 0, "貫通スリーブ", "スリーブ開口情報", "", "", "あり"},
      {4, 0, 0, 0, "実管スリーブ", "実管スリーブ口情報", "なし", "外フランジ", "なし"},
      {6, 0, 1, 0, "実管スリーブ", "実管スリーブ口情報", "あり", "外フランジ", "なし"},
      {7, 0, 1, 1, "実管スリーブ", "実管スリーブ口情報", "あり", "内フランジ", "なし"},
      {8, 0, 1, 1, "貫通スリーブ", "スリーブ開口情報", "", "", "なし"},
      {9, 0, 0, 0, "", "", "", "", "なし"},
  };
  for (const Case& c : cases) {
    const tagACD_SleeveTexts t = acdBdispSleeveTexts(c.type, c.link, c.collar, c.inner);
    EXPECT_EQ(t.kind, c.kind) << c.type;
    EXPECT_EQ(t.portCaption, c.caption) << c.type;
    EXPECT_EQ(t.collar, c.collarText) << c.type;
    EXPECT_EQ(t.flange, c.flangeText) << c.type;
    EXPECT_EQ(t.link, c.linkText) << c.type;
  }
}

}  // namespace
