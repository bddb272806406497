// The route panel's kind and usage from a run end, and the checks of its size edits, on a panel
// opened in the host's command bar.
#include <gtest/gtest.h>

#include "ACD_ROT1.h"
#include "AcmdRootSub.h"
#include "Acmdrolb.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "hostapp.h"
#include "ventui.h"
#include "win32/win32.h"
#include "drawing_maker.h"
#include "drawing_view.h"
#include "win32/win32_internal.h"
#include "host_test.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"

namespace {

class PanelChecks : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    BGB_CZum* z = hs::test::newDrawing();
    BGB_sCSys.curZid = z->zid;
    acmdRouteCreatePanel();
    panel = acmdRoutePanel();
    ASSERT_TRUE(panel->Create(ACD_ROT1_TEMPLATE, hs::app::mainFrame()));
    ShowWindow(panel->GetSafeHwnd(), SW_SHOWNOACTIVATE);
  }
  void TearDown() override { acmdRouteDestroyPanel(); HostTest::TearDown(); }
  int messages(uint32_t code) const {
    int n = 0;
    for (const auto& e : hs::events())
      if (e.kind == "keyed" && e.code == int64_t(code)) ++n;
    return n;
  }
  ACD_ROT1* panel = nullptr;
};

TEST_F(PanelChecks, DesignSizesRefuseOneZeroEdit) {
  AGB_sCSys.SetSekkeiMode(1);
  panel->SelectChoice(IDC_ROT1_KIND, 0);
  panel->designW = 500;
  panel->designH = 250;
  tagACD_RouteSize rec{};
  panel->width = 0;
  panel->height = 0;
  EXPECT_EQ(acmdRouteCheckDesignSizes(&rec, panel), 1);   // both zero is allowed
  EXPECT_EQ(panel->designW, 0);
  panel->designW = 500;
  panel->designH = 250;
  panel->width = 400;
  panel->height = 0;
  EXPECT_EQ(acmdRouteCheckDesignSizes(&rec, panel), 0);
  EXPECT_EQ(messages(0x500400D3), 1);
  EXPECT_EQ(rec.size1, 500);
  EXPECT_EQ(rec.size2, 250);
  EXPECT_EQ(panel->CtlText(IDC_ROT1_W).substr(0, 3), "500");
  AGB_sCSys.SetSekkeiMode(0);
  panel->width = 400;
  EXPECT_EQ(acmdRouteCheckDesignSizes(&rec, panel), 1);   // outside design mode: accepted at once
}

TEST_F(PanelChecks, RefrigerantSizes) {
  panel->SelectChoice(IDC_ROT1_KIND, 4);
  ASSERT_TRUE(panel->IsCtlVisible(IDC_ROT1_LIQUID));
  panel->keptGas = 15.88;
  panel->keptLiquid = 9.52;
  tagACD_RouteSize rec{};
  panel->gasSize = 12.7;
  panel->liquidSize = 12.7;
  acmdRouteCheckPanelSizes(&rec, panel);   // A equal to B: accepted and kept
  EXPECT_EQ(panel->keptGas, 12.7);
  EXPECT_EQ(rec.sizeA, 0);
  panel->gasSize = 6.35;
  panel->liquidSize = 12.7;
  acmdRouteCheckPanelSizes(&rec, panel);
  EXPECT_EQ(messages(0x5004000A), 1);
  EXPECT_EQ(rec.sizeA, 12.7);              // the last accepted sizes come back
  EXPECT_EQ(rec.sizeB, 12.7);
  panel->gasSize = 9.52;
  panel->liquidSize = 0;
  acmdRouteCheckPanelSizes(&rec, panel);
  EXPECT_EQ(messages(0x5004001E), 1);
}

TEST_F(PanelChecks, KindAndUsageFromTheEnd) {
  tagACD_RootMember end;
  end.endState = 1;
  end.runKind = 1;
  end.usageRow = 2;
  panel->SelectChoice(IDC_ROT1_KIND, 0);
  acmdRouteSyncPanelKindYoto(&end, panel, 0);   // a round end on a rectangular panel keeps the kind
  EXPECT_EQ(panel->runKind, 0);
  acmdRouteSyncPanelKindYoto(&end, panel, 1);
  EXPECT_EQ(panel->runKind, 1);
  end.runKind = 2;
  end.endState = 0;
  acmdRouteSyncPanelKindYoto(&end, panel, 1);   // nothing met: nothing changes
  EXPECT_EQ(panel->runKind, 1);
  end.endState = 3;
  ZGB_sCSys.GetShoki(hs::test::drawing())->general.usageFromMember = 1;
  acmdRouteSyncPanelKindYoto(&end, panel, 0);   // the panel holds its values
  EXPECT_EQ(panel->runKind, 1);
  acmdRouteSyncPanelKindYoto(&end, panel, 1);
  EXPECT_EQ(panel->runKind, 2);
}

}  // namespace
