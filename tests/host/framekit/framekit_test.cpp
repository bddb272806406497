// framekit: keyed messages in the event log, the input history, selection conditions.
#include <gtest/gtest.h>
#include "figstore.h"
#include "framekit.h"

namespace {

const hs::Event* lastOf(const std::string& kind) {
  const hs::Event* found = nullptr;
  for (auto& e : hs::events())
    if (e.kind == kind) found = &e;
  return found;
}

TEST(KeyedMessages, BoxIsLoggedWithInsertsAndTakesOkByDefault) {
  hs::resetAll();
  EXPECT_EQ(bmsgDispMsgBox(0), 0);   // nothing set: no box
  EXPECT_EQ(lastOf("keyed"), nullptr);
  const char* inserts[] = {"ｽﾄｯｸ分類", "12", nullptr};
  EXPECT_EQ(bmsgSet(0x500400C8, 4, inserts, 0), 1);
  EXPECT_EQ(hs::frame::lastKeyedCode(), 0x500400C8u);
  EXPECT_EQ(bmsgDispMsgBox(0), IDOK);
  const hs::Event* e = lastOf("keyed");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->code, 0x500400C8);
  EXPECT_EQ(e->text, std::string("ｽﾄｯｸ分類") + "\t12");
  EXPECT_EQ(e->answer, "ok");
  EXPECT_NE(e->detail.find("kind=4"), std::string::npos);
  EXPECT_TRUE(e->byDefault);
  EXPECT_EQ(bmsgDispMsgBox(0), 0);   // shown once
}

struct NoSayer : hs::UiSession {
  std::string seen;
  int answerMessageBox(const std::string& text, const std::string&, UINT) override {
    seen = text;
    return IDNO;
  }
  bool nextDialogAction(int, hs::DialogAction&) override { return false; }
};

TEST(KeyedMessages, SessionAnswersTheBox) {
  hs::resetAll();
  NoSayer session;
  hs::setUiSession(&session);
  bmsgSet(0x50040048, 4, nullptr, 0);
  EXPECT_EQ(bmsgDispMsgBox(0), IDNO);
  EXPECT_EQ(session.seen, "0x50040048");
  EXPECT_EQ(lastOf("keyed")->answer, "no");
  EXPECT_FALSE(lastOf("keyed")->byDefault);
  hs::setUiSession(nullptr);
}

TEST(KeyedMessages, StatusBarAndNotifications) {
  hs::resetAll();
  bmsgSet(0x40009, 8, nullptr, 0);
  EXPECT_EQ(bmsgDispStsBar(0), 1);
  const hs::Event* e = lastOf("statusbar");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->code, 0x40009);
  EXPECT_EQ(lastOf("keyed"), nullptr);
  bgbMsgNotify(63, 0, 0);
  ASSERT_NE(lastOf("notify"), nullptr);
  EXPECT_EQ(lastOf("notify")->code, 63);
}

TEST(InputHistory, DeletesOneEqualEntry) {
  hs::resetAll();
  auto& st = BGB_sCSys.execStatus;
  st.AddInputHistory("route 501");
  st.AddInputHistory("REIBAI 501");
  st.AddInputHistory("route 501");
  EXPECT_FALSE(st.DeleteInputHistory("reibai 501"));   // bytewise, case-sensitive
  EXPECT_TRUE(st.DeleteInputHistory("REIBAI 501"));
  EXPECT_TRUE(st.DeleteInputHistory("route 501"));
  EXPECT_EQ(st.InputHistory(), (std::vector<std::string>{"route 501"}));
  EXPECT_FALSE(st.DeleteInputHistory(nullptr));
}

int g_checked = 0;
int refuseOdd(B_FigNode* node, void*) {
  ++g_checked;
  return node->id % 2 == 0;
}

TEST(SelectionConditions, KindsAndCheckCallback) {
  hs::resetAll();
  B_FigNode member{}, comp{}, ext{};
  member.id = 2;
  member.kind = 0x500;
  comp.id = 3;
  comp.kind = 0x120;
  ext.id = 4;
  ext.kind = 0x500 | (1u << 18);   // kind word with a product extension
  BGB_CSel& sel = BGB_sCSel;
  sel.InitSelCnd();
  EXPECT_TRUE(sel.Accepts(&comp, nullptr));   // no condition: every kind
  sel.AddSelFigCnd(0x500, 1);
  EXPECT_TRUE(sel.Accepts(&member, nullptr));
  EXPECT_TRUE(sel.Accepts(&ext, nullptr));
  EXPECT_FALSE(sel.Accepts(&comp, nullptr));
  EXPECT_FALSE(sel.Accepts(nullptr, nullptr));

  sel.SaveActSelCnd();
  sel.SetSelCheckFunc(0, refuseOdd, 1);
  member.id = 5;
  EXPECT_FALSE(sel.Accepts(&member, nullptr));
  EXPECT_EQ(g_checked, 1);
  sel.SetSelCheckFunc(0, nullptr, 0);
  EXPECT_TRUE(sel.Accepts(&member, nullptr));
  sel.SetSelCheckFunc(0, refuseOdd, 1);
  sel.LoadActSelCnd();   // back to the saved conditions, without the check
  EXPECT_TRUE(sel.Accepts(&member, nullptr));
  sel.AddSelFigCnd(0x500, 0);
  EXPECT_TRUE(sel.kinds.empty());
}

}  // namespace
