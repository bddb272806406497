// The temporary folder of a library job: a folder of its own each time, unique files in it, and
// everything gone after the clearing (also files a job left behind).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cif_tempfile.h"
#include "host_test.h"
#include "win32/win32.h"
#include "win32/winsys.h"

namespace {

bool exists(const std::string& p) { return GetFileAttributesA(p.c_str()) != INVALID_FILE_ATTRIBUTES; }

class TempFiles : public HostTest {};

TEST_F(TempFiles, AFolderOfItsOwnClearedWithWhatIsInIt) {
  char a[MAX_PATH] = {0}, b[MAX_PATH] = {0};
  ASSERT_EQ(cifCreateTempDir(a, sizeof a), 1);
  ASSERT_EQ(cifCreateTempDir(b, sizeof b), 1);
  EXPECT_NE(std::string(a), std::string(b));
  EXPECT_EQ(std::string(a).back(), '\\');
  char f1[MAX_PATH] = {0}, f2[MAX_PATH] = {0};
  ASSERT_EQ(cifGetTempFileName(a, f1), 1);
  ASSERT_EQ(cifGetTempFileName(a, f2), 1);
  EXPECT_NE(std::string(f1), std::string(f2));
  EXPECT_EQ(std::string(f1).rfind(a, 0), 0u) << "the file lies in the folder";
  EXPECT_TRUE(exists(f1));
  // A copy the job wrote and left.
  ASSERT_TRUE(CopyFileA(f1, (std::string(a) + "LEFT.MDB").c_str(), FALSE));
  EXPECT_EQ(cifDeleteTempFiles(a), 1);
  EXPECT_FALSE(exists(f1));
  EXPECT_FALSE(exists(a));
  EXPECT_EQ(cifDeleteTempFiles(a), 0) << "gone already";
  EXPECT_EQ(cifGetTempFileName(a, f1), 0);
  EXPECT_EQ(f1[0], 0);
  EXPECT_EQ(cifDeleteTempFiles(b), 1);
  EXPECT_EQ(cifDeleteTempFiles(""), 0);
  char tiny[4];
  EXPECT_EQ(cifCreateTempDir(tiny, sizeof tiny), 0);
}

}  // namespace
