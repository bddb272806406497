// Error bases of source files and the diagnostic log.
#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <vector>
#include <set>
#include <string>
#include "corekit.h"
#include "corekit_internal.h"
#include "win32/win32_internal.h"

namespace {

TEST(SourceInfo, ABaseIsStablePerPathAndDistinctBetweenPaths) {
  LDE_CSourceInfo a(".\\ACD\\ACMDSRCH.cpp");
  LDE_CSourceInfo again(".\\ACD\\ACMDSRCH.cpp");
  LDE_CSourceInfo otherSpelling("./acd/acmdsrch.CPP");   // Windows paths: any case, either slash
  LDE_CSourceInfo other(".\\ACD\\AcmdSteel.cpp");
  EXPECT_EQ(a.base(), again.base());
  EXPECT_EQ(a.base(), otherSpelling.base());
  EXPECT_NE(a.base(), other.base());
}

TEST(SourceInfo, BasesLeaveTheSiteAndMarkBitsFreeAcrossALibrary) {
  // More files than a command library has, all distinct, none touching the low 16 bits or bit 31.
  std::set<uint32_t> seen;
  for (int i = 0; i < 400; ++i) {
    std::string path = ".\\ACD\\Acmd" + std::to_string(i) + ".cpp";
    LDE_CSourceInfo info(path.c_str());
    EXPECT_EQ(info.base() & 0x8000FFFFu, 0u) << path;
    EXPECT_NE(info.base(), 0u) << path;
    EXPECT_TRUE(seen.insert(info.base()).second) << path;
  }
  // The first 32-bit word of the object is the base.
  LDE_CSourceInfo info(".\\ACC_RBun.cpp");
  uint32_t first;
  std::memcpy(&first, &info, sizeof first);
  EXPECT_EQ(first, info.base());
}

TEST(SourceInfo, ErrorsAndMarksGoToTheDiagnosticLog) {
  hs::resetAll();
  LDE_CSourceInfo info(".\\ACD\\ACMDROOT.cpp");
  ldbgSetErr(info.base() | 0x97);
  ldbgSetMarkErr(info.base() | 0x80000000u | 0x18E);
  const auto& ev = hs::events();
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[0].kind, "diag");
  EXPECT_EQ(ev[0].code, int64_t(info.base() | 0x97));
  EXPECT_EQ(ev[0].detail, "error");
  EXPECT_EQ(ev[1].code, int64_t(info.base() | 0x80000000u | 0x18E));
  EXPECT_EQ(ev[1].detail, "mark");
  // the text says where the code comes from
  EXPECT_EQ(ev[0].text, "error at site 0x97 of .\\ACD\\ACMDROOT.cpp");
  EXPECT_EQ(ev[1].text, "diagnostic mark at site 0x18E of .\\ACD\\ACMDROOT.cpp");
  ldbgSetErr(0x7FFE0001u);
  EXPECT_EQ(hs::events().back().text, "error at site 0x1 of a source of base 0x7FFE0000");
}

}  // namespace

namespace {

TEST(SourceInfo, TheRegisterCountsObjectsPerPathAndNotesAPathThatHadToSeekABase) {
  // The register lives for the process, so a repeated run uses paths of its own.
  static int run = 0;
  const std::string tag = std::to_string(run++);
  LDE_CSourceInfo first((".\\ACD\\RegisterTwice" + tag + ".cpp").c_str());
  LDE_CSourceInfo second(("./acd/registertwice" + tag + ".cpp").c_str());
  std::vector<std::unique_ptr<LDE_CSourceInfo>> many;
  for (int i = 0; i < 3000; ++i) {
    std::string path = ".\\ACD\\Seek" + tag + "_" + std::to_string(i) + ".cpp";
    many.push_back(std::make_unique<LDE_CSourceInfo>(path.c_str()));
  }
  bool probedSeen = false;
  int instances = 0;
  std::set<uint32_t> bases;
  size_t count = 0;
  for (const auto& e : hs::core::sourceInfos()) {
    if (e.path == ".\\ACD\\REGISTERTWICE" + tag + ".CPP") instances = e.instances;
    if (e.path.rfind(".\\ACD\\SEEK" + tag + "_", 0) == 0) probedSeen = probedSeen || e.probed;
    bases.insert(e.base);
    ++count;
  }
  EXPECT_EQ(instances, 2);
  EXPECT_TRUE(probedSeen);             // thousands of paths on 32767 bases meet a taken one
  EXPECT_EQ(bases.size(), count);      // and it still got a base of its own
}

}  // namespace
