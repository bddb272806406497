// The pipe-size table files on disk: the selection tables, the size-change exclusion master and
// the history of used tables, read and written through the exported functions, in the build's
// own product profile.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <atomic>
#include <vector>
#include "ACD_FlowSizeTable.h"
#include "framekit.h"
#include "host_test.h"

namespace {

namespace fs = std::filesystem;

#if defined(ADFT_SANITARY)
// Runs the exported table functions on real files in a fresh temporary folder and compares
// statuses, rows and exact bytes. Size tables, the exclusion master and the history are each
// tested in both directions, and most faulty inputs sit in case lists that are traced by their
// text. The fixture redirects the common, program and user folders before a test touches a path,
// so the functions that build their own paths land there too. The status codes and the equipment
// folder depend on the product built, so tests use these constants instead of literal values.
constexpr uint32_t kFormat = 0x60048809, kOrder = 0x6004880B, kSize = 0x6004880C, kFlow = 0x6004880D;
const char* const kEquipFolder = "Eisei";
#else
constexpr uint32_t kFormat = 0x50048809, kOrder = 0x5004880B, kSize = 0x5004880C, kFlow = 0x5004880D;
const char* const kEquipFolder = "Kucho";
#endif

// These heads end in a bare line feed while the saved files use CR LF; the reader has to accept
// both.
const std::string kId = "ファイル識別子,KOVO_SIZETABLE\n";
const std::string kHead = ";管サイズ（A）,流量（L/min）\n";

struct Row {
  int size;
  double flow;
  // Flows are compared exactly, without a tolerance, so an expected value that single precision
  // cannot hold must go through f32().
  bool operator==(const Row&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Row& r) { return os << r.size << ":" << r.flow; }

class SizeTableFiles : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // mkdtemp replaces the six X characters in place, so the string must be writable and holds the
    // real folder name only after the call.
    std::string tmpl = (fs::temp_directory_path() / "adft-files-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    BGB_sCSys.pathData.SetDirs(dir + "/common/", dir + "/program/");
    BGB_sCSys.pathData.SetHostDirs(dir + "/base/", dir + "/other/", dir + "/user/");
    fs::create_directories(dir + "/common");
    fs::create_directories(dir + "/user");
  }
  void TearDown() override {
    std::error_code ec;
    // Gives the owner full rights on the top folder only, not below it. A test that locks a
    // subfolder has to unlock it itself, or the removal may leave files behind. The error code
    // keeps both calls from throwing during teardown.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
    HostTest::TearDown();
  }
  std::string file(const std::string& name, const std::string& bytes) {
    std::string p = dir + "/" + name;
    // Binary mode keeps the line ends as the test spelled them. The stream is a temporary, closed
    // at the end of this statement, so the file is complete before its path is returned.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  static std::string bytesOf(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Returns the rows even when the status reports a fault, which lets a test check what was kept.
  // Each call overwrites the same t.csv.
  std::vector<Row> read(const std::string& bytes, uint32_t* status, CStringArray* notes = nullptr) {
    FLOW_SizeTableRows rows(50, 10);
    *status = acmdFlowReadSizeTableMaster(&rows, file("t.csv", bytes).c_str(), notes);
    std::vector<Row> out;
    for (uint32_t i = 0; i < rows.GetSize(); ++i) out.push_back({rows[i].size, rows[i].flow});
    return out;
  }
  std::string dir;
};

// Gives the double that results from storing a value as a float: 0.46 becomes the nearest float,
// which is not equal to the double 0.46.
double f32(double v) { return double(float(v)); }

TEST_F(SizeTableFiles, TheIdentifierLineDecidesWhetherAFileIsATable) {
  struct Case {
    std::string first;
    uint32_t status;
  };
  // What stands between the first comma and a semicolon must equal KOVO_SIZETABLE exactly,
  // including case and blanks. A blank before the semicolon therefore fails, while the text before
  // the comma is free unless it starts with a semicolon. The last case is a blank first line,
  // which is refused although a file of no bytes at all is accepted below.
  const Case cases[] = {
      {"ファイル識別子,KOVO_SIZETABLE", 0},
      {"ファイル識別子,KOVO_SIZETABLE;コメント", 0},
      {"何でも,KOVO_SIZETABLE", 0},
      {";ファイル識別子,KOVO_SIZETABLE", kFormat},
      {"ファイル識別子 KOVO_SIZETABLE", kFormat},
      {"ファイル識別子,KOVO_SIZETABLE ;コメント", kFormat},
      {"ファイル識別子,kovo_sizetable", kFormat},
      {"ファイル識別子, KOVO_SIZETABLE", kFormat},
      {"", kFormat},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    uint32_t status = 1;
    std::vector<Row> rows = read(c.first + "\r\n" + kHead + "20,13\r\n", &status);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(rows.size(), c.status == 0 ? 1u : 0u);
  }
  // An empty file is a table without rows; a missing one cannot be opened.
  uint32_t status = 1;
  EXPECT_TRUE(read("", &status).empty());
  EXPECT_EQ(status, 0u);
  FLOW_SizeTableRows rows(50, 10);
  EXPECT_EQ(acmdFlowReadSizeTableMaster(&rows, (dir + "/none.csv").c_str(), nullptr), 0xA0003u);
  EXPECT_ANY_THROW(acmdFlowReadSizeTableMaster(nullptr, (dir + "/none.csv").c_str(), nullptr));
}

TEST_F(SizeTableFiles, FaultyRowsAreKeptAndTheLastFaultIsReported) {
  struct Case {
    const char* body;
    uint32_t status;
    std::vector<Row> rows;
  };
  // Order is tested against the last row read, stored or not: the second 225 fails against the
  // first, though neither is kept. In "25,30 / 32, / 40,28" the flow 28 is compared with 30, two
  // rows up. Sizes 0 and 10000 and flows -1 and 1000000 lie just outside the accepted ranges, yet
  // their rows are still delivered.
  const Case cases[] = {
      {"20,13\n25,26\n32,51\n", 0, {{20, 13}, {25, 26}, {32, 51}}},
      {"20,13\n20,26\n", kOrder, {{20, 13}, {20, 26}}},
      {"25,30\n32,\n40,28\n", kOrder, {{25, 30}, {32, 0}, {40, 28}}},   // an empty flow is not compared
      {"20,13\n25,0\n", kOrder, {{20, 13}, {25, 0}}},                  // an explicit 0 after a flow is
      {"20,13\n25,\n", 0, {{20, 13}, {25, 0}}},
      {"150,10\n175,20\n225,30\n250,40\n", 0, {{150, 10}, {175, 20}, {250, 40}}},
      {"200,10\n225,30\n225,40\n", kOrder, {{200, 10}}},                // 225 is tested, never stored
      {"0,10\n", kSize, {{0, 10}}},
      {"10000,10\n", kSize, {{10000, 10}}},
      {"20,-1\n", kFlow, {{20, -1}}},
      {"20,1000000\n", kFlow, {{20, 1000000}}},
      {"0,5\n20,1000000\n", kFlow, {{0, 5}, {20, 1000000}}},            // the last fault counts
      {"20,13;コメント\n25,26,99\n", 0, {{20, 13}, {25, 26}}},
      {"20\n", kFormat, {{20, 20}}},                                     // no comma: both fields from the line
      {"20,13\n\n25,26\n", 0, {{20, 13}, {25, 26}}},                     // a blank line holds no row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    uint32_t status = 1;
    EXPECT_EQ(read(kId + kHead + c.body, &status), c.rows);
    EXPECT_EQ(status, c.status);
  }
}

TEST_F(SizeTableFiles, FlowsAreRoundedByTheirMagnitudeAndKeptInSinglePrecision) {
  uint32_t status = 1;
  // Decimals shrink as the flow grows: 0.456 keeps two (0.46), 12.34 keeps one (12.3) and 123.4
  // keeps none (123). 99.96 rounds to one decimal and so becomes 100.
  std::vector<Row> rows = read(kId + kHead + "10,0.456\n15,0.994\n20,12.34\n25,99.96\n32,123.4\n40,123.6\n", &status);
  EXPECT_EQ(status, 0u);
  EXPECT_EQ(rows, (std::vector<Row>{{10, f32(0.46)}, {15, f32(0.99)}, {20, f32(12.3)}, {25, 100}, {32, 123}, {40, 124}}));
}

TEST_F(SizeTableFiles, NotesAreTheCommentLinesAfterTheHeader) {
  CStringArray notes;
  uint32_t status = 1;
  // The first semicolon line takes the header's place and is dropped. Later ones count wherever
  // they stand among the rows, losing only the semicolon: a bare one gives an empty note and a
  // leading blank is kept.
  read(kId + ";見出しは備考ではない\n20,13\n;・管材：配管用炭素鋼鋼管\n;\n25,26\n; 二つ目\n", &status, &notes);
  EXPECT_EQ(status, 0u);
  ASSERT_EQ(notes.GetSize(), 3);
  EXPECT_STREQ(notes[0], "・管材：配管用炭素鋼鋼管");
  EXPECT_STREQ(notes[1], "");
  EXPECT_STREQ(notes[2], " 二つ目");
}

TEST_F(SizeTableFiles, AWrittenTableHoldsTheFormatAndReadsBack) {
  FLOW_SizeTableRows rows(50, 10);
  // A flow of 0 is written as an empty field and reads back as 0. 51.25 is written in full with
  // two decimals, and becomes 51.3 only through the rounding on reading.
  const tagFLOW_SizeTableMaster in[] = {{20, 0.0}, {25, 26.0}, {32, 51.25}};
  for (const auto& r : in) rows.Add(r);
  CStringArray notes;
  notes.Add("・単位圧損：400Pa/m");
  const std::string path = dir + "/written.csv";
  ASSERT_EQ(acmdFlowSaveSizeTableMaster(path.c_str(), &rows, &notes), 0u);
  EXPECT_EQ(bytesOf(path),
            "ファイル識別子,KOVO_SIZETABLE\r\n;管サイズ（A）,流量（L/min）\r\n20,\r\n25,26.00\r\n32,51.25\r\n"
            ";・単位圧損：400Pa/m\r\n");
  // Nothing is left beside the table.
  int files = 0;
  // The common and user folders are not regular files, so the count is 1 unless the save left a
  // working file behind.
  for (auto& e : fs::directory_iterator(dir)) files += e.is_regular_file();
  EXPECT_EQ(files, 1);


  FLOW_SizeTableRows back(50, 10);
  CStringArray backNotes;
  EXPECT_EQ(acmdFlowReadSizeTableMaster(&back, path.c_str(), &backNotes), 0u);
  ASSERT_EQ(back.GetSize(), 3u);
  EXPECT_EQ(back[0].flow, 0.0);
  EXPECT_EQ(back[2].flow, f32(51.3));
  ASSERT_EQ(backNotes.GetSize(), 1);
  EXPECT_STREQ(backNotes[0], "・単位圧損：400Pa/m");

  // A name whose characters end in the byte of a backslash is one file name.
  const std::string named = dir + "/表ソ.csv";
  ASSERT_EQ(acmdFlowSaveSizeTableMaster(named.c_str(), &rows, &notes), 0u);
  // The array still holds three rows from the read above; a count of 3 instead of 6 shows that
  // reading empties it first.
  EXPECT_EQ(acmdFlowReadSizeTableMaster(&back, named.c_str(), nullptr), 0u);
  EXPECT_EQ(back.GetSize(), 3u);

  // Without rows only the two head lines are written.
  ASSERT_EQ(acmdFlowSaveSizeTableMaster(path.c_str(), nullptr, &notes), 0u);
  EXPECT_EQ(bytesOf(path), "ファイル識別子,KOVO_SIZETABLE\r\n;管サイズ（A）,流量（L/min）\r\n");
}

TEST_F(SizeTableFiles, AFailedWriteLeavesTheOldFile) {
  FLOW_SizeTableRows rows(50, 10);
  rows.Add(tagFLOW_SizeTableMaster{20, 13.0});
  const std::string path = file("old.csv", "old contents");
  // Replacing a file by a rename needs rights on its folder, not on the file, so the save must
  // respect the missing write permission of the target itself.
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  EXPECT_EQ(acmdFlowSaveSizeTableMaster(path.c_str(), &rows, nullptr), 0xA0009u);
  EXPECT_EQ(bytesOf(path), "old contents");
  EXPECT_EQ(acmdFlowSaveSizeTableMaster((dir + "/no/such/folder/t.csv").c_str(), &rows, nullptr), 0xA0003u);
  // Root passes over permission bits, so this refusal can only be seen as an ordinary user.
  if (::geteuid() != 0) {   // a folder without write access refuses the new file
    const std::string locked = dir + "/locked";
    fs::create_directories(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(acmdFlowSaveSizeTableMaster((locked + "/t.csv").c_str(), &rows, nullptr), 0xA0009u);
    // Opened again so that TearDown can empty and remove it.
    fs::permissions(locked, fs::perms::owner_all);
  }
}

// Writers of one table at once (two sessions sharing a data folder) each finish their write: no
// writer renames another's half-written file away, and the table holds one whole write.
TEST_F(SizeTableFiles, WritersOfOneTableAtOnceAllSucceed) {
  FLOW_SizeTableRows rows(50, 10);
  rows.Add(tagFLOW_SizeTableMaster{20, 13.0});
  const std::string path = dir + "/shared.csv";
  std::vector<std::thread> writers;
  std::atomic<int> failed{0};
  for (int t = 0; t < 4; ++t)
    writers.emplace_back([&] {
      for (int i = 0; i < 50; ++i)
        if (acmdFlowSaveSizeTableMaster(path.c_str(), &rows, nullptr) != 0) ++failed;
    });
  for (auto& w : writers) w.join();
  EXPECT_EQ(failed.load(), 0);
  EXPECT_EQ(bytesOf(path), "ファイル識別子,KOVO_SIZETABLE\r\n;管サイズ（A）,流量（L/min）\r\n20,13.00\r\n");
}

TEST_F(SizeTableFiles, TheExclusionMasterIsWrittenWithItsHeadAndReadBack) {
  FLOW_SizeHenkoJyogaiMasterArray rows;
  tagFLOW_SizeHenkoJyogaiMaster a{"継手", "エルボ", "90度", "ZVCAPRW00F", "キャップ", 1};
  tagFLOW_SizeHenkoJyogaiMaster b{"継手", "エルボ", "45度", "ZVELBW045F", "エルボ", 0};
  rows.Add(a);
  rows.Add(b);
  const std::string path = std::string(acmdFlowJyogaiMasterPath());
  EXPECT_EQ(path, dir + "/common/KOVO_size_henko_jyogai.csv");
  ASSERT_EQ(acmdFlowSaveSizeHenkoJyogaiMaster(&rows, path.c_str()), 0u);
  const std::string bytes = bytesOf(path);
  EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")), "挿入部材,分類1,分類2,部材コード,部材名称,除外フラグ");
  EXPECT_NE(bytes.find("; " + std::string(43, '/') + "\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("; " + std::string(44, '/') + "\r\n"), std::string::npos);
  // The leading line end and the joined rows prove that each row fills its own line and that the
  // order of the array is kept.
  EXPECT_NE(bytes.find("\r\n継手,エルボ,90度,ZVCAPRW00F,キャップ,1\r\n継手,エルボ,45度,ZVELBW045F,エルボ,0\r\n"),
            std::string::npos);

  FLOW_SizeHenkoJyogaiMasterArray back;
  back.Add(a);   // emptied first
  ASSERT_EQ(acmdFlowReadSizeHenkoJyogaiMaster(&back, path.c_str()), 0u);
  ASSERT_EQ(back.GetSize(), 2);
  EXPECT_STREQ(back[0].code, "ZVCAPRW00F");
  EXPECT_STREQ(back[0].name, "キャップ");
  EXPECT_EQ(back[0].exclude, 1);
  EXPECT_STREQ(back[1].class2, "45度");
  EXPECT_EQ(back[1].exclude, 0);
  EXPECT_ANY_THROW(acmdFlowReadSizeHenkoJyogaiMaster(nullptr, path.c_str()));
}

TEST_F(SizeTableFiles, AMalformedExclusionRowRefusesTheFileAndKeepsTheRowsBeforeIt) {
  struct Case {
    const char* row;
    uint32_t status;
    int rows;   // rows delivered, the good one before the case's row included
    int lastFlag;
  };
  // 0xA0008 stands for a row of the wrong shape and 0xA0006 for a flag other than 0 or 1. An empty
  // flag is accepted at the end of the line but refused when another comma follows. For refused
  // rows lastFlag is not looked at.
  const Case cases[] = {
      {"継手,a,b,ZZZZZZZZZZ,名称,1", 0, 2, 1},
      {"継手,a,b,ZZZZZZZZZZ,名称,", 0, 2, 0},            // an empty last flag reads 0
      {"継手,a,b,ZZZZZZZZZZ,名称,1,余り,more", 0, 2, 1},   // after a sixth comma nothing counts
      {",a,b,,,", 0xA0008, 1, 0},                         // neither member nor code
      {"継手,a,b,ZZZZZZZZZZ,名称", 0xA0008, 1, 0},        // five fields
      {",a,b,ZZZZZZZZZZ,名称,1", 0xA0008, 1, 0},          // no insertion member
      {"継手,a,b,,名称,1", 0xA0008, 1, 0},                // no member code
      {"継手,a,b,ZZZZZZZZZZ,名称,,", 0xA0008, 1, 0},      // an empty flag before a further comma
      {"継手,a,b,ZZZZZZZZZZ,名称,2", 0xA0006, 1, 0},
      {"継手,a,b,ZZZZZZZZZZ,名称,-1", 0xA0006, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // The first line is arbitrary because this master, unlike a size table, has no identifier to
    // check.
    const std::string path = file("j.csv", std::string("何でも\r\n; 説明\r\n継手,a,b,AAAAAAAAAA,名称,0\r\n") + c.row + "\r\n");
    FLOW_SizeHenkoJyogaiMasterArray rows;
    EXPECT_EQ(acmdFlowReadSizeHenkoJyogaiMaster(&rows, path.c_str()), c.status);
    // Must stop the case on a mismatch, since the rows are indexed right after it.
    ASSERT_EQ(rows.GetSize(), c.rows);
    EXPECT_STREQ(rows[0].code, "AAAAAAAAAA");
    if (c.rows == 2) {
      EXPECT_EQ(rows[1].exclude, c.lastFlag);
    }
  }
  FLOW_SizeHenkoJyogaiMasterArray rows;
  EXPECT_EQ(acmdFlowReadSizeHenkoJyogaiMaster(&rows, (dir + "/none.csv").c_str()), 0xA0003u);
}

TEST_F(SizeTableFiles, TheHistoryKeepsTenPathsAndForgetsDeletedFiles) {
  CStringArray none;
  EXPECT_EQ(GetFlowSizeTblHistoryFromFile(&none), 0xA0003u);   // no history yet
  CStringArray paths;
  // The files are really created, if empty, because reading the history drops paths whose file
  // does not exist.
  for (int i = 0; i < 12; ++i) paths.Add(CString(file("t" + std::to_string(i) + ".csv", "").c_str()));
  ASSERT_EQ(SaveFlowSizeTblHistoryInFile(&paths), 0u);
  // SetUp makes only the user folder, so saving has to create the equipment folder below it.
  const std::string history = dir + "/user/" + kEquipFolder + "/FlowSizeTableHistory.txt";
  std::string expected;
  // The first ten paths survive in their given order; t10 and t11 are cut off.
  for (int i = 0; i < 10; ++i) expected += dir + "/t" + std::to_string(i) + ".csv\r\n";
  EXPECT_EQ(bytesOf(history), expected);

  fs::remove(dir + "/t3.csv");
  CStringArray back;
  back.Add("kept");   // the paths are appended
  ASSERT_EQ(GetFlowSizeTblHistoryFromFile(&back), 0u);
  // Ten is "kept" plus the nine files left of ten. The entry put in first shifts t2 to index 3,
  // and with t3 gone t4 follows directly at 4.
  ASSERT_EQ(back.GetSize(), 10);
  EXPECT_STREQ(back[0], "kept");
  EXPECT_EQ(std::string(back[3]), dir + "/t2.csv");
  EXPECT_EQ(std::string(back[4]), dir + "/t4.csv");
  EXPECT_EQ(std::string(back[9]), dir + "/t9.csv");
}

TEST_F(SizeTableFiles, AFileInfoTakesTheTitleFromThePath) {
  struct Case {
    const char* path;
    const char* title;
  };
  // Both kinds of slash separate folders, and only the last extension is removed, so
  // "ソフト.table.csv" keeps its ".table". An empty path gives an empty title.
  const Case cases[] = {
      {"C:\\データ\\[システム標準]SGP_400Pa／m.csv", "[システム標準]SGP_400Pa／m"},
      {"C:\\表\\ソフト.table.csv", "ソフト.table"},   // 表 and ソ end in the byte of a backslash
      {"D:/tables/plain", "plain"},
      {"ソ.csv", "ソ"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    tagFLOW_MasterFileInfo info;
    CreateFlowMasterFileInfoFromPath(c.path, &info);
    EXPECT_STREQ(info.path, c.path);
    EXPECT_STREQ(info.title, c.title);
  }
  CString folder;
  GetFlowMasterDefaultPath(&folder);
  EXPECT_EQ(std::string(folder), dir + "/common/");
}

TEST_F(SizeTableFiles, TheBuiltInTableIsTheFourHundredPascalTable) {
  FLOW_SizeTableRows rows(50, 10);
  // This row and the old note must vanish, as the built-in table replaces the contents of both
  // arrays.
  rows.Add(tagFLOW_SizeTableMaster{999, 1});
  CStringArray notes;
  notes.Add("old");
  acmdFlowSetSystemSizeTable(&rows, &notes);
  ASSERT_EQ(rows.GetSize(), 17u);
  EXPECT_EQ(rows[0].size, 20);
  EXPECT_EQ(rows[0].flow, 13);
  EXPECT_EQ(rows[7].size, 100);
  EXPECT_EQ(rows[7].flow, 909);
  EXPECT_EQ(rows[16].size, 500);
  EXPECT_EQ(rows[16].flow, 39956);
  ASSERT_EQ(notes.GetSize(), 6);
  EXPECT_STREQ(notes[0], "・管材：配管用炭素鋼鋼管");
  EXPECT_STREQ(notes[5], "・制限流速：20A ～  1.20m/s、50A ～  2.00m/s、125A ～  3.50m/s");
  // Written and read again it is a faultless table.
  const std::string path = dir + "/common/" + FLOW_TITLE_400 + ".csv";
  ASSERT_EQ(acmdFlowSaveSizeTableMaster(path.c_str(), &rows, &notes), 0u);
  FLOW_SizeTableRows back(50, 10);
  CStringArray backNotes;
  // Status 0 also confirms that the built-in sizes and flows keep the rising order and the ranges
  // demanded of a user's file.
  EXPECT_EQ(acmdFlowReadSizeTableMaster(&back, path.c_str(), &backNotes), 0u);
  EXPECT_EQ(back.GetSize(), 17u);
  EXPECT_EQ(backNotes.GetSize(), 6);
}

}  // namespace
