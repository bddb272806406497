// The L dimension message: a member takes a length above 0 and answers it in its route group;
// other values and figures without route data are refused and nothing changes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "member_ldim.h"
#include "member_msgs.h"
#include "part_drawing.h"

namespace {

class MemberLdim : public PartDrawing {
 protected:
  double ldim(B_FigNode* n) {
    ZFG_BziAttrQuery q;
    q.code = BZA_ROUTE;
    double v = -1;
    if (bobjSend(n, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.data && q.dataBytes >= sizeof v) std::memcpy(&v, q.data, sizeof v);
    zfigBziAttrQueryFree(&q);
    return v;
  }
  int send(B_FigNode* n, double v) {
    tagZFG_LdimParm p;
    p.lDim = v;
    return bobjSend(n, ZFG_MSG_SET_LDIM, &p);
  }
};

TEST_F(MemberLdim, TakesLengthsAboveNought) {
  B_FigNode* d = part("DDCTDMP0VD", {0, 0, 2500}, {300, 0, 2500}, 400, 300);
  ASSERT_NE(d, nullptr);
  struct Case {
    double value;
    int answer;
    double after;
  } cases[] = {{350, 0, 350},
               {0, FIG_MSG_REFUSED, 350},
               {-1, FIG_MSG_REFUSED, 350},
               {std::numeric_limits<double>::quiet_NaN(), FIG_MSG_REFUSED, 350},
               {1000000, 0, 1000000},
               {0.5, 0, 0.5}};
  for (const Case& c : cases) {
    EXPECT_EQ(send(d, c.value), c.answer) << c.value;
    EXPECT_EQ(ldim(d), c.after) << c.value;
  }
  EXPECT_EQ(send(figure(16), 350), FIG_MSG_REFUSED);
  EXPECT_EQ(bobjSend(d, ZFG_MSG_SET_LDIM, nullptr), FIG_MSG_REFUSED);
}

}  // namespace
