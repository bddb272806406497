// ventui: the scaling of the air-conditioning product's windows to the screen's resolution.
// Sizes written for 96 dots per inch grow with the screen's resolution; the headless host
// shows its windows at 96, where a size stays as written.
#pragma once

class ADL_CDPI {
 public:
  // The resolution the windows are shown at (dots per inch), across and down.
  static int DpiX();
  static int DpiY();
  // A width or x written for 96 dots per inch, and a height or y, at the screen's resolution
  // (rounded half away from zero).
  static int ScaleX(int x);
  static int ScaleY(int y);
};
