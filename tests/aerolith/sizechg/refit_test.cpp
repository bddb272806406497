// The refit of "slattr": the fit of a special member's outline to the one the part engine would
// make at the new sizes, and the alignment of a member joined across sheets to the member changed
// before it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ACD/ACMDSLAT.h"
#include "framekit.h"
#include "codekit.h"
#include "forms.h"
#include "part_drawing.h"
#include "drawing_view.h"

namespace {

double dist(const tagRPT3& a, const tagRPT3& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

B_CFormVctPt formOf(const std::vector<tagRPT3>& pts) {
  B_CFormVctPt f;
  for (const tagRPT3& p : pts) f.Add(p);
  return f;
}

class SlatRefit : public PartDrawing {
 protected:
  void TearDown() override {
    acmdSlatReset();
    PartDrawing::TearDown();
  }
  // A fitting of two bends of 45 degrees, 400 x 300: corners at (1000, 0) and (2000, 1000).
  B_FigNode* twinBend() {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "DDCTDX2W00", {1000, 0, 0}, {{0, 0, 0}, {2000, 1000, 0}, {3000, 1000, 0}});
    sizes(&attr, 400, 300, 2, 0);
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
};

// Leg 1 runs from (0, 0) back to (-1000, 0); leg 2 stands along y at x 500, leg 3 slants from
// (100, 0) to (500, 500). The legs the part engine would make lie parallel, leg 2 at x 600 from
// y 700, leg 3 from (150, 0). Slid along leg 1 onto the planes of the present legs, leg 2 starts
// at (500, 700) (foot (500, 0), 1500 from leg 1's end) and leg 3 at (100, 0) (1100 from it):
// the first point goes to the farther foot, (500, 0).
TEST_F(SlatRefit, TheSpecialOutlineTakesTheLegsOfTheNewSizes) {
  B_FigNode* bend = twinBend();
  ASSERT_TRUE(bend);
  ASSERT_EQ(acmdSlatIsSpecialBzi(bend), 1) << "a fitting of two bends is refitted";
  const std::vector<tagRPT3> b = {{0, 0, 0}, {-1000, 0, 0}, {500, 500, 0}, {500, 1500, 0}, {100, 0, 0}, {500, 500, 0}};
  const std::vector<tagRPT3> a = {{0, 0, 0}, {-1000, 0, 0}, {600, 700, 0}, {600, 1700, 0}, {150, 0, 0}, {550, 500, 0}};
  B_CFormVctPt outline = formOf(b);
  const B_CFormVctPt dry = formOf(a);
  ASSERT_EQ(acmdSlatFitSpecialOutline(bend, &dry, &outline), 1);
  const std::vector<tagRPT3> want = {{500, 0, 0}, {-1000, 0, 0}, {500, 700, 0}, {500, 1500, 0}, {100, 0, 0}, {500, 500, 0}};
  for (uint32_t i = 0; i < 6; ++i) EXPECT_LT(dist(outline.GetPt(i), want[i]), 1e-9) << "point " << i;

  // A leg that would turn at the new sizes, too few points or a member of no special class
  // leave the outline as it was.
  std::vector<tagRPT3> turned = a;
  turned[3] = {700, 1700, 0};
  struct Case {
    const char* what;
    B_FigNode* member;
    std::vector<tagRPT3> dry, outline;
  };
  B_FigNode* straight = duct({0, 3000, 0}, {3000, 3000, 0});
  const Case refused[] = {{"a leg not parallel", bend, turned, b},
                          {"five points", bend, a, {b.begin(), b.begin() + 5}},
                          {"a straight", straight, a, b}};
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    B_CFormVctPt o = formOf(c.outline);
    const B_CFormVctPt d = formOf(c.dry);
    EXPECT_EQ(acmdSlatFitSpecialOutline(c.member, &d, &o), 0);
    for (uint32_t i = 0; i < o.GetNum(); ++i) EXPECT_LT(dist(o.GetPt(i), c.outline[i]), 1e-9);
  }
}

// A duct of a second sheet joined to the start of a straight of the first, its joint standing 150
// beside the straight's axis. Both changed from 400 x 300 to 500 x 400 keeping the bottom: the
// straight rises by 50; the duct, changed after it, rises by 50 too and is laid back onto the
// straight's axis: its joint meets the straight's start.
TEST_F(SlatRefit, AMemberJoinedAcrossSheetsIsLaidOntoItsPartnersAxis) {
  ZGB_sCSys.GetShoki(zum)->general.interSheet = 1;
  BGB_CSheet* other = binitSheetCreate(zum, false, "2");
  ASSERT_TRUE(other);
  B_FigNode* s = duct({0, 0, 1500}, {3000, 0, 1500});
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  partRecord(&rec, &attr, zum, other, "DDCTD01STT", {-3000, 150, 1500}, {{0, 150, 1500}, {-3000, 150, 1501}});
  sizes(&attr, 400, 300, 2, 0);
  B_FigNode* d = bobjCreate(other, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_TRUE(s && d);
  hs::test::setPortPartner(s, 0, d->id, 1);
  hs::test::setPortPartner(d, 1, s->id, 0);
  acdSlatData.kind = 0;
  acdSlatData.heightBase = 2;
  acdSlatData.new1 = 500;
  acdSlatData.new2 = 400;
  const std::vector<B_FigNode*> run = {s, d};
  std::vector<B_FigNode*> changed;
  ASSERT_EQ(acmdSlatRefitBziSize(s, 0, &run, &changed), 1);
  ASSERT_EQ(acmdSlatRefitBziSize(d, 0, &run, &changed), 1);
  ASSERT_EQ(changed.size(), 2u);
  const std::vector<hs::test::PortView> ps = hs::test::portsOf(s), pd = hs::test::portsOf(d);
  ASSERT_EQ(ps.size(), 2u);
  ASSERT_EQ(pd.size(), 2u);
  EXPECT_LT(dist(ps[0].pos, {0, 0, 1550}), 1e-6);
  EXPECT_LT(dist(pd[1].pos, {0, 0, 1550}), 1e-6) << pd[1].pos.x << " " << pd[1].pos.y << " " << pd[1].pos.z;
  EXPECT_LT(dist(pd[0].pos, {-3000, 0, 1550}), 1e-6);
  EXPECT_NEAR(pd[0].size[1], 400, 1e-9);
}

}  // namespace
