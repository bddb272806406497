// The drawing's scale data set through the attribute library.
#include <gtest/gtest.h>
#include <cmath>
#include "figstore.h"
#include "forms.h"
#include "propkit.h"
#include "win32/win32.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"
#include "../../platform/mfc/session.h"

namespace {

TEST(PropScale, DrawingTakesTheNewScale) {
  BGB_CZum* zum = hs::fig::currentDrawing();
  ASSERT_NE(zum, nullptr);
  EXPECT_EQ(bgnlChangeZumScaleData(zum, 100, 0, 0), 1);
  EXPECT_EQ(zum->scaleDen, 100);
  for (double bad : {0.0, -50.0, double(NAN), double(INFINITY)}) EXPECT_EQ(bgnlChangeZumScaleData(zum, bad, 0, 0), 0);
  EXPECT_EQ(zum->scaleDen, 100);
  EXPECT_EQ(bgnlChangeZumScaleData(nullptr, 100, 0, 0), 0);
  hs::resetAll();
}

// The colour, line-type and line-width pickers take the user's choice from the actions queued
// for their standard: one entry chosen closes the menu, so the next action stays for the next
// picker; "ok" keeps the preselected value, "cancel" or nothing queued chooses nothing.
TEST(PropPickers, EachMenuTakesOneChoiceOfItsStandard) {
  struct Act {
    char kind;   // 's' set, 'o' ok, 'c' cancel
    const char* value;
  };
  struct Case {
    const char* name;
    std::vector<Act> queued;
    bool chosen;
    int value;
    size_t left;   // actions left for the next picker
  } cases[] = {
      {"a number", {{'s', "5"}, {'s', "7"}}, true, 5, 1},
      {"zero", {{'s', "0"}}, true, 0, 0},
      {"the greatest number", {{'s', "65535"}}, true, 65535, 0},
      {"past the greatest, then one", {{'s', "65536"}, {'s', "4"}}, true, 4, 0},
      {"not a number, then ok", {{'s', "red"}, {'o', ""}}, true, 9, 0},
      {"negative, then cancel", {{'s', "-1"}, {'c', ""}}, false, 9, 0},
      {"ok keeps the preselected", {{'o', ""}, {'s', "3"}}, true, 9, 1},
      {"cancel", {{'c', ""}}, false, 9, 0},
      {"nothing queued", {}, false, 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int which = 0; which < 3; ++which) {
      FakeSession session;
      hs::setUiSession(&session);
      session.set(9999, 0, "1");   // another standard's action is not taken
      for (const Act& a : c.queued) {
        if (a.kind == 's') session.set(4627, 0, a.value);
        if (a.kind == 'o') session.ok(4627);
        if (a.kind == 'c') session.cancel(4627);
      }
      BBATRIF_CSelectColorMenu color;
      BBATRIF_CSelectLineTypeMenu type;
      BBATRIF_CSelectLineWidthMenu width;
      BBATRIF_CSelectMenu* menu = which == 0 ? static_cast<BBATRIF_CSelectMenu*>(&color)
                                  : which == 1 ? static_cast<BBATRIF_CSelectMenu*>(&type)
                                               : &width;
      menu->SetStandard(4627);
      menu->SetSelect(9);
      EXPECT_EQ(menu->DoSelect(nullptr, POINT{0, 0}), c.chosen);
      EXPECT_EQ(menu->GetSelect(), c.value);
      EXPECT_EQ(session.actions[4627].size(), c.left);
      EXPECT_EQ(session.actions[9999].size(), 1u);
      hs::setUiSession(nullptr);
      hs::resetAll();
    }
  }
}

}  // namespace

namespace {

B_CListForm lineList(double x) {
  B_CListForm list;
  B_CFormVctPt f;
  f.Add(tagRPT3{x, 0, 0});
  f.Add(tagRPT3{x + 100, 0, 0});
  list.Entry(f);
  return list;
}

// Further figures join the image the first call entered; without an image nothing is added.
TEST(PropDrag, AddedFiguresJoinTheEnteredImage) {
  bdragErase();
  bdragStartEntry(nullptr, nullptr, 0, 0xFFFF, 0, 0);
  const B_CListForm one = lineList(0), two = lineList(500);
  EXPECT_EQ(bdragAddEntry(&one), 0);
  EXPECT_EQ(bdragEntryCount(), 0u);
  ASSERT_EQ(bdragStartEntry(&one, nullptr, 0, 0xFFFF, 0, 0), 1);
  const tagRPT base{50, 0};
  ASSERT_EQ(bdragSetBasePoint(&base), 1);
  EXPECT_EQ(bdragAddEntry(&two), 1);
  EXPECT_EQ(bdragAddEntry(nullptr), 0);
  EXPECT_EQ(bdragEntryCount(), 2u);
  ASSERT_EQ(bdragStartEntry(&two, nullptr, 0, 0xFFFF, 0, 0), 1);
  EXPECT_EQ(bdragEntryCount(), 1u);
  bdragStartEntry(nullptr, nullptr, 0, 0xFFFF, 0, 0);
}

// An image entered with its base point follows the cursor from it (mode 0) or turns about it
// toward the cursor (mode 1); each drawing records the box the image covers as drawn.
TEST(PropDrag, BasePointAndTurnModeOfTheEnteredImage) {
  hs::clearEvents();
  const B_CListForm one = lineList(1000);   // (1000, 0) .. (1100, 0)
  const tagRPT base{1000, 0};
  ASSERT_EQ(bdragStartEntry(&one, &base, 0, 0xFFFF, 0, 0), 1);
  const tagRPT to{1300, 200};
  ASSERT_EQ(bdragDraw(&to, 1), 1);
  ASSERT_EQ(bdragStartEntry(&one, &base, 1, 1, 0, 0), 1);
  const tagRPT up{1000, 500};
  ASSERT_EQ(bdragDraw(&up, 1), 1);
  ASSERT_EQ(hs::events().size(), 2u);
  EXPECT_NE(hs::events()[0].detail.find("offset=300.000000,200.000000 box=1300.000000,200.000000,1400.000000,200.000000"),
            std::string::npos);
  EXPECT_NE(hs::events()[1].detail.find("offset=0.000000,0.000000 angle=90.000000 box=1000.000000,0.000000,1000.000000,100.000000"),
            std::string::npos)
      << hs::events()[1].detail;
  bdragErase();
  bdragRotateBaseAngle(0);
}

}  // namespace
