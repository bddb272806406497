// Both builds of the drawing command library, loaded as the host loads them: each exports its
// own lookup by plain name and finds its nine commands; a wrong request code is refused.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include "stepkit.h"

namespace {

struct Request {
  int16_t code;
  int32_t error;
  char name[12];
  BCD_StepFunc driver;
};
using SearchFn = int (*)(Request*);

const char* const kCommands[9] = {"adisp", "bchange", "danmen", "flow", "hgroup",
                                  "pipcalc", "rtedt", "steel", "unit"};

struct Build {
  const char* file;
  const char* own;
  const char* other;
};

class DraftExport : public ::testing::TestWithParam<Build> {};

TEST_P(DraftExport, TheLookupFindsEveryCommandAndRefusesAWrongCode) {
  const Build& b = GetParam();
  const char* dir = std::getenv("HS_LIB_DIR");
  ASSERT_NE(dir, nullptr);
  std::string path = std::string(dir) + "/" + b.file;
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << dlerror();
  auto search = reinterpret_cast<SearchFn>(dlsym(module, b.own));
  ASSERT_NE(search, nullptr);
  EXPECT_EQ(dlsym(module, b.other), nullptr);
  EXPECT_EQ(dlsym(module, "Aerolith_Search"), nullptr);
  EXPECT_EQ(dlsym(module, "acmdSearchTableWith"), nullptr);
  // The member replacement carries the part engine's comparison record.
  EXPECT_NE(dlsym(module, "_ZNK25ZCM_CCompareChoFigAndAttr5IsSetEv"), nullptr);

  for (const char* name : kCommands) {
    SCOPED_TRACE(name);
    Request r{};
    r.code = 1000;
    std::memcpy(r.name, name, std::strlen(name));
    ASSERT_EQ(search(&r), 1);
    EXPECT_EQ(r.code, 1001);
    EXPECT_EQ(r.error, 0);
    EXPECT_NE(r.driver, nullptr);
  }
  Request wrong{};
  wrong.code = 1001;
  std::memcpy(wrong.name, "flow", 4);
  EXPECT_EQ(search(&wrong), 0);
  EXPECT_EQ(wrong.code, 1001);
  EXPECT_EQ(uint32_t(wrong.error), 0x21030001u);
  EXPECT_EQ(wrong.driver, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Builds, DraftExport,
                         ::testing::Values(Build{"libaerodraft.so", "Aerodraft_Search", "Hydrodraft_Search"},
                                           Build{"libhydrodraft.so", "Hydrodraft_Search", "Aerodraft_Search"}),
                         // named by the build's lookup, so the test's name is the same in every run
                         [](const ::testing::TestParamInfo<Build>& info) { return std::string(info.param.own); });

}  // namespace
