// "rmnt" step 502 below its sheet: the bend vertex an arc rounds (stepping past points in line
// beside the bend, never a bend out of level), the pick check that takes only a bend's arc of a
// flexible part, and the common R of the bends picked.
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
#include "host_test.h"
#include "figstore_internal.h"

namespace {

class RmntBends : public HostTest {
 protected:
  // The part of the code along the vertices: a round size of 200 (50A for pipes, a 15.88 / 9.52
  // refrigerant pair).
  B_FigNode* lay(const char* code, const std::vector<tagRPT3>& v) {
    BGB_CZum* zum = hs::fig::currentDrawing();
    const bool refrigerant = code[0] == 'Z';
    tagACD_BziAttrRec attr{};
    for (int k = 0; k < 4; ++k) {
      attr.dia[k] = code[0] == 'D' ? 200 : 0;
      attr.pipe[k] = 50;
      attr.refr1[k] = refrigerant ? 15.88 : 0;
      attr.refr2[k] = refrigerant ? 9.52 : 0;
    }
    attr.sysKind = refrigerant ? 4 : code[0] == 'D' ? 3 : 0;
    tagACD_BziCreateParm rec{};
    std::memcpy(rec.code, code, 10);
    rec.segCount = static_cast<uint8_t>(v.size() - 1);
    rec.start = v[0];
    for (size_t i = 1; i < v.size(); ++i) rec.pts[i - 1] = v[i];
    rec.pts[v.size() - 1] = {v.back().x, v.back().y, v.back().z + 1};
    rec.attr = &attr;
    return bobjCreate(zum->firstSheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  // The arc of radius r that rounds the corner at v between the legs in and out (unit, plan).
  static B_CArc arcAt(tagRPT3 v, tagRPT3 in, tagRPT3 out, double r) {
    const double t = r * std::tan(std::acos(in.x * out.x + in.y * out.y) / 2);
    const double left = in.x * out.y - in.y * out.x > 0 ? 1 : -1;
    const tagRPT3 t1{v.x - in.x * t, v.y - in.y * t, v.z}, t2{v.x + out.x * t, v.y + out.y * t, v.z};
    B_CArc a;
    a.centre = {t1.x - in.y * r * left, t1.y + in.x * r * left, v.z};
    a.radius = r;
    a.start = left > 0 ? t1 : t2;
    a.end = left > 0 ? t2 : t1;
    return a;
  }
  static int setBendRadii(B_FigNode* n, std::vector<tagACD_RmntVertexR> e) {
    tagZFG_BendRadii req{static_cast<int32_t>(e.size()), e.data()};
    tagZFG_BziRegenParm rq;
    rq.kind = ZFG_REGEN_BEND_RADII;
    rq.radii = &req;
    return bobjSend(n, ZFG_MSG_REBUILD, &rq);
  }
};

TEST_F(RmntBends, AnArcIsMatchedToTheBendItRounds) {
  const tagRPT3 ex{1, 0, 0}, ey{0, 1, 0};
  // Along x, up y through a point in line at (1000, 500), then along x again.
  B_FigNode* n = lay("DFLXDFL001", {{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}, {1000, 1000, 0}, {2000, 1000, 0}});
  B_FigNode* sloped = lay("DFLXDFL001", {{0, 0, 0}, {1000, 0, 100}, {1000, 1000, 100}});
  ASSERT_TRUE(n && sloped);
  const struct {
    const char* what;
    B_FigNode* part;
    B_CArc arc;
    int found;
    int32_t vertex;
  } cases[] = {
      {"the first bend", n, arcAt({1000, 0, 0}, ex, ey, 200), 1, 1},
      {"an arc reaching past the point in line", n, arcAt({1000, 0, 0}, ex, ey, 800), 1, 1},
      {"the last bend", n, arcAt({1000, 1000, 0}, ey, ex, 200), 1, 3},
      {"an arc of the last bend reaching back past the point in line", n, arcAt({1000, 1000, 0}, ey, ex, 700), 1, 3},
      {"an arc away from every bend", n, arcAt({5000, 0, 0}, ex, ey, 200), 0, 0},
      {"a bend that is not level with its legs", sloped, arcAt({1000, 0, 100}, ex, ey, 200), 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int32_t v = 0;
    EXPECT_EQ(acmdRmntBendVertexOfArc(c.part, c.arc, &v), c.found);
    if (c.found) EXPECT_EQ(v, c.vertex);
  }
}

TEST_F(RmntBends, OnlyTheArcOfAFlexiblePartsBendCanBePicked) {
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
    B_FigNode* n = lay(c.code, {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}});
    ASSERT_TRUE(n);
    B_FigElem e;
    ASSERT_EQ(bfigGetElemAt(n, &c.at, 10, &e), 1);
    EXPECT_EQ(acmdRmntCheckBend(n, &e), c.accept);
  }
  // No element under the pick: refused.
  B_FigNode* n = lay("DFLXDFL001", {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}});
  EXPECT_EQ(acmdRmntCheckBend(n, nullptr), 0);
}

TEST_F(RmntBends, TheBendsPickedGiveOneRadiusOnlyWhenTheyKeepOne) {
  B_FigNode* n = lay("DFLXDFL001", {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {2000, 1000, 0}, {2000, 2000, 0}});
  B_FigNode* m = lay("DFLXDFL001", {{0, 3000, 0}, {1000, 3000, 0}, {1000, 4000, 0}});
  ASSERT_TRUE(n && m);
  ASSERT_EQ(setBendRadii(n, {{1, 0, 300}, {2, 0, 450}, {3, 0, 300}}), 0);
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
    if (c.given) EXPECT_EQ(r, c.r);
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
