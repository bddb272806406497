// The route colourer of the flow command: when it is ready to copy, and that a sheet it was given
// stays when it goes while one it owns goes with it; its copies carry no take-off records; the
// flow annotation layer.
#include <gtest/gtest.h>

#include "ACD_FlowCheck.h"
#include "ACD_FlowSizeMas.h"
#include "ACC_DraftProfile.h"
#include "ACMDTANE_Hiroi.h"
#include "bgb_iflayer.h"
#include "bgb_layername.h"
#include "buser.h"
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

TEST_F(FlowColourer, ACopyCarriesNoTakeOffRecordsWhileItsSourceKeepsThem) {
  B_FigNode* unit = figure(0x50120);
  ASSERT_TRUE(unit);
  const uint16_t memberClass = 3;
  const char kind[21] = "送風機";
  // Take-off records of both products at the ends of their range, and attributes outside it.
  const int32_t takeOff[] = {5800, 5814, 5899, 6800, 6829};
  const int32_t others[] = {5799, 5900, 6900};
  for (int32_t key : takeOff) ASSERT_EQ(buserAddAttr(unit, key, kind, sizeof kind), 1) << key;
  for (int32_t key : others) ASSERT_EQ(buserAddAttr(unit, key, &memberClass, sizeof memberClass), 1) << key;
  ACD_VRXCol col;
  col.SetSheet(acmdFlowCreateSheet(zum, "流量エラー", 0));
  B_FigNode* copy = col.ColorFigure(unit, 1);
  ASSERT_TRUE(copy);
  ASSERT_NE(copy, unit);
  for (int32_t key : takeOff) {
    EXPECT_EQ(buserSearchAttr(copy, key), 0) << key;
    EXPECT_EQ(buserSearchAttr(unit, key), 1) << key;
  }
  for (int32_t key : others) EXPECT_EQ(buserSearchAttr(copy, key), 1) << key;
  EXPECT_EQ(acmdDelAllHiroiAttr(copy), 0) << "nothing left to strip";
  EXPECT_EQ(acmdDelAllHiroiAttr(nullptr), 0);
}

TEST_F(FlowColourer, TheAnnotationLayerIsAddedOnceAndShown) {
  EXPECT_EQ(bgbLayerFind(zum, ADFT_FLOW_LAYER_APL, FLOW_LAYER_NAME), -1);
  const int32_t layer = acmdFlowAnnotationLayer(zum, FLOW_LAYER_NAME);
  ASSERT_GT(layer, 0);
  EXPECT_EQ(bgbLayerFind(zum, ADFT_FLOW_LAYER_APL, FLOW_LAYER_NAME), layer);
  EXPECT_EQ(BGB_CIfLayer(zum, layer).GetState(), 3);
  // A layer the user hid is shown again and not added twice.
  ASSERT_EQ(bgbLayerSetState(zum, layer, 0), 1);
  EXPECT_EQ(acmdFlowAnnotationLayer(zum, FLOW_LAYER_NAME), layer);
  EXPECT_EQ(BGB_CIfLayer(zum, layer).GetState(), 3);
  EXPECT_EQ(acmdFlowAnnotationLayer(nullptr, FLOW_LAYER_NAME), -1);
  EXPECT_EQ(acmdFlowAnnotationLayer(zum, nullptr), -1);
}

}  // namespace
