// A placed component's 3-D size and placement, and the view its outline shows to a viewer once
// turned as each of the six views of a part is seen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "forms.h"
#include "geomkit.h"
#include "lmtrans3d_form.h"
#include "lmtrans_view.h"
#include "part_drawing.h"
#include "parts_library.h"
#include "zco_comp3d.h"
#include "zco_compdisp.h"

namespace {

class CompViewKey : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    dir = std::filesystem::temp_directory_path() / ("comp_view_key_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    file = (dir / "LIB.NCP").string();
    // 300 long, 100 wide, 80 high, its base point 100 from its left end.
    parts_library::writeComponents(file, {{"U-A", -100, -50, 200, 50, 80}}, {});
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    PartDrawing::TearDown();
  }
  std::filesystem::path dir;
  std::string file;
};

B_CFormVctPt outlineOf(const ZCO_3DDisposInfo& info) {
  B_CFormVctPt f;
  for (const tagRPT3& p : info.outline) f.Add(p);
  return f;
}

TEST_F(CompViewKey, PlacementAndSizeOfAPlacedPart) {
  ZCO_CCompDisp disp;
  ASSERT_EQ(disp.SeqFileToNodeLink("U-A", file.c_str()), 1);
  B_FigNode* placed = disp.DrawProc(sheet, tagRPT{1000, 500}, 30);
  ASSERT_NE(placed, nullptr);
  ZCO_3DDisposInfo info;
  ASSERT_EQ(zcompGet3DDisposInfo(placed, &info), 1);
  EXPECT_NEAR(info.base.x, 1000, 1e-9);
  EXPECT_NEAR(info.base.y, 500, 1e-9);
  EXPECT_NEAR(info.angle, 30, 1e-9);
  EXPECT_NEAR(info.size.x, 300, 1e-9);
  EXPECT_NEAR(info.size.y, 100, 1e-9);
  EXPECT_NEAR(info.size.z, 80, 1e-9);
  // The outline in the part's own axes: its corner and the ends of its three edges.
  const tagRPT3 expect[4] = {{-100, -50, 0}, {200, -50, 0}, {-100, 50, 0}, {-100, -50, 80}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(info.outline[i].x, expect[i].x, 1e-9) << i;
    EXPECT_NEAR(info.outline[i].y, expect[i].y, 1e-9) << i;
    EXPECT_NEAR(info.outline[i].z, expect[i].z, 1e-9) << i;
  }
  tagRPT3 size;
  EXPECT_EQ(Calc3dSize(placed, &size), 1);
  EXPECT_NEAR(size.x, 300, 1e-9);
  // Scaled, the part reports its new sizes.
  ZCO_ScaleRec scale;
  scale.fx = 2, scale.fy = 1, scale.fz = 1.5;
  ASSERT_EQ(bobjSend(placed, ZCO_MSG_SCALE, &scale), 0);
  ASSERT_EQ(Calc3dSize(placed, &size), 1);
  EXPECT_NEAR(size.x, 600, 1e-9);
  EXPECT_NEAR(size.y, 100, 1e-9);
  EXPECT_NEAR(size.z, 120, 1e-9);
  // A figure that is no component has neither.
  B_FigNode* line = hs::test::makeFigure(sheet, 64);
  hs::test::setPoints(line, {{0, 0, 0}, {100, 0, 0}});
  EXPECT_EQ(zcompGet3DDisposInfo(line, &info), 0);
  EXPECT_EQ(Calc3dSize(line, &size), 0);
  EXPECT_EQ(size.x, 0);
}

// A part of lines along its x axis alone (no width, no height) keeps its three directions in its
// outline, each edge of no size one unit long.
TEST_F(CompViewKey, AFlatPartKeepsItsDirections) {
  parts_library::addBox(file, {"U-L", -1500, 200, 1500, 200, 0});
  ZCO_CCompDisp disp;
  ASSERT_EQ(disp.SeqFileToNodeLink("U-L", file.c_str()), 1);
  ZCO_3DDisposInfo info;
  ASSERT_EQ(zcompGet3DDisposInfo(disp.GetPartNode(), &info), 1);
  EXPECT_NEAR(info.size.y, 0, 1e-9);
  EXPECT_NEAR(info.size.z, 0, 1e-9);
  const tagRPT3 expect[4] = {{-1500, 200, 0}, {1500, 200, 0}, {-1500, 201, 0}, {-1500, 200, 1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(info.outline[i].x, expect[i].x, 1e-9) << i;
    EXPECT_NEAR(info.outline[i].y, expect[i].y, 1e-9) << i;
    EXPECT_NEAR(info.outline[i].z, expect[i].z, 1e-9) << i;
  }
  // Seen as the left view, its left side faces the viewer.
  const tagRPT3 left{-1, 0, 0}, up{0, 0, 100};
  lmtrans3dSetTurnZ(&left);
  B_CFormVctPt turned = outlineOf(info);
  lmtrans3dPoly(&turned, &turned);
  lmtrans3dSetTurnZ(nullptr);
  char key = 0;
  double angle = -1;
  ASSERT_EQ(zcompGetViewCodeKey(&turned, &up, &key, &angle), 1);
  EXPECT_EQ(key, '4');
  EXPECT_NEAR(angle, 0, 1e-9);
}

// The six views: the turn the view is seen with, the view vector, and the key and angle that
// come out for a part lying as it was registered.
TEST_F(CompViewKey, EachViewTurnShowsItsOwnFace) {
  ZCO_CCompDisp disp;
  ASSERT_EQ(disp.SeqFileToNodeLink("U-A", file.c_str()), 1);
  ZCO_3DDisposInfo info;
  ASSERT_EQ(zcompGet3DDisposInfo(disp.GetPartNode(), &info), 1);
  struct Case {
    tagRPT3 turn;
    bool aboutY;
    double viewZ;
    char key;
    double angle;
  } const cases[6] = {{{0, 0, 1}, false, 100, '0', 0},  {{0, -1, 0}, false, 100, '1', 0},
                      {{0, 1, 0}, false, 100, '2', 0},  {{1, 0, 0}, true, 100, '3', 90},
                      {{-1, 0, 0}, false, 100, '4', 0}, {{0, 0, -1}, false, -100, '5', 0}};
  for (int v = 0; v < 6; ++v) {
    const Case& c = cases[v];
    if (c.aboutY) lmtrans3dSetTurnY(&c.turn);
    else lmtrans3dSetTurnZ(&c.turn);
    B_CFormVctPt turned = outlineOf(info);
    lmtrans3dPoly(&turned, &turned);
    const tagRPT3 view{0, 0, c.viewZ};
    char key = 0;
    double angle = -1;
    ASSERT_EQ(zcompGetViewCodeKey(&turned, &view, &key, &angle), 1) << v;
    EXPECT_EQ(key, c.key) << v;
    EXPECT_NEAR(angle, c.angle, 1e-9) << v;
  }
  lmtrans3dSetTurnZ(nullptr);
}

TEST_F(CompViewKey, ATurnedPartShowsItsTurnAndRefusesABrokenOutline) {
  // Turned by 30 in plan, the top is still seen from above, its x edge at 30.
  B_CFormVctPt f;
  const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
  for (const tagRPT3& p : {tagRPT3{0, 0, 0}, tagRPT3{300 * c, 300 * s, 0}, tagRPT3{-100 * s, 100 * c, 0}, tagRPT3{0, 0, 80}})
    f.Add(p);
  const tagRPT3 up{0, 0, 100}, down{0, 0, -1}, none{0, 0, 0};
  char key = 0;
  double angle = 0;
  ASSERT_EQ(zcompGetViewCodeKey(&f, &up, &key, &angle), 1);
  EXPECT_EQ(key, '0');
  EXPECT_NEAR(angle, 30, 1e-9);
  ASSERT_EQ(zcompGetViewCodeKey(&f, &down, &key, &angle), 1);
  EXPECT_EQ(key, '5');
  // Laid on its back (its front upward), the viewer above sees the front.
  B_CFormVctPt lying;
  for (const tagRPT3& p : {tagRPT3{0, 0, 0}, tagRPT3{300, 0, 0}, tagRPT3{0, 0, -100}, tagRPT3{0, 80, 0}}) lying.Add(p);
  ASSERT_EQ(zcompGetViewCodeKey(&lying, &up, &key, &angle), 1);
  EXPECT_EQ(key, '1');
  // No view vector, too few points, an edge of no length: nothing.
  key = 'x';
  EXPECT_EQ(zcompGetViewCodeKey(&f, &none, &key, &angle), 0);
  B_CFormVctPt three;
  for (int i = 0; i < 3; ++i) three.Add(f.GetPt(uint32_t(i)));
  EXPECT_EQ(zcompGetViewCodeKey(&three, &up, &key, &angle), 0);
  B_CFormVctPt line = f;
  line.SetPt(2, f.GetPt(0));
  line.SetPt(3, f.GetPt(0));
  EXPECT_EQ(zcompGetViewCodeKey(&line, &up, &key, &angle), 0);
  EXPECT_EQ(key, 'x');
  // A flat part (no height) turned to show its left side: its height edge is completed from
  // its x and y edges, so the face toward the viewer is still found.
  B_CFormVctPt flat;
  for (const tagRPT3& p : {tagRPT3{0, 0, 0}, tagRPT3{0, 0, -300}, tagRPT3{0, 100, 0}, tagRPT3{0, 0, 0}}) flat.Add(p);
  ASSERT_EQ(zcompGetViewCodeKey(&flat, &up, &key, &angle), 1);
  EXPECT_EQ(key, '4');
  EXPECT_NEAR(angle, 0, 1e-9);
}

}  // namespace
