// Linking a fitting into the pipes it stands on (figure message 0x50003): the pipe is cut at the
// fitting's two run ports and both pieces are joined to it; a fitting off the pipe changes
// nothing; one at the pipe's free end is only joined.
#include <gtest/gtest.h>
#include <cstring>
#include <vector>
#include "figstore.h"
#include "partengine.h"
#include "zfg_linkin.h"
#include "figstore_internal.h"
#include "partengine_internal.h"
#include "part_drawing.h"

namespace {

class LinkIn : public PartDrawing {
 protected:
  // A refrigerant pipe line along the points, of 15.88 and 9.52.
  B_FigNode* line(const std::vector<tagRPT3>& pts) {
    std::vector<tagRPT3> after(pts.begin() + 1, pts.end());
    after.push_back({pts.back().x, pts.back().y, pts.back().z + 1});
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "ZCU1HFK001", pts[0], after);
    attr.refr1[0] = 15.88;
    attr.refr2[0] = 9.52;
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  // A unit with ports at the points, facing the directions, of the pipe's sizes.
  B_FigNode* fitting(const std::vector<std::pair<tagRPT3, tagRPT3>>& ports) {
    B_FigNode* u = hs::fig::createFigure(sheet, 0x50120);
    for (const auto& [at, dir] : ports) {
      FigPort p;
      p.pos = at;
      p.dir = dir;
      p.size[0] = 15.88;
      p.size[1] = 9.52;
      std::memcpy(p.family, "JREI", 4);
      hs::fig::data(u)->ports.push_back(p);
      hs::fig::createFigure(sheet, FIG_KIND_PORT, u);
    }
    hs::fig::data(u)->points = {ports.front().first};
    return u;
  }
  int send(B_FigNode* fit, std::vector<B_FigNode*> members) {
    ZFG_LinkInParm parm;
    B_CAEAR<B_FigNode*> list(2, 2);
    for (B_FigNode* m : members) list.Add(m);
    parm.nodes = &list;
    return bobjSend(fit, ZFG_MSG_LINK_IN, &parm);
  }
  static std::vector<tagRPT3> axis(B_FigNode* n) {
    std::vector<tagRPT3> v = hs::fit::partOf(n)->axis;
    v.pop_back();
    return v;
  }
  std::vector<B_FigNode*> pipes() {
    std::vector<B_FigNode*> out;
    for (B_FigNode* f : hs::fig::figures(zum))
      if (bfigIsAlive(f) && hs::fit::partOf(f)) out.push_back(f);
    return out;
  }
};

TEST_F(LinkIn, CutsThePipeAtTheFittingsRunPortsOnTheLegItStandsOn) {
  struct Case {
    const char* what;
    std::vector<tagRPT3> pipe;
    tagRPT3 in, out, dir;   // the fitting's two run ports on the pipe and the way along it
    std::vector<tagRPT3> near, far;
  };
  const Case cases[] = {
      {"one leg", {{0, 0, 0}, {4000, 0, 0}}, {1850, 0, 0}, {2150, 0, 0}, {1, 0, 0},
       {{0, 0, 0}, {1850, 0, 0}}, {{2150, 0, 0}, {4000, 0, 0}}},
      {"the second of three legs", {{0, 0, 0}, {1000, 0, 0}, {1000, 3000, 0}, {2000, 3000, 0}},
       {1000, 1200, 0}, {1000, 1500, 0}, {0, 1, 0},
       {{0, 0, 0}, {1000, 0, 0}, {1000, 1200, 0}}, {{1000, 1500, 0}, {1000, 3000, 0}, {2000, 3000, 0}}},
      // given in the other order, the ports still cut the pipe in its own way
      {"ports given far first", {{0, 0, 0}, {4000, 0, 0}}, {2150, 0, 0}, {1850, 0, 0}, {-1, 0, 0},
       {{0, 0, 0}, {1850, 0, 0}}, {{2150, 0, 0}, {4000, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hs::resetAll();
    SetUp();
    B_FigNode* p = line(c.pipe);
    ASSERT_NE(p, nullptr);
    const tagRPT3 back{-c.dir.x, -c.dir.y, -c.dir.z};
    B_FigNode* f = fitting({{c.in, back}, {c.out, c.dir}});
    ASSERT_EQ(send(f, {p}), 0);
    std::vector<B_FigNode*> all = pipes();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], p);
    const std::vector<tagRPT3> a = axis(all[0]), b = axis(all[1]);
    ASSERT_EQ(a.size(), c.near.size());
    ASSERT_EQ(b.size(), c.far.size());
    for (size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(a[k].x + a[k].y, c.near[k].x + c.near[k].y, 1e-6) << k;
    for (size_t k = 0; k < b.size(); ++k) EXPECT_NEAR(b[k].x + b[k].y, c.far[k].x + c.far[k].y, 1e-6) << k;
    // Each piece is joined to the fitting at the port it ends on.
    const std::vector<FigPort>& fp = hs::fig::data(f)->ports;
    EXPECT_NE(fp[0].partner, 0);
    EXPECT_NE(fp[1].partner, 0);
    EXPECT_NE(fp[0].partner, fp[1].partner);
  }
}

TEST_F(LinkIn, AFittingOffThePipeChangesNothingAndOneAtItsFreeEndIsJoined) {
  B_FigNode* p = line({{0, 0, 0}, {4000, 0, 0}});
  // Beside the pipe, and on it but turned across it: refused, the pipe stays whole.
  for (tagRPT3 dir : {tagRPT3{1, 0, 0}, tagRPT3{0, 1, 0}}) {
    const double y = dir.y != 0 ? 0 : 500;
    B_FigNode* f = fitting({{{1850, y, 0}, {-dir.x, -dir.y, 0}}, {{2150, y, 0}, dir}});
    EXPECT_EQ(send(f, {p}), FIG_MSG_REFUSED);
    EXPECT_EQ(pipes().size(), 1u);
    EXPECT_EQ(axis(p).back().x, 4000);
  }
  B_FigNode* end = fitting({{{4000, 0, 0}, {-1, 0, 0}}, {{4300, 0, 0}, {1, 0, 0}}});
  EXPECT_EQ(send(end, {p}), 0);
  EXPECT_EQ(pipes().size(), 1u);
  EXPECT_NE(hs::fig::data(end)->ports[0].partner, 0);
  EXPECT_EQ(hs::fig::data(end)->ports[1].partner, 0);
  // No list, or a dead fitting: refused.
  ZFG_LinkInParm none;
  EXPECT_EQ(bobjSend(end, ZFG_MSG_LINK_IN, &none), FIG_MSG_REFUSED);
}

}  // namespace
