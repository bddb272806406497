// The wizard engine driven through a small command of two steps defined here: a driver shaped
// like the plug-ins' drivers (analysis, status matrix, step handler, counter + 1) and a step
// handler that answers each phase with a status word the test chooses.
#include <gtest/gtest.h>
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include <map>
#include "bclb_wizdcb.h"
#include "bfigelem.h"
#include "bgb_iflayer.h"
#include "bgb_layername.h"
#include "figstore.h"
#include "forms.h"
#include "bgb_reqtomain.h"
#include "framekit.h"
#include "wizard.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

namespace wz = hs::wizard;

struct Seen {
  int16_t phase;
  int32_t inputGiven;
  int32_t pickCount;
  int32_t curInput;
  uint32_t eventWord;
  int16_t zid;
};

uint8_t g_status = 1;
int16_t g_stepNo = 0;
int32_t g_matrix[2] = {0, 0};
tagBCD_PromptDef g_prompts[4];
tagBCD_PickDef g_pickDefs[4];
tagBCD_InputDef g_inputDefs[4];
tagBCD_InputWork g_work[4];
tagBCD_SelDef g_selDefs[4];
tagBCD_InputItem g_items[4];
tagBCD_WIZD_Save g_rec;
int g_initCalls = 0;
std::vector<Seen> g_seen;
std::vector<int16_t> g_steps;   // step number of every event that reached a handler
std::function<int32_t(tagBCD_IF_Item*)> g_answer;
bool g_skipCounter = false;
int32_t g_execError = 0;   // the error word the step hands back with its answer to phase 1300

tagBCD_WIZD_Save* initRecord(tagBCD_WIZD_Save* rec) {
  ++g_initCalls;
  rec->inputGiven = 0;
  rec->resetWord = 0;
  rec->resetFlag = 1;
  return rec;
}

int32_t genericAnswer(tagBCD_IF_Item* item) {
  switch (item->counter) {
    case 1100: return 0x2000021;
    case 1200: return BCD_TAKE_NEXT;
    case 1300: return 0x2000022;
    case 1400: return 0x2000023;
    case 1500: return 0x2000024;
    case 1600: return 0x2000025;
  }
  return 0;
}

int stepHandler(tagBCD_IF_Item* item) {
  int v = bclbWizdStart(item, &g_rec);
  if (v == -1) return bclbWizdEndFalse(item, &g_rec, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, &g_rec, v, 0, 0);
  g_seen.push_back({item->counter, g_rec.inputGiven, g_rec.pickCount, g_rec.curInput, BGB_sParmData.eventWord, item->word1});
  if (item->counter == 1200 && (BGB_sParmData.eventWord & 0x20000)) return bclbWizdEndTrue(item, &g_rec, 0x2000001, 0, 0);
  int32_t a = g_answer(item);
  if (a == 0) return 0;
  return bclbWizdEndTrue(item, &g_rec, a, item->counter == 1300 ? g_execError : 0, 0);
}

int driver(tagBCD_IF_Item* item) {
  if (item->counter == 1600) g_stepNo = item->reqStep;
  if (!bclbIfAnalyze(item, &g_status, &g_stepNo, 2, 500)) {
    item->counter++;
    return 0;
  }
  if (!bclbStatusMatrix(item->counter, g_status, g_matrix[g_stepNo - 501])) {
    g_status = 1;
    item->error = int32_t(GetLastError());
    item->counter++;
    return 0;
  }
  g_steps.push_back(g_stepNo);
  int r = stepHandler(item);
  if (!g_skipCounter) item->counter++;
  return r == 1;
}

int search(BCD_CmdSearchItem* req) {
  req->code = 1001;
  if (std::strcmp(req->name, "tcmd") == 0) {
    req->driver = driver;
    req->error = 0;
    return 1;
  }
  req->error = 0x25010003;
  return 0;
}

std::vector<int16_t> phases() {
  std::vector<int16_t> out;
  for (auto& s : g_seen) out.push_back(s.phase);
  return out;
}

int countEvents(const std::string& kind) {
  int n = 0;
  for (auto& e : hs::events()) n += e.kind == kind;
  return n;
}

class Wizard : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    g_status = 1;
    g_stepNo = 0;
    for (int i = 0; i < 4; ++i) {
      g_prompts[i] = {};
      g_selDefs[i] = {};
      g_items[i] = {};
      g_pickDefs[i] = {};
      g_inputDefs[i] = {};
    }
    g_rec = tagBCD_WIZD_Save{};
    g_rec.inputCount = 2;
    g_rec.initFunc = initRecord;
    g_rec.recordSize = int32_t(sizeof g_rec);
    g_rec.stepNoPtr = &g_stepNo;
    g_rec.statusPtr = &g_status;
    g_rec.matrixPtr = g_matrix;
    g_rec.promptDefs = g_prompts;
    g_rec.pickDefs = g_pickDefs;
    g_rec.inputDefs = g_inputDefs;
    g_rec.inputWork = g_work;
    g_rec.selDefs = g_selDefs;
    g_rec.inputItems = g_items;
    g_prompts[0] = {1, 0, 0, 0, 1, 17478, 0};
    g_prompts[1] = {1, 6, 0, 0, 1, 16909, 0};
    g_initCalls = 0;
    g_seen.clear();
    g_steps.clear();
    g_answer = genericAnswer;
    g_execError = 0;
    g_skipCounter = false;
    wz::addLookup("test", search);
  }
};

TEST(WizardStatus, DecodesEveryFamily) {
  struct Case {
    int32_t word;
    int phase;
    wz::Act act;
    int n;
    bool redraw;
  } cases[] = {
      {BCD_TAKE_NEXT, 1200, wz::Act::Take, 1, false},
      {BCD_TAKE_STAY, 1200, wz::Act::Take, 0, false},
      {bcdTake(7), 1200, wz::Act::Take, 7, false},
      {0xC2FFFFD, 1200, wz::Act::Take, -3, false},
      {0x4C300001, 1200, wz::Act::Take, 1, true},
      {0x4C2FFFFE, 1200, wz::Act::Take, -2, true},
      {BCD_ASK_AGAIN, 1200, wz::Act::Move, 0, false},
      {bcdMove(2), 1200, wz::Act::Move, 2, false},
      {0x82FFFFF, 1200, wz::Act::Move, -1, false},
      {0x82FFFFE, 1200, wz::Act::Move, -2, false},
      {0x48300000 - 3, 1200, wz::Act::Move, -3, true},
      {0x48300000, 1200, wz::Act::Move, 0, true},
      {bcdMove(1), 1200, wz::Act::Move, 1, false},
      {bcdMove(1), 1100, wz::Act::Started, 0, false},
      {0x2000021, 1100, wz::Act::Started, 0, false},
      {0x42000021, 1100, wz::Act::Started, 0, true},
      {0x40000000, 1100, wz::Act::Started, 0, true},
      {0x2000001, 1200, wz::Act::BackOut, 0, false},
      {0x42000001, 1200, wz::Act::BackOut, 0, true},
      {0x2000022, 1300, wz::Act::Executed, 0, false},
      {0x2000023, 1400, wz::Act::Ended, 0, false},
      {0x2000024, 1500, wz::Act::Suspended, 0, false},
      {0x2000025, 1600, wz::Act::Resumed, 0, false},
      {0x2000026, 1200, wz::Act::Posted, 0, false},
      {0x2000011, 1200, wz::Act::Preview, 0, false},
      {0x2000012, 1200, wz::Act::HostAnswered, 0, false},
      {0x42000012, 1200, wz::Act::HostAnswered, 0, true},
      {0x10000000, 1200, wz::Act::GoTo, 0, false},
      {0x10000001, 1200, wz::Act::GoTo, 1, false},
      {0, 1200, wz::Act::Unknown, 0, false},
      {1, 1200, wz::Act::Unknown, 0, false},
      {-1, 1200, wz::Act::Unknown, 0, false},
      {0x2000027, 1200, wz::Act::Unknown, 0, false},
      {0x7300001, 1200, wz::Act::Unknown, 0, false},
  };
  for (const Case& c : cases) {
    wz::Answer a = wz::decode(c.word, c.phase);
    EXPECT_EQ(a.act, c.act) << std::hex << c.word;
    if (c.act == wz::Act::Take || c.act == wz::Act::Move || c.act == wz::Act::GoTo) {
      EXPECT_EQ(a.n, c.n) << std::hex << c.word;
    }
    EXPECT_EQ(a.redraw, c.redraw) << std::hex << c.word;
  }
}

TEST_F(Wizard, RunsTwoInputsThenExecutesAndStartsOver) {
  ASSERT_TRUE(wz::start("tcmd"));
  EXPECT_EQ(g_initCalls, 1);
  EXPECT_EQ(g_steps.front(), 501);
  EXPECT_TRUE(wz::active());
  EXPECT_EQ(g_rec.pickList != nullptr, true);

  ASSERT_TRUE(wz::point({100, 200, 0}));
  ASSERT_EQ(g_seen.size(), 2u);
  EXPECT_EQ(g_seen[1].inputGiven, 0);
  EXPECT_EQ(g_seen[1].pickCount, 1);
  EXPECT_EQ(g_seen[1].eventWord, wz::EV_POINT);
  EXPECT_EQ(g_seen[1].zid, BGB_sCSys.curZid);
  EXPECT_EQ(BGB_sParmData.point.x, 100);
  EXPECT_EQ(g_items[0].point.y, 200);
  EXPECT_EQ(wz::currentInput(), 1);

  ASSERT_TRUE(wz::point({300, 400, 0}, 3));   // a point in drawing 3
  EXPECT_EQ(g_seen[2].zid, 3);
  EXPECT_EQ(g_rec.pickZid, 3);
  // input 1 given, then past the last input: the work, and the first input again
  EXPECT_EQ(phases(), (std::vector<int16_t>{1100, 1200, 1200, 1300}));
  EXPECT_EQ(g_seen[2].inputGiven, 1);
  EXPECT_EQ(g_seen[2].pickCount, 2);
  EXPECT_EQ(g_seen[3].pickCount, 2);
  EXPECT_EQ(wz::currentInput(), 0);
  EXPECT_EQ(g_rec.pickCount, 0);
  EXPECT_EQ(g_initCalls, 1);   // once per run, not per event
  EXPECT_FALSE(wz::hasErrors());

  // the next run of the same command initialises the record again
  ASSERT_TRUE(wz::end());
  EXPECT_FALSE(wz::active());
  ASSERT_TRUE(wz::start("tcmd"));
  EXPECT_EQ(g_initCalls, 2);
}

TEST_F(Wizard, TakeZeroKeepsPicksAndMoveBackDropsThem) {
  int n1200 = 0;
  g_answer = [&](tagBCD_IF_Item* it) -> int32_t {
    if (it->counter != 1200) return genericAnswer(it);
    ++n1200;
    if (n1200 == 1) return BCD_TAKE_STAY;   // more picks at input 0
    if (n1200 == 2) return BCD_TAKE_NEXT;   // take, on to input 1
    if (n1200 == 3) return 0x82FFFFF;   // back one, not taking
    return BCD_TAKE_NEXT;
  };
  ASSERT_TRUE(wz::start("tcmd"));
  wz::point({1, 0, 0});
  EXPECT_EQ(wz::currentInput(), 0);
  EXPECT_EQ(g_rec.pickCount, 1);
  wz::point({2, 0, 0});
  EXPECT_EQ(wz::currentInput(), 1);
  EXPECT_EQ(g_rec.pickCount, 2);
  wz::point({3, 0, 0});
  // back to input 0: the picks of input 0 and the refused one of input 1 are gone
  EXPECT_EQ(wz::currentInput(), 0);
  EXPECT_EQ(g_rec.pickCount, 0);
  EXPECT_FALSE(wz::hasErrors());
}

// The temporary segments of a gathering input: the line through the points given so far stays
// shown (locked to the preview colour) and follows the picks, a rubber segment runs from the last
// point to the cursor; the figure, like a lock the command put on the selection conditions, ends
// with the command.
TEST_F(Wizard, TemporarySegmentsAndTheSelectionLockEndWithTheirCommand) {
  g_answer = [](tagBCD_IF_Item* it) -> int32_t {
    if (it->counter == 1200) return BCD_TAKE_STAY;   // every point is kept at input 0
    return genericAnswer(it);
  };
  g_inputDefs[0].func2 = [](tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) -> int32_t {
    return bclbWizdCallBackTempFigSeg(item, rec);
  };
  auto live = [] {
    std::vector<hs::fig::TempDisplay> out;
    for (const hs::fig::TempDisplay& d : hs::fig::tempDisplays())
      if (d.live) out.push_back(d);
    return out;
  };
  ASSERT_TRUE(wz::start("tcmd"));
  BGB_sCSel.SetActSelCndLock(1);
  EXPECT_EQ(BGB_sCSel.SetPickMode(1, 1), 0);   // refused while locked
  wz::point({0, 0, 0});
  wz::move({100, 50, 0});
  EXPECT_TRUE(live().empty());   // one point: no line yet
  ASSERT_EQ(hs::fig::lastRubberBand().size(), 1u);
  EXPECT_EQ(hs::fig::lastRubberBand()[0].front().x, 0);
  EXPECT_EQ(hs::fig::lastRubberBand()[0].back().x, 100);
  wz::point({1000, 0, 0});
  wz::point({1000, 2000, 0});
  wz::move({1500, 2500, 0});
  auto shown = live();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].color, 0x7F100011u);
  ASSERT_EQ(shown[0].shapes.size(), 1u);
  ASSERT_EQ(shown[0].shapes[0].size(), 3u);
  EXPECT_EQ(shown[0].shapes[0][1].x, 1000);
  EXPECT_EQ(shown[0].shapes[0][2].y, 2000);
  EXPECT_EQ(hs::fig::lastRubberBand()[0].front().y, 2000);   // from the last point
  EXPECT_EQ(hs::fig::lastRubberBand()[0].back().x, 1500);
  wz::move({1600, 2500, 0});
  EXPECT_EQ(live().size(), 1u);   // the same points: the same figure
  EXPECT_EQ(live()[0].handle, shown[0].handle);
  ASSERT_TRUE(wz::key(wz::Key::Escape));
  ASSERT_TRUE(wz::key(wz::Key::Escape));
  EXPECT_FALSE(wz::active());
  EXPECT_TRUE(live().empty());
  EXPECT_EQ(bclbWizdTempFigKillAll(), 0);   // nothing left to remove
  EXPECT_EQ(BGB_sCSel.SetPickMode(1, 1), 1);   // the lock ended with the command
}

// The fixed form of a point input: the host asks the input's callback when the input begins and
// after every point, shows the form handed over (locked to the preview colour) in the window of
// the picks, replaces it when the callback hands another, and takes it away when the callback
// hands none, at an input without the callback and at the end of the command.
TEST_F(Wizard, TheFixedFormFollowsThePointsGivenAndEndsWithTheCommand) {
  g_answer = [](tagBCD_IF_Item* it) -> int32_t {
    if (it->counter == 1200 && g_rec.curInput == 0) return BCD_TAKE_STAY;
    return genericAnswer(it);
  };
  static int calls;
  calls = 0;
  bclbWizdSetFixFormFunc(&g_rec, 0, [](tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) -> int32_t {
    ++calls;
    if (!rec->pickList || rec->pickList->GetSize() < 2) {
      bclbWizdSetFixForm(rec, nullptr);
      return 0;
    }
    B_CFormVctPt f;
    for (uint32_t i = 0; i < rec->pickList->GetSize(); ++i) f.Add(rec->pickList->GetAt(i)->point);
    B_CListForm list;
    list.Entry(f);
    bclbWizdSetFixForm(rec, &list);
    return 0;
  });
  auto live = [] {
    std::vector<hs::fig::TempDisplay> out;
    for (const hs::fig::TempDisplay& d : hs::fig::tempDisplays())
      if (d.live && d.color == 0x7F100011u) out.push_back(d);
    return out;
  };
  ASSERT_TRUE(wz::start("tcmd"));
  EXPECT_EQ(calls, 1);   // asked as the input begins
  wz::point({0, 0, 0});
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(live().empty());   // one point: the callback hands none
  wz::point({1000, 0, 0});
  ASSERT_EQ(live().size(), 1u);
  ASSERT_EQ(live()[0].shapes.size(), 1u);
  EXPECT_EQ(live()[0].shapes[0].size(), 2u);
  wz::move({1200, 300, 0});
  EXPECT_EQ(calls, 3);   // once a point; a move is the drag's, not the fixed form's
  wz::point({1000, 2000, 0});
  ASSERT_EQ(live().size(), 1u);   // the new form replaced the old one
  ASSERT_EQ(live()[0].shapes[0].size(), 3u);
  EXPECT_EQ(live()[0].shapes[0][2].y, 2000);
  ASSERT_TRUE(wz::key(wz::Key::Escape));
  ASSERT_TRUE(wz::key(wz::Key::Escape));
  EXPECT_FALSE(wz::active());
  EXPECT_TRUE(live().empty());
  bclbWizdSetFixFormFunc(&g_rec, 0, nullptr);
}

// The base point a step writes for its next drag belongs to its command: a command that ends,
// by its own answer or by the end phase, leaves none for the next one.
TEST_F(Wizard, BasePointEndsWithItsCommand) {
  g_answer = [](tagBCD_IF_Item* it) -> int32_t {
    if (it->counter == 1200) {
      BGB_sParmData.hasPoint2 = 1;
      BGB_sParmData.point2 = tagRPT{7, 8};
      return BCD_TAKE_NEXT;
    }
    return genericAnswer(it);
  };
  ASSERT_TRUE(wz::start("tcmd"));
  wz::point({1, 0, 0});
  EXPECT_EQ(BGB_sParmData.hasPoint2, 1);
  ASSERT_TRUE(wz::key(wz::Key::Escape));   // back out to the first input: the command goes on
  EXPECT_TRUE(wz::active());
  ASSERT_TRUE(wz::key(wz::Key::Escape));   // the end
  EXPECT_FALSE(wz::active());
  EXPECT_EQ(BGB_sParmData.hasPoint2, 0);
}

TEST_F(Wizard, BackOutRestartsThenEnds) {
  ASSERT_TRUE(wz::start("tcmd"));
  wz::point({1, 0, 0});
  ASSERT_EQ(wz::currentInput(), 1);
  ASSERT_TRUE(wz::key(wz::Key::Back));   // 0x20000 at input 1: back out to the first input
  EXPECT_EQ(g_seen.back().eventWord, wz::EV_CANCEL);
  EXPECT_EQ(wz::currentInput(), 0);
  EXPECT_EQ(g_rec.pickCount, 0);
  EXPECT_TRUE(wz::active());
  ASSERT_TRUE(wz::key(wz::Key::Back));   // at the first input with nothing taken: the end
  EXPECT_FALSE(wz::active());
  EXPECT_EQ(g_seen.back().phase, 1400);
}

// A back-out returns to the input the step came from, one input at a time, each time dropping
// the picks of that input: over a move of two inputs it goes back the whole move, and a further
// back-out goes on back to the first input, which starts over.
TEST_F(Wizard, BackOutReturnsToThePreviousInput) {
  g_rec.inputCount = 4;
  std::vector<int32_t> inputs;   // the inputs the step was given, in order
  g_answer = [&](tagBCD_IF_Item* it) -> int32_t {
    if (it->counter != 1200) return genericAnswer(it);
    inputs.push_back(g_rec.curInput);
    return g_rec.curInput == 0 ? bcdTake(2) : BCD_TAKE_NEXT;   // input 0 goes on to input 2
  };
  ASSERT_TRUE(wz::start("tcmd"));
  wz::point({1, 0, 0});
  ASSERT_EQ(wz::currentInput(), 2);
  wz::point({2, 0, 0});
  ASSERT_EQ(wz::currentInput(), 3);
  ASSERT_EQ(g_rec.pickCount, 2);
  ASSERT_TRUE(wz::key(wz::Key::Escape));   // from input 3 back to input 2, its point dropped
  EXPECT_EQ(g_seen.back().eventWord, wz::EV_CANCEL);
  EXPECT_EQ(wz::currentInput(), 2);
  EXPECT_EQ(g_rec.pickCount, 1);
  wz::point({3, 0, 0});                    // the next point is input 2's again
  EXPECT_EQ(wz::currentInput(), 3);
  EXPECT_EQ(g_rec.pickCount, 2);
  ASSERT_TRUE(wz::key(wz::Key::Escape));
  ASSERT_TRUE(wz::key(wz::Key::Escape));   // from input 2 back over the move to input 0
  EXPECT_EQ(wz::currentInput(), 0);
  EXPECT_EQ(g_rec.pickCount, 0);
  EXPECT_TRUE(wz::active());
  wz::point({4, 0, 0});
  EXPECT_EQ(wz::currentInput(), 2);
  EXPECT_EQ(inputs, (std::vector<int32_t>{0, 2, 2, 0}));
  ASSERT_TRUE(wz::key(wz::Key::Escape));
  ASSERT_TRUE(wz::key(wz::Key::Escape));   // at the first input with nothing taken: the end
  EXPECT_FALSE(wz::active());
  EXPECT_EQ(g_seen.back().phase, 1400);
  EXPECT_FALSE(wz::hasErrors());
}

TEST_F(Wizard, EscapeAtFirstInputEndsWithPhase1400) {
  ASSERT_TRUE(wz::start("tcmd"));
  ASSERT_TRUE(wz::key(wz::Key::Escape));
  EXPECT_EQ(phases(), (std::vector<int16_t>{1100, 1400}));
  EXPECT_FALSE(wz::active());
}

TEST_F(Wizard, UnknownAnswerIsLoggedAndFailsTheRun) {
  g_answer = [](tagBCD_IF_Item* it) -> int32_t { return it->counter == 1200 ? 0x7300001 : genericAnswer(it); };
  ASSERT_TRUE(wz::start("tcmd"));
  wz::point({1, 0, 0});
  EXPECT_FALSE(wz::active());
  auto errors = wz::takeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("0x07300001"), std::string::npos);
  bool diag = false;
  for (auto& e : hs::events()) diag = diag || (e.kind == "diag" && e.code == 0x7300001);
  EXPECT_TRUE(diag);
}

// A step that ends its work with an error word (its change refused) answers the phase all the
// same; the error is a diagnostic of the command, and work ended without one leaves none.
TEST_F(Wizard, AnErrorWordWithTheAnswerIsADiagnostic) {
  auto diags = [] {
    std::vector<hs::Event> out;
    for (auto& e : hs::events())
      if (e.kind == "diag") out.push_back(e);
    return out;
  };
  ASSERT_TRUE(wz::start("tcmd"));
  ASSERT_TRUE(wz::point({1, 0, 0}));
  ASSERT_TRUE(wz::point({2, 0, 0}));
  EXPECT_TRUE(diags().empty());
  g_execError = 0x2103000F;
  ASSERT_TRUE(wz::point({1, 0, 0}));
  ASSERT_TRUE(wz::point({2, 0, 0}));
  EXPECT_EQ(phases(), (std::vector<int16_t>{1100, 1200, 1200, 1300, 1200, 1200, 1300}));
  EXPECT_TRUE(wz::active());   // the command goes on at its first input
  const std::vector<hs::Event> d = diags();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(uint32_t(d[0].code), 0x2103000Fu);
  EXPECT_NE(d[0].detail.find("\"tcmd\" phase 1300"), std::string::npos) << d[0].detail;
  EXPECT_FALSE(wz::hasErrors());
}

TEST_F(Wizard, DriverThatDoesNotCountItsEventIsAnError) {
  g_skipCounter = true;
  wz::start("tcmd");
  auto errors = wz::takeErrors();
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("counter"), std::string::npos);
}

TEST_F(Wizard, InputWithoutRunningCommandFails) {
  EXPECT_FALSE(wz::point({0, 0, 0}));
  EXPECT_FALSE(wz::key(wz::Key::Enter));
  EXPECT_EQ(wz::takeErrors().size(), 2u);
}

TEST_F(Wizard, LookupFailures) {
  EXPECT_FALSE(wz::start("nosuch"));
  EXPECT_FALSE(wz::start("averylongname"));   // 13 bytes: no room in the request
  auto errors = wz::takeErrors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("0x25010003"), std::string::npos);
  EXPECT_NE(errors[1].find("11 bytes"), std::string::npos);
  hs::resetAll();
  EXPECT_FALSE(wz::start("tcmd"));
  EXPECT_NE(wz::takeErrors()[0].find("no plug-in"), std::string::npos);
}

TEST_F(Wizard, CommandTextChoosesStepAndGivesArgument) {
  ASSERT_TRUE(wz::start("tcmd 502 ^100.5,200"));
  EXPECT_EQ(g_steps.front(), 502);
  EXPECT_EQ(g_stepNo, 502);
  ASSERT_EQ(g_seen.size(), 2u);
  EXPECT_EQ(g_seen[1].phase, 1200);
  EXPECT_EQ(BGB_sParmData.point.x, 100.5);
  EXPECT_EQ(BGB_sParmData.point.y, 200);
  hs::resetAll();
  wz::addLookup("test", search);
  EXPECT_FALSE(wz::start("tcmd 503"));   // the command has two steps
  EXPECT_FALSE(wz::active());
}

// A first word that is a number out of any step's range is the command's argument; it is
// never converted to an integer before its range is known.
TEST_F(Wizard, HugeOrUndefinedStepNumbersAreArguments) {
  for (const char* text : {"tcmd 5e30", "tcmd 1e400", "tcmd -inf", "tcmd nan", "tcmd 501.5", "tcmd 32768"}) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(wz::start(text));
    EXPECT_EQ(g_stepNo, 501);
    ASSERT_TRUE(wz::end());
  }
}

// Points from outside must be ones a drawing can hold.
TEST_F(Wizard, PointsOutOfRangeAreRefused) {
  ASSERT_TRUE(wz::start("tcmd"));
  const tagRPT3 bad[] = {{8589934590000.0, 0, 0}, {0, -__builtin_inf(), 0}, {0, 0, __builtin_nan("")}};
  for (const tagRPT3& p : bad) {
    EXPECT_FALSE(wz::point(p));
    EXPECT_FALSE(wz::move(p));
    EXPECT_FALSE(wz::pickAt(p));
    EXPECT_FALSE(wz::pickIdAt(1, p));
    auto errors = wz::takeErrors();
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("coordinates out of range"), std::string::npos);
  }
  EXPECT_EQ(wz::currentInput(), 0);
  EXPECT_TRUE(wz::point({hs::fig::kCoordLimit, -hs::fig::kCoordLimit, 0}));
}

TEST_F(Wizard, StartingAnotherCommandEndsTheRunningOne) {
  ASSERT_TRUE(wz::start("tcmd"));
  ASSERT_TRUE(wz::start("tcmd 502"));
  EXPECT_EQ(phases(), (std::vector<int16_t>{1100, 1400, 1100}));
  EXPECT_EQ(g_steps.back(), 502);
}

// A text with a leading at sign is a stage of the command chain in progress: the running command
// is suspended while the stage runs inside it and goes on by itself when the stage ends; a stage
// that cannot start gives the chain back at once.
TEST_F(Wizard, AStageOfACommandChainRunsInsideTheCommandThatPostedIt) {
  ASSERT_TRUE(wz::start("tcmd"));
  ASSERT_TRUE(wz::start("@tcmd 502"));
  EXPECT_EQ(phases(), (std::vector<int16_t>{1100, 1500, 1100}));
  EXPECT_EQ(g_steps.back(), 502);
  ASSERT_TRUE(wz::key(wz::Key::Escape));   // the stage ends: the hub goes on
  EXPECT_EQ(phases(), (std::vector<int16_t>{1100, 1500, 1100, 1400, 1600}));
  EXPECT_TRUE(wz::active());
  EXPECT_EQ(wz::currentStep(), 501);
  ASSERT_TRUE(wz::point({1, 1, 0}));        // it takes input again
  EXPECT_EQ(g_seen.back().phase, 1200);
  g_seen.clear();
  EXPECT_FALSE(wz::start("@nosuch 501"));
  EXPECT_EQ(phases(), (std::vector<int16_t>{1500, 1600}));
  EXPECT_TRUE(wz::active());
  EXPECT_EQ(wz::currentStep(), 501);
  wz::takeErrors();
}

// A command typed while another is suspended runs inside it: the suspended one is not ended, is
// the current command again (still suspended) once the inner one ends, and goes on when resumed.
TEST_F(Wizard, ACommandStartedWhileAnotherIsSuspendedRunsInsideIt) {
  ASSERT_TRUE(wz::start("tcmd"));
  ASSERT_TRUE(wz::suspend());
  ASSERT_TRUE(wz::start("tcmd 502"));
  EXPECT_EQ(phases(), (std::vector<int16_t>{1100, 1500, 1100}));
  ASSERT_TRUE(wz::key(wz::Key::Escape));   // the inner command ends
  EXPECT_EQ(phases(), (std::vector<int16_t>{1100, 1500, 1100, 1400}));
  EXPECT_TRUE(wz::active());
  EXPECT_EQ(wz::currentStep(), 501);
  EXPECT_FALSE(wz::point({1, 1, 0}));      // still suspended
  EXPECT_NE(wz::takeErrors().back().find("is suspended"), std::string::npos);
  ASSERT_TRUE(wz::resume());
  ASSERT_TRUE(wz::point({1, 1, 0}));
  EXPECT_EQ(g_seen.back().phase, 1200);
  EXPECT_EQ(g_initCalls, 2);               // the outer record was not initialised again
  // Ending while a command runs inside a suspended one ends both, the inner one first.
  ASSERT_TRUE(wz::suspend());
  ASSERT_TRUE(wz::start("tcmd 502"));
  g_seen.clear();
  wz::end();
  EXPECT_EQ(phases(), (std::vector<int16_t>{1400, 1400}));
  EXPECT_FALSE(wz::active());
}

TEST_F(Wizard, MatrixRefusalSetsTheLastError) {
  wz::refuseMatrix(0x2103000F);
  wz::start("tcmd");
  EXPECT_FALSE(wz::active());
  EXPECT_EQ(GetLastError(), 0x2103000Fu);
  EXPECT_TRUE(g_seen.empty());
  EXPECT_EQ(g_status, 1);
}

TEST_F(Wizard, ScriptedStartAnswers) {
  wz::queueStartAnswer(0x2000012);   // the host answers the start itself
  ASSERT_TRUE(wz::start("tcmd"));
  EXPECT_TRUE(wz::active());
  EXPECT_TRUE(g_seen.empty());
  EXPECT_EQ(wz::lastStatus(), 0x2000012);
  wz::queueStartAnswer(-1);          // abandoned: the step ends the event as failed
  wz::point({0, 0, 0});
  EXPECT_FALSE(wz::active());
  EXPECT_FALSE(wz::hasErrors());
}

TEST_F(Wizard, SuspendAndResumeAskForTheStep) {
  ASSERT_TRUE(wz::start("tcmd 502"));
  g_stepNo = 0;
  ASSERT_TRUE(wz::suspend());
  const int prompts = countEvents("prompt");
  ASSERT_TRUE(wz::resume());
  EXPECT_EQ(countEvents("prompt"), prompts + 1);   // the waiting input's guidance shown again
  EXPECT_EQ(phases(), (std::vector<int16_t>{1100, 1500, 1600}));
  EXPECT_EQ(g_steps.back(), 502);    // the driver took the requested step of event 1600
  ASSERT_TRUE(wz::point({1, 1, 0}));
  EXPECT_EQ(g_seen.back().phase, 1200);
}

// A step that finds at resume that what it worked on changed moves back to an earlier input: the
// command is no longer suspended and takes that input.
TEST_F(Wizard, AResumeAnsweredWithAMoveGoesOnAtThatInput) {
  g_answer = [](tagBCD_IF_Item* item) -> int32_t {
    if (item->counter == 1600) return 0x82FFFFF;   // one input back
    return genericAnswer(item);
  };
  ASSERT_TRUE(wz::start("tcmd"));
  ASSERT_TRUE(wz::point({1, 1, 0}));
  EXPECT_EQ(wz::currentInput(), 1);
  ASSERT_TRUE(wz::suspend());
  ASSERT_TRUE(wz::resume());
  EXPECT_EQ(wz::currentInput(), 0);
  ASSERT_TRUE(wz::point({2, 2, 0}));   // taken: the command is not suspended
  EXPECT_EQ(g_seen.back().phase, 1200);
}

int g_condCalls = 0;
int g_trackCalls = 0;
int g_backCalls = 0;
int selCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  ++g_condCalls;
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x500, 1);
  rec->inputItems[rec->curInput].words[1] = 2;
  return 0;
}
int track(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  ++g_trackCalls;
  rec->inputValue.pt = BGB_sCSys.curPoint;
  return 0;
}
int backCallback(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  ++g_backCalls;
  return 0;
}

TEST_F(Wizard, CallbacksOfTheInputs) {
  g_condCalls = g_trackCalls = g_backCalls = 0;
  g_selDefs[0].selCond = selCond;
  g_inputDefs[1].func2 = track;
  g_pickDefs[1].callback = backCallback;
  ASSERT_TRUE(wz::start("tcmd"));
  EXPECT_EQ(g_condCalls, 1);
  EXPECT_EQ(g_items[0].words[1], 2);
  EXPECT_EQ(BGB_sCSel.kinds, (std::vector<uint32_t>{0x500}));
  wz::move({5, 5, 0});
  EXPECT_EQ(g_trackCalls, 0);          // input 0 has no tracking callback
  wz::point({1, 2, 0});
  wz::move({7, 8, 0});
  EXPECT_EQ(g_trackCalls, 1);
  EXPECT_EQ(g_rec.inputValue.pt.x, 7);
  tagRPT mouse;
  EXPECT_EQ(bclbGetMousePos(&mouse, BGB_sCSys.curZid), 1);
  EXPECT_EQ(mouse.y, 8);
  EXPECT_EQ(bclbGetMousePos(&mouse, 77), 0);   // no such drawing
  wz::key(wz::Key::Back);
  EXPECT_EQ(g_backCalls, 1);
  EXPECT_EQ(g_condCalls, 2);           // input 0 begins again
  EXPECT_GE(countEvents("prompt"), 3);
}

int g_picksAtBack = -1;
// An input that gathers points (each taken with its picks kept) steps back over its last point:
// the back callback sees the pick list as it was, the last point goes and the same input goes
// on with the others; with none of its own points left the back key backs out as a cancel does.
TEST_F(Wizard, BackKeyTakesBackTheLastPointOfAGatheringInput) {
  g_pickDefs[1].callback = [](tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
    ++g_backCalls;
    g_picksAtBack = rec->pickCount;
    return 0;
  };
  g_backCalls = 0;
  g_answer = [](tagBCD_IF_Item* it) -> int32_t {
    if (it->counter != 1200) return genericAnswer(it);
    return g_rec.inputGiven == 0 ? BCD_TAKE_NEXT : BCD_TAKE_STAY;   // one point, then points gathered
  };
  ASSERT_TRUE(wz::start("tcmd"));
  wz::point({0, 0, 0});
  wz::point({1, 0, 0});
  wz::point({2, 0, 0});
  wz::point({3, 0, 0});
  ASSERT_EQ(wz::currentInput(), 1);
  ASSERT_EQ(g_rec.pickCount, 4);
  const size_t events = g_seen.size();
  ASSERT_TRUE(wz::key(wz::Key::Back));
  EXPECT_EQ(g_picksAtBack, 4);
  EXPECT_EQ(g_seen.size(), events);   // the step is not told of a cancel
  EXPECT_EQ(wz::currentInput(), 1);
  ASSERT_EQ(g_rec.pickCount, 3);
  EXPECT_EQ(g_rec.pickList->GetAt(2)->point.x, 2);
  wz::point({5, 0, 0});
  EXPECT_EQ(g_rec.pickCount, 4);
  EXPECT_EQ(g_rec.pickList->GetAt(3)->point.x, 5);
  // Back to the first point, then a back with no point of the input's own: a cancel.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(wz::key(wz::Key::Back));
  EXPECT_EQ(g_rec.pickCount, 1);
  EXPECT_EQ(wz::currentInput(), 1);
  ASSERT_TRUE(wz::key(wz::Key::Back));
  EXPECT_EQ(g_seen.back().eventWord, wz::EV_CANCEL);
  EXPECT_EQ(wz::currentInput(), 0);
  EXPECT_EQ(g_rec.pickCount, 0);
  EXPECT_EQ(g_backCalls, 5);
  EXPECT_TRUE(wz::active());
}

int g_filterAnswer = 0;
int g_filterCalls = 0;
int pickFilter(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  ++g_filterCalls;
  return g_filterAnswer;
}
int onlyMembers(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x500, 1);
  return 0;
}

B_FigNode* addLine(uint32_t kind, tagRPT3 a, tagRPT3 b) {
  BGB_CZum* zum = hs::fig::currentDrawing();
  B_CFormVctPt form;
  form.Add(a);
  form.Add(b);
  return bobjCreate(zum->firstSheet, kind, 5, &form, 0);
}

TEST_F(Wizard, PicksGoThroughConditionsAndFilter) {
  g_filterCalls = 0;
  g_filterAnswer = BCD_ASK_AGAIN;
  g_selDefs[0].selCond = onlyMembers;
  g_selDefs[0].pickFilter = pickFilter;
  B_FigNode* member = addLine(0x500, {0, 0, 0}, {100, 0, 0});
  B_FigNode* comp = addLine(0x120, {0, 50, 0}, {100, 50, 0});
  ASSERT_TRUE(member && comp);
  ASSERT_TRUE(wz::start("tcmd"));

  ASSERT_TRUE(wz::pickId(comp->id));      // a component: refused by the conditions
  EXPECT_EQ(g_filterCalls, 0);
  ASSERT_TRUE(wz::pickAt({50, 50, 0}));   // nothing of an allowed kind there
  ASSERT_TRUE(wz::pickId(member->id));    // refused by the step's filter
  EXPECT_EQ(g_filterCalls, 1);
  EXPECT_EQ(g_seen.size(), 1u);           // no input event reached the step
  EXPECT_EQ(g_rec.pickCount, 0);
  EXPECT_EQ(wz::currentInput(), 0);

  g_filterAnswer = 0;
  ASSERT_TRUE(wz::pickAt({50, 0.5, 0}));
  ASSERT_EQ(g_seen.size(), 2u);
  EXPECT_EQ(g_seen[1].eventWord, wz::EV_PICK);
  EXPECT_EQ(g_seen[1].pickCount, 1);
  EXPECT_EQ(g_items[0].node, member);
  EXPECT_EQ(g_items[0].zid, BGB_sCSys.curZid);
  EXPECT_EQ((*g_rec.pickList)[0].node, member);
  EXPECT_EQ(wz::currentInput(), 1);
  EXPECT_FALSE(wz::hasErrors());

  EXPECT_FALSE(wz::pickId(99999));        // no such figure
  EXPECT_EQ(wz::takeErrors().size(), 1u);
}

// A pick of a named figure at a point: the figure named and the point given reach the step, also
// where two figures meet; a point beyond the pick aperture (10) of the figure fails the run.
TEST_F(Wizard, APickByIdAtAPointGivesThatFigureThere) {
  g_selDefs[0].selCond = onlyMembers;
  B_FigNode* along = addLine(0x500, {0, 0, 0}, {100, 0, 0});
  B_FigNode* up = addLine(0x500, {100, 0, 0}, {100, 100, 0});
  ASSERT_TRUE(along && up);
  ASSERT_TRUE(wz::start("tcmd"));
  const struct {
    const char* what;
    B_FigNode* figure;
    tagRPT3 at;
    bool taken;
  } cases[] = {
      {"off the figure, just past the aperture", along, {50, 11, 0}, false},
      {"beyond its end", along, {-11, 0, 0}, false},
      {"where the two meet: the one named", up, {100, 0, 0}, true},
      {"at the aperture's edge, not its first point", along, {40, -10, 0}, true},
  };
  int given = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.taken) {
      EXPECT_FALSE(wz::pickIdAt(c.figure->id, c.at));
      const auto errors = wz::takeErrors();
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].find("is not at"), std::string::npos) << errors[0];
      EXPECT_EQ(g_rec.pickCount, given);
      continue;
    }
    const int input = wz::currentInput();
    ASSERT_TRUE(wz::pickIdAt(c.figure->id, c.at));
    ++given;
    EXPECT_EQ(g_items[input].node, c.figure);
    EXPECT_EQ(g_items[input].point.x, c.at.x);
    EXPECT_EQ(g_items[input].point.y, c.at.y);
    EXPECT_EQ((*g_rec.pickList)[given - 1].node, c.figure);
  }
  EXPECT_FALSE(wz::hasErrors());
  EXPECT_FALSE(wz::pickIdAt(99999, {0, 0, 0}));   // no such figure
  EXPECT_EQ(wz::takeErrors().size(), 1u);
}

// A click away from every figure's points still picks a figure whose drawn line lies within the
// drawing's pick aperture (10), the nearest of them; farther away it picks nothing.
TEST_F(Wizard, APickOnADrawnLinePicksTheNearestWithinTheAperture) {
  g_selDefs[0].selCond = onlyMembers;
  g_selDefs[0].pickFilter = nullptr;
  B_FigNode* low = addLine(0x500, {0, 0, 0}, {100, 0, 0});
  B_FigNode* high = addLine(0x500, {0, 14, 0}, {100, 14, 0});
  addLine(0x120, {0, 9, 0}, {100, 9, 0});   // nearest of all, but of a kind not asked for
  ASSERT_TRUE(low && high);
  ASSERT_EQ(hs::fig::currentDrawing()->pickAperture, 10);
  struct Case {
    tagRPT3 at;
    B_FigNode* picked;
  } cases[] = {{{50, -10, 0}, low}, {{50, -10.5, 0}, nullptr}, {{50, 6.5, 0}, low},
               {{50, 7.5, 0}, high}, {{50, 24, 0}, high}, {{50, 25, 0}, nullptr}, {{111, 14, 0}, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at.y);
    ASSERT_TRUE(wz::start("tcmd"));
    g_seen.clear();
    ASSERT_TRUE(wz::pickAt(c.at));
    EXPECT_EQ(g_rec.pickCount, c.picked ? 1 : 0);
    if (c.picked && g_rec.pickCount == 1) {
      EXPECT_EQ((*g_rec.pickList)[0].node, c.picked);
    }
    ASSERT_TRUE(wz::end());
  }
}


// What a figure of the drawing below is drawn with, as a part engine gives a member's drawn
// lines: apart from the points its extent holds.
std::map<B_FigNode*, std::vector<std::vector<tagRPT3>>> g_drawn;
bool drawnLines(B_FigNode* node, std::vector<B_CForm>& forms, uint16_t* kind) {
  auto it = g_drawn.find(node);
  if (it == g_drawn.end()) return false;
  for (const auto& line : it->second) {
    B_CForm f;
    f.Set(BFORM_POLYLINE);
    f.Poly3() = line;
    forms.push_back(f);
  }
  *kind = BFIG_ELEM_PART_OUTLINE;
  return true;
}

B_FigNode* addFigure(uint32_t kind, std::initializer_list<tagRPT3> points) {
  B_CFormVctPt form;
  for (const tagRPT3& q : points) form.Add(q);
  return bobjCreate(hs::fig::currentDrawing()->firstSheet, kind, 5, &form, 0);
}

// The outline of a straight stretch of a 400-wide duct along x from x0 to x1 on y = 0: its two
// sides, its end lines and its axis.
std::vector<std::vector<tagRPT3>> ductAlongX(double x0, double x1) {
  return {{{x0, 200, 0}, {x1, 200, 0}}, {{x0, -200, 0}, {x1, -200, 0}}, {{x0, -200, 0}, {x0, 200, 0}},
          {{x1, -200, 0}, {x1, 200, 0}}, {{x0, 0, 0}, {x1, 0, 0}}};
}

int selectElements(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  onlyMembers(nullptr, nullptr);
  BGB_sCSel.SetPickMode(1);
  return 0;
}

// A click picks the figure drawn nearest under it. A 400-wide run from (0, 0) to (6000, 0) bends
// down to (6000, -2000); a damper sits in it between 2000 and 2500. The elbow's extent holds the
// points of the runs it was laid from, so it covers the whole first leg (from y -2000 to 200),
// while the straights' extents hold their axes only. A line on a locked layer lies just inside
// the damper's lower side.
TEST_F(Wizard, AClickPicksTheFigureDrawnNearestUnderIt) {
  static const bool registered = (hs::fig::registerElementSource(&drawnLines), true);
  (void)registered;
  g_drawn.clear();
  BGB_CZum* zum = hs::fig::currentDrawing();
  ASSERT_EQ(zum->pickAperture, 10);
  B_FigNode* elbow = addFigure(0x500, {{0, 0, 0}, {6000, 0, 0}, {6000, -2000, 0}, {5400, 200, 0}, {6200, 200, 0}});
  B_FigNode* first = addFigure(0x500, {{0, 0, 0}, {2000, 0, 0}});
  B_FigNode* damper = addFigure(0x500, {{2000, 0, 0}, {2500, 0, 0}});
  B_FigNode* second = addFigure(0x500, {{2500, 0, 0}, {5400, 0, 0}});
  B_FigNode* locked = addFigure(0x500, {{2000, -197, 0}, {2500, -197, 0}});
  // Beyond the run, a riser's lower bend, whose rim seen in plan runs through the level leg of its
  // upper bend: drawn as near there, the upper bend's extent holds the click.
  B_FigNode* lower = addFigure(0x500, {{8000, 0, 0}, {9000, 0, 0}});
  B_FigNode* upper = addFigure(0x500, {{9000, 0, 0}, {9500, 0, 0}});
  ASSERT_TRUE(elbow && first && damper && second && locked && lower && upper);
  g_drawn[lower] = {{{8000, 0, 0}, {9000, 0, 0}}, {{9100, -100, 0}, {9100, 100, 0}}};
  g_drawn[upper] = {{{9000, 0, 0}, {9500, 0, 0}}};
  g_drawn[elbow] = {{{5400, 200, 0}, {6200, 200, 0}, {6200, -600, 0}}, {{5400, -200, 0}, {5800, -200, 0}, {5800, -600, 0}},
                    {{5400, -200, 0}, {5400, 200, 0}}, {{5800, -600, 0}, {6200, -600, 0}},
                    {{5400, 0, 0}, {6000, 0, 0}, {6000, -600, 0}}};
  g_drawn[first] = ductAlongX(0, 2000);
  g_drawn[damper] = ductAlongX(2000, 2500);
  g_drawn[damper].push_back({{2100, -150, 0}, {2400, 150, 0}});   // its blade, the damper's symbol
  g_drawn[second] = ductAlongX(2500, 5400);
  const int32_t layer = bgbLayerAdd(zum, 4, "locked");
  ASSERT_EQ(bgbLayerSetState(zum, layer, BGB_LAYER_STATE_SHOWN), 1);
  hs::fig::data(locked)->layer = layer;

  const struct {
    const char* what;
    tagRPT3 at;
    B_FigNode* picked;
    bool byElement;
  } cases[] = {
      {"the damper's side, inside the elbow's extent", {2250, 200, 0}, damper, false},
      {"the same click in element pick mode", {2250, 200, 0}, damper, true},
      {"the damper's axis", {2300, 4, 0}, damper, false},
      {"the damper's blade, away from its sides and axis", {2150, -98, 0}, damper, false},
      {"a straight's side, away from its own extent and inside the elbow's", {1000, -200, 0}, first, false},
      {"a straight's side at the aperture, outside every extent", {4000, 210, 0}, second, false},
      {"the damper's side, the locked line nearer", {2250, -196, 0}, damper, false},
      {"a bend's rim over the leg of the next, drawn as near", {9100, 0, 0}, upper, false},
      {"nothing drawn there, inside the elbow's extent", {3000, -1000, 0}, elbow, false},
      {"nothing drawn there, the aperture passed", {4000, 211, 0}, nullptr, false},
      {"nothing there at all", {3000, 3000, 0}, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g_selDefs[0].selCond = c.byElement ? selectElements : onlyMembers;
    ASSERT_TRUE(wz::start("tcmd"));
    ASSERT_TRUE(wz::pickAt(c.at));
    ASSERT_EQ(g_rec.pickCount, c.picked ? 1 : 0);
    if (c.picked) {
      EXPECT_EQ((*g_rec.pickList)[0].node, c.picked);
    }
    ASSERT_TRUE(wz::end());
  }
  EXPECT_FALSE(wz::hasErrors());
  g_drawn.clear();
}
}  // namespace

namespace {

// A typed number reaches the input records as a 32-bit word held to its range; values beyond
// it, and undefined ones, never make an undefined conversion.
TEST_F(Wizard, TypedNumbersAreHeldToTheWordRange) {
  struct Case {
    double typed;
    int32_t word;
  };
  const Case cases[] = {
      {42.9, 42}, {-7.5, -7}, {1e300, INT32_MAX}, {-1e300, INT32_MIN}, {__builtin_nan(""), 0},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(wz::start("tcmd"));
    ASSERT_TRUE(wz::value(c.typed));
    EXPECT_EQ(g_items[0].value, c.word) << c.typed;
    EXPECT_EQ(g_rec.inputValue.num, c.word) << c.typed;
    ASSERT_TRUE(wz::end());
  }
}

}  // namespace

namespace {

// A step that asks at its start for its input phase at once (request kind 11) is given it
// without an input; a request left from an earlier start does not carry into the next one.
TEST_F(Wizard, ARequestForTheInputPhaseRunsItWithoutAnInput) {
  g_answer = [](tagBCD_IF_Item* item) -> int32_t {
    if (item->counter == 1100) {
      BGB_sReqToMain.request = 1;
      BGB_sReqToMain.kind = BGB_REQ_NO_INPUT;
    }
    return genericAnswer(item);
  };
  ASSERT_TRUE(wz::start("tcmd"));
  EXPECT_EQ(phases(), (std::vector<int16_t>{1100, 1200}));
  EXPECT_EQ(g_seen[1].inputGiven, 0);
  EXPECT_EQ(BGB_sReqToMain.kind, 0);   // taken by the host
  ASSERT_TRUE(wz::end());
  // Another kind, or a request that is not made, waits for the input as ever.
  for (int32_t request : {0, 1}) {
    g_seen.clear();
    g_answer = [request](tagBCD_IF_Item* item) -> int32_t {
      if (item->counter == 1100) {
        BGB_sReqToMain.request = request;
        BGB_sReqToMain.kind = request ? 12 : BGB_REQ_NO_INPUT;
      }
      return genericAnswer(item);
    };
    ASSERT_TRUE(wz::start("tcmd"));
    EXPECT_EQ(phases(), (std::vector<int16_t>{1100})) << request;
    ASSERT_TRUE(wz::end());
  }
}

}  // namespace
