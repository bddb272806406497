// Writes the data folder of the registration sessions: the two classification masters, two
// user stocks in the library folder, "Aus00001.MDB" ("空調ストック", classification ②) and
// "Aus00003.MDB" ("衛生ストック", classification ①), each with its empty part file, and the drawing
// "plain.db" of the figures to register: figure 1 a closed outline (0, 0)-(600, 400), figure 2 a
// line across it, figure 3 an open polyline, and at (2000, 0) a component made of a square
// outline (its design data 型式 UNIT-7) (figure 5, its outline figure 4 inside it).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "figstore.h"
#include "drawing_view.h"
#include "drawing_maker.h"
#include "forms.h"
#include "parts_library.h"
#include "zco_comp.h"
#include "zco_compattr.h"
#include "zco_makecomp.h"
#include "zsa_siyoattr.h"
#include "generator_args.h"

namespace {

void writeStock(const std::string& mdb, const char* name, int kind) {
  parts_library::writeLibrary(mdb, {});
  hs::dao::Database db;
  db.open(mdb, false);
  db.createTable("ﾏｽﾀ", {hs::dao::columnOf("名称", dbText)});
  {
    hs::dao::Recordset r(db);
    r.open(dbOpenDynaset, "[ﾏｽﾀ]", 0);
    r.addNew();
    r.setField("名称", name);
    r.update();
  }
  if (kind == 2) {
    db.createTable("ｽﾄｯｸ分類", {hs::dao::columnOf("No", dbByte), hs::dao::columnOf("分類マスタ", dbByte)});
    hs::dao::Recordset r(db);
    r.open(dbOpenDynaset, "[ｽﾄｯｸ分類]", 0);
    r.addNew();
    r.setField("No", 1);
    r.setField("分類マスタ", 2);
    r.update();
  }
  db.close();
  const std::string ncp = mdb.substr(0, mdb.size() - 3) + "NCP";
  BCO_CComp::CreateFile(ncp.c_str(), 4096, 0);
}

B_FigNode* polyline(BGB_CSheet* sheet, const std::vector<tagRPT3>& pts) {
  B_CFormVctPt form;
  form.SetDefault(56);
  for (const tagRPT3& p : pts) form.Add(p);
  return bobjCreate(sheet, 56, 5, &form, 0);
}

bool writeDrawing(const std::string& dir) {
  BGB_CZum* zum = hs::test::drawing();
  BGB_CSheet* sheet = zum->firstSheet;
  if (!polyline(sheet, {{0, 0, 0}, {600, 0, 0}, {600, 400, 0}, {0, 400, 0}, {0, 0, 0}}) ||
      !polyline(sheet, {{0, 0, 0}, {600, 400, 0}}) || !polyline(sheet, {{0, 500, 0}, {600, 500, 0}, {600, 700, 0}}))
    return false;
  B_FigNode* square = polyline(sheet, {{2000, 0, 0}, {2400, 0, 0}, {2400, 400, 0}, {2000, 400, 0}, {2000, 0, 0}});
  ZCO_MakeCompRec rec;
  rec.figures = {square};
  rec.base = {2200, 200};
  B_FigNode* comp = square ? bobjCreate(sheet, 0x50120, ZCO_CREATE_FROM_FIGURES, &rec, 1) : nullptr;
  if (!comp) return false;
  ZSA_CSiyoAttr attrs;
  ZSA_CAttrRec r;
  r.itemName = "型式";
  r.value = "UNIT-7";
  attrs.Add(r);
  if (bobjSend(comp, ZCO_MSG_SIYO_SET, &attrs) != 0) return false;
  std::string error;
  if (!hs::test::saveDrawing(dir + "/plain.db", &error)) {
    std::fprintf(stderr, "make_stocks: %s\n", error.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (const int stop = hsGeneratorArgs(argc, argv, "usage: make_stocks DIR [--masters-only]"); stop >= 0) return stop;
  // With "--masters-only" the library folder stays empty: no stock exists yet.
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: make_stocks DIR [--masters-only]\n");
    return 2;
  }
  const bool mastersOnly = argc == 3 && std::string(argv[2]) == "--masters-only";
  const std::string dir = argv[1];
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir + "/SUBSET", ec);
  std::ofstream(dir + "/AcmpClas.mst", std::ios::binary) << "100空調機器\r\n110送風機\r\n111ファンボックス\r\n120空調機\r\n200制気口\r\n";
  std::ofstream(dir + "/AcmpCl01.mst", std::ios::binary) << "500ダクト部材\r\n510ダンパ\r\n";
  if (!writeDrawing(dir)) return 1;
  if (mastersOnly) return 0;
  writeStock(dir + "/SUBSET/Aus00001.MDB", "空調ストック", 2);
  writeStock(dir + "/SUBSET/Aus00003.MDB", "衛生ストック", 1);
  return 0;
}
