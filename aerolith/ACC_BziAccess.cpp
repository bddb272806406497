// Readings of the part-access object.
#include "ACC_BziAccess.h"
#include "ACC_SourceInfo.h"
#include "figstore.h"
#include "ventui.h"
#include "zbzi.h"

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
    if (bzi.GetVectPoi(bzi.GetCtrNo(j), &p.pos) && bzi.GetCtrVct(j, &p.dir)) r.push_back(p);
  }
  accDestroyBzi(&bzi);
  return r;
}
