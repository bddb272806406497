// What "bomit 505" shows while the end of the omitted stretch is chosen: the band between the
// break line at the cut and the same line carried to the cursor, across both pipe runs drawn by
// "route"; the break line at the bulk angle only when one symbol of the line kind is to be made,
// and the outline of two ears when one ear symbol covers two or more picked runs; and, once the
// ends are made, which straights are told their display changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "agb_omit.h"
#include "drawing_view.h"
#include "session_runner.h"
#include "ventui.h"
#include "win32/win32_internal.h"

namespace {

const char* kRuns = R"(load aerolith
new
run route
panel 1039 "#2"
panel 1669 50
point 0 0
point 8000 0
key escape
point 0 1000
point 8000 1000
key escape
key escape
)";

// Both runs picked (or the first only), the cut at x 3000 nearest the run along y 0, the cursor
// at x 4500.
std::string cut(bool both) {
  return std::string("run bomit 505\npick 1000 0\n") + (both ? "pick 1000 1000\n" : "") +
         "key enter\npoint 3000 200\nmove 4500 200\n";
}

// Runs the runs, sets the omission settings, and returns the one form the preview showed.
std::vector<tagRPT3> preview(int method, uint8_t kind, double angle, bool both) {
  hs::test::SessionRunner session;
  EXPECT_TRUE(session.run("runs", kRuns));
  tagZGB_Omit s = AGB_sCSys.GetOmitData();
  s.method = method;
  s.bulk.symbolKind = kind;
  s.bulk.angle = angle;
  s.bulk.protrusion = 0;   // the break line ends at the outer members' omitted half widths
  s.bulk.ratio = 0.5;
  AGB_sCSys.SetOmitData(s);
  hs::test::clearPreviewForms();
  EXPECT_TRUE(session.run("cut", cut(both)));
  const std::vector<std::vector<tagRPT3>> forms = hs::test::previewForms();
  EXPECT_TRUE(session.run("leave", "key escape\nkey escape\n"));
  EXPECT_EQ(forms.size(), 1u);
  return forms.empty() ? std::vector<tagRPT3>{} : forms[0];
}

void expectAt(const tagRPT3& p, double x, double y, const char* what) {
  EXPECT_NEAR(p.x, x, 1e-6) << what;
  EXPECT_NEAR(p.y, y, 1e-6) << what;
}

TEST(BomitBulkPreview, OneEndPerMemberShowsABandSquareAcrossTheRuns) {
  const std::vector<tagRPT3> band = preview(0, 0, 60, true);   // the bulk angle does not apply
  ASSERT_EQ(band.size(), 4u);
  const double e = -band[0].y;   // the omitted half width beyond the outer runs
  EXPECT_GT(e, 0);
  expectAt(band[0], 3000, -e, "break line at the cut, below");
  expectAt(band[1], 3000, 1000 + e, "break line at the cut, above");
  expectAt(band[2], 4500, 1000 + e, "carried to the cursor");
  expectAt(band[3], 4500, -e, "carried to the cursor");
}

TEST(BomitBulkPreview, OneLineSymbolLaysTheBreakLineAtTheBulkAngle) {
  const double e = -preview(0, 0, 60, true)[0].y;
  const std::vector<tagRPT3> band = preview(1, 0, 60, true);
  ASSERT_EQ(band.size(), 4u);
  // The line through the cut (3000, 0) at 60 degrees to the runs, reaching as far across them.
  const double t = std::tan(60 * 3.14159265358979323846 / 180);
  expectAt(band[0], 3000 - e / t, -e, "below");
  expectAt(band[1], 3000 + (1000 + e) / t, 1000 + e, "above");
  expectAt(band[2], 4500 + (1000 + e) / t, 1000 + e, "carried");
  expectAt(band[3], 4500 - e / t, -e, "carried");
}

TEST(BomitBulkPreview, OneEarSymbolOverTwoPickedRunsShowsTheOutlineOfTwoEars) {
  const double e = -preview(0, 0, 90, true)[0].y;
  const std::vector<tagRPT3> ears = preview(1, 1, 60, true);
  ASSERT_EQ(ears.size(), 66u);   // two splines of five points, eight samples a span
  const double len = 1000 + 2 * e;
  expectAt(ears[0], 3000, -e, "first ear from below");
  expectAt(ears[8], 3000 - 0.5 * len / 4, -e + len / 4, "first ear bulges at its quarter");
  expectAt(ears[16], 3000, 500, "first ear crosses at the middle");
  expectAt(ears[24], 3000 + 0.5 * len / 4, -e + 3 * len / 4, "and bulges the other way");
  expectAt(ears[32], 3000, 1000 + e, "first ear above");
  expectAt(ears[33], 4500, 1000 + e, "second ear taken back from above");
  expectAt(ears[65], 4500, -e, "second ear ends below");
}

TEST(BomitBulkPreview, OneEarSymbolNeedsTwoPickedRuns) {
  const double e = -preview(0, 0, 90, true)[0].y;
  const std::vector<tagRPT3> band = preview(1, 1, 60, false);
  ASSERT_EQ(band.size(), 4u);
  expectAt(band[0], 3000, -e, "across the one run");
  expectAt(band[1], 3000, e, "across the one run");
  expectAt(band[2], 4500, e, "carried");
}

// One end per run: each end is made on the straight the cut crosses, and the straights linked
// to that run are told their display changed with it (0x527CD with 1); the straights cut are not.
TEST(BomitBulkEnds, TheStraightsLinkedToEachCutRunAreTold) {
  hs::test::SessionRunner session;
  ASSERT_TRUE(session.run("runs", kRuns));
  tagZGB_Omit s = AGB_sCSys.GetOmitData();
  s.method = 0;
  AGB_sCSys.SetOmitData(s);
  hs::clearEvents();
  ASSERT_TRUE(session.run("cut", cut(true) + "point 4500 200\nkey escape\n"));
  std::vector<std::string> cutRuns, told;
  for (B_FigNode* m : hs::test::figures()) {
    const std::vector<tagRPT3>& axis = hs::test::axisOf(m);
    if (axis.size() < 2) continue;
    const bool first = std::min(axis.front().x, axis.back().x) < 1;   // the straight from x 0
    (first ? cutRuns : told).push_back("fig#" + std::to_string(m->id));
    EXPECT_EQ(hs::test::childrenOf(m).size() > 1, first) << m->id;   // its omission end
  }
  ASSERT_EQ(told.size(), 2u);
  std::vector<std::string> shown;
  for (const hs::Event& e : hs::events())
    if (e.kind == "omission" && e.text == "display" && e.code == 1) shown.push_back(e.detail);
  EXPECT_EQ(shown, told);
}

}  // namespace
