// The mode-switch commands run as the host runs them: looked up by name, driven by the wizard
// engine through their drivers, answered by a session.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>

#include "ACMDSRCH.h"
#include "codekit.h"
#include "AcmdModeSwitch.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "ventui.h"
#include "wizard.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "drawing_maker.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

namespace wz = hs::wizard;

// Answers message boxes and dialogs from queues; unanswered ones take their defaults.
class Session : public hs::UiSession {
 public:
  // Each box uses up one queued answer, front first. No test in this fixture queues any, so every
  // box shown here gets 0.
  int answerMessageBox(const std::string&, const std::string&, UINT) override {
    if (boxes.empty()) return 0;
    int a = boxes.front();
    boxes.pop_front();
    return a;
  }
  // Only the front entry is looked at: one queued for another template stays where it is and holds
  // back those behind it, so actions must be queued in the order the dialogs open. On false, `out`
  // is left as it was.
  bool nextDialogAction(int templateId, hs::DialogAction& out) override {
    if (dialogs.empty() || dialogs.front().first != templateId) return false;
    out = dialogs.front().second;
    dialogs.pop_front();
    return true;
  }
  std::deque<int> boxes;
  std::deque<std::pair<int, hs::DialogAction>> dialogs;
};

// Returns copies in recording order, so a result stays valid after the event list is cleared.
std::vector<hs::Event> eventsOf(const std::string& kind) {
  std::vector<hs::Event> out;
  for (const hs::Event& e : hs::events())
    if (e.kind == kind) out.push_back(e);
  return out;
}

class ModeSwitch : public HostTest {
 protected:
  // The base set-up comes first because its reset forgets the host's session; a session registered
  // before it would be lost.
  void SetUp() override {
    HostTest::SetUp();
    // Guarded so that a lookup already registered is not joined by a second one.
    if (!wz::hasLookup()) wz::addLookup("aerolith", reinterpret_cast<BCD_SearchFunc>(&Aerolith_Search));
    hs::setUiSession(&session);
    zum = hs::test::newDrawing();
    sheet = hs::test::addSheet(zum, "1F");
    BGB_sCSys.curZid = zum->zid;
    // Cleared last, so that events from making the drawing and sheet do not enter the tests'
    // counts.
    hs::clearEvents();
  }
  void TearDown() override {
    // Ends whatever command a test left waiting for input, then makes leftover wizard errors fail
    // that test, even one that never looks at them.
    wz::end();
    EXPECT_TRUE(wz::takeErrors().empty());
    // The host holds a plain pointer to a member of this fixture, so it is withdrawn before the
    // fixture is destroyed.
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  // Runs the command with one typed number and returns the status word of its input phase.
  int32_t runWithValue(const char* command, double v) {
    // EXPECT, not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value. The command is still running on return, so a caller that loops has to end it before
    // the next start.
    EXPECT_TRUE(wz::start(command));
    EXPECT_TRUE(wz::value(v));
    return wz::lastStatus();
  }
  Session session;
  BGB_CZum* zum = nullptr;
  BGB_CSheet* sheet = nullptr;
};

TEST_F(ModeSwitch, ShsetStoresOnlyOfferedModesAndWarnsWhenSwitchingOff) {
  const std::string warning =
      "「シート間接続設定」が「部材・機器器具をシート間接続しない」に変更されました。\n\n"
      "部材・機器器具を編集した時にシート間接続が外れる可能性がありますので、ご注意をお願いいたします。";
  struct Case { int typed; int32_t stored; bool warned; };
  // Only 2 is stored as typed; any other number here, negative ones included, is stored as 0.
  // Typing 3 with the mode at 2 leaves 0 and shows one warning, while typing 2 with the mode at 0
  // leaves 2 and shows none.
  for (Case c : {Case{1, 0, true}, Case{3, 0, true}, Case{0, 0, true}, Case{2, 2, false}, Case{-7, 0, true}}) {
    SCOPED_TRACE(c.typed);
    // Starts from the opposite mode, so that a command storing nothing would fail the check.
    ZGB_sCSys.sheetConnectMode = c.stored == 2 ? 0 : 2;
    hs::clearEvents();
    EXPECT_EQ(runWithValue("shset", c.typed), ACMD_ANS_EXEC);
    EXPECT_EQ(ZGB_sCSys.sheetConnectMode, c.stored);
    auto boxes = eventsOf("msgbox");
    ASSERT_EQ(boxes.size(), c.warned ? 1u : 0u);
    if (c.warned) {
      EXPECT_EQ(boxes[0].text, warning);
      EXPECT_EQ(boxes[0].code, MB_OK);
    }
    auto notes = eventsOf("notify");
    // Both notifications go out in this order for every typed value, whether or not a warning was
    // shown.
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].code, 0x50002);
    EXPECT_EQ(notes[0].text, "agb");
    EXPECT_EQ(notes[1].code, 63);
    wz::end();
  }
}

TEST_F(ModeSwitch, AthreedSetsThePlacementFlagAndPostsThePlacementStep) {
  HWND main = hs::createWindow("HostMain", "host", WS_POPUP, nullptr, 0);
  hs::setMainWindow(main);
  ASSERT_TRUE(wz::start("athreed"));
  ASSERT_TRUE(wz::point({100, 200, 0}));
  EXPECT_EQ(wz::lastStatus(), ACMD_ANS_POSTED);
  EXPECT_EQ(AGB_sCSys.athreedFlag, 1);
  hs::PostedMessage m;
  ASSERT_TRUE(hs::popPostedMessage(m));
  EXPECT_EQ(m.wnd, main);
  EXPECT_EQ(m.msg, 1724u);
  EXPECT_EQ(m.wp, 2u);
  EXPECT_EQ(m.text, "subset 502");
  // A second pop finds nothing: one point posts exactly one message.
  EXPECT_FALSE(hs::popPostedMessage(m));
}

// The flag and the returned status do not depend on the window; only the message is left out.
TEST_F(ModeSwitch, AthreedWithoutMainWindowPostsNothing) {
  ASSERT_TRUE(wz::start("athreed"));
  ASSERT_TRUE(wz::point({0, 0, 0}));
  EXPECT_EQ(wz::lastStatus(), ACMD_ANS_POSTED);
  EXPECT_EQ(AGB_sCSys.athreedFlag, 1);
  EXPECT_EQ(hs::postedMessageCount(), 0u);
}

TEST_F(ModeSwitch, SekkeiRefusesWhileSettingsAreLocked) {
  BGB_sCSys.settingsLock = 1;
  AGB_sCSys.SetSekkeiMode(0);
  ASSERT_TRUE(wz::start("sekkei"));
  ASSERT_TRUE(wz::key(wz::Key::Enter));
  // The refusal ends with the same status as a successful run, so it shows only in the unchanged
  // mode and the keyed message.
  EXPECT_EQ(wz::lastStatus(), ACMD_ANS_EXEC);
  EXPECT_EQ(AGB_sCSys.GetSekkeiMode(), 0);
  EXPECT_EQ(AGB_sCSys.block.wh[0][0], 400);   // sizes untouched
  auto keyed = eventsOf("keyed");
  ASSERT_EQ(keyed.size(), 1u);
  EXPECT_EQ(keyed[0].code, 0x500400DA);
}

TEST_F(ModeSwitch, SekkeiTwiceReturnsTheModeAndClearsSizesInDesignMode) {
  AGB_sCSys.SetSekkeiMode(0);
  AGB_CSettingsBlock& sizes = AGB_sCSys.block;
  // Non-zero values in differently typed fields, so that the clearing can be seen in each.
  sizes.wh[3][1] = 250;
  sizes.diameter[0] = 175;
  sizes.pipe[7] = 65;
  sizes.sizeWord[1] = 9;
  sizes.gas[0] = 22.2;
  sizes.liquidOnly = 9.5;
  // A copy by value, taken before the switch; `sizes` and `b` both refer to the live block and
  // follow its changes.
  const AGB_CSettingsBlock before = sizes;
  ASSERT_TRUE(wz::start("sekkei"));
  ASSERT_TRUE(wz::key(wz::Key::Enter));
  EXPECT_EQ(AGB_sCSys.GetSekkeiMode(), 1);
  const AGB_CSettingsBlock& b = AGB_sCSys.block;
  EXPECT_EQ(b.wh[3][1], 0);
  EXPECT_EQ(b.diameter[0], 0);
  EXPECT_EQ(b.pipe[7], 0);
  EXPECT_EQ(b.gas[0], 0.0);
  EXPECT_EQ(b.liquidOnly, 0.0);
  EXPECT_EQ(b.sizeWord[1], 0);
  EXPECT_EQ(b.fl[0], before.fl[0]);   // only the sizes are cleared
  ASSERT_TRUE(wz::key(wz::Key::Enter));   // the step starts again at its input
  EXPECT_EQ(AGB_sCSys.GetSekkeiMode(), 0);
  EXPECT_TRUE(eventsOf("keyed").empty());
  // Leaving design mode brings back the block as it was before.
  EXPECT_EQ(std::memcmp(&b, &before, sizeof before), 0);
  EXPECT_EQ(b.wh[3][1], 250);
  EXPECT_EQ(b.gas[0], 22.2);
  EXPECT_EQ(b.liquidOnly, 9.5);
}

TEST_F(ModeSwitch, MarumeChangesOnlyTheUnit) {
  for (int on : {0, 1}) {
    SCOPED_TRACE(on);
    // The units start at 5, so the typed 25 stands out. The third is given as 0 and reads -1
    // afterwards instead of taking 25. Running with rounding off and on shows that the command
    // leaves the switch alone.
    BGB_sCSys.coordSet.SetMarumeMode(on, 5, 5, 0, 5);
    EXPECT_EQ(runWithValue("marume", 25), ACMD_ANS_EXEC);
    const BGB_CSys_CoordSet& cs = BGB_sCSys.coordSet;
    EXPECT_EQ(cs.marumeOn, on);
    EXPECT_EQ(cs.marume[0], 25.0);
    EXPECT_EQ(cs.marume[1], 25.0);
    EXPECT_EQ(cs.marume[2], -1.0);
    EXPECT_EQ(cs.marume[3], 25.0);
    wz::end();
  }
}

// The command switches a text's display state (bit 31 of its kind word) through the drawing's
// handler of figure message 60: a real text becomes temporary, a temporary one real.
TEST_F(ModeSwitch, ChgdmytxTakesOnlyTextsAndSwitchesTheirDummyState) {
  B_FigNode* text = hs::test::makeFigure(sheet, FIG_KIND_TEXT);
  B_FigNode* dummy = hs::test::makeFigure(sheet, FIG_KIND_TEXT);
  dummy->kind |= STDATTR_TEMPORARY;
  B_FigNode* member = hs::test::makeFigure(sheet, FIG_KIND_MEMBER);
  B_FigNode* empty = hs::test::makeFigure(sheet, FIG_KIND_TEXT);
  empty->flags |= FIG_NODE_NODATA;
  // A refused pick is still delivered, so `pickId` returns true for it; refusal can be told only
  // by comparing the kind words with these.
  const uint32_t memberKind = member->kind, emptyKind = empty->kind;

  ASSERT_TRUE(wz::start("chgdmytx"));
  EXPECT_EQ(BGB_sCSel.kinds, std::vector<uint32_t>{FIG_KIND_TEXT});
  for (B_FigNode* refused : {member, empty}) ASSERT_TRUE(wz::pickId(refused->id));
  EXPECT_EQ(member->kind, memberKind);
  EXPECT_EQ(empty->kind, emptyKind);
  ASSERT_TRUE(wz::pickId(text->id));
  EXPECT_EQ(text->kind, uint32_t(FIG_KIND_TEXT) | STDATTR_TEMPORARY);
  ASSERT_TRUE(wz::pickId(dummy->id));
  EXPECT_EQ(dummy->kind, uint32_t(FIG_KIND_TEXT));
  // Refusing a pick is not reported as a wizard error.
  EXPECT_FALSE(wz::hasErrors());
}

TEST_F(ModeSwitch, ChgdmytxRefusesAPickFromAWindowThatIsGone) {
  B_FigNode* text = hs::test::makeFigure(sheet, FIG_KIND_TEXT);
  ASSERT_TRUE(wz::start("chgdmytx"));
  AcmdOneInputRecord* rec = reinterpret_cast<AcmdOneInputRecord*>(wz::currentRecord());
  ASSERT_NE(rec, nullptr);
  // Fills the input slot by hand with a valid text but a drawing number 100 above the fixture's,
  // then calls the filter directly.
  rec->host.inputItems[0].node = text;
  rec->host.inputItems[0].zid = int16_t(zum->zid + 100);
  rec->host.curInput = 0;
  EXPECT_EQ(acmdPickTextFilter(nullptr, &rec->host), BCD_CB_REFUSE);
  // Same node, only the drawing number put right: acceptance now shows that the number alone
  // caused the refusal.
  rec->host.inputItems[0].zid = zum->zid;
  EXPECT_EQ(acmdPickTextFilter(nullptr, &rec->host), BCD_CB_ACCEPT);
}

TEST_F(ModeSwitch, ComphShowsTheCustomisationDialogWhateverItAnswers) {
  HWND main = hs::createWindow("HostMain", "host", WS_POPUP, nullptr, 0);
  hs::setMainWindow(main);
  AGB_sCSys.subsetLibrary = "空調ライブラリ";
  hs::DialogAction ok;
  ok.kind = hs::DialogAction::Ok;
  // One answer for two openings: the first takes it, the second finds the queue empty and is
  // cancelled, yet both end with the same status.
  session.dialogs.push_back({4229, ok});
  ASSERT_TRUE(wz::start("comph"));
  ASSERT_TRUE(wz::key(wz::Key::Enter));
  EXPECT_EQ(wz::lastStatus(), ACMD_ANS_EXEC);
  ASSERT_TRUE(wz::key(wz::Key::Enter));   // unanswered this time: cancelled
  EXPECT_EQ(wz::lastStatus(), ACMD_ANS_EXEC);
  auto dialogs = eventsOf("dialog");
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[0].code, 4229);
  EXPECT_EQ(dialogs[0].text, "空調ライブラリ");
  EXPECT_EQ(dialogs[0].answer, "ok");
  EXPECT_EQ(dialogs[0].detail, "product=A help=4229,4230");
  EXPECT_EQ(dialogs[1].answer, "cancel");
}

}  // namespace
