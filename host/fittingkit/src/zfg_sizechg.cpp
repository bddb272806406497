// The part engine's side of a member size change (see zfg_sizechg.h).
#include "zfg_sizechg.h"
#include "zfg_sleeve.h"
#include "zbzi.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "figstore.h"
#include "forms.h"
#include "member_msgs.h"
#include "member_lining.h"
#include "member_lining_internal.h"
#include "member_symbol.h"
#include "member_symbol_internal.h"
#include "member_replace.h"
#include "member_wari.h"
#include "partindex.h"
#include "figstore_internal.h"
#include "fitgen.h"
#include "fittingkit_internal.h"
#include "partengine_internal.h"
#include "part_unbuilt.h"
#include "partindex_internal.h"
#include "ventui.h"
#include "zfg_radius.h"

namespace hs::fit { bool replaceInput(const PartState& st, const tagZFG_BziRegenParm& rq, PartInput* in); }

namespace {

using hs::fit::PartInput;
using hs::fit::PartState;

double dist3(const tagRPT3& a, const tagRPT3& b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z)); }

// A sleeve or box (the "SLEB" parts, or a real sleeve standing in a run): 1 a box, 2 a round
// sleeve, 0 no sleeve.
int sleeveShape(const PartState& st) {
  if (st.srch->generator != static_cast<uint8_t>(hs::parts::Gen::Sleeve)) return 0;
  return (st.srch->subId & 0xF000) == BZI_SUB_RECT ? 1 : 2;
}

// The kind queries: 1 when the member is of the kind asked.
template <uint16_t Code>
int onKind(B_FigNode* node, uint32_t, void*) {
  return zfigBziKindCode(node) == Code ? 1 : 0;
}

// A live member with a part state, or one of an opened drawing whose state its code would build.
bool partMember(B_FigNode* node) {
  return (node && bfigIsAlive(node) == 1 && hs::fit::unbuiltPart(node)) || hs::fit::memberPartOf(node);
}

template <uint32_t Code>
int onSleeve(B_FigNode* node, uint32_t, void*) {
  return partMember(node) && (Z_CBziComn(node).GetKindCode(1) & 0xFFFF) == Code ? 1 : 0;
}

// A round kind that has a rectangular twin in the conversion table.
int onRoundToRect(B_FigNode* node, uint32_t, void*) {
  const PartState* st = hs::fit::memberPartOf(node);
  if (!st || hs::fit::partPortClass(*st) != 2 || st->in.code.size() < 10) return 0;
  static const char* const kinds[] = {"D01STT", "D01SCT", "D41S00", "D91S00", "D91SSL", "D92S00", "D93S00"};
  const std::string kind = st->in.code.substr(4, 6);
  for (const char* k : kinds)
    if (kind == k) return 1;
  return 0;
}

int onTaps(B_FigNode* node, uint32_t, void* data) {
  auto* out = static_cast<ZFG_BziTapList*>(data);
  const PartState* st = hs::fit::memberPartOf(node);
  if (!out || !st) return FIG_MSG_REFUSED;
  out->taps.clear();
  for (size_t i = 0; i < st->ports.size(); ++i) {
    const hs::fit::PartPort& p = st->ports[i];
    tagZOB_BziTappInfo t;
    t.port = static_cast<int32_t>(i);
    const int inner = st->innerPoint(p.ctr);
    t.seg[0] = inner >= 0 && size_t(inner) < st->axis.size() ? st->axis[size_t(inner)] : p.pt;
    t.seg[1] = p.pt;
    for (int k = 0; k < 3; ++k) t.size[k] = p.size[k];
    out->taps.push_back(t);
  }
  return 0;
}

// The generator that builds a code (None when the tables do not hold it).
hs::parts::Gen generatorOf(const std::string& code) {
  tagZ_BziSrchData srch{};
  if (!hs::parts::lookup(code, &srch)) return hs::parts::Gen::None;
  return static_cast<hs::parts::Gen>(srch.generator);
}

// The defining points of a member converted to a part of another family, from where the member
// lies now: its ports keep their order (a run joined at port k stays joined at port k) and the
// new part stands on the same run lines. Parts whose generators read the same points keep them.
std::vector<tagRPT3> convertedPoints(const PartState& st, const std::string& code) {
  using namespace hs::fit::gen::geo;
  using hs::parts::Gen;
  const Gen from = static_cast<Gen>(st.srch->generator), to = generatorOf(code);
  const std::vector<hs::fit::PartPort>& P = st.ports;
  const bool toRect = hs::fit::portClass(code.c_str()) == 1;
  // A point beyond port k along its own direction (where the run joined there goes on).
  auto beyond = [&](size_t k) { return add(P[k].pt, mul(P[k].dir, 100)); };
  // The foot of a point on the main line through ports 0 and 1.
  auto onMain = [&](const tagRPT3& q) {
    const tagRPT3 d = unit(sub(P[1].pt, P[0].pt));
    return add(P[0].pt, mul(d, dot(sub(q, P[0].pt), d)));
  };
  const bool inlineFrom = from == Gen::Socket || from == Gen::Transition;
  const bool inlineTo = to == Gen::Socket || to == Gen::Transition;
  if (inlineFrom && inlineTo && P.size() >= 2) {
    // Rectangular pieces run from the first run's end to the second run's start; round sockets
    // stand on their joint between the two runs.
    if (toRect) return {P[0].pt, beyond(0), P[1].pt, beyond(1)};
    const tagRPT3 j = mul(add(P[0].pt, P[1].pt), 0.5);
    return {add(j, mul(P[0].dir, 100)), j, add(j, mul(P[1].dir, 100))};
  }
  const bool branchFrom = from == Gen::Tee || from == Gen::DuctBranch;
  const bool branchTo = to == Gen::Tee || to == Gen::DuctBranch;
  if (branchFrom && branchTo && from != to && P.size() >= 3 && dist(P[0].pt, P[1].pt) > 0.001) {
    const bool cross4 = P.size() >= 4;
    const tagRPT3 f = onMain(P[2].pt);
    if (to == Gen::Tee) {
      // The branch's start on the main run, the main run's ends, (the fourth leg,) the branch.
      if (cross4) return {f, P[0].pt, P[1].pt, P[3].pt, P[2].pt};
      return {f, P[0].pt, P[1].pt, P[2].pt};
    }
    if (cross4) {
      // One run per leg: the first arrives at its port, the others leave from theirs.
      return {beyond(0), P[0].pt, P[1].pt, beyond(1), P[2].pt, beyond(2), P[3].pt, beyond(3)};
    }
    // The branch point, the main run's ends about it, the branch from its port outward.
    return {f, P[0].pt, f, P[1].pt, P[2].pt, beyond(2)};
  }
  return st.in.pts;
}

// The input a request asks for, from the member's own; false when the request is not one the
// engine serves.
bool requestedInput(const PartState& st, const tagZFG_BziRegenParm& rq, PartInput* in) {
  if (rq.kind == ZFG_REGEN_REPLACE) return hs::fit::replaceInput(st, rq, in);
  *in = st.in;
  // In design mode a size of 0 is a size not decided yet: the part is drawn on its centre line,
  // as the parts the route draws in design mode are.
  in->undecided = AGB_sCSys.GetSekkeiMode() != 0;
  if (rq.kind == ZFG_REGEN_CONVERT) {
    if (!rq.convert || !rq.convert->code[0]) return false;
    std::string code(rq.convert->code, strnlen(rq.convert->code, sizeof rq.convert->code));
    for (char& c : code) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    in->pts = convertedPoints(st, code);
    in->code = code;
    const bool toRound = code.compare(0, 4, "DSPI") == 0;
    for (int k = 0; k < 4; ++k) {
      const int16_t a = rq.convert->sizes[2 * k], b = rq.convert->sizes[2 * k + 1];
      if (toRound) {
        in->dia[k] = static_cast<uint16_t>(a > 0 ? a : 0);
        in->wh[k][0] = in->wh[k][1] = 0;
      } else {
        in->wh[k][0] = static_cast<uint16_t>(a > 0 ? a : 0);
        in->wh[k][1] = static_cast<uint16_t>(b > 0 ? b : 0);
        in->dia[k] = 0;
      }
    }
    in->turned = toRound ? 0 : rq.convert->turned & 0x0F;
    in->sysKind = toRound ? 3 : 2;
    // The line representation asked for the converted member: 1 single line, 2 double line.
    if (rq.lineKind == 1 || rq.lineKind == 2) in->drawStyle = rq.lineKind;
    return true;
  }
  if (rq.kind != ZFG_REGEN_SIZES) return false;
  if (const int sleeve = sleeveShape(st); sleeve != 0) {
    // A box takes the (W, H) pairs of the size list, a round sleeve the sizes of its slots.
    if (!rq.sizes) return false;
    auto word = [](int16_t v) { return static_cast<uint16_t>(v > 0 ? v : 0); };
    for (int k = 0; k < 4; ++k) {
      if (sleeve == 1) {
        in->wh[k][0] = word(rq.sizes->slot[2 * k]), in->wh[k][1] = word(rq.sizes->slot[2 * k + 1]);
      } else {
        in->pipe[k] = in->pipe[k + 4] = word(rq.sizes->slot[k]);
        in->dia[k] = word(rq.sizes->slot[k]);
      }
    }
    return true;
  }
  if (st.sheath() && rq.sizes) {
    // A sheath pipe takes the two sizes of every end.
    for (int k = 0; k < 4; ++k) in->refr1[k] = rq.sizes->first[k], in->refr2[k] = rq.sizes->second[k];
    return true;
  }
  if (!rq.sizes) {
    // The gas and liquid diameters of a refrigerant pipe.
    if (hs::fit::partPortClass(st) != 4) return false;
    for (int k = 0; k < 4; ++k) in->refr1[k] = rq.gas[k], in->refr2[k] = rq.liquid[k];
    return true;
  }
  const tagZFG_BziSizeList& s = *rq.sizes;
  auto word = [](int16_t v) { return static_cast<uint16_t>(v > 0 ? v : 0); };
  switch (hs::fit::partPortClass(st)) {
    case 1:
      for (int k = 0; k < 4; ++k) in->wh[k][0] = word(s.slot[2 * k]), in->wh[k][1] = word(s.slot[2 * k + 1]);
      return true;
    case 2:
      for (int k = 0; k < 4; ++k) in->dia[k] = word(s.slot[2 * k]);
      return true;
    case 3:
      for (int k = 0; k < 8; ++k) in->pipe[k] = word(s.slot[k]);
      return true;
    case 4:
      for (int k = 0; k < 4; ++k) in->refr1[k] = s.first[k], in->refr2[k] = s.second[k];
      return true;
  }
  return false;
}

void answerSizes(const PartState& st, tagZFG_BziRegenCheck* ck) {
  const int sleeve = sleeveShape(st);
  for (int k = 0; k < 4; ++k) {
    std::optional<hs::fit::PartPort> port;
    if (size_t(k) < st.ports.size()) port = st.ports[size_t(k)];
    const hs::fit::PartPort* p = port ? &*port : nullptr;
    // A box answers as a rectangular member, a round sleeve as a pipe, a sheath pipe with its
    // two sizes as a refrigerant pipe.
    switch (sleeve == 1 ? 1 : sleeve == 2 ? 3 : st.sheath() ? 4 : hs::fit::partPortClass(st)) {
      case 1:
        ck->sizes[2 * k] = static_cast<int16_t>(p ? p->size[0] : st.in.wh[k][0]);
        ck->sizes[2 * k + 1] = static_cast<int16_t>(p ? p->size[1] : st.in.wh[k][1]);
        break;
      case 2:
        ck->sizes[2 * k] = ck->sizes[2 * k + 1] = static_cast<int16_t>(p ? p->size[0] : st.in.dia[k]);
        break;
      case 3:
        ck->sizes[k] = static_cast<int16_t>(p ? p->size[0] : st.in.pipe[k]);
        ck->sizes[k + 4] = static_cast<int16_t>(st.in.pipe[k + 4]);
        // A pipe elbow is made in one size (the part tables hold no reducing pipe elbow): its
        // ends all take the first end's size.
        if (k > 0 && size_t(k) < st.ports.size() && st.srch->generator == static_cast<uint8_t>(hs::parts::Gen::Elbow))
          ck->sizes[k] = ck->sizes[k + 4] = ck->sizes[0];
        break;
      case 4:
        ck->first[k] = p ? p->size[0] : st.in.refr1[k];
        ck->second[k] = p ? p->size[1] : st.in.refr2[k];
        break;
    }
  }
}

int onRegenerateCheck(B_FigNode* node, uint32_t, void* data) {
  auto* ck = static_cast<tagZFG_BziRegenCheck*>(data);
  const PartState* st = hs::fit::memberPartOf(node);
  if (!ck || !st) return FIG_MSG_REFUSED;
  PartInput in;
  if (!requestedInput(*st, ck->req, &in)) return FIG_MSG_REFUSED;
  if (const BGB_CSheet* sheet = bfigGetNodeSheet(node)) in.viewFactor = hs::fit::viewFactor(sheet);
  PartState trial;
  if (!hs::fit::build(in, &trial)) return FIG_MSG_REFUSED;
  answerSizes(trial, ck);
  if (ck->outline) {
    ck->outline->SetNum(0);
    for (const tagRPT3& p : trial.axis) ck->outline->Add(p);
  }
  return 0;
}

// A straight follows a port of its partner that moved: the end that met the port moves to the
// port's new place when that lies on the straight's own axis line. Members laid along a polyline
// (refrigerant pipe lines, flexible members) follow the same way along their end stretch.
bool followPort(B_FigNode* straight, int port, const tagRPT3& to) {
  const PartState* st = hs::fit::memberPartOf(straight);
  if (!st || port < 0 || size_t(port) >= st->ports.size() || st->axis.size() < 2) return false;
  const uint8_t gen = st->srch->generator;
  const bool line = gen == static_cast<uint8_t>(hs::parts::Gen::ReibaiLine) || gen == static_cast<uint8_t>(hs::parts::Gen::Flex);
  if (!st->straight() && !line) return false;
  const tagRPT3 from = st->ports[size_t(port)].pt;
  if (dist3(from, to) < hs::fit::kJoinTolerance) return true;
  tagRPT3 a = st->axis[0], b = st->axis[1];
  if (line) {
    const int inner = st->innerPoint(st->ports[size_t(port)].ctr);
    if (inner < 0 || size_t(inner) >= st->axis.size()) return false;
    a = st->axis[size_t(inner)];
    b = from;
  }
  const tagRPT3 d{b.x - a.x, b.y - a.y, b.z - a.z};
  const double L = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (L < 1e-9) return false;
  const tagRPT3 v{to.x - a.x, to.y - a.y, to.z - a.z};
  const tagRPT3 c{v.y * d.z - v.z * d.y, v.z * d.x - v.x * d.z, v.x * d.y - v.y * d.x};
  if (std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z) / L > hs::fit::kJoinTolerance) return false;
  std::vector<tagRPT3> pts = st->in.pts;
  bool moved = false;
  for (tagRPT3& p : pts)
    if (!moved && dist3(p, from) < hs::fit::kJoinTolerance) {
      p = to;
      moved = true;
    }
  return moved && hs::fit::reshape(straight, pts);
}

int onRegenerate(B_FigNode* node, uint32_t, void* data) {
  auto* rq = static_cast<tagZFG_BziRegenParm*>(data);
  const PartState* st = hs::fit::memberPartOf(node);
  if (!rq || !st) return FIG_MSG_REFUSED;
  if (rq->kind == ZFG_REGEN_RADIUS || rq->kind == ZFG_REGEN_BEND_RADII) {
    const int r = hs::fit::regenerateRadius(node, *rq);
    if (r == 0) hs::fig::refreshRValueTexts(node);
    return r;
  }
  if (rq->kind == ZFG_REGEN_SLEEVE_ATTR) return zfigWriteSleeveAttr(node, rq->sleeveAttr);
  if (rq->kind == ZFG_REGEN_LINING) return hs::fit::regenerateLining(node, *rq);
  if (rq->kind == ZFG_REGEN_SYMBOL) return hs::fit::regenerateSymbol(node, *rq);
  if (rq->kind == ZFG_REGEN_SPLIT) return hs::fit::regenerateSplit(node, *rq);
  PartInput in;
  if (!requestedInput(*st, *rq, &in)) return FIG_MSG_REFUSED;
  if (!hs::fit::rebuild(node, in)) return FIG_MSG_REFUSED;
  // A replacement leaves the joints as the rebuild leaves them (an end that moved has left its
  // partner): joining the member again is the caller's. A size change or a conversion joins the
  // member's ends again here.
  if (rq->kind != ZFG_REGEN_REPLACE) hs::fit::join(node);
  hs::fig::refreshSizeTexts(node);
  hs::fig::refreshRValueTexts(node);
  return 0;
}

int onRefit(B_FigNode* node, uint32_t, void* data) {
  auto* r = static_cast<tagACD_SlatRefitParm*>(data);
  const PartState* st = hs::fit::memberPartOf(node);
  if (!r || !st || !r->outline || r->send != 1 || r->outline->GetNum() == 0 || st->axis.empty()) return FIG_MSG_REFUSED;
  tagZFG_BziSizeList list{};
  for (int k = 0; k < 8; ++k) list.slot[k] = r->sizes[k];
  tagZFG_BziRegenParm rq;
  rq.kind = ZFG_REGEN_SIZES;
  rq.sizes = &list;
  for (int k = 0; k < 2; ++k) rq.bendFlag[k] = r->bend[k] == 255 ? 0 : r->bend[k];
  PartInput in;
  if (!requestedInput(*st, rq, &in)) return FIG_MSG_REFUSED;
  const std::vector<tagRPT3> outline = r->outline->Points();
  // A move of the whole form moves the points the member is made from alike.
  const tagRPT3 v{outline[0].x - st->axis[0].x, outline[0].y - st->axis[0].y, outline[0].z - st->axis[0].z};
  bool whole = outline.size() == st->axis.size();
  for (size_t i = 0; whole && i < outline.size(); ++i)
    whole = dist3(outline[i], {st->axis[i].x + v.x, st->axis[i].y + v.y, st->axis[i].z + v.z}) < hs::fit::kJoinTolerance;
  if (whole) {
    std::vector<tagRPT3> pts = st->in.pts;
    for (tagRPT3& p : pts) p = {p.x + v.x, p.y + v.y, p.z + v.z};
    in.pts = pts;
  } else {
    in.pts = hs::fit::inputPointsOfForm(node, outline);
  }
  if (!hs::fit::rebuild(node, in)) return FIG_MSG_REFUSED;
  hs::fit::join(node);
  hs::fig::refreshSizeTexts(node);
  hs::fig::refreshRValueTexts(node);
  return 0;
}

bool sameSizes(const FigPort& a, const FigPort& b) {
  auto same = [&](int i, int j) { return std::fabs(a.size[i] - b.size[j]) <= 0.5; };
  if (same(0, 0) && same(1, 1)) return true;
  return std::fabs(a.dir.z) > 0.9999 && same(0, 1) && same(1, 0);
}

int onKeepCheck(B_FigNode* node, uint32_t, void* data) {
  auto* rec = static_cast<ZOB_CBziCnctParm*>(data);
  if (!rec || !hs::fit::memberPartOf(node)) return FIG_MSG_REFUSED;
  rec->checked = 1;
  BGB_CZum* zum = bfigGetNodeZum(node);
  const std::vector<FigPort>& ports = node->data->ports;
  for (size_t i = 0; i < ports.size(); ++i) {
    const FigPort& p = ports[i];
    B_FigNode* other = nullptr;
    const FigPort* q = nullptr;
    if (p.partner && p.partnerPort >= 0) {
      other = bfigNode(zum, p.partner);
      if (other && bfigIsAlive(other) && other->data && size_t(p.partnerPort) < other->data->ports.size())
        q = &other->data->ports[size_t(p.partnerPort)];
    } else {
      for (B_FigNode* c : hs::fig::queryPoint(zum, p.pos, hs::fit::kJoinTolerance)) {
        if (c == node || !hs::fit::memberPartOf(c)) continue;
        for (const FigPort& cp : c->data->ports) {
          if (cp.partner || dist3(cp.pos, p.pos) >= hs::fit::kJoinTolerance) continue;
          if (cp.dir.x * p.dir.x + cp.dir.y * p.dir.y + cp.dir.z * p.dir.z > -0.9999) continue;
          other = c;
          q = &cp;
          break;
        }
        if (q) break;
      }
    }
    if (!q) continue;
    const bool fits = hs::fit::portClass(q->family) == hs::fit::portClass(p.family) && sameSizes(p, *q);
    if (fits) continue;
    rec->errors.push_back({node, static_cast<int32_t>(i)});
    rec->figs[1].push_back(other);
  }
  return 0;
}

int onPortRelink(B_FigNode* node, uint32_t, void* data) {
  auto* list = static_cast<tagZFG_PortRelinkList*>(data);
  if (!list || !node || !node->data || list->count < 0 || list->count > tagZFG_PortRelinkList::kMaxEntries)
    return FIG_MSG_REFUSED;
  list->result = 0;
  if (!list->send) return 0;
  for (int i = 0; i < list->count; ++i) {
    const tagZFG_PortRelink& e = list->entries[i];
    if (e.port < 0 || static_cast<size_t>(e.port) >= node->data->ports.size()) continue;
    B_FigNode* was = bfigNode(bfigGetNodeZum(node), node->data->ports[size_t(e.port)].partner);
    if (e.node) {
      if (!bfigIsAlive(e.node) || !e.node->data || e.partnerPort < 0 ||
          static_cast<size_t>(e.partnerPort) >= e.node->data->ports.size())
        continue;
      const FigPort& theirs = e.node->data->ports[size_t(e.partnerPort)];
      // Taken by another member, or by another port of this one.
      if (theirs.partner && (theirs.partner != node->id || theirs.partnerPort != e.port)) continue;
    }
    hs::fig::noteChange(node);
    hs::fig::disconnect(node, e.port);
    if (e.node) {
      hs::fig::noteChange(e.node);
      hs::fig::connect(node, e.port, e.node, e.partnerPort);
      hs::fit::syncConnections(e.node);
    }
    if (was && was != e.node && was->data) hs::fit::syncConnections(was);
    ++list->result;
  }
  hs::fit::syncConnections(node);
  return 0;
}

// The reference point of a port (reply: the point at byte 8).
int onPortRefPoint(B_FigNode* node, uint32_t, void* data) {
  auto* q = static_cast<ZFG_PortRefPoint*>(data);
  if (!q || q->port < 0) return FIG_MSG_REFUSED;
  return hs::fit::portReferencePoint(node, size_t(q->port), &q->pt) ? 0 : FIG_MSG_REFUSED;
}

}

namespace hs::fit {

namespace {

bool levelPort(const tagRPT3& dir) { return std::fabs(dir.z) <= 0.9999; }

// The side the first size of port k runs across (see portReferencePoint); `depth` bounds the look
// across a joint. False when the member has no such port.
bool portSide(B_FigNode* node, size_t k, int depth, tagRPT3* out) {
  using namespace gen::geo;
  const PartState* st = memberPartOf(node);
  if (!st || k >= st->ports.size() || partPortClass(*st) != 1) return false;
  const PartPort p = st->ports[k];
  const tagRPT3 orient = st->axis.size() >= 2 ? sub(st->axis.back(), st->axis[0]) : tagRPT3{1, 0, 0};
  tagRPT3 side{};
  bool found = false;
  if (levelPort(p.dir)) {
    side = levelSide(p.dir, orient);
    found = true;
  }
  // A vertical port of a bend: the side of the bend's level port (the width runs across the bend
  // at both its ends).
  for (size_t i = 0; !found && i < st->ports.size(); ++i)
    if (levelPort(st->ports[i].dir)) {
      side = levelSide(st->ports[i].dir, orient);
      found = true;
    }
  // A riser has no level side of its own: the part it meets there holds it, else its own frame.
  if (!found && depth > 0 && k < node->data->ports.size() && node->data->ports[k].partner) {
    const FigPort& fp = node->data->ports[k];
    B_FigNode* other = bfigNode(bfigGetNodeZum(node), fp.partner);
    tagRPT3 s{};
    if (other && bfigIsAlive(other) && fp.partnerPort >= 0 && portSide(other, size_t(fp.partnerPort), depth - 1, &s)) {
      // The partner's side as its own pair runs: back to the side of this port's first size.
      const bool otherTurned = portTurned(other->data, size_t(fp.partnerPort));
      side = otherTurned ? unit(cross(p.dir, s)) : s;
      found = true;
    }
  }
  if (!found) side = levelSide(p.dir, orient);
  // A turned port holds its height first: its first size runs along the other side.
  if (portTurned(node->data, k)) side = unit(cross(p.dir, side));
  *out = side;
  return true;
}

}  // namespace

bool portReferencePoint(B_FigNode* node, size_t k, tagRPT3* out) {
  using namespace gen::geo;
  tagRPT3 side{};
  if (!portSide(node, k, 1, &side)) return false;
  const PartPort p = memberPartOf(node)->ports[k];
  *out = add(p.pt, mul(side, p.size[0] / 2));
  return true;
}

}  // namespace hs::fit

namespace {

struct Registrar {
  Registrar() {
    hs::fig::registerMsg(ZFG_MSG_PORT_RELINK, onPortRelink);
    hs::fig::registerMsg(ZFG_MSG_IS_RECT_DUCT, onKind<0x0000>);
    hs::fig::registerMsg(ZFG_MSG_IS_ROUND_DUCT, onKind<0x1000>);
    hs::fig::registerMsg(ZFG_MSG_IS_PIPE, onKind<0x2000>);
    hs::fig::registerMsg(ZFG_MSG_IS_TWIN_TUBE, onKind<0x3000>);
    hs::fig::registerMsg(ZFG_MSG_IS_REIB_PIPE, onKind<0x7000>);
    hs::fig::registerMsg(ZFG_MSG_IS_SHEATH_PIPE, onKind<0x8000>);
    // Boxes and round sleeves by their kind code (the "SLEB" parts).
    hs::fig::registerMsg(ZFG_MSG_IS_RECT_SLEEVE, onSleeve<0x4000>);
    hs::fig::registerMsg(ZFG_MSG_IS_ROUND_SLEEVE, onSleeve<0x5000>);
    hs::fig::registerMsg(ZFG_MSG_IS_ROUND_TO_RECT, onRoundToRect);
    hs::fig::registerMsg(ZFG_MSG_TAPS, onTaps);
    hs::fig::registerMsg(ZFG_MSG_PORT_REF_POINT, onPortRefPoint);
    hs::fig::registerMsg(ZFG_MSG_REFIT, onRefit);
    hs::fig::registerMsg(ZFG_MSG_REBUILD, onRegenerate);
    hs::fig::registerMsg(ZFG_MSG_REGENERATE_CHECK, onRegenerateCheck);
    hs::fig::registerMsg(ZFG_MSG_KEEP_CHECK, onKeepCheck);
  }
} g_registrar;

// Whether a port stands on a face of a rectangular straight (facing across it): its sides at
// half the width from the axis, its top and bottom at half the height, between its two ends.
bool onRectFace(const PartState& duct, const FigPort& p) {
  using namespace hs::fit::gen::geo;
  if (duct.ports.size() < 2) return false;
  const tagRPT3 a = duct.ports[0].pt, b = duct.ports[1].pt;
  const double L = dist(a, b);
  if (L < 1e-6) return false;
  const tagRPT3 d = mul(sub(b, a), 1.0 / L);
  if (std::fabs(d.z) > 0.999) return false;
  const tagRPT3 side = unit(cross(d, tagRPT3{0, 0, 1})), up = cross(side, d);
  const double tol = hs::fit::kJoinTolerance;
  const double W = duct.ports[0].size[0], H = duct.ports[0].size[1];
  const tagRPT3 v = sub(p.pos, a);
  const double t = dot(v, d), lat = dot(v, side), ver = dot(v, up);
  if (t <= tol || t >= L - tol) return false;
  const bool onSide = std::fabs(std::fabs(lat) - W / 2) < tol && std::fabs(ver) <= H / 2 + tol &&
                      std::fabs(dot(p.dir, side)) > 0.999;
  const bool onTop = std::fabs(std::fabs(ver) - H / 2) < tol && std::fabs(lat) <= W / 2 + tol &&
                     std::fabs(dot(p.dir, up)) > 0.999;
  return onSide || onTop;
}

}  // namespace

ZFG_CChkFlngPos::ZFG_CChkFlngPos(B_FigNode* node) : m_node(node) {
  const PartState* st = hs::fit::memberPartOf(node);
  if (!st) return;
  for (const FigPort& p : node->data->ports) m_ports.push_back({p.pos, p.partner, p.partnerPort});
  // The take-offs on the faces of a rectangular straight (collars and branch pieces set on its
  // side): open ports of other members that stand on a face.
  if (hs::fit::partPortClass(*st) != 1 || !st->straight() || st->ports.size() < 2) return;
  const double reach = st->ports[0].size[0] + st->ports[0].size[1] + hs::fit::kJoinTolerance;
  const tagRPT3 a = st->ports[0].pt, b = st->ports[1].pt;
  const tagRPT3 lo{std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach, std::min(a.z, b.z) - reach};
  const tagRPT3 hi{std::max(a.x, b.x) + reach, std::max(a.y, b.y) + reach, std::max(a.z, b.z) + reach};
  for (B_FigNode* c : hs::fig::queryBox(bfigGetNodeZum(node), lo, hi)) {
    if (c == node || !hs::fit::memberPartOf(c)) continue;
    const std::vector<FigPort>& ports = c->data->ports;
    for (size_t i = 0; i < ports.size(); ++i)
      if (!ports[i].partner && onRectFace(*st, ports[i])) m_takeOffs.push_back({c->id, static_cast<int16_t>(i)});
  }
  // The take-offs joined to the straight's face ports: a change that leaves them off its faces
  // opens them.
  const std::vector<FigPort>& own = node->data->ports;
  for (size_t i = st->ports.size(); i < own.size(); ++i)
    if (own[i].partner && own[i].partnerPort >= 0) m_takeOffs.push_back({own[i].partner, own[i].partnerPort});
}

int ZFG_CChkFlngPos::GetChgCtrlNo(std::vector<uint16_t>* out) const {
  if (out) out->clear();
  if (!hs::fit::memberPartOf(m_node)) return 0;
  const std::vector<FigPort>& now = m_node->data->ports;
  int n = 0;
  for (size_t i = 0; i < m_ports.size() && i < now.size(); ++i)
    if (dist3(m_ports[i].pos, now[i].pos) >= hs::fit::kJoinTolerance) {
      if (out) out->push_back(static_cast<uint16_t>(i));
      ++n;
    }
  return n;
}

int ZFG_CChkFlngPos::GetLost(ZOB_SetugoErrParmArray* lost) const {
  if (!hs::fit::memberPartOf(m_node)) return 0;
  BGB_CZum* zum = bfigGetNodeZum(m_node);
  std::vector<uint16_t> moved;
  GetChgCtrlNo(&moved);
  int n = 0;
  for (uint16_t i : moved) {
    const Port& was = m_ports[i];
    B_FigNode* other = was.partner ? bfigNode(zum, was.partner) : nullptr;
    if (!hs::fit::memberPartOf(other) || was.partnerPort < 0 || size_t(was.partnerPort) >= other->data->ports.size()) continue;
    if (dist3(other->data->ports[size_t(was.partnerPort)].pos, m_node->data->ports[i].pos) < hs::fit::kJoinTolerance) continue;
    if (lost) lost->push_back({m_node, static_cast<int32_t>(i)});
    ++n;
  }
  const PartState* st = hs::fit::memberPartOf(m_node);
  for (const TakeOff& t : m_takeOffs) {
    B_FigNode* other = bfigNode(zum, t.member);
    if (!hs::fit::memberPartOf(other) || size_t(t.port) >= other->data->ports.size()) continue;
    const FigPort& p = other->data->ports[size_t(t.port)];
    if (p.partner || onRectFace(*st, p)) continue;
    if (lost) lost->push_back({other, static_cast<int32_t>(t.port)});
    ++n;
  }
  return n;
}

int ZFG_CChkFlngPos::Follow() {
  if (!hs::fit::memberPartOf(m_node)) return 0;
  BGB_CZum* zum = bfigGetNodeZum(m_node);
  std::vector<uint16_t> moved;
  GetChgCtrlNo(&moved);
  for (uint16_t i : moved) {
    const Port& was = m_ports[i];
    if (!was.partner || was.partnerPort < 0) continue;
    B_FigNode* other = bfigNode(zum, was.partner);
    if (!hs::fit::memberPartOf(other)) continue;
    const tagRPT3 at = m_node->data->ports[i].pos;
    if (size_t(was.partnerPort) < other->data->ports.size() &&
        dist3(other->data->ports[size_t(was.partnerPort)].pos, at) < hs::fit::kJoinTolerance)
      continue;
    followPort(other, was.partnerPort, at);
  }
  return static_cast<int>(moved.size());
}

int ZFG_CChkFlngPos::Renew() {
  if (!hs::fit::memberPartOf(m_node)) return 0;
  BGB_CZum* zum = bfigGetNodeZum(m_node);
  std::vector<uint16_t> moved;
  GetChgCtrlNo(&moved);
  Follow();
  hs::fit::join(m_node);
  for (uint16_t i : moved) {
    const Port& was = m_ports[i];
    if (B_FigNode* other = was.partner ? bfigNode(zum, was.partner) : nullptr; hs::fit::memberPartOf(other)) hs::fit::join(other);
  }
  return static_cast<int>(moved.size());
}

namespace {

// The tube class of a refrigerant member by what its first end carries: the gas size alone (16,
// a gas pipe), the liquid size alone (17, a liquid pipe), else the pair (0, a pair tube: both
// sizes, or none yet in design mode).
int32_t refrigerantTubeKbn(const PartState& st) {
  if (hs::fit::partPortClass(st) != 4 || st.ports.empty()) return 0;
  const hs::fit::PartPort p = st.ports[0];
  const bool gas = p.size[0] > 0, liquid = p.size[1] > 0;
  if (gas && !liquid) return 16;
  if (liquid && !gas) return 17;
  return 0;
}

}  // namespace

uint16_t zfigBziKindCode(B_FigNode* node) {
  // A member of an opened drawing not built yet answers from its code and its figure's ports.
  if (const hs::fit::UnbuiltPart* part = node && bfigIsAlive(node) == 1 ? hs::fit::unbuiltPart(node) : nullptr) {
    const std::vector<FigPort>& ports = node->data->ports;
    return hs::fit::partKindCode(part->srch, ports.size(), ports.empty() ? nullptr : ports[0].family,
                                 ports.empty() ? nullptr : ports[0].size);
  }
  const PartState* st = hs::fit::memberPartOf(node);
  if (!st) return 0xFFFF;
  if (st->ports.empty()) return hs::fit::partKindCode(*st->srch, 0, nullptr, nullptr);
  const hs::fit::PartPort first = st->ports[0];
  return hs::fit::partKindCode(*st->srch, st->ports.size(), first.family, first.size);
}

int32_t zfigBziTubeKbn(B_FigNode* node) {
  const PartState* st = hs::fit::memberPartOf(node);
  return st ? refrigerantTubeKbn(*st) : 0;
}

int32_t Z_CBziComn::GetBziTubeKbn() const { return m_node ? zfigBziTubeKbn(m_node) : 0; }

uint8_t zfigGetSizeChgTansenFlg(B_FigNode* node, uint32_t) {
  const PartState* st = hs::fit::memberPartOf(node);
  return st && st->in.drawStyle == 1 ? 1 : 0;
}

bool tagZFG_PortRelinkList::Add(int16_t port, B_FigNode* node, int16_t partnerPort) {
  if (Find(port) || count >= kMaxEntries) return false;
  entries[count++] = {port, node, partnerPort};
  return true;
}

tagZFG_PortRelink* tagZFG_PortRelinkList::Find(int16_t port) {
  for (int i = 0; i < count; ++i)
    if (entries[i].port == port) return &entries[i];
  return nullptr;
}
