// A chain table started through one port of a member: what lies behind that port, at most as
// many members as asked.
#include <gtest/gtest.h>

#include "part_drawing.h"
#include "partengine.h"
#include "zbzi.h"
#include "zcn_prio.h"

namespace {

class ChainStart : public PartDrawing {};

TEST_F(ChainStart, AChainThroughOnePortHoldsWhatLiesBehindIt) {
  // a - b - c - d end to end, the chain taken from b.
  B_FigNode* a = duct({0, 0, 0}, {1000, 0, 0});
  B_FigNode* b = duct({1000, 0, 0}, {2000, 0, 0});
  B_FigNode* c = duct({2000, 0, 0}, {3000, 0, 0});
  B_FigNode* d = duct({3000, 0, 0}, {4000, 0, 0});
  ASSERT_TRUE(a && b && c && d);
  for (B_FigNode* n : {a, b, c, d}) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  Z_CBzi part(b, 1);
  // The port of b at x 2000 (toward c and d), found by its point.
  const tagRPT3 toC{2000, 0, 0};
  const int tap = part.GetNearVectCtr(&toC);
  ASSERT_GE(tap, 0);
  {
    Z_CChainInfo chain;
    ASSERT_EQ(zcnGetTappPrio(&chain, b, tap, 50), 1);
    ASSERT_EQ(chain.GetChainInfoData(b, nullptr, 0), 0);
    ASSERT_EQ(chain.GetCount(), 3);
    EXPECT_EQ(chain.GetEntry(0)->node, b);
    EXPECT_EQ(chain.GetEntry(1)->node, c);
    EXPECT_EQ(chain.GetEntry(2)->node, d);
    EXPECT_LT(chain.GetChainTblNo(a), 0);
  }
  {
    // The same port by the axis point it stands at, two members at most.
    Z_CChainInfo chain;
    ASSERT_EQ(zcnGetCtrPrio(&chain, b, part.GetCtrNo(tap), 2), 1);
    ASSERT_EQ(chain.GetChainInfoData(b, nullptr, 0), 0);
    ASSERT_EQ(chain.GetCount(), 2);
    EXPECT_EQ(chain.GetEntry(1)->node, c);
  }
  {
    // The other port: a alone behind it.
    Z_CChainInfo chain;
    ASSERT_EQ(zcnGetTappPrio(&chain, b, 1 - tap, 50), 1);
    ASSERT_EQ(chain.GetChainInfoData(b, nullptr, 0), 0);
    ASSERT_EQ(chain.GetCount(), 2);
    EXPECT_EQ(chain.GetEntry(1)->node, a);
  }
  // A port the member has not, or an axis point no port stands at, sets nothing.
  Z_CChainInfo chain;
  EXPECT_EQ(zcnGetTappPrio(&chain, b, 2, 50), 0);
  EXPECT_EQ(zcnGetCtrPrio(&chain, b, 99, 50), 0);
  EXPECT_EQ(zcnGetTappPrio(&chain, nullptr, 0, 50), 0);
  ASSERT_EQ(chain.GetChainInfoData(b, nullptr, 0), 0);
  EXPECT_EQ(chain.GetCount(), 4) << "the whole run, as no start was set";
}

}  // namespace
