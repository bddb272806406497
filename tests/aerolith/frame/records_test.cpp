// Records that the commands exchange with the host's part engine and figure messages: their
// starting state, the lists they own and the readings over them.
#include <gtest/gtest.h>
#include <cstring>
#include <vector>
#include "ACC_BziAccess.h"
#include "ACC_FigNode.h"
#include "ACC_RecInit.h"
#include "ACC_ReibaiBranch.h"
#include "part_drawing.h"
#include "win32/win32_internal.h"

namespace {

// Looks at raw bytes, so padding and nested members count as well, and one set byte anywhere fails
// the whole record. A length of 0 gives true.
bool allZero(const void* p, size_t n) {
  const auto* b = static_cast<const uint8_t*>(p);
  for (size_t i = 0; i < n; ++i)
    if (b[i]) return false;
  return true;
}

using AttrQueryRecord = PartDrawing;

TEST_F(AttrQueryRecord, StartsAllZeroAndIsAnsweredAsTheHostsQuery) {
  tagACC_BziAttrQuery q;
  EXPECT_TRUE(allZero(&q, sizeof q));
  EXPECT_EQ(q.prfab.GetPieceNo(), 0);   // the prefabrication numbers too, not their -1

  B_FigNode* node = duct({0, 0, 0}, {2000, 0, 0});
  ASSERT_NE(node, nullptr);
  // The code picks which block the query asks for, and the reply comes back in the same record.
  // Count, pointer and size are asserted before the cast below, so that a missing or short reply
  // stops the test instead of being read as a ZBA_Common.
  q.code = BZA_COMMON;
  bobjSend(node, ZFG_MSG_ATTR_QUERY, &q);
  ASSERT_EQ(q.count, 1);
  ASSERT_NE(q.data, nullptr);
  ASSERT_GE(q.dataBytes, sizeof(ZBA_Common));
  EXPECT_STREQ(static_cast<const ZBA_Common*>(q.data)->code, "DDCTD01STT");
  // The reply block is the record's own: it goes with the record.
}

TEST(PortListReply, InitGivesAnEmptyListThatTakesPortsAndReleasesAnEarlierOne) {
  hs::resetAll();
  tagACC_BziPtListReply reply;
  accBziPtListReplyInit(&reply, 10, 5);
  EXPECT_EQ(reply.ports.allocInit, 10u);
  EXPECT_EQ(reply.ports.allocGrow, 5u);
  tagACC_BziPort port{};
  port.conn = 0xFF;
  // Twelve ports are more than the initial 10, so the adds also take the list past its first
  // allocation.
  for (int i = 0; i < 12; ++i) ASSERT_EQ(reply.ports.Add(port), 1);
  EXPECT_EQ(reply.ports.GetSize(), 12u);
  // Set to values other than zero so that the second init is seen to clear them; on a fresh record
  // the zero checks would prove nothing.
  reply.request = 3;
  reply.portMode = 2;
  reply.at = {5, 6};

  accBziPtListReplyInit(&reply, 4, 2);   // again on a used record: the old list goes
  EXPECT_EQ(reply.ports.GetSize(), 0u);
  EXPECT_EQ(reply.request, 0);
  EXPECT_EQ(reply.portMode, 0);
  EXPECT_EQ(reply.at.x, 0);
  EXPECT_EQ(reply.ports.Add(port), 1);

  accBziPtListReplyFree(&reply);
  EXPECT_EQ(reply.ports.handle, nullptr);
  accBziPtListReplyFree(&reply);   // twice is harmless
}

TEST(MessageParm50003, StartsWithItsMarkersAndReleasesBothOwnedLists) {
  hs::resetAll();
  tagACC_MsgParm50003 parm;
  EXPECT_EQ(parm.flag0, 0);
  EXPECT_EQ(parm.flag1, 0);
  EXPECT_EQ(parm.flag2, 1);
  EXPECT_EQ(parm.nodes, nullptr);
  EXPECT_EQ(parm.touched, nullptr);
  EXPECT_EQ(parm.word, 0);
  EXPECT_EQ(parm.index, -1);
  // The OR is zero only when both words are zero.
  EXPECT_EQ(parm.words[0] | parm.words[1], 0);

  B_FigNode* member = reinterpret_cast<B_FigNode*>(&parm);   // an address to hold, never followed
  // Both lists come from new because the record takes them over and frees them itself; the test
  // must not delete them. The index of 3 set below makes the later check for -1 show a real reset.
  parm.nodes = new B_CAEAR<B_FigNode*>(4, 4);
  parm.nodes->Add(member);
  parm.touched = new B_CAEAR<B_FigNode*>(4, 4);
  parm.index = 3;
  accMsgParm50003Init(&parm);   // a used record gives its lists back (the leak check sees it)
  EXPECT_EQ(parm.nodes, nullptr);
  EXPECT_EQ(parm.index, -1);
  parm.nodes = new B_CAEAR<B_FigNode*>(4, 4);   // freed with the record
}

TEST(NodeByteList, StartsEmptyWithItsMarkAndTakesEntries) {
  hs::resetAll();
  tagACC_NodeByteList list;
  EXPECT_EQ(list.word0, 0);
  EXPECT_EQ(list.mark, 255);
  EXPECT_EQ(list.nodes.GetSize(), 0u);
  EXPECT_EQ(list.bytes.GetSize(), 0u);
  // A null node counts as an entry like any other, since the list only stores the pointer. Nodes
  // and bytes are two separate lists, so each is filled here and checked for release on its own.
  EXPECT_EQ(list.nodes.Add(static_cast<B_FigNode*>(nullptr)), 1);
  EXPECT_EQ(list.bytes.Add(uint8_t(7)), 1);
  accNodeByteListFree(&list);
  EXPECT_EQ(list.nodes.handle, nullptr);
  EXPECT_EQ(list.bytes.handle, nullptr);
}

// An index from 0 to 5 names its slot directly and any negative one means the current slot: with
// cur 2, index -1 gives nodes[2], and with cur 5, -7 gives nodes[5]. The current slot is
// range-checked too, so cur 6 or -3 with index -1 gives null.
TEST(SixNodeList, IndexRules) {
  B_FigNode nodes[6]{};
  tagACC_SixNodeList list{};
  for (int i = 0; i < 6; ++i) list.node[i] = &nodes[i];
  struct Case {
    int cur, i;
    B_FigNode* want;
  } cases[] = {
      {0, 0, &nodes[0]}, {0, 5, &nodes[5]}, {0, 6, nullptr},   {2, -1, &nodes[2]},
      {5, -7, &nodes[5]}, {6, -1, nullptr},  {-3, -1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cur " << c.cur << " i " << c.i);
    list.cur = c.cur;
    EXPECT_EQ(accSixNodeAt(&list, c.i), c.want);
  }
  EXPECT_EQ(accSixNodeAt(nullptr, 0), nullptr);
}

TEST(ClearedRecords, LeaveNoByteSet) {
  tagACC_SubsetRec rec;
  tagACC_SubsetItem item;
  tagACC_PointSetParm points;
  // The 0xA5 fill makes any byte that a clear function skips show up as nonzero. The cast to void*
  // keeps compilers from warning about a raw memset over a class type.
  std::memset(static_cast<void*>(&rec), 0xA5, sizeof rec);
  std::memset(static_cast<void*>(&item), 0xA5, sizeof item);
  std::memset(static_cast<void*>(&points), 0xA5, sizeof points);
  // The check reads through the pointer that the clear function returns, so these calls also rely
  // on getting the record back.
  EXPECT_TRUE(allZero(accSubsetRecClear(&rec), sizeof rec));
  EXPECT_TRUE(allZero(accSubsetItemClear(&item), sizeof item));
  EXPECT_TRUE(allZero(accInitPointSetParm(&points), sizeof points));
}

// The current index counts from 1: with a count of 3, indexes 1 to 3 give the value, while 0, 4
// and -1 give 0xFFFD.
TEST(PartAccess, CurrentValueOnlyWithinTheEntries) {
  ZbaBziAccess a;
  a.curValue = 42;
  a.count = 3;
  struct Case {
    int32_t index;
    uint16_t want;
  } cases[] = {{0, 0xFFFD}, {1, 42}, {3, 42}, {4, 0xFFFD}, {-1, 0xFFFD}};
  for (const Case& c : cases) {
    a.curIndex = c.index;
    EXPECT_EQ(accBziAccessCurNo(&a), c.want) << "index " << c.index;
  }
  a.curValue = -2;   // the value is a 16-bit word as it stands
  a.curIndex = 1;
  EXPECT_EQ(accBziAccessCurNo(&a), 0xFFFE);
}

// The settings switch comes first: while it is off, a stored colour is not reported and the output
// stays as it was. With it on, a nonzero override word wins over the stored bytes, which count
// only while colorFlag is set.
TEST(PartAccess, MemberColourByTheSettingsSwitchThenOverrideThenStoredColour) {
  hs::resetAll();
  ZbaBziAccess a;
  a.colorFlag = 1;
  a.color[0] = 9, a.color[1] = 8, a.color[2] = 7, a.color[3] = 6;
  uint8_t out[4] = {0, 0, 0, 0};
  EXPECT_EQ(accBziAccessColor(&a, out), 0);   // member colours are off in a started host
  EXPECT_EQ(out[0], 0);

  // The accessor returns a reference to the host's own switch, so this changes it for later calls
  // too, until the reset at the end of the test puts it back to 0.
  accAgbMemberColorFlag() = 1;
  EXPECT_EQ(accBziAccessColor(&a, out), 1);
  EXPECT_EQ(std::vector<uint8_t>(out, out + 4), (std::vector<uint8_t>{9, 8, 7, 6}));
  a.overrideWord = 1;
  EXPECT_EQ(accBziAccessColor(&a, out), 1);
  // The override 1 fills all four bytes in place of the stored 9, 8, 7, 6.
  EXPECT_EQ(std::vector<uint8_t>(out, out + 4), (std::vector<uint8_t>{1, 1, 1, 1}));
  a.overrideWord = 0;
  a.colorFlag = 0;
  out[0] = 33;
  EXPECT_EQ(accBziAccessColor(&a, out), 0);
  EXPECT_EQ(out[0], 33);   // untouched without a colour
  hs::resetAll();
  EXPECT_EQ(accAgbMemberColorFlag(), 0);
}

using SizeQuery = PartDrawing;

TEST_F(SizeQuery, AMemberAnswersThePickOnItsSideOrAtItsEnd) {
  B_FigNode* node = duct({0, 0, 0}, {2000, 0, 0}, 400, 300);
  struct Case {
    tagRPT pt;
    B_FigNode* asked;
    int16_t want;
  } cases[] = {
      {{1000, 100}, node, ZFG_SIZE_SIDE},
      {{1000, 100}, nullptr, ZFG_SIZE_SIDE},   // found at the point
      {{5000, 5000}, nullptr, ZFG_SIZE_NONE},
  };
  for (const Case& c : cases) {
    // A new record for each case, so that a node or size found by an earlier case cannot pass for
    // this one's answer.
    tagZFG_BziGetSizeParm parm;
    parm.pt = c.pt;
    parm.zid = zum->zid;
    EXPECT_EQ(accBziGetSize(c.asked, 1, &parm), c.want) << c.pt.x;
    // The node and sizes are checked only on a hit. In the second case no node is passed in, so
    // parm.node shows which member the search at the point found.
    if (c.want != ZFG_SIZE_NONE) {
      EXPECT_EQ(parm.node, node);
      EXPECT_EQ(parm.width, 400);
      EXPECT_EQ(parm.height, 300);
    }
  }
}

using ReibaiBranch = PartDrawing;

TEST_F(ReibaiBranch, StartsClearedWithNoTapAndReleasesItsLeadFigures) {
  B_FigNode* pipe = duct({0, 0, 0}, {1000, 0, 0});
  // Held by pointer so that the test can destroy the branch midway and then look at what outlives
  // it.
  auto branch = std::make_unique<ACC_CReibaiBranch>();
  EXPECT_EQ(branch->figures.GetEntryNum(), 0u);
  EXPECT_EQ(branch->word1 | branch->word2 | branch->variant | branch->pending, 0);
  EXPECT_EQ(branch->tapIndex, -1);
  EXPECT_EQ(branch->result, nullptr);
  EXPECT_EQ(branch->part.GetNode(), nullptr);
  EXPECT_TRUE(allZero(&branch->attr, sizeof branch->attr));
  EXPECT_TRUE(allZero(&branch->points, sizeof branch->points));
  EXPECT_EQ(branch->offset[0], 0);
  EXPECT_EQ(branch->lead[1].z, 0);

  // The lead's figures belong to the object and go with it.
  auto* form = new B_CFormVctPt;
  form->Add({0, 0, 0});
  form->Add({10, 0, 0});
  // Entry hands the form over to the branch's figure list, so it must not be deleted here.
  branch->figures.Entry(form);
  ASSERT_EQ(branch->part.SetNode(pipe), 1);
  branch.reset();
  EXPECT_TRUE(bfigIsAlive(pipe));   // the part read is not the object's to delete
}

}  // namespace
