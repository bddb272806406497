// Per-port values of members: the port flows (messages 0xC005000C and 0x0005000D) and the
// per-vertex values written with the attribute write 0x52712, kept with the drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "member_msgs.h"
#include "figstore_internal.h"
#include "part_drawing.h"
#include "temp_folder.h"
#include "zfg_portvalue.h"
#include "ventlib.h"
#include "bziattr.h"
#include "framekit.h"
#include "zbo_bokilayout.h"
#include "codekit.h"
#include "zgb_bokistr.h"
#include "zgb_bokitext.h"
#include "zbo_updn.h"

namespace {

class PortValues : public PartDrawing {
 protected:
  // The flows read from the member, or {} when the read is refused.
  static std::vector<double> flows(B_FigNode* n) {
    ZFG_PortValueRec rec;
    if (bobjSend(n, ZFG_MSG_PORT_VALUE_READ, &rec) != 0) return {};
    std::vector<double> v;
    for (INT_PTR i = 0; i < rec.values.GetSize(); ++i) v.push_back(rec.values[i]);
    return v;
  }
  static int write(B_FigNode* n, std::vector<double> v, uint8_t kind = ZFG_PORT_VALUE_FLOW) {
    ZFG_PortValueRec rec;
    rec.kind = kind;
    for (double x : v) rec.values.Add(x);
    return bobjSend(n, ZFG_MSG_PORT_VALUE_WRITE, &rec);
  }
  B_FigNode* pipe() { return part("PIPEPSGP", {0, 0, 1000}, {2000, 0, 1000}, 50, 0, 0); }
  // A reopened copy of the drawing and the figure of the same number in it.
  B_FigNode* reopened(uint32_t id) {
    TempFolder dir("port_values");
    std::string err;
    const std::string file = dir.file("values.db");
    EXPECT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
    hs::fig::newDrawing();
    EXPECT_TRUE(hs::fig::openDrawing(file, &err)) << err;
    return bfigNode(hs::fig::currentDrawing(), id);
  }
};

TEST_F(PortValues, FlowsAreKeptPerPort) {
  B_FigNode* p = pipe();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(hs::fig::data(p)->ports.size(), 2u);
  EXPECT_EQ(flows(p), (std::vector<double>{-1, -1}));   // never given
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    std::vector<double> values;
    uint8_t kind;
    int answer;
    std::vector<double> after;
  } cases[] = {
      {{120, 120}, ZFG_PORT_VALUE_FLOW, 0, {120, 120}},
      {{80, -1}, ZFG_PORT_VALUE_FLOW, 0, {80, -1}},
      {{10}, ZFG_PORT_VALUE_FLOW, FIG_MSG_REFUSED, {80, -1}},           // one value short
      {{10, 10, 10}, ZFG_PORT_VALUE_FLOW, FIG_MSG_REFUSED, {80, -1}},   // one too many
      {{10, 10}, 3, FIG_MSG_REFUSED, {80, -1}},                         // another kind of value
      {{10, 10}, ZFG_PORT_VALUE_AIR, 0, {80, -1}},                      // air volumes are kept apart
      {{10, nan}, ZFG_PORT_VALUE_FLOW, FIG_MSG_REFUSED, {80, -1}},      // not a number
      {{0, 0.5}, ZFG_PORT_VALUE_FLOW, 0, {0, 0.5}},                     // 0 is a flow
      {{-1, -5}, ZFG_PORT_VALUE_FLOW, 0, {-1, -1}},                     // none given any more
  };
  for (const auto& c : cases) {
    EXPECT_EQ(write(p, c.values, c.kind), c.answer) << c.values.size() << " values, kind " << int(c.kind);
    EXPECT_EQ(flows(p), c.after) << c.values.size() << " values, kind " << int(c.kind);
  }
  // All negative: the member carries no flow attribute.
  BFG_AttrInfo info;
  EXPECT_EQ(bfigAttr(p, ZFG_ALT_PORT_FLOW, &info), nullptr);
  // A figure that is no member, and a read of another kind, are refused.
  ZFG_PortValueRec rec;
  rec.kind = 3;
  EXPECT_EQ(bobjSend(p, ZFG_MSG_PORT_VALUE_READ, &rec), FIG_MSG_REFUSED);
  rec.kind = ZFG_PORT_VALUE_AIR;
  ASSERT_EQ(bobjSend(p, ZFG_MSG_PORT_VALUE_READ, &rec), 0);
  ASSERT_EQ(rec.values.GetSize(), 2);
  EXPECT_EQ(rec.values[0], 10);
  EXPECT_EQ(flows(hs::fig::createFigure(sheet, FIG_KIND_TEXT)), std::vector<double>{});
}

// Ducts take added air volumes, pipes added flows, refrigerant pipes and other figures neither.
TEST_F(PortValues, TheKindsAFigureTakes) {
  const struct {
    B_FigNode* node;
    int32_t word;
  } cases[] = {
      {pipe(), 2},
      {part("DDCTD01STT", {0, 2000, 2500}, {2000, 2000, 2500}, 400, 300), 1},
      {part("DSPID01STT", {0, 4000, 2500}, {2000, 4000, 2500}, 200, 0, 3), 1},
      {hs::fig::createFigure(sheet, FIG_KIND_TEXT), 0},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.node, nullptr);
    int32_t word = -1;
    EXPECT_EQ(bobjSend(c.node, ZFG_MSG_PORT_VALUE_KINDS, &word), 0);
    EXPECT_EQ(word, c.word) << c.node->id;
  }
}

TEST_F(PortValues, FlowsGoWithUndoAndIntoTheFile) {
  B_FigNode* p = pipe();
  ASSERT_NE(p, nullptr);
  burPartition();
  ASSERT_EQ(write(p, {150, 150}), 0);
  burPartition();
  ASSERT_EQ(write(p, {150, 90}), 0);
  burPartition();
  BLI_CNotePilot pilot(zum);
  ASSERT_EQ(pilot.Undo(), 1);
  EXPECT_EQ(flows(p), (std::vector<double>{150, 150}));
  const nlohmann::json j = nlohmann::json::parse(hs::fig::drawingJson());
  EXPECT_EQ(j["figures"][0]["flows"], nlohmann::json::parse("[150,150]"));
  B_FigNode* again = reopened(p->id);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(flows(again), (std::vector<double>{150, 150}));
}

// The per-vertex values of a member: written with 0x52712 (group 1312) and read with the
// attribute query, a count of 0 removing them.
TEST_F(PortValues, VertexValuesAreWrittenAndReadBack) {
  B_FigNode* p = pipe();
  ASSERT_NE(p, nullptr);
  auto writeVertices = [&](std::vector<ZBA_Vertex> v, int32_t count) {
    ZFG_BziAttrQuery q;
    q.code = BZA_VERTEX;
    q.count = count;
    q.data = v.empty() ? nullptr : v.data();
    const int r = bobjSend(p, ZFG_MSG_ATTR_WRITE, &q);
    q.data = nullptr;
    return r;
  };
  auto read = [&] {
    ZFG_BziAttrQuery q;
    q.code = BZA_VERTEX;
    EXPECT_EQ(bobjSend(p, ZFG_MSG_ATTR_QUERY, &q), 0);
    std::vector<ZBA_Vertex> v(size_t(q.count));
    if (q.count) std::memcpy(v.data(), q.data, v.size() * sizeof(ZBA_Vertex));
    zfigBziAttrQueryFree(&q);
    return v;
  };
  const std::vector<ZBA_Vertex> two = {{500, 0, 1000, 30}, {1500, 0, 1000, 45}};
  const struct {
    std::vector<ZBA_Vertex> values;
    int32_t count;
    int answer;
    size_t after;
  } cases[] = {
      {two, 2, 0, 2},
      {{}, 1, FIG_MSG_REFUSED, 2},   // a count without data
      {two, -1, FIG_MSG_REFUSED, 2},
      {{two[0]}, 1, 0, 1},
      {{}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(writeVertices(c.values, c.count), c.answer) << c.count;
    const std::vector<ZBA_Vertex> got = read();
    ASSERT_EQ(got.size(), c.after) << c.count;
    if (!got.empty()) {
      EXPECT_EQ(got[0].radius, 30);
    }
  }
  ASSERT_EQ(writeVertices(two, 2), 0);
  B_FigNode* again = reopened(p->id);
  ASSERT_NE(again, nullptr);
  p = again;
  const std::vector<ZBA_Vertex> got = read();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].x, 1500);
  EXPECT_EQ(got[1].radius, 45);
}

}  // namespace

namespace {

TEST(FlowText, RoundsByTheSizeOfTheFlow) {
  const struct {
    double flow;
    const char* text;
  } cases[] = {
      {-1, "0.00L/min"},   {0, "0.00L/min"},    {0.5, "0.50L/min"}, {0.999, "1.00L/min"},
      {1, "1.0L/min"},     {12.34, "12.3L/min"}, {99.94, "99.9L/min"}, {100, "100L/min"},
      {123.6, "124L/min"},
  };
  for (const auto& c : cases) EXPECT_EQ(zfgFlowText(c.flow), c.text) << c.flow;
}

class FlowAnnotation : public PartDrawing {};

TEST_F(FlowAnnotation, ShowsTheFirstPortFlowAndFollowsWrites) {
  B_FigNode* p = part("PIPEPSGP", {0, 0, 1000}, {2000, 0, 1000}, 50, 0, 0);
  ASSERT_NE(p, nullptr);
  tagZBO_BuzaiBokiDraw rec;
  rec.x = 1000;
  rec.y = 0;
  rec.member = p;
  rec.kind = ZBO_ITEM_FLOW;
  ASSERT_EQ(aclBuzaiBokiDraw(&rec, 1), 1);
  ASSERT_EQ(rec.figures.GetSize(), 1);
  B_FigNode* text = rec.figures[0];
  EXPECT_EQ(hs::fig::data(text)->text.str(), "0.00L/min");   // no flow given yet
  ZBO_BokiRec r{};
  ASSERT_TRUE(zboBokiRecord(text, &r));
  EXPECT_EQ(r.kind, ZBO_ITEM_FLOW);
  EXPECT_EQ(Z_CBokiBziCone(p).GetConeCnt(ZBO_ITEM_FLOW, -1), 1);
  EXPECT_EQ(Z_CBokiBziCone(p).GetConeCnt(ZBO_ITEM_LEVEL, -1), 0);
  {
    // The cones by index among those of a kind: the flow text is the first of its kind and the
    // only one; none of another kind.
    const Z_CBokiBziCone cones(p);
    const ZBO_BokiCone* c = cones.GetConeAt(0, ZBO_ITEM_FLOW, 0, -1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->figure, text);
    EXPECT_EQ(c->rec.kind, ZBO_ITEM_FLOW);
    EXPECT_EQ(cones.GetConeAt(1, ZBO_ITEM_FLOW, 0, -1), nullptr);
    EXPECT_EQ(cones.GetConeAt(0, ZBO_ITEM_LEVEL, 0, -1), nullptr);
    EXPECT_EQ(cones.GetConeAt(-1, -1, 0, -1), nullptr);
    ASSERT_NE(cones.GetConeAt(0, -1, 0, -1), nullptr);
    EXPECT_EQ(cones.GetConeAt(0, -1, 0, -1)->figure, text);
  }

  ZFG_PortValueRec flows;
  flows.values.Add(45.67);
  flows.values.Add(45.67);
  ASSERT_EQ(bobjSend(p, ZFG_MSG_PORT_VALUE_WRITE, &flows), 0);
  EXPECT_EQ(hs::fig::data(text)->text.str(), "45.7L/min");
  // A refused write leaves the text as it was.
  flows.values.Add(1);
  EXPECT_EQ(bobjSend(p, ZFG_MSG_PORT_VALUE_WRITE, &flows), FIG_MSG_REFUSED);
  EXPECT_EQ(hs::fig::data(text)->text.str(), "45.7L/min");
}

}  // namespace

namespace {

// The texts a drawing call writes take the character values of the record's size type (0: the
// drawing's annotation text settings, another number: that word pattern of the system) and stand
// one text height and one row spacing (millimetres on paper) apart.
class SizeTypeAnnotation : public PartDrawing {};

TEST_F(SizeTypeAnnotation, TextsTakeTheValuesOfTheSizeTypeAndTheRowSpacing) {
  tagB_STRING pattern;
  pattern.height = 5;
  pattern.width = 4;
  pattern.spacing = 0.5;
  BGB_sCSys.word.SetStringAttr(2, pattern);
  const struct {
    uint32_t sizeType;
    double rowSpacing;
    double height, width, spacing;
  } cases[] = {
      {0, 2.5, 4.5, 4.25, 0.25},    // the settings' own values
      {2, 2.5, 5, 4, 0.5},          // word pattern 2
      {0x102, 0, 5, 4, 0.5},        // the low byte names the pattern; no row spacing: half a height
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sizeType);
    B_FigNode* p = part("PIPEPSGP", {0, 0, 1000}, {2000, 0, 1000}, 50, 0, 0);
    ASSERT_NE(p, nullptr);
    ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(bfigGetNodeZum(p));
    ASSERT_NE(shoki, nullptr);
    ZGB_CBoki_String_Attr attr;
    attr.SetSzType(0);
    attr.SetHeight(4.5);
    attr.SetWidth(4.25);
    attr.SetColuSpc(0.25);
    zgbStoreBokiText(shoki, attr);
    ZBA_Common common{};
    ASSERT_TRUE(bzaRead(hs::fig::data(p)->attrs[BZA_COMMON], &common));
    std::snprintf(common.name, sizeof common.name, "SA-1");   // a second line: the given name
    hs::fig::data(p)->attrs[BZA_COMMON] = bzaBlock(common);
    tagZBO_BuzaiBokiDraw rec;
    rec.x = 1000;
    rec.y = 3000;
    rec.member = p;
    rec.shoki = shoki;
    rec.sizeType = c.sizeType;
    rec.rowSpacing = c.rowSpacing;
    ASSERT_EQ(aclBuzaiBokiDraw(&rec, 1), 1);
    ASSERT_EQ(rec.figures.GetSize(), 2);
    const double den = bfigGetNodeZum(p)->scaleDen > 0 ? bfigGetNodeZum(p)->scaleDen : 1.0;
    const double row = c.rowSpacing > 0 ? c.rowSpacing : c.height / 2;
    for (int i = 0; i < 2; ++i) {
      ZBO_TextFormat f;
      ASSERT_EQ(bobjSend(rec.figures[i], ZBO_MSG_TEXT_FORMAT, &f), 0);
      EXPECT_EQ(f.pattern, c.sizeType & 0xFF);
      EXPECT_DOUBLE_EQ(f.height, c.height);
      EXPECT_DOUBLE_EQ(f.width, c.width);
      EXPECT_DOUBLE_EQ(f.spacing, c.spacing);
      EXPECT_NEAR(hs::fig::data(rec.figures[i])->points[0].y, 3000 - i * (c.height + row) * den, 1e-6);
    }
    bobjDelete(rec.figures[0], 0);
    bobjDelete(rec.figures[1], 0);
  }
  BGB_sCSys.word.SetStringAttr(2, tagB_STRING{});
}

}  // namespace
