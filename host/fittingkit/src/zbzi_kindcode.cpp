// The part flag word, kind code and turning axis of the host part object (see zbzi.h).
#include <cmath>
#include <cstring>
#include "figstore.h"
#include "partindex.h"
#include "zbzi.h"

uint32_t zfigBziPartFlagOfCode(const char* code) {
  Z_CBziSrch s;
  if (!code || !*code || !s.GetBziSrchData(code)) return 0;
  const uint32_t f = s.Data().flags;
  uint32_t w = 0x1 | (f & (BZI_FLAG_RECT | BZI_FLAG_ROUND | BZI_FLAG_PIPE | BZI_FLAG_REFR));
  if ((f & BZI_FLAG_AREA) || s.Data().ends == 0) w |= 0x1000;
  // Sleeves: the rectangular boxes ("SLEBDCT...") are 0x2000, the round sleeves 0x4000.
  if (std::strncmp(code, "SLEB", 4) == 0) w |= std::strncmp(code + 4, "DCT", 3) == 0 ? 0x2000 : 0x4000;
  if (zfigBziHasBoxDataEx(code)) w |= 0x20;
  return w;
}

uint32_t Z_CBziComn::GetPartFlag() const {
  if (!m_node) return 0;
  char code[13] = {};
  return GetBuzaiCode(code) == 1 ? zfigBziPartFlagOfCode(code) : 0;
}

uint32_t Z_CBziComn::GetKindCode(int override) const {
  const uint32_t f = GetPartFlag();
  if (!(f & 0x1)) return 0xFFFF;
  const uint32_t high = f & 0xFFFF0000u;
  if ((f & 0x10) && override == 0) {
    if (f & 0x2) return high | 0x6000;
    if (f & 0x4) return high | 0x6100;
    return high | 0x6200;
  }
  if ((f & 0x2) && !(f & 0x9000)) return high | 0x0000;
  if ((f & 0x4) && !(f & 0x9000)) return high | 0x1000;
  if ((f & 0x8) && !(f & 0x29000)) return high | 0x2000;
  if (f & 0x1000) return high | 0x3000;
  if (f & 0x20000) return high | 0x7000;
  if (f & 0x2000) return high | 0x4000;
  if (f & 0x4000) return high | 0x5000;
  if (f & 0x8000) return high | 0x8000;
  return 0xFFFF;
}

int Z_CBzi::GetCtrPos(int port, tagRPT3* out) const {
  const int ctr = GetCtrNo(port);
  return ctr >= 0 && out ? GetVectPoi(ctr, out) : 0;
}

int Z_CBzi::GetRotAxis(tagRVCT3* out, int) const {
  const int n = GetFlngCnt();
  if (n < 1 || !out) return 0;
  tagRPT3 p0, d0;
  if (!GetCtrPos(0, &p0) || !GetCtrVct(0, &d0)) return 0;
  tagRPT3 centre = p0;
  if (n >= 2) {
    tagRPT3 p1, d1;
    if (!GetCtrPos(1, &p1) || !GetCtrVct(1, &d1)) return 0;
    const double dot = d0.x * d1.x + d0.y * d1.y + d0.z * d1.z;
    if (dot < -0.999999) {
      // Two opposite ports: the middle between them, or the foot of a branch on that run.
      centre = {(p0.x + p1.x) / 2, (p0.y + p1.y) / 2, (p0.z + p1.z) / 2};
      tagRPT3 p2;
      if (n >= 3 && GetCtrPos(2, &p2)) {
        const tagRPT3 u = p1.Sub(p0);
        const double len2 = u.x * u.x + u.y * u.y + u.z * u.z;
        if (len2 > 1e-12) {
          const double t = ((p2.x - p0.x) * u.x + (p2.y - p0.y) * u.y + (p2.z - p0.z) * u.z) / len2;
          centre = {p0.x + u.x * t, p0.y + u.y * t, p0.z + u.z * t};
        }
      }
    } else {
      // A bend: where the lines of the two ports meet (the nearest point of the first line to the
      // second when they miss each other).
      const tagRPT3 w = p0.Sub(p1);
      const double b = dot, d = d0.x * w.x + d0.y * w.y + d0.z * w.z, e = d1.x * w.x + d1.y * w.y + d1.z * w.z;
      const double den = 1 - b * b;
      if (std::fabs(den) > 1e-12) {
        const double s = (b * e - d) / den;
        centre = {p0.x + d0.x * s, p0.y + d0.y * s, p0.z + d0.z * s};
      }
    }
  }
  out->Set(centre, {centre.x + d0.x, centre.y + d0.y, centre.z + d0.z});
  return 1;
}
