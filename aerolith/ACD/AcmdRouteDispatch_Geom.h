// Small geometry shared by the dispatcher and the point-step services: the unit direction of a
// segment and a point turned about an axis line through the host's matrix stack.
#pragma once
#include "geomkit.h"
#include "geomtypes.h"

namespace acdDispatch {

// Unit direction of a segment; a zero vector for a segment without length.
inline tagRPT3 unitOf(const tagRVCT3& s) {
  tagRPT3 u{};
  zlm3dVctToPosVctUnit(&s, &u);
  return u;
}

// p turned by deg degrees about the axis line.
inline tagRPT3 turnAbout(const tagRPT3& p, const tagRVCT3& axis, double deg) {
  tagRPT3 out = p;
  lmtrans3dPush();
  lmtrans3dSetTurn(&axis, deg);
  lmtrans3dPt(&p, &out);
  lmtrans3dPop();
  return out;
}

}  // namespace acdDispatch
