// The creators' lower layers: the position points a part is laid from (set by index, added at the
// end, replaced by a list, forgotten), the sheet of the current drawing and its initial
// settings, the points the engine laid a prepared outline on and the ends of the part made; and
// which parts are parametric members.
#include <gtest/gtest.h>

#include <cmath>

#include "codekit.h"
#include "framekit.h"
#include "part_drawing.h"
#include "zfg_parametricex.h"
#include "zfg_reibai.h"

namespace {

class BziDispose : public PartDrawing {};

bool same(const tagRPT3& a, const tagRPT3& b) {
  return std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6 && std::fabs(a.z - b.z) < 1e-6;
}

TEST_F(BziDispose, PositionPointsAreSetAddedReplacedAndForgotten) {
  ZFG_CBziDispose d(FIG_KIND_MEMBER, nullptr, nullptr);
  EXPECT_EQ(d.GetPosNum(), 0);
  EXPECT_EQ(d.SetPosPt(1, {1, 2, 3}), 0);   // beyond the points held: refused
  EXPECT_EQ(d.SetPosPt(0, {1, 2, 3}), 1);   // at the count: added
  EXPECT_EQ(d.SetPosPt(1, {4, 5, 6}), 1);
  EXPECT_EQ(d.SetPosPt(0, {7, 8, 9}), 1);   // inside: replaced
  EXPECT_EQ(d.GetPosNum(), 2);
  EXPECT_TRUE(same(d.PosPt(0), {7, 8, 9}));
  EXPECT_TRUE(same(d.PosPt(1), {4, 5, 6}));
  EXPECT_TRUE(same(d.PosPt(5), {0, 0, 0}));
  B_CFormVctPt list;
  list.Add({10, 0, 0});
  list.Add({20, 0, 0});
  list.Add({30, 0, 0});
  d.SetPosPt(list);
  EXPECT_EQ(d.GetPosNum(), 3);
  EXPECT_TRUE(same(d.PosPt(2), {30, 0, 0}));
  d.SetPosNum(5, 10);
  EXPECT_EQ(d.GetPosNum(), 5);
  EXPECT_TRUE(same(d.PosPt(4), {0, 0, 0}));
  d.ClearPosPt(0);
  EXPECT_EQ(d.GetPosNum(), 0);
}

TEST_F(BziDispose, TheCurrentSheetIsTheCurrentDrawingsFirstEditableOne) {
  ZFG_CBziDispose d(FIG_KIND_MEMBER, nullptr, nullptr);
  EXPECT_EQ(d.SetCurShoki(), 0);   // no sheet yet
  BGB_sCSys.curZid = zum->zid;
  ASSERT_EQ(d.SetCurSheet(), 1);
  EXPECT_EQ(d.GetSheet(), sheet);
  ASSERT_EQ(d.SetCurShoki(), 1);
  EXPECT_EQ(d.GetShoki(), ZGB_sCSys.GetShoki(zum));
  BGB_sCSys.curZid = 999;   // no such drawing: the sheet kept
  EXPECT_EQ(d.SetCurSheet(), 0);
  EXPECT_EQ(d.GetSheet(), sheet);
}

TEST_F(BziDispose, PreparedPointsAndTheEndsOfThePartMade) {
  ZFG_CBziCreateNormal c(FIG_KIND_MEMBER, sheet, nullptr, ZGB_sCSys.GetShoki(zum));
  tagACD_BziAttrRec attr;
  partRecord(c.GetBziCreateParm(), &attr, zum, sheet, "DDCTD01STT", {0, 0, 0}, {{1500, 0, 0}, {0, 0, 1}});
  sizes(&attr, 400, 300, 2, 0);
  ASSERT_EQ(c.PreBziCreate(c.GetBziCreateParm()), 0);
  ASSERT_GE(c.GetPtNum(), 2);
  EXPECT_TRUE(same(c.GetPt(0), {0, 0, 0}));
  EXPECT_TRUE(same(c.GetPt(1), {1500, 0, 0}));
  EXPECT_TRUE(same(c.Pt(1), {0, 0, 0}));   // nothing made yet
  B_FigNode* n = c.BziCreate(c.GetBziCreateParm());
  ASSERT_TRUE(n);
  EXPECT_EQ(c.LastMade(), n);
  EXPECT_TRUE(same(c.Pt(0), {0, 0, 0}));
  EXPECT_TRUE(same(c.Pt(1), {1500, 0, 0}));
}

// The parametric members are those drawn along a path of vertices: a flexible duct is one, a
// straight duct and a code the tables do not hold are not.
TEST_F(BziDispose, AFlexibleDuctIsAParametricMember) {
  EXPECT_EQ(zfigIsParametricExBuzai("DFLXDFL001"), 1);
  EXPECT_EQ(zfigIsParametricExBuzai("DDCTD01STT"), 0);
  EXPECT_EQ(zfigIsParametricExBuzai("DDCTQ99Z00"), 0);
  EXPECT_EQ(zfigIsParametricExBuzai(nullptr), 0);
}

}  // namespace
