// IFC files made for the project tests: a STEP text written to a work folder of the test's own,
// where the import logs go too, and the host and the unit stacks reset afterwards.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include "BIFC_CImportDlg.h"
#include "BIFC_CGeometry.h"
#include "BIFC_CProject.h"
#include "framekit.h"
#include "win32/win32_internal.h"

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

class Test : public ::testing::Test {
 protected:
  // The building-element plug-in's test build: it stands on the bimport test library that this
  // program links, so that the process holds one bimport. Named before a fixture's members are
  // made, since a project loads the plug-in when it is made.
  Test() { BIFC_CProject::m_pszPluginName = "bimequip_test.dll"; }
  void SetUp() override {
    char tmpl[] = "/tmp/bimport_proj_XXXXXX";
    dir = mkdtemp(tmpl);
    BGB_sCSys.pathData.SetDir_Work(dir + "/");
    BIFC_CProject::m_pszPluginName = "bimequip_test.dll";
  }
  void TearDown() override {
    BIFC_CGeometry::m_vConvToMM.clear();
    BIFC_CGeometry::m_vAngleUnit.clear();
    BIFC_CDlgChoices::Clear();
    hs::resetAll();
    std::filesystem::remove_all(dir);
  }
  // Writes a model file; its path.
  std::string write(const std::string& data, const std::string& name = "t.ifc",
                    const std::string& schema = "IFC2X3") const {
    const std::string path = dir + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out << "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\n"
           "FILE_NAME('t.ifc','2024-01-01T00:00:00',('a','b'),('o'),'','','');\nFILE_SCHEMA(('"
        << schema << "'));\nENDSEC;\nDATA;\n"
        << data << "\nENDSEC;\nEND-ISO-10303-21;\n";
    return path;
  }
  // The text of the import log of an IFC file of this name.
  std::string log(const std::string& title = "t") const {
    std::ifstream in(dir + "/" + title + "_ifc_import_log.tmp", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::string dir;
};

}  // namespace bifcproj
