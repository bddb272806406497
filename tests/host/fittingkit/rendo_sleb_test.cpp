// The sleeves that go with a member when it moves (zfigGetRendoSleb), the run of a moved
// section followed on through a real sleeve in its place (0xC005274A with the sleeve request),
// and the straight-run re-lay (0x000527DD) taking the sleeves round the run along.
#include <gtest/gtest.h>

#include <algorithm>

#include "bpg_placegroup.h"
#include "framekit.h"
#include "member_move.h"
#include "member_msgs.h"
#include "part_drawing.h"
#include "zfg_rendosleb.h"
#include "partengine_internal.h"

namespace {

// Fixture for the sleeve tests. Parts are drawn on the current sheet of the base fixture, which
// on() switches for a single part.
class RendoSleb : public PartDrawing {
 protected:
  B_FigNode* on(BGB_CSheet* s, const char* code, tagRPT3 a, tagRPT3 b, uint16_t w, uint16_t h) {
    // part() takes no sheet argument, so the member is swapped for the call and put back. Without
    // the restore, later parts would land on the other sheet.
    BGB_CSheet* keep = sheet;
    sheet = s;
    B_FigNode* n = part(code, a, b, w, h);
    sheet = keep;
    return n;
  }
  static tagRPT3 start(B_FigNode* n) { return hs::fig::data(n)->ports[0].pos; }
  static bool near(const tagRPT3& a, const tagRPT3& b) { return a.Sub(b).Length() < 1e-6; }
};

TEST_F(RendoSleb, TheFreeSleevesOnTheMembersLineInItsGroupOrLinkedFromAnotherSheet) {
  BGB_CSheet* other = binitSheetCreate(zum, false, "2");
  ASSERT_TRUE(other);
  B_FigNode* run = duct({0, 0, 0}, {6000, 0, 0});
  ASSERT_TRUE(run);
  // The line is read back from the run's own creation points, and the cases below take y and z
  // from it, so a sleeve with dy 0 lies exactly on the line the query gets.
  std::vector<tagRPT3> axis;
  for (int i = 0; i < 2; ++i) axis.push_back(hs::fit::partOf(run)->in.pts[size_t(i)]);
  const double y = axis[0].y, z = axis[0].z;
  // x0 and x1 are the part's ends along the run, dy its sideways distance from the line.
  struct Case {
    const char* what;
    BGB_CSheet* sheet;
    const char* code;
    double x0, x1, dy;
    bool grouped, linked, found;
  };
  // Each refused case breaks one condition: off the line sideways, past its end, on the run's own
  // sheet without the group, on another sheet without the link, or not a sleeve at all.
  const Case cases[] = {
      {"a box in the run's group, on its line", sheet, "SLEBDCTB00", 1000, 1200, 0, true, false, true},
      {"a round sleeve in the group, on the line", sheet, "SLEBSPIS00", 2000, 2200, 0, true, false, true},
      {"a box in the group beside the line", sheet, "SLEBDCTB00", 3000, 3200, 500, true, false, false},
      {"a box on the line past the run's end", sheet, "SLEBDCTB00", 6100, 6300, 0, true, false, false},
      {"a box of the run's sheet only linked", sheet, "SLEBDCTB00", 4000, 4200, 0, false, true, false},
      {"a box of another sheet, linked", other, "SLEBDCTB00", 4500, 4700, 0, false, true, true},
      {"a box of another sheet, not linked", other, "SLEBDCTB00", 5000, 5200, 0, false, false, false},
      {"a straight in the group, on the line", sheet, "DDCTD01STT", 5500, 5700, 0, true, false, false},
  };
  CArray<B_FigNode*> linked;
  std::vector<B_FigNode*> made;
  for (const Case& c : cases) {
    B_FigNode* n = on(c.sheet, c.code, {c.x0, y + c.dy, z}, {c.x1, y + c.dy, z}, 500, 400);
    ASSERT_TRUE(n) << c.what;
    if (c.grouped) { ASSERT_EQ(bpgPlaceGroupAttrAdd(run, n), 1) << c.what; }
    if (c.linked) linked.Add(n);
    made.push_back(n);
  }
  tagZFG_RendoSlebParm q;
  q.node = run;
  q.line = {axis[0], axis[1]};
  // Different offsets at the two ends make the expected offset depend on the place along the line,
  // so an answer that merely copied one end's offset would fail.
  q.startOff = {0, 100, 0};
  q.endOff = {0, 700, 60};
  q.linkedNodes = &linked;
  const int found = zfigGetRendoSleb(&q);
  int expected = 0;
  for (size_t i = 0; i < std::size(cases); ++i) {
    auto it = std::find_if(q.sleeves.begin(), q.sleeves.end(), [&](const tagZFG_RendoSleb& s) { return s.node == made[i]; });
    EXPECT_EQ(it != q.sleeves.end(), cases[i].found) << cases[i].what;
    if (!cases[i].found || it == q.sleeves.end()) continue;
    ++expected;
    // The offset of its middle's place along the line, from the start's to the end's.
    const double t = ((cases[i].x0 + cases[i].x1) / 2 - axis[0].x) / (axis[1].x - axis[0].x);
    EXPECT_NEAR(it->offset.y, 100 + 600 * t, 1e-6) << cases[i].what;
    EXPECT_NEAR(it->offset.z, 60 * t, 1e-6) << cases[i].what;
  }
  // The count also catches entries that belong to none of the cases, or a sleeve listed twice.
  EXPECT_EQ(found, expected);
}

TEST_F(RendoSleb, ARealSleeveInTheRunIsFollowedThroughOnlyWhenAskedAndMovesWithTheRun) {
  // The ends coincide at 2900 and 3100, so the joining below can link the three pieces into one
  // run.
  B_FigNode* a = duct({0, 0, 0}, {2900, 0, 0});
  B_FigNode* sleeve = part("SLEBDCT160", {2900, 0, 0}, {3100, 0, 0}, 400, 300);
  B_FigNode* b = duct({3100, 0, 0}, {6000, 0, 0});
  ASSERT_TRUE(a && sleeve && b);
  for (B_FigNode* n : {a, sleeve, b}) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  ASSERT_EQ(hs::fig::data(sleeve)->ports[0].partner, a->id);
  ASSERT_EQ(hs::fig::data(sleeve)->ports[1].partner, b->id);
  // A box round the far straight, in its group.
  B_FigNode* box = part("SLEBDCTB00", {4000, 0, 0}, {4200, 0, 0}, 500, 400);
  ASSERT_TRUE(box);
  ASSERT_EQ(bpgPlaceGroupAttrAdd(b, box), 1);
  {
    ZFG_BziLinkInfo plain;
    ASSERT_EQ(bobjSend(a, ZFG_MSG_LINK_INFO, &plain), 0);
    EXPECT_EQ(plain.linkedCount, 0) << "the run stops at the sleeve";
    zfigBziLinkInfoFree(&plain);
  }
  ZFG_BziLinkInfo info;
  info.request = ZFG_LINK_THROUGH_SLEEVES;
  ASSERT_EQ(bobjSend(a, ZFG_MSG_LINK_INFO, &info), 0);
  ASSERT_EQ(info.linkedCount, 2);
  // The linked pieces come in order outward from the asked one: the sleeve first, then the
  // straight behind it.
  EXPECT_EQ(info.linked[0], sleeve);
  EXPECT_EQ(info.linked[1], b);
  EXPECT_TRUE(near(info.pt[1], hs::fig::data(b)->ports[1].pos));
  zfigBziLinkInfoFree(&info);
  // Re-laid 1200 along y: the three pieces and the box go along, still joined.
  const tagRPT3 boxAt = start(box), sleeveAt = start(sleeve);
  tagACC_ChknRelayParm relay;
  // The old line spans the whole run, from the first straight's start to the far straight's end,
  // although the message goes to the first straight alone.
  relay.oldStart = hs::fit::partOf(a)->in.pts[0];
  relay.oldEnd = hs::fit::partOf(b)->in.pts[1];
  relay.newStart = relay.oldStart.Add({0, 1200, 0});
  relay.newEnd = relay.oldEnd.Add({0, 1200, 0});
  ASSERT_EQ(bobjSend(a, ZFG_MSG_MOVE_RELAY, &relay), 0);
  EXPECT_TRUE(near(start(sleeve), sleeveAt.Add({0, 1200, 0})));
  EXPECT_TRUE(near(start(box), boxAt.Add({0, 1200, 0})));
  EXPECT_EQ(hs::fig::data(sleeve)->ports[0].partner, a->id);
  EXPECT_EQ(hs::fig::data(sleeve)->ports[1].partner, b->id);
  // The box came along without a joint: its first port still has no partner.
  EXPECT_EQ(hs::fig::data(box)->ports[0].partner, 0u);
}

}  // namespace
