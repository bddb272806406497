// Bends of flexible parts in tests: the arc that rounds a corner, and the radii written at bends.
//
// The arc that rounds a level corner at v of radius r between the legs `in` (arriving) and `out`
// (leaving), unit plan vectors: tangent to both legs, its centre inside the corner, running
// counter-clockwise from its start to its end.
#pragma once
#include <cmath>
#include <vector>

#include "bform.h"
#include "figstore.h"
#include "member_msgs.h"
#include "zfg_radius.h"
#include "zfg_reibai.h"

inline B_CArc bendArc(tagRPT3 v, tagRPT3 in, tagRPT3 out, double r) {
  const double t = r * std::tan(std::acos(in.x * out.x + in.y * out.y) / 2);
  const double left = in.x * out.y - in.y * out.x > 0 ? 1 : -1;
  const tagRPT3 t1{v.x - in.x * t, v.y - in.y * t, v.z}, t2{v.x + out.x * t, v.y + out.y * t, v.z};
  B_CArc a;
  a.centre = {t1.x - in.y * r * left, t1.y + in.x * r * left, v.z};
  a.radius = r;
  a.start = left > 0 ? t1 : t2;
  a.end = left > 0 ? t2 : t1;
  return a;
}

// The part rebuilt with a radius at each bend vertex listed (request 1297); the part engine's
// answer.
inline int sendBendRadii(B_FigNode* n, std::vector<tagACD_RmntVertexR> e) {
  tagZFG_BendRadii req{static_cast<int32_t>(e.size()), e.data()};
  tagZFG_BziRegenParm rq;
  rq.kind = ZFG_REGEN_BEND_RADII;
  rq.radii = &req;
  return bobjSend(n, ZFG_MSG_REBUILD, &rq);
}
