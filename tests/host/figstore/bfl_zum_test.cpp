// The drawing-file services: the attribute record of a file, writing a drawing to its file, the
// lock states and the history file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bfl_zum.h"
#include "figstore_internal.h"
#include "framekit.h"
#include "host_test.h"
#include "temp_folder.h"

namespace {

class ZumFiles : public HostTest {
 protected:
  std::string path(const char* name) const { return folder.path + "/" + name; }
  TempFolder folder{"hs_bflzum"};
};

TEST_F(ZumFiles, WriteAttributesAndHistory) {
  BGB_CZum* zum = hs::fig::currentDrawing();
  const std::string file = path("plan.kvo");
  BFL_ZumAttr attr{};
  EXPECT_EQ(BFL_CZum::GetAttr(file.c_str(), &attr), 0);   // no file yet
  EXPECT_EQ(BFL_CZum::SetAttr(file.c_str(), &attr), 0);
  ASSERT_EQ(BFL_CZum::WriteZum(zum, file.c_str()), 1);
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(zum->filePath, file);
  ASSERT_EQ(BFL_CZum::GetAttr(file.c_str(), &attr), 1);
  EXPECT_EQ(attr.bytes[64], 0);
  attr.bytes[64] = 7;
  attr.bytes[83] = 9;
  ASSERT_EQ(BFL_CZum::SetAttr(file.c_str(), &attr), 1);
  BFL_ZumAttr back{};
  ASSERT_EQ(BFL_CZum::GetAttr(file.c_str(), &back), 1);
  EXPECT_EQ(back.bytes[64], 7);
  EXPECT_EQ(back.bytes[83], 9);
  // A Windows-style path names the same file.
  std::string windows = folder.path + "\\plan.kvo";
  ASSERT_EQ(BFL_CZum::GetAttr(windows.c_str(), &back), 1);
  EXPECT_EQ(back.bytes[64], 7);

  // Written again: the file's record is a fresh one.
  ASSERT_EQ(BFL_CZum::WriteZum(zum, file.c_str()), 1);
  ASSERT_EQ(BFL_CZum::GetAttr(file.c_str(), &back), 1);
  EXPECT_EQ(back.bytes[64], 0);

  EXPECT_EQ(BFL_CZum::WriteZum(zum, ""), 0);
  EXPECT_EQ(BFL_CZum::WriteZum(zum, path("no/such/folder/plan.kvo").c_str()), 0);

  ASSERT_EQ(bgbZumCreateHistFile(zum, file.c_str()), 1);
  EXPECT_TRUE(std::filesystem::exists(file + ".hist"));
  EXPECT_EQ(bgbZumCreateHistFile(zum, file.c_str()), 1);   // already there
  EXPECT_EQ(bgbZumCreateHistFile(zum, path("no/such/plan.kvo").c_str()), 0);
}

TEST_F(ZumFiles, LockStates) {
  struct Case {
    const char* name;
    const char* foreign;   // holder of another session, or null
    bool lockFirst;
    int state;
    const char* holder;
    int lock;
  };
  const Case cases[] = {
      {"free", nullptr, false, 0, "", 1},
      {"ours", nullptr, true, 2, "", 1},
      {"theirs", "user2@pc2", false, 1, "user2@pc2", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = path(c.name);
    if (c.foreign) BFL_CZum::SetForeignLock(file.c_str(), c.foreign);
    if (c.lockFirst) { ASSERT_EQ(BFL_CZum::Lock(file.c_str()), 1); }
    std::string holder = "x";
    EXPECT_EQ(BFL_CZum::IsLocked(file.c_str(), &holder), c.state);
    EXPECT_EQ(holder, c.holder);
    EXPECT_EQ(BFL_CZum::Lock(file.c_str()), c.lock);
  }
  EXPECT_EQ(BFL_CZum::IsLocked("", nullptr), -1);
  // A foreign lock taken away leaves the file free.
  BFL_CZum::SetForeignLock(path("theirs").c_str(), "");
  EXPECT_EQ(BFL_CZum::IsLocked(path("theirs").c_str(), nullptr), 0);
}

}  // namespace
