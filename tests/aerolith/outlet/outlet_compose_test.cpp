// The composition of an air outlet from its record (part names, scaling, box, heights, names)
// and the default box-size master file the outlet dialog reads.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ACD/ACMDTANE.h"
#include "ACD_Tane.h"
#include "figstore.h"
#include "drawing_view.h"
#include "framekit.h"
#include "parts_library.h"
#include "part_drawing.h"
#include "temp_folder.h"
#include "zco_compattr.h"

namespace {

// The codes of the keyed messages shown so far.
std::vector<std::string> messageCodes() {
  std::vector<std::string> out;
  // The codes come out of the drawing's JSON in the order listed there, so a test can check for
  // one exact list of messages as well as for none at all.
  const nlohmann::json d = nlohmann::json::parse(hs::test::drawingJson());
  for (const auto& m : d["messages"]) out.push_back(m["code"]);
  return out;
}

// Fields not named here stay zero, the sizes included. A test that composes a scaled grille must
// therefore set L and W itself, and a boxed one its three box sides.
tagZ_FigAttrComp_Tanemo outlet(int kind, int kataban = 0, int box = 0) {
  tagZ_FigAttrComp_Tanemo r{};
  r.kind = uint8_t(kind);
  r.box = uint8_t(box);
  r.SetKataban(uint8_t(kataban));
  return r;
}

// The kataban is a zero-based index into the sizes of a kind. For several kinds the part name
// carries it plus one, so 2 gives "_003" and 10 gives "_011", while kinds 4 and 5 turn it into a
// size text such as "S_1000" at 0. For kind 0 the box byte also changes the name, from "TANEM01"
// to "TANEMB1". Kind 21 yields an empty name.
TEST(TanemoNames, EveryKindAndItsSizes) {
  struct Case {
    int kind, kataban, box;
    const char* name;
  };
  const Case cases[] = {
      {0, 2, 0, "A0W11%DSNTANEM01_003"},  {0, 2, 1, "A0W11%DSNTANEMB1_003"}, {1, 0, 0, "A0W13%DSNTANEM03_001"},
      {2, 6, 1, "A0W12%DSNTANEMB2_007"},  {3, 3, 1, "A0W14%DSNTANEMB4_004"}, {4, 0, 1, "A0W15%DSNTBLEZ0_S_1000"},
      {4, 9, 0, "A0W15%DSNTBLEZ0_D_1500"}, {4, 35, 0, "A0W15%DSNTBLEZ0_K_4000"}, {5, 30, 0, "A0W16%DSNTCRML0_5_1500"},
      {5, 116, 1, "A0W16%DSNTCRML0_20_4000"}, {12, 0, 1, "A0W17%RJSTV"},   {13, 0, 0, "A0W18%RJSTH"},
      {14, 0, 0, "A0W19%RJSTVH"},          {15, 0, 0, "A0W1A%RJSTHV"},        {16, 0, 0, "A0W1B%RJSTVS"},
      {7, 0, 0, "A0W1C%RJSTHS_BASE"},      {17, 0, 0, "A0W1D%RJSTHVS"},       {6, 0, 0, "A0W1E%RJSTVHS_BASE"},
      {18, 0, 0, "A0W1F%RJSTVHS_SYO"},     {8, 0, 0, "A0W40%HAIEN_BASE"},     {9, 0, 0, "A0W1G%SLIT_BASE"},
      {19, 0, 0, "A0W1H%DSNTPNT001"},      {10, 5, 1, "A0W10%DSNTPK0000_006"}, {11, 10, 0, "A0W10%DSNTNOZL01_011"},
      {20, 2, 0, "A0W31%DSNTFLMR003"},     {21, 0, 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(acmdTanemoComposedName(outlet(c.kind, c.kataban, c.box)), c.name) << c.kind << "/" << c.kataban;
  // Each kind from 0 to 20 needs a part name. Out of range the answer is an empty string and not
  // null, as the -1 below shows.
  for (int k = 0; k <= 20; ++k) EXPECT_STRNE(acmdTanemoPartName(k), "") << k;
  EXPECT_STREQ(acmdTanemoPartName(-1), "");
}

// Puts a part file and a library of its own into a temporary folder, then composes records into
// disp. Only the four parts written in SetUp can be placed, so a test for another kind must add
// its part there first.
class TanemoCompose : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    BGB_sCSys.pathData.SetDirs(dir.path + "/", dir.path + "/");
    // The numbers are the corners of each part and its height. The tests rely on them: the grille
    // is 100 x 100 before scaling, and the 230 of the C2 outlet is what gets added to the ceiling
    // height.
    parts_library::writeComponents(dir.file("ASS00001.NCP"),
                                   {{"A0W17%RJSTV", -50, -50, 50, 50, 100},
                                    {"A0W11%DSNTANEMB1_004", -200, -200, 200, 200, 230},
                                    {"A0W10%DSNTPK0000_006", -125, -125, 125, 125, 150},
                                    {"A0W10%BOX_BASE", -50, -50, 50, 50, 100}},
                                   {});
    // The third text of a row is the name that the composed figure shows, "Ｃ２" for instance.
    parts_library::writeLibrary(dir.file("ASS00001.MDB"), {{{"Q", "1", "1"}, "A0W17%RJSTV", "Ｖ", ""},
                                                           {{"Q", "1", "1"}, "A0W11%DSNTANEMB1_004", "Ｃ２", ""}});
  }
  // Asks the figure by message for the record it carries, which can differ from the one passed to
  // acmdTanemoCompose, as when the box is dropped.
  tagZ_FigAttrComp_Tanemo recordOf(B_FigNode* n) {
    ZCO_TanemoQuery q;
    EXPECT_EQ(bobjSend(n, ZCO_MSG_TANEMO_GET, &q), 0);
    return q.rec;
  }
  std::string nameOf(B_FigNode* n) {
    // Zeroed first, so a figure that writes no name reads as an empty string.
    char b[ZCO_NAME_BYTES] = {};
    bobjSend(n, ZCO_MSG_NAME_GET, b);
    return b;
  }
  double levelOf(B_FigNode* n) {
    double v = 0;
    bobjSend(n, ZCO_MSG_LEVEL_GET, &v);
    return v;
  }
  TempFolder dir;
  ZCO_CCompDisp disp;
};

// A punkah louvre never takes a box: placed bare, its record without box, lining or box sizes.
TEST_F(TanemoCompose, KindWithoutBoxDropsTheBox) {
  tagZ_FigAttrComp_Tanemo r = outlet(10, 5, 1);
  r.soundLined = 1;
  r.boxL = r.boxW = r.boxH = 500;
  ASSERT_EQ(acmdTanemoCompose(r, 0, 0, 0, &disp), 1);
  B_FigNode* n = disp.GetPartNode();
  EXPECT_EQ(hs::test::codeOf(n), "A0W10%DSNTPK0000_006");
  const tagZ_FigAttrComp_Tanemo got = recordOf(n);
  EXPECT_EQ(got.box, 0);
  EXPECT_EQ(got.soundLined, 0);
  // One sum is enough for the three unsigned sides: it is 0 if each was cleared, and a leftover
  // 500 would show.
  EXPECT_EQ(got.boxL + got.boxW + got.boxH, 0u);
  EXPECT_EQ(got.kind, 10);
}

// The part measures 100 x 100, so a record of 600 x 300 means a factor of 6 along its length and 3
// across its width.
TEST_F(TanemoCompose, GrilleScaledToItsSizeAndRefusedWithoutOne) {
  tagZ_FigAttrComp_Tanemo r = outlet(12);
  r.SetSizeL(100);
  r.SetSizeW(100);
  ASSERT_EQ(acmdTanemoCompose(r, 0, 0, 0, &disp), 1);
  ZCO_CCompArea plain(disp.GetPartNode(), nullptr);
  EXPECT_DOUBLE_EQ(plain.Length(), 100);   // the part's own size: not scaled
  r.SetSizeL(600);
  r.SetSizeW(300);
  ASSERT_EQ(acmdTanemoCompose(r, 0, 0, 0, &disp), 1);
  ZCO_CCompArea scaled(disp.GetPartNode(), nullptr);
  EXPECT_DOUBLE_EQ(scaled.Length(), 600);
  EXPECT_DOUBLE_EQ(scaled.Width(), 300);
  // The length is still 600 here; a single missing side is enough for the composition to be
  // refused.
  r.SetSizeW(0);
  EXPECT_EQ(acmdTanemoCompose(r, 0, 0, 0, &disp), 0);
  // A box with one zero side cannot be made.
  r.SetSizeW(300);
  // The grille's own size is whole again at 600 x 300, so this refusal comes from the box side of
  // 0 and not from the grille.
  r.box = 1;
  r.boxL = 700;
  r.boxW = 0;
  r.boxH = 300;
  EXPECT_EQ(acmdTanemoCompose(r, 0, 0, 0, &disp), 0);
  // A record whose box byte is neither 0 nor 1, or a kind above 20.
  r.box = 2;
  EXPECT_EQ(acmdTanemoCompose(r, 0, 0, 0, &disp), 0);
  EXPECT_EQ(acmdTanemoCompose(outlet(21), 0, 0, 0, &disp), 0);
  // A part the part file does not hold.
  EXPECT_EQ(acmdTanemoCompose(outlet(13), 0, 0, 0, &disp), 0);
}

// Under a ceiling without a box bottom the box takes the outlet's height offset (ceiling plus
// the outlet's height) and the outlet inside gets none of its own; with a box bottom the box
// stands at it and the outlet at the offset.
TEST_F(TanemoCompose, BoxHeightsAndNames) {
  // Kataban 3 with a box leads to "A0W11%DSNTANEMB1_004", the one C2 part in the part file.
  tagZ_FigAttrComp_Tanemo r = outlet(0, 3, 1);
  r.boxL = r.boxW = 500;
  r.boxH = 300;
  // The arguments after the record are the box bottom, 0 for none, then the ceiling flag and the
  // ceiling height.
  ASSERT_EQ(acmdTanemoCompose(r, 0, 1, 2700, &disp), 1);
  B_FigNode* box = disp.GetPartNode();
  EXPECT_EQ(hs::test::codeOf(box), "A0W10%BOX_BASE");
  EXPECT_DOUBLE_EQ(levelOf(box), 2700 + 230);
  auto kids = hs::test::childrenOf(box);
  ASSERT_EQ(kids.size(), 1u);
  EXPECT_DOUBLE_EQ(levelOf(kids[0]), 2700 + 230);
  EXPECT_EQ(nameOf(box), "Ｃ２(BOX付)");
  EXPECT_EQ(recordOf(box).boxL, 500u);

  r.soundLined = 1;
  ASSERT_EQ(acmdTanemoCompose(r, 3000, 1, 2700, &disp), 1);
  // The box and its children are fetched anew after the second composition; the pointers from the
  // first one are not used again.
  box = disp.GetPartNode();
  EXPECT_DOUBLE_EQ(levelOf(box), 3000);
  kids = hs::test::childrenOf(box);
  ASSERT_EQ(kids.size(), 1u);
  // The outlet stays at 2700 + 230 = 2930 although the box now stands at 3000.
  EXPECT_DOUBLE_EQ(levelOf(kids[0]), 2930);
  // The name is the library's name for the outlet with a suffix for the box, and soundLined
  // selects which suffix.
  EXPECT_EQ(nameOf(box), "Ｃ２(消音BOX付)");
  ZCO_CCompArea area(box, nullptr);
  // The box base part is a cube of 100, so these sizes show it stretched by 5 in length and by 3
  // in height.
  EXPECT_DOUBLE_EQ(area.Length(), 500);
  EXPECT_DOUBLE_EQ(area.Height(), 300);
}

// ---- the default box-size master

std::string masterText(const std::string& head, const std::string& hsOffset = "OFFSET,,100,100,50") {
  // The text is a head line, six sections of LIST rows, and twelve sections with one SIZEBASE and
  // one OFFSET line each. The head must end in a newline, because the reader skips the first line
  // whatever it holds.
  std::string t = head;
  const char* lists[6] = {"C2", "E2", "PC", "PE", "BL", "CL"};
  // The row count of each list, in the order of the names above. A kataban is valid up to the
  // count less one, so 7 is the last for C2 and 116 the last for CL.
  const int rows[6] = {8, 7, 7, 7, 36, 117};
  for (int s = 0; s < 6; ++s) {
    t += std::string("KIND,") + lists[s] + "\n";
    // Length and width differ by 10 and grow with the index, so a size read back tells its row:
    // row 7 holds 307, 317 and 250.
    for (int i = 0; i < rows[s]; ++i) t += "LIST,," + std::to_string(300 + i) + "," + std::to_string(310 + i) + ",250\n";
  }
  for (const char* name : {"VHS", "HS", "HAI", "SL", "V", "H", "VH", "HV", "VS", "HVS", "VHSSYO", "PNT"})
    t += std::string("KIND,") + name + "\nSIZEBASE,,0,0,250\n" + (std::string(name) == "HS" ? hsOffset : "OFFSET,,10,20,30") + "\n";
  return t;
}

class BoxMaster : public HostTest {
 protected:
  // Call this before constructing an ACD_CBoxSizeMaster, which reads the file in its constructor.
  // The stream is a temporary, so the file is closed and complete when the statement ends; binary
  // mode keeps the line ends as given.
  void write(const std::string& text) {
    BGB_sCSys.pathData.SetDirs(dir.path + "/", dir.path + "/");
    std::ofstream(dir.file("TanBxSzS.kmt"), std::ios::binary) << text;
  }
  TempFolder dir;
};

TEST_F(BoxMaster, SizesByIndexAndByOffset) {
  write(masterText("box sizes\n"));
  ACD_CBoxSizeMaster m;
  ASSERT_EQ(m.loaded, 1);
  tagZ_FigAttrComp_Tanemo r = outlet(0, 7);
  EXPECT_EQ(m.GetBoxSize(&r), 1);
  EXPECT_EQ(r.boxL, 307u);
  EXPECT_EQ(r.boxW, 317u);
  r = outlet(0, 8);   // one past "#40"
  // The return value is 0, yet the record still receives a default of 400 with height 250, so a
  // caller that ignores the result gets usable sizes.
  EXPECT_EQ(m.GetBoxSize(&r), 0);
  EXPECT_EQ(r.boxL, 400u);
  EXPECT_EQ(r.boxH, 250u);
  r = outlet(5, 116);
  EXPECT_EQ(m.GetBoxSize(&r), 1);
  EXPECT_EQ(r.boxL, 416u);
  // Kind 7 has no list of sizes: base, offset and the outlet's own size are added up. That makes 0
  // + 100 + 300 = 400, 0 + 100 + 150 = 250 and, for the height, 250 + 50 = 300.
  r = outlet(7);
  r.SetSizeL(300);
  r.SetSizeW(150);
  EXPECT_EQ(m.GetBoxSize(&r), 1);
  EXPECT_EQ(r.boxL, 400u);
  EXPECT_EQ(r.boxW, 250u);
  EXPECT_EQ(r.boxH, 300u);
  // These kinds count as found with neither a kataban nor a size set, and get a width of 400.
  for (int k : {10, 11, 20}) {
    r = outlet(k);
    EXPECT_EQ(m.GetBoxSize(&r), 1) << k;
    EXPECT_EQ(r.boxW, 400u) << k;
  }
  r = outlet(21);
  EXPECT_EQ(m.GetBoxSize(&r), 0);
  // An index past the list and an unknown kind are told by the return value alone; no message is
  // shown.
  EXPECT_TRUE(messageCodes().empty());
}

TEST_F(BoxMaster, FilesThatFailAndLinesTakenAsTheyStand) {
  struct Case {
    std::string text;
    int loaded;
  };
  std::string blank = masterText("head\n");
  blank.insert(blank.find("KIND,E2"), "\n");
  std::string spaced = masterText("head\n");
  spaced.replace(spaced.find("KIND,PC"), 7, "KIND, PC");
  std::string third = masterText("head\n");
  third.replace(third.find("KIND,PC"), 7, "KIND,PC,more");
  std::string shortList = masterText("head\n");
  // The first match is row 0 of C2, and 17 is the length of the whole row, so no number is left on
  // it.
  shortList.replace(shortList.find("LIST,,300,310,250"), 17, "LIST,");
  const Case cases[] = {
      {masterText(""), 0},     // the first line is skipped: the C2 header is lost
      {blank, 0},              // a blank line among the sections
      {spaced, 0},             // a blank before the section name
      {third, 1},              // a further field after the name
      {shortList, 1},          // a LIST line of the keyword and the placeholder
      {masterText("head\n") + "KIND,C2\nanything\n", 1},
  };
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    write(cases[i].text);
    ACD_CBoxSizeMaster m;
    EXPECT_EQ(m.loaded, cases[i].loaded) << i;
    tagZ_FigAttrComp_Tanemo r = outlet(10);
    // Kind 10 returns whether the file was loaded, but its length is 400 in either case.
    EXPECT_EQ(m.GetBoxSize(&r), cases[i].loaded) << i;
    EXPECT_EQ(r.boxL, 400u) << i;
    // Case 4 is the shortened LIST line. Its row still counts as found, with the absent numbers
    // read as 0.
    if (i == 4) {
      r = outlet(0, 0);
      EXPECT_EQ(m.GetBoxSize(&r), 1);
      EXPECT_EQ(r.boxL + r.boxW + r.boxH, 0u);
    }
  }
}

TEST_F(BoxMaster, MissingFileShowsItsMessage) {
  // The folder is set but nothing is written to it, so the constructor finds no file and shows
  // exactly one message.
  BGB_sCSys.pathData.SetDirs(dir.path + "/", dir.path + "/");
  ACD_CBoxSizeMaster m;
  EXPECT_EQ(m.loaded, 0);
  EXPECT_EQ(messageCodes(), std::vector<std::string>{"0x500400AF"});
}

}  // namespace
