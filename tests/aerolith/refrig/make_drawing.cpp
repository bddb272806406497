// Writes the drawing that the refrigerant connection session opens: a refrigerant pipe line A
// from (0, 0) to (2000, 0), an air-conditioning unit whose only port is a free refrigerant port
// at (5000, 1000) facing -x, and a round duct from (0, 3000) to (2000, 3000), all at level 0.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "bzicreate.h"
#include "figstore.h"
#include "framekit.h"
#include "part_record.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "drawing_maker.h"
#include "win32/win32_internal.h"
#include "generator_args.h"

namespace {

B_FigNode* part(BGB_CSheet* sheet, const char* code, tagRPT3 s, tagRPT3 e, bool refrigerant) {
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  partRecord(&rec, &attr, sheet->zum, sheet, code, s, {e, {e.x, e.y, e.z + 1}});
  for (int k = 0; k < 4; ++k) {
    attr.refr1[k] = refrigerant ? 15.88 : 0;
    attr.refr2[k] = refrigerant ? 9.52 : 0;
    attr.dia[k] = 250;
  }
  attr.sysKind = refrigerant ? 0 : 3;
  return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (const int stop = hsGeneratorArgs(argc, argv, "usage: make_drawing FILE"); stop >= 0) return stop;
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_drawing FILE\n");
    return 2;
  }
  BGB_CZum* zum = hs::test::drawing();
  BGB_CSheet* sheet = zum->firstSheet;
  if (!part(sheet, "ZCU1HFK001", {0, 0, 0}, {2000, 0, 0}, true)) return 1;
  B_FigNode* unit = hs::test::makeFigure(sheet, 0x50120);
  hs::test::PortView p;
  p.pos = {5000, 1000, 0};
  p.dir = {-1, 0, 0};
  p.size[0] = 15.88;
  p.size[1] = 9.52;
  p.family = std::string("JREI", 4);
  hs::test::setPorts(unit, {p});
  hs::test::setPoints(unit, {p.pos});
  hs::test::makeFigure(sheet, FIG_KIND_PORT, unit);
  if (!part(sheet, "DSPID01STT", {0, 3000, 0}, {2000, 3000, 0}, false)) return 1;
  std::string error;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(argv[1]).parent_path(), ec);
  if (!hs::test::saveDrawing(argv[1], &error)) {
    std::fprintf(stderr, "make_drawing: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
