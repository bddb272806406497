// Small shared helpers (see AcmdSelCheck.h).
#include "AcmdSelCheck.h"

#include "geomkit.h"

int acdSeg3Differs(const tagRPT3 a[2], const tagRPT3 b[2]) {
  if (!a || !b) return 1;
  return lchkpos3dPtPt(&a[0], &b[0]) && lchkpos3dPtPt(&a[1], &b[1]) ? 0 : 1;
}
