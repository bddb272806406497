// The face grid of a rectangular duct's tap (member_tapgrid.h), from the duct's axis and sizes
// and the face port's point, direction and size.
#include "member_tapgrid.h"

#include <cmath>
#include <vector>

#include "figstore.h"
#include "member_msgs.h"
#include "partindex.h"
#include "zbzi.h"

namespace {

tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
tagRPT3 mul(const tagRPT3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
tagRPT3 unit(const tagRPT3& a) {
  const double l = std::sqrt(dot(a, a));
  return l > 0 ? mul(a, 1 / l) : a;
}

}  // namespace

int zfigDDuctTapInf(B_FigNode* member, int port, tagRPT3 grid[9]) {
  if (!member || bfigIsAlive(member) != 1 || !grid) return 0;
  Z_CBzi b(member, 1);
  // Ports below the flange count are the duct's own ends; the ones after them are taps.
  if (!b.IsRectDuct() || !(b.GetFlag() & BZI_FLAG_STRAIGHT) || port < b.GetFlngCnt()) return 0;
  std::vector<tagRPT3> pts;
  if (!zfigGetBziVectNode(member, &pts) || pts.size() < 2) return 0;
  ZFG_PortListReply r;
  if (bobjSend(member, ZFG_MSG_PORT_LIST, &r) != 0 || port >= static_cast<int>(r.ports.count)) return 0;
  const ZFG_PortEntry& p = r.ports.data[port];
  const tagRPT3 a = unit(sub(pts[1], pts[0]));
  const tagRPT3 v = unit(sub(p.point, p.body));
  if (std::fabs(dot(a, v)) > 1e-6) return 0;
  // The centre keeps the tap's position along the axis and its distance out along v. Any offset
  // across the face is dropped, so the grid is centred on the axis line.
  const tagRPT3 foot = add(pts[0], mul(a, dot(sub(p.point, pts[0]), a)));
  const tagRPT3 centre = add(foot, mul(v, dot(sub(p.point, foot), v)));
  const bool side = std::fabs(v.z) < 1e-6;
  tagRPT3 rowDir{}, colDir{};
  double rowHalf = 0, colHalf = 0;
  // On a side face the rows span the duct's height and the columns the tap's width along the axis.
  // Height 400 and width 200 put grid[0] at centre + 200 up + 100 along a, and grid[4] at the
  // centre.
  if (side) {
    rowDir = {0, 0, 1};
    rowHalf = b.GetDdctSizeH(0) / 2.0;
    colDir = a;
    colHalf = p.size1 / 2.0;
  } else {
    // The horizontal direction across the duct. It cannot be zero here: v has a z part and is
    // perpendicular to a, so a is not vertical.
    colDir = unit(tagRPT3{-a.y, a.x, 0});
    colHalf = b.GetDdctSizeW(0) / 2.0;
    rowDir = a;
    rowHalf = (p.size2 > 0 ? p.size2 : p.size1) / 2.0;   // a round tap: its diameter
  }
  if (rowHalf <= 0 || colHalf <= 0) return 0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      grid[i * 3 + j] = add(centre, add(mul(rowDir, (1 - i) * rowHalf), mul(colDir, (1 - j) * colHalf)));
  return 1;
}
