// The small IFC model of the project tests, as the DATA section of an exchange file.
#pragma once
#include <string>

namespace bifcproj {

// The DATA section of a small model: a project in `lengthUnit` (an IFCSIUNIT or conversion-based
// unit line numbered #11), a site, a building with two storeys (1F at 0, 2F at 3 file units), a
// wall placed on 1F at (1, 2, 0), and `extra` lines.
inline std::string model(const std::string& lengthUnit = "#11=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);",
                         const std::string& extra = "") {
  return "#1=IFCPROJECT('0000000000000000000P01',$,'Proj',$,$,$,$,(#20),#10);\n"
         "#10=IFCUNITASSIGNMENT((#11,#12));\n" +
         lengthUnit +
         "\n#12=IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.);\n"
         "#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#21,$);\n"
         "#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n#22=IFCCARTESIANPOINT((0.,0.,0.));\n"
         "#30=IFCSITE('0000000000000000000S01',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);\n"
         "#31=IFCLOCALPLACEMENT($,#32);\n#32=IFCAXIS2PLACEMENT3D(#33,$,$);\n#33=IFCCARTESIANPOINT((100.,0.,0.));\n"
         "#40=IFCBUILDING('0000000000000000000B01',$,'Bldg',$,$,#41,$,$,.ELEMENT.,$,$,$);\n"
         "#41=IFCLOCALPLACEMENT(#31,#42);\n#42=IFCAXIS2PLACEMENT3D(#43,$,$);\n#43=IFCCARTESIANPOINT((0.,10.,0.));\n"
         "#50=IFCBUILDINGSTOREY('0000000000000000000F01',$,'1F',$,$,#51,$,$,.ELEMENT.,0.);\n"
         "#51=IFCLOCALPLACEMENT(#41,#52);\n#52=IFCAXIS2PLACEMENT3D(#53,$,$);\n#53=IFCCARTESIANPOINT((0.,0.,0.));\n"
         "#60=IFCBUILDINGSTOREY('0000000000000000000F02',$,$,$,$,#61,$,'2F long',.ELEMENT.,3.);\n"
         "#61=IFCLOCALPLACEMENT(#41,#62);\n#62=IFCAXIS2PLACEMENT3D(#63,$,$);\n#63=IFCCARTESIANPOINT((0.,0.,3.));\n"
         "#70=IFCRELAGGREGATES('0000000000000000000R01',$,$,$,#1,(#30));\n"
         "#71=IFCRELAGGREGATES('0000000000000000000R02',$,$,$,#30,(#40));\n"
         "#72=IFCRELAGGREGATES('0000000000000000000R03',$,$,$,#40,(#50,#60));\n"
         "#80=IFCWALLSTANDARDCASE('0000000000000000000W01',$,'Wall',$,$,#81,$,$);\n"
         "#81=IFCLOCALPLACEMENT(#51,#82);\n#82=IFCAXIS2PLACEMENT3D(#83,$,$);\n#83=IFCCARTESIANPOINT((1.,2.,0.));\n"
         "#90=IFCRELCONTAINEDINSPATIALSTRUCTURE('0000000000000000000C01',$,$,$,(#80),#50);\n" +
         extra;
}

// A whole exchange file of a DATA section, with the header of the tests' files.
inline std::string exchangeFile(const std::string& data, const std::string& schema = "IFC2X3") {
  return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\n"
         "FILE_NAME('t.ifc','2024-01-01T00:00:00',('a','b'),('o'),'','','');\nFILE_SCHEMA(('" +
         schema + "'));\nENDSEC;\nDATA;\n" + data + "\nENDSEC;\nEND-ISO-10303-21;\n";
}

}  // namespace bifcproj
