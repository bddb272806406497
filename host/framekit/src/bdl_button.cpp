// The self-painting push button (see bdl_button.h).
#include "bdl_button.h"

#include "win32/syscolor.h"

BEGIN_MESSAGE_MAP(BDL_CButton, CBitmapButton)
ON_WM_PAINT()
END_MESSAGE_MAP()

void BDL_CButton::OnPaint() {
  // Needed even if nothing were drawn: CPaintDC validates the window, without which WM_PAINT would
  // keep coming.
  CPaintDC dc(this);
  RECT r{};
  GetClientRect(&r);
  dc.FillSolidRect(&r, GetSysColor(COLOR_BTNFACE));
  OnDrawBorder(&dc, r);
}

void BDL_CButton::DrawFrame(CDC* dc, const RECT& r, int in, COLORREF topLeft, COLORREF bottomRight) {
  // Right and bottom lie just outside the rectangle, hence the 1 taken off: a width of 20 with
  // `in` 1 is drawn from 1 to 18.
  const int l = r.left + in, t = r.top + in, rr = r.right - 1 - in, b = r.bottom - 1 - in;
  if (!dc || rr <= l || b <= t) return;
  CPen a(PS_SOLID, 1, topLeft), z(PS_SOLID, 1, bottomRight);
  CPen* old = dc->SelectObject(&a);
  dc->MoveTo(l, b);
  dc->LineTo(l, t);
  dc->LineTo(rr, t);
  dc->SelectObject(&z);
  // LineTo leaves out its end pixel, so the top right corner takes the second colour and the
  // bottom left keeps the first.
  dc->LineTo(rr, b);
  dc->LineTo(l, b);
  // The pens must be out of the DC before they are destroyed at the end of this method.
  dc->SelectObject(old);
}

void BDL_CButton::OnDrawBorder(CDC* dc, const RECT& rect) {
  if (!dc) return;
  const COLORREF text = GetSysColor(COLOR_BTNTEXT);
  DrawFrame(dc, rect, 0, text, text);
  const bool sunk = (m_hWnd && (GetCheck() == BST_CHECKED || (GetState() & BST_PUSHED)));
  // A flat button shows only its outline until it is pressed or checked.
  if (m_flat && !sunk) return;
  const COLORREF hi = GetSysColor(COLOR_BTNHIGHLIGHT), sh = GetSysColor(COLOR_BTNSHADOW);
  DrawFrame(dc, rect, 1, sunk ? sh : hi, sunk ? hi : sh);
}

BOOL BDL_CButton::SetBitmaps(UINT up, COLORREF transparent, UINT down, UINT disabled) {
  m_transparent = transparent;
  return LoadBitmaps(up, down, 0, disabled);
}
