// The kept-attribute list of the slide move: new records as made, the data blocks it owns freed
// with it and the ones it does not own left alone (the leak check and the address check of the
// build catch either fault).
#include <gtest/gtest.h>

#include "../../support/route_session.h"
#include "ACD/AcmdBEdit03_Keep.h"
#include "zfg_keepattr.h"

namespace {

class KeepList : public RouteSessionTest {};

TEST_F(KeepList, RecordsAsMadeAndOnlyOwnedBlocksFreed) {
  std::ostringstream err;
  ASSERT_TRUE(session->runText("run", "new\nrun route\npanel 1039 \"#2\"\npoint 0 0\nmove 1000 0\npoint 1000 0\nkey escape\nkey escape\n", err))
      << err.str();
  tagZFG_KeepAtrEntry notOwned[2];
  {
    ACD_BMoveKeepAtrList list;
    list.SetSize(3);
    for (INT_PTR i = 0; i < 3; ++i) {
      const tagACD_BMoveKeepAtr& r = list.GetAt(i);
      EXPECT_EQ(r.head, 0u);
      EXPECT_EQ(r.kind, 0);
      EXPECT_EQ(r.index, -1);
      EXPECT_EQ(r.data, nullptr);
      EXPECT_EQ(r.owner, 0u);
      EXPECT_EQ(r.end.x, 0);
    }
    list.ElementAt(0).data = notOwned;
    // A member's store: a block the list owns.
    B_FigNode* straight = bfigNode(nullptr, 1);
    ASSERT_NE(straight, nullptr);
    const int at = acmdBMvKeepAtrStore(&list, -1, straight, false);
    EXPECT_EQ(at, 3);
    EXPECT_EQ(list.GetAt(at).owner, 1u);
    EXPECT_NE(list.GetAt(at).data, nullptr);
    EXPECT_EQ(list.GetAt(at).end.x, 0);
    EXPECT_EQ(list.GetAt(at).inner.x, 1000);
  }
  notOwned[0].joint = 1;   // still ours to write
  EXPECT_EQ(notOwned[0].joint, 1);
}

}  // namespace
