// The initialisers of the slope command's request records (see Acmdbkob_Records.h).
#include "Acmdbkob_Records.h"

#include <cstring>

#include "bfg_jointnodes.h"
#include "zfg_bridgepiece.h"

// Resets caller-owned records in place to their empty state; a null pointer is ignored, so callers
// need no check of their own.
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
  // The array holds plain pointers, so this drops the entries without deleting the nodes.
  rec->nodes.RemoveAll();
}

void acmdWorkRecClear(tagZFG_PieceCreateRec* rec) {
  if (!rec) return;
  // Byte-wise clearing requires the record to stay trivially copyable; a member with a
  // constructor, such as a CArray, would be corrupted here.
  std::memset(rec, 0, sizeof(*rec));
  rec->model = nullptr;
  rec->form = nullptr;
  for (tagZFG_PieceCreatePort& p : rec->ports) p = {0, 0, 0.0, 0.0};
}
