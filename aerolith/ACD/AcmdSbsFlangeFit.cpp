// Whether a part stands inline in a straight run, and the line the run is laid along without it:
// the member deletion uses it before a component goes, so that the run closes through its place.
#include <cmath>
#include <vector>

#include "ACC_FigNode.h"
#include "ACMDSBST.h"
#include "figstore.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "zbzi.h"
#include "zfg_sizechg.h"

namespace {

tagRPT plan(const tagRPT3& p) { return tagRPT{p.x, p.y}; }

bool onLine(const tagRPT3& a, const tagRPT3& b, const tagRPT3& p) {
  const tagRPT3 u{b.x - a.x, b.y - a.y, b.z - a.z}, v{p.x - a.x, p.y - a.y, p.z - a.z};
  const double ul = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z);
  if (ul < 1e-9) return false;
  const tagRPT3 c{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
  return std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z) / ul < 0.01;
}

bool memberKind(B_FigNode* n) {
  const uint32_t k = n ? (n->kind & 0xFFFF) : 0;
  return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600 || k == FIG_KIND_MEMBER_480;
}

// The member joined at a port of the part; null for a free port.
B_FigNode* joinedMember(B_FigNode* part, const ZFG_PortEntry& p) {
  if (!p.joined || p.joinedId <= 0) return nullptr;
  B_FigNode* n = bfigNode(bfigGetNodeZum(part), uint32_t(p.joinedId));
  return n && bfigIsAlive(n) ? n : nullptr;
}

// A straight's end away from the point where the part meets it, and whether the straight runs
// from that far end towards the part.
bool farEnd(B_FigNode* m, const tagRPT3& at, tagRPT* out, bool* towards) {
  B_CFormVctPt form;
  if (!bobjGetForm(m, &form) || form.GetNum() < 2) return false;
  const tagRPT s = plan(form.GetPt(0)), e = plan(form.GetPt(1)), a = plan(at);
  const bool atEnd = std::hypot(e.x - a.x, e.y - a.y) < std::hypot(s.x - a.x, s.y - a.y);
  *out = atEnd ? s : e;
  if (towards) *towards = atEnd;
  return true;
}

// The size at a straight's end that meets the part (its port there).
bool endSize(B_FigNode* m, const tagRPT3& at, int16_t* s1, int16_t* s2) {
  const tagRPT a = plan(at);
  for (const ZFG_PortEntry& q : accPortList(m)) {
    const tagRPT p = plan(q.point);
    if (!lchkposPtPt(&p, &a)) continue;
    *s1 = q.size1;
    *s2 = q.size2;
    return true;
  }
  return false;
}

}  // namespace

int acmdSbsFlangeFit(B_FigNode* part, tagRPT line[2], std::vector<B_FigNode*>* members, int* reversed,
                     int passMarked) {
  if (reversed) *reversed = 0;
  if (!part || !bfigIsAlive(part) || !line || !members) return 0;
  const std::vector<ZFG_PortEntry> ports = accPortList(part);
  if (ports.size() < 2) return 0;
  int found = 0;
  for (size_t n = 0; n < ports.size(); ++n) {
    for (size_t i = n + 1; i < ports.size(); ++i) {
      const ZFG_PortEntry& pn = ports[n];
      const ZFG_PortEntry& pi = ports[i];
      if (!onLine(pn.body, pn.point, pi.body) || !onLine(pn.body, pn.point, pi.point)) continue;
      if (pn.round != pi.round || pn.size1 != pi.size1 || pn.size2 != pi.size2) continue;
      B_FigNode* mn = joinedMember(part, pn);
      B_FigNode* mi = joinedMember(part, pi);
      if (!mn && !mi) continue;
      if ((mn && !memberKind(mn)) || (mi && !memberKind(mi))) continue;
      if (passMarked == 0 && ((mn && bobjSend(mn, ZFG_MSG_IS_REIB_PIPE, nullptr) == 1) ||
                              (mi && bobjSend(mi, ZFG_MSG_IS_REIB_PIPE, nullptr) == 1)))
        continue;
      const bool sn = mn && bobjSend(mn, ZFG_MSG_IS_STRAIGHT, nullptr) == 1;
      const bool si = mi && bobjSend(mi, ZFG_MSG_IS_STRAIGHT, nullptr) == 1;
      if (!sn && !si) continue;
      if (sn && si) {
        // Two straights: of one kind and of one size where they meet the part.
        int16_t a1 = 0, a2 = 0, b1 = 0, b2 = 0;
        if (zfigBziGetSubID(mn) != zfigBziGetSubID(mi)) continue;
        if (!endSize(mn, pn.point, &a1, &a2) || !endSize(mi, pi.point, &b1, &b2) || a1 != b1 || a2 != b2) continue;
      }
      tagRPT from = plan(pn.point), to = plan(pi.point);
      bool towards = true;
      if (sn && !farEnd(mn, pn.point, &from, &towards)) continue;
      if (si && !farEnd(mi, pi.point, &to, sn ? nullptr : &towards)) continue;
      if (!sn) towards = !towards;   // the second straight runs away from the part
      members->clear();
      if (sn) members->push_back(mn);
      if (si) members->push_back(mi);
      line[0] = from;
      line[1] = to;
      if (reversed) *reversed = towards ? 0 : 1;
      found = 1;
    }
  }
  return found;
}
