// The rise/drop text of a vertical pipe, through the route creators, the part engine and the
// drawing database.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>
#include "AcmdRootStraight.h"
#include "Acmdrolb.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "ventlib.h"
#include "ventui.h"
#include "win32/win32.h"
#include "zbo_updn.h"
#include "drawing_view.h"
#include "drawing_maker.h"
#include "win32/win32_internal.h"
#include "host_test.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "../../support/route_reset.h"

// Drives the rise/drop text creator on a real drawing: a test builds pipe pieces with the route's
// own straight-piece creator, asks for the text, then reads the outcome back from the drawing
// database. The outcome is checked as the text figure itself, the connections between text and
// member, and the link record kept with the text. Much of the input is global state (route
// records, current drawing, block kind, level reference), so it has to be set before a piece or
// text is made. The last test checks the text box and polygon helpers without any member.
int acmdRouteMakeUpDownText(double x, double y, B_FigNode* member, B_FigNode* second, double, double, double);

namespace {

class UpDn : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::test::drawing();
    sheet = zum->firstSheet;
    BGB_sCSys.curZid = zum->zid;
    routeResetRecords();
    // Set after the reset, so that the reset cannot overwrite it.
    acmdRootData.buildFromStart = 1;
    AGB_sCSys.block.kind = AGB_KIND_PIPE;
    AGB_sCSys.SetYoto(AGB_KIND_PIPE, 0);
    AGB_sCSys.levelRef = 0;
  }
  // A pipe piece from z0 to z1 at the plan point (x, y).
  B_FigNode* pipe(double x, double y, double z0, double z1) {
    tagACD_RouteSize size{};
    size.size1 = 50;
    // The order of the ends carries the direction: z0 below z1 is a rise, z0 above z1 a drop.
    tagRVCT3 stretch{{x, y, z0}, {x, y, z1}};
    // The side vector must not run along the pipe: x suits a vertical piece, while the level pipe
    // further down takes z.
    tagRPT3 side{1, 0, 0};
    return acmdRouteMakeStraightPiece(acmdRootContext, sheet, &stretch, &side, &size, nullptr, 2, ACD_RUN_PIPE, 0, 0,
                                      -1, -1,
                                      FIG_KIND_MEMBER);
  }
  std::vector<B_FigNode*> texts() {
    std::vector<B_FigNode*> out;
    for (B_FigNode* n : hs::test::figures(zum))
      if (bfigHandleID(n) == 0x50070) out.push_back(n);
    return out;
  }
  // Looks from the member's side, through its link slots with the last one included; the text's
  // own slots are checked separately, so both directions of the tie are covered.
  static bool hangsOn(B_FigNode* text, B_FigNode* member) {
    for (uint32_t k = ZBO_LINK_FIRST; k <= ZBO_LINK_LAST; ++k)
      if (bfigGetConnect(member, k) == text) return true;
    return false;
  }
  BGB_CZum* zum = nullptr;
  BGB_CSheet* sheet = nullptr;
};

TEST_F(UpDn, RiseAndDropTextsAreHungOnTheMemberBesideIt) {
  struct Case {
    double z0, z1;
    const char* text;
  };
  for (const Case& c : {Case{0, 3000, ZBO_UPDN_RISE_TEXT}, Case{3000, 0, ZBO_UPDN_DROP_TEXT}}) {
    SCOPED_TRACE(c.text);
    // A new drawing for each case keeps the count of texts at one; the cached drawing and sheet
    // pointers must then be fetched again.
    hs::test::newDrawing();
    zum = hs::test::drawing();
    sheet = zum->firstSheet;
    acmdRootData.buildFromStart = 1;   // the new drawing started the route's records afresh
    B_FigNode* member = pipe(1000, 2000, c.z0, c.z1);
    ASSERT_NE(member, nullptr);
    ASSERT_EQ(acmdRouteMakeUpDownText(1000, 2000, member, nullptr, 1000, 2000, 0), 1);
    auto ts = texts();
    ASSERT_EQ(ts.size(), 1u);
    const hs::test::FigureView d = hs::test::view(ts[0]);
    EXPECT_EQ(d.text, c.text);
    // Beside the member: past its outline, not on its axis.
    ASSERT_FALSE(d.points.empty());
    // Half the port's size is the distance from the axis at x = 1000 to the outline.
    EXPECT_GT(d.points[0].x, 1000 + hs::test::port(member, 0).size[0] / 2);
    EXPECT_DOUBLE_EQ(d.points[0].y, 2000);
    EXPECT_TRUE(hangsOn(ts[0], member));
    EXPECT_EQ(bfigGetConnect(ts[0], ZBO_LINK_FIRST), member);
    ZBO_BokiRec r{};
    ASSERT_TRUE(zboBokiRecord(ts[0], &r));
    EXPECT_EQ(r.kind, 4);
    ZBO_UpDnLinkKept link{};
    ASSERT_TRUE(zboUpDnLink(ts[0], &link));
    EXPECT_EQ(link.kind, 127);
    EXPECT_EQ(link.memberId, static_cast<int32_t>(member->id));
    EXPECT_EQ(link.hasSecond, 0);
    EXPECT_EQ(bfigGetConnect(ts[0], ZBO_LINK_SECOND), nullptr);
  }
}

TEST_F(UpDn, SecondMemberIsToldOfTheLink) {
  B_FigNode* member = pipe(0, 0, 0, 3000);
  // Continues the first pipe upwards from z = 3000 on the same plan point.
  B_FigNode* second = pipe(0, 0, 3000, 6000);
  ASSERT_NE(member, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(acmdRouteMakeUpDownText(0, 0, member, second, 0, 0, 0), 1);
  auto ts = texts();
  ASSERT_EQ(ts.size(), 1u);
  EXPECT_TRUE(hangsOn(ts[0], member));
  EXPECT_TRUE(hangsOn(ts[0], second));
  EXPECT_EQ(bfigGetConnect(ts[0], ZBO_LINK_FIRST), member);
  EXPECT_EQ(bfigGetConnect(ts[0], ZBO_LINK_SECOND), second);
  ZBO_UpDnLinkKept link{};
  ASSERT_TRUE(zboUpDnLink(ts[0], &link));
  EXPECT_EQ(link.hasSecond, 1);
  // The member's annotation list sees it as one of its own.
  EXPECT_EQ(Z_CBokiBziCone(member).GetConeCnt(4, -1), 1);
}

TEST_F(UpDn, LevelReferenceGivesTheAlignmentCode) {
  struct Case {
    uint8_t levelRef;
    int32_t align;
  };
  // 0, 1 and 2 give 2 minus the reference; 7, outside that range, gives the same code as 0.
  for (const Case& c : {Case{0, 2}, Case{1, 1}, Case{2, 0}, Case{7, 2}}) {
    SCOPED_TRACE(int(c.levelRef));
    hs::test::newDrawing();
    zum = hs::test::drawing();
    sheet = zum->firstSheet;
    AGB_sCSys.levelRef = c.levelRef;
    B_FigNode* member = pipe(0, 0, 0, 3000);
    ASSERT_EQ(acmdRouteMakeUpDownText(0, 0, member, nullptr, 0, 0, 0), 1);
    auto ts = texts();
    ASSERT_EQ(ts.size(), 1u);
    ZBO_UpDnLinkKept link{};
    ASSERT_TRUE(zboUpDnLink(ts[0], &link));
    EXPECT_EQ(link.align, c.align);
  }
}

TEST_F(UpDn, RefusedStepsAnswerZeroAndKeepTheAnnotationMade) {
  // No member: the line-up refuses and nothing is made.
  EXPECT_EQ(acmdRouteMakeUpDownText(0, 0, nullptr, nullptr, 0, 0, 0), 0);
  EXPECT_TRUE(texts().empty());

  // A level member has no rise or drop: the annotation made stays, emptied.
  tagACD_RouteSize size{};
  size.size1 = 50;
  tagRVCT3 level{{0, 0, 0}, {3000, 0, 0}};
  tagRPT3 up{0, 0, 1};
  B_FigNode* flat = acmdRouteMakeStraightPiece(acmdRootContext, sheet, &level, &up, &size, nullptr, 2, ACD_RUN_PIPE,
                                               0, 0, -1, -1,
                                               FIG_KIND_MEMBER);
  ASSERT_NE(flat, nullptr);
  // An answer of 0 does not mean an unchanged drawing: one text figure is left behind.
  EXPECT_EQ(acmdRouteMakeUpDownText(0, 0, flat, nullptr, 0, 0, 0), 0);
  auto ts = texts();
  ASSERT_EQ(ts.size(), 1u);
  EXPECT_EQ(hs::test::textOf(ts[0]), "");
  // With no record to fill, the call only tells whether a link exists.
  EXPECT_FALSE(zboUpDnLink(ts[0], nullptr));

  // A second text on the same spot: the box test refuses; the new annotation stays, empty and
  // not tied, and the first keeps its text.
  B_FigNode* member = pipe(10000, 0, 0, 3000);
  ASSERT_EQ(acmdRouteMakeUpDownText(10000, 0, member, nullptr, 0, 0, 0), 1);
  EXPECT_EQ(acmdRouteMakeUpDownText(10000, 0, member, nullptr, 0, 0, 0), 0);
  std::vector<B_FigNode*> onMember;
  // Filters by member because the level pipe's leftover text is still in the drawing.
  for (B_FigNode* t : texts())
    if (bfigGetConnect(t, ZBO_LINK_FIRST) == member) onMember.push_back(t);
  // The refused text is still connected to the member, though it has no link record. The indexes
  // below rely on the older text being listed first.
  ASSERT_EQ(onMember.size(), 2u);
  EXPECT_EQ(hs::test::textOf(onMember[0]), ZBO_UPDN_RISE_TEXT);
  EXPECT_TRUE(zboUpDnLink(onMember[0], nullptr));
  EXPECT_EQ(hs::test::textOf(onMember[1]), "");
  EXPECT_FALSE(zboUpDnLink(onMember[1], nullptr));
}

TEST_F(UpDn, TextBoxFollowsTheAlignmentCode) {
  tagRPT box[4];
  const double h = zboTextHeight(sheet);
  struct Case {
    int align;
    double lowY, highY;
  };
  // Code 1 puts the box below the given point, 0 above it and 2 centred on it: with h = 100, code
  // 2 spans -50 to 50.
  for (const Case& c : {Case{1, -h, 0}, Case{0, 0, h}, Case{2, -h / 2, h / 2}}) {
    SCOPED_TRACE(c.align);
    ASSERT_EQ(bwoExistString(sheet, "ab", 0, 0, c.align, 0, box), 1);
    EXPECT_NEAR(box[0].y, c.lowY, 1e-9);
    EXPECT_NEAR(box[2].y, c.highY, 1e-9);
    EXPECT_NEAR(box[1].x - box[0].x, h, 1e-9);   // two CP932 bytes are one square
    EXPECT_EQ(lfigExistPoly(box, 4), 1);
  }
  // An empty string has no box, so the answer is 0.
  EXPECT_EQ(bwoExistString(sheet, "", 0, 0, 0, 0, box), 0);
  // Four points on one line enclose no area and do not count as a polygon.
  tagRPT flat[4] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  EXPECT_EQ(lfigExistPoly(flat, 4), 0);
}

}  // namespace
