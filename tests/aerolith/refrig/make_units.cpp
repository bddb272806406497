// Writes the drawing that the refrigerant piping sessions open: two air-conditioning units, each
// with one free refrigerant port at level 2650 (the default level of a refrigerant run): unit A's
// at (0, 0) facing +x, unit B's at (5000, 2000) facing -x. With "pipes" after the file name it
// writes instead two refrigerant pipe lines at that level, A (0, 0)-(2000, 0) and B
// (4000, 2000)-(6000, 2000), and unit B with its port at B's far end (6000, 2000) facing -x,
// joined to B and of B's sizes. With "twin" it writes one unit centred at (0, 0) with two free
// refrigerant ports at level 2650, (-500, 0) facing -x and (500, 0) facing +x. With "body" it
// writes one refrigerant pipe line (0, 0)-(4000, 0) at 2650 of 15.88 and 9.52; with "slope" the
// same line falling from 2650 to 2000. With "low" the two
// units stand with their levels (and ports) at 1000 (A) and 1500 (B), units whose plan box and
// level the host keeps. With "fixed" unit A is as in the plain drawing and unit B's port lies at
// 1500, a unit whose level the host does not keep (it cannot be moved). With "usage" it writes the
// twin unit with port (-500, 0) of the refrigerant usage (21) and port (500, 0) of the water usage
// (3), and a unit B with one free port at (5000, 2000) facing -x, of the water usage. With "sized"
// the two units of the plain drawing carry port sizes: A's a gas size of 19.05 alone, B's 12.7 and
// 6.35. With "mixed" it writes one unit centred at (0, 0) with a free pipe port (-300, 0) facing
// -x of the refrigerant usage (21) and a free copper refrigerant port (800, 0) facing +x of the
// water usage (3), both at level 2650.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bzicreate.h"
#include "figstore.h"
#include "part_record.h"
#include "framekit.h"
#include "member_msgs.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "drawing_maker.h"
#include "win32/win32_internal.h"
#include "generator_args.h"

namespace {

B_FigNode* unit(BGB_CSheet* sheet, tagRPT3 at, tagRPT3 dir, double gas = 0, double liquid = 0) {
  B_FigNode* u = hs::test::makeFigure(sheet, 0x50120);
  hs::test::PortView p;
  p.pos = at;
  p.dir = dir;
  p.size[0] = gas;
  p.size[1] = liquid;
  p.family = std::string("JREI", 4);
  hs::test::setPorts(u, {p});
  hs::test::setPoints(u, {p.pos});
  hs::test::makeFigure(sheet, FIG_KIND_PORT, u);
  return u;
}

B_FigNode* pipe(BGB_CSheet* sheet, tagRPT3 s, tagRPT3 e) {
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  partRecord(&rec, &attr, sheet->zum, sheet, "ZCU1HFK001", s, {e, {e.x, e.y, e.z + 1}});
  for (int k = 0; k < 4; ++k) {
    attr.refr1[k] = 15.88;
    attr.refr2[k] = 9.52;
  }
  attr.sysKind = 0;
  return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
}

// Gives a unit's port i the usage classification the host keeps on its port figure.
void portUsage(B_FigNode* u, size_t i, int16_t usage) {
  size_t k = 0;
  for (B_FigNode* c : hs::test::childrenOf(u)) {
    if ((c->kind & 0xFFFF) != FIG_KIND_PORT || k++ != i) continue;
    ZFG_PortClass cls;
    cls.cls = 4;
    cls.usage = usage;
    std::vector<uint8_t> b = hs::test::attrGroup(c, ZFG_PORT_CLASS_GROUP);
    b.resize(sizeof cls);
    std::memcpy(b.data(), &cls, sizeof cls);
    hs::test::setAttrGroup(c, ZFG_PORT_CLASS_GROUP, b);
  }
}

}  // namespace

// Gives a unit its plan box, height and level as the host keeps them for a placed component.
void keepLevel(B_FigNode* u, double level) {
  const double info[6] = {-300, -300, 300, 300, 500, level};
  std::vector<uint8_t> b = hs::test::attrGroup(u, 0x54E39);
  b.resize(sizeof info);
  std::memcpy(b.data(), info, sizeof info);
  hs::test::setAttrGroup(u, 0x54E39, b);
}

int main(int argc, char** argv) {
  if (const int stop = hsGeneratorArgs(argc, argv, "usage: make_units FILE [pipes | twin | body | low | slope | fixed | usage | sized | mixed]"); stop >= 0) return stop;
  auto mode = [&](const char* m) { return argc == 3 && std::strcmp(argv[2], m) == 0; };
  if (argc != 2 && !mode("pipes") && !mode("twin") && !mode("body") && !mode("low") && !mode("slope") &&
      !mode("fixed") && !mode("usage") && !mode("sized") && !mode("mixed")) {
    std::fprintf(stderr, "usage: make_units FILE [pipes | twin | body | low | slope | fixed | usage | sized | mixed]\n");
    return 2;
  }
  BGB_CSheet* sheet = hs::test::drawing()->firstSheet;
  if (mode("body") || mode("slope")) {
    if (!pipe(sheet, {0, 0, 2650}, {4000, 0, mode("slope") ? 2000.0 : 2650.0})) return 1;
  } else if (mode("fixed")) {
    unit(sheet, {0, 0, 2650}, {1, 0, 0});
    unit(sheet, {5000, 2000, 1500}, {-1, 0, 0});
  } else if (mode("low")) {
    keepLevel(unit(sheet, {0, 0, 1000}, {1, 0, 0}), 1000);
    keepLevel(unit(sheet, {5000, 2000, 1500}, {-1, 0, 0}), 1500);
  } else if (mode("sized")) {
    unit(sheet, {0, 0, 2650}, {1, 0, 0}, 19.05, 0);
    unit(sheet, {5000, 2000, 2650}, {-1, 0, 0}, 12.7, 6.35);
  } else if (mode("twin") || mode("usage")) {
    B_FigNode* u = hs::test::makeFigure(sheet, 0x50120);
    hs::test::PortView a, b;
    a.pos = {-500, 0, 2650};
    a.dir = {-1, 0, 0};
    b.pos = {500, 0, 2650};
    b.dir = {1, 0, 0};
    a.family = std::string("JREI", 4);
    b.family = std::string("JREI", 4);
    hs::test::setPorts(u, {a, b});
    hs::test::setPoints(u, {{0, 0, 2650}});
    hs::test::makeFigure(sheet, FIG_KIND_PORT, u);
    hs::test::makeFigure(sheet, FIG_KIND_PORT, u);
    if (mode("usage")) {
      portUsage(u, 0, 21);
      portUsage(u, 1, 3);
      portUsage(unit(sheet, {5000, 2000, 2650}, {-1, 0, 0}), 0, 3);
    }
  } else if (mode("mixed")) {
    B_FigNode* u = hs::test::makeFigure(sheet, 0x50120);
    hs::test::PortView a, b;
    a.pos = {-300, 0, 2650};
    a.dir = {-1, 0, 0};
    b.pos = {800, 0, 2650};
    b.dir = {1, 0, 0};
    a.family = std::string("PIPE", 4);
    b.family = std::string("JREI", 4);
    hs::test::setPorts(u, {a, b});
    hs::test::setPoints(u, {{0, 0, 2650}});
    hs::test::makeFigure(sheet, FIG_KIND_PORT, u);
    hs::test::makeFigure(sheet, FIG_KIND_PORT, u);
    portUsage(u, 0, 21);
    portUsage(u, 1, 3);
  } else if (argc == 3) {
    B_FigNode* b = nullptr;
    if (!pipe(sheet, {0, 0, 2650}, {2000, 0, 2650}) || !(b = pipe(sheet, {4000, 2000, 2650}, {6000, 2000, 2650})))
      return 1;
    if (!hs::test::joinPorts(b, 1, unit(sheet, {6000, 2000, 2650}, {-1, 0, 0}, 15.88, 9.52), 0)) return 1;
  } else {
    unit(sheet, {0, 0, 2650}, {1, 0, 0});
    unit(sheet, {5000, 2000, 2650}, {-1, 0, 0});
  }
  std::string error;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(argv[1]).parent_path(), ec);
  if (!hs::test::saveDrawing(argv[1], &error)) {
    std::fprintf(stderr, "make_units: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
