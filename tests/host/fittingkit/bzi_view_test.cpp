// The views of a member drawn in several views (0xE0052712): which members have them, the view
// answered, and the outline of each view.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "figstore.h"
#include "forms.h"
#include "host_test.h"
#include "ventui.h"
#include "zfg_bziview.h"

namespace {

class BziViews : public HostTest {
 protected:
  int ask(const char* code, int view, bool lists = true) {
    req = {};
    for (int k = 0; code[k] && k < 13; ++k) req.code[k] = code[k];
    req.view = uint8_t(view);
    for (int k = 0; k < ZFG_BZI_VIEW_LISTS; ++k) req.lists[k] = lists ? &outlines[k] : nullptr;
    return bobjSendStatic(FIG_KIND_MEMBER, nullptr, ZFG_MSG_BZI_VIEWS, &req);
  }
  // The points of every form of view k, in order.
  std::vector<tagRPT3> points(int k) const {
    std::vector<tagRPT3> out;
    const B_CListForm& l = outlines[k - 1];
    for (auto* n = l.GetFirstNode(); n; n = l.GetNextNode(n))
      for (const tagRPT3& p : n->form->Points()) out.push_back(p);
    return out;
  }
  tagZFG_BziViewReq req{};
  B_CListForm outlines[ZFG_BZI_VIEW_LISTS];
};

TEST_F(BziViews, ASupportHasItsFiveViewsAndAnotherMemberNone) {
  for (const char* code : {"DSNTD01SED", "DSNTD01SEC", "ZPMPT01SEP"}) {
    EXPECT_EQ(zfigBziHasViews(code), 1) << code;
    ASSERT_EQ(ask(code, 2), 0) << code;
    EXPECT_EQ(req.view, 2) << code;
    for (int k = 0; k < ZFG_BZI_VIEW_LISTS; ++k) {
      EXPECT_EQ(req.avail[k], k < 5 ? 1 : 0) << code << " view " << k + 1;
      EXPECT_EQ(outlines[k].GetEntryNum() > 0, k < 5) << code << " view " << k + 1;
    }
  }
  for (const char* code : {"DDCTD01STT", "DSNTBASEO0", "NOSUCHPART", ""}) {
    EXPECT_EQ(zfigBziHasViews(code), 0) << code;
    EXPECT_EQ(ask(code, 1), 1) << code;
  }
}

TEST_F(BziViews, AViewTheMemberHasNotIsAnsweredWithItsFirst) {
  for (int asked : {0, 6, 15}) {
    ASSERT_EQ(ask("DSNTD01SED", asked), 0);
    EXPECT_EQ(req.view, 1) << asked;
  }
  ASSERT_EQ(ask("DSNTD01SED", 5), 0);
  EXPECT_EQ(req.view, 5);
  // Without lists only the views are marked.
  ASSERT_EQ(ask("DSNTD01SED", 3, false), 0);
  EXPECT_EQ(req.avail[2], 1);
}

TEST_F(BziViews, TheFrontViewShowsTheSupportAtTheFirstSizeOfTheSettings) {
  AGB_sCSys.block.wh[0][0] = 600;
  ASSERT_EQ(ask("DSNTD01SED", 1), 0);
  // Down the one rod, across under the run and up the other: 600 wide, hung 600 high.
  const std::vector<tagRPT3> front = points(2);
  ASSERT_EQ(front.size(), 4u);
  const double want[4][2] = {{-300, 600}, {-300, 0}, {300, 0}, {300, 600}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(front[i].x, want[i][0]) << i;
    EXPECT_DOUBLE_EQ(front[i].y, want[i][1]) << i;
  }
  // From above the bar spans the width.
  double lo = 0, hi = 0;
  for (const tagRPT3& p : points(1)) {
    lo = std::min(lo, p.x);
    hi = std::max(hi, p.x);
  }
  EXPECT_DOUBLE_EQ(hi - lo, 600);
  // A round duct's support takes the first diameter.
  AGB_sCSys.block.diameter[0] = 250;
  ASSERT_EQ(ask("DSNTD01SEC", 1), 0);
  EXPECT_DOUBLE_EQ(points(2)[2].x - points(2)[1].x, 250);
}

}  // namespace
