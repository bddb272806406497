// Equipment port figures: their state (free or joined, with the joint kind), their form (a point
// inside the equipment, then the connection point), and the reference point
// of a figure.
#include <gtest/gtest.h>

#include <cstring>

#include "figref.h"
#include "figstore.h"
#include "forms.h"
#include "zfg_portstate.h"
#include "figstore_internal.h"
#include "part_drawing.h"

namespace {

// Checks what figures answer when asked for port state, port form and reference point. The fixture
// builds one unit with two ports and hangs a port figure under it for each, so the tests reach a
// port through the unit's child index. One test joins a port to a duct by hand, reads both port
// figures, then deletes the duct and reads again. The others send the same requests to the unit
// and a duct, which are not port figures, and compare reference points.
class PortState : public PartDrawing {
 protected:
  // A unit at (1000, 2000, 0) with a port at (500, 2000, 150) facing -x and one at (1500, 2000,
  // 150) facing +y, and its two port figures.
  B_FigNode* unit() {
    B_FigNode* u = hs::fig::createFigure(sheet, 0x50120);
    hs::fig::data(u)->points = {{1000, 2000, 0}, {1001, 2000, 0}};
    FigPort a, b;
    a.pos = {500, 2000, 150};
    a.dir = {-1, 0, 0};
    b.pos = {1500, 2000, 150};
    b.dir = {0, 1, 0};
    std::memcpy(a.family, "DDCT", 4);
    std::memcpy(b.family, "DSPI", 4);
    hs::fig::data(u)->ports = {a, b};
    // No port number is passed here; the tests expect child 0 to answer for port a and child 1 for
    // port b.
    hs::fig::createFigure(sheet, FIG_KIND_PORT, u);
    hs::fig::createFigure(sheet, FIG_KIND_PORT, u);
    return u;
  }
};

TEST_F(PortState, PortFiguresTellWhetherTheyAreFreeAndWhereTheyLead) {
  B_FigNode* u = unit();
  B_FigNode* d = duct({1500, 2000, 150}, {1500, 4000, 150});
  FigPort& joined = hs::fig::data(u)->ports[1];
  // Only the unit's side of the joint is written here, and that is enough for the port to report
  // it.
  joined.partner = d->id;
  joined.partnerPort = 0;
  joined.joint = 3;
  struct Case {
    int child;
    uint8_t conn;
    int16_t partner;
    tagRPT3 body, at;
  };
  // The body point lies 100 behind the connection point, against the facing: 500 - (-1 * 100) =
  // 600 in x for port 0, 2000 - 100 = 1900 in y for port 1. A free port reports conn 255 and
  // partner -1.
  const Case cases[] = {{0, 255, -1, {600, 2000, 150}, {500, 2000, 150}},
                        {1, 3, static_cast<int16_t>(d->id), {1500, 1900, 150}, {1500, 2000, 150}}};
  for (const Case& c : cases) {
    B_FigNode* port = bfigNodeChild(u, c.child);
    ASSERT_NE(port, nullptr) << c.child;
    ZFG_PortState s;
    EXPECT_EQ(bobjSend(port, ZFG_MSG_PORT_STATE, &s), 0) << c.child;
    EXPECT_EQ(s.conn, c.conn) << c.child;
    EXPECT_EQ(s.partnerId, c.partner) << c.child;
    B_CFormVctPt f;
    ASSERT_EQ(zfigPortFigForm(port, &f), 1) << c.child;
    ASSERT_EQ(f.GetNum(), 2u);
    EXPECT_EQ(f.GetPt(0).x, c.body.x);
    EXPECT_EQ(f.GetPt(0).y, c.body.y);
    EXPECT_EQ(f.GetPt(1).x, c.at.x);
    EXPECT_EQ(f.GetPt(1).y, c.at.y);
    EXPECT_EQ(f.GetPt(1).z, c.at.z);
  }
  // A partner that is gone leaves the port free.
  bobjDelete(d, 0);
  ZFG_PortState s;
  // The test does not reset the port's partner itself after the deletion.
  EXPECT_EQ(bobjSend(bfigNodeChild(u, 1), ZFG_MSG_PORT_STATE, &s), 0);
  EXPECT_EQ(s.conn, 255);
}

TEST_F(PortState, OtherFiguresHaveNoPortStateOrForm) {
  B_FigNode* u = unit();
  B_FigNode* d = duct({0, 0, 0}, {1000, 0, 0});
  for (B_FigNode* n : {u, d}) {
    ZFG_PortState s;
    EXPECT_EQ(bobjSend(n, ZFG_MSG_PORT_STATE, &s), FIG_MSG_REFUSED);
    B_CFormVctPt f;
    EXPECT_EQ(zfigPortFigForm(n, &f), 0);
    EXPECT_EQ(f.GetNum(), 0u);
  }
}

TEST_F(PortState, TheReferencePointIsWhereTheFigureWasPlaced) {
  B_FigNode* u = unit();
  B_FigNode* d = duct({300, 400, 50}, {1000, 400, 50});
  struct Case {
    B_FigNode* node;
    tagRPT3 want;
  };
  // For the unit this is the first of its two points, not (1001, 2000, 0).
  for (const Case& c : {Case{u, {1000, 2000, 0}}, Case{d, {300, 400, 50}}}) {
    tagRPT3 p;
    EXPECT_EQ(bobjSend(c.node, FIG_MSG_REFERENCE_POINT, &p), 0);
    EXPECT_EQ(p.x, c.want.x);
    EXPECT_EQ(p.y, c.want.y);
    EXPECT_EQ(p.z, c.want.z);
  }
  tagRPT3 p;
  // Same kind as the unit, but given no points here, so the request is refused.
  EXPECT_EQ(bobjSend(figure(0x50120), FIG_MSG_REFERENCE_POINT, &p), FIG_MSG_REFUSED);
}

}  // namespace
