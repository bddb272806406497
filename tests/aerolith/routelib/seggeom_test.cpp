// Segment geometry through the route command's straight creator and the part engine.
#include <cmath>

#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRouteSizeRec.h"
#include "Acmdrolb.h"
#include "forms.h"
#include "part_drawing.h"
#include "codekit.h"
#include "ventui.h"
#include "drawing_view.h"

namespace {

// Every test starts with secondCreator at 9, a value the checked outcomes of mode 0 (1 when a
// straight is laid, 0 when none is) never produce, so a 9 left over shows that the flag was not
// touched.
class SegGeom : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    AGB_sCSys.block.kind = 2;
    size.size1 = 400;
    size.size2 = 300;
    acmdRootRun.secondCreator = 9;
    acmdRootData.curStraight = nullptr;
  }
  // Only seg carries a result back through the arguments: pick is a by-value copy, so callers can
  // pass a braced point.
  int lay(tagRVCT3* seg, tagRPT pick, int mode, int rebuild = 0) {
    return acmdRouteSegmentGeometry(acmdRootContext, sheet, seg, &up, &pick, &size, &form, mode, 0, 0,
                                    rebuild, 0, nullptr);
  }
  std::vector<B_FigNode*> members() const { return hs::test::figures(zum); }
  tagRPT3 up{0, 0, 1};
  tagACD_RouteSize size{};
  B_CListForm form;
};

TEST_F(SegGeom, ExtendsTheRunToThePick) {
  ZGB_sCSys.GetShoki(zum)->general.divideStraight = 0;   // one piece, returned as the segment
  tagRVCT3 seg{{0, 0, 0}, {1000, 0, 0}};
  // The pick counts only by its position along the run: x 3000 sets the new end, y 500 is dropped,
  // and the piece starts at the old end, x 1000.
  EXPECT_EQ(lay(&seg, {3000, 500}, 0), 1);
  EXPECT_NEAR(seg.s.x, 1000, 1e-6);
  EXPECT_NEAR(seg.e.x, 3000, 1e-6);
  EXPECT_NEAR(seg.e.y, 0, 1e-6);
  EXPECT_EQ(acmdRootRun.secondCreator, 1);
  // Stops the test here on a wrong count, because members()[0] is read next.
  ASSERT_EQ(members().size(), 1u);
  EXPECT_EQ(acmdRootData.curStraight, members()[0]);
  EXPECT_EQ(hs::test::codeOf(members()[0]), "DDCTD01STT");
}

TEST_F(SegGeom, DividedRunReturnsTheLastPieceLaid) {
  // Standard-length division (1,820 for rectangular ducts): the run's end piece comes back.
  tagRVCT3 seg{{0, 0, 0}, {1000, 0, 0}};
  // The 2000 from x 1000 to x 3000 is cut into 1820 and 180, so the last piece starts at 2820.
  EXPECT_EQ(lay(&seg, {3000, 500}, 0), 1);
  EXPECT_EQ(members().size(), 2u);
  EXPECT_NEAR(seg.e.x, 3000, 1e-6);
  EXPECT_NEAR(seg.s.x, 2820, 1e-6);
}

TEST_F(SegGeom, ASlopedSegmentMeetsThePickOnItsLine) {
  // The run rises 100 per 1000, so a pick at x 2000 gives z 200.
  tagRVCT3 seg{{0, 0, 0}, {1000, 0, 100}};
  EXPECT_EQ(lay(&seg, {2000, -300}, 1), 1);   // preview: nothing enters the drawing
  EXPECT_NEAR(seg.e.x, 2000, 1e-6);
  EXPECT_NEAR(seg.e.z, 200, 1e-6);
  EXPECT_EQ(members().size(), 0u);
  EXPECT_EQ(acmdRootRun.secondCreator, 9);   // mode 1 leaves the flags alone
}

TEST_F(SegGeom, NothingToLay) {
  tagRVCT3 seg{{0, 0, 0}, {1000, 0, 0}};
  // A non-null value is needed beforehand, or the nullptr check below would pass without the call
  // clearing anything.
  acmdRootData.curStraight = reinterpret_cast<B_FigNode*>(&seg);
  EXPECT_EQ(lay(&seg, {1000, 700}, 0), 1);   // level with the end
  EXPECT_NEAR(seg.s.x, 1000, 1e-9);
  EXPECT_NEAR(seg.e.x, 1001, 1e-9);
  EXPECT_EQ(acmdRootRun.secondCreator, 0);
  EXPECT_EQ(acmdRootData.curStraight, nullptr);

  // The first call rewrote seg and cleared curStraight, so both are set again.
  seg = {{0, 0, 0}, {1000, 0, 0}};
  acmdRootData.curStraight = reinterpret_cast<B_FigNode*>(&seg);
  // x 400 lies behind the end at 1000, so the unit-long segment points backwards, to 999.
  EXPECT_EQ(lay(&seg, {400, 50}, 0), 1);     // behind the end, no rebuild
  EXPECT_NEAR(seg.s.x, 1000, 1e-9);
  EXPECT_NEAR(seg.e.x, 999, 1e-9);
  EXPECT_EQ(acmdRootData.curStraight, nullptr);
  EXPECT_EQ(members().size(), 0u);

  // This segment is 0.0001 long.
  tagRVCT3 tiny{{5, 5, 5}, {5.0001, 5, 5}};
  tagRVCT3 before = tiny;
  EXPECT_EQ(lay(&tiny, {3000, 0}, 0), 0);    // shorter than 0.0002: left alone
  EXPECT_EQ(tiny.e.x, before.e.x);
}

}  // namespace
