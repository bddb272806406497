// The cut segment of the pipe-size change: the short segment across a straight member at a point
// of its axis, along which the member is cut (the stub of the old size kept at equipment), and
// the test whether the member can be cut there at all.
#include <cfloat>
#include <vector>

#include "ACD_FlowSizeMas.h"
#include "geomkit.h"
#include "lline_helpers.h"
#include "partengine.h"
#include "partindex.h"
#include "zbzi.h"

namespace {

// Part kind of a pipe whose cut segment is four sizes long on each side.
constexpr uint16_t kWideCutKind = 0x2050;

// The member's plan axis segments (consecutive axis points).
std::vector<tagRLINE> planSegments(const Z_CBziComn& c) {
  std::vector<tagRLINE> out;
  const int n = c.GetVectPoiNum();
  tagRPT3 prev{};
  for (int i = 0; i < n; ++i) {
    tagRPT3 p{};
    if (!c.GetVectPoi(i, &p)) break;
    if (i > 0) out.push_back({{prev.x, prev.y}, {p.x, p.y}});
    prev = p;
  }
  return out;
}

}  // namespace

int acmdFlowGetCutChknSeg(B_FigNode* member, const tagRPT* pt, tagRSEG* seg) {
  if (!seg) return 2;
  *seg = tagRSEG{};
  if (!member || !pt || bfigIsAlive(member) != 1) return 2;
  const Z_CBziComn c(member);
  const uint32_t flags = c.GetPartFlag();
  // Only a straight is cut.
  if (!(flags & BZI_FLAG_STRAIGHT)) return 2;
  const std::vector<tagRLINE> segs = planSegments(c);
  if (segs.empty()) return 2;
  tagRPT foot{};
  double angle = 0;
  int result = 0;
  if (segs.size() > 1) {
    // A polyline: of the segments the point meets, the one whose foot lies nearest.
    double best = DBL_MAX;
    bool found = false;
    for (size_t i = 0; i < segs.size(); ++i) {
      if (lfigCmpr0D(segs[i].s.Distance(segs[i].e)) == 0) continue;
      tagRPT near{};
      const uint32_t r = lptNearToSeg(pt, &segs[i], &near);
      if (r == LFIG_POS_FAILED) return -1;
      if (r == LFIG_POS_BEFORE || r == LFIG_POS_BEYOND || (r == LFIG_POS_AT_S && i != 0)) continue;
      const double d = lfigLengPtPt(pt, &near);
      if (d < best) {
        best = d;
        foot = near;
        angle = lfigGetVctAng(&segs[i]) + 90;
        found = true;
      }
    }
    if (!found) return 2;
  } else {
    const uint32_t r = lptNearToSeg(pt, &segs[0], &foot);
    if (r == LFIG_POS_AT_S || r == LFIG_POS_AT_E) return 2;
    if (r == LFIG_POS_FAILED) return -1;
    if (r == LFIG_POS_BEFORE || r == LFIG_POS_BEYOND) {
      // The point lies on the segment's extension: the segment is made at the nearer end.
      result = 2;
    }
    angle = lfigGetVctAng(&segs[0]) + 90;
  }
  double d = (flags & (BZI_FLAG_RECT | BZI_FLAG_ROUND)) ? c.GetDdctSizeW() : c.GetPipeSize();
  if (zfigBziGetSubID(member) == kWideCutKind) d *= 4;
  seg->s = {foot.x + d, foot.y};
  seg->e = {foot.x - d, foot.y};
  ltransTurnSeg(seg, &foot, angle, seg);
  return result;
}
