// The part image control: the figures of a part code read from a component file of the common
// data folder, turned by the control's angle about the part's base point; nothing shown for a
// file or code that is not there, or a file name that reaches out of the folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aif_figdraw.h"
#include "framekit.h"
#include "parts_library.h"
#include "temp_folder.h"

namespace {

class FigDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir.path.empty());
    BGB_sCSys.pathData.SetDirs(dir.path + "/", dir.path + "/");
    const std::string ncp = dir.file("Img.ncp");
    parts_library::writeComponents(ncp, {{"IMG_A", -20, -10, 20, 10, 0}, {"IMG_B", -5, -5, 5, 5, 0}}, {});
    // IMG_A: a line along x from its base point and a polyline; IMG_B: one point elsewhere.
    parts_library::writeFigures(ncp, {{"IMG_A", 16, "0 0 0;20 0 0", ""},
                                      {"IMG_B", 8, "3 4 0", ""},
                                      {"IMG_A", 56, "-20 -10 0;20 10 0;20 -10 0", ""}});
  }
  void TearDown() override { BGB_sCSys.pathData.SetDirs("", ""); }
  TempFolder dir{"figdraw"};
};

TEST_F(FigDraw, TheFiguresOfTheCodeAreShownTurnedAboutTheBasePoint) {
  struct Case {
    double angle;
    tagRPT lineEnd, corner;   // the end of the line at (20, 0), the polyline's second point (20, 10)
  } cases[] = {{0, {20, 0}, {20, 10}}, {90, {0, 20}, {-10, 20}}, {-90, {0, -20}, {10, -20}}, {180, {-20, 0}, {-20, -10}},
               {45, {14.142135623730951, 14.142135623730951}, {7.0710678118654755, 21.213203435596427}}};
  for (const Case& c : cases) {
    AIF_CFigDrawStatic image;
    image.SetCompfileName("Img.ncp");
    image.SetCompAngle(c.angle);
    ASSERT_EQ(image.DrawComp("IMG_A"), 1) << c.angle;
    const auto& shown = image.GetImage();
    ASSERT_EQ(shown.size(), 2u) << c.angle;
    ASSERT_EQ(shown[0].size(), 2u);
    ASSERT_EQ(shown[1].size(), 3u);
    EXPECT_NEAR(shown[0][0].x, 0, 1e-9);
    EXPECT_NEAR(shown[0][0].y, 0, 1e-9);
    EXPECT_NEAR(shown[0][1].x, c.lineEnd.x, 1e-9) << c.angle;
    EXPECT_NEAR(shown[0][1].y, c.lineEnd.y, 1e-9) << c.angle;
    EXPECT_NEAR(shown[1][1].x, c.corner.x, 1e-9) << c.angle;
    EXPECT_NEAR(shown[1][1].y, c.corner.y, 1e-9) << c.angle;
  }
}

TEST_F(FigDraw, NothingIsShownWithoutTheFileOrTheCode) {
  struct Case {
    const char* file;
    const char* code;
  } cases[] = {{"Img.ncp", "IMG_C"},    {"Other.ncp", "IMG_A"}, {"", "IMG_A"},  {"Img.ncp", ""},
               {"../Img.ncp", "IMG_A"}, {"sub/Img.ncp", "IMG_A"}, {"..\\Img.ncp", "IMG_A"},
               {"C:Img.ncp", "IMG_A"}, {"..", "IMG_A"}};
  for (const Case& c : cases) {
    AIF_CFigDrawStatic image;
    image.SetCompfileName(c.file);
    EXPECT_EQ(image.DrawComp(c.code), 0) << c.file << " " << c.code;
    EXPECT_TRUE(image.GetImage().empty());
  }
  // A file outside the folder is not read though it holds the code.
  AIF_CFigDrawStatic image;
  image.SetCompfileName((dir.path + "/Img.ncp").c_str());
  EXPECT_EQ(image.DrawComp("IMG_A"), 0);
  // A drawn image goes when the next one cannot be drawn.
  image.SetCompfileName("Img.ncp");
  ASSERT_EQ(image.DrawComp("IMG_B"), 1);
  EXPECT_EQ(image.GetImage().size(), 1u);
  EXPECT_EQ(image.DrawComp("IMG_C"), 0);
  EXPECT_TRUE(image.GetImage().empty());
}

}  // namespace
