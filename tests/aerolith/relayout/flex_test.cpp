// The flexible duct laid along a polyline: its end lengths by code, the lengthened end leg, the
// member made in the drawing with its ports joined, the trial figures, and the failures.
#include "AcmdRootContext.h"
#include "relayout_fixture.h"
#include "forms.h"
#include "part_view.h"
#include "AcmdRunKind.h"

namespace {

class FlexDuct : public RelayoutTest {
 protected:
  // Makes the duct along the points; the member made, or null.
  B_FigNode* make(const char* code, const std::vector<tagRPT3>& pts, int16_t dia = 200, double width = 300,
                  uint8_t placement = 0, uint8_t* failure = nullptr) {
    B_CAEAR<tagRPT3> v(10, 10);
    for (const tagRPT3& p : pts) v.Add(p);
    const size_t before = members().size();
    last = acmdRouteMakeFlexDuct(acmdRootContext, sheet, code, &v, &dia, width, placement, nullptr, 1, ACD_RUN_ROUND,
                                 0, 0, 3, 0,
                                 failure);
    auto all = members();
    return all.size() > before ? all.back() : nullptr;
  }
  // The duct's polyline: its axis without the orientation point.
  static std::vector<tagRPT3> axis(B_FigNode* n) {
    std::vector<tagRPT3> a = hs::test::partOf(n).axis;
    a.pop_back();
    return a;
  }
  int last = 0;
};

TEST_F(FlexDuct, EndLengthByCode) {
  struct Case {
    const char* code;
    double width;
    int16_t dia;
    double expect;
  };
  const Case cases[] = {
      {"DFLXDFL001", 300, 200, 150}, {"DFLXDFL003", 300, 200, 150}, {"DFLXDFL002", 300, 200, 225},
      {"dflxdfl004", 300, 200, 225}, {"DSPID01STT", 300, 200, 103}, {"DFLXDFL001", 0, 150, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_DOUBLE_EQ(acmdRouteFlexEndLength(c.code, c.width, c.dia), c.expect);
  }
}

TEST_F(FlexDuct, TwoOrThreeVerticesAreLaidAsGiven) {
  for (const std::vector<tagRPT3>& pts : {std::vector<tagRPT3>{{0, 0, 0}, {50, 0, 0}},
                                          std::vector<tagRPT3>{{0, 0, 0}, {40, 0, 0}, {40, 60, 0}}}) {
    B_FigNode* n = make("DFLXDFL001", pts);
    ASSERT_NE(n, nullptr);
    const auto a = axis(n);
    ASSERT_EQ(a.size(), pts.size());
    for (size_t k = 0; k < pts.size(); ++k) EXPECT_LT(dist(a[k], pts[k]), 1e-9);
  }
}

TEST_F(FlexDuct, TheShorterEndLegIsLengthenedToTheCodesStraightLength) {
  // First leg 100 long, h = 150: it becomes 150.1 long; the middle points follow it in placement
  // mode 3, the last leg keeps its two points.
  {
    B_FigNode* n = make("DFLXDFL001", {{0, 0, 0}, {100, 0, 0}, {100, 500, 0}, {100, 500, 400}, {900, 500, 400}},
                        200, 300, 3);
    ASSERT_NE(n, nullptr);
    const auto a = axis(n);
    ASSERT_EQ(a.size(), 5u);
    EXPECT_NEAR(dist(a[0], a[1]), 150.1, 1e-9);
    EXPECT_NEAR(a[2].x, 150.1, 1e-9);   // W2 moved along the first leg by 50.1
    EXPECT_LT(dist(a[3], {100, 500, 400}), 1e-9);
    EXPECT_LT(dist(a[4], {900, 500, 400}), 1e-9);
  }
  // Equal first and last legs: the reversed list is worked, so the caller's last leg is the one
  // lengthened first (by 50.1); the middle points then move along the other end leg by as much,
  // which leaves that leg too short, so its inner point is put 150.1 from the end. The points
  // come back in the caller's order.
  {
    B_FigNode* n = make("DFLXDFL001", {{0, 0, 0}, {0, 100, 0}, {1000, 100, 0}, {1000, 0, 0}});
    ASSERT_NE(n, nullptr);
    const auto a = axis(n);
    ASSERT_EQ(a.size(), 4u);
    EXPECT_LT(dist(a[0], {0, 0, 0}), 1e-9);
    EXPECT_LT(dist(a[1], {0, 150.1, 0}), 1e-9);
    EXPECT_LT(dist(a[2], {1000, 150.1, 0}), 1e-9);
    EXPECT_LT(dist(a[3], {1000, 0, 0}), 1e-9);
  }
  // Placement mode 3 with equal legs: only the caller's last leg is lengthened; its far point and
  // the first leg stay.
  {
    B_FigNode* n = make("DFLXDFL001", {{0, 0, 0}, {0, 100, 0}, {1000, 100, 0}, {1000, 0, 0}}, 200, 300, 3);
    ASSERT_NE(n, nullptr);
    const auto a = axis(n);
    EXPECT_LT(dist(a[1], {0, 100, 0}), 1e-9);
    EXPECT_LT(dist(a[2], {1000, 150.1, 0}), 1e-9);
  }
  // A first leg longer than h: nothing moves.
  {
    const std::vector<tagRPT3> pts{{0, 0, 0}, {400, 0, 0}, {400, 600, 0}, {0, 600, 0}, {0, 1500, 0}};
    B_FigNode* n = make("DFLXDFL002", pts);
    ASSERT_NE(n, nullptr);
    const auto a = axis(n);
    for (size_t k = 0; k < pts.size(); ++k) EXPECT_LT(dist(a[k], pts[k]), 1e-9);
  }
}

TEST_F(FlexDuct, TheMemberJoinsTheRoundDuctAtItsEnd) {
  B_FigNode* duct = straightOf("DSPID01STT", {-1000, 0, 0}, {0, 0, 0}, 200, 3, false);
  ASSERT_NE(duct, nullptr);
  B_FigNode* n = make("DFLXDFL001", {{0, 0, 0}, {300, 0, 0}, {300, 300, 0}});
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(codeOf(n), "DFLXDFL001");
  ASSERT_EQ(ports(n).size(), 2u);
  EXPECT_LT(dist(ports(n)[1].pos, {300, 300, 0}), 1e-9);
  EXPECT_DOUBLE_EQ(ports(n)[0].size[0], 200);
  EXPECT_TRUE(joined(n, duct));
  EXPECT_TRUE(joined(duct, n));
}

TEST_F(FlexDuct, ListModeBuildsTheFiguresWhoseLongestSegmentIsHalfTheWidth) {
  B_CAEAR<tagRPT3> v(10, 10);
  v.Add(tagRPT3{0, 0, 0});
  v.Add(tagRPT3{500, 0, 0});
  int16_t dia = 250;
  B_CListForm list;
  ASSERT_EQ(acmdRouteMakeFlexDuct(acmdRootContext, sheet, "DFLXDFL001", &v, &dia, 250, 2, &list, 1, ACD_RUN_ROUND, 1,
                                  0, 3, 0,
                                  nullptr),
            1);
  EXPECT_TRUE(members().empty());
  EXPECT_EQ(dia, 250);
  double longest = 0;
  for (auto* f = list.GetFirstNode(); f; f = list.GetNextNode(f))
    if (f->form->kind == 16 && f->form->GetNum() == 2) longest = std::max(longest, dist(f->form->GetPt(0), f->form->GetPt(1)));
  EXPECT_NEAR(longest * 2, 250, 1e-9);
  // Without the append flag the caller's list stays as it is.
  B_CListForm other;
  ASSERT_EQ(acmdRouteMakeFlexDuct(acmdRootContext, sheet, "DFLXDFL001", &v, &dia, 250, 2, &other, 0, ACD_RUN_ROUND, 4,
                                  0, 3, 0,
                                  nullptr),
            1);
  EXPECT_EQ(other.GetEntryNum(), 0u);
  list.DelAll();
}

TEST_F(FlexDuct, AFailedCreationReportsTheHostsReason) {
  uint8_t why = 0;
  EXPECT_EQ(make("DFLXDFL009", {{0, 0, 0}, {500, 0, 0}}, 200, 300, 0, &why), nullptr);
  EXPECT_EQ(last, 0);
  EXPECT_EQ(why, 1);
  why = 0;
  EXPECT_EQ(make("DFLXDFL001", {{0, 0, 0}, {0, 0, 0}}, 200, 300, 0, &why), nullptr);
  EXPECT_EQ(why, 2);
  EXPECT_TRUE(members().empty());
  // One vertex, or more than ten, is refused before anything is asked of the host.
  EXPECT_EQ(make("DFLXDFL001", {{0, 0, 0}}), nullptr);
  EXPECT_EQ(last, 0);
}

}  // namespace
