// The end information of a part (zbzi.h): the port standing at an axis point, the port nearest a
// point, the top of a rectangular duct at an end and its top code.
#include <cmath>
#include <cstring>
#include <vector>

#include "bziattr.h"
#include "figstore.h"
#include "member_msgs.h"
#include "partindex.h"
#include "zbzi.h"

namespace {

double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

// The inverse of GetCtrNo: the first port whose axis point is `ctr` wins, and -1 means that no
// port stands there.
int Z_CBzi::GetFlngNo(int ctr) const {
  for (int i = 0; i < GetFlngCnt(); ++i)
    if (GetCtrNo(i) == ctr) return i;
  return -1;
}

int Z_CBzi::GetNearVectCtr(const tagRPT3* pt) const {
  if (!pt) return -1;
  int best = -1;
  double bestD = 0;
  for (int i = 0; i < GetFlngCnt(); ++i) {
    tagRPT3 p{};
    if (GetCtrPos(i, &p) != 1) continue;
    const double d = (p.x - pt->x) * (p.x - pt->x) + (p.y - pt->y) * (p.y - pt->y) + (p.z - pt->z) * (p.z - pt->z);
    // Squared distances order the ports as true ones would, so no root is taken; on a tie the
    // lower port number stays.
    if (best < 0 || d < bestD) best = i, bestD = d;
  }
  return best;
}

int Z_CBziComn::GetDdctTenVctUnit(int end, tagRPT3* out) const {
  if (!out || !IsRectDuct()) return 0;
  Z_CBzi b(GetNode(), 1);
  tagRPT3 axis{};
  if (b.GetCtrVct(end, &axis) != 1) return 0;
  std::vector<tagRPT3> pts;
  tagRPT3 v{0, 0, 1};
  if ((GetFlag() & BZI_FLAG_STRAIGHT) && zfigGetBziVectNode(GetNode(), &pts) && pts.size() >= 3)
    v = {pts[2].x - pts[0].x, pts[2].y - pts[0].y, pts[2].z - pts[0].z};
  // Taking out the part of v that runs along the axis leaves it square to the duct, given a unit
  // axis. With axis (0.6, 0, 0.8) and v straight up, k is 0.8, v becomes (-0.48, 0, 0.36) and the
  // unit result is (-0.8, 0, 0.6).
  const double k = dot(v, axis);
  v = {v.x - axis.x * k, v.y - axis.y * k, v.z - axis.z * k};
  const double l = std::sqrt(dot(v, v));
  // Nothing is left when v runs along the axis, as for a vertical duct with the default up vector;
  // `out` stays unwritten.
  if (l <= 1e-9) return 0;
  *out = {v.x / l, v.y / l, v.z / l};
  return 1;
}

int Z_CBziComn::GetDuctTenTuma(int end) const {
  ZFG_BziAttrQuery q;
  q.code = static_cast<int16_t>(BZA_DUCT_ENDS);
  if (!GetNode() || bobjSend(GetNode(), ZFG_MSG_ATTR_QUERY, &q) != 0) return 0;
  int code = 0;
  const auto* b = static_cast<const uint8_t*>(q.data);
  // The byte count limits the loop as well as the record count, so a short block is not read past
  // its end.
  for (int32_t i = 0; b && i < q.count && static_cast<size_t>(i + 1) * sizeof(ZBA_DuctEnd) <= q.dataBytes; ++i) {
    ZBA_DuctEnd e;
    std::memcpy(&e, b + static_cast<size_t>(i) * sizeof e, sizeof e);
    if (e.end == end) code = e.orient == 2 ? 2 : 0;
  }
  // `b` points into the query's data, so the free has to come after the loop.
  zfigBziAttrQueryFree(&q);
  return code;
}
