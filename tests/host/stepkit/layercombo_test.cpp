// The layer choice box over a dialog's drop-down list: which layers of the drawing it lists, the
// current layer, and the "..." chooser taking the user's choice from the session.
#include <gtest/gtest.h>

#include "../../platform/mfc/session.h"
#include "adl_dialog.h"
#include "bgb_iflayer.h"
#include "bgb_layername.h"
#include "bif_layercombo.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "host_test.h"

namespace {

const ADL_CtlDef kControls[] = {{100, ADL_CtlKind::ComboList, "", 4, 4, 60, 80, false, nullptr, false}};
const ADL_DlgTemplate kTemplate = {64002, "layers", 80, 40, "", 9, kControls, 1};

class LayerBox : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::fig::currentDrawing();
    ASSERT_NE(zum, nullptr);
    duct = bgbLayerAdd(zum, 4, "ダクト");
    pipe = bgbLayerAdd(zum, 5, "配管");
    aux = bgbLayerAdd(zum, 0, "補助線");
    notes = bgbLayerAdd(zum, 4, "機器注記");
    BGB_CIfLayer(zum, notes).SetState(0);   // hidden: still listed
    ASSERT_TRUE(dlg.Create(64002, nullptr));
    ASSERT_TRUE(box.Attach(dlg.CtlHwnd(100)));
  }
  void TearDown() override {
    dlg.DestroyWindow();
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (int i = 0; i < dlg.ComboCount(100); ++i) out.push_back(dlg.ComboItemText(100, i));
    return out;
  }
  BGB_CZum* zum = nullptr;
  int32_t duct = -1, pipe = -1, aux = -1, notes = -1;
  ADL_CDialog dlg{"test", 0, &kTemplate, nullptr};
  BIF_CLayerComboBox box;
};

// Mode 1 lists the group's layers and the shared ones in table order; mode 0 every layer.
TEST_F(LayerBox, ListsTheLayersOfTheGroupAndTheSharedOnes) {
  struct Case {
    const char* name;
    int mode;
    int32_t group;
    std::vector<std::string> listed;
  } cases[] = {
      {"air conditioning", 1, 4, {"0", "ダクト", "補助線", "機器注記"}},
      {"sanitary", 1, 5, {"0", "配管", "補助線"}},
      {"a group without layers of its own", 1, 9, {"0", "補助線"}},
      {"every layer", 0, 5, {"0", "ダクト", "配管", "補助線", "機器注記"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(box.Init(c.mode, zum, aux, c.group), int(c.listed.size()));
    EXPECT_EQ(texts(), c.listed);
    EXPECT_EQ(box.GetCurLayer(), aux);
  }
  for (int i = 0; i < dlg.ComboCount(100); ++i)   // an entry's data is its layer's number
    EXPECT_STREQ(bgbLayerName(zum, int32_t(dlg.ComboItemData(100, i))), dlg.ComboItemText(100, i).c_str());
}

TEST_F(LayerBox, CurrentLayer) {
  box.Init(1, zum, duct, 4);
  EXPECT_EQ(box.GetCurLayer(), duct);
  EXPECT_EQ(box.SetCurLayer(0), 0);
  EXPECT_EQ(box.GetCurLayer(), 0);
  EXPECT_EQ(box.SetCurLayer(pipe), -1);   // not listed in this group: nothing current
  EXPECT_EQ(box.GetCurLayer(), -1);
  EXPECT_EQ(box.Init(1, zum, pipe, 4), 4);
  EXPECT_EQ(box.GetCurLayer(), -1);
  EXPECT_EQ(box.Init(1, nullptr, 0, 4), 0);   // no drawing: an empty list
  EXPECT_EQ(box.GetCurLayer(), -1);
  BIF_CLayerComboBox none(true);
  EXPECT_TRUE(none.IsFull());
  EXPECT_FALSE(none.Attach(nullptr));
  EXPECT_EQ(none.Init(1, zum, 0, 4), -1);
  EXPECT_EQ(none.SetCurLayer(0), -1);
  EXPECT_EQ(none.GetCurLayer(), -1);
  EXPECT_FALSE(none.SelectLayer());
}

// The chooser takes one choice: a layer's name or "#n" closes it, any other value is passed
// over, "ok" keeps the current layer, "cancel" or nothing queued chooses nothing.
TEST_F(LayerBox, TheChooserTakesOneChoiceFromTheSession) {
  struct Act {
    char kind;   // 's' set, 'o' ok, 'c' cancel
    const char* value;
  };
  struct Case {
    const char* name;
    std::vector<Act> queued;
    bool chosen;
    const char* current;   // the box's layer afterwards
    size_t left;           // actions left for the next chooser
  } cases[] = {
      {"a name", {{'s', "補助線"}, {'s', "0"}}, true, "補助線", 1},
      {"a hidden layer", {{'s', "機器注記"}}, true, "機器注記", 0},
      {"the first entry by number", {{'s', "#0"}}, true, "0", 0},
      {"the last entry by number", {{'s', "#3"}}, true, "機器注記", 0},
      {"past the last entry, then a name", {{'s', "#4"}, {'s', "ダクト"}}, true, "ダクト", 0},
      {"another group's layer, then cancel", {{'s', "配管"}, {'c', ""}}, false, "ダクト", 0},
      {"ok keeps the current one", {{'o', ""}, {'s', "0"}}, true, "ダクト", 1},
      {"cancel", {{'c', ""}}, false, "ダクト", 0},
      {"nothing queued", {}, false, "ダクト", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeSession session;
    hs::setUiSession(&session);
    session.set(9999, 0, "0");   // another dialog's action is not taken
    for (const Act& a : c.queued) {
      if (a.kind == 's') session.set(BIF_LAYER_CHOOSER_DIALOG, 0, a.value);
      if (a.kind == 'o') session.ok(BIF_LAYER_CHOOSER_DIALOG);
      if (a.kind == 'c') session.cancel(BIF_LAYER_CHOOSER_DIALOG);
    }
    box.Init(1, zum, duct, 4);
    hs::clearEvents();
    EXPECT_EQ(box.SelectLayer(), c.chosen);
    EXPECT_STREQ(bgbLayerName(zum, box.GetCurLayer()), c.current);
    EXPECT_EQ(session.actions[BIF_LAYER_CHOOSER_DIALOG].size(), c.left);
    EXPECT_EQ(session.actions[9999].size(), 1u);
    const std::vector<hs::Event> shown = eventsOf("dialog");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].answer, c.chosen ? c.current : "none");
  }
  // "ok" with no layer current chooses nothing.
  FakeSession session;
  hs::setUiSession(&session);
  session.ok(BIF_LAYER_CHOOSER_DIALOG);
  box.Init(1, zum, pipe, 4);
  EXPECT_FALSE(box.SelectLayer());
  EXPECT_EQ(box.GetCurLayer(), -1);
}

}  // namespace
