// The chain query: the members of a run a mode picks, and the requests it refuses.
#include <gtest/gtest.h>

#include <set>

#include "part_drawing.h"
#include "partengine.h"
#include "zcn_chain.h"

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

}  // namespace
