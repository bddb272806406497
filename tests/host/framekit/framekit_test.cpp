// framekit: keyed messages in the event log, the input history, selection conditions.
#include <gtest/gtest.h>
#include "figstore.h"
#include "framekit.h"
#include "bgb_sheetcontrol.h"
#include "binitsheet.h"
#include "figstore_internal.h"
#include "figstore_sheets.h"
#include "framekit_internal.h"
#include "win32/win32_internal.h"
#include "temp_folder.h"

namespace {

// Exercises the host's shared state without a window on screen: messages and notifications are
// checked through the event log, while selection, input history and drawings are read back
// directly. lastOf finds the newest log entry of a kind, or nullptr when there is none, which the
// tests also use to prove that nothing was logged. Its result points into the log, so it is read
// before more is logged or the log is reset. Because BGB_sCSys, BGB_sCSel and the log outlive a
// test, the tests using them begin with hs::resetAll().
const hs::Event* lastOf(const std::string& kind) {
  const hs::Event* found = nullptr;
  for (auto& e : hs::events())
    if (e.kind == kind) found = &e;
  return found;
}

// Setting a message and showing it are two steps: bmsgSet stores it, and bmsgDispMsgBox shows and
// uses it up, returning 0 when nothing is waiting.
TEST(KeyedMessages, BoxIsLoggedWithInsertsAndTakesOkByDefault) {
  hs::resetAll();
  EXPECT_EQ(bmsgDispMsgBox(0), 0);   // nothing set: no box
  EXPECT_EQ(lastOf("keyed"), nullptr);
  // The nullptr ends the list of inserts; the log joins the texts before it with a tab.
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
  // No session is set, so the box answers itself with OK and the entry is marked as answered by
  // default.
  EXPECT_TRUE(e->byDefault);
  EXPECT_EQ(bmsgDispMsgBox(0), 0);   // shown once
}

// A session that answers each message box with No and keeps its text. No differs from the default
// OK, so the test can tell who gave the answer.
struct NoSayer : hs::UiSession {
  std::string seen;
  int answerMessageBox(const std::string& text, const std::string&, UINT) override {
    seen = text;
    return IDNO;
  }
  // Returning false means there is no scripted action for a dialog.
  bool nextDialogAction(int, hs::DialogAction&) override { return false; }
};

TEST(KeyedMessages, SessionAnswersTheBox) {
  hs::resetAll();
  NoSayer session;
  hs::setUiSession(&session);
  bmsgSet(0x50040048, 4, nullptr, 0);
  EXPECT_EQ(bmsgDispMsgBox(0), IDNO);
  // Without inserts the session gets the message code in hexadecimal as the text.
  EXPECT_EQ(session.seen, "0x50040048");
  EXPECT_EQ(lastOf("keyed")->answer, "no");
  EXPECT_FALSE(lastOf("keyed")->byDefault);
  // The session lives on this test's stack, so it has to be taken out before the test returns;
  // otherwise the host would keep a pointer to a dead object.
  hs::setUiSession(nullptr);
}

// A message sent to the status bar is logged under its own kind, so it must not appear as a keyed
// box as well.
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

// Equal entries are kept side by side when added, and a deletion takes away one of them: of the
// two "route 501" one is still there at the end.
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

// Counts the calls of refuseOdd, so the test can see that the check really ran; it is global
// because the callback is a plain function.
int g_checked = 0;
// Nonzero accepts the figure: id 4 passes and id 5 is refused.
int refuseOdd(B_FigNode* node, void*) {
  ++g_checked;
  return node->id % 2 == 0;
}

// Accepts first needs a figure, then compares its kind with the conditions and asks the check
// callback if one is set.
TEST(SelectionConditions, KindsAndCheckCallback) {
  hs::resetAll();
  g_checked = 0;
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
  // The kind word of ext is 0x40500. It still meets the condition 0x500, so the extension bit at
  // position 18 takes no part in the comparison.
  EXPECT_TRUE(sel.Accepts(&ext, nullptr));
  EXPECT_FALSE(sel.Accepts(&comp, nullptr));
  EXPECT_FALSE(sel.Accepts(nullptr, nullptr));

  // Saved before the callback is set, so that loading later brings back the kind condition alone.
  sel.SaveActSelCnd();
  sel.SetSelCheckFunc(0, refuseOdd, 1);
  // The id becomes odd while the kind still fits, so a refusal can only come from the callback.
  member.id = 5;
  EXPECT_FALSE(sel.Accepts(&member, nullptr));
  EXPECT_EQ(g_checked, 1);
  sel.SetSelCheckFunc(0, nullptr, 0);
  EXPECT_TRUE(sel.Accepts(&member, nullptr));
  sel.SetSelCheckFunc(0, refuseOdd, 1);
  sel.LoadActSelCnd();   // back to the saved conditions, without the check
  // The id is still 5, so acceptance shows that loading removed the callback.
  EXPECT_TRUE(sel.Accepts(&member, nullptr));
  // A second argument of 0 takes the condition away again; 0x500 was the only one, so the list is
  // empty.
  sel.AddSelFigCnd(0x500, 0);
  EXPECT_TRUE(sel.kinds.empty());
}

}  // namespace

namespace {

// A refused call must leave no trace: mode, mark word and log stay as they were. In an accepted
// call pickModeMarked shows the mark word as it was before the call, which is why the mark appears
// one call late.
TEST(PickMode, LockRefusesAndTheMarkCarriesOverToTheNextCall) {
  hs::resetAll();
  BGB_sCSel.lockFlags = 1;
  EXPECT_EQ(BGB_sCSel.SetPickMode(3, 1), 0);
  EXPECT_EQ(BGB_sCSel.pickMode, 0);
  EXPECT_EQ(BGB_sCSel.markWord, 0);
  EXPECT_EQ(lastOf("notify"), nullptr);
  BGB_sCSel.lockFlags = 0;
  // First call: the mark word was 0, so the item is not marked yet; the mark word becomes 1.
  EXPECT_EQ(BGB_sCSel.SetPickMode(3, 1), 1);
  EXPECT_EQ(BGB_sCSel.pickMode, 3);
  EXPECT_EQ(BGB_sCSel.pickModeMarked, 0);
  EXPECT_EQ(BGB_sCSel.markWord, 1);
  ASSERT_NE(lastOf("notify"), nullptr);
  EXPECT_EQ(lastOf("notify")->code, 75);
  // Second call without a mark: the item is marked now, the mark word stays.
  EXPECT_EQ(BGB_sCSel.SetPickMode(4, 0), 1);
  EXPECT_EQ(BGB_sCSel.pickModeMarked, 1);
  EXPECT_EQ(BGB_sCSel.markWord, 1);
  BGB_sCSel.SetPickMode(7);   // the plain form only stores the mode
  EXPECT_EQ(BGB_sCSel.pickMode, 7);
}

// The coordinates 150.5 and -20.25 are exact in binary, so they can be compared without a
// tolerance.
TEST(LastPick, SetterStoresPointWordsAndWindowIds) {
  hs::resetAll();
  const int32_t words[4] = {1, 2, 3, 4};
  BGB_sCSys.SetLastPick(words, 150.5, -20.25, 3, 7);
  EXPECT_EQ(BGB_sCSys.lastPick.word[3], 4);
  EXPECT_EQ(BGB_sCSys.lastPick.x, 150.5);
  EXPECT_EQ(BGB_sCSys.lastPick.y, -20.25);
  EXPECT_EQ(BGB_sCSys.lastPick.zid, 3);
  EXPECT_EQ(BGB_sCSys.lastPick.zid2, 7);
  hs::resetAll();
  EXPECT_EQ(BGB_sCSys.lastPick.zid, 0);
}

// The side keeps the position of the walk: GetFirstHeimenInf starts it, and each GetNextHeimenInf
// moves on by one until it returns nullptr.
TEST(ViewRecord, PlanByDefaultWithPlanEntriesWalkedInOrder) {
  hs::resetAll();
  BGB_CZum* plan = hs::fig::currentDrawing();
  BGB_CSide* side = plan->GetSide();
  EXPECT_EQ(side->GetKindOfPlan(), BGB_PLAN_VIEW);
  EXPECT_EQ(side->GetFirstHeimenInf(), nullptr);
  EXPECT_EQ(side->IsDanmenInf(), 0);
  EXPECT_EQ(side->GetDanmenInf(), nullptr);
  side->AddHeimenInf({5});
  side->AddHeimenInf({6});
  EXPECT_EQ(side->GetHeimenInfNum(), 2);
  EXPECT_EQ(side->IsHeimenInf(0), 0);
  // Entries are counted from 1, so 2 is the one added second and 0 is not an entry.
  EXPECT_EQ(side->GetHeimenInf(2)->zid, 6);
  EXPECT_EQ(side->GetFirstHeimenInf()->zid, 5);
  EXPECT_EQ(side->GetNextHeimenInf()->zid, 6);
  EXPECT_EQ(side->GetNextHeimenInf(), nullptr);
}

// The section refers to its plan by pointer. Closing the plan has to clear that pointer in the
// drawings that stay open, while the rest of the section's record is kept.
TEST(ViewRecord, SectionLosesItsPlanWhenThePlanDrawingCloses) {
  hs::resetAll();
  BGB_CZum* other = hs::fig::addDrawing();
  BGB_CZum* section = hs::fig::addDrawing();
  section->side.SetKindOfPlan(BGB_PLAN_SECTION);
  tagBGB_Danmen dm;
  dm.plan = other;
  dm.kind = 2;
  section->side.SetDanmenInf(&dm);
  ASSERT_EQ(section->side.GetDanmenInf()->plan, other);
  hs::fig::closeDrawing(other);
  ASSERT_NE(section->side.GetDanmenInf(), nullptr);
  EXPECT_EQ(section->side.GetDanmenInf()->plan, nullptr);
  EXPECT_EQ(section->side.GetDanmenInf()->kind, 2);
}

// An unset id is -1, not 0. Of the five values given to Set, the first is read back as kind and
// the fourth as angle.
TEST(TipRecord, StartsUnsetAndCopiesEveryField) {
  B_CIfTip t;
  EXPECT_EQ(t.id1, -1);
  EXPECT_EQ(t.innerId2, -1);
  EXPECT_EQ(t.size1.width, 0);
  t.size2.Set(3, 1.5, 4, 30, 0.5);
  t.flags = 9;
  B_CIfTip c(t);
  EXPECT_EQ(c.size2.kind, 3);
  EXPECT_EQ(c.size2.angle, 30);
  EXPECT_EQ(c.flags, 9u);
}

}  // namespace

namespace {

// Sheets are appended at the end of the drawing's chain, also after the last or a middle sheet
// was deleted, and numbered after the last one.
TEST(Sheets, CreatedAtTheEndOfTheChainAfterDeletions) {
  hs::resetAll();
  BGB_CZum* zum = hs::fig::newDrawing();
  // Walks the chain anew on each call, so the result shows the sheets as they stand after the last
  // change.
  auto names = [&] {
    std::vector<std::string> out;
    for (BGB_CSheet* s : hs::fig::sheets(zum)) out.push_back(s->name);
    return out;
  };
  // A null name lets the sheet be named by its number; the cast gives the argument the type const
  // char*.
  BGB_CSheet* second = binitSheetCreate(zum, true, static_cast<const char*>(nullptr));
  BGB_CSheet* third = binitSheetCreate(zum, true, static_cast<const char*>(nullptr));
  ASSERT_TRUE(second && third);
  EXPECT_EQ(names(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(binitSheetDelete(third), 1);
  binitSheetCreate(zum, true, static_cast<const char*>(nullptr));
  // The number of the deleted last sheet is used again: the chain ended with "2", so the new sheet
  // is "3".
  EXPECT_EQ(names(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(binitSheetDelete(second), 1);
  binitSheetCreate(zum, true, static_cast<const char*>(nullptr));
  hs::fig::addSheet(zum, "last");
  EXPECT_EQ(names(), (std::vector<std::string>{"1", "3", "5", "last"}));   // after the number of the last
  EXPECT_EQ(hs::fig::lastSheet(zum)->name, "last");
  hs::resetAll();
}

// A deleted sheet takes exactly the figures standing on it with it: those made there, moved
// onto it and those of an opened drawing, not those moved off it or on other sheets.
TEST(Sheets, ADeletedSheetTakesExactlyItsFigures) {
  hs::resetAll();
  BGB_CZum* zum = hs::fig::newDrawing();
  BGB_CSheet* first = zum->firstSheet;
  BGB_CSheet* second = binitSheetCreate(zum, true, static_cast<const char*>(nullptr));
  ASSERT_TRUE(second);
  std::vector<B_FigNode*> on, off;
  for (int i = 0; i < 3; ++i) {
    on.push_back(hs::fig::createFigure(second, FIG_KIND_MEMBER));
    off.push_back(hs::fig::createFigure(first, FIG_KIND_MEMBER));
  }
  ASSERT_TRUE(hs::fig::moveToSheet(on[1], first));    // moved off the sheet
  ASSERT_TRUE(hs::fig::moveToSheet(off[1], second));  // and onto it
  // Both figures have changed sheets, so they change lists too: on again names what stands on the
  // second sheet, off what stands on the first.
  std::swap(on[1], off[1]);
  auto ids = [](const std::vector<B_FigNode*>& v) {
    std::vector<uint32_t> out;
    for (B_FigNode* n : v) out.push_back(n->id);
    return out;
  };
  // Ids are noted before the deletion, because the node pointers neither outlive it nor apply to
  // the drawing read from the file, while the ids are the same there.
  const std::vector<uint32_t> onIds = ids(on), offIds = ids(off);
  TempFolder dir("sheet_delete");
  std::string err;
  // Saved before the loop, whose first pass deletes the second sheet; the second pass needs a file
  // that still holds both sheets and all six figures.
  ASSERT_TRUE(hs::fig::saveDrawing(dir.file("s.db"), &err)) << err;
  for (bool opened : {false, true}) {
    SCOPED_TRACE(opened ? "opened drawing" : "drawing as made");
    if (opened) {
      hs::fig::newDrawing();
      ASSERT_TRUE(hs::fig::openDrawing(dir.file("s.db"), &err)) << err;
      // Opening replaces the drawing worked on, so zum must be fetched again before its sheets and
      // figures are looked up.
      zum = hs::fig::currentDrawing();
    }
    std::vector<BGB_CSheet*> sheets = hs::fig::sheets(zum);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(binitSheetDelete(sheets[1]), 1);
    for (uint32_t id : onIds) EXPECT_EQ(bfigNode(zum, id), nullptr) << id;
    for (uint32_t id : offIds) EXPECT_NE(bfigNode(zum, id), nullptr) << id;
  }
  hs::resetAll();
}

}  // namespace
