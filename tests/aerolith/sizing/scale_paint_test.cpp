// The scales of the calculator's wide pages as they are painted: where the lines, ticks, labels
// and markers fall in the scale frame, which labels are red, and the no-fit message under the
// scale; each through the calculator opened by "dmeas" and driven as a user does.
#include <gtest/gtest.h>

#include <cmath>

#include "ACD_DM20.h"
#include "ACD_DM40.h"
#include "calculator_fixture.h"
#include "win32/paint_record.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0);

struct Scale {
  int w0 = 0, h0 = 0, a = 0;
  std::vector<hs::PaintCall> calls;
  std::vector<const hs::PaintCall*> of(hs::PaintCall::Kind k) const {
    std::vector<const hs::PaintCall*> out;
    for (const hs::PaintCall& c : calls)
      if (c.kind == k) out.push_back(&c);
    return out;
  }
  // The texts with their reference x, whether they stand above their point, and red.
  struct Label {
    std::string text;
    int x, y;
    bool above, red;
  };
  std::vector<Label> labels() const {
    std::vector<Label> out;
    for (const hs::PaintCall* c : of(hs::PaintCall::Text))
      out.push_back({c->text, c->points[0].x, c->points[0].y, (c->align & TA_BOTTOM) != 0, c->color == kRed});
    return out;
  }
};

Scale scaleOf(ADL_CDialog* p) {
  Scale s;
  HWND frame = p->CtlHwnd(IDC_DMAS_SCALE);
  RECT r{};
  GetClientRect(frame, &r);
  s.w0 = r.right;
  s.h0 = r.bottom;
  s.a = s.w0 - 56;
  s.calls = hs::lastPaint(frame);
  return s;
}

// The two horizontal lines across the usable width at these heights.
void expectRails(const Scale& s, int upper, int lower) {
  auto lines = s.of(hs::PaintCall::Line);
  ASSERT_GE(lines.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i == 0 ? "upper line" : "lower line");
    const int y = i == 0 ? upper : lower;
    EXPECT_EQ(lines[i]->points[0].x, 28);
    EXPECT_EQ(lines[i]->points[1].x, 28 + s.a);
    EXPECT_EQ(lines[i]->points[0].y, y);
    EXPECT_EQ(lines[i]->points[1].y, y);
  }
}

// The no-fit message on the page at the left bottom of the label under the scale.
int noFitMessages(ADL_CDialog* p) {
  const RECT anchor = p->CtlRect(IDC_DMAS_ANCHOR);
  int n = 0;
  for (const hs::PaintCall& c : hs::lastPaint(p->m_hWnd)) {
    if (c.kind != hs::PaintCall::Text) continue;
    EXPECT_EQ(c.text, "※適合サイズがありません：サイズ選択してください");
    EXPECT_EQ(c.color, kRed);
    EXPECT_EQ(c.fontPoints, 8);
    EXPECT_EQ(c.points[0].x, anchor.left);
    EXPECT_EQ(c.points[0].y, anchor.bottom);
    ++n;
  }
  return n;
}

TEST_F(Calculator, RectangularScaleShowsTheColumnsAroundTheProposal) {
  dmeas();
  auto* p = page<ACD_CDMasKakuDuct>(0);
  ASSERT_NE(p, nullptr);
  ASSERT_GE(p->m_columnCount, 7);
  auto wOf = [p](int i) { return std::to_string(int(*p->m_wList.GetAt(i))); };
  auto hOf = [p](int i) { return std::to_string(int(*p->m_hList.GetAt(i))); };
  // What the scale should show from the column list: a W label where W changes, an H label
  // where H changes (moved right by the margin beside a W label), red for the selection.
  auto expected = [&](const Scale& s, bool redOn) {
    std::vector<Scale::Label> out;
    const double col = s.a / 7.0;
    for (int k = 0; k < 7; ++k) {
      const ACD_DMasKakuColumn& c = p->m_columns[p->m_first + k];
      const ACD_DMasKakuColumn* prev = k ? &p->m_columns[p->m_first + k - 1] : nullptr;
      const double x = 28 + (k + 0.5) * col;
      const bool w = !prev || prev->wIndex != c.wIndex;
      if (w) out.push_back({wOf(c.wIndex), int(x), 0, true, redOn && c.wIndex == p->m_selW});
      if (prev && prev->hIndex == c.hIndex) continue;
      double hx = x;
      if (w) {
        int nW = 0;
        for (const ACD_DMasKakuColumn& o : p->m_columns) nW += o.wIndex == c.wIndex;
        hx += col * c.margin / (nW * 50.0);
        const bool nextOther = p->m_first + k + 1 < p->m_columnCount && p->m_columns[p->m_first + k + 1].hIndex != c.hIndex;
        if (nextOther) hx = std::min(hx, 28 + (k + 1) * col);
      }
      out.push_back({hOf(c.hIndex), int(hx), 0, false, redOn && c.hIndex == p->m_selH});
    }
    return out;
  };
  auto check = [&](const char* what, bool redOn) {
    SCOPED_TRACE(what);
    const Scale s = scaleOf(p);
    const int upper = (s.h0 - 32) / 2 + 13;
    expectRails(s, upper, upper + 6);
    const auto got = s.labels();
    const auto want = expected(s, redOn);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(want[i].text);
      EXPECT_EQ(got[i].text, want[i].text);
      EXPECT_NEAR(got[i].x, want[i].x, 1);
      EXPECT_EQ(got[i].above, want[i].above);
      EXPECT_EQ(got[i].y, want[i].above ? upper - 13 : upper + 6 + 13);
      EXPECT_EQ(got[i].red, want[i].red);
    }
    // every label stands on its tick, 13 pixels long, off its line
    EXPECT_EQ(s.of(hs::PaintCall::Line).size(), 2 + got.size());
    EXPECT_EQ(noFitMessages(p), 0);
  };
  check("the proposal", true);
  size_t reds = 0;
  for (const auto& l : scaleOf(p).labels()) reds += l.red;
  EXPECT_GE(reds, 1u) << "the selected H is in view (its column is the fourth)";
  const int first = p->m_first;
  p->UserClick(IDC_DMAS_RIGHT);
  ASSERT_EQ(p->m_first, first + 1);
  check("scrolled one column right", true);
  // The air-volume list loses the focus: the transfer is off and nothing is red.
  p->UserFocus(IDC_DMAS_AIR);
  p->UserFocus(IDC_DMAS_VEL);
  ASSERT_FALSE(p->IsCtlEnabled(IDC_DMAS_FORWARD));
  check("the transfer off", false);
}

TEST_F(Calculator, RectangularScaleWithoutAFitShowsTheSizesToChooseAndTheMessage) {
  dmeas();
  auto* p = page<ACD_CDMasKakuDuct>(0);
  typeEnter(p, IDC_DMAS_VEL, "1");
  typeEnter(p, IDC_DMAS_AIR, "999999");
  ASSERT_TRUE(p->m_columns.empty());
  const Scale s = scaleOf(p);
  const int upper = (s.h0 - 32) / 2 + 13, mid = s.h0 / 2;
  expectRails(s, upper, upper + 6);
  const auto got = s.labels();
  ASSERT_EQ(got.size(), 12u);   // six W sizes above, six H sizes below
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    const int x = 28 + (k + 1) * s.a / 7;
    const std::string size = std::to_string(150 + 50 * k);
    EXPECT_EQ(got[2 * k].text, size);
    EXPECT_TRUE(got[2 * k].above);
    EXPECT_EQ(got[2 * k].y, mid - 3 - 13);
    EXPECT_NEAR(got[2 * k].x, x, 1);
    EXPECT_EQ(got[2 * k + 1].text, size);
    EXPECT_FALSE(got[2 * k + 1].above);
    EXPECT_EQ(got[2 * k + 1].y, mid + 3 + 13);
    // W[0] x H[0] is the selection and the transfer is on
    EXPECT_EQ(got[2 * k].red, k == 0);
    EXPECT_EQ(got[2 * k + 1].red, k == 0);
  }
  EXPECT_EQ(noFitMessages(p), 1);
  // A click on the third W size above the middle selects it.
  const RECT scale = p->CtlScreenRect(IDC_DMAS_SCALE);
  const int part = (s.a) / 6;
  p->UserLButtonDown(IDC_DMAS_SCALE, POINT{scale.left + 28 + 2 * part + part / 2, scale.top + 16 + 2}, false);
  const auto after = scaleOf(p).labels();
  EXPECT_TRUE(after[4].red) << "250 above";
  EXPECT_FALSE(after[0].red);
  EXPECT_TRUE(after[1].red) << "the H stays 150";
}

TEST_F(Calculator, RoundScaleMarksTheRequiredDiameterBetweenItsNeighbours) {
  dmeas();
  ASSERT_TRUE(activate(1));
  auto* p = page<ACD_CDMasMaruDuct>(1);
  ASSERT_NE(p, nullptr);
  p->RedrawPanel();
  ASSERT_EQ(p->m_sel, 8);   // 300, required between 275 and 300
  auto marker = [p](const Scale& s) {
    const double col = s.a / 7.0;
    return 28 + (8 - p->m_first + 0.5) * col - (300.0 - p->m_required) / 25.0 * col;
  };
  {
    const Scale s = scaleOf(p);
    const int upper = (s.h0 - 32) / 2 + 8;
    expectRails(s, upper, (s.h0 - 32) / 2 + 24);
    const auto got = s.labels();
    ASSERT_EQ(got.size(), 7u);
    for (int k = 0; k < 7; ++k) {
      EXPECT_EQ(got[k].text, std::to_string(*p->m_list.GetAt(p->m_first + k)));
      EXPECT_NEAR(got[k].x, 28 + (k + 0.5) * s.a / 7.0, 1);
      EXPECT_EQ(got[k].red, p->m_first + k == 8) << got[k].text;
    }
    const auto tri = s.of(hs::PaintCall::Polygon);
    ASSERT_EQ(tri.size(), 1u);
    ASSERT_EQ(tri[0]->points.size(), 3u);
    EXPECT_NEAR(tri[0]->points[0].x, marker(s), 1);
    EXPECT_EQ(tri[0]->points[0].y, upper);
    EXPECT_EQ(tri[0]->points[1].y, upper + 10);
    EXPECT_EQ(tri[0]->points[2].x - tri[0]->points[1].x, 14);
    EXPECT_EQ(noFitMessages(p), 0);
  }
  // Scrolled until 300 is the first column: the marker would stand left of 36 pixels, or not.
  while (p->m_first < 8) p->UserClick(IDC_DMAS_RIGHT);
  {
    const Scale s = scaleOf(p);
    EXPECT_EQ(s.labels()[0].text, "300");
    EXPECT_EQ(s.of(hs::PaintCall::Polygon).size(), marker(s) < 36 ? 0u : 1u) << marker(s);
  }
  // No diameter fits: no marker, the message under the scale.
  typeEnter(p, IDC_DMAS_VEL, "1");
  typeEnter(p, IDC_DMAS_AIR, "999999");
  ASSERT_EQ(p->m_noFit, 1);
  // (Enter repaints only after a search that found a diameter: the page's next painting shows it)
  p->RedrawPanel();
  const Scale s = scaleOf(p);
  EXPECT_TRUE(s.of(hs::PaintCall::Polygon).empty());
  EXPECT_EQ(s.labels()[0].text, "100");
  EXPECT_TRUE(s.labels()[0].red);
  EXPECT_EQ(noFitMessages(p), 1);
}

TEST_F(Calculator, PipeScalesMarkTheChosenSizeAndRedTheRecommendedOne) {
  dmeas();
  struct Case {
    const char* what;
    int page;
    int recommended;       // nominal size of the default pick
    bool redWithoutTransfer;
  } cases[] = {{"water", 2, 65, false}, {"steam", 3, 32, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(activate(c.page));
    auto* p = page<ACD_CDMasPipePage>(c.page);
    ASSERT_NE(p, nullptr);
    p->RedrawPanel();
    auto sizeAt = [p](int i) { return std::to_string(p->Row(i).size); };
    Scale s = scaleOf(p);
    const int upper = s.h0 / 2 - 8;
    expectRails(s, upper, upper + 16);
    auto got = s.labels();
    ASSERT_EQ(got.size(), 7u);
    EXPECT_EQ(got[3].text, std::to_string(c.recommended)) << "the pick is the fourth of seven";
    for (int k = 0; k < 7; ++k) {
      EXPECT_EQ(got[k].text, sizeAt(p->m_first + k));
      EXPECT_NEAR(got[k].x, 28 + (k + 0.5) * s.a / 7.0, 1);
      EXPECT_EQ(got[k].red, k == 3);
    }
    auto tri = s.of(hs::PaintCall::Polygon);
    ASSERT_EQ(tri.size(), 1u);
    EXPECT_NEAR(tri[0]->points[0].x, 28 + 3.5 * s.a / 7.0, 1);
    EXPECT_EQ(tri[0]->points[0].y, upper);
    // A click above the line on the sixth size marks it; the recommended one stays red.
    const RECT scale = p->CtlScreenRect(IDC_DMAS_SCALE);
    p->UserLButtonDown(IDC_DMAS_SCALE, POINT{scale.left + 28 + 5 * s.a / 7 + 3, scale.top + 16 + 2}, false);
    s = scaleOf(p);
    tri = s.of(hs::PaintCall::Polygon);
    ASSERT_EQ(tri.size(), 1u);
    EXPECT_NEAR(tri[0]->points[0].x, 28 + 5.5 * s.a / 7.0, 1);
    EXPECT_TRUE(s.labels()[3].red);
    EXPECT_FALSE(s.labels()[5].red);
    // Typing into the flow list turns the transfer off: red only where it does not matter.
    p->UserSetText(IDC_DMAS_FLOW, "12");
    ASSERT_FALSE(p->IsCtlEnabled(IDC_DMAS_FORWARD));
    EXPECT_EQ(scaleOf(p).labels()[3].red, c.redWithoutTransfer);
    EXPECT_EQ(noFitMessages(p), 0);
  }
}

}  // namespace
