// The end connections' drawing: the tee creators' drawing (route context bound as the route
// command binds it) with an end record built from a member laid in the drawing, and readers of
// the members an end connection added.
#pragma once
#include <set>
#include "../tees/tee_fixture.h"
#include "AcmdRouteEndConn.h"
#include "AcmdSteel.h"
#include "Acmdrolb.h"
#include "ACC_FigNode.h"
#include "drawing_view.h"

class EndConnDrawing : public TeeDrawing {
 protected:
  void SetUp() override {
    TeeDrawing::SetUp();
    acmdRouteEndInit(&end);
  }
  void TearDown() override {
    TeeDrawing::TearDown();
    hs::resetAll();
  }
  // The end record of a member whose open end (its axis end) the run leaves from.
  void endAt(B_FigNode* member, uint8_t memberKind, uint8_t meeting, const tagACD_RouteSize& s) {
    acmdRouteEndInit(&end);
    end.node = member;
    end.sheet = sheet;
    const std::vector<tagRPT3> pts = accFigPoints(member);
    end.figAxis = {pts.at(0), pts.at(1)};
    end.seg = end.figAxis;
    end.seg2 = {end.figAxis.e, end.figAxis.s};
    end.size = s;
    end.runKind = memberKind;
    end.endState = meeting;
  }
  // A part of a pipe family's code laid from s towards e (a cap's open end at s), of nominal
  // size d.
  B_FigNode* pipePart(const char* code, tagRPT3 s, tagRPT3 e, uint16_t d) {
    tagACD_BziAttrRec attr{};
    for (auto& v : attr.pipe) v = d;
    tagACD_BziCreateParm rec{};
    std::memcpy(rec.code, code, strnlen(code, 12));
    rec.segCount = 1;
    rec.start = s;
    rec.pts[0] = e;
    rec.pts[1] = {s.x, s.y, s.z + 1};
    rec.attr = &attr;
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  // Notes the drawing's members so that the ones added later can be read back.
  void mark() {
    before.clear();
    for (B_FigNode* n : hs::test::figures(zum)) before.insert(n->id);
  }
  std::vector<B_FigNode*> added() {
    std::vector<B_FigNode*> out;
    for (B_FigNode* n : hs::test::figures(zum))
      if (!before.count(n->id) && bfigIsAlive(n)) out.push_back(n);
    return out;
  }
  static std::string codeOf(B_FigNode* n) { return n ? hs::test::codeOf(n) : std::string(); }
  // Every port of the member that is joined meets its partner (same point, facing it).
  void expectJoinedPortsMeet(B_FigNode* n) {
    for (const hs::test::PortView& p : hs::test::portsOf(n)) {
      if (!p.partner) continue;
      B_FigNode* other = bfigNode(zum, p.partner);
      ASSERT_NE(other, nullptr);
      const hs::test::PortView& q = hs::test::port(other, p.partnerPort);
      EXPECT_LT(dist(p.pos, q.pos), 0.01);
      EXPECT_LT(dot(p.dir, q.dir), -0.9999);
    }
  }
  // The size-change joint the connection added: the one new member with a port at `at` joined
  // to `member`; that port has the member's size and meets its partner, the other port has the
  // run's size and lies at `onward`, where the run goes on. Answers the joint.
  B_FigNode* expectSizeChangeJoint(B_FigNode* member, const tagRPT3& at, double memberSize, double runSize,
                                   const tagRPT3& onward, const char* codeEnd = "SCT") {
    B_FigNode* joint = nullptr;
    for (B_FigNode* n : added())
      for (const hs::test::PortView& p : hs::test::portsOf(n))
        if (dist(p.pos, at) < 0.01 && p.partner == member->id) joint = n;
    EXPECT_NE(joint, nullptr) << "no joint member meets the member at the run end";
    if (!joint) return nullptr;
    const std::string code = codeOf(joint);
    EXPECT_GE(code.size(), std::strlen(codeEnd));
    if (code.size() >= std::strlen(codeEnd)) {
      EXPECT_EQ(code.substr(code.size() - std::strlen(codeEnd)), codeEnd);
    }
    const std::vector<hs::test::PortView>& ports = hs::test::portsOf(joint);
    EXPECT_EQ(ports.size(), 2u);
    for (const hs::test::PortView& p : ports) {
      const bool near = dist(p.pos, at) < 0.01;
      EXPECT_NEAR(p.size[0], near ? memberSize : runSize, 1e-4) << (near ? "port at the member" : "far port");
      if (!near) {
        EXPECT_LT(dist(p.pos, onward), 0.01) << "the run does not go on from the far port";
      }
    }
    expectJoinedPortsMeet(joint);
    return joint;
  }
  static size_t joinedPorts(B_FigNode* n) {
    size_t k = 0;
    for (const hs::test::PortView& p : hs::test::portsOf(n)) k += p.partner ? 1 : 0;
    return k;
  }
  tagACD_RootMember end;
  std::set<uint32_t> before;
};
