// Services of the route creators: the outline of a part without creating it, and the piece
// lengths the host cuts a straight stretch into, through the part engine of the stand-in host.
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <vector>
#include "AcmdRootContext.h"
#include "ACC_RecInit.h"
#include "AcmdRootStraight.h"
#include "AcmdRootSvc.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "route_drawing.h"
#include "win32/win32.h"
#include "drawing_view.h"
#include "AcmdRunKind.h"

namespace {

class RouteServices : public ::testing::Test, protected RouteDrawing {
 protected:
  void SetUp() override {
    open();
    accInitSettingsParm(&rec);
    accBziAttrRecInit(&attr);
    rec.attr = &attr;
    rec.sheet = sheet;
    rec.zum = zum;
  }
  void place(const char* code, std::vector<tagRPT3> pts) {
    std::memset(rec.code, 0, sizeof(rec.code));
    std::memcpy(rec.code, code, std::strlen(code));
    rec.segCount = static_cast<uint8_t>(pts.size() - 1);
    rec.start = pts[0];
    for (size_t k = 1; k < pts.size(); ++k) rec.pts[k - 1] = pts[k];
  }
  std::vector<double> lengths(B_CAEAR<double>& l) { return std::vector<double>(l.data, l.data + l.count); }

  tagACD_BziCreateParm rec{};
  tagACD_BziAttrRec attr{};
};

// The host clamps an elbow's pipe sizes to the sizes it makes; the record takes back only the
// sizes of its run kind (the first four pipe sizes for pipes), and nothing is created.
TEST_F(RouteServices, OutlineWritesBackOnlyTheSizesOfTheRunKind) {
  struct Case {
    int runKind;
    uint16_t pipe0, pipe4;
  };
  for (const Case& c : {Case{ACD_RUN_PIPE, 150, 9999}, Case{ACD_RUN_DRAIN, 150, 9999}, Case{ACD_RUN_REFR, 9999, 9999},
                        Case{ACD_RUN_RECT, 9999, 9999}}) {
    SCOPED_TRACE(c.runKind);
    place("jnejt91l00", {{1000, 0, 0}, {0, 0, 0}, {1000, 1000, 0}});
    for (uint16_t& p : attr.pipe) p = 9999;
    for (uint16_t& d : attr.dia) d = 7;
    B_CListForm list;
    ASSERT_EQ(acmdRouteGetPartFigure(acmdRootContext, sheet, &rec, &list, 0, c.runKind), 1);
    EXPECT_STREQ(rec.code, "JNEJT91L00");
    EXPECT_GT(list.GetEntryNum(), 0u);
    EXPECT_EQ(attr.pipe[0], c.pipe0);
    EXPECT_EQ(attr.pipe[3], c.pipe0);
    EXPECT_EQ(attr.pipe[4], c.pipe4);
    EXPECT_EQ(attr.dia[0], 7);
  }
  EXPECT_TRUE(hs::test::figures(zum).empty());
  // A code the tables do not hold enters nothing.
  place("DDCTZZZZZZ", {{0, 0, 0}, {1000, 0, 0}});
  B_CListForm list;
  EXPECT_EQ(acmdRouteGetPartFigure(acmdRootContext, sheet, &rec, &list, 0, ACD_RUN_RECT), 0);
  EXPECT_EQ(list.GetEntryNum(), 0u);
}

// A pipe stretch is cut into pieces of the code's standard length, the rest last; the member's
// own part gives the same list.
TEST_F(RouteServices, PieceLengthsOfAStretchAndOfAMember) {
  struct Case {
    double stretch;
    std::vector<double> want;
  };
  const Case cases[] = {{12000, {5500, 5500, 1000}}, {5500, {5500}}, {3000, {3000}}, {0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stretch);
    place("PIPEPSGP", {{0, 0, 0}, {c.stretch, 0, 0}});
    for (uint16_t& p : attr.pipe) p = 50;
    B_CAEAR<double> out(4, 4);
    ASSERT_EQ(acmdListPieceLengths(rec, &out, 0x1234), 1);
    std::vector<double> got = lengths(out);
    ASSERT_EQ(got.size(), c.want.size());
    for (size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], c.want[k], 1e-6) << k;
  }
  place("PIPEPSGP", {{0, 0, 0}, {1000, 0, 0}, {0, 0, 1}});
  for (uint16_t& p : attr.pipe) p = 50;
  B_FigNode* member = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_NE(member, nullptr);
  tagRVCT3 stretch{{0, 0, 0}, {0, 12000, 0}};
  B_CAEAR<double> out(4, 4);
  ASSERT_EQ(acmdListMemberPieceLengths(member, &stretch, &out), 1);
  std::vector<double> got = lengths(out);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_NEAR(got[0], 5500, 1e-6);
  EXPECT_NEAR(got[2], 1000, 1e-6);
}

}  // namespace
