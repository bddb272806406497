// Selection by a rectangle: the figures wholly inside it that the selection conditions accept,
// in creation order.
#include <gtest/gtest.h>

#include <vector>

#include "bsel.h"
#include "bsel_region.h"
#include "figstore.h"
#include "framekit.h"
#include "figstore_internal.h"
#include "host_test.h"

namespace {

class RegionSelect : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::fig::currentDrawing();
    BGB_sCSys.curZid = zum->zid;
  }
  B_FigNode* fig(uint32_t kind, std::vector<tagRPT3> pts) {
    B_FigNode* n = hs::fig::createFigure(zum->firstSheet, kind);
    hs::fig::data(n)->points = std::move(pts);
    hs::fig::touch(n);
    return n;
  }
  std::vector<B_FigNode*> selected() {
    std::vector<B_FigNode*> out;
    void* h = nullptr;
    bselGetSelFigInit(&h, zum->zid, 0, nullptr);
    B_FigNode* f = nullptr;
    while (bselGetSelFigInf(h, 1, &f, nullptr) == 0) out.push_back(f);
    bselGetSelFigEnd(h);
    return out;
  }
  BGB_CZum* zum = nullptr;
};

TEST_F(RegionSelect, FiguresWhollyInsideThatTheConditionsAcceptAreSelected) {
  B_FigNode* in1 = fig(0x50120, {{100, 100, 0}, {300, 200, 0}});
  B_FigNode* across = fig(0x50120, {{900, 100, 0}, {1200, 100, 0}});
  fig(0x50120, {{2000, 2000, 0}, {2100, 2000, 0}});
  fig(FIG_KIND_TEXT, {{500, 500, 0}});
  B_FigNode* in2 = fig(0x50120, {{700, 600, 0}, {800, 900, 0}});
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x120, 1);
  tagBSEL_Region r;
  r.area = {1000, 1000, 0, 0};   // corners in any order
  EXPECT_EQ(bselExecSelect(zum->zid, &r), 1);
  EXPECT_EQ(selected(), (std::vector<B_FigNode*>{in1, in2}));
  (void)across;
}

TEST_F(RegionSelect, AnEmptyRegionOrAnotherKindOfRegionSelectsNothing) {
  fig(0x50120, {{100, 100, 0}, {300, 200, 0}});
  struct Case {
    int32_t kind;
    tagRAREA area;
  };
  for (const Case& c : {Case{1, {5000, 5000, 6000, 6000}}, Case{2, {0, 0, 1000, 1000}}}) {
    tagBSEL_Region r;
    r.kind = c.kind;
    r.area = c.area;
    EXPECT_EQ(bselExecSelect(zum->zid, &r), 0) << c.kind;
    EXPECT_TRUE(selected().empty());
  }
  tagBSEL_Region r;
  r.area = {0, 0, 1000, 1000};
  EXPECT_EQ(bselExecSelect(static_cast<int16_t>(zum->zid + 77), &r), 0) << "no such drawing";
}

}  // namespace
