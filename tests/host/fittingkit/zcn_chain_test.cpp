// The chain query: the members of a run a mode picks, and the requests it refuses.
#include <gtest/gtest.h>

#include <set>

#include "part_drawing.h"
#include "partengine.h"
#include "zbzi.h"
#include "zchain.h"
#include "zcn_chain.h"

#include <algorithm>

namespace {

class ChainQuery : public PartDrawing {
 protected:
  std::set<B_FigNode*> listed(B_FigNode* start, int32_t mode, int32_t number, B_FigNode* target = nullptr,
                              int* answer = nullptr) {
    tagZ_ChainReq req;
    req.mode = mode;
    if (target) req.target.node = target;
    else req.target.number = number;
    const int a = zcnChainGetInfo(start, &req, nullptr, 0, 0x7FFFFFFF);
    if (answer) *answer = a;
    std::set<B_FigNode*> out;
    for (const tagZ_ChainTbl& e : req.result) out.insert(e.node);
    return out;
  }
};

TEST_F(ChainQuery, ModesPickTheirMembersOfAStraightRun) {
  // Three straights end to end: a - b - c.
  B_FigNode* a = duct({0, 0, 0}, {1000, 0, 0});
  B_FigNode* b = duct({1000, 0, 0}, {2000, 0, 0});
  B_FigNode* c = duct({2000, 0, 0}, {3000, 0, 0});
  ASSERT_TRUE(a && b && c);
  for (B_FigNode* n : {a, b, c}) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  using S = std::set<B_FigNode*>;
  EXPECT_EQ(listed(a, ZCN_CHAIN_ALL, 0), (S{a, b, c}));
  EXPECT_EQ(listed(a, ZCN_CHAIN_NEAR, 1), (S{a, b}));
  EXPECT_EQ(listed(b, ZCN_CHAIN_NEAR, 0), (S{b}));
  EXPECT_EQ(listed(a, ZCN_CHAIN_PATH, 0, c), (S{a, b, c}));
  EXPECT_EQ(listed(c, ZCN_CHAIN_BEYOND, 0, b), (S{c, b, a}));
  EXPECT_EQ(listed(b, ZCN_CHAIN_BEYOND, 0, c), (S{b, c}));
  // Behind b's two ports: one neighbour each.
  const S p0 = listed(b, ZCN_CHAIN_PORT, 0), p1 = listed(b, ZCN_CHAIN_PORT, 1);
  EXPECT_TRUE((p0 == S{b, a} && p1 == S{b, c}) || (p0 == S{b, c} && p1 == S{b, a}));
  // The first entry is the start; entries are in use.
  tagZ_ChainReq req;
  req.mode = ZCN_CHAIN_ALL;
  ASSERT_EQ(zcnChainGetInfo(c, &req, nullptr, 0, 2), 0);
  ASSERT_EQ(req.result.size(), 2u) << "the limit";
  EXPECT_EQ(req.result[0].node, c);
  EXPECT_EQ(req.result[0].use, 0);
  EXPECT_EQ(req.result[1].joints, 1);
}

TEST_F(ChainQuery, RefusedRequestsListNothing) {
  B_FigNode* a = duct({0, 0, 0}, {1000, 0, 0});
  B_FigNode* far = duct({5000, 0, 0}, {6000, 0, 0});
  ASSERT_TRUE(a && far);
  const struct {
    const char* what;
    B_FigNode* start;
    int32_t mode, number;
    B_FigNode* target;
  } cases[] = {
      {"no start", nullptr, ZCN_CHAIN_ALL, 0, nullptr},
      {"no mode chosen", a, 1000, 0, nullptr},
      {"a port the start has not", a, ZCN_CHAIN_PORT, 5, nullptr},
      {"a target off the run", a, ZCN_CHAIN_PATH, 0, far},
      {"a target not joined", a, ZCN_CHAIN_BEYOND, 0, far},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int answer = 0;
    EXPECT_TRUE(listed(c.start, c.mode, c.number, c.target, &answer).empty());
    EXPECT_EQ(answer, -1);
  }
}

// The chain object's cut: the straight cut where the line crosses it, the chain read again, and
// the table of the piece that holds the end asked for.
TEST_F(ChainQuery, ACutKeepsThePieceAtTheEndAsked) {
  B_FigNode* a = duct({0, 0, 0}, {1000, 0, 0});
  B_FigNode* b = duct({1000, 0, 0}, {2000, 0, 0});
  ASSERT_TRUE(a && b);
  for (B_FigNode* n : {a, b}) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  Z_CChainInfo chain;
  chain.SetKeyScan(1000);
  ASSERT_EQ(chain.GetChainInfoData(a, nullptr, 0), 0);
  const int tb = chain.GetChainTblNo(b);
  ASSERT_GE(tb, 0);
  const tagRPT off[2] = {{5000, -100}, {5000, 100}};
  EXPECT_EQ(chain.CutChkn(tb, off, 1), -1) << "a line that misses the straight";
  EXPECT_EQ(chain.GetCount(), 2);
  // b's end 0 is joined to a, its end 1 is free.
  EXPECT_GE(chain.SerchCnctIndxMyCtrNo(tb, 0), 0);
  EXPECT_EQ(chain.SerchCnctIndxMyCtrNo(tb, 1), -1);
  const tagRPT across[2] = {{1500, -100}, {1500, 100}};
  const int kept = chain.CutChkn(tb, across, 1);
  ASSERT_GE(kept, 0);
  EXPECT_EQ(chain.GetCount(), 3);
  // The kept piece runs from the cut to b's old free end.
  Z_CBzi piece(chain.GetEntry(kept)->node, 0);
  tagRPT3 p0{}, p1{};
  ASSERT_EQ(piece.GetVectPoi(0, &p0), 1);
  ASSERT_EQ(piece.GetVectPoi(1, &p1), 1);
  EXPECT_NEAR(std::min(p0.x, p1.x), 1500, 1e-6);
  EXPECT_NEAR(std::max(p0.x, p1.x), 2000, 1e-6);
}

}  // namespace
