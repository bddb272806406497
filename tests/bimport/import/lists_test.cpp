// Long lists of an IFC model as the import reads them: a storey containing thousands of
// columns, a building of hundreds of storeys, one column listed over and over. Every product
// is read once and in the file's order, and an entity listed again is the same one element.
// (How fast is the benchmark's matter: tests/bench/bimport.)
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "../../platform/mfc/session.h"
#include "BIFC_CProduct.h"
#include "BIFC_Import.h"
#include "BIFC_CProject.h"
#include "B_CIfcFile.h"
#include "figstore.h"
#include "drawing_maker.h"
#include "drawing_view.h"
#include "bgb_sheetlimits.h"
#include "../project/project_fixture.h"
#include "large_models.h"

namespace {

class ListsTest : public bifcproj::Test {
 protected:
  void SetUp() override {
    bifcproj::Test::SetUp();
    BIFC_CProject::m_pszPluginName = "no_such_plugin.dll";   // the products as groups of faces
    hs::setUiSession(&session);
    zum = hs::test::newDrawing();
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    bifcproj::Test::TearDown();
  }
  // Imports the model with the dialog's rows chosen; the sheets' names.
  std::vector<std::string> import(const std::string& data, const std::vector<int>& rows) {
    for (int r : rows) session.set(357, 6004, "#" + std::to_string(r));
    session.ok(357);
    BIFC_CImportHandle* h = BIFC_Open(write(data).c_str(), &host);
    EXPECT_NE(h, nullptr);
    EXPECT_EQ(BIFC_Import(h, zum, nullptr), 0);
    BIFC_Close(h);
    std::vector<std::string> names;
    for (BGB_CSheet* s : hs::test::sheetsOf(zum)) names.push_back(s->name);
    return names;
  }
  // The products imported (one group figure each), by sheet.
  std::vector<int> elementsBySheet() const {
    std::vector<int> out(hs::test::sheetsOf(zum).size());
    const std::vector<BGB_CSheet*> all = hs::test::sheetsOf(zum);
    for (B_FigNode* f : hs::test::figures(zum))
      if ((f->kind & 0xFFFF) == FIG_KIND_GROUP)
        for (size_t i = 0; i < out.size(); ++i)
          if (all[i] == bfigGetNodeSheet(f)) ++out[i];
    return out;
  }
  FakeSession session;
  BGB_CZum* zum = nullptr;
  BGB_CIFCImportSet host;
};

TEST_F(ListsTest, EveryColumnOfALongContainmentIsImportedOnce) {
  constexpr long kColumns = 3000;
  EXPECT_EQ(import(bifclarge::columns(kColumns), {0}), (std::vector<std::string>{"1", "1F"}));
  EXPECT_EQ(elementsBySheet(), (std::vector<int>{0, int(kColumns)}));   // the wall has no shape
}

TEST_F(ListsTest, AColumnListedAgainIsOneElement) {
  // 20,000 times in one relation, once more in a second one of the same storey
  EXPECT_EQ(import(bifclarge::repeated(20000), {1}), (std::vector<std::string>{"1", "2F long"}));
  EXPECT_EQ(elementsBySheet(), (std::vector<int>{0, 1}));
}

TEST_F(ListsTest, ManyStoreysOfOneBuildingComeInTheirOrder) {
  constexpr int kStoreys = 400;
  std::vector<int> rows;
  std::vector<std::string> want{"1"};
  for (int i = 0; i < kStoreys; i += 37) {
    rows.push_back(2 + i);
    want.push_back("S" + std::to_string(i));
  }
  const std::vector<std::string> names = import(bifclarge::storeys(kStoreys), rows);
  ASSERT_EQ(host.GetStoreys().size(), size_t(kStoreys) + 2);
  for (int i = 0; i < kStoreys; ++i) EXPECT_STREQ(host.GetStoreys()[size_t(2 + i)].Name, ("S" + std::to_string(i)).c_str());
  EXPECT_EQ(names, want);
}

// A storey's name of a megabyte is cut as it is read to what a sheet name holds (at a character
// boundary), for the dialog's list, the sheet and its item log alike; a GlobalId longer than an
// IFC GlobalId goes into the sheet cut to 22 characters, so that the drawing saves and reopens.
TEST_F(ListsTest, HugeNamesAndGlobalIdsAreCutAsTheyAreRead) {
  std::string m = bifcproj::model();
  const std::string longName = "\x82\xa0" + std::string(1 << 20, 'x');   // a double-byte character, then x
  m.replace(m.find("'1F'"), 4, "'" + std::string(BGB_SHEET_NAME_MAX - 1, 'n') + longName + "'");
  const std::string longId = "0000000000000000000F01" + std::string(100000, 'G');
  m.replace(m.find("'0000000000000000000F01'"), 24, "'" + longId + "'");
  const std::vector<std::string> names = import(m, {0});
  const std::string cut(BGB_SHEET_NAME_MAX - 1, 'n');   // the double-byte character does not fit
  ASSERT_EQ(host.GetStoreys().size(), 2u);
  EXPECT_STREQ(host.GetStoreys()[0].Name, cut.c_str());
  EXPECT_EQ(names, (std::vector<std::string>{"1", cut}));
  BGB_CSheet* sheet = hs::test::sheetsOf(zum)[1];
  EXPECT_EQ(sheet->ifcGlobalId, "0000000000000000000F01");
  EXPECT_LT(sheet->importLogPath.size(), 300u);
  std::string err;
  ASSERT_TRUE(hs::test::saveDrawing(dir + "/cut.drw", &err)) << err;
  ASSERT_TRUE(hs::test::openDrawing(dir + "/cut.drw", &err)) << err;
  EXPECT_EQ(hs::test::sheetsOf(hs::test::drawing())[1]->name, cut);
}

// The product's own walk: parts and elements by position over several relations, each distinct
// entity once, the count matching.
TEST_F(ListsTest, PartsAndElementsByPositionOverSeveralRelations) {
  const std::string extra =
      "#200=IFCCOLUMN('0000000000000000000K20',$,'A',$,$,#81,$,$);\n"
      "#201=IFCCOLUMN('0000000000000000000K21',$,'B',$,$,#81,$,$);\n"
      "#202=IFCRELCONTAINEDINSPATIALSTRUCTURE('0000000000000000000C05',$,$,$,(#200,#80,#200,#201),#50);\n"
      "#203=IFCRELCONTAINEDINSPATIALSTRUCTURE('0000000000000000000C06',$,$,$,(#201,#80),#50);\n"
      "#204=IFCRELAGGREGATES('0000000000000000000R09',$,$,$,#40,(#60,#50));\n";
  B_CIfcFile file;
  ASSERT_TRUE(file.Load(write(bifcproj::model("#11=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);", extra)).c_str()));
  B_CIfcEntities storeys, buildings;
  ASSERT_TRUE(file.GetInstances("IfcBuildingStorey", storeys));
  ASSERT_TRUE(file.GetInstances("IfcBuilding", buildings));
  B_CIfcEntity e;
  ASSERT_TRUE(storeys.GetItem(0, e));
  BIFC_CProduct storey(e, nullptr);
  EXPECT_EQ(storey.GetElementCount(), 3);
  std::vector<long> ids;
  for (unsigned i = 0; storey.GetElement(i, e); ++i) ids.push_back(e.GetP21ID());
  EXPECT_EQ(ids, (std::vector<long>{80, 200, 201}));   // the first relation's, then the second's
  ASSERT_TRUE(buildings.GetItem(0, e));
  BIFC_CProduct building(e, nullptr);
  ids.clear();
  for (unsigned i = 0; building.GetPart(i, e); ++i) ids.push_back(e.GetP21ID());
  EXPECT_EQ(ids, (std::vector<long>{50, 60}));
  EXPECT_FALSE(building.GetPart(2, e));
  // a copy answers from the lists already walked
  BIFC_CProduct copy(building);
  ASSERT_TRUE(copy.GetPart(1, e));
  EXPECT_EQ(e.GetP21ID(), 60);
}

}  // namespace
