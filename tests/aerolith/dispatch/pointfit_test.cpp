// The size-change fitting at a run end and the elbow leg of the point step, with what they made
// read back from the drawing.
#include <cfloat>
#include <cmath>
#include "../fittings/fit_fixture.h"
#include "AcmdRootSize.h"
#include "AcmdRouteDispatch.h"
#include "AcmdSteel.h"
#include "Acmdrolb.h"
#include "corekit.h"
#include "AcmdRootContext.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "../../support/route_reset.h"
#include "drawing_view.h"

namespace {

class SizeChange : public Fittings {
 protected:
  void SetUp() override {
    Fittings::SetUp();
    routeContextBound(&work, &state);
    AGB_sCSys.levelRef = 0;
  }
  void TearDown() override { routeContextAtLoad(); }
  // A run along x ending at (1000, 0, 0).
  void change(uint8_t kind, tagACD_RouteSize from, tagACD_RouteSize to, int32_t mode = 0, int force = 0,
              uint8_t jointStyle = 0, uint8_t side = 0) {
    seg = {{0, 0, 0}, {1000, 0, 0}};
    fromSz = from;
    toSz = to;
    tagRPT3 dir{0, 0, 1};
    acmdRouteMakeSizeChange(acmdRootContext, sheet, &seg, &dir, &fromSz, &toSz, 10.0, kind, 0, jointStyle, side, &forms,
                            -1, -1, mode, force, nullptr, 0);
  }
  std::vector<B_FigNode*> parts() { return hs::test::figures(zum); }
  void clear() {
    for (B_FigNode* n : parts()) bobjDelete(n, 0);
  }
  tagRVCT3 seg;
  tagACD_RouteSize fromSz, toSz;
  B_CListForm forms;
};

TEST_F(SizeChange, EquivalentPipeSizesNeedAFittingOnlyWhereTheFamilyOrTheCallerAsks) {
  struct Case {
    const char* family;
    int16_t from, to;
    int force;
    uint8_t jointStyle;
    bool shortcut;   // no fitting needed: the member side takes the run's designation
    bool fitting;    // a fitting is in the drawing
  };
  const Case cases[] = {
      {"JNEJ", 15, 13, 0, 0, true, false},   // the same pipe size in two designations
      {"jsas", 15, 13, 0, 0, true, false},   // families compared without case: still only 75/80 counts
      {"JMRJ", 80, 75, 0, 0, false, true},   // 75 meeting 80 is a change of size under JMRJ
      {"JTNY", 75, 80, 0, 0, false, true},
      {"JNEJ", 80, 75, 0, 0, true, false},
      {"JNEJ", 15, 13, 1, 0, false, true},   // forced
      {"JNEJ", 25, 20, 0, 0, false, true},   // a real change of size
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.family << " " << c.from << "->" << c.to << " force " << c.force);
    clear();
    setFamily(0, c.family);
    change(ACD_RUN_PIPE, size(c.from), size(c.to), 0, c.force, c.jointStyle);
    const auto figs = parts();
    if (!c.fitting) {
      EXPECT_TRUE(figs.empty());
      EXPECT_EQ(fromSz.size1, c.shortcut ? c.to : c.from);
      EXPECT_EQ(seg.e.x, 1000);                 // the run goes on from where it was
      continue;
    }
    ASSERT_EQ(figs.size(), 1u);
    const hs::test::FigureView dView = hs::test::view(figs[0]);
    const hs::test::FigureView* d = &dView;
    ASSERT_EQ(d->ports.size(), 2u);
    // The socket sits on the run's line at its end, between the two sizes.
    for (const hs::test::PortView& p : d->ports) {
      EXPECT_NEAR(p.pos.y, 0, 1e-6);
      EXPECT_NEAR(p.pos.x, 1000, 100);
    }
    EXPECT_NE(d->ports[0].size[0], d->ports[1].size[0]);
    EXPECT_NEAR(seg.s.x, 1000, 100);   // the run goes on from the socket
  }
}

TEST_F(SizeChange, PreviewBuildsFiguresOnly) {
  setFamily(0, "JNEJ");
  change(ACD_RUN_PIPE, size(50), size(40), 1);
  EXPECT_TRUE(parts().empty());
  EXPECT_GT(forms.GetEntryNum(), 0u);
  EXPECT_GT(seg.s.x, 1000);
}

TEST_F(SizeChange, RectangularTransitionLengthFromTheTaperOrTheLengthSetting) {
  const double ratio = acmdSheetScaleRatio(sheet);
  const int t = shoki->GetShowScaleFract(acmdSheetScaleDen(sheet));
  ASSERT_GE(t, 0);
  ASSERT_LT(t, 7);
  shoki->scaleRows[t].flangeWidth = 20;
  const double scale = sheet->zum->scale1;
  const double base = 2 * 20 * scale;
  AGB_sCSys.transAngle = 30;
  struct Case {
    uint8_t byLength;
    double lengthSetting;
    int16_t fw, fh, tw, th;
    double expected;   // the transition's length before the scale ratio
  };
  const double taper = 100 / (2 * std::tan(15 * M_PI / 180)) + base;
  const Case cases[] = {
      {0, 0, 400, 200, 300, 200, std::max(taper, 100.0)},
      {1, 10, 400, 200, 300, 200, std::max(base + 50, 100.0)},    // L below the base: base + 50
      {1, 5000, 400, 200, 300, 200, 5000},
      {0, 10, 400, 200, 400, 200, std::max(base + 50, 100.0)},    // equal sizes: from L as well
      {1, 1, 400, 200, 300, 200, 100},                            // never below 100
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "by length " << int(c.byLength) << " L " << c.lengthSetting << " "
                                    << c.fw << "x" << c.fh << "->" << c.tw << "x" << c.th);
    if (c.lengthSetting == 1) shoki->scaleRows[t].flangeWidth = 0;
    clear();
    shoki->marume.transByLength = c.byLength;
    AGB_sCSys.transLength = c.lengthSetting;
    change(ACD_RUN_RECT, size(c.fw, c.fh), size(c.tw, c.th));
    const double len = c.expected * ratio;
    // The run goes on from the far end of the transition, along x.
    EXPECT_NEAR(seg.s.x, 1000 + len / 2, 1e-6);
    EXPECT_NEAR(seg.e.x - seg.s.x, len / 2, 1e-6);
    const auto figs = parts();
    ASSERT_EQ(figs.size(), 1u);
    const hs::test::FigureView dView = hs::test::view(figs[0]);
    const hs::test::FigureView* d = &dView;
    ASSERT_GE(d->ports.size(), 2u);
    bool atEnd = false;
    for (const hs::test::PortView& p : d->ports)
      if (dist(p.pos, {1000, 0, 0}) < 0.01) atEnd = true;
    EXPECT_TRUE(atEnd);
    bool atRun = false;
    for (const hs::test::PortView& p : d->ports)
      if (dist(p.pos, seg.s) < 0.01) atRun = true;
    EXPECT_TRUE(atRun);
  }
}

TEST_F(SizeChange, RectangularRunMovesSidewaysByHalfTheWidthChange) {
  shoki->marume.transByLength = 1;
  AGB_sCSys.transLength = 300;
  const double ratio = acmdSheetScaleRatio(sheet);
  for (uint8_t side : {1, 2}) {
    SCOPED_TRACE(int(side));
    clear();
    change(ACD_RUN_RECT, size(400, 200), size(300, 200), 1, 0, 0, side);
    // Half the width difference, to the left (side 1) or the right (side 2) of the run.
    EXPECT_NEAR(std::fabs(seg.s.y), 50 * ratio, 1e-6);
    EXPECT_NEAR(seg.s.y, side == 1 ? 50 * ratio : -50 * ratio, 1e-6);
    EXPECT_NEAR(seg.e.y, seg.s.y, 1e-9);
  }
}

TEST_F(SizeChange, RefrigerantCopiesChangePlacesWhenTheRunIsSmaller) {
  change(ACD_RUN_REFR, size(0, 0, 19.05, 9.52), size(0, 0, 15.88, 9.52));
  const auto figs = parts();
  ASSERT_EQ(figs.size(), 1u);
  // The run goes on from the socket's far end, away from the member.
  EXPECT_GT(seg.s.x, 1000);
  EXPECT_LT(seg.e.x, seg.s.x + 1e-9 + 5000);
}

TEST_F(SizeChange, AFailingCreatorLeavesTheSegmentAsItCame) {
  // The part tables hold no sockets of the family (the machine-room family has caps and tees).
  setFamily(0, "JTMR");
  change(ACD_RUN_PIPE, size(50), size(40));
  EXPECT_TRUE(parts().empty());
  EXPECT_EQ(seg.s.x, 0);
  EXPECT_EQ(seg.e.x, 1000);
}

class ElbowLeg : public SizeChange {};

TEST_F(ElbowLeg, LegsOf90And45DegreeElbowsByModeAndKind) {
  setFamily(0, "JNEJ");
  for (uint8_t kind : {ACD_RUN_RECT, ACD_RUN_ROUND, ACD_RUN_PIPE, ACD_RUN_REFR}) {
    SCOPED_TRACE(int(kind));
    const tagACD_RouteSize s = kind == ACD_RUN_RECT ? size(400, 300)
                               : kind == ACD_RUN_REFR ? size(0, 0, 15.88, 9.52)
                                                      : size(kind == ACD_RUN_ROUND ? 200 : 50);
    const double l90 = acmdRouteElbowLegLength(sheet, &s, kind, 0, 0, 0, 0, 0, 0, 0xFF, 1);
    const double l45 = acmdRouteElbowLegLength(sheet, &s, kind, 1, 0, 0, 0, 0, 0, 0xFF, 1);
    ASSERT_LT(l90, DBL_MAX);
    ASSERT_LT(l45, DBL_MAX);
    EXPECT_GT(l90, 0);
    EXPECT_NE(l90, l45);
    // Commit modes measure as their previews; nothing is created.
    EXPECT_EQ(acmdRouteElbowLegLength(sheet, &s, kind, 0, 0, 0, 0, 1, 0, 0xFF, 1), l90);
    EXPECT_EQ(acmdRouteElbowLegLength(sheet, &s, kind, 0, 0, 0, 0, 3, 0, 0xFF, 1),
              acmdRouteElbowLegLength(sheet, &s, kind, 0, 0, 0, 0, 4, 0, 0xFF, 1));
    // The outgoing leg of a right-angle elbow is as long as the incoming one.
    EXPECT_NEAR(acmdRouteElbowLegLength(sheet, &s, kind, 0, 0, 0, 0, 0, 0, 0xFF, 0), l90, 1e-6);
    EXPECT_TRUE(parts().empty());
  }
}

TEST_F(ElbowLeg, DrainPipeOfVariantOneOrTwoUsesTheElbowCreator) {
  setFamily(0, "JNEJ");
  const tagACD_RouteSize s = size(50);
  const double pipe = acmdRouteElbowLegLength(sheet, &s, ACD_RUN_PIPE, 0, 0, 0, 0, 0, 1, 0xFF, 1);
  ASSERT_LT(pipe, DBL_MAX);
  EXPECT_LT(acmdRouteElbowLegLength(sheet, &s, ACD_RUN_DRAIN, 0, 0, 0, 0, 0, 1, 0xFF, 1), DBL_MAX);
  EXPECT_LT(acmdRouteElbowLegLength(sheet, &s, ACD_RUN_DRAIN, 0, 0, 0, 0, 0, 2, 0xFF, 1), DBL_MAX);
}

TEST_F(ElbowLeg, AnElbowThatCannotBeMadeAnswersTheLargestDouble) {
  const tagACD_RouteSize s = size(50);
  EXPECT_EQ(acmdRouteElbowLegLength(nullptr, &s, ACD_RUN_PIPE, 0, 0, 0, 0, 0, 0, 0xFF, 1), 1.7976931348623157e308);
  EXPECT_EQ(acmdRouteElbowLegLength(sheet, nullptr, ACD_RUN_PIPE, 0, 0, 0, 0, 0, 0, 0xFF, 1), DBL_MAX);
}

}  // namespace
TEST_F(SizeChange, TheRunGoesOnTheWayItCameFromTheFittingsFarPort) {
  // Shrinking and growing runs of every round kind: the fitting's port at the run end takes the
  // member's size, its far port the run's, and the line handed back runs along +x to that port.
  struct Case {
    uint8_t kind;
    int16_t from, to;
  };
  const Case cases[] = {
      {ACD_RUN_ROUND, 200, 125}, {ACD_RUN_ROUND, 125, 200}, {ACD_RUN_PIPE, 40, 25},
      {ACD_RUN_PIPE, 25, 40},    {ACD_RUN_DRAIN, 40, 25},   {ACD_RUN_DRAIN, 25, 40},
  };
  setFamily(0, "JNEJ");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " " << c.from << "->" << c.to);
    clear();
    change(c.kind, size(c.from), size(c.to));
    const auto figs = parts();
    ASSERT_EQ(figs.size(), 1u);
    const hs::test::FigureView dView = hs::test::view(figs[0]);
    const hs::test::FigureView* d = &dView;
    ASSERT_EQ(d->ports.size(), 2u);
    const hs::test::PortView* atEnd = nullptr;
    const hs::test::PortView* far = nullptr;
    for (const hs::test::PortView& p : d->ports) (dist(p.pos, {1000, 0, 0}) < 0.01 ? atEnd : far) = &p;
    ASSERT_NE(atEnd, nullptr);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(atEnd->size[0], c.from);
    EXPECT_EQ(far->size[0], c.to);
    EXPECT_GT(far->pos.x, 1000);
    EXPECT_GT(seg.e.x, seg.s.x);
    EXPECT_NEAR(seg.s.y, 0, 1e-9);
    EXPECT_NEAR(seg.e.y, 0, 1e-9);
    EXPECT_LT(dist(seg.e, far->pos), 0.01);
    EXPECT_EQ(toSz.size1, c.to);
  }
}

namespace {

// The measured leg is the distance from the elbow's corner to its port: an elbow committed at a
// drawn corner is read back from the drawing, for each kind of elbow and several sizes.
TEST_F(ElbowLeg, MeasuredLegIsTheCornerToPortDistanceOfTheElbowInTheDrawing) {
  setFamily(0, "JNEJ");
  struct Case {
    uint8_t kind;
    tagACD_RouteSize size;
    uint8_t fortyFive;
  };
  const Case cases[] = {
      {ACD_RUN_RECT, size(400, 300), 0},  {ACD_RUN_RECT, size(400, 300), 1},
      {ACD_RUN_RECT, size(800, 500), 0},  {ACD_RUN_ROUND, size(200), 0},
      {ACD_RUN_ROUND, size(200), 1},      {ACD_RUN_ROUND, size(400), 0},
      {ACD_RUN_PIPE, size(50), 0},        {ACD_RUN_PIPE, size(50), 1},
      {ACD_RUN_PIPE, size(100), 0},       {ACD_RUN_DRAIN, size(50), 0},
      {ACD_RUN_DRAIN, size(50), 1},       {ACD_RUN_REFR, size(0, 0, 15.88, 9.52), 0},
      {ACD_RUN_REFR, size(0, 0, 15.88, 9.52), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " size " << c.size.size1 << " 45 " << int(c.fortyFive));
    clear();
    const double leg = acmdRouteElbowLegLength(sheet, &c.size, c.kind, c.fortyFive, 0, 0, 0, 0, 0, 0xFF, 1);
    const double legOut = acmdRouteElbowLegLength(sheet, &c.size, c.kind, c.fortyFive, 0, 0, 0, 0, 0, 0xFF, 0);
    ASSERT_LT(leg, DBL_MAX);
    // The corner the user drew at (5000, 3000, 2000); the legs reach well past the elbow.
    const tagRPT3 corner{5000, 3000, 2000};
    tagRVCT3 a{{corner.x - 3000, corner.y, corner.z}, corner};
    tagRVCT3 b{corner, c.fortyFive ? tagRPT3{corner.x + 3000, corner.y + 3000, corner.z}
                                   : tagRPT3{corner.x, corner.y + 3000, corner.z}};
    tagACD_RouteSize s = c.size;
    const int ok = c.fortyFive ? acmdRouteMakeElbow45(acmdRootContext, sheet, &a, &b, &s, &forms, 0, 1, 0, c.kind, 0,
                                                      0, nullptr, 0, 0, -1, -1)
                               : acmdRouteMakeElbow90(acmdRootContext, sheet, &a, &b, &s, &forms, 0, 1, 0, c.kind, 0,
                                                      0, nullptr, 0, 0, -1, -1);
    ASSERT_NE(ok, 0);
    const auto figs = parts();
    ASSERT_EQ(figs.size(), 1u);
    const hs::test::FigureView dView = hs::test::view(figs[0]);
    const hs::test::FigureView* d = &dView;
    ASSERT_GE(d->ports.size(), 2u);
    // Port 1 lies on the incoming line, port 2 on the outgoing one.
    const tagRPT3 p1 = d->ports[0].pos, p2 = d->ports[1].pos;
    EXPECT_NEAR(p1.y, corner.y, 1e-6);
    EXPECT_NEAR(leg, lfig3dLengPtPt(&corner, &p1), 1e-6);
    EXPECT_NEAR(legOut, lfig3dLengPtPt(&corner, &p2), 1e-6);
  }
}

}  // namespace
