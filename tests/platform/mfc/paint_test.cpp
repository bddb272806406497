// The class library's painting: a window's OnPaint through its message map with the painting
// context, drawing into a control through its client context, point-size fonts, and the
// wrappers of objects selected before.
#include <gtest/gtest.h>
#include "host_test.h"
#include "mfc/afx.h"
#include "win32/paint_record.h"
#include "win32/win32_internal.h"

namespace {

// A panel whose painting draws a scale into its control 1520.
class Panel : public CWnd {
 public:
  int paints = 0;
  CStatic scale;

 protected:
  afx_msg void OnPaint() {
    ++paints;
    CPaintDC own(this);
    CClientDC dc(&scale);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(80, "Face"));
    CFont* oldFont = dc.SelectObject(&font);
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen* oldPen = dc.SelectObject(&red);
    dc.MoveTo(28, 10);
    dc.LineTo(CPoint(228, 10));
    dc.SelectObject(oldPen);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(5, 6, CString("※"));
    CRect r(0, 0, 4, 4);
    dc.FillSolidRect(&r, RGB(0, 255, 0));
    dc.SelectObject(oldFont);
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Panel, CWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()

class MfcPaint : public HostTest {};

TEST_F(MfcPaint, OnPaintDrawsIntoTheControlThroughItsClientContext) {
  Panel p;
  ASSERT_TRUE(p.Create(WC_DIALOGA, "panel", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 100), nullptr, 0));
  ASSERT_TRUE(p.scale.Create("", WS_CHILD | WS_VISIBLE, CRect(10, 10, 266, 60), &p, 1520));
  hs::paintInvalidWindows();   // the idle painting of the shown panel
  EXPECT_EQ(p.paints, 1);
  p.Invalidate();
  p.UpdateWindow();
  EXPECT_EQ(p.paints, 2);
  const std::vector<hs::PaintCall> calls = hs::lastPaint(p.scale.m_hWnd);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].kind, hs::PaintCall::Line);
  EXPECT_EQ(calls[0].ctlId, 1520);
  EXPECT_EQ(calls[0].color, RGB(255, 0, 0));
  EXPECT_EQ(calls[0].points[0].x, 28);
  EXPECT_EQ(calls[0].points[1].x, 228);
  EXPECT_EQ(calls[1].kind, hs::PaintCall::Text);
  EXPECT_EQ(calls[1].fontPoints, 8);
  EXPECT_EQ(calls[1].face, "Face");
  EXPECT_TRUE(calls[1].transparent);
  EXPECT_EQ(calls[1].color, RGB(0, 0, 0));
  EXPECT_EQ(calls[2].kind, hs::PaintCall::Fill);
  EXPECT_EQ(calls[2].color, RGB(0, 255, 0));
  EXPECT_TRUE(hs::lastPaint(p.m_hWnd).empty()) << "the panel itself drew nothing";
  // the objects went with the painting: a context taken now starts with the stock objects
  CClientDC dc(&p.scale);
  CPen* was = dc.SelectObject(static_cast<CPen*>(nullptr));
  EXPECT_EQ(was, nullptr);
  CPen blue(PS_SOLID, 1, RGB(0, 0, 255));
  CPen* first = dc.SelectObject(&blue);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->m_hObject, GetStockObject(BLACK_PEN));
  dc.SelectObject(first);
  p.DestroyWindow();
}

TEST_F(MfcPaint, WindowContextIsReleasedWithItsObject) {
  CWnd w;
  ASSERT_TRUE(w.Create(WC_DIALOGA, "w", WS_POPUP | WS_VISIBLE, CRect(0, 0, 10, 10), nullptr, 0));
  CDC* dc = w.GetDC();
  ASSERT_NE(dc, nullptr);
  HDC h = dc->GetSafeHdc();
  EXPECT_EQ(WindowFromDC(h), w.m_hWnd);
  EXPECT_EQ(w.ReleaseDC(dc), 1);
  EXPECT_EQ(WindowFromDC(h), nullptr);
  w.DestroyWindow();
}

}  // namespace
