// The base outline of a sleeve or box part (0xE0052712): view 1 alone, its axis from the origin
// one unit along x; sleeves are not drawn in several views.
#include <gtest/gtest.h>

#include "figstore.h"
#include "forms.h"
#include "host_test.h"
#include "zfg_bziview.h"

namespace {

class BziSleeveView : public HostTest {};

TEST_F(BziSleeveView, ASleeveAnswersItsAxisInViewOneAlone) {
  for (const char* code : {"SLEBDCTB00", "SLEBSPIS00", "SLEBS01R1C"}) {
    tagZFG_BziViewReq req{};
    for (int k = 0; code[k] && k < 13; ++k) req.code[k] = code[k];
    req.view = 3;
    B_CListForm outlines[ZFG_BZI_VIEW_LISTS];
    for (int k = 0; k < ZFG_BZI_VIEW_LISTS; ++k) req.lists[k] = &outlines[k];
    ASSERT_EQ(bobjSendStatic(FIG_KIND_MEMBER, nullptr, ZFG_MSG_BZI_VIEWS, &req), 0) << code;
    EXPECT_EQ(zfigBziHasViews(code), 0) << code;
    EXPECT_EQ(req.view, 1) << code;
    for (int k = 0; k < ZFG_BZI_VIEW_LISTS; ++k) EXPECT_EQ(req.avail[k], k == 0 ? 1 : 0) << code << " view " << k + 1;
    ASSERT_EQ(outlines[0].GetEntryNum(), 1u) << code;
    const std::vector<tagRPT3> pts = outlines[0].GetFirstNode()->form->Points();
    ASSERT_EQ(pts.size(), 2u) << code;
    EXPECT_DOUBLE_EQ(pts[0].x, 0);
    EXPECT_DOUBLE_EQ(pts[1].x, 1);
    EXPECT_DOUBLE_EQ(pts[1].y, 0);
    EXPECT_DOUBLE_EQ(pts[1].z, 0);
    for (int k = 1; k < ZFG_BZI_VIEW_LISTS; ++k) EXPECT_EQ(outlines[k].GetEntryNum(), 0u) << code;
  }
  // The 1.6 mm short duct is a duct straight, no sleeve: no outline of its own here.
  tagZFG_BziViewReq req{};
  const char code[] = "DDCTD01T16";
  for (int k = 0; code[k]; ++k) req.code[k] = code[k];
  EXPECT_EQ(bobjSendStatic(FIG_KIND_MEMBER, nullptr, ZFG_MSG_BZI_VIEWS, &req), 1);
}

}  // namespace
