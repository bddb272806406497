// Writes the placement sessions' data folder: the parts library of library_fixture.h, a member
// library "ZBZ0000001" (two area members, a straight duct, an elbow, a flexible duct and a
// straight pipe), a library "ZBZ0000002" of inline parts (two dampers, a valve and a machine-room end valve), a library "ASS0000005" with a longer fan box "FAN-L" (ports 1400 apart) and "FAN-O" (its ports 100 beside its base point), a
// library "ASS0000006" with a round duct box "FAN-S" and a pipe valve "VLV-01" (two ports each), a
// drawing "duct.db" with one rectangular duct 400 x 300 from (0, 0, 150) to (3000, 0, 150), and
// a drawing "sloped.db" with the same duct rising to (3000, 0, 450), and "plain.db" with that
// duct and two plain outlines drawn by hand. The part files of member insertion beside them: a
// temporary space of a rectangular duct in "ASS00001.NCP" and a valve unit in "YSS00001.NCP"; a
// drawing "reiflex.db" with a refrigerant flexible pipe bent once.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bzicreate.h"
#include "figstore.h"
#include "forms.h"
#include "drawing_view.h"
#include "drawing_maker.h"
#include "library_fixture.h"
#include "part_record.h"
#include "zfg_radius.h"
#include "zfg_reibai.h"
#include "generator_args.h"

int main(int argc, char** argv) {
  if (const int stop = hsGeneratorArgs(argc, argv, "usage: make_library DIR [pieces|fanpart]"); stop >= 0) return stop;
  // "pieces": the valve unit of "YSS00001.NCP" holds its pipes as member pieces.
  // "fanpart": the fan "A0517%SYARYU" and a round duct's temporary space "A061F%SPACE_MAR" of
  // "ASS00001.NCP" are each one part of the part tables, the duct fan "ZFUNLFM" (diameter 250,
  // 548 long about the base point).
  const bool fanPart = argc == 3 && std::string(argv[2]) == "fanpart";
  if (argc != 2 && !(argc == 3 && std::string(argv[2]) == "pieces") && !fanPart) {
    std::fprintf(stderr, "usage: make_library DIR [pieces|fanpart]\n");
    return 2;
  }
  const std::string dir = argv[1];
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir, ec);
  subset_fixture::write(dir);
  // A library with a longer fan box for the replacement: 400 x 300 ports 1400 apart.
  // "FAN-O", as long, has its ports on a line 100 beside its base point.
  subset_fixture::writeLibrary(dir + "/SUBSET/ASS0000005.MDB", {{{"A", "1", "1"}, "FAN-L", "送風機ボックス大", "FANL"},
                                                                 {{"A", "1", "1"}, "FAN-O", "送風機ボックス偏心", "FANO"}});
  subset_fixture::writeComponents(dir + "/SUBSET/ASS0000005.NCP",
                                  {{"FAN-L", -700, -350, 700, 350, 350}, {"FAN-O", -700, -250, 700, 450, 350}},
                                  {{"FAN-L", -700, 0, 150, -1, 0, 0, 2, "DDCT", 400, 300},
                                   {"FAN-L", 700, 0, 150, 1, 0, 0, 2, "DDCT", 400, 300},
                                   {"FAN-O", -700, 100, 150, -1, 0, 0, 2, "DDCT", 400, 300},
                                   {"FAN-O", 700, 100, 150, 1, 0, 0, 2, "DDCT", 400, 300}});
  // A library of boxes for round ducts and pipes: "FAN-S" with two round duct ports of diameter
  // 250 at (-400, 0, 150) and (400, 0, 150), "VLV-01" with two pipe ports of size 50 at
  // (-150, 0, 50) and (150, 0, 50).
  subset_fixture::writeLibrary(dir + "/SUBSET/ASS0000006.MDB", {{{"A", "1", "1"}, "FAN-S", "丸ダクト送風機", "FANS"},
                                                               {{"A", "2", "1"}, "VLV-01", "配管弁", "VLV"}});
  subset_fixture::writeComponents(dir + "/SUBSET/ASS0000006.NCP",
                                  {{"FAN-S", -400, -200, 400, 200, 300}, {"VLV-01", -150, -60, 150, 60, 100}},
                                  {{"FAN-S", -400, 0, 150, -1, 0, 0, 3, "DSPI", 250, 0},
                                   {"FAN-S", 400, 0, 150, 1, 0, 0, 3, "DSPI", 250, 0},
                                   {"VLV-01", -150, 0, 50, -1, 0, 0, 0, "PIPE", 50, 0},
                                   {"VLV-01", 150, 0, 50, 1, 0, 0, 0, "PIPE", 50, 0}});
  // A member library for the member placement.
  subset_fixture::writeLibrary(dir + "/SUBSET/ZBZ0000001.MDB",
                               {{{"A", "1", "1"}, "DSNTKOZIP0", "機器基礎", "KOZIP"},
                                {{"A", "1", "2"}, "DSNTMSPACE", "メンテナンススペース", "MSPACE"},
                                {{"A", "2", "1"}, "DDCTD01STT", "角ダクト", "DUCT"},
                                {{"A", "2", "2"}, "DDCTD91L00", "角ダクトエルボ", "ELBOW"},
                                {{"A", "3", "1"}, "DFLXDFL001", "フレキシブルダクト", "FLEX"},
                                {{"A", "3", "2"}, "DFLXDFL003", "長尺フレキシブルダクト", "FLEXL"},
                                {{"A", "4", "1"}, "PIPEPSGP", "配管用炭素鋼鋼管", "SGP"}});
  // A library of fittings (the twisted duct fittings and the rectangular elbow of any angle among
  // them), supports, steel, a pipe anchor and a pipe guide set at a point of a run, and sleeves, a refrigerant elbow (a part of the refrigerant piping,
  // which the member placement does not make) and a code the part tables do not hold.
  subset_fixture::writeLibrary(dir + "/SUBSET/ZBZ0000003.MDB",
                               {{{"A", "1", "1"}, "DDCTD91L00", "角ダクトエルボ", "ELBOW"},
                                {{"A", "1", "2"}, "DSPID91S00", "スパイラルエルボ", "ELBOWS"},
                                {{"A", "1", "8"}, "DSPID41S00", "スパイラル45°エルボ", "ELBOW45"},
                                {{"A", "1", "13"}, "DDCTD41L00", "角ダクト45°エルボ", "ELBOW45R"},
                                {{"A", "1", "3"}, "DSPID92S00", "スパイラル分岐", "TEES"},
                                {{"A", "1", "9"}, "JNEJT91S00", "ねじ込みエルボ", "ELBOWP"},
                                {{"A", "1", "10"}, "JNEJT92S00", "ねじ込みチーズ", "TEEP"},
                                {{"A", "1", "11"}, "JNEJT01CO1", "キャップ", "CAP"},
                                {{"A", "1", "12"}, "DDCTD93L00", "角ダクトＴ", "CROSSR"},
                                {{"A", "1", "4"}, "DDCTD92L00", "角ダクト分岐", "TEE"},
                                {{"A", "1", "5"}, "DSPID93S00", "スパイラルＴ", "CROSS"},
                                {{"A", "1", "6"}, "DSPID01SCT", "スパイラル継手", "SOCKET"},
                                {{"A", "1", "7"}, "DDCTD01DTS", "角ダクト変形継手", "TRANS"},
                                {{"A", "2", "1"}, "DSNTD01SED", "角ダクト支持", "SUPPORT"},
                                {{"A", "2", "2"}, "DSNTKOZIL0", "山形鋼", "ANGLE"},
                                {{"A", "2", "3"}, "ZPMPT01ANC", "配管固定金具", "ANCHOR"},
                                {{"A", "2", "4"}, "ZPMPT01GID", "配管ガイド", "GUIDE"},
                                {{"A", "3", "1"}, "SLEBDCTB00", "箱（木）", "BOX"},
                                {{"A", "3", "2"}, "SLEBDCT160", "実管スリーブ(内フランジ)", "SLEEVE2"},
                                {{"A", "3", "3"}, "SLEBSPIS00", "スリーブ（紙）", "SLEEVE"},
                                {{"A", "5", "1"}, "DDCTDX2L00", "角ダクトねじれエルボ", "TWISTL"},
                                {{"A", "5", "2"}, "DDCTDX2L06", "角ダクトねじれエルボ（06）", "TWISTL6"},
                                {{"A", "5", "3"}, "DDCTDX2W00", "角ダクト２段ねじれエルボ", "TWISTW"},
                                {{"A", "5", "4"}, "DDCTDX2W06", "角ダクト２段ねじれエルボ（06）", "TWISTW6"},
                                {{"A", "5", "5"}, "DDCTDX1L00", "角ダクト任意角エルボ", "ELBOWX"},
                                {{"A", "4", "1"}, "JREIR91S00", "冷媒管エルボ", "REIBAI"},
                                {{"A", "4", "2"}, "DDCTQ99Z00", "登録外部材", "NONE"}});
  // A library of inline parts: dampers of rectangular and round ducts and a screwed valve.
  subset_fixture::writeLibrary(dir + "/SUBSET/ZBZ0000002.MDB",
                               {{{"A", "1", "1"}, "DDCTDMP0VD", "角ダクトダンパ", "VD"},
                                {{"A", "1", "2"}, "DSPIDMP0VD", "丸ダクトダンパ", "VDS"},
                                {{"A", "2", "1"}, "ZVLVGB05IS", "ねじ込み弁", "GV"},
                                {{"A", "2", "2"}, "JYOST01EVL", "機械室端末弁", "EVL"}});
  // The figures that "bedit" inserts into a run: "A061F%SPACE_KAK" a space box (plan -500..500
  // x -300..300, height 300) with two 400 x 300 duct ports at (-500, 0, 150) and (500, 0, 150);
  // "A0Z11BENSOTI2-65-40" a valve unit (box -200..800 x -150..150) with two pipe ports of size 65
  // at (-200, 0, 100) and (800, 0, 100), off centre so that its turn shows.
  // "A0517%SYARYU" a mixed-flow fan of round ducts (plan -400..400 x -200..200, height 300) with
  // two duct ports of diameter 250 at (-400, 0, 150) and (400, 0, 150).
  subset_fixture::writeComponents(dir + "/ASS00001.NCP",
                                  {{"A061F%SPACE_KAK", -500, -300, 500, 300, 300}, {"A0517%SYARYU", -400, -200, 400, 200, 300}},
                                  {{"A061F%SPACE_KAK", -500, 0, 150, -1, 0, 0, 2, "DDCT", 400, 300},
                                   {"A061F%SPACE_KAK", 500, 0, 150, 1, 0, 0, 2, "DDCT", 400, 300},
                                   {"A0517%SYARYU", -400, 0, 150, -1, 0, 0, 3, "DSPI", 250, 0},
                                   {"A0517%SYARYU", 400, 0, 150, 1, 0, 0, 3, "DSPI", 250, 0}});
  if (fanPart) {
    std::filesystem::remove(dir + "/ASS00001.NCP", ec);
    subset_fixture::writeComponents(dir + "/ASS00001.NCP",
                                    {{"A061F%SPACE_KAK", -500, -300, 500, 300, 300},
                                     {"A0517%SYARYU", -274, -125, 274, 125, 250},
                                     {"A061F%SPACE_MAR", -274, -125, 274, 125, 250}},
                                    {{"A061F%SPACE_KAK", -500, 0, 150, -1, 0, 0, 2, "DDCT", 400, 300},
                                     {"A061F%SPACE_KAK", 500, 0, 150, 1, 0, 0, 2, "DDCT", 400, 300}});
    parts_library::writePieces(dir + "/ASS00001.NCP", {{"A0517%SYARYU", "ZFUNLFM", "-274 0 125", "274 0 125", 250},
                                                       {"A061F%SPACE_MAR", "ZFUNLFM", "-274 0 125", "274 0 125", 250}});
  }
  // "A0Z21BENSOTI3-65-40" a valve unit of the same ports with a bypass beside them (box up to
  // y 550).
  subset_fixture::writeComponents(dir + "/YSS00001.NCP",
                                  {{"A0Z11BENSOTI2-65-40", -200, -150, 800, 150, 200},
                                   {"A0Z21BENSOTI3-65-40", -200, -150, 800, 550, 200}},
                                  {{"A0Z11BENSOTI2-65-40", -200, 0, 100, -1, 0, 0, 0, "PIPE", 65, 0},
                                   {"A0Z11BENSOTI2-65-40", 800, 0, 100, 1, 0, 0, 0, "PIPE", 65, 0},
                                   {"A0Z21BENSOTI3-65-40", -200, 0, 100, -1, 0, 0, 0, "PIPE", 65, 0},
                                   {"A0Z21BENSOTI3-65-40", 800, 0, 100, 1, 0, 0, 0, "PIPE", 65, 0}});
  // Its pipes of 65 as pieces: 200 long at each port, 600 between them; the bypass 600 long,
  // 400 beside the line of the ports.
  if (argc == 3)
    parts_library::writePieces(dir + "/YSS00001.NCP", {{"A0Z11BENSOTI2-65-40", "PIPEPSGP", "-200 0 100", "0 0 100", 65},
                                                       {"A0Z11BENSOTI2-65-40", "PIPEPSGP", "0 0 100", "600 0 100", 65},
                                                       {"A0Z11BENSOTI2-65-40", "PIPEPSGP", "600 0 100", "800 0 100", 65},
                                                       {"A0Z21BENSOTI3-65-40", "PIPEPSGP", "-200 0 100", "0 0 100", 65},
                                                       {"A0Z21BENSOTI3-65-40", "PIPEPSGP", "0 0 100", "600 0 100", 65},
                                                       {"A0Z21BENSOTI3-65-40", "PIPEPSGP", "600 0 100", "800 0 100", 65},
                                                       {"A0Z21BENSOTI3-65-40", "PIPEPSGP", "0 400 100", "600 400 100", 65}});
  BGB_CZum* zum = hs::test::drawing();
  BGB_CSheet* sheet = zum->firstSheet;
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  partRecord(&rec, &attr, zum, sheet, "DDCTD01STT", {0, 0, 150}, {{3000, 0, 150}, {0, 0, 151}});
  attr.sysKind = 2;
  for (auto& p : attr.wh) p[0] = 400, p[1] = 300;
  B_FigNode* level = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  if (!level) return 1;
  std::string error;
  if (!hs::test::saveDrawing(dir + "/duct.db", &error)) {
    std::fprintf(stderr, "make_library: %s\n", error.c_str());
    return 1;
  }
  if (bobjDelete(level, 0) != 0) return 1;
  partRecord(&rec, &attr, zum, sheet, "DDCTD01STT", {0, 0, 150}, {{3000, 0, 450}, {0, 0, 151}});
  attr.sysKind = 2;
  for (auto& p : attr.wh) p[0] = 400, p[1] = 300;
  if (!bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1)) return 1;
  if (!hs::test::saveDrawing(dir + "/sloped.db", &error)) {
    std::fprintf(stderr, "make_library: %s\n", error.c_str());
    return 1;
  }
  // "plain.db": the sloped duct and two plain outlines of a unit drawn by hand (a polyline
  // around (0, 1000)-(1200, 1600) and a cross line inside it).
  for (const std::vector<tagRPT3>& pts : {std::vector<tagRPT3>{{0, 1000, 0}, {1200, 1000, 0}, {1200, 1600, 0}, {0, 1600, 0}, {0, 1000, 0}},
                                          std::vector<tagRPT3>{{0, 1000, 0}, {1200, 1600, 0}}}) {
    B_CFormVctPt form;
    form.SetDefault(56);
    for (const tagRPT3& p : pts) form.Add(p);
    if (!bobjCreate(sheet, 56, 5, &form, 0)) return 1;
  }
  if (!hs::test::saveDrawing(dir + "/plain.db", &error)) {
    std::fprintf(stderr, "make_library: %s\n", error.c_str());
    return 1;
  }
  // "reiflex.db": a refrigerant flexible pipe of 15.88 / 9.52 (no command of the suite lays one)
  // from (0, 0) along x to (3000, 0) and along y to (3000, 2000), at 2650, its bend of R 300.
  zum = hs::test::newDrawing();
  sheet = zum->firstSheet;
  partRecord(&rec, &attr, zum, sheet, "ZFLXRFL001", {0, 0, 2650}, {{3000, 0, 2650}, {3000, 2000, 2650}, {3000, 2000, 2651}});
  attr.sysKind = 4;
  for (int k = 0; k < 4; ++k) attr.refr1[k] = 15.88, attr.refr2[k] = 9.52;
  B_FigNode* flex = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  if (!flex) return 1;
  const double radii[2] = {300, 300};
  tagZFG_BziRegenParm rq;
  rq.kind = ZFG_REGEN_RADIUS;
  rq.zum = zum;
  rq.radii = radii;
  if (bobjSend(flex, ZFG_MSG_REBUILD, &rq) != 0) return 1;
  if (!hs::test::saveDrawing(dir + "/reiflex.db", &error)) {
    std::fprintf(stderr, "make_library: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
