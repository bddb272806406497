// The steel size line-up: the factory flags file "BZI_KOZ.INT" read line by line, the line-up
// file built from it when it is missing, and a single size added to the line-up.
#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <string>
#include "ACD_SteelEditSizeListDlg.h"
#include "ACD_SteelKind.h"
#include "framekit.h"
#include "syskit.h"
#include "zba_steel.h"
#include "host_test.h"
#include "temp_folder.h"

namespace {

// Points the program's directories at a temporary folder and starts each test with cleared flags,
// so a test decides what exists by what it writes there. The tests then follow the data from the
// text of the flags file, through the flag table, to the rows read back by kind code.
class SteelLineup : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    BGB_sCSys.curEquip = 5;
    BGB_sCSys.pathData.SetDirs(folder.path + "/", folder.path + "/");
    std::memset(flags, 0, sizeof flags);
  }
  TempFolder folder{"steel_lineup"};
  // Indexed by kind, then position, both from 0, while the file counts both from 1: the lines
  // "I,2,x" and "3,,1" set flags[1][2].
  ACD_SteelLineupFlags flags;
};

TEST_F(SteelLineup, FactoryFlagsAreReadByKindAndPosition) {
  struct Case {
    // Shown by SCOPED_TRACE when a check of that case fails.
    const char* what;
    const char* file;
    // Counted from 0, or -1 for every kind: asking for 1 reads the lines under "I,2".
    int kind;       // asked for
    int result;
    int setKind, setPos, value;   // one flag that must be as given (-1: none checked)
    int untouchedKind, untouchedPos;
  };
  // A result of 0 does not mean an untouched table: when a foreign F line follows "1,,1",
  // flags[0][0] is already 1 as the file is refused.
  const Case cases[] = {
      {"a kind line holds for the lines after it", "I,2,x\n3,,1\n5,,0\n", -1, 1, 1, 2, 1, 1, 4},
      {"the flag 0 of a listed position", "I,2,x\n3,,1\n5,,0\n", -1, 1, 1, 4, 0, 0, 2},
      {"before any kind line kind 1 holds", "4,,7\n", -1, 1, 0, 3, 1, 1, 3},
      {"comments and empty lines are passed over", ";I,3\n\n2,,1\n", -1, 1, 0, 1, 1, 2, 1},
      {"an E line ends the file", "1,,1\nE\n2,,1\n", -1, 1, 0, 0, 1, 0, 1},
      {"an F line without its second comma names no file", "F,BZI_KOZ.INT\n1,,1\n", -1, 0, 0, 0, 0, 0, 1},
      {"a kind line without its second comma names kind 0", "I,2\n1,,1\n", -1, 1, 1, 0, 0, 0, 0},
      {"an F line naming the file is taken", "F,BZI_KOZ.INT,\n1,,1\n", -1, 1, 0, 0, 1, 0, 1},
      {"an F line naming another file refuses the file", "1,,1\nF,OTHER.INT,\n2,,1\n", -1, 0, 0, 0, 1, 0, 1},
      {"only the kind asked for is read", "I,1,a\n1,,1\nI,2,b\n1,,1\n", 1, 1, 1, 0, 1, 0, 0},
      {"positions outside the table are passed over", "I,1,a\n513,,1\n0,,1\nI,7,x\n1,,1\n", -1, 1, 0, 0, 0, 0, 1},
      {"a kind above 5 is refused", "1,,1\n", 6, 0, -1, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, a flag left by an earlier case could satisfy or spoil the checks of the next.
    std::memset(flags, 0, sizeof flags);
    folder.write("BZI_KOZ.INT", c.file);
    EXPECT_EQ(acdSteelReadFactoryFlags(c.kind, flags), c.result);
    // The guard also keeps -1 from being used as an index.
    if (c.setKind >= 0) { EXPECT_EQ(flags[c.setKind][c.setPos], c.value); }
    EXPECT_EQ(flags[c.untouchedKind][c.untouchedPos], 0);
  }
  std::remove(folder.file("BZI_KOZ.INT").c_str());
  EXPECT_EQ(acdSteelReadFactoryFlags(-1, flags), 0);
}

TEST_F(SteelLineup, AMissingLineUpIsBuiltFromTheFactoryFlags) {
  acdSteelBuildLineupFile();
  EXPECT_EQ(ZbaXBziParmKoz::KozFileExists(), 0);   // nothing to build it from
  folder.write("BZI_KOZ.INT", "I,1,a\n2,,1\n4,,1\nI,3,h\n5,,1\nI,4,o\n1,,1\n");
  acdSteelBuildLineupFile();
  ASSERT_EQ(ZbaXBziParmKoz::KozFileExists(), 1);
  auto koz = std::make_unique<ZbaXBziParmKoz>();
  // GetXbziParm answers 0 on success and refills the same object, so each kind's rows must be
  // checked before the next call.
  ASSERT_EQ(koz->GetXbziParm(acdSteelKindCodes[0]), 0);
  ASSERT_EQ(koz->head.rows, 2);
  // Thickness is held in hundredths of a millimetre, so 4 becomes 400, while the leg lengths stay
  // whole.
  EXPECT_EQ(koz->rows[0].values[2], 400);   // 50 x 50 x 4
  EXPECT_EQ(koz->rows[1].values[0], 65);
  ASSERT_EQ(koz->GetXbziParm(acdSteelKindCodes[2]), 0);
  EXPECT_EQ(koz->head.rows, 1);
  // The channel has no size in it, and the pipe is not offered without the machine-room option.
  EXPECT_NE(koz->GetXbziParm(acdSteelKindCodes[1]), 0);
  EXPECT_NE(koz->GetXbziParm(acdSteelKindCodes[3]), 0);
}

TEST_F(SteelLineup, ASizeIsAddedOnlyToAKindThatHasALineUp) {
  const int32_t channel[50] = {125, 65, 600, 800};
  const int32_t angle[50] = {100, 100, 700, 1000};
  const int32_t unknown[50] = {101, 100, 700, 1000};
  // Without the option nothing is added and the answer is 1.
  EXPECT_EQ(acdSteelAddSizeToLineup(0, "x", angle), 1);
  // The answer 1 alone would not show that nothing was written, so the file is checked too.
  EXPECT_EQ(ZbaXBziParmKoz::KozFileExists(), 0);
  CGB_CSys::SetKikaishitsuOption(1);
  folder.write("BZI_KOZ.INT", "I,1,a\n1,,1\n");
  acdSteelBuildLineupFile();
  EXPECT_EQ(acdSteelAddSizeToLineup(1, "125x65x6x8", channel), 0);
  // The angle has a line-up here, yet a size with a leg of 101 is still refused.
  EXPECT_EQ(acdSteelAddSizeToLineup(0, "101x100x7x10", unknown), 0);
  EXPECT_EQ(acdSteelAddSizeToLineup(0, "100x100x7x10", angle), 1);
  auto koz = std::make_unique<ZbaXBziParmKoz>();
  ASSERT_EQ(koz->GetXbziParm(acdSteelKindCodes[0]), 0);
  // One row comes from the factory flag and one from the accepted size, which follows it.
  ASSERT_EQ(koz->head.rows, 2);
  EXPECT_EQ(koz->rows[1].values[0], 100);
  EXPECT_NE(koz->GetXbziParm(acdSteelKindCodes[1]), 0);
}

}  // namespace
