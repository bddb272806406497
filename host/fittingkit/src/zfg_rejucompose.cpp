// The joint-piece re-composer and the route shift (zfg_rejucompose.h).
#include "zfg_rejucompose.h"
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include <cctype>
#include "figstore.h"
#include "zbzi.h"
#include "partengine.h"
#include "figstore_internal.h"
#include "fittingkit_internal.h"
#include "partengine_internal.h"

namespace {

using hs::fit::PartInput;
using hs::fit::PartState;

tagRPT3 plus(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
tagRPT3 minus(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// The input of the piece made again: its own input with the code, the points taken forward by
// half the first leg and the representation. False for a piece the engine did not make or an
// unknown code.
bool inputOf(B_FigNode* piece, const char* code, const tagRPT3& first, const tagRPT3& base, const tagRPT3& second,
             uint8_t tanFuku, PartInput* in) {
  const PartState* st = piece && bfigIsAlive(piece) ? hs::fit::partOf(piece) : nullptr;
  if (!st || !code || !*code) return false;
  tagZ_BziSrchData row{};
  if (!hs::parts::lookup(code, &row)) return false;
  const tagRPT3 h{(first.x - base.x) / 2, (first.y - base.y) / 2, (first.z - base.z) / 2};
  *in = st->in;
  in->code = hs::fit::upperCode(code);
  in->pts = {plus(base, h), plus(first, h), plus(second, h)};
  in->segCount = 2;
  if (tanFuku == 1) in->drawStyle = 1;
  else if (tanFuku == 2) in->drawStyle = 2;
  return true;
}

}  // namespace

ZFG_CBziRejuCompose::ZFG_CBziRejuCompose(uint32_t kind, BGB_CSheet* sheet, ZGB_CShoki* shoki)
    : m_kind(kind), m_sheet(sheet), m_shoki(shoki) {}

ZFG_CBziRejuCompose::~ZFG_CBziRejuCompose() { m_figs.DelAll(); }

int ZFG_CBziRejuCompose::PreBziCreate(B_FigNode* piece, const char* code, const tagRPT3& first, const tagRPT3& base,
                                      const tagRPT3& second, uint8_t tanFuku, int32_t) {
  m_figs.DelAll();
  PartInput in;
  if (!inputOf(piece, code, first, base, second, tanFuku, &in)) return FIG_MSG_REFUSED;
  PartState st;
  if (!hs::fit::build(in, &st, nullptr)) return FIG_MSG_REFUSED;
  for (const hs::fit::PartForm& f : st.outline) {
    auto* form = new B_CFormVctPt();
    form->kind = f.kind;
    for (const tagRPT3& p : f.pts) form->Add(p);
    m_figs.Entry(form);
  }
  return 0;
}

int ZFG_CBziRejuCompose::GetFig(B_CListForm* list) {
  if (!list || m_figs.GetEntryNum() == 0) return 0;
  *list += m_figs;
  return 1;
}

B_FigNode* ZFG_CBziRejuCompose::BziCreate(B_FigNode* piece, const char* code, const tagRPT3& first,
                                          const tagRPT3& base, const tagRPT3& second, uint8_t tanFuku, int32_t) {
  PartInput in;
  if (!inputOf(piece, code, first, base, second, tanFuku, &in)) return nullptr;
  if (!hs::fit::rebuild(piece, in)) return nullptr;
  zfigSetBziSetugoInfo(piece, 0, 0, nullptr, nullptr);
  return piece;
}

namespace {

// A straight of the route that lies along the move: it takes the move up by stretching at the
// end the route reaches it by, its far end staying.
struct Absorber {
  B_FigNode* node;
  int port;
  int reached;
};

bool alongMove(B_FigNode* n, const tagRPT3& d) {
  const PartState* st = hs::fit::partOf(n);
  if (!st || !st->straight() || st->ports.size() < 2) return false;
  const tagRPT3 a = minus(st->ports[1].pt, st->ports[0].pt);
  const double la = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z), ld = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (la < 1e-9 || ld < 1e-9) return false;
  return std::fabs((a.x * d.x + a.y * d.y + a.z * d.z) / (la * ld)) > 0.9999;
}

// A joint of a member the shift moves, as it stood before the move: the two ends, where they
// stood and which way they faced.
struct HeldJoint {
  B_FigNode* a;
  size_t pa;
  B_FigNode* b;
  size_t pb;
  tagRPT3 atA, atB, dirA, dirB;
  bool onFace;   // b's end is a face port of a straight (a take-off a stands on it)
};

const FigPort* portAt(B_FigNode* n, size_t i) {
  if (!n || !bfigIsAlive(n) || !n->data || i >= n->data->ports.size()) return nullptr;
  return &n->data->ports[i];
}

double length(const tagRPT3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

std::vector<HeldJoint> heldJoints(const std::vector<B_FigNode*>& moved) {
  std::vector<HeldJoint> held;
  for (B_FigNode* n : moved) {
    BGB_CZum* zum = bfigGetNodeZum(n);
    for (const ZBA_ConnEntry& e : hs::fit::connectionEntries(n)) {
      B_FigNode* o = bfigNode(zum, static_cast<uint32_t>(e.id));
      const FigPort* p = portAt(n, static_cast<size_t>(e.ownEnd));
      const FigPort* q = portAt(o, static_cast<size_t>(e.hisEnd));
      const PartState* st = hs::fit::partOf(o);
      const bool onFace = st && st->straight() && static_cast<size_t>(e.hisEnd) >= st->ports.size();
      if (p && q)
        held.push_back({n, static_cast<size_t>(e.ownEnd), o, static_cast<size_t>(e.hisEnd), p->pos, q->pos, p->dir,
                        q->dir, onFace});
    }
  }
  return held;
}

// The end of a held joint as it stands after the move: null when it is gone or turned, or moved
// otherwise than by the shift or not at all.
const FigPort* endAfter(B_FigNode* n, size_t i, const tagRPT3& was, const tagRPT3& dir, const tagRPT3& d) {
  const FigPort* p = portAt(n, i);
  if (!p || length(minus(p->dir, dir)) > 1e-6) return nullptr;
  const tagRPT3 m = minus(p->pos, was);
  return length(m) < hs::fit::kJoinTolerance || length(minus(m, d)) < hs::fit::kJoinTolerance ? p : nullptr;
}

bool joinedTo(const FigPort* p, B_FigNode* other, size_t port) {
  return p && p->partner == other->id && p->partnerPort == static_cast<int16_t>(port);
}

// The joints the move let go of are recorded again where their ends still belong together:
// both ends moved alike (the joint stands as it stood, gap and all) or they meet face to face.
// A take-off that lost the face port it stood on (the straight gave it up, or kept it where the
// take-off stood before) stands on the straight's face again where it still meets it: the
// straight is made again in place, which lets go of face ports left without a take-off, and
// the take-off is joined to the face. The face of `fixed` is left to the caller, which names the
// piece the route hangs on and joins to it as it needs.
void recordAgain(const std::vector<HeldJoint>& held, const tagRPT3& d, const B_FigNode* fixed) {
  std::vector<const HeldJoint*> faces;
  for (const HeldJoint& h : held) {
    const FigPort* p = endAfter(h.a, h.pa, h.atA, h.dirA, d);
    const FigPort* q = endAfter(h.b, h.pb, h.atB, h.dirB, d);
    if (h.onFace && h.b != fixed) faces.push_back(&h);
    if (!p || !q || joinedTo(p, h.b, h.pb)) continue;
    const tagRPT3 movedA = minus(p->pos, h.atA), movedB = minus(q->pos, h.atB);
    const bool alike = length(minus(movedA, movedB)) < hs::fit::kJoinTolerance;
    const bool meet = length(minus(p->pos, q->pos)) < hs::fit::kJoinTolerance &&
                      p->dir.x * q->dir.x + p->dir.y * q->dir.y + p->dir.z * q->dir.z <= -0.9999;
    if (!alike && !meet) continue;
    if (!hs::fig::connect(h.a, static_cast<int>(h.pa), h.b, static_cast<int>(h.pb))) continue;
    hs::fit::syncConnections(h.a);
    hs::fit::syncConnections(h.b);
  }
  std::vector<B_FigNode*> remade;
  for (const HeldJoint* h : faces) {
    const FigPort* p = endAfter(h->a, h->pa, h->atA, h->dirA, d);
    if (!p || p->partner || !bfigIsAlive(h->b)) continue;
    if (std::find(remade.begin(), remade.end(), h->b) == remade.end()) {
      const PartState* st = hs::fit::partOf(h->b);
      if (!st || !hs::fit::rebuild(h->b, st->in)) continue;
      remade.push_back(h->b);
    }
    zfigSetBziFaceSetugo(h->a, h->b);
  }
}

}  // namespace

int zfigVectShiftWithRoute(B_FigNode* member, const tagRPT3* newPt, const tagRPT3* oldPt, int rejoin,
                           B_FigNode* fixed) {
  if (!member || !bfigIsAlive(member) || !newPt || !oldPt || !hs::fit::partOf(member)) return 0;
  const tagRPT3 d = minus(*newPt, *oldPt);
  std::vector<B_FigNode*> seen{member}, todo{member};
  std::vector<Absorber> absorbers;
  while (!todo.empty()) {
    B_FigNode* n = todo.back();
    todo.pop_back();
    if ((n->kind & 0xFFFF) == FIG_KIND_COMPONENT) return 0;
    Z_CBziComn part(n);
    for (int i = 0; i < part.GetConnectNum(); ++i) {
      B_FigNode* o = part.GetConnectNode(i);
      if (!o || !bfigIsAlive(o)) continue;
      if (o == fixed) {
        // The route may hang on the fixed piece by the member's own joint only.
        if (n != member) return 0;
        continue;
      }
      if (std::find(seen.begin(), seen.end(), o) != seen.end()) continue;
      auto ab = std::find_if(absorbers.begin(), absorbers.end(), [&](const Absorber& x) { return x.node == o; });
      if (ab != absorbers.end()) {
        ++ab->reached;
        continue;
      }
      if (alongMove(o, d)) {
        // Reached at one of its ends it stretches; a take-off standing on its face slides along
        // it instead, and the straight stays.
        const int at = part.GetConnectCtrNo(i);
        if (at == 0 || at == 1) absorbers.push_back({o, at, 1});
        continue;
      }
      seen.push_back(o);
      todo.push_back(o);
    }
  }
  // A straight met from both its ends would have to move as a whole and to stretch at once.
  for (const Absorber& a : absorbers)
    if (a.reached > 1) return 0;
  // Each absorbing straight keeps a length once stretched.
  std::vector<tagRPT3> stretchTo;
  for (const Absorber& a : absorbers) {
    const PartState* st = hs::fit::partOf(a.node);
    const tagRPT3 end = st->ports[static_cast<size_t>(a.port)].pt, other = st->ports[static_cast<size_t>(1 - a.port)].pt;
    const tagRPT3 to = plus(end, d);
    const tagRPT3 was = minus(end, other), now = minus(to, other);
    if (was.x * now.x + was.y * now.y + was.z * now.z <= 0 ||
        std::sqrt(now.x * now.x + now.y * now.y + now.z * now.z) < hs::fit::kJoinTolerance)
      return 0;
    stretchTo.push_back(to);
  }
  std::vector<B_FigNode*> moved = seen;
  for (const Absorber& a : absorbers) moved.push_back(a.node);
  const std::vector<HeldJoint> held = heldJoints(moved);
  tagRPT3 by = d;
  // A member the engine refuses to make where the move takes it stops the move where it stands;
  // the joints of what moved so far are recorded again all the same.
  bool whole = true;
  for (B_FigNode* n : seen)
    if (whole && bobjSend(n, FIT_MSG_MOVE_PART, &by) != 0) whole = false;
  for (size_t k = 0; whole && k < absorbers.size(); ++k)
    if (Z_CBzi(absorbers[k].node, 1).ChknStretch(absorbers[k].port, &stretchTo[k]) != 0) whole = false;
  recordAgain(held, d, fixed);
  if (!whole) return 0;
  if (rejoin) {
    for (B_FigNode* n : seen) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
    for (const Absorber& a : absorbers) zfigSetBziSetugoInfo(a.node, 0, 0, nullptr, nullptr);
    if (fixed && bfigIsAlive(fixed)) zfigSetBziSetugoInfo(fixed, 0, 0, nullptr, nullptr);
  }
  return 1;
}
