// The body of a unit in the unit component file (see zco_unitbody.h).
#include "zco_unitbody.h"

#include <algorithm>

#include "cellkit_rows.h"
#include "dao/jet.h"
#include "figpack.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "partengine_internal.h"
#include "win32/win32_internal.h"
#include "zco_comp.h"

using hs::dao::columnOf;

namespace {

// Stores the figures of a unit as one packed value in a component database, reads them back, draws
// them on a sheet and copies a unit between files. The unit's code ties its plan box row in 部品 to
// its body row in 実体. Storing packs the figures about a base point, and drawing places that point
// at the wanted spot. The functions return 1 for success and 0 for failure; database errors are
// logged, not passed on.
const char kBodyTable[] = "実体";

// A component file whose table lacks the column still takes the unit, without that value.
void setIfColumn(hs::dao::Recordset& r, const char* column, const hs::dao::Value& v) {
  if (r.fieldIndex(column) >= 0) r.setField(column, v);
}

// The plan box of the figures' points about the base point.
bool planBox(const std::vector<B_FigNode*>& figures, const tagRPT3& base, double box[4]) {
  bool any = false;
  for (B_FigNode* f : figures) {
    if (bfigIsAlive(f) != 1) continue;
    std::vector<tagRPT3> pts = hs::fig::data(f)->points;
    // Ports count as well as points, so a connection lying outside the drawn lines widens the box.
    for (const FigPort& p : hs::fig::data(f)->ports) pts.push_back(p.pos);
    for (const tagRPT3& p : pts) {
      const double x = p.x - base.x, y = p.y - base.y;
      // The first point starts the box; starting from zero would draw the base point in. Points
      // from x 500 to 800 about base x 100 give 400 to 700, not 0 to 700.
      if (!any) box[0] = box[2] = x, box[1] = box[3] = y;
      box[0] = std::min(box[0], x), box[1] = std::min(box[1], y);
      box[2] = std::max(box[2], x), box[3] = std::max(box[3], y);
      any = true;
    }
  }
  return any;
}

}  // namespace

int zcoUnitBodyStore(const char* compFile, const char* code, const char* name, const std::vector<B_FigNode*>& figures,
                     const tagRPT3& base, const char* date) {
  if (!compFile || !code || !*code) return 0;
  double box[4] = {};
  // Box and pack are made before the file is opened, so figures with nothing to store never cost
  // the unit its present rows.
  if (!planBox(figures, base, box)) return 0;
  const std::string pack = bfigPackFigures(figures, base);
  if (pack.empty()) return 0;
  try {
    hs::dao::Database db;
    db.open(compFile, false);
    if (!db.hasTable("部品")) return 0;
    if (!db.hasTable(kBodyTable))
      db.createTable(kBodyTable, {columnOf("部品コード", dbText), columnOf("データ", dbLongBinary), columnOf("FL", dbDouble),
                                  columnOf("登録日付", dbText)});
    // The rows under this code go first, so storing again replaces the unit. 接続口 and 図形 are
    // cleared too but get no new rows here.
    for (const char* table : {"部品", "接続口", "図形", kBodyTable}) hs::cellkit::deleteRows(db, table, "部品コード", code);
    hs::dao::Recordset r(db);
    r.open(dbOpenDynaset, "[部品]", 0);
    r.addNew();
    r.setField("部品コード", hs::dao::Value(code));
    r.setField("X1", hs::dao::Value(box[0]));
    r.setField("Y1", hs::dao::Value(box[1]));
    r.setField("X2", hs::dao::Value(box[2]));
    r.setField("Y2", hs::dao::Value(box[3]));
    r.setField("H", hs::dao::Value(0.0));
    setIfColumn(r, "名称", hs::dao::Value(name ? name : ""));
    setIfColumn(r, "登録方法", hs::dao::Value(int64_t(1)));
    r.update();
    hs::dao::Recordset b(db);
    b.open(dbOpenDynaset, std::string("[") + kBodyTable + "]", 0);
    b.addNew();
    b.setField("部品コード", hs::dao::Value(code));
    b.setField("データ", hs::dao::Value::bytes(pack));
    // The base height is kept apart from the pack and comes back as the level when the body is
    // read.
    b.setField("FL", hs::dao::Value(base.z));
    b.setField("登録日付", hs::dao::Value(date ? date : ""));
    b.update();
  } catch (const hs::dao::Error& e) {
    hs::logEvent({"diag", e.code(), std::string("unit component file: ") + e.what(), "", ""});
    return 0;
  }
  return 1;
}

int zcoUnitBodyRead(const char* compFile, const char* code, ZCO_UnitBody* out) {
  if (!compFile || !code || !*code || !out || GetFileAttributesA(compFile) == INVALID_FILE_ATTRIBUTES) return 0;
  try {
    hs::dao::Database db;
    db.open(compFile, true);
    if (!db.hasTable(kBodyTable)) return 0;
    hs::dao::Recordset r(db);
    r.open(dbOpenSnapshot, std::string("[") + kBodyTable + "]", 0);
    if (!r.isEOF()) r.moveFirst();
    for (; !r.isEOF(); r.moveNext()) {
      if (r.getField("部品コード").asText() != code) continue;
      out->pack = r.getField("データ").raw();
      out->level = r.getField("FL").asDouble();
      out->date = r.getField("登録日付").asText();
      // A level out of range fails the read, while a bad box value below just becomes 0. The pack,
      // level and date are already filled in by then, so a caller may use the result only after a
      // return of 1.
      if (!hs::fig::coordinateOk(out->level)) return 0;
      hs::dao::Recordset p(db);
      p.open(dbOpenSnapshot, "[部品]", 0);
      if (!p.isEOF()) p.moveFirst();
      for (; !p.isEOF(); p.moveNext()) {
        // A code without a row in 部品 still reads successfully, and the box then keeps what the
        // caller had in it.
        if (p.getField("部品コード").asText() != code) continue;
        const char* names[4] = {"X1", "Y1", "X2", "Y2"};
        for (int i = 0; i < 4; ++i) {
          const double v = p.getField(names[i]).asDouble();
          out->box[i] = hs::fig::coordinateOk(v) ? v : 0.0;
        }
        break;
      }
      return 1;
    }
  } catch (const hs::dao::Error& e) {
    hs::logEvent({"diag", e.code(), std::string("unit component file: ") + e.what(), "", ""});
  }
  return 0;
}

int zcoUnitBodyDraw(BGB_CSheet* sheet, const ZCO_UnitBody& body, const tagRPT& at, double level, double angle,
                    std::vector<B_FigNode*>* out) {
  std::vector<B_FigNode*> made;
  if (!bfigUnpackFigures(sheet, body.pack, tagRPT3{at.x, at.y, level}, angle, &made) || made.empty()) return 0;
  // Joining waits until the whole unit is unpacked, so its figures are all there to meet one
  // another.
  for (B_FigNode* f : made) hs::fit::join(f);
  if (out) *out = made;
  return 1;
}

int zcoUnitBodyCopy(const char* fromCompFile, const char* toCompFile, const char* code) {
  if (!fromCompFile || !toCompFile || !code || !*code) return 0;
  ZCO_UnitBody body;
  // The body read here is only a test that the source has one: a unit without a body returns 0
  // before a target file is created. The transfer itself is left to bcompCompAddFileToFile.
  if (!zcoUnitBodyRead(fromCompFile, code, &body)) return 0;
  if (GetFileAttributesA(toCompFile) == INVALID_FILE_ATTRIBUTES && !BCO_CComp::CreateFile(toCompFile, 10000, 0)) return 0;
  return bcompCompAddFileToFile(fromCompFile, toCompFile, code);
}

namespace {
// A subset transfer of the parts library copies the bodies of the units it takes.
struct Registrar {
  Registrar() { hs::cellkit::registerUnitBodyCopy(&zcoUnitBodyCopy); }
} s_registrar;
}  // namespace
