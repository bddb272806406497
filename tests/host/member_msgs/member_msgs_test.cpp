// Member queries answered from the stored figure: the connection group after joins and deletions,
// the family tests and the size query of a pick.
#include <gtest/gtest.h>
#include <cstring>
#include "figstore.h"
#include "member_msgs.h"
#include "partengine.h"

namespace {

class MemberMsgs : public ::testing::Test {
 protected:
  void SetUp() override {
    hs::resetAll();
    zum = hs::fig::currentDrawing();
    sheet = zum->firstSheet;
  }
  B_FigNode* make(const char* code, tagRPT3 s, tagRPT3 e, uint16_t w, uint16_t h) {
    tagACD_BziCreateParm rec{};
    tagACD_BziAttrRec attr{};
    rec.unsetMarker = 255;
    std::strncpy(rec.code, code, 12);
    rec.segCount = 1;
    rec.start = s;
    rec.pts[0] = e;
    rec.pts[1] = {s.x, s.y, s.z + 1};
    rec.attr = &attr;
    rec.sheet = sheet;
    rec.zum = zum;
    for (auto& p : attr.wh) {
      p[0] = w;
      p[1] = h;
    }
    for (auto& p : attr.pipe) p = w;
    for (auto& p : attr.dia) p = w;
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  static std::vector<ZBA_ConnEntry> joints(B_FigNode* n) {
    ZFG_BziAttrQuery q;
    q.code = BZA_CONNECT;
    bobjSend(n, ZFG_MSG_ATTR_QUERY, &q);
    std::vector<ZBA_ConnEntry> out(static_cast<size_t>(q.count));
    if (q.count) std::memcpy(out.data(), q.data, q.dataBytes);
    zfigBziAttrQueryFree(&q);
    return out;
  }
  BGB_CZum* zum = nullptr;
  BGB_CSheet* sheet = nullptr;
};

TEST_F(MemberMsgs, ConnectionGroupFollowsJoinsAndTheDeletionOfAPartner) {
  B_FigNode* a = make("DDCTD01STT", {0, 0, 0}, {2000, 0, 0}, 400, 300);
  B_FigNode* b = make("DDCTD01STT", {2000, 0, 0}, {4000, 0, 0}, 400, 300);
  ASSERT_TRUE(a && b);
  zfigSetBziSetugoInfo(a, 0, 0, nullptr, nullptr);
  auto ja = joints(a);
  ASSERT_EQ(ja.size(), 1u);
  EXPECT_EQ(static_cast<uint32_t>(ja[0].id), b->id);
  EXPECT_EQ(ja[0].ownEnd, 1);
  EXPECT_EQ(ja[0].hisEnd, 0);
  ASSERT_EQ(bobjDelete(b, 0), 0);
  // No rejoin ran on a: its group still answers what its ports say, without the dead partner.
  EXPECT_TRUE(joints(a).empty());
}

TEST_F(MemberMsgs, FamilyTestsAnswerByTheMembersFamily) {
  struct Case {
    const char* code;
    int rect, round, pipe;
  } cases[] = {{"DDCTD01STT", 1, 0, 0}, {"DSPID01STT", 0, 1, 0}, {"PIPESGPW", 0, 0, 1}};
  double y = 0;
  for (const auto& c : cases) {
    B_FigNode* n = make(c.code, {0, y, 0}, {1000, y, 0}, 200, 200);
    y += 1000;
    ASSERT_NE(n, nullptr) << c.code;
    EXPECT_EQ(bobjSend(n, ZFG_MSG_IS_RECT_MEMBER, nullptr), c.rect) << c.code;
    EXPECT_EQ(bobjSend(n, ZFG_MSG_IS_ROUND_MEMBER, nullptr), c.round) << c.code;
    EXPECT_EQ(bobjSend(n, ZFG_MSG_IS_PIPE_MEMBER, nullptr), c.pipe) << c.code;
    EXPECT_EQ(bobjSend(n, ZFG_MSG_IS_ISOMETRIC, nullptr), 0) << c.code;
  }
  B_FigNode* text = hs::fig::createFigure(sheet, 0x50070);
  EXPECT_EQ(bobjSend(text, ZFG_MSG_IS_RECT_MEMBER, nullptr), 0);
}

TEST_F(MemberMsgs, SizeQueryTellsSideAndEndsWithTheirLines) {
  B_FigNode* d = make("DDCTD01STT", {0, 0, 2800}, {3000, 0, 2800}, 400, 300);
  ASSERT_NE(d, nullptr);
  struct Case {
    tagRPT at;
    int16_t want;
    int32_t endNo;
    tagRPT3 lineEnd;   // p[2]
  } cases[] = {
      {{1500, 150}, ZFG_SIZE_SIDE, -1, {1500, 1, 2800}},
      {{10, 20}, ZFG_SIZE_END0, 0, {0, 0, 2800}},
      {{2990, -30}, ZFG_SIZE_END, 1, {3000, 0, 2800}},
      {{1500, 260}, ZFG_SIZE_NONE, 0, {}},   // beyond half the width
  };
  for (const auto& c : cases) {
    tagZFG_BziGetSizeParm q;
    q.pt = c.at;
    q.zid = zum->zid;
    EXPECT_EQ(zfigBziGetSize(nullptr, 1, 0, &q, nullptr), c.want) << c.at.x << "," << c.at.y;
    if (c.want == ZFG_SIZE_NONE) {
      EXPECT_EQ(q.node, nullptr);
      continue;
    }
    EXPECT_EQ(q.node, d);
    EXPECT_EQ(q.endNo, c.endNo);
    EXPECT_EQ(q.width, 400);
    EXPECT_EQ(q.height, 300);
    EXPECT_EQ(q.shape, 2);
    EXPECT_NEAR(q.p[2].x, c.lineEnd.x, 1e-9);
    EXPECT_NEAR(q.p[2].z, c.lineEnd.z, 1e-9);
    if (c.want == ZFG_SIZE_SIDE) {
      EXPECT_NEAR(q.p[0].x, 1500, 1e-9);   // foot on the axis
      EXPECT_GT(q.p[2].y, 0);              // toward the pick
      EXPECT_NEAR(q.p[4].x, 3000, 1e-9);   // along the member
    } else {
      // The end line points out of the member.
      double out = c.endNo == 0 ? -1 : 1;
      EXPECT_GT((q.p[2].x - q.p[0].x) * out, 0);
    }
  }
}

TEST_F(MemberMsgs, SizeQueryWithAMemberTestsOnlyThatMemberAndTakesTheNearest) {
  B_FigNode* a = make("PIPESGPW", {0, 0, 0}, {2000, 0, 0}, 50, 50);
  B_FigNode* b = make("PIPESGPW", {0, 40, 0}, {2000, 40, 0}, 50, 50);
  ASSERT_TRUE(a && b);
  tagZFG_BziGetSizeParm q;
  q.pt = {1000, 30};
  EXPECT_EQ(zfigBziGetSize(nullptr, 1, 0, &q, nullptr), ZFG_SIZE_SIDE);
  EXPECT_EQ(q.node, b);
  EXPECT_EQ(q.pipeSize, 50);
  tagZFG_BziGetSizeParm qa;
  qa.pt = {1000, 38};
  EXPECT_EQ(zfigBziGetSize(a, 1, 1, &qa, nullptr), ZFG_SIZE_NONE);   // 38 from a's axis: outside its half size
  qa.pt = {1000, 20};
  EXPECT_EQ(zfigBziGetSize(a, 1, 1, &qa, nullptr), ZFG_SIZE_SIDE);
  EXPECT_EQ(qa.node, a);
  EXPECT_EQ(zfigBziGetSize(nullptr, 1, 0, nullptr, nullptr), ZFG_SIZE_NONE);
}

}  // namespace
