// The host application with the test plug-in loaded: command texts posted with message 1724,
// the command box, menu commands and plug-in loading.
#include <gtest/gtest.h>
#include <cctype>
#include <cmath>
#include <cstring>
#include "codekit.h"
#include "zgb_drawslb.h"
#include "zgb_hideset.h"
#include "zgb_insert.h"
#include "zgb_kiban.h"
#include "framekit.h"
#include "hostapp.h"
#include "session.h"
#include "wizard.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

namespace wz = hs::wizard;

class HostApp : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    std::string error;
    ASSERT_TRUE(hs::app::loadPlugin("hstestplug", error)) << error;
    hs::app::ensureWindows();
  }
  void TearDown() override {
    wz::end();
    hs::resetAll();
  }
  static void post(const char* text) {
    PostMessageA(hs::mainWindow(), 1724, 2, reinterpret_cast<LPARAM>(text));
    hs::app::deliverPosted();
  }
};

// A command-bar panel hands its input back with message 1500: wParam 13 as Enter, wParam 8 as an
// input ended without what the panel asks for (the step reads it as a cancelled input); other
// codes do nothing.
TEST_F(HostApp, PanelEndsItsInputWithMessage1500) {
  post("tline 501");
  ASSERT_TRUE(wz::point({0, 0, 0}));
  ASSERT_EQ(wz::currentInput(), 1);
  struct Case {
    WPARAM code;
    uint32_t event;   // 0: no event reaches the step
    int input;
  };
  const Case cases[] = {{7, 0, 1}, {13, wz::EV_CONFIRM, 1}, {8, wz::EV_CANCEL, 0}};
  for (const Case& c : cases) {
    BGB_sParmData.eventWord = 0;
    PostMessageA(hs::mainWindow(), 1500, c.code, 0);
    hs::app::deliverPosted();
    EXPECT_EQ(BGB_sParmData.eventWord, c.event) << c.code;
    EXPECT_EQ(wz::currentInput(), c.input) << c.code;
  }
  EXPECT_TRUE(wz::active());
}

TEST_F(HostApp, MainWindowIsTheApplicationsMainWindow) {
  EXPECT_EQ(hs::mainWindow(), hs::app::mainFrame());
  EXPECT_EQ(bwndGetMainFrame(nullptr), hs::app::mainFrame());
  char caption[32];
  GetWindowTextA(hs::app::commandBox(), caption, sizeof caption);
  EXPECT_STREQ(caption, "ｺﾏﾝﾄﾞ入力");
  EXPECT_EQ(GetParent(hs::app::commandEdit()), hs::app::commandBox());
  EXPECT_EQ(GetParent(GetParent(hs::app::commandBox())), hs::app::mainFrame());
}

TEST_F(HostApp, CommandTextsOfMessage1724) {
  post("@tline 502");
  EXPECT_TRUE(wz::active());
  EXPECT_EQ(wz::currentStep(), 502);

  post("tline 501");   // ends step 502 with phase 1400 and starts step 501
  EXPECT_EQ(wz::currentStep(), 501);
  EXPECT_EQ(wz::lastStatus(), 0x2000021);

  ASSERT_TRUE(wz::point({0, 0, 0}));
  EXPECT_EQ(wz::currentInput(), 1);
  post("\r");          // Enter: no point, the step keeps its input
  EXPECT_EQ(BGB_sParmData.eventWord, wz::EV_CONFIRM);
  EXPECT_EQ(wz::currentInput(), 1);
  post("\b");          // back: out to the first input
  EXPECT_EQ(BGB_sParmData.eventWord, wz::EV_CANCEL);
  EXPECT_EQ(wz::currentInput(), 0);
  EXPECT_TRUE(wz::active());
  post("\b");          // back at the first input: the command ends
  EXPECT_FALSE(wz::active());
  EXPECT_EQ(wz::lastStatus(), 0x2000023);
  EXPECT_FALSE(wz::hasErrors());

  post("nosuch 501");
  auto errors = wz::takeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("nosuch"), std::string::npos);
}

// A number posted while a command waits at an input is typed into that input; with no command
// running it is a command name like any other text.
TEST_F(HostApp, NumberPostedAtAnInputAnswersIt) {
  post("tline 502");
  ASSERT_TRUE(wz::active());
  BGB_sParmData.eventWord = 0;
  post("-12");
  EXPECT_EQ(BGB_sParmData.eventWord & wz::EV_NUMBER, wz::EV_NUMBER);
  EXPECT_EQ(BGB_sParmData.value, -12);
  // Step 502 took the number as its layer and went on to the text it posts.
  EXPECT_EQ(wz::currentStep(), 501);
  EXPECT_FALSE(wz::hasErrors());
  wz::end();
  for (const char* text : {"3", "3a"}) {
    post(text);
    auto errors = wz::takeErrors();
    ASSERT_EQ(errors.size(), 1u) << text;
    EXPECT_NE(errors[0].find("not found"), std::string::npos) << text;
  }
}

TEST_F(HostApp, CommandBoxRunsItsTextOnEnter) {
  HWND edit = hs::app::commandEdit();
  SetWindowTextA(edit, "tline 502");
  PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 0x1C0000);
  EXPECT_FALSE(wz::active());   // nothing happens before the loop delivers it
  hs::app::deliverPosted();
  EXPECT_EQ(wz::currentStep(), 502);
  char buf[16];
  EXPECT_EQ(GetWindowTextA(edit, buf, sizeof buf), 0);   // the box is emptied

  // Enter sent directly to the box runs from the loop too
  SetWindowTextA(edit, "tline 501");
  SendMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(wz::currentStep(), 502);
  hs::app::deliverPosted();
  EXPECT_EQ(wz::currentStep(), 501);
  EXPECT_EQ(BGB_sCSys.execStatus.InputHistory(), (std::vector<std::string>{"tline 502", "tline 501"}));
}

TEST_F(HostApp, MenuCommandIsRecorded) {
  PostMessageA(hs::mainWindow(), WM_COMMAND, hs::app::kMenuCommandChain, 0);
  hs::app::deliverPosted();
  bool seen = false;
  for (auto& e : hs::events()) seen = seen || (e.kind == "menu" && e.code == 41008);
  EXPECT_TRUE(seen);
}

TEST_F(HostApp, PluginLoadingErrors) {
  struct Case {
    const char* name;
    const char* message;
  } cases[] = {
      {"", "no plug-in name"},
      {"../hstestplug", "bad plug-in name"},
      {"nosuchplug", "libnosuchplug.so not found"},
      {"host", "has no export Host_Search"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(hs::app::loadPlugin(c.name, error)) << c.name;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

}  // namespace

namespace {

// A strict reader of JSON text (RFC 8259): true when the whole text is one value.
class JsonCheck {
 public:
  explicit JsonCheck(const std::string& t) : s(t) {}
  bool whole() { return value() && (ws(), i == s.size()); }

 private:
  void ws() {
    while (i < s.size() && std::strchr(" \t\r\n", s[i])) ++i;
  }
  bool lit(const char* w) {
    const size_t n = std::strlen(w);
    if (s.compare(i, n, w) != 0) return false;
    i += n;
    return true;
  }
  bool digits() {
    const size_t from = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    return i > from;
  }
  bool number() {
    if (i < s.size() && s[i] == '-') ++i;
    if (i < s.size() && s[i] == '0') ++i;
    else if (!digits()) return false;
    if (i < s.size() && s[i] == '.' && (++i, !digits())) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
      ++i;
      if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
      if (!digits()) return false;
    }
    return true;
  }
  bool string() {
    if (s[i] != '"') return false;
    for (++i; i < s.size(); ++i) {
      if (s[i] == '"') return ++i, true;
      if (s[i] == '\\') ++i;
      else if (static_cast<unsigned char>(s[i]) < 0x20) return false;
    }
    return false;
  }
  bool value() {
    ws();
    if (i >= s.size()) return false;
    const char c = s[i];
    if (c == '{' || c == '[') {
      const char close = c == '{' ? '}' : ']';
      ++i;
      ws();
      if (i < s.size() && s[i] == close) return ++i, true;
      for (;;) {
        ws();
        if (c == '{' && (!string() || (ws(), !lit(":")))) return false;
        if (!value()) return false;
        ws();
        if (lit(",")) continue;
        return lit(std::string(1, close).c_str());
      }
    }
    if (c == '"') return string();
    return lit("true") || lit("false") || lit("null") || number();
  }
  const std::string& s;
  size_t i = 0;
};

// Settings that hold numbers which are not finite (a record read as it stood, or set by a
// caller) still give JSON: such a number is written null.
TEST_F(HostApp, SettingsNumbersThatAreNotFiniteAreNullInTheJson) {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  ASSERT_NE(zum, nullptr);
  ZGB_CShoki* s = ZGB_sCSys.GetShoki(zum);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(JsonCheck(hs::app::drawingGeneralJson(zum)).whole());
  const double nan = std::nan(""), inf = HUGE_VAL;
  s->bziDisp.riserOverhang = nan;
  s->general.curveRectBelow = -inf;
  s->scaleRows[3].flangeWidth = inf;
  zgbKiban(s)->height = nan;
  zgbHideSet(s)->cutDouble = nan;
  zgbInsertBlock(s)->reibai.limit[1] = inf;
  zgbDrawSlb(s)->entries[2].hatchWid[1] = nan;
  const std::string json = hs::app::drawingGeneralJson(zum);
  EXPECT_TRUE(JsonCheck(json).whole()) << json;
  EXPECT_EQ(json.find("nan"), std::string::npos);
  EXPECT_EQ(json.find("inf"), std::string::npos);
  EXPECT_NE(json.find("\"riserOverhang\":null"), std::string::npos);
  EXPECT_NE(json.find("\"curveRectBelow\":null"), std::string::npos);
  EXPECT_NE(json.find("\"height\":null"), std::string::npos);
}

}  // namespace
