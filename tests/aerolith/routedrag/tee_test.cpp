// The route test of "bedit 503" on a tee: a tee in a run of pipes qualifies for the route drag;
// one whose run is closed by a plug at its second end, whose branch rises steeply, or whose
// branch leads to a unit does not (the slide move is offered for it instead).
#include <gtest/gtest.h>

#include "ACD_BMovKanro.h"
#include "part_drawing.h"
#include "syskit.h"
#include "stepkit.h"
#include "drawing_view.h"
#include "figure_maker.h"

namespace {

class TeeRouteTest : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    CGB_CSys::SetKikaishitsuOption(1);
  }
  void TearDown() override {
    acmdBMvKanroDelete();
    CGB_CSys::SetKikaishitsuOption(0);
    PartDrawing::TearDown();
  }
  // A tee on the run from (0, 0) to (2000, 0) with its branch towards `branchEnd`, the run's
  // first straight up to it, and its second end joined to a part of `secondCode`.
  B_FigNode* tee(tagRPT3 branchEnd, const char* secondCode = "PIPEPSGP") {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "JNEJT92S00", {1000, 0, 0}, {{0, 0, 0}, {2000, 0, 0}, branchEnd});
    sizes(&attr, 50, 0, 0, 0);
    B_FigNode* t = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    if (!t) return nullptr;
    const std::vector<hs::test::PortView> tp = hs::test::portsOf(t);
    part("PIPEPSGP", {0, 0, 0}, tp[0].pos, 50, 0, 0);
    part(secondCode, tp[1].pos, {2000, 0, 0}, 50, 0, 0);
    joinAll();
    return t;
  }
  void joinAll() {
    for (B_FigNode* n : hs::test::figures(zum)) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  }
  hs::test::PortView branch(B_FigNode* t) { return hs::test::port(t, 2); }
};

TEST_F(TeeRouteTest, ATeeInARunIsDraggedAlongItsRoute) {
  B_FigNode* t = tee({1000, 1000, 0});
  ASSERT_TRUE(t);
  part("PIPEPSGP", branch(t).pos, {1000, 1000, 0}, 50, 0, 0);
  joinAll();
  ASSERT_NE(branch(t).partner, 0u);
  EXPECT_EQ(zfigBziGetSubID(t), 0x2040);
  ASSERT_EQ(acmdBMvRouteTest(t), 0);
  ASSERT_TRUE(acmdBMvKanroWork());
  EXPECT_EQ(acmdBMvKanroWork()->moveKind, 2);
  // Without the machine-room option there is no route drag.
  acmdBMvKanroDelete();
  CGB_CSys::SetKikaishitsuOption(0);
  EXPECT_EQ(acmdBMvRouteTest(t), BCD_ASK_AGAIN);
  EXPECT_FALSE(acmdBMvKanroWork());
}

TEST_F(TeeRouteTest, TeesThatCannotFollowTheirRouteAreRefused) {
  struct Case {
    const char* what;
    tagRPT3 branchEnd;
    const char* second;   // the part at the tee's second end
    bool branchPipe;      // a pipe laid on the branch
    bool unit;            // a unit at the branch pipe's far end
    int answer;
  } cases[] = {
      {"plain", {1000, 1000, 0}, "PIPEPSGP", true, false, 0},
      {"plugged", {1000, 1000, 0}, "JNEJT01PLG", true, false, BCD_ASK_AGAIN},
      {"rising branch", {1000, 0, 1000}, "PIPEPSGP", true, false, BCD_ASK_AGAIN},
      {"rising branch, nothing on it", {1000, 0, 1000}, "PIPEPSGP", false, false, 0},
      {"branch to a unit", {1000, 1000, 0}, "PIPEPSGP", true, true, BCD_ASK_AGAIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (B_FigNode* n : hs::test::figures(zum)) bobjDelete(n, 0);
    B_FigNode* t = tee(c.branchEnd, c.second);
    ASSERT_TRUE(t);
    const tagRPT3 from = branch(t).pos;
    const tagRPT3 to{from.x + 1000 * branch(t).dir.x, from.y + 1000 * branch(t).dir.y, from.z + 1000 * branch(t).dir.z};
    if (c.branchPipe) { ASSERT_TRUE(part("PIPEPSGP", from, to, 50, 0, 0)); }
    B_FigNode* u = nullptr;
    if (c.unit) {
      u = hs::test::makeFigure(sheet, 0x50120);
      hs::test::PortView p = branch(t);
      p.pos = to;
      p.dir = {-p.dir.x, -p.dir.y, -p.dir.z};
      p.partner = 0;
      p.partnerPort = -1;
      hs::test::setPorts(u, {p});
      hs::test::makeFigure(sheet, FIG_KIND_PORT, u);
    }
    joinAll();
    EXPECT_EQ(c.branchPipe, branch(t).partner != 0u);
    if (u) { ASSERT_NE(hs::test::port(u, 0).partner, 0u); }
    ASSERT_NE(hs::test::port(t, 1).partner, 0u);   // the second end's part is joined
    EXPECT_EQ(acmdBMvRouteTest(t), c.answer);
    EXPECT_EQ(acmdBMvKanroWork() != nullptr, c.answer == 0);
    acmdBMvKanroDelete();
  }
}

}  // namespace
