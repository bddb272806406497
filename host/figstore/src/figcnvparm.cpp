// The outline answer of a part (see figcnvparm.h).
#include "figcnvparm.h"

#include "corekit.h"

BOB_CMakeCnvParm::~BOB_CMakeCnvParm() {
  if (count1 != 0) lmemFree(buffer1);
  if (count2 != 0) lmemFree(buffer2);
}
