// A small parts library for the placement tests: the folder "SUBSET" of a data folder with two
// libraries that keep their component files beside them.
//   ASS0000001: "FAN-01" a fan box (plan box -500..500 x -300..300, height 300) with two
//               rectangular duct ports 400 x 300 at (-500, 0, 150) facing -x and (500, 0, 150)
//               facing +x; "AHU-02" a unit (box 0..1000 x 0..600, height 800) with one port
//               at (1000, 300, 400) facing +x; "GRL-01" a grille of large classification Q
//               without ports; "BAD-01" listed in the library but missing from its component file.
//   ASS0000003: "ATH-01" (box -100..100 x -100..100, height 100) with a pipe port at
//               (100, 0, 50) facing +x.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "parts_library.h"

namespace subset_fixture {

using parts_library::writeComponents;
using parts_library::writeLibrary;

// Writes the libraries under `dataDir` (a host path).
inline void write(const std::string& dataDir) {
  const std::string dir = dataDir + "/SUBSET/";
  std::filesystem::create_directories(dir);
  writeLibrary(dir + "ASS0000001.MDB", {{{"A", "1", "1"}, "FAN-01", "送風機ボックス", "FAN"},
                                        {{"A", "1", "2"}, "AHU-02", "空調機", "AHU"},
                                        {{"Q", "1", "1"}, "GRL-01", "送風口", "FANGRL"},
                                        {{"A", "2", "1"}, "BAD-01", "送風機", "BAD"}});
  writeComponents(dir + "ASS0000001.NCP",
                  {{"FAN-01", -500, -300, 500, 300, 300}, {"AHU-02", 0, 0, 1000, 600, 800},
                   {"GRL-01", -200, -200, 200, 200, 50}},
                  {{"FAN-01", -500, 0, 150, -1, 0, 0, 2, "DDCT", 400, 300},
                   {"FAN-01", 500, 0, 150, 1, 0, 0, 2, "DDCT", 400, 300},
                   {"AHU-02", 1000, 300, 400, 1, 0, 0, 2, "DDCT", 400, 300}});
  writeLibrary(dir + "ASS0000003.MDB", {{{"A", "1", "1"}, "ATH-01", "継手", "ATH"}});
  writeComponents(dir + "ASS0000003.NCP", {{"ATH-01", -100, -100, 100, 100, 100}},
                  {{"ATH-01", 100, 0, 50, 1, 0, 0, 0, "PIPE", 50, 0}});
}

}  // namespace subset_fixture
