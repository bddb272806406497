// Writes the data folder of the component layer sessions: a parts library of three boxes of
// large classification L (600 x 400, height 300, a round duct port of diameter 200 on the right) whose component file lists the layers of their
// figures ("[図形レイヤ]"):
//   "BOX-A" equipment layers 0, 1, 2 and 5, and two further layers (layer 40 in colour 3 and
//           width 0.25 mm, layer 41 in colour 7 at the normal width);
//   "BOX-B" equipment layers 1 and 5 and 13 further layers (layers 100 to 112, colour 2, widths
//           0.13 mm upwards in steps of 0.01 mm);
//   "BOX-C" no equipment layer and 25 further layers (layers 200 to 224, colour 9 at the normal
//           width).
// The library keeps design-data attributes ("[仕様属性]") for "BOX-A" (型式 FB-10, 風量 1200 m3/h),
// "BOX-B" (型式 AH-20) and, under the plan code of "BOX-C" ("B0X-C"), 型式 CAT-3 and 電源 200 V.
// The masters of design-data items and units ("Bzi_kmt") offer the classes 一般 (型式, メーカー)
// and 性能 (風量, 冷房能力), and the units m3/h and kW.
#include <cstdio>
#include <fstream>
#include <filesystem>
#include <string>

#include "parts_library.h"
#include "generator_args.h"

namespace {

struct Layer {
  const char* code;
  int layer, color, width;
};

void writeLayers(const std::string& ncp, const std::vector<Layer>& layers) {
  hs::dao::Database db;
  db.open(ncp, false);
  db.createTable("図形レイヤ", {hs::dao::columnOf("部品コード", dbText), hs::dao::columnOf("レイヤ", dbLong),
                                hs::dao::columnOf("色", dbLong), hs::dao::columnOf("線幅", dbLong)});
  hs::dao::Recordset r(db);
  r.open(dbOpenDynaset, "[図形レイヤ]", 0);
  for (const Layer& l : layers) {
    r.addNew();
    r.setField("部品コード", l.code);
    r.setField("レイヤ", l.layer);
    r.setField("色", l.color);
    r.setField("線幅", l.width);
    r.update();
  }
  db.close();
}

}  // namespace

int main(int argc, char** argv) {
  if (const int stop = hsGeneratorArgs(argc, argv, "usage: make_layer_library DIR"); stop >= 0) return stop;
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_layer_library DIR\n");
    return 2;
  }
  const std::string dir = std::string(argv[1]) + "/SUBSET/";
  std::error_code ec;
  std::filesystem::remove_all(argv[1], ec);
  std::filesystem::create_directories(dir, ec);
  parts_library::writeLibrary(dir + "ASS0000001.MDB", {{{"L", "1", "1"}, "BOX-A", "機器Ａ", "BOXA"},
                                                       {{"L", "1", "2"}, "BOX-B", "機器Ｂ", "BOXB"},
                                                       {{"L", "1", "3"}, "BOX-C", "機器Ｃ", "BOXC"}});
  parts_library::writeComponents(dir + "ASS0000001.NCP",
                                 {{"BOX-A", -300, -200, 300, 200, 300}, {"BOX-B", -300, -200, 300, 200, 300},
                                  {"BOX-C", -300, -200, 300, 200, 300}},
                                 {{"BOX-A", 300, 0, 150, 1, 0, 0, 3, "DSPI", 200, 0},
                                  {"BOX-B", 300, 0, 150, 1, 0, 0, 3, "DSPI", 200, 0},
                                  {"BOX-C", 300, 0, 150, 1, 0, 0, 3, "DSPI", 200, 0}});
  std::vector<Layer> layers;
  for (int l : {0, 1, 2, 5}) layers.push_back({"BOX-A", l, 0, 0});
  layers.push_back({"BOX-A", 40, 3, 25});
  layers.push_back({"BOX-A", 41, 7, 0});
  for (int l : {1, 5}) layers.push_back({"BOX-B", l, 0, 0});
  for (int i = 0; i < 13; ++i) layers.push_back({"BOX-B", 100 + i, 2, 13 + i});
  for (int i = 0; i < 25; ++i) layers.push_back({"BOX-C", 200 + i, 9, 0});
  writeLayers(dir + "ASS0000001.NCP", layers);
  hs::dao::Database db;
  db.open(dir + "ASS0000001.MDB", false);
  db.createTable("仕様属性", {hs::dao::columnOf("部品コード", dbText), hs::dao::columnOf("項目名", dbText),
                            hs::dao::columnOf("値", dbText), hs::dao::columnOf("単位", dbText)});
  hs::dao::Recordset r(db);
  r.open(dbOpenDynaset, "[仕様属性]", 0);
  const char* rows[][4] = {{"BOX-A", "型式", "FB-10", ""}, {"BOX-A", "風量", "1200", "m3/h"}, {"BOX-B", "型式", "AH-20", ""},
                           {"B0X-C", "型式", "CAT-3", ""}, {"B0X-C", "電源", "200", "V"}};
  for (const auto& row : rows) {
    r.addNew();
    r.setField("部品コード", row[0]);
    r.setField("項目名", row[1]);
    r.setField("値", row[2]);
    r.setField("単位", row[3]);
    r.update();
  }
  r.close();
  db.close();
  const std::string kmt = std::string(argv[1]) + "/Bzi_kmt/";
  std::filesystem::create_directories(kmt, ec);
  std::ofstream(kmt + "SIYOITEM.KMT", std::ios::binary)
      << "1,0,0,一般\r\n1,1,0,型式\r\n1,2,0,メーカー\r\n2,0,0,性能\r\n2,1,0,風量\r\n2,2,0,冷房能力\r\n";
  std::ofstream(kmt + "SIYOUNIT.KMT", std::ios::binary)
      << "1,0,,風量\r\n1,1,m3/h,立方メートル毎時\r\n2,0,,能力\r\n2,1,kW,キロワット\r\n";
  return 0;
}
