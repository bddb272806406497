// Inline parts of a run (dampers, valves, flanges) and the deletion analysis that closes a run
// over a member taken out of it.
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>
#include "acd_bzidel.h"
#include "bzicreate.h"
#include "figstore.h"
#include "forms.h"
#include "member_msgs.h"
#include "partengine.h"
#include "figstore_internal.h"
#include "host_test.h"

namespace {

class InlineParts : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::fig::currentDrawing();
    sheet = zum->firstSheet;
  }
  // A part of `code` from s towards e at size a x b (a alone for round ducts and pipes).
  B_FigNode* make(const char* code, const tagRPT3& s, const tagRPT3& e, uint16_t a, uint16_t b = 0) {
    tagACD_BziCreateParm rec{};
    tagACD_BziAttrRec attr{};
    rec.unsetMarker = 255;
    std::strncpy(rec.code, code, 12);
    rec.segCount = 1;
    rec.start = s;
    rec.pts[0] = e;
    rec.pts[1] = {s.x, s.y, s.z + 1};
    for (auto& p : attr.wh) p[0] = a, p[1] = b;
    for (auto& d : attr.dia) d = a;
    for (auto& p : attr.pipe) p = a;
    rec.attr = &attr;
    rec.sheet = sheet;
    rec.zum = zum;
    B_FigNode* n = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    if (n) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
    return n;
  }
  // The size the engine makes a code in when asked for `asked` (the static part message).
  int madeSize(const char* code, uint16_t asked) {
    tagACD_BziCreateParm rec{};
    tagACD_BziAttrRec attr{};
    rec.unsetMarker = 255;
    std::strncpy(rec.code, code, 12);
    rec.segCount = 1;
    rec.start = {0, 0, 0};
    rec.pts[0] = {1000, 0, 0};
    rec.pts[1] = {0, 0, 1};
    for (auto& p : attr.pipe) p = asked;
    rec.attr = &attr;
    rec.sheet = sheet;
    rec.zum = zum;
    ZFG_PreBziQuery q;
    q.parm = &rec;
    if (bobjSendStatic(FIG_KIND_MEMBER, sheet, ZFG_MSG_PRE_BZI, &q) != 0) return -1;
    zfigPrePointsFree(&q.points);
    return q.sizes[0];
  }
  BGB_CZum* zum = nullptr;
  BGB_CSheet* sheet = nullptr;
};

TEST_F(InlineParts, EachKindSitsOnTheRunLineWithTheRunsClassAndSize) {
  struct Case {
    const char* code;
    uint16_t a, b;
    const char* family;
    double length;   // of the part made from (0, 0) towards (300, 0)
  };
  const Case cases[] = {
      {"DDCTDMP0VD", 400, 300, "DDCT", 300},   // dampers reach the length asked for
      {"DDCTDMPVAV", 400, 300, "DDCT", 300},
      {"DSPIDMP0FD", 250, 0, "DSPI", 300},
      {"ZVCAS2H00F", 50, 0, "PIPE", 125},      // valves: 2.5 times the size, at least 100
      {"ZVLVGF10OF", 100, 0, "PIPE", 250},
      {"ZFLGPLT10S", 100, 0, "PIPE", 20},      // flanges: a fifth of the size, at least 16
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    B_FigNode* n = make(c.code, {0, 0, 0}, {300, 0, 0}, c.a, c.b);
    ASSERT_NE(n, nullptr);
    const FigData* d = hs::fig::data(n);
    ASSERT_EQ(d->ports.size(), 2u);
    EXPECT_NEAR(d->ports[0].pos.x, 0, 1e-9);
    EXPECT_NEAR(d->ports[1].pos.x, c.length, 1e-9);
    EXPECT_NEAR(d->ports[0].dir.x, -1, 1e-9);
    EXPECT_NEAR(d->ports[1].dir.x, 1, 1e-9);
    EXPECT_EQ(std::string(d->ports[1].family, 4), c.family);
    EXPECT_EQ(d->ports[1].size[0], c.a);
    if (c.b) { EXPECT_EQ(d->ports[1].size[1], c.b); }
  }
}

TEST_F(InlineParts, PipePartsAreMadeInTheSmallestOfferedSizeNotBelowTheOneAsked) {
  struct Case {
    const char* code;
    uint16_t asked;
    int made;   // -1: refused
  };
  const Case cases[] = {
      {"ZVCAS2H00F", 15, 15}, {"ZVCAS2H00F", 16, 20}, {"ZVCAS2H00F", 80, 80}, {"ZVCAS2H00F", 81, -1},
      {"ZVCAS2H01F", 81, 100}, {"ZVCAS2H01F", 151, -1}, {"ZVCAS2H02F", 151, 200}, {"ZVCAS2H02F", 300, 300},
      {"ZVCAS2H02F", 301, -1}, {"ZVCAS2H00F", 1, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.asked));
    EXPECT_EQ(madeSize(c.code, c.asked), c.made);
  }
}

// Straight, part, straight along x: the analysis proposes the run over all three.
TEST_F(InlineParts, TheDeletionAnalysisClosesTheRunOverTheStraightsOnItsLine) {
  struct Case {
    const char* left;    // code of the piece before the part, null: none
    const char* right;
    int accepted;        // PopOutCheck1
    int reuse0, reuse1;
    double runS, runE;   // x of the proposed run
  };
  const Case cases[] = {
      {"DDCTD01STT", "DDCTD01STT", 1, 1, 1, 0, 3000},
      {"DDCTD01STT", "DDCTDMP0FD", 1, 1, 0, 0, 1300},   // a part beyond: its end is the run's end
      {"DDCTD01STT", nullptr, 0, 0, 0, 0, 0},           // an open end: deleted plainly
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.left) + " " + (c.right ? c.right : "-"));
    hs::resetAll();
    zum = hs::fig::currentDrawing();
    sheet = zum->firstSheet;
    make(c.left, {0, 0, 0}, {1000, 0, 0}, 400, 300);
    B_FigNode* part = make("DDCTDMP0VD", {1000, 0, 0}, {1300, 0, 0}, 400, 300);
    if (c.right) make(c.right, {1300, 0, 0}, {3000, 0, 0}, 400, 300);
    ACD_CBziDel del;
    ASSERT_EQ(del.PopOutCheck1(part), c.accepted);
    if (!c.accepted) continue;
    ASSERT_EQ(del.PopOutCheck2(), 1);
    EXPECT_STREQ(del.code, "DDCTD01STT");
    EXPECT_EQ(del.reuse[0], c.reuse0);
    EXPECT_EQ(del.reuse[1], c.reuse1);
    EXPECT_NEAR(del.form.GetPt(0).x, c.runS, 1e-9);
    EXPECT_NEAR(del.form.GetPt(1).x, c.runE, 1e-9);
    EXPECT_EQ(del.width, 400);
    EXPECT_EQ(del.height, 300);
  }
}


// Pipe, flange, valve, flange, pipe: with the flanges looked through, the run reaches from the
// far end of one pipe to that of the other; without them the valve's neighbours are fittings.
TEST_F(InlineParts, TheAnalysisLooksThroughTheCompanionsRemovedWithTheMember) {
  make("PIPEPSGP", {0, 0, 0}, {1000, 0, 0}, 100);
  B_FigNode* f1 = make("ZFLGPLT10S", {1000, 0, 0}, {1100, 0, 0}, 100);
  B_FigNode* valve = make("ZVLVGF10OF", {1020, 0, 0}, {1300, 0, 0}, 100);
  B_FigNode* f2 = make("ZFLGPLT10S", {1270, 0, 0}, {1400, 0, 0}, 100);
  make("PIPEPSGP", {1290, 0, 0}, {3000, 0, 0}, 100);
  ACD_CBziDel plain;
  ASSERT_EQ(plain.PopOutCheck1(valve), 1);
  EXPECT_EQ(plain.side[0], f1);
  EXPECT_EQ(plain.PopOutCheck2(), 0);   // no straight on either side: no code for the run
  const std::vector<B_FigNode*> mates{f1, f2};
  ACD_CBziDel through;
  ASSERT_EQ(through.PopOutCheck1(valve, &mates), 1);
  ASSERT_EQ(through.PopOutCheck2(), 1);
  EXPECT_STREQ(through.code, "PIPEPSGP");
  EXPECT_EQ(through.reuse[0], 1);
  EXPECT_EQ(through.reuse[1], 1);
  EXPECT_NEAR(through.form.GetPt(0).x, 0, 1e-9);
  EXPECT_NEAR(through.form.GetPt(1).x, 3000, 1e-9);
}

}  // namespace
