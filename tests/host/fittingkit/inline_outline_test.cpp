// Parts set in a run as the plan shows them: on a level run, a double-line part's band lies level
// along the run's sides, as wide as the run; its blade (a valve's or flange's body) stands
// across the run, level; a single-line part is its axis and that blade. The part's elements are
// those lines, so a click on a double-line part's side picks it and one where a single-line part
// draws nothing does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "bfigelem.h"
#include "bziattr.h"
#include "bzicreate.h"
#include "figstore.h"
#include "member_msgs.h"
#include "partengine.h"
#include "part_drawing.h"
#include "partengine_internal.h"

namespace {

class InlineOutline : public PartDrawing {
 protected:
  // The part along x from (1000, 0, 500) towards (1600, 0, 500), its orientation point above
  // its start, drawn in the line form given (1 single line, 2 double line).
  B_FigNode* inlinePart(const char* code, uint16_t w, uint16_t h, uint8_t sysKind, uint8_t form) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, code, {1000, 0, 500}, {{1600, 0, 500}, {1000, 0, 501}});
    sizes(&attr, w, h, sysKind, 0);
    rec.drawStyle = form;
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  // 1 when one of the part's elements lies within 5 of the plan point.
  static int picked(B_FigNode* n, double x, double y) {
    const tagRPT3 at{x, y, 500};
    B_FigElem e;
    return bfigGetElemAt(n, &at, 5, &e);
  }
};

TEST_F(InlineOutline, APartInARunIsDrawnLevelAcrossItWhereAClickFindsIt) {
  struct Case {
    const char* code;
    uint16_t w, h;
    uint8_t sysKind;   // 0 piping, 2 rectangular duct, 3 round duct
    double across;     // the run's width; 0: the outside diameter its ends carry
    bool body;         // a pipe part's body between its ends, else a blade at its middle
  } cases[] = {
      {"DDCTDMP0VD", 400, 300, 2, 400, false},   // rectangular volume damper
      {"DDCTDMPVAV", 500, 250, 2, 500, false},   // rectangular air-volume unit
      {"DSPIDMP0VD", 250, 0, 3, 250, false},     // round volume damper
      {"DSPIDMPCAV", 300, 0, 3, 300, false},     // round air-volume unit
      {"ZFDRTCOA00", 300, 0, 3, 300, false},     // fire damper of a round duct
      {"ZFDRTCOA00", 100, 0, 0, 0, false},       // fire damper of a pipe
      {"ZVLVGB05IS", 50, 0, 0, 0, true},         // screwed valve
      {"ZFLGPLT10S", 100, 0, 0, 0, true},        // flange
  };
  for (const Case& c : cases) {
    for (uint8_t form : {uint8_t(2), uint8_t(1)}) {
      SCOPED_TRACE(std::string(c.code) + " sys " + std::to_string(c.sysKind) + (form == 1 ? " single" : " double"));
      B_FigNode* n = inlinePart(c.code, c.w, c.h, c.sysKind, form);
      ASSERT_NE(n, nullptr);
      const std::vector<FigPort>& ports = hs::fig::data(n)->ports;
      ASSERT_EQ(ports.size(), 2u);
      const double x0 = ports[0].pos.x, x1 = ports[1].pos.x;
      ASSERT_GT(x1 - x0, 1);
      const double half = (c.across > 0 ? c.across : ports[0].size[1]) / 2;
      ASSERT_GT(half, 1);
      // Every line lies level at the run's height (but a valve's handle, which stands straight
      // up: a point in plan), no farther out than the run's side, and the blade or body reaches
      // the sides.
      double reach = 0;
      for (const hs::fit::PartForm& f : hs::fit::partOf(n)->outline) {
        ASSERT_FALSE(f.pts.empty());
        if (std::hypot(f.pts.back().x - f.pts.front().x, f.pts.back().y - f.pts.front().y) < 1e-9 && f.pts.size() == 2)
          continue;
        for (const tagRPT3& p : f.pts) {
          EXPECT_NEAR(p.z, 500, 1e-9);
          reach = std::max(reach, std::fabs(p.y));
        }
      }
      EXPECT_NEAR(reach, half, 1e-9);
      // A click on the side, away from the blade (a quarter along) or where the body narrows to
      // the axis (the middle): the band of a double-line part, nothing drawn on a single-line one.
      const double side = x0 + (x1 - x0) * (c.body ? 0.5 : 0.25);
      EXPECT_EQ(picked(n, side, half), form == 2 ? 1 : 0);
      EXPECT_EQ(picked(n, side, -half), form == 2 ? 1 : 0);
      // A click on the blade near the side (the middle), or on the body near its first end.
      const double t = c.body ? 0.05 : 0.5;
      const double y = c.body ? 0.9 * half : 0.95 * half;
      EXPECT_EQ(picked(n, x0 + (x1 - x0) * t, y), 1);
      EXPECT_EQ(picked(n, (x0 + x1) / 2, 0), 1);
    }
  }
}

// A round reducer (400 to 300) and a pipe socket drawn double-line lie level too: the band
// narrows from the first end's side to the second's, where a click on it finds the piece; drawn
// single-line it is its axis.
TEST_F(InlineOutline, AReducerIsDrawnLevelBetweenItsTwoSizes) {
  // The joint at (1000, 0, 500) on a run along x from the origin, the orientation up: a round
  // socket is given the run's start first, a pipe socket its joint.
  struct Case {
    const char* code;
    uint16_t first, second;
    uint8_t sysKind;
    tagRPT3 start, next;
  } cases[] = {{"DSPID01SCT", 400, 300, 3, {0, 0, 500}, {1000, 0, 500}},
               {"JNEJT01SCT", 100, 100, 0, {1000, 0, 500}, {0, 0, 500}}};
  for (const Case& c : cases) {
    for (uint8_t form : {uint8_t(2), uint8_t(1)}) {
      SCOPED_TRACE(std::string(c.code) + (form == 1 ? " single" : " double"));
      tagACD_BziCreateParm rec;
      tagACD_BziAttrRec attr;
      partRecord(&rec, &attr, zum, sheet, c.code, c.start, {c.next, {c.start.x, c.start.y, 501}});
      sizes(&attr, c.first, 0, c.sysKind, 0);
      for (int k = 1; k < 4; ++k) attr.dia[k] = c.second;
      rec.drawStyle = form;
      B_FigNode* n = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
      ASSERT_NE(n, nullptr);
      const std::vector<FigPort>& ports = hs::fig::data(n)->ports;
      ASSERT_EQ(ports.size(), 2u);
      const double x0 = ports[0].pos.x, x1 = ports[1].pos.x;
      ASSERT_GT(x1 - x0, 1);
      // The half widths at the two ends: the diameters, or a pipe's outside diameter.
      const double h0 = (c.sysKind == 0 ? ports[0].size[1] : c.first) / 2, h1 = (c.sysKind == 0 ? ports[1].size[1] : c.second) / 2;
      for (const hs::fit::PartForm& f : hs::fit::partOf(n)->outline)
        for (const tagRPT3& p : f.pts) EXPECT_NEAR(p.z, 500, 1e-9);
      const double t = 0.25, x = x0 + (x1 - x0) * t, y = h0 + (h1 - h0) * t;
      EXPECT_EQ(picked(n, x, y), form == 2 ? 1 : 0);
      EXPECT_EQ(picked(n, x, -y), form == 2 ? 1 : 0);
      EXPECT_EQ(picked(n, x, 0), 1);
    }
  }
}

// Rectangular dampers turned about their run line keep the duct's section: the motor damper's
// orientation point turned level (its sizes held the other way round, 300 x 400) and the smoke
// damper's six-point axis with its side point turned up (300 x 400) show in plan the 400 that
// still lies level; their ends are marked as held height first, and a 400 x 300 straight that
// ends at a turned damper's end joins it. The same dampers as made show 400 and no mark.
TEST_F(InlineOutline, ADamperTurnedAboutItsRunLineShowsTheSizeThatLiesLevel) {
  auto mark = [](B_FigNode* n) {
    ZFG_BziAttrQuery q;
    q.code = static_cast<int16_t>(BZA_DUCT_ENDS);
    int m = -1;
    if (bobjSend(n, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.count > 0 && q.data) m = static_cast<const ZBA_DuctEnd*>(q.data)[0].orient;
    zfigBziAttrQueryFree(&q);
    return m;
  };
  auto reach = [](B_FigNode* n) {
    double r = 0;
    for (const hs::fit::PartForm& f : hs::fit::partOf(n)->outline)
      for (const tagRPT3& p : f.pts) r = std::max(r, std::fabs(p.y));
    return r;
  };
  const tagRPT3 s{1000, 0, 500}, e{1300, 0, 500}, c{1150, 0, 500};
  struct Case {
    const char* code;
    std::vector<tagRPT3> pts;   // after the start
    uint16_t w, h;
    int mark;
  } cases[] = {
      {"DDCTDMP0MD", {e, {1000, 0, 501}}, 400, 300, 0},             // as made: height up
      {"DDCTDMP0MD", {e, {1000, -1, 500}}, 300, 400, 2},            // turned: height level
      {"DDCTDMPSED", {e, {1000, 0, 501}}, 400, 300, 0},             // as made: faces +y
      {"DDCTDMPSED", {s, c, e, c, {1150, 0, 650}}, 300, 400, 2},     // six-point axis, faces up
      {"DDCTDMPSEM", {s, c, e, c, {1150, 200, 500}}, 400, 300, 0},   // six-point axis, faces +y
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.code) + " mark " + std::to_string(k.mark));
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    const tagRPT3 start = k.pts.size() == 5 ? c : s;
    partRecord(&rec, &attr, zum, sheet, k.code, start, k.pts);
    sizes(&attr, k.w, k.h, 2, 0);
    rec.drawStyle = 2;
    B_FigNode* n = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_NE(n, nullptr);
    const std::vector<FigPort>& ports = hs::fig::data(n)->ports;
    ASSERT_EQ(ports.size(), 2u);
    EXPECT_NEAR(ports[0].pos.x, 1000, 1e-9);
    EXPECT_NEAR(ports[1].pos.x, 1300, 1e-9);
    EXPECT_NEAR(reach(n), 200, 1e-9);
    EXPECT_EQ(mark(n), k.mark);
    // a six-point damper keeps its side point half its first size out
    if (std::string(k.code) != "DDCTDMP0MD") {
      const std::vector<tagRPT3>& a = hs::fit::partOf(n)->axis;
      ASSERT_EQ(a.size(), 6u);
      EXPECT_NEAR(std::hypot(a[5].y - a[0].y, a[5].z - a[0].z), k.w / 2.0, 1e-9);
    }
    // a straight of the duct's 400 x 300 ending at the damper's second end joins it
    tagACD_BziCreateParm srec;
    tagACD_BziAttrRec sattr;
    partRecord(&srec, &sattr, zum, sheet, "DDCTD01STT", e, {{2300, 0, 500}, {1300, 0, 501}});
    sizes(&sattr, 400, 300, 2, 0);
    B_FigNode* st = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &srec, 1);
    ASSERT_NE(st, nullptr);
    zfigSetBziSetugoInfo(st, 0, 0, nullptr, nullptr);
    EXPECT_EQ(hs::fig::data(st)->ports[0].partner, n->id);
    bobjDelete(st, 0);
    bobjDelete(n, 0);
  }
}

}  // namespace
