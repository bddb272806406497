// geomkit: interpolation of a Bézier spline into a polyline.
#include <cmath>
#include <cstring>
#include "bform.h"
#include "geomkit.h"

int lhokanBezSpl(const B_CFormBezSpl* spl, const void*, double step, void*, void* buffer) {
  if (!spl || !buffer || !spl->block) return LHOKAN_BAD_SPLINE;
  const uint32_t n = spl->count;
  if (n < 4 || (n - 1) % 3 != 0) return LHOKAN_BAD_SPLINE;
  if (!(step > 0) || step > 1) return LHOKAN_BAD_SPLINE;
  const double want = std::ceil(1.0 / step - 1e-9);
  const uint32_t perPiece = static_cast<uint32_t>(want < 1 ? 1 : want);
  const uint32_t pieces = (n - 1) / 3;
  const uint64_t points = static_cast<uint64_t>(pieces) * perPiece + 1;
  const uint64_t bytes = 16 + points * sizeof(tagRPT);
  uint32_t size;
  std::memcpy(&size, buffer, sizeof size);
  if (bytes > size) return LHOKAN_SHORT_BUFFER;

  auto* base = static_cast<unsigned char*>(buffer);
  const uint32_t pieceCount = 1, pieceBytes = static_cast<uint32_t>(bytes - 8), pointCount = static_cast<uint32_t>(points);
  std::memcpy(base + 4, &pieceCount, 4);
  std::memcpy(base + 8, &pieceBytes, 4);
  std::memcpy(base + 12, &pointCount, 4);
  unsigned char* at = base + 16;
  auto put = [&at](const tagRPT& p) {
    std::memcpy(at, &p, sizeof p);
    at += sizeof p;
  };
  put(spl->block[0]);
  for (uint32_t k = 0; k < pieces; ++k) {
    const tagRPT* c = spl->block + 3 * k;
    for (uint32_t i = 1; i <= perPiece; ++i) {
      const double t = static_cast<double>(i) / perPiece, s = 1 - t;
      const double b0 = s * s * s, b1 = 3 * s * s * t, b2 = 3 * s * t * t, b3 = t * t * t;
      put(i == perPiece ? c[3]
                        : tagRPT{b0 * c[0].x + b1 * c[1].x + b2 * c[2].x + b3 * c[3].x,
                                 b0 * c[0].y + b1 * c[1].y + b2 * c[2].y + b3 * c[3].y});
    }
  }
  return 0;
}
