// "chgroot" run as the host runs it, through its driver and the wizard engine, on round duct
// routes laid through the part engine: straights of diameter 200 joined to flexible ducts
// (polyline members) with corners. The route between the picked start and end members is
// previewed with the bend style the corners call for, the pattern key steps the style, and
// Enter rebuilds the flexible ducts as straights and elbows joined to the neighbours, a
// collinear neighbour straight taking over the new straight beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ACMDSRCH.h"
#include "ACD_FigAltAttr.h"
#include "Acd_ChgRoot.h"
#include "bpg_placegroup.h"
#include "bzicreate.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "partengine.h"
#include "ventui.h"
#include "zbzi.h"
#include "wizard.h"
#include "../route/route_drawing.h"
#include "host_test.h"
#include "drawing_view.h"
#include "part_view.h"
#include "win32/win32_internal.h"

Acd_CChgRoot* acmdChgRootEngine();

namespace {

class ChgRoot : public HostTest, protected RouteDrawing {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    open();
    if (!hs::wizard::hasLookup()) hs::wizard::addLookup("aerolith", reinterpret_cast<BCD_SearchFunc>(&Aerolith_Search));
  }
  void TearDown() override {
    hs::wizard::end();
    HostTest::TearDown();
  }
  B_FigNode* round(tagRPT3 s, tagRPT3 e) { return straightOf("DSPID01STT", s, e, 200, 3, true); }
  // A flexible duct of diameter 200 along the vertices, joined to what meets its ends.
  B_FigNode* flex(const std::vector<tagRPT3>& v) {
    tagACD_BziAttrRec attr{};
    for (auto& d : attr.dia) d = 200;
    attr.sysKind = 3;
    tagACD_BziCreateParm rec{};
    std::memcpy(rec.code, "DFLXDFL001", 10);
    rec.segCount = static_cast<uint8_t>(v.size() - 1);
    rec.start = v[0];
    for (size_t i = 1; i < v.size(); ++i) rec.pts[i - 1] = v[i];
    rec.pts[v.size() - 1] = {v.back().x, v.back().y, v.back().z + 1};
    rec.attr = &attr;
    B_FigNode* n = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    if (n) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
    return n;
  }
  static std::vector<B_FigNode*> members() {
    std::vector<B_FigNode*> out;
    for (B_FigNode* n : hs::test::figures(hs::test::drawing()))
      if (bfigHandleID(n) == FIG_KIND_MEMBER) out.push_back(n);
    return out;
  }
  static std::vector<B_FigNode*> withCode(const char* code) {
    std::vector<B_FigNode*> out;
    for (B_FigNode* n : members())
      if (hs::test::codeOf(n) == code) out.push_back(n);
    return out;
  }
  static std::vector<hs::test::PortView> ports(B_FigNode* n) { return hs::test::portsOf(n); }
  static double dist(const tagRPT3& a, const tagRPT3& b) { return a.Sub(b).Length(); }
  // Every port joined but those at the given open points.
  static bool allJoinedBut(const std::vector<tagRPT3>& open) {
    for (B_FigNode* m : members())
      for (const hs::test::PortView& p : ports(m)) {
        bool free = false;
        for (const tagRPT3& o : open) free = free || dist(p.pos, o) < 0.01;
        if (free != (p.partner == 0)) return false;
      }
    return true;
  }
  static size_t keyed(uint32_t code) {
    size_t n = 0;
    for (const hs::Event& e : hs::events())
      if (e.kind == "keyed" && static_cast<uint32_t>(e.code) == code) ++n;
    return n;
  }
  static int32_t status() { return hs::wizard::lastStatus(); }
  static bool pick(double x, double y) { return hs::wizard::pickAt({x, y, 0}); }
  static bool pattern() { return hs::wizard::key(hs::wizard::Key::Pattern); }
};

TEST_F(ChgRoot, ARightAngledRouteCyclesItsTwoStylesAndIsRebuiltAsStraightsAndAnElbow) {
  B_FigNode* s1 = round({0, 0, 0}, {1000, 0, 0});
  B_FigNode* s2 = round({3000, 2000, 0}, {3000, 3000, 0});
  ASSERT_TRUE(flex({{1000, 0, 0}, {3000, 0, 0}, {3000, 2000, 0}}));
  ASSERT_TRUE(allJoinedBut({{0, 0, 0}, {3000, 3000, 0}}));
  ASSERT_TRUE(hs::wizard::start("chgroot"));
  ASSERT_TRUE(pick(500, 0));
  EXPECT_EQ(status(), BCD_TAKE_NEXT);
  ASSERT_TRUE(pick(3000, 2500));
  EXPECT_EQ(status(), BCD_TAKE_NEXT);
  Acd_CChgRoot* e = acmdChgRootEngine();
  ASSERT_TRUE(e);
  // All corners are right angles: 90-degree corners first, then 45-degree pairs, never back to
  // the corners as drawn.
  EXPECT_EQ(e->bendStyle, 1);
  std::vector<int> cycle;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(pattern());
    cycle.push_back(e->bendStyle);
  }
  EXPECT_EQ(cycle, (std::vector<int>{2, 1, 2, 1}));
  EXPECT_NE(e->previewDisplay, 0);
  EXPECT_EQ(members().size(), 3u);   // the preview changes nothing
  B_CListForm preview;
  int cls = 0;
  ASSERT_TRUE(e->BuildPreviewForm(&preview, false, &cls));
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Enter));
  EXPECT_EQ(status(), 0x2000022);
  EXPECT_TRUE(withCode("DFLXDFL001").empty());
  const std::vector<B_FigNode*> elbows = withCode("DSPID91S00");
  ASSERT_EQ(elbows.size(), 1u);
  // The elbow turns at the flexible duct's corner; its radius is the diameter (200), so its
  // ends lie 200 from the corner, and the neighbours were lengthened to them.
  const tagRPT3 c{3000, 0, 0};
  EXPECT_LT(dist(ports(elbows[0])[0].pos, {2800, 0, 0}), 0.01);
  EXPECT_LT(dist(ports(elbows[0])[1].pos, {3000, 200, 0}), 0.01);
  EXPECT_LT(dist(hs::test::partOf(elbows[0]).axis[0], c), 0.01);
  ASSERT_TRUE(bfigIsAlive(s1) && bfigIsAlive(s2));
  EXPECT_LT(dist(ports(s1)[1].pos, {2800, 0, 0}), 0.01);
  EXPECT_LT(dist(ports(s1)[0].pos, {0, 0, 0}), 0.01);
  EXPECT_LT(dist(ports(s2)[0].pos, {3000, 200, 0}), 0.01);
  EXPECT_EQ(members().size(), 3u);   // s1, the elbow, s2: the new straights merged into them
  // The preview showed the elbow made, where it was made: each of its outline figures.
  for (const hs::test::PartFormView& f : hs::test::partOf(elbows[0]).outline) {
    bool shown = false;
    for (auto* n = preview.GetFirstNode(); n && !shown; n = preview.GetNextNode(n)) {
      if (n->form->GetNum() != f.pts.size()) continue;
      bool equal = true;
      for (size_t k = 0; k < f.pts.size() && equal; ++k) equal = dist(n->form->GetPt(static_cast<uint32_t>(k)), f.pts[k]) < 0.01;
      shown = equal;
    }
    EXPECT_TRUE(shown);
  }
  EXPECT_TRUE(allJoinedBut({{0, 0, 0}, {3000, 3000, 0}}));
  EXPECT_EQ(keyed(0x5004012F), 0u);
}

TEST_F(ChgRoot, AMixedRouteAlsoOffersItsCornersAsDrawn) {
  round({0, 0, 0}, {1000, 0, 0});
  round({4000, 3000, 0}, {5000, 4000, 0});
  ASSERT_TRUE(flex({{1000, 0, 0}, {3000, 0, 0}, {3000, 2000, 0}, {4000, 3000, 0}}));
  ASSERT_TRUE(hs::wizard::start("chgroot"));
  ASSERT_TRUE(pick(500, 0));
  ASSERT_TRUE(pick(4500, 3500));
  EXPECT_EQ(status(), BCD_TAKE_NEXT);
  Acd_CChgRoot* e = acmdChgRootEngine();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->bendStyle, 0);
  std::vector<int> cycle;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(pattern());
    cycle.push_back(e->bendStyle);
  }
  EXPECT_EQ(cycle, (std::vector<int>{1, 2, 0}));
  // As drawn: a 90-degree elbow and a 45-degree one.
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Enter));
  EXPECT_EQ(withCode("DSPID91S00").size(), 1u);
  EXPECT_EQ(withCode("DSPID41S00").size(), 1u);
  EXPECT_TRUE(withCode("DFLXDFL001").empty());
  EXPECT_TRUE(allJoinedBut({{0, 0, 0}, {5000, 4000, 0}}));
}

// A 120-degree corner, tried first as a 45-degree pair (above 112.5 degrees), is squared and then
// cut into the pair; the leg after it then runs on in line with the duct's next stretch, so the
// duct's later corner of 150 degrees is gone.
TEST_F(ChgRoot, ACornerOfAnotherAngleBecomesA45DegreePair) {
  round({0, 0, 0}, {1000, 0, 0});
  ASSERT_TRUE(flex({{1000, 0, 0}, {3000, 0, 0}, {4000, 1732.0508075688772, 0}, {4000, 3732.0508, 0}}));
  ASSERT_TRUE(hs::wizard::start("chgroot"));
  ASSERT_TRUE(pick(500, 0));
  ASSERT_TRUE(pick(4000, 3000));
  ASSERT_TRUE(acmdChgRootEngine());
  EXPECT_EQ(status(), BCD_TAKE_NEXT) << acmdChgRootEngine()->errorCode;
  // Laid as a pair, the route's corners are all 135 degrees: it is offered as 45-degree pairs.
  EXPECT_EQ(acmdChgRootEngine()->bendStyle, 2);
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Enter));
  EXPECT_EQ(keyed(0x5004012E), 0u);
  const std::vector<B_FigNode*> elbows = withCode("DSPID41S00");
  ASSERT_EQ(elbows.size(), 2u);
  EXPECT_TRUE(withCode("DSPID91S00").empty());
  // The pair turns from the line y = 0 onto the line x = 4000, where the rest of the duct runs.
  for (B_FigNode* el : elbows) {
    const tagRPT3 c = hs::test::partOf(el).axis[0];
    EXPECT_TRUE(std::fabs(c.y) < 0.01 || std::fabs(c.x - 4000) < 0.01) << c.x << " " << c.y;
  }
  const std::vector<B_FigNode*> ducts = withCode("DFLXDFL001");
  ASSERT_EQ(ducts.size(), 1u);
  EXPECT_LT(dist(ports(ducts[0])[0].pos, {4000, 3000, 0}), 0.01);
  EXPECT_TRUE(allJoinedBut({{0, 0, 0}, {4000, 3732.0508, 0}}));
}

// Corners in an upright plane are reshaped in that plane: of two 120-degree corners of a duct
// that climbs 1732, the first is offered as a 45-degree pair, which leaves the second a right
// angle (so the corners are mixed); with 45-degree pairs chosen the rise is laid as four
// 45-degree elbows, all in the plane y = 0, between the two level straights.
TEST_F(ChgRoot, UprightCornersAreReshapedInTheirOwnPlane) {
  round({0, 0, 0}, {1000, 0, 0});
  round({5000, 0, 1732.0508075688772}, {6000, 0, 1732.0508075688772});
  ASSERT_TRUE(flex({{1000, 0, 0}, {3000, 0, 0}, {4000, 0, 1732.0508075688772}, {5000, 0, 1732.0508075688772}}));
  ASSERT_TRUE(allJoinedBut({{0, 0, 0}, {6000, 0, 1732.0508075688772}}));
  ASSERT_TRUE(hs::wizard::start("chgroot"));
  ASSERT_TRUE(pick(500, 0));
  ASSERT_TRUE(pick(5500, 0));
  EXPECT_EQ(status(), BCD_TAKE_NEXT);
  Acd_CChgRoot* e = acmdChgRootEngine();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->bendStyle, 0);
  ASSERT_TRUE(pattern());
  ASSERT_TRUE(pattern());
  EXPECT_EQ(e->bendStyle, 2);
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Enter));
  EXPECT_EQ(keyed(0x5004012E), 0u);
  EXPECT_TRUE(withCode("DFLXDFL001").empty());
  const std::vector<B_FigNode*> elbows = withCode("DSPID41S00");
  ASSERT_EQ(elbows.size(), 4u);
  for (B_FigNode* el : elbows)
    for (const hs::test::PortView& p : ports(el)) EXPECT_LT(std::fabs(p.pos.y), 0.01);
  EXPECT_TRUE(allJoinedBut({{0, 0, 0}, {6000, 0, 1732.0508075688772}}));
}

TEST_F(ChgRoot, ARecordThatCannotBeRebuiltIsWoundBackAndTheNextOneIsStillDone) {
  round({0, 0, 0}, {1000, 0, 0});
  B_FigNode* f1 = flex({{1000, 0, 0}, {2000, 0, 0}, {2000, 1000, 0}});
  round({2000, 1000, 0}, {2000, 2000, 0});
  ASSERT_TRUE(flex({{2000, 2000, 0}, {2000, 3000, 0}, {3000, 3000, 0}}));
  round({3000, 3000, 0}, {4000, 3000, 0});
  ASSERT_TRUE(f1);
  ASSERT_TRUE(hs::wizard::start("chgroot"));
  ASSERT_TRUE(pick(500, 0));
  ASSERT_TRUE(pick(3500, 3000));
  EXPECT_EQ(status(), BCD_TAKE_NEXT);
  ASSERT_EQ(acmdChgRootEngine()->routeRecords.size(), 2u);
  // The first flexible duct goes before the route is confirmed: its record cannot be rebuilt.
  ASSERT_EQ(bobjDelete(f1, 0), 0);
  const size_t before = members().size();
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Enter));
  EXPECT_EQ(keyed(0x5004012F), 1u);
  // Nothing was laid for the first record; the second flexible duct became an elbow.
  EXPECT_EQ(withCode("DSPID91S00").size(), 1u);
  EXPECT_TRUE(withCode("DFLXDFL001").empty());
  EXPECT_EQ(members().size(), before);
}

TEST_F(ChgRoot, BothPicksOnOneFlexibleDuctRebuildOnlyTheStretchBetweenThem) {
  round({-1000, 0, 0}, {0, 0, 0});
  B_FigNode* f = flex({{0, 0, 0}, {2000, 0, 0}, {2000, 2000, 0}});
  round({2000, 2000, 0}, {2000, 3000, 0});
  ASSERT_TRUE(hs::wizard::start("chgroot"));
  // The end is picked first along the duct: the route runs from (2000, 1000) back to (1000, 0).
  ASSERT_TRUE(pick(2000, 1000));
  ASSERT_TRUE(pick(1000, 0));
  EXPECT_EQ(status(), BCD_TAKE_NEXT);
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Enter));
  EXPECT_EQ(keyed(0x5004012F), 0u);
  ASSERT_EQ(withCode("DSPID91S00").size(), 1u);
  const std::vector<B_FigNode*> ducts = withCode("DFLXDFL001");
  ASSERT_EQ(ducts.size(), 2u);
  // The duct keeps its first stretch, a copy of it the last one.
  ASSERT_TRUE(bfigIsAlive(f));
  EXPECT_LT(dist(ports(f)[0].pos, {0, 0, 0}), 0.01);
  EXPECT_LT(dist(ports(f)[1].pos, {1000, 0, 0}), 0.01);
  B_FigNode* copy = ducts[0] == f ? ducts[1] : ducts[0];
  EXPECT_LT(dist(ports(copy)[0].pos, {2000, 1000, 0}), 0.01);
  EXPECT_LT(dist(ports(copy)[1].pos, {2000, 2000, 0}), 0.01);
  EXPECT_TRUE(allJoinedBut({{-1000, 0, 0}, {2000, 3000, 0}}));
}

TEST_F(ChgRoot, EscapeLeavesTheDrawingAsItWasAndTakesThePreviewsAway) {
  round({0, 0, 0}, {1000, 0, 0});
  round({3000, 2000, 0}, {3000, 3000, 0});
  ASSERT_TRUE(flex({{1000, 0, 0}, {3000, 0, 0}, {3000, 2000, 0}}));
  std::vector<std::vector<tagRPT3>> before;
  for (B_FigNode* m : members()) before.push_back(hs::test::axisOf(m));
  ASSERT_TRUE(hs::wizard::start("chgroot"));
  ASSERT_TRUE(pick(500, 0));
  ASSERT_TRUE(pick(3000, 2500));
  ASSERT_TRUE(pattern());
  // Each Escape goes back one input: from the pattern to the second pick, the first, then out.
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Escape));
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Escape));
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Escape));
  EXPECT_FALSE(hs::wizard::active());
  std::vector<std::vector<tagRPT3>> after;
  for (B_FigNode* m : members()) after.push_back(hs::test::axisOf(m));
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    ASSERT_EQ(after[i].size(), before[i].size());
    for (size_t k = 0; k < after[i].size(); ++k) EXPECT_EQ(dist(after[i][k], before[i][k]), 0);
  }
  for (const hs::test::TempDisplayView& t : hs::test::tempDisplays()) EXPECT_FALSE(t.live);
  EXPECT_TRUE(allJoinedBut({{0, 0, 0}, {3000, 3000, 0}}));
}

TEST_F(ChgRoot, ASuspendedRouteChangeTakesItsPreviewAwayAndShowsItAgainWhenResumed) {
  round({0, 0, 0}, {1000, 0, 0});
  round({3000, 2000, 0}, {3000, 3000, 0});
  ASSERT_TRUE(flex({{1000, 0, 0}, {3000, 0, 0}, {3000, 2000, 0}}));
  ASSERT_TRUE(hs::wizard::start("chgroot"));
  ASSERT_TRUE(pick(500, 0));
  ASSERT_TRUE(pick(3000, 2500));
  Acd_CChgRoot* e = acmdChgRootEngine();
  ASSERT_TRUE(e && e->previewDisplay);
  ASSERT_TRUE(hs::wizard::suspend());
  EXPECT_EQ(e->previewDisplay, 0);
  EXPECT_EQ(e->endHighlight, 0);
  ASSERT_TRUE(hs::wizard::resume());
  EXPECT_NE(e->previewDisplay, 0);
  EXPECT_NE(e->endHighlight, 0);
  // The mode word of the system settings is the caller's again between the step's events.
  EXPECT_EQ(ZGB_sCSys.statusWord, 0);
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Enter));
  EXPECT_EQ(withCode("DSPID91S00").size(), 1u);
}

TEST_F(ChgRoot, PicksOutsideARouteAndRoutesWithoutAFlexibleDuctAreRefused) {
  round({0, 0, 0}, {1000, 0, 0});
  round({1000, 0, 0}, {2000, 0, 0});
  round({0, 5000, 0}, {1000, 5000, 0});
  ASSERT_TRUE(hs::wizard::start("chgroot"));
  ASSERT_TRUE(pick(500, 0));
  // The same straight again: refused at the pick.
  ASSERT_TRUE(pick(600, 0));
  EXPECT_EQ(hs::wizard::currentInput(), 1);
  // A straight the route does not reach: the end is not met.
  ASSERT_TRUE(pick(500, 5000));
  EXPECT_EQ(status(), BCD_ASK_AGAIN);
  EXPECT_EQ(keyed(0x50040056), 1u);
  // Joined, but no flexible duct to rebuild.
  ASSERT_TRUE(pick(1500, 0));
  EXPECT_EQ(status(), BCD_ASK_AGAIN);
  EXPECT_EQ(keyed(0x5004012D), 1u);
  EXPECT_EQ(hs::wizard::currentInput(), 1);
}

// A flexible duct that rises on from the top of a riser and then runs level: picked on its level
// leg, the route begins at the riser's foot, so the whole duct is rebuilt; its upright first
// piece is taken into the riser and every port stays joined.
TEST_F(ChgRoot, AStartOnARiserIsRebuiltWholeAndTakenIntoTheRiser) {
  B_FigNode* riser = round({0, 0, 0}, {0, 0, 2000});
  B_FigNode* s2 = round({2000, 2000, 3000}, {2000, 3000, 3000});
  ASSERT_TRUE(flex({{0, 0, 2000}, {0, 0, 3000}, {2000, 0, 3000}, {2000, 2000, 3000}}));
  ASSERT_TRUE(allJoinedBut({{0, 0, 0}, {2000, 3000, 3000}}));
  ASSERT_TRUE(hs::wizard::start("chgroot"));
  ASSERT_TRUE(pick(1000, 0));
  ASSERT_TRUE(pick(2000, 2500));
  EXPECT_EQ(status(), BCD_TAKE_NEXT);
  ASSERT_TRUE(hs::wizard::key(hs::wizard::Key::Enter));
  EXPECT_EQ(status(), 0x2000022);
  EXPECT_TRUE(withCode("DFLXDFL001").empty());
  ASSERT_TRUE(bfigIsAlive(riser) && bfigIsAlive(s2));
  // The riser still stands on its foot and now reaches the first elbow, 200 below the corner.
  EXPECT_LT(dist(ports(riser)[0].pos, {0, 0, 0}), 0.01);
  EXPECT_LT(dist(ports(riser)[1].pos, {0, 0, 2800}), 0.01);
  EXPECT_EQ(withCode("DSPID91S00").size(), 2u);
  EXPECT_LT(dist(ports(s2)[0].pos, {2000, 200, 3000}), 0.01);
  EXPECT_TRUE(allJoinedBut({{0, 0, 0}, {2000, 3000, 3000}}));
  EXPECT_EQ(keyed(0x5004012F), 0u);
}

}  // namespace

namespace {

// The placement-group attribute read from one member and written onto another: the second is
// then in the first one's group; a member without one reads as none, and an empty group writes
// nothing.
TEST_F(ChgRoot, APlacementGroupReadFromOneMemberIsWrittenOntoAnother) {
  B_FigNode* grouped = round({0, 0, 0}, {1000, 0, 0});
  B_FigNode* other = round({0, 2000, 0}, {1000, 2000, 0});
  B_FigNode* plain = round({0, 4000, 0}, {1000, 4000, 0});
  ASSERT_TRUE(grouped && other && plain);
  ASSERT_EQ(bpgPlaceGroupAttrSet(grouped, "flex"), 1);
  B_FigAttrPlaceGroup group;
  EXPECT_FALSE(acdFigAltAttrLoad(plain, &group));
  EXPECT_FALSE(acdFigAltAttrLoad(nullptr, nullptr));
  EXPECT_TRUE(acdFigAltAttrLoad(grouped, nullptr)) << "only asked whether it has one";
  ASSERT_TRUE(acdFigAltAttrLoad(grouped, &group));
  ASSERT_FALSE(group.elems.empty());
  acdFigAltAttrSave(other, group, 0);
  B_PlaceGroupElem a, b;
  ASSERT_TRUE(bpgPlaceGroupAttrGet(grouped, &a));
  ASSERT_TRUE(bpgPlaceGroupAttrGet(other, &b));
  EXPECT_EQ(a.id, b.id);
  EXPECT_EQ(b.name, CString("flex"));
  acdFigAltAttrSave(plain, B_FigAttrPlaceGroup{}, 0);
  EXPECT_FALSE(bpgPlaceGroupAttrGet(plain, &b));
}

}  // namespace

namespace {

double angleOf(const tagRPT3& p, const tagRPT3& v, const tagRPT3& n) {
  const tagRPT3 a = p.Sub(v), b = n.Sub(v);
  const double c = (a.x * b.x + a.y * b.y + a.z * b.z) / (a.Length() * b.Length());
  return std::acos(std::max(-1.0, std::min(1.0, c))) * 180.0 / M_PI;
}

// Turns about the three axes, through a centre or the origin; a whole turn leaves the point
// exactly where it was.
TEST(ChgRootGeometry, PointsTurnAboutEachAxisThroughTheirCentre) {
  struct Case {
    int axis;
    double angle;
    bool centred;
    tagRPT3 in, want;
  } cases[] = {
      {2, 90, false, {1, 0, 5}, {0, 1, 5}},
      {2, 90, true, {2, 1, 0}, {1, 2, 0}},      // about (1, 1, 0)
      {0, 90, false, {3, 1, 0}, {3, 0, 1}},
      {1, 90, false, {1, 7, 0}, {0, 7, -1}},
      {1, -90, true, {1, 1, 1}, {1, 1, 1}},     // the centre itself stays
      {0, 180, true, {1, 1, 2}, {1, 1, 0}},
  };
  const tagRPT3 centre{1, 1, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.axis * 1000 + c.angle);
    tagRPT3 p = c.in;
    const tagRPT3* ctr = c.centred ? (c.axis == 2 ? nullptr : &centre) : nullptr;
    tagRPT3 zCentre{1, 1, 0};
    if (c.centred && c.axis == 2) ctr = &zCentre;
    if (c.axis == 0) Acd_CChgRoot::RotateAboutX(&p, c.angle, ctr);
    if (c.axis == 1) Acd_CChgRoot::RotateAboutY(&p, c.angle, ctr);
    if (c.axis == 2) Acd_CChgRoot::RotateAboutZ(&p, c.angle, ctr);
    EXPECT_NEAR(p.x, c.want.x, 1e-9);
    EXPECT_NEAR(p.y, c.want.y, 1e-9);
    EXPECT_NEAR(p.z, c.want.z, 1e-9);
  }
  tagRPT3 p{0.1, 0.2, 0.3};
  Acd_CChgRoot::RotateAboutZ(&p, 720, nullptr);
  Acd_CChgRoot::RotateAboutX(&p, -360, nullptr);
  EXPECT_EQ(p.x, 0.1);
  EXPECT_EQ(p.y, 0.2);
  EXPECT_EQ(p.z, 0.3);
}

// The bend corners are those of 90 and of 135 degrees, within the angle tolerance only.
TEST(ChgRootGeometry, OnlyRightAndOneHundredThirtyFiveDegreeCornersAreBendCorners) {
  struct Case {
    double deg;
    bool bend;
  } cases[] = {{90, true}, {135, true}, {120, false}, {45, false}, {89, false}, {136, false}, {180, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deg);
    const double r = c.deg * M_PI / 180;
    const tagRPT3 prev{1000, 0, 0}, v{0, 0, 0}, next{1000 * std::cos(r), 1000 * std::sin(r), 0};
    EXPECT_EQ(Acd_CChgRoot::IsBendCorner(prev, v, next), c.bend);
  }
}

// A corner of 120 degrees in a tilted plane (the plane x = z, rising along the duct) is made a
// right angle in that plane, and a 45-degree pair keeps both its corners in it too.
TEST(ChgRootGeometry, ACornerInATiltedPlaneIsReshapedInThatPlane) {
  const double s = std::sqrt(0.5);
  // In-plane axes: u along (s, 0, s), w along y.
  auto at = [&](double u, double w) { return tagRPT3{u * s, w, u * s}; };
  const double r = 60 * M_PI / 180;
  const std::vector<tagRPT3> corner = {at(-3000, 0), at(0, 0), at(3000 * std::cos(r), 3000 * std::sin(r))};
  ASSERT_NEAR(angleOf(corner[0], corner[1], corner[2]), 120, 1e-6);
  for (int style : {1, 2}) {
    SCOPED_TRACE(style);
    Acd_CChgRoot e;
    e.bendLeg45 = 100;
    e.bendLeg90 = 200;
    e.startSize = 200;
    std::vector<tagRPT3> pts = corner;
    ASSERT_TRUE(e.ReshapeCorner3d(pts, 1, style));
    ASSERT_EQ(pts.size(), style == 1 ? 3u : 4u);
    // Every point stays in the plane x = z.
    for (const tagRPT3& p : pts) EXPECT_NEAR(p.x, p.z, 1e-6);
    if (style == 1) {
      EXPECT_NEAR(angleOf(pts[0], pts[1], pts[2]), 90, 1e-6);
    } else {
      EXPECT_NEAR(angleOf(pts[0], pts[1], pts[2]), 135, 1e-6);
      EXPECT_NEAR(angleOf(pts[1], pts[2], pts[3]), 135, 1e-6);
    }
    // The legs keep their directions: the first still runs along u from the first point.
    EXPECT_NEAR(pts[1].y, 0, 1e-6);
  }
}

// The upright segment among three points: first to second, else third to first; none else.
TEST(ChgRootGeometry, TheRiserSegmentIsTakenFromTheFirstMatchingPairOfPoints) {
  const tagRPT3 a{0, 0, 0}, up{0, 0, 1000}, side{500, 0, 0}, high{500, 0, 800};
  struct Case {
    int flag;
    tagRPT3 p1, p2, p3;
    size_t count;
    tagRPT3 s, e;
  } cases[] = {
      {1, a, up, side, 1, a, up},
      {1, a, side, up, 1, up, a},
      {1, a, side, high, 0, {}, {}},
      {1, a, a, a, 0, {}, {}},
      {0, a, up, side, 0, {}, {}},
  };
  for (const Case& c : cases) {
    std::vector<tagRVCT3> list(1);
    acdAddRiserSegment(c.flag, c.p1, c.p2, c.p3, &list);
    ASSERT_EQ(list.size(), 1 + c.count);
    if (c.count) {
      EXPECT_EQ(list[1].s.Sub(c.s).Length(), 0);
      EXPECT_EQ(list[1].e.Sub(c.e).Length(), 0);
    }
  }
}

// The route builder takes the start member's attributes and size, and composes the pieces it
// previews and makes from the same part codes: a bend's ends lie one leg from its corner, and a
// straight laid between two points has its ends there.
TEST_F(ChgRoot, TheRouteBuilderLaysBendsAndStraightsOfTheStartMembersPart) {
  B_FigNode* s = round({0, 0, 0}, {1000, 0, 0});
  const AGB_CSettingsBlock settings = AGB_sCSys.block;
  Acd_CChgRootBuilder b;
  EXPECT_FALSE(b.Setup(nullptr, 200));
  ASSERT_TRUE(b.Setup(s, 200));
  EXPECT_EQ(b.JointCode(), 0x1000);
  EXPECT_EQ(b.partAttributes->dia[0], 200);
  char code[16];
  ASSERT_TRUE(b.GetPartCode(code, 0x2900));
  EXPECT_STREQ(code, "DSPID91S00");
  EXPECT_FALSE(b.GetPartCode(code, 0x3900));
  EXPECT_STREQ(code, "");
  double leg45 = 0, leg90 = 0;
  ASSERT_TRUE(b.MeasureBendLegs(&leg45, &leg90));
  // The elbow of diameter 200 reaches 200 from its corner (as the route sessions lay it).
  EXPECT_NEAR(leg90, 200, 0.01);
  EXPECT_GT(leg45, 0);
  EXPECT_LT(leg45, leg90);
  // A right-angled polyline made: a straight, the elbow, a straight, joined in that order.
  std::vector<B_FigNode*> made;
  const size_t before = members().size();
  ASSERT_TRUE(b.ComposeFrom({{1000, 0, 0}, {3000, 0, 0}, {3000, 2000, 0}}, &made));
  ASSERT_EQ(made.size(), 3u);
  EXPECT_EQ(members().size(), before + 3);
  EXPECT_EQ(hs::test::codeOf(made[0]), "DSPID91S00");
  EXPECT_LT(dist(ports(made[0])[0].pos, {2800, 0, 0}), 0.01);
  EXPECT_LT(dist(ports(made[0])[1].pos, {3000, 200, 0}), 0.01);
  EXPECT_LT(dist(ports(made[1])[0].pos, {1000, 0, 0}), 0.01);
  EXPECT_LT(dist(ports(made[2])[1].pos, {3000, 2000, 0}), 0.01);
  // The builder's attributes are its own: the system's current settings are left as they were.
  EXPECT_EQ(std::memcmp(&settings, &AGB_sCSys.block, sizeof settings), 0);
  Acd_CChgRootBuilder cleared;
  cleared.Clear();
  EXPECT_FALSE(cleared.ComposeInto({{0, 0, 0}, {1000, 0, 0}}, nullptr));
}

// A start pick on a straight near its end meets the end's port; farther in, the pick's foot on
// the axis. The mark lies across the duct there, the duct's width long.
TEST_F(ChgRoot, AStartPickMeetsTheStraightAtItsFootOrAtItsNearEnd) {
  B_FigNode* s = round({0, 0, 0}, {1000, 0, 0});
  Acd_CChgRoot e;
  tagRSEG mark{};
  tagRPT3 point{};
  int16_t vertex = -1;
  Z_CBzi bzi(s, 1);
  const tagRPT inside{400, 30};
  ASSERT_TRUE(e.EndPointOnMember(&mark, s, &point, bzi.GetNearBziTap(&inside), inside, &vertex));
  EXPECT_NEAR(point.x, 400, 1e-6);
  EXPECT_NEAR(point.y, 0, 1e-6);
  EXPECT_EQ(vertex, 0);
  EXPECT_NEAR(std::fabs(mark.s.y - mark.e.y), 200, 1e-6);
  EXPECT_NEAR(mark.s.x, 400, 1e-6);
  // Within the drawing's pick aperture of the end: the end itself.
  const tagRPT nearEnd{995, 3};
  EXPECT_EQ(bzi.GetNearBziTap(&nearEnd), 1);
  ASSERT_TRUE(e.EndPointOnMember(&mark, s, &point, 1, nearEnd, &vertex));
  EXPECT_NEAR(point.x, 1000, 1e-9);
  EXPECT_EQ(vertex, 1);
}

// On a flexible duct of several segments, the segment of the pick's nearest foot is taken (its
// first vertex; a foot on a segment's start does not count), and a pick within the aperture of the duct's end vertex meets that vertex.
TEST_F(ChgRoot, APickOnAFlexibleDuctTakesTheSegmentOfItsNearestFoot) {
  B_FigNode* f = flex({{0, 0, 0}, {2000, 0, 0}, {2000, 2000, 0}, {4000, 2000, 0}});
  ASSERT_TRUE(f);
  Acd_CChgRoot e;
  tagRSEG mark{};
  tagRPT3 point{};
  int16_t vertex = -1;
  struct Case {
    tagRPT pick;
    int16_t vertex;
    tagRPT3 point;
  } cases[] = {
      {{1900, 300}, 1, {2000, 300, 0}},     // nearer the upright leg than the first one
      {{1500, 40}, 0, {1500, 0, 0}},
      {{2100, 1950}, 2, {2100, 2000, 0}},
      {{3996, 2004}, 2, {4000, 2000, 0}},   // within the aperture of the last vertex
      {{5, -3}, 0, {0, 0, 0}},
      // Outside the first corner: the first leg's nearest point is the corner, its end; on the
      // upright leg the corner is its start, which does not count.
      {{2100, -100}, 0, {2000, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pick.x);
    ASSERT_TRUE(e.EndPointOnMember(&mark, f, &point, Z_CBzi(f, 1).GetNearBziTap(&c.pick), c.pick, &vertex));
    EXPECT_EQ(vertex, c.vertex);
    EXPECT_LT(dist(point, c.point), 1e-6);
    // The mark crosses the picked segment square, 200 long, through the point.
    EXPECT_NEAR(mark.s.Distance(mark.e), 200, 1e-6);
    EXPECT_NEAR((mark.s.x + mark.e.x) / 2, point.x, 1e-6);
    EXPECT_NEAR((mark.s.y + mark.e.y) / 2, point.y, 1e-6);
  }
}

}  // namespace
