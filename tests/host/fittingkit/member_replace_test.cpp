// The part exchange in the host: the candidates of a part code, and a member made again with
// another code at its own points (request 1284 of the rebuild message and of its trial).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "bziattr.h"
#include "member_replace.h"
#include "partengine_internal.h"
#include "part_drawing.h"
#include "partcandidates.h"
#include "zfg_reibai.h"
#include "zfg_sizechg.h"

namespace {

std::vector<std::string> candidates(const char* code, int sameGroup) {
  std::vector<tagZ_BziSrchData> found;
  zpiGetChangeCandidates(code, sameGroup, &found);
  std::vector<std::string> out;
  for (const tagZ_BziSrchData& d : found) out.emplace_back(d.code);
  return out;
}

bool holds(const std::vector<std::string>& v, const char* c) { return std::find(v.begin(), v.end(), c) != v.end(); }

TEST(ChangeCandidates, ThePartsThatCanTakeAPartsPlace) {
  struct Case {
    const char* code;
    int sameGroup;
    const char* first;
    const char* held;
    const char* notHeld;
  } cases[] = {
      {"JNEJT91L00", 1, "JNEJT91L00", "JTSPT91L00", "PIPEPSGP"},     // elbows of other joint kinds
      {"jnejt91l00", 1, "JNEJT91L00", "JNEJT41L00", "JNEJT92S00"},   // not a tee: three ends
      {"PIPEPSGP", 1, "PIPEPSGP", "PIPEPVPD", "JNEJT91L00"},         // straight pipes for a straight
      {"DDCTD01STT", 0, "DDCTD01STT", nullptr, "DSPID01STT"},        // the round family is another group
      {"DDCTD91L00", 0, "DDCTD91L00", "DDCTD01SCT", "DDCTD01STT"},   // all kinds: any fitting of two ends
  };
  for (const Case& c : cases) {
    const std::vector<std::string> v = candidates(c.code, c.sameGroup);
    ASSERT_FALSE(v.empty()) << c.code;
    EXPECT_EQ(v.front(), c.first) << c.code;
    EXPECT_EQ(std::count(v.begin(), v.end(), c.first), 1) << c.code;
    if (c.held) {
      EXPECT_TRUE(holds(v, c.held)) << c.code << " " << c.held;
    }
    EXPECT_FALSE(holds(v, c.notHeld)) << c.code << " " << c.notHeld;
  }
  EXPECT_TRUE(candidates("JZZZT91L00", 1).empty());
  EXPECT_EQ(zpiGetChangeCandidates("PIPEPSGP", 1, nullptr), 0);
}

class MemberReplace : public PartDrawing {
 protected:
  int send(B_FigNode* n, uint32_t msg, const char* code, double handle = 0) {
    tagACD_SlatConvertParm conv{};
    std::strncpy(conv.code, code, sizeof conv.code - 1);
    conv.handle = handle;
    if (msg == ZFG_MSG_REGENERATE_CHECK) {
      tagZFG_BziRegenCheck ck{};
      ck.req.kind = ZFG_REGEN_REPLACE;
      ck.req.convert = &conv;
      return bobjSend(n, msg, &ck);
    }
    tagZFG_BziRegenParm rq{};
    rq.kind = ZFG_REGEN_REPLACE;
    rq.convert = &conv;
    return bobjSend(n, msg, &rq);
  }
  static std::string code(B_FigNode* n) {
    char c[13] = {};
    zfigBziGetBziCode(n, c);
    return c;
  }
};

TEST_F(MemberReplace, AMemberIsMadeAgainWithTheCodeAtItsOwnPoints) {
  B_FigNode* a = part("PIPEPSGP", {0, 0, 0}, {2000, 0, 0}, 50, 0, 0);
  B_FigNode* b = part("PIPEPSGP", {2000, 0, 0}, {4000, 0, 0}, 50, 0, 0);
  ASSERT_TRUE(a && b);
  zfigSetBziSetugoInfo(b, 0, 0, nullptr, nullptr);
  const std::vector<tagRPT3> before = hs::fig::data(a)->points;
  struct Case {
    uint32_t msg;
    const char* code;
    int answer;
    const char* after;
  } cases[] = {
      {ZFG_MSG_REGENERATE_CHECK, "PIPESGPW", 0, "PIPEPSGP"},   // the trial changes nothing
      {ZFG_MSG_REBUILD, "JZZZT91L00", FIG_MSG_REFUSED, "PIPEPSGP"},
      {ZFG_MSG_REBUILD, "", FIG_MSG_REFUSED, "PIPEPSGP"},
      {ZFG_MSG_REBUILD, "pipesgpw", 0, "PIPESGPW"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(send(a, c.msg, c.code), c.answer) << c.code;
    EXPECT_EQ(code(a), c.after) << c.code;
    EXPECT_EQ(hs::fig::data(a)->points.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) EXPECT_LT(hs::fig::data(a)->points[i].Sub(before[i]).Length(), 1e-9) << c.code;
    EXPECT_EQ(hs::fig::data(a)->ports[1].partner, b->id) << c.code;
  }
}

// A damper made by a replacement with a handle length draws its handle square out of the middle
// of its side, level with the run, and keeps the length in its route group; the same code again
// without a length keeps the handle, another part lets it go.
TEST_F(MemberReplace, ADamperGivenAHandleDrawsIt) {
  B_FigNode* d = part("DDCTDMP0VD", {1000, 0, 0}, {1300, 0, 0}, 400, 300);
  ASSERT_TRUE(d);
  auto handle = [&] { return hs::fit::partOf(d)->side.handle(); };
  auto kept = [&] {
    ZBA_Route r{};
    EXPECT_TRUE(bzaRead(hs::fig::data(d)->attrs[BZA_ROUTE], &r));
    return r.damperHandle;
  };
  EXPECT_TRUE(handle().empty());
  struct Case {
    const char* code;
    double given;
    double length;   // 0: no handle
  } cases[] = {
      {"DDCTDMP0CD", 180, 180},
      {"DDCTDMP0CD", 0, 180},    // the same code keeps its handle
      {"DDCTDMP0CD", 90, 90},
      {"DDCTDMPVAV", 0, 0},      // a unit has no handle
      {"DDCTDMPVAV", 120, 0},
      {"DDCTDMP0SD", 120, 120},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(send(d, ZFG_MSG_REBUILD, c.code, c.given), 0) << c.code;
    EXPECT_EQ(code(d), c.code);
    EXPECT_DOUBLE_EQ(kept(), c.length) << c.code << " " << c.given;
    if (c.length == 0) {
      EXPECT_TRUE(handle().empty()) << c.code;
      continue;
    }
    ASSERT_EQ(handle().size(), 2u) << c.code;
    // The middle of the damper (x 1150), half its width (200) to the left of the run.
    EXPECT_NEAR(handle()[0].x, 1150, 1e-9);
    EXPECT_NEAR(handle()[0].y, 200, 1e-9);
    EXPECT_NEAR(handle()[1].x, 1150, 1e-9);
    EXPECT_NEAR(handle()[1].y, 200 + c.length, 1e-9);
    EXPECT_NEAR(handle()[1].z, handle()[0].z, 1e-9);
  }
}

// A rectangular damper given the way it faces (a point after its orientation point) keeps it as
// the fourth point of its axis and draws its handle on that side; made again by a replacement it
// still faces that way. Without the point it faces the left of its way.
TEST_F(MemberReplace, ADamperFacesTheWayItIsGiven) {
  struct Case {
    tagRPT3 face;           // the point it is given, none when at the start
    tagRPT3 root, tip;      // the handle, 180 long, out of the face (400 wide, 300 high)
  } cases[] = {{{1000, -50, 0}, {1150, -200, 0}, {1150, -380, 0}},
               {{1000, 0, 70}, {1150, 0, 150}, {1150, 0, 330}},   // half the height up
               {{1000, 0, 0}, {1150, 200, 0}, {1150, 380, 0}}};
  for (const Case& c : cases) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    const bool given = c.face.y != 0 || c.face.z != 0;
    std::vector<tagRPT3> pts{{1300, 0, 0}, {1000, 0, 1}};
    if (given) pts.push_back(c.face);
    partRecord(&rec, &attr, zum, sheet, "DDCTDMP0VD", {1000, 0, 0}, pts);
    sizes(&attr, 400, 300, 2, 0);
    B_FigNode* d = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_TRUE(d);
    const std::vector<tagRPT3>& axis = hs::fit::partOf(d)->axis.get();
    ASSERT_EQ(axis.size(), given ? 4u : 3u);
    ASSERT_EQ(send(d, ZFG_MSG_REBUILD, "DDCTDMP0VD", 180), 0);
    const std::vector<tagRPT3>& h = hs::fit::partOf(d)->side.handle();
    ASSERT_EQ(h.size(), 2u);
    EXPECT_LT(h[0].Sub(c.root).Length(), 1e-9) << c.face.y << " " << c.face.z;
    EXPECT_LT(h[1].Sub(c.tip).Length(), 1e-9) << c.face.y << " " << c.face.z;
    if (given) {
      const tagRPT3 kept = hs::fit::partOf(d)->axis.get()[3];
      const tagRPT3 way = c.face.y != 0 ? tagRPT3{1000, -1, 0} : tagRPT3{1000, 0, 1};
      EXPECT_LT(kept.Sub(way).Length(), 1e-9);
    }
  }
}

}  // namespace

// A replacement that names points makes the new part on them, with the block's (W, H) pairs where
// both are given: a straight of 400 x 300 becomes one of 500 x 400 raised by 100, its first end
// pair only given (the straight takes it at both ends).
TEST_F(MemberReplace, AReplacementWithPointsIsMadeOnThem) {
  B_FigNode* d = part("DDCTD01STT", {0, 0, 0}, {3000, 0, 0}, 400, 300);
  ASSERT_TRUE(d);
  B_CFormVctPt pts;
  for (const tagRPT3& p : {tagRPT3{0, 0, 100}, tagRPT3{2500, 0, 100}, tagRPT3{0, 0, 101}}) pts.Add(p);
  tagACD_SlatConvertParm conv{};
  std::strncpy(conv.code, "DDCTD01STT", sizeof conv.code - 1);
  conv.points = &pts;
  conv.sizes[0] = 500, conv.sizes[1] = 400;
  conv.sizes[2] = 500, conv.sizes[3] = 0;   // not both given: the member's own
  tagZFG_BziRegenParm rq{};
  rq.kind = ZFG_REGEN_REPLACE;
  rq.convert = &conv;
  ASSERT_EQ(bobjSend(d, ZFG_MSG_REBUILD, &rq), 0);
  const auto& ports = hs::fig::data(d)->ports;
  ASSERT_EQ(ports.size(), 2u);
  EXPECT_LT(ports[0].pos.Sub({0, 0, 100}).Length(), 1e-9);
  EXPECT_LT(ports[1].pos.Sub({2500, 0, 100}).Length(), 1e-9);
  EXPECT_DOUBLE_EQ(ports[0].size[0], 500);
  EXPECT_DOUBLE_EQ(ports[0].size[1], 400);
}

// The dry run of a size change answers the sizes the part would take: a pipe elbow is made in one
// size (no reducing pipe elbow in the part tables), so ends asked in two sizes all take the first
// end's; a socket reduces, so its two ends keep what was asked.
TEST_F(PartDrawing, ADryRunTiesThePipeElbowsEndsAndKeepsASocketsTwoSizes) {
  struct Case {
    const char* code;
    std::vector<tagRPT3> pts;   // after the start (0, 0, 0)
    int16_t answered[2];
  } cases[] = {
      {"JNEJT91L00", {{1000, 0, 0}, {1000, 1000, 0}}, {50, 50}},
      {"JNEJT01SCT", {{200, 0, 0}, {0, 0, 1}}, {50, 20}},
  };
  for (const Case& c : cases) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, c.code, {0, 0, 0}, c.pts);
    sizes(&attr, 20, 0, 0, 0);
    B_FigNode* n = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_TRUE(n) << c.code;
    ASSERT_EQ(hs::fig::data(n)->ports.size(), 2u) << c.code;
    tagZFG_BziSizeList asked{};
    for (int k = 0; k < 8; ++k) asked.slot[k] = k % 4 == 0 ? 50 : 20;
    tagZFG_BziRegenCheck check;
    check.req.kind = ZFG_REGEN_SIZES;
    check.req.sizes = &asked;
    ASSERT_EQ(bobjSend(n, ZFG_MSG_REGENERATE_CHECK, &check), 0) << c.code;
    EXPECT_EQ(check.sizes[0], c.answered[0]) << c.code;
    EXPECT_EQ(check.sizes[1], c.answered[1]) << c.code;
    // Nothing changed: the member keeps 20 at both ends.
    for (const FigPort& p : hs::fig::data(n)->ports) EXPECT_EQ(p.size[0], 20) << c.code;
  }
}
