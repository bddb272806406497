// The preview of the member alignment ("bedit 505") while the cursor moves draws the members by
// their outlines where they come to lie: on the drawing of centres.session (gate valves of 250
// on two parallel pipes, at x = 1000 on y = 0 and at x = 3000 on y = 2000, lined up by their
// centres), the cursor at x = 2500 shows both valves from 2375 to 2625, at x = 2000 from 1875 to
// 2125, and the point given there makes them so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "figstore.h"
#include "drawing_view.h"
#include "member_outlines.h"
#include "session.h"
#include "ventui.h"

namespace {

TEST(AlignPreview, TheOutlinesShownAreWhereTheMembersComeToLie) {
  std::ifstream in(ALIGN_SESSION_DIR "/centres.session");
  std::stringstream all;
  all << in.rdbuf();
  const std::string text = all.str();
  const size_t at = text.find("point 2000 1000");
  ASSERT_NE(at, std::string::npos);
  // The drawing is made in design mode, which "sekkei" switches: it starts off.
  AGB_sCSys.SetSekkeiMode(0);
  auto session = std::make_unique<hs::app::Session>();
  std::ostringstream err;
  ASSERT_TRUE(session->runText("drawing", text.substr(0, at), err)) << err.str();
  struct Step {
    const char* move;
    double lo, hi;
  } steps[] = {{"move 2500 1000\n", 2375, 2625}, {"move 2000 1300\n", 1875, 2125}};
  for (const Step& s : steps) {
    hs::test::clearPreviewForms();
    ASSERT_TRUE(session->runText("move", s.move, err)) << err.str();
    // Both members are drawn by their outlines, between the ends they come to.
    const std::vector<std::vector<tagRPT3>> forms = hs::test::previewForms();
    ASSERT_FALSE(forms.empty()) << s.move;
    bool onFirst = false, onSecond = false;
    for (const std::vector<tagRPT3>& f : forms)
      for (const tagRPT3& p : f) {
        EXPECT_GE(p.x, s.lo - 1e-9) << s.move;
        EXPECT_LE(p.x, s.hi + 1e-9) << s.move;
        onFirst = onFirst || std::fabs(p.y) < 500;
        onSecond = onSecond || std::fabs(p.y - 2000) < 500;
      }
    EXPECT_TRUE(onFirst && onSecond) << s.move;
  }
  // The last preview is the outline of the members where the point puts them.
  const std::vector<std::vector<tagRPT3>> shown = hs::test::previewForms();
  ASSERT_TRUE(session->runText("point", text.substr(at), err)) << err.str();
  ASSERT_TRUE(session->finish("point", err)) << err.str();
  std::vector<std::vector<tagRPT3>> made;
  for (B_FigNode* n : hs::test::figures(hs::test::drawing())) {
    const hs::test::FigureView dView = hs::test::view(n);
    const hs::test::FigureView* d = &dView;
    if (bfigIsAlive(n) != 1 || d->code.compare(0, 4, "PIPE") == 0 || d->ports.size() != 2) continue;
    hs::test::addOutline(n, &made);
  }
  hs::test::expectSameForms(made, shown);
}

}  // namespace
