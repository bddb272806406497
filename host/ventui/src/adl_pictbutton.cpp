// The picture button of the steel placement bar (see adl_pictbutton.h).
#include "adl_pictbutton.h"

BEGIN_MESSAGE_MAP(ADL_CPictButton, CStatic)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

ADL_CPictButton::ADL_CPictButton() = default;
ADL_CPictButton::~ADL_CPictButton() = default;

void ADL_CPictButton::OnLButtonDown(UINT flags, CPoint point) {
  const int x = point.x, y = point.y;
  if (m_type == 5) {
    // The plate's picture: three base points in a column at the right.
    if (x >= 130 && x < 150) {
      if (y >= 25 && y < 40) m_kijun = 1;
      else if (y >= 40 && y < 53) m_kijun = 2;
      else if (y >= 53 && y < 70) m_kijun = 3;
    }
  } else {
    int row = -1, col = -1;
    if (y >= 23 && y < 50) row = 0;
    else if (y >= 50 && y < 76) row = 1;
    else if (y >= 76 && y < 104) row = 2;
    if (x >= 0 && x < 28) col = 0;
    else if (x >= 28 && x < 56) col = 1;
    else if (x >= 56 && x < 84) col = 2;
    if (row >= 0 && col >= 0) m_kijun = row * 3 + col + 1;
    if (x >= 153 && y >= 77) m_kaiten = (m_kaiten + 1) % 4;
  }
  CStatic::OnLButtonDown(flags, point);
  // A static control tells its parent of the click.
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), reinterpret_cast<LPARAM>(m_hWnd));
}
