// The form of a port figure given anew: the two points taken, refusals for too few points,
// points out of range and figures of another kind.
#include <gtest/gtest.h>

#include <cmath>

#include "figstore.h"
#include "forms.h"
#include "host_test.h"
#include "zfg_portform.h"
#include "figstore_internal.h"

namespace {

// Sends new forms to a two-point figure with ZFG_MSG_PORT_FORM_SET, then reads the form back to
// see whether it was taken or left alone. The cases run in order on one port figure, so each
// starts from the form the case before it left.
class PortForm : public HostTest {
 protected:
  B_FigNode* make(uint32_t kind) {
    B_CFormVctPt f;
    f.SetDefault(104);
    f.Add({0, 0, 2500});
    f.Add({100, 0, 2500});
    return bobjCreate(hs::fig::currentDrawing()->firstSheet, kind, 5, &f, 1);
  }
};

TEST_F(PortForm, TakesTheTwoPointsAndRefusesTheRest) {
  B_FigNode* p = make(FIG_KIND_PORT);
  ASSERT_TRUE(p);
  struct Case {
    std::vector<tagRPT3> pts;
    int answer;
    tagRPT3 tail, port;   // the form afterwards
  };
  // The second and third rows are refused and so expect the first row's points again. The last row
  // is accepted with three points, of which the first two are kept. Reordering the rows would
  // change what the refused ones must show.
  const Case cases[] = {
      {{{500, 400, 1200}, {500, 500, 1200}}, 0, {500, 400, 1200}, {500, 500, 1200}},
      {{{1, 2, 3}}, FIG_MSG_REFUSED, {500, 400, 1200}, {500, 500, 1200}},
      {{{1e300, 0, 0}, {0, 0, 0}}, FIG_MSG_REFUSED, {500, 400, 1200}, {500, 500, 1200}},
      {{{0, 0, 0}, {0, 0, 100}, {9, 9, 9}}, 0, {0, 0, 0}, {0, 0, 100}},
  };
  for (const Case& c : cases) {
    B_CFormVctPt f;
    f.SetDefault(104);
    for (const tagRPT3& q : c.pts) f.Add(q);
    EXPECT_EQ(bobjSend(p, ZFG_MSG_PORT_FORM_SET, &f), c.answer);
    B_CFormVctPt got;
    ASSERT_EQ(bobjGetForm(p, &got), 1);
    ASSERT_EQ(got.GetNum(), 2u);
    EXPECT_EQ(got.GetPt(0).y, c.tail.y);
    EXPECT_EQ(got.GetPt(0).z, c.tail.z);
    EXPECT_EQ(got.GetPt(1).y, c.port.y);
    EXPECT_EQ(got.GetPt(1).z, c.port.z);
  }
  B_FigNode* line = make(FIG_KIND_MEMBER);
  if (line) {
    // Two small points satisfy the count and the range, so the refusal here comes from the
    // figure's kind.
    B_CFormVctPt f;
    f.Add({0, 0, 0});
    f.Add({1, 1, 1});
    EXPECT_EQ(bobjSend(line, ZFG_MSG_PORT_FORM_SET, &f), FIG_MSG_REFUSED);
  }
}

}  // namespace
