// The run model of the run library: the entries of a run of three straights joined end to end,
// their ports toward each other, the objects and the flow from the first member to the last.
#include <gtest/gtest.h>

#include "asl_chaindata.h"
#include "part_drawing.h"
#include "zbzi.h"

namespace {

class ChainData : public PartDrawing {
 protected:
  // Three straights along x: 0-2000, 2000-4000, 4000-6000, joined where they meet unless `gap`
  // sets the third apart.
  void run(bool gap = false) {
    a = duct({0, 0, 3000}, {2000, 0, 3000});
    b = duct({2000, 0, 3000}, {4000, 0, 3000});
    c = gap ? duct({4100, 0, 3000}, {6000, 0, 3000}) : duct({4000, 0, 3000}, {6000, 0, 3000});
    for (B_FigNode* n : {a, b, c}) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  }
  ASL_CChainData model(B_FigNode* first, B_FigNode* last, std::initializer_list<B_FigNode*> members) {
    ASL_CChainData m;
    m.first = first;
    m.ends = {last};
    for (B_FigNode* n : members) m.AddEntry(n);
    return m;
  }
  B_FigNode *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(ChainData, TheRunFlowsFromTheFirstMemberToTheLast) {
  run();
  ASL_CChainData m = model(a, c, {a, b, c});
  ASSERT_EQ(m.entries.size(), 3u);
  EXPECT_EQ(m.entries[0].endMark, 1);
  EXPECT_EQ(m.entries[1].endMark, 0);
  EXPECT_EQ(m.entries[2].endMark, 2);
  EXPECT_STREQ(m.entries[1].code, "DDCTD01STT");
  EXPECT_EQ(m.entries[2].port.index, 2);
  ASSERT_EQ(aslMakeKuchi(&m), 0);
  EXPECT_EQ(m.entries[0].port.connection, 1);
  EXPECT_EQ(m.entries[1].port.connection, 0);   // joined to two entries
  EXPECT_EQ(m.entries[2].port.connection, 1);
  ASSERT_EQ(aslMakeObject(&m), 0);
  EXPECT_EQ(m.objects, (std::vector<B_FigNode*>{a, b, c}));
  ASSERT_EQ(aslMakeHoko1(&m), 0);
  EXPECT_EQ(m.flowMade, 1);
  // In by the end facing the member before, out by the one facing the member after.
  EXPECT_EQ(m.entries[0].port.in, -1);
  EXPECT_EQ(m.entries[0].port.out, 1);
  EXPECT_EQ(m.entries[1].port.in, 0);
  EXPECT_EQ(m.entries[1].port.out, 1);
  EXPECT_EQ(m.entries[2].port.in, 0);
  EXPECT_EQ(m.entries[2].port.out, -1);
  // Picked the other way round, the run flows the other way.
  ASL_CChainData back = model(c, a, {c, b, a});
  ASSERT_EQ(aslMakeHoko1(&back), 0);
  EXPECT_EQ(back.entries[0].port.out, 0);
  EXPECT_EQ(back.entries[1].port.in, 1);
  EXPECT_EQ(back.entries[1].port.out, 0);
  EXPECT_EQ(back.entries[2].port.in, 1);
}

TEST_F(ChainData, ARunThatDoesNotLeadToTheLastMemberHasNoFlow) {
  run(true);
  ASL_CChainData m = model(a, c, {a, b, c});
  aslMakeKuchi(&m);
  EXPECT_EQ(m.entries[2].port.connection, 255);
  EXPECT_EQ(aslMakeHoko1(&m), 1);
  EXPECT_EQ(m.flowMade, 0);
  ASL_CChainData none;
  EXPECT_EQ(aslMakeHoko1(&none), 2);
  EXPECT_EQ(aslMakeHoko1(nullptr), 2);
}

// The chain between two members: the way through the joints, first to last, with the entries'
// port records made; none to a member off the run, nor to a gap in it.
TEST_F(ChainData, TheChainRunsThroughTheJointsFromTheFirstMemberToTheLast) {
  run();
  B_FigNode* off = duct({0, 5000, 3000}, {2000, 5000, 3000});
  ASSERT_TRUE(off);
  ASL_CChainData m;
  ASSERT_EQ(aslMakeChain(c, zum, a, &m), 0);
  ASSERT_EQ(m.entries.size(), 3u);
  EXPECT_EQ(m.entries[0].node, c);
  EXPECT_EQ(m.entries[1].node, b);
  EXPECT_EQ(m.entries[2].node, a);
  EXPECT_EQ(m.entries[0].endMark, 1);
  EXPECT_EQ(m.entries[2].endMark, 2);
  EXPECT_EQ(m.entries[1].port.connection, 0);   // joined to both other entries
  EXPECT_EQ(m.entries[2].port.connection, 1);
  EXPECT_EQ(m.first, c);
  ASSERT_EQ(m.ends.size(), 1u);
  EXPECT_EQ(m.ends[0], a);

  EXPECT_EQ(aslMakeChain(a, zum, off, &m), 1);
  EXPECT_TRUE(m.entries.empty());
  EXPECT_EQ(aslMakeChain(a, zum, nullptr, &m), 1);
  EXPECT_EQ(aslMakeChain(a, zum, c, nullptr), 2);
}

TEST_F(ChainData, AGapInTheRunEndsTheChainShortOfTheLastMember) {
  run(true);
  ASL_CChainData m;
  EXPECT_EQ(aslMakeChain(a, zum, c, &m), 1);
  EXPECT_TRUE(m.entries.empty());
  ASSERT_EQ(aslMakeChain(a, zum, b, &m), 0);
  EXPECT_EQ(m.entries.size(), 2u);
}

}  // namespace
