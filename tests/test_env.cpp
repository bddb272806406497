// Gives every test program the build's folders (libraries, programs, sources) in its
// environment, unless the caller has set them already. When the run names a folder for reached
// steps (HS_REACHED_STEPS, as ctest sets it), the steps the program's sessions reached are
// written there at its end, as hostsim writes a session run's, so that
// `hostsim --list-commands --reached` counts the sessions the test programs run too.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "session.h"

namespace {
struct TestFolders {
  TestFolders() {
    setenv("HS_LIB_DIR", HS_TEST_LIB_DIR, 0);
    setenv("HS_BIN_DIR", HS_TEST_BIN_DIR, 0);
    setenv("HS_SOURCE_DIR", HS_TEST_SOURCE_DIR, 0);
    // Made before this object is complete, so it is still there when this one goes.
    hs::app::processReachedSteps();
  }
  ~TestFolders() {
    const char* dir = std::getenv("HS_REACHED_STEPS");
    const auto& steps = hs::app::processReachedSteps();
    if (!dir || !*dir || steps.empty()) return;
    // One file per program and command line (each test ctest runs has its own filter).
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string key((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    hs::app::writeReachedSteps(dir, "test-", key, steps);
  }
} g_testFolders;
}  // namespace
