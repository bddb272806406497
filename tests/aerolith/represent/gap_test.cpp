// "bsdbl" on a run whose joints to another sheet stand open: the user is asked once per gap
// (or once for all, with "これ以降にも適用する(&A)") how to treat it; keeping the places leaves the
// gap and marks a fitting with a warning circle, keeping the connection moves the members so
// that the joint holds. Played through the host's session engine as a designer would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ACD_BsdLib.h"
#include "ACMDSRCH.h"
#include "bzicreate.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "member_msgs.h"
#include "member_routemove.h"
#include "stepkit.h"
#include "part_record.h"
#include "partengine.h"
#include "session.h"
#include "wizard.h"
#include "zbzi.h"
#include "zfg_flexsect.h"
#include "zfg_sizechg.h"
#include "zob_records.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "host_test.h"

namespace {

namespace wz = hs::wizard;

// A rectangular run of 400 x 300 drawn by "route": straights 1 and 10, elbows 3 and 5, the
// riser 7; the straight 1 starts open at (0, 0).
constexpr const char* kRun =
    "load aerolith\nnew\nset divideStraight 0\nrun route\npanel 1039 \"#0\"\npanel 1031 400\npanel 1032 300\n"
    "point 0 0\nmove 3000 0\npoint 3000 0\npanel 1014 4800\nmove 3000 3000\npoint 3000 3000\nkey escape\n"
    "key escape\nexpect idle\n";

double dist(const tagRPT3& a, const tagRPT3& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

class SheetGaps : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    session = std::make_unique<hs::app::Session>();
    if (!wz::hasLookup()) wz::addLookup("aerolith", reinterpret_cast<BCD_SearchFunc>(&Aerolith_Search));
  }
  void TearDown() override {
    wz::end();
    session.reset();
    HostTest::TearDown();
  }
  static std::vector<hs::test::PortView> ports(B_FigNode* n) { return hs::test::portsOf(n); }
  // A duct of the second sheet that should meet port `port` of `m` but stands `off` beside it,
  // its joint to the port recorded all the same (as a change made elsewhere can leave it).
  B_FigNode* openJoint(B_FigNode* m, size_t port, double off) {
    const hs::test::PortView p = ports(m)[port];
    const tagRPT3 s{p.pos.x + off, p.pos.y, p.pos.z};
    const tagRPT3 e{s.x + p.dir.x * 1500, s.y + p.dir.y * 1500, s.z + p.dir.z * 1500};
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, other, "DDCTD01STT", s, {e, {s.x, s.y, s.z + 1}});
    attr.sysKind = 2;
    for (auto& wh : attr.wh) wh[0] = 400, wh[1] = 300;
    B_FigNode* d = bobjCreate(other, FIG_KIND_MEMBER, 6, &rec, 1);
    EXPECT_TRUE(d);
    if (!d) return nullptr;
    hs::test::setPortPartner(d, 0, m->id, port);
    hs::test::setPortPartner(m, port, d->id, 0);
    return d;
  }
  // The run, its upper straight taken away so that the elbow 5 ends open, and two ducts of a
  // second sheet whose joints stand open 150 beside that elbow end and the straight 1's start.
  void draw(bool atElbow = true, bool atStraight = true) {
    std::ostringstream err;
    ASSERT_TRUE(session->runText("run", kRun, err)) << err.str();
    zum = hs::test::drawing();
    ZGB_sCSys.GetShoki(zum)->general.interSheet = 1;
    other = binitSheetCreate(zum, false, "2");
    ASSERT_TRUE(other);
    straight = bfigNode(zum, 1);
    elbow = bfigNode(zum, 5);
    ASSERT_TRUE(straight && elbow);
    bobjDelete(bfigNode(zum, 10), 0);
    elbowPort = ports(elbow)[0].partner == 0 || !bfigIsAlive(bfigNode(zum, ports(elbow)[0].partner)) ? 0 : 1;
    if (atElbow) {
      ASSERT_TRUE(beyondElbow = openJoint(elbow, elbowPort, 150));
      ASSERT_NEAR(dist(ports(beyondElbow)[0].pos, ports(elbow)[elbowPort].pos), 150, 1e-6);
    }
    if (atStraight) {
      ASSERT_TRUE(beyondStraight = openJoint(straight, 0, 150));
      ASSERT_NEAR(dist(ports(beyondStraight)[0].pos, ports(straight)[0].pos), 150, 1e-6);
    }
  }
  std::vector<B_FigNode*> circles() const {
    std::vector<B_FigNode*> out;
    for (B_FigNode* n : hs::test::figures(zum))
      if ((n->kind & 0xFFFF) == 64) out.push_back(n);
    return out;
  }
  // "bsdbl 501" over the members of the first sheet with the dialog's actions queued first.
  bool run(const std::string& dialog) {
    std::string text = dialog + "run bsdbl 501\n";
    for (int id : {1, 3, 5, 7}) text += "pick " + std::to_string(id) + "\n";
    text += "key enter\nexpect status 0x2000022\nkey escape\nexpect idle\n";
    std::ostringstream err;
    const bool ok = session->runText("run", text, err);
    EXPECT_TRUE(ok) << err.str();
    return ok;
  }
  std::unique_ptr<hs::app::Session> session;
  BGB_CZum* zum = nullptr;
  BGB_CSheet* other = nullptr;
  B_FigNode *straight = nullptr, *elbow = nullptr, *beyondElbow = nullptr, *beyondStraight = nullptr;
  size_t elbowPort = 0;
};

// Keeping the places: the gaps stay, and the elbow (no straight) gets the one warning circle,
// round its plan area, on the layer "警告表示" of the first sheet; asked once per gap unless the
// answer is applied to the following gaps.
TEST_F(SheetGaps, KeepingThePlacesLeavesTheGapsAndMarksTheFitting) {
  const char* answers[] = {
      "dialog 4256 press 1814\ndialog 4256 press 1814\n",
      "dialog 4256 press 1816\ndialog 4256 press 1814\n",
  };
  for (const char* a : answers) {
    SCOPED_TRACE(a);
    draw();
    ASSERT_TRUE(run(a));
    EXPECT_NEAR(dist(ports(beyondElbow)[0].pos, ports(elbow)[elbowPort].pos), 150, 1e-6);
    EXPECT_NEAR(dist(ports(beyondStraight)[0].pos, ports(straight)[0].pos), 150, 1e-6);
    EXPECT_EQ(ports(beyondElbow)[0].partner, elbow->id);
    std::vector<B_FigNode*> marks = circles();
    ASSERT_EQ(marks.size(), 1u);
    tagRAREA area{1e50, 1e50, -1e50, -1e50};
    ASSERT_EQ(bfigGetNodeArea(elbow, &area), 1);
    const std::vector<tagRPT3>& pts = hs::test::axisOf(marks[0]);
    ASSERT_GE(pts.size(), 2u);
    EXPECT_NEAR(pts[0].x, (area.x1 + area.x2) / 2, 1e-6);
    EXPECT_NEAR(pts[0].y, (area.y1 + area.y2) / 2, 1e-6);
    EXPECT_NEAR(dist(pts[0], pts[1]), std::hypot(area.x2 - area.x1, area.y2 - area.y1) / 2, 1e-6);
    EXPECT_EQ(bfigGetNodeSheet(marks[0]), bfigGetNodeSheet(elbow));
    hs::test::LayerView layer;
    ASSERT_TRUE(hs::test::findLayer(zum, hs::test::layerOf(marks[0]), &layer));
    EXPECT_EQ(layer.name, "警告表示");
    TearDown();
    SetUp();
  }
}

// Keeping the connection: at the straight's first port the straight moves (with the run it
// carries) onto the duct beyond; at the elbow's port the duct beyond moves onto the elbow. The
// ends meet and nothing is marked.
TEST_F(SheetGaps, KeepingTheConnectionMakesTheJointHold) {
  for (const bool atElbow : {true, false}) {
    SCOPED_TRACE(atElbow ? "elbow" : "straight");
    draw(atElbow, !atElbow);
    B_FigNode* m = atElbow ? elbow : straight;
    B_FigNode* beyond = atElbow ? beyondElbow : beyondStraight;
    const size_t port = atElbow ? elbowPort : 0;
    const tagRPT3 ownAt = ports(m)[port].pos, beyondAt = ports(beyond)[0].pos;
    ASSERT_TRUE(run("dialog 4256 press 1815\n"));
    EXPECT_LT(dist(ports(beyond)[0].pos, ports(m)[port].pos), 0.01);
    // The first port moves the member, another port the member beyond.
    if (port == 0)
      EXPECT_LT(dist(ports(beyond)[0].pos, beyondAt), 0.01);
    else
      EXPECT_LT(dist(ports(m)[port].pos, ownAt), 0.01);
    // The joint is recorded on both sides, whichever of the two moved.
    EXPECT_EQ(ports(beyond)[0].partner, m->id);
    EXPECT_EQ(ports(beyond)[0].partnerPort, int16_t(port));
    EXPECT_EQ(ports(m)[port].partner, beyond->id);
    EXPECT_EQ(ports(m)[port].partnerPort, 0);
    EXPECT_TRUE(circles().empty());
    TearDown();
    SetUp();
  }
}

// Both joints open and the connection kept for every gap: the straight moves onto the duct
// beyond it and carries the run, the elbow's end 150 along with it, and the duct beyond the
// elbow, joined to it, as well; that gap is then closed in its turn by moving that duct back onto
// the elbow. Every duct of the second sheet ends where it was drawn, and both joints are recorded
// on both sides and listed as joints to another sheet.
TEST_F(SheetGaps, KeepingBothConnectionsRecordsBothJoints) {
  draw();
  const tagRPT3 elbowAt = ports(elbow)[elbowPort].pos;
  const tagRPT3 toStraight = ports(beyondStraight)[0].pos, toElbow = ports(beyondElbow)[0].pos;
  ASSERT_TRUE(run("dialog 4256 press 1816\ndialog 4256 press 1815\n"));
  EXPECT_LT(dist(ports(beyondStraight)[0].pos, toStraight), 0.01);
  EXPECT_LT(dist(ports(beyondElbow)[0].pos, toElbow), 0.01);
  EXPECT_LT(dist(ports(straight)[0].pos, toStraight), 0.01);
  EXPECT_LT(dist(ports(elbow)[elbowPort].pos, tagRPT3{elbowAt.x + 150, elbowAt.y, elbowAt.z}), 0.01);
  const struct {
    B_FigNode* m;
    size_t port;
    B_FigNode* beyond;
  } joints[] = {{straight, 0, beyondStraight}, {elbow, elbowPort, beyondElbow}};
  for (const auto& j : joints) {
    EXPECT_EQ(ports(j.m)[j.port].partner, j.beyond->id);
    EXPECT_EQ(ports(j.beyond)[0].partner, j.m->id);
    EXPECT_EQ(ports(j.beyond)[0].partnerPort, int16_t(j.port));
    ZOB_CBziShCnList list;
    ASSERT_EQ(list.Read(j.m), 1);
    EXPECT_EQ(list.GetShCnData(0)[0], int32_t(j.beyond->id));
    EXPECT_EQ(list.GetShCnData(0)[2], int32_t(j.port));
  }
  EXPECT_TRUE(circles().empty());
}

// One member checked again after a change made elsewhere (as the duct attributes leave it):
// keeping the connection closes the gap without asking and marks nothing; asked, keeping the
// places leaves the gap and marks the elbow. A dead or missing member is not checked.
TEST_F(SheetGaps, OneMemberCheckedAgain) {
  struct Case {
    int keepConnection;
    const char* dialog;
    bool closed;
  };
  const Case cases[] = {{1, "", true}, {0, "dialog 4256 press 1814\n", false}, {0, "dialog 4256 press 1815\n", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("keep ") + std::to_string(c.keepConnection) + " " + c.dialog);
    draw(true, false);
    std::ostringstream err;
    if (*c.dialog) {
      ASSERT_TRUE(session->runText("queue", c.dialog, err)) << err.str();
    }
    EXPECT_EQ(acdRecheckMemberJoints(elbow, c.keepConnection, nullptr), 1);
    const double gap = dist(ports(beyondElbow)[0].pos, ports(elbow)[elbowPort].pos);
    if (c.closed) {
      EXPECT_LT(gap, 0.01);
      EXPECT_EQ(ports(elbow)[elbowPort].partner, beyondElbow->id);
      EXPECT_TRUE(circles().empty());
    } else {
      EXPECT_NEAR(gap, 150, 1e-6);
      EXPECT_EQ(circles().size(), 1u);
    }
    TearDown();
    SetUp();
  }
  EXPECT_EQ(acdRecheckMemberJoints(nullptr, 1, nullptr), 0);
}

// The extent of a member in drawing units: for the first straight of the run the box of its
// axis from its open start to the elbow (the host keeps a member's plan points on its axis);
// nothing for a dead member.
TEST_F(SheetGaps, MemberExtentIsItsPlanBox) {
  std::ostringstream err;
  ASSERT_TRUE(session->runText("run", kRun, err)) << err.str();
  zum = hs::test::drawing();
  B_FigNode* s = bfigNode(zum, 1);
  ASSERT_TRUE(s);
  const tagRPT3 a = ports(s)[0].pos, b = ports(s)[1].pos;
  tagRAREA area{};
  ASSERT_EQ(acdGetFigNodeArea(s, &area), 1);
  EXPECT_NEAR(area.x1, std::min(a.x, b.x), 1e-6);
  EXPECT_NEAR(area.x2, std::max(a.x, b.x), 1e-6);
  EXPECT_NEAR(area.y1, std::min(a.y, b.y), 1e-6);
  EXPECT_NEAR(area.y2, std::max(a.y, b.y), 1e-6);
  bobjDelete(s, 0);
  area = {1, 2, 3, 4};
  EXPECT_EQ(acdGetFigNodeArea(s, &area), 0);
  EXPECT_EQ(area.x1, 0);
  EXPECT_EQ(area.y2, 0);
}

// A straight that a rebuild left shorter and cut off at its first end (in a drawing that does
// not divide straights): it reaches its old end again and its first end is joined again to the
// elbow it met, on both sides. A straight whose first end still holds its joint is left joined
// as it was.
TEST_F(SheetGaps, AStretchedStraightGetsItsFirstJointBack) {
  for (const bool cut : {true, false}) {
    SCOPED_TRACE(cut ? "cut" : "kept");
    std::ostringstream err;
    ASSERT_TRUE(session->runText("run", kRun, err)) << err.str();
    zum = hs::test::drawing();
    // The upper straight: its first end meets an elbow, its second end stands open.
    B_FigNode* s = bfigNode(zum, 10);
    ASSERT_TRUE(s);
    const uint32_t partnerId = ports(s)[0].partner;
    const int16_t partnerPort = ports(s)[0].partnerPort;
    B_FigNode* partner = bfigNode(zum, partnerId);
    ASSERT_TRUE(partner);
    const tagRPT3 start = ports(s)[0].pos, end = ports(s)[1].pos;
    const double oldLength = dist(start, end);
    tagZOB_BziRemakePrm parm;
    ASSERT_EQ(Z_CBzi(s, 1).SetRmkBaseFormNode(&parm), 1);
    double length = 0;
    tagRPT3 a{}, b{}, t{};
    ZOB_CBziChgParm firstEnd;
    acdBziGetStraightEnds(s, &parm, &length, &a, &b, &t, &firstEnd);
    ASSERT_EQ(firstEnd.result, 1);
    // What the rebuild left: the second end 500 short, the first end's joint let go.
    tagACC_NodeListParm shorten;
    shorten.oldPt = end;
    const double k = (oldLength - 500) / oldLength;
    shorten.newPt = {start.x + (end.x - start.x) * k, start.y + (end.y - start.y) * k, start.z + (end.z - start.z) * k};
    ASSERT_EQ(bobjSend(s, ZFG_MSG_FLEX_VERTEX, &shorten), 0);
    if (cut) {
      tagACD_BziChgJointList off;
      ASSERT_TRUE(off.Add(0, nullptr, 0));
      ASSERT_EQ(bobjSend(s, ZFG_MSG_PORT_RELINK, &off), 0);
      ASSERT_EQ(ports(s)[0].partner, 0u);
    }
    parm.shoki[1] = nullptr;
    EXPECT_EQ(acdRemakeStraightMember(s, {}, {}, &parm, &oldLength, start, end, t, &firstEnd, 1, nullptr), 1);
    EXPECT_LT(dist(ports(s)[1].pos, end), 0.01);
    EXPECT_LT(dist(ports(s)[0].pos, start), 0.01);
    EXPECT_EQ(ports(s)[0].partner, partnerId);
    EXPECT_EQ(ports(s)[0].partnerPort, partnerPort);
    EXPECT_EQ(ports(partner)[size_t(partnerPort)].partner, s->id);
    EXPECT_EQ(ports(partner)[size_t(partnerPort)].partnerPort, 0);
    TearDown();
    SetUp();
  }
}

}  // namespace
