// Making a folder with the folders above it that are missing: made once, found the second time,
// refused where a file stands in the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "lfile.h"
#include "lfile_subdir.h"
#include "temp_folder.h"

namespace {

TEST(CreateSubDir, MakesTheMissingFoldersDownToTheLastOne) {
  TempFolder dir{"subdir"};
  ASSERT_FALSE(dir.path.empty());
  const std::string deep = dir.path + "/Other/Unit/";
  EXPECT_EQ(lfileCheckPath((dir.path + "/Other").c_str()), -1);
  EXPECT_EQ(lfileCreateSubDir(deep.c_str()), 1);
  EXPECT_TRUE(std::filesystem::is_directory(dir.path + "/Other/Unit"));
  EXPECT_EQ(lfileCreateSubDir(deep.c_str()), 1);   // already there
  std::ofstream(dir.path + "/file.txt") << "x";
  EXPECT_EQ(lfileCreateSubDir((dir.path + "/file.txt").c_str()), 0);
  EXPECT_EQ(lfileCreateSubDir((dir.path + "/file.txt/below").c_str()), 0);
  EXPECT_EQ(lfileCreateSubDir(""), 0);
  EXPECT_EQ(lfileCreateSubDir(nullptr), 0);
}

}  // namespace
