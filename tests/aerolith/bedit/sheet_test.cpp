// The insertion sheet's choices: what each page answers for its indexes, the L tables kept
// between runs, and the sizes a pipe part offers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ACD_BSOU.h"
#include "host_test.h"

namespace {

class Sheet : public HostTest {};

// One choice on a page and the whole record it must give. sel and row1 are used on all three
// pages; row2 is read only for the pipe page, so the other rows leave it 0.
struct CodeCase {
  int page;            // 0 rectangular, 1 round, 2 pipe
  int sel, row1, row2;
  int result;
  const char* code;    // szBziCode
  const char* figure;  // szFigName
  int16_t flange;
  uint8_t cEndKind, bLsun, bFanFig;
};

TEST_F(Sheet, EachPageAnswersItsChoiceWithTheCodeOrFigureAndTheFlags) {
  // An ACD_SOUNYU_CODE result goes with szBziCode, the other results with szFigName, and the
  // string not used must come back empty. The round page's choice 2, 1 still returns
  // ACD_SOUNYU_CODE with both strings empty, so the result alone does not prove that a part was
  // found.
  const CodeCase cases[] = {
      {0, 0, 0, 0, ACD_SOUNYU_CODE, "DDCTDMP0VD", "", 0, 0, 1, 0},
      {0, 0, 12, 0, ACD_SOUNYU_CODE, "DDCTDMP0RD", "", 0, 0, 1, 0},
      {0, 1, 1, 0, ACD_SOUNYU_CODE, "DDCTDMPCAV", "", 0, 0, 1, 0},
      {0, 2, 1, 0, ACD_SOUNYU_CODE, "DDCTD01KAN", "", 0, 1, 0, 0},
      {0, 3, 0, 0, ACD_SOUNYU_FLANGE, "", "A0111DDCT01FLG", 0, 0, 0, 0},
      {0, 4, 0, 0, ACD_SOUNYU_SPACE, "", "A061F%SPACE_KAK", 0, 0, 0, 0},
      {1, 0, 9, 0, ACD_SOUNYU_CODE, "DSPIDMP0CD", "", 0, 0, 1, 0},
      {1, 2, 0, 0, ACD_SOUNYU_SPACE, "", "A0517%SYARYU", 0, 0, 0, 1},
      {1, 2, 1, 0, ACD_SOUNYU_CODE, "", "", 0, 0, 0, 0},   // no such row: an empty record
      {1, 3, 3, 0, ACD_SOUNYU_CODE, "DBNTAMSFD1", "", 0, 2, 0, 0},
      {1, 5, 0, 0, ACD_SOUNYU_CODE, "DSPID01MKR", "", 0, 1, 0, 0},
      {2, 0, 0, 4, ACD_SOUNYU_CODE, "ZVLVGF10OF", "", 1, 0, 0, 0},   // flanged: a pair flange
      {2, 0, 0, 0, ACD_SOUNYU_CODE, "ZVLVGB05IS", "", 0, 0, 0, 0},   // screwed
      {2, 0, 3, 1, ACD_SOUNYU_CODE, "ZVLVBT16GR", "", 1, 0, 0, 0},
      {2, 1, 5, 1, ACD_SOUNYU_CODE, "ZVCAFMB1BF", "", 65, 0, 0, 0},
      {2, 2, 0, 0, ACD_SOUNYU_CODE, "ZVCAS2H00F", "", 1, 0, 0, 0},
      {2, 4, 0, 0, ACD_SOUNYU_UNIT, "", "A0Z11BENSOTI2-65-40", 1, 0, 0, 0},
      {2, 4, 4, 0, ACD_SOUNYU_UNIT, "", "A0Z22BENSOTI3-25-25", 1, 0, 0, 0},
      {2, 5, 0, 0, ACD_SOUNYU_CODE, "ZVLVYB060S", "", 0, 0, 0, 0},   // the row after the valve units
      {2, 9, 0, 1, ACD_SOUNYU_CODE, "ZFJTSBMF5L", "", 0, 0, 1, 0},
      {2, 11, 4, 2, ACD_SOUNYU_CODE, "ZFLGHEI20S", "", 0, 1, 0, 0},
      {2, 19, 0, 0, ACD_SOUNYU_SPACE, "", "A061F%SPACE_PIP", 0, 0, 0, 0},
  };
  // The three page objects serve all the cases in turn, so each case has to set every index its
  // page reads, or the one before it would leak in.
  ACD_BziSounyu_Kaku kaku;
  ACD_BziSounyu_Maru maru;
  ACD_BziSounyu_Pipe pipe;
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.page) + " " + std::to_string(c.sel) + " " + std::to_string(c.row1) + " " +
                 std::to_string(c.row2));
    tagACD_SounyuBziCode rec;
    // Filled with non-zero bytes so that a field the call leaves unwritten is caught: an untouched
    // bFlange would read 0x7F7F and an untouched flag 0x7F, where most cases expect 0.
    std::memset(&rec, 0x7F, sizeof rec);
    int result = -1;
    if (c.page == 0) {
      kaku.sel = c.sel;
      kaku.row = c.row1;
      result = kaku.GetSounyuCode(&rec);
    } else if (c.page == 1) {
      maru.sel = c.sel;
      maru.row = c.row1;
      result = maru.GetSounyuCode(&rec);
    } else {
      pipe.sel = c.sel;
      pipe.row1 = c.row1;
      pipe.row2 = c.row2;
      result = pipe.GetSounyuCode(&rec);
    }
    EXPECT_EQ(result, c.result);
    EXPECT_STREQ(rec.szBziCode, c.code);
    EXPECT_STREQ(rec.szFigName, c.figure);
    EXPECT_EQ(rec.bFlange, c.flange);
    EXPECT_EQ(rec.cEndKind, c.cEndKind);
    EXPECT_EQ(rec.bLsun, c.bLsun);
    EXPECT_EQ(rec.bFanFig, c.bFanFig);
  }
}

TEST_F(Sheet, TheLTablesTakeBackOnlyValuesBetweenNoughtAnd5000) {
  tagACD_SounyuLsunRec rec;
  std::memset(&rec, 0, sizeof rec);
  // Saving first fills the record from the live tables, so the load below meets real values in the
  // entries that are not altered.
  acdSounyuLsunSave(&rec);
  EXPECT_EQ(rec.kaku[0], 300);
  EXPECT_EQ(rec.kaku[14], 1000);
  EXPECT_EQ(rec.maru[13], 400);
  EXPECT_EQ(rec.pipe[9], 300);
  // Both limits are exclusive: 4999 and 1 are taken, while 5000, 0 and -1 are refused and leave
  // the table's own value, so kaku[1] stays 350 and maru[0] stays 300.
  rec.kaku[0] = 4999;
  rec.kaku[1] = 5000;
  rec.kaku[2] = 0;
  rec.maru[0] = -1;
  rec.pipe[11] = 1;
  acdSounyuLsunLoad(&rec);
  EXPECT_EQ(acdSounyuLsunKaku[0], 4999);
  EXPECT_EQ(acdSounyuLsunKaku[1], 350);
  EXPECT_EQ(acdSounyuLsunKaku[2], 350);
  EXPECT_EQ(acdSounyuLsunMaru[0], 300);
  EXPECT_EQ(acdSounyuLsunPipe[11], 1);
  // The save record keeps its gaps as they were.
  tagACD_SounyuLsunRec again;
  std::memset(&again, 0xAB, sizeof again);
  acdSounyuLsunSave(&again);
  EXPECT_EQ(again.gap60[0], 0xAB);
  EXPECT_EQ(again.gap140[23], 0xAB);
  // The tables are global and outlive the test, so the two entries the load changed are set to 300
  // for later tests. The checks above are EXPECTs, which do not return early, so a failure there
  // still reaches these lines.
  acdSounyuLsunKaku[0] = 300;
  acdSounyuLsunPipe[11] = 300;
}

TEST_F(Sheet, APipePartOffersTheSizesOfItsRowInAscendingOrder) {
  struct Case {
    const char* code;
    std::vector<int16_t> sizes;
  };
  const Case cases[] = {
      {"ZVCAS2H00F", {15, 20, 25, 32, 40, 50, 65, 80}},
      {"ZVCAS2H02F", {125, 150, 200, 250, 300}},
      {"ZVLVGB10IS", {8, 10, 15, 20, 25, 32, 40, 50, 65, 80, 100}},
      {"ZVCBGV1600", {}},   // not in the part tables
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // A new list for each case: the unknown code must leave it empty, and the comparison covers
    // order as well as content.
    std::vector<int16_t> sizes;
    acdSounyuSizeList(c.code, &sizes);
    EXPECT_EQ(sizes, c.sizes);
  }
}

}  // namespace
