// Member queries answered from the stored figure: the connection group after joins and deletions,
// the family tests and the size query of a pick.
#include <gtest/gtest.h>

#include "bgb_iflayer.h"
#include <cmath>
#include <cstring>
#include "part_drawing.h"
#include "figstore.h"
#include "member_msgs.h"
#include "zbo_sizeitem.h"
#include "partengine.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace {

// Parts made by the part engine in the current drawing (the fixture the route library's tests
// share), with the system kind and usage left at 0.
class MemberMsgs : public PartDrawing {
 protected:
  B_FigNode* make(const char* code, tagRPT3 s, tagRPT3 e, uint16_t w, uint16_t h) {
    return part(code, s, e, w, h, 0, 0);
  }
  static std::vector<ZBA_ConnEntry> joints(B_FigNode* n) {
    ZFG_BziAttrQuery q;
    q.code = BZA_CONNECT;
    bobjSend(n, ZFG_MSG_ATTR_QUERY, &q);
    std::vector<ZBA_ConnEntry> out(static_cast<size_t>(q.count));
    if (q.count) std::memcpy(out.data(), q.data, q.dataBytes);
    zfigBziAttrQueryFree(&q);
    return out;
  }
};

TEST_F(MemberMsgs, ConnectionGroupFollowsJoinsAndTheDeletionOfAPartner) {
  B_FigNode* a = make("DDCTD01STT", {0, 0, 0}, {2000, 0, 0}, 400, 300);
  B_FigNode* b = make("DDCTD01STT", {2000, 0, 0}, {4000, 0, 0}, 400, 300);
  ASSERT_TRUE(a && b);
  zfigSetBziSetugoInfo(a, 0, 0, nullptr, nullptr);
  auto ja = joints(a);
  ASSERT_EQ(ja.size(), 1u);
  EXPECT_EQ(static_cast<uint32_t>(ja[0].id), b->id);
  EXPECT_EQ(ja[0].ownEnd, 1);
  EXPECT_EQ(ja[0].hisEnd, 0);
  ASSERT_EQ(bobjDelete(b, 0), 0);
  // No rejoin ran on a: its group still answers what its ports say, without the dead partner.
  EXPECT_TRUE(joints(a).empty());
}

TEST_F(MemberMsgs, FamilyTestsAnswerByTheMembersFamily) {
  struct Case {
    const char* code;
    int rect, round, pipe;
  } cases[] = {{"DDCTD01STT", 1, 0, 0}, {"DSPID01STT", 0, 1, 0}, {"PIPESGPW", 0, 0, 1}};
  double y = 0;
  for (const auto& c : cases) {
    B_FigNode* n = make(c.code, {0, y, 0}, {1000, y, 0}, 200, 200);
    y += 1000;
    ASSERT_NE(n, nullptr) << c.code;
    EXPECT_EQ(bobjSend(n, ZFG_MSG_IS_RECT_MEMBER, nullptr), c.rect) << c.code;
    EXPECT_EQ(bobjSend(n, ZFG_MSG_IS_ROUND_MEMBER, nullptr), c.round) << c.code;
    EXPECT_EQ(bobjSend(n, ZFG_MSG_IS_PIPE_MEMBER, nullptr), c.pipe) << c.code;
    EXPECT_EQ(bobjSend(n, ZFG_MSG_IS_ISOMETRIC, nullptr), 0) << c.code;
  }
  B_FigNode* text = hs::fig::createFigure(sheet, 0x50070);
  EXPECT_EQ(bobjSend(text, ZFG_MSG_IS_RECT_MEMBER, nullptr), 0);
}

TEST_F(MemberMsgs, SizeQueryTellsSideAndEndsWithTheirLines) {
  B_FigNode* d = make("DDCTD01STT", {0, 0, 2800}, {3000, 0, 2800}, 400, 300);
  ASSERT_NE(d, nullptr);
  struct Case {
    tagRPT at;
    int16_t want;
    int32_t endNo;
    tagRPT3 lineEnd;   // p[2]
  } cases[] = {
      {{1500, 150}, ZFG_SIZE_SIDE, -1, {1500, 1, 2800}},
      {{10, 20}, ZFG_SIZE_END0, 0, {0, 0, 2800}},
      {{2990, -30}, ZFG_SIZE_END, 1, {3000, 0, 2800}},
      {{1500, 260}, ZFG_SIZE_NONE, 0, {}},   // beyond half the width
  };
  for (const auto& c : cases) {
    tagZFG_BziGetSizeParm q;
    q.pt = c.at;
    q.zid = zum->zid;
    EXPECT_EQ(zfigBziGetSize(nullptr, 1, 0, &q, nullptr), c.want) << c.at.x << "," << c.at.y;
    if (c.want == ZFG_SIZE_NONE) {
      EXPECT_EQ(q.node, nullptr);
      continue;
    }
    EXPECT_EQ(q.node, d);
    EXPECT_EQ(q.endNo, c.endNo);
    EXPECT_EQ(q.width, 400);
    EXPECT_EQ(q.height, 300);
    EXPECT_EQ(q.shape, 2);
    EXPECT_NEAR(q.p[2].x, c.lineEnd.x, 1e-9);
    EXPECT_NEAR(q.p[2].z, c.lineEnd.z, 1e-9);
    if (c.want == ZFG_SIZE_SIDE) {
      EXPECT_NEAR(q.p[0].x, 1500, 1e-9);   // foot on the axis
      EXPECT_GT(q.p[2].y, 0);              // toward the pick
      EXPECT_NEAR(q.p[4].x, 3000, 1e-9);   // along the member
    } else {
      // The end line points out of the member.
      double out = c.endNo == 0 ? -1 : 1;
      EXPECT_GT((q.p[2].x - q.p[0].x) * out, 0);
    }
  }
}

// A pick at a bend's corner or a tee's centre asks for a branch there: the answer tells which,
// with lines from that point the ways a new run through the fitting would leave (a bend: on past
// the corner away from each end; a tee: away from its branch), and the size of the new leg.
// The query at a point takes what a click there could take: a duct on a sheet closed to
// editing, or on a locked or hidden layer, is not found; opened again, it is.
TEST_F(MemberMsgs, SizeQueryAtAPointPassesOverMembersThatCannotBePicked) {
  B_FigNode* d = make("DDCTD01STT", {0, 0, 2800}, {3000, 0, 2800}, 400, 300);
  ASSERT_NE(d, nullptr);
  auto query = [this]() {
    tagZFG_BziGetSizeParm q;
    q.pt = {2990, -30};
    q.zid = zum->zid;
    return zfigBziGetSize(nullptr, 1, 0, &q, nullptr);
  };
  ASSERT_EQ(query(), ZFG_SIZE_END);
  sheet->EditEnable(0);
  EXPECT_EQ(query(), ZFG_SIZE_NONE);
  sheet->EditEnable(1);
  EXPECT_EQ(query(), ZFG_SIZE_END);
  const int layer = hs::fig::data(d)->layer;
  for (int state : {1, 0}) {
    SCOPED_TRACE(state);
    BGB_CIfLayer(zum, layer).SetState(state);
    EXPECT_EQ(query(), ZFG_SIZE_NONE);
    BGB_CIfLayer(zum, layer).SetState(3);
    EXPECT_EQ(query(), ZFG_SIZE_END);
  }
}

TEST_F(MemberMsgs, SizeQueryAtABendsCornerOrATeesCentre) {
  // A bend from its corner with its two leg ends and an up point; a tee from its centre with its
  // main line's two ends and its branch end.
  auto fitting = [&](const char* code, std::vector<tagRPT3> pts, int32_t segs) {
    tagACD_BziCreateParm rec{};
    tagACD_BziAttrRec attr{};
    rec.unsetMarker = 255;
    std::strncpy(rec.code, code, 12);
    rec.segCount = segs;
    rec.start = pts[0];
    for (size_t k = 1; k < pts.size(); ++k) rec.pts[k - 1] = pts[k];
    rec.attr = &attr;
    rec.sheet = sheet;
    rec.zum = zum;
    attr.sysKind = 3;
    for (int k = 0; k < 4; ++k) attr.dia[k] = k < 2 ? 250 : 200;
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  };
  auto unit = [](const tagRPT3& v) {
    const double l = v.Length();
    return l > 0 ? tagRPT3{v.x / l, v.y / l, v.z / l} : v;
  };
  const double r = std::sqrt(0.5);
  struct Case {
    const char* what;
    const char* code;
    std::vector<tagRPT3> pts;   // at y = 0; each case is laid 3000 further up
    double toward0;             // how far the pick lies from the corner towards end 0
    int16_t want;
    size_t away1, away2;        // the ends the two lines run away from
    int16_t size;
  } cases[] = {
      {"90-degree bend at its corner", "DSPID91S00", {{0, 0, 0}, {-1000, 0, 0}, {0, 1000, 0}, {0, 0, 1}}, 0,
       ZFG_SIZE_BEND_CORNER, 0, 1, 250},
      {"45-degree bend, within an end's reach but nearer the corner", "DSPID41S00",
       {{0, 0, 0}, {-1000, 0, 0}, {1000 * r, 1000 * r, 0}, {0, 0, 1}}, 20, ZFG_SIZE_BEND_CORNER, 0, 1, 250},
      {"tee at its centre", "DSPID92S00", {{0, 0, 0}, {-1000, 0, 0}, {1000, 0, 0}, {0, 1000, 0}}, 0,
       ZFG_SIZE_TEE_CENTRE, 2, 2, 200},
  };
  double y = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<tagRPT3> pts = c.pts;
    for (tagRPT3& p : pts) p.y += y;
    y += 3000;
    B_FigNode* f = fitting(c.code, pts, c.want == ZFG_SIZE_TEE_CENTRE ? 3 : 2);
    ASSERT_NE(f, nullptr);
    const FigData& d = *hs::fig::data(f);
    const tagRPT3 corner = d.points[0];
    const tagRPT3 in0 = unit(d.ports[0].pos.Sub(corner));
    tagZFG_BziGetSizeParm q;
    q.pt = {corner.x + in0.x * c.toward0, corner.y + in0.y * c.toward0};
    q.zid = zum->zid;
    ASSERT_EQ(zfigBziGetSize(nullptr, 1, 0, &q, nullptr), c.want);
    EXPECT_EQ(q.node, f);
    EXPECT_LT(q.p[0].Sub(corner).Length(), 1e-9);
    const tagRPT3 w1 = unit(q.p[2].Sub(q.p[0])), w2 = unit(q.p[3].Sub(q.p[0]));
    const tagRPT3 a1 = unit(corner.Sub(d.ports[c.away1].pos)), a2 = unit(corner.Sub(d.ports[c.away2].pos));
    EXPECT_LT(w1.Sub(a1).Length(), 1e-9);
    EXPECT_LT(w2.Sub(a2).Length(), 1e-9);
    EXPECT_EQ(q.width, c.size);
    // A pick on one of its ends is still an end pick.
    q.pt = {d.ports[0].pos.x, d.ports[0].pos.y};
    EXPECT_EQ(zfigBziGetSize(nullptr, 1, 0, &q, nullptr), ZFG_SIZE_END0);
    // At each end the end line comes in along the end's own direction (not from the fitting's
    // other end, which a bend turns away), and ends on the end.
    for (size_t k = 0; k < 2; ++k) {
      q.pt = {d.ports[k].pos.x, d.ports[k].pos.y};
      ASSERT_NE(zfigBziGetSize(nullptr, 1, 0, &q, nullptr), ZFG_SIZE_NONE) << k;
      EXPECT_EQ(q.endNo, int32_t(k));
      EXPECT_LT(q.p[2].Sub(d.ports[k].pos).Length(), 1e-9) << k;
      EXPECT_LT(unit(q.p[2].Sub(q.p[0])).Sub(unit(d.ports[k].dir)).Length(), 1e-9) << k;
    }
  }
}

TEST_F(MemberMsgs, SizeQueryWithAMemberTestsOnlyThatMemberAndTakesTheNearest) {
  B_FigNode* a = make("PIPESGPW", {0, 0, 0}, {2000, 0, 0}, 50, 50);
  B_FigNode* b = make("PIPESGPW", {0, 40, 0}, {2000, 40, 0}, 50, 50);
  ASSERT_TRUE(a && b);
  tagZFG_BziGetSizeParm q;
  q.pt = {1000, 30};
  EXPECT_EQ(zfigBziGetSize(nullptr, 1, 0, &q, nullptr), ZFG_SIZE_SIDE);
  EXPECT_EQ(q.node, b);
  EXPECT_EQ(q.pipeSize, 50);
  tagZFG_BziGetSizeParm qa;
  qa.pt = {1000, 38};
  EXPECT_EQ(zfigBziGetSize(a, 1, 1, &qa, nullptr), ZFG_SIZE_NONE);   // 38 from a's axis: outside its half size
  qa.pt = {1000, 20};
  EXPECT_EQ(zfigBziGetSize(a, 1, 1, &qa, nullptr), ZFG_SIZE_SIDE);
  EXPECT_EQ(qa.node, a);
  EXPECT_EQ(zfigBziGetSize(nullptr, 1, 0, nullptr, nullptr), ZFG_SIZE_NONE);
}

}  // namespace

namespace {

// Equipment with a free duct port and a pipe port joined to a pipe, each with its port figure;
// the pipe port keeps class data of its own.
struct Equipment {
  B_FigNode* unit = nullptr;
  B_FigNode* pipe = nullptr;
  void build(BGB_CSheet* sheet) {
    unit = hs::fig::createFigure(sheet, 0x50120);
    pipe = hs::fig::createFigure(sheet, FIG_KIND_MEMBER);
    FigPort duct;
    duct.pos = {0, 500, 1000};
    duct.dir = {0, 1, 0};
    duct.size[0] = 300;
    duct.size[1] = 200;
    std::memcpy(duct.family, "DDCT", 4);
    FigPort water = duct;
    water.pos = {500, 0, 300};
    water.dir = {1, 0, 0};
    water.size[0] = 25;
    std::memcpy(water.family, "PIPE", 4);
    water.partner = pipe->id;
    water.partnerPort = 0;
    water.joint = 2;
    hs::fig::data(unit)->ports = {duct, water};
    FigPort back = water;
    back.partner = unit->id;
    back.partnerPort = 1;
    hs::fig::data(pipe)->ports = {back};
    hs::fig::touch(unit);
    hs::fig::touch(pipe);
    hs::fig::createFigure(sheet, FIG_KIND_PORT, unit);
    B_FigNode* waterFig = hs::fig::createFigure(sheet, FIG_KIND_PORT, unit);
    ZFG_PortClass kept;
    kept.cls = 0;
    kept.subKind = 7;
    kept.usage = 24;
    auto g = hs::fig::data(waterFig)->attrs[ZFG_PORT_CLASS_GROUP];
    g.resize(sizeof kept);
    std::memcpy(g.data(), &kept, sizeof kept);
  }
};

TEST_F(MemberMsgs, PortListAndPortClassOfEquipment) {
  Equipment eq;
  eq.build(sheet);
  ZFG_PortListReply r;
  ASSERT_EQ(bobjSend(eq.unit, ZFG_MSG_PORT_LIST, &r), 0);
  ASSERT_EQ(r.ports.GetSize(), 2u);
  const ZFG_PortEntry& d = r.ports[0];
  EXPECT_EQ(d.family, 0x0000);
  EXPECT_EQ(d.conn, 0xFF);
  EXPECT_EQ(d.joinedId, -1);
  EXPECT_EQ(d.usage, 254);
  EXPECT_EQ(d.size1, 300);
  EXPECT_NEAR(d.point.y, 500, 1e-9);
  EXPECT_LT(d.body.y, d.point.y);   // the body side lies behind the connection point
  const ZFG_PortEntry& w = r.ports[1];
  EXPECT_EQ(w.family, 0x2000);
  EXPECT_EQ(w.joinedId, static_cast<int32_t>(eq.pipe->id));
  EXPECT_EQ(w.conn, 2);
  EXPECT_EQ(w.joined, 1);
  EXPECT_EQ(w.usage, 24);

  std::vector<B_FigNode*> figs = hs::fig::children(eq.unit);
  ASSERT_EQ(figs.size(), 2u);
  ZFG_PortClass c0, c1;
  EXPECT_EQ(bobjSend(figs[0], ZFG_MSG_PORT_CLASS, &c0), 0);
  EXPECT_EQ(c0.cls, 2);
  EXPECT_EQ(c0.usage, 254);
  EXPECT_EQ(bobjSend(figs[1], ZFG_MSG_PORT_CLASS, &c1), 0);
  EXPECT_EQ(c1.cls, 0);
  EXPECT_EQ(c1.subKind, 7);
  EXPECT_EQ(c1.size1, 25);
  EXPECT_EQ(bobjSend(eq.unit, ZFG_MSG_PORT_CLASS, &c1), FIG_MSG_REFUSED);   // not a port figure

  // A deleted partner frees the port.
  ASSERT_EQ(bobjDelete(eq.pipe, 0), 0);
  ZFG_PortListReply again;
  ASSERT_EQ(bobjSend(eq.unit, ZFG_MSG_PORT_LIST, &again), 0);
  EXPECT_EQ(again.ports[1].conn, 0xFF);

  // A pick at a port of the equipment answers the port code.
  tagZFG_BziGetSizeParm q;
  q.pt = {10, 495};
  EXPECT_EQ(zfigBziGetSize(nullptr, 1, 0, &q, nullptr), ZFG_SIZE_PORT);
  EXPECT_EQ(q.node, eq.unit);
  EXPECT_EQ(q.endNo, 0);
}

TEST_F(MemberMsgs, MessageHandlersStayInTheConnectionTable) {
  EXPECT_EQ(bfigGetConnectTbl(0), nullptr);
  auto* h = new ZFG_CShConnMessageConnect(5);
  {
    BFG_CConnectMng scope;
    scope.Begin();
    EXPECT_EQ(bfigConnectTblEntry(h, 1), 1);
  }   // the scope's end does not run or drop it
  ASSERT_EQ(bfigGetConnectTbl(0), h);
  EXPECT_EQ(bfigGetConnectTbl(0)->MessageId(), ZFG_SHCONN_MESSAGE);
  EXPECT_EQ(bfigGetConnectTbl(1), nullptr);
  hs::resetAll();   // the table is host state: emptied (and its entries freed) by a reset
  EXPECT_EQ(bfigGetConnectTbl(0), nullptr);
}

TEST_F(MemberMsgs, SizeAnnotationIsMadeOnTheMemberAndFollowsItsLeader) {
  B_FigNode* a = make("DDCTD01STT", {0, 0, 0}, {3000, 0, 0}, 400, 300);
  B_FigNode* b = make("DDCTD01STT", {0, 1000, 0}, {3000, 1000, 0}, 500, 250);
  tagACD_TextPlaceParm p;
  p.kind = 2;
  p.member = a;
  p.x = 1500;
  p.y = 0;
  p.group = 3;
  p.coneFlag = 1;
  B_FigNode* t = bobjCreate(sheet, 0x50070, ZBO_CREATE_SIZE, &p, 1);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(hs::fig::data(t)->text, "400x300");
  EXPECT_EQ(bfigGetConnect(t, ZBO_LINK_FIRST), a);
  EXPECT_EQ(Z_CBokiBziCone(a).GetConeCnt(1, -1), 1);
  EXPECT_EQ(bobjSend(t, ZBO_MSG_IS_MANUAL, nullptr), 0);
  struct {
    void* data = nullptr;
    int32_t zero = 0;
  } lead;
  ASSERT_EQ(bobjSend(t, ZBO_MSG_LEAD_DATA, &lead), 0);
  ASSERT_NE(lead.data, nullptr);
  EXPECT_EQ(static_cast<ZBO_BokiRec*>(lead.data)->group, 3);
  std::free(lead.data);

  struct {
    B_FigNode* member;
    uint32_t word;
    uint8_t one = 1, zero = 0;
    int32_t index = -1;
  } target{b, 1};
  ASSERT_EQ(bobjSend(t, ZBO_MSG_LEAD_TARGET, &target), 0);
  EXPECT_EQ(Z_CBokiBziCone(a).GetCnt(), 0);
  EXPECT_EQ(Z_CBokiBziCone(b).GetCone(0), t);

  // The leaders of the old member that bend at the text go with it to the new one; a leader
  // that bends elsewhere stays.
  B_FigNode* c = make("DDCTD01STT", {0, 2000, 0}, {3000, 2000, 0}, 400, 300);
  B_FigNode* toText = make("DDCTD01STT", {1500, -500, 0}, {1500, 0, 0}, 100, 100);
  B_FigNode* elsewhere = make("DDCTD01STT", {500, -500, 0}, {500, 0, 0}, 100, 100);
  ASSERT_EQ(hs::fig::data(toText)->points.at(1).x, hs::fig::data(t)->points.at(0).x);
  ASSERT_EQ(hs::fig::data(toText)->points.at(1).y, hs::fig::data(t)->points.at(0).y);
  bfigSetConnect(b, ZBO_LEAD_FIRST, toText);
  bfigSetConnect(toText, ZBO_LEAD_FIRST, b);
  bfigSetConnect(b, ZBO_LEAD_FIRST + 1, elsewhere);
  bfigSetConnect(elsewhere, ZBO_LEAD_FIRST, b);
  target.member = c;
  ASSERT_EQ(bobjSend(t, ZBO_MSG_LEAD_TARGET, &target), 0);
  EXPECT_EQ(bfigGetConnect(toText, ZBO_LEAD_FIRST), c);
  EXPECT_EQ(bfigGetConnect(c, ZBO_LEAD_FIRST), toText);
  EXPECT_EQ(bfigGetConnect(b, ZBO_LEAD_FIRST), nullptr);
  EXPECT_EQ(bfigGetConnect(elsewhere, ZBO_LEAD_FIRST), b);
  EXPECT_EQ(bfigGetConnect(b, ZBO_LEAD_FIRST + 1), elsewhere);
  b = c;

  ASSERT_EQ(bobjSend(t, ZBO_MSG_DELETE, nullptr), 0);
  EXPECT_FALSE(bfigIsAlive(t));
  EXPECT_EQ(Z_CBokiBziCone(b).GetCnt(), 0);
  // No member: no size annotation.
  tagACD_TextPlaceParm none;
  EXPECT_EQ(bobjCreate(sheet, 0x50070, ZBO_CREATE_SIZE, &none, 1), nullptr);
}

TEST_F(MemberMsgs, TheSizeTextOfARefrigerantPipeIsOfThePairsFormAndAnswersThePair) {
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  partRecord(&rec, &attr, zum, sheet, "JREIR01STT", {0, 0, 0}, {{3000, 0, 0}, {0, 0, 1}});
  sizes(&attr, 0, 0, 4, 0);
  for (int k = 0; k < 4; ++k) attr.refr1[k] = 15.88, attr.refr2[k] = 9.52;
  B_FigNode* pipe = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_NE(pipe, nullptr);
  B_FigNode* duct = make("DDCTD01STT", {0, 1000, 0}, {3000, 1000, 0}, 400, 300);
  struct Reply {
    void* data = nullptr;
    int32_t zero = 0;
  };
  auto text = [&](B_FigNode* member) {
    tagACD_TextPlaceParm p;
    p.kind = 2;
    p.member = member;
    p.x = 1500;
    return bobjCreate(sheet, 0x50070, ZBO_CREATE_SIZE, &p, 1);
  };
  auto form = [](B_FigNode* t) {
    Reply r;
    EXPECT_EQ(bobjSend(t, ZBO_MSG_LEAD_DATA, &r), 0);
    const uint16_t f = r.data ? static_cast<ZBO_BokiRec*>(r.data)->reserved2 : 0xFFFF;
    std::free(r.data);
    return f;
  };
  B_FigNode* t = text(pipe);
  B_FigNode* d = text(duct);
  ASSERT_TRUE(t && d);
  EXPECT_EQ(form(t), ZBO_SIZE_FORM_REFRIGERANT);
  EXPECT_EQ(form(d), 0);
  // The pair as doubles; the whole-number item is not the refrigerant text's.
  Reply real;
  ASSERT_EQ(bobjSend(t, ZBO_MSG_SIZE_ITEM_REAL, &real), 0);
  ASSERT_NE(real.data, nullptr);
  const auto* item = static_cast<const ZBO_SizeItemReal*>(real.data);
  EXPECT_EQ(item->memberKind, 4);
  EXPECT_DOUBLE_EQ(item->size1, 15.88);
  EXPECT_DOUBLE_EQ(item->size2, 9.52);
  std::free(real.data);
  Reply whole;
  EXPECT_EQ(bobjSend(t, ZBO_MSG_SIZE_ITEM, &whole), FIG_MSG_REFUSED);
  // A duct's size text of form 0 has no such item.
  Reply none;
  EXPECT_EQ(bobjSend(d, ZBO_MSG_SIZE_ITEM_REAL, &none), FIG_MSG_REFUSED);
  EXPECT_EQ(none.data, nullptr);
}

}  // namespace
