// The area-check figure of a placed part: a part whose row in the part file has an area-check
// radius is placed with its radii record and, under it, a figure marked as its area-check figure
// holding the circle of the radius about the part's base point; a part without one has neither.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "dao/jet.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "part_drawing.h"
#include "zco_areacheck.h"
#include "zco_comp.h"
#include "zco_compdisp.h"

namespace {

class AreaCheck : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    dir = std::filesystem::temp_directory_path() / ("area_check_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    file = (dir / "LIB.NCP").string();
    ASSERT_EQ(BCO_CComp::CreateFile(file.c_str(), 100, 0), 1);
    hs::dao::Database db;
    db.open(file, false);
    hs::dao::Recordset r(db);
    r.open(dbOpenDynaset, "[部品]", 0);
    for (auto [code, radius] : {std::pair{"P-R", 2500}, std::pair{"P-0", 0}}) {
      r.addNew();
      r.setField("部品コード", code);
      r.setField("X1", -200.0);
      r.setField("Y1", -100.0);
      r.setField("X2", 200.0);
      r.setField("Y2", 100.0);
      r.setField("H", 300.0);
      r.setField("エリア半径", radius);
      r.update();
    }
    db.close();
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    PartDrawing::TearDown();
  }
  B_FigNode* place(const char* code, tagRPT at, double angle) {
    ZCO_CCompDisp disp;
    if (!disp.SeqFileToNodeLink(code, file.c_str())) return nullptr;
    return disp.DrawProc(sheet, at, angle);
  }
  std::filesystem::path dir;
  std::string file;
};

TEST_F(AreaCheck, APartWithARadiusIsPlacedWithItsAreaCheckCircle) {
  B_FigNode* comp = place("P-R", {1000, 2000}, 90);
  ASSERT_NE(comp, nullptr);
  BFG_AttrInfo info;
  const void* radii = bfigAttr(comp, ZCO_ALT_AREA_RADII, &info);
  ASSERT_NE(radii, nullptr);
  ASSERT_EQ(info.length, 16u);
  int32_t words[4];
  std::memcpy(words, radii, sizeof words);
  EXPECT_EQ(words[0], 2500);
  EXPECT_EQ(words[1], 0);
  int32_t asked[4] = {-1, -1, -1, -1};
  ASSERT_EQ(bobjSend(comp, ZCO_MSG_AREA_RADII_GET, asked), 0);
  EXPECT_EQ(asked[0], 2500);
  B_FigNode* area = nullptr;
  int marked = 0;
  for (B_FigNode* c : hs::fig::children(comp))
    if (ZCO_CFigAreaCheck::IsAreaCheck(c)) {
      area = c;
      ++marked;
    }
  ASSERT_EQ(marked, 1);
  const auto circles = hs::fig::children(area);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(circles[0]->kind & 0xFFFF, 64u);
  const auto& pts = hs::fig::data(circles[0])->points;
  ASSERT_EQ(pts.size(), 2u);
  // about the placement point, 2500 out (the turn of the part turns the rim point with it)
  EXPECT_DOUBLE_EQ(pts[0].x, 1000);
  EXPECT_DOUBLE_EQ(pts[0].y, 2000);
  EXPECT_NEAR(std::hypot(pts[1].x - pts[0].x, pts[1].y - pts[0].y), 2500, 1e-9);
  // the component itself and its circle are no area-check figures
  EXPECT_FALSE(ZCO_CFigAreaCheck::IsAreaCheck(comp));
  EXPECT_FALSE(ZCO_CFigAreaCheck::IsAreaCheck(circles[0]));
}

TEST_F(AreaCheck, APartWithoutARadiusHasNoAreaCheck) {
  B_FigNode* comp = place("P-0", {0, 0}, 0);
  ASSERT_NE(comp, nullptr);
  EXPECT_EQ(bfigAttr(comp, ZCO_ALT_AREA_RADII, nullptr), nullptr);
  int32_t asked[4] = {};
  EXPECT_EQ(bobjSend(comp, ZCO_MSG_AREA_RADII_GET, asked), FIG_MSG_REFUSED);
  for (B_FigNode* c : hs::fig::children(comp)) EXPECT_FALSE(ZCO_CFigAreaCheck::IsAreaCheck(c));
  EXPECT_EQ(ZCO_CFigAreaCheck::Create(comp, 0), nullptr);
  EXPECT_EQ(ZCO_CFigAreaCheck::Create(nullptr, 10), nullptr);
}

}  // namespace
