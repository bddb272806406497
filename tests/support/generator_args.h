// The command line of a program that writes data for the tests or the examples (a generator). A
// generator holds no tests: run by a test discovery ("--gtest_list_tests" and the other
// "--gtest_" options) it lists none and writes nothing, and a first argument (the folder or file
// it writes) that begins with '-' is refused, so that no option ever becomes a folder of that name.
#pragma once
#include <cstdio>
#include <cstring>

// -1: go on; otherwise the exit status to return at once.
inline int hsGeneratorArgs(int argc, char** argv, const char* usage) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--gtest_", 8) == 0) return 0;
    if (i == 1 && argv[i][0] == '-') {
      std::fprintf(stderr, "%s\n", usage);
      return 2;
    }
  }
  return -1;
}
