// The part engine's fittings through the drawing database: creation, the trial answer of the
// static part message, ports, sizes the engine makes and the move of a new part.
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>
#include "bzicreate.h"
#include "figstore.h"
#include "fitgen.h"
#include "forms.h"
#include "member_msgs.h"
#include "partengine.h"
#include "win32/win32.h"
#include "figstore_internal.h"
#include "partengine_internal.h"
#include "partindex_internal.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

double dist(const tagRPT3& a, const tagRPT3& b) { return a.Sub(b).Length(); }
double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

class Generators : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::fig::currentDrawing();
    sheet = zum->firstSheet;
  }
  // A creation record: code, points from byte 40, sizes in every slot.
  void record(const char* code, std::vector<tagRPT3> pts, uint16_t a, uint16_t b = 0) {
    rec = tagACD_BziCreateParm{};
    attr = tagACD_BziAttrRec{};
    rec.unsetMarker = 255;
    std::strncpy(rec.code, code, 12);
    rec.segCount = static_cast<uint8_t>(pts.size() - 1);
    rec.start = pts[0];
    for (size_t k = 1; k < pts.size(); ++k) rec.pts[k - 1] = pts[k];
    for (auto& p : attr.wh) p[0] = a, p[1] = b;
    for (auto& d : attr.dia) d = a;
    for (auto& p : attr.pipe) p = a;
    for (int k = 0; k < 4; ++k) attr.refr1[k] = 15.88, attr.refr2[k] = 9.52;
    rec.attr = &attr;
    rec.sheet = sheet;
    rec.zum = zum;
  }
  // The trial answer: its point list and figures.
  bool trial(std::vector<tagRPT3>* pts, B_CListForm* figs) {
    tagACD_BziCreateParm copy = rec;
    ZFG_PreBziQuery q;
    q.parm = &copy;
    q.figTable = figs;
    if (bobjSendStatic(FIG_KIND_MEMBER, sheet, ZFG_MSG_PRE_BZI, &q) != 0) return false;
    for (int32_t k = 0; k < zfigPrePointCount(&q.points); ++k) pts->push_back(*zfigPrePoint(&q.points, k));
    zfigPrePointsFree(&q.points);
    return true;
  }
  BGB_CZum* zum = nullptr;
  BGB_CSheet* sheet = nullptr;
  tagACD_BziCreateParm rec{};
  tagACD_BziAttrRec attr{};
};

TEST_F(Generators, EveryKindBuildsItsPortsAndTheTrialAnswerIsTheCreation) {
  const tagRPT3 o{1000, 0, 0}, a{0, 0, 0}, b{1000, 1000, 0}, e{2000, 0, 0}, up{0, 0, 500};
  struct Case {
    const char* code;
    std::vector<tagRPT3> pts;
    uint16_t a, b;
    size_t ports;
  };
  const Case cases[] = {
      {"JNEJT91L00", {o, a, b}, 50, 0, 2},
      {"DDCTD91L00", {o, a, b, {0, 0, 0}, up}, 400, 300, 2},
      {"DSPID41S00", {o, a, {2000, 1000, 0}}, 300, 0, 2},
      {"JREIRX1S00", {o, a, {1500, 1000, 0}}, 0, 0, 2},
      {"JNEJT01SCT", {o, a, e}, 50, 0, 2},
      {"DSPID01SCT", {a, o, e}, 300, 0, 2},
      {"DSPID01CAL", {a, {5, 0, 0}, o}, 300, 0, 2},
      {"DDCTD01SCT", {o, a, o, e, up}, 400, 300, 2},
      {"DDCTD01DTS", {o, a, o, e, up}, 400, 300, 2},
      {"JNEJT92LFR", {{500, 0, 0}, a, o, {500, 800, 0}}, 50, 0, 3},
      {"JNEJT43L00", {{500, 0, 0}, a, o, {900, -400, 0}, {900, 400, 0}}, 50, 0, 4},
      {"DDCTD92L00", {{500, 0, 0}, a, {500, 0, 0}, o, {500, 0, 0}, {500, 900, 0}}, 400, 300, 3},
      {"DDCTD93L00", {a, o, o, e, o, b, o, {1000, -1000, 0}}, 400, 300, 4},
      {"DSNTD01SED", {{0, -300, 0}, {0, -300, -200}, {0, 300, -200}, {0, 300, 0}, {0, -300, -300}}, 400, 300, 0},
      {"DDCTDX2W00", {o, a, {2000, 1000, 0}, {3000, 1000, 0}}, 400, 300, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    record(c.code, c.pts, c.a, c.b);
    std::vector<tagRPT3> pts;
    B_CListForm figs;
    ASSERT_TRUE(trial(&pts, &figs));
    EXPECT_GT(figs.GetEntryNum(), 0u);
    B_FigNode* node = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_NE(node, nullptr);
    const FigData* d = hs::fig::data(node);
    ASSERT_EQ(d->ports.size(), c.ports);
    // The trial's points are the created part's outline points, and the record got them back.
    ASSERT_EQ(pts.size(), d->points.size());
    for (size_t k = 0; k < pts.size(); ++k) EXPECT_LT(dist(pts[k], d->points[k]), 1e-9) << k;
    EXPECT_LT(dist(rec.start, d->points[0]), 1e-9);
    if (d->points.size() > 2) {
      EXPECT_LT(dist(rec.pts[1], d->points[2]), 1e-9);
    }
    // Each port sits on an outline point with a unit outward direction.
    for (const FigPort& p : d->ports) {
      EXPECT_NEAR(p.dir.Length(), 1, 1e-9);
      bool onOutline = false;
      for (const tagRPT3& q : d->points) onOutline = onOutline || dist(q, p.pos) < 1e-9;
      EXPECT_TRUE(onOutline);
    }
    size_t made = 0;
    for (auto* n = figs.GetFirstNode(); n; n = figs.GetNextNode(n)) made += n->form->GetNum();
    size_t kept = 0;
    for (const auto& f : hs::fit::partOf(node)->outline) kept += f.pts.size();
    EXPECT_EQ(made, kept);
  }
}

TEST_F(Generators, ElbowEndsLieOnTheRunsAtTheBendRadius) {
  struct Case {
    const char* code;
    double factor;   // bend radius over the outside diameter
  };
  for (const Case& c : {Case{"JNEJT91L00", 1.5}, Case{"JNEJT91S00", 1.0}}) {
    SCOPED_TRACE(c.code);
    record(c.code, {{1000, 0, 0}, {0, 0, 0}, {1000, 1000, 0}}, 50);
    B_FigNode* node = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_NE(node, nullptr);
    const auto& p = hs::fig::data(node)->ports;
    const double leg = c.factor * hs::parts::pipeOutsideDiameter("", 50);   // tan(45) = 1
    EXPECT_LT(dist(p[0].pos, {1000 - leg, 0, 0}), 1e-9);
    EXPECT_LT(dist(p[1].pos, {1000, leg, 0}), 1e-9);
    EXPECT_NEAR(dot(p[0].dir, {-1, 0, 0}), 1, 1e-12);
    EXPECT_NEAR(dot(p[1].dir, {0, 1, 0}), 1, 1e-12);
    EXPECT_NEAR(hs::fit::partOf(node)->length, leg * std::acos(-1.0) / 2, 1e-9);
  }
  // A right-angle code turns its second end to 90 degrees whatever angle the points give.
  record("JNEJT91L00", {{1000, 0, 0}, {0, 0, 0}, {1800, 1000, 0}}, 50);
  B_FigNode* node = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_NE(node, nullptr);
  EXPECT_NEAR(dot(hs::fig::data(node)->ports[1].dir, {0, 1, 0}), 1, 1e-12);
}

// A rectangular fitting of two bends of 45 degrees, 400 wide (bend radius 600): its first corner at
// (1000, 0), its second at (2000, 1000); each bend's legs are 600 tan 22.5 = 248.528 long.
TEST_F(Generators, ATwinBendHasItsEndsOnTheOuterRunsAndReadsBackFromItsAxis) {
  const double leg = 600 * std::tan(std::acos(-1.0) / 8);
  record("DDCTDX2W00", {{1000, 0, 0}, {0, 0, 0}, {2000, 1000, 0}, {3000, 1000, 0}}, 400, 300);
  B_FigNode* node = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_NE(node, nullptr);
  const auto& p = hs::fig::data(node)->ports;
  ASSERT_EQ(p.size(), 2u);
  EXPECT_LT(dist(p[0].pos, {1000 - leg, 0, 0}), 1e-9);
  EXPECT_LT(dist(p[1].pos, {2000 + leg, 1000, 0}), 1e-9);
  EXPECT_NEAR(dot(p[0].dir, {-1, 0, 0}), 1, 1e-12);
  EXPECT_NEAR(dot(p[1].dir, {1, 0, 0}), 1, 1e-12);
  // Two arcs of a quarter turn in all and the straight middle between them.
  const hs::fit::PartState* st = hs::fit::partOf(node);
  EXPECT_NEAR(st->length, 600 * std::acos(-1.0) / 2 + (1000 * std::sqrt(2.0) - 2 * leg), 1e-9);
  // Built again from the axis the drawing keeps, it is the same part.
  hs::fit::PartInput in = st->in;
  in.pts = st->axis.get();
  hs::fit::PartState again;
  ASSERT_TRUE(hs::fit::build(in, &again, nullptr));
  ASSERT_EQ(again.axis.get().size(), st->axis.get().size());
  for (size_t k = 0; k < st->axis.get().size(); ++k) EXPECT_LT(dist(again.axis.get()[k], st->axis.get()[k]), 1e-9) << k;
  EXPECT_NEAR(again.length, st->length, 1e-9);
  // Just long enough a middle run for both bends (50 wide: 62.225 for the 62.132 they take).
  record("DDCTDX2W00", {{1000, 0, 0}, {0, 0, 0}, {1044, 44, 0}, {2044, 44, 0}}, 50, 50);
  EXPECT_NE(bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1), nullptr);
}

TEST_F(Generators, SizesOutsideTheCodesRangeComeBackAsTheSizesMade) {
  struct Case {
    const char* code;
    int16_t asked, made;
  };
  const Case cases[] = {
      {"JNEJT91L00", 200, 150}, {"JNEJT91L00", -32767, 8}, {"JTSPT91L00", 32, 50},
      {"JTSPT91S00", 32, 32},   {"JNEJT01SCT", 32766, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.asked);
    record(c.code, {{1000, 0, 0}, {0, 0, 0}, {1000, 1000, 0}}, static_cast<uint16_t>(c.asked));
    if (std::string(c.code).find("SCT") != std::string::npos) rec.pts[1] = {2000, 0, 0};
    std::vector<tagRPT3> pts;
    ASSERT_TRUE(trial(&pts, nullptr));
    // The trial writes the sizes it used into the caller's attribute record.
    EXPECT_EQ(static_cast<int16_t>(attr.pipe[0]), c.made);
    EXPECT_EQ(static_cast<int16_t>(attr.pipe[1]), c.made);
  }
}

TEST_F(Generators, RefusedPlacements) {
  struct Case {
    const char* code;
    std::vector<tagRPT3> pts;
  };
  const Case cases[] = {
      {"JNEJT91L00", {{1000, 0, 0}, {0, 0, 0}, {2000, 0, 0}}},            // the runs do not turn
      {"JNEJT91L00", {{1000, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}},      // no first run
      {"JNEJT92LFR", {{1000, 0, 0}, {0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}}},   // branch at the main end
      {"JNEJT92LFR", {{500, 0, 0}, {0, 0, 0}, {1000, 0, 0}, {500, 0, 0}}},       // no branch
      {"DDCTD93L00", {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}}},  // one leg only
      // two bends of 45 degrees, 50 wide (radius 75), take 2 x 75 tan 22.5 = 62.132 of the middle run
      {"DDCTDX2W00", {{1000, 0, 0}, {0, 0, 0}, {1043, 43, 0}, {2043, 43, 0}}},   // 60.811: they overlap
      {"DDCTDX2W00", {{1000, 0, 0}, {0, 0, 0}, {2000, 0, 0}, {3000, 1000, 0}}},    // the first does not turn
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    record(c.code, c.pts, 50, 50);
    std::vector<tagRPT3> pts;
    EXPECT_FALSE(trial(&pts, nullptr));
    EXPECT_EQ(bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1), nullptr);
  }
}

TEST_F(Generators, ANewPartMovesWithItsPortsAndJoinsWhereItArrives) {
  record("PIPEPSGP", {{-1000, 0, 0}, {-100, 0, 0}, {-1000, 0, 1}}, 50);
  rec.segCount = 1;
  B_FigNode* pipe = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_NE(pipe, nullptr);
  record("JNEJT91L00", {{1000, 0, 0}, {0, 0, 0}, {1000, 1000, 0}}, 50);
  B_FigNode* elbow = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_NE(elbow, nullptr);
  const tagRPT3 end1 = hs::fig::data(elbow)->ports[0].pos;
  tagRPT3 move = tagRPT3{-100, 0, 0}.Sub(end1);
  EXPECT_EQ(bobjSend(elbow, FIT_MSG_MOVE_PART, &move), 0);
  EXPECT_LT(dist(hs::fig::data(elbow)->ports[0].pos, {-100, 0, 0}), 1e-9);
  EXPECT_EQ(zfigSetBziSetugoInfo(elbow, 0, 0, nullptr, nullptr), 1);
  EXPECT_EQ(hs::fig::data(elbow)->ports[0].partner, pipe->id);
  EXPECT_EQ(bobjSend(pipe, FIT_MSG_MOVE_PART, nullptr), FIG_MSG_REFUSED);
}

// A beam wrap of 400 x 300 over a beam: level from (0, 0) to (500, 0), up 600, level to (2500, 0),
// down again and on to (3000, 0). Its ends are the polyline's ends, facing out along the first and
// the last run, with the duct's section; a run that slopes, ends at two levels or too few points
// are refused.
TEST_F(Generators, ABeamWrapHasItsEndsAtTheOuterRunsAndRefusesSlopedRuns) {
  record("DDCTD01HAL", {{0, 0, 0}, {500, 0, 0}, {500, 0, 600}, {2500, 0, 600}, {2500, 0, 0}, {3000, 0, 0}}, 400, 300);
  B_FigNode* node = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_NE(node, nullptr);
  const auto& p = hs::fig::data(node)->ports;
  ASSERT_EQ(p.size(), 2u);
  EXPECT_LT(dist(p[0].pos, {0, 0, 0}), 1e-9);
  EXPECT_LT(dist(p[1].pos, {3000, 0, 0}), 1e-9);
  EXPECT_NEAR(dot(p[0].dir, {-1, 0, 0}), 1, 1e-12);
  EXPECT_NEAR(dot(p[1].dir, {1, 0, 0}), 1, 1e-12);
  for (const FigPort& q : p) {
    EXPECT_EQ(q.size[0], 400);
    EXPECT_EQ(q.size[1], 300);
  }
  EXPECT_NEAR(hs::fit::partOf(node)->length, 500 + 600 + 2000 + 600 + 500, 1e-9);
  const struct {
    const char* what;
    std::vector<tagRPT3> pts;
  } refused[] = {
      {"a sloped run", {{0, 0, 0}, {500, 0, 0}, {1000, 0, 600}, {2500, 0, 600}, {2500, 0, 0}, {3000, 0, 0}}},
      {"ends at two levels", {{0, 0, 0}, {500, 0, 0}, {500, 0, 600}, {3000, 0, 600}}},
      {"two points", {{0, 0, 0}, {3000, 0, 0}}},
      {"a run leaving the plane", {{0, 0, 0}, {500, 0, 0}, {500, 0, 600}, {500, 2000, 600}, {500, 2000, 0}}},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    record("DDCTD01HAL", c.pts, 400, 300);
    EXPECT_EQ(bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1), nullptr);
  }
}

}  // namespace
