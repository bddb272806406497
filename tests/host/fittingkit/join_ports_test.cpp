// The port join message: two members joined at the ports named, and the requests it refuses.
#include <gtest/gtest.h>

#include "part_drawing.h"
#include "zbzi.h"
#include "zfg_joinports.h"

namespace {

class JoinPorts : public PartDrawing {
 protected:
  // The record names both members itself, so the receiver is a separate argument and a case can
  // send the request to b while a stays first.
  int send(B_FigNode* to, B_FigNode* a, int pa, B_FigNode* b, int pb) {
    tagZFG_JoinPortsParm r;
    r.first = a;
    r.firstPort = int16_t(pa);
    r.second = b;
    r.secondPort = int16_t(pb);
    return bobjSend(to, ZFG_MSG_JOIN_PORTS, &r);
  }
  // Searches only a's connections, so a joint is proved on both sides by asking twice with the
  // members swapped.
  static bool joined(B_FigNode* a, B_FigNode* b) {
    const Z_CBziComn m(a);
    for (int i = 0; i < m.GetConnectNum(); ++i)
      if (m.GetConnectNode(i) == b) return true;
    return false;
  }
};

TEST_F(JoinPorts, MeetingPortsAreJoinedAndOthersRefused) {
  // a's end 1 meets b's end 0 at (1000, 0).
  B_FigNode* a = duct({0, 0, 0}, {1000, 0, 0});
  B_FigNode* b = duct({1000, 0, 0}, {2000, 0, 0});
  ASSERT_TRUE(a && b);
  // Ports 0 and 1 lie at x = 0 and x = 2000; the last row keeps the meeting ports and changes only
  // the receiver.
  const struct {
    const char* what;
    B_FigNode* to;
    int pa, pb;
  } refused[] = {
      {"ports that do not meet", a, 0, 1},
      {"a port the member has not", a, 1, 7},
      {"another receiver", b, 1, 0},
  };
  // These run while the pair is still open, since a joint made here would get the later valid
  // request refused.
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(send(c.to, a, c.pa, b, c.pb), FIG_MSG_REFUSED);
    EXPECT_FALSE(joined(a, b));
  }
  EXPECT_EQ(send(a, a, 1, b, 0), 0);
  EXPECT_TRUE(joined(a, b));
  EXPECT_TRUE(joined(b, a));
  EXPECT_EQ(send(a, a, 1, b, 0), FIG_MSG_REFUSED) << "a port already joined";
}

}  // namespace
