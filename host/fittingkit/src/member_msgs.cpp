// Member queries answered from the drawing database: attribute groups, straight-member tests.
#include "member_msgs.h"
#include "member_symbol.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "bgb_iflayer.h"
#include "figstore.h"
#include "geomkit.h"
#include "partengine.h"
#include "fittingkit_internal.h"
#include "figstore_internal.h"
#include "partengine_internal.h"
#include "part_unbuilt.h"
#include "zfg_aisome.h"
#include "zfg_sizechg.h"
#include "zfg_sleeve.h"
#include "zbzi.h"
#include "partindex.h"
#include "partindex_internal.h"

namespace {

FigData* liveData(B_FigNode* node) {
  if (!node || !bfigIsAlive(node)) return nullptr;
  return node->data;
}

std::string upper(const std::string& s) {
  std::string r = s;
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

// Group 1303 of a sleeve or box, from its end section and its part's sleeve type, with the
// clearance and link written when it was placed; false for a member that is no sleeve.
bool sleeveBlock(B_FigNode* node, const FigData& d, std::vector<uint8_t>* out) {
  const uint32_t kind = Z_CBziComn(node).GetKindCode(1) & 0xFFFF;
  if ((kind != 0x4000 && kind != 0x5000) || d.ports.empty()) return false;
  Z_CBziSrch srch;
  if (!srch.GetBziSrchData(d.code.c_str())) return false;
  ZBA_SleeveAttr a;
  a.size[0] = static_cast<int16_t>(std::lround(d.ports[0].size[0]));
  a.size[1] = kind == 0x4000 ? static_cast<int16_t>(std::lround(d.ports[0].size[1])) : 0;
  a.collar = srch.Data().category == 6 ? 1 : 0;
  a.innerFlange = srch.Data().category == 2 ? 1 : 0;
  auto kept = d.attrs.find(BZA_SLEEVE);
  if (kept != d.attrs.end() && kept->second.size() >= sizeof(ZBA_SleeveAttr)) {
    ZBA_SleeveAttr w;
    std::memcpy(&w, kept->second.data(), sizeof w);
    a.clearance = w.clearance;
    a.link = w.link;
  }
  *out = bzaBlock(a);
  return true;
}

// The stored block of a group; group 1283 falls back on the figure's part code, group 1281 of a
// figure with ports comes from the ports.
// A sleeve's route block answers the sleeve's own length (between its two faces) as its first
// real while none was written there.
void answerSleeveLength(B_FigNode* node, std::vector<uint8_t>* block) {
  const hs::fit::PartState* st = hs::fit::partOf(node);
  if (!st || st->srch->generator != static_cast<uint8_t>(hs::parts::Gen::Sleeve) || block->size() < sizeof(ZBA_Route))
    return;
  double lDim = 0;
  std::memcpy(&lDim, block->data() + offsetof(ZBA_Route, lDim), sizeof lDim);
  if (std::isfinite(lDim) && lDim > 0) return;
  std::memcpy(block->data() + offsetof(ZBA_Route, lDim), &st->length, sizeof st->length);
}

bool groupBlock(B_FigNode* node, const FigData& d, uint16_t group, std::vector<uint8_t>* out) {
  if (group == BZA_SLEEVE) return sleeveBlock(node, d, out);
  if (group == BZA_CONNECT && !d.ports.empty()) {
    *out = bzaBlock(hs::fit::connectionEntries(node));
    return true;
  }
  auto it = d.attrs.find(group);
  if (it != d.attrs.end()) {
    *out = it->second.copy();
    if (group == BZA_ROUTE) answerSleeveLength(node, out);
    return true;
  }
  if (group == BZA_SYMBOL && hs::fit::memberPartOf(node)) {
    *out = bzaBlock(ZBA_Symbol{});   // a member never given symbol values
    return true;
  }
  if (group == BZA_COMMON && !d.code.empty()) {
    ZBA_Common c{};
    std::strncpy(c.code, d.code.c_str(), 10);
    *out = bzaBlock(c);
    return true;
  }
  return false;
}

int onAttrQuery(B_FigNode* node, uint32_t, void* rec) {
  auto* q = static_cast<ZFG_BziAttrQuery*>(rec);
  if (!q) return FIG_MSG_REFUSED;
  q->count = 0;
  q->data = nullptr;
  q->dataBytes = 0;
  FigData* d = liveData(node);
  if (!d) return FIG_MSG_REFUSED;
  std::vector<uint8_t> block;
  uint16_t group = static_cast<uint16_t>(q->code);
  if (!groupBlock(node, *d, group, &block) || block.empty()) return 0;
  size_t entry = bzaEntrySize(group);
  int32_t n = entry ? static_cast<int32_t>(block.size() / entry) : 1;
  if (n == 0) return 0;
  q->data = std::malloc(block.size());
  if (!q->data) return FIG_MSG_REFUSED;
  std::memcpy(q->data, block.data(), block.size());
  q->count = n;
  q->dataBytes = static_cast<uint32_t>(block.size());
  if (group == BZA_LINE_WIDTH && block.size() >= sizeof(ZBA_LineWidth))
    std::memcpy(q->lineWidth, block.data(), sizeof(ZBA_LineWidth));
  if (group == BZA_COLOR && block.size() >= sizeof(ZBA_Color))
    std::memcpy(q->color, block.data(), sizeof(ZBA_Color));
  return 0;
}

// A straight piece: its part code's kind is a straight one ("D01STT", "R01STT") or it is a
// pipe piece of a pipe code ("PIPE" family).
bool isStraightCode(const std::string& code) {
  std::string c = upper(code);
  if (c.size() >= 4 && c.compare(0, 4, "PIPE") == 0) return true;
  if (c.size() < 10) return false;
  std::string kind = c.substr(4, 6);
  return kind == "D01STT" || kind == "R01STT";
}

bool isFlexCode(const std::string& code) {
  std::string c = upper(code);
  return c.size() >= 4 && (c.compare(0, 4, "DFLX") == 0 || c.compare(0, 4, "PFLX") == 0 || c.compare(0, 4, "ZFLX") == 0);
}

bool isPart(B_FigNode* node) {
  uint32_t k = node->kind & 0xFFFF;
  return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600 || k == FIG_KIND_MEMBER_480;
}

// Straight by the part tables for a part the engine made, else by its code.
bool isStraight(B_FigNode* node, const FigData& d) {
  // A member of an opened drawing not built yet: by its code's record, as its state would say.
  if (const hs::fit::UnbuiltPart* part = hs::fit::unbuiltPart(node)) return (part->srch.flags & BZI_FLAG_STRAIGHT) != 0;
  if (const hs::fit::PartState* st = hs::fit::partOf(node)) return st->straight();
  return isStraightCode(d.code);
}

int onIsStraight(B_FigNode* node, uint32_t, void*) {
  FigData* d = liveData(node);
  return d && isPart(node) && isStraight(node, *d) ? 1 : 0;
}

int onIsStraight2(B_FigNode* node, uint32_t, void*) {
  FigData* d = liveData(node);
  return d && isPart(node) && isFlexCode(d->code) ? 1 : 0;
}

// A rebuilt piece that is a pipe: a straight piece whose basic family is the pipe family.
int onIsRebuiltPipe(B_FigNode* node, uint32_t, void*) {
  FigData* d = liveData(node);
  if (!d || !isPart(node) || !isStraight(node, *d)) return 0;
  ZBA_Basic b{};
  auto it = d->attrs.find(BZA_BASIC);
  if (it == d->attrs.end() || !bzaRead(it->second, &b)) return 0;
  return (b.kind & 0xF000) == BZA_FAM_PIPE ? 1 : 0;
}

// Direction of a straight's axis (first two points), unit; false without one.
bool axisDir(const FigData& d, tagRPT3* u) {
  if (d.points.size() < 2) return false;
  double x = d.points[1].x - d.points[0].x, y = d.points[1].y - d.points[0].y, z = d.points[1].z - d.points[0].z;
  double l = std::sqrt(x * x + y * y + z * z);
  if (l == 0) return false;
  *u = {x / l, y / l, z / l};
  return true;
}

bool inLine(const tagRPT3& a, const tagRPT3& b) {
  double dot = a.x * b.x + a.y * b.y + a.z * b.z;
  return std::fabs(std::fabs(dot) - 1.0) < 1e-9;
}

std::string family(const std::string& code) { return upper(code.substr(0, 4)); }

int onLinkInfo(B_FigNode* node, uint32_t, void* rec) {
  auto* r = static_cast<ZFG_BziLinkInfo*>(rec);
  FigData* d = liveData(node);
  tagRPT3 u;
  if (!r || !d || !isPart(node) || !isStraight(node, *d) || !axisDir(*d, &u)) return FIG_MSG_REFUSED;
  BGB_CZum* zum = bfigGetNodeZum(node);
  std::vector<B_FigNode*> side[2];
  const bool throughSleeves = (r->request & ZFG_LINK_THROUGH_SLEEVES) != 0;
  auto seen = [&](B_FigNode* n) {
    for (auto& v : side)
      for (B_FigNode* m : v)
        if (m == n) return true;
    return n == node;
  };
  // The member joined at port `port` of `cur` when it lies on the run's line, joined by its end 0
  // or 1; its joined end in `at`.
  auto joinedInLine = [&](B_FigNode* cur, int port, int* at) -> B_FigNode* {
    const FigData* cd = cur->data;
    if (port < 0 || static_cast<size_t>(port) >= cd->ports.size()) return nullptr;
    const FigPort& p = cd->ports[size_t(port)];
    B_FigNode* next = p.partner ? bfigNode(zum, p.partner) : nullptr;
    FigData* nd = liveData(next);
    tagRPT3 nu;
    if (!nd || seen(next) || !isPart(next) || !axisDir(*nd, &nu) || !inLine(u, nu) || p.partnerPort < 0 ||
        p.partnerPort > 1)
      return nullptr;
    *at = p.partnerPort;
    return next;
  };
  auto runStraight = [&](B_FigNode* n) { return isStraight(n, *n->data) && family(n->data->code) == family(d->code); };
  auto realSleeve = [&](B_FigNode* n) {
    return n->data->ports.size() == 2 &&
           (bobjSend(n, ZFG_MSG_IS_RECT_SLEEVE, nullptr) == 1 || bobjSend(n, ZFG_MSG_IS_ROUND_SLEEVE, nullptr) == 1);
  };
  for (int end = 0; end < 2; ++end) {
    r->pt[end] = d->points[end];
    B_FigNode* cur = node;
    int port = end;
    for (size_t guard = 0; guard < 100000; ++guard) {
      int at = -1;
      B_FigNode* next = joinedInLine(cur, port, &at);
      if (!next) break;
      if (!runStraight(next)) {
        // A sleeve in the run's place, with a straight of the run beyond it.
        int beyondAt = -1;
        B_FigNode* beyond = throughSleeves && realSleeve(next) ? joinedInLine(next, 1 - at, &beyondAt) : nullptr;
        if (!beyond || !runStraight(beyond)) break;
        side[end].push_back(next);
        cur = next;
        port = 1 - at;
        continue;
      }
      side[end].push_back(next);
      const int far = 1 - at;   // the joined straight's other end
      r->pt[end] = next->data->points[size_t(far)];
      cur = next;
      port = far;
    }
    r->tapLinked[end] = side[end].empty() ? nullptr : side[end][0];
  }
  zfigBziLinkInfoFree(r);
  size_t n = side[0].size() + side[1].size();
  if (n) {
    r->linked = static_cast<B_FigNode**>(std::malloc(sizeof(B_FigNode*) * n));
    if (!r->linked) return FIG_MSG_REFUSED;
    size_t k = 0;
    for (auto it = side[0].rbegin(); it != side[0].rend(); ++it) r->linked[k++] = *it;
    for (B_FigNode* m : side[1]) r->linked[k++] = m;
    r->linkedCount = static_cast<int32_t>(n);
  }
  return 0;
}

// Family of a part from its basic block (0xF000 bits), or -1 without one.
int familyOf(B_FigNode* node) {
  FigData* d = liveData(node);
  if (!d || !isPart(node)) return -1;
  ZBA_Basic b{};
  auto it = d->attrs.find(BZA_BASIC);
  if (it == d->attrs.end() || !bzaRead(it->second, &b)) return -1;
  // 0x60xx, 0x61xx and 0x62xx are rectangular, round and pipe members of the 0x6000 group.
  if ((b.kind & 0xF000) == 0x6000 && (b.kind & 0x0F00) <= 0x0200) return (b.kind & 0x0F00) << 4;
  return b.kind & 0xF000;
}

int onIsRectMember(B_FigNode* node, uint32_t, void*) { return familyOf(node) == BZA_FAM_RECT ? 1 : 0; }
int onIsRoundMember(B_FigNode* node, uint32_t, void*) { return familyOf(node) == BZA_FAM_ROUND ? 1 : 0; }
int onIsPipeMember(B_FigNode* node, uint32_t, void*) { return familyOf(node) == BZA_FAM_PIPE ? 1 : 0; }
int onIsSingleLine(B_FigNode* node, uint32_t, void*) {
  const hs::fit::PartState* st = node && bfigIsAlive(node) ? hs::fit::partOf(node) : nullptr;
  if (!st) return FIG_MSG_REFUSED;
  return st->in.drawStyle == 1 ? 1 : 0;
}
// An isometric member keeps the model points it was drawn from.
int onIsIsometric(B_FigNode* node, uint32_t, void*) {
  const FigData* d = liveData(node);
  return d && d->attrs.find(ZFG_AISOME_MODEL_ATTR) != d->attrs.end() ? 1 : 0;
}

int onIsFixedLeg(B_FigNode* node, uint32_t, void*) {
  FigData* d = liveData(node);
  if (!d || !isPart(node)) return FIG_MSG_REFUSED;
  return d->ports.size() <= 1 ? 1 : 0;
}

// ---- the size query of a pick ----------------------------------------------------------------

// Half the width of a port in plan (the pick aperture round an end or an axis), at least 1.
double halfWidth(const FigPort& p) { return std::max(1.0, 0.5 * std::max(p.size[0], p.size[1])); }

double plan(const tagRPT3& a, const tagRPT& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Unit plan vector square to the direction (to its left); x when the direction is vertical.
tagRPT3 sideOf(const tagRPT3& dir) {
  double l = std::hypot(dir.x, dir.y);
  if (l < 1e-12) return {1, 0, 0};
  return {-dir.y / l, dir.x / l, 0};
}

void fillSizes(const FigPort& p, int fam, tagZFG_BziGetSizeParm* q) {
  q->width = q->height = q->pipeSize = 0;
  q->sizeA = q->sizeB = 0;
  switch (fam) {
    case BZA_FAM_RECT:
      q->width = static_cast<int16_t>(std::lround(p.size[0]));
      q->height = static_cast<int16_t>(std::lround(p.size[1]));
      q->shape = 2;
      break;
    case BZA_FAM_ROUND: q->width = static_cast<int16_t>(std::lround(p.size[0])); break;
    case BZA_FAM_PIPE: q->pipeSize = static_cast<int16_t>(std::lround(p.size[0])); break;
    case BZA_FAM_REIB:
      q->sizeA = p.size[0];
      q->sizeB = p.size[1];
      break;
    default: break;
  }
}

// An end (or equipment port) pick at port k: the end line runs from the inner point out to the end.
void fillEnd(const FigData& d, size_t k, tagZFG_BziGetSizeParm* q) {
  const FigPort& p = d.ports[k];
  // A straight's inner point is its other end; a fitting's other end lies off its end's axis
  // (an elbow's turns away), so its end line comes in along the end's own direction.
  tagRPT3 inner = p.pos.Sub(tagRPT3{p.dir.x * 2 * halfWidth(p), p.dir.y * 2 * halfWidth(p), p.dir.z * 2 * halfWidth(p)});
  if (d.ports.size() == 2 && d.points.size() >= 2 && k < 2) {
    const tagRPT3& other = d.ports[1 - k].pos;
    const tagRPT3 back = other.Sub(p.pos);
    const double len = std::sqrt(back.x * back.x + back.y * back.y + back.z * back.z);
    const double along = -(back.x * p.dir.x + back.y * p.dir.y + back.z * p.dir.z);
    if (len > 0 && std::fabs(along - len) <= 1e-6 * std::max(1.0, len)) inner = other;
  }
  if (lchkpos3dPtPt(&inner, &p.pos)) inner = p.pos.Sub(p.dir);
  tagRPT3 side = sideOf(p.dir);
  q->p[0] = q->p[1] = inner;
  q->p[2] = q->p[3] = p.pos;
  q->p[4] = inner.Add(side);
  q->endNo = static_cast<int32_t>(k);
}

// Plan distance of the point from the member's axis (its first two points), with the foot.
bool axisFoot(const FigData& d, const tagRPT& at, tagRPT3* foot, double* dist) {
  if (d.points.size() < 2) return false;
  tagRLINE axis{{d.points[0].x, d.points[0].y}, {d.points[1].x, d.points[1].y}};
  tagRPT near;
  double t = 0;
  if (lptNearToSeg(&at, &axis, &near, &t) == LFIG_POS_FAILED) return false;
  const tagRPT3& a = d.points[0];
  const tagRPT3& b = d.points[1];
  *foot = tagRPT3{near.x, near.y, a.z + t * (b.z - a.z)};
  *dist = std::hypot(at.x - near.x, at.y - near.y);
  return true;
}

// How the point meets one figure: the answer code and the plan distance (for the nearest-first
// choice); the query is filled only when `fill` is set.
int16_t meet(B_FigNode* node, tagZFG_BziGetSizeParm* q, bool fill, double* distOut) {
  FigData* d = liveData(node);
  if (!d || d->ports.empty()) return ZFG_SIZE_NONE;
  bool equipment = bfigHandleID(node) == 0x50120 || (node->kind & 0xFFFF) == FIG_KIND_COMPONENT;
  if (!equipment && !isPart(node)) return ZFG_SIZE_NONE;
  const tagRPT at = q->pt;
  // The end nearest to the point, when it lies within the end's aperture.
  size_t best = d->ports.size();
  double bestDist = 0;
  for (size_t k = 0; k < d->ports.size(); ++k) {
    double dist = plan(d->ports[k].pos, at);
    if (dist <= halfWidth(d->ports[k]) && (best == d->ports.size() || dist < bestDist)) {
      best = k;
      bestDist = dist;
    }
  }
  int fam = equipment ? -1 : familyOf(node);
  ZBA_Basic b{};
  if (auto it = d->attrs.find(BZA_BASIC); it != d->attrs.end()) bzaRead(it->second, &b);
  int16_t code = ZFG_SIZE_NONE;
  // A pick nearer to the corner of a bend (or the centre of a tee) than to any of its ends
  // takes the corner, also when it lies within an end's aperture (short 45-degree legs).
  const bool cornerFitting = !equipment && !isStraight(node, *d) && (d->ports.size() == 2 || d->ports.size() == 3) &&
                             !d->points.empty() && plan(d->points[0], at) <= halfWidth(d->ports[0]);
  if (cornerFitting && best < d->ports.size() && plan(d->points[0], at) < bestDist) best = d->ports.size();
  if (best < d->ports.size()) {
    code = equipment ? ZFG_SIZE_PORT : (best == 0 ? ZFG_SIZE_END0 : ZFG_SIZE_END);
    *distOut = bestDist;
    if (fill) {
      fillEnd(*d, best, q);
      // Equipment has no member family of its own: a port's sizes are read by the port's family.
      fillSizes(d->ports[best], equipment ? hs::fig::portFamilyGroup(d->ports[best]) : fam, q);
    }
  } else if (cornerFitting) {
    // The corner of a bend or the centre of a tee (the fitting's first point, where its legs
    // meet). The lines run from there the ways a new run would leave: at a bend on past the
    // corner, away from each of its two ports; at a tee away from its branch (the fourth leg
    // of a cross).
    const bool bend = d->ports.size() == 2;
    code = bend ? ZFG_SIZE_BEND_CORNER : ZFG_SIZE_TEE_CENTRE;
    *distOut = plan(d->points[0], at);
    if (fill) {
      const tagRPT3 c = d->points[0];
      q->p[0] = q->p[1] = c;
      q->p[2] = c.Add(c.Sub(d->ports[bend ? 0 : 2].pos));
      q->p[3] = c.Add(c.Sub(d->ports[bend ? 1 : 2].pos));
      q->p[4] = c.Add(sideOf(d->ports[0].pos.Sub(c)));
      q->endNo = -1;
      fillSizes(d->ports[bend ? 0 : 2], fam, q);   // a tee's new leg takes its branch's size
    }
  } else if (!equipment && isStraight(node, *d)) {
    tagRPT3 foot;
    double dist = 0;
    if (!axisFoot(*d, at, &foot, &dist) || dist > halfWidth(d->ports[0])) return ZFG_SIZE_NONE;
    code = ZFG_SIZE_SIDE;
    *distOut = dist;
    if (fill) {
      tagRPT3 toward{at.x - foot.x, at.y - foot.y, 0};
      if (std::hypot(toward.x, toward.y) < LFIG_TOL_LEN) toward = sideOf(d->points[1].Sub(d->points[0]));
      q->p[0] = q->p[1] = foot;
      q->p[2] = foot.Add(toward);
      q->p[3] = foot.Sub(toward);
      q->p[4] = d->points[1];
      q->endNo = -1;
      fillSizes(d->ports[0], fam, q);
    }
  }
  if (code != ZFG_SIZE_NONE && fill) {
    q->node = node;
    q->kind = b.kind;
    if (BGB_CZum* zum = bfigGetNodeZum(node)) q->zid = zum->zid;
  }
  return code;
}

struct Registrar {
  Registrar() { hs::fig::registerMemberMsgs(); }
} g_registrar;

// The box of a part: its outline and ports in plan; in height its axis extended by half the
// largest size across its ends (the height of a rectangular end, the diameter of others).
int onCorners(B_FigNode* node, uint32_t, void* rec) {
  auto* r = static_cast<ZFG_BziCorners*>(rec);
  const hs::fit::PartState* st = hs::fit::partOf(node);
  if (!r || !st || !liveData(node)) return FIG_MSG_REFUSED;
  double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
  auto take = [&](const tagRPT3& p) {
    const double v[3] = {p.x, p.y, p.z};
    for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], v[k]), hi[k] = std::max(hi[k], v[k]);
  };
  for (const auto& f : st->outline)
    for (const tagRPT3& p : f.pts) take(p);
  double half = 0;
  for (const hs::fit::PartPort& p : st->ports) {
    take(p.pt);
    const int cls = hs::fit::portClass(p.family);
    half = std::max(half, (cls == 1 || cls == 3 ? p.size[1] : std::max(p.size[0], p.size[1])) / 2);
  }
  if (lo[0] > hi[0]) return FIG_MSG_REFUSED;
  lo[2] -= half;
  hi[2] += half;
  for (int k = 0; k < 8; ++k)
    r->pt[k] = {(k & 1) ? hi[0] : lo[0], (k & 2) ? hi[1] : lo[1], (k & 4) ? hi[2] : lo[2]};
  return 0;
}

}  // namespace

int16_t zfigBziGetSize(B_FigNode* node, int, int, tagZFG_BziGetSizeParm* query, void*) {
  if (!query) return ZFG_SIZE_NONE;
  double dist = 0;
  if (node) return meet(node, query, true, &dist);
  BGB_CZum* zum = hs::fig::drawingById(query->zid);
  if (!zum) zum = hs::fig::currentDrawing();
  // Candidates under the point; the aperture of the widest member decides the search box.
  constexpr double kSearch = 1000.0;
  B_FigNode* best = nullptr;
  double bestDist = 0;
  for (B_FigNode* f : hs::fig::queryPoint(zum, tagRPT3{query->pt.x, query->pt.y, 0}, kSearch)) {
    // What a click there could take: not a member of a sheet closed to editing, nor one of a
    // locked or hidden layer (a run started there stays free rather than change it).
    if (const BGB_CSheet* sh = bfigGetNodeSheet(f); sh && !sh->IsNowEditOn()) continue;
    if (!bfigLayerOf(f).IsPickable()) continue;
    if (meet(f, query, false, &dist) != ZFG_SIZE_NONE && (!best || dist < bestDist)) {
      best = f;
      bestDist = dist;
    }
  }
  if (!best) return ZFG_SIZE_NONE;
  return meet(best, query, true, &dist);
}

namespace hs::fig {
void registerMemberMsgs() {
  registerMsg(ZFG_MSG_CORNERS, onCorners);
  registerMsg(ZFG_MSG_ATTR_QUERY, onAttrQuery);
  registerMsg(ZFG_MSG_IS_STRAIGHT, onIsStraight);
  registerMsg(ZFG_MSG_IS_STRAIGHT2, onIsStraight2);
  registerMsg(ZFG_MSG_IS_REBUILT_PIPE, onIsRebuiltPipe);
  registerMsg(ZFG_MSG_LINK_INFO, onLinkInfo);
  registerMsg(ZFG_MSG_IS_RECT_MEMBER, onIsRectMember);
  registerMsg(ZFG_MSG_IS_ROUND_MEMBER, onIsRoundMember);
  registerMsg(ZFG_MSG_IS_PIPE_MEMBER, onIsPipeMember);
  registerMsg(ZFG_MSG_IS_SINGLE_LINE, onIsSingleLine);
  registerMsg(ZFG_MSG_IS_ISOMETRIC, onIsIsometric);
  registerMsg(ZFG_MSG_IS_FIXED_LEG, onIsFixedLeg);
  registerPortMsgs();
  registerBokiMsgs();
  registerPickMsgs();
  registerAttrWriteMsgs();
  registerMakeAgainMsgs();
  registerJointCheckMsgs();
}
}  // namespace hs::fig
