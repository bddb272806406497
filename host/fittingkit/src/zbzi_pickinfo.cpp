// Picks on parts: the port nearest a picked point, and a part's own attributes loaded into the
// attribute record of the parts made in its place (see zbzi.h).
#include <cmath>

#include "bzicreate.h"
#include "zbzi.h"

int16_t Z_CBzi::GetNearBziTap(const tagRPT* point) const {
  if (!point) return -1;
  int16_t best = -1;
  double bestD = 0;
  for (int port = 0; port < GetFlngCnt(); ++port) {
    tagRPT3 at{};
    if (!GetCtrPos(port, &at)) continue;
    const double d = std::hypot(at.x - point->x, at.y - point->y);
    if (best < 0 || d < bestD) {
      best = static_cast<int16_t>(port);
      bestD = d;
    }
  }
  return best;
}

int Z_CBzi::SetSuplyFormNode(tagACD_BziAttrRec* block, int) const {
  if (!block || !GetNode() || GetFlngCnt() <= 0) return 0;
  const uint8_t kind = GetBziYotoGrp();
  block->sysKind = kind;
  if (kind < 6) block->usage[kind] = GetBziYoto();
  // Ports beyond the part's own take the size of its first one.
  for (int end = 0; end < 4; ++end) {
    const int port = end < GetFlngCnt() ? end : 0;
    block->wh[end][0] = static_cast<uint16_t>(GetDdctSizeW(port));
    block->wh[end][1] = static_cast<uint16_t>(GetDdctSizeH(port));
    block->dia[end] = static_cast<uint16_t>(GetDspiSize(port));
    block->pipe[end] = static_cast<uint16_t>(GetPipeSize(port));
  }
  return 1;
}
