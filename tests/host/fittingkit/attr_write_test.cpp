// The attribute write of a member (figure message 0x52712) and the nominal length it sets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "bziattr.h"
#include "member_msgs.h"
#include "figstore_internal.h"
#include "part_drawing.h"
#include "zbzi.h"

namespace {

class AttrWrite : public PartDrawing {
 protected:
  // A long flexible duct of 200 along a bent line.
  B_FigNode* flex() {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "DFLXDFL003", {0, 0, 0}, {{1000, 0, 0}, {1000, 1000, 0}, {1000, 1000, 1}});
    rec.segCount = 2;
    sizes(&attr, 200, 0, 3, 0);
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  // Sends the write of group `group` with one entry: the flag word and the first real.
  static int write(B_FigNode* n, int16_t group, int32_t flag, double first, int32_t count = 1) {
    ZFG_BziAttrQuery q;
    int32_t flags[1] = {flag};
    uint8_t value[152] = {};
    const double rest[4] = {first, -1.0, -1.0, -1.0};
    std::memcpy(value, rest, sizeof rest);
    q.code = group;
    q.count = count;
    q.flags = flags;
    q.data = value;
    const int r = bobjSend(n, ZFG_MSG_ATTR_WRITE, &q);
    q.data = nullptr;   // the caller's block
    return r;
  }
  static double length(B_FigNode* n) { return Z_CBziComn(n).GetLength_OfDbl(0); }
};

TEST_F(AttrWrite, TheRouteGroupTakesTheNominalLength) {
  B_FigNode* n = flex();
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(length(n), 0);   // none given at creation
  const struct {
    int16_t group;
    int32_t flag, count;
    double value;
    int answer;
    double after;
  } cases[] = {
      {BZA_ROUTE, 1, 1, 3000, 0, 3000},
      {BZA_ROUTE, 0, 1, 4000, 0, 3000},                 // the entry is not flagged
      {BZA_ROUTE, 1, 1, -1, 0, 3000},                   // a negative value keeps the length
      {BZA_ROUTE, 1, 2, 4000, FIG_MSG_REFUSED, 3000},   // one entry only
      {BZA_DUCT, 1, 1, 4000, FIG_MSG_REFUSED, 3000},    // a group the write does not take
      {BZA_ROUTE, 1, 1, 4500.5, 0, 4500.5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(write(n, c.group, c.flag, c.value, c.count), c.answer) << c.group << " " << c.value;
    EXPECT_EQ(length(n), c.after) << c.group << " " << c.value;
  }
  // The rest of the group is the part engine's and stays.
  ZFG_BziAttrQuery q;
  q.code = BZA_ROUTE;
  ASSERT_EQ(bobjSend(n, ZFG_MSG_ATTR_QUERY, &q), 0);
  ASSERT_EQ(q.count, 1);
  EXPECT_EQ(static_cast<const ZBA_Route*>(q.data)->jointSet, 255);
  zfigBziAttrQueryFree(&q);
}

TEST_F(AttrWrite, TheLengthOutlivesARebuildAndGoesWithUndo) {
  B_FigNode* n = flex();
  ASSERT_NE(n, nullptr);
  burPartition();
  ASSERT_EQ(write(n, BZA_ROUTE, 1, 2500, 1), 0);
  zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  EXPECT_EQ(length(n), 2500);
  burPartition();
  BLI_CNotePilot pilot(zum);
  ASSERT_EQ(pilot.Undo(), 1);
  EXPECT_EQ(length(n), 0);
}

}  // namespace

namespace {

// The duct ends of a member take a float at 16 per flagged entry; the sizes stay the engine's.
TEST_F(AttrWrite, TheDuctEndsTakeTheirFloatOnly) {
  B_FigNode* n = flex();
  ASSERT_NE(n, nullptr);
  auto floats = [&](std::vector<int16_t>* size1) {
    ZFG_BziAttrQuery q;
    q.code = BZA_DUCT_ENDS;
    std::vector<float> out;
    if (bobjSend(n, ZFG_MSG_ATTR_QUERY, &q) != 0) return out;
    for (int32_t i = 0; i < q.count; ++i) {
      out.push_back(static_cast<const ZBA_DuctEnd*>(q.data)[i].offset);
      if (size1) size1->push_back(static_cast<const ZBA_DuctEnd*>(q.data)[i].size1);
    }
    zfigBziAttrQueryFree(&q);
    return out;
  };
  ASSERT_EQ(floats(nullptr), (std::vector<float>{0, 0}));
  const struct {
    const char* what;
    int32_t count;
    int32_t flags[3];
    float values[3];
    int answer;
    std::vector<float> after;
  } cases[] = {
      {"the first end", 1, {1, 0, 0}, {1.5f, 0, 0}, 0, {1.5f, 0}},
      {"the second only of two", 2, {0, 1, 0}, {9, 0.25f, 0}, 0, {1.5f, 0.25f}},
      {"more entries than ends", 3, {1, 1, 1}, {2, 2, 2}, FIG_MSG_REFUSED, {1.5f, 0.25f}},
      {"a value that is no number", 1, {1, 0, 0}, {NAN, 0, 0}, FIG_MSG_REFUSED, {1.5f, 0.25f}},
  };
  for (const auto& c : cases) {
    ZBA_DuctEnd ends[3]{};
    for (int i = 0; i < 3; ++i) {
      ends[i].offset = c.values[i];
      ends[i].size1 = 999;   // not written
    }
    ZFG_BziAttrQuery q;
    q.code = BZA_DUCT_ENDS;
    q.count = c.count;
    int32_t flags[3] = {c.flags[0], c.flags[1], c.flags[2]};
    q.flags = flags;
    q.data = ends;
    EXPECT_EQ(bobjSend(n, ZFG_MSG_ATTR_WRITE, &q), c.answer) << c.what;
    q.data = nullptr;
    std::vector<int16_t> size1;
    EXPECT_EQ(floats(&size1), c.after) << c.what;
    EXPECT_EQ(size1, (std::vector<int16_t>{200, 200})) << c.what;
  }
}

}  // namespace

namespace {

// The name of group 1283: taken with the entry's flag set, the code kept; a name without its
// terminator, a second entry and a figure without the group are refused.
TEST_F(AttrWrite, TheCommonGroupTakesTheName) {
  B_FigNode* d = duct({0, 0, 0}, {3000, 0, 0});
  ASSERT_TRUE(d);
  auto read = [&]() {
    ZBA_Common c{};
    EXPECT_TRUE(bzaRead(hs::fig::data(d)->attrs.at(BZA_COMMON), &c));
    return c;
  };
  const ZBA_Common before = read();
  struct Case {
    const char* what;
    int32_t flag, count;
    bool terminated;
    int answer;
    const char* name;   // the name afterwards
  };
  const Case cases[] = {
      {"flag set", 7, 1, true, 0, "SA-1"},
      {"flag clear", 0, 1, true, 0, "SA-1"},
      {"no terminator", 7, 1, false, FIG_MSG_REFUSED, "SA-1"},
      {"two entries", 7, 2, true, FIG_MSG_REFUSED, "SA-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZBA_Common entry[2]{};
    std::memcpy(entry[0].code, "XXXXXXXXXX", 10);
    if (c.terminated) std::strcpy(entry[0].name, c.flag == 0 ? "OTHER" : "SA-1");
    else std::memset(entry[0].name, 'A', sizeof entry[0].name);
    int32_t flags[2] = {c.flag, c.flag};
    ZFG_BziAttrQuery q;
    q.code = BZA_COMMON;
    q.count = c.count;
    q.flags = flags;
    q.data = entry;
    EXPECT_EQ(bobjSend(d, ZFG_MSG_ATTR_WRITE, &q), c.answer);
    q.data = nullptr;
    const ZBA_Common after = read();
    EXPECT_STREQ(after.name, c.name);
    EXPECT_STREQ(after.code, before.code);
  }
  B_FigNode* plain = figure();
  ZBA_Common entry{};
  int32_t flag = 7;
  ZFG_BziAttrQuery q;
  q.code = BZA_COMMON;
  q.count = 1;
  q.flags = &flag;
  q.data = &entry;
  EXPECT_EQ(bobjSend(plain, ZFG_MSG_ATTR_WRITE, &q), FIG_MSG_REFUSED);
  q.data = nullptr;
}

}  // namespace

namespace {

// The line widths (1304) and colours (1316) of a member: its flagged entry becomes the group, read
// back by the attribute query; a clear flag and a second entry leave it as it was.
TEST_F(AttrWrite, TheLineWidthsAndColoursTakeTheEntry) {
  B_FigNode* d = duct({0, 0, 0}, {3000, 0, 0});
  ASSERT_TRUE(d);
  auto query = [&](int16_t group) {
    ZFG_BziAttrQuery q;
    q.code = group;
    bobjSend(d, ZFG_MSG_ATTR_QUERY, &q);
    ZFG_BziAttrQuery out = q;
    zfigBziAttrQueryFree(&q);
    return out;
  };
  EXPECT_EQ(query(BZA_LINE_WIDTH).count, 0);   // none as made
  EXPECT_EQ(query(BZA_COLOR).count, 0);
  struct Case {
    const char* what;
    int32_t flag, count;
    int answer;
    int16_t width0;      // the first line width afterwards (0: no group)
    uint32_t colour4;    // the last colour afterwards
  };
  const Case cases[] = {
      {"flag set", 1, 1, 0, 35, 9},
      {"flag clear", 0, 1, 0, 35, 9},
      {"two entries", 1, 2, FIG_MSG_REFUSED, 35, 9},
  };
  int16_t base = 35;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZBA_LineWidth widths[2]{{{base, 25, 18, 13, 50}}, {}};
    ZBA_Color colours[2]{{{5, 6, 7, 8, 9}}, {}};
    if (c.flag == 0) widths[0].width[0] = 70, colours[0].color[4] = 12;
    int32_t flags[2] = {c.flag, c.flag};
    ZFG_BziAttrQuery w;
    w.code = BZA_LINE_WIDTH;
    w.count = c.count;
    w.flags = flags;
    w.data = widths;
    EXPECT_EQ(bobjSend(d, ZFG_MSG_ATTR_WRITE, &w), c.answer);
    w.code = BZA_COLOR;
    w.data = colours;
    EXPECT_EQ(bobjSend(d, ZFG_MSG_ATTR_WRITE, &w), c.answer);
    w.data = nullptr;
    const ZFG_BziAttrQuery lw = query(BZA_LINE_WIDTH), co = query(BZA_COLOR);
    EXPECT_EQ(lw.count, 1);
    EXPECT_EQ(lw.lineWidth[0], c.width0);
    EXPECT_EQ(lw.lineWidth[4], 50);
    EXPECT_EQ(co.count, 1);
    EXPECT_EQ(co.color[0], 5u);
    EXPECT_EQ(co.color[4], c.colour4);
  }
}

// Duct ends written with their sizes (flag bit 0x10): a 400 x 300 damper made again at 300 x 400
// where it stands; a flag without the bit leaves the sizes; a size of 0 is refused and changes
// nothing.
TEST_F(AttrWrite, DuctEndsWrittenWithTheirSizesRemakeTheMember) {
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  partRecord(&rec, &attr, zum, sheet, "DDCTDMP0MD", {1000, 0, 500}, {{1300, 0, 500}, {1000, 0, 501}});
  sizes(&attr, 400, 300, 2, 0);
  B_FigNode* n = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_NE(n, nullptr);
  auto ends = [&] {
    ZFG_BziAttrQuery q;
    q.code = static_cast<int16_t>(BZA_DUCT_ENDS);
    std::vector<ZBA_DuctEnd> out;
    if (bobjSend(n, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.count > 0 && q.data)
      out.assign(static_cast<const ZBA_DuctEnd*>(q.data), static_cast<const ZBA_DuctEnd*>(q.data) + q.count);
    zfigBziAttrQueryFree(&q);
    return out;
  };
  const struct {
    int32_t flag;
    int16_t w, h;
    int answer;
    double afterW, afterH;
  } cases[] = {
      {0x10, 300, 400, 0, 300, 400},
      {0x01, 400, 300, 0, 300, 400},                 // the float only: the sizes stay
      {0x11, 0, 400, FIG_MSG_REFUSED, 300, 400},     // no size
      {0x10, 400, 300, 0, 400, 300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.flag) + " " + std::to_string(c.w) + " x " + std::to_string(c.h));
    std::vector<ZBA_DuctEnd> e = ends();
    ASSERT_EQ(e.size(), 2u);
    for (ZBA_DuctEnd& x : e) x.size1 = c.w, x.size2 = c.h;
    std::vector<int32_t> flags(e.size(), c.flag);
    ZFG_BziAttrQuery q;
    q.code = static_cast<int16_t>(BZA_DUCT_ENDS);
    q.count = 2;
    q.flags = flags.data();
    q.data = e.data();
    EXPECT_EQ(bobjSend(n, ZFG_MSG_ATTR_WRITE, &q), c.answer);
    q.data = nullptr;
    q.flags = nullptr;
    for (const FigPort& p : hs::fig::data(n)->ports) {
      EXPECT_EQ(p.size[0], c.afterW);
      EXPECT_EQ(p.size[1], c.afterH);
    }
    EXPECT_NEAR(hs::fig::data(n)->ports[1].pos.x, 1300, 1e-9);
  }
}

}  // namespace
