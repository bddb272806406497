// Insulation of members: made over the stretch of the axis a plan segment spans, changed item by
// item (an extent projected on the axis), refused for thicknesses not above 0 and for figures
// that are not the member's insulation, deleted all at once or by list.
#include <gtest/gtest.h>

#include <vector>

#include "part_drawing.h"
#include "zfg_hoon.h"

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
  one.nodes.Add(h);
  EXPECT_EQ(bobjSend(d, ZFG_MSG_HOON_DELETE, &one), 0);
  ASSERT_EQ(hoons(d).size(), 1u);
  EXPECT_EQ(bobjSend(d, ZFG_MSG_HOON_DELETE, nullptr), 0);
  EXPECT_TRUE(hoons(d).empty());
  EXPECT_EQ(zfigBziGetHoonInfo(d, nullptr, &info), 0);
}

}  // namespace
