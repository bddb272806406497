// The joint re-seat of a member by the group number of a connection (0x5272E): the number is
// the partner's figure number; a joint that was opened is made again where the ends still meet,
// a standing joint is kept, and records of another mode, numbers of no figure and ends that do
// not meet are refused.
#include <gtest/gtest.h>

#include "figstore_internal.h"
#include "part_drawing.h"
#include "partengine.h"
#include "zbzi.h"
#include "zfg_jointreseat.h"
#include "zob_records.h"

namespace {

class JointReseat : public PartDrawing {
 protected:
  static int reseat(B_FigNode* member, int32_t group, uint32_t mode = ZOB_CHG_RESEAT_JOINT) {
    ZOB_CBziChgParm q;
    q.mode = mode;
    q.joinedId = group;
    return bobjSend(member, ZFG_MSG_JOINT_RESEAT, &q);
  }
  static uint32_t partnerAt(B_FigNode* n, size_t port) { return hs::fig::data(n)->ports[port].partner; }
};

TEST_F(JointReseat, AnOpenedJointIsMadeAgainByItsGroupNumber) {
  B_FigNode* a = duct({0, 0, 0}, {2000, 0, 0});
  B_FigNode* b = duct({2000, 0, 0}, {4000, 0, 0});
  B_FigNode* far = duct({0, 5000, 0}, {2000, 5000, 0});
  ASSERT_TRUE(a && b && far);
  zfigSetBziSetugoInfo(b, 0, 0, nullptr, nullptr);
  ASSERT_EQ(partnerAt(a, 1), b->id);
  // The group number of a's only connection names b.
  EXPECT_EQ(Z_CBziComn(a).GetConnectGrpNo(0), int32_t(b->id));
  EXPECT_EQ(Z_CBziComn(a).GetConnectGrpNo(1), 0);

  EXPECT_EQ(reseat(a, int32_t(b->id)), 0);   // standing: kept
  EXPECT_EQ(partnerAt(a, 1), b->id);
  hs::fig::disconnect(a, 1);
  ASSERT_EQ(partnerAt(a, 1), 0u);
  ASSERT_EQ(partnerAt(b, 0), 0u);
  EXPECT_EQ(reseat(a, int32_t(b->id)), 0);
  EXPECT_EQ(partnerAt(a, 1), b->id);
  EXPECT_EQ(partnerAt(b, 0), a->id);
  EXPECT_EQ(Z_CBziComn(b).GetConnectGrpNo(0), int32_t(a->id));

  struct Case {
    const char* what;
    int32_t group;
    uint32_t mode;
  } refused[] = {
      {"another mode", int32_t(b->id), 0x80000080u},
      {"no figure of that number", 9999, ZOB_CHG_RESEAT_JOINT},
      {"no number", 0, ZOB_CHG_RESEAT_JOINT},
      {"ends that do not meet", int32_t(far->id), ZOB_CHG_RESEAT_JOINT},
  };
  for (const Case& c : refused) EXPECT_EQ(reseat(a, c.group, c.mode), FIG_MSG_REFUSED) << c.what;
  EXPECT_EQ(partnerAt(a, 0), 0u);
}

}  // namespace
