// The built bimport module, loaded as the host loads it: one application object without a
// name, whose start answers TRUE, and nothing of the module visible but its exports.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include "mfc/afxwin.h"
#include "mfc/afxwin_internal.h"

namespace {

class BimportModule : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* dir = std::getenv("HS_LIB_DIR");
    ASSERT_NE(dir, nullptr);
    path = std::string(dir) + "/libbimport.so";
    module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
  }
  static CWinApp* app() {
    for (const auto& rec : hs::applications())
      if (rec.module.find("libbimport.so") != std::string::npos) return rec.app;
    return nullptr;
  }
  static inline void* module = nullptr;
  static inline std::string path;
};

TEST_F(BimportModule, HasOneApplicationObjectWithoutName) {
  int count = 0;
  for (const auto& rec : hs::applications())
    if (rec.module.find("libbimport.so") != std::string::npos) ++count;
  EXPECT_EQ(count, 1);
  CWinApp* a = app();
  ASSERT_NE(a, nullptr);
  // Built without a name, the application is called after its module, as MFC does.
  EXPECT_STREQ(a->m_pszAppName, "bimport");
  EXPECT_TRUE(a->InitInstance());
}

TEST_F(BimportModule, InternalsAreHidden) {
  // The application object is the module's own; the host reaches it through the platform only.
  EXPECT_EQ(dlsym(module, "theApp"), nullptr);
  EXPECT_EQ(dlsym(module, "_ZN11CBimportAppC1Ev"), nullptr);
}

}  // namespace
