// The layer table of a drawing by application number and name.
#include <gtest/gtest.h>
#include "bgb_iflayer.h"
#include "bgb_layername.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace {

TEST(LayerTable, FindAddAndState) {
  hs::resetAll();
  BGB_CZum* zum = hs::fig::currentDrawing();
  hs::fig::layers(zum).push_back({0, "0", 0, 3, 0});
  EXPECT_EQ(bgbLayerFind(zum, 4, "簡易流量"), -1);
  const int32_t flow = bgbLayerAdd(zum, 4, "簡易流量");
  EXPECT_EQ(flow, 1);                                   // after the drawing's layer 0
  EXPECT_EQ(bgbLayerAdd(zum, 4, "簡易流量"), flow);      // not added twice
  const int32_t other = bgbLayerAdd(zum, 5, "簡易流量");  // another group, another layer
  EXPECT_EQ(other, 2);
  const struct {
    int32_t appNo;
    const char* name;
    int32_t number;
  } finds[] = {{4, "簡易流量", flow}, {5, "簡易流量", other}, {0, "簡易流量", -1}, {4, "簡易", -1}, {4, nullptr, -1}};
  for (const auto& c : finds) EXPECT_EQ(bgbLayerFind(zum, c.appNo, c.name), c.number) << c.appNo;
  EXPECT_EQ(BGB_CIfLayer(zum, flow).GetState(), 3);      // a new layer is shown
  EXPECT_EQ(bgbLayerSetState(zum, flow, 0), 1);
  EXPECT_EQ(BGB_CIfLayer(zum, flow).GetState(), 0);
  EXPECT_EQ(BGB_CIfLayer(zum, other).GetState(), 3);
  EXPECT_EQ(bgbLayerSetState(zum, 99, 0), 0);
  EXPECT_EQ(bgbLayerAdd(zum, 4, ""), -1);
  EXPECT_EQ(bgbLayerAdd(nullptr, 4, "x"), -1);
  EXPECT_EQ(bgbLayerFind(nullptr, 4, "x"), -1);
}

TEST(LayerTable, TheCurrentLayerIsOneTheDrawingHas) {
  hs::resetAll();
  BGB_CZum* zum = hs::fig::currentDrawing();
  hs::fig::layers(zum).push_back({0, "0", 0, 3, 0});
  const int32_t simple = bgbLayerAdd(zum, 4, "機器簡略図形");
  const int32_t before = bgbLayerGetActive(zum);
  EXPECT_EQ(bgbLayerSetActive(zum, 99), 0);   // no such layer: nothing changes
  EXPECT_EQ(bgbLayerGetActive(zum), before);
  EXPECT_EQ(bgbLayerSetActive(zum, simple), 1);
  EXPECT_EQ(bgbLayerGetActive(zum), simple);
  EXPECT_EQ(bgbLayerSetActive(nullptr, simple), 0);
  EXPECT_EQ(bgbLayerGetActive(nullptr), -1);
}

TEST(LayerTable, NumbersInTableOrder) {
  hs::resetAll();
  BGB_CZum* zum = hs::fig::currentDrawing();
  hs::fig::layers(zum).clear();
  hs::fig::layers(zum).push_back({0, "0", 0, 3, 0});
  const int32_t a = bgbLayerAdd(zum, 5, "インサート");
  const int32_t b = bgbLayerAdd(zum, 5, "ダクト");
  EXPECT_EQ(bgbLayerNumbers(zum), (std::vector<int32_t>{0, a, b}));
  EXPECT_TRUE(bgbLayerNumbers(nullptr).empty());
}

}  // namespace
