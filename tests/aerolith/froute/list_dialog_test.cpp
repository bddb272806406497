// The route list and route settings dialogs of the parallel-route command, driven as a user
// drives them: new lists, adding, deleting, moving, the read-only mode and the settings checks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ACD_FRT1.h"
#include "ACD_FRT2.h"
#include "codekit.h"
#include "framekit.h"
#include "dialog_player.h"
#include "host_test.h"
#include "win32/win32_internal.h"
#include "drawing_view.h"

namespace {

using A = hs::DialogAction;


// Drives the two route dialogs without a screen. One player stands in as the UI session for the
// length of a test; run() queues the user's actions under each dialog's template, opens the list
// dialog and hands back the routes it ends with.
class RouteList : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&player);
  }
  void TearDown() override {
    // The session points at a member of this fixture, so it is cleared before the base tears down
    // and the player goes away.
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  // Routes of kind 1 told apart by their diameters.
  static ACD_FRutList routes(std::vector<double> sizes) {
    // Only size1 is set; every other field keeps the default of tagACD_FRutRoute, which gives the
    // round duct kind.
    ACD_FRutList l;
    for (double s : sizes) {
      tagACD_FRutRoute r;
      r.size1 = s;
      l.push_back(r);
    }
    return l;
  }
  static std::vector<double> sizes(const ACD_FRutList& l) {
    std::vector<double> v;
    for (const tagACD_FRutRoute& r : l) v.push_back(r.size1);
    return v;
  }
  // The second queue serves the settings dialog that the add and edit buttons open from the list;
  // it stays empty for tests that never get that far.
  ACD_FRutList run(ACD_FRutList in, std::vector<A> list, std::vector<A> settings = {}, int mode = 0,
                   int kind = 1) {
    // Assignment replaces the whole queue, so a test that calls run() in a loop starts each case
    // without actions left over from the case before.
    player.queued[ACD_FRT1_TEMPLATE] = std::move(list);
    player.queued[ACD_FRT2_TEMPLATE] = std::move(settings);
    ACD_FRT1 dlg(nullptr);
    // Mode and default kind have to be in place before DoModal, since the dialog builds its first
    // routes from them when the list is empty.
    accFRutListDlgSetMode(&dlg, mode, kind);
    dlg.routes = std::move(in);
    // EXPECT rather than ASSERT, because an ASSERT returns without a value and cannot be used in a
    // function that returns the list.
    EXPECT_EQ(dlg.DoModal(), IDOK);
    return dlg.routes;
  }
  DialogPlayer player;
};

TEST_F(RouteList, AnEmptyListOpensWithTwoRoutesOfTheDefaultKind) {
  // Kind 2 differs from the default 1 of run(), so the check fails if the dialog ignores the kind
  // it was given.
  const ACD_FRutList l = run({}, {playOk()}, {}, 0, 2);
  ASSERT_EQ(l.size(), 2u);
  for (const tagACD_FRutRoute& r : l) EXPECT_EQ(r.kind, 2);
  EXPECT_EQ(accFRutKindName(l[0].kind), std::string("配管"));
}

TEST_F(RouteList, EachRouteIsARowOfNumberKindUsageAndSize) {
  ACD_FRutList in = routes({200});
  tagACD_FRutRoute rect;
  rect.kind = 0;
  rect.size1 = 400;
  rect.size2 = 300;
  in.push_back(rect);
  // The dialog is opened here directly and not through run(), because the test reads the list
  // control after the dialog has closed.
  player.queued[ACD_FRT1_TEMPLATE] = {playOk()};
  ACD_FRT1 dlg(nullptr);
  dlg.routes = in;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  ASSERT_EQ(dlg.list.GetColumnCount(), 4);
  const char* titles[] = {"ﾙｰﾄNO", "種類", "用途", "ｻｲｽﾞ"};
  for (int c = 0; c < 4; ++c) EXPECT_STREQ(dlg.list.GetColumnTitle(c), titles[c]);
  ASSERT_EQ(dlg.list.GetItemCount(), 2);
  // Items count from 0 but the shown number counts from 1 and is padded to two places, hence the
  // leading blank.
  EXPECT_STREQ(dlg.list.GetItemText(0, 0), " 1");
  EXPECT_STREQ(dlg.list.GetItemText(0, 1), "丸ダクト");
  EXPECT_STREQ(dlg.list.GetItemText(0, 3), "200");
  EXPECT_STREQ(dlg.list.GetItemText(1, 0), " 2");
  EXPECT_STREQ(dlg.list.GetItemText(1, 1), "角ダクト");
  EXPECT_STREQ(dlg.list.GetItemText(1, 3), "400×300");
}

TEST_F(RouteList, MovingDeletingAndAddingRoutes) {
  // Rows are picked by a zero-based "#n", so "#1" is row 2. At the ends a move rotates instead of
  // swapping: up from row 1 takes 100 off the front and puts it last, giving 200, 300, 100, where
  // a swap with the last row would give 300, 200, 100.
  const struct {
    const char* what;
    std::vector<A> actions;
    std::vector<double> after;
  } cases[] = {
      {"up from row 2 swaps", {playSet(IDC_FRT1_LIST, "#1"), playPress(IDC_FRT1_UP), playOk()}, {200, 100, 300}},
      {"up from row 1 rotates", {playSet(IDC_FRT1_LIST, "#0"), playPress(IDC_FRT1_UP), playOk()}, {200, 300, 100}},
      {"down from the last row rotates", {playSet(IDC_FRT1_LIST, "#2"), playPress(IDC_FRT1_DOWN), playOk()}, {300, 100, 200}},
      {"down from row 1 swaps", {playSet(IDC_FRT1_LIST, "#0"), playPress(IDC_FRT1_DOWN), playOk()}, {200, 100, 300}},
      {"delete row 2", {playSet(IDC_FRT1_LIST, "#1"), playPress(IDC_FRT1_DELETE), playOk()}, {100, 300}},
      // With two routes left "削除" is disabled: the second press is refused.
      {"delete twice", {playSet(IDC_FRT1_LIST, "#0"), playPress(IDC_FRT1_DELETE), playPress(IDC_FRT1_DELETE), playOk()}, {200, 300}},
  };
  for (const auto& c : cases) EXPECT_EQ(sizes(run(routes({100, 200, 300}), c.actions)), c.after) << c.what;
}

TEST_F(RouteList, AddingCopiesTheSelectedRouteAfterIt) {
  // From row 2 of 3 the copy becomes row 3; with the settings changed the copy takes them.
  const ACD_FRutList l = run(routes({100, 200, 300}), {playSet(IDC_FRT1_LIST, "#1"), playPress(IDC_FRT1_ADD), playOk()},
                             {playSet(IDC_FRT2_D, "250"), playOk()});
  // The selected 200 is still there and the new 250 follows it, so the settings went to the copy
  // and not to the source route.
  EXPECT_EQ(sizes(l), (std::vector<double>{100, 200, 250, 300}));
}

TEST_F(RouteList, EditingTheReferenceRouteAndTheHalfSizeCheck) {
  // A rectangular duct with only its width is refused with its message and the dialog stays;
  // both sizes given, it is taken.
  const ACD_FRutList l =
      run(routes({100, 200}), {playSet(IDC_FRT1_LIST, "#0"), playPress(IDC_FRT1_EDIT), playOk()},
          {playSet(IDC_FRT2_KIND, "#0"), playSet(IDC_FRT2_W, "400"), playSet(IDC_FRT2_H, "0"), playOk(), playSet(IDC_FRT2_H, "300"), playOk()});
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].kind, 0);
  EXPECT_EQ(l[0].size1, 400);
  EXPECT_EQ(l[0].size2, 300);
  // One box for two presses of OK: the first, with height 0, is refused with a message, the
  // second, with 300, passes silently.
  EXPECT_EQ(player.boxes, 1);
  // Every route lies at its usage's level when the list closes.
  EXPECT_EQ(l[1].axisOffset, acdFRutUsageLevel(hs::test::drawing(), 1, l[1].usage));
}

TEST_F(RouteList, SizeSpinsStepByTheDrawingsRoundingSteps) {
  // A reference into the drawing's own settings, so the steps set here are the ones the dialog
  // reads when it opens later.
  ZGB_CMarume& m = ZGB_sCSys.GetShoki(hs::test::drawing())->marume;
  m.rectThreshold = 1000;
  m.rectStepBelow = 50;
  m.rectStepFrom = 100;
  m.roundThreshold1 = 300;
  m.roundThreshold2 = 1000;
  m.roundStep1 = 25;
  m.roundStep2 = 50;
  m.roundStep3 = 100;
  // The steps differ from band to band, so each result shows which one was used: 200 + 25 = 225,
  // 500 + 50 = 550, 1200 - 100 = 1100. A width exactly at the threshold already takes the upper
  // step, 1000 + 100 = 1100. A step that would leave the range is dropped whole, not cut to the
  // limit: 99990 stays 99990 and 30 - 50 leaves 30.
  const struct {
    const char* what;
    int kind;
    double size1, size2;
    std::vector<A> settings;
    double after1, after2;
  } cases[] = {
      {"W below the threshold", 0, 400, 300, {playSet(IDC_FRT2_WSPIN, "up"), playOk()}, 450, 300},
      {"W at the threshold", 0, 1000, 300, {playSet(IDC_FRT2_WSPIN, "up"), playOk()}, 1100, 300},
      {"H down", 0, 400, 300, {playSet(IDC_FRT2_HSPIN, "down"), playOk()}, 400, 250},
      {"W not above 99999", 0, 400, 300, {playSet(IDC_FRT2_W, "99990"), playSet(IDC_FRT2_WSPIN, "up"), playOk()}, 99990, 300},
      {"W not below 0", 0, 400, 300, {playSet(IDC_FRT2_W, "30"), playSet(IDC_FRT2_WSPIN, "down"), playOk()}, 30, 300},
      {"D below the first threshold", 1, 200, 0, {playSet(IDC_FRT2_DSPIN, "up"), playOk()}, 225, 0},
      {"D between the thresholds", 1, 500, 0, {playSet(IDC_FRT2_DSPIN, "up"), playOk()}, 550, 0},
      {"D above both", 1, 1200, 0, {playSet(IDC_FRT2_DSPIN, "down"), playOk()}, 1100, 0},
  };
  for (const auto& c : cases) {
    ACD_FRutList in(1);
    in[0].kind = c.kind;
    in[0].size1 = c.size1;
    in[0].size2 = c.size2;
    in.push_back(in[0]);
    const ACD_FRutList l = run(in, {playSet(IDC_FRT1_LIST, "#0"), playPress(IDC_FRT1_EDIT), playOk()}, c.settings);
    EXPECT_EQ(l[0].size1, c.after1) << c.what;
    EXPECT_EQ(l[0].size2, c.after2) << c.what;
  }
}

// The selection and the final OK still work in this mode, and the list closes with IDOK. The
// settings queue is empty, as no settings dialog is expected to open.
TEST_F(RouteList, TheReadOnlyModeChangesNothing) {
  // Mode 1 (routes from member ends): edit, add, delete and the moves are refused.
  const ACD_FRutList l = run(routes({100, 200, 300}),
                             {playSet(IDC_FRT1_LIST, "#0"), playPress(IDC_FRT1_EDIT), playPress(IDC_FRT1_ADD),
                              playPress(IDC_FRT1_DELETE), playPress(IDC_FRT1_UP), playPress(IDC_FRT1_DOWN), playOk()},
                             {}, 1);
  EXPECT_EQ(sizes(l), (std::vector<double>{100, 200, 300}));
}

}  // namespace
