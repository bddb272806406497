// Hidden parts of members (see zhid_autohide.h).
#include "zhid_autohide.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "figstore.h"
#include "figstore_internal.h"
#include "fittingkit_internal.h"
#include "partengine_internal.h"
#include "win32/win32_internal.h"
#include "zomt.h"

namespace {

bool liveMember(B_FigNode* n) {
  if (!n || bfigIsAlive(n) != 1 || !n->data) return false;
  const uint32_t k = n->kind & 0xFFFF;
  return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_600;
}

std::vector<tagZOB_HidePart> partsOf(B_FigNode* m) {
  std::vector<tagZOB_HidePart> out;
  BFG_AttrInfo info;
  const void* p = m ? bfigAttr(m, ZHID_ALT_HIDDEN, &info) : nullptr;
  if (!p) return out;
  out.resize(info.length / sizeof(tagZOB_HidePart));
  if (!out.empty()) std::memcpy(out.data(), p, out.size() * sizeof(tagZOB_HidePart));
  return out;
}

void setParts(B_FigNode* m, const std::vector<tagZOB_HidePart>& parts) {
  if (parts.empty()) {
    bfigAltAttrDel(m, ZHID_ALT_HIDDEN);
  } else {
    BFG_AttrInfo info;
    info.kind = ZHID_ALT_HIDDEN;
    info.length = static_cast<uint32_t>(parts.size() * sizeof(tagZOB_HidePart));
    bfigAltAttrAdd(m, &info, parts.data());
  }
  hs::fig::touch(m);
}

tagRPT middle(const tagZOB_HidePart& h) { return {(h.from.x + h.to.x) / 2, (h.from.y + h.to.y) / 2}; }

bool inAreas(const tagZOB_HidePart& h, const Z_CEntArray* areas) {
  if (!areas || areas->GetSize() == 0) return true;
  const tagRPT m = middle(h);
  for (int i = 0; i < areas->GetSize(); ++i)
    if ((*areas)[i].IsInternal(m)) return true;
  return false;
}

// The hidden part of `behind` under `front`, kept (replacing one under the same member).
bool hide(B_FigNode* behind, B_FigNode* front, const Z_CEntArray* areas) {
  tagZOB_COmitLinkOmit l;
  if (!hs::fit::omissionStretch(behind, front, &l)) return false;
  tagZOB_HidePart h;
  h.partner = static_cast<int32_t>(front->id);
  h.from = l.from;
  h.to = l.to;
  if (!inAreas(h, areas)) return false;
  std::vector<tagZOB_HidePart> parts = partsOf(behind);
  std::erase_if(parts, [&](const tagZOB_HidePart& p) { return p.partner == h.partner; });
  parts.push_back(h);
  setParts(behind, parts);
  hs::logEvent({"hide", static_cast<int64_t>(front->id), "hidden part", "", "fig#" + std::to_string(behind->id)});
  return true;
}

// Hides whichever of the two lies behind where they cross: the lower one, the first at one height.
bool hidePair(B_FigNode* a, B_FigNode* b, const Z_CEntArray* areas) {
  tagZOB_COmitLinkOmit la, lb;
  const bool aUnder = hs::fit::omissionStretch(a, b, &la), bUnder = hs::fit::omissionStretch(b, a, &lb);
  if (!aUnder && !bUnder) return false;
  const double za = aUnder ? (la.from.z + la.to.z) / 2 : 0, zb = bUnder ? (lb.from.z + lb.to.z) / 2 : 0;
  if (aUnder && (!bUnder || za <= zb + 1e-9)) return hide(a, b, areas);
  return hide(b, a, areas);
}

int onRead(B_FigNode* node, uint32_t, void* data) {
  auto* p = static_cast<ZOB_HidePartsParm*>(data);
  if (!p || !liveMember(node)) return FIG_MSG_REFUSED;
  p->parts = partsOf(node);
  return 0;
}

int onWrite(B_FigNode* node, uint32_t, void* data) {
  auto* p = static_cast<ZOB_HidePartsParm*>(data);
  if (!p || !liveMember(node)) return FIG_MSG_REFUSED;
  setParts(node, p->parts);
  return 0;
}

int onClear(B_FigNode* node, uint32_t, void* data) {
  auto* r = static_cast<tagACD_HideClearReq*>(data);
  if (!r || !liveMember(node)) return FIG_MSG_REFUSED;
  std::vector<tagZOB_HidePart> parts = partsOf(node);
  const size_t before = parts.size();
  if (r->wholeMember) parts.clear();
  else std::erase_if(parts, [&](const tagZOB_HidePart& h) { return r->regions.GetSize() > 0 && inAreas(h, &r->regions); });
  if (parts.size() != before) setParts(node, parts);
  return 0;
}

void writeJson(B_FigNode* node, std::string& o) {
  const std::vector<tagZOB_HidePart> parts = partsOf(node);
  if (parts.empty()) return;
  o += ",\"hiddenParts\":[";
  for (size_t i = 0; i < parts.size(); ++i) {
    char buf[200];
    std::snprintf(buf, sizeof buf, "%s{\"partner\":%d,\"from\":[%.10g,%.10g,%.10g],\"to\":[%.10g,%.10g,%.10g]}",
                  i ? "," : "", parts[i].partner, parts[i].from.x, parts[i].from.y, parts[i].from.z, parts[i].to.x,
                  parts[i].to.y, parts[i].to.z);
    o += buf;
  }
  o += ']';
}

struct Registrar {
  Registrar() {
    hs::fig::registerMsg(ZHID_MSG_HIDDEN_PARTS, onRead);
    hs::fig::registerMsg(ZHID_MSG_WRITE_HIDDEN, onWrite);
    hs::fig::registerMsg(ZHID_MSG_CLEAR_HIDDEN, onClear);
    hs::fig::registerJsonAlternate(ZHID_ALT_HIDDEN, writeJson);
  }
} s_registrar;

}  // namespace

int zhidAutoHideSetInfo(B_FigNode* member, tagZOB_BziHideInfoPrm* info) {
  if (!info || !liveMember(member)) return 0;
  info->member = member;
  info->regions.RemoveAll();
  const hs::fit::PartState* st = hs::fit::partOf(member);
  if (!st || st->ports.size() < 2) return 1;
  const double half = st->ports[0].size[0] / 2 + info->clearance[0];
  const tagRPT3 a = st->ports[0].pt, b = st->ports[1].pt;
  const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
  if (l <= 0) return 1;
  const double nx = -dy / l * half, ny = dx / l * half;
  const tagRPT c[4] = {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
  B_CEntRegion r;
  r.Set(4, c);
  info->regions.Add(r);
  return 1;
}

int zhidAutoHideAreaExe(tagZOB_BziHideInfoPrm* first, tagZOB_BziHideInfoPrm* second, const Z_CEntArray* areas) {
  if (!first || !second || !liveMember(first->member) || !liveMember(second->member)) return 0;
  hidePair(first->member, second->member, areas);
  return 1;
}

int zhidAutoHideArea2(const std::vector<B_FigNode*>* members, void*, const Z_CEntArray* areas) {
  if (!members) return 0;
  for (size_t i = 0; i < members->size(); ++i)
    for (size_t j = i + 1; j < members->size(); ++j)
      if (liveMember((*members)[i]) && liveMember((*members)[j])) hidePair((*members)[i], (*members)[j], areas);
  return 1;
}

int zhidAutoHideArea(const std::vector<B_FigNode*>* members, void* reserved) {
  return zhidAutoHideArea2(members, reserved, nullptr);
}

int zhidMembersCross(B_FigNode* a, B_FigNode* b) {
  tagZOB_COmitLinkOmit l;
  return liveMember(a) && liveMember(b) && a != b &&
                 (hs::fit::omissionStretch(a, b, &l) || hs::fit::omissionStretch(b, a, &l))
             ? 1
             : 0;
}
