// The shared third-party test files (IFC models) that stand beside the repository. The build
// looks for them at configure time; where they are absent, the tests that read them are skipped.
#pragma once
#include <filesystem>
#include <gtest/gtest.h>

#define HS_NEED_SHARED_IFC()                                                       \
  do {                                                                             \
    if (!std::filesystem::is_directory(HS_IFC_DATA_DIR))                           \
      GTEST_SKIP() << "no shared IFC files at " << HS_IFC_DATA_DIR;                \
  } while (0)
