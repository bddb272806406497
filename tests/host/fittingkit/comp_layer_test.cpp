// The layers of a placed component and their colours and widths: read from the component file,
// reported (0xC0054E60) with the drawing's equipment defaults as the layers' own values, and
// changed (0x54E61) on the layers the component has.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "codekit.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "parts_library.h"
#include "part_drawing.h"
#include "zco_compdisp.h"
#include "zco_complayer.h"

namespace {

struct LayerRow {
  const char* code;
  int layer, color, width;
};

class CompLayer : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    dir = std::filesystem::temp_directory_path() / ("comp_layer_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    file = (dir / "LIB.NCP").string();
    parts_library::writeComponents(file, {{"P-A", -100, -100, 100, 100, 50}, {"P-B", -100, -100, 100, 100, 50},
                                          {"P-N", -100, -100, 100, 100, 50}, {"P-C", -100, -100, 100, 100, 50}},
                                   {{"P-A", 100, 0, 25, 1, 0, 0, 3, "DSPI", 100, 0},
                                    {"P-B", 100, 0, 25, 1, 0, 0, 3, "DSPI", 100, 0},
                                    {"P-N", 100, 0, 25, 1, 0, 0, 3, "DSPI", 100, 0},
                                    {"P-C", 100, 0, 25, 1, 0, 0, 3, "DSPI", 100, 0}});
    // P-A: layers 0 and 5 (5 twice), further layers 30 and 20 (given out of order), a layer
    // number past the last and a negative one that are not taken. P-B: layer 5 and further
    // layer 50 with P-A's layer 20 values, and further layer 60. P-N lists none. P-C: two
    // further layers alike.
    const std::vector<LayerRow> rows{{"P-A", 5, 0, 0},     {"P-A", 0, 0, 0},    {"P-A", 30, 4, 35},
                                     {"P-A", 20, 3, 25},   {"P-A", 5, 0, 0},    {"P-A", 10000, 1, 1},
                                     {"P-A", -1, 1, 1},    {"P-B", 5, 0, 0},    {"P-B", 50, 3, 25},
                                     {"P-B", 60, 11, 70},  {"P-C", 70, 5, 0},   {"P-C", 71, 5, 0}};
    hs::dao::Database db;
    db.open(file, false);
    db.createTable("図形レイヤ", {hs::dao::columnOf("部品コード", dbText), hs::dao::columnOf("レイヤ", dbLong),
                                  hs::dao::columnOf("色", dbLong), hs::dao::columnOf("線幅", dbLong)});
    hs::dao::Recordset r(db);
    r.open(dbOpenDynaset, "[図形レイヤ]", 0);
    for (const LayerRow& l : rows) {
      r.addNew();
      r.setField("部品コード", l.code);
      r.setField("レイヤ", l.layer);
      r.setField("色", l.color);
      r.setField("線幅", l.width);
      r.update();
    }
    db.close();
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    PartDrawing::TearDown();
  }
  B_FigNode* place(const char* code, double x) {
    ZCO_CCompDisp disp;
    if (!disp.SeqFileToNodeLink(code, file.c_str())) return nullptr;
    return disp.DrawProc(sheet, {x, 0}, 0);
  }
  static std::vector<int> presentRows(const ACD_CCompLayerAttr& r) {
    std::vector<int> v;
    for (int n = 0; n < ZCO_LAYER_ROWS; ++n)
      if (r.present[n]) v.push_back(n);
    return v;
  }
  std::filesystem::path dir;
  std::string file;
};

TEST_F(CompLayer, TheComponentFileGivesTheLayersOfEachPart) {
  struct Case {
    const char* code;
    std::vector<int> rows;
    std::vector<std::pair<uint32_t, int16_t>> further;   // in layer order
  } cases[] = {
      {"P-A", {0, 5}, {{3, 25}, {4, 35}}},
      {"P-B", {5}, {{3, 25}, {11, 70}}},
      {"P-N", {1, 6}, {}},   // outline and base point
  };
  for (const Case& c : cases) {
    B_FigNode* comp = place(c.code, 0);
    ASSERT_NE(comp, nullptr) << c.code;
    ACD_CCompLayerAttr r;
    ASSERT_EQ(bobjSend(comp, ZCO_MSG_LAYER_ATTR_GET, &r), 0) << c.code;
    EXPECT_EQ(presentRows(r), c.rows) << c.code;
    ASSERT_EQ(r.further.count, c.further.size()) << c.code;
    for (uint32_t i = 0; i < r.further.count; ++i) {
      EXPECT_EQ(r.further[i].colorFound, c.further[i].first) << c.code << i;
      EXPECT_EQ(r.further[i].colorChosen, c.further[i].first) << c.code << i;
      EXPECT_EQ(r.further[i].widthFound, c.further[i].second) << c.code << i;
    }
    for (int n = 0; n < ZCO_LAYER_ROWS; ++n) EXPECT_FALSE(r.slot[n].colorGiven || r.slot[n].widthGiven) << c.code;
  }
}

// A component file whose port table has no rows at all (a library of parts without ports, such
// as a mark or a space) still gives its parts: they are placed without ports, on the layers of a
// part that lists none.
TEST_F(CompLayer, APartOfAFileWithoutPortsIsPlaced) {
  const std::string bare = (dir / "BARE.NCP").string();
  parts_library::writeComponents(bare, {{"P-S", -200, -100, 200, 100, 0}}, {});
  ZCO_CCompDisp disp;
  ASSERT_TRUE(disp.SeqFileToNodeLink("P-S", bare.c_str()));
  B_FigNode* comp = disp.DrawProc(sheet, {500, 0}, 0);
  ASSERT_NE(comp, nullptr);
  EXPECT_TRUE(hs::fig::data(comp)->ports.empty());
  ACD_CCompLayerAttr r;
  ASSERT_EQ(bobjSend(comp, ZCO_MSG_LAYER_ATTR_GET, &r), 0);
  EXPECT_EQ(presentRows(r), (std::vector<int>{1, 6}));
  // A code the file does not hold is still refused.
  EXPECT_FALSE(disp.SeqFileToNodeLink("P-X", bare.c_str()));
}

TEST_F(CompLayer, TheLayersOwnValuesAreTheDrawingsEquipmentDefaults) {
  B_FigNode* comp = place("P-A", 0);
  ASSERT_NE(comp, nullptr);
  ZGB_CCompColorWidth& set = ZGB_sCSys.GetShoki(zum)->compColorWidth;
  set.SetColor(5, 9);
  set.SetColorFlag(5, 1);
  set.SetColor(1, 4);
  set.SetColorFlag(1, 1);
  // 1:50 is the third display-scale range
  set.SetWidth(0, 2, 70);
  set.SetWidthFlag(0, 2, 1);
  set.SetWidth(0, 3, 140);
  set.SetWidthFlag(0, 3, 1);
  ACD_CCompLayerAttr r;
  ASSERT_EQ(bobjSend(comp, ZCO_MSG_LAYER_ATTR_GET, &r), 0);
  EXPECT_EQ(r.colorKnown[5], 1);
  EXPECT_EQ(r.layerColor[5], 9u);
  EXPECT_EQ(r.colorKnown[0], 0);
  EXPECT_EQ(r.widthKnown[0], 1);
  EXPECT_EQ(r.layerWidth[0], 70);
  EXPECT_EQ(r.widthKnown[5], 0);
  // With the "same colour" switch the rows without their own setting follow row 1.
  set.SetSameColor(1);
  ASSERT_EQ(bobjSend(comp, ZCO_MSG_LAYER_ATTR_GET, &r), 0);
  EXPECT_EQ(r.layerColor[5], 4u);
  EXPECT_EQ(r.layerColor[0], 0u);
  EXPECT_EQ(r.colorKnown[0], 0);
}

TEST_F(CompLayer, ChoicesReachTheLayersTheComponentHasAndFurtherLayersByTheirValues) {
  B_FigNode* a = place("P-A", 0);
  B_FigNode* b = place("P-B", 1000);
  ASSERT_TRUE(a && b);
  // One record over both: B's further layers first, then A's that B does not have.
  ACD_CCompLayerAttr r;
  ASSERT_EQ(bobjSend(a, ZCO_MSG_LAYER_ATTR_GET, &r), 0);
  ASSERT_EQ(bobjSend(b, ZCO_MSG_LAYER_ATTR_GET, &r), 0);
  ASSERT_EQ(r.further.count, 3u);
  EXPECT_EQ(r.further[0].colorFound, 3u);
  EXPECT_EQ(r.further[1].colorFound, 11u);
  EXPECT_EQ(r.further[2].colorFound, 4u);
  EXPECT_EQ(presentRows(r), std::vector<int>{5});   // the last component's rows
  for (int n : {0, 1, 5}) {
    r.slot[n] = {6, 50, 1, 1};
  }
  r.further[0].colorChosen = 12;    // colour 3, 0.25 mm: A's layer 20 and B's layer 50
  r.further[0].widthChosen = 100;
  r.further[2].widthChosen = 18;    // colour 4, 0.35 mm: A's layer 30
  for (B_FigNode* c : {a, b}) ASSERT_EQ(bobjSend(c, ZCO_MSG_LAYER_ATTR_SET, &r), 0);
  ACD_CCompLayerAttr ra, rb;
  ASSERT_EQ(bobjSend(a, ZCO_MSG_LAYER_ATTR_GET, &ra), 0);
  ASSERT_EQ(bobjSend(b, ZCO_MSG_LAYER_ATTR_GET, &rb), 0);
  EXPECT_EQ(ra.slot[0].color, 6u);
  EXPECT_EQ(ra.slot[0].colorGiven, 1);
  EXPECT_EQ(ra.slot[5].width, 50);
  EXPECT_EQ(ra.slot[1].colorGiven, 0);   // A has no layer 1
  EXPECT_EQ(rb.slot[0].colorGiven, 0);   // nor B layer 0
  EXPECT_EQ(rb.slot[5].widthGiven, 1);
  ASSERT_EQ(ra.further.count, 2u);
  EXPECT_EQ(ra.further[0].colorFound, 12u);
  EXPECT_EQ(ra.further[0].widthFound, 100);
  EXPECT_EQ(ra.further[1].colorFound, 4u);
  EXPECT_EQ(ra.further[1].widthFound, 18);
  ASSERT_EQ(rb.further.count, 2u);
  EXPECT_EQ(rb.further[0].colorFound, 12u);
  EXPECT_EQ(rb.further[1].colorFound, 11u);   // its own layer 60 kept
  EXPECT_EQ(rb.further[1].widthFound, 70);
  // A slot given no longer is cleared.
  r.slot[0].colorGiven = 0;
  ASSERT_EQ(bobjSend(a, ZCO_MSG_LAYER_ATTR_SET, &r), 0);
  ASSERT_EQ(bobjSend(a, ZCO_MSG_LAYER_ATTR_GET, &ra), 0);
  EXPECT_EQ(ra.slot[0].colorGiven, 0);
  EXPECT_EQ(ra.slot[0].color, 0u);
}

TEST_F(CompLayer, FurtherLayersAlikeTakeTheirOwnEntries) {
  B_FigNode* c = place("P-C", 0);
  ASSERT_NE(c, nullptr);
  ACD_CCompLayerAttr r;
  ASSERT_EQ(bobjSend(c, ZCO_MSG_LAYER_ATTR_GET, &r), 0);
  ASSERT_EQ(r.further.count, 2u);
  r.further[1].colorChosen = 6;
  ASSERT_EQ(bobjSend(c, ZCO_MSG_LAYER_ATTR_SET, &r), 0);
  ASSERT_EQ(bobjSend(c, ZCO_MSG_LAYER_ATTR_GET, &r), 0);
  ASSERT_EQ(r.further.count, 2u);
  EXPECT_EQ(r.further[0].colorFound, 5u);   // layer 70
  EXPECT_EQ(r.further[1].colorFound, 6u);   // layer 71
}

TEST_F(CompLayer, OnlyComponentsAnswer) {
  B_FigNode* duct = part("DDCTD01STT", {0, 0, 0}, {1000, 0, 0}, 400, 300);
  B_FigNode* comp = place("P-A", 0);
  ASSERT_TRUE(duct && comp);
  ACD_CCompLayerAttr r;
  EXPECT_EQ(bobjSend(duct, ZCO_MSG_LAYER_ATTR_GET, &r), FIG_MSG_REFUSED);
  EXPECT_EQ(bobjSend(duct, ZCO_MSG_LAYER_ATTR_SET, &r), FIG_MSG_REFUSED);
  EXPECT_EQ(bobjSend(comp, ZCO_MSG_LAYER_ATTR_GET, nullptr), FIG_MSG_REFUSED);
  EXPECT_EQ(bobjSend(comp, ZCO_MSG_LAYER_ATTR_SET, nullptr), FIG_MSG_REFUSED);
}

}  // namespace
