// The pipe joint piece (creation kind 337797): a straight laid from a member's
// end to a neighbour's end that stands apart on the member's end line, joined
// at both ends; refused where the two meet already, where the neighbour stands
// off the line, or for a code that is no straight.
#include <gtest/gtest.h>

#include "figstore_internal.h"
#include "part_drawing.h"
#include "zfg_jointpiece.h"

namespace {

class JointPiece : public PartDrawing {
protected:
  B_FigNode *pipe(tagRPT3 s, tagRPT3 e) {
    return part("PIPEPSGP", s, e, 50, 0, 0, 0);
  }
  B_FigNode *piece(B_FigNode *member, int conn, B_FigNode *nb, int nbPort,
                   const char *code = "PIPEPSGP") {
    ZFG_JointPieceParm rec;
    rec.chg.endBlock[6] = static_cast<uint8_t>(conn);
    rec.chg.joinedId = static_cast<int32_t>(nb->id);
    rec.chg.index = nbPort;
    std::strncpy(rec.code, code, sizeof rec.code - 1);
    rec.nodes.push_back(member);
    B_FigNode *made =
        bobjCreate(sheet, FIG_KIND_MEMBER, ZFG_CREATE_JOINT_PIECE, &rec, 1);
    if (made) {
      EXPECT_EQ(rec.nodes.size(), 2u);
      EXPECT_EQ(rec.nodes.back(), made);
    }
    return made;
  }
};

// Whether the two stand open or were joined to each other across the gap, the
// piece takes both.
TEST_F(JointPiece, FillsTheGapOnTheEndLineAndJoinsBothEnds) {
  for (bool joinedAcross : {false, true}) {
    SCOPED_TRACE(joinedAcross);
    for (B_FigNode *f : hs::test::figures(zum))
      bobjDelete(f, 0);
    B_FigNode *a = pipe({0, 0, 0}, {1000, 0, 0});
    B_FigNode *b = pipe({1120, 0, 0}, {2000, 0, 0});
    ASSERT_TRUE(a && b);
    if (joinedAcross) {
      ASSERT_TRUE(hs::test::joinPorts(a, 1, b, 0));
    }
    B_FigNode *p = piece(a, 2, b, 0);
    ASSERT_NE(p, nullptr);
    const FigData *d = hs::fig::data(p);
    ASSERT_EQ(d->ports.size(), 2u);
    EXPECT_NEAR(d->ports[0].pos.x, 1000, 1e-6);
    EXPECT_NEAR(d->ports[1].pos.x, 1120, 1e-6);
    EXPECT_NEAR(d->ports[0].size[0], 50, 1e-6);
    EXPECT_EQ(d->ports[0].partner, a->id);
    EXPECT_EQ(d->ports[1].partner, b->id);
    EXPECT_EQ(hs::fig::data(a)->ports[1].partner, p->id);
    EXPECT_EQ(hs::fig::data(b)->ports[0].partner, p->id);
  }
}

TEST_F(JointPiece, RefusesWhatCannotBeBridged) {
  B_FigNode *a = pipe({0, 0, 0}, {1000, 0, 0});
  B_FigNode *meets = pipe({1000, 0, 0}, {1500, 0, 0});
  B_FigNode *off = pipe({1100, 300, 0}, {1100, 1000, 0});
  B_FigNode *behind = pipe({-500, 0, 0}, {-100, 0, 0});
  ASSERT_TRUE(a && meets && off && behind);
  const size_t before = hs::test::figuresOfKind(FIG_KIND_MEMBER, zum).size();
  EXPECT_EQ(piece(a, 2, meets, 0), nullptr); // the ends meet already
  EXPECT_EQ(piece(a, 2, off, 0), nullptr);   // off the end line
  EXPECT_EQ(piece(a, 2, behind, 1),
            nullptr);                        // behind the end, not out along it
  EXPECT_EQ(piece(a, 3, meets, 0), nullptr); // no such end
  B_FigNode *far = pipe({1200, 0, 0}, {1800, 0, 0});
  EXPECT_EQ(piece(a, 2, far, 0, "ZVLVGB10IS"), nullptr); // no straight
  EXPECT_EQ(piece(a, 2, far, 0, "NOSUCHCODE"), nullptr);
  EXPECT_EQ(hs::test::figuresOfKind(FIG_KIND_MEMBER, zum).size(), before + 1);
}

} // namespace
