// The side a section drawing is seen from.
#include "ACD_DanmenDir.h"

#include "figstore.h"

int acmdDanmenViewDirOf(const tagBGB_Danmen& d) {
  if (d.kind == 1) return ACD_DANMEN_DIR_FRONT;
  if (d.kind == 2) return ACD_DANMEN_DIR_RIGHT;
  // This test comes first, so coinciding p1 and p2 count as parallel to x. Example: p1 (0, 5), p2
  // (10, 5), p3 (3, 2) gives back, since 2 < 5.
  if (d.p1.y == d.p2.y) return d.p3.y < d.p1.y ? ACD_DANMEN_DIR_BACK : ACD_DANMEN_DIR_FRONT;
  if (d.p1.x == d.p2.x) return d.p3.x < d.p1.x ? ACD_DANMEN_DIR_RIGHT : ACD_DANMEN_DIR_LEFT;
  return ACD_DANMEN_DIR_OTHER;
}

int acmdDanmenViewDir(BGB_CZum* zum) {
  const tagBGB_Danmen* d = zum ? zum->side.GetDanmenInf() : nullptr;
  return d ? acmdDanmenViewDirOf(*d) : ACD_DANMEN_DIR_OTHER;
}
