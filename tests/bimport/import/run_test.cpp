// The import run's choices: sheet names by the number of sites and buildings, notes of storeys
// without an elevation, the automatic scale, and the import by stored settings.
#include <gtest/gtest.h>
#include <cmath>
#include "../../platform/mfc/session.h"
#include "BIFC_Import.h"
#include "BIFC_CProject.h"
#include "figstore.h"
#include "drawing_maker.h"
#include "drawing_view.h"
#include "import_model.h"

namespace {

// A second building "Bldg2" on the site with the storey "3F/A" that has no elevation.
const std::string kSecondBuilding =
    "#200=IFCBUILDING('0000000000000000000B02',$,'Bldg2',$,$,#41,$,$,.ELEMENT.,$,$,$);\n"
    "#201=IFCBUILDINGSTOREY('0000000000000000000F03',$,'3F/A',$,$,#51,$,$,.ELEMENT.,$);\n"
    "#202=IFCRELAGGREGATES('0000000000000000000R04',$,$,$,#30,(#200));\n"
    "#203=IFCRELAGGREGATES('0000000000000000000R05',$,$,$,#200,(#201));\n"
    // on it a column with a geometric set only: a line for the user in the storey's item log
    "#210=IFCCOLUMN('0000000000000000000X10',$,'Set',$,$,#81,#211,$);\n"
    "#211=IFCPRODUCTDEFINITIONSHAPE($,$,(#212));\n#212=IFCSHAPEREPRESENTATION(#20,'Body','GeometricSet',());\n"
    "#213=IFCRELCONTAINEDINSPATIALSTRUCTURE('0000000000000000000C09',$,$,$,(#210),#201);\n";

class RunTest : public bifcproj::Test {
 protected:
  void SetUp() override {
    bifcproj::Test::SetUp();
    BIFC_CProject::m_pszPluginName = "no_such_plugin.dll";
    hs::setUiSession(&session);
    zum = hs::test::newDrawing();
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    bifcproj::Test::TearDown();
  }
  std::vector<std::string> sheetNames() const {
    std::vector<std::string> out;
    for (BGB_CSheet* s : hs::test::sheetsOf(zum)) out.push_back(s->name);
    return out;
  }
  std::vector<std::string> notes() const {
    std::vector<std::string> out;
    for (B_FigNode* f : hs::test::figures(zum))
      if ((f->kind & 0xFFFF) == 112) out.push_back(hs::test::textOf(f));
    return out;
  }
  FakeSession session;
  BGB_CZum* zum = nullptr;
  BGB_CIFCImportSet host;
};

TEST_F(RunTest, TwoBuildingsNameTheirStoreySheetsWithTheBuilding) {
  const std::string path = write(bifcimp::withGeometry("#11=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);", kSecondBuilding));
  for (const char* row : {"#0", "#2"}) session.set(357, 6004, row);
  session.ok(357);
  BIFC_CImportHandle* h = BIFC_Open(path.c_str(), &host);
  ASSERT_EQ(host.GetBuildings().size(), 2u);
  EXPECT_EQ(BIFC_Import(h, zum, nullptr), 0);
  BIFC_Close(h);
  EXPECT_EQ(sheetNames(), (std::vector<std::string>{"1", "Bldg:1F", "Bldg2:3F/A"}));
  // The item log of a sheet is named without the characters a file name cannot hold.
  EXPECT_EQ(hs::test::sheetsOf(zum)[1]->importLogPath, "");
  const std::string log = hs::test::sheetsOf(zum)[2]->importLogPath;
  EXPECT_NE(log.find("t_Bldg23FA_log.tmp"), std::string::npos) << log;
  EXPECT_EQ(notes(), (std::vector<std::string>{"\n[ 1F ]\n  FL:        0      階基準点Z座標:     0",
                                               "\n[ 3F/A ]\n  FL:(no data)      階基準点Z座標:     0"}));
}

TEST_F(RunTest, AutomaticScaleFitsThePaperToTheFigures) {
  BGB_sCSys.curPaper = 3;
  BGB_sCSys.curScale = 1;
  session.set(357, 6012, "1");   // automatic scale
  session.set(357, 6004, "#0");
  session.set(357, 6004, "#1");
  session.ok(357);
  BIFC_CImportHandle* h = BIFC_Open(write(bifcimp::withGeometry()).c_str(), &host);
  EXPECT_EQ(BIFC_Import(h, zum, nullptr), 0);
  BIFC_Close(h);
  // The wall (101..105 m, 12..12.2 m) and the column (105 m, 15 m, radius 0.15 m): an area of
  // 4.15 x 3.2 m on an A3 of 0.42 x 0.297 m at 1:1 is a ratio of about 10.8, so 1:20.
  EXPECT_DOUBLE_EQ(zum->scaleDen, 20);
  EXPECT_NEAR(zum->paperArea.Width(), 420 * 20, 1e-6);
  EXPECT_NEAR((zum->paperArea.x1 + zum->paperArea.x2) / 2, (101000 + 105150) / 2.0, 1e-6);
  EXPECT_NEAR((zum->paperArea.y1 + zum->paperArea.y2) / 2, (12000 + 15150) / 2.0, 1e-6);
}

TEST_F(RunTest, StoredSettingsImportWithoutDialog) {
  BGB_CIFCImportSet stored(write(bifcimp::withGeometry()).c_str());
  stored.AddStorey("0000000000000000000B01", "0000000000000000000F02", "old name", 0, 0);
  stored.StoreyReadSet("0000000000000000000F02", true);
  stored.Plan().Action(3).Value() = 100;
  BIFC_CImportHandle* h = BIFC_OpenBySpecParam(&stored);
  EXPECT_EQ(BIFC_Import(h, zum, nullptr), 0);
  BIFC_Close(h);
  EXPECT_EQ(sheetNames(), (std::vector<std::string>{"1", "2F long"}));
  EXPECT_EQ(stored.GetStoreys()[0].Name, "old name");   // the caller's record is not written
  EXPECT_DOUBLE_EQ(zum->scaleDen, 100);
  for (const hs::Event& e : hs::events()) EXPECT_NE(e.kind, "dialog");
}

TEST_F(RunTest, StoreyBetweenTwoChosenOnesComesAsUpperAndLower) {
  const std::string third =
      "#220=IFCBUILDINGSTOREY('0000000000000000000F04',$,'3F',$,$,#61,$,$,.ELEMENT.,6.);\n"
      "#221=IFCRELAGGREGATES('0000000000000000000R06',$,$,$,#40,(#220));\n";
  BIFC_CProject project;
  BGB_CIFCImportSet set(write(bifcimp::withGeometry("#11=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);", third)).c_str());
  ASSERT_EQ(project.Open(set, 2), 0);
  ASSERT_EQ(set.GetStoreys().size(), 3u);
  set.StoreyReadSet("0000000000000000000F01", true);
  set.StoreyReadSet("0000000000000000000F04", true);
  set.Plan().Action(3).Value() = 50;
  set.Plan().Action(17).Value() = 1;
  set.Plan().Action(18).Value() = 1;
  set.Plan().Product(1).Lower = true;   // columns of the storeys below the chosen ones
  EXPECT_EQ(project.Import(zum, set, nullptr), 0);
  const BGB_CIFCStorey* second = set.FindStorey("0000000000000000000F02");
  EXPECT_TRUE(second->AsUpper);
  EXPECT_TRUE(second->AsLower);
  EXPECT_FALSE(second->AsCurrent);
  EXPECT_EQ(sheetNames(), (std::vector<std::string>{"1", "1F", "2F long", "3F"}));
  int groups = 0;
  for (B_FigNode* f : hs::test::figures(zum)) groups += (f->kind & 0xFFFF) == FIG_KIND_GROUP;
  EXPECT_EQ(groups, 2);   // the wall of 1F and the column of 2F, there both upper and lower
}

}  // namespace
