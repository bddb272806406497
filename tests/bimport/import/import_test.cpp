// The import run through the exported functions: sheets per storey, storey notes, products as
// faces or as building elements of the plug-in, cancel, schema and load failures, and the item
// check.
#include <gtest/gtest.h>
#include <cmath>
#include "../../platform/mfc/session.h"
#include "BIFC_CLogManager.h"
#include "BIFC_CProductImport.h"
#include "BIFC_CProductTree.h"
#include "BIFC_Import.h"
#include "archkit.h"
#include "figstore.h"
#include "drawing_maker.h"
#include "drawing_view.h"
#include "framekit_internal.h"
#include "import_model.h"
#include "shared_data.h"

extern "C" int ElementImport(BIFC_CProductImport* product, BIFC_CPlacingParm* placing);

namespace {

class ImportTest : public bifcproj::Test {
 protected:
  void SetUp() override {
    bifcproj::Test::SetUp();
    BIFC_CProject::m_pszPluginName = "no_such_plugin.dll";   // this process links the plug-in itself
    hs::setUiSession(&session);
    zum = hs::test::newDrawing();
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    bifcproj::Test::TearDown();
  }
  // Chooses the rows of the import dialog and confirms it.
  void choose(std::initializer_list<int> rows) {
    for (int r : rows) session.set(357, 6004, "#" + std::to_string(r));
    session.ok(357);
  }
  int keyed(int64_t code) const {
    int n = 0;
    for (const hs::Event& e : hs::events()) n += e.kind == "keyed" && e.code == code;
    return n;
  }
  std::vector<B_FigNode*> ofKind(uint32_t kind) const {
    std::vector<B_FigNode*> out;
    for (B_FigNode* f : hs::test::figures(zum))
      if ((f->kind & 0xFFFF) == kind) out.push_back(f);
    return out;
  }
  FakeSession session;
  BGB_CZum* zum = nullptr;
  BGB_CIFCImportSet host;
};

TEST_F(ImportTest, StoreysBecomeNamedSheetsWithNotesAndTheProductsAsFaces) {
  const std::string path = write(bifcimp::withGeometry());
  choose({0, 1});
  BIFC_CImportHandle* h = BIFC_Open(path.c_str(), &host);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(host.GetStoreys().size(), 2u);   // the caller sees the file's storeys
  BGB_CFileAccessGrow progress(1000);
  EXPECT_EQ(BIFC_Import(h, zum, &progress), 0);
  BIFC_Close(h);
  std::vector<BGB_CSheet*> sheets = hs::test::sheetsOf(zum);
  ASSERT_EQ(sheets.size(), 3u);
  EXPECT_EQ(sheets[1]->name, "1F");   // one site, one building: the storey's name alone
  EXPECT_EQ(sheets[2]->name, "2F long");
  EXPECT_EQ(sheets[1]->ifcGlobalId, "0000000000000000000F01");
  EXPECT_EQ(keyed(263585), 1);   // the plug-in is missing: said once
  EXPECT_EQ(zum->scaleDen, 50);
  EXPECT_EQ(zum->paperCode, 1);
  // One note per storey sheet, from the paper's top-right corner downwards.
  std::vector<B_FigNode*> notes = ofKind(112);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(hs::test::textOf(notes[0]), "\n[ 1F ]\n  FL:        0      階基準点Z座標:     0");
  EXPECT_EQ(hs::test::textOf(notes[1]), "\n[ 2F long ]\n  FL:     3000      階基準点Z座標:  3000");
  EXPECT_EQ(bfigGetNodeSheet(notes[1]), sheets[2]);
  EXPECT_GT(hs::test::axisOf(notes[0])[0].y, hs::test::axisOf(notes[1])[0].y);
  // Without the plug-in the wall and the column are groups of faces, in world millimetres.
  std::vector<B_FigNode*> groups = ofKind(FIG_KIND_GROUP);
  ASSERT_EQ(groups.size(), 2u);
  tagRAREA wall;
  ASSERT_EQ(bfigGetNodeArea(groups[0], &wall), 1);
  EXPECT_NEAR(wall.x1, 101000, 1e-6);
  EXPECT_NEAR(wall.x2, 105000, 1e-6);
  EXPECT_NEAR(wall.y1, 12000, 1e-6);
  EXPECT_NEAR(wall.y2, 12200, 1e-6);
  EXPECT_EQ(bfigGetNodeSheet(groups[1]), sheets[2]);
  // Two sheets and two products: four steps of a quarter each.
  EXPECT_EQ(progress.GrowCount(), 4u);
  EXPECT_EQ(progress.Position(), 1000u);
}

TEST_F(ImportTest, FeetAreMillimetresInTheDrawing) {
  const std::string feet =
      "#11=IFCCONVERSIONBASEDUNIT(#13,.LENGTHUNIT.,'FOOT',#14);#13=IFCDIMENSIONALEXPONENTS(1,0,0,0,0,0,0);"
      "#14=IFCMEASUREWITHUNIT(IFCLENGTHMEASURE(0.3048),#15);#15=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);";
  choose({0});
  BIFC_CImportHandle* h = BIFC_Open(write(bifcimp::withGeometry(feet)).c_str(), &host);
  EXPECT_EQ(BIFC_Import(h, zum, nullptr), 0);
  BIFC_Close(h);
  std::vector<B_FigNode*> groups = ofKind(FIG_KIND_GROUP);
  ASSERT_EQ(groups.size(), 1u);
  tagRAREA wall;
  ASSERT_EQ(bfigGetNodeArea(groups[0], &wall), 1);
  EXPECT_NEAR(wall.x1, 101 * 304.8, 1e-6);
  EXPECT_NEAR(wall.y2, 12.2 * 304.8, 1e-6);
}

TEST_F(ImportTest, CancelledDialogLeavesDrawingAndSettings) {
  session.cancel(357);
  BIFC_CImportHandle* h = BIFC_Open(write(bifcimp::withGeometry()).c_str(), &host);
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(host.GetStoreys().empty());
  EXPECT_EQ(BIFC_Import(h, zum, nullptr), 2);
  BIFC_Close(h);
  EXPECT_EQ(hs::test::sheetsOf(zum).size(), 1u);
  EXPECT_TRUE(hs::test::figures(zum).empty());
  BIFC_Close(nullptr);
}

TEST_F(ImportTest, OtherSchemaAndUnloadableFile) {
  BIFC_CImportHandle* h = BIFC_Open(write(bifcproj::model(), "four.ifc", "IFC4").c_str(), &host);
  EXPECT_EQ(keyed(263581), 0);   // only the import shows it
  EXPECT_EQ(BIFC_Import(h, zum, nullptr), 2);
  BIFC_Close(h);
  ASSERT_EQ(keyed(263581), 1);
  h = BIFC_Open((dir + "/missing.ifc").c_str(), &host);
  EXPECT_EQ(BIFC_Import(h, zum, nullptr), -1);
  BIFC_Close(h);
  EXPECT_EQ(keyed(263581), 1);
}

TEST_F(ImportTest, CancelInTheProgressStopsBeforeNotes) {
  hs::frame::setProgressCancelAfter(2);
  choose({0, 1});
  BIFC_CImportHandle* h = BIFC_Open(write(bifcimp::withGeometry()).c_str(), &host);
  BGB_CFileAccessGrow progress(1000);
  EXPECT_EQ(BIFC_Import(h, zum, &progress), 2);
  BIFC_Close(h);
  EXPECT_TRUE(ofKind(112).empty());
}

TEST_F(ImportTest, UpperStoreyIsImportedWithItsRelation) {
  session.set(357, 6014, "1");   // the storey above comes along
  choose({0});
  host.Plan().Product(1).Upper = false;   // columns are not wanted from the storey above
  BIFC_CImportHandle* h = BIFC_Open(write(bifcimp::withGeometry()).c_str(), &host);
  EXPECT_EQ(host.Plan().Action(17).Value(), 1);
  EXPECT_EQ(BIFC_Import(h, zum, nullptr), 0);
  BIFC_Close(h);
  EXPECT_EQ(hs::test::sheetsOf(zum).size(), 3u);   // 2F comes along as the upper storey ...
  EXPECT_EQ(ofKind(FIG_KIND_GROUP).size(), 1u); // ... without its column
}

TEST_F(ImportTest, ItemCheckMarksWhatTheFileStillHas) {
  BGB_CIFCItemList items{{"0000000000000000000F01", "old", 7}, {"gone", "kept", 7}};
  EXPECT_FALSE(BIFC_ImportItemCheck((dir + "/missing.ifc").c_str(), &items));
  EXPECT_EQ(items[0].found, 7);
  ASSERT_TRUE(BIFC_ImportItemCheck(write(bifcproj::model()).c_str(), &items));
  EXPECT_EQ(items[0].found, 1);
  EXPECT_EQ(items[0].name, "1F");
  EXPECT_EQ(items[1].found, 0);
  EXPECT_EQ(items[1].name, "kept");
}

// The plug-in's entry on the products of a storey, as the run hands them over.
TEST_F(ImportTest, PluginBuildsWallsAndColumnsAtTheirSizes) {
  const std::string extra =
      "#130=IFCDOOR('0000000000000000000D01',$,'Door',$,$,#81,$,$,$,$);\n"
      "#131=IFCRELCONTAINEDINSPATIALSTRUCTURE('0000000000000000000C03',$,$,$,(#130),#50);\n"
      "#140=IFCELEMENTQUANTITY('0000000000000000000Q01',$,$,$,$,(#141));\n"
      "#141=IFCQUANTITYLENGTH('NominalWidth',$,$,0.18);\n"
      "#142=IFCRELDEFINESBYPROPERTIES('0000000000000000000Q02',$,$,$,(#80),#140);\n"
      // a 4 x 3 m floor slab 0.2 m thick whose NominalWidth says 0.15
      "#150=IFCSLAB('0000000000000000000S10',$,'Floor',$,$,#81,#151,$,.FLOOR.);\n"
      "#151=IFCPRODUCTDEFINITIONSHAPE($,$,(#152));\n"
      "#152=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#153));\n"
      "#153=IFCEXTRUDEDAREASOLID(#154,#106,#109,0.2);\n#154=IFCRECTANGLEPROFILEDEF(.AREA.,$,#104,4.,3.);\n"
      "#155=IFCELEMENTQUANTITY('0000000000000000000Q03',$,$,$,$,(#156));\n"
      "#156=IFCQUANTITYLENGTH('NominalWidth',$,$,0.15);\n"
      "#157=IFCRELDEFINESBYPROPERTIES('0000000000000000000Q04',$,$,$,(#150),#155);\n"
      "#158=IFCRELCONTAINEDINSPATIALSTRUCTURE('0000000000000000000C04',$,$,$,(#150),#50);\n"
      "#160=IFCCOVERING('0000000000000000000V01',$,'Ceiling',$,$,#81,#151,$,.CEILING.);\n"
      "#161=IFCRELCONTAINEDINSPATIALSTRUCTURE('0000000000000000000C05',$,$,$,(#160),#50);\n"
      // beams of a 0.3 x 0.6 m section run 5 m along x: one upright, one with its section turned
      "#170=IFCBEAM('0000000000000000000E01',$,'Beam',$,$,#81,#171,$);\n"
      "#171=IFCPRODUCTDEFINITIONSHAPE($,$,(#172));\n"
      "#172=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#173));\n"
      "#173=IFCEXTRUDEDAREASOLID(#174,#176,#109,5.);\n#174=IFCRECTANGLEPROFILEDEF(.AREA.,$,#177,0.3,0.6);\n"
      "#176=IFCAXIS2PLACEMENT3D(#22,#178,#179);\n#177=IFCAXIS2PLACEMENT2D(#119,$);\n"
      "#178=IFCDIRECTION((1.,0.,0.));\n#179=IFCDIRECTION((0.,1.,0.));\n"
      "#180=IFCBEAM('0000000000000000000E02',$,'Turned',$,$,#81,#181,$);\n"
      "#181=IFCPRODUCTDEFINITIONSHAPE($,$,(#182));\n"
      "#182=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#183));\n"
      "#183=IFCEXTRUDEDAREASOLID(#174,#184,#109,5.);\n"
      "#184=IFCAXIS2PLACEMENT3D(#22,#178,#185);\n#185=IFCDIRECTION((0.,0.8,0.6));\n"
      "#186=IFCRELCONTAINEDINSPATIALSTRUCTURE('0000000000000000000C06',$,$,$,(#170,#180),#50);\n"
      // a quarter of a ring wall 0.2 m thick about its placement, radii 5.1 and 4.9 m, 3 m high
      "#190=IFCWALL('0000000000000000000A01',$,'Arc',$,$,#81,#191,$);\n"
      "#191=IFCPRODUCTDEFINITIONSHAPE($,$,(#192));\n"
      "#192=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#193));\n"
      "#193=IFCEXTRUDEDAREASOLID(#194,#106,#109,3.);\n"
      "#194=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#195);\n"
      "#195=IFCCOMPOSITECURVE((#196,#197,#198,#199),.F.);\n"
      "#196=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#230);\n"
      "#197=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#231);\n"
      "#198=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#232);\n"
      "#199=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#233);\n"
      "#230=IFCTRIMMEDCURVE(#234,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(1.5707963267948966)),.T.,.PARAMETER.);\n"
      "#231=IFCPOLYLINE((#236,#237));\n"
      "#232=IFCTRIMMEDCURVE(#235,(IFCPARAMETERVALUE(1.5707963267948966)),(IFCPARAMETERVALUE(0.)),.F.,.PARAMETER.);\n"
      "#233=IFCPOLYLINE((#238,#239));\n"
      "#234=IFCCIRCLE(#104,5.1);\n#235=IFCCIRCLE(#104,4.9);\n"
      "#236=IFCCARTESIANPOINT((2.,5.2));\n#237=IFCCARTESIANPOINT((2.,5.));\n"
      "#238=IFCCARTESIANPOINT((6.9,0.1));\n#239=IFCCARTESIANPOINT((7.1,0.1));\n"
      "#240=IFCRELCONTAINEDINSPATIALSTRUCTURE('0000000000000000000C07',$,$,$,(#190),#50);\n";
  BIFC_CProject project;
  BGB_CIFCImportSet set(write(bifcimp::withGeometry("#11=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);", extra)).c_str());
  ASSERT_EQ(project.Open(set, 2), 0);
  auto unit = std::make_unique<BIFC_CLogManager>(set.Path());
  BIFC_CProductTree* building = project.Trees()[0]->Children()[0];
  BGB_CSheet* sheet = zum->firstSheet;
  auto element = [&](BIFC_CProductTree* storey, unsigned i) {
    B_CIfcEntity e;
    EXPECT_TRUE(storey->Product().GetElement(i, e));
    return BIFC_CProductImport(e, &project);
  };
  BIFC_CProductImport wall = element(building->Children()[0], 0);
  BIFC_CPlacingParm onFirst(building->Children()[0], sheet, B_CStdAttr(400));
  EXPECT_TRUE(wall.BuzaiCheck(onFirst));
  ASSERT_EQ(ElementImport(&wall, &onFirst), 1);
  BIFC_CProductImport column = element(building->Children()[1], 0);
  BIFC_CPlacingParm onSecond(building->Children()[1], sheet, B_CStdAttr(400));
  EXPECT_TRUE(column.BuzaiCheck(onSecond));
  ASSERT_EQ(ElementImport(&column, &onSecond), 1);
  std::vector<B_FigNode*> walls = ofKind(HOB_KIND_WALL), columns = ofKind(HOB_KIND_ROUND_COLUMN);
  ASSERT_EQ(walls.size(), 1u);
  ASSERT_EQ(columns.size(), 1u);
  HOB_CElementKept w, c;
  ASSERT_TRUE(hobGetElement(walls[0], w));
  EXPECT_NEAR(w.size[0], 200, 1e-6);   // the representation wins over NominalWidth 180
  ASSERT_EQ(w.points.size(), 3u);
  EXPECT_NEAR(w.points[1].x, 101000, 1e-6);   // the axis through the mid points of the short sides
  EXPECT_NEAR(w.points[1].y, 12100, 1e-6);
  EXPECT_NEAR(w.points[2].x, 105000, 1e-6);
  EXPECT_NEAR(w.points[2].z, 3000, 1e-6);
  ASSERT_TRUE(hobGetElement(columns[0], c));
  EXPECT_NEAR(c.size[0], 300, 1e-6);
  EXPECT_NEAR(c.points[1].x, 105000, 1e-6);            // bottom centre
  EXPECT_NEAR(c.points[2].x - c.points[0].x, 150, 1e-6);   // point 3 beside the top centre
  EXPECT_NEAR(c.points[0].z, 5500, 1e-6);

  // The slab is as thick as its representation; the differing NominalWidth is reported.
  BIFC_CProductImport slab = element(building->Children()[0], 2);
  EXPECT_TRUE(slab.BuzaiCheck(onFirst));
  ASSERT_EQ(ElementImport(&slab, &onFirst), 1);
  std::vector<B_FigNode*> slabs = ofKind(HOB_KIND_SLAB);
  ASSERT_EQ(slabs.size(), 1u);
  HOB_CElementKept sk;
  ASSERT_TRUE(hobGetElement(slabs[0], sk));
  EXPECT_NEAR(sk.size[0], 200, 1e-6);
  ASSERT_EQ(sk.points.size(), 5u);                  // the outline's points, the first twice
  EXPECT_NEAR(sk.points[0].z - sk.points[1].z, 200, 1e-6);

  // A ceiling is built as one, with a caution line every time.
  BIFC_CProductImport ceiling = element(building->Children()[0], 3);
  EXPECT_TRUE(ceiling.IsCeiling());
  EXPECT_EQ(ElementImport(&ceiling, &onFirst), 1);
  EXPECT_EQ(ElementImport(&ceiling, &onFirst), 1);
  EXPECT_EQ(ofKind(HOB_KIND_CEILING).size(), 2u);

  // The upright beam is built at its sizes; the turned one is not suitable (0) and left to bimport.
  BIFC_CProductImport beam = element(building->Children()[0], 4);
  EXPECT_TRUE(beam.BuzaiCheck(onFirst));
  ASSERT_EQ(ElementImport(&beam, &onFirst), 1);
  std::vector<B_FigNode*> beams = ofKind(HOB_KIND_BEAM);
  ASSERT_EQ(beams.size(), 1u);
  HOB_CElementKept bk;
  ASSERT_TRUE(hobGetElement(beams[0], bk));
  EXPECT_NEAR(bk.size[0], 300, 1e-6);
  EXPECT_NEAR(bk.size[1], 600, 1e-6);
  EXPECT_NEAR(bk.points[0].z - bk.points[1].z, 600, 1e-6);   // upper and lower middle of the section
  EXPECT_NEAR(bk.points[2].x - bk.points[0].x, 5000, 1e-6);
  BIFC_CProductImport turned = element(building->Children()[0], 5);
  EXPECT_EQ(ElementImport(&turned, &onFirst), 0);
  EXPECT_EQ(ofKind(HOB_KIND_BEAM).size(), 1u);

  // The ring wall is an arc wall: its thickness and middle radius, points on the middle arc.
  BIFC_CProductImport arc = element(building->Children()[0], 6);
  EXPECT_TRUE(arc.BuzaiCheck(onFirst));
  ASSERT_EQ(ElementImport(&arc, &onFirst), 1);
  std::vector<B_FigNode*> arcs = ofKind(HOB_KIND_ARC_WALL);
  ASSERT_EQ(arcs.size(), 1u);
  HOB_CElementKept ak;
  ASSERT_TRUE(hobGetElement(arcs[0], ak));
  EXPECT_NEAR(ak.size[0], 200, 1e-6);
  EXPECT_NEAR(ak.size[2], 5000, 1e-6);
  ASSERT_EQ(ak.points.size(), 4u);
  const double rx = ak.points[1].x - ak.points[3].x, ry = ak.points[1].y - ak.points[3].y;
  EXPECT_NEAR(std::hypot(rx, ry), 5000, 1e-3);   // the start lies on the middle arc

  // A door is no building element; an unknown drawing is refused.
  BIFC_CProductImport door = element(building->Children()[0], 1);
  EXPECT_EQ(ElementImport(&door, &onFirst), -1);
  BGB_CZum unknown;
  unknown.zid = 999;
  BGB_CSheet elsewhere;
  elsewhere.zum = &unknown;
  BIFC_CPlacingParm nowhere(building->Children()[0], &elsewhere, B_CStdAttr(400));
  EXPECT_EQ(ElementImport(&wall, &nowhere), -1);
  unit.reset();
  const std::string text = log();
  EXPECT_NE(text.find("bimequipImport::ElementImport() : hgbZidToPtr()"), std::string::npos) << text;
  size_t cautions = 0;
  for (size_t at = text.find("[CAUTION!!] HIFC_CProductImport::CeilingCreate() Not Traced & Debugged Yet.");
       at != std::string::npos; at = text.find("[CAUTION!!] HIFC_CProductImport::CeilingCreate()", at + 1))
    ++cautions;
  EXPECT_EQ(cautions, 2u);
  EXPECT_NE(text.find("HIFC_CProductImport::SlabCreate() : Property [IfcElementQuantity::NominalWidth(=Thickness)] "
                      "was Different from Representation Data"),
            std::string::npos);
}

TEST_F(ImportTest, SharedModelImportsItsStoreysByName) {
  HS_NEED_SHARED_IFC();
  choose({0, 1, 2});
  BIFC_CImportHandle* h = BIFC_Open((std::string(HS_IFC_DATA_DIR) + "/ac16_unicode.ifc").c_str(), &host);
  EXPECT_EQ(BIFC_Import(h, zum, nullptr), 0);
  BIFC_Close(h);
  std::vector<BGB_CSheet*> sheets = hs::test::sheetsOf(zum);
  ASSERT_EQ(sheets.size(), 4u);
  EXPECT_EQ(sheets[1]->name, "1階");
  EXPECT_EQ(sheets[3]->name, "屋根");
  EXPECT_GT(ofKind(FIG_KIND_GROUP).size(), 5u);
}

}  // namespace
