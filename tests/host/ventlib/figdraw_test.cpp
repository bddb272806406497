// The part image control: the figures of a part code read from a component file of the common
// data folder, turned by the control's angle about the part's base point; nothing shown for a
// file or code that is not there, or a file name that reaches out of the folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "aif_figdraw.h"
#include "framekit.h"
#include "parts_library.h"
#include "temp_folder.h"
#include "win32/win32_internal.h"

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

// A component file in a folder of the common data folder is read by its folder and name; a
// folder or name that reaches out of it, or names a drive, is not.
TEST_F(FigDraw, AFileInAFolderOfTheCommonDataFolderIsReadByItsFolderAndName) {
  std::filesystem::create_directory(dir.file("Kucho"));
  const std::string ncp = dir.file("Kucho/Sub.ncp");
  parts_library::writeComponents(ncp, {{"IMG_S", -8, -8, 8, 8, 0}, {"BOX_S", -30, -15, 30, 15, 0}}, {});
  parts_library::writeFigures(ncp, {{"IMG_S", 56, "-8 -8 0;8 8 0", ""}});
  AIF_CFigDrawStatic image;
  image.SetCompfileName("Kucho", "Sub.ncp");
  ASSERT_EQ(image.DrawComp("IMG_S"), 1);
  ASSERT_EQ(image.GetImage().size(), 1u);
  EXPECT_EQ(image.GetImage()[0][1].x, 8);
  struct Case {
    const char* folder;
    const char* name;
  } refused[] = {{"..", "Sub.ncp"}, {"Kucho/..", "Sub.ncp"}, {"C:", "Sub.ncp"}, {"Kucho", "../Img.ncp"},
                 {"Kucho", "Img.ncp"}, {".", "Sub.ncp"}};
  for (const Case& c : refused) {
    image.SetCompfileName(c.folder, c.name);
    EXPECT_EQ(image.DrawComp("IMG_S"), 0) << c.folder << " " << c.name;
  }
  // A part without figures of its own shows its box from that file.
  image.SetCompfileName("Kucho", "Sub.ncp");
  image.SetDrawFigData("BOX_S", 0);
  ASSERT_EQ(image.DrawFigToCtrl(), 1);
  ASSERT_EQ(image.GetImage().size(), 1u);
  EXPECT_EQ(image.GetImage()[0][2].x, 30);
  EXPECT_EQ(image.GetImage()[0][2].y, 15);
  // The one-name form reads the common data folder itself again.
  image.SetCompfileName("Img.ncp");
  EXPECT_EQ(image.DrawComp("IMG_A"), 1);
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

namespace {

// The extent of an image in plan: min x, min y, max x, max y.
std::vector<double> extent(const std::vector<std::vector<tagRPT>>& image) {
  std::vector<double> e{1e300, 1e300, -1e300, -1e300};
  for (const auto& f : image)
    for (const tagRPT& p : f) {
      e[0] = std::min(e[0], p.x), e[1] = std::min(e[1], p.y);
      e[2] = std::max(e[2], p.x), e[3] = std::max(e[3], p.y);
    }
  return e;
}

// The last picture noted in the host's log.
const hs::Event* lastPicture() {
  const hs::Event* last = nullptr;
  for (const hs::Event& e : hs::events())
    if (e.kind == "picture") last = &e;
  return last;
}

}  // namespace

// A part code is drawn as the part engine works out a piece of a sample size, from above: a
// damper 300 long (it takes its length from its points) and as wide as a 400 x 300 duct, a
// round one 250 across, a 50A gate valve 125 long (two and a half times its size) and as wide as
// the pipe (60.5), its handle standing out half its length; a figure name is read from the
// component file. The drawing is noted with what the picture holds.
TEST_F(FigDraw, APartCodeOrAFigureIsDrawnFromAbove) {
  struct Case {
    const char* name;
    const char* file;
    double x0, y0, x1, y1;
  } cases[] = {{"DDCTDMP0VD", "", 0, -200, 300, 200},
               {"DSPIDMP0FD", "", 0, -125, 300, 125},
               {"ZVLVGF10OF", "", 0, -30.25, 125, 62.5},
               {"IMG_A", "Img.ncp", -20, -10, 20, 10},
               {"BOX_A", "Box.ncp", -30, -15, 30, 15}};
  // A part of a component file without figures of its own shows its box.
  parts_library::writeComponents(dir.file("Box.ncp"), {{"BOX_A", -30, -15, 30, 15, 0}}, {});
  for (const Case& c : cases) {
    AIF_CFigDrawStatic image;
    image.SetCompfileName(c.file);
    image.SetDrawFigData(c.name, 0);
    image.SetDrawBziViewPt(1);
    ASSERT_EQ(image.DrawFigToCtrl(), 1) << c.name;
    const std::vector<double> e = extent(image.GetImage());
    EXPECT_NEAR(e[0], c.x0, 1e-6) << c.name;
    EXPECT_NEAR(e[1], c.y0, 1e-6) << c.name;
    EXPECT_NEAR(e[2], c.x1, 1e-6) << c.name;
    EXPECT_NEAR(e[3], c.y1, 1e-6) << c.name;
    const hs::Event* note = lastPicture();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text, c.name);
    char from[96];
    std::snprintf(from, sizeof from, " from (%g, %g) to (%g, %g)", c.x0, c.y0, c.x1, c.y1);
    EXPECT_NE(note->detail.find(from), std::string::npos) << note->detail;
    EXPECT_EQ(note->detail.rfind(std::to_string(image.GetImage().size()) +
                                     (image.GetImage().size() == 1 ? " figure from" : " figures from"), 0),
              0u)
        << note->detail;
  }
}

// Nothing is drawn for a name that is neither a part code nor a figure of the file, for an empty
// name, or in a view other than from above; what was shown before goes.
TEST_F(FigDraw, NothingIsDrawnForAnUnknownNameOrView) {
  AIF_CFigDrawStatic image;
  image.SetCompfileName("Img.ncp");
  image.SetDrawFigData("DDCTDMP0VD", 0);
  ASSERT_EQ(image.DrawFigToCtrl(), 1);
  for (const char* name : {"A0111DDCT01FLG", "", "IMG_C"}) {
    image.SetDrawFigData(name, 0);
    EXPECT_EQ(image.DrawFigToCtrl(), 0) << name;
    EXPECT_TRUE(image.GetImage().empty()) << name;
    ASSERT_NE(lastPicture(), nullptr);
    EXPECT_EQ(lastPicture()->detail, "nothing drawn");
  }
  image.SetDrawFigData("DDCTDMP0VD", 0);
  image.SetDrawBziViewPt(2);
  EXPECT_EQ(image.DrawFigToCtrl(), 0);
  EXPECT_TRUE(image.GetImage().empty());
}
