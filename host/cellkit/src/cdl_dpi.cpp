// Screen-resolution scaling of dialog layouts (see cdl_dpi.h).
#include "cdl_dpi.h"

#include "win32/gdi.h"

namespace {
// Scales dialog lengths laid out for 96 dpi to the screen resolution read in the constructor; the
// 64-bit product keeps large lengths from overflowing.
int mulDiv(int v, int num, int den) {
  const long long p = static_cast<long long>(v) * num;
  // Halves round away from zero: at 120 dpi, 2 (exactly 2.5) gives 3 and -2 gives -3.
  return static_cast<int>((p >= 0 ? p + den / 2 : p - den / 2) / den);
}
}  // namespace

CDL_CDPI::CDL_CDPI() {
  if (HDC dc = ::GetDC(nullptr)) {
    if (int x = ::GetDeviceCaps(dc, LOGPIXELSX); x > 0) m_dpiX = x;
    if (int y = ::GetDeviceCaps(dc, LOGPIXELSY); y > 0) m_dpiY = y;
    ::ReleaseDC(nullptr, dc);
  }
}

int CDL_CDPI::ScaleX(int x) const { return mulDiv(x, m_dpiX, 96); }
int CDL_CDPI::ScaleY(int y) const { return mulDiv(y, m_dpiY, 96); }
