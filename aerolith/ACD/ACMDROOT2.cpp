// Movable section checks of the route section move and spacing change (see ACMDROOT2.h).
#include "ACMDROOT2.h"

#include <cmath>

#include "ACC_Geom.h"
#include "ACC_RMov.h"
#include "figstore.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partindex.h"
#include "zbzi.h"

namespace {

const tagRVCT3 kVertical{{0, 0, 0}, {0, 0, 1}};

double angleFromVertical(const tagRVCT3& seg) { return lfig3dGetVctVctAng(&kVertical, &seg); }
bool isHorizontal(double a) { return lfigCmprAng(a, 90) == 0; }
bool isVertical(double a) { return lfigCmprAng(a, 0) == 0 || lfigCmprAng(a, 180) == 0; }

bool vectSeg(const Z_CBzi& bzi, int i, int j, tagRVCT3* out) {
  return bzi.GetVectPoi(i, &out->s) == 1 && bzi.GetVectPoi(j, &out->e) == 1;
}

bool alive(B_FigNode* node) { return node && bfigIsAlive(node) == 1; }

// Member check; `sloped` lets a pipe lie at a slope (only an upright one is refused).
uint8_t checkMember(B_FigNode* node, bool sloped) {
  Z_CBzi bzi(node, 1);
  tagRVCT3 seg;
  if (!vectSeg(bzi, 0, 1, &seg)) return 1;
  const double a = angleFromVertical(seg);
  const uint32_t flags = bzi.GetFlag();
  uint8_t result;
  if (sloped && (flags & BZI_FLAG_PIPE) && !(flags & 0x29000))
    result = isVertical(a) ? 1 : 0;
  else
    result = isHorizontal(a) ? 0 : 1;
  // A part with a branch end: the branch must stand level or upright.
  if (bzi.GetFlngCnt() >= 3 && !(flags & 0x9000)) {
    tagRPT3 d;
    if (bzi.GetCtrVct(2, &d)) {
      const tagRVCT3 branch{{0, 0, 0}, d};
      const double b = angleFromVertical(branch);
      if (!isVertical(b) && !isHorizontal(b)) return 1;
    }
  }
  return result;
}

// Number of vector points the sections of a member run through: one more than the largest
// centre-point number of its flanges, at least 2.
int sectionPoints(const Z_CBzi& bzi) {
  int largest = 1;
  for (int i = 0; i < bzi.GetFlngCnt(); ++i)
    if (bzi.GetCtrNo(i) > largest) largest = bzi.GetCtrNo(i);
  return largest + 1;
}

// Whether the section chosen by a search is level, or the next one when the pick stood on the
// vertex between them.
uint8_t levelSection(const Z_CBzi& bzi, int n, int16_t section, bool atVertex, int16_t* out) {
  tagRVCT3 seg;
  if (vectSeg(bzi, section, section + 1, &seg) && isHorizontal(angleFromVertical(seg))) {
    *out = section;
    return 0;
  }
  if (!atVertex || section + 2 > n - 1) return 1;
  if (vectSeg(bzi, section + 1, section + 2, &seg) && isHorizontal(angleFromVertical(seg))) {
    *out = static_cast<int16_t>(section + 1);
    return 0;
  }
  return 1;
}

// The nearest point stands on the segment's end vertex.
bool onSegmentEnd(uint32_t code) { return code == LFIG_POS_AT_E || code == LFIG_POS_BEYOND; }

uint8_t findPlan(B_FigNode* node, const tagRPT* pick, int16_t* section) {
  Z_CBzi bzi(node, 1);
  const int n = sectionPoints(bzi);
  double best = LFIG_NO_VALUE;
  int16_t found = 0;
  bool atVertex = false;
  for (int i = 0; i < n - 1; ++i) {
    tagRVCT3 s3;
    if (!vectSeg(bzi, i, i + 1, &s3)) continue;
    const tagRLINE seg{{s3.s.x, s3.s.y}, {s3.e.x, s3.e.y}};
    tagRPT near;
    const uint32_t code = lptNearToSeg(pick, &seg, &near);
    if (code == LFIG_POS_FAILED) continue;
    const double d = lfigLengPtPt(pick, &near);
    if (lfigCmpr1D(best, d) > 0) {
      best = d;
      found = static_cast<int16_t>(i);
      atVertex = i != n - 2 && onSegmentEnd(code);
    }
  }
  return levelSection(bzi, n, found, atVertex, section);
}

}  // namespace

uint8_t acmdRouteMoveCheckMember(B_FigNode* node) { return alive(node) ? checkMember(node, true) : 1; }

uint8_t acmdRouteSpaceCheckMember(B_FigNode* node) { return alive(node) ? checkMember(node, false) : 1; }

uint8_t acmdRouteMoveFindFlexSection(B_FigNode* node, const tagRPT* pick, int16_t* section) {
  return alive(node) ? findPlan(node, pick, section) : 1;
}

uint8_t acmdRouteSpaceFindFlexSection(B_FigNode* node, const tagRPT* pick, int16_t* section) {
  return alive(node) ? findPlan(node, pick, section) : 1;
}

uint8_t acmdRouteMoveFindFlexSection3d(B_FigNode* node, const tagRPT3* pick, int16_t* section) {
  if (!alive(node)) return 1;
  Z_CBzi bzi(node, 1);
  const int n = sectionPoints(bzi);
  double best = LFIG_NO_VALUE;
  int16_t found = 0;
  bool atVertex = false;
  for (int i = 0; i < n - 1; ++i) {
    tagRVCT3 seg;
    if (!vectSeg(bzi, i, i + 1, &seg)) continue;
    tagRPT3 foot;
    const uint32_t code = lpt3dVertToSeg(pick, &seg, &foot);
    if (code == LFIG_POS_FAILED) continue;
    if (code == LFIG_POS_BEFORE) foot = seg.s;
    if (code == LFIG_POS_BEYOND) foot = seg.e;
    const double d = lfig3dLengPtPt(pick, &foot);
    if (lfigCmpr1D(best, d) > 0) {
      best = d;
      found = static_cast<int16_t>(i);
      atVertex = i != n - 2 && onSegmentEnd(code);
    }
  }
  return levelSection(bzi, n, found, atVertex, section);
}

uint8_t acmdRouteSpaceCheckRun(B_FigNode* base, int16_t baseSection, B_FigNode* node, const tagRPT* pick,
                               int16_t* section) {
  const bool flex = node && bobjSend(node, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1;
  const uint8_t check = flex ? acmdRouteSpaceFindFlexSection(node, pick, section) : acmdRouteSpaceCheckMember(node);
  if (check != 0) return check;
  if (!alive(base)) return 1;
  auto direction = [](B_FigNode* n, int16_t sec, tagRPT3* out) {
    Z_CBzi bzi(n, 1);
    const bool isFlex = bobjSend(n, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1;
    tagRVCT3 seg;
    if (!vectSeg(bzi, isFlex ? sec : 0, isFlex ? sec + 1 : 1, &seg)) return false;
    *out = accPt3Unit(seg.Vector());
    return true;
  };
  tagRPT3 a, b;
  if (!direction(base, baseSection, &a) || !direction(node, flex ? *section : 0, &b)) return 1;
  const tagRPT3 c{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  return lfigCmpr0D(c.Length()) == 0 ? 0 : 1;
}
