// How the joints of an inserted flanged valve are finished: the short pieces beside it that its
// pair flange would cover go and the next straight comes back to it, a fitting beyond a short
// piece keeps the piece, a welded-neck pair flange beside it becomes a slip-on one, and the
// flange check and the size correction of ventlib on their own.
#include "drawing_view.h"
#include "part_drawing.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ACD/AcmdBEdit01.h"
#include "acl_flangecheck.h"
#include "partengine.h"

namespace {

// The pair flange of a 100A valve (JIS 10K) is 20 long.
constexpr double kFlange100 = 20;

class JointFinish : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    acmdBziSounyuWork.code.bFlange = 1;
    acmdBziSounyuWork.lastIndex = -1;
  }
  void TearDown() override {
    acmdBziSounyuWork.code.bFlange = 0;
    PartDrawing::TearDown();
  }
  B_FigNode* pipe(double a, double b, uint16_t size = 100) { return part("PIPEPSGP", {a, 0, 0}, {b, 0, 0}, size, 0, 0); }
  B_FigNode* valve(double a, double b, uint16_t size = 100) {
    return part("ZVCAS2H01F", {a, 0, 0}, {b, 0, 0}, size, 0, 0);
  }
  static void join(std::vector<B_FigNode*> figs) {
    for (B_FigNode* f : figs) zfigSetBziSetugoInfo(f, 0, 0, nullptr, nullptr);
  }
  static bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
  static std::string code(B_FigNode* n) {
    char c[16] = {};
    zfigBziGetBziCode(n, c);
    return c;
  }
  static hs::test::PortView port(B_FigNode* n, size_t i) { return hs::test::port(n, i); }
};

TEST_F(JointFinish, PiecesTheFlangeCoversGoAndTheNextComesBack) {
  // A piece beside the valve's far end, then the rest of the run to 4000: a piece no longer than
  // the flange goes (the threshold itself included), a longer one stays where it is.
  struct Case {
    double piece;
    bool goes;
  } cases[] = {{10, true}, {kFlange100, true}, {kFlange100 + 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.piece);
    B_FigNode* left = pipe(0, 2000);
    B_FigNode* v = valve(2000, 2250);
    B_FigNode* piece = pipe(2250, 2250 + c.piece);
    B_FigNode* rest = pipe(2250 + c.piece, 4000);
    ASSERT_TRUE(left && v && piece && rest);
    join({left, v, piece, rest});
    tagACD_BziJointFinish plan;
    acmdBziSounyuJointPlan(v, &plan);
    EXPECT_NEAR(plan.flangeLen, kFlange100, 1e-6);
    EXPECT_EQ(plan.pairTaps, (std::vector<int16_t>{0, 1}));
    EXPECT_EQ(plan.flangeFlag, 1);
    EXPECT_EQ(alive(piece), !c.goes);
    // Whatever goes, the valve's far end is joined to a straight starting at it.
    B_FigNode* next = c.goes ? rest : piece;
    EXPECT_EQ(port(v, 1).partner, next->id);
    EXPECT_NEAR(port(next, 0).pos.x, 2250, 1e-6);
    EXPECT_NEAR(port(rest, 1).pos.x, 4000, 1e-6);
    for (B_FigNode* n : {left, v, piece, rest})
      if (alive(n)) bobjDelete(n, 0);
  }
}

TEST_F(JointFinish, AFittingBeyondAShortPieceKeepsThePiece) {
  // The piece beside the valve is shorter than the flange and ends at another flanged valve,
  // which cannot give way: the piece stays, joined to both, and takes no flange.
  B_FigNode* left = pipe(0, 2000);
  B_FigNode* v = valve(2000, 2250);
  B_FigNode* piece = pipe(2250, 2260);
  B_FigNode* other = valve(2260, 2510);
  ASSERT_TRUE(left && v && piece && other);
  join({left, v, piece, other});
  tagACD_BziJointFinish plan;
  acmdBziSounyuJointPlan(v, &plan);
  EXPECT_TRUE(alive(piece));
  EXPECT_EQ(port(v, 1).partner, piece->id);
  EXPECT_EQ(plan.pairTaps, std::vector<int16_t>{0});
}

TEST_F(JointFinish, AWeldedNeckFlangeBesideTheValveBecomesASlipOn) {
  B_FigNode* flange = part("ZFLGPLT10W", {1980, 0, 0}, {2000, 0, 0}, 100, 0, 0);
  B_FigNode* v = valve(2000, 2250);
  B_FigNode* right = pipe(2250, 4000);
  ASSERT_TRUE(flange && v && right);
  join({flange, v, right});
  tagACD_BziJointFinish plan;
  acmdBziSounyuJointPlan(v, &plan);
  EXPECT_EQ(plan.flangeSeen, 1);
  EXPECT_EQ(code(flange), "ZFLGPLT10S");
  EXPECT_EQ(port(v, 0).partner, flange->id);
  // The flanged side takes no pair flange of its own; the pipe side does.
  EXPECT_EQ(plan.pairTaps, std::vector<int16_t>{1});
}

TEST_F(JointFinish, NoFlangesAskedForAFlangedValveIsNotWalked) {
  acmdBziSounyuWork.code.bFlange = 0;
  B_FigNode* left = pipe(0, 2000);
  B_FigNode* v = valve(2000, 2250);
  B_FigNode* piece = pipe(2250, 2260);
  ASSERT_TRUE(left && v && piece);
  join({left, v, piece});
  tagACD_BziJointFinish plan;
  acmdBziSounyuJointPlan(v, &plan);
  EXPECT_EQ(plan.flangeFlag, 2);
  EXPECT_TRUE(plan.jointOrder.empty());
  EXPECT_TRUE(alive(piece));
}

TEST_F(JointFinish, TheFlangeCheckMeasuresTheGapBetweenTheFaces) {
  B_FigNode* v = valve(2000, 2250);
  struct Case {
    double at;
    int answer;
    double dx;
  } cases[] = {{2250, 0, 0}, {2260, 1, -10}, {2245, 1, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    B_FigNode* nb = part("ZFLGPLT10S", {c.at, 0, 0}, {c.at + 20, 0, 0}, 100, 0, 0);
    ASSERT_TRUE(v && nb);
    tagRPT3 off{};
    int flag = -1;
    EXPECT_EQ(aclFlangCheck(v, 1, 5, nb, &off, &flag, 1), c.answer);
    EXPECT_NEAR(off.x, c.dx, 1e-6);
    EXPECT_EQ(flag, 1);   // both faces flanged, of one size
    bobjDelete(nb, 0);
  }
  // A port the part has not: nothing measured.
  EXPECT_EQ(aclFlangCheck(v, 7, 0, v, nullptr, nullptr, 0), 0);
}

TEST_F(JointFinish, TheSizeCorrectionTakesTheSizeOfTheRun) {
  // A damper of 300 x 300 between ducts of 400 x 300 reaches the length it was laid over in any
  // size: it is made again in the ducts' size.
  B_FigNode* left = duct({0, 0, 0}, {2000, 0, 0});
  B_FigNode* d = part("DDCTDMP0VD", {2000, 0, 0}, {2300, 0, 0}, 300, 300);
  B_FigNode* right = duct({2300, 0, 0}, {4000, 0, 0});
  ASSERT_TRUE(left && d && right);
  join({left, d, right});
  ASSERT_NEAR(port(d, 0).size[0], 300, 1e-6);
  std::vector<B_FigNode*> touched;
  EXPECT_EQ(aclBziSizeHosei(d, &touched), 1);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(port(d, i).size[0], 400, 1e-6);
    EXPECT_NEAR(port(d, i).size[1], 300, 1e-6);
  }
  EXPECT_EQ(port(d, 0).partner, left->id);
  EXPECT_EQ(port(d, 1).partner, right->id);
  EXPECT_EQ(touched, (std::vector<B_FigNode*>{left, right}));
  // Once it agrees there is nothing to correct.
  EXPECT_EQ(aclBziSizeHosei(d, nullptr), 0);
}

TEST_F(JointFinish, APartOfItsOwnLengthKeepsItsSizeWhenTheOtherWouldNotReach) {
  // An 80A valve between 100A pipes, each pipe ending at one of its ends: made in 100A it would
  // be longer, so it stays an 80A valve.
  B_FigNode* left = pipe(0, 2000);
  B_FigNode* v = valve(2000, 2250, 80);
  ASSERT_TRUE(left && v);
  const double far = port(v, 1).pos.x;
  B_FigNode* right = pipe(far, 4000);
  ASSERT_TRUE(right);
  join({left, v, right});
  EXPECT_EQ(aclBziSizeHosei(v, nullptr), 0);
  EXPECT_NEAR(port(v, 0).size[0], 80, 1e-6);
  EXPECT_NEAR(port(v, 1).pos.x, far, 1e-6);
}

}  // namespace
