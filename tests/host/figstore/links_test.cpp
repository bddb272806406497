// Keyed links between figures of different drawings, their enumeration and the tree walks.
#include <gtest/gtest.h>
#include "bfig_isconnect.h"
#include "figstore.h"
#include "geomkit.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"

namespace {

// Links are kept per figure under a numeric key, and the walk gives them in rising key order. A
// link outlives its figure: the key stays and the node reads as null.
TEST(FigureLinks, EnumerationIsByKeyAndFiltersByDrawing) {
  hs::resetAll();
  BGB_CZum* plan = hs::fig::currentDrawing();
  BGB_CZum* sec1 = hs::fig::addDrawing();
  BGB_CZum* sec2 = hs::fig::addDrawing();
  B_FigNode* member = hs::fig::createFigure(plan->firstSheet, FIG_KIND_MEMBER);
  B_FigNode* copy1 = hs::fig::createFigure(sec1->firstSheet, FIG_KIND_MEMBER);
  B_FigNode* copy2 = hs::fig::createFigure(sec2->firstSheet, FIG_KIND_MEMBER);
  B_FigNode* leader = hs::fig::createFigure(plan->firstSheet, 0x50070);
  // The three links go in with the highest key first, so the order expected below (0x5502, then
  // the two section keys) cannot come from the order of insertion.
  ASSERT_EQ(bfigSetConnect(member, BFG_LINK_SECTION_FIRST + 1, copy2), 1);
  ASSERT_EQ(bfigSetConnect(member, BFG_LINK_SECTION_FIRST, copy1), 1);
  ASSERT_EQ(bfigSetConnect(member, 0x5502, leader), 1);
  // The way back is a link of its own on copy1. It does not show among the links of member, which
  // stay three.
  ASSERT_EQ(bfigSetConnect(copy1, BFG_LINK_PLAN, member), 1);
  EXPECT_EQ(bfigGetConnect(copy1, BFG_LINK_PLAN), member);

  std::vector<std::pair<uint32_t, B_FigNode*>> all;
  // The loop ends on key 0, not on a null node, because a key whose figure is gone still takes its
  // turn with a null node.
  for (BFG_CEnumConnect e(member, 0); e.GetKey(); e.Next()) all.emplace_back(e.GetKey(), e.GetNode());
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].first, 0x5502u);
  EXPECT_EQ(all[1], std::make_pair(uint32_t(BFG_LINK_SECTION_FIRST), copy1));
  EXPECT_EQ(all[2].second, copy2);

  // With a drawing's zid the walk already stands on the first link into that drawing when
  // constructed, here past the two lower keys.
  BFG_CEnumConnect only(member, sec2->zid);
  EXPECT_EQ(only.GetKey(), BFG_LINK_SECTION_FIRST + 1);
  EXPECT_EQ(only.GetNode(), copy2);
  EXPECT_EQ(only.Next(), 0);
  EXPECT_EQ(only.GetKey(), 0u);

  // A deleted figure and a closed drawing leave their keys with no figure.
  ASSERT_EQ(bobjDelete(leader, 0), 0);
  hs::fig::closeDrawing(sec2);
  BFG_CEnumConnect after(member, 0);
  EXPECT_EQ(after.GetNode(), nullptr);   // 0x5502: the leader is gone
  after.Next();
  EXPECT_EQ(after.GetNode(), copy1);
  after.Next();
  EXPECT_EQ(after.GetKey(), BFG_LINK_SECTION_FIRST + 1);
  EXPECT_EQ(after.GetNode(), nullptr);
  EXPECT_EQ(bfigSetConnect(member, BFG_LINK_SECTION_FIRST, nullptr), 1);
  EXPECT_EQ(bfigGetConnect(member, BFG_LINK_SECTION_FIRST), nullptr);
}

TEST(FigureLinks, LinkSetAfterAMarkIsWoundBack) {
  hs::resetAll();
  BGB_CZum* zum = hs::fig::currentDrawing();
  B_FigNode* a = hs::fig::createFigure(zum->firstSheet, FIG_KIND_MEMBER);
  B_FigNode* b = hs::fig::createFigure(zum->firstSheet, 0x50070);
  BFGUR_CMark mark;
  // Both figures exist before the mark, so winding back takes away only the link and a can still
  // be asked for it.
  mark.Now(0);
  bfigSetConnect(a, 0x5500, b);
  ASSERT_EQ(mark.Wind(), 1);
  EXPECT_EQ(bfigGetConnect(a, 0x5500), nullptr);
}

TEST(FigureWalks, NodeWalkIsPreOrderFromTheStartAndSkipsDeletedFigures) {
  hs::resetAll();
  BGB_CZum* zum = hs::fig::currentDrawing();
  // The tree is top with children k1 and k2, k11 below k1, and other beside top.
  B_FigNode* top = hs::fig::createFigure(zum->firstSheet, 0x120);
  B_FigNode* k1 = hs::fig::createFigure(zum->firstSheet, 56, top);
  B_FigNode* k11 = hs::fig::createFigure(zum->firstSheet, 16, k1);
  B_FigNode* k2 = hs::fig::createFigure(zum->firstSheet, 64, top);
  B_FigNode* other = hs::fig::createFigure(zum->firstSheet, 8);

  BFG_CWalkNode fresh;
  EXPECT_EQ(fresh.top, nullptr);
  EXPECT_EQ(fresh.mode, 48);
  EXPECT_EQ(fresh.index, -1);
  EXPECT_EQ(fresh.Next(), nullptr);

  // A walk given a figure stays within its subtree, so other is not reached.
  BFG_CWalkNode w(top, 32, 2);
  std::vector<B_FigNode*> seen;
  for (B_FigNode* n = w.Next(); n; n = w.Next()) {
    seen.push_back(n);
    // The walk stands on k1 here and k2 comes only after k11, so the deletion hits a figure still
    // ahead of it.
    if (n == k1) hs::fig::deleteFigure(k2);   // deleted while walking: not visited
  }
  EXPECT_EQ(seen, (std::vector<B_FigNode*>{top, k1, k11}));

  BFG_CWalkNode all(zum, 16);
  seen.clear();
  for (B_FigNode* n = all.Next(); n; n = all.Next()) seen.push_back(n);
  EXPECT_EQ(seen, (std::vector<B_FigNode*>{top, k1, k11, other}));

  EXPECT_EQ(bfigNodeFirst(zum), top);
  // This walk stands on its first figure once constructed, while the node walk needs a Next to
  // reach one. It passes over k1 and k11, which are children.
  BFG_CWalkTop t(zum);
  EXPECT_EQ(t.Current(), top);
  EXPECT_EQ(t.Next(), other);
  EXPECT_EQ(t.Next(), nullptr);
}

}  // namespace

namespace {

TEST(FigureTransform, PlanarTransformCarriesPointsPortsAndChildren) {
  hs::resetAll();
  BGB_CZum* zum = hs::fig::currentDrawing();
  B_FigNode* f = hs::fig::createFigure(zum->firstSheet, 0x50120);
  B_FigNode* k = hs::fig::createFigure(zum->firstSheet, 16, f);
  hs::fig::data(f)->points = {{100, 0, 50}};
  FigPort p;
  p.pos = {200, 0, 50};
  p.dir = {1, 0, 0};
  hs::fig::data(f)->ports = {p};
  hs::fig::data(k)->points = {{0, 0, 0}, {100, 0, 0}};
  // The message carries no data: the figure takes the transform current at the time of the send,
  // so the send must come between push and pop.
  lmtransPush();
  lmtransSetTurn(90, nullptr);
  tagRPT move{10, 0};
  // The move applies after the turn: (100, 0) turns to (0, 100) and moves to (10, 100). The other
  // order would give (0, 110).
  lmtransOpeMove(&move, 1);
  ASSERT_EQ(bobjSend(f, FIG_MSG_TRANSFORM, nullptr), 0);
  lmtransPop();
  const FigData& d = *hs::fig::data(f);
  EXPECT_NEAR(d.points[0].x, 10, 1e-9);
  // The port goes from (200, 0) to (10, 200), but its direction only turns, from (1, 0) to (0, 1).
  // The child got no message of its own and moves with its parent.
  EXPECT_NEAR(d.points[0].y, 100, 1e-9);
  EXPECT_EQ(d.points[0].z, 50);
  EXPECT_NEAR(d.ports[0].pos.y, 200, 1e-9);
  EXPECT_NEAR(d.ports[0].dir.y, 1, 1e-9);
  EXPECT_NEAR(hs::fig::data(k)->points[1].x, 10, 1e-9);
  EXPECT_NEAR(hs::fig::data(k)->points[1].y, 100, 1e-9);
  // The spatial index follows the moved figure.
  EXPECT_EQ(hs::fig::queryPoint(zum, {10, 200, 0}, 1), std::vector<B_FigNode*>{f});
}

TEST(FigureLinks, AFigureIsConnectedWhileALinkLeadsToAFigureThatExists) {
  hs::resetAll();
  BGB_CZum* plan = hs::fig::currentDrawing();
  BGB_CZum* section = hs::fig::addDrawing();
  B_FigNode* member = hs::fig::createFigure(plan->firstSheet, FIG_KIND_MEMBER);
  B_FigNode* leader = hs::fig::createFigure(plan->firstSheet, 0x50070);
  B_FigNode* copy = hs::fig::createFigure(section->firstSheet, FIG_KIND_MEMBER);
  EXPECT_EQ(bfigIsConnect(nullptr), 0);
  EXPECT_EQ(bfigIsConnect(member), 0) << "no links";
  // Two links, one within the drawing and one into another, let the targets vanish one at a time:
  // the answer must stay 1 until the last is gone.
  ASSERT_EQ(bfigSetConnect(member, 0x5500, leader), 1);
  ASSERT_EQ(bfigSetConnect(member, BFG_LINK_SECTION_FIRST, copy), 1);
  EXPECT_EQ(bfigIsConnect(member), 1);
  EXPECT_EQ(bfigIsConnect(leader), 0) << "links are one way";
  ASSERT_EQ(bobjDelete(leader, 0), 0);
  EXPECT_EQ(bfigIsConnect(member), 1) << "the section copy in the other drawing still exists";
  hs::fig::closeDrawing(section);
  EXPECT_EQ(bfigIsConnect(member), 0) << "every linked figure is gone";
}

}  // namespace
