// Copies of figures on another sheet (bobjCopy), the link mark of a figure (bobjSetLink) and the
// change of parts of a figure's attribute (message 58), each kept in the drawing file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "figattrchange.h"
#include "figcopy.h"
#include "figstore.h"
#include "host_test.h"
#include "temp_folder.h"
#include "figstore_internal.h"

namespace {

// Each test starts from the same drawing: an outlet with one child, joined to a duct, and a second
// sheet to copy onto. The order of creation matters, since the JSON checks take top-level figures
// by position.
class Copies : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::fig::currentDrawing();
    other = hs::fig::addSheet(zum, "写し");
    // An air-outlet part figure with a member below it, joined to a duct.
    outlet = hs::fig::createFigure(zum->firstSheet, 0x50120);
    FigData& d = *hs::fig::data(outlet);
    d.code = "GRL-01";
    d.color = 3;
    d.lineWidth = 2;
    d.points = {{100, 100, 2500}, {300, 100, 2500}};
    d.attrs[0x503] = {1, 2};
    d.altAttrs[1312] = {9};
    FigPort p;
    p.pos = {100, 100, 2500};
    d.ports = {p};
    kid = hs::fig::createFigure(nullptr, FIG_KIND_PATH, outlet);
    hs::fig::data(kid)->points = {{100, 100, 2500}, {300, 100, 2500}};
    // Must equal the outlet's width: the colour row of the attribute test expects 2 on the copy
    // and on its child.
    hs::fig::data(kid)->lineWidth = 2;
    // The points were written straight into the data, so the spatial index learns of them only
    // through this call.
    hs::fig::touch(outlet);
    duct = hs::fig::createFigure(zum->firstSheet, FIG_KIND_MEMBER);
    hs::fig::data(duct)->ports = {p};
    // Both ports have to exist by now, as the join is made by port number.
    hs::fig::connect(outlet, 0, duct, 0);
    hs::fig::data(outlet)->links[0x5500] = FigLink{zum->zid, duct->id};
  }
  BGB_CZum* zum = nullptr;
  BGB_CSheet* other = nullptr;
  B_FigNode *outlet = nullptr, *kid = nullptr, *duct = nullptr;
};

TEST_F(Copies, ACopyStandsAloneOnTheSheet) {
  // Made and deleted before the count is taken, so it does not enter the sum at the end.
  B_FigNode* dead = hs::fig::createFigure(zum->firstSheet, 8);
  bobjDelete(dead, 0);
  B_FigNode* one[1] = {outlet};
  // The live outlet stands first, so a copy begun before the dead figure is noticed would show in
  // the final count.
  B_FigNode* withDead[2] = {outlet, dead};
  const struct {
    const char* what;
    BGB_CSheet* sheet;
    // 0 accepts any kind; another value must match the figure's own.
    uint32_t kind;
    BOB_CCopyParm parm;
    bool made;
  } cases[] = {
      {"the outlet by its kind", other, 0x50120, {one, 1}, true},
      {"the outlet, any kind", other, 0, {one, 1}, true},
      {"another kind asked", other, 0x500, {one, 1}, false},
      {"a deleted figure among them", other, 0, {withDead, 2}, false},
      {"no figures", other, 0, {one, 0}, false},
      {"no sheet", nullptr, 0, {one, 1}, false},
  };
  // Counts top-level figures only, so a copy adds one and its child none: outlet and duct give 2,
  // the two accepted rows make it 4.
  const size_t before = hs::fig::figures(zum).size();
  size_t made = 0;
  for (const auto& c : cases) {
    B_FigNode* copy = bobjCopy(c.sheet, c.kind, &c.parm, 1);
    EXPECT_EQ(copy != nullptr, c.made) << c.what;
    if (!copy) continue;
    ++made;
    EXPECT_EQ(bfigGetNodeSheet(copy), other) << c.what;
    EXPECT_NE(copy->id, outlet->id) << c.what;
    const FigData& d = *hs::fig::data(copy);
    EXPECT_EQ(bfigHandleID(copy), 0x50120u) << c.what;
    EXPECT_EQ(d.code, "GRL-01") << c.what;
    EXPECT_EQ(d.color, 3u) << c.what;
    EXPECT_EQ(d.points.size(), 2u) << c.what;
    EXPECT_EQ(d.attrs.at(0x503), (std::vector<uint8_t>{1, 2})) << c.what;
    EXPECT_EQ(d.altAttrs.count(1312), 1u) << c.what;
    // Stops the test here if the port is missing, because the next check indexes it.
    ASSERT_EQ(d.ports.size(), 1u) << c.what;
    EXPECT_EQ(d.ports[0].partner, 0u) << c.what;   // open
    EXPECT_TRUE(d.links.empty()) << c.what;
    ASSERT_EQ(hs::fig::children(copy).size(), 1u) << c.what;
    EXPECT_EQ(hs::fig::data(hs::fig::children(copy)[0])->points.size(), 2u) << c.what;
  }
  EXPECT_EQ(hs::fig::figures(zum).size(), before + made);
  // The original keeps its joint.
  EXPECT_EQ(hs::fig::data(outlet)->ports[0].partner, duct->id);
}

TEST_F(Copies, TheLinkMarkAndTheAttributeChangeComeBackWithTheFile) {
  B_FigNode* one[1] = {outlet};
  const BOB_CCopyParm parm{one, 1};
  B_FigNode* copy = bobjCopy(other, 0x50120, &parm, 1);
  ASSERT_NE(copy, nullptr);
  // -1 means no mark was ever set, which differs from 0, a mark switched off.
  EXPECT_EQ(bobjGetLink(copy), -1);
  const struct {
    int on, answer, after;
  } links[] = {{1, 1, 1}, {0, 1, 0}, {2, 0, 0}, {-1, 0, 0}};
  // The rows act on one figure in turn: 2 and -1 are refused and must leave the 0 of the row
  // before.
  for (const auto& l : links) {
    EXPECT_EQ(bobjSetLink(copy, l.on), l.answer) << l.on;
    EXPECT_EQ(bobjGetLink(copy), l.after) << l.on;
  }
  EXPECT_EQ(bobjSetLink(nullptr, 1), 0);
  // Message 58: the parts its flags name, on the figure and the figures below it.
  const struct {
    const char* what;
    uint32_t flags;
    uint32_t color;
    int32_t width;
    int answer;
    uint32_t colorAfter;
    int32_t widthAfter;
  } changes[] = {
      {"the colour", BFG_ATTR_COLOR, 0x4080FF, 9, 0, 0x4080FF, 2},
      {"the width", BFG_ATTR_LINE_WIDTH, 7, 0, 0, 0x4080FF, 0},
      {"no part named", 0, 7, 7, FIG_MSG_REFUSED, 0x4080FF, 0},
      {"an unknown part", 0x100, 7, 7, FIG_MSG_REFUSED, 0x4080FF, 0},
  };
  // Changes accumulate from row to row. The width row carries colour 7 without its flag, so
  // 0x4080FF from the first row stays.
  for (const auto& c : changes) {
    BFG_AttrChange rec;
    rec.flags = c.flags;
    rec.attr.color = c.color;
    rec.attr.lineWidth = c.width;
    EXPECT_EQ(bobjSend(copy, FIG_MSG_SET_ATTR, &rec), c.answer) << c.what;
    // The child never had the outlet's colour 3, so finding the new one there shows that the
    // message went down the tree.
    for (B_FigNode* n : {copy, hs::fig::children(copy)[0]}) {
      EXPECT_EQ(hs::fig::data(n)->color, c.colorAfter) << c.what;
      EXPECT_EQ(hs::fig::data(n)->lineWidth, c.widthAfter) << c.what;
    }
  }
  EXPECT_EQ(hs::fig::data(outlet)->color, 3u);   // the original keeps its own
  nlohmann::json j = nlohmann::json::parse(hs::fig::drawingJson());
  // Position 2 is the copy, after outlet and duct. Its mark is written even when 0, while the
  // outlet, never marked, has no such key.
  EXPECT_EQ(j["figures"][2]["link"], 0);
  EXPECT_EQ(j["figures"][2]["sheet"], other->sheetNo);
  EXPECT_FALSE(j["figures"][0].contains("link"));
  // Kept as a number because the handle does not outlive the drawing, whereas the id comes back
  // with the file.
  const uint32_t id = copy->id;
  TempFolder dir("copies");
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(dir.file("c.db"), &err)) << err;
  // Drops the figures in memory, so what is found below can only come from the file.
  hs::fig::newDrawing();
  ASSERT_TRUE(hs::fig::openDrawing(dir.file("c.db"), &err)) << err;
  B_FigNode* back = bfigNode(hs::fig::currentDrawing(), id);
  ASSERT_NE(back, nullptr);
  // 0 and not -1: the file keeps a mark switched off apart from none.
  EXPECT_EQ(bobjGetLink(back), 0);
  EXPECT_EQ(hs::fig::data(back)->color, 0x4080FFu);
  EXPECT_EQ(hs::fig::data(back)->code, "GRL-01");
}

}  // namespace
