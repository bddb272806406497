// Writes two drawings of a refrigerant flexible pipe of 15.88 / 9.52 (no command lays one) into
// the given folder: "reiflex_level.db", level at height 2650 from (0, 0) along x to (6300, 0) and
// along y to (6300, 4200), its outline stretches the two legs; "reiflex_riser.db", from (0, 0) at
// 2650 along x to (3000, 0), up to 3650 there (a doubled vertex in plan) and along y to
// (3000, 3000).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bzicreate.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "part_record.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_reiflex_level DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const struct {
    const char* file;
    std::vector<tagRPT3> pts;
  } drawings[] = {
      {"reiflex_level.db", {{6300, 0, 2650}, {6300, 4200, 2650}, {6300, 4200, 2651}}},
      {"reiflex_riser.db", {{3000, 0, 2650}, {3000, 0, 3650}, {3000, 3000, 3650}, {3000, 3000, 3651}}},
  };
  for (const auto& d : drawings) {
    BGB_CZum* zum = hs::fig::newDrawing();
    BGB_CSheet* sheet = zum->firstSheet;
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "ZFLXRFL001", {0, 0, 2650}, d.pts);
    attr.sysKind = 4;
    for (int k = 0; k < 4; ++k) attr.refr1[k] = 15.88, attr.refr2[k] = 9.52;
    if (!bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1)) return 1;
    std::string error;
    if (!hs::fig::saveDrawing(dir + "/" + d.file, &error)) {
      std::fprintf(stderr, "make_reiflex_level: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
