// The initialisers of the slope command's request records (see Acmdbkob_Records.h).
#include "Acmdbkob_Records.h"

#include "bfg_jointnodes.h"

void acmdDdcWorkInit(tagACD_DdcWork* rec) {
  if (!rec) return;
  rec->number = -1;
  rec->number2 = -1;
  rec->member = nullptr;
  rec->word = 0;
  rec->words[0] = rec->words[1] = 0;
  for (uint8_t& b : rec->flags) b = 0;
  for (tagRPT3& p : rec->points) p = {0, 0, 0};
}

void acmdNodeArrayRecInit(tagBFG_JointNodesReq* rec) {
  if (!rec) return;
  rec->member = rec->neighbour = nullptr;
  rec->memberPort = rec->neighbourPort = 0;
  rec->word = 0;
  rec->nodes.RemoveAll();
}

void acmdNodeArrayParmInit(tagACD_DdcNodeArray* rec) {
  if (!rec) return;
  rec->word = 0;
  rec->word2 = 1;
  rec->nodes.RemoveAll();
}
