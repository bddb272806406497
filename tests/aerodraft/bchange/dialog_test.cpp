// The member replacement dialog answered as a user would: the code and the orientation setting it
// gives back, and a code the part tables do not know.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "acd_bchg.h"
#include "part_drawing.h"
#include "platform/mfc/session.h"

namespace {

#if defined(ADFT_SANITARY)
constexpr uint32_t kNoPart = 0x60040023;
#else
constexpr uint32_t kNoPart = 0x50040023;
#endif

std::vector<uint32_t> keyedCodes() {
  std::vector<uint32_t> out;
  for (const hs::Event& e : eventsOf("keyed")) out.push_back(uint32_t(e.code));
  return out;
}

class BChgDialog : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    hs::setUiSession(&session);
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    PartDrawing::TearDown();
  }
  // The dialog over a member, its code given, the queued actions played.
  INT_PTR run(ACD_BCHG& dlg, B_FigNode* member, const char* code) {
    std::vector<B_FigNode*>* list = new std::vector<B_FigNode*>{member};
    lists.emplace_back(list);
    dlg.refNode = member;
    dlg.members = list;
    std::snprintf(dlg.code, sizeof dlg.code, "%s", code);
    return dlg.DoModal();
  }
  FakeSession session;
  std::vector<std::unique_ptr<std::vector<B_FigNode*>>> lists;
};

TEST_F(BChgDialog, TheChosenCodeComesBack) {
  B_FigNode* pipe = part("PIPEPSGP", {0, 0, 0}, {2000, 0, 0}, 50, 0, 0);
  ASSERT_TRUE(pipe);
  {
    ACD_BCHG dlg(nullptr);
    session.ok(ACD_BCHG_DRAFT_TEMPLATE);
    ASSERT_EQ(run(dlg, pipe, "PIPEPSGP"), IDOK);
    EXPECT_STREQ(dlg.code, "PIPEPSGP");   // nothing chosen: the member's own code
    EXPECT_EQ(dlg.orientPrompt, 1);
  }
  {
    ACD_BCHG dlg(nullptr);
    session.set(ACD_BCHG_DRAFT_TEMPLATE, IDC_ADBCHG_SHAPE, "#1");
    session.set(ACD_BCHG_DRAFT_TEMPLATE, IDC_ADBCHG_ORIENT, "0");
    session.ok(ACD_BCHG_DRAFT_TEMPLATE);
    ASSERT_EQ(run(dlg, pipe, "PIPEPSGP"), IDOK);
    EXPECT_STREQ(dlg.code, "PIPEPVPD");
    // A straight has no other orientation: the box is disabled and the setting stays.
    EXPECT_EQ(dlg.orientPrompt, 1);
  }
  EXPECT_TRUE(keyedCodes().empty());
}

TEST_F(BChgDialog, ACodeTheTablesDoNotKnowEndsTheDialog) {
  B_FigNode* pipe = part("PIPEPSGP", {0, 0, 0}, {2000, 0, 0}, 50, 0, 0);
  ASSERT_TRUE(pipe);
  ACD_BCHG dlg(nullptr);
  EXPECT_EQ(run(dlg, pipe, "JZZZT91L00"), IDCANCEL);
  EXPECT_EQ(keyedCodes(), std::vector<uint32_t>{kNoPart});
}

}  // namespace
