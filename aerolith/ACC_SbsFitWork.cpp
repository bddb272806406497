// The fit work record of the subset steps.
#include "ACC_SbsFitWork.h"

#include <cstring>

#include "figstore.h"
#include "geomkit.h"

void tagACC_SbsFitWork::Init() {
  // The lists are created first because Clear already empties them.
  candidates.Create(5, 2);
  second.Create(5, 2);
  Clear();
}

void tagACC_SbsFitWork::Release() {
  candidates.Destroy();
  second.Destroy();
}

void tagACC_SbsFitWork::Clear() {
  member = part = fitNode = nullptr;
  fit1 = fit2 = fit4 = 0;
  std::memset(pickBlock, 0, sizeof pickBlock);
  place = {0, 0};
  angle = 0;
  mirrored = 0;
  candidates.RemoveAll();
  second.RemoveAll();
  run.clear();
  std::memset(result, 0, sizeof result);
}

int tagACC_SbsFitWork::IsAlive() const { return member && bfigIsAlive(member) ? 1 : 0; }

int tagACC_SbsFitWork::GetPlacement(tagRPT* pt, double* a) const {
  if (!IsAlive()) return 0;
  if (pt) *pt = place;
  // A mirrored part is turned by half a circle, and the branch keeps an angle from 0 up to 360 in
  // that range: 200 gives 20, 90 gives 270.
  if (a) *a = mirrored ? (angle >= 180.0 ? angle - 180.0 : angle + 180.0) : angle;
  return 1;
}

// Index 0 is the first candidate itself, so 0 can stand for "none". With (1,2) first, a later
// (2,1) is the match, and the earliest such index is returned.
int tagACC_SbsFitWork::FindReverse(int flag) const {
  if (!flag || candidates.GetSize() < 2) return 0;
  const tagACC_SbsPortPair first = *candidates.GetAt(0);
  for (uint32_t i = 1; i < candidates.GetSize(); ++i) {
    const tagACC_SbsPortPair* c = candidates.GetAt(i);
    if (c->a == first.b && c->b == first.a) return int(i);
  }
  return 0;
}

tagACC_SbsNodeQuery* accSbsNodeQueryInit(tagACC_SbsNodeQuery* rec) {
  if (!rec) return rec;
  // The byte clear also zeroes the two pad fields, which no assignment below reaches.
  std::memset(static_cast<void*>(rec), 0, sizeof *rec);
  rec->p1 = tagRPT3{0, 0, 0};
  rec->p2 = tagRPT3{0, 0, 0};
  return rec;
}
