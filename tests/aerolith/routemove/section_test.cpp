// The route-section move family on runs drawn by the route command through the host's session
// engine: the section analysis of a picked straight, the displacement of a dragged section, the
// pick-point correction, the omission refresh and the movable-section checks.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACC_RMov.h"
#include "ACD_Rot5.h"
#include "ACMDROOT2.h"
#include "AcmdRoot5.h"
#include "ACMDSRCH.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootSub.h"
#include "Acd_RotD.h"
#include "bzicreate.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "part_record.h"
#include "propkit.h"
#include "bpg_placegroup.h"
#include "stepkit.h"
#include "syskit.h"
#include "session.h"
#include "wizard.h"
#include "zob_records.h"
#include "drawing_view.h"
#include "win32/win32_internal.h"
#include "../../support/route_session.h"

namespace {

namespace wz = hs::wizard;

bool contains(const CArray<B_FigNode*>& a, B_FigNode* n) {
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    if (a[i] == n) return true;
  return false;
}

std::string code(B_FigNode* n) {
  char buf[13] = {};
  zfigBziGetBziCode(n, buf);
  return buf;
}

class RouteSection : public RouteSessionTest {
 protected:
  // A 400 x 300 rectangular duct run drawn by "route" through the plan points, its straights
  // whole or cut at the standard length.
  void draw(const std::vector<tagRPT>& pts, bool divide = false) {
    std::ostringstream s;
    s << "new\nset divideStraight " << (divide ? 1 : 0) << "\nrun route\npanel 1031 400\npanel 1032 300\n";
    for (size_t i = 0; i < pts.size(); ++i) {
      if (i) s << "move " << pts[i].x << " " << pts[i].y << "\n";
      s << "point " << pts[i].x << " " << pts[i].y << "\n";
    }
    s << "key escape\nkey escape\nexpect idle\n";
    std::ostringstream err;
    ASSERT_TRUE(session->runText("run", s.str(), err)) << err.str();
    zum = hs::test::drawing();
  }
  std::vector<B_FigNode*> members() const {
    std::vector<B_FigNode*> out;
    for (B_FigNode* n : hs::test::figures(zum))
      if (accIsMemberKind(accFigNodeKind(n))) out.push_back(n);
    return out;
  }
  // The straight pieces whose axis runs along x (the section of the Z runs below).
  std::vector<B_FigNode*> straightsAlongX() const {
    std::vector<B_FigNode*> out;
    for (B_FigNode* n : members()) {
      std::vector<tagRPT3> p = accFigPoints(n);
      if (bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) == 1 && p.size() >= 2 && std::fabs(p[0].y - p[1].y) < 1e-6 &&
          std::fabs(p[0].x - p[1].x) > 1)
        out.push_back(n);
    }
    return out;
  }
  static uint32_t idOf(B_FigNode* n) { return n ? n->id : 0; }
  // The port of `fitting` joined to `member`, -1 when none.
  static int portJoinedTo(B_FigNode* fitting, B_FigNode* member) {
    std::vector<ZFG_PortEntry> ports = accPortList(fitting);
    for (size_t i = 0; i < ports.size(); ++i)
      if (ports[i].joinedId == static_cast<int32_t>(idOf(member))) return static_cast<int>(i);
    return -1;
  }
  BGB_CZum* zum = nullptr;
};

// A run whose middle stretch along x lies between two 45-degree legs that both point along
// (1, 1): the legs are parallel and level.
const std::vector<tagRPT> kZRun{{0, 0}, {2000, 2000}, {5000, 2000}, {7000, 4000}};

TEST_F(RouteSection, APickedStraightBecomesItsWholeSectionBetweenTheTwoElbows) {
  struct Case {
    bool divide;
    size_t pieces;   // straight pieces of the stretch along x
  };
  for (const Case c : {Case{false, 1}, Case{true, 2}}) {
    SCOPED_TRACE(c.divide);
    draw(kZRun, c.divide);
    std::vector<B_FigNode*> section = straightsAlongX();
    ASSERT_EQ(section.size(), c.pieces);
    for (B_FigNode* picked : section) {
      ACC_CRouteMove move;
      ASSERT_EQ(accRMoveSetSection(move, picked, 0, nullptr), 1);
      EXPECT_EQ(move.GetBziNode(), picked);
      EXPECT_EQ(move.IsFlex(), 0);
      EXPECT_EQ(move.startIsEnd, 1);
      EXPECT_EQ(move.endIsEnd, 1);
      // The section's ends are the two 45-degree elbows, each with the connection number of its
      // port joined to the first or last piece of the stretch.
      ASSERT_NE(move.GetStartNode(), nullptr);
      ASSERT_NE(move.GetEndNode(), nullptr);
      EXPECT_NE(move.GetStartNode(), move.GetEndNode());
      for (B_FigNode* elbow : {move.GetStartNode(), move.GetEndNode()}) EXPECT_EQ(code(elbow).substr(4, 3), "D41");
      int startPort = -1, endPort = -1;
      for (B_FigNode* piece : section) {
        if (portJoinedTo(move.GetStartNode(), piece) >= 0) startPort = portJoinedTo(move.GetStartNode(), piece);
        if (portJoinedTo(move.GetEndNode(), piece) >= 0) endPort = portJoinedTo(move.GetEndNode(), piece);
      }
      EXPECT_EQ(move.GetStartCtrNo(), startPort);
      EXPECT_EQ(move.GetEndCtrNo(), endPort);
      // The section line is the picked piece's own axis, along x at the run's height.
      tagRVCT3 seg;
      move.GetSectionSeg(&seg);
      std::vector<tagRPT3> axis = accFigPoints(picked);
      EXPECT_DOUBLE_EQ(seg.s.y, axis[0].y);
      EXPECT_DOUBLE_EQ(seg.e.x, axis[1].x);
    }
  }
}

TEST_F(RouteSection, FittingsRisersAndNoMembersAreRefused) {
  draw(kZRun);
  for (B_FigNode* n : members()) {
    if (bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) == 1) continue;
    ACC_CRouteMove move;
    EXPECT_EQ(accRMoveSetSection(move, n, 0, nullptr), 0) << code(n);
  }
  ACC_CRouteMove move;
  EXPECT_EQ(accRMoveSetSection(move, nullptr, 0, nullptr), 0);
  tagACD_BziAttrRec attr{};
  for (auto& p : attr.wh) p[0] = 400, p[1] = 300;
  tagACD_BziCreateParm rec{};
  std::memcpy(rec.code, "DDCTD01STT", 10);
  rec.segCount = 1;
  rec.start = {0, 0, 0};
  rec.pts[0] = {0, 0, 3000};
  rec.pts[1] = {1, 0, 0};
  rec.attr = &attr;
  B_FigNode* riser = bobjCreate(zum->firstSheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_NE(riser, nullptr);
  EXPECT_EQ(accRMoveSetSection(move, riser, 0, nullptr), 0);
  EXPECT_EQ(acmdRouteMoveCheckMember(riser), 1);
}

// Dragging the stretch sideways: between the parallel level legs it slides along them; at an
// open end it moves square to itself. Either way its line passes through the cursor.
TEST_F(RouteSection, ADraggedSectionSlidesAlongParallelLegsElseMovesSquare) {
  struct Case {
    std::vector<tagRPT> run;
    bool slides;
  };
  const Case cases[] = {{kZRun, true}, {{{0, 0}, {2000, 2000}, {5000, 2000}}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slides);
    draw(c.run);
    std::vector<B_FigNode*> section = straightsAlongX();
    ASSERT_EQ(section.size(), 1u);
    ACC_CRouteMove move;
    ASSERT_EQ(accRMoveSetSection(move, section[0], 0, nullptr), 1);
    tagRVCT3 seg;
    move.GetSectionSeg(&seg);
    const tagRPT3 cursor{3500, seg.s.y + 1000, 0};
    tagRVCT3 out;
    accRMoveSectionShift(move, seg, cursor, nullptr, &out);
    EXPECT_DOUBLE_EQ(out.s.x, seg.s.x);
    EXPECT_DOUBLE_EQ(out.s.y, seg.s.y);
    EXPECT_NEAR(out.e.y, cursor.y, 1e-6);
    EXPECT_NEAR(out.e.z, seg.s.z, 1e-6);
    EXPECT_NEAR(out.e.x - out.s.x, c.slides ? 1000 : 0, 1e-6) << "the legs run along (1, 1)";
    // A cursor on the section's own line moves nothing.
    accRMoveSectionShift(move, seg, {4000, seg.s.y, 0}, nullptr, &out);
    EXPECT_NEAR(out.e.x, out.s.x, 1e-6);
    EXPECT_NEAR(out.e.y, out.s.y, 1e-6);
    // A slope handed in by the step (a neighbour's direction) wins over the legs: the section
    // moves square to itself in plan and climbs with the slope; the part of the direction along
    // the section does not count.
    const tagRPT3 slope{-1, 1, 0.1};
    accRMoveSectionShift(move, seg, cursor, &slope, &out);
    EXPECT_NEAR(out.e.x - out.s.x, 0, 1e-6);
    EXPECT_NEAR(out.e.y - out.s.y, 1000, 1e-6);
    EXPECT_NEAR(out.e.z - out.s.z, 100, 1e-6);
  }
}

TEST_F(RouteSection, AVerticalSectionFallsBackToTheCursor) {
  ACC_CRouteMove move;
  const tagRVCT3 seg{{100, 100, 0}, {100, 100, 3000}};
  const tagRPT3 cursor{500, 700, 0};
  tagRVCT3 out;
  accRMoveSectionShift(move, seg, cursor, nullptr, &out);
  EXPECT_DOUBLE_EQ(out.e.x, cursor.x);
  EXPECT_DOUBLE_EQ(out.e.y, cursor.y);
}

TEST_F(RouteSection, LegsOfTheEndElbowsAreFoundAwayFromTheSection) {
  draw(kZRun);
  ACC_CRouteMove move;
  ASSERT_EQ(accRMoveSetSection(move, straightsAlongX()[0], 0, nullptr), 1);
  tagRVCT3 leg;
  ASSERT_EQ(accBziGetOtherLeg(move.GetStartNode(), move.GetStartCtrNo(), &leg), 1);
  const tagRPT3 v = accPt3Unit(leg.Vector());
  EXPECT_NEAR(std::fabs(v.x), std::sqrt(0.5), 1e-9);
  EXPECT_NEAR(std::fabs(v.y), std::sqrt(0.5), 1e-9);
  EXPECT_EQ(accBziGetOtherLeg(nullptr, 0, &leg), 0);
  EXPECT_EQ(accBziGetOtherLeg(move.GetBziNode(), 0, &leg), 0) << "a straight has no other leg";
}

TEST_F(RouteSection, ThePickIsCorrectedToTheRunsHeightAtItsFoot) {
  struct Case {
    tagRPT pick;
    tagRVCT3 seg;
    int result;
    double z;
  };
  const Case cases[] = {
      {{500, 0}, {{0, 0, 2800}, {1000, 0, 2800}}, 1, 2800},      // on a level run
      {{250, 40}, {{0, 0, 0}, {1000, 0, 400}}, 1, 100},         // a quarter up a sloped run
      {{1500, 0}, {{0, 0, 0}, {1000, 0, 400}}, 1, 300},         // beyond its end: between the ends
      {{0, 0}, {{0, 0, 0}, {0, 0, 3000}}, 0, -1},               // a vertical run has no foot
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pick.x << "," << c.pick.y);
    tagRPT3 out{-1, -1, -1};
    EXPECT_EQ(accRMovePickPtHosei(c.pick, c.seg, out), c.result);
    EXPECT_DOUBLE_EQ(out.z, c.z);
    if (c.result) {
      EXPECT_DOUBLE_EQ(out.x, c.pick.x);
      EXPECT_DOUBLE_EQ(out.y, c.pick.y);
    }
  }
  tagRPT3 d;
  accPt3Divide({0, 0, 0}, &d, {10, 20, 30}, 0, 0);
  EXPECT_DOUBLE_EQ(d.z, 30);
  accPt3Divide({1, 2, 3}, &d, {10, 20, 30}, 0, 5);
  EXPECT_DOUBLE_EQ(d.x, 1);
}

TEST_F(RouteSection, TheRecordResetsToItsInitialValuesButKeepsItsFigureLists) {
  ACC_CRouteMove move;
  move.startPattern = 1;
  move.startCtrNo = 4;
  move.startIsEnd = 0;
  move.normal = {1, 0, 0};
  move.sectionNodes.Add(nullptr);
  B_CFormVctPt form;
  form.Add({0, 0, 0});
  move.startForms.Entry(form);
  move.Reset();
  EXPECT_EQ(move.startPattern, 2);
  EXPECT_EQ(move.endPattern, 2);
  EXPECT_EQ(move.startCtrNo, -1);
  EXPECT_EQ(move.endCtrNo, -1);
  EXPECT_EQ(move.startIsEnd, 1);
  EXPECT_EQ(move.endIsEnd, 1);
  EXPECT_EQ(move.normal.z, 1);
  EXPECT_EQ(move.normal.x, 0);
  EXPECT_EQ(move.sectionNodes.GetSize(), 0);
  EXPECT_EQ(move.startForms.GetEntryNum(), 1u);
  ACC_CRouteMove copy;
  copy = move;
  EXPECT_EQ(copy.startForms.GetEntryNum(), move.startForms.GetEntryNum());
}

// A straight of the part engine from s to e: a 400 x 300 rectangular duct, or a pipe of 50.
B_FigNode* straight(BGB_CZum* zum, bool pipe, tagRPT3 s, tagRPT3 e) {
  tagACD_BziAttrRec attr{};
  for (auto& p : attr.wh) p[0] = 400, p[1] = 300;
  for (auto& v : attr.pipe) v = 50;
  tagACD_BziCreateParm rec{};
  const char* c = pipe ? "PIPEPSGP" : "DDCTD01STT";
  std::memcpy(rec.code, c, std::strlen(c));
  rec.segCount = 1;
  rec.start = s;
  rec.pts[0] = e;
  rec.pts[1] = std::fabs(e.z - s.z) > std::hypot(e.x - s.x, e.y - s.y) ? tagRPT3{s.x + 1, s.y, s.z}
                                                                        : tagRPT3{s.x, s.y, s.z + 1};
  rec.attr = &attr;
  return bobjCreate(zum->firstSheet, FIG_KIND_MEMBER, 6, &rec, 1);
}

TEST_F(RouteSection, OnlyLevelPiecesAreMovableAndPipesMayAlsoSlopeInTheMoveStep) {
  draw(kZRun);
  // The drawn run's level elbows and straights may all be moved.
  for (B_FigNode* n : members()) EXPECT_EQ(acmdRouteMoveCheckMember(n), 0) << code(n);
  struct Case {
    const char* what;
    bool pipe;
    tagRPT3 s, e;
    uint8_t move, space;
  };
  const Case cases[] = {
      {"level duct", false, {0, 5000, 0}, {3000, 5000, 0}, 0, 0},
      {"level pipe", true, {0, 6000, 0}, {3000, 6000, 0}, 0, 0},
      {"sloped pipe", true, {0, 7000, 0}, {3000, 7000, 300}, 0, 1},
      {"sloped duct", false, {0, 8000, 0}, {3000, 8000, 300}, 1, 1},
      {"riser pipe", true, {0, 9000, 0}, {0, 9000, 3000}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    B_FigNode* n = straight(zum, c.pipe, c.s, c.e);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(acmdRouteMoveCheckMember(n), c.move);
    EXPECT_EQ(acmdRouteSpaceCheckMember(n), c.space);
  }
  EXPECT_EQ(acmdRouteSpaceCheckMember(nullptr), 1);
}

TEST_F(RouteSection, FurtherRunsOfTheSpacingChangeMustBeParallelToTheBaseRun) {
  draw(kZRun);
  B_FigNode* base = straight(zum, false, {0, 5000, 0}, {3000, 5000, 0});
  struct Case {
    const char* what;
    tagRPT3 s, e;
    uint8_t want;
  };
  const Case cases[] = {
      {"parallel", {0, 6000, 0}, {3000, 6000, 0}, 0},
      {"opposite", {3000, 7000, 0}, {0, 7000, 0}, 0},
      {"across", {5000, 5000, 0}, {5000, 8000, 0}, 1},
      {"riser", {6000, 5000, 0}, {6000, 5000, 3000}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    B_FigNode* n = straight(zum, false, c.s, c.e);
    ASSERT_NE(n, nullptr);
    int16_t section = 0;
    const tagRPT pick{c.s.x, c.s.y};
    EXPECT_EQ(acmdRouteSpaceCheckRun(base, 0, n, &pick, &section), c.want);
  }
}

TEST_F(RouteSection, TheOmissionDisplayIsRefreshedThroughTheMovedMembersJoins) {
  auto omissions = [] {
    std::vector<std::string> out;
    for (const hs::Event& e : hs::events())
      if (e.kind == "omission") out.push_back(e.detail.substr(0, e.detail.find(' ')));
    return out;
  };
  draw(kZRun, true);
  std::vector<B_FigNode*> stretch = straightsAlongX();
  ASSERT_EQ(stretch.size(), 2u);
  hs::clearEvents();
  CArray<B_FigNode*, B_FigNode*> nodes;
  accRMoveOmit(&nodes);
  EXPECT_TRUE(omissions().empty());
  // The first piece is joined to an elbow (no run of its own) and to the second piece, whose
  // run in line holds the first piece: the first piece is refreshed, once.
  nodes.Add(stretch[0]);
  accRMoveOmit(&nodes);
  EXPECT_EQ(omissions(), std::vector<std::string>{"fig#" + std::to_string(stretch[0]->id)});
}

// Every member's axis points, by figure id.
std::map<uint32_t, std::vector<tagRPT3>> axes(const std::vector<B_FigNode*>& members) {
  std::map<uint32_t, std::vector<tagRPT3>> out;
  for (B_FigNode* n : members) out[n->id] = accFigPoints(n);
  return out;
}

bool samePoint(const tagRPT3& a, const tagRPT3& b) { return a.Sub(b).Length() < 1e-6; }

void addFormOf(B_CListForm* list, B_FigNode* n) {
  B_CFormVctPt form;
  for (const tagRPT3& p : accFigPoints(n)) form.Add(p);
  list->Entry(form);
}

// The stretch of the Z run dragged 1000 sideways: it slides along the parallel 45-degree legs,
// the elbows go with it, the legs stretch and shrink along their own lines, and every join holds.
TEST_F(RouteSection, ACommittedMoveTakesTheElbowsAlongAndStretchesTheLegs) {
  draw(kZRun);
  std::vector<B_FigNode*> before = members();
  ASSERT_EQ(before.size(), 5u);
  const auto old = axes(before);
  B_FigNode* picked = straightsAlongX()[0];
  ACC_CRouteMove move;
  ASSERT_EQ(accRMoveSetSection(move, picked, 0, nullptr), 1);
  B_FigNode* elbows[2] = {move.GetStartNode(), move.GetEndNode()};
  tagRVCT3 seg, shift;
  move.GetSectionSeg(&seg);
  accRMoveSectionShift(move, seg, {3500, seg.s.y + 1000, 0}, nullptr, &shift);
  CArray<B_FigNode*> moved;
  tagRVCT3 final;
  accRMoveCommit(move, shift, &moved, &final);
  const tagRPT3 v{1000, 1000, 0};
  ASSERT_EQ(members().size(), 5u);
  // The section and both elbows moved by (1000, 1000) as a whole.
  for (B_FigNode* n : {picked, elbows[0], elbows[1]}) {
    SCOPED_TRACE(code(n));
    std::vector<tagRPT3> now = accFigPoints(n);
    ASSERT_EQ(now.size(), old.at(n->id).size());
    for (size_t i = 0; i < now.size(); ++i) EXPECT_TRUE(samePoint(now[i], old.at(n->id)[i].Add(v))) << i;
  }
  EXPECT_TRUE(samePoint(final.s, seg.s.Add(v)));
  EXPECT_TRUE(samePoint(final.e, seg.e.Add(v)));
  // The legs keep their far ends and run along (1, 1) to the moved elbows.
  int legs = 0;
  for (B_FigNode* n : before) {
    if (n == picked || n == elbows[0] || n == elbows[1]) continue;
    ++legs;
    std::vector<tagRPT3> was = old.at(n->id), now = accFigPoints(n);
    const bool first = samePoint(now[0], was[0]);
    EXPECT_TRUE(first ? samePoint(now[1], was[1].Add(v)) : samePoint(now[0], was[0].Add(v)) && samePoint(now[1], was[1]));
    EXPECT_NEAR(now[1].x - now[0].x, now[1].y - now[0].y, 1e-6);
    EXPECT_TRUE(contains(moved, n));
  }
  EXPECT_EQ(legs, 2);
  // Every join of the run holds: each member's ports meet their partners' ports.
  for (B_FigNode* n : members()) {
    std::vector<ZFG_PortEntry> ports = accPortList(n);
    int joined = 0;
    for (const ZFG_PortEntry& p : ports) {
      if (p.joinedId <= 0) continue;
      ++joined;
      B_FigNode* other = bfigNode(zum, static_cast<uint32_t>(p.joinedId));
      ASSERT_NE(other, nullptr);
      bool meets = false;
      for (const ZFG_PortEntry& q : accPortList(other)) meets = meets || samePoint(q.point, p.point);
      EXPECT_TRUE(meets) << code(n);
    }
    EXPECT_EQ(joined, bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) == 1 && n != picked ? 1 : 2) << code(n);
  }
}

TEST_F(RouteSection, ThePreviewShowsTheMoveAndLeavesTheDrawingAsItWas) {
  draw(kZRun);
  const auto old = axes(members());
  B_FigNode* picked = straightsAlongX()[0];
  ACC_CRouteMove move;
  ASSERT_EQ(accRMoveSetSection(move, picked, 0, nullptr), 1);
  tagRVCT3 seg, shift, previewed;
  move.GetSectionSeg(&seg);
  accRMoveSectionShift(move, seg, {3500, seg.s.y + 1000, 0}, nullptr, &shift);
  B_CListForm figs, composed;
  CArray<B_FigNode*> nodes;
  accRMovePreview(move, shift, &figs, nullptr, &composed, &nodes, &previewed);
  for (const auto& [id, pts] : axes(members())) {
    ASSERT_EQ(pts.size(), old.at(id).size());
    for (size_t i = 0; i < pts.size(); ++i) EXPECT_TRUE(samePoint(pts[i], old.at(id)[i])) << id << " " << i;
  }
  EXPECT_EQ(composed.GetEntryNum(), 1u) << "the re-laid section";
  EXPECT_EQ(figs.GetEntryNum(), 4u) << "two elbows and two stretched legs";
  // The committed move ends where the preview showed it.
  tagRVCT3 committed;
  accRMoveCommit(move, shift, nullptr, &committed);
  EXPECT_TRUE(samePoint(committed.s, previewed.s));
  EXPECT_TRUE(samePoint(committed.e, previewed.e));
  const B_CFormVctPt* shown = composed.GetFirstNode()->form;
  std::vector<tagRPT3> now = accFigPoints(picked);
  EXPECT_TRUE(samePoint(shown->Points()[0], now[0]));
  EXPECT_TRUE(samePoint(shown->Points()[1], now[1]));
}

// A flexible duct laid by "reproute" over a run with two right-angled corners: its middle
// section (along y) previewed 500 along x shows the duct with both of its vertices moved and
// changes nothing; the commit then moves the vertices where the preview showed them.
TEST_F(RouteSection, AFlexibleDuctsSectionIsPreviewedAsItIsMoved) {
  std::ostringstream err;
  ASSERT_TRUE(session->runText("flex", R"(new
set divideStraight 0
run route
panel 1039 "#1"
panel 1040 200
point 0 0
move 3000 0
point 3000 0
move 3000 3000
point 3000 3000
move 6000 3000
point 6000 3000
key escape
key escape
expect idle
run reproute
pick 1000 0
dialog 4170 set 1001 "#0"
dialog 4170 ok
pick 5000 3000
key escape
expect idle
)", err)) << err.str();
  zum = hs::test::drawing();
  B_FigNode* flex = nullptr;
  for (B_FigNode* n : members())
    if (bobjSend(n, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1) flex = n;
  ASSERT_NE(flex, nullptr);
  const auto old = axes(members());
  ACC_CRouteMove move;
  ASSERT_EQ(accRMoveSetSection(move, flex, 1, nullptr), 1);
  EXPECT_EQ(move.GetStartNode(), nullptr) << "an inner section has the duct's own vertices at its ends";
  tagRVCT3 seg;
  move.GetSectionSeg(&seg);
  EXPECT_TRUE(samePoint(seg.s, {3000, 0, seg.s.z}));
  EXPECT_TRUE(samePoint(seg.e, {3000, 3000, seg.s.z}));
  const tagRVCT3 shift{seg.s, seg.s.Add({500, 0, 0})};
  B_CListForm figs, composed;
  CArray<B_FigNode*> nodes;
  tagRVCT3 previewed;
  accRMovePreview(move, shift, &figs, nullptr, &composed, &nodes, &previewed);
  for (const auto& [id, pts] : axes(members())) {
    ASSERT_EQ(pts.size(), old.at(id).size());
    for (size_t i = 0; i < pts.size(); ++i) EXPECT_TRUE(samePoint(pts[i], old.at(id)[i])) << "unchanged " << id;
  }
  EXPECT_TRUE(contains(nodes, flex));
  ASSERT_EQ(composed.GetEntryNum(), 1u);
  const std::vector<tagRPT3> shown = composed.GetFirstNode()->form->Points();
  accRMoveCommit(move, shift, nullptr, nullptr);
  const std::vector<tagRPT3> now = accFigPoints(flex);
  ASSERT_GE(now.size(), shown.size());
  for (size_t i = 0; i < shown.size(); ++i) EXPECT_TRUE(samePoint(shown[i], now[i])) << i;
  EXPECT_TRUE(samePoint(now[1], {3500, 0, seg.s.z}));
  EXPECT_TRUE(samePoint(now[2], {3500, 3000, seg.s.z}));
}

// Route step 502 run by the wizard engine: the stretch is picked and a destination 1000 to the
// side is given; the stretch ends up through the destination with the elbows following, as the
// move itself does above.
TEST_F(RouteSection, Step502MovesThePickedSectionToTheDestination) {
  draw(kZRun);
  B_FigNode* picked = straightsAlongX()[0];
  std::vector<tagRPT3> was = accFigPoints(picked);
  ASSERT_TRUE(wz::start("route 502"));
  ASSERT_TRUE(wz::pickId(picked->id));
  EXPECT_EQ(wz::lastStatus(), BCD_TAKE_NEXT);
  hs::clearEvents();
  ASSERT_TRUE(wz::move({3500, was[0].y + 600, 0}));
  // The cursor move draws the moved stretch, both elbows and both legs as a rubber band.
  int64_t rubber = -1;
  for (const hs::Event& e : hs::events())
    if (e.kind == "display" && e.text == "rubber band") rubber = e.code;
  EXPECT_EQ(rubber, 5);
  for (const auto& [id, pts] : axes(members())) EXPECT_TRUE(samePoint(pts[0], accFigPoints(bfigNode(zum, id))[0]));
  ASSERT_TRUE(wz::point({3500, was[0].y + 1000, 0}));
  EXPECT_EQ(wz::lastStatus(), 0x2000022);
  std::vector<tagRPT3> now = accFigPoints(picked);
  EXPECT_TRUE(samePoint(now[0], was[0].Add({1000, 1000, 0})));
  EXPECT_TRUE(samePoint(now[1], was[1].Add({1000, 1000, 0})));
  EXPECT_EQ(ZGB_sCSys.statusWord, 0) << "the mode word is given back";
}

// The host's 3-D view hands step 502 a member, a point on it, a direction and a distance: the
// step skips its inputs, moves the section as a pick and a destination would (here sliding along
// the parallel legs of the Z run until it passes 1000 further along y) and writes its result
// into the request; a member that is gone or cannot move gives the result 1 with its message.
TEST_F(RouteSection, Step502TakesAMoveHandedOverByThe3DView) {
  draw(kZRun);
  B_FigNode* picked = straightsAlongX()[0];
  const std::vector<tagRPT3> was = accFigPoints(picked);
  B_FigNode* riser = straight(zum, false, {9000, 0, 0}, {9000, 0, 3000});
  struct Case {
    const char* what;
    B_FigNode* member;
    int32_t startAnswer;   // what the first input answers
    uint8_t result;
    const char* message;
  };
  const Case cases[] = {
      {"a level straight", picked, bcdMove(2), 2, ""},
      {"a riser", riser, bcdMove(2), 1, "*移動できないパターンです。"},
      {"no member", nullptr, BCD_ASK_AGAIN, 1, "*指示部材が見つかりませんでした。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CCD_sCThreeDGbl.Clear();
    CCD_sCThreeDGbl.mode = 1;
    CCD_sCThreeDGbl.result = 9;
    CCD_sCThreeDGbl.member = c.member;
    CCD_sCThreeDGbl.point = c.member == riser ? tagRPT3{9000, 0, 1500} : tagRPT3{3500, was[0].y, was[0].z};
    CCD_sCThreeDGbl.direction = {0, 1, 0};
    CCD_sCThreeDGbl.distance = 1000;
    const std::vector<tagRPT3> before = accFigPoints(picked);
    ASSERT_TRUE(wz::start("route 502"));
    EXPECT_EQ(CCD_sCThreeDGbl.result, 0) << "cleared at the start";
    EXPECT_EQ(wz::lastStatus(), 0x42000021);
    hs::clearEvents();
    ASSERT_TRUE(wz::pickId(picked->id));
    EXPECT_EQ(CCD_sCThreeDGbl.result, c.result);
    EXPECT_EQ(CCD_sCThreeDGbl.message, c.message);
    if (c.result == 2) {
      EXPECT_EQ(wz::lastStatus(), 0x2000022);
      EXPECT_EQ(CCD_sCThreeDGbl.resultNode, picked);
      const std::vector<tagRPT3> now = accFigPoints(picked);
      EXPECT_TRUE(samePoint(now[0], was[0].Add({1000, 1000, 0})));
      EXPECT_TRUE(samePoint(now[1], was[1].Add({1000, 1000, 0})));
    } else if (c.member) {
      EXPECT_EQ(wz::lastStatus(), 0x2000022);
      EXPECT_TRUE(samePoint(accFigPoints(picked)[0], before[0])) << "nothing moved";
    } else {
      EXPECT_EQ(wz::lastStatus(), BCD_ASK_AGAIN);
      size_t notes = 0;
      for (const hs::Event& e : hs::events()) notes += e.kind == "notify" && e.code == 63;
      EXPECT_EQ(notes, 1u);
    }
    wz::end();
    acmdSteps_route.stepNo = 0;
  }
  CCD_sCThreeDGbl.Clear();
}

TEST_F(RouteSection, Step502RefusesFittingsAndRisersWithItsMessage) {
  draw(kZRun);
  B_FigNode* riser = straight(zum, false, {9000, 0, 0}, {9000, 0, 3000});
  B_FigNode* elbow = nullptr;
  for (B_FigNode* n : members())
    if (code(n).substr(4, 3) == "D41") elbow = n;
  ASSERT_NE(elbow, nullptr);
  ASSERT_TRUE(wz::start("route 502"));
  struct Case {
    B_FigNode* node;
    size_t messages;
  };
  for (const Case c : {Case{elbow, 0}, Case{riser, 1}}) {
    SCOPED_TRACE(code(c.node));
    hs::clearEvents();
    ASSERT_TRUE(wz::pickId(c.node->id));
    EXPECT_EQ(wz::currentInput(), 0) << "the pick is refused";
    size_t boxes = 0;
    for (const hs::Event& e : hs::events()) boxes += e.kind == "msgbox" && e.text == "移動できないパターンです。";
    EXPECT_EQ(boxes, c.messages);
  }
}

TEST_F(RouteSection, APickIsSnappedOntoTheMembersCentreLine) {
  draw(kZRun);
  B_FigNode* picked = straightsAlongX()[0];
  const std::vector<tagRPT3> axis = accFigPoints(picked);
  struct Case {
    tagRPT3 pick;
    tagRPT3 want;
  };
  const Case cases[] = {
      {{3000, axis[0].y + 150, 0}, {3000, axis[0].y, axis[0].z}},   // beside the line: its foot
      {{axis[1].x + 500, axis[1].y - 80, 0}, axis[1]},             // beyond the end: the end
  };
  for (const Case& c : cases) {
    BRV_CEntRev snap;
    ASSERT_EQ(snap.Set(0, 0, &c.pick, 14, picked, 0, nullptr), 1);
    tagRPT3 out;
    ASSERT_EQ(snap.GetPt(&out), 1);
    EXPECT_TRUE(samePoint(out, c.want)) << out.x << "," << out.y << "," << out.z;
  }
  BRV_CEntRev none;
  tagRPT3 out;
  EXPECT_EQ(none.Set(0, 0, &cases[0].pick, 14, nullptr, 0, nullptr), 0);
  EXPECT_EQ(none.GetPt(&out), 0);
}

TEST_F(RouteSection, TheDragImageKeepsItsFiguresUntilErased) {
  draw(kZRun);
  B_CListForm list;
  for (B_FigNode* n : members()) addFormOf(&list, n);
  ASSERT_EQ(bdragStartEntry(&list, nullptr, 0, 0xFFFF, 0, 0), 1);
  const tagRPT base{100, 100}, at{350, 50};
  EXPECT_EQ(bdragSetBasePoint(&base), 1);
  hs::clearEvents();
  EXPECT_EQ(bdragDraw(&at, zum->zid), 1);
  EXPECT_EQ(bdragEntryCount(), 5u);
  ASSERT_EQ(hs::events().size(), 1u);
  EXPECT_NE(hs::events()[0].detail.find("offset=250.000000,-50.000000"), std::string::npos);
  EXPECT_EQ(bdragErase(), 1);
  EXPECT_EQ(bdragEntryCount(), 0u);
  EXPECT_EQ(bdragDraw(&at, zum->zid), 0);
  const tagRPT a{0, 0}, b{10, 10};
  EXPECT_EQ(bclbSetRubSeg(zum->zid, &a, &b, 0), 1);
  EXPECT_EQ(bclbSetRubSeg(12345, &a, &b, 0), 0);
}

// Route step 505 on three parallel ducts along x at y = 0 (the base run), 1000 and 2500, in a
// drawing of scale value 50: the base run is moved to pass through y = 500 and the further runs
// follow at the chosen spacing (5 output millimetres, 250 in the drawing) in pick order, as the
// clear gap between the 400-wide ducts' faces (centres 250 + 400 apart), or all by the base run's
// move when the spacing is kept.
TEST_F(RouteSection, Step505RespacesParallelRunsFromTheBaseRun) {
  struct Case {
    bool keep;
    double want[3];
  };
  for (const Case c : {Case{false, {500, 1150, 1800}}, Case{true, {500, 1500, 3000}}}) {
    SCOPED_TRACE(c.keep);
    std::ostringstream err;
    ASSERT_TRUE(session->runText("new", "new\n", err)) << err.str();
    zum = hs::test::drawing();
    zum->scale2 = 50;
    B_FigNode* runs[3] = {straight(zum, false, {0, 0, 0}, {3000, 0, 0}),
                          straight(zum, false, {0, 1000, 0}, {3000, 1000, 0}),
                          straight(zum, false, {3000, 2500, 0}, {0, 2500, 0})};
    acmdRouteSpaceParm().keepSpacing = c.keep ? 1 : 0;
    ASSERT_TRUE(wz::start("route 505"));
    for (B_FigNode* r : runs) ASSERT_TRUE(wz::pickId(r->id));
    EXPECT_EQ(wz::lastStatus(), BCD_TAKE_STAY);
    ASSERT_TRUE(wz::key(wz::Key::Enter));
    EXPECT_EQ(wz::currentInput(), 2);
    ASSERT_EQ(acmdRouteSpaceParm().spacings, std::vector<double>{5.0});
    // A cursor move previews the three moved runs and changes nothing.
    hs::clearEvents();
    ASSERT_TRUE(wz::move({1500, 500, 0}));
    int64_t rubber = -1;
    for (const hs::Event& e : hs::events())
      if (e.kind == "display" && e.text == "rubber band") rubber = e.code;
    EXPECT_EQ(rubber, 3);
    EXPECT_NEAR(accFigPoints(runs[1])[0].y, 1000, 1e-9);
    EXPECT_NEAR(accFigPoints(runs[2])[0].y, 2500, 1e-9);
    ASSERT_TRUE(wz::point({1500, 500, 0}));
    EXPECT_EQ(wz::lastStatus(), 0x2000022);
    for (int i = 0; i < 3; ++i) {
      std::vector<tagRPT3> a = accFigPoints(runs[i]);
      EXPECT_NEAR(a[0].y, c.want[i], 1e-6) << i;
      EXPECT_NEAR(a[1].y, c.want[i], 1e-6) << i;
      EXPECT_NEAR(std::fabs(a[1].x - a[0].x), 3000, 1e-6) << i;
    }
    wz::end();
    acmdSteps_route.stepNo = 0;
  }
  acmdRouteSpaceParm().keepSpacing = 0;
}

TEST_F(RouteSection, Step505RefusesARunAcrossTheBaseRunWithTheHostsMessage) {
  std::ostringstream err;
  ASSERT_TRUE(session->runText("new", "new\n", err)) << err.str();
  zum = hs::test::drawing();
  B_FigNode* base = straight(zum, false, {0, 0, 0}, {3000, 0, 0});
  B_FigNode* across = straight(zum, false, {4000, 0, 0}, {4000, 3000, 0});
  ASSERT_TRUE(wz::start("route 505"));
  ASSERT_TRUE(wz::pickId(base->id));
  hs::clearEvents();
  ASSERT_TRUE(wz::pickId(across->id));
  EXPECT_EQ(wz::currentInput(), 1);
  size_t keyed = 0;
  for (const hs::Event& e : hs::events()) keyed += e.kind == "keyed" && e.code == 0x5004004C;
  EXPECT_EQ(keyed, 1u);
}

TEST_F(RouteSection, TheJointFamilySwitchIsOffWhileASectionMovesAndComesBackAfter) {
  draw(kZRun);
  BGB_sCSys.curZid = zum->zid;
  ZGB_CZZumGblPair* pair = ZGB_sCSys.GetZZumGbl(zum, 0);
  ASSERT_NE(pair, nullptr);
  ASSERT_NE(pair->second, nullptr);
  pair->first->shoki.bziDisp.jointSwitchOn = 1;
  pair->second->shoki.bziDisp.jointSwitchOn = 1;
  {
    ACC_CRMoveJointScope joints;
    EXPECT_EQ(pair->first->shoki.bziDisp.jointSwitchOn, 0);
    EXPECT_EQ(pair->second->shoki.bziDisp.jointSwitchOn, 0);
  }
  EXPECT_EQ(pair->first->shoki.bziDisp.jointSwitchOn, 1);
  EXPECT_EQ(pair->second->shoki.bziDisp.jointSwitchOn, 1);
}

// The spacing comes from the bar's list, a value typed into it, or a length measured in the
// drawing with two points; the list stays ascending without repeats.
TEST_F(RouteSection, Step505TakesATypedOrAMeasuredSpacingIntoItsSortedList) {
  std::ostringstream err;
  ASSERT_TRUE(session->runText("new", "new\n", err)) << err.str();
  zum = hs::test::drawing();
  zum->scale2 = 50;
  B_FigNode* base = straight(zum, false, {0, 0, 0}, {3000, 0, 0});
  B_FigNode* further = straight(zum, false, {0, 1000, 0}, {3000, 1000, 0});
  tagACD_RouteSpacePanelState& parm = acmdRouteSpaceParm();
  parm = tagACD_RouteSpacePanelState{};
  auto toDestination = [&] {
    ASSERT_TRUE(wz::start("route 505"));
    ASSERT_TRUE(wz::pickId(base->id));
    ASSERT_TRUE(wz::pickId(further->id));
    ASSERT_TRUE(wz::key(wz::Key::Enter));
    ASSERT_EQ(wz::currentInput(), 2);
  };
  // Measured: 1234.567 drawing units at scale value 50 is 1234.57 / 50.
  toDestination();
  ASSERT_NE(acmdRouteSpacePanel(), nullptr);
  ASSERT_NE(acmdRouteSpacePanel()->GetSafeHwnd(), nullptr) << "the bar is shown for the destination";
  acmdRouteSpacePanel()->OnAcquire();   // the bar's "取得"
  ASSERT_TRUE(wz::point({0, 0, 0}));
  EXPECT_EQ(wz::currentInput(), 3) << std::hex << wz::lastStatus();
  ASSERT_TRUE(wz::point({0, 0, 0}));
  ASSERT_TRUE(wz::point({1234.567, 0, 0}));
  EXPECT_EQ(wz::currentInput(), 2) << "back to the destination";
  ASSERT_EQ(parm.spacings.size(), 2u);
  EXPECT_DOUBLE_EQ(parm.spacings[1], 1234.57 / 50);
  EXPECT_EQ(parm.selIndex, 1);
  ASSERT_TRUE(wz::point({1500, 0, 0}));
  EXPECT_EQ(wz::lastStatus(), 0x2000022);
  // The further run's face stands the measured length from the unmoved base run's face (both
  // ducts 400 wide).
  EXPECT_NEAR(accFigPoints(further)[0].y, 1234.57 + 400, 1e-6);
  wz::end();
  // Typed: 12.345 at output size is kept as 12.35 in its sorted place; letters are refused.
  struct Case {
    const char* text;
    bool taken;
  };
  for (const Case c : {Case{"12a", false}, Case{"12.345", true}, Case{"12.35", true}}) {
    SCOPED_TRACE(c.text);
    toDestination();
    std::string why;
    ASSERT_TRUE(session->runLine(std::string("panel 3178 ") + c.text, why)) << why;
    ASSERT_TRUE(wz::point({1500, 0, 0}));
    EXPECT_EQ(wz::lastStatus(), c.taken ? 0x2000022 : BCD_ASK_AGAIN);
    wz::end();
  }
  EXPECT_EQ(parm.spacings, (std::vector<double>{5.0, 12.35, 1234.57 / 50}));
  parm = tagACD_RouteSpacePanelState{};
}

}  // namespace

namespace {

// A pipe run drawn by "route": a leg falling 1/100 from (0, 0) to an elbow at (0, 2000), the
// stretch along x to (3000, 2000) and a level leg up y to (3000, 4000).
const char* const kFallingCrank =
    "new\nset divideStraight 0\nrun route\npanel 1039 \"#2\"\npanel 1669 50\npanel 1050 \"#2\"\n"
    "panel 1051 \"1/100\"\npoint 0 0\nmove 0 2000\npoint 0 2000\nmove 3000 2000\npoint 3000 2000\n"
    "move 3000 4000\npoint 3000 4000\nkey escape\nkey escape\nexpect idle\n";

}  // namespace

// Each way of the move bar: what the cursor move previewed (the stretch, both elbows and both
// legs) is where the move then lays them, a leg whose free far end rises to keep its slope too.
TEST_F(RouteSection, Step502PreviewsEachWayOfFollowingWhereTheMoveLaysTheMembers) {
  // The bar keeps its last choice between moves: each way is chosen afresh.
  for (const char* bar : {"window 4635 set 3672 1\n", "window 4635 set 3672 1\nwindow 4635 press 3675\n",
                          "window 4635 set 3673 1\n"}) {
    std::ostringstream err;
    ASSERT_TRUE(session->runText("run", kFallingCrank, err)) << err.str();
    zum = hs::test::drawing();
    ASSERT_TRUE(session->runText("run", std::string("run route 502\npick 5\n") + bar + "move 1500 2300\n", err))
        << err.str();
    const std::vector<std::vector<tagRPT3>> shown = hs::test::previewForms();
    ASSERT_TRUE(session->runText("run", "point 1500 2300\nexpect status 0x2000022\nkey escape\nexpect idle\n", err))
        << err.str();
    EXPECT_EQ(shown.size(), 5u) << bar;
    const std::vector<B_FigNode*> now = members();
    for (const std::vector<tagRPT3>& form : shown) {
      bool found = false;
      for (B_FigNode* m : now) {
        const std::vector<tagRPT3> axis = accFigPoints(m);
        if (axis.size() < form.size()) continue;
        bool same = true;
        for (size_t i = 0; i < form.size(); ++i) same = same && samePoint(form[i], axis[i]);
        found = found || same;
      }
      EXPECT_TRUE(found) << bar << ": a previewed figure from (" << form[0].x << ", " << form[0].y << ", "
                         << form[0].z << ") is where the move laid a member";
    }
  }
}

namespace {

// A 400 x 300 duct drawn by "route" up y to (0, 0), along x to (6000, 0) and down y again, the
// stretch along x with a box of 500 x 400 round it from 2900 to 3100 in its placement group (as
// the sleeve command places one where the duct passes a wall).
const char* const kSleevedU =
    "new\nset divideStraight 0\nrun route\npanel 1031 400\npanel 1032 300\npanel 1014 1500\npoint 0 -2000\n"
    "move 0 0\npoint 0 0\nmove 6000 0\npoint 6000 0\nmove 6000 -2000\npoint 6000 -2000\nkey escape\n"
    "key escape\nexpect idle\n";

}  // namespace

// The drag preview shows the box moved with the stretch, where the move then lays it.
TEST_F(RouteSection, Step502PreviewsTheSleeveRoundTheStretchWhereTheMoveTakesIt) {
  std::ostringstream err;
  ASSERT_TRUE(session->runText("run", kSleevedU, err)) << err.str();
  zum = hs::test::drawing();
  B_FigNode* stretch = straightsAlongX().at(0);
  const std::vector<tagRPT3> axis = accFigPoints(stretch);
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  partRecord(&rec, &attr, zum, zum->firstSheet, "SLEBDCTB00", {2900, axis[0].y, axis[0].z},
             {{3100, axis[0].y, axis[0].z}, {2900, axis[0].y, axis[0].z + 1}});
  attr.sysKind = 2;
  for (auto& p : attr.wh) p[0] = 500, p[1] = 400;
  B_FigNode* box = bobjCreate(zum->firstSheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_TRUE(box);
  ASSERT_EQ(bpgPlaceGroupAttrAdd(stretch, box), 1);
  const std::string pick = "run route 502\npick " + std::to_string(stretch->id) + "\nmove 1500 1000\n";
  ASSERT_TRUE(session->runText("run", pick, err)) << err.str();
  const std::vector<std::vector<tagRPT3>> shown = hs::test::previewForms();
  ASSERT_TRUE(session->runText("run", "point 1500 1000\nexpect status 0x2000022\nkey escape\nexpect idle\n", err))
      << err.str();
  const std::vector<tagRPT3> moved = accFigPoints(box);
  ASSERT_GE(moved.size(), 2u);
  EXPECT_NEAR(moved[0].y, 1000, 1e-6) << "the box is round the moved stretch";
  bool boxShown = false;
  for (const std::vector<tagRPT3>& form : shown)
    boxShown = boxShown || (form.size() == 2 && samePoint(form[0], moved[0]) && samePoint(form[1], moved[1]));
  EXPECT_TRUE(boxShown) << "the preview showed the box where the move laid it";
}

// With the drawing's inter-sheet joints on, a box of another sheet of the same scale standing
// round the stretch goes with it too; one of a sheet of its own scale stays, as does a box of
// another sheet with the joints off.
TEST_F(RouteSection, Step502TakesTheSleevesOfOtherSheetsAlongWithTheInterSheetJointsOn) {
  for (const bool interSheet : {true, false}) {
    SCOPED_TRACE(interSheet ? "joints on" : "joints off");
    std::ostringstream err;
    ASSERT_TRUE(session->runText("run", kSleevedU, err)) << err.str();
    zum = hs::test::drawing();
    ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(zum);
    ASSERT_TRUE(shoki);
    shoki->general.interSheet = interSheet ? 1 : 0;
    BGB_CSheet* same = binitSheetCreate(zum, false, "2");
    BGB_CSheet* scaled = binitSheetCreate(zum, false, "3");
    ASSERT_TRUE(same && scaled);
    scaled->flagA = scaled->flagB = 1;
    scaled->own1 = zum->scale1 * 2;
    B_FigNode* stretch = straightsAlongX().at(0);
    const std::vector<tagRPT3> axis = accFigPoints(stretch);
    auto box = [&](BGB_CSheet* s, double x) {
      tagACD_BziCreateParm rec;
      tagACD_BziAttrRec attr;
      partRecord(&rec, &attr, zum, s, "SLEBDCTB00", {x, axis[0].y, axis[0].z},
                 {{x + 200, axis[0].y, axis[0].z}, {x, axis[0].y, axis[0].z + 1}});
      attr.sysKind = 2;
      for (auto& p : attr.wh) p[0] = 500, p[1] = 400;
      return bobjCreate(s, FIG_KIND_MEMBER, 6, &rec, 1);
    };
    B_FigNode* onSame = box(same, 2900);
    B_FigNode* onScaled = box(scaled, 4000);
    ASSERT_TRUE(onSame && onScaled);
    const double y0 = accFigPoints(onSame)[0].y;
    const std::string run = "run route 502\npick " + std::to_string(stretch->id) +
                            "\nmove 1500 1000\npoint 1500 1000\nexpect status 0x2000022\nkey escape\nexpect idle\n";
    ASSERT_TRUE(session->runText("run", run, err)) << err.str();
    ASSERT_NEAR(accFigPoints(stretch)[0].y, 1000, 1e-6);
    EXPECT_NEAR(accFigPoints(onSame)[0].y, interSheet ? 1000 : y0, 1e-6);
    EXPECT_NEAR(accFigPoints(onScaled)[0].y, y0, 1e-6);
  }
}

// A leg of the stretch joined at its far end to a duct of another sheet: with the inter-sheet
// joints on, the move asks for the inter-sheet check through the one handler of the host's
// connection table (a second move adds no other); with them off it asks for none.
TEST_F(RouteSection, Step502QueuesTheInterSheetCheckWhenAMovedMemberIsJoinedToAnotherSheet) {
  auto checks = [] {
    std::vector<ZFG_CShConnMessageConnect*> out;
    for (int i = 0; BFG_CConnect* e = bfigGetConnectTbl(i); ++i)
      if (e->MessageId() == ZFG_SHCONN_MESSAGE) out.push_back(static_cast<ZFG_CShConnMessageConnect*>(e));
    return out;
  };
  for (const bool interSheet : {true, false}) {
    SCOPED_TRACE(interSheet ? "joints on" : "joints off");
    std::ostringstream err;
    ASSERT_TRUE(session->runText("run", kSleevedU, err)) << err.str();
    zum = hs::test::drawing();
    ZGB_sCSys.GetShoki(zum)->general.interSheet = interSheet ? 1 : 0;
    BGB_CSheet* other = binitSheetCreate(zum, false, "2");
    ASSERT_TRUE(other);
    B_FigNode* leg = nullptr;
    for (B_FigNode* n : members()) {
      const std::vector<tagRPT3> p = accFigPoints(n);
      if (bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) == 1 && p.size() >= 2 && std::fabs(p[0].x - p[1].x) < 1e-6 &&
          (!leg || p[0].x < accFigPoints(leg)[0].x))
        leg = n;
    }
    ASSERT_TRUE(leg);
    const tagRPT3 far = accFigPoints(leg)[0];
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, other, "DDCTD01STT", {far.x, far.y - 1000, far.z}, {far, {far.x, far.y - 1000, far.z + 1}});
    attr.sysKind = 2;
    for (auto& p : attr.wh) p[0] = 400, p[1] = 300;
    B_FigNode* beyond = bobjCreate(other, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_TRUE(beyond);
    zfigSetBziSetugoInfo(beyond, 0, 0, nullptr, nullptr);
    ASSERT_EQ(hs::test::portsOf(beyond)[1].partner, leg->id);
    // The route itself left its check entry: taken as already done.
    ASSERT_LE(checks().size(), 1u);
    for (auto* c : checks()) c->SetParameter(0);
    B_FigNode* stretch = straightsAlongX().at(0);
    for (const char* to : {"1000", "1400"}) {
      const std::string run = "run route 502\npick " + std::to_string(stretch->id) + "\nmove 1500 " + to + "\npoint 1500 " +
                              to + "\nexpect status 0x2000022\nkey escape\nexpect idle\n";
      ASSERT_TRUE(session->runText("run", run, err)) << err.str();
      ASSERT_NEAR(accFigPoints(stretch)[0].y, std::stod(to), 1e-6);
      const auto queued = checks();
      ASSERT_EQ(queued.size(), 1u) << to;
      EXPECT_EQ(queued[0]->Parameter(), interSheet ? 3 : 0) << to;
    }
    EXPECT_EQ(hs::test::portsOf(beyond)[1].partner, leg->id) << "still joined";
  }
}

namespace {

// The section a move takes of a flexible duct's run: a run of three sections along x from
// (0, 0) to (3000, 0) (vertices 0 to 3). The duct kinds that move one section take the picked
// one when it starts or ends the run, else the run's end section nearer the pick; any other kind
// moves the picked section with its ends met at the run's first and last vertex.
TEST(FlexRunSection, TheSectionAndVerticesFollowTheDuctsKind) {
  ZOB_GetFlexKeito run;
  run.end0.w1 = 0;
  run.end0.w2 = 3;
  run.end0.p1 = {0, 0, 100};
  run.end0.p2 = {3000, 0, 100};
  struct Case {
    int16_t kind, index;
    tagRPT3 pick;
    int16_t section, first, end;
  } const cases[] = {
      {0x514, 1, {900, 50, 0}, 0, 0, 1},      // inside, nearer the run's start
      {0x517, 1, {2100, -50, 0}, 2, 2, 3},    // inside, nearer its end
      {0x515, 1, {1500, 0, 0}, 2, 2, 3},      // halfway: the end section
      {0x516, 0, {2900, 0, 0}, 0, 0, 1},      // the run's first section stays the one picked
      {0x558D, 2, {100, 0, 0}, 2, 2, 3},   // the run's last section stays too
      {0x558D, 1, {100, 0, 0}, 0, 0, 1},
      {1601, 1, {100, 0, 0}, 1, 0, 3},        // another kind: the run's ends
      {0x518, 1, {100, 0, 0}, 1, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.index);
    int16_t section = -1, first = -1, end = -1;
    accRMoveFlexRunSection(c.kind, c.index, run, c.pick, &section, &first, &end);
    EXPECT_EQ(section, c.section);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(end, c.end);
  }
}

}  // namespace
