// The DXF converter (xlatekit) on small files written by the test: every entity kind it takes
// becomes its figure on the layer of its name, and a file it refuses leaves the drawing as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bgb_layername.h"
#include "bobj_explode.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "host_test.h"
#include "temp_folder.h"
#include "xlatekit.h"

namespace {

class Dxf : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::fig::currentDrawing();
  }
  int convert(const std::string& text) {
    folder.write("a.dxf", text);
    check.appKind = 4;
    return bcnvImportCINet(&check, folder.file("a.dxf").c_str(), "DXFCINET.DX_", zum);
  }
  std::vector<B_FigNode*> figures() const {
    std::vector<B_FigNode*> out;
    BFG_CWalkTop walk(zum);
    for (B_FigNode* f = walk.Current(); f; f = walk.Next()) out.push_back(f);
    return out;
  }
  static std::string entities(const std::string& body) {
    return "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + body +
           "0\nENDSEC\n0\nEOF\n";
  }
  TempFolder folder{"hs_dxf"};
  BGB_CZum* zum = nullptr;
  BCN_CheckData check;
};

TEST_F(Dxf, EveryEntityKindBecomesItsFigureOnItsLayer) {
  ASSERT_EQ(convert(entities("0\nLINE\n8\nA\n10\n0\n20\n0\n30\n0\n11\n100\n21\n0\n31\n0\n"
                             "0\nLWPOLYLINE\n8\nB\n38\n5\n70\n1\n10\n0\n20\n0\n10\n10\n20\n0\n10\n10\n20\n10\n"
                             "0\nPOLYLINE\n8\nB\n66\n1\n70\n0\n0\nVERTEX\n10\n1\n20\n2\n30\n3\n0\nVERTEX\n10\n4\n20\n5\n30\n6\n"
                             "0\nSEQEND\n"
                             "0\nARC\n8\nA\n10\n0\n20\n0\n30\n0\n40\n10\n50\n0\n51\n90\n"
                             "0\nCIRCLE\n8\nA\n62\n3\n10\n5\n20\n5\n30\n0\n40\n2\n"
                             "0\nTEXT\n8\nC\n10\n1\n20\n2\n40\n50\n1\nFAN 1\n"
                             "0\nINSERT\n8\nA\n2\nBLK\n10\n0\n20\n0\n")),
            BCNV_OK);
  const std::vector<B_FigNode*> f = figures();
  ASSERT_EQ(f.size(), 6u);
  EXPECT_EQ(check.made, 6);
  EXPECT_EQ(check.skipped, 1);   // the insert
  const uint32_t kinds[] = {56, 56, 56, 72, 64, 112};
  const char* layers[] = {"A", "B", "B", "A", "A", "C"};
  for (size_t i = 0; i < f.size(); ++i) {
    EXPECT_EQ(f[i]->kind & 0xFFFF, kinds[i]) << i;
    EXPECT_STREQ(bgbLayerName(zum, hs::fig::data(f[i])->layer), layers[i]) << i;
  }
  const FigData& line = *hs::fig::data(f[0]);
  ASSERT_EQ(line.points.size(), 2u);
  EXPECT_DOUBLE_EQ(line.points[1].x, 100);
  // The closed polyline at its elevation comes back to its first vertex.
  const FigData& lw = *hs::fig::data(f[1]);
  ASSERT_EQ(lw.points.size(), 4u);
  EXPECT_DOUBLE_EQ(lw.points[3].x, 0);
  EXPECT_DOUBLE_EQ(lw.points[0].z, 5);
  const FigData& poly = *hs::fig::data(f[2]);
  ASSERT_EQ(poly.points.size(), 2u);
  EXPECT_DOUBLE_EQ(poly.points[1].z, 6);
  // The arc: centre, start at 0 degrees, end at 90 degrees.
  const FigData& arc = *hs::fig::data(f[3]);
  ASSERT_EQ(arc.points.size(), 3u);
  EXPECT_NEAR(arc.points[1].x, 10, 1e-9);
  EXPECT_NEAR(arc.points[2].y, 10, 1e-9);
  EXPECT_EQ(hs::fig::data(f[4])->color, 3u);
  EXPECT_EQ(hs::fig::data(f[5])->text.str(), "FAN 1");
}

TEST_F(Dxf, ARefusedFileLeavesTheDrawingAsItWas) {
  struct Case {
    const char* what;
    std::string text;
    int answer;
  };
  const std::string line = "0\nLINE\n8\nA\n10\n0\n20\n0\n11\n1\n21\n1\n";
  const Case cases[] = {
      {"a coordinate that is no number", entities(line + "0\nLINE\n8\nA\n10\nabc\n20\n0\n"), BCNV_BAD_FORMAT},
      {"an infinite coordinate", entities(line + "0\nCIRCLE\n8\nA\n10\n1e400\n20\n0\n40\n1\n"), BCNV_BAD_FORMAT},
      {"a group code that is no number", entities(line + "x\nLINE\n"), BCNV_BAD_FORMAT},
      {"no EOF", "0\nSECTION\n2\nENTITIES\n" + line + "0\nENDSEC\n", BCNV_BAD_FORMAT},
      {"a section without its end", "0\nSECTION\n2\nENTITIES\n" + line + "0\nEOF\n", BCNV_BAD_FORMAT},
      {"an odd number of lines", entities(line) + "7\n", BCNV_BAD_FORMAT},
      {"plain text", "this is not a drawing\n", BCNV_BAD_FORMAT},
      {"a NUL byte", std::string("0\nSECTION\0\n", 12), BCNV_BAD_FORMAT},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(convert(c.text), c.answer) << c.what;
    EXPECT_TRUE(figures().empty()) << c.what;
  }
  EXPECT_EQ(bcnvImportCINet(&check, folder.file("missing.dxf").c_str(), "", zum), BCNV_NO_FILE);
  EXPECT_EQ(bcnvImportCINet(&check, folder.file("a.dxf").c_str(), "", nullptr), BCNV_NO_DRAWING);
}

TEST_F(Dxf, DegenerateEntitiesArePassedOver) {
  // A circle without radius, a one-vertex polyline and an empty text make no figure.
  ASSERT_EQ(convert(entities("0\nCIRCLE\n8\nA\n10\n0\n20\n0\n40\n0\n"
                             "0\nLWPOLYLINE\n8\nA\n10\n0\n20\n0\n"
                             "0\nTEXT\n8\nA\n10\n0\n20\n0\n1\n\n")),
            BCNV_OK);
  EXPECT_TRUE(figures().empty());
  EXPECT_EQ(check.skipped, 3);
}

}  // namespace

namespace {

TEST_F(Dxf, AnInsertPlacesItsBlockAsOneCompositeFigure) {
  // Block "B" (base 10, 0): a line from its base to (20, 0) on layer 0 and a circle of radius 5
  // at (10, 10) on layer "C". Inserted at (100, 100), turned 90 degrees, twice as large, on "D".
  const std::string text =
      "0\nSECTION\n2\nBLOCKS\n"
      "0\nBLOCK\n2\nB\n10\n10\n20\n0\n30\n0\n"
      "0\nLINE\n8\n0\n10\n10\n20\n0\n11\n20\n21\n0\n"
      "0\nCIRCLE\n8\nC\n10\n10\n20\n10\n40\n5\n"
      "0\nENDBLK\n0\nENDSEC\n"
      "0\nSECTION\n2\nENTITIES\n"
      "0\nINSERT\n8\nD\n2\nB\n10\n100\n20\n100\n41\n2\n42\n2\n50\n90\n"
      "0\nINSERT\n8\nD\n2\nMISSING\n10\n0\n20\n0\n"
      "0\nENDSEC\n0\nEOF\n";
  ASSERT_EQ(convert(text), BCNV_OK);
  const std::vector<B_FigNode*> f = figures();
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0]->kind & 0xFFFF, uint32_t(FIG_KIND_GROUP));
  EXPECT_STREQ(bgbLayerName(zum, hs::fig::data(f[0])->layer), "D");
  const std::vector<B_FigNode*> kids = hs::fig::children(f[0]);
  ASSERT_EQ(kids.size(), 2u);
  // The line: from the insertion point 20 long along +y, on the insert's layer.
  const FigData& line = *hs::fig::data(kids[0]);
  EXPECT_NEAR(line.points[0].x, 100, 1e-9);
  EXPECT_NEAR(line.points[0].y, 100, 1e-9);
  EXPECT_NEAR(line.points[1].x, 100, 1e-9);
  EXPECT_NEAR(line.points[1].y, 120, 1e-9);
  EXPECT_STREQ(bgbLayerName(zum, line.layer), "D");
  // The circle: its centre 20 to the left of the insertion point, radius 10, on its own layer.
  const FigData& circle = *hs::fig::data(kids[1]);
  EXPECT_NEAR(circle.points[0].x, 80, 1e-9);
  EXPECT_NEAR(circle.points[0].y, 100, 1e-9);
  EXPECT_NEAR(circle.points[1].x, 90, 1e-9);
  EXPECT_STREQ(bgbLayerName(zum, circle.layer), "C");
  EXPECT_EQ(check.skipped, 1);   // the insert of a block the file lacks
  // Broken into its pieces: two top-level figures and an empty composite.
  EXPECT_EQ(bobjExplode(f[0], 1), 2);
  EXPECT_EQ(bobjDelete(f[0], 0), 0);
  EXPECT_EQ(figures().size(), 2u);
}

TEST_F(Dxf, ABlockRefusedInsideAnInsertLeavesNothing) {
  const std::string text =
      "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n10\n0\n20\n0\n0\nLINE\n10\nx\n20\n0\n11\n1\n21\n1\n0\nENDBLK\n0\nENDSEC\n"
      "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n0\n20\n0\n11\n1\n21\n1\n0\nINSERT\n2\nB\n10\n0\n20\n0\n0\nENDSEC\n0\nEOF\n";
  EXPECT_EQ(convert(text), BCNV_BAD_FORMAT);
  EXPECT_TRUE(figures().empty());
  // A block inside a block, and a block without its end.
  EXPECT_EQ(convert("0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nA\n0\nBLOCK\n2\nB\n0\nENDBLK\n0\nENDBLK\n0\nENDSEC\n0\nEOF\n"),
            BCNV_BAD_FORMAT);
  EXPECT_EQ(convert("0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nA\n0\nENDSEC\n0\nEOF\n"), BCNV_BAD_FORMAT);
}

}  // namespace
