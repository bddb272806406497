// Writes the route change sessions' data folder: a parts library of three grilles of large
// classification Q (box -200..200 x -200..200, height 50), each with a round duct port of
// diameter 200 at its floor level: "GRL-02" at (-200, 0) facing -x, "GRL-03" at (0, -200)
// facing -y, "GRL-04" at (-200, -200) facing down the diagonal; and two ceiling units whose
// port stands on the edge of their box, "CLG-01" at (0, -200) facing down and "CLG-02" at (0, 200)
// facing up.
#include <cstdio>
#include <filesystem>
#include <string>

#include "parts_library.h"
#include "generator_args.h"

int main(int argc, char** argv) {
  if (const int stop = hsGeneratorArgs(argc, argv, "usage: make_unit_library DIR"); stop >= 0) return stop;
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_unit_library DIR\n");
    return 2;
  }
  const std::string dir = std::string(argv[1]) + "/SUBSET/";
  std::error_code ec;
  std::filesystem::remove_all(argv[1], ec);
  std::filesystem::create_directories(dir, ec);
  const double d = 0.70710678118654752;
  parts_library::writeLibrary(dir + "ASS0000001.MDB", {{{"Q", "1", "1"}, "GRL-02", "吹出口", "FANGRL"},
                                                       {{"Q", "1", "2"}, "GRL-03", "吹出口", "FANGRL"},
                                                       {{"Q", "1", "3"}, "GRL-04", "吹出口", "FANGRL"},
                                                       {{"Q", "1", "4"}, "CLG-01", "吹出口", "FANGRL"},
                                                       {{"Q", "1", "5"}, "CLG-02", "吹出口", "FANGRL"}});
  parts_library::writeComponents(dir + "ASS0000001.NCP",
                                 {{"GRL-02", -200, -200, 200, 200, 50}, {"GRL-03", -200, -200, 200, 200, 50},
                                  {"GRL-04", -200, -200, 200, 200, 50}, {"CLG-01", -200, -200, 200, 200, 50},
                                  {"CLG-02", -200, -200, 200, 200, 50}},
                                 {{"GRL-02", -200, 0, 0, -1, 0, 0, 3, "DSPI", 200, 0},
                                  {"GRL-03", 0, -200, 0, 0, -1, 0, 3, "DSPI", 200, 0},
                                  {"GRL-04", -200, -200, 0, -d, -d, 0, 3, "DSPI", 200, 0},
                                  {"CLG-01", 0, -200, 0, 0, 0, -1, 3, "DSPI", 200, 0},
                                  {"CLG-02", 0, 200, 0, 0, 0, 1, 3, "DSPI", 200, 0}});
  return 0;
}
