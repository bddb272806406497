// The insert part's preview moved to a point of a sheet: a part registered in three sizes is
// drawn there at the size factor of the drawing it goes into, a part at actual size as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Acd_Insert3.h"
#include "Acd_InsertCtrl.h"
#include "bgb_layername.h"
#include "figure_maker.h"
#include "dao/jet.h"
#include "drawing_maker.h"
#include "figstore.h"
#include "forms.h"
#include "host_test.h"
#include "temp_folder.h"

namespace {

// A component file of two parts, both with the plan box -100..100 x -50..50: "THREE" registered
// in three sizes (factors 1.5, 1.0, 0.5), "ACTUAL" at actual size.
void writeParts(const std::string& ncp) {
  using hs::dao::columnOf;
  hs::dao::Database db;
  db.create(ncp);
  std::vector<hs::dao::FieldDef> f{columnOf("部品コード", dbText)};
  for (const char* n : {"X1", "Y1", "X2", "Y2", "H"}) f.push_back(columnOf(n, dbDouble));
  f.push_back(columnOf("登録方法", dbLong));
  for (const char* n : {"倍率大", "倍率中", "倍率小"}) f.push_back(columnOf(n, dbDouble));
  db.createTable("部品", f);
  hs::dao::Recordset r(db);
  r.open(dbOpenDynaset, "[部品]", 0);
  for (const char* code : {"THREE", "ACTUAL"}) {
    const bool three = std::string(code) == "THREE";
    r.addNew();
    r.setField("部品コード", code);
    r.setField("X1", -100.0);
    r.setField("Y1", -50.0);
    r.setField("X2", 100.0);
    r.setField("Y2", 50.0);
    r.setField("H", 0.0);
    r.setField("登録方法", int64_t(three ? 4 : 1));
    r.setField("倍率大", three ? 1.5 : 0.0);
    r.setField("倍率中", three ? 1.0 : 0.0);
    r.setField("倍率小", three ? 0.5 : 0.0);
    r.update();
  }
  db.close();
}

// The plan extent of the forms drawn (half its width and half its height about the point).
std::pair<double, double> halfExtent(const B_CListForm& forms, const tagRPT& at) {
  double hx = 0, hy = 0;
  for (auto* n = forms.GetFirstNode(); n; n = forms.GetNextNode(n))
    for (const tagRPT3& p : n->form->Points()) hx = std::max(hx, std::abs(p.x - at.x)), hy = std::max(hy, std::abs(p.y - at.y));
  return {hx, hy};
}

class InsertPartMove : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::test::newDrawing();
    writeParts(ncp);
  }
  BGB_CZum* zum = nullptr;
  TempFolder dir{"hs_insert_move"};
  std::string ncp = dir.file("PARTS.NCP");
};

TEST_F(InsertPartMove, AThreeSizePartTakesTheFactorOfTheDrawingsScale) {
  struct Case {
    const char* code;
    double scaleDen;     // the drawing's scale 1 : scaleDen
    double sheetOwn;     // a scale of the sheet's own (0 none)
    double factor;       // the size the outline is drawn at
  };
  const Case cases[] = {
      {"THREE", 50, 0, 1.5},  {"THREE", 69, 0, 1.5},  {"THREE", 70, 0, 1.0},  {"THREE", 100, 0, 1.0},
      {"THREE", 150, 0, 0.5}, {"THREE", 200, 0, 0.5},
      // A sheet of 1:200 in a drawing of 1:50 shows the part at the drawing's size.
      {"THREE", 50, 200, 1.5},
      {"ACTUAL", 50, 0, 1.0}, {"ACTUAL", 200, 0, 1.0},
  };
  const tagRPT at{1000, 2000};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " 1:" << c.scaleDen << " own " << c.sheetOwn);
    zum->scaleDen = c.scaleDen;
    BGB_CSheet* sheet = zum->firstSheet;
    sheet->flagA = sheet->flagB = false;
    if (c.sheetOwn > 0) sheet->SetScale(1, c.sheetOwn);
    Acd_InsertPart part;
    part.Set(c.code, ncp.c_str(), true);
    ASSERT_TRUE(part.HasPreview());
    B_CListForm forms;
    ASSERT_TRUE(part.Move(sheet, at, 0, forms));
    ASSERT_GT(forms.GetEntryNum(), 0u);
    const auto [hx, hy] = halfExtent(forms, at);
    EXPECT_NEAR(hx, 100 * c.factor, 1e-6);
    EXPECT_NEAR(hy, 50 * c.factor, 1e-6);
  }
  // Turned a quarter about the point: the scaled box lies across.
  zum->scaleDen = 200;
  zum->firstSheet->flagA = zum->firstSheet->flagB = false;
  Acd_InsertPart part;
  part.Set("THREE", ncp.c_str(), true);
  B_CListForm forms;
  ASSERT_TRUE(part.Move(zum->firstSheet, at, 90, forms));
  const auto [hx, hy] = halfExtent(forms, at);
  EXPECT_NEAR(hx, 25, 1e-6);
  EXPECT_NEAR(hy, 50, 1e-6);
  // Without a loaded part nothing is drawn.
  Acd_InsertPart empty;
  B_CListForm none;
  EXPECT_FALSE(empty.Move(zum->firstSheet, at, 0, none));
}

// The drawing-layer object of a layer in a figure's own drawing: defined there or not, and no
// drawing without a figure.
class InsertLayerOf : public HostTest {};

TEST_F(InsertLayerOf, LayerObjectInTheFiguresDrawing) {
  BGB_CZum* zum = hs::test::newDrawing();
  B_FigNode* fig = hs::test::makeFigure(zum->firstSheet, 16);
  ASSERT_NE(fig, nullptr);
  int32_t made = bgbLayerAdd(zum, 4, "インサート");
  ASSERT_GT(made, 0);
  const BGB_CIfLayer on = acdIfLayerOf(fig, B_CIfLayer(&made));
  EXPECT_EQ(on.GetZum(), zum);
  EXPECT_EQ(on.GetNumber(), made);
  EXPECT_FALSE(on.IsUndefined());
  int32_t none = 4000;
  EXPECT_TRUE(acdIfLayerOf(fig, B_CIfLayer(&none)).IsUndefined());
  EXPECT_EQ(acdIfLayerOf(nullptr, B_CIfLayer(&made)).GetZum(), nullptr);
}

}  // namespace
