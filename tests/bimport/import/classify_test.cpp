// Classification of products for the import: the type table row, the host product id, roofs
// and ceilings, the representation chosen, and the building-element check.
#include <gtest/gtest.h>
#include <memory>
#include "BIFC_CLogManager.h"
#include "BIFC_CProductImport.h"
#include "BIFC_CProductTree.h"
#include "BIFC_CRepresentation.h"
#include "B_CIfcFile.h"
#include "bgbifc.h"
#include "import_model.h"

namespace {

// Products beside the wall of the model (all on 1F's placement, none contained anywhere).
const std::string kProducts =
    "#300=IFCFLOWSEGMENT('0000000000000000000X01',$,'Duct',$,$,#81,$,$);\n"
    "#301=IFCSLAB('0000000000000000000X02',$,'Roof',$,$,#81,#100,$,.roof.);\n"
    "#302=IFCCOVERING('0000000000000000000X03',$,'Ceil',$,$,#81,$,$,$);\n"
    "#303=IFCCOVERINGTYPE('0000000000000000000X04',$,'T',$,$,$,$,$,$,.CEILING.);\n"
    "#304=IFCRELDEFINESBYTYPE('0000000000000000000X05',$,$,$,(#302),#303);\n"
    "#305=IFCANNOTATION('0000000000000000000X06',$,'Note',$,$,$,$);\n"
    // a column with a set only, one outside the model context, one tilted, one with an opening
    "#310=IFCCOLUMN('0000000000000000000X10',$,'Set',$,$,#81,#311,$);\n"
    "#311=IFCPRODUCTDEFINITIONSHAPE($,$,(#312));\n#312=IFCSHAPEREPRESENTATION(#20,'Body','GeometricSet',());\n"
    "#320=IFCCOLUMN('0000000000000000000X20',$,'Other',$,$,#81,#321,$);\n"
    "#321=IFCPRODUCTDEFINITIONSHAPE($,$,(#322));\n#322=IFCSHAPEREPRESENTATION(#323,'Body','SweptSolid',(#116));\n"
    "#323=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Plan',2,1.E-05,#324,$);\n"
    "#324=IFCAXIS2PLACEMENT2D(#325,$);\n#325=IFCCARTESIANPOINT((7.,7.));\n"
    "#330=IFCCOLUMN('0000000000000000000X30',$,'Tilted',$,$,#81,#331,$);\n"
    "#331=IFCPRODUCTDEFINITIONSHAPE($,$,(#332));\n#332=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#333));\n"
    "#333=IFCEXTRUDEDAREASOLID(#117,#106,#334,2.5);\n#334=IFCDIRECTION((0.,0.6,0.8));\n"
    "#340=IFCCOLUMN('0000000000000000000X40',$,'Holed',$,$,#81,#114,$);\n"
    "#341=IFCOPENINGELEMENT('0000000000000000000X41',$,'Hole',$,$,#81,$,$);\n"
    "#342=IFCRELVOIDSELEMENT('0000000000000000000X42',$,$,$,#340,#341);\n"
    "#350=IFCCOLUMN('0000000000000000000X50',$,'Good',$,$,#81,#114,$);\n"
    // a box of level 10 beside the body: the body wins
    "#360=IFCCOLUMN('0000000000000000000X60',$,'Boxed',$,$,#81,#361,$);\n"
    "#361=IFCPRODUCTDEFINITIONSHAPE($,$,(#362,#115));\n"
    "#362=IFCSHAPEREPRESENTATION(#20,'Box','BoundingBox',(#363));\n"
    "#363=IFCBOUNDINGBOX(#22,1.,1.,1.);\n";

// Opens a project on the model plus kProducts and keeps a log scope open while a test runs. Tests
// fetch products by type and position, and read the log last.
class ClassifyTest : public bifcproj::Test {
 protected:
  void SetUp() override {
    bifcproj::Test::SetUp();
    // This is a static member, so it is set before Open and keeps its value after the test;
    // TearDown does not restore it.
    BIFC_CProject::m_pszPluginName = "no_such_plugin.dll";
    set = std::make_unique<BGB_CIFCImportSet>(
        write(bifcimp::withGeometry("#11=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);", kProducts)).c_str());
    // A fatal failure in SetUp stops the test body from running, so tests can rely on an open
    // project and a filled storey.
    ASSERT_EQ(project.Open(*set, 2), 0);
    unit = std::make_unique<BIFC_CLogManager>(set->Path());
    // Two levels below the root of the first tree. The pointer is borrowed from the project's
    // tree, and the fixture never deletes it.
    storey = project.Trees()[0]->Children()[0]->Children()[0];
  }
  void TearDown() override {
    // The log scope is closed before the base class cleans up. After logText() it is already null,
    // and the reset does nothing.
    unit.reset();
    bifcproj::Test::TearDown();
  }
  // nth counts from 0 among the instances of the type. For IfcColumn, 0 is the model's own column
  // and 1 to 6 are #310, #320, #330, #340, #350 and #360, so a column added between them shifts
  // the numbers used in the tests. The checks are EXPECT because fatal assertions need a function
  // returning void.
  BIFC_CProductImport product(const char* type, long nth = 0) {
    B_CIfcEntities all;
    B_CIfcEntity e;
    EXPECT_TRUE(project.IfcFile()->GetInstances(type, all));
    EXPECT_TRUE(all.GetItem(nth, e));
    return BIFC_CProductImport(e, &project);
  }
  // Closes the log scope before reading, so that the text includes its end. The scope is not
  // reopened: call this after the products whose messages are wanted.
  std::string logText() {
    unit.reset();
    return log();
  }
  BIFC_CProject project;
  std::unique_ptr<BGB_CIFCImportSet> set;
  std::unique_ptr<BIFC_CLogManager> unit;
  BIFC_CProductTree* storey = nullptr;
};

TEST_F(ClassifyTest, RowsAndHostProductIds) {
  struct Case {
    const char* type;
    long nth;
    int figType;
    // The cast for IfcSite keeps the bit pattern: 0xFFFF0000 becomes -65536. Without it the value
    // does not fit int32_t, and the braces would reject it as narrowing.
    int32_t pid;
  } cases[] = {{"IfcWallStandardCase", 0, 2, 2}, {"IfcFlowSegment", 0, 27, -1}, {"IfcSlab", 0, 3, -1},
               {"IfcCovering", 0, 5, 0x10001},   {"IfcColumn", 0, 1, 1},        {"IfcSite", 0, 0, int32_t(0xFFFF0000u)}};
  for (const Case& c : cases) {
    BIFC_CProductImport p = product(c.type, c.nth);
    EXPECT_EQ(p.GetFigType(), c.figType) << c.type;
    EXPECT_EQ(p.GetPID(), c.pid) << c.type;
  }
  // The slab's own attribute is written .roof. in lower case, so the match must not depend on
  // case.
  EXPECT_TRUE(product("IfcSlab").IsRoof());
  // The covering leaves its own type attribute unset; CEILING is found only on #303, which #304
  // links to it.
  EXPECT_TRUE(product("IfcCovering").IsCeiling());
  BIFC_CProductImport building = product("IfcBuilding");   // no row of the table
  EXPECT_EQ(building.GetFigType(), BIFC_CProductImport::Unknown);
  // The flow segment and the roof slab also give -1 although their figure types are known, so -1
  // alone does not mean Unknown. The log line checked below tells this case apart.
  EXPECT_EQ(building.GetPID(), -1);
  EXPECT_EQ(product("IfcAnnotation").GetFigType(), BIFC_CProductImport::Annotation);
  const std::string text = logText();
  EXPECT_NE(text.find("BIFC_CProductImport::GetPID() : Unknown == m_eFigType"), std::string::npos);
  EXPECT_NE(text.find("Annotation Not Supported"), std::string::npos);
}

TEST_F(ClassifyTest, RepresentationChoiceAndItsFailures) {
  // Inside this test the local name hides the fixture's import set. The column is #310, whose only
  // representation is a GeometricSet.
  BIFC_CProductImport set = product("IfcColumn", 1);
  EXPECT_FALSE(set.ValidFig());
  // #320 holds a swept solid, but in the Plan context #323 instead of #20, which the usable
  // columns refer to.
  BIFC_CProductImport other = product("IfcColumn", 2);
  EXPECT_FALSE(other.ValidFig());
  BIFC_CProductImport boxed = product("IfcColumn", 6);
  // Fatal, because RepData() is dereferenced next. #361 lists the box before the body, so taking
  // the first representation would fail the type check.
  ASSERT_TRUE(boxed.ValidFig());
  EXPECT_EQ(boxed.RepData()->Type(), BIFC_CRepresentation::RepType(7));   // the swept solid, not the box
  const std::string text = logText();
  EXPECT_NE(text.find("GeometricSet Not Supported"), std::string::npos);
  EXPECT_NE(text.find("No Representable Data"), std::string::npos);
}

TEST_F(ClassifyTest, BuildingElementCheck) {
  BIFC_CPlacingParm parm(storey, nullptr, B_CStdAttr(400));
  // #350 and #340 share the shape #114, so the opening in #340 is what separates this result from
  // the false one two lines down.
  EXPECT_TRUE(product("IfcColumn", 5).BuzaiCheck(parm));    // upright round column
  // The extrusion runs along (0, 0.6, 0.8), a unit vector about 37 degrees off the vertical.
  EXPECT_FALSE(product("IfcColumn", 3).BuzaiCheck(parm));   // tilted
  EXPECT_FALSE(product("IfcColumn", 4).BuzaiCheck(parm));   // with an opening
  EXPECT_FALSE(product("IfcSlab").BuzaiCheck(parm));        // a roof
  EXPECT_TRUE(product("IfcWallStandardCase").BuzaiCheck(parm));
}

}  // namespace
