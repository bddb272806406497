// Supports drawn upright, annotation sides, leader anchors, bend-like members and the view
// alignment of two runs.
#include <cmath>
#include <cstring>

#include "Acmdrolb.h"
#include "part_drawing.h"
#include "ventui.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "AcmdRouteSizeRec.h"

namespace {

class Supports : public PartDrawing {
 protected:
  B_FigNode* coded(const char* code, std::vector<tagRPT3> pts, uint32_t kind = FIG_KIND_MEMBER) {
    B_FigNode* f = figure(kind);
    ZBA_Common c{};
    std::strncpy(c.code, code, 12);
    put(f, BZA_COMMON, c);
    hs::test::setPoints(f, std::move(pts));
    return f;
  }
  // A member with a leader polyline (child of form id 104) and its duct end list.
  B_FigNode* led(uint16_t sub, std::vector<tagRPT3> lead, std::vector<int16_t> ends) {
    B_FigNode* m = figure();
    ZBA_Basic b{};
    b.kind = b.subId = sub;
    put(m, BZA_BASIC, b);
    std::vector<ZBA_DuctEnd> list;
    for (int16_t n : ends) {
      ZBA_DuctEnd e{};
      e.end = n;
      list.push_back(e);
    }
    put(m, BZA_DUCT_ENDS, list);
    B_FigNode* kid = hs::test::makeFigure(sheet, FIG_KIND_PATH, m);
    hs::test::setPoints(kid, std::move(lead));
    return m;
  }
};

TEST_F(Supports, UprightByCode) {
  tagRPT3 top{0, 0, 3000}, side{500, 0, 3000}, foot{0, 0, 2000};
  struct Case {
    const char* code;
    std::vector<tagRPT3> pts;
    int want;
  } cases[] = {
      {"DSNTBRKTL0", {top, side, foot}, 1},
      {"DSNTBRKTL0", {top, foot, side}, 1},     // drawn mirror-wise: the top leg towards P2
      {"DSNTSIJIL0", {top, foot, side}, 0},
      {"dsntukekl0", {top, side, foot}, 1},
      {"DSNTSIJIL0", {foot, {500, 0, 2000}, top}, 0},   // P0 below P2
      {"DSNTSIJIC0", {foot, {500, 0, 2000}, top}, 1},   // any other height will do
      {"DSNTUKEKC0", {top, side, {0, 0, 3000.0005}}, 0},
      {"DSNTBRKTL0", {top, {0, 0, 3000}, foot}, 0},     // P0 and P1 on one plan point
      {"ZPMP000000", {top, side, foot}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(acmdIsSupportUpright(coded(c.code, c.pts)), c.want) << c.code;
  EXPECT_EQ(acmdIsSupportUpright(coded("DSNTBRKTL0", {top, side, foot}, 0x480)), 0);
  EXPECT_EQ(acmdIsSupportUpright(coded("DSNTBRKTL0", {top, side})), 0);
}

TEST_F(Supports, NearestEndForTheLeader) {
  // Leader points: point n + 1 belongs to end n.
  B_FigNode* m = led(0x0010, {{0, 0, 0}, {0, 0, 0}, {1000, 0, 0}, {500, 500, 0}}, {0, 1, 2});
  tagACD_LeadAnchor rec;
  EXPECT_EQ(acmdBuildMemberLeadParm(m, 900, 100, &rec), 1);
  EXPECT_EQ(rec.endNo, 1);
  EXPECT_DOUBLE_EQ(rec.end.x, 1000);
  EXPECT_DOUBLE_EQ(rec.x, 900);
  // Equal distance to ends 0 and 1: the later end wins.
  EXPECT_EQ(acmdBuildMemberLeadParm(m, 500, -100, &rec), 1);
  EXPECT_EQ(acmdBuildMemberLeadParm(m, 450, 420, &rec), 2);
  EXPECT_EQ(acmdBuildMemberLeadParm(nullptr, 0, 0, &rec), -1);
  EXPECT_EQ(acmdBuildMemberLeadParm(m, 0, 0, nullptr), -1);
  B_FigNode* bare = figure();
  EXPECT_EQ(acmdBuildMemberLeadParm(bare, 0, 0, &rec), 0);   // no leader polyline
  B_FigNode* noEnds = led(0x2010, {{0, 0, 0}, {10, 0, 0}}, {});
  EXPECT_EQ(acmdBuildMemberLeadParm(noEnds, 0, 0, &rec), -1);   // pipe family: no pipe ends listed
}

TEST_F(Supports, TextSideOfAnAnnotation) {
  B_FigNode* member = duct({0, 0, 0}, {2000, 0, 0});
  ASSERT_NE(member, nullptr);
  B_FigNode* lead = nullptr;
  for (B_FigNode* kid : hs::test::childrenOf(member))
    if ((kid->kind & 0xFFFF) == FIG_KIND_PATH) lead = kid;
  ASSERT_NE(lead, nullptr);
  hs::test::setPoints(lead, {{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}});
  B_FigNode* text = hs::test::makeFigure(sheet, 0x50070);
  hs::test::setPoints(text, {{1000, 100, 0}});
  tagRPT view{0, 0};
  EXPECT_EQ(acmdBokiTextOnSide(text, member, &view, 1), 1);    // text within 90 degrees of point 1
  tagRPT between{500, 50};   // text and leader point 0 lie opposite each other
  EXPECT_EQ(acmdBokiTextOnSide(text, member, &between, 0), 0);
  EXPECT_EQ(acmdBokiTextOnSide(text, member, &view, 2), 0);    // needs k + 2 points
  EXPECT_EQ(acmdBokiTextOnSide(text, member, nullptr, 1), 0);
  EXPECT_EQ(acmdBokiTextOnSide(member, member, &view, 1), 0);  // not an annotation
}

TEST_F(Supports, BendLikeMembers) {
  auto member = [&](uint16_t sub, size_t ports) {
    B_FigNode* f = figure();
    ZBA_Basic b{};
    b.kind = b.subId = sub;
    put(f, BZA_BASIC, b);
    hs::test::setPortCount(f, ports);
    return f;
  };
  EXPECT_EQ(acmdRouteIsBendLikeMember(member(0x2030, 2)), 1);
  EXPECT_EQ(acmdRouteIsPipeEndPiece(member(0x2010, 1)), 1);
  EXPECT_EQ(acmdRouteIsPipeEndPiece(member(0x2010, 2)), 0);
  // A three-way member: centre, then its ends 1, 2 and 3.
  auto tee = [&](B_FigNode* onJoint2, double angle) {
    B_FigNode* t = member(0x2040, 3);
    B_FigNode* pipeEnd = member(0x2010, 1);
    double r = angle * 3.14159265358979323846 / 180;
    hs::test::setPoints(t, {{0, 0, 0}, {-100, 0, 0}, {0, 100, 0}, {-100 * std::cos(r), -100 * std::sin(r), 0}});
    hs::test::setPortPartner(t, 0, pipeEnd->id, -1);
    if (onJoint2) hs::test::setPortPartner(t, 1, onJoint2->id, -1);
    return t;
  };
  EXPECT_EQ(acmdRouteIsBendLikeMember(tee(nullptr, 90)), 1);
  EXPECT_EQ(acmdRouteIsBendLikeMember(tee(nullptr, 45)), 0);
  EXPECT_EQ(acmdRouteIsBendLikeMember(tee(member(0x2010, 1), 120)), 1);   // a pipe end piece on joint 2
  EXPECT_EQ(acmdRouteIsBendLikeMember(tee(member(0x2010, 2), 120)), 0);   // an ordinary pipe on joint 2
  EXPECT_EQ(acmdRouteIsBendLikeMember(member(0x2020, 3)), 0);
}

TEST_F(Supports, ViewAlignmentOfTwoRuns) {
  tagACD_RouteSize big{}, small{};
  big.size1 = 600, big.size2 = 400;
  small.size1 = 400, small.size2 = 200;
  tagRVCT3 l{{0, 0, 0}, {1000, 0, 0}};
  tagRPT3 side{0, 1, 0};
  struct Case {
    uint8_t ref;
    double z;
  } cases[] = {{0, 0}, {1, 100}, {2, -100}};
  for (const auto& c : cases) {
    AGB_sCSys.levelRef = c.ref;
    tagRVCT3 m{{1000, 0, 0}, {1000, 1000, 0}};   // a level run that turns
    acmdRouteShiftForView(sheet, &l, &m, &big, &small, &side, 1);
    EXPECT_DOUBLE_EQ(m.s.z, c.z);
    EXPECT_DOUBLE_EQ(m.e.z, c.z);
    EXPECT_DOUBLE_EQ(m.s.y, 0);
  }
  // In line: shifted by half the width difference, the side direction turned about the run.
  tagRVCT3 m{{1000, 0, 0}, {2000, 0, 0}};
  acmdRouteShiftForView(sheet, &l, &m, &big, &small, &side, 1);
  EXPECT_NEAR(m.s.z, -100, 1e-9);
  EXPECT_NEAR(m.e.z, -100, 1e-9);
  tagRVCT3 kept{{1000, 0, 0}, {2000, 0, 0}};
  acmdRouteShiftForView(sheet, &l, &kept, &big, &small, &side, 0);   // turn code 0: unchanged
  EXPECT_EQ(kept.s.z, 0);
}

}  // namespace
