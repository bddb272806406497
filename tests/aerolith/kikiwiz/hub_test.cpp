// The equipment wizard's hub run by the host as a user runs it: each stage it starts runs as a
// stage of the command chain inside it, and the hub moves on, back or out by the key texts it
// posts once the stage has ended. The stages here are stand-ins that end, at the Enter the
// session gives them, with the state a test scripts, so that the hub's answer to every way a
// stage can end is seen on its own; the hub itself, the host's chain and its key texts, the
// keyed questions and the save dialog are the real ones.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ACD/AcmdKwiz.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "acd_enty.h"
#include "bfl_zum.h"
#include "figstore.h"
#include "framekit.h"
#include "hostapp.h"
#include "host_test.h"
#include "session.h"
#include "temp_folder.h"
#include "wizard.h"
#include "drawing_view.h"

namespace {

namespace wz = hs::wizard;

// The states the stand-in stages end with, in the order they run (4 once the script is done),
// and the entry kind each DXF stage found.
std::deque<uint8_t> g_script;
std::vector<int> g_dxfEntryKinds;

template <int N>
struct StageRec {
  tagBCD_PromptDef prompts[N] = {};
  tagBCD_PickDef picks[N] = {};
  tagBCD_InputDef inputs[N] = {};
  tagBCD_InputWork work[N] = {};
  tagBCD_SelDef sel[N] = {};
  tagBCD_InputItem items[N] = {};
  tagBCD_WIZD_Save w{};
  explicit StageRec(tagACMD_CmdSteps& steps) {
    acmdBuildStepRecord(w, steps, sizeof(tagBCD_WIZD_Save), {}, {{.enable = 0, .pick = {}, .inputHead = {}}}, prompts,
                        picks, inputs, work, sel, items);
  }
};
StageRec<1> g_subRec(acmdSteps_subentry), g_kwizRec(acmdSteps_kikiwiz);

int32_t stagePhase(tagBCD_IF_Item* item, tagBCD_WIZD_Save*, int16_t phase, bool frame, bool dxf) {
  tagACD_SubEntryStatus& st = acmdSubEntryStatus();
  if (phase == BCD_PHASE_START) {
    st.state = ACD_SUBENTRY_RUNNING;
    if (dxf) {
      g_dxfEntryKinds.push_back(st.wizEntryKind);
      st.wizEntryKind = 0;
    }
    return ACMD_ANS_START;
  }
  if (phase == BCD_PHASE_INPUT || phase == BCD_PHASE_EXEC) {
    if (frame) st.workZumId = uint16_t(item->word1);
    st.state = ACD_SUBENTRY_DONE;
    if (!g_script.empty()) {
      st.state = g_script.front();
      g_script.pop_front();
    }
    return ACMD_ANS_EXEC;
  }
  return acmdPhaseAnswer(phase);
}
int subFrame(tagBCD_IF_Item* it) {
  return acmdWizardStep(it, &g_subRec.w, [](tagBCD_IF_Item* i, tagBCD_WIZD_Save* r, int16_t p) {
    return stagePhase(i, r, p, true, false);
  });
}
int subOther(tagBCD_IF_Item* it) {
  return acmdWizardStep(it, &g_subRec.w, [](tagBCD_IF_Item* i, tagBCD_WIZD_Save* r, int16_t p) {
    return stagePhase(i, r, p, false, false);
  });
}
int kwizDxf(tagBCD_IF_Item* it) {
  return acmdWizardStep(it, &g_kwizRec.w, [](tagBCD_IF_Item* i, tagBCD_WIZD_Save* r, int16_t p) {
    return stagePhase(i, r, p, false, true);
  });
}
int kwizOther(tagBCD_IF_Item* it) {
  return acmdWizardStep(it, &g_kwizRec.w, [](tagBCD_IF_Item* i, tagBCD_WIZD_Save* r, int16_t p) {
    return stagePhase(i, r, p, false, false);
  });
}

class KwizHub : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    for (int k = 0; k < ACMD_MAX_STEPS; ++k) keptSub[k] = acmdSteps_subentry.funcs[k], keptKwiz[k] = acmdSteps_kikiwiz.funcs[k];
    acmdSetStep(acmdSteps_subentry, 501, subFrame);
    acmdSetStep(acmdSteps_subentry, 508, subOther);
    acmdSetStep(acmdSteps_subentry, 502, subOther);
    acmdSetStep(acmdSteps_kikiwiz, 502, kwizDxf);
    for (int s : {503, 504, 505, 506}) acmdSetStep(acmdSteps_kikiwiz, s, kwizOther);
    g_script.clear();
    g_dxfEntryKinds.clear();
    acmdKwizWorkInit();
    session = std::make_unique<hs::app::Session>();
    session->setDataDir(folder.path);
    wz::addLookup("aerolith", [](BCD_CmdSearchItem* r) { return Aerolith_Search(reinterpret_cast<tagACMD_SearchItem*>(r)); });
  }
  void TearDown() override {
    wz::end();
    session.reset();
    for (int k = 0; k < ACMD_MAX_STEPS; ++k) acmdSteps_subentry.funcs[k] = keptSub[k], acmdSteps_kikiwiz.funcs[k] = keptKwiz[k];
    acmdKwizWorkInit();
    HostTest::TearDown();
  }
  bool run(const std::string& text) {
    std::ostringstream err;
    const bool ok = session->runText("kikiwiz", text, err);
    EXPECT_TRUE(ok) << err.str();
    return ok;
  }
  // The command texts posted by message 1724, in order.
  static std::vector<std::string> posted() {
    std::vector<std::string> out;
    for (const hs::Event& e : hs::events())
      if (e.kind == "posted" && e.code == 1724) out.push_back(e.text);
    return out;
  }
  static std::vector<int64_t> keyed(const char* kind = "keyed") {
    std::vector<int64_t> out;
    for (const hs::Event& e : hs::events())
      if (e.kind == kind) out.push_back(e.code);
    return out;
  }
  BCD_StepFunc keptSub[ACMD_MAX_STEPS] = {}, keptKwiz[ACMD_MAX_STEPS] = {};
  TempFolder folder{"hs_kwizhub"};
  std::unique_ptr<hs::app::Session> session;
};

// Enters, one for each stage that is to end.
std::string enters(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "key enter\n";
  return s;
}

const std::vector<std::string> kForward = {"@subentry 501", "\r", "@kikiwiz 502", "\r", "@kikiwiz 503", "\r",
                                           "@subentry 508", "\r", "@kikiwiz 505", "\r", "@subentry 502", "\r"};

TEST(KwizChainText, EachStageAndNoOther) {
  const char* const expected[] = {"@subentry 501", "@kikiwiz 502", "@kikiwiz 503", "@subentry 508",
                                  "@kikiwiz 505",  "@subentry 502", "@kikiwiz 506"};
  for (unsigned i = 0; i < 7; ++i) EXPECT_STREQ(acmdKwizChainText(i), expected[i]) << i;
  for (unsigned i : {7u, 8u, 0xFFFFFFFFu}) EXPECT_STREQ(acmdKwizChainText(i), "") << i;
  // One static text: the pointer handed to the host stays the same.
  EXPECT_EQ(acmdKwizChainText(0), acmdKwizChainText(3));
}

TEST(KwizWorkInit, TheLoadStateIsCancelledAndEmpty) {
  tagACD_SubEntryStatus& st = acmdSubEntryStatus();
  st.state = 4, st.workZumId = 7, st.lastCodeValid = 1, st.wizEntryKind = 2;
  std::snprintf(st.lastCode, sizeof st.lastCode, "A0A12FCU01");
  acmdKwizWorkInit();
  EXPECT_EQ(st.state, 1);
  EXPECT_EQ(st.workZumId, 0);
  EXPECT_EQ(st.lastCodeValid, 0);
  EXPECT_EQ(st.wizEntryKind, 0);
  EXPECT_STREQ(st.lastCode, "");
}

// Every stage done: the hub starts each in its order and goes on with a carriage return; at the
// save question No saves nothing and starts the check drawing; the finishing question's Yes
// ends the run, which starts over at its first input.
TEST_F(KwizHub, AFullRunStartsEveryStageInOrder) {
  run("new\nanswer no\nanswer yes\nrun kikiwiz\nkey enter\n" + enters(7));
  std::vector<std::string> want = kForward;
  want.insert(want.end(), {"@kikiwiz 506", "\r"});
  EXPECT_EQ(posted(), want);
  EXPECT_EQ(keyed(), (std::vector<int64_t>{0x5004010E, 0x5004010F}));
  EXPECT_EQ(keyed("statusbar"), std::vector<int64_t>{0x50040112});
  EXPECT_EQ(g_dxfEntryKinds, std::vector<int>{1});   // first entry after the frame was made
  EXPECT_EQ(acmdSubEntryStatus().workZumId, 0);       // cleared at the finishing input
  EXPECT_TRUE(wz::active());
  EXPECT_EQ(wz::currentInput(), 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path));
}

// How a stage ended decides the keys: 2 two backspaces and a carriage return (the stage before
// runs again), 3 one backspace and a carriage return (the same stage again), 1 the chain's end,
// 0 nothing.
TEST_F(KwizHub, TheStateOfAStageGivesTheKeys) {
  struct Case {
    const char* name;
    std::deque<uint8_t> script;   // frame, DXF, connection points
    int stages;                   // Enters given to stages
    std::vector<std::string> tail;   // what is posted after the DXF stage's text
    std::vector<int> entryKinds;
    bool active;
  };
  const Case cases[] = {
      // The DXF stage asks to run again: it is entered again as a first entry.
      {"again", {4, 3}, 3, {"\b", "\r", "@kikiwiz 502", "\r", "@kikiwiz 503"}, {1, 1}, true},
      // Back from the connection points: the DXF stage runs again, entered again on its drawing.
      {"back", {4, 4, 2}, 4, {"\r", "@kikiwiz 503", "\b", "\b", "\r", "@kikiwiz 502", "\r", "@kikiwiz 503"}, {1, 2},
       true},
      {"cancelled", {4, 1}, 2, {"__@@cancel"}, {1}, false},
      {"running", {4, 0}, 2, {}, {1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hs::clearEvents();
    wz::end();
    g_script = c.script;
    g_dxfEntryKinds.clear();
    run("new\nrun kikiwiz\nkey enter\n" + enters(c.stages));
    std::vector<std::string> want = {"@subentry 501", "\r", "@kikiwiz 502"};
    want.insert(want.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(posted(), want);
    EXPECT_EQ(g_dxfEntryKinds, c.entryKinds);
    EXPECT_EQ(wz::active(), c.active);
    if (!c.active) {
      EXPECT_EQ(acmdSubEntryStatus().workZumId, 0);
    }
  }
}

// A run started on a drawing (a point given in it at the first input) skips the frame stage and
// enters the DXF stage as a re-entry; a drawing that is gone keeps the hub at its first input.
TEST_F(KwizHub, ARunStartedOnADrawingSkipsTheFrame) {
  run("new\nrun kikiwiz\n");
  ASSERT_TRUE(wz::point({0, 0, 0}, 99));   // in a drawing that is not open
  EXPECT_TRUE(posted().empty());
  EXPECT_EQ(wz::currentInput(), 0);
  EXPECT_EQ(acmdSubEntryStatus().workZumId, 0);
  run("point 0 0\n");
  EXPECT_EQ(posted(), (std::vector<std::string>{"\r", "@kikiwiz 502"}));
  EXPECT_EQ(g_dxfEntryKinds, std::vector<int>{2});
  EXPECT_EQ(acmdSubEntryStatus().workZumId, uint16_t(BGB_sCSys.curZid));
}

// Yes at the save question on a drawing never saved: the drawing is named after the registered
// part, the save dialog proposes that name in the user's folder, the file is written and the
// check drawing starts; giving up in the dialog leaves the hub at the question.
TEST_F(KwizHub, SavingTheRegistrationDrawing) {
  auto registered = [] {
    tagACD_SubEntryStatus& st = acmdSubEntryStatus();
    st.lastCodeValid = 1;
    std::snprintf(st.lastCode, sizeof st.lastCode, "A0A12FCU01");
  };
  run("new\nrun kikiwiz\nkey enter\n" + enters(5));
  registered();
  run("answer yes\ndialog 1536 cancel\nkey enter\n");
  EXPECT_EQ(posted(), kForward);   // no check drawing
  EXPECT_EQ(wz::currentInput(), 6);
  ASSERT_NE(bgbZidToPtr(int16_t(acmdSubEntryStatus().workZumId)), nullptr);
  EXPECT_STREQ(bgbZidToPtr(int16_t(acmdSubEntryStatus().workZumId))->GetZumenName(), "A0A12FCU01");

  hs::clearEvents();
  run("answer yes\ndialog 1536 ok\nkey enter\n");
  const std::string file = folder.path + "/A0A12FCU01.kvo";
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_TRUE(std::filesystem::exists(file + ".hist"));
  EXPECT_EQ(posted(), std::vector<std::string>{"@kikiwiz 506"});
  BGB_CZum* zum = bgbZidToPtr(int16_t(acmdSubEntryStatus().workZumId));
  ASSERT_NE(zum, nullptr);
  EXPECT_EQ(zum->filePath, file);
  EXPECT_FALSE(zum->changed);
}

// A drawing that has its file is written in place, the file's own words of its attribute record
// kept (and its name, as no part was registered in this run); a file that cannot be written is reported and the hub stays at the question; a file another
// session holds is refused with its holder, and No to that gives up.
TEST_F(KwizHub, SavingInPlaceAndTheRefusals) {
  run("new\nrun kikiwiz\nkey enter\n" + enters(5));
  BGB_CZum* zum = bgbZidToPtr(int16_t(acmdSubEntryStatus().workZumId));
  ASSERT_NE(zum, nullptr);
  const std::string file = folder.path + "/work.kvo";
  ASSERT_EQ(BFL_CZum::WriteZum(zum, file.c_str()), 1);
  BFL_ZumAttr attr{};
  ASSERT_EQ(BFL_CZum::GetAttr(file.c_str(), &attr), 1);
  for (int i = 60; i < 88; ++i) attr.bytes[i] = uint8_t(i);
  ASSERT_EQ(BFL_CZum::SetAttr(file.c_str(), &attr), 1);
  const auto written = std::filesystem::last_write_time(file);
  std::filesystem::last_write_time(file, written - std::chrono::hours(1));
  const std::string name = zum->GetZumenName();
  run("answer yes\nkey enter\n");
  EXPECT_EQ(posted().back(), "@kikiwiz 506");
  EXPECT_EQ(zum->GetZumenName(), name);   // no part registered in this run: the name stays
  EXPECT_GT(std::filesystem::last_write_time(file), written - std::chrono::hours(1));   // written again
  BFL_ZumAttr back{};
  ASSERT_EQ(BFL_CZum::GetAttr(file.c_str(), &back), 1);
  for (int i = 60; i < 88; ++i) EXPECT_EQ(back.bytes[i], i >= 64 && i < 84 ? i : 0) << i;

  // The stage of the check drawing goes back: the save question again, on a file that cannot be
  // written.
  g_script = {3};
  zum->filePath = folder.path + "/no/such/work.kvo";
  hs::clearEvents();
  run("answer yes\nkey enter\n");
  EXPECT_EQ(posted(), (std::vector<std::string>{"\b", "\r"}));
  EXPECT_EQ(keyed(), (std::vector<int64_t>{0x5004010E, 0x50040110}));
  EXPECT_EQ(wz::currentInput(), 6);

  // Another session holds the chosen file: refused with its holder; No gives up.
  zum->filePath.clear();
  BFL_CZum::SetForeignLock((folder.path + "\\taken.kvo").c_str(), "user2");
  hs::clearEvents();
  run("answer yes\ndialog 1536 set 1152 \"taken\"\ndialog 1536 ok\nanswer no\nkey enter\n");
  EXPECT_EQ(keyed(), (std::vector<int64_t>{0x5004010E, 0x40045}));
  EXPECT_TRUE(posted().empty());
  EXPECT_EQ(wz::currentInput(), 6);
  EXPECT_FALSE(std::filesystem::exists(folder.path + "/taken.kvo"));
}

}  // namespace
