// The picture of a library part made from its part file (see cif_compimagetodb.h).
#include "cif_compimagetodb.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "cellkit_rows.h"
#include "dao/jet.h"

using hs::dao::columnOf;

namespace {

// Draws a part as SVG from its box and its figure rows, and either returns the text or stores it
// in the part file. Both entry points use makePicture and turn database errors into 0. Drawing y
// points up and SVG y points down, so y values are negated on output.
bool number(const hs::dao::Value& v, double* out) {
  if (v.isNull()) return false;
  *out = v.asDouble();
  // Infinity and NaN are refused too, as they would print as words in the SVG attributes.
  return std::isfinite(*out);
}

// "x y z;x y z..." as SVG points (y turned to point down the picture); empty when unreadable.
std::string svgPoints(const std::string& text) {
  std::string out;
  std::stringstream all(text);
  for (std::string item; std::getline(all, item, ';');) {
    std::istringstream one(item);
    double x = 0, y = 0;
    // One unreadable item discards the whole figure, not just that point. Anything after y, such
    // as z, is ignored: "0 0 0;10 5 0" becomes "0,0 10,-5".
    if (!(one >> x >> y) || !std::isfinite(x) || !std::isfinite(y)) return "";
    char b[64];
    // Zero is handled apart because negating it would print "-0".
    std::snprintf(b, sizeof b, "%s%g,%g", out.empty() ? "" : " ", x, y == 0 ? 0.0 : -y);
    out += b;
  }
  return out;
}

}  // namespace

namespace {

// The SVG picture of the part of the code from the open part file; false when the file does not
// define the part.
bool makePicture(hs::dao::Database& db, const char* code, std::string* out) {
  if (!db.hasTable("部品")) return false;
  double box[4] = {0, 0, 0, 0};
  bool found = false;
  {
    hs::dao::Recordset r(db);
    r.open(dbOpenSnapshot, "[部品]", 0);
    if (!r.isEOF()) r.moveFirst();
    for (; !r.isEOF() && !found; r.moveNext()) {
      if (r.getField("部品コード").asText() != code) continue;
      const char* names[] = {"X1", "Y1", "X2", "Y2"};
      // A row with a missing or unusable box number resets this, and the search goes on to a later
      // row of the same code.
      found = true;
      for (int i = 0; i < 4; ++i)
        if (!number(r.getField(names[i]), &box[i])) found = false;
    }
  }
  if (!found) return false;
  char head[256];
  // After the flip the upper edge Y2 has the smallest y, so it becomes the origin. A box from (0,
  // 5) to (30, 20) gives the view box "0 -20 30 15".
  std::snprintf(head, sizeof head,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"%g %g %g %g\"><rect x=\"%g\" y=\"%g\" "
                "width=\"%g\" height=\"%g\" fill=\"none\" stroke=\"black\"/>",
                box[0], -box[3], box[2] - box[0], box[3] - box[1], box[0], -box[3], box[2] - box[0], box[3] - box[1]);
  std::string svg = head;
  if (db.hasTable("図形")) {
    hs::dao::Recordset r(db);
    // SVG paints in document order, so sorting by number decides which figure lies on top.
    r.open(dbOpenSnapshot, "[図形]", 0, "", "[番号]");
    if (!r.isEOF()) r.moveFirst();
    for (; !r.isEOF(); r.moveNext()) {
      if (r.getField("部品コード").asText() != code) continue;
      const std::string pts = svgPoints(r.getField("点").asText());
      if (!pts.empty()) svg += "<polyline points=\"" + pts + "\" fill=\"none\" stroke=\"black\"/>";
    }
  }
  *out = svg + "</svg>";
  return true;
}

}  // namespace

int cifCompImageMake(const char* code, const char* partFile, std::string* out) {
  if (!code || !*code || !partFile || !*partFile || !out) return 0;
  try {
    hs::dao::Database db;
    db.open(partFile, true);
    return makePicture(db, code, out) ? 1 : 0;
  } catch (const hs::dao::Error&) {
    return 0;
  }
}

int cifCompImageToDB(const char* code, const char* partFile, const char*, void*) {
  if (!code || !*code || !partFile || !*partFile) return 0;
  try {
    hs::dao::Database db;
    db.open(partFile, false);
    std::string svg;
    // The picture is made before the table is touched, so a part that cannot be drawn keeps the
    // picture stored earlier.
    if (!makePicture(db, code, &svg)) return 0;
    if (!db.hasTable("絵柄")) db.createTable("絵柄", {columnOf("部品コード", dbText), columnOf("画像", dbMemo)});
    // Removing the old rows first makes this a replacement; adding alone would leave several
    // pictures for one code.
    hs::cellkit::deleteRows(db, "絵柄", "部品コード", code);
    hs::dao::Recordset w(db);
    w.open(dbOpenDynaset, "[絵柄]", 0);
    w.addNew();
    w.setField("部品コード", std::string(code));
    w.setField("画像", svg);
    w.update();
    db.close();
    return 1;
  } catch (const hs::dao::Error&) {
    return 0;
  }
}
