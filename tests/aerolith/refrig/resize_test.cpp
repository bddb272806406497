// Resizing a refrigerant pipe to a line composition's sizes: the pair, the gas line alone or the
// liquid line alone take the sizes given, and the stretch drawn omitted under a duct above it
// stays omitted.
#include <gtest/gtest.h>

#include "AcmdReib.h"
#include "figstore.h"
#include "part_drawing.h"
#include "part_record.h"
#include "refrig_pipe.h"
#include "member_msgs.h"
#include "zomt.h"

namespace {

class Resize : public PartDrawing {
 protected:
  B_FigNode* pipe(tagRPT3 s, tagRPT3 e) { return refrigPipe(zum, sheet, s, e); }
  // The sizes at the pipe's first end.
  void sizes(B_FigNode* n, const tagRPT& end, double* gas, double* liquid) {
    tagZFG_BziGetSizeParm q;
    q.pt = end;
    q.zid = zum->zid;
    zfigBziGetSize(n, 0, 0, &q, nullptr);
    *gas = q.sizeA;
    *liquid = q.sizeB;
  }
  static Z_COmitBziGetLinkAttr links(B_FigNode* n) {
    Z_COmitBziGetLinkAttr l;
    bobjSend(n, ZFG_MSG_OMIT_LINK_ATTR, &l);
    return l;
  }
};

TEST_F(Resize, TheCompositionsSizesAreTakenAndTheOmissionStays) {
  const struct {
    uint8_t runType;
    double gas, liquid;
  } cases[] = {{18, 22.22, 12.7}, {16, 19.05, 0}, {17, 0, 6.35}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.runType));
    const double y = 5000.0 * c.runType;
    B_FigNode* p = pipe({0, y, 2800}, {3000, y, 2800});
    B_FigNode* over = duct({1000, y - 2000, 3300}, {1000, y + 2000, 3300});
    ASSERT_TRUE(p && over);
    Z_COmitBziGetLinkAttr marks;
    tagZOB_COmitLinkOmit m;
    m.partner = int32_t(over->id);
    m.hidden = 1;
    marks.Add(m);
    ASSERT_EQ(zomtSubOmitHide(p, &marks, 1, 1), 1);
    ASSERT_EQ(links(p).GetSize(), 1);
    acmdReibResizeMember(p, 22.22 + (c.runType == 16 ? -3.17 : 0), c.runType == 17 ? 6.35 : 12.7, zum->zid, c.runType);
    ASSERT_TRUE(bfigIsAlive(p));
    double gas = -1, liquid = -1;
    sizes(p, {0, y}, &gas, &liquid);
    EXPECT_NEAR(gas, c.gas, 1e-9);
    EXPECT_NEAR(liquid, c.liquid, 1e-9);
    // The duct's 400 across the pipe: 800 to 1200 of its axis stays hidden.
    const Z_COmitBziGetLinkAttr after = links(p);
    ASSERT_EQ(after.GetSize(), 1);
    EXPECT_EQ(after[0].partner, int32_t(over->id));
    EXPECT_NEAR(after[0].from.x, 800, 1e-6);
    EXPECT_NEAR(after[0].to.x, 1200, 1e-6);
  }
}

}  // namespace
