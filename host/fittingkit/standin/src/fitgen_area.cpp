// Area members: the closed outline through the corners given. The axis is the corners
// themselves (no orientation point), the length the outline's perimeter; no ends.
#include <string>
#include "bformpoly.h"
#include "fitgen.h"
#include "geomkit.h"
#include "partindex.h"
#include "zfg_area.h"

int zfigBziAreaCheck(const tagRPT3* pts, int n) {
  if (n < ZFG_AREA_MIN_POINTS || !pts) return ZFG_AREA_TOO_FEW;
  if (n > ZFG_AREA_MAX_POINTS) return ZFG_AREA_TOO_MANY;
  B_CFormPolyBase poly;
  for (int i = 0; i < n; ++i) {
    // Height is dropped here, so corners at (0, 0, 0) and (0, 0, 500) count as one point.
    const tagRPT a{pts[i].x, pts[i].y};
    // Each corner is tested against all earlier ones, so a list that ends by repeating its first
    // corner is refused; callers pass the ring open.
    for (int j = 0; j < i; ++j) {
      const tagRPT b{pts[j].x, pts[j].y};
      if (lchkposPtPt(&a, &b)) return ZFG_AREA_REPEATED;
    }
    poly.Add(pts[i]);
  }
  return poly.Space(0) == 0 ? ZFG_AREA_NO_SPACE : ZFG_AREA_OK;
}

int zfigIsAreaBzi(const char* code) {
  if (!code) return 0;
  Z_CBziSrch srch;
  // An unknown code gives 0, just as a known code without the area flag does.
  return srch.GetBziSrchData(code) && (srch.Data().flags & BZI_FLAG_AREA) ? 1 : 0;
}

namespace hs::fit::gen {

using namespace geo;

bool area(PartState* st, std::string* why) {
  const PartInput& in = st->in;
  const std::vector<tagRPT3>& pts = in.pts;
  // This must pass before anything is written to st, and it guarantees that pts.front() below
  // exists.
  switch (zfigBziAreaCheck(pts.data(), static_cast<int>(pts.size()))) {
    case ZFG_AREA_OK: break;
    case ZFG_AREA_TOO_FEW: return refuse(why, "an area needs three corners");
    case ZFG_AREA_TOO_MANY: return refuse(why, "an area has at most twenty corners");
    case ZFG_AREA_REPEATED: return refuse(why, "two corners of the area are one point");
    default: return refuse(why, "the area's corners enclose no area");
  }
  st->axis = pts;
  st->ports.clear();
  std::vector<tagRPT3> ring(pts.begin(), pts.end());
  // Repeating the first corner brings the closing side into the sum: a level 3000 by 2000
  // rectangle has five ring points and a length of 10000.
  ring.push_back(pts.front());
  double perimeter = 0;
  for (size_t k = 0; k + 1 < ring.size(); ++k) perimeter += dist(ring[k], ring[k + 1]);
  st->length = perimeter;
  st->outline = {line(ring)};
  return true;
}

}  // namespace hs::fit::gen
