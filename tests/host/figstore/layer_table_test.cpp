// The layer table of a drawing by application number and name.
#include <gtest/gtest.h>
#include <set>

#include "bclb_usedlayer.h"
#include "bgb_iflayer.h"
#include "bform.h"
#include "bgb_layername.h"
#include "bgbwick.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "forms.h"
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

// Locked is shown but not pickable; a layer is deleted unless it is layer 0, the current one or
// not in the table.
TEST(LayerTable, LockAndDelete) {
  hs::resetAll();
  BGB_CZum* zum = hs::fig::currentDrawing();
  hs::fig::layers(zum).clear();
  hs::fig::layers(zum).push_back({0, "0", 0, 3, 0});
  const int32_t a = bgbLayerAdd(zum, 4, "[非表示]_a");
  const int32_t b = bgbLayerAdd(zum, 4, "[非表示]_b");
  const struct {
    uint8_t state;
    int lock;
  } states[] = {{3, 0}, {1, 1}, {0, 0}, {2, 0}};
  for (const auto& c : states) {
    bgbLayerSetState(zum, a, c.state);
    EXPECT_EQ(BGB_CIfLayer(zum, a).IsLock(), c.lock) << int(c.state);
  }
  EXPECT_EQ(BGB_CIfLayer(zum, 99).IsLock(), 0);
  bgbLayerSetActive(zum, b);
  EXPECT_EQ(BGB_CIfLayer(zum, b).DeleteEntity(), 0);   // the current layer stays
  EXPECT_EQ(BGB_CIfLayer(zum, 0).DeleteEntity(), 0);   // so does layer 0
  EXPECT_EQ(BGB_CIfLayer(zum, a).DeleteEntity(), 1);
  EXPECT_EQ(BGB_CIfLayer(zum, a).DeleteEntity(), 0);   // gone already
  EXPECT_EQ(bgbLayerFind(zum, 4, "[非表示]_a"), -1);
  EXPECT_EQ(bgbLayerNumbers(zum), (std::vector<int32_t>{0, b}));
  EXPECT_EQ(BGB_CIfLayer(nullptr, a).DeleteEntity(), 0);
}

// A line of the drawing on the given layer.
static B_FigNode* lineOn(BGB_CZum* zum, int32_t layer) {
  B_CFormVctPt form;
  form.kind = 16;
  form.Add({0, 0, 0});
  form.Add({5, 0, 0});
  B_FigNode* f = bobjCreate(zum->firstSheet, 16, 5, &form, 1);
  BFG_LayerChoice choice;
  choice.number = layer;
  bobjSend(f, FIG_MSG_SET_LAYER, &choice);
  return f;
}

// The layers the figures lie on: a child's own layer counts unless only the top-level figures
// are asked for; a deleted figure's layer does not.
TEST(LayerTable, UsedLayers) {
  hs::resetAll();
  BGB_CZum* zum = hs::fig::currentDrawing();
  auto line = [&](int32_t layer) { return lineOn(zum, layer); };
  B_FigNode* top = line(3);
  B_FigNode* kid = hs::fig::createFigure(nullptr, FIG_KIND_PATH, top);
  BFG_LayerChoice own;
  own.number = 5;
  bobjSend(kid, FIG_MSG_SET_LAYER, &own);
  B_FigNode* gone = line(8);
  bobjDelete(gone, 0);
  std::set<int32_t> all, tops;
  EXPECT_EQ(bclbResearchUsedLayer(zum, &all, false), 2);
  EXPECT_EQ(all, (std::set<int32_t>{3, 5}));
  bclbResearchUsedLayer(zum, &tops, true);
  EXPECT_EQ(tops, (std::set<int32_t>{3}));
  EXPECT_EQ(bclbResearchUsedLayer(nullptr, &all, false), 0);
}

// A layer deleted while the undo history still holds a figure that lay on it keeps its number:
// layers made afterwards, by any of the ways the host makes one, take new numbers, and undoing
// the figure's deletion brings the layer back with its name, group and state.
// The layer object makes a layer of a group and name with the state and colour given and holds
// it; one that exists is held as it is; no drawing or no name makes nothing.
TEST(LayerTable, TheLayerObjectMakesALayerOnce) {
  hs::resetAll();
  BGB_CZum* zum = hs::fig::currentDrawing();
  BGB_CIfLayer made(zum, 0);
  ASSERT_EQ(made.CreateEntity(4, "機器基準線", 1, 6), 1);
  EXPECT_EQ(made.GetNumber(), bgbLayerFind(zum, 4, "機器基準線"));
  EXPECT_NE(made.GetNumber(), 0);
  EXPECT_EQ(made.GetState(), 1);
  BGB_CIfLayer again(zum, 0);
  ASSERT_EQ(again.CreateEntity(4, "機器基準線", 3, 0), 1);
  EXPECT_EQ(again.GetNumber(), made.GetNumber());
  EXPECT_EQ(again.GetState(), 1);
  BGB_CIfLayer none(nullptr, 0), unnamed(zum, 0);
  EXPECT_EQ(none.CreateEntity(4, "x"), 0);
  EXPECT_EQ(unnamed.CreateEntity(4, ""), 0);
  EXPECT_EQ(unnamed.CreateEntity(4, nullptr), 0);
  EXPECT_EQ(unnamed.GetNumber(), 0);
}

TEST(LayerTable, DeletedLayerComesBackWithUndo) {
  const struct {
    const char* how;
    int32_t (*make)(BGB_CZum*);
  } makers[] = {
      {"by name", [](BGB_CZum* z) { return bgbLayerAdd(z, 4, "新しい層"); }},
      {"by entity", [](BGB_CZum*) {
         int32_t n = -1;
         B_CIfLayer(&n).SetEntity(1, "新しい層", 4);
         return n;
       }},
      {"by attribute", [](BGB_CZum* z) { return BGB_ZumWick::LayerAttr(z, "新しい層", 16).layer; }},
      {"system layer", [](BGB_CZum* z) { return BGB_CIfLayerSysData(z, BWICK_SYS_LINE).GetLayerNo(); }},
      {"by the layer object", [](BGB_CZum* z) {
         BGB_CIfLayer l(z, 0);
         return l.CreateEntity(4, "新しい層") ? l.GetNumber() : -1;
       }},
  };
  for (const auto& m : makers) {
    hs::resetAll();
    BGB_CZum* zum = hs::fig::currentDrawing();
    hs::fig::layers(zum).clear();
    hs::fig::layers(zum).push_back({0, "0", 0, 3, 0});
    const int32_t outline = bgbLayerAdd(zum, 4, "外形");
    const int32_t hidden = bgbLayerAdd(zum, 4, "[非表示]_下書き");
    bgbLayerSetState(zum, hidden, 1);
    B_FigNode* f = lineOn(zum, hidden);
    burPartition();
    ASSERT_EQ(bobjDelete(f, 0), 0) << m.how;
    burPartition();
    ASSERT_EQ(BGB_CIfLayer(zum, hidden).DeleteEntity(), 1) << m.how;
    const int32_t made = m.make(zum);
    EXPECT_GT(made, hidden) << m.how;                    // the deleted layer's number is not reused
    burPartition();
    ASSERT_TRUE(hs::fig::undoLast()) << m.how;           // the unit of the new layer, if any
    if (bfigIsAlive(f) != 1) { ASSERT_TRUE(hs::fig::undoLast()) << m.how; }
    ASSERT_EQ(bfigIsAlive(f), 1) << m.how;
    EXPECT_EQ(hs::fig::data(f)->layer, hidden) << m.how;
    ASSERT_NE(bgbLayerName(zum, hidden), nullptr) << m.how;
    EXPECT_STREQ(bgbLayerName(zum, hidden), "[非表示]_下書き") << m.how;
    EXPECT_EQ(bgbLayerFind(zum, 4, "[非表示]_下書き"), hidden) << m.how;
    EXPECT_EQ(BGB_CIfLayer(zum, hidden).GetState(), 1) << m.how;
    EXPECT_EQ(bgbLayerNumbers(zum), (std::vector<int32_t>{0, outline, hidden, made})) << m.how;
  }
}
