// Whether a plan segment lies inside a plan area (see lchk_segarea.h): an area is convex, so a
// segment lies in it when both its ends do.
#include "lchk_segarea.h"

#include "geomkit.h"

int lchkinsideSegArea(const tagRLINE* seg, const tagRAREA* area) {
  if (!seg || !area) return 0;
  return lchkposPtArea(&seg->s, area) == 1 && lchkposPtArea(&seg->e, area) == 1 ? 1 : 0;
}
