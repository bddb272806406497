// A part's outline answer (see ACC_CnvParm.h).
#include "ACC_CnvParm.h"

#include "AcmdDriver.h"
#include "corekit.h"

// Picks the region to use from a part's outline answer and releases what the answer holds.
ACMD_SOURCE_INFO(".\\ACC_CnvParm");

void acdFreeOwnedBuffer(uint32_t* count, void** buffer) {
  // The count decides ownership: with 0 the pointer is neither freed nor cleared, which also makes
  // a second call do nothing.
  if (!count || !buffer || *count == 0) return;
  lmemFree(*buffer);
  *buffer = nullptr;
  *count = 0;
}

const B_CEntRegion& acdCnvParmRegion(const BOB_CMakeCnvParm& answer) {
  return answer.region2.GetNum() > 0 ? answer.region2 : answer.region1;
}

void acdCnvParmFree(BOB_CMakeCnvParm* answer) {
  if (!answer) return;
  acdFreeOwnedBuffer(&answer->count1, &answer->buffer1);
  acdFreeOwnedBuffer(&answer->count2, &answer->buffer2);
  answer->region1.SetNum(0);
  answer->region2.SetNum(0);
}

B_CEntRegion& acdEntRegionCopy(B_CEntRegion* target, const B_CEntRegion& source) {
  *target = source;
  return *target;
}
