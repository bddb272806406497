// What "bteijak" shows before Enter: the cuts where the pieces will end, each piece's length as
// "<length>L" centred along it, and, where the way of dividing moves the end fitting, the fitting
// in its new place, while the drawing is unchanged.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "figstore.h"
#include "bform.h"
#include "drawing_view.h"
#include "session_runner.h"

namespace {

// A pipe run of 8909.25 to an elbow, cut at 4000, first as drawn, then with the choice key
// once (whole pieces reaching past the end).
const char* kRun = R"(load aerolith
new
set divideStraight 0
run route
panel 1039 "#2"
panel 1669 50
point 0 0
point 9000 0
point 9000 3000
key escape
key escape
run bteijak
dialog 4672 set 3887 4000
dialog 4672 ok
pick 1000 0
)";

std::vector<std::vector<tagRPT3>> shown() { return hs::test::previewForms(); }

// The length labels shown with the pieces: each text and its base point lies on its piece, the
// text reading along the run (angle 0 for a run drawn towards larger x).
void expectLabels(const std::vector<std::vector<tagRPT3>>& pieces, const std::vector<std::string>& texts) {
  const std::vector<B_CFormString>& labels = hs::test::previewTexts();
  ASSERT_EQ(labels.size(), texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(labels[i].text, texts[i]);
    EXPECT_DOUBLE_EQ(labels[i].str.angle, 0);
    EXPECT_NEAR(labels[i].str.y, 0, 1e-6);
    EXPECT_GT(labels[i].str.x, pieces[i][0].x);
    EXPECT_LT(labels[i].str.x, pieces[i][1].x);
  }
}

TEST(BteijakPreview, CutsAndTheMovedEndFitting) {
  hs::test::SessionRunner session;
  ASSERT_TRUE(session.run("divide", kRun));
  std::vector<std::vector<tagRPT3>> forms = shown();
  ASSERT_EQ(forms.size(), 3u);   // three pieces, nothing moves
  EXPECT_DOUBLE_EQ(forms[0][1].x, 4000);
  EXPECT_DOUBLE_EQ(forms[1][1].x, 8000);
  EXPECT_DOUBLE_EQ(forms[2][1].x, 8909.25);
  expectLabels(forms, {"4000L", "4000L", "909L"});
  const size_t figures = hs::test::figures().size();
  ASSERT_TRUE(session.run("choice", "key choice\n"));
  forms = shown();
  ASSERT_EQ(forms.size(), 4u);   // three whole pieces and the elbow moved out by 3090.75
  EXPECT_DOUBLE_EQ(forms[2][1].x, 12000);
  expectLabels(forms, {"4000L", "4000L", "4000L"});
  ASSERT_FALSE(forms[3].empty());
  EXPECT_NEAR(forms[3][0].x, 9000 + 3090.75, 1e-6);   // the elbow's corner
  EXPECT_EQ(hs::test::figures().size(), figures);
  ASSERT_TRUE(session.run("leave", "key escape\nkey escape\n"));
}

}  // namespace
