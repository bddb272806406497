// Route library: member readers on equipment ports, duct ends in a section, the inter-sheet
// connection message and the member size query.
#include "part_drawing.h"

#include "Acmdrolb.h"
#include "codekit.h"
#include "framekit.h"
#include "member_msgs.h"
#include "ventui.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "AcmdRouteSizeRec.h"

namespace {

class Equipment : public PartDrawing {
 protected:
  // A unit with a rectangular port (free), a round port and a pipe port joined to a refrigerant
  // pipe's end 1; every port has its port figure, the pipe port keeps class data.
  void build() {
    unit = figure(0x50120);
    refr = figure();
    put(refr, BZA_BASIC, basic(0x3000));
    ZBA_ReibEnd r1{};
    r1.end = 1, r1.sizeA = 9.52f, r1.sizeB = 15.88f;
    put(refr, BZA_REIB_ENDS, std::vector<ZBA_ReibEnd>{r1});
    hs::test::PortView rect = port("DDCT", {0, 500, 1000}, 400, 250);
    hs::test::PortView round = port("DSPI", {-500, 0, 1000}, 200, 0);
    hs::test::PortView water = port("PIPE", {500, 0, 300}, 25, 0);
    water.partner = refr->id;
    water.partnerPort = 1;
    water.joint = 2;
    hs::test::setPorts(unit, {rect, round, water});
    hs::test::PortView back = water;
    back.partner = unit->id;
    back.partnerPort = 2;
    hs::test::setPorts(refr, {hs::test::PortView{}, back});
    for (int i = 0; i < 3; ++i) ports[i] = hs::test::makeFigure(sheet, FIG_KIND_PORT, unit);
    ZFG_PortClass kept;
    kept.cls = 0;
    kept.usage = 24;
    kept.subKind = 3;
    hs::test::setAttrGroup(ports[2], ZFG_PORT_CLASS_GROUP, bzaBlock(kept));
  }
  static hs::test::PortView port(const char* fam, tagRPT3 at, double w, double h) {
    hs::test::PortView p;
    p.pos = at;
    p.dir = {1, 0, 0};
    p.size[0] = w;
    p.size[1] = h;
    p.family = std::string(fam, 4);
    return p;
  }
  B_FigNode* unit = nullptr;
  B_FigNode* refr = nullptr;
  B_FigNode* ports[3] = {};
};

TEST_F(Equipment, EndSizesOfPortsInPlanAndSection) {
  build();
  tagACD_RouteSize s{};
  acmdReadMemberConnectInfo(zum, int32_t(unit->id), 0, &s);
  EXPECT_EQ(s.size1, 400);
  EXPECT_EQ(s.size2, 250);
  acmdReadMemberConnectInfo(zum, int32_t(unit->id), 1, &s);
  EXPECT_EQ(s.size1, 200);
  EXPECT_EQ(s.size2, 0);
  // Joined to a refrigerant pipe: that pipe's end gives the two diameters.
  s = {};
  acmdReadMemberConnectInfo(zum, int32_t(unit->id), 2, &s);
  EXPECT_FLOAT_EQ(float(s.sizeA), 9.52f);
  EXPECT_FLOAT_EQ(float(s.sizeB), 15.88f);
  s = {};
  s.size1 = 7;
  acmdReadMemberConnectInfo(zum, int32_t(unit->id), 5, &s);   // no such port
  EXPECT_EQ(s.size1, 7);

  zum->side.SetKindOfPlan(BGB_PLAN_SECTION);
  acmdReadMemberConnectInfo(zum, int32_t(unit->id), 0, &s);
  EXPECT_EQ(s.size1, 250);
  EXPECT_EQ(s.size2, 400);
  // A duct end held height first reads in order in a section.
  B_FigNode* rect = figure();
  put(rect, BZA_BASIC, basic(0x0000));
  ZBA_DuctEnd e0{};
  e0.end = 0, e0.size1 = 600, e0.size2 = 300, e0.orient = 2;
  put(rect, BZA_DUCT_ENDS, std::vector<ZBA_DuctEnd>{e0});
  acmdReadMemberConnectInfo(zum, int32_t(rect->id), 0, &s);
  EXPECT_EQ(s.size1, 600);
  EXPECT_EQ(s.size2, 300);
}

TEST_F(Equipment, RouteAttributesAndJoinedMemberOfAPort) {
  build();
  uint8_t cls = 9, cat = 9, sub = 9;
  int16_t usage = -5;
  ASSERT_EQ(acmdGetMemberRouteAttr(unit, tagRPT{501, 2}, &cls, &cat, &usage, &sub), 1);
  EXPECT_EQ(cls, 0);
  EXPECT_EQ(cat, 24);
  EXPECT_EQ(sub, 3);
  EXPECT_GE(usage, 0);
  // The rectangular port: class 2 by its family, unset classification from the current usage.
  ASSERT_EQ(acmdGetMemberRouteAttr(unit, tagRPT{0, 499}, &cls, &cat, &usage, &sub), 1);
  EXPECT_EQ(cls, 2);

  int32_t id = int32_t(unit->id), joined = -1;
  int16_t kind = 0;
  uint8_t conn = 0;
  acmdReadConnectedMemberInfo(zum, &id, 0, &joined, &kind, &conn);   // the first joined port
  EXPECT_EQ(joined, int32_t(refr->id));
  EXPECT_EQ(conn, 2);
  EXPECT_EQ(kind, 0x3000);   // the joined pipe's family word
  acmdReadConnectedMemberInfo(zum, &id, 1, &joined, &kind, &conn);
  EXPECT_EQ(joined, 0);
  EXPECT_EQ(kind, 255);
}

TEST_F(Equipment, ConnectionMessageIsRegisteredOnce) {
  acmdRegisterShConnMessage(0, 0);
  ASSERT_NE(bfigGetConnectTbl(0), nullptr);
  auto* e = static_cast<ZFG_CShConnMessageConnect*>(bfigGetConnectTbl(0));
  EXPECT_EQ(e->zid, BGB_sCSys.curZid);
  EXPECT_EQ(e->Parameter(), 0);
  acmdRegisterShConnMessage(0, 7);   // fills the empty parameter
  acmdRegisterShConnMessage(0, 9);   // a set parameter stays
  EXPECT_EQ(bfigGetConnectTbl(1), nullptr);
  EXPECT_EQ(e->Parameter(), 7);
}

TEST_F(Equipment, MemberSizeQueryTakesTheCurrentClassDefaults) {
  B_FigNode* d = duct({0, 0, 0}, {3000, 0, 0});
  ASSERT_NE(d, nullptr);
  tagZFG_BziGetSizeParm q;
  q.pt = {1500, 50};
  q.zid = zum->zid;
  EXPECT_EQ(acmdReadMemberSize(d, 1, 1, &q, nullptr), ZFG_SIZE_SIDE);
  EXPECT_EQ(q.node, d);
  EXPECT_TRUE(q.portMode == 2 || q.portMode == 3);
  tagZFG_BziGetSizeParm miss;
  miss.pt = {1500, 900};
  miss.zid = zum->zid;
  EXPECT_EQ(acmdReadMemberSize(d, 1, 1, &miss, nullptr), ZFG_SIZE_NONE);
}

}  // namespace
