// The component display of the command library: the temporary figure of a part set into a run
// shows the part's outline and each of its ports' lines where the part is placed (turned about
// its base point, moved there), and both go when it is deleted.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "acl_compdisp.h"
#include "forms.h"
#include "geomkit.h"
#include "zco_tanemo.h"
#include "figstore_internal.h"
#include "part_drawing.h"
#include "parts_library.h"
#include "temp_folder.h"

namespace {

size_t liveDisplays() {
  size_t n = 0;
  for (const hs::fig::TempDisplay& d : hs::fig::tempDisplays()) n += d.live ? 1 : 0;
  return n;
}

class CompDisp : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    ncp = dir.file("LIB.NCP");
    // A box -500..500 x -300..300 with a duct port at each end along x.
    parts_library::writeComponents(ncp, {{"BOX", -500, -300, 500, 300, 300}},
                                   {{"BOX", -500, 0, 150, -1, 0, 0, 2, "DDCT", 400, 300},
                                    {"BOX", 500, 0, 150, 1, 0, 0, 2, "DDCT", 400, 300}});
  }
  TempFolder dir;
  std::string ncp;
};

TEST_F(CompDisp, APartSetIntoARunShowsItsOutlineAndItsPortsWhereItIsPlaced) {
  const size_t before = liveDisplays();
  {
    ACL_CCompDisp disp;
    EXPECT_EQ(disp.TempFigSetUp2(sheet, {0, 0}, 0), 0);   // nothing loaded
    ASSERT_EQ(disp.SeqFileToNodeLink("BOX", ncp.c_str()), 1);
    // At (1000, 2000), a quarter turn: the ports come to y 1500 and 2500, facing -y and +y.
    ASSERT_EQ(disp.TempFigSetUp2(sheet, {1000, 2000}, 90), 1);
    ASSERT_EQ(liveDisplays(), before + 2);
    const hs::fig::TempDisplay& ports = hs::fig::tempDisplays().back();
    ASSERT_EQ(ports.shapes.size(), 2u);
    const double want[2][2] = {{1500, -1}, {2500, 1}};
    for (size_t i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      ASSERT_EQ(ports.shapes[i].size(), 2u);
      const tagRPT3 body = ports.shapes[i][0], point = ports.shapes[i][1];
      EXPECT_NEAR(point.x, 1000, 1e-6);
      EXPECT_NEAR(point.y, want[i][0], 1e-6);
      EXPECT_NEAR(point.z, 150, 1e-6);
      // The line runs from inside the part out to the connection point, the way the port faces.
      EXPECT_GT((point.y - body.y) * want[i][1], 0);
      EXPECT_LT(std::fabs(body.y - 2000), std::fabs(point.y - 2000));
      EXPECT_NEAR(body.x, 1000, 1e-6);
    }
    // Shown again elsewhere: the figures shown before go first.
    ASSERT_EQ(disp.TempFigSetUp2(sheet, {0, 0}, 0), 1);
    EXPECT_EQ(liveDisplays(), before + 2);
    disp.TempFigDelete();
    EXPECT_EQ(liveDisplays(), before);
    ASSERT_EQ(disp.TempFigSetUp2(sheet, {0, 0}, 0), 1);
  }
  // The display going deletes what it showed.
  EXPECT_EQ(liveDisplays(), before);
}

// An outlet in a sound-lined box shows its lining as the two diagonals of its plan box where its
// outline is drawn (here moved to (1000, 2000) and turned a quarter); an outlet in a box without
// lining, and a part that is no outlet, show nothing more.
TEST_F(CompDisp, ASoundLinedBoxShowsTheDiagonalsOfItsPlanBox) {
  ACL_CCompDisp disp;
  ASSERT_EQ(disp.SeqFileToNodeLink("BOX", ncp.c_str()), 1);
  B_FigNode* part = disp.GetPartNode();
  ASSERT_TRUE(part);
  const tagRPT at{1000, 2000};
  auto lining = [&](B_CListForm* list) {
    LFG_CMtrans hold;
    lmtransSetMove(&at, 0);
    lmtransOpeTurn(90, &at);
    return ACL_CCompDisp::CreateSyoonFig(part, sheet, {0, 0}, 90, list);
  };
  B_CListForm none;
  EXPECT_EQ(lining(&none), 0);
  tagZ_FigAttrComp_Tanemo rec{};
  rec.box = 1;
  BFG_AttrInfo info;
  info.length = sizeof rec;
  info.kind = ZCO_ALT_TANEMO;
  ASSERT_EQ(bfigAltAttrAdd(part, &info, &rec), 1);
  EXPECT_EQ(lining(&none), 0);
  EXPECT_EQ(none.GetEntryNum(), 0u);
  rec.soundLined = 1;
  bfigAltAttrDel(part, ZCO_ALT_TANEMO);
  ASSERT_EQ(bfigAltAttrAdd(part, &info, &rec), 1);
  B_CListForm list;
  ASSERT_EQ(lining(&list), 2);
  ASSERT_EQ(list.GetEntryNum(), 2u);
  // The box -500..500 x -300..300 turned a quarter about (1000, 2000): corners at x 700 and 1300,
  // y 1500 and 2500; each diagonal joins two opposite corners through the place.
  for (B_CListForm::Node* n = list.GetFirstNode(); n; n = list.GetNextNode(n)) {
    ASSERT_EQ(n->form->GetNum(), 2u);
    const tagRPT3 a = n->form->GetPt(0), b = n->form->GetPt(1);
    EXPECT_NEAR((a.x + b.x) / 2, 1000, 1e-6);
    EXPECT_NEAR((a.y + b.y) / 2, 2000, 1e-6);
    EXPECT_NEAR(std::fabs(a.x - b.x), 600, 1e-6);
    EXPECT_NEAR(std::fabs(a.y - b.y), 1000, 1e-6);
  }
}

}  // namespace
