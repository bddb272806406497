// "subset 501" suspended at its outline input and resumed: once an outline figure was picked the
// guidance asks to go on (47); before any, it is the outline guidance again.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "figstore.h"
#include "drawing_view.h"
#include "forms.h"
#include "host_test.h"
#include "session.h"

namespace {

// Each case draws a closed triangle, runs the command to its outline input in one script and
// suspends it, then resumes it in a second script. The last prompt code logged during the resume
// is what gets compared.
class RegistResume : public HostTest {};

TEST_F(RegistResume, TheGuidanceAfterAResumeAtTheOutlineInput) {
  struct Case {
    const char* what;
    const char* picks;
    int guidance;
  };
  const Case cases[] = {{"an outline picked", "pick 1\n", 47}, {"no outline yet", "", 0x422C}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both cases run in one test body, so the host is reset before each and the triangle is the
    // only figure drawn for "pick 1".
    hs::resetAll();
    hs::app::Session session;
    std::ostringstream err;
    ASSERT_TRUE(session.runText("setup", "load aerolith\n", err)) << err.str();
    B_CFormVctPt form;
    form.SetDefault(56);
    for (const tagRPT3& p : {tagRPT3{0, 0, 0}, tagRPT3{600, 0, 0}, tagRPT3{600, 400, 0}, tagRPT3{0, 0, 0}}) form.Add(p);
    ASSERT_NE(bobjCreate(hs::test::drawing()->firstSheet, 56, 5, &form, 0), nullptr);
    ASSERT_TRUE(session.runText("regist", std::string("run subset 501\npick 1\npoint 0 0\n") + c.picks + "suspend\n", err))
        << err.str();
    // Prompts from before the suspend may already be logged; counting from here leaves them out.
    const size_t before = hs::events().size();
    ASSERT_TRUE(session.runText("resume", "resume\n", err)) << err.str();
    // Stays -1 when the resume shows no prompt, which matches neither expected code.
    int shown = -1;
    for (size_t i = before; i < hs::events().size(); ++i)
      if (hs::events()[i].kind == "prompt") shown = hs::events()[i].code;
    EXPECT_EQ(shown, c.guidance);
    ASSERT_TRUE(session.runText("end", "key escape\nkey escape\n", err)) << err.str();
  }
}

}  // namespace
