// Readings of the part-access object.
#include "ACC_BziAccess.h"

#include <cmath>

#include "ACC_SourceInfo.h"
#include "figstore.h"
#include "ventui.h"
#include "zbzi.h"

// Answers small questions about parts: the current value and colour of an access object, a part's
// ports, and points on a straight's axis. The geometric readings build a part object from the node
// for the one call, so no geometry is kept between calls. The member colour switch is the one
// piece of shared state.
ACMD_SOURCE_INFO(".\\ACC_BziAccess.cpp");

uint8_t& accAgbMemberColorFlag() { return AGB_sCSys.header[0]; }

uint16_t accBziAccessCurNo(const ZbaBziAccess* access) {
  if (!access || access->curIndex < 1 || access->curIndex > access->count) return 0xFFFD;
  return uint16_t(access->curValue);
}

int accBziAccessColor(const ZbaBziAccess* access, uint8_t color[4]) {
  if (!access || !accAgbMemberColorFlag()) return 0;
  if (access->overrideWord) {
    for (int i = 0; i < 4; ++i) color[i] = 1;
    return 1;
  }
  if (access->colorFlag) {
    for (int i = 0; i < 4; ++i) color[i] = access->color[i];
    return 1;
  }
  return 0;
}

void accDestroyBzi(Z_CBzi* bzi) {
  if (bzi) bzi->Clear();
}

std::vector<tagACC_PartPort> accPartPorts(B_FigNode* part) {
  std::vector<tagACC_PartPort> r;
  if (!part || !bfigIsAlive(part)) return r;
  Z_CBzi bzi(part, 1);
  for (int j = 0; j < bzi.GetFlngCnt(); ++j) {
    tagACC_PartPort p{};
    // A flange without a point or direction is left out, so a position in the result need not
    // equal the flange number.
    if (bzi.GetVectPoi(bzi.GetCtrNo(j), &p.pos) && bzi.GetCtrVct(j, &p.dir)) r.push_back(p);
  }
  accDestroyBzi(&bzi);
  return r;
}

bool accStraightAxisPoint(B_FigNode* straight, const tagRPT& plan, tagRPT3* out, double* t) {
  Z_CBziComn bzi(straight);
  tagRPT3 a, b;
  if (!bzi.GetVectPoi(0, &a) || !bzi.GetVectPoi(1, &b)) return false;
  const double dx = b.x - a.x, dy = b.y - a.y, L2 = dx * dx + dy * dy;
  if (L2 < 1e-12) return false;
  // Projects the plan point onto the axis as a fraction of its length: for an axis from (0,0) to
  // (10,0) the point (4,3) gives 40/100 = 0.4, and heights 0 to 5 then give z = 2.
  const double f = ((plan.x - a.x) * dx + (plan.y - a.y) * dy) / L2;
  if (f <= 0 || f >= 1) return false;
  *out = {a.x + dx * f, a.y + dy * f, a.z + (b.z - a.z) * f};
  if (t) *t = f;
  return true;
}

static tagRPT axisPlanMid(B_FigNode* member) {
  Z_CBziComn bzi(member);
  tagRPT3 a{}, b{};
  bzi.GetVectPoi(0, &a);
  bzi.GetVectPoi(1, &b);
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

B_FigNode* accPieceNearer(B_FigNode* a, B_FigNode* b, const tagRPT& plan) {
  const tagRPT ma = axisPlanMid(a), mb = axisPlanMid(b);
  return std::hypot(ma.x - plan.x, ma.y - plan.y) <= std::hypot(mb.x - plan.x, mb.y - plan.y) ? a : b;
}
