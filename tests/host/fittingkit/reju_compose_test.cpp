// The route shift of the joint-piece re-composer and the take-offs standing on a rectangular
// straight's face.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "figstore.h"
#include "framekit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "zbzi.h"
#include "zfg_rejucompose.h"
#include "figstore_internal.h"
#include "part_drawing.h"

namespace {

class RouteShift : public PartDrawing {
 protected:
  B_FigNode* pipe(double a, double b) { return part("PIPEPSGP", {a, 0, 0}, {b, 0, 0}, 50, 0, 0); }
  static const FigPort& port(B_FigNode* n, int i) { return hs::fig::data(n)->ports.at(static_cast<size_t>(i)); }
  static bool joined(B_FigNode* a, int i, B_FigNode* b) { return port(a, i).partner == b->id; }
};

TEST_F(RouteShift, TheMemberAndTheRouteBeyondItMove) {
  struct Case {
    int fixed;          // 0 none, 1 the first pipe
    int answer;
    bool firstMoves;
  } cases[] = {{1, 1, false}, {0, 1, true}};
  for (const Case& c : cases) {
    B_FigNode* a = pipe(0, 2000);
    B_FigNode* b = pipe(2000, 3000);
    B_FigNode* e = pipe(3000, 4000);
    for (B_FigNode* n : {a, b, e}) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
    const tagRPT3 from{2000, 0, 0}, to{2000, 100, 0};
    EXPECT_EQ(zfigVectShiftWithRoute(b, &to, &from, 1, c.fixed ? a : nullptr), c.answer);
    EXPECT_DOUBLE_EQ(port(b, 0).pos.y, 100);
    EXPECT_DOUBLE_EQ(port(e, 1).pos.y, 100);
    EXPECT_DOUBLE_EQ(port(e, 1).pos.x, 4000);
    EXPECT_DOUBLE_EQ(port(a, 0).pos.y, c.firstMoves ? 100 : 0);
    // Joined through where the ends still meet, let go where they came apart.
    EXPECT_TRUE(joined(b, 1, e));
    EXPECT_EQ(joined(a, 1, b), c.firstMoves);
    for (B_FigNode* n : {a, b, e}) bobjDelete(n, 0);
  }
  const tagRPT3 p{0, 0, 0};
  EXPECT_EQ(zfigVectShiftWithRoute(nullptr, &p, &p, 1, nullptr), 0);
}

// The move lets go of every joint of what it moves; the joints whose ends still belong together
// afterwards are recorded again on both sides, whatever the joining of meeting ends would make of
// them: ends that meet face to face (the moved member onto the piece it hangs on, the joint a
// change left open 150 apart), and ends of the moved route that moved alike, gap and all. The
// connection groups, kept and answered, say the same.
TEST_F(RouteShift, JointsWhoseEndsStillBelongTogetherAreRecordedAgain) {
  struct Case {
    const char* what;
    int rejoin;
    uint16_t fixedSize;   // the size of the piece the member hangs on (the member's is 50)
    bool otherSheet;      // that piece lies on another sheet
    double routeGap;      // between the member and the pipe beyond it, joined all the same
    double fixedGap;      // between the piece's end and the member's start, across the move
  } cases[] = {
      {"onto a piece of another size", 1, 40, false, 0, 150},
      {"without joining again", 0, 50, false, 0, 150},
      {"onto another sheet", 1, 50, true, 0, 150},
      {"a gap carried along", 1, 50, false, 150, 150},
      {"coming apart", 1, 50, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BGB_CSheet* first = sheet;
    if (c.otherSheet) {
      ASSERT_TRUE(sheet = binitSheetCreate(zum, false, "2"));
    }
    // The piece along x ends at (2000, -150); the member starts at (2000, 0), the pipe beyond at
    // its end (or 150 further on). The move takes the member 150 down to the piece's end: the
    // member and the pipe beyond move, the piece stays.
    B_FigNode* fixed = part("PIPEPSGP", {0, -c.fixedGap, 0}, {2000, -c.fixedGap, 0}, c.fixedSize, 0, 0);
    sheet = first;
    B_FigNode* member = pipe(2000, 3000);
    B_FigNode* beyond = part("PIPEPSGP", {3000 + c.routeGap, 0, 0}, {4000, 0, 0}, 50, 0, 0);
    ASSERT_TRUE(fixed && member && beyond);
    ASSERT_TRUE(hs::fig::connect(fixed, 1, member, 0));
    ASSERT_TRUE(hs::fig::connect(member, 1, beyond, 0));
    const tagRPT3 from{2000, 0, 0}, to{2000, -150, 0};
    ASSERT_EQ(zfigVectShiftWithRoute(member, &to, &from, c.rejoin, fixed), 1);
    EXPECT_LT(port(member, 0).pos.Sub(to).Length(), 1e-9);
    EXPECT_LT(port(beyond, 0).pos.Sub(tagRPT3{3000 + c.routeGap, -150, 0}).Length(), 1e-9);
    EXPECT_LT(port(fixed, 1).pos.Sub(tagRPT3{2000, -c.fixedGap, 0}).Length(), 1e-9);
    const bool meets = c.fixedGap == 150;
    EXPECT_EQ(joined(fixed, 1, member), meets);
    EXPECT_EQ(joined(member, 0, fixed), meets);
    EXPECT_TRUE(joined(member, 1, beyond));
    EXPECT_TRUE(joined(beyond, 0, member));
    EXPECT_EQ(port(beyond, 0).partnerPort, 1);
    // The piece's connection group: kept with it and answered, one entry to the member or none.
    for (const bool kept : {true, false}) {
      std::vector<ZBA_ConnEntry> entries;
      if (kept) {
        auto it = hs::fig::data(fixed)->attrs.find(BZA_CONNECT);
        if (it != hs::fig::data(fixed)->attrs.end()) {
          entries.resize(it->second.size() / sizeof(ZBA_ConnEntry));
          std::memcpy(entries.data(), it->second.data(), entries.size() * sizeof(ZBA_ConnEntry));
        }
      } else {
        ZFG_BziAttrQuery q;
        q.code = static_cast<int16_t>(BZA_CONNECT);
        ASSERT_EQ(bobjSend(fixed, ZFG_MSG_ATTR_QUERY, &q), 0);
        entries.resize(static_cast<size_t>(q.count));
        if (q.count) std::memcpy(entries.data(), q.data, entries.size() * sizeof(ZBA_ConnEntry));
        zfigBziAttrQueryFree(&q);
      }
      EXPECT_EQ(entries.size(), meets ? 1u : 0u) << (kept ? "kept" : "answered");
      if (entries.size() != 1) continue;
      EXPECT_EQ(entries[0].id, int32_t(member->id));
      EXPECT_EQ(entries[0].hisEnd, 0);
      EXPECT_EQ(entries[0].ownEnd, 1);
      EXPECT_EQ(entries[0].sheetFlag, c.otherSheet ? 1 : 0);
    }
    ZOB_CBziShCnList list;
    EXPECT_EQ(list.Read(member), meets && c.otherSheet ? 1 : 0);
    for (B_FigNode* n : {fixed, member, beyond}) bobjDelete(n, 0);
  }
}

TEST_F(RouteShift, AStraightAlongTheMoveTakesItUp) {
  // A level pipe, an elbow turning up and a riser: moved 100 up from the level pipe, the pipe and
  // the elbow go up, the riser is shortened at its foot and its top stays.
  B_FigNode* elbow = part("JNEJT91L00", {3000, 0, 0}, {2000, 0, 0}, 50, 0, 0);
  ASSERT_NE(elbow, nullptr);
  const tagRPT3 e1 = port(elbow, 0).pos, e2 = port(elbow, 1).pos;
  ASSERT_GT(e2.z, 0);
  B_FigNode* level = pipe(1000, e1.x);
  B_FigNode* riser = part("PIPEPSGP", e2, {e2.x, e2.y, e2.z + 1000}, 50, 0, 0);
  for (B_FigNode* n : {level, elbow, riser}) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  ASSERT_TRUE(joined(elbow, 1, riser));
  const tagRPT3 from{1000, 0, 0}, to{1000, 0, 100};
  EXPECT_EQ(zfigVectShiftWithRoute(level, &to, &from, 1, nullptr), 1);
  EXPECT_DOUBLE_EQ(port(level, 0).pos.z, 100);
  EXPECT_DOUBLE_EQ(port(elbow, 1).pos.z, e2.z + 100);
  EXPECT_DOUBLE_EQ(port(riser, 0).pos.z, e2.z + 100);
  EXPECT_DOUBLE_EQ(port(riser, 1).pos.z, e2.z + 1000);
  EXPECT_TRUE(joined(level, 1, elbow));
  EXPECT_TRUE(joined(elbow, 1, riser));
  // 1000 up would leave the riser no length: nothing moves.
  const tagRPT3 high{1000, 0, 1200};
  EXPECT_EQ(zfigVectShiftWithRoute(level, &high, &to, 1, nullptr), 0);
  EXPECT_DOUBLE_EQ(port(level, 0).pos.z, 100);
  EXPECT_DOUBLE_EQ(port(riser, 0).pos.z, e2.z + 100);
}

TEST_F(RouteShift, AJointIsMadeAgainAtThePointsThePlacementHands) {
  // A straight joint of 100A to 32A (its own creation points: base at 3045.5, first end at 3000,
  // second end behind the base) made again as the eccentric joint. The placement hands each point
  // moved back by half the first leg (base to first end: 45.5 along -x, so 22.75 along +x).
  B_FigNode* joint = part("JNEJT01SCT", {3045.5, 0, 0}, {3000, 0, 0}, 100, 0, 0);
  ASSERT_NE(joint, nullptr);
  const tagRPT3 first{3000, 0, 0}, base{3045.5, 0, 0}, second{3091, 35.8, 0};
  const tagRPT3 h{-22.75, 0, 0};
  auto back = [&](const tagRPT3& p) { return tagRPT3{p.x - h.x, p.y - h.y, p.z - h.z}; };
  ZFG_CBziRejuCompose compose(FIG_KIND_MEMBER, sheet, nullptr);
  // The outline first: the drawing keeps the joint as it was.
  ASSERT_EQ(compose.PreBziCreate(joint, "JNEJT01ESC", back(first), back(base), back(second), 2, ZFG_REJU_PREVIEW), 0);
  B_CListForm figs;
  EXPECT_EQ(compose.GetFig(&figs), 1);
  EXPECT_GT(figs.GetEntryNum(), 0u);
  char code[13] = {};
  zfigBziGetBziCode(joint, code);
  EXPECT_STREQ(code, "JNEJT01SCT");
  // Then the change: the same figure, its ends where the placement put them.
  EXPECT_EQ(compose.BziCreate(joint, "JNEJT01ESC", back(first), back(base), back(second), 2, ZFG_REJU_CREATE), joint);
  zfigBziGetBziCode(joint, code);
  EXPECT_STREQ(code, "JNEJT01ESC");
  EXPECT_LT(port(joint, 0).pos.Sub(first).Length(), 1e-9);
  EXPECT_LT(port(joint, 1).pos.Sub(second).Length(), 1e-9);
  // An unknown code or a dead piece: nothing.
  EXPECT_NE(compose.PreBziCreate(joint, "JNEJT01XYZ", first, base, second, 2, ZFG_REJU_PREVIEW), 0);
  EXPECT_EQ(compose.BziCreate(joint, "JNEJT01XYZ", first, base, second, 2, ZFG_REJU_CREATE), nullptr);
  EXPECT_EQ(compose.BziCreate(nullptr, "JNEJT01ESC", first, base, second, 2, ZFG_REJU_CREATE), nullptr);
}

TEST_F(RouteShift, ATakeOffStandsAnywhereAcrossTheFace) {
  // A duct of 400 x 300 along x at the level 2650: its side face at y = 200, from 2500 to 2800.
  struct Case {
    double y, z;
    int made;
  } cases[] = {
      {200, 2650, 1},   // on the face's centre line
      {200, 2700, 1},   // above it
      {200, 2500, 1},   // on its bottom edge
      {200, 2850, 0},   // above the duct
      {150, 2650, 0},   // inside the duct
  };
  for (const Case& c : cases) {
    B_FigNode* duct = part("DDCTD01STT", {0, 0, 2650}, {6000, 0, 2650}, 400, 300);
    B_FigNode* branch = part("DDCTD01STT", {3000, c.y, c.z}, {3000, 2000, c.z}, 200, 200);
    EXPECT_EQ(zfigSetBziFaceSetugo(branch, duct), c.made) << c.y << " " << c.z;
    EXPECT_EQ(joined(branch, 0, duct), c.made == 1);
    for (B_FigNode* n : {duct, branch}) bobjDelete(n, 0);
  }
}

}  // namespace

namespace {
TEST_F(RouteShift, ATakeOffOnTheFaceMovesWithItsDuct) {
  // A duct of 400 x 300 along x at the level 2650 with a branch on its side face at x 3000: the
  // duct moved (raised 100, within the face's height, or 500 aside, off where the face was)
  // carries the branch, which stands on the face again and nowhere else; moved from the branch,
  // the same. The branch moved 100 along the duct slides along it, the duct staying.
  struct Case {
    const char* what;
    tagRPT3 by;
    bool fromBranch;
  } cases[] = {{"duct up", {0, 0, 100}, false},       {"branch up", {0, 0, 100}, true},
               {"duct aside", {0, 500, 0}, false},    {"branch aside", {0, 500, 0}, true},
               {"branch along", {100, 0, 0}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool ductMoves = c.by.x == 0;
    B_FigNode* duct = part("DDCTD01STT", {0, 0, 2650}, {6000, 0, 2650}, 400, 300);
    B_FigNode* branch = part("DDCTD01STT", {3000, 200, 2650}, {3000, 2000, 2650}, 200, 200);
    ASSERT_EQ(zfigSetBziFaceSetugo(branch, duct), 1);
    B_FigNode* m = c.fromBranch ? branch : duct;
    const tagRPT3 from = port(m, 0).pos, to = from.Add(c.by);
    ASSERT_EQ(zfigVectShiftWithRoute(m, &to, &from, 1, nullptr), 1);
    EXPECT_LT(port(branch, 0).pos.Sub(tagRPT3{3000 + c.by.x, 200 + c.by.y, 2650 + c.by.z}).Length(), 1e-9);
    EXPECT_LT(port(duct, 0).pos.Sub(ductMoves ? tagRPT3{0, c.by.y, 2650 + c.by.z} : tagRPT3{0, 0, 2650}).Length(), 1e-9);
    EXPECT_LT(port(duct, 1).pos.Sub(ductMoves ? tagRPT3{6000, c.by.y, 2650 + c.by.z} : tagRPT3{6000, 0, 2650}).Length(),
              1e-9);
    EXPECT_TRUE(joined(branch, 0, duct));
    const int16_t at = port(branch, 0).partnerPort;
    ASSERT_GE(at, 2);
    EXPECT_EQ(port(duct, at).partner, branch->id);
    EXPECT_LT(port(duct, at).pos.Sub(port(branch, 0).pos).Length(), 1e-9);
    EXPECT_EQ(hs::fig::data(duct)->ports.size(), 3u);   // no face port left behind
    for (B_FigNode* n : {duct, branch}) bobjDelete(n, 0);
  }
}
}  // namespace
