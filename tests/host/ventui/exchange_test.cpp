// The exchange of parts libraries: the names the selectors take, the common-data check, the
// import modes with the import log they write, an import that fails leaving the target as it
// was, the export's file keys, and the copy of a library with its component file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "aif_subexim.h"
#include "framekit.h"
#include "host_test.h"
#include "temp_folder.h"
#include "zsdb_subsetlog.h"

namespace {

// Builds small library files in a temporary folder, runs import, export and copy on them, and
// reads the results back from disk. SetUp makes that folder both data directories, so the root and
// SUBSET beneath it count as common data, which the path checks depend on. library() writes the
// parts and parts() reads them through a CIF_SDB of its own, so the assertions see what reached
// the file. bytes() serves where a file must be unchanged or is no library at all.
class Exchange : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    BGB_sCSys.pathData.SetDirs((dir.path + "/").c_str(), (dir.path + "/").c_str());
    std::filesystem::create_directories(dir.path + "/SUBSET");
  }
  // A library file with the parts (code to name).
  std::string library(const std::string& name, const std::map<std::string, std::string>& parts,
                      const char* fileKey = "") {
    const std::string path = dir.file(name);
    EXPECT_TRUE(CIF_SDB::CreateFile(path.c_str()));
    CIF_SDB db;
    EXPECT_TRUE(db.Open(path.c_str(), 1, 0, nullptr));
    for (const auto& [code, partName] : parts) {
      // The fields are filled before AddNew, the reverse of the MFC CRecordset order, so they must
      // be reset first or a value of the previous part could carry over into this one.
      db.ResetValue();
      db.m_RecKind = 4;
      db.m_Dai = "A";
      db.m_Chu = "1";
      db.m_Sho = "1";
      db.m_PartCode = db.m_DispCode = code.c_str();
      db.m_Name = partName.c_str();
      db.m_FileKey = fileKey;
      db.AddNew();
      db.Update();
    }
    return path;
  }
  // A file that does not open gives an empty map, the same as a library without parts, so compare
  // with expected contents. Two records of one code fold into one entry, the later winning.
  static std::map<std::string, std::string> parts(const std::string& path, std::map<std::string, std::string>* keys = nullptr) {
    std::map<std::string, std::string> out;
    CIF_SDB db;
    if (!db.Open(path.c_str(), 0, 0, nullptr)) return out;
    for (db.MoveFirst(); !db.IsEOF(); db.MoveNext())
      if (db.m_RecKind == 4) {
        out[db.m_PartCode.str()] = db.m_Name.str();
        if (keys) (*keys)[db.m_PartCode.str()] = db.m_FileKey.str();
      }
    return out;
  }
  // A missing file reads as an empty string, so an equality check against known bytes also proves
  // that the file is there.
  static std::string bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  TempFolder dir{"hs_exchange"};
};

TEST_F(Exchange, PlainNamesAndTheCommonDataFolder) {
  struct Case {
    const char* name;
    bool plain;
  };
  // An inner dot is allowed but a leading ".." is refused even with text after it. Separators of
  // both kinds and a drive colon are refused too, and for exactly those names cifCommonDataFile
  // gives an empty path.
  for (const Case& c : {Case{"ASS0000001.MDB", true}, Case{"a.b.MDB", true}, Case{"", false}, Case{"..", false},
                        Case{"..x.MDB", false}, Case{"SUBSET\\A.MDB", false}, Case{"SUBSET/A.MDB", false},
                        Case{"C:A.MDB", false}}) {
    EXPECT_EQ(cifIsPlainName(c.name), c.plain) << c.name;
    EXPECT_EQ(cifCommonDataFile(c.name).IsEmpty(), !c.plain) << c.name;
  }
  const std::string root = dir.path + "/";
  struct Path {
    std::string path;
    bool inside;
  };
  // The root alone is not a file inside it. The path through SUBSET/../../ starts with the root's
  // text yet ends one folder above it, so a plain prefix comparison would wrongly accept it.
  for (const Path& p : {Path{root + "X.MDB", true}, Path{root + "SUBSET\\X.MDB", true}, Path{root, false},
                        Path{root + "SUBSET/../../X.MDB", false}, Path{"/tmp/X.MDB", false}, Path{"", false}})
    EXPECT_EQ(cifIsUnderCommonData(p.path.c_str()), p.inside) << p.path;
}

TEST_F(Exchange, ImportModesAndTheirLogRows) {
  struct Case {
    int mode;
    std::map<std::string, std::string> after;
    std::vector<std::string> log;   // part code and content of each row written
  };
  // FAN-01 is in both files, X-1 only in the target, AHU-01 only in the source. Adding keeps the
  // old FAN-01 and logs one row; overwriting renames it and marks its row 更新; replacing drops X-1
  // and logs FAN-01 without that mark. The log rows are compared in order.
  const Case cases[] = {
      {AIF_IMPORT_ADD, {{"FAN-01", "旧"}, {"X-1", "残り"}, {"AHU-01", "新AHU"}}, {"AHU-01 ライブラリ取込み"}},
      {AIF_IMPORT_OVERWRITE,
       {{"FAN-01", "新"}, {"X-1", "残り"}, {"AHU-01", "新AHU"}},
       {"AHU-01 ライブラリ取込み", "FAN-01 ライブラリ取込み,更新"}},
      {AIF_IMPORT_REPLACE, {{"FAN-01", "新"}, {"AHU-01", "新AHU"}}, {"AHU-01 ライブラリ取込み", "FAN-01 ライブラリ取込み"}},
  };
  for (const Case& c : cases) {
    // Both files are made anew for each mode and removed at the end of the turn, so no mode starts
    // from the parts or log rows of the one before.
    const std::string source = library("IN.MDB", {{"FAN-01", "新"}, {"AHU-01", "新AHU"}}, "ASS0000001");
    const std::string target = library("SUBSET/Aus00001.MDB", {{"FAN-01", "旧"}, {"X-1", "残り"}});
    AIF_SubExIm exim;
    ASSERT_EQ(exim.Import(source.c_str(), target.c_str(), nullptr, c.mode, 0), 0) << c.mode;
    EXPECT_EQ(parts(target), c.after) << c.mode;
    ZSDB_CSubsetLogTable table;
    table.FileNameSet(target.c_str());
    ZSDB_CSubsetLog log;
    ASSERT_TRUE(table.Open() && table.GetSubsetLogDataAll(log)) << c.mode;
    std::vector<std::string> rows;
    for (int i = 0; i < log.GetSize(); ++i) rows.push_back(log.GetRec(i).m_strPartCode.str() + " " + log.GetRec(i).m_strContent.str());
    table.Close();
    EXPECT_EQ(rows, c.log) << c.mode;
    // The count covers the parts taken, not those offered: 1 when adding, since FAN-01 is passed
    // over, and 2 in the other modes.
    EXPECT_EQ(exim.TakenCount(), int(c.log.size()));
    EXPECT_FALSE(std::filesystem::exists(target + ".imp"));
    std::filesystem::remove(source);
    std::filesystem::remove(target);
  }
}

TEST_F(Exchange, AFailedImportLeavesTheTargetAsItWas) {
  const std::string good = library("IN.MDB", {{"FAN-01", "新"}});
  const std::string target = library("SUBSET/Aus00001.MDB", {{"X-1", "残り"}});
  // Whole bytes are compared because a stray log row or a rewritten file would not show in the
  // part names.
  const std::string before = bytes(target);
  // Not a library, outside the data folder, the same file, a missing one.
  dir.write("BAD.MDB", "not a library");
  const std::string outside = (std::filesystem::temp_directory_path() / "hs_exchange_outside.MDB").string();
  for (const std::string& source : {dir.file("BAD.MDB"), outside, target, dir.file("NONE.MDB")}) {
    AIF_SubExIm exim;
    // Replacing is the mode that discards the target's own parts, so a failure noticed too late
    // would do the most damage here.
    EXPECT_EQ(exim.Import(source.c_str(), target.c_str(), nullptr, AIF_IMPORT_REPLACE, 0), 1) << source;
    EXPECT_EQ(bytes(target), before) << source;
    EXPECT_FALSE(std::filesystem::exists(target + ".imp")) << source;
  }
  // A target that is no library takes nothing and keeps its bytes.
  dir.write("SUBSET/Aus00002.MDB", "damaged");
  AIF_SubExIm exim;
  EXPECT_EQ(exim.Import(good.c_str(), dir.file("SUBSET/Aus00002.MDB").c_str(), nullptr, AIF_IMPORT_ADD, 0), 1);
  EXPECT_EQ(bytes(dir.file("SUBSET/Aus00002.MDB")), "damaged");
}

TEST_F(Exchange, AReplacingImportMakesAMissingTarget) {
  // The file carries an import log of its own and a long name; the new library gets the parts,
  // the long name and a log of this import only.
  const std::string source = library("IN.MDB", {{"FAN-01", "新"}, {"AHU-01", "新AHU"}}, "ASS0000001");
  ZSDB_SubsetLogRec old;
  old.m_strPartCode = "OLD-1";
  old.m_strContent = "ライブラリ取込み";
  ASSERT_TRUE(ZSDB_CSubsetLogTable::AppendRec(source.c_str(), old));
  {
    // The block ends this writable CIF_SDB before Import reads the same file.
    CIF_SDB db;
    ASSERT_TRUE(db.Open(source.c_str(), 1, 0, nullptr));
    ASSERT_TRUE(db.SetLongName("FAN-01", "送風機一号"));
  }
  const std::string target = dir.file("SUBSET/AMS01000.MDB");
  AIF_SubExIm exim;
  ASSERT_EQ(exim.Import(source.c_str(), target.c_str(), nullptr, AIF_IMPORT_REPLACE, 0), 0);
  EXPECT_EQ(parts(target), (std::map<std::string, std::string>{{"FAN-01", "新"}, {"AHU-01", "新AHU"}}));
  CIF_SDB made;
  ASSERT_TRUE(made.Open(target.c_str(), 0, 0, nullptr));
  CString longName;
  EXPECT_TRUE(made.GetLongName("FAN-01", longName));
  EXPECT_EQ(longName.str(), "送風機一号");
  made.Close();
  ZSDB_CSubsetLogTable table;
  table.FileNameSet(target.c_str());
  ZSDB_CSubsetLog log;
  ASSERT_TRUE(table.Open() && table.GetSubsetLogDataAll(log));
  std::vector<std::string> rows;
  for (int i = 0; i < log.GetSize(); ++i) rows.push_back(log.GetRec(i).m_strPartCode.str());
  table.Close();
  // OLD-1 is absent, so the source's log was not carried over with its parts.
  EXPECT_EQ(rows, (std::vector<std::string>{"AHU-01", "FAN-01"}));
  EXPECT_EQ(exim.TakenCount(), 2);
  EXPECT_FALSE(std::filesystem::exists(target + ".imp"));
  // The source is left as it was (its own log row still there).
  ZSDB_CSubsetLogTable src;
  src.FileNameSet(source.c_str());
  ZSDB_CSubsetLog srcLog;
  ASSERT_TRUE(src.Open() && src.GetSubsetLogDataAll(srcLog));
  EXPECT_EQ(srcLog.GetSize(), 1);
  src.Close();
  // Adding or overwriting still needs a target that is there; a missing folder makes nothing.
  for (int mode : {AIF_IMPORT_ADD, AIF_IMPORT_OVERWRITE}) {
    const std::string none = dir.file("SUBSET/AMS01001.MDB");
    // The importer that has just succeeded is used again, so its earlier result must not affect
    // the return value.
    EXPECT_EQ(exim.Import(source.c_str(), none.c_str(), nullptr, mode, 0), 1) << mode;
    EXPECT_FALSE(std::filesystem::exists(none)) << mode;
  }
  const std::string lost = dir.file("NOFOLDER/AMS01001.MDB");
  EXPECT_EQ(exim.Import(source.c_str(), lost.c_str(), nullptr, AIF_IMPORT_REPLACE, 0), 1);
  EXPECT_FALSE(std::filesystem::exists(lost));
}

TEST_F(Exchange, ExportNamesTheLibraryThatHoldsEachComponent) {
  const std::string source = library("SUBSET/ASS0000001.MDB", {{"FAN-01", "ファン"}});
  {
    CIF_SDB db;
    ASSERT_TRUE(db.Open(source.c_str(), 1, 0, nullptr));
    db.ResetValue();
    db.m_RecKind = 4;
    db.m_PartCode = db.m_DispCode = "VD-1";
    db.m_FileKey = "AUS00009";
    db.AddNew();
    db.Update();
  }
  AIF_SubExIm exim;
  const std::string out = dir.file("ASS0000001.MDB");
  ASSERT_EQ(exim.Export(source.c_str(), out.c_str(), nullptr), 0);
  std::map<std::string, std::string> keys;
  EXPECT_EQ(parts(out, &keys).size(), 2u);
  // FAN-01 was written with library()'s default key and comes out under the library's file name
  // without extension. VD-1 already names another library and keeps that key. Source and output
  // share a name here, so this does not tell which of them supplies it.
  EXPECT_EQ(keys["FAN-01"], "ASS0000001");
  EXPECT_EQ(keys["VD-1"], "AUS00009");
  // Onto itself or out of the data folder: refused, nothing written.
  EXPECT_EQ(exim.Export(source.c_str(), source.c_str(), nullptr), 1);
  const std::string outside = (std::filesystem::temp_directory_path() / "hs_exchange_export.MDB").string();
  EXPECT_EQ(exim.Export(source.c_str(), outside.c_str(), nullptr), 1);
  EXPECT_FALSE(std::filesystem::exists(outside));
}

TEST_F(Exchange, CopyTakesTheComponentFileAlong) {
  const std::string source = library("SUBSET/Aus00001.MDB", {{"FAN-01", "ファン"}});
  dir.write("SUBSET/Aus00001.NCP", "components");
  CIF_SBIE sbie;
  // The component file is found by the library's name with the extension NCP and follows it to the
  // new folder.
  EXPECT_EQ(sbie.Copy(source.c_str(), dir.file("Aus00001.MDB").c_str(), nullptr, 0), 0);
  EXPECT_EQ(bytes(dir.file("Aus00001.NCP")), "components");
  EXPECT_EQ(parts(dir.file("Aus00001.MDB")).size(), 1u);
  // Copy tells its failures apart, 8 for a target outside the data folder and 9 for a missing
  // source, while Import and Export return 1.
  EXPECT_EQ(sbie.Copy(source.c_str(), "/tmp/hs_exchange_copy.MDB", nullptr, 0), 8);
  EXPECT_EQ(sbie.Copy(dir.file("NONE.MDB").c_str(), dir.file("X.MDB").c_str(), nullptr, 0), 9);
  EXPECT_FALSE(std::filesystem::exists(dir.file("X.MDB")));
}

}  // namespace
