// A model with geometry for the import tests: the project model of the project tests with an
// extruded 4 x 0.2 x 3 m wall on 1F, a 0.3 m round column on 2F and extra lines.
#pragma once
#include <string>
#include "../project/project_fixture.h"

namespace bifcimp {

inline std::string withGeometry(const std::string& unit = "#11=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);",
                                const std::string& extra = "") {
  std::string m = bifcproj::model(unit,
      "#100=IFCPRODUCTDEFINITIONSHAPE($,$,(#101));\n"
      "#101=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#102));\n"
      "#102=IFCEXTRUDEDAREASOLID(#103,#106,#109,3.);\n"
      "#103=IFCRECTANGLEPROFILEDEF(.AREA.,$,#104,4.,0.2);\n"
      "#104=IFCAXIS2PLACEMENT2D(#105,$);\n#105=IFCCARTESIANPOINT((2.,0.1));\n"
      "#106=IFCAXIS2PLACEMENT3D(#22,$,$);\n#109=IFCDIRECTION((0.,0.,1.));\n"
      "#110=IFCCOLUMN('0000000000000000000K10',$,'Col',$,$,#111,#114,$);\n"
      "#111=IFCLOCALPLACEMENT(#61,#112);\n#112=IFCAXIS2PLACEMENT3D(#113,$,$);\n#113=IFCCARTESIANPOINT((5.,5.,0.));\n"
      "#114=IFCPRODUCTDEFINITIONSHAPE($,$,(#115));\n"
      "#115=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#116));\n"
      "#116=IFCEXTRUDEDAREASOLID(#117,#106,#109,2.5);\n"
      "#117=IFCCIRCLEPROFILEDEF(.AREA.,$,#118,0.15);\n#118=IFCAXIS2PLACEMENT2D(#119,$);\n"
      "#119=IFCCARTESIANPOINT((0.,0.));\n"
      "#120=IFCRELCONTAINEDINSPATIALSTRUCTURE('0000000000000000000C02',$,$,$,(#110),#60);\n" +
          extra);
  m.replace(m.find("'Wall',$,$,#81,$,$"), 18, "'Wall',$,$,#81,#100,$");
  return m;
}

}  // namespace bifcimp
