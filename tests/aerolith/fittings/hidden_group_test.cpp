// The branch, tee and end cap creators that take hidden-group information give an active group's
// block to the part they create, as the straight creators do.
#include "fit_fixture.h"
#include <functional>
#include "zfg_hgroup.h"
#include "drawing_view.h"
#include "win32/win32_internal.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

namespace {

// SetUp leaves one straight in the drawing that carries the block, and a group picked from that
// straight. The test runs SetUp again by hand after each reset, so member and group always belong
// to the current drawing.
class HiddenGroups : public Fittings {
 protected:
  // A member of the hidden group the new parts join, and the group picked from it.
  void SetUp() override {
    Fittings::SetUp();
    shoki->general.divideStraight = 0;
    // Laid at y = 5000, clear of the test's fittings, whose lines stay between y = -1000 and y =
    // 1500.
    member = straight({{0, 5000, 0}, {1000, 5000, 0}}, ACD_RUN_PIPE, size(50));
    ASSERT_NE(member, nullptr);
    BFG_AttrInfo info;
    info.length = sizeof block;
    info.kind = ZFG_ALT_HGROUP;
    ASSERT_EQ(bfigAltAttrAdd(member, &info, block), 1);
    // Picked only after the block is attached, so the member already carries it at that moment.
    ASSERT_EQ(group.setPickNode(member), 1);
  }
  // The block the node carries, empty when none.
  static std::vector<uint8_t> blockOf(B_FigNode* node) {
    // The bytes are copied out with the stored length, so a comparison checks length as well as
    // content.
    BFG_AttrInfo got;
    const void* b = bfigAttr(node, ZFG_ALT_HGROUP, &got);
    if (!b) return {};
    const uint8_t* p = static_cast<const uint8_t*>(b);
    return {p, p + got.length};
  }
  // The zero in the middle exposes a copy that stops at a zero byte: it would give 2 bytes, not 5.
  static constexpr uint8_t block[5] = {9, 4, 0, 2, 7};
  B_FigNode* member = nullptr;
  ZFG_CHGroupAttInf group;
};

// Hides the creators' differing parameter lists, leaving just the mode and the group to vary.
struct Creator {
  const char* name;
  std::function<int(int32_t mode, ZFG_CHGroupAttInf*)> make;
};

TEST_F(HiddenGroups, EveryCreatorThatTakesAGroupGivesItToTheNewPart) {
  // The inner lambda captures creator and runKind by value because it outlives this call. Lines
  // and sizes are built anew on each run, since the creators receive them by pointer.
  auto branchKind = [this](auto creator, uint8_t runKind) {
    return [this, creator, runKind](int32_t mode, ZFG_CHGroupAttInf* g) {
      tagRVCT3 mainLine{{0, 0, 0}, {1000, 0, 0}}, branchLine{{500, 0, 0}, {500, 1000, 0}};
      tagACD_RouteSize m = size(50), b = size(25);
      return creator(ctx, sheet, &mainLine, &branchLine, &m, &b, nullptr, 0, mode, runKind, 0, 0, 0, 0, g);
    };
  };
  const Creator creators[] = {
      {"pipe 92", branchKind(acmdRouteMakeFitting92, ACD_RUN_PIPE)},
      {"round 92", branchKind(acmdRouteMakeFitting92, ACD_RUN_ROUND)},
      {"pipe 42", branchKind(acmdRouteMakeFitting42, ACD_RUN_PIPE)},
      {"pipe 93", branchKind(acmdRouteMakeFitting93, ACD_RUN_PIPE)},
      {"round 93", branchKind(acmdRouteMakeFitting93, ACD_RUN_ROUND)},
      {"end cap",
       [this](int32_t mode, ZFG_CHGroupAttInf* g) {
         tagRVCT3 l1{{0, 0, 0}, {1000, 0, 0}}, l2{{1000, 0, 0}, {1500, 0, 0}};
         tagACD_RouteSize a = size(50), b = size(50);
         return acmdRouteMakeEndCap(ctx, sheet, &l1, &l2, 0, &a, &b, nullptr, 0, mode, 0, 0, 0, -1, -1, g);
       }},
      {"rectangular 92",
       [this](int32_t mode, ZFG_CHGroupAttInf* g) {
         tagRVCT3 mainLine{{0, 0, 0}, {2000, 0, 0}}, branch{{1000, 0, 0}, {1000, 1500, 0}};
         tagACD_RouteSize m = size(600, 200), b = size(400, 200);
         return acmdRouteMakeDuct92(sheet, &mainLine, &branch, 0, &m, &b, nullptr, 0, mode, 0, &work, -1, -1, g);
       }},
      {"rectangular 92, three lines",
       [this](int32_t mode, ZFG_CHGroupAttInf* g) {
         // The run is open from x = 800 to x = 1200, 200 on either side of the branch at x = 1000.
         tagRVCT3 in{{0, 0, 0}, {800, 0, 0}}, branch{{1000, 0, 0}, {1000, 1500, 0}}, out{{1200, 0, 0}, {2000, 0, 0}};
         tagACD_RouteSize a = size(600, 200), b = size(400, 200), c = size(600, 200);
         return acmdRouteMakeDuct92Pair(sheet, &in, &branch, &out, 0, &a, &c, &b, nullptr, 0, mode, 0, &work,
                                        -1, -1, g);
       }},
      {"rectangular 93",
       [this](int32_t mode, ZFG_CHGroupAttInf* g) {
         tagRVCT3 legs[4] = {{{0, 0, 0}, {1000, 0, 0}},
                             {{1000, 0, 0}, {2000, 0, 0}},
                             {{1000, 0, 0}, {1000, 1000, 0}},
                             {{1000, 0, 0}, {1000, -1000, 0}}};
         tagACD_RouteSize sizes[4] = {size(600, 200), size(600, 200), size(300, 200), size(300, 200)};
         return acmdRouteMakeDuct93(sheet, legs, 0, sizes, nullptr, 0, mode, 0, &work, -1, -1, g);
       }},
  };
  const std::vector<uint8_t> want(block, block + sizeof block);
  for (const Creator& c : creators) {
    SCOPED_TRACE(c.name);
    hs::resetAll();
    SetUp();
    // A preview creates nothing.
    ASSERT_EQ(c.make(1, &group), 1);
    // The one figure is the member from SetUp.
    EXPECT_EQ(hs::test::figures(zum).size(), 1u);
    // The created part joins the group.
    work.lastCreated = nullptr;
    ASSERT_EQ(c.make(0, &group), 1);
    ASSERT_NE(work.lastCreated, nullptr);
    // The member carries the same block, so the comparison below would prove nothing if this were
    // the member.
    ASSERT_NE(work.lastCreated, member);
    EXPECT_EQ(blockOf(work.lastCreated), want);
    // Without a group, or with one that is not active, the part carries none.
    hs::resetAll();
    SetUp();
    ZFG_CHGroupAttInf inactive;
    // The cast gives both list entries one type, which the braced list needs for its deduction.
    for (ZFG_CHGroupAttInf* g : {static_cast<ZFG_CHGroupAttInf*>(nullptr), &inactive}) {
      // Cleared on each pass, as the pointer would otherwise still name the part deleted at the
      // end of the previous one.
      work.lastCreated = nullptr;
      ASSERT_EQ(c.make(0, g), 1);
      ASSERT_NE(work.lastCreated, nullptr);
      EXPECT_TRUE(blockOf(work.lastCreated).empty());
      // There is no reset between the two passes, so the part is removed before the next is made
      // on the same lines.
      bobjDelete(work.lastCreated, 0);
    }
  }
}

}  // namespace
