// Drawing-rule files: a record written reads back as it was; a file that is missing, of another
// kind or cut short, and a path that climbs out of its folder, read or write nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "codekit.h"
#include "host_test.h"
#include "zfl_hyojun.h"
#include "zgb_drawslb.h"

namespace {

namespace fs = std::filesystem;

class RuleFiles : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    dir = fs::temp_directory_path() / ("hyojun_test_" + std::to_string(::getpid()));
    fs::create_directories(dir / "rules");
  }
  void TearDown() override {
    fs::remove_all(dir);
    HostTest::TearDown();
  }
  std::string path(const std::string& name) const { return (dir / "rules").string() + "/" + name; }
  fs::path dir;
};

TEST_F(RuleFiles, ARecordWrittenReadsBackAndBadFilesReadNothing) {
  auto written = std::make_unique<ZGB_CShoki>();
  written->SetDefaults();
  written->general.stdLenRect = 1234;
  written->marume.transAngle = 45;
  ASSERT_TRUE(zflWriteHyojyun(5, nullptr, path("a.drl").c_str(), written.get(), 0));

  char buf[ZFL_HYOJUN_PATH];
  std::snprintf(buf, sizeof buf, "%s", path("a.drl").c_str());
  auto read = std::make_unique<ZGB_CShoki>();
  read->SetDefaults();
  ASSERT_TRUE(zflGetDirectHyojunData(5, nullptr, buf, 1, read.get(), 0));
  EXPECT_EQ(read->general.stdLenRect, 1234);
  EXPECT_EQ(read->marume.transAngle, 45);
  EXPECT_EQ(std::string(buf), path("a.drl"));   // the path is left as it was

  // Mode 0: the product's initial values, whatever the path.
  ASSERT_TRUE(zflGetDirectHyojunData(5, nullptr, buf, 0, read.get(), 0));
  EXPECT_EQ(read->general.stdLenRect, 1820);

  // A file cut short, one of another kind, a missing one.
  const auto size = fs::file_size(path("a.drl"));
  fs::copy_file(path("a.drl"), path("short.drl"));
  fs::resize_file(path("short.drl"), size - 1);
  fs::copy_file(path("a.drl"), path("other.drl"));
  if (FILE* f = std::fopen(path("other.drl").c_str(), "r+b")) {
    std::fputc('X', f);
    std::fclose(f);
  }
  for (const char* name : {"short.drl", "other.drl", "missing.drl"}) {
    SCOPED_TRACE(name);
    std::snprintf(buf, sizeof buf, "%s", path(name).c_str());
    read->general.stdLenRect = 77;
    EXPECT_FALSE(zflGetDirectHyojunData(5, nullptr, buf, 1, read.get(), 0));
    EXPECT_EQ(read->general.stdLenRect, 77);
  }
}

// A rule file saved before the sleeve settings were kept holds zeros there: it reads back with
// a new drawing's sleeve settings; one saved with them keeps its own.
TEST_F(RuleFiles, AFileWithoutTheSleeveSettingsReadsWithTheStartingOnes) {
  auto written = std::make_unique<ZGB_CShoki>();
  written->SetDefaults();
  std::memset(static_cast<void*>(zgbDrawSlb(written.get())), 0, sizeof(ZGB_CDrawSlb));
  ASSERT_TRUE(zflWriteHyojyun(5, nullptr, path("old.drl").c_str(), written.get(), 0));
  written->SetDefaults();
  zgbDrawSlb(written.get())->SetHukashi(ZGB_SLEB_BOX, 0);
  ASSERT_TRUE(zflWriteHyojyun(5, nullptr, path("new.drl").c_str(), written.get(), 0));
  char buf[ZFL_HYOJUN_PATH];
  auto read = std::make_unique<ZGB_CShoki>();
  std::snprintf(buf, sizeof buf, "%s", path("old.drl").c_str());
  ASSERT_TRUE(zflGetDirectHyojunData(5, nullptr, buf, 1, read.get(), 0));
  EXPECT_EQ(zgbDrawSlb(read.get())->GetHukashi(ZGB_SLEB_BOX), 50u);
  EXPECT_EQ(zgbDrawSlb(read.get())->GetHatchWid(ZGB_SLEB_BOX, 0), 1.5);
  std::snprintf(buf, sizeof buf, "%s", path("new.drl").c_str());
  ASSERT_TRUE(zflGetDirectHyojunData(5, nullptr, buf, 1, read.get(), 0));
  EXPECT_EQ(zgbDrawSlb(read.get())->GetHukashi(ZGB_SLEB_BOX), 0u);
}

TEST_F(RuleFiles, APathThatClimbsOutOfItsFolderIsRefused) {
  auto rec = std::make_unique<ZGB_CShoki>();
  rec->SetDefaults();
  for (const std::string& p : {path("..\\escape.drl"), path("../escape.drl"), path("sub/../../escape.drl"), std::string()}) {
    SCOPED_TRACE(p);
    EXPECT_FALSE(zflWriteHyojyun(5, nullptr, p.c_str(), rec.get(), 0));
    char buf[ZFL_HYOJUN_PATH];
    std::snprintf(buf, sizeof buf, "%s", p.c_str());
    EXPECT_FALSE(zflGetDirectHyojunData(5, nullptr, buf, 1, rec.get(), 0));
  }
  EXPECT_FALSE(fs::exists(dir / "escape.drl"));
  // A name with dots that is no climb is a name like any other.
  EXPECT_TRUE(zflWriteHyojyun(5, nullptr, path("..rule.drl").c_str(), rec.get(), 0));
}

}  // namespace
