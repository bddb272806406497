// The mode-switch commands through the host's session engine, with the built module loaded as
// the host loads it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>

#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "session.h"
#include "ventui.h"
#include "win32/win32_internal.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "host_test.h"

namespace {

std::string sessionFile(const char* name) { return std::string(MODESWITCH_SESSION_DIR) + "/" + name; }

size_t countEvents(const char* kind, int64_t code = -1) {
  size_t n = 0;
  for (const hs::Event& e : hs::events()) n += e.kind == kind && (code < 0 || e.code == code);
  return n;
}

class ModeSwitchSession : public HostTest {
 protected:
  // The reset forgets the host's session, so the session is made after it.
  void SetUp() override {
    HostTest::SetUp();
    session = std::make_unique<hs::app::Session>();
  }
  bool run(const char* name) {
    std::ostringstream err;
    bool ok = session->runFile(sessionFile(name), err);
    EXPECT_TRUE(ok) << err.str();
    return ok;
  }
  std::unique_ptr<hs::app::Session> session;
};

TEST_F(ModeSwitchSession, ShsetWarnsOnlyWhenConnectionsAreSwitchedOff) {
  ASSERT_TRUE(run("shset_on.session"));
  EXPECT_EQ(ZGB_sCSys.sheetConnectMode, 2);
  ASSERT_TRUE(run("shset_off.session"));
  EXPECT_EQ(ZGB_sCSys.sheetConnectMode, 0);
  EXPECT_EQ(countEvents("msgbox"), 1u);
  SetUp();
  ASSERT_TRUE(run("shset.session"));
  EXPECT_EQ(countEvents("msgbox"), 1u);        // the run with 2 showed nothing
  EXPECT_EQ(countEvents("notify", 0x50002), 2u);
  EXPECT_EQ(countEvents("notify", 63), 2u);
}

TEST_F(ModeSwitchSession, SekkeiUnderTheSettingsLockOnlyTellsTheUser) {
  AGB_sCSys.SetSekkeiMode(0);
  ASSERT_TRUE(run("sekkei.session"));
  EXPECT_EQ(AGB_sCSys.GetSekkeiMode(), 0);
  EXPECT_EQ(countEvents("keyed", 0x500400DA), 1u);
}

TEST_F(ModeSwitchSession, MarumeSetsTheTypedUnitWithoutSwitchingRounding) {
  ASSERT_TRUE(run("marume.session"));
  EXPECT_EQ(BGB_sCSys.coordSet.marumeOn, 0);
  EXPECT_EQ(BGB_sCSys.coordSet.marume[0], 25.0);
  EXPECT_EQ(BGB_sCSys.coordSet.marume[3], 25.0);
}

TEST_F(ModeSwitchSession, ComphDialogIsAnsweredByTheSession) {
  AGB_sCSys.subsetLibrary = "空調ライブラリ";
  ASSERT_TRUE(run("comph.session"));
  const hs::Event* dialog = nullptr;
  for (const hs::Event& e : hs::events())
    if (e.kind == "dialog") dialog = &e;
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->code, 4229);
  EXPECT_EQ(dialog->answer, "ok");
  EXPECT_EQ(dialog->text, "空調ライブラリ");
}

TEST_F(ModeSwitchSession, AthreedLeavesTheFlagForThePlacementStepItPosts) {
  ASSERT_TRUE(run("athreed.session"));
  // The placement step it posted has started and waits for the part's choice.
  EXPECT_EQ(AGB_sCSys.athreedFlag, 1);
  bool posted = false;
  for (const hs::Event& e : hs::events()) posted |= e.kind == "posted" && e.code == 1724 && e.text == "subset 502";
  EXPECT_TRUE(posted);
}

// The dummy switch of a text goes through the drawing's own handler of the display state:
// a real text becomes a temporary one and back.
TEST_F(ModeSwitchSession, ChgdmytxSwitchesTheDisplayStateOfAPickedText) {
  BGB_CSheet* sheet = hs::test::drawing()->firstSheet;
  B_FigNode* text = hs::test::makeFigure(sheet, FIG_KIND_TEXT);
  B_FigNode* other = hs::test::makeFigure(sheet, FIG_KIND_TEXT);
  const std::string pick = "pick " + std::to_string(text->id) + "\n";
  std::ostringstream err;
  ASSERT_TRUE(session->runText("chgdmytx", "load aerolith\nrun chgdmytx\n" + pick, err)) << err.str();
  EXPECT_EQ(text->kind & STDATTR_TEMPORARY, STDATTR_TEMPORARY);
  EXPECT_EQ(text->kind & 0xFFFF, uint32_t(FIG_KIND_TEXT));
  EXPECT_EQ(other->kind & STDATTR_TEMPORARY, 0u);
  const nlohmann::json j = nlohmann::json::parse(hs::test::drawingJson());
  ASSERT_EQ(j["figures"].size(), 2u);
  EXPECT_EQ(j["figures"][0]["display"], "temporary");
  EXPECT_FALSE(j["figures"][1].contains("display"));
  ASSERT_TRUE(session->runText("chgdmytx", pick, err)) << err.str();
  EXPECT_EQ(text->kind & STDATTR_TEMPORARY, 0u);
}

}  // namespace
