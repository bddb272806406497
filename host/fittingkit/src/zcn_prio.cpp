// fittingkit: the start of a chain build through one port of a member (see zcn_prio.h).
#include "zcn_prio.h"

#include "zbzi.h"

int zcnGetTappPrio(Z_CChainInfo* chain, B_FigNode* member, int tap, int limit) {
  if (!chain || !member) return 0;
  Z_CBzi part(member, 1);
  if (tap < 0 || tap >= part.GetFlngCnt()) return 0;
  tagZFG_CnctChainInfo start;
  start.mode = 1;
  start.startFlange = static_cast<int16_t>(tap);
  chain->SetChainInfoAdr(&start);
  chain->SetKeyScan(limit);
  return 1;
}

int zcnGetCtrPrio(Z_CChainInfo* chain, B_FigNode* member, int ctr, int limit) {
  if (!chain || !member) return 0;
  return zcnGetTappPrio(chain, member, Z_CBzi(member, 1).GetFlngNo(ctr), limit);
}
