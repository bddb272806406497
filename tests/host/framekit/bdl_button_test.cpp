// framekit's self-painting button and the player of figure forms into a device context: the
// face and the frames the button paints (sunk while checked), and forms fitted into a rectangle
// with their proportions kept, centred and seen from above.
#include <gtest/gtest.h>

#include <algorithm>

#include "bdl_button.h"
#include "bdp_formtodc.h"
#include "host_test.h"
#include "win32/paint_record.h"
#include "win32/bitmap_internal.h"
#include "win32/ctlimage.h"
#include "win32/syscolor.h"
#include "win32/win32_internal.h"

namespace {

class SelfPainting : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    parent = hs::createWindow("Panel", "", WS_POPUP | WS_VISIBLE, nullptr, 0);
    SetWindowPos(parent, nullptr, 0, 0, 200, 200, SWP_NOZORDER);
    h = hs::createWindow("Button", "", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, parent, 1100);
    SetWindowPos(h, nullptr, 10, 10, 40, 30, SWP_NOZORDER);
  }
  void TearDown() override {
    if (button.m_hWnd) button.UnsubclassWindow();
    DestroyWindow(parent);
    HostTest::TearDown();
  }
  std::vector<hs::PaintCall> paint() {
    InvalidateRect(h, nullptr, TRUE);
    hs::paintInvalidWindows();
    return hs::lastPaint(h);
  }
  HWND parent = nullptr, h = nullptr;
  BDL_CButton button{"aerolith.DLL"};
};

// The colour of the line from (x0, y0) to (x1, y1), or 1 when no such line was drawn.
COLORREF lineColour(const std::vector<hs::PaintCall>& calls, LONG x0, LONG y0, LONG x1, LONG y1) {
  for (const hs::PaintCall& c : calls)
    if (c.kind == hs::PaintCall::Line && c.points.size() == 2 && c.points[0].x == x0 && c.points[0].y == y0 &&
        c.points[1].x == x1 && c.points[1].y == y1)
      return c.color;
  return 1;
}

TEST_F(SelfPainting, TheButtonFillsItsFaceAndFramesItRaisedOrSunkWhileChecked) {
  ASSERT_TRUE(button.SubclassWindow(h));
  EXPECT_EQ(button.ModuleName(), "aerolith.DLL");
  std::vector<hs::PaintCall> calls = paint();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0].kind, hs::PaintCall::Fill);
  EXPECT_EQ(calls[0].color, GetSysColor(COLOR_BTNFACE));
  // 40 x 30: the outer frame from (0, 0) to (39, 29), the inner one a pixel inside.
  const COLORREF text = GetSysColor(COLOR_BTNTEXT), hi = GetSysColor(COLOR_BTNHIGHLIGHT),
                 sh = GetSysColor(COLOR_BTNSHADOW);
  EXPECT_EQ(lineColour(calls, 0, 29, 0, 0), text);
  EXPECT_EQ(lineColour(calls, 39, 29, 0, 29), text);
  EXPECT_EQ(lineColour(calls, 1, 28, 1, 1), hi);     // left: lit
  EXPECT_EQ(lineColour(calls, 38, 1, 38, 28), sh);   // right: in shadow
  button.SetCheck(BST_CHECKED);
  calls = paint();
  EXPECT_EQ(lineColour(calls, 1, 28, 1, 1), sh);
  EXPECT_EQ(lineColour(calls, 38, 1, 38, 28), hi);
  // A flat button keeps only its outer frame until it is checked.
  button.DrawFlatFocus(true, true);
  calls = paint();
  EXPECT_EQ(lineColour(calls, 1, 28, 1, 1), sh);
  button.SetCheck(BST_UNCHECKED);
  calls = paint();
  EXPECT_EQ(lineColour(calls, 0, 29, 0, 0), text);
  EXPECT_EQ(lineColour(calls, 1, 28, 1, 1), COLORREF(1));
}

// A picture of a library's resources: the button shows it and keeps the colour that lets the face
// through; a picture found nowhere leaves the button without one.
const bool kPicture = hs::registerBitmapResource("buttonpictures.DLL", 7016, 16, 15) != nullptr;

TEST_F(SelfPainting, APictureOfALibraryIsShownWithItsTransparentColour) {
  ASSERT_TRUE(kPicture);
  ASSERT_TRUE(button.SubclassWindow(h));
  ASSERT_TRUE(button.SetBitmaps(7016, 0xC0C0C0, 0, 0));
  EXPECT_EQ(button.TransparentColour(), COLORREF(0xC0C0C0));
  HBITMAP shown = reinterpret_cast<HBITMAP>(SendMessageA(h, BM_GETIMAGE, IMAGE_BITMAP, 0));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(hs::bitmapResourceId(shown), 7016);
  EXPECT_EQ(button.DownBitmap(), nullptr);
  EXPECT_FALSE(button.SetBitmaps(7017, 0xFFFFFF, 0, 0));
  EXPECT_EQ(SendMessageA(h, BM_GETIMAGE, IMAGE_BITMAP, 0), 0);
}

TEST_F(SelfPainting, FormsAreFittedIntoTheRectangleCentredWithTheirProportionsAndYUp) {
  // A 100 x 50 outline (closed) and a line across it, drawn into a rectangle 60 x 60 at (10, 20):
  // the width fills it (0.6 a unit), the height is centred.
  B_CListForm list;
  B_CFormVctPt box;
  for (const tagRPT3& p : {tagRPT3{0, 0, 0}, tagRPT3{100, 0, 0}, tagRPT3{100, 50, 0}, tagRPT3{0, 50, 0}}) box.Add(p);
  list.Entry(box);
  B_CFormVctPt line;
  line.closed = 0;
  line.Add({0, 0, 0});
  line.Add({100, 50, 0});
  list.Entry(line);
  B_CFormVctPt dot;   // one point: nothing to draw
  dot.Add({50, 25, 0});
  list.Entry(dot);
  hs::clearPaintRecord();
  HDC dcHandle = GetDC(h);
  CDC dc;
  dc.Attach(dcHandle);
  BDP_CFormToDC player(&dc, 1, 10, 0, RECT{10, 20, 70, 80}, 0, -1, -1);
  player.SetColor(0xFF0000);
  EXPECT_EQ(player.Draw(list), 2);
  dc.Detach();
  ReleaseDC(h, dcHandle);
  const std::vector<hs::PaintCall>& calls = hs::paintRecord();
  // x 0..100 -> 10..70; y 0..50 -> 65..35 (up is up the window)
  EXPECT_EQ(lineColour(calls, 10, 65, 70, 65), COLORREF(0xFF0000));
  EXPECT_EQ(lineColour(calls, 70, 65, 70, 35), COLORREF(0xFF0000));
  EXPECT_EQ(lineColour(calls, 10, 35, 10, 65), COLORREF(0xFF0000));   // closed back to its start
  EXPECT_EQ(lineColour(calls, 10, 65, 70, 35), COLORREF(0xFF0000));
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const hs::PaintCall& c) { return c.kind == hs::PaintCall::Line; }), 5);
  // Nothing to fit: an empty list, or a rectangle of no size.
  B_CListForm none;
  EXPECT_EQ(player.Draw(none), 0);
  EXPECT_EQ(BDP_CFormToDC(&dc, 1, 10, 0, RECT{10, 10, 10, 40}, 0, -1, -1).Draw(list), 0);
}

}  // namespace
