// Painting: the drawing calls a window makes are kept with their coordinates, colours and
// fonts; the painting messages reach the windows that need them, when the message loop is idle
// or at once; objects and device contexts behave as a program relies on.
#include <gtest/gtest.h>

#include "host_test.h"
#include "win32/gdi.h"
#include "win32/paint_record.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"

namespace {

// Paints windows through the host's GDI calls and checks the record those calls leave behind.
// CALLBACK_picture draws the same six shapes on each WM_PAINT and counts the message in g_paints,
// which the tests set to zero before the act they measure. Painting is triggered either at once,
// by UpdateWindow or RedrawWindow, or through paintInvalidWindows, which does the work of an idle
// message loop. The last test calls the device context and object functions directly, outside any
// painting message.
class Paint : public HostTest {};

// A window that draws a fixed picture on every WM_PAINT and counts them.
int g_paints = 0;
LRESULT CALLBACK_picture(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg != WM_PAINT) return DefWindowProcA(h, msg, wp, lp);
  ++g_paints;
  PAINTSTRUCT ps;
  // BeginPaint clears the window's mark for repainting; a procedure that skipped it would leave
  // the window invalid and be sent WM_PAINT again.
  HDC dc = BeginPaint(h, &ps);
  HPEN red = CreatePen(PS_SOLID, 2, RGB(255, 0, 0));
  HGDIOBJ oldPen = SelectObject(dc, red);
  MoveToEx(dc, 10, 20, nullptr);
  LineTo(dc, 110, 20);
  LineTo(dc, 110, 40);
  // The old pen goes back first because a selected object cannot be deleted; it is also the black
  // pen the polygon and the rectangle are expected in.
  SelectObject(dc, oldPen);
  DeleteObject(red);
  LOGFONTA f{};
  // Turns 9 points into pixels: at 96 pixels per inch 9 * 96 / 72 = 12. The minus sign asks for
  // the height of the characters, not of the whole line cell.
  f.lfHeight = -MulDiv(9, GetDeviceCaps(dc, LOGPIXELSY), 72);
  strcpy(f.lfFaceName, "Face");
  HFONT font = CreateFontIndirectA(&f);
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 255));
  // Makes (60, 18) the middle of the text's bottom edge instead of its top left corner.
  SetTextAlign(dc, TA_CENTER | TA_BOTTOM);
  TextOutA(dc, 60, 18, "150", 3);
  SelectObject(dc, oldFont);
  DeleteObject(font);
  HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
  RECT r{0, 50, 30, 60};
  FillRect(dc, &r, grey);
  DeleteObject(grey);
  // No brush has been selected so far, FillRect having taken its own as an argument, so the
  // polygon is filled with the context's first brush.
  const POINT tri[3] = {{60, 20}, {53, 30}, {67, 30}};
  Polygon(dc, tri, 3);
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, 1, 2, 3, 4);
  EndPaint(h, &ps);
  return 0;
}

// Created without WS_VISIBLE, so a test decides itself when the window first needs painting.
HWND picture(HWND parent, int id) {
  HWND h = hs::createWindow("Picture", "", WS_CHILD, parent, id);
  hs::setWindowProc(h, CALLBACK_picture);
  return h;
}

TEST_F(Paint, TheRecordKeepsEveryCallWithItsPlaceColourAndFont) {
  HWND top = hs::createWindow("Frame", "", WS_POPUP | WS_VISIBLE, nullptr, 0);
  HWND pic = picture(top, 1520);
  ShowWindow(pic, SW_SHOW);
  g_paints = 0;
  // Sends WM_PAINT before it returns, so the count can be checked without running a message loop.
  ASSERT_TRUE(UpdateWindow(pic));
  ASSERT_EQ(g_paints, 1);
  const std::vector<hs::PaintCall> calls = hs::lastPaint(pic);
  using K = hs::PaintCall;
  struct Want {
    const char* what;
    K::Kind kind;
    // Boxes are kept as two opposite corners, lines as start and end, polygons as all their
    // vertices, and text as its one reference point.
    std::vector<POINT> points;
    COLORREF color;
  } want[] = {
      {"first line, from the moved-to point", K::Line, {{10, 20}, {110, 20}}, RGB(255, 0, 0)},
      {"second line goes on from the first one's end", K::Line, {{110, 20}, {110, 40}}, RGB(255, 0, 0)},
      {"text at its reference point in the text colour", K::Text, {{60, 18}}, RGB(0, 0, 255)},
      {"fill in the brush's colour", K::Fill, {{0, 50}, {30, 60}}, RGB(128, 128, 128)},
      {"polygon with the pen put back (black)", K::Polygon, {{60, 20}, {53, 30}, {67, 30}}, RGB(0, 0, 0)},
      {"outline with the null brush", K::Rect, {{1, 2}, {3, 4}}, RGB(0, 0, 0)},
  };
  // Only drawing leaves an entry: MoveToEx, the selections and the text settings show up in the
  // entries they affect. The test stops here on a different count, as the loop indexes both lists.
  ASSERT_EQ(calls.size(), std::size(want));
  for (size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE(want[i].what);
    EXPECT_EQ(calls[i].kind, want[i].kind);
    EXPECT_EQ(calls[i].wnd, pic);
    EXPECT_EQ(calls[i].ctlId, 1520);
    ASSERT_EQ(calls[i].points.size(), want[i].points.size());
    for (size_t k = 0; k < want[i].points.size(); ++k) {
      EXPECT_EQ(calls[i].points[k].x, want[i].points[k].x);
      EXPECT_EQ(calls[i].points[k].y, want[i].points[k].y);
    }
    EXPECT_EQ(calls[i].color, want[i].color);
  }
  // The indexes from here on follow the rows of want: 0 is the first line, 2 the text, 4 the
  // polygon and 5 the rectangle.
  EXPECT_EQ(calls[0].penWidth, 2);
  EXPECT_EQ(calls[2].text, "150");
  // The font was given a height in pixels only, yet the record holds the point size it came from.
  EXPECT_EQ(calls[2].fontPoints, 9);
  EXPECT_EQ(calls[2].face, "Face");
  EXPECT_TRUE(calls[2].transparent);
  EXPECT_EQ(calls[2].align, static_cast<UINT>(TA_CENTER | TA_BOTTOM));
  EXPECT_FALSE(calls[4].hollow);
  EXPECT_EQ(calls[4].brush, RGB(255, 255, 255));   // the white brush a context starts with
  EXPECT_TRUE(calls[5].hollow);
  // a second painting is a pass of its own: the last pass holds only its calls
  RedrawWindow(pic, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(hs::lastPaint(pic).size(), std::size(want));
  EXPECT_EQ(hs::paintPasses(pic), 2);
  // The full record keeps both passes, 2 * 6 = 12 calls, while lastPaint gives the 6 of the newer
  // one.
  EXPECT_EQ(hs::paintRecord().size(), 2 * std::size(want));
}

TEST_F(Paint, WindowsArePaintedWhenTheyNeedItAndCanBeSeen) {
  HWND top = hs::createWindow("Frame", "", WS_POPUP | WS_VISIBLE, nullptr, 0);
  HWND pic = picture(top, 1);
  // The steps run in order on the same two windows, and each starts from the state the one before
  // left: the last one shows the parent that its predecessor hid and paints the mark made
  // meanwhile. The order of the rows therefore matters.
  struct Step {
    const char* what;
    void (*act)(HWND top, HWND pic);
    int paints;   // WM_PAINTs the step gives, counting the idle painting after it
  } steps[] = {
      {"made hidden: nothing to paint", [](HWND, HWND) {}, 0},
      {"shown: painted once when idle", [](HWND, HWND p) { ShowWindow(p, SW_SHOW); }, 1},
      {"nothing changed: not painted again", [](HWND, HWND) {}, 0},
      {"invalidated: painted when idle", [](HWND, HWND p) { InvalidateRect(p, nullptr, TRUE); }, 1},
      {"invalidated, then validated", [](HWND, HWND p) { InvalidateRect(p, nullptr, TRUE); ValidateRect(p, nullptr); }, 0},
      {"updated without a mark: nothing", [](HWND, HWND p) { UpdateWindow(p); }, 0},
      {"invalidated and updated: once, at once",
       [](HWND, HWND p) {
         InvalidateRect(p, nullptr, FALSE);
         UpdateWindow(p);
         // Checked inside the step, before the idle painting, to prove that UpdateWindow painted;
         // the count after the loop's own call then shows that it was not painted a second time.
         EXPECT_EQ(g_paints, 1);
       },
       1},
      {"redrawn at once", [](HWND, HWND p) { RedrawWindow(p, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE); }, 1},
      {"a parent's redraw without its children leaves the child", [](HWND t, HWND) { RedrawWindow(t, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }, 0},
      {"a parent's redraw with all children paints the child",
       [](HWND t, HWND) { RedrawWindow(t, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN); }, 1},
      {"invalid while its parent is hidden: waits", [](HWND t, HWND p) { ShowWindow(t, SW_HIDE); InvalidateRect(p, nullptr, TRUE); }, 0},
      {"the parent shown again: the child is painted", [](HWND t, HWND) { ShowWindow(t, SW_SHOW); }, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    g_paints = 0;
    s.act(top, pic);
    // Run after each step, so a row's count covers painting done at once as well as painting put
    // off until idle.
    hs::paintInvalidWindows();
    EXPECT_EQ(g_paints, s.paints);
  }
  // a destroyed window that was marked is forgotten
  InvalidateRect(pic, nullptr, TRUE);
  DestroyWindow(pic);
  EXPECT_EQ(hs::paintInvalidWindows(), 0);
}

TEST_F(Paint, ObjectsAndDeviceContexts) {
  HWND top = hs::createWindow("Frame", "", WS_POPUP | WS_VISIBLE, nullptr, 0);
  HDC dc = GetDC(top);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(WindowFromDC(dc), top);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  // SelectObject returns the object it replaces, which for a fresh context is the stock black pen.
  HGDIOBJ before = SelectObject(dc, pen);
  EXPECT_EQ(before, GetStockObject(BLACK_PEN));
  EXPECT_FALSE(DeleteObject(pen)) << "still selected";
  EXPECT_EQ(SelectObject(dc, before), pen);
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(GetStockObject(BLACK_PEN))) << "a stock object stays";
  // The handle still has its old value, but the object behind it is gone, so the selection is
  // refused and the context keeps its pen.
  EXPECT_EQ(SelectObject(dc, pen), nullptr) << "a deleted object is not selected";
  // fonts read back, text measured in the fixed pitch
  LOGFONTA f{};
  f.lfHeight = -12;
  strcpy(f.lfFaceName, "Face");
  HFONT font = CreateFontIndirectA(&f);
  LOGFONTA back{};
  // The result is the number of bytes copied, here the whole structure.
  EXPECT_EQ(GetObjectA(font, sizeof back, &back), static_cast<int>(sizeof back));
  EXPECT_EQ(back.lfHeight, -12);
  EXPECT_STREQ(back.lfFaceName, "Face");
  SelectObject(dc, font);
  SIZE s{};
  // The literal is split because a hex escape takes every hex digit that follows: written
  // together, the 12 would become part of \x60. The count of 4 is in bytes.
  ASSERT_TRUE(GetTextExtentPoint32A(dc, "\x82\x60" "12", 4, &s));   // "Ａ12": a double-byte character, two digits
  // Each byte takes a cell of 6, half the height of 12, so the double-byte character is two cells
  // wide and the total is 24.
  EXPECT_EQ(s.cx, 4 * 6);
  EXPECT_EQ(s.cy, 12);
  // text state: the answers are the settings before
  EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
  EXPECT_EQ(SetTextColor(dc, RGB(255, 0, 0)), RGB(0, 0, 0));
  EXPECT_EQ(GetTextColor(dc), RGB(255, 0, 0));
  EXPECT_EQ(SetTextAlign(dc, TA_CENTER), static_cast<UINT>(TA_LEFT | TA_TOP));
  EXPECT_EQ(ReleaseDC(top, dc), 1);
  EXPECT_EQ(ReleaseDC(top, dc), 0) << "released once";
  EXPECT_FALSE(LineTo(dc, 1, 1)) << "a released context draws nothing";
  // The font was still selected when the context was released; with the context gone nothing holds
  // it, and the deletion that was refused for the selected pen succeeds.
  EXPECT_TRUE(DeleteObject(font));
  // MulDiv rounds to the nearest number, halves away from zero: 8 * 96 / 72 = 10.67 gives 11, -8
  // gives -11, and 1 / 2 gives 1. A zero divisor gives -1.
  struct { int n, num, den, want; } muls[] = {{9, 96, 72, 12}, {8, 96, 72, 11}, {-8, 96, 72, -11}, {1, 1, 2, 1}, {5, 1, 0, -1}};
  for (auto& m : muls) EXPECT_EQ(MulDiv(m.n, m.num, m.den), m.want) << m.n << "*" << m.num << "/" << m.den;
}

}  // namespace
