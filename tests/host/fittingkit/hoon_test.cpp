// Insulation of members: made over the stretch of the axis a plan segment spans, changed item by
// item (an extent projected on the axis), refused for thicknesses not above 0 and for figures
// that are not the member's insulation, deleted all at once or by list.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "codekit.h"
#include "figstore_internal.h"
#include "part_drawing.h"
#include "partengine.h"
#include "zbzi.h"
#include "zfg_hoon.h"
#include "zfg_sheetjoin.h"

namespace {

class Hoon : public PartDrawing {
 protected:
  std::vector<B_FigNode*> hoons(B_FigNode* m) {
    std::vector<B_FigNode*> out;
    for (B_FigNode* k : hs::fig::children(m))
      if ((k->kind & 0xFFFF) == FIG_KIND_HOON) out.push_back(k);
    return out;
  }
  int create(B_FigNode* m, int16_t t, std::vector<double> seg, uint8_t print = 1) {
    tagZFG_HoonCreateParm p;
    p.thickness = &t;
    p.segment = seg.data();
    p.print = &print;
    return bobjSend(m, ZFG_MSG_HOON_CREATE, &p);
  }
};

TEST_F(Hoon, MadeChangedAndDeleted) {
  B_FigNode* d = duct({0, 0, 2500}, {3000, 0, 2500});
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(create(d, 0, {0, 0, 3000, 0}), FIG_MSG_REFUSED);
  EXPECT_EQ(create(figure(16), 25, {0, 0, 3000, 0}), FIG_MSG_REFUSED);
  ASSERT_EQ(create(d, 25, {-500, 200, 1000, 200}), 0);   // clamped to the axis: 0 to 1000
  ASSERT_EQ(hoons(d).size(), 1u);
  tagZ_FigAttrBzi_HoonInfo info{};
  ASSERT_EQ(zfigBziGetHoonInfo(d, nullptr, &info), 1);
  EXPECT_EQ(info.thickness, 25);
  EXPECT_EQ(info.print, 1);
  EXPECT_EQ(info.offset, 0);
  EXPECT_EQ(info.length, 1000);

  B_FigNode* h = hoons(d)[0];
  const int16_t bad = 0, good = 40;
  const double extent[4] = {2500, 0, 500, 0};
  struct Case {
    B_FigNode* hoon;
    const int16_t* thick;
    const double* ext;
    int answer;
    int16_t thickAfter;
    double offsetAfter, lengthAfter;
  } cases[] = {
      {h, &bad, nullptr, FIG_MSG_REFUSED, 25, 0, 1000},
      {d, &good, nullptr, FIG_MSG_REFUSED, 25, 0, 1000},     // the member is no insulation of its own
      {h, &good, nullptr, 0, 40, 0, 1000},
      {h, nullptr, extent, 0, 40, 500, 2000},                // the extent's ends in either order
  };
  for (const Case& c : cases) {
    ZOB_BziRstHoonParmList list;
    list.items.Add(tagZOB_BziRstHoonParm{c.hoon, c.thick, c.ext, nullptr});
    EXPECT_EQ(bobjSend(d, ZFG_MSG_HOON_CHANGE, &list), c.answer);
    ASSERT_EQ(zfigBziGetHoonInfo(d, h, &info), 1);
    EXPECT_EQ(info.thickness, c.thickAfter);
    EXPECT_EQ(info.offset, c.offsetAfter);
    EXPECT_EQ(info.length, c.lengthAfter);
  }
  ASSERT_EQ(create(d, 30, {0, 0, 3000, 0}), 0);
  ASSERT_EQ(hoons(d).size(), 2u);
  Z_CNodeArray one;
  one.Add(h);
  EXPECT_EQ(bobjSend(d, ZFG_MSG_HOON_DELETE, &one), 0);
  ASSERT_EQ(hoons(d).size(), 1u);
  EXPECT_EQ(bobjSend(d, ZFG_MSG_HOON_DELETE, nullptr), 0);
  EXPECT_TRUE(hoons(d).empty());
  EXPECT_EQ(zfigBziGetHoonInfo(d, nullptr, &info), 0);
}

// The node array is one type for every part-engine call that takes one: the list of a deletion
// can go on to the re-join across sheets, and the array keeps its word after the nodes.
TEST_F(Hoon, OneNodeArrayServesDeletionAndSheetJoin) {
  B_FigNode* d = duct({0, 0, 2500}, {3000, 0, 2500});
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(create(d, 25, {0, 0, 3000, 0}), 0);
  Z_CNodeArray list;
  EXPECT_EQ(list.word, 0);
  list.Add(hoons(d)[0]);
  EXPECT_EQ(bobjSend(d, ZFG_MSG_HOON_DELETE, &list), 0);
  EXPECT_TRUE(hoons(d).empty());
  EXPECT_EQ(zfigSetBziSetugoInfoArray(&list, 0, 0), 0);   // the deleted insulation is no member
  list.RemoveAll();
  list.Add(d);
  EXPECT_EQ(zfigSetBziSetugoInfoArray(&list, 0, 0), 1);
}

// A straight cut in two keeps the insulation the user gave it: each piece over the stretch of it
// that lies on the piece, measured from the piece's own start.
TEST_F(Hoon, CutStraightKeepsItsInsulationOnBothPieces) {
  struct Piece {
    bool insulated;
    double offset, length;
  };
  struct Case {
    double from, to;  // the insulation along the duct from (0, 0) to (3000, 0)
    Piece nearPiece, farPiece;
  } cases[] = {
      {0, 3000, {true, 0, 1000}, {true, 0, 2000}},
      {500, 2500, {true, 500, 500}, {true, 0, 1500}},
      {200, 1000, {true, 200, 800}, {false, 0, 0}},   // ends at the cut
      {1000, 2000, {false, 0, 0}, {true, 0, 1000}},   // starts at the cut
      {1500, 2500, {false, 0, 0}, {true, 500, 1000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    B_FigNode* d = duct({0, 0, 2500}, {3000, 0, 2500});
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(create(d, 25, {c.from, 0, c.to, 0}, 0), 0);
    B_FigNode *first = nullptr, *second = nullptr;
    const tagRPT3 at{1000, 0, 2500};
    ASSERT_EQ(zfigBziCutStraight(d, &at, &first, &second), 1);
    const std::pair<B_FigNode*, Piece> pieces[] = {{first, c.nearPiece}, {second, c.farPiece}};
    for (const auto& [m, want] : pieces) {
      ASSERT_EQ(hoons(m).size(), want.insulated ? 1u : 0u);
      if (!want.insulated) continue;
      tagZ_FigAttrBzi_HoonInfo info{};
      ASSERT_EQ(zfigBziGetHoonInfo(m, nullptr, &info), 1);
      EXPECT_EQ(info.thickness, 25);
      EXPECT_EQ(info.print, 0);
      EXPECT_DOUBLE_EQ(info.offset, want.offset);
      EXPECT_DOUBLE_EQ(info.length, want.length);
      // The insulation's points lie on the piece.
      const FigData* h = hs::fig::data(hoons(m)[0]);
      ASSERT_EQ(h->points.size(), 2u);
      const tagRPT3 start = hs::fig::data(m)->points[0];
      EXPECT_NEAR(h->points[0].x, start.x + want.offset, 1e-9);
      EXPECT_NEAR(h->points[1].x, start.x + want.offset + want.length, 1e-9);
    }
  }
}

// A straight cut back or drawn out at one end keeps its insulation where it lies along it, held
// within its new length; one moved as a whole keeps its insulation as it was.
TEST_F(Hoon, ReshapedStraightKeepsItsInsulationWhereItLies) {
  struct Case {
    tagRPT3 s, e;  // the duct's new axis (it was (0, 0)-(3000, 0), insulated from 500 to 2500)
    size_t count;
    double offset, length;
  } cases[] = {
      {{0, 0, 2500}, {2000, 0, 2500}, 1, 500, 1500},
      {{0, 0, 2500}, {4000, 0, 2500}, 1, 500, 2000},
      {{1000, 0, 2500}, {3000, 0, 2500}, 1, 0, 1500},
      {{2500, 0, 2500}, {3000, 0, 2500}, 0, 0, 0},
      {{0, 0, 2500}, {500, 0, 2500}, 0, 0, 0},
      {{0, 300, 2500}, {3000, 300, 2500}, 1, 500, 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s.x + c.e.x + c.s.y);
    B_FigNode* d = duct({0, 0, 2500}, {3000, 0, 2500});
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(create(d, 25, {500, 0, 2500, 0}), 0);
    std::vector<tagRPT3> pts = hs::fig::data(d)->points;
    for (size_t i = 2; i < pts.size(); ++i) pts[i] = {pts[i].x + c.s.x, pts[i].y + c.s.y, pts[i].z};
    pts[0] = c.s;
    pts[1] = c.e;
    tagZFG_BziChgRec rec;
    std::memset(&rec, 0, sizeof(rec));
    rec.fig = d;
    rec.mode = 3;
    B_CFormVctPt form;
    for (const tagRPT3& p : pts) form.Add(p);
    rec.form = &form;
    ASSERT_NE(bobjSend(d, FIT_MSG_NEW_FORM, &rec), FIG_MSG_REFUSED);
    ASSERT_EQ(hoons(d).size(), c.count);
    if (!c.count) continue;
    tagZ_FigAttrBzi_HoonInfo info{};
    ASSERT_EQ(zfigBziGetHoonInfo(d, nullptr, &info), 1);
    EXPECT_EQ(info.thickness, 25);
    EXPECT_DOUBLE_EQ(info.offset, c.offset);
    EXPECT_DOUBLE_EQ(info.length, c.length);
    EXPECT_NEAR(hs::fig::data(hoons(d)[0])->points[0].x, c.s.x + c.offset, 1e-9);
  }
}

// The part object's view of a member's insulations: the one chosen (the first, or one named)
// read with -1, the others by their place; a figure that is not the member's own insulation, a
// member without insulation and a part object set to another node choose nothing.
TEST_F(Hoon, ThePartObjectReadsTheInsulationItChose) {
  B_FigNode* d = duct({0, 0, 2500}, {3000, 0, 2500});
  B_FigNode* other = duct({0, 2000, 2500}, {3000, 2000, 2500});
  ASSERT_NE(d, nullptr);
  ASSERT_NE(other, nullptr);
  Z_CBzi b(d, 1);
  tagZ_FigAttrBzi_HoonInfo info{};
  EXPECT_EQ(b.SetNodeHoonData(nullptr), 0);
  EXPECT_EQ(b.GetHoonInfo(-1, &info), 0);
  ASSERT_EQ(create(d, 25, {0, 0, 1000, 0}), 0);
  ASSERT_EQ(create(d, 50, {2000, 0, 3000, 0}, 0), 0);
  ASSERT_EQ(create(other, 75, {0, 2000, 1000, 2000}), 0);
  const std::vector<B_FigNode*> own = hoons(d);
  ASSERT_EQ(own.size(), 2u);
  struct Case {
    B_FigNode* choose;
    int answer;
    int16_t thickness;
    uint8_t print;
  } cases[] = {{nullptr, 1, 25, 1}, {own[1], 1, 50, 0}, {own[0], 1, 25, 1}, {hoons(other)[0], 0, 0, 0}, {d, 0, 0, 0}};
  for (const Case& c : cases) {
    info = {};
    EXPECT_EQ(b.SetNodeHoonData(c.choose), c.answer);
    EXPECT_EQ(b.GetHoonInfo(-1, &info), c.answer);
    EXPECT_EQ(info.thickness, c.thickness);
    EXPECT_EQ(info.print, c.print);
  }
  ASSERT_EQ(b.GetHoonInfo(1, &info), 1);
  EXPECT_EQ(info.thickness, 50);
  EXPECT_DOUBLE_EQ(info.offset, 2000);
  EXPECT_EQ(b.GetHoonInfo(2, &info), 0);
  EXPECT_EQ(b.GetHoonInfo(-2, &info), 0);
  ASSERT_EQ(b.SetNodeHoonData(nullptr), 1);
  b.SetNode(other);
  EXPECT_EQ(b.GetHoonInfo(-1, &info), 0);
}

// The thickness the use settings give: a duct's from its usage row (byte 34), a pipe's from the
// insulation row of its usage, the first size limit not below the pipe's size (a size at a limit
// takes that limit's thickness), the fifth thickness above all four.
TEST_F(Hoon, ThePartObjectReadsTheUseSettingsThickness) {
  B_FigNode* d = part("DDCTD01STT", {0, 0, 2500}, {3000, 0, 2500}, 400, 300, 2, 3);
  ASSERT_NE(d, nullptr);
  Z_CBzi db(d, 1);
  ZGB_CShoki* shoki = db.GetShoki();
  ASSERT_NE(shoki, nullptr);
  const int16_t ductThick = 30;
  std::memcpy(reinterpret_cast<uint8_t*>(&shoki->ductYoto[3]) + 34, &ductThick, sizeof ductThick);
  EXPECT_EQ(db.GetHoon(shoki, 0), 30);
  EXPECT_EQ(db.GetHoon(nullptr, 0), 0);
  const int16_t limits[4] = {25, 50, 80, 100}, thick[5] = {20, 25, 30, 40, 50};
  struct Case {
    uint16_t size;
    int16_t thickness;
  } cases[] = {{20, 20}, {25, 20}, {32, 25}, {50, 25}, {100, 40}, {125, 50}};
  double y = 2000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    B_FigNode* p = part("PIPEPSGP", {0, y, 2500}, {3000, y, 2500}, c.size, 0, 0, 5);
    y += 2000;
    ASSERT_NE(p, nullptr);
    Z_CBzi pb(p, 1);
    ZGB_CShoki* ps = pb.GetShoki();
    ASSERT_NE(ps, nullptr);
    std::memcpy(ps->pipeYotoEx[5], limits, sizeof limits);
    std::memcpy(ps->pipeYotoEx[5] + 10, thick, sizeof thick);
    EXPECT_EQ(pb.GetHoon(ps, 0), c.thickness);
  }
}

}  // namespace
