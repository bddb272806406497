// Large IFC models made on the spot (no such file is kept in the tree): many columns contained
// in one storey, many storeys aggregated in one building, and one column listed many times in
// its storey's containment. Each is the DATA section of the project tests' model (a site, the
// building "Bldg", storeys 1F and 2F, a wall on 1F) with the lines added
// (bifcproj::exchangeFile makes a whole file of one).
#pragma once
#include <string>
#include "../project/project_model.h"

namespace bifclarge {

// A round column shape (radius 0.15 m, 2.5 m high) that every column of a model shares, and the
// instance number from which the generated lines are numbered.
inline const std::string kColumnShape =
    "#114=IFCPRODUCTDEFINITIONSHAPE($,$,(#115));\n"
    "#115=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#116));\n"
    "#116=IFCEXTRUDEDAREASOLID(#117,#106,#109,2.5);\n"
    "#117=IFCCIRCLEPROFILEDEF(.AREA.,$,#118,0.15);\n#118=IFCAXIS2PLACEMENT2D(#119,$);\n"
    "#119=IFCCARTESIANPOINT((0.,0.));\n#106=IFCAXIS2PLACEMENT3D(#22,$,$);\n#109=IFCDIRECTION((0.,0.,1.));\n";
constexpr long kFirst = 1000;

// A GlobalId of 22 characters made from a letter and a number.
inline std::string globalId(char kind, long n) {
  std::string digits = std::to_string(n);
  return std::string(21 - digits.size(), '0') + kind + digits;
}

// `n` products numbered from kFirst, four numbers each: the product that `line(i, placement)`
// writes, then its placement relative to `parent` at the point `point(i)`; then the relation
// `relation` with LIST replaced by the list of the products.
template <class Line, class Point>
std::string placedProducts(long n, const std::string& parent, Line line, Point point,
                           const std::string& relation) {
  std::string out, list;
  out.reserve(size_t(n) * 200);
  list.reserve(size_t(n) * 9);
  for (long i = 0; i < n; ++i) {
    const std::string c = std::to_string(kFirst + 4 * i), p = std::to_string(kFirst + 4 * i + 1),
                      a = std::to_string(kFirst + 4 * i + 2), q = std::to_string(kFirst + 4 * i + 3);
    out += "#" + c + "=" + line(i, "#" + p) + ";\n#" + p + "=IFCLOCALPLACEMENT(" + parent + ",#" + a + ");\n#" + a +
           "=IFCAXIS2PLACEMENT3D(#" + q + ",$,$);\n#" + q + "=IFCCARTESIANPOINT((" + point(i) + "));\n";
    list += (i ? ",#" : "#") + c;
  }
  const size_t at = relation.find("LIST");
  return out + relation.substr(0, at) + list + relation.substr(at + 4) + "\n";
}

// `n` columns on 1F, each at a point of its own (a row of them 1 m apart), all in one
// containment relation of the storey.
inline std::string columns(long n) {
  return bifcproj::model(
      "#11=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);",
      kColumnShape + placedProducts(
                         n, "#51",
                         [](long i, const std::string& at) {
                           return "IFCCOLUMN('" + globalId('K', i) + "',$,'C" + std::to_string(i) + "',$,$," + at + ",#114,$)";
                         },
                         [](long i) { return std::to_string(i) + ".,5.,0."; },
                         "#999=IFCRELCONTAINEDINSPATIALSTRUCTURE('" + globalId('C', 99) + "',$,$,$,(LIST),#50);"));
}

// `n` further storeys "S0", "S1" ... of the building, 3 m apart, all in one aggregation.
inline std::string storeys(long n) {
  return bifcproj::model(
      "#11=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);",
      placedProducts(
          n, "#41",
          [](long i, const std::string& at) {
            return "IFCBUILDINGSTOREY('" + globalId('S', i) + "',$,'S" + std::to_string(i) + "',$,$," + at +
                   ",$,$,.ELEMENT.," + std::to_string(3 * i) + ".)";
          },
          [](long i) { return "0.,0.," + std::to_string(3 * i) + "."; },
          "#999=IFCRELAGGREGATES('" + globalId('R', 99) + "',$,$,$,#40,(LIST));"));
}

// One column on 2F listed `n` times in the storey's containment relation, and once more in a
// second relation of the same storey.
inline std::string repeated(long n) {
  std::string list;
  list.reserve(size_t(n) * 5);
  for (long i = 0; i < n; ++i) list += i ? ",#110" : "#110";
  return bifcproj::model(
      "#11=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);",
      kColumnShape +
          "#110=IFCCOLUMN('0000000000000000000K10',$,'Col',$,$,#111,#114,$);\n"
          "#111=IFCLOCALPLACEMENT(#61,#112);\n#112=IFCAXIS2PLACEMENT3D(#113,$,$);\n#113=IFCCARTESIANPOINT((5.,5.,0.));\n"
          "#120=IFCRELCONTAINEDINSPATIALSTRUCTURE('0000000000000000000C02',$,$,$,(" + list + "),#60);\n"
          "#121=IFCRELCONTAINEDINSPATIALSTRUCTURE('0000000000000000000C03',$,$,$,(#110),#60);\n");
}

}  // namespace bifclarge
