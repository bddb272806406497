// A new library file's name: the letters of its kind, the group prefix, the first free number
// (a database or a part file of that name takes it, in any case of letters), and the names no
// kind or no room for a digit gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cif_subset_sel.h"
#include "cif_uniquename.h"
#include "framekit.h"
#include "host_test.h"
#include "temp_folder.h"

namespace {

class UniqueName : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    BGB_sCSys.pathData.SetDirs((dir.path + "/").c_str(), (dir.path + "/").c_str());
    std::filesystem::create_directories(dir.path + "/SUBSET");
    std::filesystem::create_directories(dir.path + "/OTHER");
  }
  // The name given (without its folder), "-" when none; the folder it lies in.
  std::string name(const char* folder, int kind, const char* prefix, std::string* in = nullptr) {
    CString path;
    if (!cifGetUniqueSbFileName(folder, kind, &path, nullptr, nullptr, prefix, 0)) return "-";
    const std::string p = path.str();
    const size_t slash = p.find_last_of("\\/");
    if (in) *in = p.substr(0, slash + 1);
    return p.substr(slash + 1);
  }
  TempFolder dir{"hs_uniquename"};
};

TEST_F(UniqueName, TheKindsLettersThePrefixAndANumber) {
  const struct {
    int kind;
    const char* prefix;
    const char* name;
  } cases[] = {{12, "01", "AMS01000.MDB"}, {12, "XY", "AMSXY000.MDB"}, {10, nullptr, "AUS00000.MDB"},
               {18, "", "AUD00000.MDB"},   {9, nullptr, "ASS00000.MDB"}, {20, nullptr, "AMD00000.MDB"},
               {12, "0123", "AMS01230.MDB"}, {12, "01234", "-"},           {3, nullptr, "-"},
               {24, nullptr, "-"},         {0, nullptr, "-"},            {-1, nullptr, "-"}};
  for (const auto& c : cases) {
    std::string in;
    EXPECT_EQ(name(nullptr, c.kind, c.prefix, &in), c.name) << c.kind << " " << (c.prefix ? c.prefix : "");
    if (std::string(c.name) != "-") { EXPECT_EQ(in, std::string(cifSubsetFolder())); }
  }
}

TEST_F(UniqueName, TakenNumbersAreSkipped) {
  // A database of the number in other letters' case, a part file alone, another group's file.
  dir.write("SUBSET/Ams01000.MDB", "");
  dir.write("SUBSET/AMS01001.NCP", "");
  dir.write("SUBSET/AMS02002.MDB", "");
  EXPECT_EQ(name(nullptr, 12, "01"), "AMS01002.MDB");
  EXPECT_EQ(name(nullptr, 12, "02"), "AMS02000.MDB");
  // A folder of its own is searched instead of the library folder.
  std::string in;
  EXPECT_EQ(name((dir.path + "/OTHER").c_str(), 12, "01", &in), "AMS01000.MDB");
  EXPECT_EQ(in, dir.path + "/OTHER\\");
  // Every number of a one-digit name taken.
  for (int n = 0; n < 10; ++n) dir.write("SUBSET/AMS0123" + std::to_string(n) + ".MDB", "");
  EXPECT_EQ(name(nullptr, 12, "0123"), "-");
}

}  // namespace
