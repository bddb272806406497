// The scaling of windows to the screen's resolution (see adl_dpi.h).
#include "adl_dpi.h"

namespace {
constexpr int kDesigned = 96;
int scale(int v, int dpi) {
  const long long n = static_cast<long long>(v) * dpi;
  return static_cast<int>(n >= 0 ? (n + kDesigned / 2) / kDesigned : -((-n + kDesigned / 2) / kDesigned));
}
}  // namespace

int ADL_CDPI::DpiX() { return kDesigned; }
int ADL_CDPI::DpiY() { return kDesigned; }
int ADL_CDPI::ScaleX(int x) { return scale(x, DpiX()); }
int ADL_CDPI::ScaleY(int y) { return scale(y, DpiY()); }
