// The driver sequence and the wizard protocol of a step, fed by the host's wizard: a small
// command of two inputs-less steps, filled the way a command's source file fills its table.
#include <gtest/gtest.h>
#include <cstring>
#include <vector>
#include "ACMDSRCH.h"
#include "framekit.h"
#include "wizard.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

ACMD_SOURCE_INFO(".\\ACD\\AcmdFrameTest.cpp");

constexpr uint16_t kSite = 0x40;
// Five steps: 503 stays empty by design, 505 is not filled (not built yet).
constinit tagACMD_CmdSteps acmdSteps_frametest = {1, 0, {}, {}, 5, kSite, ACMD_E(503), nullptr};

// Step 501 works through the shared protocol and records the phases it was asked to work.
std::vector<int16_t> g_worked;
int32_t g_answerAt1200 = ACMD_ANS_TAKEN;
int32_t work501(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase) {
  g_worked.push_back(phase);
  return phase == BCD_PHASE_INPUT ? g_answerAt1200 : acmdPhaseAnswer(phase);
}

tagBCD_PromptDef g_prompt[1] = {{1, 0, 0, 0, 0, 17478, 0}};
tagBCD_InputItem g_items[1];
struct Record501 {
  tagBCD_WIZD_Save host;
  int32_t own[2];
};
Record501 g_rec501 = {};

int step501(tagBCD_IF_Item* item) { return acmdWizardStep(item, &g_rec501.host, work501); }
int g_calls502 = 0;
int step502(tagBCD_IF_Item*) {
  ++g_calls502;
  return 2;
}
int step504(tagBCD_IF_Item* item) { return acmdWizardStep(item, &g_rec501.host, nullptr); }

ACMD_STEP(frametest, 501, step501);
ACMD_STEP(frametest, 502, step502);
ACMD_STEP(frametest, 504, step504);
ACMD_STEP_SOURCE(frametest);

int frametestDriver(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdSteps_frametest); }
const tagACMD_CmdEntry kTable[] = {{"frametest", frametestDriver}};
int16_t g_state = 0;
int frametestSearch(BCD_CmdSearchItem* r) {
  return acmdSearchTable(reinterpret_cast<tagACMD_SearchItem*>(r), kTable, 1, &g_state);
}

std::vector<uint32_t> statusWords() {
  std::vector<uint32_t> out;
  for (const auto& e : hs::events())
    if (e.kind == "status") out.push_back(uint32_t(e.code));
  return out;
}
std::vector<uint32_t> diagErrors() {
  std::vector<uint32_t> out;
  for (const auto& e : hs::events())
    if (e.kind == "diag" && e.detail == "error") out.push_back(uint32_t(e.code));
  return out;
}

class Driver : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::wizard::addLookup("frametest", frametestSearch);
    g_rec501 = {};
    g_rec501.host.inputCount = 1;
    g_rec501.host.initFunc = acmdStepRecordInit;
    g_rec501.host.recordSize = sizeof(Record501);
    g_rec501.host.stepNoPtr = &acmdSteps_frametest.stepNo;
    g_rec501.host.statusPtr = &acmdSteps_frametest.status;
    g_rec501.host.matrixPtr = acmdSteps_frametest.matrix;
    g_rec501.host.promptDefs = g_prompt;
    g_rec501.host.inputItems = g_items;
    g_rec501.host.optionWord = 178;
    g_worked.clear();
    g_answerAt1200 = ACMD_ANS_TAKEN;
    g_calls502 = 0;
    acmdSteps_frametest.status = 1;
    acmdSteps_frametest.stepNo = 0;
    BGB_sParmData.eventWord = 0;
  }
  void TearDown() override { EXPECT_TRUE(hs::wizard::takeErrors().empty()); HostTest::TearDown(); }
  uint32_t base() const { return acmdSourceInfo.base(); }
};

TEST_F(Driver, AStepRunsItsPhasesUnderTheHost) {
  g_rec501.host.resetFlag = 0;
  g_rec501.host.inputGiven = 5;
  ASSERT_TRUE(hs::wizard::start("frametest"));
  // The host initialised the record through the frame's callback.
  EXPECT_EQ(g_rec501.host.resetFlag, 1);
  EXPECT_TRUE(hs::wizard::active());

  ASSERT_TRUE(hs::wizard::point({100, 200, 0}));
  ASSERT_TRUE(hs::wizard::end());
  EXPECT_EQ(statusWords(), (std::vector<uint32_t>{0x2000021, BCD_TAKE_NEXT, 0x2000022, 0x2000023}));
  EXPECT_EQ(g_worked, (std::vector<int16_t>{1100, 1200, 1300, 1400}));
  EXPECT_TRUE(diagErrors().empty());
  EXPECT_FALSE(hs::wizard::active());
}

TEST_F(Driver, ACancelledInputBacksOutWithoutWork) {
  ASSERT_TRUE(hs::wizard::start("frametest"));
  ASSERT_TRUE(hs::wizard::event(0x20000 | 0x1));
  EXPECT_EQ(statusWords(), (std::vector<uint32_t>{0x2000021, 0x2000001, 0x2000023}));
  EXPECT_EQ(g_worked, (std::vector<int16_t>{1100, 1400}));   // nothing at 1200
}

TEST_F(Driver, HostAnswersAtTheStartArePassedOn) {
  hs::wizard::queueStartAnswer(0x2000012);
  hs::wizard::queueStartAnswer(-1);
  ASSERT_TRUE(hs::wizard::start("frametest"));   // the host answered 1100 itself
  EXPECT_TRUE(g_worked.empty());
  ASSERT_TRUE(hs::wizard::point({1, 1, 0}));     // the host abandons the step
  EXPECT_FALSE(hs::wizard::active());
  EXPECT_TRUE(g_worked.empty());
  EXPECT_EQ(statusWords(), (std::vector<uint32_t>{0x2000012, 0}));
}

TEST_F(Driver, AMatrixRefusalKeepsTheReasonInTheEvent) {
  acmdSteps_frametest.status = 0;
  hs::wizard::refuseMatrix(0x12345);
  tagBCD_IF_Item item{};
  item.counter = 1100;
  EXPECT_EQ(frametestDriver(&item), 0);
  EXPECT_EQ(item.counter, 1101);
  EXPECT_EQ(item.error, 0x12345);
  EXPECT_EQ(acmdSteps_frametest.status, 1);
  EXPECT_TRUE(g_worked.empty());
  EXPECT_EQ(diagErrors(), (std::vector<uint32_t>{base() | (kSite + 9)}));
}

TEST_F(Driver, FailuresAreReportedAtTheirSitesAndTheCounterAlwaysGrows) {
  struct Case {
    const char* what;
    int16_t counter;
    int16_t stepNo;     // acmdStepNo before the event
    int16_t reqStep;    // read at 1600 only
    uint32_t site;
    int calls502;
    int32_t error;      // the event's error afterwards
  } cases[] = {
      {"a step answering 2", 1100, 502, 0, kSite + 17, 1, 0},
      {"the requested step at 1600 comes first", 1600, 501, 502, kSite + 17, 1, 0},
      {"an empty step is not called", 1600, 501, 503, kSite + 17, 0, 0},
      {"a step not built yet is not called and says so", 1600, 501, 505, kSite + 17, 0,
       ERROR_CALL_NOT_IMPLEMENTED},
      {"a step outside the command", 1600, 501, 506, kSite, 0, 0},
      {"an unknown phase ends no event", 1250, 501, 0, kSite + 17, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hs::clearEvents();
    g_calls502 = 0;
    acmdSteps_frametest.stepNo = c.stepNo;
    tagBCD_IF_Item item{};
    item.counter = c.counter;
    item.reqStep = c.reqStep;
    EXPECT_EQ(frametestDriver(&item), 0);
    EXPECT_EQ(item.counter, c.counter + 1);
    EXPECT_EQ(g_calls502, c.calls502);
    EXPECT_EQ(item.error, c.error);
    EXPECT_EQ(diagErrors(), (std::vector<uint32_t>{base() | c.site}));
    EXPECT_TRUE(statusWords().empty());   // no step ended an event
  }
}

TEST_F(Driver, AStepWorksAsAtExecutionOnceInputWasGiven) {
  acmdSteps_frametest.stepNo = 501;
  tagBCD_IF_Item start{};
  start.counter = 1100;
  ASSERT_EQ(frametestDriver(&start), 1);   // the host initialises the record on this first start
  hs::clearEvents();
  g_worked.clear();
  tagBCD_IF_Item item{};
  item.counter = 1200;
  g_rec501.host.inputGiven = 1;
  g_answerAt1200 = 0x42000001;   // would show if the step worked at 1200
  EXPECT_EQ(frametestDriver(&item), 1);
  EXPECT_EQ(g_worked, (std::vector<int16_t>{1300}));
  EXPECT_EQ(statusWords(), (std::vector<uint32_t>{0x2000022}));
}

// The host starts the command at a step that answers 2: the driver fails it at site+17 and
// still moves the counter on, which the host checks on every event.
TEST_F(Driver, TheHostSeesAFailingStepEndTheStartWithoutAnAnswer) {
  EXPECT_FALSE(hs::wizard::start("frametest 502"));
  std::vector<std::string> errors = hs::wizard::takeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("did not start (step 502)"), std::string::npos) << errors[0];
  EXPECT_EQ(g_calls502, 1);
  // The run that did not start leaves no step behind for the next one.
  EXPECT_EQ(acmdSteps_frametest.stepNo, 0);
  EXPECT_EQ(diagErrors(), (std::vector<uint32_t>{base() | (kSite + 17)}));
  EXPECT_TRUE(statusWords().empty());
  EXPECT_FALSE(hs::wizard::active());
}

// The host tells a step that is not built yet from one that failed or stays empty by design.
TEST_F(Driver, TheHostNamesAStepThatIsNotBuiltYet) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"frametest 505", "command \"frametest\" is not built yet (step 505)"},
      // a step that failed names the report it logged: its source file and site
      {"frametest 503", "command \"frametest\" did not start (step 503): the step reported error at site 0x51 of "
                        ".\\ACD\\AcmdFrameTest.cpp"},
      {"frametest 502", "command \"frametest\" did not start (step 502): the step reported error at site 0x51 of "
                        ".\\ACD\\AcmdFrameTest.cpp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_FALSE(hs::wizard::start(c.text));
    std::vector<std::string> errors = hs::wizard::takeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], c.error);
    EXPECT_FALSE(hs::wizard::active());
  }
}

// A table that holds a name twice refuses every command the host asks for, also those whose
// name occurs once.
TEST_F(Driver, TheHostFindsNoCommandInATableWithANameTwice) {
  static const tagACMD_CmdEntry dup[] = {{"frametest", frametestDriver}, {"other", frametestDriver},
                                         {"frametest", frametestDriver}};
  static int16_t dupState = 0;
  hs::resetAll();
  hs::wizard::addLookup("dup", [](BCD_CmdSearchItem* r) {
    return acmdSearchTable(reinterpret_cast<tagACMD_SearchItem*>(r), dup, 3, &dupState);
  });
  for (const char* name : {"other", "frametest"}) {
    SCOPED_TRACE(name);
    SetLastError(0);
    EXPECT_FALSE(hs::wizard::start(name));
    std::vector<std::string> errors = hs::wizard::takeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("not found (error 0x25010002)"), std::string::npos) << errors[0];
    EXPECT_EQ(GetLastError(), ACMD_ERR_SEARCH_DUP);
  }
  EXPECT_EQ(dupState, ACMD_SEARCH_DUPLICATE);
  EXPECT_TRUE(g_worked.empty());
}

TEST_F(Driver, StepsAreFilledOnlyWithinTheCommand) {
  tagACMD_CmdSteps steps = {1, 0, {}, {}, 3, 0x50, ACMD_E(502), nullptr};
  EXPECT_TRUE(acmdSetStep(steps, 501, step502));
  EXPECT_TRUE(acmdSetStep(steps, 503, step502));
  EXPECT_FALSE(acmdSetStep(steps, 502, step502));   // stays empty
  EXPECT_FALSE(acmdSetStep(steps, 500, step502));
  EXPECT_FALSE(acmdSetStep(steps, 504, step502));
  EXPECT_EQ(steps.funcs[1], nullptr);
}

// Every command of the table whose steps are not built yet is found and refuses its steps
// without calling them; its step count bounds the steps it serves.
TEST_F(Driver, CommandsWithoutStepsRefuseThem) {
  const uint32_t tableBase = LDE_CSourceInfo(".\\ACD\\ACMDSRCH.cpp").base();
  int checked = 0;
  auto check = [&](tagACMD_CmdSteps& s, int16_t n, uint32_t site) {
    ++checked;
    for (int16_t req : {int16_t(500 + n), int16_t(500 + n + 1)}) {
      hs::clearEvents();
      tagBCD_IF_Item item{};
      item.counter = 1600;
      item.reqStep = req;
      EXPECT_EQ(acmdRunCommand(&item, s), 0);
      EXPECT_EQ(item.counter, 1601);
      uint32_t want = tableBase | uint32_t(req > 500 + n ? site : site + 17);
      EXPECT_EQ(diagErrors(), (std::vector<uint32_t>{want}));
    }
  };
#define ACMD_CHECK_COMMAND(row, ident, driver, n, site, empty)                                 \
  {                                                                                             \
    tagACMD_CmdSteps& s = acmdSteps_##ident;                                                  \
    bool untouched = s.source == nullptr;                                                       \
    for (BCD_StepFunc f : s.funcs) untouched = untouched && f == nullptr;                       \
    if (untouched) {                                                                            \
      SCOPED_TRACE(#ident);                                                                     \
      EXPECT_STREQ(acmdCmdTable[row].name, #ident);                                             \
      check(s, n, site);                                                                        \
    }                                                                                           \
  }
  ACMD_COMMAND_LIST(ACMD_CHECK_COMMAND)
#undef ACMD_CHECK_COMMAND
  // Once every command has steps of its own, a command's table emptied of them shows the same.
  if (checked == 0) {
    tagACMD_CmdSteps s = acmdSteps_kikiwiz;
    for (BCD_StepFunc& f : s.funcs) f = nullptr;
    s.source = nullptr;
    check(s, s.count, s.site);
  }
  EXPECT_GT(checked, 0);
}

}  // namespace

// The selection conditions the shared callbacks leave in the host's selection object, in the
// order they were allowed; the restoring one also sets the current input's work item words.
namespace {

TEST(SelectionConditions, EachCallbackAllowsItsKindsInOrder) {
  struct Case {
    const char* what;
    BCD_WizdFunc callback;
    std::vector<uint32_t> kinds;
  } cases[] = {
      {"members and components", acmdSelCondMemberAndComp, {0x500, 0x120}},
      {"components", acmdSelCondComp, {0x120}},
      {"developer kinds", acmdDebugSelCond, {0x500, 0x600, 0x480}},
      {"default", acmdSelCondRestoreDefault, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hs::resetAll();
    BGB_sCSel.AddSelFigCnd(0x70, 1);   // left from an earlier step
    BGB_sCSel.SetSelCheckFunc(1, nullptr, 1);
    tagBCD_InputItem items[2] = {};
    tagBCD_WIZD_Save rec{};
    rec.inputCount = 2;
    rec.inputItems = items;
    rec.curInput = 1;
    items[1].words[0] = 7;
    items[1].words[1] = 7;
    EXPECT_EQ(c.callback(nullptr, &rec), 0);
    EXPECT_EQ(BGB_sCSel.kinds, c.kinds);
    bool restoring = c.callback == acmdSelCondRestoreDefault;
    EXPECT_EQ(items[1].words[0], restoring ? 0 : 7);
    EXPECT_EQ(items[1].words[1], restoring ? 2 : 7);
    EXPECT_EQ(items[0].words[1], 0);
    EXPECT_EQ(BGB_sCSel.checkOn, restoring ? 0 : 1);
  }
}

TEST(StepRecordInit, ClearsTheInputAndResetWordAndSetsTheResetFlag) {
  tagBCD_WIZD_Save rec{};
  rec.inputGiven = 3;
  rec.resetWord = 9;
  rec.resetFlag = 0;
  rec.curInput = 1;
  EXPECT_EQ(acmdStepRecordInit(&rec), &rec);
  EXPECT_EQ(rec.inputGiven, 0);
  EXPECT_EQ(rec.resetWord, 0);
  EXPECT_EQ(rec.resetFlag, 1);
  EXPECT_EQ(rec.curInput, 1);
}

}  // namespace
