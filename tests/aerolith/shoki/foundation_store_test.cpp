// The foundation and steel pages' store: a kind's layer that the drawing does not define refuses
// the store at that kind (the kinds before it stay stored; on the steel page nothing is stored),
// and a paint list set to "なし" stores the paint off with the list's colour and effect.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "ACD_CDrawSheet.h"
#include "ACD_CFoundationPage.h"
#include "codekit.h"
#include "figstore.h"
#include "drawing_view.h"
#include "framekit.h"
#include "dialog_player.h"
#include "host_test.h"
#include "win32/win32_internal.h"
#include "zgb_steel.h"

namespace {

class FoundationStore : public HostTest {
 protected:
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
};

constexpr int32_t kNoSuchLayer = 987;
// Their tabs without the machine-room option.
constexpr int kSteelTab = 9, kFoundationTab = 10;

TEST_F(FoundationStore, AMissingLayerStopsTheStoreAtItsKind) {
  BGB_CZum* zum = hs::test::drawing();
  ASSERT_NE(zum, nullptr);
  ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(zum);
  ASSERT_NE(shoki, nullptr);
  ZGB_CFoundation* f = zgbFoundation(shoki);
  f->SetMainteSpcLayer(kNoSuchLayer);
  f->SetMainteSpcColorFlag(1);
  ZGB_CSteel* st = zgbSteel(shoki);
  st->SetLayer(kNoSuchLayer);
  st->SetColorFlag(1);
  // The foundation page: foundations and frames in colour 3 (entry 3 after " 設定色" and the
  // stored colour), the maintenance spaces too, but their layer is not in the drawing.
  DialogPlayer actions;
  actions.set(ACD_FOUNDATIONPAGE_TEMPLATE, IDC_FIGSTYLE_COLOR + 0, "#3");
  actions.set(ACD_FOUNDATIONPAGE_TEMPLATE, IDC_FIGSTYLE_COLOR + 1, "#3");
  actions.set(ACD_FOUNDATIONPAGE_TEMPLATE, IDC_FIGSTYLE_COLOR + 2, "#3");
  actions.set(ACD_FOUNDATIONPAGE_TEMPLATE, IDC_FIGSTYLE_LAYER + 0, "#0");
  actions.set(ACD_FOUNDATIONPAGE_TEMPLATE, IDC_FIGSTYLE_LAYER + 1, "#0");
  actions.ok(ACD_FOUNDATIONPAGE_TEMPLATE);
  hs::setUiSession(&actions);
  EXPECT_EQ(acdOpenDrawSheet(kFoundationTab, 0, 0, 5, nullptr), IDOK);
  EXPECT_TRUE(actions.done());
  f = zgbFoundation(ZGB_sCSys.GetShoki(zum));
  EXPECT_EQ(f->GetFoundationColorFlag(), 0);
  EXPECT_EQ(f->GetBousinKadaiColorFlag(), 0);
  EXPECT_EQ(f->GetFoundationLayer(), 0);
  // The refused kind keeps its colour choice and its layer.
  EXPECT_EQ(f->GetMainteSpcColorFlag(), 0);
  EXPECT_EQ(f->GetMainteSpcLayer(), kNoSuchLayer);

  // The steel page checks the layer first: nothing of it is stored.
  actions.set(ACD_STEELPAGE_TEMPLATE, IDC_FIGSTYLE_COLOR, "#3");
  actions.ok(ACD_STEELPAGE_TEMPLATE);
  EXPECT_EQ(acdOpenDrawSheet(kSteelTab, 0, 0, 5, nullptr), IDOK);
  EXPECT_TRUE(actions.done());
  st = zgbSteel(ZGB_sCSys.GetShoki(zum));
  EXPECT_EQ(st->GetColorFlag(), 1);
  EXPECT_EQ(st->GetLayer(), kNoSuchLayer);
}

TEST_F(FoundationStore, PaintSwitchedOffKeepsItsColourAndEffect) {
  BGB_CZum* zum = hs::test::drawing();
  ASSERT_NE(zum, nullptr);
  ZGB_CSteel* st = zgbSteel(ZGB_sCSys.GetShoki(zum));
  st->SetSteelPaintFlg(1);
  st->SetSteelPaintRGB(0x123456);
  st->SetSteelEffect(7);
  DialogPlayer actions;
  actions.set(ACD_STEELPAGE_TEMPLATE, IDC_FIGSTYLE_LAYER, "#0");
  actions.set(ACD_STEELPAGE_TEMPLATE, IDC_FIGSTYLE_PAINT, "なし");
  actions.ok(ACD_STEELPAGE_TEMPLATE);
  hs::setUiSession(&actions);
  EXPECT_EQ(acdOpenDrawSheet(kSteelTab, 0, 0, 5, nullptr), IDOK);
  EXPECT_TRUE(actions.done());
  st = zgbSteel(ZGB_sCSys.GetShoki(zum));
  EXPECT_EQ(st->GetSteelPaintFlg(), 0);
  EXPECT_EQ(st->GetSteelPaintRGB(), 0x123456u);
  EXPECT_EQ(st->GetSteelEffect(), 7u);
  // Painted again in the colour it kept.
  actions.set(ACD_STEELPAGE_TEMPLATE, IDC_FIGSTYLE_PAINT, "#2");
  actions.ok(ACD_STEELPAGE_TEMPLATE);
  EXPECT_EQ(acdOpenDrawSheet(kSteelTab, 0, 0, 5, nullptr), IDOK);
  st = zgbSteel(ZGB_sCSys.GetShoki(zum));
  EXPECT_EQ(st->GetSteelPaintFlg(), 1);
  EXPECT_EQ(st->GetSteelPaintRGB(), 0x123456u);
  EXPECT_EQ(st->GetSteelEffect(), 7u);
}

}  // namespace
