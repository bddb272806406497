// Figures packed into bytes and made again on a sheet (the body of a unit): places, turns and
// levels, the joints between the packed figures, and packs that are damaged.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "bpg_placegroup.h"
#include "figcopy.h"
#include "figcopyrefs.h"
#include "figpack.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "host_test.h"

namespace {

// An alternate of this test naming other figures: records of 32 bytes, a figure number at 0 and a
// point at 8.
constexpr uint32_t kRefAlt = 64001;
struct RefRecord {
  int32_t figure = 0;
  int32_t pad = 0;
  tagRPT3 at{};
};
static_assert(sizeof(RefRecord) == 32);
std::vector<B_FigNode*> g_copiesMade;
const bool g_registered = (hs::fig::registerFigRefAlternate({kRefAlt, sizeof(RefRecord), 0, {8}}),
                           hs::fig::registerCopyMade([](B_FigNode* n) { g_copiesMade.push_back(n); }), true);

void setRefs(B_FigNode* n, const std::vector<RefRecord>& recs) {
  hs::fig::data(n)->altAttrs.set(kRefAlt, reinterpret_cast<const uint8_t*>(recs.data()), recs.size() * sizeof(RefRecord));
}
std::vector<RefRecord> refsOf(B_FigNode* n) {
  std::vector<RefRecord> out;
  auto it = hs::fig::data(n)->altAttrs.find(kRefAlt);
  if (it == hs::fig::data(n)->altAttrs.end()) return out;
  out.resize(it->second.size() / sizeof(RefRecord));
  std::memcpy(out.data(), it->second.data(), out.size() * sizeof(RefRecord));
  return out;
}

class FigurePacks : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::fig::currentDrawing();
    // Two members joined end to end along x at level 2650, the second with a piece below it.
    a = member({{0, 0, 2650}, {1000, 0, 2650}});
    b = member({{1000, 0, 2650}, {1000, 500, 2650}});
    hs::fig::connect(a, 1, b, 0);
    kid = hs::fig::createFigure(nullptr, FIG_KIND_PATH, b);
    hs::fig::data(kid)->points = {{1000, 0, 2650}, {1000, 500, 2650}};
    hs::fig::data(a)->attrs[1284] = {1, 2, 3};
    hs::fig::data(a)->code = "PIPEPSGP";
    bpgPlaceGroupAttrSet(a, "G");
  }
  B_FigNode* member(std::vector<tagRPT3> pts) {
    B_FigNode* m = hs::fig::createFigure(zum->firstSheet, FIG_KIND_MEMBER);
    FigData& d = *hs::fig::data(m);
    d.points = pts;
    FigPort p0, p1;
    p0.pos = pts.front();
    p1.pos = pts.back();
    d.ports = {p0, p1};
    hs::fig::touch(m);
    return m;
  }
  BGB_CZum* zum = nullptr;
  B_FigNode *a = nullptr, *b = nullptr, *kid = nullptr;
};

TEST_F(FigurePacks, TheFiguresComeBackTurnedAndMovedWithTheirJoints) {
  const std::string pack = bfigPackFigures({a, b}, {0, 0, 2000});
  ASSERT_FALSE(pack.empty());
  // Held at (5000, 3000), turned by 90 degrees, the base at level 100: a point (x, y, z) about the
  // base goes to (5000 - y, 3000 + x, 100 + z).
  std::vector<B_FigNode*> made;
  ASSERT_EQ(bfigUnpackFigures(zum->firstSheet, pack, {5000, 3000, 100}, 90, &made), 1);
  ASSERT_EQ(made.size(), 2u);
  const FigData& na = *hs::fig::data(made[0]);
  const FigData& nb = *hs::fig::data(made[1]);
  EXPECT_EQ(na.code, "PIPEPSGP");
  EXPECT_EQ(na.attrs.at(1284), (std::vector<uint8_t>{1, 2, 3}));
  const tagRPT3 want[] = {{5000, 3000, 750}, {5000, 4000, 750}};
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(na.points[size_t(i)].x, want[i].x, 1e-9);
    EXPECT_NEAR(na.points[size_t(i)].y, want[i].y, 1e-9);
    EXPECT_NEAR(na.points[size_t(i)].z, want[i].z, 1e-9);
  }
  EXPECT_NEAR(nb.points[1].x, 4500, 1e-9);
  EXPECT_NEAR(nb.points[1].y, 4000, 1e-9);
  // The joint between the two made figures is made again; their other ends are open.
  EXPECT_EQ(na.ports[1].partner, made[1]->id);
  EXPECT_EQ(nb.ports[0].partner, made[0]->id);
  EXPECT_EQ(na.ports[0].partner, 0u);
  // The piece below the second member came along; the group membership did not.
  ASSERT_EQ(hs::fig::children(made[1]).size(), 1u);
  EXPECT_NEAR(hs::fig::data(hs::fig::children(made[1])[0])->points[1].x, 4500, 1e-9);
  B_PlaceGroupElem g;
  EXPECT_FALSE(bpgPlaceGroupAttrGet(made[0], &g));
  EXPECT_EQ(hs::fig::figures(zum).size(), 4u);
}

TEST_F(FigurePacks, AJointToAFigureOutsideThePackIsLeftOpen) {
  const std::string pack = bfigPackFigures({b}, {0, 0, 0});
  std::vector<B_FigNode*> made;
  ASSERT_EQ(bfigUnpackFigures(zum->firstSheet, pack, {0, 0, 0}, 0, &made), 1);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(hs::fig::data(made[0])->ports[0].partner, 0u);
}

TEST_F(FigurePacks, DamagedPacksAndBadPlacesMakeNothing) {
  const std::string pack = bfigPackFigures({a, b}, {0, 0, 0});
  B_FigNode* dead = member({{0, 0, 0}, {1, 0, 0}});
  bobjDelete(dead, 0);
  EXPECT_TRUE(bfigPackFigures({}, {0, 0, 0}).empty());
  EXPECT_TRUE(bfigPackFigures({a, dead}, {0, 0, 0}).empty());
  const size_t before = hs::fig::figures(zum).size();
  std::string longer = pack + "x";
  std::string cut = pack.substr(0, pack.size() / 2);
  std::string count = pack;
  count[8] = char(0xFF), count[9] = char(0xFF);   // a figure count beyond the bytes there
  const struct {
    const char* what;
    std::string bytes;
    tagRPT3 at;
    double angle;
  } cases[] = {
      {"empty", "", {0, 0, 0}, 0},
      {"cut in half", cut, {0, 0, 0}, 0},
      {"bytes past the end", longer, {0, 0, 0}, 0},
      {"a count beyond the bytes", count, {0, 0, 0}, 0},
      {"a place outside the drawing's range", pack, {1e30, 0, 0}, 0},
      {"an angle that is not a number", pack, {0, 0, 0}, std::nan("")},
  };
  for (const auto& c : cases) {
    std::vector<B_FigNode*> made;
    EXPECT_EQ(bfigUnpackFigures(zum->firstSheet, c.bytes, c.at, c.angle, &made), 0) << c.what;
    EXPECT_TRUE(made.empty()) << c.what;
    EXPECT_EQ(hs::fig::figures(zum).size(), before) << c.what;
  }
}

// Records naming other figures: a pack keeps those naming a packed figure, which name the figure
// made of it, their points placed with the figures (held at (5000, 3000), turned by 90 degrees);
// one naming a figure left out goes, one naming none stays. A copy names the copy of a figure
// copied with it and keeps a figure not copied. The engines hear of each top-level copy.
TEST_F(FigurePacks, FiguresNamedByAlternatesAreTheCopiesMadeWithThem) {
  B_FigNode* outside = member({{0, 5000, 0}, {1000, 5000, 0}});
  setRefs(a, {{int32_t(b->id), 0, {500, 0, 2650}}, {int32_t(outside->id), 0, {1, 2, 3}}, {0, 0, {100, 0, 2650}}});
  const std::string pack = bfigPackFigures({a, b}, {0, 0, 2000});
  g_copiesMade.clear();
  std::vector<B_FigNode*> made;
  ASSERT_EQ(bfigUnpackFigures(zum->firstSheet, pack, {5000, 3000, 100}, 90, &made), 1);
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(g_copiesMade, made);
  const std::vector<RefRecord> placed = refsOf(made[0]);
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0].figure, int32_t(made[1]->id));
  EXPECT_NEAR(placed[0].at.x, 5000, 1e-9);
  EXPECT_NEAR(placed[0].at.y, 3500, 1e-9);
  EXPECT_NEAR(placed[0].at.z, 750, 1e-9);
  EXPECT_EQ(placed[1].figure, 0);
  EXPECT_NEAR(placed[1].at.y, 3100, 1e-9);
  // The source keeps its records as they were.
  EXPECT_EQ(refsOf(a).size(), 3u);

  BOB_CCopyParm parm;
  B_FigNode* both[] = {a, b};
  parm.figures = both;
  parm.count = 2;
  g_copiesMade.clear();
  B_FigNode* copy = bobjCopy(zum->firstSheet, 0, &parm, 0);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(g_copiesMade.size(), 2u);
  const std::vector<RefRecord> copied = refsOf(copy);
  ASSERT_EQ(copied.size(), 3u);
  EXPECT_EQ(copied[0].figure, int32_t(g_copiesMade[1]->id));
  EXPECT_NE(copied[0].figure, int32_t(b->id));
  EXPECT_EQ(copied[1].figure, int32_t(outside->id));
  EXPECT_NEAR(copied[0].at.x, 500, 1e-9);
}

}  // namespace
