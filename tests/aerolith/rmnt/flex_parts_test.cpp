// "rmnt" on the flexible parts of pipe runs (a flexible pipe, a sheath pipe and a refrigerant
// flexible pipe laid along a polyline through the part engine): each is a part the command
// takes, sorted to the page of its group, and a radius written to the whole part is read back
// from it, also after the part was rebuilt from its kept input. Below step 502: the bend vertex
// an arc rounds (stepping past points in line beside the bend, never a bend out of level), the
// pick check that takes only a bend's arc of a flexible part, and the common R of the bends
// picked.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "ACD/AcmdRmnt.h"
#include "bfigelem.h"
#include "bzicreate.h"
#include "figstore.h"
#include "member_msgs.h"
#include "partengine.h"
#include "zfg_radius.h"
#include "zfg_reibai.h"
#include "bend_arc.h"
#include "host_test.h"
#include "drawing_view.h"

namespace {

class RmntFlexParts : public HostTest {
 protected:
  // The part of the code along the vertices, 50A (or a 15.88 / 9.52 refrigerant pair; a
  // flexible duct of 200).
  B_FigNode* lay(const char* code, const std::vector<tagRPT3>& v, bool refrigerant) {
    BGB_CZum* zum = hs::test::drawing();
    const bool duct = code[0] == 'D';
    tagACD_BziAttrRec attr{};
    for (int k = 0; k < 4; ++k) {
      attr.dia[k] = duct ? 200 : 0;
      attr.pipe[k] = 50;
      attr.refr1[k] = refrigerant ? 15.88 : 0;
      attr.refr2[k] = refrigerant ? 9.52 : 0;
    }
    attr.sysKind = refrigerant ? 4 : duct ? 3 : 0;
    tagACD_BziCreateParm rec{};
    std::memcpy(rec.code, code, 10);
    rec.segCount = static_cast<uint8_t>(v.size() - 1);
    rec.start = v[0];
    for (size_t i = 1; i < v.size(); ++i) rec.pts[i - 1] = v[i];
    rec.pts[v.size() - 1] = {v.back().x, v.back().y, v.back().z + 1};
    rec.attr = &attr;
    return bobjCreate(zum->firstSheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
};

TEST_F(RmntFlexParts, EachIsTakenOnItsPageAndKeepsTheRadiusWritten) {
  const struct {
    const char* code;
    uint16_t shape;
    int group;
    bool refrigerant;
  } cases[] = {
      {"PFLXPFL001", ID_PIPE_FLEX, 2, false},
      {"PFLXCDP001", ACD_SHAPE_SHEATH, 2, false},
      {"ZFLXRFL001", ID_REIF_FLEX, 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    B_FigNode* n = lay(c.code, {{0, 0, 0}, {2000, 0, 0}, {2000, 2000, 0}}, c.refrigerant);
    ASSERT_TRUE(n);
    uint16_t shape = 0;
    ASSERT_TRUE(acmdRmntShape(n, &shape));
    EXPECT_EQ(shape, c.shape);
    EXPECT_EQ(acmdRmntGroupOfShape(shape), c.group);
    EXPECT_EQ(acmdRmntCheckPart(n, nullptr), 1);
    auto read = [&] {
      double r = -1;
      if (c.refrigerant) acmdRmntReadRefrigerantR(n, &r);
      else acmdRmntReadPipeFlexR(n, &r);
      return r;
    };
    EXPECT_EQ(read(), 0) << "no radius given yet";
    ASSERT_EQ(acmdRmntWritePartR(n, 700, 0), 1);
    EXPECT_EQ(read(), 700);
    // The ends stay where they were.
    const std::vector<hs::test::PortView>& ports = hs::test::portsOf(n);
    ASSERT_EQ(ports.size(), 2u);
    EXPECT_NEAR(ports[0].pos.x, 0, 0.01);
    EXPECT_NEAR(ports[1].pos.y, 2000, 0.01);
  }
}

TEST_F(RmntFlexParts, AnArcIsMatchedToTheBendItRounds) {
  const tagRPT3 ex{1, 0, 0}, ey{0, 1, 0};
  // Along x, up y through a point in line at (1000, 500), then along x again.
  B_FigNode* n = lay("DFLXDFL001", {{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}, {1000, 1000, 0}, {2000, 1000, 0}}, false);
  B_FigNode* sloped = lay("DFLXDFL001", {{0, 0, 0}, {1000, 0, 100}, {1000, 1000, 100}}, false);
  ASSERT_TRUE(n && sloped);
  const struct {
    const char* what;
    B_FigNode* part;
    B_CArc arc;
    int found;
    int32_t vertex;
  } cases[] = {
      {"the first bend", n, bendArc({1000, 0, 0}, ex, ey, 200), 1, 1},
      {"an arc reaching past the point in line", n, bendArc({1000, 0, 0}, ex, ey, 800), 1, 1},
      {"the last bend", n, bendArc({1000, 1000, 0}, ey, ex, 200), 1, 3},
      {"an arc of the last bend reaching back past the point in line", n, bendArc({1000, 1000, 0}, ey, ex, 700), 1, 3},
      {"an arc away from every bend", n, bendArc({5000, 0, 0}, ex, ey, 200), 0, 0},
      {"a bend that is not level with its legs", sloped, bendArc({1000, 0, 100}, ex, ey, 200), 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int32_t v = 0;
    EXPECT_EQ(acmdRmntBendVertexOfArc(c.part, c.arc, &v), c.found);
    if (c.found) { EXPECT_EQ(v, c.vertex); }
  }
}

TEST_F(RmntFlexParts, OnlyTheArcOfAFlexiblePartsBendCanBePicked) {
  const double k = 200 * (std::sqrt(2.0) - 1) / std::sqrt(2.0);   // the arc's middle, r = 200
  const struct {
    const char* code;
    tagRPT3 at;
    int accept;
  } cases[] = {
      {"DFLXDFL001", {1000 - k, k, 0}, 1},   // the bend's arc
      {"DFLXDFL001", {500, 0, 0}, 0},        // the first leg
      {"PFLXPFL001", {1000 - 50 * (std::sqrt(2.0) - 1) / std::sqrt(2.0), 50 * (std::sqrt(2.0) - 1) / std::sqrt(2.0), 0}, 1},
      {"PFLXCDP001", {1000 - 50 * (std::sqrt(2.0) - 1) / std::sqrt(2.0), 50 * (std::sqrt(2.0) - 1) / std::sqrt(2.0), 0}, 0},
      {"ZFLXRFL001", {1000 - 15.88 * (std::sqrt(2.0) - 1) / std::sqrt(2.0), 15.88 * (std::sqrt(2.0) - 1) / std::sqrt(2.0), 0}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    B_FigNode* n = lay(c.code, {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, c.code[0] == 'Z');
    ASSERT_TRUE(n);
    B_FigElem e;
    ASSERT_EQ(bfigGetElemAt(n, &c.at, 10, &e), 1);
    EXPECT_EQ(acmdRmntCheckBend(n, &e), c.accept);
  }
  // No element under the pick: refused.
  B_FigNode* n = lay("DFLXDFL001", {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}, false);
  EXPECT_EQ(acmdRmntCheckBend(n, nullptr), 0);
}

TEST_F(RmntFlexParts, TheBendsPickedGiveOneRadiusOnlyWhenTheyKeepOne) {
  B_FigNode* n = lay("DFLXDFL001", {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {2000, 1000, 0}, {2000, 2000, 0}}, false);
  B_FigNode* m = lay("DFLXDFL001", {{0, 3000, 0}, {1000, 3000, 0}, {1000, 4000, 0}}, false);
  ASSERT_TRUE(n && m);
  ASSERT_EQ(sendBendRadii(n, {{1, 0, 300}, {2, 0, 450}, {3, 0, 300}}), 0);
  const struct {
    const char* what;
    std::vector<tagACD_RmntBendPick> picks;
    int given;
    double r;
  } cases[] = {
      {"one bend", {{n, {2}}}, 1, 450},
      {"two bends of one radius", {{n, {1, 3}}}, 1, 300},
      {"one bend picked twice", {{n, {3, 3}}}, 1, 300},
      {"two bends of different radii", {{n, {1, 2}}}, 0, 0},
      {"bends of two parts", {{n, {1}}, {m, {1}}}, 0, 0},
      {"a part without radii at its bends: its own (none)", {{m, {1}}}, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    double r = -1;
    EXPECT_EQ(acmdRmntCommonFlexDuctBendR(&r, c.picks), c.given);
    if (c.given) { EXPECT_EQ(r, c.r); }
  }
  // Writing a radius at picked bends leaves the others as they were; 0 writes nothing.
  acmdRmntApplyBendR({{n, {2}}}, 0);
  double r = 0;
  ASSERT_EQ(acmdRmntCommonFlexDuctBendR(&r, {{n, {2}}}), 1);
  EXPECT_EQ(r, 450);
  acmdRmntApplyBendR({{n, {2}}, {m, {1}}}, 250);
  ASSERT_EQ(acmdRmntCommonFlexDuctBendR(&r, {{n, {1, 2, 3}}}), 0);
  ASSERT_EQ(acmdRmntCommonFlexDuctBendR(&r, {{n, {2}}}), 1);
  EXPECT_EQ(r, 250);
  ASSERT_EQ(acmdRmntCommonFlexDuctBendR(&r, {{n, {1, 3}}}), 1);
  EXPECT_EQ(r, 300);
  ASSERT_EQ(acmdRmntCommonFlexDuctBendR(&r, {{m, {1}}}), 1);
  EXPECT_EQ(r, 250);
}

}  // namespace
