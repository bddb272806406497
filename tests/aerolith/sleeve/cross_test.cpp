// The crossing search of the selection placement on elements made by the host's element builder:
// the element classes the collector sorts into, an arc wall passed by a duct (face 0 on the arc
// the duct meets first, at the inner or the outer radius), and a run of two members through a
// wall and a beam.
#include <gtest/gtest.h>

#include <cstring>

#include <cmath>

#include "ACD/ACMDSLEB.h"
#include "ACC_Geom.h"
#include "archkit.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "codekit.h"
#include "stepkit.h"
#include "part_drawing.h"

namespace {

class SlebCross : public PartDrawing {
 protected:
  B_FigNode* element(uint16_t kind, std::initializer_list<tagRPT3> pts, double a, double b = 0, int form = 0) {
    HOB_CBziMakeParm m(0, 0);
    m.Set(kind, static_cast<int>(pts.size()));
    int i = 1;
    for (const tagRPT3& p : pts) m.points[i++] = p;
    m.H_Trp().size1 = a;
    m.H_Trp().size2 = b;
    m.H_Trp().form = form;
    m.H_Arc() = {a, 0, b};
    m.H_Ply().thickness = a;
    m.SetHeimen();
    return bobjCreate(sheet, m.ID(), 6, &m, 1);
  }
  // An arc wall 200 thick on the middle radius 3000 round the origin, from 0 to 90 degrees.
  B_FigNode* arcWall() {
    return element(HOB_KIND_ARC_WALL, {{3000, 0, 3000}, {3000, 0, 0}, {0, 3000, 3000}, {0, 0, 3000}}, 200, 3000);
  }
  int search(std::initializer_list<B_FigNode*> members, std::vector<tagACD_SlebCross>* out) {
    if (acmdSlebRunsFromSelection(std::vector<B_FigNode*>(members)) < 1) return -1;
    if (acmdSlebCollectElements(*members.begin(), 1, 1, 1, 1, 1, 1, 0) < 1) return -1;
    return acmdSlebSelectionCrossings(out);
  }
};

TEST_F(SlebCross, ElementsAreSortedIntoTheirClasses) {
  element(HOB_KIND_WALL, {{0, 0, 3000}, {0, 0, 0}, {4000, 0, 3000}}, 200);
  arcWall();
  element(HOB_KIND_BEAM, {{0, 2000, 3000}, {0, 2000, 2400}, {4000, 2000, 3000}}, 300, 600, 0);
  element(HOB_KIND_BEAM, {{0, 3000, 3000}, {0, 3000, 2400}, {4000, 3000, 3000}}, 300, 600, 9);
  element(HOB_KIND_BEAM, {{0, 4000, 3000}, {0, 4000, 2400}, {4000, 4000, 3000}}, 300, 600, 13);
  element(HOB_KIND_BEAM, {{0, 5000, 3000}, {0, 5000, 2400}, {4000, 5000, 3000}}, 300, 600, 5);   // not taken
  element(HOB_KIND_SLAB, {{0, 0, 3000}, {0, 0, 2800}, {2000, 0, 3000}, {2000, 1000, 3000}}, 200);
  element(HOB_KIND_CEILING, {{0, 0, 2500}, {0, 0, 2490}, {2000, 0, 2500}, {2000, 1000, 2500}}, 10);
  B_FigNode* d = duct({0, -1000, 1500}, {6000, -1000, 1500});
  ASSERT_TRUE(d);
  struct Case {
    int ceilings;
    int count[ACD_SLEB_CLASSES];
  } cases[] = {{0, {1, 1, 1, 1, 1, 0, 0, 1}}, {1, {1, 1, 1, 1, 1, 0, 0, 2}}};
  for (const Case& c : cases) {
    acmdSlebCollectElements(d, 1, 1, 1, 1, 1, 1, c.ceilings);
    for (int k = 0; k < ACD_SLEB_CLASSES; ++k)
      EXPECT_EQ(acmdSlebElementList(k).size(), size_t(c.count[k])) << "class " << k << " ceilings " << c.ceilings;
  }
  EXPECT_EQ(acmdSlebCollectElements(d, 0, 0, 0, 0, 0, 1, 1), 2);   // slabs and ceilings alone
}

TEST_F(SlebCross, AWallWithoutDirectionIsNotCollected) {
  // Start and end at one spot.
  ASSERT_TRUE(element(HOB_KIND_WALL, {{1000, 1000, 3000}, {1000, 1000, 0}, {1000, 1000, 3000}}, 200));
  ASSERT_TRUE(element(HOB_KIND_WALL, {{0, 0, 3000}, {0, 0, 0}, {4000, 0, 3000}}, 200));
  B_FigNode* d = duct({0, -1000, 1500}, {6000, -1000, 1500});
  ASSERT_TRUE(d);
  EXPECT_EQ(acmdSlebCollectElements(d, 1, 1, 1, 1, 1, 1, 0), 1);
  EXPECT_EQ(acmdSlebElementList(0).size(), 1u);
}

// Step 501 takes a wall picked on a face only when it stands upright.
TEST_F(SlebCross, ALeaningWallIsNotPicked) {
  struct Case {
    tagRPT3 bottom;
    int picked;
  } cases[] = {{{3000, -3000, 0}, 1}, {{3000, -3100, 0}, 0}};   // upright; leaning along its length
  for (const Case& k : cases) {
    B_FigNode* w = element(HOB_KIND_WALL, {{3000, -3000, 3000}, k.bottom, {3000, 3000, 3000}}, 200);
    ASSERT_TRUE(w);
    tagACD_SlebElemPick pick;
    EXPECT_EQ(acmdSlebPickElements(zum, {2900, 0}, 10, &pick), k.picked) << k.bottom.x;
    EXPECT_EQ(pick.element, k.picked ? w : nullptr);
    bobjDelete(w, 0);
  }
}

TEST_F(SlebCross, ArcWallFacesAreTheInnerAndOuterArcs) {
  ASSERT_TRUE(arcWall());
  const double in = 2900 / std::sqrt(2.0), out = 3100 / std::sqrt(2.0);
  struct Case {
    tagRPT3 s, e;
    double entry, exit;
  } cases[] = {{{0, 0, 1500}, {5000, 5000, 1500}, in, out}, {{5000, 5000, 1500}, {0, 0, 1500}, out, in}};
  for (const Case& c : cases) {
    B_FigNode* d = duct(c.s, c.e);
    ASSERT_TRUE(d);
    std::vector<tagACD_SlebCross> found;
    ASSERT_EQ(search({d}, &found), 1);
    const tagACD_SlebCross& x = found.front();
    EXPECT_EQ(x.run, d);
    EXPECT_NEAR(x.entry.x, c.entry, 1e-6);
    EXPECT_NEAR(x.entry.y, c.entry, 1e-6);
    EXPECT_NEAR(x.exit.x, c.exit, 1e-6);
    EXPECT_DOUBLE_EQ(x.entry.z, 1500);
    EXPECT_EQ(x.facesGiven, 1);
    bobjDelete(d, 0);
  }
}

TEST_F(SlebCross, EveryMemberOfARunMeetsItsElements) {
  // A wall along y at x 2900 to 3100 and a beam along y at x 4850 to 5150 (2400 to 3000); a run
  // of two joined ducts from x 0 to 6000 at level 2600, the joint at x 4000.
  element(HOB_KIND_WALL, {{3000, -3000, 3000}, {3000, -3000, 0}, {3000, 3000, 3000}}, 200);
  element(HOB_KIND_BEAM, {{5000, -3000, 3000}, {5000, -3000, 2400}, {5000, 3000, 3000}}, 300, 600);
  B_FigNode* a = duct({0, 0, 2600}, {4000, 0, 2600}, 200, 100);
  B_FigNode* b = duct({4000, 0, 2600}, {6000, 0, 2600}, 200, 100);
  ASSERT_TRUE(a && b);
  zfigSetBziSetugoInfo(a, 0, 0, nullptr, nullptr);
  std::vector<tagACD_SlebCross> found;
  ASSERT_EQ(search({b}, &found), 2);
  ASSERT_EQ(acmdSlebRunList().size(), 1u);
  EXPECT_EQ(acmdSlebRunList().front().count, 2);
  EXPECT_EQ(found[0].run, a);
  EXPECT_DOUBLE_EQ(found[0].entry.x, 2900);
  EXPECT_DOUBLE_EQ(found[0].exit.x, 3100);
  EXPECT_EQ(found[1].run, b);
  EXPECT_DOUBLE_EQ(found[1].entry.x, 4850);
  EXPECT_DOUBLE_EQ(found[1].exit.x, 5150);
}

TEST_F(SlebCross, TheMembersAtAPointAreThoseWhoseSegmentHoldsIt) {
  // Two level ducts joined at x 4000 and a riser standing on the far end of the second.
  B_FigNode* a = duct({0, 0, 2600}, {4000, 0, 2600}, 200, 100);
  B_FigNode* b = duct({4000, 0, 2600}, {6000, 0, 2600}, 200, 100);
  ASSERT_TRUE(a && b);
  zfigSetBziSetugoInfo(a, 0, 0, nullptr, nullptr);
  tagACD_SlebRun run;
  ASSERT_EQ(acmdSlebWalkRun(a, &run, 0), 2);
  const tagACD_SlebRunMember* at[ACD_SLEB_EDGES_AT] = {nullptr, nullptr};
  struct Case {
    tagRPT3 p;
    int plan, solid;
    B_FigNode* first;
  } cases[] = {
      {{1000, 0, 2600}, 1, 1, a},      // inside the first
      {{4000, 0, 2600}, 2, 2, a},      // the joint: both, in run order
      {{6000, 0, 2600}, 1, 1, b},      // the run's end
      {{5000, 0, 1000}, 1, 0, b},      // under the second: held in plan only
      {{5000, 10, 2600}, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p.x << " " << c.p.y << " " << c.p.z);
    ASSERT_EQ(acmdSlebMembersAtPoint(run, {c.p.x, c.p.y}, at), c.plan);
    if (c.plan) {
      EXPECT_EQ(at[0]->node, c.first);
    }
    if (c.plan == 2) {
      EXPECT_EQ(at[1]->node, b);
    }
    EXPECT_EQ(acmdSlebMembersAtPoint3(run, c.p, at), c.solid);
  }
  // The edges of a piece are found by their ids, and an empty piece holds none.
  tagACD_SlebPiece piece;
  piece.edges.push_back({7, {0, 0, 0}, {0, 0, 3000}});
  EXPECT_EQ(acmdSlebPieceInit(&piece), &piece);
  int32_t ids[ACD_SLEB_EDGES_AT] = {-1, -1};
  EXPECT_EQ(acmdSlebEdgesAt3d(piece, {0, 0, 1000}, ids), 0);
  piece.edges.push_back({7, {0, 0, 0}, {0, 0, 3000}});
  ASSERT_EQ(acmdSlebEdgesAt3d(piece, {0, 0, 1000}, ids), 1);
  EXPECT_EQ(ids[0], 7);
  EXPECT_EQ(acmdSlebEdgesAt3d(piece, {0, 0, 3001}, ids), 0) << "beyond the edge's end";
}

}  // namespace

namespace {

// The selection placement's pick filter takes the straights a sleeve may serve, with their run
// kind, and nothing else; its selection end holds while the step starts or resumes.
TEST_F(SlebCross, ThePickFilterTakesTheStraightsASleeveServes) {
  struct Case {
    const char* what;
    B_FigNode* figure;
    int taken;
    int16_t kind;
  } cases[] = {
      {"a rectangular duct", duct({0, 0, 1500}, {4000, 0, 1500}), 1, ACD_SLEB_RECT},
      {"a round duct", part("DSPID01STT", {0, 1000, 1500}, {4000, 1000, 1500}, 200, 0, 3), 1, ACD_SLEB_ROUND},
      {"a pipe", part("PIPEPSGP", {0, 2000, 1500}, {4000, 2000, 1500}, 50, 0, 0), 1, ACD_SLEB_PIPE},
      {"a plain figure", figure(), 0, -1},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.figure) << c.what;
    int16_t kind = -1;
    EXPECT_EQ(acmdSlebRunFilter(c.figure, nullptr, &kind), c.taken) << c.what;
    EXPECT_EQ(kind, c.kind) << c.what;
    EXPECT_EQ(acmdSlebPickFilter(c.figure, nullptr), c.taken) << c.what;
  }
  struct Phase {
    int counter;
    int answer;
  } phases[] = {{1100, BCD_CB_REFUSE}, {1200, 0}, {1300, 0}, {1500, 0}, {1600, BCD_CB_REFUSE}};
  for (const Phase& p : phases) {
    tagBCD_IF_Item item{};
    item.counter = p.counter;
    EXPECT_EQ(acmdSlebPhaseStatus(&item, nullptr), p.answer) << p.counter;
  }
}

// Step 502's member check marks the kind of each member it takes for the sheet's pages, and takes
// members of plan drawings only: the same duct on a drawing turned into a section is refused.
TEST_F(SlebCross, TheSelectionCheckMarksKindsAndKeepsToPlans) {
  B_FigNode* d = duct({0, 0, 1500}, {4000, 0, 1500});
  B_FigNode* p = part("PIPEPSGP", {0, 2000, 1500}, {4000, 2000, 1500}, 50, 0, 0);
  ASSERT_TRUE(d && p);
  for (uint8_t& f : acmdSlebKindPresent) f = 0;
  int16_t kind = -1;
  EXPECT_EQ(acmdSlebCheckSelMember(p, acmdSlebSheetSpecs, &kind), 1);
  EXPECT_EQ(kind, ACD_SLEB_PIPE);
  const uint8_t pipeOnly[4] = {0, 0, 1, 0};
  EXPECT_EQ(0, std::memcmp(acmdSlebKindPresent, pipeOnly, 4));
  EXPECT_EQ(acmdSlebSelCheck(d, nullptr), 1);
  EXPECT_EQ(acmdSlebKindPresent[0], 1);
  zum->GetSide()->SetKindOfPlan(BGB_PLAN_SECTION);
  for (uint8_t& f : acmdSlebKindPresent) f = 0;
  kind = -1;
  EXPECT_EQ(acmdSlebCheckSelMember(d, acmdSlebSheetSpecs, &kind), 0);
  EXPECT_EQ(acmdSlebPickFilter(d, nullptr), 0);
  EXPECT_EQ(kind, -1);
  EXPECT_EQ(acmdSlebKindPresent[0], 0);
  zum->GetSide()->SetKindOfPlan(BGB_PLAN_VIEW);
}

// The angle of an area along a picked line: the angle between 0 and 90 the line's edges make with
// the axes, the window's coordinate angle added first; the corners turned by it about the first,
// the edges from the corner at the first pick.
TEST(SlebPickedArea, AngleAndCorners) {
  struct AngleCase {
    double coord, element, want;
  } angles[] = {{0, 30, 30}, {0, 120, 30}, {0, 210, 30}, {0, 300, 30}, {0, 90, 0}, {0, 180, 0},
                {0, 0, 0},   {15, 30, 45}, {0, 45, 45}};
  for (const AngleCase& k : angles) EXPECT_NEAR(acmdSlebAreaAngle(k.coord, k.element), k.want, 1e-9) << k.element;
  tagRLINE e[4];
  ASSERT_EQ(acmdSlebPickedCorners({100, 100, 300, 200}, 90, {100, 100}, e), 1);
  // (100, 200) turned by 90 about (100, 100) is (0, 100); (300, 200) is (0, 300); (300, 100) is (100, 300).
  const tagRPT want[4] = {{100, 100}, {0, 100}, {0, 300}, {100, 300}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(e[k].s.x, want[k].x, 1e-9) << k;
    EXPECT_NEAR(e[k].s.y, want[k].y, 1e-9) << k;
    EXPECT_NEAR(e[k].e.x, want[(k + 1) % 4].x, 1e-9) << k;
    EXPECT_NEAR(e[k].e.y, want[(k + 1) % 4].y, 1e-9) << k;
  }
  EXPECT_EQ(acmdSlebPickedCorners({100, 100, 300, 200}, 0, {50, 50}, e), 0) << "no corner at the first pick";
}

// The segments of a bent member as they run straight: a flexible duct through (0, 0), (1000, 0),
// (1000, 1000) and (2000, 1000) bends by 90 degrees at both inner vertices, and each bend takes
// tan 45 = 1 times the settings' bend value (100 on paper here) from each leg it joins: the first
// segment only at its end, the middle one at both ends, the last only at its start. A straight
// without bends keeps its whole segment.
TEST_F(SlebCross, TheSegmentsOfABentMemberLoseWhatTheirBendsTake) {
  ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(zum);
  for (ZGB_CScaleRow& row : shoki->scaleRows) row.bandValue = 100;
  B_FigNode* flex = flexDuct({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {2000, 1000, 0}});
  ASSERT_TRUE(flex);
  const double m = 100 * accViewScale2(sheet);
  ASSERT_GT(m, 0);
  struct Case {
    int b;
    tagRPT3 s, e;
  } cases[] = {{0, {0, 0, 0}, {1000 - m, 0, 0}}, {1, {1000, m, 0}, {1000, 1000 - m, 0}}, {2, {1000 + m, 1000, 0}, {2000, 1000, 0}}};
  for (const Case& c : cases) {
    tagRVCT3 seg{};
    ASSERT_EQ(acmdSlebPolySegStraight(flex, c.b, 4, &seg), 1) << c.b;
    EXPECT_LT(seg.s.Sub(c.s).Length(), 1e-6) << c.b;
    EXPECT_LT(seg.e.Sub(c.e).Length(), 1e-6) << c.b;
  }
  B_FigNode* straight = duct({0, 3000, 0}, {3000, 3000, 0});
  tagRVCT3 seg{};
  EXPECT_EQ(acmdSlebPolySegStraight(straight, 0, 2, &seg), 0);
  EXPECT_LT(seg.e.Sub({3000, 3000, 0}).Length(), 1e-6);
}

// Three points in one vertical plane or not, the ply check of a slab's outline on them, and a
// segment against the level lines along x and y through a point.
TEST_F(SlebCross, PlanesOfPointsAndSegmentsAgainstAxisLines) {
  struct Plane {
    tagRPT3 p0, p1, p2;
    int same;
  } planes[] = {
      {{0, 0, 0}, {1000, 1000, 0}, {500, 500, 3000}, 1},    // P2 above the line P0 P1
      {{0, 0, 0}, {1000, 1000, 0}, {500, 600, 0}, 0},       // beside it
      {{0, 0, 0}, {0, 0, 500}, {700, 0, 0}, -1},            // P1 over P0: no plane through them
  };
  for (const Plane& c : planes) {
    EXPECT_EQ(acmdSlebSameVerticalPlane(c.p0, c.p1, c.p2), c.same) << c.p2.x << " " << c.p2.y;
    EXPECT_EQ(acmdSlebPlyEdgeCheck(c.p0, c.p1, c.p2), c.same < 0 ? -1 : 1 - c.same);
  }
  // A slab's outline: its points 0, 2 and 3 hold an area in plan.
  EXPECT_EQ(acmdSlebPlyEdgeCheck({0, -1000, 3000}, {2000, 1000, 3000}, {0, 1000, 3000}), 1);
  struct Seg {
    tagRVCT3 seg;
    tagRPT3 at;
    int misses;
  } segs[] = {
      {{{0, 0, 100}, {1000, 1000, 100}}, {500, 900, 100}, 0},   // meets the line along y at x 500
      {{{0, 0, 100}, {1000, 1000, 100}}, {1500, 1200, 100}, 0}, // the lines are endless
      {{{0, 0, 100}, {1000, 1000, 100}}, {500, 900, 300}, 1},   // the lines lie 200 higher
      {{{0, 0, 100}, {1000, 0, 100}}, {500, 300, 100}, 0},      // along x: meets the line along y
  };
  for (const Seg& c : segs) EXPECT_EQ(acmdSlebSegMissesAxes(c.seg, c.at.x, c.at.y, c.at.z), c.misses) << c.at.z;
}

// The seating of a sleeve on the straight A (0 to 3000) between a round duct D (at its start, of
// another kind) and the straight B (3000 to 6000, of its kind): a sleeve from 2900 to 3100 lies
// on A and B; one from -100 to 100 reaches beyond A's start onto D and is moved back by 100, so
// that it ends at the joint; one wholly on A stays as it is.
TEST_F(SlebCross, ASleeveIsSeatedOnTheStraightsOfItsRunAndMovedOffAFitting) {
  B_FigNode* a = duct({0, 0, 0}, {3000, 0, 0});
  B_FigNode* b = duct({3000, 0, 0}, {6000, 0, 0});
  B_FigNode* d = part("DSPID01STT", {-3000, 0, 0}, {0, 0, 0}, 300, 0, 3);
  ASSERT_TRUE(a && b && d);
  hs::test::setPortPartner(a, 1, b->id, 0);
  hs::test::setPortPartner(b, 0, a->id, 1);
  hs::test::setPortPartner(a, 0, d->id, 1);
  hs::test::setPortPartner(d, 1, a->id, 0);
  tagACD_SlebSpec choice{};
  struct Case {
    double from, to;
    size_t pieces;
    double movedFrom, movedTo;
    uint8_t moved;
  } cases[] = {{2900, 3100, 2, 2900, 3100, 0}, {-100, 100, 1, 0, 200, 1}, {1000, 1200, 1, 1000, 1200, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.from);
    tagACD_SlebCross c;
    acmdSlebCrossInit(&c);
    c.run = a;
    ASSERT_EQ(acmdSlebCrossFill(&c), 1);
    c.entry = {k.from, 0, 0};
    c.exit = {k.to, 0, 0};
    acmdSlebSeatSleeve(&c, choice);
    EXPECT_EQ(c.runPieces.size(), k.pieces);
    if (k.pieces == 2) {
      EXPECT_EQ(c.runPieces[1], b);
    }
    EXPECT_NEAR(c.entry.x, k.movedFrom, 1e-6);
    EXPECT_NEAR(c.exit.x, k.movedTo, 1e-6);
    EXPECT_EQ(c.moved, k.moved);
  }
}

}  // namespace
