// The transfer of a library's records into another: the units copied by mode, and a transfer
// that fails part way leaving the destination library as it was, without copies left beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "cif_sbie.h"
#include "framekit.h"
#include "host_test.h"
#include "temp_folder.h"

namespace {

class LibraryTransfer : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    BGB_sCSys.pathData.SetDirs((dir.path + "/").c_str(), (dir.path + "/").c_str());
  }
  static void unit(CIF_SDB& db, const char* code, const char* name) {
    db.ResetValue();
    db.m_RecKind = 4;
    db.m_Dai = "A";
    db.m_Chu = "1";
    db.m_Sho = "1";
    db.m_PartCode = db.m_DispCode = code;
    db.m_Name = name;
    db.AddNew();
    db.Update();
  }
  std::string library(const std::string& name, const std::map<std::string, std::string>& units) {
    const std::string path = dir.file(name);
    EXPECT_TRUE(CIF_SDB::CreateFile(path.c_str()));
    CIF_SDB db;
    EXPECT_TRUE(db.Open(path.c_str(), 1, 0, nullptr));
    for (const auto& [code, n] : units) unit(db, code.c_str(), n.c_str());
    return path;
  }
  static std::map<std::string, std::string> units(const std::string& path) {
    std::map<std::string, std::string> out;
    CIF_SDB db;
    if (!db.Open(path.c_str(), 0, 0, nullptr)) return out;
    for (db.MoveFirst(); !db.IsEOF(); db.MoveNext())
      if (db.m_RecKind == 4) out[db.m_PartCode.str()] = db.m_Name.str();
    return out;
  }
  TempFolder dir{"hs_library_transfer"};
};

// A transfer that writes a unit of its own into the destination and then fails, as a transfer
// whose classification write is refused part way does.
class FailingTransfer : public CIF_SBIE {
 protected:
  int UpdateBunruiInfo(CIF_SDB& source, CIF_SDB& destination) override {
    CIF_SBIE::UpdateBunruiInfo(source, destination);
    destination.ResetValue();
    destination.m_RecKind = 4;
    destination.m_Dai = "A";
    destination.m_PartCode = destination.m_DispCode = "HALF";
    destination.AddNew();
    destination.Update();
    return 0;
  }
};

TEST_F(LibraryTransfer, ModesAddOrOverwrite) {
  const std::string from = library("MUU00001.MDB", {{"U1", "new one"}, {"U2", "two"}});
  {
    const std::string to = library("MUU00002.MDB", {{"U1", "old one"}});
    CIF_SBIE t;
    EXPECT_EQ(t.Import(from.c_str(), to.c_str(), nullptr, 2, 3, "*"), 0);
    EXPECT_EQ(units(to), (std::map<std::string, std::string>{{"U1", "old one"}, {"U2", "two"}}));
  }
  {
    const std::string to = library("MUU00003.MDB", {{"U1", "old one"}});
    CIF_SBIE t;
    EXPECT_EQ(t.Import(from.c_str(), to.c_str(), nullptr, 0, 3, "*"), 0);
    EXPECT_EQ(units(to), (std::map<std::string, std::string>{{"U1", "new one"}, {"U2", "two"}}));
  }
}

TEST_F(LibraryTransfer, AFailedTransferLeavesTheDestinationAsItWas) {
  const std::string from = library("MUU00001.MDB", {{"U1", "one"}, {"U2", "two"}});
  const std::string to = library("MUU00002.MDB", {{"Z9", "kept"}});
  FailingTransfer t;
  EXPECT_EQ(t.Import(from.c_str(), to.c_str(), nullptr, 0, 3, "*"), 8);
  EXPECT_EQ(units(to), (std::map<std::string, std::string>{{"Z9", "kept"}}));
  EXPECT_FALSE(std::filesystem::exists(to + ".tmp"));
  // A fresh export that fails leaves no library behind.
  const std::string fresh = dir.file("MUU00009.MDB");
  FailingTransfer e;
  EXPECT_EQ(e.Export(from.c_str(), fresh.c_str(), "*", nullptr, 1, 3), 8);
  EXPECT_FALSE(std::filesystem::exists(fresh));
}

}  // namespace
