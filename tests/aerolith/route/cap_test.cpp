// End caps of pipe runs: the family of the usage row, the screwed and drain families, outlines.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "AcmdRootContext.h"
#include "AcmdRootCap.h"
#include "bzicreate.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "ventui.h"
#include "route_drawing.h"
#include "zfg_hgroup.h"
#include "drawing_view.h"
#include "drawing_maker.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

namespace {

class PipeEndCap : public ::testing::Test, protected RouteDrawing {
 protected:
  void SetUp() override {
    open();
    AGB_sCSys.block.kind = AGB_KIND_PIPE;
    AGB_sCSys.SetYoto(AGB_KIND_PIPE, 0);
  }
  void family(const char* f) { std::memcpy(shoki->pipeYoto[0].jointFamily, f, 5); }
  unsigned cap(char* style, int mode = 0, B_CListForm* list = nullptr, int16_t size = 50) {
    tagRVCT3 seg{{1000, 0, 0}, {1100, 0, 0}};
    tagACD_RouteSize sz{};
    sz.size1 = size;
    return acmdRouteMakePipeEndCap(acmdRootContext, sheet, &seg, &up, &sz, list, 1, mode, ACD_RUN_PIPE, 0, style, -1,
                                   -1, nullptr);
  }
  std::string madeCode() {
    auto f = hs::test::figures(zum);
    return f.empty() ? std::string() : hs::test::codeOf(f.back());
  }
  tagRPT3 up{0, 1, 0};
};

TEST_F(PipeEndCap, TheFamilyDecidesBetweenPlugAndCaps) {
  struct Case {
    const char* family;
    char style;
    const char* code;
    char styleAfter;
    bool orientPoint;
  };
  const Case cases[] = {
      {"JNEJ", 0, "JNEJT01PLG", 1, false},   // the usage's family has a plug
      {"JTMR", 0, "JTMRT01CO1", 1, true},    // no plug, a cap of kind 1
      {"JTSP", 1, "JTSPT01CO0", 1, true},    // neither: kind 0
      {"JTMR", 2, "JNEJT01PLG", 2, false},   // the screwed family
      {"JTMR", 7, "JNEJT01PLG", 2, false},
      {"JTMR", 3, "JDRNT01PLG", 3, false},   // the drain family
      {"JCWF", 0, "JDRNT01PLG", 3, false},   // the family has no cap: the drain family is tried
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family);
    hs::test::newDrawing();
    zum = hs::test::drawing();
    sheet = zum->firstSheet;
    BGB_sCSys.curZid = zum->zid;
    shoki = ZGB_sCSys.GetShoki(zum);
    family(c.family);
    char style = c.style;
    EXPECT_EQ(cap(&style), 1u);
    EXPECT_EQ(madeCode(), c.code);
    EXPECT_EQ(style, c.styleAfter);
    ASSERT_EQ(hs::test::figures(zum).size(), 1u);
    const hs::test::FigureView dView = hs::test::view(hs::test::figures(zum)[0]);
    const hs::test::FigureView* d = &dView;
    // A cap keeps the orientation point given (start + (0, 1, 0)); a plug does not get one.
    EXPECT_EQ(d->points.size() > 2 && d->points[2].y == 1 && d->points[2].x == 1000, c.orientPoint);
  }
}

TEST_F(PipeEndCap, FailuresAndOutlines) {
  family("JCWF");
  char style = 0;
  EXPECT_EQ(cap(&style, 0, nullptr, 0), 0u);   // no size: neither family can make it
  EXPECT_EQ(style, 3);
  EXPECT_TRUE(hs::test::figures(zum).empty());
  family("JTMR");
  style = 0;
  EXPECT_EQ(cap(&style, 1), 1u);               // outline without a list: nothing made
  EXPECT_TRUE(hs::test::figures(zum).empty());
  B_CListForm list;
  style = 0;
  EXPECT_EQ(cap(&style, 4, &list), 1u);
  EXPECT_GT(list.GetEntryNum(), 0u);
  EXPECT_TRUE(hs::test::figures(zum).empty());
  // A segment without length makes nothing and is no failure.
  tagRVCT3 seg{{0, 0, 0}, {0, 0, 0}};
  tagACD_RouteSize sz{};
  sz.size1 = 50;
  EXPECT_EQ(acmdRouteMakePipeEndCap(acmdRootContext, sheet, &seg, &up, &sz, nullptr, 1, 0, ACD_RUN_PIPE, 0, &style,
                                    -1, -1, nullptr), 1u);
  EXPECT_TRUE(hs::test::figures(zum).empty());
}

TEST_F(PipeEndCap, TheCapJoinsThePipeEnd) {
  family("JTMR");
  tagRVCT3 pipe{{0, 0, 0}, {1000, 0, 0}};
  tagACD_BziCreateParm rec{};
  // A pipe piece of the usage's pipe code ends where the cap starts.
  tagACD_BziAttrRec attr{};
  std::memcpy(rec.code, "PIPE", 4);
  std::memcpy(rec.code + 4, shoki->pipeYoto[0].pipeFamily, 4);
  rec.segCount = 1;
  rec.start = pipe.s;
  rec.pts[0] = pipe.e;
  rec.attr = &attr;
  for (auto& p : attr.pipe) p = 50;
  B_FigNode* p = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_NE(p, nullptr);
  // The pipe belongs to a hidden group; the cap joins it.
  const uint8_t block[] = {4, 2};
  BFG_AttrInfo info;
  info.length = sizeof block;
  info.kind = ZFG_ALT_HGROUP;
  ASSERT_EQ(bfigAltAttrAdd(p, &info, block), 1);
  ZFG_CHGroupAttInf group;
  ASSERT_EQ(group.setPickNode(p), 1);
  char style = 0;
  tagRVCT3 seg{{1000, 0, 0}, {1100, 0, 0}};
  tagACD_RouteSize sz{};
  sz.size1 = 50;
  ASSERT_EQ(acmdRouteMakePipeEndCap(acmdRootContext, sheet, &seg, &up, &sz, nullptr, 1, 0, ACD_RUN_PIPE, 0, &style,
                                    -1, -1, &group), 1u);
  B_FigNode* c = hs::test::figures(zum).back();
  EXPECT_EQ(hs::test::port(c, 0).partner, p->id);
  EXPECT_EQ(hs::test::port(p, 1).partner, c->id);
  BFG_AttrInfo got;
  const void* b = bfigAttr(c, ZFG_ALT_HGROUP, &got);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(std::memcmp(b, block, sizeof block), 0);
}

}  // namespace
