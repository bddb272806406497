// The part engine through the drawing database: creation from the part-creation record, the
// static part figures, copies and reshapes, and the joining of ports that meet.
#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>
#include "figattrchange.h"
#include "figstore.h"
#include "forms.h"
#include "member_msgs.h"
#include "partengine.h"
#include "zbzi.h"
#include "zfg_xparm.h"
#include "figstore_internal.h"
#include "partengine_internal.h"
#include "partindex_internal.h"
#include "win32/win32_internal.h"
#include "part_drawing.h"
#include "temp_folder.h"

namespace {

class PartEngine : public PartDrawing {
 protected:
  // A creation record of a straight (or cap) over a segment, the sizes left to the test.
  void record(const char* code, tagRPT3 s, tagRPT3 e, tagACD_BziCreateParm* rec, tagACD_BziAttrRec* attr) {
    partRecord(rec, attr, zum, sheet, code, s, {e, {s.x, s.y, s.z + 1}});
  }
  B_FigNode* duct(tagRPT3 s, tagRPT3 e, uint16_t w = 400, uint16_t h = 300) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    record("DDCTD01STT", s, e, &rec, &attr);
    for (auto& p : attr.wh) {
      p[0] = w;
      p[1] = h;
    }
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  B_FigNode* pipe(tagRPT3 s, tagRPT3 e, uint16_t size, const char* code = "PIPESGPW") {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    record(code, s, e, &rec, &attr);
    for (auto& p : attr.pipe) p = size;
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  // The turned mark of each duct end, as the member's attribute query answers it.
  static std::vector<int> ductEndMarks(B_FigNode* n) {
    std::vector<int> out;
    ZFG_BziAttrQuery q;
    q.code = BZA_DUCT_ENDS;
    if (bobjSend(n, ZFG_MSG_ATTR_QUERY, &q) == 0)
      for (int i = 0; i < q.count; ++i) out.push_back(static_cast<const ZBA_DuctEnd*>(q.data)[i].orient);
    zfigBziAttrQueryFree(&q);
    return out;
  }
  static bool same(const tagRPT3& a, const tagRPT3& b) {
    return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9 && std::fabs(a.z - b.z) < 1e-9;
  }
};

TEST_F(PartEngine, CreationWritesTheLengthAndKeepsAxisPortsAndGroups) {
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  record("ddctd01stt", {0, 0, 0}, {10000, 0, 0}, &rec, &attr);
  attr.wh[0][0] = 400;
  attr.wh[0][1] = 300;
  B_FigNode* n = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_NE(n, nullptr);
  // The engine makes pieces of at most 6000 of this code and says so in the record.
  EXPECT_DOUBLE_EQ(rec.length, 6000);
  EXPECT_TRUE(same(rec.pts[0], {6000, 0, 0}));
  EXPECT_EQ(attr.wh[1][0], 400);
  const FigData* d = hs::fig::data(n);
  EXPECT_EQ(d->code, "DDCTD01STT");
  ASSERT_GE(d->points.size(), 2u);
  EXPECT_TRUE(same(d->points[0], {0, 0, 0}));
  EXPECT_TRUE(same(d->points[1], {6000, 0, 0}));
  ASSERT_EQ(d->ports.size(), 2u);
  EXPECT_TRUE(same(d->ports[0].dir, {-1, 0, 0}));
  EXPECT_TRUE(same(d->ports[1].pos, {6000, 0, 0}));
  EXPECT_DOUBLE_EQ(d->ports[1].size[0], 400);
  EXPECT_DOUBLE_EQ(d->ports[1].size[1], 300);
  // The member queries answer from the groups the engine wrote.
  ZFG_BziAttrQuery q;
  q.code = BZA_COMMON;
  ASSERT_EQ(bobjSend(n, ZFG_MSG_ATTR_QUERY, &q), 0);
  ASSERT_EQ(q.count, 1);
  EXPECT_STREQ(static_cast<ZBA_Common*>(q.data)->code, "DDCTD01STT");
  zfigBziAttrQueryFree(&q);
  q.code = BZA_DUCT_ENDS;
  ASSERT_EQ(bobjSend(n, ZFG_MSG_ATTR_QUERY, &q), 0);
  ASSERT_EQ(q.count, 2);
  EXPECT_EQ(static_cast<ZBA_DuctEnd*>(q.data)[1].size2, 300);
  // each end names the axis point its end line comes from
  EXPECT_EQ(static_cast<ZBA_DuctEnd*>(q.data)[0].end, 0);
  EXPECT_EQ(static_cast<ZBA_DuctEnd*>(q.data)[0].inner, 1);
  EXPECT_EQ(static_cast<ZBA_DuctEnd*>(q.data)[1].end, 1);
  EXPECT_EQ(static_cast<ZBA_DuctEnd*>(q.data)[1].inner, 0);
  zfigBziAttrQueryFree(&q);
  EXPECT_EQ(bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr), 1);
  EXPECT_EQ(zfigBziGetSubID(n) & 0xF000, BZI_SUB_RECT);
}

TEST_F(PartEngine, RefusedCreations) {
  struct Case {
    const char* code;
    tagRPT3 e;
    uint16_t size;
    uint32_t kind;
  };
  const Case cases[] = {
      {"DDCTX99XXX", {1000, 0, 0}, 400, FIG_KIND_MEMBER},   // not in the tables
      {"JTMRT92S00", {1000, 0, 0}, 50, FIG_KIND_MEMBER},    // in the tables, no geometry yet
      {"DDCTD01STT", {0.0005, 0, 0}, 400, FIG_KIND_MEMBER}, // no length
      {"DDCTD01STT", {1000, 0, 0}, 0, FIG_KIND_MEMBER},     // no size
      {"DDCTD01STT", {1000, 0, 0}, 400, 16},                // not a member kind
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    record(c.code, {0, 0, 0}, c.e, &rec, &attr);
    attr.wh[0][0] = attr.wh[0][1] = c.size;
    attr.pipe[0] = c.size;
    EXPECT_EQ(bobjCreate(sheet, c.kind, 6, &rec, 1), nullptr);
    EXPECT_DOUBLE_EQ(rec.length, 0);
  }
  EXPECT_TRUE(hs::fig::figures(zum).empty());
}

TEST_F(PartEngine, StaticFiguresAgreeWithTheCreatedPartAndCreateNothing) {
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  record("PIPESGPW", {0, 0, 0}, {2000, 1000, 0}, &rec, &attr);
  attr.pipe[0] = 100;
  B_CListForm figs;
  ZFG_PreBziQuery q;
  q.parm = &rec;
  q.figTable = &figs;
  ASSERT_EQ(bobjSendStatic(FIG_KIND_MEMBER, sheet, ZFG_MSG_PRE_BZI, &q), 0);
  EXPECT_TRUE(hs::fig::figures(zum).empty());
  EXPECT_GT(figs.GetEntryNum(), 0u);
  ASSERT_EQ(zfigPrePointCount(&q.points), 2);
  B_FigNode* n = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_NE(n, nullptr);
  const FigData* d = hs::fig::data(n);
  EXPECT_TRUE(same(*zfigPrePoint(&q.points, 0), d->points[0]));
  EXPECT_TRUE(same(*zfigPrePoint(&q.points, 1), d->points[1]));
  const auto* st = hs::fit::partOf(n);
  ASSERT_NE(st, nullptr);
  EXPECT_EQ(st->outline.size(), figs.GetEntryNum());
  // The pipe is drawn at its outside diameter.
  EXPECT_DOUBLE_EQ(d->ports[0].size[1], 114.3);
  zfigPrePointsFree(&q.points);

  // Byte 555 = 1 asks for one piece of the standard length along the span.
  rec.unsetMarker = 1;
  rec.pts[0] = {100, 0, 0};
  rec.start = {0, 0, 0};
  ASSERT_EQ(bobjSendStatic(FIG_KIND_MEMBER, sheet, ZFG_MSG_PRE_BZI, &q), 0);
  EXPECT_TRUE(same(*zfigPrePoint(&q.points, 1), {5500, 0, 0}));
  zfigPrePointsFree(&q.points);
  std::strcpy(rec.code, "DDCTX99XXX");
  EXPECT_NE(bobjSendStatic(FIG_KIND_MEMBER, sheet, ZFG_MSG_PRE_BZI, &q), 0);
}

TEST_F(PartEngine, PortsJoinOnlyWhereTheyMeetFacingAndMatch) {
  B_FigNode* a = duct({0, 0, 0}, {2000, 0, 0});
  B_FigNode* b = duct({2000, 0, 0}, {4000, 0, 0});
  B_FigNode* other = duct({2000, 0, 0}, {2000, 2000, 0}, 500, 300);   // another size
  B_FigNode* p = pipe({4000, 0, 0}, {6000, 0, 0}, 50);                 // another class
  ASSERT_TRUE(a && b && other && p);
  EXPECT_EQ(zfigSetBziSetugoInfo(b, 0, 0, nullptr, nullptr), 1);
  EXPECT_EQ(zfigSetBziSetugoInfo(p, 0, 0, nullptr, nullptr), 1);
  EXPECT_EQ(zfigSetBziSetugoInfo(other, 0, 0, nullptr, nullptr), 1);
  const FigData* da = hs::fig::data(a);
  const FigData* db = hs::fig::data(b);
  EXPECT_EQ(da->ports[1].partner, b->id);
  EXPECT_EQ(da->ports[1].partnerPort, 0);
  EXPECT_EQ(db->ports[0].partner, a->id);
  EXPECT_EQ(db->ports[1].partner, 0u);
  EXPECT_EQ(hs::fig::data(other)->ports[0].partner, 0u);
  EXPECT_EQ(hs::fig::data(p)->ports[0].partner, 0u);
  // The connection group lists the joined member with both end numbers.
  ZFG_BziAttrQuery q;
  q.code = BZA_CONNECT;
  ASSERT_EQ(bobjSend(b, ZFG_MSG_ATTR_QUERY, &q), 0);
  ASSERT_EQ(q.count, 1);
  const auto* e = static_cast<ZBA_ConnEntry*>(q.data);
  EXPECT_EQ(e->id, static_cast<int32_t>(a->id));
  EXPECT_EQ(e->hisEnd, 1);
  EXPECT_EQ(e->ownEnd, 0);
  zfigBziAttrQueryFree(&q);
  // Ports at right angles do not join, nor a node that is no part.
  B_FigNode* c = duct({4000, 1000, 0}, {4000, 0, 0});
  zfigSetBziSetugoInfo(c, 0, 0, nullptr, nullptr);
  EXPECT_EQ(hs::fig::data(c)->ports[1].partner, 0u);
  EXPECT_EQ(zfigSetBziSetugoInfo(nullptr, 0, 0, nullptr, nullptr), 0);
}

// Width and height read the other way round: a level end keeps its up direction, so 400 x 300
// and 300 x 400 are two faces and do not join; a vertical end has no up direction of its own, so
// the same pair exchanged is the same face and joins.
TEST_F(PartEngine, ExchangedWidthAndHeightJoinOnlyAtVerticalEnds) {
  B_FigNode* a = duct({0, 0, 0}, {2000, 0, 0}, 400, 300);
  B_FigNode* b = duct({2000, 0, 0}, {4000, 0, 0}, 300, 400);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(zfigSetBziSetugoInfo(b, 0, 0, nullptr, nullptr), 1);
  EXPECT_EQ(hs::fig::data(b)->ports[0].partner, 0u);
  auto riser = [&](double z0, double z1, uint16_t w, uint16_t h) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    record("DDCTD01STT", {0, 5000, z0}, {0, 5000, z1}, &rec, &attr);
    rec.pts[1] = {1, 5000, z0};   // the orientation point beside the vertical axis
    for (auto& p : attr.wh) {
      p[0] = w;
      p[1] = h;
    }
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  };
  B_FigNode* low = riser(0, 1000, 400, 300);
  B_FigNode* high = riser(1000, 2000, 300, 400);
  B_FigNode* other = riser(2000, 3000, 500, 300);
  ASSERT_TRUE(low && high && other);
  zfigSetBziSetugoInfo(high, 0, 0, nullptr, nullptr);
  zfigSetBziSetugoInfo(other, 0, 0, nullptr, nullptr);
  EXPECT_EQ(hs::fig::data(high)->ports[0].partner, low->id);
  EXPECT_EQ(hs::fig::data(other)->ports[0].partner, 0u);   // another size stays apart
  // Two risers have no level reference between them: neither is turned.
  EXPECT_EQ(ductEndMarks(low), std::vector<int>({0, 0}));
  EXPECT_EQ(ductEndMarks(high), std::vector<int>({0, 0}));
}

// A riser under an elbow that turns it into a level run of 400 x 300: one held 300 x 400 lies
// turned against that run and says so at every end (mark 2 = height first); one held as the run
// is not turned, nor is the elbow. The mark stays through a rebuild at other sizes while the riser
// keeps its joint.
TEST_F(PartEngine, ARiserHeldTheOtherWayRoundUnderAnElbowIsTurned) {
  struct Case {
    uint16_t w, h;
    int mark;
  };
  double x = 0;
  for (const Case c : {Case{300, 400, 2}, Case{400, 300, 0}}) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    x += 10000;   // each case stands apart
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "DDCTD91L00", {x, 0, 3000}, {{x - 2000, 0, 3000}, {x, 0, 0}});
    for (auto& p : attr.wh) p[0] = 400, p[1] = 300;
    B_FigNode* elbow = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_NE(elbow, nullptr);
    ASSERT_EQ(hs::fig::data(elbow)->ports.size(), 2u);
    const FigPort down = hs::fig::data(elbow)->ports[1];
    ASSERT_LT(down.dir.z, -0.9999);
    record("DDCTD01STT", {down.pos.x, down.pos.y, 0}, down.pos, &rec, &attr);
    rec.pts[1] = {down.pos.x + 1, down.pos.y, 0};
    for (auto& p : attr.wh) p[0] = c.w, p[1] = c.h;
    B_FigNode* riser = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_NE(riser, nullptr);
    zfigSetBziSetugoInfo(riser, 0, 0, nullptr, nullptr);
    ASSERT_EQ(hs::fig::data(riser)->ports[1].partner, elbow->id);
    EXPECT_EQ(ductEndMarks(riser), std::vector<int>({c.mark, c.mark}));
    EXPECT_EQ(ductEndMarks(elbow), std::vector<int>({0, 0}));
    hs::fit::PartInput in = hs::fit::partOf(riser)->in;
    for (auto& p : in.wh) p[0] = 500, p[1] = 250;
    ASSERT_TRUE(hs::fit::rebuild(riser, in));
    EXPECT_EQ(hs::fig::data(riser)->ports[1].partner, elbow->id);
    EXPECT_EQ(ductEndMarks(riser), std::vector<int>({c.mark, c.mark}));
  }
}

// A flexible duct reshaped along a path of another number of points takes the whole path: more
// points carry it on, fewer shorten it; its ports stand at the path's ends.
TEST_F(PartEngine, AFlexibleDuctReshapedTakesEveryPointOfItsNewPath) {
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  partRecord(&rec, &attr, zum, sheet, "DFLXDFL001", {0, 0, 0}, {{800, 0, 0}, {1500, 1500, 0}, {1500, 1500, 1}});
  for (auto& d : attr.dia) d = 200;
  B_FigNode* flex = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_TRUE(flex);
  ASSERT_EQ(hs::fig::data(flex)->ports.size(), 2u);
  struct Case {
    std::vector<tagRPT3> path;
  };
  const Case cases[] = {
      {{{0, 0, 0}, {800, 0, 0}, {1500, 1500, 0}, {3000, 1500, 0}, {3000, 3000, 0}}},
      {{{0, 0, 0}, {2000, 0, 0}}},
      {{{0, 0, 0}, {800, 0, 0}, {1500, 1500, 0}}},
  };
  for (const Case& c : cases) {
    B_CFormVctPt form;
    for (const tagRPT3& p : c.path) form.Add(p);
    form.Add({c.path.back().x, c.path.back().y, c.path.back().z + 1});
    tagZFG_BziChgRec chg{};
    chg.fig = flex;
    chg.mode = 3;
    chg.form = &form;
    ASSERT_EQ(bobjSend(flex, FIT_MSG_NEW_FORM, &chg), 0);
    const FigData* d = hs::fig::data(flex);
    ASSERT_GE(d->points.size(), c.path.size());
    for (size_t k = 0; k < c.path.size(); ++k) EXPECT_TRUE(same(d->points[k], c.path[k])) << k;
    EXPECT_TRUE(same(d->ports[0].pos, c.path.front()));
    EXPECT_TRUE(same(d->ports[1].pos, c.path.back()));
  }
}

// Straights have member values (their size tables); a figure that is no part is refused.
TEST_F(PartEngine, StraightsAnswerThatTheirMemberValuesCanBeSet) {
  B_FigNode* d = duct({0, 0, 0}, {1000, 0, 0});
  B_FigNode* p = pipe({0, 1000, 0}, {1000, 1000, 0}, 50);
  ASSERT_TRUE(d && p);
  EXPECT_EQ(bobjSend(d, ZFG_MSG_HAS_MEMBER_VALUES, nullptr), 1);
  EXPECT_EQ(bobjSend(p, ZFG_MSG_HAS_MEMBER_VALUES, nullptr), 1);
  B_FigNode* line = hs::fig::createFigure(sheet, 56);
  EXPECT_EQ(bobjSend(line, ZFG_MSG_HAS_MEMBER_VALUES, nullptr), FIG_MSG_REFUSED);
  ASSERT_EQ(bobjDelete(d, 0), 0);
  EXPECT_EQ(bobjSend(d, ZFG_MSG_HAS_MEMBER_VALUES, nullptr), FIG_MSG_REFUSED);
}

TEST_F(PartEngine, ReshapeKeepsTheUnmovedJointAndCopiesFollowTheTemplate) {
  B_FigNode* a = duct({0, 0, 0}, {1000, 0, 0});
  B_FigNode* b = duct({1000, 0, 0}, {2000, 0, 0});
  B_FigNode* c = duct({-500, 0, 0}, {0, 0, 0});
  zfigSetBziSetugoInfo(b, 0, 0, nullptr, nullptr);
  zfigSetBziSetugoInfo(c, 0, 0, nullptr, nullptr);
  ASSERT_EQ(hs::fig::data(a)->ports[0].partner, c->id);
  ASSERT_EQ(hs::fig::data(a)->ports[1].partner, b->id);

  B_CFormVctPt form;
  form.Add({0, 0, 0});
  form.Add({2500, 0, 0});
  form.Add({0, 0, 1});
  tagZFG_BziChgRec chg;
  chg = tagZFG_BziChgRec{};
  chg.fig = a;
  chg.mode = 3;
  chg.form = &form;
  ASSERT_EQ(bobjSend(a, FIT_MSG_NEW_FORM, &chg), 0);
  const FigData* d = hs::fig::data(a);
  EXPECT_TRUE(same(d->points[1], {2500, 0, 0}));
  EXPECT_TRUE(same(d->ports[1].pos, {2500, 0, 0}));
  EXPECT_EQ(d->ports[0].partner, c->id);          // the start did not move
  EXPECT_EQ(d->ports[1].partner, 0u);             // the end left its partner
  EXPECT_EQ(hs::fig::data(b)->ports[0].partner, 0u);
  EXPECT_DOUBLE_EQ(hs::fit::partOf(a)->length, 2500);

  // Asked beyond the longest piece it makes, the engine makes the longest; a zero-length axis is
  // refused and the piece stays as it was.
  form.SetPt(1, {9000, 0, 0});
  EXPECT_EQ(bobjSend(a, FIT_MSG_NEW_FORM, &chg), 0);
  EXPECT_DOUBLE_EQ(hs::fit::partOf(a)->length, 6000);
  form.SetPt(1, {0.0001, 0, 0});
  EXPECT_EQ(bobjSend(a, FIT_MSG_NEW_FORM, &chg), FIG_MSG_REFUSED);
  EXPECT_DOUBLE_EQ(hs::fit::partOf(a)->length, 6000);

  // A copy takes the template's code and sizes on the new axis.
  form.SetPt(0, {5000, 0, 0});
  form.SetPt(1, {5000, 800, 0});
  form.SetPt(2, {5000, 0, 1});
  B_FigNode* cp = bobjCreate(sheet, FIG_KIND_MEMBER, FIT_MSG_NEW_FORM, &chg, 1);
  ASSERT_NE(cp, nullptr);
  EXPECT_EQ(hs::fig::data(cp)->code, "DDCTD01STT");
  EXPECT_DOUBLE_EQ(hs::fig::data(cp)->ports[0].size[1], 300);
  EXPECT_TRUE(same(hs::fig::data(cp)->ports[1].dir, {0, 1, 0}));
}

// A fitting that stands on a straight's face (a branch whose end meets the duct's side) is
// joined to a face port the straight takes for it; an end off the face, beyond the straight's
// ends or not facing its axis is left open.
TEST_F(PartEngine, FittingOnAStraightsFaceJoinsAFacePort) {
  B_FigNode* main = duct({0, 0, 0}, {4000, 0, 0}, 400, 300);   // sides at y = +-200, top at z 150
  ASSERT_NE(main, nullptr);
  struct Case {
    const char* what;
    tagRPT3 s, e;
    int joined;
  } cases[] = {
      {"on the side face", {1000, 200, 0}, {1000, 2000, 0}, 1},
      {"on the other side face", {2000, -200, 0}, {2000, -2000, 0}, 1},
      {"on the top face", {3000, 0, 150}, {3000, 0, 2000}, 1},
      {"off the face", {1500, 250, 0}, {1500, 2000, 0}, 0},
      {"beyond the straight's end", {4100, 200, 0}, {4100, 2000, 0}, 0},
      {"at the side's height, not facing the axis", {500, 200, 0}, {2500, 200, 0}, 0},
      {"at the top's height across the side", {3500, 150, 0}, {3500, 2000, 0}, 0},
  };
  size_t faces = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    B_FigNode* branch = duct(c.s, c.e, 300, 200);
    ASSERT_NE(branch, nullptr);
    EXPECT_EQ(zfigSetBziFaceSetugo(branch, main), c.joined);
    const FigData* dm = hs::fig::data(main);
    const FigPort& end = hs::fig::data(branch)->ports[0];
    if (!c.joined) {
      EXPECT_EQ(end.partner, 0u);
      EXPECT_EQ(dm->ports.size(), faces);
      continue;
    }
    ASSERT_EQ(dm->ports.size(), ++faces);
    const FigPort& face = dm->ports.back();
    EXPECT_EQ(end.partner, main->id);
    EXPECT_EQ(end.partnerPort, static_cast<int16_t>(faces - 1));
    EXPECT_EQ(face.partner, branch->id);
    EXPECT_EQ(face.partnerPort, 0);
    EXPECT_TRUE(same(face.pos, c.s));
    EXPECT_TRUE(same(face.dir, {-end.dir.x, -end.dir.y, -end.dir.z}));
    // The straight's engine state answers the ends it was made with, whatever its figure gained.
    const auto* st = hs::fit::partOf(main);
    ASSERT_NE(st, nullptr);
    ASSERT_EQ(st->ports.size(), 2u);
    EXPECT_TRUE(same(st->ports[0].pt, {0, 0, 0}) && same(st->ports[1].pt, {4000, 0, 0}));
    EXPECT_EQ(st->ports[1].size[0], 400);
    EXPECT_EQ(st->ports[1].size[1], 300);
  }
  // Joined once: a second call finds no open port on the face.
  B_FigNode* last = duct({1200, 200, 0}, {1200, 2000, 0}, 300, 200);
  EXPECT_EQ(zfigSetBziFaceSetugo(last, main), 1);
  EXPECT_EQ(zfigSetBziFaceSetugo(last, main), 0);
  EXPECT_EQ(zfigSetBziFaceSetugo(nullptr, main), 0);
  EXPECT_EQ(zfigSetBziFaceSetugo(main, main), 0);
  // The connection group of the straight lists the fittings on its face.
  ZFG_BziAttrQuery q;
  q.code = BZA_CONNECT;
  ASSERT_EQ(bobjSend(main, ZFG_MSG_ATTR_QUERY, &q), 0);
  EXPECT_EQ(q.count, 4);
  zfigBziAttrQueryFree(&q);
}

// The face ports follow the straight: a reshape keeps those still on its face (renumbered when
// one before them is dropped) and lets the others go; a cut hands those on the far piece to
// the copy.
TEST_F(PartEngine, FacePortsFollowReshapesAndCuts) {
  B_FigNode* main = duct({0, 0, 0}, {4000, 0, 0}, 400, 300);
  B_FigNode* near = duct({3500, 200, 0}, {3500, 2000, 0}, 300, 200);
  B_FigNode* far = duct({1000, 200, 0}, {1000, 2000, 0}, 300, 200);
  ASSERT_TRUE(main && near && far);
  ASSERT_EQ(zfigSetBziFaceSetugo(near, main), 1);
  ASSERT_EQ(zfigSetBziFaceSetugo(far, main), 1);
  // Shortened to 3000: the branch at 3500 stands off it, the one at 1000 keeps its joint.
  B_CFormVctPt form;
  form.Add({0, 0, 0});
  form.Add({3000, 0, 0});
  form.Add({0, 0, 1});
  tagZFG_BziChgRec chg{};
  chg.fig = main;
  chg.mode = 3;
  chg.form = &form;
  ASSERT_EQ(bobjSend(main, FIT_MSG_NEW_FORM, &chg), 0);
  const FigData* dm = hs::fig::data(main);
  ASSERT_EQ(dm->ports.size(), 3u);
  EXPECT_TRUE(same(dm->ports[2].pos, {1000, 200, 0}));
  EXPECT_EQ(dm->ports[2].partner, far->id);
  EXPECT_EQ(hs::fig::data(far)->ports[0].partnerPort, 2);
  EXPECT_EQ(hs::fig::data(near)->ports[0].partner, 0u);
  // Cut at 500: the branch at 1000 stands on the far piece.
  B_FigNode *first = nullptr, *second = nullptr;
  const tagRPT3 at{500, 0, 0};
  ASSERT_EQ(zfigBziCutStraight(main, &at, &first, &second), 1);
  EXPECT_EQ(hs::fig::data(first)->ports.size(), 2u);
  ASSERT_EQ(hs::fig::data(second)->ports.size(), 3u);
  // The far piece keeps the duct's turn: its third point stands above its own start.
  ASSERT_EQ(hs::fig::data(second)->points.size(), 3u);
  EXPECT_TRUE(same(hs::fig::data(second)->points[2], {500, 0, 1}));
  EXPECT_TRUE(same(hs::fig::data(first)->points[2], {0, 0, 1}));
  EXPECT_EQ(hs::fig::data(second)->ports[2].partner, far->id);
  EXPECT_EQ(hs::fig::data(far)->ports[0].partner, second->id);
  EXPECT_EQ(hs::fig::data(far)->ports[0].partnerPort, 2);
}

// A straight laid over a longer span stops at its standard length; cut, its two pieces share
// that stretch and nothing reaches past its end.
TEST_F(PartEngine, ACutOfAStraightAtItsStandardLengthKeepsThePiecesWithinIt) {
  B_FigNode* p = pipe({0, 0, 0}, {8000, 0, 0}, 65);
  ASSERT_NE(p, nullptr);
  const tagRPT3 end = hs::fig::data(p)->points[1];
  ASSERT_LT(end.x, 8000);
  ASSERT_GT(end.x, 1800);
  B_FigNode *first = nullptr, *second = nullptr;
  const tagRPT3 at{1800, 0, 0};
  ASSERT_EQ(zfigBziCutStraight(p, &at, &first, &second), 1);
  EXPECT_TRUE(same(hs::fig::data(first)->points[1], at));
  EXPECT_TRUE(same(hs::fig::data(second)->points[0], at));
  EXPECT_TRUE(same(hs::fig::data(second)->points[1], end));
  EXPECT_TRUE(same(hs::fig::data(second)->ports[1].pos, end));
  // A point past the straight's end (on the span it was laid over) is no place to cut it.
  const tagRPT3 beyond{end.x + 500, 0, 0};
  EXPECT_EQ(zfigBziCutStraight(second, &beyond, nullptr, nullptr), 0);
}

// Both pieces of a cut straight are drawn as it was: its colour, line type and width, its own
// member colours and line widths.
TEST_F(PartEngine, ThePiecesOfACutStraightKeepItsLook) {
  B_FigNode* p = pipe({0, 0, 0}, {1500, 0, 0}, 65);
  ASSERT_NE(p, nullptr);
  BFG_AttrChange look;
  look.flags = BFG_ATTR_COLOR | BFG_ATTR_LINE_TYPE | BFG_ATTR_LINE_WIDTH;
  look.attr.color = 6;
  look.attr.lineType = 3;
  look.attr.lineWidth = 25;
  ASSERT_EQ(bobjSend(p, FIG_MSG_SET_ATTR, &look), 0);
  int32_t flag = 1;
  ZBA_LineWidth widths{{35, 25, 18, 13, 50}};
  ZBA_Color colours{{5, 6, 7, 8, 9}};
  ZFG_BziAttrQuery w;
  w.count = 1;
  w.flags = &flag;
  w.code = BZA_LINE_WIDTH;
  w.data = &widths;
  ASSERT_EQ(bobjSend(p, ZFG_MSG_ATTR_WRITE, &w), 0);
  w.code = BZA_COLOR;
  w.data = &colours;
  ASSERT_EQ(bobjSend(p, ZFG_MSG_ATTR_WRITE, &w), 0);
  w.data = nullptr;
  B_FigNode *first = nullptr, *second = nullptr;
  const tagRPT3 at{600, 0, 0};
  ASSERT_EQ(zfigBziCutStraight(p, &at, &first, &second), 1);
  for (B_FigNode* piece : {first, second}) {
    SCOPED_TRACE(piece == first ? "first piece" : "second piece");
    const FigData* d = hs::fig::data(piece);
    EXPECT_EQ(d->color, 6u);
    EXPECT_EQ(d->lineType, 3);
    EXPECT_EQ(d->lineWidth, 25);
    ZBA_LineWidth lw{};
    ZBA_Color co{};
    ASSERT_TRUE(d->attrs.count(BZA_LINE_WIDTH) && bzaRead(d->attrs.at(BZA_LINE_WIDTH), &lw));
    ASSERT_TRUE(d->attrs.count(BZA_COLOR) && bzaRead(d->attrs.at(BZA_COLOR), &co));
    EXPECT_EQ(lw.width[4], 50);
    EXPECT_EQ(co.color[4], 9u);
  }
}

TEST_F(PartEngine, CapsSitOnThePipeEndAndFaceIt) {
  B_FigNode* p = pipe({0, 0, 0}, {1000, 0, 0}, 50);
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  record("JNEJT01CO1", {1000, 0, 0}, {1100, 0, 0}, &rec, &attr);
  attr.pipe[0] = 50;
  B_FigNode* cap = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_NE(cap, nullptr);
  zfigSetBziSetugoInfo(cap, 0, 0, nullptr, nullptr);
  const FigData* d = hs::fig::data(cap);
  ASSERT_EQ(d->ports.size(), 1u);
  EXPECT_EQ(d->ports[0].partner, p->id);
  EXPECT_GT(rec.length, 0);
  EXPECT_TRUE(same(d->points[1], {1000 + rec.length, 0, 0}));
}

TEST_F(PartEngine, PartObjectReadsPortsCentresAndConnections) {
  B_FigNode* a = duct({0, 0, 0}, {2000, 0, 0});
  B_FigNode* b = duct({2000, 0, 0}, {2000, 0, 3000});
  B_FigNode* c = duct({-1000, 0, 0}, {0, 0, 0});
  zfigSetBziSetugoInfo(c, 0, 0, nullptr, nullptr);
  Z_CBzi za(a, 1);
  ASSERT_EQ(za.GetFlngCnt(), 2);
  EXPECT_EQ(za.GetCtrNo(1), 1);
  EXPECT_EQ(za.GetSCtrNo(1), 0);
  EXPECT_EQ(za.GetPairCtrNo(0), 1);
  tagRPT3 v;
  ASSERT_EQ(za.GetCtrVct(0, &v), 1);
  EXPECT_TRUE(same(v, {-1, 0, 0}));
  EXPECT_TRUE(za.IsRectDuct());
  EXPECT_FALSE(za.IsRoundDuct());
  EXPECT_EQ(za.GetDdctSizeH(1), 300);
  ASSERT_EQ(za.GetConnectNum(), 1);
  EXPECT_EQ(za.GetConnectNode(0), c);
  EXPECT_EQ(za.GetConnectOwnNo(0), 0);
  EXPECT_EQ(za.GetConnectCtrNo(0), 1);
  char code[13];
  ASSERT_EQ(za.GetBuzaiCode(code), 1);
  EXPECT_STREQ(code, "DDCTD01STT");
  EXPECT_EQ(za.ChkTate(), 0);
  EXPECT_EQ(Z_CBzi(b, 1).ChkTate(), 1);
  // A node that is no part gives nothing.
  Z_CBzi none(nullptr, 1);
  EXPECT_EQ(none.GetFlngCnt(), 0);
  EXPECT_EQ(none.GetCtrNo(0), -1);
}

TEST_F(PartEngine, SavedDrawingOpensWithItsPartsRebuilt) {
  B_FigNode* a = duct({0, 0, 0}, {1000, 0, 0});
  B_FigNode* b = duct({1000, 0, 0}, {2500, 0, 0});
  ASSERT_TRUE(a && b);
  zfigSetBziSetugoInfo(b, 0, 0, nullptr, nullptr);
  // A folder of its own: the shuffled second run of this program runs at the same time.
  TempFolder dir("parts_reopen");
  ASSERT_FALSE(dir.path.empty());
  std::string path = dir.file("parts_reopen.kvo");
  std::string err;
  const hs::fit::PartState before[2] = {*hs::fit::partOf(a), *hs::fit::partOf(b)};
  // The groups the two ducts hold alike (one code, one size) are kept once, as made and as opened.
  auto held = [](B_FigNode* n, uint32_t kind) { return hs::fig::data(n)->attrs.at(kind).data(); };
  for (uint32_t kind : {uint32_t(BZA_BASIC), uint32_t(BZA_COMMON), uint32_t(BZA_DUCT)})
    EXPECT_EQ(held(a, kind), held(b, kind)) << kind;
  ASSERT_TRUE(hs::fig::saveDrawing(path, &err)) << err;
  ASSERT_TRUE(hs::fig::openDrawing(path, &err)) << err;
  auto figs = hs::fig::figures(hs::fig::currentDrawing());
  ASSERT_EQ(figs.size(), 2u);
  for (uint32_t kind : {uint32_t(BZA_BASIC), uint32_t(BZA_COMMON), uint32_t(BZA_DUCT)})
    EXPECT_EQ(held(figs[0], kind), held(figs[1], kind)) << kind;
  // Each state built again from the file has the ports and outline the part was made with.
  for (size_t f = 0; f < 2; ++f) {
    const auto* again = hs::fit::partOf(figs[f]);
    ASSERT_NE(again, nullptr) << f;
    ASSERT_EQ(again->ports.size(), before[f].ports.size()) << f;
    for (size_t i = 0; i < again->ports.size(); ++i) {
      const auto &p = again->ports[i], &q = before[f].ports[i];
      EXPECT_TRUE(same(p.pt, q.pt) && same(p.dir, q.dir)) << f << " port " << i;
      EXPECT_EQ(std::memcmp(p.size, q.size, sizeof p.size), 0) << f << " port " << i;
      EXPECT_STREQ(p.family, q.family) << f << " port " << i;
      EXPECT_EQ(p.ctr, q.ctr) << f << " port " << i;
    }
    ASSERT_EQ(again->outline.size(), before[f].outline.size()) << f;
    for (size_t k = 0; k < again->outline.size(); ++k) {
      EXPECT_EQ(again->outline[k].kind, before[f].outline[k].kind) << f << " form " << k;
      ASSERT_EQ(again->outline[k].pts.size(), before[f].outline[k].pts.size()) << f << " form " << k;
      for (size_t i = 0; i < again->outline[k].pts.size(); ++i)
        EXPECT_TRUE(same(again->outline[k].pts[i], before[f].outline[k].pts[i])) << f << " form " << k;
    }
  }
  const auto* st = hs::fit::partOf(figs[1]);
  ASSERT_NE(st, nullptr);
  EXPECT_DOUBLE_EQ(st->length, 1500);
  EXPECT_EQ(st->in.wh[0][1], 300);
  EXPECT_EQ(hs::fig::data(figs[1])->ports[0].partner, figs[0]->id);
  // The reopened parts reshape like new ones.
  B_CFormVctPt form;
  form.Add({1000, 0, 0});
  form.Add({3000, 0, 0});
  form.Add({1000, 0, 1});
  tagZFG_BziChgRec chg{};
  chg.fig = figs[1];
  chg.form = &form;
  EXPECT_EQ(bobjSend(figs[1], FIT_MSG_NEW_FORM, &chg), 0);
  EXPECT_DOUBLE_EQ(hs::fit::partOf(figs[1])->length, 2000);
}

// A straight's outline is its band (the part's width across its orientation point, end to end
// as made) and its centre line, or the centre line alone when it is drawn as a single line (a
// refrigerant pair, a duct drawn single): as the member is made, as it is built again from a
// saved drawing, and in a copy of its state taken before the member is reshaped.
TEST_F(PartEngine, StraightOutlinesAreTheBandAndCentreLineOfTheMemberAsMade) {
  struct Case {
    const char* what;
    const char* code;
    double length;      // drawn
    double made;        // the length the engine makes of it
    uint16_t size;      // width (height 300), diameter or nominal size
    uint8_t drawStyle;
    double half;        // half the band's width, 0 for a single line
  };
  const double pipeOut = hs::parts::pipeOutsideDiameter("SGPW", 50);
  ASSERT_GT(pipeOut, 50);
  const Case cases[] = {
      {"rectangular duct", "DDCTD01STT", 2000, 2000, 400, 0, 200},
      {"rectangular duct past its longest piece", "DDCTD01STT", 10000, 6000, 400, 0, 200},
      {"rectangular duct drawn single", "DDCTD01STT", 2000, 2000, 400, 1, 0},
      {"round duct", "DSPID01STT", 1500, 1500, 250, 0, 125},
      {"pipe", "PIPESGPW", 3000, 3000, 50, 0, pipeOut / 2},
      {"refrigerant pair", "JREIR01STT", 1800, 1800, 0, 0, 0},
  };
  // The expected forms along x from x0 at plan y, the band's corners to the right of the run first.
  auto expectOutline = [&](const hs::fit::FormList& outline, const Case& c, double x0, double y, const char* when) {
    SCOPED_TRACE(std::string(c.what) + ", " + when);
    const double x1 = x0 + c.made;
    std::vector<std::vector<tagRPT3>> want;
    if (c.half > 0)
      want.push_back({{x0, y - c.half, 0}, {x1, y - c.half, 0}, {x1, y + c.half, 0}, {x0, y + c.half, 0},
                      {x0, y - c.half, 0}});
    want.push_back({{x0, y, 0}, {x1, y, 0}});
    ASSERT_EQ(outline.size(), want.size());
    for (size_t k = 0; k < want.size(); ++k) {
      const hs::fit::PartForm f = outline[k];
      EXPECT_EQ(f.kind, want[k].size() == 2 ? 16 : 56) << "form " << k;
      ASSERT_EQ(f.pts.size(), want[k].size()) << "form " << k;
      for (size_t i = 0; i < f.pts.size(); ++i)
        EXPECT_NEAR(std::hypot(f.pts[i].x - want[k][i].x, f.pts[i].y - want[k][i].y), 0, 1e-9) << "form " << k << " point " << i;
    }
    size_t n = 0;
    for (const hs::fit::PartForm& f : outline) n += f.pts.empty() ? 0 : 1;
    EXPECT_EQ(n, want.size());
  };
  std::vector<B_FigNode*> made;
  std::vector<hs::fit::PartState> copies;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const double y = 1000.0 * double(i);
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    record(c.code, {0, y, 0}, {c.length, y, 0}, &rec, &attr);
    for (auto& p : attr.wh) p[0] = c.size, p[1] = 300;
    for (auto& d : attr.dia) d = c.size;
    for (auto& p : attr.pipe) p = c.size;
    for (int k = 0; k < 4; ++k) attr.refr1[k] = 15.88, attr.refr2[k] = 9.52;
    rec.drawStyle = c.drawStyle;
    B_FigNode* n = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_NE(n, nullptr) << c.what;
    const hs::fit::PartState* st = hs::fit::partOf(n);
    ASSERT_NE(st, nullptr) << c.what;
    expectOutline(st->outline, c, 0, y, "made");
    // A straight keeps no outline of its own: it follows from its axis and size.
    EXPECT_TRUE(st->outline.derived()) << c.what;
    made.push_back(n);
    copies.push_back(*st);
  }
  // A copy keeps the outline it was taken with after its member is reshaped.
  for (size_t i = 0; i < made.size(); ++i) {
    const double y = 1000.0 * double(i);
    B_CFormVctPt form;
    form.Add({500, y, 0});
    form.Add({900, y, 0});
    form.Add({500, y, 1});
    tagZFG_BziChgRec chg{};
    chg.fig = made[i];
    chg.form = &form;
    ASSERT_EQ(bobjSend(made[i], FIT_MSG_NEW_FORM, &chg), 0) << cases[i].what;
    EXPECT_FALSE(copies[i].outline.derived());
    expectOutline(copies[i].outline, cases[i], 0, y, "copied before a reshape");
    Case moved = cases[i];
    moved.made = 400;
    expectOutline(hs::fit::partOf(made[i])->outline, moved, 500, y, "reshaped");
  }
  // Built again from a saved drawing.
  TempFolder dir("straight_outlines");
  ASSERT_FALSE(dir.path.empty());
  const std::string path = dir.file("straight_outlines.kvo");
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(path, &err)) << err;
  ASSERT_TRUE(hs::fig::openDrawing(path, &err)) << err;
  auto figs = hs::fig::figures(hs::fig::currentDrawing());
  ASSERT_EQ(figs.size(), std::size(cases));
  for (size_t i = 0; i < figs.size(); ++i) {
    const hs::fit::PartState* st = hs::fit::partOf(figs[i]);
    ASSERT_NE(st, nullptr) << cases[i].what;
    Case moved = cases[i];
    moved.made = 400;
    expectOutline(st->outline, moved, 500, 1000.0 * double(i), "opened");
  }
  // A member whose figure points are cut short directly (not through the engine) answers its
  // forms without points.
  hs::fig::noteChange(figs[0]);
  hs::fig::data(figs[0])->points.resize(1);
  const hs::fit::PartState* cut = hs::fit::partOf(figs[0]);
  ASSERT_NE(cut, nullptr);
  ASSERT_EQ(cut->outline.size(), 2u);
  for (const hs::fit::PartForm& f : cut->outline) EXPECT_TRUE(f.pts.empty());
}

// Winding back to a mark takes away the parts made after it, however they were reshaped and
// joined, and gives a part made before it its figure (points, ports and their joints, groups) as
// it was there.
TEST_F(PartEngine, WindingBackRemovesNewPartsAndRestoresOlderOnes) {
  B_FigNode* a = duct({0, 0, 0}, {2000, 0, 0});
  ASSERT_NE(a, nullptr);
  const FigData kept = *hs::fig::data(a);
  BFGUR_CMark mark;
  mark.Now(0);
  B_FigNode* b = duct({2000, 0, 0}, {3000, 0, 0});
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(hs::fit::join(b), 1);
  EXPECT_EQ(hs::fig::data(a)->ports[1].partner, b->id);
  for (B_FigNode* n : {a, b}) {
    B_CFormVctPt form;
    form.Add(hs::fig::data(n)->points[0]);
    form.Add({3500, 0, 0});
    form.Add({hs::fig::data(n)->points[0].x, 0, 1});
    tagZFG_BziChgRec chg{};
    chg.fig = n;
    chg.form = &form;
    EXPECT_EQ(bobjSend(n, FIT_MSG_NEW_FORM, &chg), 0);
  }
  ASSERT_EQ(mark.Wind(), 1);
  EXPECT_EQ(bfigIsAlive(b), 0);
  const FigData& now = *hs::fig::data(a);
  ASSERT_EQ(now.points.size(), kept.points.size());
  for (size_t i = 0; i < kept.points.size(); ++i) EXPECT_TRUE(same(now.points[i], kept.points[i])) << i;
  ASSERT_EQ(now.ports.size(), kept.ports.size());
  for (size_t i = 0; i < kept.ports.size(); ++i) {
    EXPECT_TRUE(same(now.ports[i].pos, kept.ports[i].pos)) << i;
    EXPECT_EQ(now.ports[i].partner, 0u) << i;
  }
  EXPECT_TRUE(now.attrs == kept.attrs);
  const auto* st = hs::fit::partOf(a);
  ASSERT_NE(st, nullptr);
  EXPECT_DOUBLE_EQ(st->length, 2000);
  EXPECT_EQ(hs::fig::queryPoint(zum, {3200, 0, 0}, 1), std::vector<B_FigNode*>{});
}

// The engine's state of a member and the member's figure answer the same axis, and the state the
// points it was built from, through reshapes and their undoing, and a copy of a state keeps its points when the member changes after.
TEST_F(PartEngine, StateAxisFollowsTheMemberThroughReshapesAndUndo) {
  B_FigNode* n = duct({0, 0, 0}, {2000, 0, 0});
  ASSERT_NE(n, nullptr);
  burPartition();
  auto reshapeTo = [&](double x0, double x1) {
    B_CFormVctPt form;
    form.Add({x0, 0, 0});
    form.Add({x1, 0, 0});
    form.Add({x0, 0, 1});
    tagZFG_BziChgRec chg{};
    chg.fig = n;
    chg.form = &form;
    EXPECT_EQ(bobjSend(n, FIT_MSG_NEW_FORM, &chg), 0);
  };
  auto expectAxis = [&](double x0, double x1, const char* when) {
    const auto* st = hs::fit::partOf(n);
    ASSERT_NE(st, nullptr) << when;
    const std::vector<tagRPT3>& pts = hs::fig::data(n)->points;
    ASSERT_EQ(st->axis.size(), pts.size()) << when;
    for (size_t i = 0; i < pts.size(); ++i) EXPECT_TRUE(same(st->axis[i], pts[i])) << when << " point " << i;
    ASSERT_GE(st->in.pts.size(), 2u) << when;
    EXPECT_TRUE(same(st->in.pts[0], {x0, 0, 0})) << when;
    EXPECT_TRUE(same(st->in.pts[1], {x1, 0, 0})) << when;
    ASSERT_GE(pts.size(), 2u) << when;
    EXPECT_TRUE(same(pts[0], {x0, 0, 0})) << when;
    EXPECT_TRUE(same(pts[1], {x1, 0, 0})) << when;
    EXPECT_DOUBLE_EQ(st->length, x1 - x0) << when;
    // Its ends stand where the figure's do, facing out along the axis.
    ASSERT_EQ(st->ports.size(), 2u) << when;
    EXPECT_TRUE(same(st->ports[0].pt, {x0, 0, 0}) && same(st->ports[0].dir, {-1, 0, 0})) << when;
    EXPECT_TRUE(same(st->ports[1].pt, {x1, 0, 0}) && same(st->ports[1].dir, {1, 0, 0})) << when;
    EXPECT_EQ(st->ports[1].ctr, 1) << when;
    EXPECT_STREQ(st->ports[1].family, hs::fig::data(n)->ports[1].family) << when;
  };
  const hs::fit::PartState copied = *hs::fit::partOf(n);
  BFGUR_CMark start;
  start.Now(0);
  reshapeTo(500, 2500);
  BFGUR_CMark middle;
  middle.Now(0);
  reshapeTo(1000, 1800);
  expectAxis(1000, 1800, "after two reshapes");
  // The copy taken before the reshapes still holds the axis it was taken with.
  ASSERT_GE(copied.axis.size(), 2u);
  EXPECT_TRUE(same(copied.axis[1], {2000, 0, 0}));
  ASSERT_GE(copied.in.pts.size(), 2u);
  EXPECT_TRUE(same(copied.in.pts[1], {2000, 0, 0}));
  ASSERT_EQ(copied.ports.size(), 2u);
  EXPECT_TRUE(same(copied.ports[1].pt, {2000, 0, 0}));
  ASSERT_TRUE(middle.Wind());
  expectAxis(500, 2500, "one reshape undone");
  ASSERT_TRUE(start.Wind());
  expectAxis(0, 2000, "both undone");
}

}  // namespace
