// The size list of a regeneration request (see ACC_SizeList.h).
#include "ACC_SizeList.h"

#include <cstring>

#include "zfg_sizechg.h"

void accInitRec102(tagZFG_BziSizeList* list) {
  if (list) std::memset(list, 0, sizeof *list);
}
