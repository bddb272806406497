// Product figures in the host drawing: faces and groups of the solids with their IFC-type
// record, the assembly of own, part and feature figures, the error tag and the incomplete
// layer, and grid axes; checked on the drawing the host keeps.
#include "BIFC_CProductFig.h"
#include "bform.h"
#include "figstore.h"
#include "drawing_maker.h"
#include "drawing_view.h"
#include "forms.h"
#include "framekit.h"
#include "shape_support.h"

namespace {

using bifctest::Model;
using A = BIFC_RepTestAccess;
using V = BIFC_CVect;

// Representations of a small model are turned into figures in a fresh host drawing, and the
// drawing is then read back. own() makes the figures of one representation, Assemble joins own,
// part and feature figures into one result, and Place gives that result its final layer or hands
// it to a list. Tests about problems open a sheet log and then an item on it, and do their work
// while that item is in scope, since the tag belongs to the current item. The fixture supplies the
// drawing and the layer that the figures are made with.
class ProductFigures : public bifctest::Test {
 protected:
  // Runs before each test, so no figures are left over from another one. The layer name and the
  // number 5 set here are what the tagging test later looks for.
  void SetUp() override {
    zum = hs::test::newDrawing();
    attr.LayerIF().SetEntity(1, "壁", 5);
  }
  // The returned function holds rep by reference, so rep must live as long as the walk is used.
  // The step is passed on to getFig, which lets the caller go through the items one by one.
  BIFC_CProductFig::Walk walk(BIFC_CRepresentation& rep) {
    return [&rep](unsigned step, BIFC_SweptFigList& f, BIFC_PolyhedronList& p) { return A::getFig(rep, step, f, p); };
  }
  // The own figures of a representation of the model.
  std::vector<B_FigNode*> own(const Model& m, long rep, uint32_t flags, const char* type, const B_CStdAttr& a) {
    BIFC_CRepresentation r(m[rep]);
    std::vector<B_FigNode*> figs;
    // r outlives this call, as the walk needs. The figures are made on the first sheet of the
    // drawing, and the list returned only points to them.
    BIFC_CProductFig::OwnFigures(r, walk(r), zum->firstSheet, a, flags, type, figs);
    return figs;
  }
  BGB_CZum* zum = nullptr;
  B_CStdAttr attr{56};
};

// #11 a 400 x 200 column 3000 high at (1000, 0, 0); #21 two boxes (two items).
const std::string kModel = std::string(shapetest::kHead) +
    "#7=IFCCARTESIANPOINT((1000.,0.,0.));\n#8=IFCAXIS2PLACEMENT3D(#7,#2,#3);\n"
    "#10=IFCRECTANGLEPROFILEDEF(.AREA.,$,#6,400.,200.);\n#11=IFCEXTRUDEDAREASOLID(#10,#8,#2,3000.);\n"
    "#12=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(#11));\n"
    "#13=IFCBOUNDINGBOX(#1,10.,10.,10.);\n#14=IFCBOUNDINGBOX(#7,10.,10.,10.);\n"
    "#21=IFCSHAPEREPRESENTATION($,'Body','BoundingBox',(#13,#14));\n";

TEST_F(ProductFigures, ColumnSolidIsOneGroupOfFacesWithItsRecord) {
  Model m(kModel);
  // The row 0x01010000 with figure type 1 and a rectangular base gets 1 in its low digits, hence
  // 0x01010001.
  const uint32_t flags = BIFC_CProductFig::EgaraFlags(0x01010000, 1, BIFC_CSweptFig::BASE_RECTANGLE, false);
  EXPECT_EQ(flags, 0x01010001u);
  std::vector<B_FigNode*> figs = own(m, 12, flags, "IfcColumn", attr);
  ASSERT_EQ(figs.size(), 1u);
  B_FigNode* group = figs[0];
  // The low 16 bits of the handle ID tell the kind of figure.
  EXPECT_EQ(bfigHandleID(group) & 0xFFFF, FIG_KIND_GROUP);
  const auto faces = hs::test::childrenOf(group);
  ASSERT_EQ(faces.size(), 6u);
  // Start values beyond any real coordinate, so that the first point replaces both. Had no point
  // been read, the checks after the loop would fail.
  double zmin = 1e300, zmax = -1e300;
  for (B_FigNode* f : faces) {
    EXPECT_EQ(bfigHandleID(f) & 0xFFFF, FIG_KIND_FACE);
    B_CFormVctPt form;
    ASSERT_EQ(bobjGetForm(f, &form), 1);
    EXPECT_EQ(form.GetNum(), 5u);
    EXPECT_EQ(form.layer, attr.layer);
    for (const tagRPT3& p : form.Points()) {
      // The profile is 400 wide about its placement at x = 1000, so each corner is at 1000 - 200
      // or 1000 + 200. This shows that the placement #8 was applied.
      EXPECT_TRUE(std::fabs(p.x - 800) < 1e-9 || std::fabs(p.x - 1200) < 1e-9) << p.x;
      zmin = std::min(zmin, p.z);
      zmax = std::max(zmax, p.z);
    }
  }
  EXPECT_DOUBLE_EQ(zmin, 0);
  EXPECT_DOUBLE_EQ(zmax, 3000);
  uint32_t read = 0;
  CString type;
  ASSERT_TRUE(BIFC_CProductFig::ReadEgaraAttr(group, read, type));
  EXPECT_EQ(read, 0x01010001u);
  EXPECT_STREQ(type, "IfcColumn");
  // The record is kept on the group only; a single face has none to read.
  EXPECT_FALSE(BIFC_CProductFig::ReadEgaraAttr(faces[0], read, type));
  EXPECT_FALSE(BIFC_CProductFig::AttachEgaraAttr(nullptr, 1, "x"));
}

// The meaning of a base kind depends on the figure type: a rectangle adds 1 for types 1 and 4 but
// nothing for type 3, and a circle adds 3 for type 1 but nothing for type 4.
TEST_F(ProductFigures, RecordFlagsByKind) {
  using B = BIFC_CSweptFig;
  const struct {
    uint32_t row;
    int figType;
    B::BaseType kind;
    // Makes a difference in the type 5 rows, where it alone turns 0x01060000 into 0x01060001.
    bool ceiling;
    uint32_t flags;
  } cases[] = {
      {0x01010000, 1, B::BASE_RECTANGLE, false, 0x01010001}, {0x01010000, 1, B::BASE_CIRCLE, false, 0x01010003},
      {0x01010000, 1, B::BASE_NONE, false, 0x01010002},      {0x01020000, 2, B::BASE_TRAPEZIUM, false, 0x01020001},
      {0x01020000, 2, B::BASE_ARCW, false, 0x01020002},      {0x01020000, 2, B::BASE_NONE, false, 0x01020000},
      {0x01050000, 4, B::BASE_RECTANGLE, false, 0x01050001}, {0x01050000, 4, B::BASE_CIRCLE, false, 0x01050000},
      {0x01060000, 5, B::BASE_NONE, true, 0x01060001},       {0x01060000, 5, B::BASE_NONE, false, 0x01060000},
      {0x01100000, 3, B::BASE_RECTANGLE, false, 0x01100000},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BIFC_CProductFig::EgaraFlags(c.row, c.figType, c.kind, c.ceiling), c.flags) << c.figType << " " << c.kind;
  // The answer changes between 0x10001 and 0x10002, and -1 falls on the true side.
  EXPECT_FALSE(BIFC_CProductFig::VoidsOut(2));
  EXPECT_FALSE(BIFC_CProductFig::VoidsOut(0x10001));
  EXPECT_TRUE(BIFC_CProductFig::VoidsOut(0x10002));
  EXPECT_TRUE(BIFC_CProductFig::VoidsOut(-1));
}

// The wall's own group is itself the result: no further group is put around it, and the openings
// become its children.
TEST_F(ProductFigures, WallWithTwoOpeningsAttachesThemToItsOwnGroup) {
  Model m(kModel);
  std::vector<B_FigNode*> wall = own(m, 12, 0x01020001, "IfcWallStandardCase", attr);
  B_CStdAttr openingAttr = attr;
  openingAttr.flags |= 0x80000000u;
  std::vector<B_FigNode*> features = own(m, 21, 0x00060000, "IfcOpeningElement", openingAttr);
  // #21 has two items and each becomes a figure of its own, which gives the two openings.
  ASSERT_EQ(features.size(), 2u);
  std::vector<B_FigNode*> parts;
  // Making the wall and the openings may leave events behind. Clearing them here ties the redraw
  // found below to Assemble.
  hs::clearEvents();
  B_FigNode* result = BIFC_CProductFig::Assemble(wall, parts, features, 0x01020001, "IfcWallStandardCase");
  ASSERT_EQ(result, wall[0]);
  for (B_FigNode* f : features) EXPECT_EQ(bfigNodeFounder(f), result);
  // The openings have left the top level of the drawing, where only the wall remains.
  EXPECT_EQ(hs::test::figures(zum), std::vector<B_FigNode*>{result});
  bool refreshed = false;
  for (const hs::Event& e : hs::events()) refreshed = refreshed || (e.text == "redraw" && e.code == 0xFFFF);
  EXPECT_TRUE(refreshed);
}

// Covers an assembly without figures of its own: what comes back depends on whether there is one
// part, several, or none.
TEST_F(ProductFigures, PartsAloneAndNothingOwn) {
  Model m(kModel);
  // One part: the part's figure is the result.
  {
    std::vector<B_FigNode*> none, features, parts = own(m, 12, 1, "IfcMember", attr);
    B_FigNode* result = BIFC_CProductFig::Assemble(none, parts, features, 0x02020000, "IfcElementAssembly");
    // A single part gets no group around it, so the same pointer comes back.
    EXPECT_EQ(result, parts[0]);
  }
  // Several parts: one group of them with the record.
  {
    std::vector<B_FigNode*> none, features, parts = own(m, 21, 1, "IfcMember", attr);
    ASSERT_EQ(parts.size(), 2u);
    B_FigNode* result = BIFC_CProductFig::Assemble(none, parts, features, 0x02020000, "IfcElementAssembly");
    ASSERT_NE(result, nullptr);
    // The comparison covers the order too: the children stand in the group as the parts did in the
    // list.
    EXPECT_EQ(hs::test::childrenOf(result), parts);
    uint32_t flags = 0;
    CString type;
    ASSERT_TRUE(BIFC_CProductFig::ReadEgaraAttr(result, flags, type));
    EXPECT_EQ(flags, 0x02020000u);
    EXPECT_STREQ(type, "IfcElementAssembly");
  }
  // Openings only: they are deleted again and there is no result.
  const size_t before = hs::test::figures(zum).size();
  std::vector<B_FigNode*> none, parts, features = own(m, 21, 0x00060000, "IfcOpeningElement", attr);
  // Assemble is handed the features list itself; the copy keeps the pointers to check, whatever
  // happens to that list.
  std::vector<B_FigNode*> made = features;
  EXPECT_EQ(BIFC_CProductFig::Assemble(none, parts, features, 0, ""), nullptr);
  for (B_FigNode* f : made) EXPECT_FALSE(bfigIsAlive(f));
  EXPECT_EQ(hs::test::figures(zum).size(), before);
}

// The figure of the column is complete. The tag and the change of layer come only from the line
// logged for the item.
TEST_F(ProductFigures, ProblemItemIsTaggedAndMovedToTheIncompleteLayer) {
  bifctest::Log log;
  Model m(kModel + "#30=IFCCOLUMN('1hmUg1hfv4UPf0UtHFe7ta',$,'C1',$,$,$,$,$);\n");
  BIFC_CLogManager::StartSheetLog("1F");
  B_FigNode* result = nullptr;
  {
    // Opened before the figures are made and kept until Place has run, so that the problem still
    // counts as this column's when the tag is written.
    BIFC_CLogManager item(m[30], true);
    std::vector<B_FigNode*> figs = own(m, 12, 0x01010001, "IfcColumn", attr);
    BIFC_CLogManager::Failed("BIFC_CFig", "SetObject", "something lost", 513);   // a user line
    std::vector<B_FigNode*> parts, features;
    result = BIFC_CProductFig::Assemble(figs, parts, features, 0x01010001, "IfcColumn");
    ASSERT_NE(result, nullptr);
    // A null list places the figure as a product of its own; a child is given a list instead, as
    // in the next test.
    BIFC_CProductFig::Place(result, attr, nullptr);
  }
  // The tag: a text "[001]" on the tag layer of the same layer group, at the right end of the
  // longest side of the column's plan (the 3000 long vertical edges stand in plan as points;
  // the longest plan side is a 400 long one, whose right end is (1200, -100)).
  std::vector<B_FigNode*> texts;
  for (B_FigNode* f : hs::test::figures(zum))
    if ((bfigHandleID(f) & 0xFFFF) == FIG_KIND_TEXT) texts.push_back(f);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(hs::test::textOf(texts[0]), "[001]");
  // Serves only to look up a layer: the number read from the figure is put in, and LayerIF() then
  // gives its name and application number.
  B_CStdAttr tagAttr{112};
  tagAttr.layer = hs::test::layerOf(texts[0]);
  EXPECT_STREQ(tagAttr.LayerIF().GetLayerName(), "____IFC_エラー情報タグ");
  EXPECT_EQ(tagAttr.LayerIF().GetApliNo(), 5);
  B_CFormVctPt tagForm;
  ASSERT_EQ(bobjGetForm(texts[0], &tagForm), 1);
  // 1000 + 400 / 2 = 1200, and y is -200 / 2 = -100. The plan has two sides 400 long, at y = -100
  // and y = 100; the tag stands on the first.
  EXPECT_DOUBLE_EQ(tagForm.GetPt(0).x, 1200);
  EXPECT_DOUBLE_EQ(tagForm.GetPt(0).y, -100);
  // The column on "壁(不完全)".
  B_CStdAttr moved{56};
  moved.layer = hs::test::layerOf(result);
  // The name is that of the original layer with an ending added, while the number 5 stays as it
  // was.
  EXPECT_STREQ(moved.LayerIF().GetLayerName(), "壁(不完全)");
  EXPECT_EQ(moved.LayerIF().GetApliNo(), 5);
}

// No item is opened and nothing is logged, so Place only adds the figure to the list. Its faces
// keep the layer they were made with, and no text appears.
TEST_F(ProductFigures, ChildWithoutProblemGoesToItsListUntagged) {
  Model m(kModel);
  std::vector<B_FigNode*> figs = own(m, 12, 1, "IfcColumn", attr), parts, features, out;
  B_FigNode* result = BIFC_CProductFig::Assemble(figs, parts, features, 1, "IfcColumn");
  BIFC_CProductFig::Place(result, attr, &out);
  EXPECT_EQ(out, std::vector<B_FigNode*>{result});
  EXPECT_EQ(hs::test::layerOf(hs::test::childrenOf(result)[0]), attr.layer);
  for (B_FigNode* f : hs::test::figures(zum)) EXPECT_NE(bfigHandleID(f) & 0xFFFF, FIG_KIND_TEXT);
}

// Nothing is reported by hand here. The low level of the representation is enough to make a line
// for the item, although both figures are made.
TEST_F(ProductFigures, RepresentationSentenceBecomesAUserLine) {
  bifctest::Log log;
  Model m(kModel + "#30=IFCCOLUMN('1hmUg1hfv4UPf0UtHFe7ta',$,'C1',$,$,$,$,$);\n");
  BIFC_CLogManager::StartSheetLog("1F");
  {
    BIFC_CLogManager item(m[30], true);
    std::vector<B_FigNode*> figs = own(m, 21, 1, "IfcColumn", attr);   // bounding boxes only: level 10
    EXPECT_EQ(figs.size(), 2u);
    CString tag;
    // Must be asked while the item is in scope. The first item with a problem on the sheet has the
    // number 001.
    EXPECT_TRUE(BIFC_CLogManager::CheckItemLogInfo(tag));
    EXPECT_STREQ(tag, "[001]");
  }
}

// Only #9 is complete. #10 lacks its sense and #11 its curve, and either gap makes InitObject
// return false.
TEST_F(ProductFigures, GridAxisNeedsItsCurveAndSense) {
  bifctest::Log log;
  Model m(std::string(shapetest::kHead) +
          "#7=IFCCARTESIANPOINT((0.,1000.));\n#8=IFCPOLYLINE((#5,#7));\n"
          "#9=IFCGRIDAXIS('A',#8,.T.);\n#10=IFCGRIDAXIS($,#8,$);\n#11=IFCGRIDAXIS('B',$,.T.);\n");
  BIFC_CGridAxis a, b, c;
  ASSERT_TRUE(a.InitObject(m[9]));
  EXPECT_STREQ(a.AxisTag, "A");
  std::vector<BIFC_CVect> pts;
  ASSERT_TRUE(a.AxisCurve.GetPolylinePoints(pts, true));
  EXPECT_EQ(pts.size(), 2u);
  EXPECT_FALSE(b.InitObject(m[10]));
  EXPECT_FALSE(c.InitObject(m[11]));
  // #10 has no tag either, but the line looked for is the one about the sense. Each count of 1
  // shows that the gap was reported for one axis and not for the others.
  EXPECT_EQ(log.count("SameSense Not Exist"), 1);
  EXPECT_EQ(log.count("AxisCurve Not Exist"), 1);
}

}  // namespace
