// A library management list in a control master of its own (the unit libraries): entries by
// kind, entries kept inside the master's folder, replacement and removal; the library kinds of
// codes; and the new user libraries and classifications of the customisation.
#include <gtest/gtest.h>

#include <fstream>

#include "cif_subset.h"
#include "cif_subset_sel.h"
#include "host_test.h"
#include "temp_folder.h"

namespace {

// Drives the unit library list through a control master in a temporary folder. GoogleTest builds a
// new fixture for each TEST_F, so entries from one test do not reach the next. The helpers open
// the master by path on each call, so what codes() lists has been through the file and is not left
// over in an object. Library paths are built from the same folder because entries pointing
// elsewhere are refused.
class UnitMaster : public HostTest {
 protected:
  std::string master() const { return dir.path + "/MUSUBCTR.MST"; }
  // Passes on WriteData's result: 0 when the entry was stored, 1 when it was refused.
  int add(const char* code, const char* name, const std::string& path) {
    CIF_SUBMANAccess m(master().c_str(), 0, 'M');
    m.m_strCode = code;
    m.m_strName = name;
    m.m_strPath = path.c_str();
    return m.WriteData(1);
  }
  // The walk ends at the first non-zero result, so an empty list, a missing master and the end of
  // the entries all look alike here.
  std::vector<std::string> codes(int mask) {
    std::vector<std::string> out;
    CIF_SUBMANAccess m(master().c_str(), 0, 'M');
    for (int r = m.GetFirst(mask, 0, 1); r == 0; r = m.GetNext(1)) out.push_back(m.m_strCode.str());
    return out;
  }
  TempFolder dir{"unit_master"};
};

TEST(LibraryKinds, FromTheSecondAndThirdLetters) {
  const struct {
    const char* code;
    int kind;
  } cases[] = {{"MUS0000001", 10}, {"MUD0000002", 18}, {"MXD0000002", 18}, {"MSS00001", 9}, {"MMD", 20}, {"M", 18}};
  // The kind is a sum of one value per letter: U or X gives 2 and D gives 16, so MUD is 18, while
  // S in third place gives 8, so MUS is 10. Missing letters count as U and D, which makes a bare
  // "M" 18.
  for (const auto& c : cases) EXPECT_EQ(cifLibraryKind(c.code), c.kind) << c.code;
}

TEST_F(UnitMaster, EntriesAreWalkedByKindAndReplacedByCode) {
  EXPECT_EQ(codes(27), std::vector<std::string>{});
  CIF_SUBMANAccess empty(master().c_str(), 0, 'M');
  EXPECT_EQ(empty.GetFirst(10, 0, 1), 2);
  ASSERT_EQ(add("MUS0000001", "全ユニット", dir.file("MUS00001.MDB")), 0);
  // Given in lower case, but listed below in upper case.
  ASSERT_EQ(add("mud0000001", "機械室", dir.file("MUD00001.MDB")), 0);
  ASSERT_EQ(add("MUD0000002", "屋上", dir.file("MUD00002.MDB")), 0);
  EXPECT_EQ(codes(27), (std::vector<std::string>{"MUS0000001", "MUD0000001", "MUD0000002"}));
  // Kinds 10 and 18 share the bit 2, yet MUS0000001 is not listed for 18: one common bit is not
  // enough to match. Mask 27 (16+8+2+1) holds all the bits of both kinds.
  EXPECT_EQ(codes(18), (std::vector<std::string>{"MUD0000001", "MUD0000002"}));
  EXPECT_EQ(codes(10), (std::vector<std::string>{"MUS0000001"}));
  // A code given again takes the new name and path.
  ASSERT_EQ(add("MUD0000001", "機械室2", dir.file("MUD00003.MDB")), 0);
  CIF_SUBMANAccess m(master().c_str(), 0, 'M');
  ASSERT_EQ(m.GetFirst(18, 0, 1), 0);
  EXPECT_EQ(m.m_strName.str(), "機械室2");
  EXPECT_EQ(m.m_strPath.str(), dir.file("MUD00003.MDB"));
  EXPECT_STREQ(m.Current()->code, "MUD0000001");
  // Removal: 0 when removed, 2 when there was none.
  CIF_SUBMANAccess del(master().c_str(), 0, 'M');
  del.m_strCode = "MUD0000002";
  EXPECT_EQ(del.DeleteData(1), 0);
  // The same object still carries the code, so the repeat finds nothing left to remove.
  EXPECT_EQ(del.DeleteData(1), 2);
  EXPECT_EQ(codes(18), std::vector<std::string>{"MUD0000001"});
}

TEST_F(UnitMaster, EntriesOutsideTheFolderOrOfAnotherLetterAreRefused) {
  const struct {
    const char* what;
    const char* code;
    std::string path;
  } cases[] = {
      {"a path of another folder", "MUD0000003", "/tmp/MUD00003.MDB"},
      {"a path that climbs out", "MUD0000003", dir.path + "/../MUD00003.MDB"},
      {"a path below the folder", "MUD0000003", dir.path + "/sub/MUD00003.MDB"},
      {"a code of another key letter", "AUD0000003", dir.file("AUD00003.MDB")},
      {"a code with a tab", "MUD\t000003", dir.file("MUD00003.MDB")},
      {"no path", "MUD0000003", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(add(c.code, "x", c.path), 1) << c.what;
  // A refused entry must also leave no line behind in the master.
  EXPECT_EQ(codes(27), std::vector<std::string>{});
  // A hand-edited master line that points elsewhere is not listed.
  std::ofstream(master(), std::ios::binary) << "MUD0000009\tx\t/etc/passwd\r\nMUD0000008\ty\t" << dir.file("MUD00008.MDB") << "\r\n";
  EXPECT_EQ(codes(27), std::vector<std::string>{"MUD0000008"});
}

TEST_F(UnitMaster, NewLibrariesTakeTheNextFreeNumber) {
  CString code, path;
  // Success is 1 here, unlike WriteData's 0.
  ASSERT_EQ(cifSubsetCreateLibrary((dir.path + "/").c_str(), 'M', "機械室", &code, &path), 1);
  EXPECT_EQ(code.str(), "MUD0000001");
  // The file name carries five digits where the code has seven.
  EXPECT_EQ(path.str(), dir.file("MUD00001.MDB"));
  ASSERT_EQ(cifSubsetCreateLibrary((dir.path + "/").c_str(), 'M', "屋上", &code, &path), 1);
  EXPECT_EQ(code.str(), "MUD0000002");
  EXPECT_EQ(codes(18), (std::vector<std::string>{"MUD0000001", "MUD0000002"}));
  CIF_SDB lib;
  ASSERT_TRUE(lib.Open(path, 0, 0, nullptr));
  EXPECT_EQ(lib.GetSubsetMasterName().str(), "屋上");
  lib.Close();
  // Classifications: a level needs the levels above it and one letter each.
  EXPECT_EQ(cifSubsetAddClass(path, "A", "", "", "空調機廻り"), 1);
  EXPECT_EQ(cifSubsetAddClass(path, "A", "1", "", "AHU"), 1);
  // Third level given while the second is empty.
  EXPECT_EQ(cifSubsetAddClass(path, "A", "", "1", "x"), 0);
  EXPECT_EQ(cifSubsetAddClass(path, "AB", "", "", "x"), 0);
  EXPECT_EQ(cifSubsetAddClass(path, "", "", "", "x"), 0);
  ASSERT_TRUE(lib.Open(path, 0, 0, nullptr));
  ASSERT_EQ(lib.GetFirst(1, "A", "1", "", unsigned(-1)), 0);
  EXPECT_EQ(lib.m_Name.str(), "AHU");
  // Two levels are filled, "A" and "1", hence record kind 2.
  EXPECT_EQ(lib.m_RecKind, 2);
  // A library without a name is not created.
  EXPECT_EQ(cifSubsetCreateLibrary((dir.path + "/").c_str(), 'M', "", &code, &path), 0);
}

}  // namespace
