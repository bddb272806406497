// Gives every test program the build's folders (libraries, programs, sources) in its
// environment, unless the caller has set them already.
#include <cstdlib>

namespace {
struct TestFolders {
  TestFolders() {
    setenv("HS_LIB_DIR", HS_TEST_LIB_DIR, 0);
    setenv("HS_BIN_DIR", HS_TEST_BIN_DIR, 0);
    setenv("HS_SOURCE_DIR", HS_TEST_SOURCE_DIR, 0);
  }
} g_testFolders;
}  // namespace
