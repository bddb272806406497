// The scales of the calculator's wide pages, painted into the scale frame on every repaint of the
// page: the two-row W and H scale of the rectangular page, the diameters of the round page with
// the required diameter's marker, and the nominal sizes of the pipe pages; and the no-fit
// message at the place of the label under the scale.
#include <algorithm>
#include <string>

#include "ACD_DM20.h"
#include "ACD_DM30.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlack = RGB(0, 0, 0);
constexpr int kMargin = 28;   // the usable width starts and ends this far in
constexpr int kTick = 13;
const char kNoFit[] = "※適合サイズがありません：サイズ選択してください";

// The scale frame's client context with the labels' font and transparent text.
class ScaleCanvas {
 public:
  explicit ScaleCanvas(ADL_CDialog* page) : m_frame(page->GetDlgItem(IDC_DMAS_SCALE)), m_dc(m_frame) {
    RECT r{};
    ::GetClientRect(m_frame->m_hWnd, &r);
    w0 = r.right - r.left;
    h0 = r.bottom - r.top;
    a = w0 - 2 * kMargin;
    const ADL_DlgTemplate* t = page->Template();
    m_font.CreatePointFont(90, t && t->font ? t->font : "");
    m_oldFont = m_dc.SelectObject(&m_font);
    m_dc.SetBkMode(TRANSPARENT);
  }
  ~ScaleCanvas() { m_dc.SelectObject(m_oldFont); }
  ScaleCanvas(const ScaleCanvas&) = delete;
  ScaleCanvas& operator=(const ScaleCanvas&) = delete;

  void Line(int x1, int y1, int x2, int y2) {
    m_dc.MoveTo(x1, y1);
    m_dc.LineTo(x2, y2);
  }
  // A label centred on x, above (bottom at y) or below (top at y), kept inside the usable width.
  void Label(int x, int y, bool above, int value, bool red) {
    const std::string text = std::to_string(value);
    const int half = m_dc.GetTextExtent(text.c_str(), static_cast<int>(text.size())).cx / 2;
    x = std::max(kMargin + half, std::min(x, kMargin + a - half));
    m_dc.SetTextColor(red ? kRed : kBlack);
    m_dc.SetTextAlign(TA_CENTER | (above ? TA_BOTTOM : TA_TOP));
    m_dc.TextOut(x, y, text.c_str(), static_cast<int>(text.size()));
  }
  // The marker of a size: a filled triangle with its tip at (x, y), its base 10 pixels lower.
  void Triangle(int x, int y) {
    const POINT p[3] = {{x, y}, {x - 7, y + 10}, {x + 7, y + 10}};
    m_dc.Polygon(p, 3);
  }
  bool Ok() const { return m_frame && a > 0; }

  int w0 = 0, h0 = 0, a = 0;

 private:
  CWnd* m_frame;
  CClientDC m_dc;
  CFont m_font;
  CFont* m_oldFont = nullptr;
};

// The red 8-point no-fit message at the left bottom of the label under the scale, on the page.
void paintNoFit(ADL_CDialog* page, CDC& dc) {
  const RECT r = page->CtlRect(IDC_DMAS_ANCHOR);
  CFont font;
  const ADL_DlgTemplate* t = page->Template();
  font.CreatePointFont(80, t && t->font ? t->font : "");
  CFont* old = dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kRed);
  dc.SetTextAlign(TA_LEFT | TA_BOTTOM);
  dc.TextOut(r.left, r.bottom, kNoFit, static_cast<int>(sizeof kNoFit - 1));
  dc.SelectObject(old);
}

int columnX(int a, int k, int columns) { return kMargin + (2 * k + 1) * a / (2 * columns); }

}  // namespace

void ACD_CDMasKakuDuct::PaintScale(CDC& page) {
  if (!CtlHwnd(IDC_DMAS_SCALE)) return;   // the compact page has no scale
  ScaleCanvas s(this);
  if (!s.Ok()) return;
  const int upper = (s.h0 - 32) / 2 + 13, lower = upper + 6;
  s.Line(kMargin, upper, kMargin + s.a, upper);
  s.Line(kMargin, lower, kMargin + s.a, lower);
  const bool red = IsCtlEnabled(IDC_DMAS_FORWARD);
  auto wAt = [this](int i) { return static_cast<int>(*m_wList.GetAt(static_cast<uint32_t>(i))); };
  auto hAt = [this](int i) { return static_cast<int>(*m_hList.GetAt(static_cast<uint32_t>(i))); };
  if (!m_columns.empty()) {
    const int count = static_cast<int>(m_columns.size());
    for (int k = 0; k < 7 && m_first + k < count; ++k) {
      const ACD_DMasKakuColumn& c = m_columns[static_cast<size_t>(m_first + k)];
      const ACD_DMasKakuColumn* prev = k > 0 ? &m_columns[static_cast<size_t>(m_first + k - 1)] : nullptr;
      const int x = columnX(s.a, k, 7);
      const bool wLabel = !prev || prev->wIndex != c.wIndex;
      if (wLabel) {
        s.Line(x, upper, x, upper - kTick);
        s.Label(x, upper - kTick, true, wAt(c.wIndex), red && c.wIndex == m_selW);
      }
      if (prev && prev->hIndex == c.hIndex) continue;
      int hx = x;
      if (wLabel) {
        // Beside a W label the H tick shows by how much the listed W exceeds the width needed.
        const int nW = static_cast<int>(std::count_if(m_columns.begin(), m_columns.end(),
                                                      [&c](const ACD_DMasKakuColumn& o) { return o.wIndex == c.wIndex; }));
        hx = x + static_cast<int>(s.a / 7.0 * c.margin / (nW * m_hPitch));
        const bool nextOther = m_first + k + 1 < count && m_columns[static_cast<size_t>(m_first + k + 1)].hIndex != c.hIndex;
        if (nextOther) hx = std::min(hx, kMargin + (k + 1) * s.a / 7);
      }
      s.Line(hx, lower, hx, lower + kTick);
      s.Label(hx, lower + kTick, false, hAt(c.hIndex), red && c.hIndex == m_selH);
    }
    return;
  }
  // No size fits: the W sizes above and the H sizes below, for the user to choose.
  const int n = static_cast<int>(m_wList.GetSize());
  const double c = n < 7 ? s.a / static_cast<double>(n + 1) : s.a / 7.0;
  const int mid = s.h0 / 2;
  for (int k = 0; k < 6 && m_first + k < n; ++k) {
    const int x = kMargin + static_cast<int>((k + 1) * c);
    const int i = m_first + k;
    s.Line(x, mid - 3, x, mid - 3 - kTick);
    s.Label(x, mid - 3 - kTick, true, wAt(i), red && i == m_selW);
    if (i < static_cast<int>(m_hList.GetSize())) {
      s.Line(x, mid + 3, x, mid + 3 + kTick);
      s.Label(x, mid + 3 + kTick, false, hAt(i), red && i == m_selH);
    }
  }
  paintNoFit(this, page);
}

void ACD_CDMasMaruDuct::PaintScale(CDC& page) {
  if (!CtlHwnd(IDC_DMAS_SCALE) || Count() == 0) return;
  ScaleCanvas s(this);
  if (!s.Ok()) return;
  const int upper = (s.h0 - 32) / 2 + 8, lower = (s.h0 - 32) / 2 + 24;
  s.Line(kMargin, upper, kMargin + s.a, upper);
  s.Line(kMargin, lower, kMargin + s.a, lower);
  const int columns = std::min(Count(), 7);
  const bool red = IsCtlEnabled(IDC_DMAS_FORWARD);
  for (int k = 0; k < columns && m_first + k < Count(); ++k) {
    const int x = columnX(s.a, k, columns);
    s.Line(x, upper, x, upper - kTick);
    s.Label(x, upper - kTick, true, At(m_first + k), red && m_first + k == m_sel);
  }
  if (m_noFit) {
    paintNoFit(this, page);
    return;
  }
  // The required diameter between the ticks of the listed ones around it.
  if (m_required <= 0) return;
  int i = -1;
  if (At(0) == m_required) {
    i = 0;
  } else {
    for (int j = 1; j < Count() && i < 0; ++j)
      if (At(j - 1) < m_required && m_required <= At(j)) i = j;
  }
  if (i < 0) return;
  const int spacing = i > 0 ? At(i) - At(i - 1) : (Count() > 1 ? At(1) - At(0) : 0);
  const double colW = s.a / static_cast<double>(columns);
  const double tick = kMargin + (i - m_first + 0.5) * colW;
  const int x = static_cast<int>(tick - (spacing > 0 ? (At(i) - m_required) * colW / spacing : 0.0));
  if (x < 36 || x > kMargin + s.a) return;
  s.Triangle(x, upper);
}

void ACD_CDMasPipePage::PaintScale(CDC& page) {
  if (m_compact || !CtlHwnd(IDC_DMAS_SCALE) || RowCount() == 0) return;
  ScaleCanvas s(this);
  if (!s.Ok()) return;
  const int upper = s.h0 / 2 - 8, lower = upper + 16;
  s.Line(kMargin, upper, kMargin + s.a, upper);
  s.Line(kMargin, lower, kMargin + s.a, lower);
  const bool red = m_recommendedAlwaysRed || IsCtlEnabled(IDC_DMAS_FORWARD);
  for (int k = 0; k < 7 && m_first + k < RowCount(); ++k) {
    const int x = columnX(s.a, k, 7);
    const int i = m_first + k;
    s.Line(x, upper, x, upper - kTick);
    s.Label(x, upper - kTick, true, Row(i).size, red && i == m_recommended);
    if (i == m_marked) s.Triangle(x, upper);
  }
  if (m_noFit) paintNoFit(this, page);
}
