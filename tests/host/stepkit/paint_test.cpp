// The paint of area figures: which figures take it, the record read back, and the paint kept
// through undo, the drawing file and the JSON.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bclb_paint.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "host_test.h"
#include "temp_folder.h"
#include "figstore_internal.h"

namespace {

// Checks which figures accept a pen colour and whether that colour survives undo, JSON output and
// a save and reopen. The fixture's helpers build a figure on the current drawing's first sheet and
// a paint record with its pen flag set. One test runs a table of figures through setting and
// reading back; the other follows a single triangle through each stage in turn, so its steps
// depend on their order.
class Paint : public HostTest {
 protected:
  B_FigNode* figure(uint32_t kind, std::vector<tagRPT3> pts) {
    B_CFormVctPt f;
    f.SetDefault(kind);
    for (const tagRPT3& p : pts) f.Add(p);
    return bobjCreate(hs::fig::currentDrawing()->firstSheet, kind, 5, &f, 1);
  }
  static B_FigAttrPaint pen(uint32_t colour) {
    B_FigAttrPaint p;
    uint32_t c = colour;
    p.SetPenColor(B_CIfColor(&c));
    p.flags |= BFIG_PAINT_PEN;
    return p;
  }
};

TEST_F(Paint, AreasTakePaint) {
  const std::vector<tagRPT3> square{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
  B_FigNode* dead = figure(56, square);
  bobjDelete(dead, 0);
  B_FigAttrPaint noPen = pen(0x4080FF);
  // The colour stays in the record; only the flag is cleared, so the refusal expected below comes
  // from the flag.
  noPen.flags = 0;
  const struct {
    const char* what;
    B_FigNode* fig;
    B_FigAttrPaint paint;
    int answer;
  } cases[] = {
      {"an area", figure(56, square), pen(0x4080FF), 1},
      {"a face", figure(FIG_KIND_FACE, square), pen(0xFFFF80), 1},
      {"an area of two corners", figure(56, {{0, 0, 0}, {100, 0, 0}}), pen(0x4080FF), 0},
      {"a point", figure(8, {{0, 0, 0}}), pen(0x4080FF), 0},
      {"paint without its pen", figure(56, square), noPen, 0},
      {"a deleted area", dead, pen(0x4080FF), 0},
      {"no figure", nullptr, pen(0x4080FF), 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(bclbSetPaint(c.fig, nullptr, &c.paint), c.answer) << c.what;
    B_FigAttrPaint back;
    // Reading back must give the same answer as setting: a refused figure still reports no paint.
    EXPECT_EQ(bclbCanPaint(c.fig, &back), c.answer) << c.what;
    if (c.answer) {
      EXPECT_EQ(back.penColor, c.paint.penColor) << c.what;
      EXPECT_EQ(back.flags, BFIG_PAINT_PEN) << c.what;
    }
  }
  EXPECT_EQ(bclbSetPaint(cases[0].fig, nullptr, nullptr), 0);
}

TEST_F(Paint, ThePaintGoesWithUndoIntoTheFileAndTheJson) {
  B_FigNode* area = figure(56, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}});
  // Closes the undo step that created the area, so the undo below takes back the paint alone and
  // figure 0 is still there to inspect.
  burPartition();
  const B_FigAttrPaint p = pen(0x4080FF);
  ASSERT_EQ(bclbSetPaint(area, nullptr, &p), 1);
  nlohmann::json j = nlohmann::json::parse(hs::fig::drawingJson());
  EXPECT_EQ(j["figures"][0]["paint"]["pen"], 0x4080FF);
  burPartition();
  ASSERT_TRUE(hs::fig::undoLast());
  EXPECT_EQ(bclbCanPaint(area), 0);
  j = nlohmann::json::parse(hs::fig::drawingJson());
  EXPECT_FALSE(j["figures"][0].contains("paint"));
  // The undo removed the paint, so it is set again to give the file something to keep.
  ASSERT_EQ(bclbSetPaint(area, nullptr, &p), 1);
  // The id is kept because the reopened drawing is searched by id, not through the old pointer.
  const uint32_t id = area->id;
  TempFolder dir("paint");
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(dir.file("p.db"), &err)) << err;
  hs::fig::newDrawing();
  ASSERT_TRUE(hs::fig::openDrawing(dir.file("p.db"), &err)) << err;
  B_FigAttrPaint back;
  ASSERT_EQ(bclbCanPaint(bfigNode(hs::fig::currentDrawing(), id), &back), 1);
  EXPECT_EQ(back.penColor, 0x4080FFu);
}

}  // namespace
