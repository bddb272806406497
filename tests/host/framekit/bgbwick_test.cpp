// Grid lines: the grid system layers, the drawing's grid-line settings and the grid-line record,
// created, read back and kept through a save and an open of the drawing.
#include <gtest/gtest.h>
#include <unistd.h>
#include <cmath>
#include <filesystem>
#include "bgbwick.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "host_test.h"

namespace {
namespace fs = std::filesystem;

// The fixture adds nothing of its own: the tests take the current drawing and its first sheet as
// HostTest leaves them.
class Wick : public HostTest {};

TEST_F(Wick, SystemLayersAreMadeOnceAndSettingsAreKeptPerDrawing) {
  BGB_CZum* zum = hs::fig::currentDrawing();
  // Counted before the four views below, because constructing a view makes its system layer when
  // the drawing lacks it. Index 6 names no system layer, so its view has an empty name and the
  // count grows by 3, not 4.
  const size_t before = hs::fig::layers(zum).size();
  BGB_CIfLayerSysData line(zum, BWICK_SYS_LINE), tag(zum, BWICK_SYS_TAG), level(zum, BWICK_SYS_LEVEL), none(zum, 6);
  EXPECT_EQ(line.GetLayerName(), "通り芯");
  EXPECT_EQ(tag.GetLayerName(), "通り芯符号");
  EXPECT_EQ(level.GetLayerName(), "レベル線");
  EXPECT_EQ(none.GetLayerName(), "");
  EXPECT_NE(line.GetLayerNo(), tag.GetLayerNo());
  EXPECT_EQ(hs::fig::layers(zum).size(), before + 3);
  EXPECT_EQ(BGB_CIfLayerSysData(zum, BWICK_SYS_LINE).GetLayerNo(), line.GetLayerNo());   // found again
  EXPECT_EQ(hs::fig::layers(zum).size(), before + 3);
  // Another layer set as the grid lines' system layer takes its part from then on.
  EXPECT_EQ(BGB_CLayerSysData(zum, 6).SetSysLayer("x"), 0);
  // Naming a layer the drawing does not have yet makes it, hence the count of before + 4. The
  // earlier layer stays in the drawing and only loses its part.
  ASSERT_EQ(BGB_CLayerSysData(zum, BWICK_SYS_LINE).SetSysLayer("別通り芯"), 1);
  EXPECT_EQ(BGB_CIfLayerSysData(zum, BWICK_SYS_LINE).GetLayerName(), "別通り芯");
  EXPECT_NE(BGB_CIfLayerSysData(zum, BWICK_SYS_LINE).GetLayerNo(), line.GetLayerNo());
  EXPECT_EQ(hs::fig::layers(zum).size(), before + 4);
  // Put back because the checks below compare against the first name and the number held in line.
  ASSERT_EQ(BGB_CLayerSysData(zum, BWICK_SYS_LINE).SetSysLayer("通り芯"), 1);

  BGB_ZumWick w = BGB_ZumWick::Of(zum);
  EXPECT_EQ(w.lineLayer, "通り芯");
  EXPECT_EQ(w.flags & 0x000F0000u, 0x00050000u);   // tags at the start of either kind of line
  // Differs from the default 5 in these four bits, so a Set that stored nothing would show in the
  // read below.
  w.flags = 0x000E0000u;
  w.tagHeight = 500;
  BGB_ZumWick::Set(zum, w);
  EXPECT_EQ(BGB_ZumWick::Of(zum).flags, 0x000E0000u);
  EXPECT_EQ(BGB_ZumWick::Of(zum).tagHeight, 500);
  // A second drawing still reads the defaults after the first was changed, which shows that the
  // settings are not shared.
  BGB_CZum* other = hs::fig::addDrawing();
  EXPECT_EQ(BGB_ZumWick::Of(other).flags, BGB_ZumWick{}.flags);

  const B_CStdAttr a = BGB_ZumWick::LayerAttr(zum, "通り芯", BWICK_KIND);
  EXPECT_EQ(a.layer, line.GetLayerNo());
  EXPECT_EQ(a.color, line.GetColor());
  EXPECT_EQ(a.kind, BWICK_KIND);
}

TEST_F(Wick, GridLinesOfEachFormComeBackAfterASaveAndAnOpen) {
  struct Case {
    const char* name;
    int16_t form;
    // The meaning of v depends on the form. Vertical is x, y1, y2: {1000, 500, 8500} runs from
    // (1000, 500) to (1000, 8500). Horizontal is y, x1, x2: {500, 1000, 7000} runs from (1000,
    // 500) to (7000, 500). Slanted is x1, y1, x2, y2. The fourth value is unused by the first two.
    double v[4];
    const char* tag;   // null: no tag
    int tagPos;
    tagRPT3 a, b;      // the ends the line must have
  } cases[] = {
      {"vertical, tagged at both ends", BWICK_FORM_VERT, {1000, 500, 8500, 0}, "A", 3, {1000, 500, 0}, {1000, 8500, 0}},
      {"horizontal, tagged at its end", BWICK_FORM_HORZ, {500, 1000, 7000, 0}, "１", 2, {1000, 500, 0}, {7000, 500, 0}},
      {"slanted, tagged", BWICK_FORM_SEG, {0, 0, 3000, 4000}, "X1", 0, {0, 0, 0}, {3000, 4000, 0}},
      {"slanted, without a tag", BWICK_FORM_SEG, {0, 8000, 6000, 4000}, nullptr, 0, {0, 8000, 0}, {6000, 4000, 0}},
      {"vertical, without a tag", BWICK_FORM_VERT, {-250, 0, 10, 0}, nullptr, 0, {-250, 0, 0}, {-250, 10, 0}},
  };
  BGB_CZum* zum = hs::fig::currentDrawing();
  BGB_CSheet* sheet = zum->firstSheet;
  const B_CStdAttr tagLayer = BGB_ZumWick::LayerAttr(zum, BGB_CIfLayerSysData(zum, BWICK_SYS_TAG).GetLayerName(), 112);
  std::vector<uint32_t> ids;
  for (const Case& c : cases) {
    B_CFormWick w;
    w.form = c.form;
    std::copy(std::begin(c.v), std::end(c.v), w.v);
    w.attr.layer = tagLayer.layer;
    w.attr.color = 3;
    w.attr.lineType = 2;
    if (c.tag) {
      w.tagged = true;
      w.tag = c.tag;
      w.tagPos = c.tagPos;
      w.tagHeight = 350;
      w.tagDiameter = 800;
      w.tagGap = 400;
      w.font = "ＭＳ ゴシック";
      w.lineWidth = 2;
      w.tagAttr.layer = tagLayer.layer;
      w.tagAttr.color = 4;
    }
    B_FigNode* n = bobjCreate(sheet, BWICK_KIND, BWICK_MODE, &w, 1);
    ASSERT_NE(n, nullptr) << c.name;
    // Ids are kept instead of node pointers, since the nodes are looked up again in the drawing
    // that is opened later.
    ids.push_back(n->id);
  }
  // Run once on the figures just made and once after reopening, so a failure tells creation from
  // storage. The ASSERT macros return from this lambda only, not from the test, and need it to
  // return void.
  auto check = [&](const char* when) {
    // Fetched on each call, because the current drawing is replaced between the two runs.
    BGB_CZum* z = hs::fig::currentDrawing();
    for (size_t i = 0; i < std::size(cases); ++i) {
      const Case& c = cases[i];
      SCOPED_TRACE(std::string(when) + ": " + c.name);
      B_FigNode* n = bfigNode(z, ids[i]);
      ASSERT_NE(n, nullptr);
      B_CFormWick w;
      ASSERT_EQ(bwickGetRecord(n, &w), 1);
      tagRPT3 a, b;
      ASSERT_TRUE(w.Ends(a, b));
      EXPECT_EQ(a.x, c.a.x);
      EXPECT_EQ(a.y, c.a.y);
      EXPECT_EQ(b.x, c.b.x);
      EXPECT_EQ(b.y, c.b.y);
      EXPECT_EQ(w.form, c.form);
      EXPECT_EQ(w.tagged, c.tag != nullptr);
      EXPECT_EQ(w.attr.layer, tagLayer.layer);
      EXPECT_EQ(w.attr.color, 3u);
      EXPECT_EQ(w.attr.lineType, 2);
      // Without a tag only the flag and the line's own values are compared.
      if (!c.tag) continue;
      EXPECT_EQ(w.tag, c.tag);
      EXPECT_EQ(w.tagPos, c.tagPos);
      EXPECT_EQ(w.tagHeight, 350);
      EXPECT_EQ(w.tagDiameter, 800);
      EXPECT_EQ(w.tagGap, 400);
      EXPECT_EQ(w.font, "ＭＳ ゴシック");
      EXPECT_EQ(w.lineWidth, 2);
      EXPECT_EQ(w.tagAttr.color, 4u);
    }
  };
  check("made");
  // The process id keeps test processes running at the same time from writing to one file.
  const fs::path file = fs::temp_directory_path() / ("wick-" + std::to_string(::getpid()) + ".drw");
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(file.string(), &err)) << err;
  // Starting a new drawing first means the second check cannot be met by figures still held from
  // before the save.
  hs::fig::newDrawing();
  ASSERT_TRUE(hs::fig::openDrawing(file.string(), &err)) << err;
  check("opened");
  fs::remove(file);
}

TEST_F(Wick, RecordsThatMakeNoLineAreRefused) {
  BGB_CSheet* sheet = hs::fig::currentDrawing()->firstSheet;
  struct Case {
    const char* name;
    int16_t form;
    double v[4];
    // In the last two rows the line itself is sound, y 0 from x 0 to 10, so the tag value is what
    // is being tried.
    int tagPos;
    double tagHeight;
  } cases[] = {
      {"no length", BWICK_FORM_SEG, {5, 5, 5, 5}, 0, 350},
      {"vertical of no length", BWICK_FORM_VERT, {5, 7, 7, 0}, 0, 350},
      {"unknown form", 17, {0, 0, 10, 10}, 0, 350},
      {"not a number", BWICK_FORM_HORZ, {NAN, 0, 10, 0}, 0, 350},
      {"tag position past 3", BWICK_FORM_HORZ, {0, 0, 10, 0}, 4, 350},
      {"tag height not a number", BWICK_FORM_HORZ, {0, 0, 10, 0}, 1, INFINITY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    B_CFormWick w;
    w.form = c.form;
    std::copy(std::begin(c.v), std::end(c.v), w.v);
    // The tag is switched on for each row so that its position and height count.
    w.tagged = true;
    w.tag = "A";
    w.tagPos = c.tagPos;
    w.tagHeight = c.tagHeight;
    EXPECT_EQ(bobjCreate(sheet, BWICK_KIND, BWICK_MODE, &w, 1), nullptr);
  }
  EXPECT_EQ(bobjCreate(sheet, BWICK_KIND, BWICK_MODE, nullptr, 1), nullptr);
  // A refused record must leave no figure behind, after the six rows and the null record alike.
  EXPECT_TRUE(hs::fig::figures(hs::fig::currentDrawing()).empty());
}

}  // namespace
