// The port marks of a DXF outline as the equipment wizard reads them: which side of the outline
// a point faces, and the connection-point figures made from crossed and single marks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AcmdKwizDxf.h"
#include "bgb_layername.h"
#include "figstore.h"
#include "drawing_view.h"
#include "forms.h"
#include "framekit.h"
#include "host_test.h"
#include "zfg_reibai.h"

namespace {

TEST(KwizDxfMarks, SideOfTheOutline) {
  const tagRAREA r{0, 0, 600, 400};
  struct Case {
    tagRPT p;
    int side;
  };
  // Mid sides, the centre, points on each half-diagonal (the corner itself included) and one
  // just beside a diagonal, and a point outside.
  const Case cases[] = {{{300, 400}, 1}, {{600, 200}, 2}, {{300, 0}, 3}, {{0, 200}, 4}, {{300, 200}, 1},
                        {{600, 400}, 1}, {{450, 300}, 1}, {{600, 0}, 2}, {{450, 100}, 2}, {{0, 0}, 3},
                        {{150, 100}, 3}, {{0, 400}, 4}, {{150, 300}, 4}, {{451, 300}, 2}, {{449, 300}, 1},
                        {{700, 200}, 0}};
  for (const Case& c : cases) EXPECT_EQ(acmdKwizBoxSide(r, c.p), c.side) << c.p.x << "," << c.p.y;
  tagRPT tail;
  const Case tails[] = {{{300, 400}, 1}, {{600, 200}, 2}, {{300, 0}, 3}, {{0, 200}, 4}};
  const tagRPT expect[] = {{300, 300}, {500, 200}, {300, 100}, {100, 200}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(acmdKwizPortTail(r, tails[i].p, &tail), tails[i].side);
    EXPECT_DOUBLE_EQ(tail.x, expect[i].x);
    EXPECT_DOUBLE_EQ(tail.y, expect[i].y);
  }
}

class KwizDxfPorts : public HostTest {
 protected:
  B_FigNode* line(const std::vector<tagRPT3>& pts, const char* layer) {
    BGB_CZum* zum = hs::test::drawing();
    B_CFormVctPt form;
    form.SetDefault(56);
    form.closed = 0;
    for (const tagRPT3& p : pts) form.Add(p);
    B_FigNode* f = bobjCreate(zum->firstSheet, 56, 5, &form, 0);
    BFG_LayerChoice choice;
    choice.number = bgbLayerAdd(zum, 4, layer);
    bobjSend(f, FIG_MSG_SET_LAYER, &choice);
    figs.push_back(f);
    return f;
  }
  struct Port {
    tagRPT3 tail, at;
    int16_t usage;
    uint8_t kind;
  };
  std::vector<Port> ports() {
    std::vector<Port> out;
    BFG_CWalkTop walk(hs::test::drawing());
    for (B_FigNode* f = walk.Current(); f; f = walk.Next()) {
      if (bfigHandleID(f) != FIG_KIND_PORT) continue;
      B_CFormVctPt form;
      bobjGetForm(f, &form);
      const auto* rec = static_cast<const ZOB_CConnectAttrParm*>(bfigAttr(f, ZFG_PORT_RECORD_GROUP, nullptr));
      int32_t layer = -1;
      bobjSend(f, FIG_MSG_GET_LAYER, &layer);
      EXPECT_STREQ(bgbLayerName(hs::test::drawing(), layer), "機器簡略図形");
      out.push_back({form.GetPt(0), form.GetPt(1), rec ? rec->usage : int16_t(-1), rec ? rec->kind : uint8_t(99)});
    }
    return out;
  }
  std::vector<B_FigNode*> figs;
};

TEST_F(KwizDxfPorts, CrossedAndSingleMarks) {
  line({{0, 0, 0}, {600, 0, 0}, {600, 400, 0}, {0, 400, 0}, {0, 0, 0}}, "外形");
  // An upright cross on the right side, a diagonal cross in the middle, a mark across the top
  // edge and one that touches nothing.
  line({{560, 200, 0}, {640, 200, 0}}, "接続口基準");
  line({{600, 160, 0}, {600, 240, 0}}, "接続口基準");
  line({{260, 160, 0}, {340, 240, 0}}, "接続口基準");
  line({{260, 240, 0}, {340, 160, 0}}, "接続口基準");
  line({{150, 380, 0}, {150, 460, 0}}, "接続口基準");
  line({{-100, 100, 0}, {-100, 300, 0}}, "接続口基準");
  EXPECT_EQ(acmdKwizMarksToConePts(hs::test::drawing(), figs), 4);
  const std::vector<Port> got = ports();
  ASSERT_EQ(got.size(), 4u);
  const Port expect[] = {{{500, 200, 0}, {600, 200, 0}, 254, 0},
                         {{300, 200, 100}, {300, 200, 0}, 24, 0},
                         {{150, 300, 0}, {150, 400, 0}, 254, 0},
                         // Outside the outline: the midpoint, on no side, the tail on the port.
                         {{-100, 200, 0}, {-100, 200, 0}, 254, 0}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(got[i].tail.x, expect[i].tail.x) << i;
    EXPECT_DOUBLE_EQ(got[i].tail.y, expect[i].tail.y) << i;
    EXPECT_DOUBLE_EQ(got[i].tail.z, expect[i].tail.z) << i;
    EXPECT_DOUBLE_EQ(got[i].at.x, expect[i].at.x) << i;
    EXPECT_DOUBLE_EQ(got[i].at.y, expect[i].at.y) << i;
    EXPECT_DOUBLE_EQ(got[i].at.z, expect[i].at.z) << i;
    EXPECT_EQ(got[i].usage, expect[i].usage) << i;
    EXPECT_EQ(got[i].kind, expect[i].kind) << i;
  }
}

TEST_F(KwizDxfPorts, DiagonalThresholds) {
  // The second mark's angle decides: 22.5 and 67.5 degrees are diagonal, 20 and 70 are not.
  struct Case {
    double deg;
    int16_t usage;
  };
  const Case cases[] = {{20, 254}, {22.5, 24}, {45, 24}, {67.5, 24}, {70, 254}, {202.5, 24}, {337.5, 24}, {340, 254}};
  for (const Case& c : cases) {
    hs::resetAll();
    figs.clear();
    line({{0, 0, 0}, {600, 0, 0}, {600, 400, 0}, {0, 400, 0}, {0, 0, 0}}, "外形");
    line({{200, 200, 0}, {400, 200, 0}}, "接続口基準");
    const double r = c.deg * M_PI / 180.0;
    line({{300 - 50 * std::cos(r), 200 - 50 * std::sin(r), 0}, {300 + 50 * std::cos(r), 200 + 50 * std::sin(r), 0}},
         "接続口基準");
    acmdKwizMarksToConePts(hs::test::drawing(), figs);
    const std::vector<Port> got = ports();
    ASSERT_EQ(got.size(), 1u) << c.deg;
    EXPECT_EQ(got[0].usage, c.usage) << c.deg;
  }
}

}  // namespace
