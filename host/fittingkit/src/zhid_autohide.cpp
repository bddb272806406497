// Hidden parts of members (see zhid_autohide.h).
#include "zhid_autohide.h"
#include "zhid_stretchpreview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "figcopyrefs.h"
#include "figstore.h"
#include "forms.h"
#include "figstore_internal.h"
#include "figwalksheet.h"
#include "fittingkit_internal.h"
#include "partengine_internal.h"
#include "win32/win32_internal.h"
#include "zomt.h"

namespace {

bool liveMember(B_FigNode* n) { return hs::fit::liveMemberFigure(n); }

std::vector<tagZOB_HidePart> partsOf(B_FigNode* m) {
  std::vector<tagZOB_HidePart> out;
  BFG_AttrInfo info;
  const void* p = m ? bfigAttr(m, ZHID_ALT_HIDDEN, &info) : nullptr;
  if (!p) return out;
  out.resize(info.length / sizeof(tagZOB_HidePart));
  if (!out.empty()) std::memcpy(out.data(), p, out.size() * sizeof(tagZOB_HidePart));
  return out;
}

// Per drawing, the members that keep a hidden part under another member (found by a walk when
// first asked, then kept by setParts; an undo or a drawing opened anew makes it walk again).
struct HiddenIndex {
  uint64_t serial = 0;
  bool valid = false;
  std::set<uint32_t> ids;
};
std::map<BGB_CZum*, HiddenIndex>& hiddenIndexes() {
  static std::map<BGB_CZum*, HiddenIndex> m;
  return m;
}
const bool g_indexReset = (hs::registerReset([] { hiddenIndexes().clear(); }), true);
const bool g_indexUndo = (hs::fig::registerUnitUndone([](BGB_CZum* zum, uint64_t) { hiddenIndexes().erase(zum); }), true);

bool underAnother(const std::vector<tagZOB_HidePart>& parts) {
  for (const tagZOB_HidePart& h : parts)
    if (h.partner > 0) return true;
  return false;
}

// Keeps the drawing's index, when it has one, for a member whose hidden parts were written.
void indexParts(B_FigNode* m, const std::vector<tagZOB_HidePart>& parts) {
  BGB_CZum* zum = bfigGetNodeZum(m);
  auto it = hiddenIndexes().find(zum);
  if (it == hiddenIndexes().end() || !it->second.valid) return;
  if (underAnother(parts)) it->second.ids.insert(m->id);
  else it->second.ids.erase(m->id);
}

// A copy of figures keeps a member's hidden parts true of the copy (the member in front by the
// number of its copy when the two were copied together, the stretches where the copy lies) and
// the index takes a copy hidden under another in.
const bool g_copyRefs = (hs::fig::registerFigRefAlternate({ZHID_ALT_HIDDEN, sizeof(tagZOB_HidePart),
                                                           offsetof(tagZOB_HidePart, partner),
                                                           {offsetof(tagZOB_HidePart, from), offsetof(tagZOB_HidePart, to)}}),
                         hs::fig::registerCopyMade([](B_FigNode* copy) {
                           if (liveMember(copy)) indexParts(copy, partsOf(copy));
                         }),
                         true);

void setParts(B_FigNode* m, const std::vector<tagZOB_HidePart>& parts) {
  indexParts(m, parts);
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

// The member's axis (its first two ports).
bool axisOf(B_FigNode* m, tagRPT3* a, tagRPT3* b) {
  const hs::fit::PartState* st = hs::fit::partOf(m);
  if (!st || st->ports.size() < 2) return false;
  *a = st->ports[0].pt;
  *b = st->ports[1].pt;
  return std::hypot(b->x - a->x, b->y - a->y) > 1e-9;
}

tagRPT3 at(const tagRPT3& a, const tagRPT3& b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

double ratioOf(const tagRPT3& a, const tagRPT3& b, const tagRPT& p) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  return ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
}

// Adds a hidden part of the stretch t0..t1 of the member's axis.
bool addStretch(B_FigNode* m, double t0, double t1, int32_t partner, int32_t flags) {
  tagRPT3 a{}, b{};
  if (!axisOf(m, &a, &b)) return false;
  t0 = std::max(0.0, t0), t1 = std::min(1.0, t1);
  if (t1 - t0 < 1e-9) return false;
  tagZOB_HidePart h;
  h.partner = partner;
  h.flags = flags;
  h.from = at(a, b, t0);
  h.to = at(a, b, t1);
  std::vector<tagZOB_HidePart> parts = partsOf(m);
  parts.push_back(h);
  setParts(m, parts);
  return true;
}

// The flag word of a stretch in the request's hidden-line style.
int32_t styleFlags(const tagACD_HideLineReq& r) {
  uint32_t f = ZHID_PART_STYLE;
  if (r.lineType != B_CIfLineType::Hidden() && r.lineType >= 0 && r.lineType <= 255)
    f |= ZHID_PART_FONT | uint32_t(r.lineType) << 8;
  if (r.widthMode == 2 && r.lineWidth >= 1 && r.lineWidth <= 255) f |= ZHID_PART_WIDTH | uint32_t(r.lineWidth) << 16;
  if (r.colorMode == 2 && r.color <= 255) f |= ZHID_PART_COLOR | r.color << 24;
  return static_cast<int32_t>(f);
}

int onHiddenLine(B_FigNode* node, uint32_t, void* data) {
  auto* r = static_cast<tagACD_HideLineReq*>(data);
  tagRPT3 a{}, b{};
  if (!r || !liveMember(node) || !axisOf(node, &a, &b)) return 0;
  if (r->wholeMember == 1) return addStretch(node, 0, 1, 0, styleFlags(*r)) ? 1 : 0;
  if (!r->points) return 0;
  const double t0 = ratioOf(a, b, r->points->a), t1 = ratioOf(a, b, r->points->b);
  return addStretch(node, std::min(t0, t1), std::max(t0, t1), 0, styleFlags(*r)) ? 1 : 0;
}

// The stretch between the feet of the first point and the cursor, as a line on the axis.
int onStretchPreview(B_FigNode* node, uint32_t, void* data) {
  auto* r = static_cast<tagACD_HideLinePreviewReq*>(data);
  tagRPT3 a{}, b{};
  if (!r || !r->list || !liveMember(node) || !axisOf(node, &a, &b)) return 0;
  const double t0 = std::clamp(ratioOf(a, b, r->first), 0.0, 1.0);
  const double t1 = std::clamp(ratioOf(a, b, r->cursor), 0.0, 1.0);
  B_CFormVctPt line;
  line.Add(at(a, b, std::min(t0, t1)));
  line.Add(at(a, b, std::max(t0, t1)));
  r->list->Entry(line);
  return 1;
}

// The four-cornered region the outline of a member's axis segment a-b covers, `across` beyond
// the half width to either side and `along` beyond each end; false for a segment without length.
bool segmentRegion(const tagRPT3& a, const tagRPT3& b, double half, double along, B_CEntRegion* out) {
  const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
  if (l <= 1e-9) return false;
  const double ux = dx / l, uy = dy / l, nx = -uy * half, ny = ux * half;
  const tagRPT s{a.x - ux * along, a.y - uy * along}, e{b.x + ux * along, b.y + uy * along};
  const tagRPT c[4] = {{s.x + nx, s.y + ny}, {e.x + nx, e.y + ny}, {e.x - nx, e.y - ny}, {s.x - nx, s.y - ny}};
  out->Set(4, c);
  return true;
}

// The regions a member's outline covers in plan, one per segment of its axis path (a flexible
// duct's bends each give one), into `out`.
void outlineRegions(B_FigNode* member, double across, double along, Z_CEntArray* out) {
  const hs::fit::PartState* st = hs::fit::partOf(member);
  if (!st || st->ports.size() < 2) return;
  const double half = st->ports[0].size[0] / 2 + across;
  const std::vector<tagRPT3> path = hs::fit::axisPath(member, st->ports[0].pt, st->ports[1].pt);
  for (size_t i = 1; i < path.size(); ++i) {
    B_CEntRegion r;
    if (segmentRegion(path[i - 1], path[i], half, along, &r)) out->Add(r);
  }
}

int onHideRegions(B_FigNode* node, uint32_t, void* data) {
  auto* info = static_cast<tagZOB_BziHideInfoPrm*>(data);
  if (!info || !liveMember(node)) return FIG_MSG_REFUSED;
  info->regions.RemoveAll();
  outlineRegions(node, info->clearance[0], info->clearance[1], &info->regions);
  return 0;
}

void writeJson(B_FigNode* node, std::string& o) {
  const std::vector<tagZOB_HidePart> parts = partsOf(node);
  if (parts.empty()) return;
  o += ",\"hiddenParts\":[";
  for (size_t i = 0; i < parts.size(); ++i) {
    char buf[200];
    std::snprintf(buf, sizeof buf,
                  "%s{\"partner\":%d,\"style\":%d,\"from\":[%.10g,%.10g,%.10g],\"to\":[%.10g,%.10g,%.10g]",
                  i ? "," : "", parts[i].partner, parts[i].flags & ZHID_PART_STYLE, parts[i].from.x, parts[i].from.y,
                  parts[i].from.z, parts[i].to.x, parts[i].to.y, parts[i].to.z);
    o += buf;
    if (parts[i].flags & ZHID_PART_STYLE) {
      // The style: the line type's font number (256 the drawing's hidden line type), the width
      // in hundredths of a millimetre (0 normal) and the standard colour (-1 the member's own).
      const tagZOB_HidePartStyle st = zhidPartStyle(parts[i].flags);
      std::snprintf(buf, sizeof buf, ",\"lineType\":%d,\"width\":%d,\"color\":%d", st.lineType, st.width,
                    st.color == B_CIfColor::Undefined() ? -1 : int(st.color));
      o += buf;
    }
    o += '}';
  }
  o += ']';
}

struct Registrar {
  Registrar() {
    hs::fig::registerMsg(ZHID_MSG_HIDDEN_PARTS, onRead);
    hs::fig::registerMsg(ZHID_MSG_WRITE_HIDDEN, onWrite);
    hs::fig::registerMsg(ZHID_MSG_CLEAR_HIDDEN, onClear);
    hs::fig::registerMsg(ZHID_MSG_HIDDEN_LINE, onHiddenLine);
    hs::fig::registerMsg(ZHID_MSG_HIDE_REGIONS, onHideRegions);
    hs::fig::registerMsg(ZHID_MSG_STRETCH_PREVIEW, onStretchPreview);
    hs::fig::registerJsonAlternate(ZHID_ALT_HIDDEN, writeJson);
  }
} s_registrar;

}  // namespace

tagZOB_HidePartStyle zhidPartStyle(int32_t flags) {
  const uint32_t f = static_cast<uint32_t>(flags);
  tagZOB_HidePartStyle st;
  st.lineType = f & ZHID_PART_FONT ? int16_t(f >> 8 & 0xFF) : B_CIfLineType::Hidden();
  st.width = f & ZHID_PART_WIDTH ? int16_t(f >> 16 & 0xFF) : B_CIfLineWidth::Normal();
  st.color = f & ZHID_PART_COLOR ? f >> 24 : B_CIfColor::Undefined();
  return st;
}

int zhidAutoHideSetInfo(B_FigNode* member, tagZOB_BziHideInfoPrm* info) {
  if (!info || !liveMember(member)) return 0;
  info->member = member;
  info->regions.RemoveAll();
  const hs::fit::PartState* st = hs::fit::partOf(member);
  B_CEntRegion r;
  if (st && st->ports.size() >= 2 &&
      segmentRegion(st->ports[0].pt, st->ports[1].pt, st->ports[0].size[0] / 2 + info->clearance[0], 0, &r))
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

int zhidHideInRegion(B_FigNode* member, const B_CEntRegion& region) {
  tagRPT3 a{}, b{};
  tagRAREA box;
  if (!liveMember(member) || !axisOf(member, &a, &b) || region.GetArea(&box) == 0) return 0;
  // The stretch of the axis inside the box (Liang-Barsky).
  double t0 = 0, t1 = 1;
  const double d[2] = {b.x - a.x, b.y - a.y}, lo[2] = {box.x1 - a.x, box.y1 - a.y}, hi[2] = {box.x2 - a.x, box.y2 - a.y};
  for (int k = 0; k < 2; ++k) {
    if (std::fabs(d[k]) < 1e-12) {
      if (lo[k] > 0 || hi[k] < 0) return 0;
      continue;
    }
    double e0 = lo[k] / d[k], e1 = hi[k] / d[k];
    if (e0 > e1) std::swap(e0, e1);
    t0 = std::max(t0, e0), t1 = std::min(t1, e1);
  }
  if (t1 - t0 < 1e-9) return 0;
  std::vector<tagZOB_HidePart> parts = partsOf(member);
  std::erase_if(parts, [&](const tagZOB_HidePart& p) {
    return p.partner == 0 && !(p.flags & ZHID_PART_STYLE) && region.IsInternal(middle(p));
  });
  setParts(member, parts);
  return addStretch(member, t0, t1, 0, 0) ? 1 : 0;
}

std::vector<B_FigNode*> zhidMembersHiddenUnder(BGB_CZum* zum) {
  std::vector<B_FigNode*> out;
  if (!zum) return out;
  HiddenIndex& index = hiddenIndexes()[zum];
  const uint64_t serial = hs::fig::drawingSerial(zum);
  if (!index.valid || index.serial != serial) {
    index = HiddenIndex{};
    index.serial = serial;
    for (BGB_CSheet* s = zum->firstSheet; s; s = s->next)
      for (uint16_t kind : {uint16_t(FIG_KIND_MEMBER), uint16_t(FIG_KIND_MEMBER_600)}) {
        BFG_CWalkSheet walk(s, kind);
        for (B_FigNode* n = walk.Current(); n; n = walk.Next())
          if (liveMember(n) && underAnother(partsOf(n))) index.ids.insert(n->id);
      }
    index.valid = true;
  }
  for (uint32_t id : index.ids)
    if (B_FigNode* n = bfigNode(zum, id); liveMember(n)) out.push_back(n);
  return out;
}

int zhidMembersCross(B_FigNode* a, B_FigNode* b) {
  tagZOB_COmitLinkOmit l;
  return liveMember(a) && liveMember(b) && a != b &&
                 (hs::fit::omissionStretch(a, b, &l) || hs::fit::omissionStretch(b, a, &l))
             ? 1
             : 0;
}
