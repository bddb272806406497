// Re-layouts in an inclined work plane: two level pipe ends at different levels that lie in one
// sloped plane are joined by a run that lies in that plane.
#include "relayout_fixture.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"
#include "AcmdRootData.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "drawing_view.h"

namespace {

class Yes : public hs::UiSession {
 public:
  int answerMessageBox(const std::string&, const std::string&, UINT) override {
    ++asked;
    return IDYES;
  }
  bool nextDialogAction(int, hs::DialogAction&) override { return false; }
  int asked = 0;
};

class Inclined : public RelayoutTest {
 protected:
  void SetUp() override {
    RelayoutTest::SetUp();
    AGB_sCSys.block.kind = 0;
    AGB_sCSys.block.pipe[0] = 50;
    AGB_sCSys.levelRef = 0;
    acmdRootData.upAxis = {{0, 0, 0}, {0, 0, 1}};
    hs::setUiSession(&yes);
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    RelayoutTest::TearDown();
  }
  tagACD_RootMember pipeEnd(B_FigNode* n, tagRPT3 from, tagRPT3 at, uint8_t meeting) {
    return straightEnd(n, from, at, ACD_RUN_PIPE, size(50, 50), {0, 0, 1}, meeting);
  }
  uint8_t run(tagACD_RootMember* s, tagACD_RootMember* e, int32_t pass, uint8_t cause = ACD_RELAY_NEW) {
    tagACD_RouteSize sz = size(50, 50);
    listA.DelAll();
    listB.DelAll();
    return acmdRouteRelayoutRun(acmdRootContext, zum, s, e, ACD_RUN_PIPE, 0, &sz, &listA, 0, cause, pass, &listB);
  }
  B_CListForm listA, listB;
  Yes yes;
};

TEST_F(Inclined, ParallelLevelEndsAtTwoLevelsAreOffsetInTheirPlane) {
  // The start ends at (1000,0,0) heading +x; the far end at (2000,1000,500) heading -x. Both lie
  // in the plane through the x axis that rises 1 in 2 across y: the offset runs across in that
  // plane, from (1500,0,0) to (1500,1000,500).
  B_FigNode* A = straightOf("PIPEPSGP", {0, 0, 0}, {1000, 0, 0}, 50, 0, false);
  B_FigNode* B = straightOf("PIPEPSGP", {3000, 1000, 500}, {2000, 1000, 500}, 50, 0, false);
  ASSERT_TRUE(A && B);
  auto ends = [&](tagACD_RootMember* s, tagACD_RootMember* e) {
    *s = pipeEnd(A, {0, 0, 0}, {1000, 0, 0}, ACD_END_OPEN);
    *e = pipeEnd(B, {3000, 1000, 500}, {2000, 1000, 500}, ACD_END_OPEN);
  };
  tagACD_RootMember s, e;
  ends(&s, &e);
  acmdRootData.lastPassOk = 1;
  ASSERT_EQ(run(&s, &e, ACD_BUILD_PREVIEW), ACD_RELAY_OK);
  EXPECT_EQ(yes.asked, 1);
  ASSERT_EQ(run(&s, &e, ACD_BUILD_COMMIT, ACD_RELAY_VALUE), ACD_RELAY_OK);
  // Every port of the new run lies on one of the three legs (the two pipes are continued to the
  // bends), and the two bends are right-angle elbows.
  auto onLeg = [](const tagRPT3& p) {
    const bool first = std::fabs(p.y) < 0.01 && std::fabs(p.z) < 0.01 && p.x > -0.01 && p.x < 1500.01;
    const bool across = std::fabs(p.x - 1500) < 0.01 && std::fabs(p.z - p.y / 2) < 0.01 && p.y > -0.01 && p.y < 1000.01;
    const bool last = std::fabs(p.y - 1000) < 0.01 && std::fabs(p.z - 500) < 0.01 && p.x > 1499.99 && p.x < 3000.01;
    return first || across || last;
  };
  size_t made = 0, elbows = 0;
  for (B_FigNode* m : members()) {
    if (m == A || m == B) continue;
    ++made;
    elbows += codeOf(m).find("T91") != std::string::npos;
    for (const hs::test::PortView& p : ports(m)) {
      EXPECT_TRUE(onLeg(p.pos)) << codeOf(m) << " " << p.pos.x << " " << p.pos.y << " " << p.pos.z;
    }
  }
  EXPECT_GE(made, 3u);
  EXPECT_EQ(elbows, 2u);
}

}  // namespace
