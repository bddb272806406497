// The pieces of a valve unit set into a run: they take the member's look and are listed in
// child order with the mating flanges after them; a unit with fewer than two ports takes no
// flange; design mode lays none; the neighbours that count as flanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ACD/AcmdBEdit01.h"
#include "ACD/AcmdBEdit01_Comp.h"
#include "ACC_SbsFitWork.h"
#include "part_view.h"
#include "codekit.h"
#include "ventui.h"
#include "forms.h"
#include "part_drawing.h"
#include "parts_library.h"
#include "temp_folder.h"
#include "zbzi.h"
#include "zco_compdisp.h"
#include "zco_comppiece.h"
#include "drawing_view.h"

namespace {

class CompPieces : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    ncp = dir.file("YSS.NCP");
    parts_library::writeComponents(ncp,
                                   {{"VUNIT", -200, -150, 800, 150, 200},
                                    {"ONE", -200, -150, 800, 150, 200},
                                    {"BYPASS", -200, -150, 800, 450, 200}},
                                   {{"VUNIT", -200, 0, 100, -1, 0, 0, 0, "PIPE", 65, 0},
                                    {"VUNIT", 800, 0, 100, 1, 0, 0, 0, "PIPE", 65, 0},
                                    {"ONE", -200, 0, 100, -1, 0, 0, 0, "PIPE", 65, 0},
                                    {"BYPASS", -200, 0, 100, -1, 0, 0, 0, "PIPE", 65, 0},
                                    {"BYPASS", 800, 0, 100, 1, 0, 0, 0, "PIPE", 65, 0}});
    parts_library::writePieces(ncp, {{"VUNIT", "PIPEPSGP", "-200 0 100", "300 0 100", 65},
                                     {"VUNIT", "PIPEPSGP", "300 0 100", "800 0 100", 65},
                                     {"ONE", "PIPEPSGP", "-200 0 100", "800 0 100", 65},
                                     {"BYPASS", "PIPEPSGP", "-200 0 100", "800 0 100", 65},
                                     {"BYPASS", "PIPEPSGP", "0 400 100", "600 400 100", 65}});
  }
  void TearDown() override {
    AGB_sCSys.SetSekkeiMode(0);
    PartDrawing::TearDown();
  }
  B_FigNode* unit(const char* code, const tagRPT& at) {
    if (disp.SeqFileToNodeLink(code, ncp.c_str()) != 1) return nullptr;
    return disp.DrawProc(sheet, at, 0);
  }
  static B_CFormVctPt look() {
    B_CFormVctPt f;
    f.color = 3;
    f.lineType = 2;
    f.lineWidth = 4;
    return f;
  }
  static std::string code(B_FigNode* n) {
    char c[16] = {};
    return zfigBziGetBziCode(n, c) == 1 ? c : "";
  }
  TempFolder dir;
  std::string ncp;
  ZCO_CCompDisp disp;
};

TEST_F(CompPieces, PiecesTakeTheLookAndOpenPortsTakeMatingFlanges) {
  const struct {
    const char* name;
    bool design;
    size_t flanges;
  } cases[] = {{"outside design mode", false, 2}, {"in design mode", true, 0}};
  double y = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AGB_sCSys.SetSekkeiMode(c.design ? 1 : 0);
    B_FigNode* comp = unit("VUNIT", {0, y});
    y += 3000;
    ASSERT_NE(comp, nullptr);
    std::vector<B_FigNode*> out;
    EXPECT_EQ(acmdBziCompPieceAttr(comp, 0, &out, look()), 1);
    ASSERT_EQ(out.size(), 2 + c.flanges);
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(out[i], zcoCompPieceAt(comp, hs::test::port(comp, i).pos, nullptr));
      B_CFormVctPt f;
      ASSERT_EQ(bobjGetForm(out[i], &f), 1);
      EXPECT_EQ(f.color, 3u);
      EXPECT_EQ(f.lineType, 2);
      EXPECT_EQ(f.lineWidth, 4);
    }
    // Each flange stands outside its port, joined to the unit.
    for (size_t i = 2; i < out.size(); ++i) {
      EXPECT_EQ(code(out[i]), "ZFLGPLT10S");
      EXPECT_EQ(hs::test::port(out[i], 0).partner, comp->id);
      EXPECT_EQ(hs::test::port(comp, i - 2).partner, out[i]->id);
    }
  }
}

TEST_F(CompPieces, AUnitWithOnePortTakesTheLookButNoFlange) {
  B_FigNode* comp = unit("ONE", {0, 0});
  ASSERT_NE(comp, nullptr);
  std::vector<B_FigNode*> out;
  EXPECT_EQ(acmdBziCompPieceAttr(comp, 0, &out, look()), 0);
  ASSERT_EQ(out.size(), 1u);
  B_CFormVctPt f;
  ASSERT_EQ(bobjGetForm(out[0], &f), 1);
  EXPECT_EQ(f.lineWidth, 4);
  EXPECT_EQ(hs::test::port(comp, 0).partner, 0u);
}

TEST_F(CompPieces, FlangedNeighbours) {
  // A pipe joined at its end to the member named; a pipe alone.
  const struct {
    const char* neighbour;
    int flanged;
  } cases[] = {{"ZVLVGF10OF", 1}, {"ZFLGPLT10S", 1}, {"PIPEPSGP", 0}, {"ZVLVGB10IS", 0}, {nullptr, 0}};
  double y = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.neighbour ? c.neighbour : "none");
    B_FigNode* pipe = part("PIPEPSGP", {0, y, 0}, {1000, y, 0}, 65, 0, 0);
    ASSERT_NE(pipe, nullptr);
    if (c.neighbour) {
      B_FigNode* n = part(c.neighbour, {1000, y, 0}, {1200, y, 0}, 65, 0, 0);
      ASSERT_NE(n, nullptr);
      zfigSetBziSetugoInfo(pipe, 0, 0, nullptr, nullptr);
      ASSERT_EQ(hs::test::port(pipe, 1).partner, n->id);
      EXPECT_EQ(acmdBziIsPairType(Z_CBzi(n, 0)), 0);   // no part of the tables is of a pair type
    }
    EXPECT_EQ(acmdBziHasFlangedNeighbour(pipe), c.flanged);
    y += 2000;
  }
}

// The bypass of a unit stands 400 off the line of its ports: it is the one piece collected, and
// laid again about the line of the ports it stands 400 on the other side, at its own level.
TEST_F(CompPieces, PiecesOffThePortLineAreCollectedAndGoOverToTheOtherSide) {
  B_FigNode* comp = unit("BYPASS", {0, 0});
  ASSERT_NE(comp, nullptr);
  ASSERT_EQ(acmdCompCollectParts(comp), 1);
  ASSERT_EQ(acmdBziSounyuWork.compPieceList.size(), 1u);
  B_FigNode* bypass = acmdBziSounyuWork.compPieceList[0];
  EXPECT_TRUE(acmdBziSounyuWork.compMarkList.empty());
  tagACC_SbsPortPair cand;
  cand.a = 0;
  cand.b = 1;
  ASSERT_EQ(acmdCompPortsReset(comp, cand), 1);
  ASSERT_EQ(bfigIsAlive(bypass), 1);
  const std::vector<tagRPT3> axis = hs::test::partOf(bypass).axis;
  ASSERT_GE(axis.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(axis[i].y, -400, 1e-6) << i;
    EXPECT_NEAR(axis[i].z, 100, 1e-6) << i;
  }
  EXPECT_NEAR(axis[0].x, 0, 1e-6);
  EXPECT_NEAR(axis[1].x, 600, 1e-6);
  // A port pair the unit has not, and a figure that is no component.
  cand.b = 5;
  EXPECT_EQ(acmdCompPortsReset(comp, cand), 0);
  cand.b = 1;
  EXPECT_EQ(acmdCompPortsReset(bypass, cand), 0);
  acmdBziSounyuWork.compPieceList.clear();
}

TEST_F(CompPieces, AUnitWithAllItsPiecesOnThePortLineOrOnePortCollectsNothing) {
  B_FigNode* vunit = unit("VUNIT", {0, 0});
  ASSERT_NE(vunit, nullptr);
  EXPECT_EQ(acmdCompCollectParts(vunit), 1);
  EXPECT_TRUE(acmdBziSounyuWork.compPieceList.empty());
  B_FigNode* one = unit("ONE", {0, 3000});
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(acmdCompCollectParts(one), 0);
  EXPECT_TRUE(acmdBziSounyuWork.compPieceList.empty());
  EXPECT_EQ(acmdCompCollectParts(nullptr), 0);
}

}  // namespace
