// The size bar of a component being edited or registered: sizes shown as whole numbers and
// applied exactly while left as shown, the FL of a component that has none left alone, and a
// negative floor level rounded half away from zero.
#include <gtest/gtest.h>

#include <string>

#include "ACD_CompDraw.h"
#include "figstore.h"
#include "framekit.h"
#include "host_test.h"
#include "library_fixture.h"
#include "temp_folder.h"
#include "zco_compdisp.h"

namespace {

class CompDraw : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_FALSE(dir.path.empty());
    subset_fixture::writeComponents(dir.file("T.NCP"), {{"BOX-01", -500, -250, 500, 250, 300}},
                                    {{"BOX-01", -500, 0, 150, -1, 0, 0, 2, "DDCT", 400, 300}});
    ASSERT_EQ(disp.SeqFileToNodeLink("BOX-01", dir.file("T.NCP").c_str()), 1);
    part = disp.GetPartNode();
  }
  void TearDown() override {
    if (bar.HasWindow()) bar.DestroyWindow();
    HostTest::TearDown();
  }
  void open() { ASSERT_TRUE(bar.Create(ACD_COMPDRAW_TEMPLATE, bwndGetMainFrame())); }
  double level() const {
    double v = 0;
    bobjSend(part, ZCO_MSG_LEVEL_GET, &v);
    return v;
  }
  TempFolder dir{"hs_comp_draw"};
  ZCO_CCompDisp disp;
  B_FigNode* part = nullptr;
  ACD_CCompDraw bar;
};

TEST_F(CompDraw, ValuesLeftAsShownKeepTheirExactSize) {
  open();
  bar.SetValues(1000.4, 499.6, 300, -1234.6);
  EXPECT_EQ(bar.CtlText(IDC_SBS_L), "1000");
  EXPECT_EQ(bar.CtlText(IDC_SBS_W), "500");
  EXPECT_EQ(bar.CtlText(IDC_SBS_FL), "-1235");
  double l = 0, w = 0, h = 0, fl = 0;
  bar.GetValues(&l, &w, &h, &fl);
  EXPECT_EQ(l, 1000.4);
  EXPECT_EQ(w, 499.6);
  EXPECT_EQ(fl, -1234.6);
  // A typed length is taken as typed; a length out of range is not taken.
  bar.UserSetText(IDC_SBS_L, "2000");
  bar.UserSetText(IDC_SBS_W, "0");
  bar.GetValues(&l, &w, &h, &fl);
  EXPECT_EQ(l, 2000);
  EXPECT_EQ(w, 499.6);
}

TEST_F(CompDraw, ApplyingScalesTheComponentAndSetsItsLevel) {
  open();
  bar.ReadPartSize(part, &disp);
  EXPECT_EQ(bar.m_L, 1000);
  bar.UserSetText(IDC_SBS_L, "2000");
  bar.UserSetText(IDC_SBS_FL, "-1500");
  bar.ApplyToComponent(part, &disp);
  ZCO_CCompArea area(part, &disp);
  EXPECT_DOUBLE_EQ(area.Length(), 2000);
  EXPECT_DOUBLE_EQ(area.Width(), 500);
  EXPECT_EQ(level(), -1500);
}

TEST_F(CompDraw, ANegativeLevelLeftAsShownIsAppliedExactly) {
  ZCO_LevelRec r;
  r.level = -1234.6;
  bobjSend(part, ZCO_MSG_LEVEL_SET, &r);
  open();
  bar.ReadPartSize(part, &disp);
  EXPECT_EQ(bar.CtlText(IDC_SBS_FL), "-1235");
  bar.ApplyToComponent(part, &disp);
  EXPECT_EQ(level(), -1234.6);
}

TEST_F(CompDraw, AComponentWithoutFloorLevelKeepsIt) {
  bar.m_flMode = 2;
  open();
  EXPECT_FALSE(bar.IsCtlVisible(IDC_SBS_FL));
  bar.SetValues(1000, 500, 300, 100);
  bar.m_FL = 4000;
  double fl = 7;
  bar.GetValues(nullptr, nullptr, nullptr, &fl);
  EXPECT_EQ(fl, 7);
  const double before = level();
  bar.ReadPartSize(part, &disp);
  bar.m_FL = 4000;
  bar.ApplyToComponent(part, &disp);
  EXPECT_EQ(level(), before);
}

}  // namespace
