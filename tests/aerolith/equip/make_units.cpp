// Writes the data folder of the "akiki" sessions: the equipment component file "ASS00001.NCP"
// with the ceiling cassette units (840 x 840 four-way, 840 x 460 two-way heat-pump multi units,
// 600 x 600 and 900 x 500 fan-coil units and their large forms), the "C2" outlets of every neck
// size with and without box ("#25" with a round duct port of 200 on top), a line outlet,
// free-size grilles and the 100 x 100 x 100 boxes the placement scales; and the default box-size
// master "TanBxSzS.kmt".
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "box_master.h"
#include "ceiling_units.h"
#include "parts_library.h"
#include "generator_args.h"

int main(int argc, char** argv) {
  if (const int stop = hsGeneratorArgs(argc, argv, "usage: make_units DIR"); stop >= 0) return stop;
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_units DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir, ec);
  std::vector<std::string> codes;
  std::vector<parts_library::Box> boxes(std::begin(ceiling_units::kUnits), std::end(ceiling_units::kUnits));
  boxes.insert(boxes.end(), {
      {"A0W10%BOX_BASE", -50, -50, 50, 50, 100},          {"A0W10%BLCL_BOX", -50, -50, 50, 50, 100},
      {"A0W15%DSNTBLEZ0_S_1000", -500, -25, 500, 25, 50},
      // the free-size grilles, drawn with a 100 x 100 face that the placement scales
      {"A0W17%RJSTV", -50, -50, 50, 50, 80},       {"A0W18%RJSTH", -50, -50, 50, 50, 80},
      {"A0W1C%RJSTHS_BASE", -50, -50, 50, 50, 80}, {"A0W1E%RJSTVHS_BASE", -50, -50, 50, 50, 80},
  });
  for (int i = 0; i < 8; ++i) {
    codes.push_back("A0W11%DSNTANEM01_00" + std::to_string(i + 1));
    codes.push_back("A0W11%DSNTANEMB1_00" + std::to_string(i + 1));
  }
  // the "#25" outlets have one round duct port of 200 on top, 50 above their level, facing up
  std::vector<parts_library::Port> ports;
  for (const std::string& c : codes) {
    boxes.push_back({c.c_str(), -150, -150, 150, 150, 50});
    if (c.back() == '4') ports.push_back({c.c_str(), 0, 0, 50, 0, 0, 1, 3, "DSPI", 200, 0});
  }
  parts_library::writeComponents(dir + "/ASS00001.NCP", boxes, ports);
  // the default box sizes the outlet table's collector reads
  std::FILE* kmt = std::fopen((dir + "/TanBxSzS.kmt").c_str(), "wb");
  if (!kmt) return 1;
  const std::string text = boxMasterText();
  const bool written = std::fwrite(text.data(), 1, text.size(), kmt) == text.size();
  return std::fclose(kmt) == 0 && written ? 0 : 1;
}
