// fittingkit: the flange at an axis point (zfg_flngno.h).
#include "zfg_flngno.h"

#include "zbzi.h"

int zfigBziGetFlngNo(B_FigNode* node, int ctr) {
  if (!node || ctr < 0) return -1;
  Z_CBzi part(node, 1);
  if (!part.GetNode()) return -1;
  for (int f = 0; f < part.GetFlngCnt(); ++f)
    if (part.GetCtrNo(f) == ctr) return f;
  return -1;
}
