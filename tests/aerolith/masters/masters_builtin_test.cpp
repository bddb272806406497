// The delivered contents of the pipe-settings and straight-pipe masters and their restore.
#include <gtest/gtest.h>

#include "ACD_MSMT_Builtin.h"
#include "masters_fixture.h"

namespace {

struct KindSummary {
  const char* code;
  int rows;
  // Nominal sizes of the first and last row, which are the smallest and largest because the rows
  // are in ascending order.
  int lo, hi;
  int firstLength;   // the first standard length of the smallest size
};

// The delivered summary: one row per list position.
const KindSummary kSummary[ACD_PIPE_KIND_COUNT] = {
    {"PFRE", 35, 6, 1500, 5500}, {"PSGP", 44, 6, 1500, 5500}, {"SGPW", 24, 6, 500, 5500},
    {"SGPB", 24, 6, 500, 5500},  {"SGPC", 7, 15, 80, 4000},   {"PLS0", 44, 6, 1500, 5500},
    {"PLP0", 9, 25, 300, 5000},  {"PL00", 44, 6, 1500, 5500}, {"STPG", 7, 350, 650, 5500},
    {"STP2", 17, 50, 650, 5500}, {"STP3", 9, 200, 600, 5500}, {"STP4", 23, 6, 550, 5500},
    {"STP6", 22, 6, 500, 5500},  {"STP8", 22, 6, 500, 5500},  {"STS0", 25, 6, 650, 5500},
    {"ST06", 10, 200, 650, 5500}, {"ST08", 25, 6, 650, 5500}, {"ST10", 10, 200, 650, 5500},
    {"ST12", 13, 100, 650, 5500}, {"ST14", 10, 200, 650, 5500}, {"ST16", 22, 15, 650, 5500},
    {"STPT", 4, 350, 500, 5500}, {"GP02", 7, 200, 500, 5500}, {"GP03", 7, 200, 500, 5500},
    {"GP04", 25, 6, 650, 5500},  {"GP06", 10, 200, 650, 5500}, {"GP08", 25, 6, 650, 5500},
    {"GP10", 10, 200, 650, 5500}, {"GP12", 13, 100, 650, 5500}, {"GP14", 10, 200, 650, 5500},
    {"GP16", 22, 15, 650, 5500}, {"PFLG", 24, 10, 1000, 5500}, {"PFL2", 11, 40, 350, 5500},
    {"PFLG", 24, 10, 1000, 5500}, {"PFL2", 11, 40, 350, 5500}, {"PAR1", 6, 40, 125, 300},
    {"PAR2", 8, 40, 200, 300},   {"PELP", 8, 15, 100, 4000},  {"GPVA", 11, 15, 150, 5500},
    {"GPVB", 11, 15, 150, 5500}, {"GPVC", 11, 15, 150, 5500}, {"GPVD", 11, 15, 150, 5500},
    {"DVLP", 8, 40, 200, 5500},  {"HTLP", 11, 15, 150, 5500}, {"GPLP", 44, 6, 1500, 5500},
    {"PPEP", 15, 10, 300, 5000}, {"GPPA", 9, 15, 100, 5500},  {"GPPB", 9, 15, 100, 5500},
    {"GPPC", 9, 15, 100, 5500},  {"GPPD", 9, 15, 100, 5500},  {"PVLP", 22, 13, 800, 4000},
    {"VP00", 15, 13, 300, 4000}, {"VUVP", 17, 40, 800, 4000}, {"HIVP", 15, 13, 300, 4000},
    {"HTVP", 15, 13, 300, 4000}, {"HTCP", 11, 15, 150, 5500}, {"PTMP", 7, 40, 150, 2000},
    {"PSTP", 17, 8, 300, 4000},  {"PS00", 18, 6, 300, 5000},  {"PS01", 18, 6, 300, 5000},
    {"PS02", 18, 6, 300, 5000},  {"PS04", 25, 6, 650, 5000},  {"PS08", 25, 6, 650, 5000},
    {"PS12", 13, 100, 650, 5000}, {"PS16", 22, 15, 650, 5000}, {"PCDM", 8, 50, 300, 400},
    {"PCNM", 4, 50, 125, 400},   {"PCWF", 7, 75, 350, 4000},  {"PCDK", 27, 75, 2600, 4000},
    {"PCS2", 9, 75, 450, 4000},  {"PCDS", 27, 75, 2600, 4000}, {"DOUL", 14, 8, 150, 5000},
    {"PDOU", 14, 8, 150, 5000},  {"DOUM", 13, 8, 150, 5000},  {"PHPB", 23, 75, 2000, 2000},
    {"PPLP", 9, 25, 300, 5000},
};

// The index in the summary is the list position itself, so the order of its rows matters. Codes
// are no unique key: PFLG stands at 31 and 33, PFL2 at 32 and 34.
TEST(BuiltinPipeSettings, EveryKindHasItsDeliveredSizes) {
  for (int p = 0; p < ACD_PIPE_KIND_COUNT; ++p) {
    const KindSummary& k = kSummary[p];
    SCOPED_TRACE(k.code);
    EXPECT_STREQ(acdPipeKindCode(p), k.code);
    std::vector<AcdBuiltinPipeRow> rows = acdBuiltinPipeRows(p);
    // Has to stop the test on a mismatch, since front() and back() below must not be called on an
    // empty vector.
    ASSERT_EQ(static_cast<int>(rows.size()), k.rows);
    EXPECT_EQ(rows.front()[0], k.lo);
    EXPECT_EQ(rows.back()[0], k.hi);
    EXPECT_EQ(rows.front()[1], k.firstLength);
    // Strictly ascending, so no size may occur twice within a kind.
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_LT(rows[i - 1][0], rows[i][0]);
  }
  // The positions run from 0 to 75. Outside them the code is an empty string and the row list is
  // empty, on the negative side as well.
  EXPECT_STREQ(acdPipeKindCode(76), "");
  EXPECT_TRUE(acdBuiltinPipeRows(76).empty());
  EXPECT_TRUE(acdBuiltinPipeRows(-1).empty());
}

TEST(BuiltinPipeSettings, DeliveredRowsAndLengthRules) {
  // Returns the row by value because the vector it is found in lives only as long as the loop. A
  // missing size records a failure and yields a zeroed row, so the caller's comparison fails too
  // instead of reading something invalid.
  auto rowOf = [](int position, int16_t nominal) {
    for (const AcdBuiltinPipeRow& r : acdBuiltinPipeRows(position))
      if (r[0] == nominal) return r;
    ADD_FAILURE() << "no row " << nominal << " at " << position;
    return AcdBuiltinPipeRow{};
  };
  struct Row {
    int position;
    AcdBuiltinPipeRow row;
  };
  // A row has 18 values: the nominal size, ten standard lengths with zeros after the last one
  // used, and seven dimensions. The row at position 35 is size 40 with nine lengths from 300 to
  // 4000, one zero, then the dimensions 486 to 416.
  const Row known[] = {
      {1, {6, 5500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 105, 0, 0, 0, 0, 0, 65}},
      {1, {15, 5500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 217, 0, 0, 0, 0, 0, 161}},
      {8, {350, 5500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3556, 0, 0, 0, 0, 0, 3428}},
      {31, {10, 5500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 173, 650, 900, 120, 150, 40, 100}},
      {33, {10, 5500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 173, 650, 900, 120, 150, 40, 100}},
      {35, {40, 300, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 0, 486, 656, 0, 0, 750, 550, 416}},
      {68, {75, 4000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {74, {75, 2000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1250, 1830, 0, 1000, 500, 0, 750}},
  };
  for (const Row& k : known) {
    SCOPED_TRACE(std::to_string(k.position) + " " + std::to_string(k.row[0]));
    EXPECT_EQ(rowOf(k.position, k.row[0]), k.row);
  }
  // Lengths that change with the size.
  struct Rule {
    int position;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    int (*length)(int nominal);
  };
  // The limits belong to the lower band. For PCDK, size 100 gives 4000, 250 gives 5000, 1500 gives
  // 6000, and anything larger drops back to 4000.
  const Rule rules[] = {
      {67, [](int n) { return n <= 100 ? 4000 : (n <= 250 ? 5000 : 6000); }},                         // PCWF
      {69, [](int n) { return n <= 100 ? 4000 : (n <= 250 ? 5000 : 6000); }},                         // PCS2
      {68, [](int n) { return n <= 100 ? 4000 : (n <= 250 ? 5000 : (n <= 1500 ? 6000 : 4000)); }},    // PCDK
      {70, [](int n) { return n <= 100 ? 4000 : (n <= 250 ? 5000 : (n <= 1500 ? 6000 : 4000)); }},    // PCDS
      {74, [](int n) { return n <= 350 ? 2000 : 2350; }},                                             // PHPB
  };
  for (const Rule& r : rules)
    for (const AcdBuiltinPipeRow& row : acdBuiltinPipeRows(r.position))
      if (row[0] != 125) {   // 125 lies between the Part's bands
        // Compares the first length only, the one that changes with the size.
        EXPECT_EQ(row[1], r.length(row[0])) << r.position << " " << row[0];
      }
  // Copied, not referenced, because the vector is gone at the end of this statement.
  AcdBuiltinPipeRow par2 = acdBuiltinPipeRows(36).back();   // PAR2 200: seven lengths 500 ... 3000
  EXPECT_EQ(par2[1], 500);
  EXPECT_EQ(par2[7], 3000);
  EXPECT_EQ(par2[8], 0);
}

// The restore matches by nominal size. The delivered list decides which sizes exist and what
// lengths they have, while the seven dimensions of a size already in the block are carried over.
// Here 15 stays with its own dimensions, 17 is dropped as it is not delivered, and the other 43
// sizes come in whole.
TEST(BuiltinPipeSettings, RestoreKeepsTheUsersSizeValuesOfSizesThatRemain) {
  ACD_TeijakBlock block{};
  block.head = teijakHead("PSGP", 2);
  block.items[0] = teijakItem(15, {1000, 2000}, {999, 1, 2, 3, 4, 5, 888});
  block.items[1] = teijakItem(17, {1000}, {777, 0, 0, 0, 0, 0, 666});
  acdRestorePipeBlock(block, 1);
  ASSERT_EQ(block.head.itemCount, 44);
  for (int i = 0; i < 44; ++i) {
    EXPECT_EQ(block.items[i].lengths[0], 5500);
    EXPECT_NE(block.items[i].size, 17);
  }
  // Size 15 moves from index 0 to index 4, since four smaller delivered sizes now come before it.
  const ACD_StdLenItem& s15 = block.items[4];
  ASSERT_EQ(s15.size, 15);
  // The user's second length of 2000 is gone, but the dimensions 999 and 888 stay where the
  // delivered row has 217 and 161.
  EXPECT_EQ(s15.lengths[1], 0);
  EXPECT_EQ(s15.dims[0], 999);
  EXPECT_EQ(s15.dims[6], 888);
  EXPECT_EQ(block.items[0].dims[0], 105);   // size 6 was not in the block: built-in values

  // With no items in the block there is nothing to carry over, so it becomes the delivered list of
  // position 13: 22 sizes from 6 to 500.
  ACD_TeijakBlock stp8{};
  stp8.head = teijakHead("STP8", 0);
  acdRestorePipeBlock(stp8, 13);
  EXPECT_EQ(stp8.head.itemCount, 22);
  EXPECT_EQ(stp8.items[0].size, 6);
  EXPECT_EQ(stp8.items[21].size, 500);

  // Position 80 is outside the list. The block must stay unchanged to the last byte rather than be
  // emptied, so the whole structure is compared.
  ACD_TeijakBlock other = stp8;
  acdRestorePipeBlock(other, 80);
  EXPECT_EQ(std::memcmp(&other, &stp8, sizeof other), 0);
}

class BuiltinKinds : public MasterFolder {};

TEST_F(BuiltinKinds, RestoredStraightPipeKindsTakeTheDeliveredSymbolsAndRoughness) {
  // Two delivered codes surround one that is not, all with symbols or roughness that differ from
  // the delivered values. The order of the lines gives the indexes 0 to 2 used below.
  writeMaster(ACD_MS_KANSHUMS, acdStraightPipeLine(pipeKind(' ', "炭素鋼", "PHPB", "X", "Y", 0.15f)) +
                                   acdStraightPipeLine(pipeKind(' ', "独自", "ZZZZ", "OWN", "MY", 0.15f)) +
                                   acdStraightPipeLine(pipeKind(' ', "ステンレス", "PS12", "X", "Y", 0.02f)));
  ACD_CMSMenteFiles files;
  files.BuildPaths();
  files.TestPresence();
  // Checked before loading, so that a badly written test master stops here and does not show up
  // later as wrong symbols.
  ASSERT_EQ(files.CheckMasterHeader(ACD_MS_KANSHUMS), 1);
  files.LoadMasters();
  acdRestoreStraightPipeKinds(files);
  EXPECT_STREQ(files.tyokuList[0].pipeSymbol, "HP(B)");
  // The trailing blank is part of the restored symbol and counts in the comparison.
  EXPECT_STREQ(files.tyokuList[0].materialSymbol, "HP ");
  EXPECT_STREQ(files.tyokuList[1].pipeSymbol, "OWN");   // not delivered: symbols stay
  EXPECT_STREQ(files.tyokuList[2].pipeSymbol, "SCH12");
  EXPECT_STREQ(files.tyokuList[2].materialSymbol, "SUS");
  ASSERT_TRUE(files.WriteMasters());
  std::string after = read(kmt("KANSHUMS.KMT"));
  // Each line is 64 bytes long and follows a 64-byte header, so the roughness of the three lines
  // starts at bytes 100, 164 and 228. The digits stand for 0.3. ZZZZ is included: it keeps its
  // symbols, but its roughness of 0.15 is replaced like the others.
  for (int line = 0; line < 3; ++line) EXPECT_EQ(after.substr(64 + 64 * line + 36, 7), "030000 ") << line;
}

}  // namespace
