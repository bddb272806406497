// Figure message 0x50003: a fitting just placed on pipes (a tee or a branch kit) is linked into
// them. A listed member whose axis carries two of the fitting's open ports, each inside one of
// its legs and facing along it, is cut there: the member keeps its points up to the first port,
// a copy of it (same code, sizes and attributes) takes the points from the second port on, and
// the fitting is joined to both. A port that stands on a member's free end is only joined.
#include "zfg_linkin.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "figstore.h"
#include "forms.h"
#include "partengine.h"
#include "figstore_internal.h"
#include "fittingkit_internal.h"
#include "fitgen.h"
#include "partengine_internal.h"
#include "partindex_internal.h"
#include "routemove_internal.h"

namespace {

using namespace hs::fit;
using namespace hs::fit::gen::geo;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) && n->data; }

bool isUnit(B_FigNode* n) {
  const uint32_t id = bfigHandleID(n);
  return id == 0x50120 || id == 0x60120;
}

// The vertices of a member: a straight's two ends, a polyline member's points without the
// orientation point after them.
std::vector<tagRPT3> vertices(const PartState& st) {
  std::vector<tagRPT3> v = st.in.pts;
  if (st.straight()) {
    if (v.size() > 2) v.resize(2);
  } else if (static_cast<hs::parts::Gen>(st.srch->generator) == hs::parts::Gen::ReibaiLine && !v.empty()) {
    v.pop_back();
  } else {
    return {};
  }
  return v;
}

// Where a port stands on a member's legs: the leg and the distance along the member.
struct OnLeg {
  int port = -1;
  size_t leg = 0;
  double along = 0;
};

bool portOnLeg(const std::vector<tagRPT3>& v, const FigPort& p, int index, OnLeg* out) {
  double walked = 0;
  for (size_t k = 0; k + 1 < v.size(); ++k) {
    const tagRPT3 d = sub(v[k + 1], v[k]);
    const double l = len(d);
    if (l < kJoinTolerance) continue;
    const tagRPT3 u{d.x / l, d.y / l, d.z / l};
    const double t = dot(sub(p.pos, v[k]), u);
    const tagRPT3 foot{v[k].x + u.x * t, v[k].y + u.y * t, v[k].z + u.z * t};
    if (t > kJoinTolerance && t < l - kJoinTolerance && dist(foot, p.pos) < kJoinTolerance &&
        std::fabs(dot(u, p.dir)) > 0.9999) {
      *out = {index, k, walked + t};
      return true;
    }
    walked += l;
  }
  return false;
}

// A new member of the same code and settings as `member` along the points; null when the part
// engine refuses it.
B_FigNode* copyAlong(B_FigNode* member, const std::vector<tagRPT3>& pts, bool straight) {
  tagZFG_BziChgRec rec;
  std::memset(&rec, 0, sizeof(rec));
  rec.fig = member;
  rec.mode = 3;
  B_CFormVctPt form;
  for (const tagRPT3& p : pts) form.Add(p);
  if (!straight) form.Add({pts.back().x, pts.back().y, pts.back().z + 1});
  rec.form = &form;
  return bobjCreate(bfigGetNodeSheet(member), member->kind, FIT_MSG_NEW_FORM, &rec, 1);
}

// Cuts a member between two ports of the fitting; true when it was cut.
bool cutAt(B_FigNode* member, const PartState& st, const std::vector<tagRPT3>& v, OnLeg a, OnLeg b,
           const std::vector<FigPort>& ports, B_CAEAR<B_FigNode*>* touched) {
  if (a.along > b.along) std::swap(a, b);
  std::vector<tagRPT3> near(v.begin(), v.begin() + static_cast<long>(a.leg) + 1);
  near.push_back(ports[a.port].pos);
  std::vector<tagRPT3> far{ports[b.port].pos};
  far.insert(far.end(), v.begin() + static_cast<long>(b.leg) + 1, v.end());
  const bool straight = st.straight();
  // The far piece first, so that a refusal leaves the member as it was.
  B_FigNode* copy = copyAlong(member, far, straight);
  if (!copy) return false;
  // A straight's insulation stays on both pieces: the copy takes what lies beyond the fitting,
  // the member cut back keeps what lies before it.
  if (straight) insulationBeyond(member, copy, b.along);
  std::vector<tagRPT3> pts = near;
  if (!straight) pts.push_back({near.back().x, near.back().y, near.back().z + 1});
  if (!reshape(member, pts)) {
    bobjDelete(copy, 0);
    return false;
  }
  join(copy, nullptr, nullptr);
  join(member, nullptr, nullptr);
  if (touched) {
    touched->Add(member);
    touched->Add(copy);
  }
  return true;
}

int onLinkIn(B_FigNode* fitting, uint32_t, void* data) {
  auto* parm = static_cast<ZFG_LinkInParm*>(data);
  if (parm && parm->word == ZFG_LINKIN_MOVED) return hs::fit::setConnectMoved(fitting, parm);
  if (!parm || !parm->nodes || !alive(fitting) || (!partOf(fitting) && !isUnit(fitting))) return FIG_MSG_REFUSED;
  std::vector<B_FigNode*> members;
  for (uint32_t i = 0; i < parm->nodes->GetSize(); ++i) {
    B_FigNode* m = (*parm->nodes)[i];
    if (alive(m) && m != fitting && partOf(m) && std::find(members.begin(), members.end(), m) == members.end())
      members.push_back(m);
  }
  int linked = 0;
  for (B_FigNode* m : members) {
    const PartState* st = partOf(m);
    const std::vector<tagRPT3> v = vertices(*st);
    if (v.size() < 2) continue;
    const std::vector<FigPort> ports = fitting->data->ports;
    std::vector<OnLeg> on;
    for (size_t i = 0; i < ports.size(); ++i) {
      OnLeg o;
      if (!ports[i].partner && portOnLeg(v, ports[i], static_cast<int>(i), &o)) on.push_back(o);
    }
    if (on.size() == 2 && cutAt(m, *st, v, on[0], on[1], ports, parm->touched)) {
      ++linked;
      continue;
    }
    // A fitting at the member's free end: only the joint.
    std::vector<B_FigNode*> only{m};
    if (on.empty() && join(fitting, nullptr, &only) > 0) ++linked;
  }
  if (linked) join(fitting, nullptr, nullptr);
  return linked ? 0 : FIG_MSG_REFUSED;
}

const bool g_registered = [] {
  hs::fig::registerMsg(ZFG_MSG_LINK_IN, onLinkIn);
  return true;
}();

}  // namespace
