// The maker classification tables, the part code of an imported outline, the layer filter of
// the import and the layer-settings record of equipment numbers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ACD/AcmdCINE.h"
#include "ACD_CINET4.h"
#include "bkiban_attr.h"
#include "bgb_layername.h"
#include "figstore.h"
#include "drawing_view.h"
#include "forms.h"
#include "framekit.h"
#include "host_test.h"
#include "win32/winsys_internal.h"

namespace {

// The first seven digits pick the first character of the answer, the other seven pick the last
// two. A return of 1 needs both parts found. On 0 the output is still written: "100" when only the
// large class is known, "000" when that is unknown too.
TEST(MakerTables, ClassCodesTranslateByTheirSet) {
  struct Case {
    const char* code;
    bool second;
    int answer;
    const char* out;
  };
  const Case cases[] = {
      {"50050501100010", true, 1, "111"},    // second set: large 1, minor 1100010 -> 11
      {"50050501100010", false, 0, "100"},   // the first set has no such minor row
      {"50050501100003", false, 1, "141"},
      {"50050501100999", false, 1, "143"},
      {"50050509999000", false, 1, "1H0"},
      {"50053003350010", false, 1, "6T1"},
      {"50053004200999", false, 1, "6SD"},
      {"50050500000000", true, 1, "100"},    // every minor table starts with 0000000
      {"50053702100999", true, 1, "92Z"},
      {"50053708000000", true, 1, "930"},
      {"50053709000999", true, 1, "9ZZ"},
      {"50056501000010", true, 0, "000"},    // a large class that is not imported
      {"50301001000010", false, 0, "000"},
      {"50908001000010", true, 0, "000"},
      {"12345671234567", true, 0, "000"},    // unknown large class
      {"50050501234567", true, 0, "100"},    // unknown minor code
      {"5005050", true, 0, "100"},           // no minor code at all
  };
  for (const Case& c : cases) {
    // Filled with "xyz" so that an output the translation leaves unwritten fails the comparison.
    // Three characters and the terminator fill the buffer exactly.
    char out[4] = "xyz";
    EXPECT_EQ((c.second ? acmdCinetClassToLib01 : acmdCinetClassToLib)(c.code, out), c.answer) << c.code;
    EXPECT_STREQ(out, c.out) << c.code << (c.second ? " second" : " first");
  }
}

// The last argument sets the direction: 0 reads the code and writes the name, 1 reads the name and
// writes the code, and 2 is refused with 0. Both buffers therefore have to be writable and roomy
// enough for either result.
TEST(MakerTables, NamesLookUpBothWays) {
  char code[64] = "5005250", name[64] = {};
  EXPECT_EQ(acmdStemLargeName(code, name, 0), 1);
  EXPECT_STREQ(name, "送風機");
  std::strcpy(name, "クリーンルーム機器");
  EXPECT_EQ(acmdStemLargeName(code, name, 1), 1);
  EXPECT_STREQ(code, "5005600");
  EXPECT_EQ(acmdStemLargeName(code, name, 2), 0);
  std::strcpy(code, "50050501100010");
  EXPECT_EQ(acmdStemSmallName01(code, name, 0), 1);
  EXPECT_STREQ(name, "炉筒煙管ボイラー（蒸気）");
  // The code just found in the 01 table has no row in the first set, as in the class code cases
  // above.
  EXPECT_EQ(acmdStemSmallName(code, name, 0), 0);
  std::strcpy(code, "50050501100");
  EXPECT_EQ(acmdStemMiddleName01(code, name, 0), 1);
  EXPECT_STREQ(name, "炉筒煙管ボイラー");
  // The same middle name stands under 50050501100 in the 01 table and under 50050501000 here, so a
  // code is only meaningful together with its set.
  std::strcpy(code, "50050501000");
  EXPECT_EQ(acmdStemMiddleName(code, name, 0), 1);
  EXPECT_STREQ(name, "炉筒煙管ボイラー");
}

class PartCode : public HostTest {};

TEST_F(PartCode, TheCodeOfAnOutlineRecord) {
  struct Case {
    int equip;
    const char* host;
    int kind;
    const char* model;
    const char* code;
  };
  // An expected code is built from a letter for the equipment (5 gives A, 6 gives S), a digit for
  // the kind (1 and 7 give 0, 2 gives 1, 3 gives 2), the three-character class, "$", two
  // characters of host maker and the model without its punctuation.
  const Case cases[] = {
      {5, "XY", 1, "BX-100-A", "A0111$XYBX100A"},
      {6, "XY", 1, "BX-100-A", "S0111$XYBX100A"},
      {5, "XY", 3, "BX100", "A2111$XYBX100"},
      {5, "XY", 7, "BX100", "A0111$XYBX100"},
      {5, "", 2, "BX100", "A1111$00BX100"},              // no host maker code
      {5, "XY", 1, "AB-CDEFGHIJ-KLMN", "A0111$XYABCDEFGHIJKLMN"},   // 14 after cleaning: whole
      {5, "XY", 1, "ABCDEFGHIJKLMNO", "A0111$XYABCDEFGHIJLMNO"},    // 15: first 10 and last 4
      {5, "XY", 1, "A#B*C?D", "A0111$XYABCD"},
  };
  for (const Case& c : cases) {
    // The equipment number and the host maker are global inputs of the part code, so each case
    // sets both before the call.
    BGB_sCSys.curEquip = c.equip;
    // The size 3 limits the host maker to two characters and the terminator.
    std::snprintf(acmdCinetSettings().hostMaker, 3, "%s", c.host);
    CML_MakerCompInfo info;
    info.text2 = "50050501100010";
    info.text3 = c.model;
    info.format = 1;
    CML_DxfFileInfo rec;
    rec.kind = c.kind;
    // The longest expected code has 22 characters: six up to "$", two for the maker and fourteen
    // for the model. With the terminator that makes 23.
    char out[24];
    ASSERT_EQ(acmdCinetPartCode(info, out, rec), 1) << c.model;
    EXPECT_STREQ(out, c.code) << c.model;
  }
  CML_MakerCompInfo info;
  info.text2 = "50050501100010";
  info.text3 = "M";
  info.format = 1;
  CML_DxfFileInfo rec;
  char out[24];
  // Equipment 5 and host maker "XY" are still set from the last case above, so the kind is the
  // only reason for the refusal.
  for (int kind : {0, 8}) {
    rec.kind = kind;
    EXPECT_EQ(acmdCinetPartCode(info, out, rec), 0) << kind;
  }
  rec.kind = 1;
  info.format = 0;   // the first set has no row for this code
  EXPECT_EQ(acmdCinetPartCode(info, out, rec), 0);
  BGB_sCSys.curEquip = 4;
  // Back to the second set, which has a row for this code, so that only equipment 4 can cause the
  // 0.
  info.format = 1;
  EXPECT_EQ(acmdCinetPartCode(info, out, rec), 0);
}

class LayerFilter : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::test::drawing();
  }
  // Puts an open two-point line on the named layer, adding the layer first because the figure
  // stores the value bgbLayerAdd returns. The node is handed back for tests that look at the
  // figure's colour.
  B_FigNode* on(const char* layer) {
    B_CFormVctPt f;
    f.SetDefault(56);
    f.layer = bgbLayerAdd(zum, 4, layer);
    f.closed = 0;
    f.Add({0, 0, 0});
    f.Add({100, 0, 0});
    return bobjCreate(zum->firstSheet, 56, 5, &f, 1);
  }
  // Joins the layer name of each remaining figure in walking order, so one comparison shows both
  // which figures were kept and where they were moved.
  std::string layers() {
    std::string out;
    BFG_CWalkTop walk(zum);
    for (B_FigNode* f = walk.Current(); f; f = walk.Next())
      out += std::string(out.empty() ? "" : ",") + bgbLayerName(zum, hs::test::layerOf(f));
    return out;
  }
  BGB_CZum* zum = nullptr;
};

TEST_F(LayerFilter, TheSwitchesKeepMoveAndDropFigures) {
  // This is a reference to the global settings. Each scenario starts by assigning a default
  // record, otherwise switches of the previous one would carry over.
  tagACMD_CinetSettings& set = acmdCinetSettings();
  // Simple outline off, detailed on: a part of simple figures only keeps them.
  set = tagACMD_CinetSettings{};
  set.layerOn[0] = 0;
  on("機器簡略図形");
  ASSERT_EQ(acmdCinetLayerFilter(zum), 1);
  EXPECT_EQ(layers(), "機器簡略図形");
  // Discards the figures of the finished scenario. The drawing has to be fetched again afterwards,
  // before on() or layers() uses zum.
  hs::resetAll();
  zum = hs::test::drawing();
  // A part of detailed figures only has them moved to the simple layer.
  set = tagACMD_CinetSettings{};
  set.layerOn[0] = 0;
  on("機器詳細図形");
  ASSERT_EQ(acmdCinetLayerFilter(zum), 1);
  EXPECT_EQ(layers(), "機器簡略図形");
  hs::resetAll();
  zum = hs::test::drawing();
  // Only the simple switch on: the dimension line goes, the detailed outline goes too.
  set = tagACMD_CinetSettings{};
  for (int k = 1; k < ACMD_CINET_LAYERS; ++k) set.layerOn[k] = 0;
  on("機器簡略図形");
  on("機器詳細図形");
  on("機器寸法線");
  ASSERT_EQ(acmdCinetLayerFilter(zum), 1);
  EXPECT_EQ(layers(), "機器簡略図形");
  hs::resetAll();
  zum = hs::test::drawing();
  // Colour conversion: a figure outside the ten layers takes colour 0, the others their layer's.
  set = tagACMD_CinetSettings{};
  set.colorConvert = 1;
  // Every layer gets its own colour, so the colour tells the layer's index: 10 is index 0, and the
  // 14 expected for the notes layer is index 4.
  for (int k = 0; k < ACMD_CINET_LAYERS; ++k) set.layerColor[k] = uint32_t(10 + k);
  B_FigNode* a = on("機器簡略図形");
  B_FigNode* b = on("機器注記");
  ASSERT_EQ(acmdCinetLayerFilter(zum), 1);
  EXPECT_EQ(hs::test::colourOf(a), 10u);
  EXPECT_EQ(hs::test::colourOf(b), 14u);
  set = tagACMD_CinetSettings{};
}

}  // namespace


namespace {

// The fields are first given values that differ from the initial ones, so a field that
// acdLayerSetInit skips is noticed. The initial values are not all zero: frame and pattern become
// 255, spacing -2 and slant 166.
TEST(LayerSet, InitialisingKeepsLayerColourAndWidthOnly) {
  tagACD_KibanFigAttr rec;
  rec.layer = 7;
  rec.color = 3;
  rec.lineWidth = 2;
  rec.frame = 1;
  rec.sizeA = rec.sizeB = 40;
  rec.height = rec.width = 3.5;
  rec.spacing = 1;
  rec.slant = 10;
  rec.pattern = 2;
  rec.font = "ＭＳ ゴシック";
  rec.flags[BKB_F_FONT] = 1;
  acdLayerSetInit(&rec);
  EXPECT_EQ(rec.layer, 7);
  EXPECT_EQ(rec.color, 3u);
  EXPECT_EQ(rec.lineWidth, 2);
  EXPECT_EQ(rec.frame, 255);
  EXPECT_EQ(rec.sizeA, 0.0);
  EXPECT_EQ(rec.sizeB, 0.0);
  EXPECT_EQ(rec.sizeC, 0.0);
  EXPECT_EQ(rec.height, 0.0);
  EXPECT_EQ(rec.width, 0.0);
  EXPECT_EQ(rec.spacing, -2.0);
  EXPECT_EQ(rec.slant, 166);
  EXPECT_EQ(rec.pattern, 255);
  EXPECT_TRUE(rec.font.IsEmpty());
  for (uint8_t f : rec.flags) EXPECT_EQ(f, 0);
  // The initialisation has already emptied the font, so it needs a text again to show that
  // acdLayerSetDestroy clears it.
  rec.font = "x";
  acdLayerSetDestroy(&rec);
  EXPECT_TRUE(rec.font.IsEmpty());
}

}  // namespace

namespace {

class DiskSpace : public HostTest {};

TEST_F(DiskSpace, APartNeedsOneMebibyteFreeAndTheMessageNamesTheDriveInUpperCase) {
  struct Case {
    uint64_t free;
    int answer;
  };
  // 0x100000 is 1,048,576 bytes and just enough, while one byte less is refused. The last value
  // has its low 32 bits all zero, so a check that cut the size to 32 bits would refuse it.
  const Case cases[] = {{0x100000, 1}, {0xFFFFF, 0}, {0, 0}, {uint64_t(1) << 40, 1}};
  for (const Case& c : cases) {
    hs::setFreeDiskSpace(c.free);
    EXPECT_EQ(acmdCinetDiskSpaceCheck("c:\\stock\\AMSXY000.MDB"), c.answer) << c.free;
  }
  // Two of the four cases are refused, and each must leave exactly one message. The path has a
  // small "c:", the text a capital C.
  size_t told = 0;
  for (const hs::Event& e : hs::events())
    if (e.kind == "keyed" && e.code == 0x50090001) {
      ++told;
      EXPECT_NE(e.text.find("Cドライブの残り容量が不足しています。"), std::string::npos) << e.text;
    }
  EXPECT_EQ(told, 2u);
}

}  // namespace

namespace {

TEST(MakerPaths, TheLastSeparatorIsNeverTheSecondByteOfACharacter) {
  struct Case {
    const char* path;
    size_t at;
  };
  // Positions are byte offsets. In "dir\\ソ" the separator is at 3 and the character takes bytes 4
  // and 5, so a plain search from the end for 0x5C would wrongly answer 5. A slash counts as a
  // separator too, and a path without one, even an empty path, gives npos.
  const Case cases[] = {
      {"a\\b\\c.dxf", 3}, {"a/b", 1}, {"abc", std::string::npos}, {"ソ.DXF", std::string::npos},   // "ソ" ends in 0x5C
      {"dir\\表.DXF", 3}, {"dir\\ソ", 3}, {"", std::string::npos},
  };
  for (const Case& c : cases) EXPECT_EQ(acmdCinetLastSeparator(c.path), c.at) << c.path;
}

}  // namespace
