// The segment end builder on a drawing of the stand-in host: a rectangular run leaves a member
// (nothing, the open end of a straight, the side of a straight, a bend or tee at its corner),
// and the members, their lengths and their joins are read back afterwards, for good and in
// preview.
#include <algorithm>
#include <functional>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include "../fittings/fit_fixture.h"
#include "AcmdRootDrv.h"
#include "AcmdRouteSegEnd.h"
#include "Acmdrolb.h"
#include "member_msgs.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "../../support/route_reset.h"
#include "drawing_view.h"

namespace {

const tagRPT3 kUp{0, 0, 1};

class SegEnd : public Fittings {
 protected:
  void SetUp() override {
    Fittings::SetUp();
    routeResetRecords();
    acmdRouteBindContext();
    acmdRouteEndInit(&end);
    for (auto& r : shoki->scaleRows) r.flangeWidth = 0;
    shoki->marume.transByLength = 0;
    AGB_sCSys.transAngle = 30;
    AGB_sCSys.levelRef = 0;
    acmdRootData.upAxis = {{-1000, 0, 0}, {0, 0, 0}};
  }
  void TearDown() override {
    routeResetRecords();
    routeContextAtLoad();
    hs::resetAll();
  }

  // The end record of a member met by the run.
  void meet(B_FigNode* member, uint8_t runKind, uint8_t meeting, tagACD_RouteSize own) {
    end.node = member;
    end.sheet = sheet;
    end.runKind = runKind;
    end.endState = meeting;
    end.size = own;
    end.runSize = own;
    end.axisVectors.axisUp = kUp;
    end.sysKind = runKind == ACD_RUN_ROUND ? 3 : 2;
    end.usageRow = -1;
    if (member) {
      const std::vector<hs::test::PortView>& p = hs::test::portsOf(member);
      end.figAxis = {p.front().pos, p.back().pos};
    }
  }
  // Runs the builder on the segment; the figures before and after are kept.
  // The start size is the end's own, as the handlers hand it in.
  void build(tagRVCT3 s, int32_t mode, tagACD_RouteSize run, uint8_t turnType = 0, uint8_t segClass = 0,
             uint8_t side = 0, int32_t compare = 1) {
    before = liveIds();
    seg = s;
    up = kUp;
    start = end.size;
    runSize = run;
    extended = joined = 9;
    forms.DelAll();
    acmdRootRun.lastCreated = nullptr;
    acmdRouteBuildSegmentEnd(acmdRootContext, sheet, &seg, &up, &start, &forms, turnType, 0.0, segClass, mode,
                             &extended, &joined, &end,
                             &runSize, 0, side, compare);
    after = liveIds();
  }
  std::set<uint32_t> liveIds() {
    std::set<uint32_t> r;
    for (B_FigNode* n : hs::test::figures(zum)) r.insert(n->id);
    return r;
  }
  std::vector<B_FigNode*> made() {
    std::vector<B_FigNode*> r;
    for (B_FigNode* n : hs::test::figures(zum))
      if (!before.count(n->id)) r.push_back(n);
    return r;
  }
  std::string code(B_FigNode* n) { return hs::test::codeOf(n); }
  static double len(B_FigNode* n) {
    const auto& p = hs::test::portsOf(n);
    return p.size() >= 2 ? dist(p[0].pos, p[1].pos) : 0;
  }
  // The port of a member at a point, or none.
  static std::optional<hs::test::PortView> portAt(B_FigNode* n, const tagRPT3& at) {
    for (const hs::test::PortView& p : hs::test::portsOf(n))
      if (dist(p.pos, at) < 1e-3) {
        return p;
      }
    return std::nullopt;
  }
  B_FigNode* partnerAt(B_FigNode* n, const tagRPT3& at) {
    const std::optional<hs::test::PortView> p = portAt(n, at);
    return p && p->partner ? bfigNode(zum, p->partner) : nullptr;
  }
  // Every joined port meets a live member whose port lies at it and names it back; no straight
  // has lost its length.
  void expectSoundDrawing() {
    for (B_FigNode* n : hs::test::figures(zum)) {
      for (const hs::test::PortView& p : hs::test::portsOf(n)) {
        if (!p.partner) continue;
        B_FigNode* o = bfigNode(zum, p.partner);
        ASSERT_NE(o, nullptr) << code(n) << " joined to a deleted member";
        ASSERT_TRUE(bfigIsAlive(o));
        const hs::test::PortView& q = hs::test::port(o, size_t(p.partnerPort));
        EXPECT_LT(dist(p.pos, q.pos), 0.01) << code(n) << " - " << code(o);
        EXPECT_EQ(q.partner, n->id);
      }
      if (code(n).find("STT") != std::string::npos) {
        EXPECT_GT(len(n), 0.001) << code(n);
      }
    }
  }

  tagACD_RootMember end;
  tagRVCT3 seg;
  tagRPT3 up;
  tagACD_RouteSize start, runSize;
  uint8_t extended = 0, joined = 0;
  B_CListForm forms;
  std::set<uint32_t> before, after;
};

// ---- cases I and H: nothing met, a rectangular member's end ---------------------------------

TEST_F(SegEnd, NothingMetTakesTheRunSize) {
  meet(nullptr, ACD_RUN_RECT, ACD_END_NONE, size(0, 0));
  build({{0, 0, 0}, {800, 0, 0}}, ACD_BUILD_COMMIT, size(400, 300));
  EXPECT_EQ(after, before);
  expectSameLine(seg, {{0, 0, 0}, {800, 0, 0}});
  EXPECT_EQ(start.size1, 400);
  EXPECT_EQ(end.size.size1, 400);
  EXPECT_EQ(end.size.size2, 300);
  EXPECT_EQ(extended, 0);
  EXPECT_EQ(joined, 0);
  expectSameLine(acmdRootRun.lastSegment, seg);
}

TEST_F(SegEnd, OpenEndOfTheSameSizeIsJoinedAndBuildsNothing) {
  for (int32_t mode : {ACD_BUILD_COMMIT, ACD_BUILD_PREVIEW}) {
    SCOPED_TRACE(mode);
    open();
    B_FigNode* duct = rectDuct({-1000, 0, 0}, {0, 0, 0});
    meet(duct, ACD_RUN_RECT, ACD_END_OPEN, size(400, 300));
    build({{0, 0, 0}, {0, 800, 0}}, mode, size(400, 300));
    EXPECT_EQ(after, before);
    EXPECT_EQ(joined, 1);
    EXPECT_EQ(extended, 0);
    expectSameLine(seg, {{0, 0, 0}, {0, 800, 0}});
  }
}

// 600 x 300 meets a 400 x 300 run: a centred taper of 200 / (2 tan 15) at the end; the run goes
// on from its narrow end as a 100 stub.
TEST_F(SegEnd, OpenEndOfAnotherSizeGetsATaper) {
  const double taper = 200 / (2 * std::tan(M_PI / 12));
  for (int32_t mode : {ACD_BUILD_COMMIT, ACD_BUILD_PREVIEW}) {
    SCOPED_TRACE(mode);
    open();
    for (auto& r : shoki->scaleRows) r.flangeWidth = 0;
    shoki->marume.transByLength = 0;
    B_FigNode* duct = rectDuct({-1000, 0, 0}, {0, 0, 0}, 600, 300, 0, false);
    meet(duct, ACD_RUN_RECT, ACD_END_OPEN, size(600, 300));
    build({{-100, 0, 0}, {0, 0, 0}}, mode, size(400, 300));
    EXPECT_EQ(joined, 0);
    EXPECT_EQ(extended, 1);
    EXPECT_EQ(start.size1, 400);
    EXPECT_NEAR(seg.s.x, taper, 1e-6);
    EXPECT_NEAR(seg.e.x, taper + 100, 1e-6);
    if (mode == ACD_BUILD_COMMIT) {
      const std::vector<B_FigNode*> m = made();
      ASSERT_EQ(m.size(), 1u);
      EXPECT_EQ(code(m[0]), "DDCTD01SCT");
      EXPECT_EQ(partnerAt(m[0], {0, 0, 0}), duct);
      ASSERT_TRUE(portAt(m[0], {taper, 0, 0}));
      EXPECT_EQ(portAt(m[0], {taper, 0, 0})->size[0], 400);
      EXPECT_EQ(portAt(m[0], {0, 0, 0})->size[0], 600);
    } else {
      EXPECT_EQ(after, before);
      EXPECT_FALSE(points(forms).empty());
    }
    expectSoundDrawing();
  }
}

// ---- case G: the side of a rectangular straight ---------------------------------------------

// Branch method 2: a 92 tee cut into the straight, which is split around it; the neighbours at
// both far ends are joined to the two pieces.
TEST_F(SegEnd, SideOfARectangularStraightTakesATeeAndIsSplit) {
  for (int32_t mode : {ACD_BUILD_COMMIT, ACD_BUILD_RELAY_COMMIT, ACD_BUILD_PREVIEW, ACD_BUILD_RELAY_PREVIEW}) {
    SCOPED_TRACE(mode);
    open();
    shoki->general.rectTakeOff = 2;
    B_FigNode* left = rectDuct({-2000, 0, 0}, {-1000, 0, 0}, 600, 300, 0, true);
    B_FigNode* member = rectDuct({-1000, 0, 0}, {1000, 0, 0}, 600, 300, 0, true);
    B_FigNode* right = rectDuct({1000, 0, 0}, {2000, 0, 0}, 600, 300, 0, true);
    meet(member, ACD_RUN_RECT, ACD_END_SIDE, size(600, 300));
    build({{0, 0, 0}, {0, 300, 0}}, mode, size(400, 300));
    if (mode == ACD_BUILD_PREVIEW || mode == ACD_BUILD_RELAY_PREVIEW) {
      EXPECT_EQ(after, before);
      EXPECT_FALSE(points(forms).empty());
      continue;
    }
    EXPECT_FALSE(bfigIsAlive(member));
    const std::vector<B_FigNode*> m = made();
    B_FigNode* tee = nullptr;
    std::vector<B_FigNode*> pieces;
    for (B_FigNode* n : m) {
      if (code(n) == "DDCTD92L00")
        tee = n;
      else
        pieces.push_back(n);
    }
    ASSERT_NE(tee, nullptr);
    ASSERT_EQ(pieces.size(), 2u);
    // The pieces reach from the old ends to the tee, together with it as long as the member.
    double total = 0;
    for (B_FigNode* p : pieces) {
      total += len(p);
      EXPECT_EQ(code(p), "DDCTD01STT");
    }
    const auto& tp = hs::test::portsOf(tee);
    double teeLen = 0;
    for (const hs::test::PortView& a : tp)
      for (const hs::test::PortView& b : tp) teeLen = std::max(teeLen, std::fabs(a.pos.x - b.pos.x));
    EXPECT_NEAR(total + teeLen, 2000, 1e-6);
    EXPECT_TRUE(partnerAt(left, {-1000, 0, 0}) == pieces[0] || partnerAt(left, {-1000, 0, 0}) == pieces[1]);
    EXPECT_TRUE(partnerAt(right, {1000, 0, 0}) == pieces[0] || partnerAt(right, {1000, 0, 0}) == pieces[1]);
    size_t teeJoins = 0;
    for (const hs::test::PortView& p : tp) teeJoins += p.partner != 0;
    EXPECT_EQ(teeJoins, 2u);
    // The run goes on from the tee's branch port.
    EXPECT_EQ(extended, 1);
    const hs::test::PortView* branch = nullptr;
    for (const hs::test::PortView& p : tp)
      if (std::fabs(p.dir.y) > 0.99) branch = &p;
    ASSERT_NE(branch, nullptr);
    EXPECT_LT(dist(seg.s, branch->pos), 1e-6);
    EXPECT_LT(dist(seg.e, branch->pos.Add({0, 100, 0})), 1e-6);
    expectSoundDrawing();
  }
}

// ---- the case table: one row per way the run can leave the member -------------------------

class SegEndCases;

// What one row builds before the pick and what it expects after it.
struct CaseRow {
  const char* name;
  // Builds the drawing before and fills the end record; answers the segment the run leaves by.
  std::function<tagRVCT3(SegEndCases&)> before;
  tagACD_RouteSize run;
  std::vector<std::string> added;    // part codes made, in any order
  int removed;                       // members deleted
  uint8_t extended, joined;
  std::function<void(SegEndCases&)> check;   // what else the row looks at afterwards
};

class SegEndCases : public SegEnd {
 public:
  using SegEnd::end;
  using SegEnd::made;
  using SegEnd::meet;
  using SegEnd::partnerAt;
  using SegEnd::portAt;
  using SegEnd::code;
  using SegEnd::len;
  using SegEnd::seg;
  using SegEnd::shoki;
  B_FigNode* round(tagRPT3 s, tagRPT3 e, uint16_t d = 300) { return straightOf("DSPID01STT", s, e, d, 3, true); }
  B_FigNode* rect(tagRPT3 s, tagRPT3 e, uint16_t w = 600, uint16_t h = 300) { return rectDuct(s, e, w, h, 0, true); }
  std::map<std::string, B_FigNode*> keep;
  // A tee at the origin: main run along x, branch along +y, with a straight joined to each of
  // its three ports; answers the tee.
  B_FigNode* teeWithRuns(bool round) {
    tagRVCT3 main{{-500, 0, 0}, {500, 0, 0}}, branch{{0, 0, 0}, {0, 800, 0}};
    tagACD_RouteSize ms = round ? Fittings::size(300) : Fittings::size(600, 300);
    tagACD_RouteSize bs = round ? Fittings::size(300) : Fittings::size(600, 300);
    acmdRootRun.lastCreated = nullptr;
    if (round)
      acmdRouteMakeFitting92(acmdRootContext, sheet, &main, &branch, &ms, &bs, nullptr, 1, ACD_BUILD_COMMIT,
                             ACD_RUN_ROUND, 0, 0, 3, -1, nullptr);
    else
      acmdRouteMakeDuct92(sheet, &main, &branch, 0, &ms, &bs, nullptr, 1, ACD_BUILD_COMMIT, 0, &acmdRootRun, -1, -1,
                          nullptr);
    B_FigNode* tee = acmdRootRun.lastCreated;
    if (!tee) return nullptr;
    int k = 0;
    for (const hs::test::PortView& p : hs::test::portsOf(tee)) {
      const tagRPT3 far = p.pos.Add({p.dir.x * 800, p.dir.y * 800, p.dir.z * 800});
      B_FigNode* st = round ? straightOf("DSPID01STT", far, p.pos, 300, 3, true) : rectDuct(far, p.pos, 600, 300, 0, true);
      keep["run" + std::to_string(k++)] = st;
    }
    return tee;
  }
  // A bend at the origin from leg 1 (towards -x) round to leg 2 (towards +y, or along (1, 1)
  // for a 45-degree bend), with a straight joined to each leg: the one on leg 1 drawn towards
  // the bend, the one on leg 2 drawn away from it. Answers the bend; the straights are kept as
  // "leg1" and "leg2".
  B_FigNode* bendWithRuns(bool round, bool deg45 = false) {
    const tagRPT3 far2 = deg45 ? tagRPT3{1000, 1000, 0} : tagRPT3{0, 1000, 0};
    tagRVCT3 l1{{-1000, 0, 0}, {0, 0, 0}}, l2{{0, 0, 0}, far2};
    tagACD_RouteSize a = round ? Fittings::size(300) : Fittings::size(600, 300), b = a;
    acmdRootRun.lastCreated = nullptr;
    const uint8_t kind = round ? ACD_RUN_ROUND : ACD_RUN_RECT;
    if (deg45)
      acmdRouteMakeElbow45(acmdRootContext, sheet, &l1, &l2, &a, nullptr, 0, 1, 0, kind, 0, 0, &b, 0, 0, 0, 0);
    else
      acmdRouteMakeElbow90(acmdRootContext, sheet, &l1, &l2, &a, nullptr, 0, 1, 0, kind, 0, 0, &b, 0, 0, 0, 0);
    B_FigNode* bend = acmdRootRun.lastCreated;
    if (!bend) return nullptr;
    const std::vector<hs::test::PortView> p = hs::test::portsOf(bend);
    keep["leg1"] = round ? this->round({-1000, 0, 0}, p[0].pos) : rect({-1000, 0, 0}, p[0].pos);
    keep["leg2"] = round ? this->round(p[1].pos, far2) : rect(p[1].pos, far2);
    return bend;
  }
  // The member that a straight's near end is joined to; the straight's far end must be where
  // it was.
  B_FigNode* legJoin(const char* leg, const tagRPT3& farEnd) {
    B_FigNode* n = keep[leg];
    if (!n || !bfigIsAlive(n)) return nullptr;
    const auto& p = hs::test::portsOf(n);
    EXPECT_EQ(p.size(), 2u);
    if (p.size() != 2) return nullptr;
    const bool farFirst = dist(p[0].pos, farEnd) < 1e-6, farSecond = dist(p[1].pos, farEnd) < 1e-6;
    EXPECT_TRUE(farFirst || farSecond) << leg << " lost its far end";
    const hs::test::PortView& near = farFirst ? p[1] : p[0];
    return near.partner ? bfigNode(zum, near.partner) : nullptr;
  }
  B_FigNode* madeOf(const std::string& c) {
    for (B_FigNode* n : made())
      if (code(n) == c) return n;
    return nullptr;
  }
  void runRow(const CaseRow& r, int32_t mode) {
    open();
    for (auto& row : shoki->scaleRows) row.flangeWidth = 0;
    shoki->marume.transByLength = 0;
    keep.clear();
    acmdRouteEndInit(&end);
    const tagRVCT3 s = r.before(*this);
    build(s, mode, r.run);
  }
};

TEST_F(SegEndCases, EveryCaseOfTheTable) {
  const double taper = 200 / (2 * std::tan(M_PI / 12));   // 600 x 300 into 400 x 300 at 30 degrees
  const CaseRow rows[] = {
      {"I nothing met", [](SegEndCases& t) {
         t.meet(nullptr, ACD_RUN_RECT, ACD_END_NONE, Fittings::size(0, 0));
         return tagRVCT3{{0, 0, 0}, {800, 0, 0}};
       },
       Fittings::size(400, 300), {}, 0, 0, 0,
       [](SegEndCases& t) {
         EXPECT_EQ(t.end.size.size1, 400);
         EXPECT_EQ(t.end.size.size2, 300);
         Fittings::expectSameLine(t.seg, {{0, 0, 0}, {800, 0, 0}});
       }},
      {"H joined at an open end", [](SegEndCases& t) {
         t.keep["duct"] = t.rect({-1000, 0, 0}, {0, 0, 0}, 400, 300);
         t.meet(t.keep["duct"], ACD_RUN_RECT, ACD_END_OPEN, Fittings::size(400, 300));
         return tagRVCT3{{0, 0, 0}, {0, 800, 0}};
       },
       Fittings::size(400, 300), {}, 0, 0, 1,
       [](SegEndCases& t) { Fittings::expectSameLine(t.seg, {{0, 0, 0}, {0, 800, 0}}); }},
      {"H taper at an open end", [](SegEndCases& t) {
         t.keep["duct"] = t.rect({-1000, 0, 0}, {0, 0, 0});
         t.meet(t.keep["duct"], ACD_RUN_RECT, ACD_END_OPEN, Fittings::size(600, 300));
         return tagRVCT3{{-100, 0, 0}, {0, 0, 0}};
       },
       Fittings::size(400, 300), {"DDCTD01SCT"}, 0, 1, 0,
       [taper](SegEndCases& t) {
         EXPECT_NEAR(t.seg.s.x, taper, 1e-6);
         EXPECT_NEAR(t.seg.e.x - t.seg.s.x, 100, 1e-6);
         if (t.made().empty()) return;
         EXPECT_EQ(t.partnerAt(t.made()[0], {0, 0, 0}), t.keep["duct"]);
       }},
      {"H at a connection point of another size", [](SegEndCases& t) {
         t.keep["duct"] = t.rect({-1000, 0, 0}, {0, 0, 0});
         t.meet(t.keep["duct"], ACD_RUN_RECT, ACD_END_POINT, Fittings::size(600, 300));
         return tagRVCT3{{-100, 0, 0}, {0, 0, 0}};
       },
       Fittings::size(400, 300), {"DDCTD01SCT"}, 0, 1, 0, [taper](SegEndCases& t) {
         EXPECT_NEAR(t.seg.s.x, taper, 1e-6);
       }},
      {"G collar (branch method 0)", [](SegEndCases& t) {
         t.shoki->general.rectTakeOff = 0;
         t.keep["duct"] = t.rect({-1000, 0, 0}, {1000, 0, 0});
         t.meet(t.keep["duct"], ACD_RUN_RECT, ACD_END_SIDE, Fittings::size(600, 300));
         t.end.runSize = Fittings::size(400, 300);
         return tagRVCT3{{0, 0, 0}, {0, 150, 0}};
       },
       Fittings::size(400, 300), {"DDCTD01SCT"}, 0, 1, 0,
       [](SegEndCases& t) {
         // The collar is 200 wider than the branch along the member and tapers to the run.
         ASSERT_EQ(t.made().size(), 1u);
         const std::optional<hs::test::PortView> face = t.portAt(t.made()[0], {0, 150, 0});
         ASSERT_TRUE(face);
         EXPECT_EQ(face->size[0], 600);
         EXPECT_TRUE(bfigIsAlive(t.keep["duct"]));
         EXPECT_NEAR(t.seg.s.x, 0, 1e-6);
         EXPECT_GT(t.seg.s.y, 150);
       }},
      {"G collar of the branch's own size (branch method 1)", [](SegEndCases& t) {
         t.shoki->general.rectTakeOff = 1;
         t.keep["duct"] = t.rect({-1000, 0, 0}, {1000, 0, 0});
         t.meet(t.keep["duct"], ACD_RUN_RECT, ACD_END_SIDE, Fittings::size(600, 300));
         t.end.runSize = Fittings::size(400, 300);
         return tagRVCT3{{0, 0, 0}, {0, 150, 0}};
       },
       Fittings::size(400, 300), {}, 0, 1, 0,
       [](SegEndCases& t) { Fittings::expectSameLine(t.seg, {{0, 150, 0}, {0, 250, 0}}); }},
      {"G tee in the side (branch method 2)", [](SegEndCases& t) {
         t.shoki->general.rectTakeOff = 2;
         t.keep["left"] = t.rect({-2000, 0, 0}, {-1000, 0, 0});
         t.keep["duct"] = t.rect({-1000, 0, 0}, {1000, 0, 0});
         t.keep["right"] = t.rect({1000, 0, 0}, {2000, 0, 0});
         t.meet(t.keep["duct"], ACD_RUN_RECT, ACD_END_SIDE, Fittings::size(600, 300));
         return tagRVCT3{{0, 0, 0}, {0, 300, 0}};
       },
       Fittings::size(400, 300), {"DDCTD92L00", "DDCTD01STT", "DDCTD01STT"}, 1, 1, 0,
       [](SegEndCases& t) {
         // The pieces reach from the old ends to the tee and take over the neighbours.
         B_FigNode* l = t.partnerAt(t.keep["left"], {-1000, 0, 0});
         B_FigNode* r = t.partnerAt(t.keep["right"], {1000, 0, 0});
         ASSERT_TRUE(l && r);
         EXPECT_EQ(t.code(l), "DDCTD01STT");
         EXPECT_NEAR(t.len(l) + t.len(r), 1500, 1e-6);   // the tee takes 500 of the 2000
         EXPECT_NE(t.partnerAt(l, {-250, 0, 0}), nullptr);
         EXPECT_NE(t.partnerAt(r, {250, 0, 0}), nullptr);
         EXPECT_NEAR(t.seg.s.y, 400, 1e-6);               // from the tee's branch port
       }},
      {"A round tee in the side of a round straight, then R", [](SegEndCases& t) {
         t.keep["left"] = t.round({-2000, 0, 0}, {-1000, 0, 0});
         t.keep["duct"] = t.round({-1000, 0, 0}, {1000, 0, 0});
         t.meet(t.keep["duct"], ACD_RUN_ROUND, ACD_END_SIDE, Fittings::size(300, 0));
         return tagRVCT3{{0, 0, 0}, {0, 300, 0}};
       },
       Fittings::size(400, 300), {"DSPID92S00", "DSPID01STT", "DSPID01STT", "DDCTD01DTS"}, 1, 1, 0,
       [](SegEndCases& t) {
         B_FigNode* l = t.partnerAt(t.keep["left"], {-1000, 0, 0});
         ASSERT_NE(l, nullptr);
         EXPECT_EQ(t.code(l), "DSPID01STT");
         // The transition starts at the tee's branch port; the run leaves its far end.
         B_FigNode* tee = nullptr;
         B_FigNode* trans = nullptr;
         for (B_FigNode* n : t.made()) {
           if (t.code(n) == "DSPID92S00") tee = n;
           if (t.code(n) == "DDCTD01DTS") trans = n;
         }
         ASSERT_TRUE(tee && trans);
         size_t teeJoins = 0;
         for (const hs::test::PortView& p : hs::test::portsOf(tee)) teeJoins += p.partner != 0;
         EXPECT_EQ(teeJoins, 3u);
         EXPECT_GT(t.seg.s.y, 300);
       }},
      {"D round 93 in place of a round tee, then R", [](SegEndCases& t) {
         t.keep["duct"] = t.teeWithRuns(true);
         t.meet(t.keep["duct"], ACD_RUN_ROUND, ACD_END_BEND93, Fittings::size(300, 0));
         const auto& p = hs::test::portsOf(t.keep["duct"]);
         t.end.figAxis = {p[0].pos, p[1].pos};
         return tagRVCT3{{0, 0, 0}, {0, -300, 0}};
       },
       Fittings::size(400, 300), {"DSPID93S00", "DDCTD01DTS"}, 1, 1, 0,
       [](SegEndCases& t) {
         // The three runs of the old tee are joined to the new one.
         B_FigNode* cross = nullptr;
         for (B_FigNode* n : t.made())
           if (t.code(n) == "DSPID93S00") cross = n;
         ASSERT_NE(cross, nullptr);
         for (int k = 0; k < 3; ++k) {
           B_FigNode* run = t.keep["run" + std::to_string(k)];
           bool joined = false;
           for (const hs::test::PortView& q : hs::test::portsOf(run)) joined = joined || q.partner == cross->id;
           EXPECT_TRUE(joined) << k;
         }
       }},
      {"B rectangular 93 in place of a rectangular tee", [](SegEndCases& t) {
         t.keep["duct"] = t.teeWithRuns(false);
         t.meet(t.keep["duct"], ACD_RUN_RECT, ACD_END_BEND93, Fittings::size(600, 300));
         return tagRVCT3{{0, 0, 0}, {0, -300, 0}};
       },
       Fittings::size(600, 300), {"DDCTD93L00"}, 1, 1, 0,
       [](SegEndCases& t) {
         B_FigNode* cross = t.made().empty() ? nullptr : t.made()[0];
         ASSERT_NE(cross, nullptr);
         for (int k = 0; k < 3; ++k) {
           B_FigNode* run = t.keep["run" + std::to_string(k)];
           bool joined = false;
           for (const hs::test::PortView& q : hs::test::portsOf(run)) joined = joined || q.partner == cross->id;
           EXPECT_TRUE(joined) << k;
         }
         EXPECT_LT(t.seg.s.y, 0);   // the run goes on from the new leg's port
       }},
      // The run goes on straight along leg 1's line out of a round right-angle bend: the bend
      // becomes a 92 tee whose main run takes leg 1 and the run, whose branch takes leg 2.
      {"E round 92 on the corner of a round bend, then R", [](SegEndCases& t) {
         t.keep["duct"] = t.bendWithRuns(true);
         t.meet(t.keep["duct"], ACD_RUN_ROUND, ACD_END_BEND92, Fittings::size(300, 0));
         t.end.seg = {{0, 0, 0}, {1000, 0, 0}};     // on along leg 1's line
         t.end.seg2 = {{0, 0, 0}, {0, -1000, 0}};   // away from leg 2
         return tagRVCT3{{0, 0, 0}, {300, 0, 0}};
       },
       Fittings::size(400, 300), {"DSPID92S00", "DDCTD01DTS"}, 1, 1, 0,
       [](SegEndCases& t) {
         B_FigNode* tee = t.madeOf("DSPID92S00");
         B_FigNode* trans = t.madeOf("DDCTD01DTS");
         ASSERT_TRUE(tee && trans);
         // Both straights keep their far ends and meet the tee; the tee's third port takes the
         // transition, from whose far end the run goes on along +x.
         EXPECT_EQ(t.legJoin("leg1", {-1000, 0, 0}), tee);
         EXPECT_EQ(t.legJoin("leg2", {0, 1000, 0}), tee);
         size_t teeJoins = 0;
         const std::vector<hs::test::PortView> outPorts = hs::test::portsOf(tee);
         const hs::test::PortView* out = nullptr;
         for (const hs::test::PortView& p : outPorts) {
           teeJoins += p.partner != 0;
           if (p.dir.x > 0.99) out = &p;
         }
         EXPECT_EQ(teeJoins, 3u);
         ASSERT_NE(out, nullptr);
         EXPECT_EQ(out->partner, trans->id);
         EXPECT_NEAR(t.seg.s.y, 0, 1e-6);
         EXPECT_GT(t.seg.s.x, out->pos.x);
         EXPECT_NEAR(t.seg.e.x - t.seg.s.x, 100, 1e-6);
       }},
      // The run goes on straight along leg 1's line out of a round 45-degree bend: the bend
      // becomes a 42 whose main run takes leg 1 and the run, whose branch takes leg 2, so both
      // straights stay joined.
      {"F round 42 in place of a round 45-degree bend, run on along leg 1, then R", [](SegEndCases& t) {
         t.keep["duct"] = t.bendWithRuns(true, true);
         t.meet(t.keep["duct"], ACD_RUN_ROUND, ACD_END_BEND42, Fittings::size(300, 0));
         t.end.figAxis = {{-1000, 0, 0}, {1000, 0, 0}};
         return tagRVCT3{{0, 0, 0}, {300, 0, 0}};
       },
       Fittings::size(400, 300), {"DSPID42S00", "DDCTD01DTS"}, 1, 1, 0,
       [](SegEndCases& t) {
         B_FigNode* y = t.madeOf("DSPID42S00");
         B_FigNode* trans = t.madeOf("DDCTD01DTS");
         ASSERT_TRUE(y && trans);
         EXPECT_EQ(t.legJoin("leg1", {-1000, 0, 0}), y);
         EXPECT_EQ(t.legJoin("leg2", {1000, 1000, 0}), y);
         const std::vector<hs::test::PortView> outPorts = hs::test::portsOf(y);
         const hs::test::PortView* out = nullptr;
         size_t joins = 0;
         for (const hs::test::PortView& p : outPorts) {
           joins += p.partner != 0;
           if (p.dir.x > 0.99) out = &p;
         }
         EXPECT_EQ(joins, 3u);
         ASSERT_NE(out, nullptr);
         EXPECT_EQ(out->partner, trans->id);
         // The run goes on along +x beyond the transition.
         EXPECT_NEAR(t.seg.s.y, 0, 1e-6);
         EXPECT_GT(t.seg.s.x, out->pos.x);
       }},
      // A run that leaves the 45-degree bend along neither leg's line: the 42 lies on the
      // member's axis and the run leaves by its branch.
      {"F round 42 in place of a round 45-degree bend, then R", [](SegEndCases& t) {
         t.keep["duct"] = t.bendWithRuns(true, true);
         t.meet(t.keep["duct"], ACD_RUN_ROUND, ACD_END_BEND42, Fittings::size(300, 0));
         t.end.figAxis = {{-1000, 0, 0}, {1000, 0, 0}};
         return tagRVCT3{{0, 0, 0}, {300, -300, 0}};
       },
       Fittings::size(400, 300), {"DSPID42S00", "DDCTD01DTS"}, 1, 1, 0,
       [](SegEndCases& t) {
         B_FigNode* y = t.madeOf("DSPID42S00");
         B_FigNode* trans = t.madeOf("DDCTD01DTS");
         ASSERT_TRUE(y && trans);
         // The branch port faces the run and takes the transition, beyond which the run goes
         // on along the segment's way.
         const std::vector<hs::test::PortView> branchPorts = hs::test::portsOf(y);
         const hs::test::PortView* branch = nullptr;
         for (const hs::test::PortView& p : branchPorts)
           if (p.dir.x > 0.7 && p.dir.y < -0.7) branch = &p;
         ASSERT_NE(branch, nullptr);
         EXPECT_EQ(branch->partner, trans->id);
         EXPECT_GT(t.seg.s.x, branch->pos.x);
         EXPECT_NEAR(t.seg.s.x + t.seg.s.y, 0, 1e-6);
         // The bend's straights stay, keep their far ends and are joined to nothing deleted;
         // nothing lays them again up to the new fitting's ports.
         for (const char* leg : {"leg1", "leg2"}) EXPECT_TRUE(bfigIsAlive(t.keep[leg])) << leg;
         t.legJoin("leg1", {-1000, 0, 0});
         t.legJoin("leg2", {1000, 1000, 0});
       }},
      // The run goes on straight along leg 1's line out of a rectangular right-angle bend: the
      // bend becomes a 92 pair whose main run takes leg 1 and the run, whose branch takes leg 2.
      {"P rectangular 92 pair in place of a rectangular bend", [](SegEndCases& t) {
         t.keep["duct"] = t.bendWithRuns(false);
         t.meet(t.keep["duct"], ACD_RUN_RECT, ACD_END_BEND92, Fittings::size(600, 300));
         return tagRVCT3{{0, 0, 0}, {300, 0, 0}};
       },
       Fittings::size(600, 300), {"DDCTD92L00"}, 1, 1, 0,
       [](SegEndCases& t) {
         B_FigNode* tee = t.madeOf("DDCTD92L00");
         ASSERT_NE(tee, nullptr);
         EXPECT_EQ(t.legJoin("leg1", {-1000, 0, 0}), tee);
         EXPECT_EQ(t.legJoin("leg2", {0, 1000, 0}), tee);
         const std::vector<hs::test::PortView> outPorts = hs::test::portsOf(tee);
         const hs::test::PortView* out = nullptr;
         for (const hs::test::PortView& p : outPorts)
           if (p.dir.x > 0.99) out = &p;
         ASSERT_NE(out, nullptr);
         EXPECT_EQ(out->partner, 0u);
         // The run goes on from that free port as a 100 stub along +x.
         EXPECT_LT(Fittings::dist(t.seg.s, out->pos), 1e-6);
         EXPECT_LT(Fittings::dist(t.seg.e, out->pos.Add({100, 0, 0})), 1e-6);
       }},
      {"R round open end", [](SegEndCases& t) {
         t.keep["duct"] = t.round({-1000, 0, 0}, {0, 0, 0});
         t.meet(t.keep["duct"], ACD_RUN_ROUND, ACD_END_OPEN, Fittings::size(300, 0));
         return tagRVCT3{{-100, 0, 0}, {0, 0, 0}};
       },
       Fittings::size(400, 300), {"DDCTD01DTS"}, 0, 1, 0,
       [](SegEndCases& t) {
         ASSERT_EQ(t.made().size(), 1u);
         EXPECT_EQ(t.partnerAt(t.made()[0], {0, 0, 0}), t.keep["duct"]);
         EXPECT_GT(t.seg.s.x, 0);
       }},
  };
  for (const CaseRow& r : rows) {
    for (int32_t mode : {ACD_BUILD_COMMIT, ACD_BUILD_RELAY_COMMIT, ACD_BUILD_PREVIEW, ACD_BUILD_RELAY_PREVIEW}) {
      SCOPED_TRACE(testing::Message() << r.name << ", mode " << mode);
      runRow(r, mode);
      const bool commit = mode == ACD_BUILD_COMMIT || mode == ACD_BUILD_RELAY_COMMIT;
      EXPECT_EQ(extended, r.extended);
      EXPECT_EQ(joined, r.joined);
      expectSoundDrawing();
      if (!commit) {
        // A preview creates and deletes nothing, and previews what a commit would make.
        EXPECT_EQ(after, before);
        EXPECT_EQ(points(forms).empty(), r.added.empty());
        continue;
      }
      std::vector<std::string> codes;
      for (B_FigNode* n : made()) codes.push_back(code(n));
      std::vector<std::string> want = r.added;
      std::sort(codes.begin(), codes.end());
      std::sort(want.begin(), want.end());
      EXPECT_EQ(codes, want);
      int removed = 0;
      for (uint32_t id : before) removed += after.count(id) ? 0 : 1;
      EXPECT_EQ(removed, r.removed);
      r.check(*this);
    }
  }
}

// A bend picked at its corner to branch: the pick only tries the branching fitting, and the
// committed segment end leaves one fitting in place of the bend, with both straights on it.
TEST_F(SegEndCases, ABendPickedToBranchEndsAsOneFitting) {
  struct Case {
    bool deg45;
    const char* made;
    tagRPT3 far2;   // leg 2's far end
  } cases[] = {{false, "DSPID92S00", {0, 1000, 0}}, {true, "DSPID42S00", {1000, 1000, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.made);
    open();
    for (auto& row : shoki->scaleRows) row.flangeWidth = 0;
    shoki->marume.transByLength = 0;
    keep.clear();
    B_FigNode* bend = bendWithRuns(true, c.deg45);
    ASSERT_NE(bend, nullptr);
    BGB_sCSys.curZid = bfigGetNodeZum(bend)->zid;
    // The host's answer to a branch pick at the bend's corner.
    tagZFG_BziGetSizeParm q{};
    const tagRPT3 p = hs::test::port(bend, 1).pos;
    q.pt = {p.x, p.y};
    q.zid = BGB_sCSys.curZid;
    int16_t pick = zfigBziGetSize(bend, 1, 1, &q, nullptr);
    ASSERT_NE(pick, 0);
    pick = 6;
    acmdRouteEndInit(&end);
    ASSERT_EQ(acmdRouteEndFromPick(&q, 1, &pick, &end, {{0, 0, 0}, {0, -1000, 0}}, 255, &acmdRootContext), 0);
    ASSERT_EQ(end.endState, c.deg45 ? ACD_END_BEND42 : ACD_END_BEND92);
    auto count = [&](const std::string& code) {
      int n = 0;
      for (B_FigNode* f : hs::test::figures(hs::test::drawing())) n += code == this->code(f);
      return n;
    };
    EXPECT_EQ(count(c.made), 0) << "the pick put a fitting into the drawing";
    // The run goes on straight along leg 1's line, as the dispatcher hands the end on.
    end.seg = {{0, 0, 0}, {1000, 0, 0}};
    end.seg2 = {{0, 0, 0}, {-c.far2.x, -c.far2.y, 0}};   // away from leg 2
    end.figAxis = {{-1000, 0, 0}, {1000, 0, 0}};
    end.axisVectors.axisUp = kUp;
    build({{0, 0, 0}, {300, 0, 0}}, ACD_BUILD_COMMIT, size(400, 300));
    EXPECT_EQ(count(c.made), 1);
    EXPECT_FALSE(bfigIsAlive(bend));
    B_FigNode* fit = madeOf(c.made);
    ASSERT_NE(fit, nullptr);
    EXPECT_EQ(legJoin("leg1", {-1000, 0, 0}), fit);
    EXPECT_EQ(legJoin("leg2", c.far2), fit);
    expectSoundDrawing();
  }
}

}  // namespace
