// Message boxes: answered by the session, else by their default button; every box logged.
#include <gtest/gtest.h>
#include <deque>
#include "win32/win32.h"
#include "win32/win32_internal.h"

namespace {

// Stands in for the user: it hands out prepared answers in order and notes the text of each box it
// was asked about. MessageBoxA asks the installed session first and takes the default button when
// there is none or its answer is of no use. The tests read the outcome both from the return value
// and from the event log, and call resetAll first because no fixture does it for them.
class ScriptedSession : public hs::UiSession {
 public:
  std::deque<int> answers;
  std::vector<std::string> asked;
  int answerMessageBox(const std::string& text, const std::string&, UINT) override {
    asked.push_back(text);
    // Zero is no button id and means no answer, so a session that has run out leaves the box to
    // its default.
    if (answers.empty()) return 0;
    int a = answers.front();
    answers.pop_front();
    return a;
  }
  bool nextDialogAction(int, hs::DialogAction&) override { return false; }
};

TEST(MessageBox, DefaultButtonFollowsTypeAndDefaultFlag) {
  struct Case { UINT type; int expected; };
  const Case cases[] = {
      {MB_OK, IDOK},
      {MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2, IDCANCEL},
      {MB_YESNO, IDYES},
      {MB_YESNO | MB_DEFBUTTON2, IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      {MB_RETRYCANCEL, IDRETRY},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
      {MB_OK | MB_DEFBUTTON3, IDOK},   // a default beyond the buttons falls back to the first
  };
  for (const Case& c : cases) {
    // Empties the log, so that event 0 is the box of this row.
    hs::resetAll();
    EXPECT_EQ(MessageBoxA(nullptr, "text", "caption", c.type), c.expected) << c.type;
    ASSERT_EQ(hs::events().size(), 1u);
    EXPECT_TRUE(hs::events()[0].byDefault);
    EXPECT_EQ(hs::events()[0].answer, hs::buttonName(c.expected));
  }
}

TEST(MessageBox, SessionAnswersAndEveryBoxIsLogged) {
  hs::resetAll();
  ScriptedSession s;
  // One answer for each box below: OK overrides a default of Cancel, Yes is not on offer in an
  // MB_OK box, and 0 leaves the choice to the default, here the second button, No.
  s.answers = {IDOK, IDYES, 0};
  hs::setUiSession(&s);
  EXPECT_EQ(MessageBoxA(nullptr, "処理を中止しますか？", "確認", MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2), IDOK);
  // An answer the box does not offer cannot be given: the default stands.
  EXPECT_EQ(MessageBoxA(nullptr, "完了", nullptr, MB_OK), IDOK);
  EXPECT_EQ(MessageBoxA(nullptr, "続けますか", "確認", MB_YESNO | MB_DEFBUTTON2), IDNO);
  // The session is asked even about a box with a single button.
  EXPECT_EQ(s.asked.size(), 3u);

  std::vector<hs::Event> boxes;
  for (const hs::Event& e : hs::events())
    if (e.kind == "msgbox") boxes.push_back(e);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].text, "処理を中止しますか？");
  EXPECT_EQ(boxes[0].detail, "確認");
  EXPECT_EQ(boxes[0].answer, "ok");
  EXPECT_FALSE(boxes[0].byDefault);
  // A null caption is logged as "Error", the title Windows gives such a box.
  EXPECT_EQ(boxes[1].detail, "Error");
  // The session did answer, but with a button the box lacks, so this counts as answered by
  // default.
  EXPECT_TRUE(boxes[1].byDefault);
  EXPECT_EQ(boxes[2].answer, "no");
  hs::setUiSession(nullptr);
}

TEST(MessageBox, BeepIsLoggedAndButtonNamesRoundTrip) {
  hs::resetAll();
  EXPECT_TRUE(MessageBeep(MB_ICONHAND));
  ASSERT_EQ(hs::events().size(), 1u);
  EXPECT_EQ(hs::events()[0].kind, "beep");
  for (int id : {IDOK, IDCANCEL, IDYES, IDNO, IDRETRY}) EXPECT_EQ(hs::buttonFromName(hs::buttonName(id)), id);
  EXPECT_EQ(hs::buttonFromName("YES"), IDYES);
  // An unknown name gives 0, the same value that means no answer.
  EXPECT_EQ(hs::buttonFromName("maybe"), 0);
}

}  // namespace
