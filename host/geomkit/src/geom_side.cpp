// Side of a point against a line and the relation of two vectors (see geomkit.h).
#include <algorithm>
#include <cmath>

#include "geomkit.h"

// These tests tell on which side of a plane line a point lies, whether it is on a line or segment,
// and whether two 3D vectors are parallel. Except for the vector test, each works out a distance
// and lets lfigCmpr0D judge it against the shared length tolerance. Null pointers give 0, which
// also stands for "on the line" in the side test and for "no" in the others.
int lchkposPtLine(const tagRLINE* line, const tagRPT* p) {
  if (!line || !p) return 0;
  const double dx = line->e.x - line->s.x, dy = line->e.y - line->s.y;
  const double len = std::hypot(dx, dy);
  if (len < 1e-12) return 0;
  const double cross = (dx * (p->y - line->s.y) - dy * (p->x - line->s.x)) / len;
  if (lfigCmpr0D(cross) == 0) return 0;
  return cross > 0 ? 1 : -1;
}

int lchkposPtOnLine(const tagRPT* p, const tagRLINE* line) {
  if (!line || !p) return 0;
  const double dx = line->e.x - line->s.x, dy = line->e.y - line->s.y;
  const double len = std::hypot(dx, dy);
  if (len < 1e-12) return 0;
  const double off = (dx * (p->y - line->s.y) - dy * (p->x - line->s.x)) / len;
  return lfigCmpr0D(off) == 0 ? 1 : 0;
}

int lchkposPtOnSeg(const tagRPT* p, const tagRLINE* seg) {
  if (!seg || !p) return 0;
  const double dx = seg->e.x - seg->s.x, dy = seg->e.y - seg->s.y;
  const double l2 = dx * dx + dy * dy;
  // Clamping t to 0..1 measures to the nearer end once the point is past it; a segment without
  // length keeps t at 0 and acts as a point.
  const double t = l2 > 0 ? std::clamp(((p->x - seg->s.x) * dx + (p->y - seg->s.y) * dy) / l2, 0.0, 1.0) : 0;
  return lfigCmpr0D(std::hypot(p->x - seg->s.x - t * dx, p->y - seg->s.y - t * dy)) == 0 ? 1 : 0;
}

uint32_t zlmGeom3dChkVect(const tagRPT3* a, const tagRPT3* b) {
  if (!a || !b) return 0;
  const double la = std::sqrt(a->x * a->x + a->y * a->y + a->z * a->z);
  const double lb = std::sqrt(b->x * b->x + b->y * b->y + b->z * b->z);
  if (la < 1e-12 || lb < 1e-12) return 0;
  const double cx = (a->y * b->z - a->z * b->y) / (la * lb);
  const double cy = (a->z * b->x - a->x * b->z) / (la * lb);
  const double cz = (a->x * b->y - a->y * b->x) / (la * lb);
  if (std::sqrt(cx * cx + cy * cy + cz * cz) > 1e-9) return 0;
  const double dot = a->x * b->x + a->y * b->y + a->z * b->z;
  // For (0,0,2) and (0,0,-5) the cross product is 0 and dot is -10, giving 0x120000; equal
  // directions give 0x110000.
  return 0x100000u | (dot < 0 ? 0x20000u : 0x10000u);
}

int lchkpos3dPtLine(const tagRPT3* p, const tagRVCT3* line) {
  if (!line || !p) return 0;
  const double dx = line->e.x - line->s.x, dy = line->e.y - line->s.y, dz = line->e.z - line->s.z;
  const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (len < 1e-12) return 0;
  const double vx = p->x - line->s.x, vy = p->y - line->s.y, vz = p->z - line->s.z;
  const double cx = vy * dz - vz * dy, cy = vz * dx - vx * dz, cz = vx * dy - vy * dx;
  return lfigCmpr0D(std::sqrt(cx * cx + cy * cy + cz * cz) / len) == 0 ? 1 : 0;
}
