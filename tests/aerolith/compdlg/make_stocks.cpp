// Writes the data folder of the registration sessions: the two classification masters and two
// user stocks in the library folder, "Aus00001.MDB" ("空調ストック", classification ②) and
// "Aus00003.MDB" ("衛生ストック", classification ①).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "parts_library.h"

namespace {

void writeStock(const std::string& mdb, const char* name, int kind) {
  parts_library::writeLibrary(mdb, {});
  hs::dao::Database db;
  db.open(mdb, false);
  db.createTable("ﾏｽﾀ", {parts_library::field("名称", dbText)});
  {
    hs::dao::Recordset r(db);
    r.open(dbOpenDynaset, "[ﾏｽﾀ]", 0);
    r.addNew();
    r.setField("名称", name);
    r.update();
  }
  if (kind == 2) {
    db.createTable("ｽﾄｯｸ分類", {parts_library::field("No", dbByte), parts_library::field("分類マスタ", dbByte)});
    hs::dao::Recordset r(db);
    r.open(dbOpenDynaset, "[ｽﾄｯｸ分類]", 0);
    r.addNew();
    r.setField("No", 1);
    r.setField("分類マスタ", 2);
    r.update();
  }
  db.close();
}

}  // namespace

int main(int argc, char** argv) {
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
  if (mastersOnly) return 0;
  writeStock(dir + "/SUBSET/Aus00001.MDB", "空調ストック", 2);
  writeStock(dir + "/SUBSET/Aus00003.MDB", "衛生ストック", 1);
  return 0;
}
