// Writes the data folder of the maker data import sessions (maker_fixture.h).
#include <cstdio>
#include <filesystem>
#include <string>

#include "maker_fixture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_maker_data DIR\n");
    return 2;
  }
  std::error_code ec;
  std::filesystem::remove_all(argv[1], ec);
  maker_fixture::write(argv[1]);
  return 0;
}
