// The deletion analysis: a member with two joined ends on one line is taken out and the run
// through its place is proposed (see acd_bzidel.h).
#include "acd_bzidel.h"

#include <cmath>
#include <cstring>
#include <string>
#include "figstore.h"
#include "figstore_internal.h"
#include "member_msgs.h"
#include "partindex.h"

namespace {

constexpr double kTol = 0.01;

double dist(const tagRPT3& a, const tagRPT3& b) { return std::sqrt(std::pow(a.x - b.x, 2) + std::pow(a.y - b.y, 2) + std::pow(a.z - b.z, 2)); }

bool isMember(B_FigNode* n) {
  if (!n || !bfigIsAlive(n)) return false;
  const uint32_t k = n->kind & 0xFFFF;
  return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600 || k == FIG_KIND_MEMBER_480;
}

FigData* dataOf(B_FigNode* n) { return n && bfigIsAlive(n) ? hs::fig::data(n) : nullptr; }

// A library part placed in a run (a component of the air-conditioning or piping family): it is
// taken out like a member when its two ports face away from each other on one line.
bool isLibraryPart(B_FigNode* n) {
  if (!n || !bfigIsAlive(n) || (n->kind & 0xFFFF) != FIG_KIND_COMPONENT) return false;
  const uint32_t ex = bfigHandleID(n);
  return ex == 0x50120 || ex == 0x60120;
}

int16_t classOf(const char* family) {
  if (std::strncmp(family, "DDCT", 4) == 0) return 0;
  if (std::strncmp(family, "DSPI", 4) == 0 || std::strncmp(family, "DFLX", 4) == 0) return 0x1000;
  return 0x2000;
}

// The second size (a pipe's outer diameter, a duct's height) counts where both ports give one: a
// unit's pipe port gives its nominal size only.
bool sameSize(const FigPort& a, const FigPort& b) {
  for (int k = 0; k < 2; ++k)
    if ((k == 0 || (a.size[k] != 0 && b.size[k] != 0)) && std::fabs(a.size[k] - b.size[k]) > kTol) return false;
  return classOf(a.family) == classOf(b.family);
}

// The port of `other` joined to port `p` of `n`.
const FigPort* partnerPort(B_FigNode* n, const FigPort& p) {
  if (!p.partner) return nullptr;
  B_FigNode* o = bfigNode(bfigGetNodeZum(n), p.partner);
  FigData* od = dataOf(o);
  if (!od || p.partnerPort < 0 || p.partnerPort >= static_cast<int>(od->ports.size())) return nullptr;
  return &od->ports[static_cast<size_t>(p.partnerPort)];
}

// A straight of the part engine whose two ends lie on the line through a and b.
bool straightOnLine(B_FigNode* n, const tagRPT3& a, const tagRPT3& b) {
  if (bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) != 1) return false;
  FigData* d = dataOf(n);
  if (!d || d->ports.size() != 2) return false;
  const tagRPT3 u{b.x - a.x, b.y - a.y, b.z - a.z};
  const double len = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z);
  if (len < kTol) return false;
  for (const FigPort& p : d->ports) {
    const tagRPT3 v{p.pos.x - a.x, p.pos.y - a.y, p.pos.z - a.z};
    const tagRPT3 c{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    if (std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z) / len > kTol) return false;
  }
  return true;
}

}  // namespace

int ACD_CBziDel::PopOutCheck1(B_FigNode* m, const std::vector<B_FigNode*>* through) {
  member = nullptr;
  FigData* d = isMember(m) || isLibraryPart(m) ? dataOf(m) : nullptr;
  if (!d || d->ports.size() != 2) return 0;
  const FigPort& p0 = d->ports[0];
  const FigPort& p1 = d->ports[1];
  // The two ends face away from each other along the line between them.
  const tagRPT3 u{p1.pos.x - p0.pos.x, p1.pos.y - p0.pos.y, p1.pos.z - p0.pos.z};
  const double len = dist(p0.pos, p1.pos);
  if (len < kTol) return 0;
  const double c0 = -(p0.dir.x * u.x + p0.dir.y * u.y + p0.dir.z * u.z) / len;
  const double c1 = (p1.dir.x * u.x + p1.dir.y * u.y + p1.dir.z * u.z) / len;
  if (c0 < 1 - 1e-6 || c1 < 1 - 1e-6) return 0;
  for (int s = 0; s < 2; ++s) {
    B_FigNode* at = m;
    const FigPort* p = &d->ports[static_cast<size_t>(s)];
    B_FigNode* n = p->partner ? bfigNode(bfigGetNodeZum(m), p->partner) : nullptr;
    // A companion removed with the member: the figure beyond it is the neighbour.
    for (int guard = 0; n && through && guard < 8; ++guard) {
      bool skip = false;
      for (B_FigNode* t : *through) skip = skip || t == n;
      if (!skip) break;
      FigData* nd = dataOf(n);
      if (!nd || nd->ports.size() != 2) return 0;
      const FigPort* far = nd->ports[0].partner == at->id ? &nd->ports[1] : &nd->ports[0];
      at = n;
      p = far;
      n = far->partner ? bfigNode(bfigGetNodeZum(m), far->partner) : nullptr;
    }
    const FigPort* q = partnerPort(at, *p);
    if (!q || !(isMember(n) || isLibraryPart(n)) || !sameSize(*p, *q)) return 0;
    side[s] = n;
    endCtr[s] = static_cast<int16_t>(s);
    endPt[s] = p->pos;
    nearId[s] = at->id;
  }
  member = m;
  sheet = bfigGetNodeSheet(m);
  runClass = classOf(p0.family);
  return 1;
}

int ACD_CBziDel::PopOutCheck2() {
  FigData* d = dataOf(member);
  if (!d) return 0;
  const FigPort& p0 = d->ports[0];
  std::string straight;
  tagRPT3 ends[2] = {endPt[0], endPt[1]};
  tagRPT3 orient{0, 0, 1};
  for (int s = 0; s < 2; ++s) {
    reuse[s] = 0;
    B_FigNode* n = side[s];
    FigData* nd = dataOf(n);
    if (!nd || !straightOnLine(n, endPt[0], endPt[1])) continue;
    if (straight.empty()) straight = nd->code;
    if (nd->code != straight) continue;
    reuse[s] = 1;
    // The far end of the neighbour: its port that is not joined to the member.
    for (const FigPort& q : nd->ports)
      if (q.partner != nearId[s]) ends[s] = q.pos;
    if (nd->points.size() >= 3) orient = {nd->points[2].x - nd->points[0].x, nd->points[2].y - nd->points[0].y,
                                          nd->points[2].z - nd->points[0].z};
  }
  if (straight.empty()) {
    // A run that ends at a library part's port closes only by a straight reaching over to it.
    if (isLibraryPart(side[0]) || isLibraryPart(side[1])) return 0;
    // No straight neighbour: the duct families have one straight code each.
    if (runClass == 0) straight = "DDCTD01STT";
    else if (runClass == 0x1000) straight = "DSPID01STT";
    else return 0;
    // A member's third point turns the run; a library part's points are its placement, not an
    // orientation of the run.
    if (isMember(member) && d->points.size() >= 3 && dist(d->points[2], d->points[0]) > kTol)
      orient = {d->points[2].x - d->points[0].x, d->points[2].y - d->points[0].y, d->points[2].z - d->points[0].z};
  }
  std::memset(code, 0, sizeof code);
  std::strncpy(code, straight.c_str(), sizeof code - 1);
  form.SetNum(0);
  form.Add(ends[0]);
  form.Add(ends[1]);
  form.Add({ends[0].x + orient.x, ends[0].y + orient.y, ends[0].z + orient.z});
  width = static_cast<int16_t>(std::lround(p0.size[0]));
  height = runClass == 0 ? static_cast<int16_t>(std::lround(p0.size[1])) : 0;
  pipeSize = runClass == 0x2000 ? static_cast<int16_t>(std::lround(p0.size[0])) : 0;
  sideIndex = reuse[0] ? 0 : reuse[1] ? 1 : 0;
  merge[0] = merge[1] = 0;
  return 1;
}
