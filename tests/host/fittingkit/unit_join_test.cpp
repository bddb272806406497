// A placed unit (equipment) among members: asked for its joint information, the part engine joins
// each of its open ports to a member end that meets it there, as a unit's placement does; moved by
// a displacement, the unit takes its ports and port figures along and they leave their partners.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "figstore.h"
#include "partengine.h"
#include "zco_compdisp.h"
#include "figstore_internal.h"
#include "part_drawing.h"

namespace {

class UnitJoin : public PartDrawing {
 protected:
  // A unit with one port, a copy of `like` facing the other way at `at`.
  B_FigNode* unit(const FigPort& like, tagRPT3 at) {
    B_FigNode* u = hs::fig::createFigure(sheet, 0x50120);
    FigPort p = like;
    p.pos = at;
    p.dir = {-like.dir.x, -like.dir.y, -like.dir.z};
    p.partner = 0;
    p.partnerPort = -1;
    hs::fig::data(u)->ports = {p};
    hs::fig::createFigure(sheet, FIG_KIND_PORT, u);
    return u;
  }
};

TEST_F(UnitJoin, AUnitsOpenPortJoinsTheMemberEndThatMeetsIt) {
  B_FigNode* d = duct({0, 0, 0}, {3000, 0, 0});
  ASSERT_NE(d, nullptr);
  const FigPort end = hs::fig::data(d)->ports[1];
  struct Case {
    tagRPT3 at;
    double width;   // of the unit's port
    bool joined;
  };
  for (const Case c : {Case{{3000, 0, 0}, 400, true}, Case{{3001, 0, 0}, 400, false}, Case{{3000, 0, 0}, 500, false}}) {
    SCOPED_TRACE(c.at.x + c.width);
    FigPort like = end;
    like.size[0] = c.width;
    B_FigNode* u = unit(like, c.at);
    EXPECT_EQ(zfigSetBziSetugoInfo(u, 0, 0, nullptr, nullptr), 1);
    EXPECT_EQ(hs::fig::data(u)->ports[0].partner == d->id, c.joined);
    EXPECT_EQ(hs::fig::data(d)->ports[1].partner == u->id, c.joined);
    ASSERT_EQ(bobjDelete(u, 0), 0);
  }
  // A figure that is neither a part nor a unit is no part: nothing to join.
  EXPECT_EQ(zfigSetBziSetugoInfo(hs::fig::createFigure(sheet, 0x120), 0, 0, nullptr, nullptr), 0);
}

// A member laid up to a unit's free port is joined to it both ways when it faces the port with
// the same joint family and the same size (to half a millimetre); otherwise the port stays free.
TEST_F(UnitJoin, AMemberLaidToAUnitsPortJoinsItWhenFamilyAndSizeMatch) {
  struct Kind {
    const char* code;
    uint16_t w, h;
    uint8_t sysKind;
    bool bent;   // laid along a polyline (a flexible duct)
  };
  const Kind kinds[] = {{"DDCTD01STT", 400, 300, 2, false},
                        {"DSPID01STT", 200, 0, 2, false},
                        {"DFLXDFL001", 200, 0, 2, true},
                        {"PIPEPSGP", 50, 0, 0, false}};
  // How the unit's port differs from the member's end that meets it.
  struct Case {
    const char* what;
    double widthBy;   // added to the port's first size
    bool sameWay;     // the port faces the way the member's end does instead of against it
    const char* family;   // another joint family for the port, or none
    bool joined;
  };
  const Case cases[] = {{"matching", 0, false, nullptr, true},
                        {"half a millimetre wider", 0.5, false, nullptr, true},
                        {"0.6 mm wider", 0.6, false, nullptr, false},
                        {"facing away", 0, true, nullptr, false},
                        {"another family", 0, false, "JREI", false}};
  const tagRPT3 s{0, 0, 0}, e{3000, 0, 0};
  auto lay = [&](const Kind& k) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    std::vector<tagRPT3> pts;
    if (k.bent) pts = {{1000, 0, 0}, {1000, 1000, 0}, {3000, 1000, 0}, {3000, 0, 0}, {3000, 0, 1}};
    else pts = {e, {s.x, s.y, s.z + 1}};
    partRecord(&rec, &attr, zum, sheet, k.code, s, pts);
    sizes(&attr, k.w, k.h, k.sysKind, 0);
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  };
  for (const Kind& k : kinds) {
    // The end the member makes there, as the unit's port is to meet it.
    B_FigNode* probe = lay(k);
    ASSERT_NE(probe, nullptr) << k.code;
    const FigPort end = hs::fig::data(probe)->ports.at(1);
    ASSERT_LT(end.pos.Sub(e).Length(), 1e-9) << k.code;
    ASSERT_EQ(bobjDelete(probe, 0), 0);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(k.code) + ": " + c.what);
      FigPort like = end;
      like.size[0] += c.widthBy;
      if (c.sameWay) like.dir = {-like.dir.x, -like.dir.y, -like.dir.z};
      if (c.family) {
        std::memset(like.family, 0, sizeof like.family);
        std::memcpy(like.family, c.family, strnlen(c.family, sizeof like.family));
      }
      B_FigNode* u = unit(like, e);
      // Its base point stands back from the port, inside the unit.
      hs::fig::data(u)->points = {{e.x + 500, e.y, e.z}, e};
      hs::fig::touch(u);
      B_FigNode* m = lay(k);
      ASSERT_NE(m, nullptr);
      EXPECT_EQ(zfigSetBziSetugoInfo(m, 0, 0, nullptr, nullptr), 1);
      EXPECT_EQ(hs::fig::data(m)->ports[1].partner == u->id, c.joined);
      EXPECT_EQ(hs::fig::data(u)->ports[0].partner == m->id, c.joined);
      if (c.joined) { EXPECT_EQ(hs::fig::data(u)->ports[0].partnerPort, 1); }
      ASSERT_EQ(bobjDelete(m, 0), 0);
      ASSERT_EQ(bobjDelete(u, 0), 0);
    }
  }
}

// A unit's pipe port read from a component file holds the nominal size only: a pipe of that size
// laid to it is joined (its outside diameter has nothing to meet); another nominal size is not,
// nor a rectangular duct to a port without a height.
TEST_F(UnitJoin, APipePortWithItsNominalSizeOnlyJoinsAPipeOfThatSize) {
  struct Case {
    const char* code;
    uint16_t w, h;
    uint8_t sysKind;
    double portSize;
    bool joined;
  };
  const Case cases[] = {{"PIPEPSGP", 50, 0, 0, 50, true},
                        {"PIPEPSGP", 50, 0, 0, 65, false},
                        {"DDCTD01STT", 400, 300, 2, 400, false}};
  const tagRPT3 s{0, 0, 0}, e{3000, 0, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " to " + std::to_string(c.portSize));
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, c.code, s, {e, {s.x, s.y, s.z + 1}});
    sizes(&attr, c.w, c.h, c.sysKind, 0);
    B_FigNode* m = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_NE(m, nullptr);
    FigPort like = hs::fig::data(m)->ports.at(1);
    like.size[0] = c.portSize;
    like.size[1] = 0;
    ASSERT_EQ(bobjDelete(m, 0), 0);
    B_FigNode* u = unit(like, e);
    hs::fig::data(u)->points = {{e.x + 500, e.y, e.z}, e};
    hs::fig::touch(u);
    m = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(zfigSetBziSetugoInfo(m, 0, 0, nullptr, nullptr), 1);
    EXPECT_EQ(hs::fig::data(m)->ports[1].partner == u->id, c.joined);
    EXPECT_EQ(hs::fig::data(u)->ports[0].partner == m->id, c.joined);
    ASSERT_EQ(bobjDelete(m, 0), 0);
    ASSERT_EQ(bobjDelete(u, 0), 0);
  }
}

TEST_F(UnitJoin, AMovedUnitTakesItsPortsAlongAndLetsGoOfItsPartner) {
  B_FigNode* d = duct({0, 0, 0}, {3000, 0, 0});
  ASSERT_NE(d, nullptr);
  B_FigNode* u = unit(hs::fig::data(d)->ports[1], {3000, 0, 0});
  hs::fig::data(u)->points = {{3500, 0, 0}, {3501, 0, 0}};
  ASSERT_EQ(zfigSetBziSetugoInfo(u, 0, 0, nullptr, nullptr), 1);
  ASSERT_EQ(hs::fig::data(d)->ports[1].partner, u->id);
  tagRPT3 by{-500, 200, 0};
  ASSERT_EQ(bobjSend(u, ZCO_MSG_MOVE, &by), 0);
  EXPECT_DOUBLE_EQ(hs::fig::data(u)->points[0].x, 3000);
  EXPECT_DOUBLE_EQ(hs::fig::data(u)->points[0].y, 200);
  EXPECT_DOUBLE_EQ(hs::fig::data(u)->ports[0].pos.x, 2500);
  EXPECT_DOUBLE_EQ(hs::fig::data(u)->ports[0].pos.y, 200);
  EXPECT_EQ(hs::fig::data(u)->ports[0].partner, 0u);
  EXPECT_EQ(hs::fig::data(d)->ports[1].partner, 0u);
  // Back where the duct ends, it joins it again.
  tagRPT3 back{500, -200, 0};
  ASSERT_EQ(bobjSend(u, ZCO_MSG_MOVE, &back), 0);
  EXPECT_EQ(zfigSetBziSetugoInfo(u, 0, 0, nullptr, nullptr), 1);
  EXPECT_EQ(hs::fig::data(d)->ports[1].partner, u->id);
  // A move without its displacement is refused.
  EXPECT_NE(bobjSend(u, ZCO_MSG_MOVE, nullptr), 0);
}

}  // namespace
