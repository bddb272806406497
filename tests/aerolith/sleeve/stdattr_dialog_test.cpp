// The sleeve standard attribute dialog: what it opens with for one sleeve and for several, the
// change set it hands the step, the pitch it takes or refuses with the bounds in the message, and
// its spin held between the bounds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ACD_CSlebStdAttrDlg.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "framekit.h"
#include "hostapp.h"
#include "host_test.h"
#include "win32/win32_internal.h"
#include "dialog_player.h"

namespace {

using Steps = hs::test::StepUser;

using A = hs::DialogAction;
hs::DialogAction act(A::Kind k, int control = 0, const std::string& v = "") {
  A a;
  a.kind = k;
  a.control = control;
  a.value = v;
  return a;
}

class SlebStdAttr : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&steps);
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  // A dialog on one sleeve of colour 3, widths 2 and 1 and the pitch given.
  void one(ACD_CSlebStdAttrDlg& d, double pitch) {
    d.colour = d.colourBefore = 3;
    d.outlineWidth = d.outlineBefore = 2;
    d.hatchWidth = d.hatchBefore = 1;
    d.hatchPitch = d.hatchPitchBefore = pitch;
  }
  Steps steps;
};

TEST_F(SlebStdAttr, OneSleeveOpensOnItsValuesAndWithoutChangesWritesNothing) {
  ACD_CSlebStdAttrDlg d(hs::app::mainFrame());
  one(d, 2.04);
  std::string pitch, colour;
  steps.steps = {[&] {
    pitch = d.CtlText(IDC_SLEB_PITCH);
    colour = d.ComboItemText(IDC_SLEB_COLOR, d.ComboGetCurSel(IDC_SLEB_COLOR));
    return act(A::Ok);
  }};
  ASSERT_EQ(d.DoModal(), IDOK);
  EXPECT_EQ(pitch, "2.0");
  EXPECT_EQ(colour, "色 3");
  tagACD_SlebStdAttr r;
  r.color = 9;
  EXPECT_EQ(d.ChangeSet(&r), 0);
  EXPECT_EQ(r.color, 9u);
}

TEST_F(SlebStdAttr, SeveralSleevesOpenEmptyAndOnlyTheNewColourIsWritten) {
  ACD_CSlebStdAttrDlg d(hs::app::mainFrame());
  d.mixed = 1;
  int colourSel = 0, outlineSel = 0;
  std::string pitch = "x";
  steps.steps = {[&] {
                   colourSel = d.ComboGetCurSel(IDC_SLEB_COLOR);
                   outlineSel = d.ComboGetCurSel(IDC_SLEB_OUTLINE_WIDTH);
                   pitch = d.CtlText(IDC_SLEB_PITCH);
                   return act(A::Set, IDC_SLEB_COLOR, "#4");
                 },
                 [&] { return act(A::Ok); }};
  ASSERT_EQ(d.DoModal(), IDOK);
  EXPECT_EQ(colourSel, -1);
  EXPECT_EQ(outlineSel, -1);
  EXPECT_EQ(pitch, "");
  tagACD_SlebStdAttr r;
  r.outlineWidth = 4;
  r.hatchWidth = 5;
  r.hatchPitch = 3.5;
  EXPECT_EQ(d.ChangeSet(&r), 1);
  EXPECT_EQ(r.color, 5u);
  EXPECT_EQ(r.outlineWidth, 4);
  EXPECT_EQ(r.hatchWidth, 5);
  EXPECT_DOUBLE_EQ(r.hatchPitch, 3.5);
}

TEST_F(SlebStdAttr, PitchFromATenthToNinetyNinePointNine) {
  struct Case {
    const char* text;
    bool taken;
    double value;
  } cases[] = {{"0.1", true, 0.1}, {"99.9", true, 99.9}, {"12.34", true, 12.3}, {"0.05", false, 0},
               {"100", false, 0},  {"abc", false, 0},   {"", false, 0}};
  for (const Case& c : cases) {
    ACD_CSlebStdAttrDlg d(hs::app::mainFrame());
    one(d, 1.0);
    steps.boxes.clear();
    steps.steps = {[&] { return act(A::Set, IDC_SLEB_PITCH, c.text); }, [&] { return act(A::Ok); },
                   [&] { return act(A::Cancel); }};
    EXPECT_EQ(d.DoModal(), c.taken ? IDOK : IDCANCEL) << c.text;
    if (c.taken) { EXPECT_DOUBLE_EQ(d.hatchPitch, c.value) << c.text; }
    std::vector<std::string> keyed;
    for (const hs::Event& e : hs::events())
      if (e.kind == "keyed" && e.code == ACD_SLEB_MSG_PITCH_RANGE) keyed.push_back(e.text);
    EXPECT_EQ(keyed, c.taken ? std::vector<std::string>{} : std::vector<std::string>{"0.1\t99.9"}) << c.text;
    hs::clearEvents();
  }
}

TEST_F(SlebStdAttr, TheSpinStopsAtTheBounds) {
  for (const char* start : {"99.9", "0.1"}) {
    ACD_CSlebStdAttrDlg d(hs::app::mainFrame());
    one(d, 1.0);
    std::string up, down;
    steps.steps = {[&] { return act(A::Set, IDC_SLEB_PITCH, start); },
                   [&] {
                     for (int k = 0; k < 3; ++k) d.UserSpin(IDC_SLEB_PITCH_SPIN, 1);
                     up = d.CtlText(IDC_SLEB_PITCH);
                     d.SetCtlText(IDC_SLEB_PITCH, start);
                     for (int k = 0; k < 3; ++k) d.UserSpin(IDC_SLEB_PITCH_SPIN, -1);
                     down = d.CtlText(IDC_SLEB_PITCH);
                     return act(A::Ok);
                   }};
    ASSERT_EQ(d.DoModal(), IDOK);
    if (std::string(start) == "99.9") {
      EXPECT_EQ(up, "99.9");
      EXPECT_EQ(down, "99.6");
    } else {
      EXPECT_EQ(up, "0.4");
      EXPECT_EQ(down, "0.1");
    }
  }
}

// The colour box is the host's: every standard colour (not only the first sixteen) is chosen and
// written, a sleeve's colour above 16 is shown as it is, and the by-layer entry carries the
// colour of the sleeves' layer.
TEST_F(SlebStdAttr, ColourBoxOfTheStandardColoursAndTheLayer) {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  ASSERT_TRUE(zum);
  const int32_t layer = hs::test::addLayer(zum, {0, "S", 5, 0, 42}, 7);
  struct Case {
    int32_t own;          // the sleeve's colour, -1 several sleeves
    const char* choose;   // the entry chosen, null none
    const char* shown;    // the entry current at opening, "" none
    int written;
    uint32_t want;
  } cases[] = {
      {40, nullptr, "色 40", 0, 0},     // kept: nothing to write
      {3, "色 200", "色 3", 1, 200},    // a colour past the old sixteen
      {-1, "随層", "", 1, 42},          // by layer: the layer's colour
  };
  for (const Case& c : cases) {
    ACD_CSlebStdAttrDlg d(hs::app::mainFrame());
    if (c.own > 0) {
      one(d, 1.0);
      d.colour = d.colourBefore = c.own;
    } else {
      d.mixed = 1;
    }
    d.layer = layer;
    std::string shown = "x";
    steps.steps = {[&] {
                     const int sel = d.ComboGetCurSel(IDC_SLEB_COLOR);
                     shown = sel < 0 ? "" : d.ComboItemText(IDC_SLEB_COLOR, sel);
                     return c.choose ? act(A::Set, IDC_SLEB_COLOR, c.choose) : act(A::Ok);
                   },
                   [&] { return act(A::Ok); }};
    ASSERT_EQ(d.DoModal(), IDOK) << c.own;
    EXPECT_EQ(shown, c.shown) << c.own;
    tagACD_SlebStdAttr r;
    EXPECT_EQ(d.ChangeSet(&r), c.written) << c.own;
    EXPECT_EQ(r.color, c.want) << c.own;
  }
}

// The width boxes are the host's: a sleeve's width outside the standard ones is shown as it is,
// a standard width or the by-layer entry chosen is written, and the colour chosen (or the
// sleeve's own) is the colour the boxes draw their widths in.
TEST_F(SlebStdAttr, WidthBoxesOfTheHostsWidths) {
  struct Case {
    int32_t outline, hatch;          // the sleeve's widths, -1 several sleeves
    const char* chooseOutline;       // the entries chosen, null none
    const char* chooseHatch;
    const char* chooseColour;
    const char* shownOutline;        // the entries current at opening, "" none
    const char* shownHatch;
    int written;
    int16_t wantOutline, wantHatch;  // the record, which starts at 1 and 2
    uint32_t drawColour;             // of both boxes at OK
  } cases[] = {
      {30, 0, nullptr, nullptr, nullptr, "0.30", "標準", 0, 1, 2, 3},            // kept as they are
      {0, 0, "0.35", "1.00", "色 9", "標準", "標準", 1, 35, 100, 9},            // standard widths
      {-1, -1, nullptr, "随層", nullptr, "", "", 1, 1, BBATRIF_WIDTH_BY_LAYER, 0},   // by layer, hatch only
      {13, 13, "標準", nullptr, nullptr, "0.13", "0.13", 1, 0, 2, 3},          // back to the normal width
  };
  for (const Case& c : cases) {
    ACD_CSlebStdAttrDlg d(hs::app::mainFrame());
    if (c.outline >= 0) {
      one(d, 1.0);
      d.outlineWidth = d.outlineBefore = c.outline;
      d.hatchWidth = d.hatchBefore = c.hatch;
    } else {
      d.mixed = 1;
    }
    // The choices a designer makes, then OK; what the dialog opened with is read first.
    std::vector<hs::DialogAction> actions;
    if (c.chooseColour) actions.push_back(act(A::Set, IDC_SLEB_COLOR, c.chooseColour));
    if (c.chooseOutline) actions.push_back(act(A::Set, IDC_SLEB_OUTLINE_WIDTH, c.chooseOutline));
    if (c.chooseHatch) actions.push_back(act(A::Set, IDC_SLEB_HATCH_WIDTH, c.chooseHatch));
    actions.push_back(act(A::Ok));
    std::string shownOutline = "x", shownHatch = "x";
    const auto current = [&](int id) {
      const int sel = d.ComboGetCurSel(id);
      return sel < 0 ? std::string() : d.ComboItemText(id, sel);
    };
    steps.steps = {[&] {
      shownOutline = current(IDC_SLEB_OUTLINE_WIDTH);
      shownHatch = current(IDC_SLEB_HATCH_WIDTH);
      return actions[0];
    }};
    for (size_t i = 1; i < actions.size(); ++i) steps.steps.push_back([&, i] { return actions[i]; });
    ASSERT_EQ(d.DoModal(), IDOK) << c.outline;
    EXPECT_EQ(shownOutline, c.shownOutline) << c.outline;
    EXPECT_EQ(shownHatch, c.shownHatch) << c.outline;
    tagACD_SlebStdAttr r;
    r.outlineWidth = 1;
    r.hatchWidth = 2;
    EXPECT_EQ(d.ChangeSet(&r), c.written) << c.outline;
    EXPECT_EQ(r.outlineWidth, c.wantOutline) << c.outline;
    EXPECT_EQ(r.hatchWidth, c.wantHatch) << c.outline;
    EXPECT_EQ(d.OutlineBox().GetDrawColor(), c.drawColour) << c.outline;
    EXPECT_EQ(d.HatchBox().GetDrawColor(), c.drawColour) << c.outline;
  }
}

}  // namespace
