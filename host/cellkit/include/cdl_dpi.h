// cellkit: pixel lengths of a layout made for a screen of 96 dots an inch, scaled to the dots an
// inch of the screen the dialogs are shown on (read once from the screen's device context).
#pragma once

class CDL_CDPI {
 public:
  CDL_CDPI();
  // x and y lengths of a 96-dpi layout on this screen (rounded as MulDiv rounds).
  int ScaleX(int x) const;
  int ScaleY(int y) const;
  int DpiX() const { return m_dpiX; }
  int DpiY() const { return m_dpiY; }

 private:
  int m_dpiX = 96;
  int m_dpiY = 96;
};
