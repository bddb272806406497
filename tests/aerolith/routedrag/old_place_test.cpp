// The route drag's engine on a valve that sat between two fittings (a screwed valve before it and
// one after it, a reducer beyond): dragged onto the far straight of another size, the gap at its
// old place is closed by a straight of the old place's size, joined to both fittings. A valve
// exchanged there for a flanged part is previewed as that part with its new pair flanges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ACC_FigNode.h"
#include "ACD_BMovKanro.h"
#include "ACD_BMovKanro_Remake.h"
#include "ACD_BMovKanro_Util.h"
#include "member_outlines.h"
#include "part_drawing.h"
#include "syskit.h"
#include "drawing_view.h"

namespace {

class OldPlace : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    CGB_CSys::SetKikaishitsuOption(1);
  }
  void TearDown() override {
    acmdBMvKanroDelete();
    CGB_CSys::SetKikaishitsuOption(0);
    PartDrawing::TearDown();
  }
  // A part from `s` towards `e` with sizes a and b at its two ends; its far port's point.
  B_FigNode* make(const char* code, tagRPT3 s, tagRPT3 e, uint16_t a, uint16_t b) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, code, s, {e, {s.x, s.y, s.z + 1}});
    sizes(&attr, a, 0, 0, 0);
    attr.pipe[1] = b;
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  // A joint (laid about its centre) that starts at `at` and runs along x.
  B_FigNode* joint(tagRPT3 at, uint16_t a, uint16_t b) {
    B_FigNode* probe = make("JNEJT01SCT", at, {at.x + 1000, at.y, at.z}, a, b);
    if (!probe) return nullptr;
    const double back = at.x - std::min(end(probe, 0).x, end(probe, 1).x);
    bobjDelete(probe, 0);
    return make("JNEJT01SCT", {at.x + back, at.y, at.z}, {at.x + back + 1000, at.y, at.z}, a, b);
  }
  static tagRPT3 end(B_FigNode* n, int i) { return hs::test::port(n, static_cast<size_t>(i)).pos; }
  // The end of a member farther along x.
  static tagRPT3 ahead(B_FigNode* n) { return end(n, 0).x > end(n, 1).x ? end(n, 0) : end(n, 1); }
  static hs::test::PortView portAt(B_FigNode* n, const tagRPT3& p) {
    const std::vector<hs::test::PortView>& ps = hs::test::portsOf(n);
    return std::fabs(ps[0].pos.x - p.x) < std::fabs(ps[1].pos.x - p.x) ? ps[0] : ps[1];
  }
};

TEST_F(OldPlace, TheGapBetweenTwoFittingsIsClosedAtTheOldPlacesSize) {
  B_FigNode* p1 = make("PIPEPSGP", {0, 0, 0}, {1000, 0, 0}, 50, 50);
  B_FigNode* s1 = make("ZVLVGB10IS", end(p1, 1), {3000, 0, 0}, 50, 50);
  ASSERT_TRUE(p1 && s1);
  B_FigNode* valve = make("ZVLVGF10OF", ahead(s1), {3000, 0, 0}, 50, 50);
  ASSERT_TRUE(valve);
  B_FigNode* s2 = make("ZVLVGB10IS", ahead(valve), {4000, 0, 0}, 50, 50);
  ASSERT_TRUE(s2);
  B_FigNode* red = joint(ahead(s2), 100, 50);   // its 50 end towards the valves
  ASSERT_TRUE(red);
  B_FigNode* p3 = make("PIPEPSGP", ahead(red), {ahead(red).x + 3000, 0, 0}, 100, 100);
  ASSERT_TRUE(p3);
  for (B_FigNode* n : {p1, s1, valve, s2, red, p3}) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  ASSERT_EQ(hs::test::port(valve, 0).partner, s1->id);
  ASSERT_EQ(hs::test::port(valve, 1).partner, s2->id);
  ASSERT_EQ(portAt(s1, end(p1, 1)).partner, p1->id);
  ASSERT_EQ(portAt(red, ahead(red)).partner, p3->id);
  const tagRPT3 gapA = ahead(s1), gapB = end(valve, 1);
  ASSERT_EQ(acmdBMvRouteTest(valve), 0);
  const tagRPT drop{ahead(red).x + 1000, 0};
  ASSERT_EQ(acmdBMvRouteDragUpdate(drop), 0);
  ASSERT_EQ(acmdBMvRangeFits(), 1);
  ASSERT_GT(acmdBMvKanroWork()->current, 0);
  ASSERT_EQ(acmdBMvDispatch(), 1);
  // The valve is in 100 on the far straight; a straight of 50 joins the two valves it left.
  EXPECT_EQ(hs::test::port(valve, 0).size[0], 100);
  const hs::test::PortView sOut = portAt(s1, gapA);
  ASSERT_NE(sOut.partner, 0u);
  B_FigNode* gap = bfigNode(zum, sOut.partner);
  ASSERT_TRUE(gap);
  EXPECT_NE(gap, valve);
  EXPECT_EQ(hs::test::port(gap, 0).size[0], 50);
  EXPECT_DOUBLE_EQ(std::min(end(gap, 0).x, end(gap, 1).x), gapA.x);
  EXPECT_DOUBLE_EQ(std::max(end(gap, 0).x, end(gap, 1).x), gapB.x);
  EXPECT_EQ(portAt(s2, gapB).partner, gap->id);
}

TEST_F(OldPlace, AValveExchangedForAFlangedPartIsPreviewedWithItsNewFlanges) {
  B_FigNode* p1 = make("PIPEPSGP", {0, 0, 0}, {1000, 0, 0}, 100, 100);
  B_FigNode* valve = make("ZVLVGF10OF", end(p1, 1), {3000, 0, 0}, 100, 100);
  ASSERT_TRUE(p1 && valve);
  B_FigNode* p2 = make("PIPEPSGP", ahead(valve), {2500, 0, 0}, 100, 100);
  B_FigNode* red = joint(end(p2, 1), 50, 100);   // its 100 end towards the valve
  ASSERT_TRUE(p2 && red);
  B_FigNode* p3 = make("PIPEPSGP", ahead(red), {ahead(red).x + 3000, 0, 0}, 50, 50);
  ASSERT_TRUE(p3);
  for (B_FigNode* n : {p1, valve, p2, red, p3}) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  ASSERT_EQ(acmdBMvRouteTest(valve), 0);
  ASSERT_EQ(acmdBMvRouteDragUpdate({ahead(red).x + 1000, 0}), 0);
  ASSERT_GT(acmdBMvKanroWork()->current, 0);
  // The part chosen in the exchange, made in 50 and flanged.
  acmdBMvKanroWork()->workCode = "ZVCAS3H02F";
  ASSERT_EQ(acmdBMvRouteResizeToRange(), 1);
  std::vector<std::vector<tagRPT3>> shown;
  for (const B_CListForm::Node* f = acmdBMvKanroWork()->outline.GetFirstNode(); f;
       f = acmdBMvKanroWork()->outline.GetNextNode(f))
    shown.push_back(f->form->Points());
  ASSERT_EQ(acmdBMvDispatch(), 1);
  std::vector<std::vector<tagRPT3>> made;
  int flanges = 0;
  for (B_FigNode* n : hs::test::figures(zum)) {
    const hs::test::FigureView dView = hs::test::view(n);
    const hs::test::FigureView* d = &dView;
    if (bfigIsAlive(n) != 1) continue;
    if (d->code == "ZVCAS3H02F") {
      EXPECT_EQ(d->ports[0].size[0], 50);
    }
    if (d->code.compare(0, 4, "ZFLG") == 0) ++flanges;
    if (d->code == "ZVCAS3H02F" || d->code.compare(0, 4, "ZFLG") == 0) hs::test::addOutline(n, &made);
  }
  EXPECT_EQ(flanges, 2);
  hs::test::expectSameForms(made, shown);
}

// A valve of 50 that carries a reducer to 40 on its way to a pipe, set into a range of 50: the
// side of the reducer does not end in the range's size, so a reducer from its 40 back to 50 is
// set between it and the range's straight, made after it, joined to both, the straight giving
// way to it; it is carried with the valve from then on and becomes the side's size boundary in
// place of the old reducer. The other side ends in 50 and gets none; within the valve's own
// range nothing is inserted.
TEST_F(OldPlace, ASideNotInTheRangesSizeGetsAReducer) {
  B_FigNode* p1 = make("PIPEPSGP", {0, 0, 0}, {2000, 0, 0}, 50, 50);
  ASSERT_TRUE(p1);
  B_FigNode* valve = make("ZVLVGF10OF", end(p1, 1), {4000, 0, 0}, 50, 50);
  ASSERT_TRUE(valve);
  B_FigNode* red = joint(ahead(valve), 40, 50);   // its 50 end at the valve
  ASSERT_TRUE(red);
  B_FigNode* p2 = make("PIPEPSGP", ahead(red), {ahead(red).x + 3000, 0, 0}, 40, 40);
  ASSERT_TRUE(p2);
  for (B_FigNode* n : {p1, valve, red, p2}) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  ASSERT_EQ(portAt(red, ahead(valve)).partner, valve->id);
  ASSERT_EQ(portAt(red, ahead(red)).partner, p2->id);
  ASSERT_EQ(acmdBMvRouteTest(valve), 0);
  tagACD_BMvKanroWork* w = acmdBMvKanroWork();
  ASSERT_TRUE(w);
  const int sideB = portAt(valve, ahead(valve)).tap == w->side[0].ctr ? 0 : 1;
  const int sizeB = static_cast<int>(w->side[sideB].attach.GetSize());
  ASSERT_GE(sizeB, 1);
  ASSERT_EQ(w->side[sideB].attach.GetAt(0).node, red);
  ASSERT_EQ(w->side[sideB].attach.GetAt(0).boundary, 1);
  const int sizeA = static_cast<int>(w->side[1 - sideB].attach.GetSize());
  // The straight beyond the reducer stands for the range's straight of 50.
  ASSERT_TRUE(acd_bmv::remake(p2, "", 50, accFigPoints(p2)));
  const tagRPT3 redOuter = ahead(red);
  w->current = 0;
  acmdBMvInsertSideReducers(50);
  EXPECT_EQ(w->side[sideB].attach.GetSize(), sizeB);
  w->current = 1;
  acmdBMvInsertSideReducers(50);
  EXPECT_EQ(w->side[1 - sideB].attach.GetSize(), sizeA);
  ASSERT_EQ(w->side[sideB].attach.GetSize(), sizeB + 1);
  EXPECT_EQ(w->side[sideB].attach.GetAt(0).node, red);
  EXPECT_EQ(w->side[sideB].attach.GetAt(0).boundary, 0);
  const tagACD_BMvKanroAttach& at = w->side[sideB].attach.GetAt(1);
  ASSERT_TRUE(acd_bmv::alive(at.node));
  EXPECT_TRUE(acd_bmv::isReducer(at.node));
  EXPECT_EQ(at.carried, 1);
  EXPECT_EQ(at.boundary, 1);
  EXPECT_EQ(at.reducer, 1);
  EXPECT_EQ(at.flange, 0);
  EXPECT_EQ(at.range, -1);
  const std::vector<hs::test::PortView> rp = hs::test::portsOf(at.node);
  ASSERT_EQ(rp.size(), 2u);
  // Its inner end in 40 sits on the old reducer's outer end; its outer end in 50 meets the pipe.
  const hs::test::PortView& in = rp[static_cast<size_t>(at.inner)];
  const hs::test::PortView& out = rp[static_cast<size_t>(at.outer)];
  EXPECT_NEAR(in.pos.x, redOuter.x, 1e-6);
  EXPECT_EQ(in.size[0], 40);
  EXPECT_EQ(out.size[0], 50);
  EXPECT_EQ(in.partner, red->id);
  EXPECT_EQ(out.partner, p2->id);
  // The pipe gave way: its near end now stands at the new reducer's outer end.
  EXPECT_NEAR(std::min(end(p2, 0).x, end(p2, 1).x), out.pos.x, 1e-6);
  EXPECT_GT(out.pos.x, redOuter.x);
}

}  // namespace

namespace {

// A valve in 50 between two pipes that stand for a range of 40: no reducer to copy (the dragged
// member is no reducer, nor is the member at either side), so each side gets a socket of the
// part tables for the pipes' usage, 50 at the valve and 40 at the pipe, the pipe giving way.
TEST_F(OldPlace, ASideReducerIsMadeFromThePartTablesWhenNoneCanBeCopied) {
  B_FigNode* p1 = make("PIPEPSGP", {0, 0, 0}, {2000, 0, 0}, 50, 50);
  ASSERT_TRUE(p1);
  B_FigNode* valve = make("ZVLVGF10OF", end(p1, 1), {4000, 0, 0}, 50, 50);
  ASSERT_TRUE(valve);
  B_FigNode* p2 = make("PIPEPSGP", ahead(valve), {ahead(valve).x + 3000, 0, 0}, 50, 50);
  ASSERT_TRUE(p2);
  for (B_FigNode* n : {p1, valve, p2}) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  ASSERT_EQ(acmdBMvRouteTest(valve), 0);
  tagACD_BMvKanroWork* w = acmdBMvKanroWork();
  ASSERT_TRUE(w);
  const tagRPT3 valveEnds[2] = {end(valve, 0), end(valve, 1)};
  const size_t before[2] = {static_cast<size_t>(w->side[0].attach.GetSize()),
                            static_cast<size_t>(w->side[1].attach.GetSize())};
  for (B_FigNode* p : {p1, p2}) ASSERT_TRUE(acd_bmv::remake(p, "", 40, accFigPoints(p)));
  w->current = 1;
  acmdBMvInsertSideReducers(40);
  for (int s = 0; s < 2; ++s) {
    SCOPED_TRACE(s);
    ASSERT_EQ(static_cast<size_t>(w->side[s].attach.GetSize()), before[s] + 1);
    const tagACD_BMvKanroAttach& at = w->side[s].attach.GetAt(0);
    ASSERT_TRUE(acd_bmv::alive(at.node));
    EXPECT_TRUE(acd_bmv::isReducer(at.node));
    EXPECT_EQ(at.reducer, 1);
    EXPECT_EQ(at.boundary, 1);
    const std::vector<hs::test::PortView> rp = hs::test::portsOf(at.node);
    ASSERT_EQ(rp.size(), 2u);
    const hs::test::PortView& in = rp[static_cast<size_t>(at.inner)];
    const hs::test::PortView& out = rp[static_cast<size_t>(at.outer)];
    // Its inner end in 50 on the valve's end, its outer end in 40 joined to the pipe beyond.
    const tagRPT3& valveEnd = std::fabs(valveEnds[0].x - in.pos.x) < std::fabs(valveEnds[1].x - in.pos.x)
                                  ? valveEnds[0]
                                  : valveEnds[1];
    EXPECT_NEAR(in.pos.x, valveEnd.x, 1e-6);
    EXPECT_EQ(in.size[0], 50);
    EXPECT_EQ(out.size[0], 40);
    EXPECT_EQ(in.partner, valve->id);
    B_FigNode* pipe = out.partner == p1->id ? p1 : out.partner == p2->id ? p2 : nullptr;
    ASSERT_TRUE(pipe) << out.partner;
    EXPECT_NEAR(portAt(pipe, out.pos).pos.x, out.pos.x, 1e-6);
  }
  // Nothing of the tables' first make is left behind: the drawing holds the five members.
  int members = 0;
  for (B_FigNode* n : hs::test::figures())
    if ((n->kind & 0xFFFF) == FIG_KIND_MEMBER) ++members;
  EXPECT_EQ(members, 5);
}

}  // namespace
