// Writes two drawings of a refrigerant flexible pipe of 15.88 / 9.52 (no command lays one) into
// the given folder: "reiflex_level.db", level at height 2650 from (0, 0) along x to (6300, 0) and
// along y to (6300, 4200), its outline stretches the two legs; "reiflex_riser.db", from (0, 0) at
// 2650 along x to (3000, 0), up to 3650 there (a doubled vertex in plan) and along y to
// (3000, 3000); "reiflex_tee.db", a level one at 2650 from (0, 0) to (3000, 0), joined there to
// a refrigerant pipe up to a copper tee centred at (6000, 0), the pipe on from the tee to
// (9800, 0) and the tee's branch pipe to (6000, 3000); "reiflex_tee_back.db", the same with the
// branch pipe drawn toward the tee, from (9000, 3000) through (6000, 3000); "reiflex_run.db", the
// flexible pipe joined to a refrigerant pipe up to (6000, 0) and that to one along x to (9000, 0)
// and along y to (9000, 3000); "reiflex_pair.db", the flexible pipe joined to one refrigerant pipe
// along x to (6000, 0) and along y to (6000, 3000).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bzicreate.h"
#include "figstore.h"
#include "drawing_view.h"
#include "drawing_maker.h"
#include "part_record.h"
#include "partengine.h"
#include "generator_args.h"

namespace {

// A refrigerant part of 15.88 / 9.52 on the drawing's first sheet, or null.
B_FigNode* refrigerant(BGB_CZum* zum, const char* code, tagRPT3 start, const std::vector<tagRPT3>& pts) {
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  partRecord(&rec, &attr, zum, zum->firstSheet, code, start, pts);
  attr.sysKind = 4;
  for (int k = 0; k < 4; ++k) attr.refr1[k] = 15.88, attr.refr2[k] = 9.52;
  return bobjCreate(zum->firstSheet, FIG_KIND_MEMBER, 6, &rec, 1);
}

// A straight refrigerant pipe from a to b.
B_FigNode* pipe(BGB_CZum* zum, tagRPT3 a, tagRPT3 b) {
  return refrigerant(zum, "ZCU1HFK001", a, {b, {b.x, b.y, b.z + 1}});
}

// Joins the members' open ports that meet and saves the drawing; false (and said) when it cannot be saved.
bool save(BGB_CZum* zum, const std::string& file) {
  for (B_FigNode* n : hs::test::figures(zum)) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  std::string error;
  if (!hs::test::saveDrawing(file, &error)) {
    std::fprintf(stderr, "make_reiflex_level: %s\n", error.c_str());
    return false;
  }
  return true;
}

bool writeTee(const std::string& file, bool branchBack) {
  BGB_CZum* zum = hs::test::newDrawing();
  const double z = 2650;
  B_FigNode* flex = refrigerant(zum, "ZFLXRFL001", {0, 0, z}, {{3000, 0, z}, {3000, 0, z + 1}});
  // The tee: the foot of its branch, the main run's two ends and the branch's end (its centre and
  // three ends are its vector points).
  B_FigNode* tee =
      refrigerant(zum, "ZCU1T92L00", {6000, 0, z}, {{3000, 0, z}, {9800, 0, z}, {6000, 3000, z}, {6000, 3000, z}});
  if (!flex || !tee) return false;
  const std::vector<hs::test::PortView> tp = hs::test::portsOf(tee);
  if (tp.size() != 3) return false;
  if (!pipe(zum, {3000, 0, z}, tp[0].pos) || !pipe(zum, tp[1].pos, {9800, 0, z})) return false;
  const tagRPT3 b = tp[2].pos;
  if (branchBack ? !refrigerant(zum, "ZCU1HFK001", {9000, 3000, z}, {{6000, 3000, z}, b, {b.x, b.y, z + 1}})
                 : !pipe(zum, b, {6000, 3000, z}))
    return false;
  return save(zum, file);
}

bool writeRun(const std::string& file, bool pair) {
  BGB_CZum* zum = hs::test::newDrawing();
  const double z = 2650;
  const double x = pair ? 3000 : 6000;
  if (!refrigerant(zum, "ZFLXRFL001", {0, 0, z}, {{3000, 0, z}, {3000, 0, z + 1}}) ||
      (!pair && !pipe(zum, {3000, 0, z}, {6000, 0, z})) ||
      !refrigerant(zum, "ZCU1HFK001", {x, 0, z}, {{x + 3000, 0, z}, {x + 3000, 3000, z}, {x + 3000, 3000, z + 1}}))
    return false;
  return save(zum, file);
}

}  // namespace

int main(int argc, char** argv) {
  if (const int stop = hsGeneratorArgs(argc, argv, "usage: make_reiflex_level DIR"); stop >= 0) return stop;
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
    BGB_CZum* zum = hs::test::newDrawing();
    BGB_CSheet* sheet = zum->firstSheet;
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "ZFLXRFL001", {0, 0, 2650}, d.pts);
    attr.sysKind = 4;
    for (int k = 0; k < 4; ++k) attr.refr1[k] = 15.88, attr.refr2[k] = 9.52;
    if (!bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1)) return 1;
    std::string error;
    if (!hs::test::saveDrawing(dir + "/" + d.file, &error)) {
      std::fprintf(stderr, "make_reiflex_level: %s\n", error.c_str());
      return 1;
    }
  }
  return writeTee(dir + "/reiflex_tee.db", false) && writeTee(dir + "/reiflex_tee_back.db", true) &&
                 writeRun(dir + "/reiflex_run.db", false) && writeRun(dir + "/reiflex_pair.db", true)
             ? 0
             : 1;
}
