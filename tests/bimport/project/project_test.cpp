// Opening an IFC file: schema, units, model context, spatial trees and the host's import
// settings, the placement chain of products, and the plug-in.
#include <gtest/gtest.h>
#include "BIFC_CProductTree.h"
#include "BIFC_CProject.h"
#include "B_CIfcFile.h"
#include "BIFC_CLogManager.h"
#include <ctime>
#include <cstdio>
#include <memory>
#include <set>
#include "bgbifc.h"
#include "figstore.h"
#include "drawing_maker.h"
#include "drawing_view.h"
#include "project_fixture.h"
#include "shared_data.h"

namespace {

// Processor seconds of this thread (<chrono> cannot be compiled to the code page of the tests):
// what the work itself takes, however busy the machine is.
double seconds() {
  // The clock's zero means nothing by itself, so callers subtract two readings. Work done on other
  // threads is not counted.
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

using bifcproj::model;
class ProjectTest : public bifcproj::Test {};

TEST_F(ProjectTest, LengthUnitsGiveTheirFactorToMillimetres) {
  struct Case {
    const char* unit;
    double factor;
    const char* logged;
  } cases[] = {
      {"#11=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);", 1, nullptr},
      {"#11=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);", 1000, nullptr},
      {"#11=IFCSIUNIT(*,.LENGTHUNIT.,.CENTI.,.METRE.);", 10, nullptr},
      {"#11=IFCSIUNIT(*,.LENGTHUNIT.,.KILO.,.METRE.);", 1000000, nullptr},
      {"#11=IFCCONVERSIONBASEDUNIT(#13,.LENGTHUNIT.,'FOOT',#14);#13=IFCDIMENSIONALEXPONENTS(1,0,0,0,0,0,0);"
       "#14=IFCMEASUREWITHUNIT(IFCLENGTHMEASURE(0.3048),#15);#15=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);",
       304.8, nullptr},
      {"#11=IFCCONVERSIONBASEDUNIT(#13,.LENGTHUNIT.,'inch',$);#13=IFCDIMENSIONALEXPONENTS(1,0,0,0,0,0,0);", 25.4,
       nullptr},
      {"#11=IFCCONVERSIONBASEDUNIT(#13,.LENGTHUNIT.,'FURLONG',$);#13=IFCDIMENSIONALEXPONENTS(1,0,0,0,0,0,0);", 1,
       "Unknown Length Unit \"FURLONG\""},
  };
  // Each pass makes its own project, because the factor lies on a static stack and is taken off
  // when the project is destroyed.
  for (const Case& c : cases) {
    BIFC_CProject project;
    BGB_CIFCImportSet set(write(model(c.unit)).c_str());
    ASSERT_EQ(project.Open(set, 2), 0) << c.unit;
    // The foot is 0.3048 of a metre, times 1000 is 304.8. The inch has no measure in the file ($),
    // so its 25.4 comes from the name; an unknown name falls back to 1 and is logged.
    EXPECT_DOUBLE_EQ(BIFC_CGeometry::GetLengthToMM(), c.factor) << c.unit;
    if (c.logged) {
      EXPECT_NE(log().find(c.logged), std::string::npos) << log();
    }
  }
  EXPECT_TRUE(BIFC_CGeometry::m_vConvToMM.empty());   // every project gave its factor back
}

TEST_F(ProjectTest, AngleUnitWithoutLengthUnitPushesOnlyTheAngle) {
  // A time unit takes the place of #11, while the radian of #12 stays in the model: the angle is
  // found and the length is not.
  std::string m = model("#11=IFCSIUNIT(*,.TIMEUNIT.,$,.SECOND.);");
  BIFC_CProject project;
  BGB_CIFCImportSet set(write(m).c_str());
  ASSERT_EQ(project.Open(set, 2), 0);
  EXPECT_TRUE(BIFC_CGeometry::m_vConvToMM.empty());
  // Checked while the project is alive, since its entry is still on the stack then.
  EXPECT_EQ(BIFC_CGeometry::m_vAngleUnit.size(), 1u);
  EXPECT_NE(log().find("Angle or Length Unit Undefined"), std::string::npos);
}

TEST_F(ProjectTest, SpatialEntriesGoToTheSettingsWithNamesAndLevels) {
  BIFC_CProject project;
  BGB_CIFCImportSet set(write(model()).c_str());
  // With 2 as its second argument, Open fills the empty set from the file; with 1 it checks
  // entries already stored there.
  ASSERT_EQ(project.Open(set, 2), 0);
  // The building is aggregated into the site: the tree is read from the site.
  ASSERT_EQ(project.Trees().size(), 1u);
  EXPECT_EQ(project.Trees()[0]->Product().GetType(), BIFC_CProduct::SITE);
  ASSERT_EQ(set.GetSites().size(), 1u);
  ASSERT_EQ(set.GetBuildings().size(), 1u);
  ASSERT_EQ(set.GetStoreys().size(), 2u);
  EXPECT_EQ(set.GetBuildings()[0].ParentGUID, "0000000000000000000S01");
  const BGB_CIFCStorey& first = set.GetStoreys()[0];
  const BGB_CIFCStorey& second = set.GetStoreys()[1];
  EXPECT_EQ(first.Name, "1F");
  EXPECT_EQ(second.Name, "2F long");   // no Name: its LongName
  EXPECT_EQ(second.ParentGUID, "0000000000000000000B01");
  // Two separate sources, both scaled by 1000: FL is the Elevation attribute, BaseZ the z of the
  // storey's placement.
  EXPECT_DOUBLE_EQ(second.FL, 3000);     // Elevation 3 m
  EXPECT_DOUBLE_EQ(second.BaseZ, 3000);  // its origin's height
  EXPECT_EQ(project.FileInfo().m_strSchema, "IFC2X3");
  // The header lists two authors, ('a','b'), which are joined with a semicolon.
  EXPECT_EQ(project.FileInfo().m_strAuthor, "a;b");
  EXPECT_EQ(BIFC_CProject::GetSchema(), 0x230);
}

TEST_F(ProjectTest, PlacementChainReusesTheStoreysPlacementsUpToTheSite) {
  BIFC_CProject project;
  BGB_CIFCImportSet set(write(model()).c_str());
  ASSERT_EQ(project.Open(set, 2), 0);
  // Site, then building, then its first storey, 1F, in which the wall is contained.
  BIFC_CProductTree* storey = project.Trees()[0]->Children()[0]->Children()[0];
  B_CIfcEntity wallEntity;
  ASSERT_TRUE(storey->Product().GetElement(0, wallEntity));
  EXPECT_EQ(storey->Product().GetElementCount(), 1);
  BIFC_CProduct wall(wallEntity, &project);
  EXPECT_EQ(wall.GetType(), BIFC_CProduct::BUILDING_ELEMENT);
  BIFC_CVect p, world;
  ASSERT_TRUE(storey->GetPosInProject(wall, BIFC_CVect(0.5, 0, 0, 3), p));
  // The offsets add up along the chain: x is 0.5 + 1 (wall) + 100 (site), y is 2 (wall) + 10
  // (building). The result is still in file units.
  EXPECT_DOUBLE_EQ(p.x, 101.5);
  EXPECT_DOUBLE_EQ(p.y, 12);
  ASSERT_TRUE(project.GetWorldCoord(p, world));
  // The context's origin is zero, so what changes here is the unit: 101.5 m become 101500 mm.
  EXPECT_DOUBLE_EQ(world.x, 101500);
  EXPECT_DOUBLE_EQ(world.y, 12000);
}

TEST_F(ProjectTest, PlacementsWithoutChainGridOrCycle) {
  const std::string extra =
      "#100=IFCCOLUMN('0000000000000000000K01',$,'NoPlace',$,$,$,$,$);\n"
      "#101=IFCCOLUMN('0000000000000000000K02',$,'Grid',$,$,#102,$,$);\n#102=IFCGRIDPLACEMENT($,$);\n"
      "#103=IFCCOLUMN('0000000000000000000K03',$,'Cycle',$,$,#104,$,$);\n"
      "#104=IFCLOCALPLACEMENT(#105,#82);\n#105=IFCLOCALPLACEMENT(#104,#82);\n";
  BIFC_CProject project;
  BGB_CIFCImportSet set(write(model("#11=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);", extra)).c_str());
  ASSERT_EQ(project.Open(set, 2), 0);
  // The calls below run outside Open, so the test names a unit of its own for their messages. The
  // same path leads to the same log file.
  auto unit = std::make_unique<BIFC_CLogManager>(set.Path());
  BIFC_CProductTree* storey = project.Trees()[0]->Children()[0]->Children()[0];
  B_CIfcEntities columns;
  ASSERT_TRUE(project.IfcFile()->GetInstances("IfcColumn", columns));
  B_CIfcEntity e;
  BIFC_CVect out;
  ASSERT_TRUE(columns.GetItem(0, e));
  BIFC_CProduct unplaced(e, &project);
  // Without a placement the point comes back as it went in, and the product is marked as having
  // absolute coordinates.
  ASSERT_TRUE(storey->GetPosInProject(unplaced, BIFC_CVect(1, 2, 3, 3), out));
  EXPECT_TRUE(unplaced.IsAbsoluteCoord());
  EXPECT_DOUBLE_EQ(out.z, 3);
  ASSERT_TRUE(columns.GetItem(1, e));
  BIFC_CProduct grid(e, &project);
  EXPECT_FALSE(storey->GetPosInProject(grid, BIFC_CVect(0, 0, 0, 3), out));
  ASSERT_TRUE(columns.GetItem(2, e));
  BIFC_CProduct cycle(e, &project);
  // #104 is placed relative to #105 and #105 relative to #104. The walk up the parents has to
  // notice this and fail, or it would not end.
  EXPECT_FALSE(storey->GetPosInProject(cycle, BIFC_CVect(0, 0, 0, 3), out));
  // Closes the unit before the log is read.
  unit.reset();
  const std::string text = log();
  EXPECT_NE(text.find("ObjectPlacement Not Exist"), std::string::npos);
  EXPECT_NE(text.find("\"Grid\" Not Implemented Yet"), std::string::npos);
  EXPECT_NE(text.find("GetParentPlacement()"), std::string::npos);
}

TEST_F(ProjectTest, NoModelContextGivesIdentityAndNorth) {
  std::string m = model();
  // The quotes belong to the seven characters replaced. The file's one context is then a 'Plan',
  // and no 'Model' is found.
  m.replace(m.find("'Model'"), 7, "'Plan'");
  BIFC_CProject project;
  BGB_CIFCImportSet set(write(m).c_str());
  ASSERT_EQ(project.Open(set, 2), 0);
  // The defaults: north along +Y and the origin's reference direction along +X.
  EXPECT_EQ(project.TrueNorth(), BIFC_CVect(0, 1, 0, 3));
  EXPECT_EQ(project.Origin().RefDirection, BIFC_CVect(1, 0, 0, 3));
  EXPECT_NE(log().find("\"Model\" Not Exist In RepresentationContexts"), std::string::npos);
}

TEST_F(ProjectTest, StoredSettingsAreCheckedAgainstTheFile) {
  BIFC_CProject project;
  BGB_CIFCImportSet set(write(model()).c_str());
  // A refused open leaves the project usable: the same object opens the same set below.
  EXPECT_EQ(project.Open(set, 1), 2);   // nothing stored
  set.AddSite("", "0000000000000000000S01", "old site name");
  set.AddStorey("0000000000000000000B01", "0000000000000000000F01", "old", 0, 0);
  set.AddStorey("0000000000000000000B01", "gone", "Vanished", 0, 0);
  ASSERT_EQ(project.Open(set, 1), 0);
  EXPECT_TRUE(project.OpenedBySettings());
  // Entries are matched by GUID and take their names from the file. The one whose GUID is not
  // there keeps its stored name and causes a warning.
  EXPECT_EQ(set.GetSites()[0].Name, "Site");
  EXPECT_EQ(set.GetStoreys()[0].Name, "1F");
  EXPECT_EQ(set.GetStoreys()[1].Name, "Vanished");
  EXPECT_NE(log().find("[WARN]             : Storey [Vanished] Not Exist"), std::string::npos) << log();
}

TEST_F(ProjectTest, OpenFailures) {
  BIFC_CProject project;
  BGB_CIFCImportSet missing((dir + "/none.ifc").c_str());
  // The results tell the causes apart: -2 for a file that is not there, -1 for a schema that is
  // not accepted, 2 for a failed set-up.
  EXPECT_EQ(project.Open(missing, 2), -2);
  BGB_CIFCImportSet other(write(model(), "o.ifc", "IFC4").c_str());
  EXPECT_EQ(project.Open(other, 2), -1);
  // The header's data is available even though the file was refused.
  EXPECT_EQ(project.FileInfo().m_strSchema, "IFC4");
  // Buildings without storeys and no site: set-up fails.
  BGB_CIFCImportSet bare(write("#1=IFCPROJECT('0000000000000000000P01',$,'P',$,$,$,$,$,$);"
                               "#40=IFCBUILDING('0000000000000000000B01',$,'B',$,$,$,$,$,.ELEMENT.,$,$,$);",
                               "b.ifc")
                             .c_str());
  EXPECT_EQ(project.Open(bare, 2), 2);
  EXPECT_NE(log("b").find("No Top Level Building"), std::string::npos);
}

// A site with a building whose storeys decompose each other: a chain of `levels` storeys (each
// aggregating the next) or, with `diamond`, `levels` pairs of storeys where both of a pair
// aggregate both of the next pair. All storeys share the building's placement.
std::string decomposition(int levels, bool diamond) {
  std::string m =
      "#1=IFCPROJECT('0000000000000000000P01',$,'Proj',$,$,$,$,(#20),#10);\n"
      "#10=IFCUNITASSIGNMENT((#11));\n#11=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n"
      "#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#21,$);\n"
      "#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n#22=IFCCARTESIANPOINT((0.,0.,0.));\n"
      "#30=IFCSITE('0000000000000000000S01',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);\n"
      "#31=IFCLOCALPLACEMENT($,#21);\n"
      "#40=IFCBUILDING('0000000000000000000B01',$,'Bldg',$,$,#41,$,$,.ELEMENT.,$,$,$);\n"
      "#41=IFCLOCALPLACEMENT(#31,#21);\n"
      "#70=IFCRELAGGREGATES('0000000000000000000R01',$,$,$,#1,(#30));\n"
      "#71=IFCRELAGGREGATES('0000000000000000000R02',$,$,$,#30,(#40));\n";
  const int width = diamond ? 2 : 1;
  // Entity numbers by level and position: level 3, k 1 is 1007. A chain uses the even ones; 20,000
  // levels reach 40998, far below the relations' numbers.
  auto storey = [&](int level, int k) { return 1000 + 2 * level + k; };
  char line[200];
  for (int level = 0; level < levels; ++level)
    for (int k = 0; k < width; ++k) {
      // S, twenty digits and a letter make the 22 characters of a GlobalId. The padding also keeps
      // the ids of all levels distinct.
      std::snprintf(line, sizeof line, "#%d=IFCBUILDINGSTOREY('S%020d%c',$,'L%d%c',$,$,#41,$,$,.ELEMENT.,0.);\n",
                    storey(level, k), level, 'a' + k, level, 'a' + k);
      m += line;
    }
  // Relations start high enough not to meet a storey's number.
  int rel = 100000000;
  auto aggregate = [&](int from, const std::string& to) {
    std::snprintf(line, sizeof line, "#%d=IFCRELAGGREGATES('R%020d0',$,$,$,#%d,(%s));\n", rel, rel, from, to.c_str());
    ++rel;
    m += line;
  };
  aggregate(40, "#" + std::to_string(storey(0, 0)) + (diamond ? ",#" + std::to_string(storey(0, 1)) : ""));
  // Stops one level early: the last storeys have nothing below them to aggregate.
  for (int level = 0; level + 1 < levels; ++level)
    for (int k = 0; k < width; ++k)
      aggregate(storey(level, k),
                "#" + std::to_string(storey(level + 1, 0)) + (diamond ? ",#" + std::to_string(storey(level + 1, 1)) : ""));
  return m;
}

// Deep and repeated decompositions: every element is read once, the depth is capped, and the
// file still opens and imports quickly.
TEST_F(ProjectTest, DeepAndRepeatedDecompositionsAreBounded) {
  struct Case {
    const char* what;
    int levels;
    bool diamond;
    size_t storeys;
    const char* logged;
  } cases[] = {
      {"short chain", 10, false, 10, nullptr},
      // site, building, then storeys: the depth below the root is capped at 64 levels
      {"chain of 20,000", 20000, false, 63, "Decomposition Deeper Than 64 Levels"},
      {"diamond of 30 levels", 30, true, 60, "Decomposition Already Read"},
  };
  for (const Case& c : cases) {
    const double start = seconds();
    BIFC_CProject project;
    BGB_CIFCImportSet set(write(decomposition(c.levels, c.diamond), std::string("d") + (c.diamond ? "d" : "c") +
                                                                           std::to_string(c.levels) + ".ifc")
                              .c_str());
    ASSERT_EQ(project.Open(set, 2), 0) << c.what;
    // In the chain the building is level 1 below the site, so storeys fill levels 2 to 64, which
    // is 63. The diamond has 2 x 30 storeys but 2 to the power of 30 paths to its last level, so a
    // walk by path would not finish.
    EXPECT_EQ(set.GetStoreys().size(), c.storeys) << c.what;
    // and every storey read imports, a sheet each
    for (const BGB_CIFCStorey& s : std::vector<BGB_CIFCStorey>(set.GetStoreys())) set.StoreyReadSet(s.GUID, true);
    // A fixed scale of 1:50.
    set.Plan().Action(3).Value() = 50;
    BGB_CZum* zum = hs::test::newDrawing();
    EXPECT_EQ(project.Import(zum, set, nullptr), 0) << c.what;
    // One more than the storeys, for the sheet a new drawing starts with.
    EXPECT_EQ(hs::test::sheetsOf(zum).size(), c.storeys + 1) << c.what;
    const double took = seconds() - start;
    EXPECT_LT(took, 5.0) << c.what;
    // every storey once, each under the storey that aggregates it first
    std::set<std::string> ids;
    // insert() reports false for a GUID already in the set, so a storey listed twice fails here.
    for (const auto& s : set.GetStoreys()) EXPECT_TRUE(ids.insert(static_cast<const char*>(s.GUID)).second) << c.what;
    if (c.logged) {
      // Repeats the file name built above without its extension: "dc20000" for the long chain,
      // "dd30" for the diamond.
      const std::string text = log(std::string("d") + (c.diamond ? "d" : "c") + std::to_string(c.levels));
      EXPECT_NE(text.find(c.logged), std::string::npos) << c.what;
    }
  }
}

TEST_F(ProjectTest, MissingPluginLeavesTheEntryEmpty) {
  // Has to come before the project is made, since its constructor loads the plug-in. The fixture's
  // constructor sets the name again for the next test.
  BIFC_CProject::m_pszPluginName = "no_such_plugin.dll";
  BIFC_CProject project;
  EXPECT_EQ(project.ElementImport(), nullptr);
  BGB_CIFCImportSet set(write(model()).c_str());
  // The plug-in is optional for opening: a null entry does not change the result.
  EXPECT_EQ(project.Open(set, 2), 0);
}

TEST_F(ProjectTest, SharedFilesOpenWithTheirStoreys) {
  HS_NEED_SHARED_IFC();
  struct Case {
    const char* file;
    int result;
    size_t storeys;
  } cases[] = {{"ac16_unicode.ifc", 0, 3}, {"ac16_sjis.ifc", 0, 3},        {"export1.ifc", 0, 3},
               {"AC90R1-niedriha-V2-2x3.ifc", 0, 4}, {"ifc4.ifc", -1, 0}, {"RioleringTestArkey.ifc", 2, 0}};
  for (const Case& c : cases) {
    BIFC_CProject project;
    BGB_CIFCImportSet set((std::string(HS_IFC_DATA_DIR) + "/" + c.file).c_str());
    EXPECT_EQ(project.Open(set, 2), c.result) << c.file;
    EXPECT_EQ(set.GetStoreys().size(), c.storeys) << c.file;
  }
  BIFC_CProject project;
  BGB_CIFCImportSet set((std::string(HS_IFC_DATA_DIR) + "/ac16_unicode.ifc").c_str());
  ASSERT_EQ(project.Open(set, 2), 0);
  std::vector<std::string> names;
  for (const auto& s : set.GetStoreys()) names.push_back(static_cast<const char*>(s.Name));
  // Compares the names in the order of the list, where the loop above checks just their number.
  EXPECT_EQ(names, (std::vector<std::string>{"1階", "2階", "屋根"}));
}

}  // namespace
