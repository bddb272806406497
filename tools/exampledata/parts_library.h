// The parts library files of a data folder ("SUBSET\\<desk code>.MDB" and its component file
// "<desk code>.NCP" beside it) as the placement command reads them: the library table "ｻﾌﾞｾｯﾄ"
// with one row per part (classification, code, name, calling code) and the component file's
// tables "部品" (each part's plan box and height) and "接続口" (its ports: position, direction,
// kind, family and sizes in the part's own frame).
#pragma once
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "dao/jet.h"

namespace parts_library {

using hs::dao::columnOf;

struct Row {
  const char* cls[3];
  const char* code;
  const char* name;
  const char* call;
};
struct Port {
  const char* code;
  double x, y, z, dx, dy, dz;
  int kind;
  const char* family;
  double s1, s2;
};
// The lower left corners of the register box's six views.
constexpr double kRegisterBoxViews[6][2] = {{0, 3500}, {0, 0}, {7000, 0}, {3500, 0}, {7000, 3500}, {3500, 3500}};

struct Box {
  const char* code;
  double x1, y1, x2, y2, h;
  const char* date = nullptr;   // the registration date (yyyymmdd); a file with one keeps them
  int32_t areaRadius = 0;       // the area-check radius (mm); a file with one keeps them
};

// The library table "ｻﾌﾞｾｯﾄ" of a new library database.
inline void createLibraryTable(hs::dao::Database& db) {
  std::vector<hs::dao::FieldDef> f;
  for (const char* n : {"大分類", "中分類", "小分類"}) f.push_back(columnOf(n, dbText));
  f.push_back(columnOf("連番", dbInteger));
  for (const char* n : {"備考", "部品コード(表示用)", "部品コード", "部品ファイルキー", "元ライブラリコード", "名称",
                        "分類名称", "呼出しコード"})
    f.push_back(columnOf(n, dbText));
  f.push_back(columnOf("レコード区分", dbLong));
  db.createTable("ｻﾌﾞｾｯﾄ", f);
}

inline void writeLibrary(const std::string& mdb, const std::vector<Row>& rows) {
  hs::dao::Database db;
  db.create(mdb);
  createLibraryTable(db);
  hs::dao::Recordset r(db);
  r.open(dbOpenDynaset, "[ｻﾌﾞｾｯﾄ]", 0);
  int no = 1;
  for (const Row& row : rows) {
    r.addNew();
    r.setField("大分類", row.cls[0]);
    r.setField("中分類", row.cls[1]);
    r.setField("小分類", row.cls[2]);
    r.setField("連番", no++);
    r.setField("部品コード(表示用)", row.code);
    r.setField("部品コード", row.code);
    r.setField("名称", row.name);
    r.setField("呼出しコード", row.call);
    r.setField("レコード区分", 4);
    r.update();
  }
  db.close();
}

// A library as its catalogue walks it: classification rows (level 1 large, 2 middle, 3 small;
// no part code) and part rows (level 4) in the order given, and the library's master name.
struct CatalogRow {
  int level;
  const char* cls[3];
  const char* code;   // part rows: the part's picture (its view digit at index 1)
  const char* name;
  const char* disp;   // part rows: the display code (the third cell line)
};

inline void writeCatalogLibrary(const std::string& mdb, const char* master, const std::vector<CatalogRow>& rows) {
  hs::dao::Database db;
  db.create(mdb);
  createLibraryTable(db);
  db.createTable("ﾏｽﾀ", {columnOf("名称", dbText)});
  {
    hs::dao::Recordset m(db);
    m.open(dbOpenDynaset, "[ﾏｽﾀ]", 0);
    m.addNew();
    m.setField("名称", master);
    m.update();
  }
  hs::dao::Recordset r(db);
  r.open(dbOpenDynaset, "[ｻﾌﾞｾｯﾄ]", 0);
  int no = 1;
  for (const CatalogRow& row : rows) {
    r.addNew();
    r.setField("大分類", row.cls[0]);
    r.setField("中分類", row.cls[1]);
    r.setField("小分類", row.cls[2]);
    r.setField("連番", no++);
    r.setField("部品コード(表示用)", row.disp ? row.disp : "");
    r.setField("部品コード", row.code ? row.code : "");
    r.setField("名称", row.name);
    r.setField("レコード区分", row.level);
    r.update();
  }
  db.close();
}

// One part's row of "[部品]".
inline void addBoxRow(hs::dao::Recordset& b, const Box& x) {
  b.addNew();
  b.setField("部品コード", x.code);
  b.setField("X1", x.x1);
  b.setField("Y1", x.y1);
  b.setField("X2", x.x2);
  b.setField("Y2", x.y2);
  b.setField("H", x.h);
  if (x.date) b.setField("登録日付", x.date);
  if (x.areaRadius) b.setField("エリア半径", x.areaRadius);
  b.update();
}

inline void writeComponents(const std::string& ncp, const std::vector<Box>& boxes, const std::vector<Port>& ports) {
  hs::dao::Database db;
  db.create(ncp);
  std::vector<hs::dao::FieldDef> pf{columnOf("部品コード", dbText)};
  for (const char* n : {"X1", "Y1", "X2", "Y2", "H"}) pf.push_back(columnOf(n, dbDouble));
  bool dated = false;
  for (const Box& x : boxes) dated = dated || x.date;
  if (dated) pf.push_back(columnOf("登録日付", dbText));
  bool areas = false;
  for (const Box& x : boxes) areas = areas || x.areaRadius;
  if (areas) pf.push_back(columnOf("エリア半径", dbLong));
  db.createTable("部品", pf);
  std::vector<hs::dao::FieldDef> cf{columnOf("部品コード", dbText), columnOf("番号", dbLong)};
  for (const char* n : {"X", "Y", "Z", "DX", "DY", "DZ"}) cf.push_back(columnOf(n, dbDouble));
  cf.push_back(columnOf("種別", dbLong));
  cf.push_back(columnOf("系統", dbText));
  cf.push_back(columnOf("S1", dbDouble));
  cf.push_back(columnOf("S2", dbDouble));
  db.createTable("接続口", cf);
  hs::dao::Recordset b(db);
  b.open(dbOpenDynaset, "[部品]", 0);
  for (const Box& x : boxes) addBoxRow(b, x);
  hs::dao::Recordset c(db);
  c.open(dbOpenDynaset, "[接続口]", 0);
  int no = 0;
  for (const Port& p : ports) {
    c.addNew();
    c.setField("部品コード", p.code);
    c.setField("番号", no++);
    c.setField("X", p.x);
    c.setField("Y", p.y);
    c.setField("Z", p.z);
    c.setField("DX", p.dx);
    c.setField("DY", p.dy);
    c.setField("DZ", p.dz);
    c.setField("種別", p.kind);
    c.setField("系統", p.family);
    c.setField("S1", p.s1);
    c.setField("S2", p.s2);
    c.update();
  }
  db.close();
}

// Figures stored with parts ("[図形]": code, number, kind, outline mark, points "x y z" joined by
// ";", text), added to a component file written by writeComponents.
struct Figure {
  std::string code;
  int kind;
  std::string pts, text;
  int outline = 0;
};

inline void writeFigures(const std::string& ncp, const std::vector<Figure>& figs) {
  hs::dao::Database db;
  db.open(ncp, false);
  if (!db.hasTable("図形"))
    db.createTable("図形", {columnOf("部品コード", dbText), columnOf("番号", dbLong), columnOf("種別", dbLong), columnOf("外形", dbLong),
                          columnOf("点", dbMemo), columnOf("文字", dbMemo)});
  hs::dao::Recordset r(db);
  r.open(dbOpenDynaset, "[図形]", 0);
  int no = 0;
  for (const Figure& f : figs) {
    r.addNew();
    r.setField("部品コード", f.code);
    r.setField("番号", no++);
    r.setField("種別", f.kind);
    r.setField("外形", f.outline);
    r.setField("点", f.pts);
    r.setField("文字", f.text);
    r.update();
  }
  db.close();
}

// Member pieces of parts ("[部材]": code, number, the piece's part code, its axis ends "x y z"
// about the base point and its size), added to a component file written by writeComponents.
struct Piece {
  std::string code, pieceCode, start, end;
  double size = 0;
};

inline void writePieces(const std::string& ncp, const std::vector<Piece>& pieces) {
  hs::dao::Database db;
  db.open(ncp, false);
  if (!db.hasTable("部材"))
    db.createTable("部材", {columnOf("部品コード", dbText), columnOf("番号", dbLong), columnOf("部材コード", dbText),
                          columnOf("始点", dbText), columnOf("終点", dbText), columnOf("サイズ", dbDouble)});
  hs::dao::Recordset r(db);
  r.open(dbOpenDynaset, "[部材]", 0);
  int no = 0;
  for (const Piece& f : pieces) {
    r.addNew();
    r.setField("部品コード", f.code);
    r.setField("番号", no++);
    r.setField("部材コード", f.pieceCode);
    r.setField("始点", f.start);
    r.setField("終点", f.end);
    r.setField("サイズ", f.size);
    r.update();
  }
  db.close();
}

// The corners of a box as a closed polyline's points.
inline std::string boxPoints(double x1, double y1, double x2, double y2) {
  char b[256];
  std::snprintf(b, sizeof b, "%g %g 0;%g %g 0;%g %g 0;%g %g 0;%g %g 0", x1, y1, x2, y1, x2, y2, x1, y2, x1, y1);
  return b;
}

// The register box of part registration ("A0100%REGBOX"): its border, its 3-D outline, the
// summary text, the areas of its six views (plan, front, back, right, left, bottom; 3000 square)
// and their base points at the areas' centres, in the order the registration reads them.
// A part's box added to a component file that writeComponents wrote.
inline void addBox(const std::string& ncp, const Box& x) {
  hs::dao::Database db;
  db.open(ncp, false);
  hs::dao::Recordset b(db);
  b.open(dbOpenDynaset, "[部品]", 0);
  addBoxRow(b, x);
  db.close();
}

// The register box goes into the component file of the common-data folder, beside the parts
// already there (the air outlets), or into a new one.
inline void writeRegisterBox(const std::string& ncp) {
  const char* code = "A0100%REGBOX";
  const Box box{code, -250, -750, 10250, 6750, 0};
  std::error_code ec;
  if (std::filesystem::exists(ncp, ec)) addBox(ncp, box);
  else writeComponents(ncp, {box}, {});
  std::vector<Figure> figs{{code, 56, boxPoints(-250, -750, 10250, 6750), ""},
                           {code, 104, "0 0 0", ""},
                           {code, 112, "0 -500 0;0 -500 0;3000 -300 0", "部品登録作業専用枠"}};
  for (const auto& v : kRegisterBoxViews) figs.push_back({code, 56, boxPoints(v[0], v[1], v[0] + 3000, v[1] + 3000), ""});
  for (const auto& v : kRegisterBoxViews) {
    char b[64];
    std::snprintf(b, sizeof b, "%g %g 0", v[0] + 1500, v[1] + 1500);
    figs.push_back({code, 8, b, ""});
  }
  writeFigures(ncp, figs);
}

}  // namespace parts_library
