// The route colourer of the flow command: when it is ready to copy, and that a sheet it was given
// stays when it goes while one it owns goes with it.
#include <gtest/gtest.h>

#include "ACD_FlowCheck.h"
#include "part_drawing.h"

namespace {

class FlowColourer : public PartDrawing {};

TEST_F(FlowColourer, ReadyOnlyWithColoursAndASheet) {
  BGB_CSheet* target = acmdFlowCreateSheet(zum, "管サイズ変更", 0);
  ASSERT_TRUE(target);
  struct Case {
    const char* why;
    bool colours, sheet, needsDrawing;
    int16_t temp;
    int ready;
  };
  const Case cases[] = {
      {"nothing given", false, false, false, 0, 0},
      {"colours without a sheet", true, false, false, 0, 0},
      {"a sheet without colours", false, true, false, 0, 0},
      {"colours and a sheet", true, true, false, 0, 1},
      {"a temporary drawing needed and not open", true, true, true, 0, 0},
      {"a temporary drawing needed and open", true, true, true, 7, 1},
  };
  for (const Case& c : cases) {
    ACD_VRXCol col;
    if (c.colours) col.SetColors(1, 2);
    if (c.sheet) col.SetSheet(target);
    col.needsDrawing = c.needsDrawing;
    col.tempZid = c.temp;
    EXPECT_EQ(col.IsReady(), c.ready) << c.why;
    col.tempZid = 0;   // the drawing number above is no drawing to close
  }
  // A given sheet stays when the colourer goes.
  EXPECT_EQ(acmdFlowGetSheet(zum, "管サイズ変更"), target);
}

TEST_F(FlowColourer, AMemberIsCopiedOntoTheSheetOnlyWhenReady) {
  B_FigNode* pipe = part("PIPEPSGP", {0, 0, 2500}, {3000, 0, 2500}, 50);
  ASSERT_TRUE(pipe);
  BGB_CSheet* target = acmdFlowCreateSheet(zum, "管サイズ変更", 0);
  ACD_VRXCol none;
  EXPECT_EQ(none.ColorFigure(pipe, 3), nullptr);
  ACD_VRXCol col;
  col.SetSheet(target);
  B_FigNode* copy = col.ColorFigure(pipe, 3);
  ASSERT_TRUE(copy);
  EXPECT_EQ(bfigGetNodeSheet(copy), target);
  EXPECT_EQ(col.fill, 3u);
  EXPECT_EQ(col.line, 3u);
}

}  // namespace
