// Omission marks of members: the links kept with a member, their read and write messages and
// the application of a group of links to a member (see zomt.h).
#include "zomt.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "figstore.h"
#include "figstore_internal.h"
#include "fittingkit_internal.h"
#include "member_msgs.h"
#include "partengine_internal.h"
#include "win32/win32_internal.h"

namespace {

bool isMember(B_FigNode* node) {
  const uint32_t k = node->kind & 0xFFFF;
  return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600 || k == FIG_KIND_MEMBER_480;
}

bool liveMember(B_FigNode* node) { return node && bfigIsAlive(node) == 1 && node->data && isMember(node); }

int onOmitLinkAttr(B_FigNode* node, uint32_t, void* data) {
  auto* links = static_cast<Z_COmitBziGetLinkAttr*>(data);
  if (!links || !liveMember(node)) return FIG_MSG_REFUSED;
  links->RemoveAll();
  for (const tagZOB_COmitLinkOmit& l : hs::fit::omissionLinks(node)) links->Add(l);
  return 0;
}

int onOmitLinkWrite(B_FigNode* node, uint32_t, void* data) {
  auto* links = static_cast<Z_COmitBziGetLinkAttr*>(data);
  if (!links || !liveMember(node)) return FIG_MSG_REFUSED;
  std::vector<tagZOB_COmitLinkOmit> list;
  for (int i = 0; i < links->GetSize(); ++i) list.push_back((*links)[i]);
  hs::fit::setOmissionLinks(node, list);
  return 0;
}

// A member's axis in plan for the crossing test: the stretch between its first two ports.
bool axisOf(B_FigNode* node, tagRPT3* a, tagRPT3* b, double* width) {
  if (!node || !node->data || node->data->ports.size() < 2) return false;
  const auto& p = node->data->ports;
  *a = p[0].pos;
  *b = p[1].pos;
  if (width) *width = p[0].size[0];
  return std::hypot(b->x - a->x, b->y - a->y) > 1e-9;
}

void writeJson(B_FigNode* node, std::string& o) {
  const std::vector<tagZOB_COmitLinkOmit> links = hs::fit::omissionLinks(node);
  if (links.empty()) return;
  auto pt = [&](const tagRPT3& p) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "[%.10g,%.10g,%.10g]", p.x, p.y, p.z);
    o += buf;
  };
  o += ",\"omissions\":[";
  for (size_t i = 0; i < links.size(); ++i) {
    if (i) o += ',';
    o += "{\"partner\":" + std::to_string(links[i].partner) + ",\"hidden\":" + std::to_string(links[i].hidden) +
         ",\"from\":";
    pt(links[i].from);
    o += ",\"to\":";
    pt(links[i].to);
    o += '}';
  }
  o += ']';
}

struct Registrar {
  Registrar() {
    hs::fig::registerMsg(ZFG_MSG_OMIT_LINK_ATTR, onOmitLinkAttr);
    hs::fig::registerMsg(ZFG_MSG_OMIT_LINK_WRITE, onOmitLinkWrite);
    hs::fig::registerJsonAlternate(ZOMT_ALT_LINKS, writeJson);
  }
} g_registrar;

}  // namespace

namespace hs::fit {

std::vector<tagZOB_COmitLinkOmit> omissionLinks(B_FigNode* member) {
  std::vector<tagZOB_COmitLinkOmit> out;
  BFG_AttrInfo info;
  const void* p = member ? bfigAttr(member, ZOMT_ALT_LINKS, &info) : nullptr;
  if (!p) return out;
  out.resize(info.length / sizeof(tagZOB_COmitLinkOmit));
  if (!out.empty()) std::memcpy(out.data(), p, out.size() * sizeof(tagZOB_COmitLinkOmit));
  return out;
}

void setOmissionLinks(B_FigNode* member, const std::vector<tagZOB_COmitLinkOmit>& links) {
  if (links.empty()) {
    bfigAltAttrDel(member, ZOMT_ALT_LINKS);
    return;
  }
  BFG_AttrInfo info;
  info.kind = ZOMT_ALT_LINKS;
  info.length = static_cast<uint32_t>(links.size() * sizeof(tagZOB_COmitLinkOmit));
  bfigAltAttrAdd(member, &info, links.data());
}

namespace {

// The stretch of the member's axis segment a-b that the partner's axis c-d covers in plan, its
// width across it: false when the partner does not cover the segment.
bool stretchOn(const tagRPT3& a, const tagRPT3& b, const tagRPT3& c, const tagRPT3& d, double width,
               tagRPT3* from, tagRPT3* to) {
  const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
  const double len = std::hypot(rx, ry);
  const double den = rx * sy - ry * sx;
  if (len < 1e-9 || std::fabs(den) < 1e-12) return false;
  const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / den;
  const double u = ((c.x - a.x) * ry - (c.y - a.y) * rx) / den;
  if (u < 0 || u > 1) return false;
  // The member passes under the partner where some of the segment lies within its width.
  const double sinA = std::fabs(den) / (len * std::hypot(sx, sy));
  const double half = width * 0.5 / std::max(sinA, 1e-6) / len;
  const double t0 = std::max(0.0, t - half), t1 = std::min(1.0, t + half);
  if (t1 - t0 < 1e-9) return false;
  auto at = [&](double k) { return tagRPT3{a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k}; };
  *from = at(t0);
  *to = at(t1);
  return true;
}

}  // namespace

std::vector<tagRPT3> axisPath(B_FigNode* member, const tagRPT3& a, const tagRPT3& b) {
  const PartState* part = bobjSend(member, ZFG_MSG_IS_STRAIGHT2, nullptr) == 1 ? partOf(member) : nullptr;
  if (!part || part->axis.size() < 2) return {a, b};
  std::vector<tagRPT3> path;
  for (const tagRPT3& v : part->axis) {
    path.push_back(v);
    if (path.size() >= 2 && std::hypot(v.x - b.x, v.y - b.y) < 1e-6 && std::fabs(v.z - b.z) < 1e-6) break;
  }
  return path;
}

bool omissionStretch(B_FigNode* member, B_FigNode* partner, tagZOB_COmitLinkOmit* out) {
  tagRPT3 a{}, b{}, c{}, d{};
  double width = 0;
  if (!liveMember(member) || !liveMember(partner) || member == partner || !axisOf(member, &a, &b, nullptr) ||
      !axisOf(partner, &c, &d, &width))
    return false;
  // The first segment of the member's path that a segment of the partner's path covers keeps
  // the link (a bent flexible duct covers only where its bends lead it, not along the line
  // between its ends).
  const std::vector<tagRPT3> path = axisPath(member, a, b), over = axisPath(partner, c, d);
  for (size_t i = 1; i < path.size(); ++i) {
    tagRPT3 from{}, to{};
    bool covered = false;
    for (size_t j = 1; j < over.size() && !covered; ++j)
      covered = stretchOn(path[i - 1], path[i], over[j - 1], over[j], width, &from, &to);
    if (!covered) continue;
    *out = tagZOB_COmitLinkOmit{};
    out->partner = static_cast<int32_t>(partner->id);
    out->hidden = 1;
    out->from = from;
    out->to = to;
    return true;
  }
  return false;
}

int addOmissionMark(B_FigNode* member, B_FigNode* partner) {
  tagZOB_COmitLinkOmit l;
  if (!omissionStretch(member, partner, &l)) return 0;
  std::vector<tagZOB_COmitLinkOmit> links = omissionLinks(member);
  for (const tagZOB_COmitLinkOmit& k : links)
    if (k.partner == l.partner) return 0;
  links.push_back(l);
  setOmissionLinks(member, links);
  return 1;
}

}  // namespace hs::fit

int zomtSubOmitHide(B_FigNode* member, Z_COmitBziGetLinkAttr* links, int restore, int mode) {
  if (!member || !bfigIsAlive(member) || !links) return 0;
  hs::logEvent({"omission", links->GetSize(), "hide", "",
                "fig#" + std::to_string(member->id) + " restore=" + std::to_string(restore) +
                    " mode=" + std::to_string(mode)});
  if (!liveMember(member)) return 1;
  std::vector<tagZOB_COmitLinkOmit> own = hs::fit::omissionLinks(member);
  bool changed = false;
  BGB_CZum* zum = bfigGetNodeZum(member);
  for (int i = 0; i < links->GetSize(); ++i) {
    B_FigNode* partner = zum ? bfigNode(zum, static_cast<uint32_t>((*links)[i].partner)) : nullptr;
    const int32_t id = (*links)[i].partner;
    auto same = std::find_if(own.begin(), own.end(), [&](const tagZOB_COmitLinkOmit& k) { return k.partner == id; });
    tagZOB_COmitLinkOmit l;
    if (!hs::fit::omissionStretch(member, partner, &l)) {
      // The member no longer passes under the partner (a piece laid from a copy of another).
      if (same != own.end()) {
        own.erase(same);
        changed = true;
      }
      continue;
    }
    if (same == own.end()) {
      own.push_back(l);
      changed = true;
    } else if (std::memcmp(&*same, &l, sizeof l) != 0) {
      *same = l;
      changed = true;
    }
  }
  if (changed) hs::fit::setOmissionLinks(member, own);
  return 1;
}
