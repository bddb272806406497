// Writes "reiflexup.db" into the given folder: a refrigerant flexible pipe of 15.88 / 9.52 (no
// command lays one) from (0, 0, 2650) along x to (2000, 0, 2650), straight up to
// (2000, 0, 3650) and along y to (2000, 2000, 3650). Its bends rise and drop, so they have no
// arcs.
#include <cstdio>
#include <filesystem>
#include <string>

#include "bzicreate.h"
#include "figstore.h"
#include "drawing_view.h"
#include "drawing_maker.h"
#include "part_record.h"
#include "generator_args.h"

int main(int argc, char** argv) {
  if (const int stop = hsGeneratorArgs(argc, argv, "usage: make_reiflex DIR"); stop >= 0) return stop;
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_reiflex DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  BGB_CZum* zum = hs::test::newDrawing();
  BGB_CSheet* sheet = zum->firstSheet;
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  partRecord(&rec, &attr, zum, sheet, "ZFLXRFL001", {0, 0, 2650},
             {{2000, 0, 2650}, {2000, 0, 3650}, {2000, 2000, 3650}, {2000, 2000, 3651}});
  attr.sysKind = 4;
  for (int k = 0; k < 4; ++k) attr.refr1[k] = 15.88, attr.refr2[k] = 9.52;
  if (!bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1)) return 1;
  std::string error;
  if (!hs::test::saveDrawing(dir + "/reiflexup.db", &error)) {
    std::fprintf(stderr, "make_reiflex: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
