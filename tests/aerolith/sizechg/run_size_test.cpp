// "slattr" step 501 on runs drawn by the route command, driven through the host's session engine:
// the new size of every member of the picked stretch, the joints inside it, the warnings where
// it meets members of the old size, cuts at picks inside a member, the shape conversion, the size
// panel's checks and buttons and the size pick.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ACD/ACD_ROT1.h"
#include "ACD/ACMDSLAT.h"
#include "ACD/AcmdRootSub.h"
#include "ACD/Acd_RotD.h"
#include "ACD/AcmdSteel.h"
#include "codekit.h"
#include "zbzi.h"
#include "ACD_SLAT.h"
#include "ACMDSRCH.h"
#include "slattr_fixture.h"
#include "bzicreate.h"
#include "bsel.h"
#include "figstore.h"
#include "framekit.h"
#include "part_record.h"
#include "partengine.h"
#include "member_msgs.h"
#include "bziattr.h"
#include "session.h"
#include "ventui.h"
#include "zfg_sizechg.h"
#include "wizard.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "win32/win32_internal.h"

namespace {

using namespace sizechg;

class SizeChange : public SlattrSessionTest {
 protected:
  std::vector<B_FigNode*> circles() const {
    std::vector<B_FigNode*> out;
    for (B_FigNode* n : hs::test::figures(zum))
      if ((n->kind & 0xFFFF) == 64) out.push_back(n);
    return out;
  }
  static std::vector<hs::test::PortView> ports(B_FigNode* n) { return hs::test::portsOf(n); }
  // Every joined port meets its partner's port at one point, and the partner points back.
  void expectJoinsMeet() const {
    for (B_FigNode* m : members())
      for (size_t i = 0; i < ports(m).size(); ++i) {
        const hs::test::PortView p = ports(m)[i];
        if (!p.partner) continue;
        B_FigNode* o = bfigNode(zum, p.partner);
        ASSERT_NE(o, nullptr);
        const hs::test::PortView q = ports(o).at(size_t(p.partnerPort));
        EXPECT_LT(dist(p.pos, q.pos), 0.01) << codeOf(m) << " port " << i;
        EXPECT_EQ(q.partner, m->id);
      }
  }
  // The open ports of the drawing's members.
  std::vector<tagRPT3> openEnds() const {
    std::vector<tagRPT3> out;
    for (B_FigNode* m : members())
      for (const hs::test::PortView& p : ports(m))
        if (!p.partner) out.push_back(p.pos);
    return out;
  }
  uint32_t lastMessage() const {
    uint32_t code = 0;
    for (const hs::Event& e : hs::events())
      if (e.kind == "keyed") code = static_cast<uint32_t>(e.code);
    return code;
  }
  bool panelOpen() const { return acmdSlatSizePanel() && acmdSlatSizePanel()->HasWindow(); }

};

const std::vector<tagRPT> kTurn{{0, 0}, {3000, 0}, {3000, 3000}};

TEST_F(SizeChange, EveryMemberOfAPickedRunTakesTheNewSizeAndStaysJoined) {
  struct Case {
    const char* kind;
    int w, h;            // drawn size
    const char* sizes;   // panel lines of the new size
    double want0, want1; // port sizes wanted (W and H; D; nominal size)
    const char* straight;
    const char* elbow;
  };
  const Case cases[] = {
      {"#0", 400, 300, "panel 1068 500\npanel 1070 200\npanel 1085 \"#0\"\n", 500, 200, "DDCTD01STT", "DDCTD91L00"},
      {"#1", 250, 0, "panel 1068 300\n", 300, 0, "DSPID01STT", "DSPID91S00"},
      // A pipe entered above 80 and up to 90 is made as 100; 80 itself stays.
      {"#2", 50, 0, "panel 1699 85\n", 100, 114.3, "PIPEPSGP", "JNEJT91L00"},
      {"#2", 50, 0, "panel 1699 90\n", 100, 114.3, "PIPEPSGP", "JNEJT91L00"},
      {"#2", 50, 0, "panel 1699 80\n", 80, 89.1, "PIPEPSGP", "JNEJT91L00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    draw(c.kind, kTurn, c.w, c.h);
    std::vector<B_FigNode*> run = members();
    ASSERT_EQ(run.size(), 3u);
    const std::vector<tagRPT3> endsBefore = openEnds();
    ASSERT_TRUE(play("run slattr\npick " + std::to_string(run.front()->id) + "\npick " + std::to_string(run.back()->id) +
                    "\n" + c.sizes + "panel 1 press\n"));
    ASSERT_EQ(members().size(), 3u);
    EXPECT_EQ(codeOf(members()[0]), c.straight);
    EXPECT_EQ(codeOf(members()[1]), c.elbow);
    for (B_FigNode* m : members())
      for (const hs::test::PortView& p : ports(m)) {
        EXPECT_DOUBLE_EQ(p.size[0], c.want0) << codeOf(m);
        if (c.want1 > 0) {
          EXPECT_NEAR(p.size[1], c.want1, 0.05) << codeOf(m);
        }
      }
    expectJoinsMeet();
    // The run's open ends stay where the user's run ended.
    const std::vector<tagRPT3> endsAfter = openEnds();
    ASSERT_EQ(endsAfter.size(), 2u);
    EXPECT_LT(dist(endsAfter[0], endsBefore[0]), 0.01);
    EXPECT_LT(dist(endsAfter[1], endsBefore[1]), 0.01);
    EXPECT_TRUE(circles().empty());
    EXPECT_EQ(lastMessage(), 0u);
    ASSERT_TRUE(play("key escape\nexpect idle\n"));
  }
}

TEST_F(SizeChange, TheHeightBaseKeepsTheCentreTheTopOrTheBottomOfARectangularRun) {
  struct Case {
    int base;
    double face;   // -1 bottom, 0 centre, 1 top: the face that stays
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, -1}}) {
    SCOPED_TRACE(c.base);
    draw("#0", kTurn, 400, 300);
    const double zBefore = ports(members()[0])[0].pos.z;
    const double faceBefore = zBefore + c.face * 150;
    ASSERT_TRUE(play("run slattr\npick " + std::to_string(members()[0]->id) + "\npick " +
                    std::to_string(members()[2]->id) + "\npanel 1068 400\npanel 1070 500\npanel 1085 \"#" +
                    std::to_string(c.base) + "\"\npanel 1 press\n"));
    for (B_FigNode* m : members())
      for (const hs::test::PortView& p : ports(m)) {
        EXPECT_DOUBLE_EQ(p.size[1], 500);
        EXPECT_NEAR(p.pos.z + c.face * 250, faceBefore, 0.01) << codeOf(m);
      }
    expectJoinsMeet();
    EXPECT_TRUE(circles().empty());
    ASSERT_TRUE(play("key escape\nexpect idle\n"));
  }
}

TEST_F(SizeChange, AStretchMeetingMembersOfTheOldSizeIsMarkedThere) {
  draw("#1", kTurn, 250);
  B_FigNode* elbow = members()[1];
  ASSERT_TRUE(play("run slattr\npick " + std::to_string(elbow->id) + "\npick " + std::to_string(elbow->id) +
                  "\npanel 1068 300\npanel 1 press\n"));
  EXPECT_EQ(ports(members()[0])[0].size[0], 250);
  EXPECT_EQ(ports(members()[2])[0].size[0], 250);
  EXPECT_EQ(ports(elbow)[0].size[0], 300);
  EXPECT_EQ(ports(elbow)[1].size[0], 300);
  // The straights follow the larger elbow's ends, but a joint of two sizes is no joint: each end
  // of the elbow gets a circle of radius 300 / 0.75 on the warning layer, and the user is told.
  EXPECT_LT(dist(ports(members()[0])[1].pos, ports(elbow)[0].pos), 0.01);
  EXPECT_LT(dist(ports(members()[2])[0].pos, ports(elbow)[1].pos), 0.01);
  std::vector<B_FigNode*> marks = circles();
  ASSERT_EQ(marks.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const std::vector<tagRPT3>& pts = hs::test::axisOf(marks[i]);
    ASSERT_GE(pts.size(), 2u);
    EXPECT_LT(dist(pts[0], ports(elbow)[i].pos), 0.01);
    EXPECT_NEAR(dist(pts[0], pts[1]), 400, 0.01);
    hs::test::LayerView layer;
    ASSERT_TRUE(hs::test::findLayer(zum, hs::test::layerOf(marks[i]), &layer));
    EXPECT_EQ(layer.name, "警告表示");
  }
  EXPECT_EQ(lastMessage(), ACD_SLAT_MSG_WARNINGS);
}

TEST_F(SizeChange, PicksInsideOneStraightChangeOnlyThePieceBetweenThem) {
  draw("#1", {{0, 0}, {3000, 0}}, 250);
  ASSERT_TRUE(play("run slattr\npick 1000 0\npick 2000 0\npanel 1068 200\npanel 1 press\n"));
  std::vector<B_FigNode*> pieces = members();
  ASSERT_EQ(pieces.size(), 3u);
  // The pieces by where they lie along the run.
  auto at = [&](double x) -> B_FigNode* {
    for (B_FigNode* m : pieces)
      if (std::fabs(ports(m)[0].pos.x - x) < 0.01 || std::fabs(ports(m)[1].pos.x - x) < 0.01) {
        const double lo = std::min(ports(m)[0].pos.x, ports(m)[1].pos.x);
        if (std::fabs(lo - x) < 0.01) return m;
      }
    return nullptr;
  };
  ASSERT_NE(at(0), nullptr);
  ASSERT_NE(at(1000), nullptr);
  ASSERT_NE(at(2000), nullptr);
  EXPECT_EQ(ports(at(0))[0].size[0], 250);
  EXPECT_EQ(ports(at(1000))[0].size[0], 200);
  EXPECT_EQ(ports(at(1000))[1].size[0], 200);
  EXPECT_EQ(ports(at(2000))[0].size[0], 250);
  expectJoinsMeet();
  EXPECT_EQ(circles().size(), 2u);
  EXPECT_EQ(lastMessage(), ACD_SLAT_MSG_WARNINGS);
}

TEST_F(SizeChange, APickInsideTheFirstMemberOfARunLeavesItsOuterPartAtTheOldSize) {
  draw("#1", kTurn, 250);
  B_FigNode* last = members()[2];
  ASSERT_TRUE(play("run slattr\npick 1000 0\npick " + std::to_string(last->id) + "\npanel 1068 300\npanel 1 press\n"));
  std::vector<B_FigNode*> now = members();
  ASSERT_EQ(now.size(), 4u);
  int old = 0, changedCount = 0;
  for (B_FigNode* m : now) {
    const double s = ports(m)[0].size[0];
    if (s == 250) {
      ++old;
      // The outer part runs from the run's start to the pick.
      const double lo = std::min(ports(m)[0].pos.x, ports(m)[1].pos.x), hi = std::max(ports(m)[0].pos.x, ports(m)[1].pos.x);
      EXPECT_NEAR(lo, 0, 0.01);
      EXPECT_NEAR(hi, 1000, 0.01);
    } else {
      EXPECT_EQ(s, 300);
      ++changedCount;
    }
  }
  EXPECT_EQ(old, 1);
  EXPECT_EQ(changedCount, 3);
  expectJoinsMeet();
  EXPECT_EQ(circles().size(), 1u);
}

// The cut mark of a pick inside a straight lies across it at the pick: as long as the member is
// wide (at least 100), twice that for a pipe and half that for a refrigerant pair.
TEST_F(SizeChange, TheCutMarkIsScaledByTheMembersKind) {
  struct Case {
    const char* kind;   // route's kind, or null for a refrigerant pair
    int size;
    double length;
  };
  const Case cases[] = {{"#1", 250, 250}, {"#2", 50, 200}, {nullptr, 0, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    if (c.kind) {
      draw(c.kind, {{0, 0}, {3000, 0}}, c.size);
    } else {
      ASSERT_TRUE(play("new\n"));
      tagACD_BziCreateParm rec;
      tagACD_BziAttrRec attr;
      partRecord(&rec, &attr, zum, zum->firstSheet, "JREIR01STT", {0, 0, 2500}, {{3000, 0, 2500}, {0, 0, 2501}});
      attr.sysKind = 4;
      for (double& v : attr.refr1) v = 15.88;
      for (double& v : attr.refr2) v = 9.52;
      ASSERT_NE(bobjCreate(zum->firstSheet, FIG_KIND_MEMBER, 6, &rec, 1), nullptr);
    }
    ASSERT_TRUE(play("run slattr\npick 1000 0\n"));
    const tagRPT* mark = acdSlatState.startMark;
    EXPECT_EQ(acdSlatState.startCut, 1);
    EXPECT_NEAR(std::hypot(mark[0].x - mark[1].x, mark[0].y - mark[1].y), c.length, 0.01);
    EXPECT_NEAR((mark[0].x + mark[1].x) / 2, 1000, 0.01);
    EXPECT_NEAR(mark[0].x, mark[1].x, 0.01);   // across the run
    ASSERT_TRUE(play("key escape\nkey escape\n"));
  }
}

TEST_F(SizeChange, TheShapeComboConvertsTheRunBetweenRectangularAndRound) {
  struct Case {
    const char* kind;
    int w, h;
    const char* entry;
    const char* straight;
    const char* elbow;
    double s0, s1;
  };
  const Case cases[] = {
      {"#1", 250, 0, "panel 1819 \"#0\"\npanel 1068 400\npanel 1070 300\n", "DDCTD01STT", "DDCTD91L00", 400, 300},
      {"#0", 400, 300, "panel 1819 \"#1\"\npanel 1068 350\n", "DSPID01STT", "DSPID91S00", 350, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    draw(c.kind, kTurn, c.w, c.h);
    ASSERT_TRUE(play("run slattr\npick " + std::to_string(members()[0]->id) + "\npick " +
                    std::to_string(members()[2]->id) + "\n" + c.entry + "panel 1 press\n"));
    ASSERT_EQ(members().size(), 3u);
    EXPECT_EQ(codeOf(members()[0]), c.straight);
    EXPECT_EQ(codeOf(members()[1]), c.elbow);
    EXPECT_EQ(codeOf(members()[2]), c.straight);
    for (B_FigNode* m : members())
      for (const hs::test::PortView& p : ports(m)) {
        EXPECT_DOUBLE_EQ(p.size[0], c.s0);
        EXPECT_DOUBLE_EQ(p.size[1], c.s1);
      }
    expectJoinsMeet();
    EXPECT_TRUE(circles().empty());
    ASSERT_TRUE(play("key escape\nexpect idle\n"));
  }
}

// A rectangular run made round is drawn as the route draws round ducts at the drawing's display
// scale: double line above the band's round boundary size (150 in new drawings), single line at
// it and below, unless the band names the round ducts' representation itself.
TEST_F(SizeChange, AConvertedRunTakesTheLineOfItsNewFamilyAtTheDrawingsScale) {
  struct Case {
    int d;
    uint8_t shown;   // the band's representation byte for round ducts
    uint8_t style;   // 1 single line, 2 double line
  };
  const Case cases[] = {{180, 0, 2}, {151, 0, 2}, {150, 0, 1}, {120, 0, 1}, {180, 1, 1}, {120, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    draw("#0", kTurn, 400, 300);
    ZGB_CShoki* settings = ZGB_sCSys.GetShokiFigEqup(FIG_KIND_MEMBER, zum);
    ASSERT_TRUE(settings);
    const int band = settings->GetShowScaleFract(acmdSheetScaleDen(bfigGetNodeSheet(members()[0])));
    ASSERT_TRUE(band >= 0 && band < 7);
    ASSERT_EQ(settings->scaleRows[band].roundBoundary, 150);
    settings->scaleRows[band].roundSymbol = c.shown;
    for (B_FigNode* m : members()) ASSERT_EQ(Z_CBziComn(m).GetTanFuku(), 2);
    ASSERT_TRUE(play("run slattr\npick " + std::to_string(members()[0]->id) + "\npick " +
                     std::to_string(members()[2]->id) + "\npanel 1819 \"#1\"\npanel 1068 " + std::to_string(c.d) +
                     "\npanel 1 press\n"));
    ASSERT_EQ(members().size(), 3u);
    for (B_FigNode* m : members()) {
      EXPECT_EQ(codeOf(m).substr(0, 4), "DSPI");
      EXPECT_EQ(Z_CBziComn(m).GetTanFuku(), c.style) << codeOf(m);
    }
    expectJoinsMeet();
    ASSERT_TRUE(play("key escape\nexpect idle\n"));
  }
}

TEST_F(SizeChange, TheConvertedCodeFollowsTheKindTable) {
  struct Case {
    const char* code;
    const char* want;
  };
  const Case cases[] = {{"DDCTD01STT", "DSPID01STT"}, {"DDCTD91L00", "DSPID91S00"}, {"DDCTD41L00", "DSPID41S00"},
                        {"DDCTDX1L00", "DSPIDX1S00"}, {"DSPID91S00", "DDCTD91L00"}, {"DSPID41S00", "DDCTD41L00"},
                        {"DSPIDX1S00", "DDCTDX1L00"}, {"DSPID01STT", "DDCTD01STT"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    hs::resetAll();
    zum = hs::test::drawing();
    const bool rect = std::strncmp(c.code, "DDCT", 4) == 0;
    // A member of the code: a straight piece, or a fitting at a corner.
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, zum->firstSheet, c.code, {2000, 0, 0}, {{0, 0, 0}, {2000, 2000, 0}, {2000, 4000, 0}});
    attr.sysKind = rect ? 2 : 3;
    for (auto& p : attr.wh) p[0] = 400, p[1] = 300;
    for (auto& d : attr.dia) d = 250;
    if (std::strstr(c.code, "STT")) {
      partRecord(&rec, &attr, zum, zum->firstSheet, c.code, {0, 0, 0}, {{2000, 0, 0}, {0, 0, 1}});
      attr.sysKind = rect ? 2 : 3;
      for (auto& p : attr.wh) p[0] = 400, p[1] = 300;
      for (auto& d : attr.dia) d = 250;
    }
    B_FigNode* m = bobjCreate(zum->firstSheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_NE(m, nullptr) << c.code;
    char out[16] = {};
    EXPECT_EQ(acmdSlatConvertCode(m, out), 1);
    EXPECT_STREQ(out, c.want);
  }
}

// Every kind the conversion table turns into the other family is made by the part engine: its
// dry run accepts it, and the conversion makes the member in the other family at the sizes
// asked, with as many ports as it had.
TEST_F(SizeChange, EveryConvertibleKindIsMadeInTheOtherFamily) {
  struct Case {
    const char* code;
    std::vector<tagRPT3> pts;   // the part's defining points
    const char* want;
  };
  const Case cases[] = {
      {"DDCTD01STT", {{0, 0, 0}, {2000, 0, 0}, {0, 0, 1}}, "DSPID01STT"},
      {"DSPID01STT", {{0, 0, 0}, {2000, 0, 0}, {0, 0, 1}}, "DDCTD01STT"},
      {"DDCTD91L00", {{2000, 0, 0}, {0, 0, 0}, {2000, 2000, 0}}, "DSPID91S00"},
      {"DSPID91S00", {{2000, 0, 0}, {0, 0, 0}, {2000, 2000, 0}}, "DDCTD91L00"},
      {"DDCTD41L00", {{2000, 0, 0}, {0, 0, 0}, {4000, 2000, 0}}, "DSPID41S00"},
      {"DSPID41S00", {{2000, 0, 0}, {0, 0, 0}, {4000, 2000, 0}}, "DDCTD41L00"},
      // Sockets and the transition: rectangular ones from the first run's end to the second run's
      // start, round ones on their joint.
      {"DDCTD01SCT", {{1000, 0, 0}, {0, 0, 0}, {1100, 0, 0}, {2000, 0, 0}}, "DSPID01SCT"},
      {"DDCTD01DTS", {{1000, 0, 0}, {0, 0, 0}, {1300, 0, 0}, {2000, 0, 0}}, "DSPID01SCT"},
      {"DSPID01SCT", {{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}}, "DDCTD01SCT"},
      // Tees and crosses.
      {"DSPID92S00", {{1000, 0, 0}, {0, 0, 0}, {2000, 0, 0}, {1000, 1000, 0}}, "DDCTD92L00"},
      {"DDCTD92L00", {{1000, 0, 0}, {0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}, {1000, 300, 0}, {1000, 1000, 0}}, "DSPID92S00"},
      {"DSPID93S00", {{1000, 0, 0}, {0, 0, 0}, {2000, 0, 0}, {1000, -1000, 0}, {1000, 1000, 0}}, "DDCTD93L00"},
      {"DDCTD93L00",
       {{0, 0, 0}, {800, 0, 0}, {1200, 0, 0}, {2000, 0, 0}, {1000, 200, 0}, {1000, 1000, 0}, {1000, -200, 0}, {1000, -1000, 0}},
       "DSPID93S00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    hs::resetAll();
    acmdSlatReset();
    zum = hs::test::drawing();
    const bool rect = std::strncmp(c.code, "DDCT", 4) == 0;
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, zum->firstSheet, c.code, c.pts.front(), std::vector<tagRPT3>(c.pts.begin() + 1, c.pts.end()));
    attr.sysKind = rect ? 2 : 3;
    for (auto& p : attr.wh) p[0] = 400, p[1] = 300;
    for (auto& d : attr.dia) d = 250;
    B_FigNode* m = bobjCreate(zum->firstSheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_NE(m, nullptr);
    const size_t portCount = ports(m).size();
    EXPECT_EQ(acmdSlatCanConvertDuct(m), 1);
    acdSlatData.new1 = rect ? 300 : 500;
    acdSlatData.new2 = rect ? 0 : 200;
    std::vector<B_FigNode*> changed;
    ASSERT_EQ(acmdSlatConvertDuct(m, -1, nullptr, &changed), 1);
    EXPECT_EQ(codeOf(m), c.want);
    ASSERT_EQ(ports(m).size(), portCount);
    for (const hs::test::PortView& p : ports(m)) {
      EXPECT_DOUBLE_EQ(p.size[0], rect ? 300 : 500);
      EXPECT_DOUBLE_EQ(p.size[1], rect ? 0 : 200);
    }
  }
}

// A level rectangular straight of 500 x 200 from a to b, joined to what its ends meet.
B_FigNode* joinedRectStraight(BGB_CZum* zum, const tagRPT3& a, const tagRPT3& b) {
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  partRecord(&rec, &attr, zum, zum->firstSheet, "DDCTD01STT", a, {b, {a.x, a.y, a.z + 1}});
  attr.sysKind = 2;
  for (auto& p : attr.wh) p[0] = 500, p[1] = 200;
  B_FigNode* m = bobjCreate(zum->firstSheet, FIG_KIND_MEMBER, 6, &rec, 1);
  if (m) zfigSetBziSetugoInfo(m, 0, 0, nullptr, nullptr);
  return m;
}

// The turn marks of a member's duct ends (1290), in port order.
std::vector<int> turnMarks(B_FigNode* m) {
  std::vector<int> out;
  ZFG_BziAttrQuery q;
  q.code = BZA_DUCT_ENDS;
  if (bobjSend(m, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.data)
    for (int i = 0; i < q.count; ++i) {
      ZBA_DuctEnd e;
      std::memcpy(&e, static_cast<const uint8_t*>(q.data) + i * sizeof e, sizeof e);
      out.push_back(e.orient);
    }
  zfigBziAttrQueryFree(&q);
  return out;
}

TEST_F(SizeChange, ARoundBendStandingUpBecomesARectangularBendHoldingItsPairsHeightFirst) {
  // Entered 500 x 200. A round elbow turning in plan (and a tee on a level run) keeps the pairs as
  // entered; one turning up or down holds them height first at every port, turned, and is still
  // 500 across: a level rectangular straight of 500 x 200 joins its level end.
  struct Case {
    const char* code;
    std::vector<tagRPT3> pts;
    bool turned;
  };
  const Case cases[] = {
      {"DSPID91S00", {{2000, 0, 0}, {0, 0, 0}, {2000, 2000, 0}}, false},
      {"DSPID91S00", {{2000, 0, 0}, {0, 0, 0}, {2000, 0, 2000}}, true},
      {"DSPID91S00", {{2000, 0, 0}, {0, 0, 0}, {2000, 0, -2000}}, true},
      {"DSPID41S00", {{2000, 0, 0}, {0, 0, 0}, {4000, 2000, 0}}, false},
      {"DSPID41S00", {{2000, 0, 0}, {0, 0, 0}, {4000, 0, 2000}}, true},
      {"DSPID92S00", {{1000, 0, 0}, {0, 0, 0}, {2000, 0, 0}, {1000, 1000, 0}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " to " << c.pts.back().x << "," << c.pts.back().y << ","
                                    << c.pts.back().z);
    hs::resetAll();
    acmdSlatReset();
    zum = hs::test::drawing();
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, zum->firstSheet, c.code, c.pts.front(), std::vector<tagRPT3>(c.pts.begin() + 1, c.pts.end()));
    attr.sysKind = 3;
    for (auto& d : attr.dia) d = 250;
    B_FigNode* m = bobjCreate(zum->firstSheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_NE(m, nullptr);
    acdSlatData.new1 = 500;
    acdSlatData.new2 = 200;
    std::vector<B_FigNode*> changed;
    ASSERT_EQ(acmdSlatConvertDuct(m, -1, nullptr, &changed), 1);
    ASSERT_EQ(bobjSend(m, ZFG_MSG_IS_RECT_DUCT, nullptr), 1);
    const std::vector<hs::test::PortView> ps = ports(m);
    const std::vector<int> marks = turnMarks(m);
    ASSERT_EQ(marks.size(), ps.size());
    for (size_t k = 0; k < ps.size(); ++k) {
      EXPECT_DOUBLE_EQ(ps[k].size[0], c.turned ? 200 : 500);
      EXPECT_DOUBLE_EQ(ps[k].size[1], c.turned ? 500 : 200);
      EXPECT_EQ(marks[k], c.turned ? 2 : 0);
    }
    // The level first end: its reference point lies half the first size off its centre, level
    // and square to the run when held width first, straight up or down when turned.
    ZFG_PortRefPoint ref;
    ref.port = 0;
    ASSERT_EQ(bobjSend(m, ZFG_MSG_PORT_REF_POINT, &ref), 0);
    const tagRPT3 off{ref.pt.x - ps[0].pos.x, ref.pt.y - ps[0].pos.y, ref.pt.z - ps[0].pos.z};
    EXPECT_NEAR(std::fabs(c.turned ? off.z : off.y), c.turned ? 100 : 250, 1e-6);
    EXPECT_NEAR(c.turned ? std::hypot(off.x, off.y) : std::hypot(off.x, off.z), 0, 1e-6);
    // A rectangular straight of the entered size ending at the first end joins it.
    const tagRPT3 at = ps[0].pos, away{at.x + 1000 * ps[0].dir.x, at.y + 1000 * ps[0].dir.y, at.z};
    B_FigNode* s = joinedRectStraight(zum, away, at);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(ports(m)[0].partner, s->id);
  }
}

TEST_F(SizeChange, NewPairsAreTurnedToTheNeighbourBeforeInTheRun) {
  // A level straight of 500 x 200 joined to the level end of a neighbour: a straight in line
  // (pairs held the same way), or a bend standing up that holds its pairs height first (its
  // reference point at 90 degrees). Entered the way the neighbour's end holds its section, the
  // pairs stay; entered the other way round, all four are exchanged.
  auto straight = [&](const tagRPT3& a, const tagRPT3& b) { return joinedRectStraight(zum, a, b); };
  for (const bool turnedNeighbour : {false, true}) {
    SCOPED_TRACE(turnedNeighbour ? "a turned bend before" : "a straight before");
    hs::resetAll();
    acmdSlatReset();
    zum = hs::test::drawing();
    B_FigNode* before = nullptr;
    tagRPT3 at{0, 0, 0};
    if (turnedNeighbour) {
      tagACD_BziCreateParm rec;
      tagACD_BziAttrRec attr;
      partRecord(&rec, &attr, zum, zum->firstSheet, "DSPID91S00", {2000, 0, 0}, {{0, 0, 0}, {2000, 0, 2000}});
      attr.sysKind = 3;
      for (auto& d : attr.dia) d = 250;
      before = bobjCreate(zum->firstSheet, FIG_KIND_MEMBER, 6, &rec, 1);
      acdSlatData.new1 = 500;
      acdSlatData.new2 = 200;
      std::vector<B_FigNode*> changed;
      ASSERT_EQ(acmdSlatConvertDuct(before, -1, nullptr, &changed), 1);
      ASSERT_EQ(turnMarks(before).at(0), 2);
      at = ports(before)[0].pos;
    } else {
      before = straight({-3000, 0, 0}, at);
    }
    B_FigNode* m = turnedNeighbour ? straight({at.x + 2000 * ports(before)[0].dir.x, at.y, at.z}, at) : straight(at, {2000, 0, 0});
    ASSERT_TRUE(ports(m)[0].partner == before->id || ports(m)[1].partner == before->id);
    const std::vector<B_FigNode*> run{before, m};
    struct Case {
      int16_t in[2], out[2];
      int prev;
      const std::vector<B_FigNode*>* run;
    };
    const Case cases[] = {
        {{500, 200}, {500, 200}, 0, &run},
        {{200, 500}, {500, 200}, 0, &run},
        {{200, 500}, {200, 500}, -1, &run},
        {{200, 500}, {200, 500}, 0, nullptr},
    };
    for (const Case& c : cases) {
      int16_t sizes[8];
      for (int k = 0; k < 4; ++k) sizes[2 * k] = c.in[0], sizes[2 * k + 1] = c.in[1];
      acmdSlatOrientPortSizes(m, c.prev, c.run, sizes, 1);
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(sizes[2 * k], c.out[0]) << c.in[0] << " x " << c.in[1] << " prev " << c.prev;
        EXPECT_EQ(sizes[2 * k + 1], c.out[1]);
      }
    }
  }
}

TEST_F(SizeChange, ARefrigerantPairTakesBothSizesAndTheOrderIsChecked) {
  hs::resetAll();
  session = std::make_unique<hs::app::Session>();
  if (!wz::hasLookup()) wz::addLookup("aerolith", reinterpret_cast<BCD_SearchFunc>(&Aerolith_Search));
  zum = hs::test::drawing();
  auto pair = [&](tagRPT3 s, tagRPT3 e) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, zum->firstSheet, "JREIR01STT", s, {e, {s.x, s.y, s.z + 1}});
    attr.sysKind = 4;
    for (double& v : attr.refr1) v = 15.88;
    for (double& v : attr.refr2) v = 9.52;
    return bobjCreate(zum->firstSheet, FIG_KIND_MEMBER, 6, &rec, 1);
  };
  B_FigNode* a = pair({0, 0, 2500}, {2000, 0, 2500});
  B_FigNode* b = pair({2000, 0, 2500}, {4000, 0, 2500});
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  zfigSetBziSetugoInfo(a, 0, 0, nullptr, nullptr);
  ASSERT_EQ(ports(a)[1].partner, b->id);
  // Gas smaller than liquid is refused on an air-conditioning figure; the panel stays open.
  ASSERT_TRUE(play("run slattr\npick " + std::to_string(a->id) + "\npick " + std::to_string(b->id) +
                  "\npanel 1699 9.52\npanel 1700 22.22\npanel 1 press\n"));
  EXPECT_EQ(lastMessage(), 0x5004000Au);
  EXPECT_TRUE(panelOpen());
  EXPECT_DOUBLE_EQ(ports(a)[0].size[0], 15.88);
  ASSERT_TRUE(play("panel 1699 22.22\npanel 1700 9.52\npanel 1 press\n"));
  for (B_FigNode* m : {a, b})
    for (const hs::test::PortView& p : ports(m)) {
      EXPECT_NEAR(p.size[0], 22.22, 1e-9);
      EXPECT_NEAR(p.size[1], 9.52, 1e-9);
    }
  expectJoinsMeet();
  EXPECT_TRUE(circles().empty());
}

// The size panel offers a refrigerant pair's sizes in lists: the gas sizes and the liquid sizes of
// the drawing's settings (9.5 to 28.6 and 6.4 to 19.1). A liquid size chosen above the gas size
// takes the gas size along (an air-conditioning pair keeps its liquid no larger), though the gas
// field still shows what it showed: OK then makes both ends 19.1 and 19.1.
TEST_F(SizeChange, TheTubeListsOfferTheSizesAndAChoiceOutOfOrderTakesTheOtherSizeAlong) {
  hs::resetAll();
  session = std::make_unique<hs::app::Session>();
  if (!wz::hasLookup()) wz::addLookup("aerolith", reinterpret_cast<BCD_SearchFunc>(&Aerolith_Search));
  zum = hs::test::drawing();
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  partRecord(&rec, &attr, zum, zum->firstSheet, "JREIR01STT", {0, 0, 2500}, {{2000, 0, 2500}, {0, 0, 2501}});
  attr.sysKind = 4;
  for (double& v : attr.refr1) v = 15.88;
  for (double& v : attr.refr2) v = 9.52;
  B_FigNode* a = bobjCreate(zum->firstSheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_NE(a, nullptr);
  ASSERT_TRUE(play("run slattr\npick " + std::to_string(a->id) + "\npick " + std::to_string(a->id) + "\n"));
  ACD_SLAT_SET* panel = acmdSlatSizePanel();
  ASSERT_TRUE(panel && panel->HasWindow());
  auto items = [&](int id) {
    std::vector<std::string> v;
    for (int i = 0; i < panel->ComboCount(id); ++i) v.push_back(panel->ComboItemText(id, i));
    return v;
  };
  EXPECT_EQ(items(IDC_SLAT_FIRST_COMBO),
            (std::vector<std::string>{"9.5", "12.7", "15.9", "19.1", "22.2", "25.4", "28.6"}));
  EXPECT_EQ(items(IDC_SLAT_SECOND_COMBO), (std::vector<std::string>{"6.4", "9.5", "12.7", "15.9", "19.1"}));
  EXPECT_FALSE(panel->IsCtlVisible(IDC_SLAT_FIRST));
  ASSERT_TRUE(play("panel 1700 \"#4\"\n"));
  EXPECT_EQ(panel->CtlText(IDC_SLAT_SECOND_COMBO), "19.1");
  EXPECT_EQ(panel->CtlText(IDC_SLAT_FIRST_COMBO), "15.9");
  ASSERT_TRUE(play("panel 1 press\nkey escape\nexpect idle\n"));
  for (const hs::test::PortView& p : ports(a)) {
    EXPECT_NEAR(p.size[0], 19.1, 1e-9);
    EXPECT_NEAR(p.size[1], 19.1, 1e-9);
  }
}

// The spins beside a rectangular duct's sizes step each size to the drawing's next rounding step
// (a width below the threshold by the step below it); the run takes the stepped sizes.
TEST_F(SizeChange, TheSizeSpinsStepTheDuctSizesToTheNextRoundingStep) {
  draw("#0", kTurn, 400, 300);
  const ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(zum);
  ASSERT_NE(shoki, nullptr);
  const ZGB_CMarume& m = shoki->marume;
  auto next = [&](long v) {
    long step = v < m.rectThreshold ? m.rectStepBelow : m.rectStepFrom;
    if (step <= 0) step = 50;
    return (v / step + 1) * step;
  };
  ASSERT_TRUE(play("run slattr\npick " + std::to_string(members()[0]->id) + "\npick " +
                   std::to_string(members()[2]->id) + "\n"));
  ACD_SLAT_SET* panel = acmdSlatSizePanel();
  ASSERT_TRUE(panel && panel->HasWindow());
  ASSERT_TRUE(panel->IsCtlVisible(IDC_SLAT_FIRST_SPIN));
  panel->UserSpin(IDC_SLAT_FIRST_SPIN, 1);
  panel->UserSpin(IDC_SLAT_SECOND_SPIN, 1);
  const long w = next(400), h = next(300);
  EXPECT_EQ(panel->CtlText(IDC_SLAT_FIRST), std::to_string(w));
  EXPECT_EQ(panel->CtlText(IDC_SLAT_SECOND), std::to_string(h));
  ASSERT_TRUE(play("panel 1 press\nkey escape\nexpect idle\n"));
  for (B_FigNode* n : members())
    for (const hs::test::PortView& p : ports(n)) {
      EXPECT_DOUBLE_EQ(p.size[0], w);
      EXPECT_DOUBLE_EQ(p.size[1], h);
    }
  expectJoinsMeet();
}

// No command lays sheath pipes: two are made end to end along x, of sizes 28 and 22 (first and
// second), as a drawing read in would hold them.
TEST_F(SizeChange, ARunOfSheathPipesTakesBothSizesAndTheirOrderAndRangeAreChecked) {
  hs::resetAll();
  session = std::make_unique<hs::app::Session>();
  if (!wz::hasLookup()) wz::addLookup("aerolith", reinterpret_cast<BCD_SearchFunc>(&Aerolith_Search));
  zum = hs::test::drawing();
  auto sheath = [&](tagRPT3 s, tagRPT3 e) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, zum->firstSheet, "PFLXCDP001", s, {e, {e.x, e.y, e.z + 1}});
    attr.sysKind = 0;
    for (double& v : attr.refr1) v = 28;
    for (double& v : attr.refr2) v = 22;
    return bobjCreate(zum->firstSheet, FIG_KIND_MEMBER, 6, &rec, 1);
  };
  B_FigNode* a = sheath({0, 0, 2500}, {2000, 0, 2500});
  B_FigNode* b = sheath({2000, 0, 2500}, {4000, 0, 2500});
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  zfigSetBziSetugoInfo(a, 0, 0, nullptr, nullptr);
  ASSERT_EQ(ports(a)[1].partner, b->id);
  ASSERT_EQ(bobjSend(a, ZFG_MSG_IS_SHEATH_PIPE, nullptr), 1);
  ASSERT_TRUE(play("run slattr\npick " + std::to_string(a->id) + "\npick " + std::to_string(b->id) +
                   "\nexpect control panel 1699 28.0\nexpect control panel 1700 22.0\n"));
  // Each size from 0.1 (in design mode too); the second no larger than the first on an
  // air-conditioning figure, which puts both fields back.
  struct Refused {
    const char* first;
    const char* second;
    uint32_t key;
  } refused[] = {{"0.09", "22", 0x5004001Eu}, {"36", "0", 0x5004001Eu}, {"22", "28", 0x5004000Au}};
  for (const Refused& r : refused) {
    ASSERT_TRUE(play(std::string("panel 1699 ") + r.first + "\npanel 1700 " + r.second + "\npanel 1 press\n"));
    EXPECT_EQ(lastMessage(), r.key) << r.first << " " << r.second;
    EXPECT_TRUE(panelOpen());
    EXPECT_DOUBLE_EQ(ports(a)[0].size[0], 28);
  }
  ASSERT_TRUE(play("expect control panel 1699 28.0\nexpect control panel 1700 22.0\n"));
  ASSERT_TRUE(play("panel 1699 36\npanel 1700 0.1\npanel 1 press\nkey escape\nexpect idle\n"));
  for (B_FigNode* m : {a, b})
    for (const hs::test::PortView& p : ports(m)) {
      EXPECT_NEAR(p.size[0], 36, 1e-9);
      EXPECT_NEAR(p.size[1], 0.1, 1e-9);
    }
  expectJoinsMeet();
  EXPECT_EQ(ports(a)[0].pos.x, 0);
  EXPECT_EQ(ports(b)[1].pos.x, 4000);
  EXPECT_TRUE(circles().empty());
}

TEST_F(SizeChange, TheSizePanelRefusesAnEntryAndKeepsTheRunAsItWas) {
  draw("#0", kTurn, 400, 300);
  AGB_sCSys.sekkeiMode = 1;
  const std::string picks = "run slattr\npick " + std::to_string(members()[0]->id) + "\npick " + std::to_string(members()[2]->id) + "\n";
  // In design mode a width without a height (or the other way round) is refused.
  ASSERT_TRUE(play(picks + "panel 1068 300\npanel 1070 0\npanel 1 press\n"));
  EXPECT_EQ(lastMessage(), 0x500400D3u);
  EXPECT_TRUE(panelOpen());
  ASSERT_TRUE(play("panel 1068 40000\npanel 1 press\n"));
  EXPECT_EQ(lastMessage(), 0x5004001Du);
  EXPECT_TRUE(panelOpen());
  // Cancel ends the inputs with nothing changed.
  ASSERT_TRUE(play("panel 3304 press\n"));
  EXPECT_FALSE(panelOpen());
  for (B_FigNode* m : members())
    for (const hs::test::PortView& p : ports(m)) {
      EXPECT_DOUBLE_EQ(p.size[0], 400);
      EXPECT_DOUBLE_EQ(p.size[1], 300);
    }
  EXPECT_EQ(wz::currentInput(), 0);
}

TEST_F(SizeChange, BSReturnsToTheLastPickWithTheDisplayPanel) {
  draw("#1", kTurn, 250);
  ASSERT_TRUE(play("run slattr\npick " + std::to_string(members()[0]->id) + "\npick " + std::to_string(members()[2]->id) + "\n"));
  // While the size panel is open the run's three members are held in the selection.
  EXPECT_EQ(bselGetSelCount(), 3);
  ASSERT_TRUE(play("panel 1087 press\n"));
  EXPECT_EQ(bselGetSelCount(), 0);
  EXPECT_FALSE(panelOpen());
  EXPECT_EQ(wz::currentInput(), 1);
  ASSERT_NE(acmdSlatDisplayPanel(), nullptr);
  EXPECT_TRUE(acmdSlatDisplayPanel()->HasWindow());
  EXPECT_EQ(acmdSlatDisplayPanel()->CtlText(IDC_SLAT_FIRST), "250");
  // A new last pick opens the size panel again and the change goes on.
  ASSERT_TRUE(play("pick " + std::to_string(members()[1]->id) + "\npanel 1068 200\npanel 1 press\n"));
  EXPECT_EQ(ports(members()[0])[0].size[0], 200);
  EXPECT_EQ(ports(members()[1])[0].size[0], 200);
  EXPECT_EQ(ports(members()[2])[0].size[0], 250);
  EXPECT_EQ(circles().size(), 1u);
}

TEST_F(SizeChange, TheSizePickTakesTheSizeOfAMemberOfTheSameKind) {
  draw("#1", kTurn, 250);
  draw("#1", {{0, 6000}, {3000, 6000}}, 400, 0, false);
  draw("#2", {{0, 9000}, {3000, 9000}}, 50, 0, false);
  std::vector<B_FigNode*> all = members();
  ASSERT_EQ(all.size(), 5u);
  B_FigNode* round400 = all[3];
  B_FigNode* pipe = all[4];
  ASSERT_TRUE(play("run slattr\npick " + std::to_string(all[0]->id) + "\npick " + std::to_string(all[2]->id) +
                  "\npanel 1092 press\n"));
  EXPECT_EQ(wz::currentInput(), 3);
  // A pipe is not of the run's kind: refused, the input is asked again.
  ASSERT_TRUE(play("pick " + std::to_string(pipe->id) + "\n"));
  EXPECT_EQ(wz::currentInput(), 3);
  ASSERT_TRUE(play("pick 2900 6000\n"));
  ASSERT_TRUE(panelOpen());
  EXPECT_EQ(acmdSlatSizePanel()->CtlText(IDC_SLAT_FIRST), "400");
  ASSERT_TRUE(play("panel 1 press\n"));
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(ports(all[i])[0].size[0], 400);
  EXPECT_EQ(ports(round400)[0].size[0], 400);
  expectJoinsMeet();
}

TEST_F(SizeChange, ALastPickOffTheFirstMembersRunIsRefusedAndReported) {
  draw("#1", {{0, 0}, {3000, 0}}, 250);
  draw("#1", {{0, 5000}, {3000, 5000}}, 250, 0, false);
  std::vector<B_FigNode*> all = members();
  ASSERT_TRUE(play("run slattr\npick " + std::to_string(all[0]->id) + "\npick " + std::to_string(all[1]->id) + "\n"));
  EXPECT_EQ(wz::currentInput(), 1);
  EXPECT_EQ(lastMessage(), ACD_SLAT_MSG_NOT_RUN);
  EXPECT_FALSE(panelOpen());
}

TEST_F(SizeChange, ARunOfDuctsAndPipesIsRefusedAtTheLastPick) {
  // A round duct run that goes on as a pipe: the pipe is not a partner kind of the round duct.
  draw("#1", {{0, 0}, {3000, 0}}, 250);
  B_FigNode* duct = members()[0];
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  partRecord(&rec, &attr, zum, zum->firstSheet, "PIPEPSGP", ports(duct)[1].pos, {{6000, 0, ports(duct)[1].pos.z}, {3000, 0, 3000}});
  attr.sysKind = 0;
  for (auto& p : attr.pipe) p = 50;
  B_FigNode* pipe = bobjCreate(zum->firstSheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_NE(pipe, nullptr);
  hs::test::joinPorts(duct, 1, pipe, 0);
  ASSERT_TRUE(play("run slattr\npick " + std::to_string(duct->id) + "\npick " + std::to_string(pipe->id) + "\n"));
  EXPECT_EQ(wz::currentInput(), 1);
  EXPECT_FALSE(panelOpen());
}


TEST_F(SizeChange, TheDisplayPanelNamesTheFirstMembersKindAndSize) {
  struct Case {
    const char* kind;
    int w, h;
    int caption;
    const char* first;
    const char* second;   // null: not shown
  };
  const Case cases[] = {{"#0", 400, 300, 1067, "400", "300"}, {"#1", 250, 0, 1081, "250", nullptr}, {"#2", 50, 0, 1082, "50", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    draw(c.kind, kTurn, c.w, c.h);
    ASSERT_TRUE(play("run slattr\npick " + std::to_string(members()[0]->id) + "\n"));
    ACD_SLAT* display = acmdSlatDisplayPanel();
    ASSERT_TRUE(display && display->HasWindow());
    EXPECT_TRUE(display->IsCtlVisible(c.caption));
    EXPECT_EQ(display->CtlText(IDC_SLAT_FIRST), c.first);
    EXPECT_FALSE(display->IsCtlEnabled(IDC_SLAT_FIRST));
    EXPECT_EQ(display->IsCtlVisible(IDC_SLAT_SECOND), c.second != nullptr);
    if (c.second) {
      EXPECT_EQ(display->CtlText(IDC_SLAT_SECOND), c.second);
    }
    ASSERT_TRUE(play("key escape\nkey escape\n"));
    EXPECT_FALSE(wz::active());
  }
}

TEST_F(SizeChange, ASuspendedSizeEntryComesBackWithTheSizeTyped) {
  draw("#1", kTurn, 250);
  ASSERT_TRUE(play("run slattr\npick " + std::to_string(members()[0]->id) + "\npick " +
                   std::to_string(members()[2]->id) + "\npanel 1068 320\nsuspend\n"));
  EXPECT_FALSE(panelOpen());
  ASSERT_TRUE(play("resume\n"));
  ASSERT_TRUE(panelOpen());
  EXPECT_EQ(acmdSlatSizePanel()->CtlText(IDC_SLAT_FIRST), "320");
  ASSERT_TRUE(play("panel 1 press\n"));
  for (B_FigNode* m : members())
    for (const hs::test::PortView& p : ports(m)) EXPECT_EQ(p.size[0], 320);
}

TEST_F(SizeChange, AFirstPickOnTheEndThatLeadsIntoTheRunStartsItAtTheNextMember) {
  draw("#1", kTurn, 250);
  std::vector<B_FigNode*> run = members();
  // A pick on the first straight, within its end's frame at the elbow.
  const tagRPT3 joint = ports(run[0])[1].pos;
  ASSERT_TRUE(play("run slattr\npick " + std::to_string(joint.x - 10) + " " + std::to_string(joint.y) + "\npick " +
                   std::to_string(run[2]->id) + "\npanel 1068 300\npanel 1 press\n"));
  EXPECT_EQ(ports(run[0])[0].size[0], 250);
  EXPECT_EQ(ports(run[1])[0].size[0], 300);
  EXPECT_EQ(ports(run[2])[1].size[0], 300);
  EXPECT_EQ(lastMessage(), ACD_SLAT_MSG_WARNINGS);
}

}  // namespace

// A branch of 200 taken off the side of a 6000 main at x = 3000: its collar's mouth on the main is
// 400 wide (the route widens it along the main), so the take-off's footprint runs 200 each way
// along the main; the collar meets the main through its face at the
// collar's port, the collar meets its straight at their end joint, and members that do not meet
// have no joint point.
TEST_F(SizeChange, TheTakeOffFootprintAndTheJointPointsOfAMainWithABranch) {
  draw("#0", {{0, 0}, {6000, 0}}, 400, 300);
  draw("#0", {{3000, 200}, {3000, 3000}}, 200, 200, false);
  ASSERT_EQ(members().size(), 3u);
  B_FigNode* main = members()[0];
  B_FigNode* collar = members()[1];
  B_FigNode* branch = members()[2];
  ASSERT_EQ(codeOf(collar), "DDCTD01SCT");
  CArray<tagRPT3, const tagRPT3&> pts;
  ASSERT_EQ(acmdSlatItemPoints(main, &pts), 1);
  ASSERT_EQ(pts.GetSize(), 2);
  EXPECT_NEAR(std::min(pts[0].x, pts[1].x), 2800, 1e-6);
  EXPECT_NEAR(std::max(pts[0].x, pts[1].x), 3200, 1e-6);
  EXPECT_NEAR(pts[0].y, pts[1].y, 1e-6);
  // A straight with nothing on its face has no footprints.
  CArray<tagRPT3, const tagRPT3&> none;
  EXPECT_EQ(acmdSlatItemPoints(branch, &none), 1);
  EXPECT_EQ(none.GetSize(), 0);

  const std::vector<hs::test::PortView> cp = ports(collar);
  const std::vector<hs::test::PortView> bp = ports(branch);
  ASSERT_GE(cp.size(), 2u);
  tagRPT3 at{};
  // Through the face: the collar's port on the main (its first port), from either side.
  ASSERT_EQ(acmdSlatJointPoint(main, collar, &at), 1);
  EXPECT_LT(dist(at, cp[0].pos), 1e-6);
  ASSERT_EQ(acmdSlatJointPoint(collar, main, &at), 1);
  EXPECT_LT(dist(at, cp[0].pos), 1e-6);
  // An end joint: where the collar's second port meets the branch straight.
  ASSERT_EQ(acmdSlatJointPoint(collar, branch, &at), 1);
  EXPECT_LT(dist(at, cp[1].pos), 1e-6);
  EXPECT_LT(dist(at, bp[0].pos), 1e-6);
  EXPECT_EQ(acmdSlatJointPoint(main, branch, &at), 0);
}
